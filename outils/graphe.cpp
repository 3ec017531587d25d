#include "outils/graphe.h"

#include <cstdio>
#include <cstring>

#include "outils/ruriva.h"

namespace graphe {

bool MotExistant(const char* mot, const uint8_t* depart, const uint8_t* base) {
    if (mot == nullptr || depart == nullptr || base == nullptr || mot[0] == '\0') return false;
    const uint8_t* p = depart;
    for (const char* c = mot;; ++c) {
        if (*c < 'A' || *c > 'Z') return false;
        const int lettre = *c - 'A';
        // Siblings are in ascending order: past the letter, it is not in the list.
        while (Lettre(p) < lettre) {
            if (DernierFrere(p)) return false;
            p += kTailleNoeud;
        }
        if (Lettre(p) != lettre) return false;
        if (c[1] == '\0') return FinDeMot(p);
        const uint32_t fils = Fils(p);
        if (fils == 0) return false;
        p = Noeud(base, fils);
    }
}

// --- Walk in graph order.

ParcoursGraphe::ParcoursGraphe(const uint8_t* graphe, size_t nbNoeuds) : graphe_(graphe), nbNoeuds_(nbNoeuds) {
    Demarre(0, 0, "", true);
}

void ParcoursGraphe::Demarre(uint32_t noeud, int profondeur, const char* prefixe, bool avecFreres,
                             const uint32_t* suivants) {
    if (profondeur < 0) profondeur = 0;
    if (profondeur >= kNbProfondeurs) profondeur = kNbProfondeurs - 1;
    std::memset(suivants_, 0, sizeof suivants_);
    std::memset(chemin_, 0, sizeof chemin_);
    for (int d = 0; d < profondeur && prefixe != nullptr && prefixe[d] != '\0'; ++d) chemin_[d] = prefixe[d];
    if (suivants != nullptr)
        for (int d = 0; d < profondeur; ++d) suivants_[d] = suivants[d] < nbNoeuds_ ? suivants[d] : 0;
    profondeurDepart_ = suivants != nullptr ? 0 : profondeur;
    seulSousArbreDepart_ = !avecFreres;
    courant_ = noeud;
    profondeur_ = profondeur;
    motsVus_ = 0;
    premier_ = true;
    descendre_ = false;
    fini_ = graphe_ == nullptr || noeud >= nbNoeuds_;
}

void ParcoursGraphe::Visite() {
    const uint8_t* p = NoeudCourant();
    chemin_[profondeur_] = LettreCar(p);
    chemin_[profondeur_ + 1] = '\0';
    const uint32_t frere = courant_ + 1;
    suivants_[profondeur_] = DernierFrere(p) || frere >= nbNoeuds_ ? 0 : frere;
    descendre_ = true;
    if (FinDeMot(p)) ++motsVus_;
}

bool ParcoursGraphe::Suivant() {
    if (fini_) return false;
    if (premier_) {
        premier_ = false;
        Visite();
        if (seulSousArbreDepart_) suivants_[profondeur_] = 0;
        return true;
    }
    const uint32_t fils = descendre_ ? Fils(NoeudCourant()) : 0;
    if (fils != 0 && fils < nbNoeuds_ && profondeur_ + 1 < kNbProfondeurs) {
        ++profondeur_;
        courant_ = fils;
    } else {
        int d = profondeur_;
        while (d >= profondeurDepart_ && suivants_[d] == 0) --d;
        if (d < profondeurDepart_) {
            fini_ = true;
            return false;
        }
        profondeur_ = d;
        courant_ = suivants_[d];
    }
    Visite();
    return true;
}

bool ParcoursGraphe::MotSuivant() {
    while (Suivant())
        if (EstFinDeMot()) return true;
    return false;
}

// --- Two-letter index.

int IndexDeuxLettres::Paire(char premiere, char seconde) {
    if (premiere < 'A' || premiere > 'Z' || seconde < 'A' || seconde > 'Z') return -1;
    return (premiere - 'A') * kNbLettres + (seconde - 'A');
}

const uint8_t* IndexDeuxLettres::AdresseNoeud(const uint8_t* graphe, int paire) const {
    if (graphe == nullptr || paire < 0 || paire >= kNbPaires || Noeud[paire] <= 0) return nullptr;
    return graphe + Noeud[paire];
}

namespace {

// Number of word ends in the subtrees of the nodes from i to the end of i's sibling list,
// memoised per node (a sibling list may be shared as the tail of several lists).
class CompteMots {
public:
    CompteMots(const uint8_t* graphe, size_t nbNoeuds) : g_(graphe), memo_(nbNoeuds, kInconnu) {}

    uint32_t Suite(uint32_t i) {
        if (memo_[i] != kInconnu) return memo_[i];
        uint32_t fin = i;
        while (!DernierFrere(Noeud(g_, fin)) && memo_[fin + 1] == kInconnu) ++fin;
        uint32_t apres = DernierFrere(Noeud(g_, fin)) ? 0 : memo_[fin + 1];
        for (uint32_t j = fin + 1; j-- > i;) {
            apres += Propre(j);
            memo_[j] = apres;
        }
        return memo_[i];
    }

    // Words in the node's own subtree, its own word included.
    uint32_t Propre(uint32_t n) {
        const uint8_t* p = Noeud(g_, n);
        const uint32_t fils = Fils(p);
        return (FinDeMot(p) ? 1u : 0u) + (fils != 0 ? Suite(fils) : 0u);
    }

private:
    static constexpr uint32_t kInconnu = UINT32_MAX;
    const uint8_t* g_;
    std::vector<uint32_t> memo_;
};

}  // namespace

IndexDeuxLettres ConstruitIndexDeuxLettres(const uint8_t* graphe, size_t nbNoeuds) {
    IndexDeuxLettres index;
    if (graphe == nullptr || nbNoeuds < static_cast<size_t>(kNbLettres)) return index;
    CompteMots compte(graphe, nbNoeuds);
    uint32_t avant = 0;
    for (uint32_t r = 0; r < static_cast<uint32_t>(kNbLettres); ++r) {
        const uint8_t* racine = Noeud(graphe, r);
        const uint32_t apresRacine = avant + compte.Propre(r);
        if (FinDeMot(racine)) ++avant;
        const uint32_t fils = Fils(racine);
        for (uint32_t n = fils; n != 0; ++n) {
            const uint8_t* p = Noeud(graphe, n);
            const int paire = Lettre(racine) * kNbLettres + Lettre(p);
            index.Noeud[paire] = static_cast<int32_t>(n * kTailleNoeud);
            index.MotsAvant[paire] = static_cast<int32_t>(avant);
            index.NumeroNoeud[paire] = static_cast<int32_t>(n);
            avant += compte.Propre(n);
            if (DernierFrere(p)) break;
        }
        avant = apresRacine;
    }
    return index;
}

// --- Checking and loading.

const char* MessageErreurGraphe(CodeGraphe code) {
    switch (code) {
        case CodeGraphe::Ok: return "";
        case CodeGraphe::FichierIntrouvable: return "Le fichier de la liste de mots est introuvable.";
        case CodeGraphe::ErreurLecture: return "La lecture du fichier de la liste de mots a échoué.";
        case CodeGraphe::TailleInvalide:
            return "Le fichier de la liste de mots est endommagé : sa taille n'est pas un multiple de 3 octets.";
        case CodeGraphe::TropDeNoeuds:
            return "Le fichier de la liste de mots est endommagé : il dépasse 131072 nœuds.";
        case CodeGraphe::RacineInvalide:
            return "Le fichier de la liste de mots est endommagé : ses 26 premiers nœuds ne sont pas les lettres A à Z.";
        case CodeGraphe::LettreInvalide:
            return "Le fichier de la liste de mots est endommagé : un nœud porte une lettre inconnue.";
        case CodeGraphe::FilsHorsGraphe:
            return "Le fichier de la liste de mots est endommagé : un nœud désigne une suite hors du fichier.";
        case CodeGraphe::OrdreInvalide:
            return "Le fichier de la liste de mots est endommagé : des lettres sœurs ne sont pas dans l'ordre alphabétique.";
        case CodeGraphe::ListeNonTerminee:
            return "Le fichier de la liste de mots est endommagé : sa dernière liste de lettres n'est pas terminée.";
        case CodeGraphe::TropProfond:
            return "Le fichier de la liste de mots est endommagé : il contient un mot de plus de 21 lettres ou une boucle.";
    }
    return "Le fichier de la liste de mots est endommagé.";
}

namespace {

// Height (levels of nodes) below the sibling-list suffix that starts at node i, memoised per
// node; a list met at level `niveau` (1 for the first letters) must not reach level 22, which
// also stops a loop after 21 turns.
class Hauteurs {
public:
    Hauteurs(const uint8_t* graphe, size_t nbNoeuds) : g_(graphe), memo_(nbNoeuds, 0) {}

    bool Verifie(uint32_t i, int niveau) {
        if (niveau > kLongueurMaxMot) return false;
        if (memo_[i] != 0) return niveau + memo_[i] - 1 <= kLongueurMaxMot;
        uint32_t fin = i;
        while (!DernierFrere(Noeud(g_, fin)) && memo_[fin + 1] == 0) ++fin;
        uint8_t hauteur = DernierFrere(Noeud(g_, fin)) ? 0 : memo_[fin + 1];
        for (uint32_t j = fin + 1; j-- > i;) {
            const uint32_t fils = Fils(Noeud(g_, j));
            uint8_t h = 1;
            if (fils != 0) {
                if (!Verifie(fils, niveau + 1)) return false;
                h = static_cast<uint8_t>(1 + memo_[fils]);
            }
            if (h > hauteur) hauteur = h;
            memo_[j] = hauteur;
        }
        return niveau + memo_[i] - 1 <= kLongueurMaxMot;
    }

private:
    const uint8_t* g_;
    std::vector<uint8_t> memo_;
};

}  // namespace

CodeGraphe ValideGraphe(const uint8_t* octets, size_t taille) {
    if (octets == nullptr || taille == 0 || taille % kTailleNoeud != 0) return CodeGraphe::TailleInvalide;
    const size_t n = taille / kTailleNoeud;
    if (n > kMaxNoeuds) return CodeGraphe::TropDeNoeuds;
    if (n < static_cast<size_t>(kNbLettres)) return CodeGraphe::RacineInvalide;
    for (int i = 0; i < kNbLettres; ++i) {
        const uint8_t* p = Noeud(octets, static_cast<uint32_t>(i));
        if (Lettre(p) != i || DernierFrere(p) != (i == kNbLettres - 1)) return CodeGraphe::RacineInvalide;
    }
    for (uint32_t i = 0; i < n; ++i) {
        const uint8_t* p = Noeud(octets, i);
        if (Lettre(p) >= kNbLettres) return CodeGraphe::LettreInvalide;
        if (Fils(p) >= n) return CodeGraphe::FilsHorsGraphe;
        if (!DernierFrere(p)) {
            if (i + 1 == n) return CodeGraphe::ListeNonTerminee;
            if (Lettre(Noeud(octets, i + 1)) <= Lettre(p)) return CodeGraphe::OrdreInvalide;
        }
    }
    Hauteurs hauteurs(octets, n);
    if (!hauteurs.Verifie(0, 1)) return CodeGraphe::TropProfond;
    return CodeGraphe::Ok;
}

CodeGraphe LitFichierGraphe(const std::string& chemin, brouillage::SchemaListe schema, std::vector<uint8_t>& graphe) {
    std::FILE* f = std::fopen(chemin.c_str(), "rb");
    if (f == nullptr) return CodeGraphe::FichierIntrouvable;
    CodeGraphe code = CodeGraphe::Ok;
    std::vector<uint8_t> lu;
    long taille = -1;
    if (std::fseek(f, 0, SEEK_END) != 0 || (taille = std::ftell(f)) < 0 || std::fseek(f, 0, SEEK_SET) != 0) {
        code = CodeGraphe::ErreurLecture;
    } else if (static_cast<unsigned long>(taille) > kMaxNoeuds * kTailleNoeud) {
        code = CodeGraphe::TropDeNoeuds;
    } else {
        lu.resize(static_cast<size_t>(taille));
        if (!lu.empty() && std::fread(lu.data(), 1, lu.size(), f) != lu.size()) code = CodeGraphe::ErreurLecture;
    }
    std::fclose(f);
    if (code != CodeGraphe::Ok) return code;
    brouillage::XorListe(schema, lu.data(), lu.size(), 0);
    code = ValideGraphe(lu.data(), lu.size());
    if (code == CodeGraphe::Ok) graphe.swap(lu);
    return code;
}

// --- State handed over by PasseVariable.

namespace {
EtatGrapheRuriva& Etat() {
    static EtatGrapheRuriva etat;
    return etat;
}

void CopieTable(std::array<int32_t, kNbPaires>& copie, const int32_t* source) {
    copie.fill(0);
    if (source != nullptr) std::memcpy(copie.data(), source, sizeof(int32_t) * kNbPaires);
}
}  // namespace

void PasseGraphe(const uint8_t* graphe, int8_t typeListe, const int32_t* noeud, const int32_t* motsAvant,
                 const int32_t* numeroNoeud, uint8_t sansSon) {
    EtatGrapheRuriva& e = Etat();
    e.graphe = graphe;
    e.typeListe = typeListe;
    CopieTable(e.index.Noeud, noeud);
    CopieTable(e.index.MotsAvant, motsAvant);
    CopieTable(e.index.NumeroNoeud, numeroNoeud);
    e.sansSon = sansSon;
}

const EtatGrapheRuriva& EtatGraphe() { return Etat(); }

}  // namespace graphe

// --- Exports.

extern "C" void PasseVariable(const uint8_t* graphe, char typeListe, const int32_t* noeud, const int32_t* motsAvant,
                              const int32_t* numeroNoeud, char sansSon) {
    graphe::PasseGraphe(graphe, static_cast<int8_t>(typeListe), noeud, motsAvant, numeroNoeud,
                        static_cast<uint8_t>(sansSon));
}

extern "C" bool MotExistant(const char* mot, const uint8_t* noeudDepart, const uint8_t* baseGraphe) {
    return graphe::MotExistant(mot, noeudDepart, baseGraphe);
}
