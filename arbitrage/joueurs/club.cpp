/*
 * Moves the arbiter's club block between the game parameters and a plain structure, checks the
 * syntax of a typed club code, and works out a new block from a typed code or from a players-file
 * entry. The two builders take the player count from the players files and return the block
 * without touching the parameters; it reaches them through EcritBlocClub. A typed code must pass
 * CodeClubValide before BlocClubSaisi, which checks nothing itself.
 */
#include "arbitrage/joueurs/club.h"

#include "outils/parametres.h"

namespace zozodurad {

namespace {

// Plain A to Z only: lower case and accented letters fail, so a typed code has to be in upper case
// before the check.
bool Lettre(char c) { return c >= 'A' && c <= 'Z'; }
bool Chiffre(char c) { return c >= '0' && c <= '9'; }

}  // namespace

BlocClub LitBlocClub(const parametres::ParametresPartie& p) {
    BlocClub b;
    b.codeClub = p.CodeClubAffiche();
    b.nbJoueursClub = p.NbJoueursClub();
    b.codeClubRecherche = p.CodeClubCompte();
    b.codeComite = p.CodeFederation();
    b.clubEstFede = p.ClubEgalFederation() != 0;
    return b;
}

void EcritBlocClub(parametres::ParametresPartie& p, const BlocClub& b) {
    p.FixeCodeClubAffiche(b.codeClub);
    p.FixeNbJoueursClub(b.nbJoueursClub);
    p.FixeCodeClubCompte(b.codeClubRecherche);
    p.FixeCodeFederation(b.codeComite);
    p.FixeClubEgalFederation(b.clubEstFede ? 1 : 0);
}

bool SyntaxeCodeFrancais(std::string_view c) {
    // The size is tested first, which keeps the indexes in range. AS01 and AJ01 pass; AB01 fails
    // on its second letter.
    return (c.size() == 3 && Lettre(c[0]) && Chiffre(c[1]) && Chiffre(c[2])) ||
           (c.size() == 4 && Lettre(c[0]) && (c[1] == 'S' || c[1] == 'J') && Chiffre(c[2]) && Chiffre(c[3]));
}

bool CodeClubValide(std::string_view c, bool franceChoisie, bool fichierPresent, bool champClubCache) {
    // Without a players file the French and the foreign forms both pass, whatever franceChoisie
    // says.
    if ((franceChoisie || !fichierPresent) && SyntaxeCodeFrancais(c)) return true;
    if (!franceChoisie || !fichierPresent) {
        if (c.size() == 2 && champClubCache && Lettre(c[0]) && Lettre(c[1])) return true;
        if (c.size() == 3 && Lettre(c[0]) && Lettre(c[1]) && Lettre(c[2])) return true;
    }
    return false;
}

const char* MessageCodeIncorrect() {
    return "Le code saisi est incorrect. Les codes autorisés sont :\n"
           "\n"
           "Pour la France :\n"
           "- Code club civil : 1 lettre + 2 chiffres (ex: A01)\n"
           "- Code club scolaire : 1 lettre + S + 2 chiffres (ex: AS01)\n"
           "- Code section jeunes : 1 lettre + J + 2 chiffres (ex: AJ01)\n"
           "\n"
           "Pour le reste du monde :\n"
           "- Code fédération : 2 lettres (ex: BE, CH, SN ...)\n"
           "- Code club étranger : 3 lettres (ex: BLE, MAT, STL ...)";
}

BlocClub BlocClubSaisi(std::string_view code, std::string_view codeFede, bool codeFrancais,
                       const FichiersJoueurs& fichiers) {
    BlocClub b;
    b.codeClub = b.codeClubRecherche = std::string(code);
    // A01 gives the committee A; BLE typed under BE gives BE.
    b.codeComite = codeFrancais ? std::string(code.substr(0, 1)) : std::string(codeFede);
    b.nbJoueursClub = fichiers.CompteJoueursClub(b.codeClubRecherche, codeFede);
    b.clubEstFede = b.codeClubRecherche == b.codeComite;
    return b;
}

BlocClub BlocClubArbitre(int licence, std::string_view club, std::string_view fedeArbitre, std::string_view codeFede,
                         const FichiersJoueurs& fichiers, int nbJoueursAvant) {
    BlocClub b;
    b.nbJoueursClub = nbJoueursAvant;
    // The three codes become a dash, so clubEstFede comes out true below, and the count stays
    // nbJoueursAvant.
    if (club.empty() || club[0] == '-') {
        b.codeClub = b.codeClubRecherche = b.codeComite = "-";
    } else {
        if (licence > 5000000) {
            b.codeClubRecherche = std::string(club);
            b.codeComite = std::string(fedeArbitre);
        } else {
            // AS01 is kept whole; other lengths are cut to three characters, so A0123 would give
            // A01 with committee A.
            b.codeClubRecherche = std::string(club.size() == 4 ? club : club.substr(0, 3));
            b.codeComite = std::string(club.substr(0, 1));
        }
        b.codeClub = b.codeClubRecherche;
        b.nbJoueursClub = fichiers.CompteJoueursClub(b.codeClubRecherche, codeFede);
    }
    b.clubEstFede = b.codeClubRecherche == b.codeComite;
    return b;
}

Identification IdentifieArbitre(const Licencie& choisi, std::string_view codeFede, const FichiersJoueurs& fichiers,
                                int nbJoueursAvant) {
    Identification id;
    id.nom = std::string(Champ(choisi.nom).substr(0, 39));
    id.licence = LicenceNumerique(Champ(choisi.licence));
    // The licence must be converted first: its value selects the branch in BlocClubArbitre.
    id.bloc = BlocClubArbitre(id.licence, Champ(choisi.club), Champ(choisi.fede), codeFede, fichiers, nbJoueursAvant);
    return id;
}

}  // namespace zozodurad
