/*
 * Ranks the players of a game or a series and sends the result to paper, to the screen preview or
 * to a text export. PrepareClassement comes first: it fills a Classement that the drawing,
 * measuring and export functions then read without changing it. The chosen columns are order
 * numbers in the parameter image, kept gapless by OrdreChamp and PrepareOrdres. Colonnes turns
 * them into edges and ElargitColonnes widens these for the font; fit tests and drawing share the
 * result. c.sortie maps a position to a table and c.lignes holds positions, so a row's table is
 * c.sortie[c.lignes[r]].
 */
#include "arbitrage/impression/classement.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "arbitrage/coups/reordonne.h"
#include "arbitrage/joueurs/classement.h"
#include "arbitrage/joueurs/fichier_joueurs.h"
#include "arbitrage/joueurs/inscriptions.h"
#include "outils/parametres.h"

namespace impression {

using namespace zozodurad;
using namespace parametres;

namespace {

// Byte offsets of the order numbers in the parameter image, one byte a field. The general block's
// index 8 is 0x321, just before the game block, so 8 is the last index that stays inside it.
constexpr size_t kOrdresPartie = 0x322;
constexpr size_t kOrdresCumul = 0x319;

std::string TexteChamp(const char* c, size_t n) { return std::string(c, strnlen(c, n)); }
// Needs the array itself: on a pointer, sizeof would give the pointer's size and the text would be
// bounded by that.
#define CHAMP(x) TexteChamp(x, sizeof x)

// Types whose game ranking offers no club, licence or series, neither as column nor as sort key.
bool Simple(TypePartie t) { return t == TypePartie::Simultane || t == TypePartie::Club; }

// The order of the sorted list: letters without regard to case or accents (É with E, not
// after Z), then the bytes.
bool AvantTexte(const std::string& a, const std::string& b) {
    const std::string fa = FormeRecherche(a), fb = FormeRecherche(b);
    if (fa != fb) return fa < fb;
    return a < b;
}

// The table whose label the row at position m of the order prints as the table to take.
int TableAOccuper(const Partie& partie, const Classement& c, int m) {
    // m is a position, not a table. In the general ranking a seat from PlacesReordonnees wins;
    // otherwise the position itself is the table, so the first row names table 0. Past the table
    // count it falls back to the player's own table.
    const int t = c.sortie[static_cast<size_t>(m)];
    if (c.cumul && t < static_cast<int>(c.places.size()) && c.places[static_cast<size_t>(t)] >= 0)
        return c.places[static_cast<size_t>(t)];
    return m < std::clamp(partie.nbTables, 0, kNbTables) ? m : t;
}

}  // namespace

size_t OctetOrdre(bool cumul, int champ) { return (cumul ? kOrdresCumul : kOrdresPartie) + static_cast<size_t>(champ); }

int Ordre(const ParametresPartie& p, bool cumul, int champ) {
    // Signed, so a damaged byte such as 0xFF reads as -1: the tests on > 0 take it as unchecked
    // and PrepareOrdres detects it.
    return static_cast<int8_t>(p.Octet(OctetOrdre(cumul, champ)));
}

// Counts columns rather than fields: in a game ranking the club also brings the federation, so
// rank, name and club checked give 4.
int NombreOrdres(const ParametresPartie& p, bool cumul) {
    int n = 0;
    for (int c = 0; c < kNbChamps; ++c)
        if (Ordre(p, cumul, c) > 0) n += (!cumul && c == kClub) ? 2 : 1;
    return n;
}

// Checked fields hold the numbers 1 to NombreOrdres without gaps. In a game ranking the club holds
// the higher of its two numbers and the federation takes the one before: with 3 columns in use,
// checking the club stores 5 and leaves 4 to the federation.
void OrdreChamp(ParametresPartie& p, bool cumul, int champ, bool coche) {
    if (champ < 0 || champ >= kNbChamps) return;
    const int largeur = (!cumul && champ == kClub) ? 2 : 1;
    const int m = Ordre(p, cumul, champ);
    if (coche) {
        if (m > 0) return;
        p.FixeOctet(OctetOrdre(cumul, champ), static_cast<uint8_t>(NombreOrdres(p, cumul) + largeur));
        return;
    }
    if (m <= 0) return;
    for (int c = 0; c < kNbChamps; ++c) {
        const int o = Ordre(p, cumul, c);
        // Closes the gap. With rank 1, club 3 and name 4, unchecking the club brings the name down
        // by two, to 2.
        if (c != champ && o > m) p.FixeOctet(OctetOrdre(cumul, c), static_cast<uint8_t>(o - largeur));
    }
    p.FixeOctet(OctetOrdre(cumul, champ), 0);
}

bool ChampDisponible(bool cumul, TypePartie type, int champ) {
    return cumul || !Simple(type) || (champ != kClub && champ != kLicence && champ != kSerie);
}

void PrepareOrdres(ParametresPartie& p, bool cumul, TypePartie type) {
    // Numbers out of range (a damaged file) would break the columns: start again from none.
    const int n = NombreOrdres(p, cumul);
    // One counter a number: the orders are sound when each lies within 1 to n and is used once,
    // the club claiming its own number and the one below.
    std::vector<int> vus(static_cast<size_t>(n) + 2, 0);
    bool abime = false;
    for (int c = 0; c < kNbChamps; ++c) {
        const int o = Ordre(p, cumul, c);
        if (o < 0 || o > n) abime = true;
        else if (o > 0) {
            if (vus[o]++) abime = true;
            // A club at 1 leaves no number for the federation; testing that first also keeps slot
            // 0 out of the count.
            if (!cumul && c == kClub && (o < 2 || vus[o - 1]++)) abime = true;
        }
    }
    if (abime)
        for (int c = 0; c < kNbChamps; ++c) p.FixeOctet(OctetOrdre(cumul, c), 0);
    // Done after the reset, since OrdreChamp closes gaps correctly just when the numbers are
    // already sound.
    for (int c = 0; c < kNbChamps; ++c)
        if (!ChampDisponible(cumul, type, c)) OrdreChamp(p, cumul, c, false);
    p.FixeOctet(OctetOrdre(cumul, 8), 0);
}

// A key's index here is the number stored in the parameters. The general list has no table number,
// so from index 2 on it is one behind the game list, which texteCle makes up for.
std::vector<std::string> ClesTri(bool cumul, TypePartie type) {
    if (cumul) return {"Points (cumul)", "Nom", "Club", "Licence", "S\xE9rie nationale"};
    std::vector<std::string> c = {"Points de la partie", "Nom des joueurs", "Num\xE9ros de table"};
    if (!Simple(type)) {
        // The literal is split because a hex escape swallows all hex digits after it, and d is
        // one.
        c.push_back("F\xE9" "d\xE9/Club du joueur");
        c.push_back("N\xB0 de licence");
        c.push_back("S\xE9rie Nationale");
    }
    return c;
}

bool CleSansSecondaire(bool cumul, int k) { return cumul ? (k == 1 || k == 3) : (k == 1 || k == 2 || k == 4); }

double Pourcentage(int points, int top) {
    if (top == 0) return 0.0;
    // Cut to hundredths, not rounded: 2 points of 3 give 66.66.
    return std::floor(static_cast<double>(points) * 10000.0 / top) * 0.01;
}

// p is an output as well: sort keys that do not fit are corrected in it. The order of the stages
// matters: the sort texts need points and keys, and seats and printed rows need the sorted list.
Classement PrepareClassement(const Partie& partie, ParametresPartie& p, bool cumul, int premiereTable) {
    Classement c;
    c.cumul = cumul;
    const int n = std::clamp<int>(partie.coupCourant, 0, kNbCoupsJouables);
    const int nbTables = std::clamp(partie.nbTables, 0, kNbTables);
    c.entree = std::max(0, EntreeSerie(partie));
    if (cumul) c.nbParties = std::clamp<int>(partie.regles.numeroPartieSerie, 0, kNbPartiesSerie);
    c.points.assign(kNbTables, 0);
    if (cumul) {
        for (int g = 0; g < c.nbParties; ++g) {
            c.top += partie.topsSerie[g];
            for (int t = 0; t < nbTables; ++t) c.points[t] += partie.tables[t].scoresSerie[g];
        }
    } else {
        // Penalties for warnings are taken off here; the general ranking sums the stored game
        // scores as they are.
        for (int t = 0; t < nbTables; ++t)
            c.points[t] = CumulApres(partie.tables[t], n) - partie.tables[t].pointsAvertissements;
        c.top = partie.topsSerie[c.entree];
    }

    // Keys.
    const int nbCles = static_cast<int>(ClesTri(cumul, partie.regles.type).size());
    int k1 = p.CleTriPrincipale(), k2 = p.Entier32(champ::kCleTriSecondaire);
    // The same stored keys serve both rankings, so key 5 of a game ranking can arrive in a general
    // one, whose keys run from 0 to 4: it becomes 0.
    if (k1 < 0 || k1 >= nbCles) k1 = 0;
    if (k2 < 0 || k2 >= nbCles) k2 = 1;
    if (k2 == k1) k2 = 1;
    p.FixeCleTriPrincipale(k1);
    p.FixeEntier32(champ::kCleTriSecondaire, k2);
    c.cle1 = k1;
    c.cle2 = k2;
    static const char* const kPrincipal[] = {
        "Tri principal sur les POINTS obtenus \xE0 la partie.", "Tri principal sur le NOM des joueurs.",
        "Tri principal sur les NUM\xC9ROS de TABLE.", "Tri principal sur le CLUB/F\xC9" "D\xC9 du joueur.",
        "Tri principal sur le NUM\xC9RO de LICENCE.", "Tri principal sur la S\xC9RIE NATIONALE du joueur."};
    static const char* const kPrincipalCumul[] = {
        "Tri principal sur les POINTS cumul\xE9s.", "Tri principal sur le NOM des joueurs.",
        "Tri principal sur le CLUB du joueur.", "Tri principal sur le NUM\xC9RO de LICENCE.",
        "Tri principal sur la S\xC9RIE NATIONALE du joueur."};
    auto phrase = [&](int k, bool second) {
        std::string s = cumul ? kPrincipalCumul[k] : kPrincipal[k];
        if (second) s.replace(4, 9, "secondaire");
        return s;
    };
    c.legende = phrase(k1, false);
    if (!CleSansSecondaire(cumul, k1)) c.legende += phrase(k2, true);

    // Key texts: game ranking 0 points, 1 name, 2 table, 3 federation/club, 4 licence, 5 series;
    // general ranking 0 points, 1 name, 2 federation/club, 3 licence, 4 series.
    auto texteCle = [&](int k, int t) -> std::string {
        const Joueur& j = partie.tables[t];
        int genre = k;
        if (cumul && k >= 2) genre = k + 1;
        switch (genre) {
        case 0: {
            // Fixed width, so that the texts sort as the numbers do: a table without points
            // (a total of -1) must not give a longer key that sorts before every other.
            const long long pts = cumul ? j.totalSerie : c.points[t];
            // The subtraction turns descending points into ascending text: 900 gives 09999999100
            // and comes before 850, which gives 09999999150.
            return Format("%011lld", 10000000000LL - pts);
        }
        case 1: return CHAMP(j.nom);
        case 2: return std::to_string(premiereTable + t);
        case 3: return CHAMP(j.federation) + CHAMP(j.club);
        case 4: return CHAMP(j.licence);
        default: return CHAMP(j.serie);
        }
    };
    std::vector<std::pair<std::string, int>> cles;
    for (int t = 0; t < nbTables; ++t) {
        std::string cle = texteCle(k1, t);
        if (!CleSansSecondaire(cumul, k1)) cle += texteCle(k2, t);
        // The table index makes the keys distinct, so players equal on both sort keys still come
        // out in one fixed order.
        cle += '\xB2' + std::to_string(t);
        cles.emplace_back(std::move(cle), t);
    }
    // Key 2 of a game ranking is the table number, and the loop above already went through the
    // tables in that order. In the general ranking 2 is the club and must be sorted.
    const bool trie = cumul || k1 != 2;
    if (trie) std::stable_sort(cles.begin(), cles.end(), [](const auto& a, const auto& b) { return AvantTexte(a.first, b.first); });
    for (const auto& [cle, t] : cles) c.sortie.push_back(t);
    // The general ranking names the table each player takes in the next game, seated by it.
    if (cumul) c.places = PlacesReordonnees(partie, c.sortie);

    // The rows printed: pages are counted and cut on these alone.
    const bool paires = partie.regles.partiePaires == 1;
    for (int m = 0; m < static_cast<int>(c.sortie.size()); ++m) {
        const Joueur& j = partie.tables[c.sortie[m]];
        // Leaves out tables whose name starts with a dash and those without points in the current
        // game, in the general ranking as well.
        if (NomTable(j, paires, 30).rfind('-', 0) == 0 || CumulApres(j, n) <= 0) continue;
        // The position is stored, not the table, because TableAOccuper needs it; skipped rows
        // leave gaps in the positions.
        c.lignes.push_back(m);
    }
    return c;
}

// Widths are counted in units of u before any text is measured. With u = 10, the rank, table and
// name of an individual game ranking start at 0, 40 and 80, and the right edge is 350.
ColonnesClassement Colonnes(const Partie& partie, const ParametresPartie& p, bool cumul, int u) {
    ColonnesClassement col;
    const bool paires = partie.regles.partiePaires == 1;
    const int g = std::clamp<int>(partie.regles.numeroPartieSerie, 0, kNbPartiesSerie);
    const int n = NombreOrdres(p, cumul);
    col.titres.assign(n, "");
    col.bords.assign(n, 0);
    col.champs.assign(n, -1);
    for (int c = 0; c < kNbChamps; ++c) {
        const int o = Ordre(p, cumul, c);
        if (o >= 1 && o <= n) col.champs[o - 1] = c;
        // The federation sits just before the club, as -2. It gets no width, so both start at the
        // same edge and the club's cell prints the two.
        if (!cumul && c == kClub && o >= 2 && o <= n) col.champs[o - 2] = -2;  // the federation
    }
    int x = 0;
    for (int i = 0; i < n; ++i) {
        col.bords[i] = x;
        const int c = col.champs[i];
        std::string titre;
        int l = 0;
        switch (c) {
        case kRang: titre = " Rang"; l = 4; break;
        case kTable: titre = "Table"; l = 4; break;
        case kNom: titre = "      NOM et pr\xE9nom"; l = paires ? 32 : (cumul ? 26 : 27); break;
        // Four units for the points, four for the gap, then seven a game of the series, four for
        // its score and three for its rank: 29 units after three games.
        case kPoints: titre = " Points"; l = 8 + (cumul ? 7 * g : 0); break;
        case kPourcentage: titre = "   Moy."; l = 6; break;
        case kClub:
            if (cumul) titre = paires ? "     Clubs" : "  Club", l = paires ? 10 : 5;
            else titre = paires ? "    F\xE9" "d\xE9/Clubs  " : "F\xE9" "d\xE9/Club", l = paires ? 13 : 7;
            break;
        case kLicence: titre = paires ? "        Licences" : "Licence"; l = paires ? 13 : 6; break;
        case kSerie: titre = " S\xE9rie"; l = 4; break;
        default: break;  // the federation: no title, no width
        }
        col.titres[i] = titre;
        x += l * u;
    }
    col.droite = x;
    col.largeurPoints = col.largeurEcart = 4 * u;
    return col;
}

std::string TitreClassement(const Partie& partie, const Classement& c, const ContextePartie& ctx) {
    if (!c.cumul) {
        std::string s = TexteStyle(partie);
        // TexteStyle has to end in " (Paires)" for a pairs game, as that length is cut off without
        // a look at the text.
        if (partie.regles.partiePaires == 1) s.resize(s.size() - std::string(" (Paires)").size());
        return "Classement de la partie - Partie " + s + TexteType(partie, ctx) + " -  Nom : " + ctx.titrePartie;
    }
    std::string titre = ctx.titrePartie;
    // A title such as "Tournoi (N°2)" names one game; the general ranking covers the series, so
    // the number is dropped.
    const size_t n = titre.find(" (N\xB0");
    if (n != std::string::npos) titre.resize(n);
    return Format("Classement g\xE9n\xE9ral apr\xE8s %d", c.nbParties) +
           (ctx.identifiant.size() == 10 ? " parties du TSAP : " : " parties du TRAP : ") + titre;
}

int PagesClassement(const Classement& c, const EtatImpression& etat) {
    const int l = std::max(1, etat.m.lignesParPage);
    // Rounds up and gives at least one page: 41 rows at 20 a page make 3, and no rows make 1.
    return std::max(1, (static_cast<int>(c.lignes.size()) + l - 1) / l);
}

namespace {

// Printed text of the name, club, licence and series cells, and how far into its column it
// starts.
std::string TexteCellule(const Joueur& j, bool paires, int champ) {
    // Drawing and ElargitColonnes both take their text from here, so the width measured is that of
    // the text printed.
    switch (champ) {
    case kNom: return NomTable(j, paires, 30);
    case kClub:
        return paires ? Format("%s-%s~%s-%s", CHAMP(j.federation).c_str(), CHAMP(j.club).c_str(),
                               CHAMP(j.federationPartenaire).c_str(), CHAMP(j.clubPartenaire).c_str())
                      : Format("%s-%-5s", CHAMP(j.federation).c_str(), CHAMP(j.club).c_str());
    case kLicence:
        return paires ? Format("%-7s~%-7s", CHAMP(j.licence).c_str(), CHAMP(j.licencePartenaire).c_str())
                      : Format("%-7s", CHAMP(j.licence).c_str());
    case kSerie:
        return Format("%-3s", paires ? MeilleureSerie(CHAMP(j.serie), CHAMP(j.seriePartenaire)).c_str()
                                     : CHAMP(j.serie).c_str());
    default: return {};
    }
}

int RetraitCellule(int champ, int u) { return champ == kSerie ? u : u / 2; }

// The gap of a total to the top as the points column prints it.
std::string TexteEcart(int pts, int top) {
    // With a top of 900, 780 prints "-120", 900 prints " TOP" and 905 prints "+   5".
    return pts > top ? Format("+%4d", pts - top) : pts == top ? " TOP" : Format("%4d", pts - top);
}

// Widens the columns whose title or cells, in the page's current font, would run into the next
// column (a club with its federation, a licence, a pair's names, a title wider than its column,
// a gap of four digits), and shifts the columns after. `decalageTextes`: how far right of its
// rules the texts are set (the preview's), taken from each column's room on the right.
void ElargitColonnes(Page& pg, const Partie& partie, const Classement& c, ColonnesClassement& col, int u, int decalageTextes) {
    const bool paires = partie.regles.partiePaires == 1;
    const int n = static_cast<int>(col.champs.size());
    int decalage = 0;
    for (int k = 0; k < n; ++k) {
        const int champ = col.champs[k];
        const int fin = k + 1 < n ? col.bords[k + 1] : col.droite;
        // Taken before the shift below: bords[k + 1] has not moved yet, so moving bords[k] first
        // would falsify the width.
        const int largeur = fin - col.bords[k];
        col.bords[k] += decalage;
        if (champ == kPoints) {
            col.largeurPoints = std::max(4 * u, u / 3 + pg.LargeurTexte("Points") + u / 2 + decalageTextes);
            int ecart = pg.LargeurTexte(" \xC9" "cart");
            for (int m : c.lignes) ecart = std::max(ecart, pg.LargeurTexte(TexteEcart(c.points[c.sortie[static_cast<size_t>(m)]], c.top)));
            col.largeurEcart = std::max(4 * u, u / 2 + ecart + u / 2 + decalageTextes);
            // Colonnes gave points and gap eight units together; just the excess moves the later
            // columns, and the game blocks keep their widths.
            decalage += col.largeurPoints + col.largeurEcart - 8 * u;
            continue;
        }
        if (champ < 0) continue;
        // Titles and percentages stand a third of a unit right of their column's rule.
        int besoin = pg.LargeurTexte(col.titres[k]) + (champ == kNom ? 5 : u / 3);
        if (champ == kPourcentage)  // "100.00%" is wider than the column's six units
            for (int m : c.lignes) {
                const int t = c.sortie[static_cast<size_t>(m)];
                besoin = std::max(besoin, u / 2 + pg.LargeurTexte(Format("%6.2f%%", Pourcentage(c.points[t], c.top))));
            }
        if (champ == kNom || champ == kClub || champ == kLicence || champ == kSerie)
            for (int m : c.lignes) {
                const Joueur& j = partie.tables[c.sortie[static_cast<size_t>(m)]];
                // The padding that the formats add is cut next, so that blanks alone do not widen
                // a column.
                std::string t = TexteCellule(j, paires, champ);
                while (!t.empty() && t.back() == ' ') t.pop_back();
                besoin = std::max(besoin, RetraitCellule(champ, u) + pg.LargeurTexte(t));
            }
        besoin += u / 2 + decalageTextes;  // clear of the next rule
        // The excess adds up: a column of 70 that needs 82 moves all the edges after it 12 to the
        // right.
        if (besoin > largeur) decalage += besoin - largeur;
    }
    col.droite += decalage;
}

}  // namespace

ColonnesClassement ColonnesImprimees(Page& pg, const Partie& partie, const ParametresPartie& p, const Classement& c,
                                     const Metriques& m, bool apercu) {
    ColonnesClassement col = Colonnes(partie, p, c.cumul, m.largeurColonne);
    Police f;
    f.taille = m.tailleCorps;
    // The widths depend on the font, so the body font is chosen before measuring; it is still the
    // page's font when the function returns.
    pg.ChoisitPolice(f);
    ElargitColonnes(pg, partie, c, col, m.largeurColonne, apercu ? 5 - 3 : 0);
    return col;
}

int BordDroitClassement(Page& pg, const Partie& partie, const ParametresPartie& p, const Classement& c,
                        const Metriques& m, bool apercu) {
    // The frame's right rule stands 3 units right of the edge in the preview (pen 2), on it on
    // paper (pen 3): half the pen lies beyond.
    return ColonnesImprimees(pg, partie, p, c, m, apercu).droite + (apercu ? 3 + 1 : 2);
}

Metriques MetriquesApercu(Page& apercu, const Partie& partie, const ParametresPartie& p, const Classement& c) {
    int s = p.Octet(champ::kImpressionAgrandie) == 1 ? 16 : 8;
    Metriques m = MesureMetriques(apercu, s);
    // Tries smaller sizes until the frame fits the width, measuring afresh each time because units
    // and texts both change. At kTailleMinimale it stops, even if the table is still too wide.
    while (s > kTailleMinimale && BordDroitClassement(apercu, partie, p, c, m, true) > apercu.Largeur()) {
        --s;
        m = MesureMetriques(apercu, s);
    }
    m.hauteurLigne8 = MesureMetriques(apercu, 8).hauteurLigne;
    // Two lines plus five are held back, or plus seven with the sort legend: 800 high at 20 a line
    // leaves 33 rows, or 31.
    m.lignesParPage =
        std::max(1, apercu.Hauteur() / m.hauteurLigne - 2 - (p.Octet(champ::kIndicationClesTri) == 1 ? 7 : 5));
    m.tailleCorps = s;
    return m;
}

Contenu ContenuClassement(const Partie& partie, const ParametresPartie& p, const Classement& c) {
    Contenu contenu;
    contenu.nbTablesClassees = static_cast<int>(c.lignes.size());
    // Captured by reference: partie, p and c must outlive the Contenu that is returned.
    contenu.largeurImprimee = [&partie, &p, &c](Page& page, const Metriques& m) {
        return BordDroitClassement(page, partie, p, c, m);
    };
    return contenu;
}

// Draws headings, column titles and rows, then the frame and vertical rules, whose lower end is
// known just when the rows are done. numero counts from 0, while the heading prints it from 1.
void ImprimePageClassement(Page& pg, const Partie& partie, const ParametresPartie& p, const EtatImpression& etat,
                           const Classement& c, const std::string& titre, int numero, bool apercu) {
    // The preview sets every text 5 units in and every rule 3 units in, with a thinner frame.
    const int dx = apercu ? 5 : 0, dl = apercu ? 3 : 0;
    const int lh8 = etat.m.hauteurLigne8 > 0 ? etat.m.hauteurLigne8 : etat.m.hauteurLigne;
    const int lh = etat.m.hauteurLigne, u = etat.m.largeurColonne;
    const int L = std::max(1, etat.m.lignesParPage);
    const bool paires = partie.regles.partiePaires == 1;
    const ColonnesClassement col = ColonnesImprimees(pg, partie, p, c, etat.m, apercu);
    const int n = static_cast<int>(col.champs.size());
    Police f;
    f.taille = 8;
    pg.ChoisitPolice(f);
    pg.Stylo(1);
    pg.Texte(dx, 0, EnTeteDePage(etat));
    pg.Texte(pg.Largeur() - 4 * (apercu ? lh : lh8), 0, Format("page %d/%d", numero + 1, PagesClassement(c, etat)));
    f.taille = 12;
    pg.ChoisitPolice(f);
    int y = apercu ? lh : static_cast<int>(1.5 * lh8);
    pg.Texte(dx, y, titre);
    if (p.Octet(champ::kIndicationClesTri) == 1) {
        y += static_cast<int>(1.5 * (apercu ? lh : lh8));
        pg.Texte(dx, y, c.legende);
    }
    y += apercu ? 3 * lh : static_cast<int>(1.5 * lh8);
    f.taille = etat.m.tailleCorps;
    pg.ChoisitPolice(f);
    const int y0 = y;
    const int yCadre = apercu ? y0 - lh : y0;
    auto T = [&](int x, int yy, const std::string& t) { pg.Texte(x + dx, yy, t); };
    // Stays -1 when the points column is not printed; the dotted rule and the rules of the game
    // blocks are then skipped.
    int pointille = -1;
    for (int k = 0; k < n; ++k) {
        const int x = col.bords[k];
        const int x2 = k + 1 < n ? col.bords[k + 1] : col.droite;
        switch (col.champs[k]) {
        case kPoints: {
            T(x + u / 3, y0 + lh / 8, "Points");  // clear of the frame's top rule
            T(x + u / 3, y0 + lh, Format("%5d", c.top));
            pointille = x + col.largeurPoints;
            T(pointille + u / 3, y0 + lh / 3, " \xC9" "cart");
            const int blocs = pointille + col.largeurEcart;
            for (int g = 1; g <= c.nbParties && c.cumul; ++g) {
                const int cx = blocs + 7 * u * (g - 1);
                // Inside its own block, between the game's two solid rules.
                T(cx + u / 3, y0 + lh / 8, Format(" Partie %d", g));
                T(cx + 5, y0 + lh, Format("%5d", partie.topsSerie[g - 1]));
                T(cx + 4 * u, y0 + lh, apercu ? "  Rg." : " Rg.");
            }
            break;
        }
        case kNom:
            pg.Texte(x + 5, y0 + lh / 3, col.titres[k]);
            // Clear of the points' rule, also where a unit is a few pixels (the screen's preview).
            pg.Texte(std::max(std::min(x2 - 4 * u + 5, x2 - pg.LargeurTexte("TOP=") - u / 3), 0), y0 + lh, "TOP=");
            break;
        default: T(x + u / 3, y0 + lh / 3, col.titres[k]);
        }
    }
    y = y0 + 2 * lh;
    // Starts afresh on each page, so a tie carried over from the page before shows its rank again
    // instead of a dash.
    int dernierRang = -1;
    const int debut = numero * L, fin = std::min<int>((numero + 1) * L, static_cast<int>(c.lignes.size()));
    for (int r = debut; r < fin; ++r) {
        const int m = c.lignes[r];
        const int t = c.sortie[m];
        const Joueur& j = partie.tables[t];
        const int pts = c.points[t];
        for (int k = 0; k < n; ++k) {
            const int x = col.bords[k];
            switch (col.champs[k]) {
            case kRang: {
                const int rangPartie = j.rangsSerie[c.entree];
                const int rang = c.cumul ? j.rangCumul : rangPartie;
                // The current game's rank decides "open" even in the general ranking; Ligne
                // differs there and writes the general rank.
                if (rangPartie == 0) T(x, y, " open");
                else T(x, y, rang == dernierRang ? "     -" : Format("%5d.", rang));
                dernierRang = rang;
                break;
            }
            case kTable: {
                const int tt = TableAOccuper(partie, c, m);
                T(c.cumul ? x + u / 2 : x, y, Format(apercu && c.cumul ? "%5.4s" : "%5.4s.", partie.tables[tt].libelleTable));
                break;
            }
            case kNom: T(x + u / 2, y, NomTable(j, paires, 30)); break;
            case kPoints: {
                T(x + u / 3, y, Format("%5d", pts));
                const int xe = x + col.largeurPoints, blocs = xe + col.largeurEcart;
                T(xe + u / 2, y, TexteEcart(pts, c.top));
                for (int g = 1; g <= c.nbParties && c.cumul; ++g) {
                    T(blocs + 7 * u * (g - 1) + 5, y, Format("%5d", j.scoresSerie[g - 1]));
                    T(blocs + 4 * u + 7 * u * (g - 1) + 5, y, Format("%3d", j.rangsSerie[g - 1]));
                }
                break;
            }
            case kPourcentage: T(x + u / 2, y, Format("%6.2f%%", Pourcentage(pts, c.top))); break;
            case kClub:
            case kLicence:
            case kSerie: T(x + RetraitCellule(col.champs[k], u), y, TexteCellule(j, paires, col.champs[k])); break;
            default: break;
            }
        }
        pg.Stylo(1);
        pg.Ligne(dx, y - lh / 4, col.droite + dl, y - lh / 4);
        y += lh;
    }
    // The bottom rule follows the last row drawn, so a short last page gets a short frame.
    const int bas = y - lh / 4;
    pg.Stylo(apercu ? 2 : 3);
    pg.Ligne(dx, yCadre, col.droite + dl, yCadre);
    pg.Ligne(dx, bas, col.droite + dl, bas);
    pg.Ligne(apercu ? 5 : 3, yCadre, apercu ? 5 : 3, bas);
    pg.Ligne(col.droite + dl, yCadre, col.droite + dl, bas);
    pg.Stylo(1);
    for (int k = 1; k < n; ++k) pg.Ligne(col.bords[k] + dl, yCadre, col.bords[k] + dl, bas);
    if (pointille >= 0) {
        pg.Stylo(1, Trait::Pointille);
        pg.Ligne(pointille + dl, yCadre, pointille + dl, bas);
        const int blocs = pointille + col.largeurEcart;
        for (int g = 1; g <= c.nbParties && c.cumul; ++g) {
            // Dotted between a game's score and its rank, below the titles only; the solid rules
            // between games start at the frame's top.
            const int xg = blocs + 4 * u + 7 * u * (g - 1) + dl;
            pg.Ligne(xg, y0 + 2 * lh, xg, bas);
        }
        pg.Stylo(1);
        for (int g = 1; g <= c.nbParties && c.cumul; ++g) {
            const int xg = blocs + 7 * u * (g - 1) + dl;
            pg.Ligne(xg, yCadre, xg, bas);
        }
    }
}

int ImprimeClassement(Page& page, const Partie& partie, const ParametresPartie& p, const EtatImpression& etat,
                      const Classement& c, const std::string& titre) {
    EtatImpression e = etat;
    // A copy is changed, so the caller's page range stays as given. The last page is held to those
    // that exist, counted from 0.
    e.dernierePage = std::min(e.dernierePage, PagesClassement(c, etat) - 1);
    return ImprimePages(page, e, [&](int numero) { ImprimePageClassement(page, partie, p, e, c, titre, numero); });
}

namespace {

// Each value is followed by the separator, so a finished line has one too many; Ligne removes it.
// A q of 0 means no quotes.
struct Ecrivain {
    char q, s;
    std::string ligne;
    void Texte(const std::string& v) {
        if (q) ligne += Format("%c%s%c%c", q, v.c_str(), q, s);
        else ligne += Format("%s%c", v.c_str(), s);
    }
    void Entier(int v) { Texte(std::to_string(v)); }
    void Paire(const std::string& a, const std::string& b) { Texte(a + "~" + b); }
    void Egal() { Texte("-"); }
};

// Gives the export line for position m. dernierRang carries the previous row's rank between calls,
// and a repeat is written as a dash. exemple asks for the sample line, with rank 1 whatever the
// player's own rank.
std::string Ligne(const Partie& partie, const ParametresPartie& p, const Classement& c, int m, int& dernierRang,
                  bool exemple) {
    const bool paires = partie.regles.partiePaires == 1;
    const int t = c.sortie[m];
    const Joueur& j = partie.tables[t];
    Ecrivain w{static_cast<char>(p.Octet(champ::kGuillemet) == 0x22 ? 0x22 : 0),
               static_cast<char>(p.Octet(champ::kSeparateur) == ';' ? ';' : ','), {}};
    const int n = NombreOrdres(p, c.cumul);
    std::vector<int> champs(n, -1);
    for (int ch = 0; ch < kNbChamps; ++ch) {
        const int o = Ordre(p, c.cumul, ch);
        // The federation's slot keeps -1 and writes nothing in the loop below; the club writes
        // both values.
        if (o >= 1 && o <= n) champs[o - 1] = ch;
    }
    const int pts = c.points[t];
    for (int ch : champs) {
        switch (ch) {
        case kRang: {
            if (exemple) {
                w.Entier(1);
                break;
            }
            const int rang = c.cumul ? j.rangCumul : j.rangsSerie[c.entree];
            if (!c.cumul && rang == 0) w.Texte(" open");
            else if (rang == dernierRang) w.Egal();
            else w.Entier(rang);
            dernierRang = rang;
            break;
        }
        // The sample of a game ranking names the first player's own table; real rows name the
        // table to take.
        case kTable: w.Texte(CHAMP(partie.tables[exemple && !c.cumul ? c.sortie[0] : TableAOccuper(partie, c, m)].libelleTable)); break;
        case kNom: w.Texte(NomTable(j, paires, 30)); break;
        case kPoints:
            if (!c.cumul) {
                w.Entier(pts);
            } else {
                w.Entier(pts);
                w.Texte("-" + std::to_string(c.top - pts));
                for (int g = 0; g < c.nbParties; ++g) {
                    w.Entier(j.scoresSerie[g]);
                    w.Entier(j.rangsSerie[g]);
                }
            }
            break;
        case kPourcentage: {
            const std::string v = Format("%6.2f%%", Pourcentage(pts, c.top));
            w.Texte(v);
            break;
        }
        case kClub:
            // A pair fills as many cells as a single player, its two values joined by a tilde.
            if (paires) {
                w.Paire(CHAMP(j.federation), CHAMP(j.federationPartenaire));
                w.Paire(CHAMP(j.club), CHAMP(j.clubPartenaire));
            } else {
                w.Texte(CHAMP(j.federation));
                w.Texte(CHAMP(j.club));
            }
            break;
        case kLicence: paires ? w.Paire(CHAMP(j.licence), CHAMP(j.licencePartenaire)) : w.Texte(CHAMP(j.licence)); break;
        case kSerie: paires ? w.Paire(CHAMP(j.serie), CHAMP(j.seriePartenaire)) : w.Texte(CHAMP(j.serie)); break;
        default: break;
        }
    }
    if (!w.ligne.empty()) w.ligne.pop_back();
    return w.ligne;
}

}  // namespace

std::string FichierClassement(const Partie& partie, const ParametresPartie& p, const Classement& c) {
    std::string f;
    // Kept over the whole export, which has no pages: a tie is marked wherever it falls.
    int dernierRang = 0;
    for (int m : c.lignes) f += Ligne(partie, p, c, m, dernierRang, false) + "\r\n";
    return f;
}

std::string LigneExemple(const Partie& partie, const ParametresPartie& p, const Classement& c) {
    // The sample needs a table, not points: it takes position 0 of the sorted list, even when that
    // row is left out of c.lignes.
    if (c.sortie.empty()) return {};
    int dernierRang = 0;
    return Ligne(partie, p, c, 0, dernierRang, true);
}

}  // namespace impression
