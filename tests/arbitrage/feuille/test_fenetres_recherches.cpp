// The two claim-search windows through their widgets, on a fixture board whose move is searched
// by the engine: the lines they list, the points they give to the sheet's current table, and the
// game's placement counts and move list left as they were. Screenshots go to the build folder.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <cstdlib>

#include "arbitrage/feuille/fenetres/feuille.h"
#include "arbitrage/feuille/fenetres/recherches.h"
#include "arbitrage/modele/generateur.h"
#include "plateforme/ini.h"
#include "plateforme/qt/places.h"
#include "tests/arbitrage/coups/aides_arbitrage.h"
#include "tests/arbitrage/modele/moteur_parties.h"
#include "tests/plateforme/qt/aides_qt.h"
#include "tests/plateforme/qt/textes_coupes.h"

namespace {

using namespace zozodurad;

// The sheet's services with the claim searches answered by the open window.
class Services : public essais_arbitrage::ServicesEnregistres {
public:
    bool RechercheOuverte() const override { return RechercheOuverteFenetre(); }
    int ScoreSelectionRecherche() const override { return ScoreSelectionRechercheFenetre(); }
    bool FermeRecherche() override { return FermeRechercheFenetre(); }
};

struct Banc {
    Banc()
        : graphe(essais::ConstruitGraphe(moteur_essais::ListeEssai())), partie(moteur_essais::NouvellePartie("", moteur_essais::kSacEssai)),
          moteur(CreeMoteur()), reglages(parametres::ParametresParDefaut()), scores(*moteur),
          a(*partie, reglages, scores, services), feuille(a), panneau(feuille),
          recherches(*moteur, *partie, [this] { return graphe.data(); }) {
        plateforme::qt::FixeFichierReglages(dossier + "/essai.ini");
        reglages.FixeOrdinateurSilencieux(0);
        reglages.FixeConfirmationModification(0);
        reglages.FixeRechercheSolos(0);
        partie->nbTables = partie->nbInscrits = 3;
        for (int t = 0; t < 3; ++t) {
            std::snprintf(partie->tables[t].nom, sizeof partie->tables[t].nom, "Joueur %d", t + 1);
            std::snprintf(partie->tables[t].libelleTable, sizeof partie->tables[t].libelleTable, "%d", t + 1);
        }
        moteur_essais::Texte t = moteur_essais::GrilleVide();
        t[7] = ".....SEL.......";
        moteur_essais::PoseTexte(*moteur, *partie, t, graphe.data());
        // Move 1 played (SEL), move 2 drawn, searched and played with its best placement.
        Coup& c0 = partie->coups[0];
        c0.tire = c0.joue = c0.cherche = 1;
        std::snprintf(c0.solution.mot, sizeof c0.solution.mot, "SEL");
        c0.solution.ligne = 7;
        c0.solution.colonne = 5;
        c0.solution.score = 6;
        c0.topCumule = 6;
        partie->coupCourant = 1;
        std::snprintf(partie->coups[1].tirage, kTailleTirage, "%s", "EATRSE?");
        moteur->RecalculeCoup(*partie, 1, graphe.data());
        Coup& c1 = partie->coups[1];
        c1.tire = c1.joue = c1.cherche = 1;
        c1.solution = moteur->resultats[1].solutions[0];
        c1.indexChoisi = 0;
        c1.topCumule = c0.topCumule + c1.solution.score;
        partie->coupCourant = 2;
        partie->coups[2].tire = 1;
        partie->coupAffiche = 1;
        for (int k = 0; k < 3; ++k) partie->tables[k].points[0] = 6;
        a.SelectionneCellule(0, 1);
        feuille.DimensionneFeuille();
        feuille.Rafraichit();
        comptes.Garde(*moteur);
        liste = moteur->resultats[1].solutions;
    }
    ContexteFenetreRecherche Contexte() {
        ContexteFenetreRecherche c;
        c.recherches = &recherches;
        c.partie = partie.get();
        c.feuille = &feuille;
        c.graphe = graphe.data();
        c.place = [this] { return place; };
        c.gardePlace = [this](const fichiers::Rectangle& r) { place = r; };
        c.fermetureAuto = fermetureAuto;
        c.gardeFermeture = [this](bool f) { fermetureAuto = f; };
        return c;
    }
    ~Banc() {
        plateforme::qt::FixeFichierReglages("");
        std::filesystem::remove_all(dossier);
    }
    void VerifieInchange() {
        for (int i = 0; i < kNbCoups; ++i) EXPECT_EQ(moteur->resultats[size_t(i)].nbPlacements, comptes.nb[size_t(i)]);
        for (int i = 0; i < kNbSolutionsCoup; ++i)
            EXPECT_EQ(moteur_essais::DeSolution(moteur->resultats[1].solutions[i]), moteur_essais::DeSolution(liste[i]));
    }
    static QStringList Lignes(QListWidget* l) {
        QStringList r;
        for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
        return r;
    }

    QApplication& app = essais_qt::Application();
    std::string dossier = [] {
        char modele[] = "/tmp/feuille_essaiXXXXXX";
        return std::string(::mkdtemp(modele));
    }();
    essais_qt::SonsEnregistres sons;
    essais_qt::MessagesEnregistres messages;
    fichiers::Rectangle place;  // the windows' place in the settings in memory
    bool fermetureAuto = true;
    std::vector<uint8_t> graphe;
    std::unique_ptr<Partie> partie;
    std::unique_ptr<Moteur> moteur;
    parametres::ParametresPartie reglages;
    ScoresDuMoteur scores;
    Services services;
    Arbitrage a;
    zozodurad::Feuille feuille;
    PanneauDecisions panneau;
    ComptesPlacements comptes;
    ListeSolutions liste;
    ReclamationsSurMoteur recherches;
};

TEST(FenetresRecherches, F2LignesParPrefixePointsEtMessages) {
    Banc b;
    {
        TEf2 f(b.Contexte());
        f.show();
        EXPECT_EQ(essais_qt::TextesCoupes(&f), QStringList());
        auto* mot = f.findChild<QLineEdit*>("SaisieMot");
        auto* liste = f.findChild<QListWidget*>("ListF2");
        // Cleared: the move's own list.
        EXPECT_EQ(liste->count(), std::min(b.moteur->resultats[1].nbPlacements, kNbSolutionsCoup));
        QTest::keyClicks(mot, "se");
        ASSERT_GT(liste->count(), 0);
        for (const QString& l : Banc::Lignes(liste)) EXPECT_TRUE(l.toUpper().startsWith("SE")) << l.toStdString();  // jokers in lower case
        // "+" keeps the word exactly as typed.
        QTest::keyClicks(mot, "L+");
        ASSERT_GT(liste->count(), 0);
        for (const QString& l : Banc::Lignes(liste)) EXPECT_TRUE(l.toUpper().startsWith("SEL ")) << l.toStdString();
        mot->clear();
        QTest::keyClicks(mot, "XQ");
        EXPECT_EQ(Banc::Lignes(liste), QStringList{kLigneMotInconnu});
        mot->clear();
        QTest::keyClicks(mot, "ETETEES");
        EXPECT_EQ(Banc::Lignes(liste), QStringList{kLigneImpossible});
        mot->clear();
        // Points out of reach turn red and search nothing.
        auto* points = f.findChild<QLineEdit*>("SaisieSTop");
        QTest::keyClicks(points, "0");  // ignored on an empty field
        EXPECT_TRUE(points->text().isEmpty());
        QTest::keyClicks(points, "1023");
        EXPECT_EQ(liste->count(), 0);
        points->clear();
        QTest::keyClicks(points, QString::number(b.liste[0].score));
        ASSERT_GT(liste->count(), 0);
        EXPECT_TRUE(liste->item(0)->text().endsWith(QString("%1").arg(b.liste[0].score, 3)));
        f.grab().save("ecran_f2.png");
        points->clear();
        // By reference, typed across (letter first): every line starts on that square.
        const Solution& top = b.liste[0];
        const std::string ref = TexteReference(top);
        auto* champRef = f.findChild<QLineEdit*>("SaisieRef");
        for (char k : ref)
            if (k != ' ') QTest::keyClicks(champRef, QString(QChar(k)));
        ASSERT_GT(liste->count(), 0);
        for (int i = 0; i < b.moteur->nbListeAnnexe && i < kNbSolutionsCoup; ++i) {
            EXPECT_EQ(b.moteur->listeAnnexe[i].ligne, top.ligne);
            EXPECT_EQ(b.moteur->listeAnnexe[i].colonne, top.colonne);
        }
        liste->setCurrentRow(0);
        // Enter on the list gives the selected line's points to table 1, and the window closes.
        QTest::keyClick(liste, Qt::Key_Return);
        EXPECT_EQ(b.partie->tables[0].points[1], b.liste[0].score);
        EXPECT_EQ(b.a.tableCourante, 1);
        EXPECT_FALSE(RechercheOuverteFenetre());
    }
    b.VerifieInchange();
}

TEST(FenetresRecherches, F2ZeroEtFermetureManuelle) {
    Banc b;
    b.fermetureAuto = false;
    TEf2 f(b.Contexte());
    f.show();
    QTest::keyClicks(f.findChild<QLineEdit*>("SaisieMot"), "XQ");
    EXPECT_FALSE(f.findChild<QPushButton*>("BValide")->isEnabled());
    QTest::keyClick(f.findChild<QLineEdit*>("SaisieMot"), Qt::Key_Return);  // on " ------ MOT INCONNU ------": a zero
    EXPECT_EQ(b.partie->tables[0].points[1], 0);
    EXPECT_TRUE(RechercheOuverteFenetre());  // kept open, cleared, titled for the next table
    EXPECT_TRUE(f.findChild<QLineEdit*>("SaisieMot")->text().isEmpty());
    EXPECT_TRUE(f.windowTitle().endsWith("table 2")) << f.windowTitle().toStdString();
    f.close();
    EXPECT_FALSE(RechercheOuverteFenetre());
    b.VerifieInchange();
}

TEST(FenetresRecherches, F12ListeValiditeEtDon) {
    Banc b;
    {
        TEf12 f(b.Contexte());
        f.show();
        auto* mot = f.findChild<QLineEdit*>("SaisieMot");
        auto* liste = f.findChild<QListWidget*>("ListF12");
        QTest::keyClicks(mot, "SEL");
        ASSERT_GT(liste->count(), 0);
        // Every line names SEL; the invalid ones (cross words not in the list) are kept.
        bool invalide = false;
        for (int i = 0; i < liste->count(); ++i) {
            EXPECT_TRUE(liste->item(i)->text().toUpper().startsWith("SEL ")) << liste->item(i)->text().toStdString();
            invalide = invalide || !liste->item(i)->data(Qt::UserRole + 1).toBool();
        }
        EXPECT_TRUE(invalide);
        // The direction filter needs a known word.
        mot->clear();
        QTest::keyClicks(mot, "SXL");
        EXPECT_EQ(Banc::Lignes(liste), QStringList{kLigneMotInconnu});
        f.findChild<QPushButton*>("SpeedButtonVertical")->click();
        ASSERT_EQ(b.messages.demandes.size(), 1u);
        EXPECT_EQ(b.messages.demandes[0].texte,
                  "Vous devez d'abord saisir un Mot valide\navant de pouvoir filtrer dans le sens vertical.");
        mot->clear();
        QTest::keyClicks(mot, "SEL");
        f.findChild<QPushButton*>("SpeedButtonVertical")->click();
        for (int i = 0; i < b.moteur->nbListeAnnexe; ++i) EXPECT_EQ(b.moteur->listeAnnexe[i].direction, kVertical);
        f.grab().save("ecran_f12.png");
        // A valid line's points go to the table; the window always closes.
        int valide = -1;
        for (int i = 0; i < liste->count() && valide < 0; ++i)
            if (liste->item(i)->data(Qt::UserRole + 1).toBool()) valide = i;
        ASSERT_GE(valide, 0);
        liste->setCurrentRow(valide);
        const int score = f.ScoreSelection();
        f.findChild<QPushButton*>("BAvert")->click();
        EXPECT_EQ(b.partie->tables[0].points[1], score);
        EXPECT_EQ(b.partie->tables[0].decisions[1] % 10, 1);  // a warning
        EXPECT_FALSE(RechercheOuverteFenetre());
    }
    b.VerifieInchange();
}

TEST(FenetresRecherches, FeuilleEnCoursDePartie) {
    Banc b;
    b.a.SelectionneCellule(0, 1);
    b.feuille.Rafraichit();
    b.feuille.ToucheSimulee('T');
    b.feuille.ToucheSimulee('A');
    b.feuille.ToucheSimulee('0');
    EXPECT_EQ(b.partie->tables[0].points[1], b.liste[0].score);
    // Every mark of the decision column on move 1, and a modified entry.
    b.partie->tables[0].decisions[0] = 1;
    b.partie->tables[1].decisions[0] = 12;
    b.partie->tables[2].decisions[0] = 25;
    b.partie->tables[2].modifies[0] = 1;
    QWidget fenetre;
    fenetre.resize(1000, 220);
    b.feuille.setParent(&fenetre);
    b.panneau.setParent(&fenetre);
    b.feuille.setGeometry(0, 0, 1000, 130);
    b.panneau.setGeometry(0, 140, 1000, 60);
    fenetre.grab().save("ecran_feuille.png");
    b.feuille.setParent(nullptr);
    b.panneau.setParent(nullptr);
}

}  // namespace

namespace {

// A closed move asks before a search window opens on it; No keeps it closed.
TEST(FenetresRecherches, CoupFermeDemandeConfirmation) {
    Banc b;
    b.partie->coups[0].pointsComplets = 1;
    b.a.SelectionneCellule(0, 0);
    b.feuille.Rafraichit();
    ContexteFenetreRecherche c = b.Contexte();
    c.confirmation = true;
    b.messages.reponses.push_back(QMessageBox::No);
    EXPECT_FALSE(OuvreRecherche(c, true, nullptr));
    ASSERT_EQ(b.messages.demandes.size(), 1u);
    EXPECT_EQ(b.messages.demandes[0].titre, "Modification !");
    EXPECT_FALSE(b.a.modificationConfirmee);
    b.messages.reponses.push_back(QMessageBox::Yes);
    essais_qt::PendantModal([] {
        ASSERT_TRUE(RechercheOuverteFenetre());
        FermeRechercheFenetre();
    });
    EXPECT_TRUE(OuvreRecherche(c, true, nullptr));
    EXPECT_TRUE(b.a.modificationConfirmee);
    EXPECT_FALSE(RechercheOuverteFenetre());
}

// An answer given on a closed move once the change was confirmed: the table's earlier entry is
// cleared through the game's claim searches (its solo and decision gone), the new points and
// warning given, and the cell marked changed by a claim; the other tables keep theirs.
TEST(FenetresRecherches, DonSurUnCoupFermeMarqueLaCaseModifiee) {
    Banc b;
    for (int t = 0; t < 3; ++t) b.partie->tables[t].points[1] = 30;
    b.partie->tables[0].solos[1] = 1;
    b.partie->tables[0].decisions[1] = 12;
    b.partie->coups[1].pointsComplets = 1;
    b.partie->finPartie = 1;  // the last move of a game over: its entries are closed
    b.a.SelectionneCellule(0, 1);
    b.feuille.Rafraichit();
    ContexteFenetreRecherche c = b.Contexte();
    c.confirmation = true;
    b.messages.reponses.push_back(QMessageBox::Yes);
    int score = -1;
    essais_qt::PendantModal([&] {
        TEfRecherche* f = TEfRecherche::Ouverte();
        ASSERT_NE(f, nullptr);
        auto* liste = f->findChild<QListWidget*>("ListF12");
        QTest::keyClicks(f->findChild<QLineEdit*>("SaisieMot"), "SEL");
        for (int i = 0; i < liste->count() && score < 0; ++i)
            if (liste->item(i)->data(Qt::UserRole + 1).toBool()) {
                liste->setCurrentRow(i);
                score = f->ScoreSelection();
            }
        f->findChild<QPushButton*>("BAvert")->click();
    });
    EXPECT_TRUE(OuvreRecherche(c, true, nullptr));
    EXPECT_EQ(b.messages.demandes.size(), 1u);  // the change confirmed
    EXPECT_FALSE(RechercheOuverteFenetre());
    ASSERT_GE(score, 0);
    const Joueur& j = b.partie->tables[0];
    EXPECT_EQ(j.points[1], score);
    EXPECT_EQ(j.solos[1], 0);
    EXPECT_EQ(j.decisions[1] % 10, 1);  // the warning, the earlier decision gone
    EXPECT_EQ(j.modifies[1], 1);
    for (int t = 1; t < 3; ++t) {
        EXPECT_EQ(b.partie->tables[t].points[1], 30) << t;
        EXPECT_EQ(b.partie->tables[t].modifies[1], 0) << t;
    }
}

}  // namespace
