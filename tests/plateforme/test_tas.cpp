// The heap made ready at once: what follows, up to the size asked for, is carved from memory that
// is already backed, and written without the kernel faulting in its pages one by one.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "plateforme/tas.h"

namespace {

long FautesDuFil() {
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return u.ru_minflt;
}

TEST(PrepareTas, LesAllocationsQuiSuiventSontDejaSoutenues) {
    plateforme::PrepareTas(std::size_t{1} << 20);
    // A second call grows nothing more: it only backs the heap again.
    plateforme::PrepareTas(std::size_t{1} << 20);
    std::vector<std::unique_ptr<char[]>> blocs;
    blocs.reserve(512);
    const long avant = FautesDuFil();
    for (int i = 0; i < 512; ++i) {
        blocs.emplace_back(new char[1024]);
        std::memset(blocs.back().get(), i, 1024);
    }
    const long fautes = FautesDuFil() - avant;
    for (int i = 0; i < 512; ++i) ASSERT_EQ(blocs[i][1023], static_cast<char>(i));
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "l'allocateur du contrôle d'adresses n'a pas de tas";
#endif
    // Half a megabyte of fresh heap would fault about 128 pages.
    EXPECT_LT(fautes, 16);
}

// The map's lines as the system writes them: the name may be missing or hold blanks; a line of
// another form is left out, the last one may lack its line end.
TEST(ZonesMemoire, LesLignesDeLaCarte) {
    const std::string carte =
        "55d0c0a00000-55d0c0a21000 r-xp 00002000 fd:01 1048602                    /usr/bin/programme\n"
        "55d0c1e2b000-55d0c1e4c000 rw-p 00000000 00:00 0                          [heap]\n"
        "7f3a2c000000-7f3a2c021000 rw-p 00000000 00:00 0 \n"
        "pas une zone\n"
        "7f3a2d000000-7f3a2d001000 r--p 00000000 fd:01 42                         /tmp/un nom  (deleted)\n"
        "ffffffffff600000-ffffffffff601000 --xp 00000000 00:00 0                  [vsyscall]";
    const std::vector<plateforme::ZoneMemoire> zones = plateforme::LitZonesMemoire(carte);
    struct Attendue {
        std::uintptr_t debut, fin;
        const char* droits;
        const char* nom;
        bool executable;
    };
    const Attendue attendues[] = {
        {0x55d0c0a00000, 0x55d0c0a21000, "r-xp", "/usr/bin/programme", true},
        {0x55d0c1e2b000, 0x55d0c1e4c000, "rw-p", "[heap]", false},
        {0x7f3a2c000000, 0x7f3a2c021000, "rw-p", "", false},
        {0x7f3a2d000000, 0x7f3a2d001000, "r--p", "/tmp/un nom  (deleted)", false},
        {0xffffffffff600000, 0xffffffffff601000, "--xp", "[vsyscall]", true},
    };
    ASSERT_EQ(zones.size(), std::size(attendues));
    for (size_t i = 0; i < zones.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(zones[i].debut, attendues[i].debut);
        EXPECT_EQ(zones[i].fin, attendues[i].fin);
        EXPECT_EQ(zones[i].droits, attendues[i].droits);
        EXPECT_EQ(zones[i].nom, attendues[i].nom);
        EXPECT_EQ(zones[i].Executable(), attendues[i].executable);
    }
}

// The process's own map holds its program's code.
TEST(ZonesMemoire, LaCarteDuProcessusTientSonCode) {
    char lien[4096] = {};
    ASSERT_GT(::readlink("/proc/self/exe", lien, sizeof lien - 1), 0);
    const std::vector<plateforme::ZoneMemoire> zones = plateforme::ZonesMemoire();
    EXPECT_TRUE(std::any_of(zones.begin(), zones.end(), [&](const plateforme::ZoneMemoire& z) {
        return z.Executable() && z.nom == lien && z.debut < z.fin;
    }));
    EXPECT_TRUE(std::is_sorted(zones.begin(), zones.end(),
                               [](const plateforme::ZoneMemoire& a, const plateforme::ZoneMemoire& b) { return a.debut < b.debut; }));
}

}  // namespace
