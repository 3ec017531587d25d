// The word search used through the X server as a person does (keys and clicks sent by xdotool
// to the window the window manager gave the keyboard to, under openbox), across a quit and a
// restart: a definition search typed with its accents in the form, the options opened twice,
// a heavy expert query, a quick search followed by a heavy expert query, a spreadsheet export
// cancelled part-way; then, started again, the options and the main window at their places.
// On two monitors (avec_openbox.sh --deux-ecrans), the windows opened from a main window lying
// across the line between them, and the dictionary given a word.
// Each step waits, with a bound far above what a loaded machine needs, for what its keys bring;
// a picture of the screen is left in the build folder after each one.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "ormaquine/recherche/fenetres/en_cours.h"
#include "ormaquine/recherche/fenetres/fenetre.h"
#include "ormaquine/recherche/fenetres/options.h"
#include "ormaquine/recherche/fenetres/ormaquine.h"
#include "outils/fenetres/dictionnaire.h"
#include "outils/fenetres/ruriva_fenetres.h"
#include "plateforme/qt/langue.h"
#include "tests/ormaquine/recherche/fenetres/installation_essai.h"
#include "tests/plateforme/donnees_installees.h"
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
            if (p.pret()) {
                envoye_ = true;
                debut_ = Horloge::now();
                const QStringList args = p.touches();
                if (!args.isEmpty()) {
                    EXPECT_EQ(QProcess::execute("xdotool", args), 0) << p.nom;
                }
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
    bool envoye_ = false, echec_ = false, occupe_ = false;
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
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Principale()));
        ASSERT_TRUE(QTest::qWaitFor([] { return Principale()->isActiveWindow() && Principale()->frameGeometry() != Principale()->geometry(); }));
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
    pas.push_back({"export_lance", [] { return Touches({"Return"}); }, [] { return EnCours()->ExportEnCours; }});
    // Sent from the export's own turn of the events, the click is read before it writes on.
    pas.push_back({"export_annule", [] { return ClicSur(EnCours()->findChild<QPushButton*>("BitBtnEnCoursFermer")); },
                   [] { return !EnCours()->ExportEnCours && !EnCours()->isVisible(); },
                   [] { return EnCours()->ExportEnCours && EnCours()->isVisible(); }});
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

}  // namespace
