// Search time of the move engine on stored positions, one thread, over the default word list.
// Each benchmark reports the placement count and the top next to the time, so that a change made
// for speed can be seen to keep the results.
//
//   moteur_bench [benchmark options]         runs every position of positions/
//   moteur_bench --reecrit-attendus          rewrites the expected count and top of each file
//                                            (only for a stated change of the engine's results)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "arbitrage/model/generateur.h"
#include "arbitrage/model/partie.h"
#include "bench/arbitrage/model/positions.h"
#include "outils/graphe.h"
#include "outils/parametres.h"

namespace {

using namespace zozodurad;
using banc_moteur::PositionBanc;

const std::vector<uint8_t>& Graphe() { return banc_moteur::GrapheParDefaut(); }

// Each measured position gets its own game and engine, so no result carries over from one file to
// the next. The position must be read in before Prepare uses it.
struct Banc {
    std::unique_ptr<Partie> partie = std::make_unique<Partie>();
    std::unique_ptr<Moteur> moteur = CreeMoteur();
    PositionBanc position;
};

// Gives the index in the letter table: A is 1, Z is 26, and both '?' and a small letter are 0,
// since a small letter on the grid is a joker. Anything else, such as an empty square, gives -1,
// which callers must test before indexing.
int Indice(char c) { return c == '?' ? 0 : (c >= 'A' && c <= 'Z') ? c - 'A' + 1 : (c >= 'a' && c <= 'z') ? 0 : -1; }

// Turns the stored position into a state the engine can search: parameters, bag, rack, grid, then
// masks. The parameters come first because the letter counts and values read below are taken from
// the game.
bool Prepare(Banc& b, const uint8_t* graphe) {
    Partie& p = *b.partie;
    if (!AppliqueParametres(p, parametres::ParametresParDefaut())) return false;
    const PositionBanc& pos = b.position;
    p.regles.septSurHuit = pos.mode == "7sur8" ? 1 : 0;
    for (int x = 0; x < kNbLettres; ++x) p.lettres[x].dansSac = p.lettres[x].nombre;
    // A bag given by the file is counted letter by letter. Otherwise the full set is the start,
    // and the tiles on the grid and the rack are taken out of it.
    if (pos.sacDonne) {
        for (int x = 0; x < kNbLettres; ++x) p.lettres[x].dansSac = 0;
        for (char c : pos.sac)
            if (Indice(c) >= 0) ++p.lettres[Indice(c)].dansSac;
    } else {
        auto retire = [&](char c) {
            // An 'E' on the grid takes one E out and an 'e' takes one joker. The test above zero
            // keeps a count from going negative when a position uses more of a letter than the set
            // holds.
            const int x = Indice(c);
            if (x >= 0 && p.lettres[x].dansSac > 0) --p.lettres[x].dansSac;
        };
        for (const std::string& l : pos.lignes)
            for (char c : l) retire(c);
        for (char c : pos.tirage) retire(c);
    }
    std::snprintf(p.coups[0].tirage, kTailleTirage, "%s", pos.tirage.c_str());
    p.coupCourant = 0;
    Moteur& m = *b.moteur;
    VideGrille(m.grille, p);
    for (int l = 0; l < kTailleGrille; ++l)
        for (int c = 0; c < kTailleGrille; ++c) {
            const char x = pos.lignes[size_t(l)][size_t(c)];
            if (x >= 'A' && x <= 'Z') PoseTuile(m.grille, l, c, x, p.lettres[x - 'A' + 1].valeur, 0);
            else if (x >= 'a' && x <= 'z') PoseTuile(m.grille, l, c, char(x - 'a' + 'A'), 0, 0);
        }
    // Done once, after the last tile, so that the masks reflect the whole grid and the same word
    // graph as the search.
    RecalculeTousMasques(m.grille, graphe);
    return true;
}

// Only the mode topdestops takes the separate search; any other mode, 7sur8 included, recomputes
// move 0. Callers read resultats[0] in both cases.
void Cherche(Banc& b, const uint8_t* graphe) {
    if (b.position.mode == "topdestops") {
        ContexteRecherche ctx;
        ctx.graphe = graphe;
        b.moteur->TopDesTops(*b.partie, ctx);
    } else {
        b.moteur->RecalculeCoup(*b.partie, 0, graphe);
    }
}

// Preparation happens once, before the loop, so each pass repeats the same search. After timing,
// the count and top are compared with those stored in the file, and a difference turns the run
// into an error.
void Mesure(benchmark::State& state, const std::string& fichier) {
    const std::vector<uint8_t>& g = Graphe();
    if (g.empty()) {
        state.SkipWithError("liste par défaut absente (KB_REP_INSTALL)");
        return;
    }
    Banc b;
    // The order matters: Prepare works on what LitPosition has just filled in, and is skipped if
    // reading fails.
    if (!banc_moteur::LitPosition(fichier, b.position) || !Prepare(b, g.data())) {
        state.SkipWithError("position illisible");
        return;
    }
    for (auto _ : state) {
        Cherche(b, g.data());
        benchmark::DoNotOptimize(b.moteur->resultats[0].nbPlacements);
    }
    const ResultatsCoup& r = b.moteur->resultats[0];
    state.counters["placements"] = double(r.nbPlacements);
    // A position without a solution reports -1, the same value ReecritAttendus stores, so the
    // comparison below still holds for it.
    state.counters["top"] = r.solutions.nb > 0 ? double(r.solutions[0].score) : -1;
    if (r.nbPlacements != b.position.placements || (r.solutions.nb > 0 ? r.solutions[0].score : -1) != b.position.top)
        state.SkipWithError("résultats différents des attendus de la position");
}

std::vector<std::string> Fichiers() {
    std::vector<std::string> v;
    const auto dossier = std::filesystem::path(KB_SOURCES) / "bench" / "arbitrage" / "model" / "positions";
    for (const auto& e : std::filesystem::directory_iterator(dossier))
        if (e.path().extension() == ".txt") v.push_back(e.path().string());
    // A directory is listed in no guaranteed order; sorting keeps the benchmarks in the same order
    // from run to run.
    std::sort(v.begin(), v.end());
    return v;
}

// Searches each position once and writes the new count and top back into its file. It stops at the
// first unreadable position with code 1, and the files handled before that stay rewritten.
int ReecritAttendus() {
    const std::vector<uint8_t>& g = Graphe();
    if (g.empty()) {
        std::cerr << "Liste par défaut absente (KB_REP_INSTALL).\n";
        return 1;
    }
    for (const std::string& f : Fichiers()) {
        Banc b;
        if (!banc_moteur::LitPosition(f, b.position) || !Prepare(b, g.data())) {
            std::cerr << "Position illisible : " << f << "\n";
            return 1;
        }
        Cherche(b, g.data());
        const ResultatsCoup& r = b.moteur->resultats[0];
        b.position.placements = r.nbPlacements;
        b.position.top = r.solutions.nb > 0 ? r.solutions[0].score : -1;
        // The first line has to be read before EcritPosition rewrites the file. Its first two
        // characters are dropped, so "# milieu" is passed on as "milieu"; a line of two characters
        // or fewer gives an empty comment.
        std::ifstream in(f);
        std::string commentaire;
        std::getline(in, commentaire);
        in.close();
        banc_moteur::EcritPosition(f, b.position, commentaire.size() > 2 ? commentaire.substr(2) : "");
        std::cout << std::filesystem::path(f).filename().string() << " : " << b.position.placements << " placements, top "
                  << b.position.top << "\n";
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Looked for before the library parses the arguments; when it is present, the files are
    // rewritten and nothing is measured.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--reecrit-attendus") == 0) return ReecritAttendus();
    for (const std::string& f : Fichiers()) {
        // The file milieu_a.txt becomes Recherche/milieu_a, a name the library's filter option can
        // select. Registration has to come before the run call.
        const std::string nom = "Recherche/" + std::filesystem::path(f).stem().string();
        benchmark::RegisterBenchmark(nom.c_str(), Mesure, f)->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
