/*
 * Finds a symbol in a shared library by trying candidate paths in order until one yields it.
 */
#include "plateforme/qt/modules.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

namespace plateforme::qt {

void* SymboleModule(const QString& fichier, const QString& cheminConstruit, const char* symbole, QString* introuvable) {
    QStringList chemins{QCoreApplication::applicationDirPath() + QLatin1Char('/') + fichier};
    if (!cheminConstruit.isEmpty()) chemins << cheminConstruit;
    for (const QString& chemin : chemins) {
        QLibrary module(chemin);  // stays loaded for the run
        // resolve() loads the library itself, so a failed load and a missing symbol both lead to
        // the next path.
        if (QFunctionPointer f = module.resolve(symbole)) return reinterpret_cast<void*>(f);
    }
    // On success the caller's string is left untouched.
    if (introuvable != nullptr) *introuvable = chemins.join(QStringLiteral(", "));
    return nullptr;
}

}  // namespace plateforme::qt
