// The training options panel's filters and selection, the further-options dialog and the
// automatic handling of missed draws, the hint panel, the tiles' face and colour, and the two
// file dialogs of the personal files window: driven through named controls, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "tests/pelorn/entrainement/fenetres/fenetres_montrees.h"
#include "tests/pelorn/entrainement/fenetres/gestes_pelorn.h"
#include "pelorn/entrainement/fenetres/ecran.h"
#include "pelorn/entrainement/fenetres/options_nouvelle_liste.h"
#include "pelorn/entrainement/scores.h"
#include "pelorn/entrainement/fenetres/enregistrement_score.h"
#include "pelorn/entrainement/fenetres/ouvre.h"
#include "plateforme/qt/places.h"
#include "tests/pelorn/entrainement/fixture_pelorn.h"
#include "tests/plateforme/qt/aides_qt.h"
#include "tests/plateforme/qt/textes_coupes.h"

using namespace pelorn;

namespace {

// Draws of the fixture's words: 4 letters AEMR (RAME), EIMR (MIRE, RIME), AEIM (AMIE); 5 letters
// AEIMR (4 solutions), AEEMR, ADEIR, AEEIM (one each); 3 letters OOZ.
const ListeTirages kFavoris = {"AEMR", "EIMR", "AEIM", "AEIMR", "AEEMR", "ADEIR", "AEEIM", "OOZ"};

// The fixture folder as the program folder; `prepare` writes the block and files before start.
struct Entraineur {
    essais_pelorn::InstallFixture f;
    essais_qt::DossierCourant courant{f.Dossier()};
    essais_qt::SonsEnregistres sons;
    essais_qt::MessagesEnregistres messages;
    essais_qt::GardeModale garde;
    std::unique_ptr<TEcran> ecran;

    explicit Entraineur(const std::function<void(BlocParametres&)>& regle = {}, ListeTirages travail = {"AEIMR"}) {
        essais_qt::Application();
        plateforme::qt::FixeFichierReglages(f / "Pelorn.ini");
        ParametresPelorn p(Chemin());
        p.bloc.FixeOctet(champ::OrdreSequentiel, 1);
        p.bloc.FixeEntier(champ::NbCherches, 1);
        p.bloc.FixeEntier(champ::NbRestants, static_cast<int32_t>(travail.size()));
        p.bloc.FixeOctet(champ::LongueurMin, 4);
        p.bloc.FixeOctet(champ::LongueurMax, 5);
        if (regle) regle(p.bloc);
        EXPECT_TRUE(p.Ecrit());
        EXPECT_TRUE(EcritListe(f / kFichierTravail, travail));
        EXPECT_TRUE(EcritListe(f / kFichierFavoris, kFavoris));
        Demarre();
    }
    std::string Chemin() { return f / "Param\xC3\xA8tres/Standard.Trivo"; }
    void Demarre() {
        ecran = std::make_unique<TEcran>();
        ecran->resize(1100, 800);
        ecran->show();
        // What the program builds once its first frame is up, long before a person acts.
        ecran->FinitDemarrage();
    }
    template <class T>
    T* C(const char* nom) {
        T* c = ecran->findChild<T*>(QString::fromUtf8(nom));
        EXPECT_NE(c, nullptr) << nom;
        return c;
    }
    const BlocParametres& Bloc() { return ecran->Parametres().bloc; }
    // "OUI" of the confirmation window; the further-options dialog, when it comes, is answered
    // by `repond` (or validated as it stands).
    void Valide(const std::function<void(TOKDeb&)>& repond = {}, bool attendOKDeb = true) {
        if (attendOKDeb)
            essais_qt::QuandModal<TOKDeb>([repond](TOKDeb* d) {
                if (repond) repond(*d);
                QTest::mouseClick(d->SBFerme, Qt::LeftButton);
            });
        QTest::mouseClick(ecran->OKDlg()->OKBtn, Qt::LeftButton);
    }
    ListeTirages Travail() {
        ListeTirages t = ecran->Listes().travail;
        std::sort(t.begin(), t.end());
        return t;
    }
};

}  // namespace

// Each filter of the composition changes the list of draws prepared from the favourites, and
// the block with the filter reaches the parameter file.
TEST(OptionsPelorn, FiltresDeCompositionPrepareesEtEnregistres) {
    struct Cas {
        const char* nom;
        std::function<void(Entraineur&)> regle;
        ListeTirages attendus;
    };
    const Cas cas[] = {
        {"anagrammes 1 à 1", [](Entraineur& e) { e.C<QCheckBox>("CheckLibreNb")->click(); },
         {"ADEIR", "AEEIM", "AEEMR", "AEIM", "AEMR"}},
        {"anagrammes 2 à >15",
         [](Entraineur& e) {
             e.C<QCheckBox>("CheckLibreNb")->click();
             e.C<QSpinBox>("CSpinMaxAna")->setValue(16);
             EXPECT_EQ(e.Bloc().Octet(champ::NbAnaMax), 20);
             EXPECT_FALSE(e.C<QLabel>("Text15")->isHidden());
             e.C<QSpinBox>("CSpinMinAna")->setValue(2);
         },
         {"AEIMR", "EIMR"}},
        {"quatre lettres à 1 point",
         [](Entraineur& e) {
             e.C<QCheckBox>("CheckLibre1")->click();
             e.C<QSpinBox>("CSpinDe1")->setValue(4);
             EXPECT_EQ(e.C<QSpinBox>("CSpinA1")->value(), 4);  // the "to" follows
         },
         {"ADEIR", "AEEIM", "AEEMR", "AEIMR"}},
        {"avec E sans R",
         [](Entraineur& e) {
             QTest::keyClicks(e.C<QLineEdit>("EditAvec"), "e1");  // lower case taken up, digits dropped
             QTest::keyClicks(e.C<QLineEdit>("EditSans"), "er");  // E already required: refused
             EXPECT_EQ(e.C<QLineEdit>("EditSans")->text(), "R");
             EXPECT_EQ(e.messages.Textes().back(), "Cette lettre fait partie des lettres obligatoires !");
         },
         {"AEEIM", "AEIM"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Entraineur e;
        e.C<QRadioButton>("RBSource1")->click();
        ASSERT_TRUE(e.ecran->OKDlg()->isVisible());
        c.regle(e);
        e.Valide();
        EXPECT_EQ(e.Travail(), c.attendus);
        const BlocParametres bloc = e.Bloc();
        e.ecran->close();
        ParametresPelorn relu(e.Chemin());
        ASSERT_TRUE(relu.Lit());
        EXPECT_EQ(relu.bloc, bloc);
        // Filled back from the block at the next start, with no confirmation window.
        e.Demarre();
        EXPECT_FALSE(e.ecran->OKDlg()->isVisible());
        EXPECT_EQ(e.Bloc(), bloc);
        EXPECT_EQ(e.C<QCheckBox>("CheckLibreNb")->isChecked(), bloc.Octet(champ::NbAnaLibre) != 0);
        EXPECT_EQ(e.C<QLineEdit>("EditAvec")->text().toStdString(), bloc.Texte(champ::LettresAvec, 10));
        EXPECT_EQ(e.C<QSpinBox>("CSpinDe1")->value(), bloc.Octet(champ::Val1De));
    }
}

TEST(OptionsPelorn, SelectionEtSourceRegissentLeCompte) {
    Entraineur e;
    auto* libre = e.C<QCheckBox>("CheckLibreNb");
    EXPECT_TRUE(libre->isChecked());
    EXPECT_FALSE(e.C<QSpinBox>("CSpinMinAna")->isEnabled());
    e.C<QRadioButton>("RBJokUniq")->click();
    EXPECT_EQ(e.Bloc().Octet(champ::Selection), 1);
    EXPECT_EQ(e.Bloc().Octet(champ::NbAnaLibre), 0);
    EXPECT_FALSE(libre->isChecked());
    EXPECT_FALSE(libre->isEnabled());
    EXPECT_FALSE(e.C<QSpinBox>("CSpinMaxAna")->isEnabled());
    EXPECT_EQ(e.C<QSpinBox>("CSpinMaxAna")->value(), 1);
    e.C<QRadioButton>("RBIndec")->click();
    EXPECT_TRUE(libre->isChecked());
    EXPECT_TRUE(libre->isEnabled());
    EXPECT_EQ(e.Bloc().Octet(champ::NbAnaLibre), 1);
    // The favourites as source: only "Tout le fichier" stays, and the selection is 0.
    e.C<QRadioButton>("RBSource1")->click();
    EXPECT_EQ(e.Bloc().Octet(champ::Selection), 0);
    EXPECT_TRUE(e.C<QRadioButton>("RBTous")->isChecked());
    EXPECT_FALSE(e.C<QRadioButton>("RBVoyelle")->isEnabled());
    EXPECT_FALSE(e.C<QCheckBox>("CBNouveautes")->isEnabled());
    // The word list without conjugations is the prepared files again, and "Annuler" restores all.
    e.C<QRadioButton>("RBReduit")->click();
    EXPECT_EQ(e.Bloc().Octet(champ::Base), 1);
    EXPECT_EQ(e.Bloc().Octet(champ::Source), 0);
    EXPECT_TRUE(e.C<QRadioButton>("RBVoyelle")->isEnabled());
    // A pasted text keeps its letters only.
    e.C<QLineEdit>("EditAvec")->setText("ab1a");
    EXPECT_EQ(e.C<QLineEdit>("EditAvec")->text(), "AB");
    EXPECT_EQ(e.Bloc().Texte(champ::LettresAvec, 10), "AB");
    EXPECT_EQ(e.ecran->OKDlg()->OKBtn->text(), "OUI");
    QTest::mouseClick(e.ecran->OKDlg()->CancelBtn, Qt::LeftButton);
    EXPECT_EQ(e.C<QLineEdit>("EditAvec")->text(), "");
    EXPECT_EQ(e.Bloc().Octet(champ::Base), 0);
    EXPECT_EQ(e.Bloc().Octet(champ::Selection), 0);
    EXPECT_TRUE(e.C<QRadioButton>("RBComplet")->isChecked());
    EXPECT_TRUE(libre->isChecked());
    // The saved lists' captions: 7 of the 8 favourites fit 4 to 5 letters; empty lists say so.
    EXPECT_EQ(e.C<QLabel>("STFavori")->text(), "(    7 tirages sur     8)");
    EXPECT_EQ(e.C<QLabel>("STRate")->text(), "( fichier vide )");
    EXPECT_FALSE(e.C<QRadioButton>("RBSource2")->isEnabled());
    EXPECT_FALSE(e.C<QPushButton>("SBRate")->isEnabled());
}

// The missed draws as source: the dialog asks for the word list and the automatic handling,
// counts, and keeps its choices; found draws leave the missed file only while it is on.
TEST(OptionsPelorn, OKDebEtGestionAutomatiqueDesRates) {
    Entraineur e([](BlocParametres& b) { b.FixeOctet(champ::Source, 2); });
    ASSERT_TRUE(EcritListe(e.f / kFichierRates, {"AEIMR", "EIMR"}));
    e.ecran->Listes().rates.Lit();
    EXPECT_TRUE(e.ecran->GestionAutoRates());
    // The draw AEIMR found in full, then an option changed: the merge moves it to the found draws.
    essais_pelorn::ToucheF5(*e.ecran);
    ASSERT_EQ(e.ecran->Cycle().Tirage(), "AEIMR");
    for (const char* m : {"AIMER", "MAIRE", "MARIE", "RAMIE"}) QTest::keyClicks(e.C<QLineEdit>("Edit"), m);
    ASSERT_FALSE(e.ecran->Cycle().EnCours());
    // The change ends the session, whose words are recorded under the pseudo given.
    essais_qt::PendantModal([] {
        ASSERT_NE(SaisieHigh(), nullptr);
        QTest::mouseClick(SaisieHigh()->findChild<QPushButton*>("BOkNom"), Qt::LeftButton);
    });
    e.C<QSpinBox>("LongMin")->setValue(3);
    EXPECT_EQ(LitScores(e.f / kFichierScores).size(), 1u);
    ListeTirages rates, trouves;
    ASSERT_TRUE(LitListe(e.f / kFichierRates, rates));
    EXPECT_EQ(rates, ListeTirages{"EIMR"});
    ASSERT_TRUE(LitListe(e.f / kFichierTrouves, trouves));
    EXPECT_EQ(trouves, ListeTirages{"AEIMR"});

    e.Valide([](TOKDeb& d) {
        EXPECT_TRUE(d.findChild<QWidget*>("GroupBase")->isVisible());
        EXPECT_TRUE(d.findChild<QWidget*>("GroupRates")->isVisible());
        EXPECT_FALSE(d.findChild<QWidget*>("GroupBinome")->isVisible());
        EXPECT_TRUE(d.RBOui->isChecked());  // on in a fresh run
        EXPECT_TRUE(d.RBComplet->isChecked());
        d.RBReduit->click();
        QTest::mouseClick(d.SBCompte, Qt::LeftButton);
        EXPECT_TRUE(d.LabTrouves->isVisible());
        EXPECT_EQ(d.TextNb->text(), "1");  // EIMR is all that is left
        d.RBComplet->click();
        EXPECT_EQ(d.TextNb->text(), " ");
        d.RBReduit->click();
        d.RBNon->click();
        QDir().mkpath(QStringLiteral(CAPTURES));
        EXPECT_TRUE(d.grab().save(QStringLiteral(CAPTURES "/options_supplementaires.png")));
    });
    EXPECT_EQ(e.Bloc().Octet(champ::Base), 1);
    EXPECT_FALSE(e.ecran->GestionAutoRates());
    EXPECT_EQ(e.Travail(), ListeTirages{"EIMR"});
    // Off: a draw found stays in the missed file.
    essais_pelorn::ToucheF5(*e.ecran);
    ASSERT_EQ(e.ecran->Cycle().Tirage(), "EIMR");
    for (const char* m : {"MIRE", "RIME"}) QTest::keyClicks(e.C<QLineEdit>("Edit"), m);
    ASSERT_FALSE(e.ecran->Cycle().EnCours());
    essais_qt::PendantModal([] {
        ASSERT_NE(SaisieHigh(), nullptr);
        QTest::mouseClick(SaisieHigh()->findChild<QPushButton*>("BNonNom"), Qt::LeftButton);
    });
    e.C<QSpinBox>("LongMin")->setValue(4);
    EXPECT_EQ(LitScores(e.f / kFichierScores).size(), 1u) << "cancelled: nothing recorded";
    ASSERT_TRUE(LitListe(e.f / kFichierRates, rates));
    EXPECT_EQ(rates, ListeTirages{"EIMR"});
    QTest::mouseClick(e.ecran->OKDlg()->CancelBtn, Qt::LeftButton);
}

// Every way out of the further options takes the choices shown, as "OUI (valide et ferme)" does:
// its button, its close box, Escape.
TEST(OptionsPelorn, OKDebToutesSortiesValident) {
    const std::pair<const char*, std::function<void(TOKDeb&)>> sorties[] = {
        {"bouton", [](TOKDeb& d) { QTest::mouseClick(d.SBFerme, Qt::LeftButton); }},
        {"case de fermeture", [](TOKDeb& d) { d.close(); }},
        {"Echap", [](TOKDeb& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
    };
    for (const auto& [nom, sortie] : sorties) {
        SCOPED_TRACE(nom);
        Entraineur e([](BlocParametres& b) { b.FixeOctet(champ::Source, 2); });
        ASSERT_TRUE(EcritListe(e.f / kFichierRates, {"AEIMR"}));
        e.ecran->Listes().rates.Lit();
        e.C<QSpinBox>("LongMin")->setValue(4);
        bool ferme = false;
        essais_qt::QuandModal<TOKDeb>([&, sortie = sortie](TOKDeb* d) {
            d->RBNon->click();
            d->RBReduit->click();
            sortie(*d);
            ferme = !d->isVisible();
        });
        QTest::mouseClick(e.ecran->OKDlg()->OKBtn, Qt::LeftButton);
        EXPECT_TRUE(ferme);
        EXPECT_EQ(OKDeb(), nullptr);
        EXPECT_FALSE(e.ecran->GestionAutoRates());
        EXPECT_EQ(e.Bloc().Octet(champ::Base), 1);
    }
}

TEST(OptionsPelorn, BinomeEtFichierPersonnelManquant) {
    Entraineur e;
    // Draws of exactly two solutions from the prepared files: only "Binôme ?" is asked.
    e.C<QCheckBox>("CheckLibreNb")->click();
    e.C<QSpinBox>("CSpinMinAna")->setValue(2);
    e.Valide([](TOKDeb& d) {
        EXPECT_FALSE(d.findChild<QWidget*>("GroupBase")->isVisible());
        EXPECT_TRUE(d.findChild<QWidget*>("GroupBinome")->isVisible());
        EXPECT_TRUE(d.RBAlpha->isChecked());
        d.RBAna->click();
    });
    EXPECT_EQ(e.Bloc().Octet(champ::OrdreAlpha), 0);
    // Any other count puts the alphabetical order back, without the dialog.
    e.C<QSpinBox>("CSpinMaxAna")->setValue(3);
    e.Valide({}, false);
    EXPECT_EQ(e.Bloc().Octet(champ::OrdreAlpha), 1);
    // A personal source without a chosen file is refused and the options go back.
    const BlocParametres avant = e.Bloc();
    e.C<QRadioButton>("RBSource4")->click();
    e.Valide({}, false);
    EXPECT_EQ(e.messages.Textes().back(), "Vous devez d'abord choisir un fichier personnel !");
    EXPECT_FALSE(e.ecran->OKDlg()->isVisible());
    EXPECT_EQ(e.Bloc(), avant);
}

// No text cut on the settings tab and the training tab's options panel at the window's sizes:
// maximized on a 1280 x 1024 screen less a panel, its designed 1024 x 740 (a window put back
// from the settings file) and the smallest it can be made.
TEST(OptionsPelorn, AucunTexteCoupe) {
    Entraineur e;
    auto* onglets = e.C<QTabWidget>("Onglet");
    const QSize minimum = e.ecran->minimumSizeHint().expandedTo(e.ecran->minimumSize());
    EXPECT_LE(minimum.width(), 1024) << "the window fits a screen 1024 wide";
    for (const QSize taille : {QSize(1280, 984), QSize(1024, 740), minimum}) {
        e.ecran->resize(taille);
        // The window can be made its designed height.
        if (taille.height() == 740) {
            EXPECT_EQ(e.ecran->height(), 740);
        }
        for (int i = 0; i < onglets->count(); ++i) {
            onglets->setCurrentIndex(i);
            // The options panel's pages, each in turn.
            auto* pages = onglets->widget(i)->findChild<QTabWidget*>();
            for (int p = 0; p < (pages != nullptr ? pages->count() : 1); ++p) {
                if (pages != nullptr) pages->setCurrentIndex(p);
                EXPECT_EQ(essais_qt::TextesCoupes(e.ecran.get()), QStringList())
                    << "onglet " << i << " page " << p << " à " << e.ecran->width() << "x" << e.ecran->height();
                if (taille.height() == 740 && (i == 0 || i == 2)) {
                    QDir().mkpath(QStringLiteral(CAPTURES));
                    e.ecran->grab().save(QStringLiteral(CAPTURES "/options_1024x740_onglet%1_page%2.png").arg(i).arg(p));
                }
            }
        }
    }
}

TEST(OptionsPelorn, IndicationsParOnglet) {
    Entraineur e;
    auto* onglet = e.C<QTabWidget>("Onglet");
    auto* info = e.C<QLabel>("PanInfo");
    // The band is never empty: a tab without a hint of its own tells how to get definitions.
    const char* definitions = "D\xC3\xA9" "finition des mots par survol";
    struct Cas {
        int onglet;
        const char* debut;
    };
    const Cas cas[] = {{2, "Le changement de niveau"}, {3, "Cliquez sur la longueur"}, {4, " Les tirages \xC2\xAB" "Rat"},
                       {5, definitions}, {1, definitions}, {3, "Cliquez"}, {0, definitions}};
    for (const Cas& c : cas) {
        onglet->setCurrentIndex(c.onglet);
        EXPECT_TRUE(info->isVisible()) << c.onglet;
        EXPECT_TRUE(info->text().startsWith(QString::fromUtf8(c.debut))) << c.onglet;
    }
    // The pointer over the options panel shows its hint; over the solutions, the default one.
    essais_pelorn::Survole(*e.ecran, e.C<QWidget>("PanOptions"));
    EXPECT_TRUE(info->isVisible());
    EXPECT_TRUE(info->text().startsWith(QString::fromUtf8("Tout changement de param\xC3\xA8tre")));
    essais_pelorn::SurvoleHorsDesPlaces(*e.ecran);
    EXPECT_TRUE(info->isVisible());
    EXPECT_TRUE(info->text().startsWith(QString::fromUtf8(definitions)));
    // The hint and the definition strip never show together: AIMER found, the pointer goes from
    // the options panel to its place.
    essais_pelorn::ToucheF5(*e.ecran);
    QTest::keyClicks(e.C<QLineEdit>("Edit"), "AIMER");
    int place = -1;
    for (const Solution& s : e.ecran->Cycle().Solutions().solutions)
        if (s.mot == "AIMER") place = s.place - 1;
    ASSERT_GE(place, 0);
    essais_pelorn::Survole(*e.ecran, e.C<QWidget>("PanOptions"));
    ASSERT_TRUE(info->isVisible());
    essais_pelorn::SurvoleSolution(*e.ecran, place);
    EXPECT_FALSE(info->isVisible());
}

TEST(OptionsPelorn, FonteEtCouleurDesLettresEnregistrees) {
    Entraineur e;
    // The lists are on the settings tab.
    QTabBar* titres = e.C<QTabWidget>("Onglet")->tabBar();
    QTest::mouseClick(titres, Qt::LeftButton, {}, titres->tabRect(2).center());
    auto* fonte = e.C<QComboBox>("ComboFonteL");
    auto* couleur = e.C<QComboBox>("ColorL");
    ASSERT_GT(fonte->count(), 1);
    const int chevalet = e.ecran->OngletEntrainement().TuilesChevalet().NbConstructions();
    int autre = 0;
    while (autre < fonte->count() && fonte->itemText(autre) == fonte->currentText()) ++autre;
    const QString face = fonte->itemText(autre);
    essais_pelorn::ChoisitDansLaListe(fonte, autre);
    EXPECT_EQ(QString::fromStdString(e.Bloc().Texte(champ::FonteLettres, kTailleFonte)), face);
    EXPECT_EQ(e.ecran->OngletEntrainement().TuilesChevalet().NbConstructions(), chevalet + 1);
    essais_pelorn::ChoisitDansLaListe(fonte, autre);  // the face in use again: nothing rebuilt
    EXPECT_EQ(e.ecran->OngletEntrainement().TuilesChevalet().NbConstructions(), chevalet + 1);
    const int rouge = couleur->findText("Rouge");
    ASSERT_GE(rouge, 0);
    essais_pelorn::ChoisitDansLaListe(couleur, rouge);
    EXPECT_EQ(e.Bloc().Entier(champ::Couleur), 0x0000FF);
    EXPECT_EQ(e.ecran->OngletEntrainement().TuilesChevalet().NbConstructions(), chevalet + 2);
    e.ecran->close();
    e.Demarre();
    EXPECT_EQ(QString::fromStdString(e.Bloc().Texte(champ::FonteLettres, kTailleFonte)), face);
    EXPECT_EQ(e.Bloc().Entier(champ::Couleur), 0x0000FF);
    EXPECT_EQ(e.C<QComboBox>("ComboFonteL")->currentText(), face);
    EXPECT_EQ(e.C<QComboBox>("ColorL")->currentText(), "Rouge");
}

// "Crée un nouveau fichier" names a file that "Sauve" then writes; "Ouvre le Gestionnaire de
// Fichiers" chooses a file of another folder, which becomes the personal folder.
TEST(OptionsPelorn, FichierPersonnelNouveauEtGestionnaire) {
    Entraineur e;
    const std::string perso = e.f / "Trivo/Perso";
    const std::string ailleurs = e.f / "Ailleurs";
    std::filesystem::create_directories(perso);
    std::filesystem::create_directories(ailleurs);
    ASSERT_TRUE(EcritListe(ailleurs + "/Choix.txt", {"MAIRE", "RAME"}));
    essais_qt::PendantModal([&] {
        auto* ouvre = qobject_cast<TFichiersPerso*>(QApplication::activeModalWidget());
        ASSERT_NE(ouvre, nullptr);
        // Its two texts, and nothing cut at the size it opens at over a window of 1024 x 740.
        EXPECT_NE(ouvre->findChild<QLabel*>("LabChoisissez"), nullptr);
        EXPECT_NE(ouvre->findChild<QLabel*>("LabModifiez"), nullptr);
        EXPECT_EQ(essais_qt::TextesCoupes(ouvre), QStringList());
        essais_qt::PendantModal([&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->objectName(), "SauveText");
            d->selectFile(QString::fromStdString(perso + "/Nouveau.TXT"));
            static_cast<QDialog*>(d)->accept();
        });
        QTest::mouseClick(ouvre->findChild<QPushButton*>("BNouveau"), Qt::LeftButton);
        EXPECT_FALSE(std::filesystem::exists(perso + "/Nouveau.TXT"));  // nothing written yet
        auto* texte = ouvre->findChild<QPlainTextEdit*>("RichEdit");
        QTest::mouseClick(texte->viewport(), Qt::LeftButton);
        QTest::keyClicks(texte, "AIMER");
        QTest::keyClick(texte, Qt::Key_Return);
        QTest::keyClicks(texte, "RAMIE");
        QTest::mouseClick(ouvre->findChild<QPushButton*>("BSauve"), Qt::LeftButton);
        ListeTirages l;
        EXPECT_TRUE(LitListe(perso + "/Nouveau.TXT", l));
        EXPECT_EQ(l, (ListeTirages{"AIMER", "RAMIE"}));
        essais_qt::PendantModal([&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->objectName(), "OpenText");
            d->selectFile(QString::fromStdString(ailleurs + "/Choix.txt"));
            static_cast<QDialog*>(d)->accept();
        });
        QTest::mouseClick(ouvre->findChild<QPushButton*>("BGFichier"), Qt::LeftButton);
    });
    // "Choisir/modifier..." is there for the personal file as the source of the draws.
    QTest::mouseClick(e.ecran->findChild<QRadioButton*>(QStringLiteral("RBSource4")), Qt::LeftButton);
    auto* choisit = e.ecran->findChild<QPushButton*>(QStringLiteral("SBPerso"));
    ASSERT_TRUE(choisit->isVisible() && choisit->isEnabled());
    QTest::mouseClick(choisit, Qt::LeftButton);
    EXPECT_EQ(e.ecran->Listes().perso.size(), 2u);
    EXPECT_EQ(e.C<QLabel>("STFichierPerso")->text(), "Choix");
    e.ecran->close();
    const ReglagesPelorn r = LitReglages(e.f / "Pelorn.ini", e.f.Dossier(), 740, 1024);
    EXPECT_EQ(std::filesystem::path(r.repertoirePerso), std::filesystem::path(ailleurs));
}

// An option changed during a draw ends the draw and the session before the confirmation window
// comes up; "Annuler" puts the options back, and the session stays ended.
TEST(OptionsPelorn, ChangementPendantUnTirageFinitLaSession) {
    Entraineur e;
    essais_pelorn::ToucheF5(*e.ecran);
    ASSERT_TRUE(e.ecran->Cycle().EnCours());
    QTest::keyClicks(e.C<QLineEdit>("Edit"), "AIMER");
    ASSERT_EQ(e.Bloc().Entier(champ::MotsSession), 1);
    const BlocParametres avant = e.Bloc();
    bool pseudo = false;
    essais_qt::PendantModal([&pseudo] {
        pseudo = QApplication::activeModalWidget() != nullptr;
        if (pseudo) static_cast<QDialog*>(QApplication::activeModalWidget())->reject();
    });
    e.C<QCheckBox>("CheckLibre10")->click();
    EXPECT_TRUE(pseudo) << "the session's end asks for the pseudo of the record";
    EXPECT_FALSE(e.ecran->Cycle().EnCours());
    EXPECT_TRUE(e.ecran->OKDlg()->isVisible());
    EXPECT_EQ(e.Bloc().Entier(champ::MotsSession), 0);
    EXPECT_EQ(e.Bloc().Octet(champ::Val10Libre), 0);
    ListeTirages rates;
    ASSERT_TRUE(LitListe(e.f / kFichierRates, rates));
    EXPECT_EQ(rates, ListeTirages{"AEIMR"});
    QTest::mouseClick(e.ecran->OKDlg()->CancelBtn, Qt::LeftButton);
    EXPECT_EQ(e.Bloc().Octet(champ::Val10Libre), 1);
    EXPECT_EQ(e.Bloc().Entier(champ::MotsSession), 0);
    EXPECT_EQ(e.Bloc().Octet(champ::LongueurMin), avant.Octet(champ::LongueurMin));
}

// The personal files window by the keys alone: the arrows make a row the chosen one, which
// shows its preview and its counts and offers "Ouvre le fichier sélectionné"; Return on the row,
// as a double click, or the button's Alt+O then chooses it.
TEST(OptionsPelorn, FichierPersonnelChoisiAuClavier) {
    const std::pair<const char*, QKeyCombination> touches[] = {{"Entr\xC3\xA9" "e", QKeyCombination(Qt::Key_Return)},
                                                               {"Alt+O", QKeyCombination(Qt::AltModifier, Qt::Key_O)}};
    for (const auto& [nom, touche] : touches) {
        SCOPED_TRACE(nom);
        Entraineur e;
        const std::string perso = e.f / "Trivo/Perso";
        std::filesystem::create_directories(perso);
        ASSERT_TRUE(EcritListe(perso + "/Autres.txt", {"RAME"}));
        ASSERT_TRUE(EcritListe(perso + "/Mots.txt", {"MAIRE", "AIMER", "ZOO"}));
        bool ferme = false;
        essais_qt::PendantModal([&, touche = touche] {
            auto* ouvre = qobject_cast<TFichiersPerso*>(QApplication::activeModalWidget());
            ASSERT_NE(ouvre, nullptr);
            auto* liste = ouvre->findChild<QTreeWidget*>("ListOuvre");
            auto* ouvrir = ouvre->findChild<QPushButton*>("BOuvre");
            auto compte = [ouvre](int i) { return ouvre->findChild<QLabel*>(QStringLiteral("Compte%1").arg(i))->text(); };
            // The keys go to the list: Tab walks there from wherever the window put them.
            for (int n = 0; n < 20 && essais_pelorn::CibleClavier(*ouvre) != liste; ++n)
                QTest::keyClick(essais_pelorn::CibleClavier(*ouvre), Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), liste);
            // Reaching the list chooses nothing yet.
            EXPECT_FALSE(ouvrir->isEnabled());
            // The first arrow chooses the first row, the next one the row below.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            EXPECT_EQ(ouvre->findChild<QPlainTextEdit*>("RichEdit")->toPlainText(), "RAME");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            EXPECT_EQ(liste->currentItem()->text(0), "Mots");
            EXPECT_EQ(ouvre->findChild<QPlainTextEdit*>("RichEdit")->toPlainText(), "MAIRE\nAIMER\nZOO");
            EXPECT_EQ(ouvre->findChild<QLabel*>("TitreContenu")->text(), "Mots.txt");
            EXPECT_EQ(compte(0), "3");
            EXPECT_EQ(compte(4), "2");  // MAIRE, AIMER
            EXPECT_EQ(compte(2), "1");  // ZOO
            EXPECT_TRUE(ouvrir->isEnabled());
            // Nothing was edited: no question on the way.
            EXPECT_TRUE(e.messages.demandes.empty());
            QTest::keyClick(QApplication::focusWidget(), touche.key(), touche.keyboardModifiers());
            // A button's shortcut clicks it the moment after, as a person sees it pressed.
            ferme = QTest::qWaitFor([ouvre] { return !ouvre->isVisible(); }, 30000);
            if (!ferme) ouvre->reject();
        });
        QTest::mouseClick(e.C<QRadioButton>("RBSource4"), Qt::LeftButton);
        QTest::mouseClick(e.C<QPushButton>("SBPerso"), Qt::LeftButton);
        EXPECT_TRUE(ferme);
        EXPECT_EQ(e.ecran->Listes().perso.size(), 3u);
        EXPECT_EQ(e.C<QLabel>("STFichierPerso")->text(), "Mots");
        QTest::mouseClick(e.ecran->OKDlg()->CancelBtn, Qt::LeftButton);
    }
}

// A personal file edited in the window is asked about whichever way the window is left: Escape,
// the close box, "Ferme" or "Ouvre le fichier sélectionné" (they all closed it and lost the
// edits without a word). Yes writes the edits, No leaves the file as it was.
TEST(OptionsPelorn, FichierPersonnelModifieDemandeAvantDeQuitter) {
    using Quitte = std::function<void(TFichiersPerso*)>;
    const Quitte echap = [](TFichiersPerso* o) { QTest::keyClick(essais_pelorn::CibleClavier(*o), Qt::Key_Escape); };
    const Quitte bouton = [](TFichiersPerso*) {};
    struct Cas {
        const char* nom;
        Quitte quitte;
        const char* bouton;  // or the button clicked
        QMessageBox::StandardButton reponse;
        ListeTirages attendu;
    } cas[] = {
        {"Echap", echap, nullptr, QMessageBox::Yes, {"MAIRE", "RAME"}},
        {"case de fermeture", [](TFichiersPerso* o) { o->close(); }, nullptr, QMessageBox::Yes, {"MAIRE", "RAME"}},
        {"Ferme", bouton, "BFerme", QMessageBox::Yes, {"MAIRE", "RAME"}},
        {"Ouvre le fichier", bouton, "BOuvre", QMessageBox::Yes, {"MAIRE", "RAME"}},
        {"Echap puis Non", echap, nullptr, QMessageBox::No, {"MAIRE"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Entraineur e;
        const std::string perso = e.f / "Trivo/Perso";
        std::filesystem::create_directories(perso);
        ASSERT_TRUE(EcritListe(perso + "/Mots.txt", {"MAIRE"}));
        bool ferme = false;
        essais_qt::PendantModal([&] {
            auto* ouvre = qobject_cast<TFichiersPerso*>(QApplication::activeModalWidget());
            ASSERT_NE(ouvre, nullptr);
            auto* liste = ouvre->findChild<QTreeWidget*>("ListOuvre");
            ASSERT_EQ(liste->topLevelItemCount(), 1);
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->topLevelItem(0)).center());
            auto* texte = ouvre->findChild<QPlainTextEdit*>("RichEdit");
            ASSERT_EQ(texte->toPlainText(), "MAIRE");
            QTest::mouseClick(texte->viewport(), Qt::LeftButton);
            QTest::keyClick(texte, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClick(texte, Qt::Key_Return);
            QTest::keyClicks(texte, "RAME");
            e.messages.reponses.push_back(c.reponse);
            if (c.bouton != nullptr) QTest::mouseClick(ouvre->findChild<QPushButton*>(c.bouton), Qt::LeftButton);
            else c.quitte(ouvre);
            ferme = !ouvre->isVisible();
            if (!ferme) ouvre->reject();
        });
        QTest::mouseClick(e.C<QRadioButton>("RBSource4"), Qt::LeftButton);
        QTest::mouseClick(e.C<QPushButton>("SBPerso"), Qt::LeftButton);
        EXPECT_TRUE(ferme);
        int questions = 0;
        for (const QString& t : e.messages.Textes()) questions += t == "Voulez-vous sauvegarder les modifications faites au fichier";
        EXPECT_EQ(questions, 1);
        ListeTirages l;
        EXPECT_TRUE(LitListe(perso + "/Mots.txt", l));
        EXPECT_EQ(l, c.attendu);
        QTest::mouseClick(e.ecran->OKDlg()->CancelBtn, Qt::LeftButton);
    }
}

// A personal file in UTF-8 holding a character Windows-1252 lacks: "Sauve" refuses with a
// message and the text stays in the editor (it was written with '?', a joker, in its place);
// "Nettoie" leaves that line out (it kept "CAFE?", a joker draw).
TEST(OptionsPelorn, FichierPersonnelCaractereSansEquivalent) {
    Entraineur e;
    const std::string perso = e.f / "Trivo/Perso", fichier = perso + "/Mots.txt";
    std::filesystem::create_directories(perso);
    const std::string utf8 = "CAF\xC3\x89\xE2\x98\x95\r\n\xC3\x89T\xC3\x89\r\n";
    std::ofstream(fichier, std::ios::binary) << utf8;
    auto contenu = [&] {
        std::ifstream f(fichier, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    QString garde;
    essais_qt::PendantModal([&] {
        auto* ouvre = qobject_cast<TFichiersPerso*>(QApplication::activeModalWidget());
        ASSERT_NE(ouvre, nullptr);
        auto* liste = ouvre->findChild<QTreeWidget*>("ListOuvre");
        ASSERT_EQ(liste->topLevelItemCount(), 1);
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->topLevelItem(0)).center());
        auto* texte = ouvre->findChild<QPlainTextEdit*>("RichEdit");
        ASSERT_EQ(texte->toPlainText(), QString::fromUtf8("CAF\xC3\x89\xE2\x98\x95\n\xC3\x89T\xC3\x89"));
        QTest::mouseClick(texte->viewport(), Qt::LeftButton);
        QTest::keyClick(texte, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(texte, Qt::Key_Return);
        QTest::keyClicks(texte, "RAME");
        QTest::mouseClick(ouvre->findChild<QPushButton*>("BSauve"), Qt::LeftButton);
        garde = texte->toPlainText();
        e.messages.reponses.push_back(QMessageBox::Yes);
        QTest::mouseClick(ouvre->findChild<QPushButton*>("BNettoie"), Qt::LeftButton);
        QTest::mouseClick(ouvre->findChild<QPushButton*>("BFerme"), Qt::LeftButton);
        if (ouvre->isVisible()) ouvre->reject();
    });
    QTest::mouseClick(e.C<QRadioButton>("RBSource4"), Qt::LeftButton);
    QTest::mouseClick(e.C<QPushButton>("SBPerso"), Qt::LeftButton);
    ASSERT_GE(e.messages.Textes().size(), 1u);
    EXPECT_TRUE(e.messages.Textes()[0].startsWith(QString::fromUtf8("Le texte contient des caract\xC3\xA8res")))
        << e.messages.Textes()[0].toStdString();
    EXPECT_EQ(garde, QString::fromUtf8("CAF\xC3\x89\xE2\x98\x95\n\xC3\x89T\xC3\x89\nRAME")) << "the text stays to be corrected";
    EXPECT_EQ(contenu(), "ETE\r\nRAME\r\n") << "cleaned: the line with the character left out";
    QTest::mouseClick(e.ecran->OKDlg()->CancelBtn, Qt::LeftButton);
}

// "OUI" takes the draw that the change ended off the training display before the further
// options are asked: the dialog shows over an empty rack and empty solution places. "Annuler"
// makes no new list: the ended draw stays as the change left it.
TEST(OptionsPelorn, TirageFiniEffaceAvantLesOptionsSupplementaires) {
    auto rack = [](Entraineur& e) {
        int n = 0;
        for (int i = 1; i <= 15; ++i)
            if (auto* l = e.ecran->findChild<QWidget*>(QStringLiteral("L%1").arg(i)); l != nullptr && l->isVisible()) ++n;
        return n;
    };
    auto tuilesSolutions = [](Entraineur& e) {
        int n = 0;
        for (int k = 1; k <= 21; ++k)
            if (auto* p = e.ecran->findChild<QLabel*>(QStringLiteral("PanS%1").arg(k)); p != nullptr && p->isVisible() && !p->pixmap().isNull()) ++n;
        return n;
    };
    for (const bool oui : {true, false}) {
        SCOPED_TRACE(oui ? "OUI" : "Annuler");
        Entraineur e;
        essais_pelorn::ToucheF5(*e.ecran);
        ASSERT_EQ(e.ecran->Cycle().Tirage(), "AEIMR");
        // The favourites as source: the draw ends, its solutions shown, and the window asks.
        e.C<QRadioButton>("RBSource1")->click();
        ASSERT_TRUE(e.ecran->OKDlg()->isVisible());
        ASSERT_FALSE(e.ecran->Cycle().EnCours());
        EXPECT_EQ(rack(e), 5);
        EXPECT_EQ(tuilesSolutions(e), 4);
        if (!oui) {
            QTest::mouseClick(e.ecran->OKDlg()->CancelBtn, Qt::LeftButton);
            EXPECT_EQ(rack(e), 5);
            EXPECT_EQ(tuilesSolutions(e), 4);
            continue;
        }
        bool vu = false;
        essais_qt::QuandModal<TOKDeb>([&](TOKDeb* d) {
            vu = true;
            EXPECT_TRUE(e.ecran->Cycle().Tirage().empty());
            EXPECT_EQ(rack(e), 0);
            EXPECT_EQ(tuilesSolutions(e), 0);
            QDir().mkpath(QStringLiteral(CAPTURES));
            EXPECT_TRUE(e.ecran->grab().save(QStringLiteral(CAPTURES "/options_supplementaires_sur_tirage_efface.png")));
            QTest::mouseClick(d->SBFerme, Qt::LeftButton);
        });
        QTest::mouseClick(e.ecran->OKDlg()->OKBtn, Qt::LeftButton);
        EXPECT_TRUE(vu);
        EXPECT_EQ(rack(e), 0);
        EXPECT_EQ(tuilesSolutions(e), 0);
        EXPECT_EQ(e.Travail(), (ListeTirages{"ADEIR", "AEEIM", "AEEMR", "AEIM", "AEIMR", "AEMR", "EIMR"}));
    }
}

// The list counters: a list's three numbers, the left count navy, red once used up; while the
// confirmation window is up they read "-" in black; after "OUI" the next-draw button has the focus.
TEST(OptionsPelorn, CompteursPendantLaConfirmation) {
    auto couleur = [](QLabel* l) {
        l->ensurePolished();
        return l->palette().color(QPalette::WindowText);
    };
    auto textes = [](Entraineur& e) {
        return std::vector<std::string>{e.C<QLabel>("STPossible")->text().toStdString(),
                                        e.C<QLabel>("STCherche")->text().toStdString(),
                                        e.C<QLabel>("STRestant")->text().toStdString()};
    };
    using V = std::vector<std::string>;
    {
        // No list prepared.
        Entraineur e([](BlocParametres& b) { b.FixeEntier(champ::NbRestants, 0); });
        EXPECT_EQ(textes(e), (V{"-", "-", "-"}));
        EXPECT_EQ(couleur(e.C<QLabel>("STRestant")), QColor(Qt::red));
        EXPECT_FALSE(e.C<QPushButton>("BCherche")->isEnabled());
    }
    Entraineur e([](BlocParametres& b) {
        b.FixeEntier(champ::NbPossibles, 6);
        b.FixeEntier(champ::NbCherches, 5);
    });
    auto* restant = e.C<QLabel>("STRestant");
    EXPECT_EQ(textes(e), (V{"6", "5", "1"}));
    EXPECT_EQ(couleur(restant), QColor("navy"));
    EXPECT_TRUE(e.C<QPushButton>("BCherche")->isEnabled());
    e.C<QRadioButton>("RBSource1")->click();
    ASSERT_TRUE(e.ecran->OKDlg()->isVisible());
    EXPECT_EQ(textes(e), (V{"-", "-", "-"}));
    EXPECT_EQ(couleur(restant), QColor(Qt::black));
    EXPECT_EQ(e.C<QLabel>("TextMoyenne")->text(), "-");
    EXPECT_EQ(e.C<QLabel>("TextNbMot")->text(), "0");
    for (const char* nom : {"TextMoyenne", "TextNbMot"}) EXPECT_EQ(couleur(e.C<QLabel>(nom)), QColor("lime")) << nom;
    // "Annuler": the counters of the block put back.
    QTest::mouseClick(e.ecran->OKDlg()->CancelBtn, Qt::LeftButton);
    EXPECT_EQ(textes(e), (V{"6", "5", "1"}));
    EXPECT_EQ(couleur(restant), QColor("navy"));
    // "OUI": the favourites of 4 and 5 letters, none searched yet.
    e.C<QRadioButton>("RBSource1")->click();
    e.Valide();
    EXPECT_EQ(textes(e), (V{"7", "0", "7"}));
    EXPECT_EQ(e.ecran->focusWidget(), e.C<QPushButton>("BCherche"));
}

namespace {

// Pixels of `a` that differ from `b` (same size) inside `zone`.
int PixelsDifferents(const QImage& a, const QImage& b, QRect zone) {
    int n = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

QImage Image(QLabel* l) { return l->pixmap().toImage().convertToFormat(QImage::Format_ARGB32); }

}  // namespace

// The samples: the "S" grows with the writing size, takes the colour, and the value's "1" sits
// in the lower right corner only when the values are shown.
TEST(OptionsPelorn, EchantillonsDesCaramels) {
    essais_qt::Application();
    BlocParametres b;
    b.FixeEntier(champ::Couleur, 0x0000FF);
    b.FixeOctet(champ::AfficheValeurs, 0);
    BlocParametres v = b;
    v.FixeOctet(champ::AfficheValeurs, 1);
    for (bool bois : {true, false}) {
        SCOPED_TRACE(bois ? "bois" : "plastique");
        const QImage fond = FondTuile(bois, kCoteEchantillon).toImage().convertToFormat(QImage::Format_ARGB32);
        const QRect tout(0, 0, kCoteEchantillon, kCoteEchantillon);
        // The value's corner: the bottom right quarter. How far the "S" reaches into it depends on
        // the font found on the machine, so the value is told apart by drawing the sample with
        // and without it.
        const QRect coin(kCoteEchantillon / 2, kCoteEchantillon / 2, kCoteEchantillon / 2, kCoteEchantillon / 2);
        std::array<int, 3> encre{};
        for (int n = 0; n < 3; ++n) {
            SCOPED_TRACE(n);
            const QImage e = EchantillonTuile(b, bois, n).toImage().convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(e.size(), QSize(kCoteEchantillon, kCoteEchantillon));
            encre[n] = PixelsDifferents(e, fond, tout);
            const QImage avecValeur = EchantillonTuile(v, bois, n).toImage().convertToFormat(QImage::Format_ARGB32);
            const int valeur = PixelsDifferents(avecValeur, e, tout);
            EXPECT_GT(valeur, 5) << "the value's 1 only when the values are shown";
            EXPECT_EQ(PixelsDifferents(avecValeur, e, coin), valeur) << "the value in the corner";
            int rouges = 0;
            for (int y = 0; y < e.height(); ++y)
                for (int x = 0; x < e.width(); ++x) {
                    const QColor c = e.pixelColor(x, y);
                    rouges += c.red() > 200 && c.green() < 60 && c.blue() < 60;
                }
            EXPECT_GT(rouges, 20) << "the letter in the block's colour";
        }
        EXPECT_LT(encre[0], encre[1]);
        EXPECT_LT(encre[1], encre[2]);
    }
}

// The material and size samples on the settings tab: a click on one chooses as its radio button
// does, the three size samples follow the material, and a font, colour or value change draws
// them again; choosing what is already chosen rebuilds nothing.
TEST(OptionsPelorn, EchantillonsDeLOngletParametrages) {
    Entraineur e([](BlocParametres& b) {
        b.FixeOctet(champ::Matiere, 1);
        b.FixeOctet(champ::Taille, 1);
    });
    auto attendus = [&e](int n) {
        return EchantillonTuile(e.Bloc(), e.Bloc().Octet(champ::Matiere) == 1, n).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    auto verifie = [&](const char* quand) {
        SCOPED_TRACE(quand);
        for (int n = 0; n < 3; ++n)
            EXPECT_EQ(Image(e.C<QLabel>(("imT" + std::to_string(n)).c_str())), attendus(n)) << n;
        EXPECT_EQ(Image(e.C<QLabel>("imMat1")), FondTuile(true, kCoteEchantillon).toImage().convertToFormat(QImage::Format_ARGB32));
        EXPECT_EQ(Image(e.C<QLabel>("imMat2")), FondTuile(false, kCoteEchantillon).toImage().convertToFormat(QImage::Format_ARGB32));
    };
    e.ecran->findChild<QTabWidget*>()->setCurrentIndex(2);
    verifie("au départ");
    const int avant = e.ecran->OngletEntrainement().TuilesChevalet().NbConstructions();
    QTest::mouseClick(e.C<QLabel>("imMat1"), Qt::LeftButton);
    QTest::mouseClick(e.C<QLabel>("imT1"), Qt::LeftButton);
    EXPECT_EQ(e.ecran->OngletEntrainement().TuilesChevalet().NbConstructions(), avant) << "already chosen";
    QTest::mouseClick(e.C<QLabel>("imMat2"), Qt::LeftButton);
    EXPECT_EQ(e.Bloc().Octet(champ::Matiere), 2);
    EXPECT_TRUE(e.C<QRadioButton>("RBPlastique")->isChecked());
    EXPECT_EQ(e.ecran->OngletEntrainement().TuilesChevalet().NbConstructions(), avant + 1);
    verifie("plastique");
    QTest::mouseClick(e.C<QLabel>("imT0"), Qt::LeftButton);
    EXPECT_EQ(e.Bloc().Octet(champ::Taille), 0);
    EXPECT_TRUE(e.C<QRadioButton>("RB0")->isChecked());
    EXPECT_EQ(e.ecran->OngletEntrainement().TuilesChevalet().NbConstructions(), avant + 2);
    auto* couleur = e.C<QComboBox>("ColorL");
    const int bleu = couleur->findText("Bleu");
    essais_pelorn::ChoisitDansLaListe(couleur, bleu);
    verifie("bleu");
    const bool valeurs = e.Bloc().Octet(champ::AfficheValeurs) != 0;
    QRadioButton* autreChoix = e.C<QRadioButton>(valeurs ? "RBNon" : "RBOui");
    const int avantValeurs = e.ecran->OngletEntrainement().TuilesChevalet().NbConstructions();
    e.C<QRadioButton>(valeurs ? "RBOui" : "RBNon")->click();
    EXPECT_EQ(e.ecran->OngletEntrainement().TuilesChevalet().NbConstructions(), avantValeurs) << "already chosen";
    autreChoix->click();
    EXPECT_EQ(e.Bloc().Octet(champ::AfficheValeurs), valeurs ? 0 : 1);
    verifie("valeurs");
    auto* fonte = e.C<QComboBox>("ComboFonteL");
    int autre = 0;
    while (autre < fonte->count() && fonte->itemText(autre) == fonte->currentText()) ++autre;
    ASSERT_LT(autre, fonte->count());
    essais_pelorn::ChoisitDansLaListe(fonte, autre);
    verifie("autre fonte");
    e.C<QRadioButton>("RBOui")->click();
    EXPECT_EQ(e.Bloc().Octet(champ::AfficheValeurs), 1);
    verifie("avec les valeurs");
    QDir().mkpath(QStringLiteral(CAPTURES));
    EXPECT_TRUE(e.ecran->grab().save(QStringLiteral(CAPTURES "/parametrages_echantillons.png")));
}

namespace {

// The window as the player sees it: each control that shows, with its class, name, place in the
// window and size. The holders of the options pages are left out: they stand where their page
// stands.
std::multiset<std::string> Disposition(QWidget* fenetre) {
    std::multiset<std::string> r;
    for (QWidget* w : fenetre->findChildren<QWidget*>()) {
        if (w->objectName() == "PageComposition" || w->objectName() == "PageSelection") continue;
        if (!w->isVisible()) continue;
        const QPoint p = w->mapTo(fenetre, QPoint(0, 0));
        r.insert(QStringLiteral("%1 %2 %3,%4 %5x%6")
                     .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                     .arg(p.x())
                     .arg(p.y())
                     .arg(w->width())
                     .arg(w->height())
                     .toStdString());
    }
    return r;
}

// The controls the Tab key goes through, in its order from the first source button on.
std::vector<std::string> OrdreTabulation(QWidget* fenetre) {
    std::vector<std::string> r;
    QWidget* debut = fenetre->findChild<QWidget*>(QStringLiteral("RBComplet"));
    QWidget* w = debut;
    do {
        if (!w->objectName().isEmpty() && (w->focusPolicy() & Qt::TabFocus) != 0)
            r.push_back(w->objectName().toStdString());
        w = w->nextInFocusChain();
    } while (w != debut && r.size() < 1000);
    return r;
}

std::string Octets(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

void Remplace(const std::string& chemin, const std::string& octets) {
    std::ofstream(chemin, std::ios::binary | std::ios::trunc) << octets;
}

struct Etats {
    // The controls that show at the first frame; those that show on each options page once the
    // start is done.
    std::multiset<std::string> premiereImage, finale;
    std::vector<std::string> tabulation;
    // Whether the composition page's controls were built, and so measured, before the first frame.
    bool compositionConstruite = false;
};

// A start at the window's designed size: the window as its first frame shows it (the layouts
// asked for by its show done, nothing of what comes after the first frame), then once the rest
// of the start is done.
Etats Lance(Entraineur& e, const TaillesOptionsGardees& garde) {
    Etats r;
    e.ecran = std::make_unique<TEcran>(nullptr, std::function<void(TEcran&)>{}, garde);
    e.ecran->resize(1024, 740);
    e.ecran->show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    r.premiereImage = Disposition(e.ecran.get());
    r.compositionConstruite = e.ecran->findChild<QWidget*>(QStringLiteral("GroupComposition")) != nullptr;
    e.ecran->FinitDemarrage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    r.tabulation = OrdreTabulation(e.ecran.get());
    // Each page of the options, chosen by a click on its tab, as it shows.
    auto* pages = e.C<QTabWidget>("OngletsOptions");
    for (int i : {1, 2, 0}) {
        QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(i).center());
        EXPECT_EQ(pages->currentIndex(), i);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const std::multiset<std::string> page = Disposition(e.ecran.get());
        r.finale.insert(page.begin(), page.end());
    }
    return r;
}

// A first start keeps the sizes; the window of the next start is then shown, its first frame
// still to come.
void OuvreAvecTaillesGardees(Entraineur& e, const TaillesOptionsGardees& garde) {
    Lance(e, garde);
    e.ecran = std::make_unique<TEcran>(nullptr, std::function<void(TEcran&)>{}, garde);
    e.ecran->resize(1024, 740);
    e.ecran->show();
}

}  // namespace

// The pages of the options panel that the first screen does not show are measured at the first
// start and their sizes kept; the next start takes the kept sizes and builds the pages after its
// first frame. The window is laid out, and the Tab key goes, exactly as when they are measured.
TEST(OptionsPelorn, PagesNonMontreesDimensionneesParLesTaillesGardees) {
    Entraineur e;
    const Etats mesurees = Lance(e, {});
    EXPECT_TRUE(mesurees.compositionConstruite);
    const TaillesOptionsGardees garde{e.f / "options.tailles", "empreinte"};
    // Nothing kept: measured as without a place, and kept.
    const Etats premiere = Lance(e, garde);
    EXPECT_TRUE(premiere.compositionConstruite);
    EXPECT_EQ(premiere.premiereImage, mesurees.premiereImage);
    EXPECT_EQ(premiere.finale, mesurees.finale);
    EXPECT_EQ(premiere.tabulation, mesurees.tabulation);
    const std::string gardees = Octets(garde.chemin);
    ASSERT_FALSE(gardees.empty());
    // Kept: the pages wait until the first frame is up, the window is the same.
    const Etats suivante = Lance(e, garde);
    EXPECT_FALSE(suivante.compositionConstruite);
    EXPECT_EQ(suivante.premiereImage, mesurees.premiereImage);
    EXPECT_EQ(suivante.finale, mesurees.finale);
    EXPECT_EQ(suivante.tabulation, mesurees.tabulation);
    EXPECT_EQ(Octets(garde.chemin), gardees);
    // Another fingerprint of the text drawing: measured again.
    EXPECT_TRUE(Lance(e, {garde.chemin, "autre empreinte"}).compositionConstruite);
    e.ecran->close();
}

// A player who chooses the composition page before the first frame finds it whole and working.
TEST(OptionsPelorn, PageChoisieAvantLaPremiereImage) {
    Entraineur e;
    const TaillesOptionsGardees garde{e.f / "options.tailles", "empreinte"};
    OuvreAvecTaillesGardees(e, garde);
    auto* pages = e.C<QTabWidget>("OngletsOptions");
    QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(1).center());
    ASSERT_EQ(pages->currentIndex(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    auto* libre = e.C<QCheckBox>("CheckLibreNb");
    ASSERT_TRUE(libre->isVisible());
    EXPECT_GT(libre->width(), 20);
    const bool avant = libre->isChecked();
    QTest::mouseClick(libre, Qt::LeftButton, {}, QPoint(7, libre->height() / 2));
    EXPECT_NE(libre->isChecked(), avant);
    EXPECT_EQ(e.Bloc().Octet(champ::NbAnaLibre) != 0, !avant);
    QTest::mouseClick(e.ecran->OKDlg()->CancelBtn, Qt::LeftButton);
    e.ecran->close();
}

// Kept sizes are trusted only as kept: a damaged or foreign file is not used (the pages are
// measured and good sizes kept over it); sizes that do not match the pages, under the right
// key, lay the window out for them until the pages are built, then as the pages want.
TEST(OptionsPelorn, TaillesGardeesAbimeesOuFausses) {
    Entraineur e;
    const Etats mesurees = Lance(e, {});
    const TaillesOptionsGardees garde{e.f / "options.tailles", "empreinte"};
    Lance(e, garde);
    const std::string bonnes = Octets(garde.chemin);
    ASSERT_GT(bonnes.size(), 40u);
    std::string grande = bonnes;
    // The last size is the selection page's smallest: a height of 300 pixels, which leaves the
    // solutions less room.
    grande.replace(grande.size() - 4, 4, std::string("\x2C\x01\x00\x00", 4));
    std::string horsBornes = bonnes;
    horsBornes.replace(horsBornes.size() - 4, 4, std::string("\x00\x00\x01\x00", 4));
    std::string autreCle = bonnes;
    autreCle[8 + 4 + 9 + 4] ^= 1;
    struct Cas {
        const char* nom;
        std::string octets;
        bool utilisees;
    };
    const Cas cas[] = {
        {"coupé", bonnes.substr(0, bonnes.size() - 3), false},
        {"vide", "", false},
        {"étranger", std::string(200, 'x'), false},
        {"autre clé", autreCle, false},
        {"hors bornes", horsBornes, false},
        {"octets en trop", bonnes + "z", false},
        {"tailles fausses", grande, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Remplace(garde.chemin, c.octets);
        const Etats etats = Lance(e, garde);
        EXPECT_EQ(etats.compositionConstruite, !c.utilisees);
        if (c.utilisees) {
            EXPECT_NE(etats.premiereImage, mesurees.premiereImage);
        } else {
            EXPECT_EQ(etats.premiereImage, mesurees.premiereImage);
        }
        EXPECT_EQ(etats.finale, mesurees.finale);
        EXPECT_EQ(Octets(garde.chemin), bonnes);
    }
    e.ecran->close();
}

namespace {

// What the controls of the two options pages not shown at start show: values, texts, checked,
// enabled and hidden states.
std::multiset<std::string> EtatPagesOptions(QWidget* fenetre) {
    std::multiset<std::string> r;
    for (const char* groupe : {"GroupComposition", "GroupSelection"}) {
        auto* g = fenetre->findChild<QWidget*>(QString::fromUtf8(groupe));
        EXPECT_NE(g, nullptr) << groupe;
        if (g == nullptr) continue;
        for (QWidget* w : g->findChildren<QWidget*>()) {
            if (w->objectName().isEmpty()) continue;
            QString etat = w->objectName() + QStringLiteral(" %1%2").arg(int(w->isEnabled())).arg(int(w->isHidden()));
            if (auto* l = qobject_cast<QLabel*>(w)) etat += QLatin1Char(' ') + l->text() + QLatin1Char(' ') + l->palette().color(QPalette::WindowText).name();
            if (auto* b = qobject_cast<QAbstractButton*>(w)) etat += QStringLiteral(" %1").arg(int(b->isChecked()));
            if (auto* s = qobject_cast<QSpinBox*>(w)) etat += QStringLiteral(" %1").arg(s->value());
            if (auto* l = qobject_cast<QLineEdit*>(w)) etat += QLatin1Char(' ') + l->text();
            r.insert(etat.toStdString());
        }
    }
    return r;
}

}  // namespace

// The two pages built after the first frame (their sizes kept) show what they would have shown
// built with the window, whatever the player did before: an option changed on the shown page
// with its confirmation still open (the counters wait), then cancelled or confirmed.
TEST(OptionsPelorn, PagesConstruitesApresLaPremiereImageCommeAvec) {
    struct Cas {
        const char* nom;
        std::function<void(Entraineur&)> avant;  // before the first frame
    };
    const Cas cas[] = {
        {"rien", [](Entraineur&) {}},
        {"favoris, confirmation ouverte", [](Entraineur& e) { QTest::mouseClick(e.C<QRadioButton>("RBSource1"), Qt::LeftButton); }},
        {"favoris annulés",
         [](Entraineur& e) {
             QTest::mouseClick(e.C<QRadioButton>("RBSource1"), Qt::LeftButton);
             QTest::mouseClick(e.ecran->OKDlg()->CancelBtn, Qt::LeftButton);
         }},
        {"nouveautés seules confirmées",
         [](Entraineur& e) {
             QTest::mouseClick(e.C<QCheckBox>("CBNouveautes"), Qt::LeftButton, {}, QPoint(7, e.C<QCheckBox>("CBNouveautes")->height() / 2));
             e.Valide({}, false);
         }},
    };
    const auto demarre = [](Entraineur& e, const TaillesOptionsGardees& garde) {
        e.ecran = std::make_unique<TEcran>(nullptr, std::function<void(TEcran&)>{}, garde);
        e.ecran->resize(1024, 740);
        e.ecran->show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // With the window, then after its first frame, from the same files.
        Entraineur avec({}, {"AEIMR", "AEEMR"});
        demarre(avec, {});
        c.avant(avec);
        avec.ecran->FinitDemarrage();
        Entraineur apres({}, {"AEIMR", "AEEMR"});
        const TaillesOptionsGardees garde{apres.f / "options.tailles", "empreinte"};
        Lance(apres, garde);
        demarre(apres, garde);
        ASSERT_EQ(apres.ecran->findChild<QWidget*>(QStringLiteral("CSpinMinAna")), nullptr);
        c.avant(apres);
        EXPECT_EQ(apres.ecran->findChild<QWidget*>(QStringLiteral("CSpinMinAna")), nullptr);
        apres.ecran->FinitDemarrage();
        EXPECT_EQ(apres.Bloc(), avec.Bloc());
        EXPECT_EQ(apres.ecran->OKDlg()->isVisible(), avec.ecran->OKDlg()->isVisible());
        EXPECT_EQ(EtatPagesOptions(apres.ecran.get()), EtatPagesOptions(avec.ecran.get()));
        for (Entraineur* e : {&avec, &apres}) {
            if (e->ecran->OKDlg()->isVisible()) QTest::mouseClick(e->ecran->OKDlg()->CancelBtn, Qt::LeftButton);
            e->ecran->close();
        }
    }
}

// A page built when its tab is chosen, before the first frame or after: what the player sets
// on it by clicks and keys makes the list, is saved at close and shows again at the next start,
// which takes the sizes kept at that close.
TEST(OptionsPelorn, ReglagesDUnePageConstruiteEnregistres) {
    for (const bool avantImage : {true, false}) {
        SCOPED_TRACE(avantImage ? "avant la première image" : "après");
        Entraineur e;
        const TaillesOptionsGardees garde{e.f / "options.tailles", "empreinte"};
        OuvreAvecTaillesGardees(e, garde);
        QApplication::setActiveWindow(e.ecran.get());
        if (!avantImage) e.ecran->FinitDemarrage();
        QTest::mouseClick(e.C<QRadioButton>("RBSource1"), Qt::LeftButton);
        auto* pages = e.C<QTabWidget>("OngletsOptions");
        QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(1).center());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        auto* libre = e.C<QCheckBox>("CheckLibreNb");
        ASSERT_TRUE(libre->isVisible());
        const bool libreAvant = libre->isChecked();
        QTest::mouseClick(libre, Qt::LeftButton, {}, QPoint(7, libre->height() / 2));
        QTest::mouseClick(e.C<QPushButton>("BAvec"), Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), e.C<QLineEdit>("EditAvec"));
        QTest::keyClicks(QApplication::focusWidget(), "e");
        e.Valide();
        if (avantImage) e.ecran->FinitDemarrage();
        EXPECT_EQ(e.Travail(), (ListeTirages{"ADEIR", "AEEIM", "AEEMR", "AEIM", "AEMR"}));
        const BlocParametres bloc = e.Bloc();
        EXPECT_EQ(bloc.Octet(champ::NbAnaLibre) != 0, !libreAvant);
        EXPECT_EQ(bloc.Texte(champ::LettresAvec, 10), "E");
        // Back to the first page: the counters' new texts are laid out on none shown.
        QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(0).center());
        e.ecran->close();
        const std::string gardees = Octets(garde.chemin);
        // Read back: the pages wait for the first frame again, then show what was set.
        e.ecran = std::make_unique<TEcran>(nullptr, std::function<void(TEcran&)>{}, garde);
        e.ecran->resize(1024, 740);
        e.ecran->show();
        EXPECT_EQ(e.ecran->findChild<QWidget*>(QStringLiteral("CheckLibreNb")), nullptr);
        EXPECT_EQ(e.Bloc(), bloc);
        e.ecran->FinitDemarrage();
        EXPECT_EQ(e.C<QCheckBox>("CheckLibreNb")->isChecked(), !libreAvant);
        EXPECT_EQ(e.C<QLineEdit>("EditAvec")->text(), "E");
        e.ecran->close();
        EXPECT_EQ(Octets(garde.chemin), gardees);
    }
}
