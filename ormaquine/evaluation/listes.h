#pragma once
// The query tables and the word-list set, which the evaluation always uses together.
#include "ormaquine/listes/requete.h"
#include "ormaquine/listes/dico.h"
