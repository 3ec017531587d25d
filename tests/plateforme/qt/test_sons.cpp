#include <gtest/gtest.h>
#include <link.h>
#include <sys/stat.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

#include <cstdint>
#include <cstring>
#include <functional>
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

// What a call did to the thread that made it: how often it went to sleep waiting for an event
// (a nested event loop waiting for a sound's end or for a timer), and whether it ran the events
// posted before it (a nested loop turning).
struct Attentes {
    int endormi = 0;
    bool boucle = false;
};

Attentes PendantAppel(const std::function<void()>& appel) {
    Attentes a;
    QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance();
    const QMetaObject::Connection c = QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, [&a] { ++a.endormi; });
    QObject repere;
    QMetaObject::invokeMethod(&repere, [&a] { a.boucle = true; }, Qt::QueuedConnection);
    appel();
    QObject::disconnect(c);
    const Attentes pendant = a;
    QCoreApplication::sendPostedEvents(&repere);
    return pendant;
}

// Whatever the machine has (an audio device or none), playing returns without waiting for
// anything: the thread never goes to sleep for an event and no event loop turns during the call,
// so no sound's end and no timer is waited for. A missing or broken file is silent and waited for neither, even
// when its end is asked for. A short sound played to its end is waited for when a device plays
// it. The verdicts say what the call did, not how long it took.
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
        bool peutAttendre;
    } cas[] = {
        {"Longue.wav", AttenteSon::Non, false},
        {"Attention 1.wav", AttenteSon::Non, false},
        {"Longue.wav", AttenteSon::Non, false},  // its player made already
        {"Attention 1.wav", AttenteSon::JusquALaFin, true},
        {"Faux.wav", AttenteSon::JusquALaFin, false},
        {"Absent.wav", AttenteSon::JusquALaFin, false},
    };
    for (const Cas& c : cas) {
        const Attentes a = PendantAppel([&] { sons.Joue(c.nom, false, c.attente); });
        if (c.peutAttendre) continue;
        EXPECT_EQ(a.endormi, 0) << c.nom << " : l'appel a attendu";
        EXPECT_FALSE(a.boucle) << c.nom << " : l'appel a fait tourner une boucle d'évènements";
    }
}

}  // namespace
