#pragma once
// The draw window TSac ("Tirage des lettres") and its frame TFrSac: the arbiter types the letters
// of a move, clicks the tiles of the bag or asks for an automatic draw, rejects part or all of the
// rack, validates or abandons. Two views of the bag: the tiles (PanST, while the game's animated
// bag is on) and the letter counters (PanNS); the same window shows the remainder of the bag
// (F6). Letters move between bag and rack only through the bag's own primitives, whose
// notifications (ObservateurSac) keep the views and the entry line in step.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <string>

#include "arbitrage/modele/sac.h"
#include "arbitrage/modele/services.h"
#include "arbitrage/session/fenetres/noms_session.h"

namespace zozodurad::fenetres {

class VueArbitre;
struct ImagesTuiles;

// One tile of the bag picture (Let1 .. Let102).
class JetonSac : public QAbstractButton {
public:
    JetonSac(QWidget* parent, int position);
    void Montre(char lettre, bool dansSac, bool prisCeTirage, const QPixmap* image);
    int Position() const { return position_; }
    char Lettre() const { return lettre_; }
    bool Pris() const { return pris_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int position_;
    char lettre_ = 0;
    bool pris_ = false;
    const QPixmap* image_ = nullptr;
};

// The controls of one view (the count view's carry the suffix 2).
struct VueSac {
    QWidget* panneau = nullptr;
    QLabel* label1 = nullptr;
    QLabel* label2 = nullptr;
    QLineEdit* saisie = nullptr;
    QLabel* panNumTir = nullptr;
    QPushButton *rejetTire = nullptr, *rejetComplet = nullptr, *valide = nullptr, *abandon = nullptr,
                *tirAuto = nullptr, *fermeReliquat = nullptr;
    QLabel *titreReliquat = nullptr, *textTopReliquat = nullptr, *panReliquat = nullptr;
};

class TFrSac : public QWidget, public ObservateurSac {
public:
    TFrSac(QWidget* parent, VueArbitre& arbitre);

    // --- Opening (AfficheSac): fills the active view and prepares the entry.
    bool AfficheSac(bool reliquat);
    bool VueTuiles() const;
    VueSac& Vue() { return VueTuiles() ? tuiles_ : compteurs_; }
    void CliqueLettreSac(int position, bool clique);
    void TouchesSaisie(QKeyEvent* e);
    void BRejetTireClick();
    void BRejetCompletClick();
    void BTirAutoClick();
    void BValideTireClick();
    void BAbandonTireClick();
    void AfficheResteSac();
    JetonSac* Jeton(int position) { return jetons_[size_t(position)]; }
    int NbTapees() const { return tapees_; }

    // ObservateurSac
    void LettrePrise(int index, bool silencieux) override;
    void LettreRendue(int index, bool silencieux) override;

    bool valide = false;  // the draw was kept
    bool annule = false;  // abandoned

private:
    void ConstruitVue(VueSac& v, const QString& suffixe, bool tuiles);
    void MajTuiles();
    void AfficheCompteurs();
    void RebatitSaisie();
    void ApresSaisie();
    int LettresAEntrer() const;
    std::string Saisie() const;
    void Sonne(const char* son);
    bool JokerAjoute() const { return jokerAjoute_; }
    void JokerDuSac();

    VueArbitre& arbitre_;
    SessionArbitrage& session_;
    VueSac tuiles_, compteurs_;
    std::array<JetonSac*, kJetonsMaxSac> jetons_{};
    std::array<QLabel*, kNbLettres> images_{}, x_{}, nombres_{};
    std::array<bool, kJetonsMaxSac> dansSacAOuverture_{};
    int tapees_ = 0;
    bool rejetComplet_ = false;
    bool autoEnCours_ = false;
    bool jokerAjoute_ = false;
    bool retourArriere_ = false;
};

class TSac : public QDialog {
public:
    explicit TSac(VueArbitre& arbitre);
    TFrSac* Frame() const { return frame_; }
    // A draw of the current move; true when the draw was kept.
    bool OuvreTirage();
    // The remainder of the bag, without entry.
    void OuvreReliquat();

    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    VueArbitre& arbitre_;
    TFrSac* frame_;
    bool tirageOuvert_ = false;  // a draw, not the view of the remainder
};

}  // namespace zozodurad::fenetres
