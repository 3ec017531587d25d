#pragma once
// The launcher's secondary windows: the update window (automatic check setting, update over
// the Internet or from a USB key), the notes of a published update, and remote help.
#include <QDialog>

class QCheckBox;
class QPushButton;
class QTextEdit;
class TEcran;

namespace lanceur {
struct ResultatHttp;
}

// An HTTP GET of the launcher, as the logic sees it.
lanceur::ResultatHttp DemandeHttp(const QString& adresse, int delaiMs);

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

    // Downloads the notes into "Vesperon7.rtf" of the current folder and shows that file.
    void FormActivate();
    void BBMajClick();
    void BitBtn1Click();

protected:
    void showEvent(QShowEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;

private:
    TEcran* ecran_;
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
