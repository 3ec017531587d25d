// Answers saved as text, CSV and workbook, and the personal word list.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <filesystem>
#include <vector>

#include "ormaquine/recherche/exports.h"
#include "ormaquine/recherche/reponses.h"
#include "ormaquine/recherche/fichiers_requete.h"
#include "plateforme/fichiers.h"
#include "tests/ormaquine/recherche/fenetre_essais.h"
#include "tests/plateforme/echec_ecriture.h"

namespace rech = ormaquine::recherche;
using ormaquine::NumerosDefinitions;

namespace {

// A table whose rows hold the given word, entry and variant cells, displayed with `colonnes`.
struct Table {
    rech::Reponses r;
    // Row numbers in display order, counted from 0; a test may replace it to reorder rows or leave
    // some out.
    std::vector<int32_t> ordre;
    // Words that the variant cells refer to by index, counted from 0: "1,4" means ABATS and
    // RAPPEL.
    std::vector<std::string> union_{"ABAT", "ABATS", "CHAT", "CHATS", "RAPPEL", "RAPPELS"};

    explicit Table(std::vector<std::string> colonnes) {
        r.Vide();
        r.AppliqueColonnesRequete(colonnes);
    }
    // Entry and variants are set through back(), so this has to come right after AjouteReponse has
    // added the row. The size of ordre is read before the push, which numbers the rows 0, 1, 2 in
    // order of insertion.
    void Ligne(std::string mot, std::string entree = "", std::string var = "") {
        r.AjouteReponse(mot, NumerosDefinitions{}, {}, 0, -1);
        r.Valeurs[rech::kValEnt].back() = std::move(entree);
        r.Valeurs[rech::kValVar].back() = std::move(var);
        ordre.push_back(static_cast<int32_t>(ordre.size()));
    }
    // The result holds the address of union_, so the Table must outlive it.
    rech::SourceExport Source(bool regrouper = false) const { return {r, ordre, regrouper, &union_}; }
};

TEST(Exports, TexteEtCsvOctetParOctet) {
    // DEF is requested but yields no column, so the header goes straight from MOT to LONGUEUR. The
    // length is that of the word, not of the entry: ESSAI gives 5 although its entry has 7
    // characters.
    Table t({"ENT", "MOT", "DEF", "LNG"});
    t.Ligne("CHAT", "CHAT");
    t.Ligne("ROSE", "ROSE\nROSER");
    t.Ligne("ESSAI", "a;b \"c\"");
    // The line break inside the ROSE entry becomes CR LF like the row ends, and nothing quotes it
    // in this format, so that row covers two lines.
    EXPECT_EQ(rech::TexteExport(t.Source(), rech::FormatExport::Texte),
              "ENTREE\tMOT\tLONGUEUR\r\nCHAT\tCHAT\t4\r\nROSE\r\nROSER\tROSE\t4\r\na;b \"c\"\tESSAI\t5\r\n");
    // CSV: a cell holding the separator, a quote or a line break is quoted, quotes doubled.
    EXPECT_EQ(rech::TexteExport(t.Source(), rech::FormatExport::Csv),
              "ENTREE;MOT;LONGUEUR\r\nCHAT;CHAT;4\r\n\"ROSE\r\nROSER\";ROSE;4\r\n\"a;b \"\"c\"\"\";ESSAI;5\r\n");
    // Only definition columns: an empty line per row.
    Table d({"DEF", "DFS"});
    // The header is an empty line too, which is why two rows give three line ends.
    d.Ligne("A");
    d.Ligne("B");
    EXPECT_EQ(rech::TexteExport(d.Source(), rech::FormatExport::Csv), "\r\n\r\n\r\n");
}

TEST(Exports, MotsGroupesEtVariantes) {
    Table t({"MOT", "VAR", "NBV", "APP"});
    // Grouped, the cell is exported as its first word, ABATS. The variant numbers are replaced by
    // words from union_, whereas NB VAR. stays 0 because Ligne sets only the variant cell, not a
    // count.
    t.Ligne("ABATS,ABAT", "", "1,4");
    t.Ligne("CHAT", "", "");
    EXPECT_EQ(rech::TexteExport(t.Source(true), rech::FormatExport::Texte),
              "MOT\tVARIANTES\tNB VAR.\tAPPUI\r\nABATS\tABATS,RAPPEL\t0\t\r\nCHAT\t\t0\t\r\n");
}

TEST(Exports, TrenteDeuxMilleLignesAuPlus) {
    Table t({"MOT"});
    // Words run from MOT0 to MOT32000, so the last is the first one past the limit, and the search
    // below expects it to be absent.
    for (int i = 0; i < 32001; ++i) t.Ligne("MOT" + std::to_string(i));
    const std::string texte = rech::TexteExport(t.Source(), rech::FormatExport::Texte);
    size_t lignes = 0;
    // The condition moves p to the next CR LF, and the step of 2 jumps over it so that it is not
    // found again.
    for (size_t p = 0; (p = texte.find("\r\n", p)) != std::string::npos; p += 2) ++lignes;
    EXPECT_EQ(lignes, 32001u);  // the header and 32000 answers
    EXPECT_EQ(texte.find("MOT32000"), std::string::npos);
    // The personal list has the same limit but no header, hence 32000 line ends here against 32001
    // above.
    const std::string perso = rech::TexteListePerso(t.Source());
    EXPECT_EQ(std::count(perso.begin(), perso.end(), '\n'), 32000);
}

TEST(Exports, ListePersoPourLEntraineur) {
    Table t({"MOT"});
    t.Ligne("ABATS,ABAT");
    t.Ligne("ABAT");
    t.Ligne("RAP#PEL");
    EXPECT_EQ(rech::TexteListePerso(t.Source(true)), essais::LitTexte(std::string(KB_SOURCES) + "/tests/fixtures/liste_perso.txt"));
    // Ungrouped: the cells in display order, markers removed.
    t.ordre = {2, 1};
    // Row 2 comes first and loses its #, then row 1; row 0 is missing from ordre and so is not
    // written.
    EXPECT_EQ(rech::TexteListePerso(t.Source(false)), "RAPPEL\r\nABAT\r\n");
}

TEST(Exports, NomDuFichierEtExtension) {
    struct Cas {
        const char* chemin;
        int filtre;
        const char* attendu;  // "" : refused
        std::optional<rech::FormatExport> format;
    };
    // A known extension wins over the filter, whatever its case: REP.TXT with filter 3 stays text.
    // Without one, filter 1 adds .txt, 2 adds .xlsx and 3 adds .csv. The dot in /d.x/rep belongs
    // to the folder and does not count as an extension, while .doc and .xls are refused rather
    // than completed.
    const Cas cas[] = {
        {"/d/rep", 3, "/d/rep.csv", rech::FormatExport::Csv},
        {"/d/rep", 2, "/d/rep.xlsx", rech::FormatExport::Classeur},
        {"/d/rep", 1, "/d/rep.txt", rech::FormatExport::Texte},
        {"/d/REP.TXT", 3, "/d/REP.TXT", rech::FormatExport::Texte},
        {"/d/rep.Xlsx", 1, "/d/rep.Xlsx", rech::FormatExport::Classeur},
        {"/d.x/rep", 1, "/d.x/rep.txt", rech::FormatExport::Texte},
        {"/d/rep.doc", 1, "", std::nullopt},
        {"/d/rep.xls", 2, "", std::nullopt},
    };
    for (const Cas& c : cas) {
        const rech::ChoixExport ch = rech::CompleteNomExport(c.chemin, c.filtre);
        EXPECT_EQ(ch.format, c.format) << c.chemin;
        if (c.format) {
            EXPECT_EQ(ch.chemin, c.attendu);
        } else {
            EXPECT_NE(ch.message.find("n'est pas reconnue"), std::string::npos) << ch.message;
        }
    }
    EXPECT_EQ(rech::NomFichierPropose("Anagrammes de EIORSTUV"), "Anagrammes de EIORSTUV");
    // The leading "../" shrinks to two underscores; each later slash, backslash or colon becomes
    // one.
    EXPECT_EQ(rech::NomFichierPropose("../a/b\\c:d"), "__a_b_c_d");
    EXPECT_EQ(rech::DossierListesPerso("/i"), "/i/Trivo/Perso");
    // The root ends with a slash here, and the joined path must not double it.
    EXPECT_EQ(rech::DossierFichiersOrmaquine("/i/"), "/i/Fichiers TXT/Ormaquine");
}

// Every file the search window writes, on a full disk: the message names the file and the
// cause, the old file stays byte for byte, no temporary file is left, the answers and the query
// stay where they were; a folder gone is told as such.
TEST(Exports, EcritureRateeDitLeFichierEtSaCause) {
    essais::DossierTemporaire d;
    Table t({"MOT"});
    t.Ligne("CHAT");
    const std::string suiteReponses = "\nLes réponses restent dans le tableau.";
    // Each lambda reduces its own writer's result to a message, so one loop can drive all five.
    // They capture t by reference, and suite is the sentence expected after the cause of a
    // failure.
    const struct {
        std::string nom;
        std::function<std::string(const std::string&)> ecrit;  // the message, "" when written
        std::string suite;
    } cas[] = {
        {"a.txt", [&](const std::string& c) { return rech::EcritExport(c, t.Source(), rech::FormatExport::Texte).message; },
         suiteReponses},
        {"a.csv", [&](const std::string& c) { return rech::EcritExport(c, t.Source(), rech::FormatExport::Csv).message; },
         suiteReponses},
        {"a.xlsx", [&](const std::string& c) { return rech::EcritExport(c, t.Source(), rech::FormatExport::Classeur).message; },
         suiteReponses},
        {"perso.txt", [&](const std::string& c) { return rech::EcritListePerso(c, t.Source()).message; }, suiteReponses},
        {"requete.txt", [&](const std::string& c) { return rech::EnregistreRequete(c, "SRC\r\n").message; },
         "\nLa requête reste dans la fenêtre."},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::string chemin = d / c.nom;
        // Known content put there first, so that a failed write which touched the file would show.
        d.Ecrit(c.nom, "ancien");
        {
            // The inner braces matter: the simulated full disk ends with them, and the later
            // writes meet the real one.
            essais::EchecEcriture disque(ENOSPC, c.nom);
            EXPECT_EQ(c.ecrit(chemin), plateforme::MessageEchecEcriture(chemin, ENOSPC) + c.suite);
        }
        EXPECT_EQ(essais::LitTexte(chemin), "ancien");
        // The same writer aimed at a folder that does not exist must report ENOENT, not the
        // earlier cause.
        EXPECT_EQ(c.ecrit(d / ("absent/" + c.nom)), plateforme::MessageEchecEcriture(d / ("absent/" + c.nom), ENOENT) + c.suite);
        // Run again on the first path, the writer now succeeds and replaces the old content, so
        // the earlier failures left nothing blocking.
        EXPECT_EQ(c.ecrit(chemin), "");
        EXPECT_NE(essais::LitTexte(chemin), "ancien");
    }
    // One file per case is expected; a leftover temporary file, or an "absent" folder created
    // along the way, would raise the count.
    size_t entrees = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(d.Chemin())) ++entrees;
    EXPECT_EQ(entrees, std::size(cas)) << "no temporary file left";
}

// Reads a workbook with an independent reader: one line a row, cells joined by '|'.
std::string LitClasseur(const std::string& chemin) {
    // The reader writes its text beside the workbook under an added .lu, which stays in the
    // folder; counts of the folder have to leave it out.
    const std::string sortie = chemin + ".lu";
    const std::string commande =
        "/usr/bin/python3 -c \"import openpyxl,sys; c=openpyxl.load_workbook(sys.argv[1]); f=c['Feuil1'];"
        "open(sys.argv[2],'w',encoding='utf-8',newline='').write(''.join('|'.join('' if v is None else str(v) for v in r)+'\\n' for r in f.iter_rows(values_only=True)))\" '" +
        chemin + "' '" + sortie + "'";
    // A workbook the reader cannot open gives a marker text, so the caller's comparison fails and
    // shows it.
    if (std::system(commande.c_str()) != 0) return "<illisible>";
    return essais::LitTexte(sortie);
}

TEST(Exports, ClasseurRelu) {
    essais::DossierTemporaire d;
    Table t({"MOT", "DEF", "LNG", "ENT"});
    t.Ligne("CHAT", "CHAT");
    // Cells hold Windows-1252 bytes, whereas the text read back is UTF-8, so the comparison also
    // covers the conversion. The length is 3, one per letter.
    t.Ligne("\xC9T\xC9", "\xC9T\xC9\nESTIVAL");  // ÉTÉ
    const std::string chemin = d / "r\xC3\xA9ponses.xlsx";
    std::vector<int32_t> progres;
    const rech::ResultatExport r = rech::EcritExport(chemin, t.Source(), rech::FormatExport::Classeur, [&](int32_t i) {
        progres.push_back(i);
        return true;
    });
    ASSERT_TRUE(r.ok) << r.message;
    // Two rows were written but the callback ran for row 0 alone: it is not called on every row.
    EXPECT_EQ(progres, std::vector<int32_t>{0});
    // Empty cells read as nothing, and the break inside the last entry splits its row over two
    // lines.
    EXPECT_EQ(LitClasseur(chemin), "MOT|LONGUEUR|ENTREE\nCHAT|4|CHAT\nÉTÉ|3|ÉTÉ\nESTIVAL\n");

    // Stopped at row 100: the header and the rows written are saved; no temporary file stays.
    Table grand({"MOT"});
    for (int i = 0; i < 250; ++i) grand.Ligne("M" + std::to_string(i));
    // The callback refuses at 100, after rows 0 to 99. Stopping is not a failure: ok stays true,
    // annule tells of the stop, and lignes counts answers without the header.
    const rech::ResultatExport arret = rech::EcritExport(d / "arret.xlsx", grand.Source(), rech::FormatExport::Classeur,
                                                     [](int32_t i) { return i < 100; });
    ASSERT_TRUE(arret.ok);
    EXPECT_TRUE(arret.annule);
    EXPECT_EQ(arret.lignes, 100);
    const std::string lu = LitClasseur(d / "arret.xlsx");
    EXPECT_EQ(std::count(lu.begin(), lu.end(), '\n'), 101);
    size_t fichiers = 0;
    // Adds 1 for each file that is not a .lu text, leaving the two workbooks.
    for (const auto& e : std::filesystem::directory_iterator(d.Chemin())) fichiers += e.path().extension() != ".lu";
    EXPECT_EQ(fichiers, 2u);
}

}  // namespace
