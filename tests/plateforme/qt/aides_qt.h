#pragma once
// Helpers of the window tests (any folder may include "tests/plateforme/qt/aides_qt.h"):
// the application object, services that record sounds and answer message boxes, the
// pattern that drives a modal window, and a current-folder switch.
//
// Modal windows: the test posts its actions with PendantModal before it makes the call that
// opens the window; they run once the window's modal loop is turning, find the window
// (through its exported pointer or QApplication::activeModalWidget()), drive it with QTest
// and close it; the call then returns and the test checks its result. A GardeModale closes any
// modal window left open after a few seconds, so a failing test fails instead of hanging.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <QtCore/qtestsupport_core.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "plateforme/qt/messages.h"
#include "plateforme/qt/police_suite.h"
#include "plateforme/qt/sons.h"

// Readable QStrings in the messages of failed checks.
inline void PrintTo(const QString& texte, std::ostream* sortie) { *sortie << '"' << texte.toStdString() << '"'; }

namespace essais_qt {

// The one application object of a test binary (offscreen platform unless told otherwise).
inline QApplication& Application() {
    static int argc = 1;
    static char nom[] = "essais";
    static char* argv[] = {nom, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = [] {
        // The offscreen platform says at every window that it cannot raise or grab: noise.
        static const QtMessageHandler precedent = qInstallMessageHandler(nullptr);
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& contexte, const QString& message) {
            if (message.startsWith(QLatin1String("This plugin does not support"))) return;
            precedent(type, contexte, message);
        });
        auto* application = new QApplication(argc, argv);
        plateforme::qt::InstallePoliceSuite();
        return application;
    }();
    return *app;
}

// Records the sounds that would be heard; installed for its lifetime.
class SonsEnregistres : public plateforme::qt::ServiceSons {
public:
    SonsEnregistres() { plateforme::qt::FixeServiceSons(this); }
    ~SonsEnregistres() override { plateforme::qt::FixeServiceSons(nullptr); }
    std::vector<std::string> joues;

protected:
    void JoueFichier(std::string_view nom, plateforme::qt::AttenteSon) override { joues.emplace_back(nom); }
};

// Records the messages shown and answers them (OK unless answers were queued); installed for
// its lifetime.
class MessagesEnregistres : public plateforme::qt::ServiceMessages {
public:
    MessagesEnregistres() { plateforme::qt::FixeServiceMessages(this); }
    ~MessagesEnregistres() override { plateforme::qt::FixeServiceMessages(nullptr); }

    QMessageBox::StandardButton Affiche(const plateforme::qt::DemandeMessage& d) override {
        demandes.push_back(d);
        if (reponses.empty()) return QMessageBox::Ok;
        const auto r = reponses.front();
        reponses.pop_front();
        return r;
    }
    std::vector<QString> Textes() const {
        std::vector<QString> t;
        for (const auto& d : demandes) t.push_back(d.texte);
        return t;
    }

    std::vector<plateforme::qt::DemandeMessage> demandes;
    std::deque<QMessageBox::StandardButton> reponses;
};

// The modal window open now, as a failed check tells it: its class, name and title.
inline std::string DecritModale() {
    QWidget* w = QApplication::activeModalWidget();
    if (w == nullptr) return "aucune fenêtre modale ouverte";
    return std::string("fenêtre modale ouverte : ") + w->metaObject()->className() + " « " +
           w->objectName().toStdString() + " » titrée « " + w->windowTitle().toStdString() + " »" +
           (w->isActiveWindow() ? "" : " (sans le focus)");
}

// Closes the modal windows still open, so that the calls that opened them return and the test
// goes on to its end (and fails) instead of hanging until ctest kills it.
inline void FermeModales() {
    for (int i = 0; i < 10 && QApplication::activeModalWidget() != nullptr; ++i) {
        QWidget* w = QApplication::activeModalWidget();
        if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        else w->close();
    }
}

// Runs `action` as soon as the event loop turns: post it, then make the call that opens a
// modal window.
inline void PendantModal(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }

// Runs `action` on the modal window of class T (and object name `nom` when given) once it is the
// active modal window, once it has the focus: for a window opened after others (a file dialog after a question), the
// test cannot post its action just before. Waits with the event loop turning, `ms` at most on the
// wall clock (far above what a slow, busy machine needs): past it, a modal window still open
// (another one, or this one never given the focus) fails the test, which says what it waited
// for and what it found, and is closed, so the test ends instead of hanging.
template <typename T>
void QuandModal(std::function<void(T*)> action, QString nom = QString(), int ms = 60000) {
    auto* attente = new QTimer(QCoreApplication::instance());
    attente->setInterval(5);
    QObject::connect(attente, &QTimer::timeout, [attente, action = std::move(action), nom, limite = QDeadlineTimer(ms)] {
        auto* fenetre = qobject_cast<T*>(QApplication::activeModalWidget());
        // Keys reach a window only once it is active (its focus is set then).
        if (fenetre == nullptr || (!nom.isEmpty() && fenetre->objectName() != nom) || !fenetre->isVisible() ||
            !fenetre->isActiveWindow()) {
            if (!limite.hasExpired()) return;
            attente->stop();
            attente->deleteLater();
            if (QApplication::activeModalWidget() == nullptr) return;  // nothing held up
            ADD_FAILURE() << "fenêtre modale " << T::staticMetaObject.className() << " « " << nom.toStdString()
                          << " » attendue en vain ; " << DecritModale();
            FermeModales();
            return;
        }
        attente->stop();
        attente->deleteLater();
        action(fenetre);
    });
    attente->start();
}

// The time since the test program started, measured against the time ctest gives it
// (KB_DELAI_CTEST, in seconds, set with the test's TIMEOUT).
inline const QElapsedTimer kDepartProgramme = [] {
    QElapsedTimer t;
    t.start();
    return t;
}();

// Closes every modal window still open after `ms` and records a failure. It only keeps a test
// that went wrong from hanging: the bound is far above what a slow, busy machine needs, so that
// no verdict depends on the machine's speed. Under ctest it fires 30 s before ctest would kill
// the program (the display started before it), so that the log says which window held the
// test rather than a bare timeout.
class GardeModale {
public:
    explicit GardeModale(int ms = 900000) {
        const int secondes = qEnvironmentVariableIntValue("KB_DELAI_CTEST");
        const qint64 avantCtest = qint64(secondes) * 1000 - 30000 - kDepartProgramme.elapsed();
        const bool ctest = secondes > 0 && avantCtest < ms;
        minuterie_.setSingleShot(true);
        QObject::connect(&minuterie_, &QTimer::timeout, [ctest, secondes] {
            if (ctest)
                ADD_FAILURE() << "le délai de ctest (" << secondes << " s) est presque écoulé ; " << DecritModale();
            else
                ADD_FAILURE() << "une fenêtre modale est restée ouverte ; " << DecritModale();
            FermeModales();
        });
        minuterie_.start(ctest ? int(std::max<qint64>(avantCtest, 1000)) : ms);
    }

private:
    QTimer minuterie_;
};

// Waits until every event posted before the call has been handled: a marker posted after them
// has come through (`ms` at most on the wall clock, far above what a busy machine needs). A check
// that something did not happen in answer to them (a box too many, a field that moved) is then
// proved whatever the machine's speed, not merely given a few milliseconds to go wrong.
inline bool EvenementsTraites(int ms = 30000) {
    bool passe = false;
    QObject repere;
    QMetaObject::invokeMethod(&repere, [&passe] { passe = true; }, Qt::QueuedConnection);
    return QTest::qWaitFor([&passe] { return passe; }, ms);
}

// Makes `dossier` the current folder for its lifetime (the library's windows read their files
// relative to it).
class DossierCourant {
public:
    explicit DossierCourant(const std::string& dossier) {
        char tampon[4096];
        if (::getcwd(tampon, sizeof tampon) != nullptr) ancien_ = tampon;
        EXPECT_EQ(::chdir(dossier.c_str()), 0) << dossier;
    }
    ~DossierCourant() {
        if (!ancien_.empty()) (void)::chdir(ancien_.c_str());
    }

private:
    std::string ancien_;
};

}  // namespace essais_qt
