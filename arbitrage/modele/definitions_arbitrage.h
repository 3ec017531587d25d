#pragma once
// Definitions in the arbitration program: the word number with its one-entry cache, the lines of
// the definitions panel with their cross-references and neighbouring texts, the conjugation
// buttons of the selected line, the completion of a typed word, the uncommon-word mark of a
// played word and the lines printed after a move. The panel, its window and the printer are the
// windows' business: they read the state kept here and are called through FenetresDefinitions.
//
// Definition texts and panel lines are Windows-1252 with their mark-up; captions are UTF-8.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "arbitrage/modele/partie.h"
#include "arbitrage/modele/sons_attention.h"
#include "outils/consultation.h"
#include "outils/definitions.h"
#include "outils/graphe.h"

namespace zozodurad {


// Plays a sound file; `attend`: synchronously. The caller has already applied the silent option
// where the program honours it.
class ServicesSons {
public:
    virtual ~ServicesSons() = default;
    virtual void Joue(const char* fichier, bool attend) = 0;
};

// What the definitions logic asks of the windows.
class FenetresDefinitions {
public:
    virtual ~FenetresDefinitions() = default;
    // The definitions window TDef comes up (a word was numbered without any window flag).
    virtual void MontreDefinitions() {}
    // The definitions window closes (an empty word box was validated).
    virtual void FermeDefinitions() {}
    // A definitions file is there but cannot be used (a folder, a named pipe, a file that may
    // not be read) or is damaged: the French message (UTF-8) for the user, given once for a file
    // and its cause (once for a damaged file, whatever damage is found next in it). A missing
    // file is never told: its definitions are simply not shown.
    virtual void SignaleProbleme(const std::string& message) { (void)message; }
};

inline constexpr int kMaxLignesPanneau = 6;        // lines kept for a word
inline constexpr int kMaxMotsCompletion = 20;      // completions listed in a word box
inline constexpr int kHauteurLigneImpression = 25; // printed line, before the print scale
inline constexpr int kVoisinesApres = 5;           // neighbouring texts after the selected one
inline constexpr int kVoisinesAvant = 10;          // ... and before it

// One line of the panel: a definition text and its 0-based text number (-1 for a message line).
struct LignePanneau {
    std::string texte;
    int32_t numero = -1;
};

// A definition line marks the word as uncommon: outside bold and italic stretches, a capital
// letter (accented ones included), '>', '=' or a digit; an opening parenthesis followed by one of
// them; or a ':' inside italic.
bool MotPeuCourant(std::string_view ligne);

// Where the printed definitions of a word go: a new page first when the page cannot hold them.
struct PlaceImpression {
    bool nouvellePage = false;
    int y = 0;          // where the list is painted
    int hauteur = 0;    // height of the list
    int suivant = 0;    // print position after it
};
PlaceImpression PlaceDefinitionsImprimees(int nbLignes, double echelle, int position, int hauteurPage, int marge);

class DefinitionsArbitrage {
public:
    explicit DefinitionsArbitrage(definitions::SourceDefinitions source);

    void ChoisitServices(FenetresDefinitions* fenetres, ServicesSons* sons) {
        fenetres_ = fenetres;
        sons_ = sons;
    }
    // The computer is silent: the warning sounds are muted.
    void ChoisitSilence(bool silencieux) { silencieux_ = silencieux; }
    // The word list in service (graph of nbNoeuds nodes, its two-letter index) and its kind
    // (0 complete, 1 without conjugated forms, 2 no definitions). Forgets the cached word.
    void ChoisitListe(const uint8_t* graphe, size_t nbNoeuds, const graphe::IndexDeuxLettres* index,
                      uint8_t typeListe);
    // In a youth game the cache keeps no word (the level checks number many words in turn).
    void ChoisitPartieJeune(bool jeune) { partieJeune_ = jeune; }
    const definitions::SourceDefinitions& Source() const { return source_; }

    // --- Word numbers

    // The word number of a word, -1 for an empty word, a word beginning with '-', an unknown word
    // or a list without definitions. '&' are ignored and a leading '#' skipped. With `cache`, the
    // number of the word looked up last with the cache is reused. With no flag set the
    // definitions window comes up.
    int32_t NumeroMot(const char* mot, bool cache, bool sansFenetre, bool sansFenetre2);
    // Item i of the extensions window's list ("   RE-FAIRE  15": '-', blanks and the three
    // characters of the points dropped); -1 and a warning sound when i is not an item.
    int32_t NumeroMotBenjamin(const std::vector<std::string>& items, int i);
    // The word played at move i when i is a line of the game overview (nbLignes lines).
    int32_t NumeroMotCoup(const Partie& partie, int nbLignes, int i);

    // --- The panel

    // Empties the panel and the typed prefix.
    void EffaceDefinitions();
    // Fills the panel: word mode, the texts of word n with their cross-references (at most six
    // lines; n = -1 with a typed word kept shows the unknown-word line); text mode, the text
    // numbered n when it begins like the line DefinitionsVoisines took. New lines go to the top
    // and the first one is selected.
    void AfficheDefinitions(int32_t n, bool modeTexte, bool sansRenvois);
    // The word's number in the panel: the panel emptied, then its definitions in word mode
    // (the board's pop-up items).
    void DefinitionsDuMot(const char* mot);
    // The texts around the selected line that begin like it: up to five after it, up to ten
    // before it, in file order, the selected text selected again.
    void DefinitionsVoisines();
    // The conjugation buttons for the selected line (nothing selected: both left as they are).
    consultation::BoutonsConjugaison BoutonConjugaison() const;

    const std::vector<LignePanneau>& Lignes() const { return lignes_; }
    int Selection() const { return selection_; }
    void Selectionne(int i) { selection_ = (i >= 0 && i < int(lignes_.size())) ? i : -1; }

    // --- Typed words

    // Completions of the prefix (upper case A to Z) in graph order, at most `maximum`; when none,
    // the prefix loses its last letter. `valide` is set when exactly one word was listed for a
    // non-empty prefix (the box then validates at once).
    std::vector<std::string> ListeMotsSaisis(std::string& prefixe, size_t maximum, bool& valide);
    // The word of the definitions window's box validated: an empty box forgets the typed word
    // and closes the window; otherwise its definitions are shown. Returns false for an empty box.
    bool ValideMotSaisi(const std::string& texteBoite);
    const std::string& MotSaisi() const { return motSaisi_; }
    void OublieMotSaisi() { motSaisi_.clear(); }

    // --- The move-choice frame and the printout

    // The texts of word n for the move-choice frame's list; false (list left alone) when n is the
    // number shown last there, -1, or the list has no definitions.
    bool DefinitionsChoix(int32_t n, std::vector<std::string>& lignes);
    // The uncommon-word mark of word n (the last text decides); 0 without texts.
    uint8_t MarqueMotPeuCourant(int32_t n);
    // The same mark for a played word as the game keeps it (jokers in lower case).
    uint8_t MarqueMotJoue(std::string_view mot);
    // The printed lines of word n: its texts and cross-references, the first one prefixed with
    // "%3d: " and the number, the others with five blanks. Empty for -1 or no definitions.
    std::vector<std::string> LignesImprimees(int32_t n, int numero);

private:
    // Tells the windows, as a command that read the files ends, the problem its reads met.
    class DitALaFin;
    // The texts of word n with their cross-references, at most `maximum` lines.
    std::vector<LignePanneau> LitLignesMot(int32_t n, size_t maximum, bool sansRenvois, bool impression);
    // The three files of the list open as the readers open them (never waiting on a named pipe).
    bool FichiersOuverts();
    void Sonne(const char* fichier, bool attend);
    // Keeps the first problem worth telling of the command in progress.
    void Retient(definitions::ProblemeDefinitions&& probleme);
    // Tells the kept problem unless it was told before, and forgets it.
    void Dit();

    definitions::SourceDefinitions source_;
    FenetresDefinitions* fenetres_ = nullptr;
    ServicesSons* sons_ = nullptr;
    bool silencieux_ = false;
    bool partieJeune_ = false;

    const uint8_t* graphe_ = nullptr;
    const graphe::IndexDeuxLettres* index_ = nullptr;
    graphe::ComptesMots comptes_;
    uint8_t typeListe_ = 2;

    std::string motCache_;
    int32_t numeroCache_ = -1;
    bool cacheValide_ = false;
    int32_t numeroChoix_ = -1;     // word number shown last in the move-choice frame

    std::vector<LignePanneau> lignes_;
    int selection_ = -1;
    std::string motSaisi_;         // the word typed last (unknown-word line)
    std::string debutVoisines_;    // first three characters of the line DefinitionsVoisines took
    definitions::ProblemeDefinitions probleme_;  // met by the command in progress
    std::vector<std::string> dits_;              // the files (and causes) told, each once
};

}  // namespace zozodurad
