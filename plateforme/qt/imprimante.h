#pragma once
// The Qt PrintSupport half of printing (impression.h), built as a module of its own
// (libplateforme_imprimante.so) and loaded with the first printer a job or a question needs:
// linking Qt PrintSupport cost every program with a print command some start-up time, for
// printouts most sessions make late or never. Only impression.cpp loads it; nothing else
// includes this.
#include <QPagedPaintDevice>
#include <QRect>
#include <QString>

class QWidget;

namespace plateforme::qt {

// One printer (a QPrinter at high resolution), made by the module.
class ImprimanteModule {
public:
    virtual ~ImprimanteModule() = default;
    virtual QPagedPaintDevice& Support() = 0;
    virtual QRect RectanglePage() const = 0;  // QPrinter::pageRect in device pixels
    virtual int Resolution() const = 0;
    virtual QString NomDocument() const = 0;
    virtual void FixeNomDocument(const QString& nom) = 0;
    virtual void FixeFichierPdf(const QString& chemin) = 0;
    virtual bool VersPdf() const = 0;  // the pages go to a PDF file
    virtual QString FichierPdf() const = 0;
    virtual bool Valide() const = 0;  // a system printer is there (or a PDF file is named)
    virtual bool DialogueImpression(QWidget* parent) = 0;
    virtual bool DialogueMiseEnPage(QWidget* parent) = 0;
};

// The module's entry points.
struct FonctionsImpression {
    // A new printer, owned by the caller: the system's default one, with this document name.
    ImprimanteModule* (*cree)(const QString& nomDocument);
    // True when the system knows at least one printer.
    bool (*imprimanteSysteme)();
};

}  // namespace plateforme::qt

extern "C" const plateforme::qt::FonctionsImpression* kb_module_impression();
inline constexpr const char* kSymboleImpression = "kb_module_impression";
