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

// Whole pages only: the picture's first and last pages may share memory with other data, which
// is left to its own faults.
void RemplitPages(const QImage& image) {
    const auto pageTaille = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    if (pageTaille == 0 || image.isNull()) return;
    const auto debut = reinterpret_cast<std::uintptr_t>(image.constBits());
    const std::uintptr_t fin = debut + static_cast<std::uintptr_t>(image.sizeInBytes());
    const std::uintptr_t premiere = (debut + pageTaille - 1) / pageTaille * pageTaille;
    const std::uintptr_t derniere = fin / pageTaille * pageTaille;
    if (derniere <= premiere) return;
#ifdef MADV_POPULATE_WRITE
    // An older kernel refuses the request: the first paint then faults the pages in as before.
    (void)::madvise(reinterpret_cast<void*>(premiere), derniere - premiere, MADV_POPULATE_WRITE);
#endif
}

class PremiereExposition : public QObject {
public:
    PremiereExposition(QWindow* fenetreNative, QWidget* fenetre) : QObject(fenetreNative), fenetre_(fenetre) {}

    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() != QEvent::Expose || !static_cast<QWindow*>(objet)->isExposed()) return false;
        objet->removeEventFilter(this);
        deleteLater();
        if (fenetre_ == nullptr) return false;
        QBackingStore* magasin = fenetre_->backingStore();
        if (magasin == nullptr) return false;
        // The size the paint that follows asks for: it finds the picture made and keeps it.
        if (magasin->size() != fenetre_->size()) magasin->resize(fenetre_->size());
        QPaintDevice* support = magasin->paintDevice();
        if (support != nullptr && support->devType() == QInternal::Image) RemplitPages(*static_cast<QImage*>(support));
        return false;
    }

private:
    QPointer<QWidget> fenetre_;
};

// Writes once into each whole page of the picture, backed first in one request. The picture's
// pixels are all painted before they are shown: what is written here is never seen.
void EcritPages(uchar* debut, std::uintptr_t taille) {
    const auto pageTaille = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    if (pageTaille == 0) return;
    const auto d = reinterpret_cast<std::uintptr_t>(debut);
    const std::uintptr_t premiere = (d + pageTaille - 1) / pageTaille * pageTaille;
    const std::uintptr_t derniere = (d + taille) / pageTaille * pageTaille;
    if (derniere <= premiere) return;
#ifdef MADV_POPULATE_WRITE
    (void)::madvise(reinterpret_cast<void*>(premiere), derniere - premiere, MADV_POPULATE_WRITE);
#endif
    for (std::uintptr_t p = premiere; p < derniere; p += pageTaille) *reinterpret_cast<volatile uchar*>(p) = 0;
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
        if (expose && fenetre_ != nullptr)
            if (QBackingStore* magasin = fenetre_->backingStore(); magasin != nullptr && magasin->size() != fenetre_->size())
                magasin->resize(fenetre_->size());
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
