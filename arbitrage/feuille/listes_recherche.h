#pragma once
// What the two claim-search windows show and decide, without Qt: the texts of their result lists
// and count labels, the reference field's key rules, the reachable-score test and the selective
// search run on a move with the game's placement counts kept intact.
//
// Lines are Windows-1252 byte strings (they hold words); the count labels are UTF-8.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "arbitrage/modele/generateur.h"

namespace zozodurad {

inline constexpr char kLigneMotInconnu[] = " ------ MOT INCONNU ------";
inline constexpr char kLigneImpossible[] = " IMPOSSIBLE ACTUELLEMENT  ";
inline constexpr int32_t kScoreNonAtteignable = 1024;

// "H 8" across (row letter first), " 8H" down.
std::string TexteReference(const Solution& s);

// One line of a result list: the display spelling on 16 places, then the reference, then the score
// and its gap to the move's best (`top`): "(- 12)" below it, "(+  3)" above it (complete search
// only, `avecExces`). With `referenceSeule` (the words present on the board) the reference alone.
std::string LigneSolution(const std::string& affichage, const Solution& s, int32_t top, bool referenceSeule,
                          bool avecExces);

enum class TypeRecherche { Selective, Complete };

// The count label: "%d possibilités trouvées", or for a points value of 0 the words or places on
// the board; " - 500 affichées" once the count passes 500.
std::string TexteCompte(TypeRecherche type, int32_t nb, bool scoreZero);

// A list ready to show.
struct ContenuListe {
    int32_t nb = 0;                 // slots shown (-1 unknown word, 0 nothing)
    bool compteVisible = false;
    std::string compte;             // UTF-8
    std::vector<std::string> lignes;
    std::vector<int> slots;         // slot of moteur.listeAnnexe behind each line (-1 for a message line)
};

struct EntreeListe {
    TypeRecherche type = TypeRecherche::Selective;
    bool listeDuCoup = false;   // show the displayed move's own solutions
    int32_t nbTrouves = -1;     // the search's count (may pass 500)
    int32_t scoreCible = -1;
    bool champRouge = false;    // the field of the last criterion shows red (unknown word or points)
    bool motSaisi = false;      // complete search: a word is typed
};

// Fills the list from moteur.listeAnnexe (copying the move's own solutions into it first when asked,
// and for the complete search by points alone keeping only the move's solutions of those points).
// `affichage` gives the display spelling of a slot (empty: the slot's word).
ContenuListe RemplitListe(Moteur& moteur, int m, const EntreeListe& entree,
                          const std::vector<std::string>& affichage = {});

// Points the move can score: none below 1, none of 1024 or more, otherwise the move's flags.
bool ScoreAtteignable(const Moteur& moteur, int m, int32_t valeur);

// --- Reference field: a row letter A..O and a column number 1..15; letter first means across.

enum class ToucheRef { Acceptee, Refusee, SansEffet };

struct SaisieReference {
    std::string texte;
    int sens = 0;        // 0 across, 1 down
    int ligne = -1;
    int colonne = -1;

    // Whether a typed character (already upper case) may be added to the text.
    ToucheRef Touche(char c);
    // Backspace: unsets the coordinate of the last character and removes it.
    void RetourArriere();
    // Reads the coordinates from the text after every change.
    void Relit();
    // The reference written the other way round (the inverse button), direction switched.
    void Inverse();
    bool Complete() const { return ligne >= 0 && colonne >= 0; }
};

// --- The selective search of one move

struct RequeteSelective {
    std::string mot;           // as typed (accents and case folded for the search)
    bool justeLeMot = false;
    int32_t scoreCible = -1;
    bool referenceDonnee = false;
    SaisieReference reference;
};

// Runs the claim search of move m and returns the count (-1 when there was nothing to search, and
// then moteur.nbListeAnnexe keeps its value). The placement counts of every move are put back.
int32_t RechercheF2(Moteur& moteur, Partie& partie, int m, const RequeteSelective& requete, const uint8_t* graphe);

// The placement counts of all moves, kept while a claim-search window is open.
struct ComptesPlacements {
    std::array<int32_t, kNbCoups> nb{};
    void Garde(const Moteur& moteur);
    void Rend(Moteur& moteur) const;
};

}  // namespace zozodurad
