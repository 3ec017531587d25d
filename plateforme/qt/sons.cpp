#include "plateforme/qt/sons.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "plateforme/fichiers.h"

namespace plateforme::qt {

void ServiceSons::Joue(std::string_view nom, bool sansSon, AttenteSon attente) {
    if (sansSon || muet_ || nom.empty()) return;
    JoueFichier(nom, attente);
}

SonsQt::SonsQt(std::string dossier) : dossier_(std::move(dossier)) {}

SonsQt::~SonsQt() = default;

std::string SonsQt::CheminSon(std::string_view nom) const {
    const std::string dossierSons = dossier_.empty() ? std::string(kDossierSons) : dossier_ + "/" + kDossierSons;
    const auto resolu = TrouveFichier(ResoutChemin(dossierSons), nom);
    return resolu ? *resolu : std::string();
}

namespace {

uint32_t Mot32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t Mot16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// The longest wait for a sound played to its end, whatever its header says.
constexpr int kAttenteMaxMs = 15000;

}  // namespace

int DureeWavMs(const std::string& chemin) {
    const auto octets = LitFichier(chemin);
    if (!octets || octets->size() < 12) return -1;
    const uint8_t* d = octets->data();
    if (std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0) return -1;
    uint32_t octetsParSeconde = 0;
    for (size_t p = 12; p + 8 <= octets->size();) {
        const uint32_t taille = Mot32(d + p + 4);
        if (std::memcmp(d + p, "fmt ", 4) == 0 && taille >= 16 && p + 8 + 16 <= octets->size()) {
            if (Mot16(d + p + 8) != 1) return -1;  // PCM only
            octetsParSeconde = Mot32(d + p + 16);
        } else if (std::memcmp(d + p, "data", 4) == 0) {
            if (octetsParSeconde == 0) return -1;
            const uint64_t donnees = std::min<uint64_t>(taille, octets->size() - p - 8);
            return static_cast<int>(donnees * 1000 / octetsParSeconde);
        }
        p += 8 + static_cast<size_t>(taille) + (taille & 1);
    }
    return -1;
}

void SonsQt::JoueFichier(std::string_view nom, AttenteSon attente) {
    if (QCoreApplication::instance() == nullptr) return;
    const std::string chemin = CheminSon(nom);
    if (chemin.empty()) return;
    const int duree = DureeWavMs(chemin);
    if (duree < 0) return;
    if (QMediaDevices::audioOutputs().isEmpty()) return;

    auto& effet = effets_[chemin];
    if (!effet) {
        effet = std::make_unique<QSoundEffect>();
        effet->setSource(QUrl::fromLocalFile(QString::fromStdString(chemin)));
    }
    if (effet->status() == QSoundEffect::Error) return;
    effet->play();
    if (attente != AttenteSon::JusquALaFin) return;

    // Wait for the end, but never longer than the file lasts (plus the time to start it).
    QEventLoop boucle;
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, &boucle, &QEventLoop::quit);
    QObject::connect(effet.get(), &QSoundEffect::playingChanged, &boucle, [&] {
        if (!effet->isPlaying()) boucle.quit();
    });
    QObject::connect(effet.get(), &QSoundEffect::statusChanged, &boucle, [&] {
        if (effet->status() == QSoundEffect::Error) boucle.quit();
    });
    limite.start(std::min(duree + 1000, kAttenteMaxMs));
    boucle.exec(QEventLoop::ExcludeUserInputEvents);
}

namespace {
ServiceSons* gInstalle = nullptr;
}

ServiceSons& Sons() {
    if (gInstalle != nullptr) return *gInstalle;
    // Never destroyed: its sound effects must not outlive the application object at exit.
    static SonsQt* parDefaut = new SonsQt;
    return *parDefaut;
}

void FixeServiceSons(ServiceSons* service) { gInstalle = service; }

}  // namespace plateforme::qt
