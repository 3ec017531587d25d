#pragma once
// The special rules dialog ("Règles spéciales") without its window: eight spins with their
// limits, three bonus switches and the joker choice, the rules that keep them consistent when
// one changes, and the 13 bytes of the special rules (0x34E..0x35A) it reads and writes.
#include <array>
#include <cstdint>

#include "outils/parametres.h"

namespace zozodurad::regles {

enum Spin { NbTir, MaxPose, Prime1, Prime2, Prime3, Lg1, Lg2, Lg3, kNbSpins };
enum class ChoixJoker { Normal, Joker, Completif };

struct ValeurSpin {
    int valeur = 0, min = 0, max = 0, pas = 1;
};

class ReglesSpeciales {
public:
    // The form's initial values and limits.
    ReglesSpeciales();

    // Fills the dialog from the special rules of the image (the change rules run for each spin
    // whose value differs from the one it held; the bonus boxes only enable their rows).
    void Remplit(const parametres::ParametresPartie& p);
    // "Valide": the 13 bytes.
    void Valide(parametres::ParametresPartie& p) const;

    // A spin's arrows: one step up or down within its current limits.
    void Monte(Spin s) { FixeValeur(s, spins_[s].valeur + spins_[s].pas); }
    void Descend(Spin s) { FixeValeur(s, spins_[s].valeur - spins_[s].pas); }
    // Sets a spin within its limits; runs its change rule when the value changed.
    void FixeValeur(Spin s, int v);
    // The arbiter clicks a bonus box (i 0..2).
    void CliqueActive(int i, bool coche);
    void ChoisitJoker(ChoixJoker j) { joker_ = j; }

    const ValeurSpin& Valeur(Spin s) const { return spins_[s]; }
    int operator[](Spin s) const { return spins_[s].valeur; }
    bool Active(int i) const { return actives_[size_t(i)]; }
    // A bonus row is enabled exactly when its box is checked.
    bool LigneActive(int i) const { return actives_[size_t(i)]; }
    ChoixJoker Joker() const { return joker_; }

private:
    void RegleChange(Spin s);
    void Decoche(int i);
    Spin Longueur(int i) const { return Spin(Lg1 + i); }

    std::array<ValeurSpin, kNbSpins> spins_;
    std::array<bool, 3> actives_{true, false, false};
    ChoixJoker joker_ = ChoixJoker::Normal;
};

}  // namespace zozodurad::regles
