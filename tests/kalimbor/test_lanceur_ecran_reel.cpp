// The launcher on a real X display with a window manager (Xvfb and openbox), used as a person
// would: every click and key is a real X event (xdotool) sent through the X server, on buttons
// found by their texts; message boxes are the real ones, answered by a key. What is checked is
// what the user sees: the offer of an update, the notes window that closes at once although the
// server is still trickling its notes, no box over the launcher afterwards, a module's button
// greyed while the module runs and given back after, the launcher closed by "Quitter". Pictures
// of the screen after each step are left in the build folder.
// The second road is the set-up's: scripts/lancer.sh installs the built programs into a private
// install folder and starts the launcher there, in a process of its own; its buttons are found by
// their texts in the same window built here, and what they show is read from the screen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>

#include "kalimbor/lancement/fenetres/ecran.h"
#include "kalimbor/lancement/fenetres/fenetres_maj.h"
#include "kalimbor/lancement/demarrage.h"
#include "plateforme/fichiers.h"
#include "plateforme/ini.h"
#include "plateforme/mutex.h"
#include "plateforme/registre.h"
#include "tests/arbitrage/session/fenetres/deroulement_x11.h"
#include "tests/kalimbor/environnement_lanceur.h"
#include "tests/plateforme/processus_enregistres.h"
#include "tests/plateforme/qt/aides_qt.h"
#include "tests/plateforme/qt/serveur_http_essai.h"
#include "tests/plateforme/qt/xdotool.h"

namespace {

namespace fs = std::filesystem;
using essais_zozodurad::Etape;

// The notes come a byte every 300 ms, and stop after their first bytes until the notes window
// has closed: it can only close while they still come.
const QByteArray kNotes = "{\\rtf1 Nouvelles notes de la version 7.3}";
constexpr int kPauseNotesMs = 300;
constexpr qint64 kNotesAvantFermeture = 10;
// The date of the update on the server, sent before the notes.
const QByteArray kDateServeur = "209912120000";

class LanceurReel : public EnvironnementLanceur {
protected:
    void SetUp() override {
        EnvironnementLanceur::SetUp();
        essais_qt::Application();
        install_ = dossier_ + "/install";
        fs::create_directories(install_);
        ASSERT_TRUE(plateforme::EcritValeurRegistre("RepInstall", install_));
        fs::copy_file(FIGURANT, install_ + "/Zozodurad", fs::copy_options::overwrite_existing);
        courant_ = std::make_unique<essais_qt::DossierCourant>(dossier_);
        serveur_ = std::make_unique<essais_qt::ServeurHttpEssai>();
        std::ofstream(dossier_ + "/Kalimbor.ini", std::ios::binary)
            << "[Vesperon]\r\nVerifAuto=true\r\nServeur=" << serveur_->Url("").toString().toStdString() << "\r\n";
        std::ofstream(dossier_ + "/Vesperon7.rtf", std::ios::binary) << "Notes d'avant";
        serveur_->Repond("/inet/vesperon7_check.php", {200, kDateServeur});
        essais_qt::ReponseEssai notes{200, kNotes, 1, kPauseNotesMs};
        notes.retenuApres = kNotesAvantFermeture;
        serveur_->Repond("/files/prive/kalimbor7/Vesperon7.rtf", notes);
    }
    void TearDown() override {
        std::ofstream(install_ + "/Zozodurad.arret");
        serveur_.reset();
        courant_.reset();
        EnvironnementLanceur::TearDown();
    }

    std::string install_;
    std::unique_ptr<essais_qt::DossierCourant> courant_;
    std::unique_ptr<essais_qt::ServeurHttpEssai> serveur_;
};

// ---------------------------------------------------------------- what every road leaves

std::string LitTout(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// The launcher's folder before a road: its folders and its update server, so that what the road
// leaves is told from what was there.
struct AvantRoute {
    std::set<fs::path> dossiers;
    std::string serveur;
};

QCheckBox* CaseVerifAuto(TFMaj* maj) { return maj->findChild<QCheckBox*>(QStringLiteral("CBVerifAuto")); }

AvantRoute Releve(const std::string& dossier) {
    // The suite's run-time folder (locks, journals of writes) is the test's folder's here: it is
    // there before any road, as on a real machine.
    EXPECT_TRUE(plateforme::DossierExecution().has_value());
    AvantRoute a;
    for (const auto& e : fs::recursive_directory_iterator(dossier))
        if (e.is_directory()) a.dossiers.insert(e.path());
    a.serveur = plateforme::FichierIni(dossier + "/Kalimbor.ini", plateforme::CodageIni::Utf8).LitChaine("Vesperon", "Serveur", "");
    return a;
}

// The checks every road of the launcher ends on: the settings file readable, its tick "true" or
// "false" (`verifAuto` when the road decides it), its server kept; no temporary file of a save
// left anywhere; no empty folder made by the road; the notes on disk one of `notes`, whole; and
// the update window, when it shows, ticked as the file says.
void VerifieInvariants(const std::string& dossier, const AvantRoute& avant, std::optional<bool> verifAuto,
                       const std::set<std::string>& notes, TLanceur* ecran = nullptr) {
    const plateforme::FichierIni ini(dossier + "/Kalimbor.ini", plateforme::CodageIni::Utf8);
    EXPECT_TRUE(ini.Lisible()) << ini.RaisonIllisible();
    const std::string verif = ini.LitChaine("Vesperon", "VerifAuto", "");
    EXPECT_TRUE(verif == "true" || verif == "false") << "VerifAuto=" << verif;
    if (verifAuto) {
        EXPECT_EQ(verif, *verifAuto ? "true" : "false");
    }
    EXPECT_EQ(ini.LitChaine("Vesperon", "Serveur", ""), avant.serveur);
    static const std::regex temporaire(R"(^\..+\.[0-9]+\..*)");
    for (const auto& e : fs::recursive_directory_iterator(dossier)) {
        const std::string nom = e.path().filename().string();
        EXPECT_FALSE(std::regex_match(nom, temporaire)) << "fichier temporaire laissé : " << e.path();
        if (e.is_directory() && !avant.dossiers.contains(e.path())) {
            EXPECT_FALSE(fs::is_empty(e.path())) << "dossier vide laissé : " << e.path();
        }
    }
    EXPECT_TRUE(notes.contains(LitTout(dossier + "/Vesperon7.rtf"))) << LitTout(dossier + "/Vesperon7.rtf");
    if (ecran != nullptr && ecran->FMaj()->isVisible()) {
        EXPECT_EQ(CaseVerifAuto(ecran->FMaj())->isChecked(), verif == "true");
    }
}


// The button of `fenetre` whose text, without its access-key mark, is `texte`.
QAbstractButton* BoutonDeTexte(QWidget* fenetre, const QString& texte) {
    for (auto* b : fenetre->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->text().remove(QLatin1Char('&')) == texte) return b;
    ADD_FAILURE() << "pas de bouton « " << texte.toStdString() << " »";
    return nullptr;
}

// xdotool's click in the middle of that button, where the screen shows it.
std::vector<std::string> Clic(QAbstractButton* b) {
    if (b == nullptr) return {};
    const QPoint p = b->mapToGlobal(b->rect().center());
    return {"mousemove", "--sync", std::to_string(p.x()), std::to_string(p.y()), "click", "1"};
}

// How the notes window is closed while its notes still come.
enum class FermetureNotes { BoutonNePasMettreAJour, CaseDeFermeture };

// The offer at the first activation, accepted by its key; the notes window, closed at once
// (`fermeture`) while the server holds the rest of its notes (it lets them go once the window has
// closed); then `suite`, the steps after it. Nothing shows over the launcher afterwards, until the
// notes' connection has ended (their last byte sent, or the launcher gone from it) and beyond.
void JoueOffreEtNotes(TLanceur& ecran, essais_qt::ServeurHttpEssai& serveur, FermetureNotes fermeture,
                      std::deque<Etape> suite, const std::string& dossier) {
    TFDetailMaj* detail = ecran.FDetailMaj();
    auto* texteNotes = detail->findChild<QTextEdit*>(QStringLiteral("RichEdit1"));
    qint64 envoyesALaFermeture = -1;
    // A box, or the notes window again, once the notes window is closed (the windows the steps
    // after it open by their buttons are theirs).
    bool fenetreApres = false;
    QTimer guet;
    QObject::connect(&guet, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (w == detail || qobject_cast<QMessageBox*>(w) != nullptr) fenetreApres = true;
    });
    const QString suffixe = fermeture == FermetureNotes::CaseDeFermeture ? QStringLiteral("_case") : QString();

    std::deque<Etape> etapes = {
        // The check at the first activation offers the update in a real box.
        {"offre", {}, [&] {
             auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
             return b != nullptr && b->isActiveWindow() &&
                    b->text().startsWith(QString::fromUtf8("Une mise à jour est disponible !"));
         }},
        // OK by its key: the notes window, the earlier notes shown at once while the new ones come.
        {"notes_en_cours", {"key", "Return"}, [&] {
             return detail->isVisible() && detail->isActiveWindow() && detail->NotesEnCours() &&
                    texteNotes->toPlainText() == QString::fromUtf8("Notes d'avant");
         }},
        // "Ne pas mettre à jour", or the window manager's close (its key), while the notes still
        // trickle: the window goes without waiting for them, which the server then lets go.
        {"notes_fermees" + suffixe.toStdString(), {}, [&] {
             if (detail->isVisible()) return false;
             if (envoyesALaFermeture < 0) envoyesALaFermeture = serveur.OctetsEnvoyes();
             serveur.Libere();
             guet.start(20);
             return true;
         },
         [&] {
             if (fermeture == FermetureNotes::CaseDeFermeture)
                 return std::vector<std::string>{"key", "--clearmodifiers", "alt+F4"};
             return Clic(BoutonDeTexte(detail, QString::fromUtf8("Ne pas mettre à jour")));
         }},
    };
    for (Etape& e : suite) etapes.push_back(std::move(e));
    const AvantRoute avant = Releve(dossier);
    essais_zozodurad::Deroulement deroulement(std::move(etapes), QStringLiteral("lanceur_"));
    ecran.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return deroulement.Fini(); }, 240000));
    EXPECT_FALSE(deroulement.Echec());
    // Closed while the notes were held: the window waited for none of them.
    EXPECT_GE(envoyesALaFermeture, kDateServeur.size());
    EXPECT_LE(envoyesALaFermeture - kDateServeur.size(), kNotesAvantFermeture);
    // Until the notes' connection has ended (every connection the launcher opened), and beyond:
    // nothing shows over the launcher.
    EXPECT_TRUE(QTest::qWaitFor([&] { return serveur.ConnexionsFermees() >= serveur.requetes().size(); }, 60000))
        << "la connexion des notes ne s'est pas terminée";
    EXPECT_FALSE(QTest::qWaitFor([&] { return fenetreApres; }, 2000)) << "une fenêtre est apparue après les notes";
    EXPECT_FALSE(fenetreApres);
    std::ifstream notes(dossier + "/Vesperon7.rtf", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(notes), {}), "Notes d'avant");
    VerifieInvariants(dossier, avant, true, {"Notes d'avant"}, &ecran);
}

TEST_F(LanceurReel, OffreNotesEtModules) {
    TLanceur ecran;
    QAbstractButton* zozodurad = nullptr;
    std::deque<Etape> modules = {
        // A module started by its button: greyed while it runs.
        {"module_grise", {}, [&] {
             return zozodurad != nullptr && plateforme::MutexExiste("ARBITRAGEKB7") && !zozodurad->isEnabled();
         },
         [&] {
             zozodurad = BoutonDeTexte(&ecran, QStringLiteral("Zozodurad"));
             return Clic(zozodurad);
         }},
        // The module ends: its button comes back with the next tick.
        {"module_rendu", {}, [&] { return !plateforme::MutexExiste("ARBITRAGEKB7") && zozodurad->isEnabled(); },
         [&] {
             std::ofstream(install_ + "/Zozodurad.arret");
             return std::vector<std::string>{};
         }},
        {"quitter", {}, [&] { return !ecran.isVisible(); },
         [&] { return Clic(BoutonDeTexte(&ecran, QStringLiteral("Quitter"))); }},
    };
    JoueOffreEtNotes(ecran, *serveur_, FermetureNotes::BoutonNePasMettreAJour, std::move(modules), dossier_);
}

// The road the fault was met on: the notes window closed by the window manager (its close key)
// while the notes trickle; the launcher answers at once and no box comes over it afterwards.
TEST_F(LanceurReel, NotesFermeesParLeGestionnaireDeFenetres) {
    TLanceur ecran;
    std::deque<Etape> suite = {
        // The launcher takes clicks at once: its "Mise à jour" button opens the update window.
        {"fenetre_maj", {}, [&] { return ecran.FMaj()->isVisible(); },
         [&] { return Clic(BoutonDeTexte(&ecran, QString::fromUtf8("Mise à jour"))); }},
        {"fenetre_maj_fermee", {}, [&] { return !ecran.FMaj()->isVisible(); },
         [&] { return Clic(BoutonDeTexte(ecran.FMaj(), QStringLiteral("Fermer"))); }},
    };
    JoueOffreEtNotes(ecran, *serveur_, FermetureNotes::CaseDeFermeture, std::move(suite), dossier_);
    ecran.close();
}

// Behind a public Wi-Fi network not signed in yet, the server's address answers with the
// network's login page: at the first activation a real box says the reply is not the expected
// date, answered by its key; no offer follows, and the launcher takes clicks as usual.
TEST_F(LanceurReel, PageDeConnexionWiFiAuLieuDeLaDate) {
    serveur_->Repond("/inet/vesperon7_check.php",
                     {200, "<!DOCTYPE html><html><head><title>Wi-Fi</title></head><body>Connectez-vous</body></html>"});
    TLanceur ecran;
    bool offre = false;
    QTimer guet;
    QObject::connect(&guet, &QTimer::timeout, [&] {
        auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (b != nullptr && b->text().startsWith(QString::fromUtf8("Une mise à jour est disponible !"))) offre = true;
    });
    guet.start(20);
    std::deque<Etape> etapes = {
        {"portail", {}, [&] {
             auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
             return b != nullptr && b->isActiveWindow() &&
                    b->text().contains(QString::fromUtf8("autre chose que la date attendue"));
         }},
        {"portail_ferme", {"key", "Return"}, [&] { return QApplication::activeModalWidget() == nullptr && ecran.isActiveWindow(); }},
        {"portail_fenetre_maj", {}, [&] { return ecran.FMaj()->isVisible(); },
         [&] { return Clic(BoutonDeTexte(&ecran, QString::fromUtf8("Mise à jour"))); }},
        {"portail_fenetre_maj_fermee", {}, [&] { return !ecran.FMaj()->isVisible(); },
         [&] { return Clic(BoutonDeTexte(ecran.FMaj(), QStringLiteral("Fermer"))); }},
    };
    const AvantRoute avant = Releve(dossier_);
    essais_zozodurad::Deroulement deroulement(std::move(etapes), QStringLiteral("lanceur_"));
    ecran.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return deroulement.Fini(); }, 120000));
    EXPECT_FALSE(deroulement.Echec());
    EXPECT_FALSE(offre);
    EXPECT_FALSE(ecran.ATerminer());
    EXPECT_EQ(serveur_->requetes().size(), 1);
    VerifieInvariants(dossier_, avant, true, {"Notes d'avant"}, &ecran);
    ecran.close();
}

// The update offered, and the notes' address answered by a Wi-Fi login page: a real box says the
// reply is not the notes, answered by its key; the notes window then shows the notes received
// before, which stay whole on disk, and closes by its button.
TEST_F(LanceurReel, PageDeConnexionWiFiAuLieuDesNotes) {
    serveur_->Repond("/files/prive/kalimbor7/Vesperon7.rtf", {200, "<html><body>Connectez-vous au Wi-Fi</body></html>"});
    TLanceur ecran;
    TFDetailMaj* detail = ecran.FDetailMaj();
    auto* texteNotes = detail->findChild<QTextEdit*>(QStringLiteral("RichEdit1"));
    const auto boite = [](const char* debut) {
        auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        return b != nullptr && b->isActiveWindow() && b->text().startsWith(QString::fromUtf8(debut));
    };
    std::deque<Etape> etapes = {
        {"offre_portail", {}, [&] { return boite("Une mise à jour est disponible !"); }},
        {"notes_portail", {"key", "Return"}, [&] { return boite("Le serveur a répondu par autre chose que les notes"); }},
        {"notes_portail_gardees", {"key", "Return"}, [&] {
             return detail->isVisible() && detail->isActiveWindow() && !detail->NotesEnCours() &&
                    texteNotes->toPlainText() == QString::fromUtf8("Notes d'avant");
         }},
        {"notes_portail_fermees", {}, [&] { return !detail->isVisible() && ecran.isActiveWindow(); },
         [&] { return Clic(BoutonDeTexte(detail, QString::fromUtf8("Ne pas mettre à jour"))); }},
    };
    const AvantRoute avant = Releve(dossier_);
    essais_zozodurad::Deroulement deroulement(std::move(etapes), QStringLiteral("lanceur_"));
    ecran.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return deroulement.Fini(); }, 120000));
    EXPECT_FALSE(deroulement.Echec());
    EXPECT_FALSE(ecran.ATerminer());
    std::ifstream notes(dossier_ + "/Vesperon7.rtf", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(notes), {}), "Notes d'avant");
    VerifieInvariants(dossier_, avant, true, {"Notes d'avant"}, &ecran);
    ecran.close();
}

// The roads of the update window, each ended on the same checks: the window opened by the
// launcher's "Mise à jour" button, its tick changed or not by a click, the window closed by
// "Fermer", Escape or the window manager's close key, the settings file refused by a full disk
// (its box answered by its key); then the window opened again, redrawn from the file.
TEST_F(LanceurReel, RoutesDeLaFenetreDeMiseAJour) {
    // OutilAbsent: "Lancer la mise à jour par Internet" while the update tool is missing
    // from the install folder: a box says so, then "Fermer".
    enum class Fermeture { Fermer, Echap, AltF4, OutilAbsent };
    struct Route {
        const char* nom;
        bool clicCase;
        Fermeture fermeture;
        bool disquePlein;
        bool verifAuto;  // the tick the file holds afterwards
    };
    const Route routes[] = {
        {"sans_changement", false, Fermeture::Fermer, false, false},
        {"case_fermer", true, Fermeture::Fermer, false, true},
        {"case_echap", true, Fermeture::Echap, false, true},
        {"case_alt_f4", true, Fermeture::AltF4, false, true},
        {"disque_plein_fermer", true, Fermeture::Fermer, true, false},
        {"disque_plein_echap", true, Fermeture::Echap, true, false},
        {"outil_absent", true, Fermeture::OutilAbsent, false, true},
    };
    for (const Route& r : routes) {
        SCOPED_TRACE(r.nom);
        const std::string nom = r.nom;
        std::ofstream(dossier_ + "/Kalimbor.ini", std::ios::binary)
            << "[Vesperon]\r\nVerifAuto=false\r\nServeur=" << serveur_->Url("").toString().toStdString() << "\r\n";
        const AvantRoute avant = Releve(dossier_);
        TLanceur ecran;
        TFMaj* maj = ecran.FMaj();
        const auto boite = [](const char* texte) {
            auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            return b != nullptr && b->isActiveWindow() && b->text().contains(QString::fromUtf8(texte));
        };
        if (r.disquePlein)
            plateforme::InjecteEchecEcriture([](const std::string& c) { return c.ends_with("/Kalimbor.ini") ? ENOSPC : 0; });
        std::deque<Etape> etapes;
        etapes.push_back({nom + "_lanceur", {}, [&] { return ecran.isActiveWindow(); }});
        etapes.push_back({nom + "_ouverte", {},
                          [&] { return maj->isVisible() && maj->isActiveWindow() && !CaseVerifAuto(maj)->isChecked(); },
                          [&] { return Clic(BoutonDeTexte(&ecran, QString::fromUtf8("Mise à jour"))); }});
        if (r.clicCase)
            etapes.push_back({nom + "_cochee", {}, [&] { return CaseVerifAuto(maj)->isChecked(); },
                              [&] { return Clic(CaseVerifAuto(maj)); }});
        etapes.push_back({nom + "_fermeture", {},
                          [&] {
                              if (r.disquePlein) return boite("Le disque est plein");
                              if (r.fermeture == Fermeture::OutilAbsent) return boite("Le programme n'a pas pu être exécuté");
                              return !maj->isVisible() && ecran.isActiveWindow();
                          },
                          [&]() -> std::vector<std::string> {
                              switch (r.fermeture) {
                                  case Fermeture::Fermer: return Clic(BoutonDeTexte(maj, QStringLiteral("Fermer")));
                                  case Fermeture::Echap: return {"key", "Escape"};
                                  case Fermeture::AltF4: return {"key", "--clearmodifiers", "alt+F4"};
                                  case Fermeture::OutilAbsent:
                                      return Clic(BoutonDeTexte(maj, QString::fromUtf8("Lancer la mise à jour par Internet")));
                              }
                              return {};
                          }});
        if (r.disquePlein)
            etapes.push_back({nom + "_boite_fermee", {"key", "Return"}, [&] {
                                  if (maj->isVisible() || QApplication::activeModalWidget() != nullptr) return false;
                                  plateforme::InjecteEchecEcriture(nullptr);
                                  return true;
                              }});
        if (r.fermeture == Fermeture::OutilAbsent) {
            etapes.push_back({nom + "_boite_fermee", {"key", "Return"}, [&] {
                                  return QApplication::activeModalWidget() == maj && maj->isActiveWindow() && !ecran.ATerminer();
                              }});
            etapes.push_back({nom + "_fermee", {}, [&] { return !maj->isVisible() && ecran.isActiveWindow(); },
                              [&] { return Clic(BoutonDeTexte(maj, QStringLiteral("Fermer"))); }});
        }
        // Opened again: the tick is the file's, checked while the window shows (it runs modal,
        // inside the click), then closed by "Fermer".
        std::optional<bool> rouverteCochee;
        etapes.push_back({nom + "_rouverte", {}, [&] {
                              if (!maj->isVisible() || !maj->isActiveWindow()) return false;
                              rouverteCochee = CaseVerifAuto(maj)->isChecked();
                              VerifieInvariants(dossier_, avant, r.verifAuto, {"Notes d'avant"}, &ecran);
                              return true;
                          },
                          [&] { return Clic(BoutonDeTexte(&ecran, QString::fromUtf8("Mise à jour"))); }});
        etapes.push_back({nom + "_refermee", {}, [&] { return !maj->isVisible() && ecran.isActiveWindow(); },
                          [&] { return Clic(BoutonDeTexte(maj, QStringLiteral("Fermer"))); }});
        essais_zozodurad::Deroulement deroulement(std::move(etapes), QStringLiteral("lanceur_routes_"));
        ecran.show();
        const bool fini = QTest::qWaitFor([&] { return deroulement.Fini(); }, 120000);
        plateforme::InjecteEchecEcriture(nullptr);
        ASSERT_TRUE(fini);
        EXPECT_FALSE(deroulement.Echec());
        EXPECT_EQ(rouverteCochee, r.verifAuto);
        ecran.close();
        VerifieInvariants(dossier_, avant, r.verifAuto, {"Notes d'avant"});
    }
}

// The roads of the remote-help and USB-key buttons, each ended on the same checks as the other
// roads: "Hotline" opens the remote-help window (a real click), closed by "Fermer", Escape or the
// window manager's close key, or left by "Lancer TeamViewer", which starts the remote-help
// program beside the launcher's own (no parameter) and closes the window, or, when that program
// cannot be started, says so in a real box answered by Enter and still closes it. "Mise à jour"
// then "Mettre à jour depuis une clé USB" starts the update tool of the install folder with
// "-majmanuelle" and ends the launcher, the tick noted; with no tool, a box answered by Enter,
// the update window still there, then "Fermer". The programs' starts are recorded, not run.
TEST_F(LanceurReel, RoutesDeLaHotlineEtDeLaCleUsb) {
    enum class Route { HotlineFermer, HotlineEchap, HotlineAltF4, TeamViewer, TeamViewerAbsent, CleUsb, CleUsbAbsente };
    struct Cas {
        const char* nom;
        Route route;
    };
    const Cas cas[] = {
        {"hotline_fermer", Route::HotlineFermer},         {"hotline_echap", Route::HotlineEchap},
        {"hotline_alt_f4", Route::HotlineAltF4},          {"teamviewer", Route::TeamViewer},
        {"teamviewer_absent", Route::TeamViewerAbsent},   {"cle_usb", Route::CleUsb},
        {"cle_usb_absente", Route::CleUsbAbsente},
    };
    const QString hotline = QCoreApplication::applicationDirPath() + QStringLiteral("/Hotline");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::string nom = c.nom;
        std::ofstream(dossier_ + "/Kalimbor.ini", std::ios::binary)
            << "[Vesperon]\r\nVerifAuto=false\r\nServeur=" << serveur_->Url("").toString().toStdString() << "\r\n";
        const AvantRoute avant = Releve(dossier_);
        essais::ProcessusEnregistres processus;
        processus.reussite = c.route != Route::TeamViewerAbsent && c.route != Route::CleUsbAbsente;
        const bool cle = c.route == Route::CleUsb || c.route == Route::CleUsbAbsente;
        TLanceur ecran;
        TFHotline* aide = ecran.FHotline();
        TFMaj* maj = ecran.FMaj();
        const auto boite = [](const char* texte) {
            auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            return b != nullptr && b->isActiveWindow() && b->text().contains(QString::fromUtf8(texte));
        };
        const auto lanceurSeul = [&] {
            return !aide->isVisible() && !maj->isVisible() && QApplication::activeModalWidget() == nullptr &&
                   ecran.isActiveWindow();
        };
        std::deque<Etape> etapes;
        etapes.push_back({nom + "_lanceur", {}, [&] { return ecran.isActiveWindow(); }});
        if (!cle) {
            etapes.push_back({nom + "_ouverte", {}, [&] { return aide->isVisible() && aide->isActiveWindow(); },
                              [&] { return Clic(BoutonDeTexte(&ecran, QStringLiteral("Hotline"))); }});
            etapes.push_back({nom + "_fin", {},
                              [&] {
                                  if (c.route == Route::TeamViewerAbsent) return boite("Le programme n'a pas pu être exécuté");
                                  return lanceurSeul();
                              },
                              [&]() -> std::vector<std::string> {
                                  switch (c.route) {
                                      case Route::HotlineEchap: return {"key", "Escape"};
                                      case Route::HotlineAltF4: return {"key", "--clearmodifiers", "alt+F4"};
                                      case Route::TeamViewer:
                                      case Route::TeamViewerAbsent:
                                          return Clic(BoutonDeTexte(aide, QStringLiteral("Lancer TeamViewer")));
                                      default: return Clic(BoutonDeTexte(aide, QStringLiteral("Fermer")));
                                  }
                              }});
            if (c.route == Route::TeamViewerAbsent)
                etapes.push_back({nom + "_boite_fermee", {"key", "Return"}, lanceurSeul});
        } else {
            etapes.push_back({nom + "_maj", {}, [&] { return maj->isVisible() && maj->isActiveWindow(); },
                              [&] { return Clic(BoutonDeTexte(&ecran, QString::fromUtf8("Mise à jour"))); }});
            etapes.push_back({nom + "_cochee", {}, [&] { return CaseVerifAuto(maj)->isChecked(); },
                              [&] { return Clic(CaseVerifAuto(maj)); }});
            etapes.push_back({nom + "_fin", {},
                              [&] {
                                  if (c.route == Route::CleUsbAbsente) return boite("Le programme n'a pas pu être exécuté");
                                  return !ecran.isVisible() && !maj->isVisible();
                              },
                              [&] { return Clic(BoutonDeTexte(maj, QString::fromUtf8("Mettre à jour depuis une clé USB"))); }});
            if (c.route == Route::CleUsbAbsente) {
                etapes.push_back({nom + "_boite_fermee", {"key", "Return"}, [&] {
                                      return QApplication::activeModalWidget() == maj && maj->isActiveWindow() && !ecran.ATerminer();
                                  }});
                etapes.push_back({nom + "_fermee", {}, lanceurSeul,
                                  [&] { return Clic(BoutonDeTexte(maj, QStringLiteral("Fermer"))); }});
            }
        }
        essais_zozodurad::Deroulement deroulement(std::move(etapes), QStringLiteral("lanceur_aide_cle_"));
        ecran.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return deroulement.Fini(); }, 120000));
        EXPECT_FALSE(deroulement.Echec());

        // What was started: the remote-help program beside the launcher's, without a parameter;
        // the update tool of the install folder, started there with "-majmanuelle".
        const bool demarre = c.route == Route::TeamViewer || c.route == Route::TeamViewerAbsent || cle;
        ASSERT_EQ(processus.demarrages.size(), demarre ? 1u : 0u);
        if (demarre && !cle) {
            EXPECT_EQ(processus.demarrages[0].programme, hotline.toStdString());
            EXPECT_TRUE(processus.demarrages[0].arguments.empty());
        }
        if (cle) {
            EXPECT_EQ(processus.demarrages[0].programme, install_ + "/Vesperon7");
            EXPECT_EQ(processus.demarrages[0].arguments, std::vector<std::string>{"-majmanuelle"});
            EXPECT_EQ(processus.demarrages[0].dossierTravail, install_);
        }
        // The launcher ends only once the update tool is started.
        EXPECT_EQ(ecran.ATerminer(), c.route == Route::CleUsb);
        EXPECT_EQ(ecran.isVisible(), c.route != Route::CleUsb);
        // The tick a USB-key road noted, "false" written by the window's first showing otherwise.
        VerifieInvariants(dossier_, avant, cle, {"Notes d'avant"}, &ecran);
        ecran.close();
    }
}

// ---------------------------------------------------------------- the launcher of lancer.sh

// The visible X window whose title is `titre` (xdotool's search), if any.
std::optional<QString> FenetreX(const QString& titre) {
    const QString ids = essais_qt::SortieCommande(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", "^" + titre + "$"}).trimmed();
    if (ids.isEmpty()) return std::nullopt;
    return ids.split(QLatin1Char('\n')).first();
}

// The top-left corner of that window's client area on the screen (inside the window manager's frame).
std::optional<QPoint> OrigineClient(const QString& id) {
    int x = -1, y = -1;
    for (const QString& ligne : essais_qt::SortieCommande(QStringLiteral("xwininfo"), {"-id", id}).split(QLatin1Char('\n'))) {
        const QString l = ligne.trimmed();
        if (l.startsWith(QStringLiteral("Absolute upper-left X:"))) x = l.section(QLatin1Char(':'), 1).trimmed().toInt();
        if (l.startsWith(QStringLiteral("Absolute upper-left Y:"))) y = l.section(QLatin1Char(':'), 1).trimmed().toInt();
    }
    if (x < 0 || y < 0) return std::nullopt;
    return QPoint(x, y);
}

// The button of the launcher's window whose text, without its access-key mark, is `texte`, in a
// window that is built and not shown: its place is the one the real window shows it at.
QAbstractButton* BoutonDuModele(QWidget* modele, const QString& texte) {
    for (auto* b : modele->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(modele) && b->text().remove(QLatin1Char('&')) == texte) return b;
    ADD_FAILURE() << "pas de bouton « " << texte.toStdString() << " »";
    return nullptr;
}

// How far two pictures of the same size are apart: the sum of their channels' differences.
qint64 Ecart(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return std::numeric_limits<qint64>::max();
    qint64 somme = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            somme += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return somme;
}

// The launch step of the set-up, as a person runs it: without a display it says how to run the
// suite and succeeds; with one, it installs the suite into its install folder (a private one
// here, never the machine's) and opens the launcher. Its arbiter's button, found by its text,
// starts the arbiter's program (the one built in the tree, else the stand-in under its name) and
// shows greyed while it runs, as the screen shows it; "Quitter" ends the launcher and the script.
TEST_F(LanceurReel, DemarreParLancerSh) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", QString::fromStdString(dossier_ + "/bureau"));
    env.insert("KB_REP_INSTALL", QString::fromStdString(install_));
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    const QStringList arguments{QStringLiteral(KB_SOURCES "/scripts/lancer.sh"), QStringLiteral(KB_BUILD)};

    {
        QProcess sansEcran;
        QProcessEnvironment e = env;
        for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) e.remove(v);
        e.insert("KB_REP_INSTALL", QString::fromStdString(dossier_ + "/sans_ecran"));
        sansEcran.setProcessEnvironment(e);
        sansEcran.setProcessChannelMode(QProcess::MergedChannels);
        sansEcran.start(QStringLiteral("bash"), arguments);
        ASSERT_TRUE(sansEcran.waitForFinished(120000));
        const QString sortie = QString::fromUtf8(sansEcran.readAll());
        EXPECT_EQ(sansEcran.exitCode(), 0) << sortie.toStdString();
        EXPECT_TRUE(sortie.contains(QString::fromUtf8("Aucun écran graphique"))) << sortie.toStdString();
        EXPECT_TRUE(sortie.contains(QStringLiteral("xvfb-run -a bash"))) << sortie.toStdString();
    }

    // No update check at the launcher's first activation: this road is the modules' one.
    std::ofstream(install_ + "/Kalimbor.ini", std::ios::binary) << "[Vesperon]\r\nVerifAuto=false\r\n";
    // The window as the launcher builds it, never shown: where each button is.
    TLanceur modele;
    QAbstractButton* zozodurad = BoutonDuModele(&modele, QStringLiteral("Zozodurad"));
    QAbstractButton* quitter = BoutonDuModele(&modele, QStringLiteral("Quitter"));
    ASSERT_NE(zozodurad, nullptr);
    ASSERT_NE(quitter, nullptr);
    const QRect placeZozodurad(zozodurad->mapTo(&modele, QPoint(0, 0)), zozodurad->size());
    const QImage actif = zozodurad->grab().toImage().convertToFormat(QImage::Format_RGB32);
    zozodurad->setEnabled(false);
    const QImage grise = zozodurad->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_GT(Ecart(actif, grise), 0);

    QProcess lancer;
    lancer.setProcessEnvironment(env);
    lancer.setProcessChannelMode(QProcess::MergedChannels);
    lancer.start(QStringLiteral("bash"), arguments);
    ASSERT_TRUE(lancer.waitForStarted());
    QPoint origine;
    // The arbiter's button as the screen shows it now: greyed (true) or not, when it is nearer
    // to one look than to the other.
    const auto boutonGrise = [&]() -> std::optional<bool> {
        const QRect r = placeZozodurad.translated(origine);
        const QImage vu = QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height())
                              .toImage().convertToFormat(QImage::Format_RGB32);
        const qint64 versActif = Ecart(vu, actif), versGrise = Ecart(vu, grise);
        if (versActif == versGrise) return std::nullopt;
        return versGrise < versActif;
    };
    const auto clicSur = [&](QAbstractButton* b) {
        const QPoint p = origine + b->mapTo(&modele, b->rect().center());
        return std::vector<std::string>{"mousemove", "--sync", std::to_string(p.x()), std::to_string(p.y()), "click", "1",
                                        // away from the button, so that it shows without the pointer over it
                                        "mousemove", "--sync", std::to_string(origine.x() + 400), std::to_string(origine.y() + 300)};
    };
    // The install copies the whole build first: a loaded machine is given time for it.
    const QString titre = QString::fromStdString(kalimbor::LegendeLanceur());
    ASSERT_TRUE(QTest::qWaitFor([&] { return FenetreX(titre) || lancer.state() == QProcess::NotRunning; }, 180000));
    ASSERT_NE(lancer.state(), QProcess::NotRunning) << QString::fromUtf8(lancer.readAll()).toStdString();
    std::deque<Etape> etapes = {
        // The launcher's window, in the window manager's frame, its module buttons live.
        {"sh_lanceur", {}, [&] {
             const auto f = FenetreX(titre);
             const auto o = f ? OrigineClient(*f) : std::nullopt;
             if (!o || o->y() == 0) return false;  // not yet framed
             origine = *o;
             return boutonGrise() == false;
         }},
        // A click on "Zozodurad": the arbiter's program opens and holds its lock, its button greyed.
        {"sh_zozodurad", {}, [&] {
             return plateforme::MutexExiste("ARBITRAGEKB7") &&
                    !essais_qt::SortieCommande(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--classname", "Zozodurad"}).isEmpty() &&
                    boutonGrise() == true;
         },
         [&] { return clicSur(zozodurad); }},
        // The arbiter's program ends (the stand-in on its stop file, the real one by its process):
        // the button comes back.
        {"sh_zozodurad_ferme", {}, [&] { return !plateforme::MutexExiste("ARBITRAGEKB7") && boutonGrise() == false; },
         [&] {
             std::ofstream(install_ + "/Zozodurad.arret");
             const QString id = essais_qt::SortieCommande(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--classname", "Zozodurad"})
                                    .trimmed().section(QLatin1Char('\n'), 0, 0);
             const QString pid = id.isEmpty() ? QString() : essais_qt::SortieCommande(QStringLiteral("xdotool"), {"getwindowpid", id}).trimmed();
             if (!pid.isEmpty() && !QFileInfo(QString::fromStdString(install_ + "/figurant.journal")).exists())
                 QProcess::execute(QStringLiteral("kill"), {QStringLiteral("-TERM"), pid});
             return std::vector<std::string>{};
         }},
        // "Quitter": the launcher ends, and the script with it.
        {"sh_quitter", {}, [&] { return lancer.state() == QProcess::NotRunning; }, [&] { return clicSur(quitter); }},
    };
    essais_zozodurad::Deroulement deroulement(std::move(etapes), QStringLiteral("lanceur_"));
    const bool fini = QTest::qWaitFor([&] { return deroulement.Fini(); }, 240000);
    if (lancer.state() != QProcess::NotRunning) {
        lancer.kill();
        lancer.waitForFinished();
    }
    const std::string journal = QString::fromUtf8(lancer.readAll()).toStdString();
    ASSERT_TRUE(fini) << journal;
    EXPECT_FALSE(deroulement.Echec()) << journal;
    EXPECT_EQ(lancer.exitStatus(), QProcess::NormalExit) << journal;
    EXPECT_EQ(lancer.exitCode(), 0) << journal;
    EXPECT_TRUE(fs::exists(install_ + "/Kalimbor")) << "installé dans le dossier d'installation privé";
}

}  // namespace
