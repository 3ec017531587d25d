// Option changes on a real display (Xvfb with openbox), by real X keys and clicks: the draws of the
// run and the session's score are never lost nor misfiled, whatever the source played and the
// one chosen, and a score recorded just before the program is killed is recorded once.
//  1. Two draws missed on the prepared files, then "Tirages RATÉS", OUI, "OUI (valide et ferme)":
//     both are in the missed-draws file and in the new list.
//  2. On the missed draws with "OUI : gestion automatique.", a draw found, then "LXD 8 complet":
//     the session's pseudo is asked (its record written), and the draw leaves the missed file for
//     the found one.
//  3. A draw missed on the prepared files, then "Fichier des FAVORIS" and "Annuler": the draw is
//     in the missed file.
//  4. In a process of its own, a session with a word ends at a missed draw, its pseudo given by
//     Enter; the process is killed (SIGKILL) as soon as the record is on disk. Started again: the
//     session is over (no word left in it), and the next missed draw records nothing more.
#include <gtest/gtest.h>
#include <signal.h>

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>

#include "tests/pelorn/entrainement/fenetres/fenetres_montrees.h"
#include "pelorn/entrainement/fenetres/ecran.h"
#include "pelorn/entrainement/fenetres/options_nouvelle_liste.h"
#include "pelorn/entrainement/fenetres/enregistrement_score.h"
#include "pelorn/entrainement/reglages.h"
#include "pelorn/entrainement/scores.h"
#include "plateforme/fichiers.h"
#include "plateforme/qt/places.h"
#include "tests/pelorn/entrainement/fenetres/ecran_x11.h"
#include "tests/pelorn/entrainement/fixture_pelorn.h"
#include "tests/plateforme/qt/aides_qt.h"

using namespace pelorn;
using namespace essais_pelorn_x11;

namespace {

using Liste = std::vector<std::string>;
constexpr const char* kVariableDossier = "KB_PELORN_CHANGEMENTS";

void Capture(const char* nom) { essais_pelorn_x11::Capture(QStringLiteral("changements_%1").arg(QString::fromUtf8(nom))); }

Liste Lignes(const std::string& chemin) {
    Liste l;
    LitListe(chemin, l);
    return l;
}
bool Contient(const Liste& l, const std::string& d) { return std::find(l.begin(), l.end(), d) != l.end(); }

BlocParametres SurDisque(const std::string& dossier) {
    ParametresPelorn p(dossier + "/Param\xC3\xA8tres/Standard.Trivo");
    p.Lit();
    return p.bloc;
}

// The program folder in the current folder's hands, started with its settings file.
void Prepare(const std::string& dossier) {
    essais_qt::Application();
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    plateforme::qt::FixeFichierReglages(dossier + "/Pelorn.ini");
}

// A draw asked by F5, then missed by Escape on the empty answer.
void Rate(TEcran& e, const std::string& tirage) {
    Touches({"F5"});
    ASSERT_TRUE(Attends([&] { return e.Cycle().EnCours(); })) << "pas de tirage";
    ASSERT_EQ(e.Cycle().Tirage(), tirage);
    Touches({"Escape"});
    ASSERT_TRUE(Attends([&] { return !e.Cycle().EnCours(); })) << tirage << " n'est pas fini";
}
// A draw asked by F5, then found by typing its words.
void Trouve(TEcran& e, const std::string& tirage) {
    Touches({"F5"});
    ASSERT_TRUE(Attends([&] { return e.Cycle().EnCours(); })) << "pas de tirage";
    ASSERT_EQ(e.Cycle().Tirage(), tirage);
    for (const Solution& s : e.Cycle().Solutions().solutions) Tape(Minuscules(s.mot));
    ASSERT_TRUE(Attends([&] { return !e.Cycle().EnCours(); })) << tirage << " non trouvé";
}
// The source's radio button clicked: the confirmation window comes up, framed and on top.
void ChoisitSource(TEcran& e, const char* bouton) {
    Clique(C(e, bouton));
    TOKDlg* dlg = e.OKDlg();
    ASSERT_TRUE(MontreeEtCadree(dlg, "confirmation"))
        << "la confirmation n'est pas venue";
}
// The pseudo asked at a session's end, given by Enter.
ReponseModale PseudoParEntree() {
    return ReponseModale([] { return Active(SaisieHigh()); }, [] { Touches({"Return"}); });
}

}  // namespace

TEST(EcranChangements, SourcesSeanceEtArretBrutal) {
    essais_pelorn::InstallFixture f;
    const std::string dossier = f.Dossier();
    essais_qt::DossierCourant courant(dossier);
    Prepare(dossier);
    essais_qt::SonsEnregistres sons;
    // The prepared draws of 5 letters and a missed-draws file; the run goes in order.
    std::filesystem::create_directories(f / "Trivo/LXD8 Complet");
    ASSERT_TRUE(EcritListe(f / NomFichierPrepare(0, false, 0, 5), {"ADEIR", "AEEIM", "AEEMR", "AEIMR"}));
    ASSERT_TRUE(EcritListe(f / kFichierRates, {"AEIMR"}));
    ASSERT_TRUE(EcritListe(f / kFichierFavoris, {"AEIMR"}));
    essais_pelorn::PrepareSeance(f, {"AEEMR", "AEEIM", "ADEIR", "AEIMR"}, 0, 5, 5, [](BlocParametres& b) {
        b.FixeOctet(champ::SansInfoTirage, 1);
        b.FixeEntier(champ::NbPossibles, 4);
    });
    ASSERT_TRUE(essais_pelorn::PlaceFenetreEssai(f / "Pelorn.ini", dossier));
    {
        essais_qt::GardeModale garde(600000);
        std::unique_ptr<TEcran> ecran = Demarre();
        ASSERT_NE(ecran, nullptr);
        TEcran& e = *ecran;

        // 1. Two draws missed, then the missed draws as the source.
        Rate(e, "AEEMR");
        Rate(e, "AEEIM");
        ChoisitSource(e, "RBSource2");
        Capture("01_rates_choisis");
        ReponseModale questions([] { return Active(OKDeb()); }, [] {
            EXPECT_TRUE(OKDeb()->RBOui->isChecked());
            Capture("02_options_supplementaires");
            Clique(OKDeb()->SBFerme);
        });
        Clique(e.OKDlg()->OKBtn);
        ASSERT_TRUE(Attends([&] { return questions.Faite() && OKDeb() == nullptr && !e.OKDlg()->isVisible(); }));
        EXPECT_EQ(Lignes(f / kFichierRates), (Liste{"AEIMR", "AEEMR", "AEEIM"})) << "les tirages ratés de la séance";
        EXPECT_EQ(e.Listes().travail, (Liste{"AEEIM", "AEEMR", "AEIMR"}));
        EXPECT_EQ(SurDisque(dossier).Octet(champ::Source), 2);

        // 2. A draw found on the missed draws, then the prepared files: the session ends through
        // its pseudo, the draw moves to the found draws.
        Trouve(e, "AEEIM");
        ASSERT_EQ(e.Parametres().bloc.Entier(champ::MotsSession), 1);
        ReponseModale pseudo = PseudoParEntree();
        ChoisitSource(e, "RBComplet");
        EXPECT_TRUE(pseudo.Faite()) << "la séance a fini sans demander le pseudo";
        Capture("03_complet_choisi");
        Clique(e.OKDlg()->OKBtn);
        ASSERT_TRUE(Attends([&] { return !e.OKDlg()->isVisible() && e.Listes().travail.size() == 4; }));
        ASSERT_EQ(LitScores(f / kFichierScores).size(), 1u) << "le score de la séance";
        EXPECT_EQ(LitScores(f / kFichierScores)[0].mots, 1);
        EXPECT_EQ(SurDisque(dossier).Entier(champ::MotsSession), 0);
        EXPECT_FALSE(Contient(Lignes(f / kFichierRates), "AEEIM")) << "trouvé, il quitte les ratés";
        EXPECT_TRUE(Contient(Lignes(f / kFichierTrouves), "AEEIM"));
        // The ended session's score stays shown in red, never in lime as if it went on.
        EXPECT_TRUE(C<QLabel>(e, "TextNbMot")->text() == QStringLiteral("0") ||
                    C<QLabel>(e, "TextNbMot")->styleSheet().contains(QStringLiteral("red")))
            << C<QLabel>(e, "TextNbMot")->styleSheet().toStdString();

        // 3. A draw missed, then the favourites chosen and the choice cancelled.
        Rate(e, "ADEIR");
        ChoisitSource(e, "RBSource1");
        Clique(e.OKDlg()->CancelBtn);
        ASSERT_TRUE(Attends([&] { return !e.OKDlg()->isVisible(); }));
        EXPECT_TRUE(Contient(Lignes(f / kFichierRates), "ADEIR")) << "le tirage raté est perdu";
        EXPECT_TRUE(C<QRadioButton>(e, "RBComplet")->isChecked());
        EXPECT_EQ(e.Parametres().bloc.Octet(champ::Source), 0);
        Capture("04_favoris_annules");
        CaseDeFermeture(&e);
        ASSERT_TRUE(Attends([&] { return !e.isVisible(); })) << "la fenêtre ne s'est pas fermée";
    }

    // 4. The session killed as its record reaches the disk, in a process of its own.
    QProcess tuee;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kVariableDossier), QString::fromStdString(dossier));
    tuee.setProcessEnvironment(env);
    tuee.setProcessChannelMode(QProcess::MergedChannels);
    tuee.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=EcranChangements.SessionTuee")});
    ASSERT_TRUE(tuee.waitForFinished(180000));
    const QByteArray sortie = tuee.readAll();
    ASSERT_EQ(tuee.exitStatus(), QProcess::CrashExit) << sortie.toStdString();
    ASSERT_EQ(LitScores(f / kFichierScores).size(), 2u) << sortie.toStdString();
    {
        essais_qt::GardeModale garde(300000);
        std::unique_ptr<TEcran> ecran = Demarre();
        TEcran& e = *ecran;
        EXPECT_EQ(e.Parametres().bloc.Entier(champ::MotsSession), 0) << "la séance enregistrée continue";
        EXPECT_EQ(LitScores(f / kFichierScores).size(), 2u);
        Capture("06_apres_arret_brutal");
        // The next missed draw ends no session: nothing is asked, nothing recorded.
        bool demande = false;
        ReponseModale pseudo([] { return Active(SaisieHigh()); }, [&demande] {
            demande = true;
            Touches({"Escape"});
        });
        Rate(e, "AEIMR");
        ASSERT_TRUE(essais_qt::XTraite(e));  // the keys handled, and what they set going
        EXPECT_FALSE(demande || (SaisieHigh() != nullptr && SaisieHigh()->isVisible())) << "la séance déjà enregistrée est redemandée";
        EXPECT_EQ(LitScores(f / kFichierScores).size(), 2u);
        Touches({"alt+F4"});
        ASSERT_TRUE(Attends([&] { return !e.isVisible(); })) << "Alt+F4 n'a pas fermé la fenêtre";
    }
}

// Step 4's session, in a process of its own (skipped when run alone): a word found, then a draw
// missed; the pseudo given by Enter; the process killed once the record is on disk.
TEST(EcranChangements, SessionTuee) {
    const QByteArray dossier = qgetenv(kVariableDossier);
    if (dossier.isEmpty()) GTEST_SKIP() << "lancé par SourcesSeanceEtArretBrutal";
    essais_qt::DossierCourant courant(dossier.toStdString());
    Prepare(dossier.toStdString());
    essais_qt::SonsEnregistres sons;
    essais_qt::GardeModale garde(300000);
    std::unique_ptr<TEcran> ecran = Demarre();
    TEcran& e = *ecran;
    Trouve(e, "AEEIM");
    ASSERT_EQ(e.Parametres().bloc.Entier(champ::MotsSession), 1);
    plateforme::FixeTemoinEcriture([](const std::string& chemin, plateforme::EtapeEcriture etape) {
        if (etape == plateforme::EtapeEcriture::Remplace && chemin.ends_with("/High Trivo")) {
            Capture("05_tue_au_score");
            ::raise(SIGKILL);
        }
    });
    ReponseModale pseudo = PseudoParEntree();
    Rate(e, "AEEMR");
    ADD_FAILURE() << "le score n'a pas été enregistré";
}
