/*
 * Computes small pictures from sizes and colours alone, keeping no state between calls. The
 * texture is worked out pixel by pixel in an opaque image, while the arrow and the eye are
 * antialiased shapes painted on a transparent pixmap.
 */
#include "outils/fenetres/images.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace fenetres {

QPixmap Texture(const QColor& base, int cote) {
    QImage image(cote, cote, QImage::Format_RGB32);
    // A small integer hash of the position gives the grain; sines of whole periods across the
    // tile keep the edges matching, so the tiles join without seams.
    const double deuxPi = 2.0 * 3.14159265358979323846;
    for (int y = 0; y < cote; ++y) {
        for (int x = 0; x < cote; ++x) {
            // Unsigned products wrap around by definition, so large positions are no problem. The
            // top byte modulo 9, less 4, gives a grain from -4 to 4.
            uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
            h = (h ^ (h >> 13)) * 1274126177u;
            const int grain = static_cast<int>((h >> 24) % 9) - 4;
            const double onde = 3.0 * std::sin(deuxPi * x / cote) * std::cos(deuxPi * 2 * y / cote);
            // The wave adds at most 3 either way, so a channel moves by 7 at most. The same shift
            // on all three keeps the tint, and the clamp stops a very light or dark base from
            // leaving 0 to 255.
            const int d = grain + static_cast<int>(onde);
            image.setPixel(x, y, qRgb(std::clamp(base.red() + d, 0, 255), std::clamp(base.green() + d, 0, 255),
                                      std::clamp(base.blue() + d, 0, 255)));
        }
    }
    return QPixmap::fromImage(image);
}

QPixmap FlecheTitre(bool versLaDroite, int largeur, int hauteur, const QColor& couleur) {
    QPixmap p(largeur, hauteur);
    p.fill(Qt::transparent);
    QPainter peintre(&p);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(couleur);
    QPainterPath chemin;
    // The tip lies at mid-height; the small margins keep the smoothed edges inside the picture.
    const double m = hauteur / 2.0;
    if (versLaDroite) {
        chemin.moveTo(1, 2);
        chemin.lineTo(largeur - 1, m);
        chemin.lineTo(1, hauteur - 2);
    } else {
        chemin.moveTo(largeur - 1, 2);
        chemin.lineTo(1, m);
        chemin.lineTo(largeur - 1, hauteur - 2);
    }
    chemin.closeSubpath();
    peintre.drawPath(chemin);
    return p;
}

QPixmap Oeil(int cote, const QColor& couleur) {
    QPixmap p(cote, cote);
    p.fill(Qt::transparent);
    QPainter peintre(&p);
    peintre.setRenderHint(QPainter::Antialiasing);
    QPainterPath amande;
    const double c = cote / 2.0;
    amande.moveTo(1, c);
    // A quadratic curve goes only halfway to its control point: for a side of 16 the lids peak at
    // 4.5 and 11.5, and the pupil, of radius 3.2, spans 4.8 to 11.2, just between them.
    amande.quadTo(c, 1, cote - 1, c);
    amande.quadTo(c, cote - 1, 1, c);
    peintre.setPen(QPen(couleur, 1.5));
    peintre.setBrush(Qt::white);
    peintre.drawPath(amande);
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(couleur);
    peintre.drawEllipse(QPointF(c, c), cote / 5.0, cote / 5.0);
    return p;
}

}  // namespace fenetres
