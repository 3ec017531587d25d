/*
 * Searches for words related to a draw or to its solutions: origins use fewer letters, descendants
 * more, cousins change one letter and epentheses insert one. Origins and descendants write each
 * word as a fixed-width line, key first, which Groupe sorts and turns into a tree.
 * ChercheEpentheses runs no search of its own but reuses the table and extras of a descendance
 * result, which must therefore be computed before it.
 */
#include "pelorn/recherche/recherche.h"

#include <algorithm>
#include <cstdio>

namespace pelorn {

namespace {

// Groups lines "key + word" already sorted: a new key makes a head, the same key a child.
template <typename Tete, typename Enfant>
Arbre Groupe(std::vector<std::string> lignes, size_t lgCle, Tete tete, Enfant enfant) {
    // Sorting brings equal keys together and orders the words within a key, which the comparison
    // with the previous key relies on. The vector is taken by value, so the caller's order is
    // untouched.
    std::sort(lignes.begin(), lignes.end());
    Arbre a;
    std::string precedente;
    // An empty key would equal the initial `precedente`; this flag still makes the first line a
    // head.
    bool premiere = true;
    for (const std::string& l : lignes) {
        const std::string cle = l.substr(0, lgCle);
        if (premiere || cle != precedente) a.push_back({tete(l, cle), true});
        else a.push_back({enfant(l, cle), false});
        precedente = cle;
        premiere = false;
    }
    return a;
}

std::string Trim(const std::string& s) {
    // Only trailing spaces go, those added by the padding of the line; a text of spaces alone
    // becomes empty.
    const size_t f = s.find_last_not_of(' ');
    return f == std::string::npos ? std::string() : s.substr(0, f + 1);
}

// Letters that a longer word adds to the draw: its letters sorted, less one occurrence of each
// of the draw's characters.
std::string LettresAjoutees(const std::string& mot, std::string_view tirage) {
    // Sorting gives the same key to words that add the same letters, whatever their order.
    std::string trie = mot;
    TriLettres(trie);
    std::string copie(tirage);
    std::string reste;
    for (char c : trie) {
        const size_t i = copie.find(c);
        // A used letter is blanked so that it serves once: "SERREE" against "SERRE" leaves one
        // "E".
        if (i != std::string::npos) copie[i] = ' ';
        else reste += c;
    }
    return reste;
}

ResultatRelations Descendances(const MoteurMots& moteur, std::string_view tirage, Genre genre, int jokersDepart,
                               bool elargit) {
    ResultatRelations r;
    const int l = static_cast<int>(tirage.size());
    CompteLettres c = CompteLettres::De(tirage);
    for (int j = 0; j < jokersDepart; ++j) c.AjouteJoker();
    int longueur = l + jokersDepart;
    if (!elargit) {
        r.table = ChercheAnagrammes(moteur, c, longueur, genre);
    } else if (longueur < kLongueurMaxRecherche) {
        // One more letter at a time until some length has words.
        int trouvee = 0;
        // `trouvee` receives the length at which words were found, or 0 for none, in which case
        // the longest length searched stands in.
        r.table = ChercheMotsContenant(moteur, tirage, longueur + 1, kLongueurMaxRecherche, genre, trouvee);
        longueur = trouvee != 0 ? trouvee : kLongueurMaxRecherche;
    }
    // All words of the table share one length, so this gap is also the number of added letters and
    // the width of the grouping key.
    r.ecart = longueur - l;
    const int n = r.ecart;
    std::vector<std::string> lignes;
    char tampon[96];
    for (const std::string& m : r.table.mots) {
        const std::string ajout = LettresAjoutees(m, tirage);
        // Kept in the order of table.mots, which ChercheEpentheses relies on to pair each word
        // with its letters.
        r.extras.push_back(ajout);
        // The word starts at offset 16, where the lambdas below cut it, so the added letters must
        // fit in 16 characters. For "PORTES" from "PORTE", the key "S" gives the head " + S :
        // PORTES".
        std::snprintf(tampon, sizeof tampon, "%-16s%-25s", ajout.c_str(), m.c_str());
        lignes.emplace_back(tampon);
    }
    r.arbre = Groupe(
        lignes, static_cast<size_t>(n),
        [&](const std::string& ligne, const std::string& cle) { return " + " + cle + " : " + Trim(ligne.substr(16)); },
        [&](const std::string& ligne, const std::string&) {
            return std::string(static_cast<size_t>(4 + n), ' ') + Trim(ligne.substr(16));
        });
    return r;
}

}  // namespace

ResultatRelations ChercheOrigines(const MoteurMots& moteur, std::string_view tirage, Genre genre) {
    ResultatRelations r;
    const int l = static_cast<int>(tirage.size());
    CompteLettres c = CompteLettres::De(tirage);
    int longueur = l;
    // Shorter lengths are tried one by one, down to 1, and the search stops at the first that has
    // words. A draw of fewer than two letters gives an empty result.
    while (r.table.mots.empty() && longueur - 1 > 0) {
        --longueur;
        r.table = ChercheAnagrammes(moteur, c, longueur, genre);
    }
    if (r.table.mots.empty()) return r;
    r.ecart = l - longueur;
    std::vector<std::string> lignes;
    char tampon[96];
    for (const std::string& m : r.table.mots) {
        // The letters left over stay in draw order without sorting. That is enough for a key,
        // because blanking the first occurrence each time makes anagrams leave the same string:
        // "PORTE" taken from "PORTES" leaves "S".
        std::string copie(tirage);
        for (char x : m) {
            const size_t i = copie.find(x);
            if (i != std::string::npos) copie[i] = ' ';
        }
        std::string reste;
        for (char x : copie)
            if (x != ' ') reste += x;
        r.extras.push_back(reste);
        std::snprintf(tampon, sizeof tampon, "%-15s%-15s", reste.c_str(), m.c_str());
        lignes.emplace_back(tampon);
    }
    const size_t k = static_cast<size_t>(r.ecart);
    const size_t lg = static_cast<size_t>(longueur);
    // The word is cut at offset 15 with its exact length, so no trimming is needed, and a head
    // reads "PORTE + S".
    r.arbre = Groupe(
        lignes, k, [&](const std::string& ligne, const std::string& cle) { return ligne.substr(15, lg) + " + " + cle; },
        [&](const std::string& ligne, const std::string&) { return ligne.substr(15, lg); });
    return r;
}

ResultatRelations DescendancesDirectes(const MoteurMots& moteur, std::string_view tirage, Genre genre) {
    return Descendances(moteur, tirage, genre, 1, false);
}

// The widened search starts one letter beyond the starting length, so at two letters more than the
// draw, and never repeats the direct descendants.
ResultatRelations DescendancesIndirectes(const MoteurMots& moteur, std::string_view tirage, Genre genre) {
    return Descendances(moteur, tirage, genre, 1, true);
}

bool SansDefinitionCommune(const definitions::NumerosMot& a, const definitions::NumerosMot& b) {
    // Numbers of 0 or less are skipped, otherwise two zeros would count as a shared definition. A
    // word without a positive number therefore shares nothing.
    for (int32_t x : a)
        if (x > 0 && std::find(b.begin(), b.end(), x) != b.end()) return false;
    return true;
}

bool SansDefinitionCommune(const MoteurMots& moteur, std::string_view a, std::string_view b) {
    const MoteurMots& m = moteur;
    return SansDefinitionCommune(m.NumerosDefinitions(m.NumeroMot(a)), m.NumerosDefinitions(m.NumeroMot(b)));
}

std::vector<std::vector<std::string>> ChercheCousins(const MoteurMots& moteur, const std::vector<std::string>& solutions) {
    // One list per solution, in the same order and left empty when nothing is found, so an index
    // serves both vectors.
    std::vector<std::vector<std::string>> listes(std::min(solutions.size(), kMaxListesSolutions));
    for (size_t i = 0; i < listes.size(); ++i) {
        const std::string& s = solutions[i];
        for (size_t p = 0; p < s.size(); ++p) {
            std::string candidat = s;
            for (char c = 'A'; c <= 'Z'; ++c) {
                if (c == s[p]) continue;
                candidat[p] = c;
                // Existence is tested first, so definitions are looked up only for known words.
                if (moteur.MotExiste(candidat) && SansDefinitionCommune(moteur, s, candidat)) listes[i].push_back(candidat);
            }
        }
        std::sort(listes[i].begin(), listes[i].end());
    }
    return listes;
}

std::vector<std::vector<std::string>> ChercheEpentheses(const MoteurMots& moteur,
                                                        const std::vector<std::string>& solutions,
                                                        const ResultatRelations& desc) {
    std::vector<std::vector<std::string>> listes(std::min(solutions.size(), kMaxListesSolutions));
    for (size_t d = 0; d < desc.table.mots.size(); ++d) {
        const std::string& w = desc.table.mots[d];
        if (d >= desc.extras.size() || desc.extras[d].empty()) continue;
        // One letter is enough: a word matches a solution only if removing a single letter yields
        // it, so longer additions never match.
        const char x = desc.extras[d][0];
        for (size_t p = 0; p < w.size(); ++p) {
            if (w[p] != x) continue;
            const std::string v = w.substr(0, p) + w.substr(p + 1);
            for (size_t k = 0; k < listes.size(); ++k) {
                auto& liste = listes[k];
                // The find prevents duplicates: removing either of the last two letters of
                // "SERREE" gives "SERRE" twice.
                if (v == solutions[k] && std::find(liste.begin(), liste.end(), w) == liste.end() &&
                    SansDefinitionCommune(moteur, solutions[k], w))
                    liste.push_back(w);
            }
        }
    }
    for (auto& l : listes) std::sort(l.begin(), l.end());
    return listes;
}

ResultatMots ChercheSolutionsListe(const MoteurMots& moteur, std::string_view tirage) {
    CompteLettres c = CompteLettres::De(tirage);
    // The length asked for is that of the whole draw, so shorter words are not part of the result.
    return ChercheAnagrammes(moteur, c, static_cast<int>(tirage.size()), Genre::TirageListe);
}

}  // namespace pelorn
