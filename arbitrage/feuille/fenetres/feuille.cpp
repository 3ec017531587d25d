#include "arbitrage/feuille/fenetres/feuille.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "arbitrage/feuille/aspect_feuille.h"
#include "plateforme/qt/noms_sons.h"
#include "plateforme/qt/police_suite.h"
#include "plateforme/qt/sons.h"
#include "plateforme/qt/textes.h"

namespace zozodurad {

namespace {

using plateforme::qt::CouleurBGR;
using plateforme::qt::DepuisCp1252;

// The sheet's font size: 8 points on a screen of more than 96 pixels per inch (large fonts), else 10.
int Police(const QPaintDevice* d) { return plateforme::qt::GrandesPolices(d) ? 8 : 10; }

// `plus`: points above the sheet's size (the tables' headings and the cumulative grid take 10/12).
void Ecrit(QPainter& p, const QRect& r, int dx, const aspect::Texte& t, const QString& texte, int plus = 0) {
    QFont f = plateforme::qt::PoliceSuite("Arial", Police(p.device()) + plus);
    f.setItalic(t.italique);
    f.setUnderline(t.souligne);
    f.setBold(t.gras);
    p.setFont(f);
    p.setPen(CouleurBGR(t.couleur));
    p.drawText(r.adjusted(dx, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, texte);
}

// Paints the sheet's cells from the game record.
class DessinFeuille : public QStyledItemDelegate {
public:
    DessinFeuille(Feuille& f) : QStyledItemDelegate(&f), f_(f) {}
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        const Partie& partie = f_.arbitrage().partie();
        const int c = i.column(), r = i.row();
        const int m = std::max(r - 1, 0);
        const QRect rc = o.rect;
        uint32_t fond = aspect::FondCellule(partie, c, r);
        const aspect::LigneCoup coup = aspect::AspectCoup(partie, m);
        if (c == 1 && (r == 0 || coup.aJouer)) fond = aspect::kVertClair;
        p->fillRect(rc, CouleurBGR(fond));
        p->save();
        aspect::Texte t;
        if (r == 0) {
            t.couleur = aspect::kNoir;
            if (c == 0) Ecrit(*p, rc, 1, t, "N°");
            else if (c == 1) Ecrit(*p, rc, 1, t, QString::fromStdString(aspect::EnteteCoups(partie)));
            else if (c == 2) {
                if (partie.coupCourant > 0 && SaisiesCompletes(partie)) Ecrit(*p, rc, 3, t, "✓");
            } else {
                const aspect::EnteteTable e = aspect::EnteteDeTable(partie.tables[aspect::TableDe(c)].libelleTable);
                t.couleur = aspect::kVert;
                const std::string& s = c % 3 == 0 ? e.points : c % 3 == 1 ? e.decision : e.cumul;
                Ecrit(*p, rc, c % 3 == 0 ? 2 : 0, t, DepuisCp1252(s), 2);
            }
        } else if (c == 0) {
            Ecrit(*p, rc, 2, t, QString::fromStdString(aspect::NumeroCoup(partie, m)));
        } else if (c == 1) {
            if (coup.aJouer) {
                t.couleur = aspect::kRouge;
                t.gras = coup.gras;
                Ecrit(*p, rc, 3, t, QString::fromStdString(coup.message));
                t.gras = true;
                Ecrit(*p, rc, 206, t, QString::fromStdString(coup.aide));
            } else {
                QFont f = plateforme::qt::PoliceSuite("Courier New", Police(p->device()));
                f.setBold(coup.gras);
                p->setPen(CouleurBGR(aspect::kBleuMarine));
                int x = 2;
                for (const QChar ch : DepuisCp1252(f_.MotAffiche(coup.mot))) {
                    f.setUnderline(ch.isLower());  // a joker, accented or not
                    p->setFont(f);
                    p->drawText(rc.adjusted(x, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, QString(ch));
                    x += 9;
                }
                Ecrit(*p, rc, 141, t, QString::fromStdString(coup.reference));
                t.gras = true;
                Ecrit(*p, rc, 201, t, QString::fromStdString(coup.topCumule));
            }
        } else if (c == 2) {
            if (partie.coups[m].pointsComplets) Ecrit(*p, rc, 3, t, "✓");
        } else {
            const int table = aspect::TableDe(c);
            switch (aspect::GenreDe(c)) {
            case aspect::GenreColonne::Points: {
                const bool courante = f_.currentRow() == r && f_.currentColumn() == c;
                const Arbitrage& a = f_.arbitrage();
                if (courante && !a.texteCellule.empty()) {
                    t.couleur = aspect::kNoir;
                    p->fillRect(rc, Qt::white);
                    Ecrit(*p, rc, 2, t, QString::fromStdString(a.texteCellule));
                } else {
                    t = aspect::AspectPoints(partie, table, m, f_.Negatif());
                    Ecrit(*p, rc, 2, t, QString::fromStdString(t.texte));
                }
                break;
            }
            case aspect::GenreColonne::Decision:
                t = aspect::AspectDecision(partie, table, m);
                Ecrit(*p, rc, 3, t, QString::fromStdString(t.texte));
                break;
            default:
                t = aspect::AspectCumul(partie, table, m, f_.Negatif());
                Ecrit(*p, rc, 2, t, QString::fromStdString(t.texte));
                break;
            }
        }
        if (o.state & QStyle::State_HasFocus) {
            p->setPen(QPen(Qt::black, 1, Qt::DotLine));
            p->drawRect(rc.adjusted(0, 0, -1, -1));
        }
        p->restore();
    }

private:
    Feuille& f_;
};

class DessinCumul : public QStyledItemDelegate {
public:
    DessinCumul(GrilleCumul& g, Arbitrage& a) : QStyledItemDelegate(&g), g_(g), a_(a) {}
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        const int t = i.column();
        p->fillRect(o.rect, CouleurBGR(aspect::FondGrilleCumul(a_.partie(), t)));
        const bool litige = g_.Mode() == 0 ? a_.MajLitige(t) : false;
        aspect::Texte x = aspect::AspectGrilleCumul(a_.partie(), t, g_.Mode(), litige);
        p->save();
        Ecrit(*p, o.rect, 2, x, QString::fromStdString(x.texte), 2);
        if (o.state & QStyle::State_HasFocus) p->drawRect(o.rect.adjusted(0, 0, -1, -1));
        p->restore();
    }

private:
    GrilleCumul& g_;
    Arbitrage& a_;
};

// An owner-drawn grid: no headers, no scroll bars, no item editor, no item selection (the
// current cell is the rules' selection).
void GrilleDessinee(QTableWidget& g) {
    g.horizontalHeader()->hide();
    g.verticalHeader()->hide();
    // The narrow columns (20 and 15 pixels) keep their widths: a table's group is 80 pixels.
    g.horizontalHeader()->setMinimumSectionSize(1);
    g.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g.setEditTriggers(QAbstractItemView::NoEditTriggers);
    g.setSelectionMode(QAbstractItemView::NoSelection);
}

}  // namespace

// ------------------------------------------------------------------------------------------

Feuille::Feuille(Arbitrage& arbitrage, QWidget* parent) : QTableWidget(parent), a_(arbitrage) {
    setObjectName("Feuille");
    setItemDelegate(new DessinFeuille(*this));
    GrilleDessinee(*this);
    verticalHeader()->setDefaultSectionSize(20);
    DimensionneFeuille();
}

std::string Feuille::MotAffiche(const std::string& mot) const {
    if (auto it = graphies_.find(mot); it != graphies_.end()) return it->second;
    std::string g = graphie ? graphie(mot) : std::string();
    if (g.empty()) return mot;
    graphies_.emplace(mot, g);
    return g;
}

void Feuille::DimensionneFeuille() {
    const Partie& p = a_.partie();
    const int tables = std::clamp<int>(p.nbTables, 0, kNbTables);
    {
        // The cell Qt makes current when rows or columns go never moves the game's place.
        const Dimensionnement d(*this);
        setColumnCount(std::max(6, 3 * tables + 3));
        setRowCount(std::max(2, p.coupCourant + 2));
    }
    for (int c = 0; c < columnCount(); ++c) setColumnWidth(c, aspect::LargeurColonne(c));
    // Another game, or its tables changed: the place its record keeps, never the one left by
    // the game shown before.
    AffichePlace();
    viewport()->update();
}

void Feuille::PliePremieresTables(int premiere) {
    // The identity columns stay; the tables left of the first shown are folded away.
    bool change = false;
    for (int c = 3; c < columnCount(); ++c) {
        const bool pliee = aspect::TableDe(c) < premiere;
        if (isColumnHidden(c) != pliee) {
            setColumnHidden(c, pliee);
            change = true;
        }
    }
    if (change) Q_EMIT PlaceAffichee();
}

void Feuille::PliePremieresLignes(int pli) {
    // The headings' row stays; the move rows above the first shown are folded away under it.
    bool change = false;
    for (int r = 1; r < rowCount(); ++r) {
        const bool pliee = r <= pli;
        if (isRowHidden(r) != pliee) {
            setRowHidden(r, pliee);
            change = true;
        }
    }
    if (change) Q_EMIT PlaceAffichee();
}

int Feuille::LignesTenues() const {
    return std::max(1, viewport()->height() / std::max(1, verticalHeader()->defaultSectionSize()));
}

int Feuille::TablesTenues() const {
    return std::max(1, (viewport()->width() - aspect::kLargeurIdentite) / aspect::kLargeurTable);
}

int Feuille::PliMaximal() const { return std::max(0, rowCount() - LignesTenues()); }

int Feuille::LignesPliees() const {
    int pli = 0;
    while (pli + 1 < rowCount() && isRowHidden(pli + 1)) ++pli;
    return pli;
}

int Feuille::PositionRepere(int r) const {
    // The row's place while it is shown; folded away under the headings or below the rows shown,
    // the edge of the rows shown on its side: the label never leaves the sheet's view.
    const int h = verticalHeader()->defaultSectionSize();
    const int haut = rowHeight(0);
    return std::clamp(PositionLigne(r), haut, std::max(haut, viewport()->height() - h));
}

void Feuille::DefileSousLaSelection() {
    // Down onto the second-last row shown: one more row folded away, so that the rows after the
    // selection come into view before it reaches the bottom.
    const int pli = LignesPliees();
    const int n = std::max(1, LignesTenues() - 1);  // move rows wholly under the headings
    if (currentRow() != pli + n - 1 || pli >= PliMaximal()) return;
    a_.PlaceFeuille(a_.PremiereTableVue(), pli + 1);
    AffichePlace();
}

void Feuille::DeplacePage(int sens) {
    const int page = std::max(1, LignesTenues() - 1);
    const int pli = LignesPliees();
    const int lignes = a_.DeplacePage(sens * page);
    if (lignes != 0) {
        // The rows shown move with the selection, so that it keeps its place on the screen as
        // far as the first and the last rows let it; a selection that stood out of sight (the
        // wheel) comes into view.
        a_.PlaceFeuille(a_.PremiereTableVue(), std::clamp(pli + lignes, 0, PliMaximal()));
        AffichePlace();
    }
    Rafraichit();
    if (lignes != 0) scrollTo(currentIndex());
}

int Feuille::PositionLigne(int r) const {
    const int pli = LignesPliees();
    if (r < 1 || r > pli || pli + 1 >= rowCount()) return rowViewportPosition(r);
    return rowViewportPosition(pli + 1) - (pli + 1 - r) * verticalHeader()->defaultSectionSize();
}

void Feuille::AffichePlace() {
    PliePremieresTables(a_.PremiereTableVue());
    // As many rows folded as the sheet's height lets be: updateGeometries folds the rest once the
    // sheet has its size. The sheet never scrolls: the headings stay on top.
    PliePremieresLignes(std::min(a_.PremiereLigneVue(), PliMaximal()));
    verticalScrollBar()->setValue(0);
}

void Feuille::updateGeometries() {
    QTableWidget::updateGeometries();
    AffichePlace();
}

void Feuille::resizeEvent(QResizeEvent* e) {
    QTableWidget::resizeEvent(e);
    if (dimensionnement_ || !isVisible() || !e->oldSize().isValid()) return;
    const QModelIndex courant = currentIndex();
    if (!courant.isValid() || courant.row() < 1 || isRowHidden(courant.row()) || isColumnHidden(courant.column())) return;
    // The cell's place in the viewport does not follow its size (the sheet never scrolls): in view
    // at the old size, out of it at the new one, the sheet moves to it.
    const QRect cellule = visualRect(courant);
    const int cadre = 2 * frameWidth();
    auto enVue = [&](QSize taille) {
        return cellule.right() < taille.width() - cadre && cellule.bottom() < taille.height() - cadre;
    };
    if (enVue(e->oldSize()) && !enVue(e->size())) scrollTo(courant);
}

void Feuille::FixePremiereTable(int table) {
    a_.PlaceFeuille(table, a_.PremiereLigneVue());
    AffichePlace();
}

void Feuille::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (dimensionnement_) return;
    // The rows' range as the sheet's size gives it now (a move added, the game changed).
    executeDelayedItemsLayout();
    int premiere = a_.PremiereTableVue();
    if (index.isValid() && index.column() >= 3) {
        const int t = aspect::TableDe(index.column());
        if (t < premiere) premiere = t;
        const int visibles = TablesTenues();
        if (t >= premiere + visibles) premiere = t - visibles + 1;
        PliePremieresTables(premiere);
    }
    int pli = LignesPliees();
    const int r = index.isValid() ? index.row() : 0;
    if (r >= 1) {
        // The move rows wholly in view under the headings.
        const int n = std::max(1, LignesTenues() - 1);
        switch (hint) {
        case PositionAtTop: pli = r - 1; break;
        case PositionAtBottom: pli = r - n; break;
        case PositionAtCenter: pli = r - 1 - (n - 1) / 2; break;
        default:
            if (r <= pli) pli = r - 1;
            else if (r > pli + n) pli = r - n;
            break;
        }
        pli = std::clamp(pli, 0, PliMaximal());
    }
    // The place the sheet came to is the game's.
    a_.PlaceFeuille(premiere, pli);
    AffichePlace();
    horizontalScrollBar()->setValue(0);
}

void Feuille::wheelEvent(QWheelEvent* e) {
    // A notch folds or unfolds the system's count of rows (three by default), or, turned sideways
    // (or with Alt), one table: the headings and the identity columns stay.
    e->accept();
    const QPoint d = e->angleDelta();
    const bool lateral = std::abs(d.x()) > std::abs(d.y()) || (e->modifiers() & Qt::AltModifier);
    if (lateral != moletteLaterale_) molette_ = 0;
    moletteLaterale_ = lateral;
    molette_ += std::abs(d.x()) > std::abs(d.y()) ? d.x() : d.y();
    const int crans = molette_ / 120;
    if (crans == 0) return;
    molette_ -= crans * 120;
    int table = a_.PremiereTableVue(), pli = LignesPliees();
    if (lateral) {
        // Never past the last table at the right edge.
        const int visibles = TablesTenues();
        table = std::clamp(table - crans, 0, std::max(0, std::clamp<int>(a_.partie().nbTables, 0, kNbTables) - visibles));
    } else {
        pli = std::clamp(pli - crans * QApplication::wheelScrollLines(), 0, PliMaximal());
    }
    a_.PlaceFeuille(table, pli);
    AffichePlace();
}

void Feuille::FixeNegatif(bool negatif) {
    negatif_ = negatif;
    viewport()->update();
}

void Feuille::SuitSelection() {
    const int rangees = std::max(2, a_.partie().coupCourant + 2);
    if (rowCount() != rangees) {
        const Dimensionnement d(*this);
        setRowCount(rangees);
    }
    const int c = 3 + 3 * a_.tableCourante, r = a_.Coup() + 1;
    if (c < columnCount() && r < rowCount()) {
        if (aspect::TableDe(c) < a_.PremiereTableVue()) FixePremiereTable(aspect::TableDe(c));
        setCurrentCell(r, c);
    }
}

void Feuille::Rafraichit() {
    SuitSelection();
    viewport()->update();
    Q_EMIT Modifiee();
}

void Feuille::ToucheSimulee(int touche) {
    a_.ToucheFeuille(touche);
    Rafraichit();
    // An entry on an older move of a finished game: the rows after the selection come into view
    // as after Down.
    if (std::exchange(a_.defilementDemande, false)) DefileSousLaSelection();
}

void Feuille::keyPressEvent(QKeyEvent* e) {
    const int k = e->key();
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    using D = Arbitrage::Deplacement;
    auto deplace = [&](D d) {
        a_.DeplaceSelection(d);
        Rafraichit();
    };
    if (ctrl && k == Qt::Key_T) return ToucheSimulee(kToucheCtrlT);
    if (ctrl && k == Qt::Key_S) return ToucheSimulee(kToucheCtrlS);
    if (ctrl && k == Qt::Key_N) return negatifClick ? negatifClick() : FixeNegatif(!negatif_);
    if (ctrl && k == Qt::Key_Z) {
        a_.modeListe = false;
        if (zoomClick) zoomClick();
        return;
    }
    switch (k) {
    case Qt::Key_Left: return deplace(D::Gauche);
    case Qt::Key_Right: return deplace(D::Droite);
    case Qt::Key_Up: return deplace(D::Haut);
    case Qt::Key_Down: {
        const int avant = a_.Coup();
        deplace(D::Bas);
        if (a_.Coup() != avant) DefileSousLaSelection();
        return;
    }
    case Qt::Key_Home: return deplace(D::Debut);
    case Qt::Key_End: return deplace(D::Fin);
    case Qt::Key_PageDown: return DeplacePage(1);
    case Qt::Key_PageUp: return DeplacePage(-1);
    case Qt::Key_Return:
    case Qt::Key_Enter: return ToucheSimulee(kToucheEntree);
    case Qt::Key_Backspace: return ToucheSimulee(kToucheRetour);
    case Qt::Key_Escape: return ToucheSimulee(kToucheEchap);
    case Qt::Key_Tab:
        if (tabulation) tabulation();
        return;
    case Qt::Key_Delete:
        a_.SupprimeFeuille();
        return Rafraichit();
    default: break;
    }
    const QString t = e->text();
    if (t.size() == 1 && t[0].unicode() < 128 && t[0].isPrint()) return ToucheSimulee(t[0].toLatin1());
    e->ignore();
}

void Feuille::mousePressEvent(QMouseEvent* e) {
    const QModelIndex i = indexAt(e->position().toPoint());
    setFocus();
    if (!i.isValid() || i.row() < 1 || i.column() < 3) return;
    // Only a points cell takes the selection, and only once the cell left passes its check.
    const int t = aspect::TableDe(i.column()), m = i.row() - 1;
    if (aspect::HorsJeu(a_.partie(), t)) return;
    a_.QuitteCellule(t, m);
    Rafraichit();
}

// ------------------------------------------------------------------------------------------

GrilleCumul::GrilleCumul(Arbitrage& arbitrage, QWidget* parent) : QTableWidget(parent), a_(arbitrage) {
    setObjectName("GrilleCumul");
    setItemDelegate(new DessinCumul(*this, a_));
    GrilleDessinee(*this);
    setRowCount(1);
    verticalHeader()->setDefaultSectionSize(28);
    // Each cell reached gets its editor's text afresh.
    connect(this, &QTableWidget::currentCellChanged, this, [this] { OuvreEdition(); });
    hide();
}

int32_t GrilleCumul::Valeur(int t) const { return a_.Cumul(t); }

void GrilleCumul::OuvreEdition() {
    const int t = currentColumn();
    const int32_t v = t >= 0 ? Valeur(t) : aspect::kAucunCumul;
    edition_ = v == aspect::kAucunCumul ? std::string() : std::to_string(v);
    // A claim is typed afresh over the cell; a previous score is corrected in place.
    frais_ = Mode() == 0;
}

void GrilleCumul::ValideEdition() {
    const int t = currentColumn();
    if (t < 0) return;
    int32_t v = 0;
    if (edition_ == "-") v = 0;
    else if (edition_.empty()) v = aspect::kAucunCumul;
    else v = std::stoi(edition_);
    a_.FixeCumul(t, v);
}

void GrilleCumul::Refus() const { plateforme::qt::Sons().Joue(plateforme::qt::kSonAttention1, a_.Silencieux()); }

void GrilleCumul::Ouvre(int mode) {
    const int t = a_.OuvreGrilleCumul(mode);
    setColumnCount(std::max(1, a_.partie().nbTables));
    for (int c = 0; c < columnCount(); ++c) setColumnWidth(c, aspect::kLargeurTable);
    setCurrentCell(0, std::clamp(t, 0, columnCount() - 1));
    OuvreEdition();
    show();
    setFocus();
}

void GrilleCumul::Ferme() {
    hide();
    // The sheet back on its table through the rules; its window redraws from them once told.
    a_.FermeGrilleCumul();
    Q_EMIT Fermee(Mode());
}

void GrilleCumul::VaTable(int t, int pas) {
    while (t >= 0 && t < columnCount() && aspect::HorsJeu(a_.partie(), t)) t += pas;
    if (t < 0 || t >= columnCount()) return;
    setCurrentCell(0, t);
}

void GrilleCumul::mousePressEvent(QMouseEvent* e) {
    const QModelIndex i = indexAt(e->position().toPoint());
    setFocus();
    if (!i.isValid() || aspect::HorsJeu(a_.partie(), i.column())) return;
    setCurrentCell(0, i.column());
    // The table clicked becomes the current one through the sheet's own selection: the sheet, its
    // status bar and the position labels follow it (the close puts the sheet back).
    a_.SelectionneCellule(i.column(), a_.Coup());
    viewport()->update();
}

void GrilleCumul::keyPressEvent(QKeyEvent* e) {
    const int t = currentColumn();
    if (t < 0) return;
    switch (e->key()) {
    case Qt::Key_Escape: return Ferme();
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Right: return VaTable(t + 1, 1);
    case Qt::Key_Left: return VaTable(t - 1, -1);
    case Qt::Key_Home: return VaTable(a_.PremiereTableEnJeu(), 1);
    case Qt::Key_End: return VaTable(a_.DerniereTableEnJeu(), -1);
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Tab: return;
    case Qt::Key_Backspace:
        if (!edition_.empty()) edition_.pop_back();
        ValideEdition();
        viewport()->update();
        return;
    default: break;
    }
    // The text typed, as the cell's editor holds it: "-" opens a claim relative to the top
    // ("-12" is the top less 12); a fresh cell or one showing "?" starts again at the key.
    const QString s = e->text();
    const bool neuf = Valeur(t) == aspect::kAucunCumul || frais_;
    if (s == "-" && neuf) {
        edition_ = "-";
    } else if (s.size() == 1 && s[0].isDigit() && s[0].unicode() < 128) {
        if (neuf) edition_.clear();
        else if (edition_.size() > 3) return Refus();  // five characters never fit a score
        edition_ += char(s[0].unicode());
    } else {
        return Refus();
    }
    frais_ = false;
    ValideEdition();
    viewport()->update();
}

PanelInfo::PanelInfo(QWidget* parent) : QFrame(parent) {
    setObjectName("PanelInfo");
    setFrameShape(QFrame::Panel);
    // Over what it stands in front of: its own background.
    setAutoFillBackground(true);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(6, 1, 6, 1);
    auto* textes = new QVBoxLayout;
    textes->setSpacing(0);
    textes->addWidget(new QLabel("Changement de joueur avec les flèches ou «Entrée»"));
    textes->addWidget(new QLabel("Fermeture par «Echap» ou clic sur ce bouton -->"));
    l->addLayout(textes);
    BFerme = new QPushButton("Fermer");
    BFerme->setObjectName("BFerme");
    l->addWidget(BFerme);
    hide();
}

ZoneCumuls::ZoneCumuls(GrilleCumul& grille, PanelInfo& info, QWidget& barre)
    : QObject(&grille), g_(grille), info_(info), barre_(barre) {
    connect(info_.BFerme, &QPushButton::clicked, &g_, [this] { g_.Ferme(); });
    connect(&g_, &GrilleCumul::Fermee, this, [this](int) {
        info_.hide();
        barre_.show();
    });
}

void ZoneCumuls::CumulClick(int mode) {
    if (g_.isVisible()) {
        const bool meme = g_.Mode() == mode;
        g_.Ferme();
        if (meme) return;  // the command toggles
    }
    // The grid in the row's place, at its height: the sheet keeps its size and its rows.
    if (!barre_.isHidden() && barre_.height() > 0) g_.setFixedHeight(barre_.height());
    barre_.hide();
    info_.show();
    g_.Ouvre(mode);
}

// ------------------------------------------------------------------------------------------

PanneauDecisions::PanneauDecisions(Feuille& feuille, QWidget* parent) : QFrame(parent), f_(feuille) {
    setObjectName("PanneauSpeedArb");
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(2, 2, 2, 2);
    auto* av = new QVBoxLayout;
    totAv_ = new QLabel("0");
    totAv_->setObjectName("TotAv");
    totAv_->setAlignment(Qt::AlignCenter);
    totAv_->setAutoFillBackground(true);
    labGratuit_ = new QLabel;
    labGratuit_->setObjectName("LabGratuit");
    av->addWidget(totAv_);
    av->addWidget(labGratuit_);
    l->addLayout(av);
    auto bouton = [&](const char* nom, const QString& texte, std::function<void()> action) {
        auto* b = new QPushButton(texte);
        b->setObjectName(nom);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, [this, action] {
            action();
            f_.Rafraichit();
            Rafraichit();
        });
        l->addWidget(b);
        return b;
    };
    Arbitrage& a = f_.arbitrage();
    auto touche = [this](int k) { return [this, k] { f_.ToucheSimulee(k); }; };
    bouton("SBATop", "&Top", touche('T'));
    bouton("SBASTop", "&S-Top", touche('S'));
    bouton("SBACtrlT", "Top tous", touche(kToucheCtrlT));
    bouton("SBACtrlS", "S-Top tous", touche(kToucheCtrlS));
    moy_ = bouton("SBAMoy", "&Moy= ?", touche('M'));
    bouton("SBAAvert", "&Av.", touche('A'));
    bouton("SBASolo", "S&olo", touche('O'));
    bouton("SBAPenal", "&Pén.", [&a] { a.Penalite(); });
    auto* pave = new QFrame;
    pave->setObjectName("PanNum");
    auto* lp = new QHBoxLayout(pave);
    lp->setContentsMargins(0, 0, 0, 0);
    l->addWidget(pave);
    for (int d = 0; d <= 9; ++d) {
        auto* b = new QPushButton(QString::number(d));
        b->setObjectName(QString("Button%1").arg(d));
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedWidth(22);
        connect(b, &QPushButton::clicked, this, [this, &a, d] {
            a.SaisieClavier(char('0' + d));
            f_.Rafraichit();
            Rafraichit();
        });
        lp->addWidget(b);
    }
    auto* entree = new QPushButton("↵");
    entree->setObjectName("SpeedEntree");
    entree->setFocusPolicy(Qt::NoFocus);
    connect(entree, &QPushButton::clicked, this, [this, &a] {
        a.EntreeRapide();
        f_.Rafraichit();
        Rafraichit();
    });
    lp->addWidget(entree);
    connect(&f_, &Feuille::Modifiee, this, &PanneauDecisions::Rafraichit);
    Rafraichit();
}

void PanneauDecisions::Rafraichit() {
    Partie& p = f_.arbitrage().partie();
    const int m = f_.arbitrage().Coup();
    const int32_t moy = p.coups[m].moyenne;
    moy_->setText(moy < 0 ? "&Moy= ?" : QString("&Moy=%1").arg(moy));
    const int t = std::clamp(f_.arbitrage().tableCourante, 0, kNbTables - 1);
    const int k = p.tables[t].avertissements;
    const int gratuits = p.avertissementsGratuits;
    totAv_->setText(QString::number(k));
    QFont f = totAv_->font();
    f.setBold(k > 0);
    totAv_->setFont(f);
    QPalette pal = totAv_->palette();
    if (k < gratuits) {
        pal.setColor(QPalette::WindowText, plateforme::qt::CouleurBGR(aspect::kBleuMarine));
        pal.setColor(QPalette::Window, plateforme::qt::CouleurBGR(k == 1 ? 0xFFFF : k == 0 ? 0xC0DCC0 : 0x0080FF));
    } else {
        pal.setColor(QPalette::WindowText, plateforme::qt::CouleurBGR(0xFFFF));
        pal.setColor(QPalette::Window, plateforme::qt::CouleurBGR(0xFF));
    }
    totAv_->setPalette(pal);
    labGratuit_->setText(QString("%1 &Av.").arg(gratuits).replace("&", ""));
}

}  // namespace zozodurad
