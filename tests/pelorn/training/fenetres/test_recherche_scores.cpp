// The research tab and the high-score lists as a player uses them: keys to the focused widget,
// clicks on visible widgets, dialogs answered as a person answers them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "pelorn/training/reglages.h"
#include "pelorn/training/scores.h"
#include "tests/pelorn/training/fenetres/joueur_pelorn.h"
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
