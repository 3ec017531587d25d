#include "plateforme/qt/police_suite.h"

#include <QApplication>
#include <QHash>
#include <QSet>

#include <fontconfig/fontconfig.h>

#include <condition_variable>
#include <mutex>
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

// The family of the font system's best match for `famille` in the regular face, the pattern as Qt
// makes it when it looks for a family's replacements; empty when the font system has none.
QString FamilleDeLaCorrespondance(const QString& famille) {
    FcPattern* motif = FcPatternCreate();
    if (motif == nullptr) return {};
    const QByteArray nom = famille.toUtf8();
    FcPatternAddString(motif, FC_FAMILY, reinterpret_cast<const FcChar8*>(nom.constData()));
    FcPatternAddInteger(motif, FC_SLANT, FC_SLANT_ROMAN);
    QString trouvee;
    if (FcConfigSubstitute(nullptr, motif, FcMatchPattern)) {
        FcDefaultSubstitute(motif);
        FcResult resultat = FcResultNoMatch;
        if (FcPattern* police = FcFontMatch(nullptr, motif, &resultat)) {
            FcChar8* f = nullptr;
            if (FcPatternGetString(police, FC_FAMILY, 0, &f) == FcResultMatch && f != nullptr)
                trouvee = QString::fromUtf8(reinterpret_cast<const char*>(f));
            FcPatternDestroy(police);
        }
    }
    FcPatternDestroy(motif);
    return trouvee;
}

}  // namespace

QString FamilleInstallee(const QString& famille) {
    // The names found, and those being looked for (by the start preparation's thread, which
    // looks for the program's ahead): a second caller waits for the first one's answer.
    static std::mutex verrou;
    static std::condition_variable trouvee;
    static QHash<QString, QString> connues;
    static QSet<QString> cherchees;
    {
        std::unique_lock<std::mutex> garde(verrou);
        trouvee.wait(garde, [&] { return !cherchees.contains(famille); });
        if (const auto i = connues.constFind(famille); i != connues.constEnd()) return *i;
        cherchees.insert(famille);
    }
    // A name of Qt's own with its maker ("C059 [UKWN]", from Qt's list of the families) is one Qt
    // finds as it stands; the font system knows no such name.
    const bool deQt = famille.contains(QLatin1Char('['));
    QString installee = famille.isEmpty() || deQt ? QString() : FamilleDeLaCorrespondance(famille);
    if (installee.isEmpty()) installee = famille;
    {
        const std::lock_guard<std::mutex> garde(verrou);
        connues.insert(famille, installee);
        cherchees.remove(famille);
    }
    trouvee.notify_all();
    return installee;
}

std::vector<std::pair<const char*, QFont>> PolicesDuTheme() {
    const QFont appli = QApplication::font();
    std::vector<std::pair<const char*, QFont>> classes;
    for (const char* classe : kClassesDuTheme)
        if (QFont f = QApplication::font(classe); !(f == appli)) classes.emplace_back(classe, std::move(f));
    return classes;
}

void InstallePoliceSuite() {
    QFont appli = QApplication::font();
    // The application's font set anew forgets the classes' own: they are read first and set again
    // as they were.
    const auto classes = PolicesDuTheme();
    // Asked for by the family that draws it (the desktop's generic "Sans Serif" by its installed
    // family): the same faces, without Qt's search of the generic name's replacements.
    bool changee = appli.styleStrategy() != kSansMiseEnForme;
    if (const QString installee = FamilleInstallee(appli.family()); installee != appli.family()) {
        appli.setFamilies({installee});
        changee = true;
    }
    if (changee) QApplication::setFont(SansMiseEnForme(appli));
    for (const auto& [classe, police] : classes) QApplication::setFont(police, classe);
    DonnePoliceAuxDialoguesQt();
}

void DonnePoliceAuxDialoguesQt() {
    QFont faconnee = QApplication::font();
    faconnee.setStyleStrategy(QFont::PreferDefault);
    for (const char* classe : kDialoguesQt) QApplication::setFont(faconnee, classe);
}

QFont PoliceSuite(const QString& famille, int points) {
    return SansMiseEnForme(QFont(FamilleInstallee(famille), points));
}

bool GrandesPolices(const QPaintDevice* support) {
    return support != nullptr && support->logicalDpiX() * support->devicePixelRatioF() > 96.5;
}

}  // namespace plateforme::qt
