// The trainer's window on the installed list (KB_REP_INSTALL), offscreen: the start to a shown
// main form (settings, parameter block, word list, saved lists, records, tile pictures, layout)
// with a list of draws in progress and with its first preparation, then a repaint of the training
// tab in the middle of a draw. Each prints the solutions of the draw shown as its signature.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "pelorn/training/fenetres/ecran.h"
#include "plateforme/qt/places.h"

using namespace pelorn;
namespace fs = std::filesystem;

namespace {

fs::path g_programme;

// The parameter block and the list of draws as a restart finds them (nbCherches 1) or as the
// first start does (0: the draws are prepared).
void PrepareDossier(int32_t nbCherches) {
    ParametresPelorn p((g_programme / "Param\xC3\xA8tres/Standard.Trivo").string());
    p.bloc.FixeOctet(champ::OrdreSequentiel, 1);
    p.bloc.FixeOctet(champ::SansChrono, 1);  // the repaint's ticks never end the draw
    p.bloc.FixeEntier(champ::NbCherches, nbCherches);
    p.bloc.FixeEntier(champ::NbRestants, 2);
    p.Ecrit();
    EcritListe((g_programme / kFichierTravail).string(), {"AEINRST", "AEIMR"});
}

void Demarrage(benchmark::State& etat, int32_t nbCherches) {
    int solutions = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        PrepareDossier(nbCherches);
        etat.ResumeTiming();
        TEcran ecran;
        ecran.resize(1100, 800);
        ecran.show();
        QApplication::processEvents();
        etat.PauseTiming();
        ecran.ActionNewExecute();
        solutions = static_cast<int>(ecran.Cycle().Solutions().solutions.size());
        ecran.hide();
        etat.ResumeTiming();
    }
    etat.counters["solutions"] = solutions;
}

void Repeint(benchmark::State& etat) {
    PrepareDossier(1);
    TEcran ecran;
    ecran.resize(1100, 800);
    ecran.show();
    ecran.ActionNewExecute();
    for (char c : ecran.Cycle().Solutions().solutions[0].mot) ecran.Cycle().Touche(c);
    QWidget* onglet = ecran.findChild<QWidget*>(QStringLiteral("TabJeu"));
    for (auto _ : etat) {
        ecran.ChronoTimer();  // the countdown's tick brings every control in line with the draw
        QPixmap image = onglet->grab();
        benchmark::DoNotOptimize(image);
    }
    etat.counters["solutions"] = static_cast<double>(ecran.Cycle().Solutions().solutions.size());
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The offscreen platform says at every window that it cannot raise or grab: noise.
    static const QtMessageHandler precedent = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& contexte, const QString& message) {
        if (!message.startsWith(QLatin1String("This plugin does not support"))) precedent(type, contexte, message);
    });
    const char* install = std::getenv("KB_REP_INSTALL");
    if (install == nullptr || !fs::exists(fs::path(install) / "Razuvir")) {
        std::fprintf(stderr, "KB_REP_INSTALL ne contient pas de liste : rien \xC3\xA0 mesurer.\n");
        return 0;
    }
    g_programme = fs::temp_directory_path() / ("kb-bench-pelorn-" + std::to_string(::getpid()));
    fs::create_directories(g_programme / "Trivo");
    fs::create_directories(g_programme / "Param\xC3\xA8tres");
    fs::create_directory_symlink(fs::path(install) / "Razuvir", g_programme / "Razuvir");
    for (const char* d : {"LXD8 Complet", "LXD8 R\xC3\xA9" "duit"})
        if (fs::exists(fs::path(install) / "Trivo" / d))
            fs::create_directory_symlink(fs::path(install) / "Trivo" / d, g_programme / "Trivo" / d);
    fs::current_path(g_programme);
    plateforme::qt::FixeFichierReglages((g_programme / "Pelorn.ini").string());

    benchmark::RegisterBenchmark("D\xC3\xA9marrage, liste de tirages en cours", Demarrage, 1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Premier d\xC3\xA9marrage, tirages pr\xC3\xA9par\xC3\xA9s", Demarrage, 0)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Repeint de l'onglet Entra\xC3\xAEnement", Repeint)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(g_programme);
    return 0;
}
