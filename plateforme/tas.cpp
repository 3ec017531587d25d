#include "plateforme/tas.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace plateforme {

namespace {

// Small enough for the allocator to carve it from the heap rather than map it apart (from 128 KB
// on, by default), large enough for few of them: the allocator writes into each one's first page.
constexpr std::size_t kBloc = 120 * 1024;
constexpr std::size_t kBlocsMax = 256;

// The highest of the blocks, kept (shrunk) above the others: the freed blocks then lie below it,
// apart from the top of the heap, and the allocator keeps them instead of handing them back to the
// system. Never freed; reachable for the program's whole life.
void* g_borne = nullptr;

// The heap's span, from the process's own map.
bool SpanDuTas(std::uintptr_t& debut, std::uintptr_t& fin) {
    for (const ZoneMemoire& z : ZonesMemoire())
        if (z.nom == "[heap]" && z.debut < z.fin) {
            debut = z.debut;
            fin = z.fin;
            return true;
        }
    return false;
}

}  // namespace

void PrepareTas(std::size_t octets) {
#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)
    if (octets > 0 && g_borne == nullptr) {
        void* blocs[kBlocsMax];
        const std::size_t n = std::min(kBlocsMax, (octets + kBloc - 1) / kBloc);
        std::size_t pris = 0;
        while (pris < n && (blocs[pris] = std::malloc(kBloc)) != nullptr) ++pris;
        if (pris > 0) {
            std::size_t haut = 0;
            for (std::size_t i = 1; i < pris; ++i)
                if (std::greater<>()(blocs[i], blocs[haut])) haut = i;
            // Shrunk in place: its end goes back to the top of the heap.
            g_borne = std::realloc(blocs[haut], 16);
            blocs[haut] = nullptr;
        }
        for (std::size_t i = 0; i < pris; ++i) std::free(blocs[i]);
    }
    std::uintptr_t debut = 0, fin = 0;
    // An older kernel refuses the request: the pages are then faulted in on first use.
    if (SpanDuTas(debut, fin)) (void)::madvise(reinterpret_cast<void*>(debut), fin - debut, MADV_POPULATE_WRITE);
#else
    (void)octets;
#endif
}

void PrepareZone(const void* debut, std::size_t octets) {
#if defined(MADV_POPULATE_WRITE)
    constexpr std::size_t kMinimum = std::size_t{1} << 20;
    if (debut == nullptr || octets < kMinimum) return;
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto a = (reinterpret_cast<std::uintptr_t>(debut) + page - 1) / page * page;
    const auto b = (reinterpret_cast<std::uintptr_t>(debut) + octets) / page * page;
    // An older kernel refuses the request: the pages are then faulted in on first use.
    if (b > a) (void)::madvise(reinterpret_cast<void*>(a), b - a, MADV_POPULATE_WRITE);
#else
    (void)debut;
    (void)octets;
#endif
}

std::vector<ZoneMemoire> ZonesMemoire() {
    std::vector<ZoneMemoire> zones;
    FILE* f = std::fopen("/proc/self/maps", "re");
    if (f == nullptr) return zones;
    // "debut-fin droits décalage périphérique inode   nom", the name possibly holding blanks.
    char ligne[4200];
    while (std::fgets(ligne, sizeof ligne, f) != nullptr) {
        unsigned long a = 0, b = 0;
        char droits[8] = {};
        int lu = 0;
        if (std::sscanf(ligne, "%lx-%lx %7s %*s %*s %*s %n", &a, &b, droits, &lu) != 3 || lu == 0) continue;
        std::string nom(ligne + lu);
        while (!nom.empty() && (nom.back() == '\n' || nom.back() == ' ')) nom.pop_back();
        zones.push_back({a, b, droits, std::move(nom)});
        // A name longer than the line kept is cut: the rest of its line is skipped.
        if (std::strchr(ligne, '\n') == nullptr)
            for (int c = std::fgetc(f); c != EOF && c != '\n'; c = std::fgetc(f)) {
            }
    }
    std::fclose(f);
    return zones;
}

}  // namespace plateforme
