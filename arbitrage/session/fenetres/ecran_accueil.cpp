#include "arbitrage/session/fenetres/ecran_accueil.h"

#include <QBackingStore>
#include <QCryptographicHash>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include "arbitrage/session/fenetres/controles.h"
#include "plateforme/qt/apparence.h"
#include "plateforme/qt/ecran_demarrage.h"
#include "plateforme/qt/image_gardee.h"
#include "plateforme/qt/police_suite.h"

namespace zozodurad::fenetres {

using controles::DessineTuilesMot;

namespace {

// The splash's picture: tiles, name and caption over a gradient.
QPixmap DessineSplash() {
    QPixmap px(390, 387);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 387);
    g.setColorAt(0, QColor(0x2A, 0x55, 0x9A));
    g.setColorAt(1, QColor(0x10, 0x24, 0x48));
    p.fillRect(px.rect(), g);
    DessineTuilesMot(p, "ZOZO", 55, 110, 64, 72, 40);
    QFont f = plateforme::qt::PoliceSuite("Arial");
    f.setPixelSize(26);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 200, 390, 40), Qt::AlignCenter, "Zozodurad");
    f.setPixelSize(14);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRect(0, 240, 390, 30), Qt::AlignCenter, "Kalimbor 7 - arbitrage du Quadrimo duplicate");
    return px;
}

// The caption of the splash. A caption whose strip was kept at an earlier start shows the kept
// strip (its text then needs no font engine); another one is written as a label does.
class LegendeSplash : public QLabel {
public:
    using QLabel::QLabel;
    QPixmap gardee;  // the strip of the present text, when kept

protected:
    void paintEvent(QPaintEvent* e) override {
        if (gardee.isNull()) return QLabel::paintEvent(e);
        QPainter(this).drawPixmap(0, 0, gardee);
    }
};

// Drawn at the first start of the session, kept, then read at the next starts: its texts would
// each load a font engine of their own before the main window's.
QPixmap ImageSplash(const std::string& empreinte) {
    const std::string chemin = plateforme::qt::CheminImageGardee(kImageSplash);
    if (!chemin.empty()) {
        QImage gardee = plateforme::qt::LitImageGardee(chemin, empreinte);
        if (gardee.size() == QSize(390, 387)) return QPixmap::fromImage(std::move(gardee));
    }
    QPixmap px = DessineSplash();
    if (!chemin.empty()) plateforme::qt::GardeImage(chemin, empreinte, px.toImage());
    return px;
}

}  // namespace

std::string CheminLegendeSplash(const QString& texte) {
    const QByteArray h = QCryptographicHash::hash(texte.toUtf8(), QCryptographicHash::Blake2b_256).toHex().left(16);
    return plateforme::qt::CheminImageGardee(std::string(kImageSplash) + "-" + h.toStdString());
}

TSplash::TSplash()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      empreinte_(plateforme::qt::EmpreinteRenduTexte()) {
    setObjectName("Splash");
    setFixedSize(390, 387);
    auto* image = new QLabel(this);
    image->setGeometry(0, 0, 390, 387);
    image->setPixmap(ImageSplash(empreinte_));
    labSplash = new LegendeSplash(this);
    labSplash->setObjectName("LabSplash");
    labSplash->setGeometry(0, 387 - 28, 390, 24);
    labSplash->setAlignment(Qt::AlignCenter);
    plateforme::qt::Apparence legende = plateforme::qt::Police("Arial", 13, true);
    legende.texte = Qt::white;
    plateforme::qt::Applique(labSplash, legende);
    if (QScreen* e = screen()) move(e->geometry().center() - rect().center());
}

void TSplash::Ecrit(const QString& texte) {
    auto* legende = static_cast<LegendeSplash*>(labSplash);
    // A strip is kept at the screen's own scale only (a scaled one would blur the text).
    const std::string chemin = devicePixelRatioF() == 1.0 ? CheminLegendeSplash(texte) : std::string();
    const QImage gardee = plateforme::qt::LitImageGardee(chemin, empreinte_);
    legende->gardee = gardee.size() == legende->size() ? QPixmap::fromImage(gardee) : QPixmap();
    labSplash->setText(texte);
    // Only the caption's strip is painted again and handed to the display.
    if (plateforme::qt::EcranDemarrageExpose(this)) plateforme::qt::RepeintEcranDemarrage(labSplash);
    if (!legende->gardee.isNull() || chemin.empty()) return;
    // Not kept yet: the strip as the screen shows it (the picture under the text), in the
    // screen's own picture format, is kept for the next starts.
    QImage::Format format = QImage::Format_RGB32;
    if (QBackingStore* b = backingStore(); b != nullptr && b->paintDevice() != nullptr &&
                                          b->paintDevice()->devType() == QInternal::Image)
        format = static_cast<const QImage*>(b->paintDevice())->format();
    QImage bande(labSplash->size(), format);
    render(&bande, QPoint(), QRegion(labSplash->geometry()));
    plateforme::qt::GardeImage(chemin, empreinte_, bande);
}

}  // namespace zozodurad::fenetres
