#pragma once
// The tab "Entraînement": the rack, the answer box and its countdown, the solution places, the
// options panel that chooses the draws (a part of its own, TPanneauOptions, options_filtres.h) or
// the information panel after a draw, and the score. It owns its controls and lays them out for
// its size; it drives the draw cycle of the logic and shows its state. What reaches beyond the
// tab (an option change and its confirmation window, the definition strip, the hint band, the
// prolongements) goes to the main window through `Evenements`. Its two timers only call
// ChronoTimer and TimePenalTimer, so a test drives the clock by calling them.
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <string>

#include "pelorn/entrainement/cycle_tirage.h"
#include "pelorn/entrainement/fenetres/tuiles.h"
#include "pelorn/entrainement/reglages.h"

class TPanneauOptions;
struct TaillesOptionsGardees;
class QCheckBox;
class QDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimer;
class QToolButton;
class QTreeWidget;
class TBMP;

class TOngletEntrainement : public QWidget {
    Q_OBJECT
public:
    // What the tab works on: the logic of the main window, which outlives the tab.
    struct Donnees {
        pelorn::CycleTirage& cycle;
        pelorn::ParametresPelorn& parametres;
        pelorn::ListesPelorn& listes;
        pelorn::ScoreSession& score;
        const pelorn::MoteurMots& moteur;
        pelorn::ReglagesPelorn& reglages;
        const TBMP& bmp;
        // Where the sizes of the options panel's pages not shown at start are kept; none: they
        // are measured as they are built.
        const TaillesOptionsGardees* garde = nullptr;
    };
    struct Evenements {
        // An option that decides which draws are searched: the block is written by `ecrit`.
        std::function<void(const std::function<void(pelorn::BlocParametres&)>& ecrit)> modifieOption;
        std::function<void()> suivant;            // Enter between draws: the next-draw command
        std::function<void()> debutTirage;        // a new draw is in play
        std::function<void()> finTirage;          // the draw in play ended (shown ended)
        std::function<void()> persoClick;         // "Choisir/modifier..."
        std::function<void()> supPersoClick;      // "Supprimer..."
        std::function<void(int)> videFichier;     // "Vider": 1 favourites, 2 missed, 3 found
        std::function<void(const QString&)> avertit;  // warning sound and box
        std::function<void(int)> survolSolution;  // the pointer entered solution place 0 to 20
        std::function<void(const std::string&)> definition;  // definitions of the rack's word
        std::function<void()> survolOptions;      // the pointer over the options panel
        std::function<void()> cacheIndication;    // the pointer over the solutions, the information panel shown
        std::function<void()> infosConstruites;   // the information panel just built (ConstruitInfos)
    };
    TOngletEntrainement(const Donnees& d, Evenements e);
    ~TOngletEntrainement() override;

    // --- Handlers (the form's names).
    // The next draw of the list; false when none could be taken.
    bool NouveauTirage();
    void BAbandonClick();
    void ActionFavoriExecute();
    void ActionVoirExecute();
    void ChronoTimer();
    void TimePenalTimer();
    void LClick(int k);  // rack tile L<k>, 1 to 15
    // The layout of the tab for its size (and the length of the draw); partiel: the upper half.
    void RafraichitOngletJeu(bool partiel);
    // Brings every control in line with the draw cycle's state.
    void Synchronise();
    void PrepareChevalet();
    // The options panel, a part of the tab's own.
    TPanneauOptions& Options() { return *options_; }
    // Options panel: controls from the block, the counters (and the next-draw button, off once the
    // list is used up) and the list captions.
    void RemplitOptions();
    void AfficheCompteurs();
    // The confirmation window came up: the session is over and the list about to change.
    void CompteursEnAttente();
    // The tiles' look changed: both sets drawn again.
    void ReconstruitTuiles();
    // The first screen shows no draw: the tiles are drawn once it is up (or for the first draw,
    // if it comes before), at the size the shown window gives. The rack's buttons and the marks
    // of the solution places, hidden without a draw, are made then too.
    void PermetTuiles();
    // The information panel's trees and roll buttons, hidden on the first screen: built once the
    // first frame is up, or when a draw, F3 or a roll asks for them before.
    void ConstruitInfos();

    // Glue with the main window.
    bool SuivantPossible() const;   // "Chercher un nouveau tirage" shown and enabled
    void DonneFocus();             // the answer while a draw runs, else the next-draw button
    void ArreteHorloges();
    // The draw's clocks stand still while the player is asked something that is not the draw (a
    // failed write's box); they go on from where they stood once every pause has ended.
    void SuspendHorloges();
    void ReprendHorloges();
    void RouleArbres(bool deroule);  // the information trees and their two buttons
    // The information trees back to their top, rolled as the settings say, nothing chosen: the
    // lists of a hovered solution have just come up beside them.
    void RameneArbres();
    std::array<QTreeWidget*, 3> ArbresInfos();
    // The prolongements group goes beside the three trees of the information panel.
    void InserePanneauInfos(QWidget* w, int position);

    const pelorn::TuilesPelorn& TuilesChevalet() const { return tuilesChevalet_; }
    const pelorn::TuilesPelorn& TuilesSolutions() const { return tuilesSolutions_; }
    int TailleTuileChevalet() const { return tailleTuileChevalet_; }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The tab's smallest size, for the options panel's.
    void FixeTailleMinimale();
    int HauteurScore() const;
    // The rack's fifteen buttons, the solution places but the first and the marks beside them, once.
    void ConstruitTuilesEtMarques();
    void PlaceSolution(int k);
    void PlaceTuiles();
    // The wait panel, centred in the band: placed when it shows (its bold type is loaded then).
    void PlaceAttente();
    void FinTirageAffiche();
    // The options panel in the information panel's place.
    void MontreOptions();
    // The roll buttons of the information trees, under the score, shown with the information.
    void PlaceBoutonsRoule();
    void MontreBoutonsRoule();
    void JoueSons();
    void RemplitInfos();
    // The four boxes of the information panel given their widths (LargeursPanneauxInfos).
    void DisposeInfos();
    // The information of the draw in play, filled once: in the background while the player reads
    // the draw, or at once, over the wait panel, when it is needed before.
    void RemplitInfosDuTirage(bool attente);
    void EditKeyPress(int touche, const QString& texte);
    void ImageFondMouseMove(QPoint p);
    static void CouleurCompteur(QLabel* l, bool rouge);

    pelorn::CycleTirage* cycle_;
    pelorn::ParametresPelorn* parametres_;
    pelorn::ListesPelorn* listes_;
    pelorn::ScoreSession& score_;
    const pelorn::MoteurMots* moteur_;
    pelorn::ReglagesPelorn& reglages_;
    const TBMP* bmp_;
    Evenements e_;

    pelorn::TuilesPelorn tuilesChevalet_, tuilesSolutions_;
    // The rack's icons (each tile and its faded look) of the set whose joker has this key.
    std::array<QIcon, 27> iconesChevalet_;
    qint64 cleIconesChevalet_ = 0;
    // The draw in play has information not yet computed.
    bool infosARemplir_ = false;
    int tailleTuileChevalet_ = 0, tailleTuileSolution_ = 0, largeurCase_ = 0;
    int longueurTirage_ = 0;
    std::string derniereDisposition_;
    // The answer's type for the length of the draw; the box takes it when it shows (a hidden box
    // would load that type for nothing).
    QFont policeReponse_;
    bool tirageEnCours_ = false;
    bool tuilesPermises_ = false;
    int pausesHorloges_ = 0;
    QDialog* numAide_ = nullptr;  // the position-help window while it is open
    TPanneauOptions* options_ = nullptr;

    QTimer* Chrono = nullptr;
    QTimer* TimePenal = nullptr;
    QFrame* PanHautJeu = nullptr;
    QWidget* PanelTirage = nullptr;
    std::array<QToolButton*, 15> L{};
    QWidget* PanelEdit = nullptr;
    QLineEdit* Edit = nullptr;
    QLabel* TextPenal = nullptr;
    QLabel* PanAttend = nullptr;
    QLabel* TextChrono = nullptr;
    QPushButton* BCherche = nullptr;
    QPushButton* BAbandon = nullptr;
    QPushButton* BFavori = nullptr;
    QPushButton* BExFavori = nullptr;
    QPushButton* BOptions = nullptr;
    QGroupBox* PanelSolutions = nullptr;
    std::array<QLabel*, 21> PanS{};
    std::array<QLabel*, 21> ImLXD{};
    std::array<QLabel*, 21> ImInv{};
    QFrame* Trait1 = nullptr;
    QFrame* Trait2 = nullptr;
    QWidget* PanOptions = nullptr;
    QWidget* PanInfos = nullptr;
    QTreeWidget* TreeViewO = nullptr;
    QTreeWidget* TreeViewD = nullptr;
    QTreeWidget* TreeViewDD = nullptr;
    QToolButton* SBDeroule = nullptr;
    QToolButton* SBEnroule = nullptr;
    QGroupBox* PanHigh = nullptr;
    QLabel* TextNbMot = nullptr;
    QLabel* TextRang = nullptr;
    QLabel* TextMoyenne = nullptr;
    QLabel* TextRecord = nullptr;
    QLabel* PanNiveau = nullptr;  // the level played and its seconds per word
};
