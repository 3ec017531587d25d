#pragma once
// Main-window commands of the players files: the loading with its start-up warning, and the
// installation of a new federation file ("Mise à jour du &fichier").
#include <QString>

#include "arbitrage/players/fenetres/commun.h"

class QWidget;

namespace zozodurad::fenetres {

// Loads the players files; without a federation file shows the warning and returns false.
bool ChargeFichierJoueurs(QWidget* parent, FichiersJoueurs& fichiers);

// Asks for a CSV file (or takes `chemin`), installs it and says how it went. On success the
// text separators become ';', with the quote that the last name import found (none).
bool FileUpdateClick(QWidget* parent, ContexteJoueurs& ctx, const QString& chemin = {});

}  // namespace zozodurad::fenetres
