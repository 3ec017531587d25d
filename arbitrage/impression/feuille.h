#pragma once
// The arbitration sheet: its column layout, its printout (whole sheet or tables in dispute) and
// its text form.
#include <string>
#include <vector>

#include "arbitrage/modele/partie.h"
#include "arbitrage/impression/mise_en_page.h"
#include "arbitrage/impression/textes.h"

namespace impression {

// Boundaries of the sheet's columns: b0..bK for the K fixed columns, then one per table.
inline constexpr int kNbBords = 36;
// A disputes page lists at most this many tables.
inline constexpr int kMaxLitigesPage = 20;

struct DispositionFeuille {
    int k = 2;                        // fixed columns
    std::vector<std::string> titres;  // their titles
    std::vector<int> bords;           // kNbBords boundaries
    int tablesParPage = 1;            // C
    int largeurTable = 0;             // W
    int nbPages = 1;                  // P
};

// Layout for `nbColonnes` tables (NbTables, or NbLitiges for the disputes). C is capped so every
// boundary of a page fits the table of 36 (and at 20 for the disputes).
DispositionFeuille ColonnesFeuille(const Metriques& m, int largeurPage, bool paysage, int nbColonnes, bool colMot,
                                   bool colTirage, bool litiges);
DispositionFeuille ColonnesFeuille(const Metriques& m, const Page& page, const parametres::ParametresPartie& p,
                                   int nbColonnes, bool litiges);

// The smallest size of a name in the landscape sheet's slanted band.
inline constexpr int kTailleMinimaleBande = 5;
// A name of the band shortened to `place` characters by whole words, each partner of a pair
// ("A ~ B") keeping his own: the longest part loses its last word (a first name, an initial),
// unless that word is its longest (a surname after its particle), which then loses the end of a
// double name, then letters.
std::string NomDansBande(std::string nom, int place);

// Mark of a decision after a cell's number: printed (2 or 3 characters) or text form (3).
std::string MarqueImprimee(int decision);
std::string MarqueTexte(int decision);

// "Impression des tables ..." / "Impression du litige ..." caption of the sheet dialog.
std::string TitreDialogueFeuille(const zozodurad::Partie& partie, bool litiges, int premiereTable);
// Number of the first `nbTables` tables in dispute.
int CompteLitiges(const zozodurad::Partie& partie);

// Draws the sheet through the page, on the pages and copies chosen in the set-up; `litiges` for
// the tables in dispute. Returns the number of pages drawn.
int ImprimeFeuille(Page& page, const zozodurad::Partie& partie, const parametres::ParametresPartie& p,
                   const EtatImpression& etat, const ContextePartie& ctx, bool litiges);

// The text form (Windows-1252, CR LF line ends). The record must have been ranked first
// (ClasseTables, Rangement::Partie): it reads the game's top total that the ranking stores.
std::string FeuilleTexte(const zozodurad::Partie& partie, const EtatImpression& etat, const ContextePartie& ctx);

}  // namespace impression
