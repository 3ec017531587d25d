/*
 * Takes the decision code apart for the warning recount and turns it into the short marks the
 * sheet and its status bar show.
 */
#include "arbitrage/coups/code_decision.h"

namespace zozodurad {

// Each test reads what the previous one left: 12 gives 2 and 31 gives 1, while 41 ends as 11,
// which the recount does not take for a warning.
int CoucheAvertissement(int d) {
    if (EstSolo(d)) d -= kCoucheSolo;
    if (EstMoyenne(d)) d -= kCoucheMoyenne;
    if (EstPenalite(d)) d -= kPenaliteForfaitaire;
    if (EstZero(d)) d -= kCoucheZero;
    if (EstHorsJeu(d)) d -= kCoucheHorsJeu;
    return d;
}

std::string_view MarqueFeuille(int d) {
    switch (d) {
    case 1: return "a";
    case 2: return "p";
    case 10: return "S";
    case 11: return "aS";
    case 12: return "pS";
    case 20: return "M";
    case 25: return "P";
    default: return "";
    }
}

std::string_view MarqueBarre(int d) {
    switch (d) {
    case 1: return " a";
    case 2: return "ap";
    case 10: return " S";
    case 11: return "aS";
    case 12: return "apS";
    case 20: return " M";
    case 25: return " P";
    default: return " ";
    }
}

}  // namespace zozodurad
