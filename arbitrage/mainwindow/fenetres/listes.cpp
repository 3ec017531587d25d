/*
 * Paints list lines character by character in equal-width cells, and a caption whose words sit
 * over chosen cells. The two FixeAspect functions pack a line's look into a QVariantList under an
 * item role; the matching delegate's paint reads it back by position, so both sides must change
 * together. ListeArbitre installs its own delegate and passes Enter and Tab to callbacks.
 * LegendeListe computes its positions from the list's font and viewport, with the same cell width
 * as the delegates.
 */
#include "arbitrage/mainwindow/fenetres/listes.h"

#include <QKeyEvent>
#include <QPainter>

namespace zozodurad::fenetres {

// The underlines travel as one byte per character: {false, true, true} becomes "011". An index of
// 10 or more characters needs no separator for this reason.
void FixeAspect(QListWidgetItem* item, const AspectLigne& a) {
    QByteArray souligne(qsizetype(a.souligne.size()), '0');
    for (size_t i = 0; i < a.souligne.size(); ++i)
        if (a.souligne[i]) souligne[qsizetype(i)] = '1';
    QVariantList v{souligne, a.debutGras, a.finGras, a.rouge};
    item->setData(kRoleAspect, v);
}

// An item with no stored look still paints: the list is then empty, the bounds fall back to -1 and
// the text comes out plain.
void DelegueCaracteres::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const bool choisie = option.state & QStyle::State_Selected;
    p->save();
    p->fillRect(option.rect, choisie ? option.palette.highlight() : option.palette.base());
    const QString texte = index.data(Qt::DisplayRole).toString();
    const QVariantList v = index.data(kRoleAspect).toList();
    const QByteArray souligne = v.value(0).toByteArray();
    const int debutGras = v.value(1, -1).toInt(), finGras = v.value(2, -1).toInt();
    const bool rouge = v.value(3, false).toBool();
    QFont base = option.font;
    // Measured once on the font before bold is set, so a bold stretch does not shift the columns
    // after it.
    const int pas = QFontMetrics(base).horizontalAdvance('R') + 1;
    int x = option.rect.left() + gauche_;
    for (int i = 0; i < texte.size(); ++i) {
        const bool gras = i >= debutGras && i < finGras;
        QFont f = base;
        f.setBold(gras);
        f.setUnderline(i < souligne.size() && souligne[i] == '1');
        p->setFont(f);
        // Without a bold stretch a red line is red throughout; with one, the red is limited to it.
        // Bounds 3 and 6 colour characters 3, 4 and 5.
        const bool enRouge = rouge && (debutGras < 0 || gras);
        p->setPen(choisie ? option.palette.highlightedText().color() : enRouge ? QColor(Qt::red) : option.palette.text().color());
        p->drawText(QRect(x, option.rect.top(), pas, option.rect.height()), Qt::AlignLeft | Qt::AlignVCenter, texte.mid(i, 1));
        x += pas;
    }
    p->restore();
}

void FixeAspect(QListWidgetItem* item, const AspectLigneArbitre& a) {
    QByteArray souligne(qsizetype(a.souligne.size()), '0');
    for (size_t i = 0; i < a.souligne.size(); ++i)
        if (a.souligne[i]) souligne[qsizetype(i)] = '1';
    item->setData(kRoleAspectArbitre, QVariantList{souligne, a.rouge, a.choisie, a.etoile});
}

// Closes the gap by 5 pixels after index 14 and again after 18. With pas = 10, index 14 is at 159,
// 15 at 164 and 19 at 199.
int XCaractereArbitre(int i, int pas) { return 19 + i * pas - (i > 14 ? 5 : 0) - (i > 18 ? 5 : 0); }

void DelegueListeArbitre::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const bool selection = option.state & QStyle::State_Selected;
    const QRect r = option.rect;
    p->save();
    p->fillRect(r, selection ? option.palette.highlight() : option.palette.base());
    const QString texte = index.data(Qt::DisplayRole).toString();
    const QVariantList v = index.data(kRoleAspectArbitre).toList();
    const QByteArray souligne = v.value(0).toByteArray();
    const bool rouge = v.value(1, false).toBool(), choisie = v.value(2, false).toBool(), etoile = v.value(3, false).toBool();
    QFont f = option.font;
    const int pas = QFontMetrics(f).horizontalAdvance('R') + 1;
    const QColor couleur = rouge ? (selection ? QColor(Qt::white) : QColor(Qt::red))
                                 : (selection ? option.palette.highlightedText().color() : option.palette.text().color());
    p->setPen(couleur);
    for (int i = 0; i < texte.size(); ++i) {
        f.setUnderline(i < souligne.size() && souligne[i] == '1');
        p->setFont(f);
        p->drawText(QRect(r.left() + XCaractereArbitre(i, pas), r.top() + 2, pas, r.height() - 2),
                    Qt::AlignLeft | Qt::AlignTop, texte.mid(i, 1));
    }
    // f still carries the underline of the last character, which would otherwise pass to the
    // markers.
    f.setUnderline(false);
    p->setFont(f);
    p->setPen(QColor(Qt::gray));
    p->drawLine(r.right(), r.top(), r.right(), r.bottom());
    p->setPen(couleur);
    p->drawText(QRect(r.left() + 1, r.top() + 2, 2 * pas, r.height() - 2), Qt::AlignLeft | Qt::AlignTop,
                choisie ? QStringLiteral(">>") : QStringLiteral(" "));
    if (etoile) {
        p->setPen(QColor(Qt::magenta));
        p->drawText(QRect(r.left() + 9, r.top() + 2, pas, r.height() - 2), Qt::AlignLeft | Qt::AlignTop, "*");
    }
    p->restore();
}

QSize DelegueListeArbitre::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return QSize(kLargeurColonneListe, kHauteurLigneArbitre);
}

ListeArbitre::ListeArbitre(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new DelegueListeArbitre(this));
    // Valid because sizeHint returns the same constant size whatever the index.
    setUniformItemSizes(true);
}

// QWidget::event would use Tab to move the focus before keyPressEvent saw it, hence the
// interception here.
bool ListeArbitre::event(QEvent* e) {
    // Tab is the list's own key, not a move to the next control.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Tab) {
        keyPressEvent(static_cast<QKeyEvent*>(e));
        return true;
    }
    return QListWidget::event(e);
}

// Enter and Tab stop here even when their callback is empty. Space counts as printable, so it is
// swallowed too; arrows reach the base class.
void ListeArbitre::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (entree) entree();
        return;
    case Qt::Key_Tab:
        if (tabulation) tabulation();
        return;
    default: break;
    }
    // A character key does nothing here (no search by the first letter).
    if (!e->text().isEmpty() && e->text()[0].isPrint()) return;
    QListWidget::keyPressEvent(e);
}

// The list is kept as a plain pointer and read at each paint, so it must outlive the legend.
LegendeListe::LegendeListe(QWidget* parent, QListWidget* liste, int gauche)
    : QLabel(parent), liste_(liste), gauche_(gauche) {}

// The parent must be an ancestor of the list for mapTo to work. Viewport at 12, label at 10,
// gauche_ 4, pas 9: character 3 is at 2 + 4 + 27 = 33.
int LegendeListe::XCaractere(int i) const {
    QFont f = liste_->font();
    const int pas = QFontMetrics(f).horizontalAdvance('R') + 1;
    // The list's items start inside its frame.
    const int origine = liste_->viewport()->mapTo(parentWidget(), QPoint(0, 0)).x() - x();
    return origine + gauche_ + i * pas;
}

void LegendeListe::FixeMots(const std::vector<MotLegende>& mots) {
    mots_ = mots;
    update();
}

void LegendeListe::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Bold goes on this copy alone; XCaractere measures the list's plain font, which keeps the
    // words on the columns.
    QFont f = liste_->font();
    f.setBold(true);
    p.setFont(f);
    p.setPen(palette().windowText().color());
    for (const MotLegende& m : mots_)
        p.drawText(QRect(XCaractere(m.caractere), 0, width(), height()), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf8(m.mot));
}

}  // namespace zozodurad::fenetres
