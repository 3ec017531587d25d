#pragma once
// The owner draw of the move-choice list and of the game overview: each character in a cell of
// its own (the width of "R" plus one pixel), so the columns line up; the jokers of a word
// underlined, a bold stretch, the red lines, as logique/textes.h decides (AspectLigne).
#include <QListWidget>
#include <QStyledItemDelegate>

#include "arbitrage/mainwindow/fenetres/logique/textes.h"

namespace zozodurad::fenetres {

inline constexpr int kRoleAspect = Qt::UserRole + 10;

// Stores the look of a line in its item.
void FixeAspect(QListWidgetItem* item, const AspectLigne& a);

class DelegueCaracteres : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace zozodurad::fenetres
