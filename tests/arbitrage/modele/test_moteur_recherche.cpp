// Searches built on the walk: the search of a move with its gauge and marks, the top of tops,
// the word, score and claim searches of the second list, and the words read through a square.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "arbitrage/modele/mot_case.h"
#include "arbitrage/modele/provisoires.h"
#include "arbitrage/modele/recherche_mot.h"
#include "arbitrage/modele/version_marche.h"
#include "tests/arbitrage/modele/moteur_aides.h"
#include "tests/arbitrage/modele/moteur_parties.h"

namespace moteur_essais {
namespace {

std::vector<Trouvee> Annexe(const Moteur& m) {
    std::vector<Trouvee> v;
    for (int i = 0; i < m.listeAnnexe.nb; ++i) v.push_back(DeSolution(m.listeAnnexe[i]));
    return v;
}

bool MemesCases(const Grille& a, const Grille& b) {
    for (int i = 0; i < kNbCases; ++i) {
        if (a[i].Lettre != b[i].Lettre || a[i].NumCoup != b[i].NumCoup || a[i].Valeur != b[i].Valeur) return false;
        for (int d = 0; d < 2; ++d)
            if (a[i].sens[d].Masque != b[i].sens[d].Masque) return false;
    }
    return true;
}

class JaugeEnregistree : public Jauge {
public:
    void Montre(int maximum) override { evenements.push_back("montre " + std::to_string(maximum)); }
    void Position(int valeur) override { evenements.push_back(std::to_string(valeur)); }
    void Cache() override { evenements.push_back("cache"); }
    std::vector<std::string> evenements;
};

const std::vector<std::string> kMots = {"AS", "SA", "RAS", "RASE", "ARE", "ERA", "RE", "ES", "SE", "ASE", "TA", "AT"};

TEST(MoteurRecherche, RechercheCoupMarqueEtJauge) {
    // "7 sur 8": the gauge goes from 0 to 26, one step per letter kind of the bag, and hides.
    Banc b(kMots, "RASTE");
    b.partie->regles.septSurHuit = 1;
    for (int x = 0; x < kNbLettres; ++x) b.partie->lettres[x].dansSac = 0;
    b.partie->lettres[0].dansSac = 1;
    b.partie->lettres['E' - 'A' + 1].dansSac = 2;
    b.partie->lettres['Z' - 'A' + 1].dansSac = 1;
    JaugeEnregistree jauge;
    ContexteRecherche ctx;
    ctx.graphe = b.G();
    ctx.jauge = &jauge;
    int classements = 0;
    ctx.optimiseTops = [&](Moteur&, Partie&) { ++classements; };
    EXPECT_TRUE(b.moteur->RechercheCoup(*b.partie, ctx));
    EXPECT_EQ(jauge.evenements, (std::vector<std::string>{"montre 26", "0", "5", "26", "cache"}));
    EXPECT_EQ(classements, 1);
    EXPECT_EQ(b.partie->coups[0].cherche, 1);
    const int32_t n = b.moteur->resultats[0].nbPlacements;
    EXPECT_GT(n, 0);
    // A move already searched is not searched again.
    b.moteur->resultats[0].nbPlacements = -5;
    b.moteur->RechercheCoup(*b.partie, ctx);
    EXPECT_EQ(b.moteur->resultats[0].nbPlacements, -5);
}

TEST(MoteurRecherche, LaFormeDuGrapheEstFaiteUneFoisEtSertASonGrapheSeul) {
    // Nobody built the graph's form: the first search builds it and the next ones keep it.
    Banc b(kMots, "RASTE");
    b.Pose(Plateau({{7, 5, true, "TARE"}}));
    ASSERT_EQ(FormeGraphe::De(b.G()), nullptr);
    b.Cherche();
    const std::vector<Trouvee> attendu = b.Liste();
    ASSERT_GT(attendu.size(), 10u);
    const FormeGraphe* gardee = FormeGraphe::De(b.G());
    ASSERT_NE(gardee, nullptr);
    b.Cherche();
    EXPECT_EQ(FormeGraphe::De(b.G()), gardee);
    EXPECT_EQ(b.Liste(), attendu);
    // The form of another graph is never read for this one; the form its owner builds (as the
    // list loader does) is the one the walk reads, with the same placements in the same order.
    const std::vector<uint8_t> autre = essais::ConstruitGraphe({"TARES", "ZA", "RASE", "ETRE"});
    const FormeGraphe formeAutre(autre.data(), autre.size() / graphe::kTailleNoeud);
    b.Cherche();
    EXPECT_EQ(b.Liste(), attendu);
    {
        const FormeGraphe formePropre(b.G(), b.graphe.size() / graphe::kTailleNoeud);
        EXPECT_EQ(FormeGraphe::De(b.G()), &formePropre);
        b.Cherche();
        EXPECT_EQ(b.Liste(), attendu);
    }
    // Once the owner's form is gone, the graph is walked through a form of the engine's again.
    b.Cherche();
    EXPECT_EQ(b.Liste(), attendu);
    EXPECT_NE(FormeGraphe::De(b.G()), nullptr);
}

TEST(MoteurRecherche, UneListeChargeeALaPlaceDUneAutreEstParcourueParSaNouvelleForme) {
    // A list loaded where another was (in the same buffer) gets its form again from its loader:
    // the engine then finds the placements of the new list, none of the old one.
    const std::vector<std::string> ancienne = {"RATES", "TARES", "ASTER", "TRESSA"};
    const std::vector<std::string> nouvelle = {"ETRES", "ESTER", "RESTE"};
    const std::vector<Trouvee> attendu = [&] {
        Banc seul(nouvelle, "EERST");
        seul.Cherche();
        return seul.Liste();
    }();
    ASSERT_FALSE(attendu.empty());
    Banc b(ancienne, "EERST");
    FormeGraphe forme(b.G(), b.graphe.size() / graphe::kTailleNoeud);  // built by the loader
    b.Cherche();
    EXPECT_NE(b.Liste(), attendu);
    const std::vector<uint8_t> autre = essais::ConstruitGraphe(nouvelle);
    const uint8_t* avant = b.G();
    ASSERT_LE(autre.size(), b.graphe.capacity());
    b.graphe.assign(autre.begin(), autre.end());
    ASSERT_EQ(b.G(), avant) << "the new list must lie where the old one was";
    forme.Construit(b.G(), b.graphe.size() / graphe::kTailleNoeud);
    b.Cherche();
    EXPECT_EQ(b.Liste(), attendu);
}

TEST(MoteurRecherche, LaFormeDuGrapheSaitOuFinissentLesMotsSousChaqueNoeud) {
    // Bit j of an entry's lengths: a word ends j + 1 letters below its node, every end from
    // 9 letters below on in bit 8 (the walk with jokers keeps a start square below a prefix only
    // where one of them may end).
    const std::vector<uint8_t> g = essais::ConstruitGraphe({"AB", "ABC", "ABCDEFGHIJKLM", "BA", "BAC"});
    const FormeGraphe forme(g.data(), g.size() / graphe::kTailleNoeud);
    const uint64_t* e = forme.Noeuds();
    // The entry of the prefix `mot`, from the root list down each letter's rank among its siblings.
    auto entree = [&](const std::string& mot) {
        uint32_t premier = 0, lettres = forme.LettresRacine();
        uint64_t x = 0;
        for (char c : mot) {
            const int l = c - 'A';
            x = e[premier + uint32_t(std::popcount(lettres & ((1u << l) - 1)))];
            premier = uint32_t(x & kFormeFils);
            lettres = uint32_t(x >> 32);
        }
        return x;
    };
    const struct {
        const char* prefixe;
        uint32_t longueurs;
    } cas[] = {
        {"A", 0x103},       // AB, ABC, and 12 letters below
        {"AB", 0x101},      // ABC, and 11 below
        {"ABCD", 0x100},    // 9 below: the first length of bit 8
        {"ABCDE", 0x80},    // 8 below
        {"ABCDEFGHIJKL", 0x1},
        {"ABCDEFGHIJKLM", 0},
        {"B", 0x3},         // BA, BAC
        {"BAC", 0},
    };
    for (const auto& c : cas) EXPECT_EQ(SuitesDe(entree(c.prefixe)), c.longueurs) << c.prefixe;
    // The entries' other fields are as before: letters of the children and end of word.
    EXPECT_EQ(uint32_t(entree("AB") >> 32), 1u << ('C' - 'A'));
    EXPECT_NE(entree("AB") & kFormeFinDeMot, 0u);
    EXPECT_EQ(entree("ABCD") & kFormeFinDeMot, 0u);
}

TEST(MoteurRecherche, SansPlacementLeCoupResteACercher) {
    Banc b(kMots, "QQQ");
    ContexteRecherche ctx;
    ctx.graphe = b.G();
    EXPECT_FALSE(b.moteur->RechercheCoup(*b.partie, ctx));
    EXPECT_EQ(b.partie->coups[0].cherche, 0);
    EXPECT_EQ(b.moteur->resultats[0].nbPlacements, 0);
    EXPECT_EQ(b.moteur->resultats[0].solutions.nb, 0);
}

TEST(MoteurRecherche, TopDesTopsGardeEtRendLesResultatsDuCoup) {
    Banc b(kMots, "RAS");
    for (int x = 0; x < kNbLettres; ++x) b.partie->lettres[x].dansSac = 0;
    b.partie->lettres['S' - 'A' + 1].dansSac = 2;
    b.partie->lettres['E' - 'A' + 1].dansSac = 1;
    ContexteRecherche ctx;
    ctx.graphe = b.G();
    ASSERT_TRUE(b.moteur->RechercheCoup(*b.partie, ctx));
    const ResultatsCoup avant = b.moteur->resultats[0];
    b.moteur->TopDesTops(*b.partie, ctx);
    EXPECT_TRUE(b.moteur->topDesTopsAffiche);
    const ResultatsCoup& top = b.moteur->resultats[0];
    EXPECT_GT(top.nbPlacements, avant.nbPlacements);
    const auto liste = b.Liste();
    EXPECT_TRUE(std::any_of(liste.begin(), liste.end(), [](const Trouvee& t) { return t.mot == "RASE"; }));
    b.moteur->RestaureApresTopDesTops();
    EXPECT_FALSE(b.moteur->topDesTopsAffiche);
    const ResultatsCoup& apres = b.moteur->resultats[0];
    EXPECT_EQ(apres.nbPlacements, avant.nbPlacements);
    EXPECT_EQ(apres.solutions.nb, avant.solutions.nb);
    for (int s = 0; s <= std::max(apres.scores.Borne(), avant.scores.Borne()); ++s)
        EXPECT_EQ(apres.scores.Contient(s), avant.scores.Contient(s)) << s;
}

TEST(MoteurRecherche, TopDesTopsAvecReliquat) {
    // A full rack: with the remainder rule only placements made from the rack itself are kept
    // (those taking the bag's T are counted but neither listed nor reachable).
    Banc b(kMots, "RASEAAE");
    for (int x = 0; x < kNbLettres; ++x) b.partie->lettres[x].dansSac = 0;
    b.partie->lettres['T' - 'A' + 1].dansSac = 2;
    ContexteRecherche ctx;
    ctx.graphe = b.G();
    b.moteur->avecReliquat = true;
    b.moteur->TopDesTops(*b.partie, ctx);
    const ResultatsCoup& r = b.moteur->resultats[0];
    int compte[kNbLettres];
    ComptesDe("RASEAAE", compte);
    const std::set<Trouvee> duTirage = [&] {
        std::set<Trouvee> out;
        const PlateauBrut plateau = PlateauDe(b.moteur->grille);
        const ReglesScore regles = ReglesDe(*b.partie);
        Reference ref(plateau, regles, b.G());
        ref.Cherche(compte, out);
        return out;
    }();
    ASSERT_GT(r.nbPlacements, int32_t(duTirage.size()));
    ASSERT_EQ(r.solutions.nb, int32_t(duTirage.size()));
    for (const Trouvee& t : b.Liste()) EXPECT_TRUE(duTirage.count(t)) << t;
    for (int32_t s = 0; s <= r.scores.Borne(); ++s) {
        const bool attendu = std::any_of(duTirage.begin(), duTirage.end(), [&](const Trouvee& t) { return t.score == s; });
        EXPECT_EQ(r.scores.Contient(s), attendu) << s;
    }
}

// A top of tops, with or without the remainder rule, leaves nothing behind: the same move
// searched again afterwards finds exactly what it found before, joker arrangements included.
TEST(MoteurRecherche, RechercheOrdinaireApresTopDesTops) {
    for (const bool avecReliquat : {false, true}) {
        Banc b(kMots, "RAS?E");
        b.Pose(Plateau({{7, 5, true, "AS"}}));
        b.partie->coupCourant = 1;
        b.Tirage("RAS?E");
        for (int x = 0; x < kNbLettres; ++x) b.partie->lettres[x].dansSac = 0;
        b.partie->lettres['T' - 'A' + 1].dansSac = 2;
        b.partie->lettres[kIndexJoker].dansSac = 1;
        ContexteRecherche ctx;
        ctx.graphe = b.G();
        const ResultatsCoup avant = b.Cherche();
        const std::vector<Trouvee> listeAvant = b.Liste();
        ASSERT_GT(avant.nbPlacements, 0);
        b.moteur->avecReliquat = avecReliquat;
        b.moteur->TopDesTops(*b.partie, ctx);
        b.moteur->RestaureApresTopDesTops();
        const ResultatsCoup& apres = b.Cherche();
        EXPECT_EQ(apres.nbPlacements, avant.nbPlacements) << avecReliquat;
        EXPECT_EQ(b.Liste(), listeAvant) << avecReliquat;
        for (int s = 0; s <= std::max(apres.scores.Borne(), avant.scores.Borne()); ++s)
            EXPECT_EQ(apres.scores.Contient(s), avant.scores.Contient(s)) << s;
    }
}

TEST(MoteurRecherche, RechercheMot) {
    Banc b(kMots, "RAE?");
    b.Pose(Plateau({{7, 5, true, "AS"}}));
    b.partie->coupCourant = 1;
    b.Tirage("RAE?");
    b.moteur->historique[1] = b.moteur->grille;
    const Grille avant = b.moteur->grille;
    struct Cas {
        const char* mot;
        ResultatRechercheMot resultat;
    } cas[] = {
        {"XYZ", ResultatRechercheMot::MotInconnu},
        {"TA", ResultatRechercheMot::Possibilites},  // the joker stands for T
        {"rase", ResultatRechercheMot::Possibilites},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.mot);
        std::snprintf(b.moteur->filtreMot, kTailleFiltreMot, "%s", c.mot);
        b.moteur->scoreCible = -1;
        EXPECT_EQ(RechercheMot(*b.moteur, *b.partie, 1, false, b.G()), c.resultat);
        EXPECT_TRUE(MemesCases(avant, b.moteur->grille));
        if (c.resultat == ResultatRechercheMot::MotInconnu) {
            EXPECT_EQ(b.moteur->nbListeAnnexe, -1);
            continue;
        }
        // Every placement of the word, as the reference finds them.
        std::set<Trouvee> attendu;
        for (const Trouvee& t : PlacementsDeReference(*b.moteur, *b.partie, b.G())) {
            std::string maj = t.mot;
            for (char& x : maj) x = char(std::toupper(static_cast<unsigned char>(x)));
            std::string filtre = c.mot;
            for (char& x : filtre) x = char(std::toupper(static_cast<unsigned char>(x)));
            if (maj == filtre) attendu.insert(t);
        }
        EXPECT_EQ(b.moteur->nbListeAnnexe, int32_t(attendu.size()));
        const auto liste = Annexe(*b.moteur);
        EXPECT_EQ(std::set<Trouvee>(liste.begin(), liste.end()), attendu);
        EXPECT_TRUE(std::is_sorted(liste.begin(), liste.end(), [](const Trouvee& x, const Trouvee& y) { return x.score > y.score; }));
    }
    // A known word that the rack cannot place.
    b.Tirage("QQ");
    std::snprintf(b.moteur->filtreMot, kTailleFiltreMot, "RASE");
    EXPECT_EQ(RechercheMot(*b.moteur, *b.partie, 1, false, b.G()), ResultatRechercheMot::AucunePossibilite);
    EXPECT_EQ(b.moteur->nbListeAnnexe, 0);
}

TEST(MoteurRecherche, AvecJokersLaListeGardeLesPremiersTrouvesAuScoreDuCinqCentieme) {
    // Two jokers on a dense list: thousands of placements, many of them at the score of the
    // 500th slot. Those the list keeps at that score are the first ones found, as the search of
    // every placement of that score lists them, and none is missing above it.
    Banc b(ListeEssai(), "AEST??");
    b.Pose(Plateau({{7, 3, true, "ENTREES"}, {8, 9, true, "ETE"}}));
    b.partie->coupCourant = 1;
    b.Tirage("AEST??");
    b.moteur->historique[1] = b.moteur->grille;
    const ResultatsCoup& res = b.Cherche();
    const std::set<Trouvee> ref = PlacementsDeReference(*b.moteur, *b.partie, b.G());
    ASSERT_GT(ref.size(), 2000u);
    CompareAvecReference(res, ref, "jokers");
    const std::vector<Trouvee> liste = b.Liste();
    const int32_t dernier = liste.back().score;
    std::vector<Trouvee> gardes;
    for (const Trouvee& t : liste)
        if (t.score == dernier) gardes.push_back(t);
    const auto aCeScore = std::count_if(ref.begin(), ref.end(), [&](const Trouvee& t) { return t.score == dernier; });
    ASSERT_GT(aCeScore, int64_t(gardes.size()));
    ASSERT_LE(aCeScore, kNbSolutionsCoup);
    b.moteur->filtreMot[0] = 0;
    b.moteur->scoreCible = dernier;
    ASSERT_EQ(RechercheMot(*b.moteur, *b.partie, 1, false, b.G()), ResultatRechercheMot::Possibilites);
    std::vector<Trouvee> premiers = Annexe(*b.moteur);
    ASSERT_EQ(int64_t(premiers.size()), aCeScore);
    premiers.resize(gardes.size());
    EXPECT_EQ(gardes, premiers);
}

// One joker on the rack: a placement's arrangements come in the order of discovery (the walk's
// own, then its joker moved back onto each earlier new tile of its letter, nearest first, or for
// a word found without it the joker on each new tile in turn), which decides the order of equal
// scores in the list. The move's list, recorded through the walk's bar, holds at each score the
// placements that the search by score (recorded one by one) finds first at that score, in its
// order. The racks lack letters that their words repeat, so that the joker has several new tiles
// of its letter to move to, often at equal scores.
TEST(MoteurRecherche, AvecUnJokerLesArrangementsGardentLOrdreDeDecouverte) {
    struct Cas {
        const char* tirage;
        Ecrit mot;
    } cas[] = {
        {"ETES?", {7, 3, true, "ENTREES"}},
        {"ESSE?", {7, 5, true, "SEL"}},
        {"TETE?", {6, 6, false, "NEE"}},
        {"LISE?", {7, 4, true, "ELLE"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tirage);
        Banc b(ListeEssai(), c.tirage);
        b.Pose(Plateau({c.mot}));
        b.partie->coupCourant = 1;
        b.Tirage(c.tirage);
        b.moteur->historique[1] = b.moteur->grille;
        b.Cherche();
        const std::vector<Trouvee> liste = b.Liste();
        ASSERT_FALSE(liste.empty());
        // (A full list may have dropped some at its last score.)
        const bool complete = int64_t(liste.size()) < kNbSolutionsCoup;
        int egaux = 0;  // placements listed after another of their score
        for (size_t debut = 0; debut < liste.size();) {
            const int32_t score = liste[debut].score;
            size_t fin = debut;
            while (fin < liste.size() && liste[fin].score == score) ++fin;
            if (!complete && fin == liste.size()) break;
            SCOPED_TRACE(score);
            egaux += int(fin - debut) - 1;
            b.moteur->filtreMot[0] = 0;
            b.moteur->scoreCible = score;
            ASSERT_EQ(RechercheMot(*b.moteur, *b.partie, 1, false, b.G()), ResultatRechercheMot::Possibilites);
            EXPECT_EQ(std::vector<Trouvee>(liste.begin() + std::ptrdiff_t(debut), liste.begin() + std::ptrdiff_t(fin)),
                      Annexe(*b.moteur));
            debut = fin;
        }
        EXPECT_GT(egaux, 0);
    }
}

// A move searched again, one rack after another (a full list, a shorter one, none, a "7 sur 8"
// with its gauge, a top of tops): each time the move's results are exactly those of a fresh
// engine searching that rack alone, and every slot past the list's count is empty.
TEST(MoteurRecherche, UnCoupChercheDeNouveauRemplaceToutSonResultat) {
    auto memesSlots = [](const ListeSolutions& a, const ListeSolutions& b) {
        for (size_t i = 0; i < a.slots.size(); ++i) {
            const Solution &x = a.slots[i], &y = b.slots[i];
            if (x.direction != y.direction || x.ligne != y.ligne || x.colonne != y.colonne ||
                std::memcmp(x.mot, y.mot, sizeof x.mot) != 0 || x.score != y.score ||
                x.masqueJoker != y.masqueJoker || x.graphe2 != y.graphe2 || x.bonus != y.bonus)
                return false;
        }
        return a.nb == b.nb;
    };
    enum class Facon { Coup, SeptSurHuit, TopDesTops };
    struct Cas {
        const char* tirage;
        Facon facon;
        bool pleine;  // the list holds its 500 slots
    };
    const Cas cas[] = {{"AEST??", Facon::Coup, true},   {"RAS", Facon::Coup, false},
                       {"AEST??", Facon::Coup, true},   {"QQQ", Facon::Coup, false},
                       {"AEST??", Facon::Coup, true},   {"RASE", Facon::SeptSurHuit, false},
                       {"AEST??", Facon::Coup, true},   {"SE", Facon::TopDesTops, false}};
    auto prepare = [](Banc& b, const char* tirage, Facon facon) {
        b.Pose(Plateau({{7, 3, true, "ENTREES"}, {8, 9, true, "ETE"}}));
        b.partie->coupCourant = 1;
        b.Tirage(tirage);
        b.partie->regles.septSurHuit = facon == Facon::SeptSurHuit ? 1 : 0;
        for (int x = 0; x < kNbLettres; ++x) b.partie->lettres[x].dansSac = 0;
        b.partie->lettres['T' - 'A' + 1].dansSac = 1;
        b.partie->lettres['N' - 'A' + 1].dansSac = 2;
    };
    auto cherche = [](Banc& b, Facon facon, JaugeEnregistree* jauge) {
        ContexteRecherche ctx;
        ctx.graphe = b.G();
        ctx.jauge = jauge;
        if (facon == Facon::TopDesTops) {
            b.moteur->TopDesTops(*b.partie, ctx);
        } else {
            b.partie->coups[1].cherche = 0;
            b.moteur->RechercheCoup(*b.partie, ctx);
        }
    };
    Banc suite(ListeEssai());
    for (const Cas& c : cas) {
        prepare(suite, c.tirage, c.facon);
        // The gauge's first step sees no earlier placement in the list.
        struct JaugeQuiRegarde : JaugeEnregistree {
            const ListeSolutions* liste = nullptr;
            int vues = -1;
            void Montre(int maximum) override {
                vues = liste->nb;
                JaugeEnregistree::Montre(maximum);
            }
        } jauge;
        jauge.liste = &suite.moteur->resultats[1].solutions;
        cherche(suite, c.facon, &jauge);
        if (c.facon == Facon::SeptSurHuit) {
            EXPECT_EQ(jauge.vues, 0) << c.tirage;
        }
        Banc seul(ListeEssai());
        prepare(seul, c.tirage, c.facon);
        cherche(seul, c.facon, nullptr);
        const ResultatsCoup &r = suite.moteur->resultats[1], &attendu = seul.moteur->resultats[1];
        EXPECT_EQ(r.solutions.Pleine(), c.pleine) << c.tirage;
        EXPECT_EQ(r.nbPlacements, attendu.nbPlacements) << c.tirage;
        EXPECT_TRUE(memesSlots(r.solutions, attendu.solutions)) << c.tirage;
        for (int i = r.solutions.nb; i < kNbSolutionsCoup; ++i) {
            EXPECT_EQ(r.solutions[i].score, -1) << c.tirage << " " << i;
            EXPECT_EQ(r.solutions[i].mot[0], 0) << c.tirage << " " << i;
        }
        for (int s = 0; s <= std::max(r.scores.Borne(), attendu.scores.Borne()); ++s)
            EXPECT_EQ(r.scores.Contient(s), attendu.scores.Contient(s)) << c.tirage << " " << s;
        if (c.facon == Facon::TopDesTops) suite.moteur->RestaureApresTopDesTops();
    }
}

TEST(MoteurRecherche, MotsDejaSurLaGrille) {
    // A target score of 0 with the current board: every word lying whole on it, at 0 points.
    Banc b(kMots, "");
    b.Pose(Plateau({{7, 5, true, "RASE"}, {6, 6, false, "TA"}}));
    b.moteur->filtreMot[0] = 0;
    b.moteur->scoreCible = 0;
    RechercheMot(*b.moteur, *b.partie, 0, true, b.G());
    const auto liste = Annexe(*b.moteur);
    const std::set<Trouvee> attendu = {{0, 7, 5, "RASE", 0}, {1, 6, 6, "TA", 0}};
    EXPECT_EQ(std::set<Trouvee>(liste.begin(), liste.end()), attendu);
}

// The word searched for goes through tiles of the board, and another word of its length shares
// its letters up to them and beyond (RASA beside RASE through the tiles AS, RASEE beside
// RASES): only the word asked for is laid, whether the walk goes on past the tiles with or
// without jokers, in both directions or, the tiles on the top row, across only.
TEST(MoteurRecherche, RechercheMotAuDelaDesTuiles) {
    struct Cas {
        int ligne;
        const char* tirage;
        const char* mot;
    } cas[] = {{7, "RAE", "RASE"}, {7, "R?E", "RASE"}, {0, "RAE", "RASE"}, {0, "R?E", "RASE"}, {0, "RE?", "RASES"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.tirage) + " ligne " + std::to_string(c.ligne) + " " + c.mot);
        Banc b({"AS", "RASA", "RASE", "ASE", "RASEE", "RASES"}, c.tirage);
        b.Pose(Plateau({{c.ligne, 5, true, "AS"}}));
        b.partie->coupCourant = 1;
        b.Tirage(c.tirage);
        b.moteur->historique[1] = b.moteur->grille;
        std::snprintf(b.moteur->filtreMot, kTailleFiltreMot, "%s", c.mot);
        b.moteur->scoreCible = -1;
        ASSERT_EQ(RechercheMot(*b.moteur, *b.partie, 1, false, b.G()), ResultatRechercheMot::Possibilites);
        std::set<Trouvee> attendu;
        for (const Trouvee& t : PlacementsDeReference(*b.moteur, *b.partie, b.G())) {
            std::string maj = t.mot;
            for (char& x : maj) x = char(std::toupper(static_cast<unsigned char>(x)));
            if (maj == c.mot) attendu.insert(t);
        }
        ASSERT_FALSE(attendu.empty());
        const auto liste = Annexe(*b.moteur);
        EXPECT_EQ(std::set<Trouvee>(liste.begin(), liste.end()), attendu);
        EXPECT_EQ(b.moteur->nbListeAnnexe, int32_t(attendu.size()));
    }
}

TEST(MoteurRecherche, RechercheSelective) {
    Banc b(kMots, "RASE?");
    b.partie->coupCourant = 0;
    struct Cas {
        const char* nom;
        const char* prefixe;
        bool juste;
        bool reference;
        int sens, ligne, colonne;
        int32_t score;
        std::function<bool(const Trouvee&)> garde;
    } cas[] = {
        {"prefixe", "RA", false, false, 0, -1, -1, -1, [](const Trouvee& t) { return t.mot.size() >= 2 && std::toupper(t.mot[0]) == 'R' && std::toupper(t.mot[1]) == 'A'; }},
        {"juste le mot", "RAS", true, false, 0, -1, -1, -1, [](const Trouvee& t) { return t.mot.size() == 3 && std::toupper(t.mot[0]) == 'R' && std::toupper(t.mot[1]) == 'A' && std::toupper(t.mot[2]) == 'S'; }},
        {"reference toute ligne", "", false, true, 0, -1, 4, -1, [](const Trouvee& t) { return t.sens == 0 && t.colonne == 4; }},
        {"score", "", false, false, 0, -1, -1, 4, [](const Trouvee& t) { return t.score == 4; }},
    };
    const std::set<Trouvee> tout = PlacementsDeReference(*b.moteur, *b.partie, b.G());
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        CritereSelectif& k = b.moteur->critere;
        k = CritereSelectif{};
        std::snprintf(k.prefixe, kTailleFiltreMot, "%s", c.prefixe);
        k.longueurPrefixe = int(std::strlen(c.prefixe));
        k.justeLeMot = c.juste;
        k.referenceDonnee = c.reference;
        k.sensReference = c.sens;
        k.ligneReference = c.ligne;
        k.colonneReference = c.colonne;
        b.moteur->scoreCible = c.score;
        ASSERT_TRUE(RechercheSelective(*b.moteur, *b.partie, 0, b.G()));
        std::set<Trouvee> attendu;
        for (const Trouvee& t : tout)
            if (c.garde(t)) attendu.insert(t);
        // The claim search writes every joker in lower case, as the reference does.
        const auto liste = Annexe(*b.moteur);
        EXPECT_EQ(std::set<Trouvee>(liste.begin(), liste.end()), attendu);
        EXPECT_EQ(b.moteur->nbListeAnnexe, int32_t(attendu.size()));
    }
    // Nothing to search: the count keeps its value.
    b.moteur->critere = CritereSelectif{};
    b.moteur->scoreCible = -1;
    b.moteur->nbListeAnnexe = 42;
    EXPECT_FALSE(RechercheSelective(*b.moteur, *b.partie, 0, b.G()));
    EXPECT_EQ(b.moteur->nbListeAnnexe, 42);
}

TEST(MoteurRecherche, JokerSurDesLettresDifferentesAUneReference) {
    // RASE at one reference with the joker on R, on A, on S or on E: all listed.
    Banc b(kMots, "RASE?");
    b.moteur->critere = CritereSelectif{};
    std::snprintf(b.moteur->critere.prefixe, kTailleFiltreMot, "RASE");
    b.moteur->critere.longueurPrefixe = 4;
    b.moteur->critere.justeLeMot = true;
    b.moteur->scoreCible = -1;
    ASSERT_TRUE(RechercheSelective(*b.moteur, *b.partie, 0, b.G()));
    std::set<std::string> aLaColonne4;
    for (const Trouvee& t : Annexe(*b.moteur))
        if (t.sens == 0 && t.ligne == 7 && t.colonne == 4) aLaColonne4.insert(t.mot);
    EXPECT_EQ(aLaColonne4, (std::set<std::string>{"RASE", "rASE", "RaSE", "RAsE", "RASe"}));
}

TEST(MoteurRecherche, AvecJokersUnLongMotPasseOuUnPlusCourtNePeutFinir) {
    // A walk with jokers keeps a start square below a prefix only where a word below may end.
    // From A (tiles ABCD, then K further on) the only word ends 11 letters below, past the
    // square before K, where no word may end: the square must stay for the longer word.
    Banc b({"ABCDEFGHIJKL", "KL"}, "EFGHIJ?");
    b.Pose(Plateau({{7, 0, true, "ABCD"}, {7, 10, true, "K"}}));
    const std::set<Trouvee> ref = PlacementsDeReference(*b.moteur, *b.partie, b.G());
    const auto mot = [](const std::string& m) { return [m](const Trouvee& t) { return t.mot == m; }; };
    ASSERT_TRUE(std::any_of(ref.begin(), ref.end(), mot("ABCDEFGHIJKl")));
    CompareAvecReference(b.Cherche(), ref, "ABCD, K");
}

// Past the rack a word goes on from its start squares through tiles of the board, from one
// square (across or down, up to the board's edge) or two (rows 7 and 9). A letter of the tiles
// it crossed reaches an empty square further on only while the rack holds more of it than the
// word's empty squares take: never when the rack has none of it, however many tiles of it the
// word crossed.
TEST(MoteurRecherche, AuDelaDuTirageLesLettresDesTuilesSeulementSelonLeTirage) {
    struct Place {
        int sens, ligne, colonne;
        const char* mot;
    };
    struct Cas {
        const char* nom;
        Ecrit tuiles[2];
        int nbTuiles;
        const char* tirage;
        std::vector<Place> avec, sans;
    };
    const Cas cas[] = {
        {"EX, RE", {{7, 5, true, "EX"}}, 1, "RE", {{0, 7, 4, "REXE"}}, {{0, 7, 4, "REXX"}, {0, 7, 4, "REXXE"}}},
        {"EX, RXE", {{7, 5, true, "EX"}}, 1, "RXE", {{0, 7, 4, "REXX"}, {0, 7, 4, "REXXE"}}, {}},
        {"EX vertical, RE", {{5, 7, false, "EX"}}, 1, "RE", {{1, 4, 7, "REXE"}}, {{1, 4, 7, "REXX"}}},
        {"EX vertical, RXE", {{5, 7, false, "EX"}}, 1, "RXE", {{1, 4, 7, "REXXE"}}, {}},
        {"deux EX, RE",
         {{7, 5, true, "EX"}, {9, 5, true, "EX"}},
         2,
         "RE",
         {{0, 7, 4, "REXE"}, {0, 9, 4, "REXE"}},
         {{0, 7, 4, "REXX"}, {0, 9, 4, "REXX"}}},
        {"deux EX, RX",
         {{7, 5, true, "EX"}, {9, 5, true, "EX"}},
         2,
         "RX",
         {{0, 7, 4, "REXX"}, {0, 9, 4, "REXX"}},
         {{0, 7, 4, "REXE"}, {0, 9, 4, "REXE"}}},
        {"EXX, RXE", {{7, 5, true, "EXX"}}, 1, "RXE", {{0, 7, 4, "REXXXE"}}, {{0, 7, 4, "REXXXXE"}}},
        {"EXX, RXXE", {{7, 5, true, "EXX"}}, 1, "RXXE", {{0, 7, 4, "REXXXXE"}}, {}},
        // (The A at the start of row 2 makes the square after the end of row 0 take an X.)
        {"EX au bord, RXX",
         {{0, 12, true, "EX"}, {2, 0, true, "A"}},
         2,
         "RXX",
         {{0, 0, 11, "REXX"}},
         {{0, 0, 11, "REXXX"}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc b({"XA", "REX", "REXE", "REXX", "REXXE", "REXXX", "REXXXE", "REXXXXE"}, c.tirage);
        b.Pose(c.nbTuiles == 1 ? Plateau({c.tuiles[0]}) : Plateau({c.tuiles[0], c.tuiles[1]}));
        const std::set<Trouvee> ref = PlacementsDeReference(*b.moteur, *b.partie, b.G());
        CompareAvecReference(b.Cherche(), ref, c.nom);
        const std::vector<Trouvee> liste = b.Liste();
        const auto trouve = [&](const Place& p) {
            return std::any_of(liste.begin(), liste.end(), [&](const Trouvee& t) {
                return t.sens == p.sens && t.ligne == p.ligne && t.colonne == p.colonne && t.mot == p.mot;
            });
        };
        for (const Place& p : c.avec) EXPECT_TRUE(trouve(p)) << p.mot << " en " << p.ligne << "," << p.colonne;
        for (const Place& p : c.sans) EXPECT_FALSE(trouve(p)) << p.mot << " en " << p.ligne << "," << p.colonne;
    }
}

TEST(MoteurRecherche, MotsDUneCaseEtPoseProvisoire) {
    Banc b(kMots, "");
    b.Pose(Plateau({{7, 5, true, "RAS"}, {6, 6, false, "T"}}));
    Grille& g = b.moteur->grille;
    for (int l = 0; l < kTailleGrille; ++l)
        for (int c = 0; c < kTailleGrille; ++c)
            if (g(l, c).Occupee()) g(l, c).NumCoup = 3;
    char mot[kTailleFiltreMot];
    EXPECT_TRUE(MotDeLaCase(g, 0, 7, 6, 3, mot));
    EXPECT_STREQ(mot, "RAS");
    EXPECT_FALSE(MotDeLaCase(g, 0, 7, 6, 2, mot));  // placed after move 2
    EXPECT_TRUE(MotDeLaCase(g, 1, 7, 6, 5, mot));
    EXPECT_STREQ(mot, "TA");
    EXPECT_FALSE(MotDeLaCase(g, 1, 7, 5, 5, mot));  // one letter
    EXPECT_FALSE(MotDeLaCase(g, 0, 3, 3, 5, mot));  // empty square

    const Grille avant = g;
    Solution s{};
    s.direction = 0;
    s.ligne = 8;
    s.colonne = 5;
    std::snprintf(s.mot, kTailleMotSolution, "ErA");
    PoseMotProvisoire(g, s);
    EXPECT_EQ(g(8, 6).Lettre, 'R');
    EXPECT_EQ(g(8, 6).NumCoup, kCoupProvisoire);
    EXPECT_TRUE(MotProvisoireDeLaCase(g, 1, 8, 6, mot));
    EXPECT_STREQ(mot, "TAR");
    EXPECT_FALSE(MotProvisoireDeLaCase(g, 0, 7, 6, mot));  // RAS holds no provisional tile
    g = avant;

    // A solution already on the board lays nothing.
    Solution surLaGrille{};
    surLaGrille.ligne = 7;
    surLaGrille.colonne = 5;
    std::snprintf(surLaGrille.mot, kTailleMotSolution, "RAS");
    PoseMotProvisoire(g, surLaGrille);
    EXPECT_TRUE(MemesCases(avant, g));
}

TEST(MoteurRecherche, MarquesDuSecondGraphe) {
    // The second graph holds ARE and TAR: ARE is marked for itself, ERA for forming TAR across,
    // RE for nothing; with the option off nothing is marked. The board is left as it was.
    Banc b(kMots, "");
    const std::vector<uint8_t> graphe2 = essais::ConstruitGraphe({"ARE", "TAR"});
    b.Pose(Plateau({{6, 6, false, "TA"}}));
    ListeSolutions liste;
    auto ajoute = [&](int ligne, int colonne, const char* mot) {
        Solution s{};
        s.ligne = uint8_t(ligne);
        s.colonne = uint8_t(colonne);
        std::snprintf(s.mot, kTailleMotSolution, "%s", mot);
        s.score = 10 - liste.nb;
        liste.Insere(s);
    };
    ajoute(9, 2, "ARE");
    ajoute(8, 5, "ERA");  // R under the A of TA: TAR
    ajoute(10, 9, "RE");
    const Grille avant = b.moteur->grille;
    MarqueMotsGraphe2(b.moteur->grille, liste, true, graphe2.data());
    EXPECT_EQ(liste[0].graphe2, 1);
    EXPECT_EQ(liste[1].graphe2, 1);
    EXPECT_EQ(liste[2].graphe2, 0);
    EXPECT_TRUE(MemesCases(avant, b.moteur->grille));
    MarqueMotsGraphe2(b.moteur->grille, liste, false, graphe2.data());
    for (int i = 0; i < liste.nb; ++i) EXPECT_EQ(liste[i].graphe2, 0);
}

}  // namespace
}  // namespace moteur_essais

namespace moteur_essais {
namespace {

TEST(MoteurRecherche, ServicesDuJeu) {
    // The replay searches a move with the letters it is given, not the move's stored rack.
    Banc b(kMots, "QQQ");
    ContexteRecherche ctx;
    ctx.graphe = b.G();
    ServicesMoteurJeu services(*b.moteur, *b.partie, ctx);
    services.PrepareRechercheInitiale();
    services.RecalculeCoup(0, "RAS");
    EXPECT_GT(services.NbPlacements(0), 0);
    EXPECT_EQ(services.NbPlacements(0), b.moteur->resultats[0].nbPlacements);
    EXPECT_EQ(services.NbPlacements(40), 0);
    services.RecalculeCoup(0, nullptr);
    EXPECT_EQ(services.NbPlacements(0), 0);
    EXPECT_FALSE(services.TopDesTopsAffiche());
}

// The searches run the walk's x86-64-v3 build wherever it was built and the processor has that
// level, the build for every processor when KB_MOTEUR_BASE asks for it: the engine's tests run
// under both (ctest's "moteur_optimise.base."), which must not come to test one build twice.
TEST(MoteurRecherche, LaMarcheLanceeEstCelleDuProcesseur) {
    const char* valeur = std::getenv("KB_MOTEUR_BASE");
    const bool imposee = valeur != nullptr && valeur[0] != 0 && std::strcmp(valeur, "0") != 0;
    bool niveauV3 = false;
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
    niveauV3 = __builtin_cpu_supports("x86-64-v3");
#endif
    const marche::VersionMarche attendue = marche::MarcheV3Construite() && niveauV3 && !imposee
                                               ? marche::VersionMarche::X86_64_v3
                                               : marche::VersionMarche::Base;
    // (Asked before and after a search: the search keeps the build chosen.)
    EXPECT_EQ(marche::VersionDeLaMarche(), attendue);
    Banc b(kMots, "RASTE");
    ContexteRecherche ctx;
    ctx.graphe = b.G();
    EXPECT_TRUE(b.moteur->RechercheCoup(*b.partie, ctx));
    EXPECT_EQ(marche::VersionDeLaMarche(), attendue);
}

}  // namespace
}  // namespace moteur_essais
