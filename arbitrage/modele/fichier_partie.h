#pragma once
// The saved-game file: the game record written in format 3 and read back from formats 1, 2
// and 3. The byte layout of each format is documented at the top of fichier_partie.cpp.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "arbitrage/modele/partie.h"

namespace zozodurad {

inline constexpr size_t kTailleFormat1 = 66300;
inline constexpr size_t kTailleFormat2 = 66218;
inline constexpr size_t kTailleFormat3 = 72239;
// No saved game of any format comes near this size: a larger file is refused as no saved game
// before it is read, so that a huge file picked by mistake is never loaded into memory.
inline constexpr size_t kTailleMaxPartie = 1 << 20;
inline constexpr int32_t kVersionFichierPartie = 5;
inline constexpr char kMagiePartie[8] = {'K', 'A', 'L', 'I', 'M', 'B', 'O', 'R'};

// Results of Partie::LitFichier and Partie::EcritFichier.
enum CodeFichierPartie : int {
    kPartieLue = 0,
    kPasUnePartie = 1,     // not a saved game, or a field out of range
    kVersionPlusRecente = 2,
    kMemoireInsuffisante = 4,
    kPartieIntrouvable = 5,
    kSansNomFichier = 6,
    kOuvertureImpossible = 7,  // cannot be opened, sized or created
    kFichierVide = 9,
};

// The format-3 image of the record (exactly kTailleFormat3 bytes).
std::vector<uint8_t> ImagePartie(const Partie& partie);

// Reads an image of format 1, 2 or 3 into `partie`. Every check comes first and the fields are
// copied into a working copy: on any code but kPartieLue the record is left untouched. The
// format, the loaded byte and the file name are not set here (Partie::LitFichier does it).
// `formatLu` receives the format found.
int LitImagePartie(std::span<const uint8_t> octets, Partie& partie, int* formatLu = nullptr);

}  // namespace zozodurad
