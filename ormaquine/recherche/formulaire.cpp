/*
 * Applies the rules of the search form to a FormulaireRecherche that the caller owns: it keeps the
 * two length indexes in order, checks field texts, converts the form between its two modes and
 * resets it. The checks read the form and return a warning or nothing, while the other operations
 * change it in place. modeSimple selects which rules a check applies. saisiesHorsWindows1252 runs
 * parallel to the field texts, so code that converts or clears a text must do the same to its
 * entry there.
 */
#include "ormaquine/recherche/formulaire.h"

#include "plateforme/cp1252.h"

#include "ormaquine/listes/variantes.h"

namespace ormaquine::recherche {

namespace {

// Indexed directly by GenreStructure, so the labels must stay in the order of that enum.
constexpr std::string_view kLibellesStructure[] = {
    "Commence par :", "Ne commence pas par :", "Contient :", "Ne contient pas :", "Termine par :",
    "Ne termine pas par :", "Palindrome"};
// Same constraint with GenreVarianteFormulaire: a label out of place would name another kind.
constexpr std::string_view kLibellesVariante[] = {
    "Admet le préfixe :", "Admet le suffixe :", "Pouvoir insérer :", "Pouvoir supprimer :",
    "Pouvoir remplacer :", "N'admet pas le préfixe :", "N'admet pas le suffixe :",
    "Ne pas pouvoir insérer :", "Ne pas pouvoir supprimer :", "Ne pas pouvoir remplacer :",
    "Anacyclique"};

bool EstMajuscule(char c) { return c >= 'A' && c <= 'Z'; }
bool EstRemplacement(int genre) { return genre == kPouvoirRemplacer || genre == kNePasRemplacer; }

// The advanced form's rule for a variant argument of the given kind.
bool VarianteAvanceeValide(int genre, std::string_view texte) {
    switch (genre) {
        case kAdmetPrefixe:
        case kAdmetSuffixe:
        case kNAdmetPasPrefixe:
        case kNAdmetPasSuffixe:
            return TexteOuMotif(texte);
        case kAnacyclique:
            // This kind takes no argument, so any text is refused; ControleVariante lets an empty
            // field pass before getting here.
            return false;
        default:
            break;
    }
    // Needed before the second switch, whose default branch would otherwise treat -1 (no kind
    // chosen) as a replace kind.
    if (genre < 0 || genre >= kNbGenresVariante) return false;
    // A failed split gives a negative n, which matches none of the counts tested below, so the
    // text is refused.
    const auto [n, p1, p2, p3] = DecoupeChamp(texte);
    switch (genre) {
        case kPouvoirInserer:
        case kNePasInserer:
            return (n == 1 && TexteOuMotif(p1)) || (n == 2 && EstEntier(p1) && EstNonNul(p1) && TexteOuMotif(p2));
        case kPouvoirSupprimer:
        case kNePasSupprimer:
            return (n == 1 && (TexteOuMotif(p1) || EstNonNul(p1))) || (n == 2 && EstEntier(p1) && EstPositif(p2));
        default:  // the replace kinds
            // With two parameters the first may be text or a number; with three, two numbers come
            // before the replacement text.
            return (n == 2 && (TexteOuMotif(p1) || EstNonNul(p1)) && TexteOuMotif(p2)) ||
                   (n == 3 && EstEntier(p1) && EstPositif(p2) && TexteOuMotif(p3));
    }
}

std::string TexteLongueurs(const FormulaireRecherche& f) {
    // Index 0 stands for length 2, hence the + 2: indexes 0 and 13 give "2-15", and 3 and 3 give
    // just "5".
    if (f.lgMin == f.lgMax) return std::to_string(f.lgMin + 2);
    return std::to_string(f.lgMin + 2) + "-" + std::to_string(f.lgMax + 2);
}

void StructuresParDefaut(FormulaireRecherche& f) {
    // The same kinds as the initialisers of FormulaireRecherche; change both together, or a reset
    // form will differ from a new one.
    const int genres[] = {kCommencePar, kContient, kTerminePar};
    for (int i = 0; i < kNbLignesCriteres; ++i) f.structures[static_cast<size_t>(i)] = {genres[i], ""};
}
void VariantesParDefaut(FormulaireRecherche& f) {
    const int genres[] = {kAdmetPrefixe, kAdmetSuffixe, kPouvoirInserer};
    for (int i = 0; i < kNbLignesCriteres; ++i) f.variantes[static_cast<size_t>(i)] = {genres[i], "", ""};
}

}  // namespace

std::string_view LibelleStructure(int genre) {
    return genre >= 0 && genre < kNbGenresStructure ? kLibellesStructure[genre] : std::string_view();
}
std::string_view LibelleVariante(int genre) {
    return genre >= 0 && genre < kNbGenresVariante ? kLibellesVariante[genre] : std::string_view();
}

bool TexteOuMotif(std::string_view t) { return EstLettres(t) || EstMotif(t); }

ParametresChamp DecoupeChamp(std::string_view texte) {
    ParametresVariante p;
    ParametresChamp c;
    c.n = DecoupeParametres(texte, true, p);
    // The three are copied whatever the count, so a caller must test n before relying on them.
    c.p1 = p.Parametres[0];
    c.p2 = p.Parametres[1];
    c.p3 = p.Parametres[2];
    return c;
}

void ChangeLongueurMin(FormulaireRecherche& f, int index) {
    f.lgMin = index;
    // The index just set wins and the other follows: with 2 and 4 chosen, a new minimum of 6 gives
    // 6 and 6.
    if (f.lgMax < f.lgMin) f.lgMax = f.lgMin;
}
void ChangeLongueurMax(FormulaireRecherche& f, int index) {
    f.lgMax = index;
    if (f.lgMax < f.lgMin) f.lgMin = f.lgMax;
}
bool LongueurHorsDefaut(const FormulaireRecherche& f) { return f.lgMin != 0 || f.lgMax != kIndexLongueurMax; }

std::optional<std::string> ControleStructure(const FormulaireRecherche& f, std::string_view texte) {
    if (!f.modeSimple) return std::nullopt;
    for (char c : texte)
        if (!EstMajuscule(c) && c != '?' && c != '*')
            return std::string("Le champ ne peut contenir que des lettres,\n ou les caractères ? et *");
    return std::nullopt;
}

std::optional<std::string> ControleLettresParmi(const FormulaireRecherche& f) {
    // Only a "+" in first place matters. An empty lettresObligatoires passes, since the loop finds
    // nothing to refuse.
    if (f.lettresParmi.empty() || f.lettresParmi[0] != '+') return std::nullopt;
    for (char c : f.lettresObligatoires)
        if (!EstMajuscule(c))
            return std::string(
                "Le + initial n'est autorisé que si le champ Lettres Obligatoires\r\n"
                "ne contient que des lettres et pas d'autre symbole.");
    return std::nullopt;
}

std::optional<std::string> ControleVariante(const FormulaireRecherche& f, int n, std::string_view texte) {
    // n counts from 1, while the array below is indexed from 0.
    if (texte.empty() || n < 1 || n > kNbLignesCriteres) return std::nullopt;
    bool valide = true;
    if (f.modeSimple) {
        // Only A to Z pass here, so a comma, a digit or an accented letter is refused in the
        // simple form.
        for (char c : texte) valide = valide && EstMajuscule(c);
    } else {
        valide = VarianteAvanceeValide(f.variantes[static_cast<size_t>(n - 1)].genre, texte);
    }
    if (valide) return std::nullopt;
    return "La variante n° " + std::to_string(n) + " est incorrecte.\r\nVeuillez vérifier votre saisie.";
}

bool ChampParVisible(const FormulaireRecherche& f, int ligne) {
    // Unlike n in ControleVariante, ligne counts from 0; in the simple form an index out of range
    // makes at() throw.
    return f.modeSimple && EstRemplacement(f.variantes.at(static_cast<size_t>(ligne)).genre);
}

std::string SqueletteStructure(int genre, const std::string& t) {
    // Without this an empty "contains" line would become "**", a criterion nobody typed.
    if (t.empty()) return "";
    switch (genre) {
        case kCommencePar: return t + "*";
        case kNeCommencePasPar: return "-" + t + "*";
        case kContient: return "*" + t + "*";
        case kNeContientPas: return "-*" + t + "*";
        case kTerminePar: return "*" + t;
        case kNeTerminePasPar: return "-*" + t;
        default: return "";
    }
}

void PasseEnModeAvance(FormulaireRecherche& f) {
    // A second pass would wrap texts already converted, turning "AB*" into "AB**".
    if (!f.modeSimple) return;
    f.lgAvance = TexteLongueurs(f);
    f.saisiesHorsWindows1252[kChampLgAvance].clear();
    // A text as typed with a character Windows-1252 lacks goes through the same change: the field
    // shows it, never the '?' of the form's own text.
    auto& saisies = f.saisiesHorsWindows1252;
    for (size_t i = 0; i < f.structures.size(); ++i) {
        LigneStructure& s = f.structures[i];
        std::string& saisie = saisies[kChampStructure1 + i];
        if (!saisie.empty()) saisie = SqueletteStructure(s.genre, saisie);
        s.texte = SqueletteStructure(s.genre, s.texte);
        // A palindrome line has no skeleton: its text is now empty, and it is left with no kind
        // chosen.
        if (s.genre == kPalindrome) s.genre = -1;
    }
    for (size_t i = 0; i < f.variantes.size(); ++i) {
        LigneVariante& v = f.variantes[i];
        std::string& saisie = saisies[kChampVariante1 + i];
        std::string& saisieB = saisies[kChampVarianteB1 + i];
        if (EstRemplacement(v.genre)) {
            // Compared as typed, because two different characters that Windows-1252 lacks would
            // both be '?' in the form's own texts and look equal.
            const std::string a = saisie.empty() ? plateforme::VersUtf8(v.texte) : saisie;
            const std::string b = saisieB.empty() ? plateforme::VersUtf8(v.texteB) : saisieB;
            const bool garde = !a.empty() && !b.empty() && a != b;
            // "AB" and "CD" become "AB,CD"; a pair with an empty side or two equal sides is
            // dropped. The typed entry is filled only if one side had one, so it stays empty for
            // ordinary text.
            if (!saisie.empty() || !saisieB.empty()) saisie = garde ? a + "," + b : "";
            v.texte = garde ? v.texte + "," + v.texteB : "";
        }
        // Cleared only after the merge above has read it, since the advanced form keeps both parts
        // in the main field.
        v.texteB.clear();
        saisieB.clear();
    }
    f.modeSimple = false;
}

void RetourModeSimple(FormulaireRecherche& f) {
    // Without this, a call on a form already in simple mode would wipe its criteria.
    if (f.modeSimple) return;
    f.modeSimple = true;
    f.lgMin = 0;
    f.lgMax = kIndexLongueurMax;
    f.lettresObligatoires.clear();
    f.lettresInterdites.clear();
    f.lettresParmi.clear();
    // Skeletons are not turned back into simple texts: the lines restart empty, with their default
    // kinds.
    StructuresParDefaut(f);
    VariantesParDefaut(f);
    // The fields emptied lose their texts as typed; the others (the advanced length, the
    // definition text) keep theirs.
    for (int c = kChampLO; c < kChampContientTexte; ++c) f.saisiesHorsWindows1252[static_cast<size_t>(c)].clear();
}

void Reinitialise(FormulaireRecherche& f, bool regrouperAuto) {
    f.lgMin = 0;
    f.lgMax = kIndexLongueurMax;
    // Matches what TexteLongueurs gives for the two indexes just set.
    f.lgAvance = "2-15";
    f.lettresObligatoires.clear();
    f.lettresInterdites.clear();
    f.lettresParmi.clear();
    StructuresParDefaut(f);
    VariantesParDefaut(f);
    f.contientTexte.clear();
    f.texteDans = 0;
    for (Selecteur* s : {&f.selecteurs.rubriques, &f.selecteurs.natures, &f.selecteurs.feminins, &f.selecteurs.pluriels})
        s->ToutDecoche();
    f.entree = false;
    f.regrouper = regrouperAuto;
    // Every text field has been reset above, so no typed text may outlive it.
    f.saisiesHorsWindows1252 = {};
}

}  // namespace ormaquine::recherche
