// Search time of the move engine on stored positions, one thread, over the default word list.
// Each benchmark reports the placement count and the top next to the time, so that a change made
// for speed can be seen to keep the results.
//
// Generation/<position> times the generation alone on the same position (Moteur::GenereSeulement:
// the same walk, every placement scored, nothing counted by score, kept, sorted or listed), and
// Recherche/<position> the whole search; the counter "rapport" of Recherche/<position> is its
// time over the generation's, the cost of the bookkeeping of a search (count, reachable scores,
// 500 best, the move's list) on top of the generation. Compare them with the same machine load:
//   moteur_bench --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//
//   moteur_bench [benchmark options]         runs every position of positions/
//   moteur_bench --reecrit-attendus          rewrites the expected count and top of each file
//                                            (only for a stated change of the engine's results)
//   moteur_bench --profil POSITION [N] [recherche]
//                                            the generation alone (or the whole search) on
//                                            positions/POSITION.txt, N times (100 by default)
//                                            and nothing else, for a profiler that counts
//                                            instructions (callgrind)
//   moteur_bench --empreintes [PARTIES]      plays PARTIES games (4 by default) on the default
//                                            list and prints, for every move and its rack with
//                                            0, 1 and 2 jokers, in "7 sur 8" and in top of tops,
//                                            the count, the reachable scores and the whole list
//                                            in order, so that two builds of the engine can be
//                                            compared line by line (diff)
//   compare_moteurs.py (beside this file) times two builds, alternating on one core.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "arbitrage/modele/generateur.h"
#include "arbitrage/modele/partie.h"
#include "arbitrage/modele/sac.h"
#include "bench/arbitrage/modele/positions.h"
#include "outils/graphe.h"
#include "outils/parametres.h"
#include "plateforme/alea.h"

namespace {

using namespace zozodurad;
using banc_moteur::PositionBanc;

const std::vector<uint8_t>& Graphe() { return banc_moteur::GrapheParDefaut(); }
// Its form for the walk, built once as the program builds it when the list loads.
const FormeGraphe& Forme() {
    static const FormeGraphe forme(Graphe().data(), Graphe().size() / graphe::kTailleNoeud);
    return forme;
}

struct Banc {
    std::unique_ptr<Partie> partie = std::make_unique<Partie>();
    std::unique_ptr<Moteur> moteur = CreeMoteur();
    PositionBanc position;
};

int Indice(char c) { return c == '?' ? 0 : (c >= 'A' && c <= 'Z') ? c - 'A' + 1 : (c >= 'a' && c <= 'z') ? 0 : -1; }

bool Prepare(Banc& b, const uint8_t* graphe) {
    Partie& p = *b.partie;
    if (!AppliqueParametres(p, parametres::ParametresParDefaut())) return false;
    const PositionBanc& pos = b.position;
    p.regles.septSurHuit = pos.mode == "7sur8" ? 1 : 0;
    for (int x = 0; x < kNbLettres; ++x) p.lettres[x].dansSac = p.lettres[x].nombre;
    if (pos.sacDonne) {
        for (int x = 0; x < kNbLettres; ++x) p.lettres[x].dansSac = 0;
        for (char c : pos.sac)
            if (Indice(c) >= 0) ++p.lettres[Indice(c)].dansSac;
    } else {
        auto retire = [&](char c) {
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
    Forme();  // built once, as when the list loads
    VideGrille(m.grille, p);
    for (int l = 0; l < kTailleGrille; ++l)
        for (int c = 0; c < kTailleGrille; ++c) {
            const char x = pos.lignes[size_t(l)][size_t(c)];
            if (x >= 'A' && x <= 'Z') PoseTuile(m.grille, l, c, x, p.lettres[x - 'A' + 1].valeur, 0);
            else if (x >= 'a' && x <= 'z') PoseTuile(m.grille, l, c, char(x - 'a' + 'A'), 0, 0);
        }
    RecalculeTousMasques(m.grille, graphe);
    return true;
}

void Cherche(Banc& b, const uint8_t* graphe) {
    if (b.position.mode == "topdestops") {
        ContexteRecherche ctx;
        ctx.graphe = graphe;
        b.moteur->TopDesTops(*b.partie, ctx);
    } else {
        b.moteur->RecalculeCoup(*b.partie, 0, graphe);
    }
}

// The position of the file set up on the default list; false (the benchmark skipped) when the
// list or the position cannot be read.
bool Installe(benchmark::State& state, const std::string& fichier, Banc& b) {
    if (Graphe().empty()) {
        state.SkipWithError("liste par défaut absente (KB_REP_INSTALL)");
        return false;
    }
    if (!banc_moteur::LitPosition(fichier, b.position) || !Prepare(b, Graphe().data())) {
        state.SkipWithError("position illisible");
        return false;
    }
    return true;
}

void Mesure(benchmark::State& state, const std::string& fichier) {
    const std::vector<uint8_t>& g = Graphe();
    Banc b;
    if (!Installe(state, fichier, b)) return;
    for (auto _ : state) {
        Cherche(b, g.data());
        benchmark::DoNotOptimize(b.moteur->resultats[0].nbPlacements);
    }
    const ResultatsCoup& r = b.moteur->resultats[0];
    state.counters["placements"] = double(r.nbPlacements);
    state.counters["top"] = r.solutions.nb > 0 ? double(r.solutions[0].score) : -1;
    if (r.nbPlacements != b.position.placements || (r.solutions.nb > 0 ? r.solutions[0].score : -1) != b.position.top)
        state.SkipWithError("résultats différents des attendus de la position");
}

// The generation alone, with the same start squares, rack counts and walks as Cherche.
void MesureGeneration(benchmark::State& state, const std::string& fichier) {
    const std::vector<uint8_t>& g = Graphe();
    Banc b;
    if (!Installe(state, fichier, b)) return;
    const bool topDesTops = b.position.mode == "topdestops";
    Moteur::GenerationBrute r;
    for (auto _ : state) {
        r = b.moteur->GenereSeulement(*b.partie, 0, g.data(), topDesTops);
        benchmark::DoNotOptimize(r);
    }
    state.counters["placements"] = double(r.placements);
    // Without "7 sur 8" (whose passes find some placements twice) the generation visits exactly
    // the placements the search counts.
    if (b.position.mode == "7sur8" ? r.placements < b.position.placements : r.placements != b.position.placements)
        state.SkipWithError("la génération seule ne trouve pas les placements de la recherche");
}

// Building the walk's form of the default list, as a list load does after reading and checking
// the file (compare with bench_outils' Chargement, the load itself); reports its size in bytes.
void Forme(benchmark::State& state) {
    const std::vector<uint8_t>& g = Graphe();
    if (g.empty()) {
        state.SkipWithError("liste par défaut absente (KB_REP_INSTALL)");
        return;
    }
    const size_t n = g.size() / graphe::kTailleNoeud;
    for (auto _ : state) {
        FormeGraphe forme(g.data(), n);
        benchmark::DoNotOptimize(forme.Noeuds());
    }
    state.counters["noeuds"] = double(n);
    state.counters["octets"] = double(FormeGraphe(g.data(), n).NbEntrees() * sizeof(uint64_t));
}

// Forwards the runs to the usual display, with the counter "rapport" added to Recherche/<p>:
// its time over the time of Generation/<p> in the same repetition (or the same aggregate). A run
// of a search waits until the generation on its position has been reported.
class RapportAGeneration : public benchmark::BenchmarkReporter {
public:
    explicit RapportAGeneration(benchmark::BenchmarkReporter* affichage) : affichage_(affichage) {}

    bool ReportContext(const Context& context) override { return affichage_->ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override {
        if (runs.empty()) return;
        const std::string nom = runs.front().run_name.function_name;
        const auto barre = nom.find('/');
        const std::string famille = nom.substr(0, barre), position = barre == std::string::npos ? "" : nom.substr(barre + 1);
        if (famille == "Generation") {
            for (const Run& r : runs) generations_[position][Cle(r)] = r.GetAdjustedCPUTime();
            affichage_->ReportRuns(runs);
            const auto attente = enAttente_.find(position);
            if (attente != enAttente_.end()) {
                AvecRapport(attente->second, position);
                enAttente_.erase(attente);
            }
        } else if (famille == "Recherche" && !generations_.count(position)) {
            // (Repetitions come in two calls, the runs then their aggregates: both wait.)
            auto& attente = enAttente_[position];
            attente.insert(attente.end(), runs.begin(), runs.end());
        } else if (famille == "Recherche") {
            AvecRapport(runs, position);
        } else {
            affichage_->ReportRuns(runs);
        }
    }
    void Finalize() override {
        for (const auto& [position, runs] : enAttente_) affichage_->ReportRuns(runs);
        enAttente_.clear();
        affichage_->Finalize();
    }

private:
    static std::string Cle(const Run& r) {
        return r.run_type == Run::RT_Aggregate ? r.aggregate_name : std::to_string(r.repetition_index);
    }
    void AvecRapport(std::vector<Run> runs, const std::string& position) {
        const auto& temps = generations_[position];
        for (Run& r : runs) {
            const bool temps_comparable = r.run_type == Run::RT_Iteration || r.aggregate_name == "mean" || r.aggregate_name == "median";
            const auto g = temps.find(Cle(r));
            if (!r.error_occurred && temps_comparable && g != temps.end() && g->second > 0)
                r.counters["rapport"] = r.GetAdjustedCPUTime() / g->second;
        }
        affichage_->ReportRuns(runs);
    }

    benchmark::BenchmarkReporter* affichage_;
    std::map<std::string, std::map<std::string, double>> generations_;
    std::map<std::string, std::vector<Run>> enAttente_;
};

std::vector<std::string> Fichiers() {
    std::vector<std::string> v;
    const auto dossier = std::filesystem::path(KB_SOURCES) / "bench" / "arbitrage" / "modele" / "positions";
    for (const auto& e : std::filesystem::directory_iterator(dossier))
        if (e.path().extension() == ".txt") v.push_back(e.path().string());
    std::sort(v.begin(), v.end());
    return v;
}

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

int Profil(const std::string& position, int n, bool recherche) {
    const std::vector<uint8_t>& g = Graphe();
    Banc b;
    const std::string f = (std::filesystem::path(KB_SOURCES) / "bench" / "arbitrage" / "modele" / "positions" / (position + ".txt")).string();
    if (g.empty() || !banc_moteur::LitPosition(f, b.position) || !Prepare(b, g.data())) {
        std::cerr << "Position ou liste par défaut illisible : " << f << "\n";
        return 1;
    }
    const bool topDesTops = b.position.mode == "topdestops";
    if (recherche) {
        for (int k = 0; k < n; ++k) Cherche(b, g.data());
        std::cout << position << " : " << b.moteur->resultats[0].nbPlacements << " placements\n";
        return 0;
    }
    Moteur::GenerationBrute r;
    for (int k = 0; k < n; ++k) r = b.moteur->GenereSeulement(*b.partie, 0, g.data(), topDesTops);
    std::cout << position << " : " << r.placements << " placements (somme des scores " << r.sommeScores << ")\n";
    return 0;
}

// The results of the last search of move 0, on one line: count, reachable scores, the list.
std::string Empreinte(const Moteur& m) {
    const ResultatsCoup& r = m.resultats[0];
    std::string e = std::to_string(r.nbPlacements) + " |";
    for (int32_t x = 0; x <= 2000; ++x)
        if (r.scores.Contient(x)) e += " " + std::to_string(x);
    e += " |";
    for (int i = 0; i < r.solutions.nb; ++i) {
        const Solution& s = r.solutions[i];
        e += " " + std::string(s.mot) + "," + std::to_string(s.direction) + "," + std::to_string(s.ligne) + "," +
             std::to_string(s.colonne) + "," + std::to_string(s.score) + (s.bonus ? "b" : "");
    }
    return e;
}

int Empreintes(int parties) {
    const std::vector<uint8_t>& g = Graphe();
    if (g.empty()) {
        std::cerr << "Liste par défaut absente (KB_REP_INSTALL).\n";
        return 1;
    }
    Forme();
    plateforme::GenerateurC alea(12345);
    for (int no = 0; no < parties; ++no) {
        auto partie = std::make_unique<Partie>();
        if (!AppliqueParametres(*partie, parametres::ParametresParDefaut())) return 1;
        Partie& p = *partie;
        // The bag full, drawn by the game's own draw (one generator through the games).
        Sac sac(p);
        sac.PrepareSacRejeu();
        sac.Generateur() = alea;
        auto moteur = CreeMoteur();
        Moteur& m = *moteur;
        VideGrille(m.grille, p);
        p.coupCourant = 0;
        std::string reliquat;
        for (int coup = 1; coup < 40; ++coup) {
            std::string tirage = reliquat;
            while (tirage.size() < 7) {
                const char c = sac.TireLettre();
                if (c == 0) break;
                tirage += c;
            }
            if (tirage.empty()) break;
            // The rack as drawn, then with one and two of its letters made jokers; "7 sur 8" and
            // the top of tops on the rack as drawn.
            for (int variante = 0; variante < 5; ++variante) {
                std::string t = tirage;
                if (variante == 1 || variante == 2)
                    for (int k = 0; k < variante && k < int(t.size()); ++k) t[size_t(k)] = '?';
                p.regles.septSurHuit = variante == 3 ? 1 : 0;
                std::snprintf(p.coups[0].tirage, kTailleTirage, "%s", t.c_str());
                if (variante == 4) {
                    ContexteRecherche ctx;
                    ctx.graphe = g.data();
                    m.TopDesTops(p, ctx);
                    std::cout << no << " " << coup << " tdt " << t << " " << Empreinte(m) << "\n";
                    m.RestaureApresTopDesTops();
                } else {
                    m.RecalculeCoup(p, 0, g.data());
                    std::cout << no << " " << coup << " " << variante << " " << t << " " << Empreinte(m) << "\n";
                    const Moteur::GenerationBrute b = m.GenereSeulement(p, 0, g.data());
                    std::cout << "  brut " << b.placements << " " << b.sommeScores << "\n";
                }
            }
            p.regles.septSurHuit = 0;
            std::snprintf(p.coups[0].tirage, kTailleTirage, "%s", tirage.c_str());
            m.RecalculeCoup(p, 0, g.data());
            const ResultatsCoup& r = m.resultats[0];
            if (r.solutions.nb == 0) break;
            // A placement among the 20 best, played as drawn.
            const Solution s = r.solutions[sac.Generateur().rand() % std::min(20, int(r.solutions.nb))];
            std::string reste = tirage;
            const int n = int(strnlen(s.mot, kTailleMotSolution));
            for (int i = 0; i < n; ++i) {
                const int l = s.ligne + (s.direction ? i : 0), c = s.colonne + (s.direction ? 0 : i);
                if (m.grille(l, c).Occupee()) continue;
                const bool joker = s.mot[i] >= 'a' && s.mot[i] <= 'z';
                const char maj = joker ? char(s.mot[i] - 'a' + 'A') : s.mot[i];
                PoseTuile(m.grille, l, c, maj, joker ? 0 : p.lettres[maj - 'A' + 1].valeur, uint8_t(coup));
                const size_t ou = reste.find(joker ? '?' : maj);
                if (ou != std::string::npos) reste.erase(ou, 1);
            }
            MajMasques(m.grille, s, g.data());
            reliquat = reste;
        }
        alea = sac.Generateur();
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--reecrit-attendus") == 0) return ReecritAttendus();
        if (std::strcmp(argv[i], "--empreintes") == 0) return Empreintes(i + 1 < argc ? std::atoi(argv[i + 1]) : 4);
        if (std::strcmp(argv[i], "--profil") == 0 && i + 1 < argc)
            return Profil(argv[i + 1], i + 2 < argc ? std::atoi(argv[i + 2]) : 100,
                          i + 3 < argc && std::strcmp(argv[i + 3], "recherche") == 0);
    }
    for (const std::string& f : Fichiers()) {
        const std::string position = std::filesystem::path(f).stem().string();
        benchmark::RegisterBenchmark(("Generation/" + position).c_str(), MesureGeneration, f)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("Recherche/" + position).c_str(), Mesure, f)->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("FormeListeParDefaut", Forme)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    RapportAGeneration rapport(benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&rapport);
    benchmark::Shutdown();
    return 0;
}
