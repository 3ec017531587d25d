#pragma once
// The printed rankings: the game ranking and the general ranking of a tournament series. The
// arbiter chooses the fields and their order (order numbers in the print settings), two sort
// keys, then prints, previews or saves the ranking as delimited text.
#include <string>
#include <vector>

#include "arbitrage/modele/partie.h"
#include "arbitrage/impression/mise_en_page.h"
#include "arbitrage/impression/textes.h"

namespace impression {

// Field codes of the order numbers, in the order of their bytes.
enum Champ : int { kRang = 0, kTable, kNom, kPoints, kPourcentage, kClub, kLicence, kSerie, kNbChamps };

// Order numbers of the two rankings: 9 bytes each (the ninth unused). In the game ranking the
// federation and club pair holds two numbers, n - 1 and n, its byte storing n.
size_t OctetOrdre(bool cumul, int champ);
int Ordre(const parametres::ParametresPartie& p, bool cumul, int champ);
int NombreOrdres(const parametres::ParametresPartie& p, bool cumul);
// Ticks (the field takes the next numbers) or unticks (the numbers above close up).
void OrdreChamp(parametres::ParametresPartie& p, bool cumul, int champ, bool coche);
// At the opening of the game-ranking dialog: a simultaneous or club game has no federation/club,
// licence or series; their numbers are dropped and the others close up. The ninth byte is cleared.
void PrepareOrdres(parametres::ParametresPartie& p, bool cumul, zozodurad::TypePartie type);
// Fields the game type offers (the game ranking of a simultaneous or club game offers fewer).
bool ChampDisponible(bool cumul, zozodurad::TypePartie type, int champ);

// Sort keys offered by the dialog's lists.
std::vector<std::string> ClesTri(bool cumul, zozodurad::TypePartie type);
// True when the primary key leaves no room for a secondary one (name, table numbers, licence).
bool CleSansSecondaire(bool cumul, int cle1);

// One ranking ready to print or save.
struct Classement {
    bool cumul = false;
    int cle1 = 0, cle2 = 1;
    std::vector<int> sortie;       // table indexes in ranking order
    std::string legende;           // sort-key legend (Windows-1252)
    std::vector<int> points;       // points of each table (game score, or sum of the series)
    int top = 0;                   // top total (game, or sum of the series' tops)
    int nbParties = 0;             // games of the series so far (general ranking)
    int entree = 0;                // entry of the series arrays for this game
    std::vector<int> lignes;       // positions of `sortie` that are printed (a player with points)
    std::vector<int> places;       // general ranking: the table index each table takes next game
};

// Orders the tables by the keys (stored back into the settings; a key outside the list becomes
// 0 for the primary, 1 for the secondary; equal keys give secondary 1). The record must have
// been ranked first (ClasseTables: Rangement::Imprime, or ImprimeCumul for `cumul`).
// `premiereTable`: number of the first table.
Classement PrepareClassement(const zozodurad::Partie& partie, parametres::ParametresPartie& p, bool cumul,
                             int premiereTable = 1);

// Columns of the ranking for a column unit: titles and left edges by order number, and the
// right edge.
struct ColonnesClassement {
    std::vector<std::string> titres;
    std::vector<int> bords;    // left edge of each order number (index = number - 1)
    std::vector<int> champs;   // field of each order number (kClub for the federation too)
    int droite = 0;
    // Inside the points column: the widths of its points and gap parts (4 units each, more when
    // the printed texts need it), the games' blocks after them.
    int largeurPoints = 0;
    int largeurEcart = 0;
};
ColonnesClassement Colonnes(const zozodurad::Partie& partie, const parametres::ParametresPartie& p, bool cumul, int u);

// The columns as a page prints them at the metrics' body size: widened where a title or a cell
// would run into the next column, the columns after shifted right. `apercu`: the preview's texts
// stand further right of their rules. Leaves the body font chosen on the page.
ColonnesClassement ColonnesImprimees(Page& page, const zozodurad::Partie& partie,
                                     const parametres::ParametresPartie& p, const Classement& c, const Metriques& m,
                                     bool apercu = false);
// The rightmost point the ranking's table inks at those metrics (its widened columns and the
// frame's right rule): what the page fitting and the preview compare with the page's width.
int BordDroitClassement(Page& page, const zozodurad::Partie& partie, const parametres::ParametresPartie& p,
                        const Classement& c, const Metriques& m, bool apercu = false);

// The preview's metrics on its page: the body at 16 points for the enlarged print, else 8,
// lowered until the table, its columns widened, fits the page's width; the lines per page left
// under the heads.
Metriques MetriquesApercu(Page& apercu, const zozodurad::Partie& partie, const parametres::ParametresPartie& p,
                          const Classement& c);

// What the page fitting needs of the ranking (the references are kept: they must outlive it).
Contenu ContenuClassement(const zozodurad::Partie& partie, const parametres::ParametresPartie& p, const Classement& c);

// Title line of the printout ("Classement de la partie - ..." / "Classement général après ...").
std::string TitreClassement(const zozodurad::Partie& partie, const Classement& c, const ContextePartie& ctx);

// Lines per page for a printout at the fitted metrics, and the pages it needs.
int PagesClassement(const Classement& c, const EtatImpression& etat);

// Draws the ranking pages chosen in the set-up. `titre`: the title line.
int ImprimeClassement(Page& page, const zozodurad::Partie& partie, const parametres::ParametresPartie& p,
                      const EtatImpression& etat, const Classement& c, const std::string& titre);
// One page (0-based). `apercu`: the preview's variant (texts 5 units in, rules 3 units in, a
// thinner frame, the header three lines below the title).
void ImprimePageClassement(Page& page, const zozodurad::Partie& partie, const parametres::ParametresPartie& p,
                           const EtatImpression& etat, const Classement& c, const std::string& titre, int numero,
                           bool apercu = false);

// The ranking as delimited text (Windows-1252, CR LF), with the quote and separator bytes of
// the settings; and the example line of the save panel (first table, rank 1, no final separator).
std::string FichierClassement(const zozodurad::Partie& partie, const parametres::ParametresPartie& p,
                              const Classement& c);
std::string LigneExemple(const zozodurad::Partie& partie, const parametres::ParametresPartie& p, const Classement& c);

// floor(points × 10000 / top) × 0.01; 0 for a top of 0.
double Pourcentage(int points, int top);

}  // namespace impression
