#pragma once
// What the arbitration rules ask of the main window and of the other parts of the program:
// sounds, messages and questions, the value dialogs, the claim-search windows, the next
// command, the save. The main window implements it; the tests answer it. Every default does
// nothing (a question answers No, a dialog is cancelled). Texts are UTF-8.
#include <string>
#include <string_view>

#include "arbitrage/modele/sons_attention.h"

namespace zozodurad {

// Sound files of the sheet (relative to the program folder).
inline constexpr char kSonDernierAvertissement[] = "son/Dernier avertissement.wav";
inline constexpr char kSonPenalite[] = "son/Pénalité.wav";

class ServicesArbitrage {
public:
    virtual ~ServicesArbitrage() = default;

    // Only called when the computer is not silent.
    virtual void Son(std::string_view /*fichier*/) {}
    // A message box (plain, warning or information: the window chooses the icon).
    virtual void Message(std::string_view /*texte*/) {}
    // Yes/No with the question icon, No the default; true for Yes.
    virtual bool Question(std::string_view /*titre*/, std::string_view /*texte*/) { return false; }
    // OK/Cancel, Cancel the default; true for OK.
    virtual bool QuestionOkAnnuler(std::string_view /*titre*/, std::string_view /*texte*/) { return false; }

    // Value dialog of the tools library (kind 0 solo value, 1 penalty, 2 free warnings, 3 sub-top,
    // 4 players for a solo); negative when cancelled.
    virtual int DemandeValeur(int /*genre*/, int /*valeur*/) { return -1; }
    // The two table numbers of an exchange, "a;b", or "0" when cancelled.
    virtual std::string DemandeDeuxTables() { return "0"; }
    // The table label of an abandon (mode 0) or a return (mode 1); "" when cancelled.
    virtual std::string DemandeTable(int /*mode*/) { return ""; }
    // Shows the registration form for a newcomer at an empty table (the record may change).
    virtual void InscritNouveauJoueur(int /*table*/) {}

    // Claim-search windows: one is open; the score of the solution selected in it (-1 none);
    // closes the open one (selective first) and says whether one was open.
    virtual bool RechercheOuverte() const { return false; }
    virtual int ScoreSelectionRecherche() const { return -1; }
    virtual bool FermeRecherche() { return false; }
    // Score of the solution selected in the move's solution list (-1 none).
    virtual int ScoreSelectionListe(int /*coup*/) const { return -1; }

    // The next command of the Enter key once every move is complete: the draw (F4) or the
    // search (F5).
    virtual void CommandeSuivante(bool /*tirage*/) {}
    // Saves the game.
    virtual void SauvePartie() {}
    // Writes the program's settings file (a switch or a value of the option menus changed).
    virtual void EcritReglages() {}
    // A cell of the sheet changed (table, move), for repaint; -1 for a whole row or column.
    virtual void CelluleModifiee(int /*table*/, int /*coup*/) {}
    // The move's average changed (caption "&Moy=%d").
    virtual void MoyenneModifiee(int /*coup*/, int /*moyenne*/) {}
    // The warning count of the current table changed (counter TotAv).
    virtual void AvertissementsModifies(int /*table*/, int /*nombre*/) {}
    // The sheet's selection moved (table, move).
    virtual void SelectionDeplacee(int /*table*/, int /*coup*/) {}
    // The table the game keeps for its next start changed (the game is to be saved).
    virtual void PlaceModifiee() {}

    // The reset of a new game: bag, board, solution lists, draw window and sheet emptied.
    virtual void VideJeu() {}
    // Writes the standard parameter file "LXD 8 Standard.KB7" with the library's default values.
    virtual void EcritParametresStandard() {}
};

}  // namespace zozodurad
