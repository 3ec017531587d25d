#pragma once
// The arbitration rules of the score sheet, without a window: the entry of every table's points
// against the scores the move can give, the referee's decisions, the checks of a move's entries,
// the gate that closes the entry, the reset for a new game, the abandon and return of a player
// and the operations on whole tables and moves. The sheet window only routes its keys and clicks
// here and paints from the game record.
//
// The sheet has one row a move and one points cell a table; the selection is (current table,
// displayed move). The entry state below is what the window's cell editor works with.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "arbitrage/coups/code_decision.h"
#include "arbitrage/coups/services_arbitrage.h"
#include "arbitrage/modele/partie.h"
#include "outils/parametres.h"

namespace zozodurad {

class Moteur;

// The scores a move can give: its reachable scores and its best one.
class ScoresDesCoups {
public:
    virtual ~ScoresDesCoups() = default;
    virtual bool Atteignable(int coup, int32_t score) const = 0;
    // Score of the move's first (best) solution, 0 when none.
    virtual int32_t Meilleur(int coup) const = 0;
};

// Over the engine's results.
class ScoresDuMoteur : public ScoresDesCoups {
public:
    explicit ScoresDuMoteur(const Moteur& moteur) : moteur_(moteur) {}
    bool Atteignable(int coup, int32_t score) const override;
    int32_t Meilleur(int coup) const override;

private:
    const Moteur& moteur_;
};

// Given by hand (tests, replays without the engine).
class ScoresFixes : public ScoresDesCoups {
public:
    void Fixe(int coup, std::set<int32_t> scores) { coups_[size_t(coup)] = std::move(scores); }
    bool Atteignable(int coup, int32_t score) const override;
    int32_t Meilleur(int coup) const override;

private:
    std::set<int32_t> coups_[kNbCoups];
};

// Keys of the sheet besides the letters and digits.
enum Touche : int {
    kToucheRetour = 8,
    kToucheTab = 9,
    kToucheEntree = 13,
    kToucheCtrlS = 19,
    kToucheCtrlT = 20,
    kToucheEchap = 27,
};

// Answers of the points test of a typed value.
enum class Verdict { Refuse = 0, Accepte = 1, Attente = 2, AccepteSansTest = 3 };

class Arbitrage {
public:
    Arbitrage(Partie& partie, parametres::ParametresPartie& reglages, const ScoresDesCoups& scores,
              ServicesArbitrage& services);

    // --- Entry state (program-wide, on the main thread)
    int tableCourante = 0;
    int valeurSaisie = -1;
    bool saisieAcceptee = true;
    bool saisieFraiche = true;
    bool modificationConfirmee = false;
    bool avertissementDonne = false;
    bool reportEnCours = false;
    bool selectionProgrammee = false;
    bool chargementEnCours = false;
    bool modificationCoupPrecedent = false;  // an earlier move is being modified
    bool grilleCumulAffichee = false;
    bool modeListe = false;                  // the keyboard belongs to the solution list (Tab)
    bool conserverInscriptions = false;      // the next new game keeps the registered tables
    bool f5Automatique = true;
    // Set by an entry accepted on an older move of a finished game, before the last table: the
    // sheet scrolls one row down when its selection stands on the second-last row it shows. Read
    // and cleared by the sheet after the key; cleared by the next key.
    bool defilementDemande = false;
    std::string texteCellule;                 // text of the current cell's editor
    std::string cheminPartie;                 // path of the game's file (series numbering)
    std::string cheminParametres;             // path of the parameter file in use

    // --- Sheet
    int Coup() const { return partie_.coupAffiche; }
    int DernierJoue() const { return partie_.coupCourant - 1; }
    bool EnJeu(int t) const;
    int PremiereTableEnJeu() const;   // nbTables when none
    int DerniereTableEnJeu() const;   // -1 when none
    // Moves the selection to a table's points cell at a move (an out table is skipped towards the
    // direction of the move) and opens its editor.
    void SelectionneCellule(int table, int coup);
    // The editor of the current cell opens: text, fresh entry, warning alternation.
    void OuvreCellule();
    // The selection leaves the current cell towards another one (arrows, Home, End, a click):
    // the cell's check first, then the sheet's rule of a cell that may be selected (the row of a
    // move played); false (and the selection stays) when the value is refused or the cell cannot
    // be selected.
    bool QuitteCellule(int table, int coup);
    // The row of the move may hold the selection: the move has been played (its word chosen).
    bool CoupSelectionnable(int coup) const;
    // The editor's text was replaced (typing that went on into the editor, a paste).
    void TexteCelluleModifie(std::string_view texte);
    // The sheet's place: the first table shown right of the identity columns and the move rows
    // folded away under the headings, which stay on top (0: the first move right under them). The
    // game record keeps it (its left column 3 + 3 x table and its top row under the headings, 1
    // for the first move), and so does the game's file: a game loaded brings its own, a
    // new game starts on table 1 at the top. The sheet shows the record's place and changes it
    // only through PlaceFeuille.
    int PremiereTableVue() const;
    int PremiereLigneVue() const;
    // The sheet scrolled (its fold moved to show the selection, the wheel, the zoom): the game
    // keeps the place; a scroll of the referee's (not the sheet's preparation at a load) has the
    // game saved by the next autosave, so that a program stopped then shows the same tables again.
    void PlaceFeuille(int premiereTable, int premiereLigne);

    // --- Cumulative grid: the claimed cumulative scores (mode 0) or the previous ones (mode 1),
    // typed while the sheet waits (grilleCumulAffichee).
    // Opens it in that mode, the sheet's table kept for the close; the grid's first table: the
    // current one, else the first in play.
    int OuvreGrilleCumul(int mode);
    // Closes it: the sheet back on the table it stood on when the grid opened, its editor afresh.
    void FermeGrilleCumul();
    int ModeGrilleCumul() const { return modeGrilleCumul_; }
    // Table t's value in the grid's mode (-10000: none).
    int32_t Cumul(int t) const;
    // The value typed for table t in the grid's mode (-10000: none, 0: the top); the game changed.
    void FixeCumul(int t, int32_t v);

    // --- Points entry
    Verdict VerifieScore(int32_t v) const;
    // One digit typed; true when the key goes on into the editor (wait, or accepted unchecked).
    bool SaisitChiffre(char chiffre);
    bool ControleSortie(int coup);
    // The sheet's key-press handler (letters, digits, Enter, Backspace, Ctrl+T, Ctrl+S, Escape).
    void ToucheFeuille(int touche, bool doubleClicListe = false, bool entreeRapide = false);
    // Delete on the sheet: the closed-move protection, then the cell's editor deletes.
    bool SupprimeFeuille();
    // A digit of the on-screen keypad.
    void SaisieClavier(char chiffre);
    // Arrow keys, Home and End: the cell's check first (a refusal keeps the selection), then
    // the move to the neighbour table or move, or to the first or last table in play.
    enum class Deplacement { Gauche, Droite, Haut, Bas, Debut, Fin };
    bool DeplaceSelection(Deplacement d);
    // Page Down and Page Up: the selection `lignes` rows down (up when negative) in its table,
    // never past the first move nor the last move whose row may be selected; the cell's check
    // first, as for a click (a refusal keeps the selection where it was). Returns the rows the
    // selection moved (0 when it stays).
    int DeplacePage(int lignes);
    // A double click on a solution of the list: its score becomes the current table's points.
    void DoubleClicSolution();
    // The entry button of the main window: Enter on the displayed move.
    void EntreeRapide();

    // --- Decisions
    void DonneTop();
    void DonneSousTop();
    void TopPourTous();
    void SousTopPourTous();
    bool DefinitSousTop(int32_t v);
    void DemandeSousTop(bool pourTous);
    void DonneAvertissement();
    void RetireAvertissement();
    void RecompteAvertissements(int t);
    void DonneSolo();
    void Penalite();
    void DonneMoyenne();
    bool MoyennePossible() const;
    void DonneZero(int t);
    void RevoitMoyennes(int t);
    void CalculeMoyenne();
    void CalculeCumuls(int t);
    void ChangeValeurSolo(int ancienne, int nouvelle);

    // --- Checks of a move's entries; the cell at fault is kept for VaCelluleFautive.
    int tableFautive = -1;
    int coupFautif = 0;
    void VaCelluleFautive();
    bool VerifieMoyennes();
    bool TablesToutesNotees() const;
    bool VerifieScoresNuls(int coup);
    struct Solo {
        bool trouve = false;
        int32_t meilleur = 0;
    };
    Solo ChercheSolo();
    Solo SoloPossible() const;
    void RevoitSolos();

    // --- End of entry and new game
    bool VerifieFinSaisie();
    bool ConfirmeFinSaisie();
    // False when the parameters cannot be applied (the record is then left as it was).
    bool NouvellePartie(bool chargement);
    // The arbitration of a new game, whatever tables it keeps: no points, decisions, solos,
    // warnings or claims, every move undrawn, the entry state afresh.
    void VideArbitrage();
    // The entry state afresh (a game read from its file next): table 1 current, nothing typed in
    // the cell's editor.
    void VideSaisie();
    void PrepareFeuille();
    // Restart on a blank club game with the standard parameters (a missing or bad parameter
    // file): the game "Parties/Partie de club.CLP" of the program folder.
    bool CreePartieClubVierge(const std::string& dossierProgramme);
    // Number of saved games of the current series (files named like the game with any digit).
    int CompteParties() const;

    // --- Tables
    void AbandonOuRetour(bool abandon);
    // The return dialog's check of a typed label: an empty table asks to register the newcomer;
    // false while the dialog must stay open.
    bool ExamineRetour(const std::string& libelle);
    void PurgeCoup();
    void PurgeJoueur();
    void PermuteTables(std::string_view texte);
    void EchangeTables(int a, int b);
    // Switches and values of the option menus.
    enum class Interrupteur { SaisieObligatoire, Confirmation, AvertirPenalites, RechercheSolos };
    // Inverts the switch in the display settings and has the settings file written; the new
    // value is the menu item's check mark.
    bool Bascule(Interrupteur quoi);
    void ChangePenalite();
    void ChangeAvertissementsGratuits();
    void ChangeValeurSoloMenu();
    void ChangeJoueursSolo();

    // --- States the sheet's drawing shows
    // Every played move's entry is complete (sets the game record's flag).
    bool MajSaisiesCompletes();
    // The dispute flag of a table from its claimed cumul (sets the table's flag).
    bool MajLitige(int t);
    // The points-complete flag of every played move, from the tables now in play.
    void MajCoupsComplets();

    Partie& partie() { return partie_; }
    // "Ordinateur silencieux (hors Chrono)": no warning sound.
    bool Silencieux() const { return reglages_.OrdinateurSilencieux() != 0; }

private:
    void Sonne(const char* son);
    void Refuse(std::string_view texte);
    uint8_t& Decision(int t, int m) { return partie_.tables[t].decisions[m]; }
    int Decision(int t, int m) const { return partie_.tables[t].decisions[m]; }
    int32_t& Points(int t, int m) { return partie_.tables[t].points[m]; }
    int32_t ScoreChoisi(int m) const { return partie_.coups[m].solution.score; }
    bool CoupFerme(int m) const { return partie_.coups[m].pointsComplets != 0; }
    int NbTables() const;
    std::string Libelle(int t) const;
    int TableDeLibelle(std::string_view libelle) const;
    bool PeutModifierCoupFerme();
    void EffaceSaisieCellule();
    void EnregistrePoints(int32_t v);
    void TableSuivante();
    void SuiteSaisie(bool coupAncien, int tableSaisie);
    void RevueSolosEtMoyennes(bool coupAncien);
    int JoueursInscrits() const;
    bool SoloAutorise() const;
    void DonneSoloAvecFinPartieLevee();
    bool Enter(bool depuisListe, bool rapide);
    void DonneValeur(int32_t v);
    void ValeurPourTous(int32_t w);

    Partie& partie_;
    parametres::ParametresPartie& reglages_;
    const ScoresDesCoups& scores_;
    ServicesArbitrage& services_;
    int modeGrilleCumul_ = 0;
    int tableAvantGrille_ = 0;  // the sheet's table when the cumulative grid opened
};

}  // namespace zozodurad
