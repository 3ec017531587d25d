// Kept pictures as the run-time folder may hold them (a file cut short by a full disk, another
// program's file under that name): any bytes must read without a crash, and a picture read must
// be kept again and read back the same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "plateforme/qt/image_gardee.h"
#include "tests/fuzz/fuzz_commun.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    constexpr std::string_view kEmpreinte = "empreinte";
    const std::string chemin = fuzz::Dossier("image-gardee") + "/essai.image";
    fuzz::Ecrit(chemin, donnees, taille);
    const std::string_view octets(reinterpret_cast<const char*>(donnees), taille);
    const auto tete = plateforme::qt::LitEnteteImage(octets, kEmpreinte);
    const QImage image = plateforme::qt::LitImageGardee(chemin, kEmpreinte);
    if (image.isNull()) return 0;
    // A picture is read only from a whole file whose head is right.
    if (!tete || tete->debutPixels + size_t(image.sizeInBytes()) != taille) std::abort();
    const std::string copie = chemin + ".copie";
    if (!plateforme::qt::GardeImage(copie, kEmpreinte, image)) std::abort();
    if (plateforme::qt::LitImageGardee(copie, kEmpreinte) != image) std::abort();
    return 0;
}
