/*
 * Turns the game record into texts, colours and backgrounds without changing it or keeping any
 * state. For the sheet, GenreDe gives the kind of a column and TableDe its table; the matching
 * function then builds the cell from the record. HorsJeu cuts across the table cells: a table out
 * of play gets a silver background and loses its decision mark. The cumulative grid follows the
 * same pattern with its own pair of functions.
 */
#include "arbitrage/feuille/aspect_feuille.h"

#include <cstdio>
#include <cstring>

#include "arbitrage/coups/code_decision.h"

namespace zozodurad::aspect {

namespace {

// The format must hold exactly one int conversion; a result longer than 63 bytes is cut.
std::string Format(const char* f, int a) {
    char t[64];
    std::snprintf(t, sizeof t, f, a);
    return t;
}

int LettresAuSac(const Partie& p) {
    int n = 0;
    for (int x = 0; x < kNbLettres; ++x) n += p.lettres[x].dansSac;
    return n;
}

}  // namespace

// From column 3 on, the remainder by 3 gives the kind: columns 3, 4 and 5 belong to table 0, and
// column 7 (7 % 3 = 1) is the decision of table 1.
GenreColonne GenreDe(int colonne) {
    if (colonne == 0) return GenreColonne::Numero;
    if (colonne == 1) return GenreColonne::Coup;
    if (colonne == 2) return GenreColonne::Coche;
    switch (colonne % 3) {
    case 0: return GenreColonne::Points;
    case 1: return GenreColonne::Decision;
    default: return GenreColonne::Cumul;
    }
}

// The widths must agree with the header's constants: 20 + 238 + 20 = kLargeurIdentite (278) and 30
// + 15 + 35 = kLargeurTable (80).
int LargeurColonne(int colonne) {
    switch (GenreDe(colonne)) {
    case GenreColonne::Numero: return 20;
    case GenreColonne::Coup: return 238;
    case GenreColonne::Coche: return 20;
    case GenreColonne::Points: return 30;
    case GenreColonne::Decision: return 15;
    case GenreColonne::Cumul: return 35;
    }
    return 20;
}

// Looks at the first move alone, since an abandon shifts the decisions of all the moves. An index
// outside the tables gives false.
bool HorsJeu(const Partie& partie, int table) {
    return table >= 0 && table < kNbTables && EstHorsJeu(partie.tables[table].decisions[0]);
}

uint32_t FondCellule(const Partie& partie, int colonne, int ligne) {
    const GenreColonne g = GenreDe(colonne);
    uint32_t c = 0xAAFFFF;
    if (colonne >= 3 && HorsJeu(partie, TableDe(colonne))) c = kArgent;
    else if (ligne >= 1 && g == GenreColonne::Points) c = 0xDDFFFF;
    else if (ligne >= 1 && g == GenreColonne::Decision) c = 0xC5FFFF;
    // Darkens rows 5, 10, 15 and so on. Each byte of the colours above is larger than 0x1A, so the
    // subtraction never borrows from the next byte: 0xDDFFFF becomes 0xC3E5E5.
    if (ligne > 0 && ligne % 5 == 0) c -= 0x1A1A1A;
    return c;
}

// With negatif the text is the gap to the move's score: 72 points against 80 give "-  8", and
// equal scores give "  =".
Texte AspectPoints(const Partie& partie, int t, int m, bool negatif) {
    Texte r;
    const Joueur& j = partie.tables[t];
    const int d = j.decisions[m];
    const int32_t p = j.points[m];
    const int32_t score = partie.coups[m].solution.score;
    // The first match wins: the decision comes before the points, and the score before zero, so 0
    // points on a move worth 0 are green, not red.
    if (d >= 20 && d < 30) r.couleur = kPourpre;
    else if (d >= 10 && d < 20) r.couleur = kBleu;
    else if (p == score) r.couleur = kVert;
    else if (p == 0) r.couleur = kRouge;
    else if (p == partie.coups[m].sousTop) r.couleur = kBleuMarine;
    const bool hors = HorsJeu(partie, t);
    // Must follow the chain above: points not entered and an unset sousTop are both -1 and would
    // match there. Out of play comes last and overrides everything.
    if (p < 0) r.couleur = kArgent;
    if (hors) r.couleur = kGris;
    r.italique = r.souligne = j.modifies[m] != 0;
    if (p < 0) r.texte = hors ? " " : "  ?";
    else if (negatif && p > score) r.texte = Format("+%3d", p - score);
    else if (negatif && p < score) r.texte = Format("-%3d", score - p);
    else if (negatif) r.texte = "  =";
    else r.texte = Format("%4d", p);
    return r;
}

Texte AspectDecision(const Partie& partie, int t, int m) {
    Texte r;
    r.couleur = kPourpre;
    if (!HorsJeu(partie, t)) r.texte = std::string(MarqueFeuille(partie.tables[t].decisions[m]));
    return r;
}

Texte AspectCumul(const Partie& partie, int t, int m, bool negatif) {
    Texte r;
    const Joueur& j = partie.tables[t];
    const int32_t cumul = j.cumuls[m];
    // The first move has no cumulated text, nor has a cell without points or with a total that is
    // not positive.
    if (j.points[m] < 0 || cumul <= 0 || m < 1) return r;
    const int32_t top = partie.coups[m].topCumule;
    r.couleur = cumul > top ? kBleu : cumul < top ? kGris : kVert;
    if (negatif && cumul > top) r.texte = Format("+%3d", cumul - top);
    else if (negatif && cumul < top) r.texte = Format("-%3d", top - cumul);
    else if (negatif) r.texte = " top";
    else r.texte = Format("%4d", cumul);
    if (HorsJeu(partie, t)) r.couleur = kGris;
    else if ((m + 1) % 5 == 0) r.couleur = kNoir;
    return r;
}

// A played move gives its word and reference; any other gives a message saying what to do next and
// the key for it.
LigneCoup AspectCoup(const Partie& partie, int m) {
    LigneCoup r;
    const Coup& c = partie.coups[m];
    if (c.joue) {
        const Solution& s = c.solution;
        r.mot = s.mot;
        r.gras = s.bonus != 0;
        char t[32];
        if (s.direction == kVertical) std::snprintf(t, sizeof t, "%2d%c %3d", s.colonne + 1, 'A' + s.ligne, s.score);
        else std::snprintf(t, sizeof t, "%c%2d %3d", 'A' + s.ligne, s.colonne + 1, s.score);
        r.reference = t;
        if (m >= 1) r.topCumule = Format("%4d", c.topCumule);
        return r;
    }
    r.aJouer = true;
    if (partie.finPartie) {
        r.message = "PARTIE TERMINÉE";
        r.gras = true;
    } else if (partie.coupCourant != 0 || partie.coups[0].tire) {
        if (c.tire) {
            r.message = Format(LettresAuSac(partie) > 0 ? "Choisissez le mot du coup n° %d" : "Plus de lettre. Choix du coup n° %d",
                               m + 1);
            r.aide = "( F5 )";
        } else {
            r.message = Format("Tirez les lettres du coup n° %d", m + 1);
            r.aide = "( F4 )";
        }
    } else {
        r.message = "Tirez les lettres du coup n° 1";
        r.aide = "( F4 )";
    }
    return r;
}

std::string EnteteCoups(const Partie& partie) {
    const int joues = partie.coupCourant;
    // The total is read from the last played move, at index joues - 1; the test avoids index -1
    // before the first one.
    const int32_t top = joues > 0 ? partie.coups[joues - 1].topCumule : 0;
    char t[96];
    if (partie.finPartie) std::snprintf(t, sizeof t, "Partie terminée. %2d coups. %4d points", joues, top);
    else if (joues == 1) std::snprintf(t, sizeof t, "Partie en cours...   1 coup. %4d points", top);
    else if (joues > 1) std::snprintf(t, sizeof t, "Partie en cours...  %2d coups. %4d points", joues, top);
    else std::snprintf(t, sizeof t, "Partie en attente du 1e coup");
    return t;
}

// Being drawn is not enough: a move whose word is still to be chosen stays blank.
std::string NumeroCoup(const Partie& partie, int m) {
    if (partie.coups[m].tire && m < partie.coupCourant) return Format("%2d", m + 1);
    return " ";
}

// Spreads the label around the middle cell: "1234" gives "1", "2", "34" and "12345" gives "12",
// "3", "45". An empty label leaves the three cells empty.
EnteteTable EnteteDeTable(const char* libelle) {
    // The length is bounded by the field, so a label that fills it needs no terminating zero.
    std::string l(libelle, strnlen(libelle, sizeof(Joueur::libelleTable)));
    const size_t n = l.size();
    EnteteTable e;
    auto car = [&](size_t i) { return i >= 1 && i <= n ? std::string(1, l[i - 1]) : std::string(); };
    if (n == 3 || n == 4) e.points = car(1);
    else if (n == 5) e.points = car(1) + car(2);
    if (n == 1 || n == 2) e.decision = car(1);
    else if (n == 3 || n == 4) e.decision = car(2);
    else if (n == 5) e.decision = car(3);
    if (n == 2) e.cumul = car(2);
    else if (n == 3) e.cumul = car(3);
    else if (n == 4) e.cumul = car(3) + car(4);
    else if (n == 5) e.cumul = car(4) + car(5);
    return e;
}

Texte AspectGrilleCumul(const Partie& partie, int t, int mode, bool litige) {
    Texte r;
    r.gras = true;
    const Joueur& j = partie.tables[t];
    const int32_t v = mode == 0 ? j.cumulReclame : j.cumulPrecedent;
    const bool hors = HorsJeu(partie, t);
    // kAucunCumul marks a missing value because 0 is a real one, shown as TOP.
    if (v == kAucunCumul) {
        r.texte = hors ? " " : "      ?";
        r.couleur = kGris;
        return r;
    }
    r.texte = v == 0 ? "   TOP" : Format("%6d", v);
    if (mode == 1) r.couleur = kBleu;
    else if (litige) r.couleur = kRouge;
    if (hors) r.couleur = kGris;
    return r;
}

uint32_t FondGrilleCumul(const Partie& partie, int t) { return HorsJeu(partie, t) ? kArgent : 0xC6C6C3; }

}  // namespace zozodurad::aspect
