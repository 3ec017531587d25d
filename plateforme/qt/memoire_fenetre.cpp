#include "plateforme/qt/memoire_fenetre.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <cstdint>
#include <system_error>
#include <thread>

namespace plateforme::qt {

namespace {

// The whole pages of [debut, debut + taille), as [premiere, derniere): the first and last pages
// may share memory with other data, which is left to its own faults. Empty when there are none.
struct Pages {
    std::uintptr_t premiere = 0, derniere = 0, pas = 0;  // pas: the page size
};
Pages PagesEntieres(const uchar* debut, std::uintptr_t taille) {
    const auto pageTaille = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    if (pageTaille == 0 || debut == nullptr) return {};
    const auto d = reinterpret_cast<std::uintptr_t>(debut);
    const std::uintptr_t premiere = (d + pageTaille - 1) / pageTaille * pageTaille;
    const std::uintptr_t derniere = (d + taille) / pageTaille * pageTaille;
    if (derniere <= premiere) return {};
    return {premiere, derniere, pageTaille};
}

// Backs the whole pages in one request.
void RemplitPages(const Pages& pages) {
    if (pages.derniere <= pages.premiere) return;
#ifdef MADV_POPULATE_WRITE
    // An older kernel refuses the request: the first paint then faults the pages in as before.
    (void)::madvise(reinterpret_cast<void*>(pages.premiere), pages.derniere - pages.premiere, MADV_POPULATE_WRITE);
#endif
}

// At a window's first exposure: the picture at the size the paint that follows asks for (made
// now, or shrunk in place), which that paint finds and keeps. Null without a picture.
QBackingStore* MagasinALaTaille(QWidget* fenetre) {
    QBackingStore* magasin = fenetre != nullptr ? fenetre->backingStore() : nullptr;
    if (magasin != nullptr && magasin->size() != fenetre->size()) magasin->resize(fenetre->size());
    return magasin;
}

class PremiereExposition : public QObject {
public:
    PremiereExposition(QWindow* fenetreNative, QWidget* fenetre) : QObject(fenetreNative), fenetre_(fenetre) {}

    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() != QEvent::Expose || !static_cast<QWindow*>(objet)->isExposed()) return false;
        objet->removeEventFilter(this);
        deleteLater();
        QBackingStore* magasin = MagasinALaTaille(fenetre_);
        QPaintDevice* support = magasin != nullptr ? magasin->paintDevice() : nullptr;
        if (support != nullptr && support->devType() == QInternal::Image) {
            const auto* image = static_cast<const QImage*>(support);
            RemplitPages(PagesEntieres(image->constBits(), static_cast<std::uintptr_t>(image->sizeInBytes())));
        }
        return false;
    }

private:
    QPointer<QWidget> fenetre_;
};

// Writes once into each whole page of the picture, backed first in one request. The picture's
// pixels are all painted before they are shown: what is written here is never seen.
void EcritPages(uchar* debut, std::uintptr_t taille) {
    const Pages pages = PagesEntieres(debut, taille);
    RemplitPages(pages);
    for (std::uintptr_t p = pages.premiere; p < pages.derniere; p += pages.pas) *reinterpret_cast<volatile uchar*>(p) = 0;
}

// The thread that prepares the picture, waited for before anything paints into the picture or
// frees it: the window's first exposure, or the window hidden (closed, destroyed) before it.
class Prechauffe : public QObject {
public:
    static constexpr const char* kNom = "PrechauffeMemoireFenetre";

    Prechauffe(QWindow* fenetreNative, QWidget* fenetre, uchar* debut, std::uintptr_t taille)
        : QObject(fenetreNative), fenetre_(fenetre), fil_([debut, taille] { EcritPages(debut, taille); }) {
        setObjectName(QString::fromLatin1(kNom));
        fenetreNative->installEventFilter(this);
        fenetre->installEventFilter(this);
    }
    ~Prechauffe() override { Attend(); }

    void Attend() {
        if (fil_.joinable()) fil_.join();
    }

    bool eventFilter(QObject* objet, QEvent* evenement) override {
        const QEvent::Type t = evenement->type();
        const bool expose = t == QEvent::Expose && objet == parent() && static_cast<QWindow*>(objet)->isExposed();
        if (!expose && !(t == QEvent::Hide && objet == fenetre_)) return false;
        Attend();
        if (fenetre_ != nullptr) fenetre_->removeEventFilter(this);
        objet->removeEventFilter(this);
        parent()->removeEventFilter(this);
        deleteLater();
        // The size the paint that follows asks for: the picture shrinks in place.
        if (expose) MagasinALaTaille(fenetre_);
        return false;
    }

private:
    QPointer<QWidget> fenetre_;
    std::thread fil_;
};

}  // namespace

void PrechauffeMemoireFenetre(QWidget* fenetre, const QSize& taille) {
    if (fenetre == nullptr || !fenetre->isWindow()) return;
    // The native window, made now when it is not yet.
    (void)fenetre->winId();
    QWindow* native = fenetre->windowHandle();
    QBackingStore* magasin = fenetre->backingStore();
    if (native == nullptr || magasin == nullptr) return;
    if (native->isExposed() || taille.isEmpty()) return PrepareMemoireFenetre(fenetre);
    magasin->resize(taille.expandedTo(fenetre->size()));
    QPaintDevice* support = magasin->paintDevice();
    if (support == nullptr || support->devType() != QInternal::Image) return PrepareMemoireFenetre(fenetre);
    auto* image = static_cast<QImage*>(support);
    if (image->isNull()) return PrepareMemoireFenetre(fenetre);
    try {
        new Prechauffe(native, fenetre, const_cast<uchar*>(image->constBits()), static_cast<std::uintptr_t>(image->sizeInBytes()));
    } catch (const std::system_error&) {
        // No thread to be had: the picture is backed at the first exposure.
        PrepareMemoireFenetre(fenetre);
    }
}

void AttendMemoireFenetre(QWidget* fenetre) {
    QWindow* native = fenetre != nullptr ? fenetre->windowHandle() : nullptr;
    if (native == nullptr) return;
    for (QObject* o : native->children())
        if (o->objectName() == QLatin1String(Prechauffe::kNom)) static_cast<Prechauffe*>(o)->Attend();
}

void PrepareMemoireFenetre(QWidget* fenetre) {
    if (fenetre == nullptr || !fenetre->isWindow()) return;
    QWindow* native = fenetre->windowHandle();
    if (native == nullptr) return;
    native->installEventFilter(new PremiereExposition(native, fenetre));
}

}  // namespace plateforme::qt
