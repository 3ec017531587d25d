/*
 * Maps an HTTP status code to a fixed French phrase with a single switch and no state.
 */
#include "plateforme/statuts_http.h"

namespace plateforme {

std::string PhraseStatutHttp(int statut) {
    switch (statut) {
        case 301: return "Déplacé définitivement";
        case 302: return "Déplacé temporairement";
        case 304: return "Non modifié";
        case 400: return "Requête incorrecte";
        case 401: return "Authentification requise";
        case 403: return "Accès interdit";
        case 404: return "Introuvable";
        case 405: return "Méthode non autorisée";
        case 408: return "Délai de la requête dépassé";
        case 410: return "Supprimé du serveur";
        case 429: return "Trop de requêtes";
        case 500: return "Erreur interne du serveur";
        case 501: return "Non pris en charge par le serveur";
        case 502: return "Mauvaise réponse d'un serveur intermédiaire";
        case 503: return "Service indisponible";
        case 504: return "Délai d'un serveur intermédiaire dépassé";
        // Codes without a case, such as 200 or a negative number, end here. The empty string is
        // the caller's sign that there is no phrase to put after the number, so it must be tested
        // before a message is built.
        default: return "";
    }
}

}  // namespace plateforme
