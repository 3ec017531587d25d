// The update tool's failure boxes on a real X display with a window manager (Xvfb and openbox):
// the real message boxes, over the tool's window, answered by Enter pressed on the display
// (xdotool), the buttons clicked there. A medium's file that cannot be put in place is told with
// its folder and its cause; a check list that describes one file twice is told as damaged, at
// each try, and nothing is downloaded. Pictures of the screen are left in the build folder.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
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
#include "vesperon/mise_a_jour/fenetres/fenetres_annexes.h"
#include "vesperon/mise_a_jour/transport_http.h"
#include "serveur_http_essai.h"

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
    TFenetreMaj& Ouvre(const std::vector<std::string>& arguments, std::unique_ptr<vesperon::Transport> transport = nullptr) {
        vesperon::ServicesFenetre s;
        // The disk, and a USB key (the test's folder "clef", made when first listed).
        s.lecteurs = [this] {
            std::filesystem::create_directories(Chemin("clef"));
            return std::vector<vesperon::Lecteur>{{"/", "", vesperon::GenreLecteur::Fixe},
                                                  {Chemin("clef"), "CLEF", vesperon::GenreLecteur::Amovible}};
        };
        s.espaceLibre = [](const std::string&) { return int64_t{1} << 40; };
        s.choisitDossier = [](QWidget*, const QString&, const QString&) { return QString(); };
        if (!transport) transport = std::make_unique<TransportPartage>(serveur_);
        fenetre_ = std::make_unique<TFenetreMaj>(std::move(transport), vesperon::LitLigneCommande(arguments), s, rep_);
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

std::string LitTout(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// A folder a road may write under, with the folders it held before the road: an empty folder
// left afterwards is told from one that was there.
struct Racine {
    std::string chemin;
    std::set<std::filesystem::path> dossiers;
};
Racine Releve(const std::string& chemin) {
    Racine r{chemin, {}};
    std::error_code ec;
    if (std::filesystem::is_directory(chemin, ec))
        for (const auto& e : std::filesystem::recursive_directory_iterator(chemin))
            if (e.is_directory()) r.dossiers.insert(e.path());
    return r;
}

// The checks every road of the update tool ends on, whatever the road:
//   S  the settings file readable, its stamp of the last update `stamp` (empty: none noted);
//   T  no temporary file left under any of `racines` (the install folder, a medium's folder);
//   D  no empty folder made there by the road;
//   F  each installed file one of the contents it may have, whole (`fichiers`: path under the
//      install folder, and its contents; one content when the road decides it).
// The window, drawn from the flow's end (W), is each road's own check.
void VerifieInvariants(const std::string& rep, const std::vector<Racine>& racines, const std::string& stamp,
                       const std::map<std::string, std::set<std::string>>& fichiers) {
    const plateforme::FichierIni ini(rep + "/Kalimbor.ini", plateforme::CodageIni::Utf8);
    EXPECT_TRUE(ini.Lisible()) << ini.RaisonIllisible();
    EXPECT_EQ(ini.LitChaine("Vesperon", "DerniereVerif", ""), stamp);
    static const std::regex temporaire(R"(^\..+\.[0-9]+\..*)");
    for (const Racine& r : racines) {
        std::error_code ec;
        if (!std::filesystem::is_directory(r.chemin, ec)) continue;
        for (const auto& e : std::filesystem::recursive_directory_iterator(r.chemin)) {
            const std::string nom = e.path().filename().string();
            EXPECT_FALSE(vesperon::EstTemporaire(nom) || std::regex_match(nom, temporaire)) << "temporaire laissé : " << e.path();
            if (e.is_directory() && !r.dossiers.contains(e.path())) {
                EXPECT_FALSE(std::filesystem::is_empty(e.path())) << "dossier vide laissé : " << e.path();
            }
        }
    }
    for (const auto& [relatif, contenus] : fichiers) {
        const std::string vu = LitTout(rep + "/" + relatif);
        EXPECT_TRUE(contenus.contains(vu)) << relatif << " : « " << vu.substr(0, 40) << " »";
    }
}

// The point of the tick box of a check-list item, where the screen shows it.
QPoint CaseDeLigne(QListWidget* liste, int ligne) {
    QStyleOptionViewItem option;
    option.initFrom(liste);
    option.rect = liste->visualItemRect(liste->item(ligne));
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = liste->item(ligne)->text();
    const QRect r = liste->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, liste);
    return liste->viewport()->mapToGlobal(r.center());
}

void ClicXEn(QPoint p) {
    ASSERT_EQ(QProcess::execute("xdotool", {"mousemove", "--sync", QString::number(p.x()), QString::number(p.y()), "click", "1"}),
              0);
}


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
        const Racine avant = Releve(rep_);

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
        // The settings file readable, the stamp the server's only after a whole update or none
        // needed; no temporary file nor empty folder left; each installed file the old one or the
        // new one, whole.
        const auto un = [](const std::string& c, std::set<std::string> tous) { return c.empty() ? tous : std::set<std::string>{c}; };
        VerifieInvariants(rep_, {avant}, r.fin == Fin::Terminee || r.fin == Fin::AJour ? stamp : std::string(),
                          {{"Vesperon7", {"outil"}},
                           {"Kalimbor", un(r.kalimbor, {"lanceur 1", "lanceur 2"})},
                           {"Razuvir/a.dwl", un(r.a, {"vieux a", "neuf a"})}});
    }
}

}  // namespace

namespace {

// The modal window of the tool that has the keys (a dialog of its menu), once it shows.
QDialog* DialogueActif() {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (d == nullptr || qobject_cast<QMessageBox*>(d) != nullptr || !d->isVisible() || !d->isActiveWindow()) return nullptr;
    return d;
}


// The roads of the selective page, of the copy to a medium, of quitting in the middle of a
// download or of an install from a medium, and of the menu's Diagnostic and "A propos" windows,
// on the real display: clicks and keys are real X events, the boxes real ones answered by Enter.
// Each ends on the checks of every road (settings, temporary files, empty folders, installed files
// old or new whole) and on the window drawn from the flow's end; a road that quits the tool ends
// on its next start, which brings the update to its end.
TEST_F(EcranReel, RoutesDeLaPageSelectiveDuMediaEtDeLaFermeture) {
    const std::string stamp = "202612121900";
    const std::string clef = Chemin("clef"), media = Chemin("clef/Vesperon7.lxd8");
    // A file the server trickles (a byte every 50 ms: minutes for the whole), for the download
    // the user quits.
    const std::string gros(4000, 'n');
    essais_qt::ServeurHttpEssai http;
    http.Repond(QString::fromUtf8(vesperon::kPageOk.data()), {200, "OK"});
    http.Repond(QString::fromUtf8(vesperon::kPageMaintenance.data()), {200, ""});
    http.Repond(QString::fromUtf8(vesperon::kPageTampon.data()), {200, QByteArray::fromStdString(stamp)});
    http.Repond(QString::fromUtf8(vesperon::kPageListe.data()),
                {200, QByteArray::fromStdString(Ligne("Vesperon7.exe", "outil") + Ligne("Kalimbor.exe", "lanceur 2") +
                                                Ligne("Razuvir\\a.dwl", gros))});
    http.Repond(QString::fromStdString(vesperon::CheminServeurFichier("Kalimbor.exe")), {200, "lanceur 2"});
    const auto parHttp = [&] { return std::make_unique<vesperon::TransportHttp>(http.Url("/").toString().toStdString()); };
    // The medium of an up-to-date installation, with a file in a folder the installation lacks.
    const std::string listeMedia = liste_ + Ligne("Trivo\\nouveau.txt", "nouveau") + Ligne("c.txt", "neuf c");
    const auto faitMedia = [&] {
        const std::string source = Chemin("source");
        for (const auto& [nom, contenu] : {std::pair<std::string, std::string>{"Vesperon7", "outil"}, {"Kalimbor", "lanceur 2"},
                                           {"Razuvir/a.dwl", "neuf a"}, {"Trivo/nouveau.txt", "nouveau"}, {"c.txt", "neuf c"}}) {
            std::filesystem::create_directories(std::filesystem::path(source + "/" + nom).parent_path());
            std::ofstream(source + "/" + nom, std::ios::binary) << contenu;
        }
        serveur_.reponses[std::string(vesperon::kPageListe)] = Ok(listeMedia);
        EcranEnregistre ecran;
        vesperon::TCheck check(serveur_, ecran, nullptr, source);
        ASSERT_EQ(check.ListeControle(), 0);
        ASSERT_EQ(vesperon::CopieVersMedia(check, media, int64_t{1} << 40), vesperon::ResultatCopie::Terminee);
    };
    const std::vector<std::string> depuisMedia = {"-majmanuelle", "-media=" + clef, "-mediarep=Vesperon7.lxd8"};

    auto* fenetre = static_cast<TFenetreMaj*>(nullptr);
    const auto bouton = [&](int i) { return fenetre->findChild<QPushButton*>(QStringLiteral("Bouton%1").arg(i)); };
    const auto gros_bouton = [&] { return fenetre->findChild<QToolButton*>("BoutonMajAuto"); };
    const auto pret = [&] { return gros_bouton()->isEnabled() && fenetre->isActiveWindow() && QApplication::activeModalWidget() == nullptr; };
    // A bottom button with this text, once it shows and takes clicks, clicked on the display.
    const auto clicBouton = [&](int i, const char* texte) {
        QPushButton* b = bouton(i);
        ASSERT_TRUE(Attends([&] {
            return b->isVisible() && b->isEnabled() && b->text() == QString::fromUtf8(texte) && fenetre->isActiveWindow();
        })) << texte << " / " << b->text().toStdString();
        ClicX(b);
    };
    // The verification asked by the big button, up to its summary.
    const auto verifie = [&](const char* resultat) {
        ASSERT_TRUE(Attends(pret));
        ClicX(gros_bouton());
        ASSERT_TRUE(Attends([&] { return QApplication::activeModalWidget() == nullptr && Etape().contains(QString::fromUtf8(resultat)); }))
            << Etape().toStdString();
    };
    auto* liste = static_cast<QListWidget*>(nullptr);
    const auto pageSelective = [&] {
        verifie("Mise à jour disponible pour 2 fichiers");
        clicBouton(2, "Mise à jour sélective");
        ASSERT_TRUE(Attends([&] { return fenetre->Page() == QLatin1String("MajSelective"); }));
        liste = fenetre->findChild<QListWidget*>("CheckListBox1");
        ASSERT_EQ(liste->count(), 2);
    };
    const auto coche = [&](int ligne) { return liste->item(ligne)->checkState() == Qt::Checked; };
    // A menu of the bar opened by a click on its title, its command taken by its key.
    const auto menu = [&](int titre, const char* touche) {
        ASSERT_TRUE(Attends(pret));
        QMenuBar* barre = fenetre->menuBar();
        ClicXEn(barre->mapToGlobal(barre->actionGeometry(barre->actions().at(titre)).center()));
        ASSERT_TRUE(Attends([] { return QApplication::activePopupWidget() != nullptr; }));
        ToucheX(touche);
    };
    // The download or the install under way, seen from the event loop it runs, quit by the user
    // at that moment: "Fichier > Quitter" (a click on "Fichier", then its key) or the window
    // manager's close key; the road waits for the window to take it before going on.
    // (The flow runs inside the click that started it: the user's quit comes from a timer.)
    QTimer guet;
    std::function<bool()> moment;
    bool parLeMenu = false, quitte = false;
    QObject::connect(&guet, &QTimer::timeout, [&] {
        if (quitte || !moment || !moment()) return;
        quitte = true;
        if (parLeMenu) {
            QMenuBar* barre = fenetre->menuBar();
            ClicXEn(barre->mapToGlobal(barre->actionGeometry(barre->actions().at(0)).center()));
            EXPECT_TRUE(Attends([] { return QApplication::activePopupWidget() != nullptr; })) << "le menu Fichier ne s'ouvre pas";
            ToucheX("q");
        } else {
            ToucheX("alt+F4");
        }
        EXPECT_TRUE(Attends([&] { return fenetre->Check().Abandon(); })) << "la fermeture n'a pas été vue";
    });

    // A window of the menu runs modal inside the command that opened it: it is seen, checked and
    // closed from a timer, once it has the keys.
    std::function<void(QDialog*)> dialogue;
    bool dialogueVu = false;
    QTimer guetDialogue;
    QObject::connect(&guetDialogue, &QTimer::timeout, [&] {
        QDialog* d = DialogueActif();
        if (d == nullptr || !dialogue || dialogueVu) return;
        dialogue(d);
    });
    guetDialogue.start(20);

    struct Route {
        const char* nom;
        std::function<void()> prepare;
        std::vector<std::string> arguments;
        bool http;
        std::function<void()> joue;  // the user's clicks and keys, up to the road's end
        const char* etape;           // the window's step at the end; null: the road quits the tool
        std::string stamp;           // noted by the road
        std::map<std::string, std::set<std::string>> fichiers;
        std::function<void()> apres;  // the road's own checks
    };
    const std::map<std::string, std::set<std::string>> inchanges = {
        {"Vesperon7", {"outil"}}, {"Kalimbor", {"lanceur 1"}}, {"Razuvir/a.dwl", {"vieux a"}}};
    const Route routes[] = {
        // The launcher's row unticked by a click on its box: only the data file is downloaded.
        {"selective_une_ligne", [] {}, {}, false,
         [&] {
             pageSelective();
             ASSERT_TRUE(coche(0) && coche(1));
             ClicXEn(CaseDeLigne(liste, 0));
             ASSERT_TRUE(Attends([&] { return !coche(0) && coche(1); }));
             EXPECT_EQ(fenetre->findChild<QLabel*>("LabelBouton1")->text(), QString::fromUtf8("Fichiers : 1\nTaille totale : 0 Ko"));
             clicBouton(3, "Télécharger");
         },
         "La mise à jour sélective est terminée !\nIl reste 1 fichiers à mettre à jour.", stamp,
         {{"Vesperon7", {"outil"}}, {"Kalimbor", {"lanceur 1"}}, {"Razuvir/a.dwl", {"neuf a"}}}, [] {}},
        // "Tout décocher" leaves nothing to download ("Télécharger" greyed), "Tout cocher" all.
        {"selective_tout", [] {}, {}, false,
         [&] {
             pageSelective();
             clicBouton(2, "Tout décocher");
             ASSERT_TRUE(Attends([&] { return !coche(0) && !coche(1) && !bouton(3)->isEnabled(); }));
             clicBouton(1, "Tout cocher");
             ASSERT_TRUE(Attends([&] { return coche(0) && coche(1) && bouton(3)->isEnabled(); }));
             clicBouton(3, "Télécharger");
         },
         "La mise à jour sélective est terminée !\nKalimbor est maintenant à jour.", stamp,
         {{"Vesperon7", {"outil"}}, {"Kalimbor", {"lanceur 2"}}, {"Razuvir/a.dwl", {"neuf a"}}}, [] {}},
        // "Annuler": back to the summary, every row selected again, nothing downloaded.
        {"selective_annulee", [] {}, {}, false,
         [&] {
             pageSelective();
             ClicXEn(CaseDeLigne(liste, 1));
             ASSERT_TRUE(Attends([&] { return !coche(1); }));
             clicBouton(4, "Annuler");
             ASSERT_TRUE(Attends([&] { return fenetre->Page() == QLatin1String("MajComplete") && bouton(1)->isVisible(); }));
         },
         "Vérification terminée (3 fichiers)\nMise à jour disponible pour 2 fichiers (0 Ko)", "", inchanges,
         [&] {
             EXPECT_EQ(bouton(1)->text(), QString::fromUtf8("Mise à jour complète"));
             EXPECT_EQ(bouton(2)->text(), QString::fromUtf8("Mise à jour sélective"));
             EXPECT_FALSE(liste->isVisible());
         }},
        // Up to date, "Copier sur un média": the USB key and its default folder offered, "Lancer
        // la copie"; the medium then holds the installation and its check list.
        {"copie_media", [&] { Pose("Kalimbor", "lanceur 2"); Pose("Razuvir/a.dwl", "neuf a"); }, {}, false,
         [&] {
             verifie("Votre version de Kalimbor est à jour !");
             clicBouton(1, "Copier sur un média");
             auto* lecteurs = fenetre->findChild<QComboBox*>("ComboBox1");
             auto* dossiers = fenetre->findChild<QComboBox*>("ComboBox2");
             ASSERT_TRUE(Attends([&] { return dossiers->isVisible() && dossiers->currentIndex() == 1; }));
             EXPECT_EQ(lecteurs->currentText().toStdString(), clef + " Lecteur USB ou Disquette (CLEF)");
             EXPECT_EQ(dossiers->currentText().toStdString(), media);
             clicBouton(1, "Lancer la copie");
             ASSERT_TRUE(Attends([&] { return Etape() == QString::fromUtf8("La copie des fichiers est terminée !"); }))
                 << Etape().toStdString();
         },
         "La copie des fichiers est terminée !", stamp,
         {{"Vesperon7", {"outil"}}, {"Kalimbor", {"lanceur 2"}}, {"Razuvir/a.dwl", {"neuf a"}}},
         [&] {
             EXPECT_EQ(LitTout(media + "/Vesperon7_Check.txt"), liste_);
             EXPECT_EQ(LitTout(media + "/Kalimbor"), "lanceur 2");
             EXPECT_EQ(LitTout(media + "/Razuvir/a.dwl"), "neuf a");
             EXPECT_EQ(LitTout(media + "/Vesperon7"), "outil");
             EXPECT_EQ(bouton(1)->text(), QStringLiteral("Lancer Kalimbor"));
         }},
        // "Fichier > Quitter" while the data file trickles in: the tool ends, the file half
        // received is not left, the launcher put in place before it stays; no stamp.
        {"quitter_telechargement",
         [&] {
             http.Repond(QString::fromStdString(vesperon::CheminServeurFichier("Razuvir\\a.dwl")),
                         {200, QByteArray::fromStdString(gros), 1, 50, -1});
             // Once the data file's first bytes are in.
             const qint64 avantA = http.OctetsEnvoyes();
             parLeMenu = true;
             moment = [&, avantA] {
                 bool demandeA = false;
                 for (const auto& r : http.requetes()) demandeA = demandeA || r.chemin.contains(QStringLiteral("a.dwl"));
                 return demandeA && http.OctetsEnvoyes() > avantA + 200 && fenetre->findChild<QProgressBar*>("BarreTotale") != nullptr;
             };
         },
         {}, true,
         [&] {
             verifie("Mise à jour disponible pour 2 fichiers");
             clicBouton(1, "Mise à jour complète");
             ASSERT_TRUE(Attends([&] { return quitte && !fenetre->isVisible(); })) << "la fenêtre reste ouverte";
         },
         nullptr, "",
         {{"Vesperon7", {"outil"}}, {"Kalimbor", {"lanceur 2"}}, {"Razuvir/a.dwl", {"vieux a"}}},
         [&] {
             moment = nullptr;
             parLeMenu = false;
             // The next start brings the rest of the update.
             http.Repond(QString::fromStdString(vesperon::CheminServeurFichier("Razuvir\\a.dwl")),
                         {200, QByteArray::fromStdString(gros)});
         }},
        // Alt+F4 while the files of a medium are being checked beside their places: nothing is
        // installed, no temporary file nor the new folder stays.
        {"quitter_installation_media",
         [&] {
             faitMedia();
             serveur_.reponses[std::string(vesperon::kPageListe)] = Ok(liste_);
             // From the medium's third file on (the first two waiting beside their places).
             moment = [&] {
                 auto* barre = fenetre->findChild<QProgressBar*>("ProgressBar1");
                 return Etape() == QString::fromUtf8("Copie des fichiers en cours ...") && barre->isVisible() && barre->value() >= 3;
             };
         },
         depuisMedia, false, [&] { ASSERT_TRUE(Attends([&] { return quitte && !fenetre->isVisible(); })) << "la fenêtre reste ouverte"; },
         nullptr, "", inchanges,
         [&] {
             EXPECT_FALSE(Existe("Trivo"));
             EXPECT_FALSE(Existe("c.txt"));
             moment = nullptr;
         }},
        // Alt+F4 while the installation is copied to the key: the medium is left without a check
        // list (never taken for an update) and without a temporary file; the installation is
        // untouched.
        {"quitter_copie_media",
         [&] {
             Pose("Kalimbor", "lanceur 2");
             Pose("Razuvir/a.dwl", "neuf a");
             // An earlier copy's list on the key: it goes before the first file is written.
             std::filesystem::create_directories(media);
             std::ofstream(media + "/Vesperon7_Check.txt", std::ios::binary) << Ligne("Kalimbor.exe", "lanceur 0");
             moment = [&] {
                 auto* barre = fenetre->findChild<QProgressBar*>("ProgressBar1");
                 return Etape() == QString::fromUtf8("Copie des fichiers en cours ...") && barre->isVisible() && barre->value() >= 2;
             };
         },
         {}, false,
         [&] {
             verifie("Votre version de Kalimbor est à jour !");
             clicBouton(1, "Copier sur un média");
             clicBouton(1, "Lancer la copie");
             ASSERT_TRUE(Attends([&] { return quitte && !fenetre->isVisible(); })) << "la fenêtre reste ouverte";
         },
         nullptr, stamp, {{"Vesperon7", {"outil"}}, {"Kalimbor", {"lanceur 2"}}, {"Razuvir/a.dwl", {"neuf a"}}},
         [&] {
             EXPECT_FALSE(std::filesystem::exists(media + "/Vesperon7_Check.txt"));
             moment = nullptr;
         }},
        // "Fichier > Diagnostic": the grid's names and values whole, closed by its button.
        {"diagnostic", [] {}, {}, false,
         [&] {
             dialogue = [&](QDialog* d) {
                 if (dynamic_cast<vesperon::TFenetreDiagnostic*>(d) == nullptr) return;
                 dialogueVu = true;
                 // What its showing posted (its layout) handled before it is pictured and read.
                 ASSERT_TRUE(essais_qt::EvenementsTraites());
                 Capture(QStringLiteral("routes2_diagnostic_fenetre"));
                 EXPECT_EQ(d->windowTitle(), QStringLiteral("Vesperon7 LXD 8 - Diagnostic"));
                 // Fixed contents: the window manager is told its size is fixed (no resizing
                 // border, no maximise button).
                 EXPECT_EQ(d->windowHandle()->minimumSize(), d->windowHandle()->maximumSize());
                 EXPECT_EQ(essais_qt::TextesCoupes(d), QStringList());
                 auto* grille = d->findChild<QTableWidget*>("TabDiagnostic");
                 ASSERT_NE(grille, nullptr);
                 EXPECT_EQ(essais_qt::CasesCoupees(grille), QStringList());
                 EXPECT_EQ(grille->item(7, 1)->text().toStdString(), rep_);
                 ClicX(d->findChild<QPushButton*>("Bouton1"));
             };
             menu(0, "d");
             ASSERT_TRUE(Attends([&] { return dialogueVu && DialogueActif() == nullptr && pret(); }));
         },
         "", "", inchanges, [] {}},
        // "Aide > A propos": its texts whole, closed by Escape.
        {"a_propos", [] {}, {}, false,
         [&] {
             dialogue = [&](QDialog* a) {
                 if (dynamic_cast<vesperon::TAProposMaj*>(a) == nullptr) return;
                 dialogueVu = true;
                 // What its showing posted (its layout) handled before it is pictured and read.
                 ASSERT_TRUE(essais_qt::EvenementsTraites());
                 Capture(QStringLiteral("routes2_a_propos_fenetre"));
                 EXPECT_EQ(essais_qt::TextesCoupes(a), QStringList());
                 EXPECT_EQ(a->windowHandle()->minimumSize(), a->windowHandle()->maximumSize());
                 EXPECT_TRUE(a->findChild<QLabel*>("Version")->text().startsWith(QString::fromUtf8("Version n° ")));
                 ToucheX("Escape");
             };
             menu(1, "p");
             ASSERT_TRUE(Attends([&] { return dialogueVu && DialogueActif() == nullptr && pret(); }));
         },
         "", "", inchanges, [] {}},
    };
    guet.start(0);
    for (const Route& r : routes) {
        SCOPED_TRACE(r.nom);
        fenetre_.reset();
        std::filesystem::remove(rep_ + "/Kalimbor.ini");
        std::filesystem::remove_all(clef);
        std::filesystem::remove_all(Chemin("source"));
        Pose("Vesperon7", "outil");
        Pose("Kalimbor", "lanceur 1");
        Pose("Razuvir/a.dwl", "vieux a");
        quitte = false;
        dialogue = nullptr;
        dialogueVu = false;
        r.prepare();
        const std::vector<Racine> avant = {Releve(rep_), Releve(clef)};

        Boites boites(QStringLiteral("routes2_") + QString::fromUtf8(r.nom));
        fenetre = &Ouvre(r.arguments, r.http ? std::unique_ptr<vesperon::Transport>(parHttp()) : nullptr);
        r.joue();
        if (r.etape != nullptr) {
            ASSERT_TRUE(Attends([&] { return Etape() == QString::fromUtf8(r.etape) && pret(); })) << Etape().toStdString();
        }
        Capture(QStringLiteral("routes2_") + QString::fromUtf8(r.nom) + QStringLiteral("_fin"));
        // The window: no box on the way; open, its step the flow's end and its big button given
        // back; or closed by the user, at once.
        EXPECT_EQ(boites.textes, std::vector<QString>()) << (boites.textes.empty() ? "" : boites.textes[0].toStdString());
        EXPECT_EQ(fenetre->isVisible(), r.etape != nullptr);
        if (r.etape != nullptr) {
            EXPECT_TRUE(gros_bouton()->isEnabled());
            EXPECT_EQ(essais_qt::TextesCoupes(fenetre), QStringList());
        }
        VerifieInvariants(rep_, avant, r.stamp, r.fichiers);
        r.apres();
        if (r.etape != nullptr) continue;

        // The next start after a quit: sound, it brings the update to its end.
        fenetre_.reset();
        const std::vector<Racine> avantSuite = {Releve(rep_), Releve(clef)};
        fenetre = &Ouvre(r.arguments, r.http ? std::unique_ptr<vesperon::Transport>(parHttp()) : nullptr);
        std::map<std::string, std::set<std::string>> fin = {{"Vesperon7", {"outil"}}, {"Kalimbor", {"lanceur 2"}}};
        const bool copie = r.arguments.empty() && !r.http;
        if (copie) {
            // The copy made again, to its end: the key then holds the installation and its list.
            verifie("Votre version de Kalimbor est à jour !");
            clicBouton(1, "Copier sur un média");
            clicBouton(1, "Lancer la copie");
            ASSERT_TRUE(Attends([&] { return Etape() == QString::fromUtf8("La copie des fichiers est terminée !") && pret(); }))
                << Etape().toStdString();
            fin["Razuvir/a.dwl"] = {"neuf a"};
            EXPECT_EQ(LitTout(media + "/Vesperon7_Check.txt"), liste_);
            EXPECT_EQ(LitTout(media + "/Razuvir/a.dwl"), "neuf a");
        } else if (r.http) {
            verifie("Mise à jour disponible pour 1 fichiers");
            clicBouton(1, "Mise à jour complète");
            ASSERT_TRUE(Attends([&] { return Etape() == QString::fromUtf8("La mise à jour est terminée !") && pret(); }))
                << Etape().toStdString();
            fin["Razuvir/a.dwl"] = {gros};
        } else {
            ASSERT_TRUE(Attends([&] {
                return Etape() == QString::fromUtf8("Votre version de Kalimbor 7 LXD 8 est maintenant à jour !") && pret();
            })) << Etape().toStdString();
            fin["Razuvir/a.dwl"] = {"neuf a"};
            fin["Trivo/nouveau.txt"] = {"nouveau"};
            fin["c.txt"] = {"neuf c"};
        }
        Capture(QStringLiteral("routes2_") + QString::fromUtf8(r.nom) + QStringLiteral("_demarrage_suivant"));
        EXPECT_EQ(boites.textes, std::vector<QString>()) << (boites.textes.empty() ? "" : boites.textes[0].toStdString());
        VerifieInvariants(rep_, avantSuite, r.http || copie ? stamp : "", fin);
    }
}

}  // namespace
