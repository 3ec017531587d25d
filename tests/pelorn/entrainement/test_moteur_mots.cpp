#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "pelorn/entrainement/anagrammes.h"
#include "tests/pelorn/entrainement/fixture_pelorn.h"
#include "tests/plateforme/echec_ecriture.h"

using namespace pelorn;
using essais_pelorn::InstallFixture;

namespace {

std::vector<std::string> Anagrammes(const MoteurMots& m, const std::string& tirage) {
    CompteLettres c = CompteLettres::De(tirage);
    const ResultatMots r = ChercheAnagrammes(m, c, static_cast<int>(tirage.size()), Genre::Solutions);
    for (int8_t u : c.utilise) EXPECT_EQ(u, 0) << "letters given back after " << tirage;
    return r.mots;
}

using Mots = std::vector<std::string>;

}  // namespace

TEST(MoteurMots, ChargeReutiliseEtNumerote) {
    InstallFixture f;
    MoteurMots m(f.Dossier());
    ASSERT_EQ(m.Charge(kBaseComplete), CodeChargement::Ok);
    ASSERT_EQ(m.Charge(kBaseComplete), CodeChargement::Ok);
    EXPECT_EQ(m.NbLecturesListe(), 1);
    const uint8_t* bloc = m.Graphe();
    ASSERT_EQ(m.Charge(kBaseReduite), CodeChargement::Ok);
    ASSERT_EQ(m.Charge(kBaseComplete), CodeChargement::Ok);
    EXPECT_EQ(m.NbLecturesListe(), 3);
    EXPECT_EQ(m.Graphe(), bloc) << "every load reuses the one block";

    const Mots mots = essais_pelorn::ListeMots();
    for (size_t i = 0; i < mots.size(); ++i) EXPECT_EQ(m.NumeroMot(mots[i]), int32_t(i)) << mots[i];
    EXPECT_EQ(m.NumeroMot("AI"), 0) << "the first two-letter word";
    EXPECT_EQ(m.NumeroMot("aimer"), 3) << "case ignored";
    for (const char* absent : {"", "A", "AIME", "ZZZ", "AIMERAIT"}) EXPECT_EQ(m.NumeroMot(absent), -1) << absent;
    EXPECT_TRUE(m.MotNouveau("RAMIE"));
    EXPECT_FALSE(m.MotNouveau("MARIE"));

    ASSERT_EQ(m.Charge(kBaseReduite), CodeChargement::Ok);
    // The list and its index are handed to the word-tools library with the base as list kind.
    EXPECT_EQ(graphe::GrapheRuriva(), m.Graphe());
    EXPECT_EQ(graphe::TypeListeRuriva(), kBaseReduite);
    EXPECT_EQ(graphe::IndexRuriva().MotsAvant, m.Index().MotsAvant);
    EXPECT_TRUE(graphe::SansSonRuriva());
    EXPECT_EQ(m.NumeroMot("AIMERS"), -1);
    EXPECT_EQ(m.NumeroMot("AMIE"), 4) << "numbers follow the list in memory";
}

TEST(MoteurMots, FichiersManquantsOuTropGrands) {
    essais::DossierTemporaire vide;
    MoteurMots m(vide.Chemin());
    EXPECT_EQ(m.Charge(kBaseComplete), CodeChargement::ListeIntrouvable);
    EXPECT_EQ(m.BaseChargee(), kAucuneBase);

    // A list larger than the fixed block is refused; the list in memory stays.
    InstallFixture f;
    MoteurMots m2(f.Dossier());
    ASSERT_EQ(m2.Charge(kBaseComplete), CodeChargement::Ok);
    std::vector<std::string> grande;
    for (char a = 'A'; a <= 'Z'; ++a)
        for (char b = 'A'; b <= 'Z'; ++b)
            for (char c = 'A'; c <= 'Z'; ++c)
                for (char d : std::string("AEIOUY")) grande.push_back(std::string{a, b, c, d});
    essais_pelorn::EcritListe(f / "Razuvir/LXD8 Sans Conjugaison.dwl", grande);
    ASSERT_GT(essais::LitFichier(f / "Razuvir/LXD8 Sans Conjugaison.dwl").size(), kTailleBlocGraphe);
    EXPECT_EQ(m2.Charge(kBaseReduite), CodeChargement::ListeTropGrande);
    EXPECT_EQ(m2.BaseChargee(), kBaseComplete);
    EXPECT_EQ(m2.NumeroMot("AIMER"), 3);
}

TEST(MoteurMots, NormaliseMotEtTri) {
    const struct {
        std::string texte, attendu;
    } cas[] = {
        {essais::W("Œuvre fin"), "OE"},      // lower case dropped, a blank ends the text
        {essais::W("ÉTÉ"), "ETE"},
        {essais::W("ÀÆÇÑÕØÝ"), "AAECN"},    // Õ, Ø and Ý dropped
        {"A?B-1c", "A?B"},
        {"", ""},
        {std::string(30, 'Z'), std::string(23, 'Z')},
    };
    for (const auto& c : cas) EXPECT_EQ(NormaliseMot(c.texte), c.attendu) << c.texte;
    std::string t = "TE?A";
    TriLettres(t);
    EXPECT_EQ(t, "?AET");
}

TEST(Anagrammes, TableDesTirages) {
    InstallFixture f;
    MoteurMots m(f.Dossier());
    ASSERT_EQ(m.Charge(kBaseComplete), CodeChargement::Ok);
    const struct {
        const char* tirage;
        Mots mots;
    } cas[] = {
        {"AIMER", {"AIMER", "MAIRE", "MARIE", "RAMIE"}},
        {"RMIEA", {"AIMER", "MAIRE", "MARIE", "RAMIE"}},
        {"A?MER", {"AIMER", "ARMEE", "MAIRE", "MARIE", "RAMIE"}},  // the joker for any letter, once
        {"AMR?", {"RAME"}},                                         // two missing letters: not found
        {"??", {"AI", "MI", "RE"}},
        {"AIMERS", {"AIMERS", "MAIRES", "MARIES", "RAMIES"}},
        {"XYZ", {}},
        {"", {}},
    };
    for (const auto& c : cas) EXPECT_EQ(Anagrammes(m, c.tirage), c.mots) << c.tirage;
}

TEST(Anagrammes, CapacitesDesTables) {
    InstallFixture f(essais_pelorn::ListeBA());
    MoteurMots m(f.Dossier());
    ASSERT_EQ(m.Charge(kBaseComplete), CodeChargement::Ok);
    // The training search stops at 21 words, the first in graph order.
    const Mots sol = Anagrammes(m, "AB?");
    ASSERT_EQ(sol.size(), 21u);
    EXPECT_EQ(sol.front(), "BAA");
    EXPECT_EQ(sol.back(), "BAU");
    // A research table of 20 keeps its first 20 words, counts them all and says it is full.
    CompteLettres c = CompteLettres::De("AB?");
    const ResultatMots r = ChercheAnagrammes(m, c, 3, Genre::SolutionsRecherche);
    EXPECT_EQ(r.mots.size(), 20u);
    EXPECT_EQ(r.trouves, 26);
    EXPECT_TRUE(r.plein);
    c = CompteLettres::De("AB?");
    const ResultatMots r2 = ChercheAnagrammes(m, c, 3, Genre::DescDirectesRecherche);
    EXPECT_EQ(r2.mots.size(), 26u);
    EXPECT_FALSE(r2.plein);
}

TEST(Anagrammes, MotsContenus) {
    InstallFixture f;
    MoteurMots m(f.Dossier());
    ASSERT_EQ(m.Charge(kBaseComplete), CodeChargement::Ok);
    CompteLettres c = CompteLettres::De("AIMER");
    EXPECT_EQ(ChercheMotsContenus(m, c),
              (Mots{"AI", "AIMER", "AMIE", "MAIRE", "MARIE", "MI", "MIRE", "RAME", "RAMIE", "RE", "RIME"}));
}

TEST(Anagrammes, MarquesNouveauxEtInvariables) {
    InstallFixture f;
    MoteurMots m(f.Dossier());
    ASSERT_EQ(m.Charge(kBaseComplete), CodeChargement::Ok);
    SolutionsTirage s = PrepareSolutions(m, "AIMER");
    MarqueNouveautes(m, s, true);
    MarqueInvariables(m, s, true);
    ASSERT_EQ(s.solutions.size(), 4u);
    const struct {
        const char* mot;
        bool nouveau, invariable;
        int32_t numero;
    } attendu[] = {{"AIMER", false, false, 3}, {"MAIRE", false, false, 8}, {"MARIE", false, false, 10},
                   {"RAMIE", true, true, 17}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(s.solutions[i].mot, attendu[i].mot);
        EXPECT_EQ(s.solutions[i].nouveau, attendu[i].nouveau) << attendu[i].mot;
        EXPECT_EQ(s.solutions[i].invariable, attendu[i].invariable) << attendu[i].mot;
        EXPECT_EQ(s.solutions[i].numero, attendu[i].numero) << attendu[i].mot;
    }
    MarqueNouveautes(m, s, false);
    MarqueInvariables(m, s, false);
    for (const Solution& sol : s.solutions) {
        EXPECT_FALSE(sol.nouveau);
        EXPECT_TRUE(sol.invariable);
        EXPECT_GE(sol.numero, 0) << "the word number is stored all the same";
    }
    // A word whose only definition is defective counts as invariable; a word without any too.
    int32_t n;
    EXPECT_TRUE(MotInvariable(m, "MIRE", true, n));
    EXPECT_TRUE(MotInvariable(m, "RIME", true, n));
}

// The file of invariable marks there but unusable (a folder, a named pipe never waited on,
// unreadable) or damaged (a size that is no whole number of records, records missing) is a
// problem to tell, with the file and why; a missing one is not. The marks of the records that
// can be read are set all the same.
TEST(Anagrammes, FichierDesMarquesInutilisableDitManquantTu) {
    enum class Etat { Absent, Dossier, Tube, Illisible, Taille, Court };
    const struct {
        const char* nom;
        Etat etat;
        definitions::CodeDefinitions code;  // Ok: nothing to tell
        const char* raison;                 // part of what is told
        bool ramie;                         // RAMIE's mark (its records: the 7th and the 14th)
    } cas[] = {
        {"missing", Etat::Absent, definitions::CodeDefinitions::Ok, "", false},
        {"a folder", Etat::Dossier, definitions::CodeDefinitions::FichierIllisible, "dossier", false},
        {"a named pipe", Etat::Tube, definitions::CodeDefinitions::FichierIllisible, "tube", false},
        {"unreadable", Etat::Illisible, definitions::CodeDefinitions::FichierIllisible, "accès refusé", false},
        {"no whole number of records", Etat::Taille, definitions::CodeDefinitions::DefinitionEndommagee,
         "n'est pas un nombre entier de fiches de 48 octets", true},
        {"cut after 10 records", Etat::Court, definitions::CodeDefinitions::DefinitionEndommagee,
         "il s'arrête avant les fiches de certaines définitions (il en a 10)", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        InstallFixture f;
        const std::string chemin = f / "Razuvir/Razuvir.012";
        std::optional<essais::EchecLecture> illisible;
        switch (c.etat) {
            case Etat::Absent: essais_pelorn::Remplace(chemin, essais_pelorn::Remplacement::Absent); break;
            case Etat::Dossier: essais_pelorn::Remplace(chemin, essais_pelorn::Remplacement::Dossier); break;
            case Etat::Tube: essais_pelorn::Remplace(chemin, essais_pelorn::Remplacement::Tube); break;
            case Etat::Illisible: illisible.emplace(EACCES, "Razuvir.012"); break;
            case Etat::Taille: std::ofstream(chemin, std::ios::binary | std::ios::app) << "abcde"; break;
            case Etat::Court: std::filesystem::resize_file(chemin, 48 * 10); break;
        }
        MoteurMots m(f.Dossier());
        ASSERT_EQ(m.Charge(kBaseComplete), CodeChargement::Ok);
        SolutionsTirage s = PrepareSolutions(m, "AIMER");
        definitions::ProblemeDefinitions p;
        MarqueInvariables(m, s, true, &p);
        ASSERT_EQ(s.solutions.size(), 4u);
        EXPECT_EQ(s.solutions[3].mot, "RAMIE");
        EXPECT_EQ(s.solutions[3].invariable, c.ramie);
        for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(s.solutions[i].invariable) << s.solutions[i].mot;
        const std::string message = MessageMarquesInvariables(p);
        if (c.code == definitions::CodeDefinitions::Ok) {
            EXPECT_FALSE(definitions::ProblemeADire(p));
            EXPECT_TRUE(message.empty()) << message;
            continue;
        }
        EXPECT_EQ(p.code, c.code);
        EXPECT_NE(message.find("Razuvir.012"), std::string::npos) << message;
        EXPECT_NE(message.find(c.raison), std::string::npos) << message;
        EXPECT_NE(message.find("invariables"), std::string::npos) << message;
        // The same text when asked again (told once), and the same marks without a problem asked for.
        definitions::ProblemeDefinitions autre;
        m.DefinitionInvariable(14, &autre);
        EXPECT_EQ(MessageMarquesInvariables(autre), message);
        SolutionsTirage sans = PrepareSolutions(m, "AIMER");
        MarqueInvariables(m, sans, true);
        EXPECT_EQ(sans.solutions[3].invariable, c.ramie);
        // Marks switched off: nothing read, nothing to tell.
        MarqueInvariables(m, sans, false, &p);
        EXPECT_FALSE(definitions::ProblemeADire(p));
    }
}

// The words' definition numbers missing or unusable: no word can be said invariable, so none is
// marked (not every one), and an unusable file is told in the words every definition lookup
// uses, so once.
TEST(Anagrammes, NumerosDeDefinitionsInutilisablesNeMarquentAucunMot) {
    using essais_pelorn::Remplacement;
    for (const Remplacement etat : {Remplacement::Absent, Remplacement::Dossier, Remplacement::Tube}) {
        SCOPED_TRACE(etat == Remplacement::Absent ? "missing" : etat == Remplacement::Tube ? "a named pipe" : "a folder");
        InstallFixture f;
        essais_pelorn::Remplace(f / (std::string("Razuvir/") + definitions::kFichierNumerosComplet), etat);
        MoteurMots m(f.Dossier());
        ASSERT_EQ(m.Charge(kBaseComplete), CodeChargement::Ok);
        SolutionsTirage s = PrepareSolutions(m, "AIMER");
        definitions::ProblemeDefinitions p;
        MarqueInvariables(m, s, true, &p);
        ASSERT_EQ(s.solutions.size(), 4u);
        for (const Solution& sol : s.solutions) EXPECT_FALSE(sol.invariable) << sol.mot;
        if (etat == Remplacement::Absent) {
            EXPECT_FALSE(definitions::ProblemeADire(p));
            continue;
        }
        ASSERT_TRUE(definitions::ProblemeADire(p));
        const std::string message = MessageMarquesInvariables(p);
        EXPECT_EQ(message, definitions::MessageProbleme(p));
        EXPECT_NE(message.find(definitions::kFichierNumerosComplet), std::string::npos) << message;
        definitions::ProblemeDefinitions lu;
        m.NumerosDefinitions(m.NumeroMot("RAMIE"), &lu);
        EXPECT_EQ(definitions::MessageProbleme(lu), message);
    }
}
