#include "plateforme/qt/dialogues_entiers.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QWindow>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

#include "plateforme/qt/messages.h"
#include "plateforme/qt/places.h"

namespace plateforme::qt {

QRect CadreDansZone(const QRect& cadre, const QRect& zone) {
    if (!zone.isValid()) return cadre;
    QRect r = cadre;
    r.setWidth(std::min(r.width(), zone.width()));
    r.setHeight(std::min(r.height(), zone.height()));
    r.moveLeft(std::clamp(r.left(), zone.left(), zone.right() + 1 - r.width()));
    r.moveTop(std::clamp(r.top(), zone.top(), zone.bottom() + 1 - r.height()));
    return r;
}

namespace {

// Set on the windows that are no dialogs but are kept whole like them (GardeFenetreEntiere).
constexpr const char* kGardeeEntiere = "kb_gardee_entiere";

bool EstDialogue(const QWidget* w) {
    if (!w->isWindow()) return false;
    const Qt::WindowType genre = w->windowType();
    return (genre == Qt::Dialog || genre == Qt::Sheet || w->property(kGardeeEntiere).toBool()) &&
           !(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

// The last edges seen around a framed window: the window manager's, for a window not yet framed
// when no other one is on screen.
QMargins gDerniersBords;

// Edges a window manager can draw: none below zero, none as large as a window. Read while the
// window manager is still resizing a frame (a loaded machine), a window's edges come out as the
// difference between its old frame and its new client area, which would place it by a frame it
// does not have (out of its monitor, or at the screen's corner).
bool BordsPossibles(const QMargins& b) {
    constexpr int kBordMax = 64, kTitreMax = 128;
    return b.left() >= 0 && b.right() >= 0 && b.bottom() >= 0 && b.top() >= 0 && b.left() <= kBordMax &&
           b.right() <= kBordMax && b.bottom() <= kBordMax && b.top() <= kTitreMax;
}

QMargins BordsDe(const QWidget* f) {
    const QRect c = f->frameGeometry(), g = f->geometry();
    const QMargins b(g.left() - c.left(), g.top() - c.top(), c.right() - g.right(), c.bottom() - g.bottom());
    if (b.isNull()) return b;
    if (!BordsPossibles(b)) return gDerniersBords;  // the same window manager frames them all alike
    gDerniersBords = b;
    return b;
}

// The edges the window manager puts around the dialog: its own once framed, else those of its
// parent (the same window manager frames both alike), else none.
QMargins Bords(const QWidget* w) {
    if (w->isVisible() && w->frameGeometry() != w->geometry()) return BordsDe(w);
    if (const QWidget* p = w->parentWidget())
        if (p->window()->isVisible()) return BordsDe(p->window());
    return {};
}

// A dialog that Qt places itself (no place of its own), its frame centred on its parent's window
// frame; one whose parent is not on screen (none, hidden, closed, never shown), which Qt would
// place over that parent's old or empty place (the screen's top-left corner), on the window a box
// would be shown over (HoteDeBoite), else on the free area of the pointer's screen.
void Centre(QWidget* w) {
    // A message box takes its size as it shows, after this: it takes it now.
    if (qobject_cast<QMessageBox*>(w) != nullptr) {
        QEvent mise(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(w, &mise);
    }
    QWidget* hote = HoteDeBoite(w->parentWidget());
    if (hote == w) hote = nullptr;
    QRect autour;
    QMargins b;
    if (hote != nullptr) {
        b = BordsDe(hote->window());
        autour = hote->window()->geometry().marginsAdded(b);
    } else if (QScreen* e = QGuiApplication::screenAt(QCursor::pos()); e != nullptr) {
        autour = e->availableGeometry();
        b = gDerniersBords;
    } else {
        return;
    }
    if (w->isVisible() && w->frameGeometry() != w->geometry()) b = BordsDe(w);  // framed before
    QRect cadre(QPoint(), w->size().grownBy(b));
    cadre.moveCenter(autour.center());
    if (QScreen* e = QGuiApplication::screenAt(autour.center()); e != nullptr) {
        cadre = CadreDansZone(cadre, e->availableGeometry());
        if (QWindow* natif = w->windowHandle()) natif->setScreen(e);
    }
    // Its client area: the window manager frames it around.
    w->setGeometry(cadre.marginsRemoved(b));
}

void Garde(QWidget* w) {
    const QWidget* parent = w->parentWidget() != nullptr ? w->parentWidget()->window() : nullptr;
    QScreen* ecran = parent != nullptr && parent->isVisible() ? parent->screen() : w->screen();
    if (ecran == nullptr) return;
    const QRect zone = ecran->availableGeometry();
    const QMargins b = Bords(w);
    const QRect cadre = w->geometry().marginsAdded(b);
    const QRect voulu = CadreDansZone(cadre, zone);
    if (voulu == cadre) return;
    if (voulu.size() != cadre.size()) w->resize(voulu.marginsRemoved(b).size().expandedTo(w->minimumSize()));
    w->move(voulu.topLeft());  // a window's place is its frame's
}

class DialoguesEntiers : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override {
        // A size the window manager gives (spontaneous) is its own: on a loaded machine it may
        // pass a window's default size for a moment before the one asked for.
        const bool propreTaille = e->type() == QEvent::Resize && !e->spontaneous();
        if ((e->type() == QEvent::Show || propreTaille) && objet->isWidgetType()) {
            auto* w = static_cast<QWidget*>(objet);
            if (EstDialogue(w)) {
                if (e->type() == QEvent::Show) {
                    // Wide enough for its whole title in the window manager's bar, where it can
                    // grow. A dialog put at a place of its own is brought on its screen before the
                    // window is mapped; the others are centred (Centre), before Qt would place them.
                    const int titre = std::min(LargeurPourTitre(w), w->maximumWidth());
                    if (w->width() < titre) w->resize(titre, w->height());
                    if (w->testAttribute(Qt::WA_Moved)) {
                        Garde(w);
                    } else {
                        Centre(w);
                        // Not a place of its own: centred again at its next showing.
                        QTimer::singleShot(0, w, [f = QPointer<QWidget>(w)] {
                            if (f) f->setAttribute(Qt::WA_Moved, false);
                        });
                    }
                }
                // Once its layout has settled (a dialog grows in steps), and once framed.
                QTimer::singleShot(0, w, [f = QPointer<QWidget>(w)] {
                    if (f && f->isVisible() && EstDialogue(f)) Garde(f);
                });
            }
        }
        return QObject::eventFilter(objet, e);
    }
};

}  // namespace

void GardeFenetreEntiere(QWidget* fenetre) { fenetre->setProperty(kGardeeEntiere, true); }

void GardeDialoguesEntiers() {
    static QObject* filtre = nullptr;
    if (filtre != nullptr || QCoreApplication::instance() == nullptr) return;
    filtre = new DialoguesEntiers(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filtre);
}

}  // namespace plateforme::qt
