#include "plateforme/qt/touches_anterieures.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <set>

#include "plateforme/qt/ecrans.h"

namespace plateforme::qt {

namespace {

constexpr char kNomMarque[] = "_KB_TOUCHES_APRES";

class TouchesAnterieures : public QObject, public QAbstractNativeEventFilter {
public:
    explicit TouchesAnterieures(QWidget* fenetre) : QObject(fenetre), fenetre_(fenetre) {
        fenetre->installEventFilter(this);
        qApp->installEventFilter(this);
        qApp->installNativeEventFilter(this);
    }
    ~TouchesAnterieures() override { qApp->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if ((etat_ != Etat::Affichage && etat_ != Etat::Attente) || type != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        const uint8_t genre = e->response_type & 0x7f;
        // Sent by the server before the mark: typed before the window showed.
        if (genre == XCB_KEY_PRESS || genre == XCB_KEY_RELEASE) return true;
        if (genre == XCB_PROPERTY_NOTIFY) {
            const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
            if (p->window == fenetreX_ && p->atom == atome_) {
                marque_ = p->time;
                etat_ = Etat::Marquee;
                return true;
            }
        }
        return false;
    }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override {
        if (objet == fenetre_) {
            if (e->type() == QEvent::Show) Attend();
            // Its first frame painted and sent to the display: the mark follows it.
            if (e->type() == QEvent::Paint && etat_ == Etat::Affichage) {
                etat_ = Etat::Attente;
                QTimer::singleShot(0, this, &TouchesAnterieures::Marque);
            }
            if (e->type() == QEvent::Hide) etat_ = Etat::Libre;
            return false;
        }
        if (etat_ == Etat::Libre || (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)) return false;
        auto* w = qobject_cast<QWidget*>(objet);
        if (w == nullptr || (w != fenetre_ && !fenetre_->isAncestorOf(w))) return false;
        return Anterieure(static_cast<QKeyEvent*>(e));
    }

private:
    // Libre: no rule (hidden, or no X server); Affichage: shown, its first frame not painted yet;
    // Attente: painted, its mark on the way; Marquee: the mark's time known.
    enum class Etat { Libre, Affichage, Attente, Marquee };

    // Shown: no key reaches it until the mark of its first frame comes back.
    void Attend() {
        xcb_connection_t* c = ConnexionX11();
        etat_ = Etat::Libre;
        admises_.clear();
        if (c == nullptr) return;
        if (atome_ == 0) {
            xcb_intern_atom_reply_t* r =
                xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof kNomMarque - 1, kNomMarque), nullptr);
            if (r == nullptr) return;
            atome_ = r->atom;
            std::free(r);
        }
        fenetreX_ = static_cast<xcb_window_t>(fenetre_->winId());
        etat_ = Etat::Affichage;
    }

    void Marque() {
        xcb_connection_t* c = ConnexionX11();
        if (etat_ != Etat::Attente || c == nullptr) return;
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, fenetreX_, atome_, XCB_ATOM_CARDINAL, 32, 0, nullptr);
        xcb_flush(c);
    }

    bool Anterieure(const QKeyEvent* k) {
        // A key the program makes itself carries no server time: never typed ahead.
        if (k->timestamp() == 0) return false;
        // Not on screen yet, or waiting for the mark: the key came before it.
        if (etat_ == Etat::Affichage || etat_ == Etat::Attente) return true;
        // Older than the mark (the server's milliseconds wrap around).
        if (static_cast<int32_t>(static_cast<uint32_t>(k->timestamp()) - marque_) < 0) return true;
        // A key held down since before the mark repeats until it is released: not typed here.
        const quint32 touche = k->nativeScanCode();
        if (k->type() == QEvent::KeyPress && !k->isAutoRepeat()) {
            admises_.insert(touche);
            return false;
        }
        return !admises_.contains(touche);
    }

    QWidget* fenetre_;
    Etat etat_ = Etat::Libre;
    xcb_atom_t atome_ = 0;
    xcb_window_t fenetreX_ = 0;
    uint32_t marque_ = 0;
    // Keys pressed since the mark: their repeats and their release are theirs.
    std::set<quint32> admises_;
};

}  // namespace

void IgnoreTouchesAnterieures(QWidget* fenetre) {
    if (fenetre != nullptr) new TouchesAnterieures(fenetre);
}

}  // namespace plateforme::qt
