// The vocabulary levels of a youth game, Niveau.KLB: one byte per word number of the complete
// list. A reading's level comes from the tense the verb rules tag it with:
//   1  passé simple ("po:ipsi") of a first-group verb ("po:v1")
//   2  passé simple of any other verb (second and third groups, avoir and être)
//   3  subjonctif présent or imparfait ("po:spre", "po:simp")
//   4  conditionnel présent ("po:cond")
//   0  anything else
// A reading that the rules tag with several tenses at once takes the lowest (AIMIONS, imparfait
// and subjonctif présent, is level 0), and a word takes the lowest level of its readings; a word
// without reading (added by the list's rules) is level 0. Levels 5 to 9 are never written.
#include <algorithm>
#include <string>
#include <string_view>

#include "donnees/ecriture.h"
#include "donnees/selection.h"
#include "donnees/sorties.h"

namespace donnees {

namespace {

// The verb's group: the digit after "po:v", -1 for an entry that is no verb.
int GroupeVerbe(std::string_view morphologieEntree) {
    int groupe = -1;
    ParcourtChamps(morphologieEntree, [&](std::string_view c) {
        if (c.size() >= 5 && c.substr(0, 4) == "po:v" && c[4] >= '0' && c[4] <= '9') {
            groupe = c[4] - '0';
            return true;
        }
        return false;
    });
    return groupe;
}

// The level of one tense tag of the verb rules; -1 for a field that is no tense.
int NiveauTemps(std::string_view champ, int groupe) {
    if (champ == "po:ipsi") return groupe == 1 ? 1 : 2;
    if (champ == "po:spre" || champ == "po:simp") return 3;
    if (champ == "po:cond") return 4;
    for (std::string_view commun : {"po:infi", "po:ipre", "po:iimp", "po:ifut", "po:impe", "po:ppre", "po:ppas"})
        if (champ == commun) return 0;
    return -1;
}

uint8_t NiveauLecture(std::string_view morphologieEntree, std::string_view morphologieAffixes) {
    const int groupe = GroupeVerbe(morphologieEntree);
    if (groupe < 0) return 0;
    int niveau = -1;
    ParcourtChamps(morphologieAffixes, [&](std::string_view c) {
        const int n = NiveauTemps(c, groupe);
        if (n >= 0 && (niveau < 0 || n < niveau)) niveau = n;
        return niveau == 0;
    });
    return uint8_t(niveau < 0 ? 0 : niveau);
}

}  // namespace

uint8_t NiveauVocabulaire(const Lexique& lexique, const Mot& mot) {
    if (mot.lectures.empty()) return 0;
    uint8_t niveau = 255;
    for (const Lecture& l : mot.lectures) {
        const std::string_view entree =
            l.lemme < lexique.lemmes.size() ? std::string_view(lexique.lemmes[l.lemme].morphologie) : std::string_view();
        const std::string_view affixes = l.morphologie < lexique.morphologies.size()
                                             ? std::string_view(lexique.morphologies[l.morphologie])
                                             : std::string_view();
        niveau = std::min(niveau, NiveauLecture(entree, affixes));
    }
    return niveau;
}

bool EcritNiveaux(const ContexteSortie& c, std::string& erreur) {
    std::vector<uint8_t> octets;
    octets.reserve(c.lexique.mots.size());
    for (const Mot& m : c.lexique.mots) octets.push_back(NiveauVocabulaire(c.lexique, m));
    return EcritFichierSortie(c.dossier, kFichierNiveaux, octets, erreur);
}

}  // namespace donnees
