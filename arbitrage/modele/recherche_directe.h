#pragma once
// Direct search on a draw: every word of the list made with all the draw's letters ("sec"), with
// one more letter (a letter of the board), with two more letters, and, when all three are empty,
// the shortest words that hold every letter. A depth-first walk of the word graph with letter
// counts and jokers of its own, independent of the board; the window (TSept) shows the lists
// kept here and saves them as text.
//
// Rows are plain A to Z words, a letter played by a joker in lower case; labels are UTF-8; the
// saved text is Windows-1252 with CR LF line ends.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "arbitrage/modele/partie.h"

namespace zozodurad {

class ServicesDialogue;
class ServicesSons;
class DefinitionsArbitrage;

inline constexpr int kMaxMotsDirects = 10000;   // words kept by one search
inline constexpr int kMaxTirageDirect = 10;     // letters of a draw
inline constexpr int kMaxJokersDirect = 2;      // jokers a typed draw may hold
inline constexpr int kLongueurMaxDirecte = 21;  // the shortest-words search stops at this length

inline constexpr const char* kRienSec = "--- rien ---";
inline constexpr const char* kRienPlusUn = "   --- rien ---";
inline constexpr const char* kRienPlusDeux = "    --- rien ---";

// What the window shows after the searches.
struct ListesDirectes {
    std::vector<std::string> sec, plusUn, plusDeux, plusCourts;
    bool secActive = false, plusUnActive = false, plusDeuxActive = false, plusCourtsActive = false;
    std::string labelSec, labelPlusUn, labelPlusDeux, labelPlusCourts;
    bool panneauCourt = false;  // PanelCourt: the shortest words
    bool panneauRien = false;   // PanelRien: no word at all
    std::string texteRien;
    int32_t nbSec = 0, nbPlusUn = 0, nbPlusDeux = 0, nbPlusCourts = 0;
};

// The draws offered by the field when the window opens: the racks of the moves before the current
// one, then the current move's rack when it is drawn; the displayed move's row is selected (-1:
// none).
struct TiragesProposes {
    std::vector<std::string> tirages;
    int selection = -1;
};
TiragesProposes TiragesDeLaPartie(const Partie& partie);
// " Tirage n° 3 :" for a selected row (counted from 1; the first when none), "Autre tirage :" for
// a typed draw (UTF-8).
std::string LabelTirage(int selection);
inline constexpr const char* kLabelAutreTirage = "Autre tirage :";

// A key typed in the draw field.
enum class ToucheTirage {
    Acceptee,      // typed into the field
    Refusee,       // not a letter, '?', Backspace or Enter: warning sound
    TropDeJokers,  // "Pas plus de 2 jokers !"
    Entree,        // the three searches were run
};

class RechercheDirecte {
public:
    // `typeListe`: the game's list kind (0 and 1: the list of edition 8, for the no-word message).
    RechercheDirecte(const uint8_t* graphe, uint8_t typeListe);

    void ChoisitServices(ServicesDialogue* dialogue, ServicesSons* sons, bool silencieux) {
        dialogue_ = dialogue;
        sons_ = sons;
        silencieux_ = silencieux;
    }

    // The draw (the field's text): letters A to Z and '?' for a joker, at most 10 kept.
    void ChoisitTirage(std::string_view tirage);
    const std::string& Tirage() const { return tirage_; }

    void ChercheSec();
    void CherchePlusUn();
    // Also looks for the shortest words when the three lists are empty.
    void CherchePlusDeux();
    void CherchePlusCourts();
    // The three searches in turn (Enter, a click, a selection).
    void ChercheTout();

    const ListesDirectes& Listes() const { return listes_; }

    // A key of the draw field (already in upper case); `texte` is the field's text before it.
    ToucheTirage ToucheSaisie(char touche, std::string_view texte);

    // The word of a row of a list (the row itself, or after "+X : " and "+XY : ").
    static std::string MotDeLaLigne(std::string_view ligne);
    // The row prefix ("+X : ", "+XY : ") is drawn only when it differs from the previous row's.
    static bool EnteteVisible(const std::vector<std::string>& lignes, size_t i);

    // The first definition line of the word of a row, or empty (no definitions).
    static std::string PremiereDefinition(DefinitionsArbitrage& definitions, std::string_view ligne);

    // Saving: the proposed file name ('?' written '_') and the text, Windows-1252, CR LF.
    std::string NomPropose() const;
    std::string TexteSauvegarde() const;
    // Writes the text through a temporary file; false when the file cannot be written.
    bool Enregistre(const std::string& chemin) const;

private:
    void Prepare();
    void Parcours(int sorte);
    void Ajoute(int sorte, int profondeur);
    void ListePlusUn();
    void ListePlusDeux();
    static std::string LabelCompte(int32_t n);

    const uint8_t* graphe_;
    uint8_t typeListe_;
    ServicesDialogue* dialogue_ = nullptr;
    ServicesSons* sons_ = nullptr;
    bool silencieux_ = false;

    std::string tirage_;
    // Walk state.
    int8_t dispo_[kNbLettres] = {};
    int8_t utilise_[kNbLettres] = {};
    char mot_[22] = {};
    int profondeurMax_ = 0;   // G: the deepest depth at which a word is reported
    int profondeurMin_ = 0;   // L: the least
    uint32_t masqueJokers_ = 0;
    int32_t trouves_ = 0;
    bool arrete_ = false;
    std::vector<std::string> magasin_;  // words of the one- and two-letter searches

    ListesDirectes listes_;
};

}  // namespace zozodurad
