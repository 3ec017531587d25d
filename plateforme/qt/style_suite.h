#pragma once
// The suite's style: the platform's default style, with the frames of large areas (a tab widget's
// pane, a group box) and the background of a main window's tool bar drawn from a small picture of
// the same element drawn by that style.
//
// The default style draws these as long thin lines and stretched picture edges; Qt's raster engine
// cuts a line longer than about a hundred pixels into one span per pixel or row and hands them to
// its thread pool, which costs more than the pixels (threads started, woken and waited for at the
// first paint). Here the style draws the element once at a small size (64 pixels along each side
// longer than that, a shorter side whole), finds the rows and the columns that repeat in its
// middle, and draws the big element from that picture: the corners as they are, the edges and the
// middle repeated, in pieces small enough to stay on the painting thread. The pixels are the same
// as the default style's.
//
// The extension arrows of menu bars and tool bars (shown only when their items do not fit) are read
// from the style's pictures when first painted or measured, not when the bar is made: reading them
// goes through Qt's picture-format modules, which a first screen otherwise never needs.
//
// The small drawings of the group boxes can be kept between starts (GardeDessinsDuStyle): in the
// session's run-time folder (image_gardee.h), with Qt's version and everything the in-memory key
// names, the palette by its colours. The default style draws a group box's frame from a picture
// file, and reading that file goes through Qt's search of its picture-format modules, which the
// first screen otherwise never needs: a start that finds the kept drawings reads them instead.
// The other frames are drawn from lines, which costs less than reading a file.
//
// Only the default style of this platform (Fusion) and only the cases it covers: a painter with a
// plain translation, full opacity, normal blending, no antialiasing, at a pixel ratio of 1, and an
// element longer than about a hundred pixels. Anything else is drawn by the default style itself.
//
//     QApplication application(argc, argv);
//     plateforme::qt::InstalleStyleSuite();
#include <QProxyStyle>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace plateforme::qt {

class StyleSuite : public QProxyStyle {
public:
    StyleSuite();
    ~StyleSuite() override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap icone, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    // From now on, the group boxes' small drawings are read from and kept in the run-time folder
    // under the fingerprint `empreinte`; an empty one stops it.
    void GardeDessins(std::string empreinte) { empreinteGardee_ = std::move(empreinte); }

    struct Cadre;

private:
    bool DessineParPieces(int element, const QStyleOption* option, QPainter* painter,
                          const QWidget* widget) const;
    const Cadre& CadrePour(int element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const;

    bool baseConnue_ = false;
    std::string empreinteGardee_;
    mutable std::vector<std::unique_ptr<Cadre>> cadres_;  // most recently used last
};

// Sets the suite's style on the application (which owns it). Call once, right after the
// application object is made and before the first window.
void InstalleStyleSuite();

// Has the application's style (when it is the suite's) keep its group boxes' small drawings
// between starts, under the fingerprint of what the default style draws them from besides their
// key: Qt's version (its pictures) and the platform. Right after InstalleStyleSuite.
void GardeDessinsDuStyle();

}  // namespace plateforme::qt
