#pragma once
// Dico: the word lists that a query works on (up to ten editions, complete or without conjugated
// forms), their words, letter masks and side files, and the definition lookup.
//
// Slots: a list occupies slot i, i being the rank of its name among the sorted names held
// (case ignored), so "LXD7S" is slot 0 and "LXD8" slot 1 when both are held. The current list,
// whose side data the query run and LitDefinition read, is slot 0 once a list is loaded.
//
// Mots: with one list, that list's words in graph (alphabetical) order, so a word's index is its
// word number; with several, the sorted union of every list's words, each once. In both cases a
// word's side data in a slot is found through NumeroMot(index, slot), its word number in that
// list (-1 when the list lacks the word, which then has no side data there).
//
// Files, below the install folder (found whatever the case of their names):
//   the word graph (scrambled by the edition's scheme, see EditionListe), then the side files of
//   the edition's folder by role, read in the order 0, 1, 3, 4, 5, 2:
//
//   role              | complete list | without conjugations | held                      | Taille
//   ------------------+---------------+----------------------+---------------------------+---------------
//   0 RoleAccents     | Razuvir.020   | Razuvir.019          | AccentsMot, 10 bytes/word | size / 10
//   1 RoleTextes      | Razuvir.002   | Razuvir.002          | scrambled texts           | byte size
//   2 RoleEntrees     | Razuvir.006   | Razuvir.023          | entry flag, 1 byte/word   | byte size
//   3 RolePositions   | Razuvir.003   | Razuvir.003          | uint32 text offsets       | size / 4
//   4 RoleNumeros     | Razuvir.004   | Razuvir.010          | 4 x uint32 per word       | size / 4
//   5 RoleFiches      | Razuvir.012   | Razuvir.012          | FicheDefinition, 48 bytes | size / 48
//
// A side file that is absent leaves its role empty. A side file of fixed-size records whose size
// does not give the list's count (roles 0, 2 and 4: one record per word; role 5: one record per
// definition, the offsets of role 3 less one) is damaged: it is reported in Avertissements() and
// its role left empty, as if it were absent; so is one that is there but cannot be read (a folder
// or a named pipe in its place, a refused access, a failing disk), with its cause. Roles 4 and 5 stay on disk (the file kept open, read
// record by record) when the lists are loaded with the minimal-memory option.
#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ormaquine/listes/fiches.h"
#include "outils/brouillage.h"

namespace ormaquine {

inline constexpr int kMaxListes = 10;

enum Role : int {
    RoleAccents = 0,
    RoleTextes = 1,
    RoleEntrees = 2,
    RolePositions = 3,
    RoleNumeros = 4,
    RoleFiches = 5,
};
inline constexpr int kNbRoles = 6;

// One edition that a source name selects.
struct EditionListe {
    std::string_view nom;            // "LXD8S"
    std::string_view affichage;      // "LXD 8 sans conjugaisons"
    std::string_view graphe;         // word graph file, relative to the install folder
    std::string_view dossier;        // folder of the side files, relative to the install folder
    brouillage::SchemaListe schema;  // unscrambling of the word graph
    brouillage::GroupeEdition groupe;  // definition seed
    bool sansConjugaisons;

    // The side file of a role, relative to the install folder ("Razuvir/LXD7/Razuvir.019").
    std::string FichierRole(Role role) const;
};

// The twelve editions in the order their names are tested; a name that matches none of the first
// eleven exactly selects the last (the complete LXD8 list).
std::span<const EditionListe> Editions();
const EditionListe& EditionDuNom(std::string_view nom);
// One of the twelve names, exactly (case counts).
bool EstNomEdition(std::string_view nom);

using NumerosDefinitions = std::array<int32_t, 4>;

// Results of Dico::ChargeListes other than 0.
inline constexpr int32_t kChargementFichierAbsent = -1;
inline constexpr int32_t kChargementMemoire = -2;
inline constexpr int32_t kChargementFichierEndommage = -3;

class Dico {
public:
    // The files are looked for below dossierInstall ("" = the current folder).
    explicit Dico(std::string dossierInstall = "");
    ~Dico();
    Dico(const Dico&) = delete;
    Dico& operator=(const Dico&) = delete;

    // Records one list, reading nothing: 0 when added, -1 when 10 lists are already held, -2 when
    // the name is already held (case ignored), -3 when the name is no edition name (exactly) and
    // no path is given. "LXD" stands for "LXD8". A path is only recorded.
    int32_t AjouteListe(std::string nom, const std::string& chemin);

    // (Re)loads every list held: 0; kChargementFichierAbsent when a word graph file cannot be
    // opened (missing, a folder of its name); kChargementFichierEndommage when it opened but cannot
    // be read or holds no valid word graph (cut short, another format, another scheme);
    // kChargementMemoire when memory runs out. MessageErreur() then says which file and what is
    // wrong with it, in French, and ListeEnEchec() names its list; the slots before the failing
    // one stay loaded. memoireMinimale leaves roles 4 and 5 on disk.
    int32_t ChargeListes(bool memoireMinimale = false);

    // Called before each list is loaded with "Chargement en cours ... " and its display name
    // (UTF-8), for a splash window.
    void SurChargement(std::function<void(const std::string&)> rappel) { surChargement_ = std::move(rappel); }

    // Unscrambles definition n (1-based) of the current list into Entree, Phonetique and
    // Definition. False, the three empty, when n < 1, no list is loaded, the list has no
    // definition texts, or n is beyond its last definition.
    bool LitDefinition(int32_t n);
    // Accent folding, in place (Windows-1252).
    static void EnleveAccents(char* texte);
    static void EnleveAccents(std::string& texte);

    // --- State.
    int32_t NbListes() const { return nbListes_; }
    const std::vector<std::string>& Noms() const { return noms_; }
    const std::vector<std::string>& Chemins() const { return chemins_; }
    const std::vector<std::string>& Mots() const { return mots_; }
    // Letter mask of each entry of Mots: bit (c - 'A' + 6) for each letter c of the word.
    const std::vector<uint32_t>& MasquesLettres() const { return masquesLettres_; }
    // -1 before the first load, then 0.
    int32_t ListeCourante() const { return listeCourante_; }
    // Number of lists loaded by the last ChargeListes.
    int NbListesChargees() const { return static_cast<int>(listes_.size()); }
    const EditionListe& Edition(int slot) const { return *listes_.at(static_cast<size_t>(slot)).edition; }
    // Words of one slot (its word count).
    int32_t NbMotsListe(int slot) const;
    const std::string& Entree() const { return entree_; }
    const std::string& Phonetique() const { return phonetique_; }
    const std::string& Definition() const { return definition_; }
    const std::string& MessageErreur() const { return messageErreur_; }
    // The display name of the list the last ChargeListes failed on ("LXD 7 complet"); empty after
    // a load that succeeded.
    std::string_view ListeEnEchec() const { return listeEnEchec_; }
    // One French message (UTF-8) per damaged side file met by the last ChargeListes, in load
    // order; the lists were loaded without those files.
    const std::vector<std::string>& Avertissements() const { return avertissements_; }
    const std::string& DossierInstall() const { return dossierInstall_; }

    // Four definition numbers per answer row, in row order: filled by the query run's answer rows,
    // read by the answer grid and outputs; emptied by each load.
    std::vector<int32_t> NumerosDefinitionsReponses;

    // Binary search in Mots (both modes keep it in alphabetical order): true and the index when
    // the word is there, else false and the index where it would go.
    bool TrouveMot(std::string_view mot, int32_t& index) const;

    // --- Side data. `index` is a position in Mots; without a slot, the current list's.
    // The word number of Mots entry `index` in the slot's list, -1 when that list lacks it.
    int32_t NumeroMot(int32_t index, int slot) const;
    int32_t NumeroMot(int32_t index) const { return NumeroMot(index, listeCourante_); }

    // The role's contents held in memory (empty when not loaded), its Taille (0 when not
    // loaded), whether it is held in memory, and whether it is left open on disk.
    std::span<const uint8_t> Tampon(Role role, int slot) const;
    int32_t Taille(Role role, int slot) const;
    bool Charge(Role role, int slot) const;
    bool FichierOuvert(Role role, int slot) const;
    // Held in memory or open on disk, for the current list.
    bool ADonnees(Role role) const;

    // The word's entry flag; false when the word or its flag is missing.
    bool EstEntree(int32_t index) const;
    // The word's accent record; false (record zeroed) when missing.
    bool LitAccents(int32_t index, AccentsMot& accents) const;
    // The word's four definition numbers (low 24 bits), from memory or from the open file; false
    // and four 0 when the list lacks the word or has no definition numbers for it.
    bool LitNumerosDefinitions(int32_t index, NumerosDefinitions& numeros) const;
    // Record of definition n (1-based) of the current list, from memory or from the open file;
    // false (record zeroed) when there is none.
    bool LitFicheDefinition(int32_t n, FicheDefinition& fiche) const;
    // Number of definitions of the current list (offsets - 1), 0 without definition texts.
    int32_t NbDefinitions() const;

private:
    struct FermeFichier {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    using Fichier = std::unique_ptr<std::FILE, FermeFichier>;

    // A side file's bytes as read: the buffer is not zero-filled before the read writes it (the
    // files are megabytes read at every start).
    struct Octets {
        std::unique_ptr<uint8_t[]> octets;
        size_t taille = 0;
        const uint8_t* data() const { return octets.get(); }
        size_t size() const { return taille; }
    };

    struct Liste {
        const EditionListe* edition = nullptr;
        std::array<std::optional<Octets>, kNbRoles> tampons;
        std::array<int32_t, kNbRoles> tailles{};
        std::array<Fichier, kNbRoles> fichiers;
        std::array<uint64_t, kNbRoles> taillesFichiers{};
        std::vector<std::string> mots;   // this list's words, several-list mode only, until merged
        std::vector<int32_t> numeros;    // Mots index -> word number, several-list mode only
        int32_t nbMots = 0;
    };

    const Liste* ListeDuSlot(int slot) const;
    int32_t ChargeListe(Liste& liste, bool seule, bool memoireMinimale);
    void ChargeFichiersAnnexes(Liste& liste, bool memoireMinimale, std::string& enCours);
    bool TailleAttendue(const Liste& liste, Role role, uint64_t octets, const std::string& chemin);
    // A side file that is there but could not be read: said with its cause, left out.
    void NonLu(const std::string& chemin, const std::string& raison);
    void FusionneListes();
    bool LitEnregistrement(const Liste& liste, Role role, uint64_t position, uint8_t* octets, size_t n) const;
    void DecoupeDefinition(const std::string& texte);

    std::string dossierInstall_;
    int32_t nbListes_ = 0;
    std::vector<std::string> noms_;
    std::vector<std::string> chemins_;
    std::vector<std::string> mots_;
    std::vector<uint32_t> masquesLettres_;
    std::string entree_;
    std::string phonetique_;
    std::string definition_;
    int32_t listeCourante_ = -1;
    std::vector<Liste> listes_;
    std::string messageErreur_;
    std::string_view listeEnEchec_;
    std::vector<std::string> avertissements_;
    std::function<void(const std::string&)> surChargement_;
};

// Letter mask of a word (A to Z; other bytes ignored).
uint32_t MasqueLettres(std::string_view mot);

}  // namespace ormaquine
