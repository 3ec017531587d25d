#pragma once
// Starting another program of the suite, or the user's browser, without waiting for it (like
// the desktop's "open"): the launcher starts the modules and the update
// tool, the update tool starts its new copy. Detached: the program outlives its starter. Every
// start goes through one replaceable service, so that a test records the starts instead of
// running programs.
#include <string>
#include <vector>

namespace plateforme {

struct DemandeDemarrage {
    std::string programme;  // path of the program file
    std::vector<std::string> arguments;
    std::string dossierTravail;  // empty: the starter's current folder
};

class ServiceProcessus {
public:
    virtual ~ServiceProcessus() = default;
    // Starts the program and returns at once; false when it could not be started (no such
    // file, not executable, no such working folder).
    virtual bool Demarre(const DemandeDemarrage& demande) = 0;
    // Opens a web page in the user's browser; false when no browser could be started.
    virtual bool OuvreAdresse(const std::string& adresse) = 0;
};

// The real starts: a process in a session of its own, which its starter never waits for; web
// pages through the desktop's "xdg-open".
class ProcessusSysteme : public ServiceProcessus {
public:
    bool Demarre(const DemandeDemarrage& demande) override;
    bool OuvreAdresse(const std::string& adresse) override;
};

// The service in use: the one installed by FixeServiceProcessus, else ProcessusSysteme.
ServiceProcessus& Processus();
// Installs a service (the caller keeps it alive while installed); null restores the default.
void FixeServiceProcessus(ServiceProcessus* service);

// Starts a program through the service in use.
bool DemarreProgramme(const std::string& programme, const std::vector<std::string>& arguments = {},
                      const std::string& dossierTravail = {});
// Opens a web page through the service in use.
bool OuvreAdresse(const std::string& adresse);

}  // namespace plateforme
