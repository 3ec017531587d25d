#pragma once
// Starting another program of the suite, or the user's browser: detached (it outlives its starter), with a working
// folder. Goes through one replaceable service, so that a test records the starts instead of
// running programs.
#include <QString>
#include <QStringList>
#include <QUrl>

namespace plateforme::qt {

struct DemandeDemarrage {
    QString programme;       // path of the program file
    QStringList arguments;
    QString dossierTravail;  // empty: the starter's current folder
};

class ServiceProcessus {
public:
    virtual ~ServiceProcessus() = default;
    // Starts the program and returns at once; false when it could not be started (no such
    // file, not executable, no such working folder).
    virtual bool Demarre(const DemandeDemarrage& demande) = 0;
    // Opens a web page in the user's browser; false when no browser took it.
    virtual bool OuvreAdresse(const QUrl& adresse) = 0;
};

// The real start: a detached process.
class ProcessusQt : public ServiceProcessus {
public:
    bool Demarre(const DemandeDemarrage& demande) override;
    bool OuvreAdresse(const QUrl& adresse) override;
};

// The service in use: the one installed by FixeServiceProcessus, else ProcessusQt.
ServiceProcessus& Processus();
// Installs a service (the caller keeps it alive while installed); null restores the default.
void FixeServiceProcessus(ServiceProcessus* service);

// Starts a program through the service in use.
bool DemarreProgramme(const QString& programme, const QStringList& arguments = {},
                      const QString& dossierTravail = {});
// Opens a web page through the service in use.
bool OuvreAdresse(const QUrl& adresse);

}  // namespace plateforme::qt
