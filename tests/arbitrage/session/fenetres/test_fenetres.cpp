// The chronometer window and its settings, the help and about boxes, the autosave, the side
// windows of a played game.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextBrowser>

#include "arbitrage/session/fenetres/a_propos.h"
#include "arbitrage/session/fenetres/aide_annonce.h"
#include "arbitrage/session/fenetres/aide_en_ligne.h"
#include "arbitrage/session/fenetres/apercu_partie.h"
#include "arbitrage/session/fenetres/benjamins.h"
#include "arbitrage/session/fenetres/chronometre.h"
#include "arbitrage/session/fenetres/definitions.h"
#include "arbitrage/session/fenetres/niveau_jeune.h"
#include "arbitrage/session/fenetres/prolongements.h"
#include "arbitrage/session/fenetres/recherche_directe.h"
#include "arbitrage/session/fenetres/reglages_chrono.h"
#include "arbitrage/session/fenetres/choix.h"
#include "arbitrage/session/fenetres/plateau.h"
#include "plateforme/cp1252.h"
#include "plateforme/qt/sons.h"
#include "plateforme/qt/noms_sons.h"
#include "tests/arbitrage/session/fenetres/acces_session.h"
#include "tests/arbitrage/session/fenetres/aides_zozodurad.h"
#include "tests/plateforme/processus_enregistres.h"

namespace {

using namespace essais_zozodurad;
using AideEtAPropos = ProgrammeLance;
using AutoSave = ProgrammeLance;
using Chrono = ProgrammeLance;
using FenetresAnnexes = ProgrammeLance;
using ZoneDeRecherche = ProgrammeLance;

// The seconds are played by calling TChronoTimer by hand, one call for one second, so three
// minutes of counting need no waiting. The bell times are in seconds: 150 is 2:30 and 180 is 3:00.
TEST_F(Chrono, SonneriesArretPauseEtRemiseAZero) {
    essais_qt::SonsEnregistres sons;
    TArbitre& f = l.Fenetre();
    TKrono& k = *f.Annexes().Krono();
    k.chrono.reglages.sonnerie1 = 150;
    k.chrono.reglages.sonnerie2 = 180;
    k.chrono.reglages.rebours = false;
    k.chrono.reglages.muette1 = k.chrono.reglages.muette2 = false;
    AccesSession::ParametresDe(l.Session()).FixeOctet(parametres::champ::kOrdinateurSilencieux, 1);
    f.Chrono().MChronoItemClick();  // F11: shown and started
    EXPECT_TRUE(k.isVisible());
    EXPECT_TRUE(k.Minuterie().isActive());
    EXPECT_EQ(k.bMarche->text(), QString::fromUtf8("Arrêt"));
    // 149 calls bring the count to 2:29, one second short of the first bell, so a bell that rings
    // early is caught as well as one that does not ring.
    for (int i = 0; i < 149; ++i) k.TChronoTimer();
    EXPECT_EQ(std::count(sons.joues.begin(), sons.joues.end(), plateforme::qt::kSonSonnerie1), 0);
    k.TChronoTimer();
    EXPECT_EQ(std::count(sons.joues.begin(), sons.joues.end(), plateforme::qt::kSonSonnerie1), 1);
    EXPECT_EQ(k.textKrono->text(), "2:30 +");
    // The count already stands at 150, so these 30 calls end exactly on 180, where the second bell
    // is due.
    for (int i = 150; i < 180; ++i) k.TChronoTimer();
    EXPECT_EQ(std::count(sons.joues.begin(), sons.joues.end(), plateforme::qt::kSonSonnerie2), 1);
    // Stopped by the second bell, back to 0; the silent computer muted the ticks only.
    EXPECT_FALSE(k.Minuterie().isActive());
    EXPECT_EQ(k.textKrono->text(), "0:00 +");
    EXPECT_EQ(k.bMarche->text(), "Marche");
    EXPECT_EQ(std::count(sons.joues.begin(), sons.joues.end(), plateforme::qt::kSonTick), 0);
    // Pause: nothing at 0; then the count waits and goes on.
    k.BPauseClick();
    // Read before BMarcheClick: a pause at 0 must not start the timer by itself.
    EXPECT_FALSE(k.Minuterie().isActive());
    k.BMarcheClick();
    for (int i = 0; i < 5; ++i) k.TChronoTimer();
    // BPauseClick works as a toggle. The first click stops the timer and keeps the 5 seconds, the
    // second restarts it, and one more tick gives 0:06 rather than 0:01.
    k.BPauseClick();
    EXPECT_EQ(k.bPause->text(), "Reprise");
    EXPECT_FALSE(k.Minuterie().isActive());
    k.BPauseClick();
    EXPECT_EQ(k.bPause->text(), "Pause");
    k.TChronoTimer();
    EXPECT_EQ(k.textKrono->text(), "0:06 +");
    k.BMarcheClick();  // a stop resets
    EXPECT_EQ(k.textKrono->text(), "0:00 +");
    // Closing also records the hidden state in the settings, so the window and reglages.visible
    // have to be checked together.
    k.BFermeClick();
    EXPECT_FALSE(k.isVisible());
    EXPECT_FALSE(k.chrono.reglages.visible);
}

// Records whether a sound was waited for.
class SonsAttendus : public plateforme::qt::ServiceSons {
public:
    // The object installs itself as the service for all sounds as long as it lives. The destructor
    // puts back a null service, not the one that was there before, so two such objects should not
    // overlap.
    SonsAttendus() { plateforme::qt::FixeServiceSons(this); }
    ~SonsAttendus() override { plateforme::qt::FixeServiceSons(nullptr); }
    // Name and wait mode of each sound, in the order of the requests.
    std::vector<std::pair<std::string, plateforme::qt::AttenteSon>> joues;

protected:
    // Nothing is played. The name arrives as a view and is copied into a string, so the list stays
    // valid after the call.
    void JoueFichier(std::string_view nom, plateforme::qt::AttenteSon a) override { joues.emplace_back(nom, a); }
};

// A second bell played with waiting would hold up the window until the sound ends, so the test
// looks at the wait mode requested and not just at the name.
TEST_F(Chrono, LaSecondeSonnerieNeBloquePasLaFenetre) {
    SonsAttendus sons;
    TKrono& k = *l.Fenetre().Annexes().Krono();
    // The values go in by position and depend on the order of the fields in ReglagesChrono. The
    // first two are the bells, at 2 and 3 seconds, so three ticks are enough to reach the second
    // one.
    k.chrono.reglages = {2, 3, false, false, true, false};
    k.BMarcheClick();
    for (int i = 0; i < 3; ++i) k.TChronoTimer();
    // Without this flag the loop would pass when the second bell is missing from the list, since
    // its check would not run at all.
    bool seconde = false;
    for (const auto& [nom, attente] : sons.joues)
        if (nom == plateforme::qt::kSonSonnerie2) {
            seconde = true;
            EXPECT_EQ(attente, plateforme::qt::AttenteSon::Non);
        }
    EXPECT_TRUE(seconde);
    EXPECT_FALSE(k.chrono.EnMarche());
}

// The bells are entered in the wrong order, 3:00 then 2:30, and must come out sorted as 150 and
// 180. The mute mark keeps its place: box 1 is unchecked beside 3:00, and muette1 is true beside
// 150.
TEST_F(Chrono, ReglagesEchangesEtEcrits) {
    essais_qt::GardeModale garde;
    essais_qt::PendantModal([] {
        // The lambda is handed over before the dialog opens, because the call that opens it
        // returns only once it is closed. A failed ASSERT here leaves the lambda, not the test.
        ASSERT_NE(Ouverte<TParChrono>(), nullptr);
        Ouverte<TParChrono>()->boxMin1->setValue(3);
        Ouverte<TParChrono>()->boxSec1->setValue(0);
        Ouverte<TParChrono>()->boxMin2->setValue(2);
        Ouverte<TParChrono>()->boxSec2->setValue(30);
        Ouverte<TParChrono>()->checkBox1->setChecked(false);
        EXPECT_FALSE(Ouverte<TParChrono>()->sb1->isEnabled());
        Ouverte<TParChrono>()->rbRebours->setChecked(true);
        // This click ends the modal dialog and lets ChronoItemClick return, so it has to come
        // after all the entries.
        Ouverte<TParChrono>()->boutonFerme->click();
    });
    l.Fenetre().Chrono().ChronoItemClick();
    const ReglagesChrono& r = l.Fenetre().Annexes().Krono()->chrono.reglages;
    EXPECT_EQ(r.sonnerie1, 150);
    EXPECT_EQ(r.sonnerie2, 180);
    EXPECT_TRUE(r.muette1);
    EXPECT_TRUE(r.rebours);
    EXPECT_EQ(l.Fenetre().Annexes().Krono()->windowTitle(), QString::fromUtf8("Sonneries à 2:30 et 3:00"));
    // Written at once into the parameter file.
    const auto octets = essais::LitFichier(d / "Paramètres/LXD 8 Standard.KB7");
    parametres::ParametresPartie p;
    // The bytes are validated into p first. The two checks below mean nothing if that fails, hence
    // the ASSERT.
    ASSERT_EQ(parametres::ValideParametres(octets, p), parametres::ErreurParametres::Aucune);
    EXPECT_EQ(ReglagesChrono::De(p).sonnerie1, 150);
    EXPECT_TRUE(ReglagesChrono::De(p).muette1);
}

TEST_F(AideEtAPropos, LesDeuxBoites) {
    essais_qt::GardeModale garde;
    essais::ProcessusEnregistres processus;
    TArbitre& f = l.Fenetre();
    f.show();
    f.activateWindow();
    // A shortcut reaches its action only in an active window, so Ctrl+F1 must wait for the
    // activation, here up to 30 seconds.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f, 30000));
    // Ctrl+F1 opens the installed page, never a page-not-found text.
    essais_qt::PendantModal([] {
        ASSERT_NE(Ouverte<THelp>(), nullptr);
        EXPECT_EQ(Ouverte<THelp>()->windowTitle(), "Aide en ligne");
        // Only the end of the path is compared, since the folder it is installed under depends on
        // the run.
        EXPECT_TRUE(Ouverte<THelp>()->browser->source().toLocalFile().endsWith("/Aide/Html/Zozodurad.html")) << Ouverte<THelp>()->browser->source().toString().toStdString();
        const QString texte = Ouverte<THelp>()->browser->toPlainText();
        EXPECT_TRUE(texte.contains("F4"));
        EXPECT_FALSE(texte.contains("introuvable") || texte.contains(QString::fromUtf8("pas installée"))) << texte.toStdString();
        // The first opening is maximized: the arbiter restores it, then sizes it.
        Ouverte<THelp>()->showNormal();
        Ouverte<THelp>()->setGeometry(40, 50, 700, 500);
        Controle<QPushButton>(Ouverte<THelp>(), "SBFerme")->click();
    });
    // The key press opens the modal help and comes back after the lambda has closed it, which is
    // why no THelp may be left on the next line.
    QTest::keyClick(&f, Qt::Key_F1, Qt::ControlModifier);
    EXPECT_EQ(Ouverte<THelp>(), nullptr);
    // The help's rectangle is kept for the next opening.
    EXPECT_EQ(l.Session().ReglagesDuProgramme().aide.largeur, 700);
    // The about box links to the page of the configured server, its address shown whole.
    AccesSession::ReglagesDe(l.Session()).serveur = "resultats.club.example";
    essais_qt::PendantModal([&] {
        ASSERT_NE(Ouverte<TVAPropos>(), nullptr);
        EXPECT_EQ(Ouverte<TVAPropos>()->windowTitle(), "A Propos de Kalimbor");
        // The version, or the Windows-1252 error text of an unreadable one, read right.
        const std::string version = l.Session().Version();
        // QString::fromStdString expects UTF-8. A text in Windows-1252 has to be converted first,
        // or its accented letters would be lost in the comparison.
        const std::string lue = plateforme::EstUtf8Valide(version) ? version : plateforme::VersUtf8(version);
        EXPECT_EQ(Ouverte<TVAPropos>()->labVersion->text(), QString::fromUtf8("Version n° ") + QString::fromStdString(lue));
        auto* lien = Controle<QLabel>(Ouverte<TVAPropos>(), "LienVrel");
        EXPECT_EQ(lien->text(), "https://resultats.club.example/kalimbor.php");
        // The label's inner width must be at least the width of its text in its own font,
        // otherwise the end of the address would be cut off.
        EXPECT_GE(lien->contentsRect().width(), lien->fontMetrics().horizontalAdvance(lien->text()));
        // The address asked for by this click is collected in processus and compared once the box
        // is closed.
        QTest::mouseClick(lien, Qt::LeftButton);
        Controle<QPushButton>(Ouverte<TVAPropos>(), "BitBtn1")->click();
    });
    f.findChild<QAction*>("About")->trigger();
    EXPECT_EQ(Ouverte<TVAPropos>(), nullptr);
    EXPECT_EQ(processus.adresses, std::vector<std::string>{"https://resultats.club.example/kalimbor.php"});
}

// The timer's slot is called directly, so the test does not depend on the 10 seconds between two
// saves. The journal receives the file name at each save, which makes it the count of the writes.
TEST_F(AutoSave, SeulementQuandLaPartieAChange) {
    SessionArbitrage& s = l.Session();
    s.journal.clear();
    l.Fenetre().AutoSaveTimer();
    EXPECT_TRUE(s.journal.empty());
    s.Fichiers().partieModifiee = true;
    l.Fenetre().AutoSaveTimer();
    EXPECT_EQ(s.journal, std::vector<std::string>{"Essai.CLP"});
    // The save lowers the flag. That is what makes the third call below write nothing and leaves
    // the journal at one entry.
    EXPECT_FALSE(s.Fichiers().partieModifiee);
    l.Fenetre().AutoSaveTimer();
    EXPECT_EQ(s.journal.size(), 1u);
    // Intervals in milliseconds: an autosave every 10 seconds, a blink every second.
    EXPECT_EQ(l.Fenetre().AutoSave().interval(), 10000);
    EXPECT_EQ(l.Fenetre().Klignote().interval(), 1000);
}

TEST_F(AutoSave, UnEchecEstDitUneFoisEtLaPartieResteEnMemoire) {
    SessionArbitrage& s = l.Session();
    messages.demandes.clear();
    s.journal.clear();
    // A folder that is a file: the save cannot be written.
    s.Fichiers().cheminPartie = d / (std::string(kPartieEssai) + "/Impossible.CLP");
    s.Fichiers().partieModifiee = true;
    l.Fenetre().AutoSaveTimer();
    // The second failure follows the same path as the first but must stay silent, or the arbiter
    // would get a message at each tick of the timer.
    l.Fenetre().AutoSaveTimer();
    ASSERT_EQ(messages.demandes.size(), 1u);
    // The file, its cause in words, and what becomes of the game.
    const QString& texte = messages.demandes[0].texte;
    EXPECT_TRUE(texte.startsWith(QString::fromUtf8("Le fichier « Impossible.CLP » n'a pas pu être enregistré")))
        << texte.toStdString();
    EXPECT_TRUE(texte.contains(QString::fromUtf8("Le dossier n'existe plus"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QString::fromUtf8("La partie reste en mémoire"))) << texte.toStdString();
    EXPECT_TRUE(s.journal.empty());
    // The flag stays up after a failure, so the change still counts as unsaved and a later tick
    // tries again.
    EXPECT_TRUE(s.Fichiers().partieModifiee);
    Partie relue;
    EXPECT_EQ(relue.LitFichier((d / kPartieEssai).c_str()), 0);  // the game file is whole
}

TEST_F(FenetresAnnexes, ApercuProlongementsEtDefinitions) {
    essais_qt::GardeModale garde;
    TArbitre& f = l.Fenetre();
    SessionArbitrage& s = l.Session();
    // A fixed value in place of the clock, so that the draws do not depend on the moment the test
    // runs.
    s.ChoisitHorlogeTirage([] { return int64_t(777); });
    EXPECT_FALSE(f.findChild<QAction*>("VoirPartieItem")->isEnabled());  // nothing played yet
    f.Coups().VoirPartieItemClick();  // F9 at move 0 does nothing
    EXPECT_FALSE(f.Annexes().Party()->isVisible());
    ASSERT_TRUE(JoueUnCoup(s));
    EXPECT_TRUE(f.findChild<QAction*>("VoirPartieItem")->isEnabled());
    ASSERT_TRUE(JoueUnCoup(s));
    // The expected text is in Windows-1252, where C9 is the accented capital E. The T that follows
    // is not a hexadecimal digit, so it ends the escape.
    EXPECT_EQ(s.GraphieAccentuee("ETE"), "\xC9T\xC9");  // the list's display spelling
    EXPECT_EQ(s.GraphieAccentuee("ZZZZ"), "ZZZZ");
    // The overview: one line a move; a click frames the move on the board (origin 4).
    essais_qt::PendantModal([&] {
        TParty* p = f.Annexes().Party();
        EXPECT_EQ(p->listPartie->count(), 2);
        EXPECT_GE(p->height(), 400);
        // Selecting the row in code stands in for the click. Rows and moves share the same index
        // from 0, so row 1 must frame coups[1].
        p->listPartie->setCurrentRow(1);
        EXPECT_TRUE(f.Plateau()->Surcouche()->isVisible());
        EXPECT_EQ(f.Plateau()->Surcouche()->Couleur(), plateforme::qt::CouleurBGR(0xDAA4A2));
        EXPECT_STREQ(f.Plateau()->Surcouche()->SolutionEncadree().mot, s.PartieEnCours().coups[1].solution.mot);
        // A right click below the last move only empties the definitions; on a move, its word.
        p->DefinitionsDuCoup(2);
        EXPECT_EQ(f.Annexes().Def()->boiteDef->count(), 0);
        EXPECT_FALSE(f.Annexes().Def()->isVisible());
        p->DefinitionsDuCoup(0);
        EXPECT_TRUE(f.Annexes().Def()->isVisible());
        EXPECT_GT(f.Annexes().Def()->boiteDef->count(), 0);
        // Hidden again so that the visibility check after the pop-up menu proves that the menu
        // opened the window.
        f.Annexes().Def()->hide();
        p->bFermer->click();
    });
    f.Coups().VoirPartieItemClick();
    // The board's pop-up menu on the first word: its word and the definitions behind it.
    const Solution& premier = s.PartieEnCours().coups[0].solution;
    // The caller owns the menu, and the unique_ptr deletes it at the end of the test.
    std::unique_ptr<QMenu> menu(f.Recherches().PopupGrille(premier.ligne, premier.colonne));
    ASSERT_NE(menu, nullptr);
    // The menu has one action for each direction, since a square may belong to a horizontal and a
    // vertical word. The one to take follows the direction of the move.
    QAction* mot = menu->findChild<QAction*>(premier.direction == kHorizontal ? "MHoriz" : "MVert");
    ASSERT_NE(mot, nullptr);
    EXPECT_TRUE(mot->isVisible());
    EXPECT_TRUE(mot->text().endsWith(QString::fromLatin1(premier.mot).toUpper()));
    mot->trigger();
    EXPECT_TRUE(f.Annexes().Def()->isVisible());
    EXPECT_GT(f.Annexes().Def()->boiteDef->count(), 0);
    f.Annexes().Def()->hide();
    EXPECT_EQ(f.Recherches().PopupGrille(0, 0), nullptr);  // an empty corner has no menu
    // Typing in the definitions window: the completions, the validation button, Escape.
    f.Annexes().Def()->OuvreDef();
    // The keys go where the user's keys go: to the combo box, which holds the focus.
    QComboBox* boite = f.Annexes().Def()->boxSaisie;
    EXPECT_EQ(boite->focusProxy(), nullptr);
    QTest::keyClicks(boite, "maiso");
    // Lower case keys must appear as capitals. At five letters the list offers several completions
    // but the button stays off; the sixth letter makes a word and enables it.
    EXPECT_EQ(f.Annexes().Def()->boxSaisie->currentText(), "MAISO");
    EXPECT_GT(f.Annexes().Def()->boxSaisie->count(), 1);
    EXPECT_FALSE(f.Annexes().Def()->bValideDico->isEnabled());  // not a word
    QTest::keyClicks(boite, "n");
    EXPECT_EQ(f.Annexes().Def()->boxSaisie->currentText(), "MAISON");
    EXPECT_TRUE(f.Annexes().Def()->bValideDico->isEnabled());
    QTest::keyClick(boite, Qt::Key_Escape);
    EXPECT_FALSE(f.Annexes().Def()->isVisible());
    // The definitions of a typed word.
    f.Annexes().Def()->OuvreDef();
    EXPECT_TRUE(f.Annexes().Def()->isVisible());
    f.Annexes().Def()->boxSaisie->setEditText("MAISON");
    f.Annexes().Def()->BValideDicoClick();
    EXPECT_GT(f.Annexes().Def()->boiteDef->count(), 0);
    f.Annexes().Def()->hide();
    // Direct search on the draws of the game.
    essais_qt::PendantModal([&] {
        ASSERT_NE(Ouverte<TSept>(), nullptr);
        // The two moves played above supply at least two draws to choose from.
        EXPECT_GE(Ouverte<TSept>()->septEdit->count(), 2);
        Ouverte<TSept>()->septEdit->setEditText("AEINRST");
        Ouverte<TSept>()->Cherche();
        ASSERT_GT(Ouverte<TSept>()->listSec->count(), 0);
        Ouverte<TSept>()->listSec->setCurrentRow(0);  // a word's first definition line
        EXPECT_EQ(Ouverte<TSept>()->listDef->count(), 1);
        const std::string texte = d / "sept.txt";
        EXPECT_TRUE(Ouverte<TSept>()->EnregistreSous(texte));
        EXPECT_FALSE(essais::LitFichier(texte).empty());
        Ouverte<TSept>()->bFerme->click();
    });
    f.Recherches().RechercheDirecteClick();
    EXPECT_EQ(Ouverte<TSept>(), nullptr);
    // The benjamins of any word.
    essais_qt::PendantModal([] {
        ASSERT_NE(Ouverte<TBenj>(), nullptr);
        Ouverte<TBenj>()->editMot->setEditText("FAIRE");
        Ouverte<TBenj>()->BChercheBClick();
        EXPECT_GT(Ouverte<TBenj>()->listBenj->count(), 0);
        EXPECT_TRUE(Ouverte<TBenj>()->titre->text().startsWith("Benjamins de 1 à"));
        Ouverte<TBenj>()->listBenj->setCurrentRow(0);
        EXPECT_EQ(Ouverte<TBenj>()->listDef->count(), 1);
        Ouverte<TBenj>()->bFermer->click();
    });
    f.Recherches().BenjaminsClick();
    // The announcement help of the rack: its close starts the chronometer.
    ASSERT_TRUE(TireUnCoup(s));
    essais_qt::PendantModal([] {
        // The active modal widget comes as a plain QWidget. The cast gives null if another dialog,
        // or none, is open.
        auto* a = dynamic_cast<TAideTableau*>(QApplication::activeModalWidget());
        ASSERT_NE(a, nullptr);
        EXPECT_FALSE(a->textTirage->text().isEmpty());
        a->bChrono->click();
    });
    f.Chrono().AfficheAideTableau();
    EXPECT_TRUE(f.Annexes().Krono()->chrono.EnMarche());
    EXPECT_TRUE(f.Annexes().Krono()->isVisible());
}

TEST_F(ZoneDeRecherche, LaGrilleEntiereResteCelleDuCoup) {
    essais_qt::GardeModale garde;
    TArbitre& f = l.Fenetre();
    SessionArbitrage& s = l.Session();
    s.ChoisitHorlogeTirage([] { return int64_t(99); });
    ASSERT_TRUE(JoueUnCoup(s));
    // The next rack drawn, not searched.
    ASSERT_TRUE(TireUnCoup(s));
    // A copy, not a reference: the zone search works on the engine's own board, and this is the
    // state it must come back to.
    const Grille avant = s.MoteurDuJeu().grille;
    f.Recherches().TopTopZoneClick(true);
    Quadrimier* q = f.Plateau();
    ASSERT_TRUE(q->SelectionZone());
    QLabel* banniere = f.findChild<QLabel*>("StaticTextSelect");
    EXPECT_TRUE(banniere->isVisible());
    const Geometrie g = q->Geo();
    // Squares are spaced by tailleCase - 1, so neighbours overlap by one pixel. The point lies 4
    // pixels inside the top left corner of the square, which is enough to hit it. Column 10, for
    // example, gives cadre + 10 * (tailleCase - 1) + 4.
    auto centre = [&](int col, int lig) { return QPoint(g.cadre + col * (g.tailleCase - 1) + 4, g.cadre + lig * (g.tailleCase - 1) + 4); };
    std::string titre;
    // Keeps -1 if the window does not open, so the check for more than 0 placements fails in that
    // case too.
    int placements = -1;
    QuandOuverte([] { return static_cast<QWidget*>(Ouverte<TChoix>()); }, [&](QWidget* c) {
        titre = c->windowTitle().toStdString();
        // Read while the results window is still open, before the click that closes it.
        placements = s.NbPlacements(1);
        Controle<QPushButton>(c, "BFerme")->click();
    });
    // The drag runs backwards, from the lower right to the upper left, so the zone must be put in
    // order whatever the starting corner. The release launches the search and returns after the
    // window is closed.
    QTest::mousePress(q, Qt::LeftButton, {}, centre(10, 10));
    QTest::mouseRelease(q, Qt::LeftButton, {}, centre(4, 4));
    EXPECT_EQ(titre, "TOP des TOPS pour le coup n° 2");
    EXPECT_FALSE(banniere->isVisible());
    EXPECT_GT(placements, 0);
    EXPECT_FALSE(q->SelectionZone());
    // The board and the move's saved board are whole again: no square left out of play.
    for (int i = 0; i < kNbCases; ++i) {
        EXPECT_EQ(s.MoteurDuJeu().grille[i].MultMot, avant[i].MultMot) << i;
        // The history counts from 0, so index 1 is move number 2, the one named in the title.
        EXPECT_NE(s.MoteurDuJeu().historique[1][i].MultMot, 0) << i;
    }
    EXPECT_FALSE(s.MoteurDuJeu().topDesTopsAffiche);
}

TEST_F(FenetresAnnexes, ImageDeLaGrilleEtProlongementsDuTop) {
    TArbitre& f = l.Fenetre();
    SessionArbitrage& s = l.Session();
    s.ChoisitHorlogeTirage([] { return int64_t(4242); });
    ASSERT_TRUE(JoueUnCoup(s));
    // The picture holds every tile, whatever move is displayed.
    const std::string image = d / "grille.bmp";
    ASSERT_TRUE(f.Fichiers().EnregistreImageGrille(QString::fromStdString(image)));
    EXPECT_EQ(messages.demandes.back().texte,
              QString::fromUtf8("L'image de la grille est enregistrée dans le fichier : ") + QString::fromStdString(image));
    // Read back from the disk, which proves a valid image of the board's full size and not just a
    // file that exists.
    QImage lue(QString::fromStdString(image));
    EXPECT_EQ(lue.size(), f.Plateau()->size());
    // The folder "absent" does not exist, so the write must fail and be reported by the return
    // value.
    EXPECT_FALSE(f.Fichiers().EnregistreImageGrille(QString::fromStdString(d / "absent/grille.bmp")));
    // The extensions of a top of the next move: a right click below the last line only clears
    // the definitions; the frame's buttons are there.
    ASSERT_TRUE(TireUnCoup(s));
    ASSERT_FALSE(s.ChercheCoup().has_value());
    TProl* p = f.Annexes().Prol();
    EXPECT_NE(p->findChild<QPushButton*>("BAutre"), nullptr);
    EXPECT_NE(p->findChild<QLabel*>("AvertiBenjamin"), nullptr);
    p->DefinitionsDeLaLigne(5);
    EXPECT_EQ(f.Annexes().Def()->boiteDef->count(), 0);
}

TEST_F(FenetresAnnexes, EncadrementEtClignotement) {
    TArbitre& f = l.Fenetre();
    SessionArbitrage& s = l.Session();
    s.ChoisitHorlogeTirage([] { return int64_t(11); });
    ASSERT_TRUE(JoueUnCoup(s));
    const Solution sol = s.PartieEnCours().coups[0].solution;
    QWidget* surcouche = f.Plateau()->Surcouche();
    // The blink timer off: a framing request changes nothing.
    f.Klignote().stop();
    // Hidden by hand to start from a known state; a refused request must leave it so.
    surcouche->hide();
    EXPECT_FALSE(f.Affichage().Encadre(sol, int(OrigineCadre::Choix), true));
    EXPECT_FALSE(surcouche->isVisible());
    f.Klignote().start();
    ASSERT_TRUE(f.Affichage().Encadre(sol, int(OrigineCadre::Choix), true));
    EXPECT_TRUE(surcouche->isVisible());
    const Rectangle r = RectangleEncadrement(f.Plateau()->Geo(), sol);
    // The rectangle is relative to the board while the overlay's geometry is relative to its
    // parent, so the board's own position has to be added.
    EXPECT_EQ(surcouche->geometry(), QRect(f.Plateau()->x() + r.x, f.Plateau()->y() + r.y, r.largeur, r.hauteur));
    // One second shows the frame, the next hides it.
    f.KlignoteTimer();
    EXPECT_FALSE(surcouche->isVisible());
    f.KlignoteTimer();
    EXPECT_TRUE(surcouche->isVisible());
    // The chronometer button only on a wide window.
    f.resize(820, 640);
    // The resize is handled in the event loop, so the pending events must run before the button's
    // visibility is read.
    QApplication::processEvents();
    EXPECT_FALSE(f.findChild<QAction*>("TBChrono")->isVisible());
    f.resize(1200, 800);
    QApplication::processEvents();
    EXPECT_TRUE(f.findChild<QAction*>("TBChrono")->isVisible());
}

TEST_F(FenetresAnnexes, DixCoupsJoues) {
    SessionArbitrage& s = l.Session();
    s.ChoisitHorlogeTirage([] { return int64_t(31415); });
    int posees = 0;
    for (int i = 0; i < 10; ++i) {
        // Held by value, because the move changes the engine's board in place and the squares are
        // compared before and after.
        auto avant = s.MoteurDuJeu().grille;
        ASSERT_TRUE(JoueUnCoup(s)) << i;
        int n = 0;
        // Counts the squares that this move filled. A rack has seven tiles, so no move can add
        // more.
        for (int k = 0; k < kNbCases; ++k) n += s.MoteurDuJeu().grille[k].Occupee() && !avant[k].Occupee() ? 1 : 0;
        EXPECT_LE(n, 7) << i << " " << s.PartieEnCours().coups[i].solution.mot;
        posees += n;
    }
    int tuiles = 0;
    for (const Case& c : s.MoteurDuJeu().grille.cases) tuiles += c.Occupee() ? 1 : 0;
    // The tiles on the board must equal the sum of those laid move by move. With 5 then 3 laid, 8
    // must be there; fewer would mean that a move had removed some.
    EXPECT_EQ(tuiles, posees);
}

// A single exception gives two messages in a fixed order: its own text first, then the general one
// that ends with the support address. The call must return normally.
TEST(Exceptions, DeuxMessagesEtLeProgrammeContinue) {
    essais_qt::Application();
    essais_qt::MessagesEnregistres messages;
    SignaleException("panne");
    ASSERT_EQ(messages.demandes.size(), 2u);
    EXPECT_EQ(messages.demandes[0].texte, "panne");
    EXPECT_TRUE(messages.demandes[1].texte.startsWith(QString::fromUtf8("Erreur d'exécution imprévue...")));
    EXPECT_TRUE(messages.demandes[1].texte.endsWith(kAdresseAssistance));
}

// These dialogs are built without a main window and without being shown, so their buttons and
// fields are driven directly.
TEST(DialoguesSeuls, NiveauJeuneEtAnnonce) {
    essais_qt::Application();
    Partie p;
    ASSERT_TRUE(AppliqueParametres(p, parametres::ParametresParDefaut()));
    TParJeune j(nullptr, p);
    // The two categories act as presets: the second checks the boxes tested here, the first clears
    // them again. A box may then be changed by hand, as subjonctif is below.
    j.categorie2->click();
    EXPECT_TRUE(j.passeSimple1->isChecked());
    EXPECT_TRUE(j.conditionnel->isChecked());
    EXPECT_TRUE(j.tous->isChecked());
    j.categorie1->click();
    EXPECT_FALSE(j.passeSimple1->isChecked());
    EXPECT_FALSE(j.tous->isChecked());
    j.subjonctif->setChecked(true);
    // Valide carries the state of the boxes over to the game, where 1 stands for a checked box and
    // 0 for an unchecked one.
    j.Valide();
    EXPECT_EQ(p.blocJeune[0], 1);
    EXPECT_EQ(p.blocJeune[3], 1);
    EXPECT_EQ(p.blocJeune[1], 0);
    TAideTableau a(nullptr, "AABE?", 5, 180);
    EXPECT_EQ(a.textTirage->text(), "AABE?");
    EXPECT_FALSE(a.lignes[0]->text().isEmpty());
    // isHidden and not isVisible: the dialog is not shown, so isVisible would be false for every
    // line, including those meant to appear.
    EXPECT_FALSE(a.lignes[3]->isHidden());
    EXPECT_TRUE(a.lignes[4]->isHidden());
    // The last argument is a time in seconds: 180 / 60 gives 3 minutes.
    EXPECT_EQ(a.labChrono->text(), "3 minutes");
}

}  // namespace
