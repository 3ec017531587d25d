/*
 * Turns the text of a request into the fields of an EtatRequete, in one pass with one token of
 * lookahead. AnalyseRequete resets the state, then runs a recursive-descent parser that pulls
 * tokens from the scanner and stores each criterion as it is read, either directly or through
 * helper functions. A syntax error or exhausted memory ends the parse with an exception caught in
 * AnalyseRequete, and nothing stored before it is rolled back. Exceeded limits, such as too many
 * skeletons, go through SignaleErreur instead, and the rest of the text is still parsed.
 */
#include "ormaquine/listes/analyseur.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

#include "ormaquine/listes/lettres.h"
#include "ormaquine/listes/variantes.h"
#include "plateforme/cp1252.h"

namespace ormaquine {

namespace {

// The literals of this file are UTF-8 while the messages are built in Windows-1252, so a literal
// with an accent or a degree sign has to pass through here before it is joined to request text.
std::string Cp1252(const char* utf8) { return plateforme::DepuisUtf8(utf8); }
// Touches a to z only and does not depend on the locale; accented bytes come back unchanged.
char MajusculeAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// One spelling and the token it yields; synonyms are separate entries with the same token, as LG
// and LONGUEUR. A form has to be written in upper case here, because only the request text is
// upper-cased for the comparison.
struct MotCle {
    std::string_view forme;
    Jeton jeton;
};

// Every written form of every keyword. The letters match in either case; the words of a form
// of several words are separated by exactly one blank.
constexpr MotCle kMotsCles[] = {
    {"SRC", Jeton::Src}, {"MOT", Jeton::Mot}, {"VAR", Jeton::Var}, {"DEF", Jeton::Def},
    {"TRI", Jeton::Tri}, {"DST", Jeton::Dst},
    {"LXD", Jeton::Lxd}, {"LXD3", Jeton::Lxd3}, {"LXD4", Jeton::Lxd4}, {"LXD5", Jeton::Lxd5},
    {"LXD6", Jeton::Lxd6}, {"LXD7", Jeton::Lxd7}, {"LXD8", Jeton::Lxd8}, {"LXD3S", Jeton::Lxd3S},
    {"LXD4S", Jeton::Lxd4S}, {"LXD5S", Jeton::Lxd5S}, {"LXD6S", Jeton::Lxd6S},
    {"LXD7S", Jeton::Lxd7S}, {"LXD8S", Jeton::Lxd8S}, {"FICHIER", Jeton::Fichier},
    {"LONGUEUR", Jeton::Longueur}, {"LG", Jeton::Longueur}, {"PAIRE", Jeton::Paire},
    {"IMPAIRE", Jeton::Impaire},
    {"LETTRES OBLIGATOIRES", Jeton::LettresO}, {"LETTRES_O", Jeton::LettresO}, {"LO", Jeton::LettresO},
    {"LETTRES INTERDITES", Jeton::LettresI}, {"LETTRES_I", Jeton::LettresI}, {"LI", Jeton::LettresI},
    {"LETTRES PARMI", Jeton::LettresP}, {"LETTRES_P", Jeton::LettresP}, {"LP", Jeton::LettresP},
    {"LETTRES PARMI TOUS", Jeton::LettresPe}, {"LETTRES_P*", Jeton::LettresPe}, {"LP*", Jeton::LettresPe},
    {"CHAINE", Jeton::MotChaine}, {"SQUELETTE", Jeton::Squelette}, {"SQ", Jeton::Squelette},
    {"REGEX", Jeton::Regex}, {"REGEXP", Jeton::Regex}, {"PALINDROME", Jeton::Palindrome},
    {"COLLE SOUS", Jeton::ColleSous}, {"ENTREE", Jeton::Entree}, {"REGROUPER", Jeton::Regrouper},
    {"ANACYCLIQUE", Jeton::Anacyclique}, {"PREFIXE", Jeton::Prefixe}, {"COMMENCE PAR", Jeton::Prefixe},
    {"SUFFIXE", Jeton::Suffixe}, {"FINIT PAR", Jeton::Suffixe}, {"TERMINE PAR", Jeton::Suffixe},
    {"INSERER", Jeton::Inserer}, {"REMPLACER", Jeton::Remplacer}, {"SUPPRIMER", Jeton::Supprimer},
    {"CONTIENT", Jeton::Contient}, {"PHONETIQUE", Jeton::Phonetique},
    {"RUBRIQUE", Jeton::Rubriques}, {"RUBRIQUES", Jeton::Rubriques},
    {"SANS RUBRIQUE", Jeton::SansRubrique}, {"2 RUBRIQUES", Jeton::DeuxRubriques},
    {"3 RUBRIQUES", Jeton::TroisRubriques}, {"LETTRINE", Jeton::Lettrine},
    {"EXPRESSION", Jeton::Expression}, {"GRAPHIES MULTIPLES", Jeton::GraphMult},
    {"DEFINITIONS MULTIPLES", Jeton::DefMult}, {"PHONETIQUE SPECIALE", Jeton::PhonSpe},
    {"NATURE", Jeton::Natures}, {"NATURES", Jeton::Natures},
    {"VERBE DEFECTIF AVEC TABLEAU", Jeton::VdTab},
    {"VERBE DEFECTIF AVEC FORMES ADMISES", Jeton::VdFormes},
    {"VERBE DEFECTIF INFINITIF", Jeton::VdInf}, {"VERBE PPI AVEC FEMININ", Jeton::PpiFeminin},
    {"TABLEAU", Jeton::Tableau}, {"2 TABLEAUX", Jeton::DeuxTableaux},
    {"SANS NATURE OU DEFINITION", Jeton::SansNatDef}, {"PLUSIEURS NATURES", Jeton::PlusieursNat},
    {"FEMININ", Jeton::Feminins}, {"FEMININS", Jeton::Feminins},
    {"PLURIEL", Jeton::Pluriels}, {"PLURIELS", Jeton::Pluriels},
    {"INVARIABLE AVEC BUTOIR", Jeton::InvButoir}, {"INVARIABLE PAR NATURE", Jeton::InvNature},
    {"INVARIABLE MAIS -S POSSIBLE", Jeton::InvS},
    {"APP", Jeton::App}, {"ENT", Jeton::Ent}, {"LNG", Jeton::Lng}, {"NBV", Jeton::Nbv},
    {"TIR", Jeton::Tir}, {"ASC", Jeton::OrdreTri}, {"DESC", Jeton::OrdreTri},
    {"TITRE", Jeton::Titre}, {"ONGLET RAPIDE", Jeton::OngletRapide},
    {"ONGLET REPONSES", Jeton::OngletReponses}, {"COLONNES", Jeton::Colonnes}, {"PAR", Jeton::Par},
};

// The parser's stacks never grew beyond this many entries; only the right-recursive lists of
// strings of LETTRES OBLIGATOIRES and LETTRES INTERDITES make them grow, by one entry a string
// on top of the seven entries that lead to such a list.
constexpr size_t kProfondeurPileMax = 10000;
// Counted in advance against the limit above, so that the number of strings alone decides when
// BlocMot gives up on a list.
constexpr size_t kProfondeurListeLettres = 7;

}  // namespace

// --- Scanner ----------------------------------------------------------------------------------

AnalyseurLexical::AnalyseurLexical(std::string_view texte) : t_(texte.substr(0, texte.find('\0'))) {}

// Moves over n bytes one at a time, because a line break anywhere among them must update both the
// line number and the offset from which columns are counted. The caller must keep n within the
// text: the index is not checked.
void AnalyseurLexical::Avance(size_t n) {
    for (size_t fin = pos_ + n; pos_ < fin; ++pos_)
        if (t_[pos_] == '\n') {
            ++ligne_;
            debutLigne_ = pos_ + 1;
        }
}

// Returns the next token that matters to the parser. At each position every rule proposes a length
// and the longest wins: for LXD3S the entries LXD, LXD3 and LXD3S all match, with 3, 4 and 5
// characters, and the last is taken whatever the table order. There is no test for a word
// boundary, so LGX yields the keyword LG and then goes on at X.
Lexeme AnalyseurLexical::Suivant() {
    for (;;) {
        Lexeme l;
        l.ligne = ligne_;
        // Columns start at 1 and count bytes, so a tab counts as one. The position is taken again
        // on each turn of the loop, which gives a token its own place and not that of the blanks
        // before it.
        l.colonne = static_cast<int32_t>(pos_ - debutLigne_) + 1;
        // The end of the text is reported by the Lexeme as constructed, with only its position
        // filled in; Requete relies on that token being Jeton::Fin.
        if (pos_ >= t_.size()) return l;
        const std::string_view reste = t_.substr(pos_);
        const char c = reste[0];

        // Longest match; between rules of equal length the earlier one wins. Rule order:
        // blanks, comment, punctuation, keywords, number, string.
        enum Regle { kAucune, kBlancs, kCommentaire, kPonctuation, kMotCle, kNombre, kChaine };
        Regle regle = kAucune;
        size_t longueur = 0;
        Jeton jeton = Jeton::Fin;
        // The strict comparison is what gives a tie to the earlier rule, and it also makes a
        // proposal of length 0 harmless. For "2 RUBRIQUES" the keyword proposes 11 characters
        // first, and the number rule, with its single digit, cannot displace it.
        auto propose = [&](Regle r, size_t lg, Jeton j) {
            if (lg > longueur) {
                regle = r;
                longueur = lg;
                jeton = j;
            }
        };

        // Line breaks are not blanks here; they are passed over further down, as characters that
        // begin no token.
        size_t blancs = 0;
        while (blancs < reste.size() && (reste[blancs] == ' ' || reste[blancs] == '\t')) ++blancs;
        propose(kBlancs, blancs, Jeton::Fin);
        // The comment stops before the line break, or at the end of the text if there is none.
        if (reste.substr(0, 2) == "//") propose(kCommentaire, reste.find('\n') == std::string_view::npos ? reste.size() : reste.find('\n'), Jeton::Fin);

        const std::string_view deux = reste.substr(0, 2);
        // The two-character operators and their one-character beginnings are both proposed; length
        // 2 beats length 1, so <= never splits into < and =.
        if (deux == "<=") propose(kPonctuation, 2, Jeton::InferieurEgal);
        else if (deux == ">=") propose(kPonctuation, 2, Jeton::SuperieurEgal);
        switch (c) {
            case ',': propose(kPonctuation, 1, Jeton::Virgule); break;
            case ';': propose(kPonctuation, 1, Jeton::PVirgule); break;
            case '(': propose(kPonctuation, 1, Jeton::Parent1); break;
            case ')': propose(kPonctuation, 1, Jeton::Parent2); break;
            case '{': propose(kPonctuation, 1, Jeton::Accolade1); break;
            case '}': propose(kPonctuation, 1, Jeton::Accolade2); break;
            case '<': propose(kPonctuation, 1, Jeton::Inferieur); break;
            case '=': propose(kPonctuation, 1, Jeton::Egal); break;
            case '>': propose(kPonctuation, 1, Jeton::Superieur); break;
            case '+': propose(kPonctuation, 1, Jeton::Plus); break;
            case '-': propose(kPonctuation, 1, Jeton::Moins); break;
            default: break;
        }

        for (const MotCle& m : kMotsCles) {
            // The first test keeps the comparison below inside the text. The second skips forms
            // that could not win anyway, since propose wants a strictly greater length.
            if (m.forme.size() > reste.size() || m.forme.size() <= longueur) continue;
            bool egal = true;
            for (size_t i = 0; egal && i < m.forme.size(); ++i) egal = MajusculeAscii(reste[i]) == m.forme[i];
            if (egal) propose(kMotCle, m.forme.size(), m.jeton);
        }

        // A number begins with 1 to 9, so a Nombre token is at least 1. BlocTri depends on this
        // when it uses 0 for "no number given".
        if (c >= '1' && c <= '9') {
            size_t n = 1;
            while (n < reste.size() && reste[n] >= '0' && reste[n] <= '9') ++n;
            propose(kNombre, n, Jeton::Nombre);
        }

        if (c == '"') {
            // The string runs to the last quote of its line.
            const size_t finLigne = std::min(reste.find('\n'), reste.size());
            // Taking the last quote allows quotes inside a string, but it also joins two strings
            // on one line: "AB" "CD" gives the single text AB" "CD. The strings of a list
            // therefore need a line each, and a quote in a comment at the end of the line extends
            // the string up to it.
            const size_t dernier = reste.substr(0, finLigne).rfind('"');
            // With dernier at 0 the opening quote is the only one on its line, and no string is
            // proposed.
            if (dernier != std::string_view::npos && dernier > 0) propose(kChaine, dernier + 1, Jeton::Chaine);
        }

        if (regle == kAucune) {  // a character that begins no token: skipped
            // Line breaks come through here, and Avance counts them. So do a leading 0, which
            // makes 05 read as 5, and a quote without a partner on its line.
            Avance(1);
            continue;
        }
        const std::string_view texte = reste.substr(0, longueur);
        Avance(longueur);
        // Already consumed, but of no use to the parser: the loop goes round again for the token
        // that follows.
        if (regle == kBlancs || regle == kCommentaire) continue;

        l.jeton = jeton;
        l.texte = std::string(texte);
        if (regle == kChaine) {
            // The quotes are removed first, so the limit applies to the text between them. A
            // string that is too long is not thrown from here: it becomes an Erreur token, which
            // no grammar rule accepts, and its message comes out through ErreurSyntaxe.
            l.texte = std::string(texte.substr(1, texte.size() - 2));
            if (l.texte.size() > static_cast<size_t>(kMaxTexteChaine)) {
                l.jeton = Jeton::Erreur;
                l.message = Cp1252("chaîne de plus de 199 caractères.");
            }
        } else if (regle == kNombre) {
            int64_t n = 0;
            for (char d : texte) {
                n = n * 10 + (d - '0');
                // Leaving the loop at the first value above INT32_MAX keeps the 64-bit sum from
                // overflowing however many digits follow. 2147483647 is still accepted, 2147483648
                // is not.
                if (n > INT32_MAX) break;
            }
            if (n > INT32_MAX) {
                l.jeton = Jeton::Erreur;
                // At most the first 20 digits are quoted, so a very long number cannot swell the
                // message.
                l.message = "nombre trop grand (" + std::string(texte.substr(0, 20)) +
                            (texte.size() > 20 ? "...)." : ").");
            } else {
                l.nombre = static_cast<int32_t>(n);
            }
        }
        return l;
    }
}

// --- Grammar ----------------------------------------------------------------------------------

namespace {

// Thrown at the first error: the parse ends there.
struct Arret {
    // AnalyseRequete returns this value as it is; the error fields of the state are filled in
    // before the throw.
    int32_t code;
};

// Recursive-descent parser over the tokens of lex_. Each Bloc method starts just after the opening
// brace, handles statements while it recognises their first token, and returns on the first one it
// does not know. It reports nothing itself at that point: Requete then expects the closing brace,
// and that check turns a stray token into a syntax error.
class Analyseur {
public:
    Analyseur(EtatRequete& e, std::string_view texte, const DistributionLettres& sac)
        : e_(e), lex_(texte), sac_(sac) {
        // Loads the first token, since the parsing methods all assume that cur_ is already filled.
        Avance();
    }

    // requete: any number of blocks, in any order.
    void Requete() {
        // An empty text, or one with only blanks and comments, never enters the loop and is
        // accepted. A block may come several times; its statements then work on the same state as
        // the earlier ones.
        while (cur_.jeton != Jeton::Fin) {
            // Kept aside because the two calls before the second switch replace cur_.
            const Jeton bloc = cur_.jeton;
            // The block name is checked before it is consumed, so that an error points at the
            // unknown word and not at what follows it. It also leaves DST as the only case for the
            // default of the second switch.
            switch (bloc) {
                case Jeton::Src: case Jeton::Mot: case Jeton::Var:
                case Jeton::Def: case Jeton::Tri: case Jeton::Dst:
                    break;
                default:
                    ErreurSyntaxe();
            }
            Avance();
            Attend(Jeton::Accolade1);
            switch (bloc) {
                case Jeton::Src: BlocSrc(); break;
                case Jeton::Mot: BlocMot(); break;
                case Jeton::Var: BlocVar(); break;
                case Jeton::Def: BlocDef(); break;
                case Jeton::Tri: BlocTri(); break;
                default: BlocDst(); break;
            }
            Attend(Jeton::Accolade2);
        }
    }

private:
    void Avance() { cur_ = lex_.Suivant(); }

    // Checks and consumes one token. The token is moved out and returned by value because Avance
    // overwrites cur_ at once; callers can go on using its text while cur_ already holds the next
    // token.
    Lexeme Attend(Jeton j) {
        if (cur_.jeton != j) ErreurSyntaxe();
        Lexeme l = std::move(cur_);
        Avance();
        return l;
    }

    // Reports cur_, the first token that does not fit, at its own position: in "LG 5 }" it is the
    // brace that is named, not the missing semicolon. ErreurAnalyse is left alone, as it is raised
    // for exhausted memory.
    [[noreturn]] void ErreurSyntaxe() {
        e_.ErreurSyntaxe = true;
        e_.LigneErreur = cur_.ligne;
        e_.ColonneErreur = cur_.colonne;
        // \xAB and \xBB are the French quotation marks « and » in Windows-1252, the encoding of
        // the token text they enclose.
        std::string detail;
        if (cur_.jeton == Jeton::Erreur)
            detail = cur_.message;
        else if (cur_.jeton == Jeton::Fin)
            detail = Cp1252("fin de la requête inattendue.");
        else if (cur_.jeton == Jeton::Chaine)
            detail = "\xAB \"" + cur_.texte + "\" \xBB inattendu.";
        else
            detail = "\xAB " + cur_.texte + " \xBB inattendu.";
        e_.MessageAnalyse = Cp1252("Erreur de syntaxe (ligne ") + std::to_string(cur_.ligne) +
                            ", colonne " + std::to_string(cur_.colonne) + ") : " + detail;
        throw Arret{kAnalyseErreurSyntaxe};
    }

    // Each source needs its own semicolon, and an empty statement is refused here, unlike in
    // BlocMot, BlocVar and BlocDst. A source is added before its semicolon is checked, so it is
    // already in the state if that check fails.
    void BlocSrc() {
        for (;;) {
            const char* nom = NomSource(cur_.jeton);
            if (!nom) return;
            AjouteSource(e_, nom, "");
            Avance();
            Attend(Jeton::PVirgule);
        }
    }

    // A null result means that the token is no source name, which is how BlocSrc finds the end of
    // its list.
    static const char* NomSource(Jeton j) {
        switch (j) {
            case Jeton::Lxd: return "LXD";
            case Jeton::Lxd8: return "LXD8";
            case Jeton::Lxd8S: return "LXD8S";
            case Jeton::Lxd7: return "LXD7";
            case Jeton::Lxd7S: return "LXD7S";
            case Jeton::Lxd6: return "LXD6";
            case Jeton::Lxd6S: return "LXD6S";
            case Jeton::Lxd5: return "LXD5";
            case Jeton::Lxd5S: return "LXD5S";
            case Jeton::Lxd4: return "LXD4";
            case Jeton::Lxd4S: return "LXD4S";
            case Jeton::Lxd3: return "LXD3";
            case Jeton::Lxd3S: return "LXD3S";
            default: return nullptr;
        }
    }

    // Statements may come in any order and be repeated, and a lone semicolon is allowed. For the
    // letter lists, the skeleton and the regex the text is optional: without it the statement is
    // accepted and no helper is called.
    void BlocMot() {
        for (;;) {
            switch (cur_.jeton) {
                case Jeton::Longueur:
                    Avance();
                    DecLongueur();
                    Attend(Jeton::PVirgule);
                    break;
                case Jeton::LettresO:
                case Jeton::LettresI: {
                    // Read before Avance, which replaces the keyword with the first string.
                    const bool obligatoires = cur_.jeton == Jeton::LettresO;
                    Avance();
                    // The list is right-recursive: its strings are read from the last to the
                    // first, so only the first one stays in force.
                    std::vector<std::string> chaines;
                    while (cur_.jeton == Jeton::Chaine) {
                        // Tested before the string is added: 9993 strings go through, the last at
                        // 9992 + 7 = 9999, and the 9994th stops the parse at 9993 + 7 = 10000.
                        // None of the strings of this list has been analysed by then.
                        if (chaines.size() + kProfondeurListeLettres >= kProfondeurPileMax) MemoireEpuisee();
                        chaines.push_back(cur_.texte);
                        Avance();
                    }
                    // Runs only once the whole list is known, yet before its semicolon is checked.
                    // With "AB" on one line and "CD" on the next, the helper gets CD and then AB.
                    for (auto it = chaines.rbegin(); it != chaines.rend(); ++it)
                        obligatoires ? AnalyseObligatoires(e_, *it) : AnalyseInterdites(e_, *it);
                    Attend(Jeton::PVirgule);
                    break;
                }
                case Jeton::LettresP:
                    Avance();
                    if (cur_.jeton == Jeton::Chaine) AnalyseParmi(e_, Attend(Jeton::Chaine).texte);
                    Attend(Jeton::PVirgule);
                    break;
                case Jeton::LettresPe:
                    Avance();
                    if (cur_.jeton == Jeton::Chaine) {
                        AnalyseParmiTous(e_, Attend(Jeton::Chaine).texte, sac_);
                    } else if (cur_.jeton == Jeton::Moins) {
                        Avance();
                        // After a minus sign the string is compulsory, whereas LP* may stand
                        // alone.
                        AnalyseParmiTousSauf(e_, Attend(Jeton::Chaine).texte, sac_);
                    }
                    Attend(Jeton::PVirgule);
                    break;
                case Jeton::MotChaine:
                    Avance();
                    Attend(Jeton::PVirgule);
                    break;
                case Jeton::Squelette:
                    Avance();
                    if (cur_.jeton == Jeton::Chaine) AjouteSquelette(Attend(Jeton::Chaine).texte);
                    Attend(Jeton::PVirgule);
                    break;
                case Jeton::Regex:
                    Avance();
                    if (cur_.jeton == Jeton::Chaine) AjouteRegex(Attend(Jeton::Chaine).texte);
                    Attend(Jeton::PVirgule);
                    break;
                case Jeton::Palindrome:
                    Avance();
                    Attend(Jeton::PVirgule);
                    // Set after the semicolon, so an unfinished statement does not switch the
                    // criterion on; CritereEntree and Regrouper follow the same order.
                    e_.Palindrome = true;
                    break;
                case Jeton::ColleSous:
                    Avance();
                    Attend(Jeton::Chaine);
                    Attend(Jeton::PVirgule);
                    break;
                case Jeton::Entree:
                    Avance();
                    Attend(Jeton::PVirgule);
                    e_.CritereEntree = true;
                    break;
                case Jeton::Regrouper:
                    Avance();
                    Attend(Jeton::PVirgule);
                    e_.Regrouper = true;
                    break;
                case Jeton::PVirgule:
                    Avance();
                    break;
                default:
                    return;
            }
        }
    }

    // A comma-separated list of terms, each possibly empty; the terms add up.
    void DecLongueur() {
        // Terms only ever add lengths. "LG 3-5,>12;" marks 3, 4 and 5, then 13 up to kLongueurMax.
        // "LG ;" consists of one empty term and leaves LongueurDonnee as it was, as if no length
        // had been asked for.
        for (;;) {
            switch (cur_.jeton) {
                case Jeton::Paire:
                    Avance();
                    MarqueLongueurs(2, kLongueurMax, 2);
                    break;
                case Jeton::Impaire:
                    Avance();
                    // The last odd length is kLongueurMax - 1 as long as kLongueurMax is even;
                    // with an odd maximum this bound would miss it.
                    MarqueLongueurs(1, kLongueurMax - 1, 2);
                    break;
                case Jeton::Nombre: {
                    const int64_t a = Attend(Jeton::Nombre).nombre;
                    if (cur_.jeton == Jeton::Moins) {
                        Avance();
                        const int64_t b = Attend(Jeton::Nombre).nombre;
                        if (b >= a) MarqueLongueurs(a, b);  // an inverted range does nothing at all
                    } else {
                        MarqueLongueurs(a, a);
                    }
                    break;
                }
                case Jeton::Egal:
                case Jeton::Inferieur:
                case Jeton::InferieurEgal:
                case Jeton::Superieur:
                case Jeton::SuperieurEgal: {
                    const Jeton op = cur_.jeton;
                    Avance();
                    // Held in 64 bits because n + 1 is computed below: for >2147483647 it would
                    // overflow an int32_t.
                    const int64_t n = Attend(Jeton::Nombre).nombre;
                    // A term that covers no possible length still counts as given. "<1" asks for 1
                    // to 0, which marks nothing but sets LongueurDonnee.
                    if (op == Jeton::Egal) MarqueLongueurs(n, n);
                    else if (op == Jeton::Inferieur) MarqueLongueurs(1, n - 1);
                    else if (op == Jeton::InferieurEgal) MarqueLongueurs(1, n);
                    else if (op == Jeton::Superieur) MarqueLongueurs(n + 1, kLongueurMax);
                    else MarqueLongueurs(n, kLongueurMax);
                    break;
                }
                default:
                    break;  // the empty term
            }
            // Anything but a comma ends the list; the caller expects a semicolon there and reports
            // whatever else it finds.
            if (cur_.jeton != Jeton::Virgule) return;
            Avance();
        }
    }

    // Marks the lengths from de to a in steps of pas, cut to 1..kLongueurMax whatever the request
    // says. These bounds protect the index into Longueurs, which must have room for kLongueurMax
    // itself. Raising de to 1 would shift the parity of a stepped range, so callers that pass a
    // step start at 1 or 2.
    void MarqueLongueurs(int64_t de, int64_t a, int64_t pas = 1) {
        e_.LongueurDonnee = true;
        for (int64_t l = de < 1 ? 1 : de; l <= a && l <= kLongueurMax; l += pas) e_.Longueurs[l] = true;
    }

    // Stores a skeleton in the next free slot, or reports it and lets the parse continue. A
    // refused skeleton takes no slot: if the third one is too long, the message says n°3 and the
    // next skeleton is number 3 again. SquelettesDonnes is raised only for one that is stored.
    void AjouteSquelette(const std::string& texte) {
        if (e_.NbSquelettes >= kMaxSquelettes) {
            SignaleErreur(e_, Cp1252("Une requête ne doit pas contenir plus de 20 squelettes."));
            return;
        }
        if (texte.size() > static_cast<size_t>(kMaxTexteSquelette)) {
            SignaleErreur(e_, Cp1252("Le squelette n°") + std::to_string(e_.NbSquelettes + 1) +
                                  Cp1252(" ne doit pas dépasser 99 caractères."));
            return;
        }
        e_.SquelettesDonnes = true;
        e_.Squelettes[e_.NbSquelettes++] = texte;
    }

    // The count is tested along with the size, before the slot is written, so NbRegex never passes
    // kMaxRegex. A refused expression leaves both NbRegex and RegexDonnees unchanged.
    void AjouteRegex(const std::string& texte) {
        if (e_.NbRegex >= kMaxRegex || texte.size() > static_cast<size_t>(kMaxTexteRegex)) {
            SignaleErreur(e_, Cp1252("Une requête ne doit pas contenir plus de 20 expressions régulières."));
            return;
        }
        e_.RegexDonnees = true;
        e_.Regex[e_.NbRegex++] = texte;
    }

    void BlocVar() {
        for (;;) {
            switch (cur_.jeton) {
                case Jeton::Anacyclique:
                    Avance();
                    Attend(Jeton::PVirgule);
                    e_.Anacyclique = true;
                    break;
                case Jeton::Prefixe:
                case Jeton::Suffixe:
                case Jeton::Remplacer:
                case Jeton::Inserer:
                case Jeton::Supprimer: {
                    // Needed after Avance and Attend have moved on, to choose the helper for the
                    // text.
                    const Jeton genre = cur_.jeton;
                    Avance();
                    // Exactly one string per statement: a second prefix, for instance, needs a
                    // PREFIXE statement of its own. The helper then runs before the semicolon is
                    // checked.
                    const std::string texte = Attend(Jeton::Chaine).texte;
                    switch (genre) {
                        case Jeton::Prefixe: AjoutePrefixe(e_, texte); break;
                        case Jeton::Suffixe: AjouteSuffixe(e_, texte); break;
                        case Jeton::Remplacer: AjouteRemplacer(e_, texte); break;
                        case Jeton::Inserer: AjouteInserer(e_, texte); break;
                        default: AjouteSupprimer(e_, texte); break;
                    }
                    Attend(Jeton::PVirgule);
                    break;
                }
                case Jeton::PVirgule:
                    Avance();
                    break;
                default:
                    return;
            }
        }
    }

    // Gives the index into SpeciauxRubrique, or -1 for any other token. BlocDef tests for >= 0, so
    // the constants returned here must not be negative.
    static int SpecialRubriqueDe(Jeton j) {
        switch (j) {
            case Jeton::SansRubrique: return kSansRubrique;
            case Jeton::DeuxRubriques: return k2Rubriques;
            case Jeton::TroisRubriques: return k3Rubriques;
            case Jeton::Lettrine: return kLettrine;
            case Jeton::Expression: return kExpression;
            case Jeton::GraphMult: return kGraphiesMultiples;
            case Jeton::DefMult: return kDefinitionsMultiples;
            case Jeton::PhonSpe: return kPhonetiqueSpeciale;
            default: return -1;
        }
    }

    // Same convention as above, for the indexes of SpeciauxNature.
    static int SpecialNatureDe(Jeton j) {
        switch (j) {
            case Jeton::VdTab: return kSpecialVerbeDefectifTableau;
            case Jeton::VdFormes: return kSpecialVerbeDefectifFormes;
            case Jeton::VdInf: return kSpecialVerbeDefectifInfinitif;
            case Jeton::PpiFeminin: return kSpecialVerbePpiFeminin;
            case Jeton::DeuxTableaux: return k2Tableaux;
            case Jeton::SansNatDef: return kSansNatureDefinition;
            case Jeton::PlusieursNat: return kPlusieursNatures;
            default: return -1;
        }
    }

    // Same convention again, for the indexes of SpeciauxPluriel.
    static int SpecialPlurielDe(Jeton j) {
        switch (j) {
            case Jeton::InvButoir: return kSpecialInvariableButoir;
            case Jeton::InvNature: return kSpecialInvariableNature;
            case Jeton::InvS: return kSpecialInvariableS;
            default: return -1;
        }
    }

    // Tries the three tables of special keywords first, then the statements that carry a text, a
    // list or a number. A keyword must figure in one table at most, as the first match decides
    // which group is marked as given.
    void BlocDef() {
        for (;;) {
            const Jeton j = cur_.jeton;
            if (const int s = SpecialRubriqueDe(j); s >= 0) {
                Avance();
                Attend(Jeton::PVirgule);
                e_.RubriquesDonnees = true;
                // Each special keyword has its own entry, so several of them add up, and giving
                // one twice changes nothing.
                e_.SpeciauxRubrique[s] = true;
            } else if (const int n = SpecialNatureDe(j); n >= 0) {
                Avance();
                Attend(Jeton::PVirgule);
                e_.NaturesDonnees = true;
                e_.SpeciauxNature[n] = true;
            } else if (const int p = SpecialPlurielDe(j); p >= 0) {
                Avance();
                Attend(Jeton::PVirgule);
                e_.PlurielsDonnes = true;
                e_.SpeciauxPluriel[p] = true;
            } else if (j == Jeton::Contient || j == Jeton::Phonetique) {
                Avance();
                const std::string texte = Attend(Jeton::Chaine).texte;
                j == Jeton::Contient ? AnalyseDefinition(e_, texte) : AnalysePhonetique(e_, texte);
                Attend(Jeton::PVirgule);
            } else if (j == Jeton::Rubriques || j == Jeton::Natures || j == Jeton::Feminins ||
                       j == Jeton::Pluriels) {
                Avance();
                // At least one string is required, unlike in the letter lists of BlocMot. Each
                // goes to its helper as soon as it is read, from first to last, and the flag of
                // the group is raised beforehand without waiting for the helper's verdict.
                do {
                    const std::string texte = Attend(Jeton::Chaine).texte;
                    if (j == Jeton::Rubriques) {
                        e_.RubriquesDonnees = true;
                        AjouteRubriques(e_, texte);
                    } else if (j == Jeton::Natures) {
                        e_.NaturesDonnees = true;
                        AjouteNatures(e_, texte);
                    } else if (j == Jeton::Feminins) {
                        e_.FemininsDonnes = true;
                        AjouteFeminins(e_, texte);
                    } else {
                        e_.PlurielsDonnes = true;
                        AjoutePluriels(e_, texte);
                    }
                } while (cur_.jeton == Jeton::Chaine);
                Attend(Jeton::PVirgule);
            } else if (j == Jeton::Tableau) {
                Avance();
                const int32_t numero = Attend(Jeton::Nombre).nombre;
                Attend(Jeton::PVirgule);
                e_.NaturesDonnees = true;
                e_.TableauDemande = true;
                // There is room for one number only: a second TABLEAU statement replaces the
                // first.
                e_.NumeroTableau = numero;
            } else {
                return;
            }
        }
    }

    // Reads one sort key per statement: the key, its direction, sometimes a number, then a
    // semicolon. The key is handed to AjouteCleTri only when the whole statement has been read, so
    // a faulty one adds nothing.
    void BlocTri() {
        for (;;) {
            const char* cle = nullptr;
            switch (cur_.jeton) {
                case Jeton::App: cle = "APP"; break;
                case Jeton::Ent: cle = "ENT"; break;
                case Jeton::Lng: cle = "LNG"; break;
                // The same token that opens a MOT block; the scanner knows nothing of context, and
                // here the word is a key.
                case Jeton::Mot: cle = "MOT"; break;
                case Jeton::Nbv: cle = "NBV"; break;
                case Jeton::Tir: cle = "TIR"; break;
                default: return;
            }
            const Jeton j = cur_.jeton;
            Avance();
            // ASC and DESC share one token, so the direction is known from the text alone. That
            // text is as typed in the request: "desc" is passed on in lower case.
            const std::string sens = Attend(Jeton::OrdreTri).texte;
            int32_t nombre = 0;
            // NBV must have a number and LNG may have one; after the other keys a number is a
            // syntax error, found by the check for the semicolon. "LNG DESC 7;" passes 7 on, "LNG
            // DESC;" passes 0.
            if (j == Jeton::Nbv || (j == Jeton::Lng && cur_.jeton == Jeton::Nombre))
                nombre = Attend(Jeton::Nombre).nombre;
            Attend(Jeton::PVirgule);
            AjouteCleTri(e_, cle, sens, nombre);
        }
    }

    // Accepts the sort keys of BlocTri plus DEF and VAR, which are block names elsewhere. A null
    // result ends the list of columns.
    static const char* NomColonne(Jeton j) {
        switch (j) {
            case Jeton::App: return "APP";
            case Jeton::Def: return "DEF";
            case Jeton::Ent: return "ENT";
            case Jeton::Lng: return "LNG";
            case Jeton::Mot: return "MOT";
            case Jeton::Nbv: return "NBV";
            case Jeton::Tir: return "TIR";
            case Jeton::Var: return "VAR";
            default: return nullptr;
        }
    }

    // TITRE and the tab keywords each fill a single field, so the last statement wins when they
    // are repeated.
    void BlocDst() {
        for (;;) {
            switch (cur_.jeton) {
                case Jeton::Titre:
                    Avance();
                    e_.Titre = Attend(Jeton::Chaine).texte;
                    Attend(Jeton::PVirgule);
                    break;
                case Jeton::OngletRapide:
                case Jeton::OngletReponses:
                    // Has to come before Avance, while cur_ still tells the two tabs apart.
                    e_.Onglet = cur_.jeton == Jeton::OngletRapide ? "RAPIDE" : "REPONSES";
                    Avance();
                    Attend(Jeton::PVirgule);
                    break;
                case Jeton::Colonnes:
                    Avance();
                    // The columns follow one another without commas, and the list may be empty.
                    while (const char* cle = NomColonne(cur_.jeton)) {
                        // Only -2 is treated as an error, and the loop goes on after it, so each
                        // further column refused that way is reported in turn while the syntax is
                        // still checked to the semicolon.
                        if (AjouteColonne(e_, cle) == -2)
                            SignaleErreur(e_, Cp1252("Une requête ne doit pas afficher plus de 20 colonnes."));
                        Avance();
                    }
                    Attend(Jeton::PVirgule);
                    break;
                case Jeton::PVirgule:
                    Avance();
                    break;
                default:
                    return;
            }
        }
    }

    // Leaves the same fields and return code as a real std::bad_alloc in AnalyseRequete, so a
    // caller handles both alike. LigneErreur and ColonneErreur keep the 0 they were reset to.
    [[noreturn]] void MemoireEpuisee() {
        e_.ErreurAnalyse = true;
        e_.MessageAnalyse = "Parse Error : memory exhausted";
        throw Arret{kAnalyseMemoireEpuisee};
    }

    EtatRequete& e_;
    AnalyseurLexical lex_;
    const DistributionLettres& sac_;
    // The first token not yet consumed; every decision of the grammar rests on it alone.
    Lexeme cur_;
};

}  // namespace

// Entry point: fills e from the text and returns how the parse ended. kAnalyseAcceptee means only
// that the grammar was followed, as problems reported through SignaleErreur do not change the
// return value. After any other result e holds whatever was read before the stop. The error fields
// are reset first, so a state can be used again after a failed parse.
int32_t AnalyseRequete(EtatRequete& e, std::string_view texte, const DistributionLettres& sac) {
    VideRequete(e);
    e.NbClesTri = 0;
    e.ErreurAnalyse = false;
    e.ErreurSyntaxe = false;
    e.MessageAnalyse.clear();
    e.LigneErreur = 0;
    e.ColonneErreur = 0;
    e.ErreurSousLangage = false;
    e.MessageErreur.clear();
    try {
        // Constructed inside the try block because the constructor already scans a token, which
        // may allocate memory.
        Analyseur analyseur(e, texte, sac);
        analyseur.Requete();
        return kAnalyseAcceptee;
    } catch (const Arret& a) {
        return a.code;
    } catch (const std::bad_alloc&) {
        e.ErreurAnalyse = true;
        e.MessageAnalyse = "Parse Error : memory exhausted";
        return kAnalyseMemoireEpuisee;
    }
}

}  // namespace ormaquine
