// Every file the trainer writes, on a disk that refuses the write: the failure goes to the
// program's reporter once for each file (its name and the cause), the old file stays byte for
// byte, and what the player did stays in memory to be written at the next try.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "pelorn/entrainement/bloc_parametres.h"
#include "pelorn/entrainement/listes_tirages.h"
#include "pelorn/entrainement/reglages.h"
#include "pelorn/entrainement/scores.h"
#include "tests/outils/aides_essais.h"
#include "tests/plateforme/echec_ecriture.h"

namespace {

using namespace pelorn;
namespace fs = std::filesystem;

struct Signale {
    std::string chemin;
    int erreur;
};

class EchecsEcriture : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(d / "Trivo");
        fs::create_directories(d / "Paramètres");
        plateforme::FixeSignaleurEchecs([this](const std::string& c, int e) { signales.push_back({c, e}); });
    }
    void TearDown() override { plateforme::FixeSignaleurEchecs({}); }
    essais::DossierTemporaire d;
    std::vector<Signale> signales;
};

TEST_F(EchecsEcriture, ChaqueFichierDitSonEchecUneFoisEtGardeSonContenu) {
    ParametresPelorn params(d / "Paramètres/Standard.Trivo");
    ASSERT_TRUE(params.Ecrit());
    ASSERT_TRUE(EcritListe(d / "Trivo/Liste.txt", {"AEINRST"}));
    ASSERT_TRUE(AjouteScoreFichier(d / kFichierScores, FicheScore{.pseudo = "Ancien", .tirage = "ABC"}));
    ReglagesPelorn reglages;
    ASSERT_TRUE(EcritReglages(d / "Pelorn.ini", reglages));
    const struct {
        std::string fichier;
        std::function<bool()> ecrit;
    } cas[] = {
        {"Paramètres/Standard.Trivo", [&] {
             params.bloc.FixeOctet(champ::Niveau, 3);
             return params.Ecrit();
         }},
        {"Trivo/Liste.txt", [&] { return EcritListe(d / "Trivo/Liste.txt", {"AEINRST", "EEILMNT"}); }},
        {kFichierScores, [&] { return AjouteScoreFichier(d / kFichierScores, FicheScore{.pseudo = "Nouveau"}); }},
        {"Pelorn.ini", [&] {
             reglages.largeur = 1234;
             return EcritReglages(d / "Pelorn.ini", reglages);
         }},
        {"Pelorn.ini", [&] { return EcritParamScores(d / "Pelorn.ini", ReglagesListeScores{.pseudo = "Moi"}); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fichier);
        signales.clear();
        const auto avant = essais::LitFichier(d / c.fichier);
        {
            essais::EchecEcriture disque(ENOSPC, fs::path(c.fichier).filename().string());
            EXPECT_FALSE(c.ecrit());
            EXPECT_FALSE(c.ecrit());
            ASSERT_EQ(signales.size(), 1u) << "told once";
            EXPECT_EQ(signales[0].chemin, d / c.fichier);
            EXPECT_EQ(plateforme::RaisonEchecEcriture(signales[0].erreur), "Le disque est plein");
            EXPECT_EQ(essais::LitFichier(d / c.fichier), avant);
            EXPECT_EQ(plateforme::FichiersNonEcrits(), std::vector<std::string>{d / c.fichier});
        }
        EXPECT_TRUE(c.ecrit()) << "what was kept in memory is written once the disk has room";
        EXPECT_TRUE(plateforme::FichiersNonEcrits().empty());
    }
    EXPECT_EQ(params.blocCopie.Octet(champ::Niveau), 3);
    EXPECT_EQ(LitReglages(d / "Pelorn.ini", d.Chemin(), 740, 1024).largeur, 1234);
}

// A save the user asked for (a button) tells each of its failures, where the writes the program
// makes as it goes tell a file once; it leaves the file out of those to write again at the close.
TEST_F(EchecsEcriture, UneSauvegardeDemandeeDitChaqueEchec) {
    const std::string liste = d / "Trivo/Perso.txt";
    ASSERT_TRUE(EcritListe(liste, {"AEINRST"}));
    {
        essais::EchecEcriture disque(ENOSPC, "Perso.txt");
        EXPECT_FALSE(EcritListeDemandee(liste, {"EEILMNT"}));
        EXPECT_FALSE(EcritListeDemandee(liste, {"EEILMNT"}));
        EXPECT_EQ(signales.size(), 2u);
        EXPECT_TRUE(plateforme::FichiersNonEcrits().empty());
        EXPECT_FALSE(EcritListe(liste, {"EEILMNT"}));
        EXPECT_FALSE(EcritListe(liste, {"EEILMNT"}));
        EXPECT_FALSE(EcritListeDemandee(liste, {"EEILMNT"}));
        ASSERT_EQ(signales.size(), 4u);
        for (const Signale& s : signales) EXPECT_EQ(s.chemin, liste);
    }
    EXPECT_TRUE(EcritListeDemandee(liste, {"EEILMNT"}));
    EXPECT_TRUE(plateforme::FichiersNonEcrits().empty()) << "a written file forgets its failure";
    ListeTirages l;
    LitListe(liste, l);
    EXPECT_EQ(l, ListeTirages{"EEILMNT"});
}

// A saved list emptied on request on a disk that refuses the write: each try is told, and the
// list stays as its file holds it; emptied once the disk takes it.
TEST_F(EchecsEcriture, UneListeQuiNePeutEtreVideeGardeSesTirages) {
    ListesPelorn listes(d.Chemin());
    ASSERT_TRUE(EcritListe(listes.trouves.chemin, {"AEINRST", "EEILMNT"}));
    listes.trouves.Lit();
    {
        essais::EchecEcriture disque(ENOSPC, "trouv");
        EXPECT_FALSE(listes.trouves.Vide());
        EXPECT_FALSE(listes.trouves.Vide());
        EXPECT_EQ(signales.size(), 2u);
        EXPECT_EQ(listes.trouves.lignes, (ListeTirages{"AEINRST", "EEILMNT"}));
        EXPECT_EQ(listes.trouves.compteurs[7], 2);
    }
    EXPECT_TRUE(listes.trouves.Vide());
    EXPECT_TRUE(listes.trouves.lignes.empty());
    EXPECT_EQ(listes.trouves.compteurs[7], 0);
    EXPECT_TRUE(listes.trouves.presente);
}

// The rewrites of the score file are the deletions the user asks for (marking, deleting the marked
// records, clearing the marks): each refusal is told, a read refused as well as a write, the file
// keeps its records and is not among those the close writes again.
TEST_F(EchecsEcriture, UneSuppressionDeScoresDitChaqueEchec) {
    const std::string scores = d / kFichierScores;
    ASSERT_TRUE(AjouteScoreFichier(scores, FicheScore{.pseudo = "Garde"}));
    ASSERT_TRUE(AjouteScoreFichier(scores, FicheScore{.pseudo = "Marque", .marque = 1}));
    const auto avant = essais::LitFichier(scores);
    const struct {
        const char* cas;
        std::function<bool()> reecrit;
    } cas[] = {
        {"marque", [&] { return ReecritScores(scores, [](FicheScore f) { f.marque = 1; return std::optional(f); }); }},
        {"supprime", [&] { return SupprimeScoresMarques(scores); }},
        {"efface", [&] { return EffaceMarquesScores(scores); }},
    };
    for (const auto& c : cas)
        for (const bool lecture : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.cas << (lecture ? " (lecture)" : ""));
            signales.clear();
            {
                essais::EchecEcriture disque(lecture ? 0 : ENOSPC, "High Trivo");
                essais::EchecLecture illisible(lecture ? EACCES : 0, "High Trivo");
                EXPECT_FALSE(c.reecrit());
                EXPECT_FALSE(c.reecrit());
            }
            ASSERT_EQ(signales.size(), 2u) << "each try told";
            for (const Signale& s : signales) {
                EXPECT_EQ(s.chemin, scores);
                EXPECT_EQ(s.erreur, lecture ? EACCES : ENOSPC);
            }
            EXPECT_EQ(essais::LitFichier(scores), avant);
            EXPECT_TRUE(plateforme::FichiersNonEcrits().empty());
        }
    signales.clear();
    EXPECT_TRUE(SupprimeScoresMarques(scores));
    EXPECT_TRUE(signales.empty());
    ASSERT_EQ(LitScores(scores).size(), 1u);
    EXPECT_EQ(LitScores(scores)[0].pseudo, "Garde");
}

// The run's found and missed draws are merged into the saved lists at the close: a merge that
// cannot write keeps them for the next one.
TEST_F(EchecsEcriture, LaFusionRateeGardeLesTiragesDeLaSeance) {
    ListesPelorn listes(d.Chemin());
    ASSERT_TRUE(EcritListe(listes.trouves.chemin, {"AEINRST"}));
    ASSERT_TRUE(EcritListe(listes.rates.chemin, {"EEILMNT"}));
    listes.trouves.Lit();
    listes.rates.Lit();
    listes.trouvesSession = {"ADEIRST"};
    listes.ratesSession = {"AEILNST"};
    const auto trouvesAvant = essais::LitFichier(listes.trouves.chemin);
    {
        essais::EchecEcriture disque(ENOSPC, "Trivo/");
        listes.FusionneListes(0, false);
        EXPECT_EQ(essais::LitFichier(listes.trouves.chemin), trouvesAvant);
        EXPECT_EQ(listes.trouvesSession, ListeTirages{"ADEIRST"});
        EXPECT_EQ(listes.ratesSession, ListeTirages{"AEILNST"});
        EXPECT_EQ(signales.size(), 2u);
    }
    listes.FusionneListes(0, false);
    EXPECT_TRUE(listes.trouvesSession.empty());
    EXPECT_TRUE(listes.ratesSession.empty());
    ListeTirages trouves, rates;
    LitListe(listes.trouves.chemin, trouves);
    LitListe(listes.rates.chemin, rates);
    EXPECT_EQ(trouves, (ListeTirages{"AEINRST", "ADEIRST"}));
    EXPECT_EQ(rates, (ListeTirages{"EEILMNT", "AEILNST"}));
}

// A saved list or a personal file that is there but cannot be read (no permission, a disk that no
// longer answers) reads as empty: no road that writes it may then put the little it holds in
// memory in the place of the draws the file keeps. Each road is told as a failed save, the file
// keeps its bytes, and the run's draws wait for the next merge.
TEST_F(EchecsEcriture, UnFichierIllisibleNEstPasRemplace) {
    const struct {
        const char* route;
        const char* fichier;  // below the program folder
        std::function<bool(ListesPelorn&)> ecrit;
    } routes[] = {
        {"favori ajouté", kFichierFavoris, [](ListesPelorn& l) { l.AjouteFavori("ADEIRST"); return l.favoris.presente; }},
        {"favori retiré", kFichierFavoris, [](ListesPelorn& l) { l.RetireFavori("AEINRST"); return true; }},
        {"liste écrite à la fermeture", kFichierFavoris, [](ListesPelorn& l) { l.favoris.lignes = {"ADEIRST"}; l.favoris.Ecrit(); return true; }},
        {"fusion, trouvés illisibles", kFichierTrouves, [](ListesPelorn& l) {
             l.trouvesSession = {"ADEIRST"};
             l.FusionneListes(0, false);
             return !l.trouvesSession.empty();
         }},
        {"fusion, ratés illisibles", kFichierRates, [](ListesPelorn& l) {
             l.ratesSession = {"ADEIRST"};
             l.FusionneListes(0, false);
             return !l.ratesSession.empty();
         }},
        {"fichier personnel sauvé", "Trivo/Perso/Mots.txt", [](ListesPelorn& l) {
             return !EcritListeDemandee(l.dossier + "/Trivo/Perso/Mots.txt", {"ADEIRST"});
         }},
    };
    for (const auto& r : routes) {
        SCOPED_TRACE(r.route);
        essais::DossierTemporaire prog;
        fs::create_directories(prog / "Trivo/Perso");
        const std::string fichier = prog / r.fichier;
        ASSERT_TRUE(EcritListe(fichier, {"AEINRST", "EEILMNT"}));
        const auto avant = essais::LitFichier(fichier);
        signales.clear();
        {
            essais::EchecLecture illisible(EACCES, r.fichier);
            ListesPelorn listes(prog.Chemin());
            listes.favoris.Lit();
            listes.rates.Lit();
            listes.trouves.Lit();
            EXPECT_TRUE(r.ecrit(listes)) << "what the road had to write is kept";
            EXPECT_EQ(essais::LitFichier(fichier), avant) << "the file keeps its draws";
            EXPECT_FALSE(signales.empty()) << "the failure is told";
            if (!signales.empty()) {
                EXPECT_EQ(signales.back().chemin, plateforme::ResoutChemin(fichier));
                EXPECT_EQ(signales.back().erreur, EACCES);
            }
        }
        plateforme::OublieEchecs();
    }
}

}  // namespace
