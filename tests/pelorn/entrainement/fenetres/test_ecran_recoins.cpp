// The trainer's less travelled roads on a real display (Xvfb with openbox), by real X keys and
// clicks, each seen on the screen (pictures in the build folder):
//  - started while the update tool runs: its message, answered by Enter, and no main window;
//  - "Nettoie le fichier" in the personal files window, confirmed by its question's "Oui";
//  - a personal file deleted, chosen in its list by keys and confirmed;
//  - the colour of the letters changed through the colour dialog ("Personnalisée");
//  - the wait window of a prolongements search, at the first hover of a found solution;
//  - a file dialog opened while the confirmation of an option change is up: the dialog is the
//    topmost window and takes the keys, the confirmation comes back above the main window after;
//  - a personal file that cannot be read (a named pipe, a refused read), chosen or previewed: told,
//    and the file in use keeps its place and its draws; Enter after its box chooses nothing; a file
//    far too large (2 GiB, 50 MiB) refused the same way, without being read;
//  - F3 and F4 typed on every tab: they act on the training tab only;
//  - the definitions file of the word numbers a named pipe or a folder (told once, after the draw
//    in play) or missing (told never), met by hovering found solutions; the file of invariable
//    marks a named pipe, a folder or of a size that is no whole number of records (told the same
//    way) or missing (told never), met as each draw starts.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QColorDialog>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "pelorn/entrainement/fenetres/confirmation_options.h"
#include "pelorn/entrainement/fenetres/demarrage.h"
#include "pelorn/entrainement/fenetres/ecran.h"
#include "pelorn/entrainement/reglages.h"
#include "plateforme/mutex.h"
#include "plateforme/qt/langue.h"
#include "plateforme/qt/noms_sons.h"
#include "plateforme/qt/places.h"
#include "tests/outils/aides_essais.h"
#include "tests/pelorn/entrainement/fenetres/ecran_x11.h"
#include "tests/pelorn/entrainement/fenetres/seance_x11.h"
#include "tests/pelorn/entrainement/fixture_pelorn.h"
#include "tests/plateforme/qt/aides_qt.h"
#include "tests/plateforme/qt/pile_x11.h"
#include "tests/plateforme/echec_ecriture.h"

using namespace pelorn;
using namespace essais_pelorn_x11;

namespace {

void Capture(const char* nom) { essais_pelorn_x11::Capture(QStringLiteral("recoins_%1").arg(QString::fromUtf8(nom))); }

// The first visible X window whose title matches `titre` (xdotool), empty when none.
QString FenetreX(const QString& titre) {
    QProcess p;
    p.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), titre});
    p.waitForFinished(30000);
    return QString::fromLatin1(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).value(0);
}

template <class T>
T* Modale(const char* nom = nullptr) {
    auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
    if (w == nullptr || !Active(w) || (nom != nullptr && w->objectName() != QLatin1String(nom))) return nullptr;
    return w;
}

// The question of a message box answered by its "Oui" button's key.
ReponseModale OuiALaQuestion(const char* capture) {
    return ReponseModale([] { return Modale<QMessageBox>() != nullptr; }, [capture] {
        Capture(capture);
        Touches({"alt+o"});
    });
}

// A row of a tree clicked where it shows.
void CliqueLigne(QTreeWidget* t, const QString& texte) {
    const QList<QTreeWidgetItem*> l = t->findItems(texte, Qt::MatchExactly);
    ASSERT_EQ(l.size(), 1) << texte.toStdString();
    CliqueEn(t->viewport()->mapToGlobal(t->visualItemRect(l[0]).center()));
}

// Sees every event of the application, without changing any.
class Espion : public QObject {
public:
    explicit Espion(std::function<void(QObject*, QEvent*)> f) : f_(std::move(f)) { qApp->installEventFilter(this); }
    ~Espion() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        f_(o, e);
        return false;
    }

private:
    std::function<void(QObject*, QEvent*)> f_;
};

// A control of the options panel, its page shown first by a click on the page's tab.
QWidget* PageDe(TEcran& e, QWidget* w) {
    auto* pages = C<QTabWidget>(e, "OngletsOptions");
    for (int i = 0; pages != nullptr && i < pages->count() && !w->isVisible(); ++i)
        if (pages->widget(i)->isAncestorOf(w)) {
            CliqueEn(pages->tabBar()->mapToGlobal(pages->tabBar()->tabRect(i).center()));
            Attends([w] { return w->isVisible(); }, 30000);
        }
    return w;
}

using essais_qt::Pile;
using essais_qt::Rang;

void Onglet(TEcran& e, int i) {
    auto* onglets = C<QTabWidget>(e, "Onglet");
    QTabBar* barre = onglets->tabBar();
    CliqueEn(barre->mapToGlobal(barre->tabRect(i).center()));
    ASSERT_TRUE(Attends([onglets, i] { return onglets->currentIndex() == i; })) << "onglet " << i;
}

}  // namespace

// Started while the update tool holds its mutex: the program says so and ends, with no window.
TEST(EcranRecoins, RefuseDeDemarrerPendantLaMiseAJour) {
    essais_qt::Application();
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    essais::DossierTemporaire dossier;
    bool pris = false;
    const auto maj = plateforme::MutexNomme::Cree(kMutexMiseAJour, pris);
    ASSERT_NE(maj, nullptr) << "le verrou de la mise à jour";
    QProcess pelorn;
    pelorn.setWorkingDirectory(QString::fromStdString(dossier.Chemin()));
    pelorn.setProcessChannelMode(QProcess::MergedChannels);
    pelorn.start(QStringLiteral(KB_PELORN), {});
    ASSERT_TRUE(pelorn.waitForStarted(30000));
    // Its title matched without its accented letter, whatever the encoding of the window's name.
    QString boite;
    QElapsedTimer duree;
    duree.start();
    while ((boite = FenetreX(QStringLiteral("jour en cours$"))).isEmpty() && duree.elapsed() < 60000) QTest::qWait(100);
    ASSERT_FALSE(boite.isEmpty()) << "pas de message de la mise à jour";
    Capture("01_mise_a_jour_en_cours");
    EXPECT_TRUE(FenetreX(QStringLiteral("^Pelorn ")).isEmpty()) << "la fenêtre principale est venue";
    Xdo({"windowactivate", "--sync", boite});
    Touches({"Return"});
    ASSERT_TRUE(pelorn.waitForFinished(30000)) << "Pelorn ne s'est pas arrêté";
    EXPECT_EQ(pelorn.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(pelorn.exitCode(), 0) << pelorn.readAll().toStdString();
}

TEST(EcranRecoins, FichiersPersonnelsCouleurEtAttente) {
    // As the program: Qt's own buttons and dialogs in French ("&Oui", "&Non").
    SeanceX11 seance;
    ASSERT_TRUE(SeanceX11::SurX11());
    essais_pelorn::InstallFixture& f = seance.f;
    essais_pelorn::PrepareSeance(f, {"AEIMR"}, 0, 5, 5, [](BlocParametres& b) {
        b.FixeOctet(champ::SansInfoTirage, 0);
        b.FixeOctet(champ::InfoSolutions, 1);
        b.FixeEntier(champ::NbPossibles, 1);
    });
    // Two personal files: one with lines to clean (a word in lower case, a one-letter line).
    const std::filesystem::path perso = f / "Trivo/Perso";
    std::filesystem::create_directories(perso);
    ASSERT_TRUE(EcritListe((perso / "Mots.txt").string(), {"MAIRE", "ramie", "AIMER", "X"}));
    ASSERT_TRUE(EcritListe((perso / "Vieux.txt").string(), {"AIMER"}));
    essais_qt::GardeModale garde(600000);
    std::unique_ptr<TEcran> ecran = seance.Lance();
    ASSERT_NE(ecran, nullptr);
    TEcran& e = *ecran;

    // 1. The personal files window: a file chosen, cleaned after the question, then closed.
    {
        ReponseModale nettoie([] { return Modale<QDialog>("Ouvre") != nullptr; }, [] {
            QDialog* ouvre = Modale<QDialog>("Ouvre");
            CliqueLigne(C<QTreeWidget>(*ouvre, "ListOuvre"), QStringLiteral("Mots"));
            auto* bouton = C<QPushButton>(*ouvre, "BNettoie");
            ASSERT_TRUE(Attends([bouton] { return bouton->isEnabled(); })) << "rien à nettoyer";
            Capture("02_fichier_a_nettoyer");
            ReponseModale oui = OuiALaQuestion("03_question_nettoyage");
            Clique(bouton);
            ASSERT_TRUE(Attends([&oui, bouton] { return oui.Faite() && !bouton->isEnabled(); })) << "pas nettoyé";
            Capture("04_fichier_nettoye");
            Clique(C(*ouvre, "BFerme"));
        });
        // The personal files are a source of draws: chosen, the confirmation window comes up and
        // the button opens their window.
        Clique(PageDe(e, C(e, "RBSource4")));
        ASSERT_TRUE(Attends([&e] { return e.OKDlg()->isVisible(); })) << "pas de confirmation";
        Clique(C(e, "SBPerso"));
        ASSERT_TRUE(Attends([&] { return nettoie.Faite() && QApplication::activeModalWidget() == nullptr; }));
        ListeTirages lignes;
        ASSERT_TRUE(LitListe((perso / "Mots.txt").string(), lignes));
        EXPECT_EQ(lignes, (ListeTirages{"MAIRE", "AIMER"}));
        // The option change is left as it was.
        TOKDlg* dlg = e.OKDlg();
        ASSERT_TRUE(MontreeEtCadree(dlg, "confirmation"))
            << "la confirmation n'est pas revenue";
        // Where the program has it, its place handled, before a click aims at its button.
        ASSERT_TRUE(essais_qt::AttendsPosee(*dlg));
        ASSERT_TRUE(essais_qt::XTraite(*dlg));
        Clique(e.OKDlg()->CancelBtn);
        ASSERT_TRUE(Attends([&e] { return !e.OKDlg()->isVisible(); }));
    }

    // 2. A personal file deleted: chosen in the list by keys, the deletion confirmed.
    {
        ReponseModale choix([] { return Modale<QInputDialog>("ChoixSupPerso") != nullptr; }, [] {
            auto* d = Modale<QInputDialog>("ChoixSupPerso");
            for (int i = 0; i < 4 && d->textValue() != QStringLiteral("Vieux.txt"); ++i) {
                Touches({"Down"});
                // The key handled before the choice is read and another key is sent.
                ASSERT_TRUE(essais_qt::XTraite(*d));
            }
            EXPECT_EQ(d->textValue(), QStringLiteral("Vieux.txt"));
            Capture("05_fichier_a_supprimer");
            Touches({"Return"});
        });
        ReponseModale oui = OuiALaQuestion("06_question_suppression");
        Clique(PageDe(e, C(e, "SBSupPerso")));
        ASSERT_TRUE(Attends([&] { return choix.Faite() && oui.Faite() && QApplication::activeModalWidget() == nullptr; }));
        EXPECT_FALSE(std::filesystem::exists(perso / "Vieux.txt")) << "le fichier est resté";
        EXPECT_TRUE(std::filesystem::exists(perso / "Mots.txt"));
    }

    // 3. The colour of the letters: "Personnalisée", then the colour dialog given red by its
    // HTML field and Enter.
    {
        Onglet(e, 2);
        auto* couleurs = C<QComboBox>(e, "ColorL");
        ReponseModale rouge([] { return Modale<QColorDialog>() != nullptr; }, [] {
            auto* d = Modale<QColorDialog>();
            QLineEdit* html = nullptr;
            for (QLineEdit* l : d->findChildren<QLineEdit*>())
                if (l->text().startsWith(QLatin1Char('#'))) html = l;
            ASSERT_NE(html, nullptr);
            Clique(html);
            Touches({"ctrl+a"});
            Tape("#ff0000");
            Capture("07_dialogue_couleur");
            Touches({"Return"});
        });
        Clique(couleurs);
        // The list open, holding the keys, before they are sent.
        ASSERT_TRUE(Attends([] { return QApplication::activePopupWidget() != nullptr && QApplication::activePopupWidget()->isVisible(); }))
            << "la liste des couleurs ne s'est pas ouverte";
        ASSERT_TRUE(essais_qt::XTraite(*QApplication::activePopupWidget()));
        Touches({"End", "Return"});
        ASSERT_TRUE(Attends([&] { return rouge.Faite() && QApplication::activeModalWidget() == nullptr; }));
        EXPECT_EQ(static_cast<uint32_t>(e.Parametres().bloc.Entier(champ::Couleur)) & 0xFFFFFFu, 0x0000FFu) << "pas de rouge";
        Onglet(e, 0);
    }

    // 4. A draw found, then its first solution hovered: the prolongements are searched behind
    // their wait window.
    {
        QString attente;
        Espion vu([&attente](QObject* o, QEvent* ev) {
            if (ev->type() != QEvent::Show || o->objectName() != QStringLiteral("AttenteProl") || !attente.isEmpty()) return;
            auto* w = static_cast<QLabel*>(o);
            attente = w->text();
            QDir().mkpath(QStringLiteral(CAPTURES));
            EXPECT_TRUE(w->grab().save(QStringLiteral(CAPTURES "/recoins_09_attente_prolongements.png")));
        });
        Touches({"F5"});
        ASSERT_TRUE(Attends([&] { return e.Cycle().EnCours(); }));
        for (const Solution& s : e.Cycle().Solutions().solutions) Tape(Minuscules(s.mot));
        ASSERT_TRUE(Attends([&] { return !e.Cycle().EnCours(); })) << "mots non trouvés";
        Capture("08_tirage_trouve_en_rouge");
        QWidget* solution = C(e, "PanS1");
        const QPoint centre = solution->mapToGlobal(solution->rect().center());
        Pointe(centre - QPoint(3, 0));
        Pointe(centre);
        ASSERT_TRUE(Attends([&attente] { return !attente.isEmpty(); })) << "pas de fenêtre d'attente";
        EXPECT_EQ(attente, QStringLiteral("Recherche des prolongements"));
        EXPECT_TRUE(Attends([&e] { return e.findChild<QWidget*>(QStringLiteral("AttenteProl")) == nullptr; })) << "l'attente reste";
    }
    Touches({"alt+F4"});
    ASSERT_TRUE(Attends([&e] { return !e.isVisible(); })) << "Alt+F4 n'a pas fermé la fenêtre";
}

// The confirmation of an option change stays above the main window, but a file dialog opened
// meanwhile (the research tab's "Sauver") comes above it: the topmost window, which takes the
// typed name. Once the dialog has closed, the confirmation is back above the main window.
TEST(EcranRecoins, LeDialogueDeFichierPasseDevantLaConfirmation) {
    SeanceX11 seance;
    ASSERT_TRUE(SeanceX11::SurX11());
    essais_pelorn::InstallFixture& f = seance.f;
    essais_pelorn::PrepareSeance(f, {"AEIMR"}, 0, 5, 5, [](BlocParametres& b) { b.FixeEntier(champ::NbPossibles, 1); });
    std::filesystem::create_directories(f / "Fichiers TXT");
    std::filesystem::create_directories(f / "Trivo/Perso");
    ASSERT_TRUE(EcritListe(f / "Trivo/Perso/Mots.txt", {"MAIRE"}));
    essais_qt::GardeModale garde(300000);
    std::unique_ptr<TEcran> ecran = seance.Lance();
    ASSERT_NE(ecran, nullptr);
    TEcran& e = *ecran;
    TOKDlg* dlg = e.OKDlg();
    const auto confirmationSurLaFenetre = [&] {
        return Attends([&] {
            const std::vector<WId> pile = Pile();
            return dlg->isVisible() && dlg->frameGeometry() != dlg->geometry() && Rang(pile, &e) >= 0 &&
                   Rang(pile, dlg) > Rang(pile, &e);
        }, 30000);
    };

    Clique(PageDe(e, C(e, "RBSource4")));
    ASSERT_TRUE(confirmationSurLaFenetre()) << "la confirmation n'est pas au-dessus de la fenêtre";
    Onglet(e, 1);
    Tape("aimer");
    Touches({"Return"});
    auto* sauve = C<QPushButton>(e, "SBSauve");
    ASSERT_TRUE(Attends([sauve] { return sauve->isEnabled(); })) << "pas de recherche";
    ASSERT_TRUE(dlg->isVisible());
    Capture("10_confirmation_et_recherche");

    bool dessus = false;
    ReponseModale nom([] { return Modale<QFileDialog>("SaveTxt") != nullptr; }, [&] {
        auto* d = Modale<QFileDialog>("SaveTxt");
        dessus = Attends([d] { return !Pile().empty() && Pile().back() == d->winId(); }, 30000);
        const std::vector<WId> pile = Pile();
        Capture("11_dialogue_de_fichier");
        EXPECT_TRUE(dessus) << "le dialogue de fichier n'est pas la fenêtre du dessus";
        EXPECT_LT(Rang(pile, dlg), Rang(pile, d)) << "la confirmation couvre le dialogue";
        // (Qt's list of proposed names, filled late by a thread, could take the keys from the question.)
        auto* champ = C<QLineEdit>(*d, "fileNameEdit");
        champ->setCompleter(nullptr);
        Touches({"ctrl+a"});
        Tape("Dessus");
        Touches({"Return"});
    });
    ReponseModale oui = OuiALaQuestion("12_question_mise_en_forme");
    Clique(sauve);
    ASSERT_TRUE(Attends([&] { return nom.Faite() && oui.Faite() && QApplication::activeModalWidget() == nullptr; }));
    EXPECT_TRUE(dessus);
    EXPECT_TRUE(std::filesystem::exists(f / "Fichiers TXT/Dessus.TXT")) << "le nom tapé n'est pas allé au dialogue";
    EXPECT_TRUE(confirmationSurLaFenetre()) << "la confirmation n'est pas revenue au-dessus de la fenêtre";
    Capture("13_confirmation_revenue");
    Clique(dlg->CancelBtn);
    ASSERT_TRUE(Attends([dlg] { return !dlg->isVisible(); }));
    Touches({"alt+F4"});
    ASSERT_TRUE(Attends([&e] { return !e.isVisible(); })) << "Alt+F4 n'a pas fermé la fenêtre";
}

namespace {

// A session drawing from the personal file Trivo/Perso/Mots.txt (MAIRE, AIMER), with Verrou.txt
// (RAMIE) beside it; the folder, or empty when a file could not be written.
std::filesystem::path SeanceSurFichiersPerso(essais_pelorn::InstallFixture& f) {
    essais_pelorn::PrepareSeance(f, {"AEIMR"}, 0, 5, 5, [](BlocParametres& b) {
        b.FixeOctet(champ::Source, static_cast<uint8_t>(SourceTirages::Perso));
        b.FixeEntier(champ::NbPossibles, 1);
    });
    const std::filesystem::path perso = f / "Trivo/Perso";
    std::filesystem::create_directories(perso);
    if (!EcritListe((perso / "Mots.txt").string(), {"MAIRE", "AIMER"}) ||
        !EcritListe((perso / "Verrou.txt").string(), {"RAMIE"}))
        return {};
    return perso;
}

}  // namespace

// A personal file that cannot be read, reached by each road of the personal files window: each is
// told by a box naming the file and the cause, and the file in use stays chosen with its draws;
// no file is written.
TEST(EcranRecoins, FichierPersonnelIllisibleDitEtLeChoixReste) {
    SeanceX11 seance;
    ASSERT_TRUE(SeanceX11::SurX11());
    essais_pelorn::InstallFixture& f = seance.f;
    const std::string& dossier = seance.dossier;
    const std::filesystem::path perso = SeanceSurFichiersPerso(f);
    ASSERT_FALSE(perso.empty());
    ASSERT_EQ(::mkfifo((perso / "Tube.txt").c_str(), 0600), 0);
    // Two files far too large for a personal file, sparse (they take no room on the disk).
    for (const auto& [nom, taille] : {std::pair{"Gros.txt", uint64_t{2} << 30}, std::pair{"Enorme.txt", uint64_t{50} << 20}}) {
        { std::ofstream(perso / nom); }
        std::filesystem::resize_file(perso / nom, taille);
    }
    ASSERT_TRUE(essais_pelorn::PlaceFenetreEssai(f / "Pelorn.ini", dossier, (perso / "Mots.txt").string()));
    const auto motsAvant = essais::LitFichier((perso / "Mots.txt").string());
    const auto verrouAvant = essais::LitFichier((perso / "Verrou.txt").string());
    essais_qt::GardeModale garde(600000);
    std::unique_ptr<TEcran> ecran = essais_pelorn_x11::Demarre();
    ASSERT_NE(ecran, nullptr);
    TEcran& e = *ecran;
    const ListeTirages tiragesMots = e.Listes().perso;
    ASSERT_EQ(tiragesMots.size(), 2u);

    // The boxes a road shows, each read, pictured and closed by Enter, until the window is gone.
    QStringList boites;
    const auto litBoites = [&boites](const char* capture) {
        return ReponseModale([] { return Modale<QMessageBox>() != nullptr; }, [&boites, capture] {
            boites << Modale<QMessageBox>()->text();
            Capture(capture);
            Touches({"Return"});
        });
    };
    // The file named chosen by "Ouvre le Gestionnaire de Fichiers".
    const auto parGestionnaire = [&](const char* nom, const char* capture) {
        ReponseModale ouvre([] { return Modale<QDialog>("Ouvre") != nullptr; }, [] { Clique(C(*Modale<QDialog>("Ouvre"), "BGFichier")); });
        ReponseModale nomme([] { return Modale<QFileDialog>("OpenText") != nullptr; }, [nom] {
            Tape(nom);
            Touches({"Return"});
        });
        ReponseModale dit = litBoites(capture);
        Clique(PageDe(e, C(e, "SBPerso")));
        ASSERT_TRUE(Attends([&] { return ouvre.Faite() && nomme.Faite() && dit.Faite() && QApplication::activeModalWidget() == nullptr; }));
    };
    // The file's row clicked for its preview; back in the window, it cannot be chosen; "Ferme".
    const auto parApercu = [&](const char* ligne, const char* capture) {
        bool choixOffert = true;
        ReponseModale ouvre([] { return Modale<QDialog>("Ouvre") != nullptr; }, [ligne] {
            CliqueLigne(C<QTreeWidget>(*Modale<QDialog>("Ouvre"), "ListOuvre"), QString::fromUtf8(ligne));
        });
        ReponseModale vu = litBoites(capture);
        ReponseModale ferme([&vu] { return vu.Faite() && Modale<QDialog>("Ouvre") != nullptr; }, [&choixOffert] {
            QDialog* fenetre = Modale<QDialog>("Ouvre");
            choixOffert = C(*fenetre, "BOuvre")->isEnabled();
            Clique(C(*fenetre, "BFerme"));
        });
        Clique(PageDe(e, C(e, "SBPerso")));
        ASSERT_TRUE(Attends([&] { return ouvre.Faite() && vu.Faite() && ferme.Faite() && QApplication::activeModalWidget() == nullptr; }));
        EXPECT_FALSE(choixOffert) << "an unread file offered to be chosen";
    };
    const char* kTropGrand = "il est trop grand pour un fichier personnel (plus de 2 Mo)";
    const struct {
        const char* route;
        const char* illisible;  // the name told
        const char* raison;     // the cause told
        std::function<void()> gestes;
    } routes[] = {
        {"tube choisi par le gestionnaire de fichiers", "Tube.txt", "tube", [&] { parGestionnaire("Tube.txt", "14_tube_choisi"); }},
        {"fichier illisible vu dans l'aperçu", "Verrou.txt", "acc\xC3\xA8s refus\xC3\xA9", [&] {
             essais::EchecLecture refuse(EACCES, "Verrou");
             parApercu("Verrou", "15_apercu_illisible");
         }},
        // Refused at once, none of it read into memory: the program does not stop.
        {"fichier de 2 Gio vu dans l'aperçu", "Gros.txt", kTropGrand, [&] { parApercu("Gros", "19_apercu_trop_grand"); }},
        {"fichier de 50 Mio choisi par le gestionnaire de fichiers", "Enorme.txt", kTropGrand,
         [&] { parGestionnaire("Enorme.txt", "20_trop_grand_choisi"); }},
    };
    for (const auto& r : routes) {
        SCOPED_TRACE(r.route);
        boites.clear();
        r.gestes();
        ASSERT_FALSE(boites.isEmpty()) << "nothing told";
        for (const QString& b : boites) {
            EXPECT_TRUE(b.contains(QString::fromUtf8(r.illisible))) << b.toStdString();
            EXPECT_TRUE(b.contains(QString::fromUtf8(r.raison))) << b.toStdString();
            EXPECT_TRUE(b.contains(QString::fromUtf8("n'a pas pu \xC3\xAAtre lu"))) << b.toStdString();
        }
        EXPECT_EQ(C<QLabel>(e, "STFichierPerso")->text(), QStringLiteral("Mots")) << "the file in use left its place";
        EXPECT_EQ(e.Listes().perso, tiragesMots) << "the draws of the file in use changed";
        EXPECT_EQ(essais::LitFichier((perso / "Mots.txt").string()), motsAvant);
        EXPECT_EQ(essais::LitFichier((perso / "Verrou.txt").string()), verrouAvant);
    }
    Touches({"alt+F4"});
    ASSERT_TRUE(Attends([&e] { return !e.isVisible(); })) << "Alt+F4 n'a pas fermé la fenêtre";
}

// F3 and F4 are the training tab's keys. Typed by X keys on each of the five other tabs, between
// two draws (the draw shown may join the favourites, the options panel may give way to the
// information), they change nothing: neither the panel the training tab shows nor the favourites,
// in memory or on disk. Back on the training tab, F4 adds the draw to the favourites and F3 shows
// the information panel.
TEST(EcranRecoins, F3EtF4SurLOngletEntrainementSeulement) {
    SeanceX11 seance;
    ASSERT_TRUE(SeanceX11::SurX11());
    essais_pelorn::InstallFixture& f = seance.f;
    essais_pelorn::PrepareSeance(f, {"AEIMR", "ADEIR"}, 0, 5, 5, [](BlocParametres& b) {
        b.FixeOctet(champ::SansInfoTirage, 1);
        b.FixeEntier(champ::NbPossibles, 2);
    });
    essais_qt::GardeModale garde(300000);
    std::unique_ptr<TEcran> ecran = seance.Lance();
    ASSERT_NE(ecran, nullptr);
    TEcran& e = *ecran;
    // A draw taken, then abandoned by Escape (no word: no pseudo): it may join the favourites.
    Touches({"F5"});
    ASSERT_TRUE(Attends([&e] { return e.Cycle().EnCours(); }));
    const std::string tirage = e.Cycle().Tirage();
    Touches({"Escape"});
    ASSERT_TRUE(Attends([&e] { return !e.Cycle().EnCours(); }));
    QWidget* options = C(e, "PanOptions");
    QWidget* infos = C(e, "PanInfos");
    ASSERT_TRUE(options->isVisible() && !infos->isVisible());
    ASSERT_TRUE(C(e, "BFavori")->isEnabled());
    const auto favorisAvant = essais::LitFichier(f / kFichierFavoris);
    for (int onglet = 1; onglet < 6; ++onglet) {
        SCOPED_TRACE(onglet);
        Onglet(e, onglet);
        Touches({"F3", "F4"});
        // Typed before the next click: taken once the training tab is back.
        Onglet(e, 0);
        Capture(QStringLiteral("16_F3_F4_onglet_%1").arg(onglet).toUtf8().constData());
        EXPECT_TRUE(options->isVisible()) << "F3 a changé le panneau hors de la vue";
        EXPECT_FALSE(infos->isVisible());
        EXPECT_TRUE(e.Listes().favoris.lignes.empty()) << "F4 a ajouté un favori hors de la vue";
        EXPECT_EQ(essais::LitFichier(f / kFichierFavoris), favorisAvant);
        EXPECT_TRUE(C(e, "BFavori")->isEnabled());
    }
    // On the training tab, each does its work.
    Touches({"F4"});
    ASSERT_TRUE(Attends([&e] { return !e.Listes().favoris.lignes.empty(); })) << "F4 sans effet sur l'onglet Entraînement";
    EXPECT_EQ(e.Listes().favoris.lignes, ListeTirages{tirage});
    Touches({"F3"});
    ASSERT_TRUE(Attends([infos] { return infos->isVisible(); })) << "F3 sans effet sur l'onglet Entraînement";
    EXPECT_FALSE(options->isVisible());
    Capture("17_F3_F4_entrainement");
    Touches({"alt+F4"});
    ASSERT_TRUE(Attends([&e] { return !e.isVisible(); })) << "Alt+F4 n'a pas fermé la fenêtre";
}

// A personal file that cannot be read, shown by a click on its row or by a key of the list: the
// box that tells it is closed by Enter, and the keys are back on the list, on that row. Enter
// again chooses nothing (the file cannot be chosen, as its greyed "Ouvre le fichier sélectionné"
// says): the window stays, no other box comes; Escape then leaves it, the file in use kept.
TEST(EcranRecoins, EntreeApresLaBoiteDUnFichierIllisibleNeChoisitRien) {
    SeanceX11 seance;
    ASSERT_TRUE(SeanceX11::SurX11());
    essais_pelorn::InstallFixture& f = seance.f;
    const std::filesystem::path perso = SeanceSurFichiersPerso(f);
    ASSERT_FALSE(perso.empty());
    essais_qt::GardeModale garde(600000);
    std::unique_ptr<TEcran> ecran = seance.Lance((perso / "Mots.txt").string());
    ASSERT_NE(ecran, nullptr);
    TEcran& e = *ecran;
    const ListeTirages tiragesMots = e.Listes().perso;
    essais::EchecLecture refuse(EACCES, "Verrou");
    // Every box that comes: read, then closed by Enter.
    QStringList boites;
    QTimer repond;
    QObject::connect(&repond, &QTimer::timeout, [&boites] {
        QMessageBox* b = Modale<QMessageBox>();
        if (b == nullptr || b->property("lue").toBool()) return;
        b->setProperty("lue", true);
        boites << b->text();
        Touches({"Return"});
    });
    repond.start(50);
    const struct {
        const char* nom;
        std::function<void(QTreeWidget*)> montre;
    } routes[] = {
        {"clic sur la ligne", [](QTreeWidget* l) { CliqueLigne(l, QStringLiteral("Verrou")); }},
        {"flèches de la liste", [](QTreeWidget* l) {
             // The first arrow chooses the first row (Mots), the second the next one.
             Clique(l->viewport());
             Touches({"Down", "Down"});
         }},
    };
    for (const auto& r : routes) {
        SCOPED_TRACE(r.nom);
        boites.clear();
        bool fait = false;
        ReponseModale fenetre([] { return Modale<QDialog>("Ouvre") != nullptr; }, [&] {
            QDialog* ouvre = Modale<QDialog>("Ouvre");
            auto* liste = C<QTreeWidget>(*ouvre, "ListOuvre");
            r.montre(liste);
            ASSERT_TRUE(Attends([&] { return boites.size() == 1 && Modale<QDialog>("Ouvre") == ouvre; })) << "pas de bo\xC3\xAEte";
            Capture(QStringLiteral("18_apres_boite_%1").arg(r.nom == routes[0].nom ? 1 : 2).toUtf8().constData());
            EXPECT_EQ(QApplication::focusWidget(), liste) << "les touches ne sont pas revenues à la liste";
            ASSERT_NE(liste->currentItem(), nullptr);
            EXPECT_EQ(liste->currentItem()->text(0), QStringLiteral("Verrou"));
            EXPECT_FALSE(C(*ouvre, "BOuvre")->isEnabled());
            // Enter again, then Escape: taken in that order.
            Touches({"Return"});
            // Every event of the key handled (and what it posted): a closing would have been made.
            ASSERT_TRUE(essais_qt::XTraite(*ouvre));
            EXPECT_EQ(Modale<QDialog>("Ouvre"), ouvre) << "Entrée a fermé la fenêtre";
            Touches({"Escape"});
            fait = true;
        });
        Clique(PageDe(e, C(e, "SBPerso")));
        ASSERT_TRUE(Attends([&] { return fenetre.Faite() && fait && QApplication::activeModalWidget() == nullptr; }));
        // The Escape and what it posted handled: a second box would be up.
        ASSERT_TRUE(essais_qt::XTraite(e));
        EXPECT_EQ(boites.size(), 1) << boites.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(C<QLabel>(e, "STFichierPerso")->text(), QStringLiteral("Mots")) << "the file in use left its place";
        EXPECT_EQ(e.Listes().perso, tiragesMots);
        if (e.OKDlg()->isVisible()) {
            // Come back: where the program has it, its place handled, before a click aims at it.
            ASSERT_TRUE(MontreeEtCadree(e.OKDlg(), "confirmation"));
            ASSERT_TRUE(essais_qt::AttendsPosee(*e.OKDlg()));
            ASSERT_TRUE(essais_qt::XTraite(*e.OKDlg()));
            Clique(e.OKDlg()->CancelBtn);
            ASSERT_TRUE(Attends([&e] { return !e.OKDlg()->isVisible(); }));
        }
    }
    repond.stop();
    Touches({"alt+F4"});
    ASSERT_TRUE(Attends([&e] { return !e.isVisible(); })) << "Alt+F4 n'a pas fermé la fenêtre";
}

// A definitions file unusable or missing: the file of the word numbers (a named pipe, never
// waited on; a folder), met by hovering a found solution while the draw is in play, then another
// once it has ended; the file of invariable marks (a named pipe, a folder, a size that is no whole
// number of its 48-byte records), met as each draw starts. An unusable file is told once a run, by
// a warning box naming it and why, answered by Enter, and only once the draw in play has ended:
// the draw keeps the keys and finishes as typed, and a second draw that meets it again tells
// nothing. The solution marks shown agree with the draw's. A missing file is told never.
TEST(EcranRecoins, FichierDeDefinitionsInutilisableDitUneFoisApresLeTirage) {
    enum class Etat { Tube, Dossier, Taille, Absent };
    const std::string numeros = std::string("Razuvir/") + definitions::kFichierNumerosComplet;
    const std::string marques = std::string("Razuvir/") + fichiers_installes::kFichesDefinitions;
    const struct {
        const char* nom;
        const std::string& fichier;
        Etat etat;
        const char* raison;  // told, unless missing
        const char* quoi;    // what is said of it
    } cas[] = {{"tube", numeros, Etat::Tube, "tube", "n'a pas pu \xC3\xAAtre lu"},
               {"dossier", numeros, Etat::Dossier, "dossier", "n'a pas pu \xC3\xAAtre lu"},
               {"absent", numeros, Etat::Absent, nullptr, nullptr},
               {"marques_tube", marques, Etat::Tube, "tube", "n'a pas pu \xC3\xAAtre lu"},
               {"marques_dossier", marques, Etat::Dossier, "dossier", "n'a pas pu \xC3\xAAtre lu"},
               {"marques_taille", marques, Etat::Taille, "pas un nombre entier de fiches de 48 octets",
                "est endommag\xC3\xA9"},
               {"marques_absent", marques, Etat::Absent, nullptr, nullptr}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        SeanceX11 seance;
        ASSERT_TRUE(SeanceX11::SurX11());
        essais_pelorn::InstallFixture& f = seance.f;
        essais_qt::SonsEnregistres& sons = seance.sons;
        essais_pelorn::PrepareSeance(f, {"AEIMR", "AEIMR"}, 0, 5, 5, [](BlocParametres& b) {
            b.FixeEntier(champ::NbPossibles, 2);
            b.FixeOctet(champ::InfoInvariables, 1);
        });
        const std::string chemin = f / c.fichier;
        if (c.etat == Etat::Taille) {
            std::ofstream(chemin, std::ios::binary | std::ios::app) << "abcde";
        } else {
            using essais_pelorn::Remplacement;
            essais_pelorn::Remplace(chemin, c.etat == Etat::Tube      ? Remplacement::Tube
                                            : c.etat == Etat::Dossier ? Remplacement::Dossier
                                                                      : Remplacement::Absent);
        }
        essais_qt::GardeModale garde(600000);
        std::unique_ptr<TEcran> ecran = seance.Lance();
        ASSERT_NE(ecran, nullptr);
        TEcran& e = *ecran;

        // Every box shown, read, pictured and closed by Enter.
        QStringList boites;
        QPointer<QMessageBox> lue;
        QTimer repond;
        QObject::connect(&repond, &QTimer::timeout, [&] {
            QMessageBox* b = Modale<QMessageBox>();
            if (b == nullptr || b == lue) return;
            lue = b;
            boites << b->text();
            Capture((std::string("22_definitions_") + c.nom).c_str());
            Touches({"Return"});
        });
        repond.start(50);
        // The boxes of a lookup come at the next turn of the event loop: once one more turn has
        // gone, the count of boxes is final.
        const auto unTour = [&] {
            bool fait = false;
            QTimer::singleShot(0, [&fait] { QTimer::singleShot(0, [&fait] { fait = true; }); });
            EXPECT_TRUE(Attends([&] { return fait && QApplication::activeModalWidget() == nullptr; }));
        };
        const auto survole = [&](const char* place) {
            QWidget* solution = C(e, place);
            const QPoint centre = solution->mapToGlobal(solution->rect().center());
            Pointe(centre - QPoint(3, 0));
            Pointe(centre);
            EXPECT_TRUE(Attends([&e] {
                auto* strip = e.findChild<QWidget*>(QStringLiteral("ListDef"));
                return strip != nullptr && strip->isVisible();
            })) << "pas de bande des définitions";
            EXPECT_TRUE(Attends([&e] { return e.findChild<QWidget*>(QStringLiteral("AttenteProl")) == nullptr; }));
        };

        // The marks of the solutions shown are the draw's.
        const auto marquesMontrees = [&] {
            for (const Solution& sol : e.Cycle().Solutions().solutions) {
                if (sol.place == 0) continue;
                EXPECT_EQ(C(e, ("ImInv" + std::to_string(sol.place)).c_str())->isVisible(), sol.invariable) << sol.mot;
            }
        };
        // A draw played to its end by typing every solution; `pendant` after the first word.
        const auto joue = [&](const std::function<void(const std::vector<Solution>&)>& pendant) {
            Touches({"F5"});
            ASSERT_TRUE(Attends([&] { return e.Cycle().EnCours(); }));
            const std::vector<Solution> solutions = e.Cycle().Solutions().solutions;
            ASSERT_GE(solutions.size(), 2u);
            Tape(Minuscules(solutions[0].mot));
            ASSERT_TRUE(Attends([&] { return e.Cycle().NbTrouvees() == 1; }));
            pendant(solutions);
            for (size_t i = 1; i < solutions.size(); ++i) Tape(Minuscules(solutions[i].mot));
            ASSERT_TRUE(Attends([&] { return !e.Cycle().EnCours(); })) << "mots non trouvés";
            EXPECT_EQ(e.Cycle().NbTrouvees(), static_cast<int>(solutions.size())) << "a word typed was lost";
        };

        joue([&](const std::vector<Solution>&) {
            // Hovered during the draw: nothing told yet, the keys still the answer box's.
            survole("PanS1");
            unTour();
            EXPECT_TRUE(boites.isEmpty()) << boites.join(QStringLiteral(" | ")).toStdString();
            EXPECT_TRUE(e.Cycle().EnCours());
            EXPECT_TRUE(C(e, "Edit")->hasFocus());
            marquesMontrees();
            // Without the words' definition numbers no word is known invariable: none is marked.
            if (&c.fichier == &numeros) {
                for (const Solution& sol : e.Cycle().Solutions().solutions) {
                    EXPECT_FALSE(sol.invariable) << sol.mot;
                }
            }
            Capture((std::string("21_survol_pendant_tirage_") + c.nom).c_str());
        });
        if (::testing::Test::HasFatalFailure()) return;
        if (c.raison != nullptr) {
            ASSERT_TRUE(Attends([&] { return boites.size() == 1 && QApplication::activeModalWidget() == nullptr; }))
                << "rien dit";
            const QString b = boites.front();
            const std::string nom = c.fichier.substr(c.fichier.find('/') + 1);
            EXPECT_TRUE(b.contains(QString::fromStdString(nom))) << b.toStdString();
            EXPECT_TRUE(b.contains(QString::fromUtf8(c.raison))) << b.toStdString();
            EXPECT_TRUE(b.contains(QString::fromUtf8(c.quoi))) << b.toStdString();
            EXPECT_TRUE(std::any_of(sons.joues.begin(), sons.joues.end(),
                                    [](const std::string& j) { return j.ends_with(plateforme::qt::kSonAttention1); }))
                << "pas de son d'avertissement";
        }
        unTour();
        marquesMontrees();
        // Another word looked up after the draw: the same problem, not told again.
        survole("PanS2");
        unTour();
        EXPECT_EQ(boites.size(), c.raison != nullptr ? 1 : 0) << boites.join(QStringLiteral(" | ")).toStdString();
        // A second draw meets the file again: nothing told, the keys the answer box's.
        joue([&](const std::vector<Solution>&) {
            EXPECT_TRUE(C(e, "Edit")->hasFocus());
            marquesMontrees();
        });
        if (::testing::Test::HasFatalFailure()) return;
        unTour();
        EXPECT_EQ(boites.size(), c.raison != nullptr ? 1 : 0) << boites.join(QStringLiteral(" | ")).toStdString();
        marquesMontrees();
        // Both draws ended found, kept among the run's.
        EXPECT_EQ(e.Listes().trouvesSession, (ListeTirages{"AEIMR", "AEIMR"}));
        repond.stop();
        Touches({"alt+F4"});
        ASSERT_TRUE(Attends([&e] { return !e.isVisible(); })) << "Alt+F4 n'a pas fermé la fenêtre";
    }
}
