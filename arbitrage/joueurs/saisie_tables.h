#pragma once
// The registration of the tables as the individual and pairs forms drive it: six rows over the
// 100 table slots, the name entry on a row (first player or partner) or on the arbiter line,
// the pending fixed flag of each row, and what each validation writes into the game record.
// The forms only route clicks and keys here and show what `Ligne` says.
#include <array>
#include <optional>
#include <string>

#include "arbitrage/modele/partie.h"
#include "arbitrage/joueurs/fichier_joueurs.h"
#include "arbitrage/joueurs/inscriptions.h"

namespace zozodurad {

// The questions and messages of a validation, answered by the form (or a test).
class DialogueInscription {
public:
    virtual ~DialogueInscription() = default;
    // Yes / No question (UTF-8 texts).
    virtual bool Demande(const std::string& texte, const std::string& titre) = 0;
    virtual void Avertit(const std::string& texte, const std::string& titre) = 0;
    // The warning sound of a refusal.
    virtual void Son() = 0;
    // The new-player window on the typed name: the player added, or none when abandoned.
    virtual std::optional<Licencie> NouveauJoueur(const std::string& nomCp1252) = 0;
};

struct LigneAffichee {
    std::string nom, licence, serie, club, fede;        // Windows-1252
    std::string nomPartenaire, licencePartenaire;       // pairs
    std::string numero;                                 // the table number shown
    bool coche = false;                                 // fixed, or paid
    bool active = false;                                // number and "Libérer" enabled
};

class SaisieTables {
public:
    SaisieTables(Partie& partie, int32_t& cleArbitre) : p_(partie), cleArbitre_(cleArbitre) {}

    // The opening of the form: first row to enter, page, fixed flags of the first six slots.
    void Ouvre();
    // Free entry chosen (club game, nothing registered) or kept from the first table.
    void FixeSaisieLibre(bool libre) { figees_ = libre; }
    bool SaisieLibre() const { return figees_; }

    bool Paires() const { return p_.regles.partiePaires == 1; }
    bool Payante(size_t longueurIdentifiant) const;

    int DebutPage() const { return debutPage_; }
    int LigneCourante() const { return ligne_; }
    int IndexCourant() const { return index_; }
    int LimiteTables() const { return limite_; }
    int Colonne() const { return colonne_; }
    int TableDeLigne(int k) const { return PremiereTable(p_) + debutPage_ + k - 1; }
    int SlotDeLigne(int k) const { return std::min(debutPage_ + k - 1, kNbTables - 1); }

    // What row k (1..6) shows.
    LigneAffichee Ligne(int k, bool payante) const;
    // Caption of the form for the game type.
    std::string Legende(size_t longueurIdentifiant, bool apresValidation) const;

    // The name entry goes on row k (column 0 first player, 1 partner); returns the text it takes.
    std::string EntreLigne(int k, int colonne = 0);
    // Next / previous row, scrolling by one table at the page's ends.
    void LigneSuivante();
    void LignePrecedente();
    // Page keys: Page Down / Page Up / End / Home on a row.
    void PageSuivante();
    void PagePrecedente();
    void Fin();
    void Debut();

    // Validates the name typed on the current row. `grille`: the selected player of the grid
    // (none when no player matched). Returns true when the row was written.
    bool ValideNom(const std::string& texte, const std::optional<Licencie>& grille, DialogueInscription& d);
    // The arbiter's name: the selected grid player. False (with the message) when refused.
    bool ValideArbitre(const std::optional<Licencie>& grille, DialogueInscription& d);
    // The arbiter already named (by the identification or the previous game): true when a name is
    // there. `grille`: the players file's entry found for that name; its licence becomes the
    // arbiter's key when the name is the same, so that the arbiter cannot sit at a table.
    bool ReconnaitArbitre(const std::optional<Licencie>& grille);
    // Applies the first-table field and renumbers.
    void AppliquePremiereTable(const std::string& texte);
    // The fixed label of row k: non-empty sets the table fixed, empty takes it out of the fixed
    // tables (renumbered at once). A new label asks whether to renumber.
    void ValideLibelleFixe(int k, const std::string& libelle, DialogueInscription& d);
    // Paid game: the box of row k checked or not («OPEN» when not).
    void CochePaye(int k, bool coche);
    // "Libérer" of row k: frees that row's own slot after the confirmation (individual form).
    bool Libere(int k, DialogueInscription& d);
    // The close: recount, vacant tables, counters. False when the arbiter is not identified.
    bool Ferme(DialogueInscription& d);

private:
    void ResultatsApresInscription(int slot, DialogueInscription& d);
    void FinValidation(int slot);

    Partie& p_;
    int32_t& cleArbitre_;
    int debutPage_ = 0;
    int ligne_ = 1;
    int index_ = 0;
    int limite_ = 1;
    int colonne_ = 0;
    bool figees_ = false;
    std::array<bool, 7> fixeLigne_{};   // rows 1..6
};

}  // namespace zozodurad
