#pragma once
// Sizes a window measures the same way at every start (the size hints of controls its first
// screen does not show), kept once measured in the session's run-time folder, as kept pictures
// are (image_gardee.h): the next start takes the kept sizes in place of measuring those controls
// before its first frame, and builds them after it.
//
// Sizes are kept with the fingerprint of the text drawing (EmpreinteRenduTexte) and a key that
// the window makes of everything else they depend on (the program, the controls' texts and
// states). A file of another fingerprint or key, a damaged or foreign file, or sizes out of sane
// bounds give nothing: the window then measures its controls as they are built.
#include <QSize>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plateforme::qt {

// At most this many sizes, each side from 0 to kCoteMaxTaille pixels.
inline constexpr size_t kNombreMaxTailles = 64;
inline constexpr int kCoteMaxTaille = 16384;

// The file that keeps the sizes named `nom`; empty without a run-time folder.
std::string CheminTaillesGardees(std::string_view nom);

// What tells the running program's file from another build of it: its place, size and time of
// change. Empty when it cannot be known.
std::string IdentiteProgramme();

// The bytes of a file keeping `tailles` (empty when the fingerprint or the key is too long, or a
// size is out of bounds), and the sizes such bytes keep for that fingerprint and key.
std::string CodeTailles(std::string_view empreinte, std::string_view cle, const std::vector<QSize>& tailles);
std::optional<std::vector<QSize>> DecodeTailles(std::string_view octets, std::string_view empreinte,
                                                std::string_view cle);

// The sizes kept in `chemin` for this fingerprint and key; none otherwise.
std::optional<std::vector<QSize>> LitTaillesGardees(const std::string& chemin, std::string_view empreinte,
                                                    std::string_view cle);
// Keeps `tailles` in `chemin`, replaced whole; false when nothing was written.
bool GardeTailles(const std::string& chemin, std::string_view empreinte, std::string_view cle,
                  const std::vector<QSize>& tailles);

}  // namespace plateforme::qt
