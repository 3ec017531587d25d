#pragma once
// Printing through QPrinter: to the system's default printer, or to a PDF file when one has been
// named (FixeImpressionPdf: a test, or a "print to file" choice). A job is a painter on the
// printer's page, started with Commence and ended with Termine. A machine without any printer
// is no dead end: the job offers to write the printout to a PDF file the user chooses.
//
// Qt PrintSupport (the printer, its dialogs, the list of printers) is in a module of its own
// (libplateforme_imprimante.so, see imprimante.h) loaded with the first printer a job or a
// question needs: no program pays for it at its start. Without that module, a job says so in
// French and prints nothing.
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRect>
#include <QString>

#include <memory>
#include <string>

class QPdfWriter;
class QWidget;

namespace plateforme::qt {

// "" (the default): the system's default printer; otherwise every job is written to this PDF.
void FixeImpressionPdf(const QString& chemin);
QString ImpressionPdf();

inline constexpr const char* kMessageSansImprimante = "Aucune imprimante n'est disponible : l'impression est impossible.";
inline constexpr const char* kQuestionPdf = "Voulez-vous enregistrer l'impression dans un fichier PDF ?";
inline constexpr const char* kTitreDialoguePdf = "Enregistrer l'impression";

// True when the system knows at least one printer.
bool ImprimanteSysteme();

// The printer of the print module (see imprimante.h).
class ImprimanteModule;

// The way out when nothing can be printed: tells why (`raison`) and asks whether the printout
// goes to a PDF file; then the file is chosen in a save dialog ("<nomDocument>.pdf" proposed,
// ".pdf" added to a name without it). "" when the user declines either.
QString ChoisitFichierPdf(QWidget* parent, const QString& raison, const QString& nomDocument = QString());

class TravailImpression {
public:
    explicit TravailImpression(const QString& nomDocument);
    ~TravailImpression();
    TravailImpression(const TravailImpression&) = delete;
    TravailImpression& operator=(const TravailImpression&) = delete;

    // Opens the printer (or the PDF file) and the painter on the first page. False, with
    // Erreur() in French, when no printer is available or the file cannot be written.
    bool Commence();
    // The same, but without any printer the user is offered a PDF file (ChoisitFichierPdf,
    // boxes owned by `parent`) and the job goes there. False with Abandonne() when the user
    // declined: nothing more to say.
    bool Commence(QWidget* parent);
    bool Abandonne() const { return abandonne_; }
    // The printer's pages: their layout, orientation, resolution and the next page (a QPrinter
    // at high resolution).
    QPagedPaintDevice& Imprimante();
    QPainter& Peintre() { return peintre_; }
    // Ends the job (sends it to the printer, or closes the PDF). False when it failed, with
    // Erreur() in French. A PDF is written to a temporary file of its folder, checked whole on
    // disk and only then renamed to its name: a job whose last writes fail (a full disk) leaves
    // no half-written file under that name, and an earlier file of that name keeps its content.
    // The tests make that end fail by injecting a failure (InjecteEchecEcriture) for the path of
    // the temporary file, which the job asks about once its pages are written.
    bool Termine();

    const QString& Erreur() const { return erreur_; }

    // The printable area of a page, in the printer's pixels, and the printer's resolution.
    QRect RectanglePage() const;
    int Resolution() const;
    QString NomDocument() const;
    void FixeNomDocument(const QString& nom);
    // Every page of the job goes to this PDF file instead of the printer.
    void FixeFichierPdf(const QString& chemin);
    // The system's print dialog and page set-up dialog, on this job's printer. False when the
    // user cancelled (or the print module is missing).
    bool DialogueImpression(QWidget* parent);
    bool DialogueMiseEnPage(QWidget* parent);

private:
    std::unique_ptr<ImprimanteModule> imprimante_;  // null without the print module
    std::unique_ptr<QPdfWriter> secours_;           // the pages' stand-in then: nothing is written
    QPainter peintre_;
    QString erreur_;
    bool abandonne_ = false;
    std::string pdf_;         // the PDF file being written: its name...
    std::string temporaire_;  // ...and the temporary file the pages go to until the job ends
    bool SansImprimante() const;
    void AbandonneTemporaire();
};

}  // namespace plateforme::qt
