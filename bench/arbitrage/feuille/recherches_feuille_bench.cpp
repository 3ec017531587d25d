// Time of the two claim searches on a mid-game position: the complete search of one 7-letter
// word (searched again on every change of the word field) and the selective search by prefix.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "arbitrage/feuille/listes_recherche.h"
#include "arbitrage/feuille/recherche_complete.h"
#include "bench/arbitrage/modele/positions.h"
#include "outils/parametres.h"

namespace {

using namespace zozodurad;

// Game and engine travel together because each search needs both. ok stays false until Milieu has
// finished its last step, so a benchmark tests it before touching the rest.
struct Position {
    std::unique_ptr<Partie> partie = std::make_unique<Partie>();
    std::unique_ptr<Moteur> moteur = CreeMoteur();
    std::string mot7;  // a 7-letter word of the move's solutions
    bool ok = false;
};

// The static local runs its lambda on the first call only, so both benchmarks work on one shared
// object, and whatever a benchmark changes in it must be put back. Each early return hands over a
// Position whose ok is still false.
Position& Milieu() {
    static Position p = [] {
        Position b;
        const auto& g = banc_moteur::GrapheParDefaut();
        banc_moteur::PositionBanc pos;
        if (g.empty() || !banc_moteur::LitPosition(std::string(KB_SOURCES) + "/bench/arbitrage/modele/positions/milieu_a.txt", pos))
            return b;
        Partie& partie = *b.partie;
        if (!AppliqueParametres(partie, parametres::ParametresParDefaut())) return b;
        // The bag is emptied, then counted up from the file's bag string: '?' goes to index 0, 'A'
        // to 1 and 'Z' to 26.
        for (int x = 0; x < kNbLettres; ++x) partie.lettres[x].dansSac = 0;
        for (char c : pos.sac) ++partie.lettres[c == '?' ? 0 : c - 'A' + 1].dansSac;
        // Index 8 ties the setup to the searches: the rack is stored in coups[8], and
        // RecalculeCoup, RechercheF12 and RechercheF2 are all called with 8.
        partie.coupCourant = 8;
        std::snprintf(partie.coups[8].tirage, kTailleTirage, "%s", pos.tirage.c_str());
        Moteur& m = *b.moteur;
        VideGrille(m.grille, partie);
        for (int l = 0; l < kTailleGrille; ++l)
            for (int c = 0; c < kTailleGrille; ++c) {
                const char x = pos.lignes[size_t(l)][size_t(c)];
                // A capital is laid with its letter's value; a small letter is laid as its capital
                // worth 0, so 'e' becomes 'E' with value 0.
                if (x >= 'A' && x <= 'Z') PoseTuile(m.grille, l, c, x, partie.lettres[x - 'A' + 1].valeur, 0);
                else if (x >= 'a' && x <= 'z') PoseTuile(m.grille, l, c, char(x - 'a' + 'A'), 0, 0);
            }
        RecalculeTousMasques(m.grille, g.data());
        m.RecalculeCoup(partie, 8, g.data());
        // Takes the first 7-letter word in the order of the solutions. If there is none, mot7
        // stays empty and ok false.
        for (int i = 0; i < m.resultats[8].solutions.nb; ++i)
            if (std::strlen(m.resultats[8].solutions[i].mot) == 7) {
                b.mot7 = m.resultats[8].solutions[i].mot;
                break;
            }
        b.ok = !b.mot7.empty();
        return b;
    }();
    return p;
}

// Argument: the first letters of the rack turned into jokers (every arrangement is tried).
void BM_CompleteMot7(benchmark::State& state) {
    Position& p = Milieu();
    if (!p.ok) {
        state.SkipWithError("liste par défaut absente (KB_REP_INSTALL)");
        return;
    }
    char sauve[kTailleTirage];
    // The rack belongs to the shared position, so it is copied here and written back after the
    // loop; otherwise the next benchmark would search with these jokers.
    std::memcpy(sauve, p.partie->coups[8].tirage, sizeof sauve);
    for (int i = 0; i < state.range(0); ++i) p.partie->coups[8].tirage[i] = '?';
    RequeteComplete q;
    std::snprintf(q.mot, sizeof q.mot, "%s", p.mot7.c_str());
    ResultatComplet r;
    for (auto _ : state) {
        RechercheF12(*p.moteur, *p.partie, 8, q, banc_moteur::GrapheParDefaut().data(), r);
        benchmark::DoNotOptimize(r.nbTrouves);
    }
    std::memcpy(p.partie->coups[8].tirage, sauve, sizeof sauve);
    state.SetLabel(p.mot7 + ", " + std::to_string(r.nbTrouves) + " placements");
}
BENCHMARK(BM_CompleteMot7)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_SelectiveParPrefixe(benchmark::State& state) {
    Position& p = Milieu();
    if (!p.ok) {
        state.SkipWithError("liste par défaut absente (KB_REP_INSTALL)");
        return;
    }
    // For TRAINES, arguments 1 to 4 give T, TR, TRA and TRAI. mot7 has seven letters whenever ok
    // is true, so the cut stays within the word.
    const std::string prefixe = p.mot7.substr(0, size_t(state.range(0)));
    RequeteSelective q;
    q.mot = prefixe;
    int32_t nb = 0;
    for (auto _ : state) {
        nb = RechercheF2(*p.moteur, *p.partie, 8, q, banc_moteur::GrapheParDefaut().data());
        benchmark::DoNotOptimize(nb);
    }
    state.SetLabel("\"" + prefixe + "\", " + std::to_string(nb) + " placements");
}
BENCHMARK(BM_SelectiveParPrefixe)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
