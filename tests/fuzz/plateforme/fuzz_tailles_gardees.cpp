// Kept sizes as the run-time folder may hold them (a file cut short, another program's file under
// that name): any bytes must read without a crash; sizes read are within bounds, and kept again
// they give the same bytes back.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "plateforme/qt/tailles_gardees.h"
#include "tests/fuzz/fuzz_commun.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    constexpr std::string_view kEmpreinte = "empreinte", kCle = "cle";
    const std::string chemin = fuzz::Dossier("tailles-gardees") + "/essai.tailles";
    fuzz::Ecrit(chemin, donnees, taille);
    const std::string_view octets(reinterpret_cast<const char*>(donnees), taille);
    const auto decodees = plateforme::qt::DecodeTailles(octets, kEmpreinte, kCle);
    const auto lues = plateforme::qt::LitTaillesGardees(chemin, kEmpreinte, kCle);
    if (decodees != lues) std::abort();
    if (!lues) return 0;
    if (lues->size() > plateforme::qt::kNombreMaxTailles) std::abort();
    for (const QSize& t : *lues)
        if (t.width() < 0 || t.height() < 0 || t.width() > plateforme::qt::kCoteMaxTaille ||
            t.height() > plateforme::qt::kCoteMaxTaille)
            std::abort();
    if (plateforme::qt::CodeTailles(kEmpreinte, kCle, *lues) != octets) std::abort();
    return 0;
}
