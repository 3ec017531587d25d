#pragma once
// Helpers of the move-engine tests: a game record set up from the default parameters, a board
// written as 15 lines of text, and an independent brute-force reference that finds every
// placement of a rack by trying every square, direction and word.
//
// Board text: '.' an empty square, 'A'..'Z' a tile, 'a'..'z' a joker tile (worth 0).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "arbitrage/modele/generateur.h"
#include "arbitrage/modele/grille.h"
#include "arbitrage/modele/partie.h"
#include "arbitrage/modele/points.h"
#include "outils/graphe.h"
#include "outils/parametres.h"
#include "tests/outils/aides_essais.h"

namespace moteur_essais {

using namespace zozodurad;

using Texte = std::vector<std::string>;

inline Texte GrilleVide() { return Texte(kTailleGrille, std::string(kTailleGrille, '.')); }

// A game record from the default parameters, rack given, bag as `sac` says (letter -> tiles;
// empty: the default bag).
inline std::unique_ptr<Partie> NouvellePartie(const std::string& tirage = "",
                                              const std::map<char, int>& sac = {}) {
    auto partie = std::make_unique<Partie>();
    EXPECT_TRUE(AppliqueParametres(*partie, parametres::ParametresParDefaut()));
    for (int x = 0; x < kNbLettres; ++x) partie->lettres[x].dansSac = partie->lettres[x].nombre;
    if (!sac.empty()) {
        for (int x = 0; x < kNbLettres; ++x) partie->lettres[x].dansSac = 0;
        for (auto [c, n] : sac) partie->lettres[c == '?' ? 0 : c - 'A' + 1].dansSac = uint8_t(n);
    }
    std::snprintf(partie->coups[0].tirage, kTailleTirage, "%s", tirage.c_str());
    return partie;
}

// Every premium square 1 x 1 (equal scores for equal letters wherever they lie).
inline void PrimesNeutres(Partie& partie) {
    for (auto& colonne : partie.primes)
        for (auto& paire : colonne) paire[0] = paire[1] = 1;
}

// Puts the text on the engine's board (empty first) and computes every mask from scratch.
inline void PoseTexte(Moteur& moteur, const Partie& partie, const Texte& texte, const uint8_t* graphe) {
    VideGrille(moteur.grille, partie);
    for (int l = 0; l < kTailleGrille; ++l) {
        for (int c = 0; c < kTailleGrille; ++c) {
            const char x = texte[size_t(l)][size_t(c)];
            if (x >= 'A' && x <= 'Z') PoseTuile(moteur.grille, l, c, x, partie.lettres[x - 'A' + 1].valeur, 0);
            else if (x >= 'a' && x <= 'z') PoseTuile(moteur.grille, l, c, char(x - 'a' + 'A'), 0, 0);
        }
    }
    RecalculeTousMasques(moteur.grille, graphe);
}

// One solution as the tests compare them.
struct Trouvee {
    int sens = 0, ligne = 0, colonne = 0;
    std::string mot;  // jokers in lower case
    int32_t score = 0;
    auto Cle() const { return std::tie(sens, ligne, colonne, mot, score); }
    bool operator<(const Trouvee& o) const { return Cle() < o.Cle(); }
    bool operator==(const Trouvee& o) const { return Cle() == o.Cle(); }
};

inline std::ostream& operator<<(std::ostream& os, const Trouvee& t) {
    return os << (t.sens ? "V" : "H") << " " << t.ligne << "," << t.colonne << " " << t.mot << " " << t.score;
}

inline Trouvee DeSolution(const Solution& s) {
    return {s.direction, s.ligne, s.colonne, std::string(s.mot), s.score};
}

// ----------------------------------------------------------------------------------------------
// The reference: for every direction, every start square whose previous square is empty, it walks
// the word graph square by square (a tile takes its own letter, an empty square any letter whose
// cross word is a word of the list), and keeps each word that ends before an empty square or the
// edge, lays a tile, touches the board (on the empty board: across, over the centre) and that the
// rack can pay for; then every arrangement of the jokers the rack allows, scored by the rules.

struct PlateauBrut {
    char lettre[kTailleGrille][kTailleGrille];  // ' ' empty
    int valeur[kTailleGrille][kTailleGrille];
    int multLettre[kTailleGrille][kTailleGrille];
    int multMot[kTailleGrille][kTailleGrille];
};

inline PlateauBrut PlateauDe(const Grille& g) {
    PlateauBrut p{};
    for (int l = 0; l < kTailleGrille; ++l)
        for (int c = 0; c < kTailleGrille; ++c) {
            p.lettre[l][c] = g(l, c).Lettre;
            p.valeur[l][c] = g(l, c).Valeur;
            p.multLettre[l][c] = g(l, c).MultLettre;
            p.multMot[l][c] = g(l, c).MultMot;
        }
    return p;
}

class Reference {
public:
    Reference(const PlateauBrut& p, const ReglesScore& r, const uint8_t* graphe) : p_(p), r_(r), graphe_(graphe) {
        vide_ = true;
        for (auto& ligne : p_.lettre)
            for (char c : ligne)
                if (c != ' ') vide_ = false;
    }

    // counts: index 0 the joker, 1..26 A..Z. Adds what it finds to `out`; returns nothing.
    void Cherche(const int (&compte)[kNbLettres], std::set<Trouvee>& out) {
        std::copy(std::begin(compte), std::end(compte), compte_);
        out_ = &out;
        // The letters each empty square accepts, from its cross word tested letter by letter.
        for (int sens = 0; sens < 2; ++sens) {
            sens_ = sens;
            for (int l = 0; l < kTailleGrille; ++l)
                for (int c = 0; c < kTailleGrille; ++c) {
                    accepte_[sens][l][c] = 0;
                    voisin_[sens][l][c] = false;
                    if (p_.lettre[l][c] != ' ') continue;
                    for (char x = 'A'; x <= 'Z'; ++x) {
                        int somme = 0;
                        const std::string t = Transverse(l, c, x, somme);
                        if (t.empty()) {
                            accepte_[sens][l][c] = (1u << 26) - 1;
                            break;
                        }
                        voisin_[sens][l][c] = true;
                        if (graphe::MotExistant(t.c_str(), graphe_, graphe_)) accepte_[sens][l][c] |= 1u << (x - 'A');
                    }
                }
        }
        for (int sens = 0; sens < 2; ++sens) {
            if (vide_ && sens == 1) continue;
            for (int ligne = 0; ligne < kTailleGrille; ++ligne)
                for (int pos = 0; pos < kTailleGrille; ++pos) {
                    sens_ = sens;
                    ligneDepart_ = ligne;
                    pos0_ = pos;
                    if (pos > 0 && Lettre(pos - 1) != ' ') continue;
                    if (!Atteint(pos)) continue;
                    std::fill(std::begin(utilise_), std::end(utilise_), 0);
                    deficit_ = 0;
                    Etend(0, pos, 0);
                }
        }
    }

private:
    char Lettre(int pos) const { return sens_ == 0 ? p_.lettre[ligneDepart_][pos] : p_.lettre[pos][ligneDepart_]; }
    int L(int pos) const { return sens_ == 0 ? ligneDepart_ : pos; }
    int C(int pos) const { return sens_ == 0 ? pos : ligneDepart_; }

    // Whether a word starting at pos can reach a tile, a square with a cross neighbour or (empty
    // board) the centre before it has used the whole rack.
    bool Atteint(int pos) const {
        int vides = 0;
        for (int q = pos; q < kTailleGrille; ++q) {
            if (Lettre(q) != ' ') return true;
            if (++vides > r_.tailleTirage) return false;
            if (voisin_[sens_][L(q)][C(q)]) return true;
            if (vide_ && L(q) == 7 && C(q) == 7) return true;
        }
        return false;
    }

    // The cross word through an empty square with letter x; "" when no neighbour.
    std::string Transverse(int l, int c, char x, int& somme) const {
        const int dl = sens_ == 0 ? 1 : 0, dc = 1 - dl;
        int l0 = l, c0 = c;
        while (l0 - dl >= 0 && c0 - dc >= 0 && p_.lettre[l0 - dl][c0 - dc] != ' ') {
            l0 -= dl;
            c0 -= dc;
        }
        std::string mot;
        somme = 0;
        for (int ll = l0, cc = c0; ll < kTailleGrille && cc < kTailleGrille; ll += dl, cc += dc) {
            if (ll == l && cc == c) {
                mot += x;
            } else if (p_.lettre[ll][cc] != ' ') {
                mot += p_.lettre[ll][cc];
                somme += p_.valeur[ll][cc];
            } else if (ll > l || cc > c) {
                break;
            }
        }
        return mot.size() >= 2 ? mot : std::string();
    }


    void Etend(uint32_t noeudListe, int pos, int longueur) {
        if (pos >= kTailleGrille) return;
        const char ici = Lettre(pos);
        for (const uint8_t* n = graphe::Noeud(graphe_, noeudListe);; n += graphe::kTailleNoeud) {
            const char x = graphe::LettreCar(n);
            bool ok = true;
            bool nouvelle = false;
            if (ici != ' ') {
                ok = ici == x;
            } else {
                ok = (accepte_[sens_][L(pos)][C(pos)] >> (x - 'A')) & 1;
                nouvelle = true;
            }
            // Letters beyond the rack's own are paid with jokers.
            int manque = 0;
            if (ok && nouvelle) {
                manque = ++utilise_[x - 'A' + 1] > compte_[x - 'A' + 1] ? 1 : 0;
                if (deficit_ + manque > compte_[0] || NbNouvelles(longueur) + 1 > r_.tailleTirage) ok = false;
                if (!ok) --utilise_[x - 'A' + 1];
                else deficit_ += manque;
            }
            if (ok) {
                mot_[longueur] = x;
                nouv_[longueur] = nouvelle;
                if (graphe::FinDeMot(n) && (pos + 1 >= kTailleGrille || Lettre(pos + 1) == ' '))
                    Garde(longueur + 1);
                const uint32_t fils = graphe::Fils(n);
                if (fils != 0) Etend(fils, pos + 1, longueur + 1);
                if (nouvelle) {
                    --utilise_[x - 'A' + 1];
                    deficit_ -= manque;
                }
            }
            if (graphe::DernierFrere(n)) break;
        }
    }

    int NbNouvelles(int longueur) const {
        int k = 0;
        for (int i = 0; i < longueur; ++i) k += nouv_[i];
        return k;
    }

    void Garde(int longueur) {
        int k = 0;
        bool touche = false;
        bool centre = false;
        for (int i = 0; i < longueur; ++i) {
            const int l = L(pos0_ + i), c = C(pos0_ + i);
            if (p_.multMot[l][c] == 0) return;
            if (l == 7 && c == 7) centre = true;
            if (!nouv_[i]) {
                touche = true;
                continue;
            }
            ++k;
            if (voisin_[sens_][l][c]) touche = true;
        }
        if (k == 0 || k > r_.maxPlacees) return;
        if (vide_ ? !centre : !touche) return;
        // Arrangements of the jokers.
        std::vector<int> nouvelles;
        for (int i = 0; i < longueur; ++i)
            if (nouv_[i]) nouvelles.push_back(i);
        int besoin[kNbLettres] = {};
        for (int i : nouvelles) ++besoin[mot_[i] - 'A' + 1];
        for (int x = 1; x < kNbLettres; ++x) besoin[x] = std::max(0, besoin[x] - compte_[x]);
        const int n = int(nouvelles.size());
        for (uint32_t j = 0; j < (1u << n); ++j) {
            if (__builtin_popcount(j) > compte_[0]) continue;
            int parLettre[kNbLettres] = {};
            for (int b = 0; b < n; ++b)
                if (j >> b & 1) ++parLettre[mot_[nouvelles[size_t(b)]] - 'A' + 1];
            bool valide = true;
            for (int x = 1; x < kNbLettres; ++x)
                if (parLettre[x] < besoin[x]) valide = false;
            if (!valide) continue;
            uint32_t masque = 0;
            for (int b = 0; b < n; ++b)
                if (j >> b & 1) masque |= 1u << nouvelles[size_t(b)];
            Trouvee t;
            t.sens = sens_;
            t.ligne = L(pos0_);
            t.colonne = C(pos0_);
            t.mot.assign(mot_, size_t(longueur));
            for (int i = 0; i < longueur; ++i)
                if (masque >> i & 1) t.mot[size_t(i)] = char(t.mot[size_t(i)] - 'A' + 'a');
            t.score = Score(longueur, masque, k);
            out_->insert(t);
        }
    }

    int32_t Score(int longueur, uint32_t jokers, int k) const {
        long produit = 1, somme = 0, total = 0;
        for (int i = 0; i < longueur; ++i) {
            const int l = L(pos0_ + i), c = C(pos0_ + i);
            if (!nouv_[i]) {
                somme += p_.valeur[l][c];
                continue;
            }
            const long v = (jokers >> i & 1) ? 0 : long(r_.valeurs[mot_[i] - 'A' + 1]) * p_.multLettre[l][c];
            somme += v;
            produit *= p_.multMot[l][c];
            int voisins = 0;
            if (!Transverse(l, c, mot_[i], voisins).empty()) total += (v + voisins) * p_.multMot[l][c];
        }
        total += somme * produit;
        for (int b = 0; b < kNbBonus; ++b)
            if (r_.bonusActif[b] && r_.bonusLongueur[b] == k) total += r_.bonusValeur[b];
        return int32_t(total);
    }

    const PlateauBrut& p_;
    const ReglesScore& r_;
    const uint8_t* graphe_;
    bool vide_ = true;
    uint32_t accepte_[2][kTailleGrille][kTailleGrille] = {};
    bool voisin_[2][kTailleGrille][kTailleGrille] = {};
    int compte_[kNbLettres] = {};
    int utilise_[kNbLettres] = {};
    int deficit_ = 0;
    std::set<Trouvee>* out_ = nullptr;
    int sens_ = 0, ligneDepart_ = 0, pos0_ = 0;
    char mot_[kTailleGrille + 1] = {};
    bool nouv_[kTailleGrille + 1] = {};
};

// Rack counts of a text ('?' a joker).
inline void ComptesDe(const std::string& tirage, int (&compte)[kNbLettres]) {
    std::fill(std::begin(compte), std::end(compte), 0);
    for (char c : tirage) {
        if (c == '?') ++compte[0];
        else if (c >= 'A' && c <= 'Z') ++compte[c - 'A' + 1];
    }
}

// The reference's placements of the current move of `partie` on the engine's board: the rack,
// or in "7 sur 8" the rack less its last letter plus each kind of the bag in turn.
inline std::set<Trouvee> PlacementsDeReference(const Moteur& moteur, const Partie& partie, const uint8_t* graphe) {
    const ReglesScore regles = ReglesDe(partie);
    const PlateauBrut p = PlateauDe(moteur.grille);
    Reference ref(p, regles, graphe);
    std::set<Trouvee> out;
    const std::string tirage(partie.coups[partie.coupCourant].tirage);
    int sacTotal = 0;
    for (int x = 0; x < kNbLettres; ++x) sacTotal += partie.lettres[x].dansSac;
    if (regles.septSurHuit && sacTotal > 0) {
        const std::string base = tirage.substr(0, size_t(std::max(0, regles.tailleTirage - 1)));
        for (int x = 0; x < kNbLettres; ++x) {
            if (partie.lettres[x].dansSac == 0) continue;
            int compte[kNbLettres];
            ComptesDe(base, compte);
            ++compte[x];
            ref.Cherche(compte, out);
        }
    } else {
        int compte[kNbLettres];
        ComptesDe(tirage.substr(0, size_t(regles.tailleTirage)), compte);
        ref.Cherche(compte, out);
    }
    return out;
}

// Compares the engine's results for a move with the reference's placements: count, reachable
// scores, and a list that is the 500 best in descending order.
inline void CompareAvecReference(const ResultatsCoup& r, const std::set<Trouvee>& ref, const std::string& contexte) {
    SCOPED_TRACE(contexte);
    ASSERT_EQ(r.nbPlacements, int32_t(ref.size()));
    std::set<int32_t> scoresRef;
    for (const Trouvee& t : ref)
        if (t.score >= 0) scoresRef.insert(t.score);
    std::set<int32_t> scoresMoteur;
    for (int32_t s = 0; s <= r.scores.Borne(); ++s)
        if (r.scores.Contient(s)) scoresMoteur.insert(s);
    EXPECT_EQ(scoresMoteur, scoresRef);
    const int attendu = std::min<int>(int(ref.size()), kNbSolutionsCoup);
    ASSERT_EQ(r.solutions.nb, attendu);
    std::vector<int32_t> tous;
    for (const Trouvee& t : ref) tous.push_back(t.score);
    std::sort(tous.rbegin(), tous.rend());
    std::set<Trouvee> vus;
    for (int i = 0; i < attendu; ++i) {
        const Trouvee t = DeSolution(r.solutions[i]);
        ASSERT_TRUE(ref.count(t)) << "pas une solution : " << t;
        ASSERT_TRUE(vus.insert(t).second) << "en double : " << t;
        ASSERT_EQ(t.score, tous[size_t(i)]) << "rang " << i;
    }
    for (int i = attendu; i < kNbSolutionsCoup; ++i) ASSERT_EQ(r.solutions[i].score, -1);
}

// The default word list of the install folder, or an empty vector when it is not there.
inline std::vector<uint8_t> ListeParDefaut() {
    const char* rep = std::getenv("KB_REP_INSTALL");
    if (!rep) return {};
    const std::filesystem::path chemin = std::filesystem::path(rep) / "Razuvir" / "LXD8 Complet.dwl";
    std::vector<uint8_t> g;
    if (graphe::LitFichierGraphe(chemin.string(), brouillage::SchemaListe::Editions7et8, g) != graphe::CodeGraphe::Ok)
        return {};
    return g;
}

}  // namespace moteur_essais

namespace moteur_essais {

// A small position: a game record, an engine, a word graph and the board text.
struct Banc {
    explicit Banc(std::vector<std::string> mots, const std::string& tirage = "")
        : graphe(essais::ConstruitGraphe(std::move(mots))), partie(NouvellePartie(tirage)), moteur(CreeMoteur()) {
        Pose(GrilleVide());
    }
    const uint8_t* G() const { return graphe.data(); }
    void Pose(const Texte& texte) { PoseTexte(*moteur, *partie, texte, G()); }
    void Tirage(const std::string& t) {
        std::snprintf(partie->coups[partie->coupCourant].tirage, kTailleTirage, "%s", t.c_str());
    }
    // Searches the current move; returns its results.
    const ResultatsCoup& Cherche() {
        moteur->RecalculeCoup(*partie, partie->coupCourant, G());
        return moteur->resultats[size_t(partie->coupCourant)];
    }
    // The move's listed solutions in list order.
    std::vector<Trouvee> Liste() const {
        std::vector<Trouvee> v;
        const ResultatsCoup& r = moteur->resultats[size_t(partie->coupCourant)];
        for (int i = 0; i < r.solutions.nb; ++i) v.push_back(DeSolution(r.solutions[i]));
        return v;
    }
    void Valeur(char lettre, int v) { partie->lettres[lettre == '?' ? 0 : lettre - 'A' + 1].valeur = int8_t(v); }
    // Premium of a square (row, column): letter and word multipliers.
    void Prime(int ligne, int colonne, int lettre, int mot) {
        partie->primes[colonne][ligne][0] = uint8_t(lettre);
        partie->primes[colonne][ligne][1] = uint8_t(mot);
    }

    std::vector<uint8_t> graphe;
    std::unique_ptr<Partie> partie;
    std::unique_ptr<Moteur> moteur;
};

// A board text with the given words written on it: {row, column, across?, word}.
struct Ecrit {
    int ligne, colonne;
    bool horizontal;
    const char* mot;
};
inline Texte Plateau(std::initializer_list<Ecrit> mots) {
    Texte t = GrilleVide();
    for (const Ecrit& e : mots)
        for (size_t i = 0; e.mot[i]; ++i)
            t[size_t(e.ligne + (e.horizontal ? 0 : int(i)))][size_t(e.colonne + (e.horizontal ? int(i) : 0))] = e.mot[i];
    return t;
}

inline bool Contient(const std::vector<Trouvee>& v, const Trouvee& t) {
    return std::find(v.begin(), v.end(), t) != v.end();
}

}  // namespace moteur_essais
