/*
 * Saves a game, or the tops of a move, as a text file in the same steps: choose a path, build the
 * text, write it. A cancelled choice returns false without a message, while a failed write is told
 * to the user before false is returned.
 */
#include "arbitrage/fichiers/fenetres/exports.h"

#include <QMessageBox>
#include <QString>

#include "arbitrage/fichiers/chemins.h"
#include "arbitrage/fichiers/fenetres/dialogues_parties.h"
#include "arbitrage/fichiers/fichiers_partie.h"
#include "plateforme/fichiers.h"
#include "plateforme/qt/enregistrement.h"
#include "plateforme/qt/messages.h"

namespace zozodurad::fichiers::fenetres {

namespace {
std::optional<std::string> Choisit(QWidget* parent, FichiersPartie& fichiers, const ChoixFichierTexte& choix) {
    const std::string dossier = fichiers.Absolu(fichiers.repertoireTxt);
    // A function given by the caller replaces the dialog but receives the same starting folder.
    if (choix) return choix(parent, dossier);
    const QString chemin = plateforme::qt::DemandeFichierTexte(parent, QStringLiteral("Sauvegarde en fichier texte"), dossier);
    if (chemin.isEmpty()) return std::nullopt;
    return chemin.toStdString();
}

bool Ecrit(QWidget* parent, const std::string& chemin, const std::string& texte) {
    if (EcritFichierTexte(chemin, texte)) return true;
    plateforme::qt::SignaleEchecEcriture(parent, chemin, plateforme::DerniereErreurEcriture());
    return false;
}
}  // namespace

bool FileSaveTextClick(QWidget* parent, FichiersPartie& fichiers, const Partie& partie,
                       const ResultatsParCoup& resultats, const std::string& legende,
                       const std::function<std::string(const Solution&)>& forme, ChoixFichierTexte choix) {
    const auto chemin = Choisit(parent, fichiers, choix);
    if (!chemin) return false;
    // Kept before the writing, so the next export starts in this folder even if this one fails.
    // EnregTopItemClick leaves the folder as it was.
    fichiers.repertoireTxt = DossierDe(*chemin);
    OptionsPartieTexte o;
    o.legende = legende;
    o.formeAffichage = forme;
    // An answer other than Yes exports without the sub-tops; the question cannot cancel the
    // export.
    o.sousTop = plateforme::qt::BoiteMessage(parent, QString::fromUtf8(kQuestionSousTop), QString::fromUtf8(kTitreSousTop),
                                             plateforme::qt::IconeMessage::Question,
                                             QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    return Ecrit(parent, *chemin, PartieTexte(partie, resultats, o));
}

bool EnregTopItemClick(QWidget* parent, FichiersPartie& fichiers, const ResultatsCoup& resultats, bool etoile,
                       ChoixFichierTexte choix) {
    const auto chemin = Choisit(parent, fichiers, choix);
    if (!chemin) return false;
    return Ecrit(parent, *chemin, ListeTopsTexte(resultats, etoile));
}

}  // namespace zozodurad::fichiers::fenetres
