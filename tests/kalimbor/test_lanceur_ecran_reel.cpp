// The launcher on a real X display with a window manager (Xvfb and openbox), used as a person
// would: every click and key is a real X event (xdotool) sent through the X server, on buttons
// found by their texts; message boxes are the real ones, answered by a key. What is checked is
// what the user sees: the offer of an update, the notes window that closes at once although the
// server is still trickling its notes, no box over the launcher afterwards, a module's button
// greyed while the module runs and given back after, the launcher closed by "Quitter". Pictures
// of the screen after each step are left in the build folder.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <filesystem>
#include <fstream>

#include "kalimbor/ecran.h"
#include "kalimbor/fenetres_maj.h"
#include "plateforme/mutex.h"
#include "plateforme/registre.h"
#include "tests/arbitrage/mainwindow/fenetres/deroulement_x11.h"
#include "tests/kalimbor/environnement_lanceur.h"
#include "tests/plateforme/qt/aides_qt.h"
#include "tests/plateforme/qt/serveur_http_essai.h"

namespace {

namespace fs = std::filesystem;
using essais_zozodurad::Etape;

// The notes come a byte every 300 ms: 12 s in all.
const QByteArray kNotes = "{\\rtf1 Nouvelles notes de la version 7.3}";
constexpr int kPauseNotesMs = 300;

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
        serveur_->Repond("/inet/vesperon7_check.php", {200, "209912120000"});
        serveur_->Repond("/files/prive/kalimbor7/Vesperon7.rtf", {200, kNotes, 1, kPauseNotesMs});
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

TEST_F(LanceurReel, OffreNotesEtModules) {
    TEcran ecran;
    TFDetailMaj* detail = ecran.FDetailMaj();
    auto* texteNotes = detail->findChild<QTextEdit*>(QStringLiteral("RichEdit1"));
    QAbstractButton* zozodurad = nullptr;
    QElapsedTimer fermeture;
    qint64 fermetureMs = -1;
    QElapsedTimer depuisLesNotes;
    // Any box or window of the launcher that shows once the notes window is closed.
    bool fenetreApres = false;
    QTimer guet;
    QObject::connect(&guet, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() != nullptr) fenetreApres = true;
    });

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
        // "Ne pas mettre à jour" while the notes still trickle: the window goes at once.
        {"notes_fermees", {}, [&] {
             if (detail->isVisible()) return false;
             if (fermetureMs < 0) fermetureMs = fermeture.elapsed();
             depuisLesNotes.start();
             guet.start(20);
             return true;
         },
         [&] {
             fermeture.start();
             return Clic(BoutonDeTexte(detail, QString::fromUtf8("Ne pas mettre à jour")));
         }},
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
    essais_zozodurad::Deroulement deroulement(std::move(etapes), QStringLiteral("lanceur_"));
    ecran.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return deroulement.Fini(); }, 240000));
    EXPECT_FALSE(deroulement.Echec());
    // At once: far below the 12 s the notes take to come.
    EXPECT_GE(fermetureMs, 0);
    EXPECT_LT(fermetureMs, 5000) << "la fenêtre des notes s'est fermée " << fermetureMs << " ms après le clic";
    // Until the notes would have come whole, and beyond: nothing shows over the launcher.
    const int reste = std::max<int>(0, kNotes.size() * kPauseNotesMs + 2000 - static_cast<int>(depuisLesNotes.elapsed()));
    EXPECT_FALSE(QTest::qWaitFor([&] { return fenetreApres; }, reste)) << "une fenêtre est apparue après les notes";
    EXPECT_FALSE(fenetreApres);
    std::ifstream notes(dossier_ + "/Vesperon7.rtf", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(notes), {}), "Notes d'avant");
}

}  // namespace
