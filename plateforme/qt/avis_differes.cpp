/*
 * Queues each warning once per key and shows the queue from the event loop. Signale posts a call
 * to Dit only for the first text waiting. If Dit is refused then, the texts stay queued until
 * Relance is called.
 */
#include "plateforme/qt/avis_differes.h"

#include <QTimer>

#include <algorithm>

namespace plateforme::qt {

AvisDifferes::AvisDifferes(std::function<void(const QString&)> dit, std::function<bool()> peutDire)
    : dit_(std::move(dit)), peutDire_(std::move(peutDire)) {}

bool AvisDifferes::Signale(const std::string& message, const std::string& cle) {
    const std::string& quoi = cle.empty() ? message : cle;
    if (message.empty() || std::find(cles_.begin(), cles_.end(), quoi) != cles_.end()) return false;
    cles_.push_back(quoi);
    aDire_.push_back(message);
    // A box already shown tells this one after it; otherwise once the handler has ended.
    if (aDire_.size() == 1 && !enCours_) Relance();
    return true;
}

void AvisDifferes::Relance() {
    if (!aDire_.empty()) QTimer::singleShot(0, &contexte_, [this] { Dit(); });
}

void AvisDifferes::Dit() {
    if (enCours_ || (peutDire_ && !peutDire_())) return;
    enCours_ = true;
    while (!aDire_.empty() && (!peutDire_ || peutDire_())) {
        const QString texte = QString::fromStdString(aDire_.front());
        // Removed before it is shown: the box may run an event loop in which Signale adds to this
        // vector.
        aDire_.erase(aDire_.begin());
        dit_(texte);
    }
    enCours_ = false;
}

}  // namespace plateforme::qt
