#pragma once
// The splash windows of the programs. A program shows its splash, then loads its lists and builds
// its windows without turning its event loop. On a real display a window shown is not on screen
// yet: the display (through the window manager, for a window it manages) maps it later, and
// whatever was painted before the display exposed it is lost, so the splash stayed an empty
// rectangle. These functions wait for the display and paint at once. A splash that is one
// picture needs neither: the display server draws it (EcranDemarrageImage).
#include <QRect>

#include <cstdint>
#include <memory>

class QImage;
class QWidget;

namespace plateforme::qt {

// A splash on screen leaves it as soon as a modal window shows (a message the program waits on at
// start): a splash that stays above the others would otherwise cover it, and the program would
// seem to hang. It is not shown again.
//
// Shows the splash in front now, without waiting: it is mapped while the program goes on working.
// A splash that stays above the other windows (Qt::WindowStaysOnTopHint) is left out of the
// window manager's care: no frame, no trip through the window manager before it is on screen,
// never the keyboard focus, and it stays above the windows shown after it until it goes. One
// that does not stay above is mapped by the window manager, and the windows shown later cover
// it. A splash not moved by its program is centred on its screen's free area. Its picture is new
// memory for its first paint: backed in one request at its first exposure.
void AfficheEcranDemarrage(QWidget* ecran);

// Shows the splash (in front, as AfficheEcranDemarrage does, unless it was shown already), turns
// the event loop (user input left aside) until the display exposes it, at most about two seconds,
// then paints it and hands the picture to the display.
void MontreEcranDemarrage(QWidget* ecran);

// Whether the display has put the splash on screen: before that, a caption changed needs no paint
// of its own, the first paint shows it.
bool EcranDemarrageExpose(const QWidget* ecran);

// Paints the splash, or only its part that changed (a caption), again at once and hands the
// picture to the display.
void RepeintEcranDemarrage(QWidget* ecran);

// A splash whose whole look is one opaque picture, shown by the display server itself: on an X11
// display that takes the picture as it is, it is the background of a bare window of the display's
// own, which the server draws at the map and whenever the window is uncovered. The window is left
// out of the window manager's care (no frame, never the keyboard focus, above the windows shown
// before it), centred on the free area of the main screen. Nothing of Qt's is made for it: no
// widget, no native window of Qt's, no wait for the display, no paint; the program goes on at once.
// The window leaves the screen when the object goes, which must be before the application.
//
//     auto splash = plateforme::qt::EcranDemarrageImage::Montre(image);
//     if (splash == nullptr) { /* a splash widget, shown with MontreEcranDemarrage */ }
class EcranDemarrageImage {
public:
    // Null, with nothing shown, where the display cannot take the picture as it is: not X11, a
    // screen scaled or of another pixel format than 24-bit colour in 32-bit pixels of the server's
    // byte order, a row of the picture longer than one request of the core protocol, a picture
    // null or larger than a window can be.
    static std::unique_ptr<EcranDemarrageImage> Montre(const QImage& image);
    ~EcranDemarrageImage();
    EcranDemarrageImage(const EcranDemarrageImage&) = delete;
    EcranDemarrageImage& operator=(const EcranDemarrageImage&) = delete;

    // The window's place on the desktop.
    QRect Place() const { return place_; }
    // Whether the window is on screen: until the object goes or a modal window shows.
    bool Affichee() const { return affiche_; }

    // Takes the window off the screen (it goes with the object).
    void Ecarte();

private:
    EcranDemarrageImage(std::uint32_t fenetre, const QRect& place);

    std::uint32_t fenetre_;
    QRect place_;
    bool affiche_ = true;
};

}  // namespace plateforme::qt
