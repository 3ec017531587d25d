// The trainer's picture holder and the pictures the tabs take from it: the sizes of the eight
// pictures, the tiled backgrounds of the settings, research and files tabs, the band of the
// training tab, the marks of the solution places, the sort arrows, and the settings panel centred.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "pelorn/entrainement/fenetres/images_pelorn.h"
#include "pelorn/entrainement/scores.h"
#include "tests/pelorn/entrainement/fenetres/programme_pelorn.h"

using essais_pelorn::Programme;

namespace {

QImage Argb(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32); }

using essais_pelorn::Capture;

}  // namespace

TEST(ImagesPelorn, LesHuitImagesOntLeurTaille) {
    Programme p({"AEIMR"});
    const TBMP& b = p.ecran->Images();
    const std::pair<const QPixmap*, QSize> attendues[] = {
        {&b.FlD(), {15, 14}},        {&b.FlC(), {15, 14}},          {&b.imFondHaut(), {16, 120}},       {&b.imLXD(), {32, 32}},
        {&b.imInv(), {32, 32}},      {&b.imFondParam(), {120, 120}}, {&b.imFondRecherche(), {120, 120}}, {&b.imFondFichier(), {200, 200}}};
    for (const auto& [image, taille] : attendues) EXPECT_EQ(image->size(), taille);
    // The arrows and the marks are drawn on a transparent ground; the two arrows differ.
    for (const QPixmap* q : {&b.FlD(), &b.FlC(), &b.imLXD(), &b.imInv()}) EXPECT_EQ(qAlpha(Argb(*q).pixel(0, 0)), 0);
    EXPECT_NE(Argb(b.FlD()), Argb(b.FlC()));
    // The three backgrounds are pale enough for dark captions over them.
    for (const QPixmap* q : {&b.imFondParam(), &b.imFondRecherche(), &b.imFondFichier()}) {
        const QImage i = Argb(*q);
        for (int y = 0; y < i.height(); y += 7)
            for (int x = 0; x < i.width(); x += 7) ASSERT_GT(qGray(i.pixel(x, y)), 170);
    }
}

// Each tab's free border shows its picture tiled from the tab's top left corner.
TEST(ImagesPelorn, ChaqueOngletPeintSonFondEnMosaique) {
    Programme p({"AEIMR"});
    p.ecran->resize(1600, 1100);
    const TBMP& b = p.ecran->Images();
    auto* onglet = p.Controle<QTabWidget>("Onglet");
    const std::pair<int, const QPixmap*> cas[] = {{1, &b.imFondRecherche()}, {2, &b.imFondParam()}, {4, &b.imFondFichier()}};
    for (const auto& [index, motif] : cas) {
        onglet->setCurrentIndex(index);
        QWidget* tab = onglet->widget(index);
        const QImage vue = tab->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage m = Argb(*motif);
        ASSERT_GT(vue.width(), m.width());
        const QPoint points[] = {{2, 2}, {vue.width() - 3, 2}, {2, vue.height() - 3}, {vue.width() - 3, vue.height() - 3}};
        for (const QPoint& q : points)
            EXPECT_EQ(vue.pixel(q), m.pixel(q.x() % m.width(), q.y() % m.height())) << "onglet " << index << " " << q.x() << "," << q.y();
        Capture(tab, index == 1 ? "fond_recherche" : index == 2 ? "fond_parametrages" : "fond_fichiers");
    }
}

// The training tab's band, the marks of the solution places and the sort arrows are the holder's.
TEST(ImagesPelorn, LesUsagesPrennentLeursImagesDuPorteImages) {
    Programme p({"AEIMR"});
    const TBMP& b = p.ecran->Images();
    EXPECT_EQ(p.Controle<QWidget>("PanHautJeu")->palette().window().texture().toImage(), b.imFondHaut().toImage());
    EXPECT_EQ(Argb(p.Controle<QLabel>("ImLXD1")->pixmap()), Argb(b.imLXD()));
    EXPECT_EQ(Argb(p.Controle<QLabel>("ImInv21")->pixmap()), Argb(b.imInv()));
    // A score recorded: the lists have their columns and the sort buttons over them.
    pelorn::FicheScore s;
    s.niveau = 4;
    s.mots = 3;
    s.secondes = 9;
    s.longueur = 5;
    s.pseudo = "P";
    ASSERT_TRUE(pelorn::AjouteScoreFichier(p.f / pelorn::kFichierScores, s));
    p.Controle<QTabWidget>("Onglet")->setCurrentIndex(3);
    auto* pseudo = p.Controle<QToolButton>("SBPseudo_P");
    EXPECT_EQ(Argb(pseudo->icon().pixmap(TBMP::kFleche)), Argb(b.FlC())) << "ascending by default";
    QTest::mouseClick(pseudo, Qt::LeftButton);
    EXPECT_EQ(Argb(pseudo->icon().pixmap(TBMP::kFleche)), Argb(b.FlD()));
}

// The settings panel stays centred in its tab as the window changes size.
TEST(ImagesPelorn, PanParamCentreDansSonOnglet) {
    Programme p({"AEIMR"});
    p.Controle<QTabWidget>("Onglet")->setCurrentIndex(2);
    QWidget* tab = p.Controle<QWidget>("TabParam");
    QWidget* panneau = p.Controle<QWidget>("PanParam");
    for (const QSize taille : {QSize(1300, 950), QSize(1700, 1150)}) {
        p.ecran->resize(taille);
        QApplication::processEvents();
        const QRect r = panneau->geometry();
        EXPECT_TRUE(tab->rect().contains(r)) << taille.width();
        EXPECT_LE(std::abs(r.left() - (tab->width() - r.right() - 1)), 1) << taille.width();
        EXPECT_LE(std::abs(r.top() - (tab->height() - r.bottom() - 1)), 1) << taille.width();
        EXPECT_GT(r.left(), 0);
    }
    // A window too small for the panel keeps its top left corner in view.
    p.ecran->resize(500, 400);
    QApplication::processEvents();
    // A window asked smaller than the panel still shows it whole.
    for (const QSize taille : {QSize(1024, 740), QSize(500, 400)}) {
        p.ecran->resize(taille);
        QApplication::processEvents();
        EXPECT_TRUE(tab->rect().contains(panneau->geometry())) << taille.width();
        EXPECT_GE(panneau->height(), panneau->minimumSizeHint().height()) << taille.width();
    }
    p.ecran->resize(1024, 740);
    QApplication::processEvents();
    Capture(p.ecran.get(), "parametrages_1024");
}
