// The record of the run's waiting draws as a crash or a damaged disk may leave it: a record read
// whole writes back the same; read at start, it goes, and each of its draws joins the saved file
// its source files it in, except the draw that ended last while the list of draws to search still
// holds it where it was taken (never ended, still to search), which joins none. Its numbers are
// read as the draw in play's record reads them.
#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "pelorn/entrainement/listes_tirages.h"
#include "tests/fuzz/pelorn/entrainement/fichier_essai.h"

using namespace pelorn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
    std::optional<SessionEnAttente> s = SessionEnAttente::Decode(texte);
    if (s) {
        const std::optional<SessionEnAttente> relu = SessionEnAttente::Decode(s->Encode());
        fuzz_pelorn::Verifie(relu && relu->source == s->source && relu->gestionAutoRates == s->gestionAutoRates &&
                             relu->trouves == s->trouves && relu->rates == s->rates && relu->termine == s->termine);
        fuzz_pelorn::Verifie(s->source <= 4);
        // Its place and line count as the draw in play's record reads them: within 32 bits.
        if (s->termine) {
            TirageEnJeu t{s->termine->ligne, s->termine->place, s->termine->lignes, 0, 0, 0, 0};
            fuzz_pelorn::Verifie(s->termine->lignes <= size_t{INT32_MAX} && TirageEnJeu::Decode(t.Encode()).has_value());
        }
    }
    const std::string dossier = fuzz_pelorn::Dossier();
    std::filesystem::remove_all(dossier + "/Trivo");
    std::filesystem::create_directories(dossier + "/Trivo");
    ListesPelorn listes(dossier);
    const ListeTirages travail = {"AEIMR", "ADEIR"};
    fuzz_pelorn::Verifie(EcritListe(listes.CheminTravail(), travail));
    listes.rates.Lit();
    listes.trouves.Lit();
    fuzz_pelorn::Ecrit(kFichierSessionEnAttente, donnees, taille);
    listes.ReprendSessionEnAttente();
    // The disk takes every write: nothing is left waiting.
    fuzz_pelorn::Verifie(!std::filesystem::exists(listes.CheminSessionEnAttente()));
    fuzz_pelorn::Verifie(listes.trouvesSession.empty() && listes.ratesSession.empty());
    if (!s) return 0;
    // The draw that ended last, when the list still holds it where it was taken.
    if (const std::optional<TirageTermine>& t = s->termine;
        t && t->lignes == travail.size() && t->place < travail.size() && travail[t->place] == t->ligne)
        (t->trouve ? s->trouves : s->rates).pop_back();
    auto dans = [](const ListeTirages& l, const std::string& d) { return std::find(l.begin(), l.end(), d) != l.end(); };
    if (s->source != 1 && s->source != 3)
        for (const std::string& d : s->trouves) fuzz_pelorn::Verifie(dans(listes.trouves.lignes, d));
    if (s->source != 1 && s->source != 2)
        for (const std::string& d : s->rates) fuzz_pelorn::Verifie(dans(listes.rates.lignes, d));
    // Nothing else is filed: the saved files were empty.
    for (const std::string& d : listes.trouves.lignes) fuzz_pelorn::Verifie(dans(s->trouves, d));
    for (const std::string& d : listes.rates.lignes) fuzz_pelorn::Verifie(dans(s->rates, d));
    return 0;
}
