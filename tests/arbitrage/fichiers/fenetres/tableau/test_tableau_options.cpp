// The display board follows its options at once: the rack tiles resized by the track bar of
// "Options du tableau électronique" while the board is shown; the tile backgrounds read from
// the program's BMP folder when a picture of the size is there, drawn otherwise.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>

#include "tests/plateforme/qt/fenetre_ouverte.h"
#include "arbitrage/fichiers/fenetres/options_tableau.h"
#include "arbitrage/fichiers/fenetres/tableau.h"
#include "tests/arbitrage/fichiers/fenetres/tableau/partie_tableau.h"
#include "tests/plateforme/qt/aides_qt.h"

using namespace zozodurad;
using namespace zozodurad::fenetres_tableau;

QApplication& DeuxEcrans();  // test_tableau_ecran.cpp

TEST(TableauOptions, ChevaletRedimensionneAussitot) {
    DeuxEcrans();
    essais_qt::GardeModale garde;
    essais_tableau::PartieTableau g;
    TableauElectronique t(*g.partie, *g.grille, g.params, "/inexistant");
    QWidget principale;
    principale.setGeometry(100, 100, 400, 300);
    principale.show();
    ASSERT_TRUE(t.MTabAfficheClick(&principale));
    EXPECT_EQ(t.Disposition().T, 98);
    int ecritures = 0;
    essais_qt::PendantModal([&] {
        essais_qt::FenetreMontree<TOptTab>()->TrackTaille->setValue(160);
        EXPECT_EQ(t.Disposition().T, 104);  // 66 x 160 % = 105, made even
        essais_qt::FenetreMontree<TOptTab>()->BFerme->click();
    });
    MOptionsClick(&principale, g.params, [&] { return ++ecritures, true; }, &t);
    EXPECT_EQ(ecritures, 1);
    EXPECT_EQ(g.params.TableauTailleChevalet(), 160);
    t.MTabCacheClick();
}

TEST(TableauOptions, FondDesJetonsLuOuDessine) {
    DeuxEcrans();
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    QDir(dossier.path()).mkpath(QStringLiteral("BMP/66"));
    QImage vert(66, 66, QImage::Format_RGB32);
    vert.fill(QColor(0, 200, 0));
    ASSERT_TRUE(vert.save(dossier.filePath(QStringLiteral("BMP/66/Fond2.bmp"))));

    essais_tableau::PartieTableau g;
    g.params.FixeTableauMatiere(2);
    TableauElectronique t(*g.partie, *g.grille, g.params, dossier.path().toStdString());
    QWidget principale;
    principale.show();
    ASSERT_TRUE(t.MTabAfficheClick(&principale));
    EXPECT_EQ(essais_qt::FenetreOuverte<TTableau>()->imFond.toImage().pixelColor(5, 60), QColor(0, 200, 0));
    // Wood has no picture of that size here: the background is drawn, the layout goes on.
    g.params.FixeTableauMatiere(1);
    t.Rafraichit();
    EXPECT_NE(essais_qt::FenetreOuverte<TTableau>()->imFond.toImage().pixelColor(5, 60), QColor(0, 200, 0));
    EXPECT_FALSE(essais_qt::FenetreOuverte<TTableau>()->imFond.isNull());
    t.MTabCacheClick();
}
