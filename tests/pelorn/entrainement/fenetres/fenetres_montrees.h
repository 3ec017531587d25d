#pragma once
// The trainer's modal windows found as a person finds them, through Qt: the shown window of its
// class and name, none while it is not up.
#include "pelorn/entrainement/fenetres/options_nouvelle_liste.h"
#include "pelorn/entrainement/fenetres/enregistrement_score.h"
#include "tests/plateforme/qt/fenetre_ouverte.h"

// The pseudo asked at a session's end, and the further options' window.
inline TSaisieHigh* SaisieHigh() { return essais_qt::FenetreMontree<TSaisieHigh>("SaisieHigh"); }
inline TOKDeb* OKDeb() { return essais_qt::FenetreMontree<TOKDeb>("OKDeb"); }
