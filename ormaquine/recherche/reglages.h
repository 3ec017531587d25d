#pragma once
// The word search's settings: what its options window holds, and the settings file
// "Ormaquine.ini" of the current folder that keeps them between runs (Windows-1252, sections
// "Général", "Rapide", "Recherche", "Réponses" and "Système"; values "true"/"false", option
// words or decimal numbers).
#include <cstdint>
#include <string>
#include <vector>

#include "ormaquine/evaluation/recherche.h"
#include "plateforme/places_ecrans.h"

namespace plateforme {
class FichierIni;
}

namespace ormaquine::recherche {

inline constexpr int32_t kPositionNonDefinie = 9999;
inline constexpr int kNbChoixPlusNLettresMax = 7;  // "+ 2 lettres" to "+ 8 lettres"
inline constexpr int kNbProfondeurs = 8;           // "Profondeur 1" to "Profondeur 8"

enum class OngletDefaut { Rapide, Recherche, Requete };

// Combo indexes are item indexes, -1 when no item is selected.
struct ReglagesOrmaquine {
    // Général
    OngletDefaut ongletDefaut = OngletDefaut::Rapide;
    bool memoCoord = true;
    int32_t posX = kPositionNonDefinie, posY = kPositionNonDefinie;
    int32_t posLong = kPositionNonDefinie, posHaut = kPositionNonDefinie;
    // Rapide: the two "+ N lettres" radio buttons form one group.
    bool plusNLettresMax = true;
    int comboPlusNLettresMax = 3;  // "+ 5 lettres"
    bool plusNLettresProfondeur = false;
    int comboPlusNLettresProfondeur = -1;
    bool motLePlusLongProfondeur = true;
    int comboMotLePlusLongProfondeur = -1;
    // Recherche
    bool rechercheAvancee = false;
    bool enCoursNbReponses = true;
    bool recDefEntier = true;
    bool recDefAccents = true;
    // Réponses
    bool colMot = true, colDef = true, colEntree = true, colLg = true, colTirage = true;  // not kept
    bool repDefPho = true;
    bool regrouperAuto = false;
    bool etoileLXD8 = false;
    // Système
    bool gestionRamMin = false;
};

// Reads every kept setting into r, by the file's rules: a missing key gives the control its
// default and writes the default into the file (so a first run creates the whole file; the
// caller saves it). Values outside the rules take their defaults; a number that does not read
// as a whole number takes its default too, instead of stopping the program.
void LitReglages(plateforme::FichierIni& fichier, ReglagesOrmaquine& r);

// A section or key of the settings file that stands for one of the settings' accented names
// ("Général", "Réponses", "Système", "ModeDéfaut" of "Recherche") whose accented letters an
// editor replaced, each by one or two '?' or U+FFFD, or lost their accent ("General",
// "ModeDefaut"): the program cannot find it, and the settings it holds take their defaults; or the
// value "Avancé" of "ModeDéfaut" so damaged. A name that is none of these once its accents are
// dropped is no setting's, and not told. Names and values in UTF-8, spelt as in the file.
struct NomAbime {
    std::string section;
    std::string cle;     // empty: the whole section
    std::string valeur;  // not empty: the key's value "Avancé" so damaged, which reads as "Simple"
};

// The damaged names of the settings file at `chemin`, in file order (none for a missing or
// unreadable file). Reading it changes nothing.
std::vector<NomAbime> NomsAbimes(const std::string& chemin);

// The warning of the start about them (UTF-8): the file, each name as it stands, and that the
// defaults serve while the lines stay in the file.
std::string MessageNomsAbimes(const std::string& chemin, const std::vector<NomAbime>& noms);

// Writes every kept setting ("Enregistrer" of the options window).
void EcritReglages(plateforme::FichierIni& fichier, const ReglagesOrmaquine& r);

// At close, when "Mémoriser la position" is on: the main window's place.
void EcritPosition(plateforme::FichierIni& fichier, int32_t x, int32_t y, int32_t largeur, int32_t hauteur);

// A rectangle on the desktop, and the frame around a window's inside: the platform's, whose rule
// places every program's windows on the monitors.
using Rectangle = plateforme::RectangleEcran;
using MargesCadre = plateforme::MargesCadre;

// The main window's inside at start when "Mémoriser la position" is on: `forme` is the form's own
// (left 100, top 50, its designed size), `minimum` the least width and height the window takes,
// `ecrans` the free areas of the monitors, the main one first. Each kept value that is set
// replaces the form's, a size raised to the minimum; a kept width below 1 counts as not kept. The
// rest is the platform's rule for every window (plateforme::PlaceSurLesEcrans) with the form's
// place and size as the default: a size or a place that the monitors cannot hold, as a damaged
// value, is the form's.
Rectangle PlaceDemarrage(const ReglagesOrmaquine& r, const Rectangle& forme, const Rectangle& minimum,
                         const MargesCadre& cadre, const std::vector<Rectangle>& ecrans);

// The file read and written by the program: ".\Ormaquine.ini" of the current folder.
inline constexpr const char* kFichierReglages = "Ormaquine.ini";

// Captions of the two quick buttons that the options rewrite (UTF-8; "\n" is the line feed).
std::string LegendePlusNLettres(const ReglagesOrmaquine& r);
std::string LegendeMotLePlusLong(const ReglagesOrmaquine& r);

// What a query run reads of the options (memory use, definition searches).
OptionsRecherche OptionsDeRecherche(const ReglagesOrmaquine& r);

// The options window's memory line, from the total and available physical memory in bytes and
// the memory load in percent.
std::string TexteMemoire(uint64_t total, uint64_t disponible, int chargePourcent);

// "Vous devez garder cochée au moins 1 colonne." when unticking the column box would leave none.
bool AuMoinsUneColonne(const ReglagesOrmaquine& r);

// The settings that the file does not keep (the answer columns) copied from `depuis` into `vers`:
// going back to the kept settings leaves them as the user set them.
void GardeNonConserves(ReglagesOrmaquine& vers, const ReglagesOrmaquine& depuis);

}  // namespace ormaquine::recherche
