// The next draw as the player sees it, on the real window system (Qt's xcb platform): from the key
// event that asks for it (Enter, a real X key sent by xdotool to the window that has the focus) to
// the end of the window's next frame that shows the new draw (the frame painted, handed to the
// display, and the display's answer to a request sent after it), for 40 draws in a row of the
// installed 7-letter list; beside it the same measure for an empty Qt window whose key handler
// changes the text of a label (the reference). After each frame, the window is watched for half a
// second: a widget painted then is a second repaint of the same draw (counted, and named on the
// error output; the blinking caret of the answer box is left out, and the clock's first tick comes
// a second after the draw).
//
//   bash tests/plateforme/qt/avec_openbox.sh build/release/bench/pelorn/entrainement/fenetres/bench_pelorn_ecran
//
// Counters: mediane_ms, pire_ms (of 40), seconds_repeints (draws repainted again within 0.5 s).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/pelorn/entrainement/fenetres/dossier_banc.h"
#include "pelorn/entrainement/fenetres/ecran.h"
#include "plateforme/qt/places.h"
#include "plateforme/qt/police_suite.h"

using namespace pelorn;
namespace fs = std::filesystem;
using Horloge = std::chrono::steady_clock;

namespace {

fs::path g_programme;
fs::path g_install;

// The application, which notes when a key press reaches it and when the measured window has
// painted a frame and handed it to the display.
class ApplicationMesuree : public QApplication {
public:
    using QApplication::QApplication;
    QObject* fenetre = nullptr;
    bool attendTouche = false;
    bool attendImage = false;
    Horloge::time_point touche, image;
    int images = 0;
    // Widgets of the window painted again since the frame, the caret of a text box left out.
    bool guetteRepeint = false;
    QStringList repeints;

    bool notify(QObject* destinataire, QEvent* e) override {
        const QEvent::Type type = e->type();
        if (type == QEvent::KeyPress && attendTouche) {
            attendTouche = false;
            touche = Horloge::now();
            const bool fait = QApplication::notify(destinataire, e);
            // The handler has run: the next frame is the one that shows what it changed.
            attendImage = true;
            return fait;
        }
        if (type == QEvent::Paint && guetteRepeint) {
            auto* w = qobject_cast<QWidget*>(destinataire);
            // The caret blinking in the focused text box paints it and what lies under it.
            const QWidget* saisie = qobject_cast<QLineEdit*>(focusWidget());
            const QRect peint(w != nullptr ? w->mapTo(w->window(), static_cast<QPaintEvent*>(e)->rect().topLeft()) : QPoint(),
                              static_cast<QPaintEvent*>(e)->rect().size());
            const bool curseur = saisie != nullptr && QRect(saisie->mapTo(saisie->window(), QPoint()), saisie->size()).contains(peint);
            if (w != nullptr && w->window() == fenetre && !curseur) repeints << w->objectName();
        }
        const bool fait = QApplication::notify(destinataire, e);
        if (type == QEvent::UpdateRequest && destinataire == fenetre) {
            ++images;
            if (attendImage) {
                attendImage = false;
                SynchroniseAffichage();
                image = Horloge::now();
            }
        }
        return fait;
    }

    // The display has handled every request sent so far (the frame's picture among them) once it
    // answers one sent now.
    static void SynchroniseAffichage() {
        auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        if (x11 == nullptr) return;
        xcb_connection_t* c = x11->connection();
        free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
};

ApplicationMesuree* App() { return static_cast<ApplicationMesuree*>(qApp); }

// A key sent through the display by xdotool, started without copying this process: a fork of a
// program that holds its word graphs would leave every page it then writes to fault once, in the
// draw being measured, which a key from the keyboard never costs. The process id, or -1.
pid_t LanceTouche(const char* touche) {
    char programme[] = "xdotool", commande[] = "key";
    std::string t(touche);
    char* arguments[] = {programme, commande, t.data(), nullptr};
    pid_t pid = -1;
    return posix_spawnp(&pid, programme, nullptr, nullptr, arguments, environ) == 0 ? pid : -1;
}

// xdotool's key, waited for.
void Touche(const char* touche) {
    const pid_t pid = LanceTouche(touche);
    if (pid > 0) waitpid(pid, nullptr, 0);
}

bool Attends(const std::function<bool()>& condition, int ms) {
    for (int t = 0; t < ms; t += 2) {
        if (condition()) return true;
        QTest::qWait(2);
    }
    return condition();
}

double Mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// One key sent through the display to the focused window, then its frame waited for; the
// milliseconds from the key's arrival to the frame's end (negative when none came), and whether
// the window painted again within half a second.
double UneMesure(QWidget& w, const char* touche, bool& secondeImage) {
    ApplicationMesuree* a = App();
    a->fenetre = &w;
    a->attendTouche = true;
    a->attendImage = false;
    const pid_t envoi = LanceTouche(touche);
    const bool vue = Attends([a] { return !a->attendTouche && !a->attendImage; }, 10000);
    if (envoi > 0) waitpid(envoi, nullptr, 0);
    if (!vue) return -1;
    const double ms = std::chrono::duration<double, std::milli>(a->image - a->touche).count();
    a->repeints.clear();
    a->guetteRepeint = true;
    QTest::qWait(500);
    a->guetteRepeint = false;
    secondeImage = !a->repeints.isEmpty();
    if (secondeImage) std::fprintf(stderr, "repeint : %s\n", qPrintable(a->repeints.join(QLatin1Char(' '))));
    return ms;
}

void Rapporte(benchmark::State& etat, const std::vector<double>& mesures, int secondes) {
    etat.counters["mediane_ms"] = Mediane(mesures);
    etat.counters["pire_ms"] = mesures.empty() ? 0 : *std::max_element(mesures.begin(), mesures.end());
    etat.counters["seconds_repeints"] = secondes;
    etat.counters["mesures"] = static_cast<double>(mesures.size());
}

// The reference: an empty main window whose label shows the number of keys pressed.
class FenetreVide : public QWidget {
public:
    FenetreVide() {
        auto* v = new QVBoxLayout(this);
        label_ = new QLabel(QStringLiteral("0"));
        v->addWidget(label_);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void keyPressEvent(QKeyEvent*) override { label_->setText(QString::number(++n_)); }

private:
    QLabel* label_;
    int n_ = 0;
};

void Reference(benchmark::State& etat) {
    FenetreVide f;
    f.resize(1024, 740);
    f.show();
    if (!QTest::qWaitForWindowActive(&f, 10000)) return etat.SkipWithError("fen\xC3\xAAtre jamais active");
    f.setFocus();
    QTest::qWait(300);
    std::vector<double> mesures;
    int secondes = 0;
    for (auto _ : etat) {
        for (int i = 0; i < 40; ++i) {
            bool seconde = false;
            const double ms = UneMesure(f, "Return", seconde);
            if (ms < 0) return etat.SkipWithError("pas d'image apr\xC3\xA8s la touche");
            mesures.push_back(ms);
            secondes += seconde;
        }
    }
    Rapporte(etat, mesures, secondes);
}

// 40 draws of the installed 7-letter draws, in order, each asked by Enter once the last one was
// abandoned by Escape (outside the measure), after a first draw asked by F5.
void TiragesSuivants(benchmark::State& etat) {
    // (More than 100 draws left: the list of draws is saved after every eleventh draw, as in a
    // real session.)
    const ListeTirages liste = bancs_pelorn::TiragesInstalles(g_install);
    bancs_pelorn::SessionEnOrdre(g_programme, liste);
    TEcran ecran;
    ecran.resize(1024, 740);
    ecran.show();
    if (!QTest::qWaitForWindowActive(&ecran, 10000)) return etat.SkipWithError("fen\xC3\xAAtre jamais active");
    // The rest of the start, which the window runs once its first frame is up.
    Attends([&] { return ecran.Cycle().Tirage().empty() && QApplication::focusWidget() != nullptr; }, 5000);
    QTest::qWait(1000);
    // A first draw by F5, abandoned: the focus then waits on "Chercher un nouveau tirage".
    Touche("F5");
    Attends([&] { return ecran.Cycle().EnCours(); }, 10000);
    Touche("Escape");
    Attends([&] { return !ecran.Cycle().EnCours(); }, 10000);
    QTest::qWait(500);
    std::vector<double> mesures;
    int secondes = 0;
    for (auto _ : etat) {
        for (int i = 0; i < 40; ++i) {
            if (ecran.Cycle().EnCours()) return etat.SkipWithError("un tirage est en cours");
            bool seconde = false;
            const double ms = UneMesure(ecran, "Return", seconde);
            if (ms < 0 || !ecran.Cycle().EnCours()) return etat.SkipWithError("Entr\xC3\xA9" "e n'a pas donn\xC3\xA9 de tirage");
            mesures.push_back(ms);
            secondes += seconde;
            Touche("Escape");
            Attends([&] { return !ecran.Cycle().EnCours(); }, 10000);
            QTest::qWait(200);
        }
    }
    Rapporte(etat, mesures, secondes);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
    ApplicationMesuree application(argc, argv);
    plateforme::qt::InstallePoliceSuite();
    g_programme = bancs_pelorn::DossierBanc("kb-bench-pelorn-ecran", g_install);
    if (g_programme.empty()) return 0;

    benchmark::RegisterBenchmark("Fen\xC3\xAAtre vide, label repeint", Reference)->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Pelorn, tirage suivant par Entr\xC3\xA9" "e", TiragesSuivants)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    return bancs_pelorn::LanceEtNettoie(argc, argv, g_programme);
}
