// Checks of a move's entries: missing points, owed averages, solos deserved or no longer
// deserved. A failed check keeps the cell at fault for the command that shows it.
#include <algorithm>

#include "arbitrage/coups/arbitrage.h"

namespace zozodurad {

// Relies on the cell kept by the last check; a negative table means nothing is at fault and the
// selection stays.
void Arbitrage::VaCelluleFautive() {
    if (tableFautive < 0) return;
    Sonne(kSonAttention2);
    SelectionneCellule(tableFautive, coupFautif);
}

// An average (20 to 24) needs at least one point. The plain flat penalty, exactly 25, is let
// through even without points. The search goes table by table and stops at the first fault, so one
// call reports one cell.
bool Arbitrage::VerifieMoyennes() {
    const int fin = std::min<int>(partie_.coupCourant, kNbCoups);
    for (int t = 0; t < NbTables(); ++t)
        for (int m = 0; m < fin; ++m) {
            const int d = Decision(t, m);
            if (Points(t, m) < 1 && EstMoyenneOuPenalite(d) && d != kPenaliteForfaitaire) {
                tableFautive = t;
                coupFautif = m;
                return false;
            }
        }
    return true;
}

// A recorded 0 counts as noted; only a negative value is a missing entry. CalculeCumuls derives
// the move's completeness flag from this answer.
bool Arbitrage::TablesToutesNotees() const {
    const int m = Coup();
    for (int t = 0; t < NbTables(); ++t)
        if (EnJeu(t) && partie_.tables[t].points[m] < 0) return false;
    return true;
}

// A negative coup checks every move before coupCourant for the tables in play; otherwise just that
// move is checked, for all tables. A zero passes only with a code of 20 or more, so 0 points with
// code 30 is accepted and 0 points with code 0 is a fault.
bool Arbitrage::VerifieScoresNuls(int coup) {
    const int fin = coup < 0 ? std::min<int>(partie_.coupCourant, kNbCoups) : coup + 1;
    for (int t = 0; t < NbTables(); ++t) {
        if (coup < 0 && !EnJeu(t)) continue;
        for (int m = coup < 0 ? 0 : coup; m < fin; ++m)
            if (Points(t, m) < 1 && Decision(t, m) < 20) {
                tableFautive = t;
                coupFautif = m;
                return false;
            }
    }
    return true;
}

// Looks for a solo not yet given: one table alone on the best score with a code below 10. A table
// still without points and without an average, penalty or zero ends the search, since it could
// still equal the best.
Arbitrage::Solo Arbitrage::ChercheSolo() {
    const int m = Coup();
    tableFautive = -1;
    if (partie_.regles.type == TypePartie::Simultane) return {};
    int32_t meilleur = 0;
    for (int t = 0; t < NbTables(); ++t) {
        if (Points(t, m) == -1 && Decision(t, m) < 20) return {};
        meilleur = std::max(meilleur, Points(t, m));
    }
    int n = 0, seule = -1;
    for (int t = 0; t < NbTables(); ++t)
        if (Points(t, m) == meilleur) {
            ++n;
            seule = t;
        }
    // The count is tested first because seule is still -1 when no table reaches the best score.
    if (n == 1 && Decision(seule, m) < 10) {
        tableFautive = seule;
        coupFautif = m;
        return {true, meilleur};
    }
    return {false, meilleur};
}

// Asks the same of the current table only and leaves the cell at fault alone; DonneSolo calls it
// before adding a solo.
Arbitrage::Solo Arbitrage::SoloPossible() const {
    const int m = Coup();
    int32_t meilleur = 0;
    for (int t = 0; t < NbTables(); ++t) {
        if (partie_.tables[t].points[m] == -1 && partie_.tables[t].decisions[m] < 20) return {};
        meilleur = std::max(meilleur, partie_.tables[t].points[m]);
    }
    int n = 0;
    for (int t = 0; t < NbTables(); ++t)
        if (partie_.tables[t].points[m] == meilleur) ++n;
    return {n < 2 && partie_.tables[tableCourante].points[m] == meilleur, meilleur};
}

// Withdraws at most one solo per call, after an entry has changed the ranking of the displayed
// move.
void Arbitrage::RevoitSolos() {
    const int m = Coup();
    const int courante = tableCourante;
    tableFautive = -1;
    coupFautif = m;
    bool unSolo = false;
    for (int t = 0; t < NbTables() && !unSolo; ++t) unSolo = EstSolo(Decision(t, m)) && Points(t, m) > 0;
    if (!unSolo) return;

    // Points without the solo bonus already added.
    auto ajustes = [&](int t) {
        return Points(t, m) - (partie_.tables[t].solos[m] ? int32_t(partie_.valeurSolo) : 0);
    };
    // Compared without bonus, a solo table showing 90 with a bonus of 10 counts for 80 and loses
    // its solo to another table's 85.
    int32_t meilleur = INT32_MIN;
    for (int t = 0; t < NbTables(); ++t) meilleur = std::max(meilleur, ajustes(t));
    int n = 0;
    for (int t = 0; t < NbTables(); ++t)
        if (ajustes(t) == meilleur) ++n;
    int cible = -1;
    for (int t = 0; t < NbTables() && cible < 0; ++t)
        if (EstSolo(Decision(t, m)) && ajustes(t) < meilleur) cible = t;
    // Here each solo table holds the best score, but a tie means nobody found it alone, so the
    // first solo found goes.
    if (cible < 0 && n > 1)
        for (int t = 0; t < NbTables() && cible < 0; ++t)
            if (EstSolo(Decision(t, m))) cible = t;
    if (cible < 0) return;

    Sonne(kSonAttention2);
    services_.Message("La table n° " + std::to_string(cible + 1) + " ne mérite plus de solo !");
    // The bonus flag is cleared together with the points, otherwise DonneSolo would take the bonus
    // off a second time.
    if (partie_.tables[cible].solos[m]) {
        Points(cible, m) -= partie_.valeurSolo;
        partie_.tables[cible].solos[m] = 0;
        // The table's cumulative cells lose the bonus too.
        CalculeCumuls(cible);
        services_.CelluleModifiee(cible, m);
    }
    tableFautive = cible;
    // The solo command works on the current table, so the selection must go to the target first.
    VaCelluleFautive();
    // The solo key on that table withdraws the solo layer; the selection then comes back.
    DonneSoloAvecFinPartieLevee();
    SelectionneCellule(courante, m);
}

}  // namespace zozodurad
