// A whole training session played as a player plays it: keys to the focused widget, clicks on
// visible widgets, the clock driven by the test through the window's two timers.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <filesystem>

#include "tests/pelorn/entrainement/fenetres/fenetres_montrees.h"
#include "pelorn/entrainement/fenetres/options_nouvelle_liste.h"
#include "pelorn/entrainement/fenetres/ouvre.h"
#include "pelorn/entrainement/fenetres/enregistrement_score.h"
#include "pelorn/entrainement/scores.h"
#include "tests/pelorn/entrainement/fenetres/joueur_pelorn.h"

using namespace pelorn;
using essais_pelorn::Joueur;

namespace {

// The two clocks of the window, ticking only while their timer runs.
void Secondes(Joueur& j, int n) {
    for (int i = 0; i < n; ++i) {
        auto* chrono = j.C<QTimer>("Chrono");
        ASSERT_TRUE(chrono->isActive());
        j.ecran->OngletEntrainement().ChronoTimer();
    }
}
void FinVerrou(Joueur& j) {
    while (j.C<QTimer>("TimePenal")->isActive()) j.ecran->OngletEntrainement().TimePenalTimer();
}
// The pseudo dialog of a session's end: recorded under `pseudo`, or cancelled when empty.
void RepondPseudo(const char* pseudo, bool* vu) {
    essais_qt::PendantModal([pseudo, vu] {
        ASSERT_NE(SaisieHigh(), nullptr);
        *vu = true;
        if (*pseudo == 0) {
            QTest::mouseClick(SaisieHigh()->BNonNom, Qt::LeftButton);
            return;
        }
        SaisieHigh()->EditNom->selectAll();
        QTest::keyClicks(SaisieHigh()->EditNom, QString::fromUtf8(pseudo));
        QTest::keyClick(SaisieHigh()->EditNom, Qt::Key_Return);
    });
}
QString Titre(Joueur& j) { return j.C<QGroupBox>("PanelSolutions")->title(); }

}  // namespace

TEST(ScenarioPelorn, DixTiragesDUneSession) {
    Joueur j({"AEIMR", "AEEMR", "AEMR", "EIMR", "AEIM", "ADEIR", "AEIMRS", "AEEIM", "AEIMRR", "AEEMR"}, 4,
             [](BlocParametres& b) { b.FixeOctet(champ::AideJeu, 1); });
    std::filesystem::create_directories(j.f / "Trivo/Perso");
    ASSERT_TRUE(EcritListe(j.f / "Trivo/Perso/Mots.txt", {"MAIRE", "RAME", "AIDER"}));

    // 1. Found, put in the favourites by F4.
    j.Clique("BCherche");
    ASSERT_EQ(j.Cycle().Tirage(), "AEIMR");
    EXPECT_EQ(Titre(j), QString::fromUtf8(" 4 solutions \xC3\xA0 trouver"));
    j.Tape("aimer");
    j.Touche(Qt::Key_F4);
    j.Tape("mairemarieramie");
    EXPECT_FALSE(j.Cycle().EnCours());
    EXPECT_TRUE(j.C("PanInfos")->isVisible()) << "the information after the draw";

    // 2. Help by position, then found; put in the favourites by its button.
    j.Touche(Qt::Key_Return);
    ASSERT_EQ(j.Cycle().Tirage(), "AEEMR");
    EXPECT_TRUE(j.C("PanOptions")->isVisible());
    j.Tape("1");
    EXPECT_TRUE(j.C("TextPenal")->isVisible());
    EXPECT_EQ(j.Cycle().Place(0), "A....");
    FinVerrou(j);
    EXPECT_EQ(j.Cycle().Place(0), "");
    j.Clique("BFavori");
    j.Tape("armee");
    EXPECT_FALSE(j.Cycle().EnCours());

    // 3. Help by a rack tile, then found.
    j.Touche(Qt::Key_Return);
    ASSERT_EQ(j.Cycle().Tirage(), "AEMR");
    j.Clique("L1");
    EXPECT_EQ(j.Cycle().Place(0), ".A..");
    FinVerrou(j);
    j.Tape("rame");
    EXPECT_FALSE(j.Cycle().EnCours());
    EXPECT_EQ(j.ecran->Parametres().bloc.Entier(champ::MotsSession), 6);

    // 4. One word found, the draw abandoned by Escape: the session ends, its pseudo cancelled.
    j.Touche(Qt::Key_Return);
    ASSERT_EQ(j.Cycle().Tirage(), "EIMR");
    j.Tape("mire");
    bool pseudo = false;
    RepondPseudo("", &pseudo);
    j.Touche(Qt::Key_Escape);
    EXPECT_TRUE(pseudo);
    EXPECT_FALSE(j.Cycle().EnCours());
    EXPECT_EQ(j.ecran->Parametres().bloc.Entier(champ::MotsSession), 0);

    // 5. Timed out (6 seconds a word at the champion level).
    j.Touche(Qt::Key_Return);
    ASSERT_EQ(j.Cycle().Tirage(), "AEIM");
    j.Tape("aime");  // a full answer that is no solution is cleared
    EXPECT_EQ(j.C<QLineEdit>("Edit")->text(), "");
    Secondes(j, 6);
    EXPECT_FALSE(j.Cycle().EnCours());
    EXPECT_EQ(j.Cycle().Place(0), "AMIE");

    // 6. Found.
    j.Touche(Qt::Key_Return);
    ASSERT_EQ(j.Cycle().Tirage(), "ADEIR");
    j.Tape("aider");
    EXPECT_FALSE(j.Cycle().EnCours());

    // An option changed and cancelled between two draws: the session of one word ends through its
    // pseudo; the next draw is solved on the full list.
    j.Touche(Qt::Key_F3);
    ASSERT_TRUE(j.C("PanOptions")->isVisible());
    pseudo = false;
    RepondPseudo("Eve", &pseudo);
    j.Clique("RBReduit");
    EXPECT_TRUE(pseudo);
    ASSERT_EQ(LitScores(j.f / kFichierScores).size(), 1u);
    EXPECT_EQ(LitScores(j.f / kFichierScores)[0].mots, 1);
    ASSERT_TRUE(j.ecran->OKDlg()->isVisible());
    j.Clique(j.ecran->OKDlg()->CancelBtn);

    // 7. Four solutions on the full list, one of them conjugated.
    j.Touche(Qt::Key_F5);
    ASSERT_EQ(j.Cycle().Tirage(), "AEIMRS");
    EXPECT_EQ(Titre(j), QString::fromUtf8(" 4 solutions \xC3\xA0 trouver"));
    j.Tape("aimersmairesmariesramies");
    EXPECT_FALSE(j.Cycle().EnCours());
    EXPECT_EQ(j.ecran->Parametres().bloc.Entier(champ::MotsSession), 4);

    // The level changed between two draws: the session recorded at the champion level.
    j.Onglet(2);
    pseudo = false;
    RepondPseudo("Zoe", &pseudo);
    j.Clique("RBNiveau3");
    EXPECT_TRUE(pseudo);
    std::vector<FicheScore> fiches = LitScores(j.f / kFichierScores);
    ASSERT_EQ(fiches.size(), 2u);
    EXPECT_EQ(fiches[1].niveau, 4);
    EXPECT_EQ(fiches[1].mots, 4);
    EXPECT_EQ(fiches[1].pseudo, "Zoe");
    j.Onglet(0);

    // 8 and 9. Found at the expert level.
    j.Touche(Qt::Key_F5);
    ASSERT_EQ(j.Cycle().Tirage(), "AEEIM");
    EXPECT_EQ(j.C<QLabel>("TextChrono")->text(), "00:12");
    j.Tape("aimee");
    j.Touche(Qt::Key_Return);
    ASSERT_EQ(j.Cycle().Tirage(), "AEIMRR");
    j.Tape("marier");
    EXPECT_FALSE(j.Cycle().EnCours());

    // 10. Timed out: the session of two words ends, its pseudo cancelled.
    j.Touche(Qt::Key_Return);
    ASSERT_EQ(j.Cycle().Tirage(), "AEEMR");
    pseudo = false;
    RepondPseudo("", &pseudo);
    Secondes(j, 12);
    EXPECT_TRUE(pseudo);
    EXPECT_FALSE(j.Cycle().EnCours());
    EXPECT_EQ(LitScores(j.f / kFichierScores).size(), 2u);
    EXPECT_EQ(j.ecran->Listes().favoris.lignes, (ListeTirages{"AEIMR", "AEEMR"}));
    // The run's draws up to the option change went to the files then; the others since.
    EXPECT_EQ(j.ecran->Listes().trouvesSession, (ListeTirages{"AEIMRS", "AEEIM", "AEIMRR"}));
    EXPECT_EQ(j.ecran->Listes().ratesSession, (ListeTirages{"AEEMR"}));
    ListeTirages rates;
    ASSERT_TRUE(LitListe(j.f / kFichierRates, rates));
    EXPECT_EQ(rates, (ListeTirages{"EIMR", "AEIM"}));

    // A personal file chosen as the source of draws.
    j.Touche(Qt::Key_F3);
    j.Clique("RBSource4");
    essais_qt::PendantModal([&j] {
        auto* ouvre = qobject_cast<TFichiersPerso*>(QApplication::activeModalWidget());
        ASSERT_NE(ouvre, nullptr);
        auto* liste = ouvre->findChild<QTreeWidget*>("ListOuvre");
        ASSERT_EQ(liste->topLevelItemCount(), 1);
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->topLevelItem(0)).center());
        j.Clique(ouvre->findChild<QPushButton*>("BOuvre"));
    });
    j.Clique("SBPerso");
    EXPECT_EQ(j.C<QLabel>("STFichierPerso")->text(), "Mots");
    essais_qt::PendantModal([] {
        if (OKDeb() != nullptr) QTest::mouseClick(OKDeb()->SBFerme, Qt::LeftButton);
    });
    j.Clique(j.ecran->OKDlg()->OKBtn);
    EXPECT_EQ(j.ecran->Parametres().bloc.Entier(champ::NbPossibles), 3);

    // Closed, then a new run: the personal file is still the source and is loaded.
    j.Redemarre();
    EXPECT_EQ(j.ecran->Parametres().bloc.Octet(champ::Source), 4);
    EXPECT_EQ(j.C<QLabel>("STFichierPerso")->text(), "Mots");
    EXPECT_EQ(j.C<QLabel>("STPerso")->text(), "(    3 MOTS sur     3)");
    ListeTirages favoris;
    ASSERT_TRUE(LitListe(j.f / kFichierFavoris, favoris));
    EXPECT_EQ(favoris, (ListeTirages{"AEIMR", "AEEMR"}));
    j.Touche(Qt::Key_F5);
    ASSERT_TRUE(j.Cycle().EnCours());
    EXPECT_FALSE(j.Cycle().Solutions().solutions.empty());
}
