#include "donnees/textes_definitions.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

#include "donnees/selection.h"
#include "outils/caracteres.h"

namespace donnees {

namespace {

// A dictionary part of speech, the abbreviation we write and the thesaurus's name of it.
struct Nature {
    std::string_view champ;        // field, or its start when `debut`
    bool debut;
    std::string_view abreviation;
    std::string_view thesaurus;
};

// Texts of a definition line are Windows-1252: accented letters are written as escapes.
constexpr Nature kNatures[] = {
    {"po:nom", false, "n.", "Nom"},
    {"po:adj", false, "adj.", "Adjectif"},
    {"po:nb", false, "adj. num.", "Adjectif"},
    {"po:adv", false, "adv.", "Adverbe"},
    {"po:advint", false, "adv.", "Adverbe"},
    {"po:negadv", false, "adv.", "Adverbe"},
    {"po:interj", false, "interj.", "Interjection"},
    {"po:prep", false, "pr\xE9p.", "Preposition"},
    {"po:prepv", false, "pr\xE9p.", "Preposition"},
    {"po:cj", true, "conj.", "Conjonction"},
    {"po:det", true, "d\xE9t.", "Determinant"},
    {"po:pro", true, "pron.", "Pronom"},
};

// The verb field ("po:v1_it_q__a"): after the group digit and the auxiliary mark come i
// (intransitive), t (transitive), n (indirect transitive) and p (pronominal only).
std::string NatureVerbe(std::string_view code) {
    std::string_view c = code.substr(4);  // "1_it_q__a"
    auto a = [&](size_t i, char x) { return c.size() > i && c[i] == x; };
    if (a(5, 'p')) return "v. pron.";
    std::vector<std::string_view> sortes;
    if (a(3, 't')) sortes.push_back("tr.");
    if (a(4, 'n')) sortes.push_back("tr. ind.");
    if (a(2, 'i')) sortes.push_back("intr.");
    std::string s = "v.";
    for (size_t i = 0; i < sortes.size(); ++i) {
        s += i == 0 ? " " : (i + 1 == sortes.size() ? " et " : ", ");
        s += sortes[i];
    }
    return s;
}

std::string Genre(std::string_view m) {
    if (AChamp(m, "is:mas")) return "n.m.";
    if (AChamp(m, "is:fem")) return "n.f.";
    if (AChamp(m, "is:epi")) return "n.m. ou f.";
    return "n.";
}

void AjouteUnique(std::vector<std::string>& v, const std::string& s) {
    if (std::find(v.begin(), v.end(), s) == v.end()) v.push_back(s);
}

std::string Joint(const std::vector<std::string>& v, std::string_view sep) {
    std::string s;
    for (size_t i = 0; i < v.size(); ++i) {
        if (i) s += sep;
        s += v[i];
    }
    return s;
}

}  // namespace

// The headword is written in capitals with its accents, as the readers expect: the conjugation
// window takes it as the verb, and a cross-reference is sought by that form.
std::string Vedette(const std::string& forme) {
    std::string r;
    char morceau[11];
    char sortie[22];
    for (size_t i = 0; i < forme.size(); i += 10) {
        const size_t n = std::min<size_t>(10, forme.size() - i);
        forme.copy(morceau, n, i);
        morceau[n] = 0;
        caracteres::MajAccent(morceau, sortie);  // at most 20 characters out of 10
        r += sortie;
    }
    return r;
}

std::string EtirementTables(const TablesVerbe& t) {
    if (t.premiere <= 0) return "";
    char tampon[16];
    if (t.seconde > 0 && t.premiere < 100 && t.seconde < 100)
        std::snprintf(tampon, sizeof tampon, "*%02d%02d*", t.premiere, t.seconde);
    else
        std::snprintf(tampon, sizeof tampon, "*%d*", t.premiere);
    return tampon;
}

bool ParticipeInvariable(const Lexique& lexique, const Lemme& lemme) {
    bool invariable = false;
    for (const Flexion& f : lemme.flexions) {
        const std::string& a = lexique.morphologies[f.morphologie];
        if (!AChamp(a, "po:ppas")) continue;
        if (AChamp(a, "is:fem")) return false;
        invariable = invariable || AChamp(a, "is:inv");
    }
    return invariable;
}

std::string LigneMotAjoute(const Mot& mot) {
    return "*" + mot.mot + "* Mot de deux lettres admis au jeu.";
}

std::string LigneDuLemme(const Lexique& lexique, const Lemme& lemme, const Thesaurus* thesaurus,
                         const TablesParVerbe* tables) {
    const std::string_view m = lemme.morphologie;
    std::vector<std::string> natures;      // abbreviations, in the entry's order
    std::vector<std::string_view> nomsThesaurus;
    std::string conjugaison;
    bool verbe = false;
    ParcourtChamps(m, [&](std::string_view champ) {
        if (champ.size() >= 5 && champ.substr(0, 4) == "po:v" && champ[4] >= '0' && champ[4] <= '9') {
            if (!verbe) AjouteUnique(natures, NatureVerbe(champ));
            verbe = true;
            nomsThesaurus.push_back("Verbe");
            return false;
        }
        for (const Nature& n : kNatures) {
            if (n.debut ? champ.substr(0, n.champ.size()) == n.champ : champ == n.champ) {
                AjouteUnique(natures, n.champ == "po:nom" ? Genre(m) : std::string(n.abreviation));
                nomsThesaurus.push_back(n.thesaurus);
                return false;
            }
        }
        return false;
    });
    if (verbe && tables) {
        auto it = tables->find(lemme.forme);
        if (it != tables->end()) {
            std::string e = EtirementTables(it->second);
            if (!e.empty()) conjugaison = " (conj. " + e + ").";
        }
    }

    std::string ligne = "*" + Vedette(lemme.forme) + "*";
    if (!natures.empty()) {
        ligne += " " + Joint(natures, " et ");
        if (AChamp(m, "is:inv")) ligne += " inv.";
    }
    // The conjugation window reads "p.inv" in the verb's line: its participle then never agrees.
    if (verbe && ParticipeInvariable(lexique, lemme)) ligne += ", p.p.inv.";
    ligne += conjugaison;

    // Feminine and plurals, where they differ from the headword.
    if (!verbe) {
        std::vector<std::string> feminins, pluriels, plurielsFeminins;
        for (const Flexion& f : lemme.flexions) {
            if (f.forme == lemme.forme) continue;
            const std::string& a = lexique.morphologies[f.morphologie];
            const bool fem = AChamp(a, "is:fem");
            if (AChamp(a, "is:pl")) AjouteUnique(fem ? plurielsFeminins : pluriels, f.forme);
            else if (fem && (AChamp(a, "is:sg") || AChamp(a, "is:inv"))) AjouteUnique(feminins, f.forme);
        }
        for (const std::string& p : plurielsFeminins) AjouteUnique(pluriels, p);
        // The labels stand in italics: a capital outside bold and italics marks a rare word.
        std::string formes;
        if (!feminins.empty()) formes += " +F\xE9m.+ " + Joint(feminins, ", ") + ".";
        if (!pluriels.empty()) formes += " +Plur.+ " + Joint(pluriels, ", ") + ".";
        if (ligne.size() + formes.size() <= definitions::kTailleMaxTexte) ligne += formes;
    }

    // Synonyms of the same nature that are words of the list.
    if (thesaurus) {
        if (const auto* groupes = thesaurus->Groupes(lemme.forme)) {
            std::vector<std::string> synonymes;
            std::string plie;
            auto prend = [&](const GroupeSynonymes& g) {
                for (const std::string& s : g.synonymes) {
                    if (synonymes.size() >= kMaxSynonymes) return;
                    if (s == lemme.forme || !PlieCp1252(s, plie) || !lexique.Cherche(plie)) continue;
                    AjouteUnique(synonymes, s);
                }
            };
            for (const GroupeSynonymes& g : *groupes) {
                for (std::string_view n : nomsThesaurus) {
                    if (g.natures.find(n) != std::string::npos) {
                        prend(g);
                        break;
                    }
                }
            }
            for (const GroupeSynonymes& g : *groupes)
                if (g.natures == "?") prend(g);
            // The whole stretch in italics, without a colon: a reference or a colon outside
            // them (a colon inside them) marks a rare word, as a variant's "see" line would.
            std::string syn;
            for (const std::string& s : synonymes) {
                std::string suivant = syn.empty() ? " +Syn. >" + s : syn + " ; >" + s;
                if (ligne.size() + suivant.size() + 2 > definitions::kTailleMaxTexte) break;
                syn = suivant;
            }
            if (!syn.empty()) ligne += syn + ".+";
        }
    }
    if (ligne.size() > definitions::kTailleMaxTexte) ligne.resize(definitions::kTailleMaxTexte);
    return ligne;
}

DefinitionsConstruites ConstruitDefinitions(const Lexique& lexique, const Thesaurus* thesaurus,
                                            const TablesParVerbe* tables) {
    DefinitionsConstruites d;
    std::unordered_map<std::string, int32_t> numeroDuTexte;
    std::vector<int32_t> numeroDuLemme(lexique.lemmes.size(), 0);
    auto numero = [&](std::string texte) {
        auto [it, nouveau] = numeroDuTexte.try_emplace(texte, static_cast<int32_t>(d.textes.size() + 1));
        if (nouveau) d.textes.push_back(std::move(texte));
        return it->second;
    };
    d.complet.reserve(lexique.mots.size());
    for (const Mot& mot : lexique.mots) {
        definitions::NumerosMot n{};
        int cases = 0;
        if (mot.ajoute) n[cases++] = numero(LigneMotAjoute(mot));
        for (const Lecture& l : mot.lectures) {
            if (cases == definitions::kNbCases) break;
            int32_t& t = numeroDuLemme[l.lemme];
            if (t == 0) t = numero(LigneDuLemme(lexique, lexique.lemmes[l.lemme], thesaurus, tables));
            if (std::find(n.begin(), n.begin() + cases, t) == n.begin() + cases) n[cases++] = t;
        }
        d.complet.push_back(n);
    }
    d.sansConjugaison.reserve(lexique.sansConjugaison.size());
    for (uint32_t i : lexique.sansConjugaison) d.sansConjugaison.push_back(d.complet[i]);
    return d;
}

}  // namespace donnees
