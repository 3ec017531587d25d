// Parameter records (.KB7 and .NS7 files) as a user or another program may leave them: any
// bytes must be refused or read without a fault; a record brought back into range has no field
// out of range left, and written back it reads the same.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "outils/parametres.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    parametres::ParametresPartie p;
    const parametres::ErreurParametres e = parametres::ValideParametres(std::span<const uint8_t>(donnees, taille), p);
    if (e == parametres::ErreurParametres::TailleIncorrecte) {
        if (taille == parametres::kTailleParametres) std::abort();
        return 0;
    }
    parametres::ChampsHorsLimites(p);
    parametres::RameneDansLimites(p);
    if (!parametres::ChampsHorsLimites(p).empty()) std::abort();
    if (!parametres::RameneDansLimites(p).empty()) std::abort();  // nothing left to change

    parametres::ParametresPartie relu;
    const auto octets = p.Octets();
    parametres::ValideParametres(std::span<const uint8_t>(octets.data(), octets.size()), relu);
    if (!std::equal(octets.begin(), octets.end(), relu.Octets().begin())) std::abort();
    return 0;
}
