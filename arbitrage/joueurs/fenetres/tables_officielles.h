#pragma once
// The list of the tables that count officially for a simultaneous game or a TSAP, and the
// upload window that sends them to the publisher's server.
#include <QDialog>

#include "arbitrage/joueurs/fenetres/fenetres_resultats.h"

class QCloseEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class TSimul : public QDialog {
    Q_OBJECT

public:
    enum class Suite { Aucune, Envoi, Export };

    TSimul(const zozodurad::Partie& partie, bool exporte, QWidget* parent = nullptr);

    void BEnvoiIClick();
    void BEnvoiFClick();
    void BAbandonClick();
    Suite suite() const { return suite_; }
    // After the list closed (any way): the ticks, one per table that takes part; each plays
    // «open» exactly when its line is not ticked.
    std::vector<bool> Coches() const;

private:
    const zozodurad::Partie& partie_;
    QListWidget* CheckList;
    QLabel* LabNbOff;
    QLabel* LabNbTot;
    QPushButton* BEnvoiI;
    QPushButton* BEnvoiF;
    QPushButton* BAbandon;
    Suite suite_ = Suite::Aucune;
};

// The upload window.
class TNET : public QDialog {
    Q_OBJECT

public:
    TNET(const zozodurad::Partie& partie, const zozodurad::fenetres::ContexteResultats& c, QWidget* parent = nullptr);

    void BEnvoiClick();
    // Ends the send that waits for the server; nothing waits: nothing happens.
    void BAnnulerClick();

protected:
    // Closing the window while a send waits cancels the send first.
    void closeEvent(QCloseEvent* e) override;

private:
    const zozodurad::Partie& partie_;
    const zozodurad::fenetres::ContexteResultats& contexte_;
    QLineEdit* EditClub;
    QLineEdit* EditId;
    QLabel* TextNb;
    QPushButton* BEnvoi;
    QPushButton* BFermer;
    QPushButton* BAnnuler;
    QPlainTextEdit* Memo1;
    bool envoiEnCours_ = false;
};
