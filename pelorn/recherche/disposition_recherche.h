#pragma once
// The arithmetic of the research tab's layout: the three group boxes spread over the page, and in
// the two side boxes the share between their two lists and the panels that stand in for a list
// switched off. The window only applies what these functions return.
#include <array>
#include <string>

#include "pelorn/entrainement/disposition.h"

namespace pelorn {

// Design sizes of the tab's boxes and the most each box may grow.
inline constexpr int kLargeurGroupOrigines = 230, kHauteurMaxGroupOrigines = 900;
inline constexpr int kLargeurGroupMots = 451, kHauteurMaxGroupMots = 610;
inline constexpr int kLargeurGroupDesc = 274, kHauteurMaxGroupDesc = 900;
inline constexpr int kLargeurPanHautRec = 976, kHauteurPanHautRec = 54, kHautPanHautRec = -5;
inline constexpr int kHautMinGroupes = 55;  // the boxes never rise over the entry panel

// The six lists of a research, as the parameter block switches them on.
struct ListesAffichees {
    bool origines = true, contenus = true, descDirectes = true, descIndirectes = true;
    bool cousins = true, epentheses = true;
};

// One side box: an upper and a lower list, each replaced by its panel when switched off.
struct ColonneRecherche {
    std::string titre;  // UTF-8
    Rect liste1, liste2, panneau1, panneau2;
    bool liste1Visible = true, liste2Visible = true;  // each panel shows exactly when its list does not
    bool operator==(const ColonneRecherche&) const = default;
};

struct DispositionRecherche {
    Rect panHaut, groupOrigines, groupMots, groupDesc;  // in the tab page
    ColonneRecherche gauche, droite;                    // in GroupOrigines, in GroupDesc
    bool panActCous = false, panActEpenth = false;      // the cousin and epenthesis panels shown
};

// Layout of a tab page `largeur` x `hauteur`.
DispositionRecherche DisposeOngletRecherche(int largeur, int hauteur, const ListesAffichees& listes);

// Fixed places inside GroupMots.
inline constexpr int kHautTitresMots = 17;
inline constexpr int kHauteurPanInfoDblClic = 22;
inline constexpr Rect kPanActCous{156, 35, 122, 72};
inline constexpr Rect kPanActEpenth{300, 35, 122, 72};
// Top of solution row i (1 to 20): 28 pixels apart, then 27 from row 16.
int HautLigneSolution(int i);
// Font size of the solutions (and of their rows' lists) for a draw of `longueur` letters, one
// step smaller on a screen above 96 dots per inch.
int TailleSolutionsRecherche(int longueur, bool grandesPolices);

}  // namespace pelorn
