// A window's place as the X server holds it (device pixels) against Qt's record of it (logical
// pixels): the same place on a screen of normal fonts and on one of large fonts, where a logical
// pixel spans more than one device pixel.
#include <gtest/gtest.h>

#include "tests/plateforme/qt/fenetre_posee.h"

namespace {

using essais_qt::MemePixel;

TEST(FenetrePosee, UnPixelDuServeurContreUnPixelDeQt) {
    struct Cas {
        int x11, qt;
        qreal echelle;
        int origine;
        bool meme;
    } cas[] = {
        {100, 100, 1.0, 0, true},
        {100, 101, 1.0, 0, false},
        {126, 101, 1.25, 0, true},   // asked by the program: 101 x 1.25 = 126.25
        {127, 102, 1.25, 0, true},   // chosen by the window manager: 127 / 1.25 = 101.6
        {125, 100, 1.25, 0, true},
        {127, 101, 1.25, 0, false},  // a move still on its way
        {101, 101, 1.25, 0, false},  // the same number is another place at this scale
        {1280 + 126, 1280 + 101, 1.25, 1280, true},  // on the second monitor: counted from its corner
        {1280 + 126, 1280 + 101, 1.25, 0, false},
        {202, 101, 2.0, 0, true},
        {203, 101, 2.0, 0, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(MemePixel(c.x11, c.qt, c.echelle, c.origine), c.meme)
            << c.x11 << " contre " << c.qt << " à l'échelle " << c.echelle << " depuis " << c.origine;
}

TEST(FenetrePosee, UnCadreDuServeurContreCeluiDeQt) {
    // Normal fonts: the same numbers.
    EXPECT_TRUE(essais_qt::MemeRect(QRect(101, 88, 334, 210), QRect(101, 88, 334, 210), 1.0));
    EXPECT_FALSE(essais_qt::MemeRect(QRect(101, 88, 334, 210), QRect(101, 88, 334, 211), 1.0));
    EXPECT_TRUE(essais_qt::MemesBords(QMargins(1, 20, 1, 4), QMargins(1, 20, 1, 4), 1.0));
    // Large fonts (120 pixels per inch): each number rounded, whichever way it was converted.
    EXPECT_TRUE(essais_qt::MemeRect(QRect(126, 110, 417, 263), QRect(101, 88, 334, 210), 1.25));
    EXPECT_FALSE(essais_qt::MemeRect(QRect(101, 88, 334, 210), QRect(101, 88, 334, 210), 1.25));
    EXPECT_FALSE(essais_qt::MemeRect(QRect(126, 110, 417, 263), QRect(101, 88, 334, 212), 1.25));
    EXPECT_TRUE(essais_qt::MemeRect(QRect(1280 + 126, 110, 417, 263), QRect(1280 + 101, 88, 334, 210), 1.25,
                                    QPoint(1280, 0)));
    EXPECT_TRUE(essais_qt::MemesBords(QMargins(1, 20, 1, 4), QMargins(1, 16, 1, 3), 1.25));
    EXPECT_FALSE(essais_qt::MemesBords(QMargins(1, 20, 1, 4), QMargins(1, 20, 1, 4), 1.25));
}

}  // namespace
