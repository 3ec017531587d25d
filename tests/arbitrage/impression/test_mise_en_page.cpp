/*
 * Checks the steps that prepare a print job: measuring a font size, fitting size and orientation
 * to the settings, turning the page fields into a range, and running pages and copies. They work
 * on a shared kind of state: the fit fills in metrics and page count, validation bounds the range
 * by that count, and the page loop reads the range and the copies. The helpers for names and the
 * page heading are checked last.
 */
#include <gtest/gtest.h>

#include "arbitrage/impression/mise_en_page.h"
#include "outils/parametres.h"

using namespace impression;
using parametres::champ::kImpressionAgrandie;
using parametres::champ::kPaysage;

TEST(MiseEnPage, MetriquesAHuitPoints) {
    PageEnregistree page;
    const Metriques m = MesureMetriques(page, 8);
    // MulDiv(8, 600, 72) = 67 (66.67 rounded), × 1.4 = 93; MulDiv(8, 600, 144) = 33, × 1.4 = 46.
    EXPECT_EQ(m.hauteurLigne, 93);
    EXPECT_EQ(m.largeurColonne, 46);
    // The height holds 73 lines of 93 units, less 2, so 71; the width holds 103 columns of 46,
    // less 2, so 101.
    EXPECT_EQ(m.lignesParPage, 6814 / 93 - 2);
    EXPECT_EQ(m.colonnesParPage, 4760 / 46 - 2);
    EXPECT_DOUBLE_EQ(m.echellePage, 4760 / 1024.0);
    // Halves round away from zero: -21 / 2 is -10.5 and gives -11.
    EXPECT_EQ(MulDiv(-7, 3, 2), -11);
}

TEST(MiseEnPage, AjustementDeLaPolice) {
    parametres::ParametresPartie p = parametres::ParametresParDefaut();
    PageEnregistree page;
    // The ranking needs `unites` column units: the enlarged print picks the largest size that fits.
    struct Cas {
        int agrandie, unites, taille;
    } cas[] = {
        {0, 100, 8},   // standard: 8 points when the table fits (46 × 100 = 4600)
        {0, 110, 7},   // wider than the page at 8 points: smaller, cw(7) = trunc(29 × 1.4) = 40
        {0, 5000, kTailleMinimale},
        {1, 40, 16},   // fits at 16
        {1, 60, 13},   // cw(13) = trunc(54 × 1.4) = 75 fits (4500); cw(14) = 81 does not (4860)
        {1, 5000, kTailleMinimale},  // never fits: stops at the floor
    };
    for (const Cas& c : cas) {
        p.FixeOctet(kImpressionAgrandie, static_cast<uint8_t>(c.agrandie));
        EtatImpression e;
        e.genre = Genre::ClassementPartie;
        Contenu contenu;
        contenu.nbTablesClassees = 130;
        // Works from the metrics it is handed, not from e.m, so its answer follows the font size
        // being tried.
        contenu.largeurImprimee = [&](Page&, const Metriques& m) { return m.largeurColonne * c.unites; };
        AjusteMiseEnPage(page, p, contenu, e);
        EXPECT_EQ(e.m.tailleCorps, c.taille) << c.unites;
        EXPECT_GE(e.m.lignesParPage, 1);
        EXPECT_EQ(e.nbPages, (130 + e.m.lignesParPage - 1) / e.m.lignesParPage);
        if (c.taille == 8) {
            EXPECT_EQ(e.m.lignesParPage, 6814 / 93 - 2 - 5);
        }
    }
}

TEST(MiseEnPage, OrientationDesReglages) {
    parametres::ParametresPartie p = parametres::ParametresParDefaut();
    p.FixeOctet(kPaysage, 1);
    p.FixeOctet(kImpressionAgrandie, 0);
    PageEnregistree page;
    EtatImpression e;
    AjusteMiseEnPage(page, p, {}, e);
    EXPECT_TRUE(page.Paysage());
    EXPECT_EQ(e.m.colonnesParPage, 6814 / 46 - 2);
    EXPECT_EQ(ChampsPages(e), std::make_pair(std::string(), std::string()));
    e.genre = Genre::Inscriptions;
    e.nbPages = 3;
    EXPECT_EQ(ChampsPages(e), std::make_pair(std::string("1"), std::string("3")));
    const Activation a = ActivationPourGenre(Genre::Tops);
    EXPECT_FALSE(a.etendue || a.taille || a.legende || a.cleTri);
}

TEST(MiseEnPage, EtendueDesPages) {
    // The fields count from 1, the range from 0. Fields 5 and 2 are put in order and give 1 to 4,
    // a last page of 9 is brought down to the sixth, index 5, and a first page of 0 counts as page
    // 1.
    struct Cas {
        const char *de, *a;
        int premiere, derniere;
    } cas[] = {{"5", "2", 1, 4}, {"2", "9", 1, 5}, {"0", "3", 0, 2}, {"1", "6", 0, 5}};
    for (const Cas& c : cas) {
        EtatImpression e;
        e.genre = Genre::ClassementPartie;
        e.nbPages = 6;
        EXPECT_FALSE(ValideReglagesImpression(e, c.de, c.a, 2).has_value());
        EXPECT_EQ(e.premierePage, c.premiere) << c.de << "-" << c.a;
        EXPECT_EQ(e.dernierePage, c.derniere) << c.de << "-" << c.a;
        EXPECT_TRUE(e.confirmee);
        EXPECT_EQ(e.nbCopies, 2);
    }
    // An empty page field is refused and confirms nothing.
    EtatImpression e;
    e.genre = Genre::Feuille;
    e.nbPages = 2;
    EXPECT_TRUE(ValideReglagesImpression(e, "", "2", 1).has_value());
    EXPECT_FALSE(e.confirmee);
    // Pages and copies: between pages and copies a new page, never after the last.
    e.premierePage = 0;
    e.dernierePage = 1;
    e.nbCopies = 2;
    PageEnregistree page;
    std::vector<int> vues;
    // The whole range is run again for the second copy, so the copies come out collated: 2 pages ×
    // 2 copies make 4.
    EXPECT_EQ(ImprimePages(page, e, [&](int p) { vues.push_back(p); }), 4);
    EXPECT_EQ(vues, (std::vector<int>{0, 1, 0, 1}));
    EXPECT_EQ(page.NbPages(), 4);
}

TEST(MiseEnPage, AbregeNomEtLigneDePage) {
    struct Cas {
        // Plain lower-case letters go, while capitals, digits and punctuation stay. In these cases
        // an accented lower-case letter goes inside a word but stays at the start of one.
        std::string nom, abrege;
    } cas[] = {
        {"DUPONT-MARTIN Jean-Fran\xE7ois", "DUPONT-MARTIN J-F"},
        {"LE GO\xC9LAND \xC9lo\xEFse Anne", "LE GO\xC9LAND \xC9 A"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ ABCDEFG", "ABCDEFGHIJKLMNOPQRSTUVWXYZ ABCDEFG"},
        {"Dupont (3) \xE0 l'\xE2tre", "D (3) \xE0 '\xE2"},
    };
    // Taken by value, since AbregeNom changes the string in place.
    for (Cas c : cas) {
        AbregeNom(c.nom);
        EXPECT_EQ(c.nom, c.abrege);
    }
    EtatImpression e;
    e.texteVersion = "7.1.0.3";
    e.texteDate = "Lundi  5 janvier 2015 \xE0 09:05";
    EXPECT_EQ(EnTeteDePage(e), "Kalimbor 7.1.0.3. * Lundi  5 janvier 2015 \xE0 09:05 *");
}
