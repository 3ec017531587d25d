#pragma once
// "Liste des joueurs": the players of the arbiter's club (or federation), the whole federation
// file, or the added players, of which one can be deleted.
#include <QDialog>

#include <functional>

#include "arbitrage/joueurs/fenetres/commun.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace zozodurad::fenetres {

class TListeClub : public QDialog {
    Q_OBJECT
public:
    enum Mode { Club = 0, Fichier = 1, Ajoutes = 2 };

    TListeClub(QWidget* parent, ContexteJoueurs& ctx);

    // The three commands of the main window: prepare the mode and show the window modally.
    void JoueurClubClick();
    void FileFedeClick();
    void FileAjoutClick();
    // Prepares a mode without showing (the commands above, and the tests).
    void Prepare(Mode mode);

    void EditChange(const QString& texte);
    void BSupprimeClick();
    void BImprimeClick();

    // The registrations printout of the list (rows below the header, mode); set by the printing
    // module, the button stays disabled without it.
    std::function<void(int lignes, int mode)> imprime;

private:
    void Liste(const std::string& texte);

    ContexteJoueurs& ctx_;
    Mode mode_ = Club;
    std::string filtre_;
    QTableWidget* grille_;
    QLineEdit* edit_;
    QPushButton* bSupprime_;
    QPushButton* bImprime_;
    QGroupBox* aideFede_;
    QGroupBox* aideAjout_;
};

}  // namespace zozodurad::fenetres
