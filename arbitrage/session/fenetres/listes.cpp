#include "arbitrage/session/fenetres/listes.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zozodurad::fenetres {

void FixeAspect(QListWidgetItem* item, const AspectLigne& a) {
    QByteArray souligne(qsizetype(a.souligne.size()), '0');
    for (size_t i = 0; i < a.souligne.size(); ++i)
        if (a.souligne[i]) souligne[qsizetype(i)] = '1';
    QVariantList v{souligne, a.debutGras, a.finGras, a.rouge};
    item->setData(kRoleAspect, v);
}

namespace {

// The underline of a joker (or of an added letter) under the character cell at `x` of a row whose
// text is centred vertically in `rang`. Drawn here rather than by the font, whose underline falls
// where its own metrics put it: on a row just as tall as its text, the row's last pixel line or
// lower than the letter's foot by four, either way read as a bar over the letters of the row
// below. Here it stands close under the letter's baseline, as wide as the cell less the pixel
// between two cells, and keeps at least one blank pixel line between it and the row's bottom
// edge, counted in the screen's own pixels (large fonts).
void SouligneCase(QPainter* p, const QRect& rang, const QFont& police, int x, int pas, const QColor& couleur) {
    const qreal echelle = p->device() != nullptr ? p->device()->devicePixelRatioF() : 1.0;
    const QFontMetricsF m(police);
    const qreal ligneDeBase = rang.top() + (rang.height() - m.height()) / 2 + m.ascent();
    const int epaisseur = std::max(1, qRound(m.lineWidth() * echelle));
    const int ecart = std::max(1, qRound(echelle));
    const int derniereLigne = int(std::floor((rang.bottom() + 1) * echelle)) - 1;
    const int haut = std::min(qRound(ligneDeBase * echelle) + ecart, derniereLigne - epaisseur);
    const int gauche = qRound(x * echelle), droite = qRound((x + pas - 1) * echelle);
    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    p->fillRect(QRectF(gauche / echelle, haut / echelle, (droite - gauche) / echelle, epaisseur / echelle), couleur);
    p->restore();
}

}  // namespace

QString StyleListeCaracteres(int pixels) {
    return QString("QListWidget { background: #FFFFE1; font: %1px 'Courier New'; }").arg(pixels);
}

void DelegueCaracteres::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const bool choisie = option.state & QStyle::State_Selected;
    p->save();
    // Nothing of a line (a joker's underline) spills onto the next one.
    p->setClipRect(option.rect);
    p->fillRect(option.rect, choisie ? option.palette.highlight() : option.palette.base());
    const QString texte = index.data(Qt::DisplayRole).toString();
    const QVariantList v = index.data(kRoleAspect).toList();
    const QByteArray souligne = v.value(0).toByteArray();
    const int debutGras = v.value(1, -1).toInt(), finGras = v.value(2, -1).toInt();
    const bool rouge = v.value(3, false).toBool();
    QFont base = option.font;
    const int pas = QFontMetrics(base).horizontalAdvance('R') + 1;
    int x = option.rect.left() + gauche_;
    for (int i = 0; i < texte.size(); ++i) {
        const bool gras = i >= debutGras && i < finGras;
        QFont f = base;
        f.setBold(gras);
        p->setFont(f);
        const bool enRouge = rouge && (debutGras < 0 || gras);
        const QColor couleur = choisie ? option.palette.highlightedText().color() : enRouge ? QColor(Qt::red) : option.palette.text().color();
        p->setPen(couleur);
        p->drawText(QRect(x, option.rect.top(), pas, option.rect.height()), Qt::AlignLeft | Qt::AlignVCenter, texte.mid(i, 1));
        if (i < souligne.size() && souligne[i] == '1') SouligneCase(p, option.rect, f, x, pas, couleur);
        x += pas;
    }
    p->restore();
}

QString StyleListeTirageDirect(const char* fond) {
    return QString("QListWidget { background: %1; color: navy; font: bold %2px 'Courier New'; }").arg(fond).arg(kPixelsListeTirageDirect);
}

void DelegueTirageDirect::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const bool choisie = option.state & QStyle::State_Selected;
    const QRect r = option.rect;
    p->save();
    p->setClipRect(r);
    p->fillRect(r, choisie ? option.palette.highlight() : option.palette.base());
    const QString texte = index.data(Qt::DisplayRole).toString();
    const int n = lettresAjoutees_;
    const bool rien = texte.startsWith(n == 0 ? QChar('-') : QChar(' '));
    // The prefix "+E : " or "+EF : ", shown when its letters change from the row above.
    const int debutMot = n == 0 ? 0 : n + 4;
    bool prefixe = n > 0 && !rien;
    if (prefixe && index.row() > 0) {
        const QString avant = index.sibling(index.row() - 1, 0).data(Qt::DisplayRole).toString();
        prefixe = avant.mid(1, n) != texte.mid(1, n);
    }
    // The first occurrences of the added letters in the word (a doubled letter: its first two).
    std::vector<bool> souligne(size_t(texte.size()), false);
    if (n > 0 && !rien) {
        for (int k = 1; k <= n && k < texte.size(); ++k) {
            for (int i = debutMot; i < texte.size(); ++i)
                if (texte[i] == texte[k] && !souligne[size_t(i)]) {
                    souligne[size_t(i)] = true;
                    break;
                }
        }
    }
    QFont base = option.font;
    const int pas = QFontMetrics(base).horizontalAdvance('R') + 1;
    for (int i = 0; i < texte.size(); ++i) {
        if (i < debutMot && !prefixe && !rien) continue;  // blanks in the prefix's place
        const QChar c = texte[i];
        QFont f = base;
        const bool dansMot = i >= debutMot && !rien;
        f.setBold(n > 0 && dansMot && !souligne[size_t(i)]);
        p->setFont(f);
        QColor couleur = rien ? QColor(Qt::red) : c.isLower() ? QColor(Qt::magenta) : QColor(0x000080);
        if (choisie) couleur = Qt::white;
        p->setPen(couleur);
        const int x = r.left() + 3 + i * pas;
        p->drawText(QRect(x, r.top(), pas, r.height()), Qt::AlignLeft | Qt::AlignVCenter, QString(c));
        if (souligne[size_t(i)]) SouligneCase(p, r, f, x, pas, couleur);
    }
    p->restore();
}

void FixeAspect(QListWidgetItem* item, const AspectLigneArbitre& a) {
    QByteArray souligne(qsizetype(a.souligne.size()), '0');
    for (size_t i = 0; i < a.souligne.size(); ++i)
        if (a.souligne[i]) souligne[qsizetype(i)] = '1';
    item->setData(kRoleAspectArbitre, QVariantList{souligne, a.rouge, a.choisie, a.etoile});
}

int XCaractereArbitre(int i, int pas) { return 19 + i * pas - (i > 14 ? 5 : 0) - (i > 18 ? 5 : 0); }

void DelegueListeArbitre::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const bool selection = option.state & QStyle::State_Selected;
    const QRect r = option.rect;
    p->save();
    p->setClipRect(r);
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
    setUniformItemSizes(true);
}

bool ListeArbitre::event(QEvent* e) {
    // Tab is the list's own key, not a move to the next control.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Tab) {
        keyPressEvent(static_cast<QKeyEvent*>(e));
        return true;
    }
    return QListWidget::event(e);
}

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

LegendeListe::LegendeListe(QWidget* parent, QListWidget* liste, int gauche)
    : QLabel(parent), liste_(liste), gauche_(gauche) {}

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
    QFont f = liste_->font();
    f.setBold(true);
    p.setFont(f);
    p.setPen(palette().windowText().color());
    for (const MotLegende& m : mots_)
        p.drawText(QRect(XCaractere(m.caractere), 0, width(), height()), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf8(m.mot));
}

}  // namespace zozodurad::fenetres
