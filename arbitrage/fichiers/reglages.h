#pragma once
// The arbiter's program's settings file: which parameter file and which game were in use, the
// folder of the text exports, the places of the windows, a few switches and the federation
// code. Windows-1252 on disk, UTF-8 here. Section "Testeur" is read, never written.
#include <cstdint>
#include <string>

namespace plateforme {
class FichierIni;
}

namespace zozodurad::fichiers {

// The address of the results server when the settings name none.
inline constexpr const char* kServeurParDefaut = "https://www.vrel.example";

struct Rectangle {
    int32_t gauche = -1, haut = -1, hauteur = -1, largeur = -1;
    bool operator==(const Rectangle&) const = default;
};

struct Reglages {
    std::string cheminParametres;  // [Fichier] "Paramètre", '/' separators
    std::string cheminPartie;      // [Fichier] "Partie Arbitrée"
    std::string repertoireTxt;     // [Fichier] "Répertoire TXT"
    bool principaleMaximisee = false;
    // Main window: top and left -999 centre it; height and width 0 keep its designed size.
    Rectangle principale{-999, -999, 0, 0};
    Rectangle chrono{853, 25, 100, 170};
    Rectangle choix{-1, -1, 450, 362}, partie{-1, -1, 450, 362}, prolongement{-1, -1, 450, 362};
    Rectangle aide{-1, -1, 0, 0};  // 0: the main window's client size
    Rectangle septPlusUn{-1, -1, -1, -1}, sac{-1, -1, -1, -1};  // top and left only
    Rectangle f2{-1, -1, -1, -1}, f12{-1, -1, -1, -1};           // no width
    bool f2Fermeture = true, f12Fermeture = true;
    bool f5Automatique = true;
    bool tirageAutoSimultane = false;  // [Testeur], read only
    std::string serveur = kServeurParDefaut;  // [Testeur], read only
    std::string codeFede;  // [Fédération] "Code", at most 2 characters
    bool operator==(const Reglages&) const = default;
};

// Reads every key with its default. `principaleDefaut` is the main window's designed size
// (height, width), used when the file keeps none. An empty "Code" leaves `r.codeFede` as it is.
void LitReglages(const plateforme::FichierIni& ini, Reglages& r, int32_t hauteurPrincipale = 0,
                 int32_t largeurPrincipale = 0);
// Writes the keys in the file's order; section "Testeur" untouched.
void EcritReglages(plateforme::FichierIni& ini, const Reglages& r);

}  // namespace zozodurad::fichiers
