/*
 * Turns the game record, the engine's solution lists and the extension searches into fixed-width
 * French text lines with a title. Two functions only read what they are given: the move-by-move
 * summary and the move-choice list. The word query writes its filter into the engine, runs the
 * search and then goes through the same list formatter, which picks its source by looking at that
 * filter. Playable benjamins and extensions are searched with the top temporarily laid on the
 * engine's board, then formatted by functions that need only the results and the top. Text is
 * built and padded in Windows-1252 and becomes UTF-8 last.
 */
#include "arbitrage/modele/listes_sortie.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "arbitrage/modele/definitions_arbitrage.h"
#include "arbitrage/modele/mots_fixes.h"
#include "arbitrage/modele/recherche_mot.h"
#include "arbitrage/modele/sac.h"
#include "arbitrage/modele/tops.h"
#include "outils/caracteres.h"
#include "plateforme/cp1252.h"

namespace zozodurad {

namespace {

using namespace mots;

// printf into a std::string (Windows-1252 in, Windows-1252 out).
std::string Format(const char* format, ...) {
    // vsnprintf cuts the text to this buffer, so a result never exceeds 255 characters; a longer
    // line loses its end without any error.
    char tampon[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(tampon, sizeof tampon, format, args);
    va_end(args);
    return tampon;
}

// Call this once a line is padded, not before: printf widths count bytes, and an accented letter
// takes one byte in Windows-1252 but two or more in UTF-8, which would shift the columns.
std::string Utf8(const std::string& cp1252) { return plateforme::VersUtf8(cp1252); }

}  // namespace

// The order of the two parts tells the direction: row letter first for a horizontal word, column
// number first for a vertical one. Row 7, column 7 gives "H 8" across and " 8H" down, always three
// characters wide for columns up to 99.
std::string ReferenceCase(int direction, int ligne, int colonne) {
    return direction == kHorizontal ? Format("%c%2d", 'A' + ligne, colonne + 1) : Format("%2d%c", colonne + 1, 'A' + ligne);
}

// --- The game overview

ResumePartie AfficheResumePartie(const Partie& partie, const OptionsResume& options) {
    ResumePartie r;
    const int joues = std::clamp<int>(partie.coupCourant, 0, kNbCoups);
    // topCumule is already a running total, so the last played move alone gives the points of the
    // game; with no move played there is no record to read and the total is 0.
    const int points = joues > 0 ? partie.coups[joues - 1].topCumule : 0;
    std::string titre = Format("%2d Coups; %4d Points; ", joues, points);
    if (partie.finPartie) {
        int voyelles = 0, consonnes = 0;
        for (int x = 0; x < kNbLettres; ++x) {
            const ClasseLettre k = Classe(LettreDIndex(x));
            if (k == ClasseLettre::Voyelle) voyelles += partie.lettres[x].dansSac;
            if (k == ClasseLettre::Consonne) consonnes += partie.lettres[x].dansSac;
        }
        // The letters left on the rack count with the class of its first letter. Once the bag is
        // empty no rack is drawn after the last play: the rack is then the move's remainder.
        const Coup& dernier = partie.coups[std::min(joues, kNbCoups - 1)];
        const char* tirage = dernier.tire ? dernier.tirage : dernier.reliquat;
        const int surTirage = Longueur(tirage, kTailleTirage);
        if (surTirage > 0) {
            if (caracteres::IsVoyelle(tirage[0])) voyelles += surTirage;
            else consonnes += surTirage;
        }
        // Consonants are tested first, so vowels are mentioned only when no consonant is left: 0
        // consonants and 3 vowels give "Il reste  3 Voyelles.".
        if (voyelles == 0 && consonnes == 0) titre += "Il ne reste plus de lettre.";
        else if (consonnes == 1) titre += "Il reste 1 Consonne.";
        else if (consonnes >= 2) titre += Format("Il reste %2d Consonnes.", consonnes);
        else if (voyelles == 1) titre += "Il reste 1 Voyelle.";
        else titre += Format("Il reste %2d Voyelles.", voyelles);
    } else {
        // The literal is split after \xE9 because a hex escape takes every hex digit that follows:
        // joined, the "e" would be read as part of the escape.
        titre += "La partie n'est pas termin\xE9" "e !.";
    }
    r.titre = Utf8(titre);
    if (options.titreSeul) return r;

    // The two layouts share the same total width. Large racks use 3 + 11 + 1 + 14 characters, then
    // 7 for square and score; the others use 3 + 9 + 1 + 15, then 8. Both make 36, so a change to
    // one column must be made up in another.
    const bool grandTirage = partie.regles.tailleTirage > 8;
    for (int k = 0; k < joues && k < kNbCoups; ++k) {
        const Coup& coup = partie.coups[k];
        const std::string lettres(coup.tirage, size_t(Longueur(coup.tirage, kTailleTirage)));
        std::string tirage;
        if (coup.rejete) {
            tirage = "-" + lettres;
        } else if (coup.nbGardees > 0 && k > 0) {
            // Kept letters stand at the front of the rack: "AEIRSTU" with 3 kept is shown as
            // "AEI+RSTU". The bound on g keeps substr within a rack shorter than nbGardees, and
            // the "+" is dropped again when nothing was drawn after it.
            const size_t g = std::min<size_t>(coup.nbGardees, lettres.size());
            tirage = lettres.substr(0, g) + "+" + lettres.substr(g);
            if (tirage.back() == '+') tirage.pop_back();
        } else {
            tirage = lettres;
        }
        // The caller's spelling wins when it returns something; an empty string falls back to the
        // word in the record. The star is added before the brackets, so a word with both marks
        // reads "<MOT*>".
        std::string mot = options.graphie ? options.graphie(k) : std::string();
        if (mot.empty()) mot.assign(coup.solution.mot, size_t(Longueur(coup.solution.mot, kTailleMotSolution)));
        if (options.etoile && coup.solution.graphe2) mot += '*';
        if (partie.partieJeune && coup.horsNiveauJeune) mot = "<" + mot + ">";
        const Solution& s = coup.solution;
        std::string ligne = grandTirage ? Format("%2d %-11s ", k + 1, tirage.c_str()) + Format("%-14s", mot.c_str())
                                        : Format("%2d %-9s ", k + 1, tirage.c_str()) + Format("%-15s", mot.c_str());
        if (s.direction == kHorizontal)
            ligne += Format(grandTirage ? "%c%2d%4d" : " %c%2d%4d", 'A' + s.ligne, s.colonne + 1, int(s.score));
        else
            ligne += Format(grandTirage ? "%2d%c%4d" : " %2d%c%4d", s.colonne + 1, 'A' + s.ligne, int(s.score));
        r.lignes.push_back(Utf8(ligne));
    }
    return r;
}

// --- The move-choice list

ListeChoix AfficheSolutions(const Moteur& moteur, const Partie& partie, const ClassementTops* classement,
                            const OptionsChoix& options) {
    ListeChoix l;
    const int m = CoupCourant(partie);
    const ListeSolutions* liste = nullptr;
    int nb = 0;
    // A non-empty filtreMot switches the whole function to the word query: title, list and count
    // then come from listeAnnexe, and the classement is ignored.
    const bool parMot = moteur.filtreMot[0] != 0;
    if (parMot) {
        const std::string mot(moteur.filtreMot, size_t(Longueur(moteur.filtreMot, kTailleFiltreMot)));
        const int32_t n = moteur.nbListeAnnexe;
        // A negative count means the word is unknown, which is distinct from 0, a word that fits
        // nowhere. It returns at once with one notice line, since there is no list to walk.
        if (n < 0) {
            l.titre = "Mot INCONNU";
            l.motInconnu = true;
            if (options.sons != nullptr && !options.silencieux) options.sons->Joue(kSonAttention2, false);
            l.lignes.push_back("  ----- Mot INCONNU -----  ");
            return l;
        }
        if (n == 0) l.titre = Format("Pas de possibilit\xE9 pour %s !", mot.c_str());
        else if (n == 1) l.titre = Format("1 seule possibilit\xE9 pour %s !", mot.c_str());
        else l.titre = Format("%d possibilit\xE9s pour %s.", int(n), mot.c_str());
        l.titre = Utf8(l.titre);
        liste = &moteur.listeAnnexe;
        // The title announces the full count while the rows stop at what the list can hold; the
        // same holds for nbPlacements below.
        nb = std::min<int>(n, kNbSolutionsCoup);
    } else {
        const ResultatsCoup& r = moteur.resultats[size_t(m)];
        const std::string tirage(partie.coups[m].tirage, size_t(Longueur(partie.coups[m].tirage, kTailleTirage)));
        if (moteur.topDesTopsAffiche) {
            if (!tirage.empty() && moteur.avecReliquat)
                l.titre = Format("Top des tops avec %s.   %6d Possibilit\xE9s", tirage.c_str(), int(r.nbPlacements));
            else
                l.titre = Format("Top des tops du coup %2d.   %6d Possibilit\xE9s", m + 1, int(r.nbPlacements));
        } else {
            // With m = 5 the title says move 6, or move 5 when the current record is already
            // marked as played.
            const int numero = m + 1 - (partie.coups[m].joue ? 1 : 0);
            l.titre = Format("Coup n\xB0 %2d. %6d Possibilit\xE9s", numero, int(r.nbPlacements));
        }
        l.titre = Utf8(l.titre);
        liste = &r.solutions;
        nb = std::min<int>(r.nbPlacements, kNbSolutionsCoup);
    }
    // Ranked order applies only to the move's own list. Row i then shows the solution the ranking
    // points to, with the index clamped so that it cannot leave the list.
    const bool ordreClasse = !parMot && !moteur.topDesTopsAffiche && classement != nullptr;
    // The reference score is slot 0 of the list itself, not the first row shown, so the gaps stay
    // the same when the ranking reorders the rows.
    const int32_t premier = (*liste)[0].score;
    for (int i = 0; i < nb; ++i) {
        const int slot = ordreClasse ? std::clamp((*classement)[i].index, 0, kNbSolutionsCoup - 1) : i;
        const Solution& s = (*liste)[slot];
        // An empty slot gives no row but still uses up its number, so the printed number can run
        // ahead of the position in lignes. At kLigneSouligneeChoix the empty slot yields the
        // separator row instead.
        if (s.mot[0] == 0) {
            if (i == kLigneSouligneeChoix) l.lignes.push_back(kLigneSoulignee);
            continue;
        }
        std::string mot = options.graphie ? options.graphie(s) : std::string();
        if (mot.empty()) mot.assign(s.mot, size_t(Longueur(s.mot, kTailleMotSolution)));
        std::string ligne = Format("%3d ", i + 1) + Format("%-15s", mot.c_str());
        if (s.direction == kHorizontal) ligne += Format(" %c%2d %4d", 'A' + s.ligne, s.colonne + 1, int(s.score));
        else ligne += Format(" %2d%c %4d", s.colonne + 1, 'A' + s.ligne, int(s.score));
        // Both forms take five characters: with a best score of 80, a 74 ends in " -  6" and
        // another 80 in five blanks.
        ligne += s.score == premier ? std::string("     ") : Format(" -%3d", int(premier - s.score));
        l.lignes.push_back(Utf8(ligne));
    }
    return l;
}

// The filter is left set on return, because AfficheSolutions reads it to choose the annex list;
// later calls see it too until something changes it.
ListeChoix PossibilitesDuMot(Moteur& moteur, Partie& partie, const std::string& mot, const uint8_t* graphe,
                             const OptionsChoix& options) {
    const int m = CoupCourant(partie);
    std::memset(moteur.filtreMot, 0, sizeof moteur.filtreMot);
    // The copy stops one short of the array, so the zero from the memset ends the word and an
    // overlong entry is cut.
    for (size_t i = 0; i < mot.size() && i + 1 < sizeof moteur.filtreMot; ++i) moteur.filtreMot[i] = Majuscule(mot[i]);
    moteur.scoreCible = -1;
    // The search reads the board of the move from its copy, written when the move is searched.
    if (!partie.coups[m].cherche) moteur.historique[size_t(m)] = moteur.grille;
    const ResultatRechercheMot r = RechercheMot(moteur, partie, m, false, graphe);
    // Only the case of no possible placement sounds here; the unknown word has its own sound in
    // AfficheSolutions.
    if (r == ResultatRechercheMot::AucunePossibilite && options.sons != nullptr && !options.silencieux)
        options.sons->Joue(kSonAttention1, false);
    return AfficheSolutions(moteur, partie, nullptr, options);
}

// --- Playable benjamins and extensions

namespace {

struct Cadre {
    std::string motTop;
    int avant = 0;   // squares before the top in its line
    int apres = 0;   // squares after it
};

Cadre CadreDuTop(const Solution& top) {
    Cadre c;
    c.motTop.assign(top.mot, size_t(Longueur(top.mot, kTailleMotSolution)));
    c.avant = PositionDans(top);
    // On a 15-square line, a 6-letter top with 4 squares before it leaves 5 after it. The floor at
    // 0 keeps the value usable as a padding width.
    c.apres = std::max(0, kTailleGrille - c.avant - int(c.motTop.size()));
    return c;
}

// Runs the search with the top's letters on the board and puts everything back.
void ChercheAutourDuTop(Moteur& moteur, Partie& partie, const Solution& top, SorteProlongement sorte,
                        ResultatsProlongement& resultats, const uint8_t* graphe) {
    const Grille copie = moteur.grille;
    EcritLettresTop(moteur.grille, partie, top);
    // ReliquatCoup receives the board with the top already written, so this must stay after
    // EcritLettresTop and before the board is restored.
    const std::string reste = ReliquatCoup(partie, moteur.grille, top);
    RechercheProlongement(moteur, partie, top, reste.c_str(), sorte, resultats, graphe);
    moteur.grille = copie;
}

std::string TitreJouables(const char* pluriel, const char* singulier, const Cadre& c, const Solution& top,
                          int32_t nb) {
    const std::string debut = Format("%s de %s en ", nb < 2 ? singulier : pluriel, c.motTop.c_str());
    return Utf8(debut + ReferenceCase(top.direction, top.ligne, top.colonne));
}

// `un` and `plusieurs` are printf formats taking one int. The limit is tested on the raw count,
// but the number shown has the duplicates removed: 5 results with 2 duplicates announce 3.
std::string LigneCompte(int32_t nb, int32_t doublons, const char* aucun, const char* un, const char* plusieurs) {
    const int32_t net = nb - doublons;
    std::string t;
    if (nb > kNbResultatsProlongement)
        t = Format("Seuls les %d premiers (sur %d) seront affich\xE9s. D\xE9sol\xE9...", kNbResultatsProlongement, int(net));
    else if (nb == 0) t = aucun;
    else if (net == 1) t = Format(un, int(net));
    else t = Format(plusieurs, int(net));
    return Utf8(t);
}

// The cast to uint8_t places accented Windows-1252 letters after the plain ones; as signed chars
// they would be negative and sort first.
bool AvantCaseInsensible(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return uint8_t(Majuscule(x)) < uint8_t(Majuscule(y));
    });
}

}  // namespace

ListeJouables BenjaminsJouables(Moteur& moteur, Partie& partie, const Solution& top, ResultatsProlongement& resultats,
                                const uint8_t* graphe) {
    ChercheAutourDuTop(moteur, partie, top, SorteProlongement::Benjamins, resultats, graphe);
    return FormateBenjamins(resultats, top);
}

ListeJouables FormateBenjamins(const ResultatsProlongement& resultats, const Solution& top) {
    const Cadre c = CadreDuTop(top);
    ListeJouables j;
    j.legende = "Benjamins JOUABLES";
    j.nbResultats = resultats.nb;
    j.titre = TitreJouables("Benjamins jouables", "Benjamin jouable", c, top, resultats.nb);
    std::vector<std::string> lignes;
    for (int i = 0; i < resultats.NbGardes(); ++i) {
        const ResultatProlongement& r = resultats.resultats[size_t(i)];
        // Only neighbours are compared, so a word found on several squares is merged when its
        // results follow each other; the first one supplies the square shown.
        if (i > 0 && std::strcmp(r.mot, resultats.resultats[size_t(i - 1)].mot) == 0) {
            ++j.nbDoublons;
            continue;
        }
        const std::string devant(r.mot, r.position);
        // The front letters are right-aligned in c.avant columns so that the tops line up: with 4
        // squares before the top, "RE" becomes "  RE-". As a space sorts before letters, rows with
        // fewer front letters come first.
        lignes.push_back(Format("%*s-%s  ", c.avant, devant.c_str(), c.motTop.c_str()) +
                         ReferenceCase(r.direction, r.ligne, r.colonne));
    }
    // The window's list is sorted.
    std::stable_sort(lignes.begin(), lignes.end(), AvantCaseInsensible);
    // After the sort and the removal of duplicates, a row's position no longer matches its index
    // in resultats.
    for (const std::string& l : lignes) j.lignes.push_back(Utf8(l));
    j.compte = LigneCompte(j.nbResultats, j.nbDoublons, "Pas de benjamin possible...", "%d benjamin possible.",
                           "%d benjamins possibles.");
    return j;
}

ListeJouables ProlongementsJouables(Moteur& moteur, Partie& partie, const Solution& top,
                                    ResultatsProlongement& resultats, const uint8_t* graphe) {
    ChercheAutourDuTop(moteur, partie, top, SorteProlongement::Prolongements, resultats, graphe);
    return FormateProlongements(resultats, top);
}

// Rows keep the order of resultats, one for each kept result, with neither sort nor merging; this
// is why the count line is given 0 duplicates.
ListeJouables FormateProlongements(const ResultatsProlongement& resultats, const Solution& top) {
    const Cadre c = CadreDuTop(top);
    ListeJouables j;
    j.legende = "Prolongements JOUABLES";
    j.nbResultats = resultats.nb;
    j.titre = TitreJouables("Prolongements jouables", "Prolongement jouable", c, top, resultats.nb);
    for (int i = 0; i < resultats.NbGardes(); ++i) {
        const ResultatProlongement& r = resultats.resultats[size_t(i)];
        const int longueur = Longueur(r.mot, kTailleMotProlongement);
        const std::string devant(r.mot, r.position);
        // For the top "PORTE" in "REPORTER" at position 2, the front is "RE", finTop is 7 and the
        // tail is "R". Capping at the word's length keeps the tail's size from going below zero.
        const size_t finTop = std::min<size_t>(size_t(r.position) + c.motTop.size(), size_t(longueur));
        const std::string derriere(r.mot + finTop, size_t(longueur) - finTop);
        const std::string av = Format("%*s", c.avant, devant.c_str());
        const std::string ap = Format("%-*s", c.apres, derriere.c_str());
        std::string ligne;
        // A side without letters gets a space where the hyphen would be, so the top and the square
        // reference stay in the same columns on each row.
        if (!devant.empty() && !derriere.empty()) ligne = av + "-" + c.motTop + "-" + ap;
        else if (!devant.empty()) ligne = av + "-" + c.motTop + " " + ap;
        else ligne = av + " " + c.motTop + "-" + ap;
        j.lignes.push_back(Utf8(ligne + "  " + ReferenceCase(r.direction, r.ligne, r.colonne)));
    }
    j.compte = LigneCompte(j.nbResultats, 0, "Pas de prolongement possible...", "%d prolongement possible.",
                           "%d prolongements possibles.");
    return j;
}

}  // namespace zozodurad
