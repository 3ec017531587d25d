// Youth vocabulary level: the acceptance rule, the level dialog, the level file, the test of a
// move's top and the youth redraw.
#include "arbitrage/modele/niveau_jeune.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "arbitrage/modele/definitions_arbitrage.h"
#include "tests/plateforme/donnees_installees.h"
#include "tests/arbitrage/modele/aides_modele.h"
#include "tests/arbitrage/modele/extras_aides.h"
#include "tests/arbitrage/modele/moteur_aides.h"
#include "tests/outils/aides_essais.h"

using namespace zozodurad;

namespace {

// The youth settings of category 1 (or 2) with the subjunctive ticked or not.
void Regle(Partie& p, int categorie, bool subjonctif, bool tousDeuxLettres) {
    ChoixNiveauJeune c = OuvreChoixNiveau(p);
    ChoisitCategorie(c, categorie);
    c.subjonctif = subjonctif;
    c.tousDeuxLettres = tousDeuxLettres;
    ValideChoixNiveau(c, p);
    p.partieJeune = 1;
}

TEST(NiveauJeune, RegleAcceptation) {
    struct Cas {
        int categorie;
        bool subjonctif, tousDeuxLettres;
        int niveau;
        const char* mot;
        bool accepte;
    };
    const Cas cas[] = {
        // Two-letter words follow the two-letter choice, never their level.
        {1, false, false, 0, "KA", false},
        {2, true, false, 0, "KA", false},
        {1, false, true, 0, "KA", true},
        {1, false, false, 9, "LE", true},
        {2, false, false, 8, "ZO", true},
        {1, false, false, 10, "LE", false},  // a level above 9 refuses even a two-letter word
        // The subjunctive level: category 1 only when ticked, never in category 2.
        {1, true, false, 3, "AIMASSE", true},
        {1, false, false, 3, "AIMASSE", false},
        {2, true, true, 3, "AIMASSE", false},
        {2, true, true, 8, "AIMASSE", true},
        {2, false, true, 8, "AIMASSE", false},
        {2, false, true, 5, "AIMASSE", true},
        {1, false, false, 0, "MAISON", true},
        {1, false, false, 10, "MAISON", false},
        // A word without level counts as common vocabulary; two-letter words keep their rule.
        {1, false, false, kSansNiveau, "MAISON", true},
        {2, false, false, kSansNiveau, "MAISON", true},
        {1, false, false, kSansNiveau, "KA", false},
        {1, false, false, kSansNiveau, "LE", true},
        {1, false, true, kSansNiveau, "KA", true},
        {1, false, false, -100, "MAISON", true},
    };
    for (const Cas& c : cas) {
        Partie p;
        Regle(p, c.categorie, c.subjonctif, c.tousDeuxLettres);
        EXPECT_EQ(MotAuNiveau(p, c.niveau, c.mot), c.accepte)
            << c.mot << " niveau " << c.niveau << " catégorie " << c.categorie;
    }
    EXPECT_EQ(kMotsDeuxLettresRefuses.size(), 28u);
    EXPECT_TRUE(EstDeuxLettresRefuse("xi"));
    EXPECT_FALSE(EstDeuxLettresRefuse("LE"));
}

TEST(NiveauJeune, DialogueEcritLeBloc) {
    Partie p;
    // Category 1: the four boxes give bytes 1 to 4.
    ChoixNiveauJeune c = OuvreChoixNiveau(p);
    ChoisitCategorie(c, 1);
    EXPECT_FALSE(c.passeSimple1 || c.passeSimple23 || c.tousDeuxLettres);
    c.passeSimple1 = true;
    c.conditionnel = true;
    c.subjonctif = false;
    ValideChoixNiveau(c, p);
    const uint8_t attendu1[15] = {1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(p.blocJeune, attendu1, 15), 0);
    EXPECT_EQ(p.niveauJeune, 0);
    ChoixNiveauJeune relu = OuvreChoixNiveau(p);
    EXPECT_EQ(relu.categorie, 1);
    EXPECT_TRUE(relu.passeSimple1 && relu.conditionnel && !relu.passeSimple23 && !relu.subjonctif);
    EXPECT_TRUE(relu.tousDeuxLettres);

    // Category 2: bytes 5, 6, 7 and 9, byte 8 from the subjunctive box; reopened as category 2.
    ChoisitCategorie(relu, 2);
    EXPECT_TRUE(relu.passeSimple1 && relu.passeSimple23 && relu.conditionnel && relu.tousDeuxLettres);
    relu.subjonctif = true;
    ValideChoixNiveau(relu, p);
    const uint8_t attendu2[15] = {1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(p.blocJeune, attendu2, 15), 0);
    EXPECT_EQ(p.niveauJeune, 1);
    const ChoixNiveauJeune deux = OuvreChoixNiveau(p);
    EXPECT_EQ(deux.categorie, 2);
    EXPECT_TRUE(deux.subjonctif);
}

TEST(NiveauJeune, FichierDesNiveaux) {
    essais::DossierTemporaire d;
    ASSERT_FALSE(d.Chemin().empty());
    essais::EcritFichier(d / "Niveau.KLB", {0, 3, 9, 0x80, 0xFF});
    NiveauxVocabulaire niveaux(d / "Niveau.KLB");
    EXPECT_EQ(niveaux.NiveauDuNumero(0), 0);
    EXPECT_EQ(niveaux.NiveauDuNumero(1), 3);
    EXPECT_EQ(niveaux.NiveauDuNumero(2), 9);
    EXPECT_EQ(niveaux.NiveauDuNumero(3), -128);  // read as a signed byte
    EXPECT_EQ(niveaux.NiveauDuNumero(4), -1);
    EXPECT_EQ(niveaux.NiveauDuNumero(5), kSansNiveau);
    EXPECT_EQ(niveaux.NiveauDuNumero(-1), kSansNiveau);
    NiveauxVocabulaire absent(d / "Absent.KLB");
    EXPECT_EQ(absent.NiveauDuNumero(0), kSansNiveau);
    EXPECT_EQ(absent.PrendAvertissement(), "");  // a missing file says nothing
    // With the list's word count: a file of that size is used; any other size is damaged, read
    // as a missing file after one warning.
    for (const uint32_t nbMots : {5u, 4u, 6u, 0u}) {
        NiveauxVocabulaire compte(d / "Niveau.KLB", nbMots);
        EXPECT_EQ(compte.NiveauDuNumero(1), nbMots == 5 ? 3 : kSansNiveau) << nbMots;
        const std::string avertissement = compte.PrendAvertissement();
        EXPECT_EQ(avertissement.find("Le fichier Niveau.KLB est endommagé"), nbMots == 5 ? std::string::npos : 0u)
            << nbMots << avertissement;
        EXPECT_EQ(compte.PrendAvertissement(), "");
        EXPECT_EQ(compte.NiveauDuNumero(2), nbMots == 5 ? 9 : kSansNiveau);
    }

    // A word without number or without file is accepted like a common word, a refused
    // two-letter word stays refused.
    Partie p;
    Regle(p, 1, false, false);
    ControleNiveau sansFichier(absent, [](const char*) { return 0; });
    EXPECT_TRUE(sansFichier.Accepte(p, "AIMASSE"));
    EXPECT_FALSE(sansFichier.Accepte(p, "KA"));
    ControleNiveau inconnu(niveaux, [](const char*) { return -1; });
    EXPECT_EQ(inconnu.NiveauDuMot("ZZZZ"), kSansNiveau);
    EXPECT_TRUE(inconnu.Accepte(p, "ZZZZ"));
    ControleNiveau numerote(niveaux, [](const char* m) { return std::string(m) == "AIMASSE" ? 1 : 0; });
    EXPECT_FALSE(numerote.Accepte(p, "AIMASSE"));
    EXPECT_TRUE(numerote.Accepte(p, "MAISON"));
}

// The levels built for the default list, from the tenses of each word's readings.
TEST(NiveauJeune, NiveauxDeLaListeParDefaut) {
    const essais_extras::ListeParDefautDefinie liste("Niveau.KLB");
    if (!liste.defs) KB_SANS_DONNEES_INSTALLEES("pas de Niveau.KLB");
    const std::string& rep = liste.dossier;
    DefinitionsArbitrage& defs = *liste.defs;
    // The installed file holds one level per word of the list.
    NiveauxVocabulaire niveaux = NiveauxVocabulaire::DuDossierInstall(rep, liste.NbMots());
    ControleNiveau controle(niveaux, [&defs](const char* m) { return defs.NumeroMot(m, true, true, true); });
    const std::map<std::string, int> attendus = {
        {"MAISON", 0}, {"AIMER", 0},    {"AIMA", 1},     {"CHANTERENT", 1}, {"FINIRENT", 2},
        {"PRIT", 2},   {"FURENT", 2},   {"AIMASSE", 3},  {"FINISSIONS", 0}, {"AIMERAIT", 4},
        {"FINIT", 0},  {"AIMIONS", 0},  {"PRISSENT", 3},
    };
    for (const auto& [mot, niveau] : attendus) EXPECT_EQ(controle.NiveauDuMot(mot.c_str()), niveau) << mot;
    EXPECT_EQ(niveaux.PrendAvertissement(), "");
    // Every byte is a level the data builder writes.
    const std::vector<uint8_t> octets = essais::LitFichier(rep + "/Razuvir/Niveau.KLB");
    for (uint8_t b : octets) ASSERT_LE(b, 4);
}

// ---------------------------------------------------------------------------------------------
// With the engine.

// A board, a graph and the engine of one game; levels given by word.
struct Jeune {
    Jeune(std::vector<std::string> mots, const std::map<std::string, uint8_t>& niveauxMots)
        : graphe(essais::ConstruitGraphe(mots)), moteur(CreeMoteur()) {
        std::vector<uint8_t> octets;
        for (const auto& [mot, niveau] : niveauxMots) {
            numeros[mot] = int32_t(octets.size());
            octets.push_back(niveau);
        }
        essais::EcritFichier(dossier / "Niveau.KLB", octets);
        niveaux = std::make_unique<NiveauxVocabulaire>(dossier / "Niveau.KLB");
        controle = std::make_unique<ControleNiveau>(*niveaux, [this](const char* m) {
            auto it = numeros.find(m);
            return it == numeros.end() ? -1 : it->second;
        });
        contexte.graphe = graphe.data();
        contexte.optimiseTops = [this](Moteur& m, Partie& p) {
            ContexteTops t;
            t.graphe = graphe.data();
            classement.OptimiseTops(m, p, t);
        };
    }

    essais::DossierTemporaire dossier;
    std::vector<uint8_t> graphe;
    std::unique_ptr<Moteur> moteur;
    std::map<std::string, int32_t> numeros;
    std::unique_ptr<NiveauxVocabulaire> niveaux;
    std::unique_ptr<ControleNiveau> controle;
    ClassementTops classement;
    ContexteRecherche contexte;
};

TEST(NiveauJeune, TopDontLeMotCroiseEstRefuse) {
    // MA across on row G puts its A above ES: the cross word AES is of level 3.
    Jeune j({"MA", "AES"}, {{"MA", 0}, {"AES", 3}});
    auto partie = moteur_essais::NouvellePartie("", {{'Z', 40}});
    moteur_essais::PrimesNeutres(*partie);
    moteur_essais::Texte t = moteur_essais::GrilleVide();
    t[7][7] = 'E';
    t[8][7] = 'S';
    moteur_essais::PoseTexte(*j.moteur, *partie, t, j.graphe.data());
    partie->coupCourant = 1;
    std::snprintf(partie->coups[1].tirage, kTailleTirage, "MA");
    ASSERT_TRUE(j.moteur->RechercheCoup(*partie, j.contexte));
    const Solution& top = j.moteur->resultats[1].solutions[j.classement.IndexPremier()];
    ASSERT_STREQ(top.mot, "MA");
    const Grille avant = j.moteur->grille;

    Regle(*partie, 1, false, false);
    EXPECT_FALSE(TopAuNiveau(*j.moteur, *partie, j.classement, *j.controle, j.graphe.data()));
    Regle(*partie, 1, true, false);
    EXPECT_TRUE(TopAuNiveau(*j.moteur, *partie, j.classement, *j.controle, j.graphe.data()));
    Regle(*partie, 2, true, true);
    EXPECT_FALSE(TopAuNiveau(*j.moteur, *partie, j.classement, *j.controle, j.graphe.data()));
    for (int i = 0; i < kNbCases; ++i) {
        ASSERT_EQ(j.moteur->grille[i].Lettre, avant[i].Lettre) << i;
        ASSERT_EQ(j.moteur->grille[i].NumCoup, avant[i].NumCoup) << i;
    }
}

TEST(NiveauJeune, TopDontLeMotEstRefuse) {
    // KA is refused under "Seulement ceux de la catégorie" whatever its level.
    Jeune j({"KA"}, {{"KA", 0}});
    auto partie = moteur_essais::NouvellePartie("KA", {{'Z', 40}});
    VideGrille(j.moteur->grille, *partie);
    ASSERT_TRUE(j.moteur->RechercheCoup(*partie, j.contexte));
    Regle(*partie, 1, true, false);
    EXPECT_FALSE(TopAuNiveau(*j.moteur, *partie, j.classement, *j.controle, j.graphe.data()));
    Regle(*partie, 1, true, true);
    EXPECT_TRUE(TopAuNiveau(*j.moteur, *partie, j.classement, *j.controle, j.graphe.data()));
}

class AttenteEssai : public Jauge {
public:
    void Montre(int total) override { maximum = total; }
    void Position(int v) override { position = v; }
    void Cache() override { ++caches; }
    int maximum = 0, position = 0, caches = 0;
};

class PartieEssai : public ServicesPartie {
public:
    void SauvePartie() override { ++sauvegardes; }
    int sauvegardes = 0;
};

TEST(NiveauJeune, TirageJeuneEssaieCentFoisPuisMarqueLeTop) {
    struct Cas {
        uint8_t niveauABA;
        int essais;
        bool horsNiveau;
    };
    for (const Cas& cas : {Cas{3, kEssaisTirageJeune, true}, Cas{0, 1, false}}) {
        SCOPED_TRACE(int(cas.niveauABA));
        // Every rack of A and B (two of each at least) plays ABA, of the level given.
        Jeune j({"ABA"}, {{"ABA", cas.niveauABA}});
        essais_modele::Banc banc(essais_modele::Jetons(std::string(40, 'A') + std::string(40, 'B')));
        Partie& partie = *banc.partie;
        Regle(partie, 1, false, false);
        VideGrille(j.moteur->grille, partie);
        AttenteEssai attente;
        PartieEssai services;
        ContexteTirageJeune c;
        c.moteur = j.moteur.get();
        c.sac = &banc.sac;
        c.recherche = j.contexte;
        c.classement = &j.classement;
        c.controle = j.controle.get();
        c.attente = &attente;
        c.partie = &services;
        c.horloge = [] { return int64_t(5000); };

        const ResultatTirageJeune r = TirageJeune(partie, c);
        EXPECT_EQ(r.essais, cas.essais);
        EXPECT_EQ(r.auNiveau, !cas.horsNiveau);
        EXPECT_EQ(partie.coups[0].horsNiveauJeune, cas.horsNiveau ? 1 : 0);
        EXPECT_EQ(banc.sac.compteurJeune, uint32_t(cas.essais));
        EXPECT_EQ(attente.maximum, kEssaisTirageJeune);
        EXPECT_EQ(attente.position, cas.essais);
        EXPECT_EQ(attente.caches, 1);
        EXPECT_EQ(services.sauvegardes, 1);
        // The last draw stays on the rack and in the move; every tile is in the bag or on it.
        EXPECT_EQ(std::strlen(partie.coups[0].tirage), 7u);
        EXPECT_EQ(std::memcmp(partie.coups[0].tirage, banc.sac.chevalet.lettres, kTailleTirage), 0);
        EXPECT_TRUE(partie.coups[0].tire && partie.coups[0].cherche && !partie.coups[0].joue);
        essais_modele::VerifieComptes(partie, banc.sac);
        // The board is the empty board again.
        for (int i = 0; i < kNbCases; ++i) ASSERT_FALSE(j.moteur->grille[i].Occupee()) << i;
    }
}

}  // namespace
