// The start's font set-up on a thread of its own: the program's text, laid out while the thread
// still works or after it ended, is drawn with the system's fonts, from the configuration the
// thread read (not a second one), and a program that ends at once does not wait for ever nor
// leave the thread running.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>

#include "plateforme/qt/demarrage.h"
#include "tests/plateforme/qt/aides_qt.h"

namespace {

TEST(PreparationDemarrage, LePremierTexteTrouveLaConfigurationLueParLeFil) {
    { const plateforme::qt::PreparationDemarrage preparation; }  // a program that ends at once
    FcConfig* const lue = FcConfigGetCurrent();
    ASSERT_NE(lue, nullptr);
    essais_qt::Application();
    QLabel texte(QStringLiteral("Quadrimo"));
    EXPECT_GT(texte.fontMetrics().horizontalAdvance(texte.text()), 0);
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
    EXPECT_EQ(FcConfigGetCurrent(), lue);
}

TEST(PreparationDemarrage, LeTexteArriveAvantLaFinDuFil) {
    const plateforme::qt::PreparationDemarrage preparation;
    essais_qt::Application();
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPixelSize(20);
    const QFontMetrics mesure(police);
    EXPECT_GT(mesure.horizontalAdvance(QStringLiteral("Quadrimo")), 0);
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")));
}

}  // namespace
