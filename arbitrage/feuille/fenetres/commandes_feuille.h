#pragma once
// The abandon-and-return dialog `TOptArbC` and the commands of the menus "Tableur", "Joueur" and
// "Options" that act on the score sheet, as functions the main window's menus call. Each runs the
// rule of zozodurad::Arbitrage, then refreshes the sheet.
#include <QDialog>
#include <functional>
#include <string>

#include "arbitrage/coups/arbitrage.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace zozodurad {

class Feuille;

class TOptArbC : public QDialog {
    Q_OBJECT
public:
    // mode 0 abandon, 1 return; `arbitrage` checks a returning table (may be null).
    TOptArbC(int mode, Arbitrage* arbitrage, bool silencieux, QWidget* parent = nullptr);
    static TOptArbC* OptArbC;  // the open dialog, null otherwise

    std::string ReponseTable;  // Windows-1252; "" when cancelled
    void BAbandonClick();
    void BValideClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int mode_;
    Arbitrage* a_;
    bool silencieux_;
    QLineEdit* Valeur = nullptr;
};

// What the main window's ServicesArbitrage::DemandeTable runs: the dialog, modal, at its saved
// place (keys "AbondonJoueur" and "RetourJoueur" of the settings file). "" when cancelled.
std::string DemandeTableOptArbC(QWidget* parent, int mode, Arbitrage* arbitrage, bool silencieux,
                                const std::string& fichierReglages);

// --- Menu commands (sender only in the menus; here the pieces they act on)
void AbandonneClick(Arbitrage& a, Feuille& f);
void RetourClick(Arbitrage& a, Feuille& f);
void PremTabClick(QWidget* parent);
void PurgeCoupClick(Arbitrage& a, Feuille& f);
void PurgeJoueurClick(Arbitrage& a, Feuille& f);
// `deuxTables`: the answer of the two-table dialog ("a;b", "0" when cancelled).
void PermuteClick(Arbitrage& a, Feuille& f, const std::string& deuxTables);
// Switches: the new check mark of the menu item.
bool SaisieObligClick(Arbitrage& a);
bool ConfirmeItemClick(Arbitrage& a);
bool PrevenirClick(Arbitrage& a);
bool ChercheSoloClick(Arbitrage& a);
// Values through the value dialog (ServicesArbitrage::DemandeValeur).
void PenalClick(Arbitrage& a, Feuille& f);
void GratuitClick(Arbitrage& a, Feuille& f);
void ValSoloClick(Arbitrage& a, Feuille& f);
void NbSoloItemClick(Arbitrage& a, Feuille& f);
// "Enregistrer la feuille d'arbitrage au format texte": the text files' save dialog in
// `dossierTexte` (a path in UTF-8), then the text that `ecrit` builds (the printing side's sheet
// text) written in one piece; a failure is shown. Returns whether a file was written. (The board
// picture's save is the main window's: FichiersArbitre::MEnregBMPClick.)
bool MEnregFeuilleClick(QWidget* parent, const std::string& dossierTexte, const std::function<bool(std::string&)>& ecrit);

}  // namespace zozodurad
