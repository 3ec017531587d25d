#pragma once
// The answers table of the word search: for every answer row of the last query, one text per
// column key (word, length, draw, definition number, support letters, entries, variants ...),
// the keys the grid displays and in which order, and each key's title and pixel width. The
// query run fills it (it is the run's RecepteurReponses); the grid, the sort by a header click,
// the saves, the printing and the personal list read it. The display order is not kept here:
// it is the run's list of row numbers. Values are Windows-1252; titles UTF-8.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ormaquine/evaluation/recherche.h"

namespace ormaquine {
class Dico;
}

namespace ormaquine::recherche {

inline constexpr int kMaxColonnesAffichees = 20;
inline constexpr int kLignesGrilleMax = 32000;  // answer rows the grid shows (not 32768)
inline constexpr int kNbValeurs = 20;

// Value lists by index.
enum IndexValeurs : int {
    kValMot = 0, kValLng = 1, kValTir = 2, kValDef = 3, kValApp = 4, kValDfs = 5, kValEnt = 6, kValIde = 7,
    kValVar = 8, kValNbv = 9
};

// A key's value list, -1 for a key the table has no list for (PHO, unknown keys). Exact case.
int IndexValeursCle(std::string_view cle);

// The displayed columns that the options give before a query names its own.
struct ColonnesOptions {
    bool mot = true, lg = true, tirage = true, entree = true, def = true;
};

struct ReglagesOrmaquine;
// The column boxes of the options window.
ColonnesOptions ColonnesDesReglages(const ReglagesOrmaquine& r);

class Reponses : public RecepteurReponses {
public:
    // Width of a text in pixels, measured with the grid's font (the window gives it); without
    // one the widths keep their defaults.
    using Mesure = std::function<int(std::string_view)>;
    // Whether a word (A to Z) is in the second word graph: the " *" mark when the option is on.
    using DansListeEtoile = std::function<bool(std::string_view)>;

    Reponses();

    // --- What a run reads around it (the window sets these before running a query).
    void FixeMesure(Mesure mesure) { mesure_ = std::move(mesure); }
    void FixeEtoile(bool option, DansListeEtoile dansListe) {
        etoile_ = option;
        dansListe_ = std::move(dansListe);
    }
    // The loaded lists, for the entries (ENT) and the variant words; may be null.
    void FixeDico(Dico* dico) { dico_ = dico; }
    void FixeOptionsColonnes(const ColonnesOptions& o) { options_ = o; }
    // The support letters of the APP column: set with the draw of the query's first letter
    // block when the answers carry them; cleared otherwise.
    void FixeAppui(bool colonneAppui, std::string lettresTirage) {
        colonneAppui_ = colonneAppui;
        lettresTirage_ = std::move(lettresTirage);
    }

    // Before a query's rows: its COLONNES keys become the displayed columns, and the support
    // letters are those of its first required-letter block when it shows APP or when the quick
    // button that runs it asked for them (FixeAppuiRapide, for that run only).
    void PrepareRequete(const EtatRequete& etat, bool appuiRapide = false);
    void FixeAppuiRapide(bool oui) { appuiRapide_ = oui; }

    // --- RecepteurReponses.
    // Empties the table before a query's rows: displayed keys from the options, no row, default
    // widths.
    void Vide() override;
    // The query whose rows follow: the lists, the columns and the support letters.
    void Debut(const EtatRequete& etat, Dico* dico) override;
    // One answer row of the run, moved in (its word cell may hold a grouped entry's words; the
    // length, draw and support letters are those of the word that opened the row).
    void Ajoute(LigneReponse&& ligne) override;
    // Room for that many more rows.
    void Prevoit(size_t lignes) override;

    // Adds one answer row: the word text, its four definition numbers, the indexes of its
    // variants in the union list (any order, repeats allowed), its highlight mask and the slot
    // choice (-1 every definition, 0 to 3 that slot only). Returns 0.
    int32_t AjouteReponse(std::string_view mot, const NumerosDefinitions& numeros, std::span<const int32_t> variantes,
                          uint32_t masque, int32_t slot);

    // Displayed columns. The query's COLONNES replace the options' list: the first key empties
    // the list. A key the table does not know, a key already displayed and a key past the
    // twentieth are dropped (false).
    void DebutColonnes() { Colonnes.clear(); }
    bool AjouteColonne(std::string_view cle);
    // The query's keys, when it has a COLONNES entry.
    void AppliqueColonnesRequete(const std::vector<std::string>& cles);
    int NbColonnes() const { return static_cast<int>(Colonnes.size()); }
    // The grid moved a column: its key follows.
    void DeplaceColonne(int de, int vers);

    // Width and title of displayed column i ("sans titre" and 0 for a key without).
    int LargeurColonne(int i) const;
    std::string TitreColonne(int i) const;
    int LargeurCle(std::string_view cle) const;
    // After a query: 10 more pixels for each displayed key.
    void AppliqueLargeurs();
    // Whether a header click on the key's column may sort.
    static bool ColonneTriable(std::string_view cle, bool regrouper);

    // --- Reading.
    size_t NbLignes() const { return MasquesLettres.size(); }
    // The value of a row in a list; empty when the row or the list has none.
    const std::string& Valeur(int indexListe, size_t ligne) const;
    const std::string& ValeurCle(std::string_view cle, size_t ligne) const;

    std::vector<std::string> Colonnes;  // displayed keys, in display order
    int NbLignesVisibles = 4;
    // The entries (ENT), lengths, draws, identifiers and variants are written when a row's value
    // is first read (Valeur), not when it is added: a heavy query does not wait for the values of
    // rows nobody looks at. Each list holds one value a row (DEF and DFS one a displayed column).
    mutable std::array<std::vector<std::string>, kNbValeurs> Valeurs;
    std::vector<uint32_t> MasquesLettres;
    // By row, at most kLignesGrilleMax: set by the grid as it draws the rows (0 for a row not drawn).
    std::vector<int32_t> LargeursDefinitions;

private:
    // The widest text of a key so far (texte followed by suite).
    // The column of `cle` takes the width of the text (and its suite), `retrait` pixels after
    // the cell's left edge.
    void MesureLargeur(int cle, std::string_view texte, std::string_view suite = {}, int retrait = 0);
    void AjouteLigne(std::string mot, std::string motOuvrant, const NumerosDefinitions& numeros,
                     std::span<const int32_t> variantes, uint32_t masque, int32_t slot);
    // The word a row's LNG, TIR and APP are worked out on; a row's variant indexes.
    std::string_view Ouvrant(size_t ligne) const;
    std::span<const int32_t> VariantesLigne(size_t ligne) const;

    void LitEntree(size_t ligne) const;

    Dico* dico_ = nullptr;
    bool appuiRapide_ = false;
    // Per row: whether ENT is read yet, and what it is read from.
    mutable std::vector<uint8_t> entreeLue_;
    std::vector<NumerosDefinitions> numeros_;
    std::vector<int32_t> slots_;
    ColonnesOptions options_;
    bool colonneAppui_ = false;
    std::string lettresTirage_;
    bool etoile_ = false;
    DansListeEtoile dansListe_;
    ::std::function<int(std::string_view)> mesure_;
    std::array<int, 11> largeurs_{};  // by value list, PHO last
    // By row: the opening word of a grouped row when it is not the word cell (empty otherwise,
    // and no entry past the last such row); the variant indexes, ascending, each once, of row r
    // from debutsVariantes_[r] to debutsVariantes_[r + 1].
    std::vector<std::string> ouvrants_;
    std::vector<int32_t> variantes_;
    std::vector<uint32_t> debutsVariantes_;
};

// The grid's definition column width: what the other columns leave, shared by the DEF and DFS
// columns, at least 100; none without a DEF or DFS column.
int LargeurColonnesDefinition(int largeurGrille, int epaisseurLigne, std::span<const int> largeursAutres, int nbDefinitions);

// The scroll bar of the grid for its row count (title row included) and its page.
struct Ascenseur {
    int minimum = 1, maximum = 1, page = 1, grandPas = 1;
};
Ascenseur CalculeAscenseur(int lignesGrille, int nbLignesVisibles);

}  // namespace ormaquine::recherche
