// The research tab and the high-score lists as a player uses them: keys to the focused widget,
// clicks on visible widgets, dialogs answered as a person answers them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "pelorn/entrainement/liste_scores.h"
#include "pelorn/entrainement/reglages.h"
#include "pelorn/entrainement/scores.h"
#include "plateforme/fichiers.h"
#include "plateforme/qt/impression.h"
// The real install first: its helpers name the logic's list writer.
#include "tests/pelorn/entrainement/fenetres/programme_pelorn.h"
#include "tests/pelorn/entrainement/fenetres/joueur_pelorn.h"
#include "tests/outils/aides_essais.h"
#include "tests/plateforme/donnees_installees.h"
#include "tests/plateforme/echec_ecriture.h"
#include "tests/plateforme/qt/dialogues_essai.h"

using namespace pelorn;
using essais_pelorn::Joueur;

namespace {

std::string Contenu(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The lines of a section of a saved research: those after its count line, up to the next rule.
std::vector<std::string> Section(const std::string& texte, const std::string& debutCompte) {
    std::vector<std::string> lignes;
    std::istringstream s(texte);
    std::string l;
    bool dedans = false;
    while (std::getline(s, l)) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (l.rfind(debutCompte, 0) == 0) {
            dedans = true;
            continue;
        }
        if (dedans && l.rfind("-----", 0) == 0) break;
        if (dedans && l != " " && !l.empty()) lignes.push_back(l);
    }
    return lignes;
}

// Saves the research shown through "Sauver": the dialog answered by the name typed in its field,
// then the layout question answered `reponse`. The dialog's title and starting folder are kept.
struct Sauvegarde {
    QString titre, depart;
};
Sauvegarde Sauve(Joueur& j, const std::string& chemin, QMessageBox::StandardButton reponse) {
    Sauvegarde s;
    essais_qt::QuandModal<QFileDialog>(
        [&](QFileDialog* d) {
            s.titre = d->windowTitle();
            s.depart = d->directory().absolutePath();
            essais_qt::TapeNomDeFichier(d, QString::fromStdString(chemin));
        },
        QStringLiteral("SaveTxt"));
    j.messages.reponses.push_back(reponse);
    j.Clique("SBSauve");
    return s;
}

}  // namespace

// "Sauver" asks for the file in the text files' folder, then whether the lists go in columns or
// as a listing; the folder chosen is the next save's starting folder and reaches the settings.
TEST(RechercheJoueur, SauvegardeEnColonnesOuEnListing) {
    Joueur j({"AEIMR"});
    const std::string txt = j.f / "Fichiers TXT";
    const std::string ailleurs = j.f / "Ailleurs";
    std::filesystem::create_directories(txt);
    std::filesystem::create_directories(ailleurs);
    j.Onglet(1);
    j.Tape("aimer");
    j.Touche(Qt::Key_Return);
    ASSERT_TRUE(j.C<QPushButton>("SBSauve")->isEnabled());

    const Sauvegarde colonnes = Sauve(j, ailleurs + "/colonnes", QMessageBox::Yes);
    EXPECT_EQ(colonnes.titre, QString::fromUtf8("Donnez un nom au fichier et cliquez sur \xC2\xAB" "Enregistrer\xC2\xBB"));
    EXPECT_EQ(colonnes.depart, QDir(QString::fromStdString(txt)).absolutePath());
    ASSERT_FALSE(j.messages.demandes.empty());
    const plateforme::qt::DemandeMessage& q = j.messages.demandes.back();
    EXPECT_EQ(q.titre, "Choix de la mise en forme");
    EXPECT_EQ(q.texte, QString::fromUtf8("Si vous d\xC3\xA9sirez une mise en colonne, cliquez sur \xC2\xAB" "OUI\xC2\xBB\n\n"
                                         "Si vous pr\xC3\xA9" "f\xC3\xA9rez le format listing, cliquez sur \xC2\xAB" "NON\xC2\xBB\n\n"));
    EXPECT_EQ(q.icone, plateforme::qt::IconeMessage::Question);
    EXPECT_EQ(q.boutons, QMessageBox::Yes | QMessageBox::No);

    // The second save starts where the first one wrote.
    const Sauvegarde listing = Sauve(j, "listing", QMessageBox::No);
    EXPECT_EQ(listing.depart, QDir(QString::fromStdString(ailleurs)).absolutePath());

    // The default extension is added; the contained words (AIMER holds several) are spread over
    // columns joined by tabs in the first file, one a line in the second.
    const std::string enColonnes = Contenu(ailleurs + "/colonnes.TXT");
    const std::string enListing = Contenu(ailleurs + "/listing.TXT");
    const auto contenusColonnes = Section(enColonnes, "Mots contenus : ");
    const auto contenusListing = Section(enListing, "Mots contenus : ");
    ASSERT_GT(contenusListing.size(), 2u);
    EXPECT_LT(contenusColonnes.size(), contenusListing.size());
    EXPECT_NE(contenusColonnes.front().find('\t'), std::string::npos) << contenusColonnes.front();
    for (const std::string& l : contenusListing) EXPECT_EQ(l.find('\t'), std::string::npos) << l;
    // Both carry the same header and solutions.
    EXPECT_EQ(enColonnes.substr(0, enColonnes.find("-----")), enListing.substr(0, enListing.find("-----")));

    j.Ferme();
    const ReglagesPelorn r = LitReglages(j.f / "Pelorn.ini", j.f.Dossier(), 740, 1024);
    EXPECT_EQ(r.repertoireTXT, ailleurs + "/");
}

namespace {

// Records of level `niveau`, one per pseudo, 5 letters.
void EcritScores(const std::string& chemin, int niveau, const std::vector<std::string>& pseudos) {
    int mots = 10;
    for (const std::string& p : pseudos) {
        FicheScore s;
        s.niveau = static_cast<uint8_t>(niveau);
        s.mots = mots++;
        s.secondes = 20;
        s.longueur = 5;
        s.pseudo = p;
        s.chrono = 6;
        ASSERT_TRUE(AjouteScoreFichier(chemin, s));
    }
}

// The message boxes recorded, with what the window showed at the moment each was asked.
struct MessagesEtEtat : essais_qt::MessagesEnregistres {
    std::function<int()> etat;
    std::vector<int> etats;
    QMessageBox::StandardButton Affiche(const plateforme::qt::DemandeMessage& d) override {
        if (etat) etats.push_back(etat());
        return MessagesEnregistres::Affiche(d);
    }
};

void CliqueOnglet(Joueur& j, QTabWidget* onglets, int i) {
    j.Clique(onglets->tabBar(), onglets->tabBar()->tabRect(i).center());
    ASSERT_EQ(onglets->currentIndex(), i);
}

}  // namespace

// The deletion mode puts its buttons in the place of the length toolbar; marks are confirmed
// while the page or the tab that holds them still shows, before it changes.
TEST(ScoresJoueur, SuppressionsConfirmeesAvantLeChangementDePage) {
    Joueur j({"AEIMR"});
    const std::string chemin = j.f / kFichierScores;
    EcritScores(chemin, 4, {"P0", "P1", "P2"});
    MessagesEtEtat messages;
    auto* pages = j.C<QTabWidget>("OngletScore");
    auto* onglets = j.C<QTabWidget>("Onglet");
    j.Onglet(3);
    ASSERT_EQ(pages->currentIndex(), 4);
    auto* barre = j.C("PanLong_P");
    auto* suppressions = j.C("PanSuppr_P");
    EXPECT_TRUE(barre->isVisible());
    EXPECT_FALSE(suppressions->isVisible());
    j.Clique("SBT_P");
    auto* liste = j.C<QTreeWidget>("ListSc_P");
    ASSERT_EQ(liste->topLevelItemCount(), 3);
    const QRect place = barre->geometry();
    j.Clique("BSupp_P");
    EXPECT_FALSE(barre->isVisible());
    EXPECT_TRUE(suppressions->isVisible());
    EXPECT_EQ(suppressions->geometry().topLeft(), place.topLeft());
    j.Clique("BCocheSc_P");
    j.Clique("BSupprime_P");
    EXPECT_EQ(liste->topLevelItemCount(), 0);
    EXPECT_TRUE(barre->isVisible());
    EXPECT_FALSE(suppressions->isVisible());

    // Another level's page: the question comes while the Champion page shows; No keeps them.
    messages.etat = [pages] { return pages->currentIndex(); };
    messages.reponses.push_back(QMessageBox::No);
    CliqueOnglet(j, pages, 3);
    ASSERT_EQ(messages.demandes.size(), 1u);
    EXPECT_EQ(messages.etats.front(), 4);
    EXPECT_EQ(messages.demandes.front().titre, "Confirmation de suppression");
    EXPECT_EQ(messages.demandes.front().defaut, QMessageBox::No);
    EXPECT_TRUE(messages.demandes.front().texte.startsWith("Confirmez-vous la suppression des 3 scores ?"));
    EXPECT_EQ(LitScores(chemin).size(), 3u);
    CliqueOnglet(j, pages, 4);
    j.Clique("SBT_P");  // the page opens on the session's lengths (mixed)
    EXPECT_EQ(liste->topLevelItemCount(), 3);
    EXPECT_EQ(messages.demandes.size(), 1u);

    // Another tab: the question comes while the scores show; Yes deletes the one marked.
    j.Clique("BSupp_P");
    const QString marque = liste->topLevelItem(0)->text(2);
    liste->topLevelItem(0)->setCheckState(0, Qt::Checked);
    j.Clique("BSupprime_P");
    messages.etat = [onglets] { return onglets->currentIndex(); };
    messages.etats.clear();
    messages.reponses.push_back(QMessageBox::Yes);
    j.Onglet(4);
    ASSERT_EQ(messages.demandes.size(), 2u);
    EXPECT_EQ(messages.etats.front(), 3);
    EXPECT_EQ(messages.demandes.back().texte,
              QString::fromUtf8("Confirmez-vous la suppression du score ?\n\r\r    --- Effacement IRR\xC3\x89VERSIBLE ---"));
    const std::vector<FicheScore> restes = LitScores(chemin);
    ASSERT_EQ(restes.size(), 2u);
    for (const FicheScore& f : restes) EXPECT_NE(QString::fromStdString(f.pseudo), marque);
}

// A deletion the score file refuses (a full disk), tried twice at each of its steps: the marking,
// then "Oui" and "Non" to the confirmation. Each try is told, the list and its title show the
// records as the file keeps them, and a mark that could not be written is never asked about.
TEST(ScoresJoueur, SuppressionRefuseeDiteAChaqueEssai) {
    Joueur j({"AEIMR"});
    const std::string chemin = j.f / kFichierScores;
    EcritScores(chemin, 4, {"P0", "P1", "P2"});
    // A record of another length, never marked: the button of all lengths stays enabled.
    ASSERT_TRUE(AjouteScoreFichier(chemin, FicheScore{.chrono = 6, .longueur = 6, .secondes = 20, .mots = 9,
                                                      .pseudo = "Q6", .niveau = 4}));
    auto* pages = j.C<QTabWidget>("OngletScore");
    auto* liste = j.C<QTreeWidget>("ListSc_P");
    auto* titre = j.C<QLabel>("STChampion");
    j.Onglet(3);
    const auto toutVoir = [&] {
        if (pages->currentIndex() != 4) CliqueOnglet(j, pages, 4);
        j.Clique("SBT_P");
    };
    // The 5-letter records marked.
    const auto marqueCinq = [&] {
        j.Clique("SB5_P");
        j.Clique("BSupp_P");
        j.Clique("BCocheSc_P");
        j.Clique("BSupprime_P");
    };
    const auto marques = [&] {
        int n = 0;
        for (const FicheScore& f : LitScores(chemin)) n += f.marque != 0;
        return n;
    };
    // The boxes asked by `geste`: one failure of the score file, after the question when one is asked.
    const auto echecDit = [&](const std::function<void()>& geste, const char* question) {
        const size_t avant = j.messages.demandes.size();
        const auto octets = essais::LitFichier(chemin);
        geste();
        const std::vector<plateforme::qt::DemandeMessage> d(j.messages.demandes.begin() + static_cast<std::ptrdiff_t>(avant),
                                                            j.messages.demandes.end());
        ASSERT_EQ(d.size(), question != nullptr ? 2u : 1u);
        if (question != nullptr) {
            EXPECT_EQ(d.front().titre, question);
        }
        EXPECT_EQ(d.back().titre, QString::fromUtf8(plateforme::kTitreEchecEcriture));
        EXPECT_TRUE(d.back().texte.startsWith(QString::fromStdString(plateforme::MessageEchecEcriture(chemin, ENOSPC))))
            << d.back().texte.toStdString();
        EXPECT_TRUE(d.back().texte.contains(QString::fromUtf8("rien n'a \xC3\xA9t\xC3\xA9 supprim\xC3\xA9"))) << d.back().texte.toStdString();
        EXPECT_EQ(essais::LitFichier(chemin), octets) << "the file as it was";
    };
    toutVoir();
    ASSERT_EQ(liste->topLevelItemCount(), 4);
    {
        essais::EchecEcriture disque(ENOSPC, "High Trivo");
        for (int essai = 1; essai <= 2; ++essai) {
            SCOPED_TRACE(essai);
            echecDit(marqueCinq, nullptr);
            EXPECT_EQ(liste->topLevelItemCount(), 3);
            EXPECT_EQ(titre->text().toStdString(), TitreListeScores(4, 5, 3, 0, true));
        }
        // Nothing was marked: leaving the page asks nothing.
        const size_t avant = j.messages.demandes.size();
        CliqueOnglet(j, pages, 3);
        EXPECT_EQ(j.messages.demandes.size(), avant);
        toutVoir();
    }
    marqueCinq();
    ASSERT_EQ(marques(), 3);
    {
        essais::EchecEcriture disque(ENOSPC, "High Trivo");
        for (const QMessageBox::StandardButton reponse : {QMessageBox::Yes, QMessageBox::No})
            for (int essai = 1; essai <= 2; ++essai) {
                SCOPED_TRACE(testing::Message() << (reponse == QMessageBox::Yes ? "Oui" : "Non") << " " << essai);
                // The marks still in the file are asked about once their list shows them.
                toutVoir();
                EXPECT_EQ(liste->topLevelItemCount(), 1);
                EXPECT_EQ(titre->text().toStdString(), TitreListeScores(4, 0, 1, 3, true));
                j.messages.reponses.push_back(reponse);
                echecDit([&] { CliqueOnglet(j, pages, 3); }, "Confirmation de suppression");
                EXPECT_EQ(marques(), 3);
                // Asked once by the change.
                const size_t avant = j.messages.demandes.size();
                CliqueOnglet(j, pages, 2);
                EXPECT_EQ(j.messages.demandes.size(), avant);
            }
    }
    toutVoir();
    j.messages.reponses.push_back(QMessageBox::Yes);
    CliqueOnglet(j, pages, 3);
    const std::vector<FicheScore> restes = LitScores(chemin);
    ASSERT_EQ(restes.size(), 1u);
    EXPECT_EQ(restes[0].pseudo, "Q6");
}

// The record caption of the training tab follows the deletions of the scores tab once they are
// confirmed: "Oui" takes the marked best score away, "Non" gives back one marked before the start.
TEST(ScoresJoueur, LeRecordSuitLesSuppressionsConfirmees) {
    const struct {
        const char* cas;
        bool marqueAvant;  // the best score marked in the file before the start
        QMessageBox::StandardButton reponse;
        const char *recordAvant, *recordApres;
    } cas[] = {
        {"Oui", false, QMessageBox::Yes, "Record =   12", "Record =    7"},
        {"Non", true, QMessageBox::No, "Record =    7", "Record =   12"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        Joueur j({"AEIMR"});
        j.Ferme();
        // Champion level, draws of 4 to 6 letters: records of that mixed length.
        for (const int mots : {12, 7, 5}) {
            FicheScore s;
            s.niveau = 4;
            s.mots = mots;
            s.secondes = 20;
            s.longueur = 4 * 16 + 6;
            s.pseudo = "P" + std::to_string(mots);
            s.chrono = 6;
            s.marque = c.marqueAvant && mots == 12;
            ASSERT_TRUE(AjouteScoreFichier(j.f / kFichierScores, s));
        }
        j.Demarre();
        auto* record = j.C<QLabel>("TextRecord");
        EXPECT_EQ(record->text(), c.recordAvant);
        j.Onglet(3);
        auto* liste = j.C<QTreeWidget>("ListSc_P");
        ASSERT_EQ(liste->topLevelItemCount(), 3);
        if (!c.marqueAvant) {
            j.Clique("BSupp_P");
            for (int i = 0; i < liste->topLevelItemCount(); ++i)
                for (int k = 0; k < liste->columnCount(); ++k)
                    if (liste->topLevelItem(i)->text(k) == "P12") liste->topLevelItem(i)->setCheckState(0, Qt::Checked);
            j.Clique("BSupprime_P");
        }
        j.messages.reponses.push_back(c.reponse);
        j.Onglet(0);
        ASSERT_FALSE(j.messages.demandes.empty());
        EXPECT_EQ(j.messages.demandes.back().titre, "Confirmation de suppression");
        EXPECT_EQ(record->text(), c.recordApres);
    }
}

// Names sort without regard to case; looking at the lists writes no column width; without a
// score file the list is one column that says the scores are still to be made.
TEST(ScoresJoueur, TriSansCasseLargeursEtScoresAEtablir) {
    Joueur j({"AEIMR"});
    const ReglagesListeScores defaut;
    j.Onglet(3);
    auto* liste = j.C<QTreeWidget>("ListSc_P");
    ASSERT_EQ(liste->columnCount(), 1);
    EXPECT_EQ(liste->headerItem()->text(0), QString::fromUtf8("SCORES \xC3\x80 \xC3\x89TABLIR"));
    EXPECT_FALSE(liste->isColumnHidden(0));
    EXPECT_GE(liste->columnWidth(0), 100);
    EXPECT_EQ(j.C<QLabel>("STChampion")->text(), "Vos scores, niveau Champion");
    for (const char* b : {"SB3_P", "SB5_P", "SB10_P", "SBM_P", "SBT_P", "BSupp_P"}) EXPECT_FALSE(j.C(b)->isEnabled()) << b;
    j.Onglet(0);
    j.Ferme();
    EXPECT_EQ(LitParamScores(j.f / "Pelorn.ini").largeur, defaut.largeur);

    EcritScores(j.f / kFichierScores, 4, {"bob", "Alice", "Carl"});
    j.Demarre();
    j.Onglet(3);
    liste = j.C<QTreeWidget>("ListSc_P");
    // Only the lengths that have records can be chosen.
    for (const char* b : {"SB5_P", "SBT_P"}) EXPECT_TRUE(j.C(b)->isEnabled()) << b;
    for (const char* b : {"SB3_P", "SB4_P", "SB6_P", "SB10_P", "SBM_P"}) EXPECT_FALSE(j.C(b)->isEnabled()) << b;
    j.Clique("SBT_P");  // the page opens on the session's lengths (mixed)
    ASSERT_EQ(liste->columnCount(), 9);
    ASSERT_EQ(liste->topLevelItemCount(), 3);
    // Sorted on the pseudo (the default sort column).
    EXPECT_EQ(liste->topLevelItem(0)->text(2), "Alice");
    EXPECT_EQ(liste->topLevelItem(1)->text(2), "bob");
    EXPECT_EQ(liste->topLevelItem(2)->text(2), "Carl");
    j.Onglet(0);
    j.Ferme();
    EXPECT_EQ(LitParamScores(j.f / "Pelorn.ini").largeur, defaut.largeur);
}

// Without any printer, printing a list says so before it asks anything; declined, nothing more.
TEST(ScoresJoueur, ImpressionDUneListeSansImprimanteRienDemandeAvant) {
    if (plateforme::qt::ImprimanteSysteme()) GTEST_SKIP() << "une imprimante est installée";
    Joueur j({"AEIMR", "EIMR"});
    j.Onglet(4);
    bool vu = false;
    essais_qt::QuandModal<QDialog>([&](QDialog* gestion) {
        vu = true;
        j.messages.reponses.push_back(QMessageBox::No);  // no PDF file either
        auto* imprime = gestion->findChild<QPushButton*>(QStringLiteral("SBImprime"));
        ASSERT_NE(imprime, nullptr);
        j.Clique(imprime);
        gestion->accept();
    });
    j.Clique("SBFTravail_T");
    EXPECT_TRUE(vu);
    ASSERT_EQ(j.messages.demandes.size(), 1u);
    EXPECT_TRUE(j.messages.demandes[0].texte.startsWith(QString::fromUtf8("Aucune imprimante d\xC3\xA9tect\xC3\xA9" "e !")))
        << j.messages.demandes[0].texte.toStdString();
    EXPECT_EQ(j.Bips(), 1);
}

// At the end of a draw, the trees of its origins and descendants are wide enough for their
// lines, rolled or not: nothing is cut or scrolled sideways (the installed list's long lines),
// and the prolongements keep their panel beside them.
TEST(InfosJoueur, ArbresDuTirageAssezLargesPourLeursMots) {
    essais_pelorn::ProgrammeReel reel;
    if (!reel.install.presente) KB_SANS_DONNEES_INSTALLEES("KB_REP_INSTALL sans liste");
    ASSERT_TRUE(reel.install.Depart({"AEINRST", "AEIMR"}));
    essais_qt::GardeModale garde;
    TEcran ecran;
    ASSERT_FALSE(ecran.ATerminer());
    ecran.resize(1280, 860);
    ecran.show();
    ecran.activateWindow();
    QApplication::setActiveWindow(&ecran);
    QApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);  // abandoned: the infos replace the options
    QApplication::processEvents();
    for (const char* nom : {"TreeViewO", "TreeViewD", "TreeViewDD"}) {
        auto* t = ecran.findChild<QTreeWidget*>(QString::fromUtf8(nom));
        ASSERT_NE(t, nullptr) << nom;
        ASSERT_TRUE(t->isVisible()) << nom;
        ASSERT_GT(t->topLevelItemCount(), 0) << nom;
        t->expandAll();
        QApplication::processEvents();
        EXPECT_EQ(t->horizontalScrollBar()->maximum(), 0) << nom << " : " << t->width() << " px";
    }
    auto* prolongements = ecran.findChild<QGroupBox*>(QStringLiteral("GroupProlonge"));
    auto* infos = ecran.findChild<QWidget*>(QStringLiteral("PanInfos"));
    auto* legende = ecran.findChild<QLabel*>(QStringLiteral("LegendeProlonge"));
    EXPECT_GE(legende->height(), legende->heightForWidth(legende->width())) << "the caption is cut";
    EXPECT_LE(prolongements->geometry().right(), infos->width());
    EXPECT_EQ(ecran.width(), 1280);
    essais_pelorn::Capture(&ecran, "infos_du_tirage");
}
