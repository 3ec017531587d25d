#pragma once
// The arithmetic of the training tab's layout: rack tile size, the solutions' columns, tile size
// and places, the captions of the solutions group and of the rack tiles, and the tile font size.
// The window only applies what these functions return.
#include <array>
#include <string>
#include <string_view>

namespace pelorn {

inline constexpr int kTailleTuileDefaut = 46;  // tiles built before the first layout
inline constexpr int kTailleTuileMax = 128;
inline constexpr int kHautPremiereLigne = 24;  // top of the first row of solution places
inline constexpr std::array<int, 26> kValeursLettres = {1, 3, 3, 2, 1, 4, 2, 4, 1, 8, 10, 1, 2,
                                                        1, 1, 3, 8, 1, 1, 1, 1, 4, 10, 10, 10, 10};

inline int Pair(int n) { return n % 2 != 0 ? n - 1 : n; }

// Rack tile side: the smaller of half the top panel less 4 and the width A less 4 shared by the
// letters, made even.
int TailleTuileChevalet(int hauteurPanneauHaut, int largeurUtile, int longueur);

struct DispositionSolutions {
    int colonnes = 1;          // 1, 2 or 3
    int largeurColonne = 0;    // K
    int tailleTuile = 0;       // even
    int largeurCase = 0;       // tuile x L + 4
    int hauteurCase = 0;       // tuile + 4
    bool trait1 = false, trait2 = false;
    int gaucheTrait1 = 0, gaucheTrait2 = 0;
};
// C, Hs: width and height of the solutions group; n solutions (1 to 21) of L letters.
DispositionSolutions DisposeSolutions(int largeurGroupe, int hauteurGroupe, int n, int longueur);

struct Rect {
    int gauche = 0, haut = 0, largeur = 0, hauteur = 0;
    bool operator==(const Rect&) const = default;
};
// The 21 places (only the first n are shown) in the solutions group.
std::array<Rect, 21> PlacesSolutions(const DispositionSolutions& d, int largeurGroupe, int hauteurGroupe, int n);

// "Cherchez un nouveau tirage", "1 solution à trouver", "%2d solutions à trouver" (UTF-8).
std::string LegendeSolutions(bool tirageVide, int n);
// Captions of the first two places while they hold no tiles (UTF-8).
std::array<std::string, 2> AidesPlaces(bool aideJeu, std::string_view tirage, int n);

// Picture index of a draw character: 0 the joker, 1 to 26 A to Z.
int IndiceTuile(char c);
// Hint of rack tile i (UTF-8); its last character is the letter the help by letter asks for
// ('!' for the joker).
std::string BulleTuile(std::string_view tirage, size_t i, bool aideJeu);
// The letter a hint asks for: its last character, 0 for an empty hint.
char LettreDeBulle(std::string_view bulle);

// Letter font size of a tile from the size that fills it: 70 %, 80 % or 100 % (taille 0, 1, 2),
// made even upwards.
int TailleFonteTuile(int tailleMesuree, int taille);

// The word the rack shows, whose definitions the pointer over it asks for: the draw itself when a
// draw of two anagrams is shown as one of them (alphabetical order off), the draw less its
// jokers for a word plus one or two jokers (selections 2 and 3); empty when the rack shows no word.
std::string MotDuChevalet(int ordreAlpha, int selection, std::string_view tirage);

// Font size of the answer box.
int TailleFonteReponse(int longueur, bool grandesPolices);

// The widths of the information panel's four boxes side by side (origins, direct and indirect
// descendants, prolongements and cousins) sharing `place` pixels: each tree of the draw gets what
// its lines need, the prolongements all the rest and at least `minimumProlongements`, whose own
// tree scrolls sideways by design (its lines follow the pointer). When the trees of the draw need
// more than that leaves, they share it in proportion to their needs. The four widths add up to
// `place` (never below the prolongements' minimum).
std::array<int, 4> LargeursPanneauxInfos(const std::array<int, 3>& besoins, int minimumProlongements, int place);

}  // namespace pelorn
