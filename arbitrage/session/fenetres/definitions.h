#pragma once
// The definitions of a word of the list in service, typed or chosen in another window.
#include <QDialog>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "arbitrage/modele/definitions_arbitrage.h"
#include "arbitrage/session/fenetres/sons_modele.h"
#include "arbitrage/session/fenetres/noms_session.h"
#include "plateforme/qt/avis_differes.h"

class QComboBox;
class QHideEvent;
class QListWidget;
class QPushButton;

namespace zozodurad::fenetres {

class VueArbitre;

class TDef : public QDialog, private FenetresDefinitions {
public:
    explicit TDef(VueArbitre& arbitre);
    // Shown at the foot of the main window, above the window it is opened from, its word box
    // focused.
    void OuvreDef();
    // Hidden, and the main window's again.
    void FermeDef();
    void BValideDicoClick();
    void BApprofondirClick();
    void Remplit();
    DefinitionsArbitrage& Definitions() { return *definitions_; }
    // The definitions on the list in service (before any lookup).
    DefinitionsArbitrage& DefinitionsPretes();
    QListWidget* boiteDef;
    QComboBox* boxSaisie;
    QPushButton *bValideDico, *bApprofondir, *bConjugue, *bConjugue2, *bFermeDef;

protected:
    void hideEvent(QHideEvent* e) override;

private:
    // The conjugation buttons of the panel's selected line.
    void MontreBoutonsConjugaison();
    // A definitions file that cannot be used, told once the command that met it has ended, over
    // the window the arbiter works in.
    void SignaleProbleme(const std::string& message) override;

    static constexpr int kDelaiActivation = 100;  // ms
    static constexpr int kLargeurMaxDef = 796;    // pixels: 800 with its frame
    VueArbitre& arbitre_;
    std::unique_ptr<DefinitionsArbitrage> definitions_;
    SonsModele sons_;
    std::string verbe_;
    int32_t tableau1_ = 0, tableau2_ = 0;
    plateforme::qt::AvisDifferes avis_;
};

}  // namespace zozodurad::fenetres
