/*
 * Holds the special-rule settings and keeps them consistent when one changes. FixeValeur clamps a
 * value and, if it moved, runs RegleChange, which resets the bounds of dependent spins and may
 * call FixeValeur on them in turn: NbTir limits MaxPose, which limits the three lengths, and Lg1
 * and Lg2 are each the floor of the next. Remplit loads everything from a ParametresPartie and
 * Valide writes it back.
 */
#include "arbitrage/fichiers/regles_speciales.h"

#include <algorithm>

namespace zozodurad::regles {

ReglesSpeciales::ReglesSpeciales() {
    spins_[NbTir] = {7, 5, 10, 1};
    spins_[MaxPose] = {7, 5, 10, 1};
    spins_[Prime1] = {50, 0, 100, 5};
    spins_[Prime2] = {75, 0, 100, 5};
    spins_[Prime3] = {100, 0, 100, 5};
    spins_[Lg1] = {7, 0, 10, 1};
    spins_[Lg2] = {8, 0, 10, 1};
    spins_[Lg3] = {9, 0, 10, 1};
}

void ReglesSpeciales::FixeValeur(Spin s, int v) {
    ValeurSpin& sp = spins_[s];
    // std::clamp needs a low bound not above the high one; should max fall under min, min wins.
    v = std::clamp(v, sp.min, std::max(sp.min, sp.max));
    // An unchanged value runs no rule, which is also what ends the chain of calls.
    if (v == sp.valeur) return;
    sp.valeur = v;
    RegleChange(s);
}

void ReglesSpeciales::Decoche(int i) {
    // A box unchecked by a rule runs its own click rule, which only disables its row.
    actives_[size_t(i)] = false;
}

// With MaxPose 7 and lengths 7, 8 and 9, lowering NbTir from 7 to 6 brings MaxPose, then all three
// lengths, to 6. Lg3 then equals Lg2 and Lg2 equals Lg1, so boxes 2 and 1 are unchecked.
void ReglesSpeciales::RegleChange(Spin s) {
    switch (s) {
    case NbTir:
        spins_[MaxPose].max = spins_[NbTir].valeur;
        if (spins_[MaxPose].valeur > spins_[MaxPose].max) FixeValeur(MaxPose, spins_[MaxPose].max);
        break;
    case MaxPose:
        for (int i = 0; i < 3; ++i) {
            spins_[Longueur(i)].max = spins_[MaxPose].valeur;
            if (spins_[Longueur(i)].valeur > spins_[MaxPose].valeur) FixeValeur(Longueur(i), spins_[MaxPose].valeur);
        }
        break;
    case Lg1:
    case Lg2: {
        const Spin suivant = Spin(s + 1);
        spins_[suivant].min = spins_[s].valeur;
        spins_[suivant].max = spins_[MaxPose].valeur;
        if (spins_[suivant].valeur > spins_[suivant].max) FixeValeur(suivant, spins_[suivant].max);
        if (spins_[suivant].valeur < spins_[suivant].min) FixeValeur(suivant, spins_[suivant].min);
        if (s == Lg2 && spins_[Lg2].valeur == spins_[Lg1].valeur) Decoche(1);
        break;
    }
    case Lg3:
        if (spins_[Lg3].valeur == spins_[Lg2].valeur) Decoche(2);
        break;
    default: break;
    }
}

void ReglesSpeciales::CliqueActive(int i, bool coche) {
    actives_[size_t(i)] = coche;
    if (!coche || i == 0) return;
    const Spin avant = Longueur(i - 1), celle = Longueur(i);
    const bool avantActive = actives_[size_t(i - 1)];
    // A checked row starts one above the previous: with Lg1 at 7 and MaxPose at 8, Lg2 becomes 8.
    // With both lengths at a MaxPose of 7 nothing moves, and the box goes back to unchecked.
    if (avantActive && spins_[avant].valeur < spins_[MaxPose].valeur) FixeValeur(celle, spins_[avant].valeur + 1);
    const bool garde = avantActive && spins_[celle].valeur != spins_[avant].valeur &&
                       spins_[celle].valeur <= spins_[MaxPose].valeur;
    if (!garde) Decoche(i);
}

// Each value is clamped against bounds the earlier ones set, so NbTir and MaxPose come before the
// lengths. The boxes come last, because the rules run on the way may uncheck them and the stored
// state must win.
void ReglesSpeciales::Remplit(const parametres::ParametresPartie& p) {
    FixeValeur(NbTir, p.OctetSigne(parametres::champ::kSpecialTailleTirage));
    FixeValeur(MaxPose, p.OctetSigne(parametres::champ::kSpecialMaxPoses));
    for (int i = 0; i < 3; ++i) FixeValeur(Spin(Prime1 + i), p.SpecialBonusPoints(i));
    for (int i = 0; i < 3; ++i) FixeValeur(Longueur(i), int8_t(p.SpecialBonusNbPoses(i)));
    for (int i = 0; i < 3; ++i) actives_[size_t(i)] = p.SpecialBonusActif(i);
    joker_ = p.Octet(parametres::champ::kSpecialJoker) ? ChoixJoker::Joker : ChoixJoker::Normal;
    if (p.Octet(parametres::champ::kSpecialSeptSurHuit)) joker_ = ChoixJoker::Completif;
}

void ReglesSpeciales::Valide(parametres::ParametresPartie& p) const {
    using namespace parametres::champ;
    p.FixeOctetSigne(kSpecialTailleTirage, int8_t(spins_[NbTir].valeur));
    p.FixeOctetSigne(kSpecialMaxPoses, int8_t(spins_[MaxPose].valeur));
    for (int i = 0; i < 3; ++i) {
        p.FixeSpecialBonusNbPoses(i, uint8_t(spins_[Longueur(i)].valeur));
        p.FixeSpecialBonusPoints(i, int8_t(spins_[Prime1 + i].valeur));
        p.FixeSpecialBonusActif(i, actives_[size_t(i)]);
    }
    // Both bytes come from the one joker_, so at most one of them is 1. Remplit lets the second
    // win if a record has both set.
    p.FixeOctet(kSpecialJoker, joker_ == ChoixJoker::Joker ? 1 : 0);
    p.FixeOctet(kSpecialSeptSurHuit, joker_ == ChoixJoker::Completif ? 1 : 0);
}

}  // namespace zozodurad::regles
