// The answer rows (one per accepted word, or one per definition number with REGROUPER), their
// order by the TRI keys, the cut by length depth, and the progress window's texts.
#include <algorithm>
#include <map>

#include "ormaquine/evaluation/colonnes.h"
#include "ormaquine/evaluation/execution.h"
#include "plateforme/tas.h"

namespace ormaquine {

// Returns exactly -1, 0 or 1. A text that is the start of another sorts before it ("CHAT" before
// "CHATS"), and Windows-1252 accented letters, whose bytes are above 127, sort after Z.
int CompareTextes(std::string_view a, std::string_view b) {
    const int c = a.compare(b);  // byte by byte, unsigned (char_traits<char>::compare)
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

namespace {

// Folds only a to z, whatever the locale, so an accented letter equals only the very same byte.
bool EgalSansCasse(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
        if (x != y) return false;
    }
    return true;
}

// Keeps `dans` ascending with each index once: {3, 8} joined by {5, 8} gives {3, 5, 8}. `ajout`
// must be another vector, since an insert may not read from the vector it grows.
void FusionneVariantes(std::vector<int32_t>& dans, const std::vector<int32_t>& ajout) {
    dans.insert(dans.end(), ajout.begin(), ajout.end());
    std::sort(dans.begin(), dans.end());
    dans.erase(std::unique(dans.begin(), dans.end()), dans.end());
}

}  // namespace

// The rows of the previous query, and what the answers table holds of them, go.
void Execution::VideLignes() {
    r_.reponsesRemplacees_ = true;
    r_.motsReponses_.clear();
    r_.numerosReponses_.clear();
    r_.ordreReponses_.clear();
    r_.lignes_.clear();
    // The list set may be absent here. When there is one, its definition numbers go with the rows
    // they describe.
    if (r_.dico_) r_.dico_->NumerosDefinitionsReponses.clear();
    reponses_.Vide();
}

// The run reached its end: the rows, sorted, move into the answers table.
void Execution::LivreLignes() {
    r_.reponsesRemplacees_ = true;
    // Vide, Debut, Prevoit, then the rows: the order RecepteurReponses promises its implementers.
    reponses_.Vide();
    reponses_.Debut(etat_, dico_);
    reponses_.Prevoit(r_.lignes_.size());
    // Rows leave in the order they were built, not in display order: ordreReponses_ holds row
    // numbers that refer to this order. Trie reads lignes_, so it has to run before this.
    for (LigneReponse& l : r_.lignes_) reponses_.Ajoute(std::move(l));
    r_.lignes_.clear();
    r_.lignes_.shrink_to_fit();
}

void Execution::ConstruitLignes() {
    r_.reponsesRemplacees_ = true;
    // Sous, called for each accepted word below, needs the links grouped by key first.
    liensVariantes_.Range(mots_->size());
    r_.motsReponses_.clear();
    r_.numerosReponses_.clear();
    r_.ordreReponses_.clear();
    r_.lignes_.clear();
    std::vector<int32_t>& numerosLignes = dico_->NumerosDefinitionsReponses;
    numerosLignes.clear();
    if (r_.motsAcceptes_.empty()) return;
    // The exact number of rows without REGROUPER. With it this is only an estimate, as one word
    // may open up to four rows, or none.
    const size_t attendues = r_.motsAcceptes_.size();
    r_.lignes_.reserve(attendues);
    plateforme::PrepareReserve(r_.lignes_);
    r_.motsReponses_.reserve(attendues);
    r_.numerosReponses_.reserve(attendues);
    r_.ordreReponses_.reserve(attendues);
    if (!etat_.Regrouper) numerosLignes.reserve(attendues * 4);
    // Definition number to row number in lignes_. A row number stays valid when the vector grows,
    // which a pointer to the row would not.
    std::map<int32_t, int32_t> lignesParDefinition;
    std::vector<int32_t> variantes;
    // Reads `variantes` from the enclosing scope, so the loop must have filled it for the current
    // word before the call. One entry goes into each of the four vectors, which keeps a row's
    // number the same in all of them.
    auto nouvelleLigne = [&](const std::string& mot, int32_t n, const NumerosDefinitions& d, int32_t slot, uint32_t jokers) {
        LigneReponse l;
        l.mot = mot;
        // A grouped row's word cell grows with the words that join it: the opening word is kept.
        if (etat_.Regrouper) l.motOuvrant = mot;
        l.indexMot = n;
        l.numeros = d;
        l.slot = slot;
        l.masqueJokers = jokers;
        l.variantes = variantes;
        l.nbVariantes = static_cast<int32_t>(variantes.size());
        r_.motsReponses_.push_back(mot);
        r_.numerosReponses_.push_back(n);
        // The size is read before the row is pushed, so the display order starts as 0, 1, 2...
        r_.ordreReponses_.push_back(static_cast<int32_t>(r_.lignes_.size()));
        r_.lignes_.push_back(std::move(l));
    };
    for (size_t e = 0; e < r_.motsAcceptes_.size(); ++e) {
        const int32_t n = r_.motsAcceptes_[e];
        const uint16_t retenues = r_.definitionsAcceptees_[e];
        const uint32_t jokers = r_.jokersAcceptes_[e];
        const std::string& mot = (*mots_)[static_cast<size_t>(n)];
        NumerosDefinitions d{};
        dico_->LitNumerosDefinitions(n, d);
        // Bit j of the mask keeps slot j: with a mask of 5 (binary 101), slots 0 and 2 keep their
        // numbers and slots 1 and 3 become 0.
        for (int j = 0; j < 4; ++j)
            if ((retenues >> j & 1u) == 0) d[static_cast<size_t>(j)] = 0;
        variantes.clear();
        for (const Lien& l : liensVariantes_.Sous(n)) variantes.push_back(l.index);
        // The same related word can be filed under several variant numbers. It is listed and
        // counted once, so NBV counts distinct words.
        std::sort(variantes.begin(), variantes.end());
        variantes.erase(std::unique(variantes.begin(), variantes.end()), variantes.end());
        if (!etat_.Regrouper) {
            nouvelleLigne(mot, n, d, -1, jokers);
            numerosLignes.insert(numerosLignes.end(), d.begin(), d.end());
            continue;
        }
        for (int j = 0; j < 4; ++j) {
            const int32_t def = d[static_cast<size_t>(j)];
            // Dropped slots hold 0 and are passed over. A word left with no positive number
            // therefore gets no row with REGROUPER.
            if (def <= 0) continue;
            auto it = lignesParDefinition.find(def);
            if (it == lignesParDefinition.end()) {
                // Recorded before nouvelleLigne adds the row, while the size of lignes_ is still
                // that row's number.
                lignesParDefinition.emplace(def, static_cast<int32_t>(r_.lignes_.size()));
                nouvelleLigne(mot, n, d, j, jokers);
                numerosLignes.push_back(def);
            } else {
                // The word joins the row of the first word with this definition: only its MOT
                // value and its related words change.
                LigneReponse& l = r_.lignes_[static_cast<size_t>(it->second)];
                // If CHAT opened the row and MATOU shares its definition, the cell becomes
                // "CHAT,MATOU" while motOuvrant stays CHAT, so the sort keys and the length cut
                // still work on CHAT.
                l.mot += ',';
                l.mot += mot;
                if (!variantes.empty()) FusionneVariantes(l.variantes, variantes);
            }
        }
    }
}

// Only the row numbers in ordreReponses_ move; the rows stay in place. A key whose name is not
// recognised is skipped, and the following keys move up.
void Execution::Trie() {
    const int32_t nbCles = std::min(etat_.NbClesTri, kMaxClesTri);
    struct Cle {
        char genre;  // 'A'pp, 'E'nt, 'L'ng, 'M'ot, 'N'bv, 'T'ir
        bool montant;
        std::vector<std::string> textes;
    };
    std::vector<Cle> cles;
    const std::vector<LigneReponse>& lignes = r_.lignes_;
    for (int32_t k = 0; k < nbCles; ++k) {
        const std::string& nom = etat_.ClesTri[static_cast<size_t>(k)];
        // Any direction other than ASC sorts in descending order.
        Cle c{0, EgalSansCasse(etat_.SensTri[static_cast<size_t>(k)], "ASC"), {}};
        if (EgalSansCasse(nom, "APP")) c.genre = 'A';
        else if (EgalSansCasse(nom, "ENT")) c.genre = 'E';
        else if (EgalSansCasse(nom, "LNG")) c.genre = 'L';
        else if (EgalSansCasse(nom, "MOT")) c.genre = 'M';
        else if (EgalSansCasse(nom, "NBV")) c.genre = 'N';
        else if (EgalSansCasse(nom, "TIR")) c.genre = 'T';
        else continue;
        // Text values computed once per row rather than at every comparison.
        if (c.genre == 'A' || c.genre == 'E' || c.genre == 'T') {
            // Indexed by row number, like lignes_, so the texts stay right while the sort moves
            // the numbers. Without active support letters every APP text is empty and that key
            // ties everywhere.
            c.textes.reserve(lignes.size());
            for (const LigneReponse& l : lignes) {
                if (c.genre == 'A')
                    c.textes.push_back(appuiActif_ ? TexteAppui(l.Ouvrant(), lettresAppui_) : std::string());
                else if (c.genre == 'E')
                    c.textes.push_back(NormaliseMot(TexteEntrees(*dico_, l.numeros, l.slot), true));
                else
                    c.textes.push_back(TexteTirage(l.Ouvrant()));
            }
        }
        cles.push_back(std::move(c));
    }
    auto compare = [&](int32_t ra, int32_t rb) {
        const LigneReponse& a = lignes[static_cast<size_t>(ra)];
        const LigneReponse& b = lignes[static_cast<size_t>(rb)];
        for (const Cle& c : cles) {
            int r = 0;
            switch (c.genre) {
                case 'A': {
                    const std::string& x = c.textes[static_cast<size_t>(ra)];
                    const std::string& y = c.textes[static_cast<size_t>(rb)];
                    // Shorter support texts come first, then byte order: "Z" sorts before "AB".
                    r = x.size() < y.size() ? -1 : (x.size() > y.size() ? 1 : CompareTextes(x, y));
                    break;
                }
                case 'E':
                case 'T':
                    r = CompareTextes(c.textes[static_cast<size_t>(ra)], c.textes[static_cast<size_t>(rb)]);
                    break;
                case 'L':
                    r = a.Ouvrant().size() < b.Ouvrant().size() ? -1 : (a.Ouvrant().size() > b.Ouvrant().size() ? 1 : 0);
                    break;
                case 'M':
                    r = CompareTextes(a.Ouvrant(), b.Ouvrant());
                    break;
                case 'N':
                    r = a.nbVariantes < b.nbVariantes ? -1 : (a.nbVariantes > b.nbVariantes ? 1 : 0);
                    break;
            }
            // The first key that differs decides. Ties never reach this return, so the comparison
            // stays strict in both directions, as the sort requires.
            if (r != 0) return c.montant ? r < 0 : r > 0;
        }
        return false;
    };
    // Stable, so rows equal on every key, or sorted with no key at all, keep their previous order.
    std::stable_sort(r_.ordreReponses_.begin(), r_.ordreReponses_.end(), compare);
}

// Keeps the rows of the first n distinct lengths met in display order (n: the first key's depth).
void Execution::Coupe() {
    // Needs the sorted order, so it comes after Trie. A depth of 0 or less cuts nothing, because
    // `coupe` then stays 0.
    const int32_t n = etat_.ProfondeurTri[0];
    std::vector<int32_t>& ordre = r_.ordreReponses_;
    int32_t distinctes = 0;
    size_t precedente = 0, coupe = 0;
    for (size_t p = 0; p < ordre.size() && distinctes <= n; ++p) {
        const size_t l = r_.motsReponses_[static_cast<size_t>(ordre[p])].size();
        // Counts changes of length between neighbouring rows, so a length that comes back later
        // counts again. Lengths 7, 7, 6, 5 with n = 2: the third change is at p = 3, and the first
        // three rows stay.
        if (l != precedente) {
            ++distinctes;
            precedente = l;
        }
        if (distinctes > n) coupe = p;
    }
    // Only the display order is shortened; the other row vectors keep every row.
    if (coupe > 0) ordre.resize(coupe);
}

// --- Progress texts.

std::string TexteEtatRecherche(const Recherche& r) {
    return r.RechercheEnCours() ? "Recherche en cours, veuillez patienter ..." : "Recherche terminée.";
}

std::string TexteReponsesRecherche(const Recherche& r) {
    auto trouvees = [](size_t n) {
        return n == 1 ? std::string("1 réponse trouvée") : std::to_string(n) + " réponses trouvées";
    };
    // Counts accepted words, not rows, so with REGROUPER it can differ from the number of rows in
    // the table.
    const size_t n = r.NbMotsAcceptes();
    if (r.NbPasses() == 2) {
        if (r.PasseCourante() == 1) return "recherche en cours ... (passe 1/2)";
        if (n == 0) return "Aucune réponse !";
        std::string t = "recherche en cours ... (passe 2/2)";
        // The count gets a second line only once it is above zero.
        if (r.NbReponsesPasse2() > 0) t += "\n" + trouvees(static_cast<size_t>(r.NbReponsesPasse2()));
        return t;
    }
    if (n > 0) return trouvees(n);
    // With nothing accepted yet, only the running flag tells a search still under way from one
    // that found nothing.
    return r.RechercheEnCours() ? "recherche en cours ..." : "Aucune réponse !";
}

}  // namespace ormaquine
