#pragma once
// The publisher's web server through the platform's HTTP client. The server's address comes
// from the update settings (AdresseServeur, reglages.h), https by default; certificates are
// verified by the client.
//
// Every request has the client's inactivity delay and a total delay: for a page, the base
// delay; for a download, the base delay plus one second per kDebitMinimal bytes received, the
// slowest rate accepted. The delay follows the bytes that come, never the size limit, so that a
// row listed without a size is held to the same rate as any other; such a row (its limit is
// kTailleMaxSansTaille) is also held to a total delay that does not grow past
// kDelaiMaxSansTailleMs, however steadily the server sends.
#include <QUrl>

#include <cstdint>
#include <string>

#include "plateforme/qt/http.h"
#include "vesperon/mise_a_jour/check.h"
#include "vesperon/mise_a_jour/transport.h"

namespace vesperon {

inline constexpr int64_t kDebitMinimal = 16 * 1024;

class TransportHttp : public Transport {
public:
    explicit TransportHttp(const std::string& adresse, int delaiMs = 30000, int delaiTotalMs = 60000,
                           int delaiMaxSansTailleMs = kDelaiMaxSansTailleMs);
    ReponseServeur Get(std::string_view chemin, int64_t tailleMax) override;
    ReponseServeur Telecharge(std::string_view chemin, const std::string& fichier,
                              const ProgressionServeur& progression, int64_t tailleMax) override;
    void Annule() override;

    // The URL of a server path ("/a b/é.txt?src=x"): the path encoded, the query kept.
    QUrl Url(std::string_view chemin) const;
    // The client's reply in the terms of the engine's messages.
    static ReponseServeur Convertit(const plateforme::qt::ReponseHttp& reponse);

private:
    QUrl base_;
    int delaiTotalMs_;
    int delaiMaxSansTailleMs_;
    plateforme::qt::ClientHttp client_;
};

}  // namespace vesperon
