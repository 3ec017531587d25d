#pragma once
// Pelorn.ini: sections Fichier, Fenêtre, Temps and Option (the trainer's own settings), and the
// four HighScore sections of the high-score lists. Strings are Windows-1252.
#include <array>
#include <cstdint>
#include <string>

namespace pelorn {

inline constexpr std::array<int32_t, 5> kTempsNiveauDefaut = {40, 25, 18, 12, 6};
inline constexpr char kEspaceInsecable = '\xA0';

struct ReglagesPelorn {
    std::string cheminParametres;   // "Paramètre"
    std::string fichierPerso;       // "Perso"
    std::string repertoirePerso;    // "Répertoire Personnel"
    std::string repertoireTXT;      // "Répertoire TXT"
    int32_t haut = -1, gauche = -1, hauteur = 0, largeur = 0;
    std::array<int32_t, 5> tempsNiveau = kTempsNiveauDefaut;
    bool listesDeroulees = true;
    // Section "Session": the last draw of a session that goes on across a restart (its letters,
    // its solutions found and in all), with the session's words and seconds when it was written,
    // so that a block of another session (a stop before the close) does not take it.
    struct DernierTirage {
        std::string tirage;
        int32_t trouvees = 0, solutions = 0, mots = 0, secondes = 0;
    } dernierTirage;
};

// The level times are kept when the beginner's is at least 20, the amateur's at least 10, every
// time is at least 1 and each is strictly greater than the next; otherwise all five defaults.
bool TempsNiveauValides(const std::array<int32_t, 5>& t);

// Reads the file (missing keys give the defaults; dossierProgramme prefixes the default paths;
// hauteur/largeur give the window's designed size). A parameter path of at most one character
// becomes <dossierProgramme>/Paramètres/Standard.Trivo.
ReglagesPelorn LitReglages(const std::string& fichierIni, const std::string& dossierProgramme,
                           int32_t hauteurDefaut, int32_t largeurDefaut);
// Writes the four sections, keys in the table's order; false when the file cannot be written.
bool EcritReglages(const std::string& fichierIni, const ReglagesPelorn& r);

// --- Score-list settings (sections HighScore, HighScore Position, Largeur, Titre).
inline constexpr int kNbChampsScore = 8;
inline constexpr std::array<const char*, kNbChampsScore> kClesChampsScore = {
    "Date", "Pseudo", "Nombre de mots", "Temps moyen", "Tirage raté", "Dernier tirage", "Longueur", "Chronomètre"};

struct ReglagesListeScores {
    int32_t colonneTriee = 2;
    bool ordreCroissant = true;
    std::string pseudo = "Inconnu";  // at most 15 characters
    std::array<int32_t, kNbChampsScore> position{1, 2, 3, 4, 5, 6, 7, 8};
    std::array<int32_t, kNbChampsScore> largeur{197, 112, 116, 114, 118, 87, 93, 79};
    std::array<std::string, kNbChampsScore> titre{"Date et heure", "Pseudo", "Nombre de mots", "Moyenne",
                                                  "Tirage rat\xE9", "Trouv\xE9s / sur", "Longueur", "Chrono"};  // Windows-1252
};

ReglagesListeScores LitParamScores(const std::string& fichierIni);
// Writes nothing when the sort column is 0.
bool EcritParamScores(const std::string& fichierIni, const ReglagesListeScores& r);

}  // namespace pelorn
