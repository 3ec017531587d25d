#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "arbitrage/impression/definitions_imprimees.h"
#include "arbitrage/impression/partie_imprimee.h"
#include "partie_essai.h"

using namespace impression;
using namespace essais_impression;
using namespace parametres::champ;

namespace {

// The texts drawn on one line of a page (same top) between two x, in x order, joined: a word
// drawn letter by letter reads whole again.
std::string Cellule(const PageEnregistree& page, int pg, int y, int x0, int x1) {
    std::vector<const PageEnregistree::Commande*> c;
    for (const auto& x : page.Commandes())
        if (x.genre == 'T' && x.page == pg && x.y1 == y && x.x1 >= x0 && x.x1 < x1) c.push_back(&x);
    std::stable_sort(c.begin(), c.end(), [](auto* a, auto* b) { return a->x1 < b->x1; });
    std::string t;
    for (auto* x : c) t += x->texte;
    return t;
}

// The solution cell of the row whose reference is `ref`.
std::string SolutionDeLaLigne(const PageEnregistree& page, const Metriques& m, const std::string& ref) {
    const auto* r = page.Cherche(ref);
    if (r == nullptr) return "<pas de " + ref + ">";
    const std::vector<int> e = BordsPartie(m.largeurColonne, 7, false);
    return Cellule(page, r->page, r->y1, e[2], e[3]);
}

struct Jeu {
    parametres::ParametresPartie p = parametres::ParametresParDefaut();
    PageEnregistree page;
    EtatImpression etat;
    Jeu() {
        etat.m = MesureMetriques(page, 8);
        p.FixeOctet(kImpressionGrille, 0);
    }
};

}  // namespace

TEST(PartieImprimee, SolutionsDecaleesEtCumul) {
    for (int decale : {0, 1}) {
        Jeu j;
        j.p.FixeOctet(kSolutionsDecalees, static_cast<uint8_t>(decale));
        auto partie = PartieEssai(3, 1);
        ImprimePartie(j.page, Classee(*partie), j.p, j.etat, {"Mardi", ""});
        // One move: with the shift its solution is on row 1 with its running total; without, the
        // first row holding a solution leaves the total out.
        EXPECT_EQ(j.page.Cherche("  10") != nullptr, true);
        int totaux = 0;
        for (const auto& t : j.page.Textes())
            if (t == "  10") ++totaux;
        EXPECT_EQ(totaux, decale ? 2 : 1) << decale;  // points, and the total when shifted
        EXPECT_EQ(SolutionDeLaLigne(j.page, j.etat.m, "H 1"), "S(A)LUER");
        EXPECT_TRUE(j.page.Cherche("Partie NORMALE de CLUB -  Nom : Mardi"));
    }
}

TEST(PartieImprimee, SousTops) {
    Jeu j;
    j.p.FixeOctet(kIndicationSousTop, 1);
    j.p.FixeOctet(kSolutionsDecalees, 0);
    auto partie = PartieEssai(3, 3);
    std::vector<std::vector<zozodurad::Solution>> listes(3);
    zozodurad::Solution autre;
    std::snprintf(autre.mot, sizeof autre.mot, "LAINES");
    autre.score = 10;  // equal to move 1's top
    listes[0] = {partie->coups[0].solution, autre};
    autre.score = 5;
    listes[1] = {partie->coups[1].solution, autre};
    // Move 3: no other word.
    listes[2] = {partie->coups[2].solution};
    partie->coups[0].indexChoisi = 0;
    partie->coups[1].indexChoisi = 0;
    partie->coups[2].indexChoisi = 0;
    ImprimePartie(j.page, Classee(*partie), j.p, j.etat, {"", ""}, listes);
    EXPECT_TRUE(j.page.Cherche(" "));
    EXPECT_TRUE(j.page.Cherche(" -  6"));   // 11 - 5
    EXPECT_TRUE(j.page.Cherche(" - 12"));   // no other word: the full score
    EXPECT_TRUE(j.page.Cherche(" en "));
    EXPECT_TRUE(j.page.Cherche("LAINES en A 1"));
    EXPECT_EQ(BordsPartie(10, 7, true)[8], 3 + 620);
    EXPECT_EQ(BordsPartie(10, 7, false)[8], 3 + 420);
}

TEST(PartieImprimee, TroisPremiers) {
    auto partie = PartieEssai(5, 2);
    // Tables 1 to 4 tied, 40 points above the top.
    for (int t = 0; t < 4; ++t) {
        partie->tables[t].cumuls[1] = partie->coups[1].topCumule + 40;
    }
    auto lignes = TroisPremiers(Classee(*partie));
    ASSERT_FALSE(lignes.empty());
    EXPECT_EQ(lignes[0], "  1.  4 joueurs ex-\xE6quo \xE0 61 pts ( +40 )");
    // Pairs: the two names joined by a tilde, shortened past 32 characters.
    auto paires = PartieEssai(3, 2);
    paires->regles.partiePaires = 1;
    std::snprintf(paires->tables[0].nom, 61, "DUPONT-MARTIN Jean-Charles");
    std::snprintf(paires->tables[0].nomPartenaire, 61, "DURAND Paul");
    lignes = TroisPremiers(Classee(*paires));
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_EQ(lignes[0], "  1.  DUPONT-MARTIN J-C ~ DURAND P : 21 pts ( TOP )");
    EXPECT_EQ(lignes[1], "  2.  JOUEUR 2 : 19 pts ( -2 )");  // no partner named: no dangling tilde
}

TEST(PartieImprimee, GrilleSeuleEtOptions) {
    Jeu j;
    auto partie = PartieEssai(2, 0);
    j.p.FixeOctet(kImpressionGrille, 0);
    PrepareOptionsPartie(j.p, *partie);
    EXPECT_EQ(j.p.Octet(kImpressionGrille), 1);
    EXPECT_EQ(j.p.Octet(kImpressionPartie), 0);
    EXPECT_EQ(j.p.Octet(kPlaceGrille), 100);
    ImprimePartie(j.page, Classee(*partie), j.p, j.etat, {"", ""});
    EXPECT_FALSE(j.page.Contient("Kalimbor"));  // no page line before the first move
    EXPECT_TRUE(j.page.Cherche("A"));
    // Landscape: no grid below the game.
    auto jouee = PartieEssai(2, 3);
    j.p.FixeOctet(kImpressionPartie, 1);
    j.p.FixeOctet(kPlaceGrille, 2);
    j.p.FixeOctet(kPaysage, 1);
    PrepareOptionsPartie(j.p, *jouee);
    EXPECT_EQ(j.p.Octet(kPlaceGrille), 1);
    BasculeImpressionGrille(j.p);
    EXPECT_EQ(j.p.Octet(kImpressionGrille), 0);
    EXPECT_EQ(j.p.Octet(kImpressionPartie), 1);
}

TEST(PartieImprimee, DefinitionsDesMotsPeuCourants) {
    Jeu j;
    j.p.FixeOctet(kDefinitionsMotsRares, 1);
    auto partie = PartieEssai(2, 4);
    partie->coups[1].marqueDefinition = 1;
    partie->coups[3].marqueDefinition = 1;
    // 200 lines for the second word: they cannot follow the first on the page.
    auto definitions = [](const zozodurad::Coup& c, int numero) {
        std::vector<std::string> l = {Format("%3d: %s d\xE9" "finition", numero, c.solution.mot)};
        if (numero == 2) l.resize(200, "     suite");
        return l;
    };
    ImprimePartie(j.page, Classee(*partie), j.p, j.etat, {"", ""}, {}, definitions);
    EXPECT_TRUE(j.page.Cherche("(1)"));
    EXPECT_TRUE(j.page.Cherche("(2)"));
    EXPECT_TRUE(j.page.Cherche("  1: ") && j.page.Cherche("  1: ")->page == 0);
    EXPECT_TRUE(j.page.Contient("RAISONS d\xE9" "finition", 0));
    EXPECT_TRUE(j.page.Cherche("  2: ") && j.page.Cherche("  2: ")->page == 1);
    EXPECT_EQ(j.page.NbPages(), 2);
}

namespace {

// A dictionary's display spelling for the tests: E at either end of ECHOUE accented, OE of COEUR
// as a ligature; a lower-case letter (a joker) takes the lower-case accent.
std::string GraphieEssai(const std::string& mot) {
    std::string r;
    std::string majuscules = mot;
    for (char& c : majuscules) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (majuscules == "ECHOUE")
        for (size_t i = 0; i < mot.size(); ++i)
            r += (i == 0 || i == 5) ? (mot[i] == 'e' ? '\xE9' : '\xC9') : mot[i];
    else if (majuscules == "COEUR")
        r = std::string(1, mot[0]) + (mot[1] == 'o' || mot[2] == 'e' ? "oe" : "\x8C") + mot.substr(3);
    else
        r = mot;
    return r;
}

}  // namespace

// The solution cell: the display spelling with its accents; on a numbered row the jokers are the
// first two lower-case letters of the word, adjacent ones in one pair, the spelling asked without
// mask (capitals); on the last row of the shifted layout each joker has its own pair and keeps
// its lower-case accent.
TEST(PartieImprimee, SolutionAccentueeEtJokers) {
    ContextePartie ctx{"", ""};
    ctx.graphie = GraphieEssai;
    struct Cas {
        const char* mot;
        bool derniere;
        const char* attendu;
    };
    for (const Cas& c : {Cas{"ECHOUE", false, "\xC9" "CHOU\xC9"}, Cas{"eCHOUE", false, "(\xC9)CHOU\xC9"},
                         Cas{"eCHOUE", true, "(\xE9)CHOU\xC9"}, Cas{"RAISonS", false, "RAIS(ON)S"},
                         Cas{"RAISonS", true, "RAIS(O)(N)S"}, Cas{"sALUEr", false, "(S)ALUE(R)"},
                         Cas{"COEUR", false, "C\x8CUR"}, Cas{"COEUr", true, "C\x8CU(R)"}}) {
        EXPECT_EQ(SolutionImprimee(c.mot, c.derniere, ctx), c.attendu) << c.mot << " " << c.derniere;
    }
    // Without a dictionary the word as stored.
    EXPECT_EQ(SolutionImprimee("eCHOUE", false, {"", ""}), "(E)CHOUE");
    // The accented words reach the page; the job's names follow the options.
    for (int decale : {0, 1}) {
        Jeu j;
        j.p.FixeOctet(kSolutionsDecalees, static_cast<uint8_t>(decale));
        auto partie = PartieEssai(2, 2);
        std::snprintf(partie->coups[1].solution.mot, 16, "eCHOUE");
        ImprimePartie(j.page, Classee(*partie), j.p, j.etat, ctx);
        EXPECT_EQ(SolutionDeLaLigne(j.page, j.etat.m, " 2H"), decale ? "(\xE9)CHOU\xC9" : "(\xC9)CHOU\xC9");
    }
    parametres::ParametresPartie p = parametres::ParametresParDefaut();
    p.FixeOctet(kImpressionGrille, 1);
    p.FixeOctet(kDefinitionsMotsRares, 1);
    EXPECT_EQ(TitreDocumentPartie(p), "PARTIE-D\xC9" "FINITION + GRILLE");
    p.FixeOctet(kDefinitionsMotsRares, 0);
    EXPECT_EQ(TitreDocumentPartie(p), "PARTIE + GRILLE");
    p.FixeOctet(kDefinitionsMotsRares, 1);
    p.FixeOctet(kImpressionGrille, 0);
    EXPECT_EQ(TitreDocumentPartie(p), "PARTIE SEULE");
}

// Rack and solution letters one at a time: J and Q in italic, the others upright, a fifth of a
// column further after a J.
TEST(PartieImprimee, JEtQEnItalique) {
    Jeu j;
    auto partie = PartieEssai(2, 1);
    std::snprintf(partie->coups[0].tirage, sizeof partie->coups[0].tirage, "JQEIRSU");
    std::snprintf(partie->coups[0].solution.mot, 16, "JeQUIS");
    ImprimePartie(j.page, Classee(*partie), j.p, j.etat, {"", ""});
    const std::vector<int> e = BordsPartie(j.etat.m.largeurColonne, 7, false);
    std::vector<const PageEnregistree::Commande*> lettres;
    for (const auto& c : j.page.Commandes())
        if (c.genre == 'T' && c.texte.size() == 1 && c.x1 >= e[2] && c.x1 < e[3]) lettres.push_back(&c);
    ASSERT_EQ(lettres.size(), 8u);  // J ( E ) Q U I S
    std::string mot;
    for (auto* c : lettres) {
        mot += c->texte;
        EXPECT_EQ(c->police.italique, c->texte == "J" || c->texte == "Q") << c->texte;
    }
    EXPECT_EQ(mot, "J(E)QUIS");
    const int glyphe = 8 * PageEnregistree::kPpp / 72 / 2;
    EXPECT_EQ(lettres[1]->x1 - lettres[0]->x1, glyphe + j.etat.m.largeurColonne / 5);  // after the J
    EXPECT_EQ(lettres[2]->x1 - lettres[1]->x1, glyphe);
    int italiquesTirage = 0;
    for (const auto& c : j.page.Commandes())
        if (c.genre == 'T' && c.x1 >= e[1] && c.x1 < e[2] && c.police.italique) ++italiquesTirage;
    EXPECT_EQ(italiquesTirage, 2);
}

// A youth game: a top above the requested level gets "+" after its word, and the legend is printed
// under the first three; nothing of it in a game without such a top.
TEST(PartieImprimee, MarqueEtLegendeDuNiveauJeune) {
    for (bool marque : {false, true}) {
        Jeu j;
        auto partie = PartieEssai(3, 4);
        partie->partieJeune = 1;
        partie->coups[2].horsNiveauJeune = marque ? 1 : 0;
        ImprimePartie(j.page, Classee(*partie), j.p, j.etat, {"", ""});
        EXPECT_EQ(j.page.Cherche(kLegendeNiveau) != nullptr, marque);
        const PageEnregistree::Commande* plus = nullptr;  // a "+" right of the racks
        for (const auto& c : j.page.Commandes())
            if (c.genre == 'T' && c.texte == "+" && c.x1 > BordsPartie(j.etat.m.largeurColonne, 7, false)[2]) plus = &c;
        ASSERT_EQ(plus != nullptr, marque);
        if (!marque) continue;
        // On move 3's row, after its word, before the reference column.
        const auto* ref = j.page.Cherche("H 3");
        ASSERT_TRUE(ref);
        EXPECT_EQ(plus->y1, ref->y1);
        EXPECT_EQ(plus->police.taille, 8);
        const std::vector<int> e = BordsPartie(j.etat.m.largeurColonne, 7, false);
        EXPECT_GT(plus->x1, e[2] + 10 + 6 * 33);
        EXPECT_LT(plus->x1 + 33, e[3]);
        // The legend comes after the first three.
        EXPECT_GT(j.page.Cherche(kLegendeNiveau)->y1, j.page.Cherche("  1.  JOUEUR 1                       : 46 pts ( TOP )")->y1);
    }
}

namespace {

// The recording page with Courier New as wide as the real one (six tenths of its size).
class PageCourierReel : public PageEnregistree {
public:
    int LargeurTexte(std::string_view texte) override {
        if (PoliceCourante().famille != "Courier New") return PageEnregistree::LargeurTexte(texte);
        return PoliceCourante().taille * kPpp / 72 * 6 / 10 * static_cast<int>(texte.size());
    }
};

}  // namespace

// The board right of the game: a rule 3 units wide along its top; the first three, whose lines
// are wider than the table in a pairs game, go below the board rather than over its row letters.
TEST(PartieImprimee, TroisPremiersHorsDeLaGrille) {
    for (bool paires : {false, true}) {
        PageCourierReel page;
        EtatImpression etat;
        etat.m = MesureMetriques(page, 8);
        parametres::ParametresPartie p = parametres::ParametresParDefaut();
        p.FixeOctet(kImpressionGrille, 1);
        p.FixePlaceGrille(1);
        auto partie = PartieEssai(4, 6);
        partie->regles.partiePaires = paires ? 1 : 0;
        for (int t = 0; t < 4; ++t) {
            std::snprintf(partie->tables[t].nom, 61, "DE SAINT-EXUP\xC9RY-VILLENEUVE Jean-Baptiste %d", t);
            if (paires) std::snprintf(partie->tables[t].nomPartenaire, 61, "MARTIN-LEFEBVRE Marie-Christine");
        }
        ImprimePartie(page, Classee(*partie), p, etat, {"", ""});
        const int r = BordsPartie(etat.m.largeurColonne, 7, false)[8];
        const int gauche = r + etat.m.largeurColonne;
        const PageEnregistree::Commande* regle = nullptr;
        for (const auto& c : page.Commandes())
            if (c.genre == 'L' && c.epaisseur == 3) regle = &c;
        ASSERT_TRUE(regle);
        EXPECT_EQ(regle->x1, gauche);
        EXPECT_EQ(regle->y1, regle->y2);
        const int cote = regle->x2 - regle->x1;
        EXPECT_EQ(cote, std::min(page.Hauteur() - regle->y1, page.Largeur() - gauche));
        const int bas = regle->y1 + cote;
        int lignes = 0;
        for (const auto& c : page.Commandes()) {
            if (c.genre != 'T' || c.police.famille != "Courier New") continue;
            ++lignes;
            page.ChoisitPolice(c.police);
            const int droite = c.x1 + page.LargeurTexte(c.texte);
            EXPECT_TRUE(droite <= gauche || c.y1 >= bas) << c.texte << " " << droite << " " << gauche;
        }
        EXPECT_EQ(lignes, 3);
    }
}

// Definitions on paper as on screen: the mark-up read, never printed ('*' bold, '+' italic, '>'
// an arrow drawn before the cross-referenced word, '|' a bold I); long texts wrapped at blanks
// inside the page.
TEST(PartieImprimee, DefinitionsSansBalises) {
    EXPECT_EQ(MorceauxDefinition("*POLJ\xC9* n.m. +Plur.+ polj\xE9s."),
              (std::vector<MorceauDefinition>{{"POLJ\xC9", true, false, false},
                                              {" n.m. ", false, false, false},
                                              {"Plur.", false, true, false},
                                              {" polj\xE9s.", false, false, false}}));
    EXPECT_EQ(TexteDefinition(MorceauxDefinition("+Syn. >acteur ; >#com\xE9" "dien.+ |^2")),
              "Syn. ->acteur ; ->com\xE9" "dien. I2");
    Jeu j;
    j.p.FixeOctet(kDefinitionsMotsRares, 1);
    auto partie = PartieEssai(2, 2);
    partie->coups[0].marqueDefinition = 1;
    std::string longue = "     *ACTEUR* n.m.";
    for (int i = 0; i < 30; ++i) longue += " +Syn.+ >com\xE9" "dien ;";
    auto definitions = [&](const zozodurad::Coup&, int numero) {
        return std::vector<std::string>{Format("%3d: *POLJ\xC9* n.m. +Plur.+ polj\xE9s. +Syn. >ouvala.+", numero), longue};
    };
    ImprimePartie(j.page, Classee(*partie), j.p, j.etat, {"", ""}, {}, definitions);
    const auto* tete = j.page.Cherche("  1: ");
    ASSERT_TRUE(tete);
    int lignesDefinition = 0, fleches = 0;
    std::set<int> hauteurs;
    for (const auto& c : j.page.Commandes()) {
        if (c.y1 < tete->y1) continue;
        if (c.genre == 'L') ++fleches;
        if (c.genre != 'T') continue;
        ++lignesDefinition;
        hauteurs.insert(c.y1);
        EXPECT_EQ(c.texte.find_first_of("*+>|#^"), std::string::npos) << c.texte;
        j.page.ChoisitPolice(c.police);
        EXPECT_LE(c.x1 + j.page.LargeurTexte(c.texte), j.page.Largeur() - 20) << c.texte;
        if (c.texte == "POLJ\xC9" || c.texte == "ACTEUR") {
            EXPECT_TRUE(c.police.gras);
        }
        if (c.texte == "Plur.") {
            EXPECT_TRUE(c.police.italique);
        }
    }
    EXPECT_GT(lignesDefinition, 0);
    EXPECT_EQ(fleches, 31 * 3);         // each arrow: its shaft and two strokes of its head
    EXPECT_GE(hauteurs.size(), 4u);     // the long text wrapped
}

// Enlarged print in landscape with many moves: the table goes on, headed again, on the next page
// rather than running off the paper.
TEST(PartieImprimee, TableauPlusHautQueLaPage) {
    PageEnregistree page;
    page.FixePaysage(true);
    EtatImpression etat;
    etat.m = MesureMetriques(page, 16);
    etat.m.hauteurLigne8 = MesureMetriques(page, 8).hauteurLigne;
    parametres::ParametresPartie p = parametres::ParametresParDefaut();
    p.FixeOctet(kImpressionGrille, 0);
    p.FixeOctet(kTroisPremiers, 0);
    auto partie = PartieEssai(3, 30);
    ImprimePartie(page, Classee(*partie), p, etat, {"", ""});
    ASSERT_EQ(page.NbPages(), 2);
    for (int pg : {0, 1}) {
        const auto t = page.Textes(pg);
        EXPECT_NE(std::find(t.begin(), t.end(), "SOLUTION"), t.end()) << pg;
    }
    for (const auto& c : page.Commandes()) {
        if (c.genre == 'T') {
            EXPECT_LE(c.y1 + etat.m.hauteurLigne * 3 / 4, page.Hauteur()) << c.texte;  // texts a quarter line down
        }
        if (c.genre == 'L') {
            EXPECT_LE(std::max(c.y1, c.y2), page.Hauteur());
        }
    }
    EXPECT_TRUE(page.Cherche("  30"));  // the last move's points
}

// Each definition entry carries the number of its word's marker: a marked word without any
// definition to print leaves its number unused rather than giving it to the next word.
TEST(PartieImprimee, DefinitionsNumeroteesCommeLeursMarques) {
    Jeu j;
    j.p.FixeOctet(kDefinitionsMotsRares, 1);
    j.p.FixeOctet(kSolutionsDecalees, 0);
    auto partie = PartieEssai(2, 4);
    for (int m : {0, 1, 3}) partie->coups[m].marqueDefinition = 1;
    std::snprintf(partie->coups[3].solution.mot, 16, "POLJE");
    auto definitions = [](const zozodurad::Coup& c, int numero) -> std::vector<std::string> {
        if (std::string(c.solution.mot) == "RAISONS") return {};  // no definition for move 2's word
        return {Format("%3d: *%s*", numero, c.solution.mot)};
    };
    ImprimePartie(j.page, Classee(*partie), j.p, j.etat, {"", ""}, {}, definitions);
    const auto* marque = j.page.Cherche("(3)");
    ASSERT_TRUE(marque);
    const auto* ref = j.page.Cherche(" 4H");
    ASSERT_TRUE(ref);
    EXPECT_EQ(marque->y1, ref->y1);  // (3) on move 4's row
    const auto* entree = j.page.Cherche("  3: ");
    ASSERT_TRUE(entree);
    EXPECT_FALSE(j.page.Cherche("  2: "));
    EXPECT_TRUE(j.page.Cherche("POLJE"));
    EXPECT_EQ(j.page.Cherche("POLJE")->y1, entree->y1);  // entry 3 is POLJE's
}

// Texts that are all mark-up, all arrows or one word longer than the line: nothing wider than
// the width, nothing lost but the marks.
TEST(PartieImprimee, DefinitionsExtremes) {
    PageEnregistree page;
    Police p;
    const int largeur = 400;
    for (const std::string& t : {std::string(), std::string("**++#^"), std::string(40, '>'), std::string(120, 'A'),
                                 "*" + std::string(60, 'B') + "* +" + std::string(30, 'c') + "+"}) {
        const auto lignes = CoupeDefinition(page, p, MorceauxDefinition(t), largeur);
        std::string relu;
        for (const auto& l : lignes) {
            int w = 0;
            for (const auto& m : l) {
                p.gras = m.gras;
                p.italique = m.italique;
                page.ChoisitPolice(p);
                w += m.fleche ? LargeurFleche(page, p) : page.LargeurTexte(m.texte);
                relu += m.fleche ? std::string("->") : m.texte;
            }
            EXPECT_LE(w, largeur) << t;
        }
        std::string attendu = TexteDefinition(MorceauxDefinition(t));
        std::erase(attendu, ' ');
        std::erase(relu, ' ');
        EXPECT_EQ(relu, attendu) << t;
    }
}
