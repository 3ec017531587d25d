#pragma once
// The synonyms of the thesaurus in the MyThes format (thes_fr.dat): a first line naming the
// encoding, then for each headword a line "headword|n" followed by n lines
// "(Natures)|synonym|synonym|...". The .idx file only indexes the .dat, which is read whole.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace donnees {

struct GroupeSynonymes {
    std::string natures;                 // as written: "Nom", "Adjectif Nom", "?"
    std::vector<std::string> synonymes;  // Windows-1252, as written (some are locutions)
};

class Thesaurus {
public:
    // False with a French message when the text is not in the format above.
    bool ChargeTexte(std::string_view contenu, std::string& erreur);
    bool ChargeFichier(const std::string& chemin, std::string& erreur);

    // The groups of a headword (Windows-1252, lower case, accents kept); null when absent.
    const std::vector<GroupeSynonymes>* Groupes(const std::string& motCp1252) const;
    size_t Taille() const { return entrees_.size(); }

private:
    std::map<std::string, std::vector<GroupeSynonymes>> entrees_;
};

}  // namespace donnees
