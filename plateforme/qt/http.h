#pragma once
// HTTP for the programs that talk to the publisher's server (updates, results): one request at
// a time, waited for on the calling thread as the programs expect, but with an inactivity
// timeout so that a silent server cannot freeze a window for ever. While a request runs the
// event loop turns (the window repaints); a second request meanwhile is refused instead of
// nesting. Certificates are verified; every failure comes back as a French message.
#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <functional>

namespace plateforme::qt {

struct ReponseHttp {
    bool reussie = false;  // the whole body arrived with a 2xx status
    int statut = 0;        // the HTTP status, 0 when no answer came
    QByteArray corps;      // the body (empty for Telecharge: it went to the device)
    QString erreur;        // French, empty on success
};

// Bytes received so far and the announced total (-1 when unknown).
using ProgressionHttp = std::function<void(qint64 recus, qint64 total)>;

class ClientHttp {
public:
    // delaiMs: how long the server may stay silent (connection or body) before the request fails.
    explicit ClientHttp(int delaiMs = 30000);

    ReponseHttp Get(const QUrl& url, const ProgressionHttp& progression = {});
    // The body is written to sortie as it arrives; on failure sortie may hold part of it, so
    // the caller writes into a temporary file and keeps it only on success.
    ReponseHttp Telecharge(const QUrl& url, QIODevice& sortie, const ProgressionHttp& progression = {});
    // An HTML form POST (application/x-www-form-urlencoded, UTF-8).
    ReponseHttp PosteFormulaire(const QUrl& url, const QList<QPair<QString, QString>>& champs);

    // A form POST whose body the caller has encoded already (a peer that expects its own byte
    // rule), with extra request header fields (name, value).
    ReponseHttp PosteCorps(const QUrl& url, const QByteArray& corps,
                           const QList<QPair<QByteArray, QByteArray>>& entetes = {});

    // True while a request of any client is waiting for its answer.
    static bool EnCours();

private:
    enum class Methode { Get, Post };
    ReponseHttp Execute(Methode methode, const QUrl& url, const QByteArray& corpsEnvoye, QIODevice* sortie,
                        const ProgressionHttp& progression,
                        const QList<QPair<QByteArray, QByteArray>>& entetes = {});
    int delaiMs_;
};

}  // namespace plateforme::qt
