#pragma once
// Conjugation tables: the record of the data file "Razuvir/Razuvir.005", the conjugation state
// of the library, the text shown for each person, the searched-form test, the application of a
// model table to another verb, and the pure steps of the conjugation window's searches.
// Every text is a Windows-1252 byte string.
//
// The file has no header: fixed records of 1944 bytes, table n (from 1) at (n - 1) x 1944.
//
//   offset | size | content
//   -------+------+----------------------------------------------------------------------
//        0 |    4 | ending length, signed 32-bit little-endian, stored plain: the final
//          |      | letters of the model's infinitive that are not part of the common stem
//        4 |   77 | title
//       81 |  912 | indicative: présent, imparfait, futur simple, passé simple x 6 persons x 38
//      993 |  456 | subjunctive: présent, imparfait x 6 persons x 38
//     1449 |  228 | conditional présent: 6 persons x 38
//     1677 |  114 | imperative présent: tu, nous, vous x 38
//     1791 |   38 | participe présent
//     1829 |   38 | participe passé, first line
//     1867 |   38 | participe passé, second line
//     1905 |   38 | infinitive of the model
//     1943 |    1 | unused, stored plain
//
// Persons are je, tu, il, nous, vous, ils. Texts end with a zero inside their width; a field
// without one is read cut at its width. Bytes 4 to 1942 are scrambled (brouillage.h).
// Inside a form, '_' separates two accepted forms; a form holding '-' means "no form".
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "outils/brouillage.h"
#include "outils/definitions.h"
#include "outils/fichiers_installes.h"

namespace conjugaison {

inline constexpr size_t kTailleFiche = brouillage::kTailleFicheConjugaison;
inline constexpr size_t kLargeurForme = 38;
inline constexpr size_t kLargeurTitre = 77;
inline constexpr size_t kLargeurTemps = 6 * kLargeurForme;
inline constexpr size_t kTailleVerbe = 22;        // verb, stem and searched-form buffers
inline constexpr size_t kMaxVerbe = kTailleVerbe - 1;
inline constexpr size_t kTailleTravail = 40;      // work buffer of one person's text
inline constexpr size_t kTailleCellule = 56;      // one formatted cell
inline constexpr int kNbLignesDefinition = 5;
inline constexpr const char* kCheminFichier = fichiers_installes::kCheminConjugaisons.data();

namespace fiche {
inline constexpr size_t kLongueurTerminaison = 0;
inline constexpr size_t kTitre = 4;
inline constexpr size_t kIndicatif = 81;
inline constexpr size_t kSubjonctif = 993;
inline constexpr size_t kConditionnel = 1449;
inline constexpr size_t kImperatif = 1677;
inline constexpr size_t kParticipePresent = 1791;
inline constexpr size_t kParticipePasse = 1829;   // two lines
inline constexpr size_t kInfinitif = 1905;
inline constexpr size_t kInutilise = 1943;
}  // namespace fiche

static_assert(fiche::kSubjonctif == fiche::kIndicatif + 4 * kLargeurTemps);
static_assert(fiche::kConditionnel == fiche::kSubjonctif + 2 * kLargeurTemps);
static_assert(fiche::kImperatif == fiche::kConditionnel + kLargeurTemps);
static_assert(fiche::kParticipePresent == fiche::kImperatif + 3 * kLargeurForme);
static_assert(fiche::kInfinitif == fiche::kParticipePasse + 2 * kLargeurForme);
static_assert(fiche::kInutilise + 1 == kTailleFiche);

// The moods as the library numbers them.
enum Mode : int {
    kIndicatif = 0,
    kSubjonctif = 1,
    kConditionnel = 2,
    kImperatif = 3,
    kParticipePresent = 4,
    kInfinitif = 5,
    kParticipePasse = 6,
};
inline constexpr int kNbModes = 7;
int NbTemps(Mode mode);      // 4, 2, then 1
int NbPersonnes(Mode mode);  // 6, 6, 6, 3, 1, 1, and 2 lines for the past participle

// One plain (unscrambled) record.
class FicheConjugaison {
public:
    FicheConjugaison() { octets_.fill(0); }

    std::span<const uint8_t, kTailleFiche> Octets() const { return octets_; }
    std::span<uint8_t, kTailleFiche> Octets() { return octets_; }
    bool operator==(const FicheConjugaison&) const = default;

    int32_t LongueurTerminaison() const;
    void FixeLongueurTerminaison(int32_t n);

    std::string Titre() const;
    void FixeTitre(std::string_view t);  // cut at 76 characters

    // Offset of a form field; none for a mood, tense or person out of range.
    static std::optional<size_t> DecalageForme(Mode mode, int temps, int personne);
    // "" for indexes out of range. A write is cut at 37 characters.
    std::string Forme(Mode mode, int temps, int personne) const;
    void FixeForme(Mode mode, int temps, int personne, std::string_view t);

    std::string Infinitif() const { return Forme(kInfinitif, 0, 0); }

private:
    std::string Texte(size_t d, size_t largeur) const;
    void FixeTexte(size_t d, size_t largeur, std::string_view t);
    std::array<uint8_t, kTailleFiche> octets_;
};

// Unscrambles a stored record of table index n - 1.
FicheConjugaison DecodeFiche(std::span<const uint8_t, kTailleFiche> stockee, uint32_t indexTableau);
// Scrambles a plain record for table index n - 1, as the data file stores it.
std::array<uint8_t, kTailleFiche> EncodeFiche(const FicheConjugaison& claire, uint32_t indexTableau);

enum class Lecture {
    Lue,
    FichierAbsent,   // the file cannot be opened
    HorsFichier,     // the table lies past the end of the file (or its number is below 1)
    LectureCourte,   // the file ends inside the record
};
// Reads and decodes table `numero` of <dossier>/Razuvir/Razuvir.005 (dossier "" = the current
// folder). Anything but Lue leaves `sortie` unchanged: a partial record is never shown.
Lecture LitTableau(const std::string& dossier, int numero, FicheConjugaison& sortie);

// --- The conjugation state ------------------------------------------------------------------

// The state of the conjugation window. The library's own instance (EtatRuriva) keeps its table
// numbers and searched form in the library's shared buffers, where ExtraitNumConj and NumeroMot
// write them; any other instance (a test's) keeps its own.
class EtatConjugaison {
public:
    EtatConjugaison();
    EtatConjugaison(const EtatConjugaison&) = delete;
    EtatConjugaison& operator=(const EtatConjugaison&) = delete;

    int32_t PremierTableau() const { return tables_->premier; }
    void FixePremierTableau(int32_t n) { tables_->premier = n; }
    int32_t SecondTableau() const { return tables_->second; }
    void FixeSecondTableau(int32_t n) { tables_->second = n; }
    int32_t TableauEnUsage() const { return secondeGraphie ? SecondTableau() : PremierTableau(); }

    // Upper case without accents, at most 21 characters.
    std::string FormeCherchee() const;
    void FixeFormeCherchee(std::string_view forme);

    void FixeVerbe(std::string_view v);  // cut at 21 characters, at the first zero
    // Sets the pronominal and variable-participle flags from the record and definition lines.
    void MetAJourDrapeaux();

    std::string verbe;                // upper case, at most 21 characters
    bool secondeGraphie = false;      // the verb's second table is the one shown
    uint8_t modeAffichage = 0;        // 1: print mode
    std::string nouveauRadical;       // lower case, at most 21 characters
    bool pronominal = false;
    bool participeVariable = true;
    std::array<std::string, kNbLignesDefinition> lignesDefinition;
    FicheConjugaison fiche;           // decoded record, changed in place by AppliqueModele

private:
    friend EtatConjugaison& EtatRuriva();
    EtatConjugaison(definitions::EtatTablesConjugaison& tables, char* formeCherchee);

    definitions::EtatTablesConjugaison tablesPropres_;
    std::array<char, kTailleVerbe> formePropre_{};
    definitions::EtatTablesConjugaison* tables_;
    char* forme_;                     // a 22-byte buffer
};

// The library's own state, shared by the window and the exported functions.
EtatConjugaison& EtatRuriva();

// --- Flags and texts ------------------------------------------------------------------------

// Title holding an apostrophe or an opening parenthesis.
bool EstPronominal(std::string_view titre);
// The first of lines 0 to 2 holding "v." (else line 3) decides: "p.inv" in it makes the
// participle invariable. An empty line 0 gives a variable participle.
bool ParticipeVariable(std::span<const std::string> lignesDefinition);

struct ContexteTableau {
    int numero = 0;                   // table number from 1
    bool pronominal = false;
    bool participeVariable = true;
};

// The cell of one person (the text of FormatePersonne): built in the 40-byte work buffer, so
// at most 39 characters.
std::string FormatePersonne(std::string_view forme, const ContexteTableau& ctx, Mode mode, int personne);

// The cells of one tense: 6 persons, 3 for the imperative, 1 for the present participle and
// the infinitive, 2 lines for the past participle; the rest empty.
std::array<std::string, 6> CellulesTemps(const FicheConjugaison& f, const ContexteTableau& ctx, Mode mode, int temps);

// Whether a label's text is the searched form (upper case without accents).
bool FormeCherchee(std::string_view libelle, std::string_view formeCherchee, int premierTableau);

// What the window shows of one tense: per cell the first label's text, the second label's text,
// the shared hint and their bold. An empty cell gives an empty entry (its labels keep their text).
struct TexteLibelles {
    bool vide = true;
    std::string premier;
    std::string second;
    std::string bulle;
    bool premierGras = false;
    bool secondGras = false;
};
std::array<TexteLibelles, 6> TextesTemps(std::span<const std::string> cellules, std::string_view formeCherchee,
                                         int premierTableau);

// --- Applying a model to a verb --------------------------------------------------------------

struct ApplicationModele {
    std::string verbe;                // V, upper case
    std::string radical;              // S, lower case
    int premierTableau = 0;
    int tableauEnUsage = 0;
    bool participeVariable = true;
};
// Rewrites the model record for the verb. False when nothing changes (the verb is the model's
// own infinitive, accents and case aside, or the first table is 29, 30, 31, 63, 110, 111, 112).
bool AppliqueModele(FicheConjugaison& f, const ApplicationModele& a);

// The table of its own that a verb has instead of a model applied to it, tested in the list's
// order (so "CONTREFICHE" before "FICHE", "ENTREVOIR" before "REVOIR").
std::optional<int> TableauPropre(std::string_view verbe);

struct ResultatApplication {
    bool tableauPropre = false;       // show `tableau`, read from the file, instead
    int tableau = 0;                  // the verb's own table, or the table in use once applied
};
// "Appliquer au verbe": the verb's own table, or the decoded model of the state applied to the
// state's verb with the new stem (the verb in lower case less the ending length).
ResultatApplication AppliqueAuVerbe(EtatConjugaison& etat);

// The apply button is offered when the title lacks " " + verb, outside a refresh from the
// window, for any table but 63, in display mode 0.
bool OffreAppliquer(std::string_view titre, std::string_view verbe, bool dansFenetre, int tableau, uint8_t mode);
// "&Appliquer au verbe : %s"
std::string LegendeAppliquer(std::string_view verbe);

// --- Entry points' verb fix-ups --------------------------------------------------------------

// The first spelling: ASSÉNER, LISÉRER, RECÉLER, RECÉPER get E as 4th letter, RENGRÉNER as 6th.
std::string VerbePremiereGraphie(std::string_view verbe);
// The second spelling: ASSENER, LISERER, RECELER, RECEPER get É as 4th letter, RENGRENER as 6th.
std::string VerbeSecondeGraphie(std::string_view verbe);

// The definition lines of a word (upper case without accents) in the list in service; none for
// an unknown word or a list without definitions.
using LignesDuMot = std::function<std::vector<std::string>(std::string_view)>;

// What Conjugue (seconde false) and Conjugue2 (seconde true) do to the state before the table is
// shown: the verb (22 bytes, cut at its zero) with its spelling fixed, the first or second table
// number, the second-spelling flag, and the definition lines of the verb (which decide whether its
// past participle agrees), so that nothing searched before leaks into the table. Returns the
// table to show.
int32_t PrepareConjugue(EtatConjugaison& etat, std::string_view verbe, int32_t tableau, bool seconde,
                        const LignesDuMot& lignes);
// The state's definition lines become the first lines given (the others empty).
void FixeLignesDefinition(EtatConjugaison& etat, const std::vector<std::string>& lignes);

// --- Showing a table -------------------------------------------------------------------------

// The tenses in the order of the window: indicative présent, imparfait, futur simple, passé
// simple; subjunctive présent, imparfait; conditional; imperative; present participle;
// infinitive; past participle (its two lines in entries 0 and 1).
inline constexpr int kNbTempsAffiches = 11;
struct TempsAffiche {
    Mode mode;
    int temps;
};
inline constexpr TempsAffiche kTempsAffiches[kNbTempsAffiches] = {
    {kIndicatif, 0}, {kIndicatif, 1}, {kIndicatif, 2}, {kIndicatif, 3}, {kSubjonctif, 0}, {kSubjonctif, 1},
    {kConditionnel, 0}, {kImperatif, 0}, {kParticipePresent, 0}, {kInfinitif, 0}, {kParticipePasse, 0},
};

struct VueTableau {
    std::string titre;
    bool offreAppliquer = false;      // the apply button, else the print button
    std::string legendeAppliquer;
    std::array<std::array<TexteLibelles, 6>, kNbTempsAffiches> temps;
};

struct AffichageTableau {
    Lecture lecture = Lecture::Lue;   // anything else: nothing is shown
    std::optional<VueTableau> vue;    // none as well when only loading
};

// AfficheTableau without its window: stores the display mode, reads and decodes the table from
// <dossier>/Razuvir/Razuvir.005 unless `rafraichir` (the file must open all the same), stops
// there when `chargerSeulement`, else sets the state's flags and formats every tense.
AffichageTableau PrepareTableau(EtatConjugaison& etat, const std::string& dossier, int tableau, bool dansFenetre,
                                bool rafraichir, bool chargerSeulement, uint8_t mode);

// --- The window's searches ------------------------------------------------------------------

// Table numbers that the search by number refuses (no table of the file stands for them alone).
bool NumeroRefuse(int numero);

struct BoutonChoix {
    bool actif = false;
    int tableau = 0;                  // the button's tag
    std::string legende = "Tableau ";
    std::string verbe;                // its label
};

struct RechercheForme {
    enum class Issue {
        Inconnu,        // not in the word list: `message`
        PasVerbe,       // no line with a table number: `message`
        Direct,         // one table: show the first button's choice at once
        Choix,          // two or three: show the choice box
    };
    Issue issue = Issue::Inconnu;
    std::string message;              // UTF-8
    std::array<BoutonChoix, 3> boutons;
    // The numbers read from the last line examined (ExtraitNumConj stores them as the state's
    // table numbers).
    int32_t dernierPremier = 0;
    int32_t dernierSecond = 0;
};

// The searched form is `forme` (upper case, A to Z). `existe` tells whether a word is in the
// list; `lignes` gives the definition lines of a known word (lines 0 to 3 are examined).
// Messages are UTF-8.
RechercheForme ChercheParForme(std::string_view forme, const std::function<bool(std::string_view)>& existe,
                               const std::function<std::vector<std::string>(std::string_view)>& lignes);

// A choice: the first table number becomes the button's, the verb its label's.
void ChoisitBouton(EtatConjugaison& etat, const BoutonChoix& bouton);

}  // namespace conjugaison
