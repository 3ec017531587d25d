// The referee's decisions: top and sub-top, warnings, solo, flat penalty, average, zero, and
// what follows each one (warning recount, the move's average, the table's cumulated points).
#include <algorithm>
#include <cstdio>

#include "arbitrage/coups/arbitrage.h"

namespace zozodurad {

namespace {

// The template may use at most two integers, in the order a, b. Text beyond the buffer is cut. In
// the warning templates, "%de" is the number followed by the letter e.
std::string Format(const char* modele, int a, int b) {
    char texte[512];
    std::snprintf(texte, sizeof texte, modele, a, b);
    return texte;
}

}  // namespace

// The top or the sub-top for the current table.
void Arbitrage::DonneValeur(int32_t w) {
    const int t = tableCourante, m = Coup();
    int d = Decision(t, m);
    int32_t v = w;
    // The flat penalty applies to a given score as well: 80 becomes 75, and 3 becomes 0 rather
    // than a negative value.
    if (d == kPenaliteForfaitaire) v = std::max(v - kPointsPenaliteForfaitaire, 0);
    // The new score replaces points that may include the bonus, so the solo and its flag go with
    // them.
    if (d == kCoucheSolo) {
        partie_.tables[t].solos[m] = 0;
        Decision(t, m) = uint8_t(d = 0);
    }
    Points(t, m) = v;
    valeurSaisie = v;
    texteCellule = std::to_string(v);
    // A score above zero cancels a recorded zero; a score of 0 goes through DonneZero, which sets
    // the code.
    if (v != 0 && EstZero(d)) Decision(t, m) = 0;
    if (v == 0) DonneZero(t);
    services_.CelluleModifiee(t, m);
    // The average reads the displayed move, so it is computed before the selection may move on.
    // The totals use t, saved at the start, and so still concern the table just scored.
    CalculeMoyenne();
    if (t < DerniereTableEnJeu()) TableSuivante();
    CalculeCumuls(t);
}

void Arbitrage::DonneTop() { DonneValeur(ScoreChoisi(Coup())); }

// A sub-top of -1 means none has been set, and the command then does nothing.
void Arbitrage::DonneSousTop() {
    if (partie_.coups[Coup()].sousTop != -1) DonneValeur(partie_.coups[Coup()].sousTop);
}

// The top or the sub-top for every table in play still without points.
void Arbitrage::ValeurPourTous(int32_t w) {
    const int m = Coup();
    const int courante = tableCourante;
    reportEnCours = true;
    for (int i = 0; i < NbTables(); ++i) {
        // Averages no longer allowed are withdrawn first; a table losing one on this move is back
        // to -1 with code 0 and receives the value like the others.
        RevoitMoyennes(i);
        const int d = Decision(i, m);
        int32_t v = Points(i, m);
        // Points already entered are kept, except under the flat penalty, where they are always
        // worked out again from the given value.
        if (v == -1 && d < 20 && !EstHorsJeu(Decision(i, 0))) v = w;
        else if (d == kPenaliteForfaitaire) v = std::max(w - kPointsPenaliteForfaitaire, 0);
        if (d < kCoucheHorsJeu) {
            Points(i, m) = v;
            if (v == 0) DonneZero(i);
            services_.CelluleModifiee(i, m);
            CalculeCumuls(i);
        }
    }
    reportEnCours = false;
    tableCourante = courante;
    OuvreCellule();
    CalculeMoyenne();
}

void Arbitrage::TopPourTous() { ValeurPourTous(ScoreChoisi(Coup())); }

void Arbitrage::SousTopPourTous() {
    if (partie_.coups[Coup()].sousTop != -1) ValeurPourTous(partie_.coups[Coup()].sousTop);
}

// Zero and negative values skip the reachability test. A sub-top of 0, once given to a table,
// records a zero.
bool Arbitrage::DefinitSousTop(int32_t v) {
    const int m = Coup();
    if (v <= 0 || scores_.Atteignable(m, v)) {
        partie_.coups[m].sousTop = v;
        return true;
    }
    Refuse("La valeur saisie est incorrecte");
    return false;
}

void Arbitrage::DemandeSousTop(bool pourTous) {
    const int v = services_.DemandeValeur(3, partie_.coups[Coup()].sousTop);
    if (v < 0) return;  // cancelled
    if (!DefinitSousTop(v)) return;
    pourTous ? SousTopPourTous() : DonneSousTop();
}

// Codes above 10 are left alone, so a warning can join an empty code or a plain solo only. It is
// first written as free; the recount then decides whether it is free or penalised, and the count
// tested below is the recounted one.
void Arbitrage::DonneAvertissement() {
    const int t = tableCourante, m = Coup();
    const int d = Decision(t, m);
    if (d > 10) return;
    avertissementDonne = !avertissementDonne;
    Decision(t, m) = d == 10 ? 11 : 1;
    RecompteAvertissements(t);
    services_.CelluleModifiee(t, m);
    const int c = partie_.tables[t].avertissements;
    const int f = partie_.avertissementsGratuits;
    if (c < f || !reglages_.AvertirPenalites()) return;
    // Reaching the free count exactly gives the last notice; going past it announces the penalty.
    // With 3 free warnings, the third shows the first message and the fourth the second.
    if (c == f) {
        Sonne(kSonDernierAvertissement);
        services_.Message(Format("ATTENTION %de avertissement !\n\r\rCe joueur a ATTEINT la LIMITE\n\rdes %d "
                                 "avertissements GRATUITS.\n\rLes suivants entraîneront des pénalités.\n\r\r  - - "
                                 "Vous DEVEZ le PRÉVENIR ! - -",
                                 c, f));
    } else {
        Sonne(kSonPenalite);
        services_.Message(Format("ATTENTION %de avertissement !\n\r\rCe joueur mérite une PÉNALITÉ\n\r\r\tde %d "
                                 "points\n\r\r- - Vous DEVEZ le PRÉVENIR ! - -",
                                 c, partie_.penaliteAvertissement));
    }
}

// A solo under the warning survives (11 or 12 becomes 10); other codes fall to 0. The recount then
// ranks the later warnings again, so a penalised one may become free.
void Arbitrage::RetireAvertissement() {
    const int t = tableCourante, m = Coup();
    const int d = Decision(t, m);
    avertissementDonne = !avertissementDonne;
    Decision(t, m) = (d == 11 || d == 12) ? 10 : 0;
    RecompteAvertissements(t);
    services_.CelluleModifiee(t, m);
}

// Numbers the table's warnings in move order and rewrites only the warning layer, keeping the
// others. With 3 free and a penalty of 5, four warnings are coded 1, 1, 1, 2 and cost 5 points.
void Arbitrage::RecompteAvertissements(int t) {
    Joueur& j = partie_.tables[t];
    const int f = partie_.avertissementsGratuits;
    int k = 0;
    for (int i = 0; i < std::min<int>(partie_.coupCourant, kNbCoups); ++i) {
        const int d = j.decisions[i];
        const int reste = CoucheAvertissement(d);
        if (reste == 1 || reste == 2) {
            ++k;
            j.decisions[i] = uint8_t(d - reste + (k > f ? kAvertissementPenalise : kAvertissementGratuit));
            services_.CelluleModifiee(t, i);
        }
    }
    j.avertissements = uint8_t(k);
    // The total is held to 127, the most an int8_t can store.
    j.pointsAvertissements = int8_t(std::clamp(std::max(k - f, 0) * int(partie_.penaliteAvertissement), 0, 127));
    services_.AvertissementsModifies(t, k);
}

void Arbitrage::DonneSolo() {
    const int t = tableCourante, m = Coup();
    if (partie_.regles.type == TypePartie::Simultane) return;
    // Stays false on the refusals below and becomes true again only when the command runs to its
    // end.
    saisieAcceptee = false;
    int d = Decision(t, m);
    // These conditions concern adding a solo to a code below 10; withdrawing one is not subject to
    // them.
    if (d < 10) {
        if (!SoloPossible().trouve) {
            Refuse("Ce joueur ne mérite pas de solo !");
            return;
        }
        if (Points(t, m) == -1) {
            Refuse("Donnez les points avant le solo !");
            return;
        }
        for (int i = 0; i < NbTables(); ++i)
            if (EstSolo(Decision(i, m))) {
                Refuse("Un seul solo possible par coup !");
                return;
            }
    }
    if (d > 99) return;
    // Only the solo layer toggles: an average becomes a plain solo, a zero or a penalty is kept.
    if (d == 20) d = 10;
    else if (d < 10) d += kCoucheSolo;
    else if (EstSolo(d)) {
        d -= kCoucheSolo;
        // A withdrawn solo takes its bonus with it.
        if (partie_.tables[t].solos[m]) {
            Points(t, m) -= partie_.valeurSolo;
            partie_.tables[t].solos[m] = 0;
            texteCellule = std::to_string(Points(t, m));
            CalculeCumuls(t);
        }
    }
    Decision(t, m) = uint8_t(d);
    services_.CelluleModifiee(t, m);
    if (EstSolo(d)) {
        const std::string question = "Voulez-vous attribuer la prime de " + std::to_string(partie_.valeurSolo) +
                                     " points à la table " + Libelle(t) + " ?";
        if (services_.Question("SOLO !", question)) {
            // The flag tells whether the points already hold the bonus, so it is added once at
            // most. Answering no keeps the solo without the bonus.
            if (!partie_.tables[t].solos[m]) Points(t, m) += partie_.valeurSolo;
            partie_.tables[t].solos[m] = 1;
            texteCellule = std::to_string(Points(t, m));
            CalculeCumuls(t);
        }
    }
    saisieAcceptee = true;
}

// Works as a switch between 25 and 0, except while the search is open, when it can only set the
// penalty. Either way the points return to -1 and must be entered again.
void Arbitrage::Penalite() {
    const int t = tableCourante, m = Coup();
    if (!partie_.coups[m].joue) return;
    const int d0 = Decision(t, m);
    if (d0 > 99) return;
    const bool recherche = services_.RechercheOuverte();
    int d = (d0 == kPenaliteForfaitaire && !recherche) ? 0 : kPenaliteForfaitaire;
    Decision(t, m) = uint8_t(d);
    Points(t, m) = -1;
    valeurSaisie = -1;
    partie_.tables[t].solos[m] = 0;
    texteCellule.clear();
    services_.CelluleModifiee(t, m);
    if (d == kPenaliteForfaitaire) {
        if (avertissementDonne) {
            // RetireAvertissement resets the warning switch and recounts, but it writes 0 over
            // code 25, so the penalty has to be set again after it.
            RetireAvertissement();
            Decision(t, m) = kPenaliteForfaitaire;
        }
        if (!recherche)
            services_.Message("Ce joueur mérite une pénalité de 5 points.\n\r\r\rVous devez saisir les points de SA "
                              "solution.\n\r\rKalimbor retirera lui-même la pénalité");
    }
    CalculeCumuls(t);
}

// An average needs a code of 30 or more on a move before the displayed one, so the first move can
// never have it.
bool Arbitrage::MoyennePossible() const {
    const Joueur& j = partie_.tables[tableCourante];
    for (int i = 0; i < Coup(); ++i)
        if (j.decisions[i] > 29) return true;
    return false;
}

void Arbitrage::DonneMoyenne() {
    const int t = tableCourante, m = Coup();
    if (!MoyennePossible()) {
        Refuse("Moyenne impossible, ce joueur n'a pas encore eu de zéro !");
        return;
    }
    int d = Decision(t, m);
    // Solo and zero layers come off before the average goes on, while a warning stays: 30 becomes
    // 0 then 20, and 11 becomes 1 then 21.
    if (EstSolo(d)) d -= kCoucheSolo;
    if (EstZero(d)) d -= kCoucheZero;
    Decision(t, m) = uint8_t(d);
    if (!EstMoyenneOuPenalite(d)) {
        Decision(t, m) = uint8_t(d + kCoucheMoyenne);
    } else if (Points(t, m) != 0) {
        Decision(t, m) = uint8_t(d - kCoucheMoyenne);
    } else {
        DonneZero(t);
    }
    services_.CelluleModifiee(t, m);
    // While the move still lacks some table's points its average is not final, so the points typed
    // for this table are emptied.
    if (Decision(t, m) >= 20 && Points(t, m) >= 0 && !CoupFerme(m)) {
        Points(t, m) = -1;
        valeurSaisie = -1;
        texteCellule.clear();
        services_.Message("Vous devez saisir les points de tous vos autres joueurs\n\r\r  avant d'attribuer la "
                          "moyenne méritée par ce joueur.\n\r\r(Cette moyenne ne peut excéder les points revendiqués)");
    }
    // The selection stays put on the last table in play, and also when the game is over with every
    // entry complete.
    if (t < DerniereTableEnJeu() && !(MajSaisiesCompletes() && partie_.finPartie)) TableSuivante();
}

// A code below 30 is replaced whole, warning included, which is why the warnings are recounted.
// The bonus flag goes because the points no longer contain it.
void Arbitrage::DonneZero(int t) {
    const int m = Coup();
    if (Decision(t, m) < kCoucheZero) Decision(t, m) = kCoucheZero;
    partie_.tables[t].solos[m] = 0;
    Points(t, m) = 0;
    RecompteAvertissements(t);
    CalculeCumuls(t);
    CalculeMoyenne();
}

// Scans the table from its first move and withdraws each average that no zero precedes. With codes
// 0, 20, 30, 20 the second move loses its average and the fourth keeps it. The totals are not
// updated here; ValeurPourTous does it afterwards.
void Arbitrage::RevoitMoyennes(int t) {
    Joueur& j = partie_.tables[t];
    bool zero = false;
    for (int i = 1; i <= std::min<int>(partie_.coupCourant, kNbCoups); ++i) {
        const int m = i - 1;
        const int d = j.decisions[m];
        if (d > 29) zero = true;
        if (EstMoyenne(d) && !zero) {
            j.points[m] = -1;
            j.decisions[m] = 0;
            services_.CelluleModifiee(t, m);
            Sonne(kSonAttention1);
            services_.Message("La moyenne n'est plus possible au coup " + std::to_string(i) + " table " + Libelle(t) +
                              " !\n\r\r        (Le joueur devrait avoir zéro)\n\r\rVous devez RESSAISIR un SCORE CORRECT");
            // The editor still shows the withdrawn value when that cell is the current one, so it
            // is opened again.
            if (t == tableCourante && m == Coup()) OuvreCellule();
        }
    }
}

// Leaves out tables that are out of play, without points or granted the average, so the result
// never feeds on itself. Recorded zeros do count.
void Arbitrage::CalculeMoyenne() {
    const int m = Coup();
    const int32_t top = ScoreChoisi(m);
    int64_t somme = 0;
    int n = 0;
    for (int i = 0; i < NbTables(); ++i) {
        const int d = Decision(i, m);
        const int32_t p = Points(i, m);
        if (d >= kCoucheHorsJeu || EstMoyenne(d) || p == -1) continue;
        // The cap keeps a solo bonus from raising the average: with a top of 80, points of 90, 70
        // and 0 give 150 / 3 = 50. The division drops the remainder.
        somme += std::min(p, top);
        ++n;
    }
    // With no table to count, the move keeps its previous average.
    if (n == 0) return;
    partie_.coups[m].moyenne = int32_t(somme / n);
    services_.MoyenneModifiee(m, partie_.coups[m].moyenne);
}

// Besides the table's running totals, this refreshes the displayed move's completeness flag, on
// which DonneMoyenne relies; changes to points must therefore end here. A table whose name starts
// with two dashes is skipped entirely.
void Arbitrage::CalculeCumuls(int t) {
    Joueur& j = partie_.tables[t];
    if (j.nom[0] == '-' && j.nom[1] == '-') return;
    const int m = Coup();
    const uint8_t complet = TablesToutesNotees() ? 1 : 0;
    if (partie_.coups[m].pointsComplets != complet) {
        partie_.coups[m].pointsComplets = complet;
        services_.CelluleModifiee(-1, m);
    }
    // Every move of the game is summed and filled, the last one (index 36) included.
    const int fin = std::min(std::max<int>(m, partie_.coupCourant), kNbCoups);
    int32_t s = 0;
    // A missing entry adds nothing, and the last total is carried to the end of the row: 80, -1,
    // 60 gives 80, 80, 140, then 140 throughout.
    for (int i = 0; i < fin; ++i) {
        if (j.points[i] >= 0) s += j.points[i];
        j.cumuls[i] = s;
    }
    for (int i = fin; i < kNbCoups; ++i) j.cumuls[i] = s;
    services_.CelluleModifiee(t, -1);
}

// Shifts points that already hold the bonus by the difference: going from 10 to 15 adds 5. The
// game's own solo value is not written here.
void Arbitrage::ChangeValeurSolo(int ancienne, int nouvelle) {
    for (int t = 0; t < NbTables(); ++t)
        for (int m = 0; m <= Coup(); ++m)
            if (partie_.tables[t].solos[m]) {
                partie_.tables[t].points[m] += nouvelle - ancienne;
                services_.CelluleModifiee(t, m);
            }
    // The cumulated points follow at once.
    for (int t = 0; t < NbTables(); ++t) CalculeCumuls(t);
}

}  // namespace zozodurad
