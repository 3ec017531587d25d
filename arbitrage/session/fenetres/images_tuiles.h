#pragma once
// The pictures the board, the rack ruler and the draw window are painted from, drawn at run time
// whenever the square size or the look of the tiles changes: four sets of 27 tiles (index 0 the
// joker "?", 1..26 A..Z), the five premium squares, the bag's tile background and the two marks
// of the rack ruler. The board's, joker and rack tiles are drawn one by one when first painted:
// the first screen shows a few letters, and the joker set (with its own font) only once a joker
// is on the board.
#include <QColor>
#include <QPixmap>

#include <array>
#include <bitset>
#include <functional>

#include "arbitrage/session/aspect.h"
#include "arbitrage/session/fenetres/noms_session.h"
#include "arbitrage/modele/partie.h"
#include "outils/parametres.h"

namespace zozodurad::fenetres {

inline constexpr int kTuileTirage = 28;
inline constexpr int kTailleMarque = 19;

// 27 tiles, each drawn the first time it is asked for, from the recipe the set was last given.
class JeuTuiles {
public:
    using Dessin = std::function<QPixmap(int index)>;

    const QPixmap& operator[](size_t i) const;
    static constexpr size_t size() { return size_t(kNbLettres); }
    // A new recipe: the tiles already drawn are forgotten.
    void Choisit(Dessin dessin);
    // Draws every tile now (a set whose pictures are handed out by address).
    void DessineTout() const;
    // Whether tile i is drawn yet.
    bool Dessinee(size_t i) const { return faites_[i]; }

private:
    mutable std::array<QPixmap, kNbLettres> tuiles_;
    mutable std::bitset<kNbLettres> faites_;
    Dessin dessin_;
};

struct ImagesTuiles {
    JeuTuiles grille, joker, reglette, tirage;
    std::array<QPixmap, 5> primes;  // in the order of Prime
    QPixmap fondLettre;             // 29 x 29
    QPixmap rejet, plus;            // 19 x 19 marks of the ruler
    QColor quadrillage;
    QColor caseNormale;
    bool relief = false;

    const QPixmap& Prime(Prime p) const { return primes[size_t(p)]; }
};

// Rebuilds every size-dependent picture; the letter values and colours come from the game's
// letter table, or from the parameters when `partie` is null (start-up). `avecTirage`: with the
// draw window's set (left out until that window is built).
void DessineGrille(ImagesTuiles& images, const Geometrie& g, const parametres::ParametresPartie& p,
                   const Partie* partie, bool avecTirage = true);
// Only the rack and draw-window sets.
void PrepareTuiles(ImagesTuiles& images, int tuileReglette, const parametres::ParametresPartie& p,
                   const Partie* partie, bool avecTirage = true);
// Only the draw window's set.
void PrepareTuilesTirage(ImagesTuiles& images, const parametres::ParametresPartie& p, const Partie* partie);

}  // namespace zozodurad::fenetres
