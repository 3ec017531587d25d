#pragma once
// The main window of the arbitration program, TArbitre: the rack ruler and the board on the
// left, the solution list, the decision bar and the score sheet's place on the right and below,
// the menus, the toolbar and the status lines; the two timers, and the close with its question
// and its ordered writes. It owns the parts that fill those controls and hold the commands (the
// display of a move, the secondary windows, the move road, the chronometer, printing, players
// and results, files, options, searches, the sheet's commands, the rules' services), and wires
// them to the session; they see it through VueArbitre.
#include <QKeySequence>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

#include "arbitrage/coups/arbitrage.h"
#include "arbitrage/session/fenetres/arbitre_affichage.h"
#include "arbitrage/session/fenetres/arbitre_annexes.h"
#include "arbitrage/session/fenetres/arbitre_chrono.h"
#include "arbitrage/session/fenetres/arbitre_coups.h"
#include "arbitrage/session/fenetres/arbitre_menus.h"
#include "arbitrage/session/fenetres/images_tuiles.h"
#include "arbitrage/session/session.h"
#include "arbitrage/session/fenetres/noms_session.h"
#include "arbitrage/session/fenetres/menus_fenetre.h"
#include "arbitrage/session/fenetres/vue_arbitre.h"
#include "arbitrage/joueurs/fenetres/commun.h"
#include "arbitrage/joueurs/fenetres/fenetres_resultats.h"
#include "arbitrage/fichiers/modification.h"

class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;
class QFrame;
class QAction;
class QMenu;

namespace zozodurad::fenetres {

// (the secondary windows are declared with the view)
class TAttente;
class ListeArbitre;
class BarresEtat;
class FichiersArbitre;
class ImpressionArbitre;
class JoueursArbitre;
class AideArbitre;
class FeuilleArbitre;
class OptionsPartieArbitre;
class RecherchesArbitre;
class ServicesFeuilleArbitre;
}  // namespace zozodurad::fenetres
namespace zozodurad {
class PanneauDecisions;
}  // namespace zozodurad
namespace zozodurad::fenetres {

class TArbitre : public QMainWindow, public VueArbitre {
public:
    explicit TArbitre(SessionArbitrage& session);
    ~TArbitre() override;

    QMainWindow& Fenetre() override { return *this; }
    SessionArbitrage& Session() override { return session_; }
    DialogueArbitre& Dialogue() override { return dialogue_; }
    const ImagesTuiles& Images() const override { return images_; }

    // --- Commands
    // The move road: F4, F5, F6, F9, Enter on the solution list.
    CoupsArbitre& Coups() override { return *coups_; }
    // The chronometer's commands: F11, its set-up, the silent computer, the announcement help.
    ChronoArbitre& Chrono() override { return *chrono_; }
    // The searches: claims, direct search, tops of tops, dictionary, definitions.
    RecherchesArbitre& Recherches() { return *recherches_; }
    void QuitteClick();         // Ctrl+Q
    // The keys' rule, applied here only: after every command (the menus, the toolbar, their
    // keys) and every closed window, while the main window holds the keys, they go where the
    // state says (RegleDuClavier): the sheet on the current table's cell once a move is played,
    // unless the list has them (Tab) or the sheet is disabled; the solution list before.
    void DonneClavier() override;
    // The commands of the parts the secondary windows run.
    const CommandesAnnexes& Commandes() const override { return commandes_; }
    void AutoSaveTimer();
    void KlignoteTimer();
    // The file menu's commands, the board's picture, the modification of an earlier move.
    FichiersArbitre& Fichiers() { return *fichiers_; }
    // The players and the results: registration, the federation file, the rankings, the results
    // exported or sent, the players' follow-up sheet.
    JoueursArbitre& Joueurs() { return *joueurs_; }
    // Printing: the print menu and items, the print buttons of the other windows.
    ImpressionArbitre& Impression() { return *impression_; }

    // --- Views
    void Dispose();                         // the layout, at every resize
    // The display of a move: the board, the ruler, the solution list, the decision bar's
    // captions and the position labels over the sheet.
    AffichageArbitre& Affichage() override { return *affichage_; }
    void AfficheTitre();
    // The menu bar's state (the game's values, the menus held) and the working controls hidden.
    MenusArbitre& Menus() { return *menus_; }
    void Statut(const QString& texte);

    Quadrimier* Plateau() const override { return quadrimier_; }
    zozodurad::Feuille* FeuilleScores() const override { return feuilleScores_; }
    zozodurad::PanneauDecisions* Decisions() const { return decisions_; }
    // The sheet's rows and columns after the registration or a new game, then its selection.
    void DimensionneFeuille();
    // The sheet follows a change made outside it.
    void RafraichitFeuille();
    // The sheet's own menu commands (tables, cumulative grid, switches, values, Ctrl+N, Ctrl+Z)
    // and their captions, checks and enabled states.
    FeuilleArbitre& CommandesFeuille() { return *feuilleArbitre_; }

    // The services of the sheet's rules.
    ServicesFeuilleArbitre& Services() { return *services_; }
    RegletteTirage* Reglette() const override { return reglette_; }
    // The draw, move-choice, game, extension and definitions windows and the chronometer are
    // built when first needed, or just after the main window's first frame (the chronometer
    // first, then the others); a chronometer built shows as its settings say.
    AnnexesArbitre& Annexes() override { return *annexes_; }
    // Runs `travail` once the first frame is painted (after the secondary windows are built),
    // or at the next turn of the event loop when it already is.
    void ApresPremiereImage(std::function<void()> travail);
    // The word list the session left waiting at start: loaded just after the first frame, or
    // at the first key, click or wheel turn that comes before (the event then goes on with the
    // list there). A list that cannot be loaded ends the program as a failed start does; false
    // then.
    bool ChargeListeDifferee();
    // Told when the word list deferred to the first frame is loaded, or failed to load (the
    // splash, which names that step, goes then).
    std::function<void()> finChargementListe;
    TAttente* Attente() const { return attente_.get(); }
    QTimer& Klignote() override { return klignote_; }
    // The solution list's rectangle on the screen (detached windows go over it).
    QRect ListeSolutionsEcran() const override;
    QTimer& AutoSave() { return autoSave_; }
    bool FermetureEnCours() const { return fermetureEnCours_; }
    bool demarrageEnCours = true;
    // The status bars at the bottom and the mouse over the board and the sheet.
    BarresEtat* Barres() const { return barres_; }

    // The hint of the control under the mouse goes to the status line (ShowHint).
    bool eventFilter(QObject* o, QEvent* e) override;

    // --- The display board and the set-up and option dialogs
    HoteTableau& HoteDuTableau() const override { return *hoteTableau_; }
    // The new game, its style, the option and environment dialogs, the print title.
    OptionsPartieArbitre& Options() { return *options_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void CreeMenus();
    // The parts listen to the session's change notices, in the order of the redraws.
    void Ecoute();
    // The rack ruler centred above the board, the "next draw" button at its right.
    void PlaceReglette();
    bool FormCloseQuery();
    // At the close, a game that could not be written: the arbiter tries again, saves it
    // elsewhere or quits without it after a second question. False: the program stays open.
    bool PartieGardeAvantFermeture();
    void FormClose();

    SessionArbitrage& session_;
    DialogueArbitre dialogue_;
    ImagesTuiles images_;
    Geometrie geo_;
    QWidget* centre_;
    Quadrimier* quadrimier_;
    RegletteTirage* reglette_;
    QPushButton* sbVoir_;
    ListeArbitre* arbList_;
    QWidget* panneauSpeedArb_;
    QFrame* feuille_;
    zozodurad::Feuille* feuilleScores_ = nullptr;
    zozodurad::PanneauDecisions* decisions_ = nullptr;
    QLabel* titreTotAv_;
    QLabel* labGratuit_;
    QPushButton *sbaTop_, *sbaSTop_, *sbaCtrlT_, *sbaCtrlS_, *sbaMoy_, *sbaAvert_, *sbaSolo_, *sbaPenal_;
    QAction* tbChrono_ = nullptr;
    QTimer autoSave_, klignote_;
    QLabel* nonEnregistree_ = nullptr;  // in the status bar while the game is only in memory
    bool fermetureEnCours_ = false;
    bool premiereImage_ = false;  // the first frame has been painted
    std::vector<std::function<void()>> apresPremiereImage_;  // waits for that frame
    QObject* gardeListe_ = nullptr;  // holds the input events while the list waits
    bool fermetureAcceptee_ = false;
    std::unique_ptr<AnnexesArbitre> annexes_;
    std::unique_ptr<TAttente> attente_;
    std::unique_ptr<AffichageArbitre> affichage_;
    BarresEtat* barres_ = nullptr;
    CommandesAnnexes commandes_;
    std::unique_ptr<CoupsArbitre> coups_;
    std::unique_ptr<ChronoArbitre> chrono_;
    std::unique_ptr<OptionsPartieArbitre> options_;
    std::unique_ptr<HoteTableau> hoteTableau_;
    std::unique_ptr<ServicesFeuilleArbitre> services_;
    std::unique_ptr<AideArbitre> aide_;
    std::unique_ptr<MenusArbitre> menus_;
    MenusFenetre menusFenetre_;  // the menus and the toolbar, given to the parts that fill them
    std::unique_ptr<FeuilleArbitre> feuilleArbitre_;
    std::unique_ptr<RecherchesArbitre> recherches_;
    std::unique_ptr<FichiersArbitre> fichiers_;
    std::unique_ptr<ImpressionArbitre> impression_;
    std::unique_ptr<JoueursArbitre> joueurs_;
};

}  // namespace zozodurad::fenetres
