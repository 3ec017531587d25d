/*
 * Keeps the draw options, stored as bytes in a BlocParametres, consistent with one another, and
 * derives what the options screen shows from them. FixeBorne and AppliqueSelection write a choice
 * together with the values it forces. MajOptionsComposition then works out which controls are
 * active, and may itself clear the selection, so it belongs after a change. The remaining
 * functions check typed letters or build legends and questions without changing the block.
 */
#include "pelorn/entrainement/options_entrainement.h"

#include <algorithm>
#include <cstdio>

namespace pelorn {

// The top spin position stands for "more than 15" and has its own stored value; a negative
// position becomes 0.
uint8_t NbAnaDepuisSpin(int valeurSpin) {
    return valeurSpin >= kSpinPlusDe15 ? kNbAnaPlusDe15 : static_cast<uint8_t>(std::max(valeurSpin, 0));
}

// Many counts share the top position: 15 stays 15, while 16 or 40 both give kSpinPlusDe15.
int SpinDepuisNbAna(uint8_t nbAna) { return nbAna > 15 ? kSpinPlusDe15 : nbAna; }

// Writes one bound and, if the two now cross, moves the other to the same value. Returns the spin
// position to show for the other bound, or -1 when it did not move. With 2 to 5, setting the lower
// bound to 7 stores 7 to 7 and returns 7.
int FixeBorne(BlocParametres& b, PaireBornes p, bool de, int valeurSpin) {
    const bool nbAna = p.de == champ::NbAnaMin;
    const uint8_t v = nbAna ? NbAnaDepuisSpin(valeurSpin) : static_cast<uint8_t>(std::max(valeurSpin, 0));
    b.FixeOctet(de ? p.de : p.a, v);
    const size_t autre = de ? p.a : p.de;
    // Compares stored bytes, not spin positions, because the two scales differ for the number of
    // solutions.
    const bool croise = de ? b.Octet(p.a) < v : b.Octet(p.de) > v;
    if (!croise) return -1;
    b.FixeOctet(autre, v);
    return nbAna ? SpinDepuisNbAna(v) : v;
}

void AppliqueSelection(BlocParametres& b, int selection) {
    if (selection < 0 || selection >= kNbSelections) return;
    b.FixeOctet(champ::Selection, static_cast<uint8_t>(selection));
    // Selections 1 to 4 require exactly one solution. From 5 up the count becomes free and the
    // stored bounds are kept; 0 changes nothing but the selection itself.
    if (selection >= 1 && selection <= 4) {
        b.FixeOctet(champ::NbAnaMin, 1);
        b.FixeOctet(champ::NbAnaMax, 1);
        b.FixeOctet(champ::NbAnaLibre, 0);
    } else if (selection >= 5) {
        b.FixeOctet(champ::NbAnaLibre, 1);
    }
}

EtatOptions MajOptionsComposition(BlocParametres& b) {
    EtatOptions e;
    const uint8_t source = b.Octet(champ::Source);
    e.persoActif = source == static_cast<uint8_t>(SourceTirages::Perso);
    e.nouveautesActif = source == 0;
    // Shown unticked for another source, but the stored byte is kept and counts again when the
    // source returns to 0.
    e.nouveautesCoche = e.nouveautesActif && b.Octet(champ::NouveautesSeules) != 0;
    // Must come before the selection is read below. With source 0, new words only and selection 3,
    // the selection becomes 0, so the count controls are not locked.
    if (source != 0 || b.Octet(champ::NouveautesSeules) != 0) b.FixeOctet(champ::Selection, 0);
    e.selectionsActives = !e.nouveautesCoche && source == 0;
    const uint8_t selection = b.Octet(champ::Selection);
    // A single-solution selection fixes the count: neither "Libre" nor the spin edits can change it.
    const bool compteFixe = selection >= 1 && selection <= 4;
    e.libreNbActif = !compteFixe;
    e.nbAnaActifs = !compteFixe && b.Octet(champ::NbAnaLibre) == 0;
    e.plusDe15Visible = b.Octet(champ::NbAnaMax) > 15;
    e.val1Actifs = b.Octet(champ::Val1Libre) == 0;
    e.val4Actifs = b.Octet(champ::Val4Libre) == 0;
    e.val10Actifs = b.Octet(champ::Val10Libre) == 0;
    return e;
}

// `propres` is the list being typed and is searched first, so a letter in both lists is told as
// already typed. `avec` is true when that list holds the required letters.
RefusLettre FiltreLettre(char lettre, std::string_view propres, std::string_view autres, bool avec) {
    if (propres.find(lettre) != std::string_view::npos) return RefusLettre::DejaSaisie;
    if (autres.find(lettre) != std::string_view::npos) return avec ? RefusLettre::Interdite : RefusLettre::Obligatoire;
    return RefusLettre::Aucun;
}

const char* MessageRefus(RefusLettre r) {
    switch (r) {
        case RefusLettre::DejaSaisie: return "Cette lettre est d\xC3\xA9j\xC3\xA0 saisie !";
        case RefusLettre::Interdite: return "Cette lettre fait partie des lettres interdites !";
        case RefusLettre::Obligatoire: return "Cette lettre fait partie des lettres obligatoires !";
        case RefusLettre::Aucun: break;
    }
    return "";
}

// Keeps first occurrences in typing order, up to the limit: "ABaA1C" gives "ABC".
std::string LettresFiltre(std::string_view texte) {
    std::string r;
    for (char c : texte)
        if (c >= 'A' && c <= 'Z' && r.find(c) == std::string::npos && r.size() < static_cast<size_t>(kMaxLettresFiltre)) r += c;
    return r;
}

// Both ends count: 7 to 8 adds c[7] and c[8]. Bounds are cut to 0 and 15 to stay in the table, and
// reversed bounds give 0.
int32_t CompteEntreLongueurs(const CompteurLongueurs& c, int min, int max) {
    int32_t n = 0;
    for (int lg = std::max(min, 0); lg <= std::min(max, 15); ++lg) n += c[static_cast<size_t>(lg)];
    return n;
}

std::string LegendeBase(const BlocParametres& b) {
    return b.Octet(champ::Base) ? "* SANS conjugaison *" : "* AVEC conjugaisons *";
}

namespace {
std::string Compte(const char* singulier, const char* pluriel, int32_t n, size_t lignes) {
    char t[80];
    // Both formats must take exactly two ints, n then the line count, hence the cast. 0 takes the
    // singular, as in French.
    std::snprintf(t, sizeof t, n <= 1 ? singulier : pluriel, n, static_cast<int>(lignes));
    return t;
}
}  // namespace

std::string LegendeListeSauvee(const BlocParametres& b, int liste, const CompteurLongueurs& c, size_t lignes) {
    // Tested before the empty file, so the list in use as source shows the base legend whatever
    // its size.
    if (b.Octet(champ::Source) == liste) return LegendeBase(b);
    if (lignes == 0) return "( fichier vide )";
    const int32_t n = CompteEntreLongueurs(c, b.Octet(champ::LongueurMin), b.Octet(champ::LongueurMax));
    return Compte("(%5d tirage sur %5d)", "(%5d tirages sur %5d)", n, lignes);
}

std::string LegendePerso(const BlocParametres& b, const CompteurLongueurs& c, size_t lignes) {
    if (lignes == 0) return "( fichier vide ou ind\xC3\xA9" "fini )";
    const int32_t n = CompteEntreLongueurs(c, b.Octet(champ::LongueurMin), b.Octet(champ::LongueurMax));
    return Compte("(%5d MOT sur %5d)", "(%5d MOTS sur %5d)", n, lignes);
}

QuestionsOKDeb QuestionsAvantPreparation(const BlocParametres& b) {
    QuestionsOKDeb q;
    q.base = b.Octet(champ::Source) != 0;
    // Needs both bounds at 2 and the count not free; 2 to 3 solutions does not qualify.
    q.binome = b.Octet(champ::NbAnaMin) == 2 && b.Octet(champ::NbAnaMax) == 2 && b.Octet(champ::NbAnaLibre) == 0;
    q.rates = b.Octet(champ::Source) == static_cast<uint8_t>(SourceTirages::Rates);
    return q;
}

}  // namespace pelorn
