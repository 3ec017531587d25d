#pragma once
// The services that the sheet's rules ask of the main window: sounds, messages and questions,
// the value and table dialogs, the claim searches, the score of the line chosen in the solution
// list, the next command after an entry, the save, and the newcomer registered on an empty table.
#include <functional>
#include <string>
#include <string_view>

#include "arbitrage/coups/services_arbitrage.h"
#include "arbitrage/joueurs/fenetres/commun.h"

class QListWidget;

namespace zozodurad::fenetres {

class VueArbitre;

// What the services see of the main window.
struct VueServices {
    VueArbitre& arbitre;  // the session, the window, its message boxes
    const QListWidget& listeSolutions;  // the line chosen in it
    std::function<ContexteJoueurs()> contexteInscription;
    std::function<void(bool tirage)> commandeSuivante;  // F4 (true) or F5
};

class ServicesFeuilleArbitre : public ServicesArbitrage {
public:
    explicit ServicesFeuilleArbitre(VueServices vue);

    void Son(std::string_view fichier) override;
    void Message(std::string_view texte) override;
    bool Question(std::string_view titre, std::string_view texte) override;
    bool QuestionOkAnnuler(std::string_view titre, std::string_view texte) override;
    int DemandeValeur(int genre, int valeur) override;
    std::string DemandeDeuxTables() override;
    std::string DemandeTable(int mode) override;
    bool RechercheOuverte() const override;
    int ScoreSelectionRecherche() const override;
    bool FermeRecherche() override;
    void CommandeSuivante(bool tirage) override;
    void SauvePartie() override;
    void EcritReglages() override;
    void InscritNouveauJoueur(int table) override;
    // The score of the solution list's chosen line, while the list shows move `coup`; -1 else.
    int ScoreSelectionListe(int coup) const override;
    // The rules' own notices, said on by the session: the selection moved (at once: a question
    // may be asked over the cell), a cell or an average changed (once the event loop comes back,
    // for all the cells a command changed; the game is marked changed at once, so that the
    // autosave keeps every entry accepted).
    void SelectionDeplacee(int table, int coup) override;
    void PlaceModifiee() override;
    void MoyenneModifiee(int coup, int moyenne) override;
    void CelluleModifiee(int table, int coup) override;

private:
    void CellulesModifiees();
    VueServices vue_;
    bool cellulesEnAttente_ = false;
};

}  // namespace zozodurad::fenetres
