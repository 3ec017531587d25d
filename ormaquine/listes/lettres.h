#pragma once
// The letter language of LETTRES OBLIGATOIRES and LETTRES INTERDITES (terms such as A=2,
// AAA, [EIO], 0 grouped into blocks by '&' or '|') and the pools of LETTRES PARMI and LETTRES
// PARMI TOUS.
#include <cstdint>
#include <string>
#include <string_view>

#include "ormaquine/listes/requete.h"

namespace ormaquine {

// Each rebuilds its field from the text: 0 when the text was read (even when an error stopped
// the reading on the way), -1 when it was refused or not read at all because an earlier text of
// the query failed. A failure sets ErreurSousLangage and MessageErreur.
int32_t AnalyseObligatoires(EtatRequete& etat, std::string_view texte);
int32_t AnalyseInterdites(EtatRequete& etat, std::string_view texte);

// The pools. A pool longer than kMaxParmiTexte letters sets the sublanguage error; nothing else
// is refused (an unknown character is passed over).
void AnalyseParmi(EtatRequete& etat, std::string_view texte);
void AnalyseParmiTous(EtatRequete& etat, std::string_view texte, const DistributionLettres& sac);
void AnalyseParmiTousSauf(EtatRequete& etat, std::string_view texte, const DistributionLettres& sac);

// The letters of a group term of a letter field, in alphabetical order: a single digit (the
// predefined groups of the letter fields, where Y is a vowel only) or a bracket group "[...]"
// whose leading '-' takes the complement.
std::string GroupeVersLettres(std::string_view terme);

}  // namespace ormaquine
