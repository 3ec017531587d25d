// The word search's heavy work as the player waits for it on a real display (platform xcb; run it
// under Xvfb with openbox: `bash tests/plateforme/qt/avec_openbox.sh bench_ormaquine_ecran`), on
// the default data ($KB_REP_INSTALL).
//
// A heavy query is timed as the player sees it: from the real X click on "Lancer la requête"
// (xdotool; the clock starts when the button press reaches the program) to the first complete
// frame of the view that shows the answers (the grid, or the quick panel after a quick search):
// its paint done, the window's image sent and the X server past it (one pixel read back from
// the screen). Its evaluation alone (the same query over the same list, rows kept in memory,
// nothing drawn) is timed right before it in the same iteration: each of the 10 iterations is
// one pair, so that both see the same load of the machine. Counters: the medians of the
// display's time ("fenetre_ms"), of the evaluation's ("evaluation_ms") and of the pairs' ratio
// ("rapport"), the worst of each ("*_pire"), and the machine's load average when the benchmark
// ends ("charge").
// The spreadsheet save is timed from the click on "Enregistrer" to the progress window closing.
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "ormaquine/evaluation/listes.h"  // first: the word-list headers in one unit
#include "ormaquine/evaluation/recherche.h"
#include "ormaquine/recherche/fenetres/en_cours.h"
#include "ormaquine/recherche/fenetres/fenetre.h"
#include "tests/ormaquine/recherche/fenetres/fenetres_ouvertes.h"
#include "tests/plateforme/qt/fenetre_ouverte.h"
#include "ormaquine/recherche/fenetres/ormaquine.h"
#include "ormaquine/recherche/reglages.h"
#include "plateforme/qt/langue.h"
#include "plateforme/qt/police_suite.h"
#include "plateforme/qt/style_suite.h"

namespace fs = std::filesystem;
using Horloge = std::chrono::steady_clock;

namespace {

// The program's windows, found through Qt as a person finds them: the program keeps no
// pointer to them that a test could read.
using essais_ormaquine::Principale;
using essais_ormaquine::EnCours;

constexpr int kPaires = 10;

double Ms(Horloge::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Mediane(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 == 1 ? v[m] : (v[m - 1] + v[m]) / 2;
}

const fs::path& Dossier() {
    static const fs::path d = [] {
        fs::path p = fs::temp_directory_path() / ("bench_ormaquine_ecran_" + std::to_string(::getpid()));
        fs::create_directories(p);
        return p;
    }();
    return d;
}

// The program as it starts: its fonts, style and French texts, a registry naming the install
// folder, its main window shown and exposed.
bool Demarre(benchmark::State& state) {
    const char* install = std::getenv("KB_REP_INSTALL");
    if (install == nullptr) {
        state.SkipWithError("KB_REP_INSTALL n'est pas défini");
        return false;
    }
    static int argc = 1;
    static char nom[] = "bench_ormaquine_ecran";
    static char* argv[] = {nom, nullptr};
    static QApplication* app = [] {
        auto* a = new QApplication(argc, argv);
        plateforme::qt::InstallePoliceSuite();
        plateforme::qt::InstalleStyleSuite();
        plateforme::qt::InstalleFrancais();
        return a;
    }();
    if (QGuiApplication::platformName() != "xcb") {
        state.SkipWithError("pas d'écran réel : QT_QPA_PLATFORM=xcb sous Xvfb et openbox");
        return false;
    }
    std::ofstream(Dossier() / "registre.ini") << "[SOFTWARE\\Vrel\\Kalimbor7.LXD8]\r\nRepInstall=" << install << "\r\n";
    ::setenv("KB_REGISTRE", (Dossier() / "registre.ini").c_str(), 1);
    fs::current_path(Dossier());
    (void)app;
    if (Principale() == nullptr && !CreeFormulaires()) {
        state.SkipWithError("démarrage impossible");
        return false;
    }
    Principale()->resize(1100, 900);
    Principale()->activateWindow();
    return QTest::qWaitForWindowExposed(Principale());
}

class LignesGardees : public ormaquine::RecepteurReponses {
public:
    void Vide() override { lignes.clear(); }
    void Ajoute(ormaquine::LigneReponse&& l) override { lignes.push_back(std::move(l)); }
    std::vector<ormaquine::LigneReponse> lignes;
};

// The query typed in the expert tab, run by a click inside the program; returns when the
// progress window is gone.
Horloge::duration LanceParClic(const QString& texte) {
    Principale()->ActiveOnglet(TFenetre::kOngletRequete);
    Principale()->OngletExpert()->MemoRequete->setPlainText(texte);
    QCoreApplication::processEvents();
    const auto debut = Horloge::now();
    QTest::mouseClick(Principale()->OngletExpert()->BoutonLancerRequete, Qt::LeftButton);
    while (EnCours()->isVisible()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return Horloge::now() - debut;
}

// The moment the button press reaches the program, and the first paint of a view after the run.
class Temoins : public QObject {
public:
    Temoins(QWidget* bouton, QWidget* vue) : bouton_(bouton), vue_(vue), fenetre_(Principale()), enCours_(EnCours()) {
        bouton_->installEventFilter(this);
        vue_->installEventFilter(this);
    }
    ~Temoins() override {
        bouton_->removeEventFilter(this);
        vue_->removeEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == bouton_ && e->type() == QEvent::MouseButtonPress && !appui) appui = Horloge::now();
        // A paint once the run is over: the answers' first frame.
        if (o == vue_ && e->type() == QEvent::Paint && appui && !fenetre_->LancementEnCours && !enCours_->isVisible())
            peinte = true;
        return false;
    }
    std::optional<Horloge::time_point> appui;
    bool peinte = false;

private:
    QWidget* bouton_;
    QWidget* vue_;
    TFenetre* fenetre_;
    TFenetreEnCours* enCours_;
};

// The query typed in the expert tab and run by a real X click on "Lancer la requête"; returns
// the time from the press reaching the program to the first complete frame of `vue`.
Horloge::duration LanceParClicX(const QString& texte, QWidget* vue) {
    Principale()->ActiveOnglet(TFenetre::kOngletRequete);
    Principale()->OngletExpert()->MemoRequete->setPlainText(texte);
    QCoreApplication::processEvents();
    const QPoint centre = Principale()->OngletExpert()->BoutonLancerRequete->mapToGlobal(Principale()->OngletExpert()->BoutonLancerRequete->rect().center());
    Temoins temoins(Principale()->OngletExpert()->BoutonLancerRequete, vue);
    QProcess::startDetached(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(centre.x()),
                                                         QString::number(centre.y()), QStringLiteral("click"), QStringLiteral("1")});
    const auto limite = Horloge::now() + std::chrono::minutes(2);
    while (!temoins.peinte && Horloge::now() < limite) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    // The window's image flushed by the same turn of the loop as the paint: one pixel of the
    // screen read back is a round trip that the X server answers after drawing it.
    const QPoint coin = vue->mapToGlobal(QPoint(1, 1));
    vue->screen()->grabWindow(0, coin.x(), coin.y(), 1, 1);
    const auto fin = Horloge::now();
    if (!temoins.peinte || !temoins.appui) return Horloge::duration::max();
    return fin - *temoins.appui;
}

double Charge() {
    double c[1] = {0};
    return getloadavg(c, 1) == 1 ? c[0] : -1;
}

// `rapideAvant`: a quick search (the anagrams of RUINERAI) before each heavy query, whose answers
// then fill the quick panel, which comes to the front.
void RequeteEcranReel(benchmark::State& state, const std::string& requete, bool rapideAvant) {
    if (!Demarre(state)) return;
    ormaquine::Recherche seule(std::getenv("KB_REP_INSTALL"));
    if (seule.ChargeSourcesDefaut() != ormaquine::kRechercheFaite) {
        state.SkipWithError("liste absente");
        return;
    }
    LignesGardees lignes;
    ormaquine::SuiviRecherche suivi;
    std::vector<double> fenetre, evaluation, rapports;
    const QString texte = QString::fromLatin1(requete.c_str());
    LanceParClic(texte);  // the lists of the query loaded once, as after the first run
    for (auto _ : state) {
        if (rapideAvant) {
            Principale()->ActiveOnglet(TFenetre::kOngletRapide);
            Principale()->OngletRapide()->EditRapideMot->setText(QStringLiteral("ruinerai"));
            Principale()->OngletRapide()->BoutonsRapides[0]->click();
        }
        QWidget* vue = rapideAvant ? Principale()->OngletRapide()->MemoRapide->viewport() : Principale()->Grille()->viewport();
        // The pair's two runs, the evaluation first, each on a table emptied beforehand.
        const auto e0 = Horloge::now();
        if (seule.ExecuteRequete(requete, lignes, suivi, ormaquine::recherche::OptionsDeRecherche(Principale()->ReglagesCourants())) !=
            ormaquine::kRechercheFaite) {
            state.SkipWithError("la requête a échoué");
            return;
        }
        const double e = Ms(Horloge::now() - e0);
        lignes.Vide();
        const auto d = LanceParClicX(texte, vue);
        if (d == Horloge::duration::max()) {
            state.SkipWithError("les réponses ne sont pas dessinées");
            return;
        }
        const double f = Ms(d);
        state.SetIterationTime(f / 1000.0);
        fenetre.push_back(f);
        evaluation.push_back(e);
        rapports.push_back(f / e);
    }
    state.counters["reponses"] = static_cast<double>(Principale()->OrdreReponses().size());
    state.counters["fenetre_ms"] = Mediane(fenetre);
    state.counters["evaluation_ms"] = Mediane(evaluation);
    state.counters["rapport"] = Mediane(rapports);
    state.counters["fenetre_pire"] = fenetre.empty() ? 0 : *std::max_element(fenetre.begin(), fenetre.end());
    state.counters["evaluation_pire"] = evaluation.empty() ? 0 : *std::max_element(evaluation.begin(), evaluation.end());
    state.counters["rapport_pire"] = rapports.empty() ? 0 : *std::max_element(rapports.begin(), rapports.end());
    state.counters["charge"] = Charge();
    if (rapideAvant) state.counters["lignes_panneau"] = Principale()->OngletRapide()->MemoRapide->NbLignes();
}

// INSERER "?": 223,386 answers; INSERER "??" then REMPLACER "??,?": 190,480 answers; INSERER "?"
// after a quick search.
BENCHMARK_CAPTURE(RequeteEcranReel, InsererJoker, "SRC\n{\n\tLXD8;\n}\nVAR\n{\n\tINSERER \"?\";\n}\n", false)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kPaires);
BENCHMARK_CAPTURE(RequeteEcranReel, InsererDeuxJokersEtRemplacer,
                  "SRC\n{\n\tLXD8;\n}\nVAR\n{\n\tINSERER \"??\";\n\tREMPLACER \"??,?\";\n}\n", false)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kPaires);
BENCHMARK_CAPTURE(RequeteEcranReel, RapidePuisInsererJoker, "SRC\n{\n\tLXD8;\n}\nVAR\n{\n\tINSERER \"?\";\n}\n", true)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kPaires);

// The answers of INSERER "?" saved as a spreadsheet: its 32,000 first rows, the usual columns.
void ClasseurEcranReel(benchmark::State& state) {
    if (!Demarre(state)) return;
    LanceParClic("SRC\n{\n\tLXD8;\n}\nVAR\n{\n\tINSERER \"?\";\n}\n");
    const QString chemin = QString::fromStdString((Dossier() / "reponses.xlsx").string());
    Principale()->DemandeFichier = [&](bool, const QString&, const QString&, const QString&, QString* filtre) {
        if (filtre != nullptr) *filtre = QStringLiteral("Fichier Excel (*.xlsx)");
        return chemin;
    };
    Principale()->ActiveOnglet(TFenetre::kOngletReponses);
    auto* bouton = Principale()->findChild<QPushButton*>("BitBtnReponsesEnregistrer");
    std::vector<double> temps;
    for (auto _ : state) {
        QCoreApplication::processEvents();
        const auto debut = Horloge::now();
        QTest::mouseClick(bouton, Qt::LeftButton);
        while (EnCours()->isVisible()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        const double t = Ms(Horloge::now() - debut);
        state.SetIterationTime(t / 1000.0);
        temps.push_back(t);
    }
    state.counters["lignes"] = std::min<double>(32000, static_cast<double>(Principale()->OrdreReponses().size()));
    state.counters["mediane_ms"] = Mediane(temps);
    state.counters["octets"] = static_cast<double>(fs::file_size(chemin.toStdString()));
    Principale()->DemandeFichier = nullptr;
}
BENCHMARK(ClasseurEcranReel)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kPaires);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    LibereFormulaires();
    fs::remove_all(Dossier());
    return 0;
}
