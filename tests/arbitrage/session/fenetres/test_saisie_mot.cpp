// The word boxes as the referee types in them: the word panel of the move choice (capitals,
// completion, a single completion validating at once, the button's state, Enter, Escape), and the
// definitions window opened over the move choice or the game overview: above it, with the keys,
// and closed with it. Keys go to the focused widget; the definitions window's keys and clicks go
// through the window system, where a window under a modal one would not get them.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWindow>

#include <functional>

#include "arbitrage/session/fenetres/apercu_partie.h"
#include "arbitrage/session/fenetres/definitions.h"
#include "arbitrage/session/fenetres/choix.h"
#include "plateforme/qt/noms_sons.h"
#include "tests/arbitrage/session/fenetres/acces_session.h"
#include "tests/arbitrage/session/fenetres/aides_zozodurad.h"

namespace {

using namespace essais_zozodurad;
using essais_zozodurad::Touche;  // not the program's own

class SaisieMot : public ProgrammeLance {
protected:
    void SetUp() override {
        ProgrammeLance::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        s().ChoisitHorlogeTirage([] { return int64_t(77); });
        AccesSession::ParametresDe(s()).FixeOctet(parametres::champ::kOrdinateurSilencieux, 0);  // the warning is heard
        l.Fenetre().show();
        ASSERT_TRUE(Active(&l.Fenetre()));
    }
    SessionArbitrage& s() { return l.Session(); }
    // Keys through the window system, as a person types them in that window.
    static void TapeDans(QWidget* fenetre, const char* texte) {
        for (const char* c = texte; *c != 0; ++c) QTest::keyClick(fenetre->windowHandle(), *c);
    }
    static void ToucheDans(QWidget* fenetre, Qt::Key k) { QTest::keyClick(fenetre->windowHandle(), k); }
    // A right click on a line of a list.
    static void ClicDroit(QListWidget* liste, int ligne) {
        ASSERT_TRUE(liste->isVisible());
        QTest::mouseClick(liste->viewport(), Qt::RightButton, Qt::NoModifier,
                          liste->visualItemRect(liste->item(ligne)).center());
    }
    // The definitions window stands above `fenetre`, takes typed keys and clicks, and its close
    // button shuts it.
    void DefinitionsAuDessusDe(QWidget* fenetre) {
        TDef* def = l.Fenetre().Annexes().Def();
        ASSERT_TRUE(def->isVisible());
        EXPECT_GT(def->boiteDef->count(), 0);
        ASSERT_NE(def->windowHandle(), nullptr);
        EXPECT_EQ(def->windowHandle()->transientParent(), fenetre->windowHandle());  // kept above it
        ASSERT_TRUE(Active(def));
        EXPECT_EQ(Focus(), def->boxSaisie);
        TapeDans(def, "maison");
        EXPECT_EQ(def->boxSaisie->currentText(), "MAISON");
        EXPECT_TRUE(def->bValideDico->isEnabled());
        ToucheDans(def, Qt::Key_Return);  // its definitions; the box is emptied for the next word
        EXPECT_TRUE(def->boiteDef->item(0)->text().contains("MAISON", Qt::CaseInsensitive));
        EXPECT_EQ(def->boxSaisie->currentText(), "");
        EXPECT_EQ(def->bValideDico->text(), "Ferme");
        // A click through the window system on its "Fermer" button.
        QTest::mouseClick(def->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          def->bFermeDef->mapTo(def, def->bFermeDef->rect().center()));
        EXPECT_FALSE(def->isVisible());
        EXPECT_TRUE(fenetre->isVisible());
    }
};

TEST_F(SaisieMot, PanneauDuMotDansLeChoix) {
    essais_qt::SonsEnregistres sons;
    ASSERT_TRUE(TireUnCoup(s()));
    s().FinTirage();
    bool vu = false;
    QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TChoix>()); }, [&](QWidget* c) {
        vu = true;
        ASSERT_TRUE(Active(c));
        auto* liste = Controle<QListWidget>(c, "ListTop");
        auto* boite = Controle<QComboBox>(c, "BoxSaisie");
        auto* bouton = Controle<QPushButton>(c, "BValideDico");
        auto* titre = Controle<QLabel>(c, "TitreTop");
        const QString titreDuCoup = titre->text();
        const int lignes = liste->count();
        ASSERT_EQ(Focus(), liste);
        Touche(Qt::Key_E);  // "Existence": the word panel, its box focused
        ASSERT_TRUE(Controle<QWidget>(c, "PanneauDico")->isVisible());
        ASSERT_EQ(Focus(), boite);
        EXPECT_EQ(bouton->text(), "Ferme");  // an empty box closes the panel
        EXPECT_TRUE(bouton->isEnabled());
        Tape("m");  // capitals, completed from the list
        EXPECT_EQ(boite->currentText(), "M");
        EXPECT_EQ(boite->count(), kMaxMotsCompletion);
        EXPECT_EQ(bouton->text(), "&Valide");
        EXPECT_FALSE(bouton->isEnabled());  // one letter
        Tape("aiso");
        EXPECT_EQ(boite->currentText(), "MAISO");
        EXPECT_FALSE(bouton->isEnabled());  // not a word
        Tape("n");
        EXPECT_EQ(boite->currentText(), "MAISON");
        EXPECT_TRUE(bouton->isEnabled());
        EXPECT_EQ(boite->itemText(0), "MAISON");
        // Down and Up walk the completions; a digit warns and is not typed; Backspace.
        Touche(Qt::Key_Down);
        EXPECT_EQ(boite->currentIndex(), 1);
        EXPECT_TRUE(boite->currentText().startsWith("MAISON"));
        EXPECT_NE(boite->currentText(), "MAISON");
        Touche(Qt::Key_Up);
        EXPECT_EQ(boite->currentText(), "MAISON");
        sons.joues.clear();
        Tape("5");
        EXPECT_EQ(boite->currentText(), "MAISON");
        EXPECT_EQ(std::count(sons.joues.begin(), sons.joues.end(), plateforme::qt::kSonAttention1), 1);
        Touche(Qt::Key_Backspace);
        EXPECT_EQ(boite->currentText(), "MAISO");
        EXPECT_FALSE(bouton->isEnabled());
        // A letter that no word continues is not taken; the completions of the text stay, and
        // Down walks them.
        Tape("q");
        EXPECT_EQ(boite->currentText(), "MAISO");
        EXPECT_GT(boite->count(), 1);
        Touche(Qt::Key_Down);
        EXPECT_TRUE(boite->currentText().startsWith("MAISO")) << boite->currentText().toStdString();
        EXPECT_NE(boite->currentText(), "MAISO");
        Touche(Qt::Key_Up);
        EXPECT_EQ(boite->currentText(), "MAISON");
        // Enter: the possibilities of the word; the box is emptied for the next word.
        Touche(Qt::Key_Return);
        EXPECT_TRUE(c->isVisible());
        EXPECT_NE(titre->text(), titreDuCoup);
        EXPECT_EQ(boite->currentText(), "");
        EXPECT_EQ(bouton->text(), "Ferme");
        EXPECT_EQ(Focus(), boite);
        // A word that only one completion continues is validated as soon as it is typed.
        titre->setText("");
        Tape("maisonnettes");
        EXPECT_EQ(boite->currentText(), "");
        EXPECT_FALSE(titre->text().isEmpty());
        EXPECT_NE(titre->text(), titreDuCoup);
        // Escape drops the word filter and keeps the window.
        Tape("ma");
        Touche(Qt::Key_Escape);
        EXPECT_EQ(s().MoteurDuJeu().filtreMot[0], 0);
        EXPECT_TRUE(c->isVisible());
        // Enter on the empty box closes the panel and gives the move's list back.
        Touche(Qt::Key_Backspace);
        Touche(Qt::Key_Backspace);
        EXPECT_EQ(boite->currentText(), "");
        Touche(Qt::Key_Return);
        EXPECT_FALSE(Controle<QWidget>(c, "PanneauDico")->isVisible());
        EXPECT_EQ(titre->text(), titreDuCoup);
        EXPECT_EQ(liste->count(), lignes);
        EXPECT_EQ(Focus(), liste);
        Touche(Qt::Key_F);  // "Fermer"
    });
    Touche(Qt::Key_F5);
    EXPECT_TRUE(vu);
    EXPECT_FALSE(Ouverte<TChoix>() != nullptr && Ouverte<TChoix>()->isVisible());
    EXPECT_EQ(s().PartieEnCours().coups[0].joue, 0);
}

TEST_F(SaisieMot, DefinitionsAuDessusDuChoixEtDeLApercu) {
    ASSERT_TRUE(JoueUnCoup(s()));
    ASSERT_TRUE(TireUnCoup(s()));
    s().FinTirage();
    TDef* def = l.Fenetre().Annexes().Def();
    // Over the move choice: a right click on a line shows the definitions of its words.
    bool choix = false;
    QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TChoix>()); }, [&](QWidget* c) {
        choix = true;
        ASSERT_TRUE(Active(c));
        ClicDroit(Controle<QListWidget>(c, "ListTop"), 0);
        DefinitionsAuDessusDe(c);
        // Opened again, then the choice closed by its close box: the definitions go with it.
        ClicDroit(Controle<QListWidget>(c, "ListTop"), 0);
        EXPECT_TRUE(def->isVisible());
        ASSERT_TRUE(Active(c));
        c->close();
    });
    Touche(Qt::Key_F5);
    EXPECT_TRUE(choix);
    EXPECT_FALSE(def->isVisible());
    EXPECT_EQ(def->parentWidget(), &l.Fenetre());
    // Over the game overview (F9): a right click on the move played.
    ASSERT_TRUE(Active(&l.Fenetre()));
    bool apercu = false;
    QuandOuverte([&] { return static_cast<QWidget*>(l.Fenetre().Annexes().Party()); }, [&](QWidget* p) {
        apercu = true;
        ASSERT_TRUE(Active(p));
        ClicDroit(Controle<QListWidget>(p, "ListPartie"), 0);
        DefinitionsAuDessusDe(p);
        ClicDroit(Controle<QListWidget>(p, "ListPartie"), 0);
        EXPECT_TRUE(def->isVisible());
        ASSERT_TRUE(Active(p));
        p->close();
    });
    Touche(Qt::Key_F9);
    EXPECT_TRUE(apercu);
    EXPECT_FALSE(def->isVisible());
    // Opened from the main window, it is the main window's again.
    def->OuvreDef();
    EXPECT_EQ(def->windowHandle()->transientParent(), l.Fenetre().windowHandle());
    def->FermeDef();
}

// Each new word, and "Approfondir", selects a line of the definitions and sets the conjugation
// buttons from it, whatever line the user had clicked before: ÉTÉ, a click on the line of ÊTRE,
// then a click in the box and AIMER; then the texts around AIMER.
TEST_F(SaisieMot, NouveauMotSelectionneSaLigneEtSesBoutons) {
    TDef* def = l.Fenetre().Annexes().Def();
    l.Fenetre().findChild<QAction*>("DefinitionsItem")->trigger();  // Recherche > Définitions
    ASSERT_TRUE(def->isVisible());
    ASSERT_TRUE(Active(def));
    ASSERT_EQ(Focus(), def->boxSaisie);
    const auto clic = [](QWidget* w, QPoint p) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, p); };
    const auto ligneContient = [def](const char* mot) {
        for (int i = 0; i < def->boiteDef->count(); ++i)
            if (def->boiteDef->item(i)->text().startsWith(QString::fromUtf8(mot))) return i;
        return -1;
    };
    Tape("ete");
    Touche(Qt::Key_Return);
    EXPECT_EQ(def->boiteDef->currentRow(), 0);
    const int etre = ligneContient("ÊTRE");
    ASSERT_GT(etre, 0);
    clic(def->boiteDef->viewport(), def->boiteDef->visualItemRect(def->boiteDef->item(etre)).center());
    ASSERT_EQ(def->boiteDef->currentRow(), etre);
    EXPECT_EQ(def->bConjugue->text(), "&Tableau n° : 63");
    EXPECT_TRUE(def->bConjugue->isEnabled());

    struct Cas {
        const char* nom;
        std::function<void()> geste;
        const char* ligneChoisie;  // the line selected after it
    } cas[] = {
        {"un mot tapé",
         [&] {
             clic(def->boxSaisie, def->boxSaisie->rect().center());
             ASSERT_EQ(Focus(), def->boxSaisie);
             Tape("aimer");
             Touche(Qt::Key_Return);
         },
         "AIMER"},
        {"Approfondir", [&] { clic(def->bApprofondir, def->bApprofondir->rect().center()); }, "AIMER"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        c.geste();
        const int ligne = def->boiteDef->currentRow();
        ASSERT_GE(ligne, 0) << "no line selected";
        EXPECT_TRUE(def->boiteDef->item(ligne)->text().startsWith(c.ligneChoisie)) << def->boiteDef->item(ligne)->text().toStdString();
        EXPECT_EQ(def->Definitions().Selection(), ligne);
        EXPECT_EQ(def->bConjugue->text(), "&Tableau n° : 1");
        EXPECT_TRUE(def->bConjugue->isEnabled());
        EXPECT_FALSE(def->bConjugue2->isEnabled());
    }
    def->FermeDef();
}

}  // namespace
