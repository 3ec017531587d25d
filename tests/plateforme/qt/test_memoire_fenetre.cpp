// A window's picture backed at its first exposure: the window paints whole and the same, at the
// size it has then and at the sizes it takes later.
#include <gtest/gtest.h>

#include <QBackingStore>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "plateforme/qt/memoire_fenetre.h"
#include "tests/plateforme/qt/aides_qt.h"

namespace {

// A window painted red with a blue square at its bottom right corner.
class Peinte : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::red);
        p.fillRect(width() - 10, height() - 10, 10, 10, Qt::blue);
    }
};

QImage ImageDuMagasin(QWidget& fenetre) {
    QPaintDevice* support = fenetre.backingStore()->paintDevice();
    if (support == nullptr || support->devType() != QInternal::Image) return {};
    return *static_cast<QImage*>(support);
}

TEST(MemoireFenetre, LaFenetreSePeintEntiereALaPremiereExpositionEtApres) {
    essais_qt::Application();
    Peinte fenetre;
    fenetre.resize(640, 480);
    fenetre.show();
    plateforme::qt::PrepareMemoireFenetre(&fenetre);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    QApplication::processEvents();
    for (const QSize taille : {QSize(640, 480), QSize(900, 700), QSize(300, 200)}) {
        if (fenetre.size() != taille) {
            fenetre.resize(taille);
            fenetre.repaint();
        }
        SCOPED_TRACE(testing::Message() << taille.width() << "x" << taille.height());
        const QImage image = ImageDuMagasin(fenetre);
        ASSERT_FALSE(image.isNull());
        const qreal echelle = image.devicePixelRatio();
        EXPECT_EQ(image.size(), taille * echelle);
        EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::red));
        EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1), QColor(Qt::blue));
        EXPECT_EQ(image.pixelColor(image.width() - 1, 0), QColor(Qt::red));
    }
}

}  // namespace
