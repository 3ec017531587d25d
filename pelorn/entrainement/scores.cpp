/*
 * Keeps the high-score file, a plain run of fixed-size records, and the standing of the current
 * session against it. Encode and Decode fix the byte layout; additions and rewrites both produce
 * the whole file again through an atomic write. ScoreSession reads the file in ChargeRecords,
 * which fills the table of best counts, and the later calls compare the block's session counters
 * with that table in memory. ChargeRecords must therefore run again when the level or the lengths
 * change, or the rank is measured against the wrong records.
 */
#include "pelorn/entrainement/scores.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "plateforme/fichiers.h"

namespace pelorn {

namespace {

// Fifteen characters and a closing zero. Encode places the two text fields at 30 and 46, so
// another size would overlap the next field.
constexpr size_t kTailleTexteScore = 16;

// Least significant byte first whatever the machine: 300 gives 2C 01 00 00. The shifts work on the
// unsigned copy, so negative values are stored in two's complement.
void Ecrit32(uint8_t* p, int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(u >> (8 * i));
}
int32_t Lit32(const uint8_t* p) {
    // Each byte is widened to unsigned before its shift; as a plain int, a last byte of 128 or
    // more would overflow at 24 bits.
    return static_cast<int32_t>(uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) |
                                (uint32_t(p[3]) << 24));
}
// Writes no closing zero: it relies on the buffer being zeroed beforehand, as Encode does.
void EcritTexte(uint8_t* p, const std::string& t) {
    const size_t n = std::min(t.size(), kTailleTexteScore - 1);
    std::memcpy(p, t.data(), n);
}
std::string LitTexte(const uint8_t* p) {
    std::string t;
    // At most 15 characters: a field whose zero is missing never runs into the next one.
    for (size_t i = 0; i + 1 < kTailleTexteScore && p[i] != 0; ++i) t += static_cast<char>(p[i]);
    return t;
}

const char* const kNiveaux[] = {("D\xC3\xA9" "butant "), "Amateur ", "Confirm\xC3\xA9 ", "Expert ", "Champion "};

}  // namespace

std::array<uint8_t, kTailleFicheScore> FicheScore::Encode() const {
    // The zero fill matters: it ends the texts and gives a fixed value to bytes 4 to 7 and 17 to
    // 19, which belong to no field.
    std::array<uint8_t, kTailleFicheScore> o{};
    Ecrit32(&o[0], chrono);
    uint64_t bits;
    // The date is copied bit for bit, so it comes back exactly equal and the comparison in
    // ReecritScores can recognise an unchanged record.
    std::memcpy(&bits, &date, sizeof bits);
    for (int i = 0; i < 8; ++i) o[8 + i] = static_cast<uint8_t>(bits >> (8 * i));
    o[16] = longueur;
    Ecrit32(&o[20], secondes);
    Ecrit32(&o[24], mots);
    o[28] = static_cast<uint8_t>(trouvees);
    o[29] = static_cast<uint8_t>(solutions);
    EcritTexte(&o[30], pseudo);
    EcritTexte(&o[46], tirage);
    o[62] = niveau;
    o[63] = marque;
    return o;
}

// Takes no length: the caller must guarantee kTailleFicheScore readable bytes, as both loops over
// the file do.
FicheScore FicheScore::Decode(const uint8_t* o) {
    FicheScore f;
    f.chrono = Lit32(o);
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= uint64_t(o[8 + i]) << (8 * i);
    std::memcpy(&f.date, &bits, sizeof bits);
    f.longueur = o[16];
    f.secondes = Lit32(o + 20);
    f.mots = Lit32(o + 24);
    // These two bytes are signed, so FF is read as -1 and 127 is the largest count that survives
    // the round trip.
    f.trouvees = static_cast<int8_t>(o[28]);
    f.solutions = static_cast<int8_t>(o[29]);
    f.pseudo = LitTexte(o + 30);
    f.tirage = LitTexte(o + 46);
    f.niveau = o[62];
    f.marque = o[63];
    return f;
}

// A single length is stored as it is, a range as two half-bytes: 7 to 7 gives 7, 5 to 9 gives 5 *
// 16 + 9 = 89. With lengths from 2 to 15, a value above 15 therefore means a range, which the
// readers below depend on.
uint8_t CodeLongueur(int longueurMin, int longueurMax) {
    if (longueurMin == longueurMax) return static_cast<uint8_t>(longueurMin);
    return static_cast<uint8_t>(longueurMin * 16 + longueurMax);
}

double DateMaintenant() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // Days from 30 December 1899 to the local date, through the days-from-civil count.
    auto jours = [](int a, unsigned m, unsigned j) {
        // January and February are counted with the year before, so a leap day falls at the end of
        // the year. In doy, 1 March gives 0 and 1 April gives (153 + 2) / 5 = 31.
        a -= m <= 2;
        const int era = (a >= 0 ? a : a - 399) / 400;
        const unsigned yoe = static_cast<unsigned>(a - era * 400);
        const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + j - 1;
        const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        return era * 146097 + static_cast<int>(doe);
    };
    // Only the difference of two counts is used, so the day from which `jours` counts does not
    // matter.
    const int n = jours(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) - jours(1899, 12, 30);
    // The time of day is the fraction: 18:00 is 64800 / 86400.0 = 0.75. An integer divisor would
    // always give 0.
    return n + (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) / 86400.0;
}

std::vector<FicheScore> LitScores(const std::string& chemin) {
    std::vector<FicheScore> fiches;
    const auto octets = plateforme::LitFichier(plateforme::ResoutChemin(chemin));
    if (!octets) return fiches;
    // Stops at the last whole record, so a short tail is ignored. An absent or unreadable file
    // gives an empty list.
    for (size_t p = 0; p + kTailleFicheScore <= octets->size(); p += kTailleFicheScore)
        fiches.push_back(FicheScore::Decode(octets->data() + p));
    return fiches;
}

namespace {
bool AjouteScore(const std::string& reel, const FicheScore& fiche) {
    if (plateforme::EcritureRefusee(reel)) return false;
    // The file is written again whole with its new record (through a temporary file): a save cut
    // short leaves the old one, never a part of a record.
    std::vector<uint8_t> octets;
    if (plateforme::TailleFichier(reel)) {
        auto lus = plateforme::LitFichier(reel);
        // A file that exists but cannot be read must not pass for an empty one: the write below
        // would replace all its records with the new one.
        if (!lus) {
            // Falls back to EACCES so that the noted failure has a cause even when errno holds
            // none.
            plateforme::NoteEchecEcriture(errno != 0 ? errno : EACCES);
            return false;
        }
        octets = std::move(*lus);
    }
    // A short tail left by an interrupted append of an earlier version would shift this record
    // and every later one: the record goes at the last record boundary.
    octets.resize(octets.size() - octets.size() % kTailleFicheScore);
    const auto o = fiche.Encode();
    octets.insert(octets.end(), o.begin(), o.end());
    return plateforme::EcritFichierAtomique(reel, std::span<const uint8_t>(octets.data(), octets.size()));
}
}  // namespace

bool AjouteScoreFichier(const std::string& chemin, const FicheScore& fiche) {
    const std::string reel = plateforme::ResoutChemin(chemin);
    return plateforme::SuitEcriture(reel, AjouteScore(reel, fiche));
}

// Calls `regle` once per record in file order: no value drops the record, a value keeps or
// replaces it. The file is written again even if nothing changed, and a short tail is lost in the
// process.
bool ReecritScores(const std::string& chemin,
                   const std::function<std::optional<FicheScore>(const FicheScore&)>& regle) {
    const std::string reel = plateforme::ResoutChemin(chemin);
    const auto octets = plateforme::LitFichier(reel);
    if (!octets) {
        // No file: nothing to rewrite. A file that is there and cannot be read is a rewrite that
        // failed, told as such.
        const int erreur = errno;
        // errno was copied first because this call may change it. The size tells an absent file, a
        // quiet false, from one that is there but unreadable.
        if (!plateforme::TailleFichier(reel)) return false;
        plateforme::NoteEchecEcriture(erreur != 0 ? erreur : EACCES);
        return plateforme::SuitEcritureDemandee(reel, false);
    }
    std::vector<uint8_t> sortie;
    for (size_t p = 0; p + kTailleFicheScore <= octets->size(); p += kTailleFicheScore) {
        const FicheScore lue = FicheScore::Decode(octets->data() + p);
        const std::optional<FicheScore> gardee = regle(lue);
        if (!gardee) continue;
        // An unchanged record keeps its bytes (unused ones included).
        if (*gardee == lue) sortie.insert(sortie.end(), octets->begin() + p, octets->begin() + p + kTailleFicheScore);
        else {
            // A changed record is encoded afresh, so its bytes outside the fields become zero.
            const auto o = gardee->Encode();
            sortie.insert(sortie.end(), o.begin(), o.end());
        }
    }
    // The rewrites are the deletions the user asks for: each failure is told, however many times
    // the same file refused before.
    return plateforme::SuitEcritureDemandee(
        reel, plateforme::EcritFichierAtomique(reel, std::span<const uint8_t>(sortie.data(), sortie.size())));
}

bool SupprimeScoresMarques(const std::string& chemin) {
    return ReecritScores(chemin, [](const FicheScore& f) -> std::optional<FicheScore> {
        if (f.marque != 0) return std::nullopt;
        return f;
    });
}

bool EffaceMarquesScores(const std::string& chemin) {
    return ReecritScores(chemin, [](const FicheScore& f) -> std::optional<FicheScore> {
        // Works on a copy; a record that had no mark stays equal to the one read and keeps its
        // bytes.
        FicheScore g = f;
        g.marque = 0;
        return g;
    });
}

void NotePresence(std::array<std::array<uint8_t, 16>, kNbNiveaux>& presents, const FicheScore& f) {
    // Marked records do not count. The other two tests protect the indexes: a level past the
    // table, or a length below 2, which would make the slot negative.
    if (f.marque != 0 || f.niveau >= kNbNiveaux || f.longueur < 2) return;
    // Slots 0 to 13 stand for lengths 2 to 15, so length 7 goes to slot 5. Slot 15 takes the
    // ranges and slot 14 says that the level has at least one record.
    presents[f.niveau][f.longueur > 15 ? 15 : f.longueur - 2] = 1;
    presents[f.niveau][14] = 1;
}

BoutonsLongueur BoutonsLongueurActifs(const std::array<uint8_t, 16>& p) {
    BoutonsLongueur b;
    b.deuxTrois = p[0] || p[1];
    for (int i = 0; i < 6; ++i) b.quatreANeuf[i] = p[2 + i] != 0;
    // Slots 8 to 13 are lengths 10 to 15. The end is exclusive, which keeps out slot 14, set for
    // any length.
    b.dixEtPlus = std::any_of(p.begin() + 8, p.begin() + 14, [](uint8_t x) { return x != 0; });
    b.tous = p[14] != 0;
    b.mixtes = p[15] != 0;
    return b;
}

void ScoreSession::ChargeRecords(const std::string& cheminScores, const BlocParametres& b,
                                 const std::array<int32_t, 5>& tempsNiveau) {
    const int lmin = b.Octet(champ::LongueurMin), lmax = b.Octet(champ::LongueurMax);
    const bool mixte = lmin != lmax;
    const int niveau = b.Octet(champ::Niveau);
    meilleurs.fill(0);
    for (auto& ligne : presents) ligne.fill(0);
    std::vector<int32_t> comptes;
    for (const FicheScore& f : LitScores(cheminScores)) {
        // Damaged records never index the tables.
        if (f.marque != 0 || f.niveau >= kNbNiveaux || f.longueur < 2) continue;
        // All ranges share one table: a session on 5 to 9 letters is ranked with those on 2 to 15.
        // A single length is compared with its own records only.
        if (f.niveau == niveau && ((mixte && f.longueur > 15) || (!mixte && f.longueur == lmin)))
            comptes.push_back(f.mots);
        NotePresence(presents, f);
    }
    std::sort(comptes.begin(), comptes.end(), std::greater<>());
    // Places without a record keep the 0 set above.
    for (size_t i = 0; i < comptes.size() && i < meilleurs.size(); ++i) meilleurs[i] = comptes[i];
    niveauTexte.clear();
    // Gives "Expert 12s" with the default times; a level outside the table leaves the text empty.
    if (niveau < kNbNiveaux) niveauTexte = std::string(kNiveaux[niveau]) + std::to_string(tempsNiveau[niveau]) + "s";
    char texte[32];
    std::snprintf(texte, sizeof texte, "Record = %4d", meilleurs[0]);
    affichage.record = texte;
    // Comes last because a session already in the lead replaces the record text just written. The
    // result is not used, so loading asks for no sound.
    AfficheScore(b);
}

// Returns true when the record sound is due, not when the display changed.
bool ScoreSession::AfficheScore(const BlocParametres& b) {
    const int32_t mots = b.Entier(champ::MotsSession);
    // Also protects the division below from a zero count.
    if (mots == 0) return false;
    affichage.scoreRouge = false;
    char texte[32];
    // Two decimals, padded with a zero to five characters: 45 seconds over 10 words give "04.50".
    std::snprintf(texte, sizeof texte, "%05.02f", double(b.Entier(champ::SecondesSession)) / mots);
    affichage.moyenne = texte;
    affichage.nbMots = std::to_string(mots);
    // While the table has free places its last entry is 0, so a positive count does not stop here.
    if (mots < meilleurs[kNbMeilleurs - 1]) {
        affichage.rang = ">50";
        return false;
    }
    int r = 1;
    while (r - 1 < kNbMeilleurs && meilleurs[r - 1] > mots) ++r;
    // The rank is one more than the number of strictly greater entries: against 30, 20, 20, a
    // count of 20 ranks second and 30 ranks first, so equalling the record is enough.
    affichage.rang = std::to_string(r);
    affichage.rangRouge = r == 1;
    if (r != 1) return false;
    // Must be computed before recordRouge is set below: the flag's earlier value limits the sound
    // to the moment the record is taken, and the reverse order would silence it for good.
    const bool son = !affichage.recordRouge && !b.Octet(champ::Silence) && mots >= 10;
    std::snprintf(texte, sizeof texte, "Record = %4d", mots);
    affichage.record = texte;
    affichage.recordRouge = true;
    return son;
}

void ScoreSession::DebutTirage(const BlocParametres& b) {
    // Once the session has a word, its figures stay on display from one draw to the next.
    if (b.Entier(champ::MotsSession) != 0) return;
    affichage.nbMots = affichage.rang = affichage.moyenne = "-";
    affichage.recordRouge = false;
}

void ScoreSession::SessionEnAttente() {
    affichage.nbMots = "0";
    affichage.moyenne = "-";
    affichage.scoreRouge = false;
    affichage.rang = "-";
    affichage.rangRouge = false;
    affichage.recordRouge = false;
}

// A rank depends on the options, so it is cleared while the session has no word yet; a session
// under way keeps its own.
void ScoreSession::OptionsChangees(const BlocParametres& b) {
    if (b.Entier(champ::MotsSession) != 0) return;
    affichage.rang = "-";
    affichage.rangRouge = false;
    affichage.recordRouge = false;
}

bool ScoreSession::MotTrouve(BlocParametres& b, int32_t secondes) {
    // Both counters are updated before AfficheScore, which reads them back from the block for the
    // average and the rank.
    b.FixeEntier(champ::MotsSession, b.Entier(champ::MotsSession) + 1);
    b.FixeEntier(champ::SecondesSession, b.Entier(champ::SecondesSession) + secondes);
    return AfficheScore(b);
}

void ScoreSession::InsereRecord(const BlocParametres& b, int lettres) {
    const int32_t mots = b.Entier(champ::MotsSession);
    // The first entry not above the count is the insertion point, which keeps the table in
    // descending order. If all entries are greater, the table stays as it is.
    auto it = std::find_if(meilleurs.begin(), meilleurs.end(), [&](int32_t m) { return m <= mots; });
    if (it != meilleurs.end()) {
        // Shifts the tail one place down and drops the last entry: 30, 20, 10 with 20 becomes 30,
        // 20, 20. The move runs backward because the ranges overlap; a forward one would repeat
        // the first value.
        std::move_backward(it, meilleurs.end() - 1, meilleurs.end());
        *it = mots;
    }
    const int niveau = b.Octet(champ::Niveau);
    // `lettres` is a plain number of letters, not a CodeLongueur value, and the bounds keep it
    // within slots 0 to 13.
    if (niveau < kNbNiveaux && lettres >= 2 && lettres <= 15) {
        presents[niveau][lettres - 2] = 1;
        presents[niveau][14] = 1;
    }
}

}  // namespace pelorn
