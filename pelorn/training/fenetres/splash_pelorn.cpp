/*
 * Makes the splash from one of two interchangeable widgets: one that paints a stored picture, or a
 * styled label when the stored picture doesn't have the expected size and scale. The label is
 * grabbed at once and stored under the same path and fingerprint, so that a later call can take
 * the picture branch. ImageDuSplash tells the two apart by their dynamic type.
 */
#include "pelorn/training/fenetres/splash_pelorn.h"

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
        // Qt then erases nothing before paintEvent, so the picture must fill the widget:
        // CreeSplash checks its size against the fixed one first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(kLargeur, kHauteur);
    }

    const QImage& Image() const { return image_; }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, image_); }

private:
    QImage image_;
};

}  // namespace

QWidget* CreeSplash(const std::string& empreinte) {
    const std::string chemin = plateforme::qt::CheminImageGardee(kImageSplash);
    QImage gardee = plateforme::qt::LitImageGardee(chemin, empreinte);
    QWidget* splash = nullptr;
    // A null QImage measures 0 x 0, so it fails this test and takes the drawn branch.
    if (gardee.size() == QSize(kLargeur, kHauteur) && gardee.devicePixelRatio() == 1.0) {
        splash = new SplashGarde(std::move(gardee));
    } else {
        splash = SplashDessine();
        // Kept at the screen's own scale only: a scaled picture would blur the text.
        const QPixmap image = splash->grab();
        if (!chemin.empty() && image.devicePixelRatio() == 1.0 && image.size() == QSize(kLargeur, kHauteur))
            plateforme::qt::GardeImage(chemin, empreinte, image.toImage());
    }
    splash->setObjectName(QStringLiteral("Splash"));
    return splash;
}

QImage ImageDuSplash(const QWidget* splash) {
    const auto* garde = dynamic_cast<const SplashGarde*>(splash);
    // A null pointer also fails the cast and gives the null image.
    return garde != nullptr ? garde->Image() : QImage();
}

}  // namespace pelorn::fenetres
