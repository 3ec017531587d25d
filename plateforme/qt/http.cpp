#include "plateforme/qt/http.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

namespace plateforme::qt {

namespace {

bool enCours = false;

QString MessageErreur(QNetworkReply::NetworkError code, const QUrl& url, const QString& texteQt) {
    const QString hote = url.host();
    switch (code) {
        case QNetworkReply::HostNotFoundError:
            return QStringLiteral("Le serveur %1 est introuvable. Vérifiez la connexion à Internet.").arg(hote);
        case QNetworkReply::ConnectionRefusedError:
            return QStringLiteral("Le serveur %1 refuse la connexion.").arg(hote);
        case QNetworkReply::TimeoutError:
        case QNetworkReply::OperationCanceledError:
            return QStringLiteral("Le serveur %1 ne répond plus (délai dépassé).").arg(hote);
        case QNetworkReply::RemoteHostClosedError:
            return QStringLiteral("La connexion avec le serveur %1 a été coupée avant la fin.").arg(hote);
        case QNetworkReply::SslHandshakeFailedError:
            return QStringLiteral("La connexion sécurisée avec le serveur %1 a échoué (certificat refusé).").arg(hote);
        default:
            return QStringLiteral("Erreur de communication avec le serveur %1 : %2").arg(hote, texteQt);
    }
}

}  // namespace

ClientHttp::ClientHttp(int delaiMs) : delaiMs_(delaiMs) {}

bool ClientHttp::EnCours() { return enCours; }

ReponseHttp ClientHttp::Get(const QUrl& url, const ProgressionHttp& progression) {
    return Execute(Methode::Get, url, {}, nullptr, progression);
}

ReponseHttp ClientHttp::Telecharge(const QUrl& url, QIODevice& sortie, const ProgressionHttp& progression) {
    return Execute(Methode::Get, url, {}, &sortie, progression);
}

ReponseHttp ClientHttp::PosteFormulaire(const QUrl& url, const QList<QPair<QString, QString>>& champs) {
    QByteArray corps;
    for (const auto& [nom, valeur] : champs) {
        if (!corps.isEmpty()) corps += '&';
        corps += QUrl::toPercentEncoding(nom) + '=' + QUrl::toPercentEncoding(valeur);
    }
    return Execute(Methode::Post, url, corps, nullptr, {});
}

ReponseHttp ClientHttp::PosteCorps(const QUrl& url, const QByteArray& corps,
                                   const QList<QPair<QByteArray, QByteArray>>& entetes) {
    return Execute(Methode::Post, url, corps, nullptr, {}, entetes);
}

ReponseHttp ClientHttp::Execute(Methode methode, const QUrl& url, const QByteArray& corpsEnvoye, QIODevice* sortie,
                                const ProgressionHttp& progression,
                                const QList<QPair<QByteArray, QByteArray>>& entetes) {
    ReponseHttp reponse;
    if (enCours) {
        reponse.erreur = QStringLiteral("Une autre communication avec le serveur est déjà en cours.");
        return reponse;
    }
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        reponse.erreur = QStringLiteral("Adresse de serveur invalide : %1").arg(url.toString());
        return reponse;
    }
    enCours = true;
    struct Fin {
        ~Fin() { enCours = false; }
    } fin;

    QNetworkAccessManager reseau;
    QNetworkRequest requete(url);
    requete.setTransferTimeout(delaiMs_);
    requete.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    for (const auto& [nom, valeur] : entetes) requete.setRawHeader(nom, valeur);
    std::unique_ptr<QNetworkReply> r;
    if (methode == Methode::Post) {
        requete.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
        r.reset(reseau.post(requete, corpsEnvoye));
    } else {
        r.reset(reseau.get(requete));
    }

    bool ecritureRatee = false;
    QEventLoop boucle;
    QObject::connect(r.get(), &QNetworkReply::finished, &boucle, &QEventLoop::quit);
    if (sortie) {
        QObject::connect(r.get(), &QNetworkReply::readyRead, &boucle, [&] {
            const QByteArray morceau = r->readAll();
            if (!ecritureRatee && sortie->write(morceau) != morceau.size()) {
                ecritureRatee = true;
                r->abort();
            }
        });
    }
    if (progression) {
        QObject::connect(r.get(), &QNetworkReply::downloadProgress, &boucle,
                         [&](qint64 recus, qint64 total) { progression(recus, total); });
    }
    if (!r->isFinished()) boucle.exec(QEventLoop::ExcludeUserInputEvents);

    reponse.statut = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool lisible = r->isOpen();  // closed after an abort
    if (sortie) {
        const QByteArray reste = lisible ? r->readAll() : QByteArray();
        if (!ecritureRatee && !reste.isEmpty() && sortie->write(reste) != reste.size()) ecritureRatee = true;
    } else {
        if (lisible) reponse.corps = r->readAll();
    }
    if (ecritureRatee) {
        reponse.erreur = QStringLiteral("Impossible d'écrire les données reçues du serveur %1.").arg(url.host());
    } else if (r->error() != QNetworkReply::NoError && reponse.statut < 400) {
        reponse.erreur = MessageErreur(r->error(), url, r->errorString());
    } else if (reponse.statut < 200 || reponse.statut >= 300) {
        reponse.erreur = QStringLiteral("Le serveur %1 a répondu par une erreur (code %2).")
                             .arg(url.host())
                             .arg(reponse.statut);
    } else {
        reponse.reussie = true;
    }
    return reponse;
}

}  // namespace plateforme::qt
