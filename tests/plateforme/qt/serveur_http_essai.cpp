#include "serveur_http_essai.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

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
void EnvoieSuite(QPointer<QTcpSocket> s, std::shared_ptr<ReponseEssai> r, qint64 pos) {
    if (!s) return;
    const qint64 total = r->corps.size();
    qint64 fin = r->morceau > 0 ? std::min(total, pos + r->morceau) : total;
    if (r->coupeApres >= 0 && fin >= r->coupeApres) {
        s->write(r->corps.mid(pos, r->coupeApres - pos));
        s->flush();
        s->abort();
        return;
    }
    s->write(r->corps.mid(pos, fin - pos));
    if (fin >= total) {
        s->disconnectFromHost();
        return;
    }
    QTimer::singleShot(r->pauseMs, s, [s, r, fin] { EnvoieSuite(s, r, fin); });
}

}  // namespace

ServeurHttpEssai::ServeurHttpEssai() {
    serveur_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&serveur_, &QTcpServer::newConnection, this, [this] { NouvelleConnexion(); });
}

ServeurHttpEssai::~ServeurHttpEssai() = default;

QUrl ServeurHttpEssai::Url(const QString& chemin) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serveur_.serverPort()).arg(chemin));
}

void ServeurHttpEssai::Repond(const QString& chemin, ReponseEssai reponse) { reponses_[chemin] = std::move(reponse); }

void ServeurHttpEssai::NouvelleConnexion() {
    while (QTcpSocket* s = serveur_.nextPendingConnection()) {
        auto recu = std::make_shared<QByteArray>();
        QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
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
            const QString chemin = requete.chemin.section(QLatin1Char('?'), 0, 0);
            auto reponse = std::make_shared<ReponseEssai>(
                reponses_.value(chemin, ReponseEssai{404, "Introuvable", 0, 0, -1}));
            if (reponse->muet) return;
            if (reponse->ferme) {
                s->abort();
                return;
            }
            s->write("HTTP/1.1 " + QByteArray::number(reponse->statut) + ' ' + TexteStatut(reponse->statut) +
                     "\r\nContent-Length: " + QByteArray::number(reponse->corps.size()) +
                     "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n");
            EnvoieSuite(s, reponse, 0);
        });
    }
}

}  // namespace essais_qt
