#pragma once
// The print set-up shared by every printout: the print kind, the printer metrics, the fitting of
// the body font to the page, the page range and copies chosen, the page line at the top of every
// page and the shortening of long names in printed lists.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "arbitrage/impression/page.h"

namespace parametres {
class ParametresPartie;
}

namespace impression {

// Which printout runs the set-up.
enum class Genre : int {
    Aucun = 0,             // the set-up opened from the menu
    ClassementPartie = 1,
    ClassementCumul = 2,
    Inscriptions = 3,
    ListeJoueurs = 4,
    Feuille = 5,           // arbitration sheet, or the tables in dispute
    Partie = 6,            // game and/or grid
    Tops = 7,
    ClassementActuel = 13,
};

// Printer metrics in device units.
struct Metriques {
    int hauteurLigne = 0;
    int largeurColonne = 0;
    int hauteurLigne8 = 0;
    int lignesParPage = 0;
    int colonnesParPage = 0;
    double echellePage = 0;
    int tailleCorps = 8;
};

// The smallest body size the fitting goes down to: below it a printout is unreadable, so a layout
// that still does not fit is printed at this size (and may run past the right edge).
inline constexpr int kTailleMinimale = 6;

// Windows' MulDiv: a × b / c rounded to the nearest integer.
int MulDiv(int a, int b, int c);

// Metrics of the page for a font of `taille` points (the page's orientation as it stands).
Metriques MesureMetriques(const Page& page, int taille);

// What the fitting needs to know of the printout being laid out.
struct Contenu {
    // Kinds 1 to 4: the rightmost point the printout inks at these metrics (its body size in
    // `tailleCorps`), measured on the page as it draws: its columns widened for what they
    // hold and its frame. The enlarged print fits when it is within the page's width. Kinds 3
    // and 4 without it: the widths of their columns as designed.
    std::function<int(Page& page, const Metriques& m)> largeurImprimee;
    int nbTablesClassees = 0;      // kinds 1, 2: tables that hold a player
    bool partieClub = false;       // kind 3
    bool listeAvecClubs = true;    // kind 4: the whole file and the added players have a Club column
    int nbTablesInscrites = 0;     // kind 3
    int nbEntreesListe = 0;        // kind 4
    // Kind 5: the sheet's page count for the metrics (the layout follows the orientation).
    std::function<int(const Metriques&, const Page&)> pagesFeuille;
};

// The run-time state of the set-up, kept until the next one.
struct EtatImpression {
    Genre genre = Genre::Aucun;
    bool confirmee = false;
    int nbCopies = 1;
    int premierePage = 0;  // 0-based
    int dernierePage = 0;
    int nbPages = 0;
    Metriques m;
    std::string texteDate;     // Windows-1252, as ChercheLaDate writes it
    std::string texteVersion;  // version of the program
};

// Which controls of the set-up dialog the print kind leaves enabled.
struct Activation {
    bool etendue = true;  // page range group
    bool taille = true;   // size group
    bool legende = true;  // legend group (title mode and sort-key legend)
    bool cleTri = true;   // sort-key legend alone
};
Activation ActivationPourGenre(Genre genre);

// Fits the layout: metrics at 8 points (orientation from the settings), then the body size, the
// lines per page and the page count for the print kind. Writes the metrics and `nbPages` into
// `etat`.
void AjusteMiseEnPage(Page& page, const parametres::ParametresPartie& p, const Contenu& contenu, EtatImpression& etat);

// Texts the page fields show after a fitting: empty for the kinds without a range, else "1" and
// the page count.
std::pair<std::string, std::string> ChampsPages(const EtatImpression& etat);

// The choices read when "&Imprimer" is pressed. An empty or unreadable page field is refused
// with a French message (the result), and nothing changes; on success the range is ordered and
// clamped to the page count.
std::optional<std::string> ValideReglagesImpression(EtatImpression& etat, std::string_view de, std::string_view a,
                                                    int nbCopies);

// A range whose first page lies after the last (a first page beyond the document's last page)
// prints nothing: the French sentence that says so, or nothing when some page is to be printed.
std::optional<std::string> PlageSansPage(const EtatImpression& etat);

// The page line: "Kalimbor <version>. * <date> *" (Windows-1252).
std::string EnTeteDePage(const EtatImpression& etat);

// Shortens a name in place: every lower-case letter a..z and ç è é ë î ï ô is removed.
void AbregeNom(std::string& nom);

// The pages [premiere, derniere] × copies to draw; `dessine(page)` draws one page, a new page is
// started between pages and copies, never after the last. Returns the pages drawn.
int ImprimePages(Page& page, const EtatImpression& etat, const std::function<void(int)>& dessine);

// sprintf into a std::string.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace impression
