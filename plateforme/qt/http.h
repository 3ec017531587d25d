#pragma once
// HTTP for the programs that talk to the publisher's server (updates, results): one request at
// a time, waited for on the calling thread as the programs expect, within two limits: an
// inactivity delay (a silent server) and a total delay (a server that trickles), so that no
// request holds a window for ever. A body is refused as soon as it passes its size limit.
//
// While a request waits the event loop turns (the windows repaint), but the user's input is
// dropped, never replayed after the wait, except on a widget marked with kActifPendantAttente
// (a cancel button, whose click calls Annule). A second request meanwhile is refused instead
// of nesting. A POST is sent exactly once: never re-sent on its own when the connection drops.
// Certificates are verified; every failure comes back as a French message.
#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

#include "plateforme/qt/interface_http.h"

namespace plateforme::qt {

// The largest body Get keeps in memory unless told otherwise.
inline constexpr qint64 kTailleMaxCorps = 16 * 1024 * 1024;

class ClientHttp {
public:
    // delaiMs: how long the server may stay silent (connection or body); delaiTotalMs: how long
    // the whole request may take, from the connection to the last byte.
    explicit ClientHttp(int delaiMs = 30000, int delaiTotalMs = 60000);
    void FixeDelaiTotal(int delaiTotalMs) { delaiTotalMs_ = delaiTotalMs; }
    // A transfer whose length is not known beforehand: the total delay grows by one second per
    // `octetsParSeconde` bytes received, so that a server must keep that average rate once the
    // base delay has passed (0: the total delay is fixed).
    void FixeDebitMinimal(qint64 octetsParSeconde) { debitMinimal_ = octetsParSeconde; }
    // The total delay never grows past this, whatever the rate (0: no such bound).
    void FixeDelaiMaximal(int delaiMaximalMs) { delaiMaximalMs_ = delaiMaximalMs; }

    // A body of more than tailleMax bytes is refused (reading stops there).
    ReponseHttp Get(const QUrl& url, const ProgressionHttp& progression = {}, qint64 tailleMax = kTailleMaxCorps);
    // The body is written to sortie as it arrives; on failure sortie may hold part of it (never
    // more than tailleMax bytes, when tailleMax >= 0), so the caller writes into a temporary
    // file and keeps it only on success.
    ReponseHttp Telecharge(const QUrl& url, QIODevice& sortie, const ProgressionHttp& progression = {},
                           qint64 tailleMax = -1);
    // An HTML form POST (application/x-www-form-urlencoded, UTF-8).
    ReponseHttp PosteFormulaire(const QUrl& url, const QList<QPair<QString, QString>>& champs);

    // A form POST whose body the caller has encoded already (a peer that expects its own byte
    // rule), with extra request header fields (name, value).
    ReponseHttp PosteCorps(const QUrl& url, const QByteArray& corps,
                           const QList<QPair<QByteArray, QByteArray>>& entetes = {});

    // A GET that does not hold the caller: it returns at once and the program's event loop runs
    // the request (the windows answer clicks as usual, nothing is filtered) within the same
    // limits; `fin` is called once with the reply, from the event loop. Destroying the returned
    // object ends the request if it still runs, and `fin` is then never called; `fin` must not
    // destroy it (let the event loop do so). Null, with `fin` never called, when the network
    // module cannot be loaded or the address is not http(s).
    class Asynchrone {
    public:
        ~Asynchrone();
        Asynchrone(const Asynchrone&) = delete;
        Asynchrone& operator=(const Asynchrone&) = delete;

    private:
        friend class ClientHttp;
        explicit Asynchrone(void* echange) : echange_(echange) {}
        void* echange_;
    };
    std::unique_ptr<Asynchrone> Lance(const QUrl& url, std::function<void(const ReponseHttp&)> fin,
                                      qint64 tailleMax = kTailleMaxCorps);

    // True while a request of any client is waiting for its answer.
    static bool EnCours();
    // Ends the waiting request, if any: it returns at once as failed (EchecHttp::Annulee).
    static void Annule();

private:
    enum class Methode { Get, Post };
    ReponseHttp Execute(Methode methode, const QUrl& url, const QByteArray& corpsEnvoye, QIODevice* sortie,
                        const ProgressionHttp& progression, qint64 tailleMax,
                        const QList<QPair<QByteArray, QByteArray>>& entetes = {});
    int delaiMs_;
    int delaiTotalMs_;
    qint64 debitMinimal_ = 0;
    int delaiMaximalMs_ = 0;
};

}  // namespace plateforme::qt
