/*
 * Tests the word graph, which takes three bytes per node, from small built lists up to the default
 * list on disk. VerifieContreListe does most of the comparing: it holds the walk, the lookup, the
 * word numbers and the pair index against a sorted list of the same words. ValideGraphe is tried
 * on rearranged, oversized, damaged and random graphs, and the random ones are walked only once it
 * accepts them. The file tests scramble a graph, write it and read it back. PasseVariable replaces
 * state that the library keeps between calls, so its test ends by handing over a null graph.
 */
#include "outils/graphe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <set>

#include "aides_essais.h"
#include "outils/definitions.h"
#include "outils/ruriva.h"
#include "tests/plateforme/donnees_installees.h"
#include "tests/plateforme/fichier_illisible.h"

namespace {

using essais::ConstruitGraphe;
using essais::NbNoeuds;
using graphe::CodeGraphe;

// Words chosen for the edge cases: a one-letter word on the first letter, a two-letter word that
// is also a prefix, prefixes that are not words, a letter (Q) with words and pairs without.
const std::vector<std::string> kMots = {"A",     "AA",   "AAS",  "AB",   "ABACA", "ABAQUE", "ABATS", "BE",
                                        "BEE",   "BEES", "DE",   "DES",  "DESSUS", "QI",    "ZOO",   "ZOOS",
                                        "ABRACADABRANTESQUEMEN"};

// Checks a graph against its sorted word list, used as an independent reference.
void VerifieContreListe(const std::vector<uint8_t>& g, const std::vector<std::string>& tries, size_t pas = 1) {
    // `tries` must be sorted and free of duplicates, since word numbers and MotsAvant are compared
    // with positions in it, counted from 0. `pas` thins out the checks word by word; the walk and
    // the 676 letter pairs are still compared in full.
    const uint8_t* base = g.data();
    const graphe::IndexDeuxLettres index = graphe::ConstruitIndexDeuxLettres(base, NbNoeuds(g));
    // Counts taken in one pass (size known) and on demand (size unknown, as in the library).
    graphe::ComptesMots comptes(base, NbNoeuds(g));
    graphe::ComptesMots comptesADemande(base);
    // Walk = the sorted list.
    ASSERT_EQ(essais::MotsDuGraphe(g), tries);
    for (size_t i = 0; i < tries.size(); i += pas) {
        const std::string& mot = tries[i];
        // The first pointer is the sibling list to start in, the second the start of the graph,
        // from which child numbers count. They are equal here because the root list begins at node
        // 0.
        EXPECT_TRUE(graphe::MotExistant(mot.c_str(), base, base)) << mot;
        // One-letter words have no number, yet they keep their place in the order: with A at 0, AA
        // gets 1.
        const int32_t numero = mot.size() < 2 ? -1 : int32_t(i);
        EXPECT_EQ(definitions::NumeroMot(mot.c_str(), comptes, index, nullptr), numero) << mot;
        EXPECT_EQ(definitions::NumeroMot(mot.c_str(), comptesADemande, index, nullptr), numero) << mot;
        // Near misses, judged by the sorted list.
        for (std::string voisin : {mot + "E", mot.substr(0, mot.size() - 1), mot + "S"}) {
            // Raising the last letter makes near misses: AB gives ABF, B and ABT. Some land on
            // another word, such as AAS, cut to AA and raised to AB, so the expected answer has to
            // come from the list. A final Z stays, as the character after it is no letter. A
            // one-letter word cut to nothing stays empty and must not be found.
            if (!voisin.empty() && voisin.back() < 'Z') voisin.back() = static_cast<char>(voisin.back() + 1);
            const auto trouve = std::lower_bound(tries.begin(), tries.end(), voisin);
            const bool attendu = trouve != tries.end() && *trouve == voisin;
            EXPECT_EQ(graphe::MotExistant(voisin.c_str(), base, base), attendu) << voisin;
            const int32_t rang = attendu && voisin.size() >= 2 ? int32_t(trouve - tries.begin()) : -1;
            EXPECT_EQ(definitions::NumeroMot(voisin.c_str(), comptes, index, nullptr), rang) << voisin;
        }
    }
    for (char a = 'A'; a <= 'Z'; ++a)
        for (char b = 'A'; b <= 'Z'; ++b) {
            const int paire = graphe::IndexDeuxLettres::Paire(a, b);
            const std::string prefixe{a, b};
            const auto premier = std::lower_bound(tries.begin(), tries.end(), prefixe);
            // lower_bound gives the first word not below the pair, so if a word starts with these
            // two letters, it is this one. A lone A is shorter than the pair and does not match.
            const bool existe = premier != tries.end() && premier->compare(0, 2, prefixe) == 0;
            SCOPED_TRACE(prefixe);
            if (!existe) {
                // Node 0 is the A of the root and never a second letter, so 0 can stand for a
                // missing pair. MotsAvant alone cannot tell: it is also 0 for a real pair that
                // opens the list.
                EXPECT_EQ(index.Noeud[paire], 0);
                EXPECT_EQ(index.MotsAvant[paire], 0);
                EXPECT_EQ(index.NumeroNoeud[paire], 0);
                EXPECT_EQ(index.AdresseNoeud(base, paire), nullptr);
                continue;
            }
            EXPECT_EQ(index.MotsAvant[paire], premier - tries.begin());
            // Noeud is a byte offset and NumeroNoeud a node number: node 30 starts at byte 90.
            EXPECT_EQ(index.Noeud[paire], index.NumeroNoeud[paire] * 3);
            const uint8_t* n = index.AdresseNoeud(base, paire);
            // Fatal, because the lines below read through n.
            ASSERT_NE(n, nullptr);
            EXPECT_EQ(graphe::LettreCar(n), b);
            // The rest of a word below the pair's node.
            if (premier->size() > 2 && graphe::Fils(n) != 0) {
                EXPECT_TRUE(graphe::MotExistant(premier->c_str() + 2, graphe::Noeud(base, graphe::Fils(n)), base));
            }
        }
}

std::vector<std::string> Tries(std::vector<std::string> mots) {
    std::sort(mots.begin(), mots.end());
    // std::unique drops equal neighbours only, so the sort has to come first. A repeated word left
    // in would shift the rank of those after it.
    mots.erase(std::unique(mots.begin(), mots.end()), mots.end());
    return mots;
}

TEST(Graphe, PetiteListeContreSaListeTriee) {
    const auto g = ConstruitGraphe(kMots);
    ASSERT_EQ(graphe::ValideGraphe(g.data(), g.size()), CodeGraphe::Ok);
    VerifieContreListe(g, Tries(kMots));
}

// The same graph with its sibling lists laid out in reverse order, so that children come before
// their parents (the format allows any layout).
std::vector<uint8_t> ListesALEnvers(const std::vector<uint8_t>& g) {
    // Works in two passes, new numbers first and the copy second, because a node can be written
    // only when the new place of its child list is known. It relies on each node after the root
    // belonging to exactly one child list that some node points to; otherwise places would run
    // past n or stay at 0.
    const uint32_t n = static_cast<uint32_t>(NbNoeuds(g));
    std::vector<uint32_t> debuts;
    for (uint32_t i = 0; i < n; ++i)
        if (graphe::Fils(&g[i * 3]) != 0) debuts.push_back(graphe::Fils(&g[i * 3]));
    std::sort(debuts.begin(), debuts.end());
    // Several nodes may share one child list, which then turns up more than once here. Placing it
    // twice would use up numbers that the graph does not have.
    debuts.erase(std::unique(debuts.begin(), debuts.end()), debuts.end());
    std::vector<uint32_t> nouveau(n);
    // The 26 root nodes keep their numbers, since the root must stand at the start, from A to Z.
    for (uint32_t i = 0; i < 26; ++i) nouveau[i] = i;
    uint32_t place = 26;
    for (auto it = debuts.rbegin(); it != debuts.rend(); ++it) {
        uint32_t j = *it;
        // Siblings stay side by side and in order, because a list is read forwards up to its
        // last-brother mark. The test looks at the node just placed and then moves j on.
        do nouveau[j] = place++;
        while (!graphe::DernierFrere(&g[3 * j++]));
    }
    std::vector<uint8_t> r(g.size());
    for (uint32_t i = 0; i < n; ++i) {
        const uint8_t* p = &g[i * 3];
        const uint32_t fils = graphe::Fils(p);
        graphe::EcritNoeud(&r[nouveau[i] * 3], fils != 0 ? nouveau[fils] : 0, graphe::Lettre(p), graphe::FinDeMot(p),
                           graphe::DernierFrere(p));
    }
    return r;
}

TEST(Graphe, DispositionQuelconqueDesListes) {
    const auto g = ListesALEnvers(ConstruitGraphe(kMots));
    // Guards the test itself: if the rearranging changed nothing, the checks below would only
    // repeat those of the first test.
    ASSERT_NE(g, ConstruitGraphe(kMots));
    ASSERT_EQ(graphe::ValideGraphe(g.data(), g.size()), CodeGraphe::Ok);
    VerifieContreListe(g, Tries(kMots));
    // A word of 22 letters is refused in this layout too.
    const auto trop = ListesALEnvers(ConstruitGraphe({"AB", std::string(22, 'Z')}));
    EXPECT_EQ(graphe::ValideGraphe(trop.data(), trop.size()), CodeGraphe::TropProfond);
    // 21 letters is the longest word accepted, so both sides of the limit are tried.
    const auto juste = ListesALEnvers(ConstruitGraphe({"AB", std::string(21, 'Z')}));
    EXPECT_EQ(graphe::ValideGraphe(juste.data(), juste.size()), CodeGraphe::Ok);
}

// A graph of a few hundred nodes may stand for billions of words: refused past the bound, in both
// layouts, before any reader walks it.
TEST(Graphe, TropDeMotsRefuse) {
    // The nodes of one list all lead to the next, so k lists give 26^2 + ... + 26^(k+1) words,
    // single letters not being words. For 3 lists that is 676 + 17,576 + 456,976 = 475,228, and
    // the bound of 2,000,000 falls between 3 and 4 lists. With 20 lists the longest word has 21
    // letters, which is allowed, so it is the word count and not the depth that refuses the graph.
    struct Cas {
        uint32_t nbListes;
        CodeGraphe code;
    } cas[] = {
        {3, CodeGraphe::Ok},           // 475,228 words
        {4, CodeGraphe::TropDeMots},   // 12,356,604 words
        {20, CodeGraphe::TropDeMots},  // 546 nodes, about 26^21 words
    };
    for (const Cas& c : cas) {
        const auto g = essais::GrapheDeListesPartagees(c.nbListes);
        EXPECT_EQ(graphe::ValideGraphe(g.data(), g.size()), c.code) << c.nbListes;
        const auto envers = ListesALEnvers(g);
        EXPECT_EQ(graphe::ValideGraphe(envers.data(), envers.size()), c.code) << c.nbListes << " à l'envers";
    }
    // The root and 20 lists of 26 nodes each: 21 * 26 = 546.
    EXPECT_EQ(essais::GrapheDeListesPartagees(20).size(), 546u * 3);
    // Suite(0) counts the words from the list at node 0, hence the whole graph. No node count is
    // given, so the counting is done on demand.
    EXPECT_EQ(graphe::ComptesMots(essais::GrapheDeListesPartagees(3).data()).Suite(0), 475228u);
    EXPECT_STREQ(graphe::MessageErreurGraphe(CodeGraphe::TropDeMots),
                 "Le fichier de la liste de mots est endommagé : il contient plus de 2 000 000 de mots.");
}

TEST(Graphe, CasLimitesDeLaRecherche) {
    const auto g = ConstruitGraphe(kMots);
    const uint8_t* b = g.data();
    struct Cas {
        const char* mot;
        bool trouve;
    };
    // The escape \xC9 ends before T, which is no hexadecimal digit. Such bytes are negative where
    // char is signed, so a letter index taken from them must be checked at both ends.
    for (const Cas& c : std::initializer_list<Cas>{{"", false},
                                                   {"ABA", false},      // a prefix only
                                                   {"ABATSS", false},   // longer than the path
                                                   {"ZOOSS", false},
                                                   {"aa", false},       // lower case
                                                   {"A-", false},
                                                   {"AB ", false},
                                                   {"\xC9T\xC9", false},
                                                   {"A", true},
                                                   {"QI", true},
                                                   {"ABRACADABRANTESQUEMEN", true},
                                                   {"ABRACADABRANTESQUEMENT", false}}) {
        EXPECT_EQ(graphe::MotExistant(c.mot, b, b), c.trouve) << c.mot;
        // The unqualified name reaches the global function, which must agree with the one in
        // namespace graphe.
        EXPECT_EQ(MotExistant(c.mot, b, b), c.trouve) << c.mot;
    }
    EXPECT_FALSE(graphe::MotExistant(nullptr, b, b));
}

TEST(Graphe, IndexDesPremieresPaires) {
    // With a one-letter word on A, the first pair counts it; without, the first pair has 0.
    auto index = graphe::ConstruitIndexDeuxLettres(ConstruitGraphe(kMots).data(), NbNoeuds(ConstruitGraphe(kMots)));
    EXPECT_EQ(index.MotsAvant[graphe::IndexDeuxLettres::Paire('A', 'A')], 1);
    const auto g = ConstruitGraphe({"AH", "AI", "BA"});
    index = graphe::ConstruitIndexDeuxLettres(g.data(), NbNoeuds(g));
    EXPECT_EQ(index.MotsAvant[graphe::IndexDeuxLettres::Paire('A', 'H')], 0);
    // AH and AI come before BA, hence 2.
    EXPECT_EQ(index.MotsAvant[graphe::IndexDeuxLettres::Paire('B', 'A')], 2);
    EXPECT_EQ(graphe::IndexDeuxLettres::Paire('a', 'B'), -1);
    // '[' directly follows 'Z' in ASCII. The -1 is no valid subscript, so a caller must test for
    // it before reading the tables.
    EXPECT_EQ(graphe::IndexDeuxLettres::Paire('A', '['), -1);
}

TEST(Graphe, ParcoursDepuisUnePaire) {
    const auto g = ConstruitGraphe(kMots);
    const auto index = graphe::ConstruitIndexDeuxLettres(g.data(), NbNoeuds(g));
    const auto noeudDE = static_cast<uint32_t>(index.NumeroNoeud[graphe::IndexDeuxLettres::Paire('D', 'E')]);
    graphe::ParcoursGraphe p(g.data(), NbNoeuds(g));

    // Only the pair's words.
    p.Demarre(noeudDE, 1, "D", false);
    std::vector<std::string> mots;
    while (p.MotSuivant()) mots.emplace_back(p.Chemin());
    EXPECT_EQ(mots, (std::vector<std::string>{"DE", "DES", "DESSUS"}));

    // Running on past the pair into the following first letters, as the completion does.
    const uint32_t suivants[1] = {'D' - 'A' + 1};
    p.Demarre(noeudDE, 1, "D", true, suivants);
    mots.clear();
    while (p.MotSuivant()) mots.emplace_back(p.Chemin());
    EXPECT_EQ(mots, (std::vector<std::string>{"DE", "DES", "DESSUS", "QI", "ZOO", "ZOOS"}));

    // Skipping the words below a node.
    graphe::ParcoursGraphe q(g.data(), NbNoeuds(g));
    mots.clear();
    while (q.Suivant()) {
        // Suivant stops on each node, not just on words. Skipping at A leaves out AA and the rest
        // below it, but not A itself, whose end mark is read on the next line.
        if (q.Profondeur() == 0 && q.Chemin()[0] != 'B') q.SauteSousArbre();
        if (q.EstFinDeMot()) mots.emplace_back(q.Chemin());
    }
    EXPECT_EQ(mots, (std::vector<std::string>{"A", "BE", "BEE", "BEES"}));
    // Words in the skipped parts are not counted.
    EXPECT_EQ(q.MotsVus(), 4u);
}

// --- Checking damaged graphs.

std::vector<uint8_t> Modifie(std::vector<uint8_t> g, uint32_t noeud, uint32_t fils, int lettre, bool fin, bool dernier) {
    // g is the function's own copy, so `bon` stays whole for the other cases.
    graphe::EcritNoeud(&g[noeud * 3], fils, lettre, fin, dernier);
    return g;
}

TEST(Graphe, GraphesEndommagesRefuses) {
    const auto bon = ConstruitGraphe(kMots);
    const uint32_t n = static_cast<uint32_t>(NbNoeuds(bon));
    const uint8_t* b = bon.data();
    // The first child list of A (node 26 onwards) and its first node.
    const uint32_t filsA = graphe::Fils(b);
    // A result of 0 would mean that A has no children, and the cases below would then damage the
    // root instead of a child list.
    ASSERT_GE(filsA, 26u);

    // Z followed by a chain of one node per level: a word of 1 + longueur letters.
    auto chaine = [&](uint32_t longueur) {
        std::vector<uint8_t> g = bon;
        g.resize((n + longueur) * 3);
        // Node 25 is the Z of the root. Its link now leads to the chain at n, so the old nodes
        // below Z are no longer reached. A chain of 21 makes a word of 22 letters, refused; a
        // chain of 20 makes one of 21, accepted.
        g = Modifie(g, 25, n, 25, false, true);
        for (uint32_t i = 0; i < longueur; ++i)
            g = Modifie(g, n + i, i + 1 < longueur ? n + i + 1 : 0, 4, i + 1 == longueur, true);
        return g;
    };
    const auto profond = chaine(21);
    const auto vingtEtUn = chaine(20);

    std::vector<uint8_t> tropGrand(static_cast<size_t>(graphe::kMaxNoeuds + 1) * 3, 0);
    // The front is a valid graph, so only the number of nodes can be at fault.
    std::copy(bon.begin(), bon.end(), tropGrand.begin());

    struct Cas {
        const char* nom;
        std::vector<uint8_t> octets;
        CodeGraphe code;
    };
    // Node 3 is the root's D, at byte 9, and node 25 its Z, at byte 75. Nodes run from 0 to n - 1,
    // so a child n is the first one outside. Node filsA is the second letter of AA and is followed
    // by a B, so giving it the letter D breaks the order. A node that is its own child makes an
    // endless path, which is reported as too deep.
    const std::vector<Cas> cas = {
        {"vide", {}, CodeGraphe::TailleInvalide},
        {"tronque", std::vector<uint8_t>(bon.begin(), bon.end() - 1), CodeGraphe::TailleInvalide},
        {"trop de noeuds", tropGrand, CodeGraphe::TropDeNoeuds},
        {"moins de 26 noeuds", std::vector<uint8_t>(bon.begin(), bon.begin() + 25 * 3), CodeGraphe::RacineInvalide},
        {"racine dans le desordre", Modifie(bon, 3, 0, 4, false, false), CodeGraphe::RacineInvalide},
        {"racine terminee trop tot", Modifie(bon, 3, graphe::Fils(b + 9), 3, false, true), CodeGraphe::RacineInvalide},
        {"racine non terminee", Modifie(bon, 25, graphe::Fils(b + 75), 25, false, false), CodeGraphe::RacineInvalide},
        {"lettre inconnue", Modifie(bon, filsA, graphe::Fils(b + filsA * 3), 26, true, false), CodeGraphe::LettreInvalide},
        {"fils hors graphe", Modifie(bon, filsA, n, 0, true, false), CodeGraphe::FilsHorsGraphe},
        {"fils maximal", Modifie(bon, filsA, 0x1FFFF, 0, true, false), CodeGraphe::FilsHorsGraphe},
        {"freres desordonnes", Modifie(bon, filsA, graphe::Fils(b + filsA * 3), 3, true, false), CodeGraphe::OrdreInvalide},
        {"derniere liste ouverte", Modifie(bon, n - 1, 0, graphe::Lettre(b + (n - 1) * 3), true, false),
         CodeGraphe::ListeNonTerminee},
        {"boucle", Modifie(bon, filsA, filsA, 0, true, false), CodeGraphe::TropProfond},
        {"mot de 22 lettres", profond, CodeGraphe::TropProfond},
        {"mot de 21 lettres", vingtEtUn, CodeGraphe::Ok},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(graphe::ValideGraphe(c.octets.data(), c.octets.size()), c.code) << c.nom;
        // The bare sentence, with no reason given, is not accepted for the codes in the table, so
        // a code added there needs its own text.
        EXPECT_STRNE(graphe::MessageErreurGraphe(c.code), "Le fichier de la liste de mots est endommagé.") << c.nom;
    }
}

// Random bytes, and a valid graph with random bytes changed: refused, or walked without fault.
TEST(Graphe, OctetsAleatoiresSansPlantage) {
    // The fixed seed lets a failing trial be repeated with the same build.
    std::mt19937 alea(12345);
    const auto bon = ConstruitGraphe(kMots);
    int acceptes = 0;
    for (int essai = 0; essai < 3000; ++essai) {
        std::vector<uint8_t> g;
        if (essai % 3 == 0) {
            // Up to 199 nodes plus 0 to 2 loose bytes, so incomplete nodes and empty graphs come
            // up too.
            g.resize((alea() % 200) * 3 + alea() % 3);
            for (uint8_t& o : g) o = static_cast<uint8_t>(alea());
        } else {
            g = bon;
            // Flips 1 to 4 single bits. The size stays right and much of the structure survives,
            // so a share of these graphs passes the validation.
            for (int k = 0; k < 1 + essai % 4; ++k) g[alea() % g.size()] ^= static_cast<uint8_t>(1u << (alea() % 8));
        }
        // A refused graph must not be walked: its links may lead outside the bytes.
        if (graphe::ValideGraphe(g.data(), g.size()) != CodeGraphe::Ok) continue;
        ++acceptes;
        // An accepted graph walks in strictly ascending order, and every walked word is found.
        const auto mots = essais::MotsDuGraphe(g);
        EXPECT_TRUE(std::is_sorted(mots.begin(), mots.end()));
        const auto index = graphe::ConstruitIndexDeuxLettres(g.data(), NbNoeuds(g));
        graphe::ComptesMots comptes(g.data());
        for (size_t i = 0; i < mots.size(); ++i) {
            EXPECT_TRUE(graphe::MotExistant(mots[i].c_str(), g.data(), g.data()));
            if (mots[i].size() >= 2) {
                EXPECT_EQ(definitions::NumeroMot(mots[i].c_str(), comptes, index, nullptr), int32_t(i)) << mots[i];
            }
        }
    }
    // Without this the test would also pass if the validation refused everything.
    EXPECT_GT(acceptes, 100);
}

// --- Files.

TEST(Graphe, LectureDUnFichierBrouille) {
    essais::DossierTemporaire dossier;
    const auto g = ConstruitGraphe(kMots);
    auto brouille = g;
    // XOR undoes itself: the same key applied from the same position gives back the plain bytes.
    // Position 0 is the start of the file.
    brouillage::XorListe(brouillage::SchemaListe::Editions7et8, brouille.data(), brouille.size(), 0);
    essais::EcritFichier(dossier / "liste.dwl", brouille);

    std::vector<uint8_t> lu;
    EXPECT_EQ(graphe::LitFichierGraphe(dossier / "liste.dwl", brouillage::SchemaListe::Editions7et8, lu), CodeGraphe::Ok);
    EXPECT_EQ(lu, g);

    // Failures leave the caller's graph as it was.
    const auto avant = lu;
    EXPECT_EQ(graphe::LitFichierGraphe(dossier / "absent.dwl", brouillage::SchemaListe::Editions7et8, lu),
              CodeGraphe::FichierIntrouvable);
    // The size is still a multiple of 3, so the wrong key first shows in the root nodes.
    EXPECT_EQ(graphe::LitFichierGraphe(dossier / "liste.dwl", brouillage::SchemaListe::Edition6, lu),
              CodeGraphe::RacineInvalide);
    essais::EcritFichier(dossier / "tronque.dwl", std::vector<uint8_t>(brouille.begin(), brouille.end() - 2));
    EXPECT_EQ(graphe::LitFichierGraphe(dossier / "tronque.dwl", brouillage::SchemaListe::Editions7et8, lu),
              CodeGraphe::TailleInvalide);
    // The bytes are zeros, which make a bad root as well. Getting TropDeNoeuds shows that the size
    // is judged first.
    essais::EcritFichier(dossier / "enorme.dwl", std::vector<uint8_t>(3 * (graphe::kMaxNoeuds + 1)));
    EXPECT_EQ(graphe::LitFichierGraphe(dossier / "enorme.dwl", brouillage::SchemaListe::Aucun, lu),
              CodeGraphe::TropDeNoeuds);
    // A folder in the list's place is named as such, not taken for a file of too many nodes.
    EXPECT_EQ(graphe::LitFichierGraphe(dossier.Chemin(), brouillage::SchemaListe::Aucun, lu), CodeGraphe::Dossier);
    EXPECT_STREQ(graphe::MessageErreurGraphe(CodeGraphe::Dossier), "Un dossier porte le nom du fichier de la liste de mots.");
    // A named pipe in its place is named too, and never opened (its open would wait for a writer).
    {
        essais::TubeGuette tube(dossier / "tube.dwl");
        ASSERT_TRUE(tube.Pose());
        EXPECT_EQ(graphe::LitFichierGraphe(dossier / "tube.dwl", brouillage::SchemaListe::Aucun, lu), CodeGraphe::PasUnFichier);
        EXPECT_FALSE(tube.Fin()) << "tube ouvert";
    }
    EXPECT_EQ(graphe::MessageFichierGraphe("Razuvir.021", CodeGraphe::PasUnFichier),
              "Le fichier Razuvir.021 ne peut pas être lu : c'est un tube nommé (FIFO) ou un périphérique, pas un fichier.");
    // One comparison covers the failures above, as nothing else writes to lu in between.
    EXPECT_EQ(lu, avant);
}

TEST(Graphe, XorParCompteursIdentiqueALaCle) {
    // CleListe gives the key one byte at a time and serves as the reference for XorListe. The last
    // position does not fit in 32 bits, so both must count in 64.
    for (auto schema : {brouillage::SchemaListe::Editions7et8, brouillage::SchemaListe::Edition6}) {
        for (uint64_t position : {uint64_t{0}, uint64_t{1}, uint64_t{1023}, uint64_t{9699689}, (uint64_t{1} << 33) + 7}) {
            std::vector<uint8_t> octets(5000);
            for (size_t i = 0; i < octets.size(); ++i) octets[i] = static_cast<uint8_t>(i * 7);
            auto attendu = octets;
            for (size_t i = 0; i < attendu.size(); ++i) attendu[i] ^= brouillage::CleListe(schema, position + i);
            // In blocks of uneven sizes, as a reader may split the file.
            for (size_t debut = 0, bloc = 1; debut < octets.size(); debut += bloc, bloc = bloc * 3 + 1)
                brouillage::XorListe(schema, octets.data() + debut, std::min(bloc, octets.size() - debut),
                                     position + debut);
            // The blocks grow as 1, 4, 13, 40 and so on, and the ninth is cut to the 84 bytes
            // left. Where the cuts fall must not matter, as long as each call gets the position of
            // its own first byte.
            EXPECT_EQ(octets, attendu) << position;
        }
    }
}

// --- State handed over by PasseVariable.

TEST(Graphe, PasseVariableRemplaceTout) {
    const auto g1 = ConstruitGraphe(kMots);
    const auto g2 = ConstruitGraphe({"OUI", "NON"});
    const auto i1 = graphe::ConstruitIndexDeuxLettres(g1.data(), NbNoeuds(g1));
    const auto i2 = graphe::ConstruitIndexDeuxLettres(g2.data(), NbNoeuds(g2));
    // The library keeps the graph pointer itself, so g1 must live as long as it is in use. The
    // last argument switches the sound off: 1 here, 0 in the second call.
    PasseVariable(g1.data(), 0, i1.Noeud.data(), i1.MotsAvant.data(), i1.NumeroNoeud.data(), 1);
    EXPECT_EQ(graphe::GrapheRuriva(), g1.data());
    EXPECT_TRUE(graphe::SansSonRuriva());
    // Lower case is found here, unlike with graphe::MotExistant, because the word is put in
    // capitals before the search. A, AA, AAS, AB and ABACA come before it, hence 5.
    EXPECT_EQ(definitions::NumeroMot("abaque"), 5);
    EXPECT_EQ(std::string(definitions::FormeChercheeRuriva()), "ABAQUE");

    PasseVariable(g2.data(), 2, i2.Noeud.data(), i2.MotsAvant.data(), i2.NumeroNoeud.data(), 0);
    EXPECT_EQ(graphe::GrapheRuriva(), g2.data());
    EXPECT_EQ(graphe::TypeListeRuriva(), 2);
    EXPECT_FALSE(graphe::SansSonRuriva());
    EXPECT_EQ(graphe::IndexRuriva().Noeud, i2.Noeud);
    EXPECT_EQ(graphe::IndexRuriva().MotsAvant, i2.MotsAvant);
    EXPECT_EQ(graphe::IndexRuriva().NumeroNoeud, i2.NumeroNoeud);
    // This word had number 5 in the first graph, so -1 shows that nothing of it remains. In the
    // second, NON is 0 and OUI is 1.
    EXPECT_EQ(definitions::NumeroMot("ABAQUE"), -1);
    EXPECT_EQ(definitions::NumeroMot("OUI"), 1);

    // Null tables are empty tables; no graph numbers nothing.
    PasseVariable(nullptr, 0, nullptr, nullptr, nullptr, 0);
    EXPECT_EQ(graphe::IndexRuriva().NumeroNoeud, decltype(i1.NumeroNoeud){});
    EXPECT_EQ(definitions::NumeroMot("OUI"), -1);
}

// --- The default list of the install folder.

TEST(Graphe, ListeParDefaut) {
    if (essais::DossierInstall().empty()) KB_SANS_DONNEES_INSTALLEES("KB_REP_INSTALL n'est pas défini");
    std::vector<uint8_t> g;
    const CodeGraphe code =
        graphe::LitFichierGraphe(essais::CheminListeParDefaut(), brouillage::SchemaListe::Editions7et8, g);
    // Only an unset folder or an absent file counts as missing data. A list that is there but
    // refused fails on the next line.
    if (code == CodeGraphe::FichierIntrouvable) KB_SANS_DONNEES_INSTALLEES("liste par défaut absente");
    ASSERT_EQ(code, CodeGraphe::Ok) << graphe::MessageErreurGraphe(code);
    const auto mots = essais::MotsDuGraphe(g);
    ASSERT_GT(mots.size(), 1000u);
    // Looks for two neighbours that are not strictly ascending. Finding none means sorted and
    // without duplicates, as VerifieContreListe needs.
    ASSERT_TRUE(std::adjacent_find(mots.begin(), mots.end(), std::greater_equal<>()) == mots.end());
    // One word in 97 goes through the number and near-miss checks; the loop below also looks up
    // the words in between.
    VerifieContreListe(g, mots, 97);
    for (const std::string& mot : mots) ASSERT_TRUE(graphe::MotExistant(mot.c_str(), g.data(), g.data())) << mot;
}

}  // namespace
