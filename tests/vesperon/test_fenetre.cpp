// The update tool's windows, offscreen: the flows as the user drives them.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QHostInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include "plateforme/ini.h"
#include "plateforme/qt/langue.h"
#include "tests/plateforme/fichier_illisible.h"
#include "tests/plateforme/bibliotheques.h"
#include "tests/plateforme/processus_enregistres.h"
#include "tests/plateforme/qt/aides_qt.h"
#include "tests/plateforme/echec_ecriture.h"
#include "tests/vesperon/essais_vesperon.h"
#include "tests/plateforme/qt/dialogues_essai.h"
#include "tests/plateforme/qt/textes_coupes.h"
#include "vesperon/mise_a_jour/fenetres/fenetre.h"
#include "vesperon/mise_a_jour/fenetres/fenetres_annexes.h"
#include "vesperon/mise_a_jour/installation.h"
#include "vesperon/mise_a_jour/transport_http.h"
#include "serveur_http_essai.h"
#include "vesperon/mise_a_jour/chemins.h"

namespace {

using namespace essais_vesperon;
using vesperon::TFenetreMaj;

// A transport that the window owns but the test keeps reaching.
class TransportPartage : public vesperon::Transport {
public:
    explicit TransportPartage(TransportTable& t, std::function<void()> pendant = {}) : t_(t), pendant_(std::move(pendant)) {}
    vesperon::ReponseServeur Get(std::string_view c, int64_t t) override { return t_.Get(c, t); }
    vesperon::ReponseServeur Telecharge(std::string_view c, const std::string& f, const vesperon::ProgressionServeur& p,
                                        int64_t t) override {
        vesperon::ReponseServeur r = t_.Telecharge(c, f, p, t);
        if (pendant_) pendant_();
        return r;
    }

private:
    TransportTable& t_;
    std::function<void()> pendant_;
};

class Fenetre : public Installation {
protected:
    void SetUp() override {
        essais_qt::Application();
        Installation::SetUp();
        courant_ = std::make_unique<essais_qt::DossierCourant>(dossier_);
        ::setenv("KB_REGISTRE", Chemin("registre.ini").c_str(), 1);  // never the user's registry
        Pose("Vesperon7", "outil");
        Pose("Kalimbor", "lanceur");
        Pose("Razuvir/a.dwl", "vieux a");
        liste_ = Ligne("Vesperon7.exe", "outil") + Ligne("Kalimbor.exe", "lanceur") + Ligne("Razuvir\\a.dwl", "neuf a", "SHA1", "G") +
                 Ligne("Razuvir\\b.dwl", "neuf b", "SHA1", "G") + Ligne("c.txt", "neuf c");
        serveur_.reponses[std::string(vesperon::kPageOk)] = Ok("OK");
        serveur_.reponses[std::string(vesperon::kPageListe)] = Ok(liste_);
        serveur_.reponses[std::string(vesperon::kPageMaintenance)] = Ok("");
        serveur_.reponses[std::string(vesperon::kPageTampon)] = Ok("202612121900");
        for (const auto& [nom, contenu] : {std::pair<std::string, std::string>{"Razuvir\\a.dwl", "neuf a"},
                                           {"Razuvir\\b.dwl", "neuf b"}, {"c.txt", "neuf c"}})
            serveur_.reponses[vesperon::CheminServeurFichier(nom)] = Ok(contenu);
        media_ = Chemin("clef");
        std::filesystem::create_directories(media_);
    }
    void TearDown() override {
        fenetre_.reset();
        courant_.reset();
        ::unsetenv("KB_REGISTRE");
        Installation::TearDown();
    }
    TFenetreMaj& Ouvre(std::vector<std::string> arguments = {}, std::unique_ptr<vesperon::Transport> transport = nullptr) {
        vesperon::ServicesFenetre s;
        s.lecteurs = [this] {
            return std::vector<vesperon::Lecteur>{{"/", "", vesperon::GenreLecteur::Fixe},
                                                  {"/cdrom", "DISQUE", vesperon::GenreLecteur::CdRom},
                                                  {media_, "CLEF", vesperon::GenreLecteur::Amovible}};
        };
        s.espaceLibre = [this](const std::string&) { return espaceLibre_; };
        s.choisitDossier = [this](QWidget*, const QString&, const QString&) { return dossierChoisi_; };
        if (!transport)
            transport = std::make_unique<TransportPartage>(serveur_, [this] {
                if (!pendantTelechargement_) return;
                pendantTelechargement_();
                pendantTelechargement_ = nullptr;
            });
        fenetre_ = std::make_unique<TFenetreMaj>(std::move(transport), vesperon::LitLigneCommande(arguments), s, rep_);
        fenetre_->Check().AttenteMs = 0;
        fenetre_->show();
        QApplication::processEvents();
        return *fenetre_;
    }
    template <typename T>
    T* Controle(const char* nom) const {
        T* c = fenetre_->findChild<T*>(QLatin1String(nom));
        EXPECT_NE(c, nullptr) << nom;
        return c;
    }
    QString Texte(const char* label) const { return Controle<QLabel>(label)->text(); }
    // A label shows its whole text: wide enough for its lines (or wrapping them) and high enough.
    static bool Entier(const QLabel* l) {
        if (!l->isVisible()) return false;
        if (l->wordWrap()) return l->height() >= l->heightForWidth(l->width());
        const QRect besoin = l->fontMetrics().boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft | Qt::AlignTop, l->text());
        return l->width() >= besoin.width() && l->height() >= besoin.height();
    }
    // A click at `ici` (in the window) as the window system queues it: taken by whatever stands
    // there when the window reads it.
    void ClicEnAttente(QPoint ici) const {
        const QPointF point(ici);
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(fenetre_->windowHandle(),
                                        new QMouseEvent(t, point, point, fenetre_->mapToGlobal(point), Qt::LeftButton,
                                                        t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                        Qt::NoModifier));
    }
    QPushButton* Bouton(int i) const { return Controle<QPushButton>(QStringLiteral("Bouton%1").arg(i).toLatin1().constData()); }
    void Capture(const char* nom) const {
        const QString dossier = QStringLiteral(KB_CAPTURES);
        QDir().mkpath(dossier);
        fenetre_->grab().save(dossier + "/" + nom + ".png");
        // Every state pictured shows its texts whole.
        EXPECT_EQ(essais_qt::TextesCoupes(fenetre_.get()), QStringList()) << nom;
    }

    essais::ProcessusEnregistres processus_;  // the programs started
    std::unique_ptr<essais_qt::DossierCourant> courant_;
    std::unique_ptr<TFenetreMaj> fenetre_;
    essais_qt::MessagesEnregistres messages_;
    TransportTable serveur_;
    std::string liste_, media_;
    int64_t espaceLibre_ = int64_t{1} << 40;
    QString dossierChoisi_;
    std::function<void()> pendantTelechargement_;
};

// Qt's own texts in French, as the tool installs them at start: a question box over its window
// and its own folder dialog (pictured in the build folder); no text cut in the window.
TEST_F(Fenetre, DialoguesEnFrancaisEtTextesEntiers) {
    ASSERT_TRUE(plateforme::qt::InstalleFrancais());
    TFenetreMaj& f = Ouvre();
    EXPECT_EQ(essais_qt::TextesCoupes(&f), QStringList());
    essais_qt::GardeModale garde;
    plateforme::qt::FixeServiceMessages(nullptr);  // the real boxes
    essais_qt::QuandModal<QMessageBox>([](QMessageBox* b) {
        essais_qt::Photographie(b, QStringLiteral(KB_CAPTURES), QStringLiteral("question_vesperon"));
        essais_qt::ExigeQuestionEnFrancais(b);
    });
    EXPECT_EQ(plateforme::qt::BoiteMessage(&f, QStringLiteral("Continuer ?"), QString(), plateforme::qt::IconeMessage::Question,
                                           QMessageBox::Yes | QMessageBox::No),
              QMessageBox::No);
    plateforme::qt::FixeServiceMessages(&messages_);
    essais_qt::QuandModal<QFileDialog>([](QFileDialog* d) {
        essais_qt::Photographie(d, QStringLiteral(KB_CAPTURES), QStringLiteral("dialogue_dossier_vesperon"));
        essais_qt::ExigeDialogueFichierEnFrancais(d);
    });
    EXPECT_TRUE(vesperon::ServicesSysteme().choisitDossier(&f, QStringLiteral("Choisir"), QString::fromStdString(media_)).isEmpty());
}

TEST_F(Fenetre, MiseAJourCompletePuisLanceur) {
    TFenetreMaj& f = Ouvre();
    EXPECT_EQ(f.windowTitle().left(9), "Vesperon ");
    EXPECT_EQ(f.Page(), "MajComplete");
    EXPECT_FALSE(Bouton(1)->isVisible());
    Capture("accueil");

    Controle<QToolButton>("BoutonMajAuto")->click();
    EXPECT_EQ(Texte("LabelEtape"), "Vérification terminée (5 fichiers)\nMise à jour disponible pour 3 fichiers (0 Ko)");
    EXPECT_EQ(Bouton(1)->text(), "Mise à jour complète");
    EXPECT_EQ(Bouton(2)->text(), "Mise à jour sélective");
    Capture("mise_a_jour_disponible");

    pendantTelechargement_ = [&] {
        EXPECT_EQ(Texte("LabelEtape"), "Téléchargement en cours ...");
        EXPECT_FALSE(Controle<QToolButton>("BoutonMajAuto")->isEnabled());
        EXPECT_NE(f.findChild<QProgressBar*>("BarreTotale"), nullptr);
        Capture("telechargement");
    };
    Bouton(1)->click();
    EXPECT_EQ(f.findChild<QProgressBar*>("BarreTotale"), nullptr);
    EXPECT_EQ(Texte("LabelEtape"), "La mise à jour est terminée !");
    EXPECT_EQ(Contenu("Razuvir/b.dwl"), "neuf b");
    EXPECT_EQ(Contenu("c.txt"), "neuf c");
    EXPECT_EQ(plateforme::FichierIni(rep_ + "/Kalimbor.ini").LitChaine("Vesperon", "DerniereVerif", ""), "202612121900");
    EXPECT_EQ(Bouton(1)->text(), "Copier sur un média");
    EXPECT_EQ(Bouton(2)->text(), "Lancer Kalimbor 7 LXD 8");
    Capture("mise_a_jour_terminee");

    Bouton(2)->click();
    ASSERT_EQ(processus_.demarrages.size(), 1u);
    EXPECT_EQ(processus_.demarrages[0].programme, rep_ + "/Kalimbor");
    EXPECT_EQ(processus_.demarrages[0].arguments, std::vector<std::string>{"-waitmutexvesperon"});
    EXPECT_TRUE(f.FinDemandee());

    // The log of this run, in the folder current at start.
    std::ifstream log(Chemin("Vesperon7.log"), std::ios::binary);
    const std::string lignes(std::istreambuf_iterator<char>(log), {});
    EXPECT_NE(lignes.find(" R\xE9pertoire d'installation : " + rep_ + "\r\n"), std::string::npos);
    EXPECT_NE(lignes.find(" 3 fichiers caducs\r\n"), std::string::npos);
    EXPECT_NE(lignes.find(" La mise \xE0 jour est termin\xE9" "e !\r\n"), std::string::npos);
}

TEST_F(Fenetre, ArretDeLaVerificationEtCommandeUneSeuleFois) {
    // The click on "Arrêter la vérification" arrives while the verification lets events run.
    QTimer guetteur;
    QObject::connect(&guetteur, &QTimer::timeout, [&] {
        if (!fenetre_) return;
        auto* b = fenetre_->findChild<QPushButton*>("Bouton1");
        if (b->isVisible() && b->text() == "Arrêter la vérification") {
            guetteur.stop();
            b->click();
        }
    });
    guetteur.start(0);
    TFenetreMaj& f = Ouvre({"-majauto"});  // the command line runs once the window shows
    EXPECT_TRUE(QTest::qWaitFor([&] { return !guetteur.isActive(); }, 30000));
    EXPECT_TRUE(f.Check().Arret());
    EXPECT_EQ(Texte("LabelEtape"), "La vérification des fichiers a été interrompue.");
    // At the bar's left, not where it stood beside the bar, now hidden.
    EXPECT_EQ(Controle<QLabel>("LabelEtape")->x(), Controle<QProgressBar>("ProgressBar1")->x());
    EXPECT_FALSE(Bouton(1)->isVisible());

    // Back on the home page later on, the command line is not acted on again.
    const size_t demandes = serveur_.demandes.size();
    f.AfficheMajComplete();
    QApplication::processEvents();
    EXPECT_EQ(serveur_.demandes.size(), demandes);

    // "Mise à jour complète" is not kept: a second click does nothing.
    Controle<QToolButton>("BoutonMajAuto")->click();
    EXPECT_EQ(f.ActionBouton(0), "maj_complete");
    f.BoutonBasClick(0);
    EXPECT_EQ(f.ActionBouton(0), "prepare_media");  // the page after the download
    serveur_.demandes.clear();
    f.BoutonBasClick(1);  // "Lancer Kalimbor 7 LXD 8", the second button (from 0)
    EXPECT_EQ(processus_.demarrages.size(), 1u);
}

// A click on "Arrêter la vérification" while the last row is checked, made as the window system
// queues it (taken where it lands when the window reads it). A large file is hashed with the
// window alive: the click stops the verification. A file checked without a pause for events (by
// its size) lets the click wait in the queue: it is dropped once the verification ends, never
// replayed on "Mise à jour complète", which then stands where it was made.
TEST_F(Fenetre, ClicPendantLaDerniereLigneDeLaVerification) {
    struct Cas {
        const char* nom;
        const char* methode;
        const char* etape;  // the step shown once the verification has ended
    };
    const Cas cas[] = {
        {"gros.bin", "SHA1", "La vérification des fichiers a été interrompue."},
        {"long.bin", "LNG", "Vérification terminée (6 fichiers)\nMise à jour disponible pour 4 fichiers (156 Ko)"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Several chunks to hash, the listed digest another content's of the same size.
        const std::string local(5 * 32000, 'l');
        std::string publie = local;
        publie[0] = 'p';
        Pose(c.nom, local);
        serveur_.reponses[std::string(vesperon::kPageListe)] =
            Ok(liste_ + Ligne(c.nom, c.methode == std::string("LNG") ? local + "!" : publie, c.methode));
        serveur_.reponses[vesperon::CheminServeurFichier(c.nom)] = Ok(publie);
        TFenetreMaj& f = Ouvre();
        bool clique = false;
        QTimer guetteur;
        QObject::connect(&guetteur, &QTimer::timeout, [&] {
            QPushButton* arreter = Bouton(1);
            if (Texte("LabelBouton1") != QString::fromLatin1(c.nom) || !arreter->isVisible() ||
                arreter->text() != "Arrêter la vérification")
                return;
            guetteur.stop();
            clique = true;
            ClicEnAttente(arreter->mapTo(&f, arreter->rect().center()));
        });
        guetteur.start(0);
        serveur_.demandes.clear();
        Controle<QToolButton>("BoutonMajAuto")->click();
        ASSERT_TRUE(clique);
        ASSERT_TRUE(essais_qt::EvenementsTraites());  // whatever was left in the queue
        EXPECT_EQ(Texte("LabelEtape"), QString::fromUtf8(c.etape));
        for (const std::string& d : serveur_.demandes)
            EXPECT_EQ(d.find("/files/"), std::string::npos) << "téléchargement non demandé : " << d;
        EXPECT_FALSE(Existe("c.txt")) << "téléchargement non demandé";
        fenetre_.reset();
    }
}

// "Mise à jour complète" clicked twice: the second click, made while the last downloaded file
// is checked, is dropped, never replayed on "Copier sur un média", which then stands there.
TEST_F(Fenetre, DoubleClicSurMiseAJourComplete) {
    Pose("Razuvir/a.dwl", "neuf a");
    Pose("Razuvir/b.dwl", "neuf b");  // c.txt alone to download
    TFenetreMaj& f = Ouvre();
    Controle<QToolButton>("BoutonMajAuto")->click();
    ASSERT_EQ(Bouton(1)->text(), "Mise à jour complète");
    const QPoint ici = Bouton(1)->mapTo(&f, Bouton(1)->rect().center());
    pendantTelechargement_ = [&] { ClicEnAttente(ici); };
    QTest::mouseClick(Bouton(1), Qt::LeftButton);
    ASSERT_TRUE(essais_qt::EvenementsTraites());  // whatever was left in the queue
    EXPECT_EQ(Texte("LabelEtape"), "La mise à jour est terminée !");
    EXPECT_EQ(f.Page(), "MajComplete");
    EXPECT_FALSE(Controle<QComboBox>("ComboBox1")->isVisible());
    EXPECT_EQ(Bouton(1)->text(), "Copier sur un média");
}

// The verification's result stays whole above the buttons that follow it and their
// explanations, however many lines it takes: a large total to download wraps it further.
TEST_F(Fenetre, ResultatDeLaVerificationAuDessusDesBoutons) {
    struct Cas {
        const char* nom;
        int absents;     // files listed but not installed
        int64_t taille;  // the listed size of each
    };
    const Cas cas[] = {{"petit", 0, 0}, {"gros", 12, 10000000}, {"enorme", 9, int64_t{1} << 50}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::string liste = liste_;
        for (int i = 0; i < c.absents; ++i) {
            vesperon::LigneControle l;
            l.nom = "Gros\\f" + std::to_string(i) + ".bin";
            l.taille = c.taille;
            l.sha1 = Sha1("absent");
            l.methode = "SHA1";
            liste += vesperon::EcritLigneControle(l) + "\r\n";
        }
        serveur_.reponses[std::string(vesperon::kPageListe)] = Ok(liste);
        TFenetreMaj& f = Ouvre();
        Controle<QToolButton>("BoutonMajAuto")->click();
        ASSERT_EQ(Bouton(1)->text(), "Mise à jour complète");
        auto* etape = Controle<QLabel>("LabelEtape");
        EXPECT_TRUE(Entier(etape)) << Texte("LabelEtape").toStdString();
        const QRect panneau = Controle<QFrame>("Panel1")->rect();
        for (QWidget* w : std::initializer_list<QWidget*>{Bouton(1), Bouton(2), Controle<QLabel>("LabelBouton1"),
                                                          Controle<QLabel>("LabelBouton2")}) {
            EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
            EXPECT_FALSE(w->geometry().intersects(etape->geometry()))
                << w->objectName().toStdString() << " en " << w->y() << ", le résultat de " << etape->y() << " à "
                << etape->geometry().bottom();
            EXPECT_TRUE(panneau.contains(w->geometry())) << w->objectName().toStdString();
        }
        Capture((std::string("resultat_verification_") + c.nom).c_str());
        (void)f;
        fenetre_.reset();
    }
}

TEST_F(Fenetre, PageSelective) {
    Pose("Vesperon7", "outil changé");  // needs an update, but is never listed on the page
    serveur_.reponses[vesperon::CheminServeurFichier("Vesperon7.exe")] = Ok("outil");
    TFenetreMaj& f = Ouvre({"-relance"});  // as restarted: the tool is not replaced again
    Controle<QToolButton>("BoutonMajAuto")->click();
    Bouton(2)->click();
    ASSERT_EQ(f.Page(), "MajSelective");
    auto* liste = Controle<QListWidget>("CheckListBox1");
    ASSERT_EQ(liste->count(), 3);
    // The name as the download shows it.
    EXPECT_EQ(liste->item(0)->text(), "Razuvir\\a.dwl (6 octets)");
    EXPECT_EQ(liste->item(0)->foreground().color(), vesperon::CouleurLigne(true));
    EXPECT_EQ(Texte("LabelBouton1"), "Fichiers : 4\nTaille totale : 0 Ko");
    Capture("page_selective");

    liste->item(0)->setCheckState(Qt::Unchecked);  // with its group: b goes too
    EXPECT_EQ(liste->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(liste->item(1)->foreground().color(), vesperon::CouleurLigne(false));
    EXPECT_EQ(Texte("LabelBouton1"), "Fichiers : 2\nTaille totale : 0 Ko");
    Bouton(1)->click();
    Bouton(1)->click();  // kept: it works every time
    EXPECT_EQ(liste->item(1)->checkState(), Qt::Checked);
    Bouton(2)->click();
    EXPECT_EQ(liste->item(0)->checkState(), Qt::Unchecked);
    liste->item(2)->setCheckState(Qt::Checked);

    // A connection test that fails downloads nothing.
    serveur_.reponses[std::string(vesperon::kPageOk)] = Ok("KO");
    Bouton(3)->click();
    EXPECT_EQ(Contenu("c.txt"), "");
    EXPECT_EQ(Texte("LabelEtape"), "La connexion au serveur Vrel a échoué.");

    // Back on the page, the download of the selection.
    serveur_.reponses[std::string(vesperon::kPageOk)] = Ok("OK");
    f.BoutonMajAutoClick();
    Bouton(2)->click();
    for (int i = 0; i < liste->count(); ++i) liste->item(i)->setCheckState(i == 2 ? Qt::Checked : Qt::Unchecked);
    Bouton(3)->click();
    EXPECT_EQ(Contenu("c.txt"), "neuf c");
    EXPECT_EQ(Contenu("Razuvir/a.dwl"), "vieux a");
    EXPECT_EQ(Texte("LabelEtape"), "La mise à jour sélective est terminée !\nIl reste 2 fichiers à mettre à jour.");
}

// A name too long for the list is cut at its end with an ellipsis, on one line, the whole name in
// its tooltip; a short one is shown whole. Pictured in the build folder.
TEST_F(Fenetre, PageSelectiveNomsLongsCoupesParUneEllipse) {
    const std::string longNom =
        "Razuvir\\Dictionnaire des mots admis en tournoi avec leurs definitions et leurs conjugaisons.dwl";
    liste_ += Ligne(longNom, "neuf long");
    serveur_.reponses[std::string(vesperon::kPageListe)] = Ok(liste_);
    Ouvre({"-relance"});
    Controle<QToolButton>("BoutonMajAuto")->click();
    Bouton(2)->click();
    auto* liste = Controle<QListWidget>("CheckListBox1");
    ASSERT_EQ(liste->count(), 4);
    const QListWidgetItem* court = liste->item(2);
    const QListWidgetItem* coupe = liste->item(3);
    EXPECT_EQ(court->text(), "c.txt (6 octets)");
    EXPECT_FALSE(court->text().contains(QChar(0x2026)));
    EXPECT_TRUE(coupe->text().endsWith(QChar(0x2026))) << coupe->text().toStdString();
    EXPECT_TRUE(coupe->text().startsWith(QString::fromUtf8("Razuvir\\Dictionnaire des mots"))) << coupe->text().toStdString();
    EXPECT_FALSE(coupe->text().contains(QLatin1Char('\n')));
    EXPECT_EQ(coupe->toolTip(), QString::fromStdString(longNom));
    // The cut text and its tick box fit in the list's row.
    const int caseACocher = liste->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, liste);
    EXPECT_LE(liste->fontMetrics().horizontalAdvance(coupe->text()) + caseACocher, liste->viewport()->width())
        << coupe->text().toStdString();
    EXPECT_EQ(liste->visualItemRect(coupe).height(), liste->visualItemRect(court).height());
    Capture("page_selective_nom_long");
}

TEST_F(Fenetre, CopieSurUnMediaPuisInstallationParLaLigneDeCommande) {
    Ouvre();
    Controle<QToolButton>("BoutonMajAuto")->click();
    Bouton(1)->click();
    Bouton(1)->click();  // "Copier sur un média"
    auto* lecteurs = Controle<QComboBox>("ComboBox1");
    ASSERT_EQ(lecteurs->count(), 3);  // prompt, "/", the key; the CD-ROM is never listed
    EXPECT_EQ(lecteurs->currentIndex(), 2);
    EXPECT_EQ(lecteurs->itemText(2).toStdString(), media_ + " Lecteur USB ou Disquette (CLEF)");
    auto* dossiers = Controle<QComboBox>("ComboBox2");
    ASSERT_EQ(dossiers->currentIndex(), 1);
    EXPECT_EQ(dossiers->currentText().toStdString(), media_ + "/Vesperon7.lxd8");
    EXPECT_EQ(Texte("LabelBouton2"), "Nom du dossier : ");
    EXPECT_FALSE(Controle<QLabel>("LabelBouton2")->wordWrap());
    EXPECT_TRUE(Entier(Controle<QLabel>("LabelBouton1")));
    EXPECT_TRUE(Entier(Controle<QLabel>("LabelBouton2")));
    Capture("copie_sur_media");

    espaceLibre_ = 10;
    Bouton(1)->click();
    ASSERT_FALSE(messages_.demandes.empty());
    EXPECT_EQ(messages_.demandes.back().titre, "Espace disque insuffisant");
    espaceLibre_ = int64_t{1} << 40;

    // The medium fills at a row: told once with the file and the cause, the end says what is
    // missing, whole, and offers to choose a medium again.
    {
        essais::EchecEcriture plein(ENOSPC, "b.dwl");
        messages_.demandes.clear();
        Bouton(1)->click();
    }
    ASSERT_EQ(messages_.demandes.size(), 1u);
    EXPECT_TRUE(messages_.demandes[0].texte.contains("« b.dwl »")) << messages_.demandes[0].texte.toStdString();
    EXPECT_TRUE(messages_.demandes[0].texte.contains("Le disque est plein"));
    EXPECT_EQ(Texte("LabelEtape"), "La copie des fichiers est incomplète !");
    EXPECT_TRUE(Texte("LabelBouton1").startsWith("Manquent sur le média : Razuvir\\b.dwl et c.txt, Vesperon7 et la liste"))
        << Texte("LabelBouton1").toStdString();
    for (const char* l : {"LabelEtape", "LabelBouton1"}) EXPECT_TRUE(Entier(Controle<QLabel>(l))) << l;
    EXPECT_FALSE(Controle<QProgressBar>("ProgressBar1")->isVisible());
    EXPECT_EQ(Bouton(1)->text(), "Choisir un média");
    EXPECT_GT(Bouton(1)->y(), Controle<QLabel>("LabelBouton1")->geometry().bottom());
    EXPECT_FALSE(std::filesystem::exists(media_ + "/Vesperon7.lxd8/Vesperon7_Check.txt"));
    Capture("copie_sur_media_incomplete");
    Bouton(1)->click();  // back to the choice of the drive and folder, then the copy again
    ASSERT_EQ(Bouton(1)->text(), "Lancer la copie");

    Bouton(1)->click();
    EXPECT_EQ(Texte("LabelEtape"), "La copie des fichiers est terminée !");
    // The end texts whole, at the page's left, above the button.
    EXPECT_EQ(Texte("LabelBouton1"), "Vous pouvez maintenant procéder à une mise à jour manuelle\nsur les postes ne "
                                     "disposant pas d'une connexion à Internet.");
    for (const char* l : {"LabelEtape", "LabelBouton1"}) {
        EXPECT_TRUE(Entier(Controle<QLabel>(l))) << l;
        EXPECT_EQ(Controle<QLabel>(l)->x(), 8) << l;
    }
    auto* etape = Controle<QLabel>("LabelEtape");
    EXPECT_LE(etape->fontMetrics().horizontalAdvance(etape->text()), etape->contentsRect().width())
        << "« ! » seul à la ligne";
    EXPECT_EQ(Bouton(1)->text(), "Lancer Kalimbor");
    EXPECT_GT(Bouton(1)->y(), Controle<QLabel>("LabelBouton1")->y() + Controle<QLabel>("LabelBouton1")->sizeHint().height());
    Capture("copie_sur_media_terminee");
    const std::string copie = media_ + "/Vesperon7.lxd8";
    EXPECT_TRUE(std::filesystem::exists(copie + "/Razuvir/b.dwl"));
    EXPECT_TRUE(std::filesystem::exists(copie + "/Vesperon7_Check.txt"));
    fenetre_.reset();

    // Another installation, updated from the medium named on the command line.
    std::filesystem::remove(rep_ + "/c.txt");
    TFenetreMaj& autre = Ouvre({"-majmanuelle", "-media=" + media_, "-mediarep=Vesperon7.lxd8", "-waitmutex"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return Contenu("c.txt") == "neuf c"; }, 30000));
    EXPECT_EQ(Texte("LabelEtape"), "Votre version de Kalimbor 7 LXD 8 est maintenant à jour !");
    EXPECT_EQ(Bouton(1)->text(), "Lancer Kalimbor");
    // The result at the left, whole, above its button.
    EXPECT_EQ(Controle<QLabel>("LabelEtape")->x(), 8);
    EXPECT_TRUE(Entier(Controle<QLabel>("LabelEtape")));
    EXPECT_GT(Bouton(1)->y(), Controle<QLabel>("LabelEtape")->geometry().bottom());
    Capture("mise_a_jour_depuis_media_terminee");
    (void)autre;

    // Only one of the two options: the manual page.
    fenetre_.reset();
    Ouvre({"-majmanuelle", "-media=" + media_});
    EXPECT_TRUE(QTest::qWaitFor([&] { return fenetre_->Page() == "MajMedia"; }, 30000));
    EXPECT_EQ(Texte("LabelEtape"), "Veuillez indiquer l'emplacement de la mise à jour :");
    Capture("mise_a_jour_depuis_media");
}

// The registry names an install folder that is not there (removed, on a drive not mounted) or
// that is no folder: the tool says so at start, naming it, and ends; the command line the
// launcher or a medium gave it is not acted on. An install from the medium would make the folder
// again with a part of the installation in it and call it up to date; an update over the
// Internet would blame the connection or rebuild the folder the same way.
TEST_F(Fenetre, DossierDInstallationIntrouvableAuDemarrage) {
    Pose("Razuvir/a.dwl", "neuf a");
    Pose("Razuvir/b.dwl", "neuf b");
    Pose("c.txt", "neuf c");
    {
        EcranEnregistre ecran;
        vesperon::TCheck source(serveur_, ecran, nullptr, rep_);
        ASSERT_EQ(source.ListeControle(), 0);
        ASSERT_EQ(vesperon::CopieVersMedia(source, media_ + "/Vesperon7.lxd8", int64_t{1} << 40),
                  vesperon::ResultatCopie::Terminee);
    }
    struct Cas {
        const char* quoi;
        bool fichier;  // a file stands in the folder's place
        std::vector<std::string> arguments;
    };
    const Cas cas[] = {
        {"absent, depuis le média", false, {"-majmanuelle", "-media=" + media_, "-mediarep=Vesperon7.lxd8"}},
        {"absent, par Internet", false, {"-majauto"}},
        {"un fichier à sa place", true, {"-majmanuelle", "-media=" + media_, "-mediarep=Vesperon7.lxd8"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        fenetre_.reset();
        std::filesystem::remove_all(rep_);
        if (c.fichier) std::ofstream(rep_) << "x";
        messages_.demandes.clear();
        serveur_.demandes.clear();
        TFenetreMaj& f = Ouvre(c.arguments);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !messages_.demandes.empty(); }, 30000));
        ASSERT_EQ(messages_.demandes.size(), 1u);
        const QString texte = messages_.demandes[0].texte;
        EXPECT_TRUE(texte.startsWith("Le répertoire d'installation de Kalimbor 7 n'a pas été trouvé")) << texte.toStdString();
        EXPECT_TRUE(texte.contains(QString::fromStdString("\nRépertoire : " + rep_ + "\n"))) << texte.toStdString();
        EXPECT_TRUE(texte.endsWith("Aucun fichier n'a été modifié.")) << texte.toStdString();
        EXPECT_EQ(messages_.demandes[0].titre, "Erreur");
        EXPECT_EQ(messages_.demandes[0].icone, plateforme::qt::IconeMessage::Erreur);
        EXPECT_TRUE(f.FinDemandee());
        ASSERT_TRUE(essais_qt::EvenementsTraites());  // the command line, were it acted on
        EXPECT_EQ(messages_.demandes.size(), 1u);
        EXPECT_EQ(std::filesystem::exists(rep_), c.fichier);
        EXPECT_EQ(std::filesystem::is_directory(rep_), false);
        EXPECT_TRUE(serveur_.demandes.empty());
        EXPECT_FALSE(Texte("LabelEtape").contains("à jour !")) << Texte("LabelEtape").toStdString();
    }
}

// The window keeps its design size: the window manager is told so (minimum and maximum hints
// alike), so that it draws no resizing border under it (a thin line with grips along its bottom
// edge) and offers no maximise button; a larger size asked for is refused.
TEST_F(Fenetre, TailleFixeAvecSonMenu) {
    TFenetreMaj& f = Ouvre();
    ASSERT_NE(f.windowHandle(), nullptr);
    EXPECT_EQ(f.windowHandle()->minimumSize(), f.windowHandle()->maximumSize());
    EXPECT_EQ(f.windowHandle()->minimumSize(), f.size());
    EXPECT_EQ(f.size(), QSize(535, 379 + f.menuBar()->sizeHint().height()));
    const QSize taille = f.size();
    f.resize(taille + QSize(200, 150));
    QApplication::processEvents();
    EXPECT_EQ(f.size(), taille);
}

// The registry's file is there but cannot be read (a folder or a named pipe of that name): the
// tool says so, naming the file and why, not that the key is missing; it then ends, as without
// the key.
TEST_F(Fenetre, RegistreIllisibleAuDemarrage) {
    const std::string registre = Chemin("registre.ini");
    const std::string rep = rep_;
    for (const essais::FichierIllisible& c : essais::kFichiersIllisibles) {
        SCOPED_TRACE(c.quoi);
        fenetre_.reset();
        ASSERT_TRUE(essais::PoseFichierIllisible(registre, c));
        messages_.demandes.clear();
        rep_.clear();  // the install folder from the registry, as the program reads it
        TFenetreMaj& f = Ouvre({"-majauto"});
        rep_ = rep;
        ASSERT_FALSE(messages_.demandes.empty());
        const QString texte = messages_.demandes[0].texte;
        EXPECT_EQ(texte, QString::fromStdString("Le fichier du registre « " + registre + " » n'a pas pu être lu : " +
                                                c.raison + ".\nVeuillez vous assurer que Kalimbor 7 a été correctement installé."));
        EXPECT_EQ(messages_.demandes[0].titre, "Erreur");
        EXPECT_TRUE(f.FinDemandee());
        EXPECT_EQ(std::filesystem::is_fifo(registre), c.tube);
        EXPECT_EQ(std::filesystem::is_directory(registre), !c.tube);
    }
}

// The folder the tool was started from is gone before it starts (the log goes there): the log
// is not written, which is said once, and the tool works on; the log never lands at the root of
// the disk.
TEST_F(Fenetre, DossierCourantDisparuJournalNonEcrit) {
    const std::string parti = Chemin("parti");
    std::filesystem::create_directories(parti);
    essais_qt::DossierCourant la(parti);
    std::filesystem::remove(parti);
    std::error_code ec;
    const auto racine = std::filesystem::last_write_time("/Vesperon7.log", ec);
    const bool racineAvant = !ec;
    TFenetreMaj& f = Ouvre();
    ASSERT_EQ(messages_.demandes.size(), 1u);
    const QString texte = messages_.demandes[0].texte;
    EXPECT_EQ(messages_.demandes[0].titre, "Enregistrement impossible");
    EXPECT_TRUE(texte.contains("« Vesperon7.log »")) << texte.toStdString();
    EXPECT_TRUE(texte.contains("Le dossier n'existe plus")) << texte.toStdString();
    EXPECT_TRUE(texte.contains("La mise à jour continue sans journal.")) << texte.toStdString();
    EXPECT_EQ(std::filesystem::exists("/Vesperon7.log"), racineAvant);
    if (racineAvant) {
        EXPECT_EQ(std::filesystem::last_write_time("/Vesperon7.log"), racine);
    }
    Controle<QToolButton>("BoutonMajAuto")->click();
    EXPECT_EQ(Texte("LabelEtape"), "Vérification terminée (5 fichiers)\nMise à jour disponible pour 3 fichiers (0 Ko)");
    EXPECT_EQ(messages_.demandes.size(), 1u);
    (void)f;
}

// Installing from a medium, as the user does it: the drive, then a folder from the browser. A
// folder that holds no update, or that was removed before the click, is refused by a box; the
// page then still offers the drive, the folder and "Lancer la mise à jour", so that another
// folder is chosen at once. Once the checks pass, the page shows the copy alone: no label of the
// choice stays behind, during the copy nor under its result. A file that cannot be put in place
// makes the install incomplete, which the page says; it is made again from the manual page.
TEST_F(Fenetre, InstallationDepuisMediaApresUnDossierRefuse) {
    // A medium made from a complete installation, then this installation made older.
    Pose("Razuvir/a.dwl", "neuf a");
    Pose("Razuvir/b.dwl", "neuf b");
    Pose("c.txt", "neuf c");
    const std::string bon = media_ + "/bon";
    {
        EcranEnregistre ecran;
        vesperon::TCheck source(serveur_, ecran, nullptr, rep_);
        ASSERT_EQ(source.ListeControle(), 0);
        ASSERT_EQ(vesperon::CopieVersMedia(source, bon, int64_t{1} << 40), vesperon::ResultatCopie::Terminee);
    }
    Pose("Razuvir/a.dwl", "vieux a");
    std::filesystem::remove(rep_ + "/c.txt");

    Ouvre();
    auto* lecteurs = Controle<QComboBox>("ComboBox1");
    auto* dossiers = Controle<QComboBox>("ComboBox2");
    // Chooses a row of a list as the user does: its popup opened by a click, keys in it.
    const auto choisit = [](QComboBox* liste, int ligne) {
        QTest::mouseClick(liste, Qt::LeftButton);
        QAbstractItemView* vue = liste->view();
        ASSERT_TRUE(QTest::qWaitFor([&] { return vue->isVisible(); }, 30000));
        QTest::keyClick(vue, Qt::Key_Home);
        for (int i = 0; i < ligne; ++i) QTest::keyClick(vue, Qt::Key_Down);
        QTest::keyClick(vue, Qt::Key_Return);
    };
    const auto pageDeChoix = [&](const std::string& dossier) {
        EXPECT_EQ(Texte("LabelEtape"), "Veuillez indiquer l'emplacement de la mise à jour :");
        for (const char* l : {"LabelBouton1", "LabelBouton2"}) EXPECT_TRUE(Controle<QLabel>(l)->isVisible()) << l;
        EXPECT_TRUE(lecteurs->isVisible());
        EXPECT_TRUE(dossiers->isVisible());
        EXPECT_EQ(dossiers->currentText().toStdString(), dossier);
        EXPECT_TRUE(Bouton(1)->isVisible());
        EXPECT_EQ(Bouton(1)->text(), "Lancer la mise à jour");
        EXPECT_TRUE(Bouton(4)->isVisible());
        EXPECT_EQ(Bouton(4)->text(), "Actualiser");
    };

    Controle<QToolButton>("BoutonMajMedia")->click();
    struct Refus {
        const char* dossier;
        std::function<void(const std::string&)> avantLeClic;
        const char *titre, *texte;
    };
    const Refus refus[] = {
        {"liste_seule", [](const std::string& d) { std::ofstream(d + "/Vesperon7_Check.txt") << "x"; },
         "Pas de mise à jour trouvée", " ne contient pas de mise à jour pour Kalimbor 7 LXD 8."},
        {"parti", [](const std::string& d) { std::filesystem::rename(d, d + "_ailleurs"); }, "Dossier inexistant",
         " a été supprimé. Veuillez sélectionner un autre dossier."},
    };
    bool premier = true;
    for (const Refus& r : refus) {
        SCOPED_TRACE(r.dossier);
        const std::string dossier = media_ + "/" + r.dossier;
        std::filesystem::create_directories(dossier);
        dossierChoisi_ = QString::fromStdString(dossier);
        // The key's drive first (its default folder is missing: the browser opens), then the
        // first row of the folder list, which opens the browser.
        if (premier) choisit(lecteurs, 2);
        else choisit(dossiers, 0);
        premier = false;
        ASSERT_EQ(dossiers->currentText().toStdString(), dossier);
        ASSERT_TRUE(Bouton(1)->isVisible());
        r.avantLeClic(dossier);
        messages_.demandes.clear();
        Bouton(1)->click();  // "Lancer la mise à jour"; the box is answered OK
        ASSERT_EQ(messages_.demandes.size(), 1u);
        EXPECT_EQ(messages_.demandes[0].titre, r.titre);
        EXPECT_EQ(messages_.demandes[0].texte.toStdString(), "Le dossier " + dossier + r.texte);
        pageDeChoix(dossier);
        Capture((std::string("installation_media_refusee_") + r.dossier).c_str());
    }

    // Another folder, whose last file cannot be put in place: the result says so, alone.
    std::filesystem::create_directories(rep_ + "/c.txt/occupe");
    dossierChoisi_ = QString::fromStdString(bon);
    choisit(dossiers, 0);
    ASSERT_EQ(dossiers->currentText().toStdString(), bon);
    messages_.demandes.clear();
    Bouton(1)->click();
    ASSERT_EQ(messages_.demandes.size(), 1u);
    EXPECT_EQ(Texte("LabelEtape"), "La mise à jour depuis le média est incomplète : relancez-la.");
    EXPECT_EQ(Contenu("Razuvir/a.dwl"), "neuf a");  // installed before the failure
    const auto seulLeResultat = [&] {
        EXPECT_TRUE(Entier(Controle<QLabel>("LabelEtape")));
        for (const char* l : {"LabelBouton1", "LabelBouton2", "LabelBouton3", "LabelBouton4"})
            EXPECT_FALSE(Controle<QLabel>(l)->isVisible()) << l;
        EXPECT_FALSE(lecteurs->isVisible());
        EXPECT_FALSE(dossiers->isVisible());
        EXPECT_FALSE(Bouton(4)->isVisible());
    };
    seulLeResultat();
    EXPECT_FALSE(Bouton(1)->isVisible());
    Capture("installation_media_incomplete");

    // Made again from the manual page, the key's default folder missing: the browser again.
    std::filesystem::remove_all(rep_ + "/c.txt");
    Controle<QToolButton>("BoutonMajMedia")->click();
    choisit(lecteurs, 2);
    ASSERT_EQ(dossiers->currentText().toStdString(), bon);
    Bouton(1)->click();
    EXPECT_EQ(Texte("LabelEtape"), "Votre version de Kalimbor 7 LXD 8 est maintenant à jour !");
    EXPECT_EQ(Contenu("c.txt"), "neuf c");
    seulLeResultat();
    EXPECT_EQ(Bouton(1)->text(), "Lancer Kalimbor");
    Capture("installation_media_terminee");

    // The folder named on the command line is gone: after the box, the manual page.
    fenetre_.reset();
    messages_.demandes.clear();
    Ouvre({"-majmanuelle", "-media=" + media_, "-mediarep=parti", "-waitmutex"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages_.demandes.empty(); }, 30000));
    EXPECT_EQ(messages_.demandes[0].titre, "Dossier inexistant");
    EXPECT_EQ(Texte("LabelEtape"), "Veuillez indiquer l'emplacement de la mise à jour :");
    EXPECT_TRUE(Controle<QComboBox>("ComboBox1")->isVisible());
    EXPECT_TRUE(Bouton(4)->isVisible());
}

TEST_F(Fenetre, FenetresAnnexesEtFermeture) {
    TFenetreMaj& f = Ouvre();
    Pose("_Vesperon7", "reste");
    essais_qt::GardeModale garde;
    essais_qt::PendantModal([this] {
        auto* h = dynamic_cast<vesperon::TFenetreHistorique*>(QApplication::activeModalWidget());
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->windowTitle(), "Historique des mises à jour de Kalimbor 7 LXD 8");
        EXPECT_EQ(h->RichEditHistorique()->toPlainText(), "Erreur : Le fichier Vesperon7.rtf n'a pas été trouvé.");
        h->accept();
    });
    f.Historiquedesmodifications1Click();
    Pose("Vesperon7.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Version 7.1\\par Liste mise \\'e0 jour.}");
    essais_qt::PendantModal([] {
        auto* h = dynamic_cast<vesperon::TFenetreHistorique*>(QApplication::activeModalWidget());
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->RichEditHistorique()->toPlainText(), "Version 7.1\nListe mise à jour.");
        h->grab().save(QStringLiteral(KB_CAPTURES) + "/historique.png");
        h->accept();
    });
    f.Historiquedesmodifications1Click();
    // A file far larger than any notes the launcher keeps is not read.
    std::filesystem::resize_file(rep_ + "/Vesperon7.rtf", (uint64_t{16} << 20) + 1);  // holes: no disk used
    essais_qt::PendantModal([] {
        auto* h = dynamic_cast<vesperon::TFenetreHistorique*>(QApplication::activeModalWidget());
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->RichEditHistorique()->toPlainText(),
                  "Erreur : Le fichier Vesperon7.rtf est bien trop gros pour un historique (plus de 16 Mo).");
        h->accept();
    });
    f.Historiquedesmodifications1Click();
    essais_qt::PendantModal([this] {
        auto* d = dynamic_cast<vesperon::TFenetreDiagnostic*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(d->TabDiagnostic()->rowCount(), 8);
        EXPECT_EQ(d->TabDiagnostic()->item(7, 0)->text(), "Registre : Clé RepInstall");
        EXPECT_EQ(d->TabDiagnostic()->item(7, 1)->text().toStdString(), rep_);
        // The machine's address and name, as Qt's own lookup of the host name finds them.
        QString ip, hote;
        const QHostInfo info = QHostInfo::fromName(QHostInfo::localHostName());
        if (info.error() == QHostInfo::NoError) {
            hote = info.hostName();
            for (const QHostAddress& a : info.addresses())
                if (a.protocol() == QAbstractSocket::IPv4Protocol) {
                    ip = a.toString();
                    break;
                }
        }
        EXPECT_EQ(d->TabDiagnostic()->item(5, 1)->text().trimmed(), ip);
        EXPECT_EQ(d->TabDiagnostic()->item(6, 1)->text().trimmed(), hote);
        d->grab().save(QStringLiteral(KB_CAPTURES) + "/diagnostic.png");
        d->accept();
    });
    // By the keyboard: Alt+F opens the "Fichier" menu, D its "Diagnostic".
    QApplication::setActiveWindow(&f);
    QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &f, Qt::Key_F, Qt::AltModifier);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr) << "Alt+F n'ouvre pas le menu Fichier";
    QTest::keyClick(menu, Qt::Key_D);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    essais_qt::PendantModal([] {
        auto* a = dynamic_cast<vesperon::TAProposMaj*>(QApplication::activeModalWidget());
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->findChild<QLabel*>("Version")->text().startsWith("Version n° "));
        // The link to the publisher's page of the configured server, its address whole.
        auto* lien = a->findChild<QLabel*>("LienVrel");
        ASSERT_NE(lien, nullptr);
        EXPECT_TRUE(lien->text().startsWith("https://") && lien->text().endsWith("/kalimbor.php")) << lien->text().toStdString();
        EXPECT_GE(lien->contentsRect().width(), lien->fontMetrics().horizontalAdvance(lien->text()));
        a->grab().save(QStringLiteral(KB_CAPTURES) + "/a_propos.png");
        a->reject();
    });
    f.Apropos1Click();

    f.close();
    EXPECT_FALSE(Existe("_Vesperon7"));
}

// A server that trickles: the "Annuler" button, the one control that answers during the
// wait, ends the download; closing the window during another one cancels it too and the
// window closes once the download has stopped. No temporary file is left.
TEST_F(Fenetre, AnnulerEtFermerPendantUnTelechargement) {
    essais_qt::ServeurHttpEssai serveur;
    const std::string contenu(5000, 'g');
    serveur.Repond(QString::fromUtf8(vesperon::kPageOk.data()), {200, "OK"});
    serveur.Repond(QString::fromUtf8(vesperon::kPageMaintenance.data()), {200, ""});
    serveur.Repond(QString::fromUtf8(vesperon::kPageTampon.data()), {200, "202612121900"});
    serveur.Repond(QString::fromUtf8(vesperon::kPageListe.data()),
                   {200, QByteArray::fromStdString(Ligne("Vesperon7.exe", "outil") + Ligne("goutte.bin", contenu))});
    serveur.Repond(QString::fromStdString(vesperon::CheminServeurFichier("goutte.bin")),
                   {200, QByteArray::fromStdString(contenu), 1, 10, -1});
    TFenetreMaj& f = Ouvre({}, std::make_unique<vesperon::TransportHttp>(serveur.Url("/").toString().toStdString()));
    auto* annuler = Controle<QPushButton>("BoutonAnnuler");
    EXPECT_FALSE(annuler->isVisible());
    // The network module comes with the first request, not with the window.
    EXPECT_FALSE(essais::BibliothequeChargee("libplateforme_client_http.so")) << "module réseau chargé avant la requête";
    Controle<QToolButton>("BoutonMajAuto")->click();
    ASSERT_EQ(Texte("LabelEtape"), "Vérification terminée (2 fichiers)\nMise à jour disponible pour 1 fichiers (4 Ko)");
    EXPECT_TRUE(essais::BibliothequeChargee("libplateforme_client_http.so"));

    // Once the file's first bytes are in, a click on "Annuler", as the user makes it.
    QTimer guetteur;
    QObject::connect(&guetteur, &QTimer::timeout, [&] {
        if (!annuler->isVisible() || f.findChild<QProgressBar*>("BarreTotale") == nullptr ||
            serveur.OctetsEnvoyes() == 0)
            return;
        guetteur.stop();
        Capture("telechargement_annulable");
        QTest::mouseClick(annuler, Qt::LeftButton);
    });
    guetteur.start(0);
    Bouton(1)->click();  // "Mise à jour complète"
    EXPECT_FALSE(guetteur.isActive());
    EXPECT_EQ(Texte("LabelEtape"), "Le téléchargement a été annulé. Les fichiers déjà installés sont conservés.");
    EXPECT_FALSE(annuler->isVisible());
    EXPECT_FALSE(Existe("goutte.bin"));
    EXPECT_EQ(plateforme::FichierIni(rep_ + "/Kalimbor.ini").LitChaine("Vesperon", "DerniereVerif", "-"), "-");
    Capture("telechargement_annule");

    // Closed during the download.
    Controle<QToolButton>("BoutonMajAuto")->click();
    bool fermee = true;
    QObject::connect(&guetteur, &QTimer::timeout, [&] {
        if (f.findChild<QProgressBar*>("BarreTotale") == nullptr) return;
        guetteur.stop();
        fermee = f.close();
    });
    guetteur.start(0);
    Bouton(1)->click();
    EXPECT_FALSE(fermee);  // not in the middle of the download
    QTRY_VERIFY_WITH_TIMEOUT(!f.isVisible(), 30000);
    for (const auto& e : std::filesystem::recursive_directory_iterator(rep_))
        EXPECT_FALSE(vesperon::EstTemporaire(e.path().filename().string())) << e.path();
    EXPECT_FALSE(Existe("goutte.bin"));
}

// "Fichier > Quitter" while the server is waited for (a check list that never comes): the menu
// answers, its "Quitter" ends the request and the window closes, with no box; the other
// commands of the menu wait for the flow.
TEST_F(Fenetre, QuitterPendantUneAttente) {
    essais_qt::ServeurHttpEssai serveur;
    serveur.Repond(QString::fromUtf8(vesperon::kPageOk.data()), {200, "OK"});
    essais_qt::ReponseEssai muet;
    muet.muet = true;
    serveur.Repond(QString::fromUtf8(vesperon::kPageListe.data()), muet);
    TFenetreMaj& f = Ouvre({}, std::make_unique<vesperon::TransportHttp>(serveur.Url("/").toString().toStdString(), 600000,
                                                                       600000));
    auto* barre = f.menuBar();
    bool diagnosticGrise = false;
    QTimer guetteur;
    QObject::connect(&guetteur, &QTimer::timeout, [&] {
        if (serveur.requetes().size() < 2 || !Controle<QPushButton>("BoutonAnnuler")->isVisible()) return;
        guetteur.stop();
        QAction* fichier = barre->actions().at(0);
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(fichier).center());
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "le menu Fichier ne s'ouvre pas pendant l'attente";
        diagnosticGrise = !menu->actions().at(0)->isEnabled();
        QTest::keyClick(menu, Qt::Key_Q);
    });
    guetteur.start(0);
    const size_t avant = messages_.demandes.size();
    Controle<QToolButton>("BoutonMajAuto")->click();
    EXPECT_FALSE(guetteur.isActive());
    EXPECT_TRUE(diagnosticGrise);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.isVisible(); }, 30000)) << "la fenêtre reste ouverte";
    EXPECT_EQ(messages_.demandes.size(), avant);  // no box on the way out
}

// The box of a failed download stands alone: the "Annuler" button, shown during the download,
// is not left drawn behind it; it is gone once the download has ended.
TEST_F(Fenetre, PasDAnnulerDerriereUneBoiteDErreur) {
    serveur_.reponses.erase(vesperon::CheminServeurFichier("c.txt"));  // 404
    Ouvre({"-relance"});
    auto* annuler = Controle<QPushButton>("BoutonAnnuler");
    struct Guet : plateforme::qt::ServiceMessages {
        QPushButton* bouton = nullptr;
        std::vector<bool> visible;
        QMessageBox::StandardButton Affiche(const plateforme::qt::DemandeMessage&) override {
            visible.push_back(bouton->isVisible());
            return QMessageBox::Ok;
        }
    } guet;
    guet.bouton = annuler;
    Controle<QToolButton>("BoutonMajAuto")->click();
    bool vuPendant = false;
    pendantTelechargement_ = [&] { vuPendant = annuler->isVisible(); };
    plateforme::qt::FixeServiceMessages(&guet);
    Bouton(1)->click();  // "Mise à jour complète": c.txt is not on the server
    plateforme::qt::FixeServiceMessages(&messages_);
    EXPECT_TRUE(vuPendant);
    ASSERT_EQ(guet.visible.size(), 1u);
    EXPECT_FALSE(guet.visible[0]) << "« Annuler » derrière la boîte d'erreur";
    EXPECT_FALSE(annuler->isVisible());
    EXPECT_TRUE(Texte("LabelEtape").startsWith("Erreur lors de la mise à jour complète"));
}

// A failed connection shows its four lines whole; an empty list does not leave "Connexion
// établie !" on screen; a list whose only new row escapes says so, and no check date is noted.
TEST_F(Fenetre, TextesDesEchecs) {
    serveur_.reponses[std::string(vesperon::kPageOk)] = Coupure(vesperon::Echec::Socket, 10060);
    Pose("Razuvir/.a.dwl.vesperon-Ab12Cd", "reste d'un téléchargement interrompu");
    TFenetreMaj& f = Ouvre();
    EXPECT_FALSE(Existe("Razuvir/.a.dwl.vesperon-Ab12Cd"));  // removed at start
    Controle<QToolButton>("BoutonMajAuto")->click();
    EXPECT_EQ(Texte("LabelEtape"),
              "La connexion au serveur a échoué.\nVérifiez que vous êtes bien connecté à Internet !\n\n(Code erreur n°10060)");
    EXPECT_TRUE(Entier(Controle<QLabel>("LabelEtape")));
    Capture("connexion_echouee");

    serveur_.reponses[std::string(vesperon::kPageOk)] = Ok("OK");
    serveur_.reponses[std::string(vesperon::kPageListe)] = Ok("");
    Controle<QToolButton>("BoutonMajAuto")->click();
    EXPECT_EQ(Texte("LabelEtape"), "La liste de contrôle est vide : la mise à jour est impossible.");
    serveur_.reponses[std::string(vesperon::kPageListe)] = Ok("a,b,c\r\n");
    Controle<QToolButton>("BoutonMajAuto")->click();
    EXPECT_EQ(Texte("LabelEtape"), "La liste de contrôle a été refusée : la mise à jour est impossible.");

    // A trailing empty field and a final empty line are what the publisher's tools write.
    serveur_.reponses[std::string(vesperon::kPageListe)] =
        Ok(Ligne("Vesperon7.exe", "outil") + "..\\evil1.txt,4," + Sha1("mal") + ",SHA1,,0,\r\n\r\n");
    serveur_.reponses[std::string(vesperon::kPageMaintenance)] = Ok("DEL,x,\r\n");
    const size_t avant = messages_.demandes.size();
    Controle<QToolButton>("BoutonMajAuto")->click();
    ASSERT_EQ(messages_.demandes.size(), avant + 1);
    EXPECT_EQ(messages_.demandes.back().texte,
              "Des chemins de la liste de contrôle ont été refusés : ces fichiers ne seront pas mis à jour.\n"
              "..\\evil1.txt (remontée vers le dossier parent (..))");
    EXPECT_EQ(Texte("LabelEtape"),
              "Vérification terminée (2 fichiers)\nLa mise à jour est incomplète : 1 chemin(s) refusé(s) dans les listes du "
              "serveur.");
    EXPECT_TRUE(Entier(Controle<QLabel>("LabelEtape")));
    EXPECT_EQ(plateforme::FichierIni(rep_ + "/Kalimbor.ini").LitChaine("Vesperon", "DerniereVerif", "-"), "-");
    Capture("chemin_refuse");

    // After a look at the medium page, a failed connection: the bar does not cover its message.
    Controle<QToolButton>("BoutonMajMedia")->click();
    serveur_.reponses[std::string(vesperon::kPageOk)] = Coupure(vesperon::Echec::Socket, 10060);
    Controle<QToolButton>("BoutonMajAuto")->click();
    EXPECT_TRUE(Texte("LabelEtape").startsWith("La connexion au serveur a échoué."));
    auto* barre = Controle<QProgressBar>("ProgressBar1");
    EXPECT_FALSE(barre->isVisible() && barre->geometry().intersects(Controle<QLabel>("LabelEtape")->geometry()))
        << "barre " << barre->geometry().x() << "," << barre->geometry().y() << " texte "
        << Controle<QLabel>("LabelEtape")->x() << "," << Controle<QLabel>("LabelEtape")->y();
    Capture("connexion_echouee_apres_media");
    (void)f;
}

// The Diagnostic and "A propos" windows have fixed contents: the window manager is told that their
// size is fixed, so that it draws no resizing border (a larger window only showed an empty band
// beside the grid) and offers no maximise button; the grid shows every value whole, an install
// folder deep in a user's documents included (it was cut at the grid's edge).
TEST_F(Fenetre, DiagnosticEtAProposEntiersEtDeTailleFixe) {
    const std::string profond = Chemin("Documents/Jeux de lettres/Kalimbor 7 LXD 8");
    std::filesystem::create_directories(profond);
    EcranEnregistre ecran;
    vesperon::TCheck check(serveur_, ecran, nullptr, profond);
    vesperon::TFenetreDiagnostic diagnostic(check, nullptr);
    vesperon::TAProposMaj apropos(nullptr, "https://www.vrel.example/kalimbor.php");
    for (QDialog* d : std::initializer_list<QDialog*>{&diagnostic, &apropos}) {
        SCOPED_TRACE(d->objectName().toStdString());
        d->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d, 30000));
        EXPECT_EQ(d->windowHandle()->minimumSize(), d->windowHandle()->maximumSize());
        const QSize taille = d->size();
        d->resize(taille + QSize(200, 150));
        EXPECT_EQ(d->size(), taille);
        EXPECT_EQ(essais_qt::TextesCoupes(d), QStringList());
    }
    auto* grille = diagnostic.TabDiagnostic();
    EXPECT_EQ(grille->item(7, 1)->text().toStdString(), profond);
    EXPECT_EQ(essais_qt::CasesCoupees(grille), QStringList());
    diagnostic.grab().save(QStringLiteral(KB_CAPTURES) + "/diagnostic_dossier_profond.png");
}

TEST(Diagnostic, HuitLignesCoupeesAuPremierEgal) {
    vesperon::FaitsSysteme faits;
    faits.systeme = "Debian GNU/Linux 12";
    faits.nomMachine = "un-nom-bien-trop-long";
    faits.largeurEcran = 1920;
    faits.hauteurEcran = 1080;
    faits.ramTotale = int64_t{16} << 30;
    faits.adresseIp = "192.168.1.2";
    faits.repInstall = "/opt/a=b";
    const auto l = vesperon::LignesDiagnostic(faits);
    ASSERT_EQ(l.size(), 8u);
    EXPECT_EQ(l[1].second, " un-nom-bien-tro");
    EXPECT_EQ(l[2].second, " 1920*1080");
    EXPECT_EQ(l[3].second, " 16384 Mo");
    EXPECT_EQ(l[7].first, "Registre : Clé RepInstall ");
    EXPECT_EQ(l[7].second, " /opt/a=b");
}

}  // namespace
