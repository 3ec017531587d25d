// The Qt Network half of the HTTP client, in its own module (see client_http.h).
#include "plateforme/qt/client_http.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QVariant>

#include <cstring>
#include <memory>

namespace plateforme::qt {

namespace {

QString MessageErreur(QNetworkReply::NetworkError code, const QUrl& url, const QString& texteQt, EchecHttp& echec) {
    const QString hote = url.host();
    switch (code) {
        case QNetworkReply::HostNotFoundError:
            echec = EchecHttp::HoteInconnu;
            return QStringLiteral("Le serveur %1 est introuvable. Vérifiez la connexion à Internet.").arg(hote);
        case QNetworkReply::ConnectionRefusedError:
            echec = EchecHttp::ConnexionRefusee;
            return QStringLiteral("Le serveur %1 refuse la connexion.").arg(hote);
        case QNetworkReply::TimeoutError:
        case QNetworkReply::OperationCanceledError:
            echec = EchecHttp::Silence;
            return QStringLiteral("Le serveur %1 ne répond plus (délai dépassé).").arg(hote);
        case QNetworkReply::RemoteHostClosedError:
        case QNetworkReply::ContentReSendError:
            echec = EchecHttp::Coupure;
            return QStringLiteral("La connexion avec le serveur %1 a été coupée avant la fin.").arg(hote);
        case QNetworkReply::SslHandshakeFailedError:
            echec = EchecHttp::Certificat;
            return QStringLiteral("La connexion sécurisée avec le serveur %1 a échoué (certificat refusé).").arg(hote);
        default:
            echec = EchecHttp::Autre;
            return QStringLiteral("Erreur de communication avec le serveur %1 : %2").arg(hote, texteQt);
    }
}

// A POST body that can be read once only: when the connection drops, the network layer asks
// to read it again before it re-sends the request on its own; refusing makes the request fail
// instead, so that the server never receives one send twice.
class CorpsUnique : public QIODevice {
public:
    explicit CorpsUnique(QByteArray octets) : octets_(std::move(octets)) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return octets_.size() - lus_ + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* donnees, qint64 max) override {
        const qint64 n = std::min(max, octets_.size() - lus_);
        if (n > 0) std::memcpy(donnees, octets_.constData() + lus_, static_cast<size_t>(n));
        lus_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray octets_;
    qint64 lus_ = 0;
};

// Drops the user's input while a request waits, except on the widgets marked as active. The
// input goes first to the window, which hands it to the widget: windows let it through.
class FiltreSaisie : public QObject {
public:
    FiltreSaisie() {
        if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->installEventFilter(this);
    }
    ~FiltreSaisie() override {
        if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        switch (evenement->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::Shortcut:
            case QEvent::ShortcutOverride:
            case QEvent::Wheel:
            case QEvent::ContextMenu:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
                break;
            default:
                return false;
        }
        if (objet->isWindowType()) return false;
        for (QObject* o = objet; o != nullptr; o = o->parent())
            if (o->property(kActifPendantAttente).toBool()) return false;
        return true;
    }
};

}  // namespace

}  // namespace plateforme::qt

extern "C" __attribute__((visibility("default"))) void kb_execute_http(const plateforme::qt::RequeteHttp& demande,
                                                                       plateforme::qt::ReponseHttp& reponse) {
    using namespace plateforme::qt;
    const QUrl& url = demande.url;
    QIODevice* const sortie = demande.sortie;
    const qint64 tailleMax = demande.tailleMax;
    std::function<void()>& annulation = *demande.annulation;

    QNetworkAccessManager reseau;
    QNetworkRequest requete(url);
    requete.setTransferTimeout(demande.delaiMs);
    requete.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    for (const auto& [nom, valeur] : demande.entetes) requete.setRawHeader(nom, valeur);
    std::unique_ptr<CorpsUnique> corpsUnique;
    std::unique_ptr<QNetworkReply> r;
    if (demande.post) {
        requete.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
        requete.setHeader(QNetworkRequest::ContentLengthHeader, demande.corps.size());
        requete.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        requete.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        corpsUnique = std::make_unique<CorpsUnique>(demande.corps);
        r.reset(reseau.post(requete, corpsUnique.get()));
    } else {
        r.reset(reseau.get(requete));
    }
    r->setReadBufferSize(256 * 1024);

    bool ecritureRatee = false, tropGrand = false, delaiTotal = false, annulee = false;
    qint64 recus = 0;
    QByteArray corps;
    const auto trop = [&](qint64 n) { return tailleMax >= 0 && n > tailleMax; };
    QEventLoop boucle;
    QObject::connect(r.get(), &QNetworkReply::finished, &boucle, &QEventLoop::quit);
    QObject::connect(r.get(), &QNetworkReply::metaDataChanged, &boucle, [&] {
        const QVariant annonce = r->header(QNetworkRequest::ContentLengthHeader);
        if (annonce.isValid() && trop(annonce.toLongLong()) && !tropGrand) {
            tropGrand = true;
            r->abort();
        }
    });
    // Read as the bytes come so that memory and disk hold at most tailleMax bytes of the body.
    const auto lit = [&] {
        if (tropGrand || ecritureRatee || !r->isOpen()) return;
        const QByteArray morceau = r->readAll();
        if (morceau.isEmpty()) return;
        if (trop(recus + morceau.size())) {
            tropGrand = true;
            r->abort();
            return;
        }
        recus += morceau.size();
        if (sortie) {
            if (sortie->write(morceau) != morceau.size()) {
                ecritureRatee = true;
                r->abort();
            }
        } else {
            corps += morceau;
        }
    };
    QObject::connect(r.get(), &QNetworkReply::readyRead, &boucle, lit);
    if (demande.progression) {
        QObject::connect(r.get(), &QNetworkReply::downloadProgress, &boucle,
                         [&](qint64 n, qint64 total) { demande.progression(n, total); });
    }
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, &boucle, [&] {
        delaiTotal = true;
        r->abort();
    });
    annulation = [&] {
        if (r->isFinished()) return;
        annulee = true;
        r->abort();
    };
    if (!r->isFinished()) {
        limite.start(demande.delaiTotalMs);
        FiltreSaisie filtre;
        boucle.exec();
    }
    annulation = nullptr;
    lit();

    reponse.statut = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString hote = url.host();
    if (annulee) {
        reponse.echec = EchecHttp::Annulee;
        reponse.erreur = QStringLiteral("La communication avec le serveur %1 a été annulée.").arg(hote);
    } else if (delaiTotal) {
        reponse.echec = EchecHttp::DelaiTotal;
        reponse.erreur = QStringLiteral("Le serveur %1 met trop de temps à répondre (délai total de %2 s dépassé).")
                             .arg(hote)
                             .arg((demande.delaiTotalMs + 999) / 1000);
    } else if (tropGrand) {
        reponse.echec = EchecHttp::TropGrand;
        reponse.erreur =
            QStringLiteral("La réponse du serveur %1 dépasse la taille permise (%2 octets).").arg(hote).arg(tailleMax);
    } else if (ecritureRatee) {
        reponse.echec = EchecHttp::Ecriture;
        reponse.erreur = QStringLiteral("Impossible d'écrire les données reçues du serveur %1.").arg(hote);
    } else if (r->error() != QNetworkReply::NoError && reponse.statut < 400) {
        reponse.erreur = MessageErreur(r->error(), url, r->errorString(), reponse.echec);
    } else if (reponse.statut < 200 || reponse.statut >= 300) {
        reponse.echec = EchecHttp::Statut;
        reponse.erreur = QStringLiteral("Le serveur %1 a répondu par une erreur (code %2).").arg(hote).arg(reponse.statut);
    } else {
        reponse.echec = EchecHttp::Aucun;
        reponse.reussie = true;
    }
    if (!sortie) reponse.corps = std::move(corps);
}
