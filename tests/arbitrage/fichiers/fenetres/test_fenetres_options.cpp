// The option dialogs of the game set-up: special rules, display-board options, environment and
// print title, driven as the arbiter drives them; each writes its own bytes of the parameter
// record and nothing else. The display board without a second screen.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include "tests/plateforme/qt/fenetre_ouverte.h"
#include "arbitrage/modele/partie.h"
#include "arbitrage/fichiers/fenetres/environnement.h"
#include "arbitrage/fichiers/fenetres/options_tableau.h"
#include "arbitrage/fichiers/fenetres/regles_speciales.h"
#include "arbitrage/fichiers/fenetres/titre_impression.h"
#include "arbitrage/fichiers/fenetres/tableau.h"
#include "tests/arbitrage/fichiers/aides_options.h"
#include "tests/plateforme/qt/aides_qt.h"
#include "tests/plateforme/qt/textes_coupes.h"

using namespace zozodurad;
using parametres::ParametresPartie;

namespace {
// mkpath also creates missing parent folders and succeeds when the folder is already there, so
// each capture can call it. KB_CAPTURES must be a string literal, because it is joined to
// "/%1.png" at compile time.
void Capture(QWidget* w, const char* nom) {
    QDir().mkpath(QStringLiteral(KB_CAPTURES));
    w->grab().save(QStringLiteral(KB_CAPTURES "/%1.png").arg(QLatin1String(nom)));
}
}  // namespace

// With large fonts each text of the special rules keeps its whole width, and the box after it
// moves right instead of covering it: no text runs under a spin box, none is cut.
TEST(FenetresOptions, ReglesSpecialesEnGrandesPolices) {
    essais_qt::Application();
    // QApplication::setFont acts on the whole process, so the starting font is kept here and put
    // back after the loop; otherwise the tests that run next would lay out their windows at 13
    // points.
    const QFont avant = QApplication::font();
    for (int points : {avant.pointSize(), 13}) {
        SCOPED_TRACE(points);
        QFont grande = avant;
        grande.setPointSize(points);
        QApplication::setFont(grande);
        ParametresPartie p = parametres::ParametresParDefaut();
        // Built anew on each pass, after setFont, so that the dialog is laid out with the size
        // under test.
        TOriginale f(p, nullptr);
        f.show();
        // Lets the pending show and layout events run first; the positions read below would
        // otherwise not be the final ones.
        QCoreApplication::processEvents();
        EXPECT_EQ(essais_qt::TextesCoupes(&f), QStringList());
        Capture(&f, points == 13 ? "originale_grandes_polices" : "originale_police_normale");
        // findChildren searches at every depth, so nested groups are visited too, while children()
        // below gives only the direct children of one group, whose coordinates share the same
        // origin.
        for (QGroupBox* g : f.findChildren<QGroupBox*>()) {
            QList<QWidget*> rang;
            for (QObject* o : g->children())
                if (auto* w = qobject_cast<QWidget*>(o); w != nullptr && w->isVisibleTo(&f)) rang << w;
            for (QWidget* a : rang)
                for (QWidget* b : rang) {
                    // Keeps only pairs on exactly the same row with a to the left of b; the test
                    // on x also means that a pair is compared once, not in both orders.
                    if (a == b || a->y() != b->y() || a->x() >= b->x()) continue;
                    const bool ecrit = qobject_cast<QLabel*>(a) != nullptr || qobject_cast<QAbstractButton*>(a) != nullptr;
                    // For a label or button the width its text asks for counts, not the width it
                    // was given, so a squeezed text is still caught. For the rest the real edge is
                    // used: QRect::right() is x + width - 1, hence the + 1 (x 10, width 50:
                    // right() 59, edge 60).
                    const int texte = ecrit ? a->x() + a->sizeHint().width() : a->geometry().right() + 1;
                    EXPECT_LE(texte, b->x()) << a->objectName().toStdString() << " / " << b->objectName().toStdString()
                                             << " : " << (qobject_cast<QLabel*>(a) ? qobject_cast<QLabel*>(a)->text().toStdString() : "");
                }
            EXPECT_LE(g->geometry().right(), f.width());
        }
    }
    QApplication::setFont(avant);
}

TEST(FenetresOptions, ReglesSpeciales) {
    essais_qt::Application();
    essais_qt::GardeModale garde;
    ParametresPartie p = essais_options::ImageBrouillee();
    using namespace parametres::champ;
    p.FixeOctet(kSpecialTailleTirage, 8);
    p.FixeOctet(kSpecialMaxPoses, 7);
    // Bonus lengths for the three rows. With at most 7 letters placed, only the first can be
    // active; 8 is one above the limit and serves for the refused, then accepted, click on row 1.
    const int longueurs[] = {7, 8, 10};
    for (int i = 0; i < 3; ++i) {
        p.FixeSpecialBonusNbPoses(i, uint8_t(longueurs[i]));
        p.FixeSpecialBonusActif(i, i == 0);
    }
    const ParametresPartie avant = p;

    // Closed without "Valide": nothing written.
    essais_qt::PendantModal([] {
        // ASSERT leaves only this lambda, not the test; the checks after the dialog call still
        // run.
        ASSERT_NE(essais_qt::FenetreMontree<TOriginale>(), nullptr);
        EXPECT_EQ(essais_qt::FenetreMontree<TOriginale>()->spins[regles::MaxPose]->value(), 7);
        // Row 1 was stored inactive, so its length box starts disabled.
        EXPECT_FALSE(essais_qt::FenetreMontree<TOriginale>()->spins[regles::Lg2]->isEnabled());
        EXPECT_EQ(essais_qt::FenetreMontree<TOriginale>()->spins[regles::Lg3]->value(), 10);
        // Typed keys are dropped.
        QTest::keyClicks(essais_qt::FenetreMontree<TOriginale>()->spins[regles::NbTir], "9");
        EXPECT_EQ(essais_qt::FenetreMontree<TOriginale>()->spins[regles::NbTir]->value(), 8);
        QTest::mouseClick(essais_qt::FenetreMontree<TOriginale>()->actives[1], Qt::LeftButton);
        EXPECT_FALSE(essais_qt::FenetreMontree<TOriginale>()->actives[1]->isChecked());  // 8 letters cannot be placed
        Capture(essais_qt::FenetreMontree<TOriginale>(), "originale");
        essais_qt::FenetreMontree<TOriginale>()->close();
    });
    // The lambda handed over above runs while this call holds the dialog open, so it has to be
    // registered first. The result is false when the dialog is closed without validation.
    EXPECT_FALSE(OuvreReglesSpeciales(nullptr, p));
    EXPECT_EQ(p, avant);

    essais_qt::PendantModal([] {
        // Raises the limit from 7 to 8, so the same click on the 8-letter row that was refused in
        // the first opening is now kept and enables its length box.
        essais_qt::FenetreMontree<TOriginale>()->spins[regles::MaxPose]->stepUp();
        QTest::mouseClick(essais_qt::FenetreMontree<TOriginale>()->actives[1], Qt::LeftButton);
        EXPECT_TRUE(essais_qt::FenetreMontree<TOriginale>()->actives[1]->isChecked());
        EXPECT_TRUE(essais_qt::FenetreMontree<TOriginale>()->spins[regles::Lg2]->isEnabled());
        essais_qt::FenetreMontree<TOriginale>()->RBJoker->click();
        essais_qt::FenetreMontree<TOriginale>()->BValide->click();
    });
    EXPECT_TRUE(OuvreReglesSpeciales(nullptr, p));
    EXPECT_EQ(p.Octet(kSpecialMaxPoses), 8);
    EXPECT_TRUE(p.SpecialBonusActif(1));
    EXPECT_EQ(p.SpecialBonusNbPoses(1), 8);
    EXPECT_EQ(p.Octet(kSpecialJoker), 1);
    // Compared with the copy taken before the first opening: a byte that differs outside this
    // range fails the test.
    essais_options::SeulsChangent(avant, p, {{0x34E, 0x35B}});
}

TEST(FenetresOptions, OptionsDuTableau) {
    essais_qt::Application();
    essais_qt::GardeModale garde;
    ParametresPartie p = essais_options::ImageBrouillee();
    p.FixeTableauChrono(1);
    p.FixeTableauTailleChevalet(150);
    const ParametresPartie avant = p;
    // Counts the calls of the write callback given to MOptionsClick below; the lambda captures it
    // and p by reference, so it sees each change as the dialog makes it.
    int ecritures = 0;
    essais_qt::PendantModal([&] {
        ASSERT_NE(essais_qt::FenetreMontree<TOptTab>(), nullptr);
        EXPECT_TRUE(essais_qt::FenetreMontree<TOptTab>()->CBChrono->isChecked());
        EXPECT_TRUE(essais_qt::FenetreMontree<TOptTab>()->CBAideTirage->isChecked());
        EXPECT_EQ(ecritures, 0);  // loading applies nothing
        essais_qt::FenetreMontree<TOptTab>()->CBPartie->click();
        EXPECT_EQ(ecritures, 1);
        EXPECT_EQ(p.TableauChrono(), 6);  // any change stores 6 for the mode 1
        // The new value must differ from the 150 set at the start, since QSlider::setValue emits
        // valueChanged only on a real change.
        essais_qt::FenetreMontree<TOptTab>()->TrackTaille->setValue(160);
        EXPECT_EQ(essais_qt::FenetreMontree<TOptTab>()->LabelPrC->text(), QStringLiteral("160 %"));
        EXPECT_EQ(p.TableauTailleChevalet(), 160);
        // setChecked emits toggled but not clicked, so this also shows that the colour button
        // follows the state of the box and not just a mouse click.
        essais_qt::FenetreMontree<TOptTab>()->CBCoulQ->setChecked(true);
        EXPECT_FALSE(essais_qt::FenetreMontree<TOptTab>()->couleurs[2]->isEnabled());
        essais_qt::FenetreMontree<TOptTab>()->CBCoulQ->setChecked(false);
        EXPECT_TRUE(essais_qt::FenetreMontree<TOptTab>()->couleurs[2]->isEnabled());
        // Index 3 goes to the rack background colour, and the value is stored unaltered.
        essais_qt::FenetreMontree<TOptTab>()->ChoisitCouleur(3, 0x00123456);
        EXPECT_EQ(p.TableauCouleurFondChevalet(), 0x00123456u);
        essais_qt::FenetreMontree<TOptTab>()->RBBois->click();
        essais_qt::FenetreMontree<TOptTab>()->RB2->click();
        Capture(essais_qt::FenetreMontree<TOptTab>(), "opttab");
        essais_qt::FenetreMontree<TOptTab>()->BAbandon->click();  // closes; nothing undone
    });
    // The comma expression counts the call, then returns true to report that the write succeeded.
    MOptionsClick(nullptr, p, [&] { return ++ecritures, true; }, nullptr);
    EXPECT_EQ(p.TableauTailleChevalet(), 160);
    EXPECT_EQ(p.TableauMatiere(), 1);
    EXPECT_EQ(p.TableauTailleEcriture(), 2);
    // Seven changes are made above (two check boxes, one of them twice, the slider, a colour and
    // two radio buttons); the bound asks for at least six writes without fixing an exact number.
    EXPECT_GT(ecritures, 5);
    // Two ranges, because offsets 0x402 and 0x403 between them must stay as they were.
    essais_options::SeulsChangent(avant, p, {{0x3F6, 0x401}, {0x404, 0x41C}});
}

TEST(FenetresOptions, Environnement) {
    essais_qt::Application();
    essais_qt::GardeModale garde;
    ParametresPartie p = parametres::ParametresParDefaut();
    const ParametresPartie avant = p;
    options::SessionEnvironnement session;
    // These counters, like p and session, carry over the three openings, so the values expected
    // below are running totals and not counts for one opening.
    int ecritures = 0, redessins = 0, modifiee = 0;
    // In order: write the file, redraw, mark the game as changed.
    ServicesEnvironnement s{[&] { return ++ecritures, true; }, [&] { ++redessins; }, [&] { ++modifiee; }, nullptr};

    // A display switch alone: no file written, the game marked changed.
    essais_qt::PendantModal([] {
        ASSERT_NE(essais_qt::FenetreMontree<TOpt>(), nullptr);
        EXPECT_TRUE(essais_qt::FenetreMontree<TOpt>()->RB1->isChecked());
        essais_qt::FenetreMontree<TOpt>()->CBGras->click();
        essais_qt::FenetreMontree<TOpt>()->BFerme->click();
    });
    MEnvironItemClick(nullptr, p, session, s);
    EXPECT_EQ(ecritures, 0);
    EXPECT_EQ(redessins, 0);
    EXPECT_EQ(modifiee, 1);
    EXPECT_EQ(p.QuadrimosEnRouge(), 0);

    // An aspect change redraws at once and "Ferme" writes the file.
    essais_qt::PendantModal([] {
        essais_qt::FenetreMontree<TOpt>()->RBPlastique->click();
        // The 3D box has its picture beside it, no text of the group cut.
        auto* image = essais_qt::FenetreMontree<TOpt>()->findChild<QLabel*>("Image3D");
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(image->isVisible());
        EXPECT_FALSE(image->pixmap().isNull());
        EXPECT_EQ(essais_qt::TextesCoupes(essais_qt::FenetreMontree<TOpt>()), QStringList());
        Capture(essais_qt::FenetreMontree<TOpt>(), "environnement");
        essais_qt::FenetreMontree<TOpt>()->BFerme->click();
    });
    MEnvironItemClick(nullptr, p, session, s);
    EXPECT_EQ(p.MatiereJetons(), 2);
    // Still 1 in total: the first opening caused no redraw, so this one comes from the change of
    // tile material.
    EXPECT_EQ(redessins, 1);
    EXPECT_EQ(ecritures, 1);
    EXPECT_TRUE(session.aspectModifie);

    // The close box stores the switches without writing the file.
    essais_qt::PendantModal([] {
        essais_qt::FenetreMontree<TOpt>()->CBTirAuto->click();
        essais_qt::FenetreMontree<TOpt>()->close();
    });
    MEnvironItemClick(nullptr, p, session, s);
    // Unchanged from the second opening, although the switch itself has reached the record.
    EXPECT_EQ(ecritures, 1);
    EXPECT_EQ(p.TirageAutomatique(), 0);
    // avant dates from before the first opening, so the three ranges cover the changes of all
    // three together.
    essais_options::SeulsChangent(avant, p, {{0x364, 0x369}, {0x374, 0x377}, {0x3CB, 0x3CC}});
}

TEST(FenetresOptions, TitreDImpression) {
    essais_qt::Application();
    ParametresPartie p = parametres::ParametresParDefaut();
    p.FixeTitreSaisi(1);
    std::string titre;
    // The dialog is driven directly with show(), not through a modal call, so the test goes on
    // line by line. The callback sets TitreSaisi back to 0, the value checked at the end.
    TSTitre f(p, titre, [&p] { p.FixeTitreSaisi(0); });
    f.show();
    // Empty title in personal mode: neither "Valide et ferme" nor the close box closes it.
    f.BValide->click();
    EXPECT_TRUE(f.isVisible());
    // close() only asks: a refused close event leaves the window visible.
    f.close();
    EXPECT_TRUE(f.isVisible());
    // 90 characters whole, no 91st.
    QTest::keyClicks(f.EdiTitre, QString(91, QLatin1Char('x')));
    EXPECT_EQ(f.EdiTitre->text().size(), 90);
    // Replaces the 90 typed characters; with a title present the same close() is now accepted and
    // hands the text to titre.
    f.EdiTitre->setText(QString::fromUtf8("Open de Pâques"));
    f.close();
    EXPECT_FALSE(f.isVisible());
    // The title comes out with one byte per character: â is the single byte E2 here, against two
    // bytes in the UTF-8 source. The hex escape ends at the q, which is not a hex digit.
    EXPECT_EQ(titre, "Open de P\xE2ques");
    // Back to the automatic title.
    f.show();
    f.BEfface->click();
    EXPECT_TRUE(f.EdiTitre->text().isEmpty());
    // Closes with the field empty, which "Valide" refused above, because this button leaves the
    // personal mode.
    f.BReprend->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(p.TitreSaisi(), 0);
}

TEST(FenetresOptions, TableauSansDeuxiemeEcran) {
    essais_qt::Application();
    essais_qt::MessagesEnregistres messages;
    ParametresPartie p = parametres::ParametresParDefaut();
    auto partie = std::make_unique<Partie>();
    auto grille = std::make_unique<Grille>();
    // The board takes the game and the grid by dereference; both are declared before it and so are
    // destroyed after it.
    fenetres_tableau::TableauElectronique t(*partie, *grille, p, ".");
    QWidget principale;
    principale.show();
    // Relies on the test run having no second screen: the click then reports failure, leaves the
    // board hidden and gives one message.
    EXPECT_FALSE(t.MTabAfficheClick(&principale));
    EXPECT_FALSE(t.Affiche());
    EXPECT_EQ(essais_qt::FenetreOuverte<TTableau>(), nullptr);
    // Fatal on purpose, since the next line reads element 0.
    ASSERT_EQ(messages.demandes.size(), 1u);
    EXPECT_EQ(messages.demandes[0].texte, QString::fromUtf8("Le deuxième écran est introuvable !"));
    // The painters do nothing while it is hidden.
    t.AfficheTirageTableau("ABCDEFG", 0);
    t.AfficheFinPartieTableau();
}
