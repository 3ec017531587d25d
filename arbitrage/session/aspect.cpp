/*
 * Turns window sizes, grid contents and game records into pixel positions, colours and texts ready
 * to be painted. A size from TailleCase goes through GeometrieDe, and the resulting Geometrie
 * feeds the placing, hit-testing and labelling functions, so they agree on one step: tailleCase -
 * 1, because neighbouring squares share a one-pixel edge. The move number stored in a square
 * counts from 0, and a `coup` limit is exclusive. Nothing is remembered between calls, and the one
 * trial play is made on a copy of the grid.
 */
#include "arbitrage/session/aspect.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "arbitrage/modele/mot_case.h"
#include "arbitrage/modele/provisoires.h"

namespace zozodurad::session {

namespace {
// The values go to snprintf as they are, so a std::string must be passed as its c_str(); a result
// longer than 63 characters is cut.
std::string Format(const char* f, auto... a) {
    char t[64];
    std::snprintf(t, sizeof t, f, a...);
    return t;
}
}  // namespace

int TailleCase(int largeurClient, int hauteurClient, int hauteurStatut, int hauteurFenetre) {
    const int H = hauteurClient - hauteurStatut;
    const int W = largeurClient;
    // The reserve comes off the height before the 60 % share is taken. With W = 1280, H = 740 and
    // a window 800 high, min(512, 0.6 * 697) gives 418, then 418 / 16 = 26.
    const int reserve = hauteurFenetre < 720 ? 32 : hauteurFenetre > 816 ? 57 : 43;
    const int t = int(std::min(0.4 * W, 0.6 * (H - reserve)));
    int d = t / 16;
    // Kept even so that half of it, the frame band, is exact; Cote() relies on this for its 16 * T
    // - 15. The minimum is applied last, so it also covers a client area too small to give a
    // positive share.
    if (d % 2 != 0) --d;
    return std::max(d, kCaseMinimale);
}

Geometrie GeometrieDe(int tailleCase) {
    Geometrie g;
    g.tailleCase = tailleCase;
    g.cadre = tailleCase / 2;
    // With even sizes: 22 for squares of 20 or 22, 28 for 24 to 28, and 40 from 30 up.
    g.tuileReglette = tailleCase > 28 ? 40 : tailleCase > 22 ? 28 : 22;
    return g;
}

Point OrigineCase(const Geometrie& g, int ligne, int colonne) {
    // At T = 30, column 1 starts at x = 15 + 29 = 44, which is also the last pixel column of
    // column 0.
    return {g.cadre + colonne * (g.tailleCase - 1), g.cadre + ligne * (g.tailleCase - 1)};
}

Point OrigineTuile(const Geometrie& g, int ligne, int colonne) {
    const Point p = OrigineCase(g, ligne, colonne);
    return {p.x - 1, p.y - 1};
}

bool CaseSousPoint(const Geometrie& g, int x, int y, int& ligne, int& colonne) {
    // Covers the geometry before the first layout (size 0) and keeps T - 1 from being a zero
    // divisor. When the result is false, ligne and colonne are left as they were.
    if (g.tailleCase < 2) return false;
    const int dx = x - g.cadre, dy = y - g.cadre;
    const int fin = 15 * g.tailleCase - 15;
    if (dx < 0 || dy < 0 || dx > fin || dy > fin) return false;
    // The far edge counts as inside: at T = 30, fin is 435 and 435 / 29 = 15, which is brought
    // back to 14.
    colonne = std::min(dx / (g.tailleCase - 1), kTailleGrille - 1);
    ligne = std::min(dy / (g.tailleCase - 1), kTailleGrille - 1);
    return true;
}

Prime PrimeDeCase(const Partie& partie, int ligne, int colonne) {
    const int l = partie.MultiplicateurLettre(ligne, colonne);
    const int m = partie.MultiplicateurMot(ligne, colonne);
    // Letter multipliers are tested first, so one would win over a word multiplier on the same
    // square.
    if (l == 2) return Prime::LettreDouble;
    if (l == 3) return Prime::LettreTriple;
    if (m == 2) return Prime::MotDouble;
    if (m == 3) return Prime::MotTriple;
    return Prime::Normale;
}

AspectCase AspectAuCoup(const Grille& grille, const Partie& partie, int ligne, int colonne, int coup) {
    AspectCase a;
    a.prime = PrimeDeCase(partie, ligne, colonne);
    const Case& c = grille(ligne, colonne);
    // Empty squares carry 255 (-1 signed); a provisional tile carries '2', above every move.
    const int numero = static_cast<int8_t>(c.NumCoup);
    // With coup = 0 no tile shows; with coup = 3 those of moves 0, 1 and 2 do.
    if (c.Occupee() && numero >= 0 && numero < coup) {
        a.tuile = true;
        a.joker = c.Valeur == 0;
        a.lettre = c.Lettre;
    }
    return a;
}

TuileMot TuileDeLettre(char lettre) {
    if (lettre >= 'a' && lettre <= 'z') return {true, lettre - 'a' + 1};
    if (lettre >= 'A' && lettre <= 'Z') return {false, lettre - 'A' + 1};
    // Any other character gets index 0, outside the 1..26 pictures, so the caller has to test for
    // it.
    return {false, 0};
}

// The frame starts at the tile origin of the first letter, hence the - 1. Seven letters across at
// T = 30 give 7 * 29 + 1 = 204 wide and 31 high.
Rectangle RectangleEncadrement(const Geometrie& g, const Solution& s) {
    const int L = int(strnlen(s.mot, kTailleMotSolution));
    Rectangle r;
    r.x = s.colonne * (g.tailleCase - 1) + g.cadre - 1;
    r.y = s.ligne * (g.tailleCase - 1) + g.cadre - 1;
    if (s.direction == kHorizontal) {
        r.largeur = L * (g.tailleCase - 1) + 1;
        r.hauteur = g.tailleCase + 1;
    } else {
        r.largeur = g.tailleCase + 1;
        r.hauteur = L * (g.tailleCase - 1) + 1;
    }
    return r;
}

uint32_t CouleurCadre(int origine, bool choisie) {
    switch (origine) {
        case 0: return 0xFFFFFF;
        case 1: return 0xF8AE6E;
        case 2: return 0xAA9AF5;
        // Blue is the high byte here, so 0xFFFF00 is cyan, not yellow.
        case 3: return choisie ? 0xFFFFFF : 0xFFFF00;
        case 4: return 0xDAA4A2;
        case 5: return 0xF8AE6E;
        default: return 0xFFFFFF;
    }
}

const int kTaillesPolicesInitiales[kNbTaillesPolices] = {7,  7,  8,  8,  9,  9,  10, 10, 11, 11, 12,
                                                         12, 13, 13, 14, 14, 15, 15, 16, 16, 18, 18,
                                                         20, 20, 22, 22, 24, 24, 25, 25, 26, 26};

int IndicePoliceCoordonnees(int tailleCase) {
    // One entry for every two pixels: size 30 gives (30 - 18) / 2 = 6, which is 10 in the start-up
    // table.
    return std::clamp((tailleCase - 18) / 2, 0, kNbTaillesPolices - 1);
}

void EchelonneTaillesPolices(int (&tailles)[kNbTaillesPolices], double pixelsParPouce) {
    // The scaling starts from the constant table, not from what `tailles` holds, so repeated calls
    // do not compound. At 144 pixels per inch a 10 becomes 6. A resolution of zero or less leaves
    // the sizes unscaled.
    const float echelle = pixelsParPouce > 0 ? float(96.0 / pixelsParPouce) : 1.0f;
    for (int i = 0; i < kNbTaillesPolices; ++i) tailles[i] = int(float(kTaillesPolicesInitiales[i]) * echelle);
}

// Each of the 15 indices gives four labels in the order top, bottom, left, right. The red
// arguments count from 0, so -1 marks none.
std::vector<Etiquette> EtiquettesCoordonnees(const Geometrie& g, int colonneRouge, int ligneRouge) {
    std::vector<Etiquette> e;
    const int T = g.tailleCase, M = g.cadre;
    for (int i = 1; i <= 15; ++i) {
        const int x = (i - 1) * (T - 1) + M + T / 2;
        const std::string n = std::to_string(i);
        e.push_back({n, i - 1 == colonneRouge, {x, M / 2}});
        // 15 * T + M - 15 is where the far band begins and M / 2 more is its middle: 450 + 15 - 15
        // + 7 = 457 at T = 30.
        e.push_back({n, i - 1 == colonneRouge, {x, 15 * T + M + M / 2 - 15}});
        const int y = (i - 1) * (T - 1) + M + T / 2;
        const std::string l(1, char('A' + i - 1));
        e.push_back({l, i - 1 == ligneRouge, {M / 2, y}});
        e.push_back({l, i - 1 == ligneRouge, {15 * T + M + M / 2 - 15, y}});
    }
    return e;
}

// Line numbers and solution indices drift apart once a wordless entry is skipped, so indexSolution
// leads from a line back to its solution. selection is a line number; it stays -1 if the chosen
// solution has no word or lies past the last one listed.
LignesListe LignesListeSolutions(const ListeSolutions& liste, int nbPlacements, int indexChoisi) {
    LignesListe l;
    const int n = std::min(kNbSolutionsCoup, nbPlacements);
    for (int i = 0; i < n; ++i) {
        const Solution& s = liste[i];
        if (s.mot[0] == 0) continue;
        std::string ligne = Format("%-15s", std::string(s.mot, strnlen(s.mot, kTailleMotSolution)).c_str());
        // The order within the reference tells the direction: "H 8" is horizontal, " 8H" vertical.
        if (s.direction == kHorizontal) ligne += Format("%c%2d %3d", 'A' + s.ligne, s.colonne + 1, int(s.score));
        else ligne += Format("%2d%c %3d", s.colonne + 1, 'A' + s.ligne, int(s.score));
        if (i == indexChoisi) l.selection = int(l.lignes.size());
        l.lignes.push_back(ligne);
        l.indexSolution.push_back(i);
    }
    return l;
}

uint32_t FabriqueCouleur(int rouge, int vert, int bleu) {
    auto c = [](int v) { return uint32_t(std::clamp(v, 0, 255)); };
    return c(rouge) | (c(vert) << 8) | (c(bleu) << 16);
}

std::vector<LigneRelief> ReliefCase(uint32_t couleur, int W, int H, bool normale) {
    const int comp[3] = {ExtraitRouge(couleur), ExtraitVert(couleur), ExtraitBleu(couleur)};
    int e[3], m[3];
    for (int i = 0; i < 3; ++i) {
        // A light step covers 28 % or 25 % of the way to white, a dark one removes 10 % of the
        // component. For 100 on a normal square, e = 155 * 28 / 100 = 43 and m = 10, so clair(3)
        // gives 229 and sombre(3) gives 70.
        e[i] = (255 - comp[i]) * (normale ? 28 : 25) / 100;
        m[i] = comp[i] * 10 / 100;
    }
    auto clair = [&](int k) { return FabriqueCouleur(comp[0] + k * e[0], comp[1] + k * e[1], comp[2] + k * e[2]); };
    auto sombre = [&](int k) { return FabriqueCouleur(comp[0] - k * m[0], comp[1] - k * m[1], comp[2] - k * m[2]); };
    // Light: top edge then left edge from (k, k); dark: bottom edge then up the right side.
    auto lumiere = [&](int k, uint32_t c) { return LigneRelief{{W - k, k}, {k, k}, {k, H - k}, c}; };
    auto ombre = [&](int k, int t, uint32_t c) { return LigneRelief{{k, H - k}, {W - k, H - k}, {W - k, t}, c}; };
    std::vector<LigneRelief> r;
    r.push_back(lumiere(1, clair(3)));
    r.push_back(lumiere(2, clair(2)));
    // Squares up to 35 pixels wide keep two lines a side; wider ones get a third, fainter one
    // further in.
    if (W > 35) {
        r.push_back(lumiere(3, clair(1)));
        r.push_back(ombre(4, 3, sombre(1)));
    }
    r.push_back(ombre(2, 1, sombre(3)));
    r.push_back(ombre(3, 2, sombre(2)));
    return r;
}

std::vector<uint32_t> AnneauxCadre(uint32_t q, uint32_t normale, int anneaux, bool relief) {
    std::vector<uint32_t> r;
    if (anneaux <= 0) return r;
    const int comp[3] = {ExtraitRouge(q), ExtraitVert(q), ExtraitBleu(q)};
    int pas[3];
    // With relief, ring 0 has the grid colour itself and the next ones lighten by equal steps:
    // from 55 with 10 rings the step is 20 and the last ring has 235.
    for (int i = 0; i < 3; ++i) pas[i] = (255 - comp[i]) / anneaux;
    for (int i = 0; i < anneaux; ++i)
        r.push_back(relief ? FabriqueCouleur(comp[0] + i * pas[0], comp[1] + i * pas[1], comp[2] + i * pas[2]) : normale);
    return r;
}

Zone ZoneSelectionnee(const Geometrie& g, Point ancre, Point point) {
    // One pixel short of the limit in CaseSousPoint, since points outside are pulled in here
    // instead of refused: 434 / 29 = 14 at T = 30.
    const int fin = 15 * g.tailleCase - 16;
    const int pas = std::max(1, g.tailleCase - 1);
    auto carre = [&](Point p, int& c, int& l) {
        c = std::min(std::clamp(p.x - g.cadre, 0, fin) / pas, kTailleGrille - 1);
        l = std::min(std::clamp(p.y - g.cadre, 0, fin) / pas, kTailleGrille - 1);
    };
    int c0, l0, c1, l1;
    carre(ancre, c0, l0);
    carre(point, c1, l1);
    return {std::min(c0, c1), std::min(l0, l1), std::max(c0, c1), std::max(l0, l1)};
}

MotsDuPopup MotsDeLaCasePopup(const Grille& grille, const Partie& partie, int ligne, int colonne, int coup) {
    MotsDuPopup m;
    const Case& k = grille(ligne, colonne);
    const int numero = static_cast<int8_t>(k.NumCoup);
    if (!k.Occupee() || numero < 0 || numero >= coup || numero >= kNbCoups) return m;
    // This word comes from the record of the move, so later tiles that lengthen it do not change
    // it; the word across is read from the grid. The recorded direction decides which menu item
    // gets which.
    const Solution& s = partie.coups[numero].solution;
    const std::string mot(s.mot, strnlen(s.mot, kTailleMotSolution));
    char croise[22] = {};
    const int travers = s.direction == kHorizontal ? kVertical : kHorizontal;
    const std::string autre = MotDeLaCase(grille, travers, ligne, colonne, coup - 1, croise) ? croise : "";
    if (s.direction == kHorizontal) {
        m.horizontal = mot;
        m.vertical = autre;
    } else {
        m.vertical = mot;
        m.horizontal = autre;
    }
    return m;
}

Rectangle PlaceFenetreDetachee(const Rectangle& sauve, bool unSeulEcran, int largeurEcran, Point liste,
                               int largeurClient, int hauteurClient) {
    // The test is horizontal only: a window partly past the left edge keeps its place, one wholly
    // past it does not.
    const bool horsEcran = unSeulEcran && (sauve.x + sauve.largeur <= 0 || sauve.x > largeurEcran);
    // A saved y of -1 stands for no saved place.
    if (sauve.y == -1 || horsEcran) return {liste.x, liste.y, largeurClient, hauteurClient};
    return sauve;
}

bool VoirTirageSuivant(const Partie& p, int n, bool f5Automatique) {
    const int d = p.coupAffiche;
    // The bound on d + 1 is tested before coups[d + 1] is read. The next move must already be
    // drawn, n must not be that move, and nothing shows while the displayed move is 0.
    return SaisiesCompletes(p) && !f5Automatique && d + 1 < kNbCoups && p.coups[d + 1].tire && n != d + 1 && d > 0;
}

std::vector<std::string> MotsFormesParSolution(const Grille& grille, const Solution& s) {
    std::vector<std::string> mots;
    Grille g = grille;
    // The tiles must be on the copy before the loop, which reads the words across from it.
    PoseMotProvisoire(g, s);
    const int n = int(strnlen(s.mot, kTailleMotSolution));
    const int travers = s.direction == kHorizontal ? kVertical : kHorizontal;
    for (int i = n - 1; i >= 0; --i) {
        const int l = s.ligne + (s.direction == kVertical ? i : 0);
        const int c = s.colonne + (s.direction == kHorizontal ? i : 0);
        if (l >= kTailleGrille || c >= kTailleGrille) continue;
        char mot[22] = {};
        if (MotProvisoireDeLaCase(g, travers, l, c, mot)) mots.emplace_back(mot);
    }
    // The solution's own word goes last. An empty solution skips the loop and yields one empty
    // string.
    std::string propre(s.mot, size_t(n));
    for (char& x : propre)
        if (x >= 'a' && x <= 'z') x = char(x - 'a' + 'A');
    mots.push_back(propre);
    return mots;
}

int EntreeDuProlongement(const ResultatsProlongement& r, const std::string& ligne) {
    std::string propre;
    // Removing blanks and dashes makes padding irrelevant: "Refaire - H 8" becomes REFAIREH8 and
    // matches a horizontal entry at row 7, column 7.
    for (char c : ligne)
        if (c != ' ' && c != '-') propre += char(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    for (int i = 0; i < r.NbGardes(); ++i) {
        const ResultatProlongement& e = r.resultats[size_t(i)];
        std::string mot(e.mot, strnlen(e.mot, kTailleMotProlongement));
        for (char& c : mot)
            if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        const std::string ref = e.direction == kHorizontal ? Format("%c%d", 'A' + e.ligne, e.colonne + 1)
                                                           : Format("%d%c", e.colonne + 1, 'A' + e.ligne);
        if (mot + ref == propre) return i;
    }
    return -1;
}

}  // namespace zozodurad::session
