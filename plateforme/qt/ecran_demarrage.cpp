#include "plateforme/qt/ecran_demarrage.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "plateforme/qt/ecrans.h"
#include "plateforme/qt/memoire_fenetre.h"

namespace plateforme::qt {

namespace {

constexpr int kAttenteMaxMs = 2000;

// Sends the drawing requests still held by the connection to the display, without waiting for the
// display to carry them out: it does so in their order, before anything asked later. Off X11, the
// requests leave and are waited for.
void EnvoieALAffichage() {
    if (xcb_connection_t* c = ConnexionX11()) {
        xcb_flush(c);
        return;
    }
    QGuiApplication::sync();
}

// Makes the picture the background of the splash's native window (created here, not mapped yet):
// the display server then fills the window with it itself, at the map and whenever the window is
// uncovered, with nothing to wait for and nothing to paint on the program's side. Only for the
// common case of an X11 window of 24-bit colour in 32-bit pixels of the server's own byte order
// whose channels are those of the picture's; false, with nothing done, otherwise.
bool DonneFondAuServeur(QWidget* ecran, const QImage& image) {
    xcb_connection_t* c = ConnexionX11();
    if (c == nullptr || image.isNull() || image.size() != ecran->size() || image.devicePixelRatio() != 1.0 ||
        ecran->devicePixelRatioF() != 1.0)
        return false;
    const auto fenetre = static_cast<xcb_window_t>(ecran->winId());
    // The window's depth and visual, asked for together: one exchange with the display.
    const xcb_get_geometry_cookie_t geometrie = xcb_get_geometry(c, fenetre);
    const xcb_get_window_attributes_cookie_t attributs = xcb_get_window_attributes(c, fenetre);
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, geometrie, nullptr);
    xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(c, attributs, nullptr);
    const uint8_t profondeur = g != nullptr ? g->depth : 0;
    const xcb_visualid_t visuel = a != nullptr ? a->visual : 0;
    std::free(g);
    std::free(a);
    if (profondeur != 24 || visuel == 0) return false;
    const xcb_setup_t* reglage = xcb_get_setup(c);
    if (reglage->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) return false;
    bool pixels32 = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(reglage); f.rem; xcb_format_next(&f))
        if (f.data->depth == 24) pixels32 = f.data->bits_per_pixel == 32;
    bool canaux = false;
    for (auto e = xcb_setup_roots_iterator(reglage); e.rem; xcb_screen_next(&e))
        for (auto p = xcb_screen_allowed_depths_iterator(e.data); p.rem; xcb_depth_next(&p))
            for (auto v = xcb_depth_visuals_iterator(p.data); v.rem; xcb_visualtype_next(&v))
                if (v.data->visual_id == visuel)
                    canaux = v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && v.data->red_mask == 0xFF0000 &&
                             v.data->green_mask == 0xFF00 && v.data->blue_mask == 0xFF;
    if (!pixels32 || !canaux) return false;
    // The picture goes in bands that each fit in one request of the core protocol (its length in
    // 4-byte units): a request longer than that would close the connection. A row longer than one
    // request (a picture thousands of pixels wide) takes the usual way.
    const int largeur = image.width(), hauteur = image.height();
    const auto ligne = size_t(largeur) * 4;
    const size_t maxRequete = size_t(reglage->maximum_request_length) * 4 - 64;
    if (ligne > maxRequete) return false;
    const int bande = int(maxRequete / ligne);
    // 0xffRRGGBB words, little-endian: the server's own pixels.
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    const xcb_pixmap_t fond = xcb_generate_id(c);
    xcb_create_pixmap(c, profondeur, fond, fenetre, uint16_t(largeur), uint16_t(hauteur));
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, fond, 0, nullptr);
    for (int y = 0; y < hauteur; y += bande) {
        const int n = std::min(bande, hauteur - y);
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, fond, gc, uint16_t(largeur), uint16_t(n), 0, int16_t(y), 0,
                      profondeur, uint32_t(ligne * size_t(n)), pixels.constScanLine(y));
    }
    xcb_change_window_attributes(c, fenetre, XCB_CW_BACK_PIXMAP, &fond);
    // The window holds the background: the server keeps it until the window goes.
    xcb_free_pixmap(c, fond);
    xcb_free_gc(c, gc);
    return true;
}

// Shows the splash (see AfficheEcranDemarrage); with a picture, true when the display draws it.
bool Affiche(QWidget* ecran, const QImage* image) {
    // A splash that stays above the other windows needs nothing from the window manager: left out
    // of its care, it is mapped at once, with no frame made and put around it, exposed one
    // exchange with the display later, and the window manager neither gives it the keyboard focus
    // nor has anything to undo when it goes. It stays above every window managed meanwhile.
    if (ecran->windowFlags().testFlag(Qt::WindowStaysOnTopHint) && !ecran->testAttribute(Qt::WA_WState_Created))
        ecran->setWindowFlag(Qt::BypassWindowManagerHint);
    // A splash not placed by its program is centred on the free area of its screen: nothing else
    // places a window that the window manager leaves alone.
    if (!ecran->testAttribute(Qt::WA_Moved))
        if (const QScreen* e = ecran->screen()) ecran->move(e->availableGeometry().center() - ecran->rect().center());
    const bool parLeServeur = image != nullptr && DonneFondAuServeur(ecran, *image);
    ecran->show();
    ecran->raise();
    if (parLeServeur) {
        // The map leaves for the display now: the picture is on screen one exchange later.
        EnvoieALAffichage();
        return true;
    }
    PrepareMemoireFenetre(ecran);
    return false;
}

}  // namespace

bool EcranDemarrageExpose(const QWidget* ecran) {
    const QWindow* w = ecran->windowHandle();
    return w != nullptr && w->isExposed();
}

void AfficheEcranDemarrage(QWidget* ecran) { Affiche(ecran, nullptr); }

void MontreEcranDemarrage(QWidget* ecran, const QImage& image) {
    if (!ecran->isVisible() && !image.isNull() && Affiche(ecran, &image)) return;
    MontreEcranDemarrage(ecran);
}

void MontreEcranDemarrage(QWidget* ecran) {
    // A splash shown earlier keeps its place: the windows shown since then stay above it.
    if (!ecran->isVisible()) AfficheEcranDemarrage(ecran);
    // A beat wakes the wait when the display sends nothing.
    QTimer battement;
    battement.start(20);
    QElapsedTimer attente;
    attente.start();
    while (!EcranDemarrageExpose(ecran) && attente.elapsed() < kAttenteMaxMs)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    // The first paint that the exposure asked for.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Exposed, the splash has handed its picture to the display: painting it again would only
    // redo it. Not exposed (no display, or one too slow), it is painted for when it comes.
    if (EcranDemarrageExpose(ecran)) EnvoieALAffichage();
    else RepeintEcranDemarrage(ecran);
}

void RepeintEcranDemarrage(QWidget* ecran) {
    ecran->repaint();
    // The drawing requests leave for the display now, not at the next turn of the event loop.
    QGuiApplication::sync();
}

}  // namespace plateforme::qt
