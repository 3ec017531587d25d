#pragma once
// What a user sees of Qt's standard dialogs, for the window tests of every program: the texts
// of a question box and of a file dialog (they must read French), and a file dialog filled in
// as a person does (the name typed, Enter).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCompleter>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include "plateforme/qt/impression.h"
#include "plateforme/qt/langue.h"
#include "tests/plateforme/qt/aides_qt.h"
#include "tests/plateforme/qt/textes_coupes.h"

namespace essais_qt {

// The texts of the visible labels and buttons of a window, without accelerator marks.
inline QStringList TextesVisibles(const QWidget* fenetre) {
    QStringList textes;
    for (const QLabel* l : fenetre->findChildren<QLabel*>())
        if (l->isVisibleTo(fenetre) && !l->text().isEmpty()) textes << QString(l->text()).remove(QLatin1Char('&'));
    for (const QAbstractButton* b : fenetre->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(fenetre) && !b->text().isEmpty()) textes << QString(b->text()).remove(QLatin1Char('&'));
    return textes;
}

// Qt's English texts that must not show once the French translations are installed.
inline const QStringList& TextesAnglais() {
    static const QStringList t{"Yes", "No", "Cancel", "Save", "Open", "Look in:", "File name:", "Files of type:",
                               "Back", "Detail View", "List View", "Directory:", "Choose"};
    return t;
}

// Checks that a question box shows French texts only.
inline void VerifieQuestionEnFrancais(QMessageBox* boite) {
    const QStringList textes = TextesVisibles(boite);
    for (const QString& anglais : TextesAnglais()) EXPECT_FALSE(textes.contains(anglais)) << anglais.toStdString();
    EXPECT_TRUE(textes.contains(QStringLiteral("Oui")) || textes.contains(QStringLiteral("Annuler")) ||
                textes.contains(QStringLiteral("OK")))
        << textes.join('|').toStdString();
}

// Clicks the box's button.
inline void Repond(QMessageBox* boite, QMessageBox::StandardButton reponse) {
    QAbstractButton* b = boite->button(reponse);
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton);
}

// Checks the box reads French and answers it with its "Non", "Annuler" or "OK" button.
inline void ExigeQuestionEnFrancais(QMessageBox* boite) {
    VerifieQuestionEnFrancais(boite);
    for (auto r : {QMessageBox::No, QMessageBox::Cancel, QMessageBox::Ok})
        if (boite->button(r) != nullptr) return Repond(boite, r);
    ADD_FAILURE() << "pas de bouton pour répondre";
}

// Checks that a file dialog is Qt's own (not the desktop's) and reads French.
inline void VerifieDialogueFichierEnFrancais(QFileDialog* d) {
    EXPECT_TRUE(d->testOption(QFileDialog::DontUseNativeDialog) ||
                QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs));
    const QStringList textes = TextesVisibles(d);
    for (const QString& anglais : TextesAnglais()) EXPECT_FALSE(textes.contains(anglais)) << anglais.toStdString();
    EXPECT_TRUE(textes.contains(QStringLiteral("Nom de fichier :")) || textes.contains(QStringLiteral("Dossier :")))
        << textes.join('|').toStdString();
    EXPECT_TRUE(textes.contains(QStringLiteral("Annuler"))) << textes.join('|').toStdString();
    // Its column titles and captions whole at the size it opens at.
    EXPECT_EQ(TextesCoupes(d), QStringList());
}

// Checks the file dialog reads French, then cancels it with its "Annuler" button.
inline void ExigeDialogueFichierEnFrancais(QFileDialog* d) {
    VerifieDialogueFichierEnFrancais(d);
    auto* boutons = d->findChild<QDialogButtonBox*>();
    ASSERT_NE(boutons, nullptr);
    QPushButton* annuler = boutons->button(QDialogButtonBox::Cancel);
    ASSERT_NE(annuler, nullptr);
    QTest::mouseClick(annuler, Qt::LeftButton);
}

// A picture of a window for a person to look at (build folder only).
inline void Photographie(QWidget* w, const QString& dossier, const QString& nom) {
    if (dossier.isEmpty()) return;
    QDir().mkpath(dossier);
    w->grab().save(dossier + QLatin1Char('/') + nom + QStringLiteral(".png"));
}

// Fills a file dialog in as a user: the name typed into its name field, then Enter.
inline void TapeNomDeFichier(QFileDialog* d, const QString& chemin) {
    auto* nom = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(nom, nullptr);
    // The list of names the field proposes is Qt's, filled by a thread that lists the folders on
    // the typed path: it may open after the Enter key, over the question that Enter asked, which
    // then never gets the keyboard. The name is typed without it, as by a person who dismissed it.
    nom->setCompleter(nullptr);
    nom->setFocus();
    nom->selectAll();
    QTest::keyClick(nom, Qt::Key_Delete);
    QTest::keyClicks(nom, chemin);
    QTest::keyClick(nom, Qt::Key_Return);
}

// Without a printer: answers the PDF file dialog of the print job with `chemin` once it shows.
// (The question before it goes through the message service: queue it a Yes.)
inline void ImprimeDansPdf(const QString& chemin) {
    QuandModal<QFileDialog>([chemin](QFileDialog* d) { TapeNomDeFichier(d, chemin); },
                            QStringLiteral("DialogueImpressionPdf"));
}

// The same with the real boxes, as the program shows them once it has installed its French
// texts: `questions` question boxes answered "Oui" (the last one is the PDF offer), then the
// file dialog; each checked French, pictured in `captures` ("question_impression.png",
// "dialogue_fichier.png").
inline void ImprimeDansPdfEnFrancais(const QString& chemin, int questions, const QString& captures) {
    QuandModal<QMessageBox>([=](QMessageBox* b) {
        VerifieQuestionEnFrancais(b);
        if (questions > 1) {
            Repond(b, QMessageBox::Yes);
            ImprimeDansPdfEnFrancais(chemin, questions - 1, captures);
            return;
        }
        EXPECT_TRUE(b->text().contains(QString::fromUtf8(plateforme::qt::kQuestionPdf))) << b->text().toStdString();
        Photographie(b, captures, QStringLiteral("question_impression"));
        Repond(b, QMessageBox::Yes);
        QuandModal<QFileDialog>([=](QFileDialog* d) {
            VerifieDialogueFichierEnFrancais(d);
            Photographie(d, captures, QStringLiteral("dialogue_fichier"));
            TapeNomDeFichier(d, chemin);
        }, QStringLiteral("DialogueImpressionPdf"));
    });
}

// The text of a PDF file (pdftotext, Debian poppler-utils), "" when it cannot be read.
inline QString TexteDuPdf(const QString& chemin) {
    QProcess texte;
    texte.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), chemin, QStringLiteral("-")});
    if (!texte.waitForFinished(60000) || texte.exitCode() != 0) return QString();
    return QString::fromUtf8(texte.readAllStandardOutput());
}

}  // namespace essais_qt
