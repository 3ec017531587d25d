#pragma once
// The referee's hands on a real X display: steps of real X key and mouse events (xdotool) sent to
// the window that has the focus, each waiting for what it should bring and leaving a picture of
// the whole screen in the build folder. Run from a timer, so that they go on inside the modal
// windows the keys open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QObject>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace essais_zozodurad {

struct Etape {
    std::string nom;
    std::vector<std::string> touches;  // xdotool arguments
    std::function<bool()> atteinte;    // what the keys bring
    // Arguments known only when the step comes (a place on the screen), instead of `touches`.
    std::function<std::vector<std::string>()> calcul = nullptr;
};

// The xdotool arguments of keys pressed one after the other ("ctrl+q", "Return"...).
inline std::vector<std::string> Touches(std::initializer_list<const char*> t) {
    std::vector<std::string> v{"key", "--delay", "80"};
    for (const char* x : t) v.push_back(x);
    return v;
}

class Deroulement : public QObject {
public:
    // `prefixe`: the start of the screenshots' names.
    explicit Deroulement(std::deque<Etape> etapes, QString prefixe = QStringLiteral("clavier_"))
        : etapes_(std::move(etapes)), prefixe_(std::move(prefixe)) {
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
            depuis_.start();
            QStringList args;
            for (const std::string& t : e.calcul ? e.calcul() : e.touches) args << QString::fromStdString(t);
            if (!args.isEmpty()) QProcess::startDetached("xdotool", args);
            return;
        }
        if (!e.atteinte()) {
            if (depuis_.hasExpired(30000)) {  // 30 s on the wall clock: the step did not happen
                ADD_FAILURE() << "étape non atteinte : " << e.nom;
                echec_ = true;
                Capture("echec_" + e.nom);
                // The windows left open by the keys are closed, so that the test ends.
                for (int n = 0; n < 20 && QApplication::activeModalWidget() != nullptr; ++n)
                    QApplication::activeModalWidget()->close();
            }
            return;
        }
        QTest::qWait(200);  // the window manager's last paint
        Capture(e.nom);
        etapes_.pop_front();
        lancee_ = false;
    }
    void Capture(const std::string& nom) const {
        // The whole desktop, every monitor.
        const QRect bureau = QGuiApplication::primaryScreen()->virtualGeometry();
        const QPixmap ecran =
            QGuiApplication::primaryScreen()->grabWindow(0, bureau.x(), bureau.y(), bureau.width(), bureau.height());
        QDir().mkpath(QStringLiteral(KB_CAPTURES));
        EXPECT_TRUE(ecran.save(QStringLiteral(KB_CAPTURES) + "/" + prefixe_ + QString::fromStdString(nom) + ".png"));
    }
    std::deque<Etape> etapes_;
    QString prefixe_;
    QTimer minuterie_;
    bool lancee_ = false;
    bool echec_ = false;
    QElapsedTimer depuis_;
};

}  // namespace essais_zozodurad
