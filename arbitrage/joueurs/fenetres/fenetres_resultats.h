#pragma once
// The arbitration program's windows of rankings and results: the current ranking (TClassemt),
// the results export (TExporte), the official players (TSimul) with the upload (TNET) and the
// player follow-up sheet (TFicheJoueur). The main window calls the commands below with its one
// game record, read only, and what it knows beside it; what they change in the record (the
// ranking they read, the official tables) goes through the commands the context gives. The
// rules live in the logic folder above.
#include <QPoint>
#include <QString>

#include <functional>
#include <string>
#include <vector>

#include "arbitrage/modele/partie.h"
#include "arbitrage/joueurs/classement.h"
#include "arbitrage/joueurs/classement_actuel.h"
#include "arbitrage/joueurs/export_resultats.h"

class QWidget;

namespace zozodurad::fenetres {

// What the commands need from the main window and the settings.
struct ContexteResultats {
    std::string identifiantPartie;  // 10 characters for a simultaneous game or a TSAP
    std::string codeClub;           // the club record's code
    std::string serveur;            // settings [Testeur] Serveur ("" = the default server)
    int delaiEnvoiMs = 30000;       // how long the server may stay silent
    std::string nomPartie;          // game file name without folder and extension (UTF-8)
    std::string cheminPartie;       // the game file's path (UTF-8)
    std::string cheminImport = "-"; // the name-import file of this registration, "-" for none
    SeparateursExport separateurs;  // quote and separator of text exports
    bool feuilleImprimee = false;   // the arbitration sheet was printed since the game started
    bool sansSon = false;           // the silent option
    QPoint placeListe{-1, -1};      // where the move-choice list lies (default place of windows)
    bool grandePolice = false;      // more than 96 pixels per inch

    // Completes the current move's entry (the export goes on whatever it answers).
    std::function<bool()> confirmeFinSaisie;
    // The game record changed (the autosave will write it).
    std::function<void()> partieModifiee;
    // The ranking computed into the record before a window reads it (the session's command).
    std::function<void(Rangement)> classeTables;
    // The official-players list's ticks applied to the record (the session's command): each
    // table that takes part plays «open» exactly when its line is not ticked.
    std::function<void(const std::vector<bool>& coches)> fixeOfficiels;
    // Opens the registration form again (interclubs team check); false when the arbiter gives up.
    std::function<bool()> ouvreInscription;
    // The ranking window's print button; the window is given.
    std::function<void(QWidget*)> imprimeClassement;
    // The save dialog: returns the chosen path, empty when cancelled. Default: a Qt file dialog.
    std::function<QString(QWidget* parent, const QString& titre, const QString& dossier, const QString& nomPropose)>
        choisitFichier;
};

// The ranking `r` computed into the record through the context (nothing without its command).
inline void ClasseTables(const ContexteResultats& c, Rangement r) {
    if (c.classeTables) c.classeTables(r);
}

// "Classement actuel" (F10); `vue` Cumulee for "Voir le classement cumulé ". `imprimeSansAfficher`:
// the window only prints its content. Nothing before the first move is played.
void ClassActClick(QWidget* parent, const Partie& partie, const ContexteResultats& c,
                   VueClassement vue = VueClassement::Normale, bool imprimeSansAfficher = false);

// "Exporter les résultats dans un fichier": the official-players list in export mode for a
// simultaneous game or a TSAP, the export window otherwise.
void ExportClick(QWidget* parent, const Partie& partie, const ContexteResultats& c);

// "Envoi par INTERNET des résultats".
void MInterItemClick(QWidget* parent, const Partie& partie, const ContexteResultats& c);
// The official-players list in send or export mode.
void OuvreSimultane(QWidget* parent, const Partie& partie, const ContexteResultats& c, bool exporte);

// "Fiche de suivi des joueurs".
void FicheSuiviItemClick(QWidget* parent, const Partie& partie, const ContexteResultats& c);

}  // namespace zozodurad::fenetres
