#pragma once
// Prolongements and cousins of a hovered training solution: the words holding it as an unbroken
// run with one to seven letters more (grouped by shared definitions, capped per number of added
// letters), and the words of its length that differ by one letter. Computed once per solution
// slot and draw.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pelorn/recherche/recherche.h"

namespace pelorn {

inline constexpr int kNbSlotsProlongement = 20;
inline constexpr int kMaxLettresAjoutees = 7;
inline constexpr std::array<int, kMaxLettresAjoutees> kPlafondsProlongements = {20, 180, 100, 100, 100, 100, 100};
inline constexpr const char* kPasDeProlongement = "Pas de prolongement !";

struct VueProlongements {
    Arbre arbre;
    std::vector<std::string> cousins;
    std::string legende;  // caption of the group box (UTF-8)
    bool partielle = false;
};

// Whether every non-zero number of b is one of a's.
bool DefinitionsIncluses(const definitions::NumerosMot& a, const definitions::NumerosMot& b);

class ProlongementsSolutions {
public:
    // A new draw: every slot to compute again.
    void Reinitialise();
    // The lists of slot `slot` for `mot`; none for a slot outside 0 to 19.
    std::optional<VueProlongements> Cherche(const MoteurMots& moteur, int slot, const std::string& mot);
    // Graph walks done since construction.
    int NbParcours() const { return nbParcours_; }
    // Trees built from a slot's lines since construction.
    int NbRegroupements() const { return nbRegroupements_; }

    struct Fiche {
        definitions::NumerosMot numeros{};
        int longueur = 0;
    };
    struct Slot {
        std::vector<std::string> lignes;
        std::vector<Fiche> fiches;
        std::vector<std::string> cousins;
        bool cousinsCalcules = false;
        int gardes = 0, trouves = 0;
        bool partiel = false;
    };
    const Slot& Emplacement(int slot) const { return slots_[slot]; }

private:
    void Calcule(const MoteurMots& moteur, Slot& s, const std::string& mot);
    std::array<Slot, kNbSlotsProlongement> slots_;
    int nbParcours_ = 0;
    int nbRegroupements_ = 0;
};

// Whether hovering a slot needs the wait window: its lists are still to compute, or more than
// 100 kept lines are to be grouped again.
inline bool AttenteProlongements(const ProlongementsSolutions::Slot& s) { return s.lignes.empty() || s.lignes.size() > 100; }

}  // namespace pelorn
