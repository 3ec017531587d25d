#pragma once
// The one sound service of the suite: the wave files of folder "son" below the install folder
// (or the current folder), played through Qt Multimedia. Qt Multimedia is in a module of its own,
// loaded with the first sound played (a program that plays none never loads it).
//
// A warning must never cost the user more than its sound: without an audio device, without the
// file, or with a file that does not decode, nothing is heard and nothing is reported. Every
// program and window plays through Sons(); a test installs its own service with
// FixeServiceSons and records what would have been heard.
#include <memory>
#include <string>
#include <string_view>

#include "plateforme/qt/noms_sons.h"

namespace plateforme::qt {

class LecteurSons;


enum class AttenteSon {
    Non,           // returns at once, the sound goes on (the usual case)
    JusquALaFin,   // returns when the sound has ended (bounded by the file's length)
};

class ServiceSons {
public:
    virtual ~ServiceSons() = default;

    // Plays son/<nom> unless sansSon (the caller's silent option) or the service is muted.
    void Joue(std::string_view nom, bool sansSon = false, AttenteSon attente = AttenteSon::Non);

    // A service-wide mute, for a program whose silent option covers every window.
    void FixeMuet(bool muet) { muet_ = muet; }
    bool Muet() const { return muet_; }

protected:
    virtual void JoueFichier(std::string_view nom, AttenteSon attente) = 0;

private:
    bool muet_ = false;
};

// The Qt Multimedia service. Files are looked for in <dossier>/son ("" = the current folder at
// the time of each call), names compared without regard to case. Destroy it before the
// application object (the default service never is). Without its module (libplateforme_lecteur_sons.so,
// beside the program or where it was built) nothing is heard, and a warning is written once.
class SonsQt : public ServiceSons {
public:
    explicit SonsQt(std::string dossier = "");
    ~SonsQt() override;

    // The path that would be played, empty when the file does not exist.
    std::string CheminSon(std::string_view nom) const;

protected:
    void JoueFichier(std::string_view nom, AttenteSon attente) override;

private:
    std::string dossier_;
    std::unique_ptr<LecteurSons> lecteur_;  // created with the first sound
};

// The duration in milliseconds of a PCM wave file, -1 when it is not one.
int DureeWavMs(const std::string& chemin);

// The service in use: the one installed by FixeServiceSons, else a SonsQt on the current folder.
ServiceSons& Sons();
// Installs a service (the caller keeps it alive while installed); null restores the default.
void FixeServiceSons(ServiceSons* service);

}  // namespace plateforme::qt
