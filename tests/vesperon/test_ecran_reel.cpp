// The update tool's failure boxes on a real X display with a window manager (Xvfb and openbox):
// the real message boxes, over the tool's window, answered by Enter pressed on the display
// (xdotool), the buttons clicked there. A medium's file that cannot be put in place is told with
// its folder and its cause; a check list that describes one file twice is told as damaged, at
// each try, and nothing is downloaded. Pictures of the screen are left in the build folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "plateforme/fichiers.h"
#include "plateforme/ini.h"
#include "plateforme/qt/messages.h"
#include "tests/plateforme/processus_enregistres.h"
#include "tests/plateforme/qt/aides_qt.h"
#include "tests/plateforme/qt/textes_coupes.h"
#include "tests/plateforme/qt/xdotool.h"
#include "tests/vesperon/essais_vesperon.h"
#include "vesperon/mise_a_jour/chemins.h"
#include "vesperon/mise_a_jour/installation.h"
#include "vesperon/mise_a_jour/fenetres/fenetre.h"
#include "vesperon/mise_a_jour/media.h"

namespace {

using namespace essais_vesperon;
using vesperon::TFenetreMaj;

bool Attends(const std::function<bool()>& condition, int ms = 20000) {
    return QTest::qWaitFor(condition, ms);
}

void Capture(const QString& nom) {
    QDir().mkpath(QStringLiteral(KB_CAPTURES));
    QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral(KB_CAPTURES) + "/" + nom + ".png");
}

// The page pictured once the display shows it: the box (titled `titre`) gone from the screen,
// frame included, the window drawn again.
void CapturePage(QWidget* fenetre, const QString& titre, const QString& nom) {
    ASSERT_TRUE(Attends([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(w) != nullptr && w->isVisible()) return false;
        return essais_qt::Xdotool({"search", "--onlyvisible", "--name", titre}).isEmpty();
    }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre, 30000));
    fenetre->repaint();
    QCoreApplication::processEvents();
    Capture(nom);
}

// A key pressed on the display, to whatever window has the keys.
void ToucheX(const char* touche) { ASSERT_EQ(QProcess::execute("xdotool", {"key", touche}), 0); }

// A click of the mouse on the display, in the middle of a visible widget.
void ClicX(QWidget* w) {
    ASSERT_TRUE(w->isVisible());
    const QPoint centre = w->mapToGlobal(w->rect().center());
    ASSERT_EQ(QProcess::execute("xdotool", {"mousemove", "--sync", QString::number(centre.x()), QString::number(centre.y()),
                                            "click", "1"}),
              0);
}

// Every message box the tool shows, whenever it comes: its title and text kept, the screen
// pictured, then answered by Enter on the display once it has the keys.
class Boites : public QObject {
public:
    explicit Boites(QString capture) : capture_(std::move(capture)) {
        connect(&minuterie_, &QTimer::timeout, this, [this] {
            auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (b == nullptr || b == repondue_ || !b->isVisible() || !b->isActiveWindow()) return;
            repondue_ = b;
            titres.push_back(b->windowTitle());
            textes.push_back(b->text());
            au_dessus.push_back(b->parentWidget() != nullptr ? b->parentWidget()->window() : nullptr);
            coupes.push_back(essais_qt::TextesCoupes(b));
            Capture(capture_ + "_" + QString::number(textes.size()));
            ToucheX("Return");
        });
        minuterie_.start(20);
    }
    std::vector<QString> titres, textes;
    std::vector<QWidget*> au_dessus;
    std::vector<QStringList> coupes;

private:
    QString capture_;
    QTimer minuterie_;
    QMessageBox* repondue_ = nullptr;
};

// The window's server: the test keeps its table.
class TransportPartage : public vesperon::Transport {
public:
    explicit TransportPartage(TransportTable& t) : t_(t) {}
    vesperon::ReponseServeur Get(std::string_view c, int64_t t) override { return t_.Get(c, t); }
    vesperon::ReponseServeur Telecharge(std::string_view c, const std::string& f, const vesperon::ProgressionServeur& p,
                                        int64_t t) override {
        return t_.Telecharge(c, f, p, t);
    }

private:
    TransportTable& t_;
};

class EcranReel : public Installation {
protected:
    void SetUp() override {
        essais_qt::Application();
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        Installation::SetUp();
        courant_ = std::make_unique<essais_qt::DossierCourant>(dossier_);
        ::setenv("KB_REGISTRE", Chemin("registre.ini").c_str(), 1);  // never the user's registry
        plateforme::qt::FixeServiceMessages(nullptr);                // the real boxes
        Pose("Vesperon7", "outil");
        Pose("Kalimbor", "lanceur 1");
        Pose("Razuvir/a.dwl", "vieux a");
        liste_ = Ligne("Vesperon7.exe", "outil") + Ligne("Kalimbor.exe", "lanceur 2") + Ligne("Razuvir\\a.dwl", "neuf a");
        serveur_.reponses[std::string(vesperon::kPageOk)] = Ok("OK");
        serveur_.reponses[std::string(vesperon::kPageListe)] = Ok(liste_);
        serveur_.reponses[std::string(vesperon::kPageMaintenance)] = Ok("");
        serveur_.reponses[std::string(vesperon::kPageTampon)] = Ok("202612121900");
        serveur_.reponses[vesperon::CheminServeurFichier("Kalimbor.exe")] = Ok("lanceur 2");
        serveur_.reponses[vesperon::CheminServeurFichier("Razuvir\\a.dwl")] = Ok("neuf a");
    }
    void TearDown() override {
        fenetre_.reset();
        courant_.reset();
        ::unsetenv("KB_REGISTRE");
        Installation::TearDown();
    }
    TFenetreMaj& Ouvre(const std::vector<std::string>& arguments) {
        vesperon::ServicesFenetre s;
        s.lecteurs = [] { return std::vector<vesperon::Lecteur>{{"/", "", vesperon::GenreLecteur::Fixe}}; };
        s.espaceLibre = [](const std::string&) { return int64_t{1} << 40; };
        s.choisitDossier = [](QWidget*, const QString&, const QString&) { return QString(); };
        fenetre_ = std::make_unique<TFenetreMaj>(std::make_unique<TransportPartage>(serveur_),
                                                 vesperon::LitLigneCommande(arguments), s, rep_);
        fenetre_->Check().AttenteMs = 0;
        fenetre_->show();
        return *fenetre_;
    }
    QString Etape() const { return fenetre_->findChild<QLabel*>("LabelEtape")->text(); }

    essais::ProcessusEnregistres processus_;  // nothing is started for real
    std::unique_ptr<essais_qt::DossierCourant> courant_;
    std::unique_ptr<TFenetreMaj> fenetre_;
    TransportTable serveur_;
    std::string liste_;
};

// An install from a medium, as the restarted tool makes it from its command line: the launcher
// is put in place, the data file cannot be (a folder has taken its place). The box, over the
// window, names the file, its folder and the cause, and says the install is incomplete.
TEST_F(EcranReel, FichierDuMediaNonInstalleDitSaCause) {
    const std::string media = Chemin("clef/Vesperon7.lxd8");
    {
        // The medium, made from an installation that is up to date.
        const std::string source = Chemin("source");
        for (const auto& [nom, contenu] : {std::pair<std::string, std::string>{"Vesperon7", "outil"},
                                           {"Kalimbor", "lanceur 2"},
                                           {"Razuvir/a.dwl", "neuf a"}}) {
            std::filesystem::create_directories(std::filesystem::path(source + "/" + nom).parent_path());
            std::ofstream(source + "/" + nom, std::ios::binary) << contenu;
        }
        EcranEnregistre ecran;
        vesperon::TCheck check(serveur_, ecran, nullptr, source);
        ASSERT_EQ(check.ListeControle(), 0);
        ASSERT_EQ(vesperon::CopieVersMedia(check, media, int64_t{1} << 40), vesperon::ResultatCopie::Terminee);
    }
    std::filesystem::remove(rep_ + "/Razuvir/a.dwl");
    Pose("Razuvir/a.dwl/occupe", "x");

    Boites boites(QStringLiteral("media_fichier_non_installe"));
    TFenetreMaj& f = Ouvre({"-majmanuelle", "-media=" + Chemin("clef"), "-mediarep=Vesperon7.lxd8"});
    ASSERT_TRUE(Attends([&] { return boites.textes.size() == 1 && QApplication::activeModalWidget() == nullptr; }));
    const std::string cible = rep_ + "/Razuvir/a.dwl";
    EXPECT_EQ(boites.titres[0], QString::fromUtf8(plateforme::kTitreEchecEcriture));
    EXPECT_EQ(boites.textes[0].toStdString(),
              "Le fichier « a.dwl » n'a pas pu être enregistré dans le dossier « " + rep_ +
                  "/Razuvir » :\nUn dossier porte déjà ce nom.\nLa mise à jour depuis le média est incomplète : relancez-la.");
    EXPECT_EQ(boites.au_dessus[0], &f) << "over the tool's window";
    EXPECT_EQ(boites.coupes[0], QStringList());
    ASSERT_TRUE(Attends([&] { return Etape() == QStringLiteral("La mise à jour depuis le média est incomplète : relancez-la."); }))
        << Etape().toStdString();
    EXPECT_EQ(Contenu("Kalimbor"), "lanceur 2");
    EXPECT_TRUE(std::filesystem::is_directory(cible));
    CapturePage(&f, boites.titres[0], QStringLiteral("media_fichier_non_installe_fin"));
}

// An update whose check list describes a file twice, each time with another content: the box
// says the list is damaged, naming the file and its two lines; the page says the update is
// impossible; asked again by the button, the same, and no file is ever downloaded.
TEST_F(EcranReel, ListeQuiDecritUnFichierDeuxFoisRefusee) {
    serveur_.reponses[std::string(vesperon::kPageListe)] = Ok(liste_ + Ligne("razuvir\\A.DWL", "autre a"));
    serveur_.reponses[vesperon::CheminServeurFichier("razuvir\\A.DWL")] = Ok("autre a");
    Boites boites(QStringLiteral("liste_abimee"));
    TFenetreMaj& f = Ouvre({"-majauto"});
    const QString dit = QString::fromUtf8(
        "Le fichier razuvir\\A.DWL figure deux fois dans la liste de contrôle, décrit différemment (lignes 3 et 4) : "
        "la liste est abîmée.");
    for (size_t essai = 1; essai <= 2; ++essai) {
        SCOPED_TRACE(essai);
        ASSERT_TRUE(Attends([&] { return boites.textes.size() == essai && QApplication::activeModalWidget() == nullptr; }));
        EXPECT_EQ(boites.textes.back(), dit);
        EXPECT_EQ(boites.au_dessus.back(), &f);
        EXPECT_EQ(boites.coupes.back(), QStringList());
        ASSERT_TRUE(Attends([&] { return Etape().contains(QString::fromUtf8("La liste de contrôle a été refusée")); }))
            << Etape().toStdString();
        for (const std::string& d : serveur_.demandes) EXPECT_NE(d.rfind("/files/", 0), 0u) << d;
        EXPECT_EQ(Contenu("Razuvir/a.dwl"), "vieux a");
        if (essai == 1) {
            CapturePage(&f, boites.titres.back(), QStringLiteral("liste_abimee_page"));
            auto* bouton = f.findChild<QToolButton*>("BoutonMajAuto");
            ASSERT_NE(bouton, nullptr);
            ASSERT_TRUE(Attends([&] { return bouton->isEnabled() && f.isActiveWindow(); }));
            ClicX(bouton);
        }
    }
    EXPECT_EQ(boites.textes.size(), 2u);
}

// ---------------------------------------------------------------- what every road leaves

// The roads of an update over the Internet on the real display, each from the window's home page:
// the verification asked by the big button (a real click), then, when files are to be brought,
// "Mise à jour complète" (a real click), the boxes answered by Enter; or the history window opened
// from the "Aide" menu by keys and closed by Escape. Each ends on the same checks: the settings
// file readable, its stamp of the last update the server's only when the update went to its end;
// no temporary file and no empty folder left in the install folder; each installed file the old
// one or the new one, whole; the window's step and its big button drawn from the flow's end.
TEST_F(EcranReel, RoutesDeLaMiseAJourParInternet) {
    enum class Fin { Terminee, Echec, AJour, Historique };
    struct Route {
        const char* nom;
        Fin fin;
        std::function<void()> prepare;
        std::string kalimbor, a;  // the installed files afterwards ("" when either is whole)
    };
    const std::string stamp = "202612121900";
    const std::string razuvir = rep_ + "/Razuvir/a.dwl";
    const Route routes[] = {
        {"complete", Fin::Terminee, [] {}, "lanceur 2", "neuf a"},
        {"disque_plein", Fin::Echec,
         [&] { plateforme::InjecteEchecEcriture([&](const std::string& c) { return c == razuvir ? ENOSPC : 0; }); }, "",
         "vieux a"},
        {"connexion_coupee", Fin::Echec,
         [&] { serveur_.reponses[vesperon::CheminServeurFichier("Razuvir\\a.dwl")] = Coupure(vesperon::Echec::ConnexionCoupee, 10054); },
         "", "vieux a"},
        {"reponse_hostile", Fin::Echec,
         [&] { serveur_.reponses[vesperon::CheminServeurFichier("Razuvir\\a.dwl")] = Ok("<html>Connectez-vous</html>"); }, "",
         "vieux a"},
        {"deja_a_jour", Fin::AJour, [&] { Pose("Kalimbor", "lanceur 2"); Pose("Razuvir/a.dwl", "neuf a"); }, "lanceur 2",
         "neuf a"},
        {"historique", Fin::Historique, [] {}, "lanceur 1", "vieux a"},
    };
    for (const Route& r : routes) {
        SCOPED_TRACE(r.nom);
        fenetre_.reset();
        std::filesystem::remove(rep_ + "/Kalimbor.ini");
        Pose("Vesperon7", "outil");
        Pose("Kalimbor", "lanceur 1");
        Pose("Razuvir/a.dwl", "vieux a");
        serveur_.reponses[vesperon::CheminServeurFichier("Razuvir\\a.dwl")] = Ok("neuf a");
        r.prepare();
        std::set<std::filesystem::path> dossiers;
        for (const auto& e : std::filesystem::recursive_directory_iterator(rep_))
            if (e.is_directory()) dossiers.insert(e.path());

        Boites boites(QStringLiteral("routes_") + QString::fromUtf8(r.nom));
        TFenetreMaj& f = Ouvre({});
        auto* bouton = f.findChild<QToolButton*>("BoutonMajAuto");
        ASSERT_NE(bouton, nullptr);
        ASSERT_TRUE(Attends([&] { return bouton->isEnabled() && f.isActiveWindow(); }));
        if (r.fin == Fin::Historique) {
            // The history window runs modal inside the menu's action: pictured and closed by
            // Escape from the event loop, once it has the keys.
            bool vue = false;
            QTimer guet;
            QObject::connect(&guet, &QTimer::timeout, [&] {
                QWidget* m = QApplication::activeModalWidget();
                if (vue || m == nullptr || m == &f || qobject_cast<QMessageBox*>(m) != nullptr || !m->isActiveWindow()) return;
                vue = true;
                Capture(QStringLiteral("routes_historique"));
                ToucheX("Escape");
            });
            guet.start(20);
            ToucheX("alt+a");
            ToucheX("h");
            ASSERT_TRUE(Attends([&] { return vue && QApplication::activeModalWidget() == nullptr && f.isActiveWindow(); }));
        } else {
            ClicX(bouton);
            const QString aJour = QString::fromUtf8("Votre version de Kalimbor est à jour !");
            ASSERT_TRUE(Attends([&] {
                return QApplication::activeModalWidget() == nullptr &&
                       (Etape().contains(QString::fromUtf8("Mise à jour disponible")) || Etape().contains(aJour));
            })) << Etape().toStdString();
            if (r.fin != Fin::AJour) {
                QPushButton* complete = f.findChild<QPushButton*>("Bouton1");
                ASSERT_NE(complete, nullptr);
                ASSERT_TRUE(Attends([&] { return complete->isVisible() && complete->isEnabled() && f.isActiveWindow(); }));
                ClicX(complete);
                ASSERT_TRUE(Attends([&] {
                    return QApplication::activeModalWidget() == nullptr && bouton->isEnabled() &&
                           (Etape() == QString::fromUtf8("La mise à jour est terminée !") || !boites.textes.empty());
                })) << Etape().toStdString();
            }
        }
        plateforme::InjecteEchecEcriture(nullptr);
        Capture(QStringLiteral("routes_") + QString::fromUtf8(r.nom) + QStringLiteral("_fin"));

        // The window: its step the flow's end, its big button given back.
        EXPECT_TRUE(bouton->isEnabled());
        EXPECT_EQ(boites.textes.empty(), r.fin != Fin::Echec) << (boites.textes.empty() ? "" : boites.textes[0].toStdString());
        if (r.fin == Fin::Terminee) { EXPECT_EQ(Etape(), QString::fromUtf8("La mise à jour est terminée !")); }
        if (r.fin == Fin::Echec) { EXPECT_FALSE(Etape().contains(QString::fromUtf8("terminée !"))) << Etape().toStdString(); }
        // The settings file: readable, the stamp the server's only after a whole update or none needed.
        const plateforme::FichierIni ini(rep_ + "/Kalimbor.ini", plateforme::CodageIni::Utf8);
        EXPECT_TRUE(ini.Lisible()) << ini.RaisonIllisible();
        EXPECT_EQ(ini.LitChaine("Vesperon", "DerniereVerif", ""),
                  r.fin == Fin::Terminee || r.fin == Fin::AJour ? stamp : std::string());
        // No temporary file, no empty folder made by the road.
        static const std::regex temporaire(R"(^\..+\.[0-9]+\..*)");
        for (const auto& e : std::filesystem::recursive_directory_iterator(rep_)) {
            const std::string nom = e.path().filename().string();
            EXPECT_FALSE(vesperon::EstTemporaire(nom) || std::regex_match(nom, temporaire)) << "temporaire laissé : " << e.path();
            if (e.is_directory() && !dossiers.contains(e.path())) {
                EXPECT_FALSE(std::filesystem::is_empty(e.path())) << "dossier vide laissé : " << e.path();
            }
        }
        // Each installed file the old one or the new one, whole.
        EXPECT_EQ(Contenu("Vesperon7"), "outil");
        const std::set<std::string> lanceurs{"lanceur 1", "lanceur 2"}, donnees{"vieux a", "neuf a"};
        EXPECT_TRUE(lanceurs.contains(Contenu("Kalimbor"))) << Contenu("Kalimbor");
        EXPECT_TRUE(donnees.contains(Contenu("Razuvir/a.dwl"))) << Contenu("Razuvir/a.dwl");
        if (!r.kalimbor.empty()) { EXPECT_EQ(Contenu("Kalimbor"), r.kalimbor); }
        if (!r.a.empty()) { EXPECT_EQ(Contenu("Razuvir/a.dwl"), r.a); }
    }
}

}  // namespace
