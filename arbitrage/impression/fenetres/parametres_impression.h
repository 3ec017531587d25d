#pragma once
// "Paramètres d'impression": page range, copies, orientation, size, title mode and sort-key
// legend of the printout about to run; the layout is refitted after each change of orientation,
// size or printer. Only "&Imprimer" confirms: the close box counts as "&Abandon".
#include <QDialog>

#include <functional>

#include "arbitrage/impression/mise_en_page.h"
#include "outils/parametres.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QPushButton;

namespace impression {

class TConf : public QDialog {
    Q_OBJECT
public:
    // `configure` runs the printer's own set-up and tells whether it ended in landscape (nothing
    // when cancelled); null in tests.
    TConf(QWidget* parent, Page& page, parametres::ParametresPartie& p, const Contenu& contenu, EtatImpression& etat,
          std::function<std::optional<bool>()> configure = {});

    // The set-up of a printout: fits, shows the dialog, and tells whether the print is confirmed.
    static bool PrintSetupClick(QWidget* parent, Page& page, parametres::ParametresPartie& p, const Contenu& contenu,
                                EtatImpression& etat, std::function<std::optional<bool>()> configure = {});
    static TConf* Courant();  // the dialog while it is shown

    void AjusteMiseEnPage();
    void RBPortraitClick();
    void RBPaysageClick();
    void RBBigClick();
    void RBStdClick();
    void EditKeyPress(QLineEdit* champ, int touche, const QString& texte);
    void BConfigClick();
    void BImprimeClick();
    void BAbandonClick();

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Icone();
    Page& page_;
    parametres::ParametresPartie& p_;
    Contenu contenu_;
    EtatImpression& etat_;
    std::function<std::optional<bool>()> configure_;
    bool remplissage_ = false;
    QGroupBox *groupEtendue_, *groupTaille_, *groupLegende_;
    QRadioButton *rbTout_, *rbPage_, *rbPortrait_, *rbPaysage_, *rbBig_, *rbStd_, *rbTPerso_, *rbTAuto_;
    QLineEdit *editDe_, *editA_;
    QLabel *label1_, *imPort_, *imPays_;
    QSpinBox* editNb_;
    QCheckBox* cbTri_;
};

}  // namespace impression
