// The chronometer's pop-up menu and place, and the direct search on a draw (F7), used as the
// referee uses them: F11 and F7 on the main window, a right click and a click in the pop-up menu,
// the draw typed on the focused box.
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QWindow>

#include "arbitrage/session/fenetres/chronometre.h"
#include "arbitrage/session/fenetres/recherche_directe.h"
#include "plateforme/fichiers.h"
#include "plateforme/qt/noms_sons.h"
#include "plateforme/qt/places.h"
#include "tests/arbitrage/session/fenetres/acces_session.h"
#include "tests/arbitrage/session/fenetres/aides_zozodurad.h"

namespace {

using namespace essais_zozodurad;
using essais_zozodurad::Touche;  // not the program's own

class ChronoEtRecherche : public ProgrammeLance {
protected:
    void SetUp() override {
        ProgrammeLance::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        l.Fenetre().show();
        ASSERT_TRUE(Active(&l.Fenetre()));
    }
    // Picks `item` in the pop-up menu that a right click on the window opens.
    static void ChoixDuMenu(QWidget* fenetre, const QString& item) {
        bool choisi = false;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* a : menu->actions())
                if (a->text() == item) {
                    choisi = true;
                    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(a).center());
                }
            if (!choisi) menu->close();
        });
        QTest::mouseClick(fenetre->windowHandle(), Qt::RightButton, Qt::NoModifier, fenetre->rect().center());
        EXPECT_TRUE(choisi) << item.toStdString();
    }
    ReglagesChrono ReglagesDuFichier() {
        parametres::ParametresPartie p;
        EXPECT_EQ(parametres::ValideParametres(essais::LitFichier(d / "Paramètres/LXD 8 Standard.KB7"), p),
                  parametres::ErreurParametres::Aucune);
        return ReglagesChrono::De(p);
    }
};

TEST_F(ChronoEtRecherche, MenuDuChronometreEcritEtPlaceGardee) {
    TArbitre& f = l.Fenetre();
    TKrono* k = f.Annexes().Krono();
    const ReglagesChrono avant = ReglagesDuFichier();
    Touche(Qt::Key_F11);
    ASSERT_TRUE(k->isVisible());
    // The menu's choices go into the parameter record and its file at once.
    ChoixDuMenu(k, QString::fromUtf8(avant.muette1 ? "Sonneries actives" : "Sonneries coupées"));
    ChoixDuMenu(k, QString::fromUtf8(avant.rebours ? "Temps passé" : "Temps écoulé"));
    EXPECT_EQ(ReglagesChrono::De(l.Session().Parametres()).muette1, !avant.muette1);
    EXPECT_EQ(ReglagesChrono::De(l.Session().Parametres()).muette2, !avant.muette1);
    EXPECT_EQ(ReglagesChrono::De(l.Session().Parametres()).rebours, !avant.rebours);
    EXPECT_EQ(ReglagesDuFichier().muette1, !avant.muette1);
    EXPECT_EQ(ReglagesDuFichier().rebours, !avant.rebours);
    ChoixDuMenu(k, QString::fromUtf8(avant.muette1 ? "Sonneries coupées" : "Sonneries actives"));
    EXPECT_EQ(ReglagesDuFichier().muette1, avant.muette1);
    // The referee moves it (the window manager moves the window); the main window's resizes
    // leave it there, and the place is the one kept.
    const QPoint place = k->pos() + QPoint(-120, 90);
    k->move(place);
    QTest::qWait(20);
    ASSERT_EQ(k->pos(), place);
    f.resize(f.width() - 60, f.height() - 40);
    QTest::qWait(20);
    f.resize(f.width() + 60, f.height() + 40);
    QTest::qWait(20);
    EXPECT_EQ(k->pos(), place);
    // Its frame's place.
    const auto& cadreChrono = l.Session().ReglagesDuProgramme().chrono;
    EXPECT_EQ(QPoint(cadreChrono.gauche, cadreChrono.haut),
              plateforme::qt::CadreDe(k).topLeft());
}

// A click on Marche or Pause gives the keys back to the main window, whether the window manager
// activates the chronometer before the click reaches it or only after (a quick click on the
// inactive chronometer: the activation comes once the button has already answered). The window
// asks not to be given the focus; a window manager that gives it all the same is played here by
// the window taking activation (the real display's window manager keeps the keys where they are).
TEST_F(ChronoEtRecherche, UnClicSurLeChronoRendLesTouches) {
    TArbitre& f = l.Fenetre();
    TKrono* k = f.Annexes().Krono();
    Touche(Qt::Key_F11);
    ASSERT_TRUE(k->isVisible());
    k->setWindowFlag(Qt::WindowDoesNotAcceptFocus, false);
    k->show();
    ASSERT_TRUE(Active(&f));
    struct Cas {
        const char* nom;
        bool activeAvantLeClic;
        QPushButton* TKrono::*bouton;
    };
    for (const Cas& c : {Cas{"activé avant le clic, Marche", true, &TKrono::bMarche},
                         Cas{"activé avant le clic, Pause", true, &TKrono::bPause},
                         Cas{"activé après le clic, Marche", false, &TKrono::bMarche},
                         Cas{"activé après le clic, Pause", false, &TKrono::bPause}}) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(Active(&f));
        if (c.activeAvantLeClic) {
            ASSERT_TRUE(Active(k));
        }
        Clic(k->*c.bouton);
        // The window manager's activation of the clicked window, after the click.
        if (!c.activeAvantLeClic) {
            // The keys may already be back by the time this wait looks: its verdict is the next.
            k->activateWindow();
            static_cast<void>(QTest::qWaitFor([k] { return QApplication::activeWindow() == k; }, 2000));
        }
        EXPECT_TRUE(QTest::qWaitFor([&f] { return QApplication::activeWindow() == &f; }, 30000));
        EXPECT_TRUE(QTest::qWaitFor([&f] { return Focus() != nullptr && Focus()->window() == &f; }, 30000));
    }
}

TEST_F(ChronoEtRecherche, RechercheDirecteAuClavier) {
    essais_qt::SonsEnregistres sons;
    SessionArbitrage& s = l.Session();
    AccesSession::ParametresDe(s).FixeOctet(parametres::champ::kOrdinateurSilencieux, 0);  // the warnings are heard
    s.ChoisitHorlogeTirage([] { return int64_t(31); });
    ASSERT_TRUE(JoueUnCoup(s));
    ASSERT_TRUE(TireUnCoup(s));
    s.FinTirage();
    // The displayed move is the one just played.
    const int affiche = s.PartieEnCours().coupAffiche;
    ASSERT_EQ(affiche, 0);
    const std::string rack(s.PartieEnCours().coups[affiche].tirage, strnlen(s.PartieEnCours().coups[affiche].tirage, kTailleTirage));
    bool vu = false;
    QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TSept>()); }, [&](QWidget* w) {
        vu = true;
        ASSERT_TRUE(Active(w));
        // Opened on the displayed move's draw (the two drawn ones offered), already searched.
        EXPECT_EQ(Ouverte<TSept>()->septEdit->count(), 2);
        EXPECT_EQ(Ouverte<TSept>()->septEdit->currentText().toStdString(), rack);
        EXPECT_EQ(Ouverte<TSept>()->labelTirage->text(), QString::fromUtf8(" Tirage n° 1 :"));
        EXPECT_GT(Ouverte<TSept>()->listSec->count() + Ouverte<TSept>()->listPlus1->count() + Ouverte<TSept>()->listPlus2->count(), 0);
        ASSERT_EQ(Focus(), Ouverte<TSept>()->septEdit);
        // A draw of its own: letters in capitals, a digit refused with a warning, two jokers at most.
        Touche(Qt::Key_A, Qt::ControlModifier);  // all selected
        Touche(Qt::Key_Backspace);
        sons.joues.clear();
        messages.demandes.clear();
        Tape("ab1");
        EXPECT_EQ(Ouverte<TSept>()->septEdit->currentText(), "AB");
        EXPECT_EQ(std::count(sons.joues.begin(), sons.joues.end(), plateforme::qt::kSonAttention2), 1);
        EXPECT_EQ(Ouverte<TSept>()->labelTirage->text(), QString::fromUtf8("Autre tirage :"));
        Tape("???");
        EXPECT_EQ(Ouverte<TSept>()->septEdit->currentText(), "AB??");
        ASSERT_EQ(messages.Textes().size(), 1u);
        EXPECT_EQ(messages.Textes()[0], "Pas plus de 2 jokers !");
        // Enter searches the typed draw.
        Touche(Qt::Key_A, Qt::ControlModifier);  // all selected
        Touche(Qt::Key_Backspace);
        Tape("aeinrst");
        Touche(Qt::Key_Return);
        ASSERT_GT(Ouverte<TSept>()->listSec->count(), 0);
        for (int i = 0; i < Ouverte<TSept>()->listSec->count(); ++i) EXPECT_EQ(Ouverte<TSept>()->listSec->item(i)->text().size(), 7) << i;
        Touche(Qt::Key_Escape);
    });
    Touche(Qt::Key_F7);
    EXPECT_TRUE(vu);
    EXPECT_EQ(Ouverte<TSept>(), nullptr);
}

// "&Enregistre" of the direct search opens the text files' dialog of the other exports: in the
// text files' folder, made when missing, the draw proposed as the name ("?" as "_"), ".TXT" added
// to it; a file in the folder's place is not taken for the name. The dialog was opened a folder
// too high on a missing folder, proposed "Fichiers TXT/A_MER" there, and wrote the file without
// an extension. A write that fails is told, and the window stays open.
TEST_F(ChronoEtRecherche, EnregistrementDeLaRechercheDirecte) {
    essais_qt::GardeModale garde;
    const std::string dossier = d / "Fichiers TXT";
    const struct {
        const char* cas;
        bool bouche;       // a file of the folder's name in the way
        int echec;         // the write fails with this error
    } cas[] = {{"dossier absent", false, 0}, {"un fichier à la place du dossier", true, 0}, {"disque plein", false, ENOSPC}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        ASSERT_TRUE(Active(&l.Fenetre()));
        fs::remove_all(dossier);
        if (c.bouche) std::ofstream(dossier) << "x";
        plateforme::InjecteEchecEcriture([&c](const std::string& chemin) { return chemin.find("A_MER") != std::string::npos ? c.echec : 0; });
        messages.demandes.clear();
        bool vu = false, resteOuverte = false;
        QString ouvertDans, nomPropose, suffixe;
        QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TSept>()); }, [&](QWidget* w) {
            ASSERT_TRUE(Active(w));
            Touche(Qt::Key_A, Qt::ControlModifier);  // all selected
            Touche(Qt::Key_Backspace);
            Tape("a?mer");
            Touche(Qt::Key_Return);
            essais_qt::QuandModal<QFileDialog>([&](QFileDialog* dlg) {
                vu = true;
                EXPECT_EQ(dlg->objectName(), QStringLiteral("SaveTxt"));
                ouvertDans = dlg->directory().absolutePath();
                suffixe = dlg->defaultSuffix();
                auto* nom = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                ASSERT_NE(nom, nullptr);
                nomPropose = nom->text();
                if (c.bouche) {
                    dlg->reject();
                    return;
                }
                nom->setFocus();
                Touche(Qt::Key_Return);
            });
            Clic(Ouverte<TSept>()->bEnreg);
            resteOuverte = Ouverte<TSept>() != nullptr && Ouverte<TSept>()->isVisible();
            Touche(Qt::Key_Escape);
        });
        Touche(Qt::Key_F7);
        plateforme::InjecteEchecEcriture({});
        ASSERT_TRUE(vu);
        EXPECT_TRUE(resteOuverte);
        EXPECT_EQ(suffixe, QStringLiteral("TXT"));
        EXPECT_FALSE(fs::exists(dossier + ".TXT"));
        if (c.bouche) {
            EXPECT_NE(nomPropose, QStringLiteral("Fichiers TXT"));
            EXPECT_TRUE(messages.demandes.empty());
            continue;
        }
        EXPECT_EQ(ouvertDans, QString::fromStdString(dossier));
        EXPECT_EQ(nomPropose, QStringLiteral("A_MER"));
        if (c.echec == 0) {
            const std::vector<uint8_t> octets = essais::LitFichier(dossier + "/A_MER.TXT");
            const std::string texte(octets.begin(), octets.end());
            EXPECT_TRUE(texte.starts_with("Tirage \xAB" "A?MER\xBB :")) << texte;
            EXPECT_TRUE(messages.demandes.empty());
        } else {
            EXPECT_FALSE(fs::exists(dossier + "/A_MER.TXT"));
            ASSERT_EQ(messages.demandes.size(), 1u);
            EXPECT_EQ(messages.demandes[0].texte,
                      QString::fromStdString(plateforme::MessageEchecEcriture(dossier + "/A_MER.TXT", c.echec)));
        }
    }
    fs::remove_all(dossier);
}

}  // namespace
