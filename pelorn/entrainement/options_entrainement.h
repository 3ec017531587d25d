#pragma once
// The rules of the training options panel, without windows: the paired spin edits (a "from" and
// a "to" that never cross), the anagram count's ">15", the selection of draws and what it does
// to the anagram count, which controls are enabled, the letter filter of the required and
// refused letters, the captions of the saved lists, and the further questions asked before a
// new list of draws is prepared.
#include <cstdint>
#include <string>
#include <string_view>

#include "pelorn/entrainement/bloc_parametres.h"
#include "pelorn/entrainement/listes_tirages.h"

namespace pelorn {

// A "from" field and its "to" field in the block.
struct PaireBornes {
    size_t de, a;
};
inline constexpr PaireBornes kBornesLongueur{champ::LongueurMin, champ::LongueurMax};
inline constexpr PaireBornes kBornesNbAna{champ::NbAnaMin, champ::NbAnaMax};
inline constexpr PaireBornes kBornesVal1{champ::Val1De, champ::Val1A};
inline constexpr PaireBornes kBornesVal4{champ::Val4De, champ::Val4A};
inline constexpr PaireBornes kBornesVal10{champ::Val10De, champ::Val10A};

// The anagram-count maximum spin edit goes to 16, which stands for "more than 15" (stored 20).
inline constexpr int kSpinPlusDe15 = 16;
uint8_t NbAnaDepuisSpin(int valeurSpin);
int SpinDepuisNbAna(uint8_t nbAna);

// Writes the value of one spin edit (the "from" one when `de`) into its field; the partner field
// follows when the two would cross. Returns the partner's new spin value, or -1 when it stayed.
int FixeBorne(BlocParametres& b, PaireBornes p, bool de, int valeurSpin);

// The selection of draws (0 the whole file to 7 rich in consonants): 1 to 4 fix the anagram
// count at exactly one, 5 to 7 set it free.
inline constexpr int kNbSelections = 8;
void AppliqueSelection(BlocParametres& b, int selection);

// What the options panel enables and ticks for a block. Applying it also brings the selection
// back to the whole file when the draws come from a saved list, a personal file or new words only.
struct EtatOptions {
    bool nouveautesActif = false;   // "Nouveautés LXD 8" (the prepared files only)
    bool nouveautesCoche = false;
    bool persoActif = false;        // "Choisir/modifier..." and the personal file's name
    bool selectionsActives = false; // every selection but the whole file
    bool libreNbActif = true;       // "Libre" of the anagram count
    bool nbAnaActifs = true;        // its two spin edits and its labels
    bool plusDe15Visible = false;   // ">15" over the maximum
    bool val1Actifs = true, val4Actifs = true, val10Actifs = true;
};
EtatOptions MajOptionsComposition(BlocParametres& b);

// The key filter of the required ("Avec") and refused ("Sans") letters, for a letter A to Z.
enum class RefusLettre { Aucun, DejaSaisie, Interdite, Obligatoire };
RefusLettre FiltreLettre(char lettre, std::string_view propres, std::string_view autres, bool avec);
const char* MessageRefus(RefusLettre r);  // UTF-8, empty for Aucun
inline constexpr int kMaxLettresFiltre = 9;
// A text reduced to its letters A to Z, each kept once, at most kMaxLettresFiltre.
std::string LettresFiltre(std::string_view texte);

// Captions of the "Base de mots utilisée" group. `liste`: 1 favourites, 2 missed, 3 found.
int32_t CompteEntreLongueurs(const CompteurLongueurs& c, int min, int max);
std::string LegendeBase(const BlocParametres& b);
std::string LegendeListeSauvee(const BlocParametres& b, int liste, const CompteurLongueurs& c, size_t lignes);
std::string LegendePerso(const BlocParametres& b, const CompteurLongueurs& c, size_t lignes);

// The further questions before a preparation: the word list against which saved draws are
// solved, how two-solution draws are shown, and whether found draws leave the missed file.
struct QuestionsOKDeb {
    bool base = false;
    bool binome = false;
    bool rates = false;
    bool Aucune() const { return !base && !binome; }
};
QuestionsOKDeb QuestionsAvantPreparation(const BlocParametres& b);

}  // namespace pelorn
