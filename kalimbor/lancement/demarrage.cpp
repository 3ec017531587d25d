#include "kalimbor/lancement/demarrage.h"

#include <sys/stat.h>

#include "plateforme/registre.h"
#include "plateforme/suite/routines.h"

namespace kalimbor {

bool AttenteOutilMaj(const std::vector<std::string>& parametres, const TesteModule& teste,
                     const std::function<void(int ms)>& pause) {
    for (const auto& p : parametres) {
        if (p != kOptionAttente) continue;
        for (int sonde = 1; sonde <= kSondesAttente; ++sonde) {
            if (!teste(kMutexMaj)) return true;
            if (sonde < kSondesAttente) pause(kPauseSondeMs);
        }
        return false;  // only the first such parameter counts
    }
    return true;
}

Demarrage Demarre(const std::vector<std::string>& parametres, const TesteModule& teste,
                  const std::function<void(int ms)>& pause) {
    Demarrage d;
    const bool attenteReussie = AttenteOutilMaj(parametres, teste, pause);
    if (teste(kMutexMaj)) {
        d.issue = IssueDemarrage::MajEnCours;
        return d;
    }
    if (!attenteReussie) {
        d.issue = IssueDemarrage::Termine;
        return d;
    }
    bool dejaPris = false;
    d.verrou = plateforme::MutexNomme::Cree(kMutexLanceur, dejaPris);
    // A lock that cannot be made at all (no run-time folder) does not keep the user from the
    // launcher: only another launcher does.
    if (!d.verrou && dejaPris) d.issue = IssueDemarrage::DejaLance;
    return d;
}

std::string LitVersionFichier() {
    const routines::RessourceVersion ressource = routines::RessourceDuProgramme();
    if (!ressource.traduction) return "Erreur de n° de version";
    return ressource.versionFichier.value_or("");
}

std::string LegendeLanceur() { return "Kalimbor 7 - Lanceur " + LitVersionFichier(); }

std::vector<std::string> ErreursInstallation(const std::string& dossier) {
    std::vector<std::string> erreurs;
    // A registry that cannot be read names no folder: said as such, not as a missing key nor a
    // missing folder.
    if (dossier.empty()) {
        if (const std::string illisible = plateforme::RegistreIllisible(); !illisible.empty()) {
            erreurs.push_back("Kalimbor 7 n'a pas été correctement installé.\r\n" + illisible);
            return erreurs;
        }
    }
    if (dossier.empty())
        erreurs.emplace_back("Kalimbor 7 n'a pas été correctement installé.\r\n"
                             "La clé RepInstall n'a pas été trouvée dans le registre.");
    struct stat etat {};
    if (dossier.empty() || ::stat(dossier.c_str(), &etat) != 0 || !S_ISDIR(etat.st_mode))
        erreurs.push_back(routines::MessageRepInstallIntrouvable(dossier));
    return erreurs;
}

}  // namespace kalimbor
