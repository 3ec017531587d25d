#include "arbitrage/session/fenetres/arbitre_fichiers.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <utility>

#include "arbitrage/session/fenetres/actions_nommees.h"
#include "arbitrage/session/fenetres/arbitre_tableau.h"
#include "arbitrage/session/session.h"
#include "arbitrage/session/fenetres/noms_session.h"
#include "arbitrage/session/fenetres/partie_en_memoire.h"
#include "arbitrage/session/fenetres/plateau.h"
#include "arbitrage/session/fenetres/menus_fenetre.h"
#include "arbitrage/session/fenetres/vue_arbitre.h"
#include "arbitrage/fichiers/fenetres/exports.h"
#include "arbitrage/fichiers/fenetres/liste_parties.h"
#include "arbitrage/fichiers/fenetres/modification.h"
#include "plateforme/qt/enregistrement.h"
#include "plateforme/qt/messages.h"

namespace zozodurad::fenetres {

FichiersArbitre::FichiersArbitre(VueFichiers vue)
    : vue_(std::move(vue)), session_(vue_.arbitre.Session()), fenetre_(vue_.arbitre.Fenetre()) {}

QMenu* FichiersArbitre::MenuFichier(ActionsSuivies& suivies) {
    auto action = FabriqueCommandes(fenetre_, this);
    QMenu* fichier = fenetre_.menuBar()->addMenu("&Fichier");
    fichier->setObjectName("MenuFichier");
    action(fichier, "FileOpenItem", "Ouvrir une ancienne partie", QKeySequence(Qt::CTRL | Qt::Key_O),
           [this] { FileOpenClick(); });
    action(fichier, "FileDeleteItem", "Supprimer une ancienne partie", QKeySequence(Qt::CTRL | Qt::Key_P),
           [this] { FileDeleteClick(); });
    fichier->addSeparator();
    action(fichier, "FileSaveItem", "&Enregistrer", QKeySequence(), [this] { session_.Fichiers().EnregistreALaDemande(); });
    suivies.enregistreSous = action(fichier, "FileSaveAsItem", "Enregistrer sous...", QKeySequence(),
                                    [this] { session_.Fichiers().EnregistreSous(false); });
    action(fichier, "FileSaveCopyAsItem", "Enregistrer une copie sous ...", QKeySequence(),
           [this] { session_.Fichiers().EnregistreSous(true); });
    suivies.enregistreTexte = action(fichier, "FileSaveTextItem", "Enregistrer la partie au format texte",
                                     QKeySequence(), [this] { FileSaveTextClick(); });
    return fichier;
}

void FichiersArbitre::ActionImageGrille(QMenu* fichier) {
    auto action = FabriqueCommandes(fenetre_, this);
    action(fichier, "MEnregBMP", "Enregistrer l'image de la grille au format BMP", QKeySequence(),
           [this] { MEnregBMPClick(); });
}

void FichiersArbitre::ActionsModif(QMenu* jeu, ActionsSuivies& suivies) {
    auto action = FabriqueCommandes(fenetre_, this);
    suivies.modifTirage = action(jeu, "ModifTirage", "Modifier le TIRAGE d'un coup précédent",
                                 QKeySequence(Qt::CTRL | Qt::Key_F4), [this] { ModifCoupClick(fichiers::ModeModif::Tirage); });
    suivies.modifMot = action(jeu, "ModifMot", "Modifier le choix du MOT d'un coup précédent",
                              QKeySequence(Qt::CTRL | Qt::Key_F5), [this] { ModifCoupClick(fichiers::ModeModif::Mot); });
}

void FichiersArbitre::ActionTops(QMenu* partie, ActionsSuivies& suivies) {
    auto action = FabriqueCommandes(fenetre_, this);
    suivies.enregistreTops = action(partie, "EnregTopItem", "Enregistrer les tops du coup", QKeySequence(), [this] { EnregTopItemClick(); });
}

bool FichiersArbitre::FileOpenClick() {
    // The game opened is shown by the session's notices of its load.
    return ::FileOpenClick(&fenetre_, session_.Fichiers(), [this] {
        return GardePartieEnMemoire(&fenetre_, session_, DepartPartie::Remplacement,
                                    QString::fromUtf8("Ouverture d'une ancienne partie"));
    });
}

int FichiersArbitre::FileDeleteClick() {
    return ::FileDeleteClick(&fenetre_, session_.Fichiers());
}

bool FichiersArbitre::FileSaveTextClick() {
    const SessionArbitrage& s = session_;
    // The words as the printout shows them: accents and ligatures back, jokers in lower case.
    auto forme = [this](const Solution& sol) {
        return session_.GraphieAccentuee(std::string(sol.mot, strnlen(sol.mot, kTailleMotSolution)));
    };
    return fichiers::fenetres::FileSaveTextClick(&fenetre_, session_.Fichiers(), s.PartieEnCours(), s.MoteurDuJeu().resultats,
                                                 fenetre_.windowTitle().toStdString(), forme);
}

bool FichiersArbitre::EnregTopItemClick() {
    const SessionArbitrage& s = session_;
    const int n = std::clamp<int>(s.PartieEnCours().coupAffiche, 0, kNbCoups - 1);
    return fichiers::fenetres::EnregTopItemClick(&fenetre_, session_.Fichiers(), s.MoteurDuJeu().resultats[size_t(n)],
                                                 s.EtoileNouveauxMots());
}

namespace {
// The main window's part of a modification: the board at the move being cut back to, then
// F4 or F5 again on it.
// What the window does around the session's modification (which says what changed first).
class ModifArbitre : public fichiers::ServicesModif {
public:
    explicit ModifArbitre(VueFichiers& a) : a_(a) {}
    void AvantModif(int coup) override { a_.arbitre.HoteDuTableau().AvantModif(coup); }
    void ApresModif(fichiers::ModeModif mode) override {
        // The display board at the reloaded game before the draw or the choice opens: both are
        // modal and the move played there paints its own tiles and frame on the board.
        a_.arbitre.HoteDuTableau().ApresModif();
        a_.commandeSuivante(mode == fichiers::ModeModif::Tirage);
    }
    // Nothing changed: the display board painted again as it stood, the last word framed.
    void ModifAnnulee() override { a_.arbitre.HoteDuTableau().Rafraichit(); }

private:
    VueFichiers& a_;
};
}  // namespace

void FichiersArbitre::ModifCoupClick(fichiers::ModeModif mode) {
    // A game its file does not hold is modified in memory (AppliqueModif): nothing takes its
    // place, nothing is asked before.
    ModifArbitre services(vue_);
    // The words as the sheet shows them: accents and ligatures back, jokers in lower case.
    auto forme = [this](const Solution& sol) {
        return session_.GraphieAccentuee(std::string(sol.mot, strnlen(sol.mot, kTailleMotSolution)));
    };
    const int k = ::ChoisitCoupPrecedent(&fenetre_, mode, session_.PartieEnCours(), session_.EtoileNouveauxMots(), forme);
    session_.ModifieCoupPrecedent(k, mode, vue_.arbitre.Dialogue(), services);
}

void FichiersArbitre::MEnregBMPClick() {
    const QString dossier = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // A name that does not end in ".bmp" takes it; the replace question is about that file.
    const auto complete = [](const QString& choisi, const QString& = QString()) {
        return choisi.endsWith(".bmp", Qt::CaseInsensitive) ? choisi : choisi + ".bmp";
    };
    const QString nom = plateforme::qt::NomPourEnregistrer(&fenetre_, "Sauvegarde la grille au format BMP", dossier,
                                                           "Fichier graphique (*.bmp)", nullptr, complete);
    if (nom.isEmpty()) return;
    EnregistreImageGrille(complete(nom));
}

bool FichiersArbitre::EnregistreImageGrille(const QString& fichier) {
    vue_.arbitre.Klignote().stop();
    vue_.arbitre.Plateau()->EffaceCadre();
    vue_.arbitre.Plateau()->AfficheTuilesGrille();
    vue_.arbitre.Plateau()->AfficheCoordonnees(-1, -1);
    const bool ok = vue_.arbitre.Plateau()->grab().save(fichier, "BMP");
    // The displayed move again, its frame blinking.
    session_.Signale(kChangeCoup);
    if (ok)
        plateforme::qt::AfficheMessage(&fenetre_, QString::fromUtf8("L'image de la grille est enregistrée dans le fichier : ") + fichier);
    else
        plateforme::qt::BoiteMessage(&fenetre_, QString::fromUtf8("L'image de la grille n'a pas pu être enregistrée dans le fichier : ") + fichier,
                                     QString(), plateforme::qt::IconeMessage::Erreur);
    return ok;
}

}  // namespace zozodurad::fenetres
