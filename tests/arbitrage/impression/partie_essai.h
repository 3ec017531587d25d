#pragma once
// A hand-made game record for the printout tests: `nbTables` registered tables labelled "1".."n"
// named "JOUEUR n", `nbCoups` played moves whose top is 10 + m, table t scoring top - t.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "arbitrage/impression/classement.h"
#include "arbitrage/joueurs/classement.h"
#include "arbitrage/modele/partie.h"
#include "outils/parametres.h"

namespace essais_impression {

using namespace zozodurad;

inline std::unique_ptr<Partie> PartieEssai(int nbTables, int nbCoups) {
    auto p = std::make_unique<Partie>();
    p->regles.type = TypePartie::Club;
    p->regles.style = StylePartie::Normale;
    p->regles.tailleTirage = 7;
    std::strcpy(p->nomArbitre, "DUPONT Jean");
    p->nbTables = p->nbInscrits = nbTables;
    p->coupCourant = static_cast<int8_t>(nbCoups);
    int top = 0;
    for (int m = 0; m < nbCoups; ++m) {
        Coup& c = p->coups[m];
        std::snprintf(c.tirage, sizeof c.tirage, "%s", m == 0 ? "AEIRSTU" : "EEL?NRS");
        c.nbGardees = m == 0 ? 0 : 2;
        std::snprintf(c.solution.mot, sizeof c.solution.mot, "%s", m % 2 ? "RAISONS" : "SaLUER");
        c.solution.direction = static_cast<uint8_t>(m % 2);
        c.solution.ligne = static_cast<uint8_t>(7);
        c.solution.colonne = static_cast<uint8_t>(m % 15);
        c.solution.score = 10 + m;
        top += 10 + m;
        c.topCumule = top;
        c.joue = 1;
    }
    for (int t = 0; t < nbTables; ++t) {
        Joueur& j = p->tables[t];
        std::snprintf(j.libelleTable, sizeof j.libelleTable, "%u", static_cast<unsigned>(t + 1) % 10000u);
        std::snprintf(j.nom, sizeof j.nom, "JOUEUR %d", t + 1);
        int cumul = 0;
        for (int m = 0; m < nbCoups; ++m) {
            j.points[m] = std::max(0, 10 + m - t);
            cumul += j.points[m];
            j.cumuls[m] = cumul;
        }
    }
    return p;
}

// The record ranked as the session ranks it before a printout reads it (the game printout, the
// sheet's text form), given back for the printout.
inline const Partie& Classee(Partie& p) {
    ClasseTables(p, Rangement::Partie);
    return p;
}

// The ranking printout's preparation: the record ranked as the session ranks it, then ordered.
inline impression::Classement ClassePuisPrepare(Partie& partie, parametres::ParametresPartie& p, bool cumul,
                                                int premiereTable = 1) {
    ClasseTables(partie, cumul ? Rangement::ImprimeCumul : Rangement::Imprime);
    return impression::PrepareClassement(partie, p, cumul, premiereTable);
}

inline std::string LitFichier(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Compares with a golden file; KB_ECRIT_REFERENCES=1 rewrites it instead.
inline void CompareReference(const std::string& nom, const std::string& texte) {
    const std::string chemin = std::string(KB_DONNEES_IMPRESSION) + "/" + nom;
    if (std::getenv("KB_ECRIT_REFERENCES")) {
        std::ofstream(chemin, std::ios::binary) << texte;
        return;
    }
    EXPECT_EQ(LitFichier(chemin), texte) << nom;
}

}  // namespace essais_impression
