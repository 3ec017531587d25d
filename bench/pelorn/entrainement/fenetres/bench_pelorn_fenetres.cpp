// The trainer's window on the installed list (KB_REP_INSTALL), offscreen: the start to a shown
// main form (settings, parameter block, saved lists, records, layout, and what the first events
// bring: the word list, the draws, the tile pictures come once its first frame is painted) with a
// list of draws in progress and with its first preparation, then a repaint of the training
// tab in the middle of a draw, and 40 next draws in a row as the player asks for them (Enter on the
// focused control, the window painted). Each prints the solutions of the draw shown as its
// signature.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <QTest>

#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>

#include "bench/pelorn/entrainement/fenetres/dossier_banc.h"
#include "pelorn/entrainement/fenetres/ecran.h"
#include "plateforme/qt/places.h"
#include "plateforme/qt/police_suite.h"

using namespace pelorn;
namespace fs = std::filesystem;

namespace {

fs::path g_programme;
fs::path g_install;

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
        ecran.OngletEntrainement().ChronoTimer();  // the countdown's tick brings every control in line with the draw
        QPixmap image = onglet->grab();
        benchmark::DoNotOptimize(image);
    }
    etat.counters["solutions"] = static_cast<double>(ecran.Cycle().Solutions().solutions.size());
}

double TempsProcesseurMs();

// The main form built and shown (settings, lists, every control and its layout, the show's polish
// and layout), up to what its first frame paints, with a list of draws in progress. With kept
// sizes, those of the options pages not shown at start are read from a file an earlier start kept
// (as the program keeps them in its run-time folder); without, those pages are measured as they are
// built. The processor time of this thread in the counter.
void ConstructionFenetre(benchmark::State& etat, bool gardees) {
    const TaillesOptionsGardees garde{gardees ? (g_programme / "options.tailles").string() : std::string(), "empreinte"};
    PrepareDossier(1);
    {
        // An earlier start: the sizes kept.
        TEcran ecran(nullptr, {}, garde);
    }
    double cpu = 0;
    int n = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        PrepareDossier(1);
        etat.ResumeTiming();
        const double debut = TempsProcesseurMs();
        auto ecran = std::make_unique<TEcran>(nullptr, std::function<void(TEcran&)>{}, garde);
        ecran->resize(1100, 800);
        ecran->show();
        cpu += TempsProcesseurMs() - debut;
        ++n;
        etat.PauseTiming();
        ecran.reset();
        QApplication::processEvents();
        etat.ResumeTiming();
    }
    etat.counters["cpu_ms"] = n ? cpu / n : 0;
}

// The instructions this thread runs, where the processor and the kernel let them be counted (not
// on a virtual machine without counters: the counters are then left out).
class CompteurInstructions {
public:
    CompteurInstructions() {
        perf_event_attr a{};
        a.type = PERF_TYPE_HARDWARE;
        a.size = sizeof a;
        a.config = PERF_COUNT_HW_INSTRUCTIONS;
        a.exclude_kernel = 1;
        a.exclude_hv = 1;
        fd_ = static_cast<int>(::syscall(SYS_perf_event_open, &a, 0, -1, -1, 0));
        if (fd_ >= 0) ::ioctl(fd_, PERF_EVENT_IOC_ENABLE, 0);
    }
    ~CompteurInstructions() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool Disponible() const { return fd_ >= 0; }
    uint64_t Lit() const {
        uint64_t n = 0;
        if (fd_ < 0 || ::read(fd_, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) return 0;
        return n;
    }

private:
    int fd_ = -1;
};

double TempsProcesseurMs() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Enter on the focused control, then the events until the window is painted, with what the draw
// posted for later (the periodic save of the list of draws, which runs once the window has painted
// the new draw). On its own, so that an instruction count under
// callgrind can be limited to it: --toggle-collect='*DemandeTirage*'.
[[gnu::noinline]] void DemandeTirage(QWidget* focus) {
    QTest::keyClick(focus, Qt::Key_Return);
    QApplication::processEvents();
}

// The next draw as the player waits for it: Enter on the control that has the focus (the
// "Chercher un nouveau tirage" button once a draw has ended), then the event loop until the window
// has painted the new draw (the rack, the solution places, the counters, the information panel,
// the clock), 40 draws in a row of the installed 7-letter list with the default options. Between
// two draws, outside the measure, the clock ticks once and Escape abandons the draw, as a player
// who gives up after a second does. The mean and the slowest draw, in time, processor time and
// instructions.
void TiragesSuivants(benchmark::State& etat) {
    const ListeTirages liste = bancs_pelorn::TiragesInstalles(g_install);
    if (liste.size() < 121) {  // (3 times 40, after the one searched already)
        etat.SkipWithError("pas assez de tirages de 7 lettres install\xC3\xA9s");
        return;
    }
    bancs_pelorn::SessionEnOrdre(g_programme, liste);
    TEcran ecran;
    ecran.resize(1024, 740);
    ecran.show();
    ecran.activateWindow();
    QApplication::setActiveWindow(&ecran);
    QApplication::processEvents();
    // The rest of the start, which the window runs once its first frame is up: the player's first
    // draw comes after it.
    ecran.FinitDemarrage();
    QApplication::processEvents();
    const CompteurInstructions instructions;
    double pire = 0, total = 0, pireCpu = 0, totalCpu = 0, pireInstr = 0, totalInstr = 0;
    int n = 0;
    int solutions = 0;
    for (auto _ : etat) {
        for (int i = 0; i < 40; ++i) {
            QWidget* focus = QApplication::focusWidget();
            if (focus == nullptr || ecran.Cycle().EnCours()) {
                etat.SkipWithError("pas de tirage demandable au clavier");
                return;
            }
            const auto debut = std::chrono::steady_clock::now();
            const double debutCpu = TempsProcesseurMs();
            const uint64_t debutInstr = instructions.Lit();
            DemandeTirage(focus);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
            const double cpu = TempsProcesseurMs() - debutCpu;
            const double instr = static_cast<double>(instructions.Lit() - debutInstr);
            etat.PauseTiming();
            if (!ecran.Cycle().EnCours()) {
                etat.SkipWithError("Entr\xC3\xA9" "e n'a pas donn\xC3\xA9 de tirage");
                return;
            }
            pire = std::max(pire, ms), total += ms;
            pireCpu = std::max(pireCpu, cpu), totalCpu += cpu;
            pireInstr = std::max(pireInstr, instr), totalInstr += instr;
            ++n;
            solutions += static_cast<int>(ecran.Cycle().Solutions().solutions.size());
            ecran.OngletEntrainement().ChronoTimer();  // a second of play: the clock's tick
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QApplication::processEvents();
            etat.ResumeTiming();
        }
    }
    etat.counters["pire_ms"] = pire;
    etat.counters["moyenne_ms"] = n ? total / n : 0;
    etat.counters["pire_cpu_ms"] = pireCpu;
    etat.counters["moyenne_cpu_ms"] = n ? totalCpu / n : 0;
    if (instructions.Disponible()) {
        etat.counters["pire_Minstr"] = pireInstr / 1e6;
        etat.counters["moyenne_Minstr"] = n ? totalInstr / n / 1e6 : 0;
    }
    etat.counters["solutions"] = static_cast<double>(solutions) / std::max(n, 1) * 40;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    plateforme::qt::InstallePoliceSuite();
    // The offscreen platform says at every window that it cannot raise or grab: noise.
    static const QtMessageHandler precedent = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& contexte, const QString& message) {
        if (!message.startsWith(QLatin1String("This plugin does not support"))) precedent(type, contexte, message);
    });
    g_programme = bancs_pelorn::DossierBanc("kb-bench-pelorn", g_install);
    if (g_programme.empty()) return 0;

    benchmark::RegisterBenchmark("D\xC3\xA9marrage, liste de tirages en cours", Demarrage, 1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Premier d\xC3\xA9marrage, tirages pr\xC3\xA9par\xC3\xA9s", Demarrage, 0)
        ->Unit(benchmark::kMillisecond);
    for (bool gardees : {false, true})
        benchmark::RegisterBenchmark(gardees ? "Construction de la fen\xC3\xAAtre, tailles gard\xC3\xA9" "es"
                                             : "Construction de la fen\xC3\xAAtre, pages mesur\xC3\xA9" "es",
                                     ConstructionFenetre, gardees)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Repeint de l'onglet Entra\xC3\xAEnement", Repeint)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("40 tirages suivants par Entr\xC3\xA9" "e, fen\xC3\xAAtre repeinte", TiragesSuivants)
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
    return bancs_pelorn::LanceEtNettoie(argc, argv, g_programme);
}
