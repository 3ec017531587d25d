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

}  // namespace

void PrepareMemoireFenetre(QWidget* fenetre) {
    if (fenetre == nullptr || !fenetre->isWindow()) return;
    QWindow* native = fenetre->windowHandle();
    if (native == nullptr) return;
    native->installEventFilter(new PremiereExposition(native, fenetre));
}

}  // namespace plateforme::qt
