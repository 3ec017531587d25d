// The personal files window's two file dialogs: a new file, and a file chosen anywhere.
#include <QFileDialog>
#include <QFileInfo>
#include <QPlainTextEdit>

#include <memory>

#include "pelorn/entrainement/fenetres/ouvre.h"

namespace {

// Returns the dialog set up but not shown; each caller holds it in a unique_ptr, which deletes it
// before the parent window would.
QFileDialog* DialogueTexte(QWidget* parent, const char* nom, const char* titre, const std::string& dossier) {
    auto* d = new QFileDialog(parent, QString::fromUtf8(titre), QString::fromStdString(dossier),
                              QStringLiteral("Fichier TXT (*.TXT *.txt)"));
    d->setObjectName(QString::fromUtf8(nom));
    d->setOption(QFileDialog::DontUseNativeDialog);
    // Added when the typed name has no extension: "mots" comes back as "mots.TXT".
    d->setDefaultSuffix(QStringLiteral("TXT"));
    // The callers read selectedFiles() after exec() has closed the dialog and then delete it
    // themselves, so closing must not delete it.
    d->setAttribute(Qt::WA_DeleteOnClose, false);
    return d;
}

}  // namespace

// Nothing is written until "Sauve les modifications": the editor keeps its text for the new name.
void TFichiersPerso::BNouveauClick() {
    std::unique_ptr<QFileDialog> d(DialogueTexte(this, "SauveText", "Sauvegarde d'un fichier personnel", repertoire_));
    d->setAcceptMode(QFileDialog::AcceptSave);
    // On a cancel the edited file and the folder stay as they were.
    if (d->exec() != QDialog::Accepted || d->selectedFiles().isEmpty()) return;
    const QFileInfo choisi(d->selectedFiles().first());
    fichierEdite_ = choisi.absoluteFilePath().toStdString();
    repertoire_ = choisi.absolutePath().toStdString();
    RichEdit->setFocus();
}

void TFichiersPerso::BGFichierClick() {
    std::unique_ptr<QFileDialog> d(DialogueTexte(this, "OpenText", "Ouverture d'un fichier personnel", repertoire_));
    d->setAcceptMode(QFileDialog::AcceptOpen);
    d->setFileMode(QFileDialog::ExistingFile);
    if (d->exec() != QDialog::Accepted || d->selectedFiles().isEmpty()) return;
    const QFileInfo choisi(d->selectedFiles().first());
    fichierPerso_ = choisi.absoluteFilePath().toStdString();
    // For "/a/b/mots.txt" this keeps "/a/b", where the next dialog opens.
    repertoire_ = choisi.absolutePath().toStdString();
    choisi_ = true;
    // accept() goes through the overridden done(), so the path and the flag are set before it
    // runs.
    accept();
}
