// The print settings come from a game-parameter file: any bytes there must give a usable
// ranking layout (order numbers 1..n without gaps, columns left to right, one file line per
// printed table) and a sheet that draws without fault.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>

#include "arbitrage/impression/classement.h"
#include "arbitrage/joueurs/classement.h"
#include "arbitrage/impression/feuille.h"
#include "outils/parametres.h"

using namespace impression;
using namespace zozodurad;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // 0x36 bytes fill the print settings at 0x300 to 0x335; the two after them shape the game.
    if (size < 0x36 + 2) return 0;
    parametres::ParametresPartie p = parametres::ParametresParDefaut();
    for (size_t i = 0; i < 0x36; ++i) p.FixeOctet(0x300 + i, data[i]);
    auto partie = std::make_unique<Partie>();
    partie->regles.type = static_cast<TypePartie>(data[0x36] % 7);
    partie->regles.partiePaires = data[0x37] & 1;
    // Between 1 and 40 tables: a byte of 85 gives 6 tables, and its low bit sets partiePaires.
    partie->nbTables = partie->nbInscrits = 1 + data[0x37] % 40;
    // The byte that chose the type also gives 0 to 11 moves: 20 gives type 6 and 8 moves.
    partie->coupCourant = static_cast<int8_t>(data[0x36] % 12);
    for (int m = 0; m < partie->coupCourant; ++m) {
        partie->coups[m].solution.score = (m * 7) % 50;
        partie->coups[m].topCumule = m * 20;
    }
    for (int t = 0; t < partie->nbTables; ++t) {
        Joueur& j = partie->tables[t];
        std::snprintf(j.libelleTable, sizeof j.libelleTable, "%d", t + 1);
        std::snprintf(j.nom, sizeof j.nom, "JOUEUR %d", t);
        for (int m = 0; m < partie->coupCourant; ++m) {
            j.points[m] = (t + m) % 30;
            j.cumuls[m] = (m + 1) * ((t % 5) + 1);
        }
        // Table 0 is always marked, so the sheet with litiges set has a table to show even in a
        // one-table game.
        j.litige = t % 3 == 0;
    }
    for (bool cumul : {false, true}) {
        // Works on p itself, so it must precede the reading of the orders, and the second round
        // starts from what the first left.
        PrepareOrdres(p, cumul, partie->regles.type);
        const int n = NombreOrdres(p, cumul);
        std::set<int> vus;
        for (int c = 0; c < kNbChamps; ++c) {
            const int o = Ordre(p, cumul, c);
            if (o == 0) continue;
            if (o < 0 || o > n || !vus.insert(o).second) std::abort();
            // Outside the cumul layout the club takes two numbers, its own and the one before: at
            // 3 it uses 2 and 3. At 1 the other would be 0, which means not printed.
            if (!cumul && c == kClub && (o < 2 || !vus.insert(o - 1).second)) std::abort();
        }
        // The numbers are distinct and within 1..n, so having n of them proves there is no gap.
        if (static_cast<int>(vus.size()) != n) std::abort();
        const ColonnesClassement col = Colonnes(*partie, p, cumul, 10);
        for (size_t i = 1; i < col.bords.size(); ++i)
            if (col.bords[i] < col.bords[i - 1]) std::abort();
        ClasseTables(*partie, cumul ? zozodurad::Rangement::ImprimeCumul : zozodurad::Rangement::Imprime);
        const Classement c = PrepareClassement(*partie, p, cumul);
        const std::string f = FichierClassement(*partie, p, c);
        size_t lignes = 0;
        // Counts CR LF pairs; i + 1 < f.size() also holds for an empty text, where size() - 1
        // would wrap.
        for (size_t i = 0; i + 1 < f.size(); ++i) lignes += f[i] == '\r' && f[i + 1] == '\n';
        if (lignes != c.lignes.size()) std::abort();
        PageEnregistree page;
        EtatImpression e;
        e.m = MesureMetriques(page, 8);
        e.dernierePage = 99;
        ImprimeClassement(page, *partie, p, e, c, "t");
    }
    for (bool litiges : {false, true}) {
        PageEnregistree page;
        // The orientation is set before the metrics are measured on the page.
        page.FixePaysage(p.Octet(parametres::champ::kPaysage) == 1);
        EtatImpression e;
        e.m = MesureMetriques(page, 8);
        e.dernierePage = 99;
        ImprimeFeuille(page, *partie, p, e, {}, litiges);
    }
    return 0;
}
