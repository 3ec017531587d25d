// The conjugation window, opened by its entry points and driven through its controls.
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <cstdio>

#include "jeu_essai.h"
#include "outils/fenetres/fenetre_conjugaison.h"
#include "outils/fenetres/ruriva_fenetres.h"
#include "plateforme/qt/impression.h"
#include "tests/plateforme/qt/fenetre_ouverte.h"

namespace {

using essais::W;
using essais_fenetres::Controle;
using essais_fenetres::Tape;

// Two ways to drive an entry point: Dans requires the conjugation window to appear, while
// OuvreUneFenetre accepts that nothing opens and reports which happened.
class FenetreConjugaison : public essais_fenetres::JeuEssai {
protected:
    // Runs `test` on the window that `ouvre` opens, then closes it.
    void Dans(const std::function<void()>& ouvre, const std::function<void(TConjugaison&)>& test) {
        // Tells a test that ran from one that was skipped: if the window is missing, the ASSERT
        // below ends only the callback, and this flag then fails the check after `ouvre`.
        bool vue = false;
        essais_qt::PendantModal([&] {
            auto* fenetre = essais_qt::FenetreOuverte<TConjugaison>();
            ASSERT_NE(fenetre, nullptr);
            vue = true;
            test(*fenetre);
            // Looked up again rather than reusing `fenetre`, because `test` may already have
            // closed the window. One left open would keep `ouvre` from returning.
            if (auto* encore = essais_qt::FenetreOuverte<TConjugaison>()) encore->close();
        });
        ouvre();
        EXPECT_TRUE(vue);
        EXPECT_EQ(essais_qt::FenetreOuverte<TConjugaison>(), nullptr);
    }
    // Whether `ouvre` opened a window (closed at once if it did).
    bool OuvreUneFenetre(const std::function<void()>& ouvre) {
        bool ouverte = false;
        essais_qt::PendantModal([&] {
            // Takes whichever modal window is active, not just the conjugation one, so an
            // unexpected message box counts as a window too.
            if (QWidget* w = QApplication::activeModalWidget()) {
                ouverte = true;
                w->close();
            }
        });
        ouvre();
        // When `ouvre` opens nothing, the callback may still be waiting. It is run here, while
        // `ouverte`, which it holds by reference, still exists.
        QCoreApplication::processEvents();
        return ouverte;
    }
    static QString Texte(const TConjugaison& c, const char* nom) { return Controle<QLabel>(&c, nom)->text(); }
    static bool Gras(const TConjugaison& c, const char* nom) { return Controle<QLabel>(&c, nom)->font().bold(); }
};

TEST_F(FenetreConjugaison, AppliqueLeModeleAuVerbe) {
    // SEMER is opened on table 11, whose model verb is LEVER. The window first shows the model's
    // own forms and offers to apply them; the print button stays hidden until then.
    Dans([] { Conjugue("SEMER", 11); },
         [](TConjugaison& c) {
             EXPECT_EQ(c.windowTitle(), QStringLiteral("Kalimbor 7 LXD 8 - Tableau de conjugaison"));
             EXPECT_EQ(c.size(), QSize(758, 421));
             EXPECT_EQ(Texte(c, "Titre"), "11 : LEVER");
             auto* appliquer = Controle<QPushButton>(&c, "BAppliquer");
             EXPECT_TRUE(appliquer->isVisible());
             EXPECT_FALSE(Controle<QPushButton>(&c, "BImpConj")->isVisible());
             EXPECT_EQ(appliquer->text(), QStringLiteral("&Appliquer au verbe : SEMER"));
             // Centred to the pixel the rounding of an odd width allows.
             EXPECT_NEAR(appliquer->x() + appliquer->width() / 2, 758 / 2, 1) << "centred";
             EXPECT_EQ(Texte(c, "IndPrJe"), QStringLiteral("je lève"));

             // The click refills the same window instead of opening another, so the checks go on
             // with `c`: the label that read "je lève" now reads "je sème".
             appliquer->click();
             EXPECT_EQ(Texte(c, "Titre"), QStringLiteral("11 : LEVER appliqué à SEMER"));
             struct Cas {
                 const char* libelle;
                 QString texte;
             } cas[] = {
                 {"IndPrJe", QStringLiteral("je sème")},      {"IndPrNous", QStringLiteral("ns semons")},
                 {"IndFutIl", QStringLiteral("il sèmera")},   {"IndImpJe", QStringLiteral("je semais")},
                 {"SubjPrIl", QStringLiteral("qu'il sème")},  {"ImperPrTu", QStringLiteral("sème")},
                 {"Present", QStringLiteral("semant")},       {"Inf", QStringLiteral("semer")},
                 {"Passe1", QStringLiteral("semé, e")},
             };
             for (const Cas& k : cas) EXPECT_EQ(Texte(c, k.libelle), k.texte) << k.libelle;
             EXPECT_FALSE(Controle<QLabel>(&c, "Passe2")->isVisible()) << "no second participle line";
         });
}

TEST_F(FenetreConjugaison, DeuxFormesDUnePersonne) {
    Dans([] { Conjugue("PELER", 12); },
         [](TConjugaison& c) {
             auto* je = Controle<QLabel>(&c, "IndPrJe");
             auto* je2 = Controle<QLabel>(&c, "IndPrJe2");
             // A person with two forms is split over two labels. The first ends with " ou " and
             // the second carries only the other form, without its pronoun.
             EXPECT_EQ(je->text(), QStringLiteral("je pèle ou "));
             EXPECT_EQ(je2->text(), QStringLiteral("pelle"));
             EXPECT_TRUE(je2->isVisible());
             // The second label must start after the measured width of the first one's text, or
             // the two forms would overlap.
             EXPECT_GE(je2->x(), je->x() + QFontMetrics(c.font()).horizontalAdvance(je->text()));
             // Both labels carry the full text as tooltip, so pointing at either half shows the
             // two forms together.
             EXPECT_EQ(je->toolTip(), QStringLiteral("je pèle ou pelle"));
             EXPECT_EQ(je2->toolTip(), je->toolTip());
             EXPECT_FALSE(Controle<QLabel>(&c, "IndPrTu2")->isVisible()) << "one form: no second label";
             EXPECT_TRUE(Controle<QPushButton>(&c, "BImpConj")->isVisible()) << "the title names the verb";
         });
}

TEST_F(FenetreConjugaison, AutreTableauParNumero) {
    essais_qt::SonsEnregistres sons;
    Dans([] { Conjugue("LEVER", 11); },
         [&](TConjugaison& c) {
             auto* panneau = Controle<QFrame>(&c, "PanneauNumTab");
             auto* numero = Controle<QLineEdit>(&c, "NumTablo");
             auto* forme = Controle<QLineEdit>(&c, "EditForme");
             EXPECT_FALSE(panneau->isVisible());
             // The refused entries come first, so the title stays "11 : LEVER" through five
             // rounds; then 12 and 1 each replace it.
             struct Cas {
                 const char* saisie;
                 QString titre;    // empty: refused, nothing changes
             } cas[] = {
                 {"26", {}}, {"150", {}}, {"0", {}}, {"", {}}, {"147", {}}, {"12", QStringLiteral("12 : PELER")},
                 {"1", QStringLiteral("1 : AIMER")},
             };
             for (const Cas& k : cas) {
                 // Read again in each round, because an accepted number changes the title that a
                 // later refusal would have to preserve.
                 const QString avant = Texte(c, "Titre");
                 Controle<QToolButton>(&c, "BAutre")->click();
                 // After a refusal the panel is still open when the button is clicked again, so
                 // this also checks that the button does not act as a toggle.
                 ASSERT_TRUE(panneau->isVisible());
                 // Focus is only required when the window is active: some test platforms never
                 // activate it, and then no field reports focus.
                 EXPECT_TRUE(forme->hasFocus() || !c.isActiveWindow());
                 Tape(numero, QString::fromLatin1(k.saisie));
                 QTest::keyClick(numero, Qt::Key_Return);
                 EXPECT_EQ(Texte(c, "Titre"), k.titre.isEmpty() ? avant : k.titre) << k.saisie;
                 EXPECT_EQ(panneau->isVisible(), k.titre.isEmpty()) << k.saisie;
             }
             // Looking at table 12 or 1 by number is only a display: the state shared through
             // EtatRuriva still holds 11, the table LEVER was opened with.
             EXPECT_EQ(conjugaison::EtatRuriva().PremierTableau(), 11) << "the verb's tables do not change";

             // Keys: a letter is refused in the number; typing a number empties the form.
             Controle<QToolButton>(&c, "BAutre")->click();
             // Set by the program and not by keys, so it makes no sound and does not touch the
             // number field; it gives the next key something to empty.
             forme->setText("LEV");
             Tape(numero, "a3");
             EXPECT_EQ(numero->text(), "3");
             EXPECT_EQ(forme->text(), "");
             // Only the "a" sounded: the digits typed in the rounds above and the "3" passed in
             // silence.
             EXPECT_EQ(sons.joues.size(), 1u);
             // The accented letter sounds as a refused key, yet it still empties the number field.
             Tape(forme, QStringLiteral("é"));
             EXPECT_EQ(sons.joues.size(), 2u);
             EXPECT_EQ(numero->text(), "") << "a key in the form empties the number";
             Controle<QPushButton>(&c, "BFermeNum")->click();
             EXPECT_FALSE(panneau->isVisible());
         });
}

TEST_F(FenetreConjugaison, AutreTableauParFormeVerbale) {
    essais_qt::MessagesEnregistres messages;
    Dans([] { Conjugue("LEVER", 11); },
         [&](TConjugaison& c) {
             auto* forme = Controle<QLineEdit>(&c, "EditForme");
             auto* choix = Controle<QGroupBox>(&c, "BoxChoix");
             // Runs one complete search from the panel. The button is clicked each time because a
             // successful search has closed the panel.
             auto cherche = [&](const char* f) {
                 Controle<QToolButton>(&c, "BAutre")->click();
                 forme->clear();  // the panel keeps the last form typed
                 Tape(forme, QString::fromLatin1(f));
                 Controle<QPushButton>(&c, "BValideNum")->click();
             };

             // Unknown, then known but no verb form: a message, the window as it was.
             cherche("xyz");
             cherche("bout");
             // The two messages quote the word differently: the unknown one as it was typed, the
             // known one in the capitals of the word list.
             EXPECT_EQ(messages.Textes(),
                       (std::vector<QString>{QStringLiteral("°xyz° est inconnu !"),
                                             QStringLiteral("«BOUT» n'est pas une forme verbale d'un verbe régulier !")}));
             EXPECT_EQ(Texte(c, "Titre"), "11 : LEVER");

             // Two table numbers: the choice box.
             cherche("boute");
             // BOUTER has tables 12 and 34, so the window cannot decide alone. Two buttons are
             // filled, and the third, having no number, keeps a bare caption, tag 0 and is
             // disabled.
             ASSERT_TRUE(choix->isVisible());
             auto* b1 = Controle<QPushButton>(&c, "BChoix1");
             auto* b2 = Controle<QPushButton>(&c, "BChoix2");
             auto* b3 = Controle<QPushButton>(&c, "BChoix3");
             EXPECT_EQ(b1->text(), "Tableau 12");
             EXPECT_EQ(b2->text(), "Tableau 34");
             EXPECT_EQ(b3->text(), "Tableau ");
             // The number is also kept in the button's "tag" property, apart from the caption.
             EXPECT_EQ(b2->property("tag").toInt(), 34);
             EXPECT_EQ(b3->property("tag").toInt(), 0);
             EXPECT_FALSE(b3->isEnabled());
             EXPECT_EQ(Controle<QLabel>(&c, "VB2")->text(), "BOUTER");
             b2->click();
             EXPECT_FALSE(choix->isVisible());
             EXPECT_EQ(Texte(c, "Titre"), QStringLiteral("34 : REVOULOIR appliqué à BOUTER"));
             // Unlike a table asked for by number, a search by form replaces the current verb and
             // its tables: the first table goes from 11 to 34.
             EXPECT_EQ(conjugaison::EtatRuriva().PremierTableau(), 34);

             // One table number: shown at once, the searched form in bold.
             cherche("leve");
             EXPECT_FALSE(choix->isVisible());
             EXPECT_FALSE(Controle<QFrame>(&c, "PanneauNumTab")->isVisible());
             EXPECT_EQ(Texte(c, "Titre"), "11 : LEVER");
             // The search ignores accents: "leve" marks each place where the form is "lève", here
             // the first person and the subjunctive, but not "ns levons".
             EXPECT_TRUE(Gras(c, "IndPrJe"));
             EXPECT_TRUE(Gras(c, "SubjPrIl"));
             EXPECT_FALSE(Gras(c, "IndPrNous"));
             // Still the two messages of the failed searches: neither the choice box nor a direct
             // result adds one.
             EXPECT_EQ(messages.demandes.size(), 2u);
         });
}

// Whether a participle agrees is decided by the verb of the table, on every way in: never by a
// form searched in an earlier window.
TEST_F(FenetreConjugaison, ParticipeDuVerbeOuvert) {
    // Opens a window by the given entry point and returns its past participle: "levé, e" when it
    // agrees, "levé" alone when it is invariable.
    auto participe = [&](const std::function<void()>& ouvre) {
        QString texte;
        Dans(ouvre, [&](TConjugaison& c) { texte = Texte(c, "Passe1"); });
        return texte;
    };
    auto cherche = [](TConjugaison& c, const char* forme) {
        Controle<QToolButton>(&c, "BAutre")->click();
        Tape(Controle<QLineEdit>(&c, "EditForme"), QString::fromLatin1(forme));
        Controle<QPushButton>(&c, "BValideNum")->click();
    };
    // ÊTRE's line says "p.inv": its participle never agrees, whichever table shows it.
    EXPECT_EQ(participe([] { Conjugue(W("ÊTRE").c_str(), 1); }), QStringLiteral("aimé"));
    // The second entry point gets the verb without its accent and must still find the invariable
    // participle of ÊTRE.
    EXPECT_EQ(participe([] { Conjugue2("ETRE", 11); }), QStringLiteral("levé"));
    // A search for a form of ÊTRE, then LEVER opened from outside: LEVER's participle agrees.
    Dans([] { Conjugue("LEVER", 11); }, [&](TConjugaison& c) { cherche(c, "etre"); });
    EXPECT_EQ(participe([] { Conjugue("LEVER", 11); }), QStringLiteral("levé, e"));
    // The search is repeated because the LEVER window just above has replaced the state left by
    // the first one. Without it, AfficheTableau would not be tested right after ÊTRE.
    Dans([] { Conjugue("LEVER", 11); }, [&](TConjugaison& c) { cherche(c, "etre"); });
    // This entry point is given no verb, only a table number, so the participle must follow LEVER,
    // the table's own verb.
    EXPECT_EQ(participe([] { AfficheTableau(11, 0, 0, 0, 0); }), QStringLiteral("levé, e"));
}

TEST_F(FenetreConjugaison, ModeImpressionEtGraphies) {
    // SEMER is made the current verb because table 11 would normally offer to be applied to it;
    // the missing apply button is then due to print mode.
    conjugaison::EtatRuriva().FixeVerbe("SEMER");
    // The arbitration program's menu: table 11 in print mode, never the apply button.
    Dans([] { AfficheTableau(11, 0, 0, 0, 1); },
         [](TConjugaison& c) {
             EXPECT_TRUE(Controle<QPushButton>(&c, "BImpConj")->isVisible());
             EXPECT_FALSE(Controle<QPushButton>(&c, "BAppliquer")->isVisible());
         });
    // The same call showed the apply button in AppliqueLeModeleAuVerbe. Here the print mode set by
    // AfficheTableau is still in force, since Conjugue does not reset it.
    Dans([] { Conjugue("SEMER", 11); },
         [](TConjugaison& c) { EXPECT_TRUE(Controle<QPushButton>(&c, "BImpConj")->isVisible()) << "mode 1 stays"; });
    // The mode belongs to the shared state and outlives the window, so it is put back by hand
    // before the captions are checked.
    conjugaison::EtatRuriva().modeAffichage = 0;

    struct Cas {
        bool seconde;
        std::string verbe;
        QString legende;
    } cas[] = {{false, W("ASSÉNER"), QStringLiteral("&Appliquer au verbe : ASSENER")},
               {true, "ASSENER", QStringLiteral("&Appliquer au verbe : ASSÉNER")}};
    // Each entry point takes one spelling and captions the button with the other: Conjugue turns
    // ASSÉNER into ASSENER, Conjugue2 does the reverse.
    for (const Cas& k : cas) {
        Dans([&] { k.seconde ? Conjugue2(k.verbe.c_str(), 1) : Conjugue(k.verbe.c_str(), 1); },
             [&](TConjugaison& c) { EXPECT_EQ(Controle<QPushButton>(&c, "BAppliquer")->text(), k.legende); });
    }
}

TEST_F(FenetreConjugaison, ImprimeEnPdf) {
    const std::string pdf = install_ / "tableau.pdf";
    // Set before the window opens, since the click on the print button happens inside Dans and has
    // to find the file path already in place.
    plateforme::qt::FixeImpressionPdf(QString::fromStdString(pdf));
    Dans([] { Conjugue("LEVER", 11); },
         [](TConjugaison& c) { Controle<QPushButton>(&c, "BImpConj")->click(); });
    plateforme::qt::FixeImpressionPdf("");
    QFile f(QString::fromStdString(pdf));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray contenu = f.readAll();
    EXPECT_TRUE(contenu.startsWith("%PDF"));
    // The signature alone would also pass for an empty page; the size floor shows that something
    // was drawn.
    EXPECT_GT(contenu.size(), 5000) << "the table's picture is in it";
}

TEST_F(FenetreConjugaison, RienSansLeTableau) {
    // A table past the end of the file, then no file at all: no window, no message.
    essais_qt::MessagesEnregistres messages;
    // Comes before the file is removed: here the data file is present and only the table number is
    // out of reach.
    EXPECT_FALSE(OuvreUneFenetre([] { Conjugue("LEVER", 148); }));
    // The relative path counts on the fixture having made its own test folder the current one.
    ASSERT_EQ(std::remove("Razuvir/Razuvir.005"), 0);
    EXPECT_FALSE(OuvreUneFenetre([] { Conjugue("LEVER", 11); }));
    // The entry point that names no verb has to give up as quietly as Conjugue.
    EXPECT_FALSE(OuvreUneFenetre([] { AfficheTableau(11, 0, 0, 0, 0); }));
    EXPECT_EQ(essais_qt::FenetreOuverte<TConjugaison>(), nullptr);
    EXPECT_TRUE(messages.demandes.empty());
}

}  // namespace
