/*
 * Turns the argument texts of a query into entries of EtatRequete. One path takes a variant
 * argument: DecoupeParametres splits it at commas, the parameter count and the Est... tests pick a
 * form, and the values go into parallel arrays under one index taken from NbVariantes. Prefixes
 * and suffixes skip the split and store their text whole. The other path reads a definition or
 * phonetic text character by character into blocks of alternatives. Both have fixed limits, but a
 * variant too many is dropped quietly, whereas a word or block too many is an error.
 */
#include "ormaquine/listes/variantes.h"

#include <vector>

#include "plateforme/cp1252.h"

namespace ormaquine {

namespace {

// Plain ASCII ranges: an accented letter, a single byte above 127 in Windows-1252, is not a letter
// here.
bool EstLettre(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool EstChiffre(char c) { return c >= '0' && c <= '9'; }
bool EstCaractereMotif(char c) {
    switch (c) {
        case '"': case '\\': case '[': case ']': case '(': case ')': case '{': case '}':
        case '|': case '+': case '-': case '*': case '?':
            return true;
        default:
            return false;
    }
}
std::string Cp1252(const char* utf8) { return plateforme::DepuisUtf8(utf8); }

bool EstTexte(std::string_view p) { return EstLettres(p) || EstMotif(p); }

// The text is neither split nor checked, so a comma stays part of the affix. Example: "!RE" stores
// VariantePositive false and the text RE.
int32_t AjouteAffixe(EtatRequete& e, std::string_view texte, const char* genre) {
    // Raised before the limit test, so the flag is set even for a variant that is then dropped.
    e.VariantesDonnees = true;
    if (e.NbVariantes >= kMaxVariantes) return 0;
    const int32_t i = e.NbVariantes++;
    e.VarianteGenre[i] = genre;
    // An affix has no form; without this, a form left in the slot by an earlier use would seem to
    // belong to it.
    e.VarianteForme[i].clear();
    const bool negatif = !texte.empty() && texte[0] == '!';
    e.VariantePositive[i] = !negatif;
    e.VarianteChaine1[i] = std::string(negatif ? texte.substr(1) : texte);
    return 0;
}

enum class Genre { Remplacer, Inserer, Supprimer };

// Picks the form from the parameter count and types, then writes one slot. Example: "!2,3,AB" for
// Remplacer splits into three parameters and gives POS,LG,CH with position 2, length 3, string AB
// and VariantePositive false.
int32_t AjouteVariante(EtatRequete& e, std::string_view texte, Genre genre) {
    ParametresVariante p;
    const int32_t n = DecoupeParametres(texte, true, p);
    if (n < 0) {
        // Five parameters or more (-3) come without a message, so they are refused without
        // SignaleErreur being called.
        if (!p.MessageErreur.empty()) SignaleErreur(e, p.MessageErreur);
        return -1;
    }
    const std::string& p1 = p.Parametres[0];
    const std::string& p2 = p.Parametres[1];
    const std::string& p3 = p.Parametres[2];

    // The form, and what it stores.
    const char* forme = nullptr;
    int32_t nombre = 0, position = 0, longueur = 0;
    std::string chaine1, chaine2;
    switch (genre) {
        case Genre::Remplacer:
            // The number test must come before the text test: EstMotif accepts digits, so "3,AB"
            // would also pass as CH1,CH2. Here it gives nombre 3 and chaine1 AB.
            if (n == 2 && EstEntier(p1) && EstTexte(p2)) {
                forme = "N,CH";
                nombre = LitNombreEnTete(p1);
                chaine1 = RetireGuillemets(p2);
            } else if (n == 2 && EstTexte(p1) && EstTexte(p2)) {
                forme = "CH1,CH2";
                chaine1 = RetireGuillemets(p1);
                chaine2 = RetireGuillemets(p2);
            } else if (n == 3 && EstEntier(p1) && EstPositif(p2) && EstTexte(p3)) {
                // The length must be at least 1: "2,0,AB" fits no form and ends in -1.
                forme = "POS,LG,CH";
                position = LitNombreEnTete(p1);
                longueur = LitNombreEnTete(p2);
                chaine1 = RetireGuillemets(p3);
            }
            break;
        case Genre::Inserer:
            if (n == 1) {
                forme = "CH";
                chaine1 = RetireGuillemets(p1);
            } else if (n == 2 && EstEntier(p1)) {
                forme = "POS,CH";
                position = LitNombreEnTete(p1);
                chaine1 = RetireGuillemets(p2);
            }
            break;
        case Genre::Supprimer:
            // Tested before EstTexte, which accepts digits and '-' too: "-2" becomes form N with
            // nombre -2, not the string "-2".
            if (n == 1 && EstNonNul(p1)) {
                forme = "N";
                nombre = LitNombreEnTete(p1);
            } else if (n == 1 && EstTexte(p1)) {
                forme = "CH";
                chaine1 = RetireGuillemets(p1);
            } else if (n == 2 && EstEntier(p1) && EstPositif(p2)) {
                forme = "POS,LG";
                position = LitNombreEnTete(p1);
                longueur = LitNombreEnTete(p2);
            }
            break;
    }
    // Leaves before the flag and the table are touched, so an argument that fits no form adds
    // nothing.
    if (!forme) return -1;
    e.VariantesDonnees = true;
    if (e.NbVariantes >= kMaxVariantes) return 0;
    const int32_t i = e.NbVariantes++;
    // Indexed by the value of Genre, so both lists must keep the same order.
    static constexpr const char* kGenres[] = {"REMPLACER", "INSERER", "SUPPRIMER"};
    e.VarianteGenre[i] = kGenres[static_cast<int>(genre)];
    e.VarianteForme[i] = forme;
    e.VariantePositive[i] = p.Positive;
    // Only the fields that the form names are written; the others keep their old values.
    const std::string_view f = forme;
    if (f == "N" || f == "N,CH") e.VarianteNombre[i] = nombre;
    if (f.substr(0, 3) == "POS") e.VariantePosition[i] = position;
    if (f.find("LG") != std::string_view::npos) e.VarianteLongueur[i] = longueur;
    // Also matches CH1,CH2, whose second string goes to VarianteChaine2 below.
    if (f.find("CH") != std::string_view::npos) e.VarianteChaine1[i] = chaine1;
    if (f == "CH1,CH2") e.VarianteChaine2[i] = chaine2;
    return 0;
}

using TableMots = std::array<std::array<std::string, kMaxMotsBloc>, kMaxBlocsDefinition>;

// CONTIENT and PHONETIQUE share their reader; only CONTIENT knows suffixes in brackets.
int32_t AnalyseTexteDefinition(EtatRequete& e, std::string_view texte, bool& donne, int32_t& nbBlocs,
                               std::array<int32_t, kMaxBlocsDefinition>& nbMots, TableMots& mots,
                               bool suffixes, const char* recherche) {
    // The tables are emptied first, because an error returns midway and the words stored until
    // then must all come from this text.
    nbBlocs = 0;
    nbMots.fill(0);
    for (auto& bloc : mots)
        for (auto& m : bloc) m.clear();
    // Only a text of length zero counts as not given; a single blank gives donne true and one
    // block without words.
    if (texte.empty()) {
        donne = false;
        return 0;
    }
    donne = true;
    nbBlocs = 1;

    auto echec = [&](std::string message) {
        SignaleErreur(e, std::move(message));
        return -2;
    };
    std::string erreur;
    // Adds one alternative to the current block, or fills erreur and returns false when the block
    // is full or the text too long. A word joined to its suffix is measured as a whole.
    auto stocke = [&](const std::string& alternative) {
        const int32_t b = nbBlocs - 1;
        if (nbMots[b] >= kMaxMotsBloc)
            erreur = Cp1252("Un bloc de la recherche sur la ") + recherche +
                     " ne doit pas contenir plus de 50 mots.";
        else if (alternative.size() > static_cast<size_t>(kMaxTexteMot))
            erreur = Cp1252("Un mot de la recherche sur la ") + recherche +
                     Cp1252(" ne doit pas dépasser 100 caractères.");
        else
            mots[b][nbMots[b]++] = alternative;
        return erreur.empty();
    };

    std::string mot, phrase, suffixe;
    std::vector<std::string> fins;  // the closed suffixes of the pending word
    bool guillemets = false, parentheses = false;
    // Runs one step past the last character, so that the end of the text stores the pending word
    // just as a separator does.
    for (size_t i = 0; i <= texte.size(); ++i) {
        const bool fin = i == texte.size();
        const char c = fin ? '\0' : texte[i];
        if (!fin && c == '&') {
            if (nbBlocs >= kMaxBlocsDefinition)
                return echec(Cp1252("Le nombre de blocs (séparés par des ET) dans la recherche sur la ") +
                             recherche + Cp1252(" ne doit pas dépasser 20."));
            ++nbBlocs;
            continue;
        }
        // The closing quote stores nothing: the phrase waits for the next separator or the end.
        // Blanks and commas between quotes belong to the phrase.
        if (!fin && c == '"') {
            guillemets = !guillemets;
            if (guillemets) phrase.clear();
            continue;
        }
        // With suffixes false, as for PHONETIQUE, parentheses fall through and become ordinary
        // characters of the word.
        if (suffixes && !fin && !guillemets && c == '(') {
            if (parentheses)
                return echec(Cp1252("Parenthèse ouvrante incorrecte. Une parenthèse fermante est attendue."));
            if (mot.empty())
                return echec(Cp1252("Parenthèse ouvrante incorrecte. Un mot devrait précéder la "
                                    "paraenthèse, par exemple : chat(s)"));
            parentheses = true;
            suffixe.clear();
            continue;
        }
        if (suffixes && !fin && !guillemets && c == ')') {
            if (!parentheses)
                return echec(Cp1252("Parenthèse fermante incorrecte. Une parenthèse ouvrante devrait précéder."));
            if (fins.size() >= static_cast<size_t>(kMaxSuffixes))
                return echec(Cp1252("Un mot de la recherche sur la ") + recherche +
                             Cp1252(" ne doit pas avoir plus de 20 suffixes entre parenthèses."));
            parentheses = false;
            fins.push_back(suffixe);
            continue;
        }
        if (fin || (!guillemets && (c == ' ' || c == ','))) {
            if (!mot.empty()) {
                if (!stocke(mot)) return echec(erreur);
                // The bare word comes first, then one alternative per suffix: "chat(s)(te)" stores
                // chat, chats and chatte, using three of the block's 50 places.
                for (const auto& s : fins)
                    if (!stocke(mot + s)) return echec(erreur);
                fins.clear();
                suffixe.clear();
            } else if (!phrase.empty()) {
                if (!stocke(phrase)) return echec(erreur);
                phrase.clear();
            }
            mot.clear();
            continue;
        }
        if (guillemets) phrase.push_back(c);
        else if (parentheses) suffixe.push_back(c);
        else mot.push_back(c);
    }
    return 0;
}

}  // namespace

// Resets sortie, then fills it in one pass. Example: "!2,AB" gives Positive false, the parameters
// 2 and AB, and the result 2. Empty parameters count too, so "," returns 2.
int32_t DecoupeParametres(std::string_view argument, bool motifsPermis, ParametresVariante& sortie) {
    sortie = ParametresVariante{};
    if (argument.empty()) {
        sortie.MessageErreur = Cp1252("Aucun paramètre n'a été spécifié.");
        return -1;
    }
    size_t i = 0;
    if (argument[0] == '!') {
        sortie.Positive = false;
        i = 1;
    }
    int indice = 0;
    for (; i < argument.size(); ++i) {
        const char c = argument[i];
        if (c == ',') {
            if (indice == kMaxParametres - 1) return -3;
            ++indice;
            continue;
        }
        // '-' and '"' pass even without motifsPermis. A blank never does: "2, AB" is refused with
        // -2.
        const bool permis = EstLettre(c) || EstChiffre(c) || c == '-' || c == '"' ||
                            (motifsPermis && EstCaractereMotif(c));
        std::string& p = sortie.Parametres[indice];
        if (!permis || p.size() >= static_cast<size_t>(kMaxTexteParametre)) {
            sortie.MessageErreur = Cp1252("Caractère incorrect.");
            return -2;
        }
        p.push_back(c);
    }
    return indice + 1;
}

bool EstLettres(std::string_view t) {
    for (char c : t)
        if (!EstLettre(c)) return false;
    return true;
}

bool EstMotif(std::string_view t) {
    if (t.empty()) return true;
    // Between enclosing quotes any character passes. The size test keeps a lone '"' from serving
    // as both opening and closing quote.
    if (t.size() > 1 && t.front() == '"' && t.back() == '"') return true;
    for (char c : t)
        if (!EstLettre(c) && !EstChiffre(c) && !EstCaractereMotif(c)) return false;
    return true;
}

bool EstEntier(std::string_view t) {
    // An empty text or a lone '-' passes as well; LitNombreEnTete reads both as 0.
    if (!t.empty() && t[0] == '-') t.remove_prefix(1);
    for (char c : t)
        if (!EstChiffre(c)) return false;
    return true;
}

bool EstPositif(std::string_view t) { return LitNombreEnTete(t) >= 1; }
bool EstNonNul(std::string_view t) { return LitNombreEnTete(t) != 0; }

std::string RetireGuillemets(std::string_view t) {
    if (t.size() >= 2 && t.front() == '"' && t.back() == '"') return std::string(t.substr(1, t.size() - 2));
    return std::string(t);
}

int32_t LitNombreEnTete(std::string_view t) {
    size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
    bool negatif = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) negatif = t[i++] == '-';
    int32_t n = 0;
    // Capped before multiplying, so the int32_t cannot overflow: n is at most 99999999 when
    // multiplied, giving 999999999 at most. With 1234567890, n is 123456789 before the last digit
    // and jumps to 1000000000.
    for (; i < t.size() && EstChiffre(t[i]); ++i)
        n = n >= kNombreVarianteMax / 10 ? kNombreVarianteMax : n * 10 + (t[i] - '0');
    if (n > kNombreVarianteMax) n = kNombreVarianteMax;
    return negatif ? -n : n;
}

int32_t AjoutePrefixe(EtatRequete& e, std::string_view t) { return AjouteAffixe(e, t, "PREFIXE"); }
int32_t AjouteSuffixe(EtatRequete& e, std::string_view t) { return AjouteAffixe(e, t, "SUFFIXE"); }
int32_t AjouteRemplacer(EtatRequete& e, std::string_view t) { return AjouteVariante(e, t, Genre::Remplacer); }
int32_t AjouteInserer(EtatRequete& e, std::string_view t) { return AjouteVariante(e, t, Genre::Inserer); }
int32_t AjouteSupprimer(EtatRequete& e, std::string_view t) { return AjouteVariante(e, t, Genre::Supprimer); }

int32_t AnalyseDefinition(EtatRequete& e, std::string_view texte) {
    // The temporary string behind c_str() lives until the end of the full expression, so the
    // pointer stays valid for the whole call.
    return AnalyseTexteDefinition(e, texte, e.ContientDonne, e.NbBlocsContient, e.ContientNbMots,
                                  e.ContientMots, true, Cp1252("définition").c_str());
}

int32_t AnalysePhonetique(EtatRequete& e, std::string_view texte) {
    return AnalyseTexteDefinition(e, texte, e.PhonetiqueDonnee, e.NbBlocsPhonetique, e.PhonetiqueNbMots,
                                  e.PhonetiqueMots, false, Cp1252("phonétique").c_str());
}

}  // namespace ormaquine
