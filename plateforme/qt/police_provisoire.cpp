#include "plateforme/qt/police_provisoire.h"

#include <QApplication>

namespace plateforme::qt {

namespace {

// The classes to which a desktop theme may give a font of its own.
constexpr const char* kClassesDuTheme[] = {
    "QMenu",          "QMenuBar",        "QMenuItem",        "QMessageBox",     "QLabel",
    "QTipLabel",      "QStatusBar",      "QMdiSubWindowTitleBar", "QDockWidgetTitle", "QPushButton",
    "QCheckBox",      "QRadioButton",    "QToolButton",      "QAbstractItemView", "QListView",
    "QHeaderView",    "QListBox",        "QComboMenuItem",   "QComboLineEdit",  "QSmallFont",
    "QMiniFont",      "QTabBar",         "QGroupBox",        "QLineEdit",       "QTextEdit",
    "QPlainTextEdit", "QAbstractSpinBox", "QComboBox",       "QTreeView",       "QTableView"};

bool PolicesParClasse() {
    const QFont appli = QApplication::font();
    for (const char* classe : kClassesDuTheme)
        if (!(QApplication::font(classe) == appli)) return true;
    return false;
}

}  // namespace

PoliceProvisoire::PoliceProvisoire(const QFont& police) : ancienne_(QApplication::font()) {
    if (police == ancienne_ || PolicesParClasse()) return;
    active_ = true;
    QApplication::setFont(police);
}

PoliceProvisoire::~PoliceProvisoire() {
    if (active_) QApplication::setFont(ancienne_);
}

}  // namespace plateforme::qt
