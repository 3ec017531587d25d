/*
 * Turns a game into delimited text, one record for the cumulated top and one per table in use, and
 * proposes a name for it. LignesExport builds the records through Ligne, and TexteExport joins
 * them with CR LF. The fields go out without conversion, while the labels in the proposed name are
 * converted to UTF-8.
 */
#include "arbitrage/joueurs/export_resultats.h"

#include <algorithm>

#include "arbitrage/joueurs/classement.h"
#include "arbitrage/joueurs/champs_resultats.h"
#include "plateforme/cp1252.h"

namespace zozodurad {

namespace {

std::string Ligne(SeparateursExport s, const std::string& a, const std::string& b, int32_t c) {
    std::string q;
    // A zero quote leaves q empty, giving 0,Top,512; otherwise the number is quoted as well.
    if (s.guillemet != 0) q = std::string(1, s.guillemet);
    const std::string sep(1, s.separateur);
    return q + a + q + sep + q + b + q + sep + q + std::to_string(c) + q;
}

}  // namespace

int32_t TopCumuleActuel(const Partie& partie) {
    // The cap keeps m - 1 below kNbCoups; zero or less means no move yet and gives 0.
    const int m = std::min<int>(partie.coupCourant, kNbCoups);
    return m > 0 ? partie.coups[m - 1].topCumule : 0;
}

std::vector<std::string> LignesExport(const Partie& partie, SeparateursExport s) {
    // A negative entry falls back to 0, so that it cannot index the scores before their start.
    const int g = std::max(EntreeSerie(partie), 0);
    std::vector<std::string> lignes;
    lignes.push_back(Ligne(s, "0", "Top", TopCumuleActuel(partie)));
    for (int i = 0; i < TablesEnUsage(partie); ++i) {
        const Joueur& j = partie.tables[i];
        lignes.push_back(Ligne(s, Champ(j.libelleTable), Champ(j.nom), j.scoresSerie[g]));
    }
    return lignes;
}

std::string TexteExport(const Partie& partie, SeparateursExport s) {
    std::string texte;
    for (const std::string& l : LignesExport(partie, s)) texte += l + "\r\n";
    return texte;
}

std::string NomExport(const Partie& partie, const std::string& nomPartie, const std::string& cheminImport) {
    const int n = TablesEnUsage(partie);
    const std::string premiere = n > 0 ? plateforme::VersUtf8(Champ(partie.tables[0].libelleTable)) : "";
    const std::string derniere = n > 0 ? plateforme::VersUtf8(Champ(partie.tables[n - 1].libelleTable)) : "";
    const std::string debut = cheminImport.size() >= 2 ? cheminImport : nomPartie;
    return debut + " - Tables " + premiere + " à " + derniere;
}

}  // namespace zozodurad
