/*
 * Paints a letter tile from back to front on a transparent pixmap: the gradient face, fibres
 * clipped to it, the light bevel, the edge, then the straight strokes over all of these. The look
 * comes entirely from the aspect passed in and nothing is kept between calls.
 */
#include "outils/fenetres/fond_tuile.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <algorithm>

namespace fenetres {

namespace {

// A side of 50 with a divisor of 9 gives 5 in whole pixels and about 5.56 otherwise, before the
// minimum applies. The divisor must not be zero.
qreal Rayon(const AspectFondTuile& a, int cote) {
    const qreal r = a.rayonEntier ? qreal(cote / a.diviseurRayon) : cote / qreal(a.diviseurRayon);
    return std::max(a.rayonMin, r);
}

// Wavy darker fibres across the face, from a draw seeded by the side.
void DessineFibres(QPainter& g, const QPainterPath& forme, int cote) {
    g.setClipPath(forme);
    QRandomGenerator alea(static_cast<quint32>(cote));
    for (int i = 0; i < 9; ++i) {
        const qreal y = cote * (i + 0.5) / 9.0;
        QPainterPath fil;
        fil.moveTo(0, y);
        // The bend runs from 0.3 to 1.29 times a fourteenth of the side. This draw comes before
        // the one for the opacity; swapping them would change the grain of every size.
        const qreal a = cote / 14.0 * (alea.bounded(100) / 100.0 + 0.3);
        fil.cubicTo(cote / 3.0, y - a, 2 * cote / 3.0, y + a, cote, y + a / 2);
        g.setPen(QPen(QColor(150, 100, 50, 40 + alea.bounded(40)), qMax(1.0, cote / 40.0)));
        g.drawPath(fil);
    }
    // With the clip still on, the edge drawn later would lose the half of its width that lies
    // outside the face.
    g.setClipping(false);
}

// A few straight strokes, a little slanted, down the face.
void DessineTraits(QPainter& g, int cote) {
    g.setPen(QPen(QColor(0xC4, 0x98, 0x56, 70), 1));
    // The step is at least 3, so the loop advances even on tiny tiles. A side of 30 gives strokes
    // at 6, 11, 16, 21 and 26.
    for (int y = cote / 5; y < cote - 3; y += std::max(3, cote / 6)) g.drawLine(QPointF(3, y), QPointF(cote - 4, y + 1));
}

}  // namespace

QPixmap FondTuile(const AspectFondTuile& a, int cote) {
    QPixmap p(cote, cote);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const qreal r = Rayon(a, cote);
    QPainterPath forme;
    const QRectF face(0.5, 0.5, cote - a.retrait, cote - a.retrait);
    forme.addRoundedRect(face, r, r);
    QLinearGradient degrade(0, 0, cote, cote);
    degrade.setColorAt(0, a.clair);
    degrade.setColorAt(1, a.fonce);
    g.fillPath(forme, degrade);
    if (a.grain == AspectFondTuile::Grain::Fibres) DessineFibres(g, forme, cote);
    if (a.biseau) {
        g.setPen(QPen(QColor(255, 255, 255, 150), qMax(1.0, cote / 30.0)));
        g.drawLine(QPointF(r, 1.5), QPointF(cote - r, 1.5));
        g.drawLine(QPointF(1.5, r), QPointF(1.5, cote - r));
    }
    g.setPen(QPen(a.bord, a.diviseurBord > 0 ? qMax(1.0, cote / a.diviseurBord) : 1.0));
    g.setBrush(Qt::NoBrush);
    if (a.bordRectangleArrondi) g.drawRoundedRect(face, r, r);
    else g.drawPath(forme);
    if (a.grain == AspectFondTuile::Grain::Traits) DessineTraits(g, cote);
    return p;
}

}  // namespace fenetres
