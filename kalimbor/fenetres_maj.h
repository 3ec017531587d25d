#pragma once
// The launcher's secondary windows: the update window (automatic check setting, update over
// the Internet or from a USB key), the notes of a published update, and remote help.
#include <QDialog>

#include <memory>

#include "plateforme/qt/http.h"

class QCheckBox;
class QPushButton;
class QTextEdit;
class TEcran;

class TFMaj : public QDialog {
    Q_OBJECT

public:
    explicit TFMaj(TEcran* ecran);

    void FormShow();
    void BBAutoClick();
    void BBManuClick();
    void BBFermerClick();

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    void NoteVerifAuto();

    TEcran* ecran_;
    QCheckBox* CBVerifAuto;
    QPushButton* BBAuto;
    QPushButton* BBManu;
    QPushButton* BBFermer;
};

class TFDetailMaj : public QDialog {
    Q_OBJECT

public:
    explicit TFDetailMaj(TEcran* ecran);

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
    // The reply is in (the window is still open): written, or its failure said, then shown.
    void FinNotes(const plateforme::qt::ReponseHttp& reponse);
    // Loads "Vesperon7.rtf" into the text; when `signaleAbsence`, says so if there is none.
    void MontreNotes(bool signaleAbsence);

    TEcran* ecran_;
    std::unique_ptr<plateforme::qt::ClientHttp::Asynchrone> notes_;
    QPushButton* BBMaj;
    QPushButton* BitBtn1;
    QTextEdit* RichEdit1;
};

class TFHotline : public QDialog {
    Q_OBJECT

public:
    explicit TFHotline(TEcran* ecran);

    void BBTeamViewerClick();
    void BBFermerClick();

private:
    QPushButton* BBTeamViewer;
    QPushButton* BBFermer;
};
