// The picture holder's artwork. The textures are quiet on purpose: controls and their captions
// lie over them. Each texture joins its neighbours without a seam: its variations are whole
// periods across the picture and its grain is a hash of the position.
#include "pelorn/entrainement/fenetres/images_pelorn.h"
#include "plateforme/qt/police_suite.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr double kDeuxPi = 2.0 * 3.14159265358979323846;

// A small signed grain in [-amplitude, amplitude] from the position and a seed.
int Grain(int x, int y, uint32_t graine, int amplitude) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + graine * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<int>(h % static_cast<uint32_t>(2 * amplitude + 1)) - amplitude;
}

// A picture of `taille` whose every pixel is the base colour shifted by `ecart`(x, y), written
// line by line (the pictures are drawn at every start).
template <class Ecart>
QPixmap Motif(QSize taille, const QColor& base, const Ecart& ecart) {
    QImage image(taille, QImage::Format_RGB32);
    const int r = base.red(), v = base.green(), b = base.blue();
    for (int y = 0; y < taille.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < taille.width(); ++x) {
            const int d = ecart(x, y);
            ligne[x] = qRgb(std::clamp(r + d, 0, 255), std::clamp(v + d, 0, 255), std::clamp(b + d, 0, 255));
        }
    }
    return QPixmap::fromImage(image);
}

// Green baize for the band of the rack: fine grain and a soft wave down the band.
QPixmap FondHaut() {
    const QSize t = TBMP::kFondHaut;
    return Motif(t, QColor(38, 92, 60), [t](int x, int y) {
        return Grain(x, y, 1, 4) + static_cast<int>(std::lround(4.0 * std::sin(kDeuxPi * y / t.height())));
    });
}

// Linen: faint threads across and down, for the settings.
QPixmap FondParam() {
    const QSize t = TBMP::kFondParam;
    return Motif(t, QColor(214, 224, 236), [](int x, int y) {
        const int fil = (x % 4 == 0 ? -5 : 0) + (y % 4 == 0 ? -5 : 0);
        return fil + Grain(x, y, 2, 3);
    });
}

// Sand with faint diagonal ripples, for the research.
QPixmap FondRecherche() {
    const QSize t = TBMP::kFondRecherche;
    return Motif(t, QColor(236, 228, 208), [t](int x, int y) {
        const double onde = std::sin(kDeuxPi * 6.0 * (x + y) / t.width());
        return static_cast<int>(std::lround(3.0 * onde)) + Grain(x, y, 3, 3);
    });
}

// Squared paper, for the files.
QPixmap FondFichier() {
    const QSize t = TBMP::kFondFichier;
    return Motif(t, QColor(226, 234, 222), [](int x, int y) {
        const int ligne = (x % 20 == 0 || y % 20 == 0) ? -10 : 0;
        return ligne + Grain(x, y, 4, 2);
    });
}

// A sort arrow: a navy triangle on a transparent ground, pointing up when ascending.
QPixmap Fleche(bool croissant) {
    QPixmap p(TBMP::kFleche);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0, 0, 128));
    const double w = p.width(), h = p.height();
    QPainterPath chemin;
    if (croissant) {
        chemin.moveTo(w / 2, 2);
        chemin.lineTo(w - 2, h - 3);
        chemin.lineTo(2, h - 3);
    } else {
        chemin.moveTo(2, 3);
        chemin.lineTo(w - 2, 3);
        chemin.lineTo(w / 2, h - 2);
    }
    chemin.closeSubpath();
    g.drawPath(chemin);
    return p;
}

// A mark of the solution places: a white-ringed disc with a letter (a red "N" for a word new
// to the list, a blue "I" for an invariable word).
QPixmap Marque(const QColor& couleur, QChar lettre) {
    QPixmap p(TBMP::kMarque);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::white, 2));
    g.setBrush(couleur);
    g.drawEllipse(QRectF(2, 2, 28, 28));
    g.setPen(Qt::white);
    QFont f = plateforme::qt::PoliceSuite(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(20);
    g.setFont(f);
    g.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QString(lettre));
    return p;
}

}  // namespace

const QPixmap& TBMP::Image(Numero n) const {
    QPixmap& image = images_[n];
    if (!image.isNull()) return image;
    switch (n) {
        case Fl_D: image = Fleche(false); break;
        case Fl_C: image = Fleche(true); break;
        case FondHaut: image = ::FondHaut(); break;
        case MarqueLXD: image = Marque(QColor(200, 30, 30), QLatin1Char('N')); break;
        case MarqueInv: image = Marque(QColor(30, 60, 180), QLatin1Char('I')); break;
        case FondParam: image = ::FondParam(); break;
        case FondRecherche: image = ::FondRecherche(); break;
        case FondFichier: image = ::FondFichier(); break;
        case kNbImages: break;
    }
    return image;
}

FondMotif::FondMotif(QWidget* parent, const QPixmap& motif, const char* nom) : QWidget(parent), motif_(motif) {
    setObjectName(QString::fromUtf8(nom));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(parent->rect());
    lower();
    parent->installEventFilter(this);
}

bool FondMotif::eventFilter(QObject* objet, QEvent* e) {
    if (objet == parentWidget() && e->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return false;
}

void FondMotif::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.drawTiledPixmap(rect(), motif_);
}

namespace {

QCursor DessineCurseur() {
    QPixmap image(32, 32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The handle, then the lens ringed dark on light so that it reads on any ground.
    p.setPen(QPen(QColor(250, 250, 250), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(19, 19), QPointF(28, 28));
    p.setPen(QPen(QColor(60, 40, 20), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(19, 19), QPointF(28, 28));
    p.setBrush(QColor(210, 235, 255, 170));
    p.setPen(QPen(QColor(250, 250, 250), 4));
    p.drawEllipse(QPointF(12, 12), 8, 8);
    p.setPen(QPen(QColor(20, 20, 60), 2));
    p.drawEllipse(QPointF(12, 12), 8, 8);
    p.end();
    return QCursor(image, 12, 12);
}

}  // namespace

QCursor CurseurPelorn() {
    // Drawn once and shared by every place that shows it (one picture, one system cursor). Never
    // freed: the copies outlive the application object in a program's main.
    static const QCursor* const curseur = new QCursor(DessineCurseur());
    return *curseur;
}

QPixmap ImageSilence() {
    QPixmap image(24, 24);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath hautParleur;
    hautParleur.moveTo(3, 9);
    hautParleur.lineTo(8, 9);
    hautParleur.lineTo(14, 4);
    hautParleur.lineTo(14, 20);
    hautParleur.lineTo(8, 15);
    hautParleur.lineTo(3, 15);
    hautParleur.closeSubpath();
    p.setPen(QPen(QColor(30, 30, 60), 1.5));
    p.setBrush(QColor(90, 90, 120));
    p.drawPath(hautParleur);
    p.setPen(QPen(QColor(200, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 8), QPointF(22, 16));
    p.drawLine(QPointF(22, 8), QPointF(16, 16));
    p.end();
    return image;
}

QPixmap ImageRecherche() {
    QPixmap image(92, 62);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 110, 20), 1.5));
    p.setBrush(QColor(245, 205, 90));
    p.drawRoundedRect(QRectF(10, 14, 22, 8), 2, 2);
    p.drawRoundedRect(QRectF(10, 18, 52, 36), 3, 3);
    p.setPen(QPen(QColor(40, 40, 60), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(68, 42), QPointF(82, 56));
    p.setPen(QPen(QColor(40, 40, 60), 3));
    p.setBrush(QColor(200, 230, 255, 180));
    p.drawEllipse(QPointF(58, 32), 13, 13);
    p.end();
    return image;
}
