// "Fichier > Quitter" in the middle of a long check, on a real X display with a window manager:
// the click on the menu and the key of its command are real X events (xdotool) sent to the
// tool's window. The tool's process must be gone at once (the check stopped, not finished), and
// the launcher then starts: the update tool's lock went with it. Pictures of the screen are left
// in the build folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <set>

#include "serveur_http_essai.h"
#include "tests/plateforme/qt/aides_qt.h"
#include "tests/plateforme/qt/xdotool.h"
#include "tests/vesperon/essais_vesperon.h"
#include "vesperon/mise_a_jour/check.h"
#include "vesperon/mise_a_jour/chemins.h"
#include "vesperon/mise_a_jour/installation.h"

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
        // The computer's drives as the tool lists them: a disk and the test's USB key, folders of
        // the test named by the table of mounts that stands for the system's.
        std::filesystem::create_directories(Chemin("disque"));
        std::filesystem::create_directories(Chemin("clef"));
        std::ofstream(Chemin("montages"), std::ios::binary) << "/dev/essai-disque " << Chemin("disque") << " ext4 rw 0 0\n"
                                                             << "/dev/essai-cle " << Chemin("clef") << " vfat rw 0 0\n";
        environnement_.insert(QStringLiteral("KB_MONTAGES"), QString::fromStdString(Chemin("montages")));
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
    // Over the window once the window manager has placed both (the box may be mapped first, and
    // moved there a moment later).
    QRect b, f;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            b = Geometrie(boite);
            f = Geometrie(fenetre);
            return f.contains(b.center());
        },
        30000))
        << "boîte en " << b.x() << "," << b.y() << " ; fenêtre en " << f.x() << "," << f.y() << " " << f.width() << "x"
        << f.height();
    Capture(QStringLiteral("boite_ligne_de_commande"));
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

namespace {

// A text of the tool's journal, which is written in Windows-1252.
std::string EnJournal(const char* utf8) { return QString::fromUtf8(utf8).toLatin1().toStdString(); }

// A window's inside on the screen as the X server holds it (xwininfo); empty when unknown.
QRect PlaceX(const QString& fenetre) {
    const QString texte = essais_qt::SortieCommande(QStringLiteral("xwininfo"), {QStringLiteral("-id"), fenetre});
    const auto valeur = [&texte](const char* cle) {
        const qsizetype i = texte.indexOf(QLatin1String(cle));
        if (i < 0) return -1;
        const qsizetype debut = i + qsizetype(qstrlen(cle));
        return texte.mid(debut, texte.indexOf(QLatin1Char('\n'), debut) - debut).trimmed().toInt();
    };
    const int x = valeur("Absolute upper-left X:"), y = valeur("Absolute upper-left Y:");
    const int l = valeur("Width:"), h = valeur("Height:");
    return l > 0 && h > 0 ? QRect(x, y, l, h) : QRect();
}

// The frame the window manager gave the window (_NET_FRAME_EXTENTS): left, right, top, bottom.
std::vector<int> CadreX(const QString& fenetre) {
    const QString texte = essais_qt::SortieCommande(QStringLiteral("xprop"), {QStringLiteral("-id"), fenetre,
                                                                            QStringLiteral("_NET_FRAME_EXTENTS")});
    std::vector<int> cadre;
    if (!texte.contains(QLatin1Char('='))) return cadre;
    for (const QString& n : texte.mid(texte.indexOf(QLatin1Char('=')) + 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        cadre.push_back(n.trimmed().toInt());
    return cadre;
}

void ClicEn(QPoint p) {
    ASSERT_EQ(QProcess::execute("xdotool", {"mousemove", "--sync", QString::number(p.x()), QString::number(p.y()), "click", "1"}),
              0);
}

// The close box: the last button of the window manager's title bar.
void CaseDeFermeture(const QString& fenetre) {
    std::vector<int> cadre;
    QRect place;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            cadre = CadreX(fenetre);
            place = PlaceX(fenetre);
            return cadre.size() == 4 && cadre[2] > 0 && place.isValid();
        },
        30000))
        << "pas de cadre";
    ClicEn(QPoint(place.right() + cadre[1] - cadre[2] / 2, place.top() - cadre[2] / 2));
}

// A bottom button of the tool's page, where the window's design puts it: its panel fills the
// window's inside under the menu bar (535 x 379).
void ClicDansLePanneau(const QString& fenetre, QPoint p) {
    const QRect place = PlaceX(fenetre);
    ASSERT_TRUE(place.isValid());
    ClicEn(place.topLeft() + QPoint(0, place.height() - 379) + p);
}

// The files a quit may have left behind: temporary files, and folders made for files to come.
std::vector<std::string> Restes(const std::string& dossier, const std::set<std::filesystem::path>& dossiersAvant) {
    std::vector<std::string> restes;
    static const std::regex temporaire(R"(^\..+\.[0-9]+\..*)");
    for (const auto& e : std::filesystem::recursive_directory_iterator(dossier)) {
        const std::string nom = e.path().filename().string();
        if (vesperon::EstTemporaire(nom) || std::regex_match(nom, temporaire)) restes.push_back("temporaire " + e.path().string());
        if (e.is_directory() && !dossiersAvant.contains(e.path()) && std::filesystem::is_empty(e.path()))
            restes.push_back("dossier vide " + e.path().string());
    }
    return restes;
}

std::set<std::filesystem::path> Dossiers(const std::string& dossier) {
    std::set<std::filesystem::path> d;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dossier))
        if (e.is_directory()) d.insert(e.path());
    return d;
}

// The tool started as the launcher starts it, in a process of its own on the display, and quit
// in the middle of each long phase (the copy to a USB key included, the key found among the
// drives the system lists) by each of a person's ways: "Fichier > Quitter" (a click on the menu,
// then its key), Alt+F4, the close box. Each road ends on the same checks: the process
// gone at once, normally; its journal saying the phase was cut, never finished; no temporary file
// nor new empty folder left; each installed file the old one or the new one, whole, as the phase
// decides; the stamp of the last update untouched (a copy to a key comes after the verification
// that noted it). Then the tool is started again on the same
// folder and goes to the end of what was cut, as a first run would.
TEST_F(QuitterReel, FermeturesPendantChaquePhasePuisRedemarrage) {
    enum class Phase { Verification, Telechargement, InstallationMedia, CopieMedia };
    enum class Moyen { Menu, AltF4, Case };
    struct Route {
        const char* nom;
        Phase phase;
        Moyen moyen;
    };
    const Route routes[] = {
        {"verification_menu", Phase::Verification, Moyen::Menu},
        {"verification_altf4", Phase::Verification, Moyen::AltF4},
        {"verification_case", Phase::Verification, Moyen::Case},
        {"telechargement_menu", Phase::Telechargement, Moyen::Menu},
        {"telechargement_altf4", Phase::Telechargement, Moyen::AltF4},
        {"telechargement_case", Phase::Telechargement, Moyen::Case},
        // The install from a medium is held still (SIGSTOP) while the quit is given, so that it
        // comes in its middle whatever the machine's speed: only the window manager's ways reach
        // a program that does not answer (a menu would need it to).
        {"media_altf4", Phase::InstallationMedia, Moyen::AltF4},
        {"media_case", Phase::InstallationMedia, Moyen::Case},
        // The copy of the installation to the key, held still the same way in its middle; the
        // menu's click and key wait in the queue with it and are taken between two files.
        {"copie_media_menu", Phase::CopieMedia, Moyen::Menu},
        {"copie_media_altf4", Phase::CopieMedia, Moyen::AltF4},
        {"copie_media_case", Phase::CopieMedia, Moyen::Case},
    };
    const std::string stamp = "202612121900";
    serveur_->Repond(QString::fromUtf8(vesperon::kPageTampon.data()), {200, QByteArray::fromStdString(stamp)});
    // The file the server sends slowly: its first 200 bytes, then nothing until it is let go.
    const std::string gros(4000, 'n');
    const QString cheminGros = QString::fromStdString(vesperon::CheminServeurFichier("Razuvir\\a.dwl"));
    std::string longue;
    for (int i = 0; i < kLignes; ++i) longue += Ligne("Razuvir\\f" + std::to_string(i) + ".dwl", "contenu");
    const std::string aJour = Ligne("Kalimbor.exe", "lanceur 1") + Ligne("Razuvir\\a.dwl", "vieux a");
    const std::string aTelecharger = Ligne("Kalimbor.exe", "lanceur 2") + Ligne("Razuvir\\a.dwl", gros);
    // A medium of many files in a folder the installation lacks: its install lasts long enough to
    // be stopped in its middle.
    constexpr int kFichiersMedia = 1500;
    const std::string clef = Chemin("clef"), media = Chemin("clef/Vesperon7.lxd8");
    const auto faitMedia = [&] {
        std::filesystem::remove_all(clef);
        std::string liste = Ligne("Kalimbor.exe", "lanceur 2");
        std::filesystem::create_directories(media + "/Trivo");
        std::ofstream(media + "/Kalimbor", std::ios::binary) << "lanceur 2";
        for (int i = 0; i < kFichiersMedia; ++i) {
            const std::string nom = "f" + std::to_string(i) + ".txt", contenu = "t" + std::to_string(i);
            std::ofstream(media + "/Trivo/" + nom, std::ios::binary) << contenu;
            liste += Ligne("Trivo\\" + nom, contenu);
        }
        std::filesystem::create_directories(media + "/Razuvir");
        std::ofstream(media + "/Razuvir/a.dwl", std::ios::binary) << "neuf a";
        liste += Ligne("Razuvir\\a.dwl", "neuf a");
        std::ofstream(media + "/Vesperon7_Check.txt", std::ios::binary) << liste;
    };
    const QStringList depuisMedia = {"-majmanuelle", "-media=" + QString::fromStdString(clef), "-mediarep=Vesperon7.lxd8"};
    // An installation up to date with many files, to copy to the key; the key holds an earlier
    // copy (its list and older files), which the copy replaces.
    constexpr int kFichiersCopie = 1000;
    const auto nomCopie = [](int i) { return "Trivo/c" + std::to_string(i) + ".txt"; };
    const auto contenuCopie = [](int i) { return "copie " + std::to_string(i); };
    std::string listeCopie = Ligne("Kalimbor.exe", "lanceur 1") + Ligne("Razuvir\\a.dwl", "vieux a");
    for (int i = 0; i < kFichiersCopie; ++i) listeCopie += Ligne("Trivo\\c" + std::to_string(i) + ".txt", contenuCopie(i));
    const std::string listeAncienne = Ligne("Kalimbor.exe", "lanceur 0");
    const auto faitCopie = [&] {
        Pose("Vesperon7", "outil");
        for (int i = 0; i < kFichiersCopie; ++i) Pose(nomCopie(i), contenuCopie(i));
        std::filesystem::remove_all(clef);
        std::filesystem::create_directories(media + "/Trivo");
        std::ofstream(media + "/Kalimbor", std::ios::binary) << "lanceur 0";
        std::ofstream(media + "/Trivo/c0.txt", std::ios::binary) << "ancienne copie";
        std::ofstream(media + "/Vesperon7_Check.txt", std::ios::binary) << listeAncienne;
    };
    const auto surLaCle = [&](const std::string& relatif) {
        std::ifstream f(media + "/" + relatif, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    const std::string reglages = "[Vesperon]\r\nServeur=" +
                                 serveur_->Url("/").toString(QUrl::StripTrailingSlash).toStdString() + "\r\n";

    const auto demarre = [&](const QStringList& arguments) {
        outil_.setProcessEnvironment(environnement_);
        outil_.setWorkingDirectory(QString::fromStdString(rep_));
        outil_.setProcessChannelMode(QProcess::ForwardedChannels);
        outil_.start(QStringLiteral(VESPERON), arguments);
        return outil_.waitForStarted(30000);
    };
    const auto journalDit = [&](const char* utf8) { return Journal().find(EnJournal(utf8)) != std::string::npos; };
    // The journal's line, once the tool has written it.
    const auto attendsJournal = [&](const char* utf8, int ms = 60000) {
        return QTest::qWaitFor([&] { return journalDit(utf8) || outil_.state() == QProcess::NotRunning; }, ms) && journalDit(utf8);
    };
    const auto fini = [&] { return QTest::qWaitFor([&] { return outil_.state() == QProcess::NotRunning; }, 60000); };
    const auto finJournal = [&] {
        const std::string j = Journal();
        return j.substr(j.size() > 2000 ? j.size() - 2000 : 0);
    };
    // Up to date, "Copier sur un média" (the first bottom button, 48 pixels under the bar's
    // top), the key and its default folder chosen at once, "Lancer la copie": the copy under way.
    const auto copieVersLaCle = [&](const QString& fenetre, bool attendCopie) {
        ASSERT_TRUE(attendsJournal("Votre version de Kalimbor est à jour !")) << Journal().substr(0, 4000);
        ClicDansLePanneau(fenetre, QPoint(88, 260));
        ASSERT_TRUE(attendsJournal("Copier Kalimbor sur un média (clé USB ...) :", 30000))
            << "le clic n'a pas atteint « Copier sur un média »\n" << finJournal();
        ASSERT_TRUE(attendsJournal(("Nom de lecteur : " + clef + " Lecteur USB ou Disquette").c_str(), 30000))
            << "la clef n'est pas parmi les lecteurs\n" << finJournal();
        ASSERT_TRUE(attendsJournal((clef + "/Vesperon7.lxd8").c_str(), 30000)) << finJournal();
        if (!attendCopie) {
            QTest::qWait(300);  // drawn, for the picture only
            Capture(QStringLiteral("copie_media_page_de_la_cle"));
        }
        ClicDansLePanneau(fenetre, QPoint(68, 308));
        if (attendCopie) {
            ASSERT_TRUE(attendsJournal("Copie des fichiers en cours ...", 30000))
                << "le clic n'a pas atteint « Lancer la copie »\n" << finJournal();
        }
    };

    for (const Route& r : routes) {
        SCOPED_TRACE(r.nom);
        std::filesystem::remove_all(rep_);
        std::filesystem::create_directories(rep_);
        Pose("Kalimbor.ini", reglages);
        Pose("Kalimbor", "lanceur 1");
        Pose("Razuvir/a.dwl", "vieux a");
        serveur_->Repond(QString::fromUtf8(vesperon::kPageListe.data()),
                         {200, QByteArray::fromStdString(r.phase == Phase::Verification ? longue
                                                         : r.phase == Phase::CopieMedia ? listeCopie
                                                                                        : aTelecharger)});
        serveur_->Repond(QString::fromStdString(vesperon::CheminServeurFichier("Kalimbor.exe")), {200, "lanceur 2"});
        essais_qt::ReponseEssai lent{200, QByteArray::fromStdString(gros)};
        lent.retenuApres = 200;
        serveur_->Repond(cheminGros, lent);
        if (r.phase == Phase::InstallationMedia) faitMedia();
        if (r.phase == Phase::CopieMedia) faitCopie();
        const std::set<std::filesystem::path> avant = Dossiers(rep_);
        const std::set<std::filesystem::path> avantCle = r.phase == Phase::CopieMedia ? Dossiers(clef) : std::set<std::filesystem::path>{};
        const std::string reglagesAvant = Contenu("Kalimbor.ini");

        // 1. Started, and taken to the middle of its phase.
        ASSERT_TRUE(demarre(r.phase == Phase::InstallationMedia ? depuisMedia : QStringList{"-majauto"}));
        const QString fenetre = AttendFenetre(QStringLiteral("^Vesperon "), 60);
        ASSERT_FALSE(fenetre.isEmpty()) << "la fenêtre de Vesperon7 n'est pas apparue ; son journal :\n" << Journal();
        pid_t arrete = 0;
        switch (r.phase) {
            case Phase::Verification:
                ASSERT_TRUE(attendsJournal(("Vérification en cours (" + std::to_string(kLignes) + " fichiers)").c_str()))
                    << Journal();
                break;
            case Phase::Telechargement: {
                ASSERT_TRUE(attendsJournal("Mise à jour disponible pour 2 fichiers")) << Journal();
                // "Mise à jour complète": the first bottom button, 40 pixels under the bar's top.
                const qint64 avantOctets = serveur_->OctetsEnvoyes();
                ClicDansLePanneau(fenetre, QPoint(108, 252));
                ASSERT_TRUE(attendsJournal("Téléchargement en cours ...", 30000))
                    << "le clic n'a pas atteint « Mise à jour complète »\n" << Journal();
                // The launcher's file in place, the data file's first bytes sent, the rest held.
                ASSERT_TRUE(QTest::qWaitFor(
                    [&] {
                        bool demande = false;
                        for (const auto& q : serveur_->requetes()) demande = demande || q.chemin.contains(QStringLiteral("a.dwl"));
                        return demande && serveur_->OctetsEnvoyes() >= avantOctets + 9 + 200;
                    },
                    60000));
                break;
            }
            case Phase::InstallationMedia:
                // The tool held still in the middle of the medium's files (the quit then waits
                // for it in its queue), thousands of files still to go.
                ASSERT_TRUE(attendsJournal("Copie des fichiers en cours ...")) << Journal();
                arrete = static_cast<pid_t>(outil_.processId());
                ASSERT_EQ(::kill(arrete, SIGSTOP), 0);
                break;
            case Phase::CopieMedia:
                ASSERT_NO_FATAL_FAILURE(copieVersLaCle(fenetre, true));
                arrete = static_cast<pid_t>(outil_.processId());
                ASSERT_EQ(::kill(arrete, SIGSTOP), 0);
                break;
        }
        const std::string avantQuitter = Journal();
        Capture(QStringLiteral("fermeture_%1_avant").arg(QString::fromUtf8(r.nom)));

        // 2. Quit as a person does.
        switch (r.moyen) {
            case Moyen::Menu: {
                if (arrete != 0) {
                    // Held still: the click on "Fichier" and the key of "&Quitter" wait in its
                    // queue, in this order, and open the menu, then take its command.
                    Xdotool({"mousemove", "--window", fenetre, "24", "10", "click", "1"});
                    Xdotool({"key", "q"});
                    break;
                }
                Xdotool({"windowactivate", "--sync", fenetre});
                const auto fenetresOutil = [] {
                    return Xdotool({"search", "--onlyvisible", "--class", "Vesperon7"}).split(u'\n', Qt::SkipEmptyParts).size();
                };
                const qsizetype avantMenu = fenetresOutil();
                Xdotool({"mousemove", "--window", fenetre, "24", "10", "click", "1"});
                ASSERT_TRUE(QTest::qWaitFor([&] { return fenetresOutil() > avantMenu; }, 30000)) << "le menu Fichier ne s'est pas ouvert";
                Xdotool({"key", "q"});  // "&Quitter"
                break;
            }
            case Moyen::AltF4:
                if (arrete == 0) Xdotool({"windowactivate", "--sync", fenetre});
                Xdotool({"key", "alt+F4"});
                break;
            case Moyen::Case:
                CaseDeFermeture(fenetre);
                break;
        }
        if (arrete != 0) {
            ASSERT_EQ(::kill(arrete, SIGCONT), 0);
        }
        ASSERT_TRUE(fini()) << "Vesperon7 tourne encore 60 s après sa fermeture\n" << Journal().substr(0, 4000);
        Capture(QStringLiteral("fermeture_%1_apres").arg(QString::fromUtf8(r.nom)));
        EXPECT_EQ(outil_.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(outil_.exitCode(), 0);
        const std::string journal = Journal();
        EXPECT_NE(journal.find(EnJournal(r.moyen == Moyen::Menu ? "Fin du programme"
                                                                : "Fermeture demandée pendant une opération : annulation.")),
                  std::string::npos)
            << journal.substr(journal.size() > 3000 ? journal.size() - 3000 : 0);
        EXPECT_NE(journal.find(EnJournal("Suppression de _Vesperon7.exe")), std::string::npos) << "la fenêtre ne s'est pas fermée";
        switch (r.phase) {
            case Phase::Verification:
                EXPECT_EQ(journal.find(EnJournal("Vérification terminée")), std::string::npos) << "la vérification est allée au bout";
                break;
            case Phase::Telechargement:
                EXPECT_NE(journal.find(EnJournal("Le téléchargement a été annulé")), std::string::npos);
                EXPECT_EQ(journal.find(EnJournal("La mise à jour est terminée")), std::string::npos);
                break;
            case Phase::InstallationMedia:
                EXPECT_NE(journal.find(EnJournal("Installation depuis le média abandonnée : aucun fichier n'a été installé.")),
                          std::string::npos);
                EXPECT_EQ(journal.find(EnJournal("maintenant à jour")), std::string::npos);
                // Held in the middle: most of the medium's files were still to come.
                {
                    int vus = 0;
                    for (size_t i = avantQuitter.find("Fichier source : "); i != std::string::npos;
                         i = avantQuitter.find("Fichier source : ", i + 1))
                        ++vus;
                    EXPECT_LT(vus, kFichiersMedia / 2) << "la fermeture n'est pas venue au milieu de l'installation";
                }
                break;
            case Phase::CopieMedia: {
                EXPECT_NE(journal.find(EnJournal("Copie sur le média abandonnée.")), std::string::npos);
                EXPECT_EQ(journal.find(EnJournal("La copie des fichiers est terminée")), std::string::npos);
                int vus = 0;
                for (size_t i = avantQuitter.find("Fichier source : "); i != std::string::npos;
                     i = avantQuitter.find("Fichier source : ", i + 1))
                    ++vus;
                EXPECT_LT(vus, kFichiersCopie / 2) << "la fermeture n'est pas venue au milieu de la copie";
                // The key: its earlier list gone (a copy cut short is never taken for an update),
                // no temporary file nor folder made for nothing, each file the earlier one or
                // the installation's, whole.
                EXPECT_FALSE(std::filesystem::exists(media + "/Vesperon7_Check.txt"));
                EXPECT_EQ(Restes(clef, avantCle), std::vector<std::string>());
                EXPECT_TRUE(surLaCle("Kalimbor") == "lanceur 0" || surLaCle("Kalimbor") == "lanceur 1") << surLaCle("Kalimbor");
                const std::string c0 = surLaCle("Trivo/c0.txt");
                EXPECT_TRUE(c0 == "ancienne copie" || c0 == contenuCopie(0)) << c0;
                for (int i = 1; i < kFichiersCopie; ++i)
                    if (std::filesystem::exists(media + "/" + nomCopie(i))) {
                        EXPECT_EQ(surLaCle(nomCopie(i)), contenuCopie(i)) << i;
                    }
                break;
            }
        }
        // What it left: nothing half-written, each file old or new whole, no stamp.
        EXPECT_EQ(Restes(rep_, avant), std::vector<std::string>());
        if (r.phase == Phase::InstallationMedia) {
            EXPECT_EQ(Restes(media, Dossiers(media)), std::vector<std::string>());
        }
        if (r.phase == Phase::CopieMedia) {
            // Noted by the verification that found the installation up to date, before the copy.
            EXPECT_NE(Contenu("Kalimbor.ini").find("DerniereVerif=" + stamp), std::string::npos) << Contenu("Kalimbor.ini");
        } else {
            EXPECT_EQ(Contenu("Kalimbor.ini"), reglagesAvant);
        }
        EXPECT_EQ(Contenu("Kalimbor"), r.phase == Phase::Telechargement ? "lanceur 2" : "lanceur 1");
        EXPECT_EQ(Contenu("Razuvir/a.dwl"), "vieux a");
        if (r.phase == Phase::CopieMedia) {
            for (int i = 0; i < kFichiersCopie; i += 97) EXPECT_EQ(Contenu(nomCopie(i)), contenuCopie(i)) << i;
        } else {
            EXPECT_FALSE(Existe("Trivo"));
        }

        // 3. Started again: it goes to the end of what was cut.
        serveur_->Repond(cheminGros, {200, QByteArray::fromStdString(gros)});
        if (r.phase == Phase::Verification) {
            serveur_->Repond(QString::fromUtf8(vesperon::kPageListe.data()), {200, QByteArray::fromStdString(aJour)});
        }
        ASSERT_TRUE(demarre(r.phase == Phase::InstallationMedia ? depuisMedia : QStringList{"-majauto"}));
        const QString suivante = AttendFenetre(QStringLiteral("^Vesperon "), 60);
        ASSERT_FALSE(suivante.isEmpty()) << Journal();
        std::string attendu;
        switch (r.phase) {
            case Phase::Verification:
                ASSERT_TRUE(attendsJournal("Votre version de Kalimbor est à jour !")) << Journal();
                attendu = stamp;
                break;
            case Phase::Telechargement:
                // Only the file cut short is still to bring.
                ASSERT_TRUE(attendsJournal("Mise à jour disponible pour 1 fichiers")) << Journal();
                ClicDansLePanneau(suivante, QPoint(108, 252));
                ASSERT_TRUE(attendsJournal("La mise à jour est terminée !")) << Journal();
                attendu = stamp;
                break;
            case Phase::InstallationMedia:
                ASSERT_TRUE(attendsJournal("Votre version de Kalimbor 7 LXD 8 est maintenant à jour !", 300000))
                    << Journal().substr(0, 4000);
                break;
            case Phase::CopieMedia:
                // The copy made again, from its start, to its end.
                ASSERT_NO_FATAL_FAILURE(copieVersLaCle(suivante, false));
                ASSERT_TRUE(attendsJournal("La copie des fichiers est terminée !", 300000))
                    << Journal().substr(Journal().size() > 4000 ? Journal().size() - 4000 : 0);
                attendu = stamp;
                break;
        }
        EXPECT_EQ(Restes(rep_, avant), std::vector<std::string>());
        const bool inchangee = r.phase == Phase::Verification || r.phase == Phase::CopieMedia;
        EXPECT_EQ(Contenu("Kalimbor"), inchangee ? "lanceur 1" : "lanceur 2");
        EXPECT_EQ(Contenu("Razuvir/a.dwl"),
                  inchangee ? "vieux a" : r.phase == Phase::Telechargement ? gros : "neuf a");
        if (r.phase == Phase::CopieMedia) {
            // The key now an update: the server's list, every file whole, the tool; nothing left over.
            EXPECT_EQ(surLaCle("Vesperon7_Check.txt"), listeCopie);
            EXPECT_EQ(surLaCle("Kalimbor"), "lanceur 1");
            EXPECT_EQ(surLaCle("Vesperon7"), "outil");
            EXPECT_EQ(surLaCle("Razuvir/a.dwl"), "vieux a");
            for (int i = 0; i < kFichiersCopie; ++i) EXPECT_EQ(surLaCle(nomCopie(i)), contenuCopie(i)) << i;
            EXPECT_EQ(Restes(clef, Dossiers(clef)), std::vector<std::string>());
        }
        if (r.phase == Phase::InstallationMedia) {
            EXPECT_EQ(Contenu("Trivo/f0.txt"), "t0");
            EXPECT_EQ(Contenu("Trivo/f" + std::to_string(kFichiersMedia - 1) + ".txt"), "t" + std::to_string(kFichiersMedia - 1));
        }
        // The stamp noted once the flow has ended (its last step, after its result is shown), or
        // none for an install from a medium, whose result is its last step.
        if (!attendu.empty()) {
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return Contenu("Kalimbor.ini").find("DerniereVerif=" + attendu) != std::string::npos; }, 30000))
                << Contenu("Kalimbor.ini");
        } else {
            EXPECT_EQ(Contenu("Kalimbor.ini").find("DerniereVerif"), std::string::npos) << Contenu("Kalimbor.ini");
        }
        Capture(QStringLiteral("fermeture_%1_redemarrage").arg(QString::fromUtf8(r.nom)));
        // Idle, it closes at once.
        Xdotool({"windowactivate", "--sync", suivante});
        Xdotool({"key", "alt+F4"});
        ASSERT_TRUE(fini()) << "Vesperon7 ne s'est pas fermé au repos";
        EXPECT_EQ(outil_.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(outil_.exitCode(), 0);
    }
}

}  // namespace
