#pragma once
// Main-window commands of the players files: the loading with its start-up warning, and the
// installation of a new federation file ("Mise à jour du &fichier").
#include <QString>

#include "arbitrage/joueurs/fenetres/commun.h"

class QWidget;

namespace zozodurad::fenetres {

// Loads the players files; without a federation file shows the warning and returns false.
bool ChargeFichierJoueurs(QWidget* parent, FichiersJoueurs& fichiers);

// Asks for a CSV file (or takes `chemin`), installs it and says how it went. On success the
// text separators become ';', with the quote that the last name import found (none).
bool FileUpdateClick(QWidget* parent, ContexteJoueurs& ctx, const QString& chemin = {});

// The registration command ("Inscription des joueurs"): the arbiter's identification, the
// import question when nothing is registered yet (individual games not keeping the previous
// tables), then the registration form of the game (individual, pairs or interclubs), modal.
// Afterwards the players files are reloaded when players were added; the caller rebuilds the
// score sheet and the title and saves the game.
void InscClick(QWidget* parent, ContexteJoueurs& ctx, bool memesTables);

}  // namespace zozodurad::fenetres
