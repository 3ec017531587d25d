#pragma once
// A small HTTP server on 127.0.0.1 for the tests of the programs that talk to the publisher's
// server. It lives in the test's thread and answers while the client's wait turns the event
// loop. Each path gets the reply the test gives it (status, body, chunks with pauses, a reset
// part-way through the body); any other path gets 404. It keeps what it was asked.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QString>
#include <QTcpServer>
#include <QUrl>

#include <memory>
#include <optional>

namespace essais_qt {

struct ReponseEssai {
    int statut = 200;
    QByteArray corps;
    int morceau = 0;         // bytes per chunk, 0 = the whole body at once
    int pauseMs = 0;         // pause before each chunk after the first
    qint64 coupeApres = -1;  // reset the connection after this many bytes of body (-1: never)
    bool muet = false;       // reads the request and never answers (the client's timeout)
    bool ferme = false;      // closes the connection without a word of answer
    QByteArray brut = {};    // when not empty: these bytes instead of an HTTP answer, then close
    bool sansLongueur = false;  // no Content-Length: the body ends when the connection closes
    qint64 retenuApres = -1;    // the body held after this many bytes until Libere() (-1: never)
};

struct RequeteEssai {
    QByteArray methode;  // "GET", "POST"
    QString chemin;      // path and query, as sent
    QByteArray corps;
    QByteArray entetes;  // the header lines as received
};

// A certificate for 127.0.0.1 and its key, made at test time (openssl); none when they could
// not be made.
struct CertificatEssai {
    QSslConfiguration serveur;    // what a TLS server presents
    QSslCertificate certificat;   // what a client must trust to accept it
};
std::optional<CertificatEssai> FabriqueCertificat();

class ServeurHttpEssai : public QObject {
public:
    ServeurHttpEssai();
    // Over TLS with that configuration: https://127.0.0.1:<port>.
    explicit ServeurHttpEssai(const QSslConfiguration& tls);
    ~ServeurHttpEssai() override;

    // http(s)://127.0.0.1:<port><chemin>
    QUrl Url(const QString& chemin) const;
    // The reply for a path: a request finds the reply of its path and query, else of its path
    // alone, as sent or percent-decoded.
    void Repond(const QString& chemin, ReponseEssai reponse);
    const QList<RequeteEssai>& requetes() const { return requetes_; }
    // How many requests of this method were received whole.
    int Nombre(const QByteArray& methode) const;
    // Bytes of body written to the clients so far.
    qint64 OctetsEnvoyes() const { return etat_->envoyes; }
    // The bodies held (retenuApres) go on.
    void Libere() { etat_->libere = true; }
    // Connections ended, by the server (its answer sent whole, or cut) or by the client.
    int ConnexionsFermees() const { return etat_->fermees; }
    quint16 port() const { return serveur_->serverPort(); }

private:
    void Ecoute();
    void NouvelleConnexion();

    std::unique_ptr<QTcpServer> serveur_;
    bool tls_ = false;
    QHash<QString, ReponseEssai> reponses_;
    QList<RequeteEssai> requetes_;
    struct Etat {
        qint64 envoyes = 0;
        bool libere = false;
        int fermees = 0;
    };
    std::shared_ptr<Etat> etat_ = std::make_shared<Etat>();
};

}  // namespace essais_qt
