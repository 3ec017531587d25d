/*
 * Runs the searches a typed draw calls for, turns the results into lines of text and writes those
 * lines to disk. Recherche gathers the data, LignesRecherche lays it out from DonneesRecherche and
 * the options alone, and EcritFichierRecherche stores the lines, so a caller may show, print or
 * save the same research without searching again. In column form, trees and contained words are
 * first dealt out into Colonne lists, which AjouteColonnes then joins into lines. Texts hold one
 * byte per character, and the width sums rely on that by using size().
 */
#include "pelorn/recherche/sauvegarde_recherche.h"

#include <algorithm>
#include <cstdio>

#include "plateforme/fichiers.h"

namespace pelorn {

namespace {

// A separating line holds one space; it is not an empty string.
constexpr const char* kBlanc = " ";
constexpr const char* kNonCherche = "non cherch\xE9";
const std::string kSeizeBlancs(16, ' ');

// f must hold exactly one %s. A result over 255 characters is cut by snprintf.
std::string Format(const char* f, const std::string& a) {
    char t[256];
    std::snprintf(t, sizeof t, f, a.c_str());
    return t;
}

std::string SansBlancs(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

// Pads but does not cut: a text longer than w keeps its length and pushes the later cells of its
// line to the right.
std::string Pad(const std::string& s, size_t w) { return s.size() >= w ? s : s + std::string(w - s.size(), ' '); }

// One column entry: the node or item texts it shows, in order.
using Colonne = std::vector<std::string>;

// Lines from columns: cells padded to w and joined by tabs (the last padded to w + 1); one line
// per pass, the pass finding every column exhausted giving a line of empty cells and ending.
void AjouteColonnes(std::vector<std::string>& lignes, const std::vector<Colonne>& colonnes, size_t w) {
    // With columns of 3 and 2 entries, rang 0 to 2 give lines with text and rang 3 gives the
    // closing blank one.
    for (size_t rang = 0;; ++rang) {
        std::string ligne;
        bool vide = true;
        for (size_t c = 0; c < colonnes.size(); ++c) {
            const bool derniere = c + 1 == colonnes.size();
            std::string texte;
            if (rang < colonnes[c].size()) {
                texte = colonnes[c][rang];
                vide = false;
            }
            ligne += derniere ? Pad(texte, w + 1) : Pad(texte, w) + "\t";
        }
        lignes.push_back(ligne);
        if (vide) break;
    }
}

// Groups of a tree: each head with the nodes after it.
std::vector<std::vector<size_t>> Groupes(const Arbre& a) {
    std::vector<std::vector<size_t>> g;
    for (size_t i = 0; i < a.size(); ++i) {
        // The empty test opens a group even when the tree does not start with a head, so that
        // back() below has something to refer to.
        if (a[i].tete || g.empty()) g.emplace_back();
        g.back().push_back(i);
    }
    return g;
}

// Takes the smallest of the wanted maximum, the cells of width w that fit in 100 characters, and
// the number of entries. With plus 7, w 18 and 30 entries, 100 / 18 gives 5 columns. The floor of
// 1 covers an empty list and cells wider than 100, and keeps the callers from dividing by zero.
size_t NbColonnes(size_t plus, size_t w, size_t entrees) {
    return std::max<size_t>(1, std::min({plus, w == 0 ? plus : 100 / w, entrees}));
}

// Balanced filling of groups over c columns.
std::vector<Colonne> Equilibre(const Arbre& a, size_t plus, size_t w, const std::function<std::string(size_t)>& cellule) {
    const auto groupes = Groupes(a);
    const size_t g = groupes.size();
    const size_t c = NbColonnes(plus, w, g);
    // Height of the fullest columns, in groups, rounded up. For 7 groups over 3 columns r is 3,
    // pleines is 7 - 6 = 1, and the columns get 3, 2 and 2 groups.
    const size_t r = (g + c - 1) / c;
    std::vector<Colonne> colonnes(c);
    // Without groups r is 0 and r - 1 wraps to a huge value; the comparison then fails and gives
    // 0.
    const size_t pleines = g >= (r - 1) * c ? g - (r - 1) * c : 0;
    size_t suivant = 0;
    for (size_t k = 0; k < c; ++k) {
        size_t prend = k < pleines ? r : r - 1;
        if (k + 1 == c) prend = g - std::min(g, suivant);
        // Groups move whole, so a head and its nodes stay in one column. The balance is in groups,
        // not in lines.
        for (size_t j = 0; j < prend && suivant < g; ++j, ++suivant)
            for (size_t n : groupes[suivant]) colonnes[k].push_back(cellule(n));
    }
    return colonnes;
}

void TeteSection(std::vector<std::string>& lignes, const std::string& compte) {
    lignes.push_back(kBlanc);
    lignes.push_back(std::string(100, '-'));
    lignes.push_back(compte);
    lignes.push_back(kBlanc);
}

// Both formats need one %d. Zero and one take the singular form.
std::string Compte(size_t n, const char* un, const char* plusieurs) {
    char t[96];
    std::snprintf(t, sizeof t, n < 2 ? un : plusieurs, static_cast<int>(n));
    return t;
}

}  // namespace

// The order matters: cousins and epentheses start from d.solutions, and epentheses also need
// r.descDirectes, so both come last.
RechercheComplete Recherche(const MoteurMots& moteur, const std::string& tirage, const OptionsRecherche& o) {
    RechercheComplete r;
    DonneesRecherche& d = r.donnees;
    d.tirage = tirage;
    CompteLettres c = CompteLettres::De(tirage);
    const ResultatMots solutions =
        ChercheAnagrammes(moteur, c, static_cast<int>(tirage.size()), Genre::SolutionsRecherche);
    d.solutions = solutions.mots;
    // Starts the flag that the later tables add to with |=. Contained words have no capacity and
    // so do not touch it.
    r.plein = solutions.plein;
    if (o.origines) {
        const ResultatRelations org = ChercheOrigines(moteur, tirage, Genre::OriginesRecherche);
        d.origines = org.arbre;
        r.ecartOrigines = org.ecart;
        r.plein |= org.table.plein;
    }
    if (o.contenus) {
        CompteLettres cc = CompteLettres::De(tirage);
        d.contenus = ChercheMotsContenus(moteur, cc);
    }
    r.descDirectes = DescendancesDirectes(moteur, tirage, Genre::DescDirectesRecherche);
    r.plein |= r.descDirectes.table.plein;
    // The option decides just whether the tree is shown; the full result stays in r.descDirectes
    // for the epentheses.
    if (o.descDirectes) d.descDirectes = r.descDirectes.arbre;
    if (o.descIndirectes) {
        const ResultatRelations ind = DescendancesIndirectes(moteur, tirage, Genre::DescIndirectesRecherche);
        d.descIndirectes = ind.arbre;
        // The research tab uses this length to cut the word off the end of a tree line on a
        // double-click.
        if (!ind.table.mots.empty()) r.longueurDescIndirecte = static_cast<int>(ind.table.mots[0].size());
        r.plein |= ind.table.plein;
    }
    if (o.cousins) d.cousins = ChercheCousins(moteur, d.solutions);
    if (o.epentheses) d.epentheses = ChercheEpentheses(moteur, d.solutions, r.descDirectes);
    return r;
}

std::string LigneIdentification(const std::string& version, const std::string& date) {
    return "Pelorn " + version + ". * " + date + " *";
}

// `colonnes` changes the sections after the solutions; the solutions table has one form. `nouveau`
// must hold a callable even with grasListes off, because the listing form calls it without looking
// at that option.
std::vector<std::string> LignesRecherche(const DonneesRecherche& d, const OptionsRecherche& o,
                                         const std::string& identification, bool colonnes, const EstNouveau& nouveau) {
    std::vector<std::string> lignes;
    // Gives a star or a space when marks are on, so that marked and unmarked words take the same
    // width, and nothing when they are off.
    auto marqueCol = [&](const std::string& mot) -> std::string {
        if (!o.grasListes) return "";
        return nouveau(mot) ? "*" : " ";
    };
    lignes.push_back(identification);
    lignes.push_back("Recherche des possibilit\xE9s pour le tirage : " + d.tirage);
    if (o.grasListes) lignes.push_back("Les mots nouveaux (LXD 8) sont suivis d'une \xE9toile *");
    lignes.push_back(kBlanc);
    lignes.push_back("    Solution        \tCousin          \t\xC9penth\xE8se");
    lignes.push_back(kBlanc);

    for (size_t k = 1; k <= d.solutions.size(); ++k) {
        const std::string& s = d.solutions[k - 1];
        char cellule[64];
        // Number, point and space take 4 characters and the word 16; the continuation lines below
        // begin with the same 20 characters as blanks.
        std::snprintf(cellule, sizeof cellule, "%2d. %-16s", static_cast<int>(k), (s + marqueCol(s)).c_str());
        const std::string l = cellule;
        // With both lists off there is one line per solution, and the continue also skips the
        // blank line that otherwise follows it.
        if (!o.cousins && !o.epentheses) {
            lignes.push_back(k == 1 ? l + "\t" + kNonCherche + "     \t" + kNonCherche : l);
            continue;
        }
        // Static, so that the references c and e can bind to a lasting empty list when a list is
        // off or too short.
        static const std::vector<std::string> aucune;
        const auto& c = o.cousins && k - 1 < d.cousins.size() ? d.cousins[k - 1] : aucune;
        const auto& e = o.epentheses && k - 1 < d.epentheses.size() ? d.epentheses[k - 1] : aucune;
        const size_t r = std::max(c.size(), e.size());
        if (r == 0) {
            if (k == 1)
                lignes.push_back(l + "\t" + (o.cousins ? kSeizeBlancs : std::string(kNonCherche)) + "\t" +
                                 (o.epentheses ? kSeizeBlancs : std::string(kNonCherche)));
            else
                lignes.push_back(l);
        } else {
            // The longer list sets the number of lines: 3 cousins and 1 epenthesis give 3 lines,
            // the solution being written on the first.
            for (size_t j = 0; j < r; ++j) {
                std::string ligne = j == 0 ? l : "    " + kSeizeBlancs;
                auto partie = [&](const std::vector<std::string>& liste, bool active) {
                    if (j < liste.size()) return "\t" + Format("%-16s", liste[j] + marqueCol(liste[j]));
                    if (k == 1 && j == 0 && !active) return "\t" + std::string(kNonCherche);
                    return "\t" + kSeizeBlancs;
                };
                ligne += partie(c, o.cousins);
                ligne += partie(e, o.epentheses);
                lignes.push_back(ligne);
            }
        }
        lignes.push_back(kBlanc);
    }

    // Listing texts.
    auto listeOrigine = [&](const NoeudArbre& n) {
        if (n.tete) {
            const size_t plus = n.texte.find('+');
            // Drops the space before the sign too: in "MAISON + R" the sign is at 7 and the word
            // is the first 6 characters. A head without a sign gives an empty word.
            const std::string mot = n.texte.substr(0, plus == std::string::npos || plus < 1 ? 0 : plus - 1);
            const std::string apres = plus == std::string::npos ? "" : n.texte.substr(plus + 1, 16);
            return mot + (nouveau(mot) ? "*" : " ") + " + " + apres;
        }
        const std::string mot = n.texte.substr(0, 16);
        return mot + (nouveau(SansBlancs(mot)) ? "*" : " ");
    };
    auto listeDesc = [&](const NoeudArbre& n) {
        if (n.tete) {
            // The word of a descendant head follows ": ". In "S: SAISON" deux is 1 and the word
            // starts at 3.
            const size_t deux = n.texte.find(": ");
            const std::string mot = deux == std::string::npos ? "" : n.texte.substr(deux + 2);
            return n.texte + (nouveau(mot) ? "*" : "");
        }
        return "  " + n.texte + (nouveau(SansBlancs(n.texte)) ? "*" : "");
    };
    const size_t extra = o.grasListes ? 1 : 0;
    auto sectionArbre = [&](const Arbre& a, const char* un, const char* plusieurs, size_t plusCol, bool origine) {
        TeteSection(lignes, Compte(a.size(), un, plusieurs));
        if (a.empty()) return;
        if (!colonnes) {
            for (const NoeudArbre& n : a) lignes.push_back(origine ? listeOrigine(n) : listeDesc(n));
            return;
        }
        // The first node sets the width for the whole tree: its text, the mark if there is one,
        // and 2 blanks. A text of 14 with marks gives 17, hence at most 5 columns.
        const size_t w = a[0].texte.size() + extra + 2;
        auto cellule = [&](size_t i) -> std::string {
            const NoeudArbre& n = a[i];
            if (origine) {
                if (!o.grasListes) return n.texte;
                // Puts the mark right after the word, before the left-over letters: "MAISON + R"
                // becomes "MAISON* + R". Without " + " the whole text counts as the word.
                const size_t plus = n.texte.find(" + ");
                const std::string mot = n.texte.substr(0, plus);
                return mot + marqueCol(mot) + (plus == std::string::npos ? "" : n.texte.substr(plus));
            }
            return o.grasListes ? listeDesc(n) : n.texte;
        };
        AjouteColonnes(lignes, Equilibre(a, plusCol, w, cellule), w);
    };
    if (o.origines) sectionArbre(d.origines, "Origine : %d possibilit\xE9", "Origines : %d possibilit\xE9s", 7, true);
    if (o.contenus) {
        TeteSection(lignes, Compte(d.contenus.size(), "Mot contenu : %d", "Mots contenus : %d"));
        if (!d.contenus.empty()) {
            if (!colonnes) {
                for (const std::string& m : d.contenus) lignes.push_back(m + (nouveau(m) ? "*" : ""));
            } else {
                // A contained word uses letters of the draw once each, so the draw's length is
                // enough for the longest one.
                const size_t w = d.tirage.size() + extra + 2;
                const size_t n = d.contenus.size();
                const size_t c = NbColonnes(7, w, n);
                // Columns are filled to r from the left, unlike Equilibre. With 8 words over 7
                // columns r is 2: the first four columns take everything and the rest stay empty.
                const size_t r = (n + c - 1) / c;
                std::vector<Colonne> cols(c);
                for (size_t i = 0; i < c; ++i) {
                    const size_t fin = i + 1 == c ? n : std::min(n, i * r + r);
                    for (size_t j = i * r; j < fin; ++j) cols[i].push_back(d.contenus[j] + marqueCol(d.contenus[j]));
                }
                AjouteColonnes(lignes, cols, w);
            }
        }
    }
    if (o.descDirectes)
        sectionArbre(d.descDirectes, "Descendance directe : %d mot", "Descendances directes : %d mots", 5, false);
    if (o.descIndirectes)
        sectionArbre(d.descIndirectes, "Descendance indirecte : %d mot", "Descendances indirectes : %d mots", 5, false);
    return lignes;
}

bool EcritFichierRecherche(const std::string& chemin, const std::vector<std::string>& lignes) {
    std::string texte;
    for (const std::string& l : lignes) texte += l + "\r\n";
    return plateforme::EcritFichierAtomique(chemin, texte);
}

}  // namespace pelorn
