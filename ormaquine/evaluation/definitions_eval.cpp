// The definition criteria (DEF): a word's four definition slots are narrowed criterion by
// criterion (CONTIENT, PHONETIQUE, RUBRIQUES, NATURES, FEMININS, PLURIELS); the word passes while
// at least one slot is left, and the slots left go with it to the answer rows.
#include <algorithm>
#include <array>

#include "ormaquine/evaluation/execution.h"
#include "ormaquine/listes/accents.h"
#include "ormaquine/listes/vocabulaires.h"
#include "plateforme/cp1252.h"

namespace ormaquine {

namespace {

// Nature codes count from 1 while mask bits count from 0, so code 28 is bit 27 and code 29 is bit
// 28.
constexpr int32_t kNatureV = 28;
constexpr int32_t kNatureVdef = 29;

// Bytes outside a to z stay as they are, so accented letters keep their case here. Searched texts
// and definition texts must both pass through this for a byte comparison to match.
void MajusculesAscii(std::string& t) {
    for (char& c : t)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}

// Letters for the whole-word test: A to Z, a to z and the 52 accented letters of both cases.
const std::array<bool, 256>& TableLettres() {
    // Built on the first call and shared by all later ones, so testing a character costs one array
    // read.
    static const std::array<bool, 256> table = [] {
        std::array<bool, 256> t{};
        for (int c = 'A'; c <= 'Z'; ++c) t[static_cast<size_t>(c)] = t[static_cast<size_t>(c + 32)] = true;
        for (char c : kAlphabetAccentue) {
            const unsigned char u = static_cast<unsigned char>(c);
            t[u] = true;
            t[u == 0x8C ? 0x9C : static_cast<unsigned char>(u + 0x20)] = true;  // Œ œ, the others 32 apart
        }
        return t;
    }();
    return table;
}

bool EstLettre(char c) { return TableLettres()[static_cast<unsigned char>(c)]; }

// An alternative is found at its first occurrence; with whole words, that occurrence must not
// touch a letter on either side (later occurrences are not looked at).
bool Trouve(std::string_view texte, std::string_view alternative, bool motEntier) {
    const size_t p = texte.find(alternative);
    if (p == std::string_view::npos) return false;
    if (!motEntier) return true;
    const size_t f = p + alternative.size();
    if (f < texte.size() && EstLettre(texte[f])) return false;
    if (p > 0 && EstLettre(texte[p - 1])) return false;
    return true;
}

// Blocks are joined by AND, the alternatives inside a block by OR. No block at all holds for every
// text, while a block without alternatives holds for none.
bool BlocsTenus(std::string_view texte, int32_t nbBlocs, const std::array<int32_t, kMaxBlocsDefinition>& nbMots,
                const std::array<std::array<std::string, kMaxMotsBloc>, kMaxBlocsDefinition>& mots, bool motEntier) {
    for (int32_t b = 0; b < nbBlocs && b < kMaxBlocsDefinition; ++b) {
        bool tenu = false;
        for (int32_t k = 0; k < nbMots[static_cast<size_t>(b)] && k < kMaxMotsBloc && !tenu; ++k)
            tenu = Trouve(texte, mots[static_cast<size_t>(b)][static_cast<size_t>(k)], motEntier);
        if (!tenu) return false;
    }
    return true;
}

}  // namespace

// Turns the parsed definition criteria into masks and code lists once per run, before the word
// loop calls TesteDefinitions. Everything is reset first, so nothing from earlier criteria
// survives. A negative count from a converter means failure: its Windows-1252 message is reported
// as UTF-8 and false makes the run give up. The parsed query itself is modified too, in its
// searched texts and the feminine flag.
bool Execution::CompileDefinitions() {
    using G = MessageRecherche::Genre;
    std::string message;
    auto refuse = [&] {
        r_.Message(G::Erreur, plateforme::VersUtf8(message));
        return false;
    };
    rubriquesBas_ = rubriquesHaut_ = 0;
    nbRubriques_ = 0;
    marquesRubriques_ = 0;
    masqueNatures_ = 0;
    nbNatures_ = 0;
    masqueNaturesA_ = masqueNaturesB_ = 0;
    feminins_.clear();
    pluriels_.clear();
    if (etat_.RubriquesDonnees) {
        nbRubriques_ = ConvertitRubriques(etat_, message);
        if (nbRubriques_ < 0) return refuse();
        for (int32_t k = 0; k < nbRubriques_; ++k) {
            const int32_t c = etat_.CodesRubriques[static_cast<size_t>(k)];
            // Codes 1 to 64 go to the low mask and 65 to 128 to the high one: code 70 sets bit 5
            // of `rubriquesHaut_`. The range tests also keep the shift counts below 64.
            if (c >= 1 && c <= 64) rubriquesBas_ |= 1ull << (c - 1);
            if (c >= 65 && c <= 128) rubriquesHaut_ |= 1ull << (c - 65);
        }
        for (int k = 0; k < kNbSpeciauxRubrique; ++k)
            if (etat_.SpeciauxRubrique[static_cast<size_t>(k)]) marquesRubriques_ |= static_cast<uint16_t>(1u << k);
    }
    if (etat_.NaturesDonnees) {
        nbNatures_ = ConvertitNatures(etat_, message);
        if (nbNatures_ < 0) return refuse();
        for (int32_t k = 0; k < nbNatures_; ++k) {
            const int32_t c = etat_.CodesNatures[static_cast<size_t>(k)];
            if (c >= 1 && c <= 32) masqueNatures_ |= 1u << (c - 1);
        }
        const auto& sp = etat_.SpeciauxNature;
        // The first five keywords take bits 0 to 4, the layout that TesteDefinitions compares with
        // the record's MarquesVerbe.
        for (int k = 0; k < 5; ++k)
            if (sp[static_cast<size_t>(k)]) masqueNaturesA_ |= static_cast<uint8_t>(1u << k);
        if (sp[kSansNatureDefinition]) masqueNaturesB_ |= kNatureSansNatureDefinition;
        if (sp[kPlusieursNatures]) masqueNaturesB_ |= kNaturePlusieursNatures;
        const uint32_t v = 1u << (kNatureV - 1), vdef = 1u << (kNatureVdef - 1);
        // The verb keywords bring the verb natures in.
        if ((sp[kSpecialVerbeDefectifTableau] || sp[kSpecialVerbeDefectifFormes] || sp[kSpecialVerbeDefectifInfinitif]) &&
            (masqueNatures_ & vdef) == 0) {
            // The count must rise with the mask, since TesteDefinitions looks at the nature list
            // only when `nbNatures_` is above 0. A defective-verb keyword given without any nature
            // thus yields a list holding just code 29.
            masqueNatures_ |= vdef;
            ++nbNatures_;
        }
        // Runs after the previous step and adds both verb natures only if neither is there. When a
        // defective-verb keyword has just brought in code 29, code 28 is therefore not added.
        if ((sp[kSpecialVerbePpiFeminin] || sp[k2Tableaux] || etat_.TableauDemande) && (masqueNatures_ & (v | vdef)) == 0) {
            masqueNatures_ |= v | vdef;
            nbNatures_ += 2;
        }
    }
    if (etat_.FemininsDonnes) {
        const int32_t n = ConvertitFeminins(etat_, message);
        if (n < 0) return refuse();
        // With no code to look for, the search in `feminins_` would refuse every slot; clearing
        // the flag skips the criterion instead. The plurals below keep their flag, because the
        // invariable keywords can accept a slot without any code.
        if (n == 0) etat_.FemininsDonnes = false;
        feminins_.assign(etat_.CodesFeminins.begin(), etat_.CodesFeminins.begin() + n);
    }
    if (etat_.PlurielsDonnes) {
        const int32_t n = ConvertitPluriels(etat_, message);
        if (n < 0) return refuse();
        pluriels_.assign(etat_.CodesPluriels.begin(), etat_.CodesPluriels.begin() + n);
    }
    // The searched texts take the form the definition texts will be compared in.
    auto normalise = [this](int32_t nbBlocs, const std::array<int32_t, kMaxBlocsDefinition>& nbMots,
                            std::array<std::array<std::string, kMaxMotsBloc>, kMaxBlocsDefinition>& mots) {
        for (int32_t b = 0; b < nbBlocs && b < kMaxBlocsDefinition; ++b)
            for (int32_t k = 0; k < nbMots[static_cast<size_t>(b)] && k < kMaxMotsBloc; ++k) {
                std::string& t = mots[static_cast<size_t>(b)][static_cast<size_t>(k)];
                if (!options_.accentsDefinitions) EnleveAccents(t);
                MajusculesAscii(t);
            }
    };
    normalise(etat_.NbBlocsContient, etat_.ContientNbMots, etat_.ContientMots);
    normalise(etat_.NbBlocsPhonetique, etat_.PhonetiqueNbMots, etat_.PhonetiqueMots);
    // Computed last because the feminine flag may have been cleared above. When false, the word
    // loop skips TesteDefinitions and keeps all four slot bits.
    definitions_ = etat_.ContientDonne || etat_.PhonetiqueDonnee || etat_.RubriquesDonnees || etat_.NaturesDonnees ||
                   etat_.FemininsDonnes || etat_.PlurielsDonnes;
    return true;
}

// Narrows the word's slots through each criterion given, text searches first, and returns false as
// soon as none is left. A word with no definition fails whichever criterion is on. `retenues` is
// written only on success.
bool Execution::TesteDefinitions(int32_t i, uint16_t& retenues) {
    NumerosDefinitions d{};
    dico_->LitNumerosDefinitions(i, d);
    uint16_t ret = 0;
    // Bit k stands for slot k: numbers 120, 0, 45, 0 give 0b0101.
    for (int k = 0; k < 4; ++k)
        if (d[static_cast<size_t>(k)] != 0) ret |= static_cast<uint16_t>(1u << k);
    auto retenu = [&ret](int k) { return (ret >> k & 1u) != 0; };

    // The texts are read again for each criterion that needs them.
    auto texte = [&](bool phonetique, int32_t bloc, const auto& nbMots, const auto& mots, bool motEntier) {
        for (int k = 0; k < 4; ++k) {
            if (!retenu(k)) continue;
            // A definition that cannot be read loses its slot. All blocks must hold within one
            // definition; two slots cannot share them.
            bool garde = dico_->LitDefinition(d[static_cast<size_t>(k)]);
            if (garde) {
                std::string t = phonetique ? dico_->Phonetique() : dico_->Definition();
                if (!options_.accentsDefinitions) EnleveAccents(t);
                MajusculesAscii(t);
                garde = BlocsTenus(t, bloc, nbMots, mots, motEntier);
            }
            if (!garde) ret &= static_cast<uint16_t>(~(1u << k));
        }
        return ret != 0;
    };
    if (etat_.ContientDonne &&
        !texte(false, etat_.NbBlocsContient, etat_.ContientNbMots, etat_.ContientMots, options_.motEntier))
        return false;
    if (etat_.PhonetiqueDonnee &&
        !texte(true, etat_.NbBlocsPhonetique, etat_.PhonetiqueNbMots, etat_.PhonetiqueMots, false))
        return false;

    std::array<FicheDefinition, 4> fiches;
    std::array<bool, 4> lues{};
    auto fiche = [&](int k) -> const FicheDefinition& {
        // Each record is read at most once per word, and only if a criterion asks for it; the
        // headings, natures, feminines and plurals then share it.
        if (!lues[static_cast<size_t>(k)]) {
            dico_->LitFicheDefinition(d[static_cast<size_t>(k)], fiches[static_cast<size_t>(k)]);
            lues[static_cast<size_t>(k)] = true;
        }
        return fiches[static_cast<size_t>(k)];
    };
    // Keeps the retained slots that `accepte` takes; false when none is left.
    auto garde = [&](auto&& accepte) {
        for (int k = 0; k < 4; ++k)
            if (retenu(k) && !accepte(k)) ret &= static_cast<uint16_t>(~(1u << k));
        return ret != 0;
    };

    if (etat_.RubriquesDonnees) {
        // Three sources tried in turn; a later one only when no slot met an earlier one.
        uint16_t touches = 0;
        // Only collects the slots met; `ret` stays untouched until the three sources have been
        // tried, so each looks at the same slots.
        auto phase = [&](auto&& accepte) {
            for (int k = 0; k < 4; ++k)
                if (retenu(k) && accepte(fiche(k))) touches |= static_cast<uint16_t>(1u << k);
        };
        if (rubriquesBas_ != 0 || rubriquesHaut_ != 0)
            phase([&](const FicheDefinition& f) {
                // Words 0 and 1 of the record form one 64-bit value laid out like the low mask:
                // code 40 is bit 39, which is bit 7 of word 1.
                const uint64_t bas = f.Rubriques(0) | (static_cast<uint64_t>(f.Rubriques(1)) << 32);
                return (rubriquesBas_ & bas) != 0 || ((rubriquesHaut_ & 0xFFFFFFFFull) & f.Rubriques(2)) != 0;
            });
        // If slot 1 met the heading list, a slot 3 without heading is not added, even though its
        // keyword was given.
        if (touches == 0 && etat_.SpeciauxRubrique[kSansRubrique])
            phase([](const FicheDefinition& f) { return f.SansRubrique(); });
        // A value above 1 means that some bit other than bit 0 is set: common marks 0b01 do not
        // count, 0b10 do.
        if (touches == 0 && marquesRubriques_ > 1)
            phase([&](const FicheDefinition& f) { return static_cast<uint16_t>(f.MarquesRubrique() & marquesRubriques_) > 1; });
        ret &= touches;
        if (ret == 0) return false;
    }

    if (etat_.NaturesDonnees) {
        // The nature list and each group of keywords must each be met by some retained slot.
        uint16_t marques = 0;
        // Marks add up over the phases, and different slots may satisfy different phases: slot 0
        // meeting the list and slot 2 a verb keyword leave 0b0101. `ret` is not narrowed
        // meanwhile, so a slot that missed one phase can still meet the next.
        auto phase = [&](auto&& accepte) {
            bool une = false;
            for (int k = 0; k < 4; ++k)
                if (retenu(k) && accepte(fiche(k))) {
                    marques |= static_cast<uint16_t>(1u << k);
                    une = true;
                }
            return une;
        };
        if (nbNatures_ > 0 && !phase([&](const FicheDefinition& f) { return (f.Natures() & masqueNatures_) != 0; }))
            return false;
        if (masqueNaturesA_ != 0 &&
            !phase([&](const FicheDefinition& f) { return (f.MarquesVerbe() & masqueNaturesA_) != 0; }))
            return false;
        // Unlike the phases, this step can also take marks away: a slot with another table loses
        // the mark it got earlier, while a slot without a table keeps it but does not count as a
        // match. The phase after it may mark a slot again, so the order matters.
        if (etat_.TableauDemande && etat_.NumeroTableau > 0) {
            bool une = false;
            for (int k = 0; k < 4; ++k) {
                if (!retenu(k)) continue;
                const FicheDefinition& f = fiche(k);
                if (f.Tableau1() == 0 && f.Tableau2() == 0) continue;  // keeps its mark
                if (f.Tableau1() == etat_.NumeroTableau || f.Tableau2() == etat_.NumeroTableau) {
                    marques |= static_cast<uint16_t>(1u << k);
                    une = true;
                } else {
                    marques &= static_cast<uint16_t>(~(1u << k));
                }
            }
            if (!une) return false;
        }
        if (masqueNaturesB_ != 0 &&
            !phase([&](const FicheDefinition& f) { return (f.MarquesNature() & masqueNaturesB_) != 0; }))
            return false;
        // Keeps the slots marked by at least one group and not unmarked since.
        ret &= marques;
        if (ret == 0) return false;
    }

    if (etat_.FemininsDonnes &&
        !garde([&](int k) { return std::find(feminins_.begin(), feminins_.end(), fiche(k).Feminin()) != feminins_.end(); }))
        return false;

    if (etat_.PlurielsDonnes) {
        const auto& sp = etat_.SpeciauxPluriel;
        // A slot passes by its plural code or, failing that, by an invariable keyword of the query
        // that agrees with the kind of invariability in its record.
        const bool ok = garde([&](int k) {
            const FicheDefinition& f = fiche(k);
            if (std::find(pluriels_.begin(), pluriels_.end(), f.Pluriel()) != pluriels_.end()) return true;
            const uint8_t c = f.Invariable();
            return (sp[kSpecialInvariableButoir] && c == kInvariableButoir) ||
                   (sp[kSpecialInvariableNature] && c == kInvariableParNature) ||
                   (sp[kSpecialInvariableS] && c == kInvariableS);
        });
        if (!ok) return false;
    }
    // The word loop stores these bits beside the accepted word, so 0b0100 means that only slot 2
    // met the criteria.
    retenues = ret;
    return true;
}

}  // namespace ormaquine
