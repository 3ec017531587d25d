/*
 * Keeps asking until the game is saved, given up knowingly, or kept open. Each turn of the loop
 * begins with a save, and the question appears only when that save fails. The same loop serves the
 * close and the replacement, which differ in the session call they make and in their wording.
 */
#include "arbitrage/session/fenetres/partie_en_memoire.h"

#include <QMessageBox>

#include "arbitrage/fichiers/fichiers_partie.h"
#include "arbitrage/session/session.h"
#include "plateforme/fichiers.h"
#include "plateforme/qt/messages.h"

namespace zozodurad::fenetres {

bool GardePartieEnMemoire(QWidget* fenetre, session::SessionArbitrage& session, DepartPartie depart, const QString& titre) {
    const bool fermeture = depart == DepartPartie::Fermeture;
    // A lambda and not a stored result: the save must run again at each turn of the loop.
    const auto sauve = [&] { return fermeture ? session.SauveAvantFermeture() : session.SauveAvantRemplacement(); };
    while (!sauve()) {
        fichiers::FichiersPartie& f = session.Fichiers();
        plateforme::qt::DemandeMessage d;
        d.parent = plateforme::qt::FenetreDeTravail(fenetre);
        d.titre = titre;
        d.icone = plateforme::qt::IconeMessage::Erreur;
        // The path and the error are read again at each turn, since saving elsewhere or trying
        // again may have changed them.
        d.texte = QString::fromStdString(plateforme::MessageEchecEcriture(
                      plateforme::ResoutChemin(f.Absolu(f.cheminPartie)), f.ErreurSauvegarde())) +
                  QString::fromUtf8(fermeture ? "\nLa partie n'est qu'en mémoire : quitter maintenant perdrait ce qui a été joué "
                                                "et saisi depuis son dernier enregistrement."
                                              : "\nLa partie n'est qu'en mémoire : la remplacer maintenant perdrait ce qui a été "
                                                "joué et saisi depuis son dernier enregistrement.");
        d.boutons = QMessageBox::Retry | QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
        // Enter tries the save again, the answer that loses nothing.
        d.defaut = QMessageBox::Retry;
        d.textesBoutons = {{QMessageBox::Retry, QString::fromUtf8("Réessayer")},
                           {QMessageBox::Save, QString::fromUtf8("Enregistrer ailleurs...")},
                           {QMessageBox::Discard, QString::fromUtf8(fermeture ? "Quitter sans enregistrer"
                                                                              : "Continuer sans enregistrer")},
                           {QMessageBox::Cancel, QString::fromUtf8("Annuler")}};
        switch (plateforme::qt::Messages().Affiche(d)) {
            case QMessageBox::Retry: break;
            // The outcome is not looked at here: the save at the head of the loop decides, and the
            // question returns if it fails.
            case QMessageBox::Save: f.EnregistreSous(false); break;
            case QMessageBox::Discard:
                // The only way to return true without a successful save. No is the default, so a
                // hasty Enter does not lose the game.
                if (plateforme::qt::BoiteMessage(fenetre,
                                                 QString::fromUtf8(fermeture ? "Quitter sans enregistrer la partie ?"
                                                                             : "Continuer sans enregistrer la partie ?") +
                                                     QString::fromUtf8("\nCe qui a été joué et saisi depuis son dernier "
                                                                       "enregistrement sera perdu."),
                                                 titre, plateforme::qt::IconeMessage::Avertissement,
                                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes)
                    return true;
                // A refusal goes back through the loop, so the save is tried once more before the
                // question is asked again.
                break;
            default: return false;  // Annuler, Escape: back to the game
        }
    }
    // Reached only when a save has succeeded.
    return true;
}

}  // namespace zozodurad::fenetres
