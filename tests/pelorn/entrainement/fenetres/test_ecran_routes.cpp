// The roads that change the trainer's state, taken on a real display (Xvfb with openbox) by real X
// keys and clicks, each followed by the same checks: what the window shows (the level and its
// score box, the order of the draws in the title, the personal file's count, the count of the
// confirmation window) agrees with the logic's state; the next key reaches the draw, whose rack
// shows the logic's draw; and what was written is what a start that follows shows back. Every
// close of the tests below is followed by the same checks of the disk (FermeEtVerifie: the
// block as the window held it, the run's draws filed once by the source played, nothing left
// waiting), and every start that follows by those of what it read (VerifieRelu).
//
// Roads (a table, one fresh program folder each):
//  - a level chosen on the settings tab while an option change waits in the confirmation window,
//    then "Annuler";
//  - the order of the draws chosen there the same way, then "Annuler";
//  - the personal file in use edited and saved in its window, left by "Ferme", then "OUI";
//  - the same, the window left by Escape;
//  - the same, the window left by its close box;
//  - a level chosen between two draws (no option change open);
//  - the training without countdown ticked and unticked there;
//  - the file of the definitions' places damaged at two definitions, each met by hovering a word
//    of a missed draw: one warning box naming the file and the first damage, answered by Enter.
// Each road ends a session with a word first.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <QWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

#include <cstdio>
#include <filesystem>
#include <optional>

#include "pelorn/entrainement/fenetres/confirmation_options.h"
#include "pelorn/entrainement/disposition.h"
#include "pelorn/entrainement/fenetres/ecran.h"
#include "pelorn/entrainement/listes_tirages.h"
#include "pelorn/entrainement/reglages.h"
#include "pelorn/entrainement/scores.h"
#include "plateforme/qt/places.h"
#include "plateforme/qt/textes.h"
#include "tests/pelorn/entrainement/fenetres/ecran_x11.h"
#include "tests/pelorn/entrainement/fenetres/seance_x11.h"
#include "tests/pelorn/entrainement/fixture_pelorn.h"
#include "tests/plateforme/qt/aides_qt.h"
#include "tests/plateforme/qt/xdotool.h"

using namespace pelorn;
using namespace essais_pelorn_x11;

namespace {

void Capture(const std::string& nom) { essais_pelorn_x11::Capture(QStringLiteral("routes_%1").arg(QString::fromStdString(nom))); }

template <class T>
T* Modale(const char* nom) {
    auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
    if (w == nullptr || !Active(w) || w->objectName() != QLatin1String(nom)) return nullptr;
    return w;
}

void Onglet(TEcran& e, int i) {
    auto* onglets = C<QTabWidget>(e, "Onglet");
    QTabBar* barre = onglets->tabBar();
    CliqueEn(barre->mapToGlobal(barre->tabRect(i).center()));
    ASSERT_TRUE(Attends([onglets, i] { return onglets->currentIndex() == i; })) << "onglet " << i;
}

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

// A radio button of the settings tab chosen by a click (that the confirmation window, above every
// window, must not take instead), once the program has it.
void Choisit(TEcran& e, const char* nom) {
    auto* w = C<QRadioButton>(e, nom);
    const QRect cible(w->mapToGlobal(QPoint(0, 0)), w->size());
    if (e.OKDlg() != nullptr && e.OKDlg()->isVisible()) {
        ASSERT_FALSE(e.OKDlg()->frameGeometry().intersects(cible)) << nom << " sous la confirmation";
    }
    Clique(w);
    ASSERT_TRUE(Attends([w] { return w->isChecked(); })) << nom << " non choisi";
    // The rest of the click (its release, what the choice posts) handled before the next step.
    ASSERT_TRUE(essais_qt::XTraite(e));
}

constexpr const char* kNiveaux[] = {"D\xC3\xA9" "butant ", "Amateur ", "Confirm\xC3\xA9 ", "Expert ", "Champion "};
constexpr int kTemps[] = {40, 25, 18, 12, 6};

// The option change opened (the word list without conjugations chosen) and its window framed.
void OuvreChangement(TEcran& e) {
    Clique(PageDe(e, C(e, "RBReduit")));
    TOKDlg* dlg = e.OKDlg();
    ASSERT_TRUE(MontreeEtCadree(dlg, "confirmation")) << "la confirmation n'est pas venue";
    // The session is over: no rank, the level's clock.
    EXPECT_EQ(C<QLabel>(e, "TextRang")->text(), QStringLiteral("-")) << "sous la confirmation";
    EXPECT_EQ(C<QLabel>(e, "TextChrono")->text(), QString::fromStdString(e.Cycle().TexteChrono()));
}

void Annule(TEcran& e) {
    Clique(e.OKDlg()->CancelBtn);
    ASSERT_TRUE(Attends([&e] { return !e.OKDlg()->isVisible(); }));
}

// The personal files window: the file in use clicked, a word added at its end and saved, then the
// window left by `sortie`.
void EditePerso(TEcran& e, const std::string& mot, const std::function<void(QDialog*)>& sortie) {
    bool fait = false;
    ReponseModale edite([] { return Modale<QDialog>("Ouvre") != nullptr; }, [&] {
        QDialog* ouvre = Modale<QDialog>("Ouvre");
        auto* liste = C<QTreeWidget>(*ouvre, "ListOuvre");
        const QList<QTreeWidgetItem*> l = liste->findItems(QStringLiteral("Mots"), Qt::MatchExactly);
        ASSERT_EQ(l.size(), 1);
        CliqueEn(liste->viewport()->mapToGlobal(liste->visualItemRect(l[0]).center()));
        auto* texte = C<QPlainTextEdit>(*ouvre, "RichEdit");
        ASSERT_TRUE(Attends([texte] { return texte->toPlainText().contains(QStringLiteral("AIDER")); })) << "fichier non lu";
        Clique(texte);
        Touches({"ctrl+End"});
        if (!texte->toPlainText().endsWith(QLatin1Char('\n'))) Touches({"Return"});
        Tape(mot);
        auto* sauve = C<QPushButton>(*ouvre, "BSauve");
        ASSERT_TRUE(Attends([sauve] { return sauve->isEnabled(); }));
        Clique(sauve);
        ASSERT_TRUE(Attends([sauve] { return !sauve->isEnabled(); })) << "non sauvé";
        sortie(ouvre);
        fait = true;
    });
    Clique(PageDe(e, C(e, "SBPerso")));
    ASSERT_TRUE(Attends([&] { return fait && QApplication::activeModalWidget() == nullptr; })) << "fenêtre des fichiers";
    TOKDlg* dlg = e.OKDlg();
    ASSERT_TRUE(MontreeEtCadree(dlg, "confirmation_apres_fichiers"));
}

// "OUI", then the further options closed by "OUI (valide et ferme)": the new list prepared.
void Valide(TEcran& e) {
    ReponseModale ferme([] { return Modale<QDialog>("OKDeb") != nullptr; },
                        [] { Clique(C(*Modale<QDialog>("OKDeb"), "SBFerme")); });
    Clique(e.OKDlg()->OKBtn);
    ASSERT_TRUE(Attends([&] { return ferme.Faite() && !e.OKDlg()->isVisible() && QApplication::activeModalWidget() == nullptr; }));
}

struct Attendu {
    int niveau;               // the level the block, the settings tab and the score box show
    bool sequentiel;          // the order of the draws in the block, the settings tab and the title
    std::optional<int> mots;  // the personal file's words (its caption, the list after "OUI")
    // The rank shown right after the road: none when it ended the session by an option, the
    // ended session's (red until the next draw) when a missed draw ended it.
    const char* rang = "-";
};

// The rack shows the logic's draw: one tile a letter, in its order, no other tile.
bool ChevaletDuTirage(TEcran& e) {
    const std::string& tirage = e.Cycle().Tirage();
    for (size_t i = 0; i < 15; ++i) {
        auto* tuile = e.findChild<QWidget*>(QStringLiteral("L%1").arg(i + 1));
        if (tuile == nullptr || tuile->isVisible() != (i < tirage.size())) return false;
        const char lettre = LettreDeBulle(plateforme::qt::VersCp1252(tuile->toolTip()));
        if (i < tirage.size() && lettre != (tirage[i] == '?' ? '!' : tirage[i])) return false;
    }
    return true;
}

std::string LegendeMots(int n) {
    char t[64];
    std::snprintf(t, sizeof t, n <= 1 ? "(%5d MOT sur %5d)" : "(%5d MOTS sur %5d)", n, n);
    return t;
}

// The checks of every road: the state shown agrees with the logic's, and the next key reaches
// the draw. Right after the road (`apresRoute`), the clock shows the time a word of the level the
// next draw starts from.
void Verifie(TEcran& e, const Attendu& a, const std::string& quand, bool apresRoute) {
    SCOPED_TRACE(quand);
    const BlocParametres& b = e.Parametres().bloc;
    // The score box shows the logic's score; the session the road ended (or none) has no rank
    // but the one its missed draw left; the clock is the level's.
    const AffichageScore& score = e.Score().affichage;
    for (const auto& [nom, texte] : {std::pair{"TextNbMot", score.nbMots}, std::pair{"TextRang", score.rang},
                                     std::pair{"TextMoyenne", score.moyenne}, std::pair{"TextRecord", score.record}})
        EXPECT_EQ(C<QLabel>(e, nom)->text().toStdString(), texte) << nom;
    EXPECT_EQ(score.rang, apresRoute ? a.rang : "-");
    if (apresRoute) {
        EXPECT_EQ(C<QLabel>(e, "TextChrono")->text(), QStringLiteral("00:%1").arg(kTemps[a.niveau], 2, 10, QLatin1Char('0')));
    }
    // The list's counters: the block's.
    const bool liste = b.Entier(champ::NbPossibles) != 0;
    for (const auto& [nom, position] : {std::pair{"STPossible", champ::NbPossibles}, std::pair{"STCherche", champ::NbCherches},
                                        std::pair{"STRestant", champ::NbRestants}})
        EXPECT_EQ(C<QLabel>(e, nom)->text(), liste ? QString::number(b.Entier(position)) : QStringLiteral("-")) << nom;
    // Level: the block, the settings tab, the score box.
    EXPECT_EQ(b.Octet(champ::Niveau), a.niveau);
    EXPECT_TRUE(C<QRadioButton>(e, ("RBNiveau" + std::to_string(a.niveau)).c_str())->isChecked());
    EXPECT_EQ(C<QLabel>(e, "PanNiveau")->text().toStdString(), kNiveaux[a.niveau] + std::to_string(kTemps[a.niveau]) + "s");
    // Order of the draws: the block, the settings tab, the title.
    EXPECT_EQ(b.Octet(champ::OrdreSequentiel) != 0, a.sequentiel);
    EXPECT_EQ(C<QRadioButton>(e, a.sequentiel ? "RBSeq" : "RBAlea")->isChecked(), true);
    EXPECT_EQ(e.windowTitle().endsWith(QString::fromUtf8(a.sequentiel ? " Ordre S\xC3\xA9quentiel." : " Ordre Al\xC3\xA9" "atoire.")),
              true)
        << e.windowTitle().toStdString();
    // The personal file: its caption counts its words as the file holds them, and so do its draws.
    if (a.mots) {
        EXPECT_EQ(static_cast<int>(e.Listes().perso.size()), *a.mots);
        EXPECT_EQ(C<QLabel>(e, "STPerso")->text().toStdString(), LegendeMots(*a.mots));
    }
    // The next key: Enter asks for the next draw, whose answer has the keys; its clock is the
    // level's; Escape on the empty answer ends it.
    if (C<QTabWidget>(e, "Onglet")->currentIndex() != 0) Onglet(e, 0);
    QElapsedTimer depuisEntree;
    depuisEntree.start();
    Touches({"Return"});
    ASSERT_TRUE(Attends([&e] { return e.Cycle().EnCours(); }, 30000)) << "Entrée ne donne pas de tirage";
    EXPECT_TRUE(Attends([&e] { return ChevaletDuTirage(e); })) << "le chevalet ne montre pas " << e.Cycle().Tirage();
    EXPECT_TRUE(C(e, "Edit")->hasFocus());
    const std::string chrono = e.Cycle().TexteChrono();
    // The clock runs on its own second ticks: it may have gone down by as many seconds as have
    // passed since Enter and one more for the tick under way, however slow the machine (3 at least).
    const int ecoulees = std::max(3, int(depuisEntree.elapsed() / 1000) + 1);
    const int secondes = std::atoi(chrono.c_str() + 3);
    EXPECT_TRUE(secondes <= kTemps[a.niveau] && secondes >= kTemps[a.niveau] - ecoulees) << chrono;
    Touches({"Escape"});
    ASSERT_TRUE(Attends([&e] { return !e.Cycle().EnCours(); }));
}

// Every warning box shown, its text kept, answered by Enter; each counted once.
class BoitesRepondues {
public:
    BoitesRepondues() {
        QObject::connect(&minuterie_, &QTimer::timeout, [this] {
            auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (b == nullptr || b == lue_ || !Active(b)) return;
            lue_ = b;
            textes << b->text();
            Capture("boite_" + std::to_string(textes.size()));
            Touches({"Return"});
        });
        minuterie_.start(50);
    }
    QStringList textes;

private:
    QTimer minuterie_;
    QPointer<QMessageBox> lue_;
};

// The definitions of the solution `mot` of the draw shown, by the pointer brought onto its place
// from outside it; done once the strip shows them (`montrees`) and what the lookup posted has run
// (a warning box answered).
void SurvoleSolution(TEcran& e, const std::string& mot, const std::function<bool(const QListWidget&)>& montrees) {
    int place = 0;
    for (const Solution& s : e.Cycle().Solutions().solutions)
        if (s.mot == mot) place = s.place;
    ASSERT_GT(place, 0) << mot << " n'est pas une solution";
    QWidget* solution = C(e, ("PanS" + std::to_string(place)).c_str());
    const QPoint centre = solution->mapToGlobal(solution->rect().center());
    Pointe(centre - QPoint(0, solution->height()));
    Pointe(centre);
    ASSERT_TRUE(Attends([&e, &montrees] {
        auto* strip = e.findChild<QListWidget*>(QStringLiteral("ListDef"));
        return strip != nullptr && strip->isVisible() && montrees(*strip);
    })) << "pas de définitions de " << mot;
    bool tour = false;
    QTimer::singleShot(0, [&tour] { QTimer::singleShot(0, [&tour] { tour = true; }); });
    ASSERT_TRUE(Attends([&tour] { return tour && QApplication::activeModalWidget() == nullptr; }));
}

BlocParametres BlocSurDisque(const essais_pelorn::InstallFixture& f) {
    ParametresPelorn p(f / "Param\xC3\xA8tres/Standard.Trivo");
    p.Lit();
    return p.bloc;
}

ListeTirages SurDisque(const essais_pelorn::InstallFixture& f, const char* nom) {
    ListeTirages l;
    pelorn::LitListe(f / nom, l);
    return l;
}

// What a close is to leave on disk, taken from the window's logic just before it: the block as
// the window holds it, and the found and missed files with the run's draws merged by the source
// played (found draws filed unless played from the favourites or the found file, and taken out
// of the missed file when practised from it with its automatic management; missed draws filed
// unless played from the favourites or the missed file), each draw once.
struct Fermeture {
    BlocParametres bloc;
    ListeTirages trouves, rates;
};

Fermeture AttenduALaFermeture(TEcran& e) {
    const ListesPelorn& l = e.Listes();
    const uint8_t source = e.Parametres().bloc.Octet(champ::Source);
    Fermeture a{e.Parametres().bloc, l.trouves.lignes, l.rates.lignes};
    auto ajoute = [](ListeTirages& dans, const std::string& d) {
        if (std::find(dans.begin(), dans.end(), d) == dans.end()) dans.push_back(d);
    };
    if (source != 1 && source != 3) {
        for (const std::string& d : l.trouvesSession) {
            if (source == 2 && e.GestionAutoRates()) std::erase(a.rates, d);
            ajoute(a.trouves, d);
        }
    }
    if (source != 1 && source != 2)
        for (const std::string& d : l.ratesSession) ajoute(a.rates, d);
    return a;
}

// The checks of every close: the window closed by `ferme`; the block in the file as the window
// held it, the run's draws filed once by their source, nothing left waiting for a start.
void FermeEtVerifie(TEcran& e, const essais_pelorn::InstallFixture& f, const std::string& quand,
                    const std::function<void()>& ferme = [] { Touches({"alt+F4"}); }) {
    SCOPED_TRACE(quand);
    const Fermeture attendu = AttenduALaFermeture(e);
    ferme();
    ASSERT_TRUE(Attends([&e] { return !e.isVisible(); })) << "la fenêtre n'est pas fermée";
    EXPECT_TRUE(BlocSurDisque(f) == attendu.bloc) << "le bloc des options n'est pas celui de la fenêtre";
    EXPECT_EQ(SurDisque(f, kFichierTrouves), attendu.trouves);
    EXPECT_EQ(SurDisque(f, kFichierRates), attendu.rates);
    EXPECT_FALSE(std::filesystem::exists(e.Listes().CheminSessionEnAttente())) << "des tirages attendent encore";
    EXPECT_FALSE(std::filesystem::exists(f / kFichierTirageEnJeu)) << "un tirage en jeu reste";
}

// The checks of every start that follows: the block as the stop left it on disk (`avant`, unless
// a draw in play was caught: its counters then go back), the found and missed files as the disk
// holds them, nothing of an earlier run left to merge.
void VerifieRelu(TEcran& e, const essais_pelorn::InstallFixture& f, const std::optional<BlocParametres>& avant,
                 const std::string& quand) {
    SCOPED_TRACE(quand);
    if (avant) {
        EXPECT_TRUE(e.Parametres().bloc == *avant) << "le bloc relu n'est pas celui que l'arrêt a laissé";
    }
    EXPECT_EQ(e.Listes().trouves.lignes, SurDisque(f, kFichierTrouves));
    EXPECT_EQ(e.Listes().rates.lignes, SurDisque(f, kFichierRates));
    EXPECT_TRUE(e.Listes().trouvesSession.empty() && e.Listes().ratesSession.empty()) << "des tirages d'avant attendent";
}

struct Route {
    const char* nom;
    bool perso;                                    // the personal file as the source
    std::function<void(TEcran&)> parcours;
    Attendu attendu;
    // The program folder changed before the start.
    std::function<void(const essais_pelorn::InstallFixture&)> prepare = {};
    // The message boxes on the screen, answered by the road; else only recorded.
    bool boites = false;
};

}  // namespace

TEST(EcranRoutes, EtatMontreEtRelu) {
    const Route routes[] = {
        {"niveau_sous_confirmation_annulee", false,
         [](TEcran& e) {
             OuvreChangement(e);
             Onglet(e, 2);
             Choisit(e, "RBNiveau0");
             Onglet(e, 0);
             Annule(e);
         },
         {0, true, std::nullopt}},
        {"ordre_sous_confirmation_annulee", false,
         [](TEcran& e) {
             OuvreChangement(e);
             Onglet(e, 2);
             Choisit(e, "RBAlea");
             Onglet(e, 0);
             Annule(e);
         },
         {4, false, std::nullopt}},
        {"perso_edite_ferme", true,
         [](TEcran& e) {
             EditePerso(e, "AMIE", [](QDialog* ouvre) { Clique(C(*ouvre, "BFerme")); });
             EXPECT_EQ(e.OKDlg()->Compte->text(), QStringLiteral("3 tirages possibles"));
             Valide(e);
             EXPECT_EQ(e.Listes().travail.size(), 3u);
         },
         {4, true, 3}},
        {"perso_edite_echap", true,
         [](TEcran& e) {
             EditePerso(e, "AMIE", [](QDialog*) { Touches({"Escape"}); });
             EXPECT_EQ(e.OKDlg()->Compte->text(), QStringLiteral("3 tirages possibles"));
             Valide(e);
             EXPECT_EQ(e.Listes().travail.size(), 3u);
         },
         {4, true, 3}},
        {"perso_edite_case_de_fermeture", true,
         [](TEcran& e) {
             EditePerso(e, "AMIE", [](QDialog* ouvre) { CaseDeFermeture(ouvre); });
             EXPECT_EQ(e.OKDlg()->Compte->text(), QStringLiteral("3 tirages possibles"));
             Valide(e);
             EXPECT_EQ(e.Listes().travail.size(), 3u);
         },
         {4, true, 3}},
        {"niveau_entre_deux_tirages", false,
         [](TEcran& e) {
             Onglet(e, 2);
             Choisit(e, "RBNiveau1");
         },
         {1, true, std::nullopt}},
        {"sans_chronometre_entre_deux_tirages", false,
         [](TEcran& e) {
             Onglet(e, 2);
             auto* sans = C<QCheckBox>(e, "CBEntraine");
             Clique(sans);
             ASSERT_TRUE(Attends([sans] { return sans->isChecked(); }));
             Clique(sans);
             ASSERT_TRUE(Attends([sans] { return !sans->isChecked(); }));
         },
         {4, true, std::nullopt}},
        {"definitions_abimees_deux_fois", false,
         [](TEcran& e) {
             // The next draw missed: the session ends.
             Touches({"F5"});
             ASSERT_TRUE(Attends([&e] { return e.Cycle().EnCours(); }));
             Touches({"Escape"});
             ASSERT_TRUE(Attends([&e] {
                 return !e.Cycle().EnCours() && e.Parametres().bloc.Entier(champ::MotsSession) == 0 &&
                        QApplication::activeModalWidget() == nullptr;
             })) << "la séance n'a pas fini";
             // RAMIE's second definition damaged, then MAIRE's first: one file, two damages. The
             // strip shows the lines before the damaged definition and nothing from it on.
             const QString ramie = QStringLiteral("*ramie* n.f. Plante textile.");
             auto ramieEnTete = [&ramie](const QListWidget& l) { return l.count() > 0 && l.item(0)->text() == ramie; };
             auto lignes = [&e] {
                 QStringList t;
                 const auto* strip = e.findChild<QListWidget*>(QStringLiteral("ListDef"));
                 for (int i = 0; strip != nullptr && i < strip->count(); ++i) t << strip->item(i)->text();
                 return t;
             };
             BoitesRepondues boites;
             SurvoleSolution(e, "RAMIE", ramieEnTete);
             ASSERT_EQ(boites.textes.size(), 1) << "rien dit";
             EXPECT_EQ(lignes(), QStringList{ramie});
             Capture(std::string("definitions_abimees_dit"));
             SurvoleSolution(e, "MAIRE", [&](const QListWidget& l) { return !ramieEnTete(l); });
             EXPECT_EQ(lignes(), QStringList{}) << "MAIRE's first definition is the damaged one";
             SurvoleSolution(e, "RAMIE", ramieEnTete);
             EXPECT_EQ(lignes(), QStringList{ramie});
             Capture(std::string("definitions_abimees_relues"));
             ASSERT_EQ(boites.textes.size(), 1) << boites.textes.join(QStringLiteral(" | ")).toStdString();
             const QString& dit = boites.textes[0];
             EXPECT_TRUE(dit.startsWith(QString::fromUtf8("Le fichier de définitions "))) << dit.toStdString();
             EXPECT_TRUE(dit.contains(QStringLiteral("Razuvir/Razuvir.003"))) << dit.toStdString();
             EXPECT_TRUE(dit.contains(QString::fromUtf8("la place qu'il donne à la définition n° 14 est impossible")))
                 << dit.toStdString();
         },
         {4, true, std::nullopt, "1"},
         [](const essais_pelorn::InstallFixture& f) {
             ASSERT_TRUE(essais::PlacesImpossibles(f / "Razuvir/Razuvir.003", {3, 14}));
         },
         true},
    };
    for (const Route& r : routes) {
        SCOPED_TRACE(r.nom);
        SeanceX11 seance(LangueQt::SansTraduction);
        ASSERT_TRUE(SeanceX11::SurX11());
        essais_pelorn::InstallFixture& f = seance.f;
        const std::string& dossier = seance.dossier;
        std::optional<essais_qt::MessagesEnregistres> messages;
        if (!r.boites) messages.emplace();
        const std::filesystem::path perso = f / "Trivo/Perso";
        std::filesystem::create_directories(perso);
        ASSERT_TRUE(EcritListe((perso / "Mots.txt").string(), {"AIMER", "AIDER"}));
        essais_pelorn::PrepareSeance(f, {"ADEIR", "AEIMR", "AEIMR", "ADEIR"}, 4, 4, 5, [&r](BlocParametres& b) {
            b.FixeEntier(champ::NbPossibles, 4);
            b.FixeOctet(champ::SansInfoTirage, 1);
            if (r.perso) b.FixeOctet(champ::Source, 4);
        });
        if (r.prepare) r.prepare(f);
        ASSERT_TRUE(essais_pelorn::PlaceFenetreEssai(f / "Pelorn.ini", dossier,
                                                     r.perso ? (perso / "Mots.txt").string() : std::string()));
        essais_qt::GardeModale garde(300000);
        {
            std::unique_ptr<TEcran> ecran = Demarre();
            ASSERT_NE(ecran, nullptr);
            TEcran& e = *ecran;
            // A session with a word (a rank, a clock that ran): the road ends it, its pseudo
            // declined by Escape.
            Touches({"F5"});
            ASSERT_TRUE(Attends([&e] { return e.Cycle().EnCours(); }));
            Tape("aider");
            ASSERT_TRUE(Attends([&e] { return !e.Cycle().EnCours(); }));
            ASSERT_EQ(e.Parametres().bloc.Entier(champ::MotsSession), 1);
            ASSERT_EQ(C<QLabel>(e, "TextRang")->text(), QStringLiteral("1"));
            ReponseModale pseudo([] { return Modale<QDialog>("SaisieHigh") != nullptr; }, [] { Touches({"Escape"}); });
            r.parcours(e);
            if (::testing::Test::HasFatalFailure()) return;
            // The road's last events handled (and what they posted) before the window is read.
            ASSERT_TRUE(essais_qt::XTraite(e));
            Capture(std::string(r.nom) + "_1");
            EXPECT_TRUE(Attends([&pseudo] { return pseudo.Faite(); })) << "la séance n'a pas fini";
            Verifie(e, r.attendu, "après la route", true);
            // Closed by Alt+F4: everything written.
            FermeEtVerifie(e, f, "fermée après la route");
        }
        const BlocParametres ecrit = BlocSurDisque(f);
        // Started again on the same folder: what was written is what it shows.
        std::unique_ptr<TEcran> ecran = Demarre();
        ASSERT_NE(ecran, nullptr);
        // Its start's events handled (the rest built after the first frame) before it is read.
        ASSERT_TRUE(essais_qt::XTraite(*ecran));
        Capture(std::string(r.nom) + "_2");
        VerifieRelu(*ecran, f, ecrit, "au démarrage suivant");
        Verifie(*ecran, r.attendu, "au démarrage suivant", false);
        FermeEtVerifie(*ecran, f, "fermée après le démarrage suivant");
    }
}

namespace {

// The program itself (Pelorn, linked into the program folder, whose settings file it then reads
// beside it) started on the folder: its main window holding the keys.
QString DemarrePelorn(QProcess& p, const std::string& dossier) {
    const std::filesystem::path programme = std::filesystem::path(dossier) / "Pelorn";
    std::error_code e;
    std::filesystem::create_hard_link(KB_PELORN, programme, e);
    if (e) std::filesystem::copy_file(KB_PELORN, programme);
    p.setWorkingDirectory(QString::fromStdString(dossier));
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(QString::fromStdString(programme.string()), {});
    if (!p.waitForStarted(30000)) {
        ADD_FAILURE() << "Pelorn ne démarre pas";
        return {};
    }
    const QString fenetre = essais_qt::AttendFenetre(QStringLiteral("^Pelorn "), 60);
    if (fenetre.isEmpty()) {
        ADD_FAILURE() << "la fenêtre de Pelorn n'est pas venue";
        return {};
    }
    if (!Attends([&] {
            QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), fenetre});
            return essais_qt::Xdotool({QStringLiteral("getactivewindow")}) == fenetre;
        })) {
        ADD_FAILURE() << "la fenêtre de Pelorn ne prend pas le clavier";
        return {};
    }
    return fenetre;
}

// How a run of the program ends.
enum class Fin { Tue, Quitte };

}  // namespace

// A session played in the program itself by X keys (two draws found, five words), then the program
// killed (SIGKILL) once the last draw's end is on disk, or closed by Alt+F4. Started again, the
// session goes on: its words, mean and rank shown again, its draws searched and found kept, and
// the next missed draw records it once, with its words counted once.
TEST(EcranRoutes, SeanceRelueApresArretOuFermeture) {
    const struct {
        const char* nom;
        Fin fin;
    } fins[] = {{"tue", Fin::Tue}, {"quitte", Fin::Quitte}};
    for (const auto& r : fins) {
        SCOPED_TRACE(r.nom);
        SeanceX11 seance(LangueQt::SansTraduction, "Pelorn.INI");
        ASSERT_TRUE(SeanceX11::SurX11());
        essais_pelorn::InstallFixture& f = seance.f;
        const std::string& dossier = seance.dossier;
        const std::string ini = seance.Ini();
        // Level Débutant (40 s a word); two records of the level at 5 letters, 9 and 3 words.
        essais_pelorn::PrepareSeance(f, {"AEIMR", "ADEIR", "AEIMR", "ADEIR"}, 0, 5, 5, [](BlocParametres& b) {
            b.FixeEntier(champ::NbPossibles, 4);
            b.FixeOctet(champ::SansInfoTirage, 1);
        });
        for (const int mots : {9, 3}) {
            FicheScore fiche;
            fiche.chrono = 40, fiche.longueur = 5, fiche.mots = mots, fiche.secondes = mots * 10, fiche.pseudo = "Autre";
            ASSERT_TRUE(AjouteScoreFichier(f / kFichierScores, fiche));
        }
        ASSERT_TRUE(essais_pelorn::PlaceFenetreEssai(ini, dossier));
        QProcess pelorn;
        ASSERT_FALSE(DemarrePelorn(pelorn, dossier).isEmpty());
        // Each draw asked by F5 (the list is short: the block is written with each draw taken),
        // then found by typing its words.
        int cherches = BlocSurDisque(f).Entier(champ::NbCherches);
        for (const char* mots : {"maireaimermarieramie", "aider"}) {
            Touches({"F5"});
            ASSERT_TRUE(Attends([&] { return BlocSurDisque(f).Entier(champ::NbCherches) == cherches + 1; })) << "pas de tirage";
            ++cherches;
            Tape(mots);
        }
        // The last draw's end on disk: the session's five words.
        ASSERT_TRUE(Attends([&] { return BlocSurDisque(f).Entier(champ::MotsSession) == 5; }))
            << "la fin du tirage n'est pas écrite : " << BlocSurDisque(f).Entier(champ::MotsSession) << " mots sur le disque";
        Capture(std::string("seance_") + r.nom + "_1");
        if (r.fin == Fin::Tue) {
            pelorn.kill();
            ASSERT_TRUE(pelorn.waitForFinished(30000));
            EXPECT_EQ(pelorn.exitStatus(), QProcess::CrashExit);
        } else {
            Touches({"alt+F4"});
            ASSERT_TRUE(pelorn.waitForFinished(60000)) << "Alt+F4 n'a pas fermé Pelorn";
            EXPECT_EQ(pelorn.exitStatus(), QProcess::NormalExit);
        }
        const BlocParametres ecrit = BlocSurDisque(f);
        const int32_t secondes = ecrit.Entier(champ::SecondesSession);
        EXPECT_EQ(ecrit.Entier(champ::MotsSession), 5);
        EXPECT_GE(secondes, 5);

        // Started again on the folder.
        essais_qt::GardeModale garde(300000);
        std::unique_ptr<TEcran> ecran = Demarre();
        ASSERT_NE(ecran, nullptr);
        TEcran& e = *ecran;
        // Its start's events handled (the rest built after the first frame) before it is read.
        ASSERT_TRUE(essais_qt::XTraite(e));
        Capture(std::string("seance_") + r.nom + "_2");
        VerifieRelu(e, f, ecrit, "relancé après l'arrêt");
        const BlocParametres& b = e.Parametres().bloc;
        EXPECT_EQ(b.Entier(champ::MotsSession), 5);
        EXPECT_EQ(b.Entier(champ::SecondesSession), secondes);
        EXPECT_EQ(b.Entier(champ::NbCherches), cherches);
        EXPECT_EQ(e.Listes().travail, (std::vector<std::string>{"AEIMR", "ADEIR"}));
        // The session shown again: its words, its mean, its rank among the level's records.
        char moyenne[16];
        std::snprintf(moyenne, sizeof moyenne, "%05.02f", double(secondes) / 5);
        EXPECT_EQ(C<QLabel>(e, "TextNbMot")->text(), QStringLiteral("5"));
        EXPECT_EQ(C<QLabel>(e, "TextMoyenne")->text().toStdString(), moyenne);
        EXPECT_EQ(C<QLabel>(e, "TextRang")->text(), QStringLiteral("2"));
        // The next draw missed ends the session: its record, given by Enter, counts its words once.
        ReponseModale pseudo([] { return Modale<QDialog>("SaisieHigh") != nullptr; }, [] { Touches({"Return"}); });
        Touches({"F5"});
        ASSERT_TRUE(Attends([&e] { return e.Cycle().EnCours(); })) << "F5 ne donne pas de tirage";
        Touches({"Escape"});
        ASSERT_TRUE(Attends([&] { return pseudo.Faite() && !e.Cycle().EnCours() && QApplication::activeModalWidget() == nullptr; }))
            << "le pseudo n'est pas demandé";
        const std::vector<FicheScore> fiches = LitScores(f / kFichierScores);
        ASSERT_EQ(fiches.size(), 3u);
        EXPECT_EQ(fiches.back().mots, 5) << "la séance comptée deux fois";
        EXPECT_EQ(fiches.back().secondes, secondes);
        EXPECT_EQ(fiches.back().tirage, "AEIMR");
        EXPECT_EQ(BlocSurDisque(f).Entier(champ::MotsSession), 0);
        FermeEtVerifie(e, f, "fermée après le démarrage suivant");
    }
}

// Keys typed through X while the pseudo box is on its way to the screen: mapped and given the keys
// by the window manager (the X focus on its window), not painted yet. Typed from its first exposure,
// before the program paints it: they wait in the program's queue for when it has.
class TapeAvantImage : public QObject {
public:
    explicit TapeAvantImage(QStringList touches) : touches_(std::move(touches)) { qApp->installEventFilter(this); }
    ~TapeAvantImage() override { qApp->removeEventFilter(this); }
    // The keys went to the box's window.
    bool Tapees() const { return tapees_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->objectName() == QLatin1String("SaisieHigh") && !fait_) {
            if (QWindow* fenetre = static_cast<QWidget*>(o)->windowHandle()) fenetre->installEventFilter(this);
        }
        if (e->type() == QEvent::Expose && qobject_cast<QWindow*>(o) != nullptr && !fait_) {
            fait_ = true;
            const QString id = QString::number(static_cast<QWindow*>(o)->winId());
            // The window manager gives it the keys; the program's event loop stands still meanwhile.
            QElapsedTimer duree;
            duree.start();
            while (!(tapees_ = essais_qt::Xdotool({QStringLiteral("getwindowfocus")}) == id) && duree.elapsed() < 30000)
                QThread::msleep(10);
            Touches(touches_);
        }
        return false;
    }

private:
    QStringList touches_;
    bool fait_ = false, tapees_ = false;
};

// The roads that end a session with words while the player is typing for the draw (the clock driven
// to its end by the test, or Escape that abandons the draw): letters and an Enter typed by X keys as
// the pseudo box comes to the screen, before it is painted. Each with the same checks: the box shows
// the pseudo proposed, untouched and still open; the keys typed once it is up land in it; Enter
// records the session under that pseudo, once.
TEST(EcranRoutes, PseudoSansLesTouchesDuTirage) {
    const struct {
        const char* nom;
        bool chrono;  // the clock driven to its end, else Escape on the empty answer
    } routes[] = {{"chrono_ecoule", true}, {"echap", false}};
    for (const auto& r : routes) {
        SCOPED_TRACE(r.nom);
        SeanceX11 seance(LangueQt::SansTraduction);
        ASSERT_TRUE(SeanceX11::SurX11());
        essais_pelorn::InstallFixture& f = seance.f;
        essais_pelorn::PrepareSeance(f, {"ADEIR", "AEIMR"}, 0, 5, 5, [](BlocParametres& b) {
            b.FixeEntier(champ::NbPossibles, 2);
            b.FixeOctet(champ::SansInfoTirage, 1);
        });
        essais_qt::GardeModale garde(300000);
        std::unique_ptr<TEcran> ecran = seance.Lance();
        ASSERT_NE(ecran, nullptr);
        TEcran& e = *ecran;
        // A word found: the session has one.
        Touches({"F5"});
        ASSERT_TRUE(Attends([&e] { return e.Cycle().EnCours(); }));
        Tape("aider");
        ASSERT_TRUE(Attends([&e] { return !e.Cycle().EnCours(); }));
        ASSERT_EQ(e.Parametres().bloc.Entier(champ::MotsSession), 1);
        Touches({"F5"});
        ASSERT_TRUE(Attends([&e] { return e.Cycle().EnCours(); }));
        // In the box once it is up: what the keys typed before left there, then a pseudo typed.
        QString avant;
        bool ouverte = false;
        ReponseModale pseudo([] { return Modale<QDialog>("SaisieHigh") != nullptr; }, [&] {
            auto* nom = C<QLineEdit>(*Modale<QDialog>("SaisieHigh"), "EditNom");
            avant = nom->text();
            ouverte = true;
            Capture(std::string("pseudo_") + r.nom);
            Tape("Zoe");
            ASSERT_TRUE(Attends([nom] { return nom->text() == QStringLiteral("Zoe"); })) << nom->text().toStdString();
            Touches({"Return"});
        });
        const TapeAvantImage avance({"z", "u", "t", "Return"});
        if (r.chrono) {
            while (e.Cycle().EnCours()) e.OngletEntrainement().ChronoTimer();
        } else {
            Touches({"Escape"});
        }
        ASSERT_TRUE(Attends([&] { return pseudo.Faite() && !e.Cycle().EnCours() && QApplication::activeModalWidget() == nullptr; }));
        EXPECT_TRUE(avance.Tapees()) << "la boîte n'a pas eu les touches avant d'être peinte";
        EXPECT_TRUE(ouverte) << "la boîte s'est fermée sur les touches du tirage";
        EXPECT_EQ(avant, QStringLiteral("Inconnu")) << "les touches du tirage ont rempli la boîte";
        const std::vector<FicheScore> fiches = LitScores(f / kFichierScores);
        ASSERT_EQ(fiches.size(), 1u);
        EXPECT_EQ(fiches[0].pseudo, "Zoe");
        EXPECT_EQ(fiches[0].mots, 1);
        EXPECT_EQ(e.Parametres().bloc.Entier(champ::MotsSession), 0);
        FermeEtVerifie(e, f, "fermée après le pseudo");
    }
}

// The run's draws, one missed (Escape on an empty box) and one found by typing its words, played in
// the program itself by X keys, from the prepared files and from the missed draws (whose found
// draws leave the missed file); the program then killed (SIGKILL) once the last draw's end is on
// disk. Started again, the found and missed files hold the run's draws merged by the source played,
// each once; nothing waits any more, and a close by Alt+F4 merges nothing a second time.
TEST(EcranRoutes, TiragesDUneSeanceTueeFusionnesAuDemarrage) {
    const struct {
        const char* nom;
        uint8_t source;
        std::vector<std::string> ratesAvant, ratesApres;
    } cas[] = {
        {"fichiers prepares", 0, {"ADEIR"}, {"ADEIR", "AEEMR"}},
        {"tirages rates", 2, {"AEEMR", "AEIMR", "ADEIR"}, {"AEEMR", "ADEIR"}},
    };
    const std::vector<std::string> trouvesAvant = {"AEIM"}, trouvesApres = {"AEIM", "AEIMR"};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        SeanceX11 seance(LangueQt::SansTraduction, "Pelorn.INI");
        ASSERT_TRUE(SeanceX11::SurX11());
        essais_pelorn::InstallFixture& f = seance.f;
        const std::string& dossier = seance.dossier;
        const std::string ini = seance.Ini();
        essais_pelorn::PrepareSeance(f, {"AEEMR", "AEIMR"}, 0, 5, 5, [&c](BlocParametres& b) {
            b.FixeEntier(champ::NbPossibles, 2);
            b.FixeOctet(champ::SansInfoTirage, 1);
            b.FixeOctet(champ::Source, c.source);
        });
        ASSERT_TRUE(pelorn::EcritListe(f / kFichierRates, c.ratesAvant));
        ASSERT_TRUE(pelorn::EcritListe(f / kFichierTrouves, trouvesAvant));
        ASSERT_TRUE(essais_pelorn::PlaceFenetreEssai(ini, dossier));
        auto surDisque = [&f](const char* nom) {
            std::vector<std::string> l;
            pelorn::LitListe(f / nom, l);
            return l;
        };
        QProcess pelorn;
        ASSERT_FALSE(DemarrePelorn(pelorn, dossier).isEmpty());
        // The first draw missed: F5, then Escape on the empty answer box (no word yet: no pseudo).
        Touches({"F5"});
        ASSERT_TRUE(Attends([&] { return BlocSurDisque(f).Entier(champ::NbCherches) == 2; })) << "pas de tirage";
        Touches({"Escape"});
        // The second found by its four words; its end on disk with the session's words.
        Touches({"F5"});
        ASSERT_TRUE(Attends([&] { return BlocSurDisque(f).Entier(champ::NbCherches) == 3; })) << "pas de second tirage";
        Tape("maireaimermarieramie");
        ASSERT_TRUE(Attends([&] { return BlocSurDisque(f).Entier(champ::MotsSession) == 4; }))
            << "la fin du tirage n'est pas écrite";
        Capture(std::string("tiragesTues_") + std::to_string(c.source) + "_1");
        pelorn.kill();
        ASSERT_TRUE(pelorn.waitForFinished(30000));
        EXPECT_EQ(pelorn.exitStatus(), QProcess::CrashExit);
        const BlocParametres ecrit = BlocSurDisque(f);

        // Started again on the folder the kill left.
        essais_qt::GardeModale garde(300000);
        std::unique_ptr<TEcran> ecran = Demarre();
        ASSERT_NE(ecran, nullptr);
        TEcran& e = *ecran;
        Capture(std::string("tiragesTues_") + std::to_string(c.source) + "_2");
        EXPECT_EQ(surDisque(kFichierRates), c.ratesApres);
        EXPECT_EQ(surDisque(kFichierTrouves), trouvesApres);
        EXPECT_EQ(e.Listes().rates.lignes, c.ratesApres);
        EXPECT_EQ(e.Listes().trouves.lignes, trouvesApres);
        EXPECT_FALSE(std::filesystem::exists(e.Listes().CheminSessionEnAttente())) << "des tirages attendent encore";
        EXPECT_TRUE(e.Listes().travail.empty());
        VerifieRelu(e, f, ecrit, "relancé après l'arrêt");
        FermeEtVerifie(e, f, "fermée après le démarrage suivant");
        EXPECT_EQ(surDisque(kFichierRates), c.ratesApres) << "fusionnés deux fois";
        EXPECT_EQ(surDisque(kFichierTrouves), trouvesApres) << "fusionnés deux fois";
    }
}

namespace {

// How the program stops during a draw.
enum class Arret { Tue, AltF4, CaseDeFermeture, Quitter };

}  // namespace

// The roads that stop the program during a draw, one of its words found by X keys once the save of
// the draw's start is on disk: killed (SIGKILL, the program itself in its own process), or closed
// by Alt+F4, by the close box, or by the settings tab's "Quitter". Each road is followed by the
// same checks, on the files it left and on the start that follows (the draws searched and left
// shown as the block counts them, the next draw, the session's words once the draw found, the
// found and missed files, no record of a draw in play left):
//  - killed: the list on disk still holds the draw; started again, it is still to search in its
//    place and is the next draw, the list's counters and the session's words as they stood before
//    it (its word is counted once, when it is found again);
//  - closed: the session as it stands, as ever: the draw taken from the list and counted, its word
//    kept in the session, in neither the found nor the missed file; the next draw is the next one.
TEST(EcranRoutes, ArretPendantUnTirage) {
    const struct {
        const char* nom;
        Arret arret;
    } routes[] = {{"tue", Arret::Tue}, {"alt_f4", Arret::AltF4}, {"case_de_fermeture", Arret::CaseDeFermeture},
                  {"quitter", Arret::Quitter}};
    const std::vector<std::string> liste = {"AEIMR", "ADEIR", "AEEMR"};
    const std::vector<std::string> ratesAvant = {"ADEIR"}, trouvesAvant = {"AEIM"};
    // The list without the draw (taken and counted by a close), the found file with it (found again).
    const std::vector<std::string> listeSansLui = {"ADEIR", "AEEMR"}, trouvesAvecLui = {"AEIM", "AEIMR"};
    for (const auto& r : routes) {
        SCOPED_TRACE(r.nom);
        SeanceX11 seance(LangueQt::SansTraduction, "Pelorn.INI");
        ASSERT_TRUE(SeanceX11::SurX11());
        essais_pelorn::InstallFixture& f = seance.f;
        const std::string& dossier = seance.dossier;
        const std::string ini = seance.Ini();
        // Level Débutant (40 s a word), a session of three words going on, one draw searched.
        essais_pelorn::PrepareSeance(f, liste, 0, 5, 5, [](BlocParametres& b) {
            b.FixeEntier(champ::NbPossibles, 4);
            b.FixeOctet(champ::SansInfoTirage, 1);
            b.FixeEntier(champ::MotsSession, 3);
            b.FixeEntier(champ::SecondesSession, 30);
        });
        ASSERT_TRUE(pelorn::EcritListe(f / kFichierRates, ratesAvant));
        ASSERT_TRUE(pelorn::EcritListe(f / kFichierTrouves, trouvesAvant));
        ASSERT_TRUE(essais_pelorn::PlaceFenetreEssai(ini, dossier));
        auto surDisque = [&f](const char* nom) {
            std::vector<std::string> l;
            pelorn::LitListe(f / nom, l);
            return l;
        };
        essais_qt::GardeModale garde(300000);
        {
            QProcess pelorn;
            std::unique_ptr<TEcran> ecran;
            if (r.arret == Arret::Tue) {
                ASSERT_FALSE(DemarrePelorn(pelorn, dossier).isEmpty());
            } else {
                ecran = Demarre();
                ASSERT_NE(ecran, nullptr);
            }
            // The draw taken by F5, a word of it typed; the save of its start on disk (the list is
            // short), the block written last.
            Touches({"F5"});
            Tape("maire");
            ASSERT_TRUE(Attends([&] { return BlocSurDisque(f).Entier(champ::NbCherches) == 2; })) << "pas de tirage";
            if (ecran != nullptr) {
                ASSERT_TRUE(Attends([&] { return ecran->Cycle().NbTrouvees() == 1; })) << "le mot n'est pas trouvé";
                ASSERT_TRUE(ecran->Cycle().EnCours());
                ASSERT_EQ(ecran->Cycle().Tirage(), "AEIMR");
            }
            Capture(std::string("arret_") + r.nom + "_1");
            switch (r.arret) {
                case Arret::Tue:
                    pelorn.kill();
                    ASSERT_TRUE(pelorn.waitForFinished(30000));
                    EXPECT_EQ(pelorn.exitStatus(), QProcess::CrashExit);
                    break;
                case Arret::AltF4: FermeEtVerifie(*ecran, f, "Alt+F4"); break;
                case Arret::CaseDeFermeture:
                    FermeEtVerifie(*ecran, f, "case de fermeture", [&ecran] { CaseDeFermeture(ecran.get()); });
                    break;
                case Arret::Quitter:
                    Onglet(*ecran, 2);
                    FermeEtVerifie(*ecran, f, "Quitter", [&ecran] { Clique(C(*ecran, "SBQuitte")); });
                    break;
            }
            if (ecran != nullptr) {
                ASSERT_TRUE(Attends([&ecran] { return !ecran->isVisible(); })) << "la fenêtre n'est pas fermée";
            }
        }
        // What the stop left on disk.
        const BlocParametres ecrit = BlocSurDisque(f);
        if (r.arret == Arret::Tue) {
            EXPECT_EQ(surDisque(kFichierTravail), liste) << "la liste sur le disque a perdu le tirage en jeu";
            EXPECT_TRUE(std::filesystem::exists(f / kFichierTirageEnJeu));
        } else {
            EXPECT_EQ(surDisque(kFichierTravail), listeSansLui);
            EXPECT_EQ(ecrit.Entier(champ::NbCherches), 2);
            EXPECT_EQ(ecrit.Entier(champ::NbRestants), 2);
            EXPECT_EQ(ecrit.Entier(champ::MotsSession), 4) << "le mot du tirage en jeu n'est plus de la séance";
            EXPECT_FALSE(std::filesystem::exists(f / kFichierTirageEnJeu));
        }

        // Started again on the folder.
        const bool tue = r.arret == Arret::Tue;
        std::unique_ptr<TEcran> ecran = Demarre();
        ASSERT_NE(ecran, nullptr);
        TEcran& e = *ecran;
        // Its start's events handled (the rest built after the first frame) before it is read.
        ASSERT_TRUE(essais_qt::XTraite(e));
        Capture(std::string("arret_") + r.nom + "_2");
        const BlocParametres& b = e.Parametres().bloc;
        EXPECT_EQ(e.Listes().travail, tue ? liste : listeSansLui) << "le tirage en jeu perdu";
        EXPECT_EQ(b.Entier(champ::NbCherches), tue ? 1 : 2);
        EXPECT_EQ(b.Entier(champ::NbRestants), tue ? 3 : 2);
        EXPECT_EQ(b.Entier(champ::MotsSession), tue ? 3 : 4);
        if (tue) {
            EXPECT_EQ(b.Entier(champ::SecondesSession), 30);
        }
        EXPECT_EQ(C<QLabel>(e, "STCherche")->text(), QString::number(b.Entier(champ::NbCherches)));
        EXPECT_EQ(C<QLabel>(e, "STRestant")->text(), QString::number(b.Entier(champ::NbRestants)));
        EXPECT_EQ(C<QLabel>(e, "TextNbMot")->text(), QString::number(b.Entier(champ::MotsSession)));
        EXPECT_EQ(e.Listes().rates.lignes, ratesAvant);
        EXPECT_EQ(e.Listes().trouves.lignes, trouvesAvant);
        EXPECT_FALSE(std::filesystem::exists(f / kFichierTirageEnJeu)) << "l'enregistrement du tirage en jeu reste";
        VerifieRelu(e, f, tue ? std::nullopt : std::optional(ecrit), "relancé après l'arrêt");
        // The next draw: the one the kill caught, offered again; after a close, the next one.
        Touches({"F5"});
        ASSERT_TRUE(Attends([&e] { return e.Cycle().EnCours(); })) << "F5 ne donne pas de tirage";
        EXPECT_EQ(e.Cycle().Tirage(), tue ? "AEIMR" : "ADEIR");
        if (tue) {
            // Found again, its words are counted once.
            Tape("maireaimermarieramie");
            ASSERT_TRUE(Attends([&e] { return !e.Cycle().EnCours(); })) << "le tirage n'est pas trouvé";
            EXPECT_EQ(b.Entier(champ::MotsSession), 3 + 4);
            EXPECT_EQ(b.Entier(champ::NbCherches), 2);
        }
        FermeEtVerifie(e, f, "fermée après le démarrage suivant");
        EXPECT_EQ(surDisque(kFichierRates), ratesAvant);
        EXPECT_EQ(surDisque(kFichierTrouves), tue ? trouvesAvecLui : trouvesAvant);
    }
}
