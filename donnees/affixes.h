#pragma once
// Our own expander of a spelling dictionary in the affix-file format: it reads the .aff rules and
// the .dic stems, and lists every form that a stem gives with its prefixes and suffixes, as the
// spelling checker itself would accept them.
//
// What is honoured:
// - FLAG char (default), long (two characters), num (comma-separated numbers), UTF-8;
//   AF flag aliases and AM morphology aliases;
// - PFX and SFX blocks: strip ("0" for none), add ("0" for none) with continuation flags after
//   '/', condition ('.', literal characters, [set], [^set]) on the start or end of the stem,
//   the morphological fields that follow;
// - cross products (a prefix and a suffix together only when both blocks say Y);
// - continuation flags: a suffix may take a second suffix whose flag it carries; a suffix may
//   license a prefix and a prefix may license a suffix the same way;
// - NEEDAFFIX (a stem or affixed form that is no word by itself), CIRCUMFIX (a prefix and a
//   suffix that only come together), FORBIDDENWORD (stems whose forms are refused),
//   ONLYINCOMPOUND (treated as NEEDAFFIX: we build no compounds), FULLSTRIP.
// Words and rules are handled as code points, so any SET is fine once decoded (UTF-8 and
// ISO8859-1/15 are read).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace donnees {

enum class TypeDrapeaux { Caractere, Long, Nombre, Utf8 };

// One element of a rule's condition.
struct ElementCondition {
    bool toutCaractere = false;     // '.'
    bool negation = false;          // [^...]
    std::u32string caracteres;      // one literal character, or the set
    bool Accepte(char32_t c) const;
};

struct RegleAffixe {
    bool prefixe = false;
    uint32_t drapeau = 0;           // the block's flag
    bool produitCroise = false;     // the block's Y/N
    std::u32string retire;          // stripped from the stem
    std::u32string ajoute;          // added in its place
    std::vector<uint32_t> suite;    // continuation flags of the affixed form
    std::vector<ElementCondition> condition;
    std::string morphologie;        // fields after the condition, as written (UTF-8)
    bool ignoree = false;           // set by ExclutAjoutsContenant
};

struct EntreeDico {
    std::u32string mot;
    std::vector<uint32_t> drapeaux;
    std::string morphologie;        // fields after the stem, as written (UTF-8)
    int ligne = 0;                  // 1-based line in the .dic file
};

// One form given by a stem: the form, and the morphology of the affixes applied to it (prefix,
// then suffixes, joined by blanks; empty for the stem itself).
struct FormeEngendree {
    std::u32string_view forme;
    std::string_view morphologieAffixes;
    int nbAffixes = 0;
};

class Affixes {
public:
    static constexpr uint32_t kAucunDrapeau = 0;

    // Reads the rules. False with a French message on a malformed file.
    bool ChargeTexte(std::string_view contenu, std::string& erreur);
    bool ChargeFichier(const std::string& chemin, std::string& erreur);

    // Reads the stems of a .dic text (first line: the stem count). Lines that hold nothing are
    // skipped. False with a French message on a malformed line.
    bool LitDico(std::string_view contenu, std::vector<EntreeDico>& entrees, std::string& erreur) const;
    bool LitFichierDico(const std::string& chemin, std::vector<EntreeDico>& entrees, std::string& erreur) const;

    // Every form of the stem, in a fixed order: the stem itself, then for each suffix (in file
    // order) the suffixed form, its second suffixes and its prefixes; then the prefixed forms and
    // the suffixes they license. A form may come more than once (two rules giving one spelling).
    void Developpe(const EntreeDico& entree, const std::function<void(const FormeEngendree&)>& rappel) const;

    // Rules whose added text holds one of these characters are never applied: a caller that
    // would throw such forms away saves the work (elided articles, for instance).
    void ExclutAjoutsContenant(std::u32string_view caracteres);

    bool EstInterdite(const EntreeDico& e) const { return Porte(e.drapeaux, interdit_); }
    bool Porte(const std::vector<uint32_t>& drapeaux, uint32_t d) const;

    // The flag number of a flag as written in the files (0 when unknown).
    uint32_t Drapeau(std::u32string_view texte) const;
    TypeDrapeaux Type() const { return type_; }
    const std::vector<RegleAffixe>& Regles() const { return regles_; }
    uint32_t DrapeauBesoinAffixe() const { return besoinAffixe_; }
    uint32_t DrapeauSansSuggestion() const { return sansSuggestion_; }
    uint32_t DrapeauCasseFixe() const { return casseFixe_; }

private:
    bool LitDrapeaux(std::u32string_view texte, std::vector<uint32_t>& sortie, bool alias) const;
    uint32_t Interne(std::u32string_view texte);
    bool Applique(const RegleAffixe& r, const std::u32string& mot, std::u32string& sortie) const;

    TypeDrapeaux type_ = TypeDrapeaux::Caractere;
    bool iso_ = false;              // SET ISO8859-*: bytes are code points
    bool suppressionTotale_ = false;
    std::unordered_map<std::u32string, uint32_t> numeros_;   // flag text -> flag number
    std::vector<std::vector<uint32_t>> aliasDrapeaux_;       // AF, 1-based
    std::vector<std::string> aliasMorphologie_;              // AM, 1-based
    std::vector<RegleAffixe> regles_;
    std::vector<std::vector<uint32_t>> reglesParDrapeau_;    // flag number -> rules
    uint32_t besoinAffixe_ = kAucunDrapeau;
    uint32_t circonfixe_ = kAucunDrapeau;
    uint32_t interdit_ = kAucunDrapeau;
    uint32_t seulEnCompose_ = kAucunDrapeau;
    uint32_t sansSuggestion_ = kAucunDrapeau;
    uint32_t casseFixe_ = kAucunDrapeau;
};

// UTF-8 to code points; false on a malformed sequence.
bool DecodeUtf8(std::string_view texte, std::u32string& sortie);
std::string EncodeUtf8(std::u32string_view texte);

}  // namespace donnees
