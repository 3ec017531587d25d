// The choice of the walk's build, and the engine's way into the walk.
#include "arbitrage/modele/version_marche.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include "arbitrage/modele/enregistrement.h"
#include "arbitrage/modele/generateur.h"

namespace zozodurad {

namespace marche {

// The walk of each build (marcheur.h, built under the names KB_VERSION_MARCHE gives it).
namespace base {
void Parcourt(Moteur& m, Moteur::Session& s, const uint8_t* graphe, const FormeGraphe& forme);
}
#ifdef KB_MARCHE_V3
namespace v3 {
void Parcourt(Moteur& m, Moteur::Session& s, const uint8_t* graphe, const FormeGraphe& forme);
}
#endif

namespace {

using Parcours = void (*)(Moteur&, Moteur::Session&, const uint8_t*, const FormeGraphe&);

VersionMarche Choisit() {
#ifdef KB_MARCHE_V3
    const char* valeur = std::getenv("KB_MOTEUR_BASE");
    const bool imposee = valeur != nullptr && valeur[0] != 0 && std::strcmp(valeur, "0") != 0;
    __builtin_cpu_init();
    if (!imposee && __builtin_cpu_supports("x86-64-v3")) return VersionMarche::X86_64_v3;
#endif
    return VersionMarche::Base;
}

Parcours ParcoursDe(VersionMarche v) {
#ifdef KB_MARCHE_V3
    if (v == VersionMarche::X86_64_v3) return &v3::Parcourt;
#endif
    (void)v;
    return &base::Parcourt;
}

}  // namespace

bool MarcheV3Construite() {
#ifdef KB_MARCHE_V3
    return true;
#else
    return false;
#endif
}

VersionMarche VersionDeLaMarche() {
    // (Chosen once: every later search of the process runs the same build.)
    static const VersionMarche version = Choisit();
    return version;
}

}  // namespace marche

void Moteur::ParcoursGraphe(const uint8_t* graphe) {
    if (!session_->ouverte || graphe == nullptr) return;
    static const marche::Parcours parcours = marche::ParcoursDe(marche::VersionDeLaMarche());
    std::memset(comptes.utilise, 0, sizeof comptes.utilise);
    // The graph's form where its list was loaded; else one built here on the first walk of it.
    const FormeGraphe* forme = FormeGraphe::De(graphe);
    if (forme == nullptr) {
        if (!formeGardee_) formeGardee_ = std::make_unique<FormeGraphe>();
        formeGardee_->Construit(graphe, FormeGraphe::NbNoeudsAtteints(graphe));
        forme = formeGardee_.get();
    }
    parcours(*this, *session_, graphe, *forme);
}

}  // namespace zozodurad
