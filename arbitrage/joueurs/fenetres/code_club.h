#pragma once
// "Changement du code club (ou fédération)": the arbiter's federation, by a country button or
// a typed code, and the club code, checked, counted and recorded in the club block.
#include <QDialog>

#include <array>
#include <string>

#include "arbitrage/joueurs/fenetres/commun.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zozodurad::fenetres {

class TFicheClub : public QDialog {
    Q_OBJECT
public:
    TFicheClub(QWidget* parent, ContexteJoueurs& ctx);

    // Prepares the window (the players table loaded when empty) without showing it.
    void Prepare();
    // The menu command: Prepare, then modal.
    void OuvreFicheClub();

    void PaysClick(int i);
    void EditFedeChange(const QString& texte);
    void EditClubChange(const QString& texte);
    void BValiderClick();
    void BCompteClick();

private:
    void ActiveBoutonsPays(bool actifs);
    // Whether the federation gives its clubs codes of their own (its club field is shown).
    bool AvecCodeClub(const std::string& fede) const;
    void SynchroniseFede();
    bool Verifie(std::string& code);

    ContexteJoueurs& ctx_;
    std::array<QRadioButton*, 10> pays_{};
    QGroupBox* groupFede_;
    QGroupBox* groupClub_;
    QLineEdit* editFede_;
    QLineEdit* editClub_;
    QPushButton* bValider_;
    QPushButton* bCompte_;
    QPushButton* bFermer_;
    QLabel* textInfo_;
};

}  // namespace zozodurad::fenetres
