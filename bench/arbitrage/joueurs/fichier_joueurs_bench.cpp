// Loading a federation file of 32,000 players (split, sort, index, federation flags) and the
// search that runs at every keystroke of a registration form.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "arbitrage/joueurs/fichier_joueurs.h"

using namespace zozodurad;

namespace {

// 32,000 invented players: syllable surnames, a few accented, French clubs and other federations.
const std::string& Federal() {
    // Built once and shared by the benchmarks. The fixed seed gives the same draws on each run,
    // and adding or moving a draw changes all the players after it.
    static const std::string texte = [] {
        std::mt19937 alea(7);
        const char* syllabes[] = {"DU", "PON", "MAR", "TIN", "LE", "BRUN", "ROU", "SSEL", "BER", "NARD", "GI", "RAUD",
                                  "FAU", "RE", "MO", "REAU", "LA", "CROIX", "\xC9TI", "ENNE", "M\xDC", "LLER", "CHA", "VEZ"};
        // The a of the seventh name is written \x61 because a plain a after \xE9 would be read as
        // one more hex digit of the escape.
        const char* prenoms[] = {"Luc", "Marie", "Paul", "Anne", "Zo\xE9", "Marc", "L\xE9\x61", "Jean"};
        const char* series[] = {"1", "2", "3", "4A", "4B", "5C", "6D", "7"};
        std::string t;
        for (int i = 0; i < kMaxLicencies; ++i) {
            std::string nom;
            const int n = 2 + int(alea() % 3);
            for (int k = 0; k < n; ++k) nom += syllabes[alea() % std::size(syllabes)];
            // A surname starting with an accented byte gets a V in front, so each one starts with
            // a plain letter. The cast is needed because char may be signed, which would make \xC9
            // negative.
            if (static_cast<unsigned char>(nom[0]) >= 0x80) nom = "V" + nom;
            // About one player in ten is foreign, with club BLE and federation BE; the others get
            // a letter and a number from 10 to 99, such as A10.
            const bool fr = alea() % 10 != 0;
            const std::string club = fr ? std::string(1, char('A' + alea() % 26)) + std::to_string(10 + alea() % 90) : "BLE";
            // A line reads, for example, DUPON;Luc;1000000;;1;A10;H;FR. The licence number grows
            // with i, so it is unique.
            t += nom + ";" + prenoms[alea() % std::size(prenoms)] + ";" + std::to_string(1000000 + i) + ";;" +
                 series[alea() % std::size(series)] + ";" + club + ";" + (alea() % 2 ? "H" : "F") + ";" + (fr ? "FR" : "BE") +
                 "\r\n";
        }
        return t;
    }();
    return texte;
}

void BM_ChargeTextes(benchmark::State& state) {
    for (auto _ : state) {
        FichiersJoueurs f;
        f.ChargeDepuisTextes(Federal(), "");
        benchmark::DoNotOptimize(f.NbLicencies());
    }
}
BENCHMARK(BM_ChargeTextes)->Unit(benchmark::kMillisecond);

// The whole load from disk, as at start-up.
void BM_ChargeFichierJoueurs(benchmark::State& state) {
    // The process number keeps two runs at the same time out of each other's folder.
    const auto dossier = std::filesystem::temp_directory_path() / ("kb_bench_joueurs_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dossier / "Fédé");
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is loaded.
    std::ofstream(dossier / "Fédé" / "Joueurs.csv", std::ios::binary) << Federal();
    std::ofstream(dossier / "Fédé" / "Joueurs ajoutés.csv", std::ios::binary) << "AJOUT Un;;9000001;;7;-;;-\r\n";
    FichiersJoueurs f(dossier.string());
    for (auto _ : state) benchmark::DoNotOptimize(f.ChargeFichierJoueurs().ok);
    state.counters["joueurs"] = f.NbLicencies();
    std::filesystem::remove_all(dossier);
}
BENCHMARK(BM_ChargeFichierJoueurs)->Unit(benchmark::kMillisecond);

// One keystroke: a club filter that finds nobody widens to the committee, then the whole range.
void BM_Recherche(benchmark::State& state, const char* texte, const char* filtre) {
    // The players are loaded once, outside the loop, so that only the search is timed.
    FichiersJoueurs f;
    f.ChargeDepuisTextes(Federal(), "");
    const ContexteRechercheJoueurs ctx{.filtreClub = filtre, .codeFede = "FR", .codeComite = "Q", .typePartie = 2};
    for (auto _ : state) benchmark::DoNotOptimize(f.ListeJoueurs(Appelant::Individuel, texte, ctx).entrees.size());
}
BENCHMARK_CAPTURE(BM_Recherche, une_lettre_club, "M", "A10")->Unit(benchmark::kMicrosecond);
// No syllable lets a surname begin with MZZ, so the search gets no help from the names.
BENCHMARK_CAPTURE(BM_Recherche, elargie_sans_resultat, "MZZ", "Z99")->Unit(benchmark::kMicrosecond);
// DUPONM needs at least three syllables, as in DU + PON + MAR.
BENCHMARK_CAPTURE(BM_Recherche, six_lettres, "DUPONM", "A10")->Unit(benchmark::kMicrosecond);
// No surname holds a digit, while all the licence numbers begin with 1.
BENCHMARK_CAPTURE(BM_Recherche, accent_ou_chiffre, "1", "")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
