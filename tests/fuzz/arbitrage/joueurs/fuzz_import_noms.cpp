// Name-import files as an organiser may hand them over: any bytes are either refused with a
// message or imported within the 100 table records, every registered table holding a name.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "arbitrage/joueurs/import_noms.h"
#include "dossier_fuzz.h"

using namespace zozodurad;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
    const AnalyseImport a = AnalyseFichierImport(texte);
    if (!a.ok) {
        if (a.message.empty()) std::abort();
        return 0;
    }
    if (a.numerotees > 0 && (a.plusBasse > a.plusHaute || a.plusHaute - a.plusBasse >= kTailleCarteTables)) std::abort();
    const SelectionImport s = CalculeSelection(a, a.plusBasse, a.plusHaute, 0);
    if (!s.tropDeTables && (s.trous < 0 || s.normales < 0)) std::abort();

    FichiersJoueurs f(DossierProgrammeFuzz());
    { std::ofstream(f.CheminAjoutes(), std::ios::binary | std::ios::trunc); }
    if (!f.ChargeFichierJoueurs().ok) std::abort();
    auto p = std::make_unique<Partie>();
    std::set<std::string> fixes(a.tablesFixes.begin(), a.tablesFixes.end());
    const ResultatImport r = ImporteFichier(*p, f, texte, a.plusBasse, a.plusHaute, fixes);
    if (r.tables > kNbTables || p->nbTables > kNbTables || p->nbInscrits > p->nbTables) std::abort();
    for (int t = 0; t < kNbTables; ++t)
        if (p->clesJoueur1[t] > 0 && p->tables[t].nom[0] == 0) std::abort();
    return 0;
}
