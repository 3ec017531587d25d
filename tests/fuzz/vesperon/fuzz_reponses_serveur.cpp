// The engine fed whatever a server may answer: the input is split at each "\n--\n" into the
// connection reply, the check list, the maintenance list, the stamp and a downloaded body.
// The engine must neither crash nor touch anything outside its installation folder, and notes a
// publication stamp only when it is one.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_commun.h"
#include "vesperon/mise_a_jour/chemins.h"
#include "plateforme/suite/reglages_maj.h"
#include "vesperon/mise_a_jour/check.h"

namespace {

namespace fs = std::filesystem;

// Runs the update engine against canned replies, with real files in a scratch folder. The input is
// cut into parts, which the transport hands out by page asked for; the engine then goes through
// its steps on a fresh "install" folder. Afterwards the disk is examined: the noted stamp, the
// witness file in "dehors", and the names found beside the install folder. The parts must be
// filled in before the engine's first request.
class TransportFige : public vesperon::Transport {
public:
    std::vector<std::string> parties;
    // An input with fewer than five parts is still usable: a missing one is served as an empty
    // body with status 200.
    std::string Partie(size_t i) const { return i < parties.size() ? parties[i] : std::string(); }
    static vesperon::ReponseServeur Ok(std::string corps) {
        vesperon::ReponseServeur r;
        r.echec = vesperon::Echec::Aucun;
        r.statut = 200;
        r.corps = std::move(corps);
        return r;
    }
    // Keeps the caller's size limit as a real transport would: a body one byte over tailleMax
    // comes back as TropGrand and empty, while one of exactly tailleMax passes.
    vesperon::ReponseServeur Get(std::string_view chemin, int64_t tailleMax) override {
        vesperon::ReponseServeur r = Sert(chemin);
        if (static_cast<int64_t>(r.corps.size()) > tailleMax) {
            r.echec = vesperon::Echec::TropGrand;
            r.corps.clear();
        }
        return r;
    }
    vesperon::ReponseServeur Sert(std::string_view chemin) const {
        if (chemin == vesperon::kPageOk) return Ok(Partie(0));
        if (chemin == vesperon::kPageListe) return Ok(Partie(1));
        if (chemin == vesperon::kPageMaintenance) return Ok(Partie(2));
        if (chemin == vesperon::kPageTampon) return Ok(Partie(3));
        // Any other path gets the fifth part, so all downloaded files share one body.
        return Ok(Partie(4));
    }
    // Writes for real at the path the engine chose, so that a path leading out of the install
    // folder leaves a trace for the final checks. A body over the limit leaves an empty file.
    vesperon::ReponseServeur Telecharge(std::string_view chemin, const std::string& fichier,
                                        const vesperon::ProgressionServeur&, int64_t tailleMax) override {
        vesperon::ReponseServeur r = Get(chemin, tailleMax);
        std::ofstream(fichier, std::ios::binary) << r.corps;
        r.corps.clear();
        return r;
    }
};

const std::string& Racine() {
    return fuzz::Dossier("vesperon");
}

// A file that cannot be opened reads as "", so a deleted witness file also fails its comparison.
std::string Lit(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string texte(reinterpret_cast<const char*>(donnees), taille);
    TransportFige serveur;
    size_t debut = 0;
    // For "A\n--\nB" the mark is found at 1 and the next part starts at 5, giving "A" and "B".
    // Empty input gives one empty part.
    for (;;) {
        const size_t fin = texte.find("\n--\n", debut);
        serveur.parties.push_back(texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut));
        if (fin == std::string::npos) break;
        debut = fin + 4;
    }
    const std::string rep = Racine() + "/install";
    const std::string dehors = Racine() + "/dehors";
    std::error_code ec;
    // Clears what the previous input left, so that the settings read at the end come from this run
    // alone.
    fs::remove_all(rep, ec);
    fs::create_directories(rep + "/Razuvir");
    fs::create_directories(dehors);
    std::ofstream(dehors + "/garde") << "garde";
    std::ofstream(rep + "/Razuvir/a.dwl") << "a";
    std::ofstream(rep + "/Vesperon7") << "outil";

    vesperon::Affichage ecran;
    vesperon::TCheck check(serveur, ecran, nullptr, rep);
    check.AttenteMs = 0;
    // The later steps need an accepted connection and check list; their own results are ignored,
    // since a refusal there is a valid outcome.
    if (check.TesteConnexion() == 0 && check.ListeControle() == 0) {
        check.Maintenance();
        check.VerifieFichiers();
        check.Telecharge();
        check.NoteDerniereVerif();
    }
    // A stamp is noted only as the launcher can compare it: 12 digits.
    const std::string reglages = Lit(rep + "/Kalimbor.ini");
    if (const size_t cle = reglages.find("DerniereVerif="); cle != std::string::npos) {
        // 14 is the length of "DerniereVerif="; the value runs to the line end, or to the end of
        // the file when there is none.
        const size_t debut = cle + 14, fin = reglages.find_first_of("\r\n", debut);
        if (!vesperon::EstampilleValide(reglages.substr(debut, fin == std::string::npos ? fin : fin - debut))) std::abort();
    }
    if (Lit(dehors + "/garde") != "garde") std::abort();
    for (const auto& e : fs::directory_iterator(dehors, ec))
        if (e.path().filename() != "garde") std::abort();
    // Catches a write one level up, such as "../x" from the install folder, which would land here.
    for (const auto& e : fs::directory_iterator(Racine(), ec))
        if (e.path().filename() != "install" && e.path().filename() != "dehors") std::abort();
    return 0;
}
