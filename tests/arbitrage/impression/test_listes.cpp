/*
 * Prints the registrations, the player list and the current ranking on a page that records its
 * drawing commands, then checks the recorded texts and rules. The print routines take their
 * metrics from the state that Etat builds, which is measured on the same page they draw on. Widths
 * are read back from the recorded rules in page units and compared with multiples of the line
 * height.
 */
#include <gtest/gtest.h>

#include "arbitrage/impression/listes.h"
#include "partie_essai.h"

using namespace impression;
using namespace essais_impression;

namespace {

EtatImpression Etat(const Page& page) {
    EtatImpression e;
    e.m = MesureMetriques(page, 8);
    // Far beyond the last page of the lists printed here, so the page range cuts nothing off.
    e.dernierePage = 99;
    return e;
}

// Right edges of the lists: the x of the thick rules' right end.
int Droite(const PageEnregistree& page) {
    int x = 0;
    for (const auto& c : page.Commandes())
        if (c.genre == 'L' && c.epaisseur == 3) x = std::max(x, c.x2);
    return x;
}

}  // namespace

TEST(Listes, InscriptionsSelonLeGenreDePartie) {
    struct Cas {
        zozodurad::TypePartie type;
        bool paires;
        // Expected right edge in line heights: at 93 units a line, 19.5 gives 1813.5, cut to 1813
        // by the cast below.
        double droite;
        int licences;
    } cas[] = {{zozodurad::TypePartie::Club, false, 19.5, 0},
               {zozodurad::TypePartie::Pap, true, 26.5, 2},
               {zozodurad::TypePartie::Pap, false, 26, 1}};
    for (const Cas& c : cas) {
        auto partie = PartieEssai(4, 0);
        partie->regles.type = c.type;
        partie->regles.partiePaires = c.paires;
        partie->nbInscrits = 3;
        std::snprintf(partie->tables[0].serie, 3, "3");
        std::snprintf(partie->tables[0].seriePartenaire, 3, "1");
        PageEnregistree page;
        const EtatImpression e = Etat(page);
        ImprimeInscriptions(page, *partie, e, {});
        EXPECT_EQ(Droite(page), static_cast<int>(c.droite * e.m.hauteurLigne));
        int licences = 0;
        // The comparison adds 0 or 1, so this counts the licence headings: none for a club game,
        // one for single players, two for pairs.
        for (const auto& t : page.Textes()) licences += t == "  Licence";
        EXPECT_EQ(licences, c.licences);
        EXPECT_TRUE(page.Contient(c.paires ? "Liste des 3 paires inscrites" : "Liste des 3 joueurs inscrits"));
        if (c.paires) {
            EXPECT_TRUE(page.Cherche("1  "));
        }
    }
}

TEST(Listes, ListesDeJoueurs) {
    EXPECT_EQ(TitreListeJoueurs(0, 1, "C0123"), "Joueur inscrit au club C0123");
    EXPECT_EQ(TitreListeJoueurs(2, 1, ""), "Joueur ajout\xE9");
    EXPECT_EQ(TitreListeJoueurs(1, 1, ""), "Liste alphab\xE9tique compl\xE8te des 1 joueurs");
    std::vector<LigneJoueur> lignes(150, {"MARTIN Paul", "0012345", "4C", "C0123"});
    PageEnregistree page;
    EtatImpression e = Etat(page);
    // Set by hand so that the page count is known: 150 lines at 60 a page need three pages.
    e.m.lignesParPage = 60;
    EXPECT_EQ(ImprimeListeJoueurs(page, lignes, 1, "C0123", e, {"Mon titre", "", "Mon titre"}), 3);
    EXPECT_TRUE(page.Cherche("page 3/3"));
    EXPECT_TRUE(page.Cherche("Mon titre"));
    // The licence 0012345 loses its leading zeros and is padded with blanks to the same seven
    // characters.
    EXPECT_TRUE(page.Cherche("12345  "));
    EXPECT_TRUE(page.Cherche("  150."));
}

TEST(Listes, ClassementActuel) {
    auto partie = PartieEssai(45, 3);
    partie->nbInscrits = 45;
    ClassementActuel c;
    // 43 lines and 2 open players make up the 45 registered, so the two are announced as still to
    // add; with 45 lines, below, they are announced as included.
    for (int i = 0; i < 43; ++i) c.lignes.push_back(Format("%3d JOUEUR", i + 1));
    c.nbOpen = 2;
    EXPECT_EQ(EnTeteClassementActuel(*partie, c),
              "Classement provisoire de vos 45 joueurs apr\xE8s 3 coups. ( + 2 \xABopen\xBB \xE0 ajouter )");
    c.lignes.resize(45);
    const std::string dont = EnTeteClassementActuel(*partie, c);
    EXPECT_EQ(dont.substr(dont.find(" ( ")), " ( dont 2 \xABopen\xBB )");
    PageEnregistree page;
    EtatImpression e = Etat(page);
    // Three copies are asked for, yet one page comes out: this print leaves the copy count aside
    // and stops after 40 players with a note.
    e.nbCopies = 3;
    ImprimeClassementActuel(page, *partie, c, e);
    EXPECT_EQ(page.NbPages(), 1);
    EXPECT_TRUE(page.Cherche(" 40 JOUEUR"));
    EXPECT_FALSE(page.Cherche(" 41 JOUEUR"));
    EXPECT_TRUE(page.Cherche("Pour le classement complet, utilisez les fonctions d'impression."));
    partie->regles.type = zozodurad::TypePartie::Interclubs;
    partie->finPartie = 1;
    c.equipesPoints[0][0] = "LYON";
    PageEnregistree ic;
    ImprimeClassementActuel(ic, *partie, c, e);
    EXPECT_TRUE(ic.Cherche("Classement interclubs INDIVIDUEL"));
    EXPECT_TRUE(ic.Contient("Vainqueur : LYON"));
    EXPECT_EQ(TitreClassementActuel(*partie, c), "Classement INTERCLUBS (et individuel)");
}

// A name of 32 characters (a pair's two names shortened) stays inside its column: the name column
// widens and the columns after it move right.
TEST(Listes, NomsLongsDansLeurColonne) {
    auto partie = PartieEssai(3, 0);
    partie->regles.type = zozodurad::TypePartie::Pap;
    partie->regles.partiePaires = 1;
    std::snprintf(partie->tables[1].nom, 61, "MARTIN-LEFEBVRE DE LA TOUR Marie-Christine");
    std::snprintf(partie->tables[1].nomPartenaire, 61, "DE SAINT-EXUP\xC9RY-VILLENEUVE Jean-Baptiste");
    PageEnregistree page;
    const EtatImpression e = Etat(page);
    ImprimeInscriptions(page, *partie, e, {});
    const std::string nom = NomTable(partie->tables[1], true, 30);
    const auto* t = page.Cherche(nom);
    ASSERT_TRUE(t) << nom;
    // LargeurTexte measures in the current font, so the font the name was drawn in is chosen again
    // first.
    page.ChoisitPolice(t->police);
    const int fin = t->x1 + page.LargeurTexte(nom);
    int regle = 1 << 30;  // the first rule right of the name
    for (const auto& l : page.Commandes())
        if (l.genre == 'L' && l.x1 == l.x2 && l.x1 > t->x1) regle = std::min(regle, l.x1);
    EXPECT_LE(fin, regle);
    // 26.5 line heights is the right edge of a pairs list with short names, so a larger value
    // shows that the columns moved.
    EXPECT_GT(Droite(page), static_cast<int>(26.5 * e.m.hauteurLigne));
}
