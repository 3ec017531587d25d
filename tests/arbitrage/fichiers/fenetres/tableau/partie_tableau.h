#pragma once
// A game played for the display board: five scripted moves (racks typed, words chosen, one
// joker) through the game model's play, with the board's painters called as the play calls
// them.
#include <cstring>
#include <memory>
#include <string>

#include "arbitrage/modele/jeu.h"
#include "arbitrage/modele/sac.h"
#include "outils/parametres.h"

namespace essais_tableau {

using namespace zozodurad;

struct CoupScripte {
    const char* nouvelles;  // letters drawn after the kept ones
    const char* mot;        // jokers in lower case
    int ligne, colonne;
    uint8_t sens;
    int score;
};

inline const CoupScripte kCoups[] = {
    {"AEIMNOS", "MAISON", 7, 3, kHorizontal, 24},
    {"UCRHTL", "SUCRE", 7, 6, kVertical, 14},  // the S on the board
    {"AI?E", "HoTEL", 11, 3, kHorizontal, 22},  // the E on the board, a joker for the O
    {"ZGRU", "GAIN", 4, 8, kVertical, 10},      // the N on the board
    {"BSE", "RUGES", 4, 6, kHorizontal, 16},    // the G on the board
};

struct PartieTableau {
    PartieTableau() : params(parametres::ParametresParDefaut()), partie(std::make_unique<Partie>()), sac(*partie),
                      grille(std::make_unique<Grille>()), jeu(*partie, sac, *grille) {
        AppliqueParametres(*partie, params);
        sac.PrepareSac(params);
        jeu.VideGrille();
    }

    // The draw of move m: the kept letters, then the new ones taken from the bag.
    void Tire(int m) {
        Chevalet& ch = sac.chevalet;
        int n = 0;
        while (n < kTailleTirage && ch.lettres[n] != 0) ++n;
        for (const char* c = kCoups[m].nouvelles; *c; ++c) {
            sac.PrendLettre(*c, true);
            ch.lettres[n++] = *c;
        }
    }

    Solution Sol(int m) const {
        const CoupScripte& c = kCoups[m];
        Solution s;
        std::strncpy(s.mot, c.mot, sizeof s.mot - 1);
        for (int k = 0; c.mot[k]; ++k)
            if (c.mot[k] >= 'a' && c.mot[k] <= 'z') s.masqueJoker |= 1u << k;
        s.ligne = uint8_t(c.ligne);
        s.colonne = uint8_t(c.colonne);
        s.direction = c.sens;
        s.score = c.score;
        return s;
    }

    parametres::ParametresPartie params;
    std::unique_ptr<Partie> partie;
    Sac sac;
    std::unique_ptr<Grille> grille;
    Jeu jeu;
};

}  // namespace essais_tableau
