#pragma once
// The mounted volumes that a program may offer as drives (the update tool's medium pages). They
// come from the system's table of mounts: $KB_MONTAGES when set (a file of the same form, so
// that another table can stand for the system's), else /proc/self/mounts. A line of the table
// names the device, the mount point and the file-system type, separated by blanks, a blank,
// tab, line end or backslash inside a field written in octal ("\040").
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plateforme {

enum class GenreVolume { Amovible, Fixe, Reseau, CdRom, Ram, Inconnu };

struct Volume {
    std::string peripherique;  // "/dev/sdb1", "tmpfs"...
    std::string racine;        // the mount point
    std::string type;          // "vfat", "ext4"...
    std::string nom;           // the volume's label; empty when it has none or it is unknown
    GenreVolume genre = GenreVolume::Inconnu;
};

// The table that stands for the system's.
std::string FichierMontages();

// The lines of a table, in its order; a line with fewer than three fields is skipped. A mount
// point given twice keeps its place and the later line's device and type (the later mount hides
// the earlier). The kind is decided from the line alone (GenreDe without the system's word).
std::vector<Volume> LitMontages(std::string_view texte);

// The kind of a volume: CD or DVD (iso9660, udf), RAM (tmpfs, ramfs), network (nfs, cifs, smb3,
// sshfs), removable when the system says its disk is (`amovibleSysteme`: its removable flag or
// a USB disk), else when it is mounted under /media, /run/media or /mnt or, the system saying
// nothing of its disk, its file system is one of memory keys and cards (vfat, exfat, msdos);
// a fixed disk for any other device of /dev; unknown for the system's own folders (proc...).
GenreVolume GenreDe(const std::string& peripherique, const std::string& racine, const std::string& type,
                    std::optional<bool> amovibleSysteme);

// The volumes of the table that stand for drives, in its order: those whose mount point is an
// existing folder and whose kind is known, the kind taken with the system's word on the disk
// (/sys/class/block) and the label from /dev/disk/by-label. Empty when the table cannot be read.
std::vector<Volume> VolumesMontes();

}  // namespace plateforme
