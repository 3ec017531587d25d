// The word search used through the X server as a person does (keys and clicks sent by xdotool
// to the window the window manager gave the keyboard to, under openbox), across a quit and a
// restart: a definition search typed with its accents in the form, the options opened twice,
// a heavy expert query, a quick search followed by a heavy expert query, a spreadsheet export
// cancelled part-way; then, started again, the options and the main window at their places.
// The answers kept, with the list they name, by runs stopped after they loaded another list and by
// damaged lists, each stop and each damage a road of its own.
// On two monitors (avec_openbox.sh --deux-ecrans), the windows opened from a main window lying
// across the line between them, and the dictionary given a word.
// A table of the roads that start or end a long operation (counts, stopped searches, imported
// queries, saves done or refused, another word list, settings saved or damaged), each checked
// alike at its end and across a restart.
// Each step waits, with a bound far above what a loaded machine needs, for what its keys bring;
// a picture of the screen is left in the build folder after each one.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QComboBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "ormaquine/evaluation/recherche.h"
#include "ormaquine/listes/dico.h"
#include "ormaquine/recherche/fenetres/en_cours.h"
#include "ormaquine/recherche/fenetres/fenetre.h"
#include "ormaquine/recherche/fenetres/options.h"
#include "ormaquine/recherche/fenetres/ormaquine.h"
#include "ormaquine/recherche/affichage.h"
#include "ormaquine/recherche/reglages.h"
#include "ormaquine/recherche/reponses.h"
#include "ormaquine/recherche/requetes.h"
#include "plateforme/ini.h"
#include "plateforme/qt/textes.h"
#include "outils/fenetres/dictionnaire.h"
#include "outils/fenetres/ruriva_fenetres.h"
#include "plateforme/qt/langue.h"
#include "plateforme/qt/places.h"
#include "tests/ormaquine/recherche/fenetres/installation_essai.h"
#include "tests/plateforme/donnees_installees.h"
#include "tests/plateforme/echec_ecriture.h"
#include "tests/plateforme/qt/aides_qt.h"
#include "tests/ormaquine/recherche/fenetres/fenetres_ouvertes.h"
#include "tests/plateforme/qt/fenetre_ouverte.h"

namespace {

// The program's windows, found through Qt as a person finds them: the program keeps no
// pointer to them that a test could read.
using essais_ormaquine::Principale;
using essais_ormaquine::EnCours;
using essais_ormaquine::Options;

namespace fs = std::filesystem;
namespace rech = ormaquine::recherche;
using Horloge = std::chrono::steady_clock;

QString U(const char* t) { return QString::fromUtf8(t); }

// One step: the xdotool arguments, worked out when the step comes (places on the screen), sent
// once `pret` holds; then the step waits for `atteinte`.
struct Pas {
    std::string nom;
    std::function<QStringList()> touches;
    std::function<bool()> atteinte;
    std::function<bool()> pret = [] { return true; };
};

// xdotool's arguments for a click in the middle of a visible widget (or at `ou` in it).
QStringList ClicSur(QWidget* w, std::optional<QPoint> ou = std::nullopt) {
    if (w == nullptr || !w->isVisible()) return {};
    const QPoint p = w->mapToGlobal(ou.value_or(w->rect().center()));
    return {"mousemove", QString::number(p.x()), QString::number(p.y()), "click", "1"};
}
QStringList Touches(std::initializer_list<const char*> t) {
    QStringList l{"key", "--clearmodifiers"};
    for (const char* k : t) l << QString::fromLatin1(k);
    return l;
}
QStringList Tape(const QString& texte) { return {"type", "--delay", "20", texte}; }
QStringList ClicOnglet(int onglet) {
    QTabBar* barre = Principale()->PageControl1->tabBar();
    return ClicSur(barre, barre->tabRect(onglet).center());
}

// Runs the steps from a timer, so that they go on inside the modal windows their keys open.
// The keys are sent synchronously: the program, held meanwhile, finds them waiting when it
// reads its events again.
class Deroule : public QObject {
public:
    explicit Deroule(std::deque<Pas> pas) : pas_(std::move(pas)) {
        connect(&minuterie_, &QTimer::timeout, this, [this] { Avance(); });
        minuterie_.start(50);
    }
    bool Fini() const { return pas_.empty() || echec_; }
    bool Echec() const { return echec_; }

private:
    void Avance() {
        if (Fini() || occupe_) return;
        occupe_ = true;
        Pas& p = pas_.front();
        if (!envoye_) {
            if (!attend_) {
                attend_ = true;
                debut_ = Horloge::now();
            }
            if (p.pret()) {
                envoye_ = true;
                attend_ = false;
                debut_ = Horloge::now();
                const QStringList args = p.touches();
                if (!args.isEmpty()) {
                    EXPECT_EQ(QProcess::execute("xdotool", args), 0) << p.nom;
                }
            } else if (Horloge::now() - debut_ > std::chrono::minutes(3)) {
                // Never ready (the keyboard held by no window that shows, say): a failure, not a wait without end.
                ADD_FAILURE() << "étape jamais prête : " << p.nom;
                Capture("echec_" + p.nom);
                echec_ = true;
            }
        } else if (p.atteinte()) {
            QTest::qWait(100);  // the window manager's last paint, for the picture
            Capture(p.nom);
            pas_.pop_front();
            envoye_ = false;
        } else if (Horloge::now() - debut_ > std::chrono::minutes(3)) {
            ADD_FAILURE() << "étape non atteinte : " << p.nom;
            Capture("echec_" + p.nom);
            echec_ = true;
            for (int n = 0; n < 20 && QApplication::activeModalWidget() != nullptr; ++n)
                QApplication::activeModalWidget()->close();
        }
        occupe_ = false;
    }
    static void Capture(const std::string& nom) {
        QScreen* ecran = QGuiApplication::primaryScreen();
        const QRect r = ecran->virtualGeometry();
        QDir().mkpath(QStringLiteral(KB_CAPTURES));
        ecran->grabWindow(0, r.x(), r.y(), r.width(), r.height())
            .save(QStringLiteral(KB_CAPTURES) + "/scenario_x11_" + QString::fromStdString(nom) + ".png");
    }
    std::deque<Pas> pas_;
    QTimer minuterie_;
    bool envoye_ = false, echec_ = false, occupe_ = false, attend_ = false;
    Horloge::time_point debut_;
};

void Execute(std::deque<Pas> pas) {
    Deroule d(std::move(pas));
    EXPECT_TRUE(QTest::qWaitFor([&] { return d.Fini(); }, 3600000));
    EXPECT_FALSE(d.Echec());
}

const char kRequeteLourde[] = "SRC{LXD8;} VAR{INSERER \"?\";}";
constexpr size_t kReponsesLourdes = 223386;

bool RunFinie() { return !Principale()->LancementEnCours && !EnCours()->isVisible(); }

// The options window's frame, once the window manager has told it.
std::optional<QRect> CadreOptions() {
    if (Options() == nullptr || !Options()->isVisible() || QApplication::activeModalWidget() != Options() ||
        Options()->frameGeometry() == Options()->geometry())
        return std::nullopt;
    return Options()->frameGeometry();
}

// Opens the options from their menu by the keyboard, keeps their frame once it is centred on
// the main window (as the window manager may put a dialog elsewhere first), closes them by Escape.
void OuvreOptions(std::deque<Pas>& pas, std::vector<QRect>& cadres, const std::string& nom) {
    pas.push_back({nom + "_menu", [] { return Touches({"alt+o"}); }, [] { return QApplication::activePopupWidget() != nullptr; }});
    pas.push_back({nom, [] { return Touches({"Return"}); }, [&cadres] {
                       const auto c = CadreOptions();
                       if (!c || (c->center() - Principale()->geometry().center()).manhattanLength() > 2) return false;
                       cadres.push_back(*c);
                       return true;
                   }});
    pas.push_back({nom + "_ferme", [] { return Touches({"Escape"}); }, [] { return !Options()->isVisible(); }});
}

// The definition search with an accented text, from the form reset: its 8 words.
void RechercheAccentuee(std::deque<Pas>& pas, const std::string& nom) {
    pas.push_back({nom + "_onglet", [] { return ClicOnglet(TFenetre::kOngletRecherche); },
                   [] { return Principale()->OngletActif() == TFenetre::kOngletRecherche; }});
    pas.push_back({nom + "_reinitialise", [] { return ClicSur(Principale()->findChild<QPushButton*>("BoutonReinitialiser")); },
                   [] { return Principale()->OngletFormulaire()->EditLO->text().isEmpty(); }});
    pas.push_back({nom + "_champ", [] { return ClicSur(Principale()->OngletFormulaire()->EditContientTexte); },
                   [] { return QApplication::focusWidget() == Principale()->OngletFormulaire()->EditContientTexte; }});
    pas.push_back({nom + "_tape", [] { return Tape(U("chènevière")); },
                   [] { return Principale()->OngletFormulaire()->EditContientTexte->text() == U("chènevière"); }});
    pas.push_back({nom + "_f4", [] { return Touches({"F4"}); }, [] {
                       return RunFinie() && Principale()->OngletActif() == TFenetre::kOngletReponses &&
                              Principale()->OrdreReponses().size() == 8;
                   }});
}

// The heavy expert query typed in the memo and run by a click on "Lancer la requête".
void RequeteLourde(std::deque<Pas>& pas, const std::string& nom, std::function<bool()> montree) {
    pas.push_back({nom + "_onglet", [] { return ClicOnglet(TFenetre::kOngletRequete); },
                   [] { return Principale()->OngletActif() == TFenetre::kOngletRequete; }});
    pas.push_back({nom + "_memo", [] { return ClicSur(Principale()->OngletExpert()->MemoRequete); },
                   [] { return QApplication::focusWidget() == Principale()->OngletExpert()->MemoRequete; }});
    pas.push_back({nom + "_vide", [] { return Touches({"ctrl+a", "Delete"}); },
                   [] { return Principale()->OngletExpert()->MemoRequete->toPlainText().isEmpty(); }});
    pas.push_back({nom + "_tape", [] { return Tape(QString::fromLatin1(kRequeteLourde)); },
                   [] { return Principale()->OngletExpert()->MemoRequete->toPlainText() == QString::fromLatin1(kRequeteLourde); }});
    pas.push_back({nom + "_lance", [] { return ClicSur(Principale()->OngletExpert()->BoutonLancerRequete); }, [montree] {
                       return RunFinie() && Principale()->OrdreReponses().size() == kReponsesLourdes && montree();
                   }});
}

// The program quit by Alt+F4, the main window's place kept as it goes.
void Quitte(std::deque<Pas>& pas, const std::string& nom, QRect& principale) {
    pas.push_back({nom, [&principale] {
                       principale = Principale()->geometry();
                       return Touches({"alt+F4"});
                   },
                   [] { return !Principale()->isVisible(); }});
}

// A box the start shows, in the box's own loop: its picture once it is on the screen, then Enter;
// its text and title as they were when Enter was sent.
void RepondBoiteDeDemarrage(std::deque<Pas>& pas, const std::string& vue, const std::string& reponse, QString& boite,
                            QString& titre) {
    pas.push_back({vue, [] { return QStringList(); }, [] { return true; },
                   [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; }});
    pas.push_back({reponse, [] { return Touches({"Return"}); }, [] { return QApplication::activeModalWidget() == nullptr; },
                   [&boite, &titre] {
                       auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                       if (b == nullptr || !b->isActiveWindow()) return false;
                       boite = b->text();
                       titre = b->windowTitle();
                       return true;
                   }});
}

class ScenarioX11 : public ::testing::Test {
protected:
    void SetUp() override {
        // A French keyboard, as the players have: the accented letters have their own keys,
        // which the program knows from its start.
        if (qgetenv("QT_QPA_PLATFORM") == "xcb" && std::getenv("DISPLAY") != nullptr) {
            EXPECT_EQ(std::system("setxkbmap fr"), 0);
        }
        essais_qt::Application();
        // Qt's own texts (the file dialog's) in French, as the program installs them at start.
        plateforme::qt::InstalleFrancais();
        if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "pas d'écran réel";
        if (QProcess::execute("xdotool", {"version"}) != 0) GTEST_SKIP() << "xdotool absent";
        const char* install = std::getenv("KB_REP_INSTALL");
        if (install == nullptr) KB_SANS_DONNEES_INSTALLEES("KB_REP_INSTALL n'est pas défini");
        dossier_ = fs::temp_directory_path() / ("ormaquine_x11_" + std::to_string(::getpid()));
        fs::remove_all(dossier_);
        fs::create_directories(dossier_);
        essais_ormaquine::CopieInstallation(dossier_, install);
        courant_ = std::make_unique<essais_qt::DossierCourant>(dossier_.string());
    }
    void TearDown() override {
        LibereFormulaires();
        courant_.reset();
        if (!dossier_.empty()) fs::remove_all(dossier_);
        ::unsetenv("KB_REGISTRE");
    }
    static void Demarre() {
        ASSERT_TRUE(CreeFormulaires());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Principale(), 30000));
        ASSERT_TRUE(QTest::qWaitFor([] { return Principale()->isActiveWindow() && Principale()->frameGeometry() != Principale()->geometry(); }, 30000));
    }
    static void VerifieCentrees(const std::vector<QRect>& cadres, const QRect& principale) {
        for (const QRect& c : cadres) {
            const QPoint ecart = c.center() - principale.center();
            EXPECT_LE(ecart.manhattanLength(), 2) << ecart.x() << "," << ecart.y();
            EXPECT_EQ(c, cadres.front());
        }
    }
    fs::path dossier_;
    std::unique_ptr<essais_qt::DossierCourant> courant_;
};

TEST_F(ScenarioX11, UneSeanceQuitteeEtReprise) {
    Demarre();
    std::vector<QRect> options;
    const fs::path classeur = dossier_ / "reponses.xlsx";
    std::deque<Pas> pas;
    RechercheAccentuee(pas, "accents");
    OuvreOptions(pas, options, "options_1");
    OuvreOptions(pas, options, "options_2");
    RequeteLourde(pas, "lourde", [] { return Principale()->OngletActif() == TFenetre::kOngletReponses; });
    // A quick search, then the heavy query: its answers fill the quick panel, which comes forward.
    pas.push_back({"rapide_onglet", [] { return ClicOnglet(TFenetre::kOngletRapide); },
                   [] { return Principale()->OngletActif() == TFenetre::kOngletRapide; }});
    pas.push_back({"rapide_champ", [] { return ClicSur(Principale()->OngletRapide()->EditRapideMot); },
                   [] { return QApplication::focusWidget() == Principale()->OngletRapide()->EditRapideMot; }});
    pas.push_back({"rapide_tape", [] { return QStringList{"key", "ctrl+a", "BackSpace", "type", "ruinerai"}; },
                   [] { return Principale()->OngletRapide()->EditRapideMot->text() == "RUINERAI"; }});
    pas.push_back({"rapide_entree", [] { return Touches({"Return"}); }, [] {
                       return RunFinie() && Principale()->OngletRapide()->LabelNbReponsesRapide->text() == U("Anagrammes de RUINERAI : 4 réponses");
                   }});
    RequeteLourde(pas, "rapide_puis_lourde", [] {
        return Principale()->OngletActif() == TFenetre::kOngletRapide && Principale()->OngletRapide()->MemoRapide->NbLignes() == static_cast<int>(kReponsesLourdes);
    });
    // The answers saved as a spreadsheet, the export stopped by "Fermer" in its progress window
    // while it writes: what was written is kept, no temporary file is left.
    pas.push_back({"export_onglet", [] { return ClicOnglet(TFenetre::kOngletReponses); },
                   [] { return Principale()->OngletActif() == TFenetre::kOngletReponses; }});
    pas.push_back({"export_dialogue", [] { return ClicSur(Principale()->findChild<QPushButton*>("BitBtnReponsesEnregistrer")); },
                   [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; }});
    pas.push_back({"export_nom",
                   [classeur] {
                       return QStringList{"key", "ctrl+a", "BackSpace", "type", QString::fromStdString(classeur.string())};
                   },
                   [] {
                       auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                       auto* champ = d != nullptr ? d->findChild<QLineEdit*>("fileNameEdit") : nullptr;
                       return champ != nullptr && champ->text().endsWith("reponses.xlsx");
                   }});
    pas.push_back({"export_lance", [] { return Touches({"Return"}); }, [] { return EnCours()->ExportEnCours(); }});
    // Sent from the export's own turn of the events, the click is read before it writes on.
    pas.push_back({"export_annule", [] { return ClicSur(EnCours()->findChild<QPushButton*>("BitBtnEnCoursFermer")); },
                   [] { return !EnCours()->ExportEnCours() && !EnCours()->isVisible(); },
                   [] { return EnCours()->ExportEnCours() && EnCours()->isVisible(); }});
    QRect principale;
    Quitte(pas, "quitte", principale);
    Execute(std::move(pas));
    VerifieCentrees(options, principale);
    EXPECT_EQ(options.size(), 2u);
    EXPECT_TRUE(fs::exists(classeur));
    for (const auto& e : fs::directory_iterator(classeur.parent_path()))
        EXPECT_FALSE(e.path().filename().string().starts_with(".reponses.xlsx.")) << "temporaire laissé : " << e.path();

    // Started again: the main window where it was left, the options centred on it at once, the
    // definition search as before.
    LibereFormulaires();
    Demarre();
    EXPECT_EQ(Principale()->geometry(), principale);
    std::vector<QRect> reprise;
    std::deque<Pas> suite;
    OuvreOptions(suite, reprise, "reprise_options");
    // The dictionary window from the quick tab (F2), closed by its close box's key.
    suite.push_back({"reprise_champ_rapide", [] { return ClicSur(Principale()->OngletRapide()->EditRapideMot); },
                     [] { return QApplication::focusWidget() == Principale()->OngletRapide()->EditRapideMot; }});
    suite.push_back({"reprise_dictionnaire", [] { return Touches({"F2"}); },
                     [] {
                         auto* dictionnaire = essais_qt::FenetreOuverte<TDicLXD>();
                         return dictionnaire != nullptr && dictionnaire->isVisible() && dictionnaire->isActiveWindow();
                     }});
    suite.push_back({"reprise_dictionnaire_ferme", [] { return Touches({"alt+F4"}); },
                     [] {
                         auto* dictionnaire = essais_qt::FenetreOuverte<TDicLXD>();
                         return (dictionnaire == nullptr || !dictionnaire->isVisible()) && Principale()->isActiveWindow();
                     }});
    // LETTRES PARMI TOUS: the words of three letters made of a full bag's Z and O (one Z, six O).
    suite.push_back({"reprise_parmi_tous_onglet", [] { return ClicOnglet(TFenetre::kOngletRequete); },
                     [] { return Principale()->OngletActif() == TFenetre::kOngletRequete; }});
    suite.push_back({"reprise_parmi_tous_memo", [] { return ClicSur(Principale()->OngletExpert()->MemoRequete); },
                     [] { return QApplication::focusWidget() == Principale()->OngletExpert()->MemoRequete; }});
    suite.push_back({"reprise_parmi_tous_vide", [] { return Touches({"ctrl+a", "Delete"}); },
                     [] { return Principale()->OngletExpert()->MemoRequete->toPlainText().isEmpty(); }});
    const QString parmiTous = QStringLiteral("SRC{LXD8;} MOT{LONGUEUR 3; LETTRES PARMI TOUS \"ZO\";}");
    suite.push_back({"reprise_parmi_tous_tape", [parmiTous] { return Tape(parmiTous); },
                     [parmiTous] { return Principale()->OngletExpert()->MemoRequete->toPlainText() == parmiTous; }});
    QStringList parmi;
    suite.push_back({"reprise_parmi_tous_lance", [] { return ClicSur(Principale()->OngletExpert()->BoutonLancerRequete); }, [&parmi] {
                         if (!RunFinie() || Principale()->OngletActif() != TFenetre::kOngletReponses) return false;
                         parmi.clear();
                         for (int r = 0; r < static_cast<int>(Principale()->OrdreReponses().size()); ++r)
                             parmi << Principale()->Grille()->model()->index(r, 0).data().toString();
                         return true;
                     }});
    RechercheAccentuee(suite, "reprise_accents");
    suite.push_back({"reprise_quitte", [] { return Touches({"alt+F4"}); }, [] { return !Principale()->isVisible(); }});
    Execute(std::move(suite));
    EXPECT_EQ(parmi, QStringList({"ZOO"}));
    ASSERT_EQ(reprise.size(), 1u);
    VerifieCentrees({reprise[0], options.empty() ? reprise[0] : options[0]}, principale);
}

// What the window shows of the last answers, and the lists they name.
struct ReponsesVues {
    QString rapide, reponses, panneau, cellule;
    std::vector<int32_t> ordre;
    std::vector<std::string> listes;
    bool operator==(const ReponsesVues&) const = default;
};
ReponsesVues ReponsesMontrees() {
    ReponsesVues r;
    r.rapide = Principale()->OngletRapide()->LabelNbReponsesRapide->text();
    r.reponses = Principale()->OngletReponses()->LabelNbReponses->text();
    r.panneau = Principale()->OngletRapide()->MemoRapide->Texte();
    r.cellule = Principale()->Grille()->model()->index(0, 0).data().toString();
    r.ordre = Principale()->OrdreReponses();
    if (const ormaquine::Dico* d = Principale()->Recherche()->DicoCourant()) r.listes = d->Noms();
    return r;
}
void PrintTo(const ReponsesVues& r, std::ostream* os) {
    *os << r.rapide.toStdString() << " | " << r.reponses.toStdString() << " | " << r.ordre.size() << " lignes | "
        << r.cellule.toStdString() << " | " << (r.listes.empty() ? std::string("-") : r.listes.front());
}

// The close box of the framed window w: the last button of the window manager's title bar, whose
// frame is read from the window system (the widget's own record of it may stay without one).
QStringList ClicCaseDeFermeture(QWidget* w) {
    const QMargins m = w->windowHandle()->frameMargins();
    const QRect cadre = w->geometry().marginsAdded(m);
    const int barre = m.top();
    if (barre <= 0) return {};
    return {"mousemove", QString::number(cadre.right() - barre / 2), QString::number(cadre.top() + barre / 2), "click", "1"};
}

// A quick search typed and run by Enter, from the quick tab.
void RechercheRapide(std::deque<Pas>& pas, const std::string& nom, const char* mot, const QString& libelle) {
    pas.push_back({nom + "_onglet", [] { return ClicOnglet(TFenetre::kOngletRapide); },
                   [] { return Principale()->OngletActif() == TFenetre::kOngletRapide; }});
    pas.push_back({nom + "_champ", [] { return ClicSur(Principale()->OngletRapide()->EditRapideMot); },
                   [] { return QApplication::focusWidget() == Principale()->OngletRapide()->EditRapideMot; }});
    pas.push_back({nom + "_tape", [mot] { return QStringList{"key", "ctrl+a", "BackSpace", "type", mot}; },
                   [mot] { return Principale()->OngletRapide()->EditRapideMot->text() == QString::fromLatin1(mot).toUpper(); }});
    pas.push_back({nom + "_entree", [] { return Touches({"Return"}); },
                   [libelle] { return RunFinie() && Principale()->OngletRapide()->LabelNbReponsesRapide->text() == libelle; }});
}

// An expert query typed in the memo, then "Lancer la requête" clicked; the step waits for `lancee`.
void RequeteExperte(std::deque<Pas>& pas, const std::string& nom, const QString& texte, std::function<bool()> lancee) {
    pas.push_back({nom + "_onglet", [] { return ClicOnglet(TFenetre::kOngletRequete); },
                   [] { return Principale()->OngletActif() == TFenetre::kOngletRequete; }});
    pas.push_back({nom + "_memo", [] { return ClicSur(Principale()->OngletExpert()->MemoRequete); },
                   [] { return QApplication::focusWidget() == Principale()->OngletExpert()->MemoRequete; }});
    pas.push_back({nom + "_vide", [] { return Touches({"ctrl+a", "Delete"}); },
                   [] { return Principale()->OngletExpert()->MemoRequete->toPlainText().isEmpty(); }});
    pas.push_back({nom + "_tape", [texte] { return Tape(texte); },
                   [texte] { return Principale()->OngletExpert()->MemoRequete->toPlainText() == texte; }});
    pas.push_back({nom + "_lance", [] { return ClicSur(Principale()->OngletExpert()->BoutonLancerRequete); }, std::move(lancee)});
}

// The answers of a quick search stay as they were, with the list they name, whatever stops a run
// that loaded another list (the progress window's "Fermer" clicked, its close box, Alt+F4), and
// whatever damage that other list's file has (its start overwritten, cut short, a text in UTF-8, a
// file of another kind), which a box tells as such, answered by Enter; the damaged list is asked
// for from the expert tab and from the quick tab's list. Escape does not stop a run: that one
// shows its own answers. After each road a quick search runs as usual.
TEST_F(ScenarioX11, ArretsEtListesEndommageesGardentLesReponses) {
    Demarre();
    const QString ruinerai = U("Anagrammes de RUINERAI : 4 réponses");
    std::deque<Pas> pas;
    RechercheRapide(pas, "reference", "ruinerai", ruinerai);
    Execute(std::move(pas));
    const ReponsesVues reference = ReponsesMontrees();
    ASSERT_EQ(reference.ordre.size(), 4u);
    ASSERT_EQ(reference.listes, std::vector<std::string>{"LXD8"});
    ormaquine::Recherche* recherche = Principale()->Recherche();

    // A run of the other list, stopped once that list is in and its word tests are going.
    const QString autreListe = QString::fromLatin1("SRC{LXD8S;} VAR{INSERER \"?\";}");
    auto EnTests = [recherche] { return recherche->RechercheEnCours() && EnCours()->isVisible() && EnCours()->isActiveWindow(); };
    const struct {
        const char* route;
        std::function<QStringList()> geste;
    } arrets[] = {
        {"fermer", [] { return ClicSur(EnCours()->findChild<QPushButton*>("BitBtnEnCoursFermer")); }},
        {"case_de_fermeture", [] { return ClicCaseDeFermeture(EnCours()); }},
        {"alt_f4", [] { return Touches({"alt+F4"}); }},
    };
    for (const auto& a : arrets) {
        SCOPED_TRACE(a.route);
        const int32_t chargements = recherche->NbChargements();
        std::deque<Pas> p;
        RequeteExperte(p, std::string("arret_") + a.route, autreListe, EnTests);
        p.push_back({std::string("arret_") + a.route, a.geste, [] { return RunFinie(); },
                     [EnTests] { return EnTests() && plateforme::qt::Encadree(EnCours()->windowHandle()); }});
        Execute(std::move(p));
        EXPECT_TRUE(recherche->RechercheAnnulee());
        EXPECT_EQ(recherche->NbChargements(), chargements + 1);
        EXPECT_EQ(ReponsesMontrees(), reference);
        EXPECT_EQ(Principale()->OngletActif(), TFenetre::kOngletRequete);
        std::deque<Pas> suite;
        RechercheRapide(suite, std::string("arret_") + a.route + "_suite", "ruinerai", ruinerai);
        Execute(std::move(suite));
        EXPECT_EQ(ReponsesMontrees(), reference);
    }

    // Escape while the other list is searched: the run goes on to its own answers.
    {
        std::deque<Pas> p;
        RequeteExperte(p, "echap", autreListe, EnTests);
        p.push_back({"echap_touche", [] { return Touches({"Escape"}); }, [] { return RunFinie(); }});
        Execute(std::move(p));
        EXPECT_FALSE(recherche->RechercheAnnulee());
        EXPECT_EQ(recherche->DicoCourant()->Noms(), std::vector<std::string>{"LXD8S"});
        EXPECT_FALSE(Principale()->OrdreReponses().empty());
        // (After a quick search an expert query brings the quick tab forward with its answers.)
        EXPECT_EQ(Principale()->OngletActif(), TFenetre::kOngletRapide);
        EXPECT_NE(ReponsesMontrees(), reference);
        std::deque<Pas> suite;
        RechercheRapide(suite, "echap_suite", "ruinerai", ruinerai);
        Execute(std::move(suite));
        EXPECT_EQ(ReponsesMontrees(), reference);
    }

    // The other list damaged: its file replaced by what a bad copy or a wrong file leaves.
    const ormaquine::EditionListe& lxd8s = ormaquine::EditionDuNom("LXD8S");
    const fs::path fichier = dossier_ / "installation" / std::string(lxd8s.graphe);
    // (A link to the installed file in the test's copy: the link goes, the installed file stays.)
    ASSERT_TRUE(fs::is_symlink(fichier)) << fichier;
    std::vector<char> bon;
    {
        std::ifstream f(fichier, std::ios::binary);
        bon.assign(std::istreambuf_iterator<char>(f), {});
    }
    ASSERT_GT(bon.size(), 300u);
    std::vector<char> entete = bon;
    std::fill(entete.begin(), entete.begin() + 6, '\xFF');
    const std::string utf8 = "ABAISSA\r\nÉTÉ\r\nZYTHUMS\r\n";
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    // The box of a failed load, as it comes up over the main window.
    QString boite;
    auto BoiteOuverte = [&boite] {
        auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (b == nullptr || !b->isActiveWindow()) return false;
        boite = b->text();
        return true;
    };
    const struct {
        const char* cas;
        std::vector<char> octets;
        bool rapide;  // asked for from the quick tab's list, else from the expert tab
    } dommages[] = {
        {"debut_ecrase", entete, false},
        {"coupe", std::vector<char>(bon.begin(), bon.end() - 1), false},
        {"texte_utf8", std::vector<char>(utf8.begin(), utf8.end()), false},
        {"autre_format", std::vector<char>(png.begin(), png.end()), false},
        {"coupe_rapide", std::vector<char>(bon.begin(), bon.begin() + static_cast<std::ptrdiff_t>(bon.size() / 2)), true},
    };
    for (const auto& d : dommages) {
        SCOPED_TRACE(d.cas);
        fs::remove(fichier);
        {
            std::ofstream f(fichier, std::ios::binary);
            f.write(d.octets.data(), static_cast<std::streamsize>(d.octets.size()));
        }
        const int32_t chargements = recherche->NbChargements();
        const std::string nom = std::string("endommagee_") + d.cas;
        std::deque<Pas> p;
        if (d.rapide) {
            // "LXD 8 sans conjugaisons" chosen in the quick tab's list by its keys, then Enter in the word.
            p.push_back({nom + "_onglet", [] { return ClicOnglet(TFenetre::kOngletRapide); },
                         [] { return Principale()->OngletActif() == TFenetre::kOngletRapide; }});
            p.push_back({nom + "_liste", [] { return ClicSur(Principale()->OngletRapide()->ComboRapideSrc); },
                         [] { return QApplication::activePopupWidget() != nullptr; }});
            p.push_back({nom + "_choix", [] { return Touches({"Home", "Down", "Down", "Down", "Down", "Down", "Down", "Return"}); },
                         [] {
                             return QApplication::activePopupWidget() == nullptr &&
                                    Principale()->OngletRapide()->ComboRapideSrc->currentIndex() == 6;
                         }});
            p.push_back({nom + "_champ", [] { return ClicSur(Principale()->OngletRapide()->EditRapideMot); },
                         [] { return QApplication::focusWidget() == Principale()->OngletRapide()->EditRapideMot; }});
            p.push_back({nom + "_entree", [] { return Touches({"Return"}); }, BoiteOuverte});
        } else {
            RequeteExperte(p, nom, QString::fromLatin1("SRC{LXD8S;} MOT{LONGUEUR 5;}"), BoiteOuverte);
        }
        p.push_back({nom + "_ok", [] { return Touches({"Return"}); },
                     [] { return QApplication::activeModalWidget() == nullptr && RunFinie(); }});
        Execute(std::move(p));
        EXPECT_TRUE(boite.contains(U("est endommagé"))) << boite.toStdString();
        EXPECT_TRUE(boite.contains(U("La liste LXD 8 sans conjugaisons est endommagée ou illisible : elle n'a pas été chargée.")))
            << boite.toStdString();
        EXPECT_TRUE(boite.contains(U("les listes chargées auparavant restent en service."))) << boite.toStdString();
        EXPECT_FALSE(boite.contains(U("n'a pas pu être ouvert"))) << boite.toStdString();
        EXPECT_EQ(recherche->NbChargements(), chargements);
        EXPECT_EQ(ReponsesMontrees(), reference);
        // The quick tab back on the complete list, and a search as usual, without a reload.
        std::deque<Pas> suite;
        if (d.rapide) {
            suite.push_back({nom + "_liste_complete", [] { return ClicSur(Principale()->OngletRapide()->ComboRapideSrc); },
                             [] { return QApplication::activePopupWidget() != nullptr; }});
            suite.push_back({nom + "_choix_complete", [] { return Touches({"Home", "Return"}); }, [] {
                                 return QApplication::activePopupWidget() == nullptr &&
                                        Principale()->OngletRapide()->ComboRapideSrc->currentIndex() == 0;
                             }});
        }
        RechercheRapide(suite, nom + "_suite", "ruinerai", ruinerai);
        Execute(std::move(suite));
        EXPECT_EQ(recherche->NbChargements(), chargements);
        EXPECT_EQ(ReponsesMontrees(), reference);
    }
    std::deque<Pas> fin;
    fin.push_back({"quitte_apres_dommages", [] { return Touches({"alt+F4"}); }, [] { return !Principale()->isVisible(); }});
    Execute(std::move(fin));
}

// The dictionary window when it is the modal window in front.
TDicLXD* Dictionnaire() { return qobject_cast<TDicLXD*>(QApplication::activeModalWidget()); }

// The screen that holds a point, null when none does.
QScreen* EcranDe(QPoint p) {
    for (QScreen* e : QGuiApplication::screens())
        if (e->geometry().contains(p)) return e;
    return nullptr;
}

// Whether a frame lies across the line between the two monitors.
bool ACheval(const QRect& r) {
    const auto ecrans = QGuiApplication::screens();
    return ecrans.size() >= 2 && r.left() < ecrans[1]->geometry().left() && r.right() >= ecrans[1]->geometry().left();
}

// On two monitors side by side (avec_openbox.sh --deux-ecrans), the main window dragged by its
// title bar across the line between them: the options centred on it and a picker 30 and 50
// pixels from its corner, both across the line too; the dictionary (F2) maximised on the monitor
// that holds the main window's middle, a word typed in it showing its definitions; then, started
// again, the main window at the same place across the two monitors.
TEST_F(ScenarioX11, FenetreAChevalSurDeuxMoniteurs) {
    if (QGuiApplication::screens().size() < 2) GTEST_SKIP() << "un seul moniteur (avec_openbox.sh --deux-ecrans)";
    Demarre();
    const int ligne = QGuiApplication::screens()[1]->geometry().left();
    std::deque<Pas> pas;
    // The title bar held and the window taken across the line, its middle 150 pixels left of it.
    pas.push_back({"deplace", [ligne] {
                       const QRect cadre = Principale()->frameGeometry();
                       const QPoint titre(cadre.center().x(), (cadre.top() + Principale()->geometry().top()) / 2);
                       const int dx = ligne - 150 - cadre.center().x();
                       // Paced as a hand goes: the window manager takes the press, then the moves.
                       QStringList a{"mousemove", QString::number(titre.x()), QString::number(titre.y()), "sleep", "0.2",
                                     "mousedown", "1", "sleep", "0.2"};
                       for (int k = 1; k <= 8; ++k)
                           a << "mousemove" << QString::number(titre.x() + dx * k / 8) << QString::number(titre.y()) << "sleep" << "0.05";
                       return a << "mouseup" << "1";
                   },
                   [] { return ACheval(Principale()->frameGeometry()); }});
    std::vector<QRect> options;
    OuvreOptions(pas, options, "deux_ecrans_options");
    pas.push_back({"deux_ecrans_onglet", [] { return ClicOnglet(TFenetre::kOngletRecherche); },
                   [] { return Principale()->OngletActif() == TFenetre::kOngletRecherche; }});
    QPoint ecartSelecteur;
    QRect cadreSelecteur;
    // The picker's frame, once it is 30 and 50 pixels from the main window's.
    pas.push_back({"deux_ecrans_selecteur", [] { return ClicSur(Principale()->OngletFormulaire()->BoutonsAjouter[1]); }, [&] {
                       QWidget* s = QApplication::activeModalWidget();
                       if (s == nullptr || s == Principale() || s->frameGeometry() == s->geometry()) return false;
                       cadreSelecteur = s->frameGeometry();
                       ecartSelecteur = cadreSelecteur.topLeft() - Principale()->frameGeometry().topLeft();
                       return ecartSelecteur == QPoint(30, 50);
                   }});
    pas.push_back({"deux_ecrans_selecteur_ferme", [] { return Touches({"Escape"}); },
                   [] { return QApplication::activeModalWidget() == nullptr; }});
    // The dictionary from the quick tab, a word typed and validated: its definitions shown.
    pas.push_back({"deux_ecrans_onglet_rapide", [] { return ClicOnglet(TFenetre::kOngletRapide); },
                   [] { return Principale()->OngletActif() == TFenetre::kOngletRapide; }});
    pas.push_back({"deux_ecrans_champ", [] { return ClicSur(Principale()->OngletRapide()->EditRapideMot); },
                   [] { return QApplication::focusWidget() == Principale()->OngletRapide()->EditRapideMot; }});
    QScreen* ecranDictionnaire = nullptr;
    QRect cadreDictionnaire;
    pas.push_back({"deux_ecrans_dictionnaire", [] { return Touches({"F2"}); }, [&] {
                       TDicLXD* d = Dictionnaire();
                       if (d == nullptr || !d->isActiveWindow() || !d->isMaximized()) return false;
                       ecranDictionnaire = d->screen();
                       cadreDictionnaire = d->frameGeometry();
                       return true;
                   }});
    pas.push_back({"deux_ecrans_dictionnaire_mot", [] { return Tape(QStringLiteral("chanvre")); }, [] {
                       TDicLXD* d = Dictionnaire();
                       return d != nullptr && d->Prefixe() == "CHANVRE";
                   }});
    QStringList definitions;
    pas.push_back({"deux_ecrans_dictionnaire_valide", [] { return Touches({"Return"}); }, [&definitions] {
                       TDicLXD* d = Dictionnaire();
                       if (d == nullptr || d->DernierMot() != "CHANVRE") return false;
                       auto* liste = d->findChild<QListWidget*>("BoiteDef");
                       definitions.clear();
                       for (int i = 0; liste != nullptr && i < liste->count(); ++i) definitions << liste->item(i)->text();
                       return !definitions.isEmpty();
                   }});
    pas.push_back({"deux_ecrans_dictionnaire_ferme", [] { return Touches({"alt+F4"}); },
                   [] { return Dictionnaire() == nullptr && Principale()->isActiveWindow(); }});
    QRect principale;
    Quitte(pas, "deux_ecrans_quitte", principale);
    Execute(std::move(pas));
    EXPECT_TRUE(ACheval(principale)) << principale.x() << "," << principale.width();
    ASSERT_EQ(options.size(), 1u);
    VerifieCentrees(options, principale);
    EXPECT_TRUE(ACheval(options[0]));
    EXPECT_EQ(ecartSelecteur, QPoint(30, 50));
    EXPECT_TRUE(ACheval(cadreSelecteur));
    ASSERT_NE(ecranDictionnaire, nullptr);
    EXPECT_EQ(ecranDictionnaire, EcranDe(principale.center()));
    EXPECT_TRUE(ecranDictionnaire->geometry().contains(cadreDictionnaire.center()));
    EXPECT_FALSE(ACheval(cadreDictionnaire));
    ASSERT_FALSE(definitions.isEmpty());
    EXPECT_TRUE(definitions.front().startsWith("CHANVRE")) << definitions.front().toStdString();

    // Started again: the main window across the two monitors where it was left.
    LibereFormulaires();
    Demarre();
    EXPECT_EQ(Principale()->geometry(), principale);
    std::deque<Pas> fin;
    fin.push_back({"deux_ecrans_reprise_quitte", [] { return Touches({"alt+F4"}); }, [] { return !Principale()->isVisible(); }});
    Execute(std::move(fin));
}

// --- The roads that start or end a long operation (a count, a search stopped or not, a query
// file imported, a spreadsheet save done or failed), each from a fresh start, checked alike at
// their end: the progress window shown only when the road leaves a count on it; a key pressed
// then reaches the widget the road names (the field typed in, the button pressed last, the grid
// that shows the answers, or the progress window's button); the answers' count, grid and quick
// panel say what the window holds; the main window's title; no file written but the road's, and
// that one once at most, never left half-written. Then each
// road's program is quit and started again: its settings come back as they were, the main window
// at its place, and the lines of the settings file that are the user's own all still there.

// Where the keys go: the widget each press reaches first.
class ReceveurTouches : public QObject {
public:
    ReceveurTouches() { qApp->installEventFilter(this); }
    ~ReceveurTouches() override { qApp->removeEventFilter(this); }
    QPointer<QWidget> shift;  // the widget a Shift press reached first (not its parents, to which it goes on)
    bool recu = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!recu && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Shift && o->isWidgetType()) {
            shift = static_cast<QWidget*>(o);
            recu = true;
        }
        return false;
    }
};

// A search over, the keyboard settled on a window of the program that shows.
bool Apaise() {
    return !Principale()->LancementEnCours && QApplication::activeModalWidget() == nullptr && QApplication::activeWindow() != nullptr &&
           QApplication::activeWindow()->isVisible() && QApplication::activePopupWidget() == nullptr;
}

// The form's count of the words of AEIRST, left on the progress window, which has the keys.
void Compte(std::deque<Pas>& pas) {
    pas.push_back({"compte_onglet", [] { return Touches({"F3"}); },
                   [] { return QApplication::focusWidget() == Principale()->OngletFormulaire()->EditLO; }});
    pas.push_back({"compte_lettres", [] { return Tape("aeirst"); },
                   [] { return Principale()->OngletFormulaire()->EditLO->text().compare("aeirst", Qt::CaseInsensitive) == 0; }});
    pas.push_back({"compte_f5", [] { return Touches({"F5"}); }, [] {
                       return !Principale()->LancementEnCours && EnCours()->isVisible() && EnCours()->isActiveWindow() &&
                              !Principale()->OrdreReponses().empty();
                   }});
}

// A quick search of the anagrams of `mot`, typed in the quick tab's field after a click on the tab.
void Rapide(std::deque<Pas>& pas, const QString& mot, std::function<bool()> atteinte = nullptr) {
    pas.push_back({"rapide_onglet", [] { return ClicOnglet(TFenetre::kOngletRapide); },
                   [] { return Principale()->OngletActif() == TFenetre::kOngletRapide; }});
    pas.push_back({"rapide_champ", [] { return ClicSur(Principale()->OngletRapide()->EditRapideMot); },
                   [] { return QApplication::focusWidget() == Principale()->OngletRapide()->EditRapideMot; }});
    pas.push_back({"rapide_mot", [mot] { return QStringList{"key", "ctrl+a", "BackSpace", "type", mot}; },
                   [mot] { return Principale()->OngletRapide()->EditRapideMot->text() == mot.toUpper(); }});
    pas.push_back({"rapide_entree", [] { return Touches({"Return"}); }, atteinte ? atteinte : [mot] {
                       return !Principale()->LancementEnCours &&
                              Principale()->OngletRapide()->LabelNbReponsesRapide->text().startsWith("Anagrammes de " + mot.toUpper());
                   }});
}

// A folder in the place of a side file of the list (the entry flags): the start tells it in a box,
// naming the file and why, answered by Enter; the list then serves without it.
TEST_F(ScenarioX11, FichierAnnexeIllisibleDitAuDemarrage) {
    const fs::path annexe = dossier_ / "installation" / "Razuvir" / "Razuvir.006";
    fs::remove(annexe);
    fs::create_directory(annexe);
    QString boite, titre;
    std::deque<Pas> pas;
    RepondBoiteDeDemarrage(pas, "annexe_boite_vue", "annexe_boite", boite, titre);
    // The steps go on inside the box's own loop, which the start waits in.
    Deroule d(std::move(pas));
    ASSERT_TRUE(CreeFormulaires());
    EXPECT_TRUE(QTest::qWaitFor([&] { return d.Fini(); }, 600000));
    EXPECT_FALSE(d.Echec());
    EXPECT_EQ(titre, U("Attention"));
    EXPECT_EQ(boite, U("Le fichier ") + QString::fromStdString(annexe.string()) +
                         U(" n'a pas pu être lu : c'est un dossier, pas un fichier. Il n'est pas utilisé."));
    ASSERT_TRUE(QTest::qWaitFor([] { return Principale()->isActiveWindow(); }));
    std::deque<Pas> suite;
    Rapide(suite, "ruinerai");
    Execute(std::move(suite));
    EXPECT_EQ(Principale()->OrdreReponses().size(), 4u);
}

// The definition offsets replaced by a folder while the program runs (the word lists hold theirs
// in memory): the dictionary (F2) tells it in a box, naming the file and why, answered by Enter;
// a word looked up then shows nothing and is not told again; the dictionary closes by Alt+F4.
TEST_F(ScenarioX11, DictionnaireFichierDeDefinitionsIllisible) {
    Demarre();
    // As the window names it: below the install folder, made current while it is open.
    const fs::path offsets = fs::canonical(dossier_ / "installation") / "Razuvir" / "Razuvir.003";
    ASSERT_TRUE(fs::remove(offsets));
    ASSERT_TRUE(fs::create_directory(offsets));
    QString boite, titre;
    QStringList definitions;
    std::deque<Pas> pas;
    pas.push_back({"definitions_champ", [] { return ClicSur(Principale()->OngletRapide()->EditRapideMot); },
                   [] { return QApplication::focusWidget() == Principale()->OngletRapide()->EditRapideMot; }});
    pas.push_back({"definitions_f2", [] { return Touches({"F2"}); }, [&] {
                       auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                       if (b == nullptr || !b->isActiveWindow() || essais_qt::FenetreOuverte<TDicLXD>() == nullptr) return false;
                       boite = b->text();
                       titre = b->windowTitle();
                       return true;
                   }});
    pas.push_back({"definitions_boite", [] { return Touches({"Return"}); },
                   [] { return Dictionnaire() != nullptr && Dictionnaire()->isActiveWindow(); }});
    pas.push_back({"definitions_mot", [] { return Tape(QStringLiteral("chanvre")); },
                   [] { return Dictionnaire() != nullptr && Dictionnaire()->Prefixe() == "CHANVRE"; }});
    pas.push_back({"definitions_valide", [] { return Touches({"Return"}); }, [&definitions] {
                       TDicLXD* d = Dictionnaire();
                       if (d == nullptr || d->DernierMot() != "CHANVRE" || !d->isActiveWindow()) return false;
                       auto* liste = d->findChild<QListWidget*>("BoiteDef");
                       definitions.clear();
                       for (int i = 0; liste != nullptr && i < liste->count(); ++i) definitions << liste->item(i)->text();
                       return true;
                   }});
    pas.push_back({"definitions_ferme", [] { return Touches({"alt+F4"}); },
                   [] { return Dictionnaire() == nullptr && Principale()->isActiveWindow(); }});
    Execute(std::move(pas));
    EXPECT_EQ(titre, U("Attention"));
    EXPECT_EQ(boite, U("Le fichier de définitions ") + QString::fromStdString(offsets.string()) +
                         U(" n'a pas pu être lu : c'est un dossier, pas un fichier.\nLes définitions qu'il contient ne peuvent "
                           "pas être affichées."));
    EXPECT_TRUE(definitions.isEmpty()) << definitions.join('|').toStdString();
}

// A file named in the file dialog in front, then Return.
void NommeFichier(std::deque<Pas>& pas, const std::string& nom, const fs::path& chemin, std::function<bool()> atteinte) {
    pas.push_back({nom + "_nom", [chemin] { return QStringList{"key", "ctrl+a", "BackSpace", "type", QString::fromStdString(chemin.string())}; },
                   [chemin] {
                       auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                       auto* champ = d != nullptr ? d->findChild<QLineEdit*>("fileNameEdit") : nullptr;
                       return champ != nullptr && champ->text().endsWith(QString::fromStdString(chemin.filename().string()));
                   }});
    pas.push_back({nom + "_valide", [] { return Touches({"Return"}); }, std::move(atteinte)});
}

// The answers saved under `chemin` from the answers tab.
void Enregistre(std::deque<Pas>& pas, const fs::path& chemin, std::function<bool()> atteinte) {
    pas.push_back({"enregistre_onglet", [] { return ClicOnglet(TFenetre::kOngletReponses); },
                   [] { return Principale()->OngletActif() == TFenetre::kOngletReponses; }});
    pas.push_back({"enregistre_dialogue", [] { return ClicSur(Principale()->findChild<QPushButton*>("BitBtnReponsesEnregistrer")); },
                   [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; }});
    NommeFichier(pas, "enregistre", chemin, std::move(atteinte));
}

// A message box in front, answered by Return.
void RepondBoite(std::deque<Pas>& pas, const std::string& nom) {
    pas.push_back({nom, [] { return Touches({"Return"}); }, [] { return QApplication::activeModalWidget() == nullptr; },
                   [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; }});
}

// LXD 8 without its conjugated forms chosen in the quick tab's dictionary, by its list.
void ChoisitListe(std::deque<Pas>& pas) {
    pas.push_back({"liste_onglet", [] { return ClicOnglet(TFenetre::kOngletRapide); },
                   [] { return Principale()->OngletActif() == TFenetre::kOngletRapide; }});
    pas.push_back({"liste_ouvre", [] { return ClicSur(Principale()->OngletRapide()->ComboRapideSrc); },
                   [] { return Principale()->OngletRapide()->ComboRapideSrc->view()->isVisible(); }});
    pas.push_back({"liste_choisie", [] { return Touches({"Down", "Down", "Down", "Down", "Down", "Down", "Return"}); }, [] {
                       return !Principale()->OngletRapide()->ComboRapideSrc->view()->isVisible() &&
                              Principale()->OngletRapide()->ComboRapideSrc->currentIndex() == 6;
                   }});
}

// The words of a saved answers file, read by an independent reader: the cells of its first
// column under its header, which must be MOT ("<illisible>" alone otherwise).
QStringList MotsEnregistres(const fs::path& chemin) {
    const fs::path script = chemin.string() + ".py", sortie = chemin.string() + ".mots";
    std::ofstream(script) << "import sys,csv,io\n"
                             "p,s=sys.argv[1],sys.argv[2]\n"
                             "if p.endswith('.xlsx'):\n"
                             "  import openpyxl\n"
                             "  l=[['' if v is None else str(v) for v in r] for r in openpyxl.load_workbook(p)['Feuil1'].iter_rows(values_only=True)]\n"
                             "elif p.endswith('.csv'):\n"
                             "  l=list(csv.reader(io.StringIO(open(p,encoding='cp1252',newline='').read()),delimiter=';'))\n"
                             "else:\n"
                             "  l=[r.split('\\t') for r in open(p,encoding='cp1252',newline='').read().split('\\r\\n')[:-1]]\n"
                             "assert l and l[0][0]=='MOT'\n"
                             "open(s,'w',encoding='utf-8').write('\\n'.join(r[0] for r in l[1:]))\n";
    const std::string commande = "/usr/bin/python3 '" + script.string() + "' '" + chemin.string() + "' '" + sortie.string() + "'";
    QStringList mots{"<illisible>"};
    if (std::system(commande.c_str()) == 0) {
        std::ifstream f(sortie, std::ios::binary);
        mots = QString::fromUtf8(std::string(std::istreambuf_iterator<char>(f), {})).split('\n');
    }
    fs::remove(script);
    fs::remove(sortie);
    return mots;
}

// The words of the answers the window shows, in their order, as many as the grid shows.
QStringList MotsDeLaGrille() {
    TFenetre* f = Principale();
    const bool regrouper = f->Recherche()->Etat().Regrouper;
    const std::vector<int32_t>& ordre = f->OrdreReponses();
    QStringList mots;
    for (size_t i = 0; i < std::min<size_t>(ordre.size(), ormaquine::recherche::kLignesGrilleMax); ++i) {
        std::string m = f->LesReponses().Valeur(ormaquine::recherche::kValMot, static_cast<size_t>(ordre[i]));
        if (regrouper) m = m.substr(0, m.find(','));
        mots << plateforme::qt::DepuisCp1252(m);
    }
    return mots;
}

// A click on the header of the grid's first column (which sorts by it).
QStringList ClicPremiereColonne() {
    QHeaderView* entete = Principale()->Grille()->horizontalHeader();
    return ClicSur(entete->viewport(), QPoint(entete->sectionViewportPosition(0) + 20, entete->height() / 2));
}

struct Route {
    std::string nom;
    std::function<void(std::deque<Pas>&, const fs::path& dossier)> route;
    bool progression = false;  // the road leaves a count on the progress window
    // The widget that the keys reach at the end: the field the user typed in, the button pressed
    // last, the grid that shows the answers.
    std::function<QWidget*()> champ;
    // The file the road writes: whole ("" when none), or absent.
    std::string fichier;
    bool fichierEcrit = false;
    // Paths whose writes or reads fail while the road runs ("" for none).
    std::string ecritureRefusee, lectureRefusee;
    // No query runs on the road (the answers' count keeps its first caption).
    bool sansRecherche = false;
    // The expert memo's text at the end (UTF-8, lines joined by "\n"); empty: not looked at.
    std::string memo;
    // The file written holds the words of the answers the window shows, in their order (the
    // first 32000, as the grid shows them).
    bool fichierSuitLaGrille = false;
    // The test's folder as the user left it before the program starts (a settings file...).
    std::function<void(const fs::path& dossier)> avantDemarrage = nullptr;
    // The box every start shows before the window serves, answered by Enter: its text (UTF-8),
    // given the folder; none when null.
    std::function<std::string(const fs::path& dossier)> boiteDemarrage = nullptr;
};

QWidget* ChampRapide() { return Principale()->OngletRapide()->EditRapideMot; }
// The widget of that name among those of the program that show (the main window's or the
// progress window's): the button last pressed, the answers' grid...
std::function<QWidget*()> Champ(const char* nom) {
    return [nom]() -> QWidget* {
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == QLatin1String(nom) && w->isVisible()) return w;
        return nullptr;
    };
}

const char kRequeteImportee[] = "SRC{LXD8;} MOT{LONGUEUR 4; LETTRES OBLIGATOIRES \"Z\";}";
const char kRequeteHorsWindows1252[] = "SRC{LXD8;} DST{TITRE \"Ωmega\";}";
// An entry without its ";": the run stops on a syntax error.
const char kRequeteFautive[] = "SRC{LXD8;} MOT{LONGUEUR 4}";
// A title pasted from a text that held a control character (U+0001), which no keyboard types.
const char kRequeteControle[] = "SRC{LXD8;} DST{TITRE \"A\x01" "B\";}";

void PrintTo(const Route& r, std::ostream* os) { *os << r.nom; }

// The settings file after an editor turned each of its accented letters (all e's) into `m`: the
// start says which settings it could not read, naming them as they stand, in a box answered by
// Enter; their defaults serve (the quick tab, not the expert one; the simple form), the settings
// under whole names are read ("+ 1 à 7 lettres"). The options saved, the user's lines stay in the
// file, and the next start says it again.
Route ReglagesAbimes(const std::string& nom, const std::string& m) {
    return {nom, [](std::deque<Pas>& pas, const fs::path& dossier) {
         pas.push_back({"abimes_onglet", [] { return ClicOnglet(TFenetre::kOngletRecherche); }, [] {
                            return Principale()->OngletActif() == TFenetre::kOngletRecherche &&
                                   Principale()->OngletFormulaire()->ModeSimple &&
                                   Principale()->OngletRapide()->BoutonsRapides[5]->text() == U("+ 1 à 7 lettres");
                        },
                        [] { return Principale()->OngletActif() == TFenetre::kOngletRapide; }});
         pas.push_back({"abimes_menu", [] { return Touches({"alt+o"}); }, [] { return QApplication::activePopupWidget() != nullptr; }});
         pas.push_back({"abimes_ouvre", [] { return Touches({"Return"}); },
                        [] { return Options()->isVisible() && QApplication::activeModalWidget() == Options(); }});
         pas.push_back({"abimes_enregistre", [] { return ClicSur(Options()->findChild<QPushButton*>("BoutonEnregistrer")); },
                        [dossier] { return !Options()->isVisible() && QApplication::activeModalWidget() == nullptr; }});
     }, false, Champ("EditLO"), "Ormaquine.ini", true, "", "", true, "", false,
     [m](const fs::path& dossier) {
         std::ofstream(dossier / "Ormaquine.ini", std::ios::binary)
             << "[G" + m + "n" + m + "ral]\r\nOngletDefaut=Requete\r\nMemoCoord=true\r\n\r\n"
                "[Rapide]\r\nPlusNLettresMax=true\r\nComboPlusNLettresMax=7\r\nPlusNLettresProfondeur=false\r\n"
                "ComboPlusNLettresProfondeur=1\r\nMotLePlusLongProfondeur=true\r\nComboMotLePlusLongProfondeur=3\r\n\r\n"
                "[Recherche]\r\nModeD" + m + "faut=Avanc" + m + "\r\nEnCoursNbReponses=true\r\nRecDefEntier=true\r\nRecDefAccents=true\r\n\r\n"
                "[R" + m + "ponses]\r\nDefPho=true\r\nRegrouperAuto=true\r\nEtoileLXD8=true\r\n\r\n"
                "[Syst" + m + "me]\r\nGestionRam=Min\r\n";
     },
     [m](const fs::path& dossier) {
         return "Des réglages du fichier " + (fs::canonical(dossier) / "Ormaquine.ini").string() +
                " n'ont pas pu être lus : les lettres accentuées de leur nom ou de leur valeur y ont perdu leur accent ou sont "
                "remplacées par « ? » ou « \uFFFD » (un éditeur de texte a pu les abîmer).\n- la section [G" + m + "n" + m +
                "ral]\n- la clé « ModeD" + m + "faut » de la section [Recherche]\n- la section [R" + m + "ponses]\n- la section [Syst" +
                m + "me]\nCes réglages prennent leur valeur par défaut. Leurs lignes restent dans le fichier : rétablissez-y les "
                "accents pour retrouver vos réglages.";
     }};
}

const Route kRoutes[] = {
    // A count closed, then a quick search: it shows its list, and the keys stay in the quick field.
    {"compte_ferme_par_fermer_puis_rapide", [](std::deque<Pas>& pas, const fs::path&) {
         Compte(pas);
         pas.push_back({"ferme", [] { return ClicSur(EnCours()->findChild<QPushButton*>("BitBtnEnCoursFermer")); },
                        [] { return !EnCours()->isVisible(); }});
         Rapide(pas, "ruinerai");
     }, false, ChampRapide, "", false, "", "", false, ""},
    {"compte_ferme_par_echap_puis_rapide", [](std::deque<Pas>& pas, const fs::path&) {
         Compte(pas);
         pas.push_back({"echap", [] { return Touches({"Escape"}); }, [] { return !EnCours()->isVisible(); }});
         Rapide(pas, "ruinerai");
     }, false, ChampRapide, "", false, "", "", false, ""},
    // The close box's command (Alt+F4 to the window manager, which closes the active window).
    {"compte_ferme_par_sa_case_puis_rapide", [](std::deque<Pas>& pas, const fs::path&) {
         Compte(pas);
         pas.push_back({"case", [] { return Touches({"alt+F4"}); }, [] { return !EnCours()->isVisible(); }});
         Rapide(pas, "ruinerai");
     }, false, ChampRapide, "", false, "", "", false, ""},
    // A count left on screen: the quick search that follows counts too, on the progress window.
    {"compte_garde_puis_rapide", [](std::deque<Pas>& pas, const fs::path&) {
         Compte(pas);
         Rapide(pas, "ruinerai");
     }, true, Champ("BitBtnEnCoursFermer"), "", false, "", "", false, ""},
    // A count's answers saved as a spreadsheet, whose save takes the progress window over: the
    // count gone with it, the next quick search shows its list.
    {"compte_enregistre_puis_rapide", [](std::deque<Pas>& pas, const fs::path& dossier) {
         Compte(pas);
         Enregistre(pas, dossier / "compte.xlsx", [] { return QApplication::activeModalWidget() == nullptr && !EnCours()->isVisible(); });
         Rapide(pas, "ruinerai");
     }, false, ChampRapide, "compte.xlsx", true, "", "", false, ""},
    // A quick search without an answer stays on the progress window's "Aucune réponse !", with
    // the keys; Escape closes it, and the keys are back in the quick field.
    {"rapide_sans_reponse_puis_echap", [](std::deque<Pas>& pas, const fs::path&) {
         Rapide(pas, "zzqx", [] { return !Principale()->LancementEnCours && EnCours()->isVisible() && EnCours()->isActiveWindow(); });
         pas.push_back({"echap", [] { return Touches({"Escape"}); }, [] { return !EnCours()->isVisible(); }});
     }, false, ChampRapide, "", false, "", "", false, ""},
    // F4 in the progress window: the list of the count, in the answers tab.
    {"compte_puis_f4", [](std::deque<Pas>& pas, const fs::path&) {
         Compte(pas);
         pas.push_back({"f4", [] { return Touches({"F4"}); }, [] {
                            return !EnCours()->isVisible() && Principale()->OngletActif() == TFenetre::kOngletReponses;
                        }});
     }, false, Champ("TabReponses"), "", false, "", "", false, ""},
    // A heavy query stopped by "Fermer" while it runs: the previous answers stay.
    {"recherche_arretee", [](std::deque<Pas>& pas, const fs::path&) {
         Rapide(pas, "ruinerai");
         RequeteLourde(pas, "lourde", [] { return true; });
         pas.back().atteinte = [] { return EnCours()->isVisible() && Principale()->LancementEnCours; };
         pas.push_back({"arrete", [] { return ClicSur(EnCours()->findChild<QPushButton*>("BitBtnEnCoursFermer")); },
                        [] { return !Principale()->LancementEnCours && !EnCours()->isVisible(); }});
     }, false, Champ("BoutonLancerRequete"), "", false, "", "", false, ""},
    // A query file opened from the menu runs at once and shows its answers.
    {"requete_importee", [](std::deque<Pas>& pas, const fs::path& dossier) {
         std::ofstream(dossier / "requete.txt", std::ios::binary) << kRequeteImportee << "\r\n";
         pas.push_back({"import_menu", [] { return Touches({"alt+f"}); }, [] { return QApplication::activePopupWidget() != nullptr; }});
         pas.push_back({"import_ouvrir", [] { return Touches({"Return"}); },
                        [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; }});
         NommeFichier(pas, "import", dossier / "requete.txt", [] {
             return !Principale()->LancementEnCours && !EnCours()->isVisible() &&
                    Principale()->OngletActif() == TFenetre::kOngletReponses && !Principale()->OrdreReponses().empty();
         });
     }, false, Champ("TabReponses"), "", false, "", "", false, ""},
    // A query file that cannot be read: said in a box, nothing runs.
    {"requete_illisible", [](std::deque<Pas>& pas, const fs::path& dossier) {
         Rapide(pas, "ruinerai");
         std::ofstream(dossier / "illisible.txt", std::ios::binary) << kRequeteImportee << "\r\n";
         pas.push_back({"illisible_onglet", [] { return ClicOnglet(TFenetre::kOngletRequete); },
                        [] { return Principale()->OngletActif() == TFenetre::kOngletRequete; }});
         pas.push_back({"illisible_importer", [] { return ClicSur(Principale()->findChild<QPushButton*>("BitBtn7")); },
                        [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; }});
         NommeFichier(pas, "illisible", dossier / "illisible.txt",
                      [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; });
         RepondBoite(pas, "illisible_message");
     }, false, Champ("BitBtn7"), "", false, "", "illisible.txt", false, ""},
    // A spreadsheet save through the progress window, whole.
    {"classeur_enregistre", [](std::deque<Pas>& pas, const fs::path& dossier) {
         Rapide(pas, "ruinerai");
         Enregistre(pas, dossier / "anagrammes.xlsx", [] { return QApplication::activeModalWidget() == nullptr && !EnCours()->isVisible(); });
     }, false, Champ("BitBtnReponsesEnregistrer"), "anagrammes.xlsx", true, "", "", false, ""},
    // A save the disk refuses: said in a box, no file, nothing half-written.
    {"classeur_refuse", [](std::deque<Pas>& pas, const fs::path& dossier) {
         Rapide(pas, "ruinerai");
         Enregistre(pas, dossier / "refuse.xlsx", [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; });
         RepondBoite(pas, "refuse_message");
     }, false, Champ("BitBtnReponsesEnregistrer"), "refuse.xlsx", false, "refuse.xlsx", "", false, ""},
    {"texte_refuse", [](std::deque<Pas>& pas, const fs::path& dossier) {
         Rapide(pas, "ruinerai");
         Enregistre(pas, dossier / "refuse.txt", [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; });
         RepondBoite(pas, "refuse_message");
     }, false, Champ("BitBtnReponsesEnregistrer"), "refuse.txt", false, "refuse.txt", "", false, ""},
    // A named pipe (no reader) chosen as the text's file, its replacement confirmed: never opened
    // (the program does not wait on it), the cause said as such, not as a refused access; the pipe
    // stays as it was, nothing half-written beside it.
    {"texte_sur_un_tube", [](std::deque<Pas>& pas, const fs::path& dossier) {
         EXPECT_EQ(::mkfifo((dossier / "tube.txt").c_str(), 0644), 0);
         Rapide(pas, "ruinerai");
         Enregistre(pas, dossier / "tube.txt", [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; });
         pas.push_back({"tube_remplacer", [] { return Touches({"alt+o"}); },
                        [] {
                            auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                            if (b == nullptr || !b->text().startsWith(U("Le fichier « tube.txt » n'a pas pu être enregistré"))) return false;
                            EXPECT_TRUE(b->text().endsWith(U(" :\nUn tube nommé (FIFO) porte déjà ce nom.\nLes réponses restent dans le "
                                                             "tableau.")))
                                << b->text().toStdString();
                            return true;
                        },
                        [] {
                            auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                            return b != nullptr && b->isActiveWindow() && b->text().contains(U("remplacer"));
                        }});
         RepondBoite(pas, "tube_message");
         pas.back().atteinte = [dossier] { return QApplication::activeModalWidget() == nullptr && fs::is_fifo(dossier / "tube.txt"); };
     }, false, Champ("BitBtnReponsesEnregistrer"), "tube.txt", true, "", "", false, ""},
    // Another word list chosen in the quick tab: the search loads it, then shows its answers.
    {"liste_changee", [](std::deque<Pas>& pas, const fs::path&) {
         ChoisitListe(pas);
         Rapide(pas, "ruinerai");
     }, false, ChampRapide, "", false, "", "", false, ""},
    // The same search stopped by "Fermer" as soon as it shows: whatever it had reached (the
    // lists loaded or not), the window shows what it holds.
    {"liste_changee_arretee", [](std::deque<Pas>& pas, const fs::path&) {
         Rapide(pas, "ruinerai");
         ChoisitListe(pas);
         Rapide(pas, "aeinrst", [] { return EnCours()->isVisible() && Principale()->LancementEnCours; });
         pas.push_back({"arrete", [] { return ClicSur(EnCours()->findChild<QPushButton*>("BitBtnEnCoursFermer")); },
                        [] { return !Principale()->LancementEnCours && !EnCours()->isVisible(); }});
     }, false, Champ("EditRapideMot"), "", false, "", "", false, ""},
    // The list for Pelorn and the query file, refused by the disk: said in a box, nothing written.
    {"liste_pelorn_refusee", [](std::deque<Pas>& pas, const fs::path& dossier) {
         Rapide(pas, "ruinerai");
         pas.push_back({"pelorn_onglet", [] { return ClicOnglet(TFenetre::kOngletReponses); },
                        [] { return Principale()->OngletActif() == TFenetre::kOngletReponses; }});
         pas.push_back({"pelorn_dialogue", [] { return ClicSur(Principale()->findChild<QPushButton*>("BitBtnReponsesExportPelorn")); },
                        [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; }});
         NommeFichier(pas, "pelorn", dossier / "pelorn.txt",
                      [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; });
         RepondBoite(pas, "pelorn_message");
     }, false, Champ("BitBtnReponsesExportPelorn"), "pelorn.txt", false, "pelorn.txt", "", false, ""},
    // A query holding characters that the query files' code page lacks (typed, or pasted from a
    // text in another alphabet): said before any name is asked, nothing written, the text kept,
    // the keys in the memo where it is mended.
    {"requete_hors_windows1252", [](std::deque<Pas>& pas, const fs::path&) {
         RequeteExperte(pas, "hors_windows1252", U(kRequeteHorsWindows1252), [] { return true; });
         pas.pop_back();
         pas.push_back({"hors_windows1252_enregistre", [] { return ClicSur(Principale()->findChild<QPushButton*>("BitBtn6")); },
                        [] {
                            auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                            if (b == nullptr) return false;
                            EXPECT_EQ(b->windowTitle(), U("Enregistrement impossible"));
                            EXPECT_TRUE(b->text().startsWith(U("La requête n'a pas été enregistrée : le caractère « Ω » (ligne 1) n'existe pas "
                                                               "dans le jeu Windows-1252 des fichiers de requête.")))
                                << b->text().toStdString();
                            return true;
                        }});
         RepondBoite(pas, "hors_windows1252_message");
     }, false, [] { return static_cast<QWidget*>(Principale()->OngletExpert()->MemoRequete); }, "", false, "", "", true, kRequeteHorsWindows1252},
    // A query holding a control character, pasted (Ctrl+V) into the emptied memo: its save is
    // refused before any name is asked, as its import would be; nothing written, the text kept,
    // the keys in the memo.
    {"requete_caractere_de_controle", [](std::deque<Pas>& pas, const fs::path&) {
         RequeteExperte(pas, "controle", U(kRequeteControle), [] { return true; });
         pas.pop_back();
         pas.back().touches = [] {
             QGuiApplication::clipboard()->setText(U(kRequeteControle));
             return Touches({"ctrl+v"});
         };
         pas.back().nom = "controle_colle";
         pas.push_back({"controle_enregistre", [] { return ClicSur(Principale()->findChild<QPushButton*>("BitBtn6")); },
                        [] {
                            auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                            if (b == nullptr) return false;
                            EXPECT_EQ(b->windowTitle(), U("Enregistrement impossible"));
                            EXPECT_EQ(b->text(), U("La requête n'a pas été enregistrée : le caractère invisible U+0001 (ligne 1) est un "
                                                   "caractère de contrôle, qu'un fichier de requête ne peut pas contenir.\nRetirez-le, "
                                                   "puis enregistrez de nouveau : la requête reste dans la fenêtre."));
                            return true;
                        }});
         RepondBoite(pas, "controle_message");
     }, false, [] { return static_cast<QWidget*>(Principale()->OngletExpert()->MemoRequete); }, "", false, "", "", true, kRequeteControle},
    // The same paste run by "Lancer la requête" after a quick search: refused as its save is, with
    // its character and line (run, the title would hold it; a NUL would cut the query short there),
    // nothing runs, the memo and the quick search's answers stay; the keys go into the memo.
    {"lancement_caractere_de_controle", [](std::deque<Pas>& pas, const fs::path&) {
         Rapide(pas, "ruinerai");
         RequeteExperte(pas, "lance_controle", U(kRequeteControle), [] {
             auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
             if (b == nullptr) return false;
             EXPECT_EQ(b->windowTitle(), U("Lancement impossible"));
             EXPECT_EQ(b->text(), U("La requête n'a pas été lancée : le caractère invisible U+0001 (ligne 1) est un caractère "
                                    "de contrôle, qu'une requête ne peut pas contenir.\nRetirez-le, puis lancez-la de nouveau : "
                                    "la requête reste dans la fenêtre."));
             return true;
         });
         // The text pasted (Ctrl+V) into the emptied memo, not typed.
         pas[pas.size() - 2].touches = [] {
             QGuiApplication::clipboard()->setText(U(kRequeteControle));
             return Touches({"ctrl+v"});
         };
         pas[pas.size() - 2].nom = "lance_controle_colle";
         RepondBoite(pas, "lance_controle_message");
         pas.back().atteinte = [] {
             return QApplication::activeModalWidget() == nullptr &&
                    Principale()->OngletRapide()->LabelNbReponsesRapide->text().startsWith("Anagrammes de RUINERAI");
         };
     }, false, [] { return static_cast<QWidget*>(Principale()->OngletExpert()->MemoRequete); }, "", false, "", "", false, kRequeteControle},
    // The same query run by "Lancer la requête" after a quick search: said with its character and
    // line, nothing runs (it would search "?mega"), the memo and the quick search's answers stay;
    // the keys go into the memo.
    {"lancement_hors_windows1252", [](std::deque<Pas>& pas, const fs::path&) {
         Rapide(pas, "ruinerai");
         RequeteExperte(pas, "lance_hors_windows1252", U(kRequeteHorsWindows1252), [] {
             auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
             if (b == nullptr) return false;
             EXPECT_EQ(b->windowTitle(), U("Lancement impossible"));
             EXPECT_EQ(b->text(), U("La requête n'a pas été lancée : le caractère « Ω » (ligne 1) n'existe pas dans le jeu "
                                    "Windows-1252 des requêtes.\nRemplacez-le, puis lancez-la de nouveau : la requête reste "
                                    "dans la fenêtre."));
             return true;
         });
         RepondBoite(pas, "lance_hors_windows1252_message");
         pas.back().atteinte = [] {
             return QApplication::activeModalWidget() == nullptr &&
                    Principale()->OngletRapide()->LabelNbReponsesRapide->text().startsWith("Anagrammes de RUINERAI");
         };
     }, false, [] { return static_cast<QWidget*>(Principale()->OngletExpert()->MemoRequete); }, "", false, "", "", false, kRequeteHorsWindows1252},
    // A query with a syntax error typed in the memo and run after a quick search: the run says
    // it in a box, answered by Enter; the keys go into the memo, to mend it.
    {"lancement_erreur_de_syntaxe", [](std::deque<Pas>& pas, const fs::path&) {
         Rapide(pas, "ruinerai");
         RequeteExperte(pas, "lance_syntaxe", QString::fromLatin1(kRequeteFautive), [] {
             auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
             return b != nullptr && b->text().startsWith(U("Erreur de syntaxe"));
         });
         RepondBoite(pas, "lance_syntaxe_message");
     }, false, [] { return static_cast<QWidget*>(Principale()->OngletExpert()->MemoRequete); }, "", false, "", "", false,
     kRequeteFautive},
    // The menu's "Enregistrer" from the quick tab, the memo holding a character the query files
    // cannot hold: refused, said in a box; the memo's tab comes to the front with the keys in it.
    {"enregistrement_refuse_depuis_le_menu", [](std::deque<Pas>& pas, const fs::path&) {
         RequeteExperte(pas, "menu_refuse", U(kRequeteHorsWindows1252), [] { return true; });
         pas.pop_back();
         pas.push_back({"menu_refuse_rapide", [] { return ClicOnglet(TFenetre::kOngletRapide); },
                        [] { return Principale()->OngletActif() == TFenetre::kOngletRapide; }});
         pas.push_back({"menu_refuse_menu", [] { return Touches({"alt+f"}); }, [] { return QApplication::activePopupWidget() != nullptr; }});
         pas.push_back({"menu_refuse_choix", [] { return Touches({"Down", "Return"}); },
                        [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; }});
         RepondBoite(pas, "menu_refuse_message");
         pas.back().atteinte = [] {
             return QApplication::activeModalWidget() == nullptr && Principale()->OngletActif() == TFenetre::kOngletRequete;
         };
     }, false, [] { return static_cast<QWidget*>(Principale()->OngletExpert()->MemoRequete); }, "", false, "", "", true,
     kRequeteHorsWindows1252},
    // A definition text typed in the search form with such a character, run by F4: the field is
    // named, nothing runs, the keys are back in the field, the quick search's answers stay.
    {"formulaire_hors_windows1252", [](std::deque<Pas>& pas, const fs::path&) {
         Rapide(pas, "ruinerai");
         pas.push_back({"formulaire_onglet", [] { return ClicOnglet(TFenetre::kOngletRecherche); },
                        [] { return Principale()->OngletActif() == TFenetre::kOngletRecherche; }});
         pas.push_back({"formulaire_champ", [] { return ClicSur(Principale()->OngletFormulaire()->EditContientTexte); },
                        [] { return QApplication::focusWidget() == Principale()->OngletFormulaire()->EditContientTexte; }});
         // The summary shows what was typed, and the refusal to come; never "?mega".
         pas.push_back({"formulaire_tape", [] { return Tape(U("Ωmega")); }, [] {
                            return Principale()->OngletFormulaire()->EditContientTexte->text() == U("Ωmega") &&
                                   Principale()->OngletFormulaire()->Recapitulatif->toPlainText().contains(
                                       U("\n- Définition contient : Ωmega (refusé : le caractère « Ω » n'existe pas dans le jeu "
                                         "Windows-1252 des requêtes)\n"));
                        }});
         pas.push_back({"formulaire_f4", [] { return Touches({"F4"}); }, [] {
                            auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                            if (b == nullptr) return false;
                            EXPECT_EQ(b->windowTitle(), U("Lancement impossible"));
                            EXPECT_TRUE(b->text().startsWith(U("La requête n'a pas été lancée : le caractère « Ω » (champ « Contient "
                                                               "le texte ») n'existe pas dans le jeu Windows-1252 des requêtes.")))
                                << b->text().toStdString();
                            return true;
                        }});
         RepondBoite(pas, "formulaire_message");
         pas.back().atteinte = [] {
             return QApplication::activeModalWidget() == nullptr &&
                    Principale()->OngletFormulaire()->EditContientTexte->text() == U("Ωmega") &&
                    Principale()->OngletRapide()->LabelNbReponsesRapide->text().startsWith("Anagrammes de RUINERAI");
         };
     }, false, [] { return static_cast<QWidget*>(Principale()->OngletFormulaire()->EditContientTexte); }, "", false, "", "", false, ""},
    // A control character pasted (Ctrl+V) into the form's definition text, run by F4: the field is
    // named, as for a character Windows-1252 lacks (never a line of the memo), nothing runs, the
    // field keeps what was pasted, the quick search's answers stay.
    {"formulaire_caractere_de_controle", [](std::deque<Pas>& pas, const fs::path&) {
         Rapide(pas, "ruinerai");
         pas.push_back({"formulaire_controle_onglet", [] { return ClicOnglet(TFenetre::kOngletRecherche); },
                        [] { return Principale()->OngletActif() == TFenetre::kOngletRecherche; }});
         pas.push_back({"formulaire_controle_champ", [] { return ClicSur(Principale()->OngletFormulaire()->EditContientTexte); },
                        [] { return QApplication::focusWidget() == Principale()->OngletFormulaire()->EditContientTexte; }});
         pas.push_back({"formulaire_controle_colle", [] {
                            QGuiApplication::clipboard()->setText(U("me\x01ga"));
                            return Touches({"ctrl+v"});
                        },
                        [] { return Principale()->OngletFormulaire()->EditContientTexte->text() == U("me\x01ga"); }});
         pas.push_back({"formulaire_controle_f4", [] { return Touches({"F4"}); }, [] {
                            auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                            if (b == nullptr) return false;
                            EXPECT_EQ(b->windowTitle(), U("Lancement impossible"));
                            EXPECT_EQ(b->text(), U("La requête n'a pas été lancée : le caractère invisible U+0001 (champ « Contient "
                                                   "le texte ») est un caractère de contrôle, qu'une requête ne peut pas "
                                                   "contenir.\nRetirez-le, puis lancez-la de nouveau : le formulaire garde ce "
                                                   "qui a été saisi."));
                            return true;
                        }});
         RepondBoite(pas, "formulaire_controle_message");
         pas.back().atteinte = [] {
             return QApplication::activeModalWidget() == nullptr &&
                    Principale()->OngletFormulaire()->EditContientTexte->text() == U("me\x01ga") &&
                    Principale()->OngletRapide()->LabelNbReponsesRapide->text().startsWith("Anagrammes de RUINERAI");
         };
     }, false, [] { return static_cast<QWidget*>(Principale()->OngletFormulaire()->EditContientTexte); }, "", false, "", "", false, ""},
    // A structure line typed with such a character, then the advanced form: the skeleton shows
    // what was typed ("ΩA*", never "?A*", whose '?' would read as any letter), and so does the
    // summary with the refusal; F4 refuses it, naming the field; nothing runs.
    {"mode_avance_hors_windows1252", [](std::deque<Pas>& pas, const fs::path&) {
         pas.push_back({"mode_onglet", [] { return ClicOnglet(TFenetre::kOngletRecherche); },
                        [] { return Principale()->OngletActif() == TFenetre::kOngletRecherche; }});
         pas.push_back({"mode_champ", [] { return ClicSur(Principale()->OngletFormulaire()->EditStruct[0]); },
                        [] { return QApplication::focusWidget() == Principale()->OngletFormulaire()->EditStruct[0]; }});
         pas.push_back({"mode_tape", [] { return Tape(U("Ωa")); },
                        [] { return Principale()->OngletFormulaire()->EditStruct[0]->text() == U("ΩA"); }});
         pas.push_back({"mode_avance", [] { return ClicSur(Principale()->OngletFormulaire()->BoutonMode); }, [] {
                            return !Principale()->OngletFormulaire()->ModeSimple &&
                                   Principale()->OngletFormulaire()->EditStruct[0]->text() == U("ΩA*") &&
                                   Principale()->OngletFormulaire()->Recapitulatif->toPlainText().contains(
                                       U("\n- Squelette : ΩA* (refusé : le caractère « Ω » n'existe pas dans le jeu Windows-1252 "
                                         "des requêtes)\n"));
                        }});
         pas.push_back({"mode_f4", [] { return Touches({"F4"}); }, [] {
                            auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                            return b != nullptr && b->text().contains(U("le caractère « Ω » (champ « Squelettes »)"));
                        }});
         RepondBoite(pas, "mode_message");
     }, false, [] { return static_cast<QWidget*>(Principale()->OngletFormulaire()->EditStruct[0]); }, "", false, "", "", true, ""},
    // F5 in the form refused for such a character (typed in "Lettres obligatoires", the summary
    // showing it as typed): no count is asked of any later run; the expert query run next by its
    // button shows its list.
    {"f5_formulaire_refuse_puis_expert", [](std::deque<Pas>& pas, const fs::path&) {
         pas.push_back({"f5_formulaire_onglet", [] { return Touches({"F3"}); },
                        [] { return QApplication::focusWidget() == Principale()->OngletFormulaire()->EditLO; }});
         pas.push_back({"f5_formulaire_tape", [] { return Tape(U("Ωmega")); }, [] {
                            return Principale()->OngletFormulaire()->EditLO->text() == U("ΩMEGA") &&
                                   Principale()->OngletFormulaire()->Recapitulatif->toPlainText().contains(
                                       U("\n- Lettres obligatoires : ΩMEGA (refusé : le caractère « Ω » n'existe pas dans le jeu "
                                         "Windows-1252 des requêtes)\n"));
                        }});
         pas.push_back({"f5_formulaire_f5", [] { return Touches({"F5"}); }, [] {
                            auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                            return b != nullptr && b->text().contains(U("(champ « Lettres obligatoires »)"));
                        }});
         RepondBoite(pas, "f5_formulaire_message");
         RequeteExperte(pas, "f5_formulaire_expert", QString::fromLatin1(kRequeteImportee),
                        [] { return !Principale()->LancementEnCours && !Principale()->OrdreReponses().empty(); });
     }, false, Champ("TabReponses"), "", false, "", "", false, ""},
    // F5 in the expert tab refused the same way (its line named), then a quick search: its list.
    {"f5_expert_refuse_puis_rapide", [](std::deque<Pas>& pas, const fs::path&) {
         RequeteExperte(pas, "f5_expert", U(kRequeteHorsWindows1252), [] { return true; });
         pas.back() = {"f5_expert_f5", [] { return Touches({"F5"}); }, [] {
                           auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                           return b != nullptr && b->text().contains(U("« Ω » (ligne 1)"));
                       }};
         RepondBoite(pas, "f5_expert_message");
         Rapide(pas, "ruinerai");
     }, false, ChampRapide, "", false, "", "", false, ""},
    // F5 on the answers tab and on the help tab runs nothing, and so changes nothing: the quick
    // search that follows shows its list.
    {"f5_reponses_puis_rapide", [](std::deque<Pas>& pas, const fs::path&) {
         Rapide(pas, "ruinerai");
         pas.push_back({"f5_reponses_onglet", [] { return ClicOnglet(TFenetre::kOngletReponses); },
                        [] { return Principale()->OngletActif() == TFenetre::kOngletReponses; }});
         pas.push_back({"f5_reponses_f5", [] { return Touches({"F5"}); }, Apaise});
         Rapide(pas, "aeinrst");
     }, false, ChampRapide, "", false, "", "", false, ""},
    {"f5_aide_puis_rapide", [](std::deque<Pas>& pas, const fs::path&) {
         pas.push_back({"f5_aide_onglet", [] { return ClicOnglet(TFenetre::kOngletAide); },
                        [] { return Principale()->OngletActif() == TFenetre::kOngletAide; }});
         pas.push_back({"f5_aide_f5", [] { return Touches({"F5"}); }, Apaise});
         Rapide(pas, "ruinerai");
     }, false, ChampRapide, "", false, "", "", false, ""},
    // The query's file refused by the disk: said in a box, nothing written; the keys stay on
    // "Enregistrer", from which the save is asked again under another name (the memo is not at
    // fault). So do those of the answers' and Pelorn's refused saves.
    {"requete_enregistree_refusee", [](std::deque<Pas>& pas, const fs::path& dossier) {
         pas.push_back({"requete_onglet", [] { return ClicOnglet(TFenetre::kOngletRequete); },
                        [] { return Principale()->OngletActif() == TFenetre::kOngletRequete; }});
         pas.push_back({"requete_dialogue", [] { return ClicSur(Principale()->findChild<QPushButton*>("BitBtn6")); },
                        [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; }});
         NommeFichier(pas, "requete", dossier / "requete.txt",
                      [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; });
         RepondBoite(pas, "requete_message");
     }, false, Champ("BitBtn6"), "requete.txt", false, "requete.txt", "", true, ""},
    // The answers saved as text and as CSV, whole, in the order the window shows.
    {"texte_enregistre", [](std::deque<Pas>& pas, const fs::path& dossier) {
         Rapide(pas, "ruinerai");
         Enregistre(pas, dossier / "anagrammes.txt", [dossier] {
             return QApplication::activeModalWidget() == nullptr && fs::exists(dossier / "anagrammes.txt");
         });
     }, false, Champ("BitBtnReponsesEnregistrer"), "anagrammes.txt", true, "", "", false, "", true},
    {"csv_enregistre", [](std::deque<Pas>& pas, const fs::path& dossier) {
         Rapide(pas, "ruinerai");
         Enregistre(pas, dossier / "anagrammes.csv", [dossier] {
             return QApplication::activeModalWidget() == nullptr && fs::exists(dossier / "anagrammes.csv");
         });
     }, false, Champ("BitBtnReponsesEnregistrer"), "anagrammes.csv", true, "", "", false, "", true},
    // The heavy query's answers saved as a workbook, the header of their first column clicked
    // while it writes (the progress window leaves the main window live): the file holds the
    // answers in the order the window shows, each once.
    {"classeur_tri_pendant_l_enregistrement", [](std::deque<Pas>& pas, const fs::path& dossier) {
         // Sorted backwards, which the click turns around.
         RequeteExperte(pas, "lourde", QString::fromLatin1(kRequeteLourde) + " TRI{MOT DESC;}",
                        [] { return RunFinie() && Principale()->OrdreReponses().size() == kReponsesLourdes; });
         Enregistre(pas, dossier / "lourde.xlsx", [] { return EnCours()->ExportEnCours(); });
         // Sent from the save's own turn of the events: read before it writes on.
         pas.push_back({"tri_pendant", ClicPremiereColonne,
                        [] { return !EnCours()->ExportEnCours() && !EnCours()->isVisible() && QApplication::activeModalWidget() == nullptr; },
                        [] { return EnCours()->ExportEnCours() && EnCours()->isVisible(); }});
     }, false, Champ("TabReponses"), "lourde.xlsx", true, "", "", false, "", true},
    // F4 pressed during a workbook save (the progress window has the keys): the save goes on to
    // its end, whole; the list is already in front.
    {"classeur_f4_pendant_l_enregistrement", [](std::deque<Pas>& pas, const fs::path& dossier) {
         RequeteLourde(pas, "lourde", [] { return true; });
         Enregistre(pas, dossier / "lourde.xlsx", [] { return EnCours()->ExportEnCours(); });
         pas.push_back({"f4_pendant", [] { return Touches({"F4"}); },
                        [] { return !EnCours()->ExportEnCours() && !EnCours()->isVisible() && QApplication::activeModalWidget() == nullptr; },
                        [] { return EnCours()->ExportEnCours() && EnCours()->isActiveWindow(); }});
     }, false, Champ("BitBtnReponsesEnregistrer"), "lourde.xlsx", true, "", "", false, "", true},
    // "Imprimer" clicked during a workbook save (the progress window leaves the main window live):
    // like a header click or F4, it does nothing while the save writes (no print set-up or printer
    // question over the save, which held it paused); the save goes on to its end, the file whole.
    {"impression_pendant_l_enregistrement", [](std::deque<Pas>& pas, const fs::path& dossier) {
         RequeteLourde(pas, "lourde", [] { return true; });
         Enregistre(pas, dossier / "lourde.xlsx", [] { return EnCours()->ExportEnCours(); });
         // Sent from the save's own turn of the events: read before it writes on.
         pas.push_back({"imprimer_pendant", [] { return ClicSur(Principale()->findChild<QPushButton*>("BitBtnReponsesImprimer")); },
                        [] { return !EnCours()->ExportEnCours() && !EnCours()->isVisible() && QApplication::activeModalWidget() == nullptr; },
                        [] { return EnCours()->ExportEnCours() && EnCours()->isVisible(); }});
     }, false, Champ("BitBtnReponsesImprimer"), "lourde.xlsx", true, "", "", false, "", true},
    // A quick search, the heavy query typed in the memo and run (its answers fill the quick panel),
    // saved as a workbook; while it writes, the quick tab clicked and its "Anagrammes" button
    // (one gesture): nothing runs, the memo keeps the query typed, the file is whole.
    {"rapide_pendant_l_enregistrement", [](std::deque<Pas>& pas, const fs::path& dossier) {
         Rapide(pas, "ruinerai");
         RequeteLourde(pas, "lourde", [] { return Principale()->OngletActif() == TFenetre::kOngletRapide; });
         Enregistre(pas, dossier / "lourde.xlsx", [] { return EnCours()->ExportEnCours(); });
         pas.push_back({"anagrammes_pendant", [] {
                            // The button, hidden behind the answers tab, where the quick tab shows it.
                            QPushButton* b = Principale()->OngletRapide()->BoutonsRapides[0];
                            const QPoint p = b->mapToGlobal(b->rect().center());
                            return ClicOnglet(TFenetre::kOngletRapide) +
                                   QStringList{"mousemove", QString::number(p.x()), QString::number(p.y()), "click", "1"};
                        },
                        [] { return !EnCours()->ExportEnCours() && !EnCours()->isVisible() && QApplication::activeModalWidget() == nullptr; },
                        [] { return EnCours()->ExportEnCours() && EnCours()->isVisible(); }});
     }, false, Champ("BoutonRapideAnagrammes"), "lourde.xlsx", true, "", "", false, kRequeteLourde, true},
    // A click on a column's header sorts the answers by it.
    {"tri_par_entete", [](std::deque<Pas>& pas, const fs::path&) {
         Rapide(pas, "ruinerai");
         pas.push_back({"tri_onglet", [] { return ClicOnglet(TFenetre::kOngletReponses); },
                        [] { return Principale()->OngletActif() == TFenetre::kOngletReponses; }});
         auto avant = std::make_shared<std::vector<int32_t>>();
         pas.push_back({"tri_clic", ClicPremiereColonne, [avant] { return Principale()->OrdreReponses() != *avant; }, [avant] {
                            *avant = Principale()->OrdreReponses();
                            return true;
                        }});
     }, false, Champ("TabReponses"), "", false, "", "", false, ""},
    // The first column's header dragged past the third: the answers' columns follow, and the
    // text saved then has them in that order, its words still those the window shows.
    {"colonne_deplacee_puis_texte", [](std::deque<Pas>& pas, const fs::path& dossier) {
         Rapide(pas, "ruinerai");
         pas.push_back({"glisse_onglet", [] { return ClicOnglet(TFenetre::kOngletReponses); },
                        [] { return Principale()->OngletActif() == TFenetre::kOngletReponses; }});
         pas.push_back({"glisse", [] {
                            QHeaderView* entete = Principale()->Grille()->horizontalHeader();
                            const int y = entete->height() / 2;
                            const QPoint de = entete->viewport()->mapToGlobal(QPoint(entete->sectionViewportPosition(0) + 20, y));
                            const QPoint vers = entete->viewport()->mapToGlobal(
                                QPoint(entete->sectionViewportPosition(2) + entete->sectionSize(2) - 5, y));
                            // Paced as a hand goes.
                            QStringList a{"mousemove", QString::number(de.x()), QString::number(de.y()), "mousedown", "1"};
                            for (int k = 1; k <= 8; ++k)
                                a << "sleep" << "0.05" << "mousemove" << QString::number(de.x() + (vers.x() - de.x()) * k / 8)
                                  << QString::number(de.y());
                            return a << "mouseup" << "1";
                        },
                        [] { return !Principale()->LesReponses().Colonnes.empty() && Principale()->LesReponses().Colonnes[0] != "MOT"; }});
         Enregistre(pas, dossier / "colonnes.txt", [dossier] {
             return QApplication::activeModalWidget() == nullptr && fs::exists(dossier / "colonnes.txt");
         });
     }, false, Champ("BitBtnReponsesEnregistrer"), "colonnes.txt", true, "", "", false, ""},
    // Another quick button ("Benjamins"), clicked.
    {"rapide_benjamins", [](std::deque<Pas>& pas, const fs::path&) {
         Rapide(pas, "pores");
         pas.push_back({"benjamins", [] { return ClicSur(Principale()->OngletRapide()->BoutonsRapides[1]); }, [] {
                            return RunFinie() && Principale()->OngletRapide()->LabelNbReponsesRapide->text().startsWith("Benjamins de PORES");
                        }});
     }, false, Champ("BoutonRapideBenjamins"), "", false, "", "", false, ""},
    // The form's buttons clicked: "Compter les mots (F5)", then "Afficher la liste (F4)".
    {"formulaire_boutons", [](std::deque<Pas>& pas, const fs::path&) {
         Compte(pas);
         pas.back().touches = [] { return ClicSur(Principale()->findChild<QPushButton*>("BitBtnCompter")); };
         pas.push_back({"ferme_compte", [] { return Touches({"Escape"}); }, [] { return !EnCours()->isVisible(); }});
         pas.push_back({"afficher", [] { return ClicSur(Principale()->findChild<QPushButton*>("BitBtnAfficher")); }, [] {
                            return RunFinie() && Principale()->OngletActif() == TFenetre::kOngletReponses;
                        }});
     }, false, Champ("TabReponses"), "", false, "", "", false, ""},
    // The list for Pelorn written.
    {"liste_pelorn_enregistree", [](std::deque<Pas>& pas, const fs::path& dossier) {
         Rapide(pas, "ruinerai");
         pas.push_back({"pelorn_onglet", [] { return ClicOnglet(TFenetre::kOngletReponses); },
                        [] { return Principale()->OngletActif() == TFenetre::kOngletReponses; }});
         pas.push_back({"pelorn_dialogue", [] { return ClicSur(Principale()->findChild<QPushButton*>("BitBtnReponsesExportPelorn")); },
                        [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; }});
         NommeFichier(pas, "pelorn", dossier / "pelorn.txt", [dossier] {
             return QApplication::activeModalWidget() == nullptr && fs::exists(dossier / "pelorn.txt");
         });
     }, false, Champ("BitBtnReponsesExportPelorn"), "pelorn.txt", true, "", "", false, ""},
    // A query typed, then saved by the menu "Fichier", "Enregistrer": written, the memo kept.
    {"requete_enregistree_par_le_menu", [](std::deque<Pas>& pas, const fs::path& dossier) {
         RequeteExperte(pas, "menu_enregistrer", QString::fromLatin1(kRequeteImportee), [] { return true; });
         pas.pop_back();
         pas.push_back({"menu_enregistrer_menu", [] { return Touches({"alt+f"}); }, [] { return QApplication::activePopupWidget() != nullptr; }});
         pas.push_back({"menu_enregistrer_choix", [] { return Touches({"Down", "Return"}); },
                        [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; }});
         NommeFichier(pas, "menu_enregistrer", dossier / "requete.txt", [dossier] {
             return QApplication::activeModalWidget() == nullptr && fs::exists(dossier / "requete.txt");
         });
     }, false, Champ("MemoRequete"), "requete.txt", true, "", "", true, kRequeteImportee},
    // The options saved by their button: the settings file written; refused by the disk, said in a
    // box over them, answered by Enter.
    // "Regrouper automatiquement" ticked by a click first: the next start has it ticked.
    {"options_enregistrees", [](std::deque<Pas>& pas, const fs::path& dossier) {
         fs::remove(dossier / "Ormaquine.ini");
         pas.push_back({"options_menu", [] { return Touches({"alt+o"}); }, [] { return QApplication::activePopupWidget() != nullptr; }});
         pas.push_back({"options_ouvre", [] { return Touches({"Return"}); },
                        [] { return Options()->isVisible() && QApplication::activeModalWidget() == Options(); }});
         pas.push_back({"options_regrouper", [] {
                            // On its box, where a click ticks it.
                            QCheckBox* c = Options()->OptionRegrouperAuto;
                            return ClicSur(c, QPoint(8, c->height() / 2));
                        },
                        [] { return Options()->OptionRegrouperAuto->isChecked(); }});
         pas.push_back({"options_enregistre", [] { return ClicSur(Options()->findChild<QPushButton*>("BoutonEnregistrer")); },
                        [dossier] { return !Options()->isVisible() && fs::exists(dossier / "Ormaquine.ini"); }});
     }, false, Champ("EditRapideMot"), "Ormaquine.ini", true, "", "", true, ""},
    {"options_refusees", [](std::deque<Pas>& pas, const fs::path& dossier) {
         fs::remove(dossier / "Ormaquine.ini");
         pas.push_back({"options_menu", [] { return Touches({"alt+o"}); }, [] { return QApplication::activePopupWidget() != nullptr; }});
         pas.push_back({"options_ouvre", [] { return Touches({"Return"}); },
                        [] { return Options()->isVisible() && QApplication::activeModalWidget() == Options(); }});
         pas.push_back({"options_enregistre", [] { return ClicSur(Options()->findChild<QPushButton*>("BoutonEnregistrer")); },
                        [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; }});
         RepondBoite(pas, "options_message");
         pas.back().atteinte = [] { return QApplication::activeModalWidget() == nullptr && !Options()->isVisible(); };
     }, false, Champ("EditRapideMot"), "Ormaquine.ini", false, "Ormaquine.ini", "", true, ""},
    // The settings file after an editor that took it for UTF-8 replaced its accented letters by
    // U+FFFD, and after one that dropped their accents.
    ReglagesAbimes("reglages_abimes_par_un_editeur", "\uFFFD"),
    ReglagesAbimes("reglages_accents_retires", "e"),
    // A definition picker: a box ticked by the keys and saved; the form's list then runs (F4).
    {"selecteur_enregistre_puis_f4", [](std::deque<Pas>& pas, const fs::path&) {
         pas.push_back({"selecteur_onglet", [] { return Touches({"F3"}); },
                        [] { return Principale()->OngletActif() == TFenetre::kOngletRecherche; }});
         pas.push_back({"selecteur_lettres", [] { return Tape("aeirst"); },
                        [] { return Principale()->OngletFormulaire()->EditLO->text().compare("aeirst", Qt::CaseInsensitive) == 0; }});
         auto resume = std::make_shared<QString>();
         pas.push_back({"selecteur_ouvre", [resume] {
                            *resume = Principale()->OngletFormulaire()->Recapitulatif->toPlainText();
                            return ClicSur(Principale()->OngletFormulaire()->BoutonsAjouter[1]);
                        },
                        [] {
                            QWidget* s = QApplication::activeModalWidget();
                            return s != nullptr && s != Principale() && s->findChild<QListWidget*>() != nullptr;
                        }});
         pas.push_back({"selecteur_coche", [] {
                            auto* liste = QApplication::activeModalWidget()->findChild<QListWidget*>();
                            return ClicSur(liste->viewport(), liste->visualItemRect(liste->item(0)).center());
                        },
                        [] {
                            auto* liste = QApplication::activeModalWidget()->findChild<QListWidget*>();
                            return liste->currentRow() == 0;
                        }});
         pas.push_back({"selecteur_espace", [] { return Touches({"space"}); }, [] {
                            auto* liste = QApplication::activeModalWidget()->findChild<QListWidget*>();
                            return liste->item(0)->checkState() == Qt::Checked;
                        }});
         pas.push_back({"selecteur_enregistre", [] { return ClicSur(QApplication::activeModalWidget()->findChild<QPushButton*>("BoutonEnregistrer")); },
                        [resume] {
                            return QApplication::activeModalWidget() == nullptr &&
                                   Principale()->OngletFormulaire()->Recapitulatif->toPlainText() != *resume;
                        }});
         pas.push_back({"selecteur_f4", [] { return ClicSur(Principale()->OngletFormulaire()->EditLO); },
                        [] { return QApplication::focusWidget() == Principale()->OngletFormulaire()->EditLO; }});
         pas.push_back({"selecteur_liste", [] { return Touches({"F4"}); },
                        [] { return RunFinie() && QApplication::activeModalWidget() == nullptr; }});
     }, false, Champ("TabReponses"), "", false, "", "", false, ""},
    // The form's and the expert tab's "Réinitialiser": the fields emptied, the memo's template.
    {"formulaire_reinitialise", [](std::deque<Pas>& pas, const fs::path&) {
         pas.push_back({"reinit_onglet", [] { return Touches({"F3"}); },
                        [] { return QApplication::focusWidget() == Principale()->OngletFormulaire()->EditLO; }});
         pas.push_back({"reinit_lettres", [] { return Tape("aeirst"); },
                        [] { return !Principale()->OngletFormulaire()->EditLO->text().isEmpty(); }});
         pas.push_back({"reinit_clic", [] { return ClicSur(Principale()->findChild<QPushButton*>("BoutonReinitialiser")); },
                        [] { return Principale()->OngletFormulaire()->EditLO->text().isEmpty(); }});
     }, false, Champ("BoutonReinitialiser"), "", false, "", "", true, ""},
    {"expert_reinitialise", [](std::deque<Pas>& pas, const fs::path&) {
         RequeteExperte(pas, "reinit_expert", QString::fromLatin1(kRequeteImportee), [] { return true; });
         pas.pop_back();
         pas.push_back({"reinit_expert_clic", [] { return ClicSur(Principale()->findChild<QPushButton*>("BoutonReinitialiserRequete")); },
                        [] {
                            return Principale()->OngletExpert()->MemoRequete->toPlainText() ==
                                   plateforme::qt::DepuisCp1252(ormaquine::recherche::TexteRequeteReinitialisee()).replace("\r\n", "\n");
                        }});
     }, false, [] { return static_cast<QWidget*>(Principale()->OngletExpert()->MemoRequete); }, "", false, "", "", true, ""},
    // A count, then "Afficher (F4)" clicked in the progress window: the list in the answers tab.
    {"compte_puis_afficher", [](std::deque<Pas>& pas, const fs::path&) {
         Compte(pas);
         pas.push_back({"afficher", [] { return ClicSur(EnCours()->findChild<QPushButton*>("BitBtnEnCoursAfficher")); }, [] {
                            return !EnCours()->isVisible() && Principale()->OngletActif() == TFenetre::kOngletReponses;
                        }});
     }, false, Champ("TabReponses"), "", false, "", "", false, ""},
    // The answers printed without a printer: the PDF file offered, named, then the print set-up's
    // "Imprimer": the file written whole.
    {"impression_pdf", [](std::deque<Pas>& pas, const fs::path& dossier) {
         Rapide(pas, "ruinerai");
         pas.push_back({"imprime_onglet", [] { return ClicOnglet(TFenetre::kOngletReponses); },
                        [] { return Principale()->OngletActif() == TFenetre::kOngletReponses; }});
         pas.push_back({"imprime_bouton", [] { return ClicSur(Principale()->findChild<QPushButton*>("BitBtnReponsesImprimer")); },
                        [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; }});
         pas.push_back({"imprime_oui", [] { return Touches({"Return"}); },
                        [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; },
                        [] { return QApplication::activeModalWidget() != nullptr && QApplication::activeModalWidget()->isActiveWindow(); }});
         NommeFichier(pas, "imprime", dossier / "reponses.pdf", [] {
             QWidget* m = QApplication::activeModalWidget();
             return m != nullptr && m->findChild<QPushButton*>("BImprime") != nullptr && m->isActiveWindow();
         });
         pas.push_back({"imprime_imprimer", [] { return ClicSur(QApplication::activeModalWidget()->findChild<QPushButton*>("BImprime")); },
                        [dossier] { return QApplication::activeModalWidget() == nullptr && fs::exists(dossier / "reponses.pdf"); }});
     }, false, Champ("BitBtnReponsesImprimer"), "reponses.pdf", true, "", "", false, ""},
};

// The files completed in a folder while it lives, as the disk sees them (inotify): each file
// closed after a write and each file renamed into its name counts as one write of that name;
// temporaries (named from a dot) do not count.
class EcrituresVues {
public:
    explicit EcrituresVues(const fs::path& dossier) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        EXPECT_GE(fd_, 0);
        if (fd_ >= 0) {
            EXPECT_GE(::inotify_add_watch(fd_, dossier.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO), 0);
        }
    }
    ~EcrituresVues() {
        if (fd_ >= 0) ::close(fd_);
    }
    EcrituresVues(const EcrituresVues&) = delete;
    EcrituresVues& operator=(const EcrituresVues&) = delete;
    // The writes so far, by name.
    const std::map<std::string, int>& Compte() {
        alignas(inotify_event) char tampon[64 * 1024];
        for (ssize_t n; fd_ >= 0 && (n = ::read(fd_, tampon, sizeof tampon)) > 0;) {
            for (char* p = tampon; p < tampon + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                EXPECT_EQ(e->mask & IN_Q_OVERFLOW, 0u) << "événements du disque perdus";
                if (e->len > 0 && e->name[0] != '.') ++compte_[e->name];
                p += sizeof(inotify_event) + e->len;
            }
        }
        return compte_;
    }

private:
    int fd_;
    std::map<std::string, int> compte_;
};

// The kept settings, each as the options show it; a list's item only while its button or box is on.
std::string Conserves(const rech::ReglagesOrmaquine& r) {
    std::ostringstream t;
    t << "onglet " << static_cast<int>(r.ongletDefaut) << ", position " << r.memoCoord << ", + N lettres " << r.plusNLettresMax;
    if (r.plusNLettresMax) t << " (" << r.comboPlusNLettresMax << ")";
    t << ", profondeur " << r.plusNLettresProfondeur;
    if (r.plusNLettresProfondeur) t << " (" << r.comboPlusNLettresProfondeur << ")";
    t << ", mot le plus long " << r.motLePlusLongProfondeur;
    if (r.motLePlusLongProfondeur) t << " (" << r.comboMotLePlusLongProfondeur << ")";
    t << ", avancé " << r.rechercheAvancee << ", nombre en cours " << r.enCoursNbReponses << ", mot entier " << r.recDefEntier
      << ", accents " << r.recDefAccents << ", phonétique " << r.repDefPho << ", regrouper " << r.regrouperAuto << ", étoile "
      << r.etoileLXD8 << ", mémoire minimale " << r.gestionRamMin;
    return t.str();
}

std::string Place(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" + std::to_string(r.height());
}

// The lines of a settings file that the program does not own: every line but blank ones, the
// five sections' headers and the keys it writes there (in either encoding). They are the user's.
std::vector<std::string> LignesDeLUtilisateur(const fs::path& chemin) {
    static const std::set<std::string> sections = {"Général", "G\xE9n\xE9ral", "Rapide", "Recherche", "Réponses",
                                                   "R\xE9ponses", "Système", "Syst\xE8me"};
    static const std::set<std::string> cles = {
        "OngletDefaut", "MemoCoord", "MemoCoordX", "MemoCoordY", "MemoCoordLong", "MemoCoordHaut", "PlusNLettresMax",
        "ComboPlusNLettresMax", "PlusNLettresProfondeur", "ComboPlusNLettresProfondeur", "MotLePlusLongProfondeur",
        "ComboMotLePlusLongProfondeur", "ModeDéfaut", "ModeD\xE9" "faut", "EnCoursNbReponses", "RecDefEntier", "RecDefAccents",
        "DefPho", "RegrouperAuto", "EtoileLXD8", "GestionRam"};
    std::ifstream f(chemin, std::ios::binary);
    std::vector<std::string> lignes;
    bool connue = false;
    for (std::string l; std::getline(f, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (l.empty()) continue;
        if (l.front() == '[') {
            connue = l.back() == ']' && sections.count(l.substr(1, l.size() - 2)) > 0;
            if (connue) continue;
        } else if (connue && l.find('=') != std::string::npos && cles.count(l.substr(0, l.find('='))) > 0) {
            continue;
        }
        lignes.push_back(l);
    }
    return lignes;
}

class RoutesX11 : public ScenarioX11, public ::testing::WithParamInterface<Route> {
protected:
    // A start of the program, its box answered by Enter when the road's start shows one.
    void DemarreRoute(const Route& r) {
        if (!r.boiteDemarrage) {
            Demarre();
            return;
        }
        QString boite, titre;
        std::deque<Pas> pas;
        RepondBoiteDeDemarrage(pas, "boite_vue", "boite_demarrage", boite, titre);
        ++demarrages_;
        for (Pas& p : pas) p.nom = r.nom + "_" + p.nom + "_" + std::to_string(demarrages_);
        // The steps go on inside the box's own loop, which the start waits in.
        Deroule d(std::move(pas));
        Demarre();
        EXPECT_TRUE(QTest::qWaitFor([&] { return d.Fini(); }, 600000));
        EXPECT_FALSE(d.Echec());
        EXPECT_EQ(titre, U("Attention"));
        EXPECT_EQ(boite.toStdString(), r.boiteDemarrage(dossier_));
        ASSERT_TRUE(QTest::qWaitFor([] { return Principale()->isActiveWindow(); }, 30000));
    }

    // The checks of every road at its end: the progress window shows only on a count left there,
    // and the keys go to the window that shows, into the widget the road names; the answers'
    // count, grid and quick panel say what the window holds; the main window's title; the memo;
    // no file written but the road's, and that one once at most, whole, no temporary left.
    void VerifieInvariants(const Route& r, const ReceveurTouches& touches, const std::map<std::string, int>& ecritures) {
        TFenetre* f = Principale();
        EXPECT_EQ(EnCours()->isVisible(), r.progression);
        // The runs count only while a count shows: a road that ran no count asked none of later runs.
        EXPECT_EQ(f->EtatDesOperations().compteSeul, r.progression);
        ASSERT_NE(touches.shift.data(), nullptr);
        EXPECT_EQ(touches.shift->window(), r.progression ? static_cast<QWidget*>(EnCours()) : static_cast<QWidget*>(f))
            << touches.shift->objectName().toStdString() << " dans " << touches.shift->window()->objectName().toStdString();
        ASSERT_TRUE(r.champ) << "la route ne dit pas où vont les touches à sa fin";
        EXPECT_EQ(touches.shift.data(), r.champ()) << touches.shift->objectName().toStdString();
        // What shows is what the window holds.
        const size_t n = f->OrdreReponses().size();
        const QString compte = f->OngletReponses()->LabelNbReponses->text();
        if (!r.sansRecherche) {
            EXPECT_EQ(compte.toStdString(),
                      ormaquine::recherche::TexteNombreReponses(plateforme::qt::DepuisCp1252(f->Recherche()->Etat().Titre).toStdString(), n));
        } else {
            EXPECT_EQ(compte, U("Aucune réponse."));
        }
        EXPECT_EQ(f->Grille()->model()->rowCount(), static_cast<int>(std::min<size_t>(n, 32000)));
        if (f->RequeteRapide) {
            EXPECT_EQ(f->OngletRapide()->MemoRapide->NbLignes(), static_cast<int>(n));
        }
        EXPECT_EQ(f->windowTitle(), U("Ormaquine 7 LXD 8"));
        if (!r.memo.empty()) {
            EXPECT_EQ(f->OngletExpert()->MemoRequete->toPlainText().toStdString(), r.memo);
        }
        // Nothing written twice; a file the road names is written or not, and whole.
        for (const auto& [nom, fois] : ecritures) {
            EXPECT_LE(fois, 1) << nom << " écrit " << fois << " fois";
            if (nom != r.fichier) ADD_FAILURE() << "fichier écrit hors de la route : " << nom;
        }
        if (!r.fichier.empty()) {
            EXPECT_EQ(fs::exists(dossier_ / r.fichier), r.fichierEcrit);
            for (const auto& e : fs::directory_iterator(dossier_))
                EXPECT_FALSE(e.path().filename().string().starts_with("." + r.fichier)) << "temporaire laissé : " << e.path();
        }
        if (r.fichierSuitLaGrille) {
            const QStringList ecrits = MotsEnregistres(dossier_ / r.fichier), montres = MotsDeLaGrille();
            EXPECT_EQ(ecrits.size(), montres.size());
            EXPECT_TRUE(ecrits == montres) << "le fichier ne tient pas les réponses montrées, dans leur ordre ("
                                           << QSet<QString>(ecrits.begin(), ecrits.end()).size() << " mots distincts sur " << ecrits.size() << ")";
        }
    }

    // Then the program quit by Alt+F4 (the progress window closed first by Escape) and started
    // again: the quit writes the settings file alone, once; the settings in service come back as
    // they were, the main window at its place when it is kept; the user's own lines of the file
    // (sections and keys the program does not own) all still there, in their order.
    void VerifieReprise(const Route& r, const std::vector<std::string>& lignesAvant) {
        const std::string conserves = Conserves(Principale()->ReglagesCourants());
        const bool memoCoord = Principale()->ReglagesCourants().memoCoord;
        QRect place;
        {
            EcrituresVues quitte(dossier_);
            std::deque<Pas> pas;
            if (EnCours()->isVisible())
                pas.push_back({"ferme_progression", [] { return Touches({"Escape"}); },
                               [] { return !EnCours()->isVisible() && Principale()->isActiveWindow(); }});
            Quitte(pas, "quitte", place);
            for (Pas& p : pas) p.nom = r.nom + "_" + p.nom;
            Execute(std::move(pas));
            for (const auto& [nom, fois] : quitte.Compte()) {
                EXPECT_EQ(nom, "Ormaquine.ini") << "écrit en quittant";
                EXPECT_LE(fois, 1) << nom << " écrit " << fois << " fois en quittant";
            }
        }
        LibereFormulaires();
        DemarreRoute(r);
        EXPECT_EQ(Conserves(Principale()->ReglagesCourants()), conserves) << "réglages changés par un redémarrage";
        if (memoCoord) {
            EXPECT_EQ(Place(Principale()->geometry()), Place(place)) << "la fenêtre n'est pas revenue à sa place";
        }
        const std::vector<std::string> apres = LignesDeLUtilisateur(dossier_ / "Ormaquine.ini");
        size_t i = 0;
        for (const std::string& l : lignesAvant) {
            while (i < apres.size() && apres[i] != l) ++i;
            EXPECT_LT(i, apres.size()) << "ligne de l'utilisateur perdue ou déplacée : " << l;
            if (i < apres.size()) ++i;
        }
    }
    int demarrages_ = 0;
};

TEST_P(RoutesX11, LaFenetreEtLeClavierSuiventLEtat) {
    const Route& r = GetParam();
    if (r.avantDemarrage) r.avantDemarrage(dossier_);
    std::optional<essais::EchecEcriture> ecriture;
    std::optional<essais::EchecLecture> lecture;
    if (!r.ecritureRefusee.empty()) ecriture.emplace(ENOSPC, r.ecritureRefusee);
    if (!r.lectureRefusee.empty()) lecture.emplace(EACCES, r.lectureRefusee);
    DemarreRoute(r);
    ReceveurTouches touches;
    std::deque<Pas> pas;
    r.route(pas, dossier_);
    // The probe: a Shift press, once the keyboard has settled on a window that shows.
    pas.push_back({"sonde", [&touches] {
                       touches.recu = false;
                       return Touches({"shift"});
                   },
                   [&touches] { return touches.recu; }, Apaise});
    // Each road's pictures under its own name.
    for (Pas& p : pas) p.nom = r.nom + "_" + p.nom;
    const std::vector<std::string> lignes = LignesDeLUtilisateur(dossier_ / "Ormaquine.ini");
    std::map<std::string, int> ecrits;
    {
        EcrituresVues vues(dossier_);
        Execute(std::move(pas));
        ecrits = vues.Compte();
    }
    SCOPED_TRACE(r.nom);
    VerifieInvariants(r, touches, ecrits);
    ecriture.reset();
    lecture.reset();
    VerifieReprise(r, lignes);
}

INSTANTIATE_TEST_SUITE_P(Routes, RoutesX11, ::testing::ValuesIn(kRoutes),
                         [](const ::testing::TestParamInfo<Route>& i) { return i.param.nom; });

// The keys of the search's query, "KEY DIR|KEY DIR".
std::string ClesDeTri() {
    const ormaquine::EtatRequete& e = Principale()->Recherche()->Etat();
    std::string t;
    for (int k = 0; k < e.NbClesTri; ++k) t += (k > 0 ? "|" : "") + e.ClesTri[static_cast<size_t>(k)] + " " + e.SensTri[static_cast<size_t>(k)];
    return t;
}

// A query run, then files that are no query (or whose list cannot be loaded) opened by the menu's
// keys, each said in a box answered by Enter: the answers, their title and the search's query stay
// those of the query run; then a click on a column's header sorts by that query's keys, and the
// save proposes its title and writes that order.
TEST_F(ScenarioX11, FichiersDeRequeteRefusesGardentTitreEtCles) {
    Demarre();
    const QString bonne = QStringLiteral("SRC{LXD8;}\nMOT{LONGUEUR 4;LETTRES OBLIGATOIRES \"Z\";}\nTRI{LNG ASC;MOT DESC;}\n"
                                         "DST{TITRE \"Mots en Z\";\nCOLONNES MOT LNG TIR;}");
    std::deque<Pas> pas;
    RequeteExperte(pas, "bonne", bonne, [] { return RunFinie() && !Principale()->OrdreReponses().empty(); });
    // Typed line by line, Enter between them (one string a line).
    const Pas lance = pas.back();
    pas.erase(pas.begin() + 3, pas.end());
    QString tape;
    for (const QString& ligne : bonne.split('\n')) {
        if (!tape.isEmpty()) {
            tape += '\n';
            pas.push_back({"bonne_entree", [] { return Touches({"Return"}); },
                           [tape] { return Principale()->OngletExpert()->MemoRequete->toPlainText() == tape; }});
        }
        tape += ligne;
        pas.push_back({"bonne_ligne", [ligne] { return Tape(ligne); },
                       [tape] { return Principale()->OngletExpert()->MemoRequete->toPlainText() == tape; }});
    }
    pas.push_back(lance);
    Execute(std::move(pas));
    const std::vector<int32_t> ordre = Principale()->OrdreReponses();
    const QString compte = Principale()->OngletReponses()->LabelNbReponses->text();
    ASSERT_TRUE(compte.startsWith(U("Mots en Z : "))) << compte.toStdString();
    ASSERT_EQ(ClesDeTri(), "LNG ASC|MOT DESC");

    const QString lxd7 = QStringLiteral("SRC{LXD7;}\nMOT{LONGUEUR 3;}\nTRI{MOT DESC;}\nDST{TITRE \"Autre liste\";}\n");
    const fs::path fifo = dossier_ / "tube.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        const char* cas;
        std::optional<std::string> octets;  // none: made beforehand
        QString cause;
        QString memo;  // the memo's text after the box
    } fichiers[] = {
        {"binaire", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), U("Ce n'est pas un fichier texte"), bonne},
        {"utf8", std::string("SRC{LXD8;}\nDST{TITRE \"Bonhomme \xE2\x98\x83\";}\nTRI{MOT DESC;}\n"), U("UTF-8"), bonne},
        {"vide", std::string(), U("Le fichier est vide."), bonne},
        {"tube", std::nullopt, U("C'est un tube nommé (FIFO), pas un fichier."), bonne},
        {"enorme", std::string((1u << 20) + 10, 'A'), U("bien trop gros"), bonne},
        {"liste_absente", lxd7.toStdString(), U("Un fichier Razuvir n'a pas pu être ouvert."), lxd7},
    };
    QString boite;
    for (const auto& f : fichiers) {
        SCOPED_TRACE(f.cas);
        const fs::path chemin = f.octets ? dossier_ / (std::string(f.cas) + ".txt") : fifo;
        if (f.octets) std::ofstream(chemin, std::ios::binary) << *f.octets;
        const std::string nom = std::string("refuse_") + f.cas;
        std::deque<Pas> p;
        p.push_back({nom + "_menu", [] { return Touches({"alt+f"}); }, [] { return QApplication::activePopupWidget() != nullptr; }});
        p.push_back({nom + "_ouvrir", [] { return Touches({"Return"}); },
                     [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; }});
        NommeFichier(p, nom, chemin, [&boite] {
            auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (b == nullptr || !b->isActiveWindow()) return false;
            boite = b->text();
            return true;
        });
        p.push_back({nom + "_ok", [] { return Touches({"Return"}); }, [] { return QApplication::activeModalWidget() == nullptr && RunFinie(); }});
        Execute(std::move(p));
        EXPECT_TRUE(boite.contains(f.cause)) << boite.toStdString();
        EXPECT_EQ(Principale()->OrdreReponses(), ordre);
        EXPECT_EQ(Principale()->OngletReponses()->LabelNbReponses->text(), compte);
        EXPECT_EQ(plateforme::qt::DepuisCp1252(Principale()->Recherche()->Etat().Titre), U("Mots en Z"));
        EXPECT_EQ(ClesDeTri(), "LNG ASC|MOT DESC");
        EXPECT_EQ(Principale()->OngletExpert()->MemoRequete->toPlainText(), f.memo);
    }

    // A click on the header of MOT, then the answers saved as text.
    const fs::path enregistre = dossier_ / "reponses.txt";
    QString propose;
    std::deque<Pas> fin;
    fin.push_back({"tri_onglet", [] { return ClicOnglet(TFenetre::kOngletReponses); },
                   [] { return Principale()->OngletActif() == TFenetre::kOngletReponses; }});
    fin.push_back({"tri_clic", [] {
                       QHeaderView* entete = Principale()->Grille()->horizontalHeader();
                       return ClicSur(entete->viewport(), QPoint(entete->sectionViewportPosition(0) + 20, entete->height() / 2));
                   },
                   [ordre] { return Principale()->OrdreReponses() != ordre; }});
    fin.push_back({"enregistre_dialogue", [] { return ClicSur(Principale()->findChild<QPushButton*>("BitBtnReponsesEnregistrer")); },
                   [&propose] {
                       auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                       auto* champ = d != nullptr ? d->findChild<QLineEdit*>("fileNameEdit") : nullptr;
                       if (champ == nullptr || !d->isActiveWindow()) return false;
                       propose = champ->text();
                       return true;
                   }});
    NommeFichier(fin, "enregistre", enregistre, [] { return QApplication::activeModalWidget() == nullptr; });
    fin.push_back({"quitte", [] { return Touches({"alt+F4"}); }, [] { return !Principale()->isVisible(); }});
    std::string cles;
    fin[2].pret = [&cles] {
        cles = ClesDeTri();
        return true;
    };
    Execute(std::move(fin));
    EXPECT_EQ(cles, "MOT ASC|LNG ASC");
    EXPECT_EQ(propose, U("Mots en Z"));
    std::ifstream lu(enregistre, std::ios::binary);
    const std::string octets((std::istreambuf_iterator<char>(lu)), std::istreambuf_iterator<char>());
    QStringList mots;
    for (const QString& ligne : plateforme::qt::DepuisCp1252(octets).split("\r\n", Qt::SkipEmptyParts).mid(1)) mots << ligne.section('\t', 0, 0);
    EXPECT_EQ(static_cast<size_t>(mots.size()), ordre.size());
    QStringList tries = mots;
    tries.sort();
    EXPECT_EQ(mots, tries);
}

// The program closed by its close box while a workbook save writes (the progress window leaves
// the main window live): the save goes on to its end, whole, then the program ends. Started
// again, it quits by its menu "Fichier", "Quitter".
TEST_F(ScenarioX11, FermeePendantUnEnregistrementLeTermine) {
    Demarre();
    const fs::path classeur = dossier_ / "lourde.xlsx";
    std::deque<Pas> pas;
    RequeteLourde(pas, "fermee_lourde", [] { return true; });
    Enregistre(pas, classeur, [] { return EnCours()->ExportEnCours(); });
    // Sent from the save's own turn of the events: read before it writes on.
    pas.push_back({"fermee_case", [] { return ClicCaseDeFermeture(Principale()); },
                   [] { return !Principale()->isVisible() && !EnCours()->ExportEnCours() && !EnCours()->isVisible(); },
                   [] { return EnCours()->ExportEnCours() && EnCours()->isVisible(); }});
    Execute(std::move(pas));
    const QStringList montres = MotsDeLaGrille();
    ASSERT_EQ(montres.size(), ormaquine::recherche::kLignesGrilleMax);
    const QStringList ecrits = MotsEnregistres(classeur);
    EXPECT_TRUE(ecrits == montres) << ecrits.size() << " mots écrits";
    for (const auto& e : fs::directory_iterator(dossier_))
        EXPECT_FALSE(e.path().filename().string().starts_with(".lourde.xlsx")) << "temporaire laissé : " << e.path();

    LibereFormulaires();
    Demarre();
    std::deque<Pas> suite;
    suite.push_back({"reprise_menu", [] { return Touches({"alt+f"}); }, [] { return QApplication::activePopupWidget() != nullptr; }});
    suite.push_back({"reprise_quitter", [] { return Touches({"Down", "Down", "Return"}); }, [] { return !Principale()->isVisible(); }});
    Execute(std::move(suite));
}

}  // namespace
