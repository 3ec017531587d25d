#include <gtest/gtest.h>

#include <QBuffer>
#include <QTimer>

#include "aides_qt.h"
#include "plateforme/qt/http.h"
#include "serveur_http_essai.h"

namespace {

using plateforme::qt::ClientHttp;
using plateforme::qt::ReponseHttp;
using essais_qt::ReponseEssai;
using essais_qt::ServeurHttpEssai;

// The application must exist before the server opens its socket: a base built first.
struct AvecApplication : ::testing::Test {
    AvecApplication() { essais_qt::Application(); }
};

class Http : public AvecApplication {
protected:
    ServeurHttpEssai serveur;
};

TEST_F(Http, CorpsStatutsEtErreurs) {
    serveur.Repond("/inet/ok.php", {200, "OK"});
    serveur.Repond("/panne", {500, "erreur"});
    ClientHttp client(2000);

    ReponseHttp r = client.Get(serveur.Url("/inet/ok.php?x=1"));
    EXPECT_TRUE(r.reussie) << r.erreur.toStdString();
    EXPECT_EQ(r.statut, 200);
    EXPECT_EQ(r.corps, "OK");
    EXPECT_TRUE(r.erreur.isEmpty());
    ASSERT_EQ(serveur.requetes().size(), 1);
    EXPECT_EQ(serveur.requetes()[0].chemin, "/inet/ok.php?x=1");

    struct Cas {
        QString chemin;
        int statut;
        QString morceauDuMessage;
    };
    for (const Cas& c : {Cas{"/absent", 404, "code 404"}, Cas{"/panne", 500, "code 500"}}) {
        r = client.Get(serveur.Url(c.chemin));
        EXPECT_FALSE(r.reussie) << c.chemin.toStdString();
        EXPECT_EQ(r.statut, c.statut);
        EXPECT_TRUE(r.erreur.contains(c.morceauDuMessage)) << r.erreur.toStdString();
    }

    // Nobody listens on the port of a closed server.
    quint16 port;
    {
        ServeurHttpEssai ferme;
        port = ferme.port();
    }
    r = client.Get(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)));
    EXPECT_FALSE(r.reussie);
    EXPECT_EQ(r.statut, 0);
    EXPECT_TRUE(r.erreur.contains("refuse")) << r.erreur.toStdString();

    r = client.Get(QUrl("ftp://exemple/fichier"));
    EXPECT_FALSE(r.reussie);
    EXPECT_TRUE(r.erreur.startsWith("Adresse de serveur invalide"));
}

TEST_F(Http, TelechargementParMorceauxCoupureEtSilence) {
    QByteArray gros(100000, 'x');
    for (int i = 0; i < gros.size(); ++i) gros[i] = char(i * 7);
    serveur.Repond("/lent", {200, gros, 25000, 40, -1});
    serveur.Repond("/coupe", {200, gros, 10000, 0, 25000});
    serveur.Repond("/muet", {200, gros, 1000, 3000, -1});
    ClientHttp client(1000);

    QBuffer sortie;
    sortie.open(QIODevice::WriteOnly);
    qint64 dernier = -1, total = 0;
    int appels = 0;
    ReponseHttp r = client.Telecharge(serveur.Url("/lent"), sortie, [&](qint64 recus, qint64 t) {
        EXPECT_GE(recus, dernier);
        dernier = recus;
        total = t;
        ++appels;
    });
    EXPECT_TRUE(r.reussie) << r.erreur.toStdString();
    EXPECT_EQ(sortie.data(), gros);
    EXPECT_TRUE(r.corps.isEmpty());
    EXPECT_GT(appels, 1);
    EXPECT_EQ(dernier, gros.size());
    EXPECT_EQ(total, gros.size());

    // A reset part-way through the body is a failure, never a short success.
    QBuffer coupe;
    coupe.open(QIODevice::WriteOnly);
    r = client.Telecharge(serveur.Url("/coupe"), coupe);
    EXPECT_FALSE(r.reussie);
    EXPECT_FALSE(r.erreur.isEmpty());
    EXPECT_LT(coupe.data().size(), gros.size());

    // A server that goes silent fails after the delay instead of freezing the caller.
    r = client.Get(serveur.Url("/muet"));
    EXPECT_FALSE(r.reussie);
    EXPECT_TRUE(r.erreur.contains("délai")) << r.erreur.toStdString();
}

TEST_F(Http, FormulaireEtRequeteUniqueALaFois) {
    serveur.Repond("/inet/kalimbor-sim.php", {200, "RECU"});
    serveur.Repond("/lent", {200, QByteArray(2000, 'a'), 500, 50, -1});
    ClientHttp client(2000);

    ReponseHttp r = client.PosteFormulaire(serveur.Url("/inet/kalimbor-sim.php"),
                                          {{"nom", "Élodie & co"}, {"score", "1 234+5"}});
    EXPECT_TRUE(r.reussie);
    EXPECT_EQ(r.corps, "RECU");
    ASSERT_FALSE(serveur.requetes().isEmpty());
    EXPECT_EQ(serveur.requetes().back().methode, "POST");
    EXPECT_EQ(serveur.requetes().back().corps, "nom=%C3%89lodie%20%26%20co&score=1%20234%2B5");

    // A request made while another waits (a timer firing during the wait) is refused.
    ReponseHttp imbriquee;
    bool pendant = false;
    QTimer::singleShot(20, [&] {
        pendant = ClientHttp::EnCours();
        imbriquee = ClientHttp(2000).Get(serveur.Url("/inet/kalimbor-sim.php"));
    });
    r = client.Get(serveur.Url("/lent"));
    EXPECT_TRUE(r.reussie);
    EXPECT_TRUE(pendant);
    EXPECT_FALSE(imbriquee.reussie);
    EXPECT_TRUE(imbriquee.erreur.contains("déjà en cours"));
    EXPECT_FALSE(ClientHttp::EnCours());
}

}  // namespace
