#include "plateforme/qt/ecran_demarrage.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QRect>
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

// The splashes on screen. A modal window shown meanwhile makes them leave the screen before it is
// mapped itself: the program's own requests reach the display in their order, so nothing of a
// splash ever covers it. Watches the application's events only while a splash is on screen.
class Gardien : public QObject {
public:
    static Gardien& Instance() {
        static Gardien* gardien = nullptr;
        if (gardien == nullptr) {
            gardien = new Gardien;
            // Gone with the application, whose events it watches.
            QObject::connect(qApp, &QObject::destroyed, [] { gardien = nullptr; });
            gardien->setParent(qApp);
        }
        return *gardien;
    }

    void Ajoute(QWidget* ecran) {
        if (!fenetres_.contains(ecran)) {
            fenetres_.append(ecran);
            connect(ecran, &QObject::destroyed, this, [this] { Surveille(); });
        }
        Surveille();
    }
    void Ajoute(EcranDemarrageImage* ecran) {
        images_.push_back(ecran);
        Surveille();
    }
    void Retire(EcranDemarrageImage* ecran) {
        images_.erase(std::remove(images_.begin(), images_.end(), ecran), images_.end());
        Surveille();
    }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        // A splash hidden by its program is done with.
        if (evenement->type() == QEvent::Hide && objet->isWidgetType() &&
            fenetres_.removeAll(static_cast<QWidget*>(objet)) > 0)
            Surveille();
        if (evenement->type() == QEvent::Show && objet->isWidgetType()) {
            auto* w = static_cast<QWidget*>(objet);
            if (w->isWindow() && w->isModal() && !fenetres_.contains(w)) {
                const QList<QPointer<QWidget>> fenetres = std::exchange(fenetres_, {});
                for (QWidget* f : fenetres)
                    if (f != nullptr) f->hide();
                for (EcranDemarrageImage* i : std::exchange(images_, {})) i->Ecarte();
                Surveille();
            }
        }
        return false;
    }

private:
    // Watches while a splash may be on screen, not after.
    void Surveille() {
        fenetres_.removeAll(nullptr);
        const bool utile = !fenetres_.isEmpty() || !images_.empty();
        if (utile && !installe_) qApp->installEventFilter(this);
        if (!utile && installe_) qApp->removeEventFilter(this);
        installe_ = utile;
    }

    QList<QPointer<QWidget>> fenetres_;
    std::vector<EcranDemarrageImage*> images_;
    bool installe_ = false;
};

// Shows the splash (see AfficheEcranDemarrage).
void Affiche(QWidget* ecran) {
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
    Gardien::Instance().Ajoute(ecran);
    ecran->show();
    ecran->raise();
    PrepareMemoireFenetre(ecran);
}

// The screen of the display that the application uses (the one $DISPLAY names, the first when it
// names none).
const xcb_screen_t* EcranDeLAffichage(xcb_connection_t* c) {
    int affichage = 0, numero = 0;
    char* hote = nullptr;
    if (xcb_parse_display(nullptr, &hote, &affichage, &numero) == 0) numero = 0;
    std::free(hote);
    const xcb_screen_t* premier = nullptr;
    for (auto e = xcb_setup_roots_iterator(xcb_get_setup(c)); e.rem; xcb_screen_next(&e), --numero) {
        if (premier == nullptr) premier = e.data;
        if (numero == 0) return e.data;
    }
    return premier;
}

// The root window of the application's screen when its visual takes pictures as they are in
// memory: 24-bit colour in 32-bit pixels of the server's byte order (0xffRRGGBB words,
// little-endian), channels where a picture of Qt's has them. Null otherwise.
const xcb_screen_t* RacineAPixelsDirects(xcb_connection_t* c) {
    const xcb_setup_t* reglage = xcb_get_setup(c);
    if (reglage->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) return nullptr;
    bool pixels32 = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(reglage); f.rem; xcb_format_next(&f))
        if (f.data->depth == 24) pixels32 = f.data->bits_per_pixel == 32;
    const xcb_screen_t* racine = EcranDeLAffichage(c);
    if (!pixels32 || racine == nullptr || racine->root_depth != 24) return nullptr;
    for (auto p = xcb_screen_allowed_depths_iterator(racine); p.rem; xcb_depth_next(&p))
        for (auto v = xcb_depth_visuals_iterator(p.data); v.rem; xcb_visualtype_next(&v))
            if (v.data->visual_id == racine->root_visual)
                return v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && v.data->red_mask == 0xFF0000 &&
                               v.data->green_mask == 0xFF00 && v.data->blue_mask == 0xFF
                           ? racine
                           : nullptr;
    return nullptr;
}

}  // namespace

bool EcranDemarrageExpose(const QWidget* ecran) {
    const QWindow* w = ecran->windowHandle();
    return w != nullptr && w->isExposed();
}

void AfficheEcranDemarrage(QWidget* ecran) { Affiche(ecran); }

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

std::unique_ptr<EcranDemarrageImage> EcranDemarrageImage::Montre(const QImage& image) {
    xcb_connection_t* c = ConnexionX11();
    const QScreen* principal = QGuiApplication::primaryScreen();
    if (c == nullptr || principal == nullptr || principal->devicePixelRatio() != 1.0 || image.isNull() ||
        image.devicePixelRatio() != 1.0 || image.width() > 0x7FFF || image.height() > 0x7FFF)
        return nullptr;
    const xcb_screen_t* racine = RacineAPixelsDirects(c);
    if (racine == nullptr) return nullptr;
    // The picture goes in bands that each fit in one request of the core protocol (its length in
    // 4-byte units): a request longer than that would close the connection. A row longer than one
    // request (a picture thousands of pixels wide) is refused.
    const int largeur = image.width(), hauteur = image.height();
    const auto ligne = size_t(largeur) * 4;
    const size_t maxRequete = size_t(xcb_get_setup(c)->maximum_request_length) * 4 - 64;
    if (ligne > maxRequete) return nullptr;
    const int bande = int(maxRequete / ligne);
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    const QRect libre = principal->availableGeometry();
    const int x = libre.x() + (libre.width() - largeur) / 2, y = libre.y() + (libre.height() - hauteur) / 2;
    const xcb_pixmap_t fond = xcb_generate_id(c);
    xcb_create_pixmap(c, 24, fond, racine->root, uint16_t(largeur), uint16_t(hauteur));
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, fond, 0, nullptr);
    for (int haut = 0; haut < hauteur; haut += bande) {
        const int n = std::min(bande, hauteur - haut);
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, fond, gc, uint16_t(largeur), uint16_t(n), 0, int16_t(haut), 0, 24,
                      uint32_t(ligne * size_t(n)), pixels.constScanLine(haut));
    }
    // Values in the order of their masks: background, left out of the window manager's care.
    const uint32_t valeurs[] = {fond, 1};
    const xcb_window_t fenetre = xcb_generate_id(c);
    xcb_create_window(c, 24, fenetre, racine->root, int16_t(x), int16_t(y), uint16_t(largeur), uint16_t(hauteur), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, racine->root_visual,
                      XCB_CW_BACK_PIXMAP | XCB_CW_OVERRIDE_REDIRECT, valeurs);
    // The window holds its background: the server keeps it until the window goes.
    xcb_free_pixmap(c, fond);
    xcb_free_gc(c, gc);
    xcb_map_window(c, fenetre);
    // The requests leave now, without waiting: the picture is on screen one exchange later.
    xcb_flush(c);
    std::unique_ptr<EcranDemarrageImage> ecran(new EcranDemarrageImage(fenetre, QRect(x, y, largeur, hauteur)));
    Gardien::Instance().Ajoute(ecran.get());
    return ecran;
}

EcranDemarrageImage::EcranDemarrageImage(std::uint32_t fenetre, const QRect& place) : fenetre_(fenetre), place_(place) {}

EcranDemarrageImage::~EcranDemarrageImage() {
    if (xcb_connection_t* c = ConnexionX11()) {
        Gardien::Instance().Retire(this);
        xcb_destroy_window(c, fenetre_);
        xcb_flush(c);
    }
}

void EcranDemarrageImage::Ecarte() {
    if (!affiche_) return;
    affiche_ = false;
    if (xcb_connection_t* c = ConnexionX11()) {
        xcb_unmap_window(c, fenetre_);
        xcb_flush(c);
    }
}

}  // namespace plateforme::qt
