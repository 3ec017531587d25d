// The default lists of the install folder load with every side file, each sized for its list.
#include <gtest/gtest.h>

#include <filesystem>

#include "ormaquine/listes/dico.h"
#include "tests/plateforme/donnees_installees.h"
#include "tests/outils/aides_essais.h"

namespace {

using ormaquine::Dico;
using ormaquine::Role;

// Loads one edition alone from the install folder, compares the size of its side data with its
// word or definition count, then samples words and follows their numbers to the definition texts.
// Two tests run this per edition; the last one loads both editions together and checks their union
// through word numbers.
void VerifieListe(const std::string& install, const char* nom) {
    SCOPED_TRACE(nom);
    const ormaquine::EditionListe& e = ormaquine::EditionDuNom(nom);
    if (install.empty() || !std::filesystem::exists(install + "/" + std::string(e.graphe)))
        KB_SANS_DONNEES_INSTALLEES("pas de données par défaut (KB_REP_INSTALL)");
    Dico d(install);
    ASSERT_EQ(d.AjouteListe(nom, ""), 0);
    ASSERT_EQ(d.ChargeListes(), 0) << d.MessageErreur();
    const int32_t nbMots = d.NbMotsListe(0);
    ASSERT_GT(nbMots, 1000);
    ASSERT_EQ(static_cast<int32_t>(d.Mots().size()), nbMots);
    for (int r = 0; r < ormaquine::kNbRoles; ++r) ASSERT_TRUE(d.Charge(Role(r), 0)) << e.FichierRole(Role(r));
    EXPECT_EQ(d.Taille(ormaquine::RoleAccents, 0), nbMots);
    EXPECT_EQ(d.Taille(ormaquine::RoleEntrees, 0), nbMots);
    // Each word has four numbers of 4 bytes, so 5 words would give 20 numbers in 80 bytes.
    EXPECT_EQ(d.Taille(ormaquine::RoleNumeros, 0), 4 * nbMots);
    EXPECT_EQ(d.Taille(ormaquine::RoleFiches, 0), d.NbDefinitions());
    EXPECT_EQ(d.Tampon(ormaquine::RoleNumeros, 0).size() % 16, 0u);

    // Every definition number of a word leads to a definition that reads and splits.
    int32_t entrees = 0;
    ormaquine::NumerosDefinitions n;
    // Samples indexes 0, 97, 194 and so on, not the whole list.
    for (int32_t i = 0; i < nbMots; i += 97) {
        ASSERT_TRUE(d.LitNumerosDefinitions(i, n)) << d.Mots()[i];
        if (d.EstEntree(i)) ++entrees;
        for (int32_t numero : n) {
            // Zero marks an unused slot; definitions count from 1, so a number equal to
            // NbDefinitions() is still valid.
            if (numero == 0) continue;
            ASSERT_LE(numero, d.NbDefinitions()) << d.Mots()[i];
            // Must come before Definition(), which returns the text this call read.
            ASSERT_TRUE(d.LitDefinition(numero)) << d.Mots()[i];
            EXPECT_FALSE(d.Definition().empty()) << d.Mots()[i];
        }
    }
    EXPECT_GT(entrees, 0);
}

TEST(DicoDonneesParDefaut, LXD8) { VerifieListe(essais::DossierInstall(), "LXD8"); }
TEST(DicoDonneesParDefaut, LXD8S) { VerifieListe(essais::DossierInstall(), "LXD8S"); }

// The list without conjugations is part of the complete list: their union is the complete list.
TEST(DicoDonneesParDefaut, UnionLXD8EtLXD8S) {
    const std::string install = essais::DossierInstall();
    if (install.empty() || !std::filesystem::exists(install + "/Razuvir/LXD8 Sans Conjugaison.dwl") ||
        !std::filesystem::exists(install + "/Razuvir/LXD8 Complet.dwl"))
        KB_SANS_DONNEES_INSTALLEES("pas de données par défaut (KB_REP_INSTALL)");
    Dico d(install);
    // Added against name order on purpose: slots follow the sorted names, so LXD8 takes slot 0 and
    // LXD8S slot 1.
    ASSERT_EQ(d.AjouteListe("LXD8S", ""), 0);
    ASSERT_EQ(d.AjouteListe("LXD8", ""), 0);
    ASSERT_EQ(d.ChargeListes(), 0) << d.MessageErreur();
    EXPECT_EQ(d.Edition(0).nom, "LXD8");
    // Equal sizes mean LXD8S brought no word that LXD8 lacks.
    EXPECT_EQ(static_cast<int32_t>(d.Mots().size()), d.NbMotsListe(0));
    EXPECT_LT(d.NbMotsListe(1), d.NbMotsListe(0));
    int32_t presents = 0;
    for (int32_t i = 0; i < static_cast<int32_t>(d.Mots().size()); ++i) {
        ASSERT_EQ(d.NumeroMot(i, 0), i);
        // NumeroMot gives -1 for a word missing from that slot's list.
        if (d.NumeroMot(i, 1) >= 0) ++presents;
    }
    EXPECT_EQ(presents, d.NbMotsListe(1));
}

}  // namespace
