#pragma once
// TFenetreMaj: the one main window of the update tool. It shows the engine's steps (it is the
// engine's Affichage), carries the four bottom buttons driven by their actions, the selective
// page and the two medium pages. The update flows and what their pages show live in
// vesperon/mise_a_jour (ParcoursMaj); this class runs them and draws what they say.
#include <QMainWindow>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vesperon/mise_a_jour/affichage.h"
#include "vesperon/mise_a_jour/check.h"
#include "vesperon/mise_a_jour/demarrage.h"
#include "vesperon/mise_a_jour/journal.h"
#include "vesperon/mise_a_jour/media.h"
#include "vesperon/mise_a_jour/parcours.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace vesperon {

// One drive of the medium pages.
struct Lecteur {
    std::string racine;  // mount point
    std::string nom;     // volume name, may be empty
    GenreLecteur genre = GenreLecteur::Inconnu;
};

// What the window asks of the system; tests replace it.
struct ServicesFenetre {
    std::function<std::vector<Lecteur>()> lecteurs;
    std::function<int64_t(const std::string& dossier)> espaceLibre;
    std::function<QString(QWidget* parent, const QString& titre, const QString& racine)> choisitDossier;
};
ServicesFenetre ServicesSysteme();

class TFenetreMaj : public QMainWindow, public Affichage {
public:
    // `transport`: the server (the program gives a TransportHttp); `ligne`: the command line.
    // The log is created in the current folder, then the install folder becomes current.
    TFenetreMaj(std::unique_ptr<Transport> transport, LigneCommande ligne, ServicesFenetre services = ServicesSysteme(),
             std::string repInstall = {});
    ~TFenetreMaj() override;

    // The form's operations (public so that tests drive them as the user would).
    void AfficheAccueil() override;
    void AfficheMajComplete();
    void AfficheMajSelective();
    void BoutonMajAutoClick();
    void BoutonMajMediaClick();
    void BoutonBasClick(int bouton);  // 0 to 3
    void CheckListBox1ClickCheck(QListWidgetItem* item);
    void ComboBox1Select();
    void ComboBox2Select();
    void AfficheMajDepuisMedia();
    void AffichePrepareMedia();
    void ListeDisques();
    void ChoixDossier();
    void Diagnostic1Click();
    void Historiquedesmodifications1Click();
    void Apropos1Click();
    void Quitter1Click();

    TCheck& Check() { return *check_; }
    bool FinDemandee() const { return finDemandee_; }
    const QString& Page() const { return page_; }
    // The action of a bottom button, by its word ("maj_complete"; empty: none).
    std::string_view ActionBouton(int i) const { return NomAction(actionBouton_[i]); }

    // Affichage
    void Etape(const std::string& texte, Couleur couleur) override;
    void Detail(const std::string& texte) override;
    void Barre(int64_t position, int64_t maximum) override;
    void BarreTotale(int64_t position, int64_t maximum) override;
    void Verification(bool enCours) override;
    void Telechargement(bool enCours) override;
    void InstallationMedia() override;
    void SelectionChangee() override;
    void Message(const std::string& texte, const std::string& titre, Icone icone) override;
    void Pompe() override;
    bool Demarre(const std::string& programme, const std::vector<std::string>& arguments) override;
    void Quitte() override;

protected:
    void closeEvent(QCloseEvent* evenement) override;

private:
    void Construit();
    void FormCreate();
    // The command line, once the window is on screen.
    void TraiteCommande();
    void PoseBouton(int i, const QString& texte, Action action, bool garde, int x, int y, int largeur);
    void CacheBasDePage();
    void Lance(Action action);
    void MajSelection();
    // What a flow says its page shows at its end: the result line, the buttons.
    void Montre(const VuePage& vue);
    void LancerKalimbor();
    void CopieVersMedia();
    void CopieVersDisqueDur(const std::string& dossier);
    void MajLabelSelection();
    // Installing from a medium: "Lancer la mise à jour" only once a folder row is chosen.
    void BoutonInstallation();
    // The choice of the medium's drive and folder, as the user left it.
    void MontreChoixMedia();
    // The folder list under its label "Nom du dossier : ".
    void MontreListeDossiers();
    // The cancel button: visible while a request waits or a download runs.
    void MontreAnnulation();

    ServicesFenetre services_;
    LigneCommande ligne_;
    std::unique_ptr<Transport> transport_;
    std::unique_ptr<Transport> relais_;  // transport_ seen through the cancel button
    std::unique_ptr<TLog> log_;
    std::unique_ptr<TCheck> check_;
    std::unique_ptr<ParcoursMaj> parcours_;

    std::array<Action, 4> actionBouton_{};
    std::array<bool, 4> gardeAction_{};
    QString page_;
    // The medium pages: installing from a medium or copying to one; their drive and folder
    // lists filled once.
    enum class ModeMedia { Aucun, MajDepuisMedia, PrepareMedia };
    ModeMedia modeMedia_ = ModeMedia::Aucun;
    bool disquesListes_ = false, dossiersListes_ = false;
    bool installationMedia_ = false;  // the install from a medium has passed its checks
    bool sansRelecture_ = false;
    bool commandeTraitee_ = false;
    bool occupe_ = false;         // a flow is running: another one must not start inside it
    bool finDemandee_ = false;
    bool copieLancee_ = false;    // this run started the tool's new copy: leave it in place
    bool attente_ = false;        // a request waits for the server
    bool telechargement_ = false; // the download flow runs
    bool fermeture_ = false;      // closed during a flow: close once it ends
    std::vector<int> lignesAffichees_;
    std::vector<std::string> lecteurs_;  // mount point of each drive row (row 0: the prompt)
    std::vector<GenreLecteur> genres_;
    int64_t echelle_ = 1;  // 64-bit progress values scaled into the bar's range

    QFrame* panel1_ = nullptr;
    QLabel* labelTitre_ = nullptr;
    QToolButton* boutonMajAuto_ = nullptr;
    QToolButton* boutonMajMedia_ = nullptr;
    QLabel* titreMajAuto_ = nullptr;
    QLabel* titreMajMedia_ = nullptr;
    QLabel* labelMajAuto_ = nullptr;
    QLabel* labelMajMedia_ = nullptr;
    QLabel* labelEtape_ = nullptr;
    QProgressBar* progressBar1_ = nullptr;
    QProgressBar* barreTotale_ = nullptr;
    std::array<QPushButton*, 4> boutons_{};
    std::array<QLabel*, 4> labelsBoutons_{};
    QListWidget* checkListBox1_ = nullptr;
    QComboBox* comboBox1_ = nullptr;
    QComboBox* comboBox2_ = nullptr;
    QPushButton* boutonAnnuler_ = nullptr;
    std::vector<QAction*> actionsMenu_;  // every menu command but "Quitter"
};

// The text colour of a check-list item: blue when its row is selected, silver otherwise.
QColor CouleurLigne(bool selectionnee);

}  // namespace vesperon
