/*
 * Makes the start-up window and reuses its rendered picture from one run to the next.
 * ImageSplashGardee reads the kept picture back and gives a null image when it does not fit;
 * CreeSplash paints the image it receives, or on a null one draws a styled label and stores a grab
 * of it. Both use the same picture name and size, and the caller must pass the same fingerprint
 * for a stored picture to be found again.
 */
#include "pelorn/entrainement/fenetres/splash_pelorn.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <string>
#include <utility>

#include "plateforme/qt/image_gardee.h"

namespace pelorn::fenetres {

namespace {

constexpr Qt::WindowFlags kDrapeaux = Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
constexpr int kLargeur = 390;
constexpr int kHauteur = 387;

// The splash as it is drawn: a label and its style.
QLabel* SplashDessine() {
    auto* splash = new QLabel(QStringLiteral("Pelorn\nChargement en cours..."), nullptr, kDrapeaux);
    splash->setAlignment(Qt::AlignCenter);
    splash->setFixedSize(kLargeur, kHauteur);
    splash->setStyleSheet(QStringLiteral("background:#265c3c;color:white;font:bold 28px Arial"));
    return splash;
}

// The splash showing its kept picture, which covers it whole.
class SplashGarde : public QWidget {
public:
    explicit SplashGarde(QImage image) : QWidget(nullptr, kDrapeaux), image_(std::move(image)) {
        // Qt then skips erasing the background, which holds only while the image covers the whole
        // fixed size.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(kLargeur, kHauteur);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, image_); }

private:
    QImage image_;
};

}  // namespace

QImage ImageSplashGardee(const std::string& empreinte) {
    QImage gardee = plateforme::qt::LitImageGardee(plateforme::qt::CheminImageGardee(kImageSplash), empreinte);
    // A null image has size 0 x 0 and is refused here too. At ratio 2, 390 pixels would cover only
    // 195 units of the width.
    if (gardee.size() != QSize(kLargeur, kHauteur) || gardee.devicePixelRatio() != 1.0) return {};
    return gardee;
}

// The splash has no parent, so the caller must delete it.
QWidget* CreeSplash(const std::string& empreinte, QImage gardee) {
    QWidget* splash = nullptr;
    if (!gardee.isNull()) {
        splash = new SplashGarde(std::move(gardee));
    } else {
        splash = SplashDessine();
        // Kept at the screen's own scale only: a scaled picture would blur the text.
        const std::string chemin = plateforme::qt::CheminImageGardee(kImageSplash);
        // grab() renders the label without showing it; at scale 2 it gives 780 x 774 pixels, which
        // the test below does not keep.
        const QPixmap image = splash->grab();
        if (!chemin.empty() && image.devicePixelRatio() == 1.0 && image.size() == QSize(kLargeur, kHauteur))
            plateforme::qt::GardeImage(chemin, empreinte, image.toImage());
    }
    splash->setObjectName(QStringLiteral("Splash"));
    return splash;
}

}  // namespace pelorn::fenetres
