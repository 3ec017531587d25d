/*
 * Exercises the text parsers for the control and maintenance lists from the bottom up: text is cut
 * into lines, a line into fields, and fields into typed rows. Each case feeds a literal string and
 * compares the whole result, so nothing touches the disk. A reading returns its rows together with
 * an error text, and the refused control lists checked for rows have none, so one bad line
 * discards the good ones too. The last steps write a row and read it back, then apply similar
 * rules to the shorter maintenance rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vesperon/mise_a_jour/liste.h"

namespace {

using vesperon::DecoupeChamps;
using vesperon::DecoupeLignes;
using V = std::vector<std::string>;

TEST(ListeControle, DecoupageDesLignes) {
    struct Cas {
        std::string texte;
        V lignes;
    };
    // CR, LF and CRLF each end one line, and a final line end adds no empty line. In the last case
    // the first CR ends "a" and the CRLF after it ends an empty line, hence three results.
    const Cas cas[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\nc", {"a", "b", "c"}},
        {"a\n\r\nb", {"a", "", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
    };
    for (const Cas& c : cas) EXPECT_EQ(DecoupeLignes(c.texte), c.lignes) << c.texte;
}

TEST(ListeControle, DecoupageDesChamps) {
    struct Cas {
        std::string ligne;
        V champs;
    };
    // Blanks separate fields but collapse around a comma, whereas two commas enclose an empty
    // field and a trailing comma adds one. A closing quote also ends its field, so the "c" stuck
    // to it becomes a second field. The explicit length 5 keeps the NUL inside the string; parsing
    // stops there and gives only "a".
    const Cas cas[] = {
        {"a,b,c", {"a", "b", "c"}},
        {"a b\tc", {"a", "b", "c"}},
        {"  a ,  b  ", {"a", "b"}},
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a", ""}},
        {"DEL,x, ", {"DEL", "x", ""}},
        {",a", {"", "a"}},
        {"\"Razuvir\\LXD8 Complet.dwl\",12", {"Razuvir\\LXD8 Complet.dwl", "12"}},
        {"\"dit \"\"oui\"\"\",x", {"dit \"oui\"", "x"}},
        {"\"a,b\"c", {"a,b", "c"}},
        {"\"ouvert", {"ouvert"}},
        {"\"\",\"\"", {"", ""}},
        {std::string("a\0b,c", 5), {"a"}},
        {"\"Fichiers TXT\\\xE9t\xE9.txt\"", {"Fichiers TXT\\\xE9t\xE9.txt"}},
    };
    for (const Cas& c : cas) EXPECT_EQ(DecoupeChamps(c.ligne), c.champs) << c.ligne;
}

TEST(ListeControle, LignesLuesEtRefusees) {
    // The second row uses blanks instead of commas and has nine fields: the seventh, 300, is the
    // value and the last two are ignored.
    const auto ok = vesperon::LitListeControle(
        "\"Vesperon7.exe\",1234,ABC,SHA1,,0,0\r\nRazuvir\\a.dwl 99 DEF OCT G1 5 300 extra champs\n");
    ASSERT_TRUE(ok.Valide()) << ok.erreur;
    ASSERT_EQ(ok.lignes.size(), 2u);
    EXPECT_EQ(ok.lignes[0].nom, "Vesperon7.exe");
    EXPECT_EQ(ok.lignes[0].taille, 1234);
    EXPECT_EQ(ok.lignes[1].nom, "Razuvir\\a.dwl");
    EXPECT_EQ(ok.lignes[1].methode, "OCT");
    EXPECT_EQ(ok.lignes[1].groupe, "G1");
    EXPECT_EQ(ok.lignes[1].valeur, "300");
    EXPECT_FALSE(ok.lignes[1].aMettreAJour);

    // This size exceeds 4294967295, so it would not survive a 32-bit integer.
    const auto grande = vesperon::LitListeControle("gros,5000000000,A,LNG,,0,0");
    ASSERT_TRUE(grande.Valide());
    EXPECT_EQ(grande.lignes[0].taille, 5000000000LL);

    // In order: six fields, an empty line between two rows, then a size that is a word, negative
    // or empty.
    for (const char* faux : {"a,1,A,SHA1,,0", "a,1,A,SHA1,,0,0\r\n\r\nb,1,A,SHA1,,0,0", "a,douze,A,SHA1,,0,0",
                             "a,-1,A,SHA1,,0,0", "a,,A,SHA1,,0,0"}) {
        const auto l = vesperon::LitListeControle(faux);
        EXPECT_FALSE(l.Valide()) << faux;
        EXPECT_TRUE(l.lignes.empty());
    }
    EXPECT_EQ(vesperon::LitListeControle("a,1,A").erreur,
              "La ligne 1 de la liste de contrôle est incomplète (3 champs au lieu de 7).");

    // What the publisher's tools write: a last field left empty, a final empty line.
    const auto tolere = vesperon::LitListeControle("a,1,A,SHA1,,0,\r\nb,2,B,LNG,G,,\r\n\r\n");
    ASSERT_TRUE(tolere.Valide()) << tolere.erreur;
    ASSERT_EQ(tolere.lignes.size(), 2u);
    EXPECT_EQ(tolere.lignes[0].valeur, "");
    // The commas after G delimit two empty fields, position and value; unlike the size, these may
    // be empty.
    EXPECT_EQ(tolere.lignes[1].position, "");
    EXPECT_FALSE(vesperon::LitListeControle("a,1,A,SHA1,,").Valide());  // still one field short
}

// One file described twice, in two different ways (its name written with another case, other
// separators, the publisher's name of a program): the list is damaged, whichever field differs.
// The same description repeated, or a group of its own, says nothing contrary.
TEST(ListeControle, FichierDecritDeuxFois) {
    const std::string a = "Razuvir\\a.dwl,7,AAA,SHA1,G,0,0\r\n";
    struct Cas {
        std::string seconde;
        bool refusee;
    };
    const Cas cas[] = {
        {"razuvir\\A.DWL,7,BBB,SHA1,G,0,0", true},       {"Razuvir/a.dwl,7,AAA,LNG,G,0,0", true},
        {"./Razuvir//a.dwl,8,AAA,SHA1,G,0,0", true},      {"Razuvir\\a.dwl,7,AAA,SHA1,G,1,0", true},
        {"Razuvir\\a.dwl,7,AAA,SHA1,G,0,9", true},       {"Razuvir\\a.dwl,7,AAA,SHA1,G,0,0", false},
        {"RAZUVIR\\a.dwl,7,AAA,SHA1,autre,0,0", false}, {"Razuvir\\b.dwl,7,BBB,SHA1,G,0,0", false},
    };
    for (const Cas& c : cas) {
        const auto l = vesperon::LitListeControle(a + "x,1,X,SHA1,,0,0\r\n" + c.seconde + "\r\n");
        EXPECT_EQ(l.Valide(), !c.refusee) << c.seconde;
        EXPECT_EQ(l.lignes.size(), c.refusee ? 0u : 3u) << c.seconde;
        if (c.refusee) {
            // The error quotes the name as the second row spells it, not in a normalised form.
            EXPECT_EQ(l.erreur, "Le fichier " + c.seconde.substr(0, c.seconde.find(',')) +
                                    " figure deux fois dans la liste de contrôle, décrit différemment (lignes 1 et 3) : "
                                    "la liste est abîmée.");
        }
    }
    EXPECT_FALSE(vesperon::LitListeControle("Kalimbor.exe,1,A,SHA1,,0,0\nKALIMBOR.EXE,1,B,SHA1,,0,0").Valide());
}

TEST(ListeControle, EcritureRelueALIdentique) {
    vesperon::LigneControle l;
    // The comma, blanks and quotes in this name survive only if the writer quotes the field and
    // doubles its inner quotes.
    l.nom = "Fichiers TXT\\mot \"cité\", ici.txt";
    l.taille = 42;
    l.sha1 = "A9993E364706816ABA3E25717850C26C9CD0D89D";
    l.methode = "SHA1";
    l.groupe = "";
    l.position = "-1";
    l.valeur = "255";
    const auto relue = vesperon::LitListeControle(vesperon::EcritLigneControle(l));
    ASSERT_TRUE(relue.Valide());
    ASSERT_EQ(relue.lignes.size(), 1u);
    EXPECT_EQ(relue.lignes[0].nom, l.nom);
    // The empty group must still hold its place in the written line; otherwise -1 would be read
    // back as the group.
    EXPECT_EQ(relue.lignes[0].groupe, "");
    EXPECT_EQ(relue.lignes[0].position, "-1");
}

TEST(ListeMaintenance, TroisChampsAuMoins) {
    // A quoted empty string counts as the third field, extra fields are ignored, and the unknown
    // command XYZ is still accepted at this stage.
    const auto m = vesperon::LitListeMaintenance("DEL \"vieux fichier.txt\" \"\"\r\nREN a b c d\r\nXYZ 1 2");
    ASSERT_TRUE(m.Valide());
    ASSERT_EQ(m.lignes.size(), 3u);
    EXPECT_EQ(m.lignes[0].argument1, "vieux fichier.txt");
    EXPECT_EQ(m.lignes[1].argument2, "b");
    EXPECT_FALSE(vesperon::LitListeMaintenance("DEL a").Valide());
    // The trailing comma supplies the empty third field that "DEL a" lacks, and the final empty
    // line is not counted as a row.
    const auto virgule = vesperon::LitListeMaintenance("DEL,x,\r\n\r\n");
    ASSERT_TRUE(virgule.Valide()) << virgule.erreur;
    ASSERT_EQ(virgule.lignes.size(), 1u);
    EXPECT_EQ(virgule.lignes[0].argument1, "x");
    EXPECT_EQ(virgule.lignes[0].argument2, "");
}

}  // namespace
