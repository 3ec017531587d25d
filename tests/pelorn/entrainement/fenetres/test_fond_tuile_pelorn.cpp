// The tiles' background of the trainer, drawn by the library's shared drawing in the trainer's
// look, is the very picture the trainer drew on its own before: the former drawing is kept here
// as the reference, and both are compared pixel for pixel at every side the tabs use.
#include <gtest/gtest.h>

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include "pelorn/entrainement/fenetres/tuiles.h"
#include "tests/plateforme/qt/aides_qt.h"

namespace {

// The trainer's own drawing before it went to the library.
QPixmap FondTuileAvant(bool bois, int cote) {
    QPixmap p(cote, cote);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const qreal r = cote / 9.0;
    const QRectF carre(0.5, 0.5, cote - 1.5, cote - 1.5);
    QPainterPath forme;
    forme.addRoundedRect(carre, r, r);
    QLinearGradient degrade(0, 0, cote, cote);
    if (bois) {
        degrade.setColorAt(0, QColor(236, 201, 148));
        degrade.setColorAt(1, QColor(201, 154, 94));
    } else {
        degrade.setColorAt(0, QColor(253, 250, 238));
        degrade.setColorAt(1, QColor(226, 220, 200));
    }
    g.fillPath(forme, degrade);
    if (bois) {
        // Grain: a few wavy darker lines, the same on every tile of a size.
        g.setClipPath(forme);
        QRandomGenerator alea(static_cast<quint32>(cote));
        for (int i = 0; i < 9; ++i) {
            const qreal y = cote * (i + 0.5) / 9.0;
            QPainterPath fil;
            fil.moveTo(0, y);
            const qreal a = cote / 14.0 * (alea.bounded(100) / 100.0 + 0.3);
            fil.cubicTo(cote / 3.0, y - a, 2 * cote / 3.0, y + a, cote, y + a / 2);
            g.setPen(QPen(QColor(150, 100, 50, 40 + alea.bounded(40)), qMax(1.0, cote / 40.0)));
            g.drawPath(fil);
        }
        g.setClipping(false);
    }
    // Bevel: light top-left edge, dark bottom-right edge.
    g.setPen(QPen(QColor(255, 255, 255, 150), qMax(1.0, cote / 30.0)));
    g.drawLine(QPointF(r, 1.5), QPointF(cote - r, 1.5));
    g.drawLine(QPointF(1.5, r), QPointF(1.5, cote - r));
    g.setPen(QPen(bois ? QColor(110, 70, 30) : QColor(140, 135, 120), qMax(1.0, cote / 36.0)));
    g.setBrush(Qt::NoBrush);
    g.drawPath(forme);
    return p;
}

QImage Argb(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32); }

}  // namespace

TEST(FondTuilePelorn, MemesPixelsQueLeDessinDuProgramme) {
    essais_qt::Application();
    for (const bool bois : {true, false})
        for (int cote = 4; cote <= 120; ++cote) {
            SCOPED_TRACE(testing::Message() << (bois ? "bois " : "plastique ") << cote);
            EXPECT_EQ(Argb(pelorn::FondTuile(bois, cote)), Argb(FondTuileAvant(bois, cote)));
        }
}
