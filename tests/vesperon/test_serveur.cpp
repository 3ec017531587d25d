// The engine against a local HTTP server, through the platform's client.
#include <gtest/gtest.h>

#include <cerrno>

#include <filesystem>
#include <functional>

#include "plateforme/ini.h"
#include "serveur_http_essai.h"
#include "tests/plateforme/qt/aides_qt.h"
#include "plateforme/fichiers.h"
#include "tests/vesperon/essais_vesperon.h"
#include "vesperon/mise_a_jour/chemins.h"
#include "vesperon/mise_a_jour/demarrage.h"
#include "vesperon/mise_a_jour/installation.h"
#include "vesperon/mise_a_jour/transport_http.h"

namespace {

using namespace essais_vesperon;
using essais_qt::ReponseEssai;
using vesperon::TCheck;

// Records the progress too.
class EcranProgression : public EcranEnregistre {
public:
    std::vector<std::pair<int64_t, int64_t>> barres;
    std::function<void()> pendantBarre;  // run at each move of the bar, during the transfer
    void Barre(int64_t position, int64_t maximum) override {
        barres.emplace_back(position, maximum);
        if (pendantBarre) pendantBarre();
    }
};

// The delay of a request that must succeed: far above what a busy machine needs to answer from
// this machine.
constexpr int kPatient = 30000;

// The pages through a patient transport, the files through one held to the delays the test
// proves: a page that the test needs (the check list before a download) never fails by them.
class FichiersSeulsTenus : public vesperon::Transport {
public:
    FichiersSeulsTenus(const std::string& adresse, int delaiTotalMs, int delaiMaxSansTailleMs = vesperon::kDelaiMaxSansTailleMs)
        : pages_(adresse, kPatient, 2 * kPatient), fichiers_(adresse, kPatient, delaiTotalMs, delaiMaxSansTailleMs) {}
    vesperon::ReponseServeur Get(std::string_view chemin, int64_t tailleMax) override { return pages_.Get(chemin, tailleMax); }
    vesperon::ReponseServeur Telecharge(std::string_view chemin, const std::string& fichier,
                                        const vesperon::ProgressionServeur& progression, int64_t tailleMax) override {
        return fichiers_.Telecharge(chemin, fichier, progression, tailleMax);
    }
    void Annule() override {
        pages_.Annule();
        fichiers_.Annule();
    }

private:
    vesperon::TransportHttp pages_, fichiers_;
};

class Serveur : public Installation {
protected:
    void SetUp() override {
        essais_qt::Application();
        Installation::SetUp();
        serveur_ = std::make_unique<essais_qt::ServeurHttpEssai>();
        // The address comes from the installation's Kalimbor.ini.
        plateforme::FichierIni ini(rep_ + "/Kalimbor.ini");
        ini.EcritChaine("Vesperon", "Serveur", serveur_->Url("/").toString(QUrl::StripTrailingSlash).toStdString());
        ini.Enregistre();
        transport_ = std::make_unique<vesperon::TransportHttp>(vesperon::AdresseServeur(vesperon::FichierReglages(rep_)), kPatient);
    }
    void Repond(std::string_view chemin, ReponseEssai r) {
        serveur_->Repond(QString::fromUtf8(chemin.data(), static_cast<qsizetype>(chemin.size())), std::move(r));
    }
    void Publie(const std::string& nom, const std::string& contenu) {
        Repond(vesperon::CheminServeurFichier(nom), {200, QByteArray::fromStdString(contenu)});
    }
    std::unique_ptr<TCheck> Moteur(bool relance = false) {
        auto c = std::make_unique<TCheck>(*transport_, ecran_, nullptr, rep_);
        c->AttenteMs = 0;
        c->Relance = relance;
        return c;
    }

    std::unique_ptr<essais_qt::ServeurHttpEssai> serveur_;
    std::unique_ptr<vesperon::Transport> transport_;
    EcranProgression ecran_;
};

TEST_F(Serveur, MiseAJourCompleteAvecUneRelanceVerifiee) {
    const std::string outilNeuf = "nouvel outil";
    Pose("Vesperon7", "ancien outil");
    Pose("Razuvir/LXD8 Complet.dwl", "vieille liste");
    Pose("Obsolète.txt", "à supprimer");
    Pose("Paramètres/Standard.Trivo", "standard");
    const std::string accentue = "Fichiers TXT\\\xC9t\xE9 \"chaud\".txt";  // Windows-1252, as published
    const std::string liste = Ligne("Vesperon7.exe", outilNeuf) + Ligne("Razuvir\\LXD8 Complet.dwl", "nouvelle liste") +
                              "\"Fichiers TXT\\\xC9t\xE9 \"\"chaud\"\".txt\",3," + Sha1("abc") + ",SHA1,,0,0\r\n" +
                              Ligne("Param\xE8tres\\Standard.Trivo", "standard", "LNG");
    Repond(vesperon::kPageOk, {200, "OK"});
    Repond(vesperon::kPageListe, {200, QByteArray::fromStdString(liste)});
    Repond(vesperon::kPageMaintenance, {200, "DEL \"Obsol\xE8te.txt\" \"\"\r\nDEL ..\\Kalimbor.ini x\r\n"});
    Repond(vesperon::kPageNouvelOutil, {200, QByteArray::fromStdString(outilNeuf)});
    Repond(vesperon::kPageTampon, {200, "202612121830"});
    Publie("Razuvir\\LXD8 Complet.dwl", "nouvelle liste");
    Publie(accentue, "abc");

    auto ancien = Moteur();
    ancien->ArgumentsRelance = {"-majauto"};
    ASSERT_EQ(ancien->TesteConnexion(), 0);
    EXPECT_EQ(ancien->ListeControle(), -1);
    ASSERT_EQ(ecran_.demarres.size(), 1u);
    EXPECT_EQ(Contenu("_Vesperon7"), outilNeuf);
    const auto relance = vesperon::FinitRemplacement(ecran_.demarres[0].first, rep_);
    ASSERT_TRUE(relance);

    auto nouveau = Moteur(true);
    ASSERT_EQ(nouveau->TesteConnexion(), 0);
    ASSERT_EQ(nouveau->ListeControle(), 0);
    ASSERT_EQ(nouveau->Maintenance(), 0);
    ASSERT_EQ(nouveau->VerifieFichiers(), 0);
    EXPECT_EQ(nouveau->NbAMettreAJour(), 2);
    ASSERT_EQ(nouveau->Telecharge(), 0);
    nouveau->NoteDerniereVerif();

    EXPECT_EQ(ecran_.demarres.size(), 1u);  // one restart only
    EXPECT_EQ(Contenu("Vesperon7"), outilNeuf);
    EXPECT_EQ(Contenu("Razuvir/LXD8 Complet.dwl"), "nouvelle liste");
    EXPECT_EQ(Contenu("Fichiers TXT/Été \"chaud\".txt"), "abc");
    EXPECT_FALSE(Existe("Obsolète.txt"));
    EXPECT_FALSE(Existe("_Vesperon7"));
    plateforme::FichierIni ini(rep_ + "/Kalimbor.ini");
    EXPECT_EQ(ini.LitChaine("Vesperon", "DerniereVerif", ""), "202612121830");
    // The file's path went out encoded.
    bool demande = false;
    for (const auto& r : serveur_->requetes()) demande = demande || r.chemin.contains("%C3%89t%C3%A9%20%22chaud%22.txt");
    EXPECT_TRUE(demande);
}

TEST_F(Serveur, EchecsEtProgression) {
    const std::string gros(200000, 'z');
    Repond(vesperon::kPageOk, {200, "OK"});
    Repond(vesperon::kPageMaintenance, {200, ""});
    Repond(vesperon::kPageListe, {200, QByteArray::fromStdString(Ligne("lent.bin", gros) + Ligne("a.txt", "a"))});
    Repond(vesperon::CheminServeurFichier("lent.bin"), {200, QByteArray::fromStdString(gros), 20000, 20});
    struct Cas {
        ReponseEssai reponse;
        std::string message;
    };
    const Cas cas[] = {
        {{404, "absent"}, "Le fichier n'a pas été trouvé sur le serveur :\r\na.txt"},
        {{500, "panne"}, "Erreur 500 : Erreur interne du serveur"},
        {{200, "a", 0, 0, 0},
         "Erreur lors de la tentative de téléchargement du fichier :\r\na.txt\r\nIl se peut qu'un logiciel antivirus "
         "empêche le téléchargement de ce fichier.\r\nDans ce cas, vous pouvez le désactiver temporairement et "
         "relancer la mise à jour."},
        // A server that sends the file's address back to itself: the redirections end, said
        // by their status.
        {{302, "", 0, 0, -1, false, false,
          "HTTP/1.1 302 Found\r\nLocation: /files/prive/kalimbor7.lxd8/a.txt\r\nContent-Length: 0\r\n\r\n"},
         "Erreur 302 : Déplacé temporairement"},
        // Listed at 1 byte, announced at 100000: not read at all.
        {{200, QByteArray(100000, 'a'), 1000, 0, -1},
         "Le fichier envoyé par le serveur dépasse la taille prévue par la liste de contrôle :\r\na.txt\r\n"
         "Le téléchargement a été arrêté."},
    };
    int pas = 0;
    for (const Cas& c : cas) {
        ecran_ = EcranProgression();
        Repond(vesperon::CheminServeurFichier("a.txt"), c.reponse);
        auto check = Moteur();
        ASSERT_EQ(check->VerifieFichiers(), 0);
        ASSERT_TRUE(check->AMettreAJour(1));  // lent.bin comes in during the first round only
        EXPECT_EQ(check->Telecharge(), -1);
        ASSERT_EQ(ecran_.messages.size(), 1u);
        EXPECT_EQ(ecran_.messages[0].texte, c.message);
        EXPECT_FALSE(Existe("a.txt"));
        EXPECT_EQ(Contenu("lent.bin"), gros);
        for (const auto& [position, maximum] : ecran_.barres) pas += maximum == 200000 && position > 0;
    }
    // The slow body moved the bar more than once.
    EXPECT_GT(pas, 1);
}

TEST_F(Serveur, ConnexionEtTampons) {
    auto check = Moteur();
    EXPECT_EQ(check->TesteConnexion(), -1);  // 404
    EXPECT_EQ(ecran_.etapes.back(), "La connexion au serveur Vrel a échoué.");
    Repond(vesperon::kPageOk, {200, "OK\r\n"});
    EXPECT_EQ(check->TesteConnexion(), -1);
    Repond(vesperon::kPageOk, {200, "OK"});
    EXPECT_EQ(check->TesteConnexion(), 0);
    for (const char* tampon : {"20261212183", "202612121830", "2026121218300"}) {
        std::filesystem::remove(rep_ + "/Kalimbor.ini");
        Repond(vesperon::kPageTampon, {200, tampon});
        check->NoteDerniereVerif();
        plateforme::FichierIni ini(rep_ + "/Kalimbor.ini");
        EXPECT_EQ(ini.LitChaine("Vesperon", "DerniereVerif", "-"), std::string(tampon).size() == 12 ? tampon : "-");
    }
    // A server nobody answers on.
    quint16 port;
    {
        essais_qt::ServeurHttpEssai ferme;
        port = ferme.port();
    }
    vesperon::TransportHttp mort("http://127.0.0.1:" + std::to_string(port), kPatient);
    TCheck sansServeur(mort, ecran_, nullptr, rep_);
    EXPECT_EQ(sansServeur.TesteConnexion(), -1);
    EXPECT_EQ(ecran_.etapes.back(),
              "La connexion au serveur a échoué.\r\nVérifiez que vous êtes bien connecté à Internet !\r\n\r\n(Code erreur n°10061)");

    // A server whose self-signed certificate is refused: said as such, not as a lost connection.
    const auto certificat = essais_qt::FabriqueCertificat();
    if (!certificat) GTEST_SKIP() << "openssl n'a pas pu fabriquer de certificat";
    essais_qt::ServeurHttpEssai tls(certificat->serveur);
    tls.Repond(QString::fromUtf8(vesperon::kPageOk.data()), {200, "OK"});
    tls.Repond(QString::fromStdString(vesperon::CheminServeurFichier("a.txt")), {200, "a"});
    vesperon::TransportHttp refuse(tls.Url("/").toString(QUrl::StripTrailingSlash).toStdString(), kPatient);
    TCheck surTls(refuse, ecran_, nullptr, rep_);
    EXPECT_EQ(surTls.TesteConnexion(), -1);
    EXPECT_EQ(ecran_.etapes.back(),
              "La connexion au serveur Vrel a échoué :\r\nle certificat de sécurité du serveur a été refusé.");
    vesperon::ReponseServeur r;
    EXPECT_EQ(surTls.TelechargeVerifie(vesperon::CheminServeurFichier("a.txt"), rep_ + "/a.txt", 1, Sha1("a"), r),
              TCheck::Installation::EchecServeur);
    EXPECT_EQ(TCheck::MessageEchec(r, "a.txt"),
              "Le certificat de sécurité du serveur a été refusé : ce fichier n'a pas été téléchargé :\r\na.txt\r\n"
              "Le serveur n'est peut-être pas celui qu'il prétend être.");
    EXPECT_FALSE(Existe("a.txt"));
}

// The hidden temporary files of the installation folder (downloads in progress).
std::vector<std::string> Temporaires(const std::string& dossier) {
    std::vector<std::string> t;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dossier))
        if (vesperon::EstTemporaire(e.path().filename().string())) t.push_back(e.path().string());
    return t;
}

// A list too large is refused with a message, never read whole; a row listed at 10 bytes and
// served as a 4 Mo stream without announced length is stopped at 10 bytes: the temporary file
// never holds more, and it is removed.
TEST_F(Serveur, ListeEtTelechargementBornes) {
    Repond(vesperon::kPageOk, {200, "OK"});
    Repond(vesperon::kPageMaintenance, {200, ""});
    const QByteArray grosseListe = QByteArray::fromStdString(Ligne("a.txt", "a")).repeated(9 * 1024 * 1024 / 40);
    Repond(vesperon::kPageListe, {200, grosseListe, 1 << 20, 0, -1});
    auto check = Moteur();
    EXPECT_EQ(check->ListeControle(), -1);
    ASSERT_EQ(ecran_.messages.size(), 1u);
    EXPECT_EQ(ecran_.messages[0].texte, "La liste de contrôle dépasse 8 Mo : elle a été refusée.");
    EXPECT_EQ(check->EchecListe(), "La liste de contrôle a été refusée : la mise à jour est impossible.");
    EXPECT_EQ(check->NombreFichiers(), 0);

    const std::string dix = "0123456789";
    Repond(vesperon::kPageListe, {200, QByteArray::fromStdString(Ligne("dix.bin", dix))});
    ReponseEssai flot{200, QByteArray(4 * 1024 * 1024, 'f'), 64 * 1024, 0, -1};
    flot.sansLongueur = true;
    Repond(vesperon::CheminServeurFichier("dix.bin"), flot);
    ecran_ = EcranProgression();
    check = Moteur();
    ASSERT_EQ(check->VerifieFichiers(), 0);
    int64_t plusGrand = 0;
    ecran_.pendantBarre = [&] {
        for (const std::string& t : Temporaires(rep_)) plusGrand = std::max<int64_t>(plusGrand, std::filesystem::file_size(t));
    };
    EXPECT_EQ(check->Telecharge(), -1);
    EXPECT_LE(plusGrand, 10);
    ASSERT_EQ(ecran_.messages.size(), 1u);
    EXPECT_EQ(ecran_.messages[0].texte,
              "Le fichier envoyé par le serveur dépasse la taille prévue par la liste de contrôle :\r\ndix.bin\r\n"
              "Le téléchargement a été arrêté.");
    EXPECT_FALSE(Existe("dix.bin"));
    EXPECT_TRUE(Temporaires(rep_).empty());
}

// A server that sends one byte every few milliseconds never trips the inactivity delay: the
// total delay ends the download, and so does a cancel; no temporary file remains either way.
TEST_F(Serveur, GoutteAGoutteDelaiEtAnnulation) {
    const std::string contenu(2000, 'g');
    Repond(vesperon::kPageOk, {200, "OK"});
    Repond(vesperon::kPageMaintenance, {200, ""});
    Repond(vesperon::kPageListe, {200, QByteArray::fromStdString(Ligne("goutte.bin", contenu))});
    Repond(vesperon::CheminServeurFichier("goutte.bin"), {200, QByteArray::fromStdString(contenu), 1, 10, -1});
    // The file held to a short delay, as the test's own: 300 ms in all (the pages are not).
    transport_ = std::make_unique<FichiersSeulsTenus>(serveur_->Url("/").toString().toStdString(), 300);
    auto check = Moteur();
    ASSERT_EQ(check->VerifieFichiers(), 0);
    EXPECT_EQ(check->Telecharge(), -1);
    ASSERT_EQ(ecran_.messages.size(), 1u);
    EXPECT_EQ(ecran_.messages[0].texte,
              "Le serveur met trop de temps à envoyer le fichier :\r\ngoutte.bin\r\nLe téléchargement a été abandonné "
              "(délai dépassé).");
    EXPECT_FALSE(Existe("goutte.bin"));
    EXPECT_TRUE(Temporaires(rep_).empty());

    // Cancelled once its first bytes are in (the window's cancel button does the same).
    transport_ = std::make_unique<vesperon::TransportHttp>(serveur_->Url("/").toString().toStdString(), kPatient, 600000);
    ecran_ = EcranProgression();
    check = Moteur();
    ASSERT_EQ(check->VerifieFichiers(), 0);
    bool annule = false;
    ecran_.pendantBarre = [&] {
        if (annule || ecran_.barres.empty() || ecran_.barres.back().first == 0) return;
        annule = true;
        check->Annule();
    };
    EXPECT_EQ(check->Telecharge(), vesperon::kAnnule);
    EXPECT_TRUE(annule);
    EXPECT_TRUE(ecran_.messages.empty());  // the user asked for it: no box
    EXPECT_FALSE(Existe("goutte.bin"));
    EXPECT_TRUE(Temporaires(rep_).empty());
}

// A row listed without a size (an OCT row of an installed file, the tool's own row) is held to
// the same total delay as any other: trickled at one byte every 10 ms, it is given up once the
// base delay (300 ms here) has passed, not after the hours that its 512 Mo limit would give at
// the minimal rate. Served at once, the same row installs.
// The disk fills while a file comes in (a row, or the tool's new copy): the message names the
// file, its folder and the cause; the installed file is kept, the temporary file removed.
TEST_F(Serveur, DisquePleinPendantLeTelechargement) {
    const std::string contenu(100000, 'd');
    Repond(vesperon::kPageOk, {200, "OK"});
    Repond(vesperon::kPageMaintenance, {200, ""});
    Repond(vesperon::CheminServeurFichier("a.bin"), {200, QByteArray::fromStdString(contenu), 10000, 0});
    Repond(vesperon::kPageNouvelOutil, {200, QByteArray::fromStdString(contenu), 10000, 0});
    Pose("a.bin", "ancien");
    Pose("Vesperon7", "ancien outil");
    struct Cas {
        const char* nom;
        std::string liste, temporaire, fichier;
    };
    const Cas cas[] = {
        {"ligne", Ligne("a.bin", contenu), ".a.bin.vesperon-", "a.bin"},
        {"outil", Ligne("Vesperon7.exe", contenu), "._Vesperon7.vesperon-", "_Vesperon7"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ecran_ = EcranProgression();
        Repond(vesperon::kPageListe, {200, QByteArray::fromStdString(c.liste)});
        // The temporary file opens, then its first write finds the disk full.
        int ecritures = 0;
        plateforme::InjecteEchecEcriture([&](const std::string& chemin) {
            return chemin.find(c.temporaire) != std::string::npos && ++ecritures == 2 ? ENOSPC : 0;
        });
        auto check = Moteur();
        if (std::string(c.nom) == "ligne") {
            ASSERT_EQ(check->VerifieFichiers(), 0);
            EXPECT_EQ(check->Telecharge(), -1);
        } else {
            EXPECT_EQ(check->ListeControle(), -1);
        }
        plateforme::InjecteEchecEcriture({});
        EXPECT_GE(ecritures, 2);
        ASSERT_FALSE(ecran_.messages.empty());
        EXPECT_EQ(ecran_.messages.back().texte, "Le fichier « " + c.fichier + " » n'a pas pu être enregistré dans le dossier « " +
                                                    rep_ + " » :\nLe disque est plein.\r\nLe fichier installé n'a pas été modifié.");
        EXPECT_EQ(Contenu("a.bin"), "ancien");
        EXPECT_FALSE(Existe("_Vesperon7"));
        EXPECT_TRUE(ecran_.demarres.empty());
        EXPECT_TRUE(Temporaires(rep_).empty());
    }
}

TEST_F(Serveur, LigneSansTailleTenueAuDelaiTotal) {
    const std::string contenu(3000, 'g');  // 30 s at that rate, when nothing stops it
    const std::string sansTaille = "\"goutte.bin\",0," + Sha1(contenu) + ",OCT,,0,103\r\n";
    const std::string outilSansTaille = "\"Vesperon7.exe\",0," + Sha1(contenu) + ",SHA1,,0,0\r\n";
    const ReponseEssai goutte{200, QByteArray::fromStdString(contenu), 1, 10, -1};
    Repond(vesperon::kPageOk, {200, "OK"});
    Repond(vesperon::kPageMaintenance, {200, ""});
    Pose("goutte.bin", "ancien");
    Pose("Vesperon7", "ancien outil");
    // A row without a size is held to 1.5 s in all here (10 minutes in the program); the pages
    // are not.
    transport_ = std::make_unique<FichiersSeulsTenus>(serveur_->Url("/").toString().toStdString(), 300, 1500);

    // The OCT row, downloaded: a trickle below the slowest rate accepted, and a steady flow well
    // above it that lasts longer than any honest file of the suite (6.4 s when nothing stops it).
    const std::string regulier(4 * 1024 * 1024, 'g');
    struct Cas {
        const char* nom;
        std::string contenu;
        ReponseEssai reponse;
    };
    const Cas cas[] = {
        {"goutte à goutte", contenu, goutte},
        {"régulier mais trop long", regulier, {200, QByteArray::fromStdString(regulier), 64 * 1024, 100, -1}},
    };
    std::unique_ptr<vesperon::TCheck> check;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ecran_ = EcranProgression();
        Repond(vesperon::kPageListe, {200, QByteArray::fromStdString("\"goutte.bin\",0," + Sha1(c.contenu) + ",OCT,,0,103\r\n")});
        Repond(vesperon::CheminServeurFichier("goutte.bin"), c.reponse);
        check = Moteur();
        ASSERT_EQ(check->VerifieFichiers(), 0);
        ASSERT_TRUE(check->AMettreAJour(0));
        const qint64 avant = serveur_->OctetsEnvoyes();
        EXPECT_EQ(check->Telecharge(), -1);
        ASSERT_EQ(ecran_.messages.size(), 1u);
        EXPECT_EQ(ecran_.messages[0].texte,
                  "Le serveur met trop de temps à envoyer le fichier :\r\ngoutte.bin\r\nLe téléchargement a été abandonné "
                  "(délai dépassé).");
        EXPECT_LT(serveur_->OctetsEnvoyes() - avant, static_cast<qint64>(c.contenu.size()));
        EXPECT_EQ(Contenu("goutte.bin"), "ancien");
        EXPECT_TRUE(Temporaires(rep_).empty());
    }

    // The tool's own row: its new copy is never started.
    ecran_ = EcranProgression();
    Repond(vesperon::kPageListe, {200, QByteArray::fromStdString(outilSansTaille)});
    Repond(vesperon::kPageNouvelOutil, goutte);
    check = Moteur();
    EXPECT_EQ(check->ListeControle(), -1);
    EXPECT_TRUE(ecran_.demarres.empty());
    ASSERT_FALSE(ecran_.messages.empty());
    EXPECT_EQ(ecran_.messages.back().texte,
              "Le serveur met trop de temps à envoyer le fichier _Vesperon7.exe :\r\nle téléchargement a été abandonné "
              "(délai dépassé).");
    EXPECT_FALSE(Existe("_Vesperon7"));
    EXPECT_TRUE(Temporaires(rep_).empty());

    // Served at once, the row without a size installs (within delays that a busy machine meets).
    transport_ = std::make_unique<FichiersSeulsTenus>(serveur_->Url("/").toString().toStdString(), 2 * kPatient);
    ecran_ = EcranProgression();
    Repond(vesperon::kPageListe, {200, QByteArray::fromStdString(sansTaille)});
    Repond(vesperon::CheminServeurFichier("goutte.bin"), {200, QByteArray::fromStdString(contenu)});
    check = Moteur();
    ASSERT_EQ(check->VerifieFichiers(), 0);
    EXPECT_EQ(check->Telecharge(), 0);
    EXPECT_EQ(Contenu("goutte.bin"), contenu);
}

// A check list whose only new row escapes the installation: the user sees the path and why,
// nothing is written outside, and the check date is not recorded. The empty maintenance reply
// asks the server for the check list once only.
TEST_F(Serveur, CheminRefuseVuEtDateNonNotee) {
    Pose("a.txt", "a");
    Repond(vesperon::kPageOk, {200, "OK"});
    Repond(vesperon::kPageMaintenance, {200, ""});
    Repond(vesperon::kPageTampon, {200, "202612121830"});
    Repond(vesperon::kPageListe, {200, QByteArray::fromStdString(Ligne("a.txt", "a") + Ligne("..\\evil1.txt", "mal"))});
    Publie("..\\evil1.txt", "mal");
    auto check = Moteur();
    ASSERT_EQ(check->TesteConnexion(), 0);
    ASSERT_EQ(check->ListeControle(), 0);
    ASSERT_EQ(check->Maintenance(), 0);
    ASSERT_EQ(check->VerifieFichiers(), 0);
    EXPECT_EQ(check->NbAMettreAJour(), 0);
    ASSERT_EQ(ecran_.messages.size(), 1u);
    EXPECT_EQ(ecran_.messages[0].texte,
              "Des chemins de la liste de contrôle ont été refusés : ces fichiers ne seront pas mis à jour.\r\n"
              "..\\evil1.txt (remontée vers le dossier parent (..))");
    ASSERT_EQ(check->Refus().size(), 1u);
    check->NoteDerniereVerif();
    EXPECT_EQ(plateforme::FichierIni(rep_ + "/Kalimbor.ini").LitChaine("Vesperon", "DerniereVerif", "-"), "-");
    EXPECT_FALSE(std::filesystem::exists(dossier_ + "/evil1.txt"));
    EXPECT_EQ(serveur_->Nombre("GET"), 3);  // ok.php, the check list, the maintenance list
    int listes = 0;
    for (const auto& r : serveur_->requetes()) listes += r.chemin == QString::fromUtf8(vesperon::kPageListe.data());
    EXPECT_EQ(listes, 1);
}

TEST(AdresseDuServeur, HttpsParDefaut) {
    EXPECT_EQ(vesperon::AdresseServeur(vesperon::FichierReglages("/dossier/inexistant")), "https://www.vrel.example");
    vesperon::TransportHttp t("https://www.vrel.example/base/");
    EXPECT_EQ(t.Url("/inet/vesperon7.lxd8_check.php?src=lanceur").toString(),
              "https://www.vrel.example/base/inet/vesperon7.lxd8_check.php?src=lanceur");
    EXPECT_EQ(t.Url("/files/a b/100%.txt").toEncoded(), "https://www.vrel.example/base/files/a%20b/100%25.txt");
}

TEST(AdresseDuServeur, PageDuSiteDuServeurConfigure) {
    const std::pair<const char*, const char*> cas[] = {
        {"", "https://www.vrel.example/kalimbor.php"},
        {"https://www.vrel.example", "https://www.vrel.example/kalimbor.php"},
        {"club.example", "https://club.example/kalimbor.php"},
        {" club.example/ ", "https://club.example/kalimbor.php"},
        {"http://127.0.0.1:8080/base/", "http://127.0.0.1:8080/base/kalimbor.php"},
    };
    for (const auto& [serveur, page] : cas) EXPECT_EQ(vesperon::AdresseSite(serveur), page) << serveur;
}

}  // namespace
