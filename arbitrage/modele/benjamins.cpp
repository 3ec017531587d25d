/*
 * Lists the words made by adding letters around a given word, found by walking the packed word
 * graph, and turns them into aligned text lines. The two list builders share the same entry checks
 * and the same cap on added letters; one tries the word behind each possible prefix, the other
 * scans the graph for words that contain it. The rest serves the dialog around these lists: titles
 * from a count, classes for typed keys, the words offered from the board, and the definition
 * behind a chosen line, which undoes the layout made here.
 */
#include "arbitrage/modele/benjamins.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "arbitrage/modele/definitions_arbitrage.h"
#include "arbitrage/modele/recherche_mot.h"
#include "outils/caracteres.h"
#include "outils/graphe.h"

namespace zozodurad {

namespace {

// A format with only two %s is fine: snprintf ignores surplus arguments. Text beyond 95 characters
// is cut.
std::string Ligne(const char* format, const std::string& a, const std::string& b, const std::string& c = {}) {
    char t[96];
    std::snprintf(t, sizeof t, format, a.c_str(), b.c_str(), c.c_str());
    return t;
}

// Prefixes of depth d and below: P[0..d] followed by W is a word when W continues below P.
void Prefixes(const uint8_t* graphe, uint32_t liste, int d, int n, char* prefixe, const std::string& mot,
              std::vector<std::string>& lignes) {
    // Sibling nodes lie side by side, so the loop steps by one node size until the last-sibling
    // mark. Each pass overwrites the letter at depth d, which is why one buffer serves the whole
    // recursion.
    for (const uint8_t* p = graphe::Noeud(graphe, liste);; p += graphe::kTailleNoeud) {
        prefixe[d] = graphe::LettreCar(p);
        prefixe[d + 1] = 0;
        const uint32_t fils = graphe::Fils(p);
        // A node without children ends its path, so no word can follow this prefix.
        if (fils != 0) {
            if (d + 1 <= n && graphe::MotExistant(mot.c_str(), graphe::Noeud(graphe, fils), graphe))
                lignes.push_back(Ligne("%10s-%s", prefixe, mot));
            // The deepest call has d = n - 1, so the last terminator lands at index n.
            if (d + 1 < n) Prefixes(graphe, fils, d + 1, n, prefixe, mot, lignes);
        }
        if (graphe::DernierFrere(p)) break;
    }
}

}  // namespace

std::vector<std::string> ListeBenjamins(const uint8_t* graphe, std::string_view mot, int n) {
    std::vector<std::string> lignes;
    if (graphe == nullptr || mot.empty() || n < 1) return lignes;
    // The cap bounds both the recursion depth and the writes into the prefix buffer below.
    n = std::min(n, kLongueurBenjaminsMax);
    char prefixe[kLongueurBenjaminsMax + 2] = {};
    Prefixes(graphe, 0, 0, n, prefixe, std::string(mot), lignes);
    // The padding blanks sort before letters, so "RE" (eight blanks) comes before "PRE" (seven).
    std::sort(lignes.begin(), lignes.end());
    return lignes;
}

std::vector<std::string> ListeProlongements(const uint8_t* graphe, std::string_view mot, int n) {
    std::vector<std::string> lignes;
    if (graphe == nullptr || mot.empty() || n < 1) return lignes;
    const std::string w(mot);
    // Longest word accepted: FAIRE with n = 2 gives 7 letters.
    const size_t maximum = w.size() + size_t(std::min(n, kLongueurBenjaminsMax));
    graphe::ParcoursGraphe parcours(graphe);
    while (parcours.Suivant()) {
        const size_t longueur = size_t(parcours.LongueurChemin());
        // Children of a path at the limit would be too long, so they are skipped; the path itself
        // is still tested below.
        if (longueur >= maximum) parcours.SauteSousArbre();
        if (longueur > maximum || !parcours.EstFinDeMot()) continue;
        const std::string c = parcours.Chemin();
        const size_t i = c.find(w);
        if (i == std::string::npos || c == w) continue;
        // REFAIRES splits into RE and S around FAIRE. As c differs from w, at least one side is
        // not empty, so the last branch always has letters behind.
        const std::string avant = c.substr(0, i), apres = c.substr(i + w.size());
        if (!avant.empty() && !apres.empty()) lignes.push_back(Ligne("%9s-%s-%s", avant, w, apres));
        else if (!avant.empty()) lignes.push_back(Ligne("%9s-%s", avant, w));
        else lignes.push_back(Ligne("          %s-%s", w, apres));
    }
    return lignes;
}

std::string TitreBenjamins(std::string_view mot, int n, int32_t nb) {
    const std::string w(mot);
    char t[128];
    // Zero takes the singular, as in French. The two hex escapes are the UTF-8 bytes of "à".
    if (n >= 2)
        std::snprintf(t, sizeof t, "%sde 1 \xC3\xA0 %d lettres de %s : %d %s", nb >= 2 ? "Benjamins " : "Benjamin ", n,
                      w.c_str(), int(nb), nb >= 2 ? "solutions " : "solution ");
    else
        std::snprintf(t, sizeof t, "%sde 1 lettre de %s : %d %s", nb >= 2 ? "Benjamins " : "Benjamin ", w.c_str(),
                      int(nb), nb >= 2 ? "solutions " : "solution ");
    return t;
}

std::string TitreProlongements(std::string_view mot, int32_t nb) {
    const std::string w(mot);
    char t[96];
    std::snprintf(t, sizeof t, "%s de %s : %d %s", nb >= 2 ? "Prolongements" : "Prolongement", w.c_str(), int(nb),
                  nb >= 2 ? "solutions " : "solution ");
    return t;
}

ToucheBenjamins ToucheMotBenjamins(char touche) {
    // Only unaccented letters pass, and the key is merely classified: nothing is converted here.
    if ((touche >= 'A' && touche <= 'Z') || (touche >= 'a' && touche <= 'z')) return ToucheBenjamins::Acceptee;
    if (touche == '\b') return ToucheBenjamins::Effacement;
    if (touche == '\r') return ToucheBenjamins::Recherche;
    if (touche == 27) return ToucheBenjamins::Ferme;
    return ToucheBenjamins::Refusee;
}

ToucheBenjamins ToucheLongueurBenjamins(char touche) {
    if (touche >= '1' && touche <= '9') return ToucheBenjamins::Acceptee;
    if (touche == '\b') return ToucheBenjamins::Effacement;
    if (touche == '\r' || touche == 27) return ToucheBenjamins::VersMot;
    return ToucheBenjamins::Refusee;
}

// "5" gives 5, while "", "0" and "12" leave the current length.
int LongueurSaisie(std::string_view texte, int actuelle) {
    if (texte.size() != 1 || texte[0] < '1' || texte[0] > '9') return actuelle;
    return texte[0] - '0';
}

std::vector<std::string> MotsDeLaGrille(Moteur& moteur, Partie& partie, const char* motBase, const uint8_t* graphe) {
    char filtre[kTailleFiltreMot];
    // The search reads its settings from the engine, so the user's filter is set aside and put
    // back after it. scoreCible is not saved: it ends at -1 whatever it held.
    std::memcpy(filtre, moteur.filtreMot, sizeof filtre);
    moteur.filtreMot[0] = 0;
    moteur.scoreCible = 0;
    RechercheMot(moteur, partie, partie.coupCourant, true, graphe);
    moteur.scoreCible = -1;
    std::memcpy(moteur.filtreMot, filtre, sizeof filtre);
    std::vector<std::string> mots;
    const int n = std::min<int>(moteur.nbListeAnnexe, kNbSolutionsCoup);
    // strnlen stops at the field size, in case a word fills it without a terminator.
    for (int i = 0; i < n; ++i) mots.emplace_back(moteur.listeAnnexe[i].mot, strnlen(moteur.listeAnnexe[i].mot, kTailleMotSolution));
    // The base word is added even if the board already gave it, so it can appear twice.
    if (motBase != nullptr && motBase[0] != 0) mots.emplace_back(motBase);
    std::sort(mots.begin(), mots.end());
    return mots;
}

std::string DefinitionBenjamin(DefinitionsArbitrage& definitions, uint8_t typeListe, std::string_view ligne) {
    if (typeListe > 1) return {};
    char mot[64] = {};
    // A string_view has no terminator, hence the explicit length; at most 63 characters are kept.
    std::snprintf(mot, sizeof mot, "%.*s", int(ligne.size()), ligne.data());
    // "        RE-FAIRE" becomes REFAIRE, the form looked up.
    caracteres::ElimineCar(mot, ' ');
    caracteres::ElimineCar(mot, '-');
    definitions.EffaceDefinitions();
    definitions.AfficheDefinitions(definitions.NumeroMot(mot, false, true, false), false, false);
    return definitions.Lignes().empty() ? std::string() : definitions.Lignes().front().texte;
}

}  // namespace zozodurad
