#include <gtest/gtest.h>

#include <QFile>
#include <QPrinterInfo>

#include "plateforme/qt/impression.h"
#include "tests/plateforme/dossier_temporaire.h"
#include "tests/plateforme/qt/aides_qt.h"

namespace {

class Impression : public DossierTemporaire {
protected:
    void TearDown() override {
        plateforme::qt::FixeImpressionPdf("");
        DossierTemporaire::TearDown();
    }
};

TEST_F(Impression, UnTravailEcritLePdf) {
    essais_qt::Application();
    const QString pdf = QString::fromStdString(Chemin("page.pdf"));
    plateforme::qt::FixeImpressionPdf(pdf);
    plateforme::qt::TravailImpression t("Essai");
    ASSERT_TRUE(t.Commence()) << t.Erreur().toStdString();
    t.Peintre().drawText(100, 100, QStringLiteral("Kalimbor 7.0 * essai *"));
    ASSERT_TRUE(t.Termine());
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray contenu = f.readAll();
    EXPECT_TRUE(contenu.startsWith("%PDF"));
    EXPECT_EQ(contenu.count("/Type /Page\n") + contenu.count("/Type /Page\r"), 1) << "one page";
}

TEST_F(Impression, UnFichierImpossibleEstSignale) {
    essais_qt::Application();
    plateforme::qt::FixeImpressionPdf(QString::fromStdString(Chemin("absent/page.pdf")));
    plateforme::qt::TravailImpression t("Essai");
    EXPECT_FALSE(t.Commence());
    EXPECT_TRUE(t.Erreur().contains(QStringLiteral("ne peut pas être écrit"))) << t.Erreur().toStdString();
    EXPECT_FALSE(t.Termine());
}

TEST_F(Impression, SansImprimanteLeMessageLeDit) {
    essais_qt::Application();
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "une imprimante est install\xC3\xA9" "e";
    plateforme::qt::TravailImpression t("Essai");
    EXPECT_FALSE(t.Commence());
    EXPECT_EQ(t.Erreur(), QString::fromUtf8(plateforme::qt::kMessageSansImprimante));
}

}  // namespace
