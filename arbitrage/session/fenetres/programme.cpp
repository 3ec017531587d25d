#include "arbitrage/session/fenetres/programme.h"

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QScreen>

#include "arbitrage/session/fenetres/definitions.h"
#include "arbitrage/session/fenetres/ecran_accueil.h"
#include "arbitrage/session/fenetres/arbitre.h"
#include "arbitrage/session/fenetres/arbitre_joueurs.h"
#include "plateforme/fichiers.h"
#include "plateforme/qt/dialogues_entiers.h"
#include "plateforme/qt/ecran_demarrage.h"
#include "plateforme/qt/langue.h"
#include "plateforme/qt/memoire_fenetre.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/places.h"
#include "plateforme/qt/retour_clavier.h"
#include "plateforme/qt/police_suite.h"
#include "plateforme/qt/style_suite.h"
#include "plateforme/tas.h"

namespace zozodurad::fenetres {

namespace {

constexpr std::size_t kTasDemarrage = std::size_t{2} << 20;
constexpr const char* kLegendeChargementListe = "Chargement du dictionnaire";

// The window at its place and size from the settings, then shown. Its picture is new memory for
// its first paint: made before the show at the size the window will have, and a thread writes into
// its pages while the window is shown and mapped.
void Place(TArbitre& f, const Reglages& r) {
    const QRect ecran = f.screen() != nullptr ? f.screen()->availableGeometry() : QRect(0, 0, 1280, 800);
    if (r.principaleMaximisee) {
        f.move(ecran.center() - f.rect().center());
        plateforme::qt::PrechauffeMemoireFenetre(&f, ecran.size());
        f.showMaximized();
        return;
    }
    if (r.principale.haut == -999 && r.principale.gauche == -999) {
        f.move(ecran.center() - f.rect().center());
    } else {
        // A kept place that no monitor holds (a damaged file, a monitor gone) opens it centred.
        const QRect garde(r.principale.gauche, r.principale.haut, r.principale.largeur, r.principale.hauteur);
        plateforme::qt::MetAuCadre(&f, plateforme::qt::CadreSurLesEcrans(&f, garde));
    }
    plateforme::qt::PrechauffeMemoireFenetre(&f, f.size());
    f.showNormal();
}

// The splash stays over the main window until the window's first frame is painted, then goes at
// once: removing a window waits for the display server, which is busy with the window manager
// mapping the main window at that moment. When the word list waits for that frame, the splash
// names its loading and goes once it is loaded. A main window hidden before its first frame
// takes the splash with it.
class RetraitSplash : public QObject {
public:
    RetraitSplash(std::unique_ptr<TSplash> ecran, TArbitre& fenetre)
        : QObject(&fenetre), ecran_(std::move(ecran)), fenetre_(fenetre) {
        fenetre.installEventFilter(this);
    }

    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::Hide) {
            objet->removeEventFilter(this);
            Retire();
        } else if (evenement->type() == QEvent::Paint) {
            objet->removeEventFilter(this);
            // Queued: runs once this paint is handed to the display, before the work that waits
            // for the first frame (which may open a modal window: a deferred deletion would then
            // wait for it to close).
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (!fenetre_.Session().ListeEnAttente() || !fenetre_.isVisible()) return Retire();
                    // The caption is painted at once, which may let the loading run meanwhile:
                    // the splash goes only once its caption is written.
                    fenetre_.finChargementListe = [this] { chargee_ = true; };
                    ecran_->Ecrit(QString::fromUtf8(kLegendeChargementListe));
                    if (chargee_) return Retire();
                    fenetre_.finChargementListe = [this] { Retire(); };
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    void Retire() {
        ecran_.reset();
        deleteLater();
    }
    std::unique_ptr<TSplash> ecran_;
    TArbitre& fenetre_;
    bool chargee_ = false;
};

void RetireApresPremiereImage(std::unique_ptr<TSplash> ecran, TArbitre& fenetre) {
    new RetraitSplash(std::move(ecran), fenetre);
}

// Every event goes through here: an exception it raises is shown and the program goes on with
// its state as it was.
class ApplicationZozodurad : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* o, QEvent* e) override {
        try {
            return QApplication::notify(o, e);
        } catch (const std::exception& x) {
            SignaleException(x.what());
        } catch (...) {
            SignaleException("Exception inconnue");
        }
        return false;
    }
};

}  // namespace

void SignaleException(const char* quoi) {
    plateforme::qt::BoiteMessage(QApplication::activeWindow(), QString::fromUtf8(quoi), QString(),
                                 plateforme::qt::IconeMessage::Erreur);
    plateforme::qt::AfficheMessage(QApplication::activeWindow(),
                                   QString::fromUtf8("Erreur d'exécution imprévue...\n\r\n\rVeuillez contacter la "
                                                     "hotline Kalimbor\n\ren précisant le problème rencontré.\n\r"
                                                     "Adresse mél : ") +
                                       kAdresseAssistance);
}

int Demarre(Programme& p, const std::string& dossier, const std::string& fichierReglages, bool splash) {
    const Verrou v = PrendVerrous(p.verrou);
    if (v != Verrou::Libre) {
        const MessageVerrou m = TexteVerrou(v);
        plateforme::qt::BoiteMessage(nullptr, QString::fromUtf8(m.texte), QString::fromUtf8(m.titre),
                                     plateforme::qt::IconeMessage::Erreur);
        return kCodeVerrou;
    }
    // A registry that cannot be read gave no install folder: said as such, and the start goes on.
    if (const std::string avis = AvisRegistre(dossier); !avis.empty())
        plateforme::qt::BoiteMessage(nullptr, QString::fromStdString(avis), QStringLiteral("Zozodurad"),
                                     plateforme::qt::IconeMessage::Avertissement);
    // The temporary files of a save cut short by a kill, of this program or another of the suite.
    plateforme::RetireTemporairesOrphelins();
    std::unique_ptr<TSplash> ecran;
    if (splash) {
        ecran = std::make_unique<TSplash>();
        // Shown at once: the window manager maps it while the session reads its files below, and
        // it is painted as soon as the display exposes it.
        plateforme::qt::AfficheEcranDemarrage(ecran.get());
    }
    // The heap that the rest of the start fills (the session, the window, its first paint: about
    // 1.7 MB), backed in one request, with the pages written so far: the first show has just forked
    // for the session bus, which made them read-only again.
    plateforme::PrepareTas(kTasDemarrage);
    QApplication::setApplicationName("Zozodurad");
    // Each secondary window, closed, gives the keys back to the one that opened it.
    plateforme::qt::InstalleRetourClavier();
    p.session = std::make_unique<SessionArbitrage>(dossier);
    // The word list comes after the main window's first frame (TArbitre::ChargeListeDifferee).
    p.session->listeDifferee = true;
    // The messages of the start are shown without owner (the main window is not there yet).
    DialogueArbitre dialogue(nullptr);
    const bool sessionPrete = p.session->Initialise(fichierReglages, dialogue);
    // The graphics come next: the splash's first paint names them.
    if (ecran && sessionPrete) ecran->Ecrit("Chargement des graphismes");
    if (ecran) plateforme::qt::MontreEcranDemarrage(ecran.get());
    if (!sessionPrete) {
        ecran.reset();
        plateforme::qt::BoiteMessage(nullptr, QString::fromUtf8(kMessageErreurDemarrage),
                                     QString::fromUtf8(kTitreErreurDemarrage), plateforme::qt::IconeMessage::Erreur);
        p.session.reset();
        p.verrou.reset();
        return kCodeEchecDemarrage;
    }
    p.fenetre = std::make_unique<TArbitre>(*p.session);
    // The places of the dialogs that keep theirs in the settings file, written as they close.
    plateforme::qt::InstalleSignaleurEchecs(p.fenetre.get(), QString::fromUtf8(plateforme::qt::kSuiteEchecPlace));
    // Each word played is marked uncommon or not, for the definitions of the printed game.
    p.session->marqueDefinition = [f = p.fenetre.get()](const Solution& s) {
        return f->Annexes().Def()->DefinitionsPretes().MarqueMotJoue(std::string_view(s.mot, sizeof s.mot));
    };
    if (ecran) ecran->Ecrit("Chargement de la dernière partie");
    Place(*p.fenetre, p.session->ReglagesDuProgramme());
    p.fenetre->Affichage().RedessineAuCoup(p.session->PartieEnCours().coupAffiche);
    if (ecran) RetireApresPremiereImage(std::move(ecran), *p.fenetre);
    // Without a federation in the settings (a first start), the club record is asked for over
    // the main window as soon as it is on screen; what it chooses goes to the settings file.
    if (p.session->ReglagesDuProgramme().codeFede.empty())
        p.fenetre->ApresPremiereImage([f = p.fenetre.get()] { f->Joueurs().CoordClubClick(); });
    return 0;
}

int LanceZozodurad(int argc, char** argv) {
    ApplicationZozodurad app(argc, argv);
    plateforme::qt::InstallePoliceSuite();
    plateforme::qt::InstalleStyleSuite();
    plateforme::qt::InstalleFrancais();
    plateforme::qt::GardeDialoguesEntiers();
    Programme p;
    const int code = Demarre(p, DossierDuProgramme(), plateforme::qt::FichierReglages());
    if (code != 0) return code;
    const int fin = app.exec();
    p.fenetre.reset();
    p.session.reset();
    return fin;
}

}  // namespace zozodurad::fenetres
