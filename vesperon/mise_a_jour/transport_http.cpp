/*
 * Turns the engine's requests into calls on the platform's HTTP client and translates the replies
 * back into the engine's terms. Both Get and Telecharge set the delays on the one shared client,
 * build the address with Url and pass the reply through Convertit. A download also streams its
 * body into a local output device, whose recorded errno can then replace the client's result.
 */
#include "vesperon/mise_a_jour/transport_http.h"

#include <fcntl.h>
#include <unistd.h>

#include <QIODevice>

#include <cerrno>
#include <algorithm>
#include <cstdint>

#include "plateforme/fichiers.h"
#include "plateforme/statuts_http.h"
#include "vesperon/mise_a_jour/check.h"

namespace vesperon {

namespace {

// The file a download writes into, which keeps the system's cause of a failed write (a full
// disk, a read-only one) for the message.
class SortieFichier : public QIODevice {
public:
    explicit SortieFichier(std::string chemin) : chemin_(std::move(chemin)) {}
    ~SortieFichier() override { close(); }
    bool Ouvre() {
        // The refusal check comes before the open because O_TRUNC would already have emptied the
        // file. O_NOFOLLOW makes the open fail if the last path component is a symbolic link.
        if (plateforme::EcritureRefusee(chemin_)) {
            erreur_ = errno;
            return false;
        }
        fd_ = ::open(chemin_.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
        if (fd_ < 0) {
            erreur_ = errno;
            return false;
        }
        return open(QIODevice::WriteOnly);
    }
    void close() override {
        // Closing can itself report a failed write, but an earlier error is kept because it is the
        // first cause. Setting fd_ to -1 lets the destructor call this again harmlessly after an
        // explicit close.
        if (fd_ >= 0 && ::close(fd_) != 0 && erreur_ == 0) erreur_ = errno;
        fd_ = -1;
        QIODevice::close();
    }
    int Erreur() const { return erreur_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* octets, qint64 nombre) override {
        // The check is repeated for each block. Once an error is recorded, later blocks fail at
        // once and keep the first cause.
        if (erreur_ == 0 && plateforme::EcritureRefusee(chemin_)) erreur_ = errno;
        if (erreur_ != 0) return -1;
        qint64 ecrits = 0;
        // write may accept only part of a block, so the loop resumes after the bytes already
        // written, and retries when a signal interrupts it.
        while (ecrits < nombre) {
            const ssize_t n = ::write(fd_, octets + ecrits, static_cast<size_t>(nombre - ecrits));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                // A write of zero bytes sets no errno; EIO stands in so that the failure is still
                // recorded.
                erreur_ = n < 0 ? errno : EIO;
                return -1;
            }
            ecrits += n;
        }
        return ecrits;
    }

private:
    std::string chemin_;
    int fd_ = -1;
    int erreur_ = 0;
};

}  // namespace

TransportHttp::TransportHttp(const std::string& adresse, int delaiMs, int delaiTotalMs, int delaiMaxSansTailleMs)
    : base_(QUrl(QString::fromStdString(adresse))), delaiTotalMs_(delaiTotalMs), delaiMaxSansTailleMs_(delaiMaxSansTailleMs),
      client_(delaiMs, delaiTotalMs) {}

void TransportHttp::Annule() { plateforme::qt::ClientHttp::Annule(); }

// Splits at the first '?': "/a b/x.txt?src=y" gives the path "/a b/x.txt" and the query "src=y".
// The base path loses its final slash so that joining does not double it. DecodedMode treats a '%'
// in the path as a literal character.
QUrl TransportHttp::Url(std::string_view chemin) const {
    const QString texte = QString::fromUtf8(chemin.data(), static_cast<qsizetype>(chemin.size()));
    const qsizetype question = texte.indexOf(u'?');
    QString chemins = question < 0 ? texte : texte.left(question);
    QUrl url = base_;
    QString debut = url.path(QUrl::FullyDecoded);
    if (debut.endsWith(u'/')) debut.chop(1);
    url.setPath(debut + chemins, QUrl::DecodedMode);
    if (question >= 0) url.setQuery(texte.mid(question + 1));
    return url;
}

ReponseServeur TransportHttp::Convertit(const plateforme::qt::ReponseHttp& h) {
    ReponseServeur r;
    r.statut = h.statut;
    r.corps = h.corps.toStdString();
    r.erreur = h.erreur.toStdString();
    // Aucun means that the server answered, not that it agreed: a 404 lands here and Reussie() is
    // still false. A 200 whose body was cut short has reussie false and goes on to the switch.
    if (h.reussie || h.statut >= 300) {
        r.echec = Echec::Aucun;
        r.texteStatut = plateforme::PhraseStatutHttp(h.statut);
        return r;
    }
    // No status, or a body cut short.
    using plateforme::qt::EchecHttp;
    switch (h.echec) {
        case EchecHttp::HoteInconnu: r.echec = Echec::HoteInconnu; break;
        case EchecHttp::Coupure: r.echec = Echec::ConnexionCoupee; break;
        case EchecHttp::Ecriture: r.echec = Echec::FichierCible; break;
        // A refused connection and a silent server share Echec::Socket; codeSocket keeps them
        // distinct.
        case EchecHttp::ConnexionRefusee:
            r.echec = Echec::Socket;
            r.codeSocket = 10061;
            break;
        case EchecHttp::Silence:
            r.echec = Echec::Socket;
            r.codeSocket = 10060;
            break;
        case EchecHttp::DelaiTotal: r.echec = Echec::Delai; break;
        case EchecHttp::TropGrand: r.echec = Echec::TropGrand; break;
        case EchecHttp::Annulee: r.echec = Echec::Annulee; break;
        case EchecHttp::Certificat: r.echec = Echec::Certificat; break;
        default: r.echec = Echec::Autre; break;
    }
    return r;
}

ReponseServeur TransportHttp::Get(std::string_view chemin, int64_t tailleMax) {
    // The client keeps its settings between requests, so the rate and maximum delay left by a
    // download must be cleared here.
    client_.FixeDelaiTotal(delaiTotalMs_);
    client_.FixeDebitMinimal(0);
    client_.FixeDelaiMaximal(0);
    return Convertit(client_.Get(Url(chemin), {}, tailleMax));
}

ReponseServeur TransportHttp::Telecharge(std::string_view chemin, const std::string& fichier,
                                         const ProgressionServeur& progression, int64_t tailleMax) {
    SortieFichier sortie(fichier);
    if (!sortie.Ouvre()) {
        ReponseServeur r;
        r.echec = Echec::FichierCible;
        r.erreurFichier = sortie.Erreur();
        return r;
    }
    client_.FixeDelaiTotal(delaiTotalMs_);
    client_.FixeDebitMinimal(kDebitMinimal);
    client_.FixeDelaiMaximal(tailleMax >= kTailleMaxSansTaille ? delaiMaxSansTailleMs_ : 0);
    ReponseServeur r = Convertit(client_.Telecharge(
        Url(chemin), sortie,
        [&](qint64 recus, qint64 total) {
            if (progression) progression(recus, total);
        },
        tailleMax));
    // Close before reading Erreur(), since an error found on closing would otherwise be missed.
    sortie.close();
    // A file error overrides a success or fills in the errno of a write failure; other causes,
    // such as a cancellation, stay as they are.
    if (sortie.Erreur() != 0 && (r.Reussie() || r.echec == Echec::FichierCible)) {
        r.echec = Echec::FichierCible;
        r.erreurFichier = sortie.Erreur();
    }
    r.corps.clear();
    return r;
}

}  // namespace vesperon
