/*
 * Exercises what is produced from a scored game: the table export, the list and form body of
 * official results, the file that keeps what was sent, the server address and reply, and the
 * follow-up sheet. Games are built from rows of players plus the top score, and CalculeClassement
 * runs once the scores and flags are in place. Outgoing names are Latin-1 bytes, such as \xC9,
 * whereas reply lines are turned into UTF-8 for display.
 */
#include <gtest/gtest.h>

#include "arbitrage/joueurs/export_resultats.h"
#include "arbitrage/joueurs/fiche_suivi.h"
#include "arbitrage/joueurs/resultats_officiels.h"
#include "partie_resultats.h"

using namespace zozodurad;
using essais_resultats::TableEssai;

TEST(ExportResultats, LignesAvecEtSansGuillemets) {
    // The vacant row is there to show that the export keeps such tables, with their -1, where the
    // official list leaves them out.
    auto p = essais_resultats::Partie({{"DURAND ALICE", 812}, {"--table vide--", -1, 0, "-------", "----", "--", 100}},
                                      850);
    // The size 5 covers four characters and the terminating zero. Labels are text, so a fixed
    // table may be called "C".
    std::snprintf(p->tables[0].libelleTable, 5, "12");
    std::snprintf(p->tables[1].libelleTable, 5, "C");  // a fixed table named by a letter
    CalculeClassement(*p);
    EXPECT_EQ(LignesExport(*p, {'"', ','}),
              (std::vector<std::string>{"\"0\",\"Top\",\"850\"", "\"12\",\"DURAND ALICE\",\"812\"",
                                        "\"C\",\"--table vide--\",\"-1\""}));
    // A quote character of 0 means no quotes at all; the second member is the separator.
    EXPECT_EQ(LignesExport(*p, {0, ';'}),
              (std::vector<std::string>{"0;Top;850", "12;DURAND ALICE;812", "C;--table vide--;-1"}));
    EXPECT_EQ(TexteExport(*p, {0, ';'}), "0;Top;850\r\n12;DURAND ALICE;812\r\nC;--table vide--;-1\r\n");
}

TEST(ExportResultats, NomPropose) {
    std::vector<TableEssai> tables(24, TableEssai{"X", 10});
    auto p = essais_resultats::Partie(tables, 20);
    // "-" stands for no chosen name, so the game's title is used. Other text is taken whole,
    // extension included, and the table range is added after it.
    EXPECT_EQ(NomExport(*p, "Partie du lundi", "-"), "Partie du lundi - Tables 1 à 24");
    EXPECT_EQ(NomExport(*p, "Partie du lundi", "/media/cle/noms.txt"), "/media/cle/noms.txt - Tables 1 à 24");
}

namespace {

// One row for each situation: a regular player, an OPEN one, a player added locally and a vacant
// table. This gives 2 officials, 3 participants and 4 registered. In these literals \xC9 ends at
// the L only because L is no hexadecimal digit; a letter from A to F there would be read as part
// of the escape.
std::unique_ptr<Partie> Simultane() {
    auto p = essais_resultats::Partie({{"D'ARC \xC9LODIE", 300, 0, "1234567", "A01", "FR"},
                                       {"OPEN OSCAR", 310, 1, "2345678", "A01", "FR"},
                                       {"AJOUT ANNE", 280, 0, "9000001", "B&=2", "--"},
                                       {"--table vide--", -1, 0, "-------", "----", "--", 100}},
                                      320);
    p->regles.type = TypePartie::Simultane;
    CalculeClassement(*p);
    return p;
}

}  // namespace

TEST(ResultatsOfficiels, ListeEtComptes) {
    auto p = Simultane();
    // Lines follow table order, not rank: 300 points come before 310. AppliqueCoches depends on
    // this, matching ticks to players by position.
    const auto lignes = ListeSimultane(*p);
    ASSERT_EQ(lignes.size(), 3u);  // the vacant table takes no part
    EXPECT_EQ(lignes[0].texte, " 1234567 D'ARC \xC9LODIE                    300 points");
    EXPECT_TRUE(lignes[0].coche);
    EXPECT_FALSE(lignes[1].coche);
    EXPECT_TRUE(lignes[2].coche);
    EXPECT_EQ(NombreOfficiels(*p), 2);
    EXPECT_EQ(NombreParticipants(*p), 3);
    // The registered count is left alone: the official count lives beside it.
    EXPECT_EQ(p->nbInscrits, 4);

    // Closing the list sets the «open» flags from the ticks, in the list's order.
    AppliqueCoches(*p, {true, true, false});
    EXPECT_EQ(p->tables[1].joueurOpen, 0);
    EXPECT_EQ(p->tables[2].joueurOpen, 1);
    EXPECT_EQ(p->tables[3].joueurOpen, 0);
}

TEST(ResultatsOfficiels, CorpsDuFormulaire) {
    // Each Latin-1 byte is escaped by itself, so the accented capital gives %C9 and not the two
    // bytes of UTF-8.
    EXPECT_EQ(EncodeUrl("D'ARC \xC9LODIE"), "D%27ARC+%C9LODIE");
    EXPECT_EQ(EncodeUrl("a&b=c%d"), "a%26b%3Dc%25d");
    auto p = Simultane();
    // The OPEN player is left out and the numbering closes up, so the third table becomes l2. An
    // added player's local licence goes out as 0000000, and the federation "--" as an empty field.
    // Without escaping, the club "B&=2" would break the form into extra fields.
    EXPECT_EQ(CorpsEnvoi(*p, "0123456789", "C02"),
              "action=ajouter&sim=0123456789&club=C02&nbj=2"
              "&l1=1234567&j1=D%27ARC+%C9LODIE&f1=FR&c1=A01&serie1=3&s1=300"
              "&l2=0000000&j2=AJOUT+ANNE&f2=&c2=B%26%3D2&serie2=3&s2=280");
    // A TSAP reports the series total.
    p->regles.type = TypePartie::Trap;
    p->tables[0].totalSerie = 900;
    EXPECT_EQ(ScoreRapporte(*p, p->tables[0]), 900);
    EXPECT_NE(CorpsEnvoi(*p, "0123456789", "C02").find("&s1=900&"), std::string::npos);
}

TEST(ResultatsOfficiels, FichierDesResultatsEnvoyes) {
    auto p = Simultane();
    const std::string texte = TexteResultatsEnvoyes(*p);
    EXPECT_EQ(texte,
              "\"D'ARC \xC9LODIE\",\"1234567\",\"FR\",\"A01\",\"3\",\"300\"\r\n"
              "\"AJOUT ANNE\",\"0000000\",\"--\",\"B&=2\",\"3\",\"280\"\r\n");
    // Reading back and writing again must give the same bytes. One bad line refuses the whole
    // text: too few fields, no quotes, a score with trailing letters, or one too large for an int.
    const auto relu = LitResultatsEnvoyes(texte);
    ASSERT_TRUE(relu.has_value());
    ASSERT_EQ(relu->size(), 2u);
    EXPECT_EQ((*relu)[1].licence, "0000000");
    EXPECT_EQ(TexteResultats(*relu), texte);
    for (const char* mauvais : {"\"a\",\"b\"\r\n", "x\r\n", "\"a\",\"b\",\"c\",\"d\",\"e\",\"12x\"\r\n",
                                "\"a\",\"b\",\"c\",\"d\",\"e\",\"99999999999\"\r\n"})
        EXPECT_FALSE(LitResultatsEnvoyes(mauvais).has_value()) << mauvais;

    EXPECT_EQ(NomResultatsEnvoyes("0123456789", "A01", "MARTIN ALICE"), "0123456789-A01-MARTIN ALICE.TXT");
    // The arbiter's name cannot lead the file out of the chosen folder.
    EXPECT_EQ(NomResultatsEnvoyes("0123456789", "A01", "../../etc/passwd"), "0123456789-A01-etcpasswd.TXT");
    // Slashes, backslashes and line ends are dropped and a run of dots shrinks to one, so "a...b"
    // becomes "a.b".
    EXPECT_EQ(NomResultatsEnvoyes("01/23", "A\\01", "a...b\n"), "0123-A01-a.b.TXT");
}

TEST(ResultatsOfficiels, AdresseEtReponse) {
    struct Cas {
        const char *reglage, *adresse, *hote;
    };
    // An empty setting falls back to the default host. A setting without a scheme gets https,
    // while an explicit http is kept; outer blanks and the final slash go, and the port stays part
    // of the host.
    for (const Cas& c : {Cas{"", "https://www.vrel.example/inet/kalimbor-sim.php?", "www.vrel.example"},
                         Cas{"serveur.exemple", "https://serveur.exemple/inet/kalimbor-sim.php?", "serveur.exemple"},
                         Cas{" http://127.0.0.1:8080/ ", "http://127.0.0.1:8080/inet/kalimbor-sim.php?", "127.0.0.1:8080"},
                         Cas{"https://a.exemple", "https://a.exemple/inet/kalimbor-sim.php?", "a.exemple"}}) {
        EXPECT_EQ(AdresseEnvoi(c.reglage), c.adresse);
        EXPECT_EQ(HoteEnvoi(c.reglage), c.hote);
    }
    const std::string ini = testing::TempDir() + "/reglages_envoi.ini";
    // Binary mode keeps the \r\n as written on every platform, so the reader meets real CRLF line
    // ends.
    std::FILE* f = std::fopen(ini.c_str(), "wb");
    std::fputs("[Testeur]\r\nServeur=http://127.0.0.1:8080\r\n", f);
    std::fclose(f);
    EXPECT_EQ(ServeurDesReglages(ini), "http://127.0.0.1:8080");
    // A missing file reads as an empty setting, which AdresseEnvoi then turns into the default
    // host.
    EXPECT_EQ(ServeurDesReglages(ini + ".absent"), "");

    EXPECT_EQ(LignesReponse("OK\r\n2 joueurs re\xE7us\nfin\r"),
              (std::vector<std::string>{"OK", "2 joueurs reçus", "fin"}));
    // Text that is already UTF-8 is not converted a second time; the control character and the tab
    // together leave one space.
    EXPECT_EQ(LignesReponse("déjà\x01\tvu"), (std::vector<std::string>{"déjà vu"}));
    EXPECT_TRUE(LignesReponse("").empty());
    EXPECT_EQ(LignesEchecEnvoi("www.vrel.example")[5],
              "Assurez-vous que le site www.vrel.example est accessible, et qu'un logiciel");
}

TEST(FicheSuivi, ColonnesDuJoueur) {
    auto p = essais_resultats::Partie({{"A", 120}, {"B", 150}, {"C", 0}, {"--table vide--", -1, 0, "", "", "", 100}},
                                      150);
    p->regles.type = TypePartie::Trap;
    p->regles.numeroPartieSerie = 1;
    p->regles.nbPartiesSerie = 1;
    // Set before the ranking on purpose: B leads with 150 but is OPEN, so A is ranked 1 with 120.
    p->tables[1].joueurOpen = 1;
    CalculeClassement(*p);
    const int n = NombrePartiesSuivies(*p);
    EXPECT_EQ(n, 1);

    FicheTable f = Fiche(*p, 0, n);
    EXPECT_TRUE(f.resultats);
    EXPECT_EQ(f.navigation, "Table   1/  4");
    EXPECT_EQ(f.parties[0].top, "150");
    EXPECT_EQ(f.parties[0].points, "120");
    EXPECT_EQ(f.parties[0].negatifs, "-30");
    // 120 out of a top of 150 is 80%, and the gap is 120 - 150 = -30.
    EXPECT_EQ(f.parties[0].moyenne, " 80.00%");
    EXPECT_EQ(f.parties[0].rang, "1");
    EXPECT_FALSE(f.parties[1].active);
    EXPECT_EQ(f.cumul.top, "150");  // the five tops, unplayed ones at 0
    EXPECT_EQ(f.cumul.points, "120");

    f = Fiche(*p, 1, n);
    EXPECT_TRUE(f.open);
    EXPECT_EQ(f.navigation, "OPEN");
    EXPECT_EQ(f.parties[0].negatifs, "Top");

    f = Fiche(*p, 2, n);
    // Zero points show "-" and not 0%, though the gap to the top is still given.
    EXPECT_EQ(f.parties[0].moyenne, "-");
    EXPECT_EQ(f.parties[0].negatifs, "-150");

    EXPECT_FALSE(Fiche(*p, 3, n).resultats);  // a vacant table: no results
    // 2 out of 3 is 66.666..., cut and not rounded to 66.67.
    EXPECT_EQ(MoyenneFiche(2, 3), " 66.66%");
    EXPECT_EQ(MoyenneFiche(10, 0), "-");      // no top to divide by
    p->regles.partiePaires = 1;
    std::snprintf(p->tables[0].nomPartenaire, 61, "Z");
    EXPECT_EQ(NomsFiche(*p)[0], "A ~ Z");
    EXPECT_EQ(TitreFiche("0123456789"), "Fiche de suivi TSAP");
    EXPECT_EQ(CadreFiche(""), "Caractéristiques du TRAP");
}
