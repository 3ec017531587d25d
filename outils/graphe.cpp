/*
 * Searches, walks, counts, indexes and checks a word graph held as an array of fixed-size nodes,
 * where siblings lie side by side and a child number of 0 means "no child". LitFichierGraphe reads
 * and unscrambles a file, then hands the graph out only if ValideGraphe accepts it; the order,
 * bounds and depth checked there are what the searches and counts rely on. ComptesMots supplies
 * the word counts from which the two-letter index gets its ranks. PasseVariable puts a caller's
 * graph and tables in state shared by the library, and resets the counts that go with them.
 */
#include "outils/graphe.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "outils/ruriva.h"
#include "plateforme/fichiers.h"

namespace graphe {

// Follows the word letter by letter from the sibling list at `depart`, so a search can also resume
// below a known prefix. For "CAS" from the base it jumps to node 2, looks for A among C's
// children, then for S among A's, and answers with the end-of-word mark of S. Lower case and
// accented letters give false.
bool MotExistant(const char* mot, const uint8_t* depart, const uint8_t* base) {
    if (mot == nullptr || depart == nullptr || base == nullptr || mot[0] == '\0') return false;
    const uint8_t* p = depart;
    // From the graph's first node, the first letter is node (letter - 'A') of the list A to Z.
    if (depart == base && mot[0] >= 'A' && mot[0] <= 'Z') p = Noeud(base, static_cast<uint32_t>(mot[0] - 'A'));
    for (const char* c = mot;; ++c) {
        if (*c < 'A' || *c > 'Z') return false;
        const int lettre = *c - 'A';
        // Siblings are in ascending order: past the letter, it is not in the list.
        while (Lettre(p) < lettre) {
            if (DernierFrere(p)) return false;
            p += kTailleNoeud;
        }
        if (Lettre(p) != lettre) return false;
        // Reaching the last letter is not enough: a mere prefix of longer words has its nodes too,
        // but no end mark.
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

// Prepares a walk without visiting anything: the first Suivant visits `noeud` itself. Without
// `suivants` the walk never climbs above the starting depth. With it, the floor is level 0 and the
// given next siblings of the upper levels let a walk be taken up again midway. `avecFreres` false
// leaves out the siblings of the starting node.
void ParcoursGraphe::Demarre(uint32_t noeud, int profondeur, const char* prefixe, bool avecFreres,
                             const uint32_t* suivants) {
    if (profondeur < 0) profondeur = 0;
    // The depth indexes the path and the next-sibling arrays, so it is brought into their range
    // before any use.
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
    // The next sibling is noted now for the later climb. 0 can stand for "none" because courant_ +
    // 1 is never 0.
    suivants_[profondeur_] = DernierFrere(p) || frere >= nbNoeuds_ ? 0 : frere;
    descendre_ = true;
    if (FinDeMot(p)) ++motsVus_;
}

// Goes to the first child if there is one, otherwise to the next sibling at the deepest level that
// still has one. With the words AB, AC and B the visits are A, AB, AC, then B: after AC nothing is
// left at level 1, so the walk climbs to level 0.
bool ParcoursGraphe::Suivant() {
    if (fini_) return false;
    if (premier_) {
        premier_ = false;
        Visite();
        // Forgetting the starting node's sibling confines the walk to what hangs below that node.
        if (seulSousArbreDepart_) suivants_[profondeur_] = 0;
        return true;
    }
    const uint32_t fils = descendre_ ? Fils(NoeudCourant()) : 0;
    // A child out of range or too deep is treated as absent, so a path stays within its array and
    // a loop in the graph cannot lead down for ever.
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
    // AdresseNoeud turns this -1 into a null pointer, so the two calls can be chained unchecked.
    if (premiere < 'A' || premiere > 'Z' || seconde < 'A' || seconde > 'Z') return -1;
    // "CA" gives 2 * 26 + 0 = 52.
    return (premiere - 'A') * kNbLettres + (seconde - 'A');
}

// The table holds byte offsets, not node numbers. Zero can mean "no such pair" since offset 0 is
// the first-level A, which is never a second letter.
const uint8_t* IndexDeuxLettres::AdresseNoeud(const uint8_t* graphe, int paire) const {
    if (graphe == nullptr || paire < 0 || paire >= kNbPaires || Noeud[paire] <= 0) return nullptr;
    return graphe + Noeud[paire];
}

namespace {

// Whether every child lies after its parent (a graph written level by level): a backward pass
// then meets each child list before the nodes that point at it.
bool FilsApresParents(const uint8_t* graphe, uint32_t n) {
    bool arriere = false;
    for (uint32_t j = 0; j < n; ++j) {
        const uint32_t fils = Fils(Noeud(graphe, j));
        // `<=` also catches a node that is its own child.
        arriere |= fils != 0 && fils <= j;
    }
    return !arriere;
}

}  // namespace

// Only drops the old counts: the empty vector makes the next Suite call Prepare, so a new graph
// costs nothing until a count is asked for.
void ComptesMots::Reinitialise(const uint8_t* graphe, size_t nbNoeuds) {
    graphe_ = graphe;
    nbNoeuds_ = nbNoeuds < kMaxNoeuds ? nbNoeuds : kMaxNoeuds;
    suite_.clear();
}

// Sets up suite_, where entry i is the number of words from node i to the end of its sibling list,
// everything below included. Three siblings with 2, 0 and 5 words of their own get 7, 5 and 5.
void ComptesMots::Prepare() {
    const uint32_t n = static_cast<uint32_t>(nbNoeuds_);
    // Size unknown, or another layout: counted list by list on demand.
    if (nbNoeuds_ == kMaxNoeuds || !FilsApresParents(graphe_, n)) {
        // The size test comes first, so a graph whose end is unknown is never scanned from one end
        // to the other.
        suite_.assign(nbNoeuds_, kInconnu);
        return;
    }
    // One backward pass; entry n stands for "no child" and "no next sibling".
    suite_.assign(n + 1, 0);
    // Going backward, the entries for the child list and for the next sibling are already final
    // when node j adds them.
    for (uint32_t j = n; j-- > 0;) {
        const uint8_t* p = Noeud(graphe_, j);
        const uint32_t fils = Fils(p);
        suite_[j] = (FinDeMot(p) ? 1u : 0u) + suite_[fils != 0 ? fils : n] + suite_[DernierFrere(p) ? n : j + 1];
    }
}

// Returns the entry for node i, computing it first if it is still unknown. It runs forward to the
// end of the list or to a suffix already counted, then adds backward and fills every entry on the
// way, so a list is counted once even when many nodes share it.
uint32_t ComptesMots::Suite(uint32_t i) {
    if (suite_.empty()) Prepare();
    const size_t taille = suite_.size();
    if (i >= taille) return 0;
    if (suite_[i] != kInconnu) return suite_[i];
    uint32_t fin = i;
    while (!DernierFrere(Noeud(graphe_, fin)) && fin + 1 < taille && suite_[fin + 1] == kInconnu) ++fin;
    uint32_t apres = DernierFrere(Noeud(graphe_, fin)) || fin + 1 >= taille ? 0 : suite_[fin + 1];
    for (uint32_t j = fin + 1; j-- > i;) {
        const uint8_t* p = Noeud(graphe_, j);
        const uint32_t fils = Fils(p);
        uint32_t sous = FinDeMot(p) ? 1u : 0u;
        // The recursion goes one level down per letter, so its depth is bounded by the longest
        // word.
        if (fils != 0 && fils < taille) sous += suite_[fils] != kInconnu ? suite_[fils] : Suite(fils);
        apres += sous;
        suite_[j] = apres;
    }
    return suite_[i];
}

// Counts the words that begin with the path ending at node n, that path included if it is a word.
// Suite would add the following siblings as well.
uint32_t ComptesMots::SousNoeud(uint32_t n) {
    const uint8_t* p = Noeud(graphe_, n);
    const uint32_t fils = Fils(p);
    return (FinDeMot(p) ? 1u : 0u) + (fils != 0 ? Suite(fils) : 0u);
}

IndexDeuxLettres ConstruitIndexDeuxLettres(const uint8_t* graphe, size_t nbNoeuds) {
    ComptesMots compte(graphe, nbNoeuds);
    // This counter lives for one call; callers that keep a ComptesMots use the other overload and
    // reuse its counts.
    return ConstruitIndexDeuxLettres(compte, graphe, nbNoeuds);
}

// Gives each existing pair its node and the number of words that precede it in graph order.
// `compte` must have been set on the same graph. If A is itself a word and AA starts 3 words, then
// MotsAvant is 1 for AA and 4 for AB.
IndexDeuxLettres ConstruitIndexDeuxLettres(ComptesMots& compte, const uint8_t* graphe, size_t nbNoeuds) {
    IndexDeuxLettres index;
    if (graphe == nullptr || nbNoeuds < static_cast<size_t>(kNbLettres)) return index;
    uint32_t avant = 0;
    for (uint32_t r = 0; r < static_cast<uint32_t>(kNbLettres); ++r) {
        const uint8_t* racine = Noeud(graphe, r);
        const uint32_t apresRacine = avant + compte.SousNoeud(r);
        // The one-letter word comes before all the longer words with the same first letter.
        if (FinDeMot(racine)) ++avant;
        const uint32_t fils = Fils(racine);
        for (uint32_t n = fils; n != 0; ++n) {
            const uint8_t* p = Noeud(graphe, n);
            const int paire = Lettre(racine) * kNbLettres + Lettre(p);
            // An offset in bytes here, the plain number in NumeroNoeud: node 30 gives 90 and 30.
            index.Noeud[paire] = static_cast<int32_t>(n * kTailleNoeud);
            index.MotsAvant[paire] = static_cast<int32_t>(avant);
            index.NumeroNoeud[paire] = static_cast<int32_t>(n);
            avant += compte.SousNoeud(n);
            if (DernierFrere(p)) break;
        }
        avant = apresRacine;
    }
    return index;
}

// --- Checking and loading.

namespace {

// What is wrong with a damaged graph file, told after "est endommagé : ".
const char* DefautGraphe(CodeGraphe code) {
    switch (code) {
        case CodeGraphe::TailleInvalide: return "sa taille n'est pas un multiple de 3 octets";
        case CodeGraphe::TropDeNoeuds: return "il dépasse 131072 nœuds";
        case CodeGraphe::RacineInvalide: return "ses 26 premiers nœuds ne sont pas les lettres A à Z";
        case CodeGraphe::LettreInvalide: return "un nœud porte une lettre inconnue";
        case CodeGraphe::FilsHorsGraphe: return "un nœud désigne une suite hors du fichier";
        case CodeGraphe::OrdreInvalide: return "des lettres sœurs ne sont pas dans l'ordre alphabétique";
        case CodeGraphe::ListeNonTerminee: return "sa dernière liste de lettres n'est pas terminée";
        case CodeGraphe::TropProfond: return "il contient un mot de plus de 21 lettres ou une boucle";
        case CodeGraphe::TropDeMots: return "il contient plus de 2 000 000 de mots";
        // Null for codes that are not damage to the contents; MessageFichierGraphe then gives no
        // cause.
        default: return nullptr;
    }
}

}  // namespace

std::string MessageFichierGraphe(std::string_view fichier, CodeGraphe code) {
    const std::string nom(fichier);
    switch (code) {
        case CodeGraphe::Ok: return {};
        case CodeGraphe::FichierIntrouvable: return "Le fichier " + nom + " est introuvable ou illisible.";
        case CodeGraphe::ErreurLecture: return "La lecture du fichier " + nom + " a échoué.";
        case CodeGraphe::Dossier: return plateforme::MessageDossierAuNomDuFichier(nom);
        case CodeGraphe::PasUnFichier:
            return "Le fichier " + nom + " ne peut pas être lu : c'est un tube nommé (FIFO) ou un périphérique, pas un fichier.";
        default: break;
    }
    const char* defaut = DefautGraphe(code);
    return "Le fichier " + nom + " est endommagé" + (defaut != nullptr ? std::string(" : ") + defaut : std::string()) +
           ".";
}

const char* MessageErreurGraphe(CodeGraphe code) {
    // The texts of every code, made once and kept for the callers' pointers.
    static const std::vector<std::string> textes = [] {
        std::vector<std::string> t;
        // Goes one past the last code on purpose: that extra text, damage without a cause, serves
        // for any value out of range. PasUnFichier must therefore stay the last code of the
        // enumeration.
        for (int c = 0; c <= static_cast<int>(CodeGraphe::PasUnFichier) + 1; ++c)
            t.push_back(MessageFichierGraphe("de la liste de mots", static_cast<CodeGraphe>(c)));
        return t;
    }();
    const auto i = static_cast<size_t>(code);
    return i < textes.size() ? textes[i].c_str() : textes.back().c_str();
}

namespace {

// Word counts are added up to just past the bound, so they never overflow.
inline uint32_t SommeBornee(uint32_t a, uint32_t b) {
    // Both terms are at most kMaxMots + 1, so the sum itself fits in 32 bits.
    const uint32_t s = a + b;
    return s > kMaxMots ? kMaxMots + 1 : s;
}

// Heights (levels of nodes) and word counts of the sibling-list suffixes, memoised per node, for a
// graph in any layout: a list met at level `niveau` (1 for the first letters) must not reach level
// 22, which also stops a loop after 21 turns.
class Hauteurs {
public:
    // A height of 0 means "not yet computed", as a real list has at least one level.
    Hauteurs(const uint8_t* graphe, uint32_t n) : g_(graphe), memo_(n, 0), mots_(n, 0) {}

    // Fills height and word count for each node from `debut` to the end of its list, and returns
    // false as soon as a path is too long. A loop raises `niveau` at each turn, so it ends here
    // too.
    bool Verifie(uint32_t debut, int niveau) {
        if (niveau > kLongueurMaxMot) return false;
        uint32_t fin = debut;
        while (!DernierFrere(Noeud(g_, fin)) && memo_[fin + 1] == 0) ++fin;
        const bool dernier = DernierFrere(Noeud(g_, fin));
        int hauteur = dernier ? 0 : memo_[fin + 1];
        uint32_t mots = dernier ? 0 : mots_[fin + 1];
        for (uint32_t j = fin + 1; j-- > debut;) {
            const uint8_t* p = Noeud(g_, j);
            const uint32_t fils = Fils(p);
            int h = 1;
            mots = SommeBornee(mots, FinDeMot(p) ? 1u : 0u);
            if (fils != 0) {
                if (memo_[fils] == 0 && !Verifie(fils, niveau + 1)) return false;
                // A list measured earlier at a shallow level may be too deep here: one of height 5
                // under a node at level 17 would reach level 22.
                if (niveau + memo_[fils] > kLongueurMaxMot) return false;
                h += memo_[fils];
                mots = SommeBornee(mots, mots_[fils]);
            }
            if (h > hauteur) hauteur = h;
            memo_[j] = static_cast<uint8_t>(hauteur);
            mots_[j] = mots;
        }
        return true;
    }
    uint32_t Mots(uint32_t debut) const { return mots_[debut]; }

private:
    const uint8_t* g_;
    std::vector<uint8_t> memo_;
    std::vector<uint32_t> mots_;
};

}  // namespace

// The checks run in an order where each makes the next possible: size and first letters, then the
// end of the last list, then a pass over the nodes, and only then the passes that follow child
// numbers.
CodeGraphe ValideGraphe(const uint8_t* octets, size_t taille) {
    if (octets == nullptr || taille == 0 || taille % kTailleNoeud != 0) return CodeGraphe::TailleInvalide;
    if (taille / kTailleNoeud > kMaxNoeuds) return CodeGraphe::TropDeNoeuds;
    const uint32_t n = static_cast<uint32_t>(taille / kTailleNoeud);
    if (n < static_cast<uint32_t>(kNbLettres)) return CodeGraphe::RacineInvalide;
    for (int i = 0; i < kNbLettres; ++i) {
        const uint8_t* p = Noeud(octets, static_cast<uint32_t>(i));
        // MotExistant jumps straight to a first letter by its number, so the first 26 nodes must
        // be A to Z, and Z alone must end the list.
        if (Lettre(p) != i || DernierFrere(p) != (i == kNbLettres - 1)) return CodeGraphe::RacineInvalide;
    }
    // This stops every scan of siblings inside the array, including the look at the following node
    // in the pass below.
    if (!DernierFrere(Noeud(octets, n - 1))) return CodeGraphe::ListeNonTerminee;
    // One pass gathers every fault (no early exit: the loop stays free of hard-to-predict branches).
    unsigned lettreInvalide = 0;
    unsigned desordre = 0;
    unsigned arriere = 0;
    uint32_t filsMax = 0;
    for (uint32_t j = 0; j < n; ++j) {
        const uint8_t* p = Noeud(octets, j);
        const uint32_t fils = Fils(p);
        const int lettre = Lettre(p);
        lettreInvalide |= unsigned(lettre >= kNbLettres);
        filsMax = fils > filsMax ? fils : filsMax;
        arriere |= unsigned(fils != 0) & unsigned(fils <= j);
        // A node that is not a last sibling is followed by its next sibling (the last node of
        // the graph is a last sibling, checked above); a last sibling reads its own letter.
        const int suivante = Lettre(DernierFrere(p) ? p : p + kTailleNoeud);
        // Equal letters count as disorder too, so two siblings never share a letter.
        desordre |= unsigned(!DernierFrere(p)) & unsigned(suivante <= lettre);
    }
    if (lettreInvalide) return CodeGraphe::LettreInvalide;
    // Must come before the height passes, which use child numbers as indexes.
    if (filsMax >= n) return CodeGraphe::FilsHorsGraphe;
    if (desordre) return CodeGraphe::OrdreInvalide;
    if (!arriere) {
        // Every child after its parent: one backward pass, entry n standing for "none".
        std::vector<uint8_t> hauteur(n + 1, 0);
        std::vector<uint32_t> mots(n + 1, 0);
        for (uint32_t j = n; j-- > 0;) {
            const uint8_t* p = Noeud(octets, j);
            const uint32_t fils = Fils(p);
            const uint32_t dessous = fils != 0 ? fils : n;
            const uint32_t frere = DernierFrere(p) ? n : j + 1;
            int h = 1 + hauteur[dessous];
            h = h > hauteur[frere] ? h : hauteur[frere];
            // Capped at 22, just past the limit, because a height over 255 would wrap in a byte
            // and could look valid.
            hauteur[j] = static_cast<uint8_t>(h > kLongueurMaxMot ? kLongueurMaxMot + 1 : h);
            mots[j] = SommeBornee(SommeBornee(FinDeMot(p) ? 1u : 0u, mots[dessous]), mots[frere]);
        }
        if (hauteur[0] > kLongueurMaxMot) return CodeGraphe::TropProfond;
        return mots[0] <= kMaxMots ? CodeGraphe::Ok : CodeGraphe::TropDeMots;
    }
    Hauteurs hauteurs(octets, n);
    // With children before their parents a loop is possible; it is reported as too deep, like an
    // overlong word.
    if (!hauteurs.Verifie(0, 1)) return CodeGraphe::TropProfond;
    return hauteurs.Mots(0) <= kMaxMots ? CodeGraphe::Ok : CodeGraphe::TropDeMots;
}

// Reads into a local buffer and swaps it in only on success, so on failure the caller's graph is
// untouched. The size is checked before the memory is reserved.
CodeGraphe LitFichierGraphe(const std::string& chemin, brouillage::SchemaListe schema, std::vector<uint8_t>& graphe) {
    // Opened only once known to be a regular file: a folder would open, its end at the largest
    // offset there is (a file of too many nodes), and a named pipe in the list's place would hold
    // the program in its open until some other program wrote into it.
    std::FILE* f = plateforme::OuvreFluxOrdinaire(chemin);
    if (f == nullptr) {
        if (errno == EISDIR) return CodeGraphe::Dossier;
        return errno == EINVAL ? CodeGraphe::PasUnFichier : CodeGraphe::FichierIntrouvable;
    }
    CodeGraphe code = CodeGraphe::Ok;
    std::vector<uint8_t> lu;
    long taille = -1;
    if (std::fseek(f, 0, SEEK_END) != 0 || (taille = std::ftell(f)) < 0 || std::fseek(f, 0, SEEK_SET) != 0) {
        code = CodeGraphe::ErreurLecture;
    } else if (static_cast<unsigned long>(taille) > kMaxNoeuds * kTailleNoeud) {
        code = CodeGraphe::TropDeNoeuds;
    } else {
        lu.resize(static_cast<size_t>(taille));
        // An empty file skips the read and is then refused by ValideGraphe for its size.
        if (!lu.empty() && std::fread(lu.data(), 1, lu.size(), f) != lu.size()) code = CodeGraphe::ErreurLecture;
    }
    std::fclose(f);
    if (code != CodeGraphe::Ok) return code;
    // The bytes are unscrambled in place before the checks, which need readable nodes.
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

ComptesMots& Comptes() {
    static ComptesMots comptes;
    return comptes;
}

void CopieTable(std::array<int32_t, kNbPaires>& copie, const int32_t* source) {
    // A missing table becomes all zeros, which AdresseNoeud reads as "no such pair". A given one
    // must hold kNbPaires values; it is copied, so the caller may free it afterwards.
    copie.fill(0);
    if (source != nullptr) std::memcpy(copie.data(), source, sizeof(int32_t) * kNbPaires);
}
}  // namespace

// Keeps the graph pointer itself, unlike the tables: the caller's graph must outlive all use of
// this state, until another is passed.
void PasseGraphe(const uint8_t* graphe, int8_t typeListe, const int32_t* noeud, const int32_t* motsAvant,
                 const int32_t* numeroNoeud, uint8_t sansSon) {
    EtatGrapheRuriva& e = Etat();
    e.graphe = graphe;
    e.typeListe = typeListe;
    CopieTable(e.index.Noeud, noeud);
    CopieTable(e.index.MotsAvant, motsAvant);
    CopieTable(e.index.NumeroNoeud, numeroNoeud);
    e.sansSon = sansSon;
    // Counts of the previous graph would be wrong for the new one. No size is passed, as none is
    // known here.
    Comptes().Reinitialise(graphe);
}

const EtatGrapheRuriva& EtatGraphe() { return Etat(); }

// Not const, unlike EtatGraphe: asking for a count may fill in the stored ones.
ComptesMots& ComptesRuriva() { return Comptes(); }

}  // namespace graphe

// --- Exports.

extern "C" void PasseVariable(const uint8_t* graphe, char typeListe, const int32_t* noeud, const int32_t* motsAvant,
                              const int32_t* numeroNoeud, char sansSon) {
    // The casts settle the sign, since plain char is signed on some platforms and unsigned on
    // others.
    graphe::PasseGraphe(graphe, static_cast<int8_t>(typeListe), noeud, motsAvant, numeroNoeud,
                        static_cast<uint8_t>(sansSon));
}

// Works only on the pointers given, not on the graph handed to PasseVariable. Passing the base as
// `noeudDepart` looks up a whole word.
extern "C" bool MotExistant(const char* mot, const uint8_t* noeudDepart, const uint8_t* baseGraphe) {
    return graphe::MotExistant(mot, noeudDepart, baseGraphe);
}
