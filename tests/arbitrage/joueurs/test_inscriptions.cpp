/*
 * Exercises the registration rules on games held in memory: the recount at the close, numbering
 * around fixed tables, refusal of duplicates, freeing a slot, late entry, pairs and interclub
 * sides. Cases start from Vierge, where every player key is -1, the mark of a free slot, and fill
 * slots by writing the keys directly. Counters such as nbTables therefore mean nothing until a
 * recount has run or the case sets them. Slots count from 0, while table labels count from the
 * first table number.
 */
#include "arbitrage/joueurs/inscriptions.h"

#include <gtest/gtest.h>

#include <memory>

#include "aides_joueurs.h"

using namespace zozodurad;

namespace {

// The keys are set to -1 by hand because 0 counts as a real key: a slot left at 0 would read as
// registered.
std::unique_ptr<Partie> Vierge(TypePartie type = TypePartie::Homologue) {
    auto p = std::make_unique<Partie>();
    p->regles.type = type;
    std::fill(std::begin(p->clesJoueur1), std::end(p->clesJoueur1), -1);
    std::fill(std::begin(p->clesJoueur2), std::end(p->clesJoueur2), -1);
    FixePremiereTable(*p, 1);
    return p;
}

// Writes the key and the name only, with no duplicate check and no counter update, so a case that
// reads the counters must recount first.
void Inscrit(Partie& p, int s, int cle, const char* nom) {
    p.clesJoueur1[s] = cle;
    CopieChamp(p.tables[s].nom, nom);
}

}  // namespace

// nbTables is the last occupied slot plus one, not the number of players: slots 0, 1 and 4 give 5
// tables and 3 registered. The holes at 2 and 3 are rewritten as vacant and are the two tables
// counted out of play; withdrawn slot 1 is not among them.
TEST(Inscriptions, RecompteALaFermeture) {
    auto p = Vierge();
    for (int s : {0, 1, 4}) Inscrit(*p, s, 1000 + s, "JOUEUR");
    p->tables[1].decisions[0] = 100;   // withdrawn: stays out of play at the close
    const Occupation o = RecompteIndividuel(*p, false);
    EXPECT_EQ(p->nbTables, 5);
    EXPECT_EQ(p->nbInscrits, 3);
    EXPECT_EQ(p->nbTablesHorsJeu, 2);
    for (int s : {2, 3}) {
        EXPECT_EQ(Champ(p->tables[s].nom), "--table vide--");
        EXPECT_EQ(Champ(p->tables[s].licence), "-------");
        for (uint8_t d : p->tables[s].decisions) EXPECT_EQ(d, 100);
    }
    EXPECT_EQ(p->tables[1].decisions[0], 100);
    EXPECT_EQ(o.premiere, 0);
    EXPECT_EQ(o.derniere, 4);
    // The printout's recount puts the registered tables back in play.
    RecompteIndividuel(*p, true);
    EXPECT_EQ(p->tables[1].decisions[0], 0);

    auto vide = Vierge();
    RecompteIndividuel(*vide, false);
    EXPECT_EQ(vide->nbTables, 0);
    // With true, even an empty game is given one table; with false it has none.
    RecompteIndividuel(*vide, true);
    EXPECT_EQ(vide->nbTables, 1);
}

// A fixed table keeps its own label and uses up no number, so slot 2 gets "2" and the last of the
// 100 slots gets "99" instead of "100".
TEST(Inscriptions, RenumerotationAutourDUneTableFixe) {
    auto p = Vierge();
    p->tables[1].tableFixe = 1;
    CopieChamp(p->tables[1].libelleTable, "A1");
    RenumeroteTables(*p);
    EXPECT_EQ(Champ(p->tables[0].libelleTable), "1");
    EXPECT_EQ(Champ(p->tables[1].libelleTable), "A1");
    EXPECT_EQ(Champ(p->tables[2].libelleTable), "2");
    EXPECT_EQ(Champ(p->tables[99].libelleTable), "99");
    EXPECT_EQ(p->nbTablesFixes, 1);
    FixePremiereTable(*p, 9800);
    RenumeroteTables(*p);
    // One fixed table leaves 99 numbers to hand out, from 9800 to 9898.
    EXPECT_EQ(Champ(p->tables[99].libelleTable), "9898");
}

TEST(Inscriptions, PremiereTableSaisie) {
    // Capped at 9800 so that 100 tables end at 9899 and labels keep to four digits. Empty input
    // returns the second argument, the current value.
    EXPECT_EQ(LitPremiereTable("9999", 1), 9800);
    EXPECT_EQ(LitPremiereTable("", 7), 7);
    EXPECT_EQ(LitPremiereTable("12", 7), 12);
    // Too many digits for a 32-bit int: the result is the cap, neither a wrapped number nor the
    // current value.
    EXPECT_EQ(LitPremiereTable("99999999999", 7), 9800);
}

TEST(Inscriptions, Doublons) {
    auto p = Vierge();
    Inscrit(*p, 0, 1000001, "A");
    Inscrit(*p, 2, kCleSaisieLibre, "LIBRE");
    const int arbitre = 1000009;
    EXPECT_FALSE(CleUnique(*p, 1000001, 3, 10, arbitre));
    EXPECT_TRUE(CleUnique(*p, 1000001, 0, 10, arbitre));     // its own slot is skipped
    EXPECT_TRUE(CleUnique(*p, 1000002, 3, 10, arbitre));
    EXPECT_FALSE(CleUnique(*p, arbitre, 3, 10, arbitre));    // the arbiter may not play...
    p->regles.type = TypePartie::Club;
    EXPECT_TRUE(CleUnique(*p, arbitre, 3, 10, arbitre));     // ...except in a club game
    // Free entry and -1 are exempt from the check, since several tables may carry the same one of
    // these keys.
    EXPECT_TRUE(CleUnique(*p, kCleSaisieLibre, 3, 10, arbitre));
    EXPECT_TRUE(CleUnique(*p, -1, 3, 10, arbitre));
    // Two licences that both read 0 are the same person.
    p->clesJoueur1[1] = 0;
    EXPECT_FALSE(CleUnique(*p, 0, 3, 10, arbitre));

    // Pairs: a partner at table 3 is refused as first player at table 5, and one person
    // cannot be both members of one table.
    p->clesJoueur2[2] = 2000001;
    // Slot 4 is table 5. The pairs check also searches the partners' keys, which CleUnique
    // ignores, hence the opposite answer on the next line.
    EXPECT_FALSE(CleUniquePaire(*p, 2000001, 4, 10, arbitre, 0));
    EXPECT_TRUE(CleUnique(*p, 2000001, 4, 10, arbitre));
    p->clesJoueur1[6] = 3000001;
    // The last argument is the column being filled, 0 for the first player and 1 for the partner.
    // Slot 6 is not skipped as a whole here: its first player is still compared with the new
    // partner.
    EXPECT_FALSE(CleUniquePaire(*p, 3000001, 6, 10, arbitre, 1));
    EXPECT_TRUE(CleUniquePaire(*p, 3000002, 6, 10, arbitre, 1));
}

TEST(Inscriptions, LibererEtResultats) {
    auto p = Vierge();
    Inscrit(*p, 3, 1000001, "DUPONT Luc");
    Joueur& j = p->tables[3];
    j.tableFixe = 1;
    j.joueurOpen = 1;
    j.points[0] = 12;
    j.cumuls[0] = 12;
    j.decisions[1] = 2;
    j.avertissements = 2;
    CopieChamp(j.nomPartenaire, "X");
    // Resets the key, scores and flags but leaves the name in place; the recount rewrites it
    // because the key is now -1.
    LibereTable(*p, 3);
    EXPECT_EQ(p->clesJoueur1[3], -1);
    EXPECT_EQ(j.tableFixe, 0);
    EXPECT_EQ(j.joueurOpen, 0);
    EXPECT_EQ(j.points[0], -1);
    EXPECT_EQ(j.cumuls[0], -1);
    EXPECT_EQ(j.decisions[1], 0);
    EXPECT_EQ(j.avertissements, 0);
    EXPECT_EQ(j.cumulReclame, -10000);
    EXPECT_EQ(Champ(j.nomPartenaire), "");
    EXPECT_EQ(Champ(j.nom), "DUPONT Luc");   // the close makes it vacant
    RecompteIndividuel(*p, false);
    EXPECT_EQ(Champ(j.nom), "--table vide--");

    // Late registration at move 3 on a vacant slot.
    auto q = Vierge();
    q->coupCourant = 3;
    q->tables[5] = ModeleTableVide();
    EXPECT_FALSE(ADesScores(*q, 5));
    // Moves 0 to 3, the current one included, get zero points and decision 30. Move 4 is left
    // without a score (-1) and with decision 0, so the player takes part from there.
    FixeResultats(*q, 5, 4, true);
    for (int m = 0; m < 4; ++m) {
        EXPECT_EQ(q->tables[5].points[m], 0);
        EXPECT_EQ(q->tables[5].decisions[m], 30);
        EXPECT_EQ(q->tables[5].cumuls[m], 0);
    }
    EXPECT_EQ(q->tables[5].decisions[4], 0);   // plays the coming moves
    EXPECT_EQ(q->tables[5].points[4], -1);
    q->tables[6].points[2] = 15;
    EXPECT_TRUE(ADesScores(*q, 6));
    // With false the moves are cleared instead of zeroed: the 15 points at move 2 become -1,
    // meaning no score.
    FixeResultats(*q, 6, 4, false);
    EXPECT_EQ(q->tables[6].points[2], -1);
    EXPECT_EQ(q->tables[6].decisions[2], 0);
}

// The lower digit wins and the result is in capitals. An empty, blank or unreadable value gives
// way to the other one, so "5a" against "x" gives "5A".
TEST(Inscriptions, MeilleureSerie) {
    struct Cas { const char* a; const char* b; const char* r; };
    for (const Cas& c : std::vector<Cas>{{"5b", "4C", "4C"}, {"", "7", "7"}, {"4a", "4A", "4A"}, {" ", "", ""},
                                         {"1", "2", "1"}, {"3", "4A", "3"}, {"6D", "7", "6D"}, {"5a", "x", "5A"}})
        EXPECT_EQ(MeilleureSerie(c.a, c.b), c.r) << c.a << "/" << c.b;
}

TEST(Inscriptions, RecomptePaires) {
    auto p = Vierge();
    p->regles.partiePaires = 1;
    p->clesJoueur1[0] = 1;
    p->clesJoueur2[0] = 2;
    p->clesJoueur2[2] = 3;   // a partner alone
    // A decision above 100 hides the real one under an added 100; putting the table back in play
    // takes it off, so 105 becomes 5.
    p->tables[0].decisions[5] = 105;
    // A partner alone at slot 2 stretches the count to 3 tables and counts as registered, yet the
    // row is written as vacant because its first player is missing.
    RecomptePaires(*p, false);
    EXPECT_EQ(p->nbTables, 3);
    EXPECT_EQ(p->nbInscrits, 2);
    EXPECT_EQ(p->nbTablesHorsJeu, 1);
    EXPECT_EQ(p->tables[0].decisions[5], 5);
    for (int s : {1, 2}) {
        EXPECT_EQ(Champ(p->tables[s].nom), "--table vide--");
        for (uint8_t d : p->tables[s].decisions) EXPECT_EQ(d, 100);
    }
    EXPECT_EQ(Champ(p->tables[1].nomPartenaire), "--table vide--");
    EXPECT_EQ(Champ(p->tables[1].licencePartenaire), "-------");
}

TEST(Inscriptions, Interclubs) {
    // A club belongs to the side whose code it contains: "A12" contains "12". Moving a row to the
    // other side empties it only if the club equals the opposite code exactly.
    EXPECT_EQ(CoteDuClub("A12", "12", "B07"), 1);
    EXPECT_EQ(CoteDuClub("B07", "12", "B07"), 2);
    EXPECT_EQ(CoteDuClub("C01", "12", "B07"), 0);
    EXPECT_FALSE(VideApresCote("A12", "12", "B07", 2));   // contains, not equal: kept
    EXPECT_TRUE(VideApresCote("12", "12", "B07", 2));
    EXPECT_TRUE(VideApresCote("B07", "12", "B07", 1));

    auto p = Vierge(TypePartie::Interclubs);
    p->tailleEquipe = 5;
    p->nbTables = 10;
    for (int s = 0; s < 10; ++s) {
        p->equipeLignes[s] = uint8_t(s < 5 ? 1 : 2);
        // Slot 7 belongs to side 2 but has no player, hence 5 and 4.
        if (s != 7) p->clesJoueur1[s] = 100 + s;
    }
    EXPECT_EQ(CompteCotes(*p), (std::array<int, 2>{5, 4}));
    p->clesJoueur1[12] = 500;   // a row hidden by a smaller team still counts at the close
    p->tables[12].decisions[0] = 100;
    // Even with false, this recount puts a registered row back in play, unlike RecompteIndividuel.
    // The count becomes the 9 visible players plus the hidden one.
    RecompteInterclubs(*p, false);
    EXPECT_EQ(p->nbTables, 13);
    EXPECT_EQ(p->nbInscrits, 10);
    EXPECT_EQ(p->tables[12].decisions[0], 0);

    FichiersJoueurs f;
    f.ChargeDepuisTextes(essais_joueurs::FichierEssai(), "");
    auto noms = [&](const char* t, const char* f1, const char* f2) {
        std::vector<std::string> n;
        for (int i : ChercheJoueursInterclubs(f, t, f1, f2)) n.emplace_back(Champ(f.Entree(i).nom));
        return n;
    };
    EXPECT_EQ(noms("DU", "A02", "B01"), (std::vector<std::string>{"DUPONTEL Marie", "DUPONTI Paul"}));
    // An empty second code does not match every club: only B01 still applies. With both codes
    // empty, the name alone decides.
    EXPECT_EQ(noms("DU", "B01", ""), (std::vector<std::string>{"DUPONTI Paul"}));
    EXPECT_EQ(noms("DUR", "", ""), (std::vector<std::string>{"DURAND Zo\xE9", "DURIEUX Marc"}));
}

TEST(Inscriptions, PartiePayante) {
    // The type settles it for Simultane, even with 0. A Trap needs a nonzero second argument, and
    // a Club game is not paying even with 10.
    EXPECT_TRUE(EstPartiePayante(TypePartie::Simultane, 0));
    EXPECT_TRUE(EstPartiePayante(TypePartie::Trap, 10));
    EXPECT_FALSE(EstPartiePayante(TypePartie::Trap, 0));
    EXPECT_FALSE(EstPartiePayante(TypePartie::Club, 10));
}
