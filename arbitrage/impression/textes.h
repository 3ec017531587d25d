#pragma once
// Texts shared by the printouts (Windows-1252): a table's name text, a rack with its "+" before
// the new letters, a placement's reference, the game's heading words.
#include <functional>
#include <string>

#include "arbitrage/modele/partie.h"

namespace impression {

// What the printouts know of the running game besides its record.
struct ContextePartie {
    std::string titrePartie = {};  // the game's title
    std::string identifiant = {};  // the tournament identifier (10 characters for a TSAP)
    std::string titreSaisi = {};   // the title typed at print time (personal title mode), or empty
    // The display spelling of a word (accents and ligatures restored; a lower-case letter is a
    // joker and takes a lower-case accent); null: the word as stored.
    std::function<std::string(const std::string& mot)> graphie = {};
};

// The display spelling of a word through the context (the word itself without a dictionary).
std::string Graphie(const ContextePartie& ctx, const std::string& mot);

// "Table n° <label>" for an empty name, "<name> ~ <partner>" in a pairs game, else the name
// padded to `largeur`; shortened by AbregeNom when longer than 32 characters.
std::string NomTable(const zozodurad::Joueur& j, bool paires, int largeur);

// A rejected rack: "-" and its letters; otherwise its letters with "+" before the first new one
// when letters were kept and the move's cumulated top is not 0 (a final "+" dropped).
std::string TexteTirage(const zozodurad::Coup& coup, int tailleTirage);

// "%c%2d" (row letter, column) across, "%2d%c" (column, row letter) down.
std::string Reference(const zozodurad::Solution& s);

// "NORMALE", "JOKER", "7 sur 8", "SPÉCIALE" + " (Paires)" in a pairs game.
std::string TexteStyle(const zozodurad::Partie& partie);
// " de SIMULTANÉ", " de CLUB", " PAP", " de TSAP" / " de TRAP", " de TOURNOI HOMOLOGUÉ", "".
std::string TexteType(const zozodurad::Partie& partie, const ContextePartie& ctx);

// Cumulated points of a table after `n` played moves (0 before the first, or when not computed).
int CumulApres(const zozodurad::Joueur& j, int n);

}  // namespace impression
