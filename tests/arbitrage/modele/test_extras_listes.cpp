// Search output lists: the game overview, the move-choice list and its titles, the playable
// benjamins and extensions of a top.
#include "arbitrage/modele/listes_sortie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "arbitrage/modele/definitions_arbitrage.h"
#include "arbitrage/modele/tops.h"
#include "tests/arbitrage/modele/moteur_aides.h"
#include "tests/arbitrage/modele/extras_aides.h"
#include "tests/outils/aides_essais.h"

using namespace zozodurad;
using essais_extras::SonsEssai;
using Lignes = std::vector<std::string>;

namespace {

// Checks the text that the output lists show, column by column, for moves whose result is known.
// Most tests fill a game and an engine by hand with solutions from this helper, then compare the
// titles and rows returned. The later ones run a real search on a tiny word graph and also check
// that the grid is empty afterwards. Rows and columns count from 0 here but are shown from 1 or A:
// horizontal (7, 3) reads "H 4", while vertical (4, 8) reads "9E", the column first.
Solution Sol(const char* mot, int direction, int ligne, int colonne, int32_t score) {
    Solution s;
    s.direction = uint8_t(direction);
    s.ligne = uint8_t(ligne);
    s.colonne = uint8_t(colonne);
    std::snprintf(s.mot, kTailleMotSolution, "%s", mot);
    s.score = score;
    return s;
}

TEST(ListesSortie, ResumeDePartie) {
    Partie p;
    // Three moves are complete, at indexes 0 to 2. The title takes its 39 points from the running
    // total of the last of them.
    p.coupCourant = 3;
    std::snprintf(p.coups[0].tirage, kTailleTirage, "ABCDEFG");
    p.coups[0].solution = Sol("CAFE", kHorizontal, 7, 3, 20);
    p.coups[0].topCumule = 20;
    std::snprintf(p.coups[1].tirage, kTailleTirage, "ABDEFGH");
    // The first three letters were kept from the previous rack, so ABDEFGH is shown as ABD+EFGH.
    p.coups[1].nbGardees = 3;
    p.coups[1].solution = Sol("BEAU", kVertical, 4, 8, 12);
    // This flag puts the star after BEAU, and only while the etoile option is set: the second
    // summary below turns it off and the star goes.
    p.coups[1].solution.graphe2 = 1;
    p.coups[1].topCumule = 32;
    std::snprintf(p.coups[2].tirage, kTailleTirage, "ABC");
    p.coups[2].nbGardees = 3;  // every letter kept: the '+' left at the end is dropped
    p.coups[2].solution = Sol("BAC", kHorizontal, 0, 0, 7);
    p.coups[2].horsNiveauJeune = 1;
    p.coups[2].topCumule = 39;
    // The angle brackets around BAC need a word flagged horsNiveauJeune; the other two moves of
    // this same game have none.
    p.partieJeune = 1;

    OptionsResume o;
    o.etoile = true;
    const ResumePartie r = AfficheResumePartie(p, o);
    EXPECT_EQ(r.titre, " 3 Coups;   39 Points; La partie n'est pas termin\xC3\xA9" "e !.");
    EXPECT_EQ(r.lignes, (Lignes{std::string(" 1 ABCDEFG   ") + "CAFE           " + " H 4  20",
                                std::string(" 2 ABD+EFGH  ") + "BEAU*          " + "  9E  12",
                                std::string(" 3 ABC       ") + "<BAC>          " + " A 1   7"}));
    // A rejected draw, a larger rack, the display spelling.
    p.coups[1].rejete = 1;
    // A larger rack widens the draw column by two characters and the word column gives them up, so
    // the positions stay aligned.
    p.regles.tailleTirage = 9;
    o.etoile = false;
    // The callback returns single-byte text, which the summary turns into UTF-8. An empty string
    // means no special spelling, so move 2 keeps the word of its solution.
    o.graphie = [](int coup) { return coup == 0 ? std::string("caf\xE9") : std::string(); };
    const ResumePartie g = AfficheResumePartie(p, o);
    EXPECT_EQ(g.lignes[0], std::string(" 1 ABCDEFG     ") + "caf\xC3\xA9          " + "H 4  20");
    // A rejected draw gets a leading minus and loses the '+' between kept and new letters,
    // although nbGardees is still 3.
    EXPECT_EQ(g.lignes[1], std::string(" 2 -ABDEFGH    ") + "BEAU          " + " 9E  12");
    o.titreSeul = true;
    EXPECT_TRUE(AfficheResumePartie(p, o).lignes.empty());

    // The end of the game: what is left in the bag and on the rack.
    struct Cas {
        std::map<char, int> sac;
        const char* tirage;
        const char* fin;
    };
    const Cas cas[] = {
        {{}, "", "Il ne reste plus de lettre."},
        {{{'E', 2}}, "AI", "Il reste  4 Voyelles."},
        {{{'E', 1}}, "", "Il reste 1 Voyelle."},
        {{{'E', 2}}, "B", "Il reste 1 Consonne."},
        {{{'B', 1}, {'E', 1}}, "TA", "Il reste  3 Consonnes."},
    };
    for (const Cas& c : cas) {
        Partie f;
        f.coupCourant = 3;
        f.coups[2].topCumule = 39;
        f.finPartie = 1;
        // The bag is emptied first so that the letters of the case are the only ones counted.
        for (auto& l : f.lettres) l.dansSac = 0;
        // Letters start at index 1 in this table, so A is 1 and Z is 26.
        for (auto [lettre, n] : c.sac) f.lettres[lettre - 'A' + 1].dansSac = uint8_t(n);
        // The letters left on the rack are stored with the move after the last one played, at
        // index coupCourant.
        std::snprintf(f.coups[3].reliquat, kTailleTirage, "%s", c.tirage);
        OptionsResume titreSeul;
        titreSeul.titreSeul = true;
        EXPECT_EQ(AfficheResumePartie(f, titreSeul).titre, std::string(" 3 Coups;   39 Points; ") + c.fin) << c.fin;
    }
}

// Holds what AfficheSolutions reads: an engine, a game and the display options. Coup0() gives the
// results of move 0, the current one as long as coupCourant is not changed.
struct Choix {
    Choix() : moteur(CreeMoteur()) {}
    ResultatsCoup& Coup0() { return moteur->resultats[0]; }
    std::unique_ptr<Moteur> moteur;
    Partie partie;
    OptionsChoix options;
};

TEST(ListesSortie, ListeDesPossibilites) {
    Choix c;
    c.Coup0().solutions.Insere(Sol("CAFE", kHorizontal, 7, 3, 20));
    c.Coup0().solutions.Insere(Sol("BEAU", kVertical, 4, 8, 12));
    c.Coup0().solutions.Insere(Sol("CAF", kHorizontal, 7, 7, 20));
    // The title takes its count from nbPlacements, not from the list, so a test that inserts
    // solutions by hand must set it too.
    c.Coup0().nbPlacements = 3;
    ListeChoix l = AfficheSolutions(*c.moteur, c.partie, nullptr, c.options);
    EXPECT_EQ(l.titre, "Coup n\xC2\xB0  1.      3 Possibilit\xC3\xA9s");
    // Rows go down by score whatever the order of insertion: BEAU went in second and comes out
    // last. The final column is the gap to the best score, 20 - 12 = 8, and stays blank for moves
    // that equal it.
    EXPECT_EQ(l.lignes, (Lignes{"  1 CAFE            H 4   20     ", "  2 CAF             H 8   20     ",
                                "  3 BEAU             9E   12 -  8"}));
    // The move already played shows the previous number; a display spelling replaces the word.
    c.partie.coupCourant = 1;
    // Index 1 would normally be titled move 2. As it is already played, the title stays at 1.
    c.partie.coups[1].joue = 1;
    // The list is read from the results of the current move, so they have to be copied along with
    // the change of coupCourant.
    c.moteur->resultats[1] = c.Coup0();
    c.options.graphie = [](const Solution& s) { return std::string(s.mot) == "CAFE" ? "caf\xE9" : ""; };
    l = AfficheSolutions(*c.moteur, c.partie, nullptr, c.options);
    EXPECT_EQ(l.titre, "Coup n\xC2\xB0  1.      3 Possibilit\xC3\xA9s");
    EXPECT_EQ(l.lignes[0], "  1 caf\xC3\xA9            H 4   20     ");

    // Top of tops titles.
    c.partie.coupCourant = 0;
    c.moteur->topDesTopsAffiche = true;
    std::snprintf(c.partie.coups[0].tirage, kTailleTirage, "ABCDEFG");
    EXPECT_EQ(AfficheSolutions(*c.moteur, c.partie, nullptr, c.options).titre,
              "Top des tops du coup  1.        3 Possibilit\xC3\xA9s");
    // With this flag the title names the rack of the move in place of its number.
    c.moteur->avecReliquat = true;
    EXPECT_EQ(AfficheSolutions(*c.moteur, c.partie, nullptr, c.options).titre,
              "Top des tops avec ABCDEFG.        3 Possibilit\xC3\xA9s");
}

TEST(ListesSortie, LigneSouligneeEnCentUnieme) {
    // The list shows at most 100 moves. With 150 placements found, a 101st row marks that there
    // are more; with exactly 100, no such row is added.
    for (int32_t nb : {150, 100}) {
        Choix c;
        for (int i = 0; i < 100; ++i) c.Coup0().solutions.Insere(Sol("AB", kHorizontal, 7, 7, 500 - i));
        c.Coup0().nbPlacements = nb;
        const ListeChoix l = AfficheSolutions(*c.moteur, c.partie, nullptr, c.options);
        if (nb > 100) {
            ASSERT_EQ(l.lignes.size(), 101u);
            EXPECT_EQ(l.lignes[100], kLigneSoulignee);
        } else {
            ASSERT_EQ(l.lignes.size(), 100u);
        }
        // Scores go down from 500 by one, so the hundredth is 401, which is 99 behind the best.
        EXPECT_EQ(l.lignes[99], "100 AB              H 8  401 - 99");
    }
}

TEST(ListesSortie, PossibilitesDUnMot) {
    struct Cas {
        int32_t nb;
        const char* titre;
    };
    const Cas cas[] = {{0, "Pas de possibilit\xC3\xA9 pour CAFE !"},
                       {1, "1 seule possibilit\xC3\xA9 pour CAFE !"},
                       {2, "2 possibilit\xC3\xA9s pour CAFE."}};
    for (const Cas& k : cas) {
        Choix c;
        // A word in filtreMot switches the display to listeAnnexe and nbListeAnnexe. The results
        // of the move stay empty here and are not what is shown.
        std::snprintf(c.moteur->filtreMot, kTailleFiltreMot, "CAFE");
        for (int i = 0; i < k.nb; ++i) c.moteur->listeAnnexe.Insere(Sol("CAFE", kHorizontal, 7, 3 + i, 20 - i));
        c.moteur->nbListeAnnexe = k.nb;
        const ListeChoix l = AfficheSolutions(*c.moteur, c.partie, nullptr, c.options);
        EXPECT_EQ(l.titre, k.titre);
        EXPECT_EQ(l.lignes.size(), size_t(k.nb));
    }
    Choix c;
    SonsEssai sons;
    c.options.sons = &sons;
    std::snprintf(c.moteur->filtreMot, kTailleFiltreMot, "CAFZ");
    // A count of -1 means that the word does not exist, whereas 0 means a word that cannot be
    // placed. The two have different titles, and the unknown word also gets a row of its own.
    c.moteur->nbListeAnnexe = -1;
    const ListeChoix l = AfficheSolutions(*c.moteur, c.partie, nullptr, c.options);
    EXPECT_EQ(l.titre, "Mot INCONNU");
    EXPECT_TRUE(l.motInconnu);
    EXPECT_EQ(l.lignes, (Lignes{"  ----- Mot INCONNU -----  "}));
    EXPECT_EQ(sons.joues, (Lignes{kSonAttention2}));
    // Silent mode drops the sound, so the count stays at one after the second display.
    c.options.silencieux = true;
    AfficheSolutions(*c.moteur, c.partie, nullptr, c.options);
    EXPECT_EQ(sons.joues.size(), 1u);
}

TEST(ListesSortie, PossibilitesDUnMotTape) {
    const std::vector<uint8_t> g = essais::ConstruitGraphe({"ABC", "BC", "XYZ"});
    auto partie = moteur_essais::NouvellePartie("ABC", {{'Z', 40}});
    auto moteur = CreeMoteur();
    VideGrille(moteur->grille, *partie);
    SonsEssai sons;
    OptionsChoix o;
    o.sons = &sons;
    // The typed word may be in lower case. On an empty grid ABC must cover the centre square,
    // which any of its three letters can do, hence three placements.
    const ListeChoix abc = PossibilitesDuMot(*moteur, *partie, "abc", g.data(), o);
    EXPECT_EQ(abc.titre, "3 possibilit\xC3\xA9s pour ABC.");
    EXPECT_EQ(abc.lignes.size(), 3u);
    EXPECT_TRUE(sons.joues.empty());
    EXPECT_EQ(moteur->resultats[0].nbPlacements, 0);  // the move's own results are not touched
    // XYZ is in the graph but the rack ABC cannot form it. ZZZ is not in the graph at all, so it
    // gets the unknown-word title and the other sound.
    EXPECT_EQ(PossibilitesDuMot(*moteur, *partie, "XYZ", g.data(), o).titre, "Pas de possibilit\xC3\xA9 pour XYZ !");
    EXPECT_EQ(sons.joues, (Lignes{kSonAttention1}));
    EXPECT_EQ(PossibilitesDuMot(*moteur, *partie, "ZZZ", g.data(), o).titre, "Mot INCONNU");
    EXPECT_EQ(sons.joues, (Lignes{kSonAttention1, kSonAttention2}));
    // The three searches must leave no tile behind, as the grid belongs to the game in progress.
    for (int i = 0; i < kNbCases; ++i) ASSERT_FALSE(moteur->grille[i].Occupee()) << i;
}

TEST(ListesSortie, ListeDansLOrdreDesTopsClasses) {
    // The first move of ABCDEFG: the ranking puts column 2 first whatever the list order.
    const std::vector<uint8_t> g = essais::ConstruitGraphe({"ABCDEFG"});
    auto partie = moteur_essais::NouvellePartie("ABCDEFG", {{'Z', 40}});
    moteur_essais::PrimesNeutres(*partie);
    auto moteur = CreeMoteur();
    VideGrille(moteur->grille, *partie);
    // The ranking object is filled during the search and read again by the display, so it must
    // outlive both calls. The callback captures it by reference.
    ClassementTops classement;
    ContexteRecherche ctx;
    ctx.graphe = g.data();
    // The search itself does not rank the tops: it calls this function with the engine and the
    // game, and the ranking is done there.
    ctx.optimiseTops = [&](Moteur& m, Partie& p) {
        ContexteTops t;
        t.graphe = g.data();
        classement.OptimiseTops(m, p, t);
    };
    ASSERT_TRUE(moteur->RechercheCoup(*partie, ctx));
    // Passing the ranking makes the rows follow its order. The tests above pass a null pointer and
    // get the order of the solution list.
    const ListeChoix l = AfficheSolutions(*moteur, *partie, &classement, OptionsChoix{});
    // Seven letters can cover the centre square in seven ways, one for each letter placed on it.
    ASSERT_EQ(l.lignes.size(), 7u);
    EXPECT_EQ(l.lignes[0], "  1 ABCDEFG         H 3   66     ");
    EXPECT_EQ(l.lignes[1], "  2 ABCDEFG         H 4   66     ");
}

// A first move of TE at H8 with TETE on the rack: the benjamins and extensions it opens.
struct Jouables {
    Jouables() : graphe(essais::ConstruitGraphe({"TE", "TETE", "ETE"})), partie(moteur_essais::NouvellePartie("TETE", {{'Z', 0}})),
                 moteur(CreeMoteur()) {
        moteur_essais::PrimesNeutres(*partie);
        VideGrille(moteur->grille, *partie);
        top = Sol("TE", kHorizontal, 7, 7, 2);
    }
    std::vector<uint8_t> graphe;
    std::unique_ptr<Partie> partie;
    std::unique_ptr<Moteur> moteur;
    Solution top;
    ResultatsProlongement resultats;
};

TEST(ListesSortie, BenjaminsJouables) {
    Jouables j;
    // An arbitrary mark on the move's own results, checked again below to show that the benjamin
    // search does not overwrite them.
    j.moteur->resultats[0].nbPlacements = 42;
    // Playing TE uses one T and one E of TETE. The remaining letters come back in alphabetical
    // order.
    EXPECT_EQ(ReliquatCoup(*j.partie, j.moteur->grille, j.top), "ET");
    const ListeJouables l = BenjaminsJouables(*j.moteur, *j.partie, j.top, j.resultats, j.graphe.data());
    EXPECT_EQ(l.legende, "Benjamins JOUABLES");
    // The hyphen separates the added letters from the word already played. ETE puts one E in front
    // and so starts at H 7; TETE puts two letters in front and starts at H 6.
    EXPECT_EQ(l.titre, "Benjamins jouables de TE en H 8");
    // TETE laid from the top onwards ends with TE too, but TE is not its end: no benjamin.
    EXPECT_EQ(l.lignes, (Lignes{"      E-TE  H 7", "     TE-TE  H 6"}));
    EXPECT_EQ(l.compte, "2 benjamins possibles.");
    EXPECT_EQ(j.resultats.nb, 2);
    EXPECT_EQ(j.resultats.resultats[1].position, 2);  // the second TE of TETE
    EXPECT_EQ(j.moteur->resultats[0].nbPlacements, 42);
    // The words are found as if the top had been played, yet the grid must come back empty.
    for (int i = 0; i < kNbCases; ++i) ASSERT_FALSE(j.moteur->grille[i].Occupee()) << i;

    // The same result table is used again. The second call starts it afresh, as its count is 3 and
    // not 2 + 3.
    const ListeJouables p = ProlongementsJouables(*j.moteur, *j.partie, j.top, j.resultats, j.graphe.data());
    EXPECT_EQ(p.legende, "Prolongements JOUABLES");
    EXPECT_EQ(p.titre, "Prolongements jouables de TE en H 8");
    Lignes tries = p.lignes;
    // Sorting takes the order of the rows out of the check. A space sorts before a letter, so the
    // row with the widest margin comes first.
    std::sort(tries.begin(), tries.end());
    // Extensions may add letters on either side, so the two benjamins return along with TETE laid
    // from H 8 onwards.
    EXPECT_EQ(tries, (Lignes{"        TE-TE      H 8", "      E-TE         H 7", "     TE-TE         H 6"}));
    EXPECT_EQ(p.compte, "3 prolongements possibles.");
    for (int i = 0; i < kNbCases; ++i) ASSERT_FALSE(j.moteur->grille[i].Occupee()) << i;
}

TEST(ListesSortie, BenjaminsDoublesEtCinqCents) {
    const Solution top = Sol("TE", kVertical, 7, 7, 2);
    auto resultat = [](const char* mot, int ligne) {
        ResultatProlongement r;
        r.direction = kVertical;
        r.ligne = uint8_t(ligne);
        r.colonne = 7;
        std::snprintf(r.mot, sizeof r.mot, "%s", mot);
        // The position is the index at which TE starts in the longer word: 2 in TETE, 1 in ETE.
        // The rows are split at that point.
        r.position = uint8_t(std::strlen(mot) - 2);
        return r;
    };
    ResultatsProlongement t;
    t.resultats[0] = resultat("TETE", 5);
    t.resultats[1] = resultat("TETE", 5);  // the same word again: a double
    t.resultats[2] = resultat("ETE", 6);
    t.nb = 3;
    const ListeJouables l = FormateBenjamins(t, top);
    EXPECT_EQ(l.titre, "Benjamins jouables de TE en  8H");
    // The double is dropped and the rows do not follow the table: ETE was third and comes first.
    // Row index 6 reads G and 5 reads F, after the column number 8.
    EXPECT_EQ(l.lignes, (Lignes{"      E-TE   8G", "     TE-TE   8F"}));
    EXPECT_EQ(l.nbDoublons, 1);
    EXPECT_EQ(l.compte, "2 benjamins possibles.");
    // Only the first nb entries count, so lowering nb is enough to try the singular and the empty
    // wording on the same table.
    t.nb = 1;
    const ListeJouables un = FormateBenjamins(t, top);
    EXPECT_EQ(un.titre, "Benjamin jouable de TE en  8H");
    EXPECT_EQ(un.compte, "1 benjamin possible.");
    t.nb = 0;
    EXPECT_EQ(FormateBenjamins(t, top).compte, "Pas de benjamin possible...");

    // Beyond 500 results the count line says how many there were (doubles left out).
    for (int i = 0; i < kNbResultatsProlongement; ++i) {
        // Two leading letters number the entries: 0 gives AATE, 1 gives ABTE, 27 gives BBTE. They
        // would repeat only after 676 entries, so the one double is the entry copied below.
        const char mot[] = {char('A' + i / 26 % 26), char('A' + i % 26), 'T', 'E', 0};
        t.resultats[size_t(i)] = resultat(mot, 5);
    }
    t.resultats[1] = t.resultats[0];
    // nb counts what was found and may exceed what the table holds, so the formatting must stop at
    // the table's end and not at nb.
    t.nb = 503;
    const ListeJouables beaucoup = FormateBenjamins(t, top);
    EXPECT_EQ(beaucoup.nbDoublons, 1);
    // 500 stored entries less one double leave 499 rows. The caption takes the same double from
    // the total found, 503 - 1 = 502.
    EXPECT_EQ(beaucoup.lignes.size(), 499u);
    EXPECT_EQ(beaucoup.compte, "Seuls les 500 premiers (sur 502) seront affich\xC3\xA9s. D\xC3\xA9sol\xC3\xA9...");
    // For extensions the total stays at 503 with the same table: the double is not taken off.
    EXPECT_EQ(FormateProlongements(t, top).compte,
              "Seuls les 500 premiers (sur 503) seront affich\xC3\xA9s. D\xC3\xA9sol\xC3\xA9...");
}

}  // namespace
