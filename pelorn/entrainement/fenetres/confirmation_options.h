#pragma once
#include <QWidget>

class QLabel;
class QPushButton;
class TEcran;

// The confirmation dialog of an option change: OK prepares the new list of draws, "Annuler"
// restores the parameter block. Lives as long as the program and is shown without being modal.
// Every other way out (its close box, Escape, the window manager's close key) is "Annuler".
class TOKDlg : public QWidget {
    Q_OBJECT
public:
    explicit TOKDlg(TEcran* ecran);
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QLabel* Compte;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    TEcran* ecran_;
};
