#pragma once
// The display options of the arbiter's program, without windows: the controls of the
// display-board options ("Options du tableau électronique") and of the environment options
// ("Environnement") as they load from the parameter image and write back into it, and the
// closing rules of the print title. Each dialog writes its own bytes of the image and no other.
#include <array>
#include <cstdint>
#include <string>

#include "outils/parametres.h"

namespace zozodurad::options {

// --- Display-board options: the controls of the dialog.
struct OptionsTableau {
    bool autoTop = true;      // CBAuto
    bool chrono = false;      // CBChrono
    bool aideTirage = false;  // CBAideTirage
    bool partie = false;      // CBPartie
    bool refRouge = false;    // CBRefRouge
    bool cadre = false;       // CBCadre
    bool couleurQuadrillage = false;  // CBCoulQ
    bool valeur = false;      // CBValeur
    bool relief3DRef = false; // CB3DRef
    bool relief3DCases = false;  // CB3DScr
    bool bois = false;        // RBBois
    bool plastique = false;   // RBPlastique
    int tailleLettres = -1;   // RB0, RB1, RB2 (0..2), -1 none checked
    int pourcentage = 150;    // TrackTaille
    // ColorRef, ColorCadre, ColorFond, ColorFondCheval, ColorCadreCheval
    std::array<uint32_t, 5> couleurs{};

    // Colour boxes enabled by their check boxes.
    bool CouleurRefActive() const { return refRouge; }
    bool CouleurCadreActive() const { return cadre; }
    bool CouleurFondActive() const { return !couleurQuadrillage; }
};
OptionsTableau ChargeOptionsTableau(const parametres::ParametresPartie& p);
// Writes bytes 0x3F6..0x400 and 0x404..0x41B (the reserved 0x401..0x403 are left alone).
void AppliqueOptionsTableau(const OptionsTableau& o, parametres::ParametresPartie& p);
// The label of the track bar: "150 %".
std::string TextePourcentage(int pourcentage);

// --- Environment options.
struct OptionsEnvironnement {
    bool gras = false;     // CBGras
    bool prol = false;     // CBProl
    bool acc = false;      // CBAcc
    bool lxd4 = false;     // CBLXD4
    bool tirAuto = false;  // CBTirAuto
    int taille = -1;       // RB0..RB2, -1 none
    int matiere = 0;       // 1 RBBois, 2 RBPlastique, 0 none
    bool valeur = false;   // CBValeur
    bool relief = false;   // Box3D
};
OptionsEnvironnement ChargeEnvironnement(const parametres::ParametresPartie& p);
// The aspect controls store at once (0x3CB, 0x374, 0x375, 0x376).
void StockeTaille(parametres::ParametresPartie& p, int taille);
void StockeMatiere(parametres::ParametresPartie& p, int matiere);
void StockeValeur(parametres::ParametresPartie& p, bool valeur);
void StockeRelief(parametres::ParametresPartie& p, bool relief);
// The close stores the five display switches (0x364..0x368).
void StockeAffichage(const OptionsEnvironnement& o, parametres::ParametresPartie& p);

// What lives for the whole run beside the environment dialog: an aspect control changed since
// the start (then "Ferme" writes the parameter file).
struct SessionEnvironnement {
    bool aspectModifie = false;
};

// --- Print title.
inline constexpr int kLongueurTitreImpression = 90;
// Whether the print-title dialog may close: never with an empty title while the personal title
// is still asked for (unless the program is shutting down).
bool TitrePeutFermer(const std::string& saisie, uint8_t modeTitre, bool arretProgramme);

}  // namespace zozodurad::options
