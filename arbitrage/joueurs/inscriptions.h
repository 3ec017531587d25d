#pragma once
// Registration of the tables of a game: who sits at each of the 100 table slots, their labels,
// the duplicate checks, the renumbering around fixed tables, freeing a table, the results of
// the moves already played for a table registered late, and the recount that makes every
// unregistered slot a vacant table when a registration form closes.
//
// Where the registration lives in the game record (Partie):
//   clesJoueur1[s]     key of the (first) player of slot s: licence number, 99999 free entry,
//                      -1 (or 0) nobody
//   clesJoueur2[s]     key of the partner (pairs)
//   pageInscription    number of the first table (table of slot s: first + s)
//   nbTablesHorsJeu    vacant tables
//   numeroInscription  registered tables kept at close
//   compteInscription  count read by the ranking printouts (0 after a registration)
//   tableFeuille       first slot in play
#include <array>
#include <string>
#include <string_view>

#include "arbitrage/modele/partie.h"
#include "arbitrage/joueurs/fichier_joueurs.h"

namespace zozodurad {

inline constexpr int kCleSaisieLibre = 99999;
inline constexpr int kMarqueHorsJeu = 100;
inline constexpr int kMarqueZero = 30;
inline constexpr int kMaxPremiereTable = 9800;

// The vacant-table record: "--table vide--", licence "-------", series "--", club "----",
// other fields "-" and "--", label "----", no points and every decision 100.
const Joueur& ModeleTableVide();

inline int32_t PremiereTable(const Partie& p) { return p.pageInscription; }
inline void FixePremiereTable(Partie& p, int32_t v) { p.pageInscription = v; }
inline bool Inscrite(int32_t cle) { return cle > 0; }
// A registration form has closed since the game's registrations were last emptied (a new game
// with new players): its first table has been confirmed.
inline bool InscriptionFaite(const Partie& p) { return p.compteInscription >= 0; }

// The 83 identity bytes of a table record, from or to a players-file entry.
Licencie TeteTable(const Joueur& j);
void CopieTete(Joueur& j, const Licencie& l);
void CopieTetePartenaire(Joueur& j, const Licencie& l);

// Number typed in a first-table field: 9800 or more gives 9800; an empty field keeps `actuelle`.
int32_t LitPremiereTable(std::string_view texte, int32_t actuelle);

// Duplicate checks. False when `cle` is the arbiter's licence outside a club game; true for -1
// and for free entry (99999); false when a slot 0..dernier (never past 99) other than `saut`
// holds the key. The pairs check compares the partners too, and, at the slot being written,
// the other member of that table (`colonne` 0 first player, 1 partner), so one person cannot
// sit twice at one table.
bool CleUnique(const Partie& p, int32_t cle, int saut, int dernier, int32_t cleArbitre);
bool CleUniquePaire(const Partie& p, int32_t cle, int saut, int dernier, int32_t cleArbitre, int colonne);

// Numbers every non-fixed slot from the first table, in slot order, around the fixed ones.
void RenumeroteTables(Partie& p);

// Frees slot `s`: key -1, fixed flag, warnings, results, «open» flag, later fields and every
// move's marks cleared (points and cumulated points -1). The name stays until the close makes
// the slot vacant.
void LibereTable(Partie& p, int s);

// Results of the moves already played for a table just registered at slot s.
// True when slot s has a score in moves 0..coupCourant (points, decision other than 0 and 100,
// or cumulated points).
bool ADesScores(const Partie& p, int s);
// Moves [0, jusqua) take points 0, decision 30 and cumulated points 0 (`zero`), or no score
// (-1, 0, -1). The later moves of a table that was out of play count again.
void FixeResultats(Partie& p, int s, int jusqua, bool zero);

// The better series of a pair ("1" best .. "7"); empty when neither is a series.
std::string MeilleureSerie(std::string_view serie1, std::string_view serie2);

// A paid game (simultaneous, or a TSAP: type 4 with a 10-character identifier): the check box
// of a row then means "Payé".
bool EstPartiePayante(TypePartie type, size_t longueurIdentifiant);

struct Occupation {
    int premiere = 0;   // first slot in play below nbTables
    int derniere = 0;   // last such slot (0 when none)
};

// Close of the individual form: unregistered slots become vacant tables (decision 100); the
// counters recounted; first and last slot in play. `pourImpression`: the printout's recount,
// which also puts the registered tables back in play and counts at least one table.
Occupation RecompteIndividuel(Partie& p, bool pourImpression);
// Close of the pairs form: a table is registered when either key is; a missing first player
// makes the table vacant, a missing partner gets the vacant names.
Occupation RecomptePaires(Partie& p, bool pourImpression);
// Close of the interclubs form and of the name import: registered tables back in play.
// `auMoinsUne`: nbTables is 1 when nothing is registered (the import's close).
Occupation RecompteInterclubs(Partie& p, bool auMoinsUne);
// The values every close writes once the recount is done.
void FinInscriptions(Partie& p, const Occupation& o);

// Interclubs: side of a player whose club contains a side's code (1, 2, or 0).
int CoteDuClub(std::string_view club, std::string_view code1, std::string_view code2);
// Registered tables of side 1 and side 2 among the first nbTables.
std::array<int, 2> CompteCotes(const Partie& p);
// After the side button `cote` of a row is switched on: true when the row's player belongs to
// the other side's club exactly, and must leave the row.
bool VideApresCote(std::string_view club, std::string_view code1, std::string_view code2, int cote);
// The interclubs extract: entries of the text's initial (whole table for another text) whose
// name begins with the text and whose club begins with a side's code; at most 20.
std::vector<int> ChercheJoueursInterclubs(const FichiersJoueurs& f, std::string_view texte,
                                          std::string_view filtre1, std::string_view filtre2);

}  // namespace zozodurad
