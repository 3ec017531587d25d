#pragma once
// The three bars at the bottom of the main window, one shown at a time: the plain hint line
// `StatusLine`, the board's bar `StatusQuadrimier` (the square under the mouse, or the zone
// being chosen) and the sheet's bar `StatusLineA` (one table at one move); the draw box
// `BoxTirage` that follows the mouse down the sheet, and the look at the next draw on the board.
// The texts come from logique/barres_etat.h.
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "arbitrage/session/barres_etat.h"

#include "arbitrage/session/fenetres/noms_session.h"
class QGroupBox;
class QLabel;
class QListWidget;

namespace zozodurad {
class Feuille;
}

namespace zozodurad::fenetres {

class VueArbitre;

// A bar of panels laid side by side with the widths given; a panel wider than what is left is
// cut at the bar's edge, and the last panel takes what the others leave.
class BarrePanneaux : public QWidget {
public:
    BarrePanneaux(QWidget* parent, const char* nom, int panneaux);
    template <size_t N>
    void Applique(const std::array<Panneau, N>& b) {
        for (size_t i = 0; i < N && i < panneaux_.size(); ++i) Fixe(int(i), b[i]);
        Dispose();
    }
    QLabel* Panneau_(int i) const { return panneaux_[size_t(i)]; }
    int NbPanneaux() const { return int(panneaux_.size()); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent*) override { Dispose(); }

private:
    void Fixe(int i, const Panneau& p);
    void Dispose();
    std::vector<QLabel*> panneaux_;
    std::vector<int> largeurs_;
};

class BarresEtat : public QObject {
public:
    explicit BarresEtat(VueArbitre& fenetre);

    // Which bar shows.
    void AfficheLigneEtat();
    void AfficheBarreGrille();
    void AfficheBarreFeuille();
    // The plain line's text (the hints and the steps of a move), shown.
    void Ligne(const QString& texte);
    // A new game: every bar without text (no table, no square, no hint of the previous game),
    // the plain line shown, the draw box hidden.
    void Vide();
    // Table t at move m (0-based), shown; nothing while the program writes points into cells.
    void AfficheInfosTable(int table, int coup);

    // The mouse over the board (board-picture coordinates).
    void QuadrimierMouseMove(QPoint p, bool boutonGauche);
    // The mouse over the sheet (its viewport's coordinates).
    void FeuilleMouseMove(QPoint p);
    // The mouse gone from the sheet: the look at the next draw ends with it.
    void FeuilleQuittee();
    void ArbListMouseMove();

    BarrePanneaux* Grille() const { return grille_; }
    BarrePanneaux* Feuille() const { return feuille_; }
    QLabel* LigneEtat() const { return ligne_; }
    QGroupBox* BoxTirage() const { return boxTirage_; }
    bool RegardSuivant() const { return regardSuivant_; }

    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int LargeurBarres() const;
    VueArbitre& a_;
    QLabel* ligne_;
    BarrePanneaux* grille_;
    BarrePanneaux* feuille_;
    QGroupBox* boxTirage_;
    QLabel* labelTirage_;
    QPointer<zozodurad::Feuille> feuilleScores_;
    QPointer<QObject> vueFeuille_;  // the sheet's viewport, whose mouse the bars follow
    QPointer<QListWidget> arbList_;
    BarreGrille barreGrille_;
    BarreFeuille barreFeuille_;
    int colonne_ = 255, ligneCase_ = 255;  // the square last under the mouse; 255 off the board
    bool regardSuivant_ = false;  // the board shows the next draw while the mouse is on its row
    // The look at the next draw ended: the board, the list and the frame of the sheet's move.
    void FinRegardSuivant();
};

}  // namespace zozodurad::fenetres
