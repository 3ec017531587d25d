// The faults a player met, each played as the player does: keys to the focused widget, clicks
// on visible widgets.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QFileDialog>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include "tests/pelorn/entrainement/fenetres/fenetres_montrees.h"
#include "pelorn/entrainement/fenetres/options_nouvelle_liste.h"
#include "pelorn/entrainement/fenetres/enregistrement_score.h"
#include "pelorn/entrainement/reglages.h"
#include "pelorn/entrainement/scores.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <QTimer>
#include "tests/pelorn/entrainement/fenetres/joueur_pelorn.h"
#include "tests/plateforme/echec_ecriture.h"
#include "tests/plateforme/qt/dialogues_essai.h"

using namespace pelorn;
using essais_pelorn::Joueur;

// A change of word list counted and cancelled leaves the draws solved on the session's list:
// AEIMRS has 4 solutions in the full list (AIMERS is a conjugated form) and 3 in the other.
TEST(JoueurPelorn, ListeAnnuleeLesTiragesRestentSurLaListeDeLaSession) {
    Joueur j({"AEIMRS", "AEIMRS"});
    j.Clique("RBReduit");
    ASSERT_TRUE(j.ecran->OKDlg()->isVisible());
    j.Clique(j.ecran->OKDlg()->CancelBtn);
    j.Touche(Qt::Key_F5);
    ASSERT_EQ(j.Cycle().Tirage(), "AEIMRS");
    EXPECT_EQ(j.C<QGroupBox>("PanelSolutions")->title(), QString::fromUtf8(" 4 solutions \xC3\xA0 trouver"));
    j.Tape("aimers");
    EXPECT_EQ(j.Cycle().NbTrouvees(), 1);
    EXPECT_TRUE(j.Cycle().EnCours());
}

namespace {

// Answers every message box and notes whether the confirmation window was up (it stays on
// top, so a box under it leaves the program without input).
struct MessagesSousConfirmation : essais_qt::MessagesEnregistres {
    TEcran* ecran = nullptr;
    int sousConfirmation = 0;
    QMessageBox::StandardButton Affiche(const plateforme::qt::DemandeMessage& d) override {
        if (ecran != nullptr && ecran->OKDlg()->isVisible()) ++sousConfirmation;
        return MessagesEnregistres::Affiche(d);
    }
};

}  // namespace

TEST(JoueurPelorn, RienNOuvreSousLaFenetreDeConfirmation) {
    Joueur j({"AEIMR"}, 4, {}, {"AEIMR", "AEMR"});
    MessagesSousConfirmation m;
    m.ecran = j.ecran.get();
    // A forbidden letter refused while the confirmation window is up.
    j.Clique("EditAvec");
    j.Tape("a");
    ASSERT_TRUE(j.ecran->OKDlg()->isVisible());
    j.Clique("EditSans");
    j.Tape("a");
    ASSERT_EQ(m.Textes(), std::vector<QString>{QString::fromUtf8("Cette lettre fait partie des lettres obligatoires !")});
    EXPECT_EQ(m.sousConfirmation, 0);
    EXPECT_TRUE(j.ecran->OKDlg()->isVisible()) << "back once the message is read";
    j.Clique(j.ecran->OKDlg()->CancelBtn);
    // A personal source without a file: the message, then the options back.
    j.Clique("RBSource4");
    ASSERT_TRUE(j.ecran->OKDlg()->isVisible());
    j.Clique(j.ecran->OKDlg()->OKBtn);
    ASSERT_EQ(m.Textes().size(), 2u);
    EXPECT_EQ(m.Textes()[1], QString::fromUtf8("Vous devez d'abord choisir un fichier personnel !"));
    EXPECT_EQ(m.sousConfirmation, 0);
    EXPECT_FALSE(j.ecran->OKDlg()->isVisible());
    EXPECT_EQ(j.ecran->Parametres().bloc.Octet(champ::Source), 0);
    // The further options after "OUI" (favourites as source) open with the confirmation hidden.
    j.Clique("RBSource1");
    bool couvert = true, ouvert = false;
    essais_qt::PendantModal([&] {
        ouvert = OKDeb() != nullptr;
        couvert = j.ecran->OKDlg()->isVisible();
        if (OKDeb() != nullptr) QTest::mouseClick(OKDeb()->SBFerme, Qt::LeftButton);
    });
    j.Clique(j.ecran->OKDlg()->OKBtn);
    EXPECT_TRUE(ouvert);
    EXPECT_FALSE(couvert);
    EXPECT_EQ(j.ecran->Parametres().bloc.Octet(champ::Source), 1);
}

// Between two draws, a change of level or of the countdown mode ends the session: the pseudo
// dialog "Enregistrement du score" over the board as the draw left it, and the record of the
// session at its old level.
TEST(JoueurPelorn, NiveauEtChronoEntreDeuxTiragesEnregistrentLaSession) {
    struct Cas {
        const char* controle;
        int niveauApres;
    } cas[] = {{"RBNiveau2", 2}, {"CBEntraine", 4}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.controle);
        Joueur j({"AEIMR", "AEIMR"});
        j.Touche(Qt::Key_F5);
        j.Tape("aimermairemarieramie");
        ASSERT_FALSE(j.Cycle().EnCours());
        ASSERT_EQ(j.Cycle().NbTrouvees(), 4);
        ASSERT_EQ(j.ecran->Parametres().bloc.Entier(champ::MotsSession), 4);
        j.ecran->findChild<QTabWidget*>("Onglet")->setCurrentIndex(2);
        QString titre, bouton;
        int longueur = 0;
        bool tableauFini = false;
        essais_qt::PendantModal([&] {
            ASSERT_NE(SaisieHigh(), nullptr);
            titre = SaisieHigh()->windowTitle();
            bouton = SaisieHigh()->BOkNom->text();
            tableauFini = !j.ecran->Cycle().EnCours();
            SaisieHigh()->EditNom->clear();
            QTest::keyClicks(SaisieHigh()->EditNom, "Abcdefghijklmnopqr");
            longueur = static_cast<int>(SaisieHigh()->EditNom->text().size());
            QTest::mouseClick(SaisieHigh()->BOkNom, Qt::LeftButton);
        });
        j.Clique(c.controle);
        EXPECT_EQ(titre, "Enregistrement du score");
        EXPECT_EQ(bouton, "Enregistrer");
        EXPECT_TRUE(tableauFini);
        EXPECT_EQ(longueur, 15) << "no character beyond the fifteenth is taken";
        const auto fiches = LitScores(j.f / kFichierScores);
        ASSERT_EQ(fiches.size(), 1u);
        EXPECT_EQ(fiches[0].niveau, 4);
        EXPECT_EQ(fiches[0].mots, 4);
        EXPECT_EQ(fiches[0].pseudo, "Abcdefghijklmno");
        EXPECT_EQ(j.ecran->Parametres().bloc.Octet(champ::Niveau), c.niveauApres);
        EXPECT_EQ(j.ecran->Parametres().bloc.Entier(champ::MotsSession), 0);
    }
}

// A session that goes on across a restart keeps its last draw for its record: the record made
// when the level changes after the restart tells that draw and how many of its words were
// found, as it would without the restart (it told an empty draw and "0 / 0").
TEST(JoueurPelorn, SessionReprise) {
    struct Cas {
        const char* nom;
        const char* tape;  // typed before the window is closed
        bool fini;         // the draw ended before the close
        int trouvees;
    } cas[] = {{"draw found, then closed", "aimermairemarieramie", true, 4},
               {"closed in the middle of the draw", "aimer", false, 1}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Joueur j({"AEIMR", "AEIMR"});
        j.Touche(Qt::Key_F5);
        j.Tape(c.tape);
        ASSERT_EQ(j.Cycle().EnCours(), !c.fini);
        ASSERT_EQ(j.ecran->Parametres().bloc.Entier(champ::MotsSession), c.trouvees);
        j.Redemarre();
        ASSERT_EQ(j.ecran->Parametres().bloc.Entier(champ::MotsSession), c.trouvees) << "the session goes on";
        j.Onglet(2);
        essais_qt::PendantModal([&] {
            ASSERT_NE(SaisieHigh(), nullptr);
            QTest::mouseClick(SaisieHigh()->BOkNom, Qt::LeftButton);
        });
        j.Clique("RBNiveau2");
        const auto fiches = LitScores(j.f / kFichierScores);
        ASSERT_EQ(fiches.size(), 1u);
        EXPECT_EQ(fiches[0].mots, c.trouvees);
        EXPECT_EQ(fiches[0].niveau, 4);
        EXPECT_EQ(fiches[0].tirage, "AEIMR");
        EXPECT_EQ(fiches[0].trouvees, c.trouvees);
        EXPECT_EQ(fiches[0].solutions, 4);
    }
}

// Enter and the keypad's Enter take the next draw once one has ended, wherever the focus went;
// Delete removes the letter at the caret and frees its tile.
TEST(JoueurPelorn, EntreeEtSuppr) {
    Joueur j({"AEIMR", "AEEMR", "AEIMR"});
    j.Touche(Qt::Key_F5);
    j.Tape("aimermairemarieramie");
    ASSERT_FALSE(j.Cycle().EnCours());
    j.Touche(Qt::Key_Return);
    ASSERT_TRUE(j.Cycle().EnCours());
    EXPECT_EQ(j.Cycle().Tirage(), "AEEMR");
    EXPECT_EQ(j.Focus(), j.C("Edit"));
    j.Tape("ar");
    EXPECT_FALSE(j.C("L5")->isEnabled());
    j.Touche(Qt::Key_Left);
    j.Touche(Qt::Key_Delete);
    EXPECT_EQ(j.C<QLineEdit>("Edit")->text(), "A");
    EXPECT_TRUE(j.C("L5")->isEnabled()) << "the R tile free again";
    EXPECT_FALSE(j.C("L1")->isEnabled());
    j.Touche(Qt::Key_Delete);
    EXPECT_EQ(j.C<QLineEdit>("Edit")->text(), "A") << "nothing after the caret";
    j.Tape("rmee");
    ASSERT_FALSE(j.Cycle().EnCours());
    j.Touche(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(j.Cycle().EnCours());
    EXPECT_EQ(j.Cycle().Tirage(), "AEIMR");
}

// Each draw can be added to the favourites, by F4 or by its button.
TEST(JoueurPelorn, FavorisSurDeuxTirages) {
    Joueur j({"AEIMR", "AEEMR", "AEIMR"});
    j.Touche(Qt::Key_F5);
    j.Touche(Qt::Key_F4);
    EXPECT_FALSE(j.C("BFavori")->isEnabled());
    j.Tape("aimermairemarieramie");
    j.Touche(Qt::Key_Return);
    ASSERT_EQ(j.Cycle().Tirage(), "AEEMR");
    j.Clique("BFavori");
    EXPECT_FALSE(j.C("BFavori")->isEnabled());
    EXPECT_EQ(j.ecran->Listes().favoris.lignes, (ListeTirages{"AEIMR", "AEEMR"}));
}

namespace {

std::string Contenu(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

}  // namespace

// With no draw shown (the list of draws to search played out at a start, with a session going
// on), every road of the training tab leaves the favourites file, the session's counters and the
// clock alone: the favourite button is off, as is its key, and the clock shows the level's time
// at rest. Once the list's last draw has ended, that draw may join the favourites once.
TEST(JoueurPelorn, SansTirageAucuneRouteNAjouteNiNeCompte) {
    struct Etat {
        const char* nom;
        std::vector<std::string> tirages;  // the list of draws to search at start
        uint8_t source;
        const char* tape;                  // typed after F5 before the roads, when a draw is taken
    } etats[] = {{"list played out, prepared files", {}, 0, nullptr},
                 {"list played out, favourites practised", {}, 1, nullptr},
                 {"last draw of the list ended", {"AEIMR"}, 0, "aimermairemarieramie"}};
    for (const Etat& e : etats) {
        SCOPED_TRACE(e.nom);
        Joueur j(e.tirages, 4, [&](BlocParametres& b) {
            b.FixeOctet(champ::Source, e.source);
            b.FixeOctet(champ::AideJeu, 1);
            b.FixeEntier(champ::MotsSession, 3);
            b.FixeEntier(champ::SecondesSession, 20);
        }, {"AEEMR", "EEMRS"});
        if (e.tape != nullptr) {
            j.Touche(Qt::Key_F5);
            j.Tape(e.tape);
            ASSERT_FALSE(j.Cycle().EnCours());
            // The draw shown at its end may join the favourites, once.
            ASSERT_TRUE(j.C("BFavori")->isEnabled());
            j.Touche(Qt::Key_F4);
            EXPECT_EQ(j.ecran->Listes().favoris.lignes, (ListeTirages{"AEEMR", "EEMRS", "AEIMR"}));
        }
        const std::string favoris = Contenu(j.f / kFichierFavoris);
        const BlocParametres bloc = j.ecran->Parametres().bloc;
        const ListeTirages trouves = j.ecran->Listes().trouvesSession, rates = j.ecran->Listes().ratesSession;
        auto* bouton = j.C(e.source == 1 ? "BExFavori" : "BFavori");
        auto* tirage = j.C("PanelTirage");
        struct Route {
            const char* nom;
            std::function<void()> joue;
        } routes[] = {
            {"click on the favourite button", [&] { QTest::mouseClick(bouton, Qt::LeftButton, {}, bouton->rect().center()); }},
            {"F4", [&] { j.Touche(Qt::Key_F4); }},
            {"F5", [&] { j.Touche(Qt::Key_F5); }},
            {"Enter", [&] { j.Touche(Qt::Key_Return); }},
            {"letters", [&] { j.Tape("aimer"); }},
            {"digits of the help by position", [&] { j.Tape("12"); }},
            {"click on the rack", [&] { QTest::mouseClick(tirage, Qt::LeftButton, {}, tirage->rect().center()); }},
            {"pointer over the rack", [&] { QTest::mouseMove(tirage, tirage->rect().center()); }},
            {"F3 twice", [&] { j.Touche(Qt::Key_F3); j.Touche(Qt::Key_F3); }},
            {"Escape", [&] { j.Touche(Qt::Key_Escape); }},
        };
        for (const Route& r : routes) {
            SCOPED_TRACE(r.nom);
            ASSERT_TRUE(bouton->isVisible());
            r.joue();
            QApplication::processEvents();
            EXPECT_EQ(Contenu(j.f / kFichierFavoris), favoris) << "favourites file unchanged";
            const BlocParametres& b = j.ecran->Parametres().bloc;
            for (auto champ : {champ::MotsSession, champ::SecondesSession, champ::NbCherches, champ::NbRestants})
                EXPECT_EQ(b.Entier(champ), bloc.Entier(champ));
            EXPECT_EQ(j.ecran->Listes().trouvesSession, trouves);
            EXPECT_EQ(j.ecran->Listes().ratesSession, rates);
            EXPECT_FALSE(j.Cycle().EnCours());
            EXPECT_FALSE(j.Cycle().ChronoActif());
            EXPECT_FALSE(j.ecran->findChild<QTimer*>("Chrono")->isActive());
            EXPECT_FALSE(j.C("PanelEdit")->isVisible());
            EXPECT_FALSE(j.C("BFavori")->isEnabled());
            EXPECT_FALSE(j.C("BExFavori")->isEnabled());
            EXPECT_EQ(j.C<QLabel>("TextChrono")->text(), "00:06") << "the level's time at rest";
            if (e.tape == nullptr) {
                EXPECT_EQ(j.C<QLabel>("PanS1")->text(), "Tirage inconnu");
                EXPECT_FALSE(j.C("ListDef")->isVisible()) << "no word to define";
            }
        }
    }
}

namespace {

// Where the player's targets stand on the screen.
std::vector<QRect> Places(Joueur& j, std::initializer_list<const char*> noms) {
    std::vector<QRect> r;
    for (const char* nom : noms) {
        QWidget* w = j.C(nom);
        r.emplace_back(w->mapTo(j.ecran.get(), QPoint(0, 0)), w->size());
    }
    return r;
}

}  // namespace

// Neither the hint of the options nor the definition strip of a hovered solution moves what the
// player aims at.
TEST(JoueurPelorn, RienNeBougeSousLePointeur) {
    Joueur j({"AEIMR", "AEIMR"}, 4, [](BlocParametres& b) {
        b.FixeOctet(champ::LongueurMin, 5);
        b.FixeOctet(champ::LongueurMax, 5);
    });
    const auto options = {"RBComplet", "RBSource1", "CBNouveautes", "EditAvec", "BCherche", "PanelSolutions", "PanelTirage", "BOptions"};
    std::vector<QRect> avant = Places(j, options);
    auto* panneau = j.C("PanOptions");
    QTest::mouseMove(panneau, QPoint(panneau->width() / 2, 3));
    QApplication::processEvents();
    ASSERT_TRUE(j.C("PanInfo")->isVisible()) << "the options' hint is shown";
    EXPECT_EQ(Places(j, options), avant);
    j.Touche(Qt::Key_F5);
    j.Touche(Qt::Key_Escape);
    ASSERT_FALSE(j.Cycle().EnCours());
    const auto solutions = {"PanS1", "PanS2", "PanelSolutions", "PanelTirage", "BCherche", "BOptions"};
    avant = Places(j, solutions);
    QTest::mouseMove(j.C("PanS1"));
    QApplication::processEvents();
    ASSERT_TRUE(j.C("ListDef")->isVisible()) << "the definitions of the hovered solution";
    EXPECT_EQ(Places(j, solutions), avant);
}

// The position window of a long draw: its two digits in full, and it closes with its draw when
// the time runs out (no help follows); the information panel then takes the options' place.
TEST(JoueurPelorn, FenetreDePositionFinitAvecSonTirage) {
    Joueur j({"AAAEEEIIMR", "AEIMR"}, 4, [](BlocParametres& b) { b.FixeOctet(champ::AideJeu, 1); });
    j.Touche(Qt::Key_F5);
    ASSERT_EQ(j.Cycle().Tirage().size(), 10u);
    EXPECT_TRUE(j.C("PanOptions")->isVisible());
    bool ouverte = false;
    essais_qt::PendantModal([&] {
        auto* fenetre = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(fenetre, nullptr);
        ouverte = fenetre->objectName() == "NumAide";
        EXPECT_EQ(fenetre->size(), QSize(184, 90));
        auto* edit = fenetre->findChild<QLineEdit*>("Edit");
        ASSERT_NE(edit, nullptr);
        EXPECT_GE(edit->contentsRect().height(), QFontMetrics(edit->font()).height()) << "the digits are not cut";
        EXPECT_GE(edit->contentsRect().width(), QFontMetrics(edit->font()).horizontalAdvance(QStringLiteral("15")));
        // The player waits: the clock runs the draw out while the window is up.
        for (int tic = 0; tic < 6; ++tic) j.ecran->OngletEntrainement().ChronoTimer();
    });
    j.Tape("1");
    EXPECT_TRUE(ouverte);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the window went with its draw";
    EXPECT_FALSE(j.Cycle().EnCours());
    EXPECT_FALSE(j.Cycle().VerrouActif()) << "no help after the draw";
    EXPECT_TRUE(j.C("PanInfos")->isVisible());
    EXPECT_FALSE(j.C("PanOptions")->isVisible());
}

// The captions of the saved lists follow the lengths and the source as they change.
TEST(JoueurPelorn, LegendesDesListesSuiventLesOptions) {
    Joueur j({"AEIMR"}, 4, {}, {"AEIMR", "AEMR"});
    auto* favoris = j.C<QLabel>("STFavori");
    EXPECT_EQ(favoris->text(), "(    2 tirages sur     2)");
    j.Clique("LongMin");
    j.Touche(Qt::Key_Up);
    j.Touche(Qt::Key_Up);
    ASSERT_EQ(j.ecran->Parametres().bloc.Octet(champ::LongueurMin), 6);
    EXPECT_EQ(favoris->text(), "(    0 tirage sur     2)");
    EXPECT_FALSE(favoris->isEnabled());
    j.Clique("RBSource1");
    EXPECT_EQ(favoris->text(), "* AVEC conjugaisons *");
    EXPECT_FALSE(j.C("SBFavori")->isEnabled()) << "the source is not emptied";
    j.Clique(j.ecran->OKDlg()->CancelBtn);
    EXPECT_EQ(favoris->text(), "(    2 tirages sur     2)");
    EXPECT_TRUE(j.C("SBFavori")->isEnabled());
}

// A personal file chosen in an earlier run is loaded at start: counted in its caption, and
// chosen as the source its draws are prepared and solved.
TEST(JoueurPelorn, FichierPersonnelDUneSessionPrecedente) {
    Joueur j({"AEIMR"});
    std::filesystem::create_directories(j.f / "Trivo/Perso");
    ASSERT_TRUE(EcritListe(j.f / "Trivo/Perso/Mots.txt", {"AEIMR", "AEMR", "MIRE"}));
    ReglagesPelorn r = LitReglages(j.f / "Pelorn.ini", j.f.Dossier(), 740, 1024);
    r.fichierPerso = j.f / "Trivo/Perso/Mots.txt";
    j.Ferme();
    ASSERT_TRUE(EcritReglages(j.f / "Pelorn.ini", r));
    j.Demarre();
    EXPECT_EQ(j.C<QLabel>("STPerso")->text(), "(    3 MOTS sur     3)");
    EXPECT_EQ(j.C<QLabel>("STFichierPerso")->text(), "Mots");
    j.Clique("RBSource4");
    essais_qt::PendantModal([] {
        if (OKDeb() != nullptr) QTest::mouseClick(OKDeb()->SBFerme, Qt::LeftButton);
    });
    j.Clique(j.ecran->OKDlg()->OKBtn);
    EXPECT_TRUE(j.messages.Textes().empty());
    EXPECT_EQ(j.ecran->Parametres().bloc.Entier(champ::NbPossibles), 3);
    j.Touche(Qt::Key_Return);
    ASSERT_TRUE(j.Cycle().EnCours());
    EXPECT_FALSE(j.Cycle().Solutions().solutions.empty());
}

// The favourites emptied through the file manager leave the files tab's list at once.
TEST(JoueurPelorn, FichierSupprimeQuitteLaListe) {
    Joueur j({"AEIMR"}, 4, {}, {"AEIMR", "AEMR"});
    j.Onglet(4);
    auto* favoris = j.C<QListWidget>("ListFavori");
    EXPECT_EQ(favoris->count(), 2);
    essais_qt::PendantModal([&j] {
        QWidget* gestion = QApplication::activeModalWidget();
        ASSERT_NE(gestion, nullptr);
        j.messages.reponses.push_back(QMessageBox::Yes);
        QTest::mouseClick(gestion->findChild<QPushButton*>("SBEfface"), Qt::LeftButton);
        EXPECT_EQ(j.C<QListWidget>("ListFavori")->count(), 0) << "the list behind the dialog still shows its draws";
        QTest::mouseClick(gestion->findChild<QPushButton*>("SBFerme"), Qt::LeftButton);
    });
    j.Clique("SBFFavoris");
    EXPECT_EQ(favoris->count(), 0);
    EXPECT_FALSE(j.C("SBFFavoris")->isEnabled());
    EXPECT_TRUE(j.ecran->Listes().favoris.lignes.empty());
}

// A saved list whose file the disk refuses to empty ("Supprime le fichier", Oui): the failure is
// told, and the list stays as its file holds it, in the files tab and in the options panel.
TEST(JoueurPelorn, FichierQuiNePeutEtreVideGardeSesTirages) {
    const struct {
        const char *bouton, *fichier, *liste, *compte, *legende;
    } cas[] = {
        {"SBFRates", kFichierRates, "ListRate", "PanNbR_S", "STRate"},
        {"SBFTrouves", kFichierTrouves, "ListTrouve", "PanNbT_S", "STTrouve"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.bouton);
        Joueur j({"AEIMR"});
        j.Ferme();
        ASSERT_TRUE(EcritListe(j.f / c.fichier, {"AEIMR", "AEMR"}));
        j.Demarre();
        j.Onglet(4);
        ASSERT_EQ(j.C<QLabel>(c.compte)->text(), "2 tirages");
        const QString legende = j.C<QLabel>(c.legende)->text();
        ASSERT_NE(legende, "( fichier vide )");
        const auto avant = essais::LitFichier(j.f / c.fichier);
        {
            essais::EchecEcriture disque(ENOSPC, std::filesystem::path(c.fichier).filename().string());
            essais_qt::PendantModal([&j] {
                QWidget* gestion = QApplication::activeModalWidget();
                ASSERT_NE(gestion, nullptr);
                j.messages.reponses.push_back(QMessageBox::Yes);
                QTest::mouseClick(gestion->findChild<QPushButton*>("SBEfface"), Qt::LeftButton);
                QTest::mouseClick(gestion->findChild<QPushButton*>("SBFerme"), Qt::LeftButton);
            });
            j.Clique(c.bouton);
            ASSERT_FALSE(disque.refuses.empty());
        }
        ASSERT_FALSE(j.messages.demandes.empty());
        EXPECT_EQ(j.messages.demandes.back().titre, QString::fromUtf8(plateforme::kTitreEchecEcriture));
        EXPECT_EQ(essais::LitFichier(j.f / c.fichier), avant);
        EXPECT_EQ(j.C<QListWidget>(c.liste)->count(), 2);
        EXPECT_EQ(j.C<QLabel>(c.compte)->text(), "2 tirages");
        EXPECT_TRUE(j.C(c.bouton)->isEnabled());
        EXPECT_EQ(j.C<QLabel>(c.legende)->text(), legende);
    }
}

// "Déplace" writes the list under its own name in the folder chosen: a file of that name there
// is replaced only after "Oui" to the question about it; moved onto itself, the list stays.
TEST(JoueurPelorn, DeplaceNeRemplaceQuApresLaQuestion) {
    struct Cas {
        const char* nom;
        bool surPlace;                       // the folder chosen is the list's own
        QMessageBox::StandardButton reponse; // to the question about the file there
        bool deplacee;
    };
    const Cas cas[] = {
        {"Non: both files kept", false, QMessageBox::No, false},
        {"Oui: replaced", false, QMessageBox::Yes, true},
        {"onto itself", true, QMessageBox::NoButton, false},
    };
    const std::vector<std::string> favoris = {"AEIMR", "AEMR"};
    const std::vector<std::string> autre = {"ZZZZ"};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Joueur j({"AEIMR"}, 4, {}, favoris);
        essais::DossierTemporaire maison;
        const QByteArray home = qgetenv("HOME"), xdg = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QByteArray::fromStdString(maison.Chemin()));
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(maison / "config"));
        std::filesystem::create_directories(maison / "Documents");
        const std::filesystem::path source = j.f / kFichierFavoris;
        const std::filesystem::path ailleurs = maison / "Documents" / source.filename();
        ASSERT_TRUE(EcritListe(ailleurs, autre));
        const std::filesystem::path dossier = c.surPlace ? source.parent_path() : ailleurs.parent_path();
        j.messages.reponses = {QMessageBox::Yes, c.reponse};
        j.Onglet(4);
        essais_qt::PendantModal([&] {
            QWidget* gestion = QApplication::activeModalWidget();
            ASSERT_NE(gestion, nullptr);
            // Another name typed: it only picks the folder.
            essais_qt::QuandModal<QFileDialog>([&](QFileDialog* d) {
                essais_qt::TapeNomDeFichier(d, QString::fromStdString(dossier / "Autre nom.txt"));
            });
            QTest::mouseClick(gestion->findChild<QPushButton*>("SBMove"), Qt::LeftButton);
            QTest::mouseClick(gestion->findChild<QPushButton*>("SBFerme"), Qt::LeftButton);
        });
        j.Clique("SBFFavoris");
        qputenv("HOME", home);
        if (xdg.isEmpty()) qunsetenv("XDG_CONFIG_HOME");
        else qputenv("XDG_CONFIG_HOME", xdg);
        const std::vector<QString> textes = j.messages.Textes();
        ASSERT_FALSE(textes.empty());
        EXPECT_TRUE(textes.front().startsWith(QString::fromUtf8("D\xC3\xA9place \xC2\xAB "))) << textes.front().toStdString();
        if (c.surPlace) {
            EXPECT_EQ(textes.size(), 1u) << "nothing to replace";
        } else {
            ASSERT_EQ(textes.size(), 2u);
            EXPECT_EQ(textes[1], QString::fromUtf8("Le fichier %1 existe d\xC3\xA9j\xC3\xA0.\nVoulez-vous le remplacer ?")
                                     .arg(QString::fromStdString(source.filename().string())));
        }
        EXPECT_FALSE(std::filesystem::exists(dossier / "Autre nom.txt"));
        ListeTirages lu;
        ASSERT_TRUE(LitListe(ailleurs, lu));
        EXPECT_EQ(lu, c.deplacee ? favoris : autre);
        ASSERT_TRUE(LitListe(source, lu));
        EXPECT_EQ(lu, c.deplacee ? std::vector<std::string>{} : favoris);
        EXPECT_EQ(j.C<QListWidget>("ListFavori")->count(), c.deplacee ? 0 : 2);
    }
}

// Without a documents folder, "Enregistre sous" says "Répertoire introuvable !" before its dialog.
TEST(JoueurPelorn, SansDossierDocumentsRepertoireIntrouvable) {
    Joueur j({"AEIMR"}, 4, {}, {"AEIMR"});
    essais::DossierTemporaire maison;
    const QByteArray home = qgetenv("HOME"), xdg = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QByteArray::fromStdString(maison.Chemin()));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(maison / "config"));
    j.Onglet(4);
    bool dialogue = false;
    essais_qt::PendantModal([&] {
        QWidget* gestion = QApplication::activeModalWidget();
        ASSERT_NE(gestion, nullptr);
        essais_qt::QuandModal<QFileDialog>([&](QFileDialog* d) {
            dialogue = true;
            EXPECT_EQ(j.messages.Textes(), std::vector<QString>{QString::fromUtf8("R\xC3\xA9pertoire introuvable !")});
            d->reject();
        });
        QTest::mouseClick(gestion->findChild<QPushButton*>("SBCopie"), Qt::LeftButton);
        QTest::mouseClick(gestion->findChild<QPushButton*>("SBFerme"), Qt::LeftButton);
    });
    j.Clique("SBFFavoris");
    qputenv("HOME", home);
    if (xdg.isEmpty()) qunsetenv("XDG_CONFIG_HOME");
    else qputenv("XDG_CONFIG_HOME", xdg);
    EXPECT_TRUE(dialogue);
}
