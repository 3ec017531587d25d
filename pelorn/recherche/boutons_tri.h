#pragma once
// The strip of sort buttons above a high-score list: one button per field, over its field's
// column, the sorted one showing the order's arrow.
#include <array>
#include <vector>

#include "pelorn/entrainement/reglages.h"

namespace pelorn {

enum class Fleche { Aucune, Croissant, Decroissant };

struct BoutonTri {
    int gauche = 0, largeur = 0;
    Fleche fleche = Fleche::Aucune;
    bool operator==(const BoutonTri&) const = default;
};

// Names of the buttons by field (Date ... Chronomètre), before the level's suffix.
inline constexpr std::array<const char*, kNbChampsScore> kNomsBoutonsTri = {
    "SBDate", "SBPseudo", "SBNbMot", "SBMoyen", "SBTirage", "SBRatio", "SBLongueur", "SBChrono"};

// `largeurs`: the widths of the columns as shown, by place (0 the hidden record number). Each
// button stands at the left edge of its field's column with the field's stored width.
std::array<BoutonTri, kNbChampsScore> PlaceBoutonsTri(const ReglagesListeScores& r, const std::vector<int>& largeurs);

// A sort button pressed: its field's place becomes the sorted column; pressed again, the order flips.
void CliqueBoutonTri(ReglagesListeScores& r, int champ);

}  // namespace pelorn
