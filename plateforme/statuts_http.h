#pragma once
// The usual reason phrases of HTTP statuses, for the messages that name a server's answer
// ("Erreur 503 : Service Unavailable"). Qt-free, so that logic without Qt can word them.
#include <string>

namespace plateforme {

// The usual reason phrase of an HTTP status ("Not Found"); "" for one not in the table.
std::string PhraseStatutHttp(int statut);

}  // namespace plateforme
