// The trainer's window: prolongements and cousins of the hovered solution, the own-drawn lists,
// the sort buttons and column titles of the high-score lists, and the research printout.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <filesystem>

#include "plateforme/qt/police_suite.h"
#include "pelorn/recherche/boutons_tri.h"
#include "pelorn/entrainement/fenetres/ecran.h"
#include "pelorn/entrainement/fenetres/onglet_recherche.h"
#include "pelorn/entrainement/fenetres/onglet_scores.h"
#include "pelorn/entrainement/fenetres/prolongements_fenetre.h"
#include "pelorn/entrainement/fenetres/impression_pelorn.h"
#include "pelorn/entrainement/fenetres/titres_colonnes.h"
#include "plateforme/ini.h"
#include "plateforme/qt/impression.h"
#include "plateforme/qt/places.h"
#include "pelorn/recherche/sauvegarde_recherche.h"
#include "tests/plateforme/donnees_installees.h"
#include "tests/pelorn/entrainement/fenetres/gestes_pelorn.h"
#include "tests/pelorn/entrainement/fenetres/install_reelle.h"
#include "tests/pelorn/entrainement/fenetres/programme_pelorn.h"
#include "tests/pelorn/entrainement/fixture_pelorn.h"
#include "tests/plateforme/qt/aides_qt.h"

using namespace pelorn;

namespace {

// The information of the solutions on: the hovered solution gets its prolongements and cousins.
struct Fenetre : essais_pelorn::Programme {
    Fenetre(std::vector<std::string> mots, std::vector<std::string> tirages)
        : Programme(std::move(tirages), 4,
                    [](BlocParametres& b) {
                        b.FixeOctet(champ::InfoSolutions, 1);
                        b.FixeOctet(champ::SansInfoTirage, 0);
                    },
                    std::move(mots)) {}
};

// The same on the two-letter draw AB.
struct FenetreAB : essais_pelorn::Programme {
    explicit FenetreAB(std::vector<std::string> mots)
        : Programme({"AB"}, 4,
                    [](BlocParametres& b) {
                        b.FixeOctet(champ::InfoSolutions, 1);
                        b.FixeOctet(champ::SansInfoTirage, 0);
                        b.FixeOctet(champ::LongueurMin, 2);
                        b.FixeOctet(champ::LongueurMax, 2);
                    },
                    std::move(mots)) {}
};

// Words without definitions: every word is a cousin of its neighbours, and every longer word
// joins the group of the shortest prolongement.
const std::vector<std::string> kMots = {"AIMER", "MAIRE", "MOIRE", "MAURE", "MAIRES", "PREMAIRE", "PREMAIRES", "RAMIE"};

// Each draw of the strip is one reset of its list.
struct CompteDessins {
    int n = 0;
    QMetaObject::Connection c;
    explicit CompteDessins(QListWidget* l) {
        c = QObject::connect(l->model(), &QAbstractItemModel::modelReset, [this] { ++n; });
    }
    ~CompteDessins() { QObject::disconnect(c); }
};

using essais_pelorn::Capture;

}  // namespace

// The hovered solution's prolongements grouped under the shortest one, its cousins in position
// then letter order; the lists are computed once per place and draw.
TEST(EcranListes, ProlongementsEtCousinsDeLaSolutionSurvolee) {
    Fenetre x(kMots, {"AEIMR", "AEIMR"});
    essais_pelorn::ToucheF5(*x.ecran);
    x.Tape("maire");
    x.Tape("aimer");
    auto* arbre = x.Controle<QTreeWidget>("TreeProl");
    auto* cousins = x.Controle<QListWidget>("ListCousins");
    essais_pelorn::SurvoleSolution(*x.ecran, 0);
    ASSERT_EQ(arbre->topLevelItemCount(), 1);
    EXPECT_EQ(arbre->topLevelItem(0)->text(0), "          MAIRE-S");
    ASSERT_EQ(arbre->topLevelItem(0)->childCount(), 2);
    EXPECT_EQ(arbre->topLevelItem(0)->child(0)->text(0), "    PRE-MAIRE");
    EXPECT_EQ(arbre->topLevelItem(0)->child(1)->text(0), "    PRE-MAIRE-S");
    ASSERT_EQ(cousins->count(), 2);
    EXPECT_EQ(cousins->item(0)->text(), "MOIRE");
    EXPECT_EQ(cousins->item(1)->text(), "MAURE");
    EXPECT_EQ(x.Controle<QLabel>("LegendeProlonge")->text(),
              QString::fromUtf8("Prolongements et cousins du MOT survol\xC3\xA9 (maxi + 7 lettres)"));
    // A, B, then A again: two walks of the word list; the second place has no prolongement.
    essais_pelorn::SurvoleSolution(*x.ecran, 1);
    EXPECT_EQ(arbre->topLevelItemCount(), 1);
    EXPECT_EQ(arbre->topLevelItem(0)->text(0).toStdString(), kPasDeProlongement);
    essais_pelorn::SurvoleSolution(*x.ecran, 0);
    EXPECT_EQ(x.ecran->Prolongements().Recherche().NbParcours(), 2);
    EXPECT_EQ(arbre->topLevelItem(0)->childCount(), 2);
    // The solutions' panel beside its places (those of no solution are hidden) changes nothing;
    // typed answers still reach the answer box.
    essais_pelorn::SurvoleHorsDesPlaces(*x.ecran);
    EXPECT_EQ(arbre->topLevelItem(0)->childCount(), 2);
    EXPECT_TRUE(x.ecran->Cycle().EnCours());
    EXPECT_EQ(x.ecran->focusWidget(), x.Controle<QLineEdit>("Edit"));
    // The next draw starts again from empty lists.
    x.Tape("ramie");
    ASSERT_FALSE(x.ecran->Cycle().EnCours());
    essais_pelorn::ToucheF5(*x.ecran);
    EXPECT_EQ(arbre->topLevelItemCount(), 0);
    EXPECT_EQ(cousins->count(), 0);
    EXPECT_TRUE(x.ecran->Prolongements().Recherche().Emplacement(0).lignes.empty());
}

// Hover, click on a prolongement, hover the same place again: three draws of the strip; the
// same node clicked twice draws once. Switched off, the panel is left alone. The draw found, the
// information panel shows the group, whose words are clicked.
TEST(EcranListes, DefinitionsDesProlongementsEtDesCousins) {
    Fenetre x(kMots, {"AEIMR"});
    essais_pelorn::ToucheF5(*x.ecran);
    x.Tape("maire");
    x.Tape("aimer");
    x.Tape("ramie");
    ASSERT_FALSE(x.ecran->Cycle().EnCours());
    auto* strip = x.Controle<QListWidget>("ListDef");
    auto* arbre = x.Controle<QTreeWidget>("TreeProl");
    auto* cousins = x.Controle<QListWidget>("ListCousins");
    ASSERT_TRUE(arbre->isVisible());
    ASSERT_TRUE(cousins->isVisible());
    CompteDessins dessins(strip);
    const auto place = [&x](const std::string& mot) {
        for (const Solution& s : x.ecran->Cycle().Solutions().solutions)
            if (s.mot == mot) return s.place - 1;
        return -1;
    };
    ASSERT_EQ(place("MAIRE"), 0);
    essais_pelorn::SurvoleSolution(*x.ecran, 0);
    essais_pelorn::SurvoleSolution(*x.ecran, 0);
    EXPECT_EQ(dessins.n, 1);
    const auto clique = [](QAbstractItemView* vue, const QRect& r) {
        ASSERT_TRUE(r.isValid());
        QTest::mouseClick(vue->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    };
    clique(arbre, arbre->visualItemRect(arbre->topLevelItem(0)));
    EXPECT_EQ(dessins.n, 2);
    clique(arbre, arbre->visualItemRect(arbre->topLevelItem(0)));
    EXPECT_EQ(dessins.n, 2);
    essais_pelorn::SurvoleSolution(*x.ecran, 0);
    EXPECT_EQ(dessins.n, 3);
    ASSERT_GT(cousins->count(), 0);
    clique(cousins, cousins->visualItemRect(cousins->item(0)));
    clique(cousins, cousins->visualItemRect(cousins->item(0)));
    EXPECT_EQ(dessins.n, 4);
    EXPECT_EQ(cousins->currentRow(), 0);
    essais_pelorn::SurvoleSolution(*x.ecran, 0);
    EXPECT_EQ(dessins.n, 5);
    EXPECT_EQ(cousins->currentRow(), -1) << "a hover clears the cousins' selection";
    // Solution information switched off: nothing computed for another word.
    x.ecran->Parametres().bloc.FixeOctet(champ::InfoSolutions, 0);
    essais_pelorn::SurvoleSolution(*x.ecran, 1);
    EXPECT_EQ(arbre->topLevelItem(0)->text(0), "          MAIRE-S");
}

// More prolongements than kept: the caption says how many were kept and found.
TEST(EcranListes, ListePartielleDeProlongements) {
    FenetreAB x(essais_pelorn::ListeBA());
    essais_pelorn::ToucheF5(*x.ecran);
    x.Tape("ba");
    essais_pelorn::SurvoleSolution(*x.ecran, 0);
    EXPECT_EQ(x.Controle<QLabel>("LegendeProlonge")->text(),
              QString::fromUtf8("Liste PARTIELLE (20 / 26). Utilisez \xC2\xAB" "Ormaquine\xC2\xBB pour avoir la liste compl\xC3\xA8te"));
    auto* arbre = x.Controle<QTreeWidget>("TreeProl");
    int lignes = arbre->topLevelItemCount();
    for (int i = 0; i < arbre->topLevelItemCount(); ++i) lignes += arbre->topLevelItem(i)->childCount();
    EXPECT_EQ(lignes, 20);
}

// The wait window comes up before the work: at each first hover of a place (the word list
// walked), and on a return to a place of more than 100 kept lines, before they are grouped again.
TEST(EcranListes, FenetreDAttenteAvantLeTravail) {
    std::vector<std::string> mots = {"AB", "BA"};
    for (char c = 'A'; c <= 'Z'; ++c) mots.push_back(std::string("BA") + c);
    for (char c = 'A'; c <= 'E'; ++c)
        for (char d = 'A'; d <= 'Z'; ++d) mots.push_back(std::string("BA") + c + d);
    std::sort(mots.begin(), mots.end());
    FenetreAB x(mots);
    // Each showing of the wait window, with the number of trees grouped so far at that moment.
    struct Attentes : QObject {
        const ProlongementsSolutions* p = nullptr;
        std::vector<int> regroupements;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Show && o->objectName() == QStringLiteral("AttenteProl"))
                regroupements.push_back(p->NbRegroupements());
            return false;
        }
    } attentes;
    attentes.p = &x.ecran->Prolongements().Recherche();
    qApp->installEventFilter(&attentes);
    essais_pelorn::ToucheF5(*x.ecran);
    x.Tape("ab");
    x.Tape("ba");
    // AB has 28 prolongements (BAB, BAAB, BABA to BABZ), BA 20 + 130.
    essais_pelorn::SurvoleSolution(*x.ecran, 0);
    essais_pelorn::SurvoleSolution(*x.ecran, 1);
    EXPECT_EQ(x.ecran->Prolongements().Recherche().Emplacement(0).lignes.size(), 28u);
    EXPECT_EQ(x.ecran->Prolongements().Recherche().Emplacement(1).lignes.size(), 150u);
    ASSERT_EQ(attentes.regroupements, (std::vector<int>{0, 1}));
    // Back to the short place: no window.
    essais_pelorn::SurvoleSolution(*x.ecran, 0);
    EXPECT_EQ(attentes.regroupements.size(), 2u);
    // Back to the long one: the window is up before its 150 lines are grouped.
    essais_pelorn::SurvoleSolution(*x.ecran, 1);
    ASSERT_EQ(attentes.regroupements.size(), 3u);
    EXPECT_EQ(attentes.regroupements[2], 3);
    EXPECT_EQ(x.ecran->Prolongements().Recherche().NbRegroupements(), 4);
    EXPECT_EQ(x.ecran->Prolongements().Recherche().NbParcours(), 2);
    qApp->removeEventFilter(&attentes);
    EXPECT_EQ(x.ecran->findChild<QWidget*>(QStringLiteral("AttenteProl")), nullptr) << "freed after the work";
}

// A click or a selection in the draw's trees shows the definitions of the node's word: the
// origin before its letters left over, the descendant after its added letter; once per node.
TEST(EcranListes, DefinitionsDesArbresDuTirage) {
    Fenetre x({}, {"AEIMR"});
    essais_pelorn::ToucheF5(*x.ecran);
    // The trees show once the draw has ended.
    QTest::keyClick(x.Controle<QLineEdit>("Edit"), Qt::Key_Escape);
    auto* strip = x.Controle<QListWidget>("ListDef");
    auto* origines = x.Controle<QTreeWidget>("TreeViewO");
    auto* directes = x.Controle<QTreeWidget>("TreeViewD");
    auto cherche = [](QTreeWidget* t, const QString& debut) -> QTreeWidgetItem* {
        for (QTreeWidgetItemIterator i(t); *i; ++i)
            if ((*i)->text(0).startsWith(debut)) return *i;
        return nullptr;
    };
    QTreeWidgetItem* amie = cherche(origines, "AMIE");
    ASSERT_NE(amie, nullptr);
    // A click on a node, scrolled into sight as the player would.
    const auto clique = [](QTreeWidget* t, QTreeWidgetItem* n) {
        t->scrollToItem(n);
        const QRect r = t->visualItemRect(n);
        ASSERT_TRUE(r.isValid());
        QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    };
    CompteDessins dessins(strip);
    clique(origines, amie);
    ASSERT_GT(strip->count(), 0);
    EXPECT_TRUE(strip->item(0)->text().contains("amie")) << strip->item(0)->text().toStdString();
    clique(origines, amie);
    EXPECT_EQ(dessins.n, 1);
    QTreeWidgetItem* aimera = cherche(directes, " + A : AIMERA");
    ASSERT_NE(aimera, nullptr);
    clique(directes, aimera);
    EXPECT_TRUE(strip->item(0)->text().contains("aimer")) << strip->item(0)->text().toStdString();
    EXPECT_EQ(dessins.n, 2);
    // The research tab's trees: the descendant's word is as long as the typed draw and one more.
    x.Controle<QTabWidget>("Onglet")->setCurrentIndex(1);
    x.Controle<QLineEdit>("EditRec")->setText("MIRE");
    essais_pelorn::CliqueBouton(x.ecran->OngletRecherche(), "SBValide");
    auto* desc = x.Controle<QTreeWidget>("TreeDesc1");
    QTreeWidgetItem* tete = cherche(desc, " + A : ");
    ASSERT_NE(tete, nullptr);
    clique(desc, tete);
    EXPECT_TRUE(strip->isVisible());
    const QString mot = tete->text(0).right(5).toLower();
    EXPECT_TRUE(strip->item(0)->text().contains(mot)) << strip->item(0)->text().toStdString() << " / " << mot.toStdString();
}

// The own-drawn controls take their base look; with the option off no word is bold.
TEST(EcranListes, ApparenceDesListesDessinees) {
    Fenetre x(kMots, {"AEIMR"});
    auto* org = x.Controle<QTreeWidget>("TreeOrg");
    EXPECT_EQ(org->palette().color(QPalette::Base), QColor(255, 255, 154));
    EXPECT_EQ(org->palette().color(QPalette::Text), QColor(128, 0, 0));
    // Courier New, or the installed family that stands for it.
    EXPECT_EQ(org->font().family(), plateforme::qt::FamilleInstallee(QStringLiteral("Courier New")));
    EXPECT_EQ(org->font().pixelSize(), 16);
    auto* def = x.Controle<QListWidget>("ListDef");
    EXPECT_EQ(def->palette().color(QPalette::Base), QColor(222, 231, 255));
    def->addItem(QStringLiteral("#Essai"));
    EXPECT_EQ(def->itemDelegate()->sizeHint(QStyleOptionViewItem(), def->model()->index(0, 0)).height(), 25);
}

// The sort buttons lie over their columns; the sorted one shows its arrow; a right click on a
// header renames the column on the five lists, written at the next tab change.
TEST(EcranListes, BoutonsDeTriEtTitreDeColonne) {
    Fenetre x(kMots, {"AEIMR"});
    const std::string chemin = x.f / kFichierScores;
    for (int i = 0; i < 3; ++i) {
        FicheScore s;
        s.niveau = 4;
        s.mots = 10 - i * 3;
        s.secondes = 20;
        s.longueur = 5;
        s.pseudo = "P" + std::to_string(i);
        s.chrono = 6;
        s.date = 46000.0 + (i == 1 ? 5 : i);
        ASSERT_TRUE(AjouteScoreFichier(chemin, s));
    }
    x.Controle<QTabWidget>("Onglet")->setCurrentIndex(3);
    auto* liste = x.Controle<QTreeWidget>("ListSc_P");
    auto* date = x.Controle<QToolButton>("SBDate_P");
    auto* pseudo = x.Controle<QToolButton>("SBPseudo_P");
    QHeaderView* entete = liste->header();
    const int decalage = entete->geometry().x() - entete->offset();
    EXPECT_EQ(date->x(), decalage + entete->sectionPosition(1));
    EXPECT_EQ(date->width(), entete->sectionSize(1));
    EXPECT_EQ(pseudo->x(), decalage + entete->sectionPosition(2));
    EXPECT_EQ(pseudo->property("fleche").toInt(), static_cast<int>(Fleche::Croissant));
    EXPECT_TRUE(date->icon().isNull());
    QTest::mouseClick(date, Qt::LeftButton);
    EXPECT_EQ(liste->topLevelItem(0)->text(2), "P0") << "oldest first";
    EXPECT_EQ(date->property("fleche").toInt(), static_cast<int>(Fleche::Croissant));
    EXPECT_FALSE(date->icon().isNull());
    EXPECT_TRUE(pseudo->icon().isNull());
    QTest::mouseClick(date, Qt::LeftButton);
    EXPECT_EQ(liste->topLevelItem(0)->text(2), "P1") << "newest first";
    EXPECT_EQ(date->property("fleche").toInt(), static_cast<int>(Fleche::Decroissant));
    // Pseudo dragged from place 2 to place 5: its button follows it, and so do the others.
    entete->moveSection(2, 5);
    EXPECT_EQ(x.ecran->findChild<QTreeWidget*>("ListSc_P")->header()->visualIndex(2), 5);
    for (int c = 0; c < 8; ++c) {
        auto* b = x.Controle<QToolButton>((std::string(kNomsBoutonsTri[c]) + "_P").c_str());
        EXPECT_EQ(b->x(), decalage + entete->sectionPosition(c + 1)) << kNomsBoutonsTri[c];
    }
    entete->moveSection(5, 2);
    // A wider column moves the buttons after it.
    entete->resizeSection(1, 240);
    EXPECT_EQ(pseudo->x(), decalage + 240);
    EXPECT_EQ(date->width(), 240);
    // Renaming "Chrono": "Annuler" keeps the title, "Valider" takes the new one on all lists.
    essais_qt::GardeModale garde;
    auto renomme = [&](const char* texte, bool valide) {
        essais_qt::PendantModal([texte, valide] {
            auto* d = qobject_cast<TTitreCol*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->Edit->cursorPosition(), d->Edit->text().size());
            d->Edit->setText(QString::fromUtf8(texte));
            QTest::mouseClick(valide ? d->BValide : d->BAnnule, Qt::LeftButton);
        });
        // A right click on the title of "Chrono", through the window as the window system sends
        // it: the context menu request comes from there.
        const QPoint titre(entete->sectionViewportPosition(8) + entete->sectionSize(8) / 2, entete->height() / 2);
        QTest::mouseClick(x.ecran->windowHandle(), Qt::RightButton, {}, entete->viewport()->mapTo(x.ecran.get(), titre));
    };
    renomme("Temps", false);
    EXPECT_EQ(liste->headerItem()->text(8), "Chrono");
    renomme("Temps", true);
    EXPECT_EQ(liste->headerItem()->text(8), "Temps");
    EXPECT_EQ(x.Controle<QTreeWidget>("ListSc_D")->headerItem()->text(8), "Temps");
    x.Controle<QTabWidget>("Onglet")->setCurrentIndex(0);
    const plateforme::FichierIni ini(x.f / "Pelorn.ini");
    EXPECT_EQ(ini.LitChaine("HighScore Titre", "Chronom\xE8tre", ""), "Temps");
}

// The research printout goes through the page question with its own caption, then to the
// printer; its first page is drawn to a picture for a person to look at.
TEST(EcranListes, ImpressionDeLaRecherche) {
    Fenetre x({}, {"AEIMR"});
    const QString pdf = QString::fromStdString(x.f / "recherche.pdf");
    plateforme::qt::FixeImpressionPdf(pdf);
    x.Controle<QTabWidget>("Onglet")->setCurrentIndex(1);
    x.Controle<QLineEdit>("EditRec")->setText("AEIMR");
    essais_pelorn::CliqueBouton(x.ecran->OngletRecherche(), "SBValide");
    x.messages.reponses.push_back(QMessageBox::No);
    essais_pelorn::CliqueBouton(x.ecran->OngletRecherche(), "SBImprime");
    ASSERT_FALSE(x.messages.demandes.empty());
    EXPECT_EQ(x.messages.demandes.back().titre, "Confirmation d'impression");
    EXPECT_FALSE(QFileInfo::exists(pdf));
    x.messages.reponses.push_back(QMessageBox::Yes);
    essais_pelorn::CliqueBouton(x.ecran->OngletRecherche(), "SBImprime");
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    plateforme::qt::FixeImpressionPdf({});
}

// Pictures for a person to look at (build folder only), on the installed word list: the hover
// panel of the training tab, the research tab, the score lists with their sort buttons, and the
// research printout's pages.
TEST(EcranListes, CapturesDesListes) {
    essais_pelorn::ProgrammeReel reel;
    const essais_pelorn::InstallReelle& install = reel.install;
    if (!install.presente) KB_SANS_DONNEES_INSTALLEES("KB_REP_INSTALL sans liste");
    ASSERT_TRUE(install.Depart({"AEIMR"}, [](BlocParametres& b) {
        b.FixeOctet(champ::InfoSolutions, 1);
        b.FixeOctet(champ::SansInfoTirage, 0);
        b.FixeOctet(champ::GrasListes, 1);
        b.FixeOctet(champ::GrasImpression, 1);
    }));
    TEcran ecran;
    ASSERT_FALSE(ecran.ATerminer());
    ecran.resize(1200, 820);
    ecran.show();
    essais_pelorn::ToucheF5(ecran);
    const auto& sols = ecran.Cycle().Solutions().solutions;
    ASSERT_GE(sols.size(), 2u);
    const std::vector<Solution> toutes = sols;
    for (const Solution& s : toutes)
        for (char c : s.mot) ecran.Cycle().Touche(c);
    ecran.OngletEntrainement().ChronoTimer();
    if (ecran.findChild<QWidget*>(QStringLiteral("PanInfos"))->isHidden()) QTest::mouseClick(ecran.findChild<QPushButton*>(QStringLiteral("BOptions")), Qt::LeftButton);
    essais_pelorn::SurvoleSolution(ecran, 0);
    auto* cousins = ecran.findChild<QListWidget*>(QStringLiteral("ListCousins"));
    EXPECT_GT(ecran.findChild<QTreeWidget*>(QStringLiteral("TreeProl"))->topLevelItemCount(), 0);
    if (cousins->count() > 0) {
        QTest::mouseClick(cousins->viewport(), Qt::LeftButton, Qt::NoModifier, cousins->visualItemRect(cousins->item(0)).center());
        cousins->setCurrentRow(-1);
    }
    Capture(&ecran, "entrainement_prolongements");
    auto* onglet = ecran.findChild<QTabWidget*>(QStringLiteral("Onglet"));
    onglet->setCurrentIndex(1);
    ecran.findChild<QLineEdit*>(QStringLiteral("EditRec"))->setText(QStringLiteral("AEINRST"));
    essais_pelorn::CliqueBouton(ecran.OngletRecherche(), "SBValide");
    Capture(&ecran, "recherche_listes");
    for (int i = 0; i < 6; ++i) {
        FicheScore s;
        s.niveau = 0, s.mots = 4 + 3 * i, s.secondes = 30 + 17 * i, s.longueur = static_cast<uint8_t>(5 + i % 3);
        s.pseudo = i % 2 ? "Zo\xE9" : "Marius", s.chrono = 40, s.tirage = "AEINRST", s.date = 46000.5 + i;
        s.trouvees = 3, s.solutions = 9;
        AjouteScoreFichier(install.dossier / kFichierScores, s);
    }
    onglet->setCurrentIndex(3);
    QTest::mouseClick(ecran.findChild<QToolButton*>(QStringLiteral("SBDate_D")), Qt::LeftButton);
    Capture(&ecran, "scores_boutons_tri");
    onglet->setCurrentIndex(0);
    // The research printout of the same draw, its pages drawn at 150 pixels per inch.
    MoteurMots moteur(install.dossier.Chemin());
    ASSERT_EQ(moteur.Charge(BlocParametres::Defaut().Octet(champ::Base)), CodeChargement::Ok);
    const RechercheComplete rc = Recherche(moteur, "AEINRST", OptionsRecherche{});
    ImpressionRecherche r{&rc.donnees, OptionsRecherche{}, true, [&](std::string_view m) { return moteur.MotNouveau(m); }};
    const MetriquesImpression m = Metriques(150, 150, 1240, 1754);
    const int nb = static_cast<int>(MiseEnPageRechercheMesuree(m, r, 0).size());
    const auto pages = MiseEnPageRechercheMesuree(m, r, nb);
    ASSERT_EQ(static_cast<int>(pages.size()), nb);
    QDir().mkpath(QStringLiteral(CAPTURES));
    for (int n = 0; n < nb && n < 3; ++n) {
        QImage image(m.largeurPage, m.hauteurPage, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter g(&image);
        DessinePage(g, m, 150, pages[n], LigneIdentificationMaintenant(), TexteNumeroPage("AEINRST", n + 1, nb, true));
        g.end();
        EXPECT_TRUE(image.save(QStringLiteral(CAPTURES "/impression_recherche_%1.png").arg(n + 1)));
    }
}
