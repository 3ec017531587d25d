#include "plateforme/qt/police_provisoire.h"

#include "plateforme/qt/police_suite.h"

#include <QApplication>

namespace plateforme::qt {

namespace {

bool PolicesParClasse() {
    const QFont appli = QApplication::font();
    for (const char* classe : ClassesDuTheme())
        if (!(QApplication::font(classe) == appli)) return true;
    return false;
}

}  // namespace

PoliceProvisoire::PoliceProvisoire(const QFont& police) : ancienne_(QApplication::font()) {
    if (police == ancienne_ || PolicesParClasse()) return;
    active_ = true;
    QApplication::setFont(police);
    DonnePoliceAuxDialoguesQt();
}

PoliceProvisoire::~PoliceProvisoire() {
    if (!active_) return;
    QApplication::setFont(ancienne_);
    DonnePoliceAuxDialoguesQt();
}

}  // namespace plateforme::qt
