#pragma once
// Going back to a move already played: the lines of the modification window, and the cut of
// the game back to move k (later moves emptied, points cleared on request, the game saved and
// reloaded, or kept from memory when it cannot be saved) before the draw or the choice of the
// word starts again on that move.
#include <functional>
#include <string>
#include <vector>

#include "arbitrage/modele/partie.h"
#include "arbitrage/modele/points.h"
#include "arbitrage/modele/services.h"

namespace zozodurad::fichiers {

class FichiersPartie;

enum class ModeModif { Tirage, Mot };

// What the window shows (Windows-1252 lines, UTF-8 captions).
struct VueModif {
    int m = 0;  // moves played
    std::string text1, text2, titreTirage, titreSoluce;
    std::vector<std::string> tirages, solutions;
};

// `forme`: the display form of a played word (accents restored), by default the word as stored;
// `etoile`: the option that marks the words of the second list.
VueModif PrepareModif(const Partie& partie, ModeModif mode, bool etoile,
                      const std::function<std::string(const Solution&)>& forme = {});
// "Modifie le tirage n° %d" / "Modifie le choix n° %d".
std::string LegendeBoutonModif(ModeModif mode, int k);
inline constexpr const char* kQuestionModif = "Êtes-vous sur de vouloir cette modification ?";
inline constexpr const char* kTitreQuestionModif = "Confirmation de modification";

// What the modification asks of the main window.
class ServicesModif {
public:
    virtual ~ServicesModif() = default;
    // Before the cut: the display board shows the board before move `coup` (0-based), the sheet
    // column is kept and the move and table boxes are hidden.
    virtual void AvantModif(int /*coup*/) {}
    virtual void RecompteAvertissements(int /*table*/) {}
    // After the reload: the sheet column back, the display board at the current move, then the
    // draw (F4) or the choice of the word (F5).
    virtual void ApresModif(ModeModif /*mode*/) {}
    // The dialog was cancelled: the display board is repainted as it was.
    virtual void ModifAnnulee() {}
};

// Whether cutting back to move k would drop entered points (m moves played).
bool PointsAEffacer(const Partie& partie, int k, int m);
// Empties moves k-1 and later and their solution lists (`resultats` indexed by move).
void CoupeCoups(Partie& partie, ResultatsParCoup& resultats, int k, ModeModif mode);
// Clears every table's points from move k-1 on.
void EffacePoints(Partie& partie, int k);

// The whole modification once the dialog has closed with move k (-1: cancelled).
void AppliqueModif(int k, ModeModif mode, Partie& partie, ResultatsParCoup& resultats, FichiersPartie& fichiers,
                   ServicesDialogue& dialogue, ServicesModif& services);

}  // namespace zozodurad::fichiers
