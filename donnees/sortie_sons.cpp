// The sounds of folder "son", synthesised: every sound is a few tones, each with its own
// frequency, length, loudness and envelope, mixed into 16-bit mono PCM.
#include "donnees/sortie_sons.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "plateforme/fichiers.h"
#include "plateforme/qt/noms_sons.h"

namespace donnees {

namespace {

constexpr double kPi = 3.14159265358979323846;

enum class Enveloppe {
    Plate,    // short attack and release
    Cloche,   // struck: decays exponentially
};

// Notes may overlap, in which case their samples add up. Entries that leave out the last value get
// the Plate envelope.
struct Note {
    double debut;      // seconds
    double duree;      // seconds
    double frequence;  // Hz at the start
    double fin;        // Hz at the end (a glide when it differs)
    double volume;     // 0 to 1
    Enveloppe enveloppe = Enveloppe::Plate;
};

// Returns a copy of the score for a sound name, or no notes for an unknown name, which
// SonSynthetise turns into an empty result.
std::vector<Note> Partition(const std::string& nom) {
    using namespace plateforme::qt;
    const Enveloppe C = Enveloppe::Cloche;
    static const std::map<std::string, std::vector<Note>> kPartitions = {
        {kSonAttention1, {{0.00, 0.08, 880, 880, 0.5}, {0.12, 0.08, 880, 880, 0.5}}},
        {kSonAttention2, {{0.00, 0.10, 660, 660, 0.5}, {0.12, 0.14, 440, 440, 0.5}}},
        {kSonDernierAvertissement, {{0.00, 0.09, 990, 990, 0.5}, {0.14, 0.09, 990, 990, 0.5}, {0.28, 0.20, 990, 990, 0.5}}},
        {kSonHighScore,
         {{0.00, 0.12, 523.25, 523.25, 0.4}, {0.13, 0.12, 659.25, 659.25, 0.4}, {0.26, 0.12, 783.99, 783.99, 0.4},
          {0.39, 0.35, 1046.5, 1046.5, 0.4, C}}},
        {kSonLettreEpuisee, {{0.00, 0.18, 220, 200, 0.5}}},
        {kSonPerdu, {{0.00, 0.60, 440, 220, 0.45}}},
        {kSonPrendUneLettre, {{0.00, 0.04, 1200, 900, 0.4}}},
        {kSonPenalite, {{0.00, 0.18, 330, 330, 0.5}, {0.22, 0.30, 262, 262, 0.5}}},
        {kSonSonnerie1, {{0.00, 1.00, 880, 880, 0.45, C}, {0.00, 1.00, 2217, 2217, 0.12, C}}},
        {kSonSonnerie2,
         {{0.00, 0.80, 880, 880, 0.45, C}, {0.00, 0.80, 2217, 2217, 0.12, C}, {0.80, 1.00, 880, 880, 0.45, C},
          {0.80, 1.00, 2217, 2217, 0.12, C}}},
        {kSonTicTac, {{0.00, 0.025, 2000, 2000, 0.5}, {0.50, 0.025, 1500, 1500, 0.5}}},
        {kSonTick, {{0.00, 0.03, 2000, 2000, 0.5}}},
    };
    const auto it = kPartitions.find(nom);
    return it != kPartitions.end() ? it->second : std::vector<Note>();
}

double Amplitude(const Note& n, double t) {
    if (n.enveloppe == Enveloppe::Cloche) return std::exp(-5.0 * t / n.duree) * std::min(1.0, t / 0.003);
    constexpr double kAttaque = 0.005, kRelache = 0.010;
    return std::min({1.0, t / kAttaque, (n.duree - t) / kRelache});
}

// WAV fields and samples are little-endian; shifting the bytes out gives that order whatever the
// host's own.
void Ecrit16(std::vector<uint8_t>& o, uint16_t v) {
    o.push_back(static_cast<uint8_t>(v & 0xFF));
    o.push_back(static_cast<uint8_t>(v >> 8));
}
void Ecrit32(std::vector<uint8_t>& o, uint32_t v) {
    for (int i = 0; i < 4; ++i) o.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
}

}  // namespace

std::vector<uint8_t> SonSynthetise(const std::string& nom) {
    const std::vector<Note> notes = Partition(nom);
    if (notes.empty()) return {};
    double duree = 0;
    for (const Note& n : notes) duree = std::max(duree, n.debut + n.duree);
    // The sound lasts until its latest note ends, plus 0.02 s of silence: kSonTick, one 0.03 s
    // note, takes 0.05 s.
    const auto nbEchantillons = static_cast<uint32_t>(std::ceil((duree + 0.02) * kFrequenceSons));
    std::vector<double> mix(nbEchantillons, 0.0);
    for (const Note& n : notes) {
        const auto premier = static_cast<uint32_t>(n.debut * kFrequenceSons);
        const auto longueur = static_cast<uint32_t>(n.duree * kFrequenceSons);
        double phase = 0;
        for (uint32_t i = 0; i < longueur && premier + i < nbEchantillons; ++i) {
            const double t = static_cast<double>(i) / kFrequenceSons;
            // Linear glide: kSonPerdu goes from 440 to 220 Hz in 0.6 s, so it is at 330 Hz after
            // 0.3 s. The phase is summed sample by sample because sin(2πft) with a moving f would
            // slide twice as far, down to 0 Hz here.
            const double f = n.frequence + (n.fin - n.frequence) * t / n.duree;
            phase += 2 * kPi * f / kFrequenceSons;
            mix[premier + i] += n.volume * Amplitude(n, t) * std::sin(phase);
        }
    }
    std::vector<uint8_t> o;
    const uint32_t donnees = nbEchantillons * 2;
    o.reserve(44 + donnees);
    const char* riff = "RIFF";
    o.insert(o.end(), riff, riff + 4);
    // The RIFF size leaves out its own 8-byte header: 44 + donnees - 8.
    Ecrit32(o, 36 + donnees);
    const char* wave = "WAVEfmt ";
    o.insert(o.end(), wave, wave + 8);
    // Length of the format block, that is the fields from here to the "data" tag. They must agree
    // with each other: 2 bytes per mono sample, hence twice the rate in bytes per second.
    Ecrit32(o, 16);
    Ecrit16(o, 1);  // PCM
    Ecrit16(o, 1);  // mono
    Ecrit32(o, kFrequenceSons);
    Ecrit32(o, kFrequenceSons * 2);
    Ecrit16(o, 2);
    Ecrit16(o, 16);
    const char* data = "data";
    o.insert(o.end(), data, data + 4);
    Ecrit32(o, donnees);
    for (double v : mix) {
        // Overlapping notes can sum beyond 1, and without the clamp the 16-bit conversion would
        // not hold the value. Scaling by 32767 maps -1 to -32767, so both signs stay in range.
        const auto e = static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
        Ecrit16(o, static_cast<uint16_t>(e));
    }
    return o;
}

// Synthesis gives the same bytes on each run of a build, so files already in place are not
// rewritten. A name added to kTousLesSons also needs a score in Partition, or its file is written
// empty.
bool EcritSons(const std::string& dossierInstall, std::string& erreur) {
    const std::string dossier = dossierInstall + "/" + plateforme::qt::kDossierSons;
    if (!plateforme::CreeDossiers(dossier)) {
        erreur = "Impossible de créer le dossier " + dossier + ".";
        return false;
    }
    for (const char* nom : plateforme::qt::kTousLesSons) {
        const std::string chemin = dossier + "/" + nom;
        const std::vector<uint8_t> son = SonSynthetise(nom);
        if (plateforme::LitFichier(chemin) == son) continue;
        if (!plateforme::EcritFichierAtomique(chemin, son)) {
            erreur = "Impossible d'écrire " + chemin + ".";
            return false;
        }
    }
    return true;
}

}  // namespace donnees
