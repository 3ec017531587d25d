// The record of a draw in play as a crash or a damaged disk may leave it: a record read whole
// writes back the same; read at start, it is removed in every case, and the block's counters go
// back to the record's only when the list and the block are those of the draw's start.
#include <filesystem>

#include "pelorn/entrainement/cycle_tirage.h"
#include "tests/fuzz/pelorn/entrainement/fichier_essai.h"

using namespace pelorn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
    const std::optional<TirageEnJeu> t = TirageEnJeu::Decode(texte);
    if (t) {
        const std::optional<TirageEnJeu> relu = TirageEnJeu::Decode(t->Encode());
        fuzz_pelorn::Verifie(relu && relu->ligne == t->ligne && relu->place == t->place && relu->lignes == t->lignes &&
                             relu->cherches == t->cherches && relu->restants == t->restants && relu->mots == t->mots &&
                             relu->secondes == t->secondes);
    }
    const std::string dossier = fuzz_pelorn::Dossier();
    std::filesystem::create_directories(dossier + "/Trivo");
    ListesPelorn listes(dossier);
    fuzz_pelorn::Verifie(EcritListe(listes.CheminTravail(), {"AEIMR", "ADEIR"}));
    ParametresPelorn p(dossier + "/Standard.Trivo");
    p.bloc.FixeEntier(champ::NbCherches, 4);
    p.bloc.FixeEntier(champ::NbRestants, 1);
    p.bloc.FixeEntier(champ::MotsSession, 9);
    fuzz_pelorn::Ecrit(kFichierTirageEnJeu, donnees, taille);
    ReprendTirageEnJeu(listes, p);
    fuzz_pelorn::Verifie(!std::filesystem::exists(listes.CheminTirageEnJeu()));
    const bool repris = p.bloc.Entier(champ::NbCherches) != 4;
    fuzz_pelorn::Verifie(!repris || (t && t->cherches == 3 && t->restants == 2 && t->lignes == 2 &&
                                      p.bloc.Entier(champ::MotsSession) == t->mots));
    return 0;
}
