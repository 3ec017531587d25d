/*
 * Finds the words that a stock of letters can spell by walking the word graph, with '?' standing
 * for any letter. Parcourt does the walk for both searches: ChercheAnagrammes asks it for one
 * exact length, ChercheMotsContenus for words of any length. The letter counts passed in are
 * working state, changed during the walk and given back as they came. PrepareSolutions builds the
 * trainer's list, whose flags the two Marque functions fill in afterwards.
 */
#include "pelorn/training/anagrammes.h"

namespace pelorn {

namespace {

// Index of the jokers in the counts; the letters A to Z take 1 to 26.
constexpr int kJoker = 0;

// Walks the graph with the letters of `compte`; at every accepted node whose path is a word,
// `mot` is called with the path and its length (it returns false to stop the walk). `longueur`
// bounds the depth (0: no bound, every accepted word end is reported).
template <typename F>
void Parcourt(const MoteurMots& moteur, CompteLettres& c, int longueur, F&& mot) {
    if (moteur.NbNoeuds() == 0) return;
    graphe::ParcoursGraphe p(moteur.Graphe(), moteur.NbNoeuds());
    int8_t source[graphe::ParcoursGraphe::kNbProfondeurs] = {};  // pair taken at each depth
    int profondeurPlacee = -1;
    auto rend = [&](int d) { --c.utilise[source[d]]; };
    while (p.Suivant()) {
        // The walk can climb several levels at once, so what was taken at depth d and deeper is
        // given back before this node takes its own letter.
        const int d = p.Profondeur();
        while (profondeurPlacee >= d) rend(profondeurPlacee--);
        const int lettre = graphe::Lettre(p.NoeudCourant()) + 1;
        int8_t pris;
        // A real letter is spent before a joker.
        if (c.utilise[lettre] < c.dispo[lettre]) pris = static_cast<int8_t>(lettre);
        else if (c.utilise[kJoker] < c.dispo[kJoker]) pris = kJoker;
        else {
            // No letter left for this node, so nothing below it can be spelled. Nothing was taken
            // at this depth either.
            p.SauteSousArbre();
            continue;
        }
        ++c.utilise[pris];
        source[d] = pris;
        profondeurPlacee = d;
        const bool auBout = longueur > 0 && d >= longueur - 1;
        // On this break the letters of the path are still taken; the loop after the walk returns
        // them.
        if ((longueur == 0 || auBout) && p.EstFinDeMot() && !mot(p.Chemin(), d + 1)) break;
        if (auBout) p.SauteSousArbre();
    }
    while (profondeurPlacee >= 0) rend(profondeurPlacee--);
}

}  // namespace

CompteLettres CompteLettres::De(std::string_view tirage) {
    CompteLettres c;
    for (char ch : tirage) {
        // Characters other than '?' and capital A to Z are ignored.
        if (ch == '?') ++c.dispo[kJoker];
        else if (ch >= 'A' && ch <= 'Z') ++c.dispo[ch - 'A' + 1];
    }
    return c;
}

ResultatMots ChercheAnagrammes(const MoteurMots& moteur, CompteLettres& compte, int longueur, Genre genre) {
    ResultatMots r;
    if (longueur < 1 || longueur > kLongueurMaxRecherche) return r;
    const size_t capacite = Capacite(genre);
    // Genre::Solutions stops once its capacity is reached, so trouves stops there too. Other kinds
    // walk on, count every word and set plein when one does not fit.
    const bool arrete = genre == Genre::Solutions;
    Parcourt(moteur, compte, longueur, [&](const char* chemin, int) {
        ++r.trouves;
        if (r.mots.size() < capacite) r.mots.emplace_back(chemin);
        else r.plein = true;
        return !(arrete && r.mots.size() >= capacite);
    });
    return r;
}

std::vector<std::string> ChercheMotsContenus(const MoteurMots& moteur, CompteLettres& compte) {
    std::vector<std::string> mots;
    Parcourt(moteur, compte, 0, [&](const char* chemin, int) {
        mots.emplace_back(chemin);
        return true;
    });
    return mots;
}

SolutionsTirage PrepareSolutions(const MoteurMots& moteur, std::string_view tirage) {
    SolutionsTirage s;
    CompteLettres c = CompteLettres::De(tirage);
    s.nbJokers = c.Jokers();
    if (tirage.empty()) return s;
    const ResultatMots r = ChercheAnagrammes(moteur, c, static_cast<int>(tirage.size()), Genre::Solutions);
    for (const std::string& m : r.mots) s.solutions.push_back(Solution{m});
    return s;
}

void MarqueNouveautes(const MoteurMots& moteur, SolutionsTirage& s, bool infoNouveautes) {
    for (Solution& sol : s.solutions) sol.nouveau = infoNouveautes && moteur.MotNouveau(sol.mot);
}

bool MotInvariable(MoteurMots& moteur, std::string_view mot, bool infoInvariables, int32_t& numero) {
    // Set before the early return, so the caller gets the number even with the option off.
    numero = moteur.NumeroMot(mot);
    if (!infoInvariables) return true;
    for (int32_t d : moteur.NumerosDefinitions(numero))
        if (d != 0 && !moteur.DefinitionInvariable(d)) return false;
    return true;
}

void MarqueInvariables(MoteurMots& moteur, SolutionsTirage& s, bool infoInvariables) {
    for (Solution& sol : s.solutions) sol.invariable = MotInvariable(moteur, sol.mot, infoInvariables, sol.numero);
}

}  // namespace pelorn
