#pragma once
// The small file dialog of the files tab: save a list under another name, move it, empty it or
// print it with or without the solutions of its draws.
#include <QDialog>

#include <functional>
#include <string>

#include "pelorn/entrainement/listes_tirages.h"

class QLabel;
class QPushButton;

class TGestFichier : public QDialog {
    Q_OBJECT
public:
    // type 1 to 6 (favourites, missed, found, to search, session missed, session found);
    // `vide` empties a saved list and its file (types 1 to 3); `imprime` prints with or without
    // solutions to an output (SortieImpression).
    TGestFichier(QWidget* parent, int type, std::string fichier, pelorn::ListeTirages lignes,
                 std::function<void()> vide, std::function<void(bool, const QString&)> imprime, bool silence);

    void SBCopieClick();
    void SBMoveClick();
    void SBEffaceClick();
    void SBImprimeClick();

    QPushButton* SBCopie;
    QPushButton* SBMove;
    QPushButton* SBEfface;
    QPushButton* SBImprime;

private:
    void DesactiveBoutonsGestion();
    int type_;
    std::string fichier_;
    pelorn::ListeTirages lignes_;
    std::function<void()> vide_;
    std::function<void(bool, const QString&)> imprime_;
    bool silence_;
};
