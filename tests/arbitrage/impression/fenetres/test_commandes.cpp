#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "arbitrage/impression/fenetres/commandes.h"
#include "arbitrage/impression/fenetres/parametres_impression.h"
#include "partie_essai.h"
#include "plateforme/qt/impression.h"
#include "plateforme/qt/langue.h"
#include "tests/plateforme/qt/aides_qt.h"
#include "tests/plateforme/qt/dialogues_essai.h"

using namespace impression;
using namespace essais_impression;

// Without a printer the print command offers a PDF file: the real boxes, in French as the
// program shows them, answered as the arbiter would; the printout is read back from the file.
TEST(Commandes, SansImprimanteLImpressionVaDansUnPdf) {
    essais_qt::Application();
    if (plateforme::qt::ImprimanteSysteme()) GTEST_SKIP() << "une imprimante est install\xC3\xA9" "e";
    ASSERT_TRUE(plateforme::qt::InstalleFrancais());
    auto partie = PartieEssai(3, 2);
    parametres::ParametresPartie p = parametres::ParametresParDefaut();
    EtatImpression etat;
    ContexteImpression ctx{*partie, p, etat, {"Mardi", ""}};
    ctx.versionProgramme = "7.0.0.1";
    QTemporaryDir dossier;
    const QString pdf = dossier.path() + "/tops";
    TopsCoup tops;
    tops.numeroCoup = 2;
    tops.tirage = "AEIRSTU";
    tops.nbPlacements = 1;
    tops.solutions.push_back(partie->coups[1].solution);
    tops.mots.push_back("RAISONS");
    essais_qt::GardeModale garde;
    essais_qt::PendantModal([] { TConf::Courant()->findChild<QPushButton*>("BImprime")->click(); });
    essais_qt::ImprimeDansPdfEnFrancais(pdf, 1, QStringLiteral(KB_CAPTURES "/sans_imprimante"));
    PrintCoupClick(nullptr, ctx, tops);
    EXPECT_TRUE(plateforme::qt::ImpressionPdf().isEmpty());
    ASSERT_TRUE(QFile::exists(pdf + ".pdf"));
    QFile::remove(QStringLiteral(KB_CAPTURES "/sans_imprimante/tops.pdf"));
    QFile::copy(pdf + ".pdf", QStringLiteral(KB_CAPTURES "/sans_imprimante/tops.pdf"));
    const QString texte = essais_qt::TexteDuPdf(pdf + ".pdf");
    EXPECT_TRUE(texte.contains(QStringLiteral("RAISONS"))) << texte.left(400).toStdString();
}

// A page range that starts after the document's last page: no job at all (no blank sheet, no
// file), and the arbiter is told why. A range that reaches past the end prints up to the last page.
namespace {
// The registrations of a game of 3 tables (one page) printed without a title asked, the boxes
// recorded.
struct ImpressionDesInscriptions {
    ImpressionDesInscriptions() { p.FixeOctet(parametres::champ::kTitreSaisi, 0); }
    std::unique_ptr<zozodurad::Partie> partie = (essais_qt::Application(), PartieEssai(3, 2));
    parametres::ParametresPartie p = parametres::ParametresParDefaut();
    EtatImpression etat;
    ContexteImpression ctx{*partie, p, etat, {"Mardi", ""}};
    QTemporaryDir dossier;
    essais_qt::MessagesEnregistres messages;
    essais_qt::GardeModale garde;
};
}  // namespace

TEST(Commandes, PlageAuDelaDeLaDernierePage) {
    ImpressionDesInscriptions b;
    auto& [partie, p, etat, ctx, dossier, messages, garde] = b;
    struct Cas {
        const char *de, *a;
        bool imprime;
    };
    for (const Cas& c : {Cas{"5", "8", false}, Cas{"2", "2", false}, Cas{"1", "9", true}}) {
        SCOPED_TRACE(std::string(c.de) + "-" + c.a);
        messages.demandes.clear();
        const QString pdf = dossier.path() + "/inscriptions_" + c.de + c.a + ".pdf";
        plateforme::qt::FixeImpressionPdf(pdf);
        essais_qt::PendantModal([&] {
            TConf* d = TConf::Courant();
            ASSERT_TRUE(d);
            d->findChild<QLineEdit*>("EditDe")->setText(c.de);
            d->findChild<QLineEdit*>("EditA")->setText(c.a);
            d->findChild<QPushButton*>("BImprime")->click();
        });
        PrintInscItemClick(nullptr, ctx);
        plateforme::qt::FixeImpressionPdf({});
        EXPECT_EQ(QFile::exists(pdf), c.imprime);
        if (c.imprime) {
            EXPECT_TRUE(messages.demandes.empty());
            EXPECT_TRUE(essais_qt::TexteDuPdf(pdf).contains(QStringLiteral("JOUEUR 3")));
        } else {
            ASSERT_EQ(messages.demandes.size(), 1u);
            EXPECT_EQ(messages.Textes().front(),
                      QStringLiteral("Rien n'est imprimé : la page %1 demandée n'existe pas (le document compte 1 page).")
                          .arg(c.de));
        }
    }
}

// A PDF file that cannot be written (its folder is gone) is a failed write: the box says so with
// the title and the icon of every failed write, over the window the arbiter works in.
TEST(Commandes, UnPdfNonEcritEstUnEchecDEcriture) {
    ImpressionDesInscriptions b;
    auto& [partie, p, etat, ctx, dossier, messages, garde] = b;
    const QString pdf = dossier.path() + "/absent/inscriptions.pdf";
    plateforme::qt::FixeImpressionPdf(pdf);
    essais_qt::PendantModal([] { TConf::Courant()->findChild<QPushButton*>("BImprime")->click(); });
    PrintInscItemClick(nullptr, ctx);
    plateforme::qt::FixeImpressionPdf({});
    EXPECT_FALSE(QFile::exists(pdf));
    ASSERT_EQ(messages.demandes.size(), 1u);
    EXPECT_EQ(messages.demandes[0].titre, QStringLiteral("Enregistrement impossible"));
    EXPECT_EQ(messages.demandes[0].icone, plateforme::qt::IconeMessage::Erreur);
}
