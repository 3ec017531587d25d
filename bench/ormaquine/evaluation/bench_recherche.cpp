// One query run over the default list (about 405,000 words), on one core. Each benchmark reports
// the number of rows next to the time: a change made for speed must keep it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "ormaquine/evaluation/listes.h"  // first: the word-list headers in one unit
#include "ormaquine/evaluation/recherche.h"

namespace {

class CompteLignes : public ormaquine::RecepteurReponses {
public:
    void Vide() override { n = 0; }
    void Ajoute(ormaquine::LigneReponse&&) override { ++n; }
    size_t n = 0;
};

ormaquine::Recherche* RechercheParDefaut() {
    static std::unique_ptr<ormaquine::Recherche> r = [] {
        const char* d = std::getenv("KB_REP_INSTALL");
        auto recherche = std::make_unique<ormaquine::Recherche>(d != nullptr ? d : "");
        if (recherche->ChargeSourcesDefaut() != ormaquine::kRechercheFaite) recherche.reset();
        return recherche;
    }();
    return r.get();
}

void Requete(benchmark::State& etat, const std::string& texte) {
    ormaquine::Recherche* r = RechercheParDefaut();
    CompteLignes lignes;
    ormaquine::SuiviRecherche suivi;
    for (auto _ : etat) {
        if (r->ExecuteRequete(texte, lignes, suivi) != ormaquine::kRechercheFaite) {
            etat.SkipWithError("la requête a échoué");
            return;
        }
    }
    etat.counters["lignes"] = static_cast<double>(lignes.n);
    etat.counters["mots"] = static_cast<double>(r->DicoCourant()->Mots().size());
}

const char* const kRequeteParDefaut =
    "SRC\n{\n   LXD8;\n}\nMOT\n{\n   LONGUEUR 2-8;\n   LETTRES OBLIGATOIRES \"Q\";\n   SQUELETTE \"-*QU*\";\n"
    "   REGROUPER;\n}\nTRI\n{\n   ENT ASC;\n}\nDST\n{\n  TITRE \"Mots avec Q sans U\";\n  COLONNES ENT MOT DEF;\n}\n";

struct Cas {
    const char* nom;
    const char* texte;
};
const Cas kCas[] = {
    {"LongueurEtLettres", "SRC{LXD8;}\nMOT{LG 7;\nLO \"AE\";\nLI \"Z\";}"},
    {"Tirage", "SRC{LXD8;}\nMOT{LP \"ENRAGES?\";}"},
    {"SqueletteFinal", "SRC{LXD8;}\nMOT{SQ \"*Z\";}"},
    {"SqueletteGroupes", "SRC{LXD8;}\nMOT{SQ \"(*)+S\";}"},
    {"RegexDebutEtFin", "SRC{LXD8;}\nMOT{REGEX \"A.*\";\nREGEX \".*Z\";\n}"},
    // A negated letter set and the same question with the complementary positive set.
    {"RegexEnsembleNie", "SRC{LXD8;}\nMOT{REGEX \".*Q[^U].*\";}"},
    {"RegexEnsemblePositif", "SRC{LXD8;}\nMOT{REGEX \".*Q[A-TV-Z].*\";}"},
    {"SqueletteEnsembleNie", "SRC{LXD8;}\nMOT{SQ \"*Q[-U]*\";}"},
    {"SqueletteEnsemblePositif", "SRC{LXD8;}\nMOT{SQ \"*Q[A-TV-Z]*\";}"},
    {"RegexGenerale", "SRC{LXD8;}\nMOT{REGEX \"(Q|K)U.*S\";}"},
    {"RequeteParDefaut", kRequeteParDefaut},
    {"PrefixeRE", "SRC{LXD8;}\nVAR{PREFIXE \"RE\";}"},
    {"InsererJoker", "SRC{LXD8;}\nVAR{INSERER \"?\";}"},
    {"RemplacerEParJoker", "SRC{LXD8;}\nVAR{REMPLACER \"E,?\";}"},
    // Two jokers inserted, then two letters replaced by one (190,480 rows).
    {"InsererDeuxJokersEtRemplacer", "SRC{LXD8;}\nVAR{INSERER \"??\";\nREMPLACER \"??,?\";}"},
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (RechercheParDefaut() != nullptr) {
        for (const Cas& c : kCas)
            benchmark::RegisterBenchmark(c.nom, Requete, std::string(c.texte))->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
