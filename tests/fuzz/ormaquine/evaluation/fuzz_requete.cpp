// Query texts as a user may type or a file may hold them, run over a small fixture list
// (installation/Razuvir: 38 words, a few definitions with their records and entry flags, in the
// data files' formats): any text must run or be refused without a fault, and a run's rows must
// stand for words of the list in a valid display order.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "ormaquine/evaluation/listes.h"  // first: the word-list headers in one unit
#include "ormaquine/evaluation/recherche.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    static ormaquine::Recherche recherche(KB_SOURCES "/tests/fuzz/ormaquine/evaluation/installation");
    ormaquine::ReponsesMemoire reponses;
    ormaquine::SuiviRecherche suivi;
    ormaquine::OptionsRecherche options;
    options.maxLiens = 100000;  // the fixture list is small: a runaway variant stops early
    const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
    const int32_t code = recherche.ExecuteRequete(texte, reponses, suivi, options);
    if (code == ormaquine::kRechercheSourcesEchec) return 0;
    if (code != ormaquine::kRechercheFaite) {
        if (code != ormaquine::kRechercheErreur || !reponses.lignes.empty()) std::abort();
        return 0;
    }
    const ormaquine::Dico* dico = recherche.DicoCourant();
    if (dico == nullptr) std::abort();
    const size_t nbMots = dico->Mots().size();
    if (recherche.MotsReponses().size() != reponses.lignes.size()) std::abort();
    for (const ormaquine::LigneReponse& l : reponses.lignes) {
        if (l.indexMot < 0 || static_cast<size_t>(l.indexMot) >= nbMots) std::abort();
        if (dico->Mots()[static_cast<size_t>(l.indexMot)] != l.Ouvrant()) std::abort();
        for (int32_t v : l.variantes)
            if (v < 0 || static_cast<size_t>(v) >= nbMots) std::abort();
    }
    std::set<int32_t> vues;
    for (int32_t r : recherche.OrdreReponses())
        if (r < 0 || static_cast<size_t>(r) >= reponses.lignes.size() || !vues.insert(r).second) std::abort();
    return 0;
}
