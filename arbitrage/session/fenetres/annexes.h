#pragma once
// The secondary windows of the arbitration program: the chronometer and its settings, the game
// overview, the remainder beside the move choice, the playable extensions, the definitions, the
// online help and the about box, the splash, the waiting box, the direct search on a draw, the
// youth level, the benjamins of a word, and the announcement help of the display board.
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <memory>

#include "arbitrage/session/chrono.h"
#include "arbitrage/session/fenetres/noms_session.h"
#include "plateforme/qt/lien.h"
#include "arbitrage/modele/definitions_arbitrage.h"
#include "arbitrage/modele/generateur.h"
#include "arbitrage/modele/listes_sortie.h"
#include "arbitrage/modele/recherche_directe.h"
#include "arbitrage/modele/annonce.h"
#include "arbitrage/modele/tops.h"

class QLabel;
class QListWidget;
class QPushButton;
class QComboBox;
class QLineEdit;
class QProgressBar;
class QTextBrowser;
class QCheckBox;
class QSpinBox;
class QRadioButton;
class QAction;
class QKeyEvent;

namespace zozodurad::fenetres {

class VueArbitre;

// Sounds of the model's logic through the suite's sound service.
class SonsModele : public ServicesSons {
public:
    void Joue(const char* fichier, bool attend) override;
};

// --- Chronometer

class TKrono : public QWidget {
public:
    explicit TKrono(VueArbitre& arbitre);
    Chronometre chrono;
    void TChronoTimer();
    void BMarcheClick();
    void BPauseClick();
    void BFermeClick();
    void AfficheChrono();
    void BasculeChrono();
    QTimer& Minuterie() { return minuterie_; }
    QLabel* textKrono;
    QPushButton *bMarche, *bPause, *bFerme;
    QAction *mActive, *mSilence, *mRebours, *mIncrement;
    // Stopped, its count at 0, without a sound.
    void Arrete();
    // Placed by the main window's layout at its saved frame; a place the arbiter gives it is
    // kept as its own (the main window keeps it with GardePlace).
    void Place(const QRect& cadre);
    void Place(const QPoint& p);

protected:
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;

private:
    // After a click on its buttons the main window takes the keys back, also when the window
    // manager activates this window only after the click (a quick click on an inactive window).
    void RendLeFocus();
    void RendLeClavier();
    // A choice of the pop-up menu kept in the parameter record.
    void ChoixMenu();
    VueArbitre& arbitre_;
    QTimer minuterie_;
    bool rendreClavier_ = false;  // the activation that follows a click gives the keys back
};

class TParChrono : public QDialog {
public:
    TParChrono(QWidget* parent, ReglagesChrono& reglages);
    void Ferme();  // writes the settings back
    QCheckBox* checkChrVisible;
    QSpinBox *boxMin1, *boxSec1, *boxMin2, *boxSec2;
    QCheckBox *checkBox1, *checkBox2;
    QPushButton *sb1, *sb2, *boutonFerme;
    QRadioButton *rbRebours, *rbPasse;

private:
    ReglagesChrono& reglages_;
};

// --- Game overview

class TParty : public QDialog {
public:
    explicit TParty(VueArbitre& arbitre);
    void OuvrePartie();
    void ListPartieClick();
    // A right click: the definitions of the word played at that line's move.
    void DefinitionsDuCoup(int ligne);
    bool eventFilter(QObject* o, QEvent* e) override;
    QLabel *titrePartie, *legendePartie;
    QListWidget* listPartie;
    QPushButton *bImprimer, *bEnregistrer, *bFermer;

private:
    VueArbitre& arbitre_;
};

// --- Remainder beside the move choice (borderless, takes no input)

class TReliqA : public QWidget {
public:
    explicit TReliqA(QWidget* parent);
    QLabel* textReliq;
};

// --- Playable benjamins and extensions

class TProl : public QDialog {
public:
    explicit TProl(VueArbitre& arbitre);
    void Montre(const ListeJouables& l);
    // Frames the selected line's placement; false (nothing framed) when no entry matches.
    bool EncadreProlongement();
    // A right click: the definitions of the line's word.
    void DefinitionsDeLaLigne(int ligne);
    bool eventFilter(QObject* o, QEvent* e) override;
    ResultatsProlongement resultats;
    QLabel *titre, *compte;
    QListWidget* listBenjaminTop;
    QPushButton *bFermer, *bAutre;

private:
    VueArbitre& arbitre_;
};

// --- Definitions

class TDef : public QDialog {
public:
    explicit TDef(VueArbitre& arbitre);
    // Shown at the foot of the main window, above the window it is opened from, its word box
    // focused.
    void OuvreDef();
    // Hidden, and the main window's again.
    void FermeDef();
    void BValideDicoClick();
    void BApprofondirClick();
    void Remplit();
    DefinitionsArbitrage& Definitions() { return *definitions_; }
    // The definitions on the list in service (before any lookup).
    DefinitionsArbitrage& DefinitionsPretes();
    QListWidget* boiteDef;
    QComboBox* boxSaisie;
    QPushButton *bValideDico, *bApprofondir, *bConjugue, *bConjugue2, *bFermeDef;

protected:
    void hideEvent(QHideEvent* e) override;

private:
    static constexpr int kDelaiActivation = 100;  // ms
    static constexpr int kLargeurMaxDef = 796;    // pixels: 800 with its frame
    VueArbitre& arbitre_;
    std::unique_ptr<DefinitionsArbitrage> definitions_;
    SonsModele sons_;
    std::string verbe_;
    int32_t tableau1_ = 0, tableau2_ = 0;
};

// --- Help and about

class THelp : public QDialog {
public:
    THelp(QWidget* parent, const std::string& page);
    QTextBrowser* browser;
};

class TVAPropos : public QDialog {
public:
    // `adresseSite`: the publisher's page of the configured server (vesperon::AdresseSite).
    TVAPropos(QWidget* parent, const std::string& version, const std::string& adresseSite);
    QLabel* labVersion;
    plateforme::qt::LienWeb* lienVrel;
};

// --- Splash

// The name of the splash's kept picture (see plateforme/qt/image_gardee.h).
inline constexpr const char* kImageSplash = "zozodurad-splash";

// The kept picture of a caption's strip (the splash's picture under the caption's text).
std::string CheminLegendeSplash(const QString& texte);

class TSplash : public QWidget {
public:
    TSplash();
    void Ecrit(const QString& texte);
    QLabel* labSplash;

private:
    std::string empreinte_;  // of this process's text drawing, for the kept pictures
};

// --- Waiting box with its gauge (ranking of equal tops, "7 sur 8" search, youth redraw)

class TAttente : public QWidget, public PanneauAttente, public Jauge {
public:
    explicit TAttente(QWidget* parent);
    void Montre(const std::vector<std::string>& lignes, int maximum) override;
    void Montre(int maximum) override;
    void Position(int valeur) override;
    void Cache() override;
    QLabel* lignes;
    QProgressBar* jauge;
};

// --- Direct search on a draw

class TSept : public QDialog {
public:
    TSept(VueArbitre& arbitre);
    void Cherche();
    // The first definition line of a clicked word; the save of the lists as text.
    void DefinitionDe(const QString& ligne);
    bool EnregistreSous(const std::string& chemin);
    QComboBox* septEdit;
    QListWidget *listSec, *listPlus1, *listPlus2, *listPlus, *listDef;
    QLabel *labelSec, *labelPlus1, *labelPlus2, *labelTirage, *staticText1;
    QWidget *panelCourt, *panelRien;
    QPushButton *bSec, *bPlus1, *bPlus2, *bFerme, *bEnreg;

protected:
    // The keys of the draw field (SeptEditKeyPress).
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Affiche();
    VueArbitre& arbitre_;
    SonsModele sons_;
    RechercheDirecte recherche_;
};

// --- Youth level

class TParJeune : public QDialog {
public:
    TParJeune(QWidget* parent, Partie& partie);
    void Valide();
    QCheckBox *passeSimple1, *passeSimple23, *subjonctif, *conditionnel;
    QRadioButton *categorie1, *categorie2, *tous, *seulement;
    QPushButton *bValide, *bAbandon;

private:
    Partie& partie_;
};

// --- Benjamins of any word

class TBenj : public QDialog {
public:
    explicit TBenj(VueArbitre& arbitre);
    void BChercheBClick();
    void BChercheBPClick();
    void ListBenjClick();
    QComboBox* editMot;
    QLineEdit* editLongB;
    QPushButton *bChercheB, *bChercheP, *bFermer;
    QLabel* titre;
    QListWidget *listBenj, *listDef;

private:
    void Cherche(bool benjamins);
    VueArbitre& arbitre_;
};

// --- Announcement help of the display board

class TAideTableau : public QDialog {
public:
    TAideTableau(QWidget* parent, const char* tirage, int lettresATirer, int secondes);
    QLabel* textTirage;
    QLabel* lignes[kMaxLignesAnnonce];
    QLabel* labChrono;
    QPushButton* bChrono;
};

}  // namespace zozodurad::fenetres
