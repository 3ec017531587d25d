/*
 * Passes the model's sound requests to the sound service, dropping a leading "son/" from the name:
 * "son/x" plays as "x".
 */
#include "arbitrage/session/fenetres/sons_modele.h"

#include <string>

#include "plateforme/qt/sons.h"

namespace zozodurad::fenetres {

void SonsModele::Joue(const char* fichier, bool attend) {
    std::string nom = fichier;
    if (nom.rfind("son/", 0) == 0) nom = nom.substr(4);
    plateforme::qt::Sons().Joue(nom, false, attend ? plateforme::qt::AttenteSon::JusquALaFin : plateforme::qt::AttenteSon::Non);
}

}  // namespace zozodurad::fenetres
