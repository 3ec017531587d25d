#pragma once
// The personal folder's text files: their list, the cleaning of one, and the deletion of one.
// Only plain names of files of that folder are taken: a name holding a folder separator or ".."
// is refused, so no file outside the folder can be reached.
#include <string>
#include <vector>

#include "pelorn/entrainement/listes_tirages.h"

namespace pelorn {

struct FichierPerso {
    std::string nom;     // without its ".txt" (any case)
    std::string chemin;  // full name
    long long date = 0;  // last write, seconds since the epoch
};

// The ".txt" files of the folder (any case of the extension), by name.
std::vector<FichierPerso> ListeFichiersPerso(const std::string& repertoire);

// The lines of 2 to 15 letters after normalising, in their normalised form.
ListeTirages NettoieLignes(const ListeTirages& lignes);

// Whether `nom` is a plain file name (no separator, not "." or "..").
bool NomSimple(const std::string& nom);

// Deletes <repertoire>/<nom>; false with a French message (UTF-8) when the name is not a plain
// name of that folder or the file cannot be removed.
bool SupprimeFichierPerso(const std::string& repertoire, const std::string& nom, std::string& erreur);

// The personal file `nom` deleted: when it is the chosen one (`fichierPerso`), the choice and its
// draws go. True when something changed, for the window to show it.
bool OublieFichierPersoSupprime(std::string& fichierPerso, ListesPelorn& listes, const std::string& nom);

// The personal files window has closed, whichever way: the file chosen there (`choisi`, empty when
// none was) becomes `fichierPerso`, and the chosen file's draws are read again from the file as it
// now stands (its lines edited, saved or cleaned in the window, or chosen there). True when a file
// was chosen or the personal draws were read, for the window to show them and count the list again.
// A chosen file that cannot be read (a named pipe, a folder, a refused read) is not taken: the
// file in use and its draws stay, and `erreur` says why in French (UTF-8); so it does when the file
// in use can no longer be read.
bool RelitFichierPersoApresFenetre(std::string& fichierPerso, ListesPelorn& listes, const std::string& choisi,
                                   std::string& erreur);

}  // namespace pelorn
