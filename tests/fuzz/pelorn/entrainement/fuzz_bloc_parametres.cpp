// Parameter files of any size and content: a 132-byte block with both length limits set is
// taken as it is; anything else is replaced by the defaults, written back.
#include "pelorn/entrainement/bloc_parametres.h"
#include "tests/fuzz/pelorn/entrainement/fichier_essai.h"

using namespace pelorn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string chemin = fuzz_pelorn::Ecrit("Standard.Trivo", donnees, taille);
    ParametresPelorn p(chemin);
    const bool pris = p.Lit();
    const bool valide = taille == kTailleBloc && donnees[champ::LongueurMin] != 0 && donnees[champ::LongueurMax] != 0;
    fuzz_pelorn::Verifie(pris == valide);
    if (pris) fuzz_pelorn::Verifie(std::equal(p.bloc.octets.begin(), p.bloc.octets.end(), donnees));
    else fuzz_pelorn::Verifie(p.bloc.Octet(champ::LongueurMin) == 7 && p.bloc.Octet(champ::LongueurMax) == 7);
    ParametresPelorn relu(chemin);
    fuzz_pelorn::Verifie(relu.Lit() && relu.bloc == p.bloc);
    return 0;
}
