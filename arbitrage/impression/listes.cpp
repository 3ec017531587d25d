/*
 * Prints ruled lists of registered tables and of players, and a single page of the current
 * ranking. ListeInscriptions and ListeDeJoueurs describe a list as data: columns, separators,
 * right edge and a function that yields one row's cells. Imprime draws either one through
 * ImprimePages, after Elargit has widened the columns for what they hold. The two Contenu builders
 * hand the same descriptions to the page fitting, which measures them with LargeurListe at each
 * trial size, so measure and drawing agree. The fitting must come first: Imprime takes its line
 * height, lines per page and body size from the state.
 */
#include "arbitrage/impression/listes.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "arbitrage/joueurs/inscriptions.h"

namespace impression {

using namespace zozodurad;

namespace {

// strnlen stops at the field's size, so a fixed field filled to its last character, with no
// terminating zero, is still read within its bounds.
std::string Champ(const char* c, size_t n) { return std::string(c, strnlen(c, n)); }

// Positions are in line heights, so the design scales with the body size. Title and values have
// separate abscissas because a title may be set further in than the values under it.
struct Colonne {
    double xTitre;
    const char* titre;
    double xValeur;
};

// A list as designed: its columns, separators and right edge in line heights, and its rows.
struct Liste {
    std::vector<Colonne> colonnes;
    std::vector<double> separateurs;
    double droite = 0;
    int nbEntrees = 0;
    // Gives the cells of row r in the order of `colonnes`. The functions set below keep a
    // reference to the game or to the rows, which must therefore outlive the list.
    std::function<std::vector<std::string>(int)> valeurs;
};

// A column whose title or values, in the body font, would run over its right rule (a pair's
// two names, a name in capitals, a licence of seven digits at a large size) widens, and the
// columns after it move right. Leaves the body font chosen on the page.
void Elargit(Page& pg, const Metriques& m, Liste& l) {
    const int lh = m.hauteurLigne;
    Police f;
    f.taille = m.tailleCorps;
    pg.ChoisitPolice(f);
    // The visible text: blanks that set a text right or pad it are narrow on paper.
    auto visible = [](std::string t) {
        const size_t d = t.find_first_not_of(' ');
        // A text made only of blanks counts as empty; otherwise both ends are trimmed and inner
        // blanks stay.
        return d == std::string::npos ? std::string() : t.substr(d, t.find_last_not_of(' ') + 1 - d);
    };
    std::vector<Colonne>& colonnes = l.colonnes;
    std::vector<int> besoin(colonnes.size(), 0);
    // Needs are in device units from the column's value abscissa. A title that starts further
    // right adds its offset: title at 5, values at 3 and a line height of 20 add 40 units to the
    // title's width.
    for (size_t c = 0; c < colonnes.size(); ++c)
        besoin[c] = pg.LargeurTexte(visible(colonnes[c].titre)) +
                    static_cast<int>((colonnes[c].xTitre - colonnes[c].xValeur) * lh);
    // The rows of the whole list are measured, not those of one page, so the columns keep the same
    // place from page to page.
    for (int r = 0; r < l.nbEntrees; ++r) {
        const std::vector<std::string> v = l.valeurs(r);
        for (size_t c = 0; c < colonnes.size() && c < v.size(); ++c)
            besoin[c] = std::max(besoin[c], pg.LargeurTexte(visible(v[c])));
    }
    // Columns are taken from left to right, and each sees the shifts made for those before it. Its
    // right limit is the nearest separator beyond its values, or the list's right edge if there is
    // none.
    for (size_t c = 0; c < colonnes.size(); ++c) {
        double bord = l.droite;
        for (double s : l.separateurs)
            if (s > colonnes[c].xValeur + 0.01) bord = std::min(bord, s);
        // The shortfall in line heights, with a quarter line kept clear before the rule. With a
        // line height of 20, a need of 40 units, values at 1 and the rule at 2.5: 45 / 20 - 1.5 =
        // 0.75, so the rule and what lies right of it move by 0.75.
        const double manque = (besoin[c] + lh / 4) / static_cast<double>(lh) - (bord - colonnes[c].xValeur);
        if (manque <= 0) continue;
        // The title's abscissa decides which columns move, as it may lie exactly on the rule (16.5
        // for the series). The 0.01 margin absorbs the rounding left by earlier additions.
        for (Colonne& k : colonnes)
            if (k.xTitre >= bord - 0.01) k.xTitre += manque, k.xValeur += manque;
        for (double& s : l.separateurs)
            if (s >= bord - 0.01) s += manque;
        l.droite += manque;
    }
}

// The rightmost point the list inks at the metrics: its widened right rule (pen 3).
int LargeurListe(Page& pg, const Metriques& m, Liste l) {
    // The list is received by value, so the widening touches a copy and a measure at one size
    // leaves no trace in the next.
    Elargit(pg, m, l);
    return static_cast<int>(l.droite * m.hauteurLigne) + 2;
}

// The common frame of the two lists: head, ruled rows, closing rules and separators.
int Imprime(Page& pg, const EtatImpression& etat, const std::string& titre, int k, Liste liste) {
    const int lh = etat.m.hauteurLigne;
    // Metrics without an 8-point height fall back on the body's line height.
    const int lh8 = etat.m.hauteurLigne8 > 0 ? etat.m.hauteurLigne8 : lh;
    const int l = std::max(1, etat.m.lignesParPage);
    const int nbEntrees = liste.nbEntrees;
    // Rounded up: 45 rows at 20 a page make 3 pages. An empty list still counts one page, with its
    // head and frame.
    const int pages = std::max(1, (nbEntrees + l - 1) / l);
    EtatImpression e = etat;
    // Only the copy of the state is capped. A first page beyond the cap leaves an empty range, and
    // ImprimePages then draws nothing.
    e.dernierePage = std::min(e.dernierePage, pages - 1);
    // Must come before the right edge is computed and the columns are used below, since it moves
    // both.
    Elargit(pg, etat.m, liste);
    const std::vector<Colonne>& colonnes = liste.colonnes;
    const int xr = static_cast<int>(liste.droite * lh);
    // The function refers to locals of this call, which is sound because ImprimePages runs it
    // before returning.
    return ImprimePages(pg, e, [&](int i) {
        Police f;
        f.taille = 8;
        pg.ChoisitPolice(f);
        pg.Stylo(1);
        pg.Texte(0, 0, EnTeteDePage(etat));
        // `k` is the room kept at the right for the page number, in 8-point line heights.
        pg.Texte(pg.Largeur() - k * lh8, 0, Format("page %d/%d", i + 1, pages));
        f.taille = 12;
        pg.ChoisitPolice(f);
        // The two heads are spaced by the 8-point height, so they keep their place whatever the
        // body size.
        int y = static_cast<int>(1.5 * lh8);
        pg.Texte(0, y, titre);
        y += static_cast<int>(1.5 * lh8);
        const int yTop = y;
        f.taille = etat.m.tailleCorps;
        pg.ChoisitPolice(f);
        pg.Stylo(3);
        pg.Ligne(lh / 2, yTop, xr, yTop);
        pg.Stylo(1);
        for (const Colonne& c : colonnes) pg.Texte(static_cast<int>(c.xTitre * lh), yTop + lh / 3, c.titre);
        y += 2 * lh;
        // Page i holds rows i * l up to the next page's first: with 20 lines, the second page has
        // rows 20 to 39, or fewer at the end of the list.
        for (int r = i * l; r < std::min((i + 1) * l, nbEntrees); ++r) {
            const std::vector<std::string> v = liste.valeurs(r);
            for (size_t c = 0; c < colonnes.size() && c < v.size(); ++c)
                pg.Texte(static_cast<int>(colonnes[c].xValeur * lh), y, v[c]);
            // The rule lies a quarter line above the row's text, so each row is closed by the rule
            // of the next and the last by the thick one below.
            pg.Ligne(lh / 2, y - lh / 4, xr, y - lh / 4);
            y += lh;
        }
        pg.Stylo(3);
        pg.Ligne(lh / 2, y - lh / 4, xr, y - lh / 4);
        // The verticals come after the rows because only then does `y` tell where the frame ends;
        // on a page that is not full it stops under the last row.
        pg.Ligne(lh / 2, yTop, lh / 2, y - lh / 4);
        pg.Ligne(xr, yTop, xr, y - lh / 4);
        pg.Stylo(1);
        for (double s : liste.separateurs) pg.Ligne(static_cast<int>(s * lh), yTop, static_cast<int>(s * lh), y - lh / 4);
    });
}

// A club game has three columns. Other games add club and licence, or the two partners' licences
// for pairs. The cells pushed in `valeurs` must follow the same cases in the same order.
Liste ListeInscriptions(const Partie& partie) {
    const bool club = partie.regles.type == TypePartie::Club;
    const bool paires = partie.regles.partiePaires == 1;
    Liste l;
    l.colonnes = {{1, " N\xB0", 1}, {5, "NOM et pr\xE9nom", 3}, {16.5, "   S\xE9rie", 17}};
    l.separateurs = {2.5, 16.5};
    l.droite = 19.5;
    if (!club) {
        if (paires) {
            l.colonnes.push_back({19.5, "  Licence", 20});
            l.colonnes.push_back({23, "  Licence", 23.5});
            l.separateurs.insert(l.separateurs.end(), {19.5, 23});
            l.droite = 26.5;
        } else {
            l.colonnes.push_back({19.5, "   Club", 20});
            l.colonnes.push_back({22.5, "  Licence", 23});
            l.separateurs.insert(l.separateurs.end(), {19.5, 22.5});
            l.droite = 26;
        }
    }
    // The count is held between 0 and kNbTables because it serves as the bound of the index into
    // `tables`.
    l.nbEntrees = std::clamp(partie.nbTables, 0, kNbTables);
    l.valeurs = [&partie, club, paires](int r) {
        const Joueur& j = partie.tables[r];
        std::vector<std::string> v = {
            Format("%4s.", Champ(j.libelleTable, sizeof j.libelleTable).c_str()), NomTable(j, paires, 30),
            Format("%-3s", (paires ? MeilleureSerie(Champ(j.serie, sizeof j.serie), Champ(j.seriePartenaire, sizeof j.seriePartenaire))
                                   : Champ(j.serie, sizeof j.serie))
                               .c_str())};
        if (!club) {
            if (paires) {
                v.push_back(Format("%-7s", Champ(j.licence, sizeof j.licence).c_str()));
                v.push_back(Format("%-7s", Champ(j.licencePartenaire, sizeof j.licencePartenaire).c_str()));
            } else {
                v.push_back(Format("%-5s", Champ(j.club, sizeof j.club).c_str()));
                v.push_back(Format("%-7s", Champ(j.licence, sizeof j.licence).c_str()));
            }
        }
        return v;
    };
    return l;
}

// Genre 0, the members of one club, has no Club column: its right edge is 23, the place of the
// last separator, and both move together when the licence column widens.
Liste ListeDeJoueurs(const std::vector<LigneJoueur>& lignes, int genre) {
    Liste l;
    l.colonnes = {{1, " N\xB0", 1}, {6, "NOM et pr\xE9nom", 4}, {17, "  S\xE9rie", 17.5}, {19.5, "  Licence", 20}};
    if (genre != 0) l.colonnes.push_back({23.5, "Club", 23.5});
    l.separateurs = {3.5, 17, 19.5, 23};
    l.droite = genre == 0 ? 23 : 26;
    l.nbEntrees = static_cast<int>(lignes.size());
    l.valeurs = [&lignes, genre](int r) {
        const LigneJoueur& j = lignes[r];
        // The window fills the licence with digits; anything else prints as it stands.
        const bool chiffres = !j.licence.empty() &&
                              std::all_of(j.licence.begin(), j.licence.end(), [](char c) { return c >= '0' && c <= '9'; });
        // A licence of digits goes through a number and so loses its leading zeros: "0012345"
        // prints as "12345". An empty one takes the text format and gives blanks.
        std::vector<std::string> v = {Format("%5d.", r + 1), Format("%-30s", j.nom.c_str()), Format("%-3s", j.serie.c_str()),
                                      chiffres ? Format("%-7ld", std::strtol(j.licence.c_str(), nullptr, 10))
                                               : Format("%-7s", j.licence.c_str())};
        if (genre != 0) v.push_back(Format("%-4s", j.club.c_str()));
        return v;
    };
    return l;
}

}  // namespace

std::string TitreInscriptions(const Partie& partie) {
    return partie.regles.partiePaires == 1
               ? Format("Liste des %d paires inscrites (par ordre de n\xB0 de table)", partie.nbInscrits)
               : Format("Liste des %d joueurs inscrits (par ordre de n\xB0 de table)", partie.nbInscrits);
}

int ImprimeInscriptions(Page& pg, const Partie& partie, const EtatImpression& etat, const ContextePartie& ctx) {
    // A title typed by the user replaces the composed one.
    const std::string titre = ctx.titreSaisi.empty() ? TitreInscriptions(partie) : ctx.titreSaisi;
    return Imprime(pg, etat, titre, 4, ListeInscriptions(partie));
}

Contenu ContenuInscriptions(const Partie& partie) {
    Contenu contenu;
    contenu.partieClub = partie.regles.type == TypePartie::Club;
    contenu.nbTablesInscrites = std::clamp(partie.nbTables, 0, kNbTables);
    // The list is rebuilt at each call, so every trial size starts from the columns as designed.
    contenu.largeurImprimee = [&partie](Page& page, const Metriques& m) {
        return LargeurListe(page, m, ListeInscriptions(partie));
    };
    return contenu;
}

// Genres 0 and 2 have a singular form, used for a count of 0 as well as 1; any genre other than 0
// and 1 takes the wording of the added players.
std::string TitreListeJoueurs(int genre, int nombre, const std::string& codeClub) {
    switch (genre) {
    case 0:
        return nombre > 1 ? Format("Liste alphab\xE9tique des %d joueurs inscrits au club %s", nombre, codeClub.c_str())
                          : Format("Joueur inscrit au club %s", codeClub.c_str());
    case 1: return Format("Liste alphab\xE9tique compl\xE8te des %d joueurs", nombre);
    default: return nombre > 1 ? Format("Liste alphab\xE9tique des %d joueurs ajout\xE9s", nombre) : "Joueur ajout\xE9";
    }
}

int ImprimeListeJoueurs(Page& pg, const std::vector<LigneJoueur>& lignes, int genre, const std::string& codeClub,
                        const EtatImpression& etat, const ContextePartie& ctx) {
    const int n = static_cast<int>(lignes.size());
    const std::string titre = ctx.titreSaisi.empty() ? TitreListeJoueurs(genre, n, codeClub) : ctx.titreSaisi;
    return Imprime(pg, etat, titre, 5, ListeDeJoueurs(lignes, genre));
}

Contenu ContenuListeJoueurs(const std::vector<LigneJoueur>& lignes, int genre) {
    Contenu contenu;
    contenu.nbEntreesListe = static_cast<int>(lignes.size());
    contenu.listeAvecClubs = genre != 0;
    contenu.largeurImprimee = [&lignes, genre](Page& page, const Metriques& m) {
        return LargeurListe(page, m, ListeDeJoueurs(lignes, genre));
    };
    return contenu;
}

std::string TitreClassementActuel(const Partie& partie, const ClassementActuel& c) {
    const bool fin = partie.finPartie != 0;
    // Interclubs is tested first, so the cumulative view has no effect on its title.
    if (partie.regles.type == TypePartie::Interclubs)
        return fin ? "Classement INTERCLUBS (et individuel)" : "Classement provisoire INTERCLUBS";
    if (c.vueCumulee) return "Points cumul\xE9s";
    return fin ? "Classement de vos joueurs" : "Classement provisoire de vos joueurs";
}

std::string EnTeteClassementActuel(const Partie& partie, const ClassementActuel& c) {
    const bool fin = partie.finPartie != 0;
    if (partie.regles.type == TypePartie::Interclubs)
        return fin ? "Classement interclubs INDIVIDUEL" : "Classement provisoire interclubs INDIVIDUEL";
    std::string t;
    // The literal is cut after each \xE9 because the c and the d that follow are hexadecimal
    // digits and would be read as part of the escape.
    if (c.vueCumulee) t = "Classement cumul\xE9 avec les points pr\xE9" "c\xE9" "demment acquis.";
    else if (!fin) t = Format("Classement provisoire de vos %d joueurs apr\xE8s %d coups.", partie.nbInscrits, partie.coupCourant);
    else t = Format("Classement final de vos %d joueurs.", partie.nbInscrits);
    // Fewer lines than registered players means the open tables are missing from the list and are
    // announced as an addition; otherwise they are already counted in it.
    if (static_cast<int>(c.lignes.size()) < partie.nbInscrits) t += Format(" ( + %d \xABopen\xBB \xE0 ajouter )", c.nbOpen);
    else if (c.nbOpen != 0) t += Format(" ( dont %d \xABopen\xBB )", c.nbOpen);
    return t;
}

void ImprimeClassementActuel(Page& pg, const Partie& partie, const ClassementActuel& c, const EtatImpression& etat) {
    const int lh = etat.m.hauteurLigne;
    Police f;
    f.taille = 8;
    pg.ChoisitPolice(f);
    pg.Texte(0, 0, EnTeteDePage(etat));
    f.taille = 12;
    pg.ChoisitPolice(f);
    pg.Texte(0, lh, EnTeteClassementActuel(partie, c));
    int y = 3 * lh;
    Police courier;
    courier.famille = "Courier New";
    courier.taille = 12;
    pg.ChoisitPolice(courier);
    // At most 40 lines are drawn, each one and a half line heights high; a larger registration
    // gets the bold note below.
    for (size_t i = 0; i < c.lignes.size() && i < 40; ++i) {
        pg.Texte(0, y, c.lignes[i]);
        y += static_cast<int>(1.5 * lh);
    }
    if (partie.nbInscrits > 40) {
        Police g = courier;
        g.gras = true;
        pg.ChoisitPolice(g);
        pg.Texte(0, y, "Pour le classement complet, utilisez les fonctions d'impression.");
        y += static_cast<int>(1.5 * lh);
    }
    if (partie.regles.type != TypePartie::Interclubs) return;
    // Draws the first two teams of a ranking from name, points and difference. The blanks of the
    // second line stand for "Vainqueur : " and "avec", so both lines align in the fixed-pitch
    // font. `y` is shared with the caller and stays on the second team's line.
    auto bloc = [&](const char* titre, const std::string (&e)[2][3]) {
        Police a;
        a.taille = 12;
        pg.ChoisitPolice(a);
        pg.Texte(0, y, titre);
        y += static_cast<int>(1.5 * lh);
        Police g = courier;
        g.gras = true;
        pg.ChoisitPolice(g);
        pg.Texte(0, y, Format("Vainqueur : %-24s avec %4s points (%5s )", e[0][0].c_str(), e[0][1].c_str(), e[0][2].c_str()));
        y += static_cast<int>(1.5 * lh);
        pg.ChoisitPolice(courier);
        pg.Texte(0, y, Format("            %-24s      %4s points (%5s )", e[1][0].c_str(), e[1][1].c_str(), e[1][2].c_str()));
    };
    y += static_cast<int>(1.5 * lh);
    bloc("Classement des \xE9quipes par POINTS", c.equipesPoints);
    // The block does not move past its last line, so this step covers that line and the gap before
    // the next title.
    y += 3 * lh;
    bloc("Classement des \xE9quipes par PLACES", c.equipesPlaces);
}

}  // namespace impression
