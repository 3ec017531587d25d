#pragma once
// The player's hands on a real X display (Xvfb with openbox): real X keys and clicks (xdotool)
// that reach the window the window manager gave the focus to, waits bounded only to keep a
// failing test from hanging, and pictures of the whole screen in the build folder (CAPTURES).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pelorn/entrainement/fenetres/ecran.h"
#include "plateforme/qt/places.h"
#include "tests/plateforme/qt/fenetre_posee.h"

namespace essais_pelorn_x11 {

// Waits with the event loop turning, `ms` at most on the wall clock; the bound only keeps a
// failing test from hanging.
inline bool Attends(const std::function<bool()>& condition, int ms = 30000) { return QTest::qWaitFor(condition, ms); }

inline void Xdo(const QStringList& arguments) {
    EXPECT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0) << arguments.join(' ').toStdString();
}
inline void Touches(const QStringList& touches) { Xdo(QStringList{"key", "--delay", "40"} + touches); }
inline void Tape(const std::string& texte) { Xdo({"type", "--delay", "40", QString::fromStdString(texte)}); }
// Moves the pointer to p and waits until it is there. (Not asked when it already is: xdotool's
// waiting for a move then lasts up to half a minute on this window manager.)
inline void Pointe(QPoint p) {
    if (QCursor::pos() == p) return;
    Xdo({"mousemove", "--sync", QString::number(p.x()), QString::number(p.y())});
}
inline void CliqueEn(QPoint p) {
    Pointe(p);
    Xdo({"click", "1"});
}
// A click on a visible, enabled widget: a radio button on its mark, anything else in its middle.
inline void Clique(QWidget* w) {
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible() && w->isEnabled()) << w->objectName().toStdString();
    const QPoint ou = w->inherits("QRadioButton") ? QPoint(8, w->height() / 2) : w->rect().center();
    CliqueEn(w->mapToGlobal(ou));
}
inline std::vector<int> CadreX(const QWidget* w);
// The window's own place on the screen as the X server holds it (xwininfo); empty when unknown.
inline QRect PlaceX(const QWidget* w) {
    QProcess p;
    p.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(w->winId())});
    p.waitForFinished(30000);
    const QString texte = QString::fromLatin1(p.readAllStandardOutput());
    auto valeur = [&texte](const char* cle) {
        const int i = texte.indexOf(QLatin1String(cle));
        if (i < 0) return -1;
        const int debut = i + int(qstrlen(cle));
        return texte.mid(debut, texte.indexOf(QLatin1Char('\n'), debut) - debut).trimmed().toInt();
    };
    const int x = valeur("Absolute upper-left X:"), y = valeur("Absolute upper-left Y:");
    const int l = valeur("Width:"), h = valeur("Height:");
    return l > 0 && h > 0 ? QRect(x, y, l, h) : QRect();
}
// The close box of a framed window: the last button of the window manager's title bar. Its place
// is taken from the X server, which knows it before Qt does (Qt's idea of the frame may still be
// the one of a place the window manager has just changed).
inline void CaseDeFermeture(QWidget* w) {
    std::vector<int> cadre;
    QRect place;
    ASSERT_TRUE(Attends([&] {
        cadre = CadreX(w);
        place = PlaceX(w);
        return cadre.size() == 4 && cadre[2] > 0 && place.isValid();
    })) << "pas de cadre";
    const int barre = cadre[2];
    CliqueEn(QPoint(place.right() + cadre[1] - barre / 2, place.top() - barre / 2));
}
inline void Capture(const QString& nom) {
    QDir().mkpath(QStringLiteral(CAPTURES));
    const QPixmap ecran = QGuiApplication::primaryScreen()->grabWindow(0);
    EXPECT_TRUE(ecran.save(QStringLiteral(CAPTURES "/%1.png").arg(nom)));
}
// The frame the window manager gave a window, as the X server holds it (_NET_FRAME_EXTENTS, read
// by xprop): left, right, top, bottom; empty when it has none.
inline std::vector<int> CadreX(const QWidget* w) {
    QProcess p;
    p.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(w->winId()), QStringLiteral("_NET_FRAME_EXTENTS")});
    p.waitForFinished(30000);
    const QString texte = QString::fromLatin1(p.readAllStandardOutput());
    std::vector<int> cadre;
    if (!texte.contains(QLatin1Char('='))) return cadre;
    for (const QString& n : texte.mid(texte.indexOf(QLatin1Char('=')) + 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        cadre.push_back(n.trimmed().toInt());
    return cadre;
}

// A window shown and framed by the window manager (its title bar on the screen), `ms` at most on
// the wall clock. The X server's word is the one taken, once it holds the window where Qt has it:
// clicks are placed from Qt's geometry. (Qt's own frame is no proof: a window shown again keeps
// the frame of its last showing before the window manager has mapped it, and a click placed then
// lands on the window below.) A window that stays unframed is told with what each side says and
// pictured.
inline ::testing::AssertionResult MontreeEtCadree(QWidget* w, const char* nom, int ms = 30000) {
    auto x = [w] { return w->isVisible() && essais_qt::EstPosee(*w) && w->windowHandle()->frameMargins().top() > 0; };
    if (Attends(x, ms)) return ::testing::AssertionSuccess();
    Capture(QStringLiteral("non_cadree_%1").arg(QLatin1String(nom)));
    QString cadre;
    for (int n : CadreX(w)) cadre += QString::number(n) + QLatin1Char(' ');
    return ::testing::AssertionFailure()
           << nom << " : visible " << w->isVisible() << ", fen\xC3\xAAtre " << w->geometry().x() << ',' << w->geometry().y()
           << ' ' << w->width() << 'x' << w->height() << ", cadre selon Qt " << w->frameGeometry().x() << ','
           << w->frameGeometry().y() << ", cadre selon X [" << cadre.toStdString() << "], fen\xC3\xAAtre modale "
           << (QApplication::activeModalWidget() != nullptr ? QApplication::activeModalWidget()->objectName().toStdString() : "aucune");
}
inline std::string Minuscules(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The main window as the program starts it, shown at its kept place, the rest built once its
// first frame is up; active once the window manager has framed it.
inline std::unique_ptr<TEcran> Demarre() {
    auto ecran = std::make_unique<TEcran>(nullptr, pelorn::fenetres::MontreAvantControles);
    EXPECT_FALSE(ecran->ATerminer());
    EXPECT_TRUE(QTest::qWaitForWindowActive(ecran.get(), 30000));
    EXPECT_TRUE(Attends([&] { return ecran->findChild<QTreeWidget*>(QStringLiteral("TreeViewO")) != nullptr; }));
    EXPECT_TRUE(Attends([&] { return ecran->frameGeometry() != ecran->geometry(); })) << "pas de cadre";
    return ecran;
}

template <class T = QWidget>
T* C(QWidget& e, const char* nom) {
    T* c = e.findChild<T*>(QString::fromUtf8(nom));
    EXPECT_NE(c, nullptr) << nom;
    return c;
}

}  // namespace essais_pelorn_x11

namespace essais_pelorn_x11 {

// An answer given from inside the loop of a modal window that a key or a click opens (the test's
// own code waits below that loop): once `pret` holds, `action` runs once.
class ReponseModale {
public:
    ReponseModale(std::function<bool()> pret, std::function<void()> action)
        : pret_(std::move(pret)), action_(std::move(action)) {
        QObject::connect(&minuterie_, &QTimer::timeout, [this] {
            if (faite_ || !pret_()) return;
            faite_ = true;
            minuterie_.stop();
            action_();
        });
        minuterie_.start(50);
    }
    bool Faite() const { return faite_; }

private:
    std::function<bool()> pret_;
    std::function<void()> action_;
    QTimer minuterie_;
    bool faite_ = false;
};

// A window framed by the window manager and holding the keys.
inline bool Active(const QWidget* w) {
    if (w == nullptr || !w->isActiveWindow()) return false;
    // (The frame as the window system has it: the widget's own record of it can stay frameless
    // when the window manager framed the window late.)
    const QWindow* natif = w->windowHandle();
    return plateforme::qt::Encadree(natif);
}

}  // namespace essais_pelorn_x11
