// The heap made ready at once: what follows, up to the size asked for, is carved from memory that
// is already backed, and written without the kernel faulting in its pages one by one.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstring>
#include <memory>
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

}  // namespace
