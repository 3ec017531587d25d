#pragma once
// What the update engine shows and asks of its window: the step label, the detail line, the
// progress bars, the message boxes, the start of another program. Every call has a do-nothing
// default so that a headless caller (tests, benchmarks) implements only what it watches.
#include <cstdint>
#include <string>
#include <vector>

namespace vesperon {

enum class Couleur { Noir, Bleu, Violet, Rouge };
enum class Icone { Aucune, Information, Avertissement, Erreur };

class Affichage {
public:
    virtual ~Affichage() = default;
    virtual void Etape(const std::string& /*texte*/, Couleur /*couleur*/) {}
    virtual void Detail(const std::string& /*texte*/) {}
    // max < 0 hides the bar.
    virtual void Barre(int64_t /*position*/, int64_t /*maximum*/) {}
    virtual void BarreTotale(int64_t /*position*/, int64_t /*maximum*/) {}
    virtual void Verification(bool /*enCours*/) {}
    virtual void Telechargement(bool /*enCours*/) {}
    // The install of a medium's files begins: the medium and its list have passed their checks.
    virtual void InstallationMedia() {}
    // A row's selection changed (the selective page ticks its item and updates its totals).
    virtual void SelectionChangee() {}
    virtual void Message(const std::string& /*texte*/, const std::string& /*titre*/, Icone /*icone*/) {}
    // Lets pending window events run (clicks during a long step).
    virtual void Pompe() {}
    virtual void AfficheAccueil() {}
    // Starts a program without waiting for it; false when it could not be started.
    virtual bool Demarre(const std::string& /*programme*/, const std::vector<std::string>& /*arguments*/) {
        return false;
    }
    // Asks the program to end once the current step returns.
    virtual void Quitte() {}
};

}  // namespace vesperon
