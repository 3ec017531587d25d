#pragma once
// The launcher window: a button per module (disabled while its module runs), the update
// window, remote help and the way out. The rules live in kalimbor/lancement; this class only
// routes the user's actions to them and to the platform's services.
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "kalimbor/lancement/fenetres/fenetres_maj.h"
#include "kalimbor/lancement/modules.h"
#include "plateforme/qt/http.h"

class QAbstractButton;
class QFrame;
class QLabel;
class QTimer;

class TLanceur : public QWidget, public ServicesMaj {
    Q_OBJECT

public:
    // Reads the install folder; when it is unusable the errors are shown and ATerminer() is
    // true.
    explicit TLanceur(QWidget* parent = nullptr);
    ~TLanceur() override;

    // The launcher is to end (no install folder, or the update tool was started).
    bool ATerminer() const { return aTerminer_; }
    const std::string& DossierInstallation() const { return dossierInstallation_; }

    // Releases the launcher's own lock (LANCEURKB7) and takes it back when an update tool
    // could not be started; set by the program.
    void FixeVerrou(std::function<void()> libere, std::function<void()> reprend);

    // The check at the first activation (later calls do nothing). It sends its request and
    // returns: the window answers clicks while the server is waited for; the reply is handled
    // when it comes; a failed check is told in one box, then the launcher goes on.
    void FormActivate();
    bool VerificationEnCours() const { return verification_ != nullptr || reponseAttendue_; }
    // The check's reply is in and waits for the window open over the launcher to close.
    bool ReponseEnAttente() const { return verification_ == nullptr && reponseAttendue_; }
    // The check's delays: the server's silence and the whole request (15 s and 60 s).
    void FixeDelaisVerification(int silenceMs, int totalMs) {
        delaiSilenceMs_ = silenceMs;
        delaiTotalMs_ = totalMs;
    }
    void ButtonClick(int ligne);
    void TimerTimer();
    void BMajClick();
    void BHotlineClick();
    void BQuitterClick();
    void LienSiteClick();

    // Starts the update tool of the install folder with its parameter, after releasing the
    // launcher's lock, then ends the launcher. When the tool cannot be started, says so and
    // stays.
    void DemarreOutilMaj(const QString& parametre) override;

    // The address of a page of the server that the settings name.
    QString Adresse(const char* page) const override;
    // "Kalimbor.ini" of the current folder.
    QString FichierReglages() const override;

    // The update, notes and remote-help windows, created at their first use and kept until the end.
    TFMaj* FMaj();
    TFDetailMaj* FDetailMaj();
    TFHotline* FHotline();

protected:
    bool event(QEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    // Enter presses the button that has the keyboard, as Space does.
    void keyPressEvent(QKeyEvent* evenement) override;

private:
    void Survole(int etat);
    // The reply of the check at start, once no other window of the launcher is up.
    void FinVerification();

    std::string dossierInstallation_;
    bool aTerminer_ = false;
    bool premiereActivation_ = true;
    kalimbor::Survol survol_;
    std::function<void()> libereVerrou_, reprendVerrou_;
    std::unique_ptr<plateforme::qt::ClientHttp::Asynchrone> verification_;
    bool reponseAttendue_ = false;  // the reply came, not handled yet
    plateforme::qt::ReponseHttp reponseVerification_;
    std::string derniereVerif_;
    int delaiSilenceMs_ = 15000;
    int delaiTotalMs_ = 60000;

    QFrame* PanBouton;
    std::array<QAbstractButton*, kalimbor::kNbModules> boutons_{};
    std::array<QFrame*, kalimbor::kNbModules> panneaux_{};
    QLabel* ImageFond;
    QAbstractButton* BMaj;
    QAbstractButton* BHotline;
    QAbstractButton* BQuitter;
    QLabel* LienSite;
    QTimer* Timer;
    TFMaj* fmaj_ = nullptr;
    TFDetailMaj* fdetailMaj_ = nullptr;
    TFHotline* fhotline_ = nullptr;
};
