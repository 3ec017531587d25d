// Kalimbor, the suite's launcher.
#include <QApplication>
#include <QThread>

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "kalimbor/lancement/fenetres/ecran.h"
#include "kalimbor/lancement/demarrage.h"
#include "plateforme/fichiers.h"
#include "plateforme/mutex.h"
#include "plateforme/qt/demarrage.h"
#include "plateforme/qt/dialogues_entiers.h"
#include "plateforme/qt/langue.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/places.h"
#include "plateforme/qt/police_suite.h"

// Sets Qt up, lets kalimbor::Demarre() decide whether this start goes on, then shows the window
// and runs the event loop. The exit code is 1 when an update is running, when the window asks to
// end at once or when an exception is caught; it is 0 when the start ends early for another
// reason.
int main(int argc, char* argv[]) {
    const plateforme::qt::PreparationDemarrage preparation(plateforme::qt::ModulesImages::Ignores);
    QApplication application(argc, argv);
    plateforme::qt::InstallePoliceSuite();
    plateforme::qt::InstalleFrancais();
    plateforme::qt::GardeDialoguesEntiers();
    QApplication::setApplicationName(QStringLiteral("Kalimbor"));
    // The temporary files of a save cut short by a kill, of this program or another of the suite.
    plateforme::RetireTemporairesOrphelins();
    std::vector<std::string> parametres(argv + 1, argv + argc);
    const kalimbor::TesteModule teste = [](std::string_view nom) { return plateforme::MutexExiste(nom); };
    // Declared outside the try block, so the lock it holds outlives the window and the lambdas
    // below, which capture it by reference.
    kalimbor::Demarrage demarrage = kalimbor::Demarre(parametres, teste, [](int ms) { QThread::msleep(ms); });
    switch (demarrage.issue) {
        case kalimbor::IssueDemarrage::MajEnCours:
            plateforme::qt::BoiteMessage(nullptr, QString::fromUtf8(kalimbor::kMessageMajEnCours),
                                         QString::fromUtf8(kalimbor::kTitreMajEnCours), plateforme::qt::IconeMessage::Erreur);
            return 1;
        case kalimbor::IssueDemarrage::Termine:
        case kalimbor::IssueDemarrage::DejaLance:
            return 0;
        case kalimbor::IssueDemarrage::Lance:
            break;
    }
    try {
        TLanceur ecran;
        // The constructor has already shown its errors, so the program leaves without another
        // message.
        if (ecran.ATerminer()) return 1;
        // The first function lets go of the lock, the second creates it again if the update tool
        // did not start.
        ecran.FixeVerrou([&demarrage] { demarrage.verrou.reset(); },
                         [&demarrage] {
                             bool pris = false;
                             demarrage.verrou = plateforme::MutexNomme::Cree(kalimbor::kMutexLanceur, pris);
                         });
        plateforme::qt::MetALaPlace(&ecran, {});  // centred on the screen
        ecran.show();
        return application.exec();
    } catch (const std::exception& e) {
        // The window has been destroyed by the time this runs, hence the box without a parent.
        plateforme::qt::BoiteMessage(nullptr, QString::fromUtf8(e.what()), QString(), plateforme::qt::IconeMessage::Erreur);
        return 1;
    }
}
