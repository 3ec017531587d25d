#pragma once
// The sounds of the install folder: short wave files of folder "son", synthesised here (tones
// with envelopes, no recorded sound), one per name that the programs play.
#include <cstdint>
#include <string>
#include <vector>

namespace donnees {

inline constexpr uint32_t kFrequenceSons = 22050;  // samples per second, 16-bit mono PCM

// The wave file of a sound name (plateforme/qt/noms_sons.h); empty for an unknown name. The same
// bytes at every call.
std::vector<uint8_t> SonSynthetise(const std::string& nom);

// Writes every sound into <install>/son (created if missing), each through a temporary file
// renamed into place; a file already holding the same bytes is left alone. False with a French
// message when a file cannot be written.
bool EcritSons(const std::string& dossierInstall, std::string& erreur);

}  // namespace donnees
