// The game type and style window: a simultaneous game chosen with its identifier and the
// "Partie 7 et 8" style, typed and clicked as the arbiter does; a TRAP that cannot continue.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "tests/plateforme/qt/fenetre_ouverte.h"
#include "arbitrage/fichiers/fenetres/type_partie.h"
#include "tests/arbitrage/fichiers/aides_options.h"
#include "tests/plateforme/qt/aides_qt.h"

using namespace zozodurad;
using namespace zozodurad::typepartie;

namespace {
// Answers for the arbiter so that no real dialog, file or clock is involved: questions are
// accepted, and both questions and warnings are kept for the checks. The fixed date, 12/5/2026, is
// the one from which the first test builds its identifier.
class Services : public ServicesTypePartie {
public:
    // The comma operator records the text first, then yields true as the return value, so the
    // window goes on as if the arbiter had agreed.
    bool Confirme(const std::string&, const std::string& t) override { return questions.push_back(t), true; }
    void Avertit(const std::string&, const std::string& t) override { messages.push_back(t); }
    Date Aujourdhui() const override { return {12, 5, 2026}; }
    bool PartieExiste(const std::string&) const override { return false; }
    int CompteFichiersTrap() const override { return 2; }
    bool FichierNonStandardPresent() const override { return false; }
    std::optional<std::string> ChoisitFichierParametres(bool) override { return std::nullopt; }
    void LitParametres(const std::string&) override {}
    std::string CheminParametres() const override { return "Paramètres/LXD 8 Standard.KB7"; }
    std::string NomFichierParametres() const override { return "LXD 8 Standard.KB7"; }
    bool NiveauJeune() override { return true; }
    void ReglesSpeciales() override {}
    std::vector<std::string> questions, messages;
};
}  // namespace

// Follows one simultaneous game from the choice of type to the parameters: the identifier must be
// typed and validated before the window can be accepted, and the parameter image is then compared
// byte by byte with its copy.
TEST(FenetreTPartie, SimultaneSeptEtHuit) {
    essais_qt::Application();
    essais_qt::GardeModale garde;
    auto partie = std::make_unique<Partie>();
    parametres::ParametresPartie p = parametres::ParametresParDefaut();
    // Copied before the window opens, because the call below writes into p; the byte comparison at
    // the end needs the untouched image.
    const parametres::ParametresPartie avant = p;
    std::string identifiant;
    Services s;
    const std::string id = FabriqueIdentifiant(12, 5, 2026, 1);
    // Prepared before the call to ChoisitTypePartie, which blocks while the window is open; these
    // steps run during that time, and the last click ends it.
    essais_qt::PendantModal([&] {
        // A failed ASSERT here leaves only the lambda, not the test body.
        ASSERT_NE(essais_qt::FenetreMontree<TTPartie>(), nullptr);
        EXPECT_TRUE(essais_qt::FenetreMontree<TTPartie>()->RBClub->isChecked());
        EXPECT_FALSE(essais_qt::FenetreMontree<TTPartie>()->RBSpe->isEnabled());
        essais_qt::FenetreMontree<TTPartie>()->RBSimul->click();
        EXPECT_TRUE(essais_qt::FenetreMontree<TTPartie>()->GroupIdentifiant->isVisible());
        // Clicking a disabled button does nothing in Qt, so the window cannot be accepted until
        // the identifier has been validated with Return further down.
        EXPECT_FALSE(essais_qt::FenetreMontree<TTPartie>()->BFType->isEnabled());
        // The identifier begins with the day, 12, so typing "12", a stray "a" and the rest from
        // index 2 gives back exactly id once the letter is refused.
        QTest::keyClicks(essais_qt::FenetreMontree<TTPartie>()->Edidentifiant, QString::fromStdString("12a" + id.substr(2)));
        EXPECT_EQ(essais_qt::FenetreMontree<TTPartie>()->Edidentifiant->text().toStdString(), id);  // the letter was dropped
        EXPECT_TRUE(essais_qt::FenetreMontree<TTPartie>()->BValidentifiant->isEnabled());
        essais_qt::FenetreMontree<TTPartie>()->RBPartie7et8->click();
        EXPECT_TRUE(essais_qt::FenetreMontree<TTPartie>()->RBPartie7et8->font().bold());
        QDir().mkpath(QStringLiteral(KB_CAPTURES));
        essais_qt::FenetreMontree<TTPartie>()->grab().save(QStringLiteral(KB_CAPTURES "/tpartie_simultane.png"));
        // Return in the field validates the identifier: the entry group disappears and the code is
        // shown as text instead.
        QTest::keyClick(essais_qt::FenetreMontree<TTPartie>()->Edidentifiant, Qt::Key_Return);
        EXPECT_FALSE(essais_qt::FenetreMontree<TTPartie>()->GroupIdentifiant->isVisible());
        EXPECT_EQ(essais_qt::FenetreMontree<TTPartie>()->TextCode->text().toStdString(), "Code de la partie : " + id);
        essais_qt::FenetreMontree<TTPartie>()->BFType->click();
    });
    const ResultatTypePartie r = ChoisitTypePartie(nullptr, 0, *partie, p, identifiant, s);
    // Mode 1 reports an accepted window; the test below gets 0 for one that was closed.
    EXPECT_EQ(r.mode, 1);
    EXPECT_EQ(identifiant, id);
    EXPECT_EQ(p.TypePartie(), 1);
    EXPECT_EQ(p.StylePartie(), 2);
    EXPECT_EQ(p.Octet(parametres::champ::kSpecialMaxPoses), 8);
    EXPECT_TRUE(s.messages.empty());
    // Type, style, pairs, 7-of-8, standard set and the special rules: nothing else.
    essais_options::SeulsChangent(avant, p, {{0x004, 0x005}, {0x010, 0x012}, {0x015, 0x017}, {0x34E, 0x35B}});
}

// The parameters already say TRAP (type 4) and the series stands at game 2 of 3, yet the window
// offers only a new TRAP: the option for the next game is disabled.
TEST(FenetreTPartie, TrapPartieDeuxSurTrois) {
    essais_qt::Application();
    essais_qt::GardeModale garde;
    auto partie = std::make_unique<Partie>();
    partie->regles.nbPartiesSerie = 3;
    partie->regles.numeroPartieSerie = 2;
    parametres::ParametresPartie p = parametres::ParametresParDefaut();
    p.FixeTypePartie(4);
    std::string identifiant;
    Services s;
    essais_qt::PendantModal([&] {
        EXPECT_TRUE(essais_qt::FenetreMontree<TTPartie>()->RBTrap->isChecked());
        EXPECT_TRUE(essais_qt::FenetreMontree<TTPartie>()->RBNouveau->isChecked());
        EXPECT_FALSE(essais_qt::FenetreMontree<TTPartie>()->RBSuivante->isEnabled());
        QDir().mkpath(QStringLiteral(KB_CAPTURES));
        essais_qt::FenetreMontree<TTPartie>()->grab().save(QStringLiteral(KB_CAPTURES "/tpartie_trap.png"));
        essais_qt::FenetreMontree<TTPartie>()->close();  // the close box abandons
    });
    // Closing gives mode 0, but nouveauTrap still reflects the option the window had ticked, so a
    // caller has to look at the mode first.
    const ResultatTypePartie r = ChoisitTypePartie(nullptr, 0, *partie, p, identifiant, s);
    EXPECT_EQ(r.mode, 0);
    EXPECT_TRUE(r.nouveauTrap);
}
