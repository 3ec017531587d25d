/*
 * Tests the 1052-byte game settings file: its default contents, the functions that write it and
 * the checks made on reading it. One test spells out the expected bytes by offset, for a file
 * written by SpecialFrDLL, and later ones compare with ParametresParDefaut instead. SpecialFrDLL
 * and CreeDefaut work in the current folder, so they are run through DansDossier inside a
 * temporary one. On the reading side ValideParametres refuses contents that cannot be used, while
 * ChampsHorsLimites names the fields out of range and RameneDansLimites mends them.
 */
#include "outils/parametres.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "aides_essais.h"
#include "outils/ruriva.h"

namespace {

using parametres::ParametresPartie;
namespace champ = parametres::champ;
namespace fs = std::filesystem;

const std::string kParametres = "Paramètres";

// A copy as a plain vector, so that settings in memory can be compared directly with the contents
// of a file.
std::vector<uint8_t> Octets(const ParametresPartie& p) { return {p.Octets().begin(), p.Octets().end()}; }

ParametresPartie Relit(const std::string& chemin) {
    const std::vector<uint8_t> contenu = essais::LitFichier(chemin);
    ParametresPartie p;
    // EXPECT and not ASSERT, because the fatal checks of googletest need a function that returns
    // void. After a failure p is still returned and the caller's checks go on.
    EXPECT_EQ(parametres::ValideParametres(contenu, p), parametres::ErreurParametres::Aucune) << chemin;
    return p;
}

// Runs f with `dossier` as the current folder, as the exported functions expect.
template <typename F>
void DansDossier(const std::string& dossier, F f) {
    // The current folder belongs to the whole process, so the old one must be put back for the
    // tests that follow. A failed ASSERT inside f leaves only f, and the restore still runs.
    const fs::path avant = fs::current_path();
    fs::current_path(dossier);
    f();
    fs::current_path(avant);
}

TEST(ParametresDefaut, FichierEcritAuxDecalagesAttendus) {
    essais::DossierTemporaire d;
    // SpecialFrDLL does not create this folder, so it has to be there first.
    ASSERT_TRUE(fs::create_directory(d / kParametres));
    DansDossier(d.Chemin(), [] { SpecialFrDLL("LXD 8 Standard.KB7"); });
    const std::vector<uint8_t> f = essais::LitFichier(d / (kParametres + "/LXD 8 Standard.KB7"));
    // Fatal, because the table below reads up to offset 0x41B, which is 1051.
    ASSERT_EQ(f.size(), 1052u);

    // The offsets are plain numbers, so a wrong constant in `champ` cannot shift both sides at
    // once. A letter takes 8 bytes from 0x064, with the count first, the value at +2 and the
    // colour at +4: E, letter 5, is at 0x064 + 40 = 0x08C. A square takes 2 bytes, letter then
    // word multiplier, and a column 30 bytes from 0x13C: (5,1) is at 0x13C + 150 + 2 = 0x1D4.
    // Offsets that are not listed are not checked here.
    const std::map<size_t, uint8_t> attendus = {
        {0x000, 1},   {0x001, 1},   {0x002, 1},   {0x003, 1},   {0x004, 1},   {0x005, 7},   {0x006, 7},
        {0x007, 1},   {0x008, 0},   {0x009, 0},   {0x00A, 7},   {0x00B, 0},   {0x00D, 50},  {0x00E, 0},
        {0x010, 2},   {0x011, 0},   {0x012, 1},   {0x013, 0},   {0x014, 0},   {0x016, 0},   {0x017, '?'},
        {0x01A, '?'}, {0x01B, 0},   {0x03F, 5},   {0x040, 3},   {0x041, 5},   {0x042, 10},  {0x043, 0},
        {0x044, 'L'}, {0x047, '8'}, {0x053, 'l'}, {0x054, 0},
        // Letter table: the joker, A, E, K, Z.
        {0x064, 2},   {0x065, 0},   {0x066, 0},   {0x067, 0},   {0x068, 255}, {0x069, 0},   {0x06A, 0},
        {0x06B, 0},   {0x06C, 9},   {0x06E, 1},   {0x070, 0},   {0x071, 80},  {0x072, 50},  {0x073, 0},
        {0x08C, 15},  {0x08E, 1},   {0x0BC, 1},   {0x0BE, 10},  {0x134, 1},   {0x136, 10},
        // Premium squares [column][row]: corner, (0,3), (1,5), (5,1), (7,7), (1,1), (14,14).
        {0x13C, 1},   {0x13D, 3},   {0x142, 2},   {0x143, 1},   {0x164, 3},   {0x165, 1},   {0x1D4, 3},
        {0x21C, 1},   {0x21D, 2},   {0x15C, 1},   {0x15D, 2},   {0x2FC, 1},   {0x2FD, 3},
        {0x2FE, 2},   {0x2FF, 15},  {0x300, '"'}, {0x301, ','}, {0x302, 1},   {0x303, 0},   {0x304, 1},
        {0x305, 1},   {0x306, 0},   {0x309, 1},   {0x30A, 0},   {0x30B, 1},   {0x30C, 0},   {0x30D, 0},
        {0x30E, 1},   {0x311, 1},   {0x312, 0},   {0x314, 1},   {0x315, 0},   {0x318, 1},   {0x319, 1},
        {0x31A, 0},   {0x31B, 2},   {0x31C, 3},   {0x31D, 4},   {0x31E, 0},   {0x322, 1},   {0x324, 2},
        {0x326, 4},   {0x32C, 0},   {0x330, 1},   {0x334, 1},   {0x335, 0},   {0x336, '-'}, {0x339, '-'},
        {0x33A, 0},   {0x33C, 0},   {0x340, 0},   {0x346, 0},   {0x34C, 0},   {0x34E, 8},   {0x34F, 7},
        {0x350, 0},   {0x352, 50},  {0x353, 75},  {0x354, 100}, {0x355, 7},   {0x356, 8},   {0x357, 10},
        {0x358, 1},   {0x359, 0},   {0x35B, 1},   {0x35C, 1},   {0x35D, 1},   {0x35E, 1},   {0x35F, 0},
        {0x360, 150}, {0x361, 0},   {0x362, 180}, {0x363, 0},   {0x364, 1},   {0x36A, 1},   {0x36B, 16},
        {0x36C, 0},   {0x36D, 0},   {0x36E, 1},   {0x370, 0},   {0x371, 1},   {0x372, 7},   {0x373, 1},
        {0x374, 1},   {0x376, 1},   {0x377, 'Q'}, {0x37F, 0},   {0x39F, 0},   {0x3A0, 0},   {0x3A1, 'C'},
        {0x3C9, 0},   {0x3CA, 1},   {0x3CB, 1},   {0x3CC, 62},  {0x3CD, 223}, {0x3CE, 236}, {0x3CF, 0},
        {0x3D0, 0},   {0x3D1, 0},   {0x3D2, 230}, {0x3D4, 255}, {0x3D5, 117}, {0x3D6, 255}, {0x3D8, 230},
        {0x3D9, 0},   {0x3DC, 225}, {0x3DD, 240}, {0x3DE, 225}, {0x3E0, 170}, {0x3E1, 210}, {0x3E2, 170},
        {0x3E4, 0},   {0x3E5, 0},   {0x3E6, 1},   {0x3E7, 1},   {0x3E8, 0},   {0x3EB, 20},  {0x3EE, 10},
        {0x3EF, 0},   {0x3F1, 1},   {0x3F5, 1},   {0x3F6, 1},   {0x3F7, 1},   {0x3FD, 1},   {0x3FE, 0},
        {0x3FF, 2},   {0x400, 1},   {0x401, 0},   {0x403, 0},   {0x404, 150}, {0x405, 0},   {0x408, 255},
        {0x409, 0},   {0x40C, 255}, {0x410, 170}, {0x411, 210}, {0x414, 192}, {0x415, 192}, {0x416, 255},
        {0x418, 0},   {0x419, 0},   {0x41A, 255}, {0x41B, 0},
    };
    for (const auto& [decalage, valeur] : attendus)
        EXPECT_EQ(f[decalage], valeur) << "offset 0x" << std::hex << decalage;

    // Reads the same file again through the accessors, so that the names are tied to the offsets
    // checked above.
    const ParametresPartie p = Relit(d / (kParametres + "/LXD 8 Standard.KB7"));
    EXPECT_EQ(p.NomArbitre(), "????");
    EXPECT_EQ(p.NomListe(), "LXD8 Complet.dwl");
    EXPECT_EQ(p.CodeClubAffiche(), "----");
    EXPECT_EQ(p.PoliceJetons(), "Quadrimo");
    EXPECT_EQ(p.PoliceJoker(), "Comic Sans MS");
    EXPECT_EQ(p.CouleurMotTriple(), 0x000000E6u);
    // Numbers are stored low byte first: the bytes 192, 192, 255 at 0x414 read back as 0x00FFC0C0.
    EXPECT_EQ(p.TableauCouleurFondChevalet(), 0x00FFC0C0u);
}

TEST(ParametresDefaut, PlateauStandardEt102Jetons) {
    const ParametresPartie p = parametres::ParametresParDefaut();
    std::map<std::pair<int, int>, int> genres;  // {letter, word} -> squares
    for (int c = 0; c < 15; ++c)
        for (int l = 0; l < 15; ++l) {
            const parametres::CasePrimee k = p.Case(c, l);
            ++genres[{k.multLettre, k.multMot}];
            // Swapping column and row must change nothing, nor must mirroring left to right. For
            // the word multipliers the two together imply the other symmetries of the square.
            const parametres::CasePrimee sym = p.Case(l, c);
            EXPECT_EQ(k.multLettre, sym.multLettre);
            EXPECT_EQ(k.multMot, sym.multMot);
            const parametres::CasePrimee miroir = p.Case(14 - c, l);
            EXPECT_EQ(k.multMot, miroir.multMot);
        }
    // The counts add up to 8 + 17 + 12 + 24 + 164 = 225 = 15 * 15, so no square is left out. The
    // centre is one of the 17 that double the word.
    const std::map<std::pair<int, int>, int> attendus = {{{1, 3}, 8}, {{1, 2}, 17}, {{3, 1}, 12}, {{2, 1}, 24}, {{1, 1}, 164}};
    EXPECT_EQ(genres, attendus);
    EXPECT_EQ(p.Case(7, 7).multMot, 2);
    // Squares of the default board multiply by at least 1, so 0 cannot be taken for a real one.
    EXPECT_EQ(p.Case(15, 0).multMot, 0) << "outside the board";

    EXPECT_EQ(p.TotalJetons(), 102);
    EXPECT_EQ(p.Lettre(0).nombre, 2);
    EXPECT_EQ(p.Lettre(0).valeur, 0);
    // Entry 0 of the letter table is the joker, so the letters start at 1 and this list is shifted
    // by one: K is letter 11 and its value 10 stands at attendu[10].
    const int attendu[26] = {1, 3, 3, 2, 1, 4, 2, 4, 1, 8, 10, 1, 2, 1, 1, 3, 8, 1, 1, 1, 1, 4, 10, 10, 10, 10};
    for (int i = 1; i <= 26; ++i) {
        EXPECT_EQ(p.Lettre(i).valeur, attendu[i - 1]) << char('A' + i - 1);
        EXPECT_EQ(p.Lettre(i).couleur, 0x00325000u);
    }
    EXPECT_LE(p.PremiereCloche(), p.SecondeCloche());
    // The defaults have to keep within their own limits, or a freshly written file would be
    // reported as out of range.
    EXPECT_TRUE(parametres::ChampsHorsLimites(p).empty());
}

TEST(ParametresDefaut, AccesPetitBoutisteEtSigne) {
    ParametresPartie p;
    // Starts from an empty object, not from the defaults. With the low byte first, 0x01020304 is
    // stored as 04 03 02 01 from 0x404 to 0x407.
    p.FixeTableauTailleChevalet(0x01020304);
    EXPECT_EQ(p.Octet(0x404), 0x04);
    EXPECT_EQ(p.Octet(0x407), 0x01);
    p.FixeBonusPoints(1, -5);
    // -5 is stored as 256 - 5 = 251 = 0xFB, and the getter must extend the sign to give back -5
    // and not 251.
    EXPECT_EQ(p.Octet(0x00E), 0xFB);
    EXPECT_EQ(p.BonusPoints(1), -5);
    p.FixeCloches(200, 90);
    // The bells were given in the wrong order; the setter stores the earlier one first.
    EXPECT_EQ(p.PremiereCloche(), 90);
    EXPECT_EQ(p.SecondeCloche(), 200);
    p.FixeCase(2, 9, {3, 0});
    // Column 2 skips 60 bytes and row 9 another 18, which gives offset 0x13C + 78 = 0x18A. The two
    // multipliers lie next to each other.
    EXPECT_EQ(p.Octet(0x13C + 30 * 2 + 2 * 9), 3);
    EXPECT_EQ(p.Octet(0x13C + 30 * 2 + 2 * 9 + 1), 0);
    p.FixeNomListe(std::string(50, 'x'));
    // The field is 32 bytes wide and its last byte is kept for the closing zero, so 31 of the 50
    // letters remain.
    EXPECT_EQ(p.NomListe(), std::string(31, 'x'));
    EXPECT_EQ(p.Octet(0x064), 0) << "the letter table after the name is untouched";
}

TEST(ParametresDefaut, SpecialFrDLLCasLimites) {
    essais::DossierTemporaire d;
    // No folder: nothing is written, and the folder is not created.
    DansDossier(d.Chemin(), [] { SpecialFrDLL("LXD 8 Standard.KB7"); });
    EXPECT_FALSE(fs::exists(d / kParametres));

    ASSERT_TRUE(fs::create_directory(d / kParametres));
    // The folder exists by now, so it is the null name alone that prevents the write.
    DansDossier(d.Chemin(), [] { SpecialFrDLL(nullptr); });
    EXPECT_TRUE(fs::is_empty(d / kParametres));

    // A longer damaged file is replaced whole; nothing else is left in the folder.
    const std::string chemin = d / (kParametres + "/Mes réglages.NS7");
    // 3000 bytes is more than a settings file holds, so writing over it without shortening it
    // would leave an old tail behind.
    essais::EcritFichier(chemin, std::vector<uint8_t>(3000, 0xAA));
    DansDossier(d.Chemin(), [] { SpecialFrDLL(essais::W("Mes réglages.NS7").c_str()); });
    EXPECT_EQ(essais::LitFichier(chemin), Octets(parametres::ParametresParDefaut()));
    EXPECT_EQ(std::distance(fs::directory_iterator(d / kParametres), fs::directory_iterator()), 1);
}

TEST(ParametresDefaut, EchecEcritureNeLaisseRienDeCasse) {
    essais::DossierTemporaire d;
    ASSERT_TRUE(fs::create_directory(d / kParametres));
    // A folder in the way of the file: the write fails and leaves no temporary file behind.
    const std::string chemin = d / (kParametres + "/LXD 8 Standard.KB7");
    ASSERT_TRUE(fs::create_directory(chemin));
    // Gives the folder some content, so that it is not empty and the test can tell whether the
    // failed write touched it.
    essais::EcritFichier(chemin + "/dedans", {7});
    EXPECT_FALSE(parametres::EcritParametresDefaut(d.Chemin(), "LXD 8 Standard.KB7"));
    EXPECT_EQ(essais::LitFichier(chemin + "/dedans"), std::vector<uint8_t>{7});
    // The one entry is the folder itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(d / kParametres), fs::directory_iterator()), 1);
}

TEST(CreeDefaut, CreeLesSixFichiersDuTableau) {
    essais::DossierTemporaire d;
    // Unlike SpecialFrDLL, CreeDefaut has to make the settings folder itself, as none was created
    // here.
    DansDossier(d.Chemin(), [] { CreeDefaut(); });
    const ParametresPartie defaut = parametres::ParametresParDefaut();
    struct Attendu {
        const char* nom;
        uint8_t genre;
        const char* liste;
    };
    // The list kind is 2 for the LXD 6 and LXD 7 files. For LXD 8 it is 0 with the complete list
    // and 1 with the one without conjugations.
    const Attendu attendus[] = {
        {"LXD 6 Standard.KB7", 2, "LXD6 Complet.dwl"},
        {"LXD 6 Sans Conjugaison.KB7", 2, "LXD6 Sans Conjugaison.dwl"},
        {"LXD 7 Standard.KB7", 2, "LXD7 Complet.dwl"},
        {"LXD 7 Sans Conjugaison.KB7", 2, "LXD7 Sans Conjugaison.dwl"},
        {"LXD 8 Standard.KB7", 0, "LXD8 Complet.dwl"},
        {"LXD 8 Sans Conjugaison.KB7", 1, "LXD8 Sans Conjugaison.dwl"},
    };
    for (const Attendu& a : attendus) {
        const std::vector<uint8_t> f = essais::LitFichier(d / (kParametres + "/" + a.nom));
        ASSERT_EQ(f.size(), 1052u) << a.nom;
        ParametresPartie p;
        // The bytes go straight into the object and not through ValideParametres, which may change
        // the list kind and so hide what was really written.
        std::copy(f.begin(), f.end(), p.Octets().begin());
        EXPECT_EQ(p.GenreListe(), a.genre) << a.nom;
        EXPECT_EQ(p.NomListe(), a.liste) << a.nom;
        EXPECT_EQ(p.Standard(), 1);
        // Every other byte is the default.
        for (size_t i = 0; i < 1052; ++i) {
            // The list kind and the list name lie in the range before the letter table. They are
            // what sets the six files apart, so that range is left out here and checked above
            // through the accessors.
            if (i < champ::kGenreListe || i >= champ::kTableLettres) {
                ASSERT_EQ(f[i], defaut.Octet(i)) << a.nom << " offset " << i;
            }
        }
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(d / kParametres), fs::directory_iterator()), 6);
}

TEST(CreeDefaut, FichiersPresentsIntacts) {
    essais::DossierTemporaire d;
    // The result is the number of files created: 6 in an empty folder, then 0 and 1 further down.
    ASSERT_EQ(parametres::CreeDefautDans(d.Chemin()), 6);
    const std::string dossier = d / kParametres;
    // Tamper with every file and age it; a file named in another case counts as present.
    const fs::file_time_type vieux = fs::file_time_type::clock::now() - std::chrono::hours(48);
    std::map<std::string, std::vector<uint8_t>> contenus;
    for (const fs::directory_entry& e : fs::directory_iterator(dossier)) {
        // The files get 100 to 105 bytes, each filled with its own index, so that they can be told
        // apart. None has a valid size: a file is kept because it is there, whatever it holds.
        std::vector<uint8_t> c(100 + contenus.size(), static_cast<uint8_t>(contenus.size()));
        essais::EcritFichier(e.path().string(), c);
        // Set after the write, which would itself renew the time.
        fs::last_write_time(e.path(), vieux);
        contenus[e.path().filename().string()] = c;
    }
    fs::rename(dossier + "/LXD 7 Standard.KB7", dossier + "/lxd 7 standard.kb7");
    // The expected contents follow the rename, or the loops below would look for the old name.
    contenus["lxd 7 standard.kb7"] = contenus["LXD 7 Standard.KB7"];
    contenus.erase("LXD 7 Standard.KB7");

    // Where the file system tells upper from lower case, an exact search would miss the renamed
    // file and create it again, giving 1 instead of 0.
    EXPECT_EQ(parametres::CreeDefautDans(d.Chemin()), 0);
    for (const auto& [nom, c] : contenus) {
        EXPECT_EQ(essais::LitFichier(dossier + "/" + nom), c) << nom;
        EXPECT_EQ(fs::last_write_time(dossier + "/" + nom), vieux) << nom;
    }

    // Only "LXD 8 Sans Conjugaison.KB7" missing: that file alone is created.
    fs::remove(dossier + "/LXD 8 Sans Conjugaison.KB7");
    contenus.erase("LXD 8 Sans Conjugaison.KB7");
    EXPECT_EQ(parametres::CreeDefautDans(d.Chemin()), 1);
    for (const auto& [nom, c] : contenus) EXPECT_EQ(essais::LitFichier(dossier + "/" + nom), c) << nom;
    // The file must come back with its own list kind and list name, not as a plain copy of the
    // defaults.
    ParametresPartie attendu = parametres::ParametresParDefaut();
    attendu.FixeGenreListe(1);
    attendu.FixeNomListe("LXD8 Sans Conjugaison.dwl");
    EXPECT_EQ(essais::LitFichier(dossier + "/LXD 8 Sans Conjugaison.KB7"), Octets(attendu));
}

TEST(CreeDefaut, DossierImpossibleNeCreeRien) {
    essais::DossierTemporaire d;
    essais::EcritFichier(d / kParametres, {1, 2, 3});  // a file where the folder should be
    // The name is taken by a file, so the folder cannot be made. The count stays 0 and the file
    // must not be replaced.
    EXPECT_EQ(parametres::CreeDefautDans(d.Chemin()), 0);
    EXPECT_EQ(essais::LitFichier(d / kParametres), (std::vector<uint8_t>{1, 2, 3}));
}

TEST(ValideParametres, InvariantsDesLecteurs) {
    struct Cas {
        const char* nom;
        size_t taille;
        size_t decalage;  // byte changed from the default (0 = none)
        uint8_t valeur;
        parametres::ErreurParametres attendu;
    };
    using E = parametres::ErreurParametres;
    // Both ends of the rack size are tried on either side: 2 and 10 pass, 1 and 11 do not. The
    // maximum of tiles laid must not be 0. A zero in the first byte of the list name makes it
    // empty, whatever follows.
    const Cas cas[] = {
        {"default", 1052, 0, 1, E::Aucune},
        {"short", 1051, 0, 1, E::TailleIncorrecte},
        {"long", 1053, 0, 1, E::TailleIncorrecte},
        {"empty", 0, 0, 1, E::TailleIncorrecte},
        {"rack 1", 1052, champ::kTailleTirage, 1, E::TailleTirage},
        {"rack 2", 1052, champ::kTailleTirage, 2, E::Aucune},
        {"rack 10", 1052, champ::kTailleTirage, 10, E::Aucune},
        {"rack 11", 1052, champ::kTailleTirage, 11, E::TailleTirage},
        {"max 0", 1052, champ::kMaxPoses, 0, E::MaxPosesNul},
        {"max 1", 1052, champ::kMaxPoses, 1, E::Aucune},
        {"no list name", 1052, champ::kNomListe, 0, E::NomListeVide},
    };
    for (const Cas& c : cas) {
        std::vector<uint8_t> contenu = Octets(parametres::ParametresParDefaut());
        if (c.decalage != 0) contenu[c.decalage] = c.valeur;
        // Cut or padded with zeros only after the byte is changed, since an offset might lie past
        // a shorter size. In the size cases the rest is the valid default, so the length alone is
        // wrong.
        contenu.resize(c.taille, 0);
        ParametresPartie p;
        EXPECT_EQ(parametres::ValideParametres(contenu, p), c.attendu) << c.nom;
    }
}

TEST(ValideParametres, GenreListeForceSansHuitiemeEdition) {
    struct Cas {
        const char* nom;
        uint8_t genre;
        uint8_t attendu;
    };
    // The two LXD8 names keep the kind stored with them, and the others are forced to 2.
    // Perso8.dwl shows that an 8 elsewhere in the name is not enough, and ABC tries a name shorter
    // than the prefix.
    const Cas cas[] = {
        {"LXD8 Complet.dwl", 0, 0}, {"LXD8 Sans Conjugaison.dwl", 1, 1}, {"LXD7 Complet.dwl", 0, 2},
        {"LXD6 Sans Conjugaison.dwl", 1, 2}, {"ABC", 0, 2}, {"Perso8.dwl", 1, 2},
    };
    for (const Cas& c : cas) {
        ParametresPartie d = parametres::ParametresParDefaut();
        d.FixeNomListe(c.nom);
        d.FixeGenreListe(c.genre);
        ParametresPartie p;
        // The kind is corrected without an error, so an accepted p may differ from the bytes it
        // was read from.
        ASSERT_EQ(parametres::ValideParametres(Octets(d), p), parametres::ErreurParametres::Aucune);
        EXPECT_EQ(p.GenreListe(), c.attendu) << c.nom;
    }
}

TEST(ValideParametres, ChampsIndexHorsLimitesRamenes) {
    struct Cas {
        const char* champ;
        size_t decalage;
        uint8_t valeur;
    };
    // Each row changes one byte of the defaults and expects the field named first to be reported.
    // In fields of several bytes the change can hit a higher one: a 1 in the second byte of
    // TableauTailleChevalet turns 150 into 406. Raising A from 9 to 10 tiles brings the total to
    // 103, one more than the full set.
    const Cas cas[] = {
        {"TypePartie", champ::kTypePartie, 0},           {"TypePartie", champ::kTypePartie, 7},
        {"StylePartie", champ::kStylePartie, 4},         {"JoueursParEquipe", champ::kJoueursParEquipe, 4},
        {"JoueursParEquipe", champ::kJoueursParEquipe, 9}, {"GenreListe", champ::kGenreListe, 3},
        {"LongueurMaxBenjamins", champ::kLongueurMaxBenjamins, 0},
        {"LongueurMaxBenjamins", champ::kLongueurMaxBenjamins, 10},
        {"TailleEcriture", champ::kTailleEcriture, 3},   {"TableauTailleEcriture", champ::kTableauTailleEcriture, 255},
        {"ColonneClassementGeneral", champ::kColonnesClassementGeneral + 8, 10},
        {"ColonneClassementPartie", champ::kColonnesClassementPartie, 200},
        {"PlaceGrille", champ::kPlaceGrille, 3},         {"CleTriPrincipale", champ::kCleTriPrincipale, 6},
        {"CleTriSecondaire", champ::kCleTriSecondaire + 3, 0x80},
        {"TableauTailleChevalet", champ::kTableauTailleChevalet, 99},
        {"TableauTailleChevalet", champ::kTableauTailleChevalet + 1, 1},
        {"TableLettres", champ::kTableLettres + 8, 10},  // 103 tiles
        {"TableLettres", champ::kTableLettres + 8 * 26, 0xFF},
        {"PremiereCloche", champ::kPremiereCloche, 0xFF},
    };
    // Text fields without a zero inside their width.
    const Cas textes[] = {
        {"NomArbitre", champ::kNomArbitre, 40},      {"NomListe", champ::kNomListe, 32},
        {"CodeClubAffiche", champ::kCodeClubAffiche, 6}, {"CodeFederation", champ::kCodeFederation, 6},
        {"PoliceJoker", champ::kPoliceJoker, 40},
    };
    const ParametresPartie defaut = parametres::ParametresParDefaut();
    // p is a copy, so the defaults stay as they are for the next case. Exactly one field may be
    // reported, the one that was damaged, and after one mend none may be left. The size check is
    // fatal because hors[0] is read next; it leaves only the lambda, so the other cases still run.
    auto verifie = [](ParametresPartie p, const char* nom) {
        const auto hors = parametres::ChampsHorsLimites(p);
        ASSERT_EQ(hors.size(), 1u) << nom;
        EXPECT_STREQ(hors[0].nom, nom);
        EXPECT_EQ(parametres::RameneDansLimites(p).size(), 1u) << nom;
        EXPECT_TRUE(parametres::ChampsHorsLimites(p).empty()) << nom;
    };
    for (const Cas& c : textes) {
        ParametresPartie p = defaut;
        // In this table `valeur` is the width of the field: that many letters fill it to its last
        // byte, without running into the next field.
        for (size_t i = 0; i < c.valeur; ++i) p.FixeOctet(c.decalage + i, 'x');
        verifie(p, c.champ);
    }
    for (const Cas& c : cas) {
        ParametresPartie p = defaut;
        p.FixeOctet(c.decalage, c.valeur);
        verifie(p, c.champ);
    }
    {
        ParametresPartie p = defaut;
        p.FixeOctet(0, 0);
        const auto hors = parametres::ChampsHorsLimites(p);
        EXPECT_TRUE(hors.empty()) << "reserved bytes are not checked";
    }
    // The mends keep what can be kept: the bells are swapped, a text is cut at its width.
    ParametresPartie p = defaut;
    // 300 needs both bytes of the field and is later than the second bell, which is 180 by
    // default. The swap keeps both times, where cutting one to fit would lose it.
    p.FixeEntier16(champ::kPremiereCloche, 300);
    parametres::RameneDansLimites(p);
    EXPECT_EQ(p.PremiereCloche(), 180);
    EXPECT_EQ(p.SecondeCloche(), 300);
    // Fills the 40 bytes of the field, so that no closing zero is left inside it.
    for (size_t i = 0; i < champ::kLargeurNomArbitre; ++i) p.FixeOctet(champ::kNomArbitre + i, 'A');
    EXPECT_EQ(p.NomArbitre(), std::string(40, 'A')) << "read bounded to the field";
    parametres::RameneDansLimites(p);
    // The mend puts a zero in the last byte of the field, so one letter out of 40 is lost.
    EXPECT_EQ(p.NomArbitre(), std::string(39, 'A'));
    EXPECT_EQ(p.JoueursParEquipe(), 5) << "the next field is untouched";
}

}  // namespace
