/*
 * Builds the two text exports in memory as Windows-1252 strings with bare "\n" line ends.
 * PartieTexte assembles the game sheet from the rules and the moves; it finds the sub-tops first,
 * then prints each move with the help of TexteTirage, MotAvecJokers and Reference. ListeTopsTexte
 * lays out the solutions of a single move in fixed columns. EcritFichierTexte is a separate last
 * step that converts the line ends and writes the result, so the builders can be used without
 * touching the disk.
 */
#include "arbitrage/fichiers/exports_texte.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "plateforme/cp1252.h"
#include "plateforme/fichiers.h"

namespace zozodurad::fichiers {

namespace {
// Results are cut at 511 bytes: vsnprintf returns the length it wanted, which can exceed the
// buffer, so the minimum keeps the copy inside it. A formatting error gives an empty string.
std::string Format(const char* format, ...) {
    char tampon[512];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(tampon, sizeof tampon, format, args);
    va_end(args);
    return n < 0 ? std::string() : std::string(tampon, std::min<size_t>(size_t(n), sizeof tampon - 1));
}

// The length is bounded by the array, so a word that fills it without a terminating zero is still
// read correctly.
std::string Mot(const Solution& s) { return std::string(s.mot, strnlen(s.mot, sizeof s.mot)); }

// Works on Windows-1252 bytes. The unsigned copy is needed because accented letters would be
// negative in a signed char and miss the ranges. 0xF7 is the division sign, not a letter, and the
// last four letters have capitals that are not 32 below them.
char Majuscule(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z') return char(u - 32);
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return char(u - 32);
    if (u == 0x9C) return char(0x8C);  // œ
    if (u == 0x9A) return char(0x8A);  // š
    if (u == 0x9E) return char(0x8E);  // ž
    if (u == 0xFF) return char(0x9F);  // ÿ
    return c;
}

// Raises accented letters too, since it goes through Majuscule.
std::string MajusculesAscii(std::string s) {
    for (char& c : s) c = Majuscule(c);
    return s;
}

// Accented literals must pass through here before being appended, or UTF-8 bytes would be mixed
// with Windows-1252 words.
std::string Cp(const char* utf8) { return plateforme::DepuisUtf8(utf8); }

std::string Forme(const OptionsPartieTexte& o, const Solution& s) { return o.formeAffichage ? o.formeAffichage(s) : Mot(s); }

// A score of 0 means that no sub-top was found.
struct SousTop {
    std::string mot, reference;
    int32_t score = 0;
};
}  // namespace

std::string TexteTirage(const Coup& coup, int tailleTirage) {
    const size_t n = std::min(strnlen(coup.tirage, sizeof coup.tirage), size_t(std::max(tailleTirage, 0)));
    std::string lettres(coup.tirage, n);
    if (coup.rejete) return "-" + lettres;
    // With 3 letters kept, "AEINRST" becomes "AEI+NRST". The size test keeps the insertion inside
    // the string when the draw is shorter than the count.
    if (coup.nbGardees != 0 && coup.topCumule != 0 && coup.nbGardees <= lettres.size())
        lettres.insert(lettres.begin() + coup.nbGardees, '+');
    // When the whole draw was kept the '+' lands at the end, where it separates nothing, so it is
    // dropped.
    if (!lettres.empty() && lettres.back() == '+') lettres.pop_back();
    return lettres;
}

// The letter comes from the row and the number from the column, both stored from 0: row 7, column
// 9 gives "H10" across and "10H" down.
std::string Reference(const Solution& s) {
    return s.direction == kHorizontal ? Format("%c%2d", 'A' + s.ligne, s.colonne + 1) : Format("%2d%c", s.colonne + 1, 'A' + s.ligne);
}

std::string MotAvecJokers(const Solution& s, const std::string& forme) {
    const std::string mot = Mot(s);
    // The first ligature of the display form stands for two letters of the stored word.
    size_t ligature = std::string::npos;
    for (size_t i = 0; i < forme.size(); ++i) {
        const auto c = static_cast<unsigned char>(forme[i]);
        if (c == 0xC6 || c == 0x8C || c == 0xE6 || c == 0x9C) {
            ligature = i;
            break;
        }
    }
    // One extra element, always false, lets the closing test below read joker[i + 1] on the last
    // letter.
    std::vector<bool> joker(forme.size() + 1, false);
    int jokers = 0;
    for (size_t i = 0; i < mot.size() && jokers < 2; ++i)
        if (mot[i] >= 'a' && mot[i] <= 'z') {
            // Lower case in the stored word marks a joker. Past a ligature the display form is one
            // letter shorter: in "COEUR" shown as "CŒUR", a joker R at index 4 maps to 3, and a
            // joker O or E both map to the ligature at 1.
            size_t p = i;
            if (ligature != std::string::npos && ligature < p) --p;
            if (p < forme.size()) joker[p] = true;
            ++jokers;
        }
    std::string w;
    for (size_t i = 0; i < forme.size(); ++i) {
        // Parentheses open and close only at the edges of a run, so two adjacent jokers share one
        // pair: "CHATes" gives "CHAT(ES)".
        if (joker[i] && (i == 0 || !joker[i - 1])) w += '(';
        w += joker[i] ? Majuscule(forme[i]) : forme[i];
        if (joker[i] && !joker[i + 1]) w += ')';
    }
    w += s.graphe2 ? '*' : ' ';
    return w;
}

std::string PartieTexte(const Partie& partie, const ResultatsParCoup& resultats, const OptionsPartieTexte& o) {
    // The clamp keeps every index into the moves valid, as the loops below read up to and
    // including m.
    const int m = std::clamp<int>(partie.coupCourant, 0, kNbCoups - 1);
    const int taille = partie.regles.tailleTirage;
    // Sub-tops: the first solution of the list whose word differs from the chosen one.
    std::vector<SousTop> sousTops(size_t(m) + 1);
    if (o.sousTop)
        for (int i = 0; i <= m && size_t(i) < resultats.size(); ++i) {
            const Coup& c = partie.coups[i];
            const ResultatsCoup& r = resultats[size_t(i)];
            const int n = std::min({r.nbPlacements, int32_t(kNbSolutionsCoup), r.solutions.nb});
            const std::string choisi = MajusculesAscii(Mot(c.solution));
            for (int k = 0; k < n && sousTops[size_t(i)].score == 0 && c.solution.score > 0; ++k) {
                const Solution& s = r.solutions[k];
                // Comparing in capitals means the same word with its joker on another letter does
                // not count as a sub-top.
                if (MajusculesAscii(Mot(s)) != choisi && k != c.indexChoisi)
                    sousTops[size_t(i)] = {Forme(o, s), Reference(s), s.score};
            }
        }

    std::string t;
    const std::string legende = plateforme::DepuisUtf8(o.legende);
    // Keeps the caption up to the space before the first colon; a caption without " : " is kept
    // whole.
    const size_t deuxPoints = legende.find(" : ");
    t += (deuxPoints == std::string::npos ? legende : legende.substr(0, deuxPoints + 1)) + "\n";

    const Regles& r = partie.regles;
    // The highest active bonus decides how many values are listed, whatever the state of the lower
    // ones.
    if (r.bonusActif[2])
        t += Format("Valeurs des primes de Quadrimo : %d, %d, %d\n\n", r.bonusValeur[0], r.bonusValeur[1], r.bonusValeur[2]);
    else if (r.bonusActif[1])
        t += Format("Valeurs des primes de Quadrimo : %d, %d\n\n", r.bonusValeur[0], r.bonusValeur[1]);
    else if (r.bonusActif[0])
        t += Format("Valeur de la prime de Quadrimo : %d\n\n", r.bonusValeur[0]);
    else
        t += "Valeur de la prime de Quadrimo : 0\n\n";

    if (partie.partieJeune) {
        const uint8_t* b = partie.blocJeune;
        t += Cp("Partie spéciale «Jeune» LXD8\n\n");
        if (b[5] == 0) {
            t += Cp("Catégorie 1 (pour les 8/11 ans).\n");
            static const char* const kTemps[] = {" Passé Simple 1er groupe.", " Passé Simple 2ème et 3ème groupe.",
                                                 " Subjonctif.", " Conditionnel."};
            std::string avec, sans;
            // Each of the four flags sends its tense to one list or the other; an empty list
            // prints no line.
            for (int k = 0; k < 4; ++k) (b[1 + k] ? avec : sans) += Cp(kTemps[k]);
            if (!avec.empty()) t += "Avec :" + avec + "\n";
            if (!sans.empty()) t += "Sans :" + sans + "\n";
        } else {
            t += Cp("Catégorie 2 (pour les 12/17 ans).\n");
            t += b[8] ? Cp(" Avec Subjonctif présent/imparfait.\n") : Cp(" Sans Subjonctif présent/imparfait.\n");
        }
        t += partie.niveauJeune ? Cp("Tous les mots de 2 lettres sont acceptés.\n")
                                : Cp("Seuls certains mots de 2 lettres sont acceptés.\n");
    }

    // A row pairs draw j with the word played on the previous draw. With m = 2: draw 0 alone, draw
    // 1 with word 0, then word 1 without number or draw.
    for (int j = 0; j <= m; ++j) {
        const std::string d = TexteTirage(partie.coups[j], taille);
        if (j == 0) {
            t += " 1.\t" + d + "\n";
            continue;
        }
        const Solution& s = partie.coups[j - 1].solution;
        const std::string w = MotAvecJokers(s, Forme(o, s));
        const bool travers = s.direction == kHorizontal;
        if (j < m)
            t += travers ? Format("%2d.\t%s\t%s\t%c%2d\t%4d", j + 1, d.c_str(), w.c_str(), 'A' + s.ligne, s.colonne + 1, s.score)
                         : Format("%2d.\t%s\t%s\t%2d%c\t%4d", j + 1, d.c_str(), w.c_str(), s.colonne + 1, 'A' + s.ligne, s.score);
        else
            t += travers ? Format("\t\t%s\t%c%2d\t%4d", w.c_str(), 'A' + s.ligne, s.colonne + 1, s.score)
                         : Format("\t\t%s\t%2d%c\t%4d", w.c_str(), s.colonne + 1, 'A' + s.ligne, s.score);
        const SousTop& st = sousTops[size_t(j - 1)];
        if (st.score != 0) t += Format(" \t (%s, %s, %d)", st.mot.c_str(), st.reference.c_str(), st.score);
        t += "\n";
    }
    // The total is the cumulated top of the last move played; with m = 0 the index stays at 0
    // instead of going negative.
    t += Format("\t\t\t\t%4d", partie.coups[m > 0 ? m - 1 : 0].topCumule);
    return t;
}

std::string ListeTopsTexte(const ResultatsCoup& r, bool etoile) {
    const int n = std::min({r.nbPlacements, int32_t(kNbSolutionsCoup), r.solutions.nb});
    std::string t;
    for (int i = 0; i < n; ++i) {
        const Solution& s = r.solutions[i];
        std::string ligne = s.direction == kHorizontal
                                ? Format("%3d %-15s  %c%2d %3d", i + 1, Mot(s).c_str(), 'A' + s.ligne, s.colonne + 1, s.score)
                                : Format("%3d %-15s  %2d%c %3d", i + 1, Mot(s).c_str(), s.colonne + 1, 'A' + s.ligne, s.score);
        // Column 19 is the first space after the number (3), a space and the 15-character word
        // field, so the star replaces padding and shifts nothing.
        if (etoile && s.graphe2 && ligne.size() > 19) ligne[19] = '*';
        t += ligne + "\n";
    }
    return t;
}

// Expects bare "\n" in the text: an existing CR LF would come out as CR CR LF.
bool EcritFichierTexte(const std::string& chemin, const std::string& texte) {
    std::string crlf;
    crlf.reserve(texte.size() + texte.size() / 16);
    for (char c : texte) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    return plateforme::EcritFichierAtomique(plateforme::ResoutChemin(chemin), crlf);
}

}  // namespace zozodurad::fichiers
