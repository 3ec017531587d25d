/*
 * Turns the ranks and scores already stored in the game record into text, without computing ranks
 * or changing the record. LignesClassement selects a rank field for the view, sorts the tables on
 * it and hands each one to the line formatter that suits the view and game type. The interclubs
 * functions work from equipeLignes instead: VerifieEquipes checks the team numbers, and
 * ClasseInterclubs adds up scores and the place points from DemiPointsDePlace.
 */
#include "arbitrage/joueurs/classement_actuel.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "arbitrage/joueurs/classement.h"
#include "arbitrage/joueurs/champs_resultats.h"

namespace zozodurad {

namespace {

bool Interclubs(const Partie& p) { return p.regles.type == TypePartie::Interclubs; }

// Text beyond 255 characters is cut by snprintf. Strings must be passed as c_str(), since the
// values go through C varargs.
std::string Format(const char* format, auto... valeurs) {
    char tampon[256];
    std::snprintf(tampon, sizeof tampon, format, valeurs...);
    return tampon;
}

// A series total of 900 with 100 earlier points gives " 1000 ( 900 +  100)"; without earlier
// points only the series total appears.
std::string LigneCumul(const Joueur& j, int rang, bool premier) {
    const std::string nom = Champ(j.nom);
    const std::string debut = premier ? Format("%3d. %-30s", rang, nom.c_str()) : Format(" ... %-30s", nom.c_str());
    if (j.cumulPrecedent < 1) return debut + Format(" %4d", j.totalSerie);
    return debut + Format(" %4d (%4d + %4d)", int(int64_t(j.totalSerie) + j.cumulPrecedent), j.totalSerie,
                          j.cumulPrecedent);
}

// A score of 960 against a top of 1000 ends in " - 40  96.00%". A score equal to or above the top
// gets no percentage.
std::string LigneNormale(const Joueur& j, int rang, bool premier, int32_t s, int32_t top) {
    const std::string nom = Champ(j.nom);
    std::string ligne = premier ? Format("%3d. %-30s %4d", rang, nom.c_str(), s) : Format(" ... %-30s %4d", nom.c_str(), s);
    if (s == top) return ligne + "    TOP";
    if (s > top) return ligne + Format(" +%3d", int(int64_t(s) - top));
    ligne += Format(" -%3d", int(int64_t(top) - s));
    const std::string pourcentage = PourcentageDuTop(s, top);
    if (!pourcentage.empty()) ligne += " " + pourcentage + "%";
    return ligne;
}

// Both prefixes are seven characters wide, so names stay aligned while the second team's rank is
// indented by two. The rank is printed even on a tie, because neighbouring lines may belong to
// different teams.
std::string LigneInterclubs(const Partie& p, const Joueur& j, int rang, int32_t s, int32_t top) {
    const std::string nom = Champ(j.nom);
    const bool secondeEquipe = Champ(j.club) == Champ(p.codeClub2);
    std::string ligne = secondeEquipe ? Format("  %3d. %-30s %4d", rang, nom.c_str(), s)
                                      : Format("%3d.   %-30s %4d", rang, nom.c_str(), s);
    if (s == top) return ligne + "   TOP";
    if (s > top) return ligne + Format(" +%3d", int(int64_t(s) - top));
    return ligne + Format(" %4d", int(int64_t(s) - top));
}

std::string LigneSansOpen(const Joueur& j, int rang, bool premier, int32_t s, int32_t top) {
    const std::string nom = Champ(j.nom);
    std::string ligne =
        premier ? Format("%3d.   %-30s %4d", rang, nom.c_str(), s) : Format(" ...   %-30s %4d", nom.c_str(), s);
    if (s == top) return ligne + "   TOP";
    return ligne + Format("  %4d", int(int64_t(s) - top));
}

}  // namespace

// Works in whole hundredths of a percent to avoid floating-point rounding: 2 out of 3 gives 6666,
// shown as " 66.66", and -1 out of 3 gives -3334, shown as "-33.34".
std::string PourcentageDuTop(int64_t score, int64_t top) {
    if (top <= 0) return {};
    int64_t centiemes = score * 10000 / top;
    if (score * 10000 % top != 0 && score < 0) --centiemes;  // floor, not truncation towards 0
    const int64_t entiers = centiemes / 100, reste = centiemes % 100;
    // The sign is taken out before splitting, otherwise the remainder would carry its own minus;
    // -50 hundredths becomes " -0.50".
    if (centiemes < 0)
        return Format("%6s", Format("-%lld.%02lld", (long long)(-centiemes / 100), (long long)(-centiemes % 100)).c_str());
    return Format("%3lld.%02lld", (long long)entiers, (long long)reste);
}

int32_t TopClassement(const Partie& partie) {
    const int g = EntreeSerie(partie);
    return g < 0 ? 0 : partie.topsSerie[g];
}

int NombreOpen(const Partie& partie) {
    int n = 0;
    for (int i = 0; i < TablesEnUsage(partie); ++i) {
        const Joueur& j = partie.tables[i];
        if (j.joueurOpen != 0 && !TableVide(j)) ++n;
    }
    return n;
}

std::string TitreClassement(const Partie& partie, VueClassement vue) {
    const bool fini = partie.finPartie != 0;
    std::string titre = Interclubs(partie)
                            ? (fini ? "Classement INTERCLUBS (et individuel)" : "Classement provisoire INTERCLUBS")
                            : (fini ? "Classement de vos joueurs" : "Classement provisoire de vos joueurs");
    if (vue == VueClassement::Cumulee) titre += " (avec cumul précédent)";
    return titre;
}

std::string EnteteClassement(const Partie& partie, bool sansOpen) {
    const int coups = partie.coupCourant, top = TopClassement(partie), open = NombreOpen(partie);
    std::string entete;
    // Once the open tables are removed, an interclubs game uses the general headings below, whose
    // player count is still nbInscrits.
    if (Interclubs(partie) && !sansOpen)
        entete = Format("Classement individuel après %d coups.    Top = %d", coups, top);
    else if (open > 0)
        entete = Format("%d joueurs. ( %d «open» ) Après %d coups.    Top = %d", partie.nbInscrits, open, coups, top);
    else
        entete = Format("%d joueurs.    Après %d coups.    Top = %d", partie.nbInscrits, coups, top);
    if (partie.finPartie != 0) entete += "  (Partie terminée)";
    return entete;
}

std::vector<std::string> LignesClassement(const Partie& partie, VueClassement vue, bool sansOpen) {
    const int g = EntreeSerie(partie);
    if (g < 0) return {};
    const int n = TablesEnUsage(partie);
    const int32_t top = TopClassement(partie);
    const bool cumul = vue == VueClassement::Cumulee;

    auto rang = [&](const Joueur& j) -> int {
        if (!sansOpen) return j.ordreSerie[g];
        // Rank 0 falls outside 1..n, so the loop below drops the open tables.
        if (j.joueurOpen != 0) return 0;
        return cumul ? j.rangCumul : j.rangsSerie[g];
    };
    // Rank order, table order within a rank; ranks outside 1..n are not listed.
    std::vector<std::pair<int, int>> ordre;
    ordre.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        const int r = rang(partie.tables[i]);
        if (r >= 1 && r <= n) ordre.emplace_back(r, i);
    }
    std::sort(ordre.begin(), ordre.end());

    std::vector<std::string> lignes;
    lignes.reserve(ordre.size());
    // No listed rank is 0, so the first line always shows its number. For ranks 1, 2, 2 the third
    // line counts as a repeat, which most formatters print as "...".
    int precedent = 0;
    for (const auto& [r, i] : ordre) {
        const Joueur& j = partie.tables[i];
        const bool premier = r != precedent;
        precedent = r;
        const int32_t s = j.scoresSerie[g];
        std::string ligne;
        if (cumul)
            ligne = LigneCumul(j, r, premier);
        else if (sansOpen)
            ligne = LigneSansOpen(j, r, premier || Interclubs(partie), s, top);
        else if (Interclubs(partie))
            ligne = LigneInterclubs(partie, j, r, s, top);
        else
            ligne = LigneNormale(j, r, premier, s, top);
        if (j.joueurOpen != 0) ligne += " Open";
        lignes.push_back(std::move(ligne));
    }
    return lignes;
}

std::string VerifieEquipes(const Partie& partie) {
    const int n = std::min(TablesEnUsage(partie), kNbLignesEquipes);
    int compte[3] = {};
    std::string message;
    // Stops at the first player with a wrong team number, so the message names one table; the team
    // sizes are compared only when no such player is found.
    for (int i = 0; i < n && message.empty(); ++i) {
        const Joueur& j = partie.tables[i];
        if (j.nom[0] == '\0' || TableVide(j)) continue;
        const int equipe = partie.equipeLignes[i];
        if (equipe != 1 && equipe != 2) {
            // A table without a label is named by its position, counted from 1.
            std::string table = Champ(j.libelleTable);
            if (table.empty()) table = std::to_string(i + 1);
            message = "Le joueur de la table " + table + " semble appartenir à un mauvais club !\n\r";
        } else {
            ++compte[equipe];
        }
    }
    if (message.empty() && (compte[1] != compte[2] || compte[1] != partie.tailleEquipe))
        message = "Le nombre de joueurs par équipe n'est pas bon !\n\r";
    if (message.empty()) return {};
    return message + "Corrigez l'erreur dans la page d'inscription des joueurs";
}

std::vector<int> DemiPointsDePlace(const Partie& partie) {
    const int n = TablesEnUsage(partie);
    std::vector<int> parRang(size_t(n) + 2, 0), compte(size_t(n) + 2, 0);
    for (int i = 0; i < n; ++i) {
        const int r = partie.tables[i].ordreSerie[0];
        if (r >= 1 && r <= n) ++compte[size_t(r)];
    }
    // p is the number of places already given out, and a tie of k tables uses up k of them. With 4
    // tables ranked 1, 2, 2, 4, the halves are 8, 5, 5 and 2, which add up to 20, twice 4 + 3 + 2
    // + 1.
    for (int p = 0; p < n;) {
        const int k = compte[size_t(p) + 1];
        // A rank nobody holds must still advance p, since adding k = 0 would loop forever.
        if (k == 0) {
            ++p;
            continue;
        }
        // The average of n - p down to n - p - k + 1, in halves.
        parRang[size_t(p) + 1] = 2 * n - 2 * p - k + 1;
        p += k;
    }
    std::vector<int> demi(size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        const int r = partie.tables[i].ordreSerie[0];
        if (r >= 1 && r <= n) demi[size_t(i)] = parRang[size_t(r)];
    }
    return demi;
}

namespace {

// Expects a value of 0 or more: 21 gives "10.5", but -1 would lose its sign in the division.
std::string DemiPoints(int64_t demi) {
    return demi % 2 == 0 ? std::to_string(demi / 2) : std::to_string(demi / 2) + ".5";
}

}  // namespace

// Points and places are ranked separately, so a different team may lead each list. Place totals
// stay in halves until they are printed: 21 against 18 gives "10.5" and "9", with gaps "+ 1.5" and
// "- 1.5". Lines whose team is neither 1 nor 2 count for nobody.
ClassementEquipes ClasseInterclubs(const Partie& partie) {
    const int n = std::min(TablesEnUsage(partie), kNbLignesEquipes);
    const std::vector<int> demi = DemiPointsDePlace(partie);
    int64_t points[3] = {}, places[3] = {};
    for (int i = 0; i < n; ++i) {
        const int e = partie.equipeLignes[i];
        if (e != 1 && e != 2) continue;
        points[e] += partie.tables[i].scoresSerie[0];
        places[e] += demi[size_t(i)];
    }
    const std::string noms[3] = {"", Champ(partie.nomEquipe1), Champ(partie.nomEquipe2)};

    ClassementEquipes c;
    // Teams are numbered 1 and 2, so 3 minus the leader is the other team.
    const int tetePts = points[1] >= points[2] ? 1 : 2;
    const int64_t ecartPts = points[tetePts] - points[3 - tetePts];
    c.points[0] = {noms[tetePts], std::to_string(points[tetePts]), "+ " + std::to_string(ecartPts)};
    c.points[1] = {noms[3 - tetePts], std::to_string(points[3 - tetePts]), "- " + std::to_string(ecartPts)};

    const int tetePl = places[1] >= places[2] ? 1 : 2;
    const int64_t ecartPl = places[tetePl] - places[3 - tetePl];
    const std::string ecart = DemiPoints(ecartPl);
    c.places[0] = {noms[tetePl], DemiPoints(places[tetePl]), "+ " + ecart};
    c.places[1] = {noms[3 - tetePl], DemiPoints(places[3 - tetePl]), "- " + ecart};
    return c;
}

}  // namespace zozodurad
