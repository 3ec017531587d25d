/*
 * Writes the results of a game to a text file, with or without showing the export window.
 * ExportClick sends simultaneous games and identified TSAP games to the official-players list; for
 * the others it builds a TExporte. When names were imported, it calls BEnregClick on the hidden
 * window and shows that window just for a failed write, which echec_ remembers. BEnregClick
 * completes the entry, has the ranking computed into the record, then asks for a path and writes.
 * The window holds references to the game and the context, so both must outlive it.
 */
#include "arbitrage/joueurs/fenetres/export_resultats.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

#include "arbitrage/joueurs/champs_resultats.h"
#include "arbitrage/joueurs/classement.h"
#include "arbitrage/joueurs/fenetres/outils_fenetres.h"
#include "arbitrage/joueurs/resultats_officiels.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/textes.h"

using namespace zozodurad;

namespace {

// The folder where removable drives appear, so that one is easy to pick; empty when none.
QString DossierDesLecteurs() {
    const QString utilisateur = qEnvironmentVariable("USER");
    // The user's own folders come first and /media is the fallback. Without a USER value the first
    // two paths would name no user, so they are skipped.
    for (const QString& d : {QStringLiteral("/media/") + utilisateur, QStringLiteral("/run/media/") + utilisateur,
                             QStringLiteral("/media")})
        if (!utilisateur.isEmpty() || d == QLatin1String("/media"))
            if (QDir(d).exists()) return d;
    return {};
}

// Places a caption and an empty value beside it; the returned label is the value, for the caller
// to fill.
QLabel* Ligne(QWidget* parent, const QString& legende, const char* nom, int y) {
    auto* l = new QLabel(legende, parent);
    l->setGeometry(16, y, 150, 24);
    auto* t = new QLabel(parent);
    t->setObjectName(QString::fromLatin1(nom));
    t->setGeometry(170, y, 360, 24);
    return t;
}

}  // namespace

TExporte::TExporte(const Partie& partie, const fenetres::ContexteResultats& c, QWidget* parent)
    : QDialog(parent), partie_(partie), contexte_(c) {
    setObjectName(QStringLiteral("Exporte"));
    setWindowTitle(QStringLiteral("Exportation des résultats"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(546, 196);
    TextNomPartie = Ligne(this, QStringLiteral("Nom de la partie :"), "TextNomPartie", 12);
    TextNbJoueurs = Ligne(this, QStringLiteral("Nombre de tables :"), "TextNbJoueurs", 42);
    TextPrTable = Ligne(this, QStringLiteral("Première table :"), "TextPrTable", 72);
    TextNom = Ligne(this, QStringLiteral("Nom du fichier :"), "TextNom", 102);
    BEnreg = new QPushButton(QStringLiteral("&Enregistrer le fichier"), this);
    BEnreg->setObjectName(QStringLiteral("BEnreg"));
    BEnreg->setGeometry(16, 150, 250, 32);
    BFermer = new QPushButton(QStringLiteral("&Fermer"), this);
    BFermer->setObjectName(QStringLiteral("BFermer"));
    BFermer->setGeometry(280, 150, 250, 32);
    connect(BEnreg, &QPushButton::clicked, this, &TExporte::BEnregClick);
    connect(BFermer, &QPushButton::clicked, this, &TExporte::BFermerClick);

    TextNomPartie->setText(QString::fromStdString(c.nomPartie));
    TextNomPartie->setToolTip(QString::fromStdString(c.cheminPartie));
    TextNbJoueurs->setText(QString::number(partie_.nbTables));
    // The first table's label is read only when at least one table is in use; otherwise the line
    // stays empty.
    TextPrTable->setText(TablesEnUsage(partie_) > 0 ? plateforme::qt::DepuisCp1252(Champ(partie_.tables[0].libelleTable))
                                                    : QString());
    NommeExport();
}

// Needs TextNom to exist. The label shows the bare name, while nomPropose_ and the tooltip carry
// the extension offered in the save dialog.
void TExporte::NommeExport() {
    const QString nom = QString::fromStdString(NomExport(partie_, contexte_.nomPartie, contexte_.cheminImport));
    TextNom->setText(nom);
    nomPropose_ = nom + QStringLiteral(".TXT");
    TextNom->setToolTip(nomPropose_);
}

void TExporte::BEnregClick() {
    // This comes before the ranking so that the completed entry is counted in it. partie_ is a
    // reference, so TexteExport below reads the updated record.
    if (contexte_.confirmeFinSaisie) contexte_.confirmeFinSaisie();
    // The scores written are those of the last move entered.
    fenetres::ClasseTables(contexte_, Rangement::Partie);
    // An imported file's path already names its folder.
    QString dossier;
    // "-" stands for no import and has a size of 1, hence the test below 2. A missing drive folder
    // gives a message, but the save dialog still opens, with an empty folder.
    if (contexte_.cheminImport.size() < 2) {
        dossier = DossierDesLecteurs();
        if (dossier.isEmpty()) plateforme::qt::AfficheMessage(this, QStringLiteral("Répertoire introuvable !"));
    }
    const QString chemin =
        fenetres::ChoisitFichierTexte(this, contexte_, QStringLiteral("Exportation des résultats"), dossier, nomPropose_);
    // An empty path means the dialog was cancelled: that is no failure, so the window closes as
    // after a good write. After a failed write it stays open, and the next attempt sets echec_
    // again.
    echec_ = !chemin.isEmpty() &&
             !fenetres::EcritTexte(this, chemin, TexteExport(partie_, contexte_.separateurs),
                                   QStringLiteral("Aucun fichier n'a été remplacé et les résultats restent dans la partie : "
                                                  "choisissez un autre emplacement avec « Enregistrer le fichier »."));
    if (!echec_) close();
}

namespace zozodurad::fenetres {

void ExportClick(QWidget* parent, const Partie& partie, const ContexteResultats& c) {
    // A game of type Trap counts as a TSAP only with an identifier of exactly 10 characters.
    const bool tsap = partie.regles.type == TypePartie::Trap && c.identifiantPartie.size() == 10;
    if (partie.regles.type == TypePartie::Simultane || tsap) {
        OuvreSimultane(parent, partie, c, true);
        return;
    }
    // A recommendation: the export goes on after the message.
    if (!c.feuilleImprimee)
        plateforme::qt::AfficheMessage(
            parent, QStringLiteral("Il est fortement recommandé d'imprimer la feuille d'arbitrage AVANT d'exporter les "
                                   "résultats !  (Vous pouvez également la sauvegarder en fichier .TXT pour une "
                                   "impression ultérieure)"));
    TExporte fenetre(partie, c, parent);
    // Without imported names the arbiter starts from the window. With them the save dialog opens
    // at once, with the name already proposed by the constructor.
    if (c.cheminImport == "-") {
        fenetre.exec();
        return;
    }
    fenetre.BEnregClick();
    // Beside the imported names the disk took no write: the window, for another place.
    if (fenetre.EchecEcriture()) fenetre.exec();
}

}  // namespace zozodurad::fenetres
