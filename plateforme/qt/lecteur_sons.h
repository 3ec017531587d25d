#pragma once
// The Qt Multimedia half of the sound service (sons.h), built as a module of its own
// (libplateforme_lecteur_sons.so) and loaded with the first sound played: linking Qt Multimedia
// and the audio libraries it brings cost every program some milliseconds at each start, for
// sounds most sessions play late or never. Only sons.cpp loads it; nothing else includes this.
// This is the whole of what the service and the module share: the service's own header is not
// seen by the module.
#include <string>

namespace plateforme::qt {

class LecteurSons {
public:
    virtual ~LecteurSons() = default;
    // Plays the wave file at `chemin`, `dureeMs` long, and returns at once, or at its end when
    // `jusquALaFin` (bounded by its length). Silent without an audio device or when the file does
    // not decode.
    virtual void Joue(const std::string& chemin, int dureeMs, bool jusquALaFin) = 0;
};

}  // namespace plateforme::qt

// The module's one entry point: a new player, owned by the caller.
extern "C" plateforme::qt::LecteurSons* kb_cree_lecteur_sons();
inline constexpr const char* kSymboleLecteurSons = "kb_cree_lecteur_sons";
