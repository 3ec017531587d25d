// The tiles' background of the arbiter, drawn by the library's shared drawing in the arbiter's
// look, is the very picture the arbiter drew on its own before: the former drawing is kept here
// as the reference, and both are compared pixel for pixel at every side the board, the rack and
// the bag use.
#include <gtest/gtest.h>

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

#include "arbitrage/session/fenetres/fond_tuile_arbitre.h"
#include "outils/fenetres/fond_tuile.h"
#include "tests/plateforme/qt/aides_qt.h"

namespace {

// The arbiter's own drawing before it went to the library.
QPixmap FondTuileAvant(int s, bool bois) {
    QPixmap px(s, s);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, s, s);
    if (bois) {
        g.setColorAt(0, QColor(0xF3, 0xDB, 0xA8));
        g.setColorAt(1, QColor(0xD9, 0xB2, 0x72));
    } else {
        g.setColorAt(0, QColor(0xFD, 0xFB, 0xF2));
        g.setColorAt(1, QColor(0xE4, 0xDE, 0xC8));
    }
    const qreal r = std::max(2, s / 7);
    p.setPen(QPen(bois ? QColor(0x8A, 0x62, 0x2A) : QColor(0x9A, 0x94, 0x80), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, s - 2.0, s - 2.0), r, r);
    if (bois) {  // a few grain lines
        p.setPen(QPen(QColor(0xC4, 0x98, 0x56, 70), 1));
        for (int y = s / 5; y < s - 3; y += std::max(3, s / 6)) p.drawLine(QPointF(3, y), QPointF(s - 4, y + 1));
    }
    return px;
}

QImage Argb(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32); }

}  // namespace

TEST(FondTuileArbitre, MemesPixelsQueLeDessinDuProgramme) {
    essais_qt::Application();
    for (const bool bois : {true, false})
        for (int cote = 4; cote <= 120; ++cote) {
            SCOPED_TRACE(testing::Message() << (bois ? "bois " : "plastique ") << cote);
            EXPECT_EQ(Argb(::fenetres::FondTuile(zozodurad::fenetres::AspectFondTuile(bois), cote)),
                      Argb(FondTuileAvant(cote, bois)));
        }
}
