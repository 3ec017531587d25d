#pragma once
// The texts of the main window and of the draw window that depend on the game: the title line,
// the decision-button captions of a move, the free-warnings counter, what is left in the bag,
// the entry line of a draw, and the places of the tiles on the rack ruler. UTF-8.
#include <array>
#include <string>
#include <vector>

#include "arbitrage/modele/partie.h"
#include "arbitrage/modele/sac.h"
#include "arbitrage/modele/tops.h"

namespace parametres {
class ParametresPartie;
}

namespace zozodurad::session {

// The page of the online help (Ctrl+F1), in the help folder of the program folder (outils/aide.h).
inline constexpr const char* kPageAide = "Zozodurad.html";

// The title line. `identifiant`: the game identifier (10 characters mark a TSAP series).
struct ContexteTitre {
    std::string version;
    std::string nomPartie;
    std::string identifiant;
};
std::string TitreFenetre(const Partie& partie, const ContexteTitre& contexte);

// Captions and states of the decision bar and of the toolbar for move n.
struct LargeursDecisions {
    int ctrlT = 0, ctrlS = 0, solo = 0;  // widths of SBACtrlT, SBACtrlS and SBASolo
};
struct CaptionsDecisions {
    std::string top, sousTop, ctrlT, ctrlS, moyenne, solo, valSoloItem;
    bool moyenneActive = false;
    bool soloActif = false;
};
CaptionsDecisions CaptionsDuCoup(const Partie& partie, int n, const LargeursDecisions& l, int soloMinTables);

// "%d &Av." and whether it shows in red (4 free warnings or more).
std::string TexteAvertissementsGratuits(const Partie& partie, bool* rouge = nullptr);

// The two lines that describe what is left in the bag.
struct ResteSac {
    std::string ligne1, ligne2;
};
struct ContenuSac {
    int lettres = 0, consonnes = 0, voyelles = 0, jokers = 0, y = 0;
};
ContenuSac ContenuDuSac(const Partie& partie, const CompteursSac& compteurs);
ResteSac TexteResteSac(const ContenuSac& c);

// The entry line of the draw window when it opens: the kept letters and '+', or nothing; and
// its maximum length.
struct SaisieInitiale {
    std::string texte;
    int longueurMax = 0;
};
SaisieInitiale SaisieAOuverture(const Partie& partie, const Chevalet& chevalet);

// The rack ruler of move n: the reject mark, the '+' mark after the kept letters, and each
// letter's place. Places are in pixels from the ruler's left.
struct PlaceReglette {
    int x = 0;
    int indexLettre = 0;  // 0 joker, 1..26
};
struct Reglette {
    bool rejet = false;
    int xPlus = -1;  // -1: no '+' mark
    int marge = 0;   // offset of the two marks (19 x 19 pictures), from the top and the left
    std::vector<PlaceReglette> lettres;
    int largeur = 0;  // (rack size + 1) x (tile + 1) + 1
};
Reglette RegletteDe(const char* tirage, int nbGardees, bool rejete, const Regles& regles, int tuile);
Reglette RegletteDuCoup(const Partie& partie, int n, int tuile);
// The rack ruler of a draw being typed ("AB+CDE", "-ABCDEFG").
Reglette RegletteSaisie(const std::string& saisie, int nbGardees, bool rejete, const Regles& regles, int tuile);

// The draw of a move as the sheet's box shows it: "-" then the rack when rejected, the kept
// letters, '+' and the rest, or the rack alone.
std::string TexteTirage(const Coup& coup);

// The display spelling of a word (Windows-1252) from its 10-byte accent record: up to five
// 1-based positions, then their codes (0..25 in the order Ç Ä Å É Ö Ü Ñ Á Â À Ã Ê Ë È Í Î Ï Ì Ó
// Ô Ò Ú Û Ù Æ Œ). A joker's letter (lower case) takes the lower-case accent; a ligature stands for
// its letter and the next one, and is left out when either of the two is a joker (the positions
// after it then move one letter to the right).
std::string AppliqueAccents(const std::string& mot, const uint8_t (&fiche)[10]);

// The validation button of a word box: "Ferme" for an empty box, "Valide" otherwise, enabled
// for an empty box or a word of the list (two letters at least).
struct BoutonValide {
    std::string legende;
    bool actif = false;
};
BoutonValide EtatBoutonValide(const std::string& texte, const uint8_t* graphe);
// A key typed in a word box: a letter, Backspace, Enter, Escape, an accented letter (ignored)
// or a refused key.
enum class ToucheMot { Lettre, Effacement, Validation, Fermeture, Ignoree, Refusee };
ToucheMot ClasseToucheMot(char32_t touche);

// How a line of a list is drawn, character by character in fixed cells: the characters
// underlined (the jokers of the word), the stretch in bold and whether the line is red.
struct AspectLigne {
    std::vector<bool> souligne;
    int debutGras = -1, finGras = -1;  // [debut, fin) in bold, -1 none
    bool rouge = false;
};
// A line of the move-choice list: the word is characters 4 to 18; a lower-case letter (a joker)
// is underlined, and in a joker game every letter of the joker mask; red for the top score.
AspectLigne AspectLigneChoix(const std::string& ligne, const Solution* s, bool partieJoker, int scoreRouge);
// A line of the main window's solution list (ArbList): "%-15s" word, reference and score. Red
// for a solution at the top score, ">>" before the move's chosen solution, the star of a word new
// in the second list (with the display option), and the jokers underlined: a lower-case letter or
// a letter whose bit of the joker mask is set.
struct AspectLigneArbitre {
    std::vector<bool> souligne;
    bool rouge = false;
    bool choisie = false;
    bool etoile = false;
};
AspectLigneArbitre AspectLigneListeArbitre(const std::string& ligne, const Solution& s, int32_t top, bool choisie,
                                          bool optionEtoile);

// The automatic-draw button of the draw window: shown while a rack is entered, the switch of
// the display settings on, and, for a simultaneous game or a TSAP (a TRAP with a 10-character
// identifier), only with the tester's setting "AutoriserTirageAutoSimultane"; held while the
// display board is shown, but in a club game.
struct EtatTirageAuto {
    bool visible = false;
    bool actif = false;
};
EtatTirageAuto TirageAutomatique(TypePartie type, const std::string& identifiant, bool interrupteur,
                                 bool autoriseSimultane, bool tableauAffiche, bool reliquat);

// The words of the game overview's legend and the character of a line each stands over: the
// move number, the rack, the word (from character 13, or 15 with racks of 9 letters or more),
// the reference and the points.
struct MotLegende {
    const char* mot;
    int caractere;
};
std::vector<MotLegende> LegendePartie(int tailleTirage);

// A line of the game overview: the word from character 13 (15 with racks of 9 letters or more)
// to 27 (26), its jokers (lower case) underlined; bold red when the move earned a bonus and the
// red-bonus option is on.
AspectLigne AspectLignePartie(const std::string& ligneCp1252, int tailleTirage, bool bonus, bool bonusEnRouge);

// The extension lists of a ranked top (move-choice frame): [0..4] the letters added in front
// (1 to 5 letters), [5..9] behind; every non-empty entry of its tables in order, then in each
// one-letter list a "X." line for every letter of the top's mask that no line begins with.
std::array<std::vector<std::string>, 10> ListesProlongementsTop(const EvaluationTop& e);

// The phonetic transcription of a definition line: the text between its first '[' and ']'
// (UTF-8), empty when it has none.
std::string PhonetiqueDeLigne(const std::string& ligneUtf8);
// The legend lines of the phonetic reminder shown for a transcription, by their names (papa,
// ete, ..., Titre1..Titre4, Info1..Info5), in the order of the legend.
std::vector<std::string> LignesRappelPhonetique(const std::string& t);
// The caption of each legend line.
const char* LegendePhonetique(const std::string& nom);

// A game type and style applied to the parameter record (and the free warnings to the game):
// the type's file mask, the rules of the style (normal: 7 letters, 7 placed, a bonus of 50 at 7
// letters; joker: the same in a joker game, 5 free warnings; original and special: the special
// rules block); an unknown type or style changes nothing of its own. Returns the mask of the
// game dialogs ("*.CLP"), empty for an unknown type; `regletteARedimensionner` is set when the
// rack size may have changed.
std::string AppliqueTypePartie(parametres::ParametresPartie& p, Partie& partie, bool* regletteARedimensionner = nullptr);

// The template of an empty table, copied into every table that holds nobody.
Joueur ModeleTableVide();

// Menu captions of the game-type menus.
std::string CaptionMenuClub(TypePartie type);
std::string CaptionMenuTrap(const std::string& identifiant);

// What the menus and the toolbar show for the game: the game-type menus, and the items that
// need a game under way (a move played), a game not over, a list with definitions.
struct EtatMenus {
    std::string captionClub, captionTrap;
    bool menuClub = false, menuPap = false, menuTrap = false;
    bool avecCoups = false;      // "Voir la partie", "Partie F9"
    bool jeuEnCours = false;     // "Tirage des lettres", "Choix du mot" and their buttons
    bool dictionnaire = false;   // a list with definitions
    // File, game and players items that follow the game.
    bool enregistreSous = false;  // "Enregistrer sous...": with moves, not past game 1 of a series
    bool modifCoup = false;       // the two modifications of an earlier move: with moves
    std::string captionTops;      // "Enregistrer les tops du coup n° %d" (the move shown)
    bool topsVisibles = false;    // a move played, or move 0 drawn
    bool internetVisible = false; // sending the results: a simultaneous game
    bool tsapVisible = false, tsapActif = false;  // a TSAP's results items
    bool inscription = true;      // registration and name import: not in a simultaneous game past move 3
    // The cumulated ranking: an approved game, once a table in use brings a previous total.
    bool classCumVisible = false, classCumActif = false;
};
EtatMenus EtatDesMenus(const Partie& partie, uint8_t typeParametres, const std::string& identifiant);

// The club's items of the menus "Club" (or "Simultané"), "PAP" and "Fichier des joueurs", from
// the club block of the parameters, the players files and the settings' federation.
struct ClubDesMenus {
    std::string codeClub;       // the club code shown, Windows-1252; '-' first: no club
    int nbJoueursClub = 0;
    bool federation = false;    // the federation players file loaded and the club is the federation
    std::string codeFede;       // the settings' federation
    int nbAjoutes = 0;          // entries of the added-players file
};
struct EtatMenusClub {
    std::string captionCode;          // "&Changer le code du club : A01" (or "... fédération : FR")
    std::string captionJoueurs;       // "&Joueurs du club : 12" (or "... de la fédération : 12")
    std::string captionJoueursCode;   // "&Joueurs du club A01" (or "... de la fédération A01")
    bool joueursClub = false;         // a club: its players can be listed
    bool ajouts = false;              // added players to see
};
EtatMenusClub EtatMenusDuClub(const ClubDesMenus& club);

}  // namespace zozodurad::session
