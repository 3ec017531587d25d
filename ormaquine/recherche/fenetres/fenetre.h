#pragma once
// The main window of the word search: five tabs (quick mode, search form, expert memo,
// answers, help), the menus and the keys. It holds the search state (the search, the answers'
// rows and order, the query's sort record, the form's data) and is assembled from parts that own
// their controls: the quick tab (TOngletRapide), the form (TOngletFormulaire), the expert memo
// (TOngletExpert) and the answers (TOngletReponses). The parsed query of the answers (title,
// grouping, sort keys) is the search's own (Recherche::Etat), read where it is shown. Each part sees the window through a narrow
// interface of commands (CommandesRapide, CommandesFormulaire, CommandesExpert,
// CommandesReponses); the window runs every query and tells the parts what changed. The run, the
// answers table, the grid's runs, the exports and the print arithmetic live in ormaquine/recherche
// and ormaquine/evaluation.
#include <QMainWindow>
#include <QMargins>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ormaquine/evaluation/recherche.h"
#include "ormaquine/recherche/exports.h"
#include "ormaquine/recherche/formulaire.h"
#include "ormaquine/recherche/operations.h"
#include "ormaquine/recherche/reglages.h"
#include "ormaquine/recherche/reponses.h"
#include "ormaquine/recherche/requetes.h"
#include "ormaquine/recherche/fenetres/formulaire_recherche.h"
#include "ormaquine/recherche/fenetres/grille.h"
#include "ormaquine/recherche/fenetres/onglet_expert.h"
#include "ormaquine/recherche/fenetres/onglet_rapide.h"
#include "ormaquine/recherche/fenetres/onglet_reponses.h"
#include "plateforme/suite/routines.h"

class QCheckBox;
class QComboBox;
class QEventLoop;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class QTextEdit;
class QGroupBox;
class QGridLayout;
class TFenetreConfImp;
class TFenetreEnCours;
class TFenetreOptions;
class TFenetreSelecteur;
class TFenetreSplash;

class TFenetre : public QMainWindow,
                 private CommandesRapide,
                 private CommandesFormulaire,
                 private CommandesExpert,
                 private CommandesReponses {
    Q_OBJECT
public:
    explicit TFenetre(QWidget* parent = nullptr);
    ~TFenetre() override;

    // The start-up of the first showing: install folder, settings, tables. False when the
    // program must end (the message has been shown).
    bool Demarre();
    // Once the window is shown: what its first screen does not show (the other tabs, then the
    // secondary windows it owns), then the default word list LXD8 and the second
    // graph, all after the window's first frame, or at once when a key or a click comes first (it
    // then acts on the whole window and the loaded list). Returns when they are read: false when
    // the program must end (a message has been shown, or the window was closed first).
    bool AttendListes();
    // Just after show(): what the first frame shows and could only be laid out at the window's
    // final size (the role's text), done while the display maps the window. The first exposure
    // does it when nobody called this.
    void PreparePremiereImage() { ongletRapide_->PreparePremiereImage(); }
    // The splash of the program's start, which names the lists as they load (null: none).
    void FixeEcranDemarrage(TFenetreSplash* splash) { splash_ = splash; }
    // The settings in force: the options window's once it exists, those read at start before.
    const ormaquine::recherche::ReglagesOrmaquine& ReglagesCourants() const override;

    // --- Tabs.
    enum Onglet { kOngletRapide, kOngletRecherche, kOngletRequete, kOngletReponses, kOngletAide };
    void MarqueOnglet(int onglet);
    void ActiveOnglet(int onglet);
    int OngletActif() const;

    // --- Running a query (the one place every search ends).
    void LanceRequete(const std::string& texte) override;
    // --- F4 and F5: the list or a count, by the active tab.
    void RechercheAfficherlalisteClick(bool liste);
    // --- Menus.
    void Consulterledictionnaire1Click();
    void Aide(const QString& sujet) override;
    // The settings of the options window into the window (captions, columns, marks).
    void ReglagesAppliques();
    // The file dialogs (a test answers them instead of a person): save or open, title, folder
    // and proposed name, filters "name (pattern)" joined by ";;", the chosen filter in and out.
    // An empty result is a cancel.
    using Dialogue = std::function<QString(bool enregistrer, const QString& titre, const QString& chemin,
                                           const QString& filtres, QString* filtre)>;
    Dialogue DemandeFichier;
    // The page the last help request asked for (the built-in page stands in for a missing one).
    QString PageAideDemandee;
    void AProposClick();
    void OptionsClick();
    void MenuFichierQuitterClick();

    const ormaquine::recherche::EtatOperations& EtatDesOperations() const { return operations_.Etat(); }
    // Whether the quick panel follows the runs (from a quick button's run until the form's), and
    // a run under way.
    bool RequeteRapide = false;
    bool LancementEnCours = false;

    ormaquine::Recherche* Recherche() override { return recherche_.get(); }
    ormaquine::recherche::Reponses& LesReponses() { return reponses_; }
    const std::vector<int32_t>& OrdreReponses() const { return ordre_; }
    ormaquine::recherche::FormulaireRecherche& Formulaire() { return formulaire_; }
    // The parts of the window.
    TOngletFormulaire* OngletFormulaire() { return ongletFormulaire_; }
    TOngletReponses* OngletReponses() { return ongletReponses_; }
    TOngletExpert* OngletExpert() { return ongletExpert_; }
    TOngletRapide* OngletRapide() { return ongletRapide_; }
    GrilleReponses* Grille() { return ongletReponses_->Grille(); }
    const std::string& Installation() const override { return installation_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The quick buttons' commands (CommandesRapide).
    void LanceRequeteRapide(const std::string& requete, int source) override;
    // The form's commands (CommandesFormulaire).
    void LanceRequeteFormulaire(const std::string& requete, int source, bool afficherListe) override;
    TFenetreSelecteur* Selecteur(int genre) override;
    // The answers' commands (CommandesReponses).
    QString DemandeUnFichier(bool enregistrer, const QString& titre, const QString& chemin, const QString& filtres,
                             QString* filtre, const plateforme::qt::NomFinal& final) override {
        return Fichier(enregistrer, titre, chemin, filtres, filtre, final);
    }
    TFenetreEnCours* FenetreProgression() override { return enCours_; }
    bool CommenceExport() override;
    bool ExportArrete() const override { return operations_.Etat().arretDemande; }
    void TermineExport(bool ecrit) override;
    bool OperationEnCours() const override { return operations_.EnCours(); }
    // The progress window shown or hidden, and the keyboard given, as the operations' state says:
    // the one place every road that starts or ends a long operation comes to.
    void MontreOperations();
    // The progress window's close (its buttons, Escape, its close box): the run or the save asked
    // to stop, a count closed.
    void FermeProgression();
    TFenetreConfImp* FenetreImpression() override { return confImp_; }
    void ConstruitOngletAide(QWidget* onglet);
    // The tabs that the start tab hides, built and given their state once.
    void ConstruitOngletsCaches();
    void MontrePageAide(const QString& sujet);
    void ConstruitMenus();
    // A run's answers shown; `rapide`: the quick tab shows them too (as the run started).
    void AfficheResultats(bool rapide);
    bool AcheveDemarrage();
    void AfficheMessagesRecherche();
    QString Fichier(bool enregistrer, const QString& titre, const QString& chemin, const QString& filtres,
                    QString* filtre = nullptr, const plateforme::qt::NomFinal& final = {});
    void RequeteReinitialisee() override;
    void TexteDuMemoRefuse() override;
    // A run under way, or a workbook save: no query may start (nor replace the memo's).
    bool RequeteEnCours() const override { return LancementEnCours || operations_.EnCours(); }
    // The windows the first screen does not show (the progress window, the options, the
    // pickers, the print settings), made once it is drawn; children of this window.
    void CreeFenetresSecondaires();

    routines::Routines routines_;
    // The long operations: the run or the save under way, the progress window and the keys.
    ormaquine::recherche::Operations operations_;
    std::string installation_;
    std::unique_ptr<ormaquine::Recherche> recherche_;
    ormaquine::recherche::Reponses reponses_;
    std::vector<int32_t> ordre_;
    std::vector<uint8_t> graphe021_;
    SourceGrille source_;
    ormaquine::recherche::FormulaireRecherche formulaire_;
    bool demarre_ = false;
    ormaquine::recherche::ReglagesOrmaquine reglagesDemarrage_;  // read by Demarre
    // The kept place put wholly on the monitors: at start with the frame the window manager is
    // expected to give, again once the window is framed, unless it has been moved or resized
    // since.
    void PlaceSurLesEcrans(const QMargins& cadre);
    ormaquine::recherche::Rectangle formeDemarrage_;
    QRect placeDonnee_;
    bool placeAVerifier_ = false;
    bool ongletsConstruits_ = false;
    bool listesEnAttente_ = false;  // from Demarre until AcheveDemarrage runs
    bool listesPretes_ = false;
    bool chargementPoste_ = false;
    QEventLoop* boucleListes_ = nullptr;  // AttendListes' wait
    bool appuiRapide_ = false;
    TOngletFormulaire* ongletFormulaire_ = nullptr;
    TOngletReponses* ongletReponses_ = nullptr;
    TOngletExpert* ongletExpert_ = nullptr;
    TOngletRapide* ongletRapide_ = nullptr;
    // The secondary windows (null until the first frame), and the start's splash while shown.
    TFenetreEnCours* enCours_ = nullptr;
    TFenetreOptions* options_ = nullptr;
    struct Selecteurs {
        TFenetreSelecteur* rubriques = nullptr;
        TFenetreSelecteur* natures = nullptr;
        TFenetreSelecteur* pluriels = nullptr;
        TFenetreSelecteur* feminins = nullptr;
    } selecteurs_;
    TFenetreConfImp* confImp_ = nullptr;
    TFenetreSplash* splash_ = nullptr;

public:
    // Controls found by name in tests.
    QTabWidget* PageControl1 = nullptr;
    QTextBrowser* Browser = nullptr;
};

