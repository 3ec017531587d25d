/*
 * Finds the longer words that contain a solution, and its one-letter variants, and keeps them per
 * slot. Cherche calls Calcule to walk the word graph only when a slot has no lines yet, then
 * rebuilds the grouped tree from the stored lines on each call. The stored lists are not checked
 * against the word asked for, so Reinitialise must come between two draws.
 */
#include "pelorn/recherche/prolongements.h"

#include <algorithm>
#include <cstdio>

namespace pelorn {

// Zeros in b are skipped: {12, 40, 0} includes {40, 0, 0} but not {40, 7, 0}. A b holding only
// zeros is included in any a.
bool DefinitionsIncluses(const definitions::NumerosMot& a, const definitions::NumerosMot& b) {
    for (int32_t x : b)
        if (x != 0 && std::find(a.begin(), a.end(), x) == a.end()) return false;
    return true;
}

void ProlongementsSolutions::Reinitialise() {
    // Emptying the lines is what makes Cherche compute the slot again; the two counters keep
    // running.
    for (Slot& s : slots_) s = Slot{};
}

void ProlongementsSolutions::Calcule(const MoteurMots& moteur, Slot& s, const std::string& mot) {
    ++nbParcours_;
    std::array<int, kMaxLettresAjoutees> compte{};
    const int lg = static_cast<int>(mot.size());
    const int lgMax = lg + kMaxLettresAjoutees;
    graphe::ParcoursGraphe p(moteur.Graphe(), moteur.NbNoeuds());
    while (moteur.NbNoeuds() > 0 && p.Suivant()) {
        const int n = p.LongueurChemin();
        // At the longest useful length nothing deeper can serve, but the current path is still
        // examined below.
        if (n >= lgMax) p.SauteSousArbre();
        if (!p.EstFinDeMot() || n <= lg) continue;
        const std::string_view w(p.Chemin(), static_cast<size_t>(n));
        const size_t pos = w.find(mot);
        if (pos == std::string_view::npos) continue;
        const int e = n - lg;
        // The count goes on past the limit while the word is dropped. With a limit of 20, the 20th
        // word is kept and the 21st brings the count to 21, which marks the slot partial.
        if (compte[e - 1]++ >= kPlafondsProlongements[e - 1]) continue;
        const std::string prefixe(w.substr(0, pos)), suffixe(w.substr(pos + mot.size()));
        char ligne[96];
        // Eight spaces equal a 7-wide prefix and its hyphen, so the solution starts at the same
        // position in all lines: "        PORT-ER" and "     RE-PORT-ER".
        if (prefixe.empty()) std::snprintf(ligne, sizeof ligne, "        %s-%s", mot.c_str(), suffixe.c_str());
        else if (!suffixe.empty())
            std::snprintf(ligne, sizeof ligne, "%7s-%s-%s", prefixe.c_str(), mot.c_str(), suffixe.c_str());
        else std::snprintf(ligne, sizeof ligne, "%7s-%s", prefixe.c_str(), mot.c_str());
        s.lignes.emplace_back(ligne);
        // Pushed together with its line, so one index serves both vectors.
        s.fiches.push_back({moteur.NumerosDefinitions(moteur.NumeroMot(w)), n});
    }
    s.trouves = 0;
    for (int e = 0; e < kMaxLettresAjoutees; ++e) {
        s.trouves += compte[e];
        s.partiel = s.partiel || compte[e] > kPlafondsProlongements[e];
    }
    s.gardes = static_cast<int>(s.fiches.size());
    // This line also marks the slot as computed, since an empty `lignes` would start the walk
    // again.
    if (s.lignes.empty()) s.lignes.emplace_back(kPasDeProlongement);
}

std::optional<VueProlongements> ProlongementsSolutions::Cherche(const MoteurMots& moteur, int slot,
                                                                const std::string& mot) {
    if (slot < 0 || slot >= kNbSlotsProlongement) return std::nullopt;
    Slot& s = slots_[slot];
    if (s.lignes.empty()) Calcule(moteur, s, mot);
    ++nbRegroupements_;
    VueProlongements v;
    // Grouping: shorter prolongements head the groups; a longer word joins the first head whose
    // definitions hold all of its own.
    struct Groupe {
        size_t tete;
        std::vector<size_t> enfants;
    };
    std::vector<Groupe> groupes;
    std::vector<int> groupeDe(s.fiches.size(), -1);
    const int lg = static_cast<int>(mot.size());
    // Going by increasing length makes heads of the shorter words first. A word may also join a
    // head of its own length already met, and heads are tried in the order of the walk. Children
    // keep -1 in groupeDe, so they cannot receive others.
    for (int j = lg + 1; j <= lg + kMaxLettresAjoutees; ++j)
        for (size_t l = 0; l < s.fiches.size(); ++l) {
            if (s.fiches[l].longueur != j) continue;
            int trouve = -1;
            for (size_t m = 0; m < s.fiches.size() && trouve < 0; ++m)
                if (groupeDe[m] >= 0 && m != l && groupes[groupeDe[m]].tete == m &&
                    DefinitionsIncluses(s.fiches[m].numeros, s.fiches[l].numeros))
                    trouve = groupeDe[m];
            if (trouve < 0) {
                groupeDe[l] = static_cast<int>(groupes.size());
                groupes.push_back({l, {}});
            } else {
                groupes[trouve].enfants.push_back(l);
            }
        }
    for (const Groupe& g : groupes) {
        v.arbre.push_back({"  " + s.lignes[g.tete], true});
        for (size_t e : g.enfants) v.arbre.push_back({s.lignes[e], false});
    }
    // A separate flag is needed because an empty list of cousins is a valid result.
    if (!s.cousinsCalcules) {
        for (size_t i = 0; i < mot.size(); ++i) {
            // A fresh copy for each position keeps the difference to one letter.
            std::string candidat = mot;
            for (char c = 'A'; c <= 'Z'; ++c) {
                if (c == mot[i]) continue;
                candidat[i] = c;
                if (moteur.MotExiste(candidat) && SansDefinitionCommune(moteur, mot, candidat))
                    s.cousins.push_back(candidat);
            }
        }
        s.cousinsCalcules = true;
    }
    v.cousins = s.cousins;
    v.partielle = s.partiel;
    if (s.partiel) {
        char t[160];
        std::snprintf(t, sizeof t,
                      "Liste PARTIELLE (%d / %d). Utilisez \xC2\xAB" "Ormaquine\xC2\xBB pour avoir la liste compl\xC3\xA8te",
                      s.gardes, s.trouves);
        v.legende = t;
    } else {
        v.legende = "Prolongements et cousins du MOT survol\xC3\xA9 (maxi + 7 lettres)";
    }
    return v;
}

}  // namespace pelorn
