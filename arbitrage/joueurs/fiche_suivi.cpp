/*
 * Turns one table's stored scores, tops and ranks into texts ready to show. Fiche checks the
 * table, then builds a column for each game and one for the whole series through Colonne, which
 * takes its average from MoyenneFiche. Ranks and the series total are read as the record holds
 * them, not computed here.
 */
#include "arbitrage/joueurs/fiche_suivi.h"

#include <algorithm>
#include <cstdio>

#include "arbitrage/joueurs/champs_resultats.h"
#include "arbitrage/joueurs/classement_actuel.h"
#include "plateforme/cp1252.h"

namespace zozodurad {

namespace {

// From this value up, a table's first decision means that it has no results to show.
constexpr uint8_t kHorsCompte = 100;

ColonneFiche Colonne(int64_t top, int64_t points, const std::string& rang) {
    ColonneFiche c;
    c.active = true;
    c.top = std::to_string(top);
    c.points = std::to_string(points);
    // 950 points for a top of 1000 give "-50".
    c.negatifs = points == top ? "Top" : std::to_string(points - top);
    c.moyenne = MoyenneFiche(points, top);
    c.rang = rang;
    return c;
}

bool Tsap(const std::string& identifiant) { return identifiant.size() == 10; }

}  // namespace

int NombrePartiesSuivies(const Partie& partie) {
    // The cap keeps the count within the record's series arrays.
    return std::min<int>(std::max(partie.regles.numeroPartieSerie, partie.regles.nbPartiesSerie), kNbPartiesSerie);
}

std::string MoyenneFiche(int64_t points, int64_t top) {
    if (points == 0) return "-";
    const std::string p = PourcentageDuTop(points, top);
    return p.empty() ? "-" : p + "%";
}

std::vector<std::string> NomsFiche(const Partie& partie) {
    std::vector<std::string> noms;
    for (int i = 0; i < TablesEnUsage(partie); ++i) {
        const Joueur& j = partie.tables[i];
        noms.push_back(partie.regles.partiePaires != 0 ? Champ(j.nom) + " ~ " + Champ(j.nomPartenaire) : Champ(j.nom));
    }
    return noms;
}

FicheTable Fiche(const Partie& partie, int table, int nombreParties) {
    FicheTable f;
    if (table < 0 || table >= TablesEnUsage(partie)) return f;
    const Joueur& j = partie.tables[table];
    f.table = plateforme::VersUtf8(Champ(j.libelleTable));
    f.open = j.joueurOpen != 0;
    char nav[32];
    std::snprintf(nav, sizeof nav, "Table %3d/%3d", table + 1, TablesEnUsage(partie));
    f.navigation = f.open ? "OPEN" : nav;
    // The label, the open mark and the navigation text are already set, so they show even without
    // results.
    if (j.decisions[0] >= kHorsCompte) return f;
    f.resultats = true;
    for (int k = 0; k < kNbPartiesSerie; ++k) {
        // The first game is shown whatever the count; a count of 2 fills indexes 0 and 1.
        if (k > 0 && nombreParties < k + 1) continue;
        f.parties[k] = Colonne(partie.topsSerie[k], j.scoresSerie[k], std::to_string(j.rangsSerie[k]));
    }
    // Adds the tops of all the slots, even those of games skipped above, in 64 bits.
    int64_t topCumule = 0;
    for (int32_t t : partie.topsSerie) topCumule += t;
    f.cumul = Colonne(topCumule, j.totalSerie, std::to_string(j.rangCumul));
    return f;
}

std::string TitreFiche(const std::string& identifiant) {
    return Tsap(identifiant) ? "Fiche de suivi TSAP" : "Fiche de suivi TRAP";
}

std::string CadreFiche(const std::string& identifiant) {
    return Tsap(identifiant) ? "Caractéristiques du TSAP" : "Caractéristiques du TRAP";
}

}  // namespace zozodurad
