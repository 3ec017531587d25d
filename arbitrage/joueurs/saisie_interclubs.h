#pragma once
// The interclubs registration: two teams of N players (5 to 8), one player a table, 2N tables
// at most 16. Each row is one table record; its side (team 1 or 2) comes from the player's club
// or from the row's side buttons; the counters tell when each team is complete.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "arbitrage/joueurs/saisie_tables.h"

namespace zozodurad {

class SaisieInterclubs {
public:
    SaisieInterclubs(Partie& partie, int32_t& cleArbitre) : p_(partie), cleArbitre_(cleArbitre) {}

    // The registration command's preparation: first table at least 1, 2N tables.
    void Ouvre();
    int N() const { return p_.tailleEquipe; }
    void FixeN(int n);
    // Last row of the End key (10, 12, 14 or 16).
    int DerniereLigne() const { return 2 * std::clamp<int>(N(), 5, 8); }

    // Labels of records 0..15 from a first table (typing in the first-table field).
    void Libelles(int premiere);
    // Confirms the first table: empty gives 1, 9800 at most.
    void AppliquePremiereTable(const std::string& texte);

    void FixeCodeClub(int cote, const std::string& code);
    void FixeNomEquipe(int cote, const std::string& nom);
    // Both club codes and team names hold 2 characters at least.
    bool EquipesDecrites() const;
    // The code slot of a side: the club code, or "-" below 2 characters.
    std::string CodeCote(int cote) const;

    // The extract for a typed text on row k (1..16): filtered by the row's side.
    std::vector<int> Cherche(const FichiersJoueurs& f, const std::string& texte, int ligne) const;

    // Takes the name of row k. `modifie`: the entry was typed in. Returns false when nothing
    // was written (refused, or the add question answered No).
    bool ValideNom(int ligne, const std::string& texte, bool modifie, const std::optional<Licencie>& grille,
                   DialogueInscription& d);
    void ValideTable(int ligne, const std::string& libelle);
    // The side button `cote` of row k switched on; true when the row was emptied.
    bool CliqueCote(int ligne, int cote);
    // The arbiter chosen in the extract.
    bool ValideArbitre(const std::optional<Licencie>& grille, DialogueInscription& d);

    std::array<int, 2> Compteurs() const { return CompteCotes(p_); }
    bool Complet() const;
    // The close: recount, vacant tables, counters.
    void Ferme();

private:
    Partie& p_;
    int32_t& cleArbitre_;
};

}  // namespace zozodurad
