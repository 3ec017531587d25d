// The character-cell lists (the move-choice list, the game overview, the direct search's lists)
// drawn by their delegates: a joker's underline stays in its own row, under its own letter, with a
// blank pixel line between it and the row below, at each list's font and at every screen scale
// (large fonts).
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <string>

#include "arbitrage/session/fenetres/listes.h"
#include "tests/plateforme/qt/aides_qt.h"

namespace {

using namespace zozodurad;
using namespace zozodurad::fenetres;

// The rows of a list drawn by its delegate on a picture of the screen scale `echelle`.
QImage Rangs(QListWidget& liste, qreal echelle) {
    const QSize taille = liste.viewport()->size();
    QImage image(taille * echelle, QImage::Format_ARGB32);
    image.setDevicePixelRatio(echelle);
    image.fill(Qt::white);
    QPainter p(&image);
    for (int i = 0; i < liste.count(); ++i) {
        QStyleOptionViewItem o;
        o.initFrom(liste.viewport());
        o.font = liste.font();
        o.state &= ~QStyle::State_Selected;
        o.rect = liste.visualItemRect(liste.item(i));
        liste.itemDelegate()->paint(&p, o, liste.model()->index(i, 0));
    }
    return image;
}

struct CasListe {
    const char* nom;
    int pixels;
    int gauche;
};

// A joker's row between two rows whose letters stand close to it (the accent of an É).
struct CasMot {
    const char* nom;
    const char* avant;
    const char* mot;
    int joker;
    const char* apres;
};

// The joker's row drawn with and without its underline: what differs is the underline, checked
// against the row's lines and the letter's cell and ink, in device pixels.
void VerifieSoulignement(const CasListe& c, const CasMot& m, qreal echelle) {
    QListWidget liste;
    liste.setStyleSheet(StyleListeCaracteres(c.pixels));
    liste.setItemDelegate(new DelegueCaracteres(&liste, c.gauche));
    liste.resize(300, 120);
    for (const char* l : {m.avant, m.mot, m.apres}) new QListWidgetItem(QString::fromUtf8(l), &liste);
    liste.show();
    liste.doItemsLayout();
    // The middle row with and without its joker's underline: what differs is the underline.
    AspectLigne joker;
    joker.souligne.assign(size_t(QString::fromUtf8(m.mot).size()), false);
    joker.souligne[size_t(m.joker)] = true;
    FixeAspect(liste.item(1), AspectLigne{});
    const QImage sans = Rangs(liste, echelle);
    FixeAspect(liste.item(1), joker);
    const QImage avec = Rangs(liste, echelle);
    const QRect rang = liste.visualItemRect(liste.item(1));
    const int pas = QFontMetrics(liste.font()).horizontalAdvance('R') + 1;
    // In device pixels: the row's lines, the letter's cell.
    const int haut = int(std::ceil(rang.top() * echelle));
    const int derniere = int(std::floor((rang.bottom() + 1) * echelle)) - 1;
    const int gaucheCase = int(std::floor((rang.left() + c.gauche + m.joker * pas) * echelle));
    const int droiteCase = int(std::ceil((rang.left() + c.gauche + (m.joker + 1) * pas) * echelle)) - 1;
    int xMin = avec.width(), xMax = -1, yMin = avec.height(), yMax = -1;
    for (int y = 0; y < avec.height(); ++y)
        for (int x = 0; x < avec.width(); ++x)
            if (avec.pixel(x, y) != sans.pixel(x, y)) {
                xMin = std::min(xMin, x), xMax = std::max(xMax, x);
                yMin = std::min(yMin, y), yMax = std::max(yMax, y);
            }
    // The letter's ink in its cell.
    int encreBas = -1, encreGauche = avec.width(), encreDroite = -1;
    for (int y = haut; y <= derniere; ++y)
        for (int x = gaucheCase; x <= droiteCase; ++x)
            if (sans.pixel(x, y) != sans.pixel(gaucheCase, haut)) {
                encreBas = std::max(encreBas, y);
                encreGauche = std::min(encreGauche, x), encreDroite = std::max(encreDroite, x);
            }
    const std::string mesures = "rang " + std::to_string(haut) + ".." + std::to_string(derniere) + ", case " +
                                std::to_string(gaucheCase) + ".." + std::to_string(droiteCase) + ", lettre jusqu'à " +
                                std::to_string(encreBas) + ", soulignement " + std::to_string(xMin) + ".." +
                                std::to_string(xMax) + " x " + std::to_string(yMin) + ".." + std::to_string(yMax);
    ASSERT_GE(yMax, 0) << "aucun soulignement; " << mesures;
    ASSERT_GE(encreBas, 0) << mesures;
    // Inside its row, a blank pixel line at least between it and the row's bottom edge.
    EXPECT_GE(yMin, haut) << mesures;
    EXPECT_LT(yMax, derniere) << mesures;
    // Under its own letter: below its ink, close to it, across it and within its cell.
    EXPECT_GT(yMin, encreBas) << mesures;
    EXPECT_LE(yMin - encreBas, 1 + int(std::ceil(echelle))) << mesures;
    EXPECT_GE(xMin, gaucheCase) << mesures;
    EXPECT_LE(xMax, droiteCase) << mesures;
    EXPECT_LE(xMin, encreGauche) << mesures;
    EXPECT_GE(xMax, encreDroite) << mesures;
#ifdef KB_CAPTURES
    QDir().mkpath(KB_CAPTURES);
    // Zoomed four times for a look, pixel for pixel.
    QImage zoom = avec.copy(0, 0, avec.width(), int(std::ceil((liste.visualItemRect(liste.item(2)).bottom() + 3) * echelle)));
    zoom.setDevicePixelRatio(1);
    zoom = zoom.scaled(zoom.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    zoom.save(QString(KB_CAPTURES "/liste_joker_%3_%1_%2.png").arg(c.pixels).arg(int(echelle * 100)).arg(m.nom));
#endif
}

// Zoomed on the real display, the "l" of BlOOM stood as a bar over the "O" of BOOMS below: the
// font's underline fell on the row's last pixel line.
TEST(ListesCaracteres, LeSoulignementDUnJokerResteSousSaLettreDansSonRang) {
    essais_qt::Application();
    const CasListe listes[] = {{"choix", kPixelsListeChoix, 3}, {"aperçu", kPixelsListePartie, 5}};
    const CasMot mots[] = {{"l", "BOOMS", "BlOOM", 1, "BOOMS"}, {"e", "DÉMOULÉE", "DéMOULÉE", 1, "ÉMOULÉE"}};
    for (const CasListe& c : listes)
        for (const CasMot& m : mots)
            for (const qreal echelle : {1.0, 1.25, 1.5, 1.75, 2.0}) {
                SCOPED_TRACE(testing::Message() << c.nom << ' ' << c.pixels << " px, " << m.mot << ", échelle " << echelle);
                VerifieSoulignement(c, m, echelle);
            }
}

// The direct search on a draw (F7) underlines the first added letter of each word in its lists on
// one or two more letters: the same underline, alone on its lines, above the row's last one.
TEST(ListesCaracteres, LaRechercheDirecteSouligneLaLettreAjouteeDansSonRang) {
    essais_qt::Application();
    for (const qreal echelle : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        SCOPED_TRACE(testing::Message() << "échelle " << echelle);
        QListWidget liste;
        liste.setStyleSheet(StyleListeTirageDirect("#D0FFFF"));
        liste.setItemDelegate(new DelegueTirageDirect(&liste, 1));
        liste.resize(300, 120);
        for (const char* l : {"+A : ARTISANE", "+A : RAINATES"}) new QListWidgetItem(QString::fromLatin1(l), &liste);
        liste.show();
        liste.doItemsLayout();
        const QImage image = Rangs(liste, echelle);
        const QRect rang = liste.visualItemRect(liste.item(0));
        const int pas = QFontMetrics(liste.font()).horizontalAdvance('R') + 1;
        // The A of ARTISANE, character 5, underlined: its cell's lines with ink, top to bottom.
        const int haut = int(std::ceil(rang.top() * echelle));
        const int derniere = int(std::floor((rang.bottom() + 1) * echelle)) - 1;
        const int gaucheCase = int(std::ceil((rang.left() + 3 + 5 * pas) * echelle));
        const int droiteCase = int(std::floor((rang.left() + 3 + 6 * pas) * echelle)) - 1;
        const QRgb fond = image.pixel(gaucheCase, haut);
        std::string lignes;
        int soulignement = -1, encreBas = -1;
        for (int y = haut; y <= derniere; ++y) {
            int encre = 0;
            for (int x = gaucheCase; x <= droiteCase; ++x) encre += image.pixel(x, y) != fond ? 1 : 0;
            lignes += std::to_string(encre) + ' ';
            // A line inked across most of the cell below the letter's ink is the underline.
            if (encre > 0 && soulignement < 0 && encreBas >= 0 && y > encreBas + 1 && 2 * encre > droiteCase - gaucheCase)
                soulignement = y;
            if (encre > 0 && soulignement < 0) encreBas = y;
        }
        const std::string mesures = "rang " + std::to_string(haut) + ".." + std::to_string(derniere) + ", encre par ligne " + lignes;
        ASSERT_GE(soulignement, 0) << mesures;
        EXPECT_LE(soulignement - encreBas, 1 + int(std::ceil(echelle))) << mesures;
        // Nothing on the row's last line, across the whole row.
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, derniere) != fond) {
                ADD_FAILURE() << "encre en x=" << x << " sur la dernière ligne; " << mesures;
                break;
            }
    }
}

}  // namespace
