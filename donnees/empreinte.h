#pragma once
// Freshness of the built data: a stamp file in the output folder holds a hash of what the data
// was built from (each source file's path, size and modification time, the builder's own
// executable likewise, and the format version below). The builder does nothing when the stamp
// matches and every output file exists.
#include <cstdint>
#include <string>
#include <vector>

namespace donnees {

// Raise it whenever the builder writes different data from the same sources.
inline constexpr uint32_t kVersionFormatDonnees = 1;

inline constexpr const char* kFichierEmpreinte = "construire_donnees.empreinte";

// The hash (16 hexadecimal digits) of the files and the version; a missing file counts as such,
// so its appearance changes the stamp.
std::string EmpreinteEntrees(const std::vector<std::string>& fichiers, uint32_t version);

// True when `dossier` holds the stamp file with this value and every one of `sorties`.
bool DonneesAJour(const std::string& dossier, const std::string& empreinte, const std::vector<std::string>& sorties);

// Writes the stamp through a temporary file; false on failure.
bool EcritEmpreinte(const std::string& dossier, const std::string& empreinte);

}  // namespace donnees
