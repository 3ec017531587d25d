// The registration forms on a real X display (Xvfb and openbox), typed by real X keys (xdotool)
// as a referee types them: Ctrl+I in a TRAP and in a simultaneous game, the import question
// answered by Enter, then the players' names from the form's first key, each taken by Enter, and
// Escape; the names land on tables 1, 2 and 3 and the arbiter's name stays as it was. The
// interclubs form filled by Tab: each team's club code, then its name, then the other team's.
#include <QLineEdit>
#include <QMessageBox>

#include "arbitrage/joueurs/fenetres/inscriptions_tables.h"
#include "tests/arbitrage/session/fenetres/deroulement_x11.h"
#include "tests/arbitrage/session/fenetres/parcours_reel.h"

namespace {

using namespace essais_zozodurad_reel;

std::vector<std::string> Touches(std::initializer_list<const char*> t) {
    std::vector<std::string> v{"key", "--delay", "60"};
    for (const char* x : t) v.push_back(x);
    return v;
}
std::vector<std::string> Texte(const std::string& t) { return {"type", "--delay", "60", t}; }

QWidget* Modale(const char* nom) {
    QWidget* w = QApplication::activeModalWidget();
    return w != nullptr && w->isVisible() && w->objectName() == nom ? w : nullptr;
}
QString TexteDe(const char* fenetre, const char* champ) {
    QWidget* w = Modale(fenetre);
    auto* e = w != nullptr ? w->findChild<QLineEdit*>(champ) : nullptr;
    return e != nullptr ? e->text() : QStringLiteral("<absent>");
}
bool FocusSur(const char* fenetre, const char* champ) {
    QWidget* f = QApplication::focusWidget();
    return Modale(fenetre) != nullptr && f != nullptr && f->objectName() == champ && f->window() == Modale(fenetre);
}

class InscriptionsReelles : public ProgrammeReel {
protected:
    void Joueurs(const std::vector<std::string>& lignes) {
        std::string csv = "NOM;PRENOM;LICENCE;X;SERIE;CLUB;S;FEDE\r\n";
        for (const std::string& ligne : lignes) csv += ligne + "\r\n";
        std::ofstream f(d.Chemin() + "/Fédé/Joueurs.csv", std::ios::binary | std::ios::trunc);
        f << csv;
    }
    void Deroule(std::deque<Etape> etapes, const QString& prefixe) {
        Deroulement deroulement(std::move(etapes), prefixe);
        (void)QTest::qWaitFor([&] { return deroulement.Fini(); }, 120000);
        EXPECT_FALSE(deroulement.Echec());
        EXPECT_TRUE(deroulement.Fini());
    }
    // The program closed, its question answered by its default answer.
    void Quitte() {
        Reponses r;
        F().close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !F().isVisible(); }, 30000)) << r.Texte();
        l.reset();
    }
};

// The form opens with its name entry on the row of the next free table, focused: the first key
// typed is the first player's name. Nothing waits for OK, so nothing says to press it.
TEST_F(InscriptionsReelles, LesNomsSeTapentDesLaPremiereTouche) {
    Joueurs({"BRUN;Bob;2000001;;5A;A10;F;FR", "CARON;Cid;2000002;;5A;A10;F;FR", "DUPONT;Dan;2000003;;5A;A10;F;FR"});
    struct Cas {
        const char* fichier;
        TypePartie type;
    };
    for (const Cas& c : {Cas{"Parties/Essai (N°1).TRP", TypePartie::Trap}, Cas{"Parties/0123451789.SIP", TypePartie::Simultane}}) {
        SCOPED_TRACE(c.fichier);
        ASSERT_NO_FATAL_FAILURE(EcritPartieDepart(d, c.fichier, c.type, 0));
        ASSERT_NO_FATAL_FAILURE(Lance());
        ASSERT_EQ(P().regles.type, c.type);
        const std::string arbitre = P().nomArbitre;
        auto question = [] {
            auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            return b != nullptr && b->isVisible() && b->text().startsWith("Si les noms des joueurs");
        };
        auto inscrit = [this](int table, int licence) {
            return [this, table, licence] { return P().clesJoueur1[table] == licence && TexteDe("SaisiT", "EditN").isEmpty(); };
        };
        std::deque<Etape> etapes = {
            {"01_ctrl_i", Touches({"ctrl+i"}), question},
            {"02_formulaire",
             Touches({"Return"}),
             [] {
                 QWidget* f = Modale("SaisiT");
                 return FocusSur("SaisiT", "EditN") && !f->findChild<QWidget*>("LabelValidation")->isVisible();
             }},
            {"03_brun", Texte("brun"), [] { return TexteDe("SaisiT", "EditN") == "BRUN"; }},
            {"04_table1", Touches({"Return"}), inscrit(0, 2000001)},
            {"05_caron", Texte("caron"), [] { return TexteDe("SaisiT", "EditN") == "CARON"; }},
            {"06_table2", Touches({"Return"}), inscrit(1, 2000002)},
            {"07_dupont", Texte("dupont"), [] { return TexteDe("SaisiT", "EditN") == "DUPONT"; }},
            {"08_table3", Touches({"Return"}), inscrit(2, 2000003)},
            {"09_ferme", Touches({"Escape"}),
             [this] { return QApplication::activeModalWidget() == nullptr && QApplication::activeWindow() == &F(); }},
        };
        Deroule(std::move(etapes), QStringLiteral("inscription_%1_").arg(int(c.type)));
        EXPECT_EQ(P().nbInscrits, 3);
        EXPECT_STREQ(P().tables[0].nom, "BRUN Bob");
        EXPECT_STREQ(P().tables[1].nom, "CARON Cid");
        EXPECT_STREQ(P().tables[2].nom, "DUPONT Dan");
        EXPECT_EQ(std::string(P().nomArbitre), arbitre) << "the names went into the arbiter's";
        EXPECT_TRUE(F().windowTitle().contains(QStringLiteral("3 joueurs."))) << F().windowTitle().toStdString();
        Quitte();
    }
}

// The interclubs form by Tab: the first table confirmed by Enter, then club 1, its team's name,
// club 2 and its team's name, each reached by Tab.
TEST_F(InscriptionsReelles, UnFormulaireDInterclubsRempliParTab) {
    ASSERT_NO_FATAL_FAILURE(EcritPartieDepart(d, "Parties/Rencontre.INP", TypePartie::Interclubs, 0));
    ASSERT_NO_FATAL_FAILURE(Lance());
    ASSERT_EQ(P().regles.type, TypePartie::Interclubs);
    std::deque<Etape> etapes = {
        {"01_ctrl_i", Touches({"ctrl+i"}), [] { return Modale("SaisiI") != nullptr && QApplication::activeWindow() == Modale("SaisiI"); }},
        {"02_premiere_table", {}, [] { return FocusSur("SaisiI", "Edit1"); },
         [] {
             QWidget* e = Modale("SaisiI")->findChild<QWidget*>("Edit1");
             const QPoint g = e->mapToGlobal(e->rect().center());
             return std::vector<std::string>{"mousemove", "--sync", std::to_string(g.x()), std::to_string(g.y()), "click", "1"};
         }},
        {"03_club1", Touches({"Return"}), [] { return FocusSur("SaisiI", "EditClub1"); }},
        {"04_club1_tape", Texte("a01"), [] { return TexteDe("SaisiI", "EditClub1") == "A01"; }},
        {"05_tab_nom1", Touches({"Tab"}), [] { return FocusSur("SaisiI", "EditNom1"); }},
        {"06_nom1_tape", Texte("Les As"), [] { return TexteDe("SaisiI", "EditNom1") == "Les As"; }},
        {"07_tab_club2", Touches({"Tab"}), [] { return FocusSur("SaisiI", "EditClub2"); }},
        {"08_club2_tape", Texte("b20"), [] { return TexteDe("SaisiI", "EditClub2") == "B20"; }},
        {"09_tab_nom2", Touches({"Tab"}), [] { return FocusSur("SaisiI", "EditNom2"); }},
        {"10_nom2_tape", Texte("Les Buses"), [] { return TexteDe("SaisiI", "EditNom2") == "Les Buses"; }},
        // Each text where it was typed, then the form closed by Escape, a warning answered by Enter.
        {"11_ferme", Touches({"Escape"}),
         [] {
             QWidget* m = QApplication::activeModalWidget();
             return m == nullptr || qobject_cast<QMessageBox*>(m) != nullptr;
         }},
        {"12_retour", {}, [this] { return QApplication::activeModalWidget() == nullptr && QApplication::activeWindow() == &F(); },
         [] {
             return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr ? Touches({"Return"})
                                                                                              : std::vector<std::string>{};
         }},
    };
    bool remplis = false;
    etapes[9].atteinte = [&remplis] {
        remplis = TexteDe("SaisiI", "EditClub1") == "A01" && TexteDe("SaisiI", "EditNom1") == "Les As" &&
                  TexteDe("SaisiI", "EditClub2") == "B20" && TexteDe("SaisiI", "EditNom2") == "Les Buses";
        return TexteDe("SaisiI", "EditNom2") == "Les Buses";
    };
    Deroule(std::move(etapes), QStringLiteral("interclubs_tab_"));
    EXPECT_TRUE(remplis) << "a text went into another field";
    ASSERT_TRUE(RetourFenetrePrincipale(F()));
    EXPECT_STREQ(P().codeClub1, "A01");
    EXPECT_STREQ(P().nomEquipe1, "Les As");
    EXPECT_STREQ(P().codeClub2, "B20");
    EXPECT_STREQ(P().nomEquipe2, "Les Buses");
    Quitte();
}

}  // namespace
