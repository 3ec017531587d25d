#include "plateforme/qt/enregistrement.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>

#include <utility>

#include "plateforme/fichiers.h"
#include "plateforme/qt/messages.h"

namespace plateforme::qt {

QString ExtensionDuFiltre(const QString& filtre) {
    static const QRegularExpression motif(QStringLiteral("\\*\\.([^\\s;*?\\[\\])]+)"));
    const QRegularExpressionMatch m = motif.match(filtre);
    return m.hasMatch() ? m.captured(1) : QString();
}

DialogueEnregistrement::DialogueEnregistrement(QWidget* parent, const QString& titre, const QString& depart,
                                               const QString& filtres, NomFinal final, const QString& extension)
    : QFileDialog(parent, titre, QString(), filtres), final_(std::move(final)) {
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    if (!depart.isEmpty()) {
        const QFileInfo info(depart);
        if (depart.endsWith(QLatin1Char('/')) || info.isDir()) {
            setDirectory(depart);
        } else {
            setDirectory(info.absolutePath());
            selectFile(info.fileName());
        }
    }
    if (!extension.isEmpty()) {
        setDefaultSuffix(extension);
        return;
    }
    setDefaultSuffix(ExtensionDuFiltre(selectedNameFilter()));
    connect(this, &QFileDialog::filterSelected, this, [this](const QString& f) { setDefaultSuffix(ExtensionDuFiltre(f)); });
}

bool RemplacementAccepte(QWidget* parent, const QString& fichier) {
    if (!QFileInfo::exists(fichier)) return true;
    // Titled with the program's name: the dialog's own title, a whole sentence, would not fit in
    // the title bar of a box this size.
    return BoiteMessage(parent,
                        QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(fichier).fileName()),
                        QString(), IconeMessage::Avertissement, QMessageBox::Yes | QMessageBox::No,
                        QMessageBox::No) == QMessageBox::Yes;
}

void DialogueEnregistrement::accept() {
    const QStringList choisis = selectedFiles();
    if (choisis.size() == 1 && !QFileInfo(choisis.front()).isDir() && !testOption(QFileDialog::DontConfirmOverwrite)) {
        // Asked here about the file that will be written (the caller may complete the name
        // afterwards), rather than by Qt about the name it sees.
        const QString fichier = final_ ? final_(choisis.front(), selectedNameFilter()) : choisis.front();
        if (!RemplacementAccepte(this, fichier)) return;
        setOption(QFileDialog::DontConfirmOverwrite);
        QFileDialog::accept();
        setOption(QFileDialog::DontConfirmOverwrite, false);
        return;
    }
    QFileDialog::accept();
}

QString NomPourEnregistrer(QWidget* parent, const QString& titre, const QString& depart, const QString& filtres,
                           QString* filtre, NomFinal final, const QString& extension) {
    DialogueEnregistrement d(parent, titre, depart, filtres, std::move(final), extension);
    if (filtre != nullptr && !filtre->isEmpty()) {
        d.selectNameFilter(*filtre);
        if (extension.isEmpty()) d.setDefaultSuffix(ExtensionDuFiltre(d.selectedNameFilter()));
    }
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return QString();
    if (filtre != nullptr) *filtre = d.selectedNameFilter();
    return d.selectedFiles().front();
}

QString DemandeFichierTexte(QWidget* parent, const QString& titre, const std::string& dossier, const QString& nom) {
    // Made first: given a folder that is not there, the dialog would take its name for the file's
    // and open in the folder above it.
    const bool la = !dossier.empty() && plateforme::CreeDossiers(dossier);
    const QString depart = la ? QString::fromStdString(dossier) + QLatin1Char('/') : QString();
    DialogueEnregistrement d(parent, titre, depart, QStringLiteral("Fichier texte (*.txt)"), {}, QStringLiteral("TXT"));
    d.setObjectName(QStringLiteral("SaveTxt"));
    if (!nom.isEmpty()) d.selectFile(nom);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return QString();
    return d.selectedFiles().front();
}

}  // namespace plateforme::qt
