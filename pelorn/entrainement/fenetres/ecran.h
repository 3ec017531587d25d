#pragma once
// The trainer's main form: six tabs ("Entraînement", "Recherches sur un tirage", "Paramétrages",
// "Scores", "Fichiers", "Aide") over the training logic. It holds the logic they share and
// assembles parts that own their controls, each seeing the logic and the window's commands
// through a narrow view: the tabs (TOngletEntrainement, with its options panel TPanneauOptions,
// TOngletRecherche, TOngletParam, TOngletScores, TOngletFichiers, TOngletAide), the option change
// and its confirmation window (TConfirmationOptions), the prolongements and cousins of the
// information panel (TProlongements) and the band of hints and definitions under the tabs
// (TBandeBas). A part changes the state through the logic and tells
// the window what changed; the window tells the parts that show it. No part calls another. The
// window routes its shortcuts. The draw's clock belongs to the training tab, whose ChronoTimer
// and TimePenalTimer a test calls to drive it.
#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pelorn/entrainement/cycle_tirage.h"
#include "pelorn/entrainement/fenetres/confirmation_options.h"
#include "pelorn/entrainement/fenetres/dessin_listes.h"
#include "pelorn/entrainement/fenetres/onglet_entrainement.h"
#include "pelorn/entrainement/fenetres/options_filtres.h"
#include "pelorn/entrainement/fenetres/tuiles.h"
#include "pelorn/entrainement/reglages.h"
#include "plateforme/qt/avis_differes.h"

class QCheckBox;
class QComboBox;
class QDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTextBrowser;
class QTimer;
class QToolButton;
class QTreeWidget;
class TOKDlg;
class TBMP;
class TBandeBas;
class TOngletAide;
class TOngletEntrainement;
class TOngletFichiers;
class TOngletParam;
class TOngletRecherche;
class TOngletScores;
class TProlongements;
class TEcran : public QMainWindow {
    Q_OBJECT

public:
    // Reads the settings, the parameter block, the saved lists and the records of the program
    // folder (the current folder); the word list and the list of draws come after the first frame
    // (ChargeListe). ATerminer() tells that the word list is missing, or was found damaged.
    // `reglagesLus`, when given, runs once the settings are read and the window has its title,
    // size and place, before its controls are built: the program shows the window there
    // (MontreAvantControles). `garde` tells where the sizes of the options pages not shown at
    // start are kept between starts (none: measured at each start).
    explicit TEcran(QWidget* parent = nullptr, const std::function<void(TEcran&)>& reglagesLus = {},
                    const TaillesOptionsGardees& garde = {});
    ~TEcran() override;

    bool ATerminer() const { return aTerminer_; }
    // No saved place (top -1): the window opens maximised.
    bool OuvreMaximisee() const { return reglages_.haut < 0; }
    QString TitreSession() const;

    // --- The window's commands (handlers keep the form's names; the training tab's own are its).
    void ActionNewExecute();
    void ActionLXDExecute();
    void ActionAideExecute();
    // F3 and F4: the training tab's information panel and favourite, on that tab only.
    void ActionVoirExecute();
    void ActionFavoriExecute();
    void RouleListes(bool deroule);
    void SBQuitteClick();
    // The training tab: its controls, its clock (ChronoTimer and TimePenalTimer, which a test
    // calls to drive it), its tiles.
    TOngletEntrainement& OngletEntrainement() { return *jeu_; }

    // The definitions of a word in the strip (not drawn again for the word it shows), and of the
    // solution drawn in a place (0 to 20) under the pointer.
    void MontreDefinition(const std::string& mot);
    // A problem of the definition files met by a lookup or a draw's start (French, UTF-8; empty:
    // none), told in a warning box never while a draw is in play, and once a run for its key
    // (definitions::CleProbleme): a damaged file is told once, by the first damage met in it.
    void SignaleDefinitions(const std::string& message, const std::string& cle);
    void SignaleDefinitions(const definitions::ProblemeDefinitions& probleme);
    void SurvolSolution(int place);
    // The group of prolongements and cousins of the information panel.
    const TProlongements& Prolongements() const { return *prolongements_; }

    // --- Settings, scores, files.
    void OuvreGestFichier(int type);
    // Prints list `type` (1 to 6 of the files tab) through the page question to `sortie` (the
    // printer when empty, else a PDF file); false when nothing printed.
    bool ImprimeListe(int type, bool avecSolutions, const QString& sortie = QString());

    // The pages other than the training tab, built on first use (see FinitDemarrage).
    TOngletScores& OngletScores();
    TOngletRecherche& OngletRecherche();
    TOngletParam& OngletParam();
    TOngletFichiers& OngletFichiers();
    TOngletAide& Aide();
    // Builds what the first screen does not show: the word list and the list of draws
    // (ChargeListe), the tiles and the pages other than the training tab. Runs once the first
    // frame is painted; a page shown or asked for before, or the tiles of a draw asked for before,
    // are built then.
    void FinitDemarrage();
    // The word list, then the list of draws to search (read, or prepared when none was searched
    // yet), once: the first screen shows neither (no draw, the counters of the block). Called by
    // FinitDemarrage and before whatever needs them comes earlier (a draw, an option, a page).
    // False when the word list cannot be loaded: its message is shown and the program ends.
    bool ChargeListe();
    // Read-only views for the window tests and the benchmark.
    pelorn::CycleTirage& Cycle() { return *cycle_; }
    pelorn::ParametresPelorn& Parametres() { return *parametres_; }
    pelorn::ListesPelorn& Listes() { return *listes_; }
    const pelorn::ScoreSession& Score() const { return score_; }
    // The picture holder, built with the window.
    const TBMP& Images() const { return *bmp_; }
    // The confirmation window of an option change (none until the window has its controls).
    TOKDlg* OKDlg() const { return confirmation_ ? confirmation_->Dlg() : nullptr; }
    bool GestionAutoRates() const { return gestionAutoRates_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void ConstruitOngletJeu(const TaillesOptionsGardees& garde);
    // Page `i` (1 to 5) of the tabs built and laid out, once.
    void ConstruitPage(int i);
    void DebutTirage();
    // A research list switched back on from the research tab: its box in the settings tab.
    void ReactiveOption(size_t position);
    void ChargeTout();
    pelorn::ContexteCycle Contexte();
    // `travail` runs once the window has painted the frame that the current handler asked for
    // (at the next turn of the event loop when the window is hidden).
    void ApresImage(std::function<void()> travail);
    void LanceApresImage();
    void Avertit(const QString& texte);
    bool EcritTout();
    // The session's last draw into the settings, when the session has words (else none).
    void NoteDernierTirage();
    // A level button: the session ends at its level, then the block takes the new level and
    // the records of that level are read.
    void ChangeNiveau(int niveau);
    // The countdown mode changed: the session ends and the records are read again.
    void ChangeModeChrono();

    bool aTerminer_ = false;
    bool listeChargee_ = false;
    // Work posted by ApresImage, run at the end of the next frame.
    std::vector<std::function<void()>> apresImage_;
    std::string dossier_;
    std::string fichierIni_;
    pelorn::ReglagesPelorn reglages_;
    pelorn::ReglagesListeScores reglagesScores_;
    std::unique_ptr<TBMP> bmp_;
    std::unique_ptr<pelorn::MoteurMots> moteur_;
    std::unique_ptr<pelorn::ParametresPelorn> parametres_;
    std::unique_ptr<pelorn::ListesPelorn> listes_;
    pelorn::ScoreSession score_;
    std::unique_ptr<pelorn::CycleTirage> cycle_;
    int dernierSurvol_ = 255;
    std::string dernierMotDefini_;
    // The problems of the definition files, told after the draw.
    std::unique_ptr<plateforme::qt::AvisDifferes> avisDefinitions_;
    // The hints and the definition strip, under the tabs.
    TBandeBas* bande_ = nullptr;

    QTabWidget* Onglet = nullptr;
    TOngletEntrainement* jeu_ = nullptr;
    // The pages of the tabs 1 to 5, empty until their tab is built into them.
    std::array<QWidget*, 6> pages_{};
    bool pagesPretes_ = false;
    bool premiereImage_ = false;
    // Research tab.
    TOngletRecherche* ongletRecherche_ = nullptr;
    // Settings tab.
    TOngletParam* ongletParam_ = nullptr;
    // Scores tab.
    TOngletScores* ongletScores_ = nullptr;
    // Files tab.
    TOngletFichiers* ongletFichiers_ = nullptr;
    TOngletAide* ongletAide_ = nullptr;
    // The option changes and their confirmation window.
    std::unique_ptr<TConfirmationOptions> confirmation_;
    // Found draws leave the missed file when the missed draws are the source; not saved.
    bool gestionAutoRates_ = true;
    // Prolongements and cousins of the hovered solution.
    TProlongements* prolongements_ = nullptr;
};

namespace pelorn::fenetres {

// The start's `reglagesLus`: the window shows as soon as it has its title, size and place
// (maximised when no place is kept), and the window manager maps it while the controls are built.
// Nothing paints before the event loop turns: the first frame has every control. A maximised
// window's picture is prepared on a thread meanwhile, at the size of its screen's free area
// (PrechauffeMemoireFenetre).
void MontreAvantControles(TEcran& ecran);

}  // namespace pelorn::fenetres
