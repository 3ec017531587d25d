#pragma once
// Whether a shared library is loaded in the test's process: the modules loaded when first needed
// (sounds, HTTP, spreadsheet) must not be there before.
#include <link.h>

#include <cstring>

namespace essais {

// True when a library whose path holds `nom` is loaded.
inline bool BibliothequeChargee(const char* nom) {
    return dl_iterate_phdr([](dl_phdr_info* info, size_t, void* n) {
               return info->dlpi_name != nullptr && std::strstr(info->dlpi_name, static_cast<const char*>(n)) != nullptr ? 1 : 0;
           },
           const_cast<char*>(nom)) != 0;
}

}  // namespace essais
