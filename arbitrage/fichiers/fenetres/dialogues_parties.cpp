/*
 * Runs the two file dialogs of games and tells whether a path is on a removable drive. Both
 * dialogs override accept() as their closing check: returning without calling the base accept()
 * keeps the window open, so a refused name can be corrected on the spot. The filter table, the
 * extension table and the game types go together, type t being at index t - 1. The save side uses
 * the removable-drive test twice, when a folder is entered and in the closing check.
 */
#include "arbitrage/fichiers/fenetres/dialogues_parties.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include <fstream>

#include "arbitrage/fichiers/fichiers_partie.h"
#include "plateforme/qt/enregistrement.h"
#include "plateforme/qt/messages.h"

namespace zozodurad::fichiers::fenetres {

// Ranks 0 to 5 stand for types 1 to 6 and rank 6 shows them all, so this order and that of
// kExtensions must change together.
const char* const kFiltresParties[7] = {
    "Parties de Sim. Permanent ou Fédéral (*.SIP)", "Parties de club (*.CLP)", "Parties Attributives de Points (*.PAP)",
    "Parties de Tournoi Attributif  de Points (*.TRP)", "Parties de tournoi Homologué (*.HOP)",
    "Parties InterClubs (*.INP)", "Toutes les parties (*.SIP *.CLP *.PAP *.TRP *.HOP *.INP)"};

namespace {
constexpr const char* kExtensions[] = {"SIP", "CLP", "PAP", "TRP", "HOP", "INP"};

QStringList Filtres() {
    QStringList f;
    for (const char* t : kFiltresParties) f << QString::fromUtf8(t);
    return f;
}

// Selects the filter of rank `i` by the text the dialog holds for it (the dialog may have
// rewritten the texts given, their runs of spaces among others).
void ChoisitFiltre(QFileDialog& d, int i) {
    const QStringList f = d.nameFilters();
    if (i >= 0 && i < f.size()) d.selectNameFilter(f[i]);
}

// The open dialog with its closing check.
class DialogueOuverture : public QFileDialog {
public:
    using QFileDialog::QFileDialog;
    int type = 0;

protected:
    void accept() override {
        const QStringList choisis = selectedFiles();
        if (choisis.isEmpty()) return;
        const QString chemin = choisis.first();
        if (QFileInfo(chemin).isDir()) return QFileDialog::accept();  // the dialog enters the folder
        const auto c = VerifieOuverture(chemin.toStdString(), QFileInfo(chemin).isFile());
        if (c.refus) {
            plateforme::qt::BoiteMessage(this, QString::fromStdString(c.refus->texte), QString::fromStdString(c.refus->titre),
                                         plateforme::qt::IconeMessage::Avertissement);
            return;
        }
        // Neither refused nor to be closed: the dialog stays open without a message. Otherwise
        // type is stored before the base accept(), which ends exec() and lets the caller read it.
        if (!c.ferme) return;
        type = int(c.type);
        QFileDialog::accept();
    }
};

class DialogueSauvegarde : public QFileDialog {
public:
    using QFileDialog::QFileDialog;
    bool copie = false;

protected:
    void accept() override {
        const QStringList choisis = selectedFiles();
        if (choisis.isEmpty()) return;
        if (QFileInfo(choisis.first()).isDir()) return QFileDialog::accept();
        const std::string chemin = choisis.first().toStdString();
        if (const auto refus = RefusNomPartie(chemin, copie, SurDisqueAmovible(chemin))) {
            plateforme::qt::BoiteMessage(this, QString::fromStdString(refus->texte), QString::fromStdString(refus->titre),
                                         refus->titre.empty() ? plateforme::qt::IconeMessage::Aucune
                                                              : plateforme::qt::IconeMessage::Avertissement);
            return;
        }
        if (!testOption(QFileDialog::DontConfirmOverwrite)) {
            if (!plateforme::qt::RemplacementAccepte(this, choisis.first())) return;
            // The question has just been answered, so the base accept() must not ask its own. The
            // option goes off again afterwards, or a later try in the same dialog would skip the
            // question.
            setOption(QFileDialog::DontConfirmOverwrite);
            QFileDialog::accept();
            setOption(QFileDialog::DontConfirmOverwrite, false);
            return;
        }
        QFileDialog::accept();
    }
};
}  // namespace

std::optional<std::pair<std::string, int>> ChoisitPartieAOuvrir(QWidget* parent, const std::string& dossier, int filtre) {
    DialogueOuverture d(parent, QStringLiteral("Ouverture d'une ancienne partie."), QString::fromStdString(dossier));
    d.setObjectName(QStringLiteral("OpenDialogParties"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setFileMode(QFileDialog::ExistingFile);
    d.setNameFilters(Filtres());
    // The filters must be set first, as the choice is made among those the dialog holds. The clamp
    // keeps the index within the table: 0 becomes 1 and gives index 0, 12 becomes 7 and gives
    // index 6.
    ChoisitFiltre(d, std::clamp(filtre, 1, 7) - 1);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return std::make_pair(d.selectedFiles().first().toStdString(), d.type);
}

std::optional<std::string> DemandeNomPartie(QWidget* parent, const std::string& dossier, int type, bool copie,
                                            const std::string& nomInitial) {
    DialogueSauvegarde d(parent, QString::fromUtf8("Donnez un nom (sans extension) à la partie"), QString::fromStdString(dossier));
    d.setObjectName(QStringLiteral("SaveDialogParties"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.copie = copie;
    // Moving to a removable drive is warned at once, unless a copy is being saved.
    QObject::connect(&d, &QFileDialog::directoryEntered, &d, [&d, copie](const QString& entre) {
        if (!copie && SurDisqueAmovible(entre.toStdString()))
            plateforme::qt::BoiteMessage(&d, QString::fromUtf8(kMessageAmovible), QString(), plateforme::qt::IconeMessage::Avertissement);
    });
    d.setNameFilters(Filtres());
    // For type 2 the filter at index 1 is selected and a name typed without an extension gets
    // ".CLP". Outside 1 to 6 no filter is chosen and no suffix added.
    if (type >= 1 && type <= 6) {
        ChoisitFiltre(d, type - 1);
        d.setDefaultSuffix(QString::fromLatin1(kExtensions[type - 1]));
    }
    if (!nomInitial.empty()) d.selectFile(QString::fromStdString(nomInitial));
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return d.selectedFiles().first().toStdString();
}

bool SurDisqueAmovible(const std::string& chemin) {
    if (chemin.starts_with("/media/") || chemin.starts_with("/run/media/")) return true;
    // The device of the nearest existing folder, as the system describes it.
    std::string dossier = chemin;
    struct stat st;
    // A file about to be saved may not exist yet, so the path is cut at its last slash until
    // stat() succeeds: "/a/b/x.SIP" becomes "/a/b", then "/a". A name without a slash falls back
    // to "/".
    while (!dossier.empty() && ::stat(dossier.c_str(), &st) != 0) {
        const size_t p = dossier.rfind('/');
        dossier = p == std::string::npos || p == 0 ? "/" : dossier.substr(0, p);
        if (dossier == "/") break;
    }
    // Asked again because the loop can stop at "/" without having filled st. An empty path fails
    // here and counts as not removable.
    if (::stat(dossier.c_str(), &st) != 0) return false;
    const std::string base = "/sys/dev/block/" + std::to_string(major(st.st_dev)) + ":" + std::to_string(minor(st.st_dev));
    // A whole disk has its own "removable" file; a partition has none, and that of its disk is one
    // folder up. The first file that can be read decides, and a device with neither counts as
    // fixed.
    for (const char* f : {"/removable", "/../removable"}) {
        std::ifstream in(base + f);
        char c = 0;
        if (in >> c) return c == '1';
    }
    return false;
}

}  // namespace zozodurad::fichiers::fenetres
