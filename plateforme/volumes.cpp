/*
 * Lists the mounted volumes with their kind and label. LitMontages splits the mount table into
 * entries and classes them from its text alone; VolumesMontes then drops those whose root is not a
 * reachable folder, classes the others again with what /sys says of the device, and adds the
 * label. Entries whose kind remains unknown are left out. A failed system query yields a missing
 * answer or a skipped entry, not an error for the caller.
 */
#include "plateforme/volumes.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "plateforme/fichiers.h"

namespace plateforme {

namespace fs = std::filesystem;

namespace {

// A mount table is a few kilobytes; a file far larger is no table.
constexpr uint64_t kTailleMaxTable = 4 * 1024 * 1024;

// A field of the table, its octal escapes ("\040") decoded; other backslashes kept.
std::string Decode(std::string_view champ) {
    std::string r;
    r.reserve(champ.size());
    for (size_t i = 0; i < champ.size(); ++i) {
        const auto octal = [](char c) { return c >= '0' && c <= '7'; };
        if (champ[i] == '\\' && i + 3 < champ.size() && octal(champ[i + 1]) && octal(champ[i + 2]) && octal(champ[i + 3])) {
            const int v = (champ[i + 1] - '0') * 64 + (champ[i + 2] - '0') * 8 + (champ[i + 3] - '0');
            // Three octal digits can reach 511, which does not fit in a byte. "\040" is 4 * 8 =
            // 32, a blank; "\400" would be 256, so its backslash is kept as it stands.
            if (v <= 255) {
                r += static_cast<char>(v);
                i += 3;
                continue;
            }
        }
        r += champ[i];
    }
    return r;
}

// True for what lies below `dossier`, not for the folder itself. Callers pass it with its final
// '/', without which "/mediatheque" would count as being under "/media".
bool SousDossier(const std::string& racine, std::string_view dossier) {
    return racine.size() > dossier.size() && racine.compare(0, dossier.size(), dossier) == 0;
}

// The system's word on the disk of a device of /dev: removable when its disk says so or hangs on
// USB; none when the system does not know the device.
std::optional<bool> AmovibleSelonSysteme(const std::string& peripherique) {
    if (!peripherique.starts_with("/dev/")) return std::nullopt;
    std::error_code ec;
    // Follows links such as those of /dev/disk to the real device, whose file name is the one
    // looked up in /sys/class/block.
    const fs::path reel = fs::canonical(peripherique, ec);
    if (ec) return std::nullopt;
    const fs::path bloc = fs::path("/sys/class/block") / reel.filename();
    // The entry is itself a link into the device tree. The resolved path shows the bus, and for a
    // partition the folder above is its disk: ".../sdb/sdb1" leads to ".../sdb".
    const fs::path dispositif = fs::canonical(bloc, ec);
    if (ec) return std::nullopt;
    // A partition's flag is its disk's (the folder above it).
    const fs::path disque = fs::exists(dispositif / "partition", ec) ? dispositif.parent_path() : dispositif;
    // Comes before the flag because many USB hard disks report 0 in "removable".
    if (dispositif.string().find("/usb") != std::string::npos) return true;
    const auto drapeau = LitFichier((disque / "removable").string(), 16);
    // The device is known here, so the answer is false and not none: GenreDe takes a FAT file
    // system as a sign of a removable disk just when there is no answer.
    if (!drapeau || drapeau->empty()) return false;
    return (*drapeau)[0] == '1';
}

// The label of a device, from the links of /dev/disk/by-label ("\x20" for a blank).
std::string Etiquette(const std::string& peripherique) {
    if (!peripherique.starts_with("/dev/")) return {};
    std::error_code ec;
    const fs::path reel = fs::canonical(peripherique, ec);
    if (ec) return {};
    for (fs::directory_iterator it("/dev/disk/by-label", ec), fin; !ec && it != fin; it.increment(ec)) {
        std::error_code e;
        // Several links may be there; the one wanted resolves to the same device. A link that
        // cannot be resolved is passed over.
        if (fs::canonical(it->path(), e) != reel || e) continue;
        const std::string nom = it->path().filename().string();
        std::string r;
        for (size_t i = 0; i < nom.size(); ++i) {
            if (nom[i] == '\\' && i + 3 < nom.size() && nom[i + 1] == 'x' && std::isxdigit(static_cast<unsigned char>(nom[i + 2])) &&
                std::isxdigit(static_cast<unsigned char>(nom[i + 3]))) {
                // Both digits have been checked, so stoi cannot throw. "\x20" gives 2 * 16 + 0 =
                // 32, and the jump of 3 plus the loop's own step passes the four characters.
                r += static_cast<char>(std::stoi(nom.substr(i + 2, 2), nullptr, 16));
                i += 3;
            } else {
                r += nom[i];
            }
        }
        return r;
    }
    return {};
}

}  // namespace

std::string FichierMontages() {
    if (const char* chemin = std::getenv("KB_MONTAGES"); chemin && *chemin) return chemin;
    return "/proc/self/mounts";
}

// The order of the tests decides. The file system type goes first, so a disc or a network share
// mounted under /media keeps its own kind. A vfat /dev/sda1 on /boot/efi is Amovible when the
// system gives no answer, but Fixe when it answers false.
GenreVolume GenreDe(const std::string& peripherique, const std::string& racine, const std::string& type,
                    std::optional<bool> amovibleSysteme) {
    if (type == "iso9660" || type == "udf") return GenreVolume::CdRom;
    if (type == "tmpfs" || type == "ramfs") return GenreVolume::Ram;
    if (type.starts_with("nfs") || type == "cifs" || type == "smb3" || type.starts_with("fuse.sshfs")) return GenreVolume::Reseau;
    if (amovibleSysteme.value_or(false)) return GenreVolume::Amovible;
    // The place wins over a false from the system: a disk mounted here counts as removable all the
    // same.
    if (SousDossier(racine, "/media/") || SousDossier(racine, "/run/media/") || SousDossier(racine, "/mnt/"))
        return GenreVolume::Amovible;
    if (!amovibleSysteme && (type == "vfat" || type == "exfat" || type == "msdos")) return GenreVolume::Amovible;
    if (peripherique.starts_with("/dev/")) return GenreVolume::Fixe;
    return GenreVolume::Inconnu;
}

std::vector<Volume> LitMontages(std::string_view texte) {
    std::vector<Volume> volumes;
    size_t debut = 0;
    while (debut < texte.size()) {
        size_t fin = texte.find('\n', debut);
        if (fin == std::string_view::npos) fin = texte.size();
        const std::string_view ligne = texte.substr(debut, fin - debut);
        debut = fin + 1;
        std::vector<std::string_view> champs;
        for (size_t i = 0; i < ligne.size() && champs.size() < 3;) {
            while (i < ligne.size() && (ligne[i] == ' ' || ligne[i] == '\t' || ligne[i] == '\r')) ++i;
            const size_t d = i;
            while (i < ligne.size() && ligne[i] != ' ' && ligne[i] != '\t' && ligne[i] != '\r') ++i;
            if (i > d) champs.push_back(ligne.substr(d, i - d));
        }
        if (champs.size() < 3) continue;
        Volume v{Decode(champs[0]), Decode(champs[1]), Decode(champs[2]), {}, GenreVolume::Inconnu};
        // Classed without asking the system, so the result depends on the text alone.
        v.genre = GenreDe(v.peripherique, v.racine, v.type, std::nullopt);
        bool vu = false;
        for (Volume& autre : volumes)
            if (autre.racine == v.racine) {
                // A later mount on the same root covers the earlier one, so it replaces it and
                // takes its place in the list. This keeps each root unique.
                autre = v;
                vu = true;
            }
        if (!vu) volumes.push_back(std::move(v));
    }
    return volumes;
}

std::vector<Volume> VolumesMontes() {
    const auto table = LitFichier(FichierMontages(), kTailleMaxTable);
    // An oversized table is refused whole, not listed in part.
    if (!table || table->size() > kTailleMaxTable) return {};
    std::vector<Volume> volumes;
    for (Volume& v : LitMontages(std::string_view(reinterpret_cast<const char*>(table->data()), table->size()))) {
        struct stat st;
        // Drops roots that cannot be reached and mounts made on a single file, before the device
        // is looked up.
        if (::stat(v.racine.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) continue;
        v.genre = GenreDe(v.peripherique, v.racine, v.type, AmovibleSelonSysteme(v.peripherique));
        if (v.genre == GenreVolume::Inconnu) continue;  // the system's own folders
        v.nom = Etiquette(v.peripherique);
        volumes.push_back(std::move(v));
    }
    return volumes;
}

}  // namespace plateforme
