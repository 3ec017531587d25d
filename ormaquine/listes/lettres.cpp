/*
 * Turns the letter fields of a query into blocks and counts held in EtatRequete. The obligatory
 * and forbidden fields share one path: LecteurLettres cuts the text into tokens, AnalyseChamp
 * keeps a term pending until the next token shows that its comparison is complete, and Engage
 * stores it in the current block. The pool fields skip the tokeniser: they are scanned character
 * by character and fill both a count per letter and a text. A pool text starting with '+' takes
 * letters from the obligatory block, so AnalyseObligatoires has to run before AnalyseParmi. Errors
 * are reported through SignaleErreur, and ErreurSousLangage already set makes AnalyseChamp stop at
 * once.
 */
#include "ormaquine/listes/lettres.h"

#include <algorithm>
#include <bitset>

#include "ormaquine/listes/squelette.h"
#include "plateforme/cp1252.h"

namespace ormaquine {

namespace {

// ASCII ranges on purpose of the 26-entry tables: an accented Windows-1252 character is not a
// letter here, so c - 'A' stays within 0 to 25.
bool EstLettre(char c) { return c >= 'A' && c <= 'Z'; }
bool EstChiffre(char c) { return c >= '0' && c <= '9'; }
char MajusculeAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
std::string Cp1252(const char* utf8) { return plateforme::DepuisUtf8(utf8); }

// Room of the token text of the letter fields (104 bytes with the terminator).
constexpr size_t kMaxLexeme = 103;
// Counts above this are as good as infinite for words of at most 50 letters; the cap keeps
// n + 1 and n - 1 far from overflow.
constexpr int32_t kNombreMax = 1000000;

// Predefined groups of the letter fields: those of the skeletons, except that Y is a vowel only.
std::string_view GroupeChamp(char chiffre) {
    return chiffre == '1' ? std::string_view("BCDFGHJKLMNPQRSTVWXZ") : GroupeLettres(chiffre);
}

// Chiffre is a digit naming a predefined group, Nombre the count after a comparator. Aucun doubles
// as "no token read yet" in the reader and "no pending term" in AnalyseChamp.
enum class Type { Aucun, Erreur, Lettre, Groupe, Chiffre, Comparateur, Nombre, Separateur, Joker, Fin };

// LexemeLettres: reads the tokens of one letter field. Letters come out in capitals.
class LecteurLettres {
public:
    // Keeps a view, not a copy: the text must outlive the reader.
    explicit LecteurLettres(std::string_view texte) : t_(texte) {}

    Type Lit(std::string& lexeme, std::string& message) {
        // LitType still sees the previous token's type while it runs, as the assignment happens
        // after it returns; that is how it tells a count from a group digit.
        precedent_ = LitType(lexeme, message);
        return precedent_;
    }

private:
    Type LitType(std::string& lexeme, std::string& message) {
        // Blanks and commas are skipped without touching precedent_, so "A >= 2" reads like
        // "A>=2".
        lexeme.clear();
        while (pos_ < t_.size() && (t_[pos_] == ' ' || t_[pos_] == '\t' || t_[pos_] == ',')) ++pos_;
        if (pos_ >= t_.size()) return Type::Fin;
        const char c = MajusculeAscii(t_[pos_]);
        if (EstLettre(c)) {
            lexeme.push_back(c);
            ++pos_;
            return Type::Lettre;
        }
        if (c == '?') {
            lexeme = "?";
            ++pos_;
            return Type::Joker;
        }
        if (EstChiffre(c)) {
            // A digit is a count only right after a comparator. In "1>=12 3" the 1 is a group, 12
            // a count and 3 a group again, because the previous token is then a Nombre.
            if (precedent_ != Type::Comparateur) {
                lexeme.push_back(c);
                ++pos_;
                return Type::Chiffre;
            }
            while (pos_ < t_.size() && EstChiffre(t_[pos_])) {
                if (lexeme.size() >= kMaxLexeme) return TropLong(message);
                lexeme.push_back(t_[pos_++]);
            }
            return Type::Nombre;
        }
        if (c == '[') return LitGroupe(lexeme, message);
        if (c == '=' || c == '*') {
            lexeme.push_back(c);
            ++pos_;
            return Type::Comparateur;
        }
        if (c == '>' || c == '<') {
            lexeme.push_back(c);
            ++pos_;
            // The '=' must follow immediately: "> =" gives two comparators, and the second
            // replaces the first in AnalyseChamp.
            if (pos_ < t_.size() && t_[pos_] == '=') lexeme.push_back(t_[pos_++]);
            return Type::Comparateur;
        }
        if (c == '&' || c == '|') {
            lexeme.push_back(c);
            ++pos_;
            return Type::Separateur;
        }
        message = Cp1252("Caractère inconnu : ") + std::string(1, t_[pos_]);
        return Type::Erreur;
    }

    // Reads a bracketed group whole and checks its ranges, so that GroupeVersLettres later
    // receives a closed group with no inverted range.
    Type LitGroupe(std::string& lexeme, std::string& message) {
        lexeme = "[";
        ++pos_;
        if (pos_ < t_.size() && t_[pos_] == '-') lexeme.push_back(t_[pos_++]);
        while (pos_ < t_.size() && t_[pos_] != ']') {
            // One place less than kMaxLexeme, kept for the closing bracket added after the loop.
            if (lexeme.size() >= kMaxLexeme - 1) return TropLong(message);
            lexeme.push_back(MajusculeAscii(t_[pos_++]));
        }
        if (pos_ >= t_.size()) {
            message = "Absence de crochet fermant ]";
            return Type::Erreur;
        }
        lexeme.push_back(']');
        ++pos_;
        // A '-' after a character (not the complement mark right after '[') makes a range.
        for (size_t j = 2; j + 1 < lexeme.size(); ++j) {
            // Starting at 2 skips the bracket and a complement mark. In "[-A-E]" only the '-' at
            // index 3 is tested, between A and E; in "[A-]" the right bound is the bracket itself,
            // hence an error.
            if (lexeme[j] != '-') continue;
            const char a = lexeme[j - 1], b = lexeme[j + 1];
            const std::string bornes = std::string(1, a) + "-" + std::string(1, b);
            if (!EstLettre(a) || !EstLettre(b)) {
                message = "Intervalle incorrect dans le groupe : " + bornes;
                return Type::Erreur;
            }
            if (b < a) {
                message = Cp1252("Intervalle inversé dans le groupe : ") + bornes;
                return Type::Erreur;
            }
        }
        return Type::Groupe;
    }

    Type TropLong(std::string& message) {
        // Quotes the 20 characters just before the reading position, to show where the element
        // became too long.
        message = Cp1252("Élément trop long (plus de 103 caractères) : ") +
                  std::string(t_.substr(pos_ > 20 ? pos_ - 20 : 0, 20)) + "...";
        return Type::Erreur;
    }

    std::string_view t_;
    size_t pos_ = 0;
    Type precedent_ = Type::Aucun;
};

int32_t LitNombre(const std::string& chiffres) {
    int32_t n = 0;
    // The cap is applied at each digit, so n * 10 + 9 never exceeds 10,000,009 and cannot overflow
    // however long the number is.
    for (char c : chiffres) n = std::min(kNombreMax, n * 10 + (c - '0'));
    return n;
}

// Binds one field's members of EtatRequete by reference, letting AnalyseChamp serve both fields;
// writing to a Champ writes to the query state, which must outlive it.
struct Champ {
    const char* nom;
    bool& donnees;
    bool& ou;
    bool& et;
    int32_t& nbBlocs;
    std::array<BlocLettres, kMaxBlocsLettres>& blocs;
};

// Commits the pending term to a block; false (with the message) when the block has no room.
bool Engage(const Champ& champ, BlocLettres& bloc, Type terme, const std::string& texteTerme,
            const std::string& comparateur, const std::string& nombre, std::string& message) {
    const int32_t n = nombre.empty() ? 0 : LitNombre(nombre);
    // Without a number, or with a count of 0, the term is handled as a bare one, worth one more
    // occurrence.
    const bool compare = !comparateur.empty() && !nombre.empty() && n >= 1;
    if (terme == Type::Lettre) {
        const int k = texteTerme[0] - 'A';
        if (bloc.Texte.size() >= static_cast<size_t>(kMaxTexteBloc)) {
            message = std::string("Le champ ") + champ.nom +
                      " ne doit pas contenir plus de 199 lettres dans un bloc.";
            return false;
        }
        bloc.Presente[k] = true;
        bloc.Texte.push_back(texteTerme[0]);
        int32_t& mini = bloc.Minimum[k];
        int32_t& maxi = bloc.Maximum[k];
        // Bare letters add up: "AAB" gives a minimum of 2 for A and 1 for B.
        if (!compare) {
            ++mini;
        } else if (comparateur == "=") {
            mini = maxi = n;
        } else if (comparateur == "<=" || comparateur == "<") {
            // Strict bounds are stored as inclusive ones, and the tightest wins, 0 meaning not set
            // yet: "A<=5 A<4" sets the maximum to 5, then to 3.
            const int32_t m = comparateur == "<" ? n - 1 : n;
            if (maxi == 0 || maxi > m) maxi = m;
        } else {  // ">=", "*", ">"
            const int32_t m = comparateur == ">" ? n + 1 : n;
            // The highest minimum wins: "A>=2 A>3" gives 2, then 4.
            if (mini == 0 || mini < m) mini = m;
        }
        return true;
    }
    const std::string lettres = GroupeVersLettres(texteTerme);
    // Only bare groups are merged, by comparing their letters rather than their spelling: "1
    // [-AEIOUY]" gives one group with a minimum of 2, since both expand to the same 20 consonants.
    // A compared group takes an entry of its own.
    if (!compare) {
        for (int32_t g = 0; g < bloc.NbGroupes; ++g)
            if (bloc.Groupes[g] == lettres) {
                ++bloc.GroupeMinimum[g];
                return true;
            }
    }
    if (bloc.NbGroupes >= kMaxGroupesBloc) {
        message = std::string("Le champ ") + champ.nom +
                  " ne doit pas contenir plus de 20 groupes dans un bloc.";
        return false;
    }
    // A bound the term does not give stays at 0.
    int32_t mini = 0, maxi = 0;
    if (!compare) mini = 1;
    else if (comparateur == "=") mini = maxi = n;
    else if (comparateur == "<=") maxi = n;
    else if (comparateur == "<") maxi = n - 1;
    else if (comparateur == ">") mini = n + 1;
    else mini = n;  // ">=", "*"
    const int32_t g = bloc.NbGroupes++;
    bloc.Groupes[g] = lettres;
    bloc.GroupeMinimum[g] = mini;
    bloc.GroupeMaximum[g] = maxi;
    return true;
}

// Returns -1 when the text is refused before any block is touched, and 0 once reading has begun,
// even if a token or a limit then raises an error: the caller cannot rely on the result alone to
// detect errors.
int32_t AnalyseChamp(EtatRequete& etat, const Champ& champ, bool ouParDefaut, std::string_view texte) {
    if (etat.ErreurSousLangage) return -1;
    const bool et = texte.find('&') != std::string_view::npos;
    const bool ou = texte.find('|') != std::string_view::npos;
    if (et && ou) {
        SignaleErreur(etat, std::string("Le champ ") + champ.nom + " ne doit pas\r\n" +
                                Cp1252("contenir simultanément les symboles && (ET) et | (OU)"));
        return -1;
    }
    champ.ou = ouParDefaut;
    champ.et = !ouParDefaut;
    if (texte.find_first_of("()") != std::string_view::npos) {
        SignaleErreur(etat, std::string("Le champ ") + champ.nom + " ne doit\r\n" +
                                Cp1252("pas contenir de parenthèses"));
        return -1;
    }
    // A separator in the text overrides the field's default; as both kinds together were refused
    // above, exactly one flag ends up true.
    if (et || ou) {
        champ.ou = ou;
        champ.et = et;
    }

    champ.donnees = true;
    etat.ErreurSousLangage = false;
    etat.MessageErreur.clear();
    // Every block is emptied here, not only the first, because a separator later moves on to the
    // next one without clearing it.
    for (auto& b : champ.blocs) b.Vide();
    champ.nbBlocs = 1;
    int32_t courant = 0;

    LecteurLettres lecteur(texte);
    Type terme = Type::Aucun;
    std::string texteTerme, comparateur, nombre, lexeme, message;
    for (;;) {
        const Type type = lecteur.Lit(lexeme, message);
        if (type == Type::Erreur) {
            SignaleErreur(etat, message);
            return 0;
        }
        // A comparator and its number come after their term, so the term can only be stored when
        // another term, a separator or the end arrives. For "A>=2 B", A is stored with its minimum
        // of 2 on reading B, and B on reading the end.
        const bool finDeTerme = type == Type::Lettre || type == Type::Groupe || type == Type::Chiffre ||
                                type == Type::Separateur || type == Type::Fin;
        if (finDeTerme && terme != Type::Aucun &&
            !Engage(champ, champ.blocs[courant], terme, texteTerme, comparateur, nombre, message)) {
            SignaleErreur(etat, message);
            return 0;
        }
        switch (type) {
            case Type::Lettre:
            case Type::Groupe:
            case Type::Chiffre:
                terme = type;
                texteTerme = lexeme;
                comparateur.clear();
                nombre.clear();
                break;
            case Type::Comparateur:
                // A second comparator replaces the first: "A>=2<=5" keeps only the maximum of 5.
                // Both bounds need the letter twice, as in "A>=2 A<=5".
                comparateur = lexeme;
                nombre.clear();
                break;
            case Type::Nombre:
                nombre = lexeme;
                break;
            case Type::Separateur:
                if (champ.nbBlocs >= kMaxBlocsLettres) {
                    SignaleErreur(etat, std::string("Le champ ") + champ.nom +
                                            " ne doit pas contenir plus de 20 blocs.");
                    return 0;
                }
                // The finished term went into the old block before this switch. Clearing terme
                // keeps it from being stored again in the new one; "A||B" therefore gives three
                // blocks, the middle one empty.
                courant = champ.nbBlocs++;
                terme = Type::Aucun;
                comparateur.clear();
                nombre.clear();
                break;
            case Type::Fin:
                return 0;
            default:  // a joker changes nothing
                break;
        }
    }
}

// Appends one character to the pool text; false (with the error set) when it is full.
bool AjouteAuParmi(EtatRequete& etat, char c, const char* nom) {
    if (etat.ParmiTexte.size() >= static_cast<size_t>(kMaxParmiTexte)) {
        SignaleErreur(etat, std::string("Le champ ") + nom + " ne doit pas contenir plus de 199 lettres.");
        return false;
    }
    etat.ParmiTexte.push_back(c);
    return true;
}

// Expects capitals: a lower-case letter gives -1 like any other unknown character, so callers
// convert first.
int IndexParmi(char c) { return c == '?' ? kIndexJoker : (EstLettre(c) ? c - 'A' : -1); }

// A '*' at i: reads its one or two digits; returns the number of digits (0: no number).
int LitRepetition(std::string_view texte, size_t i, int32_t& n) {
    // Stops after two digits, so the number is at most 99: "*123" gives 12. Callers advance by the
    // returned count to step over the digits.
    int lus = 0;
    n = 0;
    while (lus < 2 && i + 1 + lus < texte.size() && EstChiffre(texte[i + 1 + lus]))
        n = n * 10 + (texte[i + 1 + lus++] - '0');
    return lus;
}

// Rebuilds the text from the counts, in index order: 2 for A and 1 for C give "AAC". On overflow
// it stops with the error set and the text cut at the limit.
void RefaitTexteParmi(EtatRequete& etat, const char* nom) {
    etat.ParmiTexte.clear();
    for (int k = 0; k < kNbComptesParmi; ++k)
        for (int32_t j = 0; j < etat.ParmiNombres[k]; ++j)
            if (!AjouteAuParmi(etat, k == kIndexJoker ? '?' : static_cast<char>('A' + k), nom)) return;
}

// Shared by both bag modes. Without sauf, counts start at 0 and a named letter takes its full
// number from the bag; with sauf, they start as the whole bag and a named letter drops to 0.
// Negative bag entries count as 0.
void AnalyseTous(EtatRequete& etat, std::string_view texte, const DistributionLettres& sac, bool sauf) {
    etat.ParmiDonnees = true;
    etat.ParmiTous = true;
    auto& n = etat.ParmiNombres;
    for (int k = 0; k < kNbComptesParmi; ++k) n[k] = sauf ? std::max(0, sac[k]) : 0;
    for (size_t i = 0; i < texte.size(); ++i) {
        const char c = MajusculeAscii(texte[i]);
        const int k = IndexParmi(c);
        if (k >= 0) {
            n[k] = sauf ? 0 : std::max(0, sac[k]);
        } else if (c == '*') {
            int32_t nb = 0;
            const int lus = LitRepetition(texte, i, nb);
            const int avant = i > 0 ? IndexParmi(MajusculeAscii(texte[i - 1])) : -1;
            // Replaces what the letter itself just set, computing from the bag again. With 9 E in
            // the bag, "E*2" leaves 2 E without sauf and 9 - 2 = 7 with it. The letter must touch
            // the '*', otherwise the repetition is ignored.
            if (lus > 0 && avant >= 0) n[avant] = sauf ? std::max(0, sac[avant] - nb) : nb;
            i += lus;
        }
    }
    RefaitTexteParmi(etat, "LETTRES PARMI TOUS");
}

}  // namespace

// Accepts a single group character or a bracketed term; any other text gives an empty result.
// Bracketed letters come out sorted and without duplicates, so "[CAB]" and "[A-C]" both give
// "ABC", which Engage needs to recognise equal groups.
std::string GroupeVersLettres(std::string_view terme) {
    if (terme.size() == 1) return std::string(GroupeChamp(terme[0]));
    if (terme.empty() || terme[0] != '[') return {};
    std::string_view contenu = terme.substr(1);
    if (!contenu.empty() && contenu.back() == ']') contenu.remove_suffix(1);
    const bool complement = !contenu.empty() && contenu[0] == '-';
    if (complement) contenu.remove_prefix(1);
    std::bitset<26> lettres;
    for (size_t i = 0; i < contenu.size(); ++i) {
        const char c = MajusculeAscii(contenu[i]);
        if (!EstLettre(c)) continue;
        const char fin = i + 2 < contenu.size() ? MajusculeAscii(contenu[i + 2]) : '\0';
        // An inverted range is not expanded here: "[E-A]" would give just A and E. Fields read
        // through LecteurLettres have it rejected earlier.
        if (i + 2 < contenu.size() && contenu[i + 1] == '-' && EstLettre(fin) && fin >= c) {
            for (char l = c; l <= fin; ++l) lettres.set(l - 'A');
            // With the loop's own increment, this moves past the range's last letter.
            i += 2;
        } else {
            lettres.set(c - 'A');
        }
    }
    if (complement) lettres.flip();
    std::string r;
    for (int k = 0; k < 26; ++k)
        if (lettres[k]) r.push_back(static_cast<char>('A' + k));
    return r;
}

int32_t AnalyseObligatoires(EtatRequete& e, std::string_view texte) {
    const Champ champ{"LETTRES OBLIGATOIRES", e.ObligatoiresDonnees, e.ObligatoiresOu,
                      e.ObligatoiresEt, e.NbBlocsObligatoires, e.BlocsObligatoires};
    // Blocks are alternatives (OU) unless the text contains '&'.
    return AnalyseChamp(e, champ, true, texte);
}

int32_t AnalyseInterdites(EtatRequete& e, std::string_view texte) {
    const Champ champ{"LETTRES INTERDITES", e.InterditesDonnees, e.InterditesOu, e.InterditesEt,
                      e.NbBlocsInterdites, e.BlocsInterdites};
    // The default is the reverse of the obligatory field's: ET unless the text contains '|'.
    return AnalyseChamp(e, champ, false, texte);
}

void AnalyseParmi(EtatRequete& e, std::string_view texte) {
    constexpr const char* kNom = "LETTRES PARMI";
    e.ParmiDonnees = true;
    e.ParmiTexte.clear();
    auto& n = e.ParmiNombres;
    // Copies the letters of the obligatory field when it has a single block. Texte holds one entry
    // per letter term, without groups or counts, so "A>=2" contributes one A. The '+' itself is
    // ignored by the loop below.
    if (!texte.empty() && texte[0] == '+' && e.NbBlocsObligatoires == 1) {
        for (char c : e.BlocsObligatoires[0].Texte) {
            const int k = IndexParmi(c);
            if (k < 0) continue;
            if (!AjouteAuParmi(e, c, kNom)) return;
            ++n[k];
        }
    }
    for (size_t i = 0; i < texte.size(); ++i) {
        const char c = MajusculeAscii(texte[i]);
        const int k = IndexParmi(c);
        if (k >= 0) {
            if (!AjouteAuParmi(e, c, kNom)) return;
            ++n[k];
        } else if (c == '*') {
            int32_t nb = 0;
            const int lus = LitRepetition(texte, i, nb);
            const char avant = i > 0 ? MajusculeAscii(texte[i - 1]) : '\0';
            const int ka = IndexParmi(avant);
            if (lus > 0 && ka >= 0) {
                n[ka] = nb;
                // Starts at 1 because the letter before the '*' is already in the text: "A*3" adds
                // one A, then two more, and its count is set to 3.
                for (int32_t j = 1; j < nb; ++j)
                    if (!AjouteAuParmi(e, avant, kNom)) return;
            }
            i += lus;
        }
    }
}

void AnalyseParmiTous(EtatRequete& e, std::string_view texte, const DistributionLettres& sac) {
    // An empty text selects nothing from the bag.
    AnalyseTous(e, texte, sac, false);
}

void AnalyseParmiTousSauf(EtatRequete& e, std::string_view texte, const DistributionLettres& sac) {
    // An empty text keeps the whole bag.
    AnalyseTous(e, texte, sac, true);
}

}  // namespace ormaquine
