#include "arbitrage/mainwindow/fenetres/listes.h"

#include <QPainter>

namespace zozodurad::fenetres {

void FixeAspect(QListWidgetItem* item, const AspectLigne& a) {
    QByteArray souligne(qsizetype(a.souligne.size()), '0');
    for (size_t i = 0; i < a.souligne.size(); ++i)
        if (a.souligne[i]) souligne[qsizetype(i)] = '1';
    QVariantList v{souligne, a.debutGras, a.finGras, a.rouge};
    item->setData(kRoleAspect, v);
}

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
    const int pas = QFontMetrics(base).horizontalAdvance('R') + 1;
    int x = option.rect.left() + 3;
    for (int i = 0; i < texte.size(); ++i) {
        const bool gras = i >= debutGras && i < finGras;
        QFont f = base;
        f.setBold(gras);
        f.setUnderline(i < souligne.size() && souligne[i] == '1');
        p->setFont(f);
        const bool enRouge = rouge && (debutGras < 0 || gras);
        p->setPen(choisie ? option.palette.highlightedText().color() : enRouge ? QColor(Qt::red) : option.palette.text().color());
        p->drawText(QRect(x, option.rect.top(), pas, option.rect.height()), Qt::AlignLeft | Qt::AlignVCenter, texte.mid(i, 1));
        x += pas;
    }
    p->restore();
}

}  // namespace zozodurad::fenetres
