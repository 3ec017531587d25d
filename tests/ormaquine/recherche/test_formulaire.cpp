// The search form's own reactions: exit checks, length combos, simple and advanced forms,
// "Réinitialiser", and the definition pickers' choices.
#include <gtest/gtest.h>

#include "ormaquine/recherche/formulaire.h"
#include "ormaquine/recherche/requetes.h"

namespace of = ormaquine::fenetre;

namespace {

TEST(Formulaire, ControlesALaSortieDesChamps) {
    of::FormulaireRecherche f;
    EXPECT_FALSE(of::ControleStructure(f, "DE*?"));
    EXPECT_EQ(of::ControleStructure(f, "DE1").value(), "Le champ ne peut contenir que des lettres,\n ou les caractères ? et *");
    f.modeSimple = false;
    EXPECT_FALSE(of::ControleStructure(f, "DE1"));

    f.lettresObligatoires = "AB";
    f.lettresParmi = "+ST";
    EXPECT_FALSE(of::ControleLettresParmi(f));
    f.lettresObligatoires = "A=2";
    EXPECT_NE(of::ControleLettresParmi(f).value().find("Le + initial n'est autorisé"), std::string::npos);
    f.lettresParmi = "ST";
    EXPECT_FALSE(of::ControleLettresParmi(f));

    struct Cas {
        bool simple;
        int genre;
        const char* texte;
        bool accepte;
    };
    const Cas cas[] = {
        {true, of::kPouvoirInserer, "AB", true},      {true, of::kPouvoirInserer, "A2", false},
        {true, of::kPouvoirInserer, "", true},        {false, of::kPouvoirInserer, "2,E", true},
        {false, of::kPouvoirInserer, "0,E", false},   {false, of::kPouvoirInserer, "2,E,F", false},
        {false, of::kPouvoirSupprimer, "3,2", true},  {false, of::kPouvoirSupprimer, "3,0", false},
        {false, of::kPouvoirSupprimer, "-2", true},   {false, of::kPouvoirRemplacer, "A,B", true},
        {false, of::kPouvoirRemplacer, "2,1,E", true}, {false, of::kPouvoirRemplacer, "A", false},
        {false, of::kAdmetPrefixe, "[AB]E", true},    {false, of::kAnacyclique, "A", false},
        {false, -1, "A", false},                      {false, of::kNePasInserer, "A,B,C,D,E", false},
    };
    for (const Cas& c : cas) {
        of::FormulaireRecherche g;
        g.modeSimple = c.simple;
        g.variantes[1].genre = c.genre;
        const auto refus = of::ControleVariante(g, 2, c.texte);
        EXPECT_EQ(!refus.has_value(), c.accepte) << c.texte;
        if (refus) {
            EXPECT_EQ(*refus, "La variante n° 2 est incorrecte.\r\nVeuillez vérifier votre saisie.");
        }
    }
}

TEST(Formulaire, LongueursEtModes) {
    of::FormulaireRecherche f;
    of::ChangeLongueurMin(f, 6);  // 8
    of::ChangeLongueurMax(f, 3);  // 5: the minimum follows
    EXPECT_EQ(f.lgMin, 3);
    of::ChangeLongueurMax(f, 4);  // 6
    of::ChangeLongueurMin(f, 7);  // 9: the maximum follows
    EXPECT_EQ(f.lgMax, 7);
    EXPECT_TRUE(of::LongueurHorsDefaut(f));

    f = {};
    EXPECT_FALSE(of::LongueurHorsDefaut(f));
    f.structures[0] = {of::kCommencePar, "DE"};
    f.structures[1] = {of::kNeTerminePasPar, "ER"};
    f.structures[2] = {of::kPalindrome, ""};
    f.variantes[0] = {of::kPouvoirRemplacer, "A", "B"};
    f.variantes[1] = {of::kNePasRemplacer, "A", "A"};
    f.variantes[2] = {of::kAdmetSuffixe, "S", ""};
    EXPECT_TRUE(of::ChampParVisible(f, 0));
    f.contientTexte = "chat";
    of::PasseEnModeAvance(f);
    EXPECT_EQ(f.lgAvance, "2-15");
    EXPECT_EQ(f.structures[0].texte, "DE*");
    EXPECT_EQ(f.structures[1].texte, "-*ER");
    EXPECT_EQ(f.structures[2].texte, "");
    EXPECT_EQ(f.structures[2].genre, -1);
    EXPECT_EQ(f.variantes[0].texte, "A,B");
    EXPECT_EQ(f.variantes[1].texte, "");
    EXPECT_EQ(f.variantes[2].texte, "S");
    EXPECT_FALSE(of::ChampParVisible(f, 0));
    // The advanced form's text gives the same skeletons as the simple one.
    EXPECT_NE(of::TraduitFormulaire(f, {}).find("\tSQUELETTE \"DE*\";\r\n\tSQUELETTE \"-*ER\";"), std::string::npos);

    f.lettresObligatoires = "Q";
    of::RetourModeSimple(f);
    EXPECT_TRUE(f.modeSimple);
    EXPECT_EQ(f.lettresObligatoires, "");
    EXPECT_EQ(f.structures[0].genre, of::kCommencePar);
    EXPECT_EQ(f.structures[1].genre, of::kContient);
    EXPECT_EQ(f.variantes[2].genre, of::kPouvoirInserer);
    EXPECT_EQ(f.contientTexte, "chat");  // definition criteria kept

    f.selecteurs.natures.ChangeCoche(3, true);
    f.entree = true;
    f.lgMax = 5;
    of::Reinitialise(f, true);
    EXPECT_EQ(f.lgMax, of::kIndexLongueurMax);
    EXPECT_EQ(f.contientTexte, "");
    EXPECT_EQ(f.selecteurs.natures.NbCoches(), 0);
    EXPECT_FALSE(f.entree);
    EXPECT_TRUE(f.regrouper);
    EXPECT_NE(of::MessageRegrouperImpose().find("Regrouper automatiquement"), std::string::npos);
}

TEST(Selecteurs, MaximumCompteEtAnnulation) {
    of::Selecteur r(of::GenreSelecteur::Rubriques);
    EXPECT_EQ(r.TexteCompte(), "0 rubrique sélectionnée");
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(r.ChangeCoche(i, true));
    EXPECT_EQ(r.ChangeCoche(20, true).value(), "Vous pouvez cocher au plus 20 rubriques.");
    EXPECT_FALSE(r.Coche(20));
    EXPECT_EQ(r.TexteCompte(), "20 rubriques sélectionnées");
    for (int i = 0; i < 8; ++i) r.ChangeParticulier(i, true);  // special cases have no maximum

    of::Selecteur n(of::GenreSelecteur::Natures);
    n.ChangeNumTableau("3");
    EXPECT_TRUE(n.Modifie());
    EXPECT_EQ(n.TexteCompte(), "0 nature sélectionnée");
    for (const char* t : {"0", "-2", "abc"}) {
        n.ChangeNumTableau(t);
        n.Rafraichit();
        EXPECT_EQ(n.NumTableau(), "") << t;
    }
    n.ChangeCoche(0, true);
    EXPECT_EQ(n.TexteCompte(), "1 nature sélectionnée");
    n.Sauvegarde();
    n.ChangeCoche(1, true);
    n.ChangeCoche(0, false);
    n.ChangeNumTableau("7");
    n.Restaure();
    EXPECT_EQ(n.IndexCoches(), std::vector<int>{0});
    EXPECT_EQ(n.NumTableau(), "");

    of::Selecteur fem(of::GenreSelecteur::Feminins);
    EXPECT_FALSE(fem.Modifie());
    fem.ChangeCoche(32, true);
    fem.ChangeCoche(1, true);
    EXPECT_EQ(fem.TexteCompte(), "2 féminins sélectionnés");
    EXPECT_TRUE(fem.Modifie());
    fem.ToutDecoche();
    EXPECT_FALSE(fem.Modifie());
    of::Selecteur p(of::GenreSelecteur::Pluriels);
    for (int i = 0; i < 10; ++i) p.ChangeCoche(i, true);
    EXPECT_EQ(p.ChangeCoche(10, true).value(), "Vous pouvez cocher au plus 10 pluriels.");
    EXPECT_EQ(of::CodeRubrique("Chemin de fer"), "CHEMINDEFER");
    EXPECT_EQ(of::CodeRubrique("Droit féodal"), "DROITFEODAL");
    EXPECT_EQ(of::CodeRubrique("Aéronautique"), "AERONAUTIQUE");
}

}  // namespace
