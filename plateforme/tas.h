#pragma once
// The heap a program's start is about to fill, made ready in one request.
//
// Each first write to a page of memory costs the kernel a fault, and on a virtual machine such a
// fault is dear (tens of microseconds where backing the same page in a batch costs one or two). A
// start writes into a few megabytes of heap: the objects of its first screen, and the pages it
// wrote before its first window was shown, which that show's fork of the session bus's launcher
// made read-only again for the parent. Backing the whole heap in one request before that work
// turns those faults into one call. The memory stays the heap's: the allocations that follow are
// carved from it as from any free memory.
//
// Also the process's map of its memory, which that preparation and the start's mapping of the
// code's pages (plateforme/qt/demarrage.h) both read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plateforme {

// Grows the heap by at least `octets` of free memory (once per process), then backs every page of
// the heap in one request. Does nothing where the allocator or the kernel offer no such thing: the
// pages are then faulted in one by one on first use, as without it.
void PrepareTas(std::size_t octets);

// One stretch of the process's memory: its bounds, its rights ("r-xp"…) and what it maps (a file's
// path, "[heap]", "[stack]"…, empty for anonymous memory).
struct ZoneMemoire {
    std::uintptr_t debut = 0, fin = 0;
    std::string droits;
    std::string nom;
    bool Executable() const { return droits.size() > 2 && droits[2] == 'x'; }
};

// Backs in one request the pages of a large block that is about to be written (a vector's
// reserved room, a buffer): its whole pages only, nothing under a megabyte; the contents do not
// change. Does nothing where the kernel offers no such thing.
void PrepareZone(const void* debut, std::size_t octets);
// The room a vector has reserved past its elements.
template <class T>
void PrepareReserve(std::vector<T>& v) {
    PrepareZone(v.data() + v.size(), (v.capacity() - v.size()) * sizeof(T));
}

// The stretches of the process's memory, in address order; empty where the system does not say.
std::vector<ZoneMemoire> ZonesMemoire();
// The stretches written in a map of the system's form ("/proc/self/maps"), a line each; a line
// that is not such a stretch is left out.
std::vector<ZoneMemoire> LitZonesMemoire(std::string_view texte);

}  // namespace plateforme
