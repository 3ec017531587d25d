#pragma once
// The dialog of further options asked before a new list of draws is prepared: the word list
// against which saved draws are solved, how two-solution draws are shown, and whether found
// draws leave the missed-draws file. Created for one use and shown modally. Its choices are
// always taken: its close box, Escape and the window manager's close key do what its button
// "OUI (valide et ferme)" does.
#include <QDialog>

#include <cstdint>
#include <functional>

#include "pelorn/entrainement/bloc_parametres.h"
#include "pelorn/entrainement/options_entrainement.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class TOKDeb : public QDialog {
    Q_OBJECT
public:
    // compte: the possible draws counted for a base (0 complete, 1 reduced).
    TOKDeb(QWidget* parent, const pelorn::QuestionsOKDeb& q, const pelorn::BlocParametres& b, bool gestionAutoRates,
           std::function<int32_t(uint8_t)> compte);

    void SBFermeClick();
    void SBCompteClick();
    void RBCompletClick();
    void RBReduitClick();

    // The choices, valid after SBFerme.
    uint8_t Base() const;
    bool OrdreAlpha() const;
    bool GestionAutoRates() const;

    QRadioButton *RBComplet, *RBReduit, *RBAlpha, *RBAna, *RBOui, *RBNon;
    QLabel* LabTrouves;
    QLabel* TextNb;
    QPushButton* SBCompte;
    QPushButton* SBFerme;

public slots:
    void reject() override { SBFermeClick(); }  // Escape validates, as the button does

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    std::function<int32_t(uint8_t)> compte_;
};

