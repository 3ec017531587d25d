#include <gtest/gtest.h>

#include <algorithm>

#include "arbitrage/impression/feuille.h"
#include "partie_essai.h"

using namespace impression;
using namespace essais_impression;
using namespace parametres::champ;

namespace {

struct Sheet {
    parametres::ParametresPartie p = parametres::ParametresParDefaut();
    PageEnregistree page;
    EtatImpression etat;
    ContextePartie ctx{"Partie du mardi", ""};

    Sheet() {
        etat.genre = Genre::Feuille;
        etat.texteDate = "Mardi  3 mars 2026 \xE0 20:15";
        etat.texteVersion = "7.0.0.1";
    }
    int Imprime(const Partie& partie, bool litiges = false) {
        page.FixePaysage(p.Octet(kPaysage) == 1);
        etat.m = MesureMetriques(page, 8);
        etat.premierePage = 0;
        etat.dernierePage = 99;
        return ImprimeFeuille(page, partie, p, etat, ctx, litiges);
    }
};

int Compte(const PageEnregistree& page, std::string_view texte) {
    const auto t = page.Textes();
    return static_cast<int>(std::count(t.begin(), t.end(), std::string(texte)));
}

}  // namespace

TEST(Feuille, LignesIntermediairesTousLesCinqCoups) {
    struct Cas {
        int n, intermediaires;
    } cas[] = {{5, 0}, {6, 1}, {11, 2}};
    for (const Cas& c : cas) {
        Sheet s;
        auto partie = PartieEssai(3, c.n);
        s.Imprime(*partie);
        EXPECT_EQ(Compte(s.page, "Cumul interm\xE9" "diaire"), c.intermediaires) << c.n;
        EXPECT_EQ(Compte(s.page, "TOP ="), 1);
        if (c.n == 11) {
            // After move 5 the top total is 10 + ... + 14 = 60, table 1 has 60, table 2 has 55.
            EXPECT_TRUE(s.page.Cherche("  60"));
            EXPECT_TRUE(s.page.Cherche("  55"));
            // Its label clear of the frame (5 units wide on the left boundary 2).
            EXPECT_GE(s.page.Cherche("Cumul interm\xE9" "diaire")->x1, 2 + 5 / 2 + 1);
        }
    }
}

// The texts that begin at a column's rule or at the frame (the move's number, the rack, the word,
// the reference, the labels of the intermediate and final rows) stand a third of a column unit
// right of the nearest vertical rule at their left, in each orientation.
TEST(Feuille, LesTextesNeTouchentPasLesFilets) {
    for (bool paysage : {false, true}) {
        SCOPED_TRACE(paysage ? "paysage" : "portrait");
        Sheet s;
        s.p.FixeOctet(kPaysage, paysage ? 1 : 0);
        s.p.FixeOctet(kFeuilleTirage, 1);
        auto partie = PartieEssai(3, 11);
        s.Imprime(*partie);
        const int cw = s.etat.m.largeurColonne;
        for (const char* texte : {"EE+L?NRS", " 1", "Cumul interm\xE9" "diaire", "TOP =", "\xC9" "cart", "P\xC9NALIT\xC9S"}) {
            SCOPED_TRACE(texte);
            const auto* t = s.page.Cherche(texte);
            ASSERT_NE(t, nullptr);
            int filet = -1;  // the nearest vertical rule at the text's left, on its page
            for (const auto& c : s.page.Commandes())
                if (c.genre == 'L' && c.x1 == c.x2 && c.page == t->page && c.x1 <= t->x1 &&
                    std::min(c.y1, c.y2) <= t->y1 + 1 && std::max(c.y1, c.y2) >= t->y1 - 1)
                    filet = std::max(filet, c.x1);
            EXPECT_GE(t->x1 - std::max(filet, 0), cw / 3) << "x " << t->x1 << ", filet " << filet;
        }
    }
}

// The tables' cells (points with a decision's mark such as "  12apS", the intermediate totals, the
// gaps and penalties, with or without the points shown against the top) keep the same third of a
// column unit between their letters and each rule of the cell, in each orientation.
TEST(Feuille, LesCellulesNeTouchentPasLeursFilets) {
    for (bool paysage : {false, true})
        for (bool negatif : {false, true}) {
            SCOPED_TRACE(std::string(paysage ? "paysage" : "portrait") + (negatif ? ", points contre le top" : ""));
            Sheet s;
            s.p.FixeOctet(kPaysage, paysage ? 1 : 0);
            s.p.FixeOctet(kFeuilleMotRetenu, 1);
            s.p.FixeOctet(kFeuilleTirage, 1);
            s.p.FixeOctet(kFeuillePointsNegatifs, negatif ? 1 : 0);
            auto partie = PartieEssai(3, 11);
            for (int m = 0; m < 11; ++m) partie->tables[0].decisions[m] = m % 2 ? 12 : 11;  // apS, aS
            partie->tables[1].points[0] = 1234;  // far above the top, its gap in four figures
            for (int m = 0; m < 11; ++m) partie->tables[1].cumuls[m] += 1234 - 10;
            partie->tables[2].pointsAvertissements = 100;
            s.Imprime(*partie);
            const int cw = s.etat.m.largeurColonne;
            const DispositionFeuille d = ColonnesFeuille(s.etat.m, s.page, s.p, 3, false);
            const int debutTables = d.bords[size_t(d.k)];
            const auto* entete = s.page.Cherche(" Pts");
            ASSERT_NE(entete, nullptr);
            int vues = 0, marquees = 0;
            for (const auto& c : s.page.Commandes()) {
                const size_t fin = c.texte.find_last_not_of(' ');
                // A cell's text holds figures, or a dash, an equals sign or a question mark.
                if (c.genre != 'T' || c.page != 0 || c.y1 <= entete->y1 || c.police.taille > 8 || fin == std::string::npos ||
                    c.texte.find_first_of("0123456789-=?") == std::string::npos)
                    continue;
                s.page.ChoisitPolice(c.police);
                const int debut = c.x1 + s.page.LargeurTexte(c.texte.substr(0, c.texte.find_first_not_of(' ')));
                const int bout = c.x1 + s.page.LargeurTexte(c.texte.substr(0, fin + 1));
                if (debut < debutTables) continue;
                const int gauche = debutTables + (debut - debutTables) / d.largeurTable * d.largeurTable;
                SCOPED_TRACE("\"" + c.texte + "\"");
                EXPECT_GE(debut - gauche, cw / 3);
                EXPECT_GE(gauche + d.largeurTable - bout, cw / 3);
                ++vues;
                if (c.texte.find("apS") != std::string::npos) ++marquees;
            }
            EXPECT_GE(vues, 3 * 11);
            EXPECT_GT(marquees, 0);
        }
}

TEST(Feuille, MarquesCellulesGrisesEtModifiees) {
    Sheet s;
    auto partie = PartieEssai(3, 2);
    Joueur& j1 = partie->tables[0];
    j1.decisions[0] = 12;  // apS
    j1.decisions[1] = 22;  // an average with a warning: no mark
    j1.modifies[1] = 1;
    Joueur& vide = partie->tables[2];
    for (int m = 0; m < 2; ++m) vide.points[m] = vide.cumuls[m] = -1;
    s.Imprime(*partie);
    const auto* aps = s.page.Cherche("  10apS");
    ASSERT_TRUE(aps);
    const auto* modifie = s.page.Cherche("  11 ");
    ASSERT_TRUE(modifie);
    EXPECT_TRUE(modifie->police.gras && modifie->police.italique && modifie->police.souligne);
    EXPECT_FALSE(aps->police.gras);
    // The marked cell stands at its column's left edge (or left of it, into its leading blanks,
    // when its mark would touch the right rule), the blank-led one a column unit further.
    EXPECT_GE(modifie->x1 - aps->x1, s.etat.m.largeurColonne);
    // Only the table without points has grey cells, one per move.
    int gris = 0;
    for (const auto& c : s.page.Commandes())
        if (c.genre == 'F') {
            EXPECT_EQ(c.couleur, 0xF0F0F0u);
            ++gris;
        }
    EXPECT_EQ(gris, 2);
}

TEST(Feuille, PaysageEnVingtCinqColonnes) {
    Sheet s;
    s.p.FixeOctet(kPaysage, 1);
    s.p.FixeOctet(kFeuilleMotRetenu, 1);
    s.p.FixeOctet(kFeuilleTirage, 1);
    auto partie = PartieEssai(30, 3);
    EXPECT_EQ(s.Imprime(*partie), 2);
    const DispositionFeuille d = ColonnesFeuille(s.etat.m, s.page, s.p, 30, false);
    EXPECT_EQ(d.k, 5);
    EXPECT_EQ(d.tablesParPage, 25);
    EXPECT_EQ(d.nbPages, 2);
    EXPECT_EQ(d.largeurTable, (s.page.Largeur() - d.bords[5]) / 25);
    EXPECT_TRUE(s.page.Contient("page 2/2", 1));
    EXPECT_TRUE(s.page.Cherche("  26"));
    // Landscape: no player block, the names band writes the names letter by letter.
    EXPECT_FALSE(s.page.Cherche("Nom Pr\xE9nom"));
    EXPECT_TRUE(s.page.Cherche("J"));
    // Rack with "+" after the kept letters and the reference.
    EXPECT_TRUE(s.page.Cherche("EE+L?NRS"));
    EXPECT_TRUE(s.page.Cherche("AEIRSTU"));
    EXPECT_TRUE(s.page.Cherche(" 2H"));
}

TEST(Feuille, ColonnesBorneesEtLitiges) {
    Metriques m;
    m.largeurColonne = 4;  // very wide paper for its column unit: C is capped by the 36 edges
    const DispositionFeuille d = ColonnesFeuille(m, 10000, false, 100, false, false, false);
    EXPECT_EQ(d.k, 2);
    EXPECT_EQ(d.tablesParPage, kNbBords - 3);
    EXPECT_EQ(d.nbPages, (100 + d.tablesParPage - 1) / d.tablesParPage);
    EXPECT_EQ(ColonnesFeuille(m, 10000, false, 100, false, false, true).tablesParPage, kMaxLitigesPage);

    // Disputes: C + 1 tables in dispute give two pages, the second holding exactly the last.
    Sheet s;
    s.etat.m = MesureMetriques(s.page, 8);
    const int c = ColonnesFeuille(s.etat.m, s.page, s.p, 50, true).tablesParPage;
    auto partie = PartieEssai(50, 2);
    for (int t = 0; t <= c; ++t) partie->tables[t * 2].litige = 1;
    partie->tables[0].cumulReclame = 0;
    partie->tables[2].cumulReclame = -10000;
    EXPECT_EQ(CompteLitiges(*partie), c + 1);
    EXPECT_EQ(TitreDialogueFeuille(*partie, true, 1), Format("Impression des litiges ( %d joueurs )", c + 1));
    EXPECT_EQ(s.Imprime(*partie, true), 2);
    EXPECT_TRUE(s.page.Contient(Format("JOUEUR %d ", 2 * c + 1), 1));
    EXPECT_FALSE(s.page.Contient(Format("JOUEUR %d ", 2 * c - 1), 1));
    EXPECT_TRUE(s.page.Contient(Format("JOUEUR %d ", 2 * c - 1), 0));
    EXPECT_TRUE(s.page.Cherche("   Top"));
    EXPECT_TRUE(s.page.Cherche("     ?"));
    partie->nbInscrits = 38;
    EXPECT_EQ(TitreDialogueFeuille(*partie, false, 1), "Impression des tables 1 \xE0 50 ( 38 joueurs + 12 tables vides )");
}

TEST(Feuille, FormeTexte) {
    auto partie = PartieEssai(4, 6);
    Joueur& j2 = partie->tables[1];
    j2.decisions[0] = 12;
    j2.decisions[3] = 25;
    j2.avertissements = 4;
    j2.pointsAvertissements = 5;
    std::snprintf(partie->tables[2].nom, sizeof partie->tables[2].nom, "%s",
                  "DE LA FONTAINE-MARTIN Jean-Baptiste");
    partie->tables[3].nom[0] = 0;
    for (int m = 0; m < 6; ++m) partie->tables[3].points[m] = partie->tables[3].cumuls[m] = -1;
    EtatImpression e;
    e.texteDate = "Mardi  3 mars 2026 \xE0 20:15";
    const std::string t = FeuilleTexte(Classee(*partie), e, {"Partie du mardi", ""});
    CompareReference("feuille.txt", t);
}

// The landscape sheet's slanted band of names: a name of 42 characters under one of the first
// columns stays inside the frame, shortened; a vacant table of a pairs game prints no "~".
TEST(Feuille, NomsRaccourcisParMotsEntiers) {
    struct Cas {
        const char* nom;
        int place;
        const char* attendu;
    } cas[] = {
        {"DUPONT J ~ GARNIER N", 40, "DUPONT J ~ GARNIER N"},
        {"MARTIN-LEFEBVRE DE LA TOUR M-C ~ GARNIER N", 38, "MARTIN-LEFEBVRE DE LA TOUR ~ GARNIER N"},
        {"MARTIN-LEFEBVRE DE LA TOUR M-C ~ GARNIER N", 30, "MARTIN-LEFEBVRE DE ~ GARNIER N"},
        {"DUPONT J ~ GARNIER N", 12, "DUPO ~ GARNI"},  // each partner keeps a name
        {"MARTIN-LEFEBVRE ~ GARNIER N", 20, "MARTIN ~ GARNIER N"},
        {"DE SAINT-EXUP\xC9RY-VILLENEUVE", 20, "DE SAINT-EXUP\xC9RY"},
        {"DE SAINTEXUP\xC9RYVILLENEUVE", 14, "DE SAINTEXUP\xC9R"},
        {"WWWWWWWWWW", 4, "WWWW"},
    };
    for (const Cas& c : cas) EXPECT_EQ(NomDansBande(c.nom, c.place), c.attendu) << c.nom << " / " << c.place;
}

// The landscape names band: every name stays whole by words inside the frame and on the page
// (smaller letters for a long one, each partner of a pair kept), and its slanted rules stop at
// the frame's left edge, with the word columns or without.
TEST(Feuille, BandeDesNomsDansLaPage) {
    for (bool paires : {false, true})
        for (bool colMot : {false, true}) {
            SCOPED_TRACE(std::string(paires ? "paires" : "individuel") + (colMot ? ", mots" : ", sans mots"));
            auto partie = PartieEssai(16, 22);
            partie->regles.partiePaires = paires ? 1 : 0;
            std::snprintf(partie->tables[0].nom, sizeof partie->tables[0].nom, "%s", "DE SAINT-EXUP\xC9RY-VILLENEUVE Jean-Baptiste");
            std::snprintf(partie->tables[1].nom, sizeof partie->tables[1].nom, "%s", "MARTIN-LEFEBVRE DE LA TOUR Marie-Christine");
            std::snprintf(partie->tables[4].nom, sizeof partie->tables[4].nom, "%s", "--table vide--");
            if (paires)
                for (int t = 0; t < 16; ++t)
                    if (t != 4) std::snprintf(partie->tables[t].nomPartenaire, sizeof partie->tables[t].nomPartenaire, "GARNIER No\xEBl %d", t);
            Sheet s;
            s.p.FixeOctet(kPaysage, 1);
            s.p.FixeOctet(kFeuilleMotRetenu, colMot ? 1 : 0);
            s.Imprime(*partie);
            int gauche = s.page.Largeur();
            for (const auto& c : s.page.Commandes())
                if (c.genre == 'L' && c.x1 == c.x2) gauche = std::min(gauche, c.x1);  // the frame's left edge
            const auto* basGrille = s.page.Cherche(colMot ? "N\xB0 de table" : "Table");  // the grid's last row
            ASSERT_TRUE(basGrille);
            // The band's letters, drawn one by one, each name going up to the right: a name ends
            // where the next one starts lower.
            std::vector<std::string> noms;
            int yPrecedent = -1;
            for (const auto& c : s.page.Commandes()) {
                if (c.genre != 'T' || c.texte.size() != 1 || c.y1 <= basGrille->y1) continue;
                if (yPrecedent < 0 || c.y1 > yPrecedent) noms.emplace_back();
                noms.back() += c.texte;
                yPrecedent = c.y1;
                EXPECT_GE(c.x1, gauche) << c.texte;
                EXPECT_LE(c.y1 + s.page.LargeurTexte("M"), s.page.Hauteur()) << c.texte;
                EXPECT_GE(c.police.taille, kTailleMinimaleBande);
            }
            ASSERT_EQ(noms.size(), 16u);
            for (int t = 0; t < 16; ++t) {
                std::string complet = NomTable(partie->tables[t], paires, 30);
                while (!complet.empty() && complet.back() == ' ') complet.pop_back();
                const std::string& imprime = noms[static_cast<size_t>(t)];
                // Whole words of the full (or shortened) name, and both partners.
                std::string abrege = complet;
                AbregeNom(abrege);
                size_t debut = 0;
                while (debut < imprime.size()) {
                    const size_t fin = std::min(imprime.find(' ', debut), imprime.size());
                    const std::string mot = imprime.substr(debut, fin - debut);
                    // A double name may keep its first half ("MARTIN" of "MARTIN-LEFEBVRE").
                    const bool entier = (" " + complet + " ").find(" " + mot + " ") != std::string::npos ||
                                        (" " + abrege + " ").find(" " + mot + " ") != std::string::npos ||
                                        (" " + complet).find(" " + mot + "-") != std::string::npos;
                    EXPECT_TRUE(entier || t == 0) << "table " << t + 1 << " : " << imprime;
                    debut = fin + 1;
                }
                if (paires && t != 4) {
                    EXPECT_NE(imprime.find(" ~ G"), std::string::npos) << imprime;
                }
            }
            for (const auto& c : s.page.Commandes())
                if (c.genre == 'L' && c.x1 != c.x2 && c.y1 != c.y2) {  // the slanted rules
                    EXPECT_GE(std::min(c.x1, c.x2), gauche);
                    EXPECT_LE(std::max(c.y1, c.y2), s.page.Hauteur());
                }
            EXPECT_EQ(NomTable(partie->tables[4], paires, 30).find('~'), std::string::npos);
        }
}

// The word column holds the display spelling of each top, with its accents (a joker keeps its
// lower-case letter and accent).
TEST(Feuille, MotsAccentues) {
    Sheet s;
    s.p.FixeOctet(kFeuilleMotRetenu, 1);
    s.ctx.graphie = [](const std::string& mot) {
        if (mot == "ECHOUE") return std::string("\xC9" "CHOU\xC9");
        if (mot == "eCHOUE") return std::string("\xE9" "CHOU\xC9");
        return mot;
    };
    auto partie = PartieEssai(3, 3);
    std::snprintf(partie->coups[0].solution.mot, 16, "ECHOUE");
    std::snprintf(partie->coups[2].solution.mot, 16, "eCHOUE");
    s.Imprime(*partie);
    EXPECT_EQ(Compte(s.page, "\xC9" "CHOU\xC9"), 1);
    EXPECT_EQ(Compte(s.page, "\xE9" "CHOU\xC9"), 1);
    EXPECT_EQ(Compte(s.page, "ECHOUE"), 0);
    EXPECT_EQ(Compte(s.page, "RAISONS"), 1);
}
