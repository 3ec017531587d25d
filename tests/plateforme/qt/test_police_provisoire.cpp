// The provisional application font of a window's construction: the text fields built meanwhile
// keep their window's font, the application's font comes back afterwards, and a desktop theme's
// fonts by class are left alone (nothing is changed then).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>
#include <QWidget>

#include <memory>

#include "plateforme/qt/police_provisoire.h"
#include "tests/plateforme/qt/aides_qt.h"

namespace {

using plateforme::qt::PoliceProvisoire;

QFont Fenetre() {
    QFont f("Liberation Sans");
    f.setPixelSize(15);
    return f;
}

TEST(PoliceProvisoire, LesChampsGardentLaPoliceDeLaFenetreEtLaPoliceRevient) {
    essais_qt::Application();
    const QFont avant = QApplication::font();
    QWidget fenetre;
    fenetre.setFont(Fenetre());
    QLineEdit* champ = nullptr;
    QTextEdit* memo = nullptr;
    {
        const PoliceProvisoire p(fenetre.font());
        EXPECT_EQ(QApplication::font(), fenetre.font());
        champ = new QLineEdit(&fenetre);
        memo = new QTextEdit(&fenetre);
    }
    EXPECT_EQ(QApplication::font(), avant);
    EXPECT_EQ(champ->font(), fenetre.font());
    EXPECT_EQ(memo->font(), fenetre.font());
    // A window without a font of its own takes the application's, as before.
    QWidget autre;
    EXPECT_EQ(autre.font(), avant);
}

TEST(PoliceProvisoire, LesPolicesParClasseDuThemeRestent) {
    essais_qt::Application();
    QFont menus = QApplication::font();
    menus.setPixelSize(21);
    QApplication::setFont(menus, "QMenu");
    const QFont avant = QApplication::font();
    {
        const PoliceProvisoire p(Fenetre());
        EXPECT_EQ(QApplication::font(), avant);
    }
    EXPECT_EQ(QApplication::font("QMenu"), menus);
    QMenu menu;
    EXPECT_EQ(QApplication::font(&menu), menus);
    QApplication::setFont(QApplication::font(), "QMenu");
}

}  // namespace
