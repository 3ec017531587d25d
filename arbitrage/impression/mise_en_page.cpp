/*
 * Works out how a printout fits the paper and which of its pages are drawn. AjusteMiseEnPage sets
 * the orientation, measures the page, looks for a body size that fits and stores metrics and page
 * count in the EtatImpression. ValideReglagesImpression then turns the typed page fields into a
 * range limited by that count, so it must run after the fitting. PlageSansPage reports a range
 * left empty, and ImprimePages walks the range for each copy. Format and MulDiv are the small
 * tools the other steps rest on.
 */
#include "arbitrage/impression/mise_en_page.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "outils/parametres.h"

namespace impression {

using namespace parametres;

std::string Format(const char* format, ...) {
    char tampon[1024];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(tampon, sizeof tampon, format, args);
    va_end(args);
    if (n < 0) return {};
    // vsnprintf returns the length the whole text would have had, so it is capped at 1023, what
    // the buffer really holds; longer text is cut.
    return std::string(tampon, static_cast<size_t>(std::min<int>(n, sizeof tampon - 1)));
}

// The product is taken in 64 bits so that it can't overflow, and halves round away from zero. 8
// points at 600 dots per inch: 8 * 600 / 72 gives (9600 + 72) / 144 = 67. A zero divisor gives -1.
int MulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    const long long p = static_cast<long long>(a) * b;
    const long long q = (std::llabs(p) * 2 + std::llabs(c)) / (2 * std::llabs(c));
    return static_cast<int>((p < 0) != (c < 0) ? -q : q);
}

Metriques MesureMetriques(const Page& page, int taille) {
    Metriques m;
    // A line is 1.4 times the font's height: 67 units at 8 points and 600 dots per inch give 93.
    // The column starts from half that height, hence 144 in place of 72.
    m.hauteurLigne = static_cast<int>(std::abs(MulDiv(taille, page.PointsParPouceY(), 72)) * 1.4);
    m.largeurColonne = std::max(1, static_cast<int>(std::abs(MulDiv(taille, page.PointsParPouceX(), 144)) * 1.4));
    // Both measures are kept at 1 or more because the page's size is divided by them just below.
    m.hauteurLigne = std::max(1, m.hauteurLigne);
    m.echellePage = std::min(page.Largeur(), page.Hauteur()) / 1024.0;
    m.colonnesParPage = page.Largeur() / m.largeurColonne - 2;
    m.lignesParPage = page.Hauteur() / m.hauteurLigne - 2;
    // Right only when `taille` is 8; AjusteMiseEnPage puts the 8-point height back after trying
    // other sizes.
    m.hauteurLigne8 = m.hauteurLigne;
    m.tailleCorps = taille;
    return m;
}

Activation ActivationPourGenre(Genre genre) {
    Activation a;
    switch (genre) {
    case Genre::Inscriptions:
    case Genre::ListeJoueurs: a.cleTri = false; break;
    case Genre::Feuille:
    case Genre::ClassementActuel: a.taille = a.legende = a.cleTri = false; break;
    case Genre::Partie: a.etendue = a.cleTri = false; break;
    case Genre::Tops: a.taille = a.legende = a.cleTri = a.etendue = false; break;
    default: break;
    }
    return a;
}

namespace {

// Division rounded up; zero entries give zero pages, and a divisor of zero or less gives 0.
int Plafond(int n, int d) { return d <= 0 ? 0 : (n + d - 1) / d; }

// Lines per page for a body of `f` × 8 points, from the 8-point count less the heads; never
// below one line, so a page count never divides by zero.
int Lignes(int lignes8, int tete, double f) { return std::max(1, static_cast<int>((lignes8 - tete) / f)); }

}  // namespace

void AjusteMiseEnPage(Page& page, const ParametresPartie& p, const Contenu& contenu, EtatImpression& etat) {
    // The orientation comes before any measure, since the page's width and height depend on it.
    page.FixePaysage(p.Octet(champ::kPaysage) == 1);
    const bool agrandie = p.Octet(champ::kImpressionAgrandie) == 1;
    const bool legende = p.Octet(champ::kIndicationClesTri) == 1;
    int s = agrandie ? 16 : 8;
    Metriques m8 = MesureMetriques(page, 8);
    Metriques m = m8;
    const Genre g = etat.genre;
    // A table wider than the page even at the standard size (a pairs' general ranking with every
    // field, in portrait) is printed smaller, as the enlarged print is: nothing runs off the paper.
    const bool mesuree = contenu.largeurImprimee && (g == Genre::ClassementPartie || g == Genre::ClassementCumul ||
                                                     g == Genre::Inscriptions || g == Genre::ListeJoueurs);
    // Tested only for the standard print; the enlarged one looks for its size from 16 points
    // anyway.
    const bool tropLarge = !agrandie && mesuree && page.Largeur() < contenu.largeurImprimee(page, m8);
    // The sheet stays out of this branch, even with the enlarged print chosen: its own layout
    // gives its page count, at 8 points.
    if ((agrandie && g != Genre::Feuille) || tropLarge) {
        m = MesureMetriques(page, s);
        // Tells whether the printout fits the page's width at trial metrics. A measured width is
        // preferred; without one, the two lists use their designed widths and the rankings are
        // taken to fit.
        auto tient = [&](const Metriques& mm) {
            const int l = page.Largeur();
            switch (g) {
            case Genre::ClassementPartie:
            case Genre::ClassementCumul:
            case Genre::Inscriptions:
            case Genre::ListeJoueurs:
                if (contenu.largeurImprimee) return l >= contenu.largeurImprimee(page, mm);
                if (g == Genre::Inscriptions)
                    return l - mm.hauteurLigne / 2 >= mm.hauteurLigne * (contenu.partieClub ? 19.5 : 31.0);
                // The right edge of the list: 26 line heights with the Club column, 23 without.
                if (g == Genre::ListeJoueurs)
                    return l - mm.hauteurLigne / 2 >= (contenu.listeAvecClubs ? 26 : 23) * mm.hauteurLigne;
                return true;
            case Genre::Partie: {
                // The game needs 62 column widths with the sub-top indication and 42 without, plus
                // 40 device units.
                const int w = p.Octet(champ::kIndicationSousTop) == 1 ? 62 : 42;
                return l - 40 >= mm.largeurColonne * w;
            }
            default: return true;
            }
        };
        // Goes down one point at a time from 16, or from 8 for a table that is too wide, and stops
        // at the first size that fits or at kTailleMinimale, fitting or not. Metrics are taken
        // again at each step because the widths depend on them.
        while (s > kTailleMinimale && !tient(m)) {
            --s;
            m = MesureMetriques(page, s);
        }
        const double f = s / 8.0;
        switch (g) {
        case Genre::ClassementPartie:
        case Genre::ClassementCumul:
            // The height is scaled from the 8-point one by the same factor as the line count, so
            // the two agree. At 12 points the factor is 1.5: 68 lines less 7 for the heads with
            // the legend leave 61 / 1.5, so 40 lines.
            m.hauteurLigne = static_cast<int>(m8.hauteurLigne * f);
            m.lignesParPage = Lignes(m8.lignesParPage, legende ? 7 : 5, f);
            etat.nbPages = Plafond(contenu.nbTablesClassees, m.lignesParPage);
            break;
        case Genre::Inscriptions:
            m.lignesParPage = Lignes(m8.lignesParPage, 10, f);
            etat.nbPages = Plafond(contenu.nbTablesInscrites, m.lignesParPage);
            break;
        case Genre::ListeJoueurs:
            m.lignesParPage = Lignes(m8.lignesParPage, 8, f);
            etat.nbPages = Plafond(contenu.nbEntreesListe, m.lignesParPage);
            break;
        default: break;
        }
    } else {
        // `s` may still be 16 here, for the sheet with the enlarged print chosen.
        s = 8;
        switch (g) {
        case Genre::ClassementPartie:
        case Genre::ClassementCumul:
            m.lignesParPage = Lignes(m8.lignesParPage, legende ? 7 : 5, 1);
            etat.nbPages = Plafond(contenu.nbTablesClassees, m.lignesParPage);
            break;
        case Genre::Inscriptions:
            m.lignesParPage = Lignes(m8.lignesParPage, 5, 1);
            etat.nbPages = Plafond(contenu.nbTablesInscrites, m.lignesParPage);
            break;
        case Genre::ListeJoueurs:
            m.lignesParPage = Lignes(m8.lignesParPage, 5, 1);
            etat.nbPages = Plafond(contenu.nbEntreesListe, m.lignesParPage);
            break;
        case Genre::Feuille:
            if (contenu.pagesFeuille) etat.nbPages = contenu.pagesFeuille(m8, page);
            break;
        default: break;
        }
    }
    // After a trial size, `m` holds that size's own height in this field; the heads of the lists
    // are placed with the 8-point one.
    m.hauteurLigne8 = m8.hauteurLigne;
    m.tailleCorps = s;
    etat.m = m;
}

std::pair<std::string, std::string> ChampsPages(const EtatImpression& etat) {
    switch (etat.genre) {
    case Genre::Aucun:
    case Genre::Partie:
    case Genre::Tops:
    case Genre::ClassementActuel: return {"", ""};
    default: return {"1", std::to_string(etat.nbPages)};
    }
}

namespace {

// Accepts digits only: a sign or a blank is refused. Six digits at most keep the value far from
// overflow.
std::optional<int> Nombre(std::string_view t) {
    if (t.empty() || t.size() > 6) return std::nullopt;
    int v = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

}  // namespace

std::optional<std::string> ValideReglagesImpression(EtatImpression& etat, std::string_view de, std::string_view a,
                                                    int nbCopies) {
    const Genre g = etat.genre;
    const bool sansEtendue = g == Genre::Aucun || g == Genre::Partie || g == Genre::Tops || g == Genre::ClassementActuel;
    if (!sansEtendue) {
        const auto d = Nombre(de), f = Nombre(a);
        if (!d || !f) return std::string("Indiquez les numéros de la première et de la dernière page à imprimer.");
        int premiere = *d - 1, derniere = *f - 1;
        // Pages typed in reverse are swapped before the limits apply, so "5" to "2" prints 2 to 5.
        if (derniere < premiere) std::swap(premiere, derniere);
        // The last page is capped only above and the first only below. In a document of 4 pages, 7
        // to 9 becomes first 6 and last 3 (counted from 0): an empty range, which PlageSansPage
        // reports.
        derniere = std::min(derniere, etat.nbPages - 1);
        premiere = std::max(premiere, 0);
        etat.premierePage = premiere;
        etat.dernierePage = derniere;
    } else {
        etat.premierePage = 0;
        // Kinds without a range take the whole document, and at least its first page when no count
        // was set.
        etat.dernierePage = std::max(etat.nbPages, 1) - 1;
    }
    etat.nbCopies = std::clamp(nbCopies, 1, 100);
    etat.confirmee = true;
    return std::nullopt;
}

std::optional<std::string> PlageSansPage(const EtatImpression& etat) {
    if (etat.premierePage <= etat.dernierePage) return std::nullopt;
    const int pages = std::max(etat.nbPages, 0);
    return Format("Rien n'est imprimé : la page %d demandée n'existe pas (le document compte %d %s).",
                  etat.premierePage + 1, pages, pages > 1 ? "pages" : "page");
}

std::string EnTeteDePage(const EtatImpression& etat) {
    return "Kalimbor " + etat.texteVersion + ". * " + etat.texteDate + " *";
}

void AbregeNom(std::string& nom) {
    std::string r;
    r.reserve(nom.size());
    for (char c : nom) {
        // Compared as unsigned, because a plain char may be signed and the accented codes from
        // 0xE7 up would then be negative. "MARTIN Jean" becomes "MARTIN J".
        const auto u = static_cast<unsigned char>(c);
        const bool enleve = (u >= 'a' && u <= 'z') || u == 0xE7 || u == 0xE8 || u == 0xE9 || u == 0xEB ||
                            u == 0xEE || u == 0xEF || u == 0xF4;
        if (!enleve) r.push_back(c);
    }
    nom = std::move(r);
}

int ImprimePages(Page& page, const EtatImpression& etat, const std::function<void(int)>& dessine) {
    int n = 0;
    const int copies = std::max(1, etat.nbCopies);
    // Copies come out collated: pages 2 to 4 in two copies are drawn 2, 3, 4, 2, 3, 4, with five
    // page breaks and a result of 6. An empty range draws nothing and returns 0.
    for (int c = 0; c < copies; ++c)
        for (int p = etat.premierePage; p <= etat.dernierePage; ++p) {
            if (n > 0) page.NouvellePage();
            dessine(p);
            ++n;
        }
    return n;
}

}  // namespace impression
