#pragma once
// The print commands of the arbitration program's main window: each one prepares its printout,
// runs the print set-up and prints on the printer (or the PDF the platform layer names).
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "arbitrage/modele/partie.h"
#include "arbitrage/impression/classement.h"
#include "arbitrage/impression/fenetres/lancement.h"
#include "arbitrage/impression/listes.h"
#include "arbitrage/impression/mise_en_page.h"
#include "arbitrage/impression/partie_imprimee.h"
#include "arbitrage/impression/textes.h"
#include "arbitrage/impression/tops.h"
#include "outils/parametres.h"

namespace impression {

// "Configuration de l'impression": the set-up alone.
void PrintSetupClick(QWidget* parent, ContexteImpression& ctx);
// "Feuille d'arbitrage" and "Joueurs en litige": the sheet dialog.
void PrintArbClick(QWidget* parent, ContexteImpression& ctx);
void PrintLitigeClick(QWidget* parent, ContexteImpression& ctx);
// "Partie et/ou Grille".
void PrintPartieClick(QWidget* parent, ContexteImpression& ctx);
// "Solutions du coup".
void PrintCoupClick(QWidget* parent, ContexteImpression& ctx, const TopsCoup& tops);
// "Inscriptions".
void PrintInscItemClick(QWidget* parent, ContexteImpression& ctx);
// "&Imprimer la liste" of the players-list window.
void ImprimeListeJoueurs(QWidget* parent, ContexteImpression& ctx, const std::vector<LigneJoueur>& lignes, int genre,
                         const std::string& codeClub);
// "Imprimer" of the current-ranking window.
void ImprimeClassementActuel(QWidget* parent, ContexteImpression& ctx, const ClassementActuel& c);
// "Classement" / "Sortie du classement de la Partie", and "Sortie du classement Cumulé".
void PrintClassClick(QWidget* parent, ContexteImpression& ctx);
void ClassementCumulClick(QWidget* parent, ContexteImpression& ctx);
// The table indexes in general-ranking order, best first (a new game of the series).
std::vector<int> OrdreClassementCumul(ContexteImpression& ctx);

}  // namespace impression
