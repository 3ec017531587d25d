#pragma once
// The board picture of the main window (`Quadrimier`) with its blinking overlay (`QuiKli`), and
// the rack ruler above it (`imReglette`). Both paint what the look functions of logique/aspect.h
// and logique/textes.h decide, from the pictures of images_tuiles.h.
#include <QWidget>

#include <functional>
#include <string>

#include "arbitrage/session/fenetres/images_tuiles.h"
#include "arbitrage/session/aspect.h"
#include "arbitrage/session/textes.h"
#include "arbitrage/session/fenetres/noms_session.h"
#include "arbitrage/modele/grille.h"
#include "arbitrage/modele/partie.h"

namespace zozodurad::fenetres {

class Quadrimier;

// The overlay laid over a framed solution: its tiles and a coloured frame.
class QuiKli : public QWidget {
public:
    explicit QuiKli(QWidget* parent);
    void Prepare(const Solution& s, const QColor& couleur, int taille, const ImagesTuiles* images);
    const Solution& SolutionEncadree() const { return solution_; }
    QColor Couleur() const { return couleur_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Solution solution_;
    QColor couleur_;
    int taille_ = 0;
    const ImagesTuiles* images_ = nullptr;
};

class Quadrimier : public QWidget {
public:
    Quadrimier(QWidget* parent, const Partie& partie, const Grille& grille, const ImagesTuiles& images);

    void ChoisitGeometrie(const Geometrie& g);
    const Geometrie& Geo() const { return geo_; }
    // The board as it stood before move n.
    void AfficheGrilleAuCoup(int n);
    int CoupAffiche() const { return coup_; }
    // Every occupied square, whatever its move (the saved picture, the play of a move).
    void AfficheTuilesGrille();
    void AfficheCoordonnees(int colonne, int ligne);
    // Frames a solution (the overlay is placed over the board in the parent's coordinates);
    // nothing while `actif` is false or before the first layout.
    bool EncadreSolution(const Solution& s, int origine, bool drapeau, bool actif);
    // The frame taken off the board: the blink shows it no more until the next EncadreSolution.
    void EffaceCadre();
    bool Encadre() const { return encadre_; }
    // One beat of the blink: the frame shown or hidden in turn, while a solution is framed.
    void ClignoteSelection();
    QuiKli* Surcouche() const { return quiKli_; }
    // The mouse over the board: its position in the picture and whether the left button is down.
    std::function<void(QPoint, bool)> survol;
    // Zone selection: the next drag on the board chooses a portion of it.
    void DebutSelectionZone();
    bool SelectionZone() const { return modeZone_; }
    QPoint Ancre() const { return ancre_; }  // the zone's anchor, (-1, -1) none
    std::function<void(const Zone&)> zoneChoisie;
    // A right click on a square (row, column, where to show the pop-up menu).
    std::function<void(int, int, const QPoint&)> popup;
    QWidget* RectSelect() const { return rectSelect_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void contextMenuEvent(QContextMenuEvent*) override;

private:
    bool modeZone_ = false;
    QPoint ancre_{-1, -1};
    QWidget* rectSelect_;
    const Partie& partie_;
    const Grille& grille_;
    const ImagesTuiles& images_;
    Geometrie geo_;
    int coup_ = 0;
    bool toutes_ = false;
    int colonneRouge_ = -1, ligneRouge_ = -1;
    QuiKli* quiKli_;
    bool encadre_ = false;
};

// The rack ruler: the rack of a move, or the draw being typed.
class RegletteTirage : public QWidget {
public:
    RegletteTirage(QWidget* parent, const Partie& partie, const ImagesTuiles& images);
    void ChoisitTuile(int tuile);
    void AfficheReglette(int n);
    void AfficheTirageSaisi(const std::string& saisie, int nbGardees, bool rejete);
    const Reglette& Vue() const { return vue_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const Partie& partie_;
    const ImagesTuiles& images_;
    int tuile_ = 22;
    Reglette vue_;
};

}  // namespace zozodurad::fenetres
