#include "plateforme/qt/langue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace plateforme::qt {

QString DossierTraductionsQt() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool InstalleFrancais() {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    static QTranslator* traduction = nullptr;
    if (traduction != nullptr) return true;
    auto* t = new QTranslator(QCoreApplication::instance());
    if (!t->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"), QStringLiteral("_"),
                 DossierTraductionsQt())) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    traduction = t;
    return true;
}

}  // namespace plateforme::qt
