#pragma once
// The trainer's parameter block: every training option and the position in the list of draws and
// in the session, stored raw in its file (by default Paramètres/Standard.Trivo), 132 bytes, no
// header, little-endian, texts zero-ended Windows-1252.
//
//  byte width field                 default   byte width field               default
//    0    1   Base                    0        52    1   Matiere                2
//    1    1   Source                  0        53    1   AfficheValeurs         1
//    2    1   NouveautesSeules        0        54   40   FonteLettres  "Quadrimo Moyen"
//    3    1   OrdreAlpha              1        94    1   Italique               0
//    4    1   NbAnaMin                1        95    1   Gras                   0
//    5    1   NbAnaMax (20: >15)      1        96    1   Taille                 1
//    6    1   NbAnaLibre              1        97    3   (unused, kept)
//    7    3   Val1De, Val1A, Val1Libre 1,1,1  100    4   Couleur          (kept)
//   10    3   Val4De, Val4A, Val4Libre 1,1,1  104    1   SansInfoTirage         0
//   13    3   Val10De, Val10A, Val10Libre 1   105    1   SansChrono             0
//   16   10   LettresAvec           zeros     106    1   Niveau                 1
//   26   10   LettresSans           zeros     107    1   Silence                0
//   36    1   Selection               0      108    4   MotsSession            0
//   37    3   (unused, kept)                 112    4   SecondesSession        0
//   40    4   NbPossibles             0      116..121    Liste* (six lists)     1
//   44    4   NbCherches              0      122..128    InfoNouveautes ... InfoSolutions 1
//   48    4   NbRestants              0      129    1   LongueurMin            7
//                                            130    1   LongueurMax            7
//                                            131    1   OrdreSequentiel        0
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pelorn {

inline constexpr size_t kTailleBloc = 132;
inline constexpr size_t kTailleLettresFiltre = 10;
inline constexpr size_t kTailleFonte = 40;

enum class SourceTirages : uint8_t { Fichiers = 0, Favoris = 1, Rates = 2, Trouves = 3, Perso = 4 };
inline constexpr int kNbNiveaux = 5;
inline constexpr uint8_t kNbAnaPlusDe15 = 20;

struct BlocParametres {
    std::array<uint8_t, kTailleBloc> octets{};

    static BlocParametres Defaut();
    // Sets every field to its default; the unused bytes and Couleur stay as they are.
    void ParametresDefaut();

    uint8_t Octet(size_t position) const { return octets[position]; }
    void FixeOctet(size_t position, uint8_t v) { octets[position] = v; }
    int32_t Entier(size_t position) const;
    void FixeEntier(size_t position, int32_t v);
    // A zero-ended text field of `largeur` bytes (at most largeur - 1 characters kept).
    std::string Texte(size_t position, size_t largeur) const;
    void FixeTexte(size_t position, size_t largeur, std::string_view texte);

    bool operator==(const BlocParametres&) const = default;
};

// Field positions.
namespace champ {
inline constexpr size_t Base = 0, Source = 1, NouveautesSeules = 2, OrdreAlpha = 3, NbAnaMin = 4, NbAnaMax = 5,
                        NbAnaLibre = 6, Val1De = 7, Val1A = 8, Val1Libre = 9, Val4De = 10, Val4A = 11,
                        Val4Libre = 12, Val10De = 13, Val10A = 14, Val10Libre = 15, LettresAvec = 16,
                        LettresSans = 26, Selection = 36, NbPossibles = 40, NbCherches = 44, NbRestants = 48,
                        Matiere = 52, AfficheValeurs = 53, FonteLettres = 54, Italique = 94, Gras = 95,
                        Taille = 96, Couleur = 100, SansInfoTirage = 104, SansChrono = 105, Niveau = 106,
                        Silence = 107, MotsSession = 108, SecondesSession = 112, ListeOrigines = 116,
                        ListeMotsContenus = 117, ListeDescDirectes = 118, ListeDescIndirectes = 119,
                        ListeCousins = 120, ListeEpentheses = 121, InfoNouveautes = 122, InfoInvariables = 123,
                        GrasListes = 124, GrasImpression = 125, DefinitionsRouge = 126, AideJeu = 127,
                        InfoSolutions = 128, LongueurMin = 129, LongueurMax = 130, OrdreSequentiel = 131;
}  // namespace champ

// The block in memory and its copy as last read or written (restored by a cancelled dialog).
class ParametresPelorn {
public:
    explicit ParametresPelorn(std::string chemin) : chemin_(std::move(chemin)) {}

    // Reads the file; a missing file, one of another size than 132 bytes, or one whose length
    // limits are 0 is replaced by the defaults written back. Returns true when the file was taken.
    bool Lit();
    // Writes the block (atomically); BlocCopie follows. False when the file cannot be written.
    // While records of ended sessions wait for the score file, they are written first, with their
    // journal (EcritFichesEnAttente, fin_session.h): false too when one of them is not written.
    bool Ecrit();
    // The block alone; the journal goes when no record waits.
    bool EcritBloc();

    BlocParametres bloc = BlocParametres::Defaut();
    BlocParametres blocCopie = BlocParametres::Defaut();
    const std::string& Chemin() const { return chemin_; }
    // The journal of an end of session (fin_session.h), beside the block: a block written whole
    // takes it away, being newer than what it holds.
    std::string CheminJournal() const;
    // The records (FicheScore, encoded) of ended sessions that the score file `cheminScores` has
    // not taken yet, oldest first. While there are some, their journal stays beside the block.
    std::vector<std::vector<uint8_t>> fichesEnAttente;
    std::string cheminScores;
    // Their writer, set with them (fin_session.h: EcritFichesEnAttente).
    bool (*ecritFichesEnAttente)(ParametresPelorn&) = nullptr;

private:
    std::string chemin_;
};

}  // namespace pelorn
