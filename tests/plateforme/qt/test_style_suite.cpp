// The suite's style draws large frames and tool bars from a small picture of them: the pixels
// must be exactly the default style's, for each element alone over a busy background and for
// whole windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QRandomGenerator>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <memory>
#include <vector>

#include "plateforme/qt/image_gardee.h"
#include "plateforme/qt/style_suite.h"
#include "tests/plateforme/qt/aides_qt.h"

namespace {

// Noise, so that whatever the frame blends over shows in the result.
QImage Fond(QSize taille, QImage::Format format) {
    // The format must hold 32 bits a pixel, since each row is written as QRgb words.
    QImage image(taille, format);
    // The seed is fixed, so two calls with the same size and format give the same noise, and two
    // styles can be compared over identical backgrounds.
    QRandomGenerator hasard(35);
    for (int y = 0; y < image.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The alpha byte is forced to 0xff: an opaque pixel has the same value in RGB32 and in
        // ARGB32_Premultiplied, so one fill serves both formats.
        for (int x = 0; x < image.width(); ++x) ligne[x] = 0xff000000u | (hasard.generate() & 0xffffffu);
    }
    return image;
}

// Number of pixels that differ.
int Differences(const QImage& a, const QImage& b) {
    // A mismatch of size or format gives -1 and not 0, so it fails the tests, which expect exactly
    // 0. Past this check both pictures share their bounds and the loops can index them together.
    if (a.size() != b.size() || a.format() != b.format()) return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        // Pixels are read as 32-bit words and compared whole, alpha byte included, so the callers
        // must pass pictures in a 32-bit format.
        const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) n += la[x] != lb[x];
    }
    return n;
}

using Dessin = std::function<void(QStyle&, QPainter&)>;

// Draws over a fresh copy of the noise at each call: nothing is left from a previous drawing, and
// any difference between two results comes from the style alone.
QImage Rendu(QStyle& style, QSize taille, QImage::Format format, QPainter::RenderHints indications,
            const Dessin& dessin) {
    QImage image = Fond(taille, format);
    QPainter p(&image);
    p.setRenderHints(indications);
    dessin(style, p);
    return image;
}

// One frame to draw. The last three members have defaults so that a row can stop early; forme is
// used for tab frames only, while titre and cochable shape the group box handed to the style as
// its widget.
struct CasCadre {
    const char* nom;
    QStyle::PrimitiveElement element;
    QRect rect;  // inside a picture 20 pixels bigger each way
    QStyle::State etat;
    QTabBar::Shape forme = QTabBar::RoundedNorth;
    bool titre = false;
    bool cochable = false;
};

// The default style's drawing of each case is the reference, and the suite's must match it with no
// pixel of difference, in three pairs of picture format and painter hints.
TEST(StyleSuite, UnCadreSeDessineAuPixelPresCommeLeStyleDeBase) {
    essais_qt::Application();
    // This style belongs to the test and is never installed in the application. The factory
    // returns null for a style it doesn't know, hence the assertion before it is dereferenced.
    std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("fusion")));
    ASSERT_NE(base, nullptr);
    // One suite style lives through all the cases and formats, so a picture kept for one case and
    // wrongly reused for another size, state, shape or palette would show up as a difference.
    plateforme::qt::StyleSuite suite;
    const QStyle::State actif = QStyle::State_Enabled | QStyle::State_Active;
    // The sizes run from full-screen frames down to ones only 40 or 63 pixels wide, and include
    // odd widths and heights, to cover frames that leave little or no middle to stretch between
    // their edges.
    const CasCadre cas[] = {
        {"onglets nord plein ecran", QStyle::PE_FrameTabWidget, QRect(10, 10, 1920, 1040), actif, QTabBar::RoundedNorth},
        {"onglets sud", QStyle::PE_FrameTabWidget, QRect(7, 3, 640, 481), actif, QTabBar::RoundedSouth},
        {"onglets ouest", QStyle::PE_FrameTabWidget, QRect(10, 10, 301, 97), actif, QTabBar::RoundedWest},
        {"onglets est", QStyle::PE_FrameTabWidget, QRect(10, 10, 64, 1000), actif, QTabBar::RoundedEast},
        {"onglets triangulaires", QStyle::PE_FrameTabWidget, QRect(10, 10, 500, 400), actif, QTabBar::TriangularNorth},
        {"onglets inactifs", QStyle::PE_FrameTabWidget, QRect(10, 10, 777, 333), QStyle::State_None, QTabBar::RoundedNorth},
        {"onglets avec le focus", QStyle::PE_FrameTabWidget, QRect(10, 10, 999, 555),
         actif | QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange, QTabBar::RoundedNorth},
        {"onglets petits", QStyle::PE_FrameTabWidget, QRect(10, 10, 63, 95), actif, QTabBar::RoundedNorth},
        {"boite grande avec titre", QStyle::PE_FrameGroupBox, QRect(10, 10, 1900, 230), actif, {}, true},
        {"boite sans titre", QStyle::PE_FrameGroupBox, QRect(5, 10, 321, 123), actif, {}, false},
        {"boite cochable", QStyle::PE_FrameGroupBox, QRect(10, 10, 400, 300), actif, {}, true, true},
        {"boite inactive", QStyle::PE_FrameGroupBox, QRect(10, 10, 97, 641), QStyle::State_None, {}, true},
        {"boite basse", QStyle::PE_FrameGroupBox, QRect(10, 10, 1200, 60), actif, {}, true},
        {"boite etroite", QStyle::PE_FrameGroupBox, QRect(10, 10, 40, 700), actif, {}, true},
        {"petite boite", QStyle::PE_FrameGroupBox, QRect(10, 10, 90, 90), actif, {}, true},
    };
    const QPainter::RenderHints lisse = QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform;
    for (const auto& [format, indications] : {std::pair{QImage::Format_RGB32, QPainter::RenderHints()},
                                              std::pair{QImage::Format_ARGB32_Premultiplied, lisse},
                                              std::pair{QImage::Format_RGB32, lisse}}) {
        for (const CasCadre& c : cas) {
            SCOPED_TRACE(testing::Message() << c.nom << " format " << format << " indications "
                                            << indications.toInt());
            QGroupBox boite(c.titre ? QStringLiteral("Options") : QString());
            boite.setCheckable(c.cochable);
            // Only a group box passes its widget, from which a style can learn about the title and
            // the check box; a tab frame is drawn with a null widget, so its option alone must be
            // enough.
            const QWidget* widget = c.element == QStyle::PE_FrameGroupBox ? &boite : nullptr;
            const Dessin dessin = [&](QStyle& style, QPainter& p) {
                if (c.element == QStyle::PE_FrameTabWidget) {
                    QStyleOptionTabWidgetFrame o;
                    o.rect = c.rect;
                    o.state = c.etat;
                    o.shape = c.forme;
                    o.tabBarSize = QSize(300, 22);
                    // The tab bar lies directly above the frame whatever the shape: with a frame
                    // at y 10 it starts at 10 - 22 = -12, partly outside the picture. Both styles
                    // receive the same values, which is all the comparison needs.
                    o.tabBarRect = QRect(c.rect.x() + 2, c.rect.y() - 22, 300, 22);
                    o.selectedTabRect = QRect(c.rect.x() + 2, c.rect.y() - 22, 80, 22);
                    o.lineWidth = 1;
                    style.drawPrimitive(c.element, &o, &p, widget);
                } else {
                    QStyleOptionFrame o;
                    // initFrom copies the box's palette, font metrics, direction, rectangle and
                    // state, so it must come before the case's own rectangle and state are set;
                    // called after, it would overwrite them.
                    o.initFrom(&boite);
                    o.rect = c.rect;
                    o.state = c.etat;
                    o.lineWidth = 1;
                    style.drawPrimitive(c.element, &o, &p, widget);
                }
            };
            // The picture reaches 20 pixels past the frame's right and bottom edges, so paint that
            // spills over is caught too. For the frame at (7, 3) of 640 x 481 it measures 667 x
            // 504.
            const QSize taille = c.rect.size() + QSize(20, 20) + QSize(c.rect.x(), c.rect.y());
            // Twice through the suite's style: from a new picture, then from the kept one.
            const QImage attendu = Rendu(*base, taille, format, indications, dessin);
            EXPECT_EQ(Differences(Rendu(suite, taille, format, indications, dessin), attendu), 0);
            EXPECT_EQ(Differences(Rendu(suite, taille, format, indications, dessin), attendu), 0);
        }
    }
}

// A group box's see-through middle over a see-through picture, and into pictures of other
// formats (where the suite keeps drawing it from its picture): the default style's pixels.
TEST(StyleSuite, UneBoiteSurUnFondTransparentOuDUnAutreFormatSeDessineCommeLeStyleDeBase) {
    essais_qt::Application();
    std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("fusion")));
    ASSERT_NE(base, nullptr);
    plateforme::qt::StyleSuite suite;
    const QSize taille(1000, 300);
    QImage transparent(taille, QImage::Format_ARGB32_Premultiplied);
    QRandomGenerator hasard(36);
    for (int y = 0; y < transparent.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(transparent.scanLine(y));
        // The random word gives each pixel its own alpha as well as its colour. Premultiplying
        // keeps every colour channel no greater than alpha, as the picture's format requires.
        for (int x = 0; x < transparent.width(); ++x) ligne[x] = qPremultiply(hasard.generate());
    }
    // The first two formats keep the see-through background, premultiplied or not; RGB16 and
    // RGB888 have no alpha, and their pixels take 2 and 3 bytes instead of 4.
    for (const QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_ARGB32, QImage::Format_RGB16,
                                        QImage::Format_RGB888}) {
        for (const bool titre : {true, false}) {
            SCOPED_TRACE(testing::Message() << "format " << format << " titre " << titre);
            QGroupBox boite(titre ? QStringLiteral("Options") : QString());
            const auto rendu = [&](QStyle& style) {
                // Each rendering starts again from the same source picture, so a loss of precision
                // in the conversion, as with RGB16, affects both styles' backgrounds equally.
                QImage image = transparent.convertToFormat(format);
                QPainter p(&image);
                QStyleOptionFrame o;
                o.initFrom(&boite);
                o.rect = QRect(10, 10, 960, 270);
                o.state = QStyle::State_Enabled | QStyle::State_Active;
                o.lineWidth = 1;
                style.drawPrimitive(QStyle::PE_FrameGroupBox, &o, &p, &boite);
                // The painter is ended before the picture is read back, so the conversion sees
                // finished drawing and a picture no longer being painted on.
                p.end();
                // Differences reads four bytes a pixel, so the narrower formats must be widened
                // before they can be compared.
                return image.convertToFormat(QImage::Format_ARGB32);  // compared pixel by pixel
            };
            const QImage attendu = rendu(*base);
            EXPECT_EQ(Differences(rendu(suite), attendu), 0);
        }
    }
}

// Same comparison for the tool bar control, which is drawn with drawControl and not drawPrimitive.
// The bar passed as widget matters here: the cases differ by whether it sits in a main window.
TEST(StyleSuite, UneBarreDOutilsSeDessineAuPixelPresCommeLeStyleDeBase) {
    essais_qt::Application();
    std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("fusion")));
    plateforme::qt::StyleSuite suite;
    QMainWindow fenetre;
    // The main window creates and owns this bar; it must outlive the loop, as the cases hold bare
    // pointers to it.
    auto* barre = fenetre.addToolBar(QStringLiteral("Outils"));
    QToolBar seule;  // outside a main window: no background
    struct Cas {
        QRect rect;
        bool horizontale;
        const QToolBar* barre;
    };
    // The first and last rows are the same apart from the widget, so a picture kept for the
    // window's bar and reused for the lone one would be noticed.
    const Cas cas[] = {
        {QRect(10, 10, 1000, 30), true, barre}, {QRect(0, 5, 97, 64), true, barre},
        {QRect(3, 0, 1500, 65), true, barre},   {QRect(10, 10, 30, 700), false, barre},
        {QRect(10, 10, 1000, 30), true, &seule},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.rect.width() << "x" << c.rect.height() << " horizontale "
                                        << c.horizontale);
        const Dessin dessin = [&](QStyle& style, QPainter& p) {
            QStyleOptionToolBar o;
            o.initFrom(c.barre);
            o.rect = c.rect;
            o.state = QStyle::State_Enabled | QStyle::State_Active;
            // The orientation is given twice, by this flag and by the area below, and the two must
            // agree: a bar without the flag is vertical and goes to the left area.
            if (c.horizontale) o.state |= QStyle::State_Horizontal;
            o.toolBarArea = c.horizontale ? Qt::TopToolBarArea : Qt::LeftToolBarArea;
            o.features = QStyleOptionToolBar::Movable;
            style.drawControl(QStyle::CE_ToolBar, &o, &p, c.barre);
        };
        const QSize taille = c.rect.size() + QSize(20, 20) + QSize(c.rect.x(), c.rect.y());
        const QImage attendu = Rendu(*base, taille, QImage::Format_RGB32, QPainter::TextAntialiasing, dessin);
        EXPECT_EQ(Differences(Rendu(suite, taille, QImage::Format_RGB32, QPainter::TextAntialiasing, dessin), attendu), 0);
        // The same drawing again with the same style object, so that a result reused from the
        // first call is held to the same pixels.
        EXPECT_EQ(Differences(Rendu(suite, taille, QImage::Format_RGB32, QPainter::TextAntialiasing, dessin), attendu), 0);
    }
}

// The group boxes' small drawings kept between starts: a new style (a new start) reads them and
// draws the same pixels as the default style; it reads them indeed (a mark put in the kept pictures
// shows); another fingerprint, another palette or a damaged file draws again; a tab pane is drawn,
// not kept; without the call nothing is kept.
TEST(StyleSuite, LesDessinsGardesEntreDeuxDemarragesDonnentLesPixelsDuStyleDeBase) {
    namespace fs = std::filesystem;
    essais_qt::Application();
    // mkdtemp replaces the six X in place and creates the folder, so it needs a writable,
    // null-terminated buffer; this is why the string is not const and data() is passed.
    std::string modele = (fs::temp_directory_path() / "kb-style-garde-XXXXXX").string();
    ASSERT_NE(::mkdtemp(modele.data()), nullptr);
    const std::string dossier = modele;
    const char* avant = std::getenv("XDG_RUNTIME_DIR");
    // The value is copied at once because setenv may make the pointer from getenv invalid. From
    // here on avant serves only to tell whether the variable existed.
    const std::string ancien = avant != nullptr ? avant : "";
    ::setenv("XDG_RUNTIME_DIR", dossier.c_str(), 1);
    // The place where the kept pictures are expected, below the runtime folder that has just been
    // redirected, so the test neither reads nor changes the user's own.
    const fs::path gardes = fs::path(dossier) / "kalimbor7";
    // Lists the kept pictures by the start of their name; rfind with position 0 matches only at
    // the beginning. A folder not yet created gives an empty list, not an exception.
    const auto fichiers = [&gardes] {
        std::vector<fs::path> f;
        if (fs::exists(gardes))
            for (const auto& e : fs::directory_iterator(gardes))
                if (e.path().filename().string().rfind("style-", 0) == 0) f.push_back(e.path());
        return f;
    };

    std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("fusion")));
    ASSERT_NE(base, nullptr);
    QGroupBox titre(QStringLiteral("Options"));
    QGroupBox sansTitre;
    // The other palette changes two colours and is used with the same titled box, so the palette
    // is what tells this drawing from one already kept.
    QPalette autrePalette = titre.palette();
    autrePalette.setColor(QPalette::Window, QColor(0x30, 0x60, 0x90));
    autrePalette.setColor(QPalette::Shadow, QColor(0x10, 0x20, 0x30));
    // Each frame alone: group boxes with and without a title, another palette, a tab pane, a tool bar.
    const Dessin cadres = [&](QStyle& style, QPainter& p) {
        // The frames don't overlap and all fit in the 940 x 900 picture, so one pixel read further
        // down can be tied to one frame. The third box is only 40 pixels wide, the narrow case.
        for (auto [boite, rect, palette] : {std::tuple{&titre, QRect(10, 10, 900, 230), titre.palette()},
                                            std::tuple{&sansTitre, QRect(10, 250, 300, 120), sansTitre.palette()},
                                            std::tuple{&titre, QRect(320, 250, 40, 300), titre.palette()},
                                            std::tuple{&titre, QRect(400, 250, 500, 200), autrePalette}}) {
            QStyleOptionFrame o;
            o.initFrom(boite);
            o.rect = rect;
            // Set after initFrom, which would otherwise put the box's own palette back and make
            // the fourth frame a repeat of the titled kind.
            o.palette = palette;
            o.state = QStyle::State_Enabled | QStyle::State_Active;
            o.lineWidth = 1;
            style.drawPrimitive(QStyle::PE_FrameGroupBox, &o, &p, boite);
        }
        QStyleOptionTabWidgetFrame volet;
        volet.rect = QRect(10, 580, 700, 300);
        volet.state = QStyle::State_Enabled | QStyle::State_Active;
        volet.tabBarSize = QSize(300, 22);
        volet.tabBarRect = QRect(12, 558, 300, 22);
        volet.selectedTabRect = QRect(12, 558, 80, 22);
        volet.lineWidth = 1;
        style.drawPrimitive(QStyle::PE_FrameTabWidget, &volet, &p, nullptr);
    };
    const QSize taille(940, 900);
    const QImage attendu = Rendu(*base, taille, QImage::Format_RGB32, QPainter::RenderHints(), cadres);
    // Each call makes its own style and destroys it on return, which stands for one start of a
    // program. An empty argument leaves out GardeDessins, and with it any keeping on disk.
    const auto rendu = [&](const std::string& empreinte) {
        plateforme::qt::StyleSuite suite;
        if (!empreinte.empty()) suite.GardeDessins(empreinte);
        return Rendu(suite, taille, QImage::Format_RGB32, QPainter::RenderHints(), cadres);
    };

    // Without the call, nothing is kept.
    EXPECT_EQ(Differences(rendu(""), attendu), 0);
    EXPECT_TRUE(fichiers().empty());
    // The first start draws and keeps one picture per kind of group box; the next reads them.
    EXPECT_EQ(Differences(rendu("empreinte-essai"), attendu), 0);
    const std::vector<fs::path> premiers = fichiers();
    // The four group boxes of cadres give four files; the tab pane drawn with them adds none.
    EXPECT_EQ(premiers.size(), 4u);
    EXPECT_EQ(Differences(rendu("empreinte-essai"), attendu), 0);
    // The second start must leave the same set of files: a new name here would mean that it had
    // not recognised the first start's pictures.
    EXPECT_EQ(fichiers(), premiers);

    // A mark: every kept picture made of one opaque colour, with its own fingerprint.
    const auto marque = [&](const fs::path& f, QRgb couleur) {
        // An ASSERT inside this lambda leaves only the lambda, not the test: the failure is
        // recorded and the loop goes on to the next file.
        std::ifstream lu(f, std::ios::binary);
        const std::string octets((std::istreambuf_iterator<char>(lu)), std::istreambuf_iterator<char>());
        const std::size_t debut = octets.find("empreinte-essai");
        ASSERT_NE(debut, std::string::npos);
        // The stored fingerprint can be longer than the text given to GardeDessins, so its length
        // is read from the file: two bytes, low one first, that begin four bytes before the text.
        // Bytes 0x2C and 0x01 would give 44 + 256 = 300. The casts to uint8_t stop a negative char
        // from filling the upper bits.
        const std::size_t longueur = std::size_t(uint8_t(octets[debut - 4])) | std::size_t(uint8_t(octets[debut - 3])) << 8;
        const std::string empreinte = octets.substr(debut, longueur);
        // The whole fingerprint read from the file is needed to have the header accepted, and
        // again to write the picture back under it.
        const auto entete = plateforme::qt::LitEnteteImage(octets, empreinte);
        ASSERT_TRUE(entete.has_value());
        // Same width, height and format as the picture replaced, so that only its colour changes
        // and the style has no other reason to refuse it.
        QImage uni(entete->largeur, entete->hauteur, entete->format);
        uni.fill(couleur);
        ASSERT_TRUE(plateforme::qt::GardeImage(f.string(), empreinte, uni));
    };
    for (const fs::path& f : premiers) marque(f, qRgb(255, 0, 255));
    const QImage marquee = rendu("empreinte-essai");
    // Magenta can only come from the marked files. Point (500, 100) lies well inside the first
    // box, which covers x 10 to 909 and y 10 to 239, so the middle of the frame comes from the
    // kept picture too.
    EXPECT_EQ(marquee.pixel(500, 100), qRgb(255, 0, 255));  // the box with a title
    EXPECT_EQ(marquee.pixel(150, 300), qRgb(255, 0, 255));  // the box without
    EXPECT_EQ(marquee.pixel(600, 300), qRgb(255, 0, 255));  // the other palette's
    // Point (300, 700) is inside the pane, which covers y 580 to 879. It must match the default
    // style, since no file stands for the pane.
    EXPECT_EQ(marquee.pixel(300, 700), attendu.pixel(300, 700));  // the tab pane, drawn

    // Another fingerprint: drawn again, the default style's pixels.
    EXPECT_EQ(Differences(rendu("autre-empreinte"), attendu), 0);
    // Damaged pictures (cut short): drawn again and kept again.
    for (const fs::path& f : fichiers()) fs::resize_file(f, fs::file_size(f) / 2);
    // No difference here shows that neither a truncated file nor an earlier magenta picture was
    // used.
    EXPECT_EQ(Differences(rendu("empreinte-essai"), attendu), 0);
    // Run a second time to check what the previous call kept in place of the damaged files.
    EXPECT_EQ(Differences(rendu("empreinte-essai"), attendu), 0);

    // The application's style asked to keep them: a window's group box kept at its first paint,
    // then read by the next start's style, the default style's pixels both times.
    fs::remove_all(gardes);
    // The application takes ownership of the style and deletes the one before it, so each call
    // must be given a new object.
    const auto fenetre = [](QStyle* style) {
        QApplication::setStyle(style);
        // Asked for only when the suite's style is installed, and after setStyle, since the call
        // takes no style and concerns the application's current one.
        if (dynamic_cast<plateforme::qt::StyleSuite*>(style) != nullptr) plateforme::qt::GardeDessinsDuStyle();
        QWidget w;
        auto* disposition = new QVBoxLayout(&w);
        // The layout belongs to w and gives it the box as a child, so all are freed when w goes
        // out of scope.
        disposition->addWidget(new QGroupBox(QStringLiteral("Cherchez un nouveau tirage")));
        QImage image(QSize(700, 300), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        w.resize(image.size());
        // render paints the window into the picture without showing it on a screen.
        w.render(&image);
        return image;
    };
    const QImage fenetreAttendue = fenetre(QStyleFactory::create(QStringLiteral("fusion")));
    EXPECT_EQ(Differences(fenetre(new plateforme::qt::StyleSuite), fenetreAttendue), 0);
    // The window holds a single group box, hence one file; the count must still be 1 after the
    // second start.
    EXPECT_EQ(fichiers().size(), 1u);
    EXPECT_EQ(Differences(fenetre(new plateforme::qt::StyleSuite), fenetreAttendue), 0);
    EXPECT_EQ(fichiers().size(), 1u);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));  // as the other tests find it

    // Puts the variable back as it was: a variable that was absent is removed, not left set to an
    // empty value, since programs may treat the two differently.
    if (avant != nullptr) ::setenv("XDG_RUNTIME_DIR", ancien.c_str(), 1);
    else ::unsetenv("XDG_RUNTIME_DIR");
    fs::remove_all(dossier);
}

// A window of tabs and group boxes, as the programs' main windows are made.
std::unique_ptr<QMainWindow> Fenetre(QTabWidget::TabPosition position, int onglet, bool actif) {
    // Every widget made below ends up owned by the window through a layout, a tab or a tool bar,
    // so destroying the returned pointer frees them all.
    auto fenetre = std::make_unique<QMainWindow>();
    auto* outils = fenetre->addToolBar(QStringLiteral("Outils"));
    outils->addAction(QStringLiteral("Débuter"));
    outils->addAction(QStringLiteral("Tirage F4"));
    // Only the West case gets a second, vertical tool bar, so that both orientations are painted
    // in a real window.
    if (position == QTabWidget::West) {
        auto* gauche = new QToolBar;
        gauche->addAction(QStringLiteral("Chrono"));
        fenetre->addToolBar(Qt::LeftToolBarArea, gauche);
    }
    auto* onglets = new QTabWidget;
    fenetre->setCentralWidget(onglets);
    onglets->setTabPosition(position);
    auto* page = new QWidget;
    auto* disposition = new QVBoxLayout(page);
    auto* titre = new QGroupBox(QStringLiteral("Cherchez un nouveau tirage"));
    // Building the layout with the box as parent installs it, which is why the next line can reach
    // it through titre->layout().
    new QVBoxLayout(titre);
    titre->layout()->addWidget(new QLabel(QStringLiteral("Tirage inconnu")));
    auto* sansTitre = new QGroupBox;
    auto* grandTitre = new QGroupBox(QStringLiteral("Score"));  // its frame starts lower
    QFont police = grandTitre->font();
    police.setPixelSize(30);
    grandTitre->setFont(police);
    auto* cochable = new QGroupBox(QStringLiteral("Nouveautés"));
    cochable->setCheckable(true);
    cochable->setChecked(onglet == 0);
    auto* interieur = new QTabWidget;
    // A group box inside a tab pane, itself inside the outer pane, checks frames drawn over other
    // frames.
    interieur->addTab(new QGroupBox(QStringLiteral("Score")), QStringLiteral("Base de mots utilisée"));
    interieur->addTab(new QWidget, QStringLiteral("Composition des tirages"));
    // The last arguments share the height out as 3:1:2:2:4, so the boxes get different heights in
    // one window and change with the window's size.
    disposition->addWidget(titre, 3);
    disposition->addWidget(sansTitre, 1);
    disposition->addWidget(grandTitre, 2);
    disposition->addWidget(cochable, 2);
    disposition->addWidget(interieur, 4);
    onglets->addTab(page, QStringLiteral("Entraînement"));
    onglets->addTab(new QCheckBox(QStringLiteral("Paramètres")), QStringLiteral("Paramètres"));
    onglets->setCurrentIndex(onglet);
    // Disabling the window disables its children as well, so the whole content is painted in its
    // disabled look.
    fenetre->setEnabled(actif);
    return fenetre;
}

// The window is shown and its pending events are run first, so that layouts and polishing are
// finished before the picture is taken; otherwise two windows could be caught at different stages.
QImage RenduFenetre(QMainWindow& fenetre, QSize taille) {
    fenetre.resize(taille);
    fenetre.show();
    QApplication::processEvents();
    QImage image(taille, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is filled before rendering; whatever the window
    // leaves unpainted is then equal in both pictures.
    image.fill(Qt::white);
    fenetre.render(&image);
    return image;
}

// Paints each window under the default style, then a second one built alike under the suite's, and
// compares them. This covers the options Qt itself fills in, which the tests of single frames set
// by hand.
TEST(StyleSuite, UneFenetreDOngletsEtDeBoitesSePeintCommeAvecLeStyleDeBase) {
    essais_qt::Application();
    struct Cas {
        QTabWidget::TabPosition position;
        int onglet;
        bool actif;
        QSize taille;
    };
    // The tab positions turn the pane's frame each way, and the row with tab 1 shows the page that
    // has a lone check box and no group box.
    const Cas cas[] = {
        {QTabWidget::North, 0, true, QSize(1920, 1040)}, {QTabWidget::North, 0, false, QSize(801, 599)},
        {QTabWidget::South, 0, true, QSize(640, 480)},   {QTabWidget::West, 0, true, QSize(1000, 700)},
        {QTabWidget::East, 0, true, QSize(333, 901)},    {QTabWidget::North, 1, true, QSize(1280, 720)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "position " << c.position << " onglet " << c.onglet << " actif "
                                        << c.actif << " " << c.taille.width() << "x" << c.taille.height());
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
        auto avant = Fenetre(c.position, c.onglet, c.actif);
        // The reference must be taken before the style changes: setStyle restyles windows that
        // already exist, this one included.
        const QImage attendu = RenduFenetre(*avant, c.taille);
        // The application owns the new style and deletes the previous one, so nothing here frees
        // it.
        QApplication::setStyle(new plateforme::qt::StyleSuite);
        auto apres = Fenetre(c.position, c.onglet, c.actif);
        EXPECT_EQ(Differences(RenduFenetre(*apres, c.taille), attendu), 0);
        EXPECT_EQ(Differences(RenduFenetre(*avant, c.taille), attendu), 0);  // the same window, restyled
    }
}

// The extension arrows are read only when a bar shows them: a bar too narrow for its items
// shows the same arrow as the default style's, either way round, and it opens the items left out.
TEST(StyleSuite, LaFlecheDUneBarreTropCourteEstCelleDuStyleDeBase) {
    essais_qt::Application();
    struct Cas {
        Qt::LayoutDirection sens;
        Qt::ToolBarArea place;
    };
    // The rows cover a horizontal bar in both reading directions and a vertical bar on the left,
    // because the arrow depends on the direction and on the bar's orientation.
    const Cas cas[] = {{Qt::LeftToRight, Qt::TopToolBarArea}, {Qt::RightToLeft, Qt::TopToolBarArea},
                       {Qt::LeftToRight, Qt::LeftToolBarArea}};
    auto fenetre = [](const Cas& c) {
        auto f = std::make_unique<QMainWindow>();
        // Set on the window before its bars are added; children without a direction of their own
        // inherit it.
        f->setLayoutDirection(c.sens);
        for (const char* titre : {"&Fichier", "&Jeu", "&Partie", "&Joueurs", "&Recherche", "&Club", "&Options", "Aide &?"})
            f->menuBar()->addMenu(QString::fromUtf8(titre))->addAction(QStringLiteral("Ouvrir"));
        auto* barre = new QToolBar(QStringLiteral("Barre d'outils"));
        barre->setMovable(false);
        for (const char* texte : {"Tirage F4", "Choix F5", "Reliquat F6", "Partie F9", "Inscription", "Class. F10"})
            barre->addAction(QString::fromUtf8(texte));
        f->addToolBar(c.place, barre);
        f->setCentralWidget(new QWidget);
        return f;
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "sens " << c.sens << " place " << c.place);
        // Too small for eight menus across or for six tool buttons, in either orientation, so both
        // bars must show their extension arrow.
        const QSize taille(160, 150);
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
        auto avant = fenetre(c);
        const QImage attendu = RenduFenetre(*avant, taille);
        QApplication::setStyle(new plateforme::qt::StyleSuite);
        auto apres = fenetre(c);
        const QImage obtenu = RenduFenetre(*apres, taille);
        // These are the object names Qt gives to its own extension buttons. Checking that they are
        // visible keeps the pixel comparison from passing on a window that shows no arrow at all.
        for (const char* fleche : {"qt_menubar_ext_button", "qt_toolbar_ext_button"}) {
            auto* b = apres->findChild<QToolButton*>(QString::fromLatin1(fleche));
            ASSERT_NE(b, nullptr) << fleche;
            EXPECT_TRUE(b->isVisible()) << fleche;
        }
        EXPECT_EQ(Differences(obtenu, attendu), 0);
        EXPECT_EQ(Differences(RenduFenetre(*avant, taille), attendu), 0);  // the same window, restyled
        // A click on the menu bar's arrow opens the menus left out.
        auto* fleche = apres->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        // Stays at -1 if no popup menu is seen, so the final check fails both when nothing opens
        // and when an empty menu does.
        int nbMenus = -1;
        // Registered before the click, as it has to act while the menu is open. It closes the menu
        // after counting its entries, so the popup doesn't stay open and hold up the test.
        essais_qt::PendantModal([&nbMenus] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                nbMenus = int(menu->actions().size());
                menu->close();
            }
        });
        QTest::mouseClick(fleche, Qt::LeftButton);
        EXPECT_GT(nbMenus, 0);
    }
    // Leaves the application's own direction left to right for the tests that follow.
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

}  // namespace
