/*
 * Carries out three commands on the players: loading the players files, installing a federation
 * CSV file and opening the registration window that suits the game. The outcome of a load or an
 * installation is shown in a box over the parent window. InscClick identifies the user, may offer
 * the name import, runs one window to its end, then reloads the players files if additions are
 * waiting.
 */
#include "arbitrage/joueurs/fenetres/commandes.h"

#include <QFileDialog>

#include "arbitrage/joueurs/fenetres/import_noms.h"
#include "arbitrage/joueurs/fenetres/utilisateur_inconnu.h"
#include "arbitrage/joueurs/fenetres/inscriptions_interclubs.h"
#include "arbitrage/joueurs/fenetres/inscriptions_tables.h"
#include "outils/parametres.h"
#include "plateforme/qt/messages.h"

namespace zozodurad::fenetres {

bool ChargeFichierJoueurs(QWidget* parent, FichiersJoueurs& fichiers) {
    const ResultatChargement r = fichiers.ChargeFichierJoueurs();
    // The message and the result are independent: a text is shown whenever there is one, and only
    // r.ok is returned.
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
    // Still empty after the dialog means the choice was cancelled; nothing has changed yet.
    if (fichier.isEmpty()) return false;
    const ResultatChargement r = ctx.fichiers.InstalleFichierFederal(fichier.toStdString());
    plateforme::qt::BoiteMessage(parent, QString::fromStdString(r.message), QString(),
                                 r.ok ? plateforme::qt::IconeMessage::Information
                                      : plateforme::qt::IconeMessage::Avertissement);
    // A failed installation leaves the separator and the quote of the parameters as they were.
    if (!r.ok) return false;
    // The name import, the only one to detect a quote, reads files without one.
    ctx.parametres.FixeSeparateur(';');
    ctx.parametres.FixeGuillemet(0);
    return true;
}

void InscClick(QWidget* parent, ContexteJoueurs& ctx, bool memesTables) {
    TPrem::IdentifieUtilisateur(parent, ctx);
    Partie& p = ctx.partie;
    if (p.regles.type == TypePartie::Interclubs) {
        TSaisiI f(parent, ctx);
        f.Prepare();
        f.exec();
    } else {
        bool inscrits = false;
        // One positive key is enough to count as registered, and the import is then not offered.
        for (int32_t c : p.clesJoueur1) inscrits = inscrits || c > 0;
        if (!inscrits && p.regles.partiePaires != 1 && !memesTables &&
            plateforme::qt::BoiteMessage(parent, QStringLiteral("Si les noms des joueurs viennent d'un fichier importé, cliquez sur OUI"),
                                         QStringLiteral("Importer les noms"), plateforme::qt::IconeMessage::Avertissement,
                                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes)
            TImp::ImportItemClick(parent, ctx);
        if (p.regles.partiePaires == 1) {
            TSaisiP f(parent, ctx);
            f.Prepare(memesTables);
            f.exec();
        } else {
            TSaisiT f(parent, ctx);
            f.Prepare(memesTables);
            f.exec();
        }
    }
    // Done once the modal window has closed, for all three kinds of registration.
    if (ctx.fichiers.AjoutsEnAttente()) ctx.fichiers.ChargeFichierJoueurs();
    p.compteInscription = 0;
}

}  // namespace zozodurad::fenetres
