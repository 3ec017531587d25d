// The value dialogs of the arbitration program, through AppelOptArb and AppelOptArb2C.
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <fstream>
#include <sstream>

#include "jeu_essai.h"
#include "outils/fenetres/saisie_valeur.h"
#include "outils/fenetres/echange_tables.h"
#include "outils/fenetres/ruriva_fenetres.h"
#include "plateforme/ini.h"
#include "tests/plateforme/qt/fenetre_ouverte.h"

namespace {

using essais_fenetres::Controle;
using essais_fenetres::Tape;

// Both helpers register their actions first, then make the blocking call and return its result, so
// a test reads as keys and clicks followed by a value.
class Dialogues : public essais_fenetres::JeuEssai {
protected:
    int Valeur(int type, int courante, const std::function<void(TOptArb&, QLineEdit&)>& actions) {
        essais_qt::PendantModal([&] {
            auto* fenetre = essais_qt::FenetreOuverte<TOptArb>();
            ASSERT_NE(fenetre, nullptr);
            actions(*fenetre, *Controle<QLineEdit>(fenetre, "Valeur"));
            // The actions may have validated or cancelled already. The dialog is closed only if it
            // is still visible; left open, it would keep AppelOptArb from returning.
            if (auto* encore = essais_qt::FenetreOuverte<TOptArb>(); encore != nullptr && encore->isVisible()) encore->close();
        });
        const int r = AppelOptArb(type, courante);
        EXPECT_EQ(essais_qt::FenetreOuverte<TOptArb>(), nullptr);
        return r;
    }
    // The result is the two table numbers joined by a semicolon, or "0" when the dialog ends
    // without being validated.
    std::string Permutation(const std::function<void(TOptArb2C&)>& actions) {
        essais_qt::PendantModal([&] {
            auto* fenetre = essais_qt::FenetreOuverte<TOptArb2C>();
            ASSERT_NE(fenetre, nullptr);
            actions(*fenetre);
            if (auto* encore = essais_qt::FenetreOuverte<TOptArb2C>(); encore != nullptr && encore->isVisible()) encore->close();
        });
        const std::string r = AppelOptArb2C();
        EXPECT_EQ(essais_qt::FenetreOuverte<TOptArb2C>(), nullptr);
        return r;
    }
    static void Clique(QWidget* w, const char* nom) { Controle<QPushButton>(w, nom)->click(); }
};

TEST_F(Dialogues, ChaqueGenreRendSaValeur) {
    // `courante` is the value that comes back when nothing is validated: Escape, the cancel button
    // and closing the window return it, and so does validating an empty field.
    struct Cas {
        int type, courante;
        std::function<void(TOptArb&, QLineEdit&)> actions;
        int attendu;
        const char* groupe;
    } cas[] = {
        {0, 7, [](TOptArb&, QLineEdit& v) { Tape(&v, "12"); QTest::keyClick(&v, Qt::Key_Return); }, 12, " Valeur du solo "},
        {0, 7, [](TOptArb&, QLineEdit& v) { EXPECT_EQ(v.text(), ""); QTest::keyClick(&v, Qt::Key_Return); }, 7,
         " Valeur du solo "},
        {3, 35, [](TOptArb& d, QLineEdit& v) { Tape(&v, "9"); Clique(&d, "BAbandon"); }, 35, " Valeur du sous top du coup "},
        {1, 5, [](TOptArb&, QLineEdit& v) { Tape(&v, "8"); QTest::keyClick(&v, Qt::Key_Escape); }, 5,
         " Valeur de la pénalité "},
        {2, 3, [](TOptArb& d, QLineEdit&) { Clique(&d, "Chiffre4"); Clique(&d, "Chiffre2"); Clique(&d, "BValide"); }, 42,
         " Nombre d'avertissements gratuits "},
        {4, 9, [](TOptArb& d, QLineEdit& v) { Tape(&v, "12345"); Clique(&d, "Chiffre6"); Clique(&d, "BValide"); }, 1234,
         " Minimum de joueurs (solo) "},
        {0, 7, [](TOptArb& d, QLineEdit& v) { Tape(&v, "987"); QTest::keyClick(&v, Qt::Key_Left); Clique(&d, "BValide"); },
         98, " Valeur du solo "},
        {5, 0, [](TOptArb& d, QLineEdit& v) { Tape(&v, "3"); d.close(); }, 0, " N° du coup à enregistrer "},
    };
    // Two results are less direct. "12345" followed by the button 6 gives 1234, as keys and
    // buttons share a limit of four digits; "987" followed by the Left key gives 98, as that key
    // erases the last digit.
    for (const Cas& c : cas) {
        QString groupe, legende;
        const int r = Valeur(c.type, c.courante, [&](TOptArb& d, QLineEdit& v) {
            // The titles are read before the case's actions, which may end the dialog.
            groupe = d.findChild<QGroupBox*>()->title();
            legende = d.windowTitle();
            c.actions(d, v);
        });
        EXPECT_EQ(r, c.attendu) << c.type << " " << c.courante;
        EXPECT_EQ(groupe, QString::fromUtf8(c.groupe));
        EXPECT_EQ(legende, c.type == 5 ? QStringLiteral("Kalimbor 7 ( entraînement )") : QStringLiteral("Kalimbor 7 ( arbitrage )"));
    }
}

TEST_F(Dialogues, ToucheRefuseeSonne) {
    for (char sansSon : {0, 1}) {
        // Set before the dialog opens: 1 silences refused keys, 0 lets them sound.
        Passe(sansSon);
        essais_qt::SonsEnregistres sons;
        const int r = Valeur(0, 7, [](TOptArb& d, QLineEdit& v) {
            // The "a" and the "-" are refused and the digits around them kept, so the field holds
            // 12 and two sounds are due when sound is on.
            Tape(&v, "1a-2");
            EXPECT_EQ(v.text(), "12");
            Clique(&d, "BValide");
        });
        EXPECT_EQ(r, 12);
        EXPECT_EQ(sons.joues.size(), sansSon ? 0u : 2u);
    }
}

TEST_F(Dialogues, LaPlaceEstGardeeDansLesReglages) {
    const std::string ini = install_ / "Zozodurad.INI";
    QPoint ouverture;
    Valeur(0, 7, [&](TOptArb& d, QLineEdit&) {
        ouverture = d.pos();
        // Moved but not validated: the place is saved even when the dialog is simply closed by the
        // helper.
        d.move(40, 50);
    });
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    // The window is 270 wide, so its left edge plus 135 should fall on the middle of the screen,
    // within two pixels of rounding.
    EXPECT_NEAR(ouverture.x() + 270 / 2, ecran.center().x(), 2) << "no saved place: centred";
    plateforme::FichierIni f(ini);
    // The section name is written with the single byte EA for "ê", as the settings file holds it;
    // the default of -1 keeps a missing key from passing for a saved place.
    EXPECT_EQ(f.LitEntier("Fen\xEAtre", "ValeurSolo.Haut", -1), 50);
    EXPECT_EQ(f.LitEntier("Fen\xEAtre", "ValeurSolo.Gauche", -1), 40);

    Valeur(0, 7, [&](TOptArb& d, QLineEdit&) { ouverture = d.pos(); });
    EXPECT_EQ(ouverture, QPoint(40, 50));
    // Opening and closing this kind also writes its own two keys, which the list below expects
    // after those of the first kind.
    Valeur(1, 7, [&](TOptArb& d, QLineEdit&) { EXPECT_NE(d.pos(), QPoint(40, 50)) << "each kind its own place"; });
    Valeur(9, 7, [&](TOptArb&, QLineEdit&) {});
    EXPECT_EQ(plateforme::FichierIni(ini).Cles("Fen\xEAtre"),
              (std::vector<std::string>{"ValeurSolo.Haut", "ValeurSolo.Gauche", "ValeurPenal.Haut", "ValeurPenal.Gauche"}))
        << "a kind outside 0 to 5 keeps no place";
}

TEST_F(Dialogues, PermutationDeDeuxTables) {
    essais_qt::MessagesEnregistres messages;
    // A table may be a number or a letter, and the letter comes back in capitals: "3" and "b" give
    // "3;B".
    EXPECT_EQ(Permutation([](TOptArb2C& d) {
                  Tape(Controle<QLineEdit>(&d, "Valeur1"), "3");
                  Tape(Controle<QLineEdit>(&d, "Valeur2"), "b");
                  Clique(&d, "BValide");
              }),
              "3;B");
    EXPECT_EQ(Permutation([&](TOptArb2C& d) {
                  Tape(Controle<QLineEdit>(&d, "Valeur1"), "12");
                  Clique(&d, "BValide");
                  EXPECT_TRUE(d.isVisible()) << "stays open after the message";
                  // The result stays "0" until both fields are filled and validated, so the
                  // refused attempt leaves no half-built pair behind.
                  EXPECT_EQ(d.Resultat(), "0");
                  Tape(Controle<QLineEdit>(&d, "Valeur2"), "7");
                  QTest::keyClick(Controle<QLineEdit>(&d, "Valeur2"), Qt::Key_Return);
              }),
              "12;7");
    // One message for the two calls together: the first permutation, complete from the start,
    // raised none.
    EXPECT_EQ(messages.Textes(), std::vector<QString>{QStringLiteral("Les 2 NUMÉROS de tables doivent être DONNÉS !")});
    EXPECT_EQ(Permutation([](TOptArb2C& d) {
                  // The first number has been typed, but cancelling drops it and the result is
                  // "0", the same as for a dialog closed untouched.
                  Tape(Controle<QLineEdit>(&d, "Valeur1"), "4");
                  Clique(&d, "BAbandon");
              }),
              "0");
    EXPECT_EQ(Permutation([](TOptArb2C& d) { d.close(); }), "0");
    EXPECT_EQ(Permutation([](TOptArb2C& d) { d.move(11, 22); }), "0");
    // Opened after the last dialog has closed, so that it reads the place saved by the move: top
    // 22, left 11.
    plateforme::FichierIni f(install_ / "Zozodurad.INI");
    EXPECT_EQ(f.LitEntier("Fen\xEAtre", "PermuteJoueur.Haut", -1), 22);
    EXPECT_EQ(f.LitEntier("Fen\xEAtre", "PermuteJoueur.Gauche", -1), 11);
}

}  // namespace
