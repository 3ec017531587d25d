#include "ormaquine/recherche/fenetres/ormaquine.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QThreadPool>

#include <memory>

#include "ormaquine/recherche/demarrage.h"
#include "ormaquine/recherche/fenetres/a_propos.h"
#include "ormaquine/recherche/fenetres/fenetre.h"
#include "ormaquine/recherche/fenetres/onglet_rapide.h"
#include "plateforme/fichiers.h"
#include "plateforme/mutex.h"
#include "plateforme/qt/dialogues_entiers.h"
#include "plateforme/qt/ecran_demarrage.h"
#include "plateforme/qt/langue.h"
#include "plateforme/qt/memoire_fenetre.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/police_suite.h"
#include "plateforme/qt/retour_clavier.h"
#include "plateforme/qt/style_suite.h"

namespace {

// The raster engine spreads a fill of many spans (the tall edges of the frames, the group boxes'
// borders) over Qt's global thread pool: the first such fill creates as many threads as the
// machine has cores, and each fill wakes them and waits for them. For the few small fills of the
// start, the thread creations and hand-offs cost far more than the fills themselves, and they lie
// on the path to the first frame. The start draws with one helper thread; the pool gets its size
// back when the start ends. What is drawn is the same.
class PoolDuDemarrage {
public:
    PoolDuDemarrage() : taille_(QThreadPool::globalInstance()->maxThreadCount()) {
        QThreadPool::globalInstance()->setMaxThreadCount(1);
    }
    ~PoolDuDemarrage() { QThreadPool::globalInstance()->setMaxThreadCount(taille_); }
    PoolDuDemarrage(const PoolDuDemarrage&) = delete;
    PoolDuDemarrage& operator=(const PoolDuDemarrage&) = delete;

private:
    int taille_;
};

// The program's main window, which owns the others; held by the program's start from
// CreeFormulaires to LibereFormulaires, and reached by nobody else through this name.
std::unique_ptr<TFenetre>& Principale() {
    static std::unique_ptr<TFenetre> fenetre;
    return fenetre;
}

}  // namespace

bool CreeFormulaires() {
    const PoolDuDemarrage pool;
    // Each secondary window, closed, gives the keys back to the one that opened it (the options
    // closed just after a message over them would otherwise leave the keys to no window).
    plateforme::qt::InstalleRetourClavier();
    // Held by the start while the lists load, then freed.
    const std::unique_ptr<TFenetreSplash> splash = std::make_unique<TFenetreSplash>();
    splash->LabSplash->setText(QString::fromUtf8("Chargement de Ormaquine 7 LXD 8 en cours"));
    // Shown first: the display maps it while the main window is built, then it is painted.
    plateforme::qt::AfficheEcranDemarrage(splash.get());

    Principale() = std::make_unique<TFenetre>();
    TFenetre& fenetre = *Principale();
    splash->FixeFamille(fenetre.font().family());
    fenetre.FixeEcranDemarrage(splash.get());

    bool ok = fenetre.Demarre();
    if (ok) {
        // Its picture is new memory for its first paint: prepared on a thread, at the size the
        // settings gave the window, while the window is shown and mapped.
        plateforme::qt::PrechauffeMemoireFenetre(&fenetre, fenetre.size());
        // The window manager maps the main window (above the splash, shown before it) while the
        // role text is laid out and the splash painted; then the window draws its first frame.
        fenetre.show();
        fenetre.PreparePremiereImage();
        if (fenetre.OngletActif() == TFenetre::kOngletRapide) fenetre.OngletRapide()->EditRapideMot->setFocus();
        plateforme::qt::MontreEcranDemarrage(splash.get());
        // The splash names the lists as they load, after the window's first frame.
        ok = fenetre.AttendListes();
    }
    fenetre.FixeEcranDemarrage(nullptr);
    if (!ok) {
        LibereFormulaires();
        return false;
    }
    if (fenetre.OngletActif() == TFenetre::kOngletRapide) fenetre.OngletRapide()->EditRapideMot->setFocus();
    return true;
}

void LibereFormulaires() {
    // The other forms are children of the main window.
    Principale().reset();
}

int LanceOrmaquine(int argc, char** argv) {
    QApplication app(argc, argv);
    plateforme::qt::InstallePoliceSuite();
    plateforme::qt::InstalleStyleSuite();
    plateforme::qt::InstalleFrancais();
    plateforme::qt::GardeDialoguesEntiers();
    app.setApplicationName(QStringLiteral("Ormaquine"));
    app.setQuitOnLastWindowClosed(false);
    // The temporary files of a save cut short by a kill, of this program or another of the suite.
    plateforme::RetireTemporairesOrphelins();
    if (plateforme::MutexExiste("MAJKB7")) {
        plateforme::qt::BoiteMessage(nullptr, QString::fromUtf8(ormaquine::recherche::kMessageVesperon),
                                     QString::fromUtf8(ormaquine::recherche::kTitreVesperon),
                                     plateforme::qt::IconeMessage::Erreur);
        return 0;
    }
    bool dejaPris = false;
    // Held until the process ends: the launcher polls it.
    const std::unique_ptr<plateforme::MutexNomme> verrou = plateforme::MutexNomme::Cree("ORMAQUINEKB7", dejaPris);
    if (!verrou && dejaPris) return 0;
    if (!CreeFormulaires()) return 0;
    app.exec();
    LibereFormulaires();
    return 0;
}
