/*
 * Turns panel sizes, solution counts and draw letters into tile sizes, rectangles, captions and
 * font sizes, from the arguments alone and with no state kept between calls. DisposeSolutions
 * comes first; PlacesSolutions then takes its result with the same group size and n. BulleTuile
 * and LettreDeBulle are also a pair: the second reads back the last character the first wrote, so
 * a hint's wording cannot change freely.
 */
#include "pelorn/entrainement/disposition.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace pelorn {

int TailleTuileChevalet(int hauteurPanneauHaut, int largeurUtile, int longueur) {
    if (longueur <= 0) longueur = 1;
    // A panel 120 high and 400 wide with 8 letters gives min(56, 49) = 49, made even as 48.
    return Pair(std::min(hauteurPanneauHaut / 2 - 4, (largeurUtile - 4) / longueur));
}

DispositionSolutions DisposeSolutions(int largeurGroupe, int hauteurGroupe, int n, int longueur) {
    DispositionSolutions d;
    if (longueur <= 0) longueur = 1;
    int t = 0;
    if (n <= 1) {
        d.largeurColonne = longueur >= 12 ? largeurGroupe : largeurGroupe / 2;
        // A single solution is sized by width alone; the group's height plays no part.
        t = (d.largeurColonne - 96) / longueur;
    } else {
        d.colonnes = n <= 6 ? 2 : 3;
        const int rangs = d.colonnes == 2 ? (n + 1) / 2 : (n + 2) / 3;
        d.largeurColonne = largeurGroupe / d.colonnes;
        // Each column keeps 96 pixels clear of tiles, and each row costs the tile plus the 4 of
        // hauteurCase. In a 600 x 300 group, 7 solutions of 8 letters make 3 rows: min(104 / 8,
        // 264 / 3 - 4) = 13, so tiles of 12.
        t = std::min((d.largeurColonne - 96) / longueur, (hauteurGroupe - 36) / rangs - 4);
        d.trait1 = true;
        d.gaucheTrait1 = d.largeurColonne;
        if (d.colonnes == 3) {
            d.trait2 = true;
            d.gaucheTrait2 = 2 * d.largeurColonne;
        }
    }
    // The lower bound keeps the tile positive when a small group makes t zero or negative.
    d.tailleTuile = Pair(std::clamp(t, 2, kTailleTuileMax));
    d.largeurCase = d.tailleTuile * longueur + 4;
    d.hauteurCase = d.tailleTuile + 4;
    return d;
}

std::array<Rect, 21> PlacesSolutions(const DispositionSolutions& d, int largeurGroupe, int hauteurGroupe, int n) {
    std::array<Rect, 21> p{};
    const int w = d.largeurCase, h = d.hauteurCase;
    for (Rect& r : p) r = {0, kHautPremiereLigne, w, h};
    const int x1 = (d.largeurColonne - w) / 2;
    const int xs[3] = {x1, x1 + d.largeurColonne, x1 + 2 * d.largeurColonne};
    if (n < 2) {
        p[0].gauche = (largeurGroupe - w) / 2;
        return p;
    }
    // The same column and row rule as in DisposeSolutions; changing one without the other would
    // put places outside their columns.
    const int parRang = n <= 6 ? 2 : 3;
    const int rangs = parRang == 2 ? (n + 1) / 2 : (n + 2) / 3;
    // The height left by the rows is shared between the gaps; a lone row divides by 1 instead of
    // 0. With 3 rows of 16 in a height of 300, g is 216 / 2 = 108 and the tops are 24, 148 and
    // 272.
    const int g = (hauteurGroupe - 36 - h * rangs) / (rangs < 2 ? 1 : rangs - 1);
    // Two rows of two (three or four solutions) sit closer together.
    const int ecart = (parRang == 2 && n <= 4) ? g / 2 : g;
    for (int k = 0; k < 21; ++k) {
        const int rang = k / parRang;
        p[k].gauche = xs[k % parRang];
        p[k].haut = kHautPremiereLigne + rang * (h + ecart);
    }
    return p;
}

std::string LegendeSolutions(bool tirageVide, int n) {
    if (tirageVide) return "Cherchez un nouveau tirage";
    if (n == 1) return "1 solution \xC3\xA0 trouver";
    char t[48];
    std::snprintf(t, sizeof t, "%2d solutions \xC3\xA0 trouver", n);
    return t;
}

std::array<std::string, 2> AidesPlaces(bool aideJeu, std::string_view tirage, int n) {
    // The literal is cut before the final e, a hexadecimal digit that would otherwise join the
    // \xA9 escape.
    if (!aideJeu) return {"Aide d\xC3\xA9sactiv\xC3\xA9" "e", "Aide d\xC3\xA9sactiv\xC3\xA9" "e"};
    if (tirage.empty()) return {"Tirage inconnu", "Tirage inconnu"};
    char t[64];
    if (n < 2) {
        std::snprintf(t, sizeof t, "Aide : 1 \xC3\xA0 %d ou clic sur chevalet", static_cast<int>(tirage.size()));
        return {t, " "};
    }
    std::snprintf(t, sizeof t, "Aide : touches 1 \xC3\xA0 %d ", static_cast<int>(tirage.size()));
    return {t, "Clic sur le tirage"};
}

int IndiceTuile(char c) {
    // 'A' (65) gives 1 and 'Z' 26; '?' (63) gives -1, which falls back to the joker's 0.
    const int i = static_cast<unsigned char>(c) - 64;
    return (i < 0 || i > 26) ? 0 : i;
}

std::string BulleTuile(std::string_view tirage, size_t i, bool aideJeu) {
    if (!aideJeu) return "Aide d\xC3\xA9sactiv\xC3\xA9" "e";
    if (i >= tirage.size()) return {};
    const char c = tirage[i];
    if (c == '?') return "PAS D'AIDE POUR LES JOKERS !";
    const auto m = std::count(tirage.begin(), tirage.end(), c);
    char t[80];
    if (m == 1) std::snprintf(t, sizeof t, "Cliquez pour conna\xC3\xAEtre la position du  %c", c);
    else std::snprintf(t, sizeof t, "Cliquez pour conna\xC3\xAEtre la position des %d %c", static_cast<int>(m), c);
    return t;
}

std::string MotDuChevalet(int ordreAlpha, int selection, std::string_view tirage) {
    if (tirage.empty()) return {};
    if (ordreAlpha == 0) return std::string(tirage);
    if (selection != 2 && selection != 3) return {};
    std::string mot;
    for (char c : tirage)
        if (c != '?') mot += c;
    return mot;
}

char LettreDeBulle(std::string_view bulle) { return bulle.empty() ? '\0' : bulle.back(); }

int TailleFonteTuile(int tailleMesuree, int taille) {
    // Integer division drops the fraction before the rounding up to even: 45 at 70 % gives 31,
    // then 32.
    int t = taille == 0 ? tailleMesuree * 70 / 100 : taille == 1 ? tailleMesuree * 80 / 100 : tailleMesuree;
    if (t % 2 != 0) ++t;
    return t;
}

int TailleFonteReponse(int longueur, bool grandesPolices) {
    if (longueur <= 10) return grandesPolices ? 14 : 16;
    if (longueur > 13) return grandesPolices ? 10 : 12;
    return grandesPolices ? 12 : 14;
}

std::array<int, 4> LargeursPanneauxInfos(const std::array<int, 3>& besoins, int minimumProlongements, int place) {
    const int pourArbres = std::max(place - minimumProlongements, 0);
    int64_t total = 0;
    for (int b : besoins) total += std::max(b, 0);
    std::array<int, 4> l{};
    int pris = 0;
    for (size_t i = 0; i < besoins.size(); ++i) {
        const int besoin = std::max(besoins[i], 0);
        // The 64-bit product cannot overflow as an int one might, and total is above 0 whenever
        // the division runs. Needs of 400 each with 700 available get 233 each; the pixel lost to
        // rounding goes to the last box.
        l[i] = total <= pourArbres ? besoin : static_cast<int>(besoin * int64_t(pourArbres) / total);
        pris += l[i];
    }
    l[3] = std::max(place - pris, minimumProlongements);
    return l;
}

}  // namespace pelorn
