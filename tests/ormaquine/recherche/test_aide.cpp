#include <gtest/gtest.h>

#include "ormaquine/recherche/aide.h"

namespace of = ormaquine::fenetre;

TEST(Aide, PagesDesSujetsEtDesIcones) {
    struct Cas {
        const char* sujet;
        bool simple;
        const char* page;
    };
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
    for (const Cas& c : cas) EXPECT_EQ(of::PageAide(c.sujet, c.simple), c.page) << c.sujet;
    ASSERT_EQ(of::IconesAide().size(), 12u);
    EXPECT_EQ(of::IconesAide()[5], "ImageAideStructure");
    EXPECT_EQ(of::SujetIcone("ImageAideDico"), "AideRechercheDictionnaire");
    EXPECT_EQ(of::SujetIcone("imageaidepluriels"), "AideRecherchePluriels");
    EXPECT_EQ(of::SujetIcone("Autre"), "");
    // Every icon leads to a page of its own.
    for (std::string_view i : of::IconesAide()) EXPECT_NE(of::PageAide(of::SujetIcone(i), true), "ormaquine.html") << i;
}
