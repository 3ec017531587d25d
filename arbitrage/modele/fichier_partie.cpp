// Saved-game file. All integers 32-bit little-endian signed; strings fixed-width, zero-ended
// inside the field (Windows-1252). Formats 2 and 3 are packed; format 1 (read only) keeps the
// alignment gaps between the fields of its records: present in the file, never read.
//
// Format 3 (written), 72239 bytes; format 2, 66218 bytes:
//   0 magic "KALIMBOR" (8) | 8 version 5 | 12 format (2 or 3)
//   16    37 move records of 75 bytes
//   2791  100 table records of 677 bytes (format 2: 617)
//   70491 trailer of 1748 bytes (format 2: 64491, 1727 bytes)
// Format 1, exactly 66300 bytes, no header: 37 moves of 80 bytes at 0, 100 tables of 616 bytes
// at 2960, trailer of 1740 bytes at 64560.
//
// Move record (formats 2 and 3; format 1 offsets in brackets):
//   0 direction  1 row  2 column  3 word (16)  [gap 19]  19 [20] score  23 [24] joker mask
//   27 [28] second-graph flag  28 [29] bonus flag  [gap 30-31]  29 [32] chosen index
//   33 [36] rack (11)  44 [47] remainder (11)  55 [58] kept count  56 [59] rejected
//   57 [60] cumulated top  61..66 [64..69] definition mark, drawn, searched, played,
//   points complete, youth off-level  [gap 70-71]  67 [72] sub-top  71 [76] average
//
// Table record, format 3 (format 2 / format 1 offsets in brackets):
//   0 name 61 [31/31]  61 [31/31] licence 8  69 [39/39] series 3  72 [42/42] club 6
//   78 [48/-] category 2  80 [50/-] federation 3  83 [53/48] table label 5
//   88 [58/53] fixed table  [format 1 gap 54-55]  89 [59/56] points 37 x 4
//   237 [207/204] solo marks 37  274 [244/241] modified marks 37  311 [281/278] decisions 37
//   [format 1 gap 315]  348 [318/316] cumulated points 37 x 4  496 [466/464] warnings
//   497 [467/465] warning points (signed)  [f1 gap]  498 [468/468] claimed cumul
//   502 [472/472] dispute  503 [473/473] open player  [f1 gap]  504 [474/476] previous cumul
//   508 [478/480] cumulative rank (signed)  509 [479/481] print mark  [f1 gap]
//   510 [480/484] series total  514 [484/488] series ranks, scores, order, points (4 x 5 x 4)
//   594 [564/568] partner name 61 [31/31]  655 [595/599] partner licence 8
//   663 partner series 3, 666 partner club 6 [formats 1, 2: 9 bytes at 603/607, not read]
//   672 [612/-] partner category 2  674 [614/-] partner federation 3
//
// Trailer, format 3 (format 2 = format 3 - 21 from the first player keys on; format 1 in
// brackets where it differs):
//   0 rules, 19 bytes: rack size, most placed, bonus on x3, bonus lengths x3, bonus values x3
//     (signed), game type, game style, joker game, 7-of-8 game, pairs game, series game number,
//     series game count, series start flag
//   19 arbiter name 61 [40; format 1 gap 59]  80 [60] first player keys 100 x 4
//   480 [460] second player keys  880 [860] registration page  884 [864] tables in use
//   888 [868] registered entries  892 [872] fixed tables  893 [873] tables out of play
//   [gap]  894 [876] registration count  898 [880] ranking count  902 [884] club code 1 (6)
//   908 [890] club code 2  914 [896] team name 1 (25)  939 [921] team name 2  964 [946] team
//   slots 16  980 [962] team size  981 [963] current move (signed)  982 [964] sheet table
//   (signed)  [gap]  983 [968] sheet left column  987 [972] sheet top row  991 [976] displayed
//   move (signed)  992 [977] all entries complete  [gap]  993 [980] dispute count
//   997 [984] series tops 5 x 4  1017 [1004] game over  [gap]  1018 [1008] registration number
//   1022 [1012] free warnings  1023 warning penalty  1024 solo value  1025 list kind
//   1026 [1016] list name 32  1058 [1048] letters 27 x {tiles, in bag, value (signed), spare,
//   32-bit value}  1274 [1264] premium grid 15 x 15 x {letter, word}  1724 [1714] minimum vowels
//   and consonants  1725 minimum change move  1726 parameter modes 5  1731 [1721] youth game
//   1732 youth byte  1733 [1723] youth block 15  [format 1: 2 final bytes]
#include "arbitrage/modele/fichier_partie.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <string>

#include "plateforme/fichiers.h"

namespace zozodurad {

namespace {

constexpr size_t kTailleEntete = 16;
constexpr size_t kTailleCoup23 = 75, kTailleCoup1 = 80;
constexpr size_t kTailleTable3 = 677, kTailleTable2 = 617, kTailleTable1 = 616;
constexpr size_t kTailleFin3 = 1748, kTailleFin2 = 1727, kTailleFin1 = 1740;

constexpr size_t TailleCoup(int f) { return f == 1 ? kTailleCoup1 : kTailleCoup23; }
constexpr size_t TailleTable(int f) { return f == 1 ? kTailleTable1 : f == 2 ? kTailleTable2 : kTailleTable3; }
constexpr size_t TailleFin(int f) { return f == 1 ? kTailleFin1 : f == 2 ? kTailleFin2 : kTailleFin3; }
constexpr size_t DebutCoups(int f) { return f == 1 ? 0 : kTailleEntete; }
constexpr size_t DebutTables(int f) { return DebutCoups(f) + kNbCoups * TailleCoup(f); }
constexpr size_t DebutFin(int f) { return DebutTables(f) + kNbTables * TailleTable(f); }

static_assert(DebutTables(3) == 2791 && DebutFin(3) == 70491);
static_assert(DebutFin(3) + kTailleFin3 == kTailleFormat3);
static_assert(DebutFin(2) == 64491 && DebutFin(2) + kTailleFin2 == kTailleFormat2);
static_assert(DebutTables(1) == 2960 && DebutFin(1) == 64560 && DebutFin(1) + kTailleFin1 == kTailleFormat1);

uint32_t Lit32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// Copies the fields out of an image; a string field without its zero spoils the read.
class Lecteur {
public:
    Lecteur(std::span<const uint8_t> octets, size_t pos) : o_(octets), pos_(pos) {}
    void u8(uint8_t& v) { v = o_[pos_++]; }
    void i8(int8_t& v) { v = static_cast<int8_t>(o_[pos_++]); }
    void u32(uint32_t& v) { v = Lit32(&o_[pos_]); pos_ += 4; }
    void i32(int32_t& v) { v = static_cast<int32_t>(Lit32(&o_[pos_])); pos_ += 4; }
    template <size_t N> void u8(uint8_t (&t)[N]) { for (auto& v : t) u8(v); }
    template <size_t N> void i8(int8_t (&t)[N]) { for (auto& v : t) i8(v); }
    template <size_t N> void i32(int32_t (&t)[N]) { for (auto& v : t) i32(v); }
    template <class E> void enumeration(E& e) { e = static_cast<E>(o_[pos_++]); }
    // Fills the first `largeur` bytes of the field; the rest of it is kept.
    template <size_t N> void texte(char (&champ)[N], size_t largeur = N) {
        static_assert(N > 0);
        std::memcpy(champ, &o_[pos_], largeur);
        if (std::memchr(champ, 0, largeur) == nullptr) sain_ = false;
        pos_ += largeur;
    }
    void saut(size_t n) { pos_ += n; }
    void place(size_t attendu) { if (pos_ != attendu) sain_ = false; }
    bool sain() const { return sain_; }

private:
    std::span<const uint8_t> o_;
    size_t pos_;
    bool sain_ = true;
};

// Writes the fields into a format-3 image. A string that lost its zero is cut at its width.
class Ecrivain {
public:
    explicit Ecrivain(std::vector<uint8_t>& o) : o_(o) {}
    void u8(const uint8_t& v) { o_.push_back(v); }
    void i8(const int8_t& v) { o_.push_back(static_cast<uint8_t>(v)); }
    void u32(const uint32_t& v) { for (int i = 0; i < 4; ++i) o_.push_back(static_cast<uint8_t>(v >> (8 * i))); }
    void i32(const int32_t& v) { u32(static_cast<uint32_t>(v)); }
    template <size_t N> void u8(const uint8_t (&t)[N]) { for (auto& v : t) u8(v); }
    template <size_t N> void i8(const int8_t (&t)[N]) { for (auto& v : t) i8(v); }
    template <size_t N> void i32(const int32_t (&t)[N]) { for (auto& v : t) i32(v); }
    template <class E> void enumeration(const E& e) { o_.push_back(static_cast<uint8_t>(e)); }
    template <size_t N> void texte(const char (&champ)[N], size_t largeur = N) {
        for (size_t i = 0; i < largeur; ++i) o_.push_back(static_cast<uint8_t>(champ[i]));
        o_.back() = 0;
    }
    void saut(size_t n) { o_.insert(o_.end(), n, 0); }
    void place(size_t) {}
    bool sain() const { return true; }

private:
    std::vector<uint8_t>& o_;
};

// One walk of the fields serves the reader and the writer, so both follow the same layout.
// C, J and P are the record types, const for the writer.
template <class F, class C>
void ChampsCoup(F& f, C& c, int fmt) {
    auto& s = c.solution;
    f.u8(s.direction);
    f.u8(s.ligne);
    f.u8(s.colonne);
    f.texte(s.mot);
    if (fmt == 1) f.saut(1);
    f.i32(s.score);
    f.u32(s.masqueJoker);
    f.u8(s.graphe2);
    f.u8(s.bonus);
    if (fmt == 1) f.saut(2);
    f.i32(c.indexChoisi);
    f.texte(c.tirage);
    f.texte(c.reliquat);
    f.u8(c.nbGardees);
    f.u8(c.rejete);
    f.i32(c.topCumule);
    f.u8(c.marqueDefinition);
    f.u8(c.tire);
    f.u8(c.cherche);
    f.u8(c.joue);
    f.u8(c.pointsComplets);
    f.u8(c.horsNiveauJeune);
    if (fmt == 1) f.saut(2);
    f.i32(c.sousTop);
    f.i32(c.moyenne);
}

template <class F, class J>
void ChampsJoueur(F& f, J& j, int fmt) {
    const size_t nom = fmt == 3 ? sizeof j.nom : 31;
    f.texte(j.nom, nom);
    f.texte(j.licence);
    f.texte(j.serie);
    f.texte(j.club);
    if (fmt >= 2) {
        f.texte(j.categorie);
        f.texte(j.federation);
    }
    f.texte(j.libelleTable);
    f.u8(j.tableFixe);
    if (fmt == 1) f.saut(2);
    f.i32(j.points);
    f.u8(j.solos);
    f.u8(j.modifies);
    f.u8(j.decisions);
    if (fmt == 1) f.saut(1);
    f.i32(j.cumuls);
    f.u8(j.avertissements);
    f.i8(j.pointsAvertissements);
    if (fmt == 1) f.saut(2);
    f.i32(j.cumulReclame);
    f.u8(j.litige);
    f.u8(j.joueurOpen);
    if (fmt == 1) f.saut(2);
    f.i32(j.cumulPrecedent);
    f.i8(j.rangCumul);
    f.u8(j.marqueImpression);
    if (fmt == 1) f.saut(2);
    f.i32(j.totalSerie);
    f.i32(j.rangsSerie);
    f.i32(j.scoresSerie);
    f.i32(j.ordreSerie);
    f.i32(j.pointsSerie);
    f.texte(j.nomPartenaire, nom);
    f.texte(j.licencePartenaire);
    if (fmt == 3) {
        f.texte(j.seriePartenaire);
        f.texte(j.clubPartenaire);
    } else {
        f.saut(9);
    }
    if (fmt >= 2) {
        f.texte(j.categoriePartenaire);
        f.texte(j.federationPartenaire);
    }
}

template <class F, class P>
void ChampsFin(F& f, P& p, int fmt) {
    auto& r = p.regles;
    f.u8(r.tailleTirage);
    f.u8(r.maxPlacees);
    f.u8(r.bonusActif);
    f.u8(r.bonusLongueur);
    f.i8(r.bonusValeur);
    f.enumeration(r.type);
    f.enumeration(r.style);
    f.u8(r.partieJoker);
    f.u8(r.septSurHuit);
    f.u8(r.partiePaires);
    f.u8(r.numeroPartieSerie);
    f.u8(r.nbPartiesSerie);
    f.u8(r.debutSerie);
    f.texte(p.nomArbitre, fmt == 3 ? sizeof p.nomArbitre : 40);
    if (fmt == 1) f.saut(1);
    f.i32(p.clesJoueur1);
    f.i32(p.clesJoueur2);
    f.i32(p.pageInscription);
    f.i32(p.nbTables);
    f.i32(p.nbInscrits);
    f.u8(p.nbTablesFixes);
    f.u8(p.nbTablesHorsJeu);
    if (fmt == 1) f.saut(2);
    f.i32(p.compteInscription);
    f.i32(p.compteClassement);
    f.texte(p.codeClub1);
    f.texte(p.codeClub2);
    f.texte(p.nomEquipe1);
    f.texte(p.nomEquipe2);
    f.u8(p.equipeLignes);
    f.u8(p.tailleEquipe);
    f.i8(p.coupCourant);
    f.i8(p.tableFeuille);
    if (fmt == 1) f.saut(3);
    f.i32(p.colonneGaucheFeuille);
    f.i32(p.ligneHautFeuille);
    f.i8(p.coupAffiche);
    f.u8(p.saisiesCompletes);
    if (fmt == 1) f.saut(2);
    f.i32(p.nbLitiges);
    f.i32(p.topsSerie);
    f.u8(p.finPartie);
    if (fmt == 1) f.saut(3);
    f.i32(p.numeroInscription);
    f.u8(p.avertissementsGratuits);
    f.u8(p.penaliteAvertissement);
    f.u8(p.valeurSolo);
    f.u8(p.typeListe);
    f.texte(p.nomListe);
    for (auto& l : p.lettres) {
        f.u8(l.nombre);
        f.u8(l.dansSac);
        f.i8(l.valeur);
        f.u8(l.reserve);
        f.i32(l.complement);
    }
    for (auto& groupe : p.primes)
        for (auto& paire : groupe) f.u8(paire);
    f.u8(p.minVoyellesConsonnes);
    f.u8(p.coupChangementMinimum);
    f.u8(p.modesParametres);
    f.u8(p.partieJeune);
    f.u8(p.niveauJeune);
    f.u8(p.blocJeune);
    if (fmt == 1) f.saut(2);
}

template <class F, class P>
void ChampsPartie(F& f, P& p, int fmt) {
    for (int i = 0; i < kNbCoups; ++i) {
        ChampsCoup(f, p.coups[i], fmt);
        f.place(DebutCoups(fmt) + (i + 1) * TailleCoup(fmt));
    }
    for (int i = 0; i < kNbTables; ++i) {
        ChampsJoueur(f, p.tables[i], fmt);
        f.place(DebutTables(fmt) + (i + 1) * TailleTable(fmt));
    }
    ChampsFin(f, p, fmt);
    f.place(DebutFin(fmt) + TailleFin(fmt));
}

bool DansIntervalle(int v, int min, int max) { return v >= min && v <= max; }

bool Drapeau(uint8_t v) { return v <= 1; }

// A rack or remainder holds letters A to Z, jokers and empty slots, nothing else.
bool TirageSain(const char (&t)[kTailleTirage]) {
    for (char c : t)
        if (c != 0 && c != kCarJoker && !(c >= 'A' && c <= 'Z')) return false;
    return true;
}

// The fields that other code uses as an index, a count or a size. A record that breaks one is
// refused rather than used.
bool ChampsDansLimites(const Partie& p) {
    if (!DansIntervalle(p.coupCourant, 0, kNbCoups - 1)) return false;
    if (!DansIntervalle(p.coupAffiche, 0, kNbCoups - 1)) return false;
    if (!DansIntervalle(p.tableFeuille, -1, kNbTables - 1)) return false;
    if (!DansIntervalle(p.nbTables, 0, kNbTables)) return false;
    if (!DansIntervalle(p.nbInscrits, 0, 2 * kNbTables)) return false;
    if (!DansIntervalle(p.regles.tailleTirage, 2, kMaxLettresTirage)) return false;
    if (!DansIntervalle(p.regles.maxPlacees, 1, kTailleGrille)) return false;
    if (!DansIntervalle(static_cast<int>(p.regles.type), 0, 6)) return false;
    if (!DansIntervalle(static_cast<int>(p.regles.style), 0, 3)) return false;
    if (p.regles.numeroPartieSerie > kNbPartiesSerie) return false;
    if (p.regles.nbPartiesSerie > kNbPartiesSerie) return false;
    if (p.tailleEquipe > kNbLignesEquipes / 2) return false;
    int jetons = 0;
    for (const TableLettres& l : p.lettres) {
        if (l.dansSac > l.nombre) return false;
        jetons += l.nombre;
    }
    if (jetons > kJetonsMaxSac) return false;
    for (const Coup& c : p.coups) {
        if (c.nbGardees > kMaxLettresTirage) return false;
        if (!DansIntervalle(c.indexChoisi, -1, kNbSolutionsCoup - 1)) return false;
        if (c.solution.direction > 1 || c.solution.ligne >= kTailleGrille ||
            c.solution.colonne >= kTailleGrille)
            return false;
        for (uint8_t f : {c.solution.graphe2, c.solution.bonus, c.rejete, c.marqueDefinition, c.tire, c.cherche,
                          c.joue, c.pointsComplets, c.horsNiveauJeune})
            if (!Drapeau(f)) return false;
        if (!TirageSain(c.tirage) || !TirageSain(c.reliquat)) return false;
    }
    for (const Joueur& j : p.tables) {
        for (int32_t points : j.points)
            if (points < -1) return false;
        for (uint8_t f : {j.tableFixe, j.litige, j.joueurOpen})
            if (!Drapeau(f)) return false;
    }
    const Regles& r = p.regles;
    for (uint8_t f : {r.bonusActif[0], r.bonusActif[1], r.bonusActif[2], r.partieJoker, r.septSurHuit,
                      r.partiePaires, r.debutSerie, p.finPartie, p.saisiesCompletes, p.partieJeune})
        if (!Drapeau(f)) return false;
    // Multipliers 0 to 3 (a word multiplier of 0 marks a square off the board).
    for (const auto& groupe : p.primes)
        for (const auto& paire : groupe)
            if (paire[0] > kMultiplicateurMax || paire[1] > kMultiplicateurMax) return false;
    return true;
}

}  // namespace

std::vector<uint8_t> ImagePartie(const Partie& partie) {
    std::vector<uint8_t> o;
    o.reserve(kTailleFormat3);
    o.insert(o.end(), std::begin(kMagiePartie), std::end(kMagiePartie));
    Ecrivain e(o);
    e.i32(kVersionFichierPartie);
    e.i32(3);
    ChampsPartie(e, partie, 3);
    return o;
}

int LitImagePartie(std::span<const uint8_t> octets, Partie& partie, int* formatLu) {
    if (octets.empty()) return kFichierVide;
    int fmt;
    if (octets.size() < sizeof kMagiePartie ||
        std::memcmp(octets.data(), kMagiePartie, sizeof kMagiePartie) != 0) {
        if (octets.size() != kTailleFormat1) return kPasUnePartie;
        fmt = 1;
    } else {
        // A file cut inside its header is no saved game.
        if (octets.size() < kTailleEntete) return kPasUnePartie;
        if (static_cast<int32_t>(Lit32(&octets[8])) != kVersionFichierPartie) return kVersionPlusRecente;
        const int32_t f = static_cast<int32_t>(Lit32(&octets[12]));
        if (f < 2) return kPasUnePartie;
        if (f > 3) return kVersionPlusRecente;
        fmt = f;
        if (fmt == 3 && octets.size() != kTailleFormat3) return kPasUnePartie;
        // Format 2 has no size of its own to check; a file shorter than its records is refused.
        if (fmt == 2 && octets.size() < kTailleFormat2) return kPasUnePartie;
    }

    std::unique_ptr<Partie> copie;
    try {
        copie = std::make_unique<Partie>(partie);
    } catch (const std::bad_alloc&) {
        return kMemoireInsuffisante;
    }
    Lecteur l(octets, DebutCoups(fmt));
    ChampsPartie(l, *copie, fmt);
    if (!l.sain()) return kPasUnePartie;
    if (fmt < 3) {
        for (Joueur& j : copie->tables) {
            std::memcpy(j.seriePartenaire, j.serie, sizeof j.serie);
            std::memcpy(j.clubPartenaire, j.club, sizeof j.club);
            if (fmt == 1) j.categorie[0] = j.federation[0] = j.categoriePartenaire[0] = j.federationPartenaire[0] = 0;
        }
    }
    if (!ChampsDansLimites(*copie)) return kPasUnePartie;
    partie = std::move(*copie);
    if (formatLu) *formatLu = fmt;
    return kPartieLue;
}

int Partie::LitFichier(const char* chemin) {
    if (chemin == nullptr || *chemin == 0) return kSansNomFichier;
    const std::string vrai = plateforme::ResoutChemin(chemin);
    std::error_code ec;
    const auto etat = std::filesystem::status(vrai, ec);
    if (!std::filesystem::exists(etat)) return kPartieIntrouvable;
    if (!std::filesystem::is_regular_file(etat)) return kOuvertureImpossible;
    std::optional<std::vector<uint8_t>> octets;
    try {
        octets = plateforme::LitFichier(vrai, kTailleMaxPartie);
    } catch (const std::bad_alloc&) {
        return kMemoireInsuffisante;
    }
    if (!octets) return kOuvertureImpossible;
    if (octets->empty()) return kFichierVide;
    if (octets->size() > kTailleMaxPartie) return kPasUnePartie;
    int fmt = 0;
    const int code = LitImagePartie(*octets, *this, &fmt);
    if (code != kPartieLue) return code;
    format = fmt;
    chargee = 1;
    NommeFichier(chemin);
    return kPartieLue;
}

int Partie::EcritFichier(const char* chemin, int /*format: always 3*/) {
    std::string cible;
    if (chemin != nullptr && *chemin != 0)
        cible = chemin;
    else if (nomFichier_)
        cible = *nomFichier_;
    if (cible.empty()) return kSansNomFichier;
    const std::vector<uint8_t> image = ImagePartie(*this);
    if (!plateforme::EcritFichierAtomique(plateforme::ResoutChemin(cible), image)) return kOuvertureImpossible;
    return kPartieLue;
}

int Partie::Ecrit() { return EcritFichier(nullptr, 3); }

}  // namespace zozodurad
