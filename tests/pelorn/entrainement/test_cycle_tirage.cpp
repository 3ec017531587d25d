#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "pelorn/entrainement/cycle_tirage.h"
#include "tests/pelorn/entrainement/fixture_pelorn.h"

using namespace pelorn;

namespace {

// A training session on the fixture list, the clock in the test's hands.
struct Session {
    essais_pelorn::InstallFixture f;
    MoteurMots moteur{f.Dossier()};
    ParametresPelorn parametres{f / "Param\xC3\xA8tres/Standard.Trivo"};
    ListesPelorn listes{f.Dossier()};
    ScoreSession score;
    std::optional<std::string> pseudo;
    std::unique_ptr<CycleTirage> cycle;

    explicit Session(std::vector<std::string> tirages, uint8_t niveau = 4) {
        EXPECT_EQ(moteur.Charge(kBaseComplete), CodeChargement::Ok);
        parametres.bloc.FixeOctet(champ::Niveau, niveau);
        parametres.bloc.FixeOctet(champ::OrdreSequentiel, 1);
        parametres.bloc.FixeEntier(champ::NbRestants, static_cast<int32_t>(tirages.size()));
        listes.travail = std::move(tirages);
        ContexteCycle c{moteur, parametres, listes, score};
        c.cheminScores = f / "Param\xC3\xA8tres/High Trivo";
        c.demandePseudo = [this] { return pseudo; };
        cycle = std::make_unique<CycleTirage>(c);
    }
    void Tape(const std::string& texte) {
        for (char t : texte) cycle->Touche(t);
    }
};

}  // namespace

TEST(CycleTirage, ChampionPerduAuSixiemeTic) {
    Session s({"AIMER"});
    ASSERT_TRUE(s.cycle->NouveauTirage());
    EXPECT_EQ(s.cycle->Solutions().solutions.size(), 4u);
    std::vector<std::string> affiche = {s.cycle->TexteChrono()};
    std::vector<size_t> ticTac;
    for (int tic = 1; tic <= 6; ++tic) {
        EXPECT_TRUE(s.cycle->EnCours()) << tic;
        s.cycle->TicChrono();
        affiche.push_back(s.cycle->TexteChrono());
        for (Son son : s.cycle->PrendSons())
            if (son == Son::TicTac) ticTac.push_back(tic);
    }
    EXPECT_EQ(affiche, (std::vector<std::string>{"00:06", "00:05", "00:04", "00:03", "00:02", "00:01", "00:00"}));
    EXPECT_EQ(ticTac, (std::vector<size_t>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(s.cycle->EnCours());
    EXPECT_EQ(s.listes.ratesSession, std::vector<std::string>{"AIMER"});
    for (int p = 0; p < 4; ++p) EXPECT_EQ(s.cycle->Place(p), s.cycle->Solutions().solutions[p].mot) << "revealed";
}

TEST(CycleTirage, TempsNulOuNegatifFinitQuandMeme) {
    for (int32_t temps : {0, -1}) {
        Session s({"AIMER"});
        ContexteCycle c{s.moteur, s.parametres, s.listes, s.score};
        c.tempsNiveau = {40, 25, 18, 12, temps};
        s.cycle = std::make_unique<CycleTirage>(c);
        ASSERT_TRUE(s.cycle->NouveauTirage());
        s.cycle->TicChrono();
        EXPECT_FALSE(s.cycle->EnCours()) << temps;
    }
}

TEST(CycleTirage, ReponsesTrouveesEtScore) {
    Session s({"AIMER", "A?MER"});
    s.pseudo = "Zoé";
    ASSERT_TRUE(s.cycle->NouveauTirage());
    for (int i = 0; i < 4; ++i) s.cycle->TicChrono();  // 00:02
    s.Tape("maire");
    EXPECT_EQ(s.cycle->NbTrouvees(), 1);
    EXPECT_EQ(s.cycle->Place(0), "MAIRE");
    EXPECT_EQ(s.cycle->Reponse(), "");
    EXPECT_EQ(s.parametres.bloc.Entier(champ::MotsSession), 1);
    EXPECT_EQ(s.parametres.bloc.Entier(champ::SecondesSession), 5);
    // The countdown restarts at the full time.
    s.cycle->TicChrono();
    EXPECT_EQ(s.cycle->TexteChrono(), "00:05");
    // An already found solution beeps; a word that is no solution is cleared silently; a letter
    // the rack does not hold is refused.
    s.cycle->PrendSons();
    s.Tape("MAIRE");
    EXPECT_EQ(s.cycle->PrendSons(), std::vector<Son>{Son::Attention});
    s.Tape("EMRIA");
    EXPECT_TRUE(s.cycle->PrendSons().empty());
    EXPECT_EQ(s.cycle->Reponse(), "");
    s.Tape("AZ");
    EXPECT_EQ(s.cycle->Reponse(), "A");
    EXPECT_EQ(s.cycle->PrendSons(), std::vector<Son>{Son::Attention});
    s.cycle->Touche('\b');
    EXPECT_TRUE(s.cycle->TuileLibre(0));
    s.Tape("AIMERMARIERAMIE");
    EXPECT_FALSE(s.cycle->EnCours());
    EXPECT_EQ(s.listes.trouvesSession, std::vector<std::string>{"AIMER"});
    EXPECT_TRUE(s.listes.ratesSession.empty()) << "a draw found whole is never missed";
    EXPECT_EQ(s.parametres.bloc.Entier(champ::MotsSession), 4);
    // The draw's end is on disk: a program stopped now keeps the session's words and seconds.
    ParametresPelorn disque(s.parametres.Chemin());
    ASSERT_TRUE(disque.Lit());
    EXPECT_EQ(disque.bloc.Entier(champ::MotsSession), 4);
    EXPECT_EQ(disque.bloc.Entier(champ::SecondesSession), s.parametres.bloc.Entier(champ::SecondesSession));
    EXPECT_EQ(disque.bloc.Entier(champ::NbCherches), 1);

    // Next draw, with a joker: a letter without its tile takes the joker's.
    ASSERT_TRUE(s.cycle->NouveauTirage());
    EXPECT_EQ(s.cycle->Tirage(), "A?MER");
    s.Tape("I");
    EXPECT_FALSE(s.cycle->TuileLibre(1));
    s.cycle->Touche(27);  // Escape with text: the answer is cleared
    EXPECT_TRUE(s.cycle->EnCours());
    EXPECT_TRUE(s.cycle->TuileLibre(1));
    s.cycle->Touche(27);  // Escape on an empty box: abandon, the session ends and is recorded
    EXPECT_FALSE(s.cycle->EnCours());
    EXPECT_EQ(s.parametres.bloc.Entier(champ::MotsSession), 0);
    const auto fiches = LitScores(s.f / "Param\xC3\xA8tres/High Trivo");
    ASSERT_EQ(fiches.size(), 1u);
    EXPECT_EQ(fiches[0].mots, 4);
    EXPECT_EQ(fiches[0].tirage, "A?MER");
    EXPECT_EQ(fiches[0].solutions, 5);
    EXPECT_EQ(fiches[0].chrono, 6);
    EXPECT_FALSE(s.cycle->NouveauTirage()) << "no draw left";
}

TEST(CycleTirage, SansChronoCompteLeTemps) {
    Session s({"AIMER"});
    s.parametres.bloc.FixeOctet(champ::SansChrono, 1);
    ASSERT_TRUE(s.cycle->NouveauTirage());
    EXPECT_EQ(s.cycle->TexteChrono(), "00:06");
    s.cycle->TicChrono();
    EXPECT_EQ(s.cycle->TexteChrono(), "00:02");
    for (int i = 0; i < 58; ++i) s.cycle->TicChrono();
    EXPECT_EQ(s.cycle->TexteChrono(), "01:00");
    EXPECT_TRUE(s.cycle->EnCours());
}

TEST(CycleTirage, AideEtSonVerrou) {
    Session s({"AIMER"});
    ASSERT_TRUE(s.cycle->NouveauTirage());
    s.Tape("MARIE");
    s.cycle->Touche('9');  // beyond the draw: nothing
    EXPECT_FALSE(s.cycle->VerrouActif());
    s.cycle->Touche('2');
    ASSERT_TRUE(s.cycle->VerrouActif());
    // The help places follow the found one, one per solution not found, in entry order.
    EXPECT_EQ(s.cycle->Place(0), "MARIE");
    EXPECT_EQ(s.cycle->Place(1), ".I...");
    EXPECT_EQ(s.cycle->Place(2), ".A...");
    EXPECT_EQ(s.cycle->Place(3), ".A...");
    std::vector<std::string> textes;
    for (int tic = 1; tic <= 30; ++tic) {
        s.cycle->PrendSons();
        s.cycle->Touche('A');
        EXPECT_EQ(s.cycle->PrendSons(), std::vector<Son>{Son::Attention}) << "key refused at tick " << tic;
        EXPECT_EQ(s.cycle->Reponse(), "");
        s.cycle->TicAide();
        textes.push_back(s.cycle->TexteAide());
    }
    EXPECT_FALSE(s.cycle->VerrouActif());
    EXPECT_EQ(textes.front(), "02:90");
    EXPECT_EQ(textes[28], "00:10");
    EXPECT_EQ(s.cycle->Place(1), "") << "help tiles wiped at the end of the lock";
    EXPECT_EQ(s.cycle->Place(0), "MARIE");
    // Help by letter: a letter twice in a word is shown at both places; the joker does nothing.
    s.cycle->AideParLettre('!');
    EXPECT_FALSE(s.cycle->VerrouActif());
    s.cycle->AideParLettre('A');
    EXPECT_EQ(s.cycle->Place(1), "A....");
    EXPECT_EQ(s.cycle->Place(3), ".A...");
    // The end of the draw ends the lock at once.
    s.cycle->Abandon();
    EXPECT_FALSE(s.cycle->VerrouActif());
    EXPECT_EQ(s.cycle->Place(1), "AIMER");
}

TEST(CycleTirage, AideParPositionSurDixLettresOuPlus) {
    Session s({"AEIMRABCDE"});
    ASSERT_TRUE(s.cycle->NouveauTirage());
    s.cycle->Touche('1');
    EXPECT_TRUE(s.cycle->PrendDemandeNumeroAide()) << "the two-digit window opens";
    EXPECT_FALSE(s.cycle->VerrouActif());
    EXPECT_FALSE(s.cycle->PrendDemandeNumeroAide());
    s.cycle->Touche('3');
    EXPECT_TRUE(s.cycle->VerrouActif()) << "other digits help at once";
}

TEST(CycleTirage, ChiffresDeLAideADeuxChiffres) {
    const struct {
        int longueur;
        char chiffre;
        bool accepte;
    } cas[] = {{12, '2', true}, {12, '3', false}, {10, '0', true}, {10, '1', false},
               {14, '4', true}, {15, '5', true},  {7, '5', true},   {12, '6', false}};
    for (const auto& c : cas)
        EXPECT_EQ(CycleTirage::ChiffreAideAccepte(c.longueur, c.chiffre), c.accepte) << c.longueur << c.chiffre;
}

TEST(CycleTirage, EcrituresDeLaListeATravailler) {
    std::vector<std::string> tirages(150, "AIMER");
    Session s(tirages);
    std::filesystem::create_directories(s.f / "Trivo");
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(s.cycle->NouveauTirage());
        s.cycle->Abandon();
    }
    EXPECT_EQ(s.cycle->EcrituresTravail(), 1) << "the eleventh draw writes the list";
    EXPECT_TRUE(std::filesystem::exists(s.f / kFichierTravail));
}

// The random order over a list longer than 32,767 lines, the seed unchanged from draw to draw (quick
// draws within one second): every part of the list comes, and the draws follow no order.
TEST(CycleTirage, OrdreAleatoireSurToutLaListe) {
    constexpr int kLignes = 100000;
    std::vector<std::string> tirages;
    for (int i = 0; i < kLignes; ++i) {
        std::string t;
        for (int n = i, k = 0; k < 4; ++k, n /= 26) t += static_cast<char>('A' + n % 26);
        tirages.push_back(t + "Z");
    }
    auto numero = [](const std::string& t) {
        int n = 0;
        for (int k = 3; k >= 0; --k) n = n * 26 + (t[k] - 'A');
        return n;
    };
    Session s(tirages);
    s.parametres.bloc.FixeOctet(champ::OrdreSequentiel, 0);
    for (uint64_t graine : {uint64_t{1}, uint64_t{1765000000}}) {
        ContexteCycle c{s.moteur, s.parametres, s.listes, s.score};
        c.graine = [graine] { return graine; };
        s.cycle = std::make_unique<CycleTirage>(c);
        std::vector<int> tires;
        for (int i = 0; i < 60; ++i) {
            ASSERT_TRUE(s.cycle->NouveauTirage());
            tires.push_back(numero(s.cycle->Tirage()));
            s.cycle->Abandon();
        }
        EXPECT_GT(*std::max_element(tires.begin(), tires.end()), 32767) << graine;
        EXPECT_GE(std::count_if(tires.begin(), tires.end(), [](int n) { return n > 65535; }), 5) << graine;
        // No run of eight draws that climbs or falls all the way (the sweep of a generator seeded
        // again with the same second).
        int montee = 1, descente = 1;
        for (size_t i = 1; i < tires.size(); ++i) {
            montee = tires[i] > tires[i - 1] ? montee + 1 : 1;
            descente = tires[i] < tires[i - 1] ? descente + 1 : 1;
            EXPECT_LT(std::max(montee, descente), 8) << graine << " au tirage " << i;
        }
    }
}

// The favourite command takes the draw shown, once per draw; with no draw shown (none taken yet,
// the list played out, a new list to prepare) it is refused and writes nothing. At rest the clock
// shows the level's time.
TEST(CycleTirage, FavoriSeulementDUnTirageMontre) {
    Session s({"AEIMR"});
    EXPECT_EQ(s.cycle->TexteChrono(), "00:06");
    EXPECT_FALSE(s.cycle->FavoriPossible());
    EXPECT_FALSE(s.cycle->Favori(false));
    EXPECT_FALSE(std::filesystem::exists(s.f / kFichierFavoris));
    ASSERT_TRUE(s.cycle->NouveauTirage());
    EXPECT_TRUE(s.cycle->Favori(false));
    EXPECT_FALSE(s.cycle->Favori(false)) << "once per draw";
    EXPECT_EQ(s.listes.favoris.lignes, (ListeTirages{"AEIMR"}));
    s.Tape("aimermairemarieramie");
    ASSERT_FALSE(s.cycle->EnCours());
    EXPECT_FALSE(s.cycle->NouveauTirage()) << "the list is played out";
    EXPECT_FALSE(s.cycle->Favori(true));
    s.cycle->NouvelleListe();
    EXPECT_FALSE(s.cycle->FavoriPossible());
    EXPECT_FALSE(s.cycle->Favori(false));
    EXPECT_EQ(s.listes.favoris.lignes, (ListeTirages{"AEIMR"}));
}
