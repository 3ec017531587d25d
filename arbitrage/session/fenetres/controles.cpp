/*
 * Makes child widgets that carry an object name and belong to their Qt parent, which deletes them,
 * and paints a word as a row of letter tiles.
 */
#include "arbitrage/session/fenetres/controles.h"

#include <QPainter>

#include "plateforme/qt/police_suite.h"

namespace zozodurad::fenetres::controles {

QPushButton* Bouton(QWidget* parent, const char* nom, const char* texte) {
    auto* b = new QPushButton(QString::fromUtf8(texte), parent);
    b->setObjectName(nom);
    b->setCursor(Qt::PointingHandCursor);
    // In a QDialog, push buttons are auto-default: Enter typed in a field could otherwise click
    // one.
    b->setAutoDefault(false);
    return b;
}

QLabel* Label(QWidget* parent, const char* nom, const char* texte) {
    auto* l = new QLabel(QString::fromUtf8(texte), parent);
    l->setObjectName(nom);
    return l;
}

// Tiles spelling a word, for the pictures of the splash and the about box.
void DessineTuilesMot(QPainter& p, const char* mot, qreal x, qreal y, qreal cote, qreal pas, int police) {
    // The painter's state is not restored: hint, font, brush and pen stay changed for the caller.
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = plateforme::qt::PoliceSuite("Arial");
    f.setBold(true);
    f.setPixelSize(police);
    for (int i = 0; mot[i] != 0; ++i) {
        // With cote 36 and pas 40, the third tile starts at x + 80, after a gap of 4.
        const QRectF r(x + i * pas, y, cote, cote);
        p.setBrush(QColor(0xF3, 0xDB, 0xA8));
        p.setPen(QColor(0x8A, 0x62, 0x2A));
        p.drawRoundedRect(r, cote / 9, cote / 9);
        p.setFont(f);
        p.setPen(QColor(0x20, 0x20, 0x20));
        p.drawText(r, Qt::AlignCenter, QString(QChar(mot[i])));
    }
}

QListWidget* Liste(QWidget* parent, const char* nom) {
    auto* l = new QListWidget(parent);
    l->setObjectName(nom);
    return l;
}

}  // namespace zozodurad::fenetres::controles
