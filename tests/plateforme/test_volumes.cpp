#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "dossier_temporaire.h"
#include "plateforme/volumes.h"

namespace {

using namespace plateforme;

// The kind of a volume, from its line and from what the system says of its disk.
TEST(Volumes, GenreDeChaqueVolume) {
    struct Cas {
        const char *peripherique, *racine, *type;
        std::optional<bool> amovible;
        GenreVolume attendu;
    };
    const Cas cas[] = {
        {"/dev/sr0", "/media/dvd", "iso9660", std::nullopt, GenreVolume::CdRom},
        {"/dev/sr0", "/media/dvd", "udf", true, GenreVolume::CdRom},
        {"tmpfs", "/run", "tmpfs", std::nullopt, GenreVolume::Ram},
        {"serveur:/partage", "/mnt/partage", "nfs4", std::nullopt, GenreVolume::Reseau},
        {"//serveur/p", "/home/a/p", "cifs", std::nullopt, GenreVolume::Reseau},
        {"/dev/sdb1", "/srv/cle", "ext4", true, GenreVolume::Amovible},
        {"/dev/sdb1", "/media/a/CLE", "ext4", false, GenreVolume::Amovible},
        {"/dev/sdc1", "/run/media/a/CLE", "ext4", false, GenreVolume::Amovible},
        {"/dev/sdd1", "/mnt/cle", "ext4", std::nullopt, GenreVolume::Amovible},
        // A key's file system on a device the system does not know; never the EFI partition of
        // a disk the system says is fixed.
        {"/dev/cle", "/tmp/cle", "vfat", std::nullopt, GenreVolume::Amovible},
        {"/dev/cle", "/tmp/cle", "exfat", std::nullopt, GenreVolume::Amovible},
        {"/dev/sda1", "/boot/efi", "vfat", false, GenreVolume::Fixe},
        {"/dev/sda2", "/", "ext4", false, GenreVolume::Fixe},
        {"/dev/sda2", "/", "ext4", std::nullopt, GenreVolume::Fixe},
        {"proc", "/proc", "proc", std::nullopt, GenreVolume::Inconnu},
        {"overlay", "/", "overlay", std::nullopt, GenreVolume::Inconnu},
        // The folder /media itself, or /mnt, is no volume under them.
        {"sysfs", "/mnt/", "sysfs", std::nullopt, GenreVolume::Inconnu},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.peripherique) + " " + c.racine + " " + c.type);
        EXPECT_EQ(GenreDe(c.peripherique, c.racine, c.type, c.amovible), c.attendu);
    }
}

// The table's lines as the system writes them: escaped blanks, short lines skipped, a mount
// point mounted over keeps its place with the later line.
TEST(Volumes, LignesDeLaTable) {
    const std::vector<Volume> v = LitMontages(
        "/dev/sda2 / ext4 rw,relatime 0 0\n"
        "proc /proc proc rw 0 0\r\n"
        "incomplete /x\n"
        "\n"
        "/dev/sdb1 /media/a/MA\\040CLE vfat rw 0 0\n"
        "/dev/sdc1\t/mnt/b\\134c ext4 rw 0 0\n"
        "/dev/sdd1 /proc ext4 rw 0 0\n"
        "/dev/sde1 /dernier vfat");
    ASSERT_EQ(v.size(), 5u);
    EXPECT_EQ(v[0].racine, "/");
    EXPECT_EQ(v[0].genre, GenreVolume::Fixe);
    EXPECT_EQ(v[1].racine, "/proc");
    EXPECT_EQ(v[1].peripherique, "/dev/sdd1");
    EXPECT_EQ(v[1].type, "ext4");
    EXPECT_EQ(v[2].racine, "/media/a/MA CLE");
    EXPECT_EQ(v[2].genre, GenreVolume::Amovible);
    EXPECT_EQ(v[3].racine, "/mnt/b\\c");
    EXPECT_EQ(v[4].racine, "/dernier");
    EXPECT_EQ(v[4].type, "vfat");
}

class VolumesMontes : public DossierTemporaire {
protected:
    void SetUp() override {
        DossierTemporaire::SetUp();
        if (const char* v = std::getenv("KB_MONTAGES")) ancien_ = v;
    }
    void TearDown() override {
        if (ancien_) ::setenv("KB_MONTAGES", ancien_->c_str(), 1);
        else ::unsetenv("KB_MONTAGES");
        DossierTemporaire::TearDown();
    }
    std::optional<std::string> ancien_;
};

// A table named by KB_MONTAGES stands for the system's: its folders that exist are the drives,
// the system's own folders and the mount points gone are not; a table that cannot be read gives
// no drive.
TEST_F(VolumesMontes, TableDonneeALaPlaceDuSysteme) {
    std::filesystem::create_directories(Chemin("cle"));
    std::filesystem::create_directories(Chemin("disque"));
    Ecrit("montages", "proc " + Chemin("disque") + " proc rw 0 0\n" + "/dev/cle-essai " + Chemin("cle") + " vfat rw 0 0\n" +
                          "/dev/cle-partie " + Chemin("partie") + " vfat rw 0 0\n" + "tmpfs " + Chemin("disque") +
                          " tmpfs rw 0 0\n");
    ::setenv("KB_MONTAGES", Chemin("montages").c_str(), 1);
    EXPECT_EQ(FichierMontages(), Chemin("montages"));
    const std::vector<Volume> v = plateforme::VolumesMontes();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].racine, Chemin("disque"));
    EXPECT_EQ(v[0].genre, GenreVolume::Ram);
    EXPECT_EQ(v[1].racine, Chemin("cle"));
    EXPECT_EQ(v[1].genre, GenreVolume::Amovible);
    EXPECT_EQ(v[1].nom, "");

    for (const char* illisible : {"absente", "dossier"}) {
        SCOPED_TRACE(illisible);
        std::filesystem::create_directories(Chemin("dossier"));
        ::setenv("KB_MONTAGES", Chemin(illisible).c_str(), 1);
        EXPECT_TRUE(plateforme::VolumesMontes().empty());
    }
    ASSERT_EQ(::mkfifo(Chemin("tube").c_str(), 0644), 0);
    ::setenv("KB_MONTAGES", Chemin("tube").c_str(), 1);
    EXPECT_TRUE(plateforme::VolumesMontes().empty());  // refused, never waited on
}

// Without KB_MONTAGES the system's own table is read.
TEST_F(VolumesMontes, TableDuSysteme) {
    ::unsetenv("KB_MONTAGES");
    EXPECT_EQ(FichierMontages(), "/proc/self/mounts");
    for (const Volume& v : plateforme::VolumesMontes()) {
        EXPECT_NE(v.genre, GenreVolume::Inconnu) << v.racine;
        EXPECT_TRUE(std::filesystem::is_directory(v.racine)) << v.racine;
    }
}

}  // namespace
