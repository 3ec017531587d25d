#include <gtest/gtest.h>

#include <QBuffer>
#include <QEventLoop>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "aides_qt.h"
#include "tests/plateforme/bibliotheques.h"
#include "plateforme/qt/http.h"
#include "serveur_http_essai.h"

namespace {

using plateforme::qt::ClientHttp;
using plateforme::qt::ReponseHttp;
using essais_qt::ReponseEssai;
using essais_qt::ServeurHttpEssai;

// The delay of a request that must succeed: far above what a busy machine needs to answer from
// this machine. Short delays are kept for the requests that must end by them, on servers that
// cannot answer before.
constexpr int kPatient = 30000;

// The application must exist before the server opens its socket: a base built first.
struct AvecApplication : ::testing::Test {
    AvecApplication() { essais_qt::Application(); }
};

class Http : public AvecApplication {
protected:
    ServeurHttpEssai serveur;
};

// Qt Network is no cost of a program's start: its module comes with the first request sent, not
// with a request refused before it leaves (a bad address), and the request then goes as usual.
// (This binary links Qt Network for its test server: the module itself is what is looked for.)
TEST_F(Http, LeReseauArriveAvecLaPremiereRequete) {
    ASSERT_FALSE(essais::BibliothequeChargee("libplateforme_client_http.so")) << "module réseau chargé au démarrage";
    ClientHttp client(kPatient);
    EXPECT_EQ(client.Get(QUrl(QStringLiteral("ftp://exemple.fr/x"))).echec, plateforme::qt::EchecHttp::AdresseInvalide);
    EXPECT_FALSE(essais::BibliothequeChargee("libplateforme_client_http.so")) << "chargé sans requête envoyée";
    serveur.Repond("/inet/ok.php", {200, "OK"});
    const ReponseHttp r = client.Get(serveur.Url("/inet/ok.php"));
    EXPECT_TRUE(r.reussie) << r.erreur.toStdString();
    EXPECT_EQ(r.corps, "OK");
    EXPECT_TRUE(essais::BibliothequeChargee("libplateforme_client_http.so")) << "le module réseau n'a pas été chargé";
}

TEST_F(Http, CorpsStatutsEtErreurs) {
    serveur.Repond("/inet/ok.php", {200, "OK"});
    serveur.Repond("/panne", {500, "erreur"});
    ClientHttp client(kPatient);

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
    // Its first chunk, then nothing more while the test lasts.
    serveur.Repond("/muet", {200, gros, 1000, 600000, -1});
    ClientHttp client(kPatient);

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
    r = ClientHttp(1000).Get(serveur.Url("/muet"));
    EXPECT_FALSE(r.reussie);
    EXPECT_TRUE(r.erreur.contains("délai")) << r.erreur.toStdString();
}

TEST_F(Http, FormulaireEtRequeteUniqueALaFois) {
    serveur.Repond("/inet/kalimbor-sim.php", {200, "RECU"});
    serveur.Repond("/lent", {200, QByteArray(2000, 'a'), 500, 50, -1});
    ClientHttp client(kPatient);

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
        imbriquee = ClientHttp(kPatient).Get(serveur.Url("/inet/kalimbor-sim.php"));
    });
    r = client.Get(serveur.Url("/lent"));
    EXPECT_TRUE(r.reussie);
    EXPECT_TRUE(pendant);
    EXPECT_FALSE(imbriquee.reussie);
    EXPECT_TRUE(imbriquee.erreur.contains("déjà en cours"));
    EXPECT_FALSE(ClientHttp::EnCours());
}

}  // namespace

namespace {

// One click sends one POST: a server that drops the connection or answers garbage after
// reading the request receives it once, and the client reports a failure. A server that never
// answers holds it once too, until the wait is cancelled (cancelled once the server has it, so
// that the request surely went).
TEST_F(Http, UnPosteUnSeulEnvoi) {
    struct Cas {
        const char* chemin;
        ReponseEssai reponse;
    };
    ReponseEssai coupe;
    coupe.ferme = true;
    ReponseEssai charabia;
    charabia.brut = "\x01\x02 pas du HTTP du tout\r\n\r\n";
    ReponseEssai muet;
    muet.muet = true;
    for (const Cas& c : {Cas{"/coupe", coupe}, Cas{"/charabia", charabia}, Cas{"/muet", muet}}) {
        ServeurHttpEssai s;
        s.Repond(c.chemin, c.reponse);
        ClientHttp client(kPatient, 2 * kPatient);
        QTimer guet;
        if (c.reponse.muet) {
            QObject::connect(&guet, &QTimer::timeout, [&] {
                if (s.Nombre("POST") == 0) return;
                guet.stop();
                ClientHttp::Annule();
            });
            guet.start(5);
        }
        const ReponseHttp r = client.PosteCorps(s.Url(c.chemin), "action=ajouter&sim=2612150001");
        EXPECT_FALSE(r.reussie) << c.chemin;
        EXPECT_FALSE(r.erreur.isEmpty()) << c.chemin;
        // Whatever Qt would have re-sent has had the time to arrive.
        QEventLoop boucle;
        QTimer::singleShot(200, &boucle, &QEventLoop::quit);
        boucle.exec();
        EXPECT_EQ(s.Nombre("POST"), 1) << c.chemin;
    }
}

// A server that trickles one byte at a time never passes the inactivity delay: the total delay
// ends the request; a cancel ends it at once.
TEST_F(Http, DelaiTotalEtAnnulation) {
    serveur.Repond("/goutte", {200, QByteArray(100000, 'g'), 1, 10, -1});
    ClientHttp client(20000, 400);
    QBuffer sortie;
    sortie.open(QIODevice::WriteOnly);
    ReponseHttp r = client.Telecharge(serveur.Url("/goutte"), sortie);
    EXPECT_FALSE(r.reussie);
    EXPECT_EQ(r.echec, plateforme::qt::EchecHttp::DelaiTotal);
    EXPECT_TRUE(r.erreur.contains("délai total")) << r.erreur.toStdString();
    EXPECT_LT(sortie.data().size(), 100000);

    // Cancelled from the progress of its first bytes, as a click on a cancel button does.
    ClientHttp patient(kPatient, 600000);
    bool annule = false;
    r = patient.Get(serveur.Url("/goutte"), [&](qint64 recus, qint64) {
        if (recus > 0 && !annule) {
            annule = true;
            ClientHttp::Annule();
        }
    });
    EXPECT_TRUE(annule);
    EXPECT_FALSE(r.reussie);
    EXPECT_EQ(r.echec, plateforme::qt::EchecHttp::Annulee);
    EXPECT_TRUE(r.erreur.contains("annulée")) << r.erreur.toStdString();
    EXPECT_FALSE(ClientHttp::EnCours());
    ClientHttp::Annule();  // nothing waits: nothing happens
}

// With a minimal rate, the total delay follows the bytes received: a trickle is given up once
// the base delay has passed, whatever the body's size limit.
TEST_F(Http, DelaiTotalSelonLesOctetsRecus) {
    serveur.Repond("/goutte", {200, QByteArray(100000, 'g'), 1, 10, -1});
    ClientHttp client(20000, 300);
    client.FixeDebitMinimal(16 * 1024);
    QBuffer sortie;
    sortie.open(QIODevice::WriteOnly);
    const ReponseHttp r = client.Telecharge(serveur.Url("/goutte"), sortie, {}, 512 << 20);
    EXPECT_EQ(r.echec, plateforme::qt::EchecHttp::DelaiTotal);
    EXPECT_LT(sortie.data().size(), 100000);
}

// The asynchronous GET returns at once and nothing holds the user's input meanwhile; its reply
// comes once, from the event loop; a request abandoned before its end never calls back.
TEST_F(Http, RequeteAsynchrone) {
    serveur.Repond("/lent", {200, "0123456789", 1, 20, -1});
    ClientHttp client(kPatient, 2 * kPatient);
    std::vector<ReponseHttp> recues;
    auto requete = client.Lance(serveur.Url("/lent"), [&](const ReponseHttp& r) { recues.push_back(r); });
    ASSERT_NE(requete, nullptr);
    EXPECT_TRUE(recues.empty());
    EXPECT_FALSE(ClientHttp::EnCours());  // a synchronous request may go meanwhile
    QPushButton bouton;
    int clics = 0;
    QObject::connect(&bouton, &QPushButton::clicked, [&] { ++clics; });
    QTest::mouseClick(&bouton, Qt::LeftButton);
    EXPECT_EQ(clics, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recues.empty(); }, 30000));
    ASSERT_TRUE(essais_qt::EvenementsTraites());  // a second answer would be in by now
    ASSERT_EQ(recues.size(), 1u);
    EXPECT_TRUE(recues[0].reussie) << recues[0].erreur.toStdString();
    EXPECT_EQ(recues[0].corps, "0123456789");
    requete.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return serveur.ConnexionsFermees() >= 1; }, 30000));

    // Abandoned once the server has the request and has sent its first bytes, the rest held: the
    // client leaves the connection (the server sees it end while it still holds the answer, which
    // can then never come whole), and nothing calls back once what that posted has been handled.
    ReponseEssai retenue{200, "0123456789"};
    retenue.retenuApres = 3;
    serveur.Repond("/retenu", retenue);
    const qsizetype demandes = serveur.requetes().size();
    const qint64 envoyes = serveur.OctetsEnvoyes();
    const int fermees = serveur.ConnexionsFermees();
    bool rappel = false;
    requete = client.Lance(serveur.Url("/retenu"), [&](const ReponseHttp&) { rappel = true; });
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return serveur.requetes().size() > demandes && serveur.OctetsEnvoyes() >= envoyes + 3; }, 30000));
    requete.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return serveur.ConnexionsFermees() > fermees; }, 30000))
        << "la connexion de la requête abandonnée reste ouverte";
    serveur.Libere();
    ASSERT_TRUE(essais_qt::EvenementsTraites());
    EXPECT_FALSE(rappel);
    EXPECT_EQ(client.Lance(QUrl(QStringLiteral("ftp://exemple.fr/x")), [&](const ReponseHttp&) { rappel = true; }), nullptr);
}

// A body is read no further than its limit, announced or not: memory and the output hold at
// most the limit.
TEST_F(Http, CorpsBorne) {
    const QByteArray gros(4 * 1024 * 1024, 'z');
    serveur.Repond("/annonce", {200, gros, 65536, 0, -1});
    ReponseEssai flot{200, gros, 65536, 0, -1};
    flot.sansLongueur = true;
    serveur.Repond("/flot", flot);
    serveur.Repond("/juste", {200, QByteArray(1000, 'j')});
    ClientHttp client(kPatient, 2 * kPatient);
    for (const char* chemin : {"/annonce", "/flot"}) {
        QBuffer sortie;
        sortie.open(QIODevice::WriteOnly);
        ReponseHttp r = client.Telecharge(serveur.Url(chemin), sortie, {}, 10);
        EXPECT_EQ(r.echec, plateforme::qt::EchecHttp::TropGrand) << chemin;
        EXPECT_TRUE(r.erreur.contains("dépasse")) << r.erreur.toStdString();
        EXPECT_LE(sortie.data().size(), 10) << chemin;
        r = client.Get(serveur.Url(chemin), {}, 100000);
        EXPECT_EQ(r.echec, plateforme::qt::EchecHttp::TropGrand) << chemin;
        EXPECT_LE(r.corps.size(), 100000) << chemin;
    }
    ReponseHttp r = client.Get(serveur.Url("/juste"), {}, 1000);
    EXPECT_TRUE(r.reussie);
    EXPECT_EQ(r.corps.size(), 1000);
}

// While a request waits, clicks are dropped, never replayed afterwards, except on a widget
// marked as active during the wait.
TEST_F(Http, SaisiePendantLAttente) {
    serveur.Repond("/goutte", {200, QByteArray(100000, 'g'), 1, 10, -1});
    QWidget fenetre;
    fenetre.resize(300, 100);
    auto* envoi = new QPushButton(QStringLiteral("Envoyer"), &fenetre);
    envoi->setGeometry(0, 0, 100, 30);
    auto* annuler = new QPushButton(QStringLiteral("Annuler"), &fenetre);
    annuler->setGeometry(150, 0, 100, 30);
    annuler->setProperty(plateforme::qt::kActifPendantAttente, true);
    int envois = 0;
    QObject::connect(envoi, &QPushButton::clicked, [&] { ++envois; });
    QObject::connect(annuler, &QPushButton::clicked, [] { ClientHttp::Annule(); });
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre, 30000));

    ClientHttp client(kPatient, 600000);
    bool clique = false;
    const ReponseHttp r = client.Get(serveur.Url("/goutte"), [&](qint64 recus, qint64) {
        if (recus == 0 || clique) return;
        clique = true;
        for (int i = 0; i < 3; ++i) QTest::mouseClick(envoi, Qt::LeftButton);
        QTest::mouseClick(annuler, Qt::LeftButton);
    });
    QCoreApplication::processEvents();
    EXPECT_TRUE(clique);
    EXPECT_EQ(r.echec, plateforme::qt::EchecHttp::Annulee);
    EXPECT_EQ(envois, 0);
    QTest::mouseClick(envoi, Qt::LeftButton);
    EXPECT_EQ(envois, 1);
}

}  // namespace
