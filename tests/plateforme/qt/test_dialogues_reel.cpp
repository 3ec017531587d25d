// Dialogs under a real window manager (openbox on Xvfb, see avec_openbox.sh) on a desktop of two
// monitors side by side (the display split in two by xrandr): a dialog stays whole on the monitor
// of its parent when it shows and when it grows, and is wide enough for its whole title.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QProcess>
#include <QTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>


#include "plateforme/qt/apparence.h"
#include "plateforme/qt/dialogues_entiers.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/places.h"
#include "tests/plateforme/qt/deux_ecrans.h"
#include "tests/plateforme/qt/fenetre_posee.h"

namespace {

// The window's frame as the window system has it (the widget's own record of its frame may lag
// behind when the window manager framed it late), else the widget's.
QRect Cadre(const QWidget& w) {
    const QWindow* natif = w.windowHandle();
    if (natif != nullptr && natif->isVisible() && plateforme::qt::Encadree(natif)) return natif->frameGeometry();
    return w.frameGeometry();
}

bool EstEncadree(const QWidget& w) {
    const QWindow* natif = w.windowHandle();
    return natif != nullptr && natif->isExposed() && plateforme::qt::Encadree(natif);
}

// Waits until the window manager has framed the window and the X server holds it where it was
// asked to be.
void Encadree(QWidget& w) {
    ASSERT_TRUE(essais_qt::AttendsPosee(w));
    ASSERT_TRUE(EstEncadree(w));
}

QScreen* EcranGauche() {
    for (QScreen* e : QGuiApplication::screens())
        if (e->geometry().x() == 0) return e;
    return QGuiApplication::primaryScreen();
}

void Capture(const char* nom) {
    QDir().mkpath(KB_CAPTURES);
    const QRect tout = QGuiApplication::primaryScreen()->virtualGeometry();
    QGuiApplication::primaryScreen()->grabWindow(0, tout.x(), tout.y(), tout.width(), tout.height())
        .save(QString(KB_CAPTURES) + "/" + nom + ".png");
}

TEST(DialoguesReels, UnDialogueResteEntierSurLEcranDeSaFenetre) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "pas d'écran réel";
    ASSERT_EQ(QGuiApplication::screens().size(), 2) << "deux moniteurs attendus";
    QScreen* gauche = EcranGauche();
    const QRect zone = gauche->availableGeometry();
    QMainWindow principale;
    principale.setWindowTitle(QStringLiteral("Principale"));
    principale.setGeometry(zone.x() + 20, zone.y() + 40, 500, 400);
    principale.show();
    Encadree(principale);

    // A dialog near the monitor's right edge whose panel opens: it grows towards the other
    // monitor, and comes back whole onto its parent's.
    QDialog d(&principale);
    d.setWindowTitle(QStringLiteral("Impression du classement général"));
    auto* l = new QVBoxLayout(&d);
    l->addWidget(new QLabel(QStringLiteral("Champs")));
    auto* panneau = new QLabel(QStringLiteral("Panneau d'enregistrement"));
    panneau->setMinimumSize(zone.width() - 120, 80);
    panneau->hide();
    l->addWidget(panneau);
    d.move(zone.right() - 400, zone.y() + 100);
    d.show();
    Encadree(d);
    EXPECT_TRUE(zone.contains(d.frameGeometry())) << "ouvert";
    EXPECT_GE(d.width(), plateforme::qt::LargeurPourTitre(&d)) << "titre entier";
    panneau->show();
    // Grown, then back inside the monitor (waited for: a loaded display takes its time).
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return d.width() >= panneau->minimumWidth() && zone.contains(d.frameGeometry()); }, 30000));
    Encadree(d);
    Capture("dialogue_agrandi");
    EXPECT_TRUE(zone.contains(d.frameGeometry()))
        << d.frameGeometry().x() << "," << d.frameGeometry().y() << " " << d.frameGeometry().width() << "x"
        << d.frameGeometry().height() << " hors de " << zone.width() << "x" << zone.height();

    // Larger than the monitor: made as large as it is, on it.
    panneau->setMinimumSize(0, 0);
    d.resize(zone.width() + 300, zone.height() + 300);
    EXPECT_TRUE(QTest::qWaitFor([&] { return zone.contains(d.frameGeometry()); }, 30000));
    Encadree(d);
    EXPECT_TRUE(zone.contains(d.frameGeometry()));
    EXPECT_EQ(d.screen(), gauche);
    d.close();
}

xcb_connection_t* ConnexionX() { return qApp->nativeInterface<QNativeInterface::QX11Application>()->connection(); }

xcb_atom_t Atome(const char* nom) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(ConnexionX(), xcb_intern_atom(ConnexionX(), 0, strlen(nom), nom), nullptr);
    const xcb_atom_t a = r != nullptr ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    free(r);
    return a;
}

// The 32-bit values of a window's property (empty when it has none).
std::vector<uint32_t> Propriete(WId fenetre, const char* nom) {
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        ConnexionX(), xcb_get_property(ConnexionX(), 0, fenetre, Atome(nom), XCB_ATOM_ANY, 0, 64), nullptr);
    std::vector<uint32_t> v;
    if (r != nullptr && r->format == 32) {
        const auto* d = static_cast<const uint32_t*>(xcb_get_property_value(r));
        v.assign(d, d + xcb_get_property_value_length(r) / 4);
    }
    free(r);
    return v;
}

bool Contient(const std::vector<uint32_t>& v, const char* atome) {
    return std::find(v.begin(), v.end(), Atome(atome)) != v.end();
}

// ICCCM WM_STATE: 1 shown, 3 iconic.
uint32_t EtatWm(WId fenetre) {
    const std::vector<uint32_t> v = Propriete(fenetre, "WM_STATE");
    return v.empty() ? 0 : v[0];
}

// A fixed-size dialog and a message box ask the window manager for neither minimise nor
// maximise: each is transient for its window, its Motif functions leave both out (the manager
// then allows no maximising or resizing), and a manager that keeps its minimise button all the
// same (openbox does, by design) minimises the window with it and brings both back together.
TEST(DialoguesReels, UnDialogueFixeNeDemandeNiReductionNiAgrandissement) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "pas d'écran réel";
    QMainWindow principale;
    principale.setWindowTitle(QStringLiteral("Principale"));
    principale.setGeometry(EcranGauche()->availableGeometry().x() + 20, 60, 500, 400);
    principale.show();
    Encadree(principale);
    QDialog fixe(&principale);
    fixe.setWindowTitle(QStringLiteral("Enregistrement du score"));
    (new QVBoxLayout(&fixe))->addWidget(new QLabel(QStringLiteral("Pseudo")));
    plateforme::qt::DialogueFixe(&fixe);
    QMessageBox boite(QMessageBox::Question, QStringLiteral("Type d'impression"), QStringLiteral("Imprimer ?"),
                      QMessageBox::Yes | QMessageBox::No, &principale);
    for (QWidget* d : {static_cast<QWidget*>(&fixe), static_cast<QWidget*>(&boite)}) {
        SCOPED_TRACE(d->windowTitle().toStdString());
        d->show();
        Encadree(*d);
        const std::vector<uint32_t> transitoire = Propriete(d->winId(), "WM_TRANSIENT_FOR");
        ASSERT_EQ(transitoire.size(), 1u);
        EXPECT_EQ(transitoire[0], principale.winId());
        // Flags, functions, decorations: functions are given, neither all (1) nor minimise (8) nor
        // maximise (16), and the decorations ask for neither button (32, 64) nor all (1).
        const std::vector<uint32_t> motif = Propriete(d->winId(), "_MOTIF_WM_HINTS");
        ASSERT_GE(motif.size(), 3u);
        EXPECT_TRUE(motif[0] & 1u);
        EXPECT_EQ(motif[1] & (1u | 8u | 16u), 0u) << motif[1];
        EXPECT_EQ(motif[2] & (1u | 32u | 64u), 0u) << "ni bouton de réduction ni d'agrandissement " << motif[2];
        std::vector<uint32_t> actions;
        ASSERT_TRUE(QTest::qWaitFor([&] { return !(actions = Propriete(d->winId(), "_NET_WM_ALLOWED_ACTIONS")).empty(); }, 30000));
        EXPECT_FALSE(Contient(actions, "_NET_WM_ACTION_MAXIMIZE_HORZ"));
        EXPECT_FALSE(Contient(actions, "_NET_WM_ACTION_MAXIMIZE_VERT"));
        EXPECT_FALSE(Contient(actions, "_NET_WM_ACTION_RESIZE"));
        // Minimised as its title bar's button does (ICCCM: WM_CHANGE_STATE, iconic), then brought
        // back as from a task bar (_NET_ACTIVE_WINDOW on the main window): both go, both come back.
        auto demande = [](WId fenetre, const char* type, uint32_t valeur) {
            xcb_client_message_event_t m{};
            m.response_type = XCB_CLIENT_MESSAGE;
            m.format = 32;
            m.window = fenetre;
            m.type = Atome(type);
            m.data.data32[0] = valeur;
            const xcb_window_t racine = xcb_setup_roots_iterator(xcb_get_setup(ConnexionX())).data->root;
            xcb_send_event(ConnexionX(), 0, racine, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char*>(&m));
            xcb_flush(ConnexionX());
        };
        demande(d->winId(), "WM_CHANGE_STATE", 3);
        EXPECT_TRUE(QTest::qWaitFor([&] { return EtatWm(d->winId()) == 3 && EtatWm(principale.winId()) == 3; }, 30000))
            << "la fenêtre réduite avec son dialogue : " << EtatWm(d->winId()) << " " << EtatWm(principale.winId());
        demande(principale.winId(), "_NET_ACTIVE_WINDOW", 2);
        EXPECT_TRUE(QTest::qWaitFor([&] { return EtatWm(d->winId()) == 1 && EtatWm(principale.winId()) == 1; }, 30000))
            << "revenues ensemble : " << EtatWm(d->winId()) << " " << EtatWm(principale.winId());
        d->hide();
    }
}

// The frame of the modal window that `ouvre` opens, read once the window manager has framed and
// placed it; the window is then answered by the Escape key through the X server. Not framed, what
// the program and the window manager know of it is written in `etat`.
QRect CadreDeLaModale(const std::function<void()>& ouvre, std::string& etat) {
    QRect cadre;
    auto* attente = new QTimer;
    attente->setInterval(20);
    QObject::connect(attente, &QTimer::timeout, [attente, &cadre, &etat] {
        QWidget* m = QApplication::activeModalWidget();
        if (m == nullptr || !m->isVisible() || !m->isActiveWindow()) return;
        attente->stop();
        // Framed by the window manager (a loaded display takes its time), then still.
        if (QTest::qWaitFor([m] { return EstEncadree(*m); }, 30000)) {
            Encadree(*m);
            cadre = Cadre(*m);
            Capture("boite_placee");
        } else {
            const QWindow* natif = m->windowHandle();
            const QRect g = m->geometry(), f = m->frameGeometry();
            QProcess xprop;
            xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(m->winId()),
                                                  QStringLiteral("_NET_FRAME_EXTENTS"), QStringLiteral("WM_STATE"),
                                                  QStringLiteral("_NET_WM_STATE")});
            xprop.waitForFinished(30000);
            etat = QStringLiteral("client %1,%2 %3x%4 ; cadre du widget %5,%6 %7x%8 ; marges %9 %10 ; exposée %11 ; xprop : %12")
                       .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
                       .arg(f.x()).arg(f.y()).arg(f.width()).arg(f.height())
                       .arg(natif != nullptr ? natif->frameMargins().left() : -1)
                       .arg(natif != nullptr ? natif->frameMargins().top() : -1)
                       .arg(natif != nullptr && natif->isExposed())
                       .arg(QString::fromLocal8Bit(xprop.readAllStandardOutput()).simplified())
                       .toStdString();
            Capture("boite_jamais_encadree");
        }
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")});
    });
    attente->start();
    ouvre();
    delete attente;
    return cadre;
}

// A box or a dialog whose parent is not on screen (none, never shown, closed) opens centred over
// the window the user works in, else the program's main window, else on the pointer's monitor:
// never over its parent's old or empty place (the screen's top-left corner).
TEST(DialoguesReels, UneBoiteSansParentVisibleSeCentreSurLaFenetreDeTravail) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "pas d'écran réel";
    ASSERT_EQ(QGuiApplication::screens().size(), 2) << "deux moniteurs attendus";
    QScreen* gauche = EcranGauche();
    QScreen* droite = QGuiApplication::screens()[0] == gauche ? QGuiApplication::screens()[1] : QGuiApplication::screens()[0];
    // The pointer on the other monitor, where Qt centres a box of no parent.
    const QPoint pointeur = droite->geometry().center();
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(pointeur.x()),
                                                  QString::number(pointeur.y())});
    QMainWindow principale;
    principale.setWindowTitle(QStringLiteral("Principale"));
    principale.setGeometry(gauche->availableGeometry().x() + 60, 200, 520, 420);
    principale.show();
    Encadree(principale);
    principale.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return principale.isActiveWindow(); }, 30000));
    QDialog jamaisMontre(&principale);
    QDialog referme(&principale);
    referme.setWindowTitle(QStringLiteral("Impression du classement"));
    referme.setMinimumSize(300, 200);
    referme.move(droite->availableGeometry().topLeft() + QPoint(100, 100));
    referme.show();
    Encadree(referme);
    referme.hide();
    auto boite = [](QWidget* parent) {
        return [parent] {
            plateforme::qt::BoiteMessage(parent, QStringLiteral("Quitter l'Zozodurad ?"), QStringLiteral("ARRÊT"),
                                         plateforme::qt::IconeMessage::Avertissement);
        };
    };
    struct Cas {
        const char* nom;
        std::function<void()> ouvre;
        bool surPrincipale;  // else on the pointer's monitor
    } cas[] = {
        {"boîte sans parent", boite(nullptr), true},
        {"boîte au parent jamais montré", boite(&jamaisMontre), true},
        {"boîte au parent refermé", boite(&referme), true},
        {"dialogue au parent refermé",
         [&] {
             QDialog d(&referme);
             d.setWindowTitle(QStringLiteral("Choix du fichier"));
             (new QVBoxLayout(&d))->addWidget(new QLabel(QStringLiteral("Nom du fichier")));
             d.exec();
         },
         true},
        {"boîte sans fenêtre", boite(nullptr), false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        if (!c.surPrincipale) {
            principale.hide();
            ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == nullptr; }, 30000));
        }
        std::string etat;
        const QRect cadre = CadreDeLaModale(c.ouvre, etat);
        ASSERT_TRUE(cadre.isValid()) << "jamais encadrée : " << etat;
        const QPoint attendu = c.surPrincipale ? Cadre(principale).center() : droite->availableGeometry().center();
        EXPECT_LE((cadre.center() - attendu).manhattanLength(), 4)
            << cadre.x() << "," << cadre.y() << " " << cadre.width() << "x" << cadre.height() << " ; centre attendu "
            << attendu.x() << "," << attendu.y();
    }
}

// A size the window manager gives a dialog (its own decision, or a passing default size while it
// maps the window on a loaded machine) is left to it: the dialog is kept whole only when the
// program sizes it.
TEST(DialoguesReels, UneTailleDonneeParLeGestionnaireLuiReste) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "pas d'écran réel";
    QScreen* gauche = EcranGauche();
    QMainWindow principale;
    principale.setWindowTitle(QStringLiteral("Principale"));
    principale.setGeometry(gauche->availableGeometry().x() + 60, 200, 520, 420);
    principale.show();
    Encadree(principale);
    QDialog d(&principale);
    d.setWindowTitle(QStringLiteral("Choix du fichier"));
    (new QVBoxLayout(&d))->addWidget(new QLabel(QStringLiteral("Nom du fichier")));
    d.show();
    Encadree(d);
    // The frame's place as the window system has it: the widget's own frame (pos()) can keep, until
    // its next move or resize, the edges it had before the window manager told them.
    const QPoint place = Cadre(d).topLeft();
    // Wider than the monitor, asked of the window manager from outside the program.
    const int large = gauche->availableGeometry().width() + 60;
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowsize"), QString::number(d.winId()),
                                                  QString::number(large), QString::number(d.height())});
    ASSERT_TRUE(QTest::qWaitFor([&] { return d.width() == large; }, 30000)) << "largeur " << d.width();
    Encadree(d);
    EXPECT_EQ(d.width(), large);
    EXPECT_EQ(Cadre(d).topLeft(), place) << Cadre(d).x() << "," << Cadre(d).y();
}

TEST(DialoguesReels, CadreDansZone) {
    const QRect zone(0, 0, 640, 1000);
    struct Cas {
        QRect cadre, attendu;
    } cas[] = {
        {{100, 100, 300, 200}, {100, 100, 300, 200}},  // inside: left as it is
        {{500, 100, 300, 200}, {340, 100, 300, 200}},  // past the right edge: moved left
        {{-50, 900, 300, 200}, {0, 800, 300, 200}},    // past the left and bottom edges
        {{200, 50, 900, 1200}, {0, 0, 640, 1000}},     // larger: cut to the area
    };
    for (const Cas& c : cas) EXPECT_EQ(plateforme::qt::CadreDansZone(c.cadre, zone), c.attendu) << c.cadre.x();
}

}  // namespace

int main(int argc, char** argv) {
    essais_qt::DeuxMoniteursXrandr(640);  // before the application reads the monitors
    QApplication app(argc, argv);
    plateforme::qt::GardeDialoguesEntiers();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
