#pragma once
// "Importation des noms de joueurs": the summary of an organiser's file, the choice of the
// tables to referee (a range of numbered tables and the ticked fixed tables), the import, and
// the list of the names that were unknown and added to the added-players file.
#include <QDialog>

#include <set>
#include <string>

#include "arbitrage/joueurs/fenetres/commun.h"
#include "arbitrage/joueurs/import_noms.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zozodurad::fenetres {

class TImp : public QDialog {
    Q_OBJECT
public:
    TImp(QWidget* parent, ContexteJoueurs& ctx, std::string texte, AnalyseImport analyse, const QString& nomFichier);

    // The menu command: the overwrite question, the file dialog (or `chemin` when given), the
    // first reading, then the window. Returns true when the window was shown.
    static bool ImportItemClick(QWidget* parent, ContexteJoueurs& ctx, const QString& chemin = {});

    void AfficheSelection();
    void BEnregClick();
    bool FormCloseQuery();
    void done(int r) override;

private:
    void AfficheFichier(const QString& nomFichier);
    int Cochees() const;

    ContexteJoueurs& ctx_;
    std::string texte_;
    AnalyseImport analyse_;
    QLineEdit* editPrem_;
    QLineEdit* editDer_;
    QListWidget* listFixe_;
    QGroupBox* groupNouveau_;
    QListWidget* listBoxNJ_;
    int nouveaux_ = 0;
    bool ferme_ = false;
};

}  // namespace zozodurad::fenetres
