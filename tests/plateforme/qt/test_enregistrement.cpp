/*
 * Drives the save dialog through an overwrite conflict, once for each way a name can gain its
 * extension. Each case writes a file, then arms a handler that types the bare name into the
 * dialog, answers the question with No, types it again and answers Yes. The handlers record the
 * title and questions in locals of the loop body, which are checked once the name is returned.
 */
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QMessageBox>
#include <QTest>

#include "plateforme/qt/enregistrement.h"
#include "plateforme/qt/langue.h"
#include "tests/plateforme/dossier_temporaire.h"
#include "tests/plateforme/qt/aides_qt.h"
#include "tests/plateforme/qt/dialogues_essai.h"

namespace {

using Enregistrement = DossierTemporaire;

// A name typed without the extension that the file will have, over a file that has it: the
// question names that file; "Non" keeps it and the dialog open, "Oui" gives the name back. The
// extension of the type, one given in its case, and one that the caller adds after the dialog.
TEST_F(Enregistrement, LaQuestionPorteSurLeFichierEcrit) {
    essais_qt::Application();
    ASSERT_TRUE(plateforme::qt::InstalleFrancais());
    essais_qt::GardeModale garde;
    // The test ignores case, so "b.txt" would stay as it is while "c.doc" becomes "c.doc.TXT".
    // Applying it twice changes nothing more.
    const plateforme::qt::NomFinal txt = [](const QString& nom, const QString&) {
        return nom.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive) ? nom : nom + QStringLiteral(".TXT");
    };
    const struct {
        const char* nom;
        const char* filtres;
        const char* extension;
        plateforme::qt::NomFinal final;
        const char* tape;
        const char* existant;
    } cas[] = {
        {"extension du type", "Fichier texte (*.txt);;Fichier CSV (*.csv)", "", {}, "a", "a.txt"},
        {"extension donnée", "Fichier texte (*.txt)", "TXT", txt, "b", "b.TXT"},
        {"complété par l'appelant", "Fichier texte (*.txt)", "TXT", txt, "c.doc", "c.doc.TXT"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Ecrit(c.existant, "ancien");
        QStringList questions;
        bool resteOuvert = false;
        QString titre;
        // Armed before the dialog is asked for, since NomPourEnregistrer gives its name back only
        // once the dialog has been answered.
        essais_qt::QuandModal<QFileDialog>([&](QFileDialog* d) {
            titre = d->windowTitle();
            essais_qt::QuandModal<QMessageBox>([&](QMessageBox* b) {
                questions << b->text();
                essais_qt::VerifieQuestionEnFrancais(b);
                essais_qt::Repond(b, QMessageBox::No);
            });
            essais_qt::TapeNomDeFichier(d, QString::fromUtf8(c.tape));
            resteOuvert = d->isVisible();
            EXPECT_EQ(Lit(c.existant), "ancien");
            // With the dialog already closed there is nothing to type into; resteOuvert stays
            // false and fails the check below.
            if (!resteOuvert) return;
            essais_qt::QuandModal<QMessageBox>([&](QMessageBox* b) {
                questions << b->text();
                essais_qt::Repond(b, QMessageBox::Yes);
            });
            // The question box had the focus, so the dialog must be the active window again before
            // the second typing.
            d->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(d, 30000));
            essais_qt::TapeNomDeFichier(d, QString::fromUtf8(c.tape));
        });
        const QString nom = plateforme::qt::NomPourEnregistrer(nullptr, QStringLiteral("Sauvegarde"),
                                                               QString::fromStdString(dossier_) + QLatin1Char('/'),
                                                               QString::fromUtf8(c.filtres), nullptr, c.final,
                                                               QString::fromUtf8(c.extension));
        EXPECT_EQ(titre, QStringLiteral("Sauvegarde"));
        EXPECT_TRUE(resteOuvert);
        const QString question = QString::fromUtf8("Le fichier %1 existe déjà.\nVoulez-vous le remplacer ?").arg(QString::fromUtf8(c.existant));
        // Exactly one question per typing, both naming the existing file: typing "c.doc" asks
        // about "c.doc.TXT".
        EXPECT_EQ(questions, QStringList({question, question}));
        // The first case has no completion function, so its returned name must already carry
        // ".txt"; the others are completed here as a caller would.
        EXPECT_EQ(c.final ? c.final(nom, QString()) : nom, QString::fromStdString(Chemin(c.existant)));
    }
}

}  // namespace
