// The research and files tabs place their controls by the layout arithmetic on every resize,
// and follow the research list options.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "pelorn/recherche/disposition_recherche.h"
#include "pelorn/entrainement/disposition_fichiers.h"
#include "pelorn/entrainement/fenetres/onglet_recherche.h"
#include "tests/plateforme/donnees_installees.h"
#include "tests/pelorn/entrainement/fenetres/gestes_pelorn.h"
#include "tests/pelorn/entrainement/fenetres/install_reelle.h"
#include "tests/pelorn/entrainement/fenetres/programme_pelorn.h"

using namespace pelorn;
using essais_pelorn::Programme;

namespace {

// Rect and QRect take the same four values in the same order: left, top, width, height.
// QWidget::geometry() is relative to the parent widget, so a rectangle converted here compares
// equal only if the layout counted it from that same parent.
QRect EnQt(const Rect& r) { return {r.gauche, r.haut, r.largeur, r.hauteur}; }

using essais_pelorn::Capture;

}  // namespace

// The expected rectangles come from DisposeOngletRecherche itself, so most of these checks show
// that the controls follow the arithmetic, not that the arithmetic is right. The literal numbers
// further down pin some of its results.
TEST(OngletsDisposes, RechercheSuitLaTailleDeLaPage) {
    Programme p({"AEIMR"});
    // A tab widget sizes only its current page, so the tab is chosen before the page's width and
    // height are read.
    p.Controle<QTabWidget>("Onglet")->setCurrentIndex(1);
    auto* page = p.Controle<QWidget>("TabRecherche");
    for (QSize taille : {QSize(1024, 740), QSize(1400, 1060)}) {
        p.ecran->resize(taille);
        // The new size has to reach the page before the arithmetic is asked for the same size.
        QApplication::processEvents();
        SCOPED_TRACE(page->width());
        const DispositionRecherche d = DisposeOngletRecherche(page->width(), page->height(), {});
        EXPECT_EQ(p.Controle<QGroupBox>("GroupOrigines")->geometry(), EnQt(d.groupOrigines));
        EXPECT_EQ(p.Controle<QGroupBox>("GroupMots")->geometry(), EnQt(d.groupMots));
        EXPECT_EQ(p.Controle<QGroupBox>("GroupDesc")->geometry(), EnQt(d.groupDesc));
        EXPECT_EQ(p.Controle<QFrame>("PanHautRec")->geometry(), EnQt(d.panHaut));
        EXPECT_EQ(p.Controle<QTreeWidget>("TreeOrg")->geometry(), EnQt(d.gauche.liste1));
        EXPECT_EQ(p.Controle<QListWidget>("ListContenu")->geometry(), EnQt(d.gauche.liste2));
        EXPECT_EQ(p.Controle<QTreeWidget>("TreeDesc2")->geometry(), EnQt(d.droite.liste2));
        // The three boxes share the width with four equal gaps, and never rise over the entry.
        const int ecart = p.Controle<QGroupBox>("GroupOrigines")->x();
        // The third box comes after a gap, two boxes whose widths add up to 230 + 451, and two
        // more gaps. With a gap of 20 it would start at 681 + 60 = 741.
        EXPECT_EQ(p.Controle<QGroupBox>("GroupDesc")->x(), 230 + 451 + 3 * ecart);
        EXPECT_GE(p.Controle<QGroupBox>("GroupMots")->y(), 55);
    }
    // The solutions box never grows past 610 and is then centred in the page.
    EXPECT_EQ(p.Controle<QGroupBox>("GroupMots")->height(), 610);
    // The page still has the size of the last turn of the loop, the larger one. The division drops
    // a half pixel: a page 1001 high would give 391 / 2 = 195.
    EXPECT_EQ(p.Controle<QGroupBox>("GroupMots")->y(), (page->height() - 610) / 2);
    EXPECT_EQ(p.Controle<QLabel>("STSol20")->geometry(), QRect(30, 563, 122, 24));
}

// One program serves the whole table, so each turn must leave its list switched on again for the
// next. The steps after the loop build on the same research.
TEST(OngletsDisposes, ChaqueListeDesactiveeLaissePlaceASonPanneau) {
    Programme p({"AEIMR"});
    p.Controle<QTabWidget>("Onglet")->setCurrentIndex(1);
    QTest::keyClicks(p.Controle<QLineEdit>("EditRec"), "aimer");
    QTest::keyClick(p.Controle<QLineEdit>("EditRec"), Qt::Key_Return);
    // Kept from the first research, to be compared once the lists have been switched off and on
    // again.
    const int origines = p.Controle<QTreeWidget>("TreeOrg")->topLevelItemCount();
    // One research list: its check box, the list, the panel that takes its place, the button that
    // brings it back, the box around them and that box's title once the list is off. A null title
    // means that the title is not checked in that state. The last field is the position of the
    // option's byte in the parameter block.
    struct Cas {
        const char *coche, *liste, *panneau, *bouton, *groupe, *titreSans;
        size_t champ;
    };
    const Cas cas[] = {
        {"CBOrg", "TreeOrg", "PanActOrg", "SBReactOrg", "GroupOrigines", "Mots contenus", champ::ListeOrigines},
        {"CBMot", "ListContenu", "PanActMot", "SBReactMots", "GroupOrigines", "Origines", champ::ListeMotsContenus},
        {"CBDesc1", "TreeDesc1", "PanActDesc1", "SBReactDesc1", "GroupDesc", "Descendances indirectes", champ::ListeDescDirectes},
        {"CBDesc2", "TreeDesc2", "PanActDesc2", "SBReactDesc2", "GroupDesc", "Descendances directes", champ::ListeDescIndirectes},
        {"CBCous", "ListCous1", "PanActCous", "SBReactCous", "GroupMots", nullptr, champ::ListeCousins},
        {"CBEpenth", "ListEpenth1", "PanActEpenth", "SBReactEpenth", "GroupMots", nullptr, champ::ListeEpentheses},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.coche);
        auto* groupe = p.Controle<QGroupBox>(c.groupe);
        const QString titre = groupe->title();
        auto* liste = p.Controle<QWidget>(c.liste);
        // Read rather than assumed true: a list need only return to the state it had before it was
        // switched off.
        const bool listeVisible = liste->isVisible();
        auto* panneau = p.Controle<QFrame>(c.panneau);
        EXPECT_FALSE(panneau->isVisible());
        p.Controle<QCheckBox>(c.coche)->click();
        EXPECT_EQ(p.ecran->Parametres().bloc.Octet(c.champ), 0);
        EXPECT_FALSE(liste->isVisible());
        EXPECT_TRUE(panneau->isVisible());
        // The literal is cut after \xA9 because the next letter, "a", is a hexadecimal digit and
        // would be read as part of the escape. The space at the end belongs to the button's text.
        EXPECT_EQ(p.Controle<QPushButton>(c.bouton)->text(), QString::fromUtf8("R\xC3\xA9" "activer "));
        if (c.titreSans != nullptr) {
            EXPECT_EQ(groupe->title(), QString::fromUtf8(c.titreSans));
        }
        // Back on: the box ticks again, the list is recomputed for the draw and shown.
        QTest::mouseClick(p.Controle<QPushButton>(c.bouton), Qt::LeftButton);
        EXPECT_EQ(p.ecran->Parametres().bloc.Octet(c.champ), 1);
        EXPECT_TRUE(p.Controle<QCheckBox>(c.coche)->isChecked());
        EXPECT_FALSE(panneau->isVisible());
        EXPECT_EQ(liste->isVisible(), listeVisible);
        EXPECT_EQ(groupe->title(), titre);
    }
    EXPECT_EQ(p.Controle<QTreeWidget>("TreeOrg")->topLevelItemCount(), origines);
    // Both left lists off: the box has no caption and shows both panels; contained words alone
    // start 8 below the upper panel.
    p.Controle<QCheckBox>("CBOrg")->click();
    p.Controle<QCheckBox>("CBMot")->click();
    EXPECT_EQ(p.Controle<QGroupBox>("GroupOrigines")->title(), QString());
    EXPECT_TRUE(p.Controle<QFrame>("PanActOrg")->isVisible());
    EXPECT_TRUE(p.Controle<QFrame>("PanActMot")->isVisible());
    p.Controle<QCheckBox>("CBMot")->click();
    // In the box's coordinates: the panel's top at 16, its height of 72 and the gap of 8 put the
    // list at 96.
    EXPECT_EQ(p.Controle<QListWidget>("ListContenu")->y(), 16 + 72 + 8);
    // Reactivation takes the draw as typed now, and the results can be printed again.
    auto* org = p.Controle<QTreeWidget>("TreeOrg");
    // Looks through the whole tree, children included, for an item whose text contains the word,
    // in either case.
    auto contient = [org](const char* mot) {
        return !org->findItems(QString::fromLatin1(mot), Qt::MatchContains | Qt::MatchRecursive).isEmpty();
    };
    EXPECT_FALSE(contient("RAMIE"));
    // Setting the text starts no research, so the results no longer belong to the draw typed.
    // RAMIE uses the letters of AIMERS without the S, so its arrival in the tree shows that the
    // new draw was searched.
    p.Controle<QLineEdit>("EditRec")->setText(QStringLiteral("AIMERS"));
    EXPECT_FALSE(p.Controle<QPushButton>("SBImprime")->isEnabled());
    QTest::mouseClick(p.Controle<QPushButton>("SBReactOrg"), Qt::LeftButton);
    EXPECT_TRUE(contient("RAMIE"));
    EXPECT_TRUE(p.Controle<QPushButton>("SBImprime")->isEnabled());
    EXPECT_EQ(p.Controle<QGroupBox>("GroupOrigines")->title(), QStringLiteral("Origines et mots contenus"));
}

// The busy picture stands in the indirect descendants' list while a research runs.
TEST(OngletsDisposes, ImageDAttentePendantLesDescendancesIndirectes) {
    Programme p({"AEIMR"});
    p.Controle<QTabWidget>("Onglet")->setCurrentIndex(1);
    auto* attente = p.Controle<QLabel>("PanRec");
    struct Montres : QObject {
        int fois = 0;
        // Adds one for each Show event and returns false, so that the label still handles the
        // event itself.
        bool eventFilter(QObject*, QEvent* e) override {
            fois += e->type() == QEvent::Show;
            return false;
        }
    } montres;
    // The picture comes and goes within the key press that runs the research, so its state
    // afterwards cannot tell that it was shown. The filter must be in place first to count it.
    attente->installEventFilter(&montres);
    QTest::keyClicks(p.Controle<QLineEdit>("EditRec"), "aimer");
    QTest::keyClick(p.Controle<QLineEdit>("EditRec"), Qt::Key_Return);
    EXPECT_EQ(montres.fois, 1);
    EXPECT_FALSE(attente->isVisible());
    EXPECT_TRUE(p.Controle<QTreeWidget>("TreeDesc2")->isVisible());
    EXPECT_FALSE(attente->pixmap().isNull());
    // Without that list, no wait.
    p.Controle<QCheckBox>("CBDesc2")->click();
    QTest::keyClicks(p.Controle<QLineEdit>("EditRec"), "aimer");
    QTest::keyClick(p.Controle<QLineEdit>("EditRec"), Qt::Key_Return);
    // The count runs over both researches, so staying at 1 means that the second one showed no
    // picture.
    EXPECT_EQ(montres.fois, 1);
}

TEST(OngletsDisposes, FichiersComptesBoutonsEtGroupes) {
    Programme p({"AEIMR", "ABEILLR"});
    ASSERT_TRUE(EcritListe(p.f / kFichierFavoris, {"AEINRST"}));
    // The favourites file was written after the program started, so the list in memory is read
    // again before the tab is opened.
    p.ecran->Listes().favoris.Lit();
    p.Controle<QTabWidget>("Onglet")->setCurrentIndex(4);
    struct Cas {
        const char *compte, *bouton, *texte;
        bool actif;
    };
    // Zero and one both take the singular, two takes the plural, and a list's button is enabled
    // only when the list holds a draw.
    const Cas cas[] = {
        {"PanNbF_S", "SBFFavoris", "1 tirage", true},   {"PanNbR_S", "SBFRates", "0 tirage", false},
        {"PanNbT_S", "SBFTrouves", "0 tirage", false},  {"PanNbC_T", "SBFTravail_T", "2 tirages", true},
        {"PanNbR_T", "SBFRates_T", "0 tirage", false},  {"PanNbT_T", "SBFTrouves_T", "0 tirage", false},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(p.Controle<QLabel>(c.compte)->text(), QString::fromUtf8(c.texte)) << c.compte;
        EXPECT_EQ(p.Controle<QPushButton>(c.bouton)->isEnabled(), c.actif) << c.bouton;
    }
    EXPECT_TRUE(p.Controle<QLabel>("LabFichiersPerso")->text().startsWith(QString::fromUtf8("Les fichiers \xC2\xAB" "personnels\xC2\xBB")));
    auto* page = p.Controle<QWidget>("TabFichier");
    auto* panneau = p.Controle<QWidget>("PanFichier");
    for (QSize taille : {QSize(1024, 740), QSize(1400, 1060)}) {
        p.ecran->resize(taille);
        QApplication::processEvents();
        EXPECT_EQ(p.Controle<QLabel>("LabFichier")->width(), page->width());
        EXPECT_EQ(panneau->width(), page->width());
        // The groups are placed from the panel's size, not from the page's.
        const DispositionFichiers d = DisposeGroupesFichiers(panneau->width(), panneau->height());
        EXPECT_EQ(p.Controle<QGroupBox>("GroupSauves")->geometry(), EnQt(d.sauves));
        EXPECT_EQ(p.Controle<QGroupBox>("GroupSession")->geometry(), EnQt(d.session));
        EXPECT_EQ(d.sauves.haut, 32);
    }
}

// Both tabs at two window sizes, over the installed word list (build folder only).
TEST(OngletsDisposes, CapturesDeuxTailles) {
    essais_pelorn::ProgrammeReel reel;
    const essais_pelorn::InstallReelle& install = reel.install;
    if (!install.presente) KB_SANS_DONNEES_INSTALLEES("KB_REP_INSTALL sans liste");
    // The two bytes are set to 0 before the window is created, so contained words and epentheses
    // start switched off.
    ASSERT_TRUE(install.Depart({"AEINRST", "AEIMR", "ABEILLR"}, [](BlocParametres& b) {
        b.FixeOctet(champ::ListeMotsContenus, 0);
        b.FixeOctet(champ::ListeEpentheses, 0);
    }));
    TEcran ecran;
    ASSERT_FALSE(ecran.ATerminer());
    ecran.show();
    auto* onglet = ecran.findChild<QTabWidget*>(QStringLiteral("Onglet"));
    onglet->setCurrentIndex(1);
    ecran.findChild<QLineEdit*>(QStringLiteral("EditRec"))->setText(QStringLiteral("AEINRST"));
    // One research before the loop serves the captures at both sizes.
    essais_pelorn::CliqueBouton(ecran.OngletRecherche(), "SBValide");
    for (auto [l, h, nom] : {std::tuple{1024, 768, "1024"}, std::tuple{1600, 1000, "1600"}}) {
        ecran.resize(l, h);
        // The previous turn ended on the files tab, so the research tab is chosen again. Events
        // are processed before each capture so that it shows the page laid out at the new size.
        onglet->setCurrentIndex(1);
        QApplication::processEvents();
        Capture(&ecran, (std::string("onglet_recherche_") + nom).c_str());
        onglet->setCurrentIndex(4);
        QApplication::processEvents();
        Capture(&ecran, (std::string("onglet_fichiers_") + nom).c_str());
    }
}
