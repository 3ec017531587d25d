/*
 * Lets the player copy, move, empty or print one list of draws. The files are written from
 * lignes_, which the dialog holds for itself; fichier_ only supplies the name shown and proposed,
 * and the path compared when a move could land on its own source. Emptying the live list and
 * printing are left to the two callbacks given at construction. Copying and printing leave the
 * buttons as they were, while moving and deleting disable all four when they end.
 */
#include "pelorn/entrainement/fenetres/gestion_fichier.h"
#include "pelorn/entrainement/fenetres/impression_pelorn.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "plateforme/qt/apparence.h"
#include "plateforme/qt/messages.h"

namespace {
// The button has no parent yet; the grid gives it one when its layout is installed. The object
// name is the same as that of the member it fills.
QPushButton* Gros(const char* nom, const char* texte) {
    auto* b = new QPushButton(QString::fromUtf8(texte));
    b->setObjectName(QString::fromUtf8(nom));
    b->setMinimumSize(180, 80);
    return b;
}
// The user's documents folder, where the save dialogs open; a folder that does not exist is said
// ("Répertoire introuvable !") and the dialog opens in its default folder (empty result).
QString Documents(QWidget* parent) {
    const QString d = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The path can be empty or name a folder that is not there, so both are tested before it is
    // used.
    if (!d.isEmpty() && QFileInfo(d).isDir()) return d;
    plateforme::qt::AfficheMessage(parent, QString::fromUtf8("R\xC3\xA9pertoire introuvable !"));
    return QString();
}

// With no folder the bare name is returned: joining would give "/nom", a path at the root of the
// disk.
QString DansDossier(const QString& dossier, const QString& nom) { return dossier.isEmpty() ? nom : dossier + QLatin1Char('/') + nom; }
}  // namespace

// The list and the callbacks are taken by value and moved into the members, so emptying the source
// through vide does not touch the lines held here. What the callbacks capture must live as long as
// the dialog.
TGestFichier::TGestFichier(QWidget* parent, int type, std::string fichier, pelorn::ListeTirages lignes,
                           std::function<void()> vide, std::function<void(bool, const QString&)> imprime, bool silence)
    : QDialog(parent), type_(type), fichier_(std::move(fichier)), lignes_(std::move(lignes)), vide_(std::move(vide)),
      imprime_(std::move(imprime)), silence_(silence) {
    setObjectName(QStringLiteral("GestFichier"));
    setWindowTitle(QStringLiteral("Gestion simple des fichiers de travail de Pelorn"));
    auto* v = new QVBoxLayout(this);
    auto* nom = new QLabel(QStringLiteral("Fichier : ") + QString::fromStdString(fichier_));
    nom->setObjectName(QStringLiteral("STNomFichier"));
    v->addWidget(nom);
    auto* g = new QGridLayout;
    SBCopie = Gros("SBCopie", "&Enregistre sous\n\n(On garde la source)");
    SBMove = Gros("SBMove", "&D\xC3\xA9place le fichier \xC3\xA0\nun autre emplacement\n(On supprime la source)");
    SBEfface = Gros("SBEfface", "&Supprime le fichier");
    SBImprime = Gros("SBImprime", "&Imprime le contenu\ndu fichier\nTirages (et solutions)");
    g->addWidget(SBCopie, 0, 0);
    g->addWidget(SBMove, 0, 1);
    g->addWidget(SBEfface, 1, 0);
    g->addWidget(SBImprime, 1, 1);
    v->addLayout(g);
    auto* ferme = new QPushButton(QStringLiteral("&Ferme"));
    ferme->setObjectName(QStringLiteral("SBFerme"));
    v->addWidget(ferme);
    // Types 1 to 3 are the saved lists, the only ones that can be emptied. Moving ends by emptying
    // the source, so it follows the same condition as deleting.
    const bool sauvee = type_ >= 1 && type_ <= 3;
    SBMove->setEnabled(sauvee);
    SBEfface->setEnabled(sauvee);
    connect(SBCopie, &QPushButton::clicked, this, &TGestFichier::SBCopieClick);
    connect(SBMove, &QPushButton::clicked, this, &TGestFichier::SBMoveClick);
    connect(SBEfface, &QPushButton::clicked, this, &TGestFichier::SBEffaceClick);
    connect(SBImprime, &QPushButton::clicked, this, &TGestFichier::SBImprimeClick);
    connect(ferme, &QPushButton::clicked, this, &QDialog::accept);
    // Its title whole, without maximise button.
    plateforme::qt::DialogueFixe(this);
}

// Disables the four actions for the rest of the dialog's life; nothing enables them again, and
// only the close button, which is not in the list, remains.
void TGestFichier::DesactiveBoutonsGestion() {
    for (QPushButton* b : {SBCopie, SBMove, SBEfface, SBImprime}) b->setEnabled(false);
}

void TGestFichier::SBCopieClick() {
    const QString documents = Documents(this);
    const bool sauvee = type_ >= 1 && type_ <= 3;
    // A saved list proposes its own file name in the documents folder. The other types propose
    // only the folder, and the title asks for a name.
    const QString nom = QFileDialog::getSaveFileName(
        this,
        QString::fromUtf8(sauvee ? "Renommez le fichier, puis cliquez sur \xC2\xAB" "Enregistrer\xC2\xBB"
                                 : "NOMMEZ le fichier, puis cliquez sur \xC2\xAB" "Enregistrer\xC2\xBB"),
        sauvee ? DansDossier(documents, QFileInfo(QString::fromStdString(fichier_)).fileName()) : documents,
        QStringLiteral("Fichier Texte (*.TXT *.txt)"));
    // An empty name means that the file dialog was cancelled.
    if (nom.isEmpty()) return;
    const QFileInfo info(nom);
    // The write is the second half of the condition, so it runs only after a Yes. The source is
    // neither emptied nor changed.
    if (plateforme::qt::BoiteMessage(this, QString::fromUtf8("Sauve \xC2\xAB ") + info.fileName() +
                                               QString::fromUtf8(" \xC2\xBB\n    dans le r\xC3\xA9pertoire\n") + info.path(),
                                     QStringLiteral("Sauvegarde de fichier"), plateforme::qt::IconeMessage::Question,
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes &&
        !pelorn::EcritListeDemandee(nom.toStdString(), lignes_)) {
        // Told by the writer; the list stays as it is.
    }
}

void TGestFichier::SBMoveClick() {
    const QString documents = Documents(this);
    // The file keeps this name wherever it goes.
    const QString propre = QFileInfo(QString::fromStdString(fichier_)).fileName();
    const QString nom = QFileDialog::getSaveFileName(
        this, QString::fromUtf8("Choisissez un nouveau r\xC3\xA9pertoire, puis cliquez sur \xC2\xAB" "Enregistrer\xC2\xBB"),
        DansDossier(documents, propre), QStringLiteral("Fichier Texte (*.TXT *.txt)"), nullptr,
        // The typed name only picks the folder: the question about replacing is asked below,
        // about the file that will be written.
        QFileDialog::DontConfirmOverwrite);
    if (!nom.isEmpty()) {
        // Only the folder of the chosen path is kept: choosing /a/b/autre.txt gives /a/b/ followed
        // by the file's own name.
        const QString dossier = QFileInfo(nom).path();
        const QString titre = QString::fromUtf8("D\xC3\xA9placement de fichier");
        const QFileInfo destination(dossier + QLatin1Char('/') + propre);
        const QFileInfo source(QString::fromStdString(fichier_));
        // Moved onto itself: the file is already there, and keeps its list.
        const bool surPlace = destination.exists() && source.exists() &&
                              destination.canonicalFilePath() == source.canonicalFilePath();
        // The order of the tests matters. The move is confirmed first; a move onto itself then
        // stops without a write, since going on would empty the very list just saved. The
        // replacing question comes last, only when the destination exists, and has No as its
        // default button.
        if (plateforme::qt::BoiteMessage(this, QString::fromUtf8("D\xC3\xA9place \xC2\xAB ") + propre +
                                                   QString::fromUtf8(" \xC2\xBB\n    dans le r\xC3\xA9pertoire\n") + dossier,
                                         titre, plateforme::qt::IconeMessage::Question,
                                         QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes &&
            !surPlace &&
            (!destination.exists() ||
             plateforme::qt::BoiteMessage(this,
                                          QString::fromUtf8("Le fichier %1 existe d\xC3\xA9j\xC3\xA0.\nVoulez-vous le remplacer ?")
                                              .arg(propre),
                                          titre, plateforme::qt::IconeMessage::Question, QMessageBox::Yes | QMessageBox::No,
                                          QMessageBox::No) == QMessageBox::Yes)) {
            // The list goes to its new place first; only then is the source emptied.
            // A failure is told by the writer, and the source keeps the list.
            if (pelorn::EcritListeDemandee(destination.filePath().toStdString(), lignes_)) vide_();
        }
    }
    // Reached on every path, including a cancelled choice, a No or a failed write: another attempt
    // needs the dialog to be opened again.
    DesactiveBoutonsGestion();
}

// The callback does the whole deletion; the dialog removes no file itself.
void TGestFichier::SBEffaceClick() {
    if (plateforme::qt::BoiteMessage(this, QString::fromUtf8("Supprime \xC2\xAB ") +
                                               QFileInfo(QString::fromStdString(fichier_)).fileName() +
                                               QString::fromUtf8(" \xC2\xBB"),
                                     QStringLiteral("Suppression de fichier"), plateforme::qt::IconeMessage::Question,
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        vide_();
    // Done after a No as well as after a Yes.
    DesactiveBoutonsGestion();
}

void TGestFichier::SBImprimeClick() {
    // Without a printer nothing is asked before the way out is chosen.
    const std::optional<QString> sortie = pelorn::SortieImpression(this, silence_, QStringLiteral("Impression de Fichier"));
    // No output was chosen, so the question about solutions is not asked and nothing is printed.
    if (!sortie) return;
    // Any answer but Yes prints the draws alone, and No is the default button.
    const bool solutions =
        plateforme::qt::BoiteMessage(this, QStringLiteral("OUI pour imprimer tirages ET solutions\nNON pour imprimer juste les tirages"),
                                     QStringLiteral("Type d'impression"), plateforme::qt::IconeMessage::Question,
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    // The owner of the dialog builds and prints the pages. The buttons stay enabled, so the same
    // list can be printed again, for example with its solutions this time.
    imprime_(solutions, *sortie);
}
