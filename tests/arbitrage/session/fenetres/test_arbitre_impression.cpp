// The main window's print menu and print buttons reach the printouts: each one is run to a PDF
// (the print dialogs driven as the arbiter would), read back with pdftotext, and its first page
// rendered to PNG in the build folder to look at.
#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>

#include "arbitrage/impression/fenetres/parametres_impression.h"
#include "arbitrage/impression/fenetres/impression_classement.h"
#include "arbitrage/impression/fenetres/impression_feuille.h"
#include "arbitrage/impression/fenetres/impression_partie.h"
#include "arbitrage/fichiers/fenetres/titre_impression.h"
#include "plateforme/fichiers.h"
#include "plateforme/qt/impression.h"
#include "tests/plateforme/bibliotheques.h"
#include "plateforme/qt/textes.h"
#include "tests/plateforme/donnees_installees.h"
#include "tests/arbitrage/session/fenetres/acces_session.h"
#include "tests/arbitrage/session/fenetres/aides_zozodurad.h"
#include "tests/plateforme/echec_ecriture.h"
#include "tests/plateforme/qt/dialogues_essai.h"
#include "tests/arbitrage/session/fenetres/acces_session.h"

namespace {

using namespace essais_zozodurad;
using MenuImpression = ProgrammeLance;

QAction* Item(TArbitre& f, const char* nom) { return Controle<QAction>(&f, nom); }

// One move played through the session, then the sheet filled by hand: table t scores the top
// minus 3 t (enough for the sheet and the rankings).
void CoupAvecPoints(SessionArbitrage& s) {
    ASSERT_TRUE(JoueUnCoup(s));
    Partie& p = AccesSession::PartieDe(s);
    const int top = p.coups[0].solution.score;
    for (int t = 0; t < p.nbTables; ++t) {
        Joueur& j = p.tables[t];
        std::strcpy(j.libelleTable, std::to_string(t + 1).c_str());
        j.points[0] = j.cumuls[0] = std::max(0, top - 3 * t);
    }
}

// A step of a print: the modal window `ouverte()` returns, and the button clicked on it.
struct Etape {
    std::function<QWidget*()> ouverte;
    const char* bouton;
    std::function<void(QWidget*)> avant = {};
};
const Etape kConfiguration{[] { return static_cast<QWidget*>(impression::TConf::Courant()); }, "BImprime"};
// The personal title, asked before the printouts that carry one (the default title mode).
const char* const kTitre = "Soir\xC3\xA9" "e du mardi";
const Etape kTitreSaisi{[] { return static_cast<QWidget*>(essais_qt::FenetreOuverte<TSTitre>()); }, "BValide",
                        [](QWidget* w) { w->findChild<QLineEdit*>("EdiTitre")->setText(QString::fromUtf8(kTitre)); }};

void Enchaine(std::vector<Etape> etapes, size_t i = 0) {
    if (i >= etapes.size()) return;
    const Etape e = etapes[i];
    QuandOuverte(e.ouverte, [etapes, i, e](QWidget* w) {
        Enchaine(etapes, i + 1);  // posted before the click: the next window opens inside it
        if (e.avant) e.avant(w);
        auto* b = w->findChild<QPushButton*>(QString::fromLatin1(e.bouton));
        ASSERT_NE(b, nullptr) << e.bouton;
        b->click();
    });
}

// Runs `commande` with the print dialogs driven through `etapes`, the printout going to a PDF;
// the PDF's text ("" when nothing was printed).
std::string Imprime(const QString& nom, std::vector<Etape> etapes, const std::function<void()>& commande) {
    const QString dossier = QStringLiteral(KB_CAPTURES);
    QDir().mkpath(dossier);
    const QString pdf = dossier + "/menu_" + nom + ".pdf";
    QFile::remove(pdf);
    plateforme::qt::FixeImpressionPdf(pdf);
    essais_qt::GardeModale garde;
    Enchaine(std::move(etapes));
    commande();
    plateforme::qt::FixeImpressionPdf({});
    if (!QFile::exists(pdf)) return {};
    QProcess::execute("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", pdf, dossier + "/menu_" + nom});
    QProcess texte;
    texte.start("pdftotext", {"-layout", pdf, "-"});
    texte.waitForFinished(30000);
    return QString::fromUtf8(texte.readAllStandardOutput()).toStdString();
}

TEST_F(MenuImpression, LesItemsSuiventLaPartieEtLesLitiges) {
    TArbitre& f = l.Fenetre();
    SessionArbitrage& s = l.Session();
    auto* menu = f.menuBar()->findChild<QMenu*>("MenuImprimer");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("&Imprimer"));
    const char* avecCoups[] = {"PrintPartieItem", "PrintCoupItem", "PrintArbItem", "PrintClassItem", "ClassementPartie"};
    f.Impression().MenuImprimerClick();
    for (const char* n : avecCoups) EXPECT_FALSE(Item(f, n)->isEnabled()) << n;
    // The set-up and the registrations are there before the first move.
    for (const char* n : {"PrintSetupItem", "PrintInscItem", "Imprimerlafeuilledarbitrage1"})
        EXPECT_TRUE(Item(f, n)->isEnabled()) << n;
    CoupAvecPoints(s);
    struct Cas {
        std::vector<int> litiges;
        const char* legende;
        bool actif;
    };
    for (const Cas& c : {Cas{{}, "(pas de joueur en litige)", false}, Cas{{1}, "&Imprimer le litige ( 1 joueur )", true},
                         Cas{{0, 2}, "&Imprimer les litiges ( 2 joueurs )", true}}) {
        for (int t = 0; t < kNbTables; ++t) AccesSession::PartieDe(s).tables[t].litige = 0;
        for (int t : c.litiges) AccesSession::PartieDe(s).tables[t].litige = 1;
        AccesSession::PartieDe(s).tables[5].litige = 1;  // beyond the tables in use: not counted
        Controle<QLabel>(&f, "StaticTextSelect")->show();
        Q_EMIT menu->aboutToShow();
        EXPECT_EQ(Item(f, "PrintLitigeItem")->text(), QString::fromUtf8(c.legende));
        EXPECT_EQ(Item(f, "PrintLitigeItem")->isEnabled(), c.actif);
        EXPECT_EQ(s.PartieEnCours().nbLitiges, int(c.litiges.size()));
        EXPECT_TRUE(Controle<QLabel>(&f, "StaticTextSelect")->isHidden()) << "the zone banner hides";
    }
    for (const char* n : avecCoups) EXPECT_TRUE(Item(f, n)->isEnabled()) << n;
    menu->popup(QPoint(10, 10));
    Capture(menu, "menu_imprimer");
    menu->hide();
    // The general ranking from the second game of a series.
    EXPECT_FALSE(Item(f, "ClassementCumul")->isEnabled());
    AccesSession::PartieDe(s).regles.numeroPartieSerie = 2;
    f.Impression().MenuImprimerClick();
    EXPECT_TRUE(Item(f, "ClassementCumul")->isEnabled());
    // Blocked with the other menus while the cumulative grid is open.
    f.Menus().BloqueMenus();
    EXPECT_FALSE(menu->menuAction()->isEnabled());
    f.Menus().DebloqueMenus();
    EXPECT_TRUE(menu->menuAction()->isEnabled());
}

// Qt PrintSupport is no cost of the start: the printer's module comes with the first printout,
// asked for by clicks in the menu bar and its "Imprimer" menu, and that printout reaches its PDF.
TEST_F(MenuImpression, LImprimanteArriveAvecLaPremiereImpression) {
    TArbitre& f = l.Fenetre();
    EXPECT_FALSE(essais::BibliothequeChargee("libplateforme_imprimante.so")) << "module d'impression chargé au démarrage";
    QMenuBar* barre = f.menuBar();
    auto* menu = barre->findChild<QMenu*>("MenuImprimer");
    ASSERT_NE(menu, nullptr);
    const std::string t = Imprime(QStringLiteral("par_clics"), {kConfiguration, kTitreSaisi}, [&] {
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(Item(f, "PrintInscItem")).center());
    });
    EXPECT_NE(t.find("Joueur 1"), std::string::npos) << t;
    EXPECT_TRUE(essais::BibliothequeChargee("libplateforme_imprimante.so"));
}

template <typename T>
Etape Dialogue(const char* bouton) {
    return {[] { return static_cast<QWidget*>(T::Courant()); }, bouton};
}

TEST_F(MenuImpression, ChaqueItemImprime) {
    TArbitre& f = l.Fenetre();
    SessionArbitrage& s = l.Session();
    CoupAvecPoints(s);
    AccesSession::PartieDe(s).tables[1].litige = 1;
    // A top with accents: the game and the sheet print it as the program shows it.
    std::snprintf(AccesSession::PartieDe(s).coups[0].solution.mot, kTailleMotSolution, "ECHOUE");
    const std::string accentue = plateforme::qt::DepuisCp1252(s.GraphieAccentuee("ECHOUE")).toStdString();
    ASSERT_EQ(accentue.rfind("\xC3\x89" "CHOU", 0), 0u) << accentue;  // the list's accent record
    f.Impression().MenuImprimerClick();
    const std::string tirage(s.PartieEnCours().coups[0].tirage, strnlen(s.PartieEnCours().coups[0].tirage, kTailleTirage));
    struct Cas {
        const char* item;
        std::vector<Etape> etapes;
        std::vector<std::string> textes;
    };
    const Cas cas[] = {
        {"PrintPartieItem", {Dialogue<impression::TImprP>("BImprimeP"), kConfiguration, kTitreSaisi}, {kTitre, "Joueur 1", "( TOP )", accentue}},
        {"PrintCoupItem", {kConfiguration}, {"Coup N\xC2\xB0 1. Tirage : " + tirage}},
        {"PrintArbItem", {Dialogue<impression::TImprF>("BImprime"), kConfiguration}, {"Joueur 3", "Arbitre", accentue}},
        {"Imprimerlafeuilledarbitrage1", {Dialogue<impression::TImprF>("BImprime"), kConfiguration}, {"Joueur 3"}},
        {"PrintLitigeItem", {Dialogue<impression::TImprF>("BImprime"), kConfiguration}, {"Joueur 2"}},
        {"PrintInscItem", {kConfiguration, kTitreSaisi}, {kTitre, "Joueur 1", "Joueur 3"}},
        {"PrintClassItem", {Dialogue<impression::TImprC>("BImprime"), kConfiguration, kTitreSaisi}, {kTitre, "Joueur 1"}},
        {"ClassementPartie", {Dialogue<impression::TImprC>("BImprime"), kConfiguration, kTitreSaisi}, {"Joueur 2"}},
    };
    for (const Cas& c : cas) {
        const std::string t = Imprime(QString::fromLatin1(c.item), c.etapes, [&] { Item(f, c.item)->trigger(); });
        ASSERT_FALSE(t.empty()) << c.item << " n'a rien imprimé";
        for (const std::string& x : c.textes) EXPECT_NE(t.find(x), std::string::npos) << c.item << ": " << x << "\n" << t;
    }
    // A whole sheet printed is remembered for the results export, until the next game.
    EXPECT_TRUE(s.Fichiers().feuilleImprimee);
    EXPECT_TRUE(f.Joueurs().ContexteDesResultats().feuilleImprimee);
    s.Fichiers().NouvellePartie(0);
    EXPECT_FALSE(f.Joueurs().ContexteDesResultats().feuilleImprimee);
}

// A printout whose PDF cannot be finished (the disk fills up at the end of the job): the arbiter
// is told which file and why, and a PDF of that name from before keeps its content.
TEST_F(MenuImpression, UnPdfQuiNePeutEtreTermineEstDit) {
    TArbitre& f = l.Fenetre();
    CoupAvecPoints(l.Session());
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const std::string pdf = dossier.filePath("coup.pdf").toStdString();
    std::ofstream(pdf) << "ancien";
    plateforme::qt::FixeImpressionPdf(QString::fromStdString(pdf));
    essais::EchecEcriture disque(ENOSPC, "/.coup.pdf.");
    essais_qt::GardeModale garde;
    f.Impression().MenuImprimerClick();
    Enchaine({kConfiguration});
    Item(f, "PrintCoupItem")->trigger();
    plateforme::qt::FixeImpressionPdf({});
    EXPECT_EQ(disque.refuses.size(), 1u) << "the job went to its end";
    ASSERT_FALSE(messages.demandes.empty());
    EXPECT_EQ(messages.demandes.back().texte.toStdString(), plateforme::MessageEchecEcriture(pdf, ENOSPC));
    EXPECT_EQ(*plateforme::LitFichier(pdf), std::vector<uint8_t>({'a', 'n', 'c', 'i', 'e', 'n'}));
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"coup.pdf"});
}

TEST_F(MenuImpression, LaConfigurationSeuleNImprimeRien) {
    TArbitre& f = l.Fenetre();
    bool vue = false;
    const std::string t = Imprime("configuration", {{[&vue] {
                                                         vue = impression::TConf::Courant() != nullptr;
                                                         return static_cast<QWidget*>(impression::TConf::Courant());
                                                     },
                                                     "BImprime"}},
                                  [&] { Item(f, "PrintSetupItem")->trigger(); });
    EXPECT_TRUE(vue);
    EXPECT_TRUE(t.empty());
    // Abandoned, a printout prints nothing.
    EXPECT_TRUE(Imprime("abandon", {{kConfiguration.ouverte, "BAbandon"}}, [&] { Item(f, "PrintInscItem")->trigger(); })
                    .empty());
}

}  // namespace

namespace {

// The modal window of that object name in front.
Etape Devant(const char* nom, const char* bouton) {
    return {[nom] {
                QWidget* w = QApplication::activeModalWidget();
                return w != nullptr && w->objectName() == QString::fromLatin1(nom) ? w : nullptr;
            },
            bouton};
}

// The program with two players in its federation file.
class BoutonsImpression : public ::testing::Test {
protected:
    void SetUp() override {
        if (!d.Pret()) KB_SANS_DONNEES_INSTALLEES("KB_REP_INSTALL n'est pas défini");
        std::ofstream(d / "Fédé/Joueurs.csv", std::ios::binary)
            << "NOM;PRENOM;LICENCE;X;SERIE;CLUB;S;FEDE\r\nLEBRUN;ALICE;1234567;X;4A;A01;F;FR\r\n"
               "DUPONT;Luc;1000001;;5B;A01;H;FR\r\n";
        ASSERT_EQ(l.Demarre(), 0);
    }
    DossierProgramme d;
    essais_qt::MessagesEnregistres messages;
    Lancement l{d, false};
};

}  // namespace

TEST_F(BoutonsImpression, LesFenetresImpriment) {
    TArbitre& f = l.Fenetre();
    SessionArbitrage& s = l.Session();
    CoupAvecPoints(s);
    struct Cas {
        const char* nom;
        std::vector<Etape> etapes;
        std::function<void()> commande;
        std::vector<std::string> textes;
    };
    const Cas cas[] = {
        // The ranking window (F10) prints what it shows and stays open.
        {"classement_actuel",
         {Devant("Classemt", "BBImprime"), kConfiguration, Devant("Classemt", "BBFerme")},
         [&] { Item(f, "ClassActItem")->trigger(); },
         {"Classement provisoire de vos 3 joueurs", "Joueur 1"}},
        // The game overview's "Imprimer" is the game printout.
        {"vue_partie",
         {Devant("Party", "BImprimer"), Dialogue<impression::TImprP>("BImprimeP"), kConfiguration, kTitreSaisi,
          Devant("Party", "BFermer")},
         [&] { Item(f, "VoirPartieItem")->trigger(); },
         {kTitre, "( TOP )"}},
        // The players list of the federation file.
        {"liste_joueurs",
         {Devant("ListeClub", "BImprime"), kConfiguration, kTitreSaisi, Devant("ListeClub", "BitBtnFerme")},
         [&] { Item(f, "FileFede")->trigger(); },
         {kTitre, "LEBRUN ALICE", "1234567", "DUPONT Luc"}},
        // The registration forms' printout, as the main window gives it to them.
        {"inscriptions_formulaire",
         {kConfiguration, kTitreSaisi},
         [&] { f.Joueurs().ContexteInscription().imprimeInscriptions(&f); },
         {kTitre, "Joueur 2"}},
    };
    for (const Cas& c : cas) {
        const std::string t = Imprime(QString::fromLatin1(c.nom), c.etapes, c.commande);
        ASSERT_FALSE(t.empty()) << c.nom << " n'a rien imprimé";
        for (const std::string& x : c.textes) EXPECT_NE(t.find(x), std::string::npos) << c.nom << ": " << x << "\n" << t;
    }
}

// The next game of a series is seated in the general ranking's order, by its stored keys; the
// points key follows the series total alone (points brought from earlier games left out).
TEST_F(MenuImpression, OrdreDuClassementGeneral) {
    TArbitre& f = l.Fenetre();
    SessionArbitrage& s = l.Session();
    const int totaux[] = {10, 30, 20};
    for (int t = 0; t < 3; ++t) AccesSession::PartieDe(s).tables[t].totalSerie = totaux[t];
    AccesSession::PartieDe(s).tables[0].cumulPrecedent = 1000;
    AccesSession::ParametresDe(s).FixeCleTriPrincipale(0);  // points
    EXPECT_EQ(f.Impression().OrdreClassementGeneral(), (std::vector<int>{1, 2, 0}));
    AccesSession::ParametresDe(s).FixeCleTriPrincipale(1);  // names
    EXPECT_EQ(f.Impression().OrdreClassementGeneral(), (std::vector<int>{0, 1, 2}));
}

// An interclubs match has no ranking dialog: "Classement" prints the ranking window's content,
// team rankings included, without showing the window.
TEST_F(MenuImpression, InterclubsSansFenetreDeClassement) {
    TArbitre& f = l.Fenetre();
    SessionArbitrage& s = l.Session();
    Partie& p = AccesSession::PartieDe(s);
    p.nbTables = p.nbInscrits = 4;
    std::strcpy(p.tables[3].nom, "Joueur 4");
    CoupAvecPoints(s);
    p.regles.type = TypePartie::Interclubs;
    p.tailleEquipe = 2;
    std::strcpy(p.nomEquipe1, "LES UNS");
    std::strcpy(p.nomEquipe2, "LES AUTRES");
    const uint8_t equipes[] = {1, 2, 1, 2};
    std::memcpy(p.equipeLignes, equipes, sizeof equipes);
    f.Impression().MenuImprimerClick();
    bool classementVu = false;
    const std::string t = Imprime("interclubs",
                                  {{[&classementVu] {
                                        QWidget* w = QApplication::activeModalWidget();
                                        classementVu = classementVu || (w != nullptr && w->objectName() == "Classemt");
                                        return static_cast<QWidget*>(impression::TConf::Courant());
                                    },
                                    "BImprime"}},
                                  [&] { Item(f, "PrintClassItem")->trigger(); });
    EXPECT_FALSE(classementVu);
    EXPECT_EQ(impression::TImprC::Courant(), nullptr);
    for (const char* x : {"Classement provisoire interclubs", "LES UNS", "LES AUTRES", "Joueur 4"})
        EXPECT_NE(t.find(x), std::string::npos) << x << "\n" << t;
}

// "Enregistrer la feuille d'arbitrage au format texte", after the game's text form in the file
// menu: the sheet's text form in the chosen file.
TEST_F(MenuImpression, FeuilleAuFormatTexte) {
    TArbitre& f = l.Fenetre();
    CoupAvecPoints(l.Session());
    const QList<QAction*> fichier = f.menuBar()->findChild<QMenu*>("MenuFichier")->actions();
    const qsizetype i = fichier.indexOf(Item(f, "FileSaveTextItem"));
    ASSERT_GE(i, 0);
    EXPECT_EQ(fichier.value(i + 1), Item(f, "MEnregFeuille"));
    const std::string chemin = d / "Soir";
    QuandOuverte([] { return QApplication::activeModalWidget(); }, [&](QWidget* w) {
        auto* dialogue = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialogue, nullptr);
        dialogue->selectFile(QString::fromStdString(chemin));
        static_cast<QDialog*>(dialogue)->accept();
    });
    essais_qt::GardeModale garde;
    Item(f, "MEnregFeuille")->trigger();
    std::ifstream lu(chemin + ".TXT", std::ios::binary);
    const std::string texte((std::istreambuf_iterator<char>(lu)), std::istreambuf_iterator<char>());
    for (const char* x : {"Feuille d'arbitrage du ", "Joueur 3"}) EXPECT_NE(texte.find(x), std::string::npos) << x << "\n" << texte;
    // The same name typed again without its extension: the question comes, in the suite's own
    // box, before the file is replaced, and "Non" keeps the file and the dialog open (then
    // cancelled).
    const size_t avant = messages.demandes.size();
    messages.reponses.push_back(QMessageBox::No);
    bool resteOuvert = false;
    QuandOuverte([] { return QApplication::activeModalWidget(); }, [&](QWidget* w) {
        auto* dialogue = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialogue, nullptr);
        ASSERT_TRUE(Active(dialogue));
        essais_qt::TapeNomDeFichier(dialogue, QString::fromStdString(chemin));
        resteOuvert = dialogue->isVisible();
        if (!resteOuvert) return;
        auto* boutons = dialogue->findChild<QDialogButtonBox*>();
        ASSERT_NE(boutons, nullptr);
        QTest::mouseClick(boutons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    Item(f, "MEnregFeuille")->trigger();
    EXPECT_TRUE(resteOuvert);
    ASSERT_EQ(messages.demandes.size(), avant + 1);
    const plateforme::qt::DemandeMessage& question = messages.demandes[avant];
    EXPECT_TRUE(question.texte.contains(QStringLiteral("Soir.TXT"))) << question.texte.toStdString();
    EXPECT_EQ(question.defaut, QMessageBox::No);
    std::ifstream relu(chemin + ".TXT", std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(relu)), std::istreambuf_iterator<char>()), texte);
}

// Back to the automatic title in the title dialog: the printout carries its own title, and the
// next ones are not asked for one.
TEST_F(MenuImpression, RetourAuTitreAutomatique) {
    TArbitre& f = l.Fenetre();
    Etape automatique = kTitreSaisi;
    automatique.bouton = "BReprend";
    const std::string t = Imprime("titre_automatique", {kConfiguration, automatique}, [&] { Item(f, "PrintInscItem")->trigger(); });
    EXPECT_EQ(t.find(kTitre), std::string::npos) << t;
    EXPECT_NE(t.find("Joueur 1"), std::string::npos) << t;
    EXPECT_EQ(l.Session().Parametres().TitreSaisi(), 0);
}
