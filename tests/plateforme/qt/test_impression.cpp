#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <filesystem>

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>

#include "plateforme/qt/impression.h"
#include "plateforme/fichiers.h"
#include "tests/plateforme/dossier_temporaire.h"
#include "tests/plateforme/echec_ecriture.h"
#include "tests/plateforme/qt/aides_qt.h"
#include "tests/plateforme/qt/dialogues_essai.h"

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
    EXPECT_EQ(t.Erreur().toStdString(), plateforme::MessageEchecEcriture(Chemin("absent/page.pdf"), ENOENT));
    EXPECT_FALSE(t.Termine());
    // A full disk, injected: said the same way, with its cause.
    plateforme::qt::FixeImpressionPdf(QString::fromStdString(Chemin("page.pdf")));
    plateforme::qt::TravailImpression plein("Essai");
    essais::EchecEcriture disque(ENOSPC, "page.pdf");
    EXPECT_FALSE(plein.Commence());
    EXPECT_EQ(plein.Erreur().toStdString(), plateforme::MessageEchecEcriture(Chemin("page.pdf"), ENOSPC));
}

// The writer fails at the end of the job, once its pages are drawn (a disk that fills up): the
// failure is said with the file and its cause, and the PDF of that name keeps what it held,
// no half-written file and no temporary file left. Injected, and for real (a file size limit).
TEST_F(Impression, UnPdfQuiNePeutEtreTermineEstSignaleEtNeRemplaceRien) {
    essais_qt::Application();
    const std::string pdf = Chemin("page.pdf");
    plateforme::qt::FixeImpressionPdf(QString::fromStdString(pdf));
    const struct {
        const char* nom;
        int erreur;  // injected for the temporary file; 0: a real limit on the size of files
    } cas[] = {{"disque plein", ENOSPC}, {"accès refusé", EACCES}, {"limite de taille", 0}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Ecrit("page.pdf", "ancien");
        plateforme::qt::TravailImpression t("Essai");
        ASSERT_TRUE(t.Commence()) << t.Erreur().toStdString();
        for (int i = 0; i < 40; ++i)
            t.Peintre().drawText(100, 100 + 60 * i, QStringLiteral("Kalimbor 7.0 * ligne %1 *").arg(i));
        bool termine = false;
        if (c.erreur != 0) {
            essais::EchecEcriture disque(c.erreur, "/.page.pdf.");
            termine = t.Termine();
            EXPECT_EQ(disque.refuses.size(), 1u);
        } else {
            // Every write past the first kilobyte of a file fails, as on a disk that fills up.
            struct rlimit avant;
            ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &avant), 0);
            const auto signal = std::signal(SIGXFSZ, SIG_IGN);
            struct rlimit limite = avant;
            limite.rlim_cur = 1024;
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0);
            termine = t.Termine();
            ::setrlimit(RLIMIT_FSIZE, &avant);
            std::signal(SIGXFSZ, signal);
        }
        EXPECT_FALSE(termine);
        EXPECT_EQ(t.Erreur().toStdString(), plateforme::MessageEchecEcriture(pdf, c.erreur != 0 ? c.erreur : EFBIG));
        EXPECT_EQ(Lit("page.pdf"), "ancien");
        std::vector<std::string> entrees;
        for (const auto& e : std::filesystem::directory_iterator(dossier_)) entrees.push_back(e.path().filename().string());
        EXPECT_EQ(entrees, std::vector<std::string>{"page.pdf"});
    }
    // The disk works again: the next job replaces the file.
    plateforme::qt::TravailImpression t("Essai");
    ASSERT_TRUE(t.Commence());
    t.Peintre().drawText(100, 100, QStringLiteral("Kalimbor 7.0"));
    ASSERT_TRUE(t.Termine()) << t.Erreur().toStdString();
    EXPECT_TRUE(Lit("page.pdf").starts_with("%PDF"));
}

TEST_F(Impression, SansImprimanteLeMessageLeDit) {
    essais_qt::Application();
    if (plateforme::qt::ImprimanteSysteme()) GTEST_SKIP() << "une imprimante est install\xC3\xA9" "e";
    plateforme::qt::TravailImpression t("Essai");
    EXPECT_FALSE(t.Commence());
    EXPECT_EQ(t.Erreur(), QString::fromUtf8(plateforme::qt::kMessageSansImprimante));
}

// Without a printer the job is no dead end: the user is asked, chooses a file, and the printout
// goes there; declining either step ends the job quietly.
TEST_F(Impression, SansImprimanteUnFichierPdfEstPropose) {
    essais_qt::Application();
    if (plateforme::qt::ImprimanteSysteme()) GTEST_SKIP() << "une imprimante est install\xC3\xA9" "e";
    essais_qt::GardeModale garde;
    essais_qt::MessagesEnregistres messages;
    {
        messages.reponses = {QMessageBox::No};
        plateforme::qt::TravailImpression t("Essai");
        EXPECT_FALSE(t.Commence(nullptr));
        EXPECT_TRUE(t.Abandonne());
        EXPECT_TRUE(t.Erreur().isEmpty());
        ASSERT_EQ(messages.demandes.size(), 1u);
        EXPECT_TRUE(messages.demandes[0].texte.startsWith(QString::fromUtf8(plateforme::qt::kMessageSansImprimante)));
        EXPECT_TRUE(messages.demandes[0].texte.endsWith(QString::fromUtf8(plateforme::qt::kQuestionPdf)));
    }
    {
        // The file dialog proposes the document's name; Annuler ends the job.
        messages.reponses = {QMessageBox::Yes};
        QString propose;
        essais_qt::QuandModal<QFileDialog>([&](QFileDialog* d) {
            propose = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            d->reject();
        }, QStringLiteral("DialogueImpressionPdf"));
        plateforme::qt::TravailImpression t("Classement : partie 1/2");
        EXPECT_FALSE(t.Commence(nullptr));
        EXPECT_TRUE(t.Abandonne());
        EXPECT_EQ(propose, QStringLiteral("Classement   partie 1 2.pdf"));
    }
    messages.reponses = {QMessageBox::Yes};
    const QString sansSuffixe = QString::fromStdString(Chemin("sortie"));
    essais_qt::ImprimeDansPdf(sansSuffixe);
    plateforme::qt::TravailImpression t("Essai");
    ASSERT_TRUE(t.Commence(nullptr)) << t.Erreur().toStdString();
    t.Peintre().drawText(100, 100, QStringLiteral("Imprimé sans imprimante"));
    ASSERT_TRUE(t.Termine());
    QFile f(sansSuffixe + QStringLiteral(".pdf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));
}

}  // namespace
