#pragma once
// Whole games played with random draws, the engine compared with the brute-force reference at
// every move (shared by the quick tests and the long ones).
#include <gtest/gtest.h>

#include "plateforme/alea.h"
#include "tests/arbitrage/modele/moteur_aides.h"

namespace moteur_essais {

// A small list over a few letters, dense enough for long games: two-letter words, three-letter
// words and longer ones drawn from frequent letters, and words with repeated letters (several
// jokers on one letter).
inline std::vector<std::string> ListeEssai() {
    plateforme::GenerateurC g(2024);
    const std::string voyelles = "AEIOU";
    const std::string consonnes = "LNRSTMPDCBZ";
    const std::string frequentes = "EEAAISNRTLOUE";
    std::set<std::string> mots;
    for (char c : consonnes)
        for (char v : voyelles) {
            if (g.rand() % 2) mots.insert(std::string{c, v});
            if (g.rand() % 3 == 0) mots.insert(std::string{v, c});
        }
    mots.insert({"AA", "AI", "EU", "OU", "ZA", "QI", "KA", "XI", "EX"});
    const std::string toutes = voyelles + consonnes + "KXQ";
    while (mots.size() < 420) mots.insert(std::string{toutes[size_t(g.rand()) % toutes.size()],
                                                      voyelles[size_t(g.rand()) % voyelles.size()],
                                                      toutes[size_t(g.rand()) % toutes.size()]});
    while (mots.size() < 820) {
        const int n = 4 + g.rand() % 5;
        std::string m;
        for (int i = 0; i < n; ++i)
            m += (i % 2) ? voyelles[size_t(g.rand()) % voyelles.size()] : frequentes[size_t(g.rand()) % frequentes.size()];
        mots.insert(m);
    }
    for (const char* m : {"ELLE", "ESSES", "EEE", "ASSES", "TETES", "SEL", "SELS", "ENTREES", "RESTEES",
                          "LISSEES", "ETE", "ETES", "NEE", "NEES", "ETETEES"})
        mots.insert(m);
    return {mots.begin(), mots.end()};
}

inline const std::map<char, int> kSacEssai = {{'A', 9}, {'E', 15}, {'I', 8}, {'O', 6}, {'U', 6}, {'L', 5}, {'N', 6},
                                       {'R', 6}, {'S', 6},  {'T', 6}, {'M', 3}, {'P', 2}, {'D', 3}, {'C', 2},
                                       {'B', 2}, {'Z', 1},  {'K', 1}, {'X', 1}, {'Q', 1}, {'?', 2}};

struct Options {
    bool septSurHuit = false;
    bool variantesJokers = true;   // also search each rack with 1 and 2 of its letters made jokers
    bool reglesSpeciales = false;  // 6 letters at most, two bonuses of one length, a negative one
    int parties = 1;
    int coupsMax = 36;
    uint32_t graine = 1;
    bool sacParDefaut = false;
};

inline int TotalSac(const Partie& p) {
    int n = 0;
    for (int x = 0; x < kNbLettres; ++x) n += p.lettres[x].dansSac;
    return n;
}

inline char TireLettre(Partie& p, plateforme::GenerateurC& g) {
    int n = g.rand() % TotalSac(p);
    for (int x = 0; x < kNbLettres; ++x) {
        if (n < p.lettres[x].dansSac) {
            --p.lettres[x].dansSac;
            return x == 0 ? '?' : char('A' + x - 1);
        }
        n -= p.lettres[x].dansSac;
    }
    return 0;
}

inline void RendLettre(Partie& p, char c) { ++p.lettres[c == '?' ? 0 : c - 'A' + 1].dansSac; }

// Searches the current move with the engine and the reference and compares them; returns the
// reference's placements.
inline std::set<Trouvee> Verifie(Moteur& moteur, Partie& partie, const uint8_t* graphe, const std::string& contexte) {
    const int m = partie.coupCourant;
    moteur.RecalculeCoup(partie, m, graphe);
    const std::set<Trouvee> ref = PlacementsDeReference(moteur, partie, graphe);
    CompareAvecReference(moteur.resultats[size_t(m)], ref, contexte + " tirage " + partie.coups[m].tirage);
    // The generation alone (the benchmarks' reference) scores the same placements and leaves the
    // move's results as they were. ("7 sur 8" passes may find a placement twice: not compared.)
    if (!partie.regles.septSurHuit) {
        const ResultatsCoup avant = moteur.resultats[size_t(m)];
        const Moteur::GenerationBrute brute = moteur.GenereSeulement(partie, m, graphe);
        int64_t somme = 0;
        for (const Trouvee& t : ref) somme += t.score;
        EXPECT_EQ(brute.placements, int64_t(ref.size())) << contexte << " tirage " << partie.coups[m].tirage;
        EXPECT_EQ(brute.sommeScores, somme) << contexte << " tirage " << partie.coups[m].tirage;
        const ResultatsCoup& apres = moteur.resultats[size_t(m)];
        EXPECT_EQ(apres.nbPlacements, avant.nbPlacements);
        EXPECT_EQ(apres.solutions.nb, avant.solutions.nb);
        for (int i = 0; i < apres.solutions.nb; ++i) EXPECT_EQ(DeSolution(apres.solutions[i]), DeSolution(avant.solutions[i]));
    }
    return ref;
}

// Plays a placement found on the engine's board as move m; returns the rack letters left. In
// "7 sur 8" a letter missing from the rack comes from the bag.
inline std::string JoueTrouvee(Moteur& moteur, Partie& partie, const Trouvee& choix, const std::string& tirage, int m,
                               const uint8_t* graphe) {
    Solution s{};
    s.direction = uint8_t(choix.sens);
    s.ligne = uint8_t(choix.ligne);
    s.colonne = uint8_t(choix.colonne);
    std::snprintf(s.mot, kTailleMotSolution, "%s", choix.mot.c_str());
    std::string reste = tirage;
    for (size_t i = 0; i < choix.mot.size(); ++i) {
        const int l = choix.ligne + (choix.sens ? int(i) : 0), c = choix.colonne + (choix.sens ? 0 : int(i));
        if (moteur.grille(l, c).Occupee()) continue;
        const char x = choix.mot[i];
        const bool joker = x >= 'a' && x <= 'z';
        const char maj = joker ? char(x - 'a' + 'A') : x;
        PoseTuile(moteur.grille, l, c, maj, joker ? 0 : partie.lettres[maj - 'A' + 1].valeur, uint8_t(m));
        const size_t ou = reste.find(joker ? '?' : maj);
        if (ou != std::string::npos) reste.erase(ou, 1);
        else --partie.lettres[joker ? 0 : maj - 'A' + 1].dansSac;
    }
    MajMasques(moteur.grille, s, graphe);
    return reste;
}

// Plays games with random draws; at each move the engine and the reference are compared on the
// rack (and on the rack with jokers in place of letters), then a placement of the reference's list
// is played. Returns the number of positions compared.
inline int JoueParties(const uint8_t* graphe, const Options& o) {
    int positions = 0;
    // The graph's form, built once as the program builds the one of its list when it loads.
    const FormeGraphe forme(graphe, FormeGraphe::NbNoeudsAtteints(graphe));
    plateforme::GenerateurC g(o.graine);
    for (int partieNo = 0; partieNo < o.parties; ++partieNo) {
        auto partie = NouvellePartie("", o.sacParDefaut ? std::map<char, int>{} : kSacEssai);
        partie->regles.septSurHuit = o.septSurHuit ? 1 : 0;
        if (o.reglesSpeciales) {
            partie->regles.maxPlacees = 6;
            partie->regles.bonusActif[1] = 1;
            partie->regles.bonusLongueur[1] = 6;
            partie->regles.bonusValeur[1] = 20;
            partie->regles.bonusActif[2] = 1;
            partie->regles.bonusLongueur[2] = 6;
            partie->regles.bonusValeur[2] = -7;
        }
        auto moteur = CreeMoteur();
        VideGrille(moteur->grille, *partie);
        std::string reliquat;
        const int lettres = partie->regles.septSurHuit ? partie->regles.tailleTirage - 1 : partie->regles.tailleTirage;
        for (int m = 0; m < o.coupsMax && m < kNbCoups - 1; ++m) {
            partie->coupCourant = int8_t(m);
            std::string tirage = reliquat;
            while (int(tirage.size()) < lettres && TotalSac(*partie) > 0) tirage += TireLettre(*partie, g);
            if (tirage.empty()) break;
            const std::string contexte = "partie " + std::to_string(partieNo) + " coup " + std::to_string(m);
            if (o.variantesJokers) {
                // The same board with one, then two letters of the rack turned into jokers.
                for (int j = 1; j <= 2 && j <= int(tirage.size()); ++j) {
                    std::string avecJokers = tirage;
                    for (int k = 0; k < j; ++k) avecJokers[size_t(k)] = '?';
                    std::snprintf(partie->coups[m].tirage, kTailleTirage, "%s", avecJokers.c_str());
                    Verifie(*moteur, *partie, graphe, contexte);
                    ++positions;
                    if (::testing::Test::HasFatalFailure()) return positions;
                }
            }
            std::snprintf(partie->coups[m].tirage, kTailleTirage, "%s", tirage.c_str());
            const std::set<Trouvee> ref = Verifie(*moteur, *partie, graphe, contexte);
            ++positions;
            if (::testing::Test::HasFatalFailure()) return positions;
            if (ref.empty()) {
                for (char c : tirage) RendLettre(*partie, c);
                reliquat.clear();
                if (TotalSac(*partie) < lettres) break;
                continue;
            }
            // A placement among the 30 best.
            std::vector<Trouvee> tri(ref.begin(), ref.end());
            std::stable_sort(tri.begin(), tri.end(), [](const Trouvee& a, const Trouvee& b) { return a.score > b.score; });
            const Trouvee& choix = tri[size_t(g.rand()) % std::min<size_t>(tri.size(), 30)];
            const std::string reste = JoueTrouvee(*moteur, *partie, choix, tirage, m, graphe);
            reliquat = reste;
            if (TotalSac(*partie) == 0 && reliquat.empty()) break;
        }
    }
    return positions;
}

}  // namespace moteur_essais
