#pragma once
// The move-choice window TChoix and its frame TFrChoix: the possibilities of the move (ranked
// equal tops first); a click frames one on the board, a double click, Enter, J or "Jouer" plays
// it (a solution below the top only after confirmation); the playable benjamins and extensions,
// the remainder, and the search of a typed word.
#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QComboBox;
class QWidget;

namespace zozodurad::fenetres {

class VueArbitre;
class BoiteMot;

class TFrChoix : public QWidget {
public:
    TFrChoix(QWidget* parent, VueArbitre& arbitre);
    void Remplit();
    void ListTopClick();
    void ListTopDblClick();
    void BBenjaminClick();
    void BProlongeClick();
    void BReliquatClick();
    void BExisteClick();
    void BValideDicoClick();
    // The extensions of the top under the mouse (or hidden with the remainder when it is not a top).
    void SurvolLigne(int ligne);
    void FermeReliquat();
    // A right click on a line: the definitions of the words its solution forms.
    void DefinitionsDeLigne(int ligne);
    bool eventFilter(QObject* o, QEvent* e) override;
    // The phonetic reminder of a transcription (hidden for an empty one).
    void AfficheRappelPhonetique(const std::string& t);
    QWidget* phone;
    QLabel* phonetic;
    QWidget* panneauPro;
    QListWidget* listPro;
    QListWidget* listesPro[10];  // ListProB1..B5, ListProT1..T5
    int ligneProlongements = -1;

    QLabel* titreTop;
    QListWidget* listTop;
    QPushButton *bBenjamin, *bReliquat, *bProlonge, *bExiste, *bFerme, *bJoue;
    QWidget* panneauDico;
    QComboBox* boxSaisie;
    QPushButton* bValideDico;
    QLabel* textFini;
    bool joue = false;  // a solution was played from the panel

private:
    VueArbitre& arbitre_;
    BoiteMot* boiteMot_;
};

class TChoix : public QDialog {
public:
    explicit TChoix(VueArbitre& arbitre);
    TFrChoix* Frame() const { return frame_; }
    // Shows the choice of move n modally.
    void OuvreChoix(int n);
    // Closing while the word panel is open validates the typed word instead.
    void reject() override;

private:
    VueArbitre& arbitre_;
    TFrChoix* frame_;
};

}  // namespace zozodurad::fenetres
