// The Qt PrintSupport printer of the print service, in its own module (see imprimante.h).
#include "plateforme/qt/imprimante.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace plateforme::qt {

namespace {

// Code outside the module reaches QPrinter only through the virtual methods, so it need not link
// Qt PrintSupport.
class ImprimanteQt : public ImprimanteModule {
public:
    explicit ImprimanteQt(const QString& nomDocument) : imprimante_(QPrinter::HighResolution) {
        imprimante_.setDocName(nomDocument);
        imprimante_.setCreator(QStringLiteral("Kalimbor 7"));
    }
    // Refers to the member below: a painter begun on it must end before this object is deleted.
    QPagedPaintDevice& Support() override { return imprimante_; }
    QRect RectanglePage() const override { return imprimante_.pageRect(QPrinter::DevicePixel).toRect(); }
    int Resolution() const override { return imprimante_.resolution(); }
    QString NomDocument() const override { return imprimante_.docName(); }
    void FixeNomDocument(const QString& nom) override { imprimante_.setDocName(nom); }
    void FixeFichierPdf(const QString& chemin) override {
        // Set explicitly because Qt chooses PDF by itself only for names ending in ".pdf", which a
        // temporary file's name may not do.
        imprimante_.setOutputFormat(QPrinter::PdfFormat);
        imprimante_.setOutputFileName(chemin);
    }
    bool VersPdf() const override { return imprimante_.outputFormat() == QPrinter::PdfFormat; }
    QString FichierPdf() const override { return imprimante_.outputFileName(); }
    // A named PDF counts as valid even on a machine without printers, which lets a job continue
    // once a file is chosen.
    bool Valide() const override {
        // Without any printer installed Qt quietly turns the printer into a PDF writer with no
        // file: that is "no printer" too.
        if (VersPdf()) return !imprimante_.outputFileName().isEmpty();
        return imprimante_.isValid();
    }
    bool DialogueImpression(QWidget* parent) override {
        // The dialog changes this printer directly. Show it before Commence, which reads the
        // output format and file name only once.
        QPrintDialog d(&imprimante_, parent);
        return d.exec() == QDialog::Accepted;
    }
    bool DialogueMiseEnPage(QWidget* parent) override {
        QPageSetupDialog d(&imprimante_, parent);
        return d.exec() == QDialog::Accepted;
    }

private:
    QPrinter imprimante_;
};

// TravailImpression deletes the object through the interface's virtual destructor.
ImprimanteModule* Cree(const QString& nomDocument) { return new ImprimanteQt(nomDocument); }
bool ImprimanteSysteme() { return !QPrinterInfo::availablePrinters().isEmpty(); }

}  // namespace

}  // namespace plateforme::qt

// C linkage keeps the symbol's name equal to kSymboleImpression, by which it is looked up, and
// default visibility exports it even from a build that hides symbols. The table is static, so the
// pointer stays valid while the module is loaded.
extern "C" __attribute__((visibility("default"))) const plateforme::qt::FonctionsImpression* kb_module_impression() {
    static const plateforme::qt::FonctionsImpression f{&plateforme::qt::Cree, &plateforme::qt::ImprimanteSysteme};
    return &f;
}
