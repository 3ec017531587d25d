// Word-list set: adding lists, loading every edition's files, single and union loads, side data
// per slot, load errors.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "ormaquine/listes/dico.h"
#include "tests/ormaquine/listes/dico_essais.h"
#include "tests/plateforme/echec_ecriture.h"
#include "tests/plateforme/fichier_illisible.h"

namespace {

using essais::ListeEssai;
using ormaquine::Dico;
using ormaquine::NumerosDefinitions;

TEST(DicoAjouteListe, CodesEtNoms) {
    struct Ajout {
        const char* nom;
        const char* chemin;
        int32_t code;
    };
    const Ajout ajouts[] = {
        {"LXD", "", 0},            // stored as LXD8
        {"lxd8", "", -2},          // held, case aside
        {"LXD8", "", -2},
        {"lxd7", "", -3},          // edition names are exact
        {"", "", -3},
        {"LXD7S", "", 0},
        {"Perso", "", -3},
        {"Perso", "/x/Liste.txt", 0},  // any name with a path
        {"PERSO", "/y.txt", -2},
    };
    Dico d;
    for (const Ajout& a : ajouts) EXPECT_EQ(d.AjouteListe(a.nom, a.chemin), a.code) << a.nom;
    EXPECT_EQ(d.NbListes(), 3);
    EXPECT_EQ(d.Noms(), (std::vector<std::string>{"LXD7S", "LXD8", "Perso"}));
    EXPECT_EQ(d.Chemins(), (std::vector<std::string>{"/x/Liste.txt"}));
}

TEST(DicoAjouteListe, DixListesAuPlus) {
    Dico d;
    const char* noms[] = {"LXD3", "LXD3S", "LXD4", "LXD4S", "LXD5", "LXD5S", "LXD6", "LXD6S", "LXD7", "LXD7S"};
    for (const char* n : noms) ASSERT_EQ(d.AjouteListe(n, ""), 0);
    EXPECT_EQ(d.AjouteListe("LXD8", ""), -1);
    EXPECT_EQ(d.NbListes(), 10);
}

TEST(DicoEditions, FichiersDesEditions) {
    struct Cas {
        const char* nom;
        const char* graphe;
        const char* accents;
        const char* entrees;
        const char* numeros;
        brouillage::SchemaListe schema;
        brouillage::GroupeEdition groupe;
    };
    using S = brouillage::SchemaListe;
    using G = brouillage::GroupeEdition;
    const Cas cas[] = {
        {"LXD8", "Razuvir/LXD8 Complet.dwl", "Razuvir/Razuvir.020", "Razuvir/Razuvir.006", "Razuvir/Razuvir.004",
         S::Editions7et8, G::Edition8},
        {"LXD8S", "Razuvir/LXD8 Sans Conjugaison.dwl", "Razuvir/Razuvir.019", "Razuvir/Razuvir.023",
         "Razuvir/Razuvir.010", S::Editions7et8, G::Edition8},
        {"LXD7", "Razuvir/LXD7 Complet.dwl", "Razuvir/LXD7/Razuvir.020", "Razuvir/LXD7/Razuvir.006",
         "Razuvir/LXD7/Razuvir.004", S::Editions7et8, G::Edition7},
        {"LXD7S", "Razuvir/LXD7 Sans Conjugaison.dwl", "Razuvir/LXD7/Razuvir.019", "Razuvir/LXD7/Razuvir.023",
         "Razuvir/LXD7/Razuvir.010", S::Editions7et8, G::Edition7},
        {"LXD6", "Razuvir/LXD6/Razuvir.001", "Razuvir/LXD6/Razuvir.020", "Razuvir/LXD6/Razuvir.006",
         "Razuvir/LXD6/Razuvir.004", S::Edition6, G::Edition6},
        {"LXD5S", "Razuvir/LXD5/Razuvir.009", "Razuvir/LXD5/Razuvir.019", "Razuvir/LXD5/Razuvir.023",
         "Razuvir/LXD5/Razuvir.010", S::Aucun, G::Editions3a5},
        {"LXD3", "Razuvir/LXD3/Razuvir.001", "Razuvir/LXD3/Razuvir.020", "Razuvir/LXD3/Razuvir.006",
         "Razuvir/LXD3/Razuvir.004", S::Aucun, G::Editions3a5},
        {"Autre", "Razuvir/LXD8 Complet.dwl", "Razuvir/Razuvir.020", "Razuvir/Razuvir.006", "Razuvir/Razuvir.004",
         S::Editions7et8, G::Edition8},
    };
    for (const Cas& c : cas) {
        const ormaquine::EditionListe& e = ormaquine::EditionDuNom(c.nom);
        EXPECT_EQ(e.graphe, c.graphe) << c.nom;
        EXPECT_EQ(e.FichierRole(ormaquine::RoleAccents), c.accents) << c.nom;
        EXPECT_EQ(e.FichierRole(ormaquine::RoleEntrees), c.entrees) << c.nom;
        EXPECT_EQ(e.FichierRole(ormaquine::RoleNumeros), c.numeros) << c.nom;
        EXPECT_EQ(e.schema, c.schema) << c.nom;
        EXPECT_EQ(e.groupe, c.groupe) << c.nom;
    }
    EXPECT_EQ(ormaquine::Editions().size(), 12u);
}

TEST(DicoMasques, BitsDesLettres) {
    EXPECT_EQ(ormaquine::MasqueLettres("AZ"), (1u << 6) | (1u << 31));
    EXPECT_EQ(ormaquine::MasqueLettres("AAAZZ"), (1u << 6) | (1u << 31));
    EXPECT_EQ(ormaquine::MasqueLettres("ABC"), 7u << 6);
    EXPECT_EQ(ormaquine::MasqueLettres(""), 0u);
}

class DicoChargement : public ::testing::Test {
protected:
    std::string Install() const { return dossier_.Chemin(); }
    void Ecrit(const ListeEssai& l) { ASSERT_NO_FATAL_FAILURE(essais::EcritListe(Install(), l)); }

    static ListeEssai ListeComplete(const std::string& nom) {
        ListeEssai l;
        l.nom = nom;
        l.mots = {"ZEN", "ABACA", "AIMER", "ETE", "AZ"};  // sorted: ABACA AIMER AZ ETE ZEN
        l.definitions = {"*ABACA* [abaka] n.m. Bananier.", "*AIMER* [eme] v. *1* Chérir.",
                         essais::W("*ÉTÉ* [ete] n.m. Saison chaude."), "*ZEN* adj. inv. Calme."};
        l.numeros = {{1, 0, 0, 0}, {2, 0, 0, 0}, {0, 0, 0, 0}, {3, 0, 0, 0}, {4, 1, 0, 0}};
        l.entrees = {1, 1, 0, 1, 1};
        l.accents.resize(5);
        l.accents[3].Met(0, 1, 3);  // ÉTE
        l.fiches = {essais::Fiche(14, 0), essais::Fiche(28, 0, 6), essais::Fiche(15, 23), essais::Fiche(1, 25)};
        return l;
    }

    essais::DossierTemporaire dossier_;
};

// A fixture list of each scrambling scheme round-trips through the loader, side files included;
// a definition reads back only with its edition group's seed.
TEST_F(DicoChargement, ChaqueSchemaDeBrouillage) {
    for (const char* nom : {"LXD8", "LXD6", "LXD5S"}) {
        SCOPED_TRACE(nom);
        Ecrit(ListeComplete(nom));
        Dico d(Install());
        ASSERT_EQ(d.AjouteListe(nom, ""), 0);
        ASSERT_EQ(d.ChargeListes(), 0) << d.MessageErreur();
        EXPECT_EQ(d.Mots(), (std::vector<std::string>{"ABACA", "AIMER", "AZ", "ETE", "ZEN"}));
        ASSERT_EQ(d.MasquesLettres().size(), d.Mots().size());
        EXPECT_EQ(d.MasquesLettres()[2], (1u << 6) | (1u << 31));
        EXPECT_EQ(d.ListeCourante(), 0);
        for (int r = 0; r < ormaquine::kNbRoles; ++r) EXPECT_TRUE(d.Charge(ormaquine::Role(r), 0)) << r;
        EXPECT_EQ(d.Taille(ormaquine::RoleAccents, 0), 5);
        EXPECT_EQ(d.Taille(ormaquine::RoleEntrees, 0), 5);
        EXPECT_EQ(d.Taille(ormaquine::RolePositions, 0), 5);
        EXPECT_EQ(d.Taille(ormaquine::RoleNumeros, 0), 20);
        EXPECT_EQ(d.Taille(ormaquine::RoleFiches, 0), 4);
        EXPECT_EQ(d.NbDefinitions(), 4);
        EXPECT_TRUE(d.EstEntree(0));
        EXPECT_FALSE(d.EstEntree(2));
        ormaquine::AccentsMot a;
        ASSERT_TRUE(d.LitAccents(3, a));
        EXPECT_EQ(ormaquine::MotAccentue(d.Mots()[3], a), essais::W("ÉTE"));
        NumerosDefinitions n;
        ASSERT_TRUE(d.LitNumerosDefinitions(4, n));
        EXPECT_EQ(n, (NumerosDefinitions{4, 1, 0, 0}));
        ormaquine::FicheDefinition f;
        ASSERT_TRUE(d.LitFicheDefinition(2, f));
        EXPECT_TRUE(f.ANature(28));
        EXPECT_EQ(f.Tableau1(), 6);
        ASSERT_TRUE(d.LitDefinition(3));
        EXPECT_EQ(d.Entree(), essais::W("ÉTÉ"));
        EXPECT_EQ(d.Definition(), "n.m. Saison chaude.");
    }
    // The graph files of the scrambled editions are not stored plain.
    const std::vector<uint8_t> clair = essais::ConstruitGraphe(ListeComplete("LXD5S").mots);
    EXPECT_NE(essais::LitFichier(Install() + "/Razuvir/LXD8 Complet.dwl"), clair);
    EXPECT_NE(essais::LitFichier(Install() + "/Razuvir/LXD6/Razuvir.001"), clair);
    EXPECT_EQ(essais::LitFichier(Install() + "/Razuvir/LXD5/Razuvir.009"), clair);
}

TEST_F(DicoChargement, NomSansEditionChargeLaListeLXD8) {
    Ecrit(ListeComplete("LXD8"));
    Dico d(Install());
    ASSERT_EQ(d.AjouteListe("Perso", "perso.txt"), 0);
    std::vector<std::string> annonces;
    d.SurChargement([&](const std::string& t) { annonces.push_back(t); });
    ASSERT_EQ(d.ChargeListes(), 0) << d.MessageErreur();
    EXPECT_EQ(d.Mots().size(), 5u);
    EXPECT_EQ(d.Edition(0).nom, "LXD8");
    EXPECT_EQ(annonces, (std::vector<std::string>{"Chargement en cours ... LXD 8 complet"}));
}

// Without an install folder the files are looked for below the current folder.
TEST_F(DicoChargement, DossierCourantParDefaut) {
    Ecrit(ListeComplete("LXD8S"));
    const std::filesystem::path avant = std::filesystem::current_path();
    std::filesystem::current_path(Install());
    Dico d;
    ASSERT_EQ(d.AjouteListe("LXD8S", ""), 0);
    const int32_t code = d.ChargeListes();
    std::filesystem::current_path(avant);
    ASSERT_EQ(code, 0) << d.MessageErreur();
    EXPECT_EQ(d.Mots().size(), 5u);
    EXPECT_TRUE(d.LitDefinition(1));
}

TEST_F(DicoChargement, EnsembleVideEtDeuxChargements) {
    Dico vide(Install());
    EXPECT_EQ(vide.ChargeListes(), 0);
    EXPECT_TRUE(vide.Mots().empty());
    EXPECT_EQ(vide.ListeCourante(), -1);
    EXPECT_FALSE(vide.LitDefinition(1));

    Ecrit(ListeComplete("LXD8"));
    Dico d(Install());
    ASSERT_EQ(d.AjouteListe("LXD8", ""), 0);
    ASSERT_EQ(d.ChargeListes(), 0);
    const auto mots = d.Mots();
    const auto masques = d.MasquesLettres();
    d.NumerosDefinitionsReponses = {1, 2, 3, 4};
    ASSERT_EQ(d.ChargeListes(), 0);
    EXPECT_EQ(d.Mots(), mots);
    EXPECT_EQ(d.MasquesLettres(), masques);
    EXPECT_TRUE(d.NumerosDefinitionsReponses.empty());
    EXPECT_TRUE(d.LitDefinition(1));
}

// Two lists: Mots is their sorted union, each word once; the current list is the first name in
// order; a word's side data in a slot is found by its word number in that list, and a word the
// current list lacks has none.
TEST_F(DicoChargement, UnionDeDeuxListes) {
    ListeEssai lxd8 = ListeComplete("LXD8");
    ListeEssai lxd7s;
    lxd7s.nom = "LXD7S";
    lxd7s.mots = {"AIMER", "BEAU", "ZEN", "ZOO"};
    lxd7s.definitions = {"*AIMER* v. Chérir.", "*BEAU* adj. Joli.", "*ZEN* adj. Calme.", "*ZOO* n.m. Parc."};
    lxd7s.numeros = {{1, 0, 0, 0}, {2, 0, 0, 0}, {3, 0, 0, 0}, {4, 0, 0, 0}};
    lxd7s.entrees = {1, 0, 1, 0};
    Ecrit(lxd8);
    Ecrit(lxd7s);

    Dico d(Install());
    ASSERT_EQ(d.AjouteListe("LXD8", ""), 0);
    ASSERT_EQ(d.AjouteListe("LXD7S", ""), 0);
    ASSERT_EQ(d.ChargeListes(), 0) << d.MessageErreur();
    EXPECT_EQ(d.Noms(), (std::vector<std::string>{"LXD7S", "LXD8"}));
    EXPECT_EQ(d.Edition(0).nom, "LXD7S");
    EXPECT_EQ(d.ListeCourante(), 0);
    const std::vector<std::string> attendu = {"ABACA", "AIMER", "AZ", "BEAU", "ETE", "ZEN", "ZOO"};
    ASSERT_EQ(d.Mots(), attendu);
    ASSERT_EQ(d.MasquesLettres().size(), attendu.size());
    for (size_t i = 0; i < attendu.size(); ++i) EXPECT_EQ(d.MasquesLettres()[i], ormaquine::MasqueLettres(attendu[i]));
    EXPECT_EQ(d.NbMotsListe(0), 4);
    EXPECT_EQ(d.NbMotsListe(1), 5);

    const int32_t numerosLxd7s[] = {-1, 0, -1, 1, -1, 2, 3};
    const int32_t numerosLxd8[] = {0, 1, 2, -1, 3, 4, -1};
    for (int32_t i = 0; i < 7; ++i) {
        EXPECT_EQ(d.NumeroMot(i, 0), numerosLxd7s[i]) << attendu[i];
        EXPECT_EQ(d.NumeroMot(i, 1), numerosLxd8[i]) << attendu[i];
        EXPECT_EQ(d.NumeroMot(i), numerosLxd7s[i]);
    }
    EXPECT_EQ(d.NumeroMot(7, 0), -1);
    EXPECT_EQ(d.NumeroMot(-1, 0), -1);
    EXPECT_EQ(d.NumeroMot(0, 2), -1);

    // ENTREE and definitions of the current list (LXD7S), by union index.
    const bool entrees[] = {false, true, false, false, false, true, false};
    for (int32_t i = 0; i < 7; ++i) EXPECT_EQ(d.EstEntree(i), entrees[i]) << attendu[i];
    NumerosDefinitions n;
    EXPECT_FALSE(d.LitNumerosDefinitions(0, n));  // ABACA: not in LXD7S
    EXPECT_EQ(n, (NumerosDefinitions{0, 0, 0, 0}));
    ASSERT_TRUE(d.LitNumerosDefinitions(6, n));   // ZOO: word 3 of LXD7S
    EXPECT_EQ(n[0], 4);
    ASSERT_TRUE(d.LitDefinition(n[0]));           // read with the edition 7 seed
    EXPECT_EQ(d.Entree(), "ZOO");
    EXPECT_EQ(d.Definition(), "n.m. Parc.");

    int32_t index = -1;
    EXPECT_TRUE(d.TrouveMot("BEAU", index));
    EXPECT_EQ(index, 3);
    EXPECT_FALSE(d.TrouveMot("BEAUX", index));
    EXPECT_EQ(index, 4);
}

TEST_F(DicoChargement, UneListeGardeLOrdreDuGraphe) {
    ListeEssai l;
    l.nom = "LXD8S";
    l.mots = {"B", "AB", "A", "ABC", "BA"};
    Ecrit(l);
    Dico d(Install());
    ASSERT_EQ(d.AjouteListe("LXD8S", ""), 0);
    ASSERT_EQ(d.ChargeListes(), 0);
    EXPECT_EQ(d.Mots(), (std::vector<std::string>{"A", "AB", "ABC", "B", "BA"}));
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(d.NumeroMot(i), i);
    // No side file: every role empty, nothing to read.
    for (int r = 0; r < ormaquine::kNbRoles; ++r) EXPECT_FALSE(d.ADonnees(ormaquine::Role(r))) << r;
    NumerosDefinitions n;
    EXPECT_FALSE(d.LitNumerosDefinitions(0, n));
    EXPECT_FALSE(d.EstEntree(0));
    EXPECT_FALSE(d.LitDefinition(1));
    EXPECT_EQ(d.NbDefinitions(), 0);
}

TEST_F(DicoChargement, ErreursDuFichierDeMots) {
    {
        Dico d(Install());
        ASSERT_EQ(d.AjouteListe("LXD7", ""), 0);
        EXPECT_EQ(d.ChargeListes(), -1);
        EXPECT_EQ(d.MessageErreur(),
                  "Une erreur est survenue lors du chargement du fichier " + Install() + "/Razuvir/LXD7 Complet.dwl");
        EXPECT_TRUE(d.Mots().empty());
    }
    // A graph scrambled with another scheme does not pass the check.
    {
        std::filesystem::create_directories(Install() + "/Razuvir/LXD6");
        std::vector<uint8_t> g = essais::ConstruitGraphe({"ABC", "ZEN"});
        brouillage::XorListe(brouillage::SchemaListe::Editions7et8, g.data(), g.size(), 0);
        essais::EcritFichier(Install() + "/Razuvir/LXD6/Razuvir.001", g);
        Dico d(Install());
        ASSERT_EQ(d.AjouteListe("LXD6", ""), 0);
        EXPECT_EQ(d.ChargeListes(), ormaquine::kChargementFichierEndommage);
        EXPECT_NE(d.MessageErreur().find("endommagé"), std::string::npos) << d.MessageErreur();
        EXPECT_EQ(d.ListeEnEchec(), "LXD 6 complet");
    }
    // A few hundred nodes standing for billions of words are refused before any word is stored.
    {
        std::vector<uint8_t> g = essais::GrapheDeListesPartagees(20);
        brouillage::XorListe(brouillage::SchemaListe::Editions7et8, g.data(), g.size(), 0);
        essais::EcritFichier(Install() + "/Razuvir/LXD7 Complet.dwl", g);
        Dico d(Install());
        ASSERT_EQ(d.AjouteListe("LXD7", ""), 0);
        EXPECT_EQ(d.ChargeListes(), ormaquine::kChargementFichierEndommage);
        EXPECT_EQ(d.MessageErreur(), "Une erreur est survenue lors du chargement du fichier " + Install() +
                                         "/Razuvir/LXD7 Complet.dwl\n" +
                                         graphe::MessageErreurGraphe(graphe::CodeGraphe::TropDeMots));
        EXPECT_TRUE(d.Mots().empty());
    }
    // A folder bearing the list's name is told as such (it opens for reading, its end lying at
    // the largest offset there is), not as a list of too many nodes.
    {
        std::filesystem::remove(Install() + "/Razuvir/LXD7 Complet.dwl");
        std::filesystem::create_directories(Install() + "/Razuvir/LXD7 Complet.dwl");
        Dico d(Install());
        ASSERT_EQ(d.AjouteListe("LXD7", ""), 0);
        EXPECT_EQ(d.ChargeListes(), -1);
        EXPECT_EQ(d.MessageErreur(), "Une erreur est survenue lors du chargement du fichier " + Install() +
                                         "/Razuvir/LXD7 Complet.dwl\nUn dossier porte le nom du fichier de la liste de mots.");
        EXPECT_TRUE(d.Mots().empty());
        std::filesystem::remove(Install() + "/Razuvir/LXD7 Complet.dwl");
    }
    // A named pipe there is told too, and never opened: the load would wait in its open for a
    // writer that never comes.
    {
        essais::TubeGuette tube(Install() + "/Razuvir/LXD7 Complet.dwl");
        ASSERT_TRUE(tube.Pose());
        Dico d(Install());
        ASSERT_EQ(d.AjouteListe("LXD7", ""), 0);
        EXPECT_EQ(d.ChargeListes(), ormaquine::kChargementFichierAbsent);
        EXPECT_EQ(d.MessageErreur(), "Une erreur est survenue lors du chargement du fichier " + Install() +
                                         "/Razuvir/LXD7 Complet.dwl\n" +
                                         graphe::MessageErreurGraphe(graphe::CodeGraphe::PasUnFichier));
        EXPECT_TRUE(d.Mots().empty());
        EXPECT_FALSE(tube.Fin()) << "tube ouvert";
        std::filesystem::remove(Install() + "/Razuvir/LXD7 Complet.dwl");
    }
    // The first slot loaded stays when the second fails.
    {
        Ecrit(ListeComplete("LXD8"));
        Dico d(Install());
        ASSERT_EQ(d.AjouteListe("LXD8", ""), 0);
        ASSERT_EQ(d.AjouteListe("LXD8S", ""), 0);
        EXPECT_EQ(d.ChargeListes(), -1);
        EXPECT_EQ(d.NbListesChargees(), 1);
        EXPECT_EQ(d.Mots().size(), 5u);
        EXPECT_EQ(d.NumeroMot(4, 0), 4);
    }
}

// Side files: found whatever the case of their names, read-only ones read; a folder or a named
// pipe in place of one is left out as a missing one is (the pipe never opened: its open would wait
// for a writer), but said, with the file and its cause; a missing one says nothing.
TEST_F(DicoChargement, FichiersAnnexes) {
    Ecrit(ListeComplete("LXD8"));
    std::filesystem::rename(Install() + "/Razuvir/Razuvir.012", Install() + "/Razuvir/RAZUVIR.012");
    std::filesystem::remove(Install() + "/Razuvir/Razuvir.006");
    std::filesystem::create_directory(Install() + "/Razuvir/Razuvir.006");
    const std::string accents = Install() + "/Razuvir/Razuvir.020";
    ASSERT_EQ(::chmod(accents.c_str(), 0444), 0);
    essais::TubeGuette tube(Install() + "/Razuvir/Razuvir.004");
    ASSERT_TRUE(tube.Pose());
    // A file the user may not read.
    essais::EchecLecture lecture(EACCES, "Razuvir.002");

    Dico d(Install());
    ASSERT_EQ(d.AjouteListe("LXD8", ""), 0);
    ASSERT_EQ(d.ChargeListes(), 0);
    EXPECT_FALSE(tube.Fin()) << "tube ouvert";
    EXPECT_FALSE(d.ADonnees(ormaquine::RoleNumeros));
    EXPECT_EQ(d.Avertissements(),
              (std::vector<std::string>{"Le fichier " + Install() + "/Razuvir/Razuvir.002 n'a pas pu être lu : accès refusé. Il "
                                        "n'est pas utilisé.",
                                        "Le fichier " + Install() + "/Razuvir/Razuvir.004 n'a pas pu être lu : c'est un tube nommé "
                                        "(FIFO), pas un fichier. Il n'est pas utilisé.",
                                        "Le fichier " + Install() + "/Razuvir/Razuvir.006 n'a pas pu être lu : c'est un dossier, "
                                        "pas un fichier. Il n'est pas utilisé."}));
    EXPECT_TRUE(d.Charge(ormaquine::RoleFiches, 0));
    EXPECT_TRUE(d.Charge(ormaquine::RoleAccents, 0));
    EXPECT_EQ(d.Taille(ormaquine::RoleAccents, 0), 5);
    ormaquine::AccentsMot a;
    EXPECT_TRUE(d.LitAccents(3, a));
    EXPECT_FALSE(d.ADonnees(ormaquine::RoleEntrees));
    EXPECT_FALSE(d.EstEntree(1));
    ormaquine::FicheDefinition f;
    EXPECT_TRUE(d.LitFicheDefinition(4, f));
    EXPECT_FALSE(d.LitFicheDefinition(5, f));
    EXPECT_FALSE(d.LitFicheDefinition(0, f));
}

// A side file of fixed-size records one record short or long (or cut inside a record) does not
// belong to the list: its words would read their neighbours' records. It is reported and left
// out, as a missing file is, in both memory modes; the other files are still read.
TEST_F(DicoChargement, FichiersAnnexesDeMauvaiseTaille) {
    struct Cas {
        const char* fichier;
        ormaquine::Role role;
        int ecart;  // bytes added (removed when negative)
        const char* compte;
    } cas[] = {
        {"Razuvir.020", ormaquine::RoleAccents, -10, "5 mots de la liste"},
        {"Razuvir.020", ormaquine::RoleAccents, -3, "5 mots de la liste"},
        {"Razuvir.006", ormaquine::RoleEntrees, -2, "5 mots de la liste"},
        {"Razuvir.006", ormaquine::RoleEntrees, 1, "5 mots de la liste"},
        {"Razuvir.004", ormaquine::RoleNumeros, -16, "5 mots de la liste"},
        {"Razuvir.012", ormaquine::RoleFiches, -48, "4 définitions de la liste"},
        {"Razuvir.012", ormaquine::RoleFiches, 48, "4 définitions de la liste"},
    };
    for (const Cas& c : cas)
        for (bool minimale : {false, true}) {
            SCOPED_TRACE(std::string(c.fichier) + " " + std::to_string(c.ecart) + (minimale ? " sur disque" : ""));
            Ecrit(ListeComplete("LXD8"));
            const std::string chemin = Install() + "/Razuvir/" + c.fichier;
            std::vector<uint8_t> octets = essais::LitFichier(chemin);
            octets.resize(octets.size() + c.ecart, 0);
            essais::EcritFichier(chemin, octets);

            Dico d(Install());
            ASSERT_EQ(d.AjouteListe("LXD8", ""), 0);
            ASSERT_EQ(d.ChargeListes(minimale), 0);
            EXPECT_FALSE(d.ADonnees(c.role));
            ASSERT_EQ(d.Avertissements().size(), 1u);
            EXPECT_EQ(d.Avertissements()[0], "Le fichier " + chemin + " est endommagé : sa taille (" +
                                                 std::to_string(octets.size()) + " octets) ne correspond pas aux " +
                                                 c.compte + ". Il n'est pas utilisé.");
            for (ormaquine::Role autre : {ormaquine::RoleAccents, ormaquine::RoleEntrees, ormaquine::RoleNumeros,
                                          ormaquine::RoleFiches, ormaquine::RoleTextes})
                EXPECT_EQ(d.ADonnees(autre), autre != c.role) << autre;
            // Nothing is read from the left-out file.
            ormaquine::AccentsMot a;
            NumerosDefinitions n;
            ormaquine::FicheDefinition f;
            const bool lus[] = {d.LitAccents(3, a), d.EstEntree(1), d.LitNumerosDefinitions(1, n),
                                d.LitFicheDefinition(1, f)};
            const ormaquine::Role roles[] = {ormaquine::RoleAccents, ormaquine::RoleEntrees, ormaquine::RoleNumeros,
                                             ormaquine::RoleFiches};
            for (size_t k = 0; k < std::size(roles); ++k) EXPECT_EQ(lus[k], roles[k] != c.role) << roles[k];
        }
    // A huge (sparse) file is refused by its size, before anything is allocated for it.
    Ecrit(ListeComplete("LXD8"));
    std::filesystem::resize_file(Install() + "/Razuvir/Razuvir.020", uint64_t{1} << 40);
    Dico d(Install());
    ASSERT_EQ(d.AjouteListe("LXD8", ""), 0);
    ASSERT_EQ(d.ChargeListes(), 0);
    EXPECT_FALSE(d.ADonnees(ormaquine::RoleAccents));
    EXPECT_EQ(d.Avertissements().size(), 1u);
}

// With the minimal-memory option the definition numbers and records stay on disk and read the
// same; only the low 24 bits of a stored number are the number, in both modes.
TEST_F(DicoChargement, MemoireMinimale) {
    Ecrit(ListeComplete("LXD8"));
    const std::string chemin = Install() + "/Razuvir/Razuvir.004";
    std::vector<uint8_t> octets = essais::LitFichier(chemin);
    octets[16 + 3] = 0x7F;               // word 1, slot 0: 0x7F000002
    essais::EcritFichier(chemin, octets);
    for (bool minimale : {false, true}) {
        SCOPED_TRACE(minimale);
        Dico d(Install());
        ASSERT_EQ(d.AjouteListe("LXD8", ""), 0);
        ASSERT_EQ(d.ChargeListes(minimale), 0);
        EXPECT_EQ(d.Charge(ormaquine::RoleNumeros, 0), !minimale);
        EXPECT_EQ(d.FichierOuvert(ormaquine::RoleNumeros, 0), minimale);
        EXPECT_EQ(d.FichierOuvert(ormaquine::RoleFiches, 0), minimale);
        EXPECT_TRUE(d.Charge(ormaquine::RoleTextes, 0));
        EXPECT_TRUE(d.ADonnees(ormaquine::RoleNumeros));
        EXPECT_EQ(d.Taille(ormaquine::RoleFiches, 0), 4);
        NumerosDefinitions n;
        ASSERT_TRUE(d.LitNumerosDefinitions(1, n));
        EXPECT_EQ(n, (NumerosDefinitions{2, 0, 0, 0}));
        ASSERT_TRUE(d.LitNumerosDefinitions(4, n));
        EXPECT_EQ(n, (NumerosDefinitions{4, 1, 0, 0}));
        EXPECT_FALSE(d.LitNumerosDefinitions(5, n));
        ormaquine::FicheDefinition f;
        ASSERT_TRUE(d.LitFicheDefinition(4, f));
        EXPECT_EQ(f.Pluriel(), 25);
        EXPECT_FALSE(d.LitFicheDefinition(5, f));
    }
}

}  // namespace
