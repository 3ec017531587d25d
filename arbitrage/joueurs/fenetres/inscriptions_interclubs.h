#pragma once
// "Inscriptions des joueurs à une partie INTERCLUBS": the arbiter, the first table, the two
// clubs and teams, N players each, and the 16 rows of the tables with their side buttons.
// The rules are in SaisieInterclubs; this class places the controls and routes the events.
#include <QDialog>

#include <array>
#include <memory>

#include "arbitrage/joueurs/fenetres/commun.h"
#include "arbitrage/joueurs/saisie_interclubs.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace zozodurad::fenetres {

class TSaisiI : public QDialog {
    Q_OBJECT
public:
    TSaisiI(QWidget* parent, ContexteJoueurs& ctx);

    // The registration command's filling of the form before it shows it.
    void Prepare();

    void AfficheJoueurs();
    void AfficheTables();
    void AfficheLignes();
    void AfficheLigne(int k);
    void OuvreLigne(int k);
    void LigneSuivante();
    void LignePrecedente();
    void ValideNom();
    void ValideTable();
    void BtOkClick();
    void TArbitreClick();
    void RBClick(int k, int cote);
    void BOkClick();
    void BAbandonClick();
    void BCacheClick();
    void EditNChange(const QString& texte);

    SaisieInterclubs& Session() { return session_; }
    void done(int r) override;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    struct Rangee {
        QLabel* num = nullptr;
        QLabel* nom = nullptr;
        QRadioButton* cote1 = nullptr;
        QRadioButton* cote2 = nullptr;
    };
    void Cherche(const std::string& texte);
    void Ferme();
    void ActiveGroupes();

    ContexteJoueurs& ctx_;
    SaisieInterclubs session_;
    DialogueQt dialogue_;
    std::array<Rangee, 17> rangees_{};
    QLineEdit* edit1_;
    QPushButton* btOk_;
    QLabel* tArbitre_;
    QGroupBox* groupCoordonnee_;
    QLineEdit* editClub1_;
    QLineEdit* editClub2_;
    QLineEdit* editNom1_;
    QLineEdit* editNom2_;
    QSpinBox* spinNbJ_;
    QLabel* controle1_;
    QLabel* controle2_;
    QGroupBox* groupJoueurs_;
    QLineEdit* editT_;
    QLineEdit* editN_;
    QGroupBox* extrait_;
    QTableWidget* grille_;
    QLabel* label9_;
    QLabel* label10_;
    QPushButton* bCache_;
    int ligne_ = 1;
    bool modeArbitre_ = false;
    bool modifie_ = false;
    bool ferme_ = false;
};

}  // namespace zozodurad::fenetres
