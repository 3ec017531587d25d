// The training tab as a widget of its own: its empty state and wait panel, the definitions of
// the rack's word under the program's pointer, the wait windows of a preparation and of a
// printed list, the sounds switched off and on in the settings tab. Played as a player does:
// keys to the focused widget, clicks and pointer moves on visible widgets.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "pelorn/entrainement/preparation_tirages.h"
#include "pelorn/entrainement/fenetres/options_nouvelle_liste.h"
#include "pelorn/entrainement/fenetres/onglet_entrainement.h"
#include "pelorn/entrainement/reglages.h"
#include "tests/pelorn/entrainement/fenetres/fenetres_montrees.h"
#include "plateforme/qt/impression.h"
#include "tests/pelorn/entrainement/fenetres/joueur_pelorn.h"
#include "tests/plateforme/qt/textes_coupes.h"

using namespace pelorn;
using essais_pelorn::Joueur;

namespace {

// The wait windows that came up: their name when shown; their title and gauge when they went.
struct FenetresAttente : QObject {
    struct Vue {
        std::string nom, titre;
        int jauge = -1, maximum = -1;
    };
    std::vector<Vue> vues;
    FenetresAttente() { qApp->installEventFilter(this); }
    ~FenetresAttente() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = qobject_cast<QWidget*>(o);
        if (w == nullptr || !w->isWindow() || !w->objectName().startsWith(QStringLiteral("Attente"))) return false;
        if (e->type() == QEvent::Show) vues.push_back({w->objectName().toStdString(), {}});
        if (e->type() == QEvent::Hide && !vues.empty()) {
            if (auto* t = w->findChild<QLabel*>(QStringLiteral("LabelTitre"))) vues.back().titre = t->text().toStdString();
            if (auto* j = w->findChild<QProgressBar*>(QStringLiteral("Jauge"))) {
                vues.back().jauge = j->value();
                vues.back().maximum = j->maximum();
            }
        }
        return false;
    }
};

}  // namespace

// Without a draw the solutions show one place, centred, with its caption. The information of a
// new draw is not computed before the draw is on screen: at its first second, out of sight, or, for
// a draw that ends before, at its end, over the wait panel.
TEST(OngletEntrainement, EtatVideEtPanneauDAttente) {
    Joueur j({"AEIMR", "AEIMR"}, 4, [](BlocParametres& b) { b.FixeOctet(champ::AideJeu, 1); });
    auto* solutions = j.C<QGroupBox>("PanelSolutions");
    EXPECT_EQ(solutions->title(), "Cherchez un nouveau tirage");
    auto* place = j.C<QLabel>("PanS1");
    EXPECT_TRUE(place->isVisible());
    EXPECT_EQ(place->text(), "Tirage inconnu");
    EXPECT_FALSE(j.C("PanS2")->isVisible()) << "no second box at the left edge";
    EXPECT_NEAR(place->geometry().center().x(), solutions->width() / 2, 2);
    auto* attente = j.C<QLabel>("PanAttend");
    bool montreePendantLeCalcul = false;
    auto* origines = j.C<QTreeWidget>("TreeViewO");
    QObject::connect(origines->model(), &QAbstractItemModel::rowsInserted, origines,
                     [&] { montreePendantLeCalcul = montreePendantLeCalcul || attente->isVisible(); });
    // Abandoned before its first second: the information comes with the end of the draw.
    j.Touche(Qt::Key_F5);
    ASSERT_TRUE(j.Cycle().EnCours());
    EXPECT_EQ(origines->topLevelItemCount(), 0);
    EXPECT_FALSE(attente->isVisible());
    j.Touche(Qt::Key_Escape);
    ASSERT_FALSE(j.Cycle().EnCours());
    EXPECT_TRUE(j.C("PanInfos")->isVisible());
    EXPECT_GT(origines->topLevelItemCount(), 0);
    EXPECT_TRUE(montreePendantLeCalcul);
    EXPECT_FALSE(attente->isVisible());
    EXPECT_EQ(attente->y(), j.C("BFavori")->y()) << "at the height of the favourites button";
    // The next draw empties the trees of the last one, then fills them at its first second,
    // without a panel over the rack the player reads.
    montreePendantLeCalcul = false;
    j.Touche(Qt::Key_Return);
    ASSERT_TRUE(j.Cycle().EnCours());
    EXPECT_EQ(origines->topLevelItemCount(), 0);
    j.ecran->OngletEntrainement().ChronoTimer();
    EXPECT_GT(origines->topLevelItemCount(), 0);
    EXPECT_FALSE(montreePendantLeCalcul);
    EXPECT_FALSE(j.C("PanInfos")->isVisible()) << "the options stay during the draw";
}

// A rack that shows a word (a two-anagram draw shown as one of them) gives that word's
// definitions when the pointer comes over it, under the program's own pointer; a rack of letters
// in alphabetical order gives nothing and keeps the usual pointer.
TEST(OngletEntrainement, LePointeurSurLeChevaletDefinitSonMot) {
    for (const int ordreAlpha : {0, 1}) {
        SCOPED_TRACE(ordreAlpha);
        Joueur j({"EIMR", "EIMR"}, 4, [ordreAlpha](BlocParametres& b) {
            b.FixeOctet(champ::OrdreAlpha, static_cast<uint8_t>(ordreAlpha));
            b.FixeOctet(champ::LongueurMin, 4);
            b.FixeOctet(champ::LongueurMax, 4);
        });
        j.Touche(Qt::Key_F5);
        ASSERT_TRUE(j.Cycle().EnCours());
        auto* definitions = j.C<QListWidget>("ListDef");
        ASSERT_FALSE(definitions->isVisible());
        auto* tuile = j.C("L2");
        QTest::mouseMove(tuile, tuile->rect().center());
        QApplication::processEvents();
        EXPECT_EQ(definitions->isVisible(), ordreAlpha == 0);
        if (ordreAlpha == 0) {
            EXPECT_EQ(j.C("PanHautJeu")->cursor().shape(), Qt::BitmapCursor);
        } else {
            EXPECT_NE(j.C("PanHautJeu")->cursor().shape(), Qt::BitmapCursor);
        }
        EXPECT_EQ(j.C("PanS1")->cursor().shape(), Qt::BitmapCursor) << "the program's pointer over the solutions";
        EXPECT_EQ(QApplication::focusWidget(), j.C("Edit")) << "the answer keeps the keyboard";
    }
}

// "OUI" prepares the new list under the wait window "Préparation du fichier"; the files tab then
// sizes its run lists for the longest length chosen.
TEST(OngletEntrainement, PreparationSousSaFenetreDAttente) {
    Joueur j({"AEIMR", "AEIMR"}, 4, [](BlocParametres& b) { b.FixeOctet(champ::LongueurMax, 14); },
             {"AEIMR", "EIMR"});
    FenetresAttente attentes;
    j.Clique("RBSource1");
    ASSERT_TRUE(j.ecran->OKDlg()->isVisible());
    EXPECT_TRUE(attentes.vues.empty()) << "an option change only counts";
    // A saved list as the source: the further options come first, closed by their button.
    essais_qt::QuandModal<TOKDeb>([](TOKDeb* d) { QTest::mouseClick(d->SBFerme, Qt::LeftButton); });
    j.Clique(j.ecran->OKDlg()->OKBtn);
    ASSERT_EQ(attentes.vues.size(), 1u);
    EXPECT_EQ(attentes.vues[0].nom, "Attente");
    EXPECT_EQ(attentes.vues[0].titre, "Pr\xC3\xA9paration du fichier");
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_NE(w->objectName(), "Attente") << "freed with its task";
    j.Onglet(4);
    for (const char* liste : {"ListTravail", "ListRate_T", "ListTrouve_T"})
        EXPECT_EQ(j.C(liste)->font().pointSize(), TailleFonteListes(14)) << liste;
    EXPECT_EQ(j.C("ListFavori")->font().pointSize(), 12) << "the saved lists keep theirs";
    // A list printed with its solutions: loaded and searched under the gauge.
    attentes.vues.clear();
    plateforme::qt::FixeImpressionPdf(QString::fromStdString(j.f / "liste.pdf"));
    j.messages.reponses.push_back(QMessageBox::No);
    j.ecran->ImprimeListe(1, true);
    ASSERT_FALSE(attentes.vues.empty());
    EXPECT_EQ(attentes.vues[0].nom, "AttenteImp");
    EXPECT_EQ(attentes.vues[0].titre, "Recherche des solutions");
    EXPECT_EQ(attentes.vues[0].jauge, 2);
    EXPECT_EQ(attentes.vues[0].maximum, 2);
    plateforme::qt::FixeImpressionPdf({});
}

// The sounds switched off by "Silence" or by the speed button beside the group, which greys while
// the silence is on; "Sons activés" brings them back. A refused letter then beeps or not.
TEST(OngletEntrainement, SilenceEtSons) {
    Joueur j({"AEIMR", "AEIMR", "AEIMR"});
    j.Onglet(2);
    auto* bouton = j.C<QToolButton>("SBSilence");
    j.Clique("RBSons");
    EXPECT_EQ(j.ecran->Parametres().bloc.Octet(champ::Silence), 0);
    EXPECT_TRUE(bouton->isEnabled());
    j.Clique(bouton);
    EXPECT_TRUE(j.C<QRadioButton>("RBSilence")->isChecked());
    EXPECT_EQ(j.ecran->Parametres().bloc.Octet(champ::Silence), 1);
    EXPECT_FALSE(bouton->isEnabled());
    j.Onglet(0);
    j.Touche(Qt::Key_F5);
    j.Tape("z");
    EXPECT_EQ(j.Bips(), 0);
    j.Onglet(2);
    j.Clique("RBSons");
    EXPECT_EQ(j.ecran->Parametres().bloc.Octet(champ::Silence), 0);
    EXPECT_TRUE(bouton->isEnabled());
    j.Onglet(0);
    j.Tape("z");
    EXPECT_EQ(j.Bips(), 1);
}

// The score box shows the level played and its seconds per word, and follows a change of level
// on the settings tab.
TEST(OngletEntrainement, LeNiveauEtSesSecondesSousLeScore) {
    Joueur j({"AEIMR"});
    auto* niveau = j.C<QLabel>("PanNiveau");
    ASSERT_NE(niveau, nullptr);
    EXPECT_TRUE(niveau->isVisible());
    EXPECT_EQ(niveau->parentWidget(), j.C("PanHigh"));
    EXPECT_EQ(niveau->text(), "Champion 6s");
    j.Onglet(2);
    j.Clique("RBNiveau1");
    j.Onglet(0);
    EXPECT_TRUE(niveau->isVisible());
    EXPECT_EQ(niveau->text(), "Amateur 25s");
}

// The options panel's captions whole at the window's smallest size and at 1024 x 740: the
// composition of the draws, and the captions of saved lists that hold draws; the favourites'
// button whole whichever it is (adding to them, or, on the favourites, removing from them).
TEST(OngletEntrainement, AucunTexteCoupeAuxPetitesTailles) {
    for (const uint8_t source : {0, 1}) {
        SCOPED_TRACE(source == 0 ? "fichiers préparés" : "favoris");
        Joueur f({"AEIMR", "AEIMR"}, 4, [source](BlocParametres& b) { b.FixeOctet(champ::Source, source); },
                 {"AEIMR", "EIMR", "AEIMRS", "ABEILLR"});
        for (const QSize taille : {QSize(1, 1), QSize(1024, 740)}) {
            f.ecran->resize(taille);
            SCOPED_TRACE(f.ecran->width());
            EXPECT_EQ(essais_qt::TextesCoupes(f.ecran.get()), QStringList());
        }
    }
    Joueur j({"AEIMR", "AEIMR"}, 4, {}, {"AEIMR", "EIMR", "AEIMRS", "ABEILLR"});
    // The information panel that replaces the options at a draw's end.
    j.Touche(Qt::Key_F5);
    j.Touche(Qt::Key_Escape);
    ASSERT_FALSE(j.Cycle().EnCours());
    ASSERT_TRUE(j.C("PanInfos")->isVisible());
    EXPECT_EQ(essais_qt::TextesCoupes(j.ecran.get()), QStringList());
    // The tab asks for the room its options need: the window never gets smaller than that.
    auto* onglet = j.C("TabJeu");
    j.ecran->resize(1, 1);
    QApplication::processEvents();
    EXPECT_GE(onglet->width(), onglet->minimumWidth());
    EXPECT_GE(onglet->height(), onglet->minimumHeight());
    EXPECT_GE(j.C("PanOptions")->height(), j.C("PanOptions")->minimumSizeHint().height());
}

// However large the window, the lower panels follow it: the options panel, and the information
// panel in its place after a draw, reach down to the tabs' bottom margin; under the tabs only the
// band of the hints and definitions, down to the window's bottom.
TEST(OngletEntrainement, LesPanneauxDuBasSuiventLaFenetre) {
    Joueur j({"AEIMR", "AEIMR"});
    QWidget* fenetre = j.ecran.get();
    auto haut = [&](QWidget* w) { return w->mapTo(fenetre, QPoint(0, 0)).y(); };
    auto bas = [&](QWidget* w) { return haut(w) + w->height(); };
    for (const bool maximisee : {true, false}) {
        if (maximisee) {
            fenetre->showMaximized();
        } else {
            fenetre->showNormal();
            fenetre->resize(1920, 1061);
        }
        QApplication::processEvents();
        SCOPED_TRACE(fenetre->height());
        ASSERT_EQ(fenetre->isMaximized(), maximisee);
        auto* bande = j.C("PanBas");
        EXPECT_EQ(bas(bande), fenetre->height());
        // The tab's bottom margin, the frame of the tabs and the gap before the band.
        EXPECT_LE(haut(bande) - bas(j.C("PanOptions")), 20);
        EXPECT_EQ(bas(j.C("PanOptions")), bas(j.C("PanInfos")));
    }
    j.Touche(Qt::Key_F5);
    j.Touche(Qt::Key_Escape);
    ASSERT_TRUE(j.C("PanInfos")->isVisible());
    EXPECT_LE(haut(j.C("PanBas")) - bas(j.C("PanInfos")), 20);
}

namespace {

// Where a spin box's up arrow is drawn.
QPoint FlecheHaut(QSpinBox* s) {
    QStyleOptionSpinBox o;
    o.initFrom(s);
    o.rect = s->rect();
    o.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
    o.buttonSymbols = s->buttonSymbols();
    o.frame = s->hasFrame();
    o.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    return s->style()->subControlRect(QStyle::CC_SpinBox, &o, QStyle::SC_SpinBoxUp, s).center();
}

}  // namespace

// An option changed during a draw ends the draw and the session, the pseudo of a session with
// words refused by Escape: the options stay in view for the change (the draw's information does
// not take their place), and the score shows a session to come, "0" words and no mean, before
// and after "OUI", never the session ended.
TEST(OngletEntrainement, UnChangementDOptionsPendantUnTirage) {
    struct Cas {
        const char* nom;
        uint8_t source;
        const char* mot;  // typed before the change, or none
        std::function<void(Joueur&)> change;
    };
    const Cas cas[] = {
        {"les favoris choisis après un mot", 0, "aimer", [](Joueur& j) { j.Clique("RBSource1"); }},
        {"la longueur maximale augmentée sans mot", 1, nullptr,
         [](Joueur& j) {
             auto* longMax = j.C<QSpinBox>("LongMax");
             j.Clique(longMax);  // its page of the options shown first
             j.Clique(longMax, FlecheHaut(longMax));
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Joueur j({"AEIMR", "AEIMR", "AEIMR"}, 4, [&c](BlocParametres& b) { b.FixeOctet(champ::Source, c.source); },
                 {"AEIMR", "AEEMR"});
        j.Touche(Qt::Key_F5);
        ASSERT_TRUE(j.Cycle().EnCours());
        auto pseudo = std::make_shared<bool>(false);
        if (c.mot != nullptr) {
            j.Tape(c.mot);
            ASSERT_EQ(j.ecran->Parametres().bloc.Entier(champ::MotsSession), 1);
            // The pseudo refused by Escape: the session ends unrecorded.
            essais_qt::QuandModal<TSaisieHigh>([pseudo](TSaisieHigh* d) {
                *pseudo = true;
                QTest::keyClick(essais_pelorn::CibleClavier(*d), Qt::Key_Escape);
            });
        }
        const int longueurMax = j.ecran->Parametres().bloc.Octet(champ::LongueurMax);
        c.change(j);
        EXPECT_EQ(*pseudo, c.mot != nullptr) << "the pseudo of the session's words";
        ASSERT_FALSE(j.Cycle().EnCours());
        ASSERT_TRUE(j.ecran->OKDlg()->isVisible());
        EXPECT_EQ(j.ecran->Parametres().bloc.Entier(champ::MotsSession), 0);
        auto score = [&j] {
            return std::vector<std::string>{j.C<QLabel>("TextNbMot")->text().toStdString(),
                                            j.C<QLabel>("TextMoyenne")->text().toStdString()};
        };
        const std::vector<std::string> attendu = {"0", "-"};
        EXPECT_TRUE(j.C("PanOptions")->isVisible());
        EXPECT_FALSE(j.C("PanInfos")->isVisible()) << "the draw's information in place of the options";
        EXPECT_EQ(score(), attendu);
        essais_qt::QuandModal<TOKDeb>([](TOKDeb* d) { QTest::mouseClick(d->SBFerme, Qt::LeftButton); });
        j.Clique(j.ecran->OKDlg()->OKBtn);
        ASSERT_FALSE(j.ecran->OKDlg()->isVisible());
        EXPECT_EQ(j.ecran->Parametres().bloc.Octet(champ::Source), 1);
        EXPECT_EQ(j.ecran->Parametres().bloc.Octet(champ::LongueurMax), longueurMax + (c.mot == nullptr ? 1 : 0));
        EXPECT_TRUE(j.C("PanOptions")->isVisible());
        EXPECT_FALSE(j.C("PanInfos")->isVisible());
        EXPECT_EQ(score(), attendu) << "the session ended is shown again";
    }
}

// Started on a personal file that can no longer be read (gone, or a folder in its place), its
// list not searched yet: the player is told there is no draw, the counters show none and the
// next-draw button cannot be pressed.
TEST(OngletEntrainement, FichierPersonnelInutilisableAuDemarrage) {
    for (const bool dossier : {false, true}) {
        SCOPED_TRACE(dossier ? "un dossier à sa place" : "supprimé");
        Joueur j({"AEIMR", "AEEMR"}, 4, [](BlocParametres& b) {
            b.FixeOctet(champ::Source, static_cast<uint8_t>(SourceTirages::Perso));
            b.FixeEntier(champ::NbCherches, 0);
            b.FixeEntier(champ::NbPossibles, 2);
        });
        j.Ferme();
        const std::string perso = j.f / "Trivo/Perso/utf8.txt";
        std::filesystem::create_directories(j.f / "Trivo/Perso");
        if (dossier) std::filesystem::create_directories(perso);
        ReglagesPelorn r = LitReglages(j.f / "Pelorn.ini", j.f.Dossier(), 740, 1024);
        r.repertoirePerso = j.f / "Trivo/Perso";
        r.fichierPerso = perso;
        ASSERT_TRUE(EcritReglages(j.f / "Pelorn.ini", r));
        j.messages.demandes.clear();
        j.Demarre();
        const std::vector<QString> textes = j.messages.Textes();
        EXPECT_NE(std::find(textes.begin(), textes.end(), QString::fromUtf8("Pas de solution. Modifiez vos param\xC3\xA8tres !")),
                  textes.end());
        for (const char* compteur : {"STPossible", "STCherche", "STRestant"}) EXPECT_EQ(j.C<QLabel>(compteur)->text(), "-") << compteur;
        EXPECT_FALSE(j.C("BCherche")->isEnabled());
        j.Touche(Qt::Key_F5);
        EXPECT_FALSE(j.Cycle().EnCours());
    }
}
