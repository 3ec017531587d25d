#pragma once
// The query tables and the word-list set, which the evaluation always uses together.
#include "ormaquine/wordlists/requete.h"
#include "ormaquine/wordlists/dico.h"
