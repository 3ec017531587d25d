#pragma once
// The two sets of 27 tile pictures of the training tab (the joker, then A to Z), drawn at run time
// in the parameter block's material (wood or plastic), letter font, size and colour, with the
// letter values in the corner when asked. No picture file is read.
#include <QPixmap>

#include <array>
#include <string>

#include "pelorn/entrainement/bloc_parametres.h"

namespace pelorn {

using JeuTuiles = std::array<QPixmap, 27>;

// The background of one tile: wood (Matiere 1) or plastic, S x S.
QPixmap FondTuile(bool bois, int cote);

// One set. Rack tiles show "?" on the joker, solution tiles leave it blank; the rack's values
// start at 6 points, the solutions' at 4.
JeuTuiles ConstruitTuiles(const BlocParametres& b, int cote, bool chevalet);

// The settings tab's samples, kCoteEchantillon pixels square: an "S" in writing size `taille`
// (0 to 2) on wood or plastic, in the block's face, style and colour, with the "1" of its value
// when the values are shown.
inline constexpr int kCoteEchantillon = 44;
QPixmap EchantillonTuile(const BlocParametres& b, bool bois, int taille);

// A set kept between layouts: rebuilt only when the size or the look changed.
class TuilesPelorn {
public:
    // True when the set was rebuilt.
    bool Construit(const BlocParametres& b, int cote, bool chevalet);
    void Invalide() { aReconstruire_ = true; }
    const JeuTuiles& Jeu() const { return jeu_; }
    int Cote() const { return cote_; }
    int NbConstructions() const { return nbConstructions_; }

private:
    JeuTuiles jeu_;
    int cote_ = 0;
    bool aReconstruire_ = true;
    int nbConstructions_ = 0;
};

// A row of tiles for the text `vue` ('.' or a blank leaves its square empty), of width
// `largeur` and the tiles' height.
QPixmap ImageMot(const JeuTuiles& jeu, int cote, const std::string& vue, int largeur);

}  // namespace pelorn
