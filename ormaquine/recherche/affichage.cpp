/*
 * Turns answer rows and counts into the labels, lines, hints, sort orders, scroll positions and
 * page layouts that a window or printer draws; it draws nothing itself. Answers stay in the
 * Reponses table and are reached through a vector of row numbers, so a sort rearranges that vector
 * and leaves the table alone. A header click goes through TrieParEntete, which checks the column,
 * edits the query's sort keys and then sorts by them. LignesRapides reads the live table until
 * Fige replaces it with stored lines. For printing, CalculeGeometrie gives the rows and columns
 * per page that ColonnesPage takes.
 */
#include "ormaquine/recherche/affichage.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <utility>

#include "ormaquine/recherche/reponses.h"
#include "ormaquine/listes/dico.h"
#include "plateforme/cp1252.h"
#include "plateforme/suite/routines.h"

namespace ormaquine::recherche {

namespace {

constexpr size_t kLigneImpressionMax = 63;  // the row buffer of 64 bytes

// Reads the number at the start and ignores what follows, so "12,5" gives 12. Empty text, text
// that does not start with a number or a value too large for int32_t leaves n at 0, without an
// error.
int32_t Nombre(std::string_view t) {
    int32_t n = 0;
    std::from_chars(t.data(), t.data() + t.size(), n);
    return n;
}

// Sort directions are compared without regard to case, as the query language reads them.
bool EgalSansCasse(std::string_view a, std::string_view b) {
    return plateforme::MinusculesWindows1252(a) == plateforme::MinusculesWindows1252(b);
}

}  // namespace

std::string TexteNombreReponses(std::string_view titre, size_t n) {
    if (n == 0) return "Aucune réponse ...";
    std::string t;
    if (!titre.empty()) t = std::string(titre) + " : ";
    t += n == 1 ? std::string("1 réponse") : std::to_string(n) + " réponses";
    if (n >= static_cast<size_t>(kLignesGrilleMax)) t += " (liste restreinte à " + std::to_string(kLignesGrilleMax) + ")";
    return t;
}

// The depth text brings its own leading blank, as TexteProfondeur makes it, so it is appended
// directly. Zero answers read "0 réponses" here, unlike in TexteNombreReponses.
std::string TexteReponsesRapides(BoutonRapide bouton, std::string_view mot, size_t n, std::string_view profondeur) {
    const std::string W(mot), P(profondeur);
    std::string debut;
    switch (bouton) {
        case BoutonRapide::Anagrammes: debut = "Anagrammes de " + W; break;
        case BoutonRapide::Benjamins: debut = "Benjamins de " + W; break;
        case BoutonRapide::MotLePlusLong: debut = "Mot le plus long sur " + W + P; break;
        case BoutonRapide::Plus1Lettre: debut = W + " + 1 lettre"; break;
        case BoutonRapide::PlusNLettres: debut = W + " + N lettres" + P; break;
        case BoutonRapide::RallongesArriere: debut = "Rallonges arrière sur " + W; break;
        case BoutonRapide::RallongesAvant: debut = "Rallonges avant sur " + W; break;
    }
    return debut + (n == 1 ? std::string(" : 1 réponse") : " : " + std::to_string(n) + " réponses");
}

// The options hold a choice counted from 0, hence the + 1: a stored 2 reads " (profondeur 3)". A
// button without a depth, or with its depth option off, gives an empty text.
std::string TexteProfondeur(BoutonRapide bouton, const ReglagesOrmaquine& o) {
    if (bouton == BoutonRapide::MotLePlusLong && o.motLePlusLongProfondeur)
        return " (profondeur " + std::to_string(o.comboMotLePlusLongProfondeur + 1) + ")";
    if (bouton == BoutonRapide::PlusNLettres && o.plusNLettresProfondeur)
        return " (profondeur " + std::to_string(o.comboPlusNLettresProfondeur + 1) + ")";
    return "";
}

std::string LigneRapide(BoutonRapide bouton, std::string_view appui, std::string_view mot) {
    if (BoutonAvecAppui(bouton)) return "+" + std::string(appui) + " = " + std::string(mot);
    return std::string(mot);
}

LignesRapides::LignesRapides(BoutonRapide bouton, const Reponses& reponses, std::vector<int32_t> ordre, Accents accents)
    : bouton_(bouton), reponses_(&reponses), ordre_(std::move(ordre)), accents_(std::move(accents)) {}

std::string LignesRapides::Ligne(size_t i) const {
    if (reponses_ == nullptr) return i < lignes_.size() ? lignes_[i] : std::string();
    if (i >= ordre_.size()) return {};
    // Display line i stands for table row k; the word, its support letters and its accent record
    // must all be read with k, not i.
    const int32_t k = ordre_[i];
    const std::string& mot = reponses_->Valeur(kValMot, static_cast<size_t>(k));
    AccentsMot a;
    // accents_ is tested first because calling an empty std::function throws. When the callback
    // returns false, the stored word is shown as it is.
    const std::string w = accents_ && accents_(k, a) ? RestaureAccents(mot, a, ModeAccents::Rapide) : mot;
    return LigneRapide(bouton_, reponses_->Valeur(kValApp, static_cast<size_t>(k)), w);
}

// Builds the lines through Ligne while reponses_ is still set, since Ligne turns to lignes_ as
// soon as that pointer is null. They are gathered in a local vector first, so an exception on the
// way leaves the object reading the live table. A second call returns at once and keeps the lines.
void LignesRapides::Fige() {
    if (reponses_ == nullptr) return;
    std::vector<std::string> lignes;
    lignes.reserve(ordre_.size());
    for (size_t i = 0; i < ordre_.size(); ++i) lignes.push_back(Ligne(i));
    lignes_ = std::move(lignes);
    reponses_ = nullptr;
    ordre_ = {};
    accents_ = nullptr;
}

// The count is capped before the cast, so a huge size_t cannot overflow the int. With no answers
// the title row remains and the result is 1.
int LignesGrille(size_t n) { return static_cast<int>(std::min(n, static_cast<size_t>(kLignesGrilleMax))) + 1; }

std::string TexteExportEnCours(int32_t ecrites, size_t nbReponses) {
    const size_t t = std::min(nbReponses, static_cast<size_t>(kLignesGrilleMax));
    if (t == 0) return "export en cours ...";
    if (t == 1) return "1 réponse exportée";
    return std::to_string(ecrites) + " réponses exportées (total " + std::to_string(t) + ")";
}

bool ToucheNavigation(ToucheGrille touche, int m, int p, PositionGrille& pos) {
    // The scroll range is computed over m + 1 rows because the title row counts too. place clamps
    // each requested position to that range, so the branches below need no bounds of their own.
    const Ascenseur a = CalculeAscenseur(m + 1, p);
    auto place = [&](int d) { pos.defilement = std::clamp(d, a.minimum, a.maximum); };
    const int r = pos.ligne;
    switch (touche) {
        case ToucheGrille::Bas:
            if (r < m) {
                pos.ligne = r + 1;
                place(pos.defilement + 1);
            }
            return true;
        case ToucheGrille::Haut:
            if (r > 1) {
                pos.ligne = r - 1;
                place(pos.defilement - 1);
            }
            return true;
        case ToucheGrille::PageBas:
            // With m = 100 and p = 20, row 70 moves to 90, but row 80 fails the strict test and
            // goes to row 100 with the bar at its maximum, so the last page is shown in full
            // scroll.
            if (r + p < m) {
                pos.ligne = r + p;
                place(pos.defilement + a.grandPas);
            } else {
                // With no answers m is 0; the current row still stays at 1, the lowest value it
                // may take.
                pos.ligne = std::max(m, 1);
                place(a.maximum);
            }
            return true;
        case ToucheGrille::PageHaut:
            if (r - p > 1) {
                pos.ligne = r - p;
                place(pos.defilement - a.grandPas);
            } else {
                pos.ligne = 1;
                place(a.minimum);
            }
            return true;
        case ToucheGrille::Fin:
            place(a.maximum);
            pos.ligne = std::max(m, 1);
            return true;
        case ToucheGrille::Debut:
            place(a.minimum);
            pos.ligne = 1;
            return true;
        case ToucheGrille::Autre:
            break;
    }
    return false;
}

void CliqueTri(EtatRequete& e, std::string_view cle) {
    const int n = std::clamp(e.NbClesTri, 0, kMaxClesTri);
    int trouve = -1;
    for (int i = 0; i < n && trouve < 0; ++i)
        if (e.ClesTri[static_cast<size_t>(i)] == cle) trouve = i;
    // A click on the main key only flips its direction and keeps the other keys and the stored
    // depth. Any direction other than "ASC" becomes "ASC".
    if (trouve == 0) {
        e.SensTri[0] = EgalSansCasse(e.SensTri[0], "ASC") ? "DESC" : "ASC";
        return;
    }
    // The keys before the clicked one (all of them for a new key, the last dropped when ten
    // are held) move one place down.
    int dernier = trouve > 0 ? trouve : std::min(n, kMaxClesTri - 1);
    // Runs from the end to the front so that each slot is copied before it is overwritten. With
    // MOT, LNG, NBV held and NBV clicked, trouve is 2: LNG moves to slot 2, MOT to slot 1, and NBV
    // is written in slot 0. The three arrays must move together, as one index describes one key.
    for (int i = dernier; i > 0; --i) {
        const auto a = static_cast<size_t>(i), b = static_cast<size_t>(i - 1);
        e.ClesTri[a] = e.ClesTri[b];
        e.SensTri[a] = e.SensTri[b];
        e.ProfondeurTri[a] = e.ProfondeurTri[b];
    }
    e.ClesTri[0] = std::string(cle);
    e.SensTri[0] = "ASC";
    e.ProfondeurTri[0] = 0;
    if (trouve < 0) e.NbClesTri = std::min(n + 1, kMaxClesTri);
}

std::optional<std::string> RefusTri(std::string_view cle, bool regrouper) {
    if (Reponses::ColonneTriable(cle, regrouper)) return std::nullopt;
    if (cle == "MOT" && regrouper)
        return std::string("Le tri de la colonne MOT n'est pas compatible\n"
                           "avec l'option \"Regrouper selon la même entrée\".");
    return std::string("Cette colonne ne peut pas être triée.");
}

std::optional<std::string> TrieParEntete(Recherche& recherche, const Reponses& reponses, std::string_view cle) {
    // The refusal is settled before Retrie is called, so a column that cannot be sorted leaves
    // both keys and order untouched.
    if (auto refus = RefusTri(cle, recherche.Etat().Regrouper)) return refus;
    recherche.Retrie([&](EtatRequete& etat, std::vector<int32_t>& ordre) {
        // The keys must be edited before the sort, which reads them from the same etat.
        CliqueTri(etat, cle);
        TrieReponses(ordre, reponses, etat);
    });
    return std::nullopt;
}

// Compares rows key by key and stops at the first difference. Unknown key names are skipped, and
// without a usable key the order stays as it was. Each number in ordre must be a valid row of rep,
// since it indexes the table and entrees directly.
void TrieReponses(std::vector<int32_t>& ordre, const Reponses& rep, const EtatRequete& e) {
    struct Cle {
        int liste;
        char genre;  // 'N'umber, 'T'ext, 'A'pp
        bool montant;
    };
    std::vector<Cle> cles;
    std::vector<std::string> entrees;  // normalised ENT values, by row
    static const routines::Routines kRoutines;
    for (int k = 0; k < std::clamp(e.NbClesTri, 0, kMaxClesTri); ++k) {
        std::string nom = e.ClesTri[static_cast<size_t>(k)];
        for (char& c : nom)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        // A direction other than "ASC", an empty one included, sorts descending.
        const bool montant = EgalSansCasse(e.SensTri[static_cast<size_t>(k)], "ASC");
        if (nom == "LNG") cles.push_back({kValLng, 'N', montant});
        else if (nom == "NBV") cles.push_back({kValNbv, 'N', montant});
        else if (nom == "MOT") cles.push_back({kValMot, 'T', montant});
        else if (nom == "TIR") cles.push_back({kValTir, 'T', montant});
        else if (nom == "APP") cles.push_back({kValApp, 'A', montant});
        else if (nom == "ENT") {
            // Entries are normalised once for the whole table rather than at each comparison. They
            // are stored by table row, not display position, so texte can index them with the
            // numbers held in ordre.
            if (entrees.empty()) {
                entrees.reserve(rep.NbLignes());
                for (size_t i = 0; i < rep.NbLignes(); ++i) entrees.push_back(kRoutines.NormaliseMot(rep.Valeur(kValEnt, i), 1));
            }
            cles.push_back({-1, 'T', montant});
        }
    }
    if (cles.empty()) return;
    auto texte = [&](const Cle& c, int32_t ligne) -> const std::string& {
        return c.liste < 0 ? entrees[static_cast<size_t>(ligne)] : rep.Valeur(c.liste, static_cast<size_t>(ligne));
    };
    // The sort is stable: rows equal on all keys keep their previous relative order, in descending
    // sorts too, because the direction applies only when r is not 0.
    std::stable_sort(ordre.begin(), ordre.end(), [&](int32_t a, int32_t b) {
        for (const Cle& c : cles) {
            int r = 0;
            const std::string& x = texte(c, a);
            const std::string& y = texte(c, b);
            if (c.genre == 'N') {
                // Compared as numbers, "9" comes before "10", which a text comparison would
                // reverse.
                const int32_t u = Nombre(x), v = Nombre(y);
                r = u < v ? -1 : (u > v ? 1 : 0);
            } else if (c.genre == 'A' && x.size() != y.size()) {
                r = x.size() < y.size() ? -1 : 1;
            } else {
                const int k = x.compare(y);
                r = k < 0 ? -1 : (k > 0 ? 1 : 0);
            }
            if (r != 0) return c.montant ? r < 0 : r > 0;
        }
        return false;
    });
}

std::vector<int32_t> DefinitionsLigne(std::span<const int32_t> numeros, size_t n, bool regrouper) {
    std::vector<int32_t> r;
    if (regrouper) {
        if (n < numeros.size() && numeros[n] > 0) r.push_back(numeros[n]);
        return r;
    }
    // A row owns four consecutive slots: row 2 reads 8 to 11. The second bound stops at the end of
    // a list that is too short, and slots holding 0 are left out.
    for (size_t k = 4 * n; k < 4 * n + 4 && k < numeros.size(); ++k)
        if (numeros[k] > 0) r.push_back(numeros[k]);
    return r;
}

Bulle TexteBulle(std::string_view cle, size_t n, const Reponses& rep, Dico* dico, bool regrouper) {
    Bulle b;
    int lignes = 1, definitions = 1, variantes = 0;
    std::string& t = b.texte;
    if (cle == "MOT") {
        t = rep.Valeur(kValMot, n);
        for (char& c : t)
            if (c == ',') {
                c = '\n';
                ++lignes;
            }
    } else if (cle == "TIR" || cle == "LNG" || cle == "APP") {
        t = rep.ValeurCle(cle, n);
    } else if (cle == "ENT" || cle == "DEF") {
        const std::string& ide = rep.Valeur(kValIde, n);
        // The IDE value is a comma-separated list, so its commas plus one give the number of
        // definitions: "12,15" gives 2, and an empty value still counts as 1.
        definitions = 1 + static_cast<int>(std::count(ide.begin(), ide.end(), ','));
        // The row's definitions as its cells show them: the slots it kept, in order.
        const std::vector<int32_t> numeros =
            dico != nullptr ? DefinitionsLigne(dico->NumerosDefinitionsReponses, n, regrouper) : std::vector<int32_t>();
        // Yields 0 for an index beyond the numbers kept, so the callers below never read past the
        // vector.
        auto numero = [&](size_t i) { return i < numeros.size() ? numeros[i] : 0; };
        if (dico != nullptr && definitions == 1) {
            if (dico->LitDefinition(numero(0))) {
                if (cle == "ENT") t = dico->Entree();
                else t = dico->Phonetique().empty() ? dico->Definition() : dico->Phonetique() + " " + dico->Definition();
            }
        } else if (dico != nullptr) {
            for (int j = 0; j < definitions && j < 4; ++j) {
                dico->LitDefinition(numero(static_cast<size_t>(j)));
                if (j > 0) t += '\n';
                t += std::to_string(j + 1) + "." + dico->Entree() + " " + dico->Definition();
            }
        }
        std::erase_if(t, [](char c) { return c == '*' || c == '+' || c == '#' || c == '^' || c == '|'; });
    } else if (cle == "VAR") {
        const std::string& v = rep.Valeur(kValVar, n);
        size_t debut = 0;
        // Walks the comma-separated pieces. One that starts with a digit and is a valid index into
        // Mots() is replaced by that word and counted in variantes; another is copied as text. So
        // "12,ABC" gives word 12 and "ABC" on two lines, with variantes at 1.
        while (!v.empty() && debut <= v.size()) {
            size_t fin = v.find(',', debut);
            if (fin == std::string::npos) fin = v.size();
            const std::string_view piece(v.data() + debut, fin - debut);
            if (!t.empty()) t += '\n';
            const int32_t i = Nombre(piece);
            // The digit test is needed because Nombre returns 0 for plain text, which would
            // otherwise be taken for word 0.
            if (!piece.empty() && piece[0] >= '0' && piece[0] <= '9' && dico != nullptr && i >= 0 &&
                static_cast<size_t>(i) < dico->Mots().size()) {
                t += dico->Mots()[static_cast<size_t>(i)];
                ++variantes;
            } else {
                t += piece;
            }
            debut = fin + 1;
        }
    }
    b.immediate = !t.empty() && (definitions >= 2 || lignes >= 2 || variantes >= 2);
    return b;
}

namespace {

// The platform's multiply-divide: a x b / c rounded half away from zero.
int MulDiv(int a, int b, int c) {
    // The product is formed in 64 bits, so it cannot overflow. A zero divisor returns -1, as the
    // Windows function does.
    if (c == 0) return -1;
    const long long p = static_cast<long long>(a) * b;
    long long q = p / c;
    // The quotient was cut toward zero; a remainder of at least half the divisor moves it one step
    // away. For 8 x 600 / 72 the quotient is 66 with remainder 48, and 96 >= 72 gives 67.
    if (2 * std::llabs(p % c) >= std::llabs(c)) q += (p < 0) != (c < 0) ? -1 : 1;
    return static_cast<int>(q);
}

// The whole text must be a positive number: "3" gives 2, while "", "0", "3a" or an overflowing
// number gives 0, the first page.
int LitPage(std::string_view t) {
    int n = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    return ec == std::errc() && p == t.data() + t.size() && n > 0 ? n - 1 : 0;
}

}  // namespace

// Font sizes are points, 72 to the inch, turned into pixels with the printer's resolution. At 600
// per inch the small font gives 67, then 93 after the 1.4 factor and the cut to int. A page height
// of 7000 leaves 7000 - 4 x 93 = 6628, hence 71 rows a column and, with 6 columns, 426 rows a
// page; 1000 answers take 3 pages.
GeometrieImpression CalculeGeometrie(size_t nbReponses, bool agrandie, bool paysage, int resolutionX, int resolutionY,
                                     int hauteurPage) {
    GeometrieImpression g;
    g.nbLignes = static_cast<int>(std::min(nbReponses, static_cast<size_t>(kLignesGrilleMax)));
    g.hauteurEntete = static_cast<int>(std::abs(MulDiv(8, resolutionY, 72)) * 1.4);
    g.taillePolice = agrandie ? 12 : 8;
    g.hauteurLigne = static_cast<int>(std::abs(MulDiv(g.taillePolice, resolutionY, 72)) * (agrandie ? 1.2 : 1.4));
    // Dividing by 144 instead of 72 takes half the font size as the base of the character width.
    g.largeurCar = static_cast<int>(std::abs(MulDiv(g.taillePolice, resolutionX, 144)) * 1.4);
    // A page too small for its headers and one row still gets one row a column.
    g.lignesParColonne = g.hauteurLigne > 0 ? std::max(1, (hauteurPage - 4 * g.hauteurEntete) / g.hauteurLigne) : 1;
    g.nbColonnesPage = agrandie ? (paysage ? 6 : 4) : (paysage ? 8 : 6);
    g.nbPages = NbPagesImpression(g.nbLignes, g.lignesParColonne, g.nbColonnesPage);
    return g;
}

PagesImprimees BornesPages(std::string_view de, std::string_view a, int nbPages) {
    PagesImprimees p{LitPage(de), LitPage(a)};
    // The swap comes before the bound. For "9" and "2" with 3 pages it gives 1 to 8, then 1 to 2;
    // bounding first would let the 8 through as the end.
    if (p.a < p.de) std::swap(p.a, p.de);
    // Only the end is bounded: when both boxes lie beyond the last page, or there are no pages, de
    // ends up greater than a and the range is empty.
    if (p.a > nbPages - 1) p.a = nbPages - 1;
    return p;
}

std::string TitreImpressionPropose(std::string_view titre, size_t n) {
    std::string t = titre.empty() ? std::string() : std::string(titre) + " : ";
    return t + (n < 2 ? std::string("1 réponse") : std::to_string(n) + " réponses");
}

bool BulleAffichee(const Bulle& b, std::string_view cle, int largeurColonne, int largeurDefinitionDessinee, int largeurTexte) {
    if (b.texte.empty()) return false;
    if (b.immediate) return true;
    // The 10 pixel margin is strict: over a column of 100, a text of 110 stays hidden and one of
    // 111 is shown.
    return (cle == "DEF" && largeurColonne < largeurDefinitionDessinee) || largeurTexte > largeurColonne + 10;
}

int NbPagesImpression(int nbLignes, int lignesParColonne, int nbColonnesPage) {
    const int parPage = std::max(1, lignesParColonne) * std::max(1, nbColonnesPage);
    // Rounds up so that a partly filled last page counts.
    return nbLignes <= 0 ? 0 : (nbLignes + parPage - 1) / parPage;
}

// Uses the same minimum of 1 as NbPagesImpression, so both agree on what a page holds. With 430
// rows, 71 a column and 6 columns, page 1 starts at row 426 and has a single column ending at 430.
// A page past the end gives an empty list.
std::vector<ColonneImprimee> ColonnesPage(int p, int nbLignes, int lignesParColonne, int nbColonnesPage, int largeur) {
    const int lpc = std::max(1, lignesParColonne);
    const int parPage = lpc * std::max(1, nbColonnesPage);
    const int debut = p * parPage;
    const int fin = std::min(nbLignes, debut + parPage);
    std::vector<ColonneImprimee> colonnes;
    for (int k = 0; debut + k * lpc < fin; ++k) {
        const int premiere = debut + k * lpc;
        colonnes.push_back({largeur * k, premiere, std::min(premiere + lpc, fin)});
    }
    return colonnes;
}

std::string LigneImpressionMots(std::string_view mot, const AccentsMot* accents, std::string_view appui,
                                std::string& appuiPrecedent, bool triParAppui) {
    std::string w = accents != nullptr ? RestaureAccents(mot, *accents, ModeAccents::Impression) : std::string(mot);
    std::string t;
    if (appui.empty()) t = std::move(w);
    else if (triParAppui && appui == appuiPrecedent) t = std::string(appui.size() + 4, ' ') + w;
    else t = "+" + std::string(appui) + " = " + w;
    // The caller must pass the same string from row to row. It is updated after the comparison,
    // and a row without support letters empties it, so the next letters are written in full.
    appuiPrecedent = std::string(appui);
    if (t.size() > kLigneImpressionMax) t.resize(kLigneImpressionMax);
    return t;
}

std::string LigneImpressionEntree(std::string_view entree) {
    std::string t;
    for (size_t i = 0; i < entree.size(); ++i) {
        t += entree[i];
        // Skips one blank after a comma, so "abc, def" becomes "abc,def". A comma in first
        // position keeps its blank, and the '#' markers go only afterwards, so a blank behind ",#"
        // stays.
        if (i >= 1 && entree[i] == ',' && i + 1 < entree.size() && entree[i + 1] == ' ') ++i;
    }
    std::erase(t, '#');
    return t;
}

// A column of 200 with cells of 46 leaves 200 - 23 - 1 = 176; a column too narrow gives 0 rather
// than a negative width.
int LargeurTexteImprime(int largeurColonne, int largeurCar) { return std::max(0, largeurColonne - largeurCar / 2 - 1); }

std::string EnteteImpression(std::string_view version, std::string_view date) {
    // At most 39 bytes of the date are kept; a shorter one is taken whole.
    return "Ormaquine " + std::string(version) + " * " + std::string(date.substr(0, 39)) + " *";
}

}  // namespace ormaquine::recherche
