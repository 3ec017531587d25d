#pragma once
// The arbiter's club and federation: the club block of the game parameters (club code shown,
// club player count, club code searched, committee code, "the club is the federation"), the
// syntax of a club code, and the block that the arbiter's own players-file entry gives.
#include <string>
#include <string_view>

#include "arbitrage/joueurs/fichier_joueurs.h"

namespace parametres {
class ParametresPartie;
}

namespace zozodurad {

struct BlocClub {
    std::string codeClub;           // shown, printed, sent; "-" without club
    int nbJoueursClub = 0;
    std::string codeClubRecherche;  // counted and searched
    std::string codeComite;         // first letter of a French code, else the federation
    bool clubEstFede = false;       // codeClubRecherche == codeComite
};

BlocClub LitBlocClub(const parametres::ParametresPartie& p);
void EcritBlocClub(parametres::ParametresPartie& p, const BlocClub& b);

// Syntax of a typed club code (upper case). French codes (France chosen, or no players file):
// a letter and two digits (A01), or a letter, S or J and two digits (AS01, AJ01). Other
// federations (France not chosen, or no players file): two letters while the club field is
// hidden (the federation itself), or three letters.
bool CodeClubValide(std::string_view code, bool franceChoisie, bool fichierPresent, bool champClubCache);
// The French syntax: A01, AS01, AJ01.
bool SyntaxeCodeFrancais(std::string_view code);
// Text of the refusal box "Code incorrect" (UTF-8).
const char* MessageCodeIncorrect();

// The block recorded for a valid code typed in the club window.
BlocClub BlocClubSaisi(std::string_view code, std::string_view codeFede, bool codeFrancais,
                       const FichiersJoueurs& fichiers);

// The block that the arbiter's players-file entry gives (identification): `fedeArbitre` is the
// entry's federation, `codeFede` the one of the settings that counts. `nbJoueursAvant` is kept
// for an arbiter without club.
BlocClub BlocClubArbitre(int licence, std::string_view club, std::string_view fedeArbitre, std::string_view codeFede,
                         const FichiersJoueurs& fichiers, int nbJoueursAvant);

// The arbiter chosen in the identification window (or added there): the name as the 40-byte
// parameter field holds it (39 characters), the licence and the club block.
struct Identification {
    std::string nom;
    int32_t licence = 0;
    BlocClub bloc;
};
Identification IdentifieArbitre(const Licencie& choisi, std::string_view codeFede, const FichiersJoueurs& fichiers,
                                int nbJoueursAvant);

}  // namespace zozodurad
