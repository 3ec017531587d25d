#pragma once
// The reason phrases of HTTP statuses in French, for the messages that name a server's answer
// ("Erreur 503 : Service indisponible"): the server's own phrase is neither French nor to be
// shown as it comes. Qt-free, so that logic without Qt can word them.
#include <string>

namespace plateforme {

// The reason phrase of an HTTP status ("Introuvable" for 404), UTF-8; "" for one not in the table.
std::string PhraseStatutHttp(int statut);

}  // namespace plateforme
