// A word-list set as it may be found on disk: a word graph and its six side files with any
// contents. Loading must refuse or accept without a fault; an accepted list's words are its
// graph's walk, sorted, and every lookup reads the same with the side files in memory or left
// on disk.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "ormaquine/listes/dico.h"
#include "outils/brouillage.h"
#include "tests/fuzz/fuzz_commun.h"

namespace {

constexpr int32_t kMotsLus = 200;         // words looked up per input
constexpr int32_t kDefinitionsLues = 100; // definitions read per input

// What one load gives, lookup by lookup.
struct Lu {
    std::vector<std::string> mots;
    std::vector<int32_t> tailles;
    std::vector<std::string> lectures;
    bool operator==(const Lu&) const = default;
};

Lu Charge(const std::string& base, bool memoireMinimale) {
    Lu lu;
    ormaquine::Dico d(base);
    if (d.AjouteListe("LXD8", "") != 0) std::abort();
    if (d.ChargeListes(memoireMinimale) != 0) {
        if (d.MessageErreur().empty()) std::abort();
        return lu;
    }
    lu.mots = d.Mots();
    if (static_cast<int32_t>(lu.mots.size()) != d.NbMotsListe(0) || d.MasquesLettres().size() != lu.mots.size())
        std::abort();
    for (size_t i = 1; i < lu.mots.size(); ++i)
        if (!(lu.mots[i - 1] < lu.mots[i])) std::abort();
    for (int r = 0; r < ormaquine::kNbRoles; ++r) lu.tailles.push_back(d.Taille(ormaquine::Role(r), 0));
    for (int32_t i = 0; i < static_cast<int32_t>(lu.mots.size()) && i < kMotsLus; ++i) {
        int32_t index = -1;
        if (!d.TrouveMot(lu.mots[size_t(i)], index) || index != i) std::abort();
        ormaquine::AccentsMot a;
        ormaquine::NumerosDefinitions n;
        const bool accents = d.LitAccents(i, a);
        const bool numeros = d.LitNumerosDefinitions(i, n);
        std::string t = std::to_string(d.EstEntree(i)) + std::to_string(accents) + std::to_string(numeros);
        t.append(reinterpret_cast<const char*>(a.octets.data()), a.octets.size());
        for (int32_t x : n) t += "," + std::to_string(x);
        lu.lectures.push_back(t);
    }
    const int32_t nb = d.NbDefinitions();
    for (int32_t n = 0; n <= nb + 1 && n <= kDefinitionsLues; ++n) {
        ormaquine::FicheDefinition f;
        std::string t = std::to_string(d.LitFicheDefinition(n, f));
        t.append(reinterpret_cast<const char*>(f.octets.data()), f.octets.size());
        t += std::to_string(d.LitDefinition(n)) + d.Entree() + "|" + d.Phonetique() + "|" + d.Definition();
        lu.lectures.push_back(t);
    }
    return lu;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string base = fuzz::Dossier("listes");
    const ormaquine::EditionListe& lxd8 = ormaquine::EditionDuNom("LXD8");
    fuzz::Morceaux morceaux(donnees, taille);
    // The graph is given plain and stored scrambled, as the edition's files are.
    std::string graphe = morceaux.Suivant();
    brouillage::XorListe(lxd8.schema, reinterpret_cast<uint8_t*>(graphe.data()), graphe.size(), 0);
    fuzz::Ecrit(base + "/" + std::string(lxd8.graphe), reinterpret_cast<const uint8_t*>(graphe.data()), graphe.size());
    for (int r = 0; r < ormaquine::kNbRoles; ++r) {
        const std::string contenu = morceaux.Suivant();
        fuzz::Ecrit(base + "/" + lxd8.FichierRole(ormaquine::Role(r)), reinterpret_cast<const uint8_t*>(contenu.data()),
                    contenu.size());
    }
    if (!(Charge(base, false) == Charge(base, true))) std::abort();
    return 0;
}
