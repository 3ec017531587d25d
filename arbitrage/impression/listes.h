#pragma once
// List printouts: the registered tables, the players lists of the players-list window, and the
// current ranking as the ranking window shows it.
#include <string>
#include <vector>

#include "arbitrage/modele/partie.h"
#include "arbitrage/impression/mise_en_page.h"
#include "arbitrage/impression/textes.h"

namespace impression {

std::string TitreInscriptions(const zozodurad::Partie& partie);
int ImprimeInscriptions(Page& page, const zozodurad::Partie& partie, const EtatImpression& etat,
                        const ContextePartie& ctx);
// What the page fitting needs of the registrations (the game is kept by reference).
Contenu ContenuInscriptions(const zozodurad::Partie& partie);

// One row of the players-list window: name, licence, series, club.
struct LigneJoueur {
    std::string nom, licence, serie, club;
};
// kind: 0 club members, 1 the whole federation file, 2 added players.
std::string TitreListeJoueurs(int genre, int nombre, const std::string& codeClub);
int ImprimeListeJoueurs(Page& page, const std::vector<LigneJoueur>& lignes, int genre, const std::string& codeClub,
                        const EtatImpression& etat, const ContextePartie& ctx);
// What the page fitting needs of a players list (the rows are kept by reference).
Contenu ContenuListeJoueurs(const std::vector<LigneJoueur>& lignes, int genre);

// What the current-ranking window shows.
struct ClassementActuel {
    std::vector<std::string> lignes;  // the list as displayed
    int nbOpen = 0;                   // «open» tables counted when the window opened
    bool vueCumulee = false;
    // Interclubs team rankings: by points, then by places; name, points, difference of each team.
    std::string equipesPoints[2][3], equipesPlaces[2][3];
};
std::string TitreClassementActuel(const zozodurad::Partie& partie, const ClassementActuel& c);
std::string EnTeteClassementActuel(const zozodurad::Partie& partie, const ClassementActuel& c);
// One page whatever the range and copies chosen.
void ImprimeClassementActuel(Page& page, const zozodurad::Partie& partie, const ClassementActuel& c,
                             const EtatImpression& etat);

}  // namespace impression
