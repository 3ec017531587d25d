// The main window's menus reach the windows of the file side (the saved-games browsers, the
// save dialogs, the text exports, the modification of an earlier move) and of the players
// module (registration, the federation file, the ranking, the results).
#include <cstring>
#include <fstream>

#include <QPushButton>
#include <QAction>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTreeWidget>

#include "arbitrage/feuille/fenetres/feuille.h"
#include "arbitrage/fichiers/fenetres/liste_parties.h"
#include "arbitrage/fichiers/fenetres/modification.h"
#include "arbitrage/session/fenetres/plateau.h"
#include "tests/arbitrage/session/fenetres/acces_session.h"
#include "tests/arbitrage/session/fenetres/aides_zozodurad.h"
#include "tests/plateforme/qt/textes_coupes.h"

namespace {

using namespace essais_zozodurad;
using essais_zozodurad::Touche;  // not the program's own
using MenuFichier = ProgrammeLance;
using essais_zozodurad::Touche;  // not the program's own

QAction* Action(TArbitre& f, const char* nom) {
    auto* a = f.findChild<QAction*>(QString::fromUtf8(nom));
    EXPECT_NE(a, nullptr) << nom;
    return a;
}

// Runs `action` on the file dialog that the next call opens (its object name checked).
void DansDialogue(const char* nom, std::function<void(QFileDialog*)> action) {
    essais_qt::PendantModal([nom, action] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr) << nom;
        EXPECT_EQ(d->objectName(), QString::fromUtf8(nom));
        action(d);
    });
}

TEST_F(MenuFichier, OuvrirEtSupprimerOuvrentLesListesDesParties) {
    TArbitre& f = l.Fenetre();
    bool ouvre = false, purger = false;
    essais_qt::PendantModal([&] {
        ouvre = essais_qt::FenetreMontree<TOuvre>() != nullptr && essais_qt::FenetreMontree<TOuvre>()->isVisible();
        if (essais_qt::FenetreMontree<TOuvre>() != nullptr) essais_qt::FenetreMontree<TOuvre>()->reject();
    });
    Action(f, "FileOpenItem")->trigger();
    EXPECT_TRUE(ouvre);
    EXPECT_EQ(essais_qt::FenetreMontree<TOuvre>(), nullptr);
    l.Session().Fichiers().partieModifiee = true;
    essais_qt::PendantModal([&] {
        purger = essais_qt::FenetreMontree<TPurger>() != nullptr && essais_qt::FenetreMontree<TPurger>()->isVisible();
        if (essais_qt::FenetreMontree<TPurger>() != nullptr) essais_qt::FenetreMontree<TPurger>()->reject();
    });
    Action(f, "FileDeleteItem")->trigger();
    EXPECT_TRUE(purger);
    EXPECT_FALSE(l.Session().Fichiers().partieModifiee);
    // The game in service is still the one of the settings.
    EXPECT_TRUE(l.Session().Fichiers().cheminPartie.ends_with(kPartieEssai));
}

// A saved game of `tables` tables and no move, of the given type, in the program's folder.
void EcritPartie(const DossierProgramme& d, const std::string& nom, TypePartie type, int tables = 3) {
    Partie p;
    ASSERT_TRUE(AppliqueParametres(p, parametres::ParametresParDefaut()));
    p.regles.type = type;
    if (type == TypePartie::Trap) p.regles.numeroPartieSerie = p.regles.nbPartiesSerie = 1;
    p.nbTables = p.nbInscrits = tables;
    for (int t = 0; t < tables; ++t) std::snprintf(p.tables[t].nom, sizeof p.tables[t].nom, "Joueur %d", t + 1);
    std::strcpy(p.nomArbitre, "Arbitre");
    ASSERT_EQ(p.EcritFichier((d / nom).c_str()), 0);
}

// Ctrl+O, then the game of that name chosen in the list and opened by its button.
void OuvreParLeDialogue(TArbitre& f, const QString& nom) {
    ASSERT_TRUE(Active(&f));
    essais_qt::PendantModal([nom] {
        TOuvre* ouvre = essais_qt::FenetreMontree<TOuvre>();
        ASSERT_NE(ouvre, nullptr);
        auto* liste = ouvre->findChild<QTreeWidget*>(QStringLiteral("ListOuvre"));
        bool trouvee = false;
        for (int i = 0; i < liste->topLevelItemCount(); ++i)
            if (liste->topLevelItem(i)->text(0) == nom) {
                liste->setCurrentItem(liste->topLevelItem(i));
                trouvee = true;
            }
        EXPECT_TRUE(trouvee) << nom.toStdString();
        if (!trouvee) ouvre->reject();
        else Clic(ouvre->findChild<QPushButton*>(QStringLiteral("BOuvre")));
    });
    Touche(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(essais_qt::FenetreMontree<TOuvre>(), nullptr);
}

// A game opened by Ctrl+O is the one a start comes back to: the settings file names it as soon
// as it is open, and every move played writes the parameters, the game and the settings. A
// program killed then starts again on the game opened.
TEST_F(MenuFichier, LaPartieOuverteEstCelleDuProchainDemarrage) {
    essais_qt::GardeModale garde;
    TArbitre& f = l.Fenetre();
    SessionArbitrage& s = l.Session();
    ASSERT_NO_FATAL_FAILURE(EcritPartie(d, "Parties/Autre.CLP", TypePartie::Club));
    f.show();
    ASSERT_NO_FATAL_FAILURE(OuvreParLeDialogue(f, QStringLiteral("Autre")));
    ASSERT_TRUE(s.Fichiers().cheminPartie.ends_with("Parties/Autre.CLP")) << s.Fichiers().cheminPartie;
    EXPECT_TRUE(LitReglagesEssai(d.Reglages_()).cheminPartie.ends_with("Parties/Autre.CLP"))
        << LitReglagesEssai(d.Reglages_()).cheminPartie;
    // A move played: its saves, in the order of "Enregistrer".
    s.journal.clear();
    ASSERT_TRUE(JoueUnCoup(s));
    ASSERT_GE(s.journal.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(s.journal.end() - 3, s.journal.end()),
              (std::vector<std::string>{"LXD 8 Standard.KB7", "Autre.CLP", "Zozodurad.INI"}));
    // Killed here: the settings read as a start reads them name the game opened, which holds its move.
    const Reglages lus = LitReglagesEssai(d.Reglages_());
    EXPECT_TRUE(lus.cheminPartie.ends_with("Parties/Autre.CLP")) << lus.cheminPartie;
    Partie relue;
    ASSERT_EQ(relue.LitFichier((d / "Parties/Autre.CLP").c_str()), 0);
    EXPECT_EQ(relue.coupCourant, 1);
}

// "Partie suivante" of a TRAP: once the next game's file is written, before its registration,
// the settings file names it. A program killed while the registration form is open starts
// again on the new game of the series, not on the one before it.
TEST_F(MenuFichier, LaPartieSuivanteDuTrapEstCelleDuProchainDemarrageDesSonInscription) {
    essais_qt::GardeModale garde;
    TArbitre& f = l.Fenetre();
    SessionArbitrage& s = l.Session();
    AccesSession::ParametresDe(s).FixeNomArbitre("Arbitre");  // known: no identification first
    ASSERT_NO_FATAL_FAILURE(EcritPartie(d, "Parties/Serie (N°1).TRP", TypePartie::Trap));
    f.show();
    ASSERT_NO_FATAL_FAILURE(OuvreParLeDialogue(f, QString::fromUtf8("Serie (N°1)")));
    ASSERT_TRUE(JoueUnCoup(s));
    messages.reponses = {QMessageBox::Ok};  // "La PARTIE n'est PAS TERMINÉE !": a new game all the same
    std::string fenetreInscription, reglagesPendantInscription;
    bool fichierPendantInscription = false;
    QuandOuverte([] { return QApplication::activeModalWidget(); }, [&](QWidget* w) {
        ASSERT_EQ(w->objectName(), QStringLiteral("TPartie"));
        ASSERT_TRUE(Active(w));
        Clic(Controle<QRadioButton>(w, "RBTrap"));
        Clic(Controle<QRadioButton>(w, "RBSuivante"));
        QuandOuverte(
            [] {
                QWidget* m = QApplication::activeModalWidget();
                return m != nullptr && m->objectName() != QStringLiteral("TPartie") ? m : nullptr;
            },
            [&](QWidget* inscription) {
                // Killed here, the settings as a start reads them.
                fenetreInscription = inscription->metaObject()->className();
                reglagesPendantInscription = LitReglagesEssai(d.Reglages_()).cheminPartie;
                fichierPendantInscription = std::filesystem::exists(d / "Parties/Serie (N°2).TRP");
                static_cast<QDialog*>(inscription)->reject();
            });
        Clic(Controle<QPushButton>(w, "BFType"));
    });
    Touche(Qt::Key_D, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 30000));
    EXPECT_EQ(fenetreInscription, "zozodurad::fenetres::TSaisiT");
    EXPECT_TRUE(fichierPendantInscription);
    EXPECT_TRUE(reglagesPendantInscription.ends_with("Parties/Serie (N°2).TRP")) << reglagesPendantInscription;
}

// The rack ruler above the board follows the rack size of each game opened by Ctrl+O: a 7-of-8
// game after a 7-letter one shows its eight letters, a 7-letter game after it (the window resized
// in between, which lays the ruler out again) no empty slot. A full rack with its kept letter
// ("+") ends one pixel after its last tile.
TEST_F(MenuFichier, LaRegletteSuitLeTirageDeLaPartieOuverte) {
    essais_qt::GardeModale garde;
    TArbitre& f = l.Fenetre();
    struct Cas {
        const char* nom;
        int tailleTirage;
        bool septSurHuit;
        const char* tirage;
    };
    const Cas cas[] = {{"Huit", 8, true, "TUNOSBDE"}, {"Sept", 7, false, "TUNOSBD"}, {"Huit", 8, true, "TUNOSBDE"}};
    for (const Cas& c : {cas[0], cas[1]}) {
        Partie p;
        ASSERT_TRUE(AppliqueParametres(p, parametres::ParametresParDefaut()));
        p.regles.tailleTirage = uint8_t(c.tailleTirage);
        p.regles.septSurHuit = c.septSurHuit ? 1 : 0;
        std::strcpy(p.coups[0].tirage, c.tirage);  // drawn, not played yet
        p.coups[0].tire = 1;
        p.coups[0].nbGardees = 1;
        std::strcpy(p.nomArbitre, "Arbitre");
        ASSERT_EQ(p.EcritFichier((d / (std::string("Parties/") + c.nom + ".CLP")).c_str()), 0);
    }
    f.show();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_NO_FATAL_FAILURE(OuvreParLeDialogue(f, QString::fromUtf8(c.nom)));
        ASSERT_EQ(l.Session().PartieEnCours().regles.tailleTirage, c.tailleTirage);
        const RegletteTirage* r = f.Reglette();
        const int tuile = r->height() - 3;
        ASSERT_EQ(r->Vue().lettres.size(), std::strlen(c.tirage));
        EXPECT_EQ(r->width(), r->Vue().lettres.back().x + tuile + 1) << "la réglette ne montre pas le tirage entier";
        if (&c == &cas[0]) {
            const int carre = f.Plateau()->width();
            f.resize(f.size() + QSize(300, 300));
            QCoreApplication::processEvents();
            ASSERT_NE(f.Plateau()->width(), carre);
        }
    }
}

// A TRAP opened after a simultaneous game is a TRAP: the title and the menu of the series say so
// (a simultaneous game's identifier would make it a TSAP); a TSAP opened next is one.
TEST_F(MenuFichier, UnTrapOuvertApresUnSimultaneResteUnTrap) {
    essais_qt::GardeModale garde;
    TArbitre& f = l.Fenetre();
    ASSERT_NO_FATAL_FAILURE(EcritPartie(d, "Parties/2026051201.SIP", TypePartie::Simultane));
    ASSERT_NO_FATAL_FAILURE(EcritPartie(d, "Parties/Open de mai (N°1).TRP", TypePartie::Trap));
    ASSERT_NO_FATAL_FAILURE(EcritPartie(d, "Parties/2026053001 (N°1).TRP", TypePartie::Trap));
    auto* trap = f.findChild<QMenu*>(QStringLiteral("MenuTRAP"));
    ASSERT_NE(trap, nullptr);
    f.show();
    struct Cas {
        const char* nom;
        const char* titre;  // in the window's title
        const char* menu;   // the series menu's caption
    };
    for (const Cas& c : {Cas{"2026051201", " - Simultané. ", nullptr}, Cas{"Open de mai (N°1)", " - TRAP. ", "T&.R.A.P."},
                         Cas{"2026051201", " - Simultané. ", nullptr}, Cas{"2026053001 (N°1)", " - TSAP. ", "T&SAP"}}) {
        SCOPED_TRACE(c.nom);
        ASSERT_NO_FATAL_FAILURE(OuvreParLeDialogue(f, QString::fromUtf8(c.nom)));
        QCoreApplication::processEvents();
        const QString titre = f.windowTitle();
        EXPECT_TRUE(titre.contains(QString::fromUtf8(c.titre))) << titre.toStdString();
        EXPECT_TRUE(titre.contains(QString::fromUtf8(" : " + std::string(c.nom) + " - "))) << titre.toStdString();
        EXPECT_EQ(trap->menuAction()->isVisible(), c.menu != nullptr);
        if (c.menu != nullptr) {
            EXPECT_EQ(trap->title(), QString::fromUtf8(c.menu));
        }
    }
}

// The items that need a move played are off before it.
void JoueEtRafraichit(TArbitre& f, SessionArbitrage& s, std::initializer_list<const char*> items) {
    f.Menus().MajMenus();
    for (const char* n : items) EXPECT_FALSE(Action(f, n)->isEnabled()) << n;
    ASSERT_TRUE(JoueUnCoup(s));
    f.Menus().MajMenus();
    for (const char* n : items) EXPECT_TRUE(Action(f, n)->isEnabled()) << n;
}

TEST_F(MenuFichier, EnregistrerSousUneCopieEtEnregistrer) {
    TArbitre& f = l.Fenetre();
    SessionArbitrage& s = l.Session();
    JoueEtRafraichit(f, s, {"FileSaveAsItem"});
    // A copy: written under its name, the game keeps its own file.
    DansDialogue("SaveDialogParties", [&](QFileDialog* dlg) {
        dlg->selectFile(QString::fromStdString(d / "Parties/Copie"));
        static_cast<QDialog*>(dlg)->accept();
    });
    Action(f, "FileSaveCopyAsItem")->trigger();
    EXPECT_TRUE(fs::exists(d / "Parties/Copie.CLP"));
    EXPECT_TRUE(s.Fichiers().cheminPartie.ends_with(kPartieEssai));
    // The title still names the game's own file, where the saves go on.
    EXPECT_TRUE(f.windowTitle().contains(QStringLiteral("Essai"))) << f.windowTitle().toStdString();
    EXPECT_FALSE(f.windowTitle().contains(QStringLiteral("Copie"))) << f.windowTitle().toStdString();
    // Under a new name with accents: the game goes on in the new file, its title spelt right.
    DansDialogue("SaveDialogParties", [&](QFileDialog* dlg) {
        dlg->selectFile(QString::fromStdString(d / "Parties/Nouvelle élue"));
        static_cast<QDialog*>(dlg)->accept();
    });
    Action(f, "FileSaveAsItem")->trigger();
    EXPECT_EQ(s.Fichiers().cheminPartie, d / "Parties/Nouvelle élue.CLP");
    EXPECT_TRUE(f.windowTitle().contains(QStringLiteral("Nouvelle élue"))) << f.windowTitle().toStdString();
    EXPECT_FALSE(f.windowTitle().contains(QChar(0xFFFD))) << f.windowTitle().toStdString();
    // "Enregistrer" writes the game where it now lives.
    AccesSession::PartieDe(s).coups[0].tire = 1;
    std::strcpy(AccesSession::PartieDe(s).coups[0].tirage, "ABCDEFG");
    Action(f, "FileSaveItem")->trigger();
    Partie relue;
    ASSERT_EQ(relue.LitFichier((d / "Parties/Nouvelle élue.CLP").c_str()), 0);
    EXPECT_STREQ(relue.coups[0].tirage, "ABCDEFG");
    EXPECT_EQ(LitReglagesEssai(d.Reglages_()).cheminPartie, d / "Parties/Nouvelle élue.CLP");
}

TEST_F(MenuFichier, ExportsTexteDeLaPartieEtDesTops) {
    TArbitre& f = l.Fenetre();
    JoueEtRafraichit(f, l.Session(), {"FileSaveTextItem"});
    // The sheet stands on the move just played: its tops.
    EXPECT_EQ(Action(f, "EnregTopItem")->text(), QString::fromUtf8("Enregistrer les tops du coup n° 1"));
    DansDialogue("SaveTxt", [&](QFileDialog* dlg) {
        dlg->selectFile(QString::fromStdString(d / "partie.txt"));
        static_cast<QDialog*>(dlg)->accept();
    });
    messages.reponses.push_back(QMessageBox::No);  // no sub-tops
    Action(f, "FileSaveTextItem")->trigger();
    EXPECT_FALSE(essais::LitFichier(d / "partie.txt").empty());
    // The game overview's "&Sauver" is the same command.
    essais_qt::GardeModale garde;
    essais_qt::PendantModal([&] {
        QWidget* apercu = QApplication::activeModalWidget();
        ASSERT_NE(apercu, nullptr);
        DansDialogue("SaveTxt", [&](QFileDialog* dlg) {
            dlg->selectFile(QString::fromStdString(d / "apercu.txt"));
            static_cast<QDialog*>(dlg)->accept();
        });
        messages.reponses.push_back(QMessageBox::No);
        Controle<QPushButton>(apercu, "BEnregistrer")->click();
        apercu->close();
    });
    f.Coups().VoirPartieItemClick();
    EXPECT_EQ(essais::LitFichier(d / "apercu.txt"), essais::LitFichier(d / "partie.txt"));
    // The tops of the move: the dialog opens in the exports folder; cancelled, nothing written.
    bool vu = false;
    DansDialogue("SaveTxt", [&](QFileDialog* dlg) {
        vu = true;
        dlg->reject();
    });
    Action(f, "EnregTopItem")->trigger();
    EXPECT_TRUE(vu);
}

// Every text export of the file menu (the game, the tops of the move, the score sheet) opens the
// one text files' dialog: in the text files' folder, made when missing, with no name proposed.
// A folder that cannot be made (a file of its name in the way) is not taken for the file's name:
// the dialog proposed "Fichiers TXT" and Enter wrote "Fichiers TXT.TXT" beside it. A folder named
// with letters outside Windows-1252 is reached too (the sheet's dialog lost it).
TEST_F(MenuFichier, LesExportsTexteOuvrentLeMemeDialogue) {
    TArbitre& f = l.Fenetre();
    JoueEtRafraichit(f, l.Session(), {"FileSaveTextItem", "EnregTopItem"});
    const struct {
        const char* nom;
        bool bouche;  // a file of the folder's name in the way
    } cas[] = {{"Fichiers TXT", false}, {"Fichiers TXT", true}, {"Exports Łódź", false}};
    for (const auto& c : cas)
        for (const char* item : {"FileSaveTextItem", "EnregTopItem", "MEnregFeuille"}) {
            SCOPED_TRACE(std::string(item) + ", " + c.nom + (c.bouche ? ", un fichier à la place du dossier" : ""));
            l.Session().Fichiers().repertoireTxt = c.nom;
            const std::string dossier = l.Session().Fichiers().Absolu(c.nom);
            ASSERT_EQ(dossier, d / c.nom);
            fs::remove_all(dossier);
            if (c.bouche) std::ofstream(dossier) << "x";
            f.Menus().MajMenus();
            ASSERT_TRUE(Action(f, item)->isEnabled());
            bool vu = false;
            QString ouvertDans, nomPropose;
            DansDialogue("SaveTxt", [&](QFileDialog* dlg) {
                vu = true;
                ouvertDans = dlg->directory().absolutePath();
                auto* nom = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                ASSERT_NE(nom, nullptr);
                nomPropose = nom->text();
                EXPECT_EQ(dlg->defaultSuffix(), QStringLiteral("TXT"));
                EXPECT_EQ(dlg->nameFilters(), QStringList{QStringLiteral("Fichier texte (*.txt)")});
                dlg->reject();
            });
            Action(f, item)->trigger();
            ASSERT_TRUE(vu);
            EXPECT_EQ(nomPropose, QString()) << "un nom proposé";
            if (!c.bouche) {
                EXPECT_EQ(ouvertDans, QString::fromStdString(dossier));
                EXPECT_TRUE(fs::is_directory(dossier));
            }
            EXPECT_FALSE(fs::exists(dossier + ".TXT"));
            fs::remove_all(dossier);
        }
}

// The game's text export writes its words as the printout shows them: accents back, a joker's
// letter in parentheses with its accent, the sub-top accented too.
TEST_F(MenuFichier, LExportTexteGardeLesAccents) {
    TArbitre& f = l.Fenetre();
    SessionArbitrage& s = l.Session();
    ASSERT_TRUE(JoueUnCoup(s));
    ASSERT_EQ(s.PartieEnCours().coupCourant, 1);
    ResultatsCoup& r = AccesSession::MoteurDe(s).resultats[0];
    ASSERT_GE(r.nbPlacements, 2);
    // The top played was ETE with its last E a joker; the first other solution of the list is
    // ECHOUE.
    const int choisi = s.PartieEnCours().coups[0].indexChoisi;
    ASSERT_GE(choisi, 0);
    Solution& joue = AccesSession::PartieDe(s).coups[0].solution;
    std::snprintf(joue.mot, sizeof joue.mot, "%s", "ETe");
    joue.masqueJoker = 1u << 2;
    joue.graphe2 = 0;
    r.solutions.slots[size_t(choisi)] = joue;
    Solution& suivante = r.solutions.slots[choisi == 0 ? 1 : 0];
    std::snprintf(suivante.mot, sizeof suivante.mot, "%s", "ECHOUE");
    DansDialogue("SaveTxt", [&](QFileDialog* dlg) {
        dlg->selectFile(QString::fromStdString(d / "accents.txt"));
        static_cast<QDialog*>(dlg)->accept();
    });
    messages.reponses.push_back(QMessageBox::Yes);  // with the sub-tops
    Action(f, "FileSaveTextItem")->trigger();
    const std::vector<uint8_t> octets = essais::LitFichier(d / "accents.txt");
    const std::string texte(octets.begin(), octets.end());
    // Windows-1252: É is 0xC9.
    EXPECT_NE(texte.find("\t\xC9T(\xC9) \t"), std::string::npos) << texte;
    EXPECT_NE(texte.find("(\xC9" "CHOUE, "), std::string::npos) << texte;
    // The words without their accents, in the fields where words are written (the draw's letters
    // may hold "ETE" by chance).
    for (const char* sansAccent : {"\tETE \t", "\tET(E) \t", "(ECHOUE, "})
        EXPECT_EQ(texte.find(sansAccent), std::string::npos) << sansAccent << "\n" << texte;
}

// No text cut in the main window at its opening size, before and after a move is played (the
// decision bar then shows its counts).
TEST_F(MenuFichier, AucunTexteCoupeDansLaFenetrePrincipale) {
    TArbitre& f = l.Fenetre();
    EXPECT_EQ(essais_qt::TextesCoupes(&f), QStringList());
    ASSERT_TRUE(JoueUnCoup(l.Session()));
    f.Menus().MajMenus();
    EXPECT_EQ(essais_qt::TextesCoupes(&f), QStringList());
}

TEST_F(MenuFichier, ModifierUnCoupPrecedentOuvreLaModification) {
    TArbitre& f = l.Fenetre();
    JoueEtRafraichit(f, l.Session(), {"ModifTirage", "ModifMot"});
    for (const char* nom : {"ModifTirage", "ModifMot"}) {
        bool ouverte = false;
        essais_qt::PendantModal([&] {
            ouverte = essais_qt::FenetreMontree<TModif>() != nullptr && essais_qt::FenetreMontree<TModif>()->isVisible();
            if (essais_qt::FenetreMontree<TModif>() != nullptr) essais_qt::FenetreMontree<TModif>()->BFermeClick();
        });
        Action(f, nom)->trigger();
        EXPECT_TRUE(ouverte) << nom;
        EXPECT_EQ(essais_qt::FenetreMontree<TModif>(), nullptr);
    }
}

// The modification of an earlier move lists the words as the sheet shows them: accents back, a
// joker's letter in lower case; in both modes (Ctrl+F4 and Ctrl+F5).
TEST_F(MenuFichier, LaModificationMontreLesMotsCommeLaFeuille) {
    essais_qt::GardeModale garde;
    TArbitre& f = l.Fenetre();
    SessionArbitrage& s = l.Session();
    JoueEtRafraichit(f, s, {"ModifTirage", "ModifMot"});
    // The top played was ETE with its last E a joker.
    Solution& joue = AccesSession::PartieDe(s).coups[0].solution;
    std::snprintf(joue.mot, sizeof joue.mot, "%s", "ETe");
    joue.masqueJoker = 1u << 2;
    joue.graphe2 = 0;
    const QString surLaFeuille = plateforme::qt::DepuisCp1252(f.FeuilleScores()->MotAffiche("ETe"));
    ASSERT_EQ(surLaFeuille, QString::fromUtf8("ÉTé"));
    for (Qt::Key touche : {Qt::Key_F4, Qt::Key_F5}) {
        SCOPED_TRACE(touche == Qt::Key_F4 ? "Ctrl+F4" : "Ctrl+F5");
        QStringList lignes;
        QuandOuverte([] { return static_cast<QWidget*>(essais_qt::FenetreMontree<TModif>()); }, [&](QWidget* w) {
            ASSERT_TRUE(Active(w));
            auto* liste = Controle<QListWidget>(w, "ListBoxSoluce");
            for (int i = 0; i < liste->count(); ++i) lignes << liste->item(i)->text();
            Touche(Qt::Key_Escape);
        });
        QApplication::setActiveWindow(&f);
        f.DonneClavier();
        Touche(touche, Qt::ControlModifier);
        ASSERT_FALSE(HasFailure());
        ASSERT_EQ(lignes.size(), 1);
        EXPECT_TRUE(lignes[0].contains(surLaFeuille + " ")) << lignes[0].toStdString();
    }
}

// The points entered for a move being modified are cleared only after a warning, No as default.
TEST_F(MenuFichier, LaRazDesPointsDUnCoupModifieAvertit) {
    essais_qt::GardeModale garde;
    TArbitre& f = l.Fenetre();
    SessionArbitrage& s = l.Session();
    JoueEtRafraichit(f, s, {"ModifMot"});
    Partie& p = AccesSession::PartieDe(s);
    p.clesJoueur1[0] = 1;  // a registered table with its points for the move
    p.tables[0].points[0] = 12;
    essais_qt::PendantModal([] {
        ASSERT_NE(essais_qt::FenetreMontree<TModif>(), nullptr);
        essais_qt::FenetreMontree<TModif>()->findChild<QPushButton*>(QStringLiteral("BValide"))->click();
        // The word chosen again: the move-choice window follows.
        QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TChoix>()); }, [](QWidget* w) { w->close(); });
    });
    messages.reponses = {QMessageBox::No};
    Action(f, "ModifMot")->trigger();
    ASSERT_FALSE(HasFailure());
    auto raz = std::find_if(messages.demandes.begin(), messages.demandes.end(), [](const plateforme::qt::DemandeMessage& m) {
        return m.titre == QString::fromUtf8("R.A.Z. de l'arbitrage du coup 1 ?");
    });
    ASSERT_NE(raz, messages.demandes.end());
    EXPECT_EQ(raz->icone, plateforme::qt::IconeMessage::Avertissement);
    EXPECT_EQ(raz->defaut, QMessageBox::No);
    EXPECT_EQ(p.tables[0].points[0], 12);  // No keeps them
}

// A new game of another type than the game in service (a club game): Ctrl+D, the type and
// (where offered) "Vous conservez les MÊMES tables" clicked, "Oui"; the name is asked among the
// games of the type chosen, with its extension. Escape on the name dialog: the club game comes
// back.
TEST_F(MenuFichier, LeNomDUneNouvellePartieSeDemandeParmiLesPartiesDeSonType) {
    TArbitre& f = l.Fenetre();
    f.show();
    ASSERT_TRUE(Active(&f));
    struct Cas {
        const char* type;
        const char* filtre;
        const char* extension;
    } cas[] = {
        {"RBTrap", "Parties de Tournoi Attributif de Points (*.TRP)", "TRP"},
        {"RBInter", "Parties InterClubs (*.INP)", "INP"},
        {"RBPap", "Parties Attributives de Points (*.PAP)", "PAP"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.type);
        ASSERT_EQ(l.Session().PartieEnCours().regles.type, TypePartie::Club);
        QString filtre, extension;
        QuandOuverte([] { return QApplication::activeModalWidget(); }, [&](QWidget* w) {
            ASSERT_EQ(w->objectName(), QStringLiteral("TPartie"));
            ASSERT_TRUE(Active(w));
            Clic(Controle<QRadioButton>(w, c.type));
            if (auto* nouveau = w->findChild<QRadioButton*>("RBNouveau"); nouveau != nullptr && nouveau->isVisible())
                Clic(nouveau);
            if (auto* memes = w->findChild<QRadioButton*>("RBMeme"); memes != nullptr && memes->isVisible()) Clic(memes);
            QuandOuverte(
                [] {
                    QWidget* m = QApplication::activeModalWidget();
                    return m != nullptr && m->objectName() == QStringLiteral("SaveDialogParties") ? m : nullptr;
                },
                [&](QWidget* nom) {
                    auto* dialogue = qobject_cast<QFileDialog*>(nom);
                    ASSERT_NE(dialogue, nullptr);
                    filtre = dialogue->selectedNameFilter();
                    extension = dialogue->defaultSuffix();
                    ASSERT_TRUE(Active(nom));
                    Touche(Qt::Key_Escape);
                });
            Clic(Controle<QPushButton>(w, "BFType"));
        });
        Touche(Qt::Key_D, Qt::ControlModifier);
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 30000));
        EXPECT_EQ(filtre, QString::fromUtf8(c.filtre));
        EXPECT_EQ(extension, QString::fromLatin1(c.extension));
        ASSERT_TRUE(Active(&f));
    }
}

using MenusJoueurs = ProgrammeLance;

// Each players item opens its window (the first modal window of the command, closed at once).
TEST_F(MenusJoueurs, ChaqueCommandeOuvreSaFenetre) {
    TArbitre& f = l.Fenetre();
    SessionArbitrage& s = l.Session();
    essais_qt::SonsEnregistres sons;
    AccesSession::ParametresDe(s).FixeNomArbitre("Arbitre");  // known: no identification first
    // A club (a fresh install has none, and no list of its players).
    AccesSession::ParametresDe(s).FixeCodeClubAffiche("A01");
    ASSERT_TRUE(JoueUnCoup(s));          // the ranking needs a move played
    {
        // An added player: the added players can be seen.
        std::ofstream ajoutes(d / "Fédé/Joueurs ajoutés.csv", std::ios::binary | std::ios::trunc);
        ajoutes << "DUPONT JEAN;;9000001;;7;-;;FR\r\n";
    }
    ASSERT_TRUE(s.Inscriptions().fichiers.ChargeFichierJoueurs().ok);
    f.Menus().MajMenus();
    struct Cas {
        const char* action;
        const char* fenetre;  // the class or the object name of the window
        std::vector<QMessageBox::StandardButton> reponses;
    } cas[] = {
        {"InscItem", "zozodurad::fenetres::TSaisiT", {QMessageBox::No}},  // no name import
        {"FileUpdateItem", "QFileDialog", {}},
        {"ImportItem", "QFileDialog", {}},
        {"FileAjout", "ListeClub", {}},
        {"FileFede", "ListeClub", {}},
        {"JoueurClubItem", "ListeClub", {}},
        {"JoueursDuClub", "ListeClub", {}},
        {"CoordClubItem", "FicheClub", {}},
        {"Coordonnesduclub1", "FicheClub", {}},
        {"ClassActItem", "Classemt", {}},
        {"ExportItem", "Exporte", {}},
        {"MINTERNETItem", "Simul", {QMessageBox::Yes}},  // the game is not over: sent anyway
        {"FicheSuiviItem", "FicheJoueur", {}},
    };
    auto verifie = [&](const Cas& c) {
        messages.reponses.assign(c.reponses.begin(), c.reponses.end());
        QString vue;
        essais_qt::PendantModal([&vue] {
            QWidget* w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr);
            if (w->inherits("QFileDialog"))
                vue = QStringLiteral("QFileDialog");
            else if (w->inherits("zozodurad::fenetres::TSaisiBase"))
                vue = QString::fromLatin1(w->metaObject()->className());
            else
                vue = w->objectName();
            static_cast<QDialog*>(w)->reject();
        });
        Action(f, c.action)->trigger();
        EXPECT_EQ(vue, QString::fromLatin1(c.fenetre)) << c.action;
    };
    for (const Cas& c : cas) verifie(c);
    // An approved game whose tables bring a previous total: the cumulated ranking.
    AccesSession::PartieDe(s).regles.type = TypePartie::Homologue;
    AccesSession::PartieDe(s).nbTables = 1;
    AccesSession::PartieDe(s).tables[0].cumulPrecedent = 120;
    f.Menus().MajMenus();
    ASSERT_TRUE(Action(f, "ClassCumItem")->isEnabled());
    verifie({"ClassCumItem", "Classemt", {}});
    // A TSAP's two results items, on from its second game, both go to the official players.
    AccesSession::PartieDe(s).regles.type = TypePartie::Trap;
    AccesSession::PartieDe(s).regles.numeroPartieSerie = 2;
    s.Fichiers().identifiantPartie = "0123456789";
    f.Menus().MajMenus();
    verifie({"ExporterResultatsTSAP", "Simul", {QMessageBox::Yes}});
    verifie({"EnvoiParInternetResultatsTSAP", "Simul", {QMessageBox::Yes}});
    // The official-players list changed the record: the autosave will write it.
    EXPECT_TRUE(s.Fichiers().partieModifiee);
}

// The federation chosen in the club record is the settings' own: kept in memory and on disk,
// with the club block.
TEST_F(MenusJoueurs, FederationDuClubGardee) {
    TArbitre& f = l.Fenetre();
    SessionArbitrage& s = l.Session();
    essais_qt::PendantModal([&] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->objectName(), QStringLiteral("FicheClub"));
        auto* belgique = Controle<QRadioButton>(w, "RB_Belgique");
        QTest::mouseClick(belgique, Qt::LeftButton, {}, QPoint(8, belgique->height() / 2));  // on its round box
        auto* valider = Controle<QPushButton>(w, "BValider");
        EXPECT_TRUE(valider->isEnabled());
        QTest::mouseClick(valider, Qt::LeftButton);  // the count box answered
        if (w->isVisible()) {
            ADD_FAILURE() << "la fiche du club est restée ouverte : "
                          << Controle<QLineEdit>(w, "EditClub")->text().toStdString() << " "
                          << Controle<QLineEdit>(w, "EditFede")->text().toStdString() << " "
                          << (messages.Textes().empty() ? std::string() : messages.Textes().back().toStdString());
            static_cast<QDialog*>(w)->reject();
        }
    });
    Action(f, "CoordClubItem")->trigger();
    EXPECT_EQ(s.ReglagesDuProgramme().codeFede, "BE");
    EXPECT_EQ(LitReglagesEssai(d.Reglages_()).codeFede, "BE");
    EXPECT_EQ(s.Parametres().CodeClubAffiche(), "BE");
    // The next window of the players gets it.
    EXPECT_EQ(s.CodeFede(), "BE");
}

// The arbiter's hands on the menu bar: a click on a menu's title opens it, a letter opens an
// item's submenu, Escape puts every menu away.
QMenu* ClicSurMenu(TArbitre& f, const char* nom) {
    QMenuBar* barre = f.menuBar();
    auto* menu = f.findChild<QMenu*>(QString::fromUtf8(nom));
    EXPECT_NE(menu, nullptr) << nom;
    if (menu == nullptr) return nullptr;
    EXPECT_TRUE(menu->menuAction()->isVisible()) << nom;
    QTest::mouseClick(barre, Qt::LeftButton, Qt::NoModifier, barre->actionGeometry(menu->menuAction()).center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == menu; }, 60000)) << nom;
    return menu;
}
void LettreDuMenu(Qt::Key lettre) {
    QWidget* ouvert = QApplication::activePopupWidget();
    ASSERT_NE(ouvert, nullptr);
    QTest::keyClick(ouvert, lettre);
}
void RangeLesMenus(TArbitre& f) {
    for (int i = 0; i < 5 && QApplication::activePopupWidget() != nullptr; ++i)
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    if (f.menuBar()->activeAction() != nullptr) QTest::keyClick(f.menuBar(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// The club's items show the club as their menu opens: its code and its number of players, or
// the federation's when the club is the federation; no club ("-", an arbiter added to the file
// himself) has no list of its players; the added players can be seen once the file holds some.
// The club menu of a club game and of a simultaneous one ("Simultané"), the PAP menu, and
// "Fichier des joueurs" under "Fichier".
TEST_F(MenusJoueurs, LesMenusDuClubSuiventLeClub) {
    TArbitre& f = l.Fenetre();
    SessionArbitrage& s = l.Session();
    f.show();
    ASSERT_TRUE(Active(&f));
    struct Cas {
        TypePartie type;
        uint8_t typeParametres;
        const char* club;
        int nbJoueurs;
        bool federation;       // the club block's federation switch
        const char* ajoutes;   // the added-players file
        const char* menu;
        const char* code;      // the code's item in that menu, and its caption
        const char* texteCode;
        const char* joueurs;   // the players' item, its caption and whether it is enabled
        const char* texteJoueurs;
        bool listeJoueurs;
    } cas[] = {
        {TypePartie::Club, 2, "A01", 12, false, "", "MenuClub", "CoordClubItem", "&Changer le code du club : A01",
         "JoueurClubItem", "&Joueurs du club : 12", true},
        {TypePartie::Simultane, 1, "BE", 250, true, "DUPONT JEAN;;9000001;;7;-;;BE\r\n", "MenuClub", "CoordClubItem",
         "&Changer le code fédération : BE", "JoueurClubItem", "&Joueurs de la fédération : 250", true},
        {TypePartie::Club, 2, "-", 0, false, "DUPONT JEAN;;9000001;;7;-;;FR\r\n", "MenuClub", "CoordClubItem",
         "&Changer le code du club : -", "JoueurClubItem", "&Joueurs du club : 0", false},
        {TypePartie::Pap, 3, "A01", 12, false, "", "MenuPAP", "Coordonnesduclub1", "&Changer le code du club : A01",
         "JoueursDuClub", "&Joueurs du club A01", true},
        {TypePartie::Pap, 3, "BE", 250, true, "", "MenuPAP", "Coordonnesduclub1", "&Changer le code fédération : BE",
         "JoueursDuClub", "&Joueurs de la fédération BE", true},
        {TypePartie::Pap, 3, "-", 0, false, "", "MenuPAP", "Coordonnesduclub1", "&Changer le code du club : -",
         "JoueursDuClub", "&Joueurs du club -", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.menu) + " " + c.club + (*c.ajoutes ? " avec ajouts" : ""));
        AccesSession::PartieDe(s).regles.type = c.type;
        parametres::ParametresPartie& p = AccesSession::ParametresDe(s);
        p.FixeTypePartie(c.typeParametres);
        p.FixeCodeClubAffiche(c.club);
        p.FixeNbJoueursClub(c.nbJoueurs);
        p.FixeClubEgalFederation(c.federation ? 1 : 0);
        AccesSession::ReglagesDe(s).codeFede = c.federation ? "BE" : "FR";
        {
            std::ofstream ajoutes(d / "Fédé/Joueurs ajoutés.csv", std::ios::binary | std::ios::trunc);
            ajoutes << c.ajoutes;
        }
        ASSERT_TRUE(s.Inscriptions().fichiers.ChargeFichierJoueurs().ok);

        // "Fichier", then "Fichier des joueurs" by its letter: the added players.
        ClicSurMenu(f, "MenuFichier");
        LettreDuMenu(Qt::Key_J);
        ASSERT_TRUE(QTest::qWaitFor([] {
            return QApplication::activePopupWidget() != nullptr && QApplication::activePopupWidget()->objectName() == "FileJoueurs";
        }, 60000));
        EXPECT_EQ(Action(f, "FileAjout")->isEnabled(), *c.ajoutes != 0);
        RangeLesMenus(f);

        // The club's menu, named as the game's type names it.
        QMenu* menu = ClicSurMenu(f, c.menu);
        ASSERT_NE(menu, nullptr);
        if (c.type == TypePartie::Simultane) {
            EXPECT_EQ(menu->title(), QString::fromUtf8("&Simultané"));
        }
        EXPECT_EQ(Action(f, c.code)->text(), QString::fromUtf8(c.texteCode));
        EXPECT_TRUE(Action(f, c.code)->isEnabled());
        EXPECT_EQ(Action(f, c.joueurs)->text(), QString::fromUtf8(c.texteJoueurs));
        EXPECT_EQ(Action(f, c.joueurs)->isEnabled(), c.listeJoueurs);
        RangeLesMenus(f);
    }
}

// An interclubs game as a new game with new players leaves it (nobody registered yet), the
// program started on it; it can be started again on the same folder.
class InscriptionInterclubs : public ::testing::Test {
protected:
    void SetUp() override {
        if (!d.Pret()) KB_SANS_DONNEES_INSTALLEES("KB_REP_INSTALL n'est pas défini");
        fs::create_directories(d / "Parties");
        Partie p;
        ASSERT_TRUE(AppliqueParametres(p, parametres::ParametresParDefaut()));
        p.regles.type = TypePartie::Interclubs;
        p.compteInscription = -1;
        std::strcpy(p.nomArbitre, "Arbitre");
        ASSERT_EQ(p.EcritFichier((d / "Parties/Rencontre.INP").c_str()), 0);
        Reglages r;
        r.cheminPartie = "Parties/Rencontre.INP";
        ASSERT_TRUE(EcritReglagesEssai(d.Reglages_(), r));
        ASSERT_NO_FATAL_FAILURE(Lance());
    }
    void Lance() {
        l = std::make_unique<Lancement>(d, false);
        ASSERT_EQ(l->Demarre(), 0);
        l->Fenetre().AutoSave().stop();
        AccesSession::ParametresDe(l->Session()).FixeNomArbitre("Arbitre");  // identified before
        l->Fenetre().show();
        ASSERT_TRUE(Active(&l->Fenetre()));
    }
    // Ctrl+I: `dans` on the registration form, then its "Abandon".
    void Inscription(const std::function<void(QWidget*)>& dans) {
        bool vue = false;
        QuandOuverte(
            [] {
                QWidget* m = QApplication::activeModalWidget();
                return m != nullptr && m->objectName() == QStringLiteral("SaisiI") ? m : nullptr;
            },
            [&](QWidget* w) {
                vue = true;
                EXPECT_TRUE(Active(w));
                dans(w);
                Clic(Controle<QPushButton>(w, "BAbandon"));
            });
        Touche(Qt::Key_I, Qt::ControlModifier);
        EXPECT_TRUE(vue);
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 30000));
        ASSERT_TRUE(Active(&l->Fenetre()));
    }
    DossierProgramme d{true, 0};
    essais_qt::MessagesEnregistres messages;
    std::unique_ptr<Lancement> l;
};

// The teams' box opens when the first table is confirmed (Enter on it), and stays open for the
// game: on the form's next opening and after a restart, the clubs can be typed at once and the
// players' counters are read on their colours.
TEST_F(InscriptionInterclubs, LesCoordonneesDesEquipesRestentOuvertesPourLaPartie) {
    auto ouvertes = [](QWidget* w) {
        EXPECT_TRUE(Controle<QGroupBox>(w, "GroupCoordonnee")->isEnabled());
        for (const char* c : {"EditClub1", "Controle1", "Controle2"}) EXPECT_TRUE(Controle<QWidget>(w, c)->isEnabled()) << c;
    };
    Inscription([](QWidget* w) {
        EXPECT_FALSE(Controle<QGroupBox>(w, "GroupCoordonnee")->isEnabled()) << "avant la première table";
        Clic(Controle<QLineEdit>(w, "Edit1"));
        Touche(Qt::Key_Return);
        EXPECT_TRUE(Controle<QGroupBox>(w, "GroupCoordonnee")->isEnabled());
        EXPECT_EQ(Focus(), Controle<QWidget>(w, "EditClub1"));
    });
    {
        SCOPED_TRACE("rouverte");
        Inscription(ouvertes);
    }
    l.reset();
    ASSERT_NO_FATAL_FAILURE(Lance());
    {
        SCOPED_TRACE("après un redémarrage");
        Inscription(ouvertes);
    }
}

// The results export writes with the separators the club set (no quote and ';' here) beside
// the imported names; the upload window starts with the club's code, and the sent-results file
// is named with it.
TEST_F(MenusJoueurs, ExportEtEnvoiAvecLesReglagesDuClub) {
    TArbitre& f = l.Fenetre();
    SessionArbitrage& s = l.Session();
    AccesSession::ParametresDe(s).FixeNomArbitre("Arbitre");
    ASSERT_TRUE(JoueUnCoup(s));
    AccesSession::ParametresDe(s).FixeGuillemet(0);
    AccesSession::ParametresDe(s).FixeSeparateur(';');
    AccesSession::ParametresDe(s).FixeCodeClubAffiche("A01");
    s.Fichiers().cheminImport = d / "noms";
    s.Fichiers().feuilleImprimee = true;
    for (int t = 0; t < 3; ++t) std::snprintf(AccesSession::PartieDe(s).tables[t].libelleTable, 5, "%d", t + 1);
    QString propose;
    essais_qt::PendantModal([&] {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        propose = dlg->selectedFiles().value(0);
        static_cast<QDialog*>(dlg)->accept();
    });
    Action(f, "ExportItem")->trigger();
    const std::string chemin = d / "noms - Tables 1 à 3.TXT";
    EXPECT_EQ(propose.toStdString(), chemin);
    const std::vector<uint8_t> octets = essais::LitFichier(chemin);
    const std::string texte(octets.begin(), octets.end());
    EXPECT_EQ(texte.find('"'), std::string::npos) << texte;
    EXPECT_EQ(texte.rfind("0;Top;", 0), 0u) << texte;

    // The upload window: the club's code in its field.
    messages.reponses = {QMessageBox::Yes};  // the game is not over: sent anyway
    QString club;
    essais_qt::PendantModal([&] {
        QWidget* liste = QApplication::activeModalWidget();
        ASSERT_NE(liste, nullptr);
        essais_qt::PendantModal([&] {
            QWidget* envoi = QApplication::activeModalWidget();
            ASSERT_NE(envoi, nullptr);
            club = Controle<QLineEdit>(envoi, "EditClub")->text();
            envoi->close();
        });
        QTest::mouseClick(Controle<QPushButton>(liste, "BEnvoiI"), Qt::LeftButton);
    });
    Action(f, "MINTERNETItem")->trigger();
    EXPECT_EQ(club, QStringLiteral("A01"));
}

}  // namespace

namespace {

using essais_zozodurad::ProgrammeLance;
using BarreDOutils = ProgrammeLance;

TEST_F(BarreDOutils, InscriptionEtClassementDUneRencontreInterclubs) {
    TArbitre& f = l.Fenetre();
    SessionArbitrage& s = l.Session();
    EXPECT_EQ(Action(f, "TBInsc")->text(), QStringLiteral("Inscription"));
    f.Menus().MajMenus();
    EXPECT_TRUE(Action(f, "TBClass")->isEnabled());
    // An interclubs set-up: no ranking before the second move.
    AccesSession::ParametresDe(s).FixeTypePartie(6);
    f.Menus().MajMenus();
    EXPECT_FALSE(Action(f, "TBClass")->isEnabled());
    AccesSession::PartieDe(s).coupCourant = 2;
    f.Menus().MajMenus();
    EXPECT_TRUE(Action(f, "TBClass")->isEnabled());
}

}  // namespace
