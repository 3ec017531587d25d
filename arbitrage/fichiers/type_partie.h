#pragma once
// The rules of the game type and style dialog ("Sélection du TYPE et du STYLE de la prochaine
// partie") without its window: the identifier of a simultaneous game or TSAP and its check,
// whether a TRAP can go on with its next game, the confirmations of "Oui" and what the dialog
// writes into the parameter image when it closes. Messages are UTF-8.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "arbitrage/modele/partie.h"
#include "outils/parametres.h"

namespace zozodurad::typepartie {

inline constexpr int kLongueurIdentifiant = 10;

// --- Identifier: DDMMYY, one kind digit (1, 2, 5, 6 or 7 simultaneous, 3 TSAP), three check
// digits. The check value is (six-digit number x kind digit) modulo 997 when the six-digit
// number is even, 991 when it is odd, written on three digits.
int ValeurControle(uint32_t sixChiffres, int chiffreGenre);
// The same from a text of at least seven digits; -1 when they are not digits.
int ValeurControle(std::string_view texte);
// A well-formed identifier of the given date and kind (for tests and help texts).
std::string FabriqueIdentifiant(int jour, int mois, int annee, int chiffreGenre);

// The simultaneous style radios: "Partie normale", "Partie Joker", "Partie 7 sur 8",
// "Partie 7 et 8"; none checked = -1.
enum StyleSimultane { kAucunStyle = -1, kNormale = 0, kJoker = 1, kSeptSurHuit = 2, kSeptEtHuit = 3 };

// "Valide" is enabled: ten characters and a kind digit that fits the radio checked.
bool ValideActif(std::string_view texte, bool simultane, bool tsap);
// The check: 0 valid, -1 wrong length or check digits, -10 no style chosen, -12 kind 5 with a
// style other than "Partie normale".
int VerifieIdentifiant(std::string_view texte, int styleSimultane);

struct Refus {
    std::string texte, titre;
};
// The message of a check result (none for 0).
std::optional<Refus> MessageVerification(int code);
// Kind digit that does not fit the radio checked.
std::optional<Refus> RefusGenre(std::string_view identifiant, bool simultane, bool tsap);

struct Date {
    int jour = 0, mois = 0, annee = 0;
    bool operator==(const Date&) const = default;
};
// The date of the first six digits (year 2000 + YY); none when it is no date.
std::optional<Date> DateIdentifiant(std::string_view texte);
inline constexpr const char* kTitreConfirmation = "Confirmation nécessaire";
inline constexpr const char* kQuestionDate =
    "L'identifiant saisi ne correspond pas à la date d'aujourd'hui. Voulez-vous quand même continuer ?";
inline constexpr const char* kDateInvalide = "La date de l'identifiant saisi n'existe pas.";
inline constexpr const char* kTitreIdentifiantIncorrect = "Identifiant incorrect";
// The name under "Parties" of the save of an identifier, and the question when it exists.
std::string NomSauvegardeIdentifiant(std::string_view identifiant, bool tsap);
std::string QuestionSauvegardeExistante(std::string_view identifiant, bool tsap);
// "Code du TSAP : ..." or "Code de la partie : ...".
std::string TexteCode(std::string_view identifiant, bool tsap);

// --- TRAP
// The next game of a series can be played: the series has 1 to 4 games, the current game is
// its last one and the game file is not named by an identifier.
bool SuiteTrapPossible(int nbParties, int numeroPartie, bool nomIdentifiant);
// "Partie suivante (2ème manche)" .. "(5ème manche)" for n = 1..4 saved games.
std::string LibelleSuivante(int n);

// --- "Oui"
enum class Choix { Club, Pap, Trap, Homologue, Interclubs, Simultane, Tsap };
TypePartie TypeDuChoix(Choix c);
// The confirmation asked before a style change (style mode).
std::string ConfirmationStyle(int style);
// The confirmation asked before a new game, none when it goes without a question.
std::optional<std::string> ConfirmationNouvellePartie(Choix c, int style, bool paires);

// Writes a simultaneous game's choice: type 1, individual, no completive joker, standard set,
// the style of the simultaneous radio (the two 7/8 radios also set the special rules).
void EcritSimultane(parametres::ParametresPartie& p, int styleSimultane);
// Writes a TSAP: type 4, individual, no completive joker, standard set, style 0.
void EcritTsap(parametres::ParametresPartie& p);

}  // namespace zozodurad::typepartie
