#pragma once
// "Ajout d'un nouveau joueur au fichier": the name can be changed, the provisional licence,
// the series and the club cannot. Validating appends the player to the added-players file.
#include <QDialog>

#include <optional>
#include <string>

#include "arbitrage/joueurs/fichier_joueurs.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zozodurad::fenetres {

// Where the new-player window is called from: the message it shows after an addition.
enum class OrigineAjout { Identification, Inscriptions, Import };

class TNewJou : public QDialog {
    Q_OBJECT
public:
    TNewJou(QWidget* parent, FichiersJoueurs& fichiers, const std::string& nom, OrigineAjout origine);

    // Opens the window for one call: the player added, or none when abandoned.
    static std::optional<Licencie> NouveauJoueur(QWidget* parent, FichiersJoueurs& fichiers, const std::string& nom,
                                                 OrigineAjout origine);

    void BValideClick();
    void BAbandonClick();
    const std::optional<Licencie>& Ajoute() const { return ajoute_; }

private:
    FichiersJoueurs& fichiers_;
    OrigineAjout origine_;
    std::optional<Licencie> ajoute_;
    QLineEdit* editNom_;
    QLabel* textLicence_;
};

}  // namespace zozodurad::fenetres
