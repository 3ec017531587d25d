#pragma once
// The arguments of the VAR declarations (PREFIXE, SUFFIXE, INSERER, REMPLACER, SUPPRIMER: one
// string packing up to four comma-separated parameters, '!' in front to negate) and the texts
// of CONTIENT and PHONETIQUE (alternatives grouped into AND-blocks).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ormaquine/listes/requete.h"

namespace ormaquine {

inline constexpr int kMaxParametres = 4;
inline constexpr int kMaxTexteParametre = 100;

// Output of DecoupeParametres (the search window also reads it to check its fields).
struct ParametresVariante {
    std::array<std::string, kMaxParametres> Parametres;
    bool Positive = true;       // false when the argument started with '!'
    std::string MessageErreur;  // set for results -1 and -2 (Windows-1252)
};

// 1 to 4: the number of parameters; -1 empty argument; -2 a character not allowed or a
// parameter over 100 characters; -3 more than four parameters (no message).
int32_t DecoupeParametres(std::string_view argument, bool motifsPermis, ParametresVariante& sortie);

bool EstLettres(std::string_view texte);  // empty, or letters A to Z of either case only
bool EstMotif(std::string_view texte);    // empty, quoted, or letters, digits and pattern characters
bool EstEntier(std::string_view texte);   // empty, or an optional '-' and digits only
bool EstPositif(std::string_view texte);  // the leading number is at least 1
bool EstNonNul(std::string_view texte);   // the leading number is not 0
std::string RetireGuillemets(std::string_view texte);

// The leading number of a text: optional blanks, an optional sign and the digits that follow;
// 0 without digits. Held within +-kNombreVarianteMax so that the length arithmetic made on
// variant numbers cannot overflow.
inline constexpr int32_t kNombreVarianteMax = 1000000000;
int32_t LitNombreEnTete(std::string_view texte);

// The adders of the VAR block. AjoutePrefixe and AjouteSuffixe always return 0; the three others
// return 0 when a variant was added and -1 when the argument fits none of their forms (the
// split's message, if any, is then in MessageErreur). A variant beyond the twentieth is dropped.
int32_t AjoutePrefixe(EtatRequete& etat, std::string_view texte);
int32_t AjouteSuffixe(EtatRequete& etat, std::string_view texte);
int32_t AjouteRemplacer(EtatRequete& etat, std::string_view texte);
int32_t AjouteInserer(EtatRequete& etat, std::string_view texte);
int32_t AjouteSupprimer(EtatRequete& etat, std::string_view texte);

// Rebuild the CONTIENT (resp. PHONETIQUE) tables from the text: 0 when read, -2 on an error
// (ErreurSousLangage and MessageErreur set; the alternatives stored so far stay).
int32_t AnalyseDefinition(EtatRequete& etat, std::string_view texte);
int32_t AnalysePhonetique(EtatRequete& etat, std::string_view texte);

}  // namespace ormaquine
