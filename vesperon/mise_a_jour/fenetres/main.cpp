// Vesperon7: the update and maintenance tool of the suite.
#include <QApplication>
#include <QTimer>

#include <chrono>
#include <thread>

#include "plateforme/fichiers.h"
#include "plateforme/mutex.h"
#include "plateforme/processus.h"
#include "plateforme/qt/demarrage.h"
#include "plateforme/qt/dialogues_entiers.h"
#include "plateforme/qt/langue.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/police_suite.h"
#include "plateforme/suite/reglages_maj.h"
#include "plateforme/suite/routines.h"
#include "vesperon/mise_a_jour/fenetres/fenetre.h"
#include "vesperon/mise_a_jour/demarrage.h"
#include "vesperon/mise_a_jour/transport_http.h"

// Returns 1 when the start is refused, 0 once the installed copy has been launched in its place,
// otherwise the event loop's result.
int main(int argc, char** argv) {
    // A named local, so it is built before the QApplication and outlives it.
    const plateforme::qt::PreparationDemarrage preparation;
    std::vector<std::string> arguments(argv + 1, argv + argc);
    vesperon::LigneCommande ligne = vesperon::LitLigneCommande(arguments);
    // A failed wait is only noted here: no message box can be shown before the QApplication
    // exists. The checks below get the chance to explain the refusal first. The wait must also
    // come before this process creates kMutexOutil, or it would wait for itself.
    bool terminer = false;
    if (ligne.attendMutex)
        terminer = !vesperon::AttendFinMutex([] { return plateforme::MutexExiste(vesperon::kMutexOutil); },
                                             [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); });

    QApplication application(argc, argv);
    plateforme::qt::InstallePoliceSuite();
    plateforme::qt::InstalleFrancais();
    plateforme::qt::GardeDialoguesEntiers();
    QApplication::setApplicationName(QStringLiteral("Vesperon7"));
    // The temporary files of a save cut short by a kill, of this program or another of the suite.
    plateforme::RetireTemporairesOrphelins();
    using plateforme::qt::IconeMessage;
    bool dejaPris = false;
    // Held until main returns. Only a mutex already taken refuses the start; if creation fails for
    // another reason, the tool carries on without it.
    const auto mutex = plateforme::MutexNomme::Cree(vesperon::kMutexOutil, dejaPris);
    if (!mutex && dejaPris) {
        plateforme::qt::BoiteMessage(nullptr, QString::fromUtf8(vesperon::kMessageDejaLance.data()),
                                     QString::fromUtf8(vesperon::kTitreModuleEnCours.data()), IconeMessage::Erreur);
        return 1;
    }
    if (const auto module = vesperon::ModuleEnCours([](std::string_view m) { return plateforme::MutexExiste(m); })) {
        plateforme::qt::BoiteMessage(nullptr, QString::fromStdString(*module).replace(QLatin1String("\r\n"), QLatin1String("\n")),
                                     QString::fromUtf8(vesperon::kTitreModuleEnCours.data()), IconeMessage::Erreur);
        return 1;
    }
    if (terminer) return 1;

    const std::string rep = routines::LitRepInstall();
    // The verified new copy, started by the old tool, takes the tool's place and restarts once.
    std::string echecRemplacement;
    if (const auto installe =
            vesperon::FinitRemplacement(QCoreApplication::applicationFilePath().toStdString(), rep, &echecRemplacement)) {
        // This process still holds the mutex while the new one starts, hence "-waitmutex". The
        // user's own arguments follow the two added here. If the launch fails, this copy carries
        // on and opens its own window.
        std::vector<std::string> relance{"-waitmutex", "-relance"};
        for (const std::string& a : vesperon::ArgumentsATransmettre(ligne)) relance.push_back(a);
        if (plateforme::DemarreProgramme(*installe, relance, rep)) return 0;
    }
    if (!echecRemplacement.empty()) {
        // Said, and never tried again by this copy: it would download itself once more.
        plateforme::qt::BoiteMessage(nullptr, QString::fromStdString(echecRemplacement).replace(QLatin1String("\r\n"), QLatin1String("\n")),
                                     QStringLiteral("Erreur"), IconeMessage::Avertissement);
        // Must be set before the window is built, because the window receives its own copy of
        // ligne.
        ligne.relance = true;
    }

    vesperon::TFenetreMaj fenetre(std::make_unique<vesperon::TransportHttp>(vesperon::AdresseServeur(vesperon::FichierReglages(rep))), ligne);
    // The constructor can already ask to end. A quit requested before exec() would have no effect
    // on the loop, so it is tested here.
    if (fenetre.FinDemandee()) return 1;
    fenetre.show();
    return application.exec();
}
