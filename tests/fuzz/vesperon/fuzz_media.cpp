// An install from a medium fed whatever a medium may hold: the input is cut (fuzz::Morceaux) into
// the medium's check list "Vesperon7_Check.txt" and the content of two of its files. The install
// must neither crash nor touch anything outside the installation folder nor write on the medium,
// and an installed file that changed holds the content of a medium's file whose row lists its SHA-1.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "tests/fuzz/fuzz_commun.h"
#include "vesperon/mise_a_jour/check.h"
#include "vesperon/mise_a_jour/liste.h"
#include "vesperon/mise_a_jour/media.h"
#include "vesperon/mise_a_jour/sha1.h"

namespace {

namespace fs = std::filesystem;

// No server: a medium install never asks one.
class SansServeur : public vesperon::Transport {
public:
    vesperon::ReponseServeur Get(std::string_view, int64_t) override { std::abort(); }
    vesperon::ReponseServeur Telecharge(std::string_view, const std::string&, const vesperon::ProgressionServeur&,
                                        int64_t) override {
        std::abort();
    }
};

void Ecrit(const std::string& chemin, const std::string& contenu) {
    fs::create_directories(fs::path(chemin).parent_path());
    std::ofstream(chemin, std::ios::binary) << contenu;
}

std::string Lit(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Every regular file under `dossier`, by path, with its content.
std::map<std::string, std::string> Fichiers(const std::string& dossier) {
    std::map<std::string, std::string> r;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(dossier, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec) && !it->is_symlink(ec)) r[it->path().string()] = Lit(it->path().string());
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    fuzz::Morceaux m(donnees, taille);
    const std::string liste = m.Suivant();
    const std::string lanceur = m.Suivant();
    const std::string autre = m.Suivant();

    const std::string racine = fuzz::Dossier("vesperon-media");
    const std::string rep = racine + "/install", media = racine + "/clef/Vesperon7.lxd8", dehors = racine + "/dehors";
    std::error_code ec;
    fs::remove_all(racine + "/install", ec);
    fs::remove_all(racine + "/clef", ec);
    fs::remove_all(dehors, ec);
    Ecrit(dehors + "/garde", "garde");
    Ecrit(rep + "/Kalimbor", "vieux lanceur");
    Ecrit(rep + "/Razuvir/a.dwl", "a");
    Ecrit(media + "/Vesperon7_Check.txt", liste);
    Ecrit(media + "/Kalimbor", lanceur);
    Ecrit(media + "/Razuvir/a.dwl", autre);
    const auto avantMedia = Fichiers(racine + "/clef");
    const auto avant = Fichiers(rep);

    SansServeur serveur;
    vesperon::Affichage ecran;
    vesperon::TCheck check(serveur, ecran, nullptr, rep);
    check.AttenteMs = 0;
    vesperon::CopieVersDisqueDur(check, media, int64_t{1} << 40);

    if (Lit(dehors + "/garde") != "garde" || Fichiers(dehors).size() != 1) std::abort();
    for (const auto& e : fs::directory_iterator(racine, ec))
        if (e.path().filename() != "install" && e.path().filename() != "clef" && e.path().filename() != "dehors") std::abort();
    if (Fichiers(racine + "/clef") != avantMedia) std::abort();
    // What changed came whole from the medium, with a digest its list gives.
    std::set<std::string> empreintes;
    const auto lue = vesperon::LitListeControle(liste);
    for (const vesperon::LigneControle& l : lue.lignes) empreintes.insert(l.sha1);
    for (const auto& [chemin, contenu] : Fichiers(rep)) {
        const auto it = avant.find(chemin);
        if (it != avant.end() && it->second == contenu) continue;
        if (contenu != lanceur && contenu != autre) std::abort();
        if (!empreintes.count(vesperon::Sha1Fichier(chemin))) std::abort();
    }
    return 0;
}
