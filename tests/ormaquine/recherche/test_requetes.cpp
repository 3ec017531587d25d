// Query texts of the quick buttons, the expert templates and the search form: exact bytes for
// the known examples, and every text read by the query language without an error.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ormaquine/recherche/requetes.h"
#include "ormaquine/listes/analyseur.h"
#include "tests/ormaquine/recherche/fenetre_essais.h"

namespace rech = ormaquine::recherche;

namespace {

// Lines joined with CR LF, each line ended by it.
std::string Lignes(std::initializer_list<std::string_view> lignes) {
    std::string t;
    for (std::string_view l : lignes) {
        t += l;
        t += "\r\n";
    }
    return t;
}

// Source 0 stands for LXD8 in the expected texts, and the last flag asks for the ENTREE line. The
// word is taken by value and moved into the input.
rech::SaisieRapide Saisie(std::string mot, int source = 0, bool entrees = false) { return {source, std::move(mot), entrees}; }

// The whole text is compared here, so a change in a tab, a line end or the block order fails. The
// other tests on quick buttons look for extracts.
TEST(RequetesRapides, AnagrammesDeEIORSTUVDonnentLesDixHuitLignes) {
    const std::string attendu = Lignes({"SRC", "{", "\tLXD8;", "}", "MOT", "{", "\tLONGUEUR 8;",
                                        "\tLETTRES OBLIGATOIRES \"EIORSTUV\";", "}", "TRI", "{", "\tMOT ASC;", "}",
                                        "DST", "{", "\tONGLET RAPIDE;", "\tTITRE \"Anagrammes de EIORSTUV\";", "}"});
    EXPECT_EQ(rech::TexteRequeteRapide(rech::BoutonRapide::Anagrammes, Saisie("EIORSTUV"), {}), attendu);
}

TEST(RequetesRapides, LesSignesDuChampComptentDansLaLongueurSeulement) {
    const rech::ReglagesOrmaquine o;
    const std::string a = rech::TexteRequeteRapide(rech::BoutonRapide::Anagrammes, Saisie("OSE."), o);
    // The dot counts for one place, so OSE. gives length 4, yet it is removed from the required
    // letters.
    EXPECT_NE(a.find("\tLONGUEUR 4;\r\n\tLETTRES OBLIGATOIRES \"OSE\";\r\n"), std::string::npos) << a;
    const std::string b = rech::TexteRequeteRapide(rech::BoutonRapide::Benjamins, Saisie("OSE."), o);
    // Benjamins adds three to the typed length, 4 + 3 = 7, and puts three question marks before
    // the letters.
    EXPECT_NE(b.find("\tLONGUEUR 7;\r\n\tLETTRES OBLIGATOIRES \"OSE\";\r\n\tSQUELETTE \"???OSE\";\r\n"), std::string::npos) << b;
    // A pasted Œ counts one character and gives OE; a comma ends the word.
    const std::string c = rech::TexteRequeteRapide(rech::BoutonRapide::Anagrammes, Saisie("\x8CUF,X"), o);
    // All five typed characters count, comma and X included, hence length 5. The letters stop at
    // the comma, and the ligature opens into two, giving OEUF.
    EXPECT_NE(c.find("\tLONGUEUR 5;\r\n\tLETTRES OBLIGATOIRES \"OEUF\";"), std::string::npos) << c;
    // Fewer than two characters: no query.
    EXPECT_EQ(rech::TexteRequeteRapide(rech::BoutonRapide::Anagrammes, Saisie("A"), o), "");
}

TEST(RequetesRapides, LignesDeChaqueBoutonSelonLesOptions) {
    rech::ReglagesOrmaquine o;  // "+ 5 lettres", "Mot le plus long" without an item chosen
    o.comboMotLePlusLongProfondeur = 2;
    // The extract is only a part of the expected text, chosen to cover the lines that set this
    // button apart.
    struct Cas {
        rech::BoutonRapide bouton;
        std::string mot;
        std::string extrait;
    };
    // With n typed letters, the length line is n for anagrams, > n for extensions, = n+1 for one
    // more letter, n+1 to n+5 for N letters and <= n for the longest word. AEINRST has 7, so its
    // range is 8-12. The buttons that add letters also sort on APP and put it first in COLONNES,
    // so that answers group by the added letters.
    const std::vector<Cas> cas = {
        {rech::BoutonRapide::Anagrammes, "OR", "\tLONGUEUR 2;\r\n\tLETTRES OBLIGATOIRES \"OR\";\r\n}"},
        {rech::BoutonRapide::RallongesAvant, "YONNAISE", "\tLONGUEUR > 8;\r\n\tLETTRES OBLIGATOIRES \"YONNAISE\";\r\n\tSQUELETTE \"*YONNAISE\";\r\n}\r\nTRI\r\n{\r\n\tLNG ASC;\r\n\tMOT ASC;\r\n}"},
        {rech::BoutonRapide::RallongesArriere, "CHATTER", "\tSQUELETTE \"CHATTER*\";\r\n}\r\nTRI\r\n{\r\n\tLNG ASC;\r\n\tMOT ASC;\r\n}\r\nDST\r\n{\r\n\tONGLET RAPIDE;\r\n\tTITRE \"Rallonges arri\xE8re sur CHATTER\";\r\n}\r\n"},
        {rech::BoutonRapide::Plus1Lettre, "PIROGUES", "\tLONGUEUR = 9;\r\n\tLETTRES OBLIGATOIRES \"PIROGUES\";\r\n}\r\nTRI\r\n{\r\n\tAPP ASC;\r\n\tMOT ASC;\r\n}\r\nDST\r\n{\r\n\tONGLET RAPIDE;\r\n\tCOLONNES APP MOT LNG TIR DEF;\r\n\tTITRE \"PIROGUES + 1 lettre\";\r\n}\r\n"},
        {rech::BoutonRapide::PlusNLettres, "AEINRST", "\tLONGUEUR 8-12;\r\n\tLETTRES OBLIGATOIRES \"AEINRST\";\r\n}\r\nTRI\r\n{\r\n\tLNG ASC;\r\n\tAPP ASC;\r\n\tMOT ASC;\r\n}\r\nDST\r\n{\r\n\tONGLET RAPIDE;\r\n\tCOLONNES APP MOT LNG TIR DEF;\r\n\tTITRE \"AEINRST + N lettres\";"},
        {rech::BoutonRapide::MotLePlusLong, "DEEIMOUUZ", "\tLONGUEUR <= 9;\r\n\tLETTRES PARMI \"DEEIMOUUZ\";\r\n}\r\nTRI\r\n{\r\n\tLNG DESC 3;\r\n\tMOT ASC;\r\n}"},
    };
    for (const Cas& c : cas) {
        const std::string t = rech::TexteRequeteRapide(c.bouton, Saisie(c.mot), o);
        EXPECT_NE(t.find(c.extrait), std::string::npos) << t;
    }
    // Depth instead of length; no depth item chosen; the depth box unticked.
    o.plusNLettresMax = false;
    o.plusNLettresProfondeur = true;
    // The item index is zero-based, so 1 gives the depth 2 after LNG ASC. With the maximum off,
    // the length line loses its upper bound and becomes >= 8.
    o.comboPlusNLettresProfondeur = 1;
    std::string t = rech::TexteRequeteRapide(rech::BoutonRapide::PlusNLettres, Saisie("AEINRST"), o);
    EXPECT_NE(t.find("\tLONGUEUR >= 8;"), std::string::npos);
    EXPECT_NE(t.find("\tLNG ASC 2;"), std::string::npos);
    // An index of -1 means that no item is chosen: the sort on length stays, without a depth
    // number.
    o.comboPlusNLettresProfondeur = -1;
    t = rech::TexteRequeteRapide(rech::BoutonRapide::PlusNLettres, Saisie("AEINRST"), o);
    EXPECT_NE(t.find("\tLNG ASC;"), std::string::npos);
    // The item index is still 2 from the start of the test, so the missing number comes from the
    // unticked box alone.
    o.motLePlusLongProfondeur = false;
    t = rech::TexteRequeteRapide(rech::BoutonRapide::MotLePlusLong, Saisie("AEINRST"), o);
    EXPECT_NE(t.find("\tLNG DESC;"), std::string::npos);
    // "Fichier texte" names LXD8; a list without conjugations its own name; ENTREE ends MOT.
    EXPECT_NE(rech::TexteRequeteRapide(rech::BoutonRapide::Anagrammes, Saisie("OR", 12), o).find("\tLXD8;"), std::string::npos);
    t = rech::TexteRequeteRapide(rech::BoutonRapide::Benjamins, Saisie("PORES", 7, true), o);
    EXPECT_NE(t.find("\tLXD7S;"), std::string::npos);
    // ENTREE must be the last line of the MOT block, after the skeleton; the closing brace in the
    // extract checks this.
    EXPECT_NE(t.find("\tSQUELETTE \"???PORES\";\r\n\tENTREE;\r\n}"), std::string::npos) << t;
}

TEST(RequetesExpert, ModelesNommentLXD8) {
    const std::string r = rech::TexteRequeteReinitialisee();
    EXPECT_EQ(r, Lignes({"SRC", "{", "\tLXD8;", "}", "MOT", "{", "\t", "}"}));
    // The caret position falls just after the tab of the empty MOT line and before its CR LF,
    // ready for typing. Any change to the template's text ahead of that point has to move the
    // constant as well.
    EXPECT_EQ(r.substr(0, rech::kCurseurReinitialise).back(), '\t');
    EXPECT_EQ(r.substr(rech::kCurseurReinitialise, 2), "\r\n");
    // The initial template is indented with three spaces, whereas the generated texts use a tab,
    // so the search string differs on purpose from those above.
    EXPECT_NE(rech::TexteRequeteInitiale().find("   LXD8;\r\n"), std::string::npos);
}

TEST(RequetesFormulaire, ExempleDesVingtEtUneLignes) {
    rech::FormulaireRecherche f;
    f.lettresObligatoires = "Q";
    // The "does not contain" kind becomes a skeleton with a leading minus and a star on each side:
    // QU gives -*QU*.
    f.structures[0] = {rech::kNeContientPas, "QU"};
    // Grouping does more than add REGROUPER: ENT becomes the first sort key, and the columns
    // change from MOT LNG TIR ENT DEF to ENT MOT DEF.
    f.regrouper = true;
    const std::string attendu =
        Lignes({"SRC", "{", "\tLXD8;", "}", "MOT", "{", "\tLONGUEUR 2-15;", "\tLETTRES OBLIGATOIRES \"Q\";",
                "\tSQUELETTE \"-*QU*\";", "\tREGROUPER;", "}", "TRI", "{", "\tENT ASC;", "\tMOT ASC;", "}", "DST", "{",
                "\tONGLET REPONSES;", "\tCOLONNES ENT MOT DEF;", "}"});
    EXPECT_EQ(rech::TraduitFormulaire(f, {}), attendu);
}

// Each entry kind of the form: the extract expected in the text (or absent).
TEST(RequetesFormulaire, ChaqueGenreDEntree) {
    struct Cas {
        const char* nom;
        // Receives a default form and default options and changes only what the case is about.
        std::function<void(rech::FormulaireRecherche&, rech::ReglagesOrmaquine&)> prepare;
        // An empty string is found in any text, so a case that leaves this empty tests only the
        // absence below.
        std::string attendu;
        // Left empty, the absence check is skipped; the loop needs that guard because searching
        // for an empty string would succeed and fail the case.
        std::string absent = "";
    };
    // The length boxes hold item indexes, not lengths: 6 in both gives LONGUEUR 8. In advanced
    // mode the typed text is used, and an empty one falls back to 2-15. Structures are written in
    // form order, empty ones are skipped, and a repeated palindrome is written once. An accepted
    // variant kind brings NBV and VAR into the columns, while a lone negative suffix leaves the
    // usual ones. With every column unticked, MOT alone is requested, so the COLONNES line is not
    // left empty.
    const std::vector<Cas> cas = {
        {"défaut", [](auto&, auto&) {}, "MOT\r\n{\r\n\tLONGUEUR 2-15;\r\n}\r\nTRI\r\n{\r\n\tMOT ASC;\r\n}\r\nDST\r\n{\r\n\tONGLET REPONSES;\r\n\tCOLONNES MOT LNG TIR ENT DEF;\r\n}\r\n", "VAR"},
        {"longueur unique", [](auto& f, auto&) { f.lgMin = f.lgMax = 6; }, "\tLONGUEUR 8;"},
        {"avancé", [](auto& f, auto&) { f.modeSimple = false; f.lgAvance = "2-8"; }, "\tLONGUEUR 2-8;"},
        {"avancé vide", [](auto& f, auto&) { f.modeSimple = false; }, "\tLONGUEUR 2-15;"},
        {"lettres", [](auto& f, auto&) { f.lettresInterdites = "W"; f.lettresParmi = "+ST"; },
         "\tLETTRES INTERDITES \"W\";\r\n\tLETTRES PARMI \"+ST\";"},
        {"structures dans l'ordre", [](auto& f, auto&) { f.structures[0].texte = ""; f.structures[1] = {rech::kTerminePar, "ION"}; f.structures[2] = {rech::kCommencePar, "RE"}; },
         "\tSQUELETTE \"*ION\";\r\n\tSQUELETTE \"RE*\";"},
        {"six genres", [](auto& f, auto&) { f.structures = {rech::LigneStructure{rech::kNeCommencePasPar, "QU"}, {rech::kContient, "QU"}, {rech::kNeTerminePasPar, "QU"}}; },
         "\tSQUELETTE \"-QU*\";\r\n\tSQUELETTE \"*QU*\";\r\n\tSQUELETTE \"-*QU\";"},
        {"palindrome une fois", [](auto& f, auto&) { f.structures[0] = {rech::kPalindrome, ""}; f.structures[1] = {rech::kPalindrome, ""}; f.entree = true; f.regrouper = true; },
         "\tPALINDROME;\r\n\tENTREE;\r\n\tREGROUPER;\r\n}"},
        {"texte sans genre", [](auto& f, auto&) { f.structures[0] = {-1, "AB"}; }, "", "SQUELETTE"},
        {"variantes", [](auto& f, auto&) { f.variantes = {rech::LigneVariante{rech::kAdmetPrefixe, "RE", ""}, {rech::kNePasSupprimer, "S", ""}, {rech::kAnacyclique, "", ""}}; },
         "VAR\r\n{\r\n\tPREFIXE \"RE\";\r\n\tSUPPRIMER \"!S\";\r\n\tANACYCLIQUE;\r\n}\r\n"},
        {"remplacer simple", [](auto& f, auto&) { f.variantes[0] = {rech::kPouvoirRemplacer, "E", "A"}; }, "\tREMPLACER \"E,A\";\r\n}\r\nTRI"},
        {"remplacer sans par", [](auto& f, auto&) { f.variantes[0] = {rech::kPouvoirRemplacer, "E", ""}; }, "COLONNES LNG MOT NBV VAR DEF", "VAR\r\n"},
        {"négatives seules", [](auto& f, auto&) { f.variantes[0] = {rech::kNAdmetPasSuffixe, "S", ""}; }, "COLONNES MOT LNG TIR ENT DEF"},
        {"regroupées avec variantes", [](auto& f, auto& o) { f.regrouper = true; f.variantes[1] = {rech::kAdmetSuffixe, "S", ""}; o.colEntree = false; }, "COLONNES MOT NBV VAR DEF"},
        {"aucune colonne", [](auto&, auto& o) { o.colMot = o.colLg = o.colTirage = o.colEntree = o.colDef = false; }, "\tCOLONNES MOT;"},
        {"variantes sans colonnes", [](auto& f, auto& o) { f.variantes[0] = {rech::kAnacyclique, "", ""}; o.colMot = o.colLg = o.colDef = false; }, "\tCOLONNES NBV VAR;"},
        {"regrouper auto", [](auto&, auto& o) { o.regrouperAuto = true; }, "\tREGROUPER;\r\n}\r\nTRI\r\n{\r\n\tENT ASC;\r\n\tMOT ASC;"},
        {"phonétique", [](auto& f, auto&) { f.contientTexte = "chat"; f.texteDans = 1; }, "DEF\r\n{\r\n\tPHONETIQUE \"chat\";\r\n}\r\n"},
        {"définition", [](auto& f, auto&) { f.contientTexte = "chat & noir"; }, "\tCONTIENT \"chat & noir\";"},
        {"sans rubrique", [](auto& f, auto&) { f.selecteurs.rubriques.ChangeParticulier(0, true); }, "DEF\r\n{\r\n\tSANS RUBRIQUE;\r\n}\r\n"},
        {"exemple des sélecteurs", [](auto& f, auto&) {
             // Must be a reference: ticking a copy would leave the form untouched.
             auto& s = f.selecteurs;
             // Rubric 18 is ticked before 7, yet the text lists 7 first: entries follow the order
             // of the list, not that of the clicks.
             s.rubriques.ChangeCoche(18, true);  // Beaux-arts, ticked first
             s.rubriques.ChangeCoche(7, true);   // Antiquité grecque
             s.natures.ChangeCoche(0, true);
             s.feminins.ChangeCoche(6, true);
             // A second tick switches the keyword to the plural FEMININS and joins both endings
             // with a comma. The single plural ending ticked below keeps PLURIEL.
             s.feminins.ChangeCoche(12, true);
             s.pluriels.ChangeCoche(1, true);
             // A special case gets a line of its own after the ticked endings and does not join
             // their quoted list.
             s.pluriels.ChangeParticulier(0, true);
         },
         "DEF\r\n{\r\n\tRUBRIQUES \"ANTIQUITEGRECQUE, BEAUXARTS \";\r\n\tNATURE \"ADJ \";\r\n\tFEMININS \"-EUR-EUSE, -F-VE\";\r\n"
         "\tPLURIEL \"-AIL-AUX\";\r\n\tINVARIABLE AVEC BUTOIR;\r\n}\r\n"},
        {"natures et tableau", [](auto& f, auto&) {
             f.selecteurs.natures.ChangeCoche(27, true);
             f.selecteurs.natures.ChangeCoche(28, true);
             // The table number is passed as text and becomes TABLEAU 12. A "0" writes no DEF
             // block at all, as the last case shows.
             f.selecteurs.natures.ChangeNumTableau("12");
             f.selecteurs.natures.ChangeParticulier(6, true);
             f.selecteurs.feminins.ChangeCoche(32, true);
         },
         "\tNATURES \"V, VDEF \";\r\n\tTABLEAU 12;\r\n\tPLUSIEURS NATURES;\r\n\tFEMININ \"UNIQUE\";"},
        {"tous les cas particuliers", [](auto& f, auto&) {
             auto& s = f.selecteurs;
             // The bounds 8, 7 and 3 match the numbers of special-case lines expected for each
             // selector, so a new special case needs its bound raised and its line added to the
             // expected text.
             for (int i = 0; i < 8; ++i) s.rubriques.ChangeParticulier(i, true);
             for (int i = 0; i < 7; ++i) s.natures.ChangeParticulier(i, true);
             for (int i = 0; i < 3; ++i) s.pluriels.ChangeParticulier(i, true);
             // TABLEAU 3 comes out between the fifth and sixth special cases of natures, not after
             // them all, so the expected text depends on that place.
             s.natures.ChangeNumTableau("3");
             // Ticks 0, 4, up to 76 make twenty rubrics, too many for one RUBRIQUES entry. The
             // list is split, and the last entry carries the remaining three.
             for (int i = 0; i < 20; ++i) s.rubriques.ChangeCoche(i * 4, true);
         },
         "PHILOSOPHIE \";\r\n\tRUBRIQUES \"PHYSIOLOGIE, PSYCHOLOGIE, SENEGAL \";\r\n\tSANS RUBRIQUE;\r\n\t2 RUBRIQUES;\r\n\t3 RUBRIQUES;\r\n\tLETTRINE;\r\n\tEXPRESSION;\r\n\tGRAPHIES MULTIPLES;\r\n"
         "\tDEFINITIONS MULTIPLES;\r\n\tPHONETIQUE SPECIALE;\r\n\tVERBE DEFECTIF AVEC TABLEAU;\r\n"
         "\tVERBE DEFECTIF AVEC FORMES ADMISES;\r\n\tVERBE DEFECTIF INFINITIF;\r\n\tVERBE PPI AVEC FEMININ;\r\n"
         "\t2 TABLEAUX;\r\n\tTABLEAU 3;\r\n\tSANS NATURE OU DEFINITION;\r\n\tPLUSIEURS NATURES;\r\n"
         "\tINVARIABLE AVEC BUTOIR;\r\n\tINVARIABLE PAR NATURE;\r\n\tINVARIABLE MAIS -S POSSIBLE;\r\n}"},
        {"lettres obligatoires au plus long", [](auto& f, auto&) { f.lettresObligatoires = std::string(rech::kLongueurMaxLettresObligatoires, 'E'); },
         "\tLETTRES OBLIGATOIRES \"EEEE"},
        {"tableau 0", [](auto& f, auto&) { f.selecteurs.natures.ChangeNumTableau("0"); }, "", "DEF\r\n{"},
    };
    for (const Cas& c : cas) {
        // Form and options are rebuilt for each case, so nothing one case ticks can reach the
        // next.
        rech::FormulaireRecherche f;
        rech::ReglagesOrmaquine o;
        c.prepare(f, o);
        const std::string t = rech::TraduitFormulaire(f, o);
        EXPECT_NE(t.find(c.attendu), std::string::npos) << c.nom << "\n" << t;
        if (!c.absent.empty()) {
            EXPECT_EQ(t.find(c.absent), std::string::npos) << c.nom << "\n" << t;
        }
        // Every text the form writes is read by the query language without an error.
        auto etat = std::make_unique<ormaquine::EtatRequete>();
        EXPECT_EQ(ormaquine::AnalyseRequete(*etat, t), ormaquine::kAnalyseAcceptee) << c.nom << ": " << etat->MessageAnalyse;
        // Checked apart from the return value, since the state reports errors of the sub-language
        // in a flag of its own.
        EXPECT_FALSE(etat->ErreurSousLangage) << c.nom << ": " << etat->MessageErreur;
        // The language reads every ticked rubric, however many entries hold them.
        EXPECT_EQ(etat->RubriquesDemandees.size(), static_cast<size_t>(f.selecteurs.rubriques.NbCoches())) << c.nom;
        essais::ExecuteSiListe(t, c.nom);
    }
}

TEST(RequetesRapides, ChaqueTexteEstLuEtExecute) {
    rech::ReglagesOrmaquine o;
    // The cast from int relies on the buttons being numbered from 0 without gaps up to
    // kNbBoutonsRapides. A button added within that count is covered with no change here.
    for (int b = 0; b < rech::kNbBoutonsRapides; ++b) {
        for (const char* mot : {"EIORSTUV", "OSE.", "PORES"}) {
            // The ENTREE flag is set for button 3 alone, so the query language reads texts both
            // with and without that line.
            const std::string t = rech::TexteRequeteRapide(static_cast<rech::BoutonRapide>(b), Saisie(mot, 0, b == 3), o);
            auto etat = std::make_unique<ormaquine::EtatRequete>();
            // An ASSERT: a rejected text leaves no state worth checking, so the test stops at the
            // first one, whereas the form test goes on to its next case.
            ASSERT_EQ(ormaquine::AnalyseRequete(*etat, t), ormaquine::kAnalyseAcceptee) << t << etat->MessageAnalyse;
            EXPECT_FALSE(etat->ErreurSousLangage) << t << etat->MessageErreur;
            // The tab name read back from the DST block is what marks the answers as those of a
            // quick button; the form writes REPONSES instead.
            EXPECT_EQ(etat->Onglet, "RAPIDE");
            essais::ExecuteSiListe(t, mot);
        }
    }
    // The reset template has a MOT block with nothing but a tab in it, so this also checks that an
    // empty block is accepted.
    for (const std::string& t : {rech::TexteRequeteInitiale(), rech::TexteRequeteReinitialisee()}) {
        auto etat = std::make_unique<ormaquine::EtatRequete>();
        EXPECT_EQ(ormaquine::AnalyseRequete(*etat, t), ormaquine::kAnalyseAcceptee) << t << etat->MessageAnalyse;
    }
    essais::ExecuteSiListe(rech::TexteRequeteInitiale(), "initiale");
}

}  // namespace

namespace {

TEST(RolesDesBoutons, TextesEtNavigation) {
    const auto anagrammes = rech::TexteRoleBouton(rech::BoutonRapide::Anagrammes);
    // An ASSERT, because entries 0 and 6 are read just below and a shorter list would be indexed
    // past its end.
    ASSERT_EQ(anagrammes.size(), 9u);
    EXPECT_EQ(anagrammes[0].texte, "Anagrammes :");
    EXPECT_EQ(anagrammes[0].style, rech::StyleRole::Gras);
    EXPECT_EQ(anagrammes[6].texte, "OUVRÎTES");
    // The role text is a sequence of pieces, each with one style, so a change of style inside a
    // sentence starts a new piece. The counts below therefore move when either wording or emphasis
    // is split differently.
    EXPECT_EQ(anagrammes[6].style, rech::StyleRole::GrasItalique);
    EXPECT_EQ(rech::TexteRoleBouton(rech::BoutonRapide::PlusNLettres).size(), 22u);
    EXPECT_EQ(rech::TexteRoleBouton(rech::BoutonRapide::MotLePlusLong).size(), 23u);
    EXPECT_EQ(rech::TexteRoleBouton(rech::BoutonRapide::Plus1Lettre).size(), 13u);
    // Navigation wraps at both ends of the seven buttons: 6 + 1 returns to 0 and 0 - 1 goes to 6.
    EXPECT_EQ(rech::BoutonSuivant(6, 1), 0);
    EXPECT_EQ(rech::BoutonSuivant(0, -1), 6);
    EXPECT_TRUE(rech::CaractereRapideAccepte('.'));
    EXPECT_TRUE(rech::CaractereRapideAccepte('a'));
    EXPECT_FALSE(rech::CaractereRapideAccepte('?'));
    // This byte is negative where char is signed, so the refusal must not depend on comparing it
    // as a positive code.
    EXPECT_FALSE(rech::CaractereRapideAccepte('\xE9'));
    EXPECT_FALSE(rech::CaractereRapideAccepte(' '));
}

}  // namespace
