#pragma once
// The Qt Network half of ClientHttp (http.h), built as a module of its own
// (libplateforme_client_http.so) and loaded with the first request sent: linking Qt Network and
// the libraries it brings (Kerberos, proxy detection, the resolver) cost every program that may
// talk to the server some milliseconds at each start, for requests most sessions send late or
// never. Only http.cpp loads it; nothing else includes this.
//
// Once loaded the module stays until the process ends, and every Qt object of a request (the
// network manager, its reply, its connection thread) is created and destroyed within the call:
// nothing of Qt Network is left for the exit to tear down.
#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QPair>
#include <QUrl>

#include <functional>

#include "plateforme/qt/interface_http.h"

namespace plateforme::qt {

// One request, checked already (a valid http(s) address, no other request waiting).
struct RequeteHttp {
    bool post = false;
    QUrl url;
    QByteArray corps;             // sent once (POST)
    QIODevice* sortie = nullptr;  // the body goes there when set
    ProgressionHttp progression;
    qint64 tailleMax = -1;
    QList<QPair<QByteArray, QByteArray>> entetes;
    int delaiMs = 0;
    int delaiTotalMs = 0;
    // When above 0: the total delay grows by one second per `debitMinimal` bytes received.
    qint64 debitMinimal = 0;
    // Set by the module while the request waits (ClientHttp::Annule calls it), emptied before it returns.
    std::function<void()>* annulation = nullptr;
    // When above 0: the total delay never grows past it, whatever comes.
    int delaiMaximalMs = 0;
};

}  // namespace plateforme::qt

// The module's one entry point: sends the request, waits for it, fills `reponse`.
extern "C" void kb_execute_http(const plateforme::qt::RequeteHttp& requete, plateforme::qt::ReponseHttp& reponse);
using ExecuteHttp = void (*)(const plateforme::qt::RequeteHttp&, plateforme::qt::ReponseHttp&);
inline constexpr const char* kSymboleClientHttp = "kb_execute_http";
// Sends the request and returns at once; the program's event loop runs it and `fin` is called
// once with the reply. The result is given back to kb_abandonne_http, which ends the request
// when it still runs (`fin` is then never called). `fin` must not call kb_abandonne_http.
extern "C" void* kb_lance_http(const plateforme::qt::RequeteHttp& requete,
                               std::function<void(const plateforme::qt::ReponseHttp&)> fin);
extern "C" void kb_abandonne_http(void* echange);
using LanceHttp = void* (*)(const plateforme::qt::RequeteHttp&, std::function<void(const plateforme::qt::ReponseHttp&)>);
using AbandonneHttp = void (*)(void*);
inline constexpr const char* kSymboleLanceHttp = "kb_lance_http";
inline constexpr const char* kSymboleAbandonneHttp = "kb_abandonne_http";
