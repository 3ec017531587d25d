#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "arbitrage/coups/reordonne.h"
#include "arbitrage/impression/classement.h"
#include "partie_essai.h"

using namespace impression;
using namespace essais_impression;
using namespace parametres::champ;

namespace {

parametres::ParametresPartie Reglages(std::initializer_list<int> champs, bool cumul = false) {
    parametres::ParametresPartie p = parametres::ParametresParDefaut();
    for (int c = 0; c < 9; ++c) p.FixeOctet(OctetOrdre(cumul, c), 0);
    for (int c : champs) OrdreChamp(p, cumul, c, true);
    return p;
}

void Cles(parametres::ParametresPartie& p, int k1, int k2) {
    p.FixeOctet(kCleTriPrincipale, static_cast<uint8_t>(k1));
    p.FixeOctet(kCleTriSecondaire, static_cast<uint8_t>(k2));
}

// Six tables; tables 2 and 3 tied, table 5 plays «open», table 6 vacant.
std::unique_ptr<Partie> PartieClassee(TypePartie type = TypePartie::Pap) {
    auto partie = PartieEssai(6, 20);
    partie->regles.type = type;
    partie->tables[2].points[0] += 1;
    partie->tables[2].points[1] -= 1;
    for (int m = 0; m < 20; ++m) partie->tables[2].cumuls[m] = partie->tables[1].cumuls[m];
    partie->tables[2].cumuls[0] += 1;
    partie->tables[4].joueurOpen = 1;
    std::snprintf(partie->tables[5].nom, sizeof partie->tables[5].nom, "--table vide--");
    for (int m = 0; m < 20; ++m) partie->tables[5].points[m] = partie->tables[5].cumuls[m] = -1;
    std::snprintf(partie->tables[0].federation, 3, "FR");
    std::snprintf(partie->tables[0].club, 6, "C0123");
    std::snprintf(partie->tables[0].licence, 8, "1234567");
    std::snprintf(partie->tables[0].serie, 3, "2A");
    std::snprintf(partie->tables[3].nom, sizeof partie->tables[3].nom, "ALBERT Marie");
    return partie;
}

}  // namespace

TEST(Classement, NumerosDOrdre) {
    auto p = Reglages({kRang, kNom, kPoints});
    EXPECT_EQ(Ordre(p, false, kRang), 1);
    EXPECT_EQ(Ordre(p, false, kPoints), 3);
    OrdreChamp(p, false, kClub, true);
    EXPECT_EQ(Ordre(p, false, kClub), 5);  // federation 4, club 5
    EXPECT_EQ(NombreOrdres(p, false), 5);
    OrdreChamp(p, false, kNom, false);
    EXPECT_EQ(Ordre(p, false, kRang), 1);
    EXPECT_EQ(Ordre(p, false, kPoints), 2);
    EXPECT_EQ(Ordre(p, false, kClub), 4);
    OrdreChamp(p, false, kRang, false);
    OrdreChamp(p, false, kRang, true);
    EXPECT_EQ(Ordre(p, false, kPoints), 1);
    EXPECT_EQ(Ordre(p, false, kRang), 4);
    // A club game drops club, licence and series and closes the numbers up.
    auto q = Reglages({kLicence, kRang, kClub, kNom});
    PrepareOrdres(q, false, TypePartie::Club);
    EXPECT_EQ(Ordre(q, false, kRang), 1);
    EXPECT_EQ(Ordre(q, false, kNom), 2);
    EXPECT_EQ(Ordre(q, false, kClub) + Ordre(q, false, kLicence), 0);
    EXPECT_EQ(ClesTri(false, TypePartie::Club).size(), 3u);
    // The general ranking's club takes one number.
    auto g = Reglages({kClub, kNom}, true);
    EXPECT_EQ(Ordre(g, true, kNom), 2);
}

TEST(Classement, RangsExAequoOpenEtColonnes) {
    auto partie = PartieClassee();
    auto p = Reglages({kRang, kTable, kNom, kPoints, kPourcentage, kClub});
    Cles(p, 0, 1);
    const Classement c = ClassePuisPrepare(*partie, p, false);
    // Points order; the tie of tables 2 and 3 broken by the name.
    ASSERT_EQ(c.sortie.size(), 6u);
    EXPECT_EQ(c.sortie[0], 0);
    EXPECT_EQ(c.lignes.size(), 5u);  // the vacant table is not printed
    EXPECT_EQ(c.legende, "Tri principal sur les POINTS obtenus \xE0 la partie.Tri secondaire sur le NOM des joueurs.");
    PageEnregistree page;
    EtatImpression etat;
    etat.m = MesureMetriques(page, 8);
    etat.premierePage = 0;
    etat.dernierePage = 9;
    const std::string titre = TitreClassement(*partie, c, {"Mardi", ""});
    EXPECT_EQ(titre, "Classement de la partie - Partie NORMALE PAP -  Nom : Mardi");
    EXPECT_EQ(ImprimeClassement(page, *partie, p, etat, c, titre), 1);
    const auto t = page.Textes();
    EXPECT_TRUE(page.Cherche("    1."));
    EXPECT_TRUE(page.Cherche("    2."));
    EXPECT_TRUE(page.Cherche("     -"));   // the tie
    EXPECT_TRUE(page.Cherche(" open"));
    EXPECT_TRUE(page.Cherche(" TOP"));
    EXPECT_TRUE(page.Cherche("100.00%"));
    EXPECT_TRUE(page.Cherche("FR-C0123"));
    EXPECT_FALSE(page.Contient("table vide"));
    const ColonnesClassement col = Colonnes(*partie, p, false, 10);
    EXPECT_EQ(col.titres, (std::vector<std::string>{" Rang", "Table", "      NOM et pr\xE9nom", " Points", "   Moy.", "", "F\xE9" "d\xE9/Club"}));
    EXPECT_EQ(col.bords, (std::vector<int>{0, 40, 80, 350, 430, 490, 490}));
    EXPECT_EQ(col.droite, 560);
}

TEST(Classement, ClesDeTri) {
    auto partie = PartieClassee();
    struct Cas {
        int k1, k2;
        std::vector<int> ordre;
    } cas[] = {
        {1, 0, {5, 3, 0, 1, 2, 4}},  // names: "--table vide--" first, then ALBERT, JOUEUR 1, 2, 3, 5
        {2, 0, {0, 1, 2, 3, 4, 5}},  // table numbers: insertion order
        {0, 0, {0, 1, 2, 3, 4, 5}},  // equal keys: secondary becomes the name
    };
    for (const Cas& k : cas) {
        auto p = Reglages({kRang, kNom});
        Cles(p, k.k1, k.k2);
        const Classement c = ClassePuisPrepare(*partie, p, false);
        if (k.k1 != 0) {
            EXPECT_EQ(c.sortie, k.ordre) << k.k1;
        }
        if (k.k1 == 0) {
            EXPECT_EQ(c.cle2, 1);
        }
        if (k.k1 == 1) {
            EXPECT_EQ(c.legende, "Tri principal sur le NOM des joueurs.");
        }
    }
}

TEST(Classement, FichiersTexte) {
    auto partie = PartieClassee();
    auto p = Reglages({kRang, kNom, kPoints, kPourcentage, kClub, kTable});
    Cles(p, 0, 1);
    p.FixeOctet(kGuillemet, 0x22);
    p.FixeOctet(kSeparateur, ';');
    Classement c = ClassePuisPrepare(*partie, p, false);
    CompareReference("classement_guillemets.txt", FichierClassement(*partie, p, c));
    EXPECT_EQ(LigneExemple(*partie, p, c).substr(0, 5), "\"1\";\"");
    p.FixeOctet(kGuillemet, 0);
    p.FixeOctet(kSeparateur, ',');
    CompareReference("classement_sans_guillemets.txt", FichierClassement(*partie, p, c));
    // The example line takes the first table with rank 1 and has no final separator.
    partie->tables[0].rangsSerie[0] = 7;
    const std::string exemple = LigneExemple(*partie, p, c);
    EXPECT_EQ(exemple.substr(0, 2), "1,");
    EXPECT_NE(exemple.back(), ',');
    EXPECT_EQ(Pourcentage(94999, 100000), 94.99);
    EXPECT_EQ(Pourcentage(10, 0), 0.0);
}

TEST(Classement, ClassementGeneralParPartie) {
    auto partie = PartieClassee(TypePartie::Trap);
    partie->regles.numeroPartieSerie = 2;
    partie->regles.nbPartiesSerie = 2;
    partie->topsSerie[0] = 500;
    for (int t = 0; t < 5; ++t) {
        partie->tables[t].scoresSerie[0] = 480 - 10 * t;
        partie->tables[t].rangsSerie[0] = t + 1;
    }
    auto p = Reglages({kRang, kNom, kPoints, kPourcentage}, true);
    Cles(p, 0, 1);
    const Classement c = ClassePuisPrepare(*partie, p, true);
    EXPECT_EQ(c.nbParties, 2);
    EXPECT_EQ(c.top, 500 + partie->coups[19].topCumule);
    PageEnregistree page;
    EtatImpression etat;
    etat.m = MesureMetriques(page, 8);
    etat.dernierePage = 9;
    const std::string titre = TitreClassement(*partie, c, {"TRAP de Lyon (N\xB0" "2)", ""});
    EXPECT_EQ(titre, "Classement g\xE9n\xE9ral apr\xE8s 2 parties du TRAP : TRAP de Lyon");
    ImprimeClassement(page, *partie, p, etat, c, titre);
    EXPECT_TRUE(page.Cherche(" Partie 1"));
    EXPECT_TRUE(page.Cherche(" Partie 2"));
    EXPECT_TRUE(page.Cherche("  500"));
    EXPECT_TRUE(page.Cherche("  480"));
    EXPECT_EQ(Colonnes(*partie, p, true, 10).droite, (4 + 26 + 8 + 14 + 6) * 10);
    CompareReference("classement_general.txt", FichierClassement(*partie, p, c));
}

TEST(Classement, PagesCompteesEtCoupeesSurLesMemesLignes) {
    // Sorted by name, the tables without points come first: the pages still hold every ranked
    // table, and the page count is that of the ranked tables.
    auto partie = PartieEssai(30, 2);
    for (int t = 0; t < 10; ++t) {
        std::snprintf(partie->tables[t].nom, sizeof partie->tables[t].nom, "AAA SANS POINTS %d", t);
        for (int m = 0; m < 2; ++m) partie->tables[t].points[m] = partie->tables[t].cumuls[m] = 0;
    }
    for (int t = 10; t < 30; ++t) partie->tables[t].cumuls[1] = 100 + t;
    auto p = Reglages({kRang, kNom});
    Cles(p, 1, 0);
    const Classement c = ClassePuisPrepare(*partie, p, false);
    EXPECT_EQ(c.lignes.size(), 20u);
    PageEnregistree page;
    EtatImpression etat;
    etat.m = MesureMetriques(page, 8);
    etat.m.lignesParPage = 8;
    etat.dernierePage = 99;
    EXPECT_EQ(PagesClassement(c, etat), 3);
    EXPECT_EQ(ImprimeClassement(page, *partie, p, etat, c, "t"), 3);
    for (int t = 10; t < 30; ++t) EXPECT_TRUE(page.Contient(Format("JOUEUR %d ", t + 1))) << t;
    EXPECT_FALSE(page.Contient("AAA SANS POINTS"));
}

// The general ranking's table column names the table each player takes when the next game is
// seated by the ranking: the leader table 1, even with a vacant table (a negative series total)
// and with a fixed table that keeps its place; the printout and the text file agree.
TEST(Classement, TableAOccuperDuClassementGeneral) {
    auto partie = PartieClassee(TypePartie::Trap);
    partie->regles.numeroPartieSerie = 2;
    partie->regles.nbPartiesSerie = 2;
    partie->topsSerie[0] = 500;
    for (int t = 0; t < 6; ++t) {
        partie->tables[t].scoresSerie[0] = t == 5 ? -1 : 480 - 10 * t;
        partie->tables[t].rangsSerie[0] = t + 1;
    }
    partie->tables[2].tableFixe = 1;  // the third best keeps table 3
    // Best first: table index 0, 1, 2 (fixed), 3, 4; the vacant table last.
    std::swap(partie->tables[0].nom, partie->tables[1].nom);
    auto p = Reglages({kTable, kNom}, true);
    p.FixeOctet(kGuillemet, 0);
    p.FixeOctet(kSeparateur, ';');
    Cles(p, 0, 1);
    const Classement c = ClassePuisPrepare(*partie, p, true);
    ASSERT_EQ(c.sortie.front(), 0);
    EXPECT_EQ(c.sortie.back(), 5);
    const std::string fichier = FichierClassement(*partie, p, c);
    EXPECT_EQ(fichier.rfind("1;JOUEUR 2 ", 0), 0u) << fichier;
    EXPECT_NE(fichier.find("3;JOUEUR 3 "), std::string::npos) << fichier;  // fixed: its own table
    EXPECT_NE(fichier.find("4;ALBERT Marie"), std::string::npos) << fichier;

    // The seats named are those the reseating gives.
    const std::vector<int> places = zozodurad::PlacesReordonnees(*partie, c.sortie);
    auto suivante = std::make_unique<Partie>(*partie);
    zozodurad::ReordonneTables(*suivante, c.sortie);
    for (int t = 0; t < 5; ++t)
        EXPECT_STREQ(suivante->tables[places[t]].nom, partie->tables[t].nom) << t;

    PageEnregistree page;
    EtatImpression etat;
    etat.m = MesureMetriques(page, 8);
    etat.dernierePage = 0;
    ImprimeClassement(page, *partie, p, etat, c, "t");
    EXPECT_TRUE(page.Cherche("    1."));
    EXPECT_FALSE(page.Cherche("    6."));  // the vacant table's label is no one's seat
}

namespace {

// Texts of one printed line that run into the next text on the same line (the recording page's
// glyphs are half the font size wide).
std::vector<std::string> Chevauchements(const PageEnregistree& page) {
    std::map<std::pair<int, int>, std::vector<const PageEnregistree::Commande*>> lignes;
    for (const auto& c : page.Commandes())
        if (c.genre == 'T' && !c.texte.empty()) lignes[{c.page, c.y1}].push_back(&c);
    std::vector<std::string> r;
    for (auto& [cle, textes] : lignes) {
        std::sort(textes.begin(), textes.end(), [](auto* a, auto* b) { return a->x1 < b->x1; });
        for (size_t i = 0; i + 1 < textes.size(); ++i) {
            std::string t = textes[i]->texte;
            if (t.empty() || t[0] == ' ') continue;  // right-aligned numbers: their blanks are narrow on paper
            while (!t.empty() && t.back() == ' ') t.pop_back();
            const int glyphe = textes[i]->police.taille * PageEnregistree::kPpp / 72 / 2;
            if (textes[i]->x1 + glyphe * static_cast<int>(t.size()) > textes[i + 1]->x1)
                r.push_back(t + " | " + textes[i + 1]->texte);
        }
    }
    return r;
}

}  // namespace

// Texts that a vertical rule crosses, or that start less than `marge` after one (a third of a
// column unit keeps a text off its rule in print; texts set right
// with leading blanks aside: their blanks are narrow on paper).
std::vector<std::string> TextesSurLesRegles(const PageEnregistree& page, int marge) {
    std::vector<std::string> r;
    for (const auto& t : page.Commandes()) {
        if (t.genre != 'T' || t.texte.empty() || t.texte[0] == ' ') continue;
        const size_t fin = t.texte.find_last_not_of(' ') + 1;
        const int glyphe = t.police.taille * PageEnregistree::kPpp / 72 / 2;
        const int x1 = t.x1, x2 = t.x1 + glyphe * static_cast<int>(fin);
        for (const auto& l : page.Commandes()) {
            if (l.genre != 'L' || l.x1 != l.x2 || l.page != t.page) continue;
            if (t.y1 < std::min(l.y1, l.y2) || t.y1 > std::max(l.y1, l.y2)) continue;
            if (l.x1 > x1 - marge && l.x1 < x2) r.push_back(t.texte + " | " + std::to_string(l.x1 - x1));
        }
    }
    return r;
}

// Every field of the general ranking, a club with its federation, seven-figure licences and three
// games: no text runs into the next column, and each game's heading sits inside its block.
TEST(Classement, ColonnesDuClassementGeneralLisibles) {
    auto partie = PartieClassee(TypePartie::Trap);
    partie->regles.numeroPartieSerie = 3;
    partie->regles.nbPartiesSerie = 3;
    for (int t = 0; t < 5; ++t) {
        std::snprintf(partie->tables[t].federation, 3, "FR");
        std::snprintf(partie->tables[t].club, 6, "C0100");
        std::snprintf(partie->tables[t].licence, 8, "1234500");
        std::snprintf(partie->tables[t].serie, 3, "2A");
        for (int g = 0; g < 2; ++g) partie->tables[t].scoresSerie[g] = 400 + t, partie->tables[t].rangsSerie[g] = t + 1;
    }
    partie->topsSerie[0] = partie->topsSerie[1] = 450;
    auto p = Reglages({kRang, kTable, kNom, kPoints, kPourcentage, kClub, kLicence, kSerie}, true);
    const Classement c = ClassePuisPrepare(*partie, p, true);
    PageEnregistree page;
    page.FixePaysage(true);
    EtatImpression etat;
    etat.m = MesureMetriques(page, 8);
    etat.dernierePage = 0;
    ImprimeClassement(page, *partie, p, etat, c, "t");
    EXPECT_EQ(Chevauchements(page), std::vector<std::string>{});
    EXPECT_EQ(TextesSurLesRegles(page, etat.m.largeurColonne / 3), std::vector<std::string>{});
    // " Partie 2" between the solid rules of its block, 7 units apart.
    const int u = etat.m.largeurColonne;
    const auto* entete = page.Cherche(" Partie 2");
    ASSERT_TRUE(entete);
    int avant = -1, apres = 1 << 30;
    for (const auto& l : page.Commandes()) {
        if (l.genre != 'L' || l.x1 != l.x2 || l.trait != Trait::Plein) continue;
        if (l.x1 <= entete->x1) avant = std::max(avant, l.x1);
        else apres = std::min(apres, l.x1);
    }
    EXPECT_EQ(apres - avant, 7 * u);
    EXPECT_LE(entete->x1 + 9 * 33, apres);
    // "Points" and the gaps inside their rules.
    const auto* points = page.Cherche("Points");
    ASSERT_TRUE(points);
    EXPECT_GT(points->x1, 3);
}

// Sorted by name, an accented initial sits with its letter.
TEST(Classement, TriAlphabetiqueDesNomsAccentues) {
    auto partie = PartieEssai(4, 2);
    const char* noms[] = {"ZOLA \xC9mile", "\xC9TIENNE L\xE9" "a", "DURAND Zo\xE9", "ETAIX Paul"};
    for (int t = 0; t < 4; ++t) std::snprintf(partie->tables[t].nom, sizeof partie->tables[t].nom, "%s", noms[t]);
    auto p = Reglages({kNom});
    Cles(p, 1, 0);
    const Classement c = ClassePuisPrepare(*partie, p, false);
    EXPECT_EQ(c.sortie, (std::vector<int>{2, 3, 1, 0}));
}

// The game ranking with every field: a table at the top prints "100.00%", wider than its column's
// six units; every text stands inside its rules.
TEST(Classement, ColonnesDuClassementDeLaPartieLisibles) {
    auto partie = PartieClassee();
    auto p = Reglages({kRang, kTable, kNom, kPoints, kPourcentage, kClub, kLicence, kSerie});
    const Classement c = ClassePuisPrepare(*partie, p, false);
    PageEnregistree page;
    EtatImpression etat;
    etat.m = MesureMetriques(page, 8);
    etat.dernierePage = 0;
    ImprimeClassement(page, *partie, p, etat, c, "t");
    ASSERT_TRUE(page.Cherche("100.00%"));
    EXPECT_EQ(TextesSurLesRegles(page, etat.m.largeurColonne / 3), std::vector<std::string>{});
}
