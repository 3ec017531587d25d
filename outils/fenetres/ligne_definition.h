#pragma once
// Drawing of a definition line with its mark-up, shared by every window that shows definitions:
// '#' the next character large, '*' bold stretches, '+' italic, '^' the next character raised,
// '|' a large bold bar, '>' an arrow before a cross-referenced word. The marks are never drawn.
#include <QStyledItemDelegate>

#include <string_view>

class QPainter;

namespace fenetres {

// The item data that holds a line's Windows-1252 bytes (a QByteArray) in the lists of lines.
inline constexpr int kRoleLigne = Qt::UserRole + 1;

// Draws the line from the item rectangle's top left, character by character.
void DessineLigneDefinition(QPainter& peintre, const QRect& rectangle, std::string_view ligneCp1252,
                            const QColor& couleur);

// The line as plain text: marks removed, the arrow written "→ " (what the list shows to
// accessibility tools and tests).
QString TexteLigneDefinition(std::string_view ligneCp1252);

// The owner draw of a list of definition lines (fixed item height).
class DelegueDefinitions : public QStyledItemDelegate {
public:
    explicit DelegueDefinitions(int hauteurLigne, QObject* parent = nullptr)
        : QStyledItemDelegate(parent), hauteur_(hauteurLigne) {}
    void paint(QPainter* peintre, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int hauteur_;
};

}  // namespace fenetres
