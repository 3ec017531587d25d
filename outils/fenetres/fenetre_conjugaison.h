#pragma once
// The conjugation window: one table of the conjugation file laid out by mood and tense, the
// searched form in bold, the table applied to the verb it was opened for, another table asked by
// number or by verb form, and printing. The logic (reading, formatting, applying, searching) is
// in outils/conjugaison.h; this class shows its results and routes the controls to it.
#include <QDialog>

#include <array>
#include <string>

#include "outils/conjugaison.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class FondConjugaison;

class TConjugaison : public QDialog {
    Q_OBJECT

public:
    explicit TConjugaison(QWidget* parent = nullptr);

    static constexpr int kLargeur = 758;   // client area
    static constexpr int kHauteur = 421;
    static constexpr uint32_t kCouleur = 13687013;            // 0x00BBGGRR
    static constexpr uint32_t kCouleurSaisie = 10541311;      // PanneauNumTab
    static constexpr uint32_t kCouleurChoix = 10541226;       // BoxChoix

    // Shows a prepared table: title, apply or print button, every tense.
    void Montre(const conjugaison::VueTableau& vue);

    // Published handlers (the names of the form).
    void BAutreClick();
    void BValideNumClick();
    void BFermeNumClick();
    void BAppliquerClick();
    void BChoix1Click();
    void BChoix2Click();
    void BChoix3Click();
    void BImpConjClick();
    void BoutonFermerClick();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;

private:
    void NumTabloKeyPress(QKeyEvent* touche);
    void EditFormeKeyPress(QKeyEvent* touche);
    void ChercheParNumero();
    void ChercheParForme();
    void MontreSaisie();
    void CacheSaisie();
    void AfficheTemps(int temps, const std::array<conjugaison::TexteLibelles, 6>& textes);
    void Choisit(int bouton);
    void AppliqueAuVerbe();
    void Refuse();

    FondConjugaison* ImageFond;
    QLabel* Titre;
    QToolButton* BAutre;
    QLabel* ImageArG;
    QLabel* ImageArD;
    QLabel* ImageCacheAr;
    QLabel* TextureConj;
    QPushButton* BImpConj;
    QPushButton* BAppliquer;
    QPushButton* BoutonFermer;
    QFrame* PanneauNumTab;
    QLineEdit* NumTablo;
    QPushButton* BValideNum;
    QPushButton* BFermeNum;
    QLineEdit* EditForme;
    QGroupBox* BoxChoix;
    std::array<QPushButton*, 3> BChoix{};
    std::array<QLabel*, 3> VB{};

    // The first and second label of each person of each tense shown (null where the tense has
    // none), in the order of conjugaison::kTempsAffiches.
    std::array<std::array<QLabel*, 6>, conjugaison::kNbTempsAffiches> premiers_{};
    std::array<std::array<QLabel*, 6>, conjugaison::kNbTempsAffiches> seconds_{};
    std::array<conjugaison::BoutonChoix, 3> choix_{};
};

// The conjugation window open (at most one: AfficheTableauDans makes it, holds it while it is
// shown and frees it), found among the application's windows; null when none is.
TConjugaison* ConjugaisonOuverte();

// AfficheTableau on a given window (the one open, or none): what the export does, and what the
// window's own searches call to refresh themselves.
void AfficheTableauDans(TConjugaison* fenetre, int32_t tableau, bool dansFenetre, bool rafraichir,
                        bool chargerSeulement, uint8_t mode);

// The definition lines of a word (upper case without accents) in the list handed to the library.
std::vector<std::string> LignesDuMotRuriva(std::string_view mot);
