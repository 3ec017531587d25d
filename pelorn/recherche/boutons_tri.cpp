/*
 * Places the buttons from running sums of the shown column widths, and turns a press into a new
 * sorted column or a flipped order. Both functions go through position, which gives a field's
 * place.
 */
#include "pelorn/recherche/boutons_tri.h"

namespace pelorn {

std::array<BoutonTri, kNbChampsScore> PlaceBoutonsTri(const ReglagesListeScores& r, const std::vector<int>& largeurs) {
    std::vector<int> bords(largeurs.size() + 1, 0);
    for (size_t i = 1; i <= largeurs.size(); ++i) bords[i] = bords[i - 1] + largeurs[i - 1];
    std::array<BoutonTri, kNbChampsScore> b{};
    for (int c = 0; c < kNbChampsScore; ++c) {
        const int p = r.position[c];
        b[c].gauche = p >= 0 && static_cast<size_t>(p) < bords.size() ? bords[p] : 0;
        b[c].largeur = r.largeur[c];
        if (p == r.colonneTriee) b[c].fleche = r.ordreCroissant ? Fleche::Croissant : Fleche::Decroissant;
    }
    return b;
}

void CliqueBoutonTri(ReglagesListeScores& r, int champ) {
    if (champ < 0 || champ >= kNbChampsScore) return;
    const int p = r.position[champ];
    // Pressing another column keeps the current order. colonneTriee holds a place, not a field.
    if (p == r.colonneTriee) r.ordreCroissant = !r.ordreCroissant;
    r.colonneTriee = p;
}

}  // namespace pelorn
