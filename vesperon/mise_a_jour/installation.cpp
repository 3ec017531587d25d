/*
 * Replaces files through temporary siblings and keeps a verified private copy of the tool.
 * CopieFichier runs the whole chain: check the source, create the temporary file, fill it, install
 * it. The steps can also be called one by one, so a caller can fill and check several temporary
 * files before the first target changes. Failures travel as errno values or in an EchecCopie,
 * which separates the source's fault from the target's. Deletions and renamings go through
 * RetireSuivi and RenommeSuivi, which report each step to the platform layer.
 */
#include "vesperon/mise_a_jour/installation.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <vector>

#include "plateforme/fichiers.h"
#include "vesperon/mise_a_jour/chemins.h"
#include "vesperon/mise_a_jour/sha1.h"

namespace vesperon {

namespace {

constexpr std::string_view kMarqueTemporaire = ".vesperon-";

}  // namespace

std::string CreeTemporaire(const std::string& cible) {
    const std::string dossier = DossierDe(cible);
    // A target without a folder needs the "."; otherwise the path would begin with "/" and point
    // at the root. The temporary file must share the target's folder because rename cannot cross
    // file systems.
    std::string modele = (dossier.empty() ? std::string(".") : dossier) + "/." + NomDeFichier(cible) +
                         std::string(kMarqueTemporaire) + "XXXXXX";
    // mkstemp replaces the six X in place, so `modele` then holds the real name. The file is
    // created, not just named, which reserves it after the close.
    const int fd = ::mkstemp(modele.data());
    if (fd < 0) return {};
    ::close(fd);
    plateforme::SignaleEtapeEcriture(cible, plateforme::EtapeEcriture::TemporaireCree);
    return modele;
}

bool InstalleTemporaire(const std::string& temporaire, const std::string& cible, bool executable) {
    const int fd = ::open(temporaire.c_str(), O_RDWR);
    bool ok = fd >= 0;
    if (ok) {
        struct stat s {};
        // An existing target's mode wins over `executable`: one at 0640 stays 0640 even for a
        // program. Without this step the installed file would keep mkstemp's 0600, closed to other
        // users.
        const mode_t mode = ::stat(cible.c_str(), &s) == 0 ? (s.st_mode & 07777) : (executable ? 0755 : 0644);
        // The flush comes before the renaming; otherwise a power cut could leave the new name on a
        // file whose bytes never reached the disk.
        ok = ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
        // close stands first so that the descriptor is released even when fchmod or fsync failed.
        ok = (::close(fd) == 0) && ok;
    }
    // The content is on disk: what is left is the renaming, the same step as the maintenance's.
    if (ok) {
        if (const int erreur = RenommeSuivi(temporaire, cible); erreur != 0) {
            errno = erreur;
            ok = false;
        }
    }
    if (!ok) {
        const int erreur = errno;  // the cause, for the message: not the removal's
        ::unlink(temporaire.c_str());
        errno = erreur;
    }
    return ok;
}

bool EstTemporaire(const std::string& nom) {
    // The last marker counts, since the target's own name may contain the same text. In
    // ".a.vesperon-Ab12Cd" it is found at 2 and the suffix starts at 12, leaving six characters. A
    // marker before position 2 would mean an empty target name.
    const size_t marque = nom.rfind(kMarqueTemporaire);
    if (nom.size() < 2 || nom[0] != '.' || marque == std::string::npos || marque < 2) return false;
    const std::string_view suffixe = std::string_view(nom).substr(marque + kMarqueTemporaire.size());
    if (suffixe.size() != 6) return false;
    for (char c : suffixe)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

std::vector<std::string> NettoieTemporaires(const std::string& dossier, bool sousDossiers) {
    namespace fs = std::filesystem;
    std::vector<std::string> retires;
    const auto retire = [&](const fs::directory_entry& e) {
        std::error_code ec;
        // is_regular_file follows links, so a link to a regular file passes it and needs the
        // separate is_symlink test.
        if (!e.is_regular_file(ec) || e.is_symlink(ec) || !EstTemporaire(e.path().filename().string())) return;
        if (::unlink(e.path().c_str()) == 0) retires.push_back(e.path().string());
    };
    std::error_code ec;
    if (sousDossiers) {
        fs::recursive_directory_iterator it(dossier, fs::directory_options::skip_permission_denied, ec);
        // An error ends the walk quietly; the files removed until then are still returned.
        for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) retire(*it);
    } else {
        fs::directory_iterator it(dossier, fs::directory_options::skip_permission_denied, ec);
        for (; !ec && it != fs::directory_iterator(); it.increment(ec)) retire(*it);
    }
    return retires;
}

namespace {

// 0 when copied; -1 when the source cannot be read (`raison` says why); else the errno of the
// write to `cible` that failed.
int CopieOctetsOuEchec(const std::string& source, const std::string& cible, std::string* raison) {
    const int fd = plateforme::OuvreFichierOrdinaire(source, raison);
    std::FILE* entree = fd < 0 ? nullptr : ::fdopen(fd, "rb");
    if (entree == nullptr) {
        // When fdopen fails it has not taken over the descriptor, so it must be closed by hand.
        if (fd >= 0) ::close(fd);
        return -1;
    }
    int resultat = 0;
    std::FILE* sortie = std::fopen(cible.c_str(), "wb");
    if (sortie == nullptr) resultat = errno != 0 ? errno : EIO;
    std::vector<char> tampon(1 << 20);
    while (resultat == 0) {
        const size_t lus = std::fread(tampon.data(), 1, tampon.size(), entree);
        if (lus > 0 && std::fwrite(tampon.data(), 1, lus, sortie) != lus) resultat = errno != 0 ? errno : EIO;
        // A short read means the end or an error, and its bytes are already written by then. A 2.5
        // MiB file takes reads of 1, 1 and 0.5 MiB; one of exactly 2 MiB ends on a third read of 0
        // bytes.
        if (lus < tampon.size()) {
            if (resultat == 0 && std::ferror(entree)) {
                if (raison != nullptr) *raison = "le fichier n'a pas pu être lu jusqu'au bout (erreur d'entrée-sortie)";
                resultat = -1;
            }
            break;
        }
    }
    std::fclose(entree);
    // Buffered bytes may reach the disk only at fclose, so a full disk can first show here. An
    // earlier failure keeps precedence.
    if (sortie != nullptr && std::fclose(sortie) != 0 && resultat == 0) resultat = errno != 0 ? errno : EIO;
    return resultat;
}

}  // namespace

bool CopieOctets(const std::string& source, const std::string& cible, std::string* raison) {
    return CopieOctetsOuEchec(source, cible, raison) == 0;
}

namespace {

// The result is always false so that callers can record the cause and return in one statement;
// SourceIllisible negates it to answer true.
bool Echoue(EchecCopie* echec, bool deLaSource, int erreur, std::string raison) {
    if (echec != nullptr) *echec = {deLaSource, erreur, std::move(raison)};
    return false;
}
bool EchecCible(EchecCopie* echec, int erreur) { return Echoue(echec, false, erreur, plateforme::RaisonEchecEcriture(erreur)); }
// Why the source cannot be copied, before anything is written; empty when it can.
bool SourceIllisible(const std::string& source, EchecCopie* echec) {
    if (std::string raison = plateforme::RaisonFichierNonOrdinaire(source); !raison.empty())
        return !Echoue(echec, true, 0, std::move(raison));
    if (::access(source.c_str(), R_OK) != 0) return !Echoue(echec, true, errno, "accès refusé");
    return false;
}

}  // namespace

bool CopieDansTemporaire(const std::string& source, const std::string& temporaire, const std::string& cible,
                         EchecCopie* echec) {
    if (SourceIllisible(source, echec)) return false;
    // Asked once the temporary file exists, as a write into it would fail.
    if (plateforme::EcritureRefusee(cible)) return EchecCible(echec, errno);
    std::string raison;
    const int resultat = CopieOctetsOuEchec(source, temporaire, &raison);
    if (resultat == 0) return true;
    // The sign tells the sides apart: -1 is the source, a positive value is the errno of the
    // write, reported against `cible`.
    return resultat < 0 ? Echoue(echec, true, 0, raison) : EchecCible(echec, resultat);
}

bool CopieFichier(const std::string& source, const std::string& cible, bool executable, EchecCopie* echec) {
    // Checked before the temporary file exists, so an unreadable source leaves the target's folder
    // untouched.
    if (SourceIllisible(source, echec)) return false;
    const std::string temporaire = CreeTemporaire(cible);
    if (temporaire.empty()) return EchecCible(echec, errno != 0 ? errno : EIO);
    // CopieDansTemporaire leaves its temporary file behind on failure, so it is removed here;
    // InstalleTemporaire removes its own.
    if (!CopieDansTemporaire(source, temporaire, cible, echec)) {
        ::unlink(temporaire.c_str());
        return false;
    }
    if (!InstalleTemporaire(temporaire, cible, executable)) return EchecCible(echec, errno != 0 ? errno : EIO);
    return true;
}

namespace {

constexpr std::string_view kDossierCopieOutil = "vesperon7-media-";

}  // namespace

std::string CopieOutilVerifiee(const std::string& source, int64_t taille, const std::string& sha1) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string dossier = (fs::temp_directory_path(ec) / (std::string(kDossierCopieOutil) + "XXXXXX")).string();
    if (ec || ::mkdtemp(dossier.data()) == nullptr) return {};
    const std::string copie = dossier + "/" + std::string(kOutil);
    // Created at 0600 first: CopieOctets then empties this file and keeps its mode, so it cannot
    // run before the checks pass.
    const int fd = ::open(copie.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    bool ok = fd >= 0 && ::close(fd) == 0 && CopieOctets(source, copie);
    // Size and SHA-1 are read from the copy, not from `source`, which may change after being read.
    ok = ok && (taille == 0 || TailleFichier(copie) == taille) && Sha1Fichier(copie) == sha1;
    ok = ok && ::chmod(copie.c_str(), 0700) == 0;
    if (!ok) {
        fs::remove_all(dossier, ec);
        return {};
    }
    return copie;
}

bool CopieOutilLancable(const std::string& copie) {
    struct statvfs s {};
    // Only a positive noexec flag refuses here; if statvfs itself fails, access decides.
    if (::statvfs(copie.c_str(), &s) == 0 && (s.f_flag & ST_NOEXEC) != 0) return false;
    return ::access(copie.c_str(), X_OK) == 0;
}

bool EstCopieOutil(const std::string& programme) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path p(programme);
    const std::string nomDossier = p.parent_path().filename().string();
    // All parts must match: the tool's file name, a folder named with the 16-character prefix plus
    // mkdtemp's six, and the temporary folder directly above.
    return p.filename() == std::string(kOutil) && nomDossier.size() == kDossierCopieOutil.size() + 6 &&
           nomDossier.rfind(kDossierCopieOutil, 0) == 0 &&
           p.parent_path().parent_path() == fs::temp_directory_path(ec);
}

void SupprimeCopieOutil(const std::string& programme) {
    // This guard matters because the whole parent folder is deleted next; for any other path, such
    // as the installed tool's, nothing happens.
    if (!EstCopieOutil(programme)) return;
    std::error_code ec;
    std::filesystem::remove_all(std::filesystem::path(programme).parent_path(), ec);
}

bool EstProgramme(const std::string& cheminRelatif) {
    for (size_t i = 0; i < kNombreNomsInstalles; ++i)
        if (kNomsInstalles[i].installe == cheminRelatif) return true;
    return false;
}

int RetireSuivi(const std::string& chemin) {
    if (plateforme::EcritureRefusee(chemin)) return errno;
    plateforme::SignaleEtapeEcriture(chemin, plateforme::EtapeEcriture::ContenuEcrit);
    if (::unlink(chemin.c_str()) != 0 && errno != ENOENT) return errno;
    plateforme::SignaleEtapeEcriture(chemin, plateforme::EtapeEcriture::Remplace);
    return 0;
}

int RenommeSuivi(const std::string& ancien, const std::string& nouveau) {
    if (plateforme::EcritureRefusee(nouveau)) return errno;
    plateforme::SignaleEtapeEcriture(nouveau, plateforme::EtapeEcriture::ContenuEcrit);
    // rename swaps the target in one step, so another process opening it finds the old file or the
    // new one.
    if (::rename(ancien.c_str(), nouveau.c_str()) != 0) return errno;
    plateforme::SignaleEtapeEcriture(nouveau, plateforme::EtapeEcriture::Remplace);
    return 0;
}

}  // namespace vesperon
