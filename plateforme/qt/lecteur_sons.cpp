// The Qt Multimedia player of the sound service, in its own module (see lecteur_sons.h).
#include "plateforme/qt/lecteur_sons.h"

#include <QAudioDevice>
#include <QEventLoop>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <map>
#include <memory>

namespace plateforme::qt {

namespace {

// The longest wait for a sound played to its end, whatever its header says.
constexpr int kAttenteMaxMs = 15000;

class LecteurQt : public LecteurSons {
public:
    void Joue(const std::string& chemin, int duree, bool jusquALaFin) override {
        if (QMediaDevices::audioOutputs().isEmpty()) return;
        auto& effet = effets_[chemin];
        if (!effet) {
            effet = std::make_unique<QSoundEffect>();
            effet->setSource(QUrl::fromLocalFile(QString::fromStdString(chemin)));
        }
        if (effet->status() == QSoundEffect::Error) return;
        effet->play();
        if (!jusquALaFin) return;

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

private:
    std::map<std::string, std::unique_ptr<QSoundEffect>> effets_;
};

}  // namespace

}  // namespace plateforme::qt

extern "C" __attribute__((visibility("default"))) plateforme::qt::LecteurSons* kb_cree_lecteur_sons() {
    return new plateforme::qt::LecteurQt;
}
