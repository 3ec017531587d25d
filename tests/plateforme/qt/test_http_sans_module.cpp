// The HTTP client of a program whose network module is missing (this binary is built with a
// module path where nothing lies, and none lies beside it): every request fails at once with a
// French message naming the module and where it was looked for, and nothing waits.
#include <gtest/gtest.h>

#include "plateforme/qt/http.h"

namespace {

using plateforme::qt::ClientHttp;
using plateforme::qt::ReponseHttp;

TEST(HttpSansModule, ChaqueRequeteDitQueLeModuleManque) {
    ClientHttp client(1000);
    for (const ReponseHttp& r : {client.Get(QUrl(QStringLiteral("http://127.0.0.1:9/inet/ok.php"))),
                                 client.PosteFormulaire(QUrl(QStringLiteral("https://exemple.fr/envoi.php")),
                                                        {{QStringLiteral("a"), QStringLiteral("b")}})}) {
        EXPECT_FALSE(r.reussie);
        EXPECT_EQ(r.statut, 0);
        EXPECT_EQ(r.echec, plateforme::qt::EchecHttp::Autre);
        EXPECT_TRUE(r.erreur.startsWith(QStringLiteral("Le module de communication réseau est introuvable")))
            << r.erreur.toStdString();
        EXPECT_TRUE(r.erreur.contains(QStringLiteral("/absent/libplateforme_client_http.so"))) << r.erreur.toStdString();
        EXPECT_TRUE(r.erreur.contains(QStringLiteral("aucune communication avec le serveur n'est possible")));
        EXPECT_FALSE(ClientHttp::EnCours());
    }
    // A bad address is still told as such.
    EXPECT_EQ(client.Get(QUrl(QStringLiteral("ftp://exemple.fr/x"))).echec, plateforme::qt::EchecHttp::AdresseInvalide);
}

}  // namespace
