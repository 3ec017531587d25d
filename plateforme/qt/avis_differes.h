#pragma once
// Warnings that a command meets and that the user is told once the command has ended: a file
// that cannot be read, found by a lookup in the middle of a draw or of a move. Each text is told
// once for the life of its holder (every later lookup meets the same file again), in the order
// met, by the holder's own box; never in the middle of the handler that met it, never while the
// holder says it may not (a draw in play keeps the keys and its clock), and never two boxes at
// once: a warning met while a box is shown is told after it.
#include <QObject>

#include <functional>
#include <string>
#include <vector>

namespace plateforme::qt {

class AvisDifferes {
public:
    // `dit` shows one warning (French, modal); `peutDire`, when given, tells whether it may now.
    explicit AvisDifferes(std::function<void(const QString&)> dit, std::function<bool()> peutDire = {});
    AvisDifferes(const AvisDifferes&) = delete;
    AvisDifferes& operator=(const AvisDifferes&) = delete;

    // A warning met (UTF-8; empty: none): remembered unless one of the same key (the text itself
    // when none is given) was told or waits already, told at the next turn of the event loop when
    // it may be. A key names what the warning is about (a file), whatever the text says of it.
    // True when it was remembered.
    bool Signale(const std::string& message, const std::string& cle = {});
    // What waits is told at the next turn of the event loop, when it may be then (the holder
    // calls it once what held the warnings back is over).
    void Relance();
    // Warnings met and not told yet.
    size_t EnAttente() const { return aDire_.size(); }

private:
    void Dit();

    std::function<void(const QString&)> dit_;
    std::function<bool()> peutDire_;
    std::vector<std::string> cles_;  // of every warning met, told or waiting
    std::vector<std::string> aDire_;
    bool enCours_ = false;
    // The context of the posted calls: none runs once the holder is gone.
    QObject contexte_;
};

}  // namespace plateforme::qt
