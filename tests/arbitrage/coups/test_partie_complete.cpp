// A whole game played through the model with the engine on the default list: 20 moves, 6
// tables (one vacant, one «open», one that leaves at move 8 and comes back at move 12), every
// table's points entered by keys as an arbiter types them, with warnings, a penalty, zeros, an
// average, sub-tops and solos. The final sheet and ranking are compared with a reference file
// written once and checked by hand; a game saved and read back mid-way gives the same sheet
// and ranking. The reference follows the default list that scripts/donnees.sh builds.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "arbitrage/coups/feuille_texte.h"
#include "arbitrage/modele/generateur.h"
#include "arbitrage/modele/jeu.h"
#include "arbitrage/modele/sac.h"
#include "arbitrage/joueurs/classement.h"
#include "outils/graphe.h"
#include "tests/plateforme/donnees_installees.h"
#include "tests/arbitrage/coups/aides_arbitrage.h"
#include "tests/outils/aides_essais.h"

using namespace essais_arbitrage;

namespace {

constexpr int kCoups = 20;
constexpr int kTableVide = 2;       // table "3"
constexpr int kTableAbandon = 3;    // table "4": leaves at move 8, back at move 12
constexpr int kTableOpen = 4;       // table "5"
constexpr int kCoupAbandon = 7, kCoupRetour = 11;
constexpr int kCoupSauvegarde = 10;  // saved and read back once 10 moves are complete

const char kReference[] = KB_SOURCES "/tests/arbitrage/coups/donnees/partie_complete.txt";

class Oui : public ServicesDialogue {
public:
    bool Question(std::string_view, std::string_view) override { return true; }
    void Message(std::string_view, std::string_view, Icone) override {}
};

struct PartieComplete {
    explicit PartieComplete(const uint8_t* graphe)
        : reglages(parametres::ParametresParDefaut()), partie(std::make_unique<Partie>()), sac(*partie),
          moteur(CreeMoteur()), jeu(*partie, sac, moteur->grille), servicesMoteur(*moteur, *partie),
          scores(*moteur), a(*partie, reglages, scores, services) {
        reglages.FixeSoloMinTables(2);
        reglages.FixeRechercheSolos(1);
        reglages.FixeSaisieObligatoire(1);
        reglages.FixeConfirmationModification(0);
        EXPECT_TRUE(AppliqueParametres(*partie, reglages));
        sac.PrepareSac(reglages);
        sac.ChoisitHorloge([] { return int64_t(1); });
        contexte.graphe = graphe;
        servicesMoteur.ChoisitContexte(contexte);
        jeu.ChoisitGraphe(graphe);
        jeu.ChoisitServices(nullptr, &servicesMoteur, nullptr);
        jeu.VideGrille();
        services.ouiParDefaut = true;

        const char* noms[] = {"Ardoise Anne", "Bergamote Basile", kNomTableVide, "Capucine Cyril", "Dorade Delphine",
                              "Escarpin Emile"};
        partie->nbTables = 6;
        partie->nbInscrits = 5;
        for (int t = 0; t < 6; ++t) {
            Joueur& j = partie->tables[t];
            std::snprintf(j.nom, sizeof j.nom, "%s", noms[t]);
            const std::string libelle = std::to_string(t + 1);
            std::snprintf(j.libelleTable, sizeof j.libelleTable, "%s", libelle.c_str());
        }
        for (uint8_t& d : partie->tables[kTableVide].decisions) d = kCoucheHorsJeu;
        partie->tables[kTableOpen].joueurOpen = 1;
        partie->nbTablesHorsJeu = 1;
    }

    // Draw, search and play the top of the current move; false when the game cannot go on.
    bool JoueCoup() {
        const int m = partie->coupCourant;
        sac.NouveauTirage();
        if (sac.TirageAuto() != ResultatTirage::Tire) return false;
        Oui oui;
        if (sac.VerifieTirage(sac.chevalet.lettres, false, oui) != ResultatVerification::Garde) return false;
        if (!moteur->RechercheCoup(*partie, contexte)) return false;
        return jeu.JoueCoup(&moteur->resultats[size_t(m)].solutions[0], 0);
    }

    const ListeSolutions& Solutions(int m) const { return moteur->resultats[size_t(m)].solutions; }

    // A score of the move's list, the k-th distinct one below the top (the top when none).
    int32_t ScoreSous(int m, int k) const {
        const ListeSolutions& l = Solutions(m);
        int32_t dernier = l[0].score;
        for (int i = 1; i < l.nb && k > 0; ++i)
            if (l[i].score < dernier) {
                dernier = l[i].score;
                --k;
            }
        return dernier;
    }

    // The digits of a score, then Enter when the value still waits for more.
    void TapeScore(int32_t v) {
        for (char c : std::to_string(v)) a.ToucheFeuille(c);
        if (!a.saisieAcceptee) a.ToucheFeuille(kToucheEntree);
    }

    parametres::ParametresPartie reglages;
    std::unique_ptr<Partie> partie;
    Sac sac;
    std::unique_ptr<Moteur> moteur;
    Jeu jeu;
    MoteurDeJeu servicesMoteur;
    ContexteRecherche contexte;
    ScoresDuMoteur scores;
    ServicesEnregistres services;
    Arbitrage a;
};

// What each table answers at each move: a fixed script, varied over the moves.
enum class Reponse { Top, Moins, Avertissement, Penalite, Zero, SousTop, Moyenne };

Reponse Script(int m, int t) {
    if (t == 1 && m == 4) return Reponse::Zero;
    if (t == 1 && m == 6) return Reponse::Moyenne;
    if (t == 5 && m == 13) return Reponse::Zero;
    if (t == 5 && m == 14) return Reponse::Moyenne;
    switch ((m * 7 + t * 3) % 10) {
    case 0:
    case 1:
    case 2: return Reponse::Top;
    case 3: return Reponse::SousTop;
    case 4:
    case 5:
    case 8: return Reponse::Moins;
    case 6: return Reponse::Avertissement;
    case 7: return m % 3 == 0 ? Reponse::Penalite : Reponse::Moins;
    default: return Reponse::Top;
    }
}

void SaisitTable(PartieComplete& g, int m, int t) {
    Arbitrage& a = g.a;
    a.SelectionneCellule(t, m);
    ASSERT_EQ(a.tableCourante, t);
    switch (Script(m, t)) {
    case Reponse::Top: a.ToucheFeuille('T'); break;
    case Reponse::Moins:
        g.TapeScore(g.ScoreSous(m, 1 + (m + t) % 6));
        break;
    case Reponse::Avertissement:
        a.ToucheFeuille('A');
        g.TapeScore(g.ScoreSous(m, 2));
        break;
    case Reponse::Penalite:
        a.ToucheFeuille('P');
        g.TapeScore(g.ScoreSous(m, 3));
        break;
    case Reponse::Zero: a.ToucheFeuille('0'); break;
    case Reponse::SousTop:
        if (g.partie->coups[m].sousTop == -1) g.services.valeurs.push_back(g.ScoreSous(m, 1));
        a.ToucheFeuille('S');
        break;
    case Reponse::Moyenne:
        a.ToucheFeuille('M');
        a.SelectionneCellule(t, m);
        g.TapeScore(g.partie->coups[m].moyenne);
        break;
    }
}

std::vector<int> Ordre(int m) {
    // The average is given once every other table of the move has its points.
    std::vector<int> ordre, fin;
    for (int t = 0; t < 6; ++t) (Script(m, t) == Reponse::Moyenne ? fin : ordre).push_back(t);
    ordre.insert(ordre.end(), fin.begin(), fin.end());
    return ordre;
}

std::string Lit(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace

TEST(PartieComplete, VingtCoupsSixTables) {
    std::vector<uint8_t> graphe;
    if (essais::DossierInstall().empty() ||
        graphe::LitFichierGraphe(essais::CheminListeParDefaut(), brouillage::SchemaListe::Editions7et8, graphe) !=
            graphe::CodeGraphe::Ok)
        KB_SANS_DONNEES_INSTALLEES("KB_REP_INSTALL");
    PartieComplete g(graphe.data());
    Partie& p = *g.partie;
    essais::DossierTemporaire dossier;
    std::string feuilleSauvee;

    for (int m = 0; m < kCoups; ++m) {
        SCOPED_TRACE("coup " + std::to_string(m + 1));
        ASSERT_TRUE(g.JoueCoup());
        ASSERT_EQ(p.coupCourant, m + 1);
        if (m == kCoupAbandon || m == kCoupRetour) {
            g.services.table = std::to_string(kTableAbandon + 1);
            g.a.AbandonOuRetour(m == kCoupAbandon);
            ASSERT_EQ(EstHorsJeu(p.tables[kTableAbandon].decisions[0]), m == kCoupAbandon);
        }
        if (m == kCoupRetour) {
            // Back in play on every move: the moves it missed are open again until the arbiter
            // records its zeros there.
            for (int k = kCoupAbandon; k < kCoupRetour; ++k) {
                EXPECT_EQ(p.coups[k].pointsComplets, 0) << k;
                g.a.SelectionneCellule(kTableAbandon, k);
                g.a.ToucheFeuille('0');
                EXPECT_EQ(p.tables[kTableAbandon].decisions[k], kCoucheZero);
                EXPECT_EQ(p.coups[k].pointsComplets, 1) << k;
            }
        }
        std::vector<int> ordre;
        for (int t : Ordre(m))
            if (g.a.EnJeu(t)) ordre.push_back(t);
        for (size_t i = 0; i < ordre.size(); ++i) {
            EXPECT_EQ(p.coups[m].pointsComplets, 0) << "before table " << ordre[i] + 1;
            if (i + 1 == ordre.size() && m == 5) {
                // One table still to enter: the gate refuses and shows it.
                g.services.messages.clear();
                EXPECT_FALSE(g.a.VerifieFinSaisie());
                EXPECT_EQ(g.services.DernierMessage(), "La SAISIE n'est PAS TERMINÉE !");
                EXPECT_EQ(g.a.tableCourante, ordre[i]);
            }
            SaisitTable(g, m, ordre[i]);
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_GE(p.tables[ordre[i]].points[m], 0) << "table " << ordre[i] + 1;
        }
        EXPECT_EQ(p.coups[m].pointsComplets, 1);
        EXPECT_TRUE(g.a.MajSaisiesCompletes());
        EXPECT_TRUE(g.a.VerifieFinSaisie()) << g.services.DernierMessage();

        if (m + 1 == kCoupSauvegarde) {
            const std::string chemin = dossier / "Milieu.CLP";
            ASSERT_EQ(p.EcritFichier(chemin.c_str(), 3), 0);
            feuilleSauvee = TexteFeuille(p);
            Partie relue;
            ASSERT_EQ(relue.LitFichier(chemin.c_str()), 0);
            EXPECT_EQ(TexteFeuille(relue), feuilleSauvee);
            CalculeClassement(relue);
            EXPECT_EQ(TexteFeuille(relue), feuilleSauvee) << "same ranking from the read-back game";
        }
    }

    // Every table that played has points at every move it was in play; the «open» table is
    // ranked 0 in the game ranking; the vacant one is never ranked.
    for (int t = 0; t < 6; ++t)
        for (int m = 0; m < kCoups; ++m)
            if (!EstHorsJeu(p.tables[t].decisions[m])) {
                EXPECT_GE(p.tables[t].points[m], 0) << t << " " << m;
            }
    EXPECT_EQ(p.tables[kTableOpen].rangsSerie[0], 0);
    EXPECT_GT(p.tables[kTableOpen].ordreSerie[0], 0);
    EXPECT_EQ(p.tables[kTableVide].rangsSerie[0], 0);

    const std::string obtenu = TexteFeuille(p);
    const std::string attendu = Lit(kReference);
    if (obtenu != attendu) {
        std::ofstream("partie_complete.obtenue.txt", std::ios::binary) << obtenu;
        FAIL() << "sheet differs from the reference; written to partie_complete.obtenue.txt\n" << obtenu;
    }
}
