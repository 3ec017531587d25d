#include "plateforme/qt/langue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include <cstdlib>
#include <string_view>

namespace plateforme::qt {

namespace {

bool Francais(const char* valeur) { return valeur != nullptr && std::string_view(valeur).substr(0, 2) == "fr"; }

// Qt's file dialogs write sizes and dates with the system's locale, read once from the
// environment when the application starts ("64 bytes", "13 Dec" under an English or C
// environment). Before main, the environment's messages and dates are made French; numbers,
// sorting and characters stay as the user set them (a LC_ALL that is not French becomes LANG,
// so that it no longer overrides the two).
struct EnvironnementFrancais {
    EnvironnementFrancais() {
        const char* tout = std::getenv("LC_ALL");
        if (tout != nullptr && *tout != '\0' && !Francais(tout)) {
            ::setenv("LANG", tout, 1);
            ::unsetenv("LC_ALL");
        }
        for (const char* nom : {"LC_MESSAGES", "LC_TIME"})
            if (!Francais(std::getenv(nom)) && !Francais(std::getenv("LC_ALL"))) ::setenv(nom, "fr_FR.UTF-8", 1);
    }
};
const EnvironnementFrancais kEnvironnementFrancais;

}  // namespace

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
