// The status bars of the main window under the mouse: the board's square, the zone being
// chosen, the sheet's table and the draw box, the plain line over the solution list.
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>

#include "arbitrage/session/fenetres/apercu_partie.h"
#include "arbitrage/session/fenetres/chronometre.h"
#include "arbitrage/session/fenetres/definitions.h"
#include "arbitrage/session/fenetres/prolongements.h"
#include "arbitrage/session/fenetres/reliquat.h"
#include "arbitrage/session/fenetres/barres_etat.h"
#include "arbitrage/session/fenetres/choix.h"
#include "arbitrage/session/fenetres/plateau.h"
#include "arbitrage/session/fenetres/tirage.h"
#include "arbitrage/feuille/aspect_feuille.h"
#include "arbitrage/feuille/fenetres/feuille.h"
#include "tests/arbitrage/session/fenetres/aides_zozodurad.h"
#include "tests/arbitrage/session/fenetres/acces_session.h"

namespace {

using namespace essais_zozodurad;
using BarresEtatFenetre = ProgrammeLance;

void Survole(QWidget* w, QPoint p, Qt::MouseButtons boutons = Qt::NoButton) {
    QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::NoButton, boutons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
void Presse(QWidget* w, QPoint p) {
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
QString Panneau(BarrePanneaux* b, int i) { return b->Panneau_(i)->text(); }
bool Montre(BarrePanneaux* b, int i) { return b->Panneau_(i)->isVisibleTo(b); }

// The middle of square (column, row) in the board picture.
QPoint Milieu(const Geometrie& g, int colonne, int ligne) {
    const Point o = OrigineCase(g, ligne, colonne);
    return {o.x + g.tailleCase / 2, o.y + g.tailleCase / 2};
}

TEST_F(BarresEtatFenetre, LaSourisSurLaGrilleLaFeuilleEtLaListe) {
    TArbitre& f = l.Fenetre();
    SessionArbitrage& s = l.Session();
    f.resize(1180, 820);
    s.ChoisitHorlogeTirage([] { return int64_t(4242); });
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(JoueUnCoup(s));
    f.Affichage().RedessineAuCoup(s.PartieEnCours().coupAffiche);
    QApplication::processEvents();
    BarresEtat* b = f.Barres();
    ASSERT_NE(b, nullptr);
    Quadrimier* q = f.Plateau();
    const Geometrie g = q->Geo();
    const Grille& grille = s.MoteurDuJeu().grille;

    // A tile: its move, word and counts; the hand cursor.
    int tc = -1, tl = -1, vc = -1, vl = -1, lc = -1, ll = -1;
    for (int lig = 0; lig < kTailleGrille; ++lig)
        for (int c = 0; c < kTailleGrille; ++c) {
            const Case& k = grille(lig, c);
            if (k.Occupee() && k.Valeur != 0 && tc < 0) tc = c, tl = lig;
            if (!k.Occupee() && k.sens[0].Masque >= kMasqueLibre && k.sens[1].Masque >= kMasqueLibre) vc = c, vl = lig;
            if (!k.Occupee() && (k.sens[0].Masque < kMasqueLibre || k.sens[1].Masque < kMasqueLibre)) lc = c, ll = lig;
        }
    ASSERT_GE(tc, 0);
    ASSERT_GE(vc, 0);
    ASSERT_GE(lc, 0);
    Survole(q, Milieu(g, tc, tl));
    EXPECT_TRUE(b->Grille()->isVisible());
    EXPECT_FALSE(b->LigneEtat()->isVisible());
    EXPECT_TRUE(Panneau(b->Grille(), 1).startsWith(QString::fromUtf8("Coup n° : ")));
    EXPECT_EQ(Panneau(b->Grille(), 5), "Lettre :");
    EXPECT_EQ(Panneau(b->Grille(), 6), QString(QChar(grille(tl, tc).Lettre)));
    EXPECT_EQ(Panneau(b->Grille(), 7), "Hors du sac :");
    EXPECT_FALSE(Montre(b->Grille(), 0));
    EXPECT_EQ(q->cursor().shape(), Qt::PointingHandCursor);
    Capture(&f, "principale_barre_grille");
    // An empty square beside the words: the letters that fit it; one far from them: nothing.
    Survole(q, Milieu(g, lc, ll));
    EXPECT_EQ(Panneau(b->Grille(), 5), "Horizontalement :");
    EXPECT_EQ(Panneau(b->Grille(), 9), "En Pivot :");
    EXPECT_FALSE(Montre(b->Grille(), 1));
    Survole(q, Milieu(g, vc, vl));
    EXPECT_TRUE(Montre(b->Grille(), 0));
    EXPECT_EQ(Panneau(b->Grille(), 0), "Pas d'informations disponibles pour cette case");
    EXPECT_EQ(q->cursor().shape(), Qt::WhatsThisCursor);
    // The frame band is off the board.
    Survole(q, {1, 1});
    EXPECT_EQ(Panneau(b->Grille(), 0), "Hors grille ");
    EXPECT_EQ(q->cursor().shape(), Qt::ArrowCursor);

    // The solution list brings the plain line back.
    auto* liste = f.findChild<QListWidget*>("ArbList");
    Survole(liste->viewport(), {10, 10});
    EXPECT_TRUE(b->LigneEtat()->isVisible());
    EXPECT_FALSE(b->Grille()->isVisible());
    // A hint or a step of the move goes to the plain line, which shows.
    Survole(q, Milieu(g, vc, vl));
    f.Statut("Tirage des lettres");
    EXPECT_TRUE(b->LigneEtat()->isVisible());
    EXPECT_EQ(b->LigneEtat()->text(), "Tirage des lettres");

    // The sheet's selection shows the table at the move; the mouse down the identity columns
    // shows each move's draw, and what is still to draw.
    zozodurad::Feuille* feuille = f.FeuilleScores();
    f.RafraichitFeuille();
    EXPECT_TRUE(b->Feuille()->isVisible());
    const Arbitrage& a = feuille->arbitrage();
    EXPECT_EQ(Panneau(b->Feuille(), 6), QString::asprintf("Coup %2d :", a.Coup() + 1));
    EXPECT_EQ(Panneau(b->Feuille(), 5), QString::fromUtf8(s.PartieEnCours().tables[a.tableCourante].nom));
    EXPECT_EQ(Panneau(b->Feuille(), 1), "Cumul :");
    auto rangee = [&](int r) { return QPoint(20, feuille->rowViewportPosition(r) + 3); };
    Survole(feuille->viewport(), rangee(1));
    QGroupBox* boite = b->BoxTirage();
    ASSERT_TRUE(boite->isVisible());
    EXPECT_EQ(boite->title(), QString::fromUtf8("Tirage du coup n° 1"));
    const std::string rack(s.PartieEnCours().coups[0].tirage, strnlen(s.PartieEnCours().coups[0].tirage, kTailleTirage));
    EXPECT_EQ(boite->findChild<QLabel*>("LabelTirage")->text(), QString::fromStdString(rack));
    // The next move keeps a remainder but is not drawn yet: its draw is still to do.
    const Coup& suivant = s.PartieEnCours().coups[3];
    ASSERT_GT(suivant.nbGardees, 0);
    ASSERT_EQ(suivant.tire, 0);
    Survole(feuille->viewport(), rangee(4));
    EXPECT_TRUE(boite->isVisible());
    EXPECT_EQ(boite->findChild<QLabel*>("LabelTirage")->text(), QString::fromUtf8("À faire (F4)"));
    Capture(&f, "principale_barre_feuille");
    Survole(feuille->viewport(), {aspect::kLargeurIdentite + 20, feuille->rowViewportPosition(1) + 3});
    EXPECT_FALSE(boite->isVisible());
    // The board hides the box.
    Survole(feuille->viewport(), rangee(1));
    Survole(q, Milieu(g, tc, tl));
    EXPECT_FALSE(boite->isVisible());
}

TEST_F(BarresEtatFenetre, RegardSurLeTirageSuivantEtZone) {
    TArbitre& f = l.Fenetre();
    SessionArbitrage& s = l.Session();
    f.resize(1180, 820);
    s.ChoisitHorlogeTirage([] { return int64_t(4242); });
    QApplication::processEvents();
    BarresEtat* b = f.Barres();
    zozodurad::Feuille* feuille = f.FeuilleScores();
    // A new game: the first draw is still to do.
    Survole(feuille->viewport(), {20, feuille->rowViewportPosition(1) + 3});
    EXPECT_TRUE(b->BoxTirage()->isVisible());
    EXPECT_EQ(b->BoxTirage()->findChild<QLabel*>("LabelTirage")->text(), QString::fromUtf8("À faire (F4)"));
    ASSERT_TRUE(JoueUnCoup(s));
    ASSERT_TRUE(TireUnCoup(s));
    s.FinTirage();
    AccesSession::PartieDe(s).coupAffiche = 0;
    f.Affichage().RedessineAuCoup(0);
    AccesSession::PartieDe(s).coups[0].pointsComplets = 1;  // every table's points of move 1 entered
    f.DimensionneFeuille();
    QApplication::processEvents();
    ASSERT_TRUE(SaisiesCompletes(s.PartieEnCours()));
    auto* liste = f.findChild<QListWidget*>("ArbList");
    // The row of the move drawn but not played: its draw on the board, the list away.
    Survole(feuille->viewport(), {20, feuille->rowViewportPosition(2) + 3});
    EXPECT_TRUE(b->RegardSuivant());
    EXPECT_EQ(f.Plateau()->CoupAffiche(), 1);
    EXPECT_FALSE(liste->isVisible());
    Survole(feuille->viewport(), {20, feuille->rowViewportPosition(1) + 3});
    EXPECT_FALSE(b->RegardSuivant());
    EXPECT_EQ(f.Plateau()->CoupAffiche(), 0);
    EXPECT_TRUE(liste->isVisible());

    // A zone on the board: how to choose it, then the squares of the drag.
    AccesSession::PartieDe(s).coupAffiche = s.PartieEnCours().coupCourant;
    f.Affichage().RedessineAuCoup(s.PartieEnCours().coupAffiche);
    f.Recherches().TopTopZoneClick(true);
    Quadrimier* q = f.Plateau();
    const Geometrie g = q->Geo();
    Survole(q, Milieu(g, 3, 2));
    EXPECT_EQ(Panneau(b->Grille(), 0),
              QString::fromUtf8("Sélectionnez une portion de grille : clic gauche puis déplacemeent"));
    EXPECT_EQ(q->cursor().shape(), Qt::CrossCursor);
    Presse(q, Milieu(g, 3, 2));
    Survole(q, Milieu(g, 10, 12), Qt::LeftButton);
    EXPECT_FALSE(Montre(b->Grille(), 0));
    EXPECT_EQ(Panneau(b->Grille(), 9), QString::fromUtf8("Zone sélectionnée :"));
    EXPECT_EQ(Panneau(b->Grille(), 10), "C 4 : M11");
    EXPECT_TRUE(q->RectSelect()->isVisible());
    EXPECT_FALSE(f.findChild<QWidget*>("StaticTextSelect")->isVisible());
}

}  // namespace

namespace {

using namespace essais_zozodurad;
using FenetresSecondaires = ProgrammeLance;

// The windows the main window keeps from the start to the end: there, hidden (the chronometer as
// set), its own, and a close hides them without freeing them.
TEST_F(FenetresSecondaires, CreeesAuDemarrageEtGardees) {
    TArbitre& f = l.Fenetre();
    const std::pair<const char*, QWidget*> fenetres[] = {
        {"Choix", static_cast<QWidget*>(f.Annexes().Choix())}, {"Def", static_cast<QWidget*>(f.Annexes().Def())},
        {"Prol", static_cast<QWidget*>(f.Annexes().Prol())},   {"Party", static_cast<QWidget*>(f.Annexes().Party())},
        {"ReliqA", static_cast<QWidget*>(f.Annexes().ReliqA())}, {"Sac", static_cast<QWidget*>(f.Annexes().Sac())},
        {"Krono", static_cast<QWidget*>(f.Annexes().Krono())},
    };
    for (const auto& [nom, w] : fenetres) {
        ASSERT_NE(w, nullptr) << nom;
        EXPECT_EQ(w->objectName(), nom);
        // The chronometer shows from the start when its settings say so.
        const bool visible = w == static_cast<QWidget*>(f.Annexes().Krono()) && f.Annexes().Krono()->chrono.reglages.visible;
        EXPECT_EQ(w->isVisible(), visible) << nom;
        EXPECT_TRUE(f.isAncestorOf(w) || w->parentWidget() == &f) << nom;
        EXPECT_FALSE(w->testAttribute(Qt::WA_DeleteOnClose)) << nom;
    }
    QPointer<QWidget> def(static_cast<QWidget*>(f.Annexes().Def()));
    def->show();
    def->close();
    QApplication::processEvents();
    ASSERT_FALSE(def.isNull());
    EXPECT_FALSE(def->isVisible());
}

}  // namespace
