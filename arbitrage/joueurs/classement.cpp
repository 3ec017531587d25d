#include "arbitrage/joueurs/classement.h"

#include <algorithm>
#include <cstring>

#include "arbitrage/joueurs/champs_resultats.h"

namespace zozodurad {

bool TableVide(const Joueur& j) { return std::strncmp(j.nom, kNomTableVide, sizeof j.nom) == 0; }

int EntreeSerie(const Partie& partie) {
    const int n = partie.regles.numeroPartieSerie;
    if (n > kNbPartiesSerie) return -1;
    return n > 0 ? n - 1 : 0;
}

namespace {

// 1 + the number of tables among `compte` whose score is strictly higher.
int Rang(const int64_t* scores, const bool* compte, int n, int64_t score) {
    int rang = 1;
    for (int i = 0; i < n; ++i)
        if (compte[i] && scores[i] > score) ++rang;
    return rang;
}

// The cumulative view shows the series total of each table as it stands after the last move.
void RafraichitScores(Partie& p, int g) {
    const int dernier = std::clamp<int>(p.coupCourant, 1, kNbCoups) - 1;
    for (int i = 0; i < TablesEnUsage(p); ++i) {
        Joueur& j = p.tables[i];
        j.scoresSerie[g] = j.cumuls[dernier] - j.pointsAvertissements;
        int64_t total = 0;
        for (int32_t s : j.scoresSerie) total += s;
        j.totalSerie = int32_t(total);
    }
}

}  // namespace

void CalculeClassement(Partie& partie, bool vueCumulee) {
    const int m = partie.coupCourant;
    const int g = EntreeSerie(partie);
    if (g < 0 || m <= 0) return;
    const int n = std::min<int>(std::max<int>(partie.nbTables, 0), kNbTables);
    const int dernier = std::min(m, kNbCoups) - 1;
    const int32_t top = partie.coups[dernier].topCumule;

    partie.topsSerie[g] = top;
    int64_t scores[kNbTables] = {};
    bool classe[kNbTables] = {};     // ranked: not vacant, points entered
    bool officiel[kNbTables] = {};   // ranked and not «open»
    bool existe = false;
    for (int i = 0; i < n; ++i) {
        Joueur& j = partie.tables[i];
        const int32_t total = j.cumuls[dernier];
        j.scoresSerie[g] = total - j.pointsAvertissements;
        classe[i] = total >= 0 && !TableVide(j);
        officiel[i] = classe[i] && j.joueurOpen == 0;
        existe = existe || classe[i];
        scores[i] = int64_t(total) - j.pointsAvertissements;
        if (vueCumulee) scores[i] += j.cumulPrecedent;
    }

    if (vueCumulee) {
        for (int i = 0; i < n; ++i)
            partie.tables[i].ordreSerie[g] = officiel[i] ? Rang(scores, officiel, n, scores[i]) : 0;
        return;
    }

    if (!existe || top == 0) return;
    for (int i = 0; i < n; ++i) {
        Joueur& j = partie.tables[i];
        j.rangsSerie[g] = officiel[i] ? Rang(scores, officiel, n, scores[i]) : 0;
        j.ordreSerie[g] = classe[i] ? Rang(scores, classe, n, scores[i]) : 0;
    }

    // Series: the games played so far, previous points added when there are some.
    // The games of the series so far, this one always included (entries past them hold 0).
    const int nbParties = std::min<int>(std::max<int>(partie.regles.nbPartiesSerie, g + 1), kNbPartiesSerie);
    int64_t serie[kNbTables] = {};
    bool enSerie[kNbTables] = {};
    for (int i = 0; i < n; ++i) {
        Joueur& j = partie.tables[i];
        int64_t total = 0;
        for (int k = 0; k < nbParties; ++k) total += j.scoresSerie[k];
        j.totalSerie = int32_t(total);
        serie[i] = j.cumulPrecedent > 0 ? total + j.cumulPrecedent : total;
        // A series score of 0 (nothing played in the series) is not ranked, nor a vacant table.
        enSerie[i] = serie[i] != 0 && !TableVide(j);
    }
    for (int i = 0; i < n; ++i)
        if (enSerie[i]) partie.tables[i].rangCumul = int8_t(Rang(serie, enSerie, n, serie[i]));
}

void ClasseTables(Partie& partie, Rangement r) {
    switch (r) {
    case Rangement::Partie: CalculeClassement(partie); return;
    case Rangement::VueCumulee: {
        CalculeClassement(partie, true);
        const int g = EntreeSerie(partie);
        if (g >= 0) RafraichitScores(partie, g);
        return;
    }
    case Rangement::Imprime:
    case Rangement::ImprimeCumul: {
        if (r == Rangement::ImprimeCumul) {
            const int n = std::clamp<int>(partie.coupCourant, 0, kNbCoupsJouables);
            const int nbParties = std::clamp<int>(partie.regles.numeroPartieSerie, 0, kNbPartiesSerie);
            if (nbParties > 0) partie.topsSerie[nbParties - 1] = n > 0 ? partie.coups[n - 1].topCumule : 0;
        }
        CalculeClassement(partie);
        for (int t = 0; t < TablesEnUsage(partie); ++t) partie.tables[t].marqueImpression = 0;
        return;
    }
    }
}

}  // namespace zozodurad
