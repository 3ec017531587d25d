#pragma once
// The main window's two text-export commands: "Enregistrer la partie au format texte" and
// "Enregistrer les tops du coup". Each runs the text-file dialog in the exports folder; the
// game export asks for the sub-tops and keeps the chosen folder.
#include <functional>
#include <optional>
#include <string>

#include "arbitrage/fichiers/exports_texte.h"

class QWidget;

namespace zozodurad::fichiers {
class FichiersPartie;
}

namespace zozodurad::fichiers::fenetres {

// The dialog (the chosen path, none when cancelled); replaceable by tests.
using ChoixFichierTexte = std::function<std::optional<std::string>(QWidget*, const std::string& dossier)>;

// Both return whether a file was written; a file that cannot be created is said.
bool FileSaveTextClick(QWidget* parent, FichiersPartie& fichiers, const Partie& partie,
                       const ResultatsParCoup& resultats, const std::string& legende,
                       const std::function<std::string(const Solution&)>& forme = {}, ChoixFichierTexte choix = {});
bool EnregTopItemClick(QWidget* parent, FichiersPartie& fichiers, const ResultatsCoup& resultats, bool etoile,
                       ChoixFichierTexte choix = {});

}  // namespace zozodurad::fichiers::fenetres
