#include "plateforme/fichiers.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "plateforme/cp1252.h"

namespace plateforme {

namespace {

// The key under which two spellings of a file name compare equal.
std::string CleNom(std::string_view nom) {
    return MinusculesUtf8(RepareUtf8(nom));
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

namespace {

// What stands at a path that is no regular file, with its article ("un dossier"); nullptr for a
// regular file or a kind without a name.
const char* NomGenre(mode_t mode) {
    if (S_ISFIFO(mode)) return "un tube nommé (FIFO)";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "un périphérique";
    if (S_ISSOCK(mode)) return "une prise de communication (socket)";
    if (S_ISDIR(mode)) return "un dossier";
    return nullptr;
}

std::string RaisonGenre(mode_t mode) {
    if (S_ISREG(mode)) return {};
    if (const char* nom = NomGenre(mode)) return std::string("c'est ") + nom + ", pas un fichier";
    return "ce n'est pas un fichier ordinaire";
}

std::string RaisonOuverture(int erreur) {
    switch (erreur) {
        case ENOENT:
        case ENOTDIR: return "le fichier n'existe pas";
        case EACCES:
        case EPERM: return "accès refusé";
        case ELOOP: return "le chemin passe par trop de liens";
        case EIO: return "le disque ne répond pas (erreur d'entrée-sortie)";
        case EOVERFLOW: return "il est bien trop gros pour un fichier de réglages";
        default: return "il ne peut pas être ouvert (erreur du système n° " + std::to_string(erreur) + ")";
    }
}

}  // namespace

std::string RaisonFichierNonOrdinaire(const std::string& chemin) {
    struct stat st;
    if (::stat(chemin.c_str(), &st) != 0) return RaisonOuverture(errno);
    return RaisonGenre(st.st_mode);
}

std::string RaisonEchecLecture(const std::string& chemin, int erreur) {
    struct stat st;
    if (::stat(chemin.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return RaisonGenre(st.st_mode);
    return RaisonOuverture(erreur != 0 ? erreur : EIO);
}

int OuvreFichierOrdinaire(const std::string& chemin, std::string* raison) {
    const auto refuse = [&](std::string pourquoi, int erreur) {
        if (raison != nullptr) *raison = std::move(pourquoi);
        errno = erreur;
        return -1;
    };
    if (LectureRefusee(chemin)) {
        const int erreur = errno;
        return refuse(RaisonOuverture(erreur), erreur);
    }
    // Looked at first, so that a device is never even opened; then opened without waiting and
    // looked at again (the path may have changed in between).
    struct stat st;
    if (::stat(chemin.c_str(), &st) != 0) return refuse(RaisonOuverture(errno), errno);
    if (!S_ISREG(st.st_mode)) return refuse(RaisonGenre(st.st_mode), S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return refuse(RaisonOuverture(errno), errno);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const std::string pourquoi = RaisonGenre(st.st_mode);
        ::close(fd);
        return refuse(pourquoi.empty() ? RaisonOuverture(EIO) : pourquoi, EINVAL);
    }
    const int drapeaux = ::fcntl(fd, F_GETFL);
    if (drapeaux >= 0) ::fcntl(fd, F_SETFL, drapeaux & ~O_NONBLOCK);
    return fd;
}

std::FILE* OuvreFluxOrdinaire(const std::string& chemin, std::string* raison) {
    const int fd = OuvreFichierOrdinaire(chemin, raison);
    if (fd < 0) return nullptr;
    std::FILE* f = ::fdopen(fd, "rb");
    if (f == nullptr) {
        const int erreur = errno;
        ::close(fd);
        if (raison != nullptr) *raison = RaisonOuverture(erreur);
        errno = erreur;
    }
    return f;
}

std::optional<std::vector<uint8_t>> LitFichier(const std::string& chemin) {
    return LitFichier(chemin, std::numeric_limits<uint64_t>::max() - 1);
}

std::optional<std::vector<uint8_t>> LitFichier(const std::string& chemin, uint64_t tailleMax) {
    Descripteur fd(OuvreFichierOrdinaire(chemin));
    if (fd.get() < 0) return std::nullopt;
    struct stat st;
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    const uint64_t aLire = tailleMax + 1;
    std::vector<uint8_t> contenu;
    contenu.reserve(static_cast<size_t>(std::min<uint64_t>(static_cast<uint64_t>(st.st_size), aLire)));
    uint8_t tampon[65536];
    while (contenu.size() < aLire) {
        const size_t voulu = static_cast<size_t>(std::min<uint64_t>(sizeof tampon, aLire - contenu.size()));
        const ssize_t n = ::read(fd.get(), tampon, voulu);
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

// The temporary files of a save are named "." + name + "." + the writer's process number + "." +
// six letters or digits (mkostemp); older versions left them without the process number.
constexpr size_t kLongueurSuffixeTemporaire = 6;
// A writer holds a lock on its temporary file until it closes it, just before the rename; a
// temporary file that nobody locks and that has not changed for this long was left by a save
// that never finished. The journal of writes (below) removes them sooner: this is for the
// temporary files that no journal names any more (the run-time folder emptied by a restart of
// the machine).
constexpr time_t kAgeTemporaireAbandonne = 60;

bool SuffixeAleatoire(std::string_view s) {
    if (s.size() != kLongueurSuffixeTemporaire) return false;
    for (char c : s)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

bool EstTemporaireDe(std::string_view entree, std::string_view nom) {
    if (entree.size() < nom.size() + 2 + kLongueurSuffixeTemporaire) return false;
    if (entree[0] != '.' || entree.substr(1, nom.size()) != nom || entree[nom.size() + 1] != '.') return false;
    std::string_view reste = entree.substr(nom.size() + 2);
    if (reste.size() > kLongueurSuffixeTemporaire) {  // the writer's process number, then a dot
        const size_t point = reste.size() - kLongueurSuffixeTemporaire - 1;
        if (point == 0 || reste[point] != '.') return false;
        for (char c : reste.substr(0, point))
            if (c < '0' || c > '9') return false;
        reste = reste.substr(point + 1);
    }
    return SuffixeAleatoire(reste);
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

// --- The journal of writes
// Before its first temporary file in a folder for a given name, a process notes in its journal
// (a file of the suite's run-time folder named by its process number, locked for as long as the
// process lives) the start of that temporary file's path: folder, "." + name + "." + process
// number + ".". A journal nobody locks belongs to a process that is gone, killed maybe in the
// middle of a save: every temporary file it names is removed, then the journal. Each record ends
// with a NUL byte; a record cut by the kill has none and names nothing.
constexpr const char* kDossierJournaux = "/ecritures";

struct Journal {
    pid_t processus = 0;  // whose journal `fd` is (a child made by fork() opens its own)
    int fd = -1;
    std::string chemin;
    std::set<std::string> notes;
};
Journal gJournal;

std::optional<std::string> DossierJournaux() {
    const std::optional<std::string> execution = DossierExecution();
    if (!execution) return std::nullopt;
    const std::string dossier = *execution + kDossierJournaux;
    if (::mkdir(dossier.c_str(), 0700) != 0 && errno != EEXIST) return std::nullopt;
    return dossier;
}

// Removes the temporary files of a dead process's journal whose path starts with `debut`.
void RetireTemporairesNotes(std::string_view debut) {
    const size_t barre = debut.rfind('/');
    if (barre == std::string_view::npos || barre + 1 >= debut.size()) return;
    const std::string dossier(debut.substr(0, barre + 1));
    const std::string_view prefixe = debut.substr(barre + 1);
    if (prefixe.front() != '.' || prefixe.back() != '.') return;
    DIR* d = ::opendir(dossier.c_str());
    if (d == nullptr) return;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view entree = e->d_name;
        if (!entree.starts_with(prefixe) || !SuffixeAleatoire(entree.substr(prefixe.size()))) continue;
        const std::string chemin = dossier + e->d_name;
        struct stat st;
        if (::lstat(chemin.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(chemin.c_str());
    }
    ::closedir(d);
}

// Sweeps the journals of the processes that are gone. `propre`: this process's own journal, kept.
void RetireJournauxAbandonnes(const std::string& dossier, const std::string& propre) {
    DIR* d = ::opendir(dossier.c_str());
    if (d == nullptr) return;
    std::vector<std::string> journaux;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view nom = e->d_name;
        if (nom.empty() || nom.find_first_not_of("0123456789") != std::string_view::npos) continue;
        journaux.push_back(dossier + "/" + e->d_name);
    }
    ::closedir(d);
    for (const std::string& chemin : journaux) {
        if (chemin == propre) continue;
        Descripteur fd(::open(chemin.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        if (fd.get() < 0) continue;
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;  // its process lives
        std::string contenu;
        char tampon[4096];
        for (;;) {
            const ssize_t n = ::read(fd.get(), tampon, sizeof tampon);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            contenu.append(tampon, static_cast<size_t>(n));
        }
        for (size_t debut = 0, fin; (fin = contenu.find('\0', debut)) != std::string::npos; debut = fin + 1)
            RetireTemporairesNotes(std::string_view(contenu).substr(debut, fin - debut));
        ::unlink(chemin.c_str());
    }
}

// This process's journal, opened (and the journals of the processes that are gone swept) on its
// first use; -1 when the run-time folder cannot hold it.
int JournalPropre() {
    if (gJournal.processus == ::getpid()) return gJournal.fd;
    gJournal = Journal{};  // a parent's journal, seen from a child made by fork(), is the parent's
    gJournal.processus = ::getpid();
    const std::optional<std::string> dossier = DossierJournaux();
    if (!dossier) return -1;
    const std::string chemin = *dossier + "/" + std::to_string(::getpid());
    RetireJournauxAbandonnes(*dossier, "");
    for (int essai = 0; essai < 3; ++essai) {
        const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) return -1;
        struct stat ouvert, nomme;
        // Locked, and still the file of that name: a sweeper may have taken it for a dead
        // process's between the creation and the lock.
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &ouvert) == 0 && ::stat(chemin.c_str(), &nomme) == 0 &&
            ouvert.st_ino == nomme.st_ino && ouvert.st_dev == nomme.st_dev && ::ftruncate(fd, 0) == 0) {
            gJournal.fd = fd;
            gJournal.chemin = chemin;
            static const bool retireALaFin = std::atexit([] {
                // A program that ends has finished its saves: its journal names nothing left.
                if (gJournal.processus == ::getpid() && gJournal.fd >= 0) ::unlink(gJournal.chemin.c_str());
            }) == 0;
            (void)retireALaFin;
            return fd;
        }
        ::close(fd);
    }
    return -1;
}

// Notes in the journal the start of the temporary files of `nom` in `dossier` that this process
// is about to create.
void NoteTemporaire(const std::string& dossier, const std::string& debutTemporaire) {
    const int fd = JournalPropre();
    if (fd < 0) return;
    std::string absolu = dossier;
    if (absolu.empty() || absolu.front() != '/') {
        char courant[4096];
        if (::getcwd(courant, sizeof courant) == nullptr) return;
        absolu = Joint(courant, dossier);
        if (absolu.back() != '/') absolu += '/';
    }
    absolu += debutTemporaire;
    if (gJournal.notes.contains(absolu)) return;
    absolu += '\0';
    if (EcritTout(fd, reinterpret_cast<const uint8_t*>(absolu.data()), absolu.size()))
        gJournal.notes.insert(absolu.substr(0, absolu.size() - 1));
}

// The template of a temporary file of `nom` for mkostemp, noted first in the journal.
std::string ModeleTemporaire(const std::string& dossier, const std::string& nom) {
    const std::string debut = "." + nom + "." + std::to_string(::getpid()) + ".";
    NoteTemporaire(dossier, debut);
    return dossier + debut + "XXXXXX";
}

TemoinEcriture gTemoin;

void Temoin(const std::string& chemin, EtapeEcriture etape) {
    if (gTemoin) gTemoin(chemin, etape);
}

}  // namespace

void FixeTemoinEcriture(TemoinEcriture temoin) { gTemoin = std::move(temoin); }

void SignaleEtapeEcriture(const std::string& chemin, EtapeEcriture etape) { Temoin(chemin, etape); }

void RetireTemporairesOrphelins() {
    // The journal's first use sweeps; a process that has already written sweeps again.
    if (gJournal.processus != ::getpid()) {
        JournalPropre();
    } else if (const std::optional<std::string> dossier = DossierJournaux()) {
        RetireJournauxAbandonnes(*dossier, gJournal.chemin);
    }
}

namespace {

int gDerniereErreur = 0;
EchecInjecte gEchecInjecte;
EchecInjecte gEchecLectureInjecte;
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

void InjecteEchecLecture(EchecInjecte echec) { gEchecLectureInjecte = std::move(echec); }

bool LectureRefusee(const std::string& chemin) {
    if (!gEchecLectureInjecte) return false;
    const int erreur = gEchecLectureInjecte(chemin);
    if (erreur == 0) return false;
    errno = erreur;
    return true;
}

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

bool SuitEcritureDemandee(const std::string& chemin, bool ecrit) {
    if (ecrit) {
        gEchecsSignales.erase(chemin);
        return true;
    }
    if (gSignaleur) gSignaleur(chemin, gDerniereErreur);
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
        case EOVERFLOW: return "Le fichier en place, bien trop gros, n'a pas pu être lu : il n'est pas remplacé";
        default: return "Erreur du système n° " + std::to_string(erreur);
    }
}

std::string RaisonEchecEcriture(std::string_view chemin, int erreur) {
    // A pipe, a device or a socket where the file should be (the save refuses to replace it, and
    // a refused read refuses the save, both with EINVAL): named as the folder of that name is,
    // never by the system's number nor as a refused access.
    struct stat st;
    if (erreur == EINVAL && ::stat(std::string(chemin).c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
        const char* genre = NomGenre(st.st_mode);
        std::string quoi = genre != nullptr ? genre : "un fichier spécial";
        quoi[0] = 'U';  // the sentence's first letter ("un", "une")
        return quoi + " porte déjà ce nom";
    }
    return RaisonEchecEcriture(erreur);
}

std::string MessageEchecEcriture(std::string_view chemin, int erreur) {
    const size_t barre = chemin.rfind('/');
    const std::string_view nom = barre == std::string_view::npos ? chemin : chemin.substr(barre + 1);
    std::string texte = "Le fichier « " + std::string(nom) + " » n'a pas pu être enregistré";
    if (barre != std::string_view::npos)
        texte += " dans le dossier « " + std::string(barre == 0 ? std::string_view("/") : chemin.substr(0, barre)) + " »";
    return texte + " :\n" + RaisonEchecEcriture(chemin, erreur) + ".";
}

std::string MessageEchecCreationDossier(std::string_view dossier, int erreur) {
    return "Le dossier « " + std::string(dossier) + " » n'a pas pu être créé :\n" + RaisonEchecEcriture(erreur) + ".";
}

std::string MessageDossierAuNomDuFichier(std::string_view fichier) {
    return "Un dossier porte le nom du fichier " + std::string(fichier) + ".";
}

namespace {

// The folder of `chemin` (with its last '/'; empty for a bare name) and the file's name.
std::pair<std::string, std::string> DossierEtNom(const std::string& chemin) {
    const size_t barre = chemin.rfind('/');
    if (barre == std::string::npos) return {"", chemin};
    return {chemin.substr(0, barre + 1), chemin.substr(barre + 1)};
}

// The mode the file that replaces `chemin` takes: the replaced file's, or a new file's. 0, else the
// cause that forbids the replacement: `chemin` a folder (EISDIR), or something else that is no
// plain file, a named pipe, a device, a socket (EINVAL, which RaisonEchecEcriture names by what
// stands there). Only looked at, never opened: a pipe without a reader would hold the save.
int ModeDuRemplacant(const std::string& chemin, mode_t& mode) {
    mode = 0666 & ~MasqueCreation();
    struct stat st;
    if (::stat(chemin.c_str(), &st) != 0) return 0;
    if (!S_ISREG(st.st_mode)) return S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    mode = st.st_mode & 07777;
    return 0;
}

// A rename reaches the disk with its folder; a failure here loses nothing.
void SynchroniseDossier(const std::string& dossier) {
    Descripteur rep(::open(dossier.empty() ? "." : dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (rep.get() >= 0) ::fsync(rep.get());
}

}  // namespace

std::optional<std::string> CreeTemporaireDe(const std::string& chemin) {
    if (chemin.empty() || chemin.back() == '/') {
        Echec(EISDIR);
        return std::nullopt;
    }
    if (EcritureRefusee(chemin)) return std::nullopt;
    // What cannot be replaced is said before its writer writes anything (a whole workbook, a
    // printout) for nothing.
    mode_t mode = 0;
    if (const int erreur = ModeDuRemplacant(chemin, mode); erreur != 0) {
        Echec(erreur);
        return std::nullopt;
    }
    const auto [dossier, nom] = DossierEtNom(chemin);
    std::string temporaire = ModeleTemporaire(dossier, nom);
    Descripteur fd(::mkostemp(temporaire.data(), O_CLOEXEC));
    if (fd.get() < 0) {
        Echec(errno);
        return std::nullopt;
    }
    RetireTemporairesAbandonnes(dossier, nom, temporaire);
    Temoin(chemin, EtapeEcriture::TemporaireCree);
    return temporaire;
}

bool EcritFichierAtomique(const std::string& chemin, std::span<const uint8_t> octets) {
    if (chemin.empty() || chemin.back() == '/') return Echec(EISDIR);
    if (EcritureRefusee(chemin)) return false;
    const auto [dossier, nom] = DossierEtNom(chemin);
    std::string temporaire = ModeleTemporaire(dossier, nom);

    mode_t mode = 0;
    if (const int erreur = ModeDuRemplacant(chemin, mode); erreur != 0) return Echec(erreur);

    Descripteur fd(::mkostemp(temporaire.data(), O_CLOEXEC));
    if (fd.get() < 0) return Echec(errno);
    ::flock(fd.get(), LOCK_EX | LOCK_NB);  // a new file: only tells other savers it is in use
    RetireTemporairesAbandonnes(dossier, nom, temporaire);
    Temoin(chemin, EtapeEcriture::TemporaireCree);
    bool ecrit = EcritTout(fd.get(), octets.data(), octets.size()) && ::fchmod(fd.get(), mode) == 0 &&
                 ::fsync(fd.get()) == 0 && fd.Ferme();
    if (ecrit) {
        Temoin(chemin, EtapeEcriture::ContenuEcrit);
        ecrit = ::rename(temporaire.c_str(), chemin.c_str()) == 0;
    }
    if (!ecrit) {
        const int erreur = errno;
        fd.Ferme();
        ::unlink(temporaire.c_str());
        return Echec(erreur);
    }
    SynchroniseDossier(dossier);
    Temoin(chemin, EtapeEcriture::Remplace);
    return true;
}

bool RemplaceParTemporaire(const std::string& temporaire, const std::string& chemin) {
    const std::string dossier = DossierEtNom(chemin).first;
    mode_t mode = 0;
    int erreur = ModeDuRemplacant(chemin, mode);
    if (erreur == 0) {
        Descripteur fd(::open(temporaire.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
        if (fd.get() < 0 || ::fchmod(fd.get(), mode) != 0 || ::fsync(fd.get()) != 0 || !fd.Ferme() ||
            ::rename(temporaire.c_str(), chemin.c_str()) != 0)
            erreur = errno;
    }
    if (erreur != 0) {
        ::unlink(temporaire.c_str());
        return Echec(erreur);
    }
    SynchroniseDossier(dossier);
    Temoin(chemin, EtapeEcriture::Remplace);
    return true;
}

bool EcritFichierAtomique(const std::string& chemin, std::string_view octets) {
    return EcritFichierAtomique(
        chemin, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(octets.data()), octets.size()));
}

bool CreeDossiers(const std::string& chemin, std::vector<std::string>* crees) {
    if (chemin.empty()) return false;
    size_t pos = 0;
    while (pos != std::string::npos) {
        pos = chemin.find('/', pos + 1);
        const std::string partie = chemin.substr(0, pos);
        if (partie.empty()) continue;
        if (::mkdir(partie.c_str(), 0777) == 0) {
            if (crees != nullptr) crees->push_back(partie);
        } else if (errno != EEXIST) {
            return false;
        }
    }
    struct stat st;
    return ::stat(chemin.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void RetireDossiersCrees(const std::vector<std::string>& crees) {
    const int erreur = errno;  // the cause of the failure being undone, for its message
    for (auto it = crees.rbegin(); it != crees.rend(); ++it) ::rmdir(it->c_str());  // a full one stays
    errno = erreur;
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
