/*
 * Turns score records into the rows, cells and captions of the high-score list. LignesListe
 * selects records through FiltreAccepte and returns their indices in sorted order, so these hold
 * only while the record vector keeps its order. TexteCellule gives the text of a cell and is also
 * the sort key of the columns compared as text. FiltreDeSession, FiltreAccepte and
 * TitreListeScores share the same filter codes and must change together.
 */
#include "pelorn/entrainement/liste_scores.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pelorn {

namespace {

constexpr double kPremierJour = -657434.0;  // 1 January 100
constexpr double kDernierJour = 2958465.0;  // 31 December 9999

// Days since 30 December 1899 to a civil date and time.
std::string TexteDate(double jours) {
    // A damaged record may hold any bytes: dates outside the years 100 to 9999 show nothing.
    if (!std::isfinite(jours) || jours < kPremierJour || jours > kDernierJour) return "";
    // floor keeps the fraction from 0 up to 1 even for negative days, so the time is never
    // negative.
    const double entier = std::floor(jours);
    // Years are counted from 1 March, which puts the leap day last. Day 45351 gives z 739250, era
    // 5, doe 8765, yoe 23, doy 365, mp 11, hence 29/02 and, after the January and February
    // correction, 2024.
    long long z = static_cast<long long>(entier) - 25569 + 719468;  // days since 0000-03-01
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long long y = yoe + era * 400;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const long long d = doy - (153 * mp + 2) / 5 + 1;
    const long long m = mp < 10 ? mp + 3 : mp - 9;
    if (m <= 2) ++y;
    // Rounding can reach 86400; the date is already fixed, so the time stops at 23:59:59.
    long long s = std::llround((jours - entier) * 86400.0);
    if (s >= 86400) s = 86399;
    char t[128];  // room for six numbers of any size: never cut
    std::snprintf(t, sizeof t, "%02lld/%02lld/%04lld %02lld:%02lld:%02lld", d, m, y, s / 3600, s / 60 % 60, s % 60);
    return t;
}

}  // namespace

std::string TexteCellule(const FicheScore& f, int champ) {
    char t[64] = "";
    switch (champ) {
        case 0: return TexteDate(f.date);
        case 1: return f.pseudo;
        case 2: std::snprintf(t, sizeof t, "%4d", f.mots); break;
        case 3: {
            // Also guards the division; a mean of 0 leaves the cell empty.
            if (f.mots <= 0) return "";
            const double m = static_cast<double>(f.secondes) / f.mots;
            if (m >= 100) std::snprintf(t, sizeof t, "%6.02f sec", m);
            else if (m > 0) std::snprintf(t, sizeof t, "%5.02f sec", m);
            break;
        }
        case 4: return f.tirage;
        case 5: std::snprintf(t, sizeof t, "%2d / %2d", f.trouvees, f.solutions); break;
        case 6:
            // Codes above 15 pack two lengths as shortest * 16 + longest: 88 shows 5 and 8. \xE0
            // is "à" in Windows-1252.
            if (f.longueur <= 15) std::snprintf(t, sizeof t, "%2d", f.longueur);
            else std::snprintf(t, sizeof t, "%2d \xE0 %2d", f.longueur / 16, f.longueur % 16);
            break;
        case 7:
            // 95 shows as 1 m 35 s; no chronometer gives one blank, not an empty text.
            if (f.chrono >= 60) std::snprintf(t, sizeof t, "%3d m %02d s", f.chrono / 60, f.chrono % 60);
            else if (f.chrono > 0) std::snprintf(t, sizeof t, "   %02d s", f.chrono);
            else return " ";
            break;
        default: break;
    }
    return t;
}

bool FiltreAccepte(uint8_t code, int filtre) {
    if (filtre == 0) return true;
    if (filtre >= 16) return code > 15;
    if (filtre == 3) return code == 2 || code == 3;
    // The upper bound keeps out the mixed-length codes, which start at 16.
    if (filtre == 10) return code >= 10 && code <= 15;
    return code == filtre;
}

std::vector<size_t> LignesListe(const std::vector<FicheScore>& fiches, int niveau, int filtre, int champ, bool croissant) {
    std::vector<size_t> l;
    for (size_t i = 0; i < fiches.size(); ++i)
        if (fiches[i].niveau == niveau && fiches[i].marque == 0 && FiltreAccepte(fiches[i].longueur, filtre)) l.push_back(i);
    // Number columns leave the text empty and text columns leave the number at 0, so one pair
    // comparison serves both.
    auto cle = [&](size_t i) -> std::pair<double, std::string> {
        const FicheScore& f = fiches[i];
        switch (champ) {
            case 0: return {f.date, {}};
            case 2: return {static_cast<double>(f.mots), {}};
            case 6: return {static_cast<double>(f.longueur), {}};
            default: {
                // Texts compare without regard to the case of the letters A to Z.
                std::string t = TexteCellule(f, champ);
                for (char& c : t)
                    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
                return {0, t};
            }
        }
    };
    // Descending order swaps the operands rather than negating the result, which keeps the
    // comparison strict and equal rows in file order.
    std::stable_sort(l.begin(), l.end(), [&](size_t a, size_t b) { return croissant ? cle(a) < cle(b) : cle(b) < cle(a); });
    return l;
}

std::string TexteBoutonSuppression(int coches) {
    if (coches <= 0) return "Pas de score \xC3\xA0 supprimer";
    if (coches == 1) return "Supprimer le score coch\xC3\xA9";
    return "Supprimer les " + std::to_string(coches) + " scores coch\xC3\xA9s";
}

std::string TexteConfirmationSuppression(int n) {
    const std::string fin = "\n\r\r    --- Effacement IRR\xC3\x89VERSIBLE ---";
    if (n == 1) return "Confirmez-vous la suppression du score ?" + fin;
    return "Confirmez-vous la suppression des " + std::to_string(n) + " scores ?" + fin;
}

}  // namespace pelorn

namespace pelorn {

// Lengths 5 and 5 give 5, 12 and 12 give 10, 5 and 8 give 16.
int FiltreDeSession(int min, int max) {
    if (min != max) return 16;
    if (min <= 3) return 3;
    return min >= 10 ? 10 : min;
}

std::string TitreListeScores(int niveau, int filtre, size_t lignes, int marques, bool fichier) {
    static const char* const niveaux[] = {"D\xC3\xA9" "butant", "Amateur", "Confirm\xC3\xA9", "Expert", "Champion"};
    // The table needs at least kNbNiveaux words; a level out of range takes the first.
    std::string t = std::string("Vos scores, niveau ") + niveaux[niveau >= 0 && niveau < kNbNiveaux ? niveau : 0];
    if (!fichier) return t;
    if (filtre >= 16) t += " - Longueurs multiples -";
    else if (filtre == 3) t += " - 2 et 3 lettres -";
    else if (filtre >= 10) t += " - plus de 9 lettres -";
    else if (filtre != 0) t += " - " + std::to_string(filtre) + " lettres -";
    // Marked records alone still get a count, as in "( 0 score et 1 suppression )"; zero takes the
    // singular in French.
    if (lignes == 0 && marques == 0) return t + " (\xC3\xA0 \xC3\xA9tablir)";
    t += " ( " + std::to_string(lignes) + (lignes <= 1 ? " score" : " scores");
    if (marques == 1) t += " et 1 suppression";
    else if (marques > 1) t += " et " + std::to_string(marques) + " suppressions";
    return t + " )";
}

}  // namespace pelorn
