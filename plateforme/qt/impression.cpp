#include "plateforme/qt/impression.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QStandardPaths>

#include "plateforme/qt/messages.h"

namespace plateforme::qt {

namespace {
QString& Pdf() {
    static QString chemin;
    return chemin;
}
}  // namespace

void FixeImpressionPdf(const QString& chemin) { Pdf() = chemin; }
QString ImpressionPdf() { return Pdf(); }

bool ImprimanteSysteme() { return !QPrinterInfo::availablePrinters().isEmpty(); }

QString ChoisitFichierPdf(QWidget* parent, const QString& raison, const QString& nomDocument) {
    if (BoiteMessage(parent, raison + QLatin1Char('\n') + QString::fromUtf8(kQuestionPdf), QStringLiteral("Impression"),
                     IconeMessage::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
        return QString();
    QString propose = nomDocument;
    for (const QChar c : {QLatin1Char('/'), QLatin1Char('\\'), QLatin1Char(':')}) propose.replace(c, QLatin1Char(' '));
    // In the user's documents (the home folder without one), never in a program's own folders.
    QString dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (dossier.isEmpty() || !QFileInfo(dossier).isDir()) dossier = QDir::homePath();
    QFileDialog d(parent, QString::fromUtf8(kTitreDialoguePdf), dossier, QStringLiteral("Fichier PDF (*.pdf)"));
    d.setObjectName(QStringLiteral("DialogueImpressionPdf"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setDefaultSuffix(QStringLiteral("pdf"));
    if (!propose.trimmed().isEmpty()) d.selectFile(propose.trimmed() + QStringLiteral(".pdf"));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return QString();
    return d.selectedFiles().front();
}

TravailImpression::TravailImpression(const QString& nomDocument) : imprimante_(QPrinter::HighResolution) {
    imprimante_.setDocName(nomDocument);
    imprimante_.setCreator(QStringLiteral("Kalimbor 7"));
    if (!Pdf().isEmpty()) {
        imprimante_.setOutputFormat(QPrinter::PdfFormat);
        imprimante_.setOutputFileName(Pdf());
    }
}

TravailImpression::~TravailImpression() {
    if (peintre_.isActive()) peintre_.end();
}

bool TravailImpression::SansImprimante() const {
    // Without any printer installed Qt quietly turns the printer into a PDF writer with no file:
    // that is "no printer" too.
    const bool sansFichier = imprimante_.outputFormat() == QPrinter::PdfFormat && imprimante_.outputFileName().isEmpty();
    return (imprimante_.outputFormat() == QPrinter::NativeFormat && !imprimante_.isValid()) || sansFichier;
}

bool TravailImpression::Commence(QWidget* parent) {
    abandonne_ = false;
    if (SansImprimante()) {
        const QString pdf = ChoisitFichierPdf(parent, QString::fromUtf8(kMessageSansImprimante), imprimante_.docName());
        if (pdf.isEmpty()) {
            abandonne_ = true;
            erreur_.clear();
            return false;
        }
        imprimante_.setOutputFormat(QPrinter::PdfFormat);
        imprimante_.setOutputFileName(pdf);
    }
    return Commence();
}

bool TravailImpression::Commence() {
    if (SansImprimante()) {
        erreur_ = QString::fromUtf8(kMessageSansImprimante);
        return false;
    }
    if (!peintre_.begin(&imprimante_)) {
        erreur_ = imprimante_.outputFormat() == QPrinter::PdfFormat
                      ? QStringLiteral("Le fichier %1 ne peut pas être écrit.").arg(imprimante_.outputFileName())
                      : QString::fromUtf8(kMessageSansImprimante);
        return false;
    }
    return true;
}

bool TravailImpression::Termine() {
    if (!peintre_.isActive()) return false;
    return peintre_.end();
}

}  // namespace plateforme::qt
