// The word tests that look at the word's letters: length, required and forbidden letters, the
// pool, the skeletons, PALINDROME, ANACYCLIQUE, the CH1 pre-test of the replacement variants,
// REGEX and ENTREE. Each answers pass or fail; a failure ends the word's turn.
#include <algorithm>
#include <array>
#include <bit>

#include "ormaquine/evaluation/execution.h"

namespace ormaquine {

namespace {

using Comptes = std::array<int32_t, 26>;

void Compte(std::string_view mot, Comptes& n) {
    n.fill(0);
    for (char c : mot)
        if (c >= 'A' && c <= 'Z') ++n[static_cast<size_t>(c - 'A')];
}

// A word's letter counts, taken the first time a block needs them: most words are settled by
// the letter mask alone.
class ComptesDifferes {
public:
    explicit ComptesDifferes(std::string_view mot) : mot_(mot) {}
    const Comptes& operator()() {
        if (!faits_) {
            Compte(mot_, n_);
            faits_ = true;
        }
        return n_;
    }

private:
    std::string_view mot_;
    Comptes n_;
    bool faits_ = false;
};

// The group rule: the word's letters left once the block's letter minimums are taken away,
// counted in the group's letters.
int32_t CompteGroupe(const BlocCompile& b, const BlocCompile::Groupe& g, const Comptes& n) {
    int32_t total = 0;
    for (uint32_t l = g.lettres; l != 0; l &= l - 1) {
        const int k = std::countr_zero(l);
        total += std::max(0, n[static_cast<size_t>(k)] - std::max(0, b.minimums[static_cast<size_t>(k)]));
    }
    return total;
}

bool GroupeTient(const BlocCompile& b, const BlocCompile::Groupe& g, const Comptes& n) {
    const int32_t c = CompteGroupe(b, g, n);
    return (g.minimum == 0 || c >= g.minimum) && (g.maximum == 0 || c <= g.maximum);
}

bool DansBornes(int32_t c, int32_t mn, int32_t mx) { return c >= mn && (mx <= 0 || c <= mx); }

// A block of the ET families (required ET, forbidden ET and OU share items 1 and 2): some count
// condition within its range.
bool ConditionTenue(const BlocCompile& b, const Comptes& n) {
    for (const BlocCompile::Condition& c : b.conditions)
        if (DansBornes(n[static_cast<size_t>(c.lettre)], c.minimum, c.maximum)) return true;
    return false;
}

bool UnGroupeBorneTient(const BlocCompile& b, const Comptes& n) {
    for (const BlocCompile::Groupe& g : b.groupes)
        if ((g.minimum != 0 || g.maximum != 0) && GroupeTient(b, g, n)) return true;
    return false;
}

}  // namespace

bool Execution::TesteLettres(int32_t i, std::string_view mot) {
    const size_t l = mot.size();
    if (etat_.LongueurDonnee && (l > static_cast<size_t>(kLongueurMax) || !etat_.Longueurs[l])) return false;
    const uint32_t masque = dico_->MasquesLettres()[static_cast<size_t>(i)];
    if (!obligatoires_.empty() && !TesteObligatoires(mot, masque)) return false;
    if (!interdites_.empty() && !TesteInterdites(mot, masque)) return false;
    if (etat_.ParmiDonnees && !TesteParmi(mot, masque)) return false;
    // What the positive skeletons and the expressions ask of every answer, checked now on the mask
    // and the length rather than later by the matching.
    if ((masque & lettresRequises_) != lettresRequises_) return false;
    if (static_cast<int32_t>(l) < longueurMinMotifs_) return false;
    if (longueurMaxMotifs_ >= 0 && static_cast<int32_t>(l) > longueurMaxMotifs_) return false;
    return true;
}

bool Execution::TesteObligatoires(std::string_view mot, uint32_t masque) {
    ComptesDifferes comptes(mot);
    if (obligatoiresOu_) {
        // The first block that holds lets the word go on.
        for (const BlocCompile& b : obligatoires_) {
            if ((masque & b.masque) != b.masque) continue;
            bool tient = true;
            if (!b.conditions.empty()) {
                const Comptes& c = comptes();
                for (const BlocCompile::Condition& k : b.conditions)
                    if (!DansBornes(c[static_cast<size_t>(k.lettre)], k.minimum, k.maximum)) {
                        tient = false;
                        break;
                    }
            }
            if (tient && !b.groupes.empty()) {
                const Comptes& c = comptes();
                for (const BlocCompile::Groupe& g : b.groupes)
                    if (!GroupeTient(b, g, c)) {
                        tient = false;
                        break;
                    }
            }
            if (tient) return true;
        }
        return false;
    }
    // ET: every block must hold by one of its conditions; a block without any never holds.
    for (const BlocCompile& b : obligatoires_) {
        if (b.masque != 0 && (masque & b.masque) != 0) continue;
        if (!b.conditions.empty() && ConditionTenue(b, comptes())) continue;
        if (!b.groupes.empty() && UnGroupeBorneTient(b, comptes())) continue;
        return false;
    }
    return true;
}

bool Execution::TesteInterdites(std::string_view mot, uint32_t masque) {
    ComptesDifferes comptes(mot);
    if (!interditesOu_) {
        // ET: the word is rejected when every block is hit.
        for (const BlocCompile& b : interdites_) {
            const bool touche = (b.masque != 0 && (masque & b.masque) != 0) ||
                                (!b.conditions.empty() && ConditionTenue(b, comptes())) ||
                                (!b.groupes.empty() && UnGroupeBorneTient(b, comptes()));
            if (!touche) return true;
        }
        return false;
    }
    // OU: the first block hit rejects the word.
    for (const BlocCompile& b : interdites_) {
        bool touche = (b.masque != 0 && (masque & b.masque) == b.masque) ||
                      (!b.conditions.empty() && ConditionTenue(b, comptes()));
        if (!touche && !b.groupes.empty()) {
            const Comptes& c = comptes();
            const BlocCompile::Groupe& dernier = b.groupes.back();
            if (dernier.minimum != 0 || dernier.maximum != 0) {
                touche = true;
                for (const BlocCompile::Groupe& g : b.groupes)
                    if ((g.minimum != 0 || g.maximum != 0) && !GroupeTient(b, g, c)) {
                        touche = false;
                        break;
                    }
            }
        }
        if (touche) return false;
    }
    return true;
}

bool Execution::TesteParmi(std::string_view mot, uint32_t masque) {
    if ((masque & ~masqueParmi_) != 0 && !parmiJoker_) return false;
    std::array<int32_t, kNbComptesParmi> reste = etat_.ParmiNombres;
    masqueJokers_ = 0;
    for (size_t p = 0; p < mot.size(); ++p) {
        const char c = mot[p];
        int32_t* lettre = (c >= 'A' && c <= 'Z') ? &reste[static_cast<size_t>(c - 'A')] : nullptr;
        if (lettre != nullptr && *lettre > 0) {
            --*lettre;
        } else if (reste[kIndexJoker] > 0) {
            --reste[kIndexJoker];
            if (p < 32) masqueJokers_ |= 1u << p;
        } else {
            return false;
        }
    }
    return true;
}

bool Execution::VerifieGroupes(const DrapeauxGroupes& drapeaux, const ResultatMotif& resultat) {
    const int32_t n = std::min<int32_t>(drapeaux[0], kMaxGroupesCapture);
    for (int32_t g = 1; g <= n; ++g) {
        const int32_t drapeau = drapeaux[static_cast<size_t>(g)];
        if (drapeau == kGroupeLibre) continue;
        std::string_view texte;
        if (static_cast<size_t>(g) < resultat.size() && resultat[g].matched)
            texte = std::string_view(resultat[g].first, static_cast<size_t>(resultat[g].second - resultat[g].first));
        int32_t index = 0;
        const bool trouve = !texte.empty() && Trouve(texte, index);
        if (drapeau == kGroupeMotDeLaListe && !trouve) return false;
        if (drapeau == kGroupeHorsListe && trouve) return false;
    }
    return true;
}

bool Execution::TesteMotifs(int32_t i, std::string_view mot) {
    for (size_t j = 0; j < positifs_.size(); ++j) {
        const SqueletteCompile& s = positifs_[j];
        if (s.groupes) {
            if (!s.motif.Correspond(mot, resultatsSquelettes_[j]) || !VerifieGroupes(s.drapeaux, resultatsSquelettes_[j]))
                return false;
        } else if (!s.motif.Correspond(mot)) {
            return false;
        }
    }
    for (const Motif& m : negatifs_)
        if (m.Correspond(mot)) return false;
    const size_t l = mot.size();
    if (etat_.Palindrome)
        for (size_t k = 0; k < l / 2; ++k)
            if (mot[k] != mot[l - 1 - k]) return false;
    if (etat_.Anacyclique) {
        forme_.assign(mot.rbegin(), mot.rend());
        if (forme_ == mot) return false;
        int32_t index = 0;
        if (!Trouve(forme_, index)) return false;
        liensVariantes_.Ajoute(i, kVarianteAnacyclique, index);
    }
    if (nbMotifsCh1_ > 0)
        for (const VarianteCompilee& v : variantes_)
            if (v.motifCh1 && !v.ch1Libre.Cherche(mot)) return false;
    return true;
}

bool Execution::TesteRegex(int32_t i, std::string_view mot) {
    for (const Motif& m : regex_)
        if (!m.Correspond(mot)) return false;
    if (etat_.CritereEntree && !dico_->EstEntree(i)) return false;
    return true;
}

}  // namespace ormaquine
