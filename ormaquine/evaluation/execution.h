#pragma once
// Inside of one query run (not for other folders): the criteria compiled once before the word
// loop, the word tests in their fixed order, the variant blocks, the definition criteria, the
// second pass, the answer rows and their order. One Execution object lives for one run.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ormaquine/evaluation/listes.h"
#include "ormaquine/evaluation/liens.h"
#include "ormaquine/evaluation/motif.h"
#include "ormaquine/evaluation/recherche.h"
#include "ormaquine/listes/squelette.h"

namespace ormaquine {

// Open-addressing hash index of Dico::Mots: exact look-up of a text, giving its index.
struct Recherche::Index {
    void Construit(const std::vector<std::string>& mots);
    bool Trouve(std::string_view mot, int32_t& index) const;

    // A place: the word index + 1 (0 for an empty place) and the high half of the word's hash, so
    // that a probe compares a word only when the halves agree (most look-ups are misses).
    struct Case {
        int32_t index;
        uint32_t marque;
    };
    const std::vector<std::string>* mots = nullptr;
    std::vector<Case> cases;
    uint64_t masque = 0;
    // One bit per value of 23 bits of the hash: a look-up of a text that is no word (the common
    // case of the variant look-ups) mostly stops at this small table.
    static constexpr int kBitsFiltre = 23;
    std::vector<uint64_t> filtre;
};

// Word lists as loaded, with the index of their words and the names they were loaded by.
struct Recherche::ListesChargees {
    std::unique_ptr<Dico> dico;
    std::unique_ptr<Recherche::Index> index;
    std::vector<std::string> sources;
    std::vector<std::string> chemins;
};

// A letter block of LETTRES OBLIGATOIRES or LETTRES INTERDITES, ready for the tests.
struct BlocCompile {
    uint32_t masque = 0;  // letter-check mask (required, OU) or single-letter mask (the others)
    // Letters with a count condition: required OU: minimum >= 1 or maximum > 0; the other
    // families: minimum >= 2 or maximum > 0.
    struct Condition {
        int lettre;
        int32_t minimum;
        int32_t maximum;
    };
    std::vector<Condition> conditions;
    std::array<int32_t, 26> minimums{};  // the block's letter minimums, for the group rule
    struct Groupe {
        uint32_t lettres;  // 26 bits, A = bit 0
        int32_t minimum;
        int32_t maximum;
    };
    std::vector<Groupe> groupes;
    bool vide = true;  // no condition at all
};

enum class GenreVariante { Prefixe, Suffixe, Inserer, Remplacer, Supprimer, Autre };
enum class FormeVariante { Aucune, Ch, PosCh, Ch1Ch2, NCh, PosLgCh, N, PosLg, Autre };

struct VarianteCompilee {
    GenreVariante genre = GenreVariante::Autre;
    FormeVariante forme = FormeVariante::Aucune;
    int32_t numero = 0;  // 1-based
    std::string ch1, ch2;
    int32_t pos = 0, lg = 0, n = 0;
    bool positive = true;
    bool motif = false;     // the classifying text is a pattern: decided after the loop
    bool motifCh1 = false;  // REMPLACER "CH1,CH2" whose CH1 is a pattern
    Motif ancre, libre;        // the pattern, whole piece and anywhere in a word
    Motif ch1Ancre, ch1Libre;  // CH1's pattern
    DrapeauxGroupes drapeaux{};
    bool groupes = false;  // drapeaux name a flagged group
};

struct SqueletteCompile {
    Motif motif;
    DrapeauxGroupes drapeaux{};
    bool groupes = false;
};

class Execution {
public:
    Execution(Recherche& r, RecepteurReponses& reponses, SuiviRecherche& suivi, const OptionsRecherche& options);
    ~Execution();
    Execution(const Execution&) = delete;
    Execution& operator=(const Execution&) = delete;
    int32_t Lance(std::string_view texte);

private:
    // --- Phases (execution.cpp).
    bool Compile();
    void Boucle();
    void Termine();
    // The progress window was closed before the word tests: the run ends there, as a stopped one.
    bool AnnuleeAvantLesTests();
    void FinSurErreur();
    const Recherche::Index& Index();
    bool Trouve(std::string_view mot, int32_t& index) { return Index().Trouve(mot, index); }
    std::string_view Mot(int32_t i) const { return (*mots_)[static_cast<size_t>(i)]; }

    // --- Word tests (tests_mots.cpp).
    bool TesteLettres(int32_t i, std::string_view mot);
    bool TesteObligatoires(std::string_view mot, uint32_t masque);
    bool TesteInterdites(std::string_view mot, uint32_t masque);
    bool TesteParmi(std::string_view mot, uint32_t masque);
    bool TesteMotifs(int32_t i, std::string_view mot);
    bool TesteRegex(int32_t i, std::string_view mot);
    bool VerifieGroupes(const DrapeauxGroupes& drapeaux, const ResultatMotif& resultat);

    // --- Variants (variantes_eval.cpp).
    void PremierBloc(int32_t i, std::string_view mot);
    bool SecondBloc(int32_t i, std::string_view mot);
    bool VarianteLitterale(const VarianteCompilee& v, int32_t i, std::string_view mot);
    bool Occurrences(const VarianteCompilee& v, int32_t i, std::string_view mot, bool remplace);
    void SecondePasse();
    bool DecideRemplacer(const VarianteCompilee& v, int32_t a, std::string_view mot);

    // --- Definition criteria (definitions_eval.cpp).
    bool CompileDefinitions();
    bool TesteDefinitions(int32_t i, uint16_t& retenues);

    // --- Answer rows and order (reponses.cpp).
    void ConstruitLignes();
    void LivreLignes();
    void VideLignes();
    void Trie();
    void Coupe();

    Recherche& r_;
    RecepteurReponses& reponses_;
    SuiviRecherche& suivi_;
    const OptionsRecherche& options_;
    EtatRequete& etat_;
    Dico* dico_ = nullptr;
    const std::vector<std::string>* mots_ = &kAucunMot;  // Dico::Mots once reloaded
    static const std::vector<std::string> kAucunMot;
    int32_t indexCourant_ = -1;  // the word under test, for the message of a runaway match

    // Loop range [premier_, dernier_) and the criteria window [fenetreDebut_, fenetreFin_).
    int32_t premier_ = 0, dernier_ = 0;
    int32_t fenetreDebut_ = 0, fenetreFin_ = 0;
    uint32_t masqueJokers_ = 0;

    // Compiled criteria.
    std::vector<BlocCompile> obligatoires_, interdites_;
    bool obligatoiresOu_ = true, interditesOu_ = false;
    uint32_t masqueParmi_ = 0;
    bool parmiJoker_ = false;
    std::vector<SqueletteCompile> positifs_;
    std::vector<Motif> negatifs_;
    std::vector<ResultatMotif> resultatsSquelettes_;
    std::vector<Motif> regex_;
    std::vector<VarianteCompilee> variantes_;
    int32_t nbMotifs_ = 0, nbMotifsCh1_ = 0;
    bool deuxPasses_ = false;
    std::array<ResultatMotif, kMaxVariantes> resultatsVariantes_;
    // Pre-checks drawn from the positive skeletons and the expressions: letters every answer
    // holds and the bounds of its length (-1: none).
    uint32_t lettresRequises_ = 0;
    int32_t longueurMinMotifs_ = 0, longueurMaxMotifs_ = -1;
    // Support letters of the APP column.
    bool appuiActif_ = false;
    std::string lettresAppui_;

    // Definition criteria, compiled.
    bool definitions_ = false;
    uint64_t rubriquesBas_ = 0, rubriquesHaut_ = 0;
    int32_t nbRubriques_ = 0;
    uint16_t marquesRubriques_ = 0;
    uint32_t masqueNatures_ = 0;
    int32_t nbNatures_ = 0;
    uint8_t masqueNaturesA_ = 0, masqueNaturesB_ = 0;
    std::vector<int32_t> feminins_, pluriels_;

    // Link tables of the run.
    PlaceLiens place_;
    LiensParMot liensVariantes_{place_};
    LiensParCle liensRemplacer_{place_};
    LiensParCle liensRemplacerPosition_{place_};
    std::vector<Lien> ajoutsPasse2_;  // what the second pass records, filed once it is over

    // Scratch.
    std::string forme_;
};

// Row values of the sort keys, and the ordering rule of the TRI keys.
int CompareTextes(std::string_view a, std::string_view b);

}  // namespace ormaquine
