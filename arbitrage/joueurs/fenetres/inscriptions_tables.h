#pragma once
// The registration forms of the tables: "Saisie des inscriptions à une partie individuelle"
// (TSaisiT) and its twin for pairs (TSaisiP). Six rows over the 100 table slots, the name entry
// moved onto a row's name cell (or the partner's) or onto the arbiter's name, the player grid
// filled by the players search, fixed labels typed over a row's number. Every rule is in
// SaisieTables; this class only places the controls and routes keys and clicks.
#include <QDialog>

#include <array>
#include <functional>
#include <memory>

#include "arbitrage/joueurs/fenetres/commun.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QFrame;

namespace zozodurad::fenetres {

class TSaisiBase : public QDialog {
    Q_OBJECT
public:
    TSaisiBase(QWidget* parent, ContexteJoueurs& ctx, bool paires);
    ~TSaisiBase() override;

    // The registration command's preparation and the form's showing, without exec().
    void Prepare(bool memesTables = false);
    // Shows modally after Prepare; the caller rebuilds the sheet and saves afterwards.
    int Execute();

    SaisieTables& Session() { return *session_; }

    void TNomClick(int k, int colonne = 0);
    void TArbitreClick();
    void BtOkClick();
    void ValideNom();
    void RBClick(int k, bool coche);
    void BLibereClick(int k);
    void BNouveauJoueurClick();
    void BListeClick();
    void BImprimeClick();
    void EditNChange(const QString& texte);
    bool FormCloseQuery();
    void AffichePage();

    void done(int r) override;

    // The registrations printout (set by the printing module); the button stays disabled without.
    std::function<void()> imprime;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void closeEvent(QCloseEvent* e) override;

private:
    struct Rangee {
        QCheckBox* rb = nullptr;
        QLabel* num = nullptr;
        QLabel* nom = nullptr;
        QLabel* licence = nullptr;
        QLabel* serie = nullptr;
        QLabel* club = nullptr;
        QLabel* fede = nullptr;
        QLabel* nomP = nullptr;
        QLabel* licenceP = nullptr;
        QPushButton* libere = nullptr;
    };
    void PlaceEntree(int k, int colonne);
    // The opening once the arbiter is known: the rows enabled, the entry on the next free one.
    void OuvreSurLigne();
    void Recherche(const std::string& texte);
    void MajLegende(bool apresValidation);
    bool Payante() const;

    ContexteJoueurs& ctx_;
    bool paires_;
    std::unique_ptr<SaisieTables> session_;
    DialogueQt dialogue_;
    std::array<Rangee, 7> rangees_{};
    QLineEdit* edit1_;
    QPushButton* btOk_;
    QLabel* tArbitre_;
    QLabel* labelValidation_;
    QLineEdit* editN_;
    QLineEdit* editT_;
    QTableWidget* grille_;
    QFrame* panel_;
    QPushButton* bNouveau_;
    QPushButton* bImprime_;
    QPushButton* bListe_;
    QPushButton* bFerme_;
    QLabel* labelFixe_;
    QLabel* staticTextFixe_;
    QFrame* panneauListe_;
    QListWidget* listInscription_;
    QFrame* panTrap_;
    bool surArbitre_ = false;
    bool modifie_ = false;
    bool peinture_ = false;
    bool figeesSauvees_ = false;
    int ligneOk_ = 0;            // row of BtOk when it stands for a fixed label, 0 at home
    bool fermetureAcceptee_ = false;
};

class TSaisiT : public TSaisiBase {
    Q_OBJECT
public:
    TSaisiT(QWidget* parent, ContexteJoueurs& ctx) : TSaisiBase(parent, ctx, false) {}
};

class TSaisiP : public TSaisiBase {
    Q_OBJECT
public:
    TSaisiP(QWidget* parent, ContexteJoueurs& ctx) : TSaisiBase(parent, ctx, true) {}
};

// "Style de saisie des noms" (TTSaisie): true when "Saisie libre" was chosen.
bool ChoisitSaisieLibre(QWidget* parent);

}  // namespace zozodurad::fenetres
