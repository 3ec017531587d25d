#pragma once
// A window as the X server holds it (read through the program's own connection, so that every
// request the program sent before is answered first): mapped, framed by the window manager
// (_NET_FRAME_EXTENTS), at the place and size the program asked. A real-display test waits on that
// before it reads a window's place: the window manager frames, places and moves a window in its
// own time, late on a loaded display. The server counts device pixels, Qt logical ones: on a
// screen of large fonts a logical pixel spans more than one device pixel. Link with xcb.
#include <gtest/gtest.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include "tests/plateforme/qt/aides_qt.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>

namespace essais_qt {

struct EtatX11 {
    bool existe = false;
    bool montree = false;     // map state "viewable"
    bool encadree = false;    // the window manager has set _NET_FRAME_EXTENTS
    QRect interieur;          // the client area, in the root window's coordinates
    QMargins bords;           // _NET_FRAME_EXTENTS
};

inline xcb_connection_t* ConnexionQt() {
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

inline EtatX11 LitEtatX11(WId id) {
    EtatX11 e;
    xcb_connection_t* c = ConnexionQt();
    if (c == nullptr || id == 0) return e;
    const auto fenetre = static_cast<xcb_window_t>(id);
    static const xcb_atom_t extents = [c] {
        const char* nom = "_NET_FRAME_EXTENTS";
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> r(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(nom)), nom), nullptr),
            &std::free);
        return r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    }();
    const auto attributs = xcb_get_window_attributes(c, fenetre);
    const auto geometrie = xcb_get_geometry(c, fenetre);
    const xcb_window_t racine = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const auto coin = xcb_translate_coordinates(c, fenetre, racine, 0, 0);
    const auto propriete = xcb_get_property(c, 0, fenetre, extents, XCB_ATOM_CARDINAL, 0, 4);
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> a(
        xcb_get_window_attributes_reply(c, attributs, nullptr), &std::free);
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> g(xcb_get_geometry_reply(c, geometrie, nullptr),
                                                                        &std::free);
    std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> t(
        xcb_translate_coordinates_reply(c, coin, nullptr), &std::free);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> p(xcb_get_property_reply(c, propriete, nullptr),
                                                                        &std::free);
    if (!a || !g || !t) return e;
    e.existe = true;
    e.montree = a->map_state == XCB_MAP_STATE_VIEWABLE;
    e.interieur = QRect(t->dst_x, t->dst_y, g->width, g->height);
    if (p && p->format == 32 && xcb_get_property_value_length(p.get()) == 16) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(p.get()));
        e.encadree = true;
        e.bords = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));  // left, right, top, bottom
    }
    return e;
}

// One length or coordinate as the X server holds it (device pixels) against Qt's (logical pixels of
// `echelle` device pixels each on a screen of large fonts; a coordinate counted from `origine`, the
// corner of the window's screen, which both share): the same when either, rounded as Qt rounds
// it, gives the other (a place the program asked is converted one way, one the window manager
// chose the other).
inline bool MemePixel(int x11, int qt, qreal echelle, int origine = 0) {
    const int x = x11 - origine, q = qt - origine;
    return x == qRound(q * echelle) || q == qRound(x / echelle);
}
inline bool MemeRect(const QRect& x11, const QRect& qt, qreal echelle, QPoint origine = {}) {
    return MemePixel(x11.x(), qt.x(), echelle, origine.x()) && MemePixel(x11.y(), qt.y(), echelle, origine.y()) &&
           MemePixel(x11.width(), qt.width(), echelle) && MemePixel(x11.height(), qt.height(), echelle);
}
inline bool MemesBords(const QMargins& x11, const QMargins& qt, qreal echelle) {
    return MemePixel(x11.left(), qt.left(), echelle) && MemePixel(x11.top(), qt.top(), echelle) &&
           MemePixel(x11.right(), qt.right(), echelle) && MemePixel(x11.bottom(), qt.bottom(), echelle);
}

// Whether the window is shown and framed, and the X server holds the place, size and frame the
// native window has (what the program last asked, or what the window manager made of it: nothing
// asked is still on its way). (Not the widget's record: framed late, a window moved by its frame
// may keep a client place that counts the frame in.)
inline bool EstPosee(const QWidget& w, std::string* pourquoi = nullptr) {
    const QWindow* natif = w.windowHandle();
    std::ostringstream o;
    auto rect = [](const QRect& r) {
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
               std::to_string(r.height());
    };
    auto bords = [](const QMargins& m) {
        return std::to_string(m.left()) + "/" + std::to_string(m.top()) + "/" + std::to_string(m.right()) + "/" +
               std::to_string(m.bottom());
    };
    bool posee = false;
    if (natif == nullptr || !natif->isExposed()) {
        o << "non exposée";
    } else {
        const EtatX11 e = LitEtatX11(natif->winId());
        const qreal echelle = natif->devicePixelRatio();
        const QPoint origine = natif->screen() != nullptr ? natif->screen()->geometry().topLeft() : QPoint();
        if (!e.existe) o << "inconnue du serveur X";
        else if (!e.montree) o << "non affichée par le serveur X";
        else if (!e.encadree) o << "sans _NET_FRAME_EXTENTS";
        else if (!MemeRect(e.interieur, natif->geometry(), echelle, origine) ||
                 !MemesBords(e.bords, natif->frameMargins(), echelle))
            o << "serveur X " << rect(e.interieur) << ", fenêtre native " << rect(natif->geometry()) << " à l'échelle "
              << echelle << ", bords " << bords(e.bords) << " contre " << bords(natif->frameMargins());
        else posee = true;
    }
    if (pourquoi != nullptr) *pourquoi = o.str();
    return posee;
}

// Waits (`ms` at most on the wall clock, far above what a busy display needs) until the window
// is shown, framed and where it was asked to be; fails saying what was missing.
inline ::testing::AssertionResult AttendsPosee(const QWidget& w, int ms = 30000) {
    if (QTest::qWaitFor([&w] { return EstPosee(w); }, ms)) return ::testing::AssertionSuccess();
    std::string pourquoi;
    if (EstPosee(w, &pourquoi)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "fenêtre « " << w.windowTitle().toStdString() << " » pas posée en " << ms
                                         << " ms : " << pourquoi;
}

// Waits until the program has handled every event the X server sent it for the window before
// the call: a property of the window changed now comes back as the last of them (`ms` at most on
// the wall clock), and the events Qt posted while handling them are handled too. A check that the
// window did not move or change in answer to what came before is then proved.
inline ::testing::AssertionResult XTraite(const QWidget& w, int ms = 30000) {
    xcb_connection_t* c = ConnexionQt();
    if (c == nullptr || w.windowHandle() == nullptr) return ::testing::AssertionFailure() << "pas de fenêtre X";
    class Filtre : public QAbstractNativeEventFilter {
    public:
        Filtre(xcb_window_t fenetre, xcb_atom_t atome) : fenetre_(fenetre), atome_(atome) {}
        bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
            if (type != "xcb_generic_event_t") return false;
            const auto* e = static_cast<const xcb_generic_event_t*>(message);
            if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
            const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
            if (p->window == fenetre_ && p->atom == atome_) vu = true;
            return false;
        }
        bool vu = false;

    private:
        xcb_window_t fenetre_;
        xcb_atom_t atome_;
    };
    const char* nom = "_KB_ESSAI_REPERE";
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atome(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(nom)), nom), nullptr), &std::free);
    if (!atome) return ::testing::AssertionFailure() << "atome " << nom;
    const auto fenetre = static_cast<xcb_window_t>(w.windowHandle()->winId());
    Filtre filtre(fenetre, atome->atom);
    qGuiApp->installNativeEventFilter(&filtre);
    static uint32_t compte = 0;
    ++compte;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, fenetre, atome->atom, XCB_ATOM_CARDINAL, 32, 1, &compte);
    xcb_flush(c);
    const bool vu = QTest::qWaitFor([&filtre] { return filtre.vu; }, ms);
    qGuiApp->removeNativeEventFilter(&filtre);
    if (!vu) return ::testing::AssertionFailure() << "repère X non revenu en " << ms << " ms";
    if (!EvenementsTraites(ms)) return ::testing::AssertionFailure() << "évènements non traités en " << ms << " ms";
    return ::testing::AssertionSuccess();
}

}  // namespace essais_qt
