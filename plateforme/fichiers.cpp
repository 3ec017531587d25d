#include "plateforme/fichiers.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <set>

#include "plateforme/cp1252.h"

namespace plateforme {

namespace {

// The key under which two spellings of a file name compare equal.
std::string CleNom(std::string_view nom) {
    return EstUtf8Valide(nom) ? MinusculesUtf8(nom) : MinusculesUtf8(VersUtf8(nom));
}

std::string Joint(std::string_view dossier, std::string_view nom) {
    if (dossier.empty()) return std::string(nom);
    std::string chemin(dossier);
    if (chemin.back() != '/') chemin += '/';
    chemin += nom;
    return chemin;
}

bool Existe(const std::string& chemin) {
    struct stat st;
    return ::lstat(chemin.c_str(), &st) == 0;
}

// Closes a descriptor on every path out of a function.
class Descripteur {
public:
    explicit Descripteur(int fd) : fd_(fd) {}
    ~Descripteur() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descripteur(const Descripteur&) = delete;
    Descripteur& operator=(const Descripteur&) = delete;
    int get() const { return fd_; }
    // Closes now and tells whether the close went well (it may report a deferred write error).
    bool Ferme() {
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

bool EcritTout(int fd, const uint8_t* donnees, size_t taille) {
    while (taille > 0) {
        const ssize_t n = ::write(fd, donnees, taille);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        donnees += n;
        taille -= static_cast<size_t>(n);
    }
    return true;
}

mode_t MasqueCreation() {
    const mode_t masque = ::umask(0);
    ::umask(masque);
    return masque;
}

// A folder of this user that nobody else can open; a looser mode of our own folder is tightened.
bool DossierPrive(const std::string& chemin) {
    struct stat st;
    if (::lstat(chemin.c_str(), &st) != 0) return false;
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return false;
    if ((st.st_mode & 077) != 0 && ::chmod(chemin.c_str(), 0700) != 0) return false;
    return true;
}

std::string DossierPersonnel() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
}

}  // namespace

std::optional<std::string> TrouveFichier(std::string_view dossier, std::string_view nom) {
    if (nom.empty()) return std::nullopt;
    const std::string exact = Joint(dossier, nom);
    if (nom.find('/') == std::string_view::npos && Existe(exact)) return exact;
    const std::string lieu = dossier.empty() ? std::string(".") : std::string(dossier);
    DIR* d = ::opendir(lieu.c_str());
    if (!d) return std::nullopt;
    const std::string cle = CleNom(nom);
    std::optional<std::string> trouve;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view candidat = e->d_name;
        if (candidat == "." || candidat == "..") continue;
        if (CleNom(candidat) != cle) continue;
        if (!trouve || candidat < *trouve) trouve = std::string(candidat);
    }
    ::closedir(d);
    if (!trouve) return std::nullopt;
    return Joint(dossier, *trouve);
}

std::string ResoutChemin(std::string_view chemin) {
    std::string resolu = chemin.starts_with('/') ? "/" : "";
    bool perdu = false;  // a component matched nothing: the rest cannot exist either
    size_t debut = 0;
    while (debut < chemin.size()) {
        size_t fin = chemin.find('/', debut);
        if (fin == std::string_view::npos) fin = chemin.size();
        const std::string_view composant = chemin.substr(debut, fin - debut);
        debut = fin + 1;
        if (composant.empty()) continue;
        std::optional<std::string> trouve;
        if (!perdu && composant != "." && composant != "..") {
            trouve = TrouveFichier(resolu, composant);
            perdu = !trouve;
        }
        resolu = trouve ? *trouve : Joint(resolu, composant);
    }
    if (chemin.ends_with('/') && !resolu.ends_with('/')) resolu += '/';
    return resolu;
}

std::optional<uint64_t> TailleFichier(const std::string& chemin) {
    struct stat st;
    if (::stat(chemin.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return static_cast<uint64_t>(st.st_size);
}

std::optional<std::vector<uint8_t>> LitFichier(const std::string& chemin) {
    Descripteur fd(::open(chemin.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) return std::nullopt;
    struct stat st;
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    std::vector<uint8_t> contenu;
    contenu.reserve(static_cast<size_t>(st.st_size));
    uint8_t tampon[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), tampon, sizeof tampon);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (n == 0) break;
        contenu.insert(contenu.end(), tampon, tampon + n);
    }
    return contenu;
}

namespace {

// The temporary files of a save are named "." + name + "." + six letters or digits (mkostemp).
constexpr size_t kLongueurSuffixeTemporaire = 6;
// A writer holds a lock on its temporary file until it closes it, just before the rename; a
// temporary file that nobody locks and that has not changed for this long was left by a save
// that never finished.
constexpr time_t kAgeTemporaireAbandonne = 60;

bool EstTemporaireDe(std::string_view entree, std::string_view nom) {
    if (entree.size() != nom.size() + 2 + kLongueurSuffixeTemporaire) return false;
    if (entree[0] != '.' || entree.substr(1, nom.size()) != nom || entree[nom.size() + 1] != '.') return false;
    for (char c : entree.substr(nom.size() + 2))
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

// Removes the temporary files that earlier saves of `nom` left behind when they were killed
// half-way. Never the file itself, never a temporary file that a live writer still holds.
void RetireTemporairesAbandonnes(const std::string& dossier, const std::string& nom, const std::string& garde) {
    DIR* d = ::opendir(dossier.empty() ? "." : dossier.c_str());
    if (d == nullptr) return;
    const time_t maintenant = ::time(nullptr);
    while (const dirent* e = ::readdir(d)) {
        if (!EstTemporaireDe(e->d_name, nom)) continue;
        const std::string chemin = dossier + e->d_name;
        if (chemin == garde) continue;
        Descripteur fd(::open(chemin.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (fd.get() < 0) continue;
        struct stat st;
        if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (maintenant - st.st_mtime < kAgeTemporaireAbandonne) continue;
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;  // a writer is at work
        ::unlink(chemin.c_str());
    }
    ::closedir(d);
}

}  // namespace

namespace {

int gDerniereErreur = 0;
EchecInjecte gEchecInjecte;
SignaleurEchecs gSignaleur;
std::set<std::string> gEchecsSignales;

// Notes the cause of a failure and hands back false, errno kept for the caller.
bool Echec(int erreur) {
    NoteEchecEcriture(erreur);
    return false;
}

}  // namespace

int DerniereErreurEcriture() { return gDerniereErreur; }

void NoteEchecEcriture(int erreur) {
    gDerniereErreur = erreur != 0 ? erreur : EIO;
    errno = gDerniereErreur;
}

void InjecteEchecEcriture(EchecInjecte echec) { gEchecInjecte = std::move(echec); }

void FixeSignaleurEchecs(SignaleurEchecs signaleur) {
    gSignaleur = std::move(signaleur);
    gEchecsSignales.clear();
}

std::vector<std::string> FichiersNonEcrits() { return {gEchecsSignales.begin(), gEchecsSignales.end()}; }

void OublieEchecs() { gEchecsSignales.clear(); }

bool SuitEcriture(const std::string& chemin, bool ecrit) {
    if (ecrit) {
        gEchecsSignales.erase(chemin);
        return true;
    }
    const int erreur = gDerniereErreur;
    if (gEchecsSignales.insert(chemin).second && gSignaleur) gSignaleur(chemin, erreur);
    return false;
}

bool EcritureRefusee(const std::string& chemin) {
    if (!gEchecInjecte) return false;
    const int erreur = gEchecInjecte(chemin);
    if (erreur == 0) return false;
    NoteEchecEcriture(erreur);
    return true;
}

std::string RaisonEchecEcriture(int erreur) {
    switch (erreur) {
        case ENOSPC:
        case EDQUOT: return "Le disque est plein";
        case EROFS: return "Le dossier est en lecture seule";
        case EACCES:
        case EPERM: return "Accès refusé";
        case ENOENT:
        case ENOTDIR: return "Le dossier n'existe plus";
        case EISDIR: return "Un dossier porte déjà ce nom";
        case ENAMETOOLONG: return "Le nom du fichier est trop long";
        case EFBIG: return "Le fichier est trop gros pour ce disque";
        case ETXTBSY:
        case EBUSY: return "Le fichier est utilisé par un autre programme";
        case EMFILE:
        case ENFILE: return "Trop de fichiers sont ouverts";
        case EIO: return "Le disque ne répond pas (erreur d'entrée-sortie)";
        default: return "Erreur du système n° " + std::to_string(erreur);
    }
}

std::string MessageEchecEcriture(std::string_view chemin, int erreur) {
    const size_t barre = chemin.rfind('/');
    const std::string_view nom = barre == std::string_view::npos ? chemin : chemin.substr(barre + 1);
    std::string texte = "Le fichier « " + std::string(nom) + " » n'a pas pu être enregistré";
    if (barre != std::string_view::npos)
        texte += " dans le dossier « " + std::string(barre == 0 ? std::string_view("/") : chemin.substr(0, barre)) + " »";
    return texte + " :\n" + RaisonEchecEcriture(erreur) + ".";
}

std::optional<std::string> CreeTemporaireDe(const std::string& chemin) {
    if (chemin.empty() || chemin.back() == '/') {
        Echec(EISDIR);
        return std::nullopt;
    }
    if (EcritureRefusee(chemin)) return std::nullopt;
    const size_t barre = chemin.rfind('/');
    const std::string dossier = barre == std::string::npos ? "" : chemin.substr(0, barre + 1);
    const std::string nom = barre == std::string::npos ? chemin : chemin.substr(barre + 1);
    std::string temporaire = dossier + "." + nom + ".XXXXXX";
    Descripteur fd(::mkostemp(temporaire.data(), O_CLOEXEC));
    if (fd.get() < 0) {
        Echec(errno);
        return std::nullopt;
    }
    RetireTemporairesAbandonnes(dossier, nom, temporaire);
    return temporaire;
}

bool EcritFichierAtomique(const std::string& chemin, std::span<const uint8_t> octets) {
    if (chemin.empty() || chemin.back() == '/') return Echec(EISDIR);
    if (EcritureRefusee(chemin)) return false;
    const size_t barre = chemin.rfind('/');
    const std::string dossier = barre == std::string::npos ? "" : chemin.substr(0, barre + 1);
    const std::string nom = barre == std::string::npos ? chemin : chemin.substr(barre + 1);
    std::string temporaire = dossier + "." + nom + ".XXXXXX";

    mode_t mode = 0666 & ~MasqueCreation();
    struct stat st;
    if (::stat(chemin.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) return Echec(S_ISDIR(st.st_mode) ? EISDIR : EACCES);
        mode = st.st_mode & 07777;
    }

    Descripteur fd(::mkostemp(temporaire.data(), O_CLOEXEC));
    if (fd.get() < 0) return Echec(errno);
    ::flock(fd.get(), LOCK_EX | LOCK_NB);  // a new file: only tells other savers it is in use
    RetireTemporairesAbandonnes(dossier, nom, temporaire);
    const bool ecrit = EcritTout(fd.get(), octets.data(), octets.size()) &&
                       ::fchmod(fd.get(), mode) == 0 && ::fsync(fd.get()) == 0 && fd.Ferme() &&
                       ::rename(temporaire.c_str(), chemin.c_str()) == 0;
    if (!ecrit) {
        const int erreur = errno;
        fd.Ferme();
        ::unlink(temporaire.c_str());
        return Echec(erreur);
    }
    // The rename itself reaches the disk with the folder; a failure here loses nothing.
    Descripteur rep(::open(dossier.empty() ? "." : dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (rep.get() >= 0) ::fsync(rep.get());
    return true;
}

bool EcritFichierAtomique(const std::string& chemin, std::string_view octets) {
    return EcritFichierAtomique(
        chemin, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(octets.data()), octets.size()));
}

bool CreeDossiers(const std::string& chemin) {
    if (chemin.empty()) return false;
    size_t pos = 0;
    while (pos != std::string::npos) {
        pos = chemin.find('/', pos + 1);
        const std::string partie = chemin.substr(0, pos);
        if (partie.empty()) continue;
        if (::mkdir(partie.c_str(), 0777) != 0 && errno != EEXIST) return false;
    }
    struct stat st;
    return ::stat(chemin.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string DossierConfiguration() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/') return xdg;
    const std::string maison = DossierPersonnel();
    return maison.empty() ? std::string() : maison + "/.config";
}

std::optional<std::string> DossierExecution() {
    const auto prepare = [](const std::string& chemin) -> std::optional<std::string> {
        if (::mkdir(chemin.c_str(), 0700) != 0 && errno != EEXIST) return std::nullopt;
        if (!DossierPrive(chemin)) return std::nullopt;
        return chemin;
    };
    if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && xdg[0] == '/')
        if (auto chemin = prepare(std::string(xdg) + "/kalimbor7")) return chemin;
    return prepare("/tmp/kalimbor7-" + std::to_string(::geteuid()));
}

}  // namespace plateforme
