#pragma once
// The launcher's module table: the five programs it starts, the named lock each holds while
// it runs, and what the launcher shows of them. The order of the rows is the order of polling
// and of the check before an update.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "plateforme/mutex.h"

namespace kalimbor {

struct ModuleLanceur {
    const char* mutex;         // named lock held by the running module
    const char* nomAffiche;    // name in the warnings (UTF-8)
    const char* bouton;        // object name of its button
    const char* legende;       // button caption, '&' before the access key (UTF-8)
    const char* programme;     // program file in the install folder
    const char* titre;         // description panel (UTF-8)
    const char* sousTitre;     // empty when the panel has none
    const char* presentation;  // the panel's lines, '\n' between them
};

inline constexpr int kNbModules = 5;
const std::array<ModuleLanceur, kNbModules>& Modules();

// The launcher's own lock, and the update tool's.
using plateforme::kMutexLanceur;
using plateforme::kMutexMaj;

// The update tool and the remote-help program (files of the install folder and of the
// launcher's own folder), and the launcher itself.
inline constexpr std::string_view kProgrammeMaj = "Vesperon7";
inline constexpr std::string_view kProgrammeHotline = "Hotline";
inline constexpr std::string_view kProgrammeLanceur = "Kalimbor";

// Whether a named lock is held: plateforme::MutexExiste in the program, a table in tests.
using TesteModule = std::function<bool(std::string_view mutex)>;

// For each row, whether its module runs (its button is then disabled).
std::array<bool, kNbModules> ModulesEnCours(const TesteModule& teste);

// The first running row, none when no module runs.
std::optional<int> PremierModuleEnCours(const TesteModule& teste);

// The warning that stops an update while the module of `ligne` runs.
std::string MessageModuleEnCours(int ligne);

// Which description panel is shown: 0 none, 1 to 5 the panel of rows 0 to 4, 7 while the
// site link is hovered (bold).
class Survol {
public:
    static constexpr int kAucun = 0;
    static constexpr int kLien = 7;

    // The pointer is over the button of `ligne`: true when its panel must now be shown (the
    // others hidden).
    bool SurBouton(int ligne);
    // Over the site link: true when it must turn bold.
    bool SurLien();
    // Over the background: true when the panels must be hidden and the link's bold removed.
    bool SurFond();

    int Etat() const { return etat_; }

private:
    int etat_ = kAucun;
};

}  // namespace kalimbor
