#pragma once
// The query run of the word search: one Recherche object lives as long as the search window and
// runs one query text at a time. A run parses the text, reloads the word lists that it names,
// compiles its criteria once, tests every word of the list in a fixed order (cheap tests on the
// length and the letter mask first, regular expressions last), decides the pattern variants in a
// second pass, builds the answer rows (grouped by definition with REGROUPER), sorts them by the
// TRI keys and cuts them by length depth.
//
// The window sees the run through two interfaces: SuiviRecherche (progress, pending events,
// cancel) and RecepteurReponses (the answers table, which receives the rows). Everything runs on
// the caller's thread; the only re-entry point is SuiviRecherche::Avance, where the window may
// process its events and call Annule().
//
// Texts: words, query texts and row values are Windows-1252; the messages of the run are UTF-8.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ormaquine/evaluation/liens.h"
#include "ormaquine/listes/requete.h"

namespace ormaquine {

class Dico;
class Recherche;
// A word's four definition numbers (as the word-list set gives them).
using NumerosDefinitions = std::array<int32_t, 4>;

// Results of ExecuteRequete.
inline constexpr int32_t kRechercheFaite = 0;        // run to its end, or cancelled by the user
inline constexpr int32_t kRechercheErreur = -1;      // stopped before or during the word loop
inline constexpr int32_t kRechercheSourcesEchec = -2;  // a source could not be added or loaded

// The variant number under which ANACYCLIQUE files the reversed word (variants are 1 to 20), so
// that the second pass never takes it for a variant of the query.
inline constexpr int32_t kVarianteAnacyclique = kMaxVariantes + 1;

// The options window's settings that a run reads.
struct OptionsRecherche {
    bool memoireMinimale = false;     // "au minimum (plus lent)": definition files left on disk
    bool accentsDefinitions = true;   // "Prendre en compte les accents"
    bool motEntier = true;            // "Recherche sur mot entier" (CONTIENT)
    // Support letters of the APP column; by default the text of the first required-letter block
    // when the query's columns include APP.
    std::optional<std::string> lettresAppui;
    DistributionLettres sac = kDistributionLettresStandard;
    // Room of the variant link tables. A pattern variant files entries for every word of the
    // list; past this many the run stops with a message rather than exhaust the memory.
    size_t maxLiens = 16'000'000;
};

// One message of a run, in the order the window is to show them (one box each).
struct MessageRecherche {
    enum class Genre { Erreur, Avertissement };
    Genre genre = Genre::Erreur;
    std::string texte;  // UTF-8
    // Told in a box of its own (a faulty skeleton or expression, one box each); the others of
    // a run, which explain each other, go together.
    bool seul = false;
};

// One answer row as the run hands it to the answers table.
struct LigneReponse {
    std::string mot;          // MOT column: the word, or with REGROUPER the row's words joined by ","
    std::string motOuvrant;   // with REGROUPER, the word that opened the row; empty: mot itself
    // The word LNG, TIR and APP are computed on.
    const std::string& Ouvrant() const { return motOuvrant.empty() ? mot : motOuvrant; }
    int32_t indexMot = 0;     // index in Dico::Mots of that word
    NumerosDefinitions numeros{};  // the word's four definition numbers, 0 for a dropped slot
    int32_t slot = -1;        // -1: the row stands for all slots; 0 to 3 with REGROUPER
    uint32_t masqueJokers = 0;  // bit p-1: letter p covered by a joker of LETTRES PARMI
    std::vector<int32_t> variantes;  // VAR: indexes in Dico::Mots, ascending, each once
    int32_t nbVariantes = 0;  // NBV: the opening word's count (a join does not change it)
};

// The answers table of the search window. A run that reaches its end empties it, tells it the
// query (Debut), then hands it every row; a run stopped by an error only empties it; a run the
// user cancelled leaves it as it was, with the previous query's rows.
class RecepteurReponses {
public:
    virtual ~RecepteurReponses() = default;
    // Empties the table (the displayed columns are the window's business).
    virtual void Vide() = 0;
    // The parsed query and the loaded lists whose rows follow (its columns, its support letters).
    virtual void Debut(const EtatRequete& etat, Dico* dico) {
        (void)etat;
        (void)dico;
    }
    // One row, in row order, moved in. Rows are handed over complete, grouping included, after
    // the word loop, the second pass and the sort; there is no limit to their number.
    virtual void Ajoute(LigneReponse&& ligne) = 0;
    // The number of rows about to be handed over, told before the first of them.
    virtual void Prevoit(size_t lignes) { (void)lignes; }
};

// A table in memory: keeps every row (tests, headless use).
class ReponsesMemoire : public RecepteurReponses {
public:
    void Vide() override { lignes.clear(); }
    void Ajoute(LigneReponse&& ligne) override { lignes.push_back(std::move(ligne)); }
    std::vector<LigneReponse> lignes;
};

// Stages of a run, for the progress window's state line.
enum class EtapeRecherche {
    Initialisation,          // "Initialisation de la recherche ..."
    AnalyseSyntaxique,       // "Analyse syntaxique en cours ..."
    ChargementDictionnaire,  // "Chargement du dictionnaire ...", "Veuillez patienter"
    PreparationCriteres,     // answer line "Initialisation de la recherche ..."
    Recherche,               // the word loop starts: " 0 réponse (recherche en cours)"
    Tri,                     // "Tri des réponses en cours ..." (Afficher disabled)
    Terminee,                // the run reached its end: "Recherche terminée."
    Abandon,                 // an error exit: hide the progress window, then show the messages
};

// Progress and cancel: the progress window implements it.
class SuiviRecherche {
public:
    virtual ~SuiviRecherche() = default;
    virtual void Etape(EtapeRecherche etape, const Recherche& recherche) {
        (void)etape;
        (void)recherche;
    }
    // Every 1000 words of the word loop and about 100 times in the second pass: refresh the two
    // lines (TexteEtatRecherche, TexteReponsesRecherche) and the bar, and process pending events;
    // closing the progress window there calls Recherche::Annule.
    virtual void Avance(Recherche& recherche, int32_t position, int32_t maximum) {
        (void)recherche;
        (void)position;
        (void)maximum;
    }
};

// The progress window's two lines for the run's current state (UTF-8).
std::string TexteEtatRecherche(const Recherche& r);
std::string TexteReponsesRecherche(const Recherche& r);

class Recherche {
public:
    // The word lists are looked for below dossierInstall ("" = the current folder).
    explicit Recherche(std::string dossierInstall = "");
    ~Recherche();
    Recherche(const Recherche&) = delete;
    Recherche& operator=(const Recherche&) = delete;

    // The window's start: LXD8 as the only source, loaded. kRechercheFaite (with a warning in
    // Messages() for each damaged side file left out), or kRechercheSourcesEchec with the
    // messages in Messages().
    int32_t ChargeSourcesDefaut(const OptionsRecherche& options = {});

    // Runs one query text (Windows-1252). kRechercheFaite after a complete or cancelled run
    // (RechercheAnnulee() tells which), kRechercheErreur when the query was not run or stopped
    // (messages in Messages(), no rows), kRechercheSourcesEchec when a source could not be added
    // or loaded (messages in Messages(); the lists loaded before and the rows they give stay, and
    // the next run tries the load again). ReponsesRemplacees() tells whether the rows changed.
    int32_t ExecuteRequete(std::string_view texte, RecepteurReponses& reponses, SuiviRecherche& suivi,
                           const OptionsRecherche& options = {});

    // Called before each list of a (re)load with "Chargement en cours ... " and the list's display
    // name (UTF-8), for the program's splash window at start and for the progress window; kept
    // for every later reload.
    void SurChargement(std::function<void(const std::string&)> rappel) { surChargement_ = std::move(rappel); }

    // The progress window was closed: cancels the run under way, from its start to the end of its
    // word tests. A close while the lists load stops the run once they are loaded, before its
    // tests; after the tests (the rows being sorted and given) and between runs it does nothing.
    void Annule() {
        if (annulable_) rechercheAnnulee_ = true;
    }

    // The rows shown in another order (a click on a column header): `tri` edits the sort keys of
    // the parsed query and sorts the display order by them, both the search's own. Refused (false)
    // while a query runs: its rows are not there yet.
    bool Retrie(const std::function<void(EtatRequete& etat, std::vector<int32_t>& ordre)>& tri);

    // --- State read by the window and the progress window.
    // The parsed query of the rows: that of the last run that changed them (its title, columns,
    // grouping and sort keys, as a header click left them). A run parses into a state of its own,
    // which takes this one's place only when the run gives its rows or ends on an error (none); a
    // run stopped, or whose lists could not be loaded, leaves this one exactly as it was, with the
    // rows it describes. Before any run: no title, no key.
    const EtatRequete& Etat() const { return *etat_; }
    // The word lists the rows name: while a run that loaded other lists has not given its rows
    // yet, those of the previous rows.
    Dico* DicoCourant() const;
    const std::vector<MessageRecherche>& Messages() const { return messages_; }
    bool RechercheEnCours() const { return rechercheEnCours_; }
    // A query is being run: from the start of ExecuteRequete to its return, the parse, the load
    // of the lists and the sort included (RechercheEnCours covers the word tests only).
    bool ExecutionEnCours() const { return executionEnCours_; }
    bool RechercheAnnulee() const { return rechercheAnnulee_; }
    int32_t NbPasses() const { return nbPasses_; }
    int32_t PasseCourante() const { return passeCourante_; }
    int32_t NbReponsesPasse2() const { return nbReponsesPasse2_; }
    size_t NbMotsAcceptes() const { return motsAcceptes_.size(); }
    const std::vector<std::string>& ListeSources() const { return listeSources_; }
    // How many times the word lists were (re)loaded since the object was made.
    int32_t NbChargements() const { return nbChargements_; }
    // Whether the last run changed the rows: true when it gave its own or ended on an error
    // (none); false when it left the previous ones, with the lists they name, as they were (the
    // user stopped it, or the lists it names could not be loaded). The window shows the answers
    // again exactly when this is true.
    bool ReponsesRemplacees() const { return reponsesRemplacees_; }

    // Rows of the last run that reached its end or failed (a cancelled run keeps the previous
    // ones): the opening word and its index per row, and the display order (row numbers), sorted
    // and cut by the TRI keys. Dico::NumerosDefinitionsReponses holds their definition numbers
    // (four a row, or one a row with REGROUPER). The rows themselves went to the answers table.
    const std::vector<std::string>& MotsReponses() const { return motsReponses_; }
    const std::vector<int32_t>& NumerosReponses() const { return numerosReponses_; }
    const std::vector<int32_t>& OrdreReponses() const { return ordreReponses_; }

    // The accepted words of the last run (word index, retained definition slots, joker mask).
    const std::vector<int32_t>& MotsAcceptes() const { return motsAcceptes_; }
    const std::vector<uint16_t>& DefinitionsAcceptees() const { return definitionsAcceptees_; }
    const std::vector<uint32_t>& JokersAcceptes() const { return jokersAcceptes_; }

private:
    friend class Execution;

    int32_t ChargeSources(const EtatRequete& etat, const OptionsRecherche& options);
    int32_t RechargeSources(const EtatRequete& etat, const OptionsRecherche& options);
    void Message(MessageRecherche::Genre genre, std::string texte, bool seul = false);

    // The lists held before a run loaded others, kept with what goes with them until the run
    // gives rows of its own (or none, on an error): a run stopped before puts them back.
    struct ListesChargees;
    void GardeListesPrecedentes(std::unique_ptr<Dico> nouveau);
    void FinDesListesPrecedentes();

    std::string dossierInstall_;
    std::unique_ptr<EtatRequete> etat_;
    // The parsed query of the run under way (a copy of etat_ before its parse, so that what a
    // query does not name stays as the last one left it).
    std::unique_ptr<EtatRequete> etatLancement_;
    std::unique_ptr<Dico> dico_;
    std::unique_ptr<ListesChargees> dicoPrecedent_;
    std::vector<std::string> listeSources_;
    std::vector<std::string> listeChemins_;
    bool reponsesRemplacees_ = false;
    std::vector<MessageRecherche> messages_;
    int32_t nbChargements_ = 0;
    std::function<void(const std::string&)> surChargement_;

    bool rechercheEnCours_ = false;
    bool rechercheAnnulee_ = false;
    bool executionEnCours_ = false;
    bool annulable_ = false;
    int32_t nbPasses_ = 1;
    int32_t passeCourante_ = 1;
    int32_t nbReponsesPasse2_ = 0;

    std::vector<int32_t> motsAcceptes_;
    std::vector<uint16_t> definitionsAcceptees_;
    std::vector<uint32_t> jokersAcceptes_;

    std::vector<std::string> motsReponses_;
    std::vector<int32_t> numerosReponses_;
    std::vector<int32_t> ordreReponses_;
    std::vector<LigneReponse> lignes_;
    // The memory of the variants' link table, kept from one run to the next.
    StockLiens stockLiens_;

    // Hash index of Dico::Mots for the variant and group look-ups, built at first need after a
    // load and kept until the next one.
    struct Index;
    std::unique_ptr<Index> index_;
};

}  // namespace ormaquine
