// Conjugation files (Razuvir.005) as they may be found: every table of any contents must read,
// decode and format without a fault; a table is read exactly when the file holds it whole, and
// its stored bytes come back from the decoded record.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>

#include "outils/conjugaison.h"
#include "tests/fuzz/fuzz_commun.h"

namespace {
constexpr int kTableauxLus = 6;  // tables read per input
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string base = fuzz::Dossier("conjugaison");
    fuzz::Ecrit(base + "/" + conjugaison::kCheminFichier, donnees, taille);
    for (int n = 0; n <= kTableauxLus; ++n) {
        conjugaison::FicheConjugaison fiche;
        const conjugaison::Lecture lecture = conjugaison::LitTableau(base, n, fiche);
        const bool entiere = n >= 1 && size_t(n) * conjugaison::kTailleFiche <= taille;
        if ((lecture == conjugaison::Lecture::Lue) != entiere) std::abort();
        if (!entiere) continue;
        const uint8_t* stockee = donnees + size_t(n - 1) * conjugaison::kTailleFiche;
        const auto encodee = conjugaison::EncodeFiche(fiche, static_cast<uint32_t>(n - 1));
        if (std::memcmp(encodee.data(), stockee, conjugaison::kTailleFiche) != 0) std::abort();

        // What the window shows of it, for the model itself and applied to another verb.
        conjugaison::EtatConjugaison etat;
        etat.FixeVerbe(fiche.Infinitif());
        etat.lignesDefinition[0] = "*aimer* v. tr. (conj. *1*).";
        conjugaison::PrepareTableau(etat, base, n, true, false, false, 0);
        conjugaison::ApplicationModele a;
        a.verbe = "CHANTONNER";
        a.radical = "chantonn";
        a.premierTableau = n;
        a.tableauEnUsage = n;
        conjugaison::FicheConjugaison appliquee = fiche;
        conjugaison::AppliqueModele(appliquee, a);
        const conjugaison::ContexteTableau ctx{n, conjugaison::EstPronominal(fiche.Titre()), true};
        for (int mode = 0; mode < conjugaison::kNbModes; ++mode)
            for (int temps = 0; temps < conjugaison::NbTemps(static_cast<conjugaison::Mode>(mode)); ++temps) {
                const auto cellules = conjugaison::CellulesTemps(appliquee, ctx, static_cast<conjugaison::Mode>(mode), temps);
                conjugaison::TextesTemps(cellules, "CHANTONNE", n);
            }
    }
    return 0;
}
