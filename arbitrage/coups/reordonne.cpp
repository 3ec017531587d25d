/*
 * Rebuilds a game's table list in ranking order and works out the place each table takes.
 * PlacesReordonnees computes the places without changing the game; ReordonneTables calls it,
 * copies each registration to its place in a blank work array, then writes the whole array back
 * over the game's tables. Points, solos, decisions and cumuls are not carried over, so the game
 * needs the new game's reset before entry goes on.
 */
#include "arbitrage/coups/reordonne.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "arbitrage/joueurs/classement.h"

namespace zozodurad {

namespace {

// Identity (name to federation), label and tournament block (cumulative rank to the partner's
// fields) of a table; the per-move fields stay cleared.
void CopieInscription(const Joueur& de, Joueur& vers) {
    // Copied field by field, so a new Joueur field is lost in the reseating unless it is added
    // here.
    std::memcpy(vers.nom, de.nom, sizeof vers.nom);
    std::memcpy(vers.licence, de.licence, sizeof vers.licence);
    std::memcpy(vers.serie, de.serie, sizeof vers.serie);
    std::memcpy(vers.club, de.club, sizeof vers.club);
    std::memcpy(vers.categorie, de.categorie, sizeof vers.categorie);
    std::memcpy(vers.federation, de.federation, sizeof vers.federation);
    std::memcpy(vers.libelleTable, de.libelleTable, sizeof vers.libelleTable);
    vers.rangCumul = de.rangCumul;
    vers.marqueImpression = de.marqueImpression;
    vers.totalSerie = de.totalSerie;
    std::memcpy(vers.rangsSerie, de.rangsSerie, sizeof vers.rangsSerie);
    std::memcpy(vers.scoresSerie, de.scoresSerie, sizeof vers.scoresSerie);
    std::memcpy(vers.ordreSerie, de.ordreSerie, sizeof vers.ordreSerie);
    std::memcpy(vers.pointsSerie, de.pointsSerie, sizeof vers.pointsSerie);
    std::memcpy(vers.nomPartenaire, de.nomPartenaire, sizeof vers.nomPartenaire);
    std::memcpy(vers.licencePartenaire, de.licencePartenaire, sizeof vers.licencePartenaire);
    std::memcpy(vers.seriePartenaire, de.seriePartenaire, sizeof vers.seriePartenaire);
    std::memcpy(vers.clubPartenaire, de.clubPartenaire, sizeof vers.clubPartenaire);
    std::memcpy(vers.categoriePartenaire, de.categoriePartenaire, sizeof vers.categoriePartenaire);
    std::memcpy(vers.federationPartenaire, de.federationPartenaire, sizeof vers.federationPartenaire);
}

// Leaves the points at 0, a real score, and not at the -1 of an empty cell, which VideArbitrage
// sets.
void EffaceJoueur(Joueur& j) {
    std::memset(static_cast<void*>(&j), 0, sizeof j);
}

}  // namespace

// Four tables, 1 fixed and 0 vacant, ranked 3, 1, 0, 2: table 1 stays, 3 takes place 0, 2 takes
// place 2, and 0 comes last; the result is {3, 1, 2, 0}.
std::vector<int> PlacesReordonnees(const Partie& partie, const std::vector<int>& ordre) {
    const int n = std::clamp<int>(partie.nbTables, 0, kNbTables);
    std::vector<int> place(static_cast<size_t>(n), -1);
    std::vector<bool> prise(kNbTables, false);
    for (int i = 0; i < n; ++i)
        if (partie.tables[i].tableFixe) place[size_t(i)] = i, prise[size_t(i)] = true;
    // Real tables first, in ranking order, then the vacant ones: a vacant table ranked early
    // must not take a place that the drop of the vacant tables then cuts off.
    for (int passe = 0; passe < 2; ++passe) {
        for (int r : ordre) {
            // Also passes over fixed tables and an index listed twice: both already have a place.
            if (r < 0 || r >= n || place[size_t(r)] >= 0) continue;
            if ((partie.tables[r].nom[0] == '-') != (passe == 1)) continue;
            const auto libre = std::find(prise.begin(), prise.end(), false);
            if (libre == prise.end()) break;
            *libre = true;
            place[size_t(r)] = static_cast<int>(libre - prise.begin());
        }
    }
    return place;
}

// `ordre` has to name each table of the game: one left out gets -1 and its registration is not
// copied.
void ReordonneTables(Partie& partie, const std::vector<int>& ordre) {
    const int n = std::clamp<int>(partie.nbTables, 0, kNbTables);
    auto travail = std::make_unique<Joueur[]>(kNbTables);
    for (int i = 0; i < kNbTables; ++i) EffaceJoueur(travail[size_t(i)]);
    std::vector<int32_t> cles1(kNbTables, -1), cles2(kNbTables, -1);

    const std::vector<int> place = PlacesReordonnees(partie, ordre);
    for (int r = 0; r < n; ++r) {
        const int i = place[size_t(r)];
        if (i < 0) continue;
        const Joueur& j = partie.tables[r];
        CopieInscription(j, travail[size_t(i)]);
        travail[size_t(i)].tableFixe = j.tableFixe;
        cles1[size_t(i)] = partie.clesJoueur1[r];
        cles2[size_t(i)] = partie.clesJoueur2[r];
    }

    const int g = std::max(EntreeSerie(partie), 0);
    int vides = 0;
    for (int i = 0; i < kNbTables; ++i) {
        partie.tables[i] = travail[size_t(i)];
        if (i < n) {
            // Set after the copy, which still holds the order from before the reseating.
            partie.tables[i].ordreSerie[g] = i;
            if (partie.tables[i].nom[0] == '-') ++vides;
        }
        partie.clesJoueur1[i] = cles1[size_t(i)];
        partie.clesJoueur2[i] = cles2[size_t(i)];
    }
    // With 12 tables, 2 of them vacant and seated last, 10 stay in the count.
    partie.nbTables = n - vides;
}

}  // namespace zozodurad
