#include "arbitrage/joueurs/import_noms.h"

#include <gtest/gtest.h>

#include <memory>

#include "aides_joueurs.h"

using namespace zozodurad;
using essais_joueurs::W;

namespace {

struct Import {
    essais_joueurs::DossierProgramme dossier;
    FichiersJoueurs f{dossier.Chemin()};
    std::unique_ptr<Partie> p = std::make_unique<Partie>();
    Import() {
        dossier.Federal(essais_joueurs::FichierEssai());
        dossier.Ajoutes("");
        EXPECT_TRUE(f.ChargeFichierJoueurs().ok);
        p->regles.type = TypePartie::Simultane;
        FixePremiereTable(*p, 1);
    }
};

}  // namespace

TEST(ImportNoms, LignesMalFormeesRefusees) {
    for (const char* texte : {"12,\n", "12,dupont\n", ",DUPONT\n", "1,A,B\n", "123\n", "1;DUPONT Luc\n"}) {
        const AnalyseImport a = AnalyseFichierImport(texte);
        EXPECT_FALSE(a.ok) << texte;
        EXPECT_EQ(a.message, kMessageStructureImport);
        EXPECT_EQ(a.titre, "ERREUR !");
    }
    // Lines of 0, 1 or 2 characters are skipped; an accented capital starts a name.
    const AnalyseImport a = AnalyseFichierImport(W("12\r\n\r\n1,ÉLODIE Rose\r\n2,DUPONT Luc"));
    EXPECT_TRUE(a.ok);
    EXPECT_EQ(a.lignesComptees, 2);
    EXPECT_EQ(a.numerotees, 2);
}

TEST(ImportNoms, LimitesDuFormat) {
    for (const std::string& texte : std::vector<std::string>{"1," + std::string(40, 'A') + "\n",            // name over 31
                                     "12345,DUPONT Luc\n",                          // table over 4
                                     "1,DUPONT;Luc\n",                              // would shift the CSV
                                     "1,A\n2001,B\n",                               // over 2000 tables
                                     "1,DUPONT Luc" + std::string(60, ' ') + "\n"}) // line over 63
        EXPECT_FALSE(AnalyseFichierImport(texte).ok) << texte;
    EXPECT_TRUE(AnalyseFichierImport("1,A\n2000,B\n").ok);
    // A skipped 2-character line below the lowest table does not reach the presence map.
    const AnalyseImport a = AnalyseFichierImport("5,\n9,DUPONT Luc\n");
    EXPECT_TRUE(a.ok);
    EXPECT_EQ(a.plusBasse, 9);
    EXPECT_EQ(CompteTrous(a, 9, 9), 0);
}

TEST(ImportNoms, SelectionEtTrous) {
    const AnalyseImport a = AnalyseFichierImport("1,DUPONT Luc\n2,MUSSET Anne\n5,INCONNU Max\nA1,KLEIN Ida\n");
    ASSERT_TRUE(a.ok);
    EXPECT_EQ(a.plusBasse, 1);
    EXPECT_EQ(a.plusHaute, 5);
    EXPECT_EQ(a.fixes, 1);
    EXPECT_EQ(a.tablesFixes, std::vector<std::string>{"A1"});
    SelectionImport s = CalculeSelection(a, 1, 5, 0);
    EXPECT_EQ(s.trous, 2);
    EXPECT_EQ(s.normales, 3);
    EXPECT_EQ(s.total, 3);
    EXPECT_EQ(LibelleTrousSelection(s.trous), "Il y a 2 trous parmi vos tables");
    EXPECT_EQ(LibelleTrousFichier(1), "Il y a 1 trou dans la numérotation");
    // Past the highest table: corrected; below the lowest: red, nothing counted.
    s = CalculeSelection(a, 2, 9, 1);
    EXPECT_TRUE(s.dernierCorrige);
    EXPECT_EQ(s.dernier, 5);
    EXPECT_EQ(s.total, 3);
    s = CalculeSelection(a, 0, 0, 0);
    EXPECT_TRUE(s.premierRouge);
    EXPECT_TRUE(s.totalRouge);
    s = CalculeSelection(a, 0, 0, 1);   // only the ticked fixed table
    EXPECT_FALSE(s.totalRouge);
    const AnalyseImport grand = AnalyseFichierImport("1,A\n150,B\n");
    EXPECT_TRUE(CalculeSelection(grand, 1, 150, 0).tropDeTables);
}

TEST(ImportNoms, ImportAvecTablesVacantesEtNouveaux) {
    Import t;
    Partie& p = *t.p;
    // A previous occupant playing «open» at slot 1 must not leave its flag to the new player.
    p.tables[1].joueurOpen = 1;
    p.clesJoueur1[40] = 1000001;
    p.coupCourant = 2;
    const std::string texte =
        W("1,DUPONT Luc\n2,Dupont Luc\n5,ÉLODIE Rose\n7,HORS Champ\nA1,KLEIN Ida\nB2,NON Coche\n4,MUSSET Anne");
    const ResultatImport r = ImporteFichier(p, t.f, texte, 1, 5, {"A1"});
    EXPECT_TRUE(r.message.empty()) << r.message;
    // Tables 1, 2, 3 vacant, 4 (its line came late), 5, then fixed A1 where it stands.
    EXPECT_EQ(r.tables, 6);
    const char* libelles[] = {"1", "2", "3", "4", "5", "A1"};
    for (int s = 0; s < 6; ++s) EXPECT_EQ(Champ(p.tables[s].libelleTable), libelles[s]) << s;
    EXPECT_EQ(Champ(p.tables[0].nom), "DUPONT Luc");
    EXPECT_EQ(p.clesJoueur1[0], 1000001);
    EXPECT_EQ(Champ(p.tables[0].club), "A01");
    EXPECT_EQ(p.tables[1].joueurOpen, 0);
    EXPECT_EQ(Champ(p.tables[2].nom), "--table vide--");
    for (uint8_t d : p.tables[2].decisions) EXPECT_EQ(d, 100);
    EXPECT_EQ(Champ(p.tables[3].nom), "MUSSET Anne");
    EXPECT_EQ(p.tables[5].tableFixe, 1);
    EXPECT_EQ(p.tables[0].points[1], 0);
    EXPECT_EQ(p.tables[0].decisions[1], 30);
    EXPECT_EQ(p.tables[0].decisions[2], 0);
    // Case or accents differing from the players file make a new player.
    EXPECT_EQ(r.nouveaux, (std::vector<std::string>{"Dupont Luc", W("ÉLODIE Rose")}));
    EXPECT_EQ(Champ(p.tables[1].licence), "9000001");
    // An added player's club and federation, not those of a vacant table.
    EXPECT_EQ(Champ(p.tables[1].club), "-");
    EXPECT_EQ(Champ(p.tables[1].federation), "-");
    EXPECT_EQ(t.dossier.LitAjoutes(), W("Dupont Luc;;9000001;;7;-;;-\r\nÉLODIE Rose;;9000002;;7;-;;-\r\n"));
    // Counters and first table set before the recount.
    EXPECT_EQ(PremiereTable(p), 1);
    EXPECT_EQ(p.nbTables, 6);
    EXPECT_EQ(p.nbInscrits, 5);
    EXPECT_EQ(p.nbTablesHorsJeu, 1);
    EXPECT_EQ(p.nbTablesFixes, 1);
    EXPECT_EQ(p.numeroInscription, 5);
    EXPECT_EQ(p.clesJoueur1[40], -1);
    EXPECT_EQ(Champ(p.tables[40].nom), "--table vide--");

    // After the reload the added names are found: a second import adds nobody.
    ASSERT_TRUE(t.f.ChargeFichierJoueurs().ok);
    const ResultatImport r2 = ImporteFichier(p, t.f, texte, 1, 5, {"A1"});
    EXPECT_TRUE(r2.nouveaux.empty());
    EXPECT_EQ(p.clesJoueur1[4], 9000002);
}

TEST(ImportNoms, PremiereTableEtTablesFixesSeules) {
    Import t;
    Partie& p = *t.p;
    ImporteFichier(p, t.f, "12,DUPONT Luc\n13,MUSSET Anne\n", 12, 13, {});
    EXPECT_EQ(PremiereTable(p), 12);
    EXPECT_EQ(p.nbTables, 2);
    ImporteFichier(p, t.f, "A1,DUPONT Luc\nB1,MUSSET Anne\n", 0, 0, {"B1"});
    EXPECT_EQ(PremiereTable(p), 1);
    EXPECT_EQ(p.nbTables, 1);
    EXPECT_EQ(Champ(p.tables[0].libelleTable), "B1");
}

TEST(ImportNoms, AuPlus100Tables) {
    Import t;
    std::string texte;
    for (int i = 1; i <= 100; ++i) texte += std::to_string(i) + ",DUPONT Luc\n";
    texte += "F1,MUSSET Anne\n";
    const ResultatImport r = ImporteFichier(*t.p, t.f, texte, 1, 100, {"F1"});
    EXPECT_EQ(r.tables, 100);
    EXPECT_FALSE(r.message.empty());
    EXPECT_EQ(t.p->nbTables, 100);
}
