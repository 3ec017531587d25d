// The game type dialog's rules: the identifier and its check, the next game of a TRAP, the
// confirmations of "Oui" and the TSAP's bytes.
#include <gtest/gtest.h>

#include "arbitrage/fichiers/type_partie.h"
#include "tests/arbitrage/fichiers/aides_options.h"

using namespace zozodurad::typepartie;

// Calls the dialog's rules as plain functions, with no window opened, and compares the values and
// French texts they return. FabriqueIdentifiant builds most of the identifiers, which then go
// through the check, the button state, the refusals, the date and the file name. The arithmetic is
// therefore pinned on its own first: a builder and a checker sharing one mistake would still agree
// with each other. The tests share no state and can run in any order.
TEST(TypePartie, ValeurDeControle) {
    // (six-digit number x kind) modulo 997 for an even number, 991 for an odd one.
    EXPECT_EQ(ValeurControle(120526u, 1), int(120526 % 997));
    EXPECT_EQ(ValeurControle(130526u, 7), int(uint64_t(130526) * 7 % 997));
    // 110527 is odd, so 331581 modulo 991 gives 587.
    EXPECT_EQ(ValeurControle(110527u, 3), int(uint64_t(110527) * 3 % 991));
    EXPECT_EQ(ValeurControle("1205261"), ValeurControle(120526u, 1));
    // A letter among the digits gives -1, which no remainder can equal.
    EXPECT_EQ(ValeurControle("12a5261"), -1);
    const std::string id = FabriqueIdentifiant(12, 5, 2026, 1);
    // Day, month and two-digit year, then the kind: 12, 05, 26, 1.
    EXPECT_EQ(id.substr(0, 7), "1205261");
    EXPECT_EQ(VerifieIdentifiant(id, kNormale), 0);
}

TEST(TypePartie, IdentifiantSaisi) {
    const std::string simul = FabriqueIdentifiant(12, 5, 2026, 2);
    const std::string cinq = FabriqueIdentifiant(12, 5, 2026, 5);
    const std::string tsap = FabriqueIdentifiant(12, 5, 2026, 3);
    const std::string quatre = FabriqueIdentifiant(12, 5, 2026, 4);
    std::string faux = simul;
    // A 9 wraps to 0 so the last character stays a digit: the -1 expected below then comes from
    // the control value, not from a stray letter.
    faux[9] = faux[9] == '9' ? '0' : char(faux[9] + 1);

    // A sound identifier can still be refused for its style: -10 when no style is chosen, -12 for
    // kind 5 under the joker style, though the normal style accepts it.
    struct Cas {
        std::string texte;
        int style, code;
    } cas[] = {
        {simul, kJoker, 0},     {simul, kAucunStyle, -10}, {faux, kNormale, -1},  {simul.substr(0, 9), kNormale, -1},
        {cinq, kJoker, -12},    {cinq, kNormale, 0},       {tsap, kNormale, 0},   {"12052a2000", kNormale, -1},
    };
    for (const Cas& c : cas) EXPECT_EQ(VerifieIdentifiant(c.texte, c.style), c.code) << c.texte;

    // "Valide" waits for ten characters and a kind digit that fits the radio.
    EXPECT_TRUE(ValideActif(simul, true, false));
    EXPECT_FALSE(ValideActif(simul.substr(0, 9), true, false));
    EXPECT_FALSE(ValideActif(tsap, true, false));
    EXPECT_TRUE(ValideActif(tsap, false, true));
    // Kind 4 fits neither radio, so the button stays off under both.
    EXPECT_FALSE(ValideActif(quatre, true, false));
    EXPECT_FALSE(ValideActif(quatre, false, true));
    // Enter still runs the check: a kind 4 is refused only under the TSAP radio.
    EXPECT_EQ(VerifieIdentifiant(quatre, kNormale), 0);
    EXPECT_FALSE(RefusGenre(quatre, true, false));
    EXPECT_EQ(RefusGenre(quatre, false, true)->texte,
              "L'identifiant saisi correspond à un Simultané Permanent ou Fédéral et non à un TSAP");
    EXPECT_EQ(RefusGenre(tsap, true, false)->titre, "Identifiant incorrect");

    EXPECT_EQ(MessageVerification(-12)->titre, "Type incorrect");
    EXPECT_EQ(MessageVerification(-10)->texte, "Vous devez sélectionner le type de partie");
    // A code without its own text falls back to a message that quotes it; 0 gives no message.
    EXPECT_EQ(MessageVerification(-7)->texte, "Erreur inconnue, code erreur = -7");
    EXPECT_FALSE(MessageVerification(0));

    EXPECT_EQ(DateIdentifiant(simul), (Date{12, 5, 2026}));
    // The builder accepts day 32 and month 13; the date is refused only when read back.
    EXPECT_FALSE(DateIdentifiant(FabriqueIdentifiant(32, 5, 2026, 1)));
    EXPECT_FALSE(DateIdentifiant(FabriqueIdentifiant(12, 13, 2026, 1)));
    EXPECT_EQ(NomSauvegardeIdentifiant(tsap, true), tsap + " (N°1).TRP");
    EXPECT_EQ(NomSauvegardeIdentifiant(simul, false), simul + ".SIP");
    EXPECT_EQ(TexteCode(tsap, true), "Code du TSAP : " + tsap);
}

// Another game is possible only after the last one of the series (numero equal to nb), from 1 to 4
// games, in a file not named by an identifier.
TEST(TypePartie, SuiteDuTrap) {
    struct Cas {
        int nb, numero;
        bool identifiant, possible;
    } cas[] = {
        {3, 2, false, false},  // game 2 of 3: game 3 exists already
        {3, 3, false, true},   {1, 1, false, true}, {4, 4, false, true},
        {5, 5, false, false},  // a full series: only a new one
        {0, 0, false, false},  {2, 2, true, false},  // a TSAP's file named by its identifier
    };
    for (const Cas& c : cas) EXPECT_EQ(SuiteTrapPossible(c.nb, c.numero, c.identifiant), c.possible) << c.nb << c.numero;
    // The argument is the game just played, the label names the one after: 1 gives "2ème".
    EXPECT_EQ(LibelleSuivante(1), "Partie suivante (2ème manche)");
    EXPECT_EQ(LibelleSuivante(4), "Partie suivante (5ème manche)");
}

TEST(TypePartie, ConfirmationsDeOui) {
    const std::string ligne = "----- Confirmez-vous votre choix ? -----";
    EXPECT_FALSE(ConfirmationNouvellePartie(Choix::Club, 0, false));
    EXPECT_EQ(*ConfirmationNouvellePartie(Choix::Trap, 0, true), "Vous avez sélectionné une partie en PAIRES.\n\r\r" + ligne);
    EXPECT_EQ(*ConfirmationNouvellePartie(Choix::Pap, 1, true),
              "Vous avez sélectionné une partie en PAIRES.\n\rDe plus, il s'agit d'une partie JOKER\n\r\r" + ligne);
    EXPECT_EQ(*ConfirmationNouvellePartie(Choix::Homologue, 3, false),
              "Vous avez sélectionné une partie SPÉCIALE.\n\r\r" + ligne);
    EXPECT_EQ(*ConfirmationNouvellePartie(Choix::Interclubs, 2, false), "Vous avez sélectionné une ORIGINALE.\n\r\r" + ligne);
    // Pairs alone ask nothing for Interclubs, while the same flag brings a question for Trap.
    EXPECT_FALSE(ConfirmationNouvellePartie(Choix::Interclubs, 0, true));
    EXPECT_EQ(ConfirmationStyle(1), "    Continuer en partie JOKER.\n\r\r" + ligne);
}

TEST(TypePartie, OctetsDuTsap) {
    parametres::ParametresPartie p = essais_options::ImageBrouillee();
    // Copied before EcritTsap changes p in place, as the reference for the last check, which looks
    // for bytes changed outside the listed ranges.
    const parametres::ParametresPartie avant = p;
    EcritTsap(p);
    EXPECT_EQ(p.TypePartie(), 4);
    EXPECT_EQ(p.StylePartie(), 0);
    EXPECT_EQ(p.PartieEnPaires(), 0);
    EXPECT_EQ(p.PartieSeptSurHuit(), 0);
    EXPECT_EQ(p.Standard(), 1);
    essais_options::SeulsChangent(avant, p, {{0x004, 0x005}, {0x010, 0x012}, {0x015, 0x017}});
}
