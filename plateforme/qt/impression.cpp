#include "plateforme/qt/impression.h"

namespace plateforme::qt {

namespace {
QString& Pdf() {
    static QString chemin;
    return chemin;
}
}  // namespace

void FixeImpressionPdf(const QString& chemin) { Pdf() = chemin; }
QString ImpressionPdf() { return Pdf(); }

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

bool TravailImpression::Commence() {
    // Without any printer installed Qt quietly turns the printer into a PDF writer with no file:
    // that is "no printer" too.
    const bool sansFichier = Pdf().isEmpty() && imprimante_.outputFormat() == QPrinter::PdfFormat &&
                             imprimante_.outputFileName().isEmpty();
    if ((imprimante_.outputFormat() == QPrinter::NativeFormat && !imprimante_.isValid()) || sansFichier) {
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
