#pragma once
// The fixed vocabularies of the DEF block: rubric, nature, plural and feminine names and the
// numeric codes of the definition records.
#include <cstdint>
#include <string>
#include <string_view>

#include "ormaquine/listes/requete.h"

namespace ormaquine {

// Each turns its name list of the query into codes (in the order of their first name, without
// repeats, at most kMaxCodesRubriques or kMaxCodes) and returns their count. Names compare
// without accents and without regard to case. A name outside the vocabulary returns -1 with a
// French message: the query must then run no further.
int32_t ConvertitRubriques(EtatRequete& etat, std::string& message);
int32_t ConvertitNatures(EtatRequete& etat, std::string& message);
int32_t ConvertitPluriels(EtatRequete& etat, std::string& message);
int32_t ConvertitFeminins(EtatRequete& etat, std::string& message);

// The code of a name in each vocabulary (the name as given: no accent removal, no case
// change), 0 when it is not there.
int32_t CodeRubrique(std::string_view nom);
int32_t CodeNature(std::string_view nom);
int32_t CodePluriel(std::string_view nom);
int32_t CodeFeminin(std::string_view nom);

}  // namespace ormaquine
