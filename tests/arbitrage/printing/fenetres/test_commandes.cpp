/*
 * Checks the printing of a move's tops when no printer is installed: the global file chooser is
 * swapped for a lambda that records the message it receives and answers with a PDF path in a
 * temporary folder, while the print button is clicked from inside the modal window.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include "arbitrage/printing/fenetres/commandes.h"
#include "arbitrage/printing/fenetres/tconf.h"
#include "partie_essai.h"
#include "plateforme/qt/impression.h"
#include "tests/plateforme/qt/aides_qt.h"

using namespace impression;
using namespace essais_impression;

TEST(Commandes, SansImprimanteLImpressionVaDansUnPdf) {
    essais_qt::Application();
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "une imprimante est install\xC3\xA9" "e";
    auto partie = PartieEssai(3, 2);
    parametres::ParametresPartie p = parametres::ParametresParDefaut();
    EtatImpression etat;
    ContexteImpression ctx{*partie, p, etat, {"Mardi", ""}};
    ctx.versionProgramme = "7.0.0.1";
    QTemporaryDir dossier;
    const QString pdf = dossier.path() + "/tops.pdf";
    QString messageVu;
    const auto ancien = ChoisitPdf;
    ChoisitPdf = [&](QWidget*, const QString& erreur) {
        messageVu = erreur;
        return pdf;
    };
    TopsCoup tops;
    tops.numeroCoup = 2;
    tops.tirage = "AEIRSTU";
    tops.nbPlacements = 1;
    tops.solutions.push_back(partie->coups[1].solution);
    tops.mots.push_back("RAISONS");
    essais_qt::GardeModale garde;
    // Queued before PrintCoupClick, because that call opens the modal window and the click has to
    // come while it is still up.
    essais_qt::PendantModal([] { TConf::Courant()->findChild<QPushButton*>("BImprime")->click(); });
    PrintCoupClick(nullptr, ctx, tops);
    ChoisitPdf = ancien;
    EXPECT_EQ(messageVu, QString::fromUtf8(plateforme::qt::kMessageSansImprimante));
    EXPECT_TRUE(QFile::exists(pdf));
    // The global PDF target must be empty again after the command, or a later print would go to
    // this path.
    EXPECT_TRUE(plateforme::qt::ImpressionPdf().isEmpty());
}
