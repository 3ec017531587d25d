#pragma once
// The ranking dialogs: "Impression du classement de la partie" (TImprC) and "Impression du
// classement général" (TImprG). The arbiter ticks the fields (each takes the next order
// number), picks two sort keys, then previews, prints or saves the ranking as delimited text.
#include <QDialog>
#include <QPixmap>
#include <QPointer>

#include <map>
#include <memory>

#include "arbitrage/impression/classement.h"
#include "arbitrage/impression/fenetres/lancement.h"
#include "arbitrage/impression/fenetres/page_qt.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace impression {

class TImprC : public QDialog {
    Q_OBJECT
public:
    TImprC(QWidget* parent, ContexteImpression& ctx, bool cumul = false);
    static TImprC* Courant();

    void OrdreChamps(int champ, bool coche);
    void ComboCle1Change();
    void TriClassement();  // ranks, orders and stores the keys
    const Classement& ClassementCourant() const { return classement_; }

    void BImprimeClick();
    void BEnregClick();
    void BFermeClick();
    // Writes the file to `chemin` (asks one when empty). False when nothing was written.
    bool BGenereClick(const QString& chemin = {});
    void LitSeparateurs();
    QString LigneExemple() const;

    void BPrevueClick();
    void BFermePrevClick();
    void AffichePage(int n);
    int PageAffichee() const { return page_; }
    int NbPagesApercu() const { return pagesApercu_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;
    // Escape closes the preview when it is shown, the dialog otherwise.
    void reject() override;

private:
    void AfficheOrdres();
    void StockeCles();
    ContexteImpression& ctx_;
    bool cumul_;
    bool remplissage_ = false;
    Classement classement_;
    std::map<int, QCheckBox*> cases_;
    std::map<int, QLineEdit*> ordres_;
    QCheckBox* fede_ = nullptr;
    QLineEdit* edFede_ = nullptr;
    QComboBox *cle1_, *cle2_;
    QWidget *panelCle2_, *panelEnreg_, *panelImp_, *classJoueur_, *panelPrev_;
    QPushButton* bEnreg_;
    QCheckBox* cbDelimiteur_;
    QRadioButton *rbVirgule_, *rbPVirgule_;
    QLabel *labelExemple_, *prevue_;
    // The page buttons: the vertical panels beside a portrait page (left: first and previous,
    // right: next and last), the horizontal ones right of a landscape ranking (top, bottom).
    enum { kVertical, kHorizontal };
    QWidget* panelsPages_[2][2] = {};                 // [orientation][first/previous, next/last]
    QPushButton* boutonsPages_[2][4] = {};            // [orientation][first, previous, next, last]
    QPushButton *bImpPrev_, *bFermePrev_;
    // The control that had the keyboard when the preview opened, given it back at its close.
    QPointer<QWidget> clavierAvantApercu_;
    // Lays out the picture, the page panels of the orientation and the two buttons in the
    // preview's area.
    void PlaceApercu();
    QPixmap pagePrevue_;
    bool paysageApercu_ = false;
    int bordDroitApercu_ = 0;  // the ranking's right edge on the page, in page points
    std::unique_ptr<PageApercu> apercu_;
    EtatImpression etatApercu_;
    std::string titreApercu_;
    int page_ = 0;
    int pagesApercu_ = 0;
};

}  // namespace impression
