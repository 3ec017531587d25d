/*
 * Makes the status bar and the draw box follow the mouse. A plain line, the board's bar and the
 * sheet's bar share the status bar, and the Affiche functions show one while hiding the other two.
 * Moves over the board come through its survol callback, those over the sheet and the solution
 * list through the event filter. The handlers fill an array of panels and apply it to a bar.
 * Resting on the sheet's row of the next draw also changes the main board for a while, a state
 * held in regardSuivant_ and undone by FinRegardSuivant.
 */
#include "arbitrage/session/fenetres/barres_etat.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>

#include "arbitrage/session/fenetres/vue_arbitre.h"
#include "arbitrage/session/fenetres/plateau.h"
#include "arbitrage/feuille/aspect_feuille.h"
#include "arbitrage/feuille/fenetres/feuille.h"
#include "plateforme/qt/apparence.h"

namespace zozodurad::fenetres {

namespace {

// Defaut leaves the switch and gives the arrow, as does a value outside the enumeration.
Qt::CursorShape Curseur(CurseurCase c) {
    switch (c) {
        case CurseurCase::Aide: return Qt::WhatsThisCursor;
        case CurseurCase::Main: return Qt::PointingHandCursor;
        case CurseurCase::Tout: return Qt::SizeAllCursor;
        case CurseurCase::EstOuest: return Qt::SizeHorCursor;
        case CurseurCase::NordSud: return Qt::SizeVerCursor;
        case CurseurCase::Interdit: return Qt::ForbiddenCursor;
        case CurseurCase::Defaut: break;
    }
    return Qt::ArrowCursor;
}

QString Q(const std::string& t) { return QString::fromUtf8(t.data(), qsizetype(t.size())); }

constexpr int kHauteurBarre = 22;

}  // namespace

// --- A bar of panels

BarrePanneaux::BarrePanneaux(QWidget* parent, const char* nom, int panneaux) : QWidget(parent) {
    setObjectName(nom);
    setFixedHeight(kHauteurBarre);
    // Panels start hidden with a width of 0; it takes Fixe for the contents and then Dispose for
    // the places to make them appear.
    for (int i = 0; i < panneaux; ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QString("Panneau%1").arg(i));
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setIndent(4);
        l->setTextFormat(Qt::PlainText);
        l->hide();
        panneaux_.push_back(l);
        largeurs_.push_back(0);
    }
}

QSize BarrePanneaux::sizeHint() const { return {200, kHauteurBarre}; }
// The panels never widen the window: what does not fit is cut.
QSize BarrePanneaux::minimumSizeHint() const { return {0, kHauteurBarre}; }

// Stores the width and the text but moves nothing: the places change at the next Dispose. A
// negative width becomes 0, which hides the panel. The index is not checked.
void BarrePanneaux::Fixe(int i, const Panneau& p) {
    largeurs_[size_t(i)] = std::max(0, p.largeur);
    panneaux_[size_t(i)]->setText(Q(p.texte));
}

// Lays the panels from left to right. In a bar 500 wide with widths 100 and 150 and a third panel,
// they start at 0, 100 and 250, and the third takes the remaining 250 whatever its own width.
void BarrePanneaux::Dispose() {
    int x = 0;
    const int dernier = int(panneaux_.size()) - 1;
    for (int i = 0; i <= dernier; ++i) {
        QLabel* l = panneaux_[size_t(i)];
        // The last panel takes what the others leave.
        const int w = i == dernier ? std::max(0, width() - x) : largeurs_[size_t(i)];
        // A panel without width, or starting past the right edge, is hidden and does not advance
        // x, so it leaves no hole.
        if (w <= 0 || x >= width()) {
            l->hide();
            continue;
        }
        // Two pixels less than its share, which leaves a gap before the next panel.
        l->setGeometry(x, 0, w - 2, height());
        l->show();
        x += w;
    }
}

// --- The three bars

BarresEtat::BarresEtat(VueArbitre& fenetre) : QObject(&fenetre.Fenetre()), a_(fenetre) {
    setObjectName("BarresEtat");
    QStatusBar* bas = a_.Fenetre().statusBar();
    // The status bar holds the three bars; its own name goes to the plain line.
    bas->setObjectName("BarresEtat");
    bas->setSizeGripEnabled(false);
    ligne_ = new QLabel(bas);
    ligne_->setObjectName("StatusLine");
    ligne_->setTextFormat(Qt::PlainText);
    ligne_->setMinimumWidth(0);
    // Ignored keeps a long text from imposing its width on the window.
    ligne_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    grille_ = new BarrePanneaux(bas, "StatusQuadrimier", kPanneauxGrille);
    feuille_ = new BarrePanneaux(bas, "StatusLineA", kPanneauxFeuille);
    // The same stretch for all three: the one shown takes the whole width while the others are
    // hidden.
    for (QWidget* w : {static_cast<QWidget*>(ligne_), static_cast<QWidget*>(grille_), static_cast<QWidget*>(feuille_)})
        bas->addWidget(w, 1);
    grille_->hide();
    feuille_->hide();

    // The draw box beside the sheet.
    QWidget* centre = a_.Fenetre().centralWidget();
    boxTirage_ = new QGroupBox("Tirage du coup n°", centre);
    boxTirage_->setObjectName("BoxTirage");
    // Its look comes when it is first shown (FeuilleMouseMove).
    plateforme::qt::FeuilleDifferee(boxTirage_,
                                    "QGroupBox#BoxTirage { background: #FFFFE1; border: 1px solid navy; margin-top: 8px; "
                                    "font: bold 11px Arial; color: navy; }"
                                    "QGroupBox#BoxTirage::title { subcontrol-origin: margin; left: 6px; }");
    auto* lignes = new QVBoxLayout(boxTirage_);
    lignes->setContentsMargins(6, 10, 6, 4);
    labelTirage_ = new QLabel(boxTirage_);
    labelTirage_->setObjectName("LabelTirage");
    plateforme::qt::Apparence tirage = plateforme::qt::Police("Courier New", 16, true);
    tirage.texte = Qt::black;
    plateforme::qt::Applique(labelTirage_, tirage);
    labelTirage_->setTextFormat(Qt::PlainText);
    lignes->addWidget(labelTirage_);
    // The size is fixed from the start because FeuilleMouseMove uses the box's height to place it
    // before showing it.
    boxTirage_->setFixedSize(190, 48);
    boxTirage_->hide();
    boxTirage_->installEventFilter(this);
    labelTirage_->installEventFilter(this);

    // The mouse over the board, the sheet and the solution list.
    a_.Plateau()->survol = [this](QPoint p, bool gauche) { QuadrimierMouseMove(p, gauche); };
    feuilleScores_ = a_.FeuilleScores();
    if (feuilleScores_ != nullptr) {
        // Without tracking, Qt reports mouse moves only while a button is held down.
        feuilleScores_->viewport()->setMouseTracking(true);
        feuilleScores_->viewport()->installEventFilter(this);
        // A separate copy of the address, so that eventFilter can recognise the viewport without
        // calling the sheet.
        vueFeuille_ = feuilleScores_->viewport();
        // The sheet's selection and entry show the table's figures at the move.
        connect(feuilleScores_, &zozodurad::Feuille::Modifiee, this, [this] {
            Arbitrage& r = feuilleScores_->arbitrage();
            AfficheInfosTable(r.tableCourante, r.Coup());
        });
    }
    // Found by its object name; null if there is none, which the uses below allow for.
    arbList_ = centre->findChild<QListWidget*>("ArbList");
    if (arbList_ != nullptr) {
        arbList_->viewport()->setMouseTracking(true);
        arbList_->viewport()->installEventFilter(this);
    }
}

// A bar that was hidden has not been laid out again: the width is the status bar's.
int BarresEtat::LargeurBarres() const {
    const QMargins m = a_.Fenetre().statusBar()->contentsMargins();
    return std::max(0, a_.Fenetre().statusBar()->width() - m.left() - m.right());
}

// In this function and the next two, the other bars are hidden before the wanted one is shown, so
// that the layout does not divide the width between them.
void BarresEtat::AfficheLigneEtat() {
    grille_->hide();
    feuille_->hide();
    ligne_->show();
}

void BarresEtat::AfficheBarreGrille() {
    ligne_->hide();
    feuille_->hide();
    grille_->show();
}

void BarresEtat::AfficheBarreFeuille() {
    // The widths are worked out at each showing, so they follow a window resized in the meantime.
    const auto l = LargeursBarreFeuille(LargeurBarres());
    for (size_t i = 0; i < l.size(); ++i) barreFeuille_[i].largeur = l[i];
    feuille_->Applique(barreFeuille_);
    ligne_->hide();
    grille_->hide();
    feuille_->show();
}

void BarresEtat::Ligne(const QString& texte) {
    ligne_->setText(texte);
    AfficheLigneEtat();
}

void BarresEtat::Vide() {
    for (Panneau& p : barreFeuille_) p.texte.clear();
    for (Panneau& p : barreGrille_) p.texte.clear();
    feuille_->Applique(barreFeuille_);
    grille_->Applique(barreGrille_);
    // 255 matches no square, so the next move over the board counts as a new square and fills the
    // bar.
    colonne_ = ligneCase_ = 255;
    regardSuivant_ = false;
    boxTirage_->hide();
    Ligne(QString());
}

void BarresEtat::AfficheInfosTable(int table, int coup) {
    // While the sheet has reportEnCours set, the bar stays as it is.
    if (feuilleScores_ != nullptr && feuilleScores_->arbitrage().reportEnCours) return;
    const SessionArbitrage& s = a_.Session();
    // A table outside the game also leaves the bar unchanged.
    if (table < 0 || table >= s.PartieEnCours().nbTables) return;
    BarreInfosTable(barreFeuille_, s.PartieEnCours(), table, coup, LargeurBarres());
    AfficheBarreFeuille();
}

// Takes three cases in turn: the pointer off the squares, a zone being selected, and an ordinary
// square. The first fills the board's bar without bringing it up.
void BarresEtat::QuadrimierMouseMove(QPoint p, bool boutonGauche) {
    Quadrimier* q = a_.Plateau();
    const Geometrie& g = q->Geo();
    const int largeurClient = a_.Fenetre().centralWidget()->width();
    int ligne = 0, colonne = 0;
    if (!CaseSousPoint(g, p.x(), p.y(), ligne, colonne)) {
        // The last square is forgotten, so coming back to the same one fills the bar and sets the
        // cursor again.
        colonne_ = ligneCase_ = 255;
        q->unsetCursor();
        BarreHorsGrille(barreGrille_, largeurClient);
        grille_->Applique(barreGrille_);
        return;
    }
    boxTirage_->hide();
    AfficheBarreGrille();
    if (q->SelectionZone()) {
        // An anchor with a negative x means that no drag has begun, so the bar still shows the
        // invitation to choose a zone.
        if (boutonGauche && q->Ancre().x() >= 0) {
            // The pointer is held 15 pixels short of the far edge. With cadre at 20 and tailleCase
            // at 30 the edge is at 470 and fin is 455, so a pointer at 465 counts as 455.
            const int fin = g.cadre + 15 * g.tailleCase - 15;
            const QPoint pointeur(std::clamp(p.x(), g.cadre, fin), std::clamp(p.y(), g.cadre, fin));
            BarreZone(barreGrille_, g, {q->Ancre().x(), q->Ancre().y()}, {pointeur.x(), pointeur.y()});
            if (auto* banniere = a_.Fenetre().centralWidget()->findChild<QWidget*>("StaticTextSelect")) banniere->hide();
        } else {
            BarreChoixZone(barreGrille_, largeurClient);
            q->setCursor(Qt::CrossCursor);
        }
        grille_->Applique(barreGrille_);
        return;
    }
    // A mouse moving within one square stops here, which spares a rebuild of the panels at each
    // pixel.
    if (colonne == colonne_ && ligne == ligneCase_) return;
    colonne_ = colonne;
    ligneCase_ = ligne;
    const SessionArbitrage& s = a_.Session();
    const CurseurCase c = BarreCase(barreGrille_, s.MoteurDuJeu().grille, s.PartieEnCours(), colonne, ligne, q->CoupAffiche(),
                                    s.PartieEnCours().coupCourant, LargeurBarres());
    q->setCursor(Curseur(c));
    grille_->Applique(barreGrille_);
}

void BarresEtat::FeuilleMouseMove(QPoint p) {
    zozodurad::Feuille* f = feuilleScores_;
    if (f == nullptr) return;
    const Partie& partie = a_.Session().PartieEnCours();
    // rowAt gives -1 when the pointer is below the last row; the test on rangee further down then
    // gives an empty box.
    const int rangee = f->rowAt(p.y());
    // The row of the move drawn but not played: its draw on the board while the mouse stays.
    if (RegardTirageSuivant(partie, rangee)) {
        // Done once on entering the row; further moves along it find the flag set and return.
        if (!regardSuivant_) {
            // The blinking is stopped and the frame removed before the other move is shown, so the
            // old frame does not blink over it.
            a_.Klignote().stop();
            a_.Plateau()->EffaceCadre();
            a_.Session().MontreCoup(partie.coupCourant);
            if (arbList_ != nullptr) arbList_->hide();
            regardSuivant_ = true;
        }
        return;
    }
    // Any other row ends the look at the next draw; with none under way this does nothing.
    FinRegardSuivant();
    AfficheBarreFeuille();
    // The draw of the move under the mouse, right of the identity columns.
    const int limite = f->columnViewportPosition(3) > 0 ? f->columnViewportPosition(3) : aspect::kLargeurIdentite;
    // The box appears for x left of the limit and from row 1 on: with a limit of 180, x = 60 shows
    // the draw and x = 180 hides it.
    const BoiteTirage b = p.x() >= limite || rangee < 1 ? BoiteTirage{} : BoiteTirageDuCoup(partie, rangee);
    if (!b.visible) {
        boxTirage_->hide();
        return;
    }
    plateforme::qt::PoseFeuillesDifferees(boxTirage_);
    boxTirage_->setTitle(Q(b.titre));
    labelTirage_->setText(Q(b.texte));
    const int bas = f->rowViewportPosition(rangee) + f->rowHeight(rangee);
    // The box sits just right of the limit with its bottom on the row's: for a row ending at 200
    // and a box 48 high, its top is at 153. mapTo needs the central widget to be an ancestor of
    // the sheet.
    const QPoint coin = f->viewport()->mapTo(a_.Fenetre().centralWidget(), QPoint(limite, bas - boxTirage_->height() + 1));
    boxTirage_->move(coin);
    boxTirage_->raise();
    boxTirage_->show();
}

void BarresEtat::FinRegardSuivant() {
    if (!regardSuivant_) return;
    // Cleared before the signal, so a call that comes back here during it finds nothing left to
    // undo.
    regardSuivant_ = false;
    // The sheet's move again, its frame blinking.
    a_.Session().Signale(kChangeCoup);
    if (arbList_ != nullptr) arbList_->show();
}

void BarresEtat::FeuilleQuittee() { FinRegardSuivant(); }

void BarresEtat::ArbListMouseMove() { AfficheLigneEtat(); }

// Sorts the events by the object they were meant for, since one filter serves the sheet, the list
// and the draw box.
bool BarresEtat::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseMove) {
        if (feuilleScores_ != nullptr && o == feuilleScores_->viewport())
            FeuilleMouseMove(static_cast<QMouseEvent*>(e)->position().toPoint());
        else if (arbList_ != nullptr && o == arbList_->viewport())
            ArbListMouseMove();
        else if (o == boxTirage_ || o == labelTirage_)
            boxTirage_->hide();
    } else if (e->type() == QEvent::Leave && o == vueFeuille_) {
        // Compared as an object: the sheet may be going (its leave comes as it is destroyed).
        FeuilleQuittee();
    }
    // The base version returns false, so the sheet and the list still receive their own mouse
    // events.
    return QObject::eventFilter(o, e);
}

}  // namespace zozodurad::fenetres
