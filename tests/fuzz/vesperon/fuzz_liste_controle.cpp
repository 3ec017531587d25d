// Check lists as a server may serve them: any bytes parse without a crash; an accepted row
// written back reads the same; a path is either refused or relative, inside, without "..";
// an accepted list never describes one file (case aside) in two different ways.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_map>

#include "plateforme/cp1252.h"

#include "vesperon/mise_a_jour/chemins.h"
#include "vesperon/mise_a_jour/liste.h"

namespace {

// Feeds the raw input to the list reader and aborts as soon as a result breaks a rule, which is
// how the fuzzer learns of a failure. Each row whose name gives a relative path is filed under
// that path in lower case to spot repeats; then the row is written out and parsed again, and its
// path is cut at each '/' to look at its components. A refused path is a correct outcome and
// simply returns.
void VerifieChemin(const std::string& nom) {
    const auto relatif = vesperon::CheminRelatif(nom);
    if (!relatif) return;
    if (relatif->empty() || relatif->front() == '/' || relatif->find(':') != std::string::npos) std::abort();
    size_t debut = 0;
    // The bound is <= so that a trailing slash is caught: for "a/" the second turn starts at 2,
    // the size, and finds an empty component.
    while (debut <= relatif->size()) {
        size_t fin = relatif->find('/', debut);
        if (fin == std::string::npos) fin = relatif->size();
        const std::string composant = relatif->substr(debut, fin - debut);
        if (composant.empty() || composant == "." || composant == "..") std::abort();
        debut = fin + 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
    const auto liste = vesperon::LitListeControle(texte);
    if (liste.Valide() != liste.erreur.empty()) std::abort();
    if (liste.lignes.size() > vesperon::DecoupeLignes(texte).size()) std::abort();
    std::unordered_map<std::string, const vesperon::LigneControle*> vus;
    for (const vesperon::LigneControle& l : liste.lignes) {
        if (l.taille < 0) std::abort();
        if (const auto relatif = vesperon::CheminRelatif(l.nom)) {
            // emplace keeps the first row seen for a path, so later ones are compared with it.
            // groupe is not compared: rows for one file may differ in it.
            const auto [deja, nouveau] = vus.emplace(plateforme::MinusculesUtf8(*relatif), &l);
            const vesperon::LigneControle& a = *deja->second;
            if (!nouveau && (a.taille != l.taille || a.sha1 != l.sha1 || a.methode != l.methode ||
                             a.position != l.position || a.valeur != l.valeur))
                std::abort();
        }
        const auto relue = vesperon::LitListeControle(vesperon::EcritLigneControle(l));
        if (!relue.Valide() || relue.lignes.size() != 1) std::abort();
        const vesperon::LigneControle& r = relue.lignes[0];
        if (r.nom != l.nom || r.taille != l.taille || r.sha1 != l.sha1 || r.methode != l.methode ||
            r.groupe != l.groupe || r.position != l.position || r.valeur != l.valeur)
            std::abort();
        VerifieChemin(l.nom);
    }
    return 0;
}
