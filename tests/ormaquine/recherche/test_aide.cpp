/*
 * Checks the help lookup from both ends: PageAide turns a subject and a flag into an HTML page
 * name, while IconesAide and SujetIcone lead from an icon to its subject. The closing loop chains
 * the three, so an icon whose subject falls back to the general page fails.
 */
#include <gtest/gtest.h>

#include "ormaquine/recherche/aide.h"

namespace rech = ormaquine::recherche;

TEST(Aide, PagesDesSujetsEtDesIcones) {
    struct Cas {
        const char* sujet;
        bool simple;
        const char* page;
    };
    // The flag changes the page for AideRechercheStructure; the lower-case row shows that case is
    // ignored, and empty or unknown subjects get ormaquine.html.
    const Cas cas[] = {
        {"AideRechercheStructure", true, "ormaquine-recherche-structures.html"},
        {"AideRechercheStructure", false, "ormaquine-recherche-squelettes.html"},
        {"aiderecherchelo", false, "ormaquine-recherche-LO-avance.html"},
        {"AideOngletRequete", true, "ormaquine-expert.html"},
        {"AideOngletExpert", false, "ormaquine-expert.html"},
        {"AideOngletReponses", true, "ormaquine-reponses.html"},
        {"", true, "ormaquine.html"},
        {"AideInconnue", true, "ormaquine.html"},
    };
    for (const Cas& c : cas) EXPECT_EQ(rech::PageAide(c.sujet, c.simple), c.page) << c.sujet;
    ASSERT_EQ(rech::IconesAide().size(), 12u);
    EXPECT_EQ(rech::IconesAide()[5], "ImageAideStructure");
    EXPECT_EQ(rech::SujetIcone("ImageAideDico"), "AideRechercheDictionnaire");
    EXPECT_EQ(rech::SujetIcone("imageaidepluriels"), "AideRecherchePluriels");
    EXPECT_EQ(rech::SujetIcone("Autre"), "");
    // Every icon leads to a page of its own.
    for (std::string_view i : rech::IconesAide()) EXPECT_NE(rech::PageAide(rech::SujetIcone(i), true), "ormaquine.html") << i;
}
