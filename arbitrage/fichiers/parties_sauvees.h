#pragma once
// The saved games of folder "Parties" as the open and delete windows list them: the scan with
// its name checks and repairs, the filters by type and style, the sort on every column and the
// paths that opening and deleting use.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "arbitrage/modele/partie.h"

namespace zozodurad::fichiers {

inline constexpr int kTousFiltres = 10;
inline constexpr int kNbColonnesParties = 7;

struct LignePartie {
    std::string nom;        // file name without its extension (as repaired)
    std::string extension;  // without its dot, as on disk
    int64_t date = 0;       // last change, seconds since the epoch
    int type = 0;           // game type byte; 0 for a file that does not read as a game
    int style = 0;
    std::string base;       // word-list name (UTF-8)
    int top = 0;            // cumulated top after the last played move
    int coups = 0;          // moves played
    bool lisible = true;
};

// "Simultané" .. "Interclubs"; for a row that does not read, the type its extension names.
std::string NomType(int type);
std::string NomStyle(int style);
std::string TypeLigne(const LignePartie& l);
// The seven cells of a row: name, date ("jj/mm/aaaa hh:mm:ss", local time), type, style, base,
// top, moves.
std::array<std::string, kNbColonnesParties> Cellules(const LignePartie& l);

enum class Navigateur { Ouvre, Purge };

struct ResultatScan {
    std::vector<LignePartie> lignes;  // in the order the folder gives them (name order)
    std::vector<std::string> messages;  // one per refused file (open window only)
};

// Scans <dossierProgramme>/Parties for "*.??P". `cheminCourant`: the current game's path (never
// listed); `typeCourant`: its type (the delete window lists no game of an open TRAP series).
// The open window checks TRAP names and extensions and repairs "(No3)"-like names on disk,
// never renaming over an existing file.
ResultatScan ScanneParties(const std::string& dossierProgramme, Navigateur navigateur, std::string_view cheminCourant,
                           TypePartie typeCourant);

struct Filtres {
    int type = kTousFiltres;
    int style = kTousFiltres;
    int colonne = 0;
    bool croissant = true;
};

// Row A before row B on a column in ascending order.
bool Precede(const LignePartie& a, const LignePartie& b, int colonne);
// The rows that pass both filters, sorted (stable: equal rows keep the folder's order).
std::vector<const LignePartie*> LignesAffichees(const std::vector<LignePartie>& lignes, const Filtres& f);
// A click on a column title: the sort column again reverses the direction; another column
// becomes the sort column with the same direction.
void CliqueColonne(Filtres& f, int colonne);
// "Tri actuel : CROISSANT sur le NOM de la partie." …
std::string LigneTri(const Filtres& f);

// The path a row opens: "Parties/" + name + the extension of its type; none for an unknown type.
std::string CheminOuverture(const LignePartie& l);
// The file a row was read from (what "delete" sends to the trash).
std::string CheminFichier(const std::string& dossierProgramme, const LignePartie& l);
// Sends the row's file, or with `serie` every game of its TRAP series, to the trash; the count sent.
int SupprimeLigne(const std::string& dossierProgramme, const LignePartie& l, bool serie);

// The delete window's closing message after `n` deletions; empty for none.
std::string MessagePurge(int n);

}  // namespace zozodurad::fichiers
