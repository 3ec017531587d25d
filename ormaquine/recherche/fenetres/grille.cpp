/*
 * Shows the answers of a search as a table: each displayed row is turned into an answer number
 * through the order held in SourceGrille, then the cell's column key decides what is drawn. The
 * model, the delegate, the header and the view all read that one shared source, so after its rows
 * or columns change AppliqueColonnes must run to reset the model and set the widths again.
 * Painting a definition records its drawn width, which the hints read later to tell whether the
 * cell was cut. CadreGrille wraps the view and keeps its height to a whole number of rows.
 */
#include "ormaquine/recherche/fenetres/grille.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QScrollBar>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>
#include <charconv>

#include "ormaquine/recherche/affichage.h"
#include "ormaquine/recherche/demarrage.h"
#include "ormaquine/recherche/reponses.h"
#include "ormaquine/listes/dico.h"
#include "ormaquine/listes/requete.h"
#include "plateforme/qt/police_suite.h"
#include "plateforme/qt/textes.h"
#include "plateforme/suite/routines.h"

namespace rech = ormaquine::recherche;
using plateforme::qt::DepuisCp1252;

namespace {

const QColor kPourpre(128, 0, 128);

// Reads the leading number only: "12,45" gives 12, because the parse stops at the comma. Empty
// text, text that does not start with a number or a value too large leaves n at -1, which callers
// take as no number.
int32_t Nombre(std::string_view t) {
    int32_t n = -1;
    std::from_chars(t.data(), t.data() + t.size(), n);
    return n;
}

// The key of a column, by its place in the table's current key order. An empty key stands for no
// table or a column out of range, so comparisons with "DEF", "MOT" and the like simply fail.
std::string Cle(const SourceGrille& s, int colonne) {
    if (s.reponses == nullptr || colonne < 0 || colonne >= s.reponses->NbColonnes()) return {};
    return s.reponses->Colonnes[static_cast<size_t>(colonne)];
}

// A run's text as Qt draws it: the arrow of the definitions is the Unicode arrow.
QString TexteSegment(const rech::Segment& s) {
    // One arrow for each byte of the run: the characters in the text are not shown, only their
    // count matters.
    if (s.police == rech::PoliceDessin::Fleches) return QString(static_cast<int>(s.texte.size()), QChar(0x2192));
    return DepuisCp1252(s.texte);
}

// The mark of a cell with several values: it points right and is as wide as the retreat paint
// gives the text, so it fills that margin without touching the runs.
void Triangle(QPainter* p, const QRect& r) {
    const QPoint pts[3] = {QPoint(r.left(), r.top()), QPoint(r.left() + rech::kRetraitMultiple, r.top() + r.height() / 2),
                           QPoint(r.left(), r.bottom())};
    p->save();
    p->setPen(Qt::NoPen);
    p->setBrush(kPourpre);
    p->drawPolygon(pts, 3);
    p->restore();
}

// Draws the runs from x = 4 and returns the width drawn (large I and arrows counted twice).
int DessineSegments(QPainter* p, const QRect& r, const std::vector<rech::Segment>& segments) {
    // x is the pen's real position and w the width reported, and they part on runs counted twice:
    // two runs of 10 and 30 pixels, the second counted twice, move x from 4 to 44 but return 70.
    // The starting 4 pixels are not in w.
    int x = 4, w = 0;
    for (const rech::Segment& s : segments) {
        const QFont f = PoliceSegment(s);
        p->setFont(f);
        p->setPen(QColor(static_cast<QRgb>(s.couleur)));
        const QString t = TexteSegment(s);
        const QFontMetrics fm(f);
        const int l = fm.horizontalAdvance(t);
        // drawText places the baseline, while s.y is the top of the run; adding the ascent lets
        // runs of different fonts in one cell be placed by their tops.
        p->drawText(QPoint(r.left() + x, r.top() + s.y + fm.ascent()), t);
        x += l;
        w += s.compteDouble ? 2 * l : l;
    }
    return w;
}

}  // namespace

QFont PoliceSegment(const rech::Segment& s) {
    // Sizes are in pixels, not points, so the runs keep their place in rows of fixed pixel height
    // whatever the screen's resolution.
    QFont f;
    switch (s.police) {
        case rech::PoliceDessin::Grille:
        case rech::PoliceDessin::Arial: f.setFamily("Arial"); break;
        case rech::PoliceDessin::Sans: f.setFamily("ITC Stone Sans Std Medium"); break;
        case rech::PoliceDessin::Serif: f.setFamily("ITC Leawood Std Book"); break;
        case rech::PoliceDessin::Fleches: f.setFamily("Arial"); break;
    }
    f.setPixelSize(s.taille);
    f.setBold(s.gras);
    f.setItalic(s.italique);
    return f;
}

// --- Model.

int ModeleReponses::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent is a cell, and a cell has no children. The rows stop at
    // kLignesGrilleMax even when the order lists more answers.
    if (parent.isValid() || s_.ordre == nullptr) return 0;
    return static_cast<int>(std::min<size_t>(s_.ordre->size(), rech::kLignesGrilleMax));
}

int ModeleReponses::columnCount(const QModelIndex& parent) const {
    if (parent.isValid() || s_.reponses == nullptr) return 0;
    return s_.reponses->NbColonnes();
}

int32_t ModeleReponses::Ligne(int rangee) const {
    // The step from a displayed row to an answer number. The two differ as soon as the order is
    // not the natural one, so values are read with the result and never with the row itself; -1
    // means no such row.
    if (s_.ordre == nullptr || rangee < 0 || static_cast<size_t>(rangee) >= s_.ordre->size()) return -1;
    return (*s_.ordre)[static_cast<size_t>(rangee)];
}

QVariant ModeleReponses::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) return {};
    const int32_t n = Ligne(index.row());
    if (n < 0) return {};
    // The plain value, for screen readers and copies; the delegate paints the cell itself.
    return DepuisCp1252(s_.reponses->ValeurCle(Cle(s_, index.column()), static_cast<size_t>(n)));
}

QVariant ModeleReponses::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || s_.reponses == nullptr) return {};
    if (section >= s_.reponses->NbColonnes()) return {};
    return QString::fromStdString(s_.reponses->TitreColonne(section));
}

void ModeleReponses::Recharge() {
    // Nothing changes between the two calls because the data lives in the source, outside the
    // model. The reset makes the views ask again for counts, titles and cells, and it drops the
    // current cell and the selection.
    beginResetModel();
    endResetModel();
}

// --- Delegate.

rech::DessinCellule DelegueReponses::Dessin(const QModelIndex& i) const {
    // Builds what a cell shows without painting it. Each early return hands back what d holds so
    // far, which is an empty cell when the row, the table or the dictionary is absent.
    SourceGrille& s = m_.Source();
    rech::DessinCellule d;
    const int32_t n = m_.Ligne(i.row());
    if (n < 0 || s.reponses == nullptr) return d;
    const size_t ln = static_cast<size_t>(n);
    const std::string cle = Cle(s, i.column());
    ormaquine::Dico* dico = s.dico ? s.dico() : nullptr;
    const rech::Reponses& r = *s.reponses;
    auto Simple = [&](std::string texte, bool gras, int y) {
        d.segments.push_back(rech::Segment{.texte = std::move(texte), .police = rech::PoliceDessin::Arial,
                                         .gras = gras, .y = y});
    };
    const ormaquine::EtatRequete* etat = s.etat ? s.etat() : nullptr;
    const bool regrouper = etat != nullptr && etat->Regrouper;
    if (cle == "MOT" || cle == "VAR") {
        std::string mot;
        // Stays at -1 when the word has no known dictionary number; accents are then not looked up
        // and the word is drawn without them.
        int32_t index = -1;
        uint32_t masque = 0;
        bool multiple = false;
        if (cle == "MOT") {
            mot = r.Valeur(rech::kValMot, ln);
            if (s.numeros != nullptr && ln < s.numeros->size()) index = (*s.numeros)[ln];
            // The letter mask belongs to the MOT column; a variant keeps a mask of 0.
            if (ln < r.MasquesLettres.size()) masque = r.MasquesLettres[ln];
        } else {
            const std::string& v = r.Valeur(rech::kValVar, ln);
            if (v.empty() || dico == nullptr) return d;
            // The value is a list of word numbers separated by commas. With "12,45" word 12 is
            // shown, and the comma sets the mark for several values. A number outside the
            // dictionary's words leaves the cell empty.
            index = Nombre(v);
            if (index < 0 || static_cast<size_t>(index) >= dico->Mots().size()) return d;
            mot = dico->Mots()[static_cast<size_t>(index)];
            multiple = v.find(',') != std::string::npos;
        }
        ormaquine::AccentsMot accents;
        const bool avecAccents = dico != nullptr && index >= 0 && dico->LitAccents(index, accents);
        bool etoile = false;
        if (s.etoile && s.graphe021 != nullptr && s.routines != nullptr) {
            // Only the part before the comma is looked up: "beau, belle" is tested as "beau". The
            // search starts at position 1, so a comma in first place does not leave an empty word;
            // without a comma the whole text is taken.
            const std::string seul = mot.substr(0, mot.find(',', 1));
            etoile = rech::DansGraphe(*s.graphe021, s.routines->NormaliseMot(seul, 0));
        }
        d = rech::DessineMot(mot, avecAccents ? &accents : nullptr, masque, etoile);
        // Keeps the mark DessineMot may have set and adds the one from the list of variants.
        d.multiple = d.multiple || multiple;
        return d;
    }
    if (cle == "DEF" || cle == "ENT") {
        if (dico == nullptr) return d;
        // The row's first kept definition (a slot a DEF criterion dropped holds 0).
        const std::vector<int32_t> numeros = rech::DefinitionsLigne(dico->NumerosDefinitionsReponses, ln, regrouper);
        // Must come before Phonetique, Definition and Entree: they take no number and give the
        // parts of the definition last read. A row without definitions reads number 0.
        dico->LitDefinition(numeros.empty() ? 0 : numeros.front());
        if (cle == "DEF") {
            d = rech::DessineDefinition(dico->Phonetique(), dico->Definition(), s.phonetique);
        } else {
            // A copy, so removing the '#' signs leaves the dictionary's own text as it was.
            std::string e = dico->Entree();
            std::erase(e, '#');
            if (!e.empty()) Simple(std::move(e), true, 4);
        }
        d.multiple = rech::EntreesMultiples(r.Valeur(rech::kValIde, ln));
        return d;
    }
    // Keys without a drawing of their own are one Arial run: lengths and counts in plain type, the
    // others in bold. APP gets a "+" in front and stands 2 pixels from the top instead of 4.
    if (cle == "LNG" || cle == "NBV") Simple(r.ValeurCle(cle, ln), false, 4);
    else if (cle == "TIR") Simple(r.Valeur(rech::kValTir, ln), true, 4);
    else if (cle == "APP") Simple("+" + r.Valeur(rech::kValApp, ln), true, 2);
    else Simple(r.ValeurCle(cle, ln), true, 4);
    return d;
}

void DelegueReponses::paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const {
    // The style draws the background, selection and focus from an option whose text is emptied;
    // otherwise the model's plain value would appear under the runs drawn below.
    QStyleOptionViewItem fond = o;
    initStyleOption(&fond, i);
    fond.text.clear();
    const QWidget* w = o.widget;
    (w != nullptr ? w->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &fond, p, w);
    const rech::DessinCellule d = Dessin(i);
    p->save();
    p->setClipRect(o.rect);
    QRect r = o.rect;
    // Only the text moves right; the triangle is drawn in the full cell rectangle, at the edge
    // this frees.
    if (d.multiple) r.setLeft(r.left() + rech::kRetraitMultiple);
    // Only APP begins at 2 pixels; the runs say where the others stand.
    const std::string cle = Cle(m_.Source(), i.column());
    // DessineSegments starts at 4, so a shift of -2 puts the text at 2.
    if (cle == "APP") r.translate(-2, 0);
    const int largeur = DessineSegments(p, r, d.segments);
    if (d.multiple) Triangle(p, o.rect);
    p->restore();
    if (cle == "DEF") {
        // Sized as the rows are drawn: the start fills no table for a grid it does not show.
        auto& l = m_.Source().reponses->LargeursDefinitions;
        // Indexed by displayed row, as Bulle reads it, and not by answer number. Rows skipped
        // while growing get 0, the same value Bulle takes for a row not yet drawn.
        const auto ligne = static_cast<size_t>(i.row());
        if (ligne < static_cast<size_t>(rech::kLignesGrilleMax)) {
            if (ligne >= l.size()) l.resize(ligne + 1, 0);
            l[ligne] = largeur;
        }
    }
}

// --- Header.

void EnteteReponses::paintSection(QPainter* p, const QRect& rect, int section) const {
    QStyleOptionHeader o;
    initStyleOption(&o);
    o.rect = rect;
    o.section = section;
    // Draws the section's background alone; the arrow and the title are painted by hand after it.
    style()->drawControl(QStyle::CE_HeaderSection, &o, p, this);
    if (s_.reponses == nullptr || section >= s_.reponses->NbColonnes()) return;
    QRect r = rect;
    const std::string cle = Cle(s_, section);
    const ormaquine::EtatRequete* etat = s_.etat ? s_.etat() : nullptr;
    // Only the first sort key gets an arrow, pointing up for "ASC" in either case and down for
    // anything else.
    if (etat != nullptr && etat->NbClesTri > 0 && etat->ClesTri[0] == cle) {
        const bool asc = plateforme::qt::DepuisCp1252(etat->SensTri[0]).toUpper() == "ASC";
        const int l = r.left(), t = r.top();
        const QPoint haut[3] = {QPoint(l + 2, t + 16), QPoint(l + 8, t + 4), QPoint(l + 14, t + 16)};
        const QPoint bas[3] = {QPoint(l + 2, t + 4), QPoint(l + 8, t + 16), QPoint(l + 14, t + 4)};
        p->save();
        p->setPen(Qt::NoPen);
        p->setBrush(kPourpre);
        p->drawPolygon(asc ? haut : bas, 3);
        p->restore();
        // The title starts after the arrow, 18 pixels in with its own margin of 2. LargeurTitre
        // counts the same 16 pixels, so the two must change together.
        r.setLeft(r.left() + 16);
    }
    QFont f = font();
    f.setBold(false);
    p->save();
    p->setFont(f);
    p->setClipRect(r);
    p->drawText(r.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                QString::fromStdString(s_.reponses->TitreColonne(section)));
    p->restore();
}

// --- View.

GrilleReponses::GrilleReponses(SourceGrille& source, QWidget* parent) : QTableView(parent) {
    setObjectName("TabReponses");
    modele_ = new ModeleReponses(source, this);
    delegue_ = new DelegueReponses(*modele_, this);
    auto* entete = new EnteteReponses(source, this);
    setHorizontalHeader(entete);
    setModel(modele_);
    setItemDelegate(delegue_);
    QFont f = plateforme::qt::PoliceSuite("Arial");
    f.setPixelSize(rech::kTailleGrille);
    f.setBold(true);
    setFont(f);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(24);
    // The scroll bar's position is the top row, shown whole.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    verticalScrollBar()->setObjectName("ScrollReponses");
    entete->setSectionsMovable(true);
    entete->setSectionsClickable(true);
    entete->setHighlightSections(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Without tracking, moves arrive only while a button is held, and the hints that show at once
    // in viewportEvent would not come up.
    setMouseTracking(true);
    // Qt tells a click from a drag: a drag emits sectionMoved and no click.
    connect(entete, &QHeaderView::sectionClicked, this, [this](int logique) {
        // The handler is optional. The logical index it gets is also the column's place in the key
        // order, since ColonneDeplacee undoes each visual move.
        if (SurClicEntete) SurClicEntete(logique);
    });
    connect(entete, &QHeaderView::sectionMoved, this, &GrilleReponses::ColonneDeplacee);
}

void GrilleReponses::ColonneDeplacee(int, int ancienne, int nouvelle) {
    // The moveSection below emits sectionMoved again; without this guard the handler would call
    // itself and move the keys back.
    if (deplacement_) return;
    SourceGrille& s = modele_->Source();
    if (s.reponses == nullptr) return;
    // The table's key order follows the drag; the header goes back to logical order over it.
    s.reponses->DeplaceColonne(ancienne, nouvelle);
    deplacement_ = true;
    // The reverse of the drag: a column taken from 3 to 1 calls DeplaceColonne(3, 1), then moves
    // section 1 back to 3. Visual and logical indexes stay equal, which lets the rest of the code
    // use either as a place in Colonnes.
    horizontalHeader()->moveSection(nouvelle, ancienne);
    deplacement_ = false;
    AppliqueColonnes();
}

void GrilleReponses::AppliqueColonnes() {
    // The reset comes first: the header must know the new number of columns before their widths
    // are set.
    modele_->Recharge();
    AjusteLargeurDefinitions();
}

// The room of a column's title as the header draws it: 2 pixels in, after the sort arrow's
// 16 when the column can be sorted, and a little air.
int GrilleReponses::LargeurTitre(int colonne) const {
    // The table must be present: the caller checks it.
    const SourceGrille& s = modele_->Source();
    // IDE, the column without a title, stays as narrow as it is.
    if (s.reponses->LargeurColonne(colonne) <= 0) return 0;
    QFont f = horizontalHeader()->font();
    f.setBold(false);
    const QString titre = QString::fromStdString(s.reponses->TitreColonne(colonne));
    const ormaquine::EtatRequete* etat = s.etat ? s.etat() : nullptr;
    const bool regrouper = etat != nullptr && etat->Regrouper;
    const bool triable = rech::Reponses::ColonneTriable(s.reponses->Colonnes[static_cast<size_t>(colonne)], regrouper);
    // A title 50 pixels wide asks for 74 when its column can be sorted and 58 when it cannot. The
    // arrow's room is kept even while the column is not sorted, so sorting does not cut the title.
    return 2 + (triable ? 16 : 0) + QFontMetrics(f).horizontalAdvance(titre) + 6;
}

// The definition columns share what the other columns leave of the grid's width.
void GrilleReponses::AjusteLargeurDefinitions() {
    SourceGrille& s = modele_->Source();
    if (s.reponses == nullptr) return;
    std::vector<int> autres;
    int nbDefinitions = 0;
    for (int i = 0; i < s.reponses->NbColonnes(); ++i) {
        const std::string& cle = s.reponses->Colonnes[static_cast<size_t>(i)];
        // A column takes the largest of its own width, its title's room and 20 pixels; a column
        // without a title, whose LargeurTitre is 0, thus still gets 20.
        if (cle == "DEF" || cle == "DFS") ++nbDefinitions;
        else autres.push_back(std::max({20, s.reponses->LargeurColonne(i), LargeurTitre(i)}));
    }
    const int def = rech::LargeurColonnesDefinition(viewport()->width(), showGrid() ? 1 : 0, autres, nbDefinitions);
    // k walks autres in the order the first loop filled it. Both loops must test the same keys, or
    // the widths would shift to the wrong columns or run past the end.
    size_t k = 0;
    for (int i = 0; i < s.reponses->NbColonnes(); ++i) {
        const std::string& cle = s.reponses->Colonnes[static_cast<size_t>(i)];
        setColumnWidth(i, cle == "DEF" || cle == "DFS" ? def : autres[k++]);
    }
}

void GrilleReponses::resizeEvent(QResizeEvent* e) {
    // The base class goes first. The rows then counted are whole ones: a viewport of 250 pixels
    // with rows of 24 gives 10, and never less than 1, so that a page move in keyPressEvent has a
    // length.
    QTableView::resizeEvent(e);
    // The page of the keyboard and of the answers table: the rows the grid shows whole.
    if (SourceGrille& s = modele_->Source(); s.reponses != nullptr)
        s.reponses->NbLignesVisibles = std::max(1, viewport()->height() / std::max(1, verticalHeader()->defaultSectionSize()));
    AjusteLargeurDefinitions();
}

// The hint of a cell: several lines (words of an entry, definitions, variants) show at once
// when the pointer reaches the cell; one line shows after the usual pause, and only when the
// cell does not show it whole.
bool GrilleReponses::Bulle(const QPoint& pos, const QPoint& global, bool pause) {
    // Off the cells the index is invalid, its row is -1 and Ligne answers -1, so the lookup before
    // the validity check is harmless.
    const QModelIndex i = indexAt(pos);
    SourceGrille& s = modele_->Source();
    const int32_t n = modele_->Ligne(i.row());
    if (!i.isValid() || n < 0 || s.reponses == nullptr) {
        QToolTip::hideText();
        // Forgetting the cell lets its hint show again when the pointer comes back to it.
        celluleBulle_ = QPoint(-1, -1);
        return false;
    }
    const QPoint cellule(i.column(), i.row());
    // Moves inside one cell are ignored, so a hint on show is neither hidden nor placed again. A
    // pause goes on even in the same cell, since one-line hints wait for it.
    if (!pause && cellule == celluleBulle_) return false;
    celluleBulle_ = cellule;
    const std::string cle = Cle(s, i.column());
    const ormaquine::EtatRequete* etat = s.etat ? s.etat() : nullptr;
    const bool regrouper = etat != nullptr && etat->Regrouper;
    const rech::Bulle b = rech::TexteBulle(cle, static_cast<size_t>(n), *s.reponses, s.dico ? s.dico() : nullptr, regrouper);
    const QString t = DepuisCp1252(b.texte);
    const auto& l = s.reponses->LargeursDefinitions;
    // Taken from the last painting of this row's definition; 0 if it has not been painted.
    const int dessinee = static_cast<size_t>(i.row()) < l.size() ? l[static_cast<size_t>(i.row())] : 0;
    const int largeurTexte = QFontMetrics(font()).horizontalAdvance(t);
    const bool montre = !b.texte.empty() && (b.immediate || pause) &&
                        rech::BulleAffichee(b, cle, columnWidth(i.column()), dessinee, largeurTexte);
    if (montre) QToolTip::showText(global, t, viewport());
    else QToolTip::hideText();
    // Holds the text now shown, or nothing; a move inside the same cell returns earlier and leaves
    // it unchanged.
    DerniereBulle = montre ? t : QString();
    return montre;
}

bool GrilleReponses::viewportEvent(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* h = static_cast<QHelpEvent*>(e);
        Bulle(h->pos(), h->globalPos(), true);
        // Handled here in full: the base class would otherwise look for a tooltip in the model and
        // the delegate.
        return true;
    }
    if (e->type() == QEvent::MouseMove) {
        auto* m = static_cast<QMouseEvent*>(e);
        Bulle(m->position().toPoint(), m->globalPosition().toPoint(), false);
    }
    if (e->type() == QEvent::Leave) celluleBulle_ = QPoint(-1, -1);
    return QTableView::viewportEvent(e);
}

// The moves of the keys, current row and top row, are the logic's: a page is the rows shown
// whole, and the top row is always a whole row.
void GrilleReponses::keyPressEvent(QKeyEvent* e) {
    using rech::ToucheGrille;
    ToucheGrille touche = ToucheGrille::Autre;
    switch (e->key()) {
        case Qt::Key_Down: touche = ToucheGrille::Bas; break;
        case Qt::Key_Up: touche = ToucheGrille::Haut; break;
        case Qt::Key_PageDown: touche = ToucheGrille::PageBas; break;
        case Qt::Key_PageUp: touche = ToucheGrille::PageHaut; break;
        case Qt::Key_End: touche = ToucheGrille::Fin; break;
        case Qt::Key_Home: touche = ToucheGrille::Debut; break;
        default: break;
    }
    const SourceGrille& s = modele_->Source();
    const int m = modele_->rowCount();
    // Other keys, and any key in an empty grid, keep Qt's usual handling.
    if (touche == ToucheGrille::Autre || s.reponses == nullptr || m == 0) return QTableView::keyPressEvent(e);
    e->accept();
    // Without a current cell, the first answer's first column is.
    QModelIndex courante = currentIndex();
    if (!courante.isValid()) courante = modele_->index(0, 0);
    // The logic counts rows from 1, the model and the scroll bar from 0, hence the + 1 here and
    // the - 1 on the way back. Scrolling by item makes the bar's value the top row.
    rech::PositionGrille pos{courante.row() + 1, verticalScrollBar()->value() + 1};
    rech::ToucheNavigation(touche, m, std::max(1, s.reponses->NbLignesVisibles), pos);
    // The order matters: setting the current cell can make the view scroll to show it, so the top
    // row chosen by the logic is set last.
    setCurrentIndex(modele_->index(pos.ligne - 1, courante.column()));
    verticalScrollBar()->setValue(pos.defilement - 1);
}

CadreGrille::CadreGrille(GrilleReponses* grille, QWidget* parent) : QWidget(parent), grille_(grille) {
    // The frame becomes the grid's parent: it places the grid and deletes it with itself.
    grille_->setParent(this);
    // A horizontal scroll bar that comes or goes changes the rows' room without a resize here.
    grille_->viewport()->installEventFilter(this);
}

QSize CadreGrille::sizeHint() const { return grille_->sizeHint(); }

QSize CadreGrille::minimumSizeHint() const { return grille_->minimumSizeHint(); }

void CadreGrille::resizeEvent(QResizeEvent*) { Place(); }

bool CadreGrille::eventFilter(QObject* o, QEvent* e) {
    // The remainder test ends the loop, since Place resizes the viewport and brings the event back
    // here. With rows of 24, a height of 240 needs nothing, while a 16-pixel scroll bar leaves
    // 224, which cuts a row and calls Place.
    if (o == grille_->viewport() && e->type() == QEvent::Resize &&
        grille_->viewport()->height() % std::max(1, grille_->verticalHeader()->defaultSectionSize()) != 0)
        Place();
    return QWidget::eventFilter(o, e);
}

void CadreGrille::Place() {
    const int rangee = std::max(1, grille_->verticalHeader()->defaultSectionSize());
    // Twice: what surrounds the rows (frame, header, horizontal scroll bar) is known once placed.
    for (int i = 0; i < 2; ++i) {
        const int autour = grille_->height() - grille_->viewport()->height();
        // In a frame 300 high with 40 around the rows, 260 / 24 gives 10 rows and a grid of 280;
        // the last 20 pixels stay free below it. At least one row is asked for, but the grid never
        // exceeds the frame.
        const int lignes = std::max(1, (height() - autour) / rangee);
        grille_->setGeometry(0, 0, width(), std::min(height(), autour + lignes * rangee));
    }
}

// One row a notch of the wheel.
void GrilleReponses::wheelEvent(QWheelEvent* e) {
    // Qt reports 120 for a usual notch, positive when turned away from the user: -240 is -2
    // notches and moves the top row down by 2. Smaller or purely horizontal moves give 0 and go to
    // the base class; the bar itself keeps the value in its range.
    const int crans = e->angleDelta().y() / 120;
    if (crans == 0) return QTableView::wheelEvent(e);
    verticalScrollBar()->setValue(verticalScrollBar()->value() - crans);
    e->accept();
}
