/*
 * Paints the board, the frame laid over a solution, and the rack ruler. Setters store what to show
 * and request a repaint, and the paint methods derive the picture from that state and from the
 * shared images. The board needs ChoisitGeometrie before it draws or frames anything. Choosing a
 * zone is a small mouse sequence: DebutSelectionZone arms it, a press sets the anchor, moves
 * stretch the rectangle, and the release reports the zone and disarms it.
 */
#include "arbitrage/session/fenetres/plateau.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cstring>

#include "plateforme/qt/apparence.h"
#include "plateforme/qt/police_suite.h"
#include "plateforme/qt/textes.h"

namespace zozodurad::fenetres {

QuiKli::QuiKli(QWidget* parent) : QWidget(parent) {
    setObjectName("QuiKli");
    // The overlay covers part of the board: without this it would take the mouse events meant for
    // the squares below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

// Keeps the pointer to the images, which must outlive the overlay. The size and place of the
// widget are set apart, by EncadreSolution.
void QuiKli::Prepare(const Solution& s, const QColor& couleur, int taille, const ImagesTuiles* images) {
    solution_ = s;
    couleur_ = couleur;
    taille_ = taille;
    images_ = images;
    update();
}

void QuiKli::paintEvent(QPaintEvent*) {
    if (images_ == nullptr || taille_ <= 1) return;
    QPainter p(this);
    int x = 0, y = 0;
    // The word ends at the first zero or at the array's end, so a word that fills the array needs
    // no terminator.
    for (size_t i = 0; i < kTailleMotSolution && solution_.mot[i] != 0; ++i) {
        const TuileMot t = TuileDeLettre(solution_.mot[i]);
        const QPixmap& px = t.joker ? images_->joker[size_t(t.index)] : images_->grille[size_t(t.index)];
        p.drawPixmap(x, y, px);
        // Neighbouring tiles share a one-pixel border: with a size of 30 they start at 0, 29, 58.
        if (solution_.direction == kHorizontal) x += taille_ - 1;
        else y += taille_ - 1;
    }
    // A sixth of the tile, at least 2 pixels: 5 for a size of 30, 2 for a size of 10.
    QPen pen(couleur_, std::max(2, taille_ / 6));
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const int w = pen.width();
    // Inset by half the pen so that the whole stroke stays inside the widget.
    p.drawRect(QRectF(w / 2.0, w / 2.0, width() - w, height() - w));
}

Quadrimier::Quadrimier(QWidget* parent, const Partie& partie, const Grille& grille, const ImagesTuiles& images)
    : QWidget(parent), partie_(partie), grille_(grille), images_(images) {
    setObjectName("Quadrimier");
    setMouseTracking(true);
    // A child of the board's parent, not of the board, hence the board's x() and y() added to its
    // place in EncadreSolution.
    quiKli_ = new QuiKli(parent);
    rectSelect_ = new QWidget(this);
    rectSelect_->setObjectName("RectSelect");
    rectSelect_->setAttribute(Qt::WA_TransparentForMouseEvents);
    plateforme::qt::Applique(rectSelect_, {.bordure = 4, .couleurBordure = QColor(0x00FF00)});
    rectSelect_->hide();
}

void Quadrimier::DebutSelectionZone() {
    modeZone_ = true;
    ancre_ = {-1, -1};
    rectSelect_->hide();
    setCursor(Qt::CrossCursor);
}

void Quadrimier::mousePressEvent(QMouseEvent* e) {
    if (!modeZone_) return;
    const QPoint p = e->position().toPoint();
    int l = 0, c = 0;
    // A press outside the squares leaves the mode armed without an anchor: its release is ignored
    // and the user can press again.
    if (!CaseSousPoint(geo_, p.x(), p.y(), l, c)) {
        ancre_ = {-1, -1};
        return;
    }
    ancre_ = p;
    rectSelect_->setGeometry(p.x(), p.y(), 4, 4);
    rectSelect_->show();
}

void Quadrimier::contextMenuEvent(QContextMenuEvent* e) {
    int l = 0, c = 0;
    if (popup && CaseSousPoint(geo_, e->pos().x(), e->pos().y(), l, c)) popup(l, c, e->globalPos());
}

void Quadrimier::mouseReleaseEvent(QMouseEvent* e) {
    if (!modeZone_ || ancre_.x() < 0) return;
    const QPoint p = e->position().toPoint();
    const Zone z = ZoneSelectionnee(geo_, {ancre_.x(), ancre_.y()}, {p.x(), p.y()});
    // Snaps the rectangle to whole squares, which overlap by one pixel: with squares of 30,
    // columns 2 to 4 start 58 pixels after the frame and are 3 * 29 + 1 = 88 wide.
    const int pas = geo_.tailleCase - 1;
    rectSelect_->setGeometry(geo_.cadre + z.colonne1 * pas, geo_.cadre + z.ligne1 * pas,
                             pas * (z.colonne2 - z.colonne1 + 1) + 1, pas * (z.ligne2 - z.ligne1 + 1) + 1);
    // The mode is cleared before the callback, so the callback may arm a new selection. The
    // rectangle stays visible until the next DebutSelectionZone.
    modeZone_ = false;
    ancre_ = {-1, -1};
    unsetCursor();
    if (zoneChoisie) zoneChoisie(z);
}

void Quadrimier::ChoisitGeometrie(const Geometrie& g) {
    geo_ = g;
    setFixedSize(g.Cote(), g.Cote());
    // The red coordinates are dropped with the old layout; -1 means none.
    colonneRouge_ = ligneRouge_ = -1;
    update();
}

void Quadrimier::AfficheGrilleAuCoup(int n) {
    coup_ = n;
    toutes_ = false;
    update();
}

void Quadrimier::AfficheTuilesGrille() {
    toutes_ = true;
    update();
}

void Quadrimier::AfficheCoordonnees(int colonne, int ligne) {
    // Avoids repainting the whole board when the same square is given again.
    if (colonne == colonneRouge_ && ligne == ligneRouge_) return;
    colonneRouge_ = colonne;
    ligneRouge_ = ligne;
    update();
}

bool Quadrimier::EncadreSolution(const Solution& s, int origine, bool drapeau, bool actif) {
    // A refusal leaves an earlier frame as it was; EffaceCadre is what removes it.
    if (!actif || geo_.tailleCase == 0 || s.mot[0] == 0) return false;
    AfficheCoordonnees(s.colonne, s.ligne);
    quiKli_->hide();
    const Rectangle r = RectangleEncadrement(geo_, s);
    quiKli_->setGeometry(x() + r.x, y() + r.y, r.largeur, r.hauteur);
    quiKli_->Prepare(s, plateforme::qt::CouleurBGR(CouleurCadre(origine, drapeau)), geo_.tailleCase, &images_);
    // Just above the board, not above what may cover the board (the zoomed sheet).
    stackUnder(quiKli_);
    quiKli_->show();
    encadre_ = true;
    return true;
}

void Quadrimier::EffaceCadre() {
    encadre_ = false;
    quiKli_->hide();
}

void Quadrimier::ClignoteSelection() {
    if (encadre_) quiKli_->setVisible(!quiKli_->isVisible());
}

void Quadrimier::paintEvent(QPaintEvent*) {
    if (geo_.tailleCase == 0) return;
    QPainter p(this);
    // The frame: rings from the grid colour toward white (3D), or the plain square colour.
    const auto anneaux = AnneauxCadre(uint32_t(images_.quadrillage.red() | images_.quadrillage.green() << 8 |
                                               images_.quadrillage.blue() << 16),
                                      uint32_t(images_.caseNormale.red() | images_.caseNormale.green() << 8 |
                                               images_.caseNormale.blue() << 16),
                                      geo_.cadre, images_.relief);
    for (size_t i = 0; i < anneaux.size(); ++i) {
        p.setPen(plateforme::qt::CouleurBGR(anneaux[i]));
        p.setBrush(Qt::NoBrush);
        const int k = int(i);
        // The one-pixel pen draws one pixel beyond the given width and height, hence the -1 that
        // keeps ring k inside the widget.
        p.drawRect(k, k, width() - 2 * k - 1, height() - 2 * k - 1);
    }
    for (int l = 0; l < kTailleGrille; ++l)
        for (int c = 0; c < kTailleGrille; ++c) {
            // With all tiles asked for, the move number is one past kNbCoups. The occupied squares
            // are then read straight from the grid, except the provisional ones, which keep the
            // aspect returned here.
            AspectCase a = AspectAuCoup(grille_, partie_, l, c, toutes_ ? kNbCoups + 1 : coup_);
            if (toutes_ && grille_(l, c).Occupee() && grille_(l, c).NumCoup != kCoupProvisoire) {
                a.tuile = true;
                a.joker = grille_(l, c).Valeur == 0;
                a.lettre = grille_(l, c).Lettre;
            }
            if (a.tuile) {
                const Point o = OrigineTuile(geo_, l, c);
                // Picture index: A is 1, Z is 26, and 0 stands for anything that is not a capital
                // letter.
                const int i = a.lettre >= 'A' && a.lettre <= 'Z' ? a.lettre - 'A' + 1 : 0;
                p.drawPixmap(o.x, o.y, a.joker ? images_.joker[size_t(i)] : images_.grille[size_t(i)]);
            } else {
                const Point o = OrigineCase(geo_, l, c);
                p.drawPixmap(o.x, o.y, images_.Prime(a.prime));
            }
        }
    int tailles[kNbTaillesPolices];
    EchelonneTaillesPolices(tailles, logicalDpiY());
    QFont f = plateforme::qt::PoliceSuite("Arial");
    f.setBold(true);
    f.setPointSize(std::max(5, tailles[IndicePoliceCoordonnees(geo_.tailleCase)]));
    p.setFont(f);
    for (const Etiquette& e : EtiquettesCoordonnees(geo_, colonneRouge_, ligneRouge_)) {
        p.setPen(e.rouge ? QColor(Qt::red) : QColor(Qt::black));
        // The box of 40 pixels only centres the text on its point.
        p.drawText(QRect(e.centre.x - 20, e.centre.y - 20, 40, 40), Qt::AlignCenter, QString::fromStdString(e.texte));
    }
}

void Quadrimier::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    const bool gauche = e->buttons() & Qt::LeftButton;
    // The zone follows the drag, held inside the playable area.
    if (modeZone_ && ancre_.x() >= 0 && gauche) {
        // Far edge of the squares, 15 steps of one size less a pixel: a frame of 20 and squares of
        // 30 give 20 + 450 - 15 = 455.
        const int fin = geo_.cadre + 15 * geo_.tailleCase - 15;
        const QPoint q(std::clamp(p.x(), geo_.cadre, fin), std::clamp(p.y(), geo_.cadre, fin));
        // Normalized, so a drag up or to the left of the anchor works too.
        rectSelect_->setGeometry(QRect(ancre_, q).normalized());
        rectSelect_->show();
    }
    // Called during a zone drag as well, and with no button down, since mouse tracking is on.
    if (survol) survol(p, gauche);
}

RegletteTirage::RegletteTirage(QWidget* parent, const Partie& partie, const ImagesTuiles& images)
    : QWidget(parent), partie_(partie), images_(images) {
    setObjectName("imReglette");
}

// Resets the view to move 0 and fixes the widget's size from it, so the move or draw to show must
// be set again afterwards.
void RegletteTirage::ChoisitTuile(int tuile) {
    tuile_ = tuile;
    vue_ = RegletteDuCoup(partie_, 0, tuile_);
    setFixedSize(vue_.largeur, tuile_ + 3);
}

void RegletteTirage::AfficheReglette(int n) {
    vue_ = RegletteDuCoup(partie_, n, tuile_);
    update();
}

void RegletteTirage::AfficheTirageSaisi(const std::string& saisie, int nbGardees, bool rejete) {
    vue_ = RegletteSaisie(saisie, nbGardees, rejete, partie_.regles, tuile_);
    update();
}

void RegletteTirage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The ruler: a wooden bar with a groove.
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0x9C, 0x6B, 0x34));
    g.setColorAt(1, QColor(0x6E, 0x45, 0x1C));
    p.setPen(QColor(0x4A, 0x2C, 0x10));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, width() - 1.0, height() - 1.0), 3, 3);
    if (vue_.rejet) p.drawPixmap(vue_.marge, vue_.marge, images_.rejet);
    // A negative xPlus means that no plus sign is drawn.
    if (vue_.xPlus >= 0) p.drawPixmap(vue_.xPlus, vue_.marge, images_.plus);
    for (const PlaceReglette& l : vue_.lettres) p.drawPixmap(l.x, 1, images_.reglette[size_t(l.indexLettre)]);
}

}  // namespace zozodurad::fenetres
