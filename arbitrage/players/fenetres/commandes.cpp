/*
 * Both commands leave the file work to the players-files object, then show the message of its
 * result in a box and return its ok flag to the caller.
 */
#include "arbitrage/players/fenetres/commandes.h"

#include <QFileDialog>

#include "outils/parametres.h"
#include "plateforme/qt/messages.h"

namespace zozodurad::fenetres {

bool ChargeFichierJoueurs(QWidget* parent, FichiersJoueurs& fichiers) {
    const ResultatChargement r = fichiers.ChargeFichierJoueurs();
    // The box depends on the message alone, not on ok: a failed load with an empty message returns
    // false silently.
    if (!r.message.empty())
        plateforme::qt::BoiteMessage(parent, QString::fromStdString(r.message), QString(),
                                     plateforme::qt::IconeMessage::Avertissement);
    return r.ok;
}

bool FileUpdateClick(QWidget* parent, ContexteJoueurs& ctx, const QString& chemin) {
    QString fichier = chemin;
    if (fichier.isEmpty())
        fichier = QFileDialog::getOpenFileName(parent, QStringLiteral("Récupération des licenciés"), QString(),
                                               QStringLiteral("Fichier CSV (*.csv *.CSV)"));
    // Still empty after the dialog means the user cancelled, so nothing is installed or shown.
    if (fichier.isEmpty()) return false;
    const ResultatChargement r = ctx.fichiers.InstalleFichierFederal(fichier.toStdString());
    plateforme::qt::BoiteMessage(parent, QString::fromStdString(r.message), QString(),
                                 r.ok ? plateforme::qt::IconeMessage::Information
                                      : plateforme::qt::IconeMessage::Avertissement);
    // A failed installation leaves the separator and quote settings as they were.
    if (!r.ok) return false;
    // The name import, the only one to detect a quote, reads files without one.
    ctx.parametres.FixeSeparateur(';');
    ctx.parametres.FixeGuillemet(0);
    return true;
}

}  // namespace zozodurad::fenetres
