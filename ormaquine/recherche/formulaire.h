#pragma once
// The search form ("Mode Recherche") as data: what its criteria controls hold, the checks made
// when the focus leaves a field, the length combos that hold each other, the switch between the
// simple and the advanced form and "Réinitialiser". Field texts are Windows-1252 (the fields
// but the definition text turn letters to capitals themselves); messages are UTF-8.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "ormaquine/recherche/criteres.h"

namespace ormaquine::recherche {

inline constexpr int kNbLignesCriteres = 3;
inline constexpr int kIndexLongueurMax = 13;  // the length combos list "2" to "15"
// Longest texts of the fields: "Lettres obligatoires" holds at most what the query language
// takes between quotes (199 characters, one less than the field's original 200), the variant
// fields 50.
inline constexpr int kLongueurMaxLettresObligatoires = 199;
inline constexpr int kLongueurMaxVariante = 50;

enum GenreStructure {
    kCommencePar, kNeCommencePasPar, kContient, kNeContientPas, kTerminePar, kNeTerminePasPar, kPalindrome,
    kNbGenresStructure
};
enum GenreVarianteFormulaire {
    kAdmetPrefixe, kAdmetSuffixe, kPouvoirInserer, kPouvoirSupprimer, kPouvoirRemplacer,
    kNAdmetPasPrefixe, kNAdmetPasSuffixe, kNePasInserer, kNePasSupprimer, kNePasRemplacer,
    kAnacyclique, kNbGenresVariante
};

// Items of the kind combos (UTF-8).
std::string_view LibelleStructure(int genre);
std::string_view LibelleVariante(int genre);

struct LigneStructure {
    int genre = -1;  // item index, -1 when none is chosen
    std::string texte;
};
struct LigneVariante {
    int genre = -1;
    std::string texte;   // main field
    std::string texteB;  // the "par" field of the replace kinds (simple form)
};

// The text fields of the form, for the texts as typed below.
enum ChampTexte {
    kChampLgAvance, kChampLO, kChampLI, kChampLP,
    kChampStructure1, kChampVariante1 = kChampStructure1 + kNbLignesCriteres, kChampVarianteB1 = kChampVariante1 + kNbLignesCriteres,
    kChampContientTexte = kChampVarianteB1 + kNbLignesCriteres, kNbChampsTexte
};

struct FormulaireRecherche {
    int indexSource = 0;  // ComboSimpleSrc
    bool modeSimple = true;
    int lgMin = 0, lgMax = kIndexLongueurMax;  // item indexes ("2" is 0)
    std::string lgAvance;                       // advanced form's length field
    std::string lettresObligatoires, lettresInterdites, lettresParmi;
    std::array<LigneStructure, kNbLignesCriteres> structures{
        LigneStructure{kCommencePar, ""}, LigneStructure{kContient, ""}, LigneStructure{kTerminePar, ""}};
    std::array<LigneVariante, kNbLignesCriteres> variantes{
        LigneVariante{kAdmetPrefixe, "", ""}, LigneVariante{kAdmetSuffixe, "", ""},
        LigneVariante{kPouvoirInserer, "", ""}};
    std::string contientTexte;
    int texteDans = 0;  // 0 "dans Définition", 1 "dans Phonétique"
    Selecteurs selecteurs;
    bool entree = false;
    bool regrouper = false;
    // The text as typed (UTF-8) of each field holding a character that Windows-1252 lacks (see
    // CaractereHorsWindows1252), empty for the others: the field's text above holds '?' in its
    // place, which the summary never shows for what was typed.
    std::array<std::string, kNbChampsTexte> saisiesHorsWindows1252{};
};

// Length combos: a change of one corrects the other so that min <= max.
void ChangeLongueurMin(FormulaireRecherche& f, int index);
void ChangeLongueurMax(FormulaireRecherche& f, int index);
// The length line is highlighted unless it reads 2 to 15.
bool LongueurHorsDefaut(const FormulaireRecherche& f);

// Exit checks: the warning to show when the field is refused, nothing when it passes.
std::optional<std::string> ControleStructure(const FormulaireRecherche& f, std::string_view texte);
// Leaving "Lettres obligatoires" or "Lettres parmi": a "+" at the start of "Lettres parmi" asks
// for letters only in "Lettres obligatoires".
std::optional<std::string> ControleLettresParmi(const FormulaireRecherche& f);
// Leaving a main or second field of variant line n (1 to 3).
std::optional<std::string> ControleVariante(const FormulaireRecherche& f, int n, std::string_view texte);

// A variant parameter that is letters or a pattern of the query language.
bool TexteOuMotif(std::string_view t);

// A variant field split into its parameters (pattern characters allowed, a leading "!"
// skipped): their count n (or the split's negative result) and the first three.
struct ParametresChamp {
    int32_t n = 0;
    std::string p1, p2, p3;
};
ParametresChamp DecoupeChamp(std::string_view texte);

// A replace kind (4 or 9) shows its "par" field in the simple form.
bool ChampParVisible(const FormulaireRecherche& f, int ligne);

// The switch between the two forms, each field converted as the form changes.
void PasseEnModeAvance(FormulaireRecherche& f);
void RetourModeSimple(FormulaireRecherche& f);
// "Réinitialiser": criteria back to their defaults; the mode and the dictionary stay.
void Reinitialise(FormulaireRecherche& f, bool regrouperAuto);

// The skeleton that a simple structure line stands for ("Ne contient pas :" and QU give
// -*QU*); empty for a palindrome, an empty field or no kind.
std::string SqueletteStructure(int genre, const std::string& texte);

}  // namespace ormaquine::recherche
