/*
 * Turns one-second ticks into bell requests, a display text and a colour state, and carries the
 * settings to and from the game parameters. Nothing here plays a sound or touches a window: Tic
 * only returns what its caller has to do. Bascule clears the count on a start as on a stop, while
 * Pause keeps it, and that is the whole difference between the two.
 */
#include "arbitrage/session/chrono.h"

#include <cstdio>
#include <utility>

#include "outils/parametres.h"

namespace zozodurad::session {

namespace {
// The format must take two ints, minutes then seconds: 150 gives 2 and 30. A negative time becomes
// 0:00, which the time left needs once the count has passed a silenced second bell.
std::string MinSec(const char* f, int secondes) {
    char t[48];
    if (secondes < 0) secondes = 0;
    std::snprintf(t, sizeof t, f, secondes / 60, secondes % 60);
    return t;
}
}  // namespace

ReglagesChrono ReglagesChrono::De(const parametres::ParametresPartie& p) {
    namespace c = parametres::champ;
    ReglagesChrono r;
    r.sonnerie1 = p.Entier16(c::kPremiereCloche);
    r.sonnerie2 = p.Entier16(c::kSecondeCloche);
    r.muette1 = p.Octet(c::kPremiereClocheMuette) != 0;
    r.muette2 = p.Octet(c::kSecondeClocheMuette) != 0;
    r.visible = p.Octet(c::kChronoVisible) != 0;
    r.rebours = p.Octet(c::kChronoRebours) != 0;
    return r;
}

void ReglagesChrono::Ecrit(parametres::ParametresPartie& p) const {
    namespace c = parametres::champ;
    p.FixeEntier16(c::kPremiereCloche, int16_t(sonnerie1));
    p.FixeEntier16(c::kSecondeCloche, int16_t(sonnerie2));
    p.FixeOctet(c::kPremiereClocheMuette, muette1 ? 1 : 0);
    p.FixeOctet(c::kSecondeClocheMuette, muette2 ? 1 : 0);
    p.FixeOctet(c::kChronoVisible, visible ? 1 : 0);
    p.FixeOctet(c::kChronoRebours, rebours ? 1 : 0);
}

EffetsTic Chronometre::Tic() {
    EffetsTic e;
    if (!enMarche_) return e;
    ++compteur_;
    e.affiche = compteur_ <= reglages.sonnerie2;
    e.sonnerie1 = compteur_ == reglages.sonnerie1 && !reglages.muette1;
    // The test is >= so that a second bell moved below the running count, or unmuted after it,
    // rings at the next tick. Bascule zeroes the count, so a redraw is asked for whatever was
    // decided above.
    if (compteur_ >= reglages.sonnerie2 && !reglages.muette2) {
        e.sonnerie2 = true;
        Bascule();
        e.affiche = true;
    }
    return e;
}

void Chronometre::Bascule() {
    enMarche_ = !enMarche_;
    compteur_ = 0;
}

bool Chronometre::Pause() {
    if (compteur_ == 0) return false;
    enMarche_ = !enMarche_;
    return true;
}

std::string Chronometre::Texte() const {
    // With the second bell silenced the count runs on, but the display stays at the bell.
    const int c = compteur_ > reglages.sonnerie2 ? reglages.sonnerie2 : compteur_;
    // With the second bell at 180 and a count of 150, 30 seconds are left and the text is "0:30
    // -".
    if (reglages.rebours) return MinSec("%1d:%02d -", reglages.sonnerie2 - c);
    return MinSec("%1d:%02d +", c);
}

CouleurChrono Chronometre::Couleur() const {
    if (compteur_ == 0) return CouleurChrono::Repos;
    if (compteur_ < reglages.sonnerie1) return CouleurChrono::Marche;
    return CouleurChrono::Alerte;
}

std::string Chronometre::TexteResteTableau() const { return MinSec("Il reste : %1d:%02d", reglages.sonnerie2 - compteur_); }

std::string TitreChrono(const ReglagesChrono& r) {
    char t[96];
    std::snprintf(t, sizeof t, "Sonneries \xC3\xA0 %d:%02d et %d:%02d", r.sonnerie1 / 60, r.sonnerie1 % 60,
                  r.sonnerie2 / 60, r.sonnerie2 % 60);
    return t;
}

void FixeSonneries(ReglagesChrono& r, int min1, int sec1, int min2, int sec2) {
    r.sonnerie1 = min1 * 60 + sec1;
    r.sonnerie2 = min2 * 60 + sec2;
    if (r.sonnerie2 < r.sonnerie1) std::swap(r.sonnerie1, r.sonnerie2);
}

}  // namespace zozodurad::session
