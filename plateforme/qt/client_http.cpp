// The Qt Network half of the HTTP client, in its own module (see client_http.h).
#include "plateforme/qt/client_http.h"

#include <QCoreApplication>
#include <QEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QVariant>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <utility>

#include "plateforme/qt/saisie.h"

namespace plateforme::qt {

namespace {

// Sets the failure kind and returns the matching text together. A cancelled operation counts as
// silence because the transfer timeout ends a reply that way; the aborts made by Echange itself
// are sorted out in Resultat before this is called.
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
    // Opened at once, since the network layer reads from a device that is already open.
    explicit CorpsUnique(QByteArray octets) : octets_(std::move(octets)) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    // The base class adds what QIODevice has already read into its own buffer and not yet handed
    // out.
    qint64 bytesAvailable() const override { return octets_.size() - lus_ + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* donnees, qint64 max) override {
        // Never more than what is left, so lus_ stops at the size of the body and further reads
        // give 0.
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
        // Installed on the application, the filter sees events before the objects they are meant
        // for; it works for as long as it exists.
        if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->installEventFilter(this);
    }
    ~FiltreSaisie() override {
        if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (!EstSaisie(evenement->type())) return false;
        if (objet->isWindowType()) return false;
        // The mark is looked for up the chain of parents, so marking a panel keeps every button
        // inside it active.
        for (QObject* o = objet; o != nullptr; o = o->parent())
            if (o->property(kActifPendantAttente).toBool()) return false;
        return true;
    }
};

// One request, from its sending to its reply: read as the bytes come, within its size limit
// and its delays. The synchronous entry waits for it in a loop of its own; the asynchronous one
// lets the program's event loop run it.
class Echange : public QObject {
public:
    explicit Echange(const RequeteHttp& demande)
        : url_(demande.url), sortie_(demande.sortie), progression_(demande.progression), tailleMax_(demande.tailleMax),
          delaiTotalMs_(demande.delaiTotalMs), debitMinimal_(demande.debitMinimal),
          delaiMaximalMs_(demande.delaiMaximalMs) {
        QNetworkRequest requete(url_);
        // This delay runs on silence: it starts again whenever bytes move. The total delay is kept
        // apart, by limite_.
        requete.setTransferTimeout(demande.delaiMs);
        // Redirects are followed, but not from https down to http.
        requete.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        for (const auto& [nom, valeur] : demande.entetes) requete.setRawHeader(nom, valeur);
        if (demande.post) {
            requete.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
            // A sequential body does not tell its size, and with buffering turned off below Qt
            // needs the length given here.
            requete.setHeader(QNetworkRequest::ContentLengthHeader, demande.corps.size());
            requete.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
            requete.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
            corpsUnique_ = std::make_unique<CorpsUnique>(demande.corps);
            r_.reset(reseau_.post(requete, corpsUnique_.get()));
        } else {
            r_.reset(reseau_.get(requete));
        }
        // Bounds what the reply holds unread; Lit empties it at each readyRead.
        r_->setReadBufferSize(256 * 1024);
        // Refuses an oversized body on its announced length, before reading it. A server that
        // announces none is caught by the count in Lit.
        connect(r_.get(), &QNetworkReply::metaDataChanged, this, [this] {
            const QVariant annonce = r_->header(QNetworkRequest::ContentLengthHeader);
            if (annonce.isValid() && Trop(annonce.toLongLong()) && !tropGrand_) {
                // Set before the abort, which emits finished at once: Resultat may run inside that
                // call and reads the flag.
                tropGrand_ = true;
                r_->abort();
            }
        });
        connect(r_.get(), &QNetworkReply::readyRead, this, [this] { Lit(); });
        if (progression_)
            connect(r_.get(), &QNetworkReply::downloadProgress, this, [this](qint64 n, qint64 total) { progression_(n, total); });
        // The total delay, grown with the bytes received when a minimal rate is asked for.
        depuis_.start();
        limite_.setSingleShot(true);
        connect(&limite_, &QTimer::timeout, this, [this] {
            // The timer was started for the base delay, but bytes received since may have extended
            // it. With 30000 ms, a minimal rate of 10000 bytes/s and 1000000 bytes received,
            // 130000 ms are allowed, so at 30000 the timer is set again for 100000.
            const qint64 reste = Permis() - depuis_.elapsed();
            if (reste > 0) {
                limite_.start(static_cast<int>(std::min<qint64>(reste, INT_MAX)));
                return;
            }
            delaiTotal_ = true;
            r_->abort();
        });
        if (!r_->isFinished()) limite_.start(delaiTotalMs_);
    }
    ~Echange() override {
        limite_.stop();
        if (!r_->isFinished()) {
            // Aborting emits signals; cut off first, they cannot reach an object being destroyed.
            // This also removes the finished connection of EchangeAsynchrone, whose context is
            // this object.
            disconnect(r_.get(), nullptr, this, nullptr);
            r_->abort();
        }
    }

    QNetworkReply* Reponse() const { return r_.get(); }
    // Does nothing once the reply has finished, so a late cancel cannot turn a complete answer
    // into a cancelled one.
    void Annule() {
        if (r_->isFinished()) return;
        annulee_ = true;
        r_->abort();
    }
    // Once the reply has finished: what the caller is told.
    void Resultat(ReponseHttp& reponse) {
        limite_.stop();
        // Takes the bytes still in the reply. This comes before the tests below because it can
        // itself find the body too large or fail to write it.
        Lit();
        reponse.statut = r_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QString hote = url_.host();
        // The program's own reasons come first: each of them aborts the reply, which Qt would
        // report as a mere cancelled operation.
        if (annulee_) {
            reponse.echec = EchecHttp::Annulee;
            reponse.erreur = QStringLiteral("La communication avec le serveur %1 a été annulée.").arg(hote);
        } else if (delaiTotal_) {
            reponse.echec = EchecHttp::DelaiTotal;
            reponse.erreur = QStringLiteral("Le serveur %1 met trop de temps à répondre (délai total de %2 s dépassé).")
                                 .arg(hote)
                                 .arg((Permis() + 999) / 1000);
        } else if (tropGrand_) {
            reponse.echec = EchecHttp::TropGrand;
            reponse.erreur =
                QStringLiteral("La réponse du serveur %1 dépasse la taille permise (%2 octets).").arg(hote).arg(tailleMax_);
        } else if (ecritureRatee_) {
            reponse.echec = EchecHttp::Ecriture;
            reponse.erreur = QStringLiteral("Impossible d'écrire les données reçues du serveur %1.").arg(hote);
        } else if (r_->error() != QNetworkReply::NoError && reponse.statut < 400) {
            reponse.erreur = MessageErreur(r_->error(), url_, r_->errorString(), reponse.echec);
        } else if (reponse.statut < 200 || reponse.statut >= 300) {
            reponse.echec = EchecHttp::Statut;
            reponse.erreur =
                QStringLiteral("Le serveur %1 a répondu par une erreur (code %2).").arg(hote).arg(reponse.statut);
        } else {
            reponse.echec = EchecHttp::Aucun;
            reponse.reussie = true;
        }
        // Handed over after a failure too: an error page, or the part received before a cut.
        if (!sortie_) reponse.corps = std::move(corps_);
    }

private:
    // A negative limit means none; a body of exactly the limit passes.
    bool Trop(qint64 n) const { return tailleMax_ >= 0 && n > tailleMax_; }
    // Base delay, plus the time the bytes received would take at the minimal rate, capped by the
    // maximal delay when there is one. With 30000 ms, 10000 bytes/s, 1000000 bytes and a cap of
    // 60000, the result is 60000 instead of 130000.
    qint64 Permis() const {
        qint64 ms = delaiTotalMs_;
        if (debitMinimal_ > 0) ms += recus_ * 1000 / debitMinimal_;
        if (delaiMaximalMs_ > 0) ms = std::min<qint64>(ms, delaiMaximalMs_);
        return ms;
    }
    // Read as the bytes come so that memory and disk hold at most tailleMax bytes of the body.
    void Lit() {
        if (tropGrand_ || ecritureRatee_ || !r_->isOpen()) return;
        const QByteArray morceau = r_->readAll();
        if (morceau.isEmpty()) return;
        // Tested before anything is kept: with a limit of 1000 and 900 received, a piece of 200 is
        // dropped whole and the output stays at 900.
        if (Trop(recus_ + morceau.size())) {
            tropGrand_ = true;
            r_->abort();
            return;
        }
        recus_ += morceau.size();
        if (sortie_) {
            // A short write counts as a failure, as the output would have a hole in it.
            if (sortie_->write(morceau) != morceau.size()) {
                ecritureRatee_ = true;
                r_->abort();
            }
        } else {
            corps_ += morceau;
        }
    }

    // The address first asked for: after a redirect, messages still name this host.
    const QUrl url_;
    // Borrowed, not owned: it must outlive the exchange. When null, the body gathers in corps_.
    QIODevice* const sortie_;
    const ProgressionHttp progression_;
    const qint64 tailleMax_;
    const int delaiTotalMs_;
    const qint64 debitMinimal_;
    const int delaiMaximalMs_;
    // The order of these three matters: members are destroyed in reverse, so the reply goes first,
    // while the body it may be reading and the manager that made it still exist.
    QNetworkAccessManager reseau_;
    std::unique_ptr<CorpsUnique> corpsUnique_;
    std::unique_ptr<QNetworkReply> r_;
    QTimer limite_;
    QElapsedTimer depuis_;
    // Why the exchange itself stopped the reply; each is set just before the abort.
    bool ecritureRatee_ = false, tropGrand_ = false, delaiTotal_ = false, annulee_ = false;
    qint64 recus_ = 0;
    QByteArray corps_;
};

// A request that the program's event loop runs; `fin` is called once, when it has finished.
class EchangeAsynchrone {
public:
    EchangeAsynchrone(const RequeteHttp& demande, std::function<void(const ReponseHttp&)> fin)
        : echange_(demande), fin_(std::move(fin)) {
        QObject::connect(echange_.Reponse(), &QNetworkReply::finished, &echange_, [this] {
            ReponseHttp reponse;
            echange_.Resultat(reponse);
            // Emptied before the call, so that it cannot be made twice; the local copy keeps the
            // function alive while it runs.
            if (const auto rappel = std::exchange(fin_, nullptr)) rappel(reponse);
        });
    }
    // The caller gives up: no call of `fin` any more.
    void Abandonne() { fin_ = nullptr; }

private:
    Echange echange_;
    std::function<void(const ReponseHttp&)> fin_;
};

}  // namespace

}  // namespace plateforme::qt

// Runs one request to its end before returning, in a nested event loop, so timers and repaints go
// on. demande.annulation must point to a function object: it is filled for the length of the wait,
// so that code run by the loop can cancel the request.
extern "C" __attribute__((visibility("default"))) void kb_execute_http(const plateforme::qt::RequeteHttp& demande,
                                                                       plateforme::qt::ReponseHttp& reponse) {
    using namespace plateforme::qt;
    std::function<void()>& annulation = *demande.annulation;
    Echange echange(demande);
    QEventLoop boucle;
    QObject::connect(echange.Reponse(), &QNetworkReply::finished, &boucle, &QEventLoop::quit);
    annulation = [&] { echange.Annule(); };
    // A reply already finished would not emit the signal again, and the loop would never quit.
    if (!echange.Reponse()->isFinished()) {
        // Lives only as long as the loop: input is accepted again as soon as the wait ends.
        FiltreSaisie filtre;
        boucle.exec();
    }
    // It refers to the local echange, so it must not stay callable after this function returns.
    annulation = nullptr;
    echange.Resultat(reponse);
}

// Returns at once with a handle that the caller owns. The object does not delete itself after
// calling fin: kb_abandonne_http frees it, whether the request has finished or not.
extern "C" __attribute__((visibility("default"))) void* kb_lance_http(
    const plateforme::qt::RequeteHttp& demande, std::function<void(const plateforme::qt::ReponseHttp&)> fin) {
    return new plateforme::qt::EchangeAsynchrone(demande, std::move(fin));
}

// Takes a handle from kb_lance_http, once only, or null. A request still running is aborted by the
// destructor, without a call of fin.
extern "C" __attribute__((visibility("default"))) void kb_abandonne_http(void* echange) {
    auto* e = static_cast<plateforme::qt::EchangeAsynchrone*>(echange);
    if (e == nullptr) return;
    e->Abandonne();
    delete e;
}
