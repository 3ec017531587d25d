/*
 * Turns dictionary entries into the sorted, numbered word list. Each accepted entry is expanded by
 * the affix rules, and each form is folded to a spelling with accents and a word in A to Z; forms
 * that fold to the same word become several readings of it. Refusals and additions are applied
 * once all entries are read, then the words are sorted, and only then numbered, because a number
 * is a rank. Cherche relies on that final order.
 */
#include "donnees/lexique.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "donnees/selection.h"

namespace donnees {

std::string Mot::FormeAccentuee() const {
    // The first reading is a non-conjugated one whenever the word has any, since ConstruitLexique
    // puts those in front.
    if (!lectures.empty()) return lectures.front().forme;
    std::string s = mot;
    for (char& c : s) c = static_cast<char>(c - 'A' + 'a');
    return s;
}

const Mot* Lexique::Cherche(std::string_view mot) const {
    // Binary search, valid only while mots stays sorted by mot; the pointer returned dies with any
    // change to that vector.
    auto it = std::lower_bound(mots.begin(), mots.end(), mot, [](const Mot& m, std::string_view v) { return m.mot < v; });
    return it != mots.end() && it->mot == mot ? &*it : nullptr;
}

ReglesListe ReglesParDefaut() {
    ReglesListe r;
    r.ajouts = kMotsDeuxLettresJeunes;
    r.entreesRefusees = kEntreesRefusees;
    r.longueurMin = kLongueurMinMot;
    r.longueurMax = kLongueurMaxMot;
    return r;
}

namespace {

// The lemma's spelling: the entry's "st:" field when it names another form, else its stem.
std::u32string FormeDuLemme(const EntreeDico& e) {
    std::string_view m = e.morphologie;
    size_t p = 0;
    while ((p = m.find("st:", p)) != std::string_view::npos) {
        // Accepts "st:" only at the start of a field, not inside another value. In "po:nom st:abc
        // is:mas", p is 7 and fin 13, so 3 characters are taken from position 10: "abc".
        if (p == 0 || m[p - 1] == ' ' || m[p - 1] == '\t') {
            size_t fin = m.find_first_of(" \t", p);
            std::u32string u;
            if (DecodeUtf8(m.substr(p + 3, fin == std::string_view::npos ? fin : fin - p - 3), u) && !u.empty())
                return u;
        }
        // An empty or undecodable field is passed over and the search goes on behind it.
        p += 3;
    }
    return e.mot;
}

}  // namespace

bool ConstruitLexique(const Affixes& affixes, const std::vector<EntreeDico>& entrees, const ReglesListe& regles,
                      Lexique& lexique, std::string& erreur) {
    lexique = Lexique();
    lexique.morphologies.push_back("");
    // Number 0 is reserved for the empty morphology, in step with the first element of
    // lexique.morphologies.
    std::unordered_map<std::string, uint32_t> numerosMorpho{{"", 0}};
    std::unordered_map<std::string, uint32_t> indexMots;
    std::unordered_set<std::string> interdits;
    std::vector<Mot>& mots = lexique.mots;

    std::unordered_set<std::u32string> entreesRefusees;
    for (const std::string& r : regles.entreesRefusees) {
        std::u32string u;
        if (DecodeUtf8(r, u)) entreesRefusees.insert(u);
    }
    std::string cp, mot, lemmeCp, lemmeMot;
    for (const EntreeDico& e : entrees) {
        if (affixes.EstInterdite(e)) {
            // Only collected here and removed after the loop, so a forbidden entry also takes out
            // words that entries further down would give.
            affixes.Developpe(e, [&](const FormeEngendree& f) {
                if (PlieForme(f.forme, cp, mot)) interdits.insert(mot);
            });
            continue;
        }
        if (affixes.Porte(e.drapeaux, affixes.DrapeauCasseFixe()) ||
            affixes.Porte(e.drapeaux, affixes.DrapeauSansSuggestion()) || !NatureRetenue(e.morphologie) ||
            entreesRefusees.count(e.mot) != 0)
            continue;
        if (!PlieForme(FormeDuLemme(e), lemmeCp, lemmeMot)) continue;

        Lemme lemme;
        lemme.forme = lemmeCp;
        lemme.morphologie = e.morphologie;
        lemme.ligne = e.ligne;
        // The index this lemma will have if it is kept. Readings can use it at once, because a
        // lemma with at least one reading is always pushed below, and one without leaves no gap.
        const uint32_t numeroLemme = static_cast<uint32_t>(lexique.lemmes.size());
        bool utile = false;
        affixes.Developpe(e, [&](const FormeEngendree& f) {
            if (!LectureRetenue(f.morphologieAffixes) || !PlieForme(f.forme, cp, mot)) return;
            auto [im, nouvelle] = numerosMorpho.try_emplace(std::string(f.morphologieAffixes),
                                                           static_cast<uint32_t>(lexique.morphologies.size()));
            if (nouvelle) lexique.morphologies.emplace_back(f.morphologieAffixes);
            const uint32_t morpho = im->second;
            auto deja = std::find_if(lemme.flexions.begin(), lemme.flexions.end(),
                                     [&](const Flexion& x) { return x.forme == cp && x.morphologie == morpho; });
            if (deja != lemme.flexions.end()) return;  // two rules, one form
            // Recorded before the length test: the lemma keeps forms too long or too short for the
            // list.
            lemme.flexions.push_back({cp, morpho});
            if (mot.size() < regles.longueurMin || mot.size() > regles.longueurMax) return;
            auto [it, nouveau] = indexMots.try_emplace(mot, static_cast<uint32_t>(mots.size()));
            if (nouveau) mots.push_back(Mot{mot, {}, false, false, -1, -1});
            Lecture l;
            l.lemme = numeroLemme;
            l.morphologie = morpho;
            l.forme = cp;
            l.conjuguee = LectureConjuguee(e.morphologie, f.morphologieAffixes);
            mots[it->second].lectures.push_back(std::move(l));
            utile = true;
        });
        if (utile) lexique.lemmes.push_back(std::move(lemme));
    }

    // Forbidden and refused words leave; added words come in without readings.
    std::unordered_set<std::string> refus(regles.refus.begin(), regles.refus.end());
    for (const std::string& m : interdits) refus.insert(m);
    // An addition wins over a refusal or a forbidden entry for the same word.
    for (const std::string& a : regles.ajouts) refus.erase(a);
    // Shifts the words, so the positions in indexMots no longer hold from here on.
    std::erase_if(mots, [&](const Mot& m) { return refus.count(m.mot) != 0; });
    std::unordered_set<std::string> presents;
    for (const Mot& m : mots) presents.insert(m.mot);
    for (const std::string& a : regles.ajouts) {
        // A word the dictionary already gave keeps its readings and is not marked as added.
        if (presents.insert(a).second) mots.push_back(Mot{a, {}, true, false, -1, -1});
    }
    if (mots.empty()) {
        erreur = "Le dictionnaire ne donne aucun mot.";
        return false;
    }

    std::sort(mots.begin(), mots.end(), [](const Mot& a, const Mot& b) { return a.mot < b.mot; });
    for (Mot& m : mots) {
        // Stable, so dictionary order survives within both groups.
        std::stable_partition(m.lectures.begin(), m.lectures.end(), [](const Lecture& l) { return !l.conjuguee; });
        // all_of is true for an empty list, so without the first test an added word would pass for
        // a conjugated form.
        m.conjugue = !m.ajoute && std::all_of(m.lectures.begin(), m.lectures.end(),
                                               [](const Lecture& l) { return l.conjuguee; });
    }
    int32_t n = 0, s = 0;
    // If the second of three words is conjugated, the complete numbers are 0, 1, 2 and the others
    // 0, -1, 1.
    for (uint32_t i = 0; i < mots.size(); ++i) {
        mots[i].numeroComplet = n++;
        if (!mots[i].conjugue) {
            mots[i].numeroSansConjugaison = s++;
            lexique.sansConjugaison.push_back(i);
        }
    }
    return true;
}

}  // namespace donnees
