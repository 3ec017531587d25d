// Paint of a screen-sized window of tabs and group boxes (the trainer's main window is made so),
// offscreen into a picture of the display's format, with Qt's default style and with the suite's
// (a new one each time, as at a program's first paint, with or without its small drawings kept
// from an earlier start, and a used one); then the frames alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "plateforme/qt/police_suite.h"
#include "plateforme/qt/style_suite.h"

namespace {

// Only the top widget is returned for the caller to own. Each page, box and layout is handed to a
// Qt parent through addTab, addWidget or a layout's constructor, and dies with it, so none of them
// may be deleted separately.
std::unique_ptr<QTabWidget> Fenetre() {
    auto onglets = std::make_unique<QTabWidget>();
    auto* page = new QWidget;
    auto* disposition = new QVBoxLayout(page);
    auto* tirage = new QGroupBox(QStringLiteral("Cherchez un nouveau tirage"));
    new QVBoxLayout(tirage);
    tirage->layout()->addWidget(new QLabel(QStringLiteral("Tirage inconnu")));
    auto* options = new QGroupBox(QStringLiteral("Options"));
    auto* dansOptions = new QVBoxLayout(options);
    auto* interieur = new QTabWidget;
    interieur->addTab(new QWidget, QStringLiteral("Base de mots utilisée"));
    interieur->addTab(new QWidget, QStringLiteral("Composition des tirages"));
    dansOptions->addWidget(interieur);
    disposition->addWidget(new QWidget, 1);
    disposition->addWidget(tirage, 2);
    disposition->addWidget(options, 3);
    // Only the first tab gets the filled page; the others are bare. QTabWidget shows the first tab
    // added, so that page is the one painted.
    for (const char* nom : {"Entraînement", "Recherches sur un tirage", "Paramètres", "Scores", "Fichiers"})
        onglets->addTab(nom == std::string_view("Entraînement") ? page : new QWidget, QString::fromUtf8(nom));
    onglets->resize(1920, 1040);
    onglets->show();
    // Pending show, resize and layout events are handled here, so that their cost does not fall
    // into the first timed paint.
    QApplication::processEvents();
    return onglets;
}

// The style comes as a function rather than an object because QApplication::setStyle takes
// ownership and deletes the style it replaces: every iteration needs a fresh one.
void Peint(benchmark::State& etat, QStyle* (*style)()) {
    auto fenetre = Fenetre();
    QImage image(fenetre->size(), QImage::Format_RGB32);
    for (auto _ : etat) {
        // Changing the style makes Qt polish the widgets again and post events. Both happen with
        // the clock stopped, which leaves only render() in the measure.
        etat.PauseTiming();
        QApplication::setStyle(style());
        QApplication::processEvents();
        etat.ResumeTiming();
        fenetre->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The style is set once, before the window is built, and one untimed render comes before the loop.
// Work a style does only at its first paint is thus left out, unlike in Peint.
void PeintUse(benchmark::State& etat, QStyle* (*style)()) {
    QApplication::setStyle(style());
    auto fenetre = Fenetre();
    QImage image(fenetre->size(), QImage::Format_RGB32);
    fenetre->render(&image);
    for (auto _ : etat) {
        fenetre->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The style is not given to the application, so the unique_ptr must delete it. The painter is
// opened and closed in each iteration and its cost is part of the result.
void CadreOnglets(benchmark::State& etat, QStyle* (*style)()) {
    std::unique_ptr<QStyle> s(style());
    QImage image(1920, 1080, QImage::Format_RGB32);
    QStyleOptionTabWidgetFrame o;
    // Rows 24 to 1063, which stay inside the 1080 rows of the image.
    o.rect = QRect(0, 24, 1920, 1040);
    o.state = QStyle::State_Enabled | QStyle::State_Active;
    for (auto _ : etat) {
        QPainter p(&image);
        s->drawPrimitive(QStyle::PE_FrameTabWidget, &o, &p);
    }
}

void CadreBoite(benchmark::State& etat, QStyle* (*style)()) {
    std::unique_ptr<QStyle> s(style());
    QImage image(1920, 1080, QImage::Format_RGB32);
    QGroupBox boite(QStringLiteral("Options"));
    QStyleOptionFrame o;
    // initFrom copies the state, palette and font metrics of the box, but also its rectangle; the
    // wanted size must therefore be set after it.
    o.initFrom(&boite);
    o.rect = QRect(10, 10, 1900, 400);
    for (auto _ : etat) {
        QPainter p(&image);
        s->drawPrimitive(QStyle::PE_FrameGroupBox, &o, &p, &boite);
    }
}

QStyle* Fusion() { return QStyleFactory::create(QStringLiteral("fusion")); }
QStyle* Suite() { return new plateforme::qt::StyleSuite; }
// The key is the same at each call, so that a new style can find again what an earlier one kept
// under it.
QStyle* SuiteGardee() {
    auto* s = new plateforme::qt::StyleSuite;
    s->GardeDessins("empreinte du banc");
    return s;
}

// A new style each time whose small drawings were kept by an earlier one (in a run-time folder of
// the benchmark's own).
void PeintGarde(benchmark::State& etat) {
    namespace fs = std::filesystem;
    // mkdtemp writes the final name over the X characters, hence a modifiable string and data().
    std::string dossier = (fs::temp_directory_path() / "kb-banc-style-XXXXXX").string();
    if (::mkdtemp(dossier.data()) == nullptr) {
        etat.SkipWithError("dossier temporaire");
        return;
    }
    const char* avant = std::getenv("XDG_RUNTIME_DIR");
    // The value is copied because setenv may invalidate the pointer from getenv. Afterwards that
    // pointer only serves to tell an unset variable from an empty one.
    const std::string ancien = avant != nullptr ? avant : "";
    ::setenv("XDG_RUNTIME_DIR", dossier.c_str(), 1);
    {
        auto fenetre = Fenetre();
        QImage image(fenetre->size(), QImage::Format_RGB32);
        // This style paints once, untimed, to fill the folder that the styles of the loop start
        // from.
        QApplication::setStyle(SuiteGardee());
        QApplication::processEvents();
        fenetre->render(&image);  // keeps them
        for (auto _ : etat) {
            etat.PauseTiming();
            QApplication::setStyle(SuiteGardee());
            QApplication::processEvents();
            etat.ResumeTiming();
            fenetre->render(&image);
            benchmark::DoNotOptimize(image.constBits());
        }
    }
    if (avant != nullptr) ::setenv("XDG_RUNTIME_DIR", ancien.c_str(), 1);
    else ::unsetenv("XDG_RUNTIME_DIR");
    fs::remove_all(dossier);
}

BENCHMARK_CAPTURE(Peint, fusion, Fusion)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Peint, suite_neuf, Suite)->Unit(benchmark::kMicrosecond);
// The explicit name lists this result beside those of Peint, so one filter on "Peint/" selects all
// three.
BENCHMARK(PeintGarde)->Name("Peint/suite_neuf_dessins_gardes")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PeintUse, fusion, Fusion)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PeintUse, suite, Suite)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CadreOnglets, fusion, Fusion)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CadreOnglets, suite, Suite)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CadreBoite, fusion, Fusion)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CadreBoite, suite, Suite)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin while QApplication is being constructed, so the variable must
    // be set before. A value chosen by the user is kept.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Widgets need a live QApplication, which is why main is written out: the application must
    // exist before a benchmark runs.
    QApplication application(argc, argv);
    plateforme::qt::InstallePoliceSuite();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
