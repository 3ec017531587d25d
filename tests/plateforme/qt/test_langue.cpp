#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QLocale>
#include <QMessageBox>

#include "plateforme/qt/langue.h"
#include "plateforme/qt/messages.h"
#include "tests/plateforme/qt/aides_qt.h"
#include "tests/plateforme/qt/dialogues_essai.h"

namespace {

// Qt's own dialogs read French once the translations are installed: a question of the message
// service (the real boxes) and a file dialog opened as the programs open theirs.
TEST(Francais, QuestionEtDialogueDeFichier) {
    essais_qt::Application();
    ASSERT_TRUE(plateforme::qt::InstalleFrancais()) << "qtbase_fr.qm absent de "
                                                    << plateforme::qt::DossierTraductionsQt().toStdString();
    EXPECT_TRUE(plateforme::qt::InstalleFrancais());  // a second call changes nothing
    essais_qt::GardeModale garde;
    QStringList textes;
    essais_qt::QuandModal<QMessageBox>([&](QMessageBox* b) {
        textes = essais_qt::TextesVisibles(b);
        essais_qt::ExigeQuestionEnFrancais(b);
    });
    EXPECT_EQ(plateforme::qt::BoiteMessage(nullptr, QStringLiteral("Continuer ?"), QStringLiteral("Essai"),
                                           plateforme::qt::IconeMessage::Question, QMessageBox::Yes | QMessageBox::No),
              QMessageBox::No);
    EXPECT_TRUE(textes.contains(QStringLiteral("Oui")) && textes.contains(QStringLiteral("Non"))) << textes.join('|').toStdString();

    essais_qt::QuandModal<QFileDialog>([&](QFileDialog* d) {
        textes = essais_qt::TextesVisibles(d);
        essais_qt::ExigeDialogueFichierEnFrancais(d);
    });
    EXPECT_TRUE(QFileDialog::getSaveFileName(nullptr, QStringLiteral("Enregistrer"), QString(), QStringLiteral("Texte (*.txt)")).isEmpty());
    EXPECT_TRUE(textes.contains(QStringLiteral("Enregistrer"))) << textes.join('|').toStdString();
}

// The type column of the file dialogs and of the folder choosers: a folder is a "Dossier"
// (Qt's French translations do not have that text); a file's type stays the system's.
TEST(Francais, TypeDesDossiers) {
    essais_qt::Application();
    ASSERT_TRUE(plateforme::qt::InstalleFrancais());
    const QFileIconProvider types;
    EXPECT_EQ(types.type(QFileInfo(QDir::tempPath())), QStringLiteral("Dossier"));
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"), QStringLiteral("Dossier"));
    // The other texts still come from Qt's translations.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
}

// Saving over a file that exists: the suite's own question, a whole sentence; the files of the
// suite (a game, "partie.SIP") show their extension as their type, not "inconnu".
TEST(Francais, RemplacementEtTypesDesDialoguesDeFichier) {
    essais_qt::Application();
    ASSERT_TRUE(plateforme::qt::InstalleFrancais());
    QTemporaryDir dossier;
    for (const char* nom : {"classement.pdf", "partie.SIP"}) {
        QFile f(dossier.filePath(QString::fromLatin1(nom)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\x01\x02\x03 partie");
    }
    essais_qt::GardeModale garde;
    QString type, question;
    essais_qt::QuandModal<QFileDialog>([&](QFileDialog* d) {
        auto* modele = d->findChild<QFileSystemModel*>();
        ASSERT_NE(modele, nullptr);
        (void)QTest::qWaitFor([&] {  // the folder is read on a thread; the type is checked below
            const QModelIndex i = modele->index(dossier.filePath(QStringLiteral("partie.SIP")), 2);
            type = i.isValid() ? modele->data(i).toString() : QString();
            return !type.isEmpty() && type != QStringLiteral("inconnu");
        }, 30000);
        essais_qt::QuandModal<QMessageBox>([&](QMessageBox* b) {
            question = b->text();
            QTest::keyClick(b, Qt::Key_Escape);  // Non: back to the file dialog
            QTimer::singleShot(0, d, [d] { QTest::keyClick(d, Qt::Key_Escape); });
        });
        essais_qt::TapeNomDeFichier(d, QStringLiteral("classement.pdf"));
    });
    EXPECT_TRUE(QFileDialog::getSaveFileName(nullptr, QStringLiteral("Impression PDF"), dossier.path(),
                                             QStringLiteral("Tous les fichiers (*)")).isEmpty());
    EXPECT_EQ(type, QStringLiteral("Fichier SIP"));
    EXPECT_EQ(question, QString::fromUtf8("Le fichier classement.pdf existe déjà.\nVoulez-vous le remplacer ?"));
}

// The file dialogs' sizes and dates are written with the system locale: French too, whatever
// the environment the program was started in.
TEST(Francais, TaillesEtDatesDesDialoguesDeFichier) {
    essais_qt::Application();
    const QLocale systeme = QLocale::system();
    EXPECT_EQ(systeme.formattedDataSize(64), QStringLiteral("64 octets"));
    EXPECT_EQ(systeme.toString(QDate(2026, 12, 13), QStringLiteral("d MMMM")), QStringLiteral("13 décembre"));
    EXPECT_EQ(systeme.toString(QDate(2026, 12, 13), QLocale::ShortFormat), QStringLiteral("13/12/2026"));
}

}  // namespace
