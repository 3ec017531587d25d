/*
 * Checks the text lines that announce a draw by country names, with repeats grouped and a cut at
 * the given number of letters, and the wording of the time announcement.
 */
#include "arbitrage/modele/annonce.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zozodurad;

TEST(Annonce, LettresEpelees) {
    const struct {
        const char* tirage;
        int lettres;
        std::vector<std::string> lignes;
    } cas[] = {
        {"EESA?ET", 7, {"Égypte 3 fois", "Suisse", "Algérie", "Joker", "Tunisie"}},
        {"ABCDEFGH", 7, {"Algérie", "Belgique", "Canada", "Danemark", "Égypte", "France", "Grèce"}},  // 7 sur 8
        {"ZZ", 7, {"Zambie 2 fois"}},
        {"", 7, {}},
        {"ABCDEFGHIJ", 10, {"Algérie", "Belgique", "Canada", "Danemark", "Égypte", "France", "Grèce", "Hongrie",
                            "Italie", "Jordanie"}},
    };
    for (const auto& c : cas) EXPECT_EQ(LignesAnnonce(c.tirage, c.lettres), c.lignes) << c.tirage;
    // Letters count from 1, so Y is 25 and 27 falls past Z, where there is no word.
    EXPECT_STREQ(MotEpellation(25), "Yougoslavie");
    EXPECT_EQ(MotEpellation(27), nullptr);
}

TEST(Annonce, Temps) {
    const struct {
        int secondes;
        const char* texte;
    } cas[] = {{180, "3 minutes"}, {90, "1 minute 30"}, {60, "1 minute"}, {120, "2 minutes"}, {150, "2 minutes 30"},
               {45, "0 minute 45"}};
    // A zero remainder of seconds is left unsaid: 120 gives "2 minutes", while 150 gives "2
    // minutes 30".
    for (const auto& c : cas) EXPECT_EQ(TexteTempsAnnonce(c.secondes), c.texte) << c.secondes;
}
