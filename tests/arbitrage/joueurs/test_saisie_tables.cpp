#include "arbitrage/joueurs/saisie_interclubs.h"
#include "arbitrage/joueurs/saisie_tables.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>

using namespace zozodurad;

namespace {

struct Dialogue : DialogueInscription {
    std::deque<bool> reponses;
    std::vector<std::string> questions, avertissements;
    int sons = 0;
    std::optional<Licencie> nouveau;
    bool Demande(const std::string& t, const std::string&) override {
        questions.push_back(t);
        if (reponses.empty()) return false;
        const bool r = reponses.front();
        reponses.pop_front();
        return r;
    }
    void Avertit(const std::string& t, const std::string&) override { avertissements.push_back(t); }
    void Son() override { ++sons; }
    std::optional<Licencie> NouveauJoueur(const std::string&) override { return nouveau; }
};

Licencie L(const char* nom, const char* licence, const char* serie = "5A", const char* club = "A01") {
    Licencie l;
    CopieChamp(l.nom, nom);
    CopieChamp(l.licence, licence);
    CopieChamp(l.serie, serie);
    CopieChamp(l.club, club);
    CopieChamp(l.fede, "FR");
    return l;
}

struct Forme {
    std::unique_ptr<Partie> p = std::make_unique<Partie>();
    int32_t cleArbitre = 0;
    SaisieTables s{*p, cleArbitre};
    Dialogue d;
    explicit Forme(TypePartie type, bool paires = false) {
        p->regles.type = type;
        p->regles.partiePaires = paires ? 1 : 0;
        std::fill(std::begin(p->clesJoueur1), std::end(p->clesJoueur1), -1);
        std::fill(std::begin(p->clesJoueur2), std::end(p->clesJoueur2), -1);
        CopieChamp(p->nomArbitre, "ARBITRE Max");
        s.Ouvre();
    }
};

}  // namespace

TEST(SaisieTables, InscriptionsAssisteesEtFermeture) {
    Forme f(TypePartie::Homologue);
    EXPECT_EQ(f.s.LigneCourante(), 1);
    ASSERT_TRUE(f.s.ValideNom("DUPONT", L("DUPONT Luc", "1000001"), f.d));
    EXPECT_EQ(f.s.LigneCourante(), 2);
    EXPECT_EQ(f.p->clesJoueur1[0], 1000001);
    EXPECT_EQ(Champ(f.p->tables[0].libelleTable), "1");
    EXPECT_EQ(f.s.Legende(0, true), "Saisie des inscriptions à une partie individuelle (Tournoi) - 1 table");
    // The same licence at another table is refused, and so is the arbiter outside a club game.
    EXPECT_FALSE(f.s.ValideNom("DUPONT", L("DUPONT Luc", "1000001"), f.d));
    EXPECT_EQ(f.d.avertissements.back(), "Joueur déjà inscrit ou arbitre !");
    EXPECT_EQ(f.d.sons, 1);
    f.cleArbitre = 1000009;
    EXPECT_FALSE(f.s.ValideNom("ARB", L("ARBITRE Max", "1000009"), f.d));
    // Nobody matched: the add question; No leaves the row as it was.
    EXPECT_FALSE(f.s.ValideNom("NOUVEAU Jo", std::nullopt, f.d));
    EXPECT_EQ(f.d.questions.back(), "Voulez-vous ajouter ce joueur au fichier ?");
    f.d.reponses = {true};
    f.d.nouveau = L("NOUVEAU Jo", "9000001", "7", "-");
    ASSERT_TRUE(f.s.ValideNom("NOUVEAU Jo", std::nullopt, f.d));
    EXPECT_EQ(f.p->clesJoueur1[1], 9000001);
    // Slots 0, 1 and 4: the close makes 2 and 3 vacant.
    f.s.EntreLigne(5);
    ASSERT_TRUE(f.s.ValideNom("MUSSET", L("MUSSET Anne", "1000007"), f.d));
    ASSERT_TRUE(f.s.Ferme(f.d));
    EXPECT_EQ(f.p->nbTables, 5);
    EXPECT_EQ(f.p->nbInscrits, 3);
    EXPECT_EQ(f.p->nbTablesHorsJeu, 2);
    EXPECT_EQ(Champ(f.p->tables[2].nom), "--table vide--");
    EXPECT_EQ(f.p->numeroInscription, 3);
    EXPECT_EQ(f.p->compteInscription, 0);

    CopieChamp(f.p->nomArbitre, "????");
    EXPECT_FALSE(f.s.Ferme(f.d));
    EXPECT_EQ(f.d.avertissements.back(), "Le nom de l'arbitre est OBLIGATOIRE !");
}

TEST(SaisieTables, SaisieLibreEtArbitreEnClub) {
    Forme f(TypePartie::Club);
    f.s.FixeSaisieLibre(true);
    f.s.EntreLigne(1);
    ASSERT_TRUE(f.s.ValideNom("MARTIN paul", std::nullopt, f.d));
    EXPECT_EQ(f.p->clesJoueur1[0], kCleSaisieLibre);
    EXPECT_EQ(Champ(f.p->tables[0].nom), "MARTIN paul");
    EXPECT_EQ(Champ(f.p->tables[0].licence), "0");
    EXPECT_EQ(Champ(f.p->tables[0].serie), " ");
    // The next opening keeps free entry.
    SaisieTables autre(*f.p, f.cleArbitre);
    f.p->nbInscrits = 1;
    f.p->nbTables = 1;
    autre.Ouvre();
    EXPECT_TRUE(autre.SaisieLibre());
    // In a club game the arbiter may play.
    f.cleArbitre = 1000009;
    f.s.FixeSaisieLibre(false);
    EXPECT_TRUE(f.s.ValideNom("ARB", L("ARBITRE Max", "1000009"), f.d));
}

TEST(SaisieTables, TableFixeA1EtLiberation) {
    Forme f(TypePartie::Homologue);
    f.d.reponses = {true};   // renumber
    f.s.ValideLibelleFixe(2, "A1", f.d);
    EXPECT_EQ(f.p->nbTablesFixes, 1);
    EXPECT_EQ(f.s.Ligne(1, false).numero, "1");
    EXPECT_EQ(f.s.Ligne(2, false).numero, "A1");
    EXPECT_TRUE(f.s.Ligne(2, false).coche);
    EXPECT_EQ(f.s.Ligne(3, false).numero, "2");
    for (int k : {1, 2, 3}) {
        f.s.EntreLigne(k);
        ASSERT_TRUE(f.s.ValideNom("X", L(("JOUEUR " + std::to_string(k)).c_str(), std::to_string(1000 + k).c_str()), f.d));
    }
    EXPECT_EQ(f.p->tables[1].tableFixe, 1);
    EXPECT_EQ(Champ(f.p->tables[1].libelleTable), "A1");
    // Table 3's row carries label 2 while slot 1's label is A1: "Libérer" frees the row's own slot.
    f.d.reponses = {true};
    ASSERT_TRUE(f.s.Libere(3, f.d));
    EXPECT_EQ(f.p->clesJoueur1[2], -1);
    EXPECT_EQ(f.p->clesJoueur1[1], 1002);
    // Unchecking the fixed box: "?" and renumbered without a question.
    const size_t questions = f.d.questions.size();
    f.s.ValideLibelleFixe(2, "", f.d);
    EXPECT_EQ(f.d.questions.size(), questions);
    EXPECT_EQ(Champ(f.p->tables[1].libelleTable), "2");
    EXPECT_EQ(f.p->nbTablesFixes, 0);
    // Answering No to the renumbering adds the fixed table to the count.
    f.s.ValideLibelleFixe(3, "B7", f.d);
    EXPECT_EQ(f.p->nbTablesFixes, 1);
}

TEST(SaisieTables, InscriptionTardive) {
    Forme f(TypePartie::Homologue);
    f.p->coupCourant = 3;
    f.p->tables[0] = ModeleTableVide();
    f.d.reponses = {true};   // points to zero
    ASSERT_TRUE(f.s.ValideNom("DUPONT", L("DUPONT Luc", "1000001"), f.d));
    EXPECT_EQ(f.d.questions, std::vector<std::string>{"Voulez-vous mettre les points du joueur à zéro ?"});
    for (int m = 0; m <= 3; ++m) EXPECT_EQ(f.p->tables[0].decisions[m], 30);
    EXPECT_EQ(f.p->tables[0].decisions[4], 0);   // back in play for the coming moves
    // A table with scores is asked first whether to keep them.
    f.p->tables[1].points[2] = 17;
    f.s.EntreLigne(2);
    f.d.reponses = {true};
    ASSERT_TRUE(f.s.ValideNom("MUSSET", L("MUSSET Anne", "1000007"), f.d));
    EXPECT_EQ(f.d.questions.back(), "Voulez-vous conserver les scores déjà saisis ?");
    EXPECT_EQ(f.p->tables[1].points[2], 17);
}

TEST(SaisieTables, Paires) {
    Forme f(TypePartie::Club, true);
    f.d.reponses = {true};
    f.s.ValideLibelleFixe(1, "F1", f.d);
    f.s.EntreLigne(1, 0);
    ASSERT_TRUE(f.s.ValideNom("A", L("DUPONT Luc", "1000001", "5b"), f.d));
    EXPECT_EQ(f.s.Colonne(), 1);
    EXPECT_EQ(f.s.LigneCourante(), 1);
    // The same person cannot be the partner of himself.
    EXPECT_FALSE(f.s.ValideNom("A", L("DUPONT Luc", "1000001"), f.d));
    EXPECT_EQ(f.d.avertissements.back(), "Joueur déjà inscrit");
    ASSERT_TRUE(f.s.ValideNom("B", L("MUSSET Anne", "1000007", "4C"), f.d));
    EXPECT_EQ(f.s.Colonne(), 0);
    EXPECT_EQ(f.s.LigneCourante(), 2);
    // The fixed state survives both names of the row.
    EXPECT_EQ(f.p->tables[0].tableFixe, 1);
    EXPECT_EQ(Champ(f.p->tables[0].libelleTable), "F1");
    const LigneAffichee l = f.s.Ligne(1, false);
    EXPECT_EQ(l.serie, "4C");
    EXPECT_EQ(l.nomPartenaire, "MUSSET Anne");
    // A partner registered at table 1 is refused as first player at table 2.
    EXPECT_FALSE(f.s.ValideNom("B", L("MUSSET Anne", "1000007"), f.d));
    EXPECT_EQ(f.s.Legende(0, true), "Saisie des inscriptions à une partie en paires (Club) - 1 table");
}

TEST(SaisieInterclubs, EquipesEtCompteurs) {
    auto p = std::make_unique<Partie>();
    p->regles.type = TypePartie::Interclubs;
    std::fill(std::begin(p->clesJoueur1), std::end(p->clesJoueur1), -1);
    p->tailleEquipe = 5;
    int32_t arbitre = 0;
    SaisieInterclubs s(*p, arbitre);
    s.Ouvre();
    EXPECT_EQ(p->nbTables, 10);
    s.AppliquePremiereTable("9999");
    EXPECT_EQ(PremiereTable(*p), 9800);
    EXPECT_EQ(Champ(p->tables[15].libelleTable), "9815");
    s.AppliquePremiereTable("");
    EXPECT_EQ(PremiereTable(*p), 1);
    EXPECT_EQ(s.DerniereLigne(), 10);
    s.FixeN(8);
    EXPECT_EQ(s.DerniereLigne(), 16);
    EXPECT_EQ(p->nbTables, 16);
    s.FixeN(5);
    s.FixeCodeClub(1, "12");
    s.FixeCodeClub(2, "B07");
    EXPECT_FALSE(s.EquipesDecrites());
    s.FixeNomEquipe(1, "Les As");
    s.FixeNomEquipe(2, "Les Rois");
    EXPECT_TRUE(s.EquipesDecrites());
    Dialogue d;
    // A player of club A12 goes to side 1 (the club contains the code).
    ASSERT_TRUE(s.ValideNom(1, "X", true, L("ALPHA Un", "100", "5A", "A12"), d));
    EXPECT_EQ(p->equipeLignes[0], 1);
    EXPECT_FALSE(s.CliqueCote(1, 2));   // contains, not equal: kept
    EXPECT_EQ(p->clesJoueur1[0], 100);
    ASSERT_TRUE(s.ValideNom(2, "X", true, L("BETA Deux", "101", "5A", "12"), d));
    EXPECT_TRUE(s.CliqueCote(2, 2));    // exactly side 1's club: leaves the row
    EXPECT_EQ(p->clesJoueur1[1], -1);
    // The same player on two rows is refused.
    EXPECT_FALSE(s.ValideNom(3, "X", true, L("ALPHA Un", "100", "5A", "A12"), d));
    EXPECT_EQ(d.avertissements.back(), "Joueur déjà inscrit");
    // An emptied entry that was not typed in only moves on; one typed empty frees the row.
    EXPECT_TRUE(s.ValideNom(1, "", false, std::nullopt, d));
    EXPECT_EQ(p->clesJoueur1[0], 100);
    for (int k = 1; k <= 10; ++k) {
        const std::string lic = std::to_string(200 + k);
        ASSERT_TRUE(s.ValideNom(k, "X", true, L(("JOUEUR " + lic).c_str(), lic.c_str(), "5A", k <= 5 ? "A12" : "B07"), d));
    }
    EXPECT_TRUE(s.Complet());
    // Rows hidden by a smaller team keep their players and count at the close.
    p->clesJoueur1[12] = 500;
    CopieChamp(p->tables[12].nom, "CACHE Un");
    s.Ferme();
    EXPECT_EQ(p->nbTables, 13);
    EXPECT_EQ(p->nbInscrits, 11);
    EXPECT_EQ(Champ(p->tables[10].nom), "--table vide--");
}

TEST(SaisieTables, LegendeCompteLesTablesInscrites) {
    // The caption counts the registered tables, at opening as after a validation.
    for (const int inscrits : {0, 1, 2, 4}) {
        Forme f(TypePartie::Homologue);
        for (int s = 0; s < inscrits; ++s) {
            f.p->clesJoueur1[s] = 1000001 + s;
            CopieChamp(f.p->tables[s].nom, "JOUEUR");
        }
        f.p->nbTables = inscrits;
        f.p->nbInscrits = inscrits;
        f.s.Ouvre();
        const std::string attendu = "Saisie des inscriptions à une partie individuelle (Tournoi) - " +
                                    std::to_string(inscrits) + (inscrits >= 2 ? " tables" : " table");
        EXPECT_EQ(f.s.Legende(0, false), attendu);
        EXPECT_EQ(f.s.Legende(0, true), attendu);
    }
}

TEST(SaisieTables, PartiePayante) {
    Forme f(TypePartie::Simultane);
    ASSERT_TRUE(f.s.Payante(0));
    ASSERT_TRUE(f.s.ValideNom("DUPONT", L("DUPONT Luc", "1000001"), f.d));
    EXPECT_TRUE(f.s.Ligne(1, true).coche);   // paid
    f.s.CochePaye(1, false);                 // «OPEN»
    EXPECT_EQ(f.p->tables[0].joueurOpen, 1);
    EXPECT_FALSE(f.s.Ligne(1, true).coche);
    EXPECT_EQ(f.s.Legende(0, false), "Saisie des inscriptions à une partie individuelle (Simultané) - 1 table");
    EXPECT_FALSE(Forme(TypePartie::Simultane, true).s.Payante(0));   // pairs: always "Fixe"
}
