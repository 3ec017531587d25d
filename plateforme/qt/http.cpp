/*
 * Checks and packs HTTP requests, then hands them to a network module loaded at run time, so that
 * a program learns of its absence only when it makes a request. The blocking calls all end in
 * Execute, which lets one through at a time for the whole process, by a flag and a cancel function
 * shared by all clients. Lance takes another path: it neither reads nor sets that flag, and the
 * destructor of the object it returns abandons the exchange.
 */
#include "plateforme/qt/http.h"

#include <string>

#include "plateforme/modules.h"
#include "plateforme/qt/client_http.h"

namespace plateforme::qt {

namespace {

bool enCours = false;
std::function<void()> annulation;  // ends the waiting request

// A symbol of the network module, looked for once: beside the program, else where it was
// built. Null when neither loads; `essayes` then names the paths tried.
void* SymboleReseau(const char* symbole, std::string* essayes = nullptr) {
#ifdef KB_MODULE_CLIENT_HTTP
    const std::string construit = KB_MODULE_CLIENT_HTTP;
#else
    const std::string construit;
#endif
    return SymboleModule("libplateforme_client_http.so", construit, symbole, essayes);
}

ExecuteHttp ModuleReseau(std::string& essayes) {
    // Declared before execute, whose initialiser fills it on the first call; later calls only copy
    // the kept paths out. A failed lookup is kept too: the pointer stays null until the program
    // ends.
    static std::string chemins;
    static const ExecuteHttp execute = reinterpret_cast<ExecuteHttp>(SymboleReseau(kSymboleClientHttp, &chemins));
    essayes = chemins;
    return execute;
}

}  // namespace

ClientHttp::ClientHttp(int delaiMs, int delaiTotalMs) : delaiMs_(delaiMs), delaiTotalMs_(delaiTotalMs) {}

bool ClientHttp::EnCours() { return enCours; }

ClientHttp::Asynchrone::~Asynchrone() {
    static const auto abandonne = reinterpret_cast<AbandonneHttp>(SymboleReseau(kSymboleAbandonneHttp));
    if (abandonne != nullptr) abandonne(echange_);
}

std::unique_ptr<ClientHttp::Asynchrone> ClientHttp::Lance(const QUrl& url, std::function<void(const ReponseHttp&)> fin,
                                                          qint64 tailleMax) {
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) return nullptr;
    static const auto lance = reinterpret_cast<LanceHttp>(SymboleReseau(kSymboleLanceHttp));
    if (lance == nullptr) return nullptr;
    // Static because its address goes into a request that runs on after Lance returns. Being apart
    // from annulation, it keeps Annule from reaching an asynchronous request.
    static std::function<void()> sansAnnulation;
    const RequeteHttp requete{false, url, {}, nullptr, {}, tailleMax, {}, delaiMs_, delaiTotalMs_, debitMinimal_,
                              &sansAnnulation, delaiMaximalMs_};
    return std::unique_ptr<Asynchrone>(new Asynchrone(lance(requete, std::move(fin))));
}

void ClientHttp::Annule() {
    if (annulation) annulation();
}

ReponseHttp ClientHttp::Get(const QUrl& url, const ProgressionHttp& progression, qint64 tailleMax) {
    return Execute(Methode::Get, url, {}, nullptr, progression, tailleMax);
}

ReponseHttp ClientHttp::Telecharge(const QUrl& url, QIODevice& sortie, const ProgressionHttp& progression,
                                   qint64 tailleMax) {
    return Execute(Methode::Get, url, {}, &sortie, progression, tailleMax);
}

ReponseHttp ClientHttp::PosteFormulaire(const QUrl& url, const QList<QPair<QString, QString>>& champs) {
    QByteArray corps;
    for (const auto& [nom, valeur] : champs) {
        if (!corps.isEmpty()) corps += '&';
        // Both sides are encoded before joining, so a separator inside a value cannot split it:
        // (nom, a&b) and (ville, x y) give nom=a%26b&ville=x%20y, the space as %20 and not as +.
        corps += QUrl::toPercentEncoding(nom) + '=' + QUrl::toPercentEncoding(valeur);
    }
    return Execute(Methode::Post, url, corps, nullptr, {}, kTailleMaxCorps);
}

ReponseHttp ClientHttp::PosteCorps(const QUrl& url, const QByteArray& corps,
                                   const QList<QPair<QByteArray, QByteArray>>& entetes) {
    return Execute(Methode::Post, url, corps, nullptr, {}, kTailleMaxCorps, entetes);
}

ReponseHttp ClientHttp::Execute(Methode methode, const QUrl& url, const QByteArray& corpsEnvoye, QIODevice* sortie,
                                const ProgressionHttp& progression, qint64 tailleMax,
                                const QList<QPair<QByteArray, QByteArray>>& entetes) {
    ReponseHttp reponse;
    // Tested before fin exists: a refused call that built one would, on its return, clear the flag
    // and the cancel function of the request still waiting.
    if (enCours) {
        reponse.echec = EchecHttp::DejaEnCours;
        reponse.erreur = QStringLiteral("Une autre communication avec le serveur est déjà en cours.");
        return reponse;
    }
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        reponse.echec = EchecHttp::AdresseInvalide;
        reponse.erreur = QStringLiteral("Adresse de serveur invalide : %1").arg(url.toString());
        return reponse;
    }
    enCours = true;
    // Its destructor runs on each return below, the missing module's included; a flag left set
    // would refuse all later blocking requests.
    struct Fin {
        ~Fin() {
            enCours = false;
            annulation = nullptr;
        }
    } fin;

    std::string essayes;
    const ExecuteHttp execute = ModuleReseau(essayes);
    if (execute == nullptr) {
        reponse.echec = EchecHttp::Autre;
        reponse.erreur = QStringLiteral("Le module de communication réseau est introuvable (%1) : "
                                        "aucune communication avec le serveur n'est possible.")
                             .arg(QString::fromStdString(essayes));
        return reponse;
    }
    // annulation goes by its address, so that a function stored there while execute waits is the
    // one Annule calls.
    const RequeteHttp requete{methode == Methode::Post, url, corpsEnvoye, sortie, progression, tailleMax, entetes,
                              delaiMs_, delaiTotalMs_, debitMinimal_, &annulation, delaiMaximalMs_};
    execute(requete, reponse);
    return reponse;
}

}  // namespace plateforme::qt
