/*
 * Obtains the whole text from the caller's writer before touching the disk, then replaces the file
 * atomically; a missing or failing writer, an empty path or a failed write gives a message
 * instead.
 */
#include "arbitrage/feuille/export_feuille.h"

#include "plateforme/fichiers.h"

namespace zozodurad {

ResultatExport EnregistreFeuilleTexte(const std::string& chemin, const std::function<bool(std::string&)>& ecrit) {
    ResultatExport r;
    std::string texte;
    if (!ecrit || !ecrit(texte)) {
        r.message = "La feuille d'arbitrage n'a pas pu être écrite.";
        return r;
    }
    if (chemin.empty() || !plateforme::EcritFichierAtomique(chemin, std::string_view(texte))) {
        r.message = plateforme::MessageEchecEcriture(chemin, plateforme::DerniereErreurEcriture());
        return r;
    }
    r.ok = true;
    return r;
}

}  // namespace zozodurad
