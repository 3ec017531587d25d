/*
 * Lays out and draws the arbitration sheet of a game, rounds down the page and tables across it,
 * and also writes the same results as plain text. ColonnesFeuille computes the column boundaries
 * and the number of tables per page; ImprimeFeuille selects the tables, stores that layout in a
 * Dessin, and has ImprimePages call DessinePage page by page. DessinePage works downwards with a
 * running height y, so the frame and the slanted names come last, once the foot of the grid is
 * known. A disputes printout follows the same path with a filtered table list and more columns
 * shown. FeuilleTexte needs no layout and relies on fixed character widths instead.
 */
#include "arbitrage/impression/feuille.h"

#include <algorithm>
#include <cstring>

#include "arbitrage/coups/code_decision.h"
#include "arbitrage/joueurs/classement.h"
#include "outils/parametres.h"

namespace impression {

using namespace zozodurad;
using namespace parametres;

// Builds the boundaries from left to right: the fixed columns first, then as many table columns as
// the remaining width holds. The fixed part ends at index k, which is 2 without the word column, 4
// with it, and 5 with the rack column as well. The drawing code picks its boundaries and its short
// or long labels from that index.
DispositionFeuille ColonnesFeuille(const Metriques& m, int largeurPage, bool paysage, int nbColonnes, bool colMot,
                                   bool colTirage, bool litiges) {
    DispositionFeuille d;
    const int cw = m.largeurColonne;
    d.bords.assign(kNbBords, 0);
    d.bords[0] = 2;
    d.titres.push_back("N\xB0");
    d.bords[1] = d.bords[0] + 2 * cw;
    int i = 1;
    // Title and boundary advance together, so titres[i] names the column that starts at bords[i].
    // A column added here shifts the fixed indexes used in DessinePage.
    auto ajoute = [&](const char* titre, int largeur) {
        d.titres.push_back(titre);
        d.bords[i + 1] = d.bords[i] + largeur * cw;
        ++i;
    };
    if (colMot) {
        if (colTirage) ajoute("Tirage", 10);
        ajoute("   Mot", 12);
        // The literal is split because a hex escape takes every hex digit that follows it:
        // unsplit, the f would join the escape. The accented bytes are single-byte characters, so
        // size() counts characters in this code.
        ajoute("R\xE9" "f", 4);
        ajoute(" Pts", 4);
    } else {
        ajoute("Pts", 4);
    }
    d.k = i;
    const int xp = d.bords[d.k];
    // The max calls keep the count at zero when the fixed columns already fill the page, and avoid
    // a division by zero when the column unit is 0.
    int c = std::max(0, largeurPage - xp) / std::max(1, 5 * cw);
    // Landscape squeezes the columns rather than show fewer than 25 tables. With a unit of 10, a
    // width of 1100 and boundary k at 322, 778 / 50 gives 15 columns of 50; they become 25 columns
    // of 778 / 25 = 31.
    if (c < 25 && paysage) {
        d.largeurTable = std::max(1, (largeurPage - xp) / 25);
        c = 25;
    } else {
        d.largeurTable = 5 * cw;
    }
    // The boundary table holds 36 entries: b0..bK then one right boundary per table column.
    c = std::clamp(c, 1, kNbBords - d.k - 1);
    // This cap comes after the width is chosen, so a disputes page has fewer columns, not wider
    // ones.
    if (litiges) c = std::min(c, kMaxLitigesPage);
    d.tablesParPage = c;
    for (int t = 1; t <= c && d.k + t < kNbBords; ++t) d.bords[d.k + t] = xp + t * d.largeurTable;
    // Rounds up, and gives one page even for an empty list: 31 tables at 15 per page make (31 +
    // 14) / 15 = 3 pages.
    d.nbPages = std::max(1, (nbColonnes + c - 1) / c);
    return d;
}

// Takes the page size and the two column options from the live objects; an option byte counts as
// set only when it equals 1.
DispositionFeuille ColonnesFeuille(const Metriques& m, const Page& page, const ParametresPartie& p, int nbColonnes,
                                   bool litiges) {
    return ColonnesFeuille(m, page.Largeur(), page.Paysage(), nbColonnes, p.Octet(champ::kFeuilleMotRetenu) == 1,
                           p.Octet(champ::kFeuilleTirage) == 1, litiges);
}

std::string MarqueImprimee(int d) { return std::string(MarqueBarre(d)); }

// Pads or cuts the mark to three characters, so that a four-digit score and its mark fill the
// seven-character columns of FeuilleTexte.
std::string MarqueTexte(int d) {
    const std::string m = MarqueImprimee(d);
    return m == " " ? "   " : (m + "   ").substr(0, 3);
}

int CompteLitiges(const Partie& partie) {
    int n = 0;
    for (int t = 0; t < std::min(partie.nbTables, kNbTables); ++t) n += partie.tables[t].litige ? 1 : 0;
    return n;
}

// The table range starts at f and counts the empty tables too: f = 1 with 12 tables and 11
// registered gives tables 1 to 12, 11 players and 1 empty table.
std::string TitreDialogueFeuille(const Partie& partie, bool litiges, int f) {
    if (litiges) {
        const int n = CompteLitiges(partie);
        return n < 2 ? "Impression du litige ( 1 joueur )" : Format("Impression des litiges ( %d joueurs )", n);
    }
    const int n = partie.nbTables, i = partie.nbInscrits;
    if (n == i) return Format("Impression des tables %d \xE0 %d ( %d joueurs )", f, f + n - 1, n);
    if (n - i == 1) return Format("Impression des tables %d \xE0 %d ( %d joueurs + 1 table vide )", f, f + n - 1, i);
    return Format("Impression des tables %d \xE0 %d ( %d joueurs + %d tables vides )", f, f + n - 1, i, n - i);
}

// Shortens a name, or a pair joined by " ~ ", to at most `place` characters, always cutting the
// part that is longest at that moment. For 16 places, "ABCDEF Ghij ~ KLMNOP Qrst" (25) loses Ghij
// (20), then Qrst, and ends as "ABCDEF ~ KLMNOP" (15). A name that already fits is returned
// untouched.
std::string NomDansBande(std::string nom, int place) {
    place = std::max(place, 1);
    if (static_cast<int>(nom.size()) <= place) return nom;
    // The partners' parts, each a list of words.
    std::vector<std::vector<std::string>> parts(1);
    size_t debut = 0;
    while (debut <= nom.size()) {
        const size_t tilde = nom.find(" ~ ", debut);
        const std::string part = nom.substr(debut, tilde == std::string::npos ? std::string::npos : tilde - debut);
        for (size_t i = 0; i < part.size();) {
            const size_t fin = std::min(part.find(' ', i), part.size());
            // Skips the empty words that repeated blanks produce, so a rebuilt name has single
            // blanks.
            if (fin > i) parts.back().push_back(part.substr(i, fin - i));
            i = fin + 1;
        }
        if (tilde == std::string::npos) break;
        parts.emplace_back();
        debut = tilde + 3;
    }
    auto longueur = [](const std::vector<std::string>& p) {
        size_t n = 0;
        // Counts the blank between words, so the result is the part's length as texte() writes it.
        for (const std::string& m : p) n += m.size() + (n ? 1 : 0);
        return n;
    };
    auto texte = [&] {
        std::string r;
        for (size_t i = 0; i < parts.size(); ++i) {
            if (i) r += " ~ ";
            for (size_t w = 0; w < parts[i].size(); ++w) r += (w ? " " : "") + parts[i][w];
        }
        return r;
    };
    std::string r = texte();
    // Each pass removes at least one character or breaks out, so the loop ends.
    while (static_cast<int>(r.size()) > place) {
        // The longest part loses its last word (a first name, an initial), unless that word is
        // its longest (the surname after a particle): then that word loses its last letter.
        auto* p = &parts.front();
        // The strict comparison leaves a tie to the earlier part; once that one is cut, the other
        // partner's turn comes.
        for (auto& q : parts)
            if (longueur(q) > longueur(*p)) p = &q;
        // When the longest part is empty they all are, and nothing is left to shorten.
        if (p->empty()) break;
        auto plusLong = std::max_element(p->begin(), p->end(), [](const auto& x, const auto& y) { return x.size() < y.size(); });
        if (p->size() >= 2 && p->back().size() < plusLong->size()) p->pop_back();
        else if (const size_t tiret = plusLong->rfind('-'); tiret != std::string::npos && tiret > 0)
            plusLong->resize(tiret);  // a double name keeps its first
        else if (plusLong->size() >= 2) plusLong->pop_back();
        else break;
        r = texte();
    }
    // Last resort when the word rules stopped too early, for instance when the separator alone
    // exceeds the room.
    if (static_cast<int>(r.size()) > place) r.resize(static_cast<size_t>(place));
    return r;
}

namespace {

// The state shared by the pages of one printout. It holds references, so it must not outlive the
// ImprimeFeuille call that creates it, and both d and tablesListees must be filled before
// DessinePage runs.
struct Dessin {
    Page& pg;
    const Partie& partie;
    const ParametresPartie& p;
    const EtatImpression& etat;
    const ContextePartie& ctx;
    bool litiges;
    DispositionFeuille d;
    std::vector<int> tablesListees;  // tables of the printout, in order

    // The line height for 8-point text, the size of most of the sheet; the general line height
    // replaces it when it is not set.
    int LH() const { return etat.m.hauteurLigne8 > 0 ? etat.m.hauteurLigne8 : etat.m.hauteurLigne; }
    int CW() const { return etat.m.largeurColonne; }
    // The room every text keeps from a rule beside it: a third of a column unit.
    int Retrait() const { return std::max(5, CW() / 3); }
    bool Option(size_t o) const { return p.Octet(o) == 1; }

    // Starts from a fresh Police, so a plain Taille(8) also switches off bold, italic and
    // underline left by an earlier call.
    void Taille(int t, bool gras = false, bool italique = false, bool souligne = false) {
        Police f;
        f.taille = t;
        f.gras = gras;
        f.italique = italique;
        f.souligne = souligne;
        pg.ChoisitPolice(f);
    }

    void DessinePage(int numero);
    void TexteCellule(int gauche, int droite, int x, int y, const std::string& texte);
};

// A text in a table's cell stands a third of a column unit clear of both rules of the cell, as
// every text after a rule does: at x when it fits, else moved left into its own leading blanks,
// else set smaller ("  12apS" fills a cell five units wide to its right rule).
void Dessin::TexteCellule(int gauche, int droite, int x, int y, const std::string& texte) {
    const size_t fin = texte.find_last_not_of(' ');
    // A text of blanks has no visible width to fit, so it is drawn at x as it stands.
    if (fin == std::string::npos) {
        pg.Texte(x, y, texte);
        return;
    }
    const int retrait = Retrait();
    const std::string_view visible(texte.data(), fin + 1);
    const Police avant = pg.PoliceCourante();
    Police f = avant;
    for (;;) {
        pg.ChoisitPolice(f);
        const int largeur = pg.LargeurTexte(visible);
        // The leading blanks may cross the left rule since they leave no ink; only the first
        // visible character must keep its distance.
        const int blancs = pg.LargeurTexte(visible.substr(0, texte.find_first_not_of(' ')));
        // Moves left as far as the right rule demands, but not past the left limit. In a cell from
        // 100 to 150 with a clearance of 5, a text 48 wide with 8 of blanks goes from x = 100 to
        // 97 and ends at 145, which fits. At 50 wide it would end at 147, so the size drops.
        const int xx = std::max(std::min(x, droite - retrait - largeur), gauche + retrait - blancs);
        // At 5 points the text is drawn even if it still does not fit, which bounds the loop.
        if (xx + largeur <= droite - retrait || f.taille <= 5) {
            pg.Texte(xx, y, texte);
            break;
        }
        --f.taille;
    }
    // Gives the caller its font back, so one shrunken cell does not change the next.
    pg.ChoisitPolice(avant);
}

// Draws one page; p0 counts from 0, and the page takes the tables p0 * c up to (p0 + 1) * c - 1 of
// the list, fewer on the last page.
void Dessin::DessinePage(int p0) {
    const int lh = LH(), cw = CW();
    const double u = etat.m.echellePage;
    const int n = std::clamp<int>(partie.coupCourant, 0, kNbCoupsJouables);
    const int c = d.tablesParPage;
    std::vector<int> tables;
    for (int i = p0 * c; i < (p0 + 1) * c && i < static_cast<int>(tablesListees.size()); ++i)
        tables.push_back(tablesListees[i]);
    const int q = static_cast<int>(tables.size());
    const int k = d.k;
    const auto& b = d.bords;
    auto gauche = [&](int col) { return b[k + col]; };
    auto droite = [&](int col) { return b[k + col] + d.largeurTable; };
    // The right end of the grid follows the tables really present, so a partly filled page gets a
    // narrower frame.
    const int e = q > 0 ? droite(q - 1) : b[k];
    const bool paysage = pg.Paysage();
    const bool paires = partie.regles.partiePaires == 1;

    Taille(8);
    pg.Texte(0, lh, EnTeteDePage(etat));
    pg.Texte(pg.Largeur() - 10 * cw, lh, Format("page %d/%d", p0 + 1, d.nbPages));
    pg.Stylo(1);
    pg.Texte(0, 2 * lh,
             "Partie " + TexteStyle(partie) + TexteType(partie, ctx) + " -  Nom : " + ctx.titrePartie +
                 " Arbitre : " + std::string(partie.nomArbitre, strnlen(partie.nomArbitre, sizeof partie.nomArbitre)));
    int y = 3 * lh;

    // Player block: portrait with full names, or always for the disputes.
    if (litiges || (Option(champ::kFeuilleNomsComplets) && !paysage)) {
        const bool rev = litiges || Option(champ::kFeuillePointsRevendiques);
        const bool trouve = litiges || Option(champ::kFeuillePointsTrouves);
        const bool lit = litiges || Option(champ::kFeuilleLitiges);
        const bool av = litiges || Option(champ::kFeuilleAvertissements);
        const int xt = 0, xn = static_cast<int>(48 * u);
        int xf, xc;
        pg.Texte(xt, y, "Table");
        pg.Texte(xn, y, "Nom Pr\xE9nom");
        if (rev && trouve) {
            xf = xn + static_cast<int>(280 * u);
            xc = xf + static_cast<int>(80 * u);
            pg.Texte(xf + static_cast<int>(40 * u), y, "Points");
            pg.Texte(xf, y + lh, "Kalimbor");
            pg.Texte(xc, y + lh, " Joueur ");
        } else {
            // With a single points column both positions coincide, and the columns after it do not
            // depend on which one was chosen.
            xf = xc = xn + static_cast<int>(400 * u);
            if (rev || trouve) {
                pg.Texte(xf, y, " Points");
                pg.Texte(xf, y + lh, trouve ? "Kalimbor" : " Joueur ");
            }
        }
        // A column that is switched off takes no room: the next one starts at its place.
        const int xl = lit ? xc + static_cast<int>(72 * u) : xc;
        if (lit) pg.Texte(xl, y, "Litige");
        const int xa = av ? xl + static_cast<int>(80 * u) : xl;
        if (av) pg.Texte(xa, y, "Avert./P\xE9nalit\xE9");
        y += litiges ? 2 * lh : lh + ((rev || trouve) ? lh : 0);
        for (int t : tables) {
            const Joueur& j = partie.tables[t];
            // The real total: penalty points are stored as a positive number and subtracted here,
            // as in the last total row of the grid.
            const int r = CumulApres(j, n) - j.pointsAvertissements;
            pg.Texte(xt, y, Format("%4s", j.libelleTable));
            pg.Texte(xn, y, NomTable(j, paires, 30));
            if (trouve) {
                Taille(10);
                pg.Texte(xf, y - lh / 4, Format("%5d", r));
                Taille(8);
            }
            if (rev) {
                const std::string v = j.cumulReclame == 0        ? "   Top"
                                      : j.cumulReclame == -10000 ? "     ?"
                                                                 : Format("%6d", j.cumulReclame);
                pg.Texte(xc, y, v);
            }
            if (lit && j.litige) pg.Texte(xl + cw, y, " X");
            if (av && j.avertissements != 0)
                pg.Texte(xa, y,
                         j.pointsAvertissements != 0 ? Format("%4d = -%2d pts", j.avertissements, j.pointsAvertissements)
                                                     : Format("%4d", j.avertissements));
            y += static_cast<int>(1.2 * lh);
        }
    }

    // Header row.
    const int y0 = y;
    // A text after a column's rule or the frame stands a third of a column unit right of it (a
    // few points would let its first letter touch the rule in print).
    const int retrait = Retrait();
    // Column 3 gets no offset; it is the reference when the rack column is shown and the points
    // when it is not.
    for (int i = 0; i < k; ++i) pg.Texte(i == 3 ? b[i] : b[i] + 10, y0 + lh / 2, d.titres[i]);
    Taille(10);
    for (int col = 0; col < q; ++col) pg.Texte(gauche(col) + 10, y0 + lh / 2, Format("%4s", partie.tables[tables[col]].libelleTable));
    Taille(8);
    y = y0 + lh;
    pg.Stylo(3);
    auto travers = [&](int yy) { pg.Ligne(b[0], yy, e, yy); };

    const bool negatif = Option(champ::kFeuillePointsNegatifs);
    const bool colMot = Option(champ::kFeuilleMotRetenu);
    // The rack counts only with the word column, as in ColonnesFeuille; a different test here
    // would put the texts under the wrong titles.
    const bool colTirage = colMot && Option(champ::kFeuilleTirage);
    int s = 0;
    for (int m = 1; m <= n; ++m) {
        const Coup& coup = partie.coups[m - 1];
        // The height moves before the row is drawn, so the first round starts at y0 + 2 * lh,
        // where the rule under the header goes.
        y += lh;
        const int yt = y + lh / 4;
        pg.Texte(b[0] + retrait, yt, Format("%2d", m));
        // This rule is drawn round by round and not in one stroke, so it leaves the subtotal rows
        // open for their wide label.
        pg.Ligne(b[1], y, b[1], y + lh);
        if (colTirage) pg.Texte(b[1] + retrait, yt, TexteTirage(coup, partie.regles.tailleTirage));
        if (colMot) {
            pg.Texte(b[1 + (colTirage ? 1 : 0)] + retrait, yt,
                     Graphie(ctx, std::string(coup.solution.mot, strnlen(coup.solution.mot, sizeof coup.solution.mot))));
            pg.Texte(b[2 + (colTirage ? 1 : 0)] + retrait, yt, Reference(coup.solution));
        }
        // A negative top score counts as 0, both in the column and in the running sum s.
        const int top = std::max(0, coup.solution.score);
        pg.Texte(b[k - 1] + cw / 2, yt, Format("%4d", top));
        for (int col = 0; col < q; ++col) {
            const Joueur& j = partie.tables[tables[col]];
            const int pts = j.points[m - 1];
            const int T = CumulApres(j, n);
            // A negative score means there is nothing to print for this round: a question mark on
            // a disputes sheet, otherwise a grey cell if the table has no points at all, or else a
            // blank.
            if (pts < 0) {
                if (litiges) TexteCellule(gauche(col), droite(col), gauche(col), yt, "    ?");
                else if (T <= 0) pg.Remplit(gauche(col), y, droite(col), y + lh, 0xF0F0F0);
                continue;
            }
            const std::string marque = MarqueImprimee(j.decisions[m - 1]);
            std::string texte;
            if (negatif) {
                // In this mode the cell shows the distance to the top: 70 points against a top of
                // 74 print as "-  4" and the mark.
                if (pts > top) texte = Format("+%3d%s", pts - top, marque.c_str());
                else if (pts < top) texte = Format("-%3d%s", top - pts, marque.c_str());
                else texte = "  - " + marque;
            } else {
                texte = Format("%4d%s", pts, marque.c_str());
            }
            // The style must be set before TexteCellule, which starts from the current font and
            // restores it, and must be undone afterwards.
            if (j.modifies[m - 1]) Taille(8, true, true, true);
            TexteCellule(gauche(col), droite(col), marque[0] == ' ' ? gauche(col) + cw : gauche(col), yt, texte);
            if (j.modifies[m - 1]) Taille(8);
        }
        s += top;
        // Every fifth round adds a subtotal row, except after the last round, where the totals
        // follow: 12 rounds give rows after 5 and 10, 10 rounds only after 5. The dotted rules
        // further down repeat this test and must stay in step with it.
        if (m % 5 == 0 && m < n) {
            y += lh;
            Taille(8, true);
            pg.Stylo(3);
            travers(y);
            // When k is 2 the label has only the narrow number column, so a short form is used.
            pg.Texte(b[0] + retrait, y + lh / 4, k > 2 ? "Cumul interm\xE9" "diaire" : " #");
            pg.Texte(b[k - 1] + cw / 2, y + lh / 4, Format("%4d", s));
            for (int col = 0; col < q; ++col) {
                const int cm = CumulApres(partie.tables[tables[col]], m);
                std::string t = Format("%4d", cm);
                // Both sides stop at round m: the table's total so far against the sum of the tops
                // so far.
                if (negatif) t = cm > s ? Format("+%4d", cm - s) : cm < s ? Format("-%4d", s - cm) : "  -";
                TexteCellule(gauche(col), droite(col), gauche(col) + cw, y + lh / 4, t);
            }
            Taille(8);
            travers(y + lh);
        }
    }

    // Totals.
    y += lh;
    pg.Stylo(1);
    travers(y);
    pg.Texte(b[0] + retrait, y + lh / 4, k > 2 ? "TOP =" : "Tp=");
    pg.Texte(b[k - 1] + cw / 2, y + lh / 4, Format("%4d", s));
    for (int col = 0; col < q; ++col)
        TexteCellule(gauche(col), droite(col), gauche(col) + cw, y + lh / 4, Format("%4d", CumulApres(partie.tables[tables[col]], n)));
    y += lh;
    pg.Texte(b[0] + retrait, y + lh / 4, "\xC9" "cart");
    for (int col = 0; col < q; ++col) {
        // The gap is taken before penalties, which have their own row below.
        const int T = CumulApres(partie.tables[tables[col]], n);
        TexteCellule(gauche(col), droite(col), gauche(col) + cw, y + lh / 4,
                     T > s ? Format("+%4d", T - s) : T < s ? Format("-%4d", s - T) : "  =");
    }
    y += lh;
    pg.Texte(b[0] + retrait, y + lh / 4, k > 2 ? "P\xC9NALIT\xC9S" : "P\xC9NAL");
    for (int col = 0; col < q; ++col) {
        const int pen = partie.tables[tables[col]].pointsAvertissements;
        TexteCellule(gauche(col), droite(col), gauche(col) + cw, y + lh / 4, pen != 0 ? Format("-%4d", pen) : "   -");
    }
    y += lh;
    travers(y);
    Taille(8, true);
    pg.Texte(b[0] + retrait, y + lh, k > 2 ? "CUMUL R\xC9" "EL" : "CUMUL");
    Taille(12, true);
    // The large bold totals are staggered: even columns on this line, odd ones a line lower, so
    // that neighbours do not sit side by side.
    for (int col = 0; col < q; col += 2) {
        const Joueur& j = partie.tables[tables[col]];
        pg.Texte(gauche(col), y + lh / 4, Format("%4d", CumulApres(j, n) - j.pointsAvertissements));
    }
    y += lh;
    for (int col = 1; col < q; col += 2) {
        const Joueur& j = partie.tables[tables[col]];
        pg.Texte(gauche(col), y + lh / 4, Format("%4d", CumulApres(j, n) - j.pointsAvertissements));
    }
    Taille(8);
    pg.Stylo(2);
    y += static_cast<int>(1.5 * lh);
    travers(y);
    pg.Texte(b[0] + 10, y + lh / 2, k > 2 ? "N\xB0 de table" : "Table");
    Taille(10);
    for (int col = 0; col < q; ++col) pg.Texte(gauche(col) + 10, y + lh / 2, Format("%4s", partie.tables[tables[col]].libelleTable));
    Taille(8);

    // Frame.
    const int yFin = y + static_cast<int>(1.5 * lh);
    const bool bande = paysage && !litiges;
    pg.Stylo(5);
    // With a names band the bottom rule stops at the first table column, leaving the columns open
    // towards their names.
    pg.Ligne(b[0], yFin, bande ? b[k] : e, yFin);
    pg.Ligne(b[0], y0, e, y0);
    pg.Ligne(b[0], y0 + 2 * lh, e, y0 + 2 * lh);
    pg.Ligne(b[0], y0, b[0], yFin);
    pg.Ligne(b[k], y0, b[k], yFin);
    pg.Ligne(e, y0, e, yFin);
    pg.Stylo(1);
    if (litiges)
        for (int col = 0; col < q; ++col)
            if (CumulApres(partie.tables[tables[col]], n) <= 0)
                pg.Remplit(gauche(col), y0 + 2 * lh, droite(col), yFin - 2, 0xF0F0F0);
    // The last column of a full page already has the frame as its right rule, so it is skipped
    // except for disputes.
    if (Option(champ::kFeuilleLignesVerticales))
        for (int col = 0; col < q; ++col)
            if (litiges || col != c - 1) pg.Ligne(droite(col), y0, droite(col), yFin);
    if (Option(champ::kFeuilleLignesHorizontales)) {
        pg.Stylo(1, Trait::Pointille);
        // Starts under the header and takes the same steps as the round rows, the extra subtotal
        // line included.
        int yy = y0 + 2 * lh;
        for (int m = 1; m <= n; ++m) {
            yy += lh;
            travers(yy);
            if (m % 5 == 0 && m < n) {
                yy += lh;
                travers(yy);
            }
        }
        pg.Stylo(1);
    }

    // Names band, slanting down-left under the table columns.
    if (bande && q > 0) {
        // Vertical drop of the band for one column unit to the left, reduced until 40 such steps
        // fit below the grid. A line height of 24 gives 8; with 250 left, 8 and 7 need 320 and
        // 280, so it becomes 6.
        int pas = std::max(1, lh / 3);
        while (pas > 1 && pg.Hauteur() - yFin < 40 * pas) --pas;
        // The band ends at the frame's left edge and at the foot of the page: a name gets the
        // characters that fit there, at 8 points, or at a smaller size down to 5 points (the
        // same slant), or it loses whole words, each partner of a pair keeping his first.
        const int placeBas = std::max(1, (pg.Hauteur() - 3 - yFin) / pas - 3);
        int profondeur = 0;  // the lowest point of the names under the grid
        for (int col = 0; col < q; ++col) {
            const Joueur& j = partie.tables[tables[col]];
            std::string nom = NomTable(j, paires, 30);
            while (!nom.empty() && nom.back() == ' ') nom.pop_back();
            // Without the word column the first tables stand near the left edge. The fixed columns
            // take 6 units and a name starts 2 further right, so column 0 has 8 characters, and
            // each full-width column adds 5.
            if (!colMot && col < 5 && static_cast<int>(nom.size()) > 8 + 5 * col) AbregeNom(nom);
            const int place = std::min(placeBas, std::max(1, (gauche(col) + 2 * cw - b[0]) / cw));
            // Allows as many characters as fit at the smallest size; with a minimum of 5 points,
            // 10 places at 8 points become 16.
            nom = NomDansBande(nom, place * 8 / kTailleMinimaleBande);
            const int L = static_cast<int>(nom.size());
            // The characters of the name at their size: advance a, step t.
            const int taille = L <= place ? 8 : std::max(kTailleMinimaleBande, 8 * place / L);
            // Advance and drop shrink in the same proportion, which keeps the slant. For 12
            // characters in 10 places the size is 80 / 12 = 6; with a unit of 16 the advance is
            // 12, and 12 * 12 = 144 stays within 160.
            const int a = cw * taille / 8, t = pas * taille / 8;
            Taille(taille);
            for (int i = 0; i < L; ++i) {
                const std::string car(1, nom[i]);
                // The last character stands next to the column and the first one lowest and
                // furthest left, so the name reads upwards to its table.
                int x = gauche(col) + 2 * cw - (L - i) * a;
                // Centres each character in its step, since the advance is fixed while the letters
                // differ in width.
                if (nom[i] != ' ') x += (a - pg.LargeurTexte(car)) / 2;
                pg.Texte(x, yFin + (L - i) * t - t / 2, car);
            }
            profondeur = std::max(profondeur, L * t);
        }
        Taille(8);
        // The rules keep the names' slant, and stop at the frame's left edge.
        const int maxY = yFin + profondeur + 3 * pas;
        const int maxX = (maxY - yFin) * cw / pas;
        // Draws a rule from the foot of the grid down to the left. If it would pass the left edge
        // before the band's foot, it is cut there: with a unit of 16 and a drop of 8, a start 100
        // right of the edge meets it 50 lower.
        auto oblique = [&](int xHaut) {
            if (xHaut <= b[0]) return;
            const int xBas = xHaut - maxX;
            if (xBas >= b[0]) pg.Ligne(xBas, maxY, xHaut, yFin);
            else pg.Ligne(b[0], yFin + (xHaut - b[0]) * pas / cw, xHaut, yFin);
        };
        pg.Stylo(1);
        for (int col = 1; col < q; ++col) oblique(gauche(col) + 2);
        pg.Stylo(4);
        oblique(b[k]);
        oblique(e);
        pg.Stylo(5);
        // The left edge down to the band's foot, or to where the right edge meets it.
        pg.Ligne(b[0], yFin, b[0], std::min(maxY, yFin + (e - b[0]) * pas / cw));
        // The foot of the band exists only when the right edge reaches it before meeting the left
        // edge.
        if (e - maxX > b[0]) pg.Ligne(b[0], maxY, e - maxX, maxY);
        pg.Stylo(1);
    }
}

}  // namespace

// Prints the sheet and returns the result of ImprimePages. The table list has to be complete
// before the layout is computed, since its size decides the number of pages.
int ImprimeFeuille(Page& page, const Partie& partie, const ParametresPartie& p, const EtatImpression& etat,
                   const ContextePartie& ctx, bool litiges) {
    Dessin dessin{page, partie, p, etat, ctx, litiges, {}, {}};
    const int nbTables = std::clamp(partie.nbTables, 0, kNbTables);
    for (int t = 0; t < nbTables; ++t)
        if (!litiges || partie.tables[t].litige) dessin.tablesListees.push_back(t);
    dessin.d = ColonnesFeuille(etat.m, page, p, static_cast<int>(dessin.tablesListees.size()), litiges);
    // Works on a copy because the last page is lowered to what exists; the caller's range stays as
    // it was.
    EtatImpression e = etat;
    e.dernierePage = std::min(e.dernierePage, dessin.d.nbPages - 1);
    return ImprimePages(page, e, [&](int numero) { dessin.DessinePage(numero); });
}

// Builds the whole sheet as one string with every table side by side and no page breaks. Column
// alignment comes from character counts, so the labels and formats below depend on each other.
std::string FeuilleTexte(const Partie& partie, const EtatImpression& etat, const ContextePartie& ctx) {
    // A negative entry index falls back to entry 0, which keeps the array access below in range.
    const int entree = std::max(0, EntreeSerie(partie));
    const int st = partie.topsSerie[entree];
    const int n = std::clamp<int>(partie.coupCourant, 0, kNbCoupsJouables);
    const int nbTables = std::clamp(partie.nbTables, 0, kNbTables);
    const bool paires = partie.regles.partiePaires == 1;
    std::string t;
    // Turns each line feed into CR LF, so the formats can be written with a plain \n.
    auto ligne = [&](const std::string& s) {
        for (char c : s) {
            if (c == '\n') t += "\r\n";
            else t.push_back(c);
        }
    };
    ligne(Format("Feuille d'arbitrage du %s \n", etat.texteDate.c_str()));
    ligne(Format("Partie : %s \n", ctx.titrePartie.c_str()));
    ligne(Format("Arbitre : %.60s \n\n", partie.nomArbitre));
    ligne("Table            Nom pr\xE9nom              Cumul  N\xE9gatif\n");
    for (int i = 0; i < nbTables; ++i) {
        const Joueur& j = partie.tables[i];
        // Penalties are already deducted here, so the last column of this list can differ from the
        // gap row below, which leaves them out.
        const int r = CumulApres(j, n) - j.pointsAvertissements;
        ligne(Format("%4.4s   %-32s   %4d   %4d\n", j.libelleTable, NomTable(j, paires, 32).c_str(), r, r - st));
    }
    ligne("\n\n");
    std::string l = "Cp     Top  ";
    // Labels take 6 characters and a blank, scores 4 and a mark of 3. The heading is 12 characters
    // wide and the row start 14, so both end at character 18: 12 + 6 and 14 + 4.
    for (int i = 0; i < nbTables; ++i) l += Format("%6.4s ", partie.tables[i].libelleTable);
    ligne(l + "\n\n");
    for (int m = 1; m <= n; ++m) {
        l = Format("%2d   %5d    ", m, std::max(0, partie.coups[m - 1].solution.score));
        for (int i = 0; i < nbTables; ++i) {
            const Joueur& j = partie.tables[i];
            // A missing score leaves seven blanks, the full width of a column, so the tables after
            // it stay aligned.
            l += j.points[m - 1] < 0 ? std::string(7, ' ')
                                     : Format("%4d%s", j.points[m - 1], MarqueTexte(j.decisions[m - 1]).c_str());
        }
        ligne(l + "\n");
    }
    ligne("\n");
    l = Format("Cumul %4d    ", st);
    for (int i = 0; i < nbTables; ++i) l += Format("%4d   ", CumulApres(partie.tables[i], n));
    ligne(l + "\n");
    // The row labels are padded to 14 characters like the start of a round row; a changed label
    // needs its blanks adjusted.
    l = "\xC9" "cart         ";
    for (int i = 0; i < nbTables; ++i) l += Format("%4d   ", CumulApres(partie.tables[i], n) - st);
    ligne(l + "\n");
    l = "P\xE9nalit\xE9      ";
    for (int i = 0; i < nbTables; ++i) {
        const int pen = partie.tables[i].pointsAvertissements;
        l += pen != 0 ? Format(" -%2d   ", pen) : "   -   ";
    }
    ligne(l + "\n");
    l = "CUMUL R\xC9" "EL    ";
    for (int i = 0; i < nbTables; ++i) l += Format("%4d   ", CumulApres(partie.tables[i], n) - partie.tables[i].pointsAvertissements);
    ligne(l + "\n\n");
    l = "N\xB0 de table ";
    for (int i = 0; i < nbTables; ++i) l += Format("%6.4s ", partie.tables[i].libelleTable);
    ligne(l + "\n");
    return t;
}

}  // namespace impression
