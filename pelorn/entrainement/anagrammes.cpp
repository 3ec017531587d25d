#include "pelorn/entrainement/anagrammes.h"

#include <algorithm>

namespace pelorn {

namespace {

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
        const int d = p.Profondeur();
        while (profondeurPlacee >= d) rend(profondeurPlacee--);
        const int lettre = graphe::Lettre(p.NoeudCourant()) + 1;
        int8_t pris;
        if (c.utilise[lettre] < c.dispo[lettre]) pris = static_cast<int8_t>(lettre);
        else if (c.utilise[kJoker] < c.dispo[kJoker]) pris = kJoker;
        else {
            p.SauteSousArbre();
            continue;
        }
        ++c.utilise[pris];
        source[d] = pris;
        profondeurPlacee = d;
        const bool auBout = longueur > 0 && d >= longueur - 1;
        if ((longueur == 0 || auBout) && p.EstFinDeMot() && !mot(p.Chemin(), d + 1)) break;
        if (auBout) p.SauteSousArbre();
    }
    while (profondeurPlacee >= 0) rend(profondeurPlacee--);
}

}  // namespace

CompteLettres CompteLettres::De(std::string_view tirage) {
    CompteLettres c;
    for (char ch : tirage) {
        if (ch == '?') ++c.dispo[kJoker];
        else if (ch >= 'A' && ch <= 'Z') ++c.dispo[ch - 'A' + 1];
    }
    return c;
}

ResultatMots ChercheAnagrammes(const MoteurMots& moteur, CompteLettres& compte, int longueur, Genre genre) {
    ResultatMots r;
    if (longueur < 1 || longueur > kLongueurMaxRecherche) return r;
    const size_t capacite = Capacite(genre);
    const bool arrete = genre == Genre::Solutions;
    Parcourt(moteur, compte, longueur, [&](const char* chemin, int) {
        ++r.trouves;
        if (r.mots.size() < capacite) r.mots.emplace_back(chemin);
        else r.plein = true;
        return !(arrete && r.mots.size() >= capacite);
    });
    return r;
}

namespace {

// The words of exactly `longueur` letters that hold the letters counted in `besoin` (`reste` of
// them, `requises` the letters with a count).
ResultatMots MotsContenant(const MoteurMots& moteur, std::array<int8_t, 26> besoin, int reste,
                           const std::vector<int>& requises, int longueur, size_t capacite) {
    ResultatMots r;
    LettresSousNoeuds& sous = moteur.LettresSous();
    graphe::ParcoursGraphe p(moteur.Graphe(), moteur.NbNoeuds());
    int8_t prise[graphe::ParcoursGraphe::kNbProfondeurs] = {};  // needed letter taken at each depth, or -1
    int profondeurPlacee = -1;
    auto rend = [&](int d) {
        if (prise[d] >= 0) ++besoin[prise[d]], ++reste;
    };
    while (p.Suivant()) {
        const int d = p.Profondeur();
        while (profondeurPlacee >= d) rend(profondeurPlacee--);
        const uint32_t n = p.NumeroCourant();
        const int lettre = graphe::Lettre(p.NoeudCourant());
        const bool requise = besoin[lettre] > 0;
        // The words through this node: room left for the needed letters after this one, long
        // enough, and holding those letters.
        if (d + 1 + reste - requise > longueur || d + sous.Hauteur(n) < longueur || !sous.Contient(n, besoin, requises)) {
            p.SauteSousArbre();
            continue;
        }
        prise[d] = -1;
        if (requise) {
            --besoin[lettre], --reste;
            prise[d] = static_cast<int8_t>(lettre);
        }
        profondeurPlacee = d;
        if (d + 1 < longueur) continue;
        if (reste == 0 && p.EstFinDeMot()) {
            ++r.trouves;
            if (r.mots.size() < capacite) r.mots.emplace_back(p.Chemin());
            else r.plein = true;
        }
        p.SauteSousArbre();
    }
    return r;
}

}  // namespace

ResultatMots ChercheMotsContenant(const MoteurMots& moteur, std::string_view lettres, int longueurMin, int longueurMax,
                                  Genre genre, int& longueur) {
    longueur = 0;
    if (moteur.NbNoeuds() == 0) return {};
    std::array<int8_t, 26> besoin{};
    int reste = 0;
    for (char ch : lettres)
        if (ch >= 'A' && ch <= 'Z') ++besoin[ch - 'A'], ++reste;
    std::vector<int> requises;
    for (int x = 0; x < 26; ++x)
        if (besoin[x] > 0) requises.push_back(x);
    const int premiere = std::max(longueurMin, std::max(reste, 1));
    for (int l = premiere; l <= std::min(longueurMax, kLongueurMaxRecherche); ++l) {
        ResultatMots r;
        if (l == premiere && !moteur.LettresSousEnPlace()) {
            // The first length as the anagrams are sought, the rest of the word in jokers, until
            // a draw has needed the letters below the nodes: most draws have words there.
            CompteLettres c;
            for (int x = 0; x < 26; ++x) c.dispo[x + 1] = besoin[x];
            c.dispo[0] = static_cast<int8_t>(l - reste);
            r = ChercheAnagrammes(moteur, c, l, genre);
        } else {
            r = MotsContenant(moteur, besoin, reste, requises, l, Capacite(genre));
        }
        if (!r.mots.empty()) {
            longueur = l;
            return r;
        }
    }
    return {};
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

bool MotInvariable(MoteurMots& moteur, std::string_view mot, bool infoInvariables, int32_t& numero,
                   definitions::ProblemeDefinitions* probleme) {
    numero = moteur.NumeroMot(mot);
    if (!infoInvariables) return true;
    // Definition numbers missing or unreadable say nothing of the word: no mark rather than a mark
    // on every word; an unusable file is told as every definition lookup tells it.
    definitions::ProblemeDefinitions numeros;
    const definitions::NumerosMot definitionsMot = moteur.NumerosDefinitions(numero, &numeros);
    if (definitions::ProblemeADire(numeros)) {
        definitions::RetientProbleme(probleme, std::move(numeros));
        return false;
    }
    if (!moteur.NumerosOuverts()) return false;
    for (int32_t d : definitionsMot) {
        if (d == 0) continue;
        definitions::ProblemeDefinitions lu;
        const bool invariable = moteur.DefinitionInvariable(d, &lu);
        definitions::RetientProbleme(probleme, std::move(lu));
        if (!invariable) return false;
    }
    return true;
}

void MarqueInvariables(MoteurMots& moteur, SolutionsTirage& s, bool infoInvariables,
                       definitions::ProblemeDefinitions* probleme) {
    if (probleme != nullptr) *probleme = {};
    for (Solution& sol : s.solutions) {
        definitions::ProblemeDefinitions lu;
        sol.invariable = MotInvariable(moteur, sol.mot, infoInvariables, sol.numero, &lu);
        definitions::RetientProbleme(probleme, std::move(lu));
    }
}

}  // namespace pelorn
