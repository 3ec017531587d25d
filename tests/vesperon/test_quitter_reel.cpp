// "Fichier > Quitter" in the middle of a long check, on a real X display with a window manager:
// the click on the menu and the key of its command are real X events (xdotool) sent to the
// tool's window. The tool's process must be gone at once (the check stopped, not finished), and
// the launcher then starts: the update tool's lock went with it. Pictures of the screen are left
// in the build folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "serveur_http_essai.h"
#include "tests/plateforme/qt/aides_qt.h"
#include "tests/plateforme/qt/xdotool.h"
#include "tests/vesperon/essais_vesperon.h"
#include "vesperon/mise_a_jour/check.h"

namespace {

using namespace essais_vesperon;

// 8000 rows of 10 ms each at least: a check of more than 80 s when nothing stops it.
constexpr int kLignes = 8000;

using essais_qt::AttendFenetre;
using essais_qt::Xdotool;

void Capture(const QString& nom) {
    QDir().mkpath(QStringLiteral(KB_CAPTURES));
    QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral(KB_CAPTURES) + "/" + nom + ".png");
}

QRect Geometrie(const QString& fenetre) {
    QRect r;
    for (const QString& ligne : Xdotool({"getwindowgeometry", "--shell", fenetre}).split(u'\n')) {
        const int v = ligne.section(u'=', 1).toInt();
        if (ligne.startsWith(QLatin1String("X="))) r.moveLeft(v);
        if (ligne.startsWith(QLatin1String("Y="))) r.moveTop(v);
        if (ligne.startsWith(QLatin1String("WIDTH="))) r.setWidth(v);
        if (ligne.startsWith(QLatin1String("HEIGHT="))) r.setHeight(v);
    }
    return r;
}

class QuitterReel : public Installation {
protected:
    void SetUp() override {
        essais_qt::Application();
        Installation::SetUp();
        serveur_ = std::make_unique<essais_qt::ServeurHttpEssai>();
        std::ofstream(Chemin("registre.ini"), std::ios::binary)
            << "[SOFTWARE\\Vrel\\Kalimbor7.LXD8]\r\nRepInstall=" << rep_ << "\r\n";
        std::filesystem::create_directories(Chemin("run"));
        std::filesystem::permissions(Chemin("run"), std::filesystem::perms::owner_all);
        Pose("Kalimbor.ini", "[Vesperon]\r\nServeur=" + serveur_->Url("/").toString(QUrl::StripTrailingSlash).toStdString() +
                                 "\r\n");
        std::string liste;
        for (int i = 0; i < kLignes; ++i) liste += Ligne("Razuvir\\f" + std::to_string(i) + ".dwl", "contenu");
        serveur_->Repond(QString::fromUtf8(vesperon::kPageOk.data()), {200, "OK"});
        serveur_->Repond(QString::fromUtf8(vesperon::kPageMaintenance.data()), {200, ""});
        serveur_->Repond(QString::fromUtf8(vesperon::kPageListe.data()), {200, QByteArray::fromStdString(liste)});
        environnement_ = QProcessEnvironment::systemEnvironment();
        environnement_.insert(QStringLiteral("KB_REGISTRE"), QString::fromStdString(Chemin("registre.ini")));
        environnement_.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(Chemin("run")));
    }
    void TearDown() override {
        for (QProcess* p : {&outil_, &lanceur_})
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(30000);
            }
        serveur_.reset();
        Installation::TearDown();
    }
    std::string Journal() const {
        std::ifstream f(rep_ + "/Vesperon7.log", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }

    std::unique_ptr<essais_qt::ServeurHttpEssai> serveur_;
    QProcessEnvironment environnement_;
    QProcess outil_, lanceur_;
};

TEST_F(QuitterReel, QuitterPendantLaVerificationPuisLanceur) {
    outil_.setProcessEnvironment(environnement_);
    outil_.setWorkingDirectory(QString::fromStdString(rep_));
    outil_.setProcessChannelMode(QProcess::ForwardedChannels);
    outil_.start(QStringLiteral(VESPERON), {QStringLiteral("-majauto")});
    ASSERT_TRUE(outil_.waitForStarted(30000));
    const QString fenetre = AttendFenetre(QStringLiteral("^Vesperon "), 60);
    ASSERT_FALSE(fenetre.isEmpty()) << "la fenêtre de Vesperon7 n'est pas apparue ; son journal :\n" << Journal();
    // The check runs (the server's replies come from this process's event loop).
    const std::string enCours = "V\xE9rification en cours (" + std::to_string(kLignes) + " fichiers)";
    ASSERT_TRUE(QTest::qWaitFor([&] { return Journal().find(enCours) != std::string::npos; }, 60000))
        << "la vérification n'a pas commencé";
    QTest::qWait(500);
    Capture(QStringLiteral("quitter_pendant_verification_avant"));

    // "Fichier" is the first entry of the menu bar, at the top left of the window's inside.
    Xdotool({"windowactivate", "--sync", fenetre});
    const auto fenetresOutil = [] {
        return Xdotool({"search", "--onlyvisible", "--class", "Vesperon7"}).split(u'\n', Qt::SkipEmptyParts).size();
    };
    const qsizetype avant = fenetresOutil();
    Xdotool({"mousemove", "--window", fenetre, "24", "10", "click", "1"});
    // The menu is a window of its own: it is open once the tool shows one more.
    EXPECT_TRUE(QTest::qWaitFor([&] { return fenetresOutil() > avant; }, 30000)) << "le menu Fichier ne s'est pas ouvert";
    QTest::qWait(200);
    Capture(QStringLiteral("quitter_menu_fichier"));
    QElapsedTimer chrono;
    chrono.start();
    Xdotool({"key", "q"});  // "&Quitter"
    // The check stopped: it did not run to its end (the journal below says so). The limit, far
    // above what a busy machine needs to quit, is still below the 80 s that the check needs; the
    // figure is what this machine took, not a verdict.
    const bool fini = QTest::qWaitFor([&] { return outil_.state() == QProcess::NotRunning; }, 60000);
    const qint64 ms = chrono.elapsed();
    std::cout << "Vesperon7 terminé " << ms << " ms après Quitter" << std::endl;
    ASSERT_TRUE(fini) << "Vesperon7 tourne encore 60 s après Quitter";
    const std::string journal = Journal();
    EXPECT_NE(journal.find("Fin du programme"), std::string::npos);
    EXPECT_EQ(journal.find("V\xE9rification termin\xE9" "e"), std::string::npos) << "la vérification est allée au bout";
    EXPECT_EQ(outil_.exitStatus(), QProcess::NormalExit);

    // The launcher starts at once: the update tool's lock is gone.
    lanceur_.setProcessEnvironment(environnement_);
    lanceur_.setWorkingDirectory(QString::fromStdString(rep_));
    lanceur_.setProcessChannelMode(QProcess::ForwardedChannels);
    lanceur_.start(QStringLiteral(KALIMBOR), {});
    ASSERT_TRUE(lanceur_.waitForStarted(30000));
    const QString lanceur = AttendFenetre(QStringLiteral("Kalimbor 7 - Lanceur"), 60);
    ASSERT_FALSE(lanceur.isEmpty()) << "le lanceur n'a pas démarré";
    EXPECT_TRUE(Xdotool({"search", "--onlyvisible", "--name", "Module en cours"}).isEmpty());
    QTest::qWait(300);
    Capture(QStringLiteral("quitter_puis_lanceur"));
    Xdotool({"windowactivate", "--sync", lanceur});
    Xdotool({"key", "alt+F4"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return lanceur_.state() == QProcess::NotRunning; }, 30000));
    EXPECT_EQ(lanceur_.exitCode(), 0);
}

}  // namespace

namespace {

// A box raised at once by the command line (a medium folder that does not exist) stands over
// the tool's window, not at the screen's top left.
TEST_F(QuitterReel, BoiteDeLaLigneDeCommandeSurSaFenetre) {
    outil_.setProcessEnvironment(environnement_);
    outil_.setWorkingDirectory(QString::fromStdString(rep_));
    outil_.setProcessChannelMode(QProcess::ForwardedChannels);
    outil_.start(QStringLiteral(VESPERON), {"-majmanuelle", "-media=" + QString::fromStdString(dossier_), "-mediarep=absent"});
    ASSERT_TRUE(outil_.waitForStarted(30000));
    const QString boite = AttendFenetre(QStringLiteral("^Dossier inexistant$"), 60);
    ASSERT_FALSE(boite.isEmpty()) << "pas de boîte « Dossier inexistant »";
    const QString fenetre = AttendFenetre(QStringLiteral("^Vesperon "), 10);
    ASSERT_FALSE(fenetre.isEmpty());
    QTest::qWait(300);
    Capture(QStringLiteral("boite_ligne_de_commande"));
    const QRect b = Geometrie(boite), f = Geometrie(fenetre);
    EXPECT_TRUE(f.contains(b.center())) << "boîte en " << b.x() << "," << b.y() << " ; fenêtre en " << f.x() << ","
                                        << f.y() << " " << f.width() << "x" << f.height();
    Xdotool({"windowactivate", "--sync", boite});
    Xdotool({"key", "Return"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return Xdotool({"search", "--onlyvisible", "--name", "^Dossier inexistant$"}).isEmpty(); },
                                30000));
    Xdotool({"windowactivate", "--sync", fenetre});
    Xdotool({"key", "alt+F4"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return outil_.state() == QProcess::NotRunning; }, 30000));
}

}  // namespace

namespace {

// A medium whose check list, or the file of one of its rows, is a named pipe (given by the
// command line, as the launcher's "Mettre à jour depuis une clé USB" and a restart do): the
// tool says why at once in a box answered by a key, its window then closes by Alt+F4 at once,
// and the launcher can start. Reading the pipe used to freeze the tool for good.
TEST_F(QuitterReel, MediaAvecTubeNommeRefuseSansBloquer) {
    struct Cas {
        const char* nom;
        const char* boite;       // the refusal's title (ASCII: xdotool's pattern)
        std::string liste;       // the medium's list; empty: the list itself is the pipe
        const char* tube;        // in the medium folder
        const char* raison;      // in the log
    };
    const Cas cas[] = {
        {"liste", "^Vesperon7$", "", "Vesperon7_Check.txt", "tube nomm\xE9 (FIFO)"},
        {"ligne", "^Mise .*jour refus", Ligne("Kalimbor.exe", "lanceur") + Ligne("Standard.Trivo", "p"),
         "Standard.Trivo", "tube nomm\xE9 (FIFO)"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::string media = Chemin("clef") + "/" + c.nom;
        std::filesystem::create_directories(media);
        std::ofstream(media + "/Kalimbor") << "lanceur";
        if (!c.liste.empty()) std::ofstream(media + "/Vesperon7_Check.txt") << c.liste;
        ASSERT_EQ(::mkfifo((media + "/" + c.tube).c_str(), 0644), 0);
        outil_.setProcessEnvironment(environnement_);
        outil_.setWorkingDirectory(QString::fromStdString(rep_));
        outil_.setProcessChannelMode(QProcess::ForwardedChannels);
        outil_.start(QStringLiteral(VESPERON), {"-majmanuelle", "-media=" + QString::fromStdString(Chemin("clef")),
                                                "-mediarep=" + QString::fromLatin1(c.nom)});
        ASSERT_TRUE(outil_.waitForStarted(30000));
        const QString boite = AttendFenetre(QString::fromUtf8(c.boite), 60);
        QTest::qWait(300);
        Capture(QStringLiteral("media_tube_") + QString::fromLatin1(c.nom));
        ASSERT_FALSE(boite.isEmpty()) << "pas de boîte de refus\n" << Journal();
        const QString fenetre = AttendFenetre(QStringLiteral("^Vesperon "), 10);
        ASSERT_FALSE(fenetre.isEmpty());
        Xdotool({"windowactivate", "--sync", boite});
        Xdotool({"key", "Return"});
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return Xdotool({"search", "--onlyvisible", "--name", QString::fromUtf8(c.boite)}).isEmpty(); }, 30000));
        Xdotool({"windowactivate", "--sync", fenetre});
        Xdotool({"key", "alt+F4"});
        EXPECT_TRUE(QTest::qWaitFor([&] { return outil_.state() == QProcess::NotRunning; }, 30000))
            << "Vesperon7 ne répond plus";
        EXPECT_EQ(outil_.exitStatus(), QProcess::NormalExit);
        EXPECT_NE(Journal().find(c.raison), std::string::npos) << Journal();
        if (outil_.state() != QProcess::NotRunning) {
            outil_.kill();
            outil_.waitForFinished(30000);
        }
    }
}

}  // namespace
