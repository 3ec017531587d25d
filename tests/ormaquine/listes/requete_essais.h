#pragma once
// Shared by the query-language tests.
#include <memory>

#include "ormaquine/listes/requete.h"

namespace ormaquine::essais {

// A parsed query as the run finds it before a parse.
inline std::unique_ptr<EtatRequete> EtatVide() {
    auto e = std::make_unique<EtatRequete>();
    VideRequete(*e);
    return e;
}

}  // namespace ormaquine::essais
