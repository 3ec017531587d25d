#pragma once
// The publisher's web server through the platform's HTTP client. The server's address comes
// from the update settings (AdresseServeur, reglages.h), https by default; certificates are
// verified by the client.
#include <QUrl>

#include <string>

#include "plateforme/qt/http.h"
#include "vesperon/logique/transport.h"

namespace vesperon {

class TransportHttp : public Transport {
public:
    explicit TransportHttp(const std::string& adresse, int delaiMs = 30000);
    ReponseServeur Get(std::string_view chemin) override;
    ReponseServeur Telecharge(std::string_view chemin, const std::string& fichier,
                              const ProgressionServeur& progression) override;

    // The URL of a server path ("/a b/é.txt?src=x"): the path encoded, the query kept.
    QUrl Url(std::string_view chemin) const;
    // The client's reply in the terms of the engine's messages.
    static ReponseServeur Convertit(const plateforme::qt::ReponseHttp& reponse);

private:
    QUrl base_;
    plateforme::qt::ClientHttp client_;
};

}  // namespace vesperon
