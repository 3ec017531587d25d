#include <gtest/gtest.h>
#include <link.h>
#include <sys/stat.h>

#include <QElapsedTimer>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tests/plateforme/dossier_temporaire.h"
#include "tests/plateforme/bibliotheques.h"
#include "tests/plateforme/qt/aides_qt.h"
#include "plateforme/qt/sons.h"

namespace {

using plateforme::qt::AttenteSon;

// A mono 16-bit PCM wave of `ms` milliseconds of silence at 8000 Hz.
std::string Wav(int ms) {
    const uint32_t donnees = static_cast<uint32_t>(ms) * 16;  // 8000 samples/s x 2 bytes
    std::string w;
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) w += static_cast<char>((v >> (8 * i)) & 0xFF); };
    auto u16 = [&](uint16_t v) { w += static_cast<char>(v & 0xFF); w += static_cast<char>(v >> 8); };
    w += "RIFF"; u32(36 + donnees); w += "WAVEfmt "; u32(16);
    u16(1); u16(1); u32(8000); u32(16000); u16(2); u16(16);
    w += "data"; u32(donnees);
    w.append(donnees, '\0');
    return w;
}

class Sons : public DossierTemporaire {};

TEST_F(Sons, LeSilenceEstRespecteAvantToutFichier) {
    essais_qt::SonsEnregistres sons;
    struct Cas {
        bool sansSon, muet;
        bool entendu;
    } cas[] = {{false, false, true}, {true, false, false}, {false, true, false}, {true, true, false}};
    for (const Cas& c : cas) {
        sons.joues.clear();
        sons.FixeMuet(c.muet);
        plateforme::qt::Sons().Joue(plateforme::qt::kSonAttention1, c.sansSon);
        EXPECT_EQ(sons.joues.size(), c.entendu ? 1u : 0u) << c.sansSon << c.muet;
    }
    sons.FixeMuet(false);
    plateforme::qt::Sons().Joue("");
    EXPECT_EQ(sons.joues.size(), 0u) << "no name, no sound";
}

TEST_F(Sons, FichiersTrouvesSansEgardALaCasseEtDurees) {
    ::mkdir(Chemin("SON").c_str(), 0755);
    Ecrit("SON/attention 1.WAV", Wav(250));
    Ecrit("SON/Faux.wav", "RIFF pas une onde");
    Ecrit("SON/LETTRE ÉPUISÉE.wav", Wav(10));
    plateforme::qt::SonsQt sons(dossier_);
    EXPECT_EQ(sons.CheminSon("Attention 1.wav"), Chemin("SON/attention 1.WAV"));
    EXPECT_EQ(sons.CheminSon(plateforme::qt::kSonLettreEpuisee), Chemin("SON/LETTRE ÉPUISÉE.wav"));
    EXPECT_EQ(sons.CheminSon("Attention 2.wav"), "");
    EXPECT_EQ(plateforme::qt::DureeWavMs(Chemin("SON/attention 1.WAV")), 250);
    EXPECT_EQ(plateforme::qt::DureeWavMs(Chemin("SON/Faux.wav")), -1);
    EXPECT_EQ(plateforme::qt::DureeWavMs(Chemin("SON/absent.wav")), -1);
}

// Whether Qt Multimedia is loaded in this process.
bool MultimediaCharge() { return essais::BibliothequeChargee("libQt6Multimedia.so"); }
// Qt Multimedia is no cost of a program's start: it comes with the first sound played (its
// module found where it was built), not before, and not for a sound that has no file. (The
// sounds of the tests above are recorded, not played.)
TEST_F(Sons, LeLecteurArriveAvecLePremierSon) {
    essais_qt::Application();
    ::mkdir(Chemin("son").c_str(), 0755);
    Ecrit("son/Attention 1.wav", Wav(50));
    ASSERT_FALSE(MultimediaCharge()) << "Qt Multimedia chargé au démarrage";
    plateforme::qt::SonsQt sons(dossier_);
    sons.Joue("Absent.wav");
    sons.Joue("Attention 1.wav", true);
    EXPECT_FALSE(MultimediaCharge()) << "chargé sans son à jouer";
    sons.Joue("Attention 1.wav", false, AttenteSon::JusquALaFin);
    EXPECT_TRUE(MultimediaCharge()) << "le module de sons n'a pas été chargé";
}

// Whatever the machine has (an audio device or none), playing returns at once (long before a
// minute's sound could end), and waiting for the end of a short sound never comes near the
// longest wait of the player; a missing or broken file is silent. The bounds are far above what a
// busy machine needs to load the player and far below what a blocking call would take.
TEST_F(Sons, JouerNeBloqueJamais) {
    essais_qt::Application();
    ::mkdir(Chemin("son").c_str(), 0755);
    Ecrit("son/Attention 1.wav", Wav(200));
    Ecrit("son/Longue.wav", Wav(60000));
    Ecrit("son/Faux.wav", "RIFF pas une onde");
    plateforme::qt::SonsQt sons(dossier_);
    struct Cas {
        const char* nom;
        AttenteSon attente;
        qint64 maxMs;
    } cas[] = {
        {"Longue.wav", AttenteSon::Non, 30000},
        {"Attention 1.wav", AttenteSon::Non, 30000},
        {"Attention 1.wav", AttenteSon::JusquALaFin, 10000},
        {"Faux.wav", AttenteSon::JusquALaFin, 10000},
        {"Absent.wav", AttenteSon::JusquALaFin, 10000},
    };
    for (const Cas& c : cas) {
        QElapsedTimer chrono;
        chrono.start();
        sons.Joue(c.nom, false, c.attente);
        EXPECT_LT(chrono.elapsed(), c.maxMs) << c.nom;
    }
}

}  // namespace
