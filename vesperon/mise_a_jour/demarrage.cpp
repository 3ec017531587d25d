/*
 * Holds the start-up decisions of the update tool, apart from any window. The command line is read
 * into a LigneCommande, from which the medium folder and the arguments for a restarted copy are
 * derived. Mutex probes and sleeps come in as functions, so the waiting and refusal logic touches
 * no system object itself. FinitRemplacement is the step that changes the disk, by renaming the
 * new copy over the old tool.
 */
#include "vesperon/mise_a_jour/demarrage.h"

#include <cstdio>
#include <filesystem>

#include "plateforme/fichiers.h"
#include "vesperon/mise_a_jour/chemins.h"
#include "vesperon/mise_a_jour/installation.h"

namespace vesperon {

namespace fs = std::filesystem;

// Unknown arguments are not an error: they set nothing but stay in `arguments` and are forwarded.
// "-media=" (7 characters) cannot catch "-mediarep=", which differs at the seventh.
LigneCommande LitLigneCommande(const std::vector<std::string>& arguments) {
    LigneCommande l;
    l.arguments = arguments;
    for (const std::string& a : arguments) {
        if (a == "-waitmutex") l.attendMutex = true;
        else if (a == "-majauto") l.majAuto = true;
        else if (a == "-majmanuelle") l.majManuelle = true;
        else if (a == "-relance") l.relance = true;
        else if (a.rfind("-media=", 0) == 0) l.lettreMedia = a.substr(7);
        else if (a.rfind("-mediarep=", 0) == 0) l.dossierMedia = a.substr(10);
    }
    return l;
}

std::vector<std::string> ArgumentsATransmettre(const LigneCommande& ligne) {
    std::vector<std::string> r;
    for (const std::string& a : ligne.arguments)
        if (a != "-waitmutex" && a != "-relance") r.push_back(a);
    return r;
}

// "-media=/media/cle" with "-mediarep=Vesperon7.lxd8" gives /media/cle/Vesperon7.lxd8.
std::string DossierMediaCommande(const LigneCommande& ligne) {
    if (ligne.lettreMedia.empty() || ligne.dossierMedia.empty()) return {};
    std::string d = ligne.lettreMedia;
    if (d.back() != '/') d += '/';
    return d + ligne.dossierMedia;
}

// Probes before it sleeps, so a free mutex costs no delay; a held one gives false after 20 x 500
// ms, ten seconds.
bool AttendFinMutex(const std::function<bool()>& existe, const std::function<void(int)>& dort) {
    for (int essai = 0; essai < 20; ++essai) {
        if (!existe()) return true;
        dort(500);
    }
    return false;
}

std::optional<std::string> ModuleEnCours(const std::function<bool(std::string_view)>& existe) {
    static const struct {
        std::string_view mutex;
        std::string_view module;
    } kModules[] = {
        {plateforme::kMutexLanceur, "Le lanceur de Kalimbor 7 est"},
        {plateforme::kMutexParametrage, "Le module Paramétrage est"},
        {plateforme::kMutexEntrainement, "Le module Entraînement est"},
        {plateforme::kMutexArbitrage, "Le module Zozodurad est"},
        {plateforme::kMutexOrmaquine, "Le module Ormaquine est"},
        {plateforme::kMutexPelorn, "Le module Pelorn est"},
    };
    // The first running program in table order is named, even when several run.
    for (const auto& m : kModules)
        if (existe(m.mutex))
            return std::string(m.module) +
                   " actuellement en cours d'exécution.\r\nVeuillez fermer tous les modules de Kalimbor 7 LXD 8 avant de "
                   "relancer Vesperon7.";
    return std::nullopt;
}

std::optional<std::string> FinitRemplacement(const std::string& cheminProgramme, const std::string& repInstall,
                                             std::string* echec) {
    if (echec != nullptr) echec->clear();
    if (repInstall.empty() || NomDeFichier(cheminProgramme) != kNouvelOutil) return std::nullopt;
    std::error_code ec;
    // Both paths are made canonical, so an install folder reached through a link still matches.
    // The copy must lie directly in that folder, not in a subfolder.
    const fs::path programme = fs::weakly_canonical(cheminProgramme, ec);
    if (ec) return std::nullopt;
    const fs::path dossier = fs::weakly_canonical(repInstall, ec);
    if (ec || programme.parent_path() != dossier) return std::nullopt;
    const std::string installe = (dossier / std::string(kOutil)).string();
    // Zero means renamed; another value is the system's error, turned into the message's cause.
    if (const int erreur = RenommeSuivi(programme.string(), installe); erreur != 0) {
        if (echec != nullptr)
            *echec = "La nouvelle version de Vesperon7 n'a pas pu prendre la place de l'ancienne.\r\n" +
                     plateforme::MessageEchecEcriture(installe, erreur) +
                     "\r\nLa mise à jour continue avec la nouvelle version, sans la remplacer de nouveau.";
        return std::nullopt;
    }
    return installe;
}

}  // namespace vesperon
