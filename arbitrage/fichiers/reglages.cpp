/*
 * Carries the settings between a plateforme::FichierIni and a Reglages, in both directions.
 * LitReglages and EcritReglages must spell section and key names alike, or a written setting is
 * not found again. LitRect and EcritRect handle window places; their flags say whether height and
 * width are stored, and must agree between the read and the write of a window. Opening and saving
 * the file is left to the caller.
 */
#include "arbitrage/fichiers/reglages.h"

#include <algorithm>

#include "arbitrage/fichiers/chemins.h"
#include "plateforme/ini.h"

namespace zozodurad::fichiers {

namespace {
constexpr const char* kFichier = "Fichier";
constexpr const char* kFenetre = "Fenêtre";
constexpr const char* kParametre = "Paramètre";
constexpr const char* kTesteur = "Testeur";
constexpr const char* kFederation = "Fédération";

// The settings file writes paths with backslashes (Windows form): ours use '/'.
std::string Barres(std::string s) {
    // Byte by byte is enough in UTF-8, where the backslash byte never occurs inside a longer
    // character. "Parties\Club.CLP" becomes "Parties/Club.CLP".
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

// The present values of r are the defaults, so a missing key leaves its field alone. On a fresh
// Reglages, a file without "Chrono.Haut" gives 25, the value set in the struct.
void LitRect(const plateforme::FichierIni& ini, const std::string& nom, Rectangle& r, bool taille, bool largeur) {
    r.haut = ini.LitEntier(kFenetre, nom + ".Haut", r.haut);
    r.gauche = ini.LitEntier(kFenetre, nom + ".Gauche", r.gauche);
    if (taille) r.hauteur = ini.LitEntier(kFenetre, nom + ".Hauteur", r.hauteur);
    if (largeur) r.largeur = ini.LitEntier(kFenetre, nom + ".Largeur", r.largeur);
}

void EcritRect(plateforme::FichierIni& ini, const std::string& nom, const Rectangle& r, bool taille, bool largeur) {
    ini.EcritEntier(kFenetre, nom + ".Haut", r.haut);
    ini.EcritEntier(kFenetre, nom + ".Gauche", r.gauche);
    if (taille) ini.EcritEntier(kFenetre, nom + ".Hauteur", r.hauteur);
    if (largeur) ini.EcritEntier(kFenetre, nom + ".Largeur", r.largeur);
}
}  // namespace

void LitReglages(const plateforme::FichierIni& ini, Reglages& r, int32_t hauteurPrincipale, int32_t largeurPrincipale) {
    const std::string insecable(kEspaceInsecable);
    r.cheminParametres = Barres(ini.LitChaine(kFichier, "Paramètre", insecable));
    r.cheminPartie = Barres(ini.LitChaine(kFichier, "Partie Arbitrée", insecable));
    r.repertoireTxt = Barres(ini.LitChaine(kFichier, "Répertoire TXT", "Fichiers TXT"));
    r.principaleMaximisee = ini.LitBooleen(kFenetre, "Principale.Maximized", false);
    // A maximised window leaves r.principale as it was. Otherwise the defaults are fixed here
    // rather than taken from r: without keys, an earlier place in r gives way to -999.
    if (!r.principaleMaximisee) {
        r.principale.haut = ini.LitEntier(kFenetre, "Principale.Haut", -999);
        r.principale.gauche = ini.LitEntier(kFenetre, "Principale.Gauche", -999);
        r.principale.hauteur = ini.LitEntier(kFenetre, "Principale.Hauteur", hauteurPrincipale);
        r.principale.largeur = ini.LitEntier(kFenetre, "Principale.Largeur", largeurPrincipale);
    }
    LitRect(ini, "Chrono", r.chrono, true, true);
    LitRect(ini, "Choix", r.choix, true, true);
    LitRect(ini, "Partie", r.partie, true, true);
    LitRect(ini, "Prolongement", r.prolongement, true, true);
    LitRect(ini, "Aide en ligne", r.aide, true, true);
    LitRect(ini, "SeptPlusUn", r.septPlusUn, false, false);
    LitRect(ini, "Sac", r.sac, false, false);
    LitRect(ini, "F2", r.f2, true, false);
    LitRect(ini, "F12", r.f12, true, false);
    r.f2Fermeture = ini.LitBooleen(kFenetre, "F2 Fermeture", true);
    r.f12Fermeture = ini.LitBooleen(kFenetre, "F12 Fermeture", true);
    r.f5Automatique = ini.LitBooleen(kParametre, "F5 automatique", true);
    r.tirageAutoSimultane = ini.LitBooleen(kTesteur, "AutoriserTirageAutoSimultane", false);
    r.serveur = ini.LitChaine(kTesteur, "Serveur", kServeurParDefaut);
    // The code holds two characters: a longer value is cut.
    const std::u32string code = Caracteres(ini.LitChaine(kFederation, "Code", ""));
    if (!code.empty()) r.codeFede = Utf8(code.substr(0, 2));
}

void EcritReglages(plateforme::FichierIni& ini, const Reglages& r) {
    // A path read by LitReglages goes out with '/' and not with the backslashes it may have had;
    // Barres accepts both at the next read.
    ini.EcritChaine(kFichier, "Paramètre", r.cheminParametres);
    ini.EcritChaine(kFichier, "Partie Arbitrée", r.cheminPartie);
    ini.EcritChaine(kFichier, "Répertoire TXT", r.repertoireTxt);
    // The place is written even when the window is maximised; the flag written next makes
    // LitReglages skip it.
    EcritRect(ini, "Principale", r.principale, true, true);
    ini.EcritBooleen(kFenetre, "Principale.Maximized", r.principaleMaximisee);
    EcritRect(ini, "Aide en ligne", r.aide, true, true);
    EcritRect(ini, "Chrono", r.chrono, true, true);
    EcritRect(ini, "Choix", r.choix, true, true);
    EcritRect(ini, "Partie", r.partie, true, true);
    EcritRect(ini, "Prolongement", r.prolongement, true, true);
    EcritRect(ini, "Sac", r.sac, false, false);
    ini.EcritEntier(kFenetre, "F2.Haut", r.f2.haut);
    ini.EcritEntier(kFenetre, "F2.Gauche", r.f2.gauche);
    ini.EcritEntier(kFenetre, "F2.Hauteur", r.f2.hauteur);
    ini.EcritBooleen(kFenetre, "F2 Fermeture", r.f2Fermeture);
    ini.EcritEntier(kFenetre, "F12.Haut", r.f12.haut);
    ini.EcritEntier(kFenetre, "F12.Gauche", r.f12.gauche);
    ini.EcritEntier(kFenetre, "F12.Hauteur", r.f12.hauteur);
    ini.EcritBooleen(kFenetre, "F12 Fermeture", r.f12Fermeture);
    EcritRect(ini, "SeptPlusUn", r.septPlusUn, false, false);
    ini.EcritBooleen(kParametre, "F5 automatique", r.f5Automatique);
    // Written whole: a code longer than two characters, set elsewhere, would be cut at the next
    // read.
    ini.EcritChaine(kFederation, "Code", r.codeFede);
}

}  // namespace zozodurad::fichiers
