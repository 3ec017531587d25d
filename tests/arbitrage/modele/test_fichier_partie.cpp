/*
 * Checks how a game record is turned into a binary file image and back, for the format 3 layout
 * that is written and the older formats 1 and 2 that are only read here. One set of field lists
 * drives both the random filling of a record and its comparison, so a round trip can be checked
 * field by field. The older layouts are tested from hand-built images with values poked at fixed
 * byte offsets. Other tests change or cut an image and expect an error code and an untouched
 * record. File tests work in a temporary folder of their own, while the last test feeds images
 * straight to the reader from memory.
 */
#include "arbitrage/modele/fichier_partie.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

using namespace zozodurad;
namespace fs = std::filesystem;

namespace {

// Every field of the records, listed here independently of the file module.
#define CHAMPS_COUP(X)                                                                             \
    X(solution.direction) X(solution.ligne) X(solution.colonne) X(solution.mot) X(solution.score) \
    X(solution.masqueJoker) X(solution.graphe2) X(solution.bonus) X(indexChoisi) X(tirage)         \
    X(reliquat) X(nbGardees) X(rejete) X(topCumule) X(marqueDefinition) X(tire) X(cherche) X(joue) \
    X(pointsComplets) X(horsNiveauJeune) X(sousTop) X(moyenne)
// A player field left out of this list is neither filled by Remplit nor compared by ExpectEgales,
// so a reader that loses it would still pass the round trip. Add new record fields here as well.
#define CHAMPS_JOUEUR(X)                                                                           \
    X(nom) X(licence) X(serie) X(club) X(categorie) X(federation) X(libelleTable) X(tableFixe)     \
    X(points) X(solos) X(modifies) X(decisions) X(cumuls) X(avertissements)                        \
    X(pointsAvertissements) X(cumulReclame) X(litige) X(joueurOpen) X(cumulPrecedent) X(rangCumul) \
    X(marqueImpression) X(totalSerie) X(rangsSerie) X(scoresSerie) X(ordreSerie) X(pointsSerie)    \
    X(nomPartenaire) X(licencePartenaire) X(seriePartenaire) X(clubPartenaire)                     \
    X(categoriePartenaire) X(federationPartenaire)
// The letter table is absent because its counts depend on each other; Remplit and ExpectEgales
// handle it by hand. The format number, the loaded mark and the file name are absent too, so
// Remplit leaves them as constructed and the error test can expect them still at zero or empty.
#define CHAMPS_PARTIE(X)                                                                           \
    X(regles.tailleTirage) X(regles.maxPlacees) X(regles.bonusActif) X(regles.bonusLongueur)       \
    X(regles.bonusValeur) X(regles.type) X(regles.style) X(regles.partieJoker)                     \
    X(regles.septSurHuit) X(regles.partiePaires) X(regles.numeroPartieSerie)                       \
    X(regles.nbPartiesSerie) X(regles.debutSerie) X(nomArbitre) X(clesJoueur1) X(clesJoueur2)      \
    X(pageInscription) X(nbTables) X(nbInscrits) X(nbTablesFixes) X(nbTablesHorsJeu)              \
    X(compteInscription) X(compteClassement) X(codeClub1) X(codeClub2) X(nomEquipe1)              \
    X(nomEquipe2) X(equipeLignes) X(tailleEquipe) X(coupCourant) X(tableFeuille)                  \
    X(colonneGaucheFeuille) X(ligneHautFeuille) X(coupAffiche) X(saisiesCompletes) X(nbLitiges)   \
    X(topsSerie) X(finPartie) X(numeroInscription) X(avertissementsGratuits)                      \
    X(penaliteAvertissement) X(valeurSolo) X(typeListe) X(nomListe) X(primes)                     \
    X(minVoyellesConsonnes) X(coupChangementMinimum) X(modesParametres) X(partieJeune)            \
    X(niveauJeune) X(blocJeune)

// Overwrites the raw bytes of the field, whole arrays included, so it suits only plain data
// without pointers or owning members. Values land anywhere in the type's range, which is why
// Remplit has to narrow some of them afterwards.
template <class T>
void Aleatoire(T& champ, std::mt19937& g) {
    auto* o = reinterpret_cast<unsigned char*>(&champ);
    for (size_t i = 0; i < sizeof champ; ++i) o[i] = static_cast<unsigned char>(g());
}
// Overload resolution prefers this version for char arrays, being the more specialised one. Texts
// therefore keep a terminating zero, which raw random bytes would not guarantee and which the
// reader insists on, at least for the list name.
template <size_t N>
void Aleatoire(char (&champ)[N], std::mt19937& g) {
    const size_t n = g() % N;  // a text of 0 to N - 1 letters, then zeros
    // With N = 4 and n = 2 this gives two capitals and two zeros. Capitals also suit the rack,
    // where the reader refuses a lowercase letter.
    for (size_t i = 0; i < N; ++i) champ[i] = i < n ? static_cast<char>('A' + g() % 26) : 0;
}

// Every field random, then the few that must stay in range brought back.
void Remplit(Partie& p, uint32_t graine) {
    // A fixed seed gives the same record at each run, so a failure can be replayed. Adding or
    // moving a draw changes the values that follow it.
    std::mt19937 g(graine);
#define ALEA_COUP(f) Aleatoire(c.f, g);
#define ALEA_JOUEUR(f) Aleatoire(j.f, g);
#define ALEA_PARTIE(f) Aleatoire(p.f, g);
    for (Coup& c : p.coups) {
        // The macro fills the whole move first; the lines below then narrow some fields. The other
        // way round, the random bytes would undo the limits.
        CHAMPS_COUP(ALEA_COUP)
        c.solution.direction %= 2;
        // Rows and columns become 0 to 14, the places of a 15 by 15 board.
        c.solution.ligne %= 15;
        c.solution.colonne %= 15;
        c.nbGardees %= 11;
        // Gives -1 to 499: g() % 501 is 0 to 500, less one.
        c.indexChoisi = static_cast<int32_t>(g() % 501) - 1;
        for (uint8_t* f : {&c.solution.graphe2, &c.solution.bonus, &c.rejete, &c.marqueDefinition, &c.tire,
                           &c.cherche, &c.joue, &c.pointsComplets, &c.horsNiveauJeune})
            *f %= 2;
        // Puts a joker in each rack field. When the random text has fewer than three letters the
        // '?' falls behind the terminating zero, as in "AB", 0, '?'; the comparison covers the
        // full array, so that byte has to survive too.
        c.tirage[3] = '?';
    }
    for (Joueur& j : p.tables) {
        // The points drawn next run from -1 to 198. The lower end matters: the error test shows
        // that -2 in this array makes the reader refuse the file.
        CHAMPS_JOUEUR(ALEA_JOUEUR)
        for (int32_t& points : j.points) points = static_cast<int32_t>(g() % 200) - 1;
        for (uint8_t* f : {&j.tableFixe, &j.litige, &j.joueurOpen}) *f %= 2;
    }
    // Fills the game's own fields, so each correction below has to come after it.
    CHAMPS_PARTIE(ALEA_PARTIE)
    for (uint8_t* f : {&p.regles.bonusActif[0], &p.regles.bonusActif[1], &p.regles.bonusActif[2], &p.regles.partieJoker,
                       &p.regles.septSurHuit, &p.regles.partiePaires, &p.regles.debutSerie, &p.finPartie,
                       &p.saisiesCompletes, &p.partieJeune})
        *f %= 2;
    // Both multipliers of a square become 0 to 3; the error cases show 4 and 200 refused.
    for (auto& groupe : p.primes)
        for (auto& paire : groupe) paire[0] %= 4, paire[1] %= 4;
    // The bag may not hold more tiles than the set has, or the reader refuses the image. The count
    // is drawn first, 0 to 3, then the bag from 0 up to that count: with 3 tiles, g() % 4 gives 0
    // to 3. The remaining members are free.
    for (TableLettres& l : p.lettres) {
        l.nombre = static_cast<uint8_t>(g() % 4);
        l.dansSac = static_cast<uint8_t>(l.nombre ? g() % (l.nombre + 1) : 0);
        l.valeur = static_cast<int8_t>(g());
        l.reserve = static_cast<uint8_t>(g());
        l.complement = static_cast<int32_t>(g());
    }
    // Rack size 2 to 10, the same bounds the last test expects of an accepted image.
    p.regles.tailleTirage = static_cast<uint8_t>(2 + g() % 9);
    p.regles.maxPlacees = static_cast<uint8_t>(1 + g() % 15);
    p.regles.type = static_cast<TypePartie>(g() % 7);
    p.regles.style = static_cast<StylePartie>(g() % 4);
    p.regles.numeroPartieSerie %= 6;
    p.regles.nbPartiesSerie %= 6;
    p.tailleEquipe %= 9;
    // 0 to 36, since a game has 37 move records; 37 is one of the refused cases.
    p.coupCourant = static_cast<int8_t>(g() % 37);
    p.coupAffiche = static_cast<int8_t>(g() % 37);
    p.tableFeuille = static_cast<int8_t>(g() % 100);
    // 0 to 100 inclusive, as this is a count; the sheet's table just above is an index and stops
    // at 99.
    p.nbTables = static_cast<int32_t>(g() % 101);
    p.nbInscrits = static_cast<int32_t>(g() % 201);
}

// Compares the full size of each field, so bytes behind the zero of a text count as well. The
// checks are EXPECT, not ASSERT, so one run reports all the fields that differ.
void ExpectEgales(const Partie& a, const Partie& b) {
// Uses the loop variable i of the caller, and #f prints the field's name in the failure message.
#define EGAL_COUP(f) EXPECT_EQ(0, std::memcmp(&a.coups[i].f, &b.coups[i].f, sizeof a.coups[i].f)) << "coup " << i << " " #f;
#define EGAL_JOUEUR(f) EXPECT_EQ(0, std::memcmp(&a.tables[i].f, &b.tables[i].f, sizeof a.tables[i].f)) << "table " << i << " " #f;
#define EGAL_PARTIE(f) EXPECT_EQ(0, std::memcmp(&a.f, &b.f, sizeof a.f)) << #f;
    for (int i = 0; i < kNbCoups; ++i) { CHAMPS_COUP(EGAL_COUP) }
    for (int i = 0; i < kNbTables; ++i) { CHAMPS_JOUEUR(EGAL_JOUEUR) }
    CHAMPS_PARTIE(EGAL_PARTIE)
    for (int i = 0; i < kNbLettres; ++i) {
        // The letters are compared member by member, so any padding inside the structure plays no
        // part.
        EXPECT_EQ(a.lettres[i].nombre, b.lettres[i].nombre);
        EXPECT_EQ(a.lettres[i].dansSac, b.lettres[i].dansSac);
        EXPECT_EQ(a.lettres[i].valeur, b.lettres[i].valeur);
        EXPECT_EQ(a.lettres[i].reserve, b.lettres[i].reserve);
        EXPECT_EQ(a.lettres[i].complement, b.lettres[i].complement);
    }
}

// A temporary folder that lasts as long as the object. Paths from Fichier() are of use only while
// it lives.
class Dossier {
public:
    Dossier() {
        // The process number separates test programs running at the same time, the counter
        // separates folders made within one program.
        chemin_ = fs::temp_directory_path() /
                  ("h8_partie_" + std::to_string(::getpid()) + "_" + std::to_string(compteur_++));
        fs::create_directories(chemin_);
    }
    ~Dossier() { fs::remove_all(chemin_); }
    std::string Fichier(const std::string& nom) const { return (chemin_ / nom).string(); }

private:
    static inline int compteur_ = 0;
    fs::path chemin_;
};

// Opening the stream this way empties an existing file, so the error loop can reuse one name. An
// empty vector leaves a file of zero bytes, which is the "vide" case.
void Ecrit(const std::string& chemin, const std::vector<uint8_t>& o) {
    std::ofstream f(chemin, std::ios::binary);
    f.write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
}

// Writes the low byte first, whatever the machine's order. The cast to unsigned makes the shift
// plain for negative values: -10000 becomes F0 D8 FF FF. The caller must leave four bytes from d.
void Pose32(std::vector<uint8_t>& o, size_t d, int32_t v) {
    for (int i = 0; i < 4; ++i) o[d + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}
// Copies the terminating zero too; the text and its zero must fit in the image.
void PoseTexte(std::vector<uint8_t>& o, size_t d, const char* t) { std::memcpy(&o[d], t, std::strlen(t) + 1); }

// A file image with a valid trailer minimum (rack size 7, most placed 7).
std::vector<uint8_t> ImageVide(size_t taille, int format, size_t debutFin) {
    std::vector<uint8_t> o(taille, 0);
    // Formats 2 and 3 open with 16 bytes: the magic, the version 5 at offset 8 and the format at
    // offset 12. Format 1 has no header, and its moves start at byte 0.
    if (format > 1) {
        std::memcpy(o.data(), "KALIMBOR", 8);
        Pose32(o, 8, 5);
        Pose32(o, 12, format);
    }
    o[debutFin + 0] = 7;
    o[debutFin + 1] = 7;
    return o;
}

}  // namespace

TEST(FichierPartie, AllerRetourFormat3) {
    Dossier d;
    auto p = std::make_unique<Partie>();
    Remplit(*p, 12345);
    const std::string chemin = d.Fichier("essai.CLP");
    ASSERT_EQ(p->EcritFichier(chemin.c_str(), 3), 0);
    // 16 for the header, 37 moves of 75 bytes, 100 tables of 677 and a trailer of 1748: 16 + 2775
    // + 67700 + 1748 = 72239.
    EXPECT_EQ(fs::file_size(chemin), 72239u);

    auto q = std::make_unique<Partie>();
    ASSERT_EQ(q->LitFichier(chemin.c_str()), 0);
    EXPECT_EQ(q->format, 3);
    EXPECT_EQ(q->chargee, 1);
    EXPECT_EQ(q->NomFichier(), chemin);
    ExpectEgales(*p, *q);

    // Ecrit() writes to the record's own name, the same bytes.
    ASSERT_EQ(q->Ecrit(), 0);
    // The file now comes from the record that was read, yet must equal the image of the first one.
    // This also catches a byte that depends on anything other than the fields, such as
    // uninitialised memory.
    std::ifstream f(chemin, std::ios::binary);
    std::vector<uint8_t> relu((std::istreambuf_iterator<char>(f)), {});
    EXPECT_EQ(relu, ImagePartie(*p));
}

// The round trip would still pass if writer and reader shared the same wrong offset. This test
// pins absolute places, so files stay readable by other builds.
TEST(FichierPartie, PlacesDesChampsFormat3) {
    auto p = std::make_unique<Partie>();
    std::strcpy(p->coups[0].solution.mot, "ZEBRE");
    // Four different bytes, so the order shows: 4 must come first at offset 19 and 1 last at
    // offset 22.
    p->coups[0].solution.score = 0x01020304;
    p->coups[36].moyenne = 77;
    std::strcpy(p->tables[0].nom, "DUPONT");
    p->tables[99].federationPartenaire[0] = 'F';
    p->regles.tailleTirage = 8;
    std::strcpy(p->nomListe, "LXD7 Complet.dwl");
    p->blocJeune[14] = 42;
    p->coupCourant = 12;
    p->primes[3][5][1] = 3;  // column 3, row 5: word multiplier
    const std::vector<uint8_t> o = ImagePartie(*p);
    ASSERT_EQ(o.size(), 72239u);
    EXPECT_EQ(std::string(o.begin(), o.begin() + 8), "KALIMBOR");
    EXPECT_EQ(o[8], 5);
    EXPECT_EQ(o[12], 3);
    EXPECT_STREQ(reinterpret_cast<const char*>(&o[16 + 3]), "ZEBRE");
    EXPECT_EQ(o[16 + 19], 4);
    EXPECT_EQ(o[16 + 22], 1);
    // Last move: 16 + 36 * 75 is its start, and the average fills the last four bytes, 71 to 74.
    EXPECT_EQ(o[16 + 36 * 75 + 71], 77);
    // 2791 is 16 + 37 * 75, the first byte after the moves.
    EXPECT_STREQ(reinterpret_cast<const char*>(&o[2791]), "DUPONT");
    EXPECT_EQ(o[2791 + 99 * 677 + 674], 'F');
    EXPECT_EQ(o[70491], 8);
    EXPECT_STREQ(reinterpret_cast<const char*>(&o[70491 + 1026]), "LXD7 Complet.dwl");
    EXPECT_EQ(o[70491 + 981], 12);
    // Squares are stored column by column, two bytes each, letter multiplier first. Column 3, row
    // 5 is square 50, so its word multiplier is byte 101 of the premium table.
    EXPECT_EQ(o[70491 + 1274 + (3 * 15 + 5) * 2 + 1], 3);
    EXPECT_EQ(o[72238], 42);
}

// Moves keep their 75 bytes here, but a table takes 617: the trailer starts at 2791 + 61700 =
// 64491 and its 1727 bytes end at 66218.
TEST(FichierPartie, Format2LuChampParChamp) {
    Dossier d;
    std::vector<uint8_t> o = ImageVide(66218, 2, 64491);
    PoseTexte(o, 16 + 3, "MOT");
    Pose32(o, 16 + 19, 64);
    o[16 + 75 + 64] = 1;                 // move 1 played
    Pose32(o, 16 + 36 * 75 + 71, 23);    // move 36 average
    const size_t t = 2791;
    PoseTexte(o, t, "MARTIN Paul");
    PoseTexte(o, t + 39, "V");           // series
    PoseTexte(o, t + 42, "CLUB");
    PoseTexte(o, t + 48, "B");
    PoseTexte(o, t + 50, "FR");
    Pose32(o, t + 59, 31);               // points of move 0
    // Unlike the points of a move, the previous cumulative score may be strongly negative, and
    // must come back as it is.
    Pose32(o, t + 474, -10000);
    PoseTexte(o, t + 564, "MARTIN Anne");
    PoseTexte(o, t + 614, "BE");
    const size_t t99 = 2791 + 99 * 617;
    PoseTexte(o, t99, "DERNIER");
    const size_t f = 64491;
    PoseTexte(o, f + 19, "Arbitre");
    // The keys form two arrays of 100 integers, all first players and then all second ones, hence
    // the distance of 400 bytes.
    Pose32(o, f + 59, 17);               // first player key of table 1
    Pose32(o, f + 59 + 400, -1);         // second player key of table 1
    Pose32(o, f + 863, 24);              // tables in use
    o[f + 960] = 3;                      // current move
    PoseTexte(o, f + 1005, "LXD8 Complet.dwl");
    // The joker is entry 0 of the letter table, which directly follows the 32 bytes of the list
    // name: 1005 + 32 = 1037.
    o[f + 1037] = 9;                     // tiles of the joker
    o[f + 1038] = 2;                     // jokers in the bag
    o[f + 1726] = 77;                    // last byte of the youth block
    const std::string chemin = d.Fichier("deux.CLP");
    Ecrit(chemin, o);

    auto p = std::make_unique<Partie>();
    // The record is not blank before the read; the shorter name from the file has to replace this
    // one.
    std::strcpy(p->tables[0].nom, "UN NOM DE PLUS DE TRENTE ET UN CARACTERES");
    ASSERT_EQ(p->LitFichier(chemin.c_str()), 0);
    EXPECT_EQ(p->format, 2);
    EXPECT_STREQ(p->coups[0].solution.mot, "MOT");
    EXPECT_EQ(p->coups[0].solution.score, 64);
    EXPECT_EQ(p->coups[1].joue, 1);
    EXPECT_EQ(p->coups[36].moyenne, 23);
    EXPECT_STREQ(p->tables[0].nom, "MARTIN Paul");
    EXPECT_STREQ(p->tables[0].categorie, "B");
    EXPECT_STREQ(p->tables[0].federation, "FR");
    EXPECT_EQ(p->tables[0].points[0], 31);
    EXPECT_EQ(p->tables[0].cumulPrecedent, -10000);
    EXPECT_STREQ(p->tables[0].nomPartenaire, "MARTIN Anne");
    EXPECT_STREQ(p->tables[0].federationPartenaire, "BE");
    EXPECT_STREQ(p->tables[0].seriePartenaire, "V");   // copied from the table's own
    EXPECT_STREQ(p->tables[0].clubPartenaire, "CLUB");
    EXPECT_STREQ(p->tables[99].nom, "DERNIER");
    EXPECT_STREQ(p->nomArbitre, "Arbitre");
    EXPECT_EQ(p->clesJoueur1[0], 17);
    EXPECT_EQ(p->clesJoueur2[0], -1);
    EXPECT_EQ(p->nbTables, 24);
    EXPECT_EQ(p->coupCourant, 3);
    EXPECT_STREQ(p->nomListe, "LXD8 Complet.dwl");
    EXPECT_EQ(p->lettres[0].nombre, 9);
    EXPECT_EQ(p->lettres[0].dansSac, 2);
    EXPECT_EQ(p->blocJeune[14], 77);

    // A format-2 file cut short is refused, record untouched.
    o.resize(66217);
    // One byte less than the format 2 size is enough for a refusal.
    Ecrit(chemin, o);
    auto q = std::make_unique<Partie>();
    EXPECT_EQ(q->LitFichier(chemin.c_str()), 1);
    EXPECT_EQ(q->format, 0);
}

// Without header, the 37 moves of 80 bytes end at 2960 and the 100 tables of 616 at 64560, leaving
// 1740 bytes of trailer. Integers sit on multiples of four, so offsets drift from the other
// formats at each gap.
TEST(FichierPartie, Format1LuChampParChamp) {
    Dossier d;
    std::vector<uint8_t> o = ImageVide(66300, 1, 64560);
    PoseTexte(o, 3, "PREMIER");
    // The word ends at byte 19, and one unused byte brings the score to 20.
    Pose32(o, 20, 88);                   // score after the gap
    Pose32(o, 32, 5);                    // chosen index
    PoseTexte(o, 36, "ABCDEFG");
    PoseTexte(o, 47, "AB");
    o[58] = 2;
    Pose32(o, 72, 14);                   // sub-top after the gap
    Pose32(o, 36 * 80 + 76, 9);          // average of move 36
    const size_t t = 2960;
    PoseTexte(o, t, "DURAND");
    PoseTexte(o, t + 39, "S");
    PoseTexte(o, t + 42, "CLB");
    PoseTexte(o, t + 48, "12");          // table label
    Pose32(o, t + 56, 40);
    o[t + 278] = 21;                     // decision of move 0
    Pose32(o, t + 316, 40);              // cumul of move 0
    // This value must neither get the file refused nor end up as the previous cumulative score,
    // which is read from offset 476 and expected to be 333.
    Pose32(o, t + 468, -10000);
    Pose32(o, t + 476, 333);
    Pose32(o, t + 484, 1234);
    PoseTexte(o, t + 568, "DURAND Lea");
    const size_t f = 64560;
    PoseTexte(o, f + 19, "Juge");
    Pose32(o, f + 60, 4);
    Pose32(o, f + 864, 2);
    o[f + 963] = 5;                      // current move
    Pose32(o, f + 968, 3);               // sheet left column after the gap
    Pose32(o, f + 1008, 99);
    PoseTexte(o, f + 1016, "LXD6 Complet.dwl");
    // Entries of the letter table take 8 bytes, and A is entry 1, after the joker.
    o[f + 1048 + 8] = 9;                 // tiles of A
    o[f + 1264] = 2;                     // premium: column 0, row 0, letter multiplier
    o[f + 1714] = 1;
    // Two more bytes follow this one before the image ends, unlike in formats 2 and 3 where the
    // youth block comes last.
    o[f + 1737] = 66;                    // last byte of the youth block
    const std::string chemin = d.Fichier("un.CLP");
    Ecrit(chemin, o);

    auto p = std::make_unique<Partie>();
    // Format 1 holds no category, so the read must clear what the record had instead of leaving
    // it.
    std::strcpy(p->tables[0].categorie, "X");
    ASSERT_EQ(p->LitFichier(chemin.c_str()), 0);
    EXPECT_EQ(p->format, 1);
    const Coup& c = p->coups[0];
    EXPECT_STREQ(c.solution.mot, "PREMIER");
    EXPECT_EQ(c.solution.score, 88);
    EXPECT_EQ(c.indexChoisi, 5);
    EXPECT_STREQ(c.tirage, "ABCDEFG");
    EXPECT_STREQ(c.reliquat, "AB");
    EXPECT_EQ(c.nbGardees, 2);
    EXPECT_EQ(c.sousTop, 14);
    EXPECT_EQ(p->coups[36].moyenne, 9);
    const Joueur& j = p->tables[0];
    EXPECT_STREQ(j.nom, "DURAND");
    EXPECT_STREQ(j.libelleTable, "12");
    EXPECT_EQ(j.points[0], 40);
    EXPECT_EQ(j.decisions[0], 21);
    EXPECT_EQ(j.cumuls[0], 40);
    EXPECT_EQ(j.cumulPrecedent, 333);
    EXPECT_EQ(j.totalSerie, 1234);
    EXPECT_STREQ(j.nomPartenaire, "DURAND Lea");
    EXPECT_STREQ(j.seriePartenaire, "S");
    EXPECT_STREQ(j.clubPartenaire, "CLB");
    EXPECT_STREQ(j.categorie, "");       // not in format 1
    EXPECT_STREQ(p->nomArbitre, "Juge");
    EXPECT_EQ(p->clesJoueur1[0], 4);
    EXPECT_EQ(p->nbTables, 2);
    EXPECT_EQ(p->coupCourant, 5);
    EXPECT_EQ(p->colonneGaucheFeuille, 3);
    EXPECT_EQ(p->numeroInscription, 99);
    EXPECT_STREQ(p->nomListe, "LXD6 Complet.dwl");
    EXPECT_EQ(p->lettres[1].nombre, 9);
    EXPECT_EQ(p->MultiplicateurLettre(0, 0), 2);
    EXPECT_EQ(p->minVoyellesConsonnes, 1);
    EXPECT_EQ(p->blocJeune[14], 66);
}

TEST(FichierPartie, CodesDErreurSansToucherLaPartie) {
    Dossier d;
    std::vector<uint8_t> f3 = ImagePartie(Partie());
    // Starts from a copy of the format 3 image; a larger size adds zeros at the end, a smaller one
    // cuts it.
    auto avecEntete = [&](int32_t version, int32_t format, size_t taille) {
        std::vector<uint8_t> o = f3;
        o.resize(taille);
        Pose32(o, 8, version);
        Pose32(o, 12, format);
        return o;
    };
    // One byte more than the format 1 size, the only size at which a file without magic can be a
    // game.
    std::vector<uint8_t> sansMagie(66301, 0);
    std::vector<uint8_t> champFaux = f3;
    champFaux[70491 + 981] = 37;  // current move beyond the last record
    std::vector<uint8_t> texteSansFin = f3;
    // Fills all 32 bytes of the name, so a reader looking for its end would run into the letter
    // table.
    std::memset(&texteSansFin[70491 + 1026], 'A', 32);  // list name without its zero
    std::vector<uint8_t> sacFaux = f3;
    sacFaux[70491 + 1058 + 1] = 1;  // a joker in the bag of a set without jokers
    // One byte of a valid image changed: {offset, value}.
    auto change = [&](size_t decalage, uint8_t valeur) {
        std::vector<uint8_t> o = f3;
        o[decalage] = valeur;
        return o;
    };
    // Starts of move 5, table 3 and the trailer; the cases below add a field's offset to one of
    // these.
    const size_t coup5 = 16 + 5 * 75, table3 = 2791 + 3 * 677, fin = 70491;
    // Code 2 means a version or format number that is not known, even when the size is right. Code
    // 1 covers a wrong size, a cut header or a value out of range, and also format 1 announced by
    // a header. An empty file has its own code, 9.
    const struct {
        const char* nom;
        std::vector<uint8_t> octets;
        int code;
    } cas[] = {
        {"sans magie 66301", sansMagie, 1},
        {"version 6", avecEntete(6, 3, 72239), 2},
        {"format 4", avecEntete(5, 4, 72239), 2},
        {"format 1 avec magie", avecEntete(5, 1, 72239), 1},
        {"format 3 de 72238 octets", avecEntete(5, 3, 72238), 1},
        {"format 3 de 72240 octets", avecEntete(5, 3, 72240), 1},
        {"entete coupee", std::vector<uint8_t>(f3.begin(), f3.begin() + 12), 1},
        {"vide", {}, 9},
        {"coup courant 37", champFaux, 1},
        {"texte sans zero", texteSansFin, 1},
        {"plus dans le sac que de jetons", sacFaux, 1},
        {"points -2", [&] { auto o = f3; Pose32(o, table3 + 89 + 4 * 7, -2); return o; }(), 1},
        {"points -10000", [&] { auto o = f3; Pose32(o, table3 + 89, -10000); return o; }(), 1},
        {"coup tire 2", change(coup5 + 62, 2), 1},
        {"marque de definition 3", change(coup5 + 61, 3), 1},
        {"solution bonus 255", change(coup5 + 28, 255), 1},
        {"table en litige 7", change(table3 + 502, 7), 1},
        {"fin de partie 2", change(fin + 1017, 2), 1},
        {"partie joker 3", change(fin + 13, 3), 1},
        {"lettre compte triple 4", change(fin + 1274 + 2 * (7 * 15 + 3), 4), 1},
        {"mot compte 200", change(fin + 1274 + 2 * (14 * 15 + 14) + 1, 200), 1},
        {"tirage minuscule", change(coup5 + 33, 'a'), 1},
        {"reliquat avec '#'", change(coup5 + 44 + 2, '#'), 1},
    };
    for (const auto& c : cas) {
        const std::string chemin = d.Fichier("cas.CLP");
        Ecrit(chemin, c.octets);
        auto p = std::make_unique<Partie>();
        // A random record makes any partial write visible; on a blank one, a stray zero would go
        // unnoticed.
        Remplit(*p, 7);
        auto avant = std::make_unique<Partie>(*p);
        EXPECT_EQ(p->LitFichier(chemin.c_str()), c.code) << c.nom;
        ExpectEgales(*avant, *p);
        EXPECT_EQ(p->format, 0) << c.nom;
        EXPECT_EQ(p->chargee, 0) << c.nom;
        EXPECT_FALSE(p->ANomFichier()) << c.nom;
    }
    // Codes tied to the path: 6 for no name, 5 for a file that is absent, 7 for one that cannot be
    // created, as missing folders are not made. The failed reads must not leave a name behind, or
    // Ecrit() would not give 6.
    auto p = std::make_unique<Partie>();
    EXPECT_EQ(p->LitFichier(nullptr), 6);
    EXPECT_EQ(p->LitFichier(""), 6);
    EXPECT_EQ(p->LitFichier(d.Fichier("absent.CLP").c_str()), 5);
    EXPECT_EQ(p->EcritFichier(nullptr, 3), 6);
    EXPECT_EQ(p->Ecrit(), 6);
    EXPECT_EQ(p->EcritFichier(d.Fichier("pas/de/dossier.CLP").c_str(), 3), 7);
    // A 66300-byte file without the magic is a format-1 game.
    Ecrit(d.Fichier("f1.CLP"), ImageVide(66300, 1, 64560));
    EXPECT_EQ(p->LitFichier(d.Fichier("f1.CLP").c_str()), 0);
    EXPECT_EQ(p->format, 1);
}

TEST(FichierPartie, EcritureRemplaceSansResteEtNomInsensibleALaCasse) {
    Dossier d;
    auto p = std::make_unique<Partie>();
    const std::string chemin = d.Fichier("Partie.CLP");
    ASSERT_EQ(p->EcritFichier(chemin.c_str(), 3), 0);
    p->coupCourant = 4;
    // The spelling differs from the first write, yet it must replace that file even where the file
    // system tells cases apart.
    ASSERT_EQ(p->EcritFichier(d.Fichier("PARTIE.clp").c_str(), 3), 0);  // same file, other case
    int fichiers = 0;
    for (auto& e : fs::directory_iterator(fs::path(chemin).parent_path())) { (void)e; ++fichiers; }
    // A count of one rules out both a second spelling and a leftover working file.
    EXPECT_EQ(fichiers, 1);
    auto q = std::make_unique<Partie>();
    ASSERT_EQ(q->LitFichier(d.Fichier("partie.Clp").c_str()), 0);
    EXPECT_EQ(q->coupCourant, 4);
}

TEST(FichierPartie, OctetsTronquesOuAleatoiresJamaisDePlantage) {
    const std::vector<uint8_t> f3 = ImagePartie(Partie());
    std::mt19937 g(99);
    auto p = std::make_unique<Partie>();
    // Sizes around the borders of the layout: nothing, inside and at the end of the header, the
    // end of the moves, and one byte short. At 66218 the size fits format 2, but the header still
    // says 3, so it must be refused as well.
    for (size_t n : {size_t(0), size_t(1), size_t(8), size_t(15), size_t(16), size_t(2791), size_t(66217),
                     size_t(66218), size_t(72238)}) {
        const std::vector<uint8_t> tronque(f3.begin(), f3.begin() + static_cast<long>(n));
        EXPECT_NE(LitImagePartie(tronque, *p), 0) << n;
    }
    for (int essai = 0; essai < 200; ++essai) {
        // The tries take turns: random bytes of the format 1 size, then format 3 at its exact
        // size, then format 2 at 66218 to 66227 bytes, of which only the first is right. The last
        // two get a valid header below, so that the reader goes beyond it.
        const size_t taille = essai % 3 == 0 ? 66300 : essai % 3 == 1 ? 72239 : 66218 + g() % 10;
        std::vector<uint8_t> o(taille);
        for (auto& b : o) b = static_cast<uint8_t>(g());
        if (essai % 3 != 0) {
            std::memcpy(o.data(), "KALIMBOR", 8);
            Pose32(o, 8, 5);
            Pose32(o, 12, essai % 3 == 1 ? 3 : 2);
        }
        LitImagePartie(o, *p);  // refused or read; never past the end (sanitizers watch)
    }
    // Random bytes over a valid image: a read either fails or gives a record within limits.
    for (int essai = 0; essai < 200; ++essai) {
        std::vector<uint8_t> o = f3;
        // Offsets start at 16 to keep the header intact. Up to 50 bytes change, fewer if an offset
        // is drawn twice.
        for (int k = 0; k < 50; ++k) o[16 + g() % (o.size() - 16)] = static_cast<uint8_t>(g());
        auto q = std::make_unique<Partie>();
        // A refusal is a good result too; only an accepted image has to keep the limits other code
        // may use as indexes and sizes, such as a current move within the 37 records.
        if (LitImagePartie(o, *q) == 0) {
            EXPECT_LE(q->coupCourant, 36);
            EXPECT_GE(q->coupCourant, 0);
            EXPECT_LE(q->nbTables, 100);
            EXPECT_GE(q->regles.tailleTirage, 2);
            EXPECT_LE(q->regles.tailleTirage, 10);
        }
    }
}
