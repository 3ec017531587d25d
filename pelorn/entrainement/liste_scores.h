#pragma once
// What the high-score lists show: the cell text of each field of a record, the length filter
// and the sort of the rows.
#include <string>
#include <vector>

#include "pelorn/entrainement/scores.h"

namespace pelorn {

// Field index 0 to 7 in the order of kClesChampsScore: Date, Pseudo, Nombre de mots, Temps moyen,
// Tirage raté, Dernier tirage, Longueur, Chronomètre. Windows-1252 text.
std::string TexteCellule(const FicheScore& f, int champ);

// Length filter of a list: 0 every length; 3 the lengths 2 and 3; 4 to 9 that length; 10 the
// lengths 10 to 15; 16 every mixed-length record.
bool FiltreAccepte(uint8_t codeLongueur, int filtre);

// Record numbers (indices in `fiches`) of the rows of a level's list: its level, the filter,
// no deletion mark; sorted on `champ` (0 to 7), numbers and dates compared as such, ties in file order.
std::vector<size_t> LignesListe(const std::vector<FicheScore>& fiches, int niveau, int filtre, int champ, bool croissant);

// "Supprimer le score coché", "Supprimer les %d scores cochés" or "Pas de score à supprimer" (UTF-8).
std::string TexteBoutonSuppression(int coches);
// The length filter a list opens on for a session of lengths `min` to `max`: 3 for 2 and 3
// letters, 4 to 9, 10 for more than 9, 16 for mixed lengths.
int FiltreDeSession(int min, int max);
// The title line of a level's list (UTF-8): the level word ("Débutant"), the length filter
// shown, the rows and the records marked for deletion; a list of neither reads "(à établir)",
// and without a score file the title is the level's alone.
std::string TitreListeScores(int niveau, int filtre, size_t lignes, int marques, bool fichier);
// The confirmation of the deletion of n marked records (UTF-8).
std::string TexteConfirmationSuppression(int n);

}  // namespace pelorn
