/*
 * Carries the engine's server requests over the platform's HTTP client. Url builds the full
 * address, client_ performs the request, and Convertit turns the outcome into the engine's terms.
 * One client serves both kinds of request and keeps its limits between calls, so Get and
 * Telecharge each set them again before starting.
 */
#include "vesperon/logique/transport_http.h"

#include <QFile>

#include <algorithm>
#include <cstdint>

#include "plateforme/statuts_http.h"
#include "vesperon/logique/check.h"

namespace vesperon {

TransportHttp::TransportHttp(const std::string& adresse, int delaiMs, int delaiTotalMs)
    : base_(QUrl(QString::fromStdString(adresse))), delaiTotalMs_(delaiTotalMs), client_(delaiMs, delaiTotalMs) {}

// A static call on the client class, so it is not aimed at this object's client_ in particular.
void TransportHttp::Annule() { plateforme::qt::ClientHttp::Annule(); }

QUrl TransportHttp::Url(std::string_view chemin) const {
    const QString texte = QString::fromUtf8(chemin.data(), static_cast<qsizetype>(chemin.size()));
    // The query is cut off by hand because DecodedMode takes the path literally and would encode a
    // '?' as part of it.
    const qsizetype question = texte.indexOf(u'?');
    QString chemins = question < 0 ? texte : texte.left(question);
    QUrl url = base_;
    QString debut = url.path(QUrl::FullyDecoded);
    // A base path "/maj/" with "/a.txt" gives "/maj/a.txt", without a doubled slash.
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
    // A status from 300 up is an answer, not a transport failure: a 404 leaves with Echec::Aucun
    // and its status phrase. Callers must therefore use Reussie, not `echec` alone. A 200 whose
    // body was cut short goes on to the switch.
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
        case EchecHttp::ConnexionRefusee:
            r.echec = Echec::Socket;
            // codeSocket is filled only for a refused connection and for silence, the two cases
            // reported as Echec::Socket.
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
    client_.FixeDelaiTotal(delaiTotalMs_);
    client_.FixeDebitMinimal(0);
    return Convertit(client_.Get(Url(chemin), {}, tailleMax));
}

ReponseServeur TransportHttp::Telecharge(std::string_view chemin, const std::string& fichier,
                                         const ProgressionServeur& progression, int64_t tailleMax) {
    QFile sortie(QString::fromStdString(fichier));
    // Opening empties the file before the server is contacted, so earlier contents are lost even
    // if the request then fails.
    if (!sortie.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ReponseServeur r;
        r.echec = Echec::FichierCible;
        return r;
    }
    client_.FixeDelaiTotal(delaiTotalMs_);
    // Only downloads have a minimum rate; Get sets it back to 0.
    client_.FixeDebitMinimal(kDebitMinimal);
    ReponseServeur r = Convertit(client_.Telecharge(
        Url(chemin), sortie,
        [&](qint64 recus, qint64 total) {
            if (progression) progression(recus, total);
        },
        tailleMax));
    sortie.close();
    // Closing flushes the last bytes, so a write error may show only now. An earlier failure keeps
    // its own cause.
    if (r.Reussie() && sortie.error() != QFileDevice::NoError) r.echec = Echec::FichierCible;
    r.corps.clear();
    return r;
}

}  // namespace vesperon
