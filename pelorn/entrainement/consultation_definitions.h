#pragma once
// The definitions shown for one word in the definition strip: at most six lines, a line that
// points to another word ('>') followed by that word's equivalence definition, or by its other
// definitions when it has none; each line with its definition number and new-definition mark.
#include <cstdint>
#include <string>
#include <vector>

#include "pelorn/entrainement/moteur_mots.h"

namespace pelorn {

inline constexpr size_t kMaxLignesDefinition = 6;
inline constexpr const char* kDefinitionIntrouvable = "#D\xE9" "finition introuvable";  // Windows-1252

struct LigneDefinitionPelorn {
    std::string texte;       // as stored, with its mark-up
    int32_t numero = -1;     // 0-based definition number, -1 for none
    bool nouvelle = false;   // new in the edition (and shown in red)
};

// The word a line points to: the characters after its first '>', folded to plain capitals.
std::string MotRenvoye(const std::string& ligne);

// Lines for word number `numero` (-1: the single line "#Définition introuvable"). `probleme`
// (when given) receives the first problem of the files read that the user is to be told
// (definitions::ProblemeADire: a file there but unusable, or damaged); the lines that could be
// read before it are given all the same: the lines stop at the first definition that could not be
// read (damaged, or its file missing or unusable), which ends the strip. A missing file is no
// problem to tell: its definitions are not shown.
std::vector<LigneDefinitionPelorn> AfficheDefinitions(MoteurMots& moteur, int32_t numero, bool sansRenvois,
                                                      bool definitionsRouge,
                                                      definitions::ProblemeDefinitions* probleme = nullptr);

}  // namespace pelorn
