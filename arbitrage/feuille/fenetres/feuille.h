#pragma once
// The score sheet `Feuille` (a row a move under the headings' row, three columns a table; the
// headings and the three identity columns kept in view), the one-row cumulative grid `GrilleCumul` with its information panel `PanelInfo`, and
// the decision bar with the keypad. They paint what aspect_feuille.h decides and send every key
// and click into zozodurad::Arbitrage; a decision button and its key take one path, ToucheSimulee.
#include <QFrame>
#include <QTableWidget>
#include <functional>
#include <map>
#include <string>

#include "arbitrage/coups/arbitrage.h"

class QLabel;
class QPushButton;

namespace zozodurad {

class Feuille : public QTableWidget {
    Q_OBJECT
public:
    Feuille(Arbitrage& arbitrage, QWidget* parent = nullptr);

    // Rows and columns for the registered tables (DimensionneFeuille), at the place the game keeps.
    void DimensionneFeuille();
    // Puts the selection where the rules have it and repaints.
    void Rafraichit();
    // One character (or Enter, Backspace, Ctrl+T, Ctrl+S, Escape) into the rules, as typed.
    void ToucheSimulee(int touche);
    // The first table shown right of the identity columns (those stay in view): the game's
    // place, changed through the rules.
    void FixePremiereTable(int table);
    int PremiereTable() const { return a_.PremiereTableVue(); }
    // The sheet's negative display (Ctrl+N).
    void FixeNegatif(bool negatif);
    bool Negatif() const { return negatif_; }
    // Ctrl+N typed on the sheet: the window's command when it has one (it keeps the switch in
    // the display settings and the menu caption), else the sheet's own flag is inverted.
    std::function<void()> negatifClick;
    std::function<void()> zoomClick;  // Ctrl+Z typed on the sheet
    std::function<void()> tabulation; // Tab: the keyboard to the solution list
    // The display spelling (accents, Windows-1252) of a chosen word, jokers in lower case; empty
    // while it cannot be known (the word list not loaded yet): the word as the record holds it.
    std::function<std::string(const std::string&)> graphie;
    // The display spelling of a move's word, kept once looked up.
    std::string MotAffiche(const std::string& mot) const;
    Arbitrage& arbitrage() { return a_; }
    // Brings a cell into view by folding tables away on the left, never by sliding the identity
    // columns out of sight.
    // and a row into view by folding rows away under the headings, never by sliding the headings
    // out of sight.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    // The move rows folded away under the headings (rows 1 to LignesPliees() hidden): the game's
    // first row, as far as the sheet's height lets it be.
    int LignesPliees() const;
    // Where row r stands in the viewport, or would stand when folded away: a folded row above the
    // first row shown, as if the rows scrolled under the headings.
    int PositionLigne(int r) const;
    // Where the label of row r stands in the viewport: on the row while it is shown, else at the
    // edge of the rows shown on its side (under the headings, or at the bottom).
    int PositionRepere(int r) const;

Q_SIGNALS:
    // The rules changed something the rest of the window shows (counters, captions).
    void Modifiee();
    // The rows or tables folded away changed: what is drawn over the cells follows.
    void PlaceAffichee();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    // The rows in view as the game keeps them, once the sheet's size lets them be.
    void updateGeometries() override;
    // A layout that makes the sheet smaller keeps the current cell in view when it was: the rows
    // (or tables) folded away follow, as a scroll of the selection does.
    void resizeEvent(QResizeEvent* e) override;

private:
    void SuitSelection();
    // After Down (and after an entry on an older move of a finished game): the selection on the
    // second-last row shown folds one more row away.
    void DefileSousLaSelection();
    // Page Down (sens 1) and Page Up (-1): the selection a page of rows (the move rows wholly
    // shown) down or up through the rules, the rows shown following it by as many rows.
    void DeplacePage(int sens);
    // Shows the place the game keeps: the tables left of its first one folded away, its first row
    // at the top.
    void AffichePlace();
    void PliePremieresTables(int premiere);
    void PliePremieresLignes(int pli);
    // Rows wholly in view, the headings' row among them (at least 1).
    int LignesTenues() const;
    // Tables that fit right of the identity columns (at least 1).
    int TablesTenues() const;
    // The most rows that may be folded away: the last row at the bottom, never empty rows below.
    int PliMaximal() const;
    // While the rows or columns change count: the cell Qt makes current meanwhile is not
    // scrolled to (the selection of the rules follows).
    struct Dimensionnement {
        explicit Dimensionnement(Feuille& f) : f_(f), avant_(f.dimensionnement_) { f.dimensionnement_ = true; }
        ~Dimensionnement() { f_.dimensionnement_ = avant_; }
        Feuille& f_;
        bool avant_;
    };
    Arbitrage& a_;
    mutable std::map<std::string, std::string> graphies_;
    bool dimensionnement_ = false;
    bool negatif_ = false;
    int molette_ = 0;  // the wheel's turn not yet a whole notch
    bool moletteLaterale_ = false;
};

// The one-row grid of claimed (mode 0) or previous (mode 1) cumulative scores.
class GrilleCumul : public QTableWidget {
    Q_OBJECT
public:
    GrilleCumul(Arbitrage& arbitrage, QWidget* parent = nullptr);
    // The grid open in that mode (the rules' command) and shown with the keys.
    void Ouvre(int mode);
    // Hidden, and closed in the rules (the sheet back on the table it stood on).
    void Ferme();
    int Mode() const { return a_.ModeGrilleCumul(); }
    int TableCourante() const { return currentColumn(); }

Q_SIGNALS:
    void Fermee(int mode);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    // A click makes its column's table the current one (never a table out of play).
    void mousePressEvent(QMouseEvent* e) override;

private:
    int32_t Valeur(int t) const;
    void VaTable(int t, int pas);
    // The editor's text of the current cell starts from its value ("" for none).
    void OuvreEdition();
    // The text typed goes to the value through the rules: "-" the top (0), "" none, else its number.
    void ValideEdition();
    void Refus() const;
    Arbitrage& a_;
    bool frais_ = true;
    std::string edition_;
};

// "Changement de joueur avec les flèches ou «Entrée»", shown while the cumulative grid is open.
class PanelInfo : public QFrame {
    Q_OBJECT
public:
    explicit PanelInfo(QWidget* parent = nullptr);
    QPushButton* BFerme = nullptr;
};

// The cumulative grid's commands: "Saisie des cumuls revendiqués" (mode 0) and "Saisie des cumuls
// précédents" (mode 1) open the grid in the place of the row `barre` over the sheet's head, at its
// height (the sheet keeps its rows), and show the information panel (placed by its owner); the same
// command again, Escape or "Fermer" close it and give the row back. The sheet follows the rules
// (their grid closed), never this zone.
class ZoneCumuls : public QObject {
    Q_OBJECT
public:
    ZoneCumuls(GrilleCumul& grille, PanelInfo& info, QWidget& barre);
    void CumulClick(int mode);

private:
    GrilleCumul& g_;
    PanelInfo& info_;
    QWidget& barre_;
};

// The decision bar `PanneauSpeedArb` and the keypad, over a sheet.
class PanneauDecisions : public QFrame {
    Q_OBJECT
public:
    PanneauDecisions(Feuille& feuille, QWidget* parent = nullptr);
    // Captions and counters from the rules' state (average, warnings of the current table).
    void Rafraichit();

private:
    Feuille& f_;
    QLabel* totAv_ = nullptr;
    QLabel* labGratuit_ = nullptr;
    QPushButton* moy_ = nullptr;
};

}  // namespace zozodurad
