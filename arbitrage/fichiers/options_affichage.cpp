/*
 * Translates between the parameter image and the plain option structures the two dialogs work on.
 * The display-board options are loaded and written back as a whole. The environment options load
 * together but are stored in two ways: each aspect control through its own function, the five
 * switches in one go. Codes outside the expected values load as nothing checked, and no function
 * here writes a file.
 */
#include "arbitrage/fichiers/options_affichage.h"

namespace zozodurad::options {

OptionsTableau ChargeOptionsTableau(const parametres::ParametresPartie& p) {
    OptionsTableau o;
    o.autoTop = p.TableauTopAuto() != 0;
    // One code holds two switches: 2 is chrono alone, 4 aideTirage alone, 1 and 6 both; any other
    // value leaves both off.
    const uint8_t chrono = p.TableauChrono();
    o.chrono = chrono == 1 || chrono == 2 || chrono == 6;
    o.aideTirage = chrono == 1 || chrono == 4 || chrono == 6;
    o.partie = p.TableauFinPartie() != 0;
    o.refRouge = p.TableauReference() != 0;
    o.cadre = p.TableauEncadrement() != 0;
    o.couleurQuadrillage = p.TableauFondQuadrillage() != 0;
    o.valeur = p.TableauValeurLettres() != 0;
    o.relief3DRef = p.TableauRelief3DReference() != 0;
    o.relief3DCases = p.TableauRelief3DCases() != 0;
    o.bois = p.TableauMatiere() == 1;
    o.plastique = p.TableauMatiere() == 2;
    const uint8_t taille = p.TableauTailleEcriture();
    o.tailleLettres = taille <= 2 ? taille : -1;
    o.pourcentage = p.TableauTailleChevalet();
    // The order of the colours must match the indexes 0 to 4 used in AppliqueOptionsTableau.
    o.couleurs = {p.TableauCouleurReference(), p.TableauCouleurCadre(), p.TableauCouleurFond(),
                  p.TableauCouleurFondChevalet(), p.TableauCouleurCadreChevalet()};
    return o;
}

void AppliqueOptionsTableau(const OptionsTableau& o, parametres::ParametresPartie& p) {
    p.FixeTableauTopAuto(o.autoTop);
    // Sums 2 and 4, so both switches give 6. An image holding 1 loads with both set and is
    // therefore written back as 6.
    p.FixeTableauChrono(uint8_t((o.chrono ? 2 : 0) + (o.aideTirage ? 4 : 0)));
    p.FixeTableauFinPartie(o.partie);
    p.FixeTableauReference(o.refRouge);
    p.FixeTableauEncadrement(o.cadre);
    p.FixeTableauFondQuadrillage(o.couleurQuadrillage);
    p.FixeTableauValeurLettres(o.valeur);
    p.FixeTableauRelief3DReference(o.relief3DRef);
    p.FixeTableauRelief3DCases(o.relief3DCases);
    // With neither material checked, 2 is stored; likewise a tailleLettres of -1 is stored as 2 on
    // the next line.
    p.FixeTableauMatiere(o.bois ? 1 : 2);
    p.FixeTableauTailleEcriture(o.tailleLettres == 0 ? 0 : o.tailleLettres == 1 ? 1 : 2);
    p.FixeTableauTailleChevalet(o.pourcentage);
    p.FixeTableauCouleurReference(o.couleurs[0]);
    p.FixeTableauCouleurCadre(o.couleurs[1]);
    p.FixeTableauCouleurFond(o.couleurs[2]);
    p.FixeTableauCouleurFondChevalet(o.couleurs[3]);
    p.FixeTableauCouleurCadreChevalet(o.couleurs[4]);
}

std::string TextePourcentage(int pourcentage) { return std::to_string(pourcentage) + " %"; }

OptionsEnvironnement ChargeEnvironnement(const parametres::ParametresPartie& p) {
    OptionsEnvironnement o;
    o.gras = p.QuadrimosEnRouge() != 0;
    o.prol = p.SurvolTop() != 0;
    o.acc = p.TopsAccentues() != 0;
    o.lxd4 = p.EtoileNouveauxMots() != 0;
    o.tirAuto = p.TirageAutomatique() != 0;
    // A size above 2 matches no radio button and becomes -1.
    o.taille = p.TailleEcriture() <= 2 ? p.TailleEcriture() : -1;
    o.matiere = p.MatiereJetons() == 1 || p.MatiereJetons() == 2 ? p.MatiereJetons() : 0;
    o.valeur = p.ValeursSurJetons() != 0;
    o.relief = p.Relief3D() != 0;
    return o;
}

// Expects a checked size, 0 to 2: the cast would turn -1 into 255.
void StockeTaille(parametres::ParametresPartie& p, int taille) { p.FixeTailleEcriture(uint8_t(taille)); }
void StockeMatiere(parametres::ParametresPartie& p, int matiere) { p.FixeMatiereJetons(uint8_t(matiere)); }
void StockeValeur(parametres::ParametresPartie& p, bool valeur) { p.FixeValeursSurJetons(valeur); }
void StockeRelief(parametres::ParametresPartie& p, bool relief) { p.FixeRelief3D(relief); }

// Leaves out taille, matiere, valeur and relief, which the four functions above store.
void StockeAffichage(const OptionsEnvironnement& o, parametres::ParametresPartie& p) {
    p.FixeQuadrimosEnRouge(o.gras);
    p.FixeSurvolTop(o.prol);
    p.FixeTopsAccentues(o.acc);
    p.FixeEtoileNouveauxMots(o.lxd4);
    p.FixeTirageAutomatique(o.tirAuto);
}

// Refuses only when the text is empty, modeTitre is 1 and the program is not stopping; a title
// made of spaces counts as filled.
bool TitrePeutFermer(const std::string& saisie, uint8_t modeTitre, bool arretProgramme) {
    return arretProgramme || !saisie.empty() || modeTitre != 1;
}

}  // namespace zozodurad::options
