/*
 * Turns screen sizes, a game's moves and clock seconds into plain rectangles, colours, strings and
 * style records, keeping no state between calls. CalculeDisposition comes first: the Disposition
 * it returns feeds the functions that place the squares, rack, frame and chronometer panel. Its
 * fitting loop and RectChevalet share the same height and lower-limit helpers, so the size chosen
 * and the place given agree. For the move list, LignesPartie builds fixed-width lines and
 * StyleDeLigne reads them back by character position, so a change of columns in one must be made
 * in the other.
 */
#include "arbitrage/fichiers/tableau.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "outils/parametres.h"

namespace zozodurad::tableau {

namespace {

// The coordinate font sizes, one per even square size from 18 pixels.
constexpr int kTaillesCoordonnees[32] = {7,  7,  8,  8,  9,  9,  10, 10, 11, 11, 12, 12, 13, 13, 14, 14,
                                         15, 15, 16, 16, 18, 18, 20, 20, 22, 22, 24, 24, 25, 25, 26, 26};

// Component 0 is the lowest byte, which is red in the chronometer colours of the header.
int Composante(uint32_t couleur, int i) { return int((couleur >> (8 * i)) & 0xFF); }

// The clamp keeps a shade that passes 0 or 255 from spilling into the neighbouring component's
// byte.
uint32_t Compose(const int c[3]) {
    uint32_t r = 0;
    for (int i = 0; i < 3; ++i) r |= uint32_t(std::clamp(c[i], 0, 255)) << (8 * i);
    return r;
}

// The colour C + k x l (k > 0: lighter by k light steps) or C - k x d (k < 0: darker).
uint32_t Nuance(uint32_t couleur, int pas, int k) {
    int c[3];
    for (int i = 0; i < 3; ++i) {
        const int C = Composante(couleur, i);
        // The steps are cut to whole numbers before k multiplies them: for C = 200 and pas = 28, l
        // is 15 and d is 20, so k = 3 gives 245 and k = -3 gives 140. Only the lighter side
        // depends on `pas`.
        const int l = (255 - C) * pas / 100;
        const int d = C * 10 / 100;
        c[i] = k > 0 ? C + k * l : C + k * d;
    }
    return Compose(c);
}

std::string Format(const char* format, auto... valeurs) {
    // Text beyond 127 bytes is cut, still terminated. The values go straight to snprintf, so their
    // types must match the format.
    char tampon[128];
    std::snprintf(tampon, sizeof tampon, format, valeurs...);
    return tampon;
}

// The parameter is unsigned because an accented byte held in a signed char would be negative and
// match nothing in the table.
bool MinusculeSoulignee(unsigned char c) {
    if (c >= 'a' && c <= 'z') return true;
    // "çäåéöüñáâàãêëèíîïìóôòúûùæœ" in Windows-1252.
    static const unsigned char kAccentuees[] = {0xE7, 0xE4, 0xE5, 0xE9, 0xF6, 0xFC, 0xF1, 0xE1, 0xE2,
                                                0xE0, 0xE3, 0xEA, 0xEB, 0xE8, 0xED, 0xEE, 0xEF, 0xEC,
                                                0xF3, 0xF4, 0xF2, 0xFA, 0xFB, 0xF9, 0xE6, 0x9C};
    return std::find(std::begin(kAccentuees), std::end(kAccentuees), c) != std::end(kAccentuees);
}

}  // namespace

bool SeCoupent(const Rect& a, const Rect& b) {
    // Right and bottom are excluded, so rectangles that merely touch do not meet: one ending at x
    // = 1920 is clear of one starting there.
    return a.gauche < b.droite && b.gauche < a.droite && a.haut < b.bas && b.haut < a.bas;
}

namespace {

// Tiles sit at a pitch of T + 1. The extra is one closing pixel, or half a tile when letters are
// lowered, matching the shift in PositionLettreChevalet.
int HauteurChevalet(const Disposition& d, bool abaisse) { return (d.T + 1) * d.N + (abaisse ? d.T / 2 : 1); }

// The lowest the rack may reach: the top of the chronometer panel, less a gap, when the rack's
// column meets the panel's; else the bottom of the form.
int BasPermis(const Disposition& d) {
    const Rect chrono = RectChrono(d);
    const int gauche = d.H + d.M;
    // The rack is T + 2 wide, so this answer can change as T shrinks; ChevaletTient therefore asks
    // again for each size tried.
    const bool memesColonnes = gauche < chrono.droite && chrono.gauche < gauche + d.T + 2;
    return memesColonnes ? chrono.haut - kEcartChrono : d.H;
}

// Whether every tile of the rack, letters lowered, lies on the form and off the panel.
bool ChevaletTient(const Disposition& d) {
    return HauteurChevalet(d, true) <= BasPermis(d) && d.H + d.M + d.T + 2 <= d.L;
}

}  // namespace

Disposition CalculeDisposition(int largeur, int hauteur, int tailleTirage, bool septSurHuit, int pourcentage) {
    Disposition d;
    d.L = std::max(largeur, 0);
    d.H = std::max(hauteur, 0);
    d.S = d.H / 16;
    if (d.S % 2) --d.S;
    // Half a square, plus half of what the even square size leaves over. A height of 1080 gives S
    // = 66 and M = 33 + 19 = 52.
    d.M = d.S / 2 + (d.H - (16 * d.S - 15)) / 2;
    d.N = std::max(tailleTirage - (septSurHuit ? 1 : 0), 1);
    const int parCarre = d.S * pourcentage / 100;
    // Dividing by N + 1 leaves about one tile's height spare, which covers the gaps and the
    // lowered letters.
    const int parHauteur = d.H / (d.N + 1);
    d.T = parCarre < parHauteur ? parCarre : parHauteur;
    if (d.T % 2) --d.T;
    d.T = std::clamp(d.T, 0, kTailleChevaletMax);
    // A narrow screen (4:3, 5:4) puts the rack's column over the chronometer panel: the tiles
    // get smaller until the whole rack stands above it.
    while (d.T > 2 && !ChevaletTient(d)) d.T -= 2;
    return d;
}

Point PositionCase(const Disposition& d, int ligne, int colonne) {
    // The pitch of S - 1 makes neighbouring squares share a one-pixel border. With S = 66 and M =
    // 52, row 7 starts at 52 + 7 x 65 = 507.
    return {d.M + colonne * (d.S - 1), d.M + ligne * (d.S - 1)};
}

Rect RectChevalet(const Disposition& d, bool abaisse) {
    const int hauteur = HauteurChevalet(d, abaisse);
    const int gauche = d.H + d.M;
    // Takes the higher of the centred place and the lowest one allowed; the final max keeps the
    // top on the form when the rack is taller than the room.
    const int haut = std::max(std::min((d.H - hauteur) / 2, BasPermis(d) - hauteur), 0);
    return {gauche, haut, gauche + d.T + 2, haut + hauteur};
}

Rect RectChrono(const Disposition& d) {
    return {d.L - kLargeurChrono, d.H - kHauteurChrono, d.L, d.H};
}

Point PositionLettreChevalet(const Disposition& d, int i, int nbGardees) {
    const int y = i * (d.T + 1) + (nbGardees > 0 && i >= nbGardees ? d.T / 2 : 0);
    return {1, y};
}

Rect RectCadre(const Disposition& d, const Solution& s) {
    // The length is bounded by the array, so a word that fills it without a terminator is still
    // measured correctly. Five letters at S = 66 give a frame of 327 by 68.
    const int L = int(strnlen(s.mot, sizeof s.mot));
    const int gauche = s.colonne * (d.S - 1) + d.M - 1;
    const int haut = s.ligne * (d.S - 1) + d.M - 1;
    const bool horizontal = s.direction == kHorizontal;
    const int largeur = horizontal ? L * (d.S - 1) + 2 : d.S + 2;
    const int hauteur = horizontal ? d.S + 2 : L * (d.S - 1) + 2;
    return {gauche, haut, gauche + largeur, haut + hauteur};
}

GenreCase GenreDeCase(uint8_t multLettre, uint8_t multMot) {
    // The letter multiplier is tested first, so it wins on a square that carries both kinds.
    if (multLettre == 2) return GenreCase::LettreDouble;
    if (multLettre == 3) return GenreCase::LettreTriple;
    if (multMot == 2) return GenreCase::MotDouble;
    if (multMot == 3) return GenreCase::MotTriple;
    return GenreCase::Normale;
}

ContenuCase ContenuAuCoup(const Case& c, int n) {
    ContenuCase r;
    // Tiles numbered n or later count as empty, as do those with no move number: with n = 3, moves
    // 0 to 2 show and move 3 does not.
    if (!c.Occupee() || c.NumCoup == kAucunCoup || int(c.NumCoup) >= n) return r;
    r.vide = false;
    // The joker is known by its zero value, not by its case, so the letter can be put in capitals
    // without losing it.
    r.joker = c.Valeur == 0;
    r.lettre = c.Lettre >= 'a' && c.Lettre <= 'z' ? char(c.Lettre - 'a' + 'A') : c.Lettre;
    return r;
}

std::vector<Trait> ReliefCase(uint32_t couleur, int pas, int W, int H) {
    std::vector<Trait> t;
    t.push_back({Nuance(couleur, pas, 3), {{1, 1}, {W - 1, 1}}});
    t.push_back({Nuance(couleur, pas, 3), {{1, 1}, {1, H - 1}}});
    t.push_back({Nuance(couleur, pas, 2), {{2, 2}, {W - 2, 2}}});
    t.push_back({Nuance(couleur, pas, 2), {{2, 2}, {2, H - 2}}});
    // Only squares wider than 35 pixels get the third light ring and the innermost dark one: 9
    // lines instead of 6.
    if (W > 35) {
        t.push_back({Nuance(couleur, pas, 1), {{3, 3}, {W - 3, 3}}});
        t.push_back({Nuance(couleur, pas, 1), {{3, 3}, {3, H - 3}}});
        t.push_back({Nuance(couleur, pas, -1), {{4, H - 4}, {W - 4, H - 4}, {W - 4, 3}}});
    }
    // The dark lines cross the ends of light ones at the corners, so the order of the list decides
    // which colour stays on top when it is painted in sequence.
    t.push_back({Nuance(couleur, pas, -3), {{2, H - 2}, {W - 2, H - 2}, {W - 2, 1}}});
    t.push_back({Nuance(couleur, pas, -2), {{3, H - 3}, {W - 3, H - 3}, {W - 3, 2}}});
    return t;
}

std::vector<uint32_t> CouleursZoneReperes(uint32_t quadrillage, uint32_t caseNormale, int marge, bool relief) {
    std::vector<uint32_t> couleurs;
    // Also guards the division by `marge` below.
    if (marge <= 0) return couleurs;
    int pas[3];
    // Whole-number steps: a component of 100 with a margin of 52 rises by 2 a frame and ends at
    // 202, short of 255. A margin larger than the distance to 255 gives a step of 0 and a flat
    // component.
    for (int i = 0; i < 3; ++i) pas[i] = (255 - Composante(quadrillage, i)) / marge;
    for (int k = 0; k < marge; ++k) {
        if (!relief) {
            couleurs.push_back(caseNormale);
            continue;
        }
        int c[3];
        for (int i = 0; i < 3; ++i) c[i] = Composante(quadrillage, i) + k * pas[i];
        couleurs.push_back(Compose(c));
    }
    return couleurs;
}

// S = 66 gives index 24, so size 22; the clamp keeps other sizes inside the table.
int TailleCoordonnees(int S) { return kTaillesCoordonnees[std::clamp((S - 18) / 2, 0, 31)]; }

int TailleEcriture(int taille, int tailleEcriture) {
    const int pourcent = tailleEcriture == 0 ? 70 : tailleEcriture == 1 ? 80 : 100;
    int t = taille * pourcent / 100;
    // Odd results go up, even at 100 %: 22 at 70 % gives 15, then 16.
    if (t % 2) ++t;
    return t;
}

uint32_t CouleurFond(const parametres::ParametresPartie& p) {
    return p.TableauFondQuadrillage() ? p.CouleurQuadrillage() : p.TableauCouleurFond();
}

bool ChronoMiroir(uint8_t modeChrono) { return modeChrono == 1 || modeChrono == 2 || modeChrono == 6; }
bool ChronoMontre(uint8_t modeChrono, bool finPartie) { return ChronoMiroir(modeChrono) && !finPartie; }

TextesChrono TextesDuChrono(int secondes, int premiereCloche, int secondeCloche) {
    TextesChrono t;
    t.temps = Format("%1d:%02d", secondes / 60, secondes % 60);
    // Stays at 0 once the second bell is past. With that bell at 180, 125 seconds show 2:05 and
    // 0:55 left.
    const int reste = std::max(secondeCloche - secondes, 0);
    t.reste = Format("Il reste : %1d:%02d", reste / 60, reste % 60);
    t.couleur = secondes >= premiereCloche ? kCouleurChronoApres : kCouleurChronoAvant;
    return t;
}

std::string TexteAffichageTop(const Solution& s) {
    const std::string mot(s.mot, strnlen(s.mot, sizeof s.mot));
    std::string t = "Cliquez sur OUI pour afficher :\r\n";
    // The order of the coordinates tells the direction: row 7, column 7 reads "H 8" across and "
    // 8H" down.
    if (s.direction == kHorizontal)
        t += Format("%s %c%2d %3d pts\r\n\n", mot.c_str(), 'A' + s.ligne, s.colonne + 1, int(s.score));
    else
        t += Format("%s %2d%c %3d pts\r\n\n", mot.c_str(), s.colonne + 1, 'A' + s.ligne, int(s.score));
    return t + "Cliquez sur NON pour changer de mot.\r\n";
}

int TotalTops(const Partie& partie) {
    const int m = std::clamp(int(partie.coupCourant), 0, kNbCoups);
    // The last move already carries the running total, so nothing is summed. Before the first
    // move, index 0 is read instead of -1.
    return partie.coups[m > 0 ? m - 1 : 0].topCumule;
}

std::vector<std::string> LignesPartie(const Partie& partie, bool etoile, const std::function<std::string(int)>& motAffiche) {
    std::vector<std::string> lignes;
    const int m = std::clamp(int(partie.coupCourant), 0, kNbCoups);
    for (int i = 0; i < m; ++i) {
        const Solution& s = partie.coups[i].solution;
        std::string mot = motAffiche ? motAffiche(i) : std::string(s.mot, strnlen(s.mot, sizeof s.mot));
        // A longer word would push the coordinates and score out of their columns. The cut counts
        // bytes, which are characters in Windows-1252.
        if (mot.size() > 15) mot.resize(15);
        std::string ligne = Format("%2d %-15s", i + 1, mot.c_str());
        // Position 17 is the last of the word's field (3 to 17), so the star replaces the
        // fifteenth letter of a word that long.
        if (etoile && s.graphe2 && ligne.size() > 17) ligne[17] = '*';
        if (s.direction == kHorizontal)
            ligne += Format("  %c%2d%4d", 'A' + s.ligne, s.colonne + 1, int(s.score));
        else
            ligne += Format("  %2d%c%4d", s.colonne + 1, 'A' + s.ligne, int(s.score));
        lignes.push_back(ligne);
    }
    // The width of 4 is also how StyleDeLigne recognises this line.
    lignes.push_back(Format("%4d", TotalTops(partie)));
    return lignes;
}

std::string TexteNbCoups(int m) { return std::to_string(m) + " coups"; }
std::string TexteTotal(const Partie& partie) { return std::to_string(TotalTops(partie)) + " points"; }

StyleLigne StyleDeLigne(const std::string& ligne, const Coup& coup, bool partieJeune, bool quadrimosRouge) {
    StyleLigne s;
    if (ligne.size() == 4) {
        s.total = true;
        for (char c : ligne) s.caracteres.push_back({c, true, false, false});
        return s;
    }
    std::string l = ligne;
    if (partieJeune && coup.horsNiveauJeune) {
        // Positions 2 and 19 are blanks on either side of the word's field, so the marks cover no
        // letter.
        if (l.size() > 2) l[2] = '<';
        if (l.size() > 19) l[19] = '>';
    }
    const bool rouge = coup.solution.bonus && quadrimosRouge;
    for (size_t i = 0; i < l.size(); ++i) {
        StyleCaractere c{l[i]};
        // Covers the word, its star and the two blanks after it, so a '>' takes the red and bold
        // but the '<' at position 2 does not.
        if (i >= 3 && i <= 19) {
            c.gras = c.rouge = rouge;
            c.souligne = MinusculeSoulignee(static_cast<unsigned char>(l[i]));
        }
        s.caracteres.push_back(c);
    }
    return s;
}

int ChoisitEcranTableau(int nbEcrans, int ecranPrincipal) {
    // With two screens the other one is taken, whichever is the main one; a single main screen 0
    // gives -1.
    for (int i = 0; i < nbEcrans; ++i)
        if (i != ecranPrincipal) return i;
    return -1;
}

bool ChevaucheEcran(const Rect& ecranTableau, const Rect& propose) { return SeCoupent(ecranTableau, propose); }

}  // namespace zozodurad::tableau
