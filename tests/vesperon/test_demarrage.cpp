/*
 * Checks the start-up helpers of the update tool without starting any process or really waiting:
 * the running modules, the mutex probe and the sleep are all lambdas given by the tests.
 */
#include <gtest/gtest.h>

#include <set>

#include "vesperon/mise_a_jour/demarrage.h"

namespace {

TEST(Demarrage, LigneDeCommande) {
    const auto l = vesperon::LitLigneCommande({"-majmanuelle", "-media=/media/clef", "-mediarep=Vesperon7.lxd8", "-waitmutex"});
    EXPECT_TRUE(l.majManuelle);
    EXPECT_TRUE(l.attendMutex);
    EXPECT_FALSE(l.majAuto);
    EXPECT_EQ(vesperon::DossierMediaCommande(l), "/media/clef/Vesperon7.lxd8");
    // A medium without its folder name gives an empty path, not the medium's root.
    EXPECT_EQ(vesperon::DossierMediaCommande(vesperon::LitLigneCommande({"-majmanuelle", "-media=/media/clef"})), "");
    EXPECT_EQ(vesperon::ArgumentsATransmettre(vesperon::LitLigneCommande({"-waitmutex", "-majauto", "-relance"})),
              std::vector<std::string>{"-majauto"});
    EXPECT_TRUE(vesperon::LitLigneCommande({"-relance"}).relance);
    // An option must match as a whole word; a longer one that begins with it sets nothing.
    EXPECT_FALSE(vesperon::LitLigneCommande({"-majautomatique"}).majAuto);
}

TEST(Demarrage, ModulesEnCoursDansLOrdre) {
    std::set<std::string> actifs{"PELORNKB7", "ARBITRAGEKB7"};
    const auto existe = [&](std::string_view m) { return actifs.count(std::string(m)) > 0; };
    EXPECT_EQ(vesperon::ModuleEnCours(existe),
              "Le module Zozodurad est actuellement en cours d'exécution.\r\nVeuillez fermer tous les modules de "
              "Kalimbor 7 LXD 8 avant de relancer Vesperon7.");
    // With the launcher and a module both present, the launcher is the one reported.
    actifs = {"LANCEURKB7", "PELORNKB7"};
    EXPECT_EQ(vesperon::ModuleEnCours(existe)->substr(0, 28), "Le lanceur de Kalimbor 7 est");
    actifs.clear();
    EXPECT_FALSE(vesperon::ModuleEnCours(existe));
}

TEST(Demarrage, AttenteDuMutexBornee) {
    int sondes = 0, dodo = 0;
    // The probe stays true, so the wait gives up after 20 probes and 10000 ms asked in total, 500
    // ms per probe.
    EXPECT_FALSE(vesperon::AttendFinMutex([&] { return ++sondes > 0; }, [&](int ms) { dodo += ms; }));
    EXPECT_EQ(sondes, 20);
    EXPECT_EQ(dodo, 10000);
    sondes = 0;
    // True for probes 1 and 2, false at the third, which ends the wait at once.
    EXPECT_TRUE(vesperon::AttendFinMutex([&] { return ++sondes < 3; }, [](int) {}));
    EXPECT_EQ(sondes, 3);
}

}  // namespace
