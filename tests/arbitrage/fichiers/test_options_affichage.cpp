// The display-board and environment options: what their controls load from the parameter
// image, and that each dialog writes its own bytes and no other.
#include <gtest/gtest.h>

#include "arbitrage/fichiers/options_affichage.h"
#include "tests/arbitrage/fichiers/aides_options.h"

using namespace zozodurad::options;
using parametres::ParametresPartie;

TEST(OptionsTableau, ChargementEtEcriture) {
    ParametresPartie p = parametres::ParametresParDefaut();
    // Mode 1 counts as both boxes; any change then stores 6.
    OptionsTableau o = ChargeOptionsTableau(p);
    EXPECT_TRUE(o.chrono);
    EXPECT_TRUE(o.aideTirage);
    EXPECT_TRUE(o.plastique);
    EXPECT_EQ(o.tailleLettres, 1);
    EXPECT_EQ(o.pourcentage, 150);
    EXPECT_FALSE(o.CouleurFondActive());  // grid-coloured background on
    AppliqueOptionsTableau(o, p);
    EXPECT_EQ(p.TableauChrono(), 6);

    struct Cas {
        uint8_t mode;
        bool chrono, aide;
    } cas[] = {{0, false, false}, {2, true, false}, {4, false, true}, {6, true, true}, {3, false, false}};
    for (const Cas& c : cas) {
        p.FixeTableauChrono(c.mode);
        const OptionsTableau l = ChargeOptionsTableau(p);
        EXPECT_EQ(l.chrono, c.chrono) << int(c.mode);
        EXPECT_EQ(l.aideTirage, c.aide) << int(c.mode);
    }

    o.pourcentage = 160;
    o.bois = true;
    o.plastique = false;
    o.tailleLettres = 0;
    o.couleurs[4] = 0x00123456;
    AppliqueOptionsTableau(o, p);
    EXPECT_EQ(p.TableauTailleChevalet(), 160);
    EXPECT_EQ(p.TableauMatiere(), 1);
    EXPECT_EQ(p.TableauTailleEcriture(), 0);
    EXPECT_EQ(p.TableauCouleurCadreChevalet(), 0x00123456u);
    EXPECT_EQ(TextePourcentage(160), "160 %");
}

TEST(OptionsTableau, SeulsSesOctetsChangent) {
    ParametresPartie p = essais_options::ImageBrouillee();
    const ParametresPartie avant = p;
    OptionsTableau o = ChargeOptionsTableau(p);
    o.autoTop = !o.autoTop;
    o.partie = !o.partie;
    o.couleurs = {1, 2, 3, 4, 5};
    AppliqueOptionsTableau(o, p);
    essais_options::SeulsChangent(avant, p, {{0x3F6, 0x401}, {0x404, 0x41C}});
    // Without a change the values loaded are written back as they were (two-state fields
    // brought to their two states).
    ParametresPartie q = parametres::ParametresParDefaut();
    const ParametresPartie qAvant = q;
    AppliqueOptionsTableau(ChargeOptionsTableau(q), q);
    q.FixeTableauChrono(qAvant.TableauChrono());
    EXPECT_EQ(q, qAvant);
}

TEST(OptionsEnvironnement, ChargementEtOctets) {
    ParametresPartie p = essais_options::ImageBrouillee();
    const ParametresPartie avant = p;
    OptionsEnvironnement o = ChargeEnvironnement(p);
    o.gras = !o.gras;
    o.tirAuto = !o.tirAuto;
    StockeAffichage(o, p);
    StockeTaille(p, 2);
    StockeMatiere(p, 2);
    StockeValeur(p, true);
    StockeRelief(p, false);
    EXPECT_EQ(p.QuadrimosEnRouge(), uint8_t(o.gras));
    EXPECT_EQ(p.TailleEcriture(), 2);
    EXPECT_EQ(p.MatiereJetons(), 2);
    EXPECT_EQ(p.Relief3D(), 0);
    essais_options::SeulsChangent(avant, p, {{0x364, 0x369}, {0x374, 0x377}, {0x3CB, 0x3CC}});

    const OptionsEnvironnement d = ChargeEnvironnement(parametres::ParametresParDefaut());
    EXPECT_TRUE(d.gras && d.prol && d.acc && d.lxd4 && d.tirAuto && d.valeur && d.relief);
    EXPECT_EQ(d.taille, 1);
    EXPECT_EQ(d.matiere, 1);
}

TEST(TitreImpression, FermetureRefuseeSansTitre) {
    EXPECT_FALSE(TitrePeutFermer("", 1, false));
    EXPECT_TRUE(TitrePeutFermer("", 0, false));        // back to the automatic title
    EXPECT_TRUE(TitrePeutFermer("Open de Pâques", 1, false));
    EXPECT_TRUE(TitrePeutFermer("", 1, true));          // the program is shutting down
}
