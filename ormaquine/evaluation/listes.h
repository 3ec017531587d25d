#pragma once
// The query tables and the word-list set in one translation unit. The query's special-keyword
// enumerators (requete.h) and the definition-record constants (fiches.h) share a few names in
// one namespace; until the two headers are reconciled, the enumerators are taken in under other
// names here. Include this before any other header of the word lists.
#define kVerbeDefectifTableau kSpecialVerbeDefectifTableau
#define kVerbeDefectifFormes kSpecialVerbeDefectifFormes
#define kVerbeDefectifInfinitif kSpecialVerbeDefectifInfinitif
#define kVerbePpiFeminin kSpecialVerbePpiFeminin
#define kInvariableButoir kSpecialInvariableButoir
#define kInvariableNature kSpecialInvariableNature
#define kInvariableS kSpecialInvariableS
#include "ormaquine/wordlists/requete.h"
#undef kVerbeDefectifTableau
#undef kVerbeDefectifFormes
#undef kVerbeDefectifInfinitif
#undef kVerbePpiFeminin
#undef kInvariableButoir
#undef kInvariableNature
#undef kInvariableS
#include "ormaquine/wordlists/dico.h"
