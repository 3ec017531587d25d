/*
 * Loads a word graph from the install folder into the caller's vector, looks words up in it, and
 * chooses the message for a start without an install folder.
 */
#include "ormaquine/recherche/demarrage.h"

#include "outils/graphe.h"
#include "plateforme/fichiers.h"
#include "plateforme/registre.h"

namespace ormaquine::recherche {

std::string LitGrapheRazuvir021(std::string_view installation, std::vector<uint8_t>& graphe) {
    std::string chemin(installation);
    // An empty folder gets no slash, which would turn the relative path into an absolute one.
    if (!chemin.empty() && chemin.back() != '/') chemin += '/';
    chemin = plateforme::ResoutChemin(chemin + kCheminRazuvir021);
    // The file is walked at every mark: a damaged one is refused here rather than read astray.
    const graphe::CodeGraphe code = graphe::LitFichierGraphe(chemin, brouillage::SchemaListe::Aucun, graphe);
    return graphe::MessageFichierGraphe(chemin, code);
}

bool DansGraphe(const std::vector<uint8_t>& graphe, std::string_view mot) {
    if (graphe.empty() || mot.empty() || mot.size() > graphe::kLongueurMaxMot) return false;
    // A string_view need not end in a zero byte; the copy supplies one for c_str().
    const std::string m(mot);
    return graphe::MotExistant(m.c_str(), graphe.data(), graphe.data());
}

std::string MessageSansInstallation() {
    if (std::string illisible = plateforme::RegistreIllisible(); !illisible.empty()) return illisible;
    return kMessageSansInstallation;
}

}  // namespace ormaquine::recherche
