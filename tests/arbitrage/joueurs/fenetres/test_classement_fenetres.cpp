/*
 * Opens the ranking window and the follow-up sheet on small made-up games and compares their
 * labels, lists and buttons with figures that can be worked out by hand. The windows are modal, so
 * each test first hands its checks to PendantModal, then makes the call that opens the window; the
 * checks must end by closing it or that call does not return. Relie comes before each opening, as
 * it ties the shared contexte to the game in use.
 */
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <cstring>

#include "aides_fenetres_resultats.h"
#include "arbitrage/joueurs/fenetres/classement_actuel.h"
#include "arbitrage/joueurs/fenetres/fiche_joueur.h"
#include "plateforme/ini.h"

using namespace zozodurad;
using essais_resultats::TableEssai;

namespace {

class Classement : public essais_resultats::FenetresResultats {};

// Copies the texts out, so that a list taken before a click can still be compared after the widget
// has been refilled.
QStringList Lignes(QListWidget* l) {
    QStringList t;
    for (int i = 0; i < l->count(); ++i) t << l->item(i)->text();
    return t;
}

}  // namespace

TEST_F(Classement, LignesOpenEtPlaceGardee) {
    auto p = essais_resultats::Partie({{"DURAND ALICE", 250},
                                       {"MARTIN LOUIS", 240},
                                       {"PETIT JEAN", 240},
                                       {"ROUX ANNE", 200},
                                       {"OSCAR OPEN", 255, 1}},
                                      250);
    // Before the first move nothing opens.
    p->coupCourant = 0;
    // The callbacks installed here keep a reference to the game, so *p must outlive every use of
    // contexte.
    Relie(*p);
    // No PendantModal action is waiting for this call: it has to return by itself.
    fenetres::ClassActClick(nullptr, *p, contexte);
    p->coupCourant = 3;

    // A failed ASSERT inside the lambda leaves only the lambda. The flag is set as its last step,
    // so the check after the call catches both a window that never opened and checks cut short.
    bool vu = false;
    essais_qt::PendantModal([&] {
        auto* f = Devant<TClassemt>();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), "Classement provisoire de vos joueurs");
        EXPECT_EQ(Controle<QLabel>(f, "LabelClass")->text(), "5 joueurs. ( 1 «open» ) Après 3 coups.    Top = 250");
        auto* liste = Controle<QListWidget>(f, "ListBox");
        const QStringList avec = Lignes(liste);
        ASSERT_EQ(avec.size(), 5);
        // The open player's 255 beats the top of 250, hence + 5, and "Open" stands where the
        // others have a percentage.
        EXPECT_EQ(avec[0], "  1. OSCAR OPEN                      255 +  5 Open");
        // 240 is 10 under the top, and 240 / 250 = 96.00%. The next player has the same score, so
        // dots replace the rank there; the last one has 200 / 250 = 80.00%.
        EXPECT_EQ(avec[2], "  3. MARTIN LOUIS                    240 - 10  96.00%");
        EXPECT_TRUE(avec[3].startsWith(" ... PETIT JEAN"));
        EXPECT_TRUE(avec[4].endsWith(" 80.00%"));
        EXPECT_FALSE(Controle<QGroupBox>(f, "GroupInterclubs")->isVisible());
        Capture(f, "classement");

        auto* bouton = Controle<QPushButton>(f, "RetirOpen");
        ASSERT_TRUE(bouton->isVisible());
        QTest::mouseClick(bouton, Qt::LeftButton);
        EXPECT_EQ(bouton->text(), "Remettre les «OPEN»");
        const QStringList sans = Lignes(liste);
        ASSERT_EQ(sans.size(), 4);
        // With the open player out, the ranks are counted again from 1, and a score equal to the
        // top shows TOP instead of a gap and a percentage.
        EXPECT_EQ(sans[0], "  1.   DURAND ALICE                    250   TOP");
        Capture(f, "classement_sans_open");
        QTest::mouseClick(bouton, Qt::LeftButton);
        EXPECT_EQ(bouton->text(), "Retirer les «OPEN»");
        EXPECT_EQ(Lignes(liste), avec);

        // Moved before closing, so that the place saved is one the test chose.
        f->move(123, 77);
        QTest::mouseClick(Controle<QPushButton>(f, "BBFerme"), Qt::LeftButton);
        vu = true;
    });
    Relie(*p);
    fenetres::ClassActClick(nullptr, *p, contexte);
    EXPECT_TRUE(vu);
    const plateforme::FichierIni ini(plateforme::qt::FichierReglages());
    const auto place = plateforme::qt::LitPlace(ini, "Classement");
    // A haut of -1 would mean that closing the window had written no place.
    EXPECT_NE(place.haut, -1);

    // Reopened where it was closed.
    essais_qt::PendantModal([&] {
        auto* f = Devant<TClassemt>();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(plateforme::qt::PlaceDe(f), place);
        f->close();
    });
    Relie(*p);
    fenetres::ClassActClick(nullptr, *p, contexte);
}

TEST_F(Classement, InterclubsVerifieLesEquipesAvantDOuvrir) {
    // Each entry gives name, score, open flag, licence number and club code. The tie at 150 falls
    // across the two clubs, which makes the place points below come out in halves.
    auto p = essais_resultats::Partie({{"UN", 200, 0, "1", "A01"},
                                       {"DEUX", 150, 0, "2", "B02"},
                                       {"TROIS", 150, 0, "3", "A01"},
                                       {"QUATRE", 100, 0, "4", "B02"}},
                                      200);
    p->regles.type = TypePartie::Interclubs;
    p->finPartie = 1;
    p->tailleEquipe = 2;
    std::strcpy(p->codeClub2, "B02");
    std::strcpy(p->nomEquipe1, "LES UNS");
    std::strcpy(p->nomEquipe2, "LES AUTRES");
    const uint8_t equipes[] = {1, 2, 0, 2};  // table 3 in no team: the registration must fix it
    std::memcpy(p->equipeLignes, equipes, 4);
    int inscriptions = 0;
    // Stands in for the registration window: it puts table 3 in team 1 and returns true, after
    // which the teams are checked again and the ranking opens. The counter shows that one
    // correction was enough.
    contexte.ouvreInscription = [&] {
        ++inscriptions;
        p->equipeLignes[2] = 1;
        return true;
    };
    bool vu = false;
    essais_qt::PendantModal([&] {
        auto* f = Devant<TClassemt>();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), "Classement INTERCLUBS (et individuel)");
        EXPECT_EQ(Controle<QLabel>(f, "LabelClass")->text(),
                  "Classement individuel après 3 coups.    Top = 200  (Partie terminée)");
        EXPECT_TRUE(Controle<QGroupBox>(f, "GroupInterclubs")->isVisible());
        EXPECT_EQ(Controle<QLabel>(f, "TextNomEq1Pt")->text(), "LES UNS");
        // Team 1 has 200 + 150 = 350 and team 2 has 150 + 100 = 250, hence the - 100 on the other
        // side.
        EXPECT_EQ(Controle<QLabel>(f, "TextPtEq1Pt")->text(), "350");
        EXPECT_EQ(Controle<QLabel>(f, "TextEc2Pt")->text(), "- 100");
        // With four players the places are worth 4, 3, 2 and 1, and the tied pair shares (3 + 2) /
        // 2 = 2.5 each. Team 1 gets 4 + 2.5 = 6.5, team 2 gets 2.5 + 1 = 3.5, a gap of 3.
        EXPECT_EQ(Controle<QLabel>(f, "TextPtEq1Pl")->text(), "6.5");
        EXPECT_EQ(Controle<QLabel>(f, "TextPtEq2Pl")->text(), "3.5");
        EXPECT_EQ(Controle<QLabel>(f, "TextEc1Pl")->text(), "+ 3");
        EXPECT_FALSE(Controle<QPushButton>(f, "RetirOpen")->isVisible());
        Capture(f, "classement_interclubs");
        f->close();
        vu = true;
    });
    Relie(*p);
    fenetres::ClassActClick(nullptr, *p, contexte);
    EXPECT_TRUE(vu);
    EXPECT_EQ(inscriptions, 1);
    ASSERT_EQ(messages.demandes.size(), 1u);
    EXPECT_EQ(messages.demandes[0].titre, "ERREUR !");
    EXPECT_TRUE(messages.demandes[0].texte.startsWith("Le joueur de la table 3 semble appartenir à un mauvais club !"));

    // The arbiter gives the registration up: the window does not open.
    p->equipeLignes[2] = 0;
    contexte.ouvreInscription = [] { return false; };
    Relie(*p);
    fenetres::ClassActClick(nullptr, *p, contexte);
    EXPECT_EQ(messages.demandes.size(), 2u);
}

TEST_F(Classement, PrintWithoutShowing) {
    auto p = essais_resultats::Partie({{"A", 10}}, 10);
    QString imprime;
    // The callback reads the list from the window it is given, so the rows must already be filled
    // in when printing starts. If it were not called, imprime would stay empty and the comparison
    // would fail.
    contexte.imprimeClassement = [&](QWidget* f) {
        imprime = f->findChild<QListWidget*>(QStringLiteral("ListBox"))->item(0)->text();
    };
    Relie(*p);
    fenetres::ClassActClick(nullptr, *p, contexte, VueClassement::Normale, true);
    EXPECT_EQ(imprime, "  1. A                                10    TOP");
}

TEST_F(Classement, FicheDeSuivi) {
    auto p = essais_resultats::Partie({{"A", 120}, {"B", 150, 1}, {"--table vide--", -1, 0, "", "", "", 100}}, 150);
    p->regles.type = TypePartie::Trap;
    // Second game of a series of two: the first game's figures come from topsSerie[0] and
    // scoresSerie[0], the second's from the current scores.
    p->regles.numeroPartieSerie = 2;
    p->regles.nbPartiesSerie = 2;
    p->topsSerie[0] = 300;
    p->tables[0].scoresSerie[0] = 200;
    p->compteInscription = 0;
    contexte.identifiantPartie = "0123456789";
    bool vu = false;
    essais_qt::PendantModal([&] {
        auto* f = Devant<TFicheJoueur>();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), "Fiche de suivi TSAP");
        EXPECT_EQ(Controle<QGroupBox>(f, "BoxTrap")->title(), "Caractéristiques du TSAP");
        EXPECT_EQ(Controle<QLabel>(f, "TextNbTot")->text(), "?");
        // The empty table counts here too.
        EXPECT_EQ(Controle<QLabel>(f, "TextNbArb")->text(), "3");
        EXPECT_EQ(Controle<QLabel>(f, "TextTop1")->text(), "300");
        // 200 / 300 is cut, not rounded, to 66.66%. For the current game 120 against 150 gives -30
        // and 80.00%.
        EXPECT_EQ(Controle<QLabel>(f, "TextMoy1")->text(), " 66.66%");
        EXPECT_EQ(Controle<QLabel>(f, "TextNeg2")->text(), "-30");
        EXPECT_EQ(Controle<QLabel>(f, "TextMoy2")->text(), " 80.00%");
        // The series has no third game, so its field holds a dot and is greyed.
        EXPECT_EQ(Controle<QLabel>(f, "TextPt3")->text(), ".");
        EXPECT_FALSE(Controle<QLabel>(f, "TextPt3")->isEnabled());
        // Tops add up to 300 + 150 = 450, the player's points to 200 + 120 = 320.
        EXPECT_EQ(Controle<QLabel>(f, "TextTopCum")->text(), "450");
        EXPECT_EQ(Controle<QLabel>(f, "TextPtCum")->text(), "320");
        EXPECT_FALSE(Controle<QPushButton>(f, "SBPrem")->isEnabled());
        EXPECT_TRUE(Controle<QPushButton>(f, "SBSuiv")->isEnabled());
        Capture(f, "fiche_suivi");

        QTest::mouseClick(Controle<QPushButton>(f, "SBSuiv"), Qt::LeftButton);
        // JoueurSuivi counts from 0, whereas the navigation label counts tables from 1.
        EXPECT_EQ(f->JoueurSuivi(), 1);
        EXPECT_EQ(Controle<QLabel>(f, "TextNavig")->text(), "OPEN");
        EXPECT_EQ(Controle<QLabel>(f, "TextNeg2")->text(), "Top");
        EXPECT_EQ(Controle<QComboBox>(f, "ListNom")->currentIndex(), 1);
        Capture(f, "fiche_suivi_open");

        // The last entry is the empty table, which has no result to show, so the result box
        // disappears.
        QTest::mouseClick(Controle<QPushButton>(f, "SBDer"), Qt::LeftButton);
        EXPECT_EQ(f->JoueurSuivi(), 2);
        EXPECT_FALSE(Controle<QGroupBox>(f, "BoxResultat")->isVisible());
        EXPECT_FALSE(Controle<QPushButton>(f, "SBSuiv")->isEnabled());
        EXPECT_TRUE(Controle<QPushButton>(f, "SBPrec")->isEnabled());
        f->ListNomChange(0);
        EXPECT_EQ(Controle<QLabel>(f, "TextNavig")->text(), "Table   1/  3");
        QTest::mouseClick(Controle<QPushButton>(f, "BitBtn1"), Qt::LeftButton);
        vu = true;
    });
    Relie(*p);
    fenetres::FicheSuiviItemClick(nullptr, *p, contexte);
    EXPECT_TRUE(vu);
}

// "Nombre de joueurs total" is the count of registered players that the registration's close
// keeps; that close zeroes the ranking printouts' counter, which the sheet does not read.
TEST_F(Classement, FicheDeSuiviCompteLesInscritsALaFermetureDeLInscription) {
    struct Cas {
        int32_t inscritsGardes, compteImpression;
        const char* attendu;
    };
    // Each case sets one counter to zero and the other not, so reading the wrong one would swap
    // "2" and "?".
    for (const Cas& c : {Cas{2, 0, "2"}, Cas{0, 7, "?"}}) {
        SCOPED_TRACE(c.attendu);
        auto p = essais_resultats::Partie({{"A", 120}, {"B", 150}, {"--table vide--", -1, 0, "", "", "", 100}}, 150);
        p->regles.type = TypePartie::Trap;
        p->regles.numeroPartieSerie = p->regles.nbPartiesSerie = 1;
        p->numeroInscription = c.inscritsGardes;
        p->compteInscription = c.compteImpression;
        QString total;
        essais_qt::PendantModal([&] {
            auto* f = Devant<TFicheJoueur>();
            ASSERT_NE(f, nullptr);
            total = Controle<QLabel>(f, "TextNbTot")->text();
            // Closes the sheet, which lets the call below return before total is compared.
            QTest::mouseClick(Controle<QPushButton>(f, "BitBtn1"), Qt::LeftButton);
        });
        Relie(*p);
        fenetres::FicheSuiviItemClick(nullptr, *p, contexte);
        EXPECT_EQ(total, QString::fromUtf8(c.attendu));
    }
}
