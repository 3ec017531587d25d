/*
 * Swaps the application's font for an object's lifetime; active_ tells the destructor whether
 * there is a swap to undo.
 */
#include "plateforme/qt/police_provisoire.h"

#include "plateforme/qt/police_suite.h"

#include <QApplication>

namespace plateforme::qt {

PoliceProvisoire::PoliceProvisoire(const QFont& police) : ancienne_(QApplication::font()) {
    if (police == ancienne_ || !PolicesDuTheme().empty()) return;
    active_ = true;
    QApplication::setFont(police);
    // Must follow setFont: the dialogs' font is built from the application's current one.
    DonnePoliceAuxDialoguesQt();
}

PoliceProvisoire::~PoliceProvisoire() {
    if (!active_) return;
    QApplication::setFont(ancienne_);
    DonnePoliceAuxDialoguesQt();
}

}  // namespace plateforme::qt
