// The main window on a desktop of one screen: the display-board menu stays hidden, and its
// command, should it run, says there is no second screen and leaves the board hidden.
#include <QAction>

#include "arbitrage/mainwindow/fenetres/arbitre_tableau.h"
#include "arbitrage/setup/fenetres/tableau.h"
#include "tests/arbitrage/mainwindow/fenetres/aides_zozodurad.h"

namespace {

using namespace essais_zozodurad;
using UnEcran = ProgrammeLance;

TEST_F(UnEcran, PasDeTableauSansDeuxiemeEcran) {
    TArbitre& f = l.Fenetre();
    ASSERT_EQ(QGuiApplication::screens().size(), 1);
    auto* menu = f.findChild<QAction*>("MTableauAction");
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(f.HoteDuTableau().MTabAfficheClick());
    ASSERT_FALSE(messages.demandes.empty());
    EXPECT_EQ(messages.demandes.back().texte, QString::fromUtf8("Le deuxième écran est introuvable !"));
    EXPECT_EQ(::Tableau, nullptr);
    EXPECT_FALSE(f.HoteDuTableau().Affiche());
    EXPECT_TRUE(f.findChild<QAction*>("MTabAffiche")->isEnabled());
}

}  // namespace
