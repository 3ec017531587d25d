#include "plateforme/qt/impression.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPdfWriter>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string_view>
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
    // Static because the paths are asked for long after the load, and declared before `f`, whose
    // initialiser fills it. That initialiser runs once: a failed load is remembered and not tried
    // again in this process.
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
    // The job's constructor has already made the one attempt to load, so this only fetches the
    // paths it recorded.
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
    // Any answer but Yes gives the empty path, which Commence(QWidget*) treats as the user's
    // refusal.
    if (BoiteMessage(parent, raison + QLatin1Char('\n') + QString::fromUtf8(kQuestionPdf), QStringLiteral("Impression"),
                     IconeMessage::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
        return QString();
    QString propose = nomDocument;
    // These characters would be read as folders or are awkward in file names: "Lot 3/4" is
    // proposed as "Lot 3 4.pdf". A name left blank by this proposes nothing.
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
    // The module hands over ownership, so the printer is deleted with the job.
    if (const FonctionsImpression* f = ModuleImpression()) imprimante_.reset(f->cree(nomDocument));
    if (!imprimante_) {
        // Pages of the usual size and resolution to lay out on; Commence refuses to print.
        secours_ = std::make_unique<QPdfWriter>(QString());
        secours_->setResolution(1200);
        return;
    }
    // A named file makes the printer valid, so such a job needs no system printer.
    if (!Pdf().isEmpty()) imprimante_->FixeFichierPdf(Pdf());
}

TravailImpression::~TravailImpression() {
    // The painter ends first, while its device still exists and before the temporary file is
    // removed. A PDF job destroyed without Termine therefore leaves nothing under the final name.
    if (peintre_.isActive()) peintre_.end();
    AbandonneTemporaire();
}

void TravailImpression::AbandonneTemporaire() {
    // An empty name means that nothing is pending, so this can be called at any time.
    if (temporaire_.empty()) return;
    ::unlink(temporaire_.c_str());
    temporaire_.clear();
    // Without this, the next Commence would take the deleted temporary's name for the PDF the user
    // wants.
    if (imprimante_) imprimante_->FixeFichierPdf(QString::fromStdString(pdf_));
}

QPagedPaintDevice& TravailImpression::Imprimante() {
    // The constructor always sets one of the two. The reference is valid only as long as the job.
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

// False when the module is missing: that case has its own message in Commence and must not lead to
// the PDF offer, which needs the module's printer.
bool TravailImpression::SansImprimante() const { return imprimante_ && !imprimante_->Valide(); }

bool TravailImpression::Commence(QWidget* parent) {
    // Reset so that a new attempt does not report an earlier refusal.
    abandonne_ = false;
    if (SansImprimante()) {
        const QString pdf = ChoisitFichierPdf(parent, QString::fromUtf8(kMessageSansImprimante), imprimante_->NomDocument());
        if (pdf.isEmpty()) {
            abandonne_ = true;
            erreur_.clear();
            return false;
        }
        // The file name makes SansImprimante() false, so Commence() below goes on along its PDF
        // route.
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
    // Comes before FichierPdf() is read, as it puts back the real name if an earlier start left a
    // temporary one.
    AbandonneTemporaire();
    // Empty for a real printer; this is what later separates the two routes. The check above
    // guarantees that PDF output has a name.
    pdf_ = imprimante_->VersPdf() ? imprimante_->FichierPdf().toStdString() : std::string();
    if (!pdf_.empty()) {
        // The pages go to a temporary file of the PDF's folder until the job ends.
        const std::optional<std::string> temporaire = CreeTemporaireDe(pdf_);
        if (!temporaire) {
            erreur_ = QString::fromStdString(MessageEchecEcriture(pdf_, DerniereErreurEcriture()));
            return false;
        }
        temporaire_ = *temporaire;
        imprimante_->FixeFichierPdf(QString::fromStdString(temporaire_));
    }
    // Cleared so that a value left by some earlier call is not reported as the cause.
    errno = 0;
    if (!peintre_.begin(&imprimante_->Support())) {
        // The file's opening left its cause in errno.
        const int erreur = errno != 0 ? errno : EACCES;
        AbandonneTemporaire();
        erreur_ = !pdf_.empty() ? QString::fromStdString(MessageEchecEcriture(pdf_, erreur))
                                : QString::fromUtf8(kMessageSansImprimante);
        return false;
    }
    return true;
}

namespace {

// The causes a failed write of the PDF writer may have left in errno.
bool CauseDEcriture(int erreur) {
    // Other values may come from calls unrelated to the pages' writing, so they are not reported
    // as its cause.
    return erreur == ENOSPC || erreur == EDQUOT || erreur == EFBIG || erreur == EIO || erreur == EROFS;
}

// The PDF file whole (its end-of-file mark written): 0, else the cause of the failure
// (`indice`, what errno held after the writer's last write, when it names a write's cause).
int VerifiePdf(const std::string& chemin, int indice) {
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    int erreur = 0;
    struct stat st;
    char fin[64] = {};
    const off_t debut = 0;
    if (::fstat(fd, &st) != 0) {
        erreur = errno;
    } else {
        // Reads at most the last 63 bytes: from 9937 for a file of 10000, from 0 for one of 20. An
        // empty file reads nothing, finds no mark and counts as cut short.
        const off_t lus = std::min<off_t>(st.st_size, sizeof fin - 1);
        const ssize_t n = ::pread(fd, fin, static_cast<size_t>(lus), std::max(debut, st.st_size - lus));
        if (n != lus || std::string_view(fin, static_cast<size_t>(lus)).find("%%EOF") == std::string_view::npos) {
            // Cut short: the writer's own error is not known; the disk's state tells the likely one.
            struct statvfs fs;
            // In order of preference: the write error seen by the caller, a full disk if no block
            // is left to ordinary users, else a general input/output error.
            erreur = CauseDEcriture(indice) ? indice
                     : ::fstatvfs(fd, &fs) == 0 && fs.f_bavail == 0 ? ENOSPC
                                                                     : EIO;
        }
    }
    ::close(fd);
    return erreur;
}

}  // namespace

bool TravailImpression::Termine() {
    if (!peintre_.isActive()) return false;
    errno = 0;
    const bool fini = peintre_.end();
    // Taken at once, because the checks below make system calls of their own that can overwrite
    // errno.
    const int indice = errno;
    // Without a temporary file, the painter's own result is all there is to judge by.
    if (temporaire_.empty()) {
        if (!fini) erreur_ = QString::fromUtf8("L'impression n'a pas pu être terminée.");
        return fini;
    }
    int erreur = 0;
    // The first cause found wins: a refused write, then a painter that failed to end, then the
    // file's content. The rename is tried only when none of them applies.
    if (EcritureRefusee(temporaire_))
        erreur = DerniereErreurEcriture();
    else if (!fini)
        erreur = CauseDEcriture(indice) ? indice : EIO;
    else
        erreur = VerifiePdf(temporaire_, indice);
    if (erreur == 0 && !RemplaceParTemporaire(temporaire_, pdf_)) erreur = DerniereErreurEcriture();
    if (erreur != 0) {
        AbandonneTemporaire();
        NoteEchecEcriture(erreur);
        erreur_ = QString::fromStdString(MessageEchecEcriture(pdf_, erreur));
        return false;
    }
    // The file now bears its final name; forgetting the temporary one keeps the destructor from
    // trying to delete it.
    temporaire_.clear();
    // Lets a later Commence on this job write to the same PDF again.
    imprimante_->FixeFichierPdf(QString::fromStdString(pdf_));
    return true;
}

}  // namespace plateforme::qt
