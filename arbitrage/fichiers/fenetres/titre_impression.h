#pragma once
// "Titre de l'impression": the personal title of a printout (at most 90 characters), asked
// before printing while the print set-up asks for a typed title. Created once and hidden when
// closed, so the last title is offered again; it keeps the title in memory only.
#include <QDialog>

#include <functional>
#include <string>

#include "outils/parametres.h"

class QLineEdit;
class QPushButton;

class TSTitre : public QDialog {
    Q_OBJECT

public:
    // `titre` is the printouts' TitreImpression (Windows-1252); `titreAutomatique` turns the
    // typed title off ("Reprend le titre automatique"); `arret` tells whether the program is
    // shutting down.
    TSTitre(const parametres::ParametresPartie& parametres, std::string& titre, std::function<void()> titreAutomatique,
            std::function<bool()> arret = {}, QWidget* parent = nullptr);

    void BValideClick();
    void BEffaceClick();
    void BReprendClick();

    QLineEdit* EdiTitre;
    QPushButton* BEfface;
    QPushButton* BReprend;
    QPushButton* BValide;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;

private:
    bool PeutFermer() const;
    void GardeTitre();
    const parametres::ParametresPartie& parametres_;
    std::string& titre_;
    std::function<void()> titreAutomatique_;
    std::function<bool()> arret_;
};

