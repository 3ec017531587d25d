#include "serveur_http_essai.h"

#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace essais_qt {

namespace {

QByteArray TexteStatut(int statut) {
    switch (statut) {
        case 200: return "OK";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

// Sends the body from position pos on, chunk by chunk, then closes (or resets where asked).
template <typename Etat>
void EnvoieSuite(QPointer<QTcpSocket> s, std::shared_ptr<ReponseEssai> r, qint64 pos, std::shared_ptr<Etat> etat) {
    if (!s || s->state() != QAbstractSocket::ConnectedState) return;
    const qint64 total = r->corps.size();
    const bool retenu = r->retenuApres >= 0 && !etat->libere;
    if (retenu && pos >= r->retenuApres) {
        // Held: looked at again until the test lets it go (or the client leaves).
        QTimer::singleShot(10, s, [s, r, pos, etat] { EnvoieSuite(s, r, pos, etat); });
        return;
    }
    qint64 fin = r->morceau > 0 ? std::min(total, pos + r->morceau) : total;
    if (retenu) fin = std::min(fin, r->retenuApres);
    if (r->coupeApres >= 0 && fin >= r->coupeApres) {
        s->write(r->corps.mid(pos, r->coupeApres - pos));
        etat->envoyes += r->coupeApres - pos;
        s->flush();
        s->abort();
        return;
    }
    s->write(r->corps.mid(pos, fin - pos));
    etat->envoyes += fin - pos;
    if (fin >= total) {
        s->disconnectFromHost();
        return;
    }
    QTimer::singleShot(r->pauseMs, s, [s, r, fin, etat] { EnvoieSuite(s, r, fin, etat); });
}

// Whether a network thread of Qt still runs in this process. Each request's network access
// manager ends its thread when it goes, but the thread's last step, freeing its own data, can
// come after the request has returned: a test that ended at that moment had that data read as a
// leak by the sanitizer's check at exit.
bool FilReseauEnCours() {
    std::error_code e;
    for (const auto& fil : std::filesystem::directory_iterator("/proc/self/task", e)) {
        std::ifstream nom(fil.path() / "comm");
        std::string texte;
        if (std::getline(nom, texte) && texte.rfind("QNetworkAccess", 0) == 0) return true;
    }
    return false;
}

}  // namespace

std::optional<CertificatEssai> FabriqueCertificat() {
    QTemporaryDir dossier;
    if (!dossier.isValid()) return std::nullopt;
    const QString cle = dossier.filePath(QStringLiteral("cle.pem")), cert = dossier.filePath(QStringLiteral("cert.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                   "subjectAltName=IP:127.0.0.1", "-keyout", cle, "-out", cert});
    if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0)
        return std::nullopt;
    QFile fc(cert), fk(cle);
    if (!fc.open(QIODevice::ReadOnly) || !fk.open(QIODevice::ReadOnly)) return std::nullopt;
    CertificatEssai c;
    c.certificat = QSslCertificate(fc.readAll(), QSsl::Pem);
    const QSslKey k(fk.readAll(), QSsl::Rsa, QSsl::Pem);
    if (c.certificat.isNull() || k.isNull()) return std::nullopt;
    c.serveur = QSslConfiguration::defaultConfiguration();
    c.serveur.setLocalCertificate(c.certificat);
    c.serveur.setPrivateKey(k);
    c.serveur.setPeerVerifyMode(QSslSocket::VerifyNone);
    return c;
}

ServeurHttpEssai::ServeurHttpEssai() : serveur_(std::make_unique<QTcpServer>()) { Ecoute(); }

ServeurHttpEssai::ServeurHttpEssai(const QSslConfiguration& tls) : tls_(true) {
    auto serveur = std::make_unique<QSslServer>();
    serveur->setSslConfiguration(tls);
    serveur_ = std::move(serveur);
    Ecoute();
}

void ServeurHttpEssai::Ecoute() {
    serveur_->listen(QHostAddress::LocalHost, 0);
    QObject::connect(serveur_.get(), &QTcpServer::pendingConnectionAvailable, this, [this] { NouvelleConnexion(); });
}

ServeurHttpEssai::~ServeurHttpEssai() {
    // The test is over once the network threads of its requests are gone (a few seconds at most,
    // however busy the machine: the bound only keeps a thread that never ends from hanging it).
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (FilReseauEnCours() && std::chrono::steady_clock::now() < limite)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

QUrl ServeurHttpEssai::Url(const QString& chemin) const {
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3")
                    .arg(tls_ ? QStringLiteral("https") : QStringLiteral("http"))
                    .arg(serveur_->serverPort())
                    .arg(chemin));
}

int ServeurHttpEssai::Nombre(const QByteArray& methode) const {
    int n = 0;
    for (const RequeteEssai& r : requetes_) n += r.methode == methode ? 1 : 0;
    return n;
}

void ServeurHttpEssai::Repond(const QString& chemin, ReponseEssai reponse) { reponses_[chemin] = std::move(reponse); }

void ServeurHttpEssai::NouvelleConnexion() {
    while (QTcpSocket* s = serveur_->nextPendingConnection()) {
        auto recu = std::make_shared<QByteArray>();
        QObject::connect(s, &QTcpSocket::disconnected, s, [s, etat = etat_] {
            ++etat->fermees;
            s->deleteLater();
        });
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, recu] {
            *recu += s->readAll();
            const qsizetype finEntete = recu->indexOf("\r\n\r\n");
            if (finEntete < 0) return;
            const QList<QByteArray> lignes = recu->left(finEntete).split('\n');
            qint64 longueur = 0;
            for (const QByteArray& l : lignes) {
                if (l.trimmed().toLower().startsWith("content-length:")) longueur = l.mid(15).trimmed().toLongLong();
            }
            if (recu->size() < finEntete + 4 + longueur) return;
            const QList<QByteArray> premiere = lignes.value(0).trimmed().split(' ');
            RequeteEssai requete{premiere.value(0), QString::fromUtf8(premiere.value(1)),
                                 recu->mid(finEntete + 4, longueur), recu->left(finEntete)};
            requetes_.append(requete);
            recu->clear();
            // The path with its query first, then without it; each as sent, then decoded.
            const QString decode = QUrl::fromPercentEncoding(requete.chemin.toUtf8());
            ReponseEssai trouvee{404, "Introuvable", 0, 0, -1};
            for (const QString& chemin : {requete.chemin, decode, requete.chemin.section(QLatin1Char('?'), 0, 0),
                                          decode.section(QLatin1Char('?'), 0, 0)}) {
                if (!reponses_.contains(chemin)) continue;
                trouvee = reponses_.value(chemin);
                break;
            }
            auto reponse = std::make_shared<ReponseEssai>(trouvee);
            if (reponse->muet) return;
            if (reponse->ferme) {
                s->abort();
                return;
            }
            if (!reponse->brut.isEmpty()) {
                s->write(reponse->brut);
                s->disconnectFromHost();
                return;
            }
            const QByteArray annonce =
                reponse->sansLongueur ? QByteArray() : "\r\nContent-Length: " + QByteArray::number(reponse->corps.size());
            s->write("HTTP/1.1 " + QByteArray::number(reponse->statut) + ' ' + TexteStatut(reponse->statut) + annonce +
                     "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n");
            EnvoieSuite(s, reponse, 0, etat_);
        });
    }
}

}  // namespace essais_qt
