#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "aides_fenetres_resultats.h"
#include "arbitrage/joueurs/fenetres/export_resultats.h"
#include "arbitrage/joueurs/fenetres/tables_officielles.h"
#include "plateforme/qt/http.h"
#include "serveur_http_essai.h"

using namespace zozodurad;
using essais_qt::ReponseEssai;

namespace {

class Envoi : public essais_resultats::FenetresResultats {
protected:
    Envoi() {
        p = essais_resultats::Partie({{"D'ARC \xC9LODIE", 300, 0, "1234567", "A01", "FR"},
                                      {"OPEN OSCAR", 310, 1, "2345678", "A01", "FR"},
                                      {"AJOUT ANNE", 280, 0, "9000001", "B02", "--"}},
                                     320);
        p->regles.type = TypePartie::Simultane;
        p->finPartie = 1;
        std::snprintf(p->nomArbitre, sizeof p->nomArbitre, "MARTIN ALICE");
        contexte.identifiantPartie = "0123456789";
        contexte.codeClub = "A01";
        contexte.partieModifiee = [this] { ++modifications; };
        Relie(*p);
    }

    // Opens the official-players list in send mode, sends once with the upload window and
    // returns what the acknowledgement field shows.
    QString EnvoieUneFois() {
        QString memo;
        essais_qt::PendantModal([&] {
            auto* liste = Devant<TSimul>();
            ASSERT_NE(liste, nullptr);
            essais_qt::PendantModal([&] {
                auto* f = Devant<TNET>();
                ASSERT_NE(f, nullptr);
                QTest::mouseClick(Controle<QPushButton>(f, "BEnvoi"), Qt::LeftButton);
                memo = Controle<QPlainTextEdit>(f, "Memo1")->toPlainText();
                if (!capture.isEmpty()) Capture(f, capture);
                f->close();
            });
            QTest::mouseClick(Controle<QPushButton>(liste, "BEnvoiI"), Qt::LeftButton);
        });
        fenetres::MInterItemClick(nullptr, *p, contexte);
        return memo;
    }

    std::unique_ptr<Partie> p;
    essais_qt::ServeurHttpEssai serveur;
    int modifications = 0;
    QString capture;
};

}  // namespace

TEST_F(Envoi, ListeDesOfficielsEtFichierDesResultats) {
    // An unfinished game asks first; No stops there.
    p->finPartie = 0;
    messages.reponses.push_back(QMessageBox::No);
    fenetres::OuvreSimultane(nullptr, *p, contexte, true);
    ASSERT_EQ(messages.demandes.size(), 1u);
    EXPECT_EQ(messages.demandes[0].titre, "La partie n'est PAS TERMINÉE !");
    EXPECT_EQ(messages.demandes[0].texte, "Désirez-vous quand même exporter les résultats ?");
    EXPECT_EQ(sons.joues.size(), 1u);
    EXPECT_EQ(modifications, 0);

    messages.reponses.push_back(QMessageBox::Yes);
    cheminChoisi = dossier.filePath(QStringLiteral("envoyes"));
    bool vu = false;
    essais_qt::PendantModal([&] {
        auto* f = Devant<TSimul>();
        ASSERT_NE(f, nullptr);
        auto* liste = Controle<QListWidget>(f, "CheckList");
        ASSERT_EQ(liste->count(), 3);
        EXPECT_EQ(liste->item(0)->checkState(), Qt::Checked);
        EXPECT_EQ(liste->item(1)->checkState(), Qt::Unchecked);
        EXPECT_TRUE(liste->item(1)->text().startsWith(" 2345678 OPEN OSCAR"));
        EXPECT_EQ(Controle<QLabel>(f, "LabNbOff")->text(), "Officiels : 2");
        EXPECT_EQ(Controle<QLabel>(f, "LabNbTot")->text(), "Participants : 3");
        EXPECT_FALSE(Controle<QPushButton>(f, "BEnvoiI")->isVisible());
        // A click on a box changes nothing: the official tables are chosen at registration.
        const QRect ligne = liste->visualItemRect(liste->item(0));
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, QPoint(ligne.left() + 8, ligne.center().y()));
        EXPECT_EQ(liste->item(0)->checkState(), Qt::Checked);
        Capture(f, "simultane_export");
        QTest::mouseClick(Controle<QPushButton>(f, "BEnvoiF"), Qt::LeftButton);
        vu = true;
    });
    fenetres::OuvreSimultane(nullptr, *p, contexte, true);
    EXPECT_TRUE(vu);
    EXPECT_EQ(modifications, 1);
    EXPECT_EQ(p->nbInscrits, 3);  // the registered count is kept apart from the official count
    EXPECT_EQ(p->tables[1].joueurOpen, 1);
    ASSERT_EQ(nomsProposes.size(), 1u);
    EXPECT_EQ(nomsProposes[0], "0123456789-A01-MARTIN ALICE.TXT");
    EXPECT_EQ(titresDialogue[0], "Sauvegarde en fichier texte");
    QFile f(cheminChoisi + ".TXT");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(),
              "\"D'ARC \xC9LODIE\",\"1234567\",\"FR\",\"A01\",\"3\",\"300\"\r\n"
              "\"AJOUT ANNE\",\"0000000\",\"--\",\"B02\",\"3\",\"280\"\r\n");
}

TEST_F(Envoi, ExportDUnePartieDeClub) {
    p->regles.type = TypePartie::Club;
    contexte.nomPartie = "Club du lundi";
    contexte.separateurs = {0, ';'};
    cheminChoisi = dossier.filePath(QStringLiteral("export.txt"));
    bool vu = false;
    essais_qt::PendantModal([&] {
        auto* f = Devant<TExporte>();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(Controle<QLabel>(f, "TextNom")->text(), "Club du lundi - Tables 1 à 3");
        EXPECT_EQ(Controle<QLabel>(f, "TextNbJoueurs")->text(), "3");
        Capture(f, "export");
        QTest::mouseClick(Controle<QPushButton>(f, "BEnreg"), Qt::LeftButton);
        vu = true;
    });
    fenetres::ExportClick(nullptr, *p, contexte);
    EXPECT_TRUE(vu);
    EXPECT_TRUE(messages.Textes().at(0).startsWith("Il est fortement recommandé d'imprimer la feuille d'arbitrage"));
    EXPECT_EQ(nomsProposes.at(0), "Club du lundi - Tables 1 à 3.TXT");
    QFile f(cheminChoisi);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "0;Top;320\r\n1;D'ARC \xC9LODIE;300\r\n2;OPEN OSCAR;310\r\n3;AJOUT ANNE;280\r\n");

    // After an import the file goes beside the imported names at once, without the window.
    contexte.feuilleImprimee = true;
    contexte.cheminImport = "/media/cle/noms";
    fenetres::ExportClick(nullptr, *p, contexte);
    EXPECT_EQ(nomsProposes.at(1), "/media/cle/noms - Tables 1 à 3.TXT");
    EXPECT_EQ(messages.demandes.size(), 1u);

    // A simultaneous game and a TSAP go to the official players instead.
    for (TypePartie type : {TypePartie::Simultane, TypePartie::Trap}) {
        p->regles.type = type;
        bool liste = false;
        essais_qt::PendantModal([&] {
            auto* simul = Devant<TSimul>();
            ASSERT_NE(simul, nullptr);
            EXPECT_TRUE(Controle<QPushButton>(simul, "BEnvoiF")->isVisible());
            liste = true;
            simul->BAbandonClick();
        });
        fenetres::ExportClick(nullptr, *p, contexte);
        EXPECT_TRUE(liste);
    }
}

TEST_F(Envoi, EnvoiAccepte) {
    serveur.Repond("/inet/kalimbor-sim.php", {200, "Résultats reçus\r\n2 joueurs"});
    contexte.serveur = serveur.Url("").toString().toStdString();
    capture = "envoi_accepte";
    EXPECT_EQ(EnvoieUneFois(), "Résultats reçus\n2 joueurs");
    EXPECT_TRUE(sons.joues.empty());
    ASSERT_EQ(serveur.requetes().size(), 1);
    const essais_qt::RequeteEssai& r = serveur.requetes()[0];
    EXPECT_EQ(r.methode, "POST");
    EXPECT_EQ(r.chemin, "/inet/kalimbor-sim.php?");
    EXPECT_EQ(r.corps,
              "action=ajouter&sim=0123456789&club=A01&nbj=2"
              "&l1=1234567&j1=D%27ARC+%C9LODIE&f1=FR&c1=A01&serie1=3&s1=300"
              "&l2=0000000&j2=AJOUT+ANNE&f2=&c2=B02&serie2=3&s2=280");
    const QByteArray entetes = r.entetes.toLower();
    EXPECT_TRUE(entetes.contains("content-type: application/x-www-form-urlencoded"));
    EXPECT_TRUE(entetes.contains("user-agent: mozilla/3.0 (compatible; indy library)"));
}

TEST_F(Envoi, EchecsMontresCommeTels) {
    serveur.Repond("/inet/kalimbor-sim.php", {500, "panne"});
    contexte.serveur = serveur.Url("").toString().toStdString();
    struct Cas {
        const char* nom;
        ReponseEssai reponse;
        const char* morceau;  // of the client's message, shown under the failure lines
        bool peutEtreRecu;    // the request went: whatever came back, the results may be there
    };
    // The silence allowed: short only where the server never answers (the failure is the delay's
    // and nothing else's); else far above what a busy machine needs, so that each failure is the
    // server's own.
    const auto delai = [](const Cas& c) { return c.reponse.muet ? 800 : 30000; };
    // An answer over the 16 MB the upload keeps (the server took the request, then went wrong).
    const QByteArray enorme(16 * 1024 * 1024 + 1, 'x');
    const std::vector<Cas> cas = {
        {"500", {500, "panne"}, "code 500", true},
        {"fermée", {200, "", 0, 0, -1, false, true}, "", true},
        {"coupée", {200, "Résultats reçus, tout va bien", 5, 0, 10}, "coupée", true},
        {"muet", {200, "", 0, 0, -1, true}, "délai", true},
        {"trop grande", {200, enorme}, "", true},
        {"illisible", {200, "", 0, 0, -1, false, false, "\x01\x02 ceci n'est pas du HTTP\r\n\r\n"}, "", true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        serveur.Repond("/inet/kalimbor-sim.php", c.reponse);
        contexte.delaiEnvoiMs = delai(c);
        sons.joues.clear();
        capture = QString::fromLatin1(c.nom) == "500" ? "envoi_echec" : "";
        const QString memo = EnvoieUneFois();
        EXPECT_TRUE(memo.startsWith("------------------------------------------\n    Problème de connexion")) << memo.toStdString();
        EXPECT_TRUE(memo.contains("Assurez-vous que le site 127.0.0.1:")) << memo.toStdString();
        EXPECT_TRUE(memo.contains(QString::fromUtf8(c.morceau))) << memo.toStdString();
        EXPECT_FALSE(memo.contains("Résultats reçus"));
        EXPECT_EQ(memo.contains(QString::fromUtf8("Le serveur a pu recevoir les résultats")), c.peutEtreRecu)
            << memo.toStdString();
        EXPECT_EQ(sons.joues.size(), 2u);
    }

    // Nobody listens.
    contexte.delaiEnvoiMs = 30000;
    quint16 port;
    {
        essais_qt::ServeurHttpEssai ferme;
        port = ferme.port();
    }
    contexte.serveur = "http://127.0.0.1:" + std::to_string(port);
    const QString refuse = EnvoieUneFois();
    EXPECT_TRUE(refuse.contains("refuse"));
    // Nothing was sent: no doubt to raise.
    EXPECT_FALSE(refuse.contains(QString::fromUtf8("Le serveur a pu recevoir les résultats"))) << refuse.toStdString();

    // A bare host goes over https, with the certificate checked: a plain server cannot answer.
    serveur.Repond("/inet/kalimbor-sim.php", {200, "OK"});
    contexte.serveur = "127.0.0.1:" + std::to_string(serveur.port());
    EXPECT_TRUE(EnvoieUneFois().contains("Problème de connexion"));
}

TEST_F(Envoi, ReponseLente) {
    // The reply comes in small pieces, each well within the silence allowed: it is shown whole.
    serveur.Repond("/inet/kalimbor-sim.php", {200, "Résultats enregistrés", 4, 150, -1});
    contexte.serveur = serveur.Url("").toString().toStdString();
    contexte.delaiEnvoiMs = 30000;
    EXPECT_EQ(EnvoieUneFois(), "Résultats enregistrés");
}

TEST_F(Envoi, HttpsAvecCertificatVerifie) {
    const auto certificat = essais_qt::FabriqueCertificat();
    ASSERT_TRUE(certificat.has_value()) << "openssl n'a pas pu faire le certificat d'essai";
    essais_qt::ServeurHttpEssai tls(certificat->serveur);
    tls.Repond("/inet/kalimbor-sim.php", {200, "Reçu"});
    contexte.serveur = tls.Url("").toString().toStdString();
    ASSERT_EQ(contexte.serveur.rfind("https://", 0), 0u);

    // A certificate nobody vouches for: refused, shown as a failure.
    const QString refuse = EnvoieUneFois();
    EXPECT_TRUE(refuse.contains("Problème de connexion")) << refuse.toStdString();
    EXPECT_TRUE(refuse.contains("certificat")) << refuse.toStdString();
    EXPECT_TRUE(tls.requetes().isEmpty());

    // Once the certificate is trusted the same server takes the results.
    const QSslConfiguration avant = QSslConfiguration::defaultConfiguration();
    QSslConfiguration confiance = avant;
    confiance.addCaCertificate(certificat->certificat);
    QSslConfiguration::setDefaultConfiguration(confiance);
    const QString accepte = EnvoieUneFois();
    QSslConfiguration::setDefaultConfiguration(avant);
    EXPECT_EQ(accepte, "Reçu");
    ASSERT_EQ(tls.requetes().size(), 1);
    EXPECT_TRUE(tls.requetes()[0].corps.startsWith("action=ajouter&sim=0123456789&club=A01&nbj=2&"));
}

// A second send over a slow network: while it waits, the field no longer shows the previous
// answer and the send button takes no click; the clicks made meanwhile send nothing more.
TEST_F(Envoi, ClicsPendantUnEnvoiSansEffet) {
    serveur.Repond("/inet/kalimbor-sim.php", {200, "Premier accusé"});
    contexte.serveur = serveur.Url("").toString().toStdString();
    contexte.delaiEnvoiMs = 30000;
    QString pendant, apres, premier;
    bool boutonActifPendant = true;
    essais_qt::PendantModal([&] {
        auto* liste = Devant<TSimul>();
        ASSERT_NE(liste, nullptr);
        essais_qt::PendantModal([&] {
            auto* f = Devant<TNET>();
            ASSERT_NE(f, nullptr);
            auto* bouton = Controle<QPushButton>(f, "BEnvoi");
            auto* memo = Controle<QPlainTextEdit>(f, "Memo1");
            QTest::mouseClick(bouton, Qt::LeftButton);
            premier = memo->toPlainText();
            serveur.Repond("/inet/kalimbor-sim.php", {200, "Second accusé", 4, 80, -1});
            QTimer::singleShot(40, [&] {
                pendant = memo->toPlainText();
                boutonActifPendant = bouton->isEnabled();
                QTest::mouseClick(bouton, Qt::LeftButton);
                QTest::mouseClick(bouton, Qt::LeftButton);
            });
            QTest::mouseClick(bouton, Qt::LeftButton);
            QApplication::processEvents();
            apres = memo->toPlainText();
            f->close();
        });
        QTest::mouseClick(Controle<QPushButton>(liste, "BEnvoiI"), Qt::LeftButton);
    });
    fenetres::MInterItemClick(nullptr, *p, contexte);
    EXPECT_EQ(premier, "Premier accusé");
    EXPECT_FALSE(pendant.contains("Premier accusé")) << pendant.toStdString();
    EXPECT_FALSE(boutonActifPendant);
    EXPECT_EQ(apres, "Second accusé");
    EXPECT_EQ(serveur.requetes().size(), 2);
}

// A server that never answers: "Annuler", the one button that takes a click during the wait,
// ends the send at once (no failure sounds, the answer field says it was cancelled), by a click
// or by the keyboard; the window then sends again; closing the window during a wait cancels it
// too. The waits are long enough
// that only the cancel can end them.
TEST_F(Envoi, AnnulerUnEnvoiSansReponse) {
    serveur.Repond("/inet/kalimbor-sim.php", {200, "", 0, 0, -1, true});
    contexte.serveur = serveur.Url("").toString().toStdString();
    contexte.delaiEnvoiMs = 30000;
    // Runs `action` once the server holds `n` requests (the send waits for its answer then).
    std::function<void(int, std::function<void()>)> quandRecue = [&](int n, std::function<void()> action) {
        QTimer::singleShot(10, [&, n, action] {
            if (serveur.requetes().size() >= n) action();
            else quandRecue(n, action);
        });
    };
    QString annule, pendant, reprise, clavier;
    bool annulerActifPendant = false, annulerActifApres = true, envoiActifApres = false, focusAnnuler = false;
    essais_qt::PendantModal([&] {
        auto* liste = Devant<TSimul>();
        ASSERT_NE(liste, nullptr);
        essais_qt::PendantModal([&] {
            auto* f = Devant<TNET>();
            ASSERT_NE(f, nullptr);
            auto* envoi = Controle<QPushButton>(f, "BEnvoi");
            auto* annuler = Controle<QPushButton>(f, "BAnnuler");
            auto* memo = Controle<QPlainTextEdit>(f, "Memo1");
            EXPECT_TRUE(annuler->isVisible());
            EXPECT_EQ(annuler->text(), "&Annuler");
            EXPECT_FALSE(annuler->isEnabled());  // nothing to cancel yet
            quandRecue(1, [&] {
                pendant = memo->toPlainText();
                annulerActifPendant = annuler->isEnabled();
                focusAnnuler = QApplication::focusWidget() == annuler;
                Capture(f, "envoi_attente");
                QTest::mouseClick(annuler, Qt::LeftButton);
            });
            QTest::mouseClick(envoi, Qt::LeftButton);
            annule = memo->toPlainText();
            annulerActifApres = annuler->isEnabled();
            envoiActifApres = envoi->isEnabled();
            Capture(f, "envoi_annule");

            // The same window sends again to a server that answers.
            serveur.Repond("/inet/kalimbor-sim.php", {200, "Bien reçu"});
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            reprise = memo->toPlainText();

            // A second wait, ended from the keyboard: the focus is on "Annuler".
            serveur.Repond("/inet/kalimbor-sim.php", {200, "", 0, 0, -1, true});
            quandRecue(3, [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); });
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            clavier = memo->toPlainText();

            // A third one, ended by closing the window.
            quandRecue(4, [f] { f->close(); });
            QTest::mouseClick(envoi, Qt::LeftButton);
            EXPECT_FALSE(f->isVisible());
        });
        QTest::mouseClick(Controle<QPushButton>(liste, "BEnvoiI"), Qt::LeftButton);
    });
    fenetres::MInterItemClick(nullptr, *p, contexte);
    EXPECT_EQ(pendant, "Envoi en cours...");
    EXPECT_TRUE(annulerActifPendant);
    EXPECT_TRUE(focusAnnuler);
    EXPECT_TRUE(annule.contains("Envoi annulé")) << annule.toStdString();
    EXPECT_FALSE(annule.contains("Problème de connexion")) << annule.toStdString();
    EXPECT_TRUE(sons.joues.empty());
    EXPECT_FALSE(annulerActifApres);
    EXPECT_TRUE(envoiActifApres);
    EXPECT_EQ(reprise, "Bien reçu");
    EXPECT_TRUE(clavier.contains("Envoi annulé")) << clavier.toStdString();
    EXPECT_EQ(serveur.requetes().size(), 4);
    EXPECT_FALSE(plateforme::qt::ClientHttp::EnCours());
}
