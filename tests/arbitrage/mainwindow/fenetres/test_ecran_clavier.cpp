// The first moves of the referee's road on a real X display with a window manager: the keys are
// real X key events (xdotool) sent to the window that has the focus, as a referee types them.
// Each step waits for what it should bring (a window open, a move played) and leaves a picture
// of the whole screen in the build folder, to be looked at.
#include <QLineEdit>
#include <QProcess>
#include <QScreen>

#include <deque>

#include "arbitrage/mainwindow/fenetres/choix.h"
#include "arbitrage/mainwindow/fenetres/tirage.h"
#include "arbitrage/mainwindow/feuille/feuille.h"
#include "tests/arbitrage/mainwindow/fenetres/aides_zozodurad.h"

namespace {

using namespace essais_zozodurad;

struct Etape {
    std::string nom;
    std::vector<std::string> touches;  // xdotool arguments
    std::function<bool()> atteinte;    // what the keys bring
};

// Runs the steps from a timer, so that they go on inside the modal windows the keys open.
class Deroulement : public QObject {
public:
    explicit Deroulement(std::deque<Etape> etapes) : etapes_(std::move(etapes)) {
        connect(&minuterie_, &QTimer::timeout, this, [this] { Avance(); });
        minuterie_.start(50);
    }
    bool Fini() const { return etapes_.empty() || echec_; }
    bool Echec() const { return echec_; }

private:
    void Avance() {
        if (Fini()) return minuterie_.stop();
        Etape& e = etapes_.front();
        if (!lancee_) {
            lancee_ = true;
            attente_ = 0;
            QStringList args;
            for (const std::string& t : e.touches) args << QString::fromStdString(t);
            if (!args.isEmpty()) QProcess::startDetached("xdotool", args);
            return;
        }
        if (!e.atteinte()) {
            if (++attente_ > 600) {  // 30 s: the step did not happen
                ADD_FAILURE() << "étape non atteinte : " << e.nom;
                echec_ = true;
            }
            return;
        }
        QTest::qWait(200);  // the window manager's last paint
        const QPixmap ecran = QGuiApplication::primaryScreen()->grabWindow(0);
        QDir().mkpath(QStringLiteral(KB_CAPTURES));
        EXPECT_TRUE(ecran.save(QStringLiteral(KB_CAPTURES) + "/clavier_" + QString::fromStdString(e.nom) + ".png"));
        etapes_.pop_front();
        lancee_ = false;
    }
    std::deque<Etape> etapes_;
    QTimer minuterie_;
    bool lancee_ = false;
    bool echec_ = false;
    int attente_ = 0;
};

TEST(EcranClavier, PremiersCoupsAuClavier) {
    DossierProgramme d(true, 6);
    SANS_DONNEES_PASSE(d);
    essais_qt::Application();
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    Lancement l(d);
    ASSERT_EQ(l.code, 0);
    TArbitre& f = l.Fenetre();
    SessionArbitrage& s = l.Session();
    s.sac.ChoisitHorloge([&s] { return int64_t(4242 + 17 * s.partie->coupCourant); });
    for (int t = 0; t < 6; ++t) std::snprintf(s.partie->tables[t].libelleTable, sizeof s.partie->tables[t].libelleTable, "%d", t + 1);
    f.DimensionneFeuille();
    f.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f, 10000));
    const Partie& p = *s.partie;
    auto touche = [](std::initializer_list<const char*> t) {
        std::vector<std::string> v{"key", "--delay", "60"};
        for (const char* x : t) v.push_back(x);
        return v;
    };
    auto tape = [](const std::string& t) { return std::vector<std::string>{"type", "--delay", "60", t}; };
    auto tirage = [] { return FenetreSac != nullptr && FenetreSac->isVisible(); };
    auto choix = [] { return FenetreChoix != nullptr && FenetreChoix->isVisible(); };
    std::deque<Etape> etapes = {
        {"01_debut", {}, [] { return true; }},
        {"02_tirage_F4", touche({"F4"}), tirage},
        {"03_tirage_tape", tape("esartin"),
         [] {
             auto* e = FenetreSac != nullptr ? FenetreSac->findChild<QLineEdit*>("SaisieTirage") : nullptr;
             return e != nullptr && e->text() == "ESARTIN";
         }},
        {"04_choix", touche({"Return"}), choix},
        {"05_coup1_joue", touche({"Return"}), [&p, choix] { return p.coupCourant == 1 && !choix(); }},
        // Six tables: the top, then the points of each by digits and Enter.
        {"06_points", touche({"t", "t", "t", "t", "t", "t"}), [&p] { return p.coups[0].pointsComplets == 1; }},
        {"07_tirage2_Entree", touche({"Return"}), tirage},
        {"08_tirage2_auto", touche({"Return"}),
         [&s] { return FenetreSac != nullptr && strnlen(s.sac.chevalet.lettres, kTailleTirage) == 7; }},
        {"09_choix2", touche({"Return"}), choix},
        {"10_coup2_joue", touche({"Return"}), [&p, choix] { return p.coupCourant == 2 && !choix(); }},
    };
    Deroulement deroulement(std::move(etapes));
    for (int i = 0; i < 2400 && !deroulement.Fini(); ++i) QTest::qWait(50);
    EXPECT_FALSE(deroulement.Echec());
    EXPECT_TRUE(deroulement.Fini());
    // The sheet stands on the move just played; the next move waits for its draw.
    EXPECT_EQ(s.arbitrage->Coup(), 1);
    EXPECT_EQ(f.FeuilleScores()->currentRow(), 2);
    EXPECT_EQ(p.coups[2].tire, 0);
    for (int t = 0; t < 6; ++t) EXPECT_EQ(p.tables[t].points[0], p.coups[0].solution.score) << t;
}

}  // namespace
