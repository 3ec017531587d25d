/*
 * Finds the words that use all the letters of a draw, alone or with added letters, by walking the
 * word graph with a count of available tiles. Each search resets the counts with Prepare, adds one
 * joker per extra letter, fixes the exact word length and runs Parcours, which hands its finds to
 * Ajoute. The searches share the counts, the word buffer and trouves_, so their results must be
 * copied out before the next one starts. The one- and two-letter searches pass through magasin_,
 * from which their rows are built afterwards. The two-letter search must come last, because it
 * reads the counts of the other two to decide whether longer words are needed.
 */
#include "arbitrage/modele/recherche_directe.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "arbitrage/modele/mots_fixes.h"
#include "arbitrage/modele/definitions_arbitrage.h"
#include "arbitrage/modele/services.h"
#include "outils/graphe.h"
#include "plateforme/cp1252.h"
#include "plateforme/fichiers.h"

namespace zozodurad {

namespace {

using mots::Majuscule;

constexpr const char* kTitreFenetre = "Recherche directe sur un tirage";

// The list boxes are sorted without regard to case.
bool AvantSansCasse(const std::string& a, const std::string& b) {
    // Letters are compared as unsigned bytes, so a byte above 127 sorts after the plain letters
    // even where char is signed.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return uint8_t(Majuscule(x)) < uint8_t(Majuscule(y));
    });
}

// The sort is stable: rows that differ only in case, such as the same word with another letter
// played by a joker, keep the order in which they were added.
void TrieListe(std::vector<std::string>& lignes) { std::stable_sort(lignes.begin(), lignes.end(), AvantSansCasse); }

// A format with a single conversion may be given here too: printf functions ignore surplus
// arguments. Text beyond 127 characters is cut.
std::string Format(const char* format, int a, int b = 0) {
    char t[128];
    std::snprintf(t, sizeof t, format, a, b);
    return t;
}

}  // namespace

TiragesProposes TiragesDeLaPartie(const Partie& partie) {
    TiragesProposes t;
    const int courant = std::clamp<int>(partie.coupCourant, 0, kNbCoups - 1);
    auto tirage = [&](int k) { return std::string(partie.coups[k].tirage, strnlen(partie.coups[k].tirage, kTailleTirage)); };
    for (int k = 0; k < courant; ++k) t.tirages.push_back(tirage(k));
    if (partie.coups[courant].tire) t.tirages.push_back(tirage(courant));
    // Row k is the rack of move k, so the displayed move serves directly as the row index. When
    // the current move is displayed but not yet drawn, its index equals the size and no row is
    // selected.
    if (partie.coupAffiche >= 0 && partie.coupAffiche < int(t.tirages.size())) t.selection = partie.coupAffiche;
    return t;
}

std::string LabelTirage(int selection) {
    // The bytes C2 B0 are the degree sign in UTF-8. A selection of 2 gives number 3, and -1 gives
    // number 1.
    return Format(" Tirage n\xC2\xB0 %d :", selection < 0 ? 1 : selection + 1);
}

RechercheDirecte::RechercheDirecte(const uint8_t* graphe, uint8_t typeListe) : graphe_(graphe), typeListe_(typeListe) {}

void RechercheDirecte::ChoisitTirage(std::string_view tirage) {
    tirage_.clear();
    for (char c : tirage) {
        // Only kept characters count towards the limit: "ab-c?" becomes "ABC?", four tiles.
        // Prepare relies on this filter, since it turns whatever is not a joker into an index from
        // 1 to 26.
        if (tirage_.size() >= size_t(kMaxTirageDirect)) break;
        c = Majuscule(c);
        if ((c >= 'A' && c <= 'Z') || c == kCarJoker) tirage_ += c;
    }
}

std::string RechercheDirecte::LabelCompte(int32_t n) {
    return Format(n < 2 ? "%d mot" : "%d mots", int(n));
}

// Puts the walk state back to zero and counts the tiles of the draw. It also hides both panels, so
// a search must set its panel after its last call here, and its depths and extra jokers after this
// call as well.
void RechercheDirecte::Prepare() {
    listes_.panneauCourt = false;
    listes_.panneauRien = false;
    std::fill(std::begin(dispo_), std::end(dispo_), int8_t(0));
    std::fill(std::begin(utilise_), std::end(utilise_), int8_t(0));
    std::memset(mot_, 0, sizeof mot_);
    profondeurMax_ = profondeurMin_ = 0;
    masqueJokers_ = 0;
    for (char c : tirage_) {
        if (c == kCarJoker) ++dispo_[kIndexJoker];
        else ++dispo_[c - 'A' + 1];
    }
}

// Depth-first over the graph: at each node a copy of its letter is taken from the draw, else a
// joker; a word of depth between L and G is reported before the longer words below it.
void RechercheDirecte::Parcours(int sorte) {
    // The count is reset before the graph is tested, so without a graph the callers read zero
    // words and keep their placeholder row.
    trouves_ = 0;
    arrete_ = false;
    if (graphe_ == nullptr) return;
    struct Niveau {
        uint32_t noeud;
        bool joker;
        bool pris;
    };
    // One entry per letter of the word being built. The descent test keeps d at 20 or less, which
    // also leaves room in mot_ for the terminating zero.
    Niveau pile[kLongueurMaxDirecte + 1];
    int d = 0;
    pile[0] = {0, false, false};
    for (;;) {
        Niveau& n = pile[d];
        // Leaving here abandons letters still marked as used; the next Prepare clears them. The
        // words found so far stay in the lists.
        if (trouves_ >= kMaxMotsDirects) {
            if (sons_ != nullptr && !silencieux_) sons_->Joue(kSonAttention1, false);
            if (dialogue_ != nullptr)
                dialogue_->Message(kTitreFenetre, "Liste limit\xC3\xA9" "e aux 10000 premiers mots",
                                   ServicesDialogue::Icone::Avertissement);
            arrete_ = true;
            break;
        }
        const uint8_t* p = graphe::Noeud(graphe_, n.noeud);
        const int x = graphe::Lettre(p) + 1;
        n.pris = false;
        n.joker = false;
        // A joker is spent only when no real copy is left, so a word is reached in one way only
        // and is not listed twice. With the draw "A?", the word AA is found as "Aa": the first A
        // is real, the second the joker.
        if (dispo_[x] - utilise_[x] > 0) {
            ++utilise_[x];
            n.pris = true;
        } else if (dispo_[kIndexJoker] - utilise_[kIndexJoker] > 0) {
            ++utilise_[kIndexJoker];
            n.pris = n.joker = true;
        }
        bool descend = false;
        if (n.pris) {
            mot_[d] = graphe::LettreCar(p);
            mot_[d + 1] = 0;
            // The bit has to be cleared as well as set, since an earlier word may have used a
            // joker at this depth.
            if (n.joker) masqueJokers_ |= 1u << d;
            else masqueJokers_ &= ~(1u << d);
            if (graphe::FinDeMot(p) && d >= profondeurMin_ && d <= profondeurMax_) Ajoute(sorte, d);
            const uint32_t fils = graphe::Fils(p);
            // The letter stays taken while the nodes below are explored; it is given back only
            // when the walk climbs to this level again. A child index of 0 means that no word
            // continues from here.
            if (d < profondeurMax_ && fils != 0 && d + 1 < kLongueurMaxDirecte) {
                pile[d + 1] = {fils, false, false};
                ++d;
                descend = true;
            }
        }
        if (descend) continue;
        // Gives the letter back and moves to the next sibling, climbing while a list is done.
        for (;;) {
            // Siblings lie next to each other in the graph, so the next one is the node number
            // plus one. When the last sibling is done the walk climbs a level, gives back that
            // level's letter too and tries again; the last sibling at depth 0 ends the search.
            Niveau& courant = pile[d];
            if (courant.pris) {
                if (courant.joker) --utilise_[kIndexJoker];
                else --utilise_[graphe::Lettre(graphe::Noeud(graphe_, courant.noeud)) + 1];
                courant.pris = false;
            }
            if (!graphe::DernierFrere(graphe::Noeud(graphe_, courant.noeud))) {
                ++courant.noeud;
                break;
            }
            if (d == 0) return;
            --d;
        }
    }
}

void RechercheDirecte::Ajoute(int sorte, int profondeur) {
    std::string mot(mot_, size_t(profondeur + 1));
    for (int i = 0; i <= profondeur; ++i)
        if ((masqueJokers_ >> i) & 1) mot[size_t(i)] = char(mot[size_t(i)] - 'A' + 'a');
    // The first find removes the placeholder row put in by the caller, which is why trouves_ is
    // raised only at the end. Searches 1 and 2 store raw words for later expansion; numbers from 3
    // up go to the shortest words, whose list the caller has emptied itself.
    if (sorte == 0) {
        if (trouves_ == 0) listes_.sec.clear();
        listes_.sec.push_back(mot);
    } else if (sorte == 1 || sorte == 2) {
        if (trouves_ == 0) (sorte == 1 ? listes_.plusUn : listes_.plusDeux).clear();
        magasin_.push_back(mot);
    } else {
        listes_.plusCourts.push_back(mot);
    }
    ++trouves_;
}

void RechercheDirecte::ChercheSec() {
    Prepare();
    // Minimum and maximum are equal, and the length is the number of tiles, so a reported word has
    // used them all. An empty draw gives a depth of -1: nothing is reported and the walk doesn't
    // go down.
    profondeurMax_ = profondeurMin_ = int(tirage_.size()) - 1;
    listes_.sec.assign(1, kRienSec);
    listes_.plusCourts.clear();
    Parcours(0);
    listes_.nbSec = trouves_;
    listes_.secActive = trouves_ > 0;
    listes_.labelSec = LabelCompte(trouves_);
}

void RechercheDirecte::CherchePlusUn() {
    Prepare();
    magasin_.clear();
    // The added letter is played as an extra joker, and the word is one longer than the draw. That
    // again forces each tile of the draw to be used.
    ++dispo_[kIndexJoker];
    profondeurMax_ = profondeurMin_ = int(tirage_.size());
    listes_.plusUn.assign(1, kRienPlusUn);
    listes_.plusCourts.clear();
    Parcours(1);
    // The number shown counts words, not rows: one word can give several rows when the draw itself
    // holds a joker.
    listes_.nbPlusUn = trouves_;
    if (trouves_ > 0) ListePlusUn();
    listes_.plusUnActive = trouves_ > 0;
    listes_.labelPlusUn = LabelCompte(trouves_);
}

void RechercheDirecte::CherchePlusDeux() {
    Prepare();
    magasin_.clear();
    dispo_[kIndexJoker] = int8_t(dispo_[kIndexJoker] + 2);
    profondeurMax_ = profondeurMin_ = int(tirage_.size()) + 1;
    listes_.plusDeux.assign(1, kRienPlusDeux);
    listes_.plusCourts.clear();
    Parcours(2);
    listes_.nbPlusDeux = trouves_;
    if (trouves_ > 0) ListePlusDeux();
    listes_.plusDeuxActive = trouves_ > 0;
    listes_.labelPlusDeux = LabelCompte(trouves_);
    // This comes after the label, because the shortest-words search runs Parcours again and
    // overwrites trouves_. The other two counts must come from searches on the same draw.
    if (listes_.nbSec == 0 && listes_.nbPlusUn == 0 && listes_.nbPlusDeux == 0) CherchePlusCourts();
}

void RechercheDirecte::CherchePlusCourts() {
    const int longueur = int(tirage_.size());
    listes_.nbPlusCourts = 0;
    // Lengths of one and two extra letters are already covered, so the search starts at three. A
    // draw of 7 letters tries words of 10 letters, then 11, up to 21, and the first length that
    // gives a word ends it, so the words listed all have the least length found.
    for (int n = 3; longueur + n <= kLongueurMaxDirecte; ++n) {
        Prepare();
        dispo_[kIndexJoker] = int8_t(dispo_[kIndexJoker] + n);
        profondeurMax_ = profondeurMin_ = longueur + n - 1;
        listes_.plusCourts.clear();
        Parcours(n);
        listes_.plusCourtsActive = trouves_ > 0;
        if (trouves_ > 0) {
            listes_.nbPlusCourts = trouves_;
            listes_.labelPlusCourts = trouves_ < 2 ? Format("Le mot le plus court ( %d lettres )", longueur + n)
                                                   : Format("Les %d mots les plus courts ( %d lettres )", int(trouves_),
                                                            longueur + n);
            TrieListe(listes_.plusCourts);
            // Set only now, since the Prepare of each turn hides the panel.
            listes_.panneauCourt = true;
            return;
        }
    }
    listes_.texteRien = typeListe_ <= 1
                            ? "Aucun mot de l'LXD 8 n'est possible avec toutes les lettres de ce tirage !"
                            : "Aucun mot n'est possible avec toutes les lettres de ce tirage !";
    listes_.panneauRien = true;
}

void RechercheDirecte::ChercheTout() {
    // The order matters: the last search looks at the counts left by the first two, and each of
    // the first two empties the list of shortest words that the last one may fill.
    ChercheSec();
    CherchePlusUn();
    CherchePlusDeux();
}

// Builds one row for each different lower-case letter of a stored word, as any of them may be the
// added one. With the draw "CHA?", the stored "CHAts" gives "+S : CHAtS" and "+T : CHATs": the
// named letter turns upper case and the draw's own joker stays lower case.
void RechercheDirecte::ListePlusUn() {
    listes_.plusUn.clear();
    for (const std::string& mot : magasin_) {
        for (char c = 'a'; c <= 'z'; ++c) {
            std::string copie = mot;
            const size_t i = copie.find(c);
            if (i == std::string::npos) continue;
            copie[i] = Majuscule(c);
            listes_.plusUn.push_back(std::string("+") + Majuscule(c) + " : " + copie);
        }
    }
    TrieListe(listes_.plusUn);
}

// Does the same for pairs of letters. With the draw "CHAT", the stored "CHATte" gives "+ET :
// CHATTE". Since k starts at j, a pair appears in alphabetical order only.
void RechercheDirecte::ListePlusDeux() {
    listes_.plusDeux.clear();
    for (const std::string& mot : magasin_) {
        for (char j = 'a'; j <= 'z'; ++j) {
            for (char k = j; k <= 'z'; ++k) {
                std::string copie = mot;
                for (size_t p = 0; p < copie.size(); ++p) {
                    if (copie[p] != j) continue;
                    copie[p] = Majuscule(j);
                    // When both letters are the same, the first is already in upper case, so find
                    // can only return a second copy; if there is none, no row is made.
                    const size_t q = copie.find(k);
                    if (q == std::string::npos) continue;
                    copie[q] = Majuscule(k);
                    listes_.plusDeux.push_back(std::string("+") + Majuscule(j) + Majuscule(k) + " : " + copie);
                }
            }
        }
    }
    TrieListe(listes_.plusDeux);
}

ToucheTirage RechercheDirecte::ToucheSaisie(char touche, std::string_view texte) {
    touche = Majuscule(touche);
    const bool lettre = touche >= 'A' && touche <= 'Z';
    if (!lettre && touche != '\b' && touche != '\r' && touche != kCarJoker) {
        if (sons_ != nullptr && !silencieux_) sons_->Joue(kSonAttention2, false);
        return ToucheTirage::Refusee;
    }
    const auto jokers = std::count(texte.begin(), texte.end(), kCarJoker);
    // Backspace stays allowed so that a draw holding too many jokers can still be mended.
    if ((jokers > kMaxJokersDirect && touche != '\b') || (touche == kCarJoker && jokers >= kMaxJokersDirect)) {
        if (sons_ != nullptr && !silencieux_) sons_->Joue(kSonAttention2, false);
        if (dialogue_ != nullptr)
            dialogue_->Message(kTitreFenetre, "Pas plus de 2 jokers !", ServicesDialogue::Icone::Avertissement);
        return ToucheTirage::TropDeJokers;
    }
    if (touche == '\r') {
        // The draw must be taken from the field first, because the searches read only tirage_.
        ChoisitTirage(texte);
        ChercheTout();
        return ToucheTirage::Entree;
    }
    return ToucheTirage::Acceptee;
}

std::string RechercheDirecte::MotDeLaLigne(std::string_view ligne) {
    if (!ligne.empty() && ligne[0] == '+') {
        // The separator is three characters long, so "+ET : CHATTE" gives "CHATTE". A row without
        // a plus sign is returned whole.
        const size_t i = ligne.find(" : ");
        if (i != std::string_view::npos) return std::string(ligne.substr(i + 3));
    }
    return std::string(ligne);
}

bool RechercheDirecte::EnteteVisible(const std::vector<std::string>& lignes, size_t i) {
    if (i >= lignes.size()) return false;
    // A row without the separator counts as its own prefix: find then returns npos, which is cut
    // down to the row's length. Comparing with the row just above works because sorting puts equal
    // prefixes together.
    auto entete = [](const std::string& l) { return l.substr(0, std::min(l.find(" : "), l.size())); };
    return i == 0 ? entete(lignes[0]) != "-----" : entete(lignes[i]) != entete(lignes[i - 1]);
}

std::string RechercheDirecte::PremiereDefinition(DefinitionsArbitrage& definitions, std::string_view ligne) {
    const std::string mot = MotDeLaLigne(ligne);
    definitions.EffaceDefinitions();
    definitions.AfficheDefinitions(definitions.NumeroMot(mot.c_str(), false, true, false), false, false);
    return definitions.Lignes().empty() ? std::string() : definitions.Lignes().front().texte;
}

std::string RechercheDirecte::NomPropose() const {
    std::string nom = tirage_;
    // Windows doesn't allow a question mark in a file name.
    std::replace(nom.begin(), nom.end(), kCarJoker, '_');
    return nom;
}

std::string RechercheDirecte::TexteSauvegarde() const {
    const ListesDirectes& l = listes_;
    // The quotation marks are written directly as Windows-1252 bytes, while labels and messages
    // are UTF-8 and must be converted. The rows hold plain letters and need no conversion.
    std::string t = "Tirage \xAB" + tirage_ + "\xBB :\n";
    auto lignes = [&t](const std::vector<std::string>& v) {
        for (const std::string& s : v) t += s + "\n";
    };
    if (l.panneauRien) {
        // The three cases exclude each other in this order: the no-word message, then the shortest
        // words, then the three ordinary lists.
        t += plateforme::DepuisUtf8(l.texteRien) + "\n";
    } else if (!l.plusCourts.empty()) {
        t += plateforme::DepuisUtf8(l.labelPlusCourts) + "\n";
        lignes(l.plusCourts);
    } else {
        // An empty result is recognised by the first character of its placeholder: a dash here, a
        // space for the other two lists, whose real rows begin with a plus sign. The kRien
        // constants must keep these first characters.
        if (l.sec.empty() || l.sec[0].empty() || l.sec[0][0] == '-') {
            t += "Sec : rien\n";
        } else {
            t += "Sec : " + plateforme::DepuisUtf8(l.labelSec) + "\n";
            lignes(l.sec);
        }
        if (l.plusUn.empty() || l.plusUn[0].empty() || l.plusUn[0][0] == ' ') {
            t += "+ 1 lettre : rien\n";
        } else {
            t += "+ 1 lettre : " + plateforme::DepuisUtf8(l.labelPlusUn) + "\n";
            lignes(l.plusUn);
        }
        if (l.plusDeux.empty() || l.plusDeux[0].empty() || l.plusDeux[0][0] == ' ') {
            t += "+ 2 lettres : rien\n";
        } else {
            t += "+ 2 lettres : " + plateforme::DepuisUtf8(l.labelPlusDeux) + "\n";
            lignes(l.plusDeux);
        }
    }
    // The suite's text files end every line with CR LF.
    std::string crlf;
    crlf.reserve(t.size() + t.size() / 8);
    for (char c : t) {
        // Line ends are expanded once, at the end, so the text above must use plain line feeds; a
        // CR added earlier would be doubled.
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    return crlf;
}

bool RechercheDirecte::Enregistre(const std::string& chemin) const {
    return plateforme::EcritFichierAtomique(chemin, TexteSauvegarde());
}

}  // namespace zozodurad
