/*
 * Tests how the list of draws for a session is built from prepared files or a personal list.
 * FiltreTirage decides on one line, PrepareTirages runs over the requested lengths and returns
 * draws and messages without touching the caller's block, and AppliquePreparation then carries the
 * result into the block and the work list. PrepareListe, tested last, chains these steps with the
 * loading of the word base and the writing of the work file. The anagram count is passed in as a
 * function, so the tests can supply fixed answers and see when a search is made.
 */
#include <gtest/gtest.h>

#include "pelorn/entrainement/anagrammes.h"
#include "pelorn/entrainement/preparation_liste.h"
#include "pelorn/entrainement/preparation_tirages.h"
#include "tests/pelorn/entrainement/fixture_pelorn.h"

using namespace pelorn;
using Liste = std::vector<std::string>;

namespace {

// A counter that records which draws it was asked about.
struct CompteurEssai {
    std::map<std::string, int> reponses;
    // Mutable because Fonction is const, yet the function it returns adds to this list.
    mutable std::vector<std::string> demandes;
    CompteurAnagrammes Fonction() const {
        // The returned function holds a pointer to this object, so the counter must outlive it.
        return [this](std::string_view t) {
            demandes.emplace_back(t);
            const auto it = reponses.find(std::string(t));
            // A draw without a prepared answer counts 0 solutions.
            return it == reponses.end() ? 0 : it->second;
        };
    }
};

}  // namespace

TEST(FiltreTirage, TableDesRegles) {
    using namespace champ;
    CompteurEssai compteur;
    compteur.reponses = {{"AEILNRST", 3}, {"ABCDEFG", 0}};
    const BlocParametres defaut = BlocParametres::Defaut();
    // Each block starts from the defaults and changes a few fields, so a case's result depends on
    // those fields alone.
    auto avec = [&](std::function<void(BlocParametres&)> f) {
        BlocParametres b = defaut;
        f(b);
        return b;
    };
    // NbAnaLibre at 0 puts the bounds in force: here 1 to 2 solutions.
    const auto anaBornes = avec([](BlocParametres& b) {
        b.FixeOctet(NbAnaLibre, 0), b.FixeOctet(NbAnaMin, 1), b.FixeOctet(NbAnaMax, 2);
    });
    // The code for "more than 15" is not an open end: 20 solutions pass and 21 are refused.
    const auto plus15 = avec([](BlocParametres& b) {
        b.FixeOctet(NbAnaLibre, 0), b.FixeOctet(NbAnaMin, 16), b.FixeOctet(NbAnaMax, kNbAnaPlusDe15);
    });
    // With the reduced list a draw needs a solution even when the count is free, so the counter is
    // asked; with the complete list, in the next block, it is not.
    const auto reduiteListe = avec([](BlocParametres& b) { b.FixeOctet(Base, 1), b.FixeOctet(Source, 2); });
    const auto complListe = avec([](BlocParametres& b) { b.FixeOctet(Source, 2); });
    // Exactly one letter of the class is wanted. AEIKNRS has K and passes, AEKNRSZ has K and Z and
    // fails, and ?EIKNRS passes because the joker is not counted.
    const auto classes = avec([](BlocParametres& b) {
        b.FixeOctet(Val10Libre, 0), b.FixeOctet(Val10De, 1), b.FixeOctet(Val10A, 1);
    });
    // All the letters of the first text are required, not just one: AEILNRTT has an E but no S and
    // is refused.
    const auto lettres = avec([](BlocParametres& b) {
        b.FixeTexte(LettresAvec, kTailleLettresFiltre, "SE");
        b.FixeTexte(LettresSans, kTailleLettresFiltre, "Z");
    });
    const struct {
        const char* cas;
        BlocParametres b;
        // A draw, optionally followed by a comma and its solution count. A count given here is
        // used as it stands; without one, the counter is asked if the filter needs it.
        const char* ligne;
        int longueur;
        const char* accepte;  // nullptr: refused
        bool compte;          // the anagram count was asked
    } cas[] = {
        {"defaut", defaut, "AEILNRST,12", 8, "AEILNRST", false},
        {"autre longueur", defaut, "AEILNRST,12", 7, nullptr, false},
        {"compte donne hors bornes", anaBornes, "AEILNRST,3", 8, nullptr, false},
        {"compte cherche", anaBornes, "AEILNRST", 8, nullptr, true},
        {"compte donne dans bornes", anaBornes, "AEILNRST,2", 8, "AEILNRST", false},
        {">15 accepte 16 a 20", plus15, "AEILNRST,20", 8, "AEILNRST", false},
        {">15 refuse 21", plus15, "AEILNRST,21", 8, nullptr, false},
        {"liste reduite sans solution", reduiteListe, "ABCDEFG", 7, nullptr, true},
        {"liste complete sans solution", complListe, "ABCDEFG", 7, "ABCDEFG", false},
        {"une lettre chere", classes, "AEIKNRS", 7, "AEIKNRS", false},
        {"deux lettres cheres", classes, "AEKNRSZ", 7, nullptr, false},
        {"joker hors classes", classes, "?EIKNRS", 7, "?EIKNRS", false},
        {"avec et sans", lettres, "AEILNRST", 8, "AEILNRST", false},
        {"lettre interdite", lettres, "AEILNRSZ", 8, nullptr, false},
        {"lettre obligatoire absente", lettres, "AEILNRTT", 8, nullptr, false},
    };
    for (const auto& c : cas) {
        // Emptied for each case so that the check on searches concerns that case alone.
        compteur.demandes.clear();
        std::string accepte;
        EXPECT_EQ(FiltreTirage(c.b, c.ligne, c.longueur, compteur.Fonction(), accepte), c.accepte != nullptr) << c.cas;
        if (c.accepte) {
            EXPECT_EQ(accepte, c.accepte) << c.cas;
        }
        EXPECT_EQ(!compteur.demandes.empty(), c.compte) << c.cas;
    }
    // Single-solution selections count 1 without a search.
    auto uniques = avec([](BlocParametres& b) {
        b.FixeOctet(Selection, 2), b.FixeOctet(NbAnaLibre, 0), b.FixeOctet(NbAnaMin, 1), b.FixeOctet(NbAnaMax, 1);
    });
    compteur.demandes.clear();
    std::string accepte;
    // The counter would answer 0 for this draw, which the bounds of 1 to 1 would refuse, so
    // acceptance shows that the count was taken as 1 without asking.
    EXPECT_TRUE(FiltreTirage(uniques, "?AEIMR", 6, compteur.Fonction(), accepte));
    EXPECT_TRUE(compteur.demandes.empty());
}

TEST(PrepareTirages, LongueursRefuseesEtFichiers) {
    essais::DossierTemporaire d;
    const std::string dossier = d / "Trivo/LXD8 Complet";
    std::filesystem::create_directories(dossier);
    // One file per length, holding a draw of that length with two jokers plus ZZ. ZZ is too short
    // from length 3 on and must not reach the result.
    for (int l = 2; l <= 7; ++l)
        EcritListe(d / NomFichierPrepare(0, false, 3, l), {std::string(l - 2, 'E') + "??," + "1", "ZZ,1"});
    BlocParametres b = BlocParametres::Defaut();
    b.FixeOctet(champ::Selection, 3);
    b.FixeOctet(champ::LongueurMin, 2);
    b.FixeOctet(champ::LongueurMax, 7);
    const CompteurAnagrammes zero = [](std::string_view) { return 0; };
    ResultatPreparation r = PrepareTirages(b, d.Chemin(), {}, zero, false);
    // Lengths 2, 3 and 4 do not exist for this selection: each gives a message and the reading
    // goes on with 5, 6 and 7.
    ASSERT_EQ(r.messages.size(), 3u);
    EXPECT_EQ(r.messages[0].texte, "Pas de «mot + 2 jokers unique» en 2 lettres !");
    EXPECT_EQ(r.messages[2].texte, "Pas de «mot + 2 jokers unique» en 4 lettres !");
    EXPECT_EQ(r.travail, (Liste{"EEE??", "EEEE??", "EEEEE??"}));
    EXPECT_TRUE(r.listeRenouvelee);
    BlocParametres apres = b;
    ListeTirages travail;
    // A value other than 0, so that the reset made with a renewed list can be seen.
    apres.FixeEntier(champ::MotsSession, 9);
    // The list was renewed, so the possible and remaining counters take its size, 3, and the
    // session's words go back to 0.
    AppliquePreparation(r, apres, travail);
    EXPECT_EQ(apres.Entier(champ::NbPossibles), 3);
    EXPECT_EQ(apres.Entier(champ::NbRestants), 3);
    EXPECT_EQ(apres.Entier(champ::MotsSession), 0);

    // Counting mode counts the same draws.
    EXPECT_EQ(PrepareTirages(b, d.Chemin(), {}, zero, true).compte, 3);

    // A missing file stops the reading: the earlier lengths stay, nothing is renewed.
    std::filesystem::remove(d / NomFichierPrepare(0, false, 3, 6));
    // Length 5 is read, 6 is missing, and 7 is not reached although its file is still there.
    r = PrepareTirages(b, d.Chemin(), {}, zero, false);
    EXPECT_TRUE(r.fichierManquant);
    EXPECT_FALSE(r.listeRenouvelee);
    EXPECT_EQ(r.travail, (Liste{"EEE??"}));
    EXPECT_NE(r.messages.back().texte.find("est introuvable !"), std::string::npos);

    // Nothing accepted.
    b.FixeOctet(champ::LongueurMin, 5);
    b.FixeOctet(champ::LongueurMax, 5);
    // No draw in the length 5 file has an X, so the file is read but everything in it is refused.
    b.FixeTexte(champ::LettresAvec, kTailleLettresFiltre, "X");
    r = PrepareTirages(b, d.Chemin(), {}, zero, false);
    EXPECT_FALSE(r.listeRenouvelee);
    EXPECT_EQ(r.messages.back().texte, "Pas de solution. Modifiez vos paramètres !");
    // No draw left to ask for, and the counters say so; the session's words stay to its end.
    ListeTirages ancienne = {"EEE??", "EEEE??"};
    BlocParametres sans = b;
    // The counters start above 0 so that clearing them is visible; they are reset even though the
    // list was not renewed, unlike the session's words.
    sans.FixeEntier(champ::NbPossibles, 2);
    sans.FixeEntier(champ::NbCherches, 1);
    sans.FixeEntier(champ::NbRestants, 1);
    sans.FixeEntier(champ::MotsSession, 4);
    AppliquePreparation(r, sans, ancienne);
    EXPECT_TRUE(ancienne.empty());
    for (size_t compteur : {champ::NbPossibles, champ::NbCherches, champ::NbRestants}) EXPECT_EQ(sans.Entier(compteur), 0) << compteur;
    EXPECT_EQ(sans.Entier(champ::MotsSession), 4);
}

TEST(PrepareTirages, PasPlusDe60000Tirages) {
    essais::DossierTemporaire d;
    std::filesystem::create_directories(d / "Trivo/LXD8 Complet");
    Liste sept, huit;
    // One draw more than the limit of 60,000.
    for (int i = 0; i < 60001; ++i) {
        std::string t = "AAAAAAA";
        // Writes i in base 26 into the last four letters, so 27 gives AAAAABB. Four letters allow
        // 456,976 values, which keeps the 60,001 draws distinct and free from removal as
        // duplicates.
        for (int k = 0, v = i; k < 4; ++k, v /= 26) t[6 - k] = static_cast<char>('A' + v % 26);
        sept.push_back(t + ",1");
    }
    EcritListe(d / NomFichierPrepare(0, false, 0, 7), sept);
    // This draw would pass the filter; only the full list keeps it out.
    EcritListe(d / NomFichierPrepare(0, false, 0, 8), {"AEINRSTT,1"});
    BlocParametres b = BlocParametres::Defaut();
    b.FixeOctet(champ::LongueurMax, 8);
    const ResultatPreparation r = PrepareTirages(b, d.Chemin(), {}, [](std::string_view) { return 1; }, false);
    EXPECT_EQ(r.travail.size(), kMaxTiragesTravail);
    ASSERT_EQ(r.messages.size(), 1u) << "said once";
    EXPECT_EQ(r.messages[0].texte, "Pas plus de 60 000 mots par recherche !");
    EXPECT_TRUE(r.pleine) << "a full list is used but not written";
    EXPECT_EQ(r.travail.back().size(), 7u) << "later lengths add nothing";
}

TEST(PrepareTirages, FichierPersonnelEtListeReduite) {
    essais_pelorn::InstallFixture f;
    MoteurMots m(f.Dossier());
    ASSERT_EQ(m.Charge(kBaseReduite), CodeChargement::Ok);
    // The engine is captured by reference, so the count follows the base loaded at the time of the
    // call, not the one loaded here.
    const CompteurAnagrammes compte = [&](std::string_view t) {
        return static_cast<int>(PrepareSolutions(m, t).solutions.size());
    };
    BlocParametres b = BlocParametres::Defaut();
    b.FixeOctet(champ::Base, 1);
    b.FixeOctet(champ::Source, 4);
    b.FixeOctet(champ::LongueurMin, 5);
    b.FixeOctet(champ::LongueurMax, 6);
    // AEIMRS has solutions in the list without conjugated forms (MAIRES...), AAEIMR (AIMERA) none.
    const ResultatPreparation r = PrepareTirages(b, f.Dossier(), {"AEIMRS", "AAEIMR", "AEIMR", "AEIMR", "BCDEF"}, compte, false);
    // Five entries become two: AAEIMR and BCDEF are refused, and the second AEIMR is dropped.
    EXPECT_EQ(r.travail, (Liste{"AEIMR", "AEIMRS"})) << "one alphabetical order, each draw once";
    b.FixeOctet(champ::Base, 0);
    // The engine must be reloaded along with the change in the block: PrepareTirages gets only the
    // counting function and does not switch the base itself.
    ASSERT_EQ(m.Charge(kBaseComplete), CodeChargement::Ok);
    EXPECT_EQ(PrepareTirages(b, f.Dossier(), {"AAEIMR", "BCDEF"}, compte, false).travail, (Liste{"AAEIMR", "BCDEF"}))
        << "with the complete list a draw without solution stays when the count is free";
    // The size drops as the draws get longer: 14 for 7 and 9 letters, 12 for 10, 10 for 11 and 13,
    // then 8.
    for (auto [lg, taille] : {std::pair{7, 14}, {9, 14}, {10, 12}, {11, 10}, {13, 10}, {14, 8}, {15, 8}})
        EXPECT_EQ(TailleFonteListes(lg), taille) << lg;
    EXPECT_EQ(TitreSession("7.0", true), "Pelorn 7.0  - Ordre Séquentiel.");
    EXPECT_EQ(TitreSession("7.0", false), "Pelorn 7.0  - Ordre Aléatoire.");
    EXPECT_EQ(NomFichierPrepare(0, false, 0, 7), "Trivo/LXD8 Complet/Complet Tirages 7 lettres.txt");
    // With the flag set, the name is the LXD8 one although selection 5 is passed; the next line
    // shows the name that the same selection gives without the flag.
    EXPECT_EQ(NomFichierPrepare(1, true, 5, 12), "Trivo/LXD8 Réduit/Réduit LXD8 12 lettres.txt");
    EXPECT_EQ(NomFichierPrepare(1, false, 5, 12), "Trivo/LXD8 Réduit/Réduit Indécomposables 12 lettres.txt");
}

TEST(PrepareTirages, PreparationComplete) {
    essais_pelorn::InstallFixture f;
    MoteurMots m(f.Dossier());
    ParametresPelorn p(f / "Param\xC3\xA8tres/Standard.Trivo");
    ListesPelorn l(f.Dossier());
    ScoreSession s;
    ContexteCycle e{m, p, l, s};
    e.cheminScores = f / "Param\xC3\xA8tres/High Trivo";
    std::filesystem::create_directories(f / "Trivo/LXD8 R\xC3\xA9" "duit");
    // Out of order and with a repeated draw, so that the sorting and the removal of duplicates
    // both have work to do.
    EcritListe(f / NomFichierPrepare(1, false, 0, 5), {"AEIMR,4", "ADEIR,1", "AEIMR,4"});
    p.bloc.FixeOctet(champ::Base, 1);
    p.bloc.FixeOctet(champ::LongueurMin, 5);
    p.bloc.FixeOctet(champ::LongueurMax, 5);
    p.bloc.FixeEntier(champ::MotsSession, 7);
    // Stands for a draw found during the run that ends here; it has to reach the saved list of
    // found draws before the new session starts.
    l.trouvesSession = {"ABC"};
    const ResultatPreparation r = PrepareListe(e, 0, false, false);
    EXPECT_TRUE(r.messages.empty());
    // The test never loads a base itself, so PrepareListe must have loaded the one the block asks
    // for.
    EXPECT_EQ(m.BaseChargee(), kBaseReduite);
    EXPECT_EQ(l.travail, (Liste{"ADEIR", "AEIMR"}));
    EXPECT_EQ(p.bloc.Entier(champ::NbRestants), 2);
    EXPECT_EQ(p.bloc.Entier(champ::MotsSession), 0);
    EXPECT_EQ(l.trouves.lignes, Liste{"ABC"}) << "the run's draws merged first";
    Liste ecrite;
    // The work list is also on disk, in the same order as in memory.
    ASSERT_TRUE(LitListe(f / kFichierTravail, ecrite));
    EXPECT_EQ(ecrite, l.travail);
}
