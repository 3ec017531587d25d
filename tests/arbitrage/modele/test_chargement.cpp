/*
 * Loads small word lists built on the spot through Dictionnaire::ChargeDico and checks what is in
 * service afterwards. Installation writes the files into a temporary folder, PartieAvec names the
 * wanted list and its kind, and ChargeDico reads the list, the new words and the accents. A good
 * load also hands the graph to the library's global state, which the tests read back through the
 * Ruriva functions. A refused load must leave both the dictionary and that global state on the
 * former list. Trouble with the side files gives a warning and does not stop the load.
 */
#include "arbitrage/modele/chargement.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "outils/brouillage.h"
#include "outils/graphe.h"
#include "tests/plateforme/donnees_installees.h"
#include "tests/arbitrage/modele/aides_modele.h"
#include "tests/outils/aides_essais.h"

using namespace zozodurad;
namespace fs = std::filesystem;

namespace {

// In alphabetical order, so a position here is also the word's number in the graph: ABER is 4. The
// accent files are sized from this count of 11.
const std::vector<std::string> kMots = {"A", "AB", "ABAT", "ABATS", "ABER", "AIDE", "BA", "BAC", "BE", "CE", "ZOO"};
// CES and ZOOS are missing from kMots, so finding one of them shows that this list has replaced
// the other.
const std::vector<std::string> kAutres = {"CE", "CES", "ZOO", "ZOOS"};

// A Razuvir folder holding scrambled word-list files and, when asked, the side files.
class Installation {
public:
    // The Razuvir subfolder must exist before any of the writers below puts a file in it.
    Installation() { fs::create_directories(dossier_ / "Razuvir"); }
    std::string Dossier() const { return dossier_.Chemin(); }
    std::string Fichier(const std::string& nom) const { return dossier_ / ("Razuvir/" + nom); }
    // The fourth character of the name picks the scrambling scheme, '8' in "LXD8 Essai.dwl", so
    // the name needs at least four characters and the right edition digit. The graph is scrambled
    // in place before it is written.
    void Liste(const std::string& nom, const std::vector<std::string>& mots) const {
        std::vector<uint8_t> g = essais::ConstruitGraphe(mots);
        brouillage::XorListe(brouillage::SchemaDeLEdition(nom[3]), g.data(), g.size(), 0);
        essais::EcritFichier(Fichier(nom), g);
    }
    // Unlike the lists, Razuvir.021 is written without scrambling.
    void Nouveaux(const std::vector<std::string>& mots) const {
        essais::EcritFichier(Fichier("Razuvir.021"), essais::ConstruitGraphe(mots));
    }
    // Writes one record per word, with the word's number in the first byte and zeros after it, so
    // a test can tell which record was read. The number is cut to one byte, hence distinct only up
    // to 255.
    void Accents(const std::string& nom, size_t nbMots) const {
        std::vector<uint8_t> o(nbMots * kTailleFicheAccents, 0);
        for (size_t k = 0; k < nbMots; ++k) o[k * kTailleFicheAccents] = static_cast<uint8_t>(k);
        essais::EcritFichier(Fichier(nom), o);
    }

private:
    essais::DossierTemporaire dossier_;
};

std::unique_ptr<Partie> PartieAvec(const char* liste, uint8_t type) {
    auto p = std::make_unique<Partie>();
    std::memset(p->nomListe, 0, sizeof p->nomListe);
    // Copying at most size - 1 characters over the zeroed field keeps a final zero; a longer name
    // would be cut.
    std::strncpy(p->nomListe, liste, sizeof p->nomListe - 1);
    p->typeListe = type;
    return p;
}

// Looks in the graph the dictionary holds at the time of the call, so the answer changes with the
// list in service.
bool Existe(const Dictionnaire& d, const char* mot) { return graphe::MotExistant(mot, d.Graphe(), d.Graphe()); }

}  // namespace

TEST(Chargement, ChargeIndexeEtPasseLaListe) {
    Installation inst;
    inst.Liste("LXD8 Essai.dwl", kMots);
    inst.Nouveaux({"ABAT", "ZOO"});
    inst.Accents("Razuvir.020", kMots.size());
    Dictionnaire d(inst.Dossier());
    std::string message, avertissement;
    // Silence is asked for here with true; the library's SansSonRuriva must report it at the end
    // of the test.
    ASSERT_EQ(d.ChargeDico(*PartieAvec("LXD8 Essai.dwl", 0), true, &message, &avertissement), CodeChargement::Charge)
        << message;
    EXPECT_TRUE(avertissement.empty()) << avertissement;
    for (const auto& m : kMots) EXPECT_TRUE(Existe(d, m.c_str())) << m;
    // ABA is on the path to ABAT and ABATS without being a word itself: a prefix must not pass for
    // a word.
    EXPECT_FALSE(Existe(d, "ABA"));
    EXPECT_EQ(d.NomListeCharge(), "LXD8 Essai.dwl");
    ASSERT_NE(d.GrapheNouveaux(), nullptr);
    EXPECT_TRUE(graphe::MotExistant("ZOO", d.GrapheNouveaux(), d.GrapheNouveaux()));
    uint8_t fiche[kTailleFicheAccents];
    // Word 4 is ABER, and Accents put the word's number in the first byte of its record.
    ASSERT_TRUE(d.LitAccents(4, fiche));
    EXPECT_EQ(fiche[0], 4);
    // Numbers run from 0 to 10, so 11 is the first one past the end and must be refused.
    EXPECT_FALSE(d.LitAccents(static_cast<uint32_t>(kMots.size()), fiche));

    // Every two-letter prefix: its node spells the prefix, and the words before it are those
    // sorting before the prefix (the two-letter word itself not counted).
    std::vector<std::string> tries = kMots;
    std::sort(tries.begin(), tries.end());
    for (char a = 'A'; a <= 'Z'; ++a)
        for (char b = 'A'; b <= 'Z'; ++b) {
            const std::string pre{a, b};
            const int paire = graphe::IndexDeuxLettres::Paire(a, b);
            // rfind with position 0 only tries the start of the word, so this asks whether a word
            // begins with the prefix.
            const bool present = std::any_of(tries.begin(), tries.end(), [&](const std::string& m) { return m.rfind(pre, 0) == 0; });
            const uint8_t* n = d.Index().AdresseNoeud(d.Graphe(), paire);
            // A pair that starts no word must give a null node. This has to be a fatal check,
            // since the node is read just below when the prefix is present.
            ASSERT_EQ(n != nullptr, present) << pre;
            if (!present) continue;
            EXPECT_EQ(graphe::LettreCar(n), b) << pre;
            const auto avant = std::count_if(tries.begin(), tries.end(), [&](const std::string& m) { return m < pre; });
            // For BA the count is 6 (A, AB, ABAT, ABATS, ABER, AIDE); for BE it is 8, with BA and
            // BAC added.
            EXPECT_EQ(d.Index().MotsAvant[paire], avant) << pre;
        }

    // The library received the graph, the kind, the index and the silent option.
    EXPECT_EQ(graphe::GrapheRuriva(), d.Graphe());
    EXPECT_EQ(graphe::TypeListeRuriva(), 0);
    EXPECT_TRUE(graphe::SansSonRuriva());
    // Compares the contents of the two counts, so this holds whether the library keeps its own
    // index or shares this one.
    EXPECT_EQ(graphe::IndexRuriva().MotsAvant, d.Index().MotsAvant);
    EXPECT_STREQ(Dictionnaire::IndiceListeChoix(0),
                 "Clic gauche pour sélectionner. Clic droit pour la définition.|Clic gauche pour sélectionner une "
                 "solution. Clic droit pour la définition du mot survolé.");
}

TEST(Chargement, MemeNomRienNEstRelu) {
    Installation inst;
    inst.Liste("LXD8 Essai.dwl", kMots);
    inst.Nouveaux({"ZOO"});
    Dictionnaire d(inst.Dossier());
    ASSERT_EQ(d.ChargeDico(*PartieAvec("LXD8 Essai.dwl", 0), false), CodeChargement::Charge);
    const uint8_t* avant = d.Graphe();
    // With the file gone, an attempt to read it again could not succeed, so the next load can only
    // answer from memory.
    fs::remove(inst.Fichier("LXD8 Essai.dwl"));
    // Same name, even with another list kind: nothing is read.
    EXPECT_EQ(d.ChargeDico(*PartieAvec("LXD8 Essai.dwl", 2), false), CodeChargement::Charge);
    EXPECT_EQ(d.Graphe(), avant);
    // The name alone decides: the kind 2 asked for the second time is ignored and the kind of the
    // first load stays.
    EXPECT_EQ(d.TypeListe(), 0);
}

TEST(Chargement, ChangementDeListeEtGenre2) {
    Installation inst;
    inst.Liste("LXD8 Essai.dwl", kMots);
    inst.Liste("LXD6 Autre.dwl", kAutres);  // edition 6: its own scheme
    inst.Liste("LXD4 Vieille.dwl", kAutres);  // stored plain
    inst.Nouveaux({"ZOO"});
    inst.Accents("Razuvir.020", 3);
    Dictionnaire d(inst.Dossier());
    ASSERT_EQ(d.ChargeDico(*PartieAvec("LXD8 Essai.dwl", 0), false), CodeChargement::Charge);
    // The file on disk is "LXD6 Autre.dwl", so the name must be matched without regard to case
    // even where the file system tells cases apart.
    ASSERT_EQ(d.ChargeDico(*PartieAvec("lxd6 autre.DWL", 2), false), CodeChargement::Charge);  // any case
    EXPECT_TRUE(Existe(d, "ZOOS"));
    EXPECT_FALSE(Existe(d, "ABAT"));
    // A prefix of the former list only has no node any more.
    EXPECT_EQ(d.Index().AdresseNoeud(d.Graphe(), graphe::IndexDeuxLettres::Paire('A', 'B')), nullptr);
    // Razuvir.021 is still in the folder, but a list of kind 2 gets no new words, and those of the
    // former list must be dropped.
    EXPECT_EQ(d.GrapheNouveaux(), nullptr);
    EXPECT_FALSE(d.AFichierAccents());
    EXPECT_EQ(graphe::TypeListeRuriva(), 2);
    EXPECT_STREQ(Dictionnaire::IndiceListeChoix(2),
                 "Clic gauche pour sélectionner. Pas de définition|Clic gauche pour sélectionner une solution. PAS "
                 "de DÉFINITION avec ce dictionnaire");
    // The return code matters here: a refused load would keep the former list, which holds CES as
    // well, and the lookup below would pass all the same.
    ASSERT_EQ(d.ChargeDico(*PartieAvec("LXD4 Vieille.dwl", 2), false), CodeChargement::Charge);
    EXPECT_TRUE(Existe(d, "CES"));
}

// Runs a series of bad names and bad files against one dictionary that already has a list. Each
// must give its own code and a message, and leave the graph, the name and the library's pointer as
// they were.
TEST(Chargement, EchecGardeLaListeEnService) {
    Installation inst;
    inst.Liste("LXD8 Essai.dwl", kMots);
    inst.Nouveaux({"ZOO"});
    std::vector<uint8_t> abime = essais::ConstruitGraphe(kAutres);
    // A node takes 3 bytes, so a single extra byte makes the size impossible whatever the
    // contents.
    abime.push_back(0);  // not a whole number of nodes
    essais::EcritFichier(inst.Fichier("LXD8 Abime.dwl"), abime);
    // The load will undo a scrambling that was never applied, which turns sound nodes into
    // nonsense that must be recognised as damage.
    std::vector<uint8_t> melange = essais::ConstruitGraphe(kAutres);  // written without its scrambling
    essais::EcritFichier(inst.Fichier("LXD8 Clair.dwl"), melange);
    // The nodes are well formed and correctly scrambled; the trouble is the number of words.
    // Shared lists let 21 groups of 26 nodes spell about 26^21 words, far more than a 64-bit
    // counter can hold, so the load must refuse the file without walking all its words.
    std::vector<uint8_t> immense = essais::GrapheDeListesPartagees(20);  // 546 nodes, about 26^21 words
    brouillage::XorListe(brouillage::SchemaListe::Editions7et8, immense.data(), immense.size(), 0);
    essais::EcritFichier(inst.Fichier("LXD8 Immense.dwl"), immense);
    fs::create_directories(inst.Dossier() + "/Secret");
    inst.Liste("LXD8 Essai.dwl", kMots);
    // A sound list outside Razuvir, which "../Secret/LXD8 X.dwl" would reach. Its refusal must
    // therefore come from the name and not from a missing or damaged file.
    fs::copy_file(inst.Fichier("LXD8 Essai.dwl"), inst.Dossier() + "/Secret/LXD8 X.dwl");

    const struct {
        const char* nom;
        CodeChargement code;
    } cas[] = {
        {"../Secret/LXD8 X.dwl", CodeChargement::NomInvalide},
        {"..", CodeChargement::NomInvalide},
        {"sous/LXD8.dwl", CodeChargement::NomInvalide},
        {"sous\\LXD8.dwl", CodeChargement::NomInvalide},
        {"", CodeChargement::NomInvalide},
        {"LXD8 Absente.dwl", CodeChargement::ListeIntrouvable},
        {"LXD8 Abime.dwl", CodeChargement::ListeEndommagee},
        {"LXD8 Clair.dwl", CodeChargement::ListeEndommagee},
        {"LXD8 Immense.dwl", CodeChargement::ListeEndommagee},
    };
    Dictionnaire d(inst.Dossier());
    std::string message;
    // Before any list: a clear message, nothing loaded.
    EXPECT_EQ(d.ChargeDico(*PartieAvec("LXD8 Absente.dwl", 0), false, &message), CodeChargement::ListeIntrouvable);
    EXPECT_EQ(d.Graphe(), nullptr);
    // With no list to fall back on the message says so, where the later cases promise that the one
    // in service is kept.
    EXPECT_NE(message.find("Aucun dictionnaire"), std::string::npos) << message;

    ASSERT_EQ(d.ChargeDico(*PartieAvec("LXD8 Essai.dwl", 0), false), CodeChargement::Charge);
    const uint8_t* avant = d.Graphe();
    for (const auto& c : cas) {
        // Emptied each time, so that the text of one case cannot satisfy the checks of the next.
        message.clear();
        EXPECT_EQ(d.ChargeDico(*PartieAvec(c.nom, 0), false, &message), c.code) << c.nom;
        EXPECT_FALSE(message.empty()) << c.nom;
        EXPECT_NE(message.find("Le dictionnaire en service est conservé."), std::string::npos) << message;
        // The same address, and not just equal contents: the new list must be fully checked before
        // the old graph is let go.
        EXPECT_EQ(d.Graphe(), avant) << c.nom;
        EXPECT_EQ(d.NomListeCharge(), "LXD8 Essai.dwl") << c.nom;
        EXPECT_TRUE(Existe(d, "ABATS")) << c.nom;
        // The library works on the dictionary's own graph, so it must not be left pointing at a
        // rejected one.
        EXPECT_EQ(graphe::GrapheRuriva(), avant) << c.nom;
    }
}

// The missing new-words file is reported apart from the result: the code stays Charge and the text
// goes into the warning.
TEST(Chargement, SansRazuvir021LaListeEstChargeeQuandMeme) {
    Installation inst;
    inst.Liste("LXD8 Essai.dwl", kMots);
    Dictionnaire d(inst.Dossier());
    std::string message, avertissement;
    EXPECT_EQ(d.ChargeDico(*PartieAvec("LXD8 Essai.dwl", 1), false, &message, &avertissement), CodeChargement::Charge);
    EXPECT_NE(avertissement.find("L'ouverture du fichier Razuvir.021 a échoué."), std::string::npos) << avertissement;
    EXPECT_NE(d.Graphe(), nullptr);
    EXPECT_EQ(d.GrapheNouveaux(), nullptr);
    EXPECT_FALSE(d.AFichierAccents());  // no Razuvir.019 in this folder

    // Through the message boxes: the warning, then a fault that keeps the list.
    Dictionnaire e(inst.Dossier());
    essais_modele::DialogueScripte boites;
    EXPECT_EQ(e.ChargeDico(*PartieAvec("LXD8 Essai.dwl", 0), false, boites), CodeChargement::Charge);
    EXPECT_EQ(e.ChargeDico(*PartieAvec("LXD8 Absente.dwl", 0), false, boites), CodeChargement::ListeIntrouvable);
    // One box for each load: the first succeeds with a warning, the second fails with an error.
    ASSERT_EQ(boites.messages.size(), 2u);
    EXPECT_NE(boites.messages[0].find("Razuvir.021"), std::string::npos);
    EXPECT_NE(boites.messages[1].find("« LXD8 Absente.dwl » est introuvable"), std::string::npos) << boites.messages[1];
    EXPECT_EQ(e.NomListeCharge(), "LXD8 Essai.dwl");
}

// A Razuvir.021 that cannot be used is told as the other programs tell it, in one sentence: what is
// wrong with a damaged one, a folder bearing its name as such; the list is loaded all the same.
TEST(Chargement, Razuvir021InutilisableDitCommeAilleurs) {
    const struct {
        const char* nom;
        // Receives the full path of Razuvir.021 and puts something unusable there. The first case
        // writes 4 bytes, which is no multiple of 3.
        std::function<void(const std::string&)> abime;
        std::string attendu;
    } cas[] = {
        {"abîmé", [](const std::string& f) { std::ofstream(f, std::ios::binary) << "abcd"; },
         "Le fichier Razuvir.021 est endommagé : sa taille n'est pas un multiple de 3 octets.\n\r"},
        {"dossier", [](const std::string& f) { fs::create_directory(f); },
         "Un dossier porte le nom du fichier Razuvir.021.\n\r"},
    };
    for (const auto& c : cas) {
        // A new folder for each case, so that what the previous one left at this path is not in
        // the way.
        Installation inst;
        inst.Liste("LXD8 Essai.dwl", kMots);
        c.abime(inst.Fichier("Razuvir.021"));
        Dictionnaire d(inst.Dossier());
        std::string message, avertissement;
        EXPECT_EQ(d.ChargeDico(*PartieAvec("LXD8 Essai.dwl", 1), false, &message, &avertissement), CodeChargement::Charge)
            << c.nom;
        // The warning must begin with this sentence; what follows it is checked apart.
        EXPECT_EQ(avertissement.rfind(c.attendu, 0), 0u) << avertissement;
        EXPECT_NE(avertissement.find("Les mots nouveaux ne seront pas signalés."), std::string::npos) << avertissement;
        EXPECT_EQ(d.GrapheNouveaux(), nullptr) << c.nom;
    }
}

// An accent file must hold one record per word of the list; any other size is damaged: the list
// is loaded without accents and the warning says so.
TEST(Chargement, FichierDAccentsDeMauvaiseTaille) {
    const struct {
        long ecart;  // bytes more (or fewer) than one record per word
        // Tells whether the accents are kept, which happens only for a difference of 0.
        bool garde;
    } cas[] = {{0, true}, {-long(kTailleFicheAccents), false}, {1, false}, {-long(kMots.size() * kTailleFicheAccents), false}};
    for (const auto& c : cas) {
        Installation inst;
        inst.Liste("LXD8 Essai.dwl", kMots);
        inst.Nouveaux({"ZOO"});
        // One record too many is written, so the resize below only ever cuts: even the case of 1
        // extra byte fits within the 12 records.
        inst.Accents("Razuvir.019", kMots.size() + 1);
        // With 11 words the four cases leave 11 records, 10 records, 11 records and one byte, then
        // an empty file.
        fs::resize_file(inst.Fichier("Razuvir.019"), size_t(long(kMots.size() * kTailleFicheAccents) + c.ecart));
        Dictionnaire d(inst.Dossier());
        std::string message, avertissement;
        ASSERT_EQ(d.ChargeDico(*PartieAvec("LXD8 Essai.dwl", 1), false, &message, &avertissement), CodeChargement::Charge);
        EXPECT_EQ(d.AFichierAccents(), c.garde) << c.ecart;
        uint8_t fiche[kTailleFicheAccents];
        // Even record 0, which most of the damaged files do contain, must not be served once the
        // file is refused.
        EXPECT_EQ(d.LitAccents(0, fiche), c.garde) << c.ecart;
        if (c.garde) {
            EXPECT_EQ(avertissement, "") << c.ecart;
        } else {
            EXPECT_NE(avertissement.find("Le fichier Razuvir.019 est endommagé"), std::string::npos) << avertissement;
            EXPECT_NE(avertissement.find("sans accents"), std::string::npos) << avertissement;
        }
    }
}

// An accent file that is there but cannot be read (a folder, a named pipe in its place) is told,
// and the list is loaded without accents; the pipe is never opened, so the load never waits on it.
TEST(Chargement, FichierDAccentsIllisible) {
    const struct {
        const char* nom;
        // The fatal check in the pipe case only leaves this function, not the test, and it needs a
        // function returning void.
        std::function<void(const std::string&)> pose;
        const char* raison;
    } cas[] = {
        {"dossier", [](const std::string& f) { fs::create_directory(f); }, "c'est un dossier"},
        {"tube", [](const std::string& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, "tube nommé"},
    };
    for (const auto& c : cas) {
        // Adds the name of the case to the failures below, which do not print it themselves.
        SCOPED_TRACE(c.nom);
        Installation inst;
        inst.Liste("LXD8 Essai.dwl", kMots);
        inst.Nouveaux({"ZOO"});
        c.pose(inst.Fichier("Razuvir.019"));
        Dictionnaire d(inst.Dossier());
        std::string message, avertissement;
        ASSERT_EQ(d.ChargeDico(*PartieAvec("LXD8 Essai.dwl", 1), false, &message, &avertissement), CodeChargement::Charge);
        EXPECT_FALSE(d.AFichierAccents());
        // The start is fixed and the reason follows it, so the two checks together cover the
        // message without tying it to its full wording.
        EXPECT_EQ(avertissement.rfind("Le fichier Razuvir.019 ne peut pas être lu : ", 0), 0u) << avertissement;
        EXPECT_NE(avertissement.find(c.raison), std::string::npos) << avertissement;
        EXPECT_NE(avertissement.find("sans accents"), std::string::npos) << avertissement;
    }
    // A missing one is no fault: nothing said.
    Installation inst;
    inst.Liste("LXD8 Essai.dwl", kMots);
    inst.Nouveaux({"ZOO"});
    Dictionnaire d(inst.Dossier());
    std::string message, avertissement;
    // List kind 1 takes its accents from Razuvir.019, where the first test of kind 0 used
    // Razuvir.020.
    ASSERT_EQ(d.ChargeDico(*PartieAvec("LXD8 Essai.dwl", 1), false, &message, &avertissement), CodeChargement::Charge);
    EXPECT_FALSE(d.AFichierAccents());
    EXPECT_EQ(avertissement, "");
}

TEST(Chargement, ListeReelle) {
    const std::string install = essais::DossierInstall();
    // Needs the installed data: the folder must be known and hold the full list, as everything
    // below reads from it.
    if (install.empty() || !fs::exists(install + "/Razuvir/LXD8 Complet.dwl")) KB_SANS_DONNEES_INSTALLEES("KB_REP_INSTALL");
    Dictionnaire d(install);
    std::string message, avertissement;
    ASSERT_EQ(d.ChargeDico(*PartieAvec("LXD8 Complet.dwl", 0), false, &message, &avertissement), CodeChargement::Charge)
        << message;
    EXPECT_TRUE(avertissement.empty()) << avertissement;
    // A loose lower bound, enough to tell a real list from a nearly empty one without depending on
    // its exact contents.
    EXPECT_GT(d.NbNoeuds(), 1000u);
    EXPECT_TRUE(Existe(d, "MAISON"));
    EXPECT_TRUE(Existe(d, "ZOO"));
    EXPECT_FALSE(Existe(d, "MAISONX"));
    EXPECT_NE(d.GrapheNouveaux(), nullptr);
    EXPECT_TRUE(d.AFichierAccents());
}
