/*
 * Exercises the definition files from writing to display: a set of texts and word records is
 * written, read back, damaged in many ways and finally reached from a typed word. Razuvir.004
 * gives a word up to four definition numbers, Razuvir.003 gives the position of each numbered
 * text, and Razuvir.002 holds the texts, stored scrambled with the seed of the source. A failure
 * at any of these steps must yield its own code, and what can still be read is returned with it.
 * The later tests join this to the word graph, whose word number selects the record, and to the
 * parsing of the text for verb, conjugation tables and cross-reference.
 */
#include "outils/definitions.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "aides_essais.h"
#include "outils/ruriva.h"
#include "tests/plateforme/echec_ecriture.h"
#include "tests/plateforme/fichier_illisible.h"

namespace {

using definitions::CodeDefinitions;
using definitions::CodeEcriture;
using definitions::NumerosMot;
using essais::W;

// Sorted, because the graph numbers words in alphabetical order and that number selects the
// record. ALLER is 0 and VA is 4, matching the first five records of Jeu::complet; adding or
// moving a word here shifts them.
const std::vector<std::string> kMots = {"ALLER", "ASSENER", "BOUT", "PEINDRE", "VA"};

// Definition numbers start at 1, so text d is element d - 1. The filler texts differ in length,
// which makes a wrong offset show, and the last two sit at both limits: 255 bytes and none.
std::vector<std::string> Textes() {
    std::vector<std::string> t = {
        W("*ALLER* [ale] v. Se déplacer. *12*"),       // 1
        W("*ASSENER* v. Porter un coup violent. *1234*"),  // 2
        W("*BOUT* n.m. Extrémité."),                   // 3
        W("*PEINDRE* v. Couvrir de peinture. *57*"),   // 4
        W("*VA* forme de >ALLER."),                    // 5
    };
    for (int i = 6; i <= 13; ++i) t.push_back("Texte " + std::to_string(i) + " " + std::string(i * 9, 'x'));
    t.push_back(std::string(255, 'z'));  // 14: the longest text
    t.push_back("");                     // 15: an empty text
    return t;
}

// A temporary install folder with a complete and readable set of definition files. Tests damage
// the files of their own instance, so nothing passes from one to another.
struct Jeu {
    essais::DossierTemporaire install;
    std::vector<std::string> textes = Textes();
    // One record per word, four slots each. A 0 is an empty slot but does not end the record: {12,
    // 12, 0, 13} still gives 13. A number equal to the one in the slot before it is read once.
    std::vector<NumerosMot> complet = {{1, 0, 0, 0}, {2, 2, 0, 0}, {3, 0, 0, 0}, {4, 0, 0, 0}, {5, 1, 0, 0},
                                       {12, 12, 0, 13}, {14, 15, 14, 0}};
    std::vector<NumerosMot> sansConjugaisons = {{3, 0, 0, 0}, {6, 7, 8, 9}};
    std::string dossier;
    definitions::SourceDefinitions source;

    Jeu() {
        dossier = install / "Razuvir";
        ::mkdir(dossier.c_str(), 0755);
        // Set before the files are written, because they must be scrambled with the same seed that
        // the readers take from this source.
        source = definitions::SourceDefinitions::DuDossierInstall(install.Chemin());
        // An EXPECT is used since the ASSERT macros of GoogleTest cannot return from a
        // constructor.
        EXPECT_EQ(definitions::EcritFichiersDefinitions(dossier, textes, complet, sansConjugaisons, source.graine),
                  CodeEcriture::Ok);
    }
    std::string Chemin(const char* fichier) const { return dossier + "/" + fichier; }
};

// Keeps the order and any repeats, so comparisons also check the order in which slots were read.
std::vector<int32_t> Numeros(const std::vector<definitions::LigneDefinition>& lignes) {
    std::vector<int32_t> n;
    for (const auto& l : lignes) n.push_back(l.numero);
    return n;
}

TEST(Definitions, AllerRetourEcritureLecture) {
    Jeu j;
    EXPECT_EQ(definitions::NombreDefinitions(j.source), static_cast<int32_t>(j.textes.size()));
    const auto textesStockes = essais::LitFichier(j.Chemin("Razuvir.002"));
    const auto offsets = essais::LitFichier(j.Chemin("Razuvir.003"));
    // The first text begins with *ALLE, so finding these bytes at the start of the file would mean
    // it was stored unscrambled.
    EXPECT_NE(std::string(textesStockes.begin(), textesStockes.begin() + 5), "*ALLE") << "stocké en clair";
    for (size_t d = 1; d <= j.textes.size(); ++d) {
        std::string texte;
        EXPECT_EQ(definitions::LitTexteDefinition(j.source, static_cast<int32_t>(d), texte), CodeDefinitions::Ok);
        EXPECT_EQ(texte, j.textes[d - 1]);
        // The same text decoded from buffers in memory, with no file access: both ways of reading
        // have to agree for every number.
        EXPECT_TRUE(definitions::DecodeTexte(textesStockes.data(), textesStockes.size(), offsets.data(), offsets.size(),
                                             static_cast<int32_t>(d), j.source.graine, texte));
        EXPECT_EQ(texte, j.textes[d - 1]);
    }

    struct Cas {
        int typeListe;
        int32_t mot;
        CodeDefinitions code;
        std::vector<int32_t> numeros;
    };
    // List 0 has seven records, so word 7 is the first one outside, and list 1 has two, so word 2
    // is. A list type other than 0 and 1 has no definitions at all, which is a different code from
    // a word outside its file.
    for (const Cas& c : std::initializer_list<Cas>{
             {0, 0, CodeDefinitions::Ok, {1}},
             {0, 1, CodeDefinitions::Ok, {2}},         // a repeat is read once
             {0, 4, CodeDefinitions::Ok, {5, 1}},
             {0, 5, CodeDefinitions::Ok, {12, 13}},    // 12, 12, 0, 13: texts 11 and 12
             {0, 6, CodeDefinitions::Ok, {14, 15, 14}},  // only the slot just before counts as a repeat
             {1, 1, CodeDefinitions::Ok, {6, 7, 8, 9}},
             {0, 7, CodeDefinitions::MotHorsFichier, {}},
             {0, -1, CodeDefinitions::MotHorsFichier, {}},
             {1, 2, CodeDefinitions::MotHorsFichier, {}},
             {2, 0, CodeDefinitions::SansDefinitions, {}},
             {-1, 0, CodeDefinitions::SansDefinitions, {}}}) {
        std::vector<definitions::LigneDefinition> lignes;
        SCOPED_TRACE(std::to_string(c.typeListe) + "/" + std::to_string(c.mot));
        EXPECT_EQ(definitions::LitDefinitionsMot(j.source, c.typeListe, c.mot, lignes), c.code);
        EXPECT_EQ(Numeros(lignes), c.numeros);
        // Line numbers count from 1 and the vector from 0.
        for (const auto& l : lignes) EXPECT_EQ(l.texte, j.textes[static_cast<size_t>(l.numero - 1)]);
    }
    NumerosMot n;
    // The raw record comes back with its repeat and its empty slot; dropping them is the work of
    // LitDefinitionsMot.
    EXPECT_EQ(definitions::LitNumerosMot(j.source, 0, 5, n), CodeDefinitions::Ok);
    EXPECT_EQ(n, (NumerosMot{12, 12, 0, 13}));
}

// A default source looks under Razuvir in the current folder and has to use the same seed as one
// made from an install folder.
TEST(Definitions, DossierCourantParDefaut) {
    Jeu j;
    char ancien[4096];
    ASSERT_NE(::getcwd(ancien, sizeof ancien), nullptr);
    ASSERT_EQ(::chdir(j.install.Chemin().c_str()), 0);
    std::vector<definitions::LigneDefinition> lignes;
    const CodeDefinitions code = definitions::LitDefinitionsMot({}, 0, 2, lignes);
    // The current folder belongs to the whole process, so it is restored before the results are
    // checked. Word 2 is BOUT, whose record holds only definition 3.
    ASSERT_EQ(::chdir(ancien), 0);
    EXPECT_EQ(code, CodeDefinitions::Ok);
    EXPECT_EQ(Numeros(lignes), std::vector<int32_t>{3});
    EXPECT_EQ(definitions::SourceDefinitions::DuDossierInstall("").Chemin("Razuvir.002"), "Razuvir/Razuvir.002");
}

// Changes 4 bytes of a file at `position`.
void Ecrase(const std::string& chemin, size_t position, int32_t valeur) {
    auto octets = essais::LitFichier(chemin);
    // Damage may only replace existing bytes; past the end it would write outside the vector.
    ASSERT_LE(position + 4, octets.size());
    // Low byte first, as the files store their numbers: 99 becomes 63 00 00 00 in hexadecimal.
    // Going through uint32_t gives negative values their two's complement bytes, so -3 becomes FD
    // FF FF FF.
    for (int i = 0; i < 4; ++i) octets[position + i] = static_cast<uint8_t>(static_cast<uint32_t>(valeur) >> (8 * i));
    essais::EcritFichier(chemin, octets);
}

// Most rows read word 4, whose record is {5, 1, 0, 0}. Damage that touches one of its two
// definitions must still let the other through, along with the error code.
TEST(Definitions, FichiersEndommages) {
    struct Cas {
        const char* nom;
        // A plain function pointer, so the lambdas capture nothing and receive the instance to
        // damage.
        void (*abime)(const Jeu&);
        int32_t mot;
        CodeDefinitions code;
        std::vector<int32_t> numeros;
    };
    // Record m starts at byte 16 * m of Razuvir.004 and its slot s is 4 * s further. Text d runs
    // from offset entry d - 1 to entry d of Razuvir.003, so one bad entry spoils two neighbouring
    // texts. With entry 1 set to 1000, text 1 would run from 0 to 1000, far over 255 bytes, while
    // text 5 is untouched. With entry 5 out of range, text 5 has no valid end and only text 1 is
    // left.
    const std::vector<Cas> cas = {
        {"numero au-dela des textes", [](const Jeu& j) { Ecrase(j.Chemin("Razuvir.004"), 16 * 4 + 4, 99); }, 4,
         CodeDefinitions::DefinitionEndommagee, {5}},
        {"numero negatif", [](const Jeu& j) { Ecrase(j.Chemin("Razuvir.004"), 16 * 4, -3); }, 4,
         CodeDefinitions::DefinitionEndommagee, {1}},
        {"offsets inverses", [](const Jeu& j) { Ecrase(j.Chemin("Razuvir.003"), 4 * 1, 1000); }, 4,
         CodeDefinitions::DefinitionEndommagee, {5}},
        {"offset negatif", [](const Jeu& j) { Ecrase(j.Chemin("Razuvir.003"), 0, -20); }, 4,
         CodeDefinitions::DefinitionEndommagee, {5}},
        {"offset hors des textes", [](const Jeu& j) { Ecrase(j.Chemin("Razuvir.003"), 4 * 5, 1 << 30); }, 4,
         CodeDefinitions::DefinitionEndommagee, {1}},
        {"texte de plus de 255 octets",
         [](const Jeu& j) {
             // Text 14 (255 bytes) begins one byte earlier.
             const auto o = essais::LitFichier(j.Chemin("Razuvir.003"));
             // The two low bytes are enough to read the offset, as the texts before number 14 come
             // to far less than 65536 bytes. Starting one byte earlier makes text 14 take 256
             // bytes, one over the limit. Word 6 asks for 14, 15 and 14 again, so only 15
             // survives.
             Ecrase(j.Chemin("Razuvir.003"), 4 * 13, int32_t(o[4 * 13] | o[4 * 13 + 1] << 8) - 1);
         },
         6, CodeDefinitions::DefinitionEndommagee, {15}},
        {"offsets tronques",
         [](const Jeu& j) {
             auto o = essais::LitFichier(j.Chemin("Razuvir.003"));
             // Keeps entries 0 to 4 and half of entry 5. Text 5 needs entry 5 as its end and is
             // lost; text 1 uses entries 0 and 1 and is still read.
             o.resize(4 * 5 + 2);
             essais::EcritFichier(j.Chemin("Razuvir.003"), o);
         },
         4, CodeDefinitions::DefinitionEndommagee, {1}},
        {"fiche tronquee",
         [](const Jeu& j) {
             auto o = essais::LitFichier(j.Chemin("Razuvir.004"));
             // One byte short of the record of word 4. Its first three slots are complete, yet a
             // partial record is refused as a whole.
             o.resize(16 * 4 + 15);
             essais::EcritFichier(j.Chemin("Razuvir.004"), o);
         },
         4, CodeDefinitions::MotHorsFichier, {}},
        {"textes absents", [](const Jeu& j) { std::remove(j.Chemin("Razuvir.002").c_str()); }, 0,
         CodeDefinitions::FichierIntrouvable, {}},
        {"numeros absents", [](const Jeu& j) { std::remove(j.Chemin("Razuvir.004").c_str()); }, 0,
         CodeDefinitions::FichierIntrouvable, {}},
    };
    for (const Cas& c : cas) {
        // Fresh files for each row, so that damage does not add up.
        Jeu j;
        c.abime(j);
        std::vector<definitions::LigneDefinition> lignes;
        // The lines are compared even when the code is an error, because the readable definitions
        // of a word have to be returned beside it.
        EXPECT_EQ(definitions::LitDefinitionsMot(j.source, 0, c.mot, lignes), c.code) << c.nom;
        EXPECT_EQ(Numeros(lignes), c.numeros) << c.nom;
        EXPECT_NE(std::string(definitions::MessageErreurDefinitions(c.code)), "") << c.nom;
    }
}

// A definition file that cannot serve: a missing one gives nothing and is not told (the
// definitions are simply not shown); one that is there but is no regular file (a folder, a named
// pipe, never opened) or may not be read, and a damaged one (a UTF-8 text in place of the
// offsets, texts cut short, records cut short), are told with the file and the cause. Every
// reader of the file gives the same answer.
TEST(Definitions, FichierInutilisableDitSaCause) {
    // The ways to spoil a file: the first four concern whether it can be opened and read, the last
    // two leave a regular file with wrong content.
    enum class Pose { Absent, Dossier, Tube, Refuse, Texte, Tronque };
    struct Cas {
        const char* fichier;
        Pose pose;
        int32_t mot;  // of the complete list; its first slot is read
        CodeDefinitions code;
        const char* raison;  // nullptr: nothing told
    };
    const std::vector<Cas> cas = {
        {"Razuvir.004", Pose::Absent, 0, CodeDefinitions::FichierIntrouvable, nullptr},
        {"Razuvir.003", Pose::Absent, 0, CodeDefinitions::FichierIntrouvable, nullptr},
        {"Razuvir.004", Pose::Dossier, 0, CodeDefinitions::FichierIllisible, "c'est un dossier, pas un fichier"},
        {"Razuvir.003", Pose::Tube, 0, CodeDefinitions::FichierIllisible, "c'est un tube nommé (FIFO), pas un fichier"},
        {"Razuvir.002", Pose::Dossier, 0, CodeDefinitions::FichierIllisible, "c'est un dossier, pas un fichier"},
        {"Razuvir.002", Pose::Refuse, 0, CodeDefinitions::FichierIllisible, "accès refusé"},
        {"Razuvir.003", Pose::Texte, 0, CodeDefinitions::DefinitionEndommagee,
         "la place qu'il donne à la définition n° 1 est impossible"},
        {"Razuvir.002", Pose::Tronque, 3, CodeDefinitions::DefinitionEndommagee,
         "la définition n° 4 dépasse sa fin (il est trop court pour ses positions)"},
        {"Razuvir.004", Pose::Tronque, 4, CodeDefinitions::MotHorsFichier,
         "il n'a pas de fiche pour le mot n° 4 de la liste (il ne correspond pas à la liste de mots)"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.fichier) + " " + std::to_string(static_cast<int>(c.pose)));
        Jeu j;
        const std::string chemin = j.Chemin(c.fichier);
        // Held outside the switch so that the pipe and the simulated read failure last through all
        // the checks of this row. Being declared after j, they are also released before its folder
        // is removed.
        std::unique_ptr<essais::TubeGuette> tube;
        std::unique_ptr<essais::EchecLecture> refus;
        switch (c.pose) {
            case Pose::Absent: ASSERT_TRUE(std::filesystem::remove(chemin)); break;
            case Pose::Dossier: ASSERT_TRUE(essais::PoseFichierIllisible(chemin, essais::kFichiersIllisibles[0])); break;
            case Pose::Tube:
                tube = std::make_unique<essais::TubeGuette>(chemin);
                ASSERT_TRUE(tube->Pose());
                break;
            case Pose::Refuse: refus = std::make_unique<essais::EchecLecture>(EACCES, c.fichier); break;
            case Pose::Texte:
                // The first four bytes, 44 C3 A9 66, read as an offset give 0x66A9C344, about 1.7
                // billion, far past the texts. The temporary stream is closed at the end of the
                // statement, so the text is on disk before the first read.
                std::ofstream(chemin, std::ios::binary) << "Définitions écrites à la main, en UTF-8 : « été », « œil ».\n";
                break;
            case Pose::Tronque: {
                auto o = essais::LitFichier(chemin);
                // Forty bytes hold text 1 and a part of text 2, so text 4, asked for by word 3,
                // lies beyond the end. Sixty-four bytes are exactly four records, for words 0 to
                // 3, which leaves word 4 without one.
                o.resize(std::string(c.fichier) == "Razuvir.002" ? 40 : 16 * 4);
                essais::EcritFichier(chemin, o);
                break;
            }
        }
        std::vector<definitions::LigneDefinition> lignes;
        definitions::ProblemeDefinitions probleme;
        EXPECT_EQ(definitions::LitDefinitionsMot(j.source, 0, c.mot, lignes, &probleme), c.code);
        EXPECT_EQ(probleme.code, c.code);
        EXPECT_TRUE(lignes.empty());
        // A missing file still fills in the code; only the message stays empty.
        EXPECT_EQ(definitions::ProblemeADire(probleme), c.raison != nullptr);
        if (c.raison == nullptr) {
            EXPECT_EQ(definitions::MessageProbleme(probleme), "");
        } else {
            EXPECT_EQ(probleme.fichier, chemin);
            EXPECT_EQ(probleme.raison, c.raison);
            const std::string message = definitions::MessageProbleme(probleme);
            // Only the beginning is compared, since more may follow the first line. A word without
            // a record is worded as damage to the file, like a bad position; the other wording is
            // kept for files that could not be read.
            EXPECT_TRUE(message.starts_with("Le fichier de définitions " + chemin +
                                            (c.code == CodeDefinitions::FichierIllisible ? " n'a pas pu être lu : "
                                                                                          : " est endommagé : ") +
                                            c.raison + ".\n"))
                << message;
        }
        // The readers of one slot and of the count say the same of the file they read.
        definitions::ProblemeDefinitions autre;
        // Each file is asked through the reader that meets it first: the record reader for
        // Razuvir.004, the text reader for the two others. The latter gets the number in the
        // word's first slot, for example 4 for word 3.
        if (std::string(c.fichier) == "Razuvir.004") {
            NumerosMot n;
            EXPECT_EQ(definitions::LitNumerosMot(j.source, 0, c.mot, n, &autre), c.code);
        } else {
            std::string texte;
            const int32_t numero = j.complet[static_cast<size_t>(c.mot)][0];
            EXPECT_EQ(definitions::LitTexteDefinition(j.source, numero, texte, &autre), c.code);
            EXPECT_EQ(texte, "");
        }
        EXPECT_EQ(autre.fichier, probleme.fichier);
        EXPECT_EQ(autre.raison, probleme.raison);
        if (std::string(c.fichier) == "Razuvir.003" && c.code != CodeDefinitions::DefinitionEndommagee) {
            // An offset file that is absent or cannot be read gives -1, not 0, so that a failure
            // is not taken for an empty set.
            EXPECT_EQ(definitions::NombreDefinitions(j.source, &autre), -1);
            EXPECT_EQ(autre.code, c.code);
            EXPECT_EQ(autre.fichier, probleme.fichier);
        }
        // The pipe must be recognised without being opened, because opening one for reading
        // normally blocks until a writer appears.
        if (tube) {
            EXPECT_FALSE(tube->Fin()) << "tube ouvert";
        }
    }
}

// What a problem is told once by: a damaged file once whatever its damage, a file that cannot be
// read once for each cause, nothing for what is not told.
TEST(Definitions, CleDUnProbleme) {
    using P = definitions::ProblemeDefinitions;
    const std::string f = "Razuvir/Razuvir.003";
    // Pairs of problems that should or should not share a key. For damage the key depends on the
    // file and not on the reason; for an unreadable file the reason counts as well.
    const struct {
        const char* nom;
        P a, b;
        bool memeCle;
    } cas[] = {
        {"two damages of one file", {CodeDefinitions::DefinitionEndommagee, f, "n° 3"},
         {CodeDefinitions::DefinitionEndommagee, f, "n° 14"}, true},
        {"a damage and a word outside the file", {CodeDefinitions::DefinitionEndommagee, f, "n° 3"},
         {CodeDefinitions::MotHorsFichier, f, "pas de fiche"}, true},
        {"damages of two files", {CodeDefinitions::DefinitionEndommagee, f, "n° 3"},
         {CodeDefinitions::DefinitionEndommagee, "Razuvir/Razuvir.002", "n° 3"}, false},
        {"one file unreadable for two causes", {CodeDefinitions::FichierIllisible, f, "accès refusé"},
         {CodeDefinitions::FichierIllisible, f, "c'est un dossier, pas un fichier"}, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // Two empty keys would compare equal, so each row first makes sure that its problem has
        // one.
        EXPECT_FALSE(definitions::CleProbleme(c.a).empty());
        EXPECT_EQ(definitions::CleProbleme(c.a) == definitions::CleProbleme(c.b), c.memeCle);
    }
    for (const P& rien : {P{}, P{CodeDefinitions::FichierIntrouvable, f, {}}, P{CodeDefinitions::SansDefinitions, {}, {}}})
        EXPECT_EQ(definitions::CleProbleme(rien), "");
}

TEST(Definitions, OctetsAleatoiresSansPlantage) {
    Jeu j;
    // A fixed seed, so that a failing run can be repeated exactly.
    std::mt19937 alea(7);
    for (int essai = 0; essai < 200; ++essai) {
        for (const char* nom : {"Razuvir.002", "Razuvir.003", "Razuvir.004"}) {
            std::vector<uint8_t> o(alea() % 300);
            // About one byte in four is drawn below 8, which makes small and therefore plausible
            // numbers and offsets more frequent than with uniform bytes; otherwise nearly
            // everything would be refused at the first check.
            for (uint8_t& b : o) b = static_cast<uint8_t>(alea() % 4 == 0 ? alea() % 8 : alea());
            essais::EcritFichier(j.Chemin(nom), o);
        }
        // A file has at most 299 bytes, hence at most 18 whole records, so words 18 and 19 are
        // always outside.
        for (int32_t mot = 0; mot < 20; ++mot) {
            std::vector<definitions::LigneDefinition> lignes;
            definitions::LitDefinitionsMot(j.source, 0, mot, lignes);
            // Whatever the bytes, a text that is returned keeps to the limit of 255.
            for (const auto& l : lignes) EXPECT_LE(l.texte.size(), 255u);
        }
        const auto t = essais::LitFichier(j.Chemin("Razuvir.002"));
        const auto o = essais::LitFichier(j.Chemin("Razuvir.003"));
        std::string texte;
        // The result is ignored: these calls only have to return. The range takes in -1 and 0, and
        // goes past the 74 whole offsets that 299 bytes can hold.
        for (int32_t d = -1; d < 80; ++d) definitions::DecodeTexte(t.data(), t.size(), o.data(), o.size(), d, 1, texte);
    }
}

// Every refused write has to leave the earlier files as they were. The contents of Razuvir.002 are
// kept here for comparison after all the attempts.
TEST(Definitions, EcritureRefuseeSansRienLaisser) {
    Jeu j;
    const auto avant = essais::LitFichier(j.Chemin("Razuvir.002"));
    struct Cas {
        const char* nom;
        std::vector<std::string> textes;
        std::vector<NumerosMot> numeros;
        CodeEcriture code;
    };
    // The first row is one byte over the limit of 255. In the third, definition 2 is asked for
    // when there is one text.
    for (const Cas& c : std::initializer_list<Cas>{
             {"trop long", {std::string(256, 'a')}, {}, CodeEcriture::TexteTropLong},
             {"saut de ligne", {"a\nb"}, {}, CodeEcriture::TexteInvalide},
             {"numero trop grand", {"a"}, {{2, 0, 0, 0}}, CodeEcriture::NumeroInvalide},
             {"numero negatif", {"a"}, {{0, -1, 0, 0}}, CodeEcriture::NumeroInvalide}}) {
        EXPECT_EQ(definitions::EcritFichiersDefinitions(j.dossier, c.textes, c.numeros, {}, 1), c.code) << c.nom;
        EXPECT_NE(std::string(definitions::MessageErreurEcriture(c.code)), "");
    }
    EXPECT_EQ(definitions::EcritFichiersDefinitions(j.install / "absent", {"a"}, {}, {}, 1), CodeEcriture::ErreurEcriture);
    EXPECT_EQ(essais::LitFichier(j.Chemin("Razuvir.002")), avant);
    // No temporary file may remain from a refused write.
    for (const auto& f : std::filesystem::directory_iterator(j.dossier)) EXPECT_NE(f.path().extension(), ".tmp");
}

// Words numbered in the graph key their records: the path of a dictionary lookup.
TEST(Definitions, DuMotASesTablesDeConjugaison) {
    Jeu j;
    const auto g = essais::ConstruitGraphe(kMots);
    const auto index = graphe::ConstruitIndexDeuxLettres(g.data(), essais::NbNoeuds(g));
    // Makes the graph and its index the shared state that the one-argument NumeroMot searches.
    // Addresses are passed, so g and index have to stay alive through the loop. Type 0 is the
    // complete list, and TypeListeRuriva hands it on below to choose the records.
    PasseVariable(g.data(), 0, index.Noeud.data(), index.MotsAvant.data(), index.NumeroNoeud.data(), 0);
    struct Cas {
        const char* tape;
        bool verbe;
        int32_t t1, t2;
        const char* verbeLu;
        const char* renvoi;
    };
    // The typed word may be in lower case or start with #. The word number then leads to the
    // record: ASSENER is word 1, with definition 2, whose *1234* gives tables 12 and 34.
    for (const Cas& c : std::initializer_list<Cas>{{"aller", true, 12, 0, "ALLER", ""},
                                                   {"#ASSENER", true, 12, 34, "ASSENER", ""},
                                                   {"Bout", false, 0, 0, "BOUT", ""},
                                                   {"peindre", true, 57, 0, "PEINDRE", ""},
                                                   {"VA", false, 0, 0, "VA", "ALLER"}}) {
        SCOPED_TRACE(c.tape);
        const int32_t n = definitions::NumeroMot(c.tape);
        ASSERT_GE(n, 0);
        std::vector<definitions::LigneDefinition> lignes;
        ASSERT_EQ(definitions::LitDefinitionsMot(j.source, graphe::TypeListeRuriva(), n, lignes), CodeDefinitions::Ok);
        // Points into the string held by lignes, which must not change while ligne is in use.
        const char* ligne = lignes.at(0).texte.c_str();
        EXPECT_EQ(definitions::EstLigneVerbe(ligne), c.verbe);
        // Starts at -1 because 0 is a real answer, meaning no table; an output left unset would
        // then show.
        int32_t t1 = -1, t2 = -1;
        ExtraitNumConj(ligne, &t1, &t2);
        EXPECT_EQ(t1, c.t1);
        EXPECT_EQ(t2, c.t2);
        // ExtraitNumConj also leaves the pair in the shared state, where it has to match the
        // values given through the pointers.
        EXPECT_EQ(definitions::TablesConjugaisonRuriva().premier, c.t1);
        EXPECT_EQ(definitions::TablesConjugaisonRuriva().second, c.t2);
        char verbe[22];
        EXPECT_EQ(ExtraitVerbe(ligne, verbe), 0);
        EXPECT_STREQ(verbe, c.verbeLu);
        EXPECT_STREQ(definitions::FormeChercheeRuriva(), c.verbeLu);
        EXPECT_EQ(definitions::MotRenvoye(ligne), c.renvoi);
        // The cross-reference leads to its own word.
        if (*c.renvoi != '\0') {
            // The reference is brought to the form of a list word before the search. VA refers to
            // ALLER, which is word 0.
            char cle[22];
            ChangeMajAccent(c.renvoi, cle);
            EXPECT_EQ(definitions::NumeroMot(cle), 0);
        }
    }
}

// The parsing rules on single lines, without files or graph. A verb line has v. after a blank, so
// *A*v. is not one, while v.tr. is.
TEST(Definitions, BalisageDesLignes) {
    struct Cas {
        const char* ligne;
        bool verbe;
        int32_t t1, t2;
        const char* verbeLu;
        int32_t retourVerbe;
        const char* renvoi;
    };
    // Digits are gathered from the starred stretches only and joined: *12* et *34* gives 1234,
    // split into 12 and 34, while up to three digits form a single number, as with 123. A letter
    // after the first digit stops the reading, so *4X4* gives 4, but one before it does not, so
    // *X1* followed by *2* gives 12. For the cross-reference, blanks, # and a star after > are
    // skipped, and the word ends at a blank, a period or a star.
    for (const Cas& c : std::initializer_list<Cas>{
             {"*AIMER* v. Aimer. *1*", true, 1, 0, "AIMER", 0, ""},
             {"*AIMER* v.tr. *123*", true, 123, 0, "AIMER", 0, ""},
             {"*X* v. *1234*", true, 12, 34, "X", 0, ""},
             {"*X* v. *12* et *34*", true, 12, 34, "X", 0, ""},           // across stretches
             {"*X* v. *123456789*", true, 12, 34, "X", 0, ""},            // eight digits kept
             {"*X* v. *1a2*", true, 1, 0, "X", 0, ""},                    // a letter ends the reading
             {"*X1* v. *2*", true, 12, 0, "X1", 0, ""},                   // the headword's letters are skipped
             {"*4X4* n.m.", false, 4, 0, "4X4", 0, ""},
             {"*1* hors *2* 3", false, 12, 0, "1", 0, ""},                // digits outside stretches ignored
             {"rien de gras", false, 0, 0, "rien de gras", 12, ""},
             {"*VA* forme de > #ALLER.", false, 0, 0, "VA", 0, "ALLER"},
             {"*VA* voir >*ALLER* ici", false, 0, 0, "VA", 0, "ALLER"},
             {"*VA* *voir >ALLER* ici", false, 0, 0, "VA", 0, "ALLER"},
             {"*ETE* >   \xC9T\xC9 ou", false, 0, 0, "ETE", 0, "\xC9T\xC9"},
             {"*A*v. sans blanc", false, 0, 0, "A", 0, ""},
             {"", false, 0, 0, "", 0, ""}}) {
        SCOPED_TRACE(c.ligne);
        EXPECT_EQ(definitions::EstLigneVerbe(c.ligne), c.verbe);
        int32_t t1 = -1, t2 = -1;
        definitions::NumerosTablesConjugaison(c.ligne, t1, t2);
        EXPECT_EQ(t1, c.t1);
        EXPECT_EQ(t2, c.t2);
        char verbe[22];
        // The result is 0 when a starred headword was found. Without one the line itself is copied
        // and its length returned, 12 for rien de gras.
        EXPECT_EQ(definitions::VerbeDeLaLigne(c.ligne, verbe), c.retourVerbe);
        EXPECT_STREQ(verbe, c.verbeLu);
        EXPECT_EQ(definitions::MotRenvoye(c.ligne), c.renvoi);
    }
    // A verb buffer never takes more than 21 characters.
    char verbe[24];
    // The filling shows how far the call writes: 21 letters at indexes 0 to 20, the terminator at
    // 21, and index 22 must be untouched. The 40 letters given would run past the buffer if they
    // were not cut.
    std::memset(verbe, 0x55, sizeof verbe);
    const std::string longue = "*" + std::string(40, 'V') + "*";
    EXPECT_EQ(ExtraitVerbe(longue.c_str(), verbe), 0);
    EXPECT_EQ(std::strlen(verbe), 21u);
    EXPECT_EQ(verbe[22], 0x55);
    EXPECT_EQ(definitions::MotRenvoye((">" + std::string(40, 'M')).c_str()).size(), 21u);
}

// Uses the overload that takes counts and index as arguments, so nothing here depends on the
// shared state.
TEST(Definitions, NumeroDUnMotCasLimites) {
    // The order given here does not matter, numbers follow the alphabet: AA is 0, AB is 1, the
    // 21-letter word is 2 and ZZ is 3.
    const auto g = essais::ConstruitGraphe({"AA", "AB", "ZZ", "ABCDEFGHIJKLMNOPQRSTU"});
    const auto index = graphe::ConstruitIndexDeuxLettres(g.data(), essais::NbNoeuds(g));
    graphe::ComptesMots comptes(g.data(), essais::NbNoeuds(g));
    char forme[22];
    struct Cas {
        const char* mot;
        int32_t numero;
        const char* forme;
    };
    // The 22-letter word is cut to 21 in the searched form, and that form is itself a word of the
    // list, yet the answer has to be -1. Accented letters are left as they are: only the t of the
    // last row is raised to a capital.
    for (const Cas& c : std::initializer_list<Cas>{{"AA", 0, "AA"},
                                                   {"ab", 1, "AB"},
                                                   {"#zz", 3, "ZZ"},
                                                   {"ABCDEFGHIJKLMNOPQRSTU", 2, "ABCDEFGHIJKLMNOPQRSTU"},
                                                   {"ABCDEFGHIJKLMNOPQRSTUV", -1, "ABCDEFGHIJKLMNOPQRSTU"},
                                                   {"QA", -1, "QA"},     // no word begins with QA
                                                   {"AC", -1, "AC"},
                                                   {"A-", -1, "A-"},
                                                   {"#A", -1, "A"},
                                                   {"\xE9t\xE9", -1, "\xE9T\xE9"}}) {
        // Refilled for each row, so that a form left by the previous one cannot satisfy the
        // comparison.
        std::memset(forme, 0x55, sizeof forme);
        EXPECT_EQ(definitions::NumeroMot(c.mot, comptes, index, forme), c.numero) << c.mot;
        EXPECT_STREQ(forme, c.forme) << c.mot;
    }
    // Fewer than two characters: no number, the searched form is left alone.
    std::strcpy(forme, "AVANT");
    // The length is judged on the characters given. #A has two, so its form is written as A in the
    // table above, while a bare A is refused before the buffer is touched.
    EXPECT_EQ(definitions::NumeroMot("A", comptes, index, forme), -1);
    EXPECT_EQ(definitions::NumeroMot("", comptes, index, forme), -1);
    EXPECT_STREQ(forme, "AVANT");
    graphe::ComptesMots sansGraphe;
    EXPECT_EQ(definitions::NumeroMot("AA", sansGraphe, index, forme), -1);
    // An index of another graph numbers nothing.
    const auto autre = essais::ConstruitGraphe({"AB", "AZ"});
    const auto indexAutre = graphe::ConstruitIndexDeuxLettres(autre.data(), essais::NbNoeuds(autre));
    // AZ has an entry in this index, but its node number belongs to the other graph. The search
    // has to notice the mismatch and give -1 instead of a number counted from an unrelated node.
    EXPECT_EQ(definitions::NumeroMot("AZ", comptes, indexAutre, forme), -1);
}

}  // namespace
