// Start of the arbitration program to its shown main window on the full default word list
// (locks, players file check, parameters, the last game replayed, the list loaded, the main
// window built, laid out and shown; no splash), and the redraw of the board at a move.
// Each benchmark prints the number of tiles drawn or of words in the list next to its time.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>

#include "arbitrage/session/fenetres/arbitre.h"
#include "arbitrage/session/fenetres/plateau.h"
#include "arbitrage/session/fenetres/programme.h"
#include "plateforme/ini.h"
#include "plateforme/qt/police_suite.h"

namespace {

namespace fs = std::filesystem;
using namespace zozodurad;
using namespace zozodurad::fenetres;

// A program folder of the benchmark's own over the default data, with a game of 12 tables.
struct Dossier {
    fs::path chemin;
    Dossier() {
        const char* install = std::getenv("KB_REP_INSTALL");
        if (install == nullptr) return;
        std::string modele = (fs::temp_directory_path() / "zozodurad-bench-XXXXXX").string();
        if (::mkdtemp(modele.data()) == nullptr) return;
        chemin = modele;
        fs::create_symlink(fs::path(install) / "Razuvir", chemin / "Razuvir");
        fs::create_symlink(fs::path(install) / "son", chemin / "son");
        fs::copy(fs::path(install) / "Paramètres", chemin / "Paramètres", fs::copy_options::recursive);
        fs::create_directories(chemin / "Fédé");
        std::ofstream(chemin / "Fédé/Joueurs.csv");
        fs::create_directories(chemin / "run");
        ::chmod((chemin / "run").c_str(), 0700);
        ::setenv("XDG_RUNTIME_DIR", (chemin / "run").c_str(), 1);
        fs::create_directories(chemin / "Parties");
        Partie p;
        AppliqueParametres(p, parametres::ParametresParDefaut());
        p.regles.type = TypePartie::Club;
        p.nbTables = p.nbInscrits = 12;
        p.EcritFichier((chemin / "Parties/Banc.CLP").c_str());
        Reglages r;
        r.cheminPartie = "Parties/Banc.CLP";
        plateforme::FichierIni ini((chemin / "Zozodurad.INI").string(), plateforme::CodageIni::Utf8);
        fichiers::EcritReglages(ini, r);
        ini.Enregistre();
    }
    ~Dossier() {
        std::error_code e;
        if (!chemin.empty()) fs::remove_all(chemin, e);
    }
};

Dossier& LeDossier() {
    static Dossier d;
    return d;
}

// Ten moves, each the top, played on the session.
void JoueDixCoups(SessionArbitrage& s) {
    struct Oui : ServicesDialogue {
        bool Question(std::string_view, std::string_view) override { return true; }
        void Message(std::string_view, std::string_view, Icone) override {}
    } oui;
    s.ChoisitHorlogeTirage([] { return int64_t(31415); });
    for (int i = 0; i < 10; ++i) {
        s.DebutTirage();
        if (s.TirageAuto() != ResultatTirage::Tire) break;
        const std::string rack(s.SacDuJeu().chevalet.lettres, strnlen(s.SacDuJeu().chevalet.lettres, kTailleTirage));
        s.VerifieTirage(rack, oui);
        s.FinTirage();
        if (s.ChercheCoup()) break;
        s.JoueLigne(0);
    }
}

// Starts the program to its shown main window at every iteration (the close is not timed).
// Returns the value `compte` reads of the last start.
double MesureDemarrages(benchmark::State& state, const Dossier& d, const std::function<double(Programme&)>& compte) {
    const fs::path courant = fs::current_path();
    double valeur = 0;
    for (auto _ : state) {
        Programme p;
        if (Demarre(p, d.chemin.string(), (d.chemin / "Zozodurad.INI").string(), false) != 0) {
            state.SkipWithError("démarrage impossible");
            break;
        }
        QApplication::processEvents();
        valeur = compte(p);
        state.PauseTiming();
        p.fenetre.reset();
        p.session.reset();
        p.verrou.reset();
        fs::current_path(courant);
        state.ResumeTiming();
    }
    return valeur;
}

void Demarrage(benchmark::State& state) {
    Dossier& d = LeDossier();
    if (d.chemin.empty()) {
        state.SkipWithError("KB_REP_INSTALL n'est pas défini");
        return;
    }
    state.counters["noeuds"] = MesureDemarrages(state, d, [](Programme& p) { return double(p.session->ListeDeMots().NbNoeuds()); });
}
BENCHMARK(Demarrage)->Unit(benchmark::kMillisecond)->Iterations(10);

// The same start on a game of ten moves, which is replayed (each move searched again).
void DemarrageMiPartie(benchmark::State& state) {
    Dossier& d = LeDossier();
    if (d.chemin.empty()) {
        state.SkipWithError("KB_REP_INSTALL n'est pas défini");
        return;
    }
    const fs::path courant = fs::current_path();
    {
        Programme p;
        if (Demarre(p, d.chemin.string(), (d.chemin / "Zozodurad.INI").string(), false) != 0) {
            state.SkipWithError("démarrage impossible");
            return;
        }
        JoueDixCoups(*p.session);
        p.session->Sauve();
        p.fenetre.reset();
    }
    fs::current_path(courant);
    state.counters["coups"] = MesureDemarrages(state, d, [](Programme& p) { return double(p.session->PartieEnCours().coupCourant); });
}
BENCHMARK(DemarrageMiPartie)->Unit(benchmark::kMillisecond)->Iterations(10);

void RedessinPlateau(benchmark::State& state) {
    Dossier& d = LeDossier();
    if (d.chemin.empty()) {
        state.SkipWithError("KB_REP_INSTALL n'est pas défini");
        return;
    }
    Programme p;
    if (Demarre(p, d.chemin.string(), (d.chemin / "Zozodurad.INI").string(), false) != 0) {
        state.SkipWithError("démarrage impossible");
        return;
    }
    SessionArbitrage& s = *p.session;
    if (s.PartieEnCours().coupCourant == 0) JoueDixCoups(s);
    p.fenetre->resize(1280, 900);
    QApplication::processEvents();
    Quadrimier* q = p.fenetre->Plateau();
    QPixmap image(q->size());
    int tuiles = 0;
    for (const Case& c : s.MoteurDuJeu().grille.cases) tuiles += c.Occupee() ? 1 : 0;
    for (auto _ : state) {
        q->AfficheGrilleAuCoup(s.PartieEnCours().coupCourant);
        q->render(&image);
        benchmark::DoNotOptimize(image.cacheKey());
    }
    state.counters["tuiles"] = double(tuiles);
    state.counters["case"] = double(q->Geo().tailleCase);
    p.fenetre.reset();
    p.session.reset();
}
BENCHMARK(RedessinPlateau)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform says at every window that it cannot raise it: noise here.
    static const QtMessageHandler precedent = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& contexte, const QString& message) {
        if (!message.startsWith(QLatin1String("This plugin does not support"))) precedent(type, contexte, message);
    });
    QApplication app(argc, argv);
    plateforme::qt::InstallePoliceSuite();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
