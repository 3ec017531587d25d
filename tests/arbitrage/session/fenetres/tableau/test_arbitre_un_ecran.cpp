// The main window on a desktop of one screen: the display-board menu is there (its options can be
// set ahead), and showing the board says there is no second screen and leaves the board hidden.
#include <QAction>

#include "arbitrage/session/fenetres/arbitre_tableau.h"
#include "arbitrage/fichiers/fenetres/tableau.h"
#include "tests/arbitrage/session/fenetres/aides_zozodurad.h"

namespace {

using namespace essais_zozodurad;
using UnEcran = ProgrammeLance;

TEST_F(UnEcran, PasDeTableauSansDeuxiemeEcran) {
    TArbitre& f = l.Fenetre();
    ASSERT_EQ(QGuiApplication::screens().size(), 1);
    auto* menu = f.findChild<QAction*>("MTableauAction");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(f.findChild<QAction*>("MOptions")->isEnabled());
    EXPECT_FALSE(f.HoteDuTableau().MTabAfficheClick());
    ASSERT_FALSE(messages.demandes.empty());
    EXPECT_EQ(messages.demandes.back().texte, QString::fromUtf8("Le deuxième écran est introuvable !"));
    EXPECT_EQ(essais_qt::FenetreOuverte<TTableau>(), nullptr);
    EXPECT_FALSE(f.HoteDuTableau().Affiche());
    EXPECT_TRUE(f.findChild<QAction*>("MTabAffiche")->isEnabled());
}

}  // namespace
