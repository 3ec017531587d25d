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
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "plateforme/qt/impression.h"
#include "plateforme/qt/langue.h"
#include "tests/plateforme/qt/aides_qt.h"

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
                               "Back", "Detail View", "List View"};
    return t;
}

// Checks that the box shows French texts only and answers it with its "Non" or "Annuler" button.
inline void ExigeQuestionEnFrancais(QMessageBox* boite) {
    const QStringList textes = TextesVisibles(boite);
    for (const QString& anglais : TextesAnglais()) EXPECT_FALSE(textes.contains(anglais)) << anglais.toStdString();
    EXPECT_TRUE(textes.contains(QStringLiteral("Oui")) || textes.contains(QStringLiteral("Annuler")) ||
                textes.contains(QStringLiteral("OK")))
        << textes.join('|').toStdString();
    QAbstractButton* non = boite->button(QMessageBox::No);
    if (non == nullptr) non = boite->button(QMessageBox::Cancel);
    if (non == nullptr) non = boite->button(QMessageBox::Ok);
    ASSERT_NE(non, nullptr);
    QTest::mouseClick(non, Qt::LeftButton);
}

// Checks that a file dialog is Qt's own (not the desktop's) and reads French, then cancels it
// with its "Annuler" button.
inline void ExigeDialogueFichierEnFrancais(QFileDialog* d) {
    EXPECT_TRUE(d->testOption(QFileDialog::DontUseNativeDialog) ||
                QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs));
    const QStringList textes = TextesVisibles(d);
    for (const QString& anglais : TextesAnglais()) EXPECT_FALSE(textes.contains(anglais)) << anglais.toStdString();
    EXPECT_TRUE(textes.contains(QStringLiteral("Nom de fichier :"))) << textes.join('|').toStdString();
    EXPECT_TRUE(textes.contains(QStringLiteral("Annuler"))) << textes.join('|').toStdString();
    auto* boutons = d->findChild<QDialogButtonBox*>();
    ASSERT_NE(boutons, nullptr);
    QPushButton* annuler = boutons->button(QDialogButtonBox::Cancel);
    ASSERT_NE(annuler, nullptr);
    QTest::mouseClick(annuler, Qt::LeftButton);
}

// Fills a file dialog in as a user: the name typed into its name field, then Enter.
inline void TapeNomDeFichier(QFileDialog* d, const QString& chemin) {
    auto* nom = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(nom, nullptr);
    nom->setFocus();
    nom->selectAll();
    QTest::keyClick(nom, Qt::Key_Delete);
    QTest::keyClicks(nom, chemin);
    // The list of names the field proposes is dismissed first, as a person does.
    if (nom->completer() != nullptr && nom->completer()->popup() != nullptr && nom->completer()->popup()->isVisible())
        QTest::keyClick(nom->completer()->popup(), Qt::Key_Escape);
    QTest::keyClick(nom, Qt::Key_Return);
}

// Without a printer: answers the PDF file dialog of the print job with `chemin` once it shows.
// (The question before it goes through the message service: queue it a Yes.)
inline void ImprimeDansPdf(const QString& chemin) {
    QuandModal<QFileDialog>([chemin](QFileDialog* d) { TapeNomDeFichier(d, chemin); },
                            QStringLiteral("DialogueImpressionPdf"));
}

}  // namespace essais_qt
