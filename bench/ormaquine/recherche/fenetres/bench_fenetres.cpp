// The windows of the word search on the default data ($KB_REP_INSTALL), offscreen. Each
// benchmark reports its count of answers (or rows painted) next to the time.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ormaquine/evaluation/listes.h"  // first: the word-list headers in one unit
#include "ormaquine/evaluation/recherche.h"
#include "ormaquine/recherche/fenetres/fenetre.h"
#include "tests/ormaquine/recherche/fenetres/fenetres_ouvertes.h"
#include "tests/plateforme/qt/fenetre_ouverte.h"
#include "ormaquine/recherche/fenetres/ormaquine.h"
#include "plateforme/qt/police_suite.h"

namespace fs = std::filesystem;

namespace {

// The program's windows, found through Qt as a person finds them: the program keeps no
// pointer to them that a test could read.
using essais_ormaquine::Principale;

QApplication& Application() {
    static int argc = 1;
    static char nom[] = "bench";
    static char* argv[] = {nom, nullptr};
    static QApplication* app = [] {
        auto* application = new QApplication(argc, argv);
        plateforme::qt::InstallePoliceSuite();
        return application;
    }();
    return *app;
}

// A folder of its own for the settings file, and a registry naming the install folder.
bool Prepare(benchmark::State& state) {
    const char* install = std::getenv("KB_REP_INSTALL");
    if (install == nullptr) {
        state.SkipWithError("KB_REP_INSTALL n'est pas défini");
        return false;
    }
    static const fs::path dossier = [&] {
        fs::path d = fs::temp_directory_path() / ("bench_ormaquine_" + std::to_string(::getpid()));
        fs::create_directories(d);
        std::ofstream(d / "registre.ini") << "[SOFTWARE\\Vrel\\Kalimbor7.LXD8]\r\nRepInstall=" << install << "\r\n";
        ::setenv("KB_REGISTRE", (d / "registre.ini").c_str(), 1);
        fs::current_path(d);
        return d;
    }();
    Application();
    return true;
}

void Demarrage(benchmark::State& state) {
    if (!Prepare(state)) return;
    for (auto _ : state) {
        if (!CreeFormulaires()) {
            state.SkipWithError("démarrage impossible");
            return;
        }
        QCoreApplication::processEvents();
        state.PauseTiming();
        LibereFormulaires();
        state.ResumeTiming();
    }
}
BENCHMARK(Demarrage)->Unit(benchmark::kMillisecond)->Iterations(5);

void RechercheRapide(benchmark::State& state) {
    if (!Prepare(state) || !CreeFormulaires()) return;
    Principale()->OngletRapide()->EditRapideMot->setText("AEINRST");
    Principale()->ActiveOnglet(TFenetre::kOngletReponses);
    for (auto _ : state) {
        QTest::keyClick(Principale()->OngletRapide()->EditRapideMot, Qt::Key_Return);
        Principale()->Grille()->viewport()->repaint();
    }
    state.counters["reponses"] = static_cast<double>(Principale()->OrdreReponses().size());
    LibereFormulaires();
}
BENCHMARK(RechercheRapide)->Unit(benchmark::kMillisecond);

// One page of a grid of 32,000 rows: a scroll of one page and its repaint.
void PageDeGrille(benchmark::State& state) {
    if (!Prepare(state) || !CreeFormulaires()) return;
    Principale()->resize(1100, 900);
    Principale()->OngletExpert()->MemoRequete->setPlainText("SRC\n{\n\tLXD8;\n}\nMOT\n{\n\tLONGUEUR 7-9;\n}\nDST\n{\n\tCOLONNES MOT LNG TIR ENT DEF;\n}\n");
    Principale()->OngletExpert()->BoutonLancerRequete->click();
    Principale()->ActiveOnglet(TFenetre::kOngletReponses);
    QScrollBar* barre = Principale()->Grille()->verticalScrollBar();
    int sens = 1;
    for (auto _ : state) {
        if (barre->value() + barre->pageStep() > barre->maximum()) sens = -1;
        if (barre->value() - barre->pageStep() < 0) sens = 1;
        barre->setValue(barre->value() + sens * barre->pageStep());
        Principale()->Grille()->viewport()->repaint();
    }
    state.counters["lignes"] = Principale()->Grille()->model()->rowCount();
    state.counters["par_page"] = barre->pageStep();
    LibereFormulaires();
}
BENCHMARK(PageDeGrille)->Unit(benchmark::kMillisecond);

// A heavy query as the player waits for it: every word that takes one more letter somewhere,
// over the whole default list. "FenetreRequeteLourde" is the window's whole run (evaluation,
// answers table, grid and labels, from the click to the painted grid); "EvaluationRequeteLourde"
// is the evaluation alone on the same list, rows kept in memory and nothing drawn. The first
// should stay within 1.5 times the second.
const char* const kRequeteLourde = "SRC\n{\n\tLXD8;\n}\nVAR\n{\n\tINSERER \"?\";\n}\n";

class LignesGardees : public ormaquine::RecepteurReponses {
public:
    void Vide() override { lignes.clear(); }
    void Ajoute(ormaquine::LigneReponse&& l) override { lignes.push_back(std::move(l)); }
    std::vector<ormaquine::LigneReponse> lignes;
};

void EvaluationRequeteLourde(benchmark::State& state) {
    if (!Prepare(state)) return;
    const char* install = std::getenv("KB_REP_INSTALL");
    ormaquine::Recherche r(install);
    if (r.ChargeSourcesDefaut() != ormaquine::kRechercheFaite) {
        state.SkipWithError("liste absente");
        return;
    }
    LignesGardees lignes;
    ormaquine::SuiviRecherche suivi;
    const std::string texte = std::string(kRequeteLourde);
    for (auto _ : state) {
        if (r.ExecuteRequete(texte, lignes, suivi) != ormaquine::kRechercheFaite) {
            state.SkipWithError("la requête a échoué");
            return;
        }
    }
    state.counters["reponses"] = static_cast<double>(r.OrdreReponses().size());
}
BENCHMARK(EvaluationRequeteLourde)->Unit(benchmark::kMillisecond)->Iterations(3);

void FenetreRequeteLourde(benchmark::State& state) {
    if (!Prepare(state) || !CreeFormulaires()) return;
    Principale()->resize(1100, 900);
    Principale()->ActiveOnglet(TFenetre::kOngletRequete);
    Principale()->OngletExpert()->MemoRequete->setPlainText(QString::fromLatin1(kRequeteLourde));
    for (auto _ : state) {
        Principale()->OngletExpert()->BoutonLancerRequete->click();
        Principale()->Grille()->viewport()->repaint();
    }
    state.counters["reponses"] = static_cast<double>(Principale()->OrdreReponses().size());
    LibereFormulaires();
}
BENCHMARK(FenetreRequeteLourde)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
