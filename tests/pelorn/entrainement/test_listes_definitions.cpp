#include <gtest/gtest.h>

#include <sys/stat.h>

#include <optional>

#include "pelorn/entrainement/consultation_definitions.h"
#include "pelorn/entrainement/listes_tirages.h"
#include "pelorn/entrainement/preparation_tirages.h"
#include "tests/pelorn/entrainement/fixture_pelorn.h"
#include "tests/plateforme/echec_ecriture.h"

using namespace pelorn;
using essais_pelorn::InstallFixture;
using Liste = std::vector<std::string>;

namespace {

void Ecrit(const std::string& chemin, const Liste& l) { ASSERT_TRUE(EcritListe(chemin, l)); }
Liste Lit(const std::string& chemin) {
    Liste l;
    LitListe(chemin, l);
    return l;
}

}  // namespace

TEST(ListesTirages, FusionSelonLaSource) {
    const struct {
        uint8_t source;
        bool auto_;
        Liste rates, trouves;
    } cas[] = {
        // Prepared files: found draws join the found file, missed ones the missed file.
        {0, false, {"ABC", "EFG", "XYZ"}, {"AAA", "EFG"}},
        // Missed draws practised with automatic management: a found draw leaves the missed file.
        {2, true, {"ABC"}, {"AAA", "EFG"}},
        {2, false, {"ABC", "EFG"}, {"AAA", "EFG"}},
        // Favourites: nothing changes.
        {1, false, {"ABC", "EFG"}, {"AAA"}},
        // Found draws practised: missed ones added, found ones not added again.
        {3, false, {"ABC", "EFG", "XYZ"}, {"AAA"}},
        {4, false, {"ABC", "EFG", "XYZ"}, {"AAA", "EFG"}},
    };
    for (const auto& c : cas) {
        essais::DossierTemporaire d;
        std::filesystem::create_directories(d / "Trivo");
        ListesPelorn l(d.Chemin());
        Ecrit(l.rates.chemin, {"ABC", "EFG"});
        Ecrit(l.trouves.chemin, {"AAA"});
        l.rates.Lit();
        l.trouves.Lit();
        l.trouvesSession = {"EFG"};
        l.ratesSession = {"XYZ", "ABC"};
        l.FusionneListes(c.source, c.auto_);
        EXPECT_EQ(Lit(l.rates.chemin), c.rates) << int(c.source) << c.auto_;
        EXPECT_EQ(Lit(l.trouves.chemin), c.trouves) << int(c.source) << c.auto_;
        EXPECT_EQ(l.rates.lignes, c.rates);
        EXPECT_TRUE(l.trouvesSession.empty() || c.source == 1 || c.source == 3);
        EXPECT_TRUE(l.ratesSession.empty());
    }
}

// With no draw of this run to merge (the start, a count of a new list), the files keep their
// lines and times and the lists theirs; a missed or found file that does not exist yet is made.
TEST(ListesTirages, FusionSansTirageDeLaSeance) {
    for (bool fichiersPresents : {true, false}) {
        essais::DossierTemporaire d;
        std::filesystem::create_directories(d / "Trivo");
        ListesPelorn l(d.Chemin());
        if (fichiersPresents) {
            Ecrit(l.rates.chemin, {"ABC", "EFG"});
            Ecrit(l.trouves.chemin, {"AAA"});
        }
        l.rates.Lit();
        l.trouves.Lit();
        const auto date = [](const std::string& c) {
            return std::filesystem::exists(c) ? std::filesystem::last_write_time(c) : std::filesystem::file_time_type{};
        };
        const auto avantRates = date(l.rates.chemin), avantTrouves = date(l.trouves.chemin);
        for (uint8_t source = 0; source < 5; ++source) l.FusionneListes(source, true);
        EXPECT_EQ(l.rates.lignes, fichiersPresents ? Liste({"ABC", "EFG"}) : Liste{});
        EXPECT_EQ(l.trouves.lignes, fichiersPresents ? Liste{"AAA"} : Liste{});
        EXPECT_EQ(Lit(l.rates.chemin), l.rates.lignes);
        EXPECT_EQ(Lit(l.trouves.chemin), l.trouves.lignes);
        EXPECT_TRUE(std::filesystem::exists(l.rates.chemin) && std::filesystem::exists(l.trouves.chemin));
        if (fichiersPresents) {
            EXPECT_EQ(date(l.rates.chemin), avantRates);
            EXPECT_EQ(date(l.trouves.chemin), avantTrouves);
        }
    }
}

TEST(ListesTirages, LectureEcritureEtCompteurs) {
    essais::DossierTemporaire d;
    std::filesystem::create_directories(d / "Trivo");
    ListesPelorn l(d.Chemin());
    // A list that never existed and stays empty is not written; emptying writes at once.
    l.favoris.Lit();
    EXPECT_FALSE(l.favoris.presente);
    l.favoris.Ecrit();
    EXPECT_FALSE(std::filesystem::exists(l.favoris.chemin));
    l.favoris.Vide();
    EXPECT_TRUE(std::filesystem::exists(l.favoris.chemin));
    EXPECT_EQ(essais::LitFichier(l.favoris.chemin).size(), 0u);
    // A large list is read whole; lines of one character count nowhere; CR LF written.
    Liste grande;
    for (int i = 0; i < 70000; ++i) grande.push_back(i % 2 ? "AEINRST" : "ABC?");
    grande.push_back("Z");
    Ecrit(l.rates.chemin, grande);
    l.rates.Lit();
    EXPECT_EQ(l.rates.lignes.size(), 70001u);
    EXPECT_EQ(l.rates.compteurs[7], 35000);
    EXPECT_EQ(l.rates.compteurs[4], 35000);
    EXPECT_EQ(l.rates.compteurs[1], 0);
    // Favourites: added once, removed at the first equal line, written at once.
    l.AjouteFavori("AEINRST");
    l.AjouteFavori("AEINRST");
    l.AjouteFavori("ABC");
    EXPECT_EQ(Lit(l.favoris.chemin), (Liste{"AEINRST", "ABC"}));
    EXPECT_EQ(l.favoris.compteurs[7], 1);
    l.RetireFavori("AEINRST");
    EXPECT_EQ(Lit(l.favoris.chemin), Liste{"ABC"});
    EXPECT_EQ(l.favoris.compteurs[7], 0);
    Ecrit(d / "x.txt", {"AB", "CD"});
    EXPECT_EQ(essais::LitFichier(d / "x.txt"), (std::vector<uint8_t>{'A', 'B', '\r', '\n', 'C', 'D', '\r', '\n'}));
    // The same lines again leave the file as it is (the same file, not a new one in its place);
    // other lines, or the same ones in another form (LF only), replace it.
    struct stat avant {};
    ASSERT_EQ(::stat((d / "x.txt").c_str(), &avant), 0);
    Ecrit(d / "x.txt", {"AB", "CD"});
    struct stat apres {};
    ASSERT_EQ(::stat((d / "x.txt").c_str(), &apres), 0);
    EXPECT_EQ(apres.st_ino, avant.st_ino);
    d.Ecrit("x.txt", "AB\nCD\n");
    Ecrit(d / "x.txt", {"AB", "CD"});
    EXPECT_EQ(essais::LitFichier(d / "x.txt"), (std::vector<uint8_t>{'A', 'B', '\r', '\n', 'C', 'D', '\r', '\n'}));
    Ecrit(d / "x.txt", {"AB"});
    EXPECT_EQ(Lit(d / "x.txt"), Liste{"AB"});
}

// A saved list edited by hand or damaged: each line folded as a personal file's line, and the
// lines that still are no draw left out (never read as jokers); the good lines kept, in order, by
// the read, by the list prepared from the file and by the close merge.
TEST(ListesTirages, LignesAbimees) {
    using namespace std::string_literals;
    const struct {
        std::string ligne;
        const char* tirage;  // none: left out
    } cas[] = {
        {"AEINRST", "AEINRST"},
        {"ABC?", "ABC?"},
        {"\xC3\x89" "T\xC3\x89", "ETE"},  // UTF-8 "ÉTÉ" in a Windows-1252 file
        {"\xC9" "T\xC9", "ETE"},            // Windows-1252 "ÉTÉ"
        {"\xC4\x80" "T\xC4\x80", nullptr},  // UTF-8 "ĀTĀ": Windows-1252 has no Ā
        {"\x00T\xFF"s, nullptr},
        {"AB\x00" "CD"s, nullptr},  // a control byte: damaged, not cut into "AB"
        {"\xFF\xFE\x00\x01"s, nullptr},
        {"", nullptr},
        {"abc", nullptr},
        {"ABCDEFGHIJKLMNOP", nullptr},
        {"NO\xFF" "EL", "NOEL"},
        {"EIRST", "EIRST"},
    };
    std::string fichier;
    Liste attendue;
    for (const auto& c : cas) {
        fichier += c.ligne + "\r\n";
        if (c.tirage) attendue.push_back(c.tirage);
    }
    essais::DossierTemporaire d;
    std::filesystem::create_directories(d / "Trivo");
    ListesPelorn l(d.Chemin());
    d.Ecrit(kFichierRates, fichier);
    d.Ecrit(kFichierFavoris, fichier);
    l.rates.Lit();
    l.favoris.Lit();
    EXPECT_EQ(l.rates.lignes, attendue);
    EXPECT_EQ(l.favoris.lignes, attendue);
    EXPECT_EQ(l.rates.compteurs[3], 2);
    EXPECT_EQ(l.rates.compteurs[4], 2);

    // The draws to search made from the missed or the favourite draws.
    for (uint8_t source : {1, 2}) {
        BlocParametres b = BlocParametres::Defaut();
        b.FixeOctet(champ::Source, source);
        b.FixeOctet(champ::LongueurMin, 2);
        b.FixeOctet(champ::LongueurMax, 15);
        const ResultatPreparation r = PrepareTirages(b, d.Chemin(), {}, [](std::string_view) { return 1; }, false);
        EXPECT_EQ(r.travail, (Liste{"ETE", "ABC?", "NOEL", "EIRST", "AEINRST"})) << int(source);
    }

    // The close merge writes the good lines back, the folded ones as draws.
    l.trouves.Lit();
    l.ratesSession = {"XYZ"};
    l.FusionneListes(0, false);
    attendue.push_back("XYZ");
    EXPECT_EQ(Lit(l.rates.chemin), attendue);
}

TEST(ListesTirages, TiragesPersonnels) {
    essais::DossierTemporaire d;
    ListesPelorn l(d.Chemin());
    d.Ecrit("perso.txt", essais::W("maison É\r\nÉTÉ\r\nchat\r\nZ?A\r\nABCDEFGHIJKLMNOP\r\nX\r\n"));
    ASSERT_TRUE(l.ChargeFichierPerso(d / "perso.txt"));
    EXPECT_EQ(l.perso, (Liste{"EET", "?AZ"}));
    EXPECT_EQ(l.compteursPerso[3], 2);
    // The quick count counts lines, whatever their byte length.
    Liste lignes;
    for (int i = 0; i < 3000; ++i) lignes.push_back(i % 3 ? "ABCD" : "ABCDEFGHIJ");
    const ComptePerso c = CompteFichierPerso(lignes);
    EXPECT_EQ(c.total, 3000);
    EXPECT_EQ(c.parLongueur[4], 2000);
    EXPECT_EQ(c.parLongueur[10], 1000);
    EXPECT_FALSE(c.aNettoyer);
    EXPECT_TRUE(CompteFichierPerso({"abc"}).aNettoyer);
}

// A definitions file that is there but cannot be used (a folder, a named pipe, unreadable, too
// short) is a problem to tell, with the file and why; a missing one is not. The lines read before
// the first that cannot be are shown all the same, and a named pipe never holds the lookup.
TEST(Definitions, FichierInutilisableDitManquantTu) {
    const std::string numeros = std::string("Razuvir/") + definitions::kFichierNumerosComplet;
    const std::string textes = std::string("Razuvir/") + definitions::kFichierTextes;
    const std::string marques = std::string("Razuvir/") + fichiers_installes::kMarquesDefinitions;
    enum class Etat { Absent, Dossier, Tube, Illisible, Court };
    const struct {
        const char* nom;
        std::string fichier;
        Etat etat;
        definitions::CodeDefinitions code;  // Ok: nothing to tell
        size_t lignes;                      // of MAIRE (two definitions, the first new): none
                                            // when its first text cannot be read
    } cas[] = {
        {"numbers missing", numeros, Etat::Absent, definitions::CodeDefinitions::Ok, 0},
        {"numbers a folder", numeros, Etat::Dossier, definitions::CodeDefinitions::FichierIllisible, 0},
        {"numbers a named pipe", numeros, Etat::Tube, definitions::CodeDefinitions::FichierIllisible, 0},
        {"numbers unreadable", numeros, Etat::Illisible, definitions::CodeDefinitions::FichierIllisible, 0},
        {"numbers cut short", numeros, Etat::Court, definitions::CodeDefinitions::MotHorsFichier, 0},
        {"texts missing", textes, Etat::Absent, definitions::CodeDefinitions::Ok, 0},
        {"texts a folder", textes, Etat::Dossier, definitions::CodeDefinitions::FichierIllisible, 0},
        {"texts unreadable", textes, Etat::Illisible, definitions::CodeDefinitions::FichierIllisible, 0},
        {"new marks missing", marques, Etat::Absent, definitions::CodeDefinitions::Ok, 2},
        {"new marks a named pipe", marques, Etat::Tube, definitions::CodeDefinitions::FichierIllisible, 2},
        {"new marks unreadable", marques, Etat::Illisible, definitions::CodeDefinitions::FichierIllisible, 2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        InstallFixture f;
        const std::string chemin = f / c.fichier;
        std::optional<essais::EchecLecture> illisible;
        switch (c.etat) {
            case Etat::Absent: essais_pelorn::Remplace(chemin, essais_pelorn::Remplacement::Absent); break;
            case Etat::Dossier: essais_pelorn::Remplace(chemin, essais_pelorn::Remplacement::Dossier); break;
            case Etat::Tube: essais_pelorn::Remplace(chemin, essais_pelorn::Remplacement::Tube); break;
            case Etat::Illisible: illisible.emplace(EACCES, c.fichier.substr(c.fichier.find('/') + 1)); break;
            case Etat::Court: std::filesystem::resize_file(chemin, 16); break;
        }
        MoteurMots m(f.Dossier());
        ASSERT_EQ(m.Charge(kBaseComplete), CodeChargement::Ok);
        const int32_t maire = m.NumeroMot("MAIRE");
        ASSERT_GT(maire, 0);
        definitions::ProblemeDefinitions p;
        const auto l = AfficheDefinitions(m, maire, false, true, &p);
        EXPECT_EQ(l.size(), c.lignes);
        EXPECT_EQ(definitions::ProblemeADire(p), c.code != definitions::CodeDefinitions::Ok);
        if (c.code == definitions::CodeDefinitions::Ok) {
            EXPECT_TRUE(definitions::MessageProbleme(p).empty());
            continue;
        }
        EXPECT_EQ(p.code, c.code);
        const std::string message = definitions::MessageProbleme(p);
        EXPECT_NE(message.find(c.fichier.substr(c.fichier.find('/') + 1)), std::string::npos) << message;
        EXPECT_NE(message.find(p.raison), std::string::npos) << message;
        EXPECT_FALSE(p.raison.empty());
        // Without a problem asked for, the same lines.
        EXPECT_EQ(AfficheDefinitions(m, maire, false, true).size(), c.lignes);
    }
}

TEST(Definitions, RenvoisEquivalencesEtMarques) {
    InstallFixture f;
    MoteurMots m(f.Dossier());
    ASSERT_EQ(m.Charge(kBaseComplete), CodeChargement::Ok);
    const auto& t = essais_pelorn::TextesFixture();
    auto numeros = [](const std::vector<LigneDefinitionPelorn>& l) {
        std::vector<int32_t> n;
        for (const auto& x : l) n.push_back(x.numero);
        return n;
    };
    const struct {
        const char* mot;
        std::vector<int32_t> lignes;  // 0-based definition numbers
    } cas[] = {
        {"MARIEES", {9, 11}},     // the pointing line, then the equivalence line alone
        {"REMARIE", {12, 4, 5}},  // no equivalence: every definition of the pointed word
        {"RAMIE", {6, 13, 2}},    // a definition reached twice is shown once
        {"AIMER", {0}},
        {"RIME", {}},             // no definition: an empty strip
        {"ZOO", {15, 16, 17, 18, 19, 20}},  // six lines at most
    };
    for (const auto& c : cas) {
        const auto l = AfficheDefinitions(m, m.NumeroMot(c.mot), false, true);
        EXPECT_EQ(numeros(l), c.lignes) << c.mot;
        for (const auto& x : l) EXPECT_EQ(x.texte, t[x.numero]) << c.mot;
    }
    const auto maire = AfficheDefinitions(m, m.NumeroMot("MAIRE"), false, true);
    ASSERT_EQ(maire.size(), 2u);
    EXPECT_TRUE(maire[0].nouvelle);
    EXPECT_FALSE(maire[1].nouvelle);
    EXPECT_FALSE(AfficheDefinitions(m, m.NumeroMot("MAIRE"), false, false)[0].nouvelle) << "marks off";
    EXPECT_EQ(numeros(AfficheDefinitions(m, m.NumeroMot("MARIEES"), true, true)), (std::vector<int32_t>{9}));
    const auto inconnu = AfficheDefinitions(m, -1, false, true);
    ASSERT_EQ(inconnu.size(), 1u);
    EXPECT_EQ(inconnu[0].texte, essais::W("#Définition introuvable"));

    const struct {
        std::string ligne, mot;
    } renvois[] = {
        {"*ramie* voir >MAIRE.", "MAIRE"},
        {">*#mari\xE9" "e* suite", "MARIEE"},
        {"x > bleu vert", "BLEU"},
        {"pas de renvoi", ""},
        {">**abc", ""},
    };
    for (const auto& r : renvois) EXPECT_EQ(MotRenvoye(r.ligne), r.mot) << r.ligne;
}

// A definition whose text cannot be read ends the strip: the lines before it are shown, nothing
// after it (neither the word's next definitions nor the lines a pointing line would bring), and
// the damage is the problem told.
TEST(Definitions, UneDefinitionAbimeeArreteLaBande) {
    const auto& t = essais_pelorn::TextesFixture();
    const struct {
        const char* mot;
        std::vector<int32_t> abimees;  // 1-based, in Razuvir.003
        std::vector<int32_t> lignes;   // 0-based definition numbers shown
        std::vector<int32_t> propres;  // the same without following the pointing lines
        int32_t dite;                  // 1-based definition told damaged
    } cas[] = {
        {"ZOO", {17}, {15}, {15}, 17},        // the second of its own: the line before it alone
        {"RAMIE", {14}, {6}, {6}, 14},        // its pointing line: the pointed word not looked up
        {"MAIRE", {3}, {}, {}, 3},            // the first: an empty strip
        {"REMARIE", {5}, {12}, {12}, 5},      // the first brought by the pointed word
        {"REMARIE", {6}, {12, 4}, {12}, 6},   // the last brought by the pointed word
        {"ZOO", {20, 22}, {15, 16, 17, 18}, {15, 16, 17, 18}, 20},  // the first damaged ends it
    };
    auto numeros = [&t](const std::vector<LigneDefinitionPelorn>& l) {
        std::vector<int32_t> n;
        for (const auto& x : l) {
            n.push_back(x.numero);
            EXPECT_FALSE(x.texte.empty());
            // The definition before a damaged one reads with a longer end.
            EXPECT_EQ(x.texte.rfind(t[x.numero], 0), 0u) << x.texte;
        }
        return n;
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.mot + (" " + std::to_string(c.abimees.front())));
        InstallFixture f;
        ASSERT_TRUE(essais::PlacesImpossibles(f / "Razuvir/Razuvir.003", c.abimees));
        MoteurMots m(f.Dossier());
        ASSERT_EQ(m.Charge(kBaseComplete), CodeChargement::Ok);
        definitions::ProblemeDefinitions p;
        EXPECT_EQ(numeros(AfficheDefinitions(m, m.NumeroMot(c.mot), false, true, &p)), c.lignes);
        ASSERT_TRUE(definitions::ProblemeADire(p));
        const std::string dit = definitions::MessageProbleme(p);
        EXPECT_NE(dit.find("n° " + std::to_string(c.dite) + " "), std::string::npos) << dit;
        EXPECT_EQ(numeros(AfficheDefinitions(m, m.NumeroMot(c.mot), true, true)), c.propres);
    }
}
