#pragma once
// "Utilisateur inconnu": until the arbiter has identified himself, he types his name, picks
// himself in the players file, or adds himself to the added players. The chosen entry gives the
// arbiter's name, licence and club block.
#include <QDialog>

#include "arbitrage/joueurs/fenetres/commun.h"

class QLineEdit;
class QPushButton;

namespace zozodurad::fenetres {

class TPrem : public QDialog {
    Q_OBJECT
public:
    TPrem(QWidget* parent, ContexteJoueurs& ctx);

    // Shows the window when the arbiter is not identified yet (name starting with '?').
    // The caller writes the parameter file afterwards.
    static void IdentifieUtilisateur(QWidget* parent, ContexteJoueurs& ctx);

    void EditNChange(const QString& texte);
    void BValideClick();
    // The close check; true when the window may close.
    bool FormCloseQuery();
    void done(int r) override;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void closeEvent(QCloseEvent* e) override;

private:
    ContexteJoueurs& ctx_;
    QLineEdit* editN_;
    QPushButton* bValide_;
    QTableWidget* grille_;
    bool fermetureAcceptee_ = false;
};

}  // namespace zozodurad::fenetres
