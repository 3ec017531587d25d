#pragma once
// The tests' hand on the session's own objects, to set up a game as it stands at some move (a
// rack kept, tiles out of the bag) without playing it. The windows have only the session's
// read-only views and its commands.
#include "arbitrage/session/session.h"
#include "arbitrage/session/fenetres/noms_session.h"

namespace zozodurad::session {

struct AccesSession {
    // The game record, to set a game up (the windows read it through PartieEnCours()).
    static Partie& PartieDe(SessionArbitrage& s) { return *s.partie; }
    static Sac& SacDe(SessionArbitrage& s) { return s.sac_; }
    static Moteur& MoteurDe(SessionArbitrage& s) { return *s.moteur_; }
    // The game's parameters as a test sets them up (the windows change them by commands).
    static parametres::ParametresPartie& ParametresDe(SessionArbitrage& s) { return s.params; }
    // The program's settings as a test sets them up.
    static Reglages& ReglagesDe(SessionArbitrage& s) { return s.reglages; }
    // The wait panel the window gave the tops of tops.
    static PanneauAttente* AttenteDe(SessionArbitrage& s) { return s.contexteTops_.attente; }
};

}  // namespace zozodurad::session
