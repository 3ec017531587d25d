// Printing in a program whose print module is missing (this binary is built with a module path
// where nothing lies, and none lies beside it): the pages can still be laid out, but a job, the
// print dialog and the page set-up say in French that the module is missing, and nothing is
// written.
#include <gtest/gtest.h>

#include <QFile>

#include "plateforme/qt/impression.h"
#include "tests/plateforme/dossier_temporaire.h"
#include "tests/plateforme/qt/aides_qt.h"

namespace {

class ImpressionSansModule : public DossierTemporaire {};

TEST_F(ImpressionSansModule, ChaqueCommandeDitQueLeModuleManque) {
    essais_qt::Application();
    essais_qt::MessagesEnregistres messages;
    const QString pdf = QString::fromStdString(Chemin("page.pdf"));
    plateforme::qt::FixeImpressionPdf(pdf);
    const QString manque = QStringLiteral("Le module d'impression est introuvable (");
    {
        plateforme::qt::TravailImpression t("Essai");
        t.Imprimante().setPageOrientation(QPageLayout::Landscape);
        EXPECT_GT(t.RectanglePage().width(), t.RectanglePage().height());
        EXPECT_GT(t.Resolution(), 0);
        EXPECT_FALSE(t.Commence(nullptr));
        EXPECT_FALSE(t.Abandonne());
        EXPECT_TRUE(t.Erreur().startsWith(manque)) << t.Erreur().toStdString();
        EXPECT_TRUE(t.Erreur().contains(QStringLiteral("/absent/libplateforme_imprimante.so")));
        EXPECT_TRUE(t.Erreur().endsWith(QStringLiteral("l'impression est impossible.")));
        EXPECT_FALSE(t.Termine());
        EXPECT_TRUE(messages.demandes.empty()) << "the caller tells the job's error";

        EXPECT_FALSE(t.DialogueImpression(nullptr));
        EXPECT_FALSE(t.DialogueMiseEnPage(nullptr));
        ASSERT_EQ(messages.demandes.size(), 2u);
        for (const auto& d : messages.demandes) EXPECT_TRUE(d.texte.startsWith(manque)) << d.texte.toStdString();
    }
    EXPECT_FALSE(plateforme::qt::ImprimanteSysteme());
    EXPECT_FALSE(QFile::exists(pdf));
    plateforme::qt::FixeImpressionPdf({});
}

}  // namespace
