// The accent records: Razuvir.020 (complete list) and Razuvir.019 (list without conjugations).
#include <string>

#include "donnees/ecriture.h"
#include "donnees/sorties.h"
#include "ormaquine/listes/fiches.h"

namespace donnees {

// Each mark pairs a 1-based position in the Windows-1252 spelling with the letter's index in
// kAlphabetAccentue. For "été", i = 0 and i = 2 give positions 1 and 3. œ counts as one position
// although the folded word spells it OE, so in "cœur" the u is at 3 here and at 4 in COEUR.
// Letters beyond kNbMarquesAccent marks are dropped.
std::array<uint8_t, 10> FicheAccents(std::string_view formeCp1252) {
    static_assert(ormaquine::kTailleAccentsMot == 10);
    ormaquine::AccentsMot fiche;
    int marques = 0;
    for (size_t i = 0; i < formeCp1252.size() && marques < ormaquine::kNbMarquesAccent; ++i) {
        // 0xF7 is the division sign, and 0xFF less 0x20 would give ß, so both keep their value.
        uint8_t c = static_cast<uint8_t>(formeCp1252[i]);
        // Lower-case letters of Windows-1252 sit 0x20 above their capitals, œ 0x10 above Œ.
        uint8_t majuscule = c == 0x9C ? 0x8C : (c >= 0xE0 && c <= 0xFE && c != 0xF7 ? c - 0x20 : c);
        size_t code = ormaquine::kAlphabetAccentue.find(static_cast<char>(majuscule));
        if (code == std::string_view::npos) continue;
        fiche.Met(marques++, static_cast<int>(i + 1), static_cast<int>(code));
    }
    return fiche.octets;
}

namespace {

template <typename Liste>
std::vector<uint8_t> Fiches(const Lexique& l, const Liste& indexes) {
    std::vector<uint8_t> octets;
    octets.reserve(indexes.size() * ormaquine::kTailleAccentsMot);
    for (uint32_t i : indexes) {
        auto f = FicheAccents(l.mots[i].FormeAccentuee());
        octets.insert(octets.end(), f.begin(), f.end());
    }
    return octets;
}

}  // namespace

// A record's rank is its word number within its own list, hence the identity indexes for the
// complete list.
bool EcritAccents(const ContexteSortie& c, std::string& erreur) {
    std::vector<uint32_t> tous(c.lexique.mots.size());
    for (uint32_t i = 0; i < tous.size(); ++i) tous[i] = i;
    return EcritFichierSortie(c.dossier, kFichierAccentsComplet, Fiches(c.lexique, tous), erreur) &&
           EcritFichierSortie(c.dossier, kFichierAccentsSansConjugaison, Fiches(c.lexique, c.lexique.sansConjugaison),
                              erreur);
}

}  // namespace donnees
