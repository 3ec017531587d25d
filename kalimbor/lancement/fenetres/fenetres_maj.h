#pragma once
// The launcher's secondary windows: the update window (automatic check setting, update over
// the Internet or from a USB key), the notes of a published update, and remote help.
#include <QDialog>

#include <memory>
#include <optional>

#include "plateforme/qt/http.h"

class QCheckBox;
class QPushButton;
class QString;
class QTextEdit;

// What the update windows ask of the window that opens them (the launcher's): its settings file,
// the server's pages and the start of the update tool. They see nothing more of it.
class ServicesMaj {
public:
    virtual ~ServicesMaj() = default;
    // "Kalimbor.ini" of the current folder.
    virtual QString FichierReglages() const = 0;
    // The address of a page of the server that the settings name.
    virtual QString Adresse(const char* page) const = 0;
    // Starts the update tool with its parameter and ends the launcher; when the tool cannot be
    // started, says so and stays.
    virtual void DemarreOutilMaj(const QString& parametre) = 0;
};

class TFMaj : public QDialog {
    Q_OBJECT

public:
    TFMaj(QWidget* parent, ServicesMaj& services);

    void FormShow();
    void BBAutoClick();
    void BBManuClick();
    void BBFermerClick();
    // Escape and the close box keep the box's choice, as "Fermer" does.
    void reject() override;

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    void NoteVerifAuto();

    ServicesMaj& services_;
    // The value of "VerifAuto" whose write has failed and been told since the window was shown:
    // the same failure is not told twice.
    std::optional<bool> echecSignale_;
    QCheckBox* CBVerifAuto;
    QPushButton* BBAuto;
    QPushButton* BBManu;
    QPushButton* BBFermer;
};

class TFDetailMaj : public QDialog {
    Q_OBJECT

public:
    TFDetailMaj(QWidget* parent, ServicesMaj& services);

    // Shows the notes of an earlier download at once and asks the server for the new ones in
    // the background: the window and its buttons answer while they come. Once in, they are
    // written to "Vesperon7.rtf" of the current folder and shown. Closing the window ends the
    // request: nothing is shown or said once it is gone.
    void FormActivate();
    bool NotesEnCours() const { return notes_ != nullptr; }
    void BBMajClick();
    void BitBtn1Click();

protected:
    void showEvent(QShowEvent* evenement) override;
    void hideEvent(QHideEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;

private:
    // The notes, the two buttons below them, at the window's size.
    void PlaceControles();
    // The reply is in (the window is still open): written, or its failure said, then shown.
    void FinNotes(const plateforme::qt::ReponseHttp& reponse);
    // Loads "Vesperon7.rtf" into the text; when `signaleAbsence`, says so if there is none.
    void MontreNotes(bool signaleAbsence);

    ServicesMaj& services_;
    std::unique_ptr<plateforme::qt::ClientHttp::Asynchrone> notes_;
    QPushButton* BBMaj;
    QPushButton* BitBtn1;
    QTextEdit* RichEdit1;
};

class TFHotline : public QDialog {
    Q_OBJECT

public:
    explicit TFHotline(QWidget* parent);

    void BBTeamViewerClick();
    void BBFermerClick();

private:
    QPushButton* BBTeamViewer;
    QPushButton* BBFermer;
};
