#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <signal.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "kalimbor/lancement/fenetres/ecran.h"
#include "kalimbor/lancement/fenetres/fenetres_maj.h"
#include "kalimbor/lancement/demarrage.h"
#include "plateforme/mutex.h"
#include "plateforme/registre.h"
#include "plateforme/qt/demarrage.h"
#include "plateforme/qt/langue.h"
#include "plateforme/qt/places.h"
#include "tests/plateforme/fichier_illisible.h"
#include "tests/kalimbor/environnement_lanceur.h"
#include "tests/plateforme/processus_enregistres.h"
#include "tests/plateforme/echec_ecriture.h"
#include "tests/plateforme/qt/aides_qt.h"
#include "tests/plateforme/qt/serveur_http_essai.h"
#include "tests/plateforme/qt/dialogues_essai.h"
#include "tests/plateforme/qt/textes_coupes.h"

namespace {

namespace fs = std::filesystem;
using essais_qt::ReponseEssai;

const QString kMessageEchec = QString::fromUtf8("Le programme n'a pas pu être exécuté :\n");

class FenetresLanceur : public EnvironnementLanceur {
protected:
    void SetUp() override {
        EnvironnementLanceur::SetUp();
        install_ = dossier_ + "/install";
        fs::create_directories(install_);
        ASSERT_TRUE(plateforme::EcritValeurRegistre("RepInstall", install_));
        courant_ = std::make_unique<essais_qt::DossierCourant>(dossier_);
    }
    void TearDown() override {
        courant_.reset();
        EnvironnementLanceur::TearDown();
    }

    static QAbstractButton* Bouton(QWidget* w, const char* nom) {
        auto* b = w->findChild<QAbstractButton*>(QString::fromLatin1(nom));
        EXPECT_NE(b, nullptr) << nom;
        return b;
    }

    // The stand-in program, copied into the install folder under a program's name.
    void Figurant(const std::string& nom) const {
        fs::copy_file(FIGURANT, install_ + "/" + nom, fs::copy_options::overwrite_existing);
    }
    std::string Journal() const {
        std::ifstream f(install_ + "/figurant.journal");
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    void ArreteFigurant(const std::string& nom) const { std::ofstream(install_ + "/" + nom + ".arret"); }

    // The application must exist before the members that use timers or sockets.
    struct AvecApplication {
        AvecApplication() { essais_qt::Application(); }
    } application_;
    std::string install_;
    std::unique_ptr<essais_qt::DossierCourant> courant_;
    essais_qt::MessagesEnregistres messages_;
    essais_qt::GardeModale garde_;
};

TEST_F(FenetresLanceur, DossierDInstallationAbsent) {
    ASSERT_TRUE(plateforme::EcritValeurRegistre("RepInstall", ""));
    {
        TLanceur ecran;
        EXPECT_TRUE(ecran.ATerminer());
        ASSERT_EQ(messages_.demandes.size(), 2u);  // both errors, one after the other
        EXPECT_TRUE(messages_.demandes[0].texte.contains("RepInstall"));
        EXPECT_EQ(messages_.demandes[1].icone, plateforme::qt::IconeMessage::Erreur);
    }
    messages_.demandes.clear();
    ASSERT_TRUE(plateforme::EcritValeurRegistre("RepInstall", install_ + "/"));
    TLanceur ecran;
    EXPECT_FALSE(ecran.ATerminer());
    EXPECT_TRUE(messages_.demandes.empty());
    EXPECT_EQ(ecran.DossierInstallation(), install_);
    EXPECT_TRUE(ecran.windowTitle().startsWith("Kalimbor 7 - Lanceur 7."));
    EXPECT_EQ(ecran.size(), QSize(772, 521));
    EXPECT_EQ(Bouton(&ecran, "Button2")->text(), QString::fromUtf8("&Entraînement"));
    EXPECT_EQ(Bouton(&ecran, "BMaj")->toolTip(), QString::fromUtf8("Vérifie l'existence d'une mise à jour"));
}

// The registry's file is there but cannot be read (a folder or a named pipe of that name): one
// box names the file and why, not a missing key nor a missing folder; the launcher then ends.
TEST_F(FenetresLanceur, RegistreIllisible) {
    const std::string registre = Chemin("registre.ini");
    for (const essais::FichierIllisible& c : essais::kFichiersIllisibles) {
        SCOPED_TRACE(c.quoi);
        ASSERT_TRUE(essais::PoseFichierIllisible(registre, c));
        messages_.demandes.clear();
        TLanceur ecran;
        EXPECT_TRUE(ecran.ATerminer());
        ASSERT_EQ(messages_.demandes.size(), 1u);
        EXPECT_EQ(messages_.demandes[0].texte,
                  QString::fromStdString("Kalimbor 7 n'a pas été correctement installé.\r\n"
                                         "Le fichier du registre « " + registre + " » n'a pas pu être lu : " + c.raison + "."));
        EXPECT_EQ(messages_.demandes[0].icone, plateforme::qt::IconeMessage::Erreur);
        EXPECT_EQ(fs::is_fifo(registre), c.tube);
    }
}

// Qt's own texts in French, as the launcher installs them at start (a question box and a file
// dialog over its window, pictured in the build folder), and no text cut at its fixed size nor
// in its update window.
TEST_F(FenetresLanceur, DialoguesEnFrancaisEtTextesEntiers) {
    ASSERT_TRUE(plateforme::qt::InstalleFrancais());
    TLanceur ecran;
    ecran.show();
    EXPECT_EQ(essais_qt::TextesCoupes(&ecran), QStringList());
    essais_qt::GardeModale garde;
    plateforme::qt::FixeServiceMessages(nullptr);  // the real boxes
    essais_qt::QuandModal<QMessageBox>([](QMessageBox* b) {
        essais_qt::Photographie(b, QStringLiteral(CAPTURES), QStringLiteral("question_lanceur"));
        essais_qt::ExigeQuestionEnFrancais(b);
    });
    EXPECT_EQ(plateforme::qt::BoiteMessage(&ecran, QStringLiteral("Continuer ?"), QString(), plateforme::qt::IconeMessage::Question,
                                           QMessageBox::Yes | QMessageBox::No),
              QMessageBox::No);
    plateforme::qt::FixeServiceMessages(&messages_);
    essais_qt::QuandModal<QFileDialog>([](QFileDialog* d) {
        essais_qt::Photographie(d, QStringLiteral(CAPTURES), QStringLiteral("dialogue_fichier_lanceur"));
        essais_qt::ExigeDialogueFichierEnFrancais(d);
    });
    EXPECT_TRUE(QFileDialog::getOpenFileName(&ecran, QStringLiteral("Ouvrir")).isEmpty());
    bool vu = false;
    essais_qt::PendantModal([&] {
        vu = true;
        EXPECT_EQ(essais_qt::TextesCoupes(ecran.FMaj()), QStringList());
        QTest::mouseClick(Bouton(ecran.FMaj(), "BBFermer"), Qt::LeftButton);
    });
    ecran.BMajClick();
    EXPECT_TRUE(vu);
}

TEST_F(FenetresLanceur, UnClicDemarreLeModuleDansLeDossierDInstallation) {
    essais::ProcessusEnregistres processus;
    TLanceur ecran;
    ecran.show();
    QTest::mouseClick(Bouton(&ecran, "Button1"), Qt::LeftButton);
    EXPECT_FALSE(Bouton(&ecran, "Button1")->isEnabled());
    ASSERT_EQ(processus.demarrages.size(), 1u);
    EXPECT_EQ(processus.demarrages[0].programme, install_ + "/Zozodurad");
    EXPECT_TRUE(processus.demarrages[0].arguments.empty());
    EXPECT_EQ(processus.demarrages[0].dossierTravail, install_);
    EXPECT_TRUE(messages_.demandes.empty());

    // A module that is not installed: the failure is said, and the next tick gives the button back.
    processus.reussite = false;
    ecran.ButtonClick(2);
    EXPECT_EQ(processus.demarrages.back().programme, install_ + "/Vivevazizir");
    ASSERT_EQ(messages_.Textes(), std::vector<QString>{kMessageEchec + QString::fromStdString(install_ + "/Vivevazizir")});
    ecran.TimerTimer();
    EXPECT_TRUE(Bouton(&ecran, "Button1")->isEnabled());
    EXPECT_TRUE(Bouton(&ecran, "Button3")->isEnabled());

    // The site link opens the publisher's page of the configured server.
    QTest::mouseClick(ecran.findChild<QLabel*>("LienSite"), Qt::LeftButton);
    ASSERT_EQ(processus.adresses.size(), 1u);
    EXPECT_TRUE(processus.adresses[0].starts_with("https://")) << processus.adresses[0];
    EXPECT_TRUE(processus.adresses[0].ends_with("/kalimbor.php")) << processus.adresses[0];
}

// By the keys alone: Enter (or the keypad's) on the button that has the keyboard presses it, a
// module's tile as a bottom button.
TEST_F(FenetresLanceur, EntreePresseLeBoutonQuiALeClavier) {
    const struct {
        const char* bouton;
        Qt::Key touche;
        Qt::KeyboardModifiers modificateurs;
    } cas[] = {{"Button1", Qt::Key_Return, Qt::NoModifier},
               {"Button1", Qt::Key_Enter, Qt::KeypadModifier},
               {"BQuitter", Qt::Key_Return, Qt::NoModifier}};
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.bouton) + (c.touche == Qt::Key_Enter ? " (pavé)" : ""));
        essais::ProcessusEnregistres processus;
        TLanceur ecran;
        ecran.show();
        ecran.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ecran, 60000));
        Bouton(&ecran, c.bouton)->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), Bouton(&ecran, c.bouton));
        QTest::keyClick(QApplication::focusWidget(), c.touche, c.modificateurs);
        if (std::string_view(c.bouton) == "BQuitter") {
            EXPECT_FALSE(ecran.isVisible());
            EXPECT_TRUE(processus.demarrages.empty());
        } else {
            ASSERT_EQ(processus.demarrages.size(), 1u);
            EXPECT_EQ(processus.demarrages[0].programme, install_ + "/Zozodurad");
            EXPECT_TRUE(ecran.isVisible());
        }
    }
}

TEST_F(FenetresLanceur, LeLienDuSiteMeneAuServeurConfigureEtSeLitEnEntier) {
    essais::ProcessusEnregistres processus;
    Ecrit("Kalimbor.ini", "[Vesperon]\r\nServeur=informations.club-de-quadrimo-de-la-vallee.example/\r\n");
    TLanceur ecran;
    ecran.show();
    auto* lien = ecran.findChild<QLabel*>("LienSite");
    const QString adresse = "https://informations.club-de-quadrimo-de-la-vallee.example/kalimbor.php";
    EXPECT_EQ(lien->text(), adresse);
    // Whole even in bold, as the hovered link is drawn.
    QFont gras = lien->font();
    gras.setBold(true);
    EXPECT_GE(lien->contentsRect().width(), QFontMetrics(gras).horizontalAdvance(adresse));
    EXPECT_LE(lien->geometry().right(), ecran.width());
    QTest::mouseClick(lien, Qt::LeftButton);
    EXPECT_EQ(processus.adresses, std::vector<std::string>{adresse.toStdString()});
    EXPECT_TRUE(messages_.demandes.empty());
    // No browser could be started: said, with the address, instead of nothing happening.
    processus.navigateur = false;
    QTest::mouseClick(lien, Qt::LeftButton);
    EXPECT_EQ(processus.adresses.size(), 2u);
    ASSERT_EQ(messages_.demandes.size(), 1u);
    EXPECT_EQ(messages_.demandes[0].texte, QString::fromUtf8("La page du site de la Vrel n'a pas pu être ouverte : aucun "
                                                             "navigateur n'a pu être démarré.\nAdresse : ") + adresse);
    EXPECT_EQ(messages_.demandes[0].icone, plateforme::qt::IconeMessage::Erreur);
}

// A module already running when the launcher starts has its button greyed from the first
// drawing on: it was offered for the first second, until the first tick.
TEST_F(FenetresLanceur, ModuleDejaOuvertGriseDesLOuverture) {
    bool pris = false;
    auto pelorn = plateforme::MutexNomme::Cree("PELORNKB7", pris);
    ASSERT_TRUE(pelorn);
    essais::ProcessusEnregistres processus;
    TLanceur ecran;
    ecran.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ecran, 30000));
    EXPECT_FALSE(Bouton(&ecran, "Button4")->isEnabled());
    EXPECT_TRUE(Bouton(&ecran, "Button5")->isEnabled());
    QTest::mouseClick(Bouton(&ecran, "Button4"), Qt::LeftButton);
    EXPECT_TRUE(processus.demarrages.empty());
}

TEST_F(FenetresLanceur, ChaqueBoutonSuitLeVerrouDeSonModuleEnUnTop) {
    TLanceur ecran;
    ecran.show();
    const char* mutex[] = {"ARBITRAGEKB7", "ENTRAINEMENTKB7", "PARAMETRAGEKB7", "PELORNKB7", "ORMAQUINEKB7"};
    for (int i = 0; i < 5; ++i) {
        const std::string bouton = "Button" + std::to_string(i + 1);
        bool pris = false;
        auto verrou = plateforme::MutexNomme::Cree(mutex[i], pris);
        ASSERT_TRUE(verrou);
        ecran.TimerTimer();
        for (int j = 0; j < 5; ++j)
            EXPECT_EQ(Bouton(&ecran, ("Button" + std::to_string(j + 1)).c_str())->isEnabled(), j != i) << bouton;
        verrou.reset();
        ecran.TimerTimer();
        EXPECT_TRUE(Bouton(&ecran, bouton.c_str())->isEnabled());
    }
}

// The real start, the real timer: a stand-in module is started by a click, keeps its button
// disabled while it runs, and gives it back within a tick of its end, however it ends: it quits,
// it is killed, it crashes (its lock goes with the process).
TEST_F(FenetresLanceur, ModuleReelDemarreParUnClic) {
    Figurant("Pelorn");
    struct Fin {
        const char* quoi;
        int signal;  // 0: it quits
    };
    const Fin fins[] = {{"il se ferme", 0}, {"il est tué", SIGKILL}, {"il plante", SIGSEGV}};
    TLanceur ecran;
    ecran.show();
    auto* bouton = Bouton(&ecran, "Button4");
    for (const Fin& f : fins) {
        SCOPED_TRACE(f.quoi);
        fs::remove(install_ + "/figurant.journal");
        fs::remove(install_ + "/Pelorn.arret");
        QTRY_VERIFY_WITH_TIMEOUT(bouton->isEnabled(), 30000);
        QTest::mouseClick(bouton, Qt::LeftButton);
        EXPECT_TRUE(messages_.demandes.empty());
        EXPECT_FALSE(bouton->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(plateforme::MutexExiste("PELORNKB7"), 30000);
        // A whole tick of the window's own timer with the module running (the window's handler
        // runs before the test's, connected after it).
        QSignalSpy ticks(ecran.findChild<QTimer*>(QStringLiteral("Timer")), &QTimer::timeout);
        ASSERT_TRUE(ticks.isValid());
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 1, 30000);
        EXPECT_FALSE(bouton->isEnabled());
        const std::string journal = Journal();
        ASSERT_NE(journal.find("Pelorn [] lanceur=0 pid="), std::string::npos) << journal;
        const pid_t pid = std::stoi(journal.substr(journal.find("pid=") + 4));
        if (f.signal == 0) ArreteFigurant("Pelorn");
        else ASSERT_EQ(::kill(pid, f.signal), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!plateforme::MutexExiste("PELORNKB7"), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(bouton->isEnabled(), 30000);
        EXPECT_TRUE(messages_.demandes.empty());
        EXPECT_FALSE(ecran.ATerminer());
    }
}

TEST_F(FenetresLanceur, MiseAJourRefuseeTantQuUnModuleTourne) {
    essais::ProcessusEnregistres processus;
    TLanceur ecran;
    bool pris = false;
    auto ormaquine = plateforme::MutexNomme::Cree("ORMAQUINEKB7", pris);
    auto pelorn = plateforme::MutexNomme::Cree("PELORNKB7", pris);
    ecran.BMajClick();
    ASSERT_EQ(messages_.demandes.size(), 1u);  // the first running row only
    EXPECT_EQ(messages_.demandes[0].texte,
              QString::fromUtf8("Le module Pelorn est actuellement en cours d'exécution.\r\n"
                                "Veuillez fermer ce module avant de poursuivre."));
    EXPECT_EQ(messages_.demandes[0].icone, plateforme::qt::IconeMessage::Avertissement);
    EXPECT_FALSE(ecran.FMaj()->isVisible());
    pelorn.reset();
    ecran.BMajClick();
    EXPECT_TRUE(messages_.demandes.back().texte.startsWith("Le module Ormaquine "));
    ormaquine.reset();

    // None runs: the update window; it finds no VerifAuto and writes "false"; ticking the box
    // and closing writes "true".
    bool vu = false;
    essais_qt::PendantModal([&] {
        auto* fmaj = ecran.FMaj();
        ASSERT_TRUE(fmaj->isVisible());
        vu = true;
        auto* case_ = fmaj->findChild<QCheckBox*>("CBVerifAuto");
        EXPECT_FALSE(case_->isChecked());
        EXPECT_NE(Lit("Kalimbor.ini").find("VerifAuto=false"), std::string::npos);
        case_->setChecked(true);
        QTest::mouseClick(Bouton(fmaj, "BBFermer"), Qt::LeftButton);
    });
    ecran.BMajClick();
    EXPECT_TRUE(vu);
    EXPECT_EQ(Lit("Kalimbor.ini"), "[Vesperon]\r\nVerifAuto=true\r\n");
    EXPECT_TRUE(processus.demarrages.empty());
}

// The update window closed another way than by "Fermer" (Escape, its close box) keeps the box
// as the user left it, ticked or unticked: it was lost, and the next start made no check.
TEST_F(FenetresLanceur, LaCaseEstGardeeQuelleQueSoitLaFermeture) {
    const struct {
        const char* quoi;
        std::function<void(QDialog*)> ferme;
    } fermetures[] = {
        {"Échap", [](QDialog* d) { QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : d, Qt::Key_Escape); }},
        {"case de fermeture", [](QDialog* d) { d->close(); }},
        {"Fermer", [](QDialog* d) { QTest::mouseClick(Bouton(d, "BBFermer"), Qt::LeftButton); }},
    };
    TLanceur ecran;
    ecran.show();
    for (const auto& f : fermetures) {
        for (const bool cocher : {true, false}) {
            SCOPED_TRACE(std::string(f.quoi) + (cocher ? " (cochée)" : " (décochée)"));
            bool vu = false;
            essais_qt::PendantModal([&] {
                auto* fmaj = ecran.FMaj();
                ASSERT_TRUE(fmaj->isVisible());
                vu = true;
                auto* case_ = fmaj->findChild<QCheckBox*>("CBVerifAuto");
                if (case_->isChecked() != cocher) QTest::mouseClick(case_, Qt::LeftButton, {}, QPoint(8, case_->height() / 2));
                ASSERT_EQ(case_->isChecked(), cocher);
                f.ferme(fmaj);
            });
            QTest::mouseClick(Bouton(&ecran, "BMaj"), Qt::LeftButton);
            EXPECT_TRUE(vu);
            EXPECT_FALSE(ecran.FMaj()->isVisible());
            EXPECT_EQ(Lit("Kalimbor.ini"), std::string("[Vesperon]\r\nVerifAuto=") + (cocher ? "true" : "false") + "\r\n");
        }
    }
    EXPECT_TRUE(messages_.demandes.empty());
}

// --- the check at the first activation ------------------------------------------------------

class VerificationAuDemarrage : public FenetresLanceur {
protected:
    void Reglages(const std::string& lignes) {
        Ecrit("Kalimbor.ini", "[Vesperon]\r\nServeur=" + serveur_.Url("").toString().toStdString() + "\r\n" + lignes);
    }
    essais_qt::ServeurHttpEssai serveur_;
};

TEST_F(VerificationAuDemarrage, EstampillesEtEchecs) {
    struct Cas {
        const char* reglages;
        std::optional<ReponseEssai> reponse;  // none: the page is unknown (404)
        bool demande;                         // the server was asked
        QString message;                      // "" : none
    };
    const QString question = QString::fromUtf8(
        "Une mise à jour est disponible !\r\n\r\nCliquez sur OK pour effectuer la mise à jour.\r\n"
        "Cliquez sur Annuler pour ignorer cette mise à jour et poursuivre.");
    const QString inattendue = QString::fromUtf8(
        "La recherche automatique d'une mise à jour a échoué :\r\n"
        "le serveur a répondu par autre chose que la date attendue.\r\n\r\n"
        "Si vous passez par un réseau Wi-Fi public, ouvrez d'abord\r\n"
        "sa page de connexion dans votre navigateur,\r\npuis relancez Kalimbor.");
    const QByteArray portail = "<!DOCTYPE html><html><head><title>Wi-Fi</title></head><body>Connectez-vous</body></html>";
    const QByteArray enorme = "<html>" + QByteArray(1 << 20, ' ') + "</html>";
    essais_qt::ServeurHttpEssai autre;
    autre.Repond("/portail", {200, portail});
    const QByteArray versPortail = "HTTP/1.1 302 Found\r\nLocation: " + autre.Url("/portail").toEncoded() +
                                   "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    const Cas cas[] = {
        {"DerniereVerif=201506010000\r\n", ReponseEssai{200, "209901010000"}, false, ""},  // no VerifAuto
        {"VerifAuto=false\r\n", ReponseEssai{200, "209901010000"}, false, ""},
        {"VerifAuto=true\r\n", ReponseEssai{200, "201506010001"}, true, question},          // default stamp
        {"VerifAuto=true\r\n", ReponseEssai{200, "201506010000"}, true, ""},                // equal
        {"VerifAuto=true\r\n", ReponseEssai{200, "20991231235"}, true, inattendue},         // 11 characters
        // A public Wi-Fi network not signed in yet answers with its login page: said, and the
        // launcher goes on; a page too big for a date is not read whole, with or without its length.
        {"VerifAuto=true\r\n", ReponseEssai{200, portail}, true, inattendue},
        {"VerifAuto=true\r\n", ReponseEssai{200, enorme}, true, inattendue},
        {"VerifAuto=true\r\n", ReponseEssai{200, enorme, 0, 0, -1, false, false, {}, true}, true, inattendue},
        // Sent on to the login page of another server.
        {"VerifAuto=true\r\n", ReponseEssai{302, "", 0, 0, -1, false, false, versPortail}, true, inattendue},
        {"VerifAuto=true\r\nDerniereVerif=202001010000\r\n", ReponseEssai{200, "201906010000"}, true, ""},
        {"VerifAuto=true\r\nDerniereVerif=2020\r\n", ReponseEssai{200, "209906010000"}, false, ""},
        {"VerifAuto=true\r\n", std::nullopt, true,
         QString::fromUtf8("Le script de mise à jour n'a pas été trouvé sur le serveur")},
        {"VerifAuto=true\r\n", ReponseEssai{503, "panne"}, true, "Erreur 503 : Service indisponible"},
    };
    for (const auto& c : cas) {
        serveur_.Repond("/inet/vesperon7_check.php", c.reponse.value_or(ReponseEssai{}));
        if (!c.reponse) serveur_.Repond("/inet/vesperon7_check.php", {404, ""});
        Reglages(c.reglages);
        const auto avant = serveur_.requetes().size();
        messages_.demandes.clear();
        messages_.reponses = {QMessageBox::Cancel};  // the update offered is declined
        TLanceur ecran;
        ecran.FormActivate();
        ecran.FormActivate();  // later activations do nothing
        ASSERT_TRUE(QTest::qWaitFor([&] { return !ecran.VerificationEnCours(); }, 30000)) << c.reglages;
        const auto demandes = serveur_.requetes().size() - avant;
        EXPECT_EQ(demandes, c.demande ? 1 : 0) << c.reglages;
        if (demandes > 0) {
            EXPECT_EQ(serveur_.requetes().back().chemin, "/inet/vesperon7_check.php?src=lanceur");
        }
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages_.demandes.empty()) << c.reglages;
        } else {
            ASSERT_EQ(messages_.demandes.size(), 1u) << c.reglages;
            EXPECT_EQ(messages_.demandes[0].texte, c.message);
        }
        EXPECT_FALSE(ecran.FDetailMaj()->isVisible());
        EXPECT_FALSE(ecran.ATerminer());
    }
}

// "Kalimbor.ini" is there but cannot be read (a folder or a named pipe of that name, a read
// refused): whether the user wanted the check is unknown. At the first activation one warning
// names the file and why, says that no check was made and that nothing was written; the server
// is not asked, the file is left as it was, and later activations say nothing more.
TEST_F(VerificationAuDemarrage, ReglagesIllisiblesAuDemarrage) {
    serveur_.Repond("/inet/vesperon7_check.php", {200, "209912120000"});
    enum class Place { Dossier, Tube, LectureRefusee };
    struct Cas {
        const char* quoi;
        Place place;
        const char* raison;
    };
    const Cas cas[] = {
        {"dossier", Place::Dossier, "c'est un dossier, pas un fichier"},
        {"tube", Place::Tube, "c'est un tube nommé (FIFO), pas un fichier"},
        {"lecture refusée", Place::LectureRefusee, "accès refusé"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const std::string fichier = Chemin("Kalimbor.ini");
        fs::remove_all(fichier);
        if (c.place == Place::Dossier) fs::create_directory(fichier);
        if (c.place == Place::Tube) {
            ASSERT_EQ(::mkfifo(fichier.c_str(), 0644), 0);
        }
        if (c.place == Place::LectureRefusee) Reglages("VerifAuto=true\r\n");
        const std::string contenu = c.place == Place::LectureRefusee ? Lit("Kalimbor.ini") : std::string();
        essais::EchecLecture lecture(c.place == Place::LectureRefusee ? EACCES : 0, "Kalimbor.ini");
        messages_.demandes.clear();
        const auto avant = serveur_.requetes().size();
        TLanceur ecran;
        ASSERT_FALSE(ecran.ATerminer());
        ecran.show();
        ecran.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ecran, 30000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !messages_.demandes.empty(); }, 30000));
        // Activated again (a window of the launcher opened and closed): nothing more is said.
        essais_qt::QuandModal<QDialog>([&](QDialog* d) { QTest::mouseClick(Bouton(d, "BBFermer"), Qt::LeftButton); });
        QTest::mouseClick(Bouton(&ecran, "BHotline"), Qt::LeftButton);
        // Every event that followed the window's closing handled, and then what they posted (the
        // launcher answers an activation from a call it posts).
        ASSERT_TRUE(essais_qt::EvenementsTraites());
        ASSERT_TRUE(essais_qt::EvenementsTraites());
        ASSERT_EQ(messages_.demandes.size(), 1u);
        EXPECT_EQ(messages_.demandes[0].icone, plateforme::qt::IconeMessage::Avertissement);
        EXPECT_EQ(messages_.demandes[0].texte,
                  QString::fromStdString("Le fichier de réglages « Kalimbor.ini » du dossier « " + dossier_ +
                                         " » n'a pas pu être lu : " + c.raison +
                                         ".\r\n\r\n"
                                         "La recherche automatique d'une mise à jour n'a donc pas été faite, et ce "
                                         "fichier n'a pas été modifié.\r\n"
                                         "Le bouton « Mise à jour » permet toujours de mettre Kalimbor 7 à jour."));
        EXPECT_EQ(serveur_.requetes().size(), avant);
        EXPECT_FALSE(ecran.VerificationEnCours());
        EXPECT_EQ(fs::is_directory(fichier), c.place == Place::Dossier);
        EXPECT_EQ(fs::is_fifo(fichier), c.place == Place::Tube);
        if (c.place == Place::LectureRefusee) {
            lecture.Change(0);
            EXPECT_EQ(Lit("Kalimbor.ini"), contenu);
        }
    }
}

// A server that cannot be reached says so in one box, the real one, answered by its key (Enter)
// as the user does: nothing listening is the network's failure (information), a certificate
// refused is an error. The launcher then goes on as usual.
TEST_F(VerificationAuDemarrage, ServeurInjoignableEtNotesAffichees) {
    QTcpServer ferme;
    ASSERT_TRUE(ferme.listen(QHostAddress::LocalHost));
    const auto port = ferme.serverPort();
    ferme.close();
    const auto certificat = essais_qt::FabriqueCertificat();
    std::optional<essais_qt::ServeurHttpEssai> tls;
    if (certificat) {
        tls.emplace(certificat->serveur);
        tls->Repond("/inet/vesperon7_check.php", {200, "209912120000"});
    }
    struct Cas {
        const char* nom;
        std::string serveur;
        QMessageBox::Icon icone;
        QString texte;
    };
    const Cas cas[] = {
        {"rien n'écoute", "http://127.0.0.1:" + std::to_string(port), QMessageBox::Information,
         QString::fromUtf8("La recherche automatique d'une mise à jour a échoué.\r\n"
                           "Vérifiez que vous êtes bien connecté à Internet !")},
        {"certificat refusé", tls ? tls->Url("").toString().toStdString() : std::string(), QMessageBox::Critical,
         QString::fromUtf8("Une erreur est survenue lors de la recherche d'une mise à jour.")},
    };
    plateforme::qt::FixeServiceMessages(nullptr);  // the real boxes
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        if (c.serveur.empty()) {
            ADD_FAILURE() << "openssl n'a pas pu fabriquer de certificat";
            continue;
        }
        Ecrit("Kalimbor.ini", "[Vesperon]\r\nVerifAuto=true\r\nServeur=" + c.serveur + "\r\n");
        TLanceur ecran;
        ecran.show();
        QString texte;
        QMessageBox::Icon icone = QMessageBox::NoIcon;
        essais_qt::QuandModal<QMessageBox>([&](QMessageBox* b) {
            texte = b->text().replace(QLatin1String("\r\n"), QLatin1String("\n"));
            icone = b->icon();
            QTest::keyClick(b->focusWidget() != nullptr ? b->focusWidget() : b, Qt::Key_Return);
        });
        ecran.FormActivate();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !texte.isEmpty() && QApplication::activeModalWidget() == nullptr; }, 30000));
        EXPECT_EQ(texte, QString(c.texte).replace(QLatin1String("\r\n"), QLatin1String("\n")));
        EXPECT_EQ(icone, c.icone);
        EXPECT_FALSE(ecran.VerificationEnCours());
        EXPECT_FALSE(ecran.FDetailMaj()->isVisible());
        EXPECT_FALSE(ecran.ATerminer());
        EXPECT_TRUE(ecran.isVisible());
    }
    plateforme::qt::FixeServiceMessages(&messages_);
    tls.reset();
    // OK on the offer: the notes are downloaded, kept in the current folder and shown as text.
    messages_.demandes.clear();
    serveur_.Repond("/inet/vesperon7_check.php", {200, "202612120000"});
    serveur_.Repond("/files/prive/kalimbor7/Vesperon7.rtf",
                    {200, "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}Version 7.2\\par <b>Pelorn</b> corrig\\'e9}"});
    Reglages("VerifAuto=true\r\n");
    TLanceur ecran;
    QString notes;
    auto* detail = ecran.FDetailMaj();
    auto* texte = detail->findChild<QTextEdit*>("RichEdit1");
    // The notes arrive once the window is up: act when they are there.
    QTimer sonde;
    QObject::connect(&sonde, &QTimer::timeout, [&] {
        if (!detail->isVisible() || texte->toPlainText().isEmpty()) return;
        sonde.stop();
        EXPECT_GE(detail->height(), 377);
        notes = texte->toPlainText();
        QTest::mouseClick(Bouton(detail, "BitBtn1"), Qt::LeftButton);
    });
    sonde.start(10);
    ecran.FormActivate();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !notes.isEmpty(); }, 30000));
    EXPECT_EQ(notes, QString::fromUtf8("Version 7.2\n<b>Pelorn</b> corrigé"));
    EXPECT_EQ(Lit("Vesperon7.rtf").substr(0, 5), "{\\rtf");
    EXPECT_EQ(messages_.demandes.size(), 1u);  // the question only
}

// The launcher's start as its main() runs it: the start preparation's thread at work beside the
// window's construction; the window shown and activated, the check at start runs in the
// background (the network module's threads) and its offer comes once the reply is in.
// The thread reads the environment (the font configuration): as in main(), where the environment
// is settled before it starts, it starts after the test's own settings and ends before they are
// put back.
class LanceurCommeSonProgramme : public VerificationAuDemarrage {
protected:
    void SetUp() override {
        VerificationAuDemarrage::SetUp();
        preparation_.emplace(plateforme::qt::ModulesImages::Ignores);
    }
    void TearDown() override {
        preparation_.reset();
        VerificationAuDemarrage::TearDown();
    }
    std::optional<plateforme::qt::PreparationDemarrage> preparation_;
};

TEST_F(LanceurCommeSonProgramme, VerifieALaPremiereActivation) {
    serveur_.Repond("/inet/vesperon7_check.php", {200, "209912120000"});
    Reglages("VerifAuto=true\r\n");
    messages_.reponses = {QMessageBox::Cancel};  // the update offered is declined
    TLanceur ecran;
    ASSERT_FALSE(ecran.ATerminer());
    plateforme::qt::MetALaPlace(&ecran, {});
    ecran.show();
    ecran.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ecran, 30000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages_.demandes.empty(); }, 30000));
    EXPECT_TRUE(messages_.demandes[0].texte.startsWith(QString::fromUtf8("Une mise à jour est disponible !")));
    ASSERT_EQ(serveur_.requetes().size(), 1u);
    EXPECT_EQ(serveur_.requetes()[0].chemin, "/inet/vesperon7_check.php?src=lanceur");
    EXPECT_FALSE(ecran.VerificationEnCours());
    EXPECT_FALSE(ecran.FDetailMaj()->isVisible());
}

// A server that keeps the launcher waiting: the launcher's buttons answer a click at once while
// the check waits (a server that never answers, the delays long: the check surely still waits),
// and a check on a server that trickles its date page (one byte every 200 ms) gives up once its
// delay (500 ms here, set by the test) has passed, which one box says. A reply that comes while
// the user has a window of the launcher open waits for it to close.
TEST_F(VerificationAuDemarrage, GoutteAGoutteSansBloquer) {
    essais_qt::ReponseEssai muet;
    muet.muet = true;
    serveur_.Repond("/inet/vesperon7_check.php", muet);
    Reglages("VerifAuto=true\r\n");
    {
        TLanceur ecran;
        ecran.FixeDelaisVerification(600000, 600000);
        ecran.show();
        ecran.FormActivate();
        ASSERT_TRUE(ecran.VerificationEnCours());
        bool ouverteEnAttente = false;
        essais_qt::QuandModal<QDialog>([&](QDialog* d) {
            ouverteEnAttente = ecran.VerificationEnCours();
            QTest::mouseClick(Bouton(d, "BBFermer"), Qt::LeftButton);
        });
        QTest::mouseClick(Bouton(&ecran, "BHotline"), Qt::LeftButton);
        EXPECT_TRUE(ouverteEnAttente) << "la fenêtre de la hotline n'a pas répondu pendant la vérification";
        EXPECT_FALSE(ecran.FHotline()->isVisible());
        EXPECT_TRUE(ecran.VerificationEnCours());
        EXPECT_TRUE(messages_.demandes.empty());
    }

    serveur_.Repond("/inet/vesperon7_check.php", {200, "209912120000", 1, 200});
    TLanceur ecran;
    ecran.FixeDelaisVerification(30000, 500);
    ecran.show();
    ecran.FormActivate();
    ASSERT_TRUE(ecran.VerificationEnCours());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ecran.VerificationEnCours(); }, 30000));
    // Given up, and said once.
    ASSERT_EQ(messages_.demandes.size(), 1u);
    EXPECT_TRUE(messages_.demandes[0].texte.startsWith(QString::fromUtf8("La recherche automatique d'une mise à jour a échoué.")));
    EXPECT_EQ(messages_.demandes[0].icone, plateforme::qt::IconeMessage::Information);
    messages_.demandes.clear();

    // The stamp comes whole, but while the update window is open: the offer waits for it.
    serveur_.Repond("/inet/vesperon7_check.php", {200, "209912120000"});
    messages_.reponses = {QMessageBox::Cancel};
    TLanceur autre;
    autre.show();
    bool offreDansLaFenetre = true;
    essais_qt::QuandModal<QDialog>([&](QDialog* d) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return autre.ReponseEnAttente(); }, 30000));  // the reply is in, not shown
        offreDansLaFenetre = !messages_.demandes.empty();
        QTest::mouseClick(Bouton(d, "BBFermer"), Qt::LeftButton);
    });
    autre.FormActivate();
    QTest::mouseClick(Bouton(&autre, "BHotline"), Qt::LeftButton);
    EXPECT_FALSE(offreDansLaFenetre);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages_.demandes.empty(); }, 30000));
    EXPECT_TRUE(messages_.demandes[0].texte.startsWith(QString::fromUtf8("Une mise à jour est disponible !")));
}

TEST_F(VerificationAuDemarrage, NotesDeSecours) {
    Reglages("");
    TLanceur ecran;
    auto* detail = ecran.FDetailMaj();
    auto* texte = detail->findChild<QTextEdit*>("RichEdit1");
    // The window shown, as the offer shows it; its notes come in the background: done once
    // `attendus` messages are in.
    const auto montre = [&](size_t attendus) {
        messages_.demandes.clear();
        detail->show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return messages_.demandes.size() >= attendus && !detail->NotesEnCours(); }, 30000));
    };
    // No notes on the server and none kept: both failures said, the window stays usable.
    montre(2);
    EXPECT_EQ(messages_.Textes(),
              (std::vector<QString>{QString::fromUtf8("Le fichier Vesperon7.rtf n'a pas été trouvé sur le serveur :\r\n"),
                                    QString::fromUtf8("Les notes de la mise à jour n'ont pas pu être lues :\r\n"
                                                      "le fichier Vesperon7.rtf est absent ou illisible.")}));
    EXPECT_TRUE(texte->toPlainText().isEmpty());
    EXPECT_TRUE(detail->isVisible());
    QTest::mouseClick(Bouton(detail, "BitBtn1"), Qt::LeftButton);
    // An earlier download is shown when this one fails, and stays whole.
    Ecrit("Vesperon7.rtf", "Notes d'avant");
    serveur_.Repond("/files/prive/kalimbor7/Vesperon7.rtf", {500, "panne"});
    montre(1);
    EXPECT_EQ(messages_.Textes(), std::vector<QString>{QString::fromUtf8("Erreur 500 : Erreur interne du serveur")});
    EXPECT_EQ(texte->toPlainText(), QString::fromUtf8("Notes d'avant"));
    EXPECT_EQ(Lit("Vesperon7.rtf"), "Notes d'avant");
    QTest::mouseClick(Bouton(detail, "BitBtn1"), Qt::LeftButton);
    // Downloaded but not written (a full disk): said with the file and the cause; the earlier
    // notes stay, shown and whole.
    serveur_.Repond("/files/prive/kalimbor7/Vesperon7.rtf", {200, "{\\rtf1 Nouvelles}"});
    {
        essais::EchecEcriture disque(ENOSPC, "Vesperon7.rtf");
        montre(1);
    }
    ASSERT_EQ(messages_.Textes().size(), 1u);
    EXPECT_TRUE(messages_.Textes()[0].contains(QString::fromUtf8("« Vesperon7.rtf »")));
    EXPECT_TRUE(messages_.Textes()[0].contains("Le disque est plein"));
    EXPECT_EQ(texte->toPlainText(), QString::fromUtf8("Notes d'avant"));
    EXPECT_EQ(Lit("Vesperon7.rtf"), "Notes d'avant");
    QTest::mouseClick(Bouton(detail, "BitBtn1"), Qt::LeftButton);
}

// A reply that is no rich-text document (the login page of a public Wi-Fi network, sent
// directly or by a redirection to another server, plain text, nothing) is not notes: said in one
// box, not written, and the notes received before stay, whole and shown. Real notes then replace them.
TEST_F(VerificationAuDemarrage, NotesRemplaceesParUnePageRefusees) {
    Reglages("");
    const QString inattendues = QString::fromUtf8(
        "Le serveur a répondu par autre chose que les notes\r\nde la mise à jour (Vesperon7.rtf) : elles n'ont pas été\r\n"
        "enregistrées, et les notes reçues auparavant sont gardées.\r\n\r\n"
        "Si vous passez par un réseau Wi-Fi public, ouvrez d'abord\r\n"
        "sa page de connexion dans votre navigateur.");
    const QByteArray portail = "<html><body>Connectez-vous au Wi-Fi</body></html>";
    essais_qt::ServeurHttpEssai autre;
    autre.Repond("/portail", {200, portail});
    struct Cas {
        const char* quoi;
        ReponseEssai reponse;
    };
    const Cas cas[] = {
        {"page de connexion", {200, portail}},
        {"renvoi vers un autre serveur",
         {302, "", 0, 0, -1, false, false,
          "HTTP/1.1 302 Found\r\nLocation: " + autre.Url("/portail").toEncoded() +
              "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"}},
        {"texte brut", {200, "Notes sans mise en forme"}},
        {"réponse vide", {200, ""}},
    };
    TLanceur ecran;
    auto* detail = ecran.FDetailMaj();
    auto* texte = detail->findChild<QTextEdit*>("RichEdit1");
    const auto montre = [&] {
        messages_.demandes.clear();
        detail->show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !messages_.demandes.empty() && !detail->NotesEnCours(); }, 30000));
        EXPECT_TRUE(essais_qt::EvenementsTraites());  // a box too many would be in by now
    };
    Ecrit("Vesperon7.rtf", "{\\rtf1 Notes d'avant}");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        serveur_.Repond("/files/prive/kalimbor7/Vesperon7.rtf", c.reponse);
        montre();
        EXPECT_EQ(messages_.Textes(), std::vector<QString>{inattendues});
        EXPECT_EQ(texte->toPlainText(), QString::fromUtf8("Notes d'avant"));
        EXPECT_EQ(Lit("Vesperon7.rtf"), "{\\rtf1 Notes d'avant}");
        EXPECT_TRUE(detail->isVisible());
        QTest::mouseClick(Bouton(detail, "BitBtn1"), Qt::LeftButton);
        EXPECT_FALSE(detail->isVisible());
        EXPECT_FALSE(ecran.ATerminer());
    }
    serveur_.Repond("/files/prive/kalimbor7/Vesperon7.rtf", {200, "{\\rtf1 Nouvelles notes}"});
    messages_.demandes.clear();
    detail->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return texte->toPlainText() == QString::fromUtf8("Nouvelles notes"); }, 30000));
    EXPECT_TRUE(messages_.demandes.empty());
    EXPECT_EQ(Lit("Vesperon7.rtf"), "{\\rtf1 Nouvelles notes}");
    QTest::mouseClick(Bouton(detail, "BitBtn1"), Qt::LeftButton);
}

// The notes kept from an earlier download are damaged or are no file, and this download fails:
// whatever stands there, the window comes up and answers at once, says the download's failure and
// then why no notes can be shown, shows nothing it could not read, and leaves the place as it was.
// A file far larger than any download (the download keeps no reply over 16 MiB) is not read.
TEST_F(VerificationAuDemarrage, NotesGardeesAbimees) {
    Reglages("");
    serveur_.Repond("/files/prive/kalimbor7/Vesperon7.rtf", {500, "panne"});
    const QString illisibles = QString::fromUtf8("Les notes de la mise à jour n'ont pas pu être lues :\r\n"
                                                 "le fichier Vesperon7.rtf est absent ou illisible.");
    enum class Place { Dossier, Tube, LectureRefusee, Enorme, Windows1252 };
    struct Cas {
        const char* quoi;
        Place place;
        QString message;  // after the download's failure; "": none
        QString texte;    // shown
    };
    const Cas cas[] = {
        {"dossier", Place::Dossier, illisibles, ""},
        {"tube", Place::Tube, illisibles, ""},
        {"lecture refusée", Place::LectureRefusee, illisibles, ""},
        {"énorme", Place::Enorme,
         QString::fromUtf8("Les notes de la mise à jour n'ont pas pu être lues :\r\n"
                           "le fichier Vesperon7.rtf est bien trop gros pour des notes (plus de 16 Mo)."),
         ""},
        {"texte en Windows-1252", Place::Windows1252, "", QString::fromUtf8("Pelorn corrigé")},
    };
    TLanceur ecran;
    auto* detail = ecran.FDetailMaj();
    auto* texte = detail->findChild<QTextEdit*>("RichEdit1");
    const std::string fichier = Chemin("Vesperon7.rtf");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        fs::remove_all(fichier);
        switch (c.place) {
            case Place::Dossier: fs::create_directory(fichier); break;
            case Place::Tube: ASSERT_EQ(::mkfifo(fichier.c_str(), 0644), 0); break;
            case Place::LectureRefusee: Ecrit("Vesperon7.rtf", "{\\rtf1 Notes d'avant}"); break;
            case Place::Enorme:
                Ecrit("Vesperon7.rtf", "");
                fs::resize_file(fichier, (uint64_t{16} << 20) + 1);  // holes: no disk used
                break;
            case Place::Windows1252: Ecrit("Vesperon7.rtf", "Pelorn corrig\xe9"); break;
        }
        const auto genre = fs::status(fichier).type();
        const auto taille = fs::is_regular_file(fichier) ? fs::file_size(fichier) : 0;
        essais::EchecLecture lecture(c.place == Place::LectureRefusee ? EACCES : 0, "Vesperon7.rtf");
        messages_.demandes.clear();
        detail->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !messages_.demandes.empty() && !detail->NotesEnCours(); }, 30000));
        ASSERT_TRUE(essais_qt::EvenementsTraites());  // a box too many would be in by now
        std::vector<QString> attendus{QString::fromUtf8("Erreur 500 : Erreur interne du serveur")};
        if (!c.message.isEmpty()) attendus.push_back(c.message);
        EXPECT_EQ(messages_.Textes(), attendus);
        EXPECT_EQ(texte->toPlainText(), c.texte);
        EXPECT_TRUE(detail->isVisible());
        QTest::mouseClick(Bouton(detail, "BitBtn1"), Qt::LeftButton);
        EXPECT_FALSE(detail->isVisible());
        lecture.Change(0);
        EXPECT_EQ(fs::status(fichier).type(), genre);
        if (fs::is_regular_file(fichier)) {
            EXPECT_EQ(fs::file_size(fichier), taille);
        }
        EXPECT_FALSE(ecran.ATerminer());
    }
}

// A server that trickles the notes (a byte every 200 ms): the earlier notes show at once, the
// window's buttons answer while the new ones come, and the window closed ("Ne pas mettre à
// jour", its close box) ends the request: no box comes over the launcher afterwards, and the
// notes kept are not touched.
TEST_F(VerificationAuDemarrage, NotesAuCompteGouttesFermeesAussitot) {
    Reglages("");
    Ecrit("Vesperon7.rtf", "Notes d'avant");
    serveur_.Repond("/files/prive/kalimbor7/Vesperon7.rtf", {200, "{\\rtf1 Nouvelles notes}", 1, 200});
    TLanceur ecran;
    ecran.show();
    auto* detail = ecran.FDetailMaj();
    const std::function<void()> fermetures[] = {
        [&] { QTest::mouseClick(Bouton(detail, "BitBtn1"), Qt::LeftButton); },
        [&] { detail->close(); },  // the close box
    };
    for (const auto& ferme : fermetures) {
        const auto avant = serveur_.requetes().size();
        detail->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return serveur_.requetes().size() > avant; }, 30000));
        EXPECT_TRUE(detail->NotesEnCours());
        EXPECT_EQ(detail->findChild<QTextEdit*>("RichEdit1")->toPlainText(), QString::fromUtf8("Notes d'avant"));
        ferme();
        EXPECT_FALSE(detail->isVisible());
        EXPECT_FALSE(detail->NotesEnCours());
        // Long enough for the trickle to have ended (4 s): nothing comes.
        EXPECT_FALSE(QTest::qWaitFor([&] { return !messages_.demandes.empty(); }, 5000));
        EXPECT_EQ(Lit("Vesperon7.rtf"), "Notes d'avant");
    }
}

// --- the update tool and remote help ----------------------------------------------------------

// Two real processes: this test is the launcher, holding its lock as the program does; the
// update tool is a stand-in that notes whether the launcher's lock still existed when it started.
TEST_F(FenetresLanceur, LOutilDeMiseAJourDemarreApresLaLiberationDuVerrou) {
    Figurant("Vesperon7");
    auto demarrage = kalimbor::Demarre({}, [](std::string_view m) { return plateforme::MutexExiste(m); }, [](int) {});
    ASSERT_EQ(demarrage.issue, kalimbor::IssueDemarrage::Lance);
    TLanceur ecran;
    ecran.FixeVerrou([&] { demarrage.verrou.reset(); },
                     [&] {
                         bool pris = false;
                         demarrage.verrou = plateforme::MutexNomme::Cree(kalimbor::kMutexLanceur, pris);
                     });
    ecran.show();
    essais_qt::PendantModal([&] { QTest::mouseClick(Bouton(ecran.FMaj(), "BBAuto"), Qt::LeftButton); });
    ecran.BMajClick();
    EXPECT_TRUE(ecran.ATerminer());
    EXPECT_FALSE(ecran.isVisible());
    EXPECT_FALSE(plateforme::MutexExiste("LANCEURKB7"));
    QTRY_VERIFY_WITH_TIMEOUT(Journal().find("Vesperon7 [-majauto] lanceur=0") != std::string::npos, 30000);
    ArreteFigurant("Vesperon7");
    QTRY_VERIFY_WITH_TIMEOUT(!plateforme::MutexExiste("MAJKB7"), 30000);
    EXPECT_NE(Lit("Kalimbor.ini").find("VerifAuto=false"), std::string::npos);
}

// "Mise à jour" opens the update window, which writes "VerifAuto=false" when the key is absent.
// A settings file that cannot be written (a folder of that name, a read-only folder) is told at
// once, with its cause; the update is still started from the window. A later failed write is told
// only when it loses something more (the box ticked), not a second time for the same value.
TEST_F(FenetresLanceur, ReglagesImpossiblesAEcrireALaMiseAJour) {
    enum class Place { Dossier, Tube, Disque };
    struct Cas {
        const char* quoi;
        Place place;       // a folder or a named pipe named "Kalimbor.ini", or a disk that refuses
        int erreur;        // the write with this error
        QString cause;
        bool coche;        // the user ticks the box before starting the update
    };
    const Cas cas[] = {
        {"dossier du même nom", Place::Dossier, 0, QString::fromUtf8("Un dossier porte déjà ce nom"), false},
        {"tube du même nom", Place::Tube, 0, QString::fromUtf8("Un tube nommé (FIFO) porte déjà ce nom"), false},
        {"dossier en lecture seule", Place::Disque, EROFS, QString::fromUtf8("Le dossier est en lecture seule"), true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        fs::remove_all(Chemin("Kalimbor.ini"));
        if (c.place == Place::Dossier) fs::create_directory(Chemin("Kalimbor.ini"));
        if (c.place == Place::Tube) {
            ASSERT_EQ(::mkfifo(Chemin("Kalimbor.ini").c_str(), 0644), 0);
        }
        std::optional<essais::EchecEcriture> disque;
        if (c.place == Place::Disque) disque.emplace(c.erreur, "Kalimbor.ini");
        messages_.demandes.clear();
        essais::ProcessusEnregistres processus;
        TLanceur ecran;
        ecran.show();
        ecran.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ecran, 30000));
        // A folder or a pipe cannot be read either: that was said at the first activation.
        if (c.place != Place::Disque) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !messages_.demandes.empty(); }, 30000));
            ASSERT_EQ(messages_.demandes.size(), 1u);
            EXPECT_TRUE(messages_.demandes[0].texte.contains(QString::fromUtf8("n'a pas pu être lu")));
            messages_.demandes.clear();
        }
        bool vu = false;
        essais_qt::PendantModal([&] {
            auto* fmaj = ecran.FMaj();
            ASSERT_TRUE(fmaj->isVisible());
            vu = true;
            // Told before the window came up (checked without leaving the window open on failure).
            EXPECT_EQ(messages_.demandes.size(), 1u);
            for (const auto& m : messages_.demandes) {
                EXPECT_EQ(m.titre, QString::fromUtf8("Enregistrement impossible"));
                EXPECT_EQ(m.icone, plateforme::qt::IconeMessage::Erreur);
                EXPECT_TRUE(m.texte.contains(QString::fromUtf8("« Kalimbor.ini »"))) << m.texte.toStdString();
                EXPECT_TRUE(m.texte.contains(c.cause)) << m.texte.toStdString();
                EXPECT_TRUE(m.texte.contains(QString::fromUtf8("la mise à jour peut tout de même être lancée")))
                    << m.texte.toStdString();
            }
            auto* case_ = fmaj->findChild<QCheckBox*>("CBVerifAuto");
            EXPECT_FALSE(case_->isChecked());
            if (c.coche) QTest::mouseClick(case_, Qt::LeftButton, {}, QPoint(8, case_->height() / 2));
            EXPECT_EQ(case_->isChecked(), c.coche);
            QTest::mouseClick(Bouton(fmaj, "BBAuto"), Qt::LeftButton);
        });
        QTest::mouseClick(Bouton(&ecran, "BMaj"), Qt::LeftButton);
        EXPECT_TRUE(vu);
        // The ticked box could not be kept: said once more; the same "false" is not said again.
        ASSERT_EQ(messages_.demandes.size(), c.coche ? 2u : 1u);
        if (c.coche) {
            EXPECT_TRUE(messages_.demandes[1].texte.contains(QString::fromUtf8("n'est pas retenue")));
        }
        ASSERT_EQ(processus.demarrages.size(), 1u);
        EXPECT_EQ(processus.demarrages[0].programme, install_ + "/Vesperon7");
        EXPECT_EQ(processus.demarrages[0].arguments, std::vector<std::string>{"-majauto"});
        EXPECT_TRUE(ecran.ATerminer());
        EXPECT_EQ(fs::is_directory(Chemin("Kalimbor.ini")), c.place == Place::Dossier);
        EXPECT_EQ(fs::is_fifo(Chemin("Kalimbor.ini")), c.place == Place::Tube);
    }
}

// The update and remote-help windows have fixed contents: the window manager is told that their
// size is fixed (minimum and maximum hints alike), so that it draws no resizing border under
// them (a thin line with grips along their bottom edge) and offers no maximise button; a larger
// size asked for is refused, and their texts stay whole.
TEST_F(FenetresLanceur, FenetresDeContenuFixe) {
    TLanceur ecran;
    ecran.show();
    const struct {
        const char* bouton;
        QDialog* fenetre;
    } cas[] = {{"BMaj", ecran.FMaj()}, {"BHotline", ecran.FHotline()}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.bouton);
        bool vu = false;
        essais_qt::PendantModal([&] {
            QDialog* d = c.fenetre;
            ASSERT_TRUE(d->isVisible());
            vu = true;
            ASSERT_NE(d->windowHandle(), nullptr);
            EXPECT_EQ(d->windowHandle()->minimumSize(), d->windowHandle()->maximumSize());
            EXPECT_EQ(d->windowHandle()->minimumSize(), d->size());
            const QSize taille = d->size();
            d->resize(taille + QSize(200, 150));
            EXPECT_EQ(d->size(), taille);
            EXPECT_EQ(essais_qt::TextesCoupes(d), QStringList());
            QTest::keyClick(d, Qt::Key_Escape);
        });
        QTest::mouseClick(Bouton(&ecran, c.bouton), Qt::LeftButton);
        EXPECT_TRUE(vu);
        EXPECT_FALSE(c.fenetre->isVisible());
    }
}

TEST_F(FenetresLanceur, OutilsAbsents) {
    essais::ProcessusEnregistres processus;
    processus.reussite = false;
    bool libere = false, repris = false;
    TLanceur ecran;
    ecran.FixeVerrou([&] { libere = true; }, [&] { repris = true; });
    ecran.show();
    // The notes window's button takes the tool from the install folder too; when it cannot be
    // started the launcher says so, takes its lock back and stays.
    ecran.FDetailMaj()->BBMajClick();
    ASSERT_EQ(processus.demarrages.size(), 1u);
    EXPECT_EQ(processus.demarrages[0].programme, install_ + "/Vesperon7");
    EXPECT_EQ(processus.demarrages[0].arguments, std::vector<std::string>{"-majauto"});
    EXPECT_EQ(processus.demarrages[0].dossierTravail, install_);
    EXPECT_TRUE(libere && repris);
    EXPECT_FALSE(ecran.ATerminer());
    EXPECT_TRUE(ecran.isVisible());
    EXPECT_EQ(messages_.Textes(), std::vector<QString>{kMessageEchec + QString::fromStdString(install_ + "/Vesperon7")});

    messages_.demandes.clear();
    essais_qt::PendantModal([&] { QTest::mouseClick(Bouton(ecran.FHotline(), "BBTeamViewer"), Qt::LeftButton); });
    ecran.BHotlineClick();
    EXPECT_FALSE(ecran.FHotline()->isVisible());
    const QString hotline = QCoreApplication::applicationDirPath() + "/Hotline";
    EXPECT_EQ(processus.demarrages.back().programme, hotline.toStdString());
    EXPECT_TRUE(processus.demarrages.back().arguments.empty());
    EXPECT_EQ(messages_.Textes(), std::vector<QString>{kMessageEchec + hotline});
}

}  // namespace

namespace {

// Pictures of the windows for a person to look at (build folder only).
TEST_F(FenetresLanceur, Captures) {
    const QString dossier = QStringLiteral(CAPTURES);
    fs::create_directories(dossier.toStdString());
    TLanceur ecran;
    ecran.show();
    QEvent entree(QEvent::Enter);
    QCoreApplication::sendEvent(Bouton(&ecran, "Button4"), &entree);
    EXPECT_TRUE(ecran.findChild<QWidget*>("PanDescription4")->isVisible());
    EXPECT_FALSE(ecran.findChild<QWidget*>("PanDescription1")->isVisible());
    EXPECT_TRUE(ecran.grab().save(dossier + "/lanceur.png"));
    ecran.FMaj()->adjustSize();
    EXPECT_TRUE(ecran.FMaj()->grab().save(dossier + "/mise_a_jour.png"));
    ecran.FHotline()->adjustSize();
    EXPECT_TRUE(ecran.FHotline()->grab().save(dossier + "/hotline.png"));
    auto* detail = ecran.FDetailMaj();
    detail->findChild<QTextEdit*>("RichEdit1")->setPlainText(QString::fromUtf8("Nouveautés de la version 7.2\n\tListe mise à jour"));
    detail->resize(520, 440);
    EXPECT_EQ(detail->findChild<QTextEdit*>("RichEdit1")->size(), QSize(520 - 24, 440 - 200));
    EXPECT_TRUE(detail->grab().save(dossier + "/notes.png"));
}

}  // namespace

namespace {

// The program itself: a second launcher ends at once, without a word, while the first one
// holds its lock.
TEST_F(FenetresLanceur, UnSecondLanceurSArreteSansMessage) {
    bool pris = false;
    auto premier = plateforme::MutexNomme::Cree("LANCEURKB7", pris);
    ASSERT_TRUE(premier);
    QProcess second;
    second.start(QStringLiteral(KALIMBOR), {});
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(second.readAllStandardError().isEmpty());
}

}  // namespace
