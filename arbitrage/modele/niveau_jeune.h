#pragma once
// The vocabulary level of a youth game: the level byte of every word of the complete list
// (Razuvir/Niveau.KLB), the rule that accepts a word for the game's youth block, the test of a
// move's top (its word and the words it forms across), the redraw of a move until its top is at
// the level, and the logic of the level dialog.
//
// Niveau.KLB: one byte per word number of the complete list, byte n = level of word n.
//   0   every word that is no form below (always accepted)
//   1   passé simple of a first-group verb
//   2   passé simple of a second- or third-group verb (and of avoir and être)
//   3   subjonctif présent or imparfait
//   4   conditionnel présent
//   5-9 read and honoured by the rule, never written by our data (the dialog accepts them only in
//       the second category, whose forms have no level of their own here)
// A word without level (no file, a file whose size is not the list's word count, no word number,
// a byte of 0x80 or more) counts as level 0.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "arbitrage/modele/generateur.h"
#include "arbitrage/modele/partie.h"
#include "arbitrage/modele/sac.h"
#include "arbitrage/modele/services.h"
#include "arbitrage/modele/tops.h"
#include "outils/fichiers_installes.h"

namespace zozodurad {

inline constexpr const char* kFichierNiveaux = fichiers_installes::kNiveaux;
inline constexpr int kNiveauMax = 9;
inline constexpr int kSansNiveau = -1;
inline constexpr int kEssaisTirageJeune = 100;

// Levels of the data (see the table above).
enum NiveauVocabulaire : uint8_t {
    kNiveauCommun = 0,
    kNiveauPasseSimple1 = 1,
    kNiveauPasseSimple23 = 2,
    kNiveauSubjonctif = 3,
    kNiveauConditionnel = 4,
};

// The 28 two-letter words refused unless every two-letter word is accepted.
extern const std::vector<std::string_view> kMotsDeuxLettresRefuses;
bool EstDeuxLettresRefuse(std::string_view mot);

// Whether the game's youth settings accept a word of this level (kSansNiveau: a word without
// level). A level above 9 refuses it; a two-letter word follows the two-letter choice; any other
// word follows the youth block's byte of its level.
bool MotAuNiveau(const Partie& partie, int niveau, std::string_view mot);

// The level file, read whole at the first use.
class NiveauxVocabulaire {
public:
    // `chemin`: the file (<install folder>/Razuvir/Niveau.KLB). `nbMots`: the word count of the
    // complete list, when known; a file of another size is damaged (cut short, or made for another
    // list, it would give other words' levels) and is used as a missing one.
    explicit NiveauxVocabulaire(std::string chemin, std::optional<uint32_t> nbMots = std::nullopt)
        : chemin_(std::move(chemin)), nbMots_(nbMots) {}
    static NiveauxVocabulaire DuDossierInstall(const std::string& dossierInstall,
                                               std::optional<uint32_t> nbMots = std::nullopt);

    // The level byte of word number n, taken signed; kSansNiveau for a negative n, a number past
    // the file or a file that cannot be read or is damaged.
    int NiveauDuNumero(int32_t n);
    // Forgets what was read (another list or file).
    void Oublie() {
        octets_.reset();
        avertissement_.clear();
    }
    // The French text to show when the file was found damaged at its reading (once: taking it
    // empties it).
    std::string PrendAvertissement() { return std::exchange(avertissement_, std::string()); }

private:
    std::string chemin_;
    std::optional<uint32_t> nbMots_;
    std::optional<std::vector<uint8_t>> octets_;
    std::string avertissement_;
};

// The level of a word: its word number (numbered through the definitions cache), then its byte.
class ControleNiveau {
public:
    using Numerote = std::function<int32_t(const char*)>;
    ControleNiveau(NiveauxVocabulaire& niveaux, Numerote numerote)
        : niveaux_(niveaux), numerote_(std::move(numerote)) {}

    int NiveauDuMot(const char* mot);
    bool Accepte(const Partie& partie, const char* mot) { return MotAuNiveau(partie, NiveauDuMot(mot), mot); }

private:
    NiveauxVocabulaire& niveaux_;
    Numerote numerote_;
};

// --- The level dialog (TParJeune)

struct ChoixNiveauJeune {
    bool passeSimple1 = false;   // "Passé simple 1e groupe"
    bool passeSimple23 = false;  // "Passé simple 2e et 3e groupe"
    bool subjonctif = false;     // "Subjonctif présent/imparfait"
    bool conditionnel = false;   // "Conditionnel présent"
    int categorie = 1;           // 1: de 8 à 11 ans, 2: de 12 à 17 ans
    bool tousDeuxLettres = true; // "Tous les mots de 2 lettres" (else "Seulement ceux de la catégorie")
};

// The dialog's boxes from the game's youth block.
ChoixNiveauJeune OuvreChoixNiveau(const Partie& partie);
// A category chosen: the second ticks both past-simple boxes, the conditional and every two-letter
// word; the first clears both past-simple boxes and every two-letter word.
void ChoisitCategorie(ChoixNiveauJeune& choix, int categorie);
// "Valide": the youth block and the two-letter choice written into the game.
void ValideChoixNiveau(const ChoixNiveauJeune& choix, Partie& partie);

// --- The top of a move and the youth redraw

// Whether the top of the current move (the head of the ranking of equal tops) is at the level:
// its word, and every word of the list that it forms across, accepted. A move without placement
// has no top above the level. The board is left as it was.
bool TopAuNiveau(Moteur& moteur, const Partie& partie, const ClassementTops& classement, ControleNiveau& controle,
                 const uint8_t* graphe);

// What the youth redraw asks of the windows.
class ServicesTirageJeune {
public:
    virtual ~ServicesTirageJeune() = default;
    // The draw window forgets what was typed, and knows whether the draw running is automatic.
    virtual void EffaceSaisieTirage() {}
    virtual void TirageAutomatique(bool /*automatique*/) {}
    // The main window and the move's rack ruler are drawn again.
    virtual void Redessine() {}
};

struct ContexteTirageJeune {
    Moteur* moteur = nullptr;
    Sac* sac = nullptr;
    ContexteRecherche recherche;           // the search of each try (its optimiseTops ranks the tops)
    ClassementTops* classement = nullptr;  // filled by that ranking
    ControleNiveau* controle = nullptr;
    Jauge* attente = nullptr;              // the waiting box and its gauge, may be null
    ServicesTirageJeune* fenetres = nullptr;
    ServicesPartie* partie = nullptr;      // saves the game at the end
    std::function<int64_t()> horloge;      // seconds, for the seed of each try
};

// Outcome of the youth redraw.
struct ResultatTirageJeune {
    int essais = 0;             // tries made
    bool auNiveau = false;      // the last draw's top is at the level
    ResultatTirage tirage = ResultatTirage::Tire;  // outcome of the last automatic draw
};

// Redraws the current move's letters (the kept ones stay) until its top is at the level, at most
// 100 times; the last draw stays, its top marked above the level when none fitted.
ResultatTirageJeune TirageJeune(Partie& partie, const ContexteTirageJeune& contexte);

}  // namespace zozodurad
