/*
 * Checks the variant clauses (prefix, suffix, replace, insert, delete) and the texts searched in
 * definitions and phonetics. The splitting of an argument at its commas and the small checks that
 * tell letters, patterns and numbers apart are tested first, then whole clauses through Ajoute.
 * The clauses write into an EtatRequete, read back with DecritRequete; an empty account means that
 * nothing was stored and no error raised.
 */
#include "ormaquine/listes/variantes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "plateforme/cp1252.h"
#include "requete_essais.h"

using namespace ormaquine;
using essais::EtatVide;

namespace {

enum Genre { Prefixe, Suffixe, Remplacer, Inserer, Supprimer, Contient, Phonetique };

// Runs one clause on a new state. Its return code is not looked at: a dropped clause shows as an
// empty account, an error as an ErreurSousLangage line.
std::string Ajoute(Genre g, std::string_view argument) {
    auto e = EtatVide();
    const std::string t = plateforme::DepuisUtf8(argument);
    switch (g) {
        case Prefixe: AjoutePrefixe(*e, t); break;
        case Suffixe: AjouteSuffixe(*e, t); break;
        case Remplacer: AjouteRemplacer(*e, t); break;
        case Inserer: AjouteInserer(*e, t); break;
        case Supprimer: AjouteSupprimer(*e, t); break;
        case Contient: AnalyseDefinition(*e, t); break;
        case Phonetique: AnalysePhonetique(*e, t); break;
    }
    return DecritRequete(*e);
}

}  // namespace

// A positive result is the number of parameters, empty ones included, so ,,, gives four, the most
// allowed. A leading ! clears Positive and is not part of the text. Failures are -1 for an empty
// argument, -2 for a bad character or a parameter that is too long, and -3 for a fifth parameter,
// which sets no message.
TEST(Variantes, DecoupeParametres) {
    const struct {
        const char* argument;
        bool motifs;
        int32_t resultat;
        const char* parametres;  // joined by '/'
        bool positive;
        const char* message;
    } cas[] = {
        {"E,ES", true, 2, "E/ES", true, ""},
        {"!2,ES", true, 2, "2/ES", false, ""},
        {"!", true, 1, "", false, ""},
        {",,,", true, 4, "///", true, ""},
        {"A,B,C,D,E", true, -3, "", true, ""},
        {"", true, -1, "", true, "Aucun paramètre n'a été spécifié."},
        {"E, ES", true, -2, "", true, "Caractère incorrect."},
        {"A*", false, -2, "", true, "Caractère incorrect."},
        {"\"A*\"", true, 1, "\"A*\"", true, ""},
        {"-1,[AE]?,(*)+", true, 3, "-1/[AE]?/(*)+", true, ""},
        {"é", true, -2, "", true, "Caractère incorrect."},
    };
    for (const auto& c : cas) {
        ParametresVariante p;
        EXPECT_EQ(DecoupeParametres(plateforme::DepuisUtf8(c.argument), c.motifs, p), c.resultat) << c.argument;
        // After a failure these fields of the row are only fillers, so they are not compared; the
        // message is, in both cases.
        if (c.resultat > 0) {
            std::string joints = p.Parametres[0];
            for (int i = 1; i < c.resultat; ++i) joints += "/" + p.Parametres[i];
            EXPECT_EQ(joints, c.parametres) << c.argument;
            EXPECT_EQ(p.Positive, c.positive) << c.argument;
        }
        EXPECT_EQ(plateforme::VersUtf8(p.MessageErreur), c.message) << c.argument;
    }
    ParametresVariante p;
    // The limit of 100 characters is for each parameter: this argument has 102 and passes.
    EXPECT_EQ(DecoupeParametres(std::string(100, 'A') + ",B", true, p), 2);
    EXPECT_EQ(DecoupeParametres(std::string(101, 'A'), true, p), -2);
}

// EstEntier looks only at the shape and lets the digits be missing, so an empty text and a lone -
// pass. EstPositif and EstNonNul read the number at the start, so they accept 2A. A usable number
// has to satisfy EstEntier and one of these two.
TEST(Variantes, ControlesDesParametres) {
    const struct {
        const char* texte;
        bool lettres, motif, entier, positif, nonNul;
    } cas[] = {
        {"", true, true, true, false, false},
        {"ES", true, true, false, false, false},
        {"es", true, true, false, false, false},
        {"2", false, true, true, true, true},
        {"-2", false, true, true, false, true},
        {"-", false, true, true, false, false},
        {"0", false, true, true, false, false},
        {"2A", false, true, false, true, true},
        {"\"A B\"", false, true, false, false, false},
        {"\"", false, true, false, false, false},
        {"[A-E]*", false, true, false, false, false},
        {"A.B", false, false, false, false, false},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(EstLettres(c.texte), c.lettres) << c.texte;
        EXPECT_EQ(EstMotif(c.texte), c.motif) << c.texte;
        EXPECT_EQ(EstEntier(c.texte), c.entier) << c.texte;
        EXPECT_EQ(EstPositif(c.texte), c.positif) << c.texte;
        EXPECT_EQ(EstNonNul(c.texte), c.nonNul) << c.texte;
    }
    // Leading spaces and a sign are accepted, and reading stops at the first other character. Too
    // large a value is held at the limit with its sign.
    EXPECT_EQ(LitNombreEnTete("  -12x"), -12);
    EXPECT_EQ(LitNombreEnTete("+7"), 7);
    EXPECT_EQ(LitNombreEnTete("99999999999"), kNombreVarianteMax);
    EXPECT_EQ(LitNombreEnTete("-99999999999"), -kNombreVarianteMax);
    EXPECT_EQ(RetireGuillemets("\"AB\""), "AB");
    // A lone quote is both the first and the last character, but not a pair, so it stays.
    EXPECT_EQ(RetireGuillemets("\""), "\"");
    EXPECT_EQ(RetireGuillemets("\"AB"), "\"AB");
}

// The number and kind of the parameters choose the form: REMPLACER reads E,ES as CH1,CH2 but 2,ES
// as N,CH. SUPPRIMER wants a non-zero number for N, so 0 is stored as a string. A mix that fits no
// form, such as E,S for INSERER, is dropped without an error. PREFIXE and SUFFIXE don't split:
// after a leading !, the text is stored as typed.
TEST(Variantes, Formes) {
    const struct {
        Genre genre;
        const char* argument;
        const char* attendu;
    } cas[] = {
        {Remplacer, "E,ES", "Variantes: 1\n  +REMPLACER CH1,CH2 CH1=\"E\" CH2=\"ES\"\n"},
        {Remplacer, "!2,ES", "Variantes: 1\n  !REMPLACER N,CH N=2 CH1=\"ES\"\n"},
        {Remplacer, "-1,\"?E\"", "Variantes: 1\n  +REMPLACER N,CH N=-1 CH1=\"?E\"\n"},
        {Remplacer, "1,2,EN", "Variantes: 1\n  +REMPLACER POS,LG,CH POS=1 LG=2 CH1=\"EN\"\n"},
        {Remplacer, "1,0,EN", ""},  // LG must be at least 1
        {Remplacer, "E", ""},
        {Remplacer, "A,B,C,D,E", ""},  // five parameters: dropped without a message
        {Inserer, "-1,S", "Variantes: 1\n  +INSERER POS,CH POS=-1 CH1=\"S\"\n"},
        {Inserer, "S", "Variantes: 1\n  +INSERER CH CH1=\"S\"\n"},
        {Inserer, "E,S", ""},
        {Inserer, "1,2,S", ""},
        {Supprimer, "2", "Variantes: 1\n  +SUPPRIMER N N=2\n"},
        {Supprimer, "!-3", "Variantes: 1\n  !SUPPRIMER N N=-3\n"},
        {Supprimer, "0", "Variantes: 1\n  +SUPPRIMER CH CH1=\"0\"\n"},
        {Supprimer, "E", "Variantes: 1\n  +SUPPRIMER CH CH1=\"E\"\n"},
        {Supprimer, "1,2", "Variantes: 1\n  +SUPPRIMER POS,LG POS=1 LG=2\n"},
        {Supprimer, "99999999999", "Variantes: 1\n  +SUPPRIMER N N=1000000000\n"},
        {Supprimer, "1,2,3", ""},
        {Supprimer, "E, ES", "ErreurSousLangage: Caractère incorrect.\n"},
        {Supprimer, "", "ErreurSousLangage: Aucun paramètre n'a été spécifié.\n"},
        {Prefixe, "!RE", "Variantes: 1\n  !PREFIXE CH1=\"RE\"\n"},
        {Prefixe, "A B, \"C\"", "Variantes: 1\n  +PREFIXE CH1=\"A B, \"C\"\"\n"},  // stored unchanged
        {Suffixe, "", "Variantes: 1\n  +SUFFIXE CH1=\"\"\n"},
    };
    for (const auto& c : cas) EXPECT_EQ(Ajoute(c.genre, c.argument), c.attendu) << c.argument;
}

// A full table takes no more and raises no error: the calls still return 0, and the last slot
// keeps its INSERER.
TEST(Variantes, VingtAuPlus) {
    auto e = EtatVide();
    for (int i = 0; i < 20; ++i) EXPECT_EQ(AjouteInserer(*e, "S"), 0);
    EXPECT_EQ(AjouteRemplacer(*e, "E,ES"), 0);
    EXPECT_EQ(AjoutePrefixe(*e, "RE"), 0);
    EXPECT_EQ(e->NbVariantes, 20);
    EXPECT_EQ(e->VarianteGenre[19], "INSERER");
}

// A suffix in parentheses is added to the base word, not to the form before it: chat(s)(te) gives
// chat, chats and chatte. If the parenthesis is never closed, the suffix is lost and the base
// stays. After an error the finished words remain, as os does. PHONETIQUE keeps parentheses as
// ordinary characters.
TEST(Variantes, TextesDeDefinition) {
    const struct {
        Genre genre;
        const char* texte;
        const char* attendu;
    } cas[] = {
        {Contient, "", ""},
        {Contient, "chat(s)(te) chien & os", "Contient: \"chat\" \"chats\" \"chatte\" \"chien\" & \"os\"\n"},
        {Contient, "chat&chien", "Contient: & \"chatchien\"\n"},
        {Contient, "chat(s", "Contient: \"chat\"\n"},
        {Contient, "\"le chien\",chat", "Contient: \"le chien\" \"chat\"\n"},
        {Contient, "a,,b  c", "Contient: \"a\" \"b\" \"c\"\n"},
        {Contient, "(s)",
         "Contient:\nErreurSousLangage: Parenthèse ouvrante incorrecte. Un mot devrait précéder la "
         "paraenthèse, par exemple : chat(s)\n"},
        {Contient, "chat((s))", "Contient:\nErreurSousLangage: Parenthèse ouvrante incorrecte. Une parenthèse "
                                "fermante est attendue.\n"},
        {Contient, "os chat(s))", "Contient: \"os\"\nErreurSousLangage: Parenthèse fermante incorrecte. Une "
                                  "parenthèse ouvrante devrait précéder.\n"},
        {Phonetique, "ka(t) & si", "Phonetique: \"ka(t)\" & \"si\"\n"},
        {Phonetique, "(", "Phonetique: \"(\"\n"},
    };
    for (const auto& c : cas) EXPECT_EQ(Ajoute(c.genre, c.texte), c.attendu) << c.texte;
}

TEST(Variantes, TextesDeDefinitionBornes) {
    std::string vingt = "a", vingtEtUn;
    for (int i = 1; i < 20; ++i) vingt += "&a";
    vingtEtUn = vingt + "&b";
    EXPECT_EQ(Ajoute(Contient, vingt).find("Erreur"), std::string::npos);
    EXPECT_NE(Ajoute(Contient, vingtEtUn).find("ErreurSousLangage: Le nombre de blocs (séparés par des ET) dans "
                                               "la recherche sur la définition ne doit pas dépasser 20.\n"),
              std::string::npos);
    EXPECT_NE(Ajoute(Phonetique, vingtEtUn).find("ErreurSousLangage: Le nombre de blocs (séparés par des ET) "
                                                 "dans la recherche sur la phonétique ne doit pas dépasser 20.\n"),
              std::string::npos);

    std::string cinquante;
    // The space ends each word, so the b added below is a 51st word and not part of the 50th.
    for (int i = 0; i < 50; ++i) cinquante += "a ";
    EXPECT_EQ(Ajoute(Contient, cinquante).find("Erreur"), std::string::npos);
    EXPECT_NE(Ajoute(Contient, cinquante + "b").find("Un bloc de la recherche sur la définition ne doit pas "
                                                     "contenir plus de 50 mots."),
              std::string::npos);
    EXPECT_EQ(Ajoute(Contient, std::string(100, 'a')).find("Erreur"), std::string::npos);
    // The limit applies to the word with its suffix: 98 + 3 = 101 characters.
    EXPECT_NE(Ajoute(Contient, std::string(98, 'a') + "(bcd)").find("ne doit pas dépasser 100 caractères."),
              std::string::npos);
    std::string suffixes = "a";
    // With the base this makes 21 words at most, under the 50 of a block, so the refusal below
    // comes from the suffix limit.
    for (int i = 0; i < 20; ++i) suffixes += "(s)";
    EXPECT_EQ(Ajoute(Contient, suffixes).find("Erreur"), std::string::npos);
    EXPECT_NE(Ajoute(Contient, suffixes + "(t)").find("ne doit pas avoir plus de 20 suffixes entre parenthèses."),
              std::string::npos);

    // The last CONTIENT of a query is the one in force.
    auto e = EtatVide();
    AnalyseDefinition(*e, "a b & c");
    AnalyseDefinition(*e, "d");
    EXPECT_EQ(DecritRequete(*e), "Contient: \"d\"\n");
    // This slot held c from the first text; the account would not show a leftover past the blocks
    // in use.
    EXPECT_TRUE(e->ContientMots[1][0].empty());
}
