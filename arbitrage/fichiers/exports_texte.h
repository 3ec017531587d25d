#pragma once
// The two text exports of the arbiter's program: the whole game (caption line, bonus values,
// youth rules, one line per move with its draw, the top word, its reference and score, the
// optional sub-top, the total) and the ordered tops of one move. The texts are Windows-1252
// with "\n" line ends; EcritFichierTexte writes them with CR LF, as text mode did.
#include <functional>
#include <string>

#include "arbitrage/modele/partie.h"
#include "arbitrage/modele/points.h"

namespace zozodurad::fichiers {

struct OptionsPartieTexte {
    std::string legende;  // the main window's caption (UTF-8)
    bool sousTop = false; // the arbiter answered Yes to "Indication du sous-top ?"
    // The display form of a solution's word (Windows-1252: accents and ligatures restored,
    // joker letters in lower case); by default the word as stored.
    std::function<std::string(const Solution&)> formeAffichage;
};

inline constexpr const char* kQuestionSousTop = "Indication du sous-top ?";
inline constexpr const char* kTitreSousTop = "Sous top";

// The draw as the exports and the modification window show it: '-' before a rejected draw,
// '+' after the letters kept (when some were kept and the move has a cumulated top).
std::string TexteTirage(const Coup& coup, int tailleTirage);
// The word of a solution with its jokers as upper-case letters in parentheses ("(E)", "(ES)"),
// then '*' for a new word, else one space. `forme`: its display form.
std::string MotAvecJokers(const Solution& solution, const std::string& forme);
// "H 8" across, " 8H" down.
std::string Reference(const Solution& solution);

// `resultats`: the solution lists of the moves, indexed by move (sub-tops only).
std::string PartieTexte(const Partie& partie, const ResultatsParCoup& resultats, const OptionsPartieTexte& options);
// The solutions of one move, at most 500; `etoile`: the option that marks new words.
std::string ListeTopsTexte(const ResultatsCoup& resultats, bool etoile);

// Writes the text with CR LF line ends, atomically. False when the file cannot be created.
bool EcritFichierTexte(const std::string& chemin, const std::string& texte);

}  // namespace zozodurad::fichiers
