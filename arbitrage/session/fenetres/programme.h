#pragma once
// The entry of the arbitration program: the suite's locks, the splash, the session and the main
// window. Split from main() so that tests start the program as a user would, without its event
// loop.
#include <memory>
#include <string>

#include "arbitrage/session/session.h"

#include "arbitrage/session/fenetres/noms_session.h"
namespace zozodurad::fenetres {

class TArbitre;


struct Programme {
    std::unique_ptr<VerrouProgramme> verrou;
    std::unique_ptr<SessionArbitrage> session;
    std::unique_ptr<TArbitre> fenetre;
};

// Starts the program in `dossier` (the program folder) with the settings file `fichierReglages`:
// 0 with the main window shown, else the exit code (the message was given). `splash`: show the
// splash while starting.
int Demarre(Programme& p, const std::string& dossier, const std::string& fichierReglages, bool splash = true);

// An exception that reached the event loop: its own text, then the support message; the program
// goes on.
void SignaleException(const char* quoi);
inline constexpr const char* kAdresseAssistance = "assistance@kalimbor.example";

// main(): Demarre, then the event loop.
int LanceZozodurad(int argc, char** argv);

}  // namespace zozodurad::fenetres
