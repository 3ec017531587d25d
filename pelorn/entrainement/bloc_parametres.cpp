/*
 * Reads and writes typed values at byte positions of the raw parameter block, and moves the whole
 * block to and from its file. Lit fills bloc from the file or from the defaults, then aligns
 * blocCopie with it. Ecrit hands over to the writer of waiting records when there is one,
 * otherwise EcritBloc writes the bytes as they stand.
 */
#include "pelorn/entrainement/bloc_parametres.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "plateforme/fichiers.h"

namespace pelorn {

namespace {
constexpr const char* kFonteDefaut = "Quadrimo Moyen";
}

BlocParametres BlocParametres::Defaut() {
    BlocParametres b;
    b.ParametresDefaut();
    return b;
}

void BlocParametres::ParametresDefaut() {
    using namespace champ;
    const auto un = [&](size_t p, uint8_t v) { octets[p] = v; };
    un(Base, 0), un(Source, 0), un(NouveautesSeules, 0), un(OrdreAlpha, 1);
    // Relies on the fields from NbAnaMin to Val10Libre being contiguous (bytes 4 to 15), all with
    // default 1.
    for (size_t p = NbAnaMin; p <= Val10Libre; ++p) un(p, 1);
    FixeTexte(LettresAvec, kTailleLettresFiltre, "");
    std::fill(octets.begin() + LettresAvec, octets.begin() + LettresAvec + kTailleLettresFiltre, 0);
    std::fill(octets.begin() + LettresSans, octets.begin() + LettresSans + kTailleLettresFiltre, 0);
    un(Selection, 0);
    FixeEntier(NbPossibles, 0), FixeEntier(NbCherches, 0), FixeEntier(NbRestants, 0);
    un(Matiere, 2), un(AfficheValeurs, 1);
    // Cleared first because FixeTexte leaves the bytes after its terminating zero alone, and the
    // block is compared and saved byte for byte.
    std::fill(octets.begin() + FonteLettres, octets.begin() + FonteLettres + kTailleFonte, 0);
    FixeTexte(FonteLettres, kTailleFonte, kFonteDefaut);
    un(Italique, 0), un(Gras, 0), un(Taille, 1);
    un(SansInfoTirage, 0), un(SansChrono, 0), un(Niveau, 1), un(Silence, 0);
    FixeEntier(MotsSession, 0), FixeEntier(SecondesSession, 0);
    for (size_t p = ListeOrigines; p <= InfoSolutions; ++p) un(p, 1);
    un(LongueurMin, 7), un(LongueurMax, 7), un(OrdreSequentiel, 0);
}

int32_t BlocParametres::Entier(size_t p) const {
    // Widened to unsigned before shifting, so a high byte of 128 or more is well defined; bytes
    // 44, 1, 0, 0 give 44 + 256 = 300.
    return static_cast<int32_t>(uint32_t(octets[p]) | (uint32_t(octets[p + 1]) << 8) |
                                (uint32_t(octets[p + 2]) << 16) | (uint32_t(octets[p + 3]) << 24));
}

void BlocParametres::FixeEntier(size_t p, int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) octets[p + i] = static_cast<uint8_t>(u >> (8 * i));
}

std::string BlocParametres::Texte(size_t p, size_t largeur) const {
    std::string t;
    // The width also bounds the read, since a field loaded from a file may have no terminating
    // zero.
    for (size_t i = 0; i < largeur && octets[p + i] != 0; ++i) t += static_cast<char>(octets[p + i]);
    return t;
}

void BlocParametres::FixeTexte(size_t p, size_t largeur, std::string_view texte) {
    // largeur must be at least 1; a 40-byte field keeps 39 characters.
    const size_t n = std::min(texte.size(), largeur - 1);
    std::memcpy(octets.data() + p, texte.data(), n);
    octets[p + n] = 0;
}

bool ParametresPelorn::Lit() {
    const auto contenu = plateforme::LitFichier(plateforme::ResoutChemin(chemin_));
    bool pris = false;
    if (contenu && contenu->size() == kTailleBloc) {
        std::copy(contenu->begin(), contenu->end(), bloc.octets.begin());
        pris = bloc.Octet(champ::LongueurMin) != 0 && bloc.Octet(champ::LongueurMax) != 0;
    }
    if (!pris) {
        bloc.ParametresDefaut();
        Ecrit();
    }
    // Still needed after a failed write, which leaves blocCopie unchanged.
    blocCopie = bloc;
    return pris;
}

bool ParametresPelorn::Ecrit() {
    if (!fichesEnAttente.empty() && ecritFichesEnAttente != nullptr) return ecritFichesEnAttente(*this);
    return EcritBloc();
}

bool ParametresPelorn::EcritBloc() {
    const std::string chemin = plateforme::ResoutChemin(chemin_);
    if (!plateforme::SuitEcriture(chemin, plateforme::EcritFichierAtomique(
                                              chemin, std::span<const uint8_t>(bloc.octets.data(), bloc.octets.size()))))
        return false;
    blocCopie = bloc;
    if (fichesEnAttente.empty()) {
        // With the error code, a failed removal does not throw, and the block still counts as
        // written.
        std::error_code e;
        std::filesystem::remove(CheminJournal(), e);
    }
    return true;
}

std::string ParametresPelorn::CheminJournal() const {
    return (std::filesystem::path(plateforme::ResoutChemin(chemin_)).parent_path() / ".Fin de session").string();
}

}  // namespace pelorn
