/*
 * Works out the panel widths and texts of the status bars, and the short texts about a draw or a
 * square. BarreCase does most of the board's share: it reads a square, fills the bar and returns
 * the cursor, and InfosDeLaCase runs it on a bar of its own to collect the visible texts. A width
 * of 0 hides a panel. The fillers for the board write just the panels they need, so the rest of
 * the bar keeps what an earlier call left there.
 */
#include "arbitrage/session/barres_etat.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "arbitrage/coups/code_decision.h"
#include "plateforme/cp1252.h"

namespace zozodurad::session {

namespace {

// Text past 159 bytes is cut.
std::string Format(const char* f, auto... a) {
    char tampon[160];
    std::snprintf(tampon, sizeof tampon, f, a...);
    return tampon;
}

// A width as a share of the bar, never below its least.
int Part(int minimum, int largeur, double part) { return std::max(minimum, int(largeur * part)); }

void Fixe(Panneau& p, int largeur, std::string texte) {
    p.largeur = largeur;
    p.texte = std::move(texte);
}

// Clamped, so a row off the board still gives the letter of its nearest edge row.
char LettreLigne(int ligne) { return char('A' + std::clamp(ligne, 0, kTailleGrille - 1)); }

// The square of an offset from the frame band.
int CaseDe(const Geometrie& g, int decalage) {
    // The floor of 1 keeps the divisor positive before a layout has set the square size; offsets
    // off the board fall on the nearest edge square.
    return std::clamp(decalage / std::max(1, g.tailleCase - 1), 0, kTailleGrille - 1);
}

}  // namespace

void BarreHorsGrille(BarreGrille& b, int largeurClient) { Fixe(b[0], largeurClient, "Hors grille "); }

void BarreChoixZone(BarreGrille& b, int largeurClient) {
    Fixe(b[0], largeurClient, "Sélectionnez une portion de grille : clic gauche puis déplacemeent");
}

std::string TexteZone(const Geometrie& g, Point ancre, Point pointeur) {
    const int ca = CaseDe(g, ancre.x - g.cadre), la = CaseDe(g, ancre.y - g.cadre);
    // The pointer is read a little inside the square it is over.
    const int cp = CaseDe(g, std::max(0, pointeur.x - g.cadre - 3)), lp = CaseDe(g, std::max(0, pointeur.y - g.cadre - 3));
    // At T = 30 (band 15), an anchor at (50, 20) and a pointer at (140, 110) give "A 2 : D 5", the
    // pointer's column being (140 - 15 - 3) / 29 = 4. The two ends stay in drag order, unlike
    // ZoneSelectionnee, which sorts them.
    return Format("%c%2d : %c%2d", LettreLigne(la), ca + 1, LettreLigne(lp), cp + 1);
}

void BarreZone(BarreGrille& b, const Geometrie& g, Point ancre, Point pointeur) {
    // Hides whatever BarreCase or a full-width message left, so the zone has the bar to itself.
    for (int i = 0; i <= 8; ++i) b[size_t(i)].largeur = 0;
    Fixe(b[9], 150, "Zone sélectionnée :");
    Fixe(b[10], 150, TexteZone(g, ancre, pointeur));
}

// An empty square shows the letters that fit it, a tile shows its move and the state of the bag
// for its letter. Returning CurseurCase::Defaut means that nothing was filled in, though panel 0
// has already been hidden.
CurseurCase BarreCase(BarreGrille& b, const Grille& grille, const Partie& partie, int colonne, int ligne,
                      int coupAffiche, int coupCourant, int largeur) {
    const int W = largeur;
    b[0].largeur = 0;
    const Case& k = grille(ligne, colonne);
    // Shifted by one so that moves count from 1: a stored 0 gives 1, 255 wraps to 0 and 254 gives
    // -1. Negative results mark tiles that no move laid.
    const int numero = int(static_cast<int8_t>(uint8_t(k.NumCoup + 1)));  // 0: empty square
    if (!k.Occupee()) {
        // The cross-checks are those of the board being played: an earlier move shows nothing.
        if (coupAffiche < coupCourant - 1) return CurseurCase::Defaut;
        // The directions cross over below: the kVertical mask fills h, the text for a horizontal
        // play, and the kHorizontal mask fills v.
        const uint32_t bas = k.sens[kVertical].Masque, travers = k.sens[kHorizontal].Masque;
        if (bas >= kMasqueLibre && travers >= kMasqueLibre) {
            Fixe(b[0], W, "Pas d'informations disponibles pour cette case");
            return CurseurCase::Aide;
        }
        std::string h, v, p;
        for (int i = 0; i < 26; ++i) {
            const char x = char('A' + i);
            if (bas & (1u << i)) h += x;
            if (travers & (1u << i)) v += x;
            if ((bas & travers) & (1u << i)) p += x;
        }
        // A direction that any letter fits shows nothing.
        if (bas >= kMasqueLibre) h.clear(), p.clear();
        else if (travers >= kMasqueLibre) v.clear(), p.clear();
        // Letters both ways give Tout, one way its own arrow. Interdit is left for a square where
        // neither text has a letter, which can happen here because the case of two free directions
        // has already returned.
        const CurseurCase c = !p.empty() || (!h.empty() && !v.empty()) ? CurseurCase::Tout
                              : !h.empty()                              ? CurseurCase::EstOuest
                              : !v.empty()                              ? CurseurCase::NordSud
                                                                        : CurseurCase::Interdit;
        auto rien = [](std::string x) { return x.empty() ? std::string("- rien -") : x; };
        for (int i = 1; i <= 4; ++i) b[size_t(i)].largeur = 0;
        Fixe(b[5], Part(140, W, 10.0 / 57), "Horizontalement :");
        Fixe(b[6], Part(170, W, 50.0 / 261), rien(h));
        Fixe(b[7], Part(120, W, 100.0 / 667), "Verticalement :");
        Fixe(b[8], Part(170, W, 50.0 / 261), rien(v));
        Fixe(b[9], Part(80, W, 1.0 / 10), "En Pivot :");
        Fixe(b[10], Part(170, W, 50.0 / 261), rien(p));
        return c;
    }
    // A tile laid after the move shown (or a provisional one) is not on the board being looked at.
    if (numero > coupAffiche + 1 || numero > kNbCoups) return CurseurCase::Defaut;
    // Entry 0 of the letter table serves the joker: a tile worth zero goes there whatever letter
    // it stands for, and shows as "?" below.
    const int entree = k.Valeur != 0 && k.Lettre >= 'A' && k.Lettre <= 'Z' ? k.Lettre - 'A' + 1 : 0;
    const TableLettres& t = partie.lettres[entree];
    // The leading 0 is a filler that lines the indices up with the panel numbers; the loop starts
    // at 1.
    const int widths[] = {0,
                          Part(100, W, 1.0 / 8),
                          Part(210, W, 5.0 / 19),
                          Part(40, W, 1.0 / 20),
                          Part(40, W, 1.0 / 20),
                          Part(40, W, 10.0 / 133),
                          Part(40, W, 1.0 / 20),
                          Part(110, W, 100.0 / 727),
                          Part(40, W, 1.0 / 20),
                          Part(110, W, 100.0 / 727),
                          Part(40, W, 1.0 / 20)};
    for (int i = 1; i <= 10; ++i) b[size_t(i)].largeur = widths[i];
    if (numero < 0) {  // a tile that no move laid
        b[1].texte = "Directe";
        b[2].texte = numero == -1 ? "Lettre excédentaire" : "Lettre tirée du sac";
        // With no move to quote, these two panels give the square itself, row letter then column,
        // in place of the word's reference and score.
        b[3].texte = std::string(1, LettreLigne(ligne));
        b[4].texte = std::to_string(colonne + 1);
    } else {
        // Back to the 0-based index of the move; the max keeps an occupied square numbered 0 from
        // reading before the array.
        const Solution& s = partie.coups[std::max(0, numero - 1)].solution;
        b[1].texte = "Coup n° : " + std::to_string(numero);
        b[2].texte = plateforme::VersUtf8(std::string_view(s.mot, strnlen(s.mot, kTailleMotSolution)));
        b[3].texte = s.direction == kHorizontal ? Format("%c%2d", LettreLigne(s.ligne), s.colonne + 1)
                                                : Format("%2d%c", s.colonne + 1, LettreLigne(s.ligne));
        b[4].texte = std::to_string(s.score);
    }
    b[5].texte = "Lettre :";
    b[6].texte = entree == 0 ? std::string("?") : std::string(1, k.Lettre);
    b[7].texte = "Hors du sac :";
    // Total less what remains: 15 of a letter with 6 in the bag shows 9.
    b[8].texte = std::to_string(int(t.nombre) - int(t.dansSac));
    b[9].texte = "Dans le sac :";
    b[10].texte = std::to_string(int(t.dansSac));
    return CurseurCase::Main;
}

// The parts add up to 100 and are multiplied by whole hundredths of the width, then capped. At
// 950, u is 9 and the name panel gets 378; from 1200 up it stays at 500. One panel of the bar has
// no entry here.
std::array<int, kPanneauxFeuille - 1> LargeursBarreFeuille(int largeur) {
    static constexpr int kParts[] = {8, 7, 12, 5, 5, 42, 8, 8, 5};
    static constexpr int kPlafonds[] = {72, 90, 100, 75, 75, 500, 100, 100, 75};
    const int u = std::max(0, largeur) / 100;
    std::array<int, kPanneauxFeuille - 1> l{};
    for (size_t i = 0; i < l.size(); ++i) l[i] = std::min(kPlafonds[i], u * kParts[i]);
    return l;
}

void BarreInfosTable(BarreFeuille& b, const Partie& partie, int table, int coup, int largeur) {
    // Out-of-range arguments are brought to the nearest table or move, as they index the arrays
    // below.
    table = std::clamp(table, 0, kNbTables - 1);
    coup = std::clamp(coup, 0, kNbCoups - 1);
    const Joueur& j = partie.tables[table];
    const int top = partie.coups[coup].solution.score;
    const int p = j.points[coup];
    // The totals are those of the last move played, whichever move `coup` asks for; before the
    // first one the index stays at 0.
    const int d = std::clamp(int(partie.coupCourant) - 1, 0, kNbCoups - 1);
    const int q = j.cumuls[d], e = partie.coups[d].topCumule;
    const int k = j.pointsAvertissements, w = j.avertissements;
    // Reads no further than the array, even if the name fills it without a terminator.
    auto nom = [](const char* n, size_t taille) { return plateforme::VersUtf8(std::string_view(n, strnlen(n, taille))); };
    b[0].texte = Format("Table %4s :", nom(j.libelleTable, sizeof j.libelleTable).c_str());
    b[5].texte = partie.regles.partiePaires
                     ? nom(j.nom, sizeof j.nom) + " ~ " + nom(j.nomPartenaire, sizeof j.nomPartenaire)
                     : nom(j.nom, sizeof j.nom);
    b[6].texte = Format("Coup %2d :", coup + 1);
    // -1 marks a score not known. With a top of 74, a 62 shows " 62  (- 12)".
    b[7].texte = p == -1    ? std::string("-inconnu-")
                 : p < top  ? Format("%3d  (-%3d)", p, top - p)
                 : p == top ? Format("%3d  (Top)", p)
                            : Format("%3d  (+%3d)", p, p - top);
    b[8].texte = std::string(MarqueBarre(j.decisions[coup]));
    b[1].texte = "Cumul :";
    // No cumulated score yet (a table whose points were never counted holds -1).
    if (q <= 0) b[2].texte = "-inconnu-";
    else if (k > 0)
        b[2].texte = q < e    ? Format("%4d (-%4d,-%2d)", q - k, e - q, k)
                     : q == e ? Format("%4d (Top,-%2d)", q - k, k)
                              : Format("%4d (+%4d,-%2d)", q - k, q - e, k);
    else
        b[2].texte = q < e ? Format("%4d  (-%4d)", q, e - q) : q == e ? Format("%4d  (Top)", q) : Format("%4d  (+%4d)", q, q - e);
    b[3].texte = Format("%3d av.", w);
    b[4].texte = k > 0 ? Format("-%2d", k) : std::string(" ");
    const auto l = LargeursBarreFeuille(largeur);
    for (size_t i = 0; i < l.size(); ++i) b[i].largeur = l[i];
}

// n counts from 1 and may go one past coupCourant, to the draw still to come; beyond that the
// default box is returned.
BoiteTirage BoiteTirageDuCoup(const Partie& partie, int n) {
    BoiteTirage r;
    if (n < 1 || n > partie.coupCourant + 1 || n > kNbCoups) return r;
    const Coup& c = partie.coups[n - 1];
    r.titre = "Tirage du coup n° " + std::to_string(n);
    // Once the game is over, a rack drawn for a move that was not reached counts as undrawn, and
    // its box is hidden.
    const bool aFaire = !c.tire || (partie.finPartie && n > partie.coupCourant);
    if (aFaire) {
        r.texte = "À faire (F4)";
        r.visible = !partie.finPartie;
        return r;
    }
    std::string rack(c.tirage, strnlen(c.tirage, kTailleTirage));
    // A rejected rack gets a leading "-"; otherwise "+" parts the kept letters from the new ones,
    // so AEINRST with 3 kept reads "AEI+NRST". The size test matters because insert throws on a
    // position past the end.
    if (c.rejete) rack = "-" + rack;
    else if (c.nbGardees > 0 && c.nbGardees <= rack.size()) rack.insert(c.nbGardees, "+");
    r.texte = plateforme::VersUtf8(rack);
    r.visible = true;
    return r;
}

// rangee counts from 1, and its range is checked before it is used as an index. The row qualifies
// while its rack is drawn but not yet played.
bool RegardTirageSuivant(const Partie& partie, int rangee) {
    if (!SaisiesCompletes(partie) || rangee < 1 || rangee > kNbCoups) return false;
    const Coup& c = partie.coups[rangee - 1];
    return c.tire && !c.joue;
}

InfosCase InfosDeLaCase(const Grille& grille, const Partie& partie, int ligne, int colonne, int coupAffiche) {
    InfosCase r;
    const Case& k = grille(ligne, colonne);
    const int numero = static_cast<int8_t>(k.NumCoup);
    if (k.Occupee() && numero >= coupAffiche) return r;  // a tile placed after the move shown
    // The board's bar for the square, read back as the texts of its visible panels.
    BarreGrille b;
    // coupAffiche is passed as the current move too, so the test that silences empty squares on
    // earlier boards cannot fire. The 1000 is a nominal width: the texts do not depend on it, and
    // here a panel's width matters only as zero or not.
    r.curseur = BarreCase(b, grille, partie, colonne, ligne, coupAffiche, coupAffiche, 1000);
    for (const Panneau& p : b)
        if (p.largeur > 0) r.panneaux.push_back(p.texte);
    return r;
}

}  // namespace zozodurad::session
