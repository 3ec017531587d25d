/*
 * Drives the print set-up dialog as a user would, and checks what it leaves in the print state and
 * in the parameter bytes. Each test fills an Essai, queues a block of clicks and keys with
 * PendantModal, then calls PrintSetupClick, which opens the dialog. The block has to be queued
 * first, since the call comes back only once the dialog has closed. The checks after the call read
 * the same page, parameters and state that the dialog worked on.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "arbitrage/impression/fenetres/parametres_impression.h"
#include "tests/plateforme/qt/aides_qt.h"

using namespace impression;
using namespace parametres::champ;

namespace {

struct Essai {
    parametres::ParametresPartie p = parametres::ParametresParDefaut();
    PageEnregistree page;
    EtatImpression etat;
    Contenu contenu;
    essais_qt::SonsEnregistres sons;
    essais_qt::MessagesEnregistres messages;
    Essai() {
        essais_qt::Application();
        contenu.nbTablesClassees = 300;
        contenu.largeurImprimee = [](Page&, const Metriques& m) { return 40 * m.largeurColonne; };
        // Sounds are left on, so that the key refused in the first test reaches the recorder.
        p.FixeOctet(kOrdinateurSilencieux, 0);
    }
    template <class T>
    T* Controle(const char* nom) {
        // Looked up by object name in the open dialog. EXPECT is used because GoogleTest's ASSERT
        // macros need a function that returns void.
        T* w = TConf::Courant()->findChild<T*>(nom);
        EXPECT_TRUE(w) << nom;
        return w;
    }
};

}  // namespace

TEST(TConf, PlageDePagesEtCopies) {
    Essai e;
    e.etat.genre = Genre::ClassementPartie;
    essais_qt::GardeModale garde;
    essais_qt::PendantModal([&] {
        TConf* d = TConf::Courant();
        ASSERT_TRUE(d);
        d->grab().save(QString(KB_CAPTURES) + "/tconf.png");
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Paramètres d'impression"));
        auto* de = e.Controle<QLineEdit>("EditDe");
        auto* a = e.Controle<QLineEdit>("EditA");
        EXPECT_EQ(de->text(), "1");
        EXPECT_EQ(a->text().toInt(), e.etat.nbPages);
        EXPECT_TRUE(e.Controle<QRadioButton>("RBPage")->isEnabled());
        // Keys in a page field: digits, Backspace; the others refused with the warning sound.
        de->setFocus();
        // Backspace empties the "1" silently, X is refused with the one recorded sound, and 5 goes
        // in.
        QTest::keyClick(de, Qt::Key_Backspace);
        QTest::keyClick(de, Qt::Key_X);
        QTest::keyClicks(de, "5");
        EXPECT_EQ(de->text(), "5");
        EXPECT_EQ(e.sons.joues, std::vector<std::string>{"Attention 1.wav"});
        EXPECT_TRUE(e.Controle<QRadioButton>("RBPage")->isChecked());
        a->setText("2");
        // The copies field takes no key.
        auto* nb = e.Controle<QSpinBox>("EditNb");
        QTest::keyClicks(nb, "7");
        EXPECT_EQ(nb->value(), 1);
        nb->setValue(3);
        // An empty field is refused, the dialog stays open.
        a->clear();
        e.Controle<QPushButton>("BImprime")->click();
        ASSERT_EQ(e.messages.demandes.size(), 1u);
        EXPECT_TRUE(d->isVisible());
        a->setText("2");
        e.Controle<QPushButton>("BImprime")->click();
    });
    QDir().mkpath(KB_CAPTURES);
    EXPECT_TRUE(TConf::PrintSetupClick(nullptr, e.page, e.p, e.contenu, e.etat));
    // The fields held 5 and 2: the bounds are put in order and counted from zero, so 2 becomes 1
    // and 5 becomes 4.
    EXPECT_EQ(e.etat.premierePage, 1);
    EXPECT_EQ(e.etat.dernierePage, 4);
    EXPECT_EQ(e.etat.nbCopies, 3);
    EXPECT_EQ(e.etat.genre, Genre::Aucun);
}

TEST(TConf, OrientationTailleEtFermeture) {
    Essai e;
    e.etat.genre = Genre::Partie;
    e.p.FixeOctet(kImpressionGrille, 1);
    e.p.FixeOctet(kImpressionAgrandie, 1);
    e.etat.confirmee = true;  // the answer of a previous set-up
    essais_qt::GardeModale garde;
    essais_qt::PendantModal([&] {
        // Opening for the game with the grid turns the enlarged print off.
        EXPECT_TRUE(e.Controle<QRadioButton>("RBStd")->isChecked());
        EXPECT_EQ(e.p.Octet(kImpressionAgrandie), 0);
        // The game takes no page range, so the group is disabled and its first field stays empty.
        EXPECT_FALSE(e.Controle<QWidget>("GroupEtendue")->isEnabled());
        EXPECT_EQ(e.Controle<QLineEdit>("EditDe")->text(), "");
        e.Controle<QRadioButton>("RBPaysage")->click();
        EXPECT_EQ(e.p.Octet(kPaysage), 1);
        EXPECT_TRUE(e.page.Paysage());
        e.Controle<QRadioButton>("RBBig")->click();
        EXPECT_EQ(e.messages.Textes(),
                  std::vector<QString>{QStringLiteral("La grille ne sera pas imprimée si vous choisissez cette option !")});
        TConf::Courant()->close();  // the close box
    });
    // Closing without BImprime gives false and also wipes the confirmation left from before.
    EXPECT_FALSE(TConf::PrintSetupClick(nullptr, e.page, e.p, e.contenu, e.etat));
    EXPECT_FALSE(e.etat.confirmee);
    // Orientation and size stay as clicked; the grid option stays since nothing was confirmed.
    EXPECT_EQ(e.p.Octet(kPaysage), 1);
    EXPECT_EQ(e.p.Octet(kImpressionAgrandie), 1);
    EXPECT_EQ(e.p.Octet(kImpressionGrille), 1);
}
