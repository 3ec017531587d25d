#pragma once
// Loading of the game's word list: the word graph (unscrambled by the scheme of its edition and
// checked), the second graph of the words new in the edition (Razuvir.021, for the lists with
// definitions), the two-letter index, the accent side file, and the hand-over to the library.
//
// A list is loaded from <program folder>/Razuvir/<list name>. A failed load (bad name, missing
// or damaged file) keeps the list in service and returns a French message for the caller's box.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "arbitrage/modele/generateur.h"
#include "arbitrage/modele/partie.h"
#include "arbitrage/modele/services.h"
#include "outils/graphe.h"

namespace zozodurad {

enum class CodeChargement : int {
    Charge = 0,           // loaded (or already in service)
    NomInvalide = 1,      // empty, or naming something outside folder Razuvir
    ListeIntrouvable = 2,
    ListeEndommagee = 3,  // unreadable, or not a word graph
};

// Records of the accent side file: one per word number.
inline constexpr size_t kTailleFicheAccents = 10;

class Dictionnaire {
public:
    // `repertoire`: the program (install) folder that holds Razuvir/.
    explicit Dictionnaire(std::string repertoire);
    ~Dictionnaire();
    Dictionnaire(const Dictionnaire&) = delete;
    Dictionnaire& operator=(const Dictionnaire&) = delete;

    // Loads the game's list unless a list of the same name is in service. On failure the list
    // in service is kept and `message` (when given) receives the French text of the fault.
    // A missing or damaged Razuvir.021 does not stop the load: the list is used without the
    // second graph and `avertissement` receives the text to show. An accent side file whose size
    // is not one record per word is left aside the same way (no accents, a warning).
    CodeChargement ChargeDico(const Partie& partie, bool sansSon, std::string* message = nullptr,
                              std::string* avertissement = nullptr);

    // The same, the fault or the warning shown in a box titled "Chargement du dictionnaire".
    CodeChargement ChargeDico(const Partie& partie, bool sansSon, ServicesDialogue& dialogue);

    // The pieces of a load, usable alone (tests, other loaders): a word graph file read,
    // unscrambled by the scheme of the name's fourth character and checked.
    CodeChargement LitDico(const char* nomListe, std::vector<uint8_t>& graphe, std::string* message) const;
    // Razuvir.021, read plain and checked; false (and `message`) when it cannot be used.
    bool LitGrapheNouveaux(std::vector<uint8_t>& graphe, std::string* message) const;

    // Word graph in service (node 0), null before the first load.
    const uint8_t* Graphe() const { return graphe_.empty() ? nullptr : graphe_.data(); }
    size_t NbNoeuds() const { return graphe_.size() / graphe::kTailleNoeud; }
    // Second graph, null when not read (list without definitions, or file missing).
    const uint8_t* GrapheNouveaux() const { return nouveaux_.empty() ? nullptr : nouveaux_.data(); }
    const graphe::IndexDeuxLettres& Index() const { return index_; }
    // The move engine's form of the graph in service, built with each list loaded (empty before).
    const FormeGraphe& Forme() const { return forme_; }
    const std::string& NomListeCharge() const { return nomCharge_; }
    uint8_t TypeListe() const { return typeListe_; }

    // Accent record of a word (Razuvir.020 for a complete list, Razuvir.019 for a list without
    // conjugations); false when there is no side file or no such record.
    bool LitAccents(uint32_t numeroMot, uint8_t (&fiche)[kTailleFicheAccents]) const;
    bool AFichierAccents() const { return accents_ != nullptr; }

    // Hint of the move-choice list for a list kind.
    static const char* IndiceListeChoix(uint8_t typeListe);

    // Whether a list name read from a game or parameter file may be opened: a plain file name of
    // folder Razuvir (no folder separator, no "..").
    static bool NomListeAcceptable(const char* nom);

private:
    struct FermeFichier {
        void operator()(std::FILE* f) const { if (f) std::fclose(f); }
    };
    std::string CheminRazuvir(const std::string& nomCp1252) const;

    std::string repertoire_;
    std::vector<uint8_t> graphe_;
    std::vector<uint8_t> nouveaux_;
    graphe::IndexDeuxLettres index_{};
    FormeGraphe forme_;
    std::string nomCharge_;
    uint8_t typeListe_ = 0;
    std::unique_ptr<std::FILE, FermeFichier> accents_;
};

}  // namespace zozodurad
