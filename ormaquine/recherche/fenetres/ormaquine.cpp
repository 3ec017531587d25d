#include "ormaquine/recherche/fenetres/ormaquine.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QThreadPool>

#include <memory>

#include "ormaquine/recherche/demarrage.h"
#include "ormaquine/recherche/fenetres/a_propos.h"
#include "ormaquine/recherche/fenetres/configuration_impression.h"
#include "ormaquine/recherche/fenetres/en_cours.h"
#include "ormaquine/recherche/fenetres/fenetre.h"
#include "ormaquine/recherche/fenetres/options.h"
#include "ormaquine/recherche/fenetres/selecteurs.h"
#include "plateforme/fichiers.h"
#include "plateforme/mutex.h"
#include "plateforme/qt/dialogues_entiers.h"
#include "plateforme/qt/ecran_demarrage.h"
#include "plateforme/qt/langue.h"
#include "plateforme/qt/memoire_fenetre.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/police_suite.h"
#include "plateforme/qt/style_suite.h"

TFenetreOptions* FenetreOptions = nullptr;
TFenetreEnCours* FenetreEnCours = nullptr;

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

// The windows that the first screen does not show (the progress window, the options, the
// selectors, the print settings), built once it is drawn.
void CreeFenetresSecondaires() {
    FenetreEnCours = new TFenetreEnCours(Fenetre);
    FenetreEnCours->ReponsesPresentes = [] { return Fenetre != nullptr && !Fenetre->OrdreReponses().empty(); };
    FenetreEnCours->SurAfficher = [] {
        Fenetre->ActiveOnglet(TFenetre::kOngletReponses);
        Fenetre->activateWindow();
    };
    FenetreOptions = new TFenetreOptions(Fenetre);
    auto& sel = Fenetre->Formulaire().selecteurs;
    FenetreRubriques = new TFenetreSelecteur(sel.rubriques, Fenetre);
    FenetreNatures = new TFenetreSelecteur(sel.natures, Fenetre);
    FenetrePluriels = new TFenetreSelecteur(sel.pluriels, Fenetre);
    FenetreFeminins = new TFenetreSelecteur(sel.feminins, Fenetre);
    FenetreConfImp = new TFenetreConfImp(Fenetre);
    FenetreOptions->SurChangement = [] {
        Fenetre->ReglagesAppliques();
        Fenetre->RafraichitResume();
    };
    FenetreOptions->SurEnregistrement = [] {
        Fenetre->ReglagesAppliques();
        Fenetre->RafraichitResume();
    };
}

}  // namespace

bool CreeFormulaires() {
    const PoolDuDemarrage pool;
    FenetreSplash = new TFenetreSplash;
    FenetreSplash->LabSplash->setText(QString::fromUtf8("Chargement de Ormaquine 7 LXD 8 en cours"));
    // Shown first: the display maps it while the main window is built, then it is painted.
    plateforme::qt::AfficheEcranDemarrage(FenetreSplash);

    Fenetre = new TFenetre;
    FenetreSplash->FixeFamille(Fenetre->font().family());
    Fenetre->SurPremiereImage = CreeFenetresSecondaires;

    bool ok = Fenetre->Demarre();
    if (ok) {
        // Its picture is new memory for its first paint: prepared on a thread, at the size the
        // settings gave the window, while the window is shown and mapped.
        plateforme::qt::PrechauffeMemoireFenetre(Fenetre, Fenetre->size());
        // The window manager maps the main window (above the splash, shown before it) while the
        // role text is laid out and the splash painted; then the window draws its first frame.
        Fenetre->show();
        Fenetre->PreparePremiereImage();
        if (Fenetre->OngletActif() == TFenetre::kOngletRapide) Fenetre->EditRapideMot->setFocus();
        plateforme::qt::MontreEcranDemarrage(FenetreSplash);
        // The splash names the lists as they load, after the window's first frame.
        ok = Fenetre->AttendListes();
    }
    delete FenetreSplash;
    FenetreSplash = nullptr;
    if (!ok) {
        LibereFormulaires();
        return false;
    }
    if (Fenetre->OngletActif() == TFenetre::kOngletRapide) Fenetre->EditRapideMot->setFocus();
    return true;
}

void LibereFormulaires() {
    // The other forms are children of the main window.
    delete Fenetre;
    Fenetre = nullptr;
    FenetreOptions = nullptr;
    FenetreEnCours = nullptr;
    FenetreRubriques = FenetreNatures = FenetrePluriels = FenetreFeminins = nullptr;
    FenetreConfImp = nullptr;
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
