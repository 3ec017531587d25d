#include "vesperon/logique/transport_http.h"

#include <QFile>

#include "plateforme/statuts_http.h"
#include "vesperon/logique/check.h"

namespace vesperon {

TransportHttp::TransportHttp(const std::string& adresse, int delaiMs)
    : base_(QUrl(QString::fromStdString(adresse))), client_(delaiMs) {}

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
    if (h.reussie || h.statut >= 300) {
        r.echec = Echec::Aucun;
        r.texteStatut = plateforme::PhraseStatutHttp(h.statut);
        return r;
    }
    // No status, or a body cut short: the client says why in its own words.
    if (h.erreur.contains(QStringLiteral("introuvable"))) r.echec = Echec::HoteInconnu;
    else if (h.erreur.contains(QStringLiteral("coupée"))) r.echec = Echec::ConnexionCoupee;
    else if (h.erreur.contains(QStringLiteral("Impossible d'écrire"))) r.echec = Echec::FichierCible;
    else if (h.erreur.contains(QStringLiteral("refuse la connexion"))) {
        r.echec = Echec::Socket;
        r.codeSocket = 10061;
    } else if (h.erreur.contains(QStringLiteral("délai dépassé"))) {
        r.echec = Echec::Socket;
        r.codeSocket = 10060;
    } else {
        r.echec = Echec::Autre;
    }
    return r;
}

ReponseServeur TransportHttp::Get(std::string_view chemin) { return Convertit(client_.Get(Url(chemin))); }

ReponseServeur TransportHttp::Telecharge(std::string_view chemin, const std::string& fichier,
                                         const ProgressionServeur& progression) {
    QFile sortie(QString::fromStdString(fichier));
    if (!sortie.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ReponseServeur r;
        r.echec = Echec::FichierCible;
        return r;
    }
    ReponseServeur r = Convertit(client_.Telecharge(Url(chemin), sortie, [&](qint64 recus, qint64 total) {
        if (progression) progression(recus, total);
    }));
    sortie.close();
    if (r.Reussie() && sortie.error() != QFileDevice::NoError) r.echec = Echec::FichierCible;
    r.corps.clear();
    return r;
}

}  // namespace vesperon
