// The search form's own reactions: exit checks, length combos, simple and advanced forms,
// "Réinitialiser", and the definition pickers' choices.
#include <gtest/gtest.h>

#include "ormaquine/recherche/formulaire.h"
#include "ormaquine/recherche/resume.h"
#include "ormaquine/recherche/requetes.h"

namespace rech = ormaquine::recherche;

namespace {

// These checks return an optional message: empty when the field is accepted, the refusal text
// otherwise. EXPECT_FALSE on a check therefore means the input passes.
TEST(Formulaire, ControlesALaSortieDesChamps) {
    rech::FormulaireRecherche f;
    EXPECT_FALSE(rech::ControleStructure(f, "DE*?"));
    EXPECT_EQ(rech::ControleStructure(f, "DE1").value(), "Le champ ne peut contenir que des lettres,\n ou les caractères ? et *");
    // The letters-only rule belongs to the simple form. The same "DE1" refused above passes once
    // modeSimple is false.
    f.modeSimple = false;
    EXPECT_FALSE(rech::ControleStructure(f, "DE1"));

    // The leading + depends on the other field: "+ST" is accepted beside "AB" but refused beside
    // "A=2", and "ST" without its + passes beside "A=2" again.
    f.lettresObligatoires = "AB";
    f.lettresParmi = "+ST";
    EXPECT_FALSE(rech::ControleLettresParmi(f));
    f.lettresObligatoires = "A=2";
    EXPECT_NE(rech::ControleLettresParmi(f).value().find("Le + initial n'est autorisé"), std::string::npos);
    f.lettresParmi = "ST";
    EXPECT_FALSE(rech::ControleLettresParmi(f));

    // One exit check: the form's mode, the variant's kind, the text leaving the field, and whether
    // it is accepted.
    struct Cas {
        bool simple;
        int genre;
        const char* texte;
        bool accepte;
    };
    // The simple form takes letters alone, so "A2" is refused there while an empty field passes.
    // In the advanced form each kind has its own shape: inserting accepts "2,E" but neither a zero
    // count ("0,E") nor a third part ("2,E,F"), while replacing needs at least its pair, so "A"
    // fails and "2,1,E" passes. With no kind chosen (-1), a text is refused.
    const Cas cas[] = {
        {true, rech::kPouvoirInserer, "AB", true},      {true, rech::kPouvoirInserer, "A2", false},
        {true, rech::kPouvoirInserer, "", true},        {false, rech::kPouvoirInserer, "2,E", true},
        {false, rech::kPouvoirInserer, "0,E", false},   {false, rech::kPouvoirInserer, "2,E,F", false},
        {false, rech::kPouvoirSupprimer, "3,2", true},  {false, rech::kPouvoirSupprimer, "3,0", false},
        {false, rech::kPouvoirSupprimer, "-2", true},   {false, rech::kPouvoirRemplacer, "A,B", true},
        {false, rech::kPouvoirRemplacer, "2,1,E", true}, {false, rech::kPouvoirRemplacer, "A", false},
        {false, rech::kAdmetPrefixe, "[AB]E", true},    {false, rech::kAnacyclique, "A", false},
        {false, -1, "A", false},                      {false, rech::kNePasInserer, "A,B,C,D,E", false},
    };
    for (const Cas& c : cas) {
        rech::FormulaireRecherche g;
        g.modeSimple = c.simple;
        // The array counts from 0 and the check from 1: variantes[1] is variant 2, the number the
        // message shows. The text goes in as an argument and is not stored in the form first.
        g.variantes[1].genre = c.genre;
        const auto refus = rech::ControleVariante(g, 2, c.texte);
        EXPECT_EQ(!refus.has_value(), c.accepte) << c.texte;
        if (refus) {
            EXPECT_EQ(*refus, "La variante n° 2 est incorrecte.\r\nVeuillez vérifier votre saisie.");
        }
    }
}

TEST(Formulaire, LongueursEtModes) {
    rech::FormulaireRecherche f;
    // The combos hold indexes, not lengths: the length is the index plus 2, so 6 stands for 8
    // letters. A bound moved past the other drags it along, which keeps lgMin from exceeding
    // lgMax.
    rech::ChangeLongueurMin(f, 6);  // 8
    rech::ChangeLongueurMax(f, 3);  // 5: the minimum follows
    EXPECT_EQ(f.lgMin, 3);
    rech::ChangeLongueurMax(f, 4);  // 6
    rech::ChangeLongueurMin(f, 7);  // 9: the maximum follows
    EXPECT_EQ(f.lgMax, 7);
    // Both bounds now stand at index 7, so only words of 9 letters remain.
    EXPECT_TRUE(rech::LongueurHorsDefaut(f));

    f = {};
    EXPECT_FALSE(rech::LongueurHorsDefaut(f));
    // The switch rewrites each simple choice as advanced text: "starts with DE" becomes "DE*", and
    // "does not end with ER" becomes "-*ER". The palindrome has no such text, so its line comes
    // out empty with kind -1.
    f.structures[0] = {rech::kCommencePar, "DE"};
    f.structures[1] = {rech::kNeTerminePasPar, "ER"};
    f.structures[2] = {rech::kPalindrome, ""};
    // A replacement has two simple fields, joined by a comma in the advanced one: "A" and "B" give
    // "A,B". The pair "A" and "A" of the next variant leaves an empty text.
    f.variantes[0] = {rech::kPouvoirRemplacer, "A", "B"};
    f.variantes[1] = {rech::kNePasRemplacer, "A", "A"};
    f.variantes[2] = {rech::kAdmetSuffixe, "S", ""};
    EXPECT_TRUE(rech::ChampParVisible(f, 0));
    f.contientTexte = "chat";
    rech::PasseEnModeAvance(f);
    EXPECT_EQ(f.lgAvance, "2-15");
    EXPECT_EQ(f.structures[0].texte, "DE*");
    EXPECT_EQ(f.structures[1].texte, "-*ER");
    EXPECT_EQ(f.structures[2].texte, "");
    EXPECT_EQ(f.structures[2].genre, -1);
    EXPECT_EQ(f.variantes[0].texte, "A,B");
    EXPECT_EQ(f.variantes[1].texte, "");
    EXPECT_EQ(f.variantes[2].texte, "S");
    EXPECT_FALSE(rech::ChampParVisible(f, 0));
    // The advanced form's text gives the same skeletons as the simple one.
    EXPECT_NE(rech::TraduitFormulaire(f, {}).find("\tSQUELETTE \"DE*\";\r\n\tSQUELETTE \"-*ER\";"), std::string::npos);

    // Going back does not translate the advanced texts into simple choices: the letters are
    // emptied and the kinds return to their starting values, as structures[1] shows by becoming
    // kContient.
    f.lettresObligatoires = "Q";
    rech::RetourModeSimple(f);
    EXPECT_TRUE(f.modeSimple);
    EXPECT_EQ(f.lettresObligatoires, "");
    EXPECT_EQ(f.structures[0].genre, rech::kCommencePar);
    EXPECT_EQ(f.structures[1].genre, rech::kContient);
    EXPECT_EQ(f.variantes[2].genre, rech::kPouvoirInserer);
    EXPECT_EQ(f.contientTexte, "chat");  // definition criteria kept

    // Unlike the return to the simple form, the reset also clears the definition criteria and the
    // pickers' ticks.
    f.selecteurs.natures.ChangeCoche(3, true);
    f.entree = true;
    f.lgMax = 5;
    rech::Reinitialise(f, true);
    EXPECT_EQ(f.lgMax, rech::kIndexLongueurMax);
    EXPECT_EQ(f.contientTexte, "");
    EXPECT_EQ(f.selecteurs.natures.NbCoches(), 0);
    EXPECT_FALSE(f.entree);
    EXPECT_TRUE(f.regrouper);
    EXPECT_NE(rech::MessageRegrouperImpose().find("Regrouper automatiquement"), std::string::npos);
}

// Texts as typed with a character Windows-1252 lacks (the form's own text holding '?' in its
// place) follow the switch to the advanced form as the form's texts do: the field shows "ΩA*",
// never "?A*", whose '?' would read as any letter. Fields the switch empties lose them.
TEST(Formulaire, ModeAvanceGardeLesSaisiesHorsWindows1252) {
    rech::FormulaireRecherche f;
    f.structures[0] = {rech::kCommencePar, "?A"};
    // The typed text is kept beside the form's own, under the field's constant. Later fields of a
    // group are reached by adding their index, so kChampStructure1 + 1 goes with structures[1].
    f.saisiesHorsWindows1252[rech::kChampStructure1] = "ΩA";
    f.structures[1] = {rech::kNeContientPas, "QU"};
    f.variantes[0] = {rech::kPouvoirRemplacer, "A", "?"};
    // Only the second field has a typed text here. The join takes "A" from the form's own text and
    // the emoji from the typed one, giving "A,😀", while the form's own text becomes "A,?".
    f.saisiesHorsWindows1252[rech::kChampVarianteB1] = "😀";
    f.variantes[1] = {rech::kAdmetPrefixe, "?", ""};
    f.saisiesHorsWindows1252[rech::kChampVariante1 + 1] = "Ω";
    f.contientTexte = "?mega";
    f.saisiesHorsWindows1252[rech::kChampContientTexte] = "Ωmega";
    rech::PasseEnModeAvance(f);
    EXPECT_EQ(f.structures[0].texte, "?A*");
    EXPECT_EQ(f.saisiesHorsWindows1252[rech::kChampStructure1], "ΩA*");
    EXPECT_EQ(f.saisiesHorsWindows1252[rech::kChampStructure1 + 1], "");
    EXPECT_EQ(f.variantes[0].texte, "A,?");
    EXPECT_EQ(f.saisiesHorsWindows1252[rech::kChampVariante1], "A,😀");
    // The second field's text now lives in the joined one, so its own entry must go.
    EXPECT_EQ(f.saisiesHorsWindows1252[rech::kChampVarianteB1], "");
    EXPECT_EQ(f.saisiesHorsWindows1252[rech::kChampVariante1 + 1], "Ω");
    EXPECT_EQ(f.saisiesHorsWindows1252[rech::kChampContientTexte], "Ωmega");
    // The summary shows the typed text where there is one, with its refusal, and the form's own
    // text elsewhere, as for "-*QU*".
    EXPECT_EQ(rech::TexteResume(f, {}), "- Dictionnaire LXD 8 complet\r\n- Longueur : 2-15\r\n"
                                         "- Squelette : ΩA* (refusé : le caractère « Ω » n'existe pas dans le jeu Windows-1252 des requêtes)\r\n"
                                         "- Squelette : -*QU*\r\n"
                                         "- Pouvoir remplacer : A,😀 (refusé : le caractère « 😀 » n'existe pas dans le jeu Windows-1252 des requêtes)\r\n"
                                         "- Admet le préfixe : Ω (refusé : le caractère « Ω » n'existe pas dans le jeu Windows-1252 des requêtes)\r\n"
                                         "- Définition contient : Ωmega (refusé : le caractère « Ω » n'existe pas dans le jeu Windows-1252 des requêtes)\r\n"
                                         "(Options : recherche sur mot ENTIER uniquement)\r\n(Options : prendre en compte les ACCENTS)\r\n");
    // Typed texts share the fate of their fields: those of structures and variants are emptied,
    // the definition's stays.
    rech::RetourModeSimple(f);
    EXPECT_EQ(f.saisiesHorsWindows1252[rech::kChampStructure1], "");
    EXPECT_EQ(f.saisiesHorsWindows1252[rech::kChampVariante1], "");
    EXPECT_EQ(f.saisiesHorsWindows1252[rech::kChampContientTexte], "Ωmega");
}

TEST(Selecteurs, MaximumCompteEtAnnulation) {
    rech::Selecteur r(rech::GenreSelecteur::Rubriques);
    EXPECT_EQ(r.TexteCompte(), "0 rubrique sélectionnée");
    // Ticks 0 to 19 fill the maximum. The next one returns a message and leaves the box unticked,
    // so the count stays at 20.
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(r.ChangeCoche(i, true));
    EXPECT_EQ(r.ChangeCoche(20, true).value(), "Vous pouvez cocher au plus 20 rubriques.");
    EXPECT_FALSE(r.Coche(20));
    EXPECT_EQ(r.TexteCompte(), "20 rubriques sélectionnées");
    for (int i = 0; i < 8; ++i) r.ChangeParticulier(i, true);  // special cases have no maximum

    rech::Selecteur n(rech::GenreSelecteur::Natures);
    // A table number alone makes the picker modified, though the count covers ticks only.
    n.ChangeNumTableau("3");
    EXPECT_TRUE(n.Modifie());
    EXPECT_EQ(n.TexteCompte(), "0 nature sélectionnée");
    // The number is taken as typed and checked by Rafraichit, which empties it when it is zero,
    // negative or not a number.
    for (const char* t : {"0", "-2", "abc"}) {
        n.ChangeNumTableau(t);
        n.Rafraichit();
        EXPECT_EQ(n.NumTableau(), "") << t;
    }
    n.ChangeCoche(0, true);
    EXPECT_EQ(n.TexteCompte(), "1 nature sélectionnée");
    // The snapshot holds index 0 ticked and no table number. Restaure brings back both, undoing
    // the ticks and the "7" set in between.
    n.Sauvegarde();
    n.ChangeCoche(1, true);
    n.ChangeCoche(0, false);
    n.ChangeNumTableau("7");
    n.Restaure();
    EXPECT_EQ(n.IndexCoches(), std::vector<int>{0});
    EXPECT_EQ(n.NumTableau(), "");

    rech::Selecteur fem(rech::GenreSelecteur::Feminins);
    EXPECT_FALSE(fem.Modifie());
    fem.ChangeCoche(32, true);
    fem.ChangeCoche(1, true);
    EXPECT_EQ(fem.TexteCompte(), "2 féminins sélectionnés");
    EXPECT_TRUE(fem.Modifie());
    fem.ToutDecoche();
    EXPECT_FALSE(fem.Modifie());
    rech::Selecteur p(rech::GenreSelecteur::Pluriels);
    // The maximum depends on the picker's kind: 10 here, against 20 for the rubriques.
    for (int i = 0; i < 10; ++i) p.ChangeCoche(i, true);
    EXPECT_EQ(p.ChangeCoche(10, true).value(), "Vous pouvez cocher au plus 10 pluriels.");
    // The code drops spaces and accents and puts the letters in capitals.
    EXPECT_EQ(rech::CodeRubrique("Chemin de fer"), "CHEMINDEFER");
    EXPECT_EQ(rech::CodeRubrique("Droit féodal"), "DROITFEODAL");
    EXPECT_EQ(rech::CodeRubrique("Aéronautique"), "AERONAUTIQUE");
}

}  // namespace
