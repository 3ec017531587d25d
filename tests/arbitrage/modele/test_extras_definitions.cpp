// Definitions in the arbitration program: word numbers and their cache, the panel with its
// cross-references and neighbouring texts, the conjugation buttons, the completion of a typed
// word, the uncommon-word test and the printed lines.
#include "arbitrage/modele/definitions_arbitrage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "tests/plateforme/donnees_installees.h"
#include "tests/plateforme/echec_ecriture.h"
#include "tests/plateforme/fichier_illisible.h"
#include "tests/arbitrage/modele/extras_aides.h"
#include "tests/outils/aides_essais.h"

using namespace zozodurad;
using essais_extras::SonsEssai;
using Lignes = std::vector<std::string>;

namespace {

class FenetresEssai : public FenetresDefinitions {
public:
    void MontreDefinitions() override { ++montrees; }
    void FermeDefinitions() override { ++fermees; }
    void SignaleProbleme(const std::string& message) override { dits.push_back(message); }
    int montrees = 0, fermees = 0;
    Lignes dits;
};

// Words in graph order: AIMER 0, CHAT 1, CHIEN 2, KA 3, MAISON 4.
const std::vector<std::string> kMots = {"AIMER", "CHAT", "CHIEN", "KA", "MAISON"};
const std::vector<std::string> kTextes = {
    "*aimer* v. tr. (conj. *1234*).",     // 1
    "*chat* n.m. Voir >chien.",           // 2
    "*chat*, f\xE9lin domestique.",       // 3
    "*chien* n.m.",                       // 4
    "Un CHIEN de garde.",                 // 5
    "*ka* n.m. Double spirituel.",        // 6
    "*maison* n.f. Logis. Voir >chat.",   // 7
};

struct Banc {
    Banc() : graphe(essais::ConstruitGraphe(kMots)), index(graphe::ConstruitIndexDeuxLettres(graphe.data(), essais::NbNoeuds(graphe))) {
        const std::string dossier = install / "Razuvir";
        ::mkdir(dossier.c_str(), 0755);
        source = definitions::SourceDefinitions::DuDossierInstall(install.Chemin());
        const std::vector<definitions::NumerosMot> numeros = {{1, 1, 0, 0}, {2, 3, 0, 0}, {4, 5, 0, 0}, {6, 0, 0, 0}, {7, 0, 0, 0}};
        EXPECT_EQ(definitions::EcritFichiersDefinitions(dossier, kTextes, numeros, numeros, source.graine),
                  definitions::CodeEcriture::Ok);
        defs = std::make_unique<DefinitionsArbitrage>(source);
        defs->ChoisitListe(graphe.data(), essais::NbNoeuds(graphe), &index, 0);
        defs->ChoisitServices(&fenetres, &sons);
    }
    Lignes Textes() const {
        Lignes l;
        for (const LignePanneau& p : defs->Lignes()) l.push_back(p.texte);
        return l;
    }
    std::vector<int32_t> Numeros() const {
        std::vector<int32_t> n;
        for (const LignePanneau& p : defs->Lignes()) n.push_back(p.numero);
        return n;
    }

    essais::DossierTemporaire install;
    std::vector<uint8_t> graphe;
    graphe::IndexDeuxLettres index;
    definitions::SourceDefinitions source;
    FenetresEssai fenetres;
    SonsEssai sons;
    std::unique_ptr<DefinitionsArbitrage> defs;
};

TEST(DefinitionsArbitrage, NumeroMotEtSonCache) {
    Banc b;
    DefinitionsArbitrage& d = *b.defs;
    EXPECT_EQ(d.NumeroMot("CH&AT", false, true, false), 1);
    EXPECT_EQ(d.NumeroMot("#chien", false, true, false), 2);
    EXPECT_EQ(d.NumeroMot("-CHAT", false, true, false), -1);
    EXPECT_EQ(d.NumeroMot("CHATS", false, true, false), -1);
    EXPECT_EQ(d.NumeroMot("", false, true, false), -1);
    EXPECT_EQ(b.fenetres.montrees, 0);
    EXPECT_EQ(d.NumeroMot("MAISON", false, false, false), 4);  // no flag: the window comes up
    EXPECT_EQ(b.fenetres.montrees, 1);

    // With the cache the second lookup of the same word does not walk the graph again.
    EXPECT_EQ(d.NumeroMot("CHAT", true, false, false), 1);
    b.index.NumeroNoeud.fill(0);
    EXPECT_EQ(d.NumeroMot("CHAT", true, false, false), 1);
    EXPECT_EQ(d.NumeroMot("CHAT", false, true, false), -1);
    // In a youth game the cache keeps nothing.
    b.index = graphe::ConstruitIndexDeuxLettres(b.graphe.data(), essais::NbNoeuds(b.graphe));
    d.ChoisitListe(b.graphe.data(), essais::NbNoeuds(b.graphe), &b.index, 0);
    d.ChoisitPartieJeune(true);
    EXPECT_EQ(d.NumeroMot("KA", true, false, false), 3);
    b.index.NumeroNoeud.fill(0);
    EXPECT_EQ(d.NumeroMot("KA", true, false, false), -1);
    // A list without definitions has no word numbers.
    d.ChoisitListe(b.graphe.data(), essais::NbNoeuds(b.graphe), &b.index, 2);
    EXPECT_EQ(d.NumeroMot("KA", false, true, false), -1);

    // Items of the extensions list ("-", blanks and the points dropped).
    Banc c;
    EXPECT_EQ(c.defs->NumeroMotBenjamin({"       CH-AT  12", "     MAI-SON   8"}, 1), 4);
    EXPECT_EQ(c.defs->NumeroMotBenjamin({"       CH-AT  12"}, 3), -1);
    EXPECT_EQ(c.sons.joues, (Lignes{std::string(kSonAttention2) + "!"}));
    Partie p;
    std::snprintf(p.coups[1].solution.mot, kTailleMotSolution, "CHIEN");
    EXPECT_EQ(c.defs->NumeroMotCoup(p, 2, 1), 2);
    EXPECT_EQ(c.defs->NumeroMotCoup(p, 2, 2), -1);
}

TEST(DefinitionsArbitrage, PanneauAvecRenvois) {
    Banc b;
    DefinitionsArbitrage& d = *b.defs;
    // A repeated slot is read once.
    d.DefinitionsDuMot("AIMER");
    EXPECT_EQ(b.Textes(), (Lignes{kTextes[0]}));
    // The cross-reference brings the one text of CHIEN that names it in capitals.
    d.DefinitionsDuMot("CHAT");
    EXPECT_EQ(b.Textes(), (Lignes{kTextes[1], kTextes[2], kTextes[4]}));
    EXPECT_EQ(b.Numeros(), (std::vector<int32_t>{1, 2, 4}));
    EXPECT_EQ(d.Selection(), 0);
    // No text of CHAT names it: all are kept, and their own cross-reference is followed.
    d.DefinitionsDuMot("MAISON");
    EXPECT_EQ(b.Textes(), (Lignes{kTextes[6], kTextes[1], kTextes[2], kTextes[4]}));
    // Without cross-references.
    d.EffaceDefinitions();
    d.AfficheDefinitions(1, false, true);
    EXPECT_EQ(b.Textes(), (Lignes{kTextes[1], kTextes[2]}));

    // An unknown typed word gives the one-line message and the warning sound.
    EXPECT_TRUE(d.ValideMotSaisi("ZZZ"));
    EXPECT_EQ(b.Textes(), (Lignes{"Le mot \xAB+ZZZ+\xBB est *inconnu* de Kalimbor !"}));
    EXPECT_EQ(b.sons.joues, (Lignes{std::string(kSonAttention1) + "!"}));
    d.ChoisitSilence(true);
    EXPECT_TRUE(d.ValideMotSaisi("ZZZ"));
    EXPECT_EQ(b.sons.joues.size(), 1u);
    // An empty box forgets the word and closes the window.
    EXPECT_FALSE(d.ValideMotSaisi(""));
    EXPECT_EQ(b.fenetres.fermees, 1);
    EXPECT_TRUE(d.MotSaisi().empty());
    d.EffaceDefinitions();
    d.AfficheDefinitions(-1, false, false);
    EXPECT_TRUE(d.Lignes().empty());

    // Missing files: nothing shown, the panel kept.
    d.DefinitionsDuMot("CHAT");
    DefinitionsArbitrage sansFichiers(definitions::SourceDefinitions::DuDossierInstall(b.install / "absent"));
    sansFichiers.ChoisitListe(b.graphe.data(), essais::NbNoeuds(b.graphe), &b.index, 0);
    sansFichiers.AfficheDefinitions(1, false, false);
    EXPECT_TRUE(sansFichiers.Lignes().empty());
}

// A definitions file that is there but cannot be used (a folder, a named pipe, a file that may
// not be read, a damaged one) is told once, in French, whatever reads it next (the panel, the
// move choice, the uncommon-word mark, the printout); the program goes on, and the file mended,
// the definitions come again. A named pipe is never opened (it would hold the program in its
// open for ever). A missing file is not told.
struct CasFichierInutilisable {
    const char* quoi;
    const char* fichier;  // of the folder Razuvir
    enum Genre { Dossier, Tube, Refuse, Vide, Absent } genre;
    const char* raison;   // said in the message; nullptr: nothing told
};

class FichierInutilisable : public ::testing::TestWithParam<CasFichierInutilisable> {};

TEST_P(FichierInutilisable, DitUneFoisEtContinue) {
    const CasFichierInutilisable& c = GetParam();
    Banc b;
    DefinitionsArbitrage& d = *b.defs;
    const std::string chemin = b.install / (std::string("Razuvir/") + c.fichier);
    const std::string sain = chemin + ".sain";
    std::filesystem::rename(chemin, sain);
    std::unique_ptr<essais::TubeGuette> tube;
    std::unique_ptr<essais::EchecLecture> refus;
    switch (c.genre) {
        case CasFichierInutilisable::Dossier:
            ASSERT_TRUE(essais::PoseFichierIllisible(chemin, essais::kFichiersIllisibles[0]));
            break;
        case CasFichierInutilisable::Tube:
            tube = std::make_unique<essais::TubeGuette>(chemin);
            ASSERT_TRUE(tube->Pose());
            break;
        case CasFichierInutilisable::Refuse:
            std::filesystem::copy_file(sain, chemin);
            refus = std::make_unique<essais::EchecLecture>(EACCES, c.fichier);
            break;
        case CasFichierInutilisable::Vide: b.install.Ecrit(std::string("Razuvir/") + c.fichier, ""); break;
        case CasFichierInutilisable::Absent: break;
    }

    EXPECT_TRUE(d.ValideMotSaisi("CHAT"));
    EXPECT_TRUE(d.Lignes().empty());
    // Every other reader of the definitions meets the same file: nothing more is told.
    EXPECT_TRUE(d.ValideMotSaisi("CHIEN"));
    Lignes choix;
    d.DefinitionsChoix(2, choix);
    EXPECT_TRUE(choix.empty());
    EXPECT_EQ(d.MarqueMotJoue("MAISON"), 0);
    EXPECT_TRUE(d.LignesImprimees(1, 1).empty());
    if (c.raison == nullptr) {
        EXPECT_EQ(b.fenetres.dits, Lignes{});
    } else {
        ASSERT_EQ(b.fenetres.dits.size(), 1u) << ::testing::PrintToString(b.fenetres.dits);
        const std::string& message = b.fenetres.dits[0];
        EXPECT_NE(message.find(std::string("Razuvir/") + c.fichier), std::string::npos) << message;
        EXPECT_NE(message.find(c.raison), std::string::npos) << message;
    }
    if (tube) {
        EXPECT_FALSE(tube->Fin()) << "le tube nommé a été ouvert";
    }

    // The file mended: the definitions of the same word come, nothing more is told.
    tube.reset();
    refus.reset();
    std::filesystem::remove_all(chemin);
    std::filesystem::rename(sain, chemin);
    EXPECT_TRUE(d.ValideMotSaisi("CHAT"));
    EXPECT_EQ(b.Textes(), (Lignes{kTextes[1], kTextes[2], kTextes[4]}));
    EXPECT_EQ(b.fenetres.dits.size(), c.raison == nullptr ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    DefinitionsArbitrage, FichierInutilisable,
    ::testing::Values(
        CasFichierInutilisable{"Dossier", "Razuvir.002", CasFichierInutilisable::Dossier, "c'est un dossier, pas un fichier"},
        CasFichierInutilisable{"Tube", "Razuvir.003", CasFichierInutilisable::Tube, "c'est un tube nommé (FIFO), pas un fichier"},
        CasFichierInutilisable{"Refuse", "Razuvir.004", CasFichierInutilisable::Refuse, "n'a pas pu être lu"},
        CasFichierInutilisable{"Endommage", "Razuvir.002", CasFichierInutilisable::Vide, "est endommagé"},
        CasFichierInutilisable{"Absent", "Razuvir.004", CasFichierInutilisable::Absent, nullptr}),
    [](const ::testing::TestParamInfo<CasFichierInutilisable>& i) { return std::string(i.param.quoi); });

TEST(DefinitionsArbitrage, DefinitionsVoisines) {
    Banc b;
    DefinitionsArbitrage& d = *b.defs;
    d.DefinitionsDuMot("CHAT");
    d.Selectionne(0);
    d.DefinitionsVoisines();
    EXPECT_EQ(b.Numeros(), (std::vector<int32_t>{1, 2}));  // the texts that begin like "cha"
    EXPECT_EQ(d.Selection(), 0);
    // The first text of the file has no line before it.
    d.DefinitionsDuMot("AIMER");
    d.DefinitionsVoisines();
    EXPECT_EQ(b.Numeros(), (std::vector<int32_t>{0}));
    EXPECT_EQ(d.Selection(), 0);
    // A selected text after others of its kind is selected again, below them.
    d.EffaceDefinitions();
    d.AfficheDefinitions(1, false, true);
    d.Selectionne(1);
    d.DefinitionsVoisines();
    EXPECT_EQ(b.Numeros(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(d.Selection(), 1);
}

TEST(DefinitionsArbitrage, BoutonsDeConjugaison) {
    Banc b;
    DefinitionsArbitrage& d = *b.defs;
    EXPECT_FALSE(d.BoutonConjugaison().legende1.has_value());  // nothing selected
    d.DefinitionsDuMot("AIMER");
    const consultation::BoutonsConjugaison v = d.BoutonConjugaison();
    EXPECT_EQ(v.legende1, "&Tableau n\xC2\xB0 : 12");
    EXPECT_EQ(v.legende2, "T&ableau n\xC2\xB0 : 34");
    EXPECT_TRUE(v.actif1 && v.actif2);
    EXPECT_EQ(v.verbe, "aimer");
    d.DefinitionsDuMot("KA");
    const consultation::BoutonsConjugaison n = d.BoutonConjugaison();
    EXPECT_EQ(n.legende1, consultation::kLegendeTableau);
    EXPECT_EQ(n.legende2, consultation::kLegendeTableau);
    EXPECT_FALSE(n.actif1 || n.actif2);
}

TEST(DefinitionsArbitrage, CompletionDuMotSaisi) {
    Banc b;
    DefinitionsArbitrage& d = *b.defs;
    struct Cas {
        std::string prefixe;
        Lignes mots;
        bool valide;
        std::string reste;
    };
    const Cas cas[] = {
        {"CH", {"CHAT", "CHIEN"}, false, "CH"}, {"CHI", {"CHIEN"}, true, "CHI"}, {"CHX", {}, false, "CH"},
        {"K", {"KA"}, true, "K"},              {"U", {}, false, ""},             {"M", {"MAISON"}, true, "M"},
        // One letter starts at the pair of that letter and A: no word begins with CA.
        {"C", {}, false, ""},
    };
    for (const Cas& c : cas) {
        std::string prefixe = c.prefixe;
        bool valide = false;
        EXPECT_EQ(d.ListeMotsSaisis(prefixe, kMaxMotsCompletion, valide), c.mots) << c.prefixe;
        EXPECT_EQ(valide, c.valide) << c.prefixe;
        EXPECT_EQ(prefixe, c.reste) << c.prefixe;
    }
    std::string prefixe = "CH";
    bool valide = false;
    EXPECT_EQ(d.ListeMotsSaisis(prefixe, 1, valide), (Lignes{"CHAT"}));
}

TEST(DefinitionsArbitrage, MotPeuCourant) {
    struct Cas {
        const char* ligne;
        bool peuCourant;
    };
    const Cas cas[] = {
        {"*chat* n.m.", false},
        {"*LE CHAT* n.m. +Zoologie+", false},
        {"*chat* a 3 pattes", true},
        {"*chat* Voir >chien", true},
        {"*ka* (\xC9gypte)", true},
        {"*ka* n.m. +ancien: bla+", true},
        {"*ka* n.m. (+Zool.+)", false},
        {"*ka* n.m. (5)", true},
        {"*ka* = double", true},
    };
    for (const Cas& c : cas) EXPECT_EQ(MotPeuCourant(c.ligne), c.peuCourant) << c.ligne;
    Banc b;
    EXPECT_EQ(b.defs->MarqueMotPeuCourant(0), 0);
    EXPECT_EQ(b.defs->MarqueMotPeuCourant(4), 1);
    EXPECT_EQ(b.defs->MarqueMotPeuCourant(-1), 0);
}

// The definitions built for the default list: a plain common word is not uncommon, and uncommon
// words are a small share of the list (the game printout defines only those by default).
TEST(DefinitionsArbitrage, MotsPeuCourantsDeLaListeParDefaut) {
    const essais_extras::ListeParDefautDefinie liste("Razuvir.002");
    if (!liste.defs) KB_SANS_DONNEES_INSTALLEES("KB_REP_INSTALL");
    DefinitionsArbitrage& defs = *liste.defs;
    for (const char* mot : {"MAISON", "AIMER", "AIMIONS", "CHEVAL", "CHEVAUX", "BEAU", "BELLES", "GRAND", "VITE",
                            "SOURIRE", "ETE", "PARLER", "MANGEAIENT", "AMI"}) {
        const int32_t n = defs.NumeroMot(mot, false, true, true);
        ASSERT_GE(n, 0) << mot;
        EXPECT_EQ(defs.MarqueMotPeuCourant(n), 0) << mot;
    }
    // A word as a played move keeps it: jokers in lower case, the rest of its buffer zeros.
    const char ba[8] = {'b', 'A'}, maison[8] = {'M', 'a', 'I', 'S', 'O', 'N'};
    EXPECT_EQ(defs.MarqueMotJoue(std::string_view(ba, sizeof ba)), 1);
    EXPECT_EQ(defs.MarqueMotJoue(std::string_view(maison, sizeof maison)), 0);
    const uint32_t nbMots = liste.NbMots();
    int lus = 0, peuCourants = 0;
    for (uint32_t n = 0; n < nbMots; n += 97, ++lus) peuCourants += defs.MarqueMotPeuCourant(int32_t(n));
    const double part = double(peuCourants) / lus;
    std::printf("Mots peu courants : %.2f %% (%d sur %d)\n", 100 * part, peuCourants, lus);
    EXPECT_LT(part, 0.05);
}

TEST(DefinitionsArbitrage, ChoixEtImpression) {
    Banc b;
    DefinitionsArbitrage& d = *b.defs;
    Lignes lignes;
    EXPECT_TRUE(d.DefinitionsChoix(1, lignes));
    EXPECT_EQ(lignes, (Lignes{kTextes[1], kTextes[2]}));
    lignes.clear();
    EXPECT_FALSE(d.DefinitionsChoix(1, lignes));  // the number shown last
    EXPECT_FALSE(d.DefinitionsChoix(-1, lignes));
    EXPECT_TRUE(lignes.empty());

    EXPECT_EQ(d.LignesImprimees(1, 3),
              (Lignes{"  3: " + kTextes[1], "     " + kTextes[2], "     " + kTextes[4]}));
    EXPECT_TRUE(d.LignesImprimees(-1, 3).empty());
    EXPECT_EQ(b.fenetres.montrees, 0);

    const PlaceImpression ici = PlaceDefinitionsImprimees(3, 2.0, 100, 1000, 50);
    EXPECT_FALSE(ici.nouvellePage);
    EXPECT_EQ(ici.y, 100);
    EXPECT_EQ(ici.suivant, 250);
    const PlaceImpression page = PlaceDefinitionsImprimees(3, 2.0, 800, 1000, 50);
    EXPECT_TRUE(page.nouvellePage);
    EXPECT_EQ(page.y, 100);
    EXPECT_EQ(page.suivant, 250);
}

}  // namespace

namespace {

// The printed entries of words of the default list: the word's own text first, then the texts
// its cross-references bring, never one text twice (synonyms pointing at each other brought
// ABÎMER and AMOCHER again and again into CASSER's entry).
TEST(DefinitionsArbitrage, ImpressionSansRepetitionDeRenvois) {
    const essais_extras::ListeParDefautDefinie liste("Razuvir.002");
    if (!liste.defs) KB_SANS_DONNEES_INSTALLEES("KB_REP_INSTALL");
    DefinitionsArbitrage& defs = *liste.defs;
    for (const char* mot : {"CASSER", "BRISER", "DETERIORER", "AIMER"}) {
        const int32_t n = defs.NumeroMot(mot, false, true, true);
        ASSERT_GE(n, 0) << mot;
        const Lignes l = defs.LignesImprimees(n, 1);
        ASSERT_FALSE(l.empty()) << mot;
        std::string tete = "  1: *" + std::string(mot) + "*";
        if (std::string(mot) == "DETERIORER") tete = "  1: *D\xC9T\xC9RIORER*";
        EXPECT_EQ(l[0].substr(0, tete.size()), tete) << l[0];
        std::set<std::string> vues;
        for (const std::string& x : l) EXPECT_TRUE(vues.insert(x.substr(5)).second) << mot << " : " << x;
    }
}

}  // namespace
