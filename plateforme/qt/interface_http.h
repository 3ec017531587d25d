#pragma once
// What the HTTP client (http.h) and its network module (client_http.h) share, and nothing else:
// a request's reply, its failures, its progress, and the mark of the widgets that answer while a
// request waits.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace plateforme::qt {

// Why a request failed.
enum class EchecHttp {
    Aucun,            // the whole body arrived with a 2xx status
    Statut,           // an answer with another status
    AdresseInvalide,
    DejaEnCours,      // another request is waiting
    HoteInconnu,
    ConnexionRefusee,
    Silence,          // the inactivity delay passed
    DelaiTotal,       // the total delay passed
    Coupure,          // the connection was closed before the end
    Certificat,
    Ecriture,         // the output device refused the bytes
    TropGrand,        // the body passed its size limit
    Annulee,          // Annule was called
    Autre,
};

struct ReponseHttp {
    bool reussie = false;  // the whole body arrived with a 2xx status
    int statut = 0;        // the HTTP status, 0 when no answer came
    QByteArray corps;      // the body (empty for Telecharge: it went to the device)
    QString erreur;        // French, empty on success
    EchecHttp echec = EchecHttp::Autre;
};

// Bytes received so far and the announced total (-1 when unknown).
using ProgressionHttp = std::function<void(qint64 recus, qint64 total)>;

// The dynamic property (true) of a widget that takes clicks and keys while a request waits.
inline constexpr char kActifPendantAttente[] = "kbActifPendantAttente";

}  // namespace plateforme::qt
