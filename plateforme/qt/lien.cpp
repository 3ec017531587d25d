/*
 * Shows an address as an underlined link: pointer entry and exit swap its colour through the
 * palette, and a left click hands the address to the platform.
 */
#include "plateforme/qt/lien.h"

#include <QMouseEvent>

#include "plateforme/processus.h"

namespace plateforme::qt {

LienWeb::LienWeb(const QString& adresse, QWidget* parent) : QLabel(adresse, parent), adresse_(adresse) {
    setCursor(Qt::PointingHandCursor);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    // Measured after the font is set, so the minimum fits the text as drawn.
    setMinimumWidth(sizeHint().width());
    setToolTip(adresse);
}

void LienWeb::Colore(const QColor& couleur) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, couleur);
    setPalette(p);
}

void LienWeb::mouseReleaseEvent(QMouseEvent* e) {
    // A button released outside the label opens nothing.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) OuvreAdresse(adresse_.toStdString());
    QLabel::mouseReleaseEvent(e);
}

void LienWeb::enterEvent(QEnterEvent* e) {
    Colore(Qt::blue);
    QLabel::enterEvent(e);
}

void LienWeb::leaveEvent(QEvent* e) {
    Colore(Qt::black);
    QLabel::leaveEvent(e);
}

}  // namespace plateforme::qt
