#include "plateforme/qt/processus.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>

namespace plateforme::qt {

namespace {
ServiceProcessus* serviceInstalle = nullptr;
}

bool ProcessusQt::Demarre(const DemandeDemarrage& demande) {
    // A folder, or a file without the right to run it, would be refused by the system too, but
    // only after the fork: saying so here keeps the answer immediate.
    const QFileInfo fichier(demande.programme);
    if (!fichier.isFile() || !fichier.isExecutable()) return false;
    if (!demande.dossierTravail.isEmpty() && !QFileInfo(demande.dossierTravail).isDir()) return false;
    QProcess processus;
    processus.setProgram(fichier.absoluteFilePath());
    processus.setArguments(demande.arguments);
    if (!demande.dossierTravail.isEmpty()) processus.setWorkingDirectory(demande.dossierTravail);
    return processus.startDetached();
}

bool ProcessusQt::OuvreAdresse(const QUrl& adresse) { return QDesktopServices::openUrl(adresse); }

ServiceProcessus& Processus() {
    static ProcessusQt reel;
    return serviceInstalle != nullptr ? *serviceInstalle : reel;
}

void FixeServiceProcessus(ServiceProcessus* service) { serviceInstalle = service; }

bool DemarreProgramme(const QString& programme, const QStringList& arguments, const QString& dossierTravail) {
    return Processus().Demarre({programme, arguments, dossierTravail});
}

bool OuvreAdresse(const QUrl& adresse) { return Processus().OuvreAdresse(adresse); }

}  // namespace plateforme::qt
