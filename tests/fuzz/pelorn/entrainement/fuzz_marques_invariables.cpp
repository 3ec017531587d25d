// The file of invariable marks (Razuvir/Razuvir.012, 48-byte records) as a damaged disk may leave
// it, read by a draw's marks: nothing is read past the file; a word is marked exactly when each of
// its records, taken in order until the first that is not invariable, lies whole in the file and
// passes the test; a problem is told, naming the file, exactly when the file is no whole number of
// records or lacks a record that was asked for.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "outils/brouillage.h"
#include "outils/definitions.h"
#include "pelorn/entrainement/anagrammes.h"
#include "tests/fuzz/pelorn/entrainement/fichier_essai.h"
#include "tests/outils/graphe_essais.h"

using namespace pelorn;

namespace {

// The anagrams of AEIMR, in list order; word n has the definitions 2n + 1 and 2n + 2.
const std::vector<std::string> kMots = {"AIMER", "MAIRE", "MARIE", "RAMIE"};
constexpr size_t kFiche = kTailleFicheDefinition;

const std::string& Installe() {
    static const std::string dossier = [] {
        const std::string d = fuzz_pelorn::Dossier();
        const std::string razuvir = d + "/Razuvir";
        std::filesystem::create_directories(razuvir);
        std::vector<uint8_t> g = essais::ConstruitGraphe(kMots);
        brouillage::XorListe(brouillage::SchemaListe::Editions7et8, g.data(), g.size(), 0);
        fuzz::Ecrit(razuvir + "/LXD8 Complet.dwl", g.data(), g.size());
        const std::vector<uint8_t> nouveaux = essais::ConstruitGraphe({"RAMIE"});
        fuzz::Ecrit(razuvir + "/Razuvir.021", nouveaux.data(), nouveaux.size());
        std::vector<std::string> textes;
        std::vector<definitions::NumerosMot> numeros;
        for (size_t n = 0; n < kMots.size(); ++n) {
            textes.push_back(kMots[n] + " n. Un sens.");
            textes.push_back(kMots[n] + " n. Un autre sens.");
            numeros.push_back({int32_t(2 * n + 1), int32_t(2 * n + 2), 0, 0});
        }
        if (definitions::EcritFichiersDefinitions(razuvir, textes, numeros, numeros,
                                                  brouillage::GraineDefinitions(brouillage::GroupeEdition::Edition8)) !=
            definitions::CodeEcriture::Ok)
            std::abort();
        return d;
    }();
    return dossier;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string& dossier = Installe();
    fuzz::Ecrit(dossier + "/Razuvir/Razuvir.012", donnees, taille);
    MoteurMots m(dossier);
    fuzz_pelorn::Verifie(m.Charge(kBaseComplete) == CodeChargement::Ok);
    SolutionsTirage s = PrepareSolutions(m, "AEIMR");
    fuzz_pelorn::Verifie(s.solutions.size() == kMots.size());
    definitions::ProblemeDefinitions p;
    MarqueInvariables(m, s, true, &p);
    bool manque = false;
    for (size_t n = 0; n < kMots.size(); ++n) {
        fuzz_pelorn::Verifie(s.solutions[n].mot == kMots[n] && s.solutions[n].numero == int32_t(n));
        bool invariable = true;
        for (size_t fiche : {2 * n, 2 * n + 1}) {
            if ((fiche + 1) * kFiche > taille) {
                manque = true;
                invariable = false;
                break;
            }
            const uint8_t* f = donnees + fiche * kFiche;
            if (!(f[kOctetInvariable] == 8 || f[kOctetInvariable] == 16 || (f[kOctetIntransitif] & 0x08) != 0 ||
                  (f[kOctetDefectif] & 0x10) != 0)) {
                invariable = false;
                break;
            }
        }
        fuzz_pelorn::Verifie(s.solutions[n].invariable == invariable);
    }
    const bool endommage = taille % kFiche != 0 || manque;
    const std::string message = MessageMarquesInvariables(p);
    fuzz_pelorn::Verifie(definitions::ProblemeADire(p) == endommage && message.empty() == !endommage);
    fuzz_pelorn::Verifie(!endommage || message.find("Razuvir.012") != std::string::npos);
    return 0;
}
