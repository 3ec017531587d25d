/*
 * Lays out the printed sheet of a game from its record and the option bytes. PrepareOptionsPartie
 * and the two toggles bring the options to a combination that ImprimePartie can draw, while
 * SousTops and TroisPremiers compute content without touching the page. ImprimePartie hands
 * ImprimePages a callback that works down the paper with one shared y: heading, table, first
 * three, legend, definitions, then a board placed below. A board beside the table is drawn before
 * the rows, and its left edge and bottom are remembered so that later blocks can step under it.
 */
#include "arbitrage/impression/partie_imprimee.h"

#include <algorithm>
#include <cstring>

#include "arbitrage/modele/definitions_arbitrage.h"
#include "arbitrage/impression/definitions_imprimees.h"
#include "arbitrage/joueurs/classement.h"
#include "outils/parametres.h"

namespace impression {

using namespace zozodurad;
using namespace parametres;

// Run this before printing: ImprimePartie takes the place code as it stands. With no move played
// the two bytes are forced first, because the rules on the code below read them back.
void PrepareOptionsPartie(ParametresPartie& p, const Partie& partie) {
    if (partie.coupCourant == 0) {
        p.FixeOctet(champ::kImpressionPartie, 0);
        p.FixeOctet(champ::kImpressionGrille, 1);
    }
    int32_t code = p.PlaceGrille();
    const bool grille = p.Octet(champ::kImpressionGrille) == 1, jeu = p.Octet(champ::kImpressionPartie) == 1;
    // An unknown code falls back to 1, the board beside the game.
    if (code != 1 && code != 2 && code != 100 && code != 34 && code != 12 && code != 14) code = 1;
    // Codes 1 and 2 place the board relative to the game, so without the game they become 100, the
    // board alone at full size.
    if (grille && !jeu && code < 12) code = 100;
    // The reverse case: the codes above 2 are for a board alone, and with the game printed as well
    // they return to 1.
    if (grille && jeu && code > 2) code = 1;
    if (p.Octet(champ::kPaysage) == 1 && code == 2) code = 1;
    p.FixePlaceGrille(code);
}

// Turning the game off turns the grid on, so the two are not both left off. The place code is not
// adjusted here; PrepareOptionsPartie matches it to the new pair.
void BasculeImpressionPartie(ParametresPartie& p) {
    const bool jeu = p.Octet(champ::kImpressionPartie) != 1;
    p.FixeOctet(champ::kImpressionPartie, jeu ? 1 : 0);
    if (!jeu) p.FixeOctet(champ::kImpressionGrille, 1);
}

// Mirror of BasculeImpressionPartie: switching the grid off switches the game on.
void BasculeImpressionGrille(ParametresPartie& p) {
    const bool grille = p.Octet(champ::kImpressionGrille) != 1;
    p.FixeOctet(champ::kImpressionGrille, grille ? 1 : 0);
    if (!grille) p.FixeOctet(champ::kImpressionPartie, 1);
}

// Edges build up from a left margin of 3. With cw = 10 and a rack of 7 they are 3, 33, 133, 303,
// 343, 383, 423, then 463 and 623 with sub-tops; without them the last two equal e[6] and the
// columns vanish. A rack of 9 or more takes two units from the solution column (12 + 15 instead of
// 10 + 17), so the table keeps its width.
std::vector<int> BordsPartie(int cw, int tailleTirage, bool sousTops) {
    std::vector<int> e(9);
    e[0] = 3;
    e[1] = e[0] + 3 * cw;
    e[2] = e[1] + (tailleTirage >= 9 ? 12 : 10) * cw;
    e[3] = e[2] + (tailleTirage >= 9 ? 15 : 17) * cw;
    e[4] = e[3] + 4 * cw;
    e[5] = e[4] + 4 * cw;
    e[6] = e[5] + 4 * cw;
    e[7] = sousTops ? e[6] + 4 * cw : e[6];
    e[8] = sousTops ? e[7] + 16 * cw : e[6];
    return e;
}

namespace {

// strnlen stops at the end of the array, so a word that fills it without a terminating zero is
// still read within bounds.
std::string Mot(const Solution& s) { return std::string(s.mot, strnlen(s.mot, sizeof s.mot)); }

// Case is ignored because lower case only marks a joker: the same word played with and without one
// compares equal. The casts keep accented bytes from reaching toupper as negative values, which is
// undefined.
bool MemeMot(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// A joker's letter: a to z, or one of the lower-case accented letters and ligatures.
bool LettreJoker(char c) {
    static constexpr std::string_view kMinusculesAccentuees =
        "\xE7\xE4\xE5\xE9\xF6\xFC\xF1\xE1\xE2\xE0\xE3\xEA\xEB\xE8\xED\xEE\xEF\xEC\xF3\xF4\xF2\xFA\xFB\xF9\xE6\x9C";
    return (c >= 'a' && c <= 'z') || (c != 0 && kMinusculesAccentuees.find(c) != std::string_view::npos);
}

// A ligature of the spelling stands for two letters of the word.
bool Ligature(char c) {
    // Where char is signed, these bytes are negative and would not equal the constants without the
    // cast.
    const auto u = static_cast<unsigned char>(c);
    return u == 0xC6 || u == 0x8C || u == 0xE6 || u == 0x9C;
}

char MajusculeSimple(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string TitreDocumentPartie(const ParametresPartie& p) {
    const bool grille = p.Octet(champ::kImpressionGrille) == 1;
    // The literal is cut after the escape because the F that follows is a hexadecimal digit and
    // would be read as part of it.
    if (grille && p.Octet(champ::kDefinitionsMotsRares) == 1) return "PARTIE-D\xC9" "FINITION + GRILLE";
    return grille ? "PARTIE + GRILLE" : "PARTIE SEULE";
}

// Both branches depend on lower case marking a joker in `mot`. If the spelling leaves the word
// unchanged, "MAiSON" prints as "MA(I)SON" either way; the branches differ in where they find the
// jokers and in how they bracket neighbours.
std::string SolutionImprimee(const std::string& mot, bool derniereLigne, const ContextePartie& ctx) {
    std::string r;
    if (derniereLigne) {
        for (const char c : Graphie(ctx, mot)) {
            if (!LettreJoker(c)) {
                r.push_back(c);
                continue;
            }
            r += '(';
            r += MajusculeSimple(c);
            r += ')';
        }
        return r;
    }
    // The jokers: the first two lower-case letters of the word played.
    std::vector<bool> jokerMot(mot.size(), false);
    for (size_t i = 0, n = 0; i < mot.size() && n < 2; ++i)
        if (LettreJoker(mot[i])) jokerMot[i] = true, ++n;
    // One byte replaces one byte, so positions in the capitals still match jokerMot.
    std::string majuscules = mot;
    for (char& c : majuscules) c = MajusculeSimple(c);
    // The spelling of a word in capitals no longer shows its jokers, so their positions are mapped
    // back onto it below.
    const std::string g = Graphie(ctx, majuscules);
    // The letters of the word behind each character of the spelling (two behind a ligature).
    std::vector<bool> joker(g.size(), false);
    for (size_t i = 0, k = 0; i < g.size(); ++i) {
        // A ligature consumes two letters only when the spelling is shorter than the word. For
        // "COeUR" spelled in four characters, the second one covers letters 1 and 2 of the word,
        // so the joker at index 2 marks it and the U still lines up with index 3.
        const size_t n = Ligature(g[i]) && g.size() < mot.size() ? 2 : 1;
        for (size_t j = 0; j < n && k < mot.size(); ++j, ++k) joker[i] = joker[i] || jokerMot[k];
    }
    for (size_t i = 0; i < g.size(); ++i) {
        if (!joker[i]) {
            r.push_back(g[i]);
            continue;
        }
        r += '(';
        r += MajusculeSimple(g[i]);
        // Advancing i here swallows the second of two neighbouring jokers, giving "(AB)" rather
        // than "(A)(B)".
        if (i + 1 < g.size() && joker[i + 1]) r += MajusculeSimple(g[++i]);
        r += ')';
    }
    return r;
}

int DessineLettres(Page& page, int x, int y, std::string_view texte, int cw) {
    // A copy, not a reference: PoliceCourante may refer to the page's own font, which the calls in
    // the loop replace.
    const Police droite = page.PoliceCourante();
    Police italique = droite;
    italique.italique = true;
    for (const char c : texte) {
        const bool penchee = c == 'J' || c == 'Q';
        page.ChoisitPolice(penchee ? italique : droite);
        const std::string lettre(1, c);
        page.Texte(x, y, lettre);
        // Measured with the letter's own font still selected. With glyphs 33 wide and cw = 50,
        // "JE" puts the J at x, the E at x + 43, and returns x + 76.
        x += page.LargeurTexte(lettre);
        if (c == 'J') x += cw / 5;
    }
    page.ChoisitPolice(droite);
    return x;
}

// The result has one entry per played move, in move order; an entry keeps its defaults when the
// move scored nothing, has no list or offers no other word.
std::vector<SousTop> SousTops(const Partie& partie, const std::vector<std::vector<Solution>>& solutions) {
    const int n = std::clamp<int>(partie.coupCourant, 0, kNbCoupsJouables);
    std::vector<SousTop> s(n);
    for (int m = 0; m < n && m < static_cast<int>(solutions.size()); ++m) {
        const Coup& c = partie.coups[m];
        if (c.solution.score <= 0) continue;
        for (int i = 0; i < static_cast<int>(solutions[m].size()); ++i) {
            const Solution& x = solutions[m][i];
            // Both tests are needed: the index rules out the chosen entry itself, the spelling
            // rules out the same word at another place or with a joker. The first survivor wins,
            // so the order of the list decides.
            if (!MemeMot(Mot(x), Mot(c.solution)) && i != c.indexChoisi) {
                s[m] = {x.score, Mot(x), Reference(x), true};
                break;
            }
        }
    }
    return s;
}

std::vector<std::string> TroisPremiers(const Partie& partie) {
    std::vector<std::string> lignes;
    const int n = std::clamp<int>(partie.coupCourant, 0, kNbCoupsJouables);
    const int nbTables = std::clamp(partie.nbTables, 0, kNbTables);
    // A negative entry is raised to 0 so that it can index rangsSerie.
    const int entree = std::max(0, EntreeSerie(partie));
    const int top = n > 0 ? partie.coups[n - 1].topCumule : 0;
    const bool paires = partie.regles.partiePaires == 1;
    std::vector<int> score(nbTables), rang(nbTables);
    for (int t = 0; t < nbTables; ++t) {
        // Warning points come off here, so the printed totals and the gaps to the top are net of
        // them.
        score[t] = CumulApres(partie.tables[t], n) - partie.tables[t].pointsAvertissements;
        rang[t] = partie.tables[t].rangsSerie[entree];
    }
    // Takes the score of the first table holding rank r, then gathers the tables with that score,
    // leaving out those ranked 0 or below. The result is empty when nobody holds the rank, and
    // also when the score found is negative, since a negative s stands for "not found".
    auto groupe = [&](int r) {
        std::vector<int> g;
        int s = -1;
        for (int t = 0; t < nbTables; ++t)
            if (rang[t] == r) {
                s = score[t];
                break;
            }
        if (s < 0) return g;
        for (int t = 0; t < nbTables; ++t)
            if (score[t] == s && rang[t] > 0) g.push_back(t);
        return g;
    };
    auto nom = [&](int t) {
        std::string s = NomTable(partie.tables[t], paires, 30);
        return s;
    };
    // Gap to the cumulative top. With a top of 900, a score of 905 gives "( + 5 )", 900 gives "(
    // TOP )" and 880 gives "( -20 )".
    auto ecart = [&](int s) {
        if (s > top) return Format("( +%2d )", s - top);
        if (s == top) return std::string("( TOP )");
        return Format("( %2d )", s - top);
    };
    const std::vector<int> g1 = groupe(1);
    // No ranked table, or a leader still at zero: the block is left out, and the callers test for
    // an empty list.
    if (g1.empty() || score[g1[0]] == 0) return lignes;
    const int s1 = score[g1[0]];
    const int c1 = static_cast<int>(g1.size());
    // Up to three tied leaders are named, one per line; a larger tie becomes a single line with
    // their number.
    if (c1 <= 3) {
        for (int i = 0; i < c1; ++i)
            lignes.push_back(i == 0 ? Format("  1.  %s : %d pts ", nom(g1[0]).c_str(), s1) + ecart(s1) : " ex.  " + nom(g1[i]));
    } else {
        lignes.push_back(Format("  1. %2d joueurs ex-\xE6quo \xE0 %d pts ", c1, s1) + ecart(s1));
    }
    int imprimees = static_cast<int>(lignes.size());
    // Ranks skip the tied tables: after two firsts the next group sought is rank 3.
    int suivant = c1 + 1;
    for (int bloc = 2; bloc <= 3 && imprimees < 3 && (bloc == 3 || imprimees + c1 < nbTables); ++bloc) {
        const std::vector<int> g = groupe(suivant);
        if (g.empty()) break;
        const int s = score[g[0]];
        const int c = static_cast<int>(g.size());
        // A tie that would carry the block past three tables is reduced to one counted line;
        // adding c then takes imprimees past 3 and ends the loop.
        if (imprimees + c <= 3) {
            for (int i = 0; i < c; ++i)
                lignes.push_back(i == 0 ? Format("%3d.  %s : %d pts ", suivant, nom(g[0]).c_str(), s) + ecart(s)
                                        : " ex.  " + nom(g[i]));
        } else {
            lignes.push_back(Format("%3d. %2d joueurs ex-\xE6quo \xE0 %d pts ( %2d )", suivant, c, s, s - top));
        }
        imprimees += c;
        suivant += c;
    }
    return lignes;
}

namespace {

// The board after the played moves, drawn as a square grid of side `cote`.
void DessineGrille(Page& pg, const Partie& partie, int x, int y, int cote) {
    char lettres[kTailleGrille][kTailleGrille];
    // A space marks an empty square, which the colouring and lettering below test for.
    std::memset(lettres, ' ', sizeof lettres);
    const int n = std::clamp<int>(partie.coupCourant, 0, kNbCoupsJouables);
    for (int m = 0; m < n; ++m) {
        const Solution& s = partie.coups[m].solution;
        const std::string mot = Mot(s);
        for (size_t i = 0; i < mot.size(); ++i) {
            const int l = s.ligne + (s.direction == kVertical ? static_cast<int>(i) : 0);
            const int c = s.colonne + (s.direction == kHorizontal ? static_cast<int>(i) : 0);
            // Letters past the last row or column are dropped rather than written outside the
            // array. A later move rewrites the squares it shares with earlier ones.
            if (l < kTailleGrille && c < kTailleGrille) lettres[l][c] = mot[i];
        }
    }
    // One step more than the board has squares: the extra strip on the left and at the top holds
    // the row letters and column numbers.
    const int pas = cote / (kTailleGrille + 1);
    const int x0 = x + pas, y0 = y + pas;
    Police f;
    // Six tenths of a square, converted from dots to points: a step of 200 at 600 dots per inch
    // gives 24, then 14 points. It does not go below 4, and a resolution of 0 cannot divide.
    f.taille = std::max(4, pas * 72 / std::max(1, pg.PointsParPouceY()) * 6 / 10);
    pg.ChoisitPolice(f);
    for (int l = 0; l < kTailleGrille; ++l)
        for (int c = 0; c < kTailleGrille; ++c) {
            const int xl = x0 + c * pas, yl = y0 + l * pas;
            const uint8_t ml = partie.MultiplicateurLettre(l, c), mm = partie.MultiplicateurMot(l, c);
            uint32_t couleur = 0xFFFFFF;
            // Word multipliers are tested before letter multipliers, and a square with a letter on
            // it overrides both. White stands for "nothing to fill", so plain squares cost no
            // command.
            if (mm >= 3) couleur = 0x5050E0;
            else if (mm == 2) couleur = 0xC0C0FF;
            else if (ml >= 3) couleur = 0xE0A050;
            else if (ml == 2) couleur = 0xF0E0B0;
            if (lettres[l][c] != ' ') couleur = 0xB0E8F8;
            if (couleur != 0xFFFFFF) pg.Remplit(xl, yl, xl + pas, yl + pas, couleur);
            if (lettres[l][c] != ' ') {
                const std::string t(1, static_cast<char>(std::toupper(static_cast<unsigned char>(lettres[l][c]))));
                Police g = f;
                g.gras = true;
                // The letter is printed as a capital, so the underline is what still shows a joker
                // from a to z.
                g.souligne = lettres[l][c] >= 'a' && lettres[l][c] <= 'z';
                pg.ChoisitPolice(g);
                // The bold font must be selected before this measurement, or the letter would be
                // centred on the width of the plain one.
                pg.Texte(xl + (pas - pg.LargeurTexte(t)) / 2, yl + pas / 6, t);
                pg.ChoisitPolice(f);
            }
        }
    // The lines come after the fills, which would otherwise cover them.
    pg.Stylo(1);
    for (int i = 0; i <= kTailleGrille; ++i) {
        pg.Ligne(x0 + i * pas, y0, x0 + i * pas, y0 + kTailleGrille * pas);
        pg.Ligne(x0, y0 + i * pas, x0 + kTailleGrille * pas, y0 + i * pas);
    }
    for (int i = 0; i < kTailleGrille; ++i) {
        pg.Texte(x0 + i * pas + pas / 3, y, std::to_string(i + 1));
        pg.Texte(x, y0 + i * pas + pas / 6, std::string(1, static_cast<char>('A' + i)));
    }
}

}  // namespace

// The returned value is that of ImprimePages. The values captured by the callback are computed
// once, before any page is drawn; y and the state of the table are local to it, so each call
// starts afresh.
int ImprimePartie(Page& pg, const Partie& partie, const ParametresPartie& p, const EtatImpression& etat,
                  const ContextePartie& ctx, const std::vector<std::vector<Solution>>& solutions,
                  const DefinitionsImprimees& definitions) {
    const std::vector<std::string> trois = TroisPremiers(partie);
    const int n = std::clamp<int>(partie.coupCourant, 0, kNbCoupsJouables);
    const bool grille = p.Octet(champ::kImpressionGrille) == 1;
    const int code = p.PlaceGrille();
    const bool decale = p.Octet(champ::kSolutionsDecalees) == 1;
    const bool sousTops = p.Octet(champ::kIndicationSousTop) == 1;
    const bool avecTrois = p.Octet(champ::kTroisPremiers) == 1;
    // An empty std::function converts to false, so the definitions block is not entered without a
    // callback to call.
    const bool avecDefinitions = p.Octet(champ::kDefinitionsMotsRares) == 1 && definitions;
    const bool jeune = partie.partieJeune == 1;
    const std::vector<SousTop> st = sousTops ? SousTops(partie, solutions) : std::vector<SousTop>{};
    const int lh8 = etat.m.hauteurLigne8 > 0 ? etat.m.hauteurLigne8 : etat.m.hauteurLigne;
    const int lh = etat.m.hauteurLigne, cw = etat.m.largeurColonne;
    EtatImpression un = etat;
    // The callback makes its own page breaks, so the range is narrowed to the single page 0. This
    // is done on a copy, and the heading still reads the caller's etat.
    un.premierePage = un.dernierePage = 0;
    return ImprimePages(pg, un, [&](int) {
        int y = 0;
        Police f;
        if (n > 0) {
            f.taille = 8;
            pg.ChoisitPolice(f);
            pg.Texte(20, 0, EnTeteDePage(etat));
            f.taille = 12;
            pg.ChoisitPolice(f);
            // With lh8 = 100 the title sits at 150 and the content starts from 300; with no move
            // played there is no heading and y stays 0.
            y = static_cast<int>(1.5 * lh8);
            if (!ctx.titreSaisi.empty()) pg.Texte(0, y, ctx.titreSaisi);
            else pg.Texte(20, y, "Partie " + TexteStyle(partie) + TexteType(partie, ctx) + " -  Nom : " + ctx.titrePartie);
            y = static_cast<int>(y + 1.5 * lh8);
        }
        f.taille = etat.m.tailleCorps;
        pg.ChoisitPolice(f);
        // The board in a square of side `cote` from (x, haut), with a rule 3 units wide along its top.
        auto grilleEn = [&](int x, int haut, int cote) {
            // DessineGrille leaves its own font selected, hence the return to f at the end.
            DessineGrille(pg, partie, x, haut, cote);
            pg.Stylo(3);
            pg.Ligne(x, haut, x + cote, haut);
            pg.Stylo(1);
            pg.ChoisitPolice(f);
        };
        // A code of 12 or more prints the board and returns before the table. When the game is
        // wanted too, PrepareOptionsPartie must already have brought the code back to 1 or 2.
        if (grille && code >= 12) {
            const double fraction = code == 100 ? 1.0 : code == 34 ? 0.75 : code == 12 ? 0.5 : 0.25;
            y += lh;
            // The side is a fraction of the shorter paper dimension, cut to the height left: on
            // 4760 x 6814, code 34 asks for 3570.
            const int d = std::min(static_cast<int>(std::min(pg.Largeur(), pg.Hauteur()) * fraction), pg.Hauteur() - y);
            if (d > 0) grilleEn((pg.Largeur() - d) / 2, y, d);
            return;
        }
        // The first three in Courier New, and the width of their widest line.
        Police courier;
        courier.famille = "Courier New";
        courier.taille = etat.m.tailleCorps;
        pg.ChoisitPolice(courier);
        int largeurTrois = 0;
        for (const std::string& l : trois) largeurTrois = std::max(largeurTrois, pg.LargeurTexte(l));
        pg.ChoisitPolice(f);
        const std::vector<int> e = BordsPartie(cw, partie.regles.tailleTirage, sousTops);
        const int r = e[8];
        int yTop = y + lh / 2;
        auto entetes = [&] {
            const char* const titres[] = {"N\xB0", "TIRAGE", "SOLUTION", "REF", "PTS", "CUM"};
            for (int i = 0; i < 6; ++i) pg.Texte(e[i] + 10, yTop, titres[i]);
            if (sousTops) {
                pg.Texte(e[6] + 5, yTop, "S/TP");
                pg.Texte(e[7] + 10, yTop, "Autres mots");
            }
            // The rows start two line heights below the point half a line above yTop: with lh =
            // 100 and yTop = 350, y becomes 500. The row loop repeats this expression to recognise
            // the first row of a page, so the two must stay equal.
            y = yTop - lh / 2 + 2 * lh;
            pg.Stylo(2);
            pg.Ligne(e[0], y, r, y);
            pg.Stylo(1);
        };
        // The frame of the rows drawn on this page, from the headings down to y.
        auto cadre = [&] {
            pg.Stylo(5);
            pg.Ligne(e[0], yTop, r, yTop);
            pg.Ligne(e[0], y, r, y);
            pg.Ligne(e[0], yTop, e[0], y);
            pg.Ligne(r, yTop, r, y);
            pg.Stylo(1);
            // Without sub-tops e[6] and e[7] coincide with the right edge, and the test avoids
            // drawing over the thick frame.
            for (int i = 1; i <= 7; ++i)
                if (e[i] < r) pg.Ligne(e[i], yTop, e[i], y);
        };
        entetes();
        // The board right of the game, drawn beside the first rows so that it stays on their page;
        // what follows the table and would reach it goes below it.
        int gaucheGrille = pg.Largeur(), basGrille = 0;
        if (grille && code == 1) {
            // A column unit of white between the table and the row letters of the board. When the
            // first three and the legend are wider than the table, the board leaves them room
            // below it on this page (landscape), down to three quarters of its size.
            int reserve = 0;
            bool marque = false;
            // Worked out ahead of the rows because `legende` is set only while they are drawn,
            // after the board has been sized.
            for (int m = 0; m < n; ++m) marque = marque || (jeune && partie.coups[m].horsNiveauJeune);
            if (avecTrois && !trois.empty() && largeurTrois > r + cw / 2)
                reserve += std::max(5, lh / 4) + static_cast<int>(trois.size()) * lh + lh / 2;
            if (marque && 20 + pg.LargeurTexte(kLegendeNiveau) > r + cw / 2) reserve += lh;
            const int place = pg.Largeur() - r - cw;
            int cote = std::min(pg.Hauteur() - yTop, place);
            // With lh = 100 and three lines the reserve is 25 + 300 + 50 = 375. A board of 1600
            // gives way only if at least 1200 remains after it; otherwise it keeps its size and
            // the text goes lower.
            if (reserve > 0 && pg.Hauteur() - yTop - reserve >= cote * 3 / 4) cote = std::min(cote, pg.Hauteur() - yTop - reserve);
            if (cote > 0) {
                gaucheGrille = r + cw;
                basGrille = yTop + cote;
                grilleEn(gaucheGrille, yTop, cote);
            }
        }
        // In the shifted layout a solution sits one row below its rack, so three moves take four
        // rows: the first has a rack alone, the last a solution alone.
        const int nbLignes = decale ? n + 1 : n;
        int cumul = 0;
        int marqueur = 1;
        bool premiereSolution = true;
        bool legende = false;
        Police petite = f;
        petite.taille = 8;
        for (int row = 0; row < nbLignes; ++row) {
            // The first row is exempt, so a page shorter than the headings does not cause a break
            // before anything is printed.
            if (row > 0 && y + lh > pg.Hauteur()) {
                // A table taller than the page (many moves at a large size) goes on with its
                // headings on the next page.
                cadre();
                // The frame is closed before the break, while y still marks the bottom of the rows
                // on this page. The board stays behind, so basGrille is cleared.
                pg.NouvellePage();
                yTop = lh8;
                basGrille = 0;
                entetes();
            }
            const int yt = y + lh / 4;
            if (row > 0 && y != yTop - lh / 2 + 2 * lh) {
                pg.Stylo(1, Trait::Pointille);
                pg.Ligne(e[0], y, r, y);
                pg.Stylo(1);
            }
            const bool numero = row < n;
            const int coupSolution = decale ? row - 1 : row;
            if (numero) {
                pg.Texte(e[0] + 10, yt, Format(" %2d", row + 1));
                DessineLettres(pg, e[1] + 10, yt, TexteTirage(partie.coups[row], partie.regles.tailleTirage), cw);
            }
            if (coupSolution >= 0) {
                const Coup& c = partie.coups[coupSolution];
                // A negative score adds nothing to the running total, though the points column
                // prints it as it is.
                cumul += std::max(0, c.solution.score);
                const std::string affiche = SolutionImprimee(Mot(c.solution), !numero, ctx);
                int fin = DessineLettres(pg, e[2] + 10, yt, affiche, cw);
                if (avecDefinitions && c.marqueDefinition) {
                    // The width of the whole word leaves out the cw / 5 that DessineLettres adds
                    // after a J; the extra cw takes it up.
                    const int x = e[2] + pg.LargeurTexte(affiche) + cw + 10;
                    pg.ChoisitPolice(petite);
                    const std::string m = Format("(%d)", marqueur++);
                    pg.Texte(x, yt, m);
                    fin = x + pg.LargeurTexte(m);
                    pg.ChoisitPolice(f);
                }
                if (jeune && c.horsNiveauJeune) {
                    // Above the requested level: "+" after the word, as the legend says.
                    pg.ChoisitPolice(petite);
                    pg.Texte(fin + cw / 4, yt, "+");
                    pg.ChoisitPolice(f);
                    legende = true;
                }
                pg.Texte(e[3] + 20, yt, Reference(c.solution));
                pg.Texte(e[4] + 10, yt, Format("%4d", c.solution.score));
                // The first total would only repeat the points beside it, so it is left blank,
                // except on the extra last row of the shifted layout.
                if (!premiereSolution || row == n) pg.Texte(e[5] + 10, yt, Format("%4d", cumul));
                premiereSolution = false;
                if (sousTops && coupSolution < static_cast<int>(st.size())) {
                    const SousTop& s = st[coupSolution];
                    const int score = c.solution.score;
                    // The sign is seen from the played word: a sub-top of 72 against 80 prints a
                    // minus and 8, and an equal score leaves the cell blank.
                    pg.Texte(e[6] + 10, yt,
                             s.score == score ? std::string(" ")
                             : s.score < score ? Format(" -%3d", score - s.score)
                                               : Format(" +%3d", s.score - score));
                    pg.Texte(e[7] + 10, yt, Graphie(ctx, s.mot) + " en " + s.reference);
                }
            }
            y += lh;
        }
        cadre();
        // Pushes y under the board only when y is still beside it and a text of this width
        // starting at x would come within half a column unit of its left edge. Narrow text stays
        // where it is.
        auto libreJusqua = [&](int largeur, int x) {
            if (y < basGrille && x + largeur > gaucheGrille - cw / 2) y = basGrille + lh / 2;
        };
        if (avecTrois && !trois.empty()) {
            y += std::max(5, lh / 4);  // clear of the table's thick bottom rule
            libreJusqua(largeurTrois, 0);
            pg.ChoisitPolice(courier);
            // The block is kept whole: if its last line would pass the bottom, it starts on a new
            // page.
            if (y + static_cast<int>(trois.size()) * lh > pg.Hauteur()) {
                pg.NouvellePage();
                y = 2 * lh8;
                basGrille = 0;
            }
            for (const std::string& l : trois) {
                pg.Texte(0, y, l);
                y += lh;
            }
            pg.ChoisitPolice(f);
        }
        if (legende) {
            libreJusqua(pg.LargeurTexte(kLegendeNiveau), 20);
            pg.Texte(20, y, kLegendeNiveau);
            y += lh;
        }
        y += lh / 2;
        if (avecDefinitions) {
            // The definitions of the uncommon words, numbered as their markers, typeset and wrapped
            // to the page; an entry that does not fit starts a new page.
            pg.ChoisitPolice(petite);
            // Scales kHauteurLigneImpression to the page, so hauteurLigne comes back to lh8 apart
            // from truncation, and PlaceDefinitionsImprimees gets the same factor.
            const double echelle = lh8 / static_cast<double>(kHauteurLigneImpression);
            const int hauteurLigne = static_cast<int>(kHauteurLigneImpression * echelle);
            const int marge = lh8 / 2;
            // Entry k belongs to the word marked (k) in the table, even when a word before it
            // has no definition to print.
            int numero = 0;
            for (int m = 0; m < n; ++m) {
                if (!partie.coups[m].marqueDefinition) continue;
                const std::vector<std::string> lignes = definitions(partie.coups[m], ++numero);
                if (lignes.empty()) continue;
                // The full page width is passed, so an entry beside the board goes below it.
                libreJusqua(pg.Largeur(), 20);
                // The 40 leaves 20 units on either side, matching the x = 20 at which the entry is
                // drawn.
                const EntreeImprimee entree = Compose(pg, petite, lignes, pg.Largeur() - 40);
                const PlaceImpression place = PlaceDefinitionsImprimees(static_cast<int>(entree.lignes.size()), echelle, y,
                                                                        pg.Hauteur(), marge);
                // The break must come before DessineEntree, because place.y is then a position on
                // the new page.
                if (place.nouvellePage) {
                    pg.NouvellePage();
                    basGrille = 0;
                }
                DessineEntree(pg, petite, 20, place.y, hauteurLigne, entree);
                y = place.suivant;
            }
            pg.ChoisitPolice(f);
        }
        if (grille && code == 2) {
            int cote = std::min(pg.Hauteur() - y, pg.Largeur());
            // The limit is half the shorter paper side: on 4760 x 6814, a board with less than
            // 2380 left moves to a new page and is measured again there.
            if (cote < std::min(pg.Largeur(), pg.Hauteur()) / 2) {
                // Too little room left on the page: the board takes the next one.
                pg.NouvellePage();
                y = 2 * lh8;
                cote = std::min(pg.Hauteur() - y, pg.Largeur());
            }
            if (cote > 0) grilleEn((pg.Largeur() - cote) / 2, y, cote);
        }
    });
}

}  // namespace impression
