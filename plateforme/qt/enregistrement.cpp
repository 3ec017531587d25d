#include "plateforme/qt/enregistrement.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>

#include <utility>

#include "plateforme/fichiers.h"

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

void DialogueEnregistrement::accept() {
    const QStringList choisis = selectedFiles();
    if (final_ && choisis.size() == 1 && !QFileInfo(choisis.front()).isDir()) {
        const QString fichier = final_(choisis.front(), selectedNameFilter());
        // Qt asks about the name it sees; the file written is another one, which exists.
        if (fichier != choisis.front() && QFileInfo::exists(fichier)) {
            if (QMessageBox::warning(this, windowTitle(),
                                     QFileDialog::tr("%1 already exists.\nDo you want to replace it?")
                                         .arg(QFileInfo(fichier).fileName()),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
                return;
            const bool demandait = !testOption(QFileDialog::DontConfirmOverwrite);
            setOption(QFileDialog::DontConfirmOverwrite);
            QFileDialog::accept();
            setOption(QFileDialog::DontConfirmOverwrite, !demandait);
            return;
        }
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
