// A window's picture backed at its first exposure: the window paints whole and the same, at the
// size it has then and at the sizes it takes later.
#include <gtest/gtest.h>

#include <QBackingStore>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <memory>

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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre, 30000));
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

// A picture prepared on a thread before the window shows, at a size larger than the window's: at
// the first exposure it takes the window's size and the window paints whole; hidden first, then
// shown, or destroyed without ever showing, the window waits for the thread before its picture
// goes.
TEST(MemoireFenetre, LaFenetrePrechauffeeSePeintEntiereOuPartSansAttendre) {
    essais_qt::Application();
    enum class Suite { Montree, CacheeAvant, DetruiteSansMontrer };
    for (const Suite suite : {Suite::Montree, Suite::CacheeAvant, Suite::DetruiteSansMontrer}) {
        SCOPED_TRACE(static_cast<int>(suite));
        auto fenetre = std::make_unique<Peinte>();
        fenetre->resize(640, 480);
        plateforme::qt::PrechauffeMemoireFenetre(fenetre.get(), QSize(900, 700));
        ASSERT_NE(fenetre->windowHandle(), nullptr) << "the native window is made for it";
        EXPECT_EQ(fenetre->backingStore()->size(), QSize(900, 700));
        if (suite == Suite::DetruiteSansMontrer) {
            plateforme::qt::AttendMemoireFenetre(fenetre.get());
            fenetre.reset();
            continue;
        }
        if (suite == Suite::CacheeAvant) {
            fenetre->show();
            fenetre->hide();
        }
        fenetre->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get(), 30000));
        QApplication::processEvents();
        const QImage image = ImageDuMagasin(*fenetre);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(640, 480) * image.devicePixelRatio());
        EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::red));
        EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1), QColor(Qt::blue));
    }
}
