// The display board on the second of two offscreen screens through a five-move game: each
// draw with the chronometer, each move played, the end-of-game view; a screenshot of each state
// in the build folder. Also the question before a top is shown and the rule that keeps a
// detached window off the board's screen.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QTest>

#include "tests/plateforme/qt/fenetre_ouverte.h"
#include "arbitrage/fichiers/fenetres/tableau.h"
#include "tests/arbitrage/fichiers/fenetres/tableau/partie_tableau.h"
#include "tests/plateforme/qt/aides_qt.h"
#include "tests/plateforme/qt/deux_ecrans.h"

using namespace zozodurad;
using namespace zozodurad::fenetres_tableau;
using namespace essais_tableau;

// Two screens side by side: the main one 1280 x 800, the board's 1920 x 1080.
QApplication& DeuxEcrans() {
    essais_qt::DeuxEcransHorsEcran();
    return essais_qt::Application();
}

namespace {

void Capture(QWidget* w, const QString& nom) {
    QDir().mkpath(QStringLiteral(KB_CAPTURES));
    QCoreApplication::processEvents();
    w->grab().save(QStringLiteral(KB_CAPTURES "/") + nom + QStringLiteral(".png"));
}

struct Banc {
    Banc() : tableau(*g.partie, *g.grille, g.params, "/inexistant") {
        tableau.tirageCourant = [this] { return g.sac.chevalet.lettres; };
        g.jeu.ChoisitServices(&tableau, nullptr, nullptr);
        principale.setGeometry(100, 100, 600, 400);
        principale.show();
    }
    // The application first: the board's pictures need it.
    struct Application {
        Application() { DeuxEcrans(); }
    } application;
    PartieTableau g;
    TableauElectronique tableau;
    QWidget principale;
};

}  // namespace

TEST(TableauEcran, PartieDeCinqCoups) {
    Banc b;
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    essais_qt::MessagesEnregistres messages;
    ASSERT_TRUE(b.tableau.MTabAfficheClick(&b.principale));
    ASSERT_NE(essais_qt::FenetreOuverte<TTableau>(), nullptr);
    EXPECT_TRUE(b.tableau.Affiche());
    EXPECT_EQ(essais_qt::FenetreOuverte<TTableau>()->geometry(), QRect(1280, 0, 1920, 1080));
    EXPECT_EQ(b.tableau.Disposition().S, 66);
    EXPECT_EQ(b.tableau.Disposition().M, 52);
    EXPECT_EQ(b.tableau.Disposition().T, 98);
    EXPECT_TRUE(messages.demandes.empty());
    Capture(essais_qt::FenetreOuverte<TTableau>(), QStringLiteral("tableau_0_vide"));

    Partie& p = *b.g.partie;
    for (int m = 0; m < 5; ++m) {
        b.g.Tire(m);
        b.tableau.AfficheTirageTableau(b.g.sac.chevalet.lettres, b.g.sac.chevalet.nbGardees);
        b.tableau.AfficheChrono(45 + 40 * m, 120, 180);
        EXPECT_TRUE(essais_qt::FenetreOuverte<TTableau>()->PanChrono->isVisible());
        EXPECT_EQ(essais_qt::FenetreOuverte<TTableau>()->TextTemps->text(), QString::fromStdString(tableau::TextesDuChrono(45 + 40 * m, 120, 180).temps));
        // The rack picture grows half a tile when letters were kept.
        const int hauteurChevalet = (98 + 1) * 7 + (b.g.sac.chevalet.nbGardees > 0 ? 49 : 1);
        EXPECT_EQ(essais_qt::FenetreOuverte<TTableau>()->imChevalet->height(), hauteurChevalet);
        Capture(essais_qt::FenetreOuverte<TTableau>(), QStringLiteral("tableau_%1_tirage").arg(m + 1));

        const Solution s = b.g.Sol(m);
        ASSERT_TRUE(b.g.jeu.JoueCoup(&s, 0));
        EXPECT_EQ(p.coupCourant, m + 1);
        ASSERT_TRUE(essais_qt::FenetreOuverte<TTableau>()->RectSelect->isVisible());
        const tableau::Rect cadre = tableau::RectCadre(b.tableau.Disposition(), s);
        EXPECT_EQ(essais_qt::FenetreOuverte<TTableau>()->RectSelect->geometry(), QRect(cadre.gauche, cadre.haut, cadre.Largeur(), cadre.Hauteur()));
        Capture(essais_qt::FenetreOuverte<TTableau>(), QStringLiteral("tableau_%1_coup").arg(m + 1));
    }
    // The joker of HoTEL lies on the board as the letter it stands for.
    EXPECT_EQ((*b.g.grille)(11, 4).Lettre, 'O');
    EXPECT_EQ((*b.g.grille)(11, 4).Valeur, 0);

    // The arbiter ends the game: the end-of-game view.
    p.finPartie = 1;
    b.tableau.AfficheFinPartieTableau();
    EXPECT_FALSE(essais_qt::FenetreOuverte<TTableau>()->imChevalet->isVisible());
    EXPECT_FALSE(essais_qt::FenetreOuverte<TTableau>()->PanChrono->isVisible());
    EXPECT_TRUE(essais_qt::FenetreOuverte<TTableau>()->PanPartie->isVisible());
    ASSERT_EQ(essais_qt::FenetreOuverte<TTableau>()->ListPartie->count(), 6);
    EXPECT_EQ(essais_qt::FenetreOuverte<TTableau>()->ListPartie->item(2)->text(), QStringLiteral(" 3 HoTEL            L 4  22"));
    EXPECT_EQ(essais_qt::FenetreOuverte<TTableau>()->ListPartie->item(5)->text(), QStringLiteral("  86"));
    EXPECT_EQ(essais_qt::FenetreOuverte<TTableau>()->LabCp->text(), QStringLiteral("5 coups"));
    EXPECT_EQ(essais_qt::FenetreOuverte<TTableau>()->LabPts->text(), QStringLiteral("86 points"));
    EXPECT_GE(essais_qt::FenetreOuverte<TTableau>()->PanPartie->x(), 1080);
    Capture(essais_qt::FenetreOuverte<TTableau>(), QStringLiteral("tableau_6_fin"));

    // Hidden again, then shown on the finished game: the same view at once.
    b.tableau.MTabCacheClick();
    EXPECT_EQ(essais_qt::FenetreOuverte<TTableau>(), nullptr);
    EXPECT_FALSE(b.tableau.Affiche());
    ASSERT_TRUE(b.tableau.MTabAfficheClick(&b.principale));
    EXPECT_TRUE(essais_qt::FenetreOuverte<TTableau>()->PanPartie->isVisible());
    b.tableau.MTabCacheClick();
}

// The rack stands whole beside the board and clear of the chronometer panel on every screen the
// board may take (the form resized as when its monitor changes), for racks of 7 and 8 letters and
// the 7 tiles of a "7 sur 8" game, at the default and the largest tiles, letters lowered: on 4:3
// and 5:4 screens its last tiles were drawn under the panel.
TEST(TableauEcran, ChevaletEntierSurChaqueEcran) {
    const struct {
        int tirage;
        bool septSurHuit;
        const char* lettres;
    } tirages[] = {{7, false, "ABCDEFG"}, {8, false, "ABCDEFGH"}, {8, true, "ABCDEFG"}};
    const QSize tailles[] = {{1920, 1080}, {1280, 1024}, {1024, 768}, {800, 600}, {1152, 864}, {1366, 768}};
    for (const auto& t : tirages)
        for (const int pourcent : {150, 200}) {
            Banc b;
            b.g.partie->regles.tailleTirage = uint8_t(t.tirage);
            b.g.partie->regles.septSurHuit = t.septSurHuit ? 1 : 0;
            b.g.params.FixeTableauTailleChevalet(pourcent);
            std::snprintf(b.g.sac.chevalet.lettres, sizeof b.g.sac.chevalet.lettres, "%s", t.lettres);
            ASSERT_TRUE(b.tableau.MTabAfficheClick(&b.principale));
            TTableau* f = essais_qt::FenetreOuverte<TTableau>();
            ASSERT_NE(f, nullptr);
            for (const QSize& taille : tailles) {
                SCOPED_TRACE(testing::Message() << taille.width() << "x" << taille.height() << ", " << t.tirage
                                                << (t.septSurHuit ? " (7 sur 8)" : "") << ", " << pourcent << " %");
                f->resize(taille);
                QCoreApplication::processEvents();
                ASSERT_EQ(f->size(), taille);
                b.tableau.AfficheTirageTableau(t.lettres, 2);
                b.tableau.AfficheChrono(75, 120, 180);
                const tableau::Disposition& d = b.tableau.Disposition();
                ASSERT_EQ(d.H, taille.height()) << "le tableau n'a pas suivi la taille de sa fenêtre";
                ASSERT_TRUE(f->PanChrono->isVisible());
                const QRect chrono = f->PanChrono->geometry();
                const QRect chevalet = f->imChevalet->geometry();
                EXPECT_EQ(chrono, QRect(taille.width() - 170, taille.height() - 96, 170, 96));
                EXPECT_FALSE(chevalet.intersects(chrono)) << "le chevalet sous le chronomètre";
                EXPECT_TRUE(f->rect().contains(chevalet)) << "le chevalet hors de l'écran";
                EXPECT_GE(chevalet.left(), f->imTableau->geometry().right()) << "le chevalet sur la grille";
                const QImage vue = f->grab().toImage();
                for (int i = 0; i < d.N; ++i) {
                    const tableau::Point p = tableau::PositionLettreChevalet(d, i, 2);
                    const QRect jeton(chevalet.topLeft() + QPoint(p.x, p.y), QSize(d.T, d.T));
                    SCOPED_TRACE(i + 1);
                    EXPECT_TRUE(chevalet.contains(jeton)) << "jeton coupé";
                    EXPECT_FALSE(jeton.intersects(chrono)) << "jeton sous le chronomètre";
                    // The tile's own background shows near its corner, not the panel's black.
                    const QPoint coin = jeton.topLeft() + QPoint(d.T / 6, d.T / 6);
                    EXPECT_NE(vue.pixelColor(coin), QColor(Qt::black)) << "jeton caché";
                }
                Capture(f, QStringLiteral("tableau_chevalet_%1x%2_%3%4_%5")
                               .arg(taille.width())
                               .arg(taille.height())
                               .arg(t.tirage)
                               .arg(t.septSurHuit ? "_7sur8" : "")
                               .arg(pourcent));
            }
            b.tableau.MTabCacheClick();
        }
}

TEST(TableauEcran, QuestionAvantLeTop) {
    Banc b;
    b.g.params.FixeTableauTopAuto(0);
    ASSERT_TRUE(b.tableau.MTabAfficheClick(&b.principale));
    essais_qt::MessagesEnregistres messages;
    messages.reponses = {QMessageBox::No, QMessageBox::Yes};
    b.g.Tire(0);
    const Solution s = b.g.Sol(0);
    EXPECT_FALSE(b.g.jeu.JoueCoup(&s, 0));  // No: the move is not played
    EXPECT_EQ(b.g.partie->coupCourant, 0);
    ASSERT_EQ(messages.demandes.size(), 1u);
    EXPECT_EQ(messages.demandes[0].titre, QStringLiteral("Affichage du top sur le tableau"));
    EXPECT_EQ(messages.demandes[0].defaut, QMessageBox::No);
    EXPECT_TRUE(messages.demandes[0].texte.contains(QStringLiteral("MAISON H 4  24 pts")));
    EXPECT_TRUE(b.g.jeu.JoueCoup(&s, 0));
    EXPECT_EQ(b.g.partie->coupCourant, 1);
    b.tableau.MTabCacheClick();
}

TEST(TableauEcran, FenetreTenueHorsDeLEcranDuTableau) {
    Banc b;
    QWidget detachee;
    detachee.setWindowFlags(Qt::Tool);
    detachee.setGeometry(300, 300, 200, 150);
    detachee.show();
    QCoreApplication::processEvents();
    const QPoint place = detachee.pos();
    b.tableau.ProtegeFenetre(&detachee);

    // While the board is hidden the window goes anywhere.
    detachee.move(1500, 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(detachee.pos(), QPoint(1500, 200));
    detachee.move(place);
    QCoreApplication::processEvents();

    // Shown, the board keeps it off its screen: the move is undone.
    ASSERT_TRUE(b.tableau.MTabAfficheClick(&b.principale, {&detachee}, QPoint(50, 50)));
    EXPECT_TRUE(b.tableau.ChevaucheEcran(QRect(1200, 100, 200, 100)));
    EXPECT_FALSE(b.tableau.ChevaucheEcran(QRect(1000, 100, 200, 100)));
    detachee.move(1400, 250);
    QCoreApplication::processEvents();
    EXPECT_EQ(detachee.pos(), place);
    detachee.move(500, 250);
    QCoreApplication::processEvents();
    EXPECT_EQ(detachee.pos(), QPoint(500, 250));
    b.tableau.MTabCacheClick();

    // A window left on the board's screen comes back over the main window when it shows.
    QWidget egaree;
    egaree.setWindowFlags(Qt::Tool);
    egaree.setGeometry(2000, 300, 200, 150);
    egaree.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(b.tableau.MTabAfficheClick(&b.principale, {&egaree}, QPoint(60, 70)));
    EXPECT_EQ(egaree.pos(), QPoint(60, 70));
    b.tableau.MTabCacheClick();
}
