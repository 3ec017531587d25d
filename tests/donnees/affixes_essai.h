#pragma once
// A small affix file shared by the tests that build a lexicon: verb endings, plurals in -s and
// -aux, and the four forms of an adjective.

inline constexpr const char* kAffixesEssai = R"(SET UTF-8
FLAG long
NEEDAFFIX ()

SFX a0 Y 3
SFX a0 er er er po:infi
SFX a0 er e er po:ipre po:3sg
SFX a0 er ons er po:ipre po:1pl

SFX S. Y 2
SFX S. 0 0 [^sxz] is:sg
SFX S. 0 s [^sxz] is:pl

SFX X. Y 2
SFX X. 0 0 al is:sg
SFX X. al aux al is:pl

SFX F. Y 4
SFX F. 0 0 . is:mas is:sg
SFX F. 0 s . is:mas is:pl
SFX F. 0 e . is:fem is:sg
SFX F. 0 es . is:fem is:pl
)";
