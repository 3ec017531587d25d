/*
 * Runs query texts through the parser and compares a plain-text account of the filled state with
 * the account expected. Most tests are tables of query and account pairs: a helper converts the
 * text, parses it into a fresh state and describes the result. Other tests keep one state across
 * several parses, or read its fields directly, to pin down what a new parse clears and what it
 * leaves behind. The last ones call the clearing and adding functions without the parser, to fix
 * their return codes and limits. A changed message, limit or column number therefore shows up as a
 * text difference.
 */
#include "ormaquine/listes/analyseur.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ormaquine/listes/requete.h"
#include "plateforme/cp1252.h"

using namespace ormaquine;

namespace {

// Parses a query written in UTF-8 (as the tests are) and returns the account of the result.
std::string Analyse(std::string_view requete, int32_t* resultat = nullptr) {
    // A new state for each call keeps rows independent: the tab chosen by one query outlives the
    // next parse, so a shared state would let one row alter the account of another.
    auto etat = std::make_unique<EtatRequete>();
    // The parser gets one byte per character, so the columns in error messages count characters
    // even after accented letters. The account comes back in UTF-8 and compares directly with the
    // literals.
    const int32_t r = AnalyseRequete(*etat, plateforme::DepuisUtf8(requete));
    if (resultat) *resultat = r;
    return DecritRequete(*etat);
}

// Both texts are plain pointers to literals, so a row cannot carry a zero byte or a text built at
// run time. Tests that need either call Analyse themselves.
struct Cas {
    const char* requete;
    const char* attendu;
};

// Takes a half-open range, and uses EXPECT so that a failing row does not hide those after it. The
// query is printed with the failure because the account alone may not tell which row it came from.
void VerifieTable(const Cas* debut, const Cas* fin) {
    for (const Cas* c = debut; c != fin; ++c) EXPECT_EQ(Analyse(c->requete), c->attendu) << c->requete;
}

}  // namespace

// Line breaks inside these queries matter: two quoted strings on one line would be read as one.
// Limits apply silently here: eleven distinct sources leave ten, and a first sort depth of 25
// becomes 20, while later keys get depth 0. Keys are stored in capitals but the direction as
// typed, so "ent desc" is dropped as a repeat of "ENT asc". In SUPPRIMER, "0" is taken as text,
// whereas a number such as "3" selects the N form.
TEST(AnalyseRequete, RequetesCompletes) {
    const Cas cas[] = {
        {"", ""},
        {"  // rien que des commentaires\n\t\n", ""},
        {"SRC\n{\n    LXD8;\n}\nMOT\n{\n    LONGUEUR 2-8;\n    LETTRES OBLIGATOIRES \"Q\";\n"
         "    SQUELETTE \"-*QU*\";\n    REGROUPER;\n}\nTRI\n{\n    ENT ASC;\n}\nDST\n{\n"
         "    TITRE \"Mots avec Q sans U\";\n    COLONNES ENT MOT DEF;\n}\n",
         "Sources: \"LXD8\"\n"
         "Longueurs: 2 3 4 5 6 7 8\n"
         "Obligatoires: OU, 1 bloc(s)\n  bloc 0 \"Q\": Q(1,0)\n"
         "Squelettes: \"-*QU*\"\n"
         "Regrouper\n"
         "Tri: ENT ASC 0\n"
         "Colonnes: ENT MOT DEF\n"
         "Titre: \"Mots avec Q sans U\"\n"},
        // Keywords in any case; a block kind may come back.
        {"src{lxd8s;} Src{LXD7;} SRC{Lxd;}", "Sources: \"LXD8S\" \"LXD7\" \"LXD\"\n"},
        {"SRC{LXD8; LXD7S; LXD8;}", "Sources: \"LXD8\" \"LXD7S\"\n"},
        {"SRC{LXD3;LXD3S;LXD4;LXD4S;LXD5;LXD5S;LXD6;LXD6S;LXD7;LXD7S;LXD8;}",
         "Sources: \"LXD3\" \"LXD3S\" \"LXD4\" \"LXD4S\" \"LXD5\" \"LXD5S\" \"LXD6\" \"LXD6S\" "
         "\"LXD7\" \"LXD7S\"\n"},
        {"MOT{PALINDROME; ENTREE; ; CHAINE; COLLE SOUS \"x\";}", "Palindrome\nEntree\n"},
        {"MOT{REGEXP \"^A.*\";\nREGEX; REGEX \"B\";}", "Regex: \"^A.*\" \"B\"\n"},
        {"DST{TITRE \"Mots avec Q\"; ONGLET RAPIDE; COLONNES ENT MOT DEF APP;;}",
         "Colonnes: ENT MOT DEF APP (appui)\nTitre: \"Mots avec Q\"\nOnglet: RAPIDE\n"},
        {"DST{COLONNES VAR NBV TIR LNG MOT MOT; ONGLET REPONSES;}",
         "Colonnes: VAR NBV TIR LNG MOT MOT\nOnglet: REPONSES\n"},
        {"TRI{LNG DESC 5;}", "Tri: LNG DESC 5\n"},
        {"TRI{LNG ASC 25; MOT DESC;}", "Tri: LNG ASC 20; MOT DESC 0\n"},
        {"TRI{ENT asc; ent desc; LNG desc 25; NBV ASC 3; APP DESC; TIR Asc;}",
         "Tri: ENT asc 0; LNG desc 0; NBV ASC 0; APP DESC 0; TIR Asc 0\n"},
        {"DEF{NATURE \"NM NF NM\";}", "Natures: \"NM\" \"NF\" \"NM\"\n"},
        {"DEF{RUBRIQUES \"BOT,AGR  ZOOL\"\n\"MED\";\nSANS RUBRIQUE; PHONETIQUE SPECIALE; 2 RUBRIQUES;"
         " TABLEAU 3; VERBE DEFECTIF INFINITIF; PLUSIEURS NATURES; INVARIABLE MAIS -S POSSIBLE;"
         " FEMININ \"-F-VE\";\nPLURIELS \"-AL-AUX\"\n\"UNIQUE\";}",
         "Rubriques: \"BOT\" \"AGR\" \"ZOOL\" \"MED\" speciaux=0,1,7\n"
         "Natures: speciaux=2,6 tableau=3\n"
         "Feminins: \"-F-VE\"\n"
         "Pluriels: \"-AL-AUX\" \"UNIQUE\" speciaux=2\n"},
        {"DEF{CONTIENT \"chat(s)(te) chien & os\";\nPHONETIQUE \"ka(t)\";}",
         "Contient: \"chat\" \"chats\" \"chatte\" \"chien\" & \"os\"\nPhonetique: \"ka(t)\"\n"},
        {"VAR{\nREMPLACER \"!2,ES\";\nSUPPRIMER \"0\";\nINSERER \"-1,S\";\nANACYCLIQUE; PREFIXE \"!RE\";\n"
         " COMMENCE PAR \"DE\";\nTERMINE PAR \"S\";\nFINIT PAR \"X\";}",
         "Anacyclique\nVariantes: 7\n"
         "  !REMPLACER N,CH N=2 CH1=\"ES\"\n"
         "  +SUPPRIMER CH CH1=\"0\"\n"
         "  +INSERER POS,CH POS=-1 CH1=\"S\"\n"
         "  !PREFIXE CH1=\"RE\"\n"
         "  +PREFIXE CH1=\"DE\"\n"
         "  +SUFFIXE CH1=\"S\"\n"
         "  +SUFFIXE CH1=\"X\"\n"},
    };
    VerifieTable(std::begin(cas), std::end(cas));
}

// Lengths run from 1 to 50 and the terms of a list add up: "<3,7" gives 1, 2 and 7, and "45-60"
// stops at 50. An account with a bare "Longueurs:" differs from an empty one: the first means the
// criterion is set and admits no length, the second that there is no criterion. The row with
// 2147483647 guards the upper end of 32-bit integers, where adding one to get the lower bound
// would overflow.
TEST(AnalyseRequete, Longueurs) {
    const Cas cas[] = {
        {"mot{lg <3,7;}", "Longueurs: 1 2 7\n"},
        {"MOT{LG 8-2;}", ""},  // an inverted range does nothing, not even mark the criterion
        {"MOT{LG 8-2, 4;}", "Longueurs: 4\n"},
        {"MOT{LONGUEUR PAIRE;}",
         "Longueurs: 2 4 6 8 10 12 14 16 18 20 22 24 26 28 30 32 34 36 38 40 42 44 46 48 50\n"},
        {"MOT{LG IMPAIRE, <=3;}",
         "Longueurs: 1 2 3 5 7 9 11 13 15 17 19 21 23 25 27 29 31 33 35 37 39 41 43 45 47 49\n"},
        {"MOT{LG >48, =3, 60;}", "Longueurs: 3 49 50\n"},
        {"MOT{LG >=49;}", "Longueurs: 49 50\n"},
        {"MOT{LG <1;}", "Longueurs:\n"},  // given, but no length allowed
        {"MOT{LG 45-60;}", "Longueurs: 45 46 47 48 49 50\n"},
        {"MOT{LG ;LG ,, 5;}", "Longueurs: 5\n"},
        {"MOT{LG 007;}", "Longueurs: 7\n"},  // zeros are skipped
        {"MOT{LG 0;}", ""},
        {"MOT{LG >2147483647;}", "Longueurs:\n"},
        {"MOT{LG 3;} MOT{LG 5;}", "Longueurs: 3 5\n"},
    };
    VerifieTable(std::begin(cas), std::end(cas));
}

// A later text for the same letter field replaces the earlier one, which is why "Z" alone remains
// after two PARMI TOUS clauses. Within one list the strings are handled in reverse, so by the same
// replacement the one written first wins.
TEST(AnalyseRequete, ReglesDuDecoupage) {
    const Cas cas[] = {
        // Two blanks: the keyword is not recognised; the LI inside OBLIGATOIRES is.
        {"MOT{LETTRES  OBLIGATOIRES \"AB\";}", "Interdites: ET, 1 bloc(s)\n  bloc 0 \"AB\": A(1,0) B(1,0)\n"},
        {"MOT{LETTRES_O \"A\";\nLETTRES INTERDITES \"X\";}",
         "Obligatoires: OU, 1 bloc(s)\n  bloc 0 \"A\": A(1,0)\n"
         "Interdites: ET, 1 bloc(s)\n  bloc 0 \"X\": X(1,0)\n"},
        {"MOTS{LG 3;}", "Longueurs: 3\n"},
        {"MOT{SQL \"QU*\";}", "Squelettes: \"QU*\"\n"},
        {"MOT{ENTREES;}", "Entree\n"},
        {"MOT{LP* \"E\";}", "Parmi tous: \"EEEEEEEEEEEEEEE\" E15\n"},
        {"MOT{LETTRES_P* -\"E*14?\";\nLETTRES PARMI TOUS \"Z\";}", "Parmi tous: \"Z\" Z1\n"},
        // Two strings on one line make one string, quotes inside.
        {"MOT{LO \"AB\" \"C\";}",
         "Obligatoires: OU, 1 bloc(s)\n  bloc 0 \"A\": A(1,0)\nErreurSousLangage: Caractère inconnu : \"\n"},
        // On separate lines they are read from the last to the first: the first stays in force.
        {"MOT{LO \"AB\"\n\"C\";}", "Obligatoires: OU, 1 bloc(s)\n  bloc 0 \"AB\": A(1,0) B(1,0)\n"},
        {"MOT{LI \"X\"\n\"Y\"\n\"Z\";}", "Interdites: ET, 1 bloc(s)\n  bloc 0 \"X\": X(1,0)\n"},
        // A comment after a string, with a quote in it, ends up inside the string.
        {"MOT{SQ \"A*\" // le \"B\"\n;}", "Squelettes: \"A*\" // le \"B\"\n"},
        // A lone quote and the letters of unknown words are skipped.
        {"MOT{SQ \"ABC;}", ""},
        {"MOT{ bonjour ; LG 4;}", "Longueurs: 4\n"},
        {"MOT{LG 3;}\r\nMOT{PALINDROME;}\r\n", "Longueurs: 3\nPalindrome\n"},
        // The text ends at its first zero byte.
        {"MOT{LG 3;}", "Longueurs: 3\n"},
    };
    VerifieTable(std::begin(cas), std::end(cas));
    // The explicit length, 10 + 1 + 10 = 21, carries the zero byte and the second block into the
    // parser. Without it the view would end at the zero, and the test would not show that the
    // parser itself stops there.
    EXPECT_EQ(Analyse(std::string_view("MOT{LG 3;}\0MOT{LG 5;}", 21)), "Longueurs: 3\n");
}

// What was read before the error stays in the state, even from an unfinished clause: "LG 3}" still
// records length 3. Lines and columns start at 1 and point at the first character of the
// unexpected token. In "SRC{LXD9;}" the source LXD is taken from columns 5 to 7, which leaves the
// 9 at column 8. NBV must be followed by a number, so "NBV ASC;" fails at the semicolon, and a
// lone semicolon is accepted in MOT but not in DEF.
TEST(AnalyseRequete, ErreurDeSyntaxeArreteEtEstSignalee) {
    const Cas cas[] = {
        {"SRC{LXD9;}", "Sources: \"LXD\"\nErreurSyntaxe: Erreur de syntaxe (ligne 1, colonne 8) : « 9 » inattendu.\n"},
        {"SRC{LXD 8;}", "Sources: \"LXD\"\nErreurSyntaxe: Erreur de syntaxe (ligne 1, colonne 9) : « 8 » inattendu.\n"},
        {"SRC{LXD8; FICHIER;}\nMOT{LG 3;}",
         "Sources: \"LXD8\"\nErreurSyntaxe: Erreur de syntaxe (ligne 1, colonne 11) : « FICHIER » inattendu.\n"},
        {"MOT{LG 3}\nTRI{MOT ASC;}",
         "Longueurs: 3\nErreurSyntaxe: Erreur de syntaxe (ligne 1, colonne 9) : « } » inattendu.\n"},
        {"MOT{LG 3;\n  PALINDROME;\n", "Longueurs: 3\nPalindrome\n"
                                        "ErreurSyntaxe: Erreur de syntaxe (ligne 3, colonne 1) : fin de la requête inattendue.\n"},
        {"TRI{NBV ASC;}", "ErreurSyntaxe: Erreur de syntaxe (ligne 1, colonne 12) : « ; » inattendu.\n"},
        {"MOT{CHAINE \"x\";}", "ErreurSyntaxe: Erreur de syntaxe (ligne 1, colonne 12) : « \"x\" » inattendu.\n"},
        {"lg 3;", "ErreurSyntaxe: Erreur de syntaxe (ligne 1, colonne 1) : « lg » inattendu.\n"},
        {"DEF{;}", "ErreurSyntaxe: Erreur de syntaxe (ligne 1, colonne 5) : « ; » inattendu.\n"},
        {"DEF{CONTIENT;}", "ErreurSyntaxe: Erreur de syntaxe (ligne 1, colonne 13) : « ; » inattendu.\n"},
        {"MOT{LG 3 5;}", "Longueurs: 3\nErreurSyntaxe: Erreur de syntaxe (ligne 1, colonne 10) : « 5 » inattendu.\n"},
        {"MOT{LG 3-;}", "ErreurSyntaxe: Erreur de syntaxe (ligne 1, colonne 10) : « ; » inattendu.\n"},
        {"MOT{PAR;}", "ErreurSyntaxe: Erreur de syntaxe (ligne 1, colonne 5) : « PAR » inattendu.\n"},
        {"MOT{LP* - ;}", "ErreurSyntaxe: Erreur de syntaxe (ligne 1, colonne 11) : « ; » inattendu.\n"},
        {"DST{COLONNES ENTREE;}", "ErreurSyntaxe: Erreur de syntaxe (ligne 1, colonne 14) : « ENTREE » inattendu.\n"},
        {"(MOT{LG 3;})", "ErreurSyntaxe: Erreur de syntaxe (ligne 1, colonne 1) : « ( » inattendu.\n"},
        {"MOT{LG 99999999999;}",
         "ErreurSyntaxe: Erreur de syntaxe (ligne 1, colonne 8) : nombre trop grand (99999999999).\n"},
    };
    VerifieTable(std::begin(cas), std::end(cas));
}

// One state serves both parses on purpose, so that the second can show the error flag and message
// of the first being reset.
TEST(AnalyseRequete, ResultatEtPlaceDeLErreur) {
    auto etat = std::make_unique<EtatRequete>();
    EXPECT_EQ(AnalyseRequete(*etat, "MOT{LG 3;}\n  SRC{FICHIER;}"), kAnalyseErreurSyntaxe);
    EXPECT_TRUE(etat->ErreurSyntaxe);
    // This flag is separate from the syntax one; the exhausted-stack case is reported through it.
    EXPECT_FALSE(etat->ErreurAnalyse);
    EXPECT_EQ(etat->LigneErreur, 2);
    // The two leading blanks count: SRC sits at columns 3 to 5, the brace at 6 and FICHIER at 7.
    EXPECT_EQ(etat->ColonneErreur, 7);
    // The next parse starts clean.
    EXPECT_EQ(AnalyseRequete(*etat, "MOT{LG 4;}"), kAnalyseAcceptee);
    EXPECT_FALSE(etat->ErreurSyntaxe);
    EXPECT_TRUE(etat->MessageAnalyse.empty());
    EXPECT_EQ(DecritRequete(*etat), "Longueurs: 4\n");
}

// The limit of 199 applies to the characters between the quotes. It belongs to the reading of
// strings, so going over it is a syntax error that stops the parse, unlike the smaller limits of
// single fields, such as 99 for a pattern.
TEST(AnalyseRequete, ChainesLongues) {
    const std::string s199(199, 'A'), s200(200, 'A');
    auto etat = std::make_unique<EtatRequete>();
    EXPECT_EQ(AnalyseRequete(*etat, "MOT{REGEX \"" + s199 + "\";}"), kAnalyseAcceptee);
    EXPECT_EQ(etat->Regex[0], s199);
    EXPECT_EQ(AnalyseRequete(*etat, "MOT{REGEX \"" + s200 + "\";}"), kAnalyseErreurSyntaxe);
    // The state holds its message in the Windows code page, so it must be converted before it is
    // compared with a UTF-8 literal. Column 11 is that of the opening quote.
    EXPECT_EQ(plateforme::VersUtf8(etat->MessageAnalyse),
              "Erreur de syntaxe (ligne 1, colonne 11) : chaîne de plus de 199 caractères.");
    // The first parse left one expression, so a zero here shows both that it was cleared and that
    // the refused string was not stored.
    EXPECT_EQ(etat->NbRegex, 0);
}

// Each limit is tried at its last accepted value and just beyond it, so a comparison off by one
// fails on one side or the other.
TEST(AnalyseRequete, TablesPleines) {
    std::string vingt, vingtEtUn;
    // The line break after each clause keeps its string apart from the next one; on a single line
    // all the quotes would merge into one long string.
    for (int i = 0; i < 20; ++i) vingt += "SQ \"A*\";\nREGEX \"A\";\n";
    EXPECT_EQ(Analyse("MOT{" + vingt + "}").find("Erreur"), std::string::npos);
    // The expected text is the account of the twenty patterns plus one error line: the table keeps
    // what it had, and only the extra entry is refused.
    EXPECT_EQ(Analyse("MOT{" + vingt + "SQ \"B*\";}"),
              Analyse("MOT{" + vingt + "}") +
                  "ErreurSousLangage: Une requête ne doit pas contenir plus de 20 squelettes.\n");
    EXPECT_NE(Analyse("MOT{" + vingt + "REGEX \"B\";}")
                  .find("ErreurSousLangage: Une requête ne doit pas contenir plus de 20 expressions régulières."),
              std::string::npos);
    // A text of 100 characters is still within the 199 allowed for a string, so it gets past the
    // reading of strings and is refused by the pattern's own limit.
    EXPECT_EQ(Analyse("MOT{SQ \"" + std::string(100, 'A') + "\";}"),
              "ErreurSousLangage: Le squelette n°1 ne doit pas dépasser 99 caractères.\n");
    EXPECT_EQ(Analyse("MOT{SQ \"" + std::string(99, 'A') + "\";}"),
              "Squelettes: \"" + std::string(99, 'A') + "\"\n");

    std::string colonnes = "DST{COLONNES";
    for (int i = 0; i < 20; ++i) colonnes += " MOT";
    EXPECT_EQ(Analyse(colonnes + ";}").find("Erreur"), std::string::npos);
    EXPECT_NE(Analyse(colonnes + " DEF;}").find("ErreurSousLangage: Une requête ne doit pas afficher plus de 20 colonnes."),
              std::string::npos);

    // A repeated sort key and a twenty-first variant are dropped without a word.
    std::string cles = "TRI{";
    for (const char* c : {"APP", "ENT", "LNG", "MOT", "TIR"}) cles += std::string(c) + " ASC;";
    // NBV carries a number because the grammar asks for one, yet its depth comes out as 0 since it
    // is not the first key. MOT is the repeat, and its DESC does not change the ASC already
    // stored.
    cles += "NBV ASC 1; MOT DESC;}";
    EXPECT_EQ(Analyse(cles), "Tri: APP ASC 0; ENT ASC 0; LNG ASC 0; MOT ASC 0; TIR ASC 0; NBV ASC 0\n");
    std::string variantes = "VAR{";
    for (int i = 0; i < 21; ++i) variantes += "SUFFIXE \"S\";\n";
    // Fourteen characters are exactly "Variantes: 20" and its line break, so the twenty lines that
    // follow need not be spelled out.
    EXPECT_EQ(Analyse(variantes + "}").substr(0, 14), "Variantes: 20\n");
}

// An error inside a quoted text is noted and the parse goes on, so clauses such as LG 3 still take
// effect. Only the first message is kept. A refused variant takes no place: SUFFIXE gets the first
// slot after a bad REMPLACER. A refused letter field or CONTIENT text, by contrast, may leave its
// criterion set but empty.
TEST(AnalyseRequete, LesErreursDesSousLangagesNArretentPasLaLecture) {
    const struct {
        // These rows own their strings because one of them is built by concatenation; the pointers
        // of Cas would be left pointing at a destroyed temporary.
        std::string requete, attendu;
    } cas[] = {
        // The first failing text sets the message; later letter fields are not read.
        {"MOT{LO \"A(B)\";\nLI \"X\"; LG 3;}",
         "Longueurs: 3\nErreurSousLangage: Le champ LETTRES OBLIGATOIRES ne doit\r\npas contenir de parenthèses\n"},
        {"VAR{REMPLACER \"E, ES\";\nSUFFIXE \"S\";}\nMOT{LO \"[F-D]\";}",
         "Variantes: 1\n  +SUFFIXE CH1=\"S\"\nErreurSousLangage: Caractère incorrect.\n"},
        {"MOT{LO \"[F-D]\";}\nDEF{CONTIENT \"(s)\";}",
         "Obligatoires: OU, 1 bloc(s)\n  bloc 0 \"\":\nContient:\n"
         "ErreurSousLangage: Intervalle inversé dans le groupe : F-D\n"},
        {"VAR{INSERER \"\";}", "ErreurSousLangage: Aucun paramètre n'a été spécifié.\n"},
        {"DEF{RUBRIQUE \"" + std::string(51, 'A') + "\";}",
         "Rubriques:\nErreurSousLangage: Le nom suivant dépasse 50 caractères : " + std::string(50, 'A') +
             "...\n"},
    };
    for (const auto& c : cas) EXPECT_EQ(Analyse(c.requete), c.attendu) << c.requete;
}

// Since a list is handled from its last string to its first, its strings have to wait on the
// parser's stack until the list ends. That is also why exhaustion leaves no letter criterion in
// the account: nothing had been handled yet.
TEST(AnalyseRequete, PileEpuisee) {
    // Only the strings of a letter list pile up; about 10000 of them exhaust the parser.
    std::string requete = "MOT{LO";
    // All the strings are the same, so the accepted query gives the account of a single "A"
    // however many are read.
    for (int i = 0; i < 9990; ++i) requete += " \"A\"\n";
    int32_t r = -1;
    EXPECT_EQ(Analyse(requete + ";}", &r), "Obligatoires: OU, 1 bloc(s)\n  bloc 0 \"A\": A(1,0)\n");
    EXPECT_EQ(r, kAnalyseAcceptee);
    // Ten more bring the list to 10000 strings, so the limit is known to lie between 9990 and that
    // number, not at an exact value.
    for (int i = 0; i < 10; ++i) requete += " \"A\"\n";
    EXPECT_EQ(Analyse(requete + ";}", &r), "ErreurAnalyse: Parse Error : memory exhausted\n");
    EXPECT_EQ(r, kAnalyseMemoireEpuisee);
}

// Leftover values are harmless only to code that reads a table up to its count, and a variant's
// fields according to its form.
TEST(AnalyseRequete, CeQuiSurvitDUneRequeteALAutre) {
    auto etat = std::make_unique<EtatRequete>();
    // REMPLACER fills position 1, length 2 and text "EN" in the first variant slot, the three
    // fields read back at the end. The line break before MOT keeps its string from merging with
    // that one.
    AnalyseRequete(*etat, "DST{ONGLET RAPIDE; COLONNES APP;} TRI{MOT DESC;} VAR{REMPLACER \"1,2,EN\";}\n"
                          "MOT{LO \"A\";} SRC{LXD7;}");
    AnalyseRequete(*etat, "VAR{SUPPRIMER \"3\";}");
    // The tab stays; sort keys, columns and sources are gone; the variant slot keeps the
    // fields that its new form does not name.
    EXPECT_EQ(DecritRequete(*etat), "Variantes: 1\n  +SUPPRIMER N N=3\nOnglet: RAPIDE\n");
    EXPECT_EQ(etat->VariantePosition[0], 1);
    EXPECT_EQ(etat->VarianteLongueur[0], 2);
    EXPECT_EQ(etat->VarianteChaine1[0], "EN");
    EXPECT_EQ(etat->Sources[0], "LXD7");  // the text stays, its count is 0
    EXPECT_FALSE(etat->ColonneAppui);
}

// The tables are filled by hand, without a parse. Flags must be false again and not merely beyond
// a count of zero, unlike source names, whose old text may stay.
TEST(AnalyseRequete, VideRequeteVideLesTablesDuCalcul) {
    auto etat = std::make_unique<EtatRequete>();
    etat->NbVariantesMotif = 2;
    etat->VarianteMotif[1] = true;
    etat->NbVariantesMotifCH1 = 1;
    etat->VarianteMotifCH1[0] = true;
    etat->LiensVariantes.insert({"MOT", {1, 4}});
    etat->LiensRemplacer.insert({"A", {1, 2}});
    etat->LiensRemplacerPosition.insert({"B", {1, 3}});
    etat->NbCodesNatures = 3;
    VideRequete(*etat);
    EXPECT_EQ(etat->NbVariantesMotif, 0);
    EXPECT_FALSE(etat->VarianteMotif[1]);
    EXPECT_EQ(etat->NbVariantesMotifCH1, 0);
    EXPECT_FALSE(etat->VarianteMotifCH1[0]);
    EXPECT_TRUE(etat->LiensVariantes.empty());
    EXPECT_TRUE(etat->LiensRemplacer.empty());
    EXPECT_TRUE(etat->LiensRemplacerPosition.empty());
    EXPECT_EQ(etat->NbCodesNatures, 0);
}

// Calling these functions directly bypasses the capitals the parser gives to keys, which exposes
// the exact comparisons. Return codes are not shared between them: for sources and sort keys -1
// means full and -2 a repeat, while for columns -1 means an unknown key and -2 full.
TEST(EtatRequete, AjoutsEtLeursRefus) {
    auto e = std::make_unique<EtatRequete>();
    VideRequete(*e);
    EXPECT_EQ(AjouteSource(*e, "", "x"), 0);
    EXPECT_EQ(e->NbSources, 0);
    EXPECT_EQ(AjouteSource(*e, "LXD8", "chemin"), 0);
    EXPECT_EQ(AjouteSource(*e, "LXD8", ""), -2);
    EXPECT_EQ(AjouteSource(*e, "lxd8", ""), 0);  // sources compare exactly
    // LXD8 and lxd8 already hold two places, so S0 to S7 fill the table to ten and the next new
    // name is refused.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(AjouteSource(*e, "S" + std::to_string(i), ""), 0);
    EXPECT_EQ(AjouteSource(*e, "LXD7", ""), -1);
    EXPECT_EQ(e->NbSources, 10);

    EXPECT_EQ(AjouteCleTri(*e, "ENT", "ASC", 0), 0);
    EXPECT_EQ(AjouteCleTri(*e, "ent", "asc", 0), 0);  // the repeat check is exact
    // The repeat check looks at the key alone, so another direction does not make it a new key.
    EXPECT_EQ(AjouteCleTri(*e, "ENT", "DESC", 0), -2);
    // An unknown key and an unknown direction have their own codes, -3 and -4. Both are recognised
    // in any case, as "lng" with "Desc" shows.
    EXPECT_EQ(AjouteCleTri(*e, "DEF", "ASC", 0), -3);
    EXPECT_EQ(AjouteCleTri(*e, "MOT", "HAUT", 0), -4);
    EXPECT_EQ(AjouteCleTri(*e, "lng", "Desc", 7), 0);
    EXPECT_EQ(e->ProfondeurTri[2], 0);  // a depth counts only for a first key
    // Setting the count back to zero makes the next key the first again, the only place where a
    // depth counts; a negative depth is then raised to 0.
    e->NbClesTri = 0;
    EXPECT_EQ(AjouteCleTri(*e, "lng", "Desc", -4), 0);
    EXPECT_EQ(e->ProfondeurTri[0], 0);
    for (int i = 1; i < 10; ++i) e->ClesTri[i].clear();
    // The count is forced to ten rather than reached by adding keys. No slot holds TIR, so the
    // refusal can only come from the full table, not from a repeat.
    e->NbClesTri = 10;
    EXPECT_EQ(AjouteCleTri(*e, "TIR", "ASC", 0), -1);

    EXPECT_EQ(AjouteColonne(*e, "PHO"), -1);
    EXPECT_EQ(AjouteColonne(*e, "dfs"), 0);  // the answers table knows more keys than the grammar gives
    EXPECT_EQ(AjouteColonne(*e, "app"), 0);
    EXPECT_TRUE(e->ColonneAppui);
    // The loop starts at 2 because "dfs" and "app" already take two places; eighteen more make
    // twenty. Unlike sort keys and sources, the same column may be added again.
    for (int i = 2; i < 20; ++i) EXPECT_EQ(AjouteColonne(*e, "MOT"), 0);
    EXPECT_EQ(AjouteColonne(*e, "MOT"), -2);
    EXPECT_EQ(e->Colonnes.size(), 20u);
}
