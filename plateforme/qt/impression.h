#pragma once
// Printing through QPrinter: to the system's default printer, or to a PDF file when one has been
// named (FixeImpressionPdf: a test, or a "print to file" choice). A job is a painter on the
// printer's page, started with Commence and ended with Termine.
#include <QPainter>
#include <QPrinter>
#include <QString>

#include <memory>

namespace plateforme::qt {

// "" (the default): the system's default printer; otherwise every job is written to this PDF.
void FixeImpressionPdf(const QString& chemin);
QString ImpressionPdf();

inline constexpr const char* kMessageSansImprimante = "Aucune imprimante n'est disponible : l'impression est impossible.";

class TravailImpression {
public:
    explicit TravailImpression(const QString& nomDocument);
    ~TravailImpression();
    TravailImpression(const TravailImpression&) = delete;
    TravailImpression& operator=(const TravailImpression&) = delete;

    // Opens the printer (or the PDF file) and the painter on the first page. False, with
    // Erreur() in French, when no printer is available or the file cannot be written.
    bool Commence();
    QPrinter& Imprimante() { return imprimante_; }
    QPainter& Peintre() { return peintre_; }
    // Ends the job (sends it to the printer, or closes the PDF). False when it failed.
    bool Termine();

    const QString& Erreur() const { return erreur_; }

private:
    QPrinter imprimante_;
    QPainter peintre_;
    QString erreur_;
};

}  // namespace plateforme::qt
