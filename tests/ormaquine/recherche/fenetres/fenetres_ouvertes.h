#pragma once
// The word search's windows as the tests and benchmarks reach them: through Qt, among the
// windows the program has made (null when it has made none of that kind).
#include "ormaquine/recherche/fenetres/a_propos.h"
#include "ormaquine/recherche/fenetres/configuration_impression.h"
#include "ormaquine/recherche/fenetres/en_cours.h"
#include "ormaquine/recherche/fenetres/fenetre.h"
#include "ormaquine/recherche/fenetres/options.h"
#include "ormaquine/recherche/fenetres/selecteurs.h"
#include "tests/plateforme/qt/fenetre_ouverte.h"

namespace essais_ormaquine {

inline TFenetre* Principale() { return essais_qt::FenetreOuverte<TFenetre>(); }
inline TFenetreEnCours* EnCours() { return essais_qt::FenetreOuverte<TFenetreEnCours>(); }
inline TFenetreOptions* Options() { return essais_qt::FenetreOuverte<TFenetreOptions>(); }
inline TFenetreConfImp* ConfImp() { return essais_qt::FenetreOuverte<TFenetreConfImp>(); }
inline TFenetreSplash* Splash() { return essais_qt::FenetreOuverte<TFenetreSplash>(); }
// A picker by its object name ("Rubriques", "Natures", "Feminins", "Pluriels").
inline TFenetreSelecteur* Selecteur(const char* nom) { return essais_qt::FenetreOuverte<TFenetreSelecteur>(nom); }

}  // namespace essais_ormaquine
