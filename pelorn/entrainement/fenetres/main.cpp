// Pelorn, the anagram trainer. Its program folder is the folder current at start.
#include <QApplication>
#include <QImage>

#include <memory>

#include "pelorn/entrainement/fenetres/demarrage.h"
#include "pelorn/entrainement/fenetres/ecran.h"
#include "pelorn/entrainement/fenetres/splash_pelorn.h"
#include "plateforme/qt/demarrage.h"
#include "plateforme/qt/dialogues_entiers.h"
#include "plateforme/qt/ecran_demarrage.h"
#include "plateforme/qt/image_gardee.h"
#include "plateforme/qt/langue.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/police_suite.h"
#include "plateforme/qt/style_suite.h"
#include "plateforme/qt/tailles_gardees.h"

int main(int argc, char* argv[]) {
    // The first screen's pictures are kept between starts (the splash, the style's group-box
    // drawings): Qt's picture modules are not needed before it, only at the session's first start,
    // which loads them itself. The first screen writes in Arial and Courier New (the clock, the
    // counters of the options).
    const plateforme::qt::PreparationDemarrage preparation(plateforme::qt::ModulesImages::Ignores,
                                                           plateforme::qt::PagesCode::Laissees, {"Arial", "Courier New"});
    QApplication application(argc, argv);
    plateforme::qt::InstallePoliceSuite();
    plateforme::qt::InstalleStyleSuite();
    plateforme::qt::GardeDessinsDuStyle();
    plateforme::qt::InstalleFrancais();
    plateforme::qt::GardeDialoguesEntiers();
    QApplication::setApplicationName(QStringLiteral("Pelorn"));
    const pelorn::Demarrage demarrage = pelorn::Demarre();
    if (demarrage.issue == pelorn::IssueDemarrage::MiseAJourEnCours) {
        plateforme::qt::BoiteMessage(nullptr, QString::fromUtf8(pelorn::kMessageMiseAJour),
                                     QString::fromUtf8(pelorn::kTitreMiseAJour), plateforme::qt::IconeMessage::Erreur);
        return 0;
    }
    if (demarrage.issue == pelorn::IssueDemarrage::DejaLance) return 0;
    // The splash's picture and the sizes of the options pages not shown at start are kept
    // between starts with the fingerprint of the text drawing.
    const std::string empreinte = plateforme::qt::EmpreinteRenduTexte();
    // A kept picture is shown by the display server as it is; otherwise (the session's first start,
    // or a display that cannot) the splash is a window of the program's.
    const QImage imageGardee = pelorn::fenetres::ImageSplashGardee(empreinte);
    std::unique_ptr<plateforme::qt::EcranDemarrageImage> splashImage =
        plateforme::qt::EcranDemarrageImage::Montre(imageGardee);
    std::unique_ptr<QWidget> splash;
    if (splashImage == nullptr) {
        splash.reset(pelorn::fenetres::CreeSplash(empreinte, imageGardee));
        plateforme::qt::MontreEcranDemarrage(splash.get());
    }
    // The window shows once its settings are read, before its controls are built; its first frame
    // comes with the event loop.
    TEcran ecran(nullptr, pelorn::fenetres::MontreAvantControles,
                 {plateforme::qt::CheminTaillesGardees("pelorn-options"), empreinte});
    // The splash leaves the screen now. A window of the program's is released once the event loop
    // turns: that release waits on the display.
    splashImage.reset();
    if (splash != nullptr) splash->hide();
    if (ecran.ATerminer()) return 1;
    if (splash != nullptr) splash.release()->deleteLater();
    const int code = application.exec();
    // A word list found damaged once the window was up ended the program.
    return ecran.ATerminer() ? 1 : code;
}
