// Time of the ranking of equal tops and of the direct search on a draw, one thread, over the
// default word list ($KB_REP_INSTALL). Each benchmark reports what it found next to the time.
//
//   extras_bench [benchmark options]
//   extras_bench --cherche-tops N     the first rack of the mid-game position (drawn from its bag
//                                     with the C run-time generator) giving N equal tops
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "arbitrage/modele/generateur.h"
#include "arbitrage/modele/partie.h"
#include "arbitrage/modele/recherche_directe.h"
#include "arbitrage/modele/tops.h"
#include "bench/arbitrage/modele/positions.h"
#include "outils/graphe.h"
#include "outils/parametres.h"
#include "plateforme/alea.h"

namespace {

using namespace zozodurad;

// The mid-game board of the engine's benchmarks, and a rack whose search gives twenty tops of
// the same score.
constexpr const char* kPositionMilieu = "milieu_a.txt";
constexpr const char* kTirageTops = "AA?RLT?";
constexpr int kTopsAttendus = 20;
constexpr const char* kTirageDirect = "AEINRST";
constexpr const char* kTirageSansMot = "QQQQWWK";

const std::vector<uint8_t>& Graphe() { return banc_moteur::GrapheParDefaut(); }

int Indice(char c) { return c == '?' ? 0 : (c >= 'A' && c <= 'Z') ? c - 'A' + 1 : (c >= 'a' && c <= 'z') ? 0 : -1; }

// The stored position with another rack: its bag the full bag less the board and the rack.
struct Milieu {
    std::unique_ptr<Partie> partie = std::make_unique<Partie>();
    std::unique_ptr<Moteur> moteur = CreeMoteur();
    ClassementTops classement;
    ContexteRecherche contexte;
    banc_moteur::PositionBanc position;

    bool Prepare(const std::string& tirage, const uint8_t* graphe) {
        const auto fichier = std::filesystem::path(KB_SOURCES) / "bench" / "arbitrage" / "modele" / "positions" / kPositionMilieu;
        position = {};
        if (!banc_moteur::LitPosition(fichier.string(), position)) return false;
        Partie& p = *partie;
        if (!AppliqueParametres(p, parametres::ParametresParDefaut())) return false;
        for (int x = 0; x < kNbLettres; ++x) p.lettres[x].dansSac = p.lettres[x].nombre;
        auto retire = [&](char c) {
            const int x = Indice(c);
            if (x >= 0 && p.lettres[x].dansSac > 0) --p.lettres[x].dansSac;
        };
        for (const std::string& l : position.lignes)
            for (char c : l) retire(c);
        for (char c : tirage) retire(c);
        p.coupCourant = 1;
        std::snprintf(p.coups[1].tirage, kTailleTirage, "%s", tirage.c_str());
        p.coups[1].cherche = 0;
        VideGrille(moteur->grille, p);
        for (int l = 0; l < kTailleGrille; ++l)
            for (int c = 0; c < kTailleGrille; ++c) {
                const char x = position.lignes[size_t(l)][size_t(c)];
                if (x >= 'A' && x <= 'Z') PoseTuile(moteur->grille, l, c, x, p.lettres[x - 'A' + 1].valeur, 0);
                else if (x >= 'a' && x <= 'z') PoseTuile(moteur->grille, l, c, char(x - 'a' + 'A'), 0, 0);
            }
        RecalculeTousMasques(moteur->grille, graphe);
        contexte.graphe = graphe;
        contexte.optimiseTops = {};
        return moteur->RechercheCoup(p, contexte);
    }
    ContexteTops Tops(const uint8_t* graphe) const {
        ContexteTops t;
        t.graphe = graphe;
        return t;
    }
    int Egaux() const {
        const ListeSolutions& l = moteur->resultats[1].solutions;
        int n = 0;
        while (n < l.nb && l[n].score == l[0].score) ++n;
        return n;
    }
};

void OptimiseTopsMilieu(benchmark::State& state) {
    const std::vector<uint8_t>& g = Graphe();
    if (g.empty()) {
        state.SkipWithError("liste par défaut absente (KB_REP_INSTALL)");
        return;
    }
    Milieu m;
    if (!m.Prepare(kTirageTops, g.data())) {
        state.SkipWithError("position illisible");
        return;
    }
    const ContexteTops t = m.Tops(g.data());
    for (auto _ : state) {
        m.classement.OptimiseTops(*m.moteur, *m.partie, t);
        benchmark::DoNotOptimize(m.classement[0].valeur);
    }
    state.counters["tops"] = m.classement.NbTops();
    state.counters["premier"] = m.classement[0].valeur;
    if (m.classement.NbTops() != kTopsAttendus) state.SkipWithError("nombre de tops égaux différent de l'attendu");
}
BENCHMARK(OptimiseTopsMilieu)->Unit(benchmark::kMillisecond);

void RechercheDirectePlusDeux(benchmark::State& state) {
    const std::vector<uint8_t>& g = Graphe();
    if (g.empty()) {
        state.SkipWithError("liste par défaut absente (KB_REP_INSTALL)");
        return;
    }
    RechercheDirecte r(g.data(), 0);
    r.ChoisitTirage(kTirageDirect);
    for (auto _ : state) {
        r.CherchePlusDeux();
        benchmark::DoNotOptimize(r.Listes().nbPlusDeux);
    }
    state.counters["mots"] = r.Listes().nbPlusDeux;
    state.counters["lignes"] = double(r.Listes().plusDeux.size());
}
BENCHMARK(RechercheDirectePlusDeux)->Unit(benchmark::kMillisecond);

void RechercheDirecteTout(benchmark::State& state) {
    const std::vector<uint8_t>& g = Graphe();
    if (g.empty()) {
        state.SkipWithError("liste par défaut absente (KB_REP_INSTALL)");
        return;
    }
    RechercheDirecte r(g.data(), 0);
    r.ChoisitTirage(kTirageDirect);
    for (auto _ : state) {
        r.ChercheTout();
        benchmark::DoNotOptimize(r.Listes().nbPlusDeux);
    }
    state.counters["sec"] = r.Listes().nbSec;
    state.counters["plus1"] = r.Listes().nbPlusUn;
    state.counters["plus2"] = r.Listes().nbPlusDeux;
}
BENCHMARK(RechercheDirecteTout)->Unit(benchmark::kMillisecond);

// The worst case of the searches: no word holds the draw's letters, so the shortest words are
// sought with 3, 4, ... jokers up to words of 21 letters.
void RechercheDirecteSansMot(benchmark::State& state) {
    const std::vector<uint8_t>& g = Graphe();
    if (g.empty()) {
        state.SkipWithError("liste par défaut absente (KB_REP_INSTALL)");
        return;
    }
    RechercheDirecte r(g.data(), 0);
    r.ChoisitTirage(kTirageSansMot);
    for (auto _ : state) {
        r.ChercheTout();
        benchmark::DoNotOptimize(r.Listes().panneauRien);
    }
    state.counters["aucun"] = r.Listes().panneauRien ? 1 : 0;
    state.counters["courts"] = r.Listes().nbPlusCourts;
}
BENCHMARK(RechercheDirecteSansMot)->Unit(benchmark::kMillisecond);

// Racks drawn from the position's bag with the C run-time generator: the first whose search gives
// `voulu` equal tops is printed.
int ChercheTops(int voulu) {
    const std::vector<uint8_t>& g = Graphe();
    if (g.empty()) {
        std::cerr << "Liste par défaut absente (KB_REP_INSTALL).\n";
        return 1;
    }
    plateforme::GenerateurC alea;
    alea.srand(1);
    Milieu base;
    if (!base.Prepare("", g.data()) && base.position.lignes.empty()) return 1;
    std::string sac;
    for (int x = 0; x < kNbLettres; ++x) sac.append(base.partie->lettres[x].dansSac, x == 0 ? '?' : char('A' + x - 1));
    for (int essai = 0; essai < 20000; ++essai) {
        std::string reste = sac, tirage;
        for (int i = 0; i < 7; ++i) {
            const size_t k = size_t(alea.rand()) % reste.size();
            tirage += reste[k];
            reste.erase(k, 1);
        }
        Milieu m;
        if (m.Prepare(tirage, g.data()) && m.Egaux() == voulu) {
            std::cout << tirage << " : " << m.Egaux() << " tops de " << m.moteur->resultats[1].solutions[0].score << "\n";
            return 0;
        }
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--cherche-tops") == 0) return ChercheTops(std::atoi(argv[i + 1]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
