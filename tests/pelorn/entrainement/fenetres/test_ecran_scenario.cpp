// A player's session on a real display (Xvfb with openbox): keys and clicks are real X events
// (xdotool) that reach the window the window manager gave the focus to; windows are closed by
// their close box, Escape and Alt+F4. The options' confirmation window is left each of those three
// ways, the draws follow with a length change after the information panel, then the program is
// closed by its close box and started again in a new process, which goes on with the same list.
// Pictures of the screen go to the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>

#include "tests/pelorn/entrainement/fenetres/fenetres_montrees.h"
#include "pelorn/entrainement/fenetres/ecran.h"
#include "pelorn/entrainement/fenetres/onglet_entrainement.h"
#include "pelorn/entrainement/fenetres/enregistrement_score.h"
#include "pelorn/entrainement/reglages.h"
#include "plateforme/qt/apparence.h"
#include "plateforme/qt/places.h"
#include "tests/outils/aides_essais.h"
#include "tests/plateforme/donnees_installees.h"
#include "tests/pelorn/entrainement/fenetres/ecran_x11.h"
#include "tests/pelorn/entrainement/fenetres/install_reelle.h"
#include "tests/plateforme/qt/aides_qt.h"

using namespace pelorn;
using namespace essais_pelorn_x11;

namespace {

void Capture(const char* nom) { essais_pelorn_x11::Capture(QStringLiteral("scenario_%1").arg(QString::fromUtf8(nom))); }

// The draws of the session, in order: a draw whose words are all conjugated forms (none in the
// list without conjugations), one of 8 letters, one of 7, then one for the second start.
const std::vector<std::string> kTirages = {"EEEMNPS", "AEINRSTU", "IINOSSV", "AAEMRRT"};
constexpr const char* kVariableReprise = "KB_PELORN_REPRISE";

// The list without conjugations chosen, then the confirmation window left by `sortie`: the
// options, the word list and the file stay as they were.
void ChoixAnnule(TEcran& e, const ParametresPelorn& fichier, const char* comment, const std::function<void()>& sortie) {
    SCOPED_TRACE(comment);
    Clique(C(e, "RBReduit"));
    TOKDlg* dlg = e.OKDlg();
    ASSERT_TRUE(MontreeEtCadree(dlg, "confirmation"))
        << "la confirmation n'est pas venue";
    // Every event of the click and of the window's coming handled: a write of the file would
    // have been made.
    ASSERT_TRUE(essais_qt::XTraite(e));
    EXPECT_EQ(e.Parametres().bloc.Octet(champ::Base), kBaseReduite);
    // The file keeps the list of draws' word list while the choice is open.
    ParametresPelorn lu(fichier.Chemin());
    lu.Lit();
    EXPECT_EQ(lu.bloc.Octet(champ::Base), kBaseComplete);
    Capture((std::string("confirmation_") + comment).c_str());
    sortie();
    EXPECT_TRUE(Attends([dlg] { return !dlg->isVisible(); })) << "la confirmation est restée";
    EXPECT_EQ(e.Parametres().bloc.Octet(champ::Base), kBaseComplete);
    EXPECT_TRUE(C<QRadioButton>(e, "RBComplet")->isChecked());
    EXPECT_FALSE(C<QRadioButton>(e, "RBReduit")->isChecked());
    // The keys go back to the main window.
    EXPECT_TRUE(Attends([&e] { return QApplication::activeWindow() == &e; })) << "la fenêtre principale n'a pas les touches";
}

// The draw now in play is solved against the complete list: its words are all there.
void SolutionsCompletes(TEcran& e, std::initializer_list<const char*> attendus) {
    std::vector<std::string> mots;
    for (const Solution& s : e.Cycle().Solutions().solutions) mots.push_back(s.mot);
    for (const char* m : attendus) EXPECT_NE(std::find(mots.begin(), mots.end(), m), mots.end()) << m;
}

// A new draw by Enter after the information panel: the options are back before the draw shows
// anything, so that the panel gives none of its words away.
void TirageSuivantSansInfos(TEcran& e, const std::string& tirage, const char* capture) {
    ASSERT_TRUE(C(e, "PanInfos")->isVisible()) << "l'information du tirage fini";
    Touches({"Return"});
    ASSERT_TRUE(Attends([&] { return e.Cycle().EnCours() && e.Cycle().Tirage() == tirage; })) << tirage;
    // The rest of the key (its release, what the draw posts) handled: the panel would be back.
    ASSERT_TRUE(essais_qt::XTraite(e));
    EXPECT_FALSE(C(e, "PanInfos")->isVisible()) << "les origines et descendances de " << tirage << " sont à l'écran";
    EXPECT_TRUE(C(e, "PanOptions")->isVisible());
    EXPECT_TRUE(C(e, "Edit")->hasFocus());
    Capture(capture);
}

}  // namespace

TEST(EcranScenario, SeanceAvecConfirmationsEtRedemarrage) {
    essais_qt::Application();
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    essais_pelorn::InstallReelle install;
    if (!install.presente) KB_SANS_DONNEES_INSTALLEES("KB_REP_INSTALL sans liste");
    essais_qt::DossierCourant courant(install.dossier.Chemin());
    plateforme::qt::FixeFichierReglages(install.dossier / "Pelorn.ini");
    essais_qt::SonsEnregistres sons;
    ASSERT_TRUE(install.Depart(kTirages, [](BlocParametres& b) {
        b.FixeOctet(champ::Base, kBaseComplete);
        b.FixeOctet(champ::LongueurMin, 7);
        b.FixeOctet(champ::LongueurMax, 8);
        b.FixeOctet(champ::SansInfoTirage, 0);
        b.FixeEntier(champ::NbPossibles, static_cast<int32_t>(kTirages.size() + 1));
    }));
    // The designed size, at a place of its own.
    {
        ReglagesPelorn r = LitReglages(install.dossier / "Pelorn.ini", install.dossier.Chemin(), 740, 1024);
        r.haut = 30, r.gauche = 50, r.largeur = 1024, r.hauteur = 740;
        ASSERT_TRUE(EcritReglages(install.dossier / "Pelorn.ini", r));
    }
    const ParametresPelorn fichier(install.dossier / "Param\xC3\xA8tres/Standard.Trivo");
    QPoint place;
    {
        essais_qt::GardeModale garde(600000);
        std::unique_ptr<TEcran> ecran = Demarre();
        ASSERT_NE(ecran, nullptr);
        TEcran& e = *ecran;
        Capture("01_debut");

        // 1. The confirmation window left by its close box, by Escape and by Alt+F4.
        TOKDlg* dlg = e.OKDlg();
        ChoixAnnule(e, fichier, "case", [dlg] { CaseDeFermeture(dlg); });
        ChoixAnnule(e, fichier, "echap", [dlg] {
            Clique(dlg->Compte);
            ASSERT_TRUE(Attends([dlg] { return dlg->isActiveWindow(); }));
            Touches({"Escape"});
        });
        ChoixAnnule(e, fichier, "altf4", [dlg] {
            Clique(dlg->Compte);
            ASSERT_TRUE(Attends([dlg] { return dlg->isActiveWindow(); }));
            Touches({"alt+F4"});
        });

        // 2. F5: the first draw, all of whose words are conjugated forms, has them all.
        Touches({"F5"});
        ASSERT_TRUE(Attends([&] { return e.Cycle().EnCours(); }));
        ASSERT_EQ(e.Cycle().Tirage(), kTirages[0]);
        ASSERT_FALSE(e.Cycle().Solutions().solutions.empty()) << "tirage sans solution : résolu sans les conjugaisons";
        for (const Solution& s : e.Cycle().Solutions().solutions) Tape(Minuscules(s.mot));
        ASSERT_TRUE(Attends([&] { return !e.Cycle().EnCours(); })) << "mots non trouvés";
        EXPECT_EQ(e.Parametres().bloc.Entier(champ::MotsSession),
                  static_cast<int32_t>(e.Cycle().Solutions().solutions.size()));
        // The last key's events handled, and the layout of the information panel they posted.
        ASSERT_TRUE(essais_qt::XTraite(e));
        Capture("02_premier_tirage_trouve");
        // The information panel at 1024x740: its four panels whole, their captions uncovered.
        {
            QWidget* infos = C(e, "PanInfos");
            ASSERT_TRUE(infos->isVisible());
            auto* legende = C<QLabel>(e, "LegendeProlonge");
            const QRect cousins(C(e, "ListCousins")->mapTo(infos, QPoint()), C(e, "ListCousins")->size());
            EXPECT_LE(cousins.right(), infos->width()) << "la liste des cousins est coupée";
            EXPECT_GE(legende->height(), legende->heightForWidth(legende->width())) << "la légende est coupée";
            QWidget* roule = C(e, "SBDeroule")->isVisible() ? C(e, "SBDeroule") : C(e, "SBEnroule");
            EXPECT_TRUE(roule->isVisible());
            const QRect bouton(roule->mapTo(&e, QPoint()), roule->size());
            EXPECT_FALSE(bouton.intersects(QRect(infos->mapTo(&e, QPoint()), infos->size()))) << "le bouton couvre les panneaux";
            EXPECT_GE(roule->width(), roule->sizeHint().width()) << "bouton coupé";
        }

        // 3. Enter: a draw of 8 letters after the information of one of 7; then missed by Escape,
        // the session's pseudo asked and the question closed by its close box: no record.
        TirageSuivantSansInfos(e, kTirages[1], "03_huit_lettres");
        bool pseudo = false;
        auto* attente = new QTimer(&e);
        QObject::connect(attente, &QTimer::timeout, [attente, &pseudo] {
            if (SaisieHigh() == nullptr || !SaisieHigh()->isActiveWindow() || SaisieHigh()->frameGeometry() == SaisieHigh()->geometry())
                return;
            attente->stop();
            pseudo = true;
            // Its title whole, of fixed size: no maximise button.
            EXPECT_GE(SaisieHigh()->width(), plateforme::qt::LargeurPourTitre(SaisieHigh()));
            EXPECT_EQ(SaisieHigh()->minimumSize(), SaisieHigh()->maximumSize());
            Capture("04_pseudo");
            CaseDeFermeture(SaisieHigh());
        });
        attente->start(50);
        Touches({"Escape"});
        ASSERT_TRUE(Attends([&] { return !e.Cycle().EnCours() && pseudo && SaisieHigh() == nullptr; })) << "pas de question du pseudo";
        delete attente;

        // 4. Enter again: a draw of 7 letters after the information of one of 8.
        TirageSuivantSansInfos(e, kTirages[2], "05_sept_lettres");
        Touches({"Escape"});
        ASSERT_TRUE(Attends([&] { return !e.Cycle().EnCours(); }));

        // 5. The program closed by its close box: everything is written.
        place = e.frameGeometry().topLeft();
        Capture("06_avant_fermeture");
        CaseDeFermeture(&e);
        ASSERT_TRUE(Attends([&] { return !e.isVisible(); })) << "la fenêtre ne s'est pas fermée";
    }
    ParametresPelorn lu(fichier.Chemin());
    lu.Lit();
    EXPECT_EQ(lu.bloc.Octet(champ::Base), kBaseComplete);
    EXPECT_EQ(lu.bloc.Entier(champ::NbRestants), 1);

    // 6. Started again in a process of its own, on the same folder.
    QProcess reprise;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kVariableReprise), QString::fromStdString(install.dossier.Chemin()));
    env.insert(QStringLiteral("KB_PELORN_PLACE"), QStringLiteral("%1,%2").arg(place.x()).arg(place.y()));
    reprise.setProcessEnvironment(env);
    reprise.setProcessChannelMode(QProcess::MergedChannels);
    reprise.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=EcranScenario.Reprise")});
    ASSERT_TRUE(reprise.waitForFinished(180000));
    const QByteArray sortie = reprise.readAll();
    EXPECT_EQ(reprise.exitCode(), 0) << sortie.toStdString();
    EXPECT_TRUE(sortie.contains("[  PASSED  ] 1 test")) << sortie.toStdString();
    lu.Lit();
    EXPECT_EQ(lu.bloc.Entier(champ::NbRestants), 0) << "le second démarrage a tiré son tirage";
}

// The second start of the session above, in a process of its own (skipped when run alone).
TEST(EcranScenario, Reprise) {
    const QByteArray dossier = qgetenv(kVariableReprise);
    if (dossier.isEmpty()) GTEST_SKIP() << "lancé par SeanceAvecConfirmationsEtRedemarrage";
    essais_qt::Application();
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    essais_qt::DossierCourant courant(dossier.toStdString());
    plateforme::qt::FixeFichierReglages(dossier.toStdString() + "/Pelorn.ini");
    essais_qt::SonsEnregistres sons;
    essais_qt::GardeModale garde(300000);
    std::unique_ptr<TEcran> ecran = Demarre();
    TEcran& e = *ecran;
    // Back at its place, on the complete list, the next draw of the list solved against it.
    const QList<QByteArray> place = qgetenv("KB_PELORN_PLACE").split(',');
    ASSERT_EQ(place.size(), 2);
    EXPECT_EQ(e.frameGeometry().topLeft(), QPoint(place[0].toInt(), place[1].toInt()));
    EXPECT_EQ(e.Parametres().bloc.Octet(champ::Base), kBaseComplete);
    EXPECT_TRUE(C<QRadioButton>(e, "RBComplet")->isChecked());
    Touches({"F5"});
    ASSERT_TRUE(Attends([&] { return e.Cycle().EnCours(); }));
    EXPECT_EQ(e.Cycle().Tirage(), kTirages[3]);
    SolutionsCompletes(e, {"REARMAT", "TRAMERA"});
    EXPECT_FALSE(C(e, "PanInfos")->isVisible());
    Capture("07_second_demarrage");
    // Escape on the empty answer abandons the draw; Alt+F4 closes the program, which writes all.
    Touches({"Escape"});
    ASSERT_TRUE(Attends([&] { return !e.Cycle().EnCours(); }));
    Touches({"alt+F4"});
    ASSERT_TRUE(Attends([&] { return !e.isVisible(); })) << "Alt+F4 n'a pas fermé la fenêtre";
}
