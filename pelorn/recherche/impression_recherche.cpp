/*
 * Lays out the results of a research as placed texts, page by page, without drawing anything.
 * MiseEnPageRecherche builds a Mise, whose Fait runs the sections in print order. The sections
 * share y_, the height reached on the current page, and pages_, whose last element is that page: a
 * section moves to a new page when it needs one, writes its title, places its texts and leaves y_
 * below them for the next. Origins are measured as a whole before being placed, while contained
 * words and descendants break across columns and pages as they go.
 */
#include "pelorn/recherche/impression_recherche.h"

#include <algorithm>
#include <cstdio>

#include "pelorn/recherche/listes_dessinees.h"

namespace pelorn {

namespace {

// The count stops at the next head or at the end of the tree, so a head without children gives 0.
int NbSous(const Arbre& a, size_t tete) {
    int n = 0;
    for (size_t i = tete + 1; i < a.size() && !a[i].tete; ++i) ++n;
    return n;
}

// A text is a group head exactly when it holds '+'.
bool EstTete(const NoeudArbre& n) { return n.texte.find('+') != std::string::npos; }

// Letters of the origins: the head reads "WORD + LEFT", the other nodes the word alone.
int LongueurOrigines(const Arbre& a) {
    // The first node is enough, because the words of one tree of origins share one length. In
    // "PORTE + S" the " +" is found at 5, so the result is 5.
    if (a.empty()) return 0;
    const std::string& t = a[0].texte;
    const size_t plus = t.find(" +");
    return static_cast<int>(plus == std::string::npos ? t.size() : plus);
}

// Letters of the indirect descendants: the word always ends the text.
int LongueurDernierMot(const Arbre& a) {
    // In " + RS : PORTERS", 15 characters long, the last space is at 7, which gives 15 - 7 - 1 = 7
    // letters.
    if (a.empty()) return 0;
    const std::string& t = a[0].texte;
    const size_t blanc = t.find_last_of(' ');
    return static_cast<int>(blanc == std::string::npos ? t.size() : t.size() - blanc - 1);
}

// The bands of origins: each group starts a column, a full band is followed by the next one
// below its tallest column. `place` gets each node with its column and its offset from the
// section's top; the result is the height the bands take.
template <class Place>
int Bandes(const Arbre& a, const Taquets& t, int p, Place&& place) {
    // The column starts at -1 because a head advances it before being placed; the tree must
    // therefore open with a head. With two columns, p = 10 and groups of 3, 2 and 4 rows, the
    // third group starts at (3 + 1) * 10 = 40, one blank row below the first band, and the result
    // is 40 + 4 * 10 = 80.
    int colonne = -1, rang = 0, plusHaute = 0, y = 0;
    for (const NoeudArbre& n : a) {
        if (EstTete(n)) {
            if (colonne == t.derniereColonne) {
                y += (plusHaute + 1) * p;
                plusHaute = 0;
                colonne = -1;
            }
            ++colonne;
            rang = 0;
        }
        place(n, colonne, y + rang * p);
        plusHaute = std::max(plusHaute, ++rang);
    }
    return y + plusHaute * p;
}

// One Mise serves one layout: Fait moves pages_ out, and m_ and r_ are references, so both
// arguments must outlive the object.
class Mise {
public:
    // The first page is added here so that pages_.back() exists before any section writes. The row
    // step is held to at least 1, which makes each row move down.
    Mise(const MetriquesImpression& m, const ImpressionRecherche& r, int nbPages)
        : m_(m), r_(r), nbPages_(nbPages), c_(m.hauteurCar), w_(m.largeurCar), p_(std::max(m.pasLigne, 1)) {
        pages_.emplace_back();
    }

    // The order of these calls is the order on paper, since each section starts from the y_ left
    // by the one before. Direct descendants have L + 1 letters, while the length of the indirect
    // ones depends on the search and is read from their tree.
    std::vector<PageImprimee> Fait() {
        const DonneesRecherche& d = *r_.donnees;
        const OptionsRecherche& o = r_.options;
        const int L = static_cast<int>(d.tirage.size());
        Solutions();
        if (o.origines) Origines(L);
        if (o.contenus) Contenus(L);
        if (o.descDirectes)
            Descendances(d.descDirectes, L + 12, L + 1, "Descendance directe : %d", "Descendances directes : %d");
        if (o.descIndirectes)
            Descendances(d.descIndirectes, L + 14, LongueurDernierMot(d.descIndirectes), "Descendance indirecte : %d",
                         "Descendances indirectes : %d");
        return std::move(pages_);
    }

private:
    void Texte(int x, int y, const std::string& t, bool gras, int police = kPoliceTexte) {
        TextePlace tp{x, y, t, gras, false};
        tp.police = police;
        pages_.back().push_back(std::move(tp));
    }
    bool Gras(const std::string& mot) const { return EnGras(r_.grasImpression, mot, r_.nouveau); }
    void NouvellePage() {
        pages_.emplace_back();
        y_ = 2 * c_;
    }
    void TitreSection(size_t n, const char* singulier, const char* pluriel) {
        char t[64];
        // Zero takes the singular form, like one.
        std::snprintf(t, sizeof t, n < 2 ? singulier : pluriel, static_cast<int>(n));
        Texte(0, y_, t, true, kPoliceTitreSection);
        y_ += 2 * c_;
    }
    // The rows of a column after a page change: the last page may take longer columns.
    void Allonge(LignesColonne& l) const {
        // With 52 rows available, a column of 40 becomes 50 and one of 45 stays as it is. The test
        // counts the current page, so this must be called after NouvellePage; a count of 0 turns
        // it off.
        if (nbPages_ > 0 && static_cast<int>(pages_.size()) == nbPages_ && l.lignesParColonne + 10 <= l.lignesDispo)
            l.lignesParColonne += 10;
    }

    void Solutions() {
        const DonneesRecherche& d = *r_.donnees;
        const OptionsRecherche& o = r_.options;
        // Without cousins, the epentheses take over their column.
        const int t1 = 10 * w_, t2 = 40 * w_, t3 = o.cousins ? t2 + 30 * w_ : t2;
        // The title box, centred, around the draw.
        const int tw = r_.largeurTitre, th = r_.hauteurTitre;
        // The frame goes one character beyond the title on both sides. For a page of 800, a title
        // of 200 and characters of 10, it starts at 290 and is 220 wide, leaving 290 on the right
        // too.
        const int x0 = (m_.largeurPage - tw) / 2 - w_, y0 = 2 * c_;
        TextePlace cadre{x0, y0, "", false, false};
        cadre.largeurCadre = tw + 2 * w_;
        cadre.hauteurCadre = th + c_;
        pages_.back().push_back(cadre);
        Texte(x0 + w_, y0 + c_ / 2, d.tirage, false, kPoliceGrandTitre);
        y_ = y0 + 4 * c_;
        Texte(t1, y_, "   Solution", true, kPoliceTitreSection);
        if (o.cousins) Texte(t2, y_, "Cousin", true, kPoliceTitreSection);
        if (o.epentheses) Texte(t3, y_, "\xC9penth\xE8se", true, kPoliceTitreSection);
        y_ += 2 * c_;
        const int bas = m_.hauteurPage - 2 * c_;
        for (size_t k = 0; k < d.solutions.size() && k < kMaxListesSolutions; ++k) {
            // A static empty list lets both branches below give a reference, so no list is copied.
            static const std::vector<std::string> vide;
            const auto& cous = o.cousins && k < d.cousins.size() ? d.cousins[k] : vide;
            const auto& epen = o.epentheses && k < d.epentheses.size() ? d.epentheses[k] : vide;
            // The solution itself needs a row even when it has no cousin or epenthesis; with 3
            // cousins and 5 epentheses it takes 5 rows.
            const int r = std::max<int>({static_cast<int>(cous.size()), static_cast<int>(epen.size()), 1});
            // This gap disappears when the solution moves to a new page, because NouvellePage sets
            // y_ afresh.
            y_ += c_ * 3 / 10;
            // A solution whose rows would pass the bottom margin starts the next page.
            if (y_ + r * p_ > bas && y_ > 2 * c_ + c_ * 3 / 10) NouvellePage();
            char ligne[40];
            std::snprintf(ligne, sizeof ligne, "%2d. %s", static_cast<int>(k + 1), d.solutions[k].c_str());
            // The bold test gets the bare word, not the numbered line.
            Texte(t1, y_, ligne, Gras(d.solutions[k]));
            for (size_t j = 0; j < cous.size(); ++j) Texte(t2, y_ + static_cast<int>(j) * p_, cous[j], Gras(cous[j]));
            for (size_t j = 0; j < epen.size(); ++j) Texte(t3, y_ + static_cast<int>(j) * p_, epen[j], Gras(epen[j]));
            y_ += r * p_;
        }
    }

    void Origines(int L) {
        const Arbre& a = r_.donnees->origines;
        const Taquets t = PoseTaquets(m_, 0, L + 9, false);
        // The height already counts the gap and the title, so it is compared with y_ before either
        // is added. A section opening a new page takes no gap.
        const int h = HauteurOrigines(m_, t, a);
        if (m_.hauteurPage < y_ + h) NouvellePage();
        else y_ += 2 * c_;
        TitreSection(a.size(), "Origine : %d", "Origines : %d");
        const int lg = LongueurOrigines(a);
        // y_ stays at the top of the bands while the nodes are placed, and moves only once Bandes
        // has returned.
        y_ += Bandes(a, t, p_, [&](const NoeudArbre& n, int colonne, int dy) {
            Texte(t.x[colonne + 1], y_ + dy, n.texte, Gras(MotDuNoeud(n.texte, ExtractionMot::Debut, lg)));
        });
    }

    void Contenus(int L) {
        const std::vector<std::string>& mots = r_.donnees->contenus;
        const int n = static_cast<int>(mots.size());
        // With a page of 1000, c_ = 20 and p_ = 16, a y_ of 910 leaves 1000 - 40 - 950 = 10, too
        // little for a row, whereas 900 leaves 20.
        y_ += c_;
        // No room left for the title and one row: the section starts on the next page.
        if (m_.hauteurPage - 2 * c_ - (y_ + 2 * c_) < p_) NouvellePage();
        TitreSection(mots.size(), "Mot contenu : %d", "Mots contenus : %d");
        const Taquets t = PoseTaquets(m_, 0, L + 5, true);
        LignesColonne l = CalculeLignesColonne(m_, t, n, 0, y_);
        int colonne = 0, rang = 0, plusBas = 0;
        for (int i = 0; i < n; ++i) {
            Texte(t.x[colonne + 1], y_ + rang * p_, mots[i], Gras(mots[i]));
            plusBas = std::max(plusBas, y_ + rang * p_);
            // lignesParColonne is the number of the last row, counted from 0: a limit of 10 gives
            // a column 11 words.
            if (++rang > l.lignesParColonne) {
                rang = 0;
                if (++colonne > t.derniereColonne) {
                    colonne = 0;
                    plusBas = 0;
                    NouvellePage();
                    l = CalculeLignesColonne(m_, t, n - i, i, y_);
                    Allonge(l);
                }
            }
        }
        // plusBas is the top of the lowest row on the current page, hence one more step to get
        // below it.
        if (n > 0) y_ = plusBas + p_;
    }

    void Descendances(const Arbre& a, int largeur, int lgMot, const char* singulier, const char* pluriel) {
        const Taquets t = PoseTaquets(m_, 0, largeur, false);
        const int nb = static_cast<int>(a.size());
        // The estimate allows a third more rows than there are nodes: with 30 nodes, 30 + 10 - 12
        // = 28 rows remain from node 12.
        auto restants = [nb](int premier) { return nb + nb / 3 - premier; };
        LignesColonne l = CalculeLignesColonne(m_, t, restants(0), 0, y_);
        if (l.tientSurPage) y_ += c_;
        else NouvellePage();
        TitreSection(a.size(), singulier, pluriel);
        // The title has moved y_, perhaps onto another page, so the first result no longer
        // applies.
        l = CalculeLignesColonne(m_, t, restants(0), 0, y_);
        int colonne = 0, rang = 0, ecarts = 0, plusBas = 0;
        int y0 = y_, r0 = l.lignesParColonne;
        for (int i = 0; i < nb; ++i) {
            const NoeudArbre& n = a[i];
            std::string texte = n.texte;
            if (EstTete(n)) {
                y_ += p_ * 3 / 10;
                // Three gaps of 3/10 take nearly a whole row, so the column gives one up: with p_
                // = 20 they use 18.
                if (++ecarts == 3) {
                    --l.lignesParColonne;
                    ecarts = 0;
                }
                // A group stays in one column.
                if (l.lignesParColonne - rang < NbSous(a, static_cast<size_t>(i))) {
                    // In a column limited to row 20, a head at row 17 keeps 3 children, in rows 18
                    // to 20; with 4 the group comes here. y_ returns to the column top, dropping
                    // the gaps added so far.
                    rang = 0;
                    y_ = y0;
                    l.lignesParColonne = r0;
                    if (++colonne > t.derniereColonne) {
                        colonne = 0;
                        NouvellePage();
                        plusBas = 0;
                        l = CalculeLignesColonne(m_, t, restants(i), i, y_);
                        Allonge(l);
                        // The top and the limit are saved after Allonge, so the later columns of
                        // this page get the same length.
                        y0 = y_;
                        r0 = l.lignesParColonne;
                    }
                }
            } else {
                // Two more spaces bring the word under its head's word: for one added letter, " +
                // S : " is 7 wide and the child already has 5 spaces.
                texte = "  " + texte;
            }
            Texte(t.x[colonne + 1], y_ + rang * p_, texte, Gras(MotDuNoeud(n.texte, ExtractionMot::Fin, lgMot)));
            ++rang;
            // rang has already advanced, so this is the bottom of the row and needs no extra step
            // at the end.
            plusBas = std::max(plusBas, y_ + rang * p_);
        }
        if (nb > 0) y_ = plusBas;
    }

    const MetriquesImpression& m_;
    const ImpressionRecherche& r_;
    const int nbPages_;
    const int c_, w_, p_;
    int y_ = 0;
    std::vector<PageImprimee> pages_;
};

}  // namespace

// Runs the same Bandes walk as the drawing, with a `place` that does nothing, so both use the same
// rules for changing bands.
int HauteurOrigines(const MetriquesImpression& m, const Taquets& t, const Arbre& origines) {
    return 4 * m.hauteurCar + Bandes(origines, t, m.pasLigne, [](const NoeudArbre&, int, int) {});
}

// Without data the result is a single blank page, and Fait can then dereference donnees freely.
std::vector<PageImprimee> MiseEnPageRecherche(const MetriquesImpression& m, const ImpressionRecherche& r, int nbPages) {
    if (r.donnees == nullptr) return {PageImprimee{}};
    return Mise(m, r, nbPages).Fait();
}

}  // namespace pelorn
