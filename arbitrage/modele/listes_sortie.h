#pragma once
// The text lists the arbiter reads of the engine's results: the game overview, the possibilities
// of a move or of one word (move-choice list), the playable benjamins and extensions of a top
// (found by the search of prolongements.h).
//
// Texts handed out are UTF-8 (built in Windows-1252, so that accented display spellings keep
// their columns, then converted).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "arbitrage/modele/generateur.h"
#include "arbitrage/modele/partie.h"
#include "arbitrage/modele/prolongements.h"

namespace zozodurad {

class ClassementTops;
class ServicesSons;

// Board reference of a square: "H 8" across (row letter, column), " 8H" down.
std::string ReferenceCase(int direction, int ligne, int colonne);

// --- The game overview

struct ResumePartie {
    std::string titre;
    std::vector<std::string> lignes;
};
struct OptionsResume {
    bool titreSeul = false;
    bool etoile = false;  // words of the second graph followed by '*'
    // The display spelling (Windows-1252) of the word played at a move; empty: the record's.
    std::function<std::string(int coup)> graphie;
};
ResumePartie AfficheResumePartie(const Partie& partie, const OptionsResume& options);

// --- The move-choice list

struct ListeChoix {
    std::string titre;
    std::vector<std::string> lignes;
    bool motInconnu = false;
};
struct OptionsChoix {
    // The display spelling (Windows-1252) of a listed solution; empty: the record's.
    std::function<std::string(const Solution&)> graphie;
    ServicesSons* sons = nullptr;  // the unknown-word sound, unless silent
    bool silencieux = false;
};
inline constexpr int kLigneSouligneeChoix = 100;  // 0-based position of the underscore line
inline constexpr const char* kLigneSoulignee = "_________________________________";
// The possibilities of one word (moteur.filtreMot set: the second list) or of the current move
// (its list in the order of the ranking of equal tops, or in list order for a top of tops).
ListeChoix AfficheSolutions(const Moteur& moteur, const Partie& partie, const ClassementTops* classement,
                            const OptionsChoix& options);

// The possibilities of a word typed in the move-choice frame: its placements with the current
// move's rack on the board before the move (moteur.filtreMot keeps the word, so the list shows
// them), "son/Attention 1.wav" when there is none; an unknown word gives the "Mot INCONNU" list.
ListeChoix PossibilitesDuMot(Moteur& moteur, Partie& partie, const std::string& mot, const uint8_t* graphe,
                             const OptionsChoix& options);

// --- Playable benjamins and extensions of a top

struct ListeJouables {
    std::string legende;   // window caption
    std::string titre;
    std::string compte;    // the count line
    std::vector<std::string> lignes;
    int32_t nbResultats = 0;
    int32_t nbDoublons = 0;
};
// The top's letters are laid on the board for the search and taken off afterwards; the board,
// the move's count and list are left as they were. `resultats` keeps the search's table.
// The lines of a search's table: the benjamins sorted, a result repeating the previous one's
// word counted as a double and left out; the extensions in the order found.
ListeJouables FormateBenjamins(const ResultatsProlongement& resultats, const Solution& top);
ListeJouables FormateProlongements(const ResultatsProlongement& resultats, const Solution& top);
ListeJouables BenjaminsJouables(Moteur& moteur, Partie& partie, const Solution& top, ResultatsProlongement& resultats,
                                const uint8_t* graphe);
ListeJouables ProlongementsJouables(Moteur& moteur, Partie& partie, const Solution& top,
                                    ResultatsProlongement& resultats, const uint8_t* graphe);

}  // namespace zozodurad
