#include "plateforme/qt/police_suite.h"

#include <QApplication>

#include <utility>
#include <vector>

namespace plateforme::qt {

namespace {

constexpr QFont::StyleStrategy kSansMiseEnForme = QFont::PreferNoShaping;

constexpr const char* kClassesDuTheme[] = {
    "QMenu",          "QMenuBar",        "QMenuItem",        "QMessageBox",     "QLabel",
    "QTipLabel",      "QStatusBar",      "QMdiSubWindowTitleBar", "QDockWidgetTitle", "QPushButton",
    "QCheckBox",      "QRadioButton",    "QToolButton",      "QAbstractItemView", "QListView",
    "QHeaderView",    "QListBox",        "QComboMenuItem",   "QComboLineEdit",  "QSmallFont",
    "QMiniFont",      "QTabBar",         "QGroupBox",        "QLineEdit",       "QTextEdit",
    "QPlainTextEdit", "QAbstractSpinBox", "QComboBox",       "QTreeView",       "QTableView"};

// Qt's own dialogs that show names from outside the suite (files, printers), in any script.
constexpr const char* kDialoguesQt[] = {"QFileDialog", "QAbstractPrintDialog"};

QFont SansMiseEnForme(QFont police) {
    police.setStyleStrategy(kSansMiseEnForme);
    return police;
}

}  // namespace

std::vector<std::pair<const char*, QFont>> PolicesDuTheme() {
    const QFont appli = QApplication::font();
    std::vector<std::pair<const char*, QFont>> classes;
    for (const char* classe : kClassesDuTheme)
        if (QFont f = QApplication::font(classe); !(f == appli)) classes.emplace_back(classe, std::move(f));
    return classes;
}

void InstallePoliceSuite() {
    const QFont appli = QApplication::font();
    // The application's font set anew forgets the classes' own: they are read first and set again
    // as they were.
    const auto classes = PolicesDuTheme();
    if (appli.styleStrategy() != kSansMiseEnForme) QApplication::setFont(SansMiseEnForme(appli));
    for (const auto& [classe, police] : classes) QApplication::setFont(police, classe);
    DonnePoliceAuxDialoguesQt();
}

void DonnePoliceAuxDialoguesQt() {
    QFont faconnee = QApplication::font();
    faconnee.setStyleStrategy(QFont::PreferDefault);
    for (const char* classe : kDialoguesQt) QApplication::setFont(faconnee, classe);
}

QFont PoliceSuite(const QString& famille, int points) { return SansMiseEnForme(QFont(famille, points)); }

bool GrandesPolices(const QPaintDevice* support) {
    return support != nullptr && support->logicalDpiX() * support->devicePixelRatioF() > 96.5;
}

}  // namespace plateforme::qt
