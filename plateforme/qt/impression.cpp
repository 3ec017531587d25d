#include "plateforme/qt/impression.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPdfWriter>
#include <QStandardPaths>

#include <cerrno>
#include <string>

#include "plateforme/fichiers.h"
#include "plateforme/modules.h"
#include "plateforme/qt/imprimante.h"
#include "plateforme/qt/messages.h"

namespace plateforme::qt {

namespace {
QString& Pdf() {
    static QString chemin;
    return chemin;
}

// The print module, looked for once: beside the program, else where it was built. Null when
// neither loads; `essayes` then names the paths tried.
const FonctionsImpression* ModuleImpression(QString* essayes = nullptr) {
    static std::string chemins;
    static const FonctionsImpression* const f = [] {
#ifdef KB_MODULE_IMPRIMANTE
        const std::string construit = KB_MODULE_IMPRIMANTE;
#else
        const std::string construit;
#endif
        using Entree = const FonctionsImpression* (*)();
        const auto entree =
            reinterpret_cast<Entree>(SymboleModule("libplateforme_imprimante.so", construit, kSymboleImpression, &chemins));
        return entree != nullptr ? entree() : nullptr;
    }();
    if (essayes != nullptr) *essayes = QString::fromStdString(chemins);
    return f;
}

QString MessageSansModule() {
    QString essayes;
    ModuleImpression(&essayes);
    return QStringLiteral("Le module d'impression est introuvable (%1) : l'impression est impossible.").arg(essayes);
}
}  // namespace

void FixeImpressionPdf(const QString& chemin) { Pdf() = chemin; }
QString ImpressionPdf() { return Pdf(); }

bool ImprimanteSysteme() {
    const FonctionsImpression* f = ModuleImpression();
    return f != nullptr && f->imprimanteSysteme();
}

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

TravailImpression::TravailImpression(const QString& nomDocument) {
    if (const FonctionsImpression* f = ModuleImpression()) imprimante_.reset(f->cree(nomDocument));
    if (!imprimante_) {
        // Pages of the usual size and resolution to lay out on; Commence refuses to print.
        secours_ = std::make_unique<QPdfWriter>(QString());
        secours_->setResolution(1200);
        return;
    }
    if (!Pdf().isEmpty()) imprimante_->FixeFichierPdf(Pdf());
}

TravailImpression::~TravailImpression() {
    if (peintre_.isActive()) peintre_.end();
}

QPagedPaintDevice& TravailImpression::Imprimante() {
    if (imprimante_) return imprimante_->Support();
    return *secours_;
}

QRect TravailImpression::RectanglePage() const {
    if (imprimante_) return imprimante_->RectanglePage();
    return secours_->pageLayout().paintRectPixels(secours_->resolution());
}

int TravailImpression::Resolution() const { return imprimante_ ? imprimante_->Resolution() : secours_->resolution(); }

QString TravailImpression::NomDocument() const { return imprimante_ ? imprimante_->NomDocument() : QString(); }

void TravailImpression::FixeNomDocument(const QString& nom) {
    if (imprimante_) imprimante_->FixeNomDocument(nom);
}

void TravailImpression::FixeFichierPdf(const QString& chemin) {
    if (imprimante_) imprimante_->FixeFichierPdf(chemin);
}

bool TravailImpression::DialogueImpression(QWidget* parent) {
    if (!imprimante_) {
        AfficheMessage(parent, MessageSansModule());
        return false;
    }
    return imprimante_->DialogueImpression(parent);
}

bool TravailImpression::DialogueMiseEnPage(QWidget* parent) {
    if (!imprimante_) {
        AfficheMessage(parent, MessageSansModule());
        return false;
    }
    return imprimante_->DialogueMiseEnPage(parent);
}

bool TravailImpression::SansImprimante() const { return imprimante_ && !imprimante_->Valide(); }

bool TravailImpression::Commence(QWidget* parent) {
    abandonne_ = false;
    if (SansImprimante()) {
        const QString pdf = ChoisitFichierPdf(parent, QString::fromUtf8(kMessageSansImprimante), imprimante_->NomDocument());
        if (pdf.isEmpty()) {
            abandonne_ = true;
            erreur_.clear();
            return false;
        }
        imprimante_->FixeFichierPdf(pdf);
    }
    return Commence();
}

bool TravailImpression::Commence() {
    if (!imprimante_) {
        erreur_ = MessageSansModule();
        return false;
    }
    if (SansImprimante()) {
        erreur_ = QString::fromUtf8(kMessageSansImprimante);
        return false;
    }
    const std::string pdf = imprimante_->VersPdf() ? imprimante_->FichierPdf().toStdString() : std::string();
    errno = 0;
    if ((!pdf.empty() && EcritureRefusee(pdf)) || !peintre_.begin(&imprimante_->Support())) {
        // The file's opening left its cause in errno.
        erreur_ = !pdf.empty() ? QString::fromStdString(MessageEchecEcriture(pdf, errno != 0 ? errno : EACCES))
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
