/*
 * Plays whole games through Jeu and checks the board, bag, rack and move records after each play
 * and after a replay. A bench (Table, or PartieMoteur with the search engine) owns the game
 * record, the bag and the board that its Jeu works on, and recording doubles stand in for the
 * services Jeu calls back. The long tests draw and play in one bench, write the game to disk, read
 * it into a second bench and call RejouePartie, then compare both sides. The short tests set the
 * rack by hand and check one rule at a time: remainder, end of game, joker exchange, running
 * totals, refusal, title and solution selection.
 */
#include "arbitrage/modele/jeu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "arbitrage/modele/fichier_partie.h"
#include "arbitrage/modele/generateur.h"
#include "arbitrage/modele/listes_sortie.h"
#include "tests/plateforme/donnees_installees.h"
#include "tests/arbitrage/modele/aides_modele.h"
#include "tests/outils/aides_essais.h"

using namespace zozodurad;
using namespace essais_modele;
namespace fs = std::filesystem;

namespace {

const std::vector<uint8_t>& GrapheEssai() {
    // Built once and kept for the whole run, because each Table hands Jeu a raw pointer into this
    // vector.
    static const std::vector<uint8_t> g = essais::ConstruitGraphe({"AA", "AB", "BA", "EU", "EAU", "EAUX", "ET", "TE"});
    return g;
}

// Engine double: NbPlacements answers with a number the test sets (0 makes a rack unplayable), and
// each search asked for is logged as "move:rack", for example "6:ABCDEFG", so a replay can be
// checked move by move.
class MoteurEssai : public ServicesMoteur {
public:
    int NbPlacements(int) const override { return placements; }
    void RecalculeCoup(int coup, const char* tirage) override { recalculs.push_back(std::to_string(coup) + ":" + tirage); }
    int placements = 1;
    std::vector<std::string> recalculs;
};

// Board double. It refuses the top until a test sets accepte, and counts the calls so that a
// refused play can be told from a play never submitted.
class TableauEssai : public ServicesTableau {
public:
    bool Affiche() const override { return affiche; }
    bool TopAutomatique() const override { return false; }
    bool ConfirmeAffichageTop(const Solution&) override {
        ++confirmations;
        return accepte;
    }
    void AfficheCoupTableau(int, const Solution&) override { ++coups; }
    void AfficheTirageTableau(const char*, int) override {}
    void AfficheFinPartieTableau() override { ++fins; }
    bool affiche = true, accepte = false;
    int confirmations = 0, coups = 0, fins = 0;
};

// Counts the saves and keeps each played move with its end-of-game flag, in call order.
class PartieEssai : public ServicesPartie {
public:
    void SauvePartie() override { ++sauvegardes; }
    void CoupJoue(int coup, bool fin) override { joues.push_back({coup, fin}); }
    int sauvegardes = 0;
    std::vector<std::pair<int, bool>> joues;
};

// A game on its own board with the fixture graph.
struct Table : Banc {
    // jeu is built from *grille, so grille has to stay declared before it. The doubles come after
    // jeu, which is fine because their addresses are only passed in the body, once every member
    // exists.
    explicit Table(const std::function<void(parametres::ParametresPartie&)>& m = {}, int64_t seconde = 1000)
        : Banc(m, seconde), grille(std::make_unique<Grille>()), jeu(*partie, sac, *grille) {
        jeu.ChoisitGraphe(GrapheEssai().data());
        // No board service here, so plays go through without confirmation; TableauRefuseLeTop
        // installs one itself.
        jeu.ChoisitServices(nullptr, &moteur, &services);
        jeu.VideGrille();
    }
    std::unique_ptr<Grille> grille;
    Jeu jeu;
    MoteurEssai moteur;
    PartieEssai services;
};

// Bit k of jokers marks letter k of the word, counted from 0 and including letters already on the
// board: in "EAUx" the joker x is bit 3. The word is copied with strcpy, so it must fit in
// Solution::mot. It need not belong to the graph: several tests play arbitrary letters and expect
// JoueCoup to accept them.
Solution Sol(const char* mot, int ligne, int colonne, uint8_t direction, int score, uint32_t jokers = 0) {
    Solution s;
    std::strcpy(s.mot, mot);
    s.ligne = static_cast<uint8_t>(ligne);
    s.colonne = static_cast<uint8_t>(colonne);
    s.direction = direction;
    s.score = score;
    s.masqueJoker = jokers;
    return s;
}

// The rack given by hand, its letters out of the bag.
void DonneChevalet(Table& t, const char* lettres, int gardees = 0) {
    t.Tape(lettres);
    // Clears the whole array first so that no letter of an earlier, longer rack remains after the
    // terminator.
    std::memset(t.sac.chevalet.lettres, 0, sizeof t.sac.chevalet.lettres);
    std::strcpy(t.sac.chevalet.lettres, lettres);
    t.sac.chevalet.nbGardees = static_cast<uint8_t>(gardees);
}

// Uses EXPECT rather than ASSERT, so one run lists every differing square with its index. The
// masks of both directions are compared too, which catches a replay that puts the tiles back but
// leaves the masks different.
void ExpectMemesGrilles(const Grille& a, const Grille& b) {
    for (int i = 0; i < kNbCases; ++i) {
        EXPECT_EQ(a[i].Lettre, b[i].Lettre) << i;
        EXPECT_EQ(a[i].Valeur, b[i].Valeur) << i;
        EXPECT_EQ(a[i].NumCoup, b[i].NumCoup) << i;
        EXPECT_EQ(a[i].MultLettre, b[i].MultLettre) << i;
        EXPECT_EQ(a[i].MultMot, b[i].MultMot) << i;
        EXPECT_EQ(a[i].sens[0].Masque, b[i].sens[0].Masque) << i;
        EXPECT_EQ(a[i].sens[1].Masque, b[i].sens[1].Masque) << i;
    }
}

// Letters of the occupied squares in index order; an untouched board gives "", which is how the
// tests check that nothing was placed.
std::string Tuiles(const Grille& g) {
    std::string t;
    for (int i = 0; i < kNbCases; ++i)
        if (g[i].Occupee()) t += g[i].Lettre;
    return t;
}

// Six moves from random racks, a seventh rack drawn, the game saved, read into a fresh record
// and replayed: same board, bag, rack and move records.
void JoueSauveRejoue(int64_t graine, int* jokersJoues) {
    SCOPED_TRACE(graine);
    // The process id keeps test processes running at the same time out of each other's folder.
    fs::path dossier = fs::temp_directory_path() / ("h8_jeu_" + std::to_string(::getpid()));
    fs::create_directories(dossier);
    const std::string fichier = (dossier / "Essai.CLP").string();
    // The seed goes in as the bench's second, so each seed gives its own series of racks.
    Table t({}, graine);
    std::string poses;  // tiles put on the board

    for (int coup = 0; coup < 6; ++coup) {
        ASSERT_EQ(t.partie->coupCourant, coup);
        t.sac.NouveauTirage();
        ASSERT_EQ(t.sac.TirageAuto(), ResultatTirage::Tire);
        // Copied before the play, because JoueCoup replaces the rack with the remainder.
        const std::string chevalet = t.sac.chevalet.lettres;
        // The word: three rack letters (a joker written as a lower-case letter).
        std::string mot;
        uint32_t jokers = 0;
        for (int k = 0; k < 3; ++k) {
            char c = chevalet[k];
            if (c == '?') {
                c = 'e';
                // In move 1 the word starts with a letter already on the board, so rack letter k
                // sits at k + 1 in the word: a joker drawn first is bit 1 there and bit 0 in the
                // other moves.
                jokers |= 1u << (coup == 1 ? k + 1 : k);
            }
            mot += c;
        }
        Solution s;
        if (coup == 0) {
            // Covers columns 5 to 7 of row 7. The score differs from move to move, so records that
            // got swapped would show up in the comparison.
            s = Sol(mot.c_str(), 7, 5, kHorizontal, 10 + coup, jokers);
        } else if (coup == 1) {
            // Down through the first tile of move 0: that square is passed.
            const std::string m = std::string(1, (*t.grille)(7, 5).Lettre) + mot;
            // Four letters for three tiles: the word begins on the occupied square (7, 5), which
            // must take no tile from the rack.
            s = Sol(m.c_str(), 7, 5, kVertical, 20, jokers);
        } else {
            // Moves 2 to 5 go to rows 0, 2, 4 and 6, columns 0 to 2, clear of each other and of
            // the two crossing words.
            s = Sol(mot.c_str(), 2 * coup - 4, 0, kHorizontal, 5 * coup, jokers);
        }
        ASSERT_TRUE(t.jeu.JoueCoup(&s, coup));
        // Lists the tiles, not the letters shown: the only lower-case letter used is the e of a
        // joker, so it counts as '?'.
        for (char c : mot) poses += c == 'e' ? '?' : c;
        if (jokers) ++*jokersJoues;
        // The remainder: the rack less the three letters, A to Z then the jokers.
        std::string reste = chevalet.substr(3);
        // Expected order built by hand: a rack "TE?SAZA" that played "TEe" leaves "SAZA", expected
        // as "AASZ".
        std::string attendu;
        for (char c = 'A'; c <= 'Z'; ++c)
            for (char r : reste)
                if (r == c) attendu += c;
        for (char r : reste)
            if (r == '?') attendu += '?';
        EXPECT_EQ(std::string(t.sac.chevalet.lettres), attendu) << "coup " << coup;
        EXPECT_EQ(t.sac.chevalet.nbGardees, attendu.size());
        EXPECT_STREQ(t.partie->coups[coup + 1].reliquat, attendu.c_str());
        EXPECT_STREQ(t.partie->coups[coup].tirage, chevalet.c_str());
        EXPECT_EQ(t.partie->coups[coup].joue, 1);
        // The index passed to JoueCoup is stored as it is; passing the move number makes each
        // record distinct.
        EXPECT_EQ(t.partie->coups[coup].indexChoisi, coup);
        // The bag still holds letters: the remainder alone is no draw, the next move waits for F4.
        EXPECT_EQ(t.partie->coups[coup + 1].tire, 0);
        VerifieComptes(*t.partie, t.sac, poses);
    }
    EXPECT_EQ(t.partie->finPartie, 0);
    // One save for each move played.
    EXPECT_EQ(t.services.sauvegardes, 6);
    // The seventh rack is drawn and validated before the save.
    t.sac.NouveauTirage();
    ASSERT_EQ(t.sac.TirageAuto(), ResultatTirage::Tire);
    DialogueScripte oui({true, true});
    const std::string septieme = t.sac.chevalet.lettres;
    // The replay below has to bring this rack back, so it must be accepted into record 6 before
    // the file is written.
    ASSERT_EQ(t.sac.VerifieTirage(septieme.c_str(), false, oui), ResultatVerification::Garde);
    ASSERT_EQ(t.partie->EcritFichier(fichier.c_str(), 3), 0);

    // Built with the default second, 1000, and not the seed of the played game, so the racks must
    // come from the records and not from an identical draw.
    Table r;
    ASSERT_EQ(r.partie->LitFichier(fichier.c_str()), 0);
    r.jeu.RejouePartie();
    ExpectMemesGrilles(*t.grille, *r.grille);
    EXPECT_EQ(0, std::memcmp(t.partie->lettres, r.partie->lettres, sizeof t.partie->lettres));
    EXPECT_EQ(r.sac.Compteurs().lettres, t.sac.Compteurs().lettres);
    EXPECT_EQ(r.sac.Compteurs().voyelles, t.sac.Compteurs().voyelles);
    EXPECT_EQ(r.sac.Compteurs().consonnes, t.sac.Compteurs().consonnes);
    EXPECT_STREQ(r.sac.chevalet.lettres, septieme.c_str());
    EXPECT_EQ(r.partie->coupCourant, 6);
    VerifieComptes(*r.partie, r.sac, poses);
    // The move records are those saved, the searched bytes cleared by the replay.
    for (int i = 0; i < kNbCoups; ++i) t.partie->coups[i].cherche = 0;
    EXPECT_EQ(ImagePartie(*t.partie), ImagePartie(*r.partie));
    // Each move was searched again on its own rack.
    ASSERT_EQ(r.moteur.recalculs.size(), 7u);
    EXPECT_EQ(r.moteur.recalculs[6], "6:" + septieme);
    // The title comes from the name of the file that was read, without folder or extension.
    EXPECT_EQ(r.jeu.TitrePartie(), "Essai");
    fs::remove_all(dossier);
}

}  // namespace

// The joker count is checked at the end because the racks are random: without it, the joker
// branches could go unused and the test would still pass.
TEST(Jeu, PartieJoueeSauveeRelueRejouee) {
    int jokersJoues = 0;
    for (int64_t graine = 1; graine <= 30; ++graine) JoueSauveRejoue(graine, &jokersJoues);
    EXPECT_GT(jokersJoues, 0) << "some of these games play a joker";
}

namespace {

// Two-letter words of a letter and a vowel both ways, three-letter words around a vowel: most
// racks play somewhere.
const std::vector<uint8_t>& GrapheMoteur() {
    static const std::vector<uint8_t> g = [] {
        std::vector<std::string> mots;
        const std::string voyelles = "AEIOU";
        for (char x = 'A'; x <= 'Z'; ++x)
            for (char v : voyelles) {
                // A pair of two vowels is produced twice: "AE" comes from x = A, v = E and again
                // from x = E, v = A reversed.
                mots.push_back({x, v});
                mots.push_back({v, x});
                for (char y = 'A'; y <= 'Z'; ++y) mots.push_back({x, v, y});
            }
        // std::unique only drops neighbouring duplicates, hence the sort before it.
        std::sort(mots.begin(), mots.end());
        mots.erase(std::unique(mots.begin(), mots.end()), mots.end());
        return essais::ConstruitGraphe(mots);
    }();
    return g;
}

// A game driven as the program drives it, with the engine: draw, check, search, play the top.
struct PartieMoteur : Banc {
    // jeu takes the engine's own grid, so moteur must be declared before it. The graph is put in
    // contexte before services receives it, and both the search and Jeu are given the same graph.
    PartieMoteur(const std::function<void(parametres::ParametresPartie&)>& m, int64_t graine, const uint8_t* g)
        : Banc(m, graine), moteur(CreeMoteur()), jeu(*partie, sac, moteur->grille), services(*moteur, *partie) {
        contexte.graphe = g;
        services.ChoisitContexte(contexte);
        jeu.ChoisitGraphe(g);
        jeu.ChoisitServices(nullptr, &services, nullptr);
        jeu.VideGrille();
    }
    std::unique_ptr<Moteur> moteur;
    Jeu jeu;
    MoteurDeJeu services;
    ContexteRecherche contexte;
};

void ExpectMemesResultats(const ResultatsCoup& a, const ResultatsCoup& b, int coup) {
    EXPECT_EQ(a.nbPlacements, b.nbPlacements) << "coup " << coup;
    // Stops this comparison when the counts differ, since the loop indexes both lists with the
    // count of a.
    ASSERT_EQ(a.solutions.nb, b.solutions.nb) << "coup " << coup;
    for (int i = 0; i < a.solutions.nb; ++i) {
        const Solution &x = a.solutions[i], &y = b.solutions[i];
        EXPECT_EQ(std::string(x.mot), std::string(y.mot)) << "coup " << coup << " solution " << i;
        EXPECT_EQ(x.score, y.score) << "coup " << coup << " solution " << i;
        // Packs the position into one number: row 7, column 6, direction 0 gives 712, and
        // direction 1 gives 713. Distinct positions stay distinct as long as a column is below 50
        // and a direction is 0 or 1.
        EXPECT_EQ(x.ligne * 100 + x.colonne * 2 + x.direction, y.ligne * 100 + y.colonne * 2 + y.direction);
    }
}

// Plays up to `coupsMax` moves, saves, reads back into a fresh program state and replays; returns
// the number of moves played.
int JoueAvecMoteur(const std::function<void(parametres::ParametresPartie&)>& m, int64_t graine, const uint8_t* g,
                   int coupsMax) {
    SCOPED_TRACE(graine);
    PartieMoteur t(m, graine, g);
    Partie& p = *t.partie;
    // Three more ways out besides the move limit and finPartie: the draw reports the end, the rack
    // plays nowhere, or the caller's limit is 0. In the second case the saved game ends on a drawn
    // rack with no move.
    while (p.coupCourant < coupsMax && !p.finPartie) {
        const int cc = p.coupCourant;
        t.sac.NouveauTirage();
        if (t.sac.TirageAuto() == ResultatTirage::FinPartie) break;
        // A fresh script for each move, so answers used up by one rack never run short for the
        // next.
        DialogueScripte oui(std::vector<bool>(4, true));
        // EXPECT throughout, because the ASSERT macros return without a value and cannot be used
        // in a function that returns int.
        EXPECT_EQ(t.sac.VerifieTirage(t.sac.chevalet.lettres, false, oui), ResultatVerification::Garde);
        // A rack that plays nowhere ends the test game there, drawn and unsearched.
        if (!t.moteur->RechercheCoup(p, t.contexte)) break;
        // Solution 0 of the current move's results is played as the top; cc was read before the
        // play, which advances coupCourant.
        EXPECT_TRUE(t.jeu.JoueCoup(&t.moteur->resultats[size_t(cc)].solutions[0], 0));
    }
    const int joues = p.coupCourant;
    const fs::path dossier = fs::temp_directory_path() / ("h8_moteur_" + std::to_string(::getpid()));
    fs::create_directories(dossier);
    const std::string fichier = (dossier / "Moteur.CLP").string();
    EXPECT_EQ(p.EcritFichier(fichier.c_str(), 3), 0);

    // Same settings and graph but seed 1, which no caller uses for the played game, so the replay
    // cannot succeed by drawing the same racks again.
    PartieMoteur r(m, 1, g);
    EXPECT_EQ(r.partie->LitFichier(fichier.c_str()), 0);
    r.jeu.RejouePartie();
    ExpectMemesGrilles(t.moteur->grille, r.moteur->grille);
    EXPECT_EQ(0, std::memcmp(p.lettres, r.partie->lettres, sizeof p.lettres));
    EXPECT_EQ(r.sac.Compteurs().lettres, t.sac.Compteurs().lettres);
    EXPECT_STREQ(r.sac.chevalet.lettres, t.sac.chevalet.lettres);
    // Limited to the moves played: a last rack that was drawn but never played has no result to
    // compare here.
    for (int i = 0; i < joues; ++i) ExpectMemesResultats(t.moteur->resultats[size_t(i)], r.moteur->resultats[size_t(i)], i);
    for (int i = 0; i < joues; ++i) {
        // The engine's board kept for each move must match as well, not just the final one.
        ExpectMemesGrilles(t.moteur->historique[size_t(i)], r.moteur->historique[size_t(i)]);
    }
    for (Coup& c : p.coups) c.cherche = 0;
    EXPECT_EQ(ImagePartie(p), ImagePartie(*r.partie));
    fs::remove_all(dossier);
    // Lets the caller require a minimum length, since a game that stopped at once would compare
    // equal without proving much.
    return joues;
}

}  // namespace

TEST(Jeu, PartiesAvecLeMoteurRejoueesALIdentique) {
    auto joker = [](parametres::ParametresPartie& p) { p.FixePartieJoker(1); };
    // Racks of eight letters under the seven-on-eight rule; this game is limited to 8 moves and
    // must reach at least 5.
    auto septSurHuit = [](parametres::ParametresPartie& p) {
        p.FixeTailleTirage(8);
        p.FixePartieSeptSurHuit(1);
    };
    const uint8_t* g = GrapheMoteur().data();
    EXPECT_GE(JoueAvecMoteur({}, 11, g, 36), 10);
    EXPECT_GE(JoueAvecMoteur({}, 12, g, 36), 10);
    EXPECT_GE(JoueAvecMoteur(joker, 13, g, 36), 10);
    EXPECT_GE(JoueAvecMoteur(septSurHuit, 14, g, 8), 5);
}

TEST(Jeu, PartieReelleRejoueeALIdentique) {
    const std::string install = essais::DossierInstall();
    std::vector<uint8_t> g;
    // The empty check comes first, so no file is opened when there is no install folder. g
    // outlives both games below, which hold a pointer to its data.
    if (install.empty() || graphe::LitFichierGraphe(install + "/Razuvir/LXD8 Complet.dwl",
                                                    brouillage::SchemaListe::Editions7et8, g) != graphe::CodeGraphe::Ok)
        KB_SANS_DONNEES_INSTALLEES("KB_REP_INSTALL");
    EXPECT_GE(JoueAvecMoteur({}, 21, g.data(), 36), 15);
    EXPECT_GE(JoueAvecMoteur([](parametres::ParametresPartie& p) { p.FixePartieJoker(1); }, 22, g.data(), 12), 10);
}

TEST(Jeu, Reliquat) {
    const struct {
        const char* mot;
        uint32_t jokers;
        const char* reste;
    } cas[] = {
        {"EAUx", 1u << 3, "ST"},
        {"EAU", 0, "ST?"},
    };
    for (const auto& c : cas) {
        Table t;
        DonneChevalet(t, "EAU?ST");
        // Same rack both times: with x played by the joker only "ST" is left, while "EAU" alone
        // keeps the joker, sorted last in "ST?".
        const Solution s = Sol(c.mot, 7, 6, kHorizontal, 12, c.jokers);
        ASSERT_TRUE(t.jeu.JoueCoup(&s, 0));
        EXPECT_STREQ(t.sac.chevalet.lettres, c.reste) << c.mot;
        EXPECT_EQ(t.sac.chevalet.nbGardees, std::strlen(c.reste));
        EXPECT_STREQ(t.partie->coups[1].reliquat, c.reste);
        EXPECT_EQ(t.partie->coups[1].nbGardees, std::strlen(c.reste));
    }
    // A joker tile is worth 0 and shows its letter.
    Table t;
    DonneChevalet(t, "EAU?ST");
    const Solution s = Sol("EAUx", 7, 6, kHorizontal, 12, 1u << 3);
    t.jeu.JoueCoup(&s, 0);
    // Played as a lower-case x, stored on the board as a capital; the value 0 is what still marks
    // the joker.
    EXPECT_EQ((*t.grille)(7, 9).Lettre, 'X');
    EXPECT_EQ((*t.grille)(7, 9).Valeur, 0);
    EXPECT_EQ((*t.grille)(7, 6).Valeur, 1);
    EXPECT_EQ((*t.grille)(7, 6).NumCoup, 0);
    EXPECT_EQ((*t.grille)(7, 6).sens[0].Masque, 0u);
}

// A game saved right after a play: the next move is not drawn (its remainder only). Games
// written before by older versions carried the remainder as a drawn rack; both replay the same
// board, bag and rack.
TEST(Jeu, RejeuApresUnCoupNonTire) {
    Table t;
    DonneChevalet(t, "EAU?ST");
    const Solution s = Sol("EAUx", 7, 6, kHorizontal, 12, 1u << 3);
    ASSERT_TRUE(t.jeu.JoueCoup(&s, 0));
    ASSERT_EQ(t.partie->coups[1].tire, 0);
    Partie ancienne = *t.partie;  // the byte as older versions wrote it
    ancienne.coups[1].tire = 1;
    // Puts the remainder "ST" where a drawn rack would be, so this record reaches the replay
    // through tirage instead of reliquat.
    std::memcpy(ancienne.coups[1].tirage, ancienne.coups[1].reliquat, sizeof ancienne.coups[1].tirage);
    // The same expectations run on both records, so the two routes must give the same rack "ST"
    // and leave the same bag.
    for (Partie* p : {t.partie.get(), &ancienne}) {
        Table r;
        *r.partie = *p;
        r.jeu.RejouePartie();
        ExpectMemesGrilles(*t.grille, *r.grille);
        EXPECT_STREQ(r.sac.chevalet.lettres, "ST");
        EXPECT_EQ(r.sac.Compteurs().lettres, t.sac.Compteurs().lettres);
        EXPECT_EQ(0, std::memcmp(t.partie->lettres, r.partie->lettres, sizeof t.partie->lettres));
    }
}

TEST(Jeu, FinDePartie) {
    {   // The 36th move ends the game whatever is left.
        Table t;
        // Moves count from 0, so 35 is the 36th; setting it directly spares playing the first 35.
        t.partie->coupCourant = 35;
        DonneChevalet(t, "EAUST");
        // "EU" out of "EAUST" leaves "AST", so the game ends with letters both on the rack and in
        // the bag.
        const Solution s = Sol("EU", 7, 7, kHorizontal, 4);
        ASSERT_TRUE(t.jeu.JoueCoup(&s, 0));
        EXPECT_EQ(t.partie->finPartie, 1);
        EXPECT_EQ(t.partie->coupCourant, 36);
        EXPECT_STREQ(t.partie->coups[36].reliquat, "AST");
        // Nothing more can be played on the 37th record.
        EXPECT_FALSE(t.jeu.JoueCoup(&s, 0));
        EXPECT_EQ(t.partie->coupCourant, 36);
    }
    {   // One vowel left in all, no consonant, joker or Y.
        Table t(Jetons("AEB"));
        DonneChevalet(t, "AEB");
        const Solution s = Sol("BE", 7, 7, kHorizontal, 4);
        ASSERT_TRUE(t.jeu.JoueCoup(&s, 0));
        EXPECT_EQ(t.partie->finPartie, 1);
        // The bag is empty: the remainder is the whole rack of the next move.
        EXPECT_EQ(t.partie->coups[1].tire, 1);
        EXPECT_STREQ(t.partie->coups[1].tirage, "A");
    }
    {   // No placement with letters still in the bag: the game goes on, the board stays.
        Table t;
        t.moteur.placements = 0;
        DonneChevalet(t, "WXYZ");
        const Solution vide;
        // A default Solution with index -1 stands for a move without a word: it is accepted, moves
        // on to record 1 and carries the whole rack over as remainder.
        ASSERT_TRUE(t.jeu.JoueCoup(&vide, -1));
        EXPECT_EQ(t.partie->finPartie, 0);
        EXPECT_EQ(Tuiles(*t.grille), "");
        EXPECT_STREQ(t.partie->coups[1].reliquat, "WXYZ");
        EXPECT_EQ(t.partie->coupCourant, 1);
        VerifieComptes(*t.partie, t.sac);
    }
    {   // No placement and an empty bag: over.
        // Same pass as above, but these four tiles are the whole game, so nothing can be drawn to
        // change the rack.
        Table t(Jetons("WXYZ"));
        t.moteur.placements = 0;
        DonneChevalet(t, "WXYZ");
        const Solution vide;
        ASSERT_TRUE(t.jeu.JoueCoup(&vide, -1));
        EXPECT_EQ(t.partie->finPartie, 1);
    }
}

// The overview's end-of-game title counts what the play left on the rack, from the game as
// played and as read back from its file.
TEST(Jeu, TitreDeFinApresLeDernierCoup) {
    const struct {
        const char* jetons;
        const char* mot;
        const char* fin;
    } cas[] = {
        {"CEAI", "CE", "Il reste  2 Voyelles."},
        {"BETT", "BE", "Il reste  2 Consonnes."},
        {"BEC", "BE", "Il reste 1 Consonne."},
        {"BEA", "BE", "Il reste 1 Voyelle."},
        {"BE", "BE", "Il ne reste plus de lettre."},
    };
    for (const auto& c : cas) {
        // The bag holds just the rack's tiles, so what the play leaves is all that remains: "CEAI"
        // less "CE" leaves A and I, two vowels.
        Table t(Jetons(c.jetons));
        DonneChevalet(t, c.jetons);
        const Solution s = Sol(c.mot, 7, 7, kHorizontal, 8);
        ASSERT_TRUE(t.jeu.JoueCoup(&s, 0));
        ASSERT_EQ(t.partie->finPartie, 1) << c.jetons;
        const std::string attendu = std::string(" 1 Coups;    8 Points; ") + c.fin;
        EXPECT_EQ(AfficheResumePartie(*t.partie, OptionsResume{true, false, {}}).titre, attendu) << c.jetons;
        auto relue = std::make_unique<Partie>();
        // The round trip goes through a byte image in memory, with no file on disk.
        ASSERT_EQ(LitImagePartie(ImagePartie(*t.partie), *relue), kPartieLue);
        EXPECT_EQ(AfficheResumePartie(*relue, OptionsResume{true, false, {}}).titre, attendu) << c.jetons;
    }
}

TEST(Jeu, EchangeDuJokerEnPartieJoker) {
    Table t([](parametres::ParametresPartie& p) { p.FixePartieJoker(1); });
    DonneChevalet(t, "BA?DEF");
    // Read after the rack was taken out, so the differences below come from the play alone. Index
    // 0 is the joker and 3 is C, the letters following from A = 1.
    const int cDansSac = t.partie->lettres[3].dansSac;
    const int jokersDansSac = t.partie->lettres[0].dansSac;
    // "BAC" with its C played by the joker but written upper case.
    const Solution s = Sol("BAC", 7, 6, kHorizontal, 14, 1u << 2);
    ASSERT_TRUE(t.jeu.JoueCoup(&s, 0));
    EXPECT_EQ(t.partie->lettres[3].dansSac, cDansSac - 1);
    EXPECT_EQ(t.partie->lettres[0].dansSac, jokersDansSac + 1);
    EXPECT_EQ((*t.grille)(7, 8).Valeur, t.partie->lettres[3].valeur);
    EXPECT_STREQ(t.sac.chevalet.lettres, "DEF");
    VerifieComptes(*t.partie, t.sac, "BAC");

    // The replay takes the letter, not the joker, out of the bag.
    Table r([](parametres::ParametresPartie& p) { p.FixePartieJoker(1); });
    // Only the two records and the move number are copied; the bag of r is still full, so
    // RejouePartie has to redo the exchange itself to match.
    r.partie->coups[0] = t.partie->coups[0];
    r.partie->coups[1] = t.partie->coups[1];
    r.partie->coupCourant = 1;
    r.jeu.RejouePartie();
    EXPECT_EQ(0, std::memcmp(t.partie->lettres, r.partie->lettres, sizeof t.partie->lettres));
    ExpectMemesGrilles(*t.grille, *r.grille);

    // Written in lower case, it stays a joker worth 0.
    Table u([](parametres::ParametresPartie& p) { p.FixePartieJoker(1); });
    DonneChevalet(u, "BA?DEF");
    const Solution s2 = Sol("BAc", 7, 6, kHorizontal, 14, 1u << 2);
    ASSERT_TRUE(u.jeu.JoueCoup(&s2, 0));
    EXPECT_EQ((*u.grille)(7, 8).Valeur, 0);
    // u starts from the same rack and bag as t did, so the count read from t before its play
    // applies here: no C was taken.
    EXPECT_EQ(u.partie->lettres[3].dansSac, cDansSac);
}

TEST(Jeu, TopCumuleEtTopDeSerie) {
    Table t([](parametres::ParametresPartie& p) { p.FixeTypePartie(4); });
    // Games of a series are numbered from 1 and topsSerie from 0, so game 2 is expected at index
    // 1.
    t.partie->regles.numeroPartieSerie = 2;
    const int scores[] = {30, 45, 12};
    const char* mots[] = {"AB", "CD", "EF"};
    for (int i = 0; i < 3; ++i) {
        DonneChevalet(t, mots[i]);
        const Solution s = Sol(mots[i], 2 * i, 0, kHorizontal, scores[i]);
        ASSERT_TRUE(t.jeu.JoueCoup(&s, 0));
    }
    // 30 + 45 + 12 = 87, carried on the last record played.
    EXPECT_EQ(t.partie->coups[2].topCumule, 87);
    EXPECT_EQ(t.partie->topsSerie[1], 87);
    EXPECT_EQ(t.services.joues.size(), 3u);
}

TEST(Jeu, TableauRefuseLeTop) {
    Table t;
    TableauEssai tableau;
    t.jeu.ChoisitServices(&tableau, &t.moteur, &t.services);
    DonneChevalet(t, "AB");
    const Solution s = Sol("AB", 7, 7, kHorizontal, 8);
    // A refusal must leave everything as it was: the move number stays 0 and the board empty, so
    // the same solution can be submitted again.
    EXPECT_FALSE(t.jeu.JoueCoup(&s, 0));
    EXPECT_EQ(tableau.confirmations, 1);
    EXPECT_EQ(t.partie->coupCourant, 0);
    EXPECT_EQ(Tuiles(*t.grille), "");
    tableau.accepte = true;
    EXPECT_TRUE(t.jeu.JoueCoup(&s, 0));
    EXPECT_EQ(tableau.coups, 1);
    // A null solution is turned down with false.
    EXPECT_FALSE(t.jeu.JoueCoup(nullptr, 0));
}

TEST(Jeu, TitreDeLaPartie) {
    // The folder goes, with either kind of slash, and only the last extension: "Club.du.jeudi.CLP"
    // keeps its inner dots. A name starting with ? or * is returned whole, even with a slash
    // inside.
    const struct {
        const char* chemin;
        const char* titre;
    } cas[] = {
        {"Parties/Ma partie.CLP", "Ma partie"},
        {"C:\\Kalimbor\\Parties\\Club.du.jeudi.CLP", "Club.du.jeudi"},
        {"?Nouvelle partie.CLP", "?Nouvelle partie.CLP"},
        {"*x/y.CLP", "*x/y.CLP"},
        {"Sans extension", "Sans extension"},
    };
    for (const auto& c : cas) {
        Table t;
        t.partie->NommeFichier(c.chemin);
        EXPECT_EQ(t.jeu.TitrePartie(), c.titre) << c.chemin;
    }
    Table t;
    // A game that was never given a file name has an empty title.
    EXPECT_EQ(t.jeu.TitrePartie(), "");
}

TEST(Jeu, SelectionDUneSolution) {
    const Solution top = Sol("TOP", 7, 7, 0, 40), sous = Sol("SOUS", 7, 7, 0, 30), nulle = Sol("", 0, 0, 0, 0);
    struct Cas {
        const char* nom;
        EntreeSelection e;
        int index;
        bool encadre;
        int couleur;
        bool reliquat;
        const char* fin;
    };
    auto E = [&](int liste, const Solution* s) {
        EntreeSelection e;
        e.indexListe = liste;
        // Kept 10 above the list index so that the result shows which of the two was used: list
        // entry 3 gives 13 from the evaluation and 3 from the list.
        e.indexEvaluation = liste + 10;
        e.solution = s;
        e.scoreTop = 40;
        return e;
    };
    EntreeSelection tdt = E(3, &top);
    // With the top of tops displayed, the list index is expected: 3, not 13.
    tdt.topDesTopsAffiche = true;
    EntreeSelection joue = E(0, &top);
    joue.coupJoue = true;
    EntreeSelection annexe = E(2, &sous);
    annexe.listeAnnexe = true;
    EntreeSelection finit = E(0, &top);
    finit.topsClasses = true;
    // Two neighbouring values on either side of a limit: 65519 gives the text for ending the game,
    // 65520 the one for keeping the joker.
    finit.finEvaluation = 65519;
    EntreeSelection garde = finit;
    garde.finEvaluation = 65520;
    EntreeSelection loin = E(500, &top);
    // The remainder is expected for a solution at the top score of 40 but not for the one at 30,
    // which is still framed. Entry 500 loses it despite its top score, and so does a move already
    // played.
    const Cas cas[] = {
        {"top de la liste", E(0, &top), 10, true, 0, true, nullptr},
        {"sous-top", E(1, &sous), 11, true, 0, false, nullptr},
        {"top des tops", tdt, 3, true, 0, true, nullptr},
        {"coup deja joue", joue, 10, false, 0, false, nullptr},
        {"seconde liste", annexe, 12, true, 5, false, nullptr},
        {"score nul", E(0, &nulle), 10, false, 0, false, nullptr},
        {"finit la partie", finit, 10, true, 0, true, "Ce coup FINIT LA PARTIE"},
        {"garde le joker", garde, 10, true, 0, true, "Ce coup GARDE LE JOKER"},
        {"au-dela des 500", loin, 510, true, 0, false, nullptr},
    };
    for (const auto& c : cas) {
        const Selection s = SelectionneSolution(c.e);
        EXPECT_EQ(s.indexSolution, c.index) << c.nom;
        EXPECT_EQ(s.encadre, c.encadre) << c.nom;
        EXPECT_EQ(s.couleur, c.couleur) << c.nom;
        EXPECT_EQ(s.reliquat, c.reliquat) << c.nom;
        // EXPECT_STREQ treats a null pointer and "" as different, so both sides are mapped to ""
        // when there is no text.
        EXPECT_STREQ(s.texteFin ? s.texteFin : "", c.fin ? c.fin : "") << c.nom;
    }
}
