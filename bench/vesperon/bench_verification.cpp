// Verification of an installation by SHA-1: 200 files, 200 MB, read from the page cache after
// the first pass. Prints the bytes hashed per second (target: bound by the disk, 400 MB/s or
// more from cache) and, as its signature, the number of rows found to differ (must be 0).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QCryptographicHash>

#include <filesystem>
#include <cstring>
#include <fstream>
#include <random>
#include <string>

#include "vesperon/mise_a_jour/check.h"
#include "vesperon/mise_a_jour/liste.h"
#include "vesperon/mise_a_jour/sha1.h"

namespace {

constexpr int kFichiers = 200;
constexpr size_t kTaille = 1 << 20;

class SansServeur : public vesperon::Transport {
public:
    vesperon::ReponseServeur Get(std::string_view, int64_t) override { return {}; }
    vesperon::ReponseServeur Telecharge(std::string_view, const std::string&, const vesperon::ProgressionServeur&,
                                        int64_t) override {
        return {};
    }
};

// The fixture installation, built once: rep/Razuvir/fNNN.bin and its check list.
const std::string& Installation() {
    static const std::string rep = [] {
        std::string modele = (std::filesystem::temp_directory_path() / "kb-bench-vesperon-XXXXXX").string();
        if (::mkdtemp(modele.data()) == nullptr) std::abort();
        std::filesystem::create_directories(modele + "/Razuvir");
        std::mt19937_64 alea(42);
        std::string octets(kTaille, '\0');
        std::string liste;
        for (int i = 0; i < kFichiers; ++i) {
            for (size_t k = 0; k < kTaille; k += 8) {
                const uint64_t v = alea();
                std::memcpy(&octets[k], &v, 8);
            }
            const std::string nom = "Razuvir/f" + std::to_string(i) + ".bin";
            std::ofstream(modele + "/" + nom, std::ios::binary) << octets;
            vesperon::LigneControle l;
            l.nom = "Razuvir\\f" + std::to_string(i) + ".bin";
            l.taille = static_cast<int64_t>(kTaille);
            l.sha1 = QCryptographicHash::hash(QByteArray::fromStdString(octets), QCryptographicHash::Sha1)
                         .toHex()
                         .toUpper()
                         .toStdString();
            l.methode = "SHA1";
            l.position = l.valeur = "0";
            liste += vesperon::EcritLigneControle(l) + "\r\n";
        }
        std::ofstream(modele + "/Vesperon7_Check.txt", std::ios::binary) << liste;
        // Removed at exit; the path is kept apart from the static being built, which the exit
        // destroys first.
        static const std::string* const aRetirer = new std::string(modele);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(*aRetirer, ec);
        });
        return modele;
    }();
    return rep;
}

void BM_VerificationSha1(benchmark::State& etat) {
    const std::string& rep = Installation();
    SansServeur serveur;
    vesperon::Affichage ecran;
    int differents = 0;
    for (auto _ : etat) {
        vesperon::TCheck check(serveur, ecran, nullptr, rep);
        check.SourceListe = rep;
        check.AttenteMs = 0;
        if (check.VerifieFichiers() != 0) etat.SkipWithError("liste illisible");
        differents = check.NbAMettreAJour();
    }
    etat.SetBytesProcessed(etat.iterations() * static_cast<int64_t>(kFichiers) * static_cast<int64_t>(kTaille));
    etat.counters["fichiers_differents"] = differents;
}
BENCHMARK(BM_VerificationSha1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_Sha1Fichier(benchmark::State& etat) {
    const std::string chemin = Installation() + "/Razuvir/f0.bin";
    for (auto _ : etat) benchmark::DoNotOptimize(vesperon::Sha1Fichier(chemin));
    etat.SetBytesProcessed(etat.iterations() * static_cast<int64_t>(kTaille));
}
BENCHMARK(BM_Sha1Fichier)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
