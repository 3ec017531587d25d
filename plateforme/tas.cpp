#include "plateforme/tas.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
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

std::vector<ZoneMemoire> LitZonesMemoire(std::string_view texte) {
    std::vector<ZoneMemoire> zones;
    // "debut-fin droits décalage périphérique inode   nom", the name possibly holding blanks.
    // Read by hand: a program's map has hundreds of lines, read at its start.
    const auto blanc = [](char c) { return c == ' ' || c == '\t'; };
    while (!texte.empty()) {
        const size_t n = texte.find('\n');
        std::string_view ligne = texte.substr(0, n);
        texte.remove_prefix(n == std::string_view::npos ? texte.size() : n + 1);
        const char* p = ligne.data();
        const char* const fin = p + ligne.size();
        // The next field, after blanks; empty at the end of the line.
        const auto champ = [&] {
            while (p != fin && blanc(*p)) ++p;
            const char* d = p;
            while (p != fin && !blanc(*p)) ++p;
            return std::string_view(d, size_t(p - d));
        };
        std::uintptr_t a = 0, b = 0;
        const auto [apresA, ea] = std::from_chars(p, fin, a, 16);
        if (ea != std::errc() || apresA == fin || *apresA != '-') continue;
        const auto [apresB, eb] = std::from_chars(apresA + 1, fin, b, 16);
        if (eb != std::errc()) continue;
        p = apresB;
        const std::string_view droits = champ();
        if (droits.empty() || droits.size() > 7 || champ().empty() || champ().empty() || champ().empty()) continue;
        while (p != fin && blanc(*p)) ++p;
        std::string_view nom(p, size_t(fin - p));
        while (!nom.empty() && nom.back() == ' ') nom.remove_suffix(1);
        zones.push_back({a, b, std::string(droits), std::string(nom)});
    }
    return zones;
}

std::vector<ZoneMemoire> ZonesMemoire() {
    const int f = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (f < 0) return {};
    std::string texte;
    size_t lu = 0;
    for (;;) {
        texte.resize(lu + 64 * 1024);
        const ssize_t n = ::read(f, texte.data() + lu, texte.size() - lu);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        lu += size_t(n);
    }
    ::close(f);
    texte.resize(lu);
    return LitZonesMemoire(texte);
}

}  // namespace plateforme
