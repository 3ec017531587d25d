// The criteria summary of the search form, from a table of form states.
#include <gtest/gtest.h>

#include <functional>

#include "ormaquine/recherche/resume.h"

namespace rech = ormaquine::recherche;

namespace {

// Runs rech::TexteResume over a table of form states and compares the whole summary, line order
// and CR LF ends included. Each case's prepare function changes a form and settings that are
// otherwise at their defaults, then the text is built from both. The cases go from the default
// lines through lengths, letters, structures, variants, definition text, selectors and grouping to
// entries that Windows-1252 cannot hold. The constant below is the notice expected after a field
// refused because of Ω.
const std::string kRefusOmega = " (refusé : le caractère « Ω » n'existe pas dans le jeu Windows-1252 des requêtes)";

TEST(Resume, TexteSelonLEtatDuFormulaire) {
    // The two lines of an untouched form in simple mode. Cases that leave the list and the lengths
    // alone put their own lines after these, so a change to the default lengths shows in many
    // cases at once.
    const std::string defaut = "- Dictionnaire LXD 8 complet\r\n- De 2 à 15 lettres\r\n";
    struct Cas {
        const char* nom;
        std::function<void(rech::FormulaireRecherche&, rech::ReglagesOrmaquine&)> prepare;
        std::string attendu;  // the whole text, or the lines after the two default lines when it starts with '+'
    };
    // Puts one criterion in the first variant of the advanced form, where the single text carries
    // position, count and letters together, as in "2,1,E". The length is emptied so that no length
    // line appears, which is why these cases start from D and not from defaut.
    auto avance = [](rech::FormulaireRecherche& f, int genre, std::string champ) {
        f.modeSimple = false;
        f.lgAvance.clear();
        f.variantes[0] = {genre, std::move(champ), ""};
    };
    const std::string D = "- Dictionnaire LXD 8 complet\r\n";
    // Some expected texts follow from a small count. lgMin and lgMax hold two less than the length
    // shown: 5 gives "7 lettres". A "+" in lettresParmi stands for the mandatory letters: ST with
    // "+RE" gives STRE. A negative insertion position counts from the end of the word, -1 being
    // after the last letter, so -3 falls before the last 2 letters. A replacement lacking its
    // second part gives no line, in the simple form as in the advanced one.
    const std::vector<Cas> cas = {
        {"défaut", [](auto&, auto&) {}, defaut},
        {"sans tirage", [](auto&, auto& o) { o.colTirage = false; }, defaut + "(Options: Afficher Mot, Longueur, Entrée, Définition)\r\n"},
        {"aucune colonne", [](auto&, auto& o) { o.colMot = o.colLg = o.colTirage = o.colEntree = o.colDef = false; }, defaut + "(Options: Afficher )\r\n"},
        {"longueur 7", [](auto& f, auto&) { f.lgMin = f.lgMax = 5; }, D + "- Longueur : 7 lettres\r\n"},
        {"avancé <8", [](auto& f, auto&) { f.modeSimple = false; f.lgAvance = "<8"; }, D + "- Longueur : <8\r\n"},
        {"avancé vide", [](auto& f, auto&) { f.modeSimple = false; }, D},
        {"parmi +", [](auto& f, auto&) { f.lettresObligatoires = "ST"; f.lettresParmi = "+RE"; },
         defaut + "- Lettres obligatoires : ST\r\n- Lettres parmi : STRE\r\n"},
        {"parmi + seul", [](auto& f, auto&) { f.lettresObligatoires = "ST"; f.lettresParmi = "+"; },
         defaut + "- Lettres obligatoires : ST\r\n- Lettres parmi : ST\r\n"},
        {"palindromes", [](auto& f, auto&) { f.structures[0] = {rech::kPalindrome, ""}; f.structures[2] = {rech::kPalindrome, ""}; f.structures[1].texte = "DE"; },
         defaut + "- Est un palindrome\r\n- Contient : DE\r\n- Est un palindrome\r\n"},
        {"squelette avancé", [](auto& f, auto&) { f.modeSimple = false; f.lgAvance = "5"; f.structures[1].texte = "-*QU*"; },
         D + "- Longueur : 5\r\n- Squelette : -*QU*\r\n"},
        {"remplacer simple", [](auto& f, auto&) { f.variantes[0] = {rech::kPouvoirRemplacer, "A", "E"}; f.variantes[1] = {rech::kNePasRemplacer, "A", ""}; },
         defaut + "- Pouvoir remplacer : A par E\r\n"},
        {"anacyclique simple", [](auto& f, auto&) { f.variantes[2] = {rech::kAnacyclique, "", ""}; }, defaut + "- Est un anacyclique.\r\n"},
        {"anacyclique avancé", [&](auto& f, auto&) { avance(f, rech::kAnacyclique, ""); }, D + "- Est un anacyclique\r\n"},
        {"insérer -3,S", [&](auto& f, auto&) { avance(f, rech::kPouvoirInserer, "-3,S"); }, D + "- Pouvoir insérer : S avant les 2 dernières lettres\r\n"},
        {"insérer 2,[AE]", [&](auto& f, auto&) { avance(f, rech::kPouvoirInserer, "2,[AE]"); },
         D + "- Pouvoir insérer : l'expression [AE] avant la 2ème lettre\r\n"},
        {"insérer 1,S", [&](auto& f, auto&) { avance(f, rech::kNePasInserer, "1,S"); }, D + "- Ne pas pouvoir insérer : S avant la 1ère lettre\r\n"},
        {"insérer -1,S", [&](auto& f, auto&) { avance(f, rech::kPouvoirInserer, "-1,S"); }, D + "- Pouvoir insérer : S après la dernière lettre\r\n"},
        {"insérer S", [&](auto& f, auto&) { avance(f, rech::kPouvoirInserer, "S"); }, D + "- Pouvoir insérer : S à une position quelconque\r\n"},
        {"supprimer 3,2", [&](auto& f, auto&) { avance(f, rech::kPouvoirSupprimer, "3,2"); },
         D + "- Pouvoir supprimer : 2 lettres à partir de la position 3\r\n"},
        {"supprimer -2", [&](auto& f, auto&) { avance(f, rech::kPouvoirSupprimer, "-2"); }, D + "- Pouvoir supprimer : les 2 dernières lettres\r\n"},
        {"supprimer 02", [&](auto& f, auto&) { avance(f, rech::kPouvoirSupprimer, "02"); }, D + "- Pouvoir supprimer : les 02 premières lettres\r\n"},
        {"remplacer 2,1,E", [&](auto& f, auto&) { avance(f, rech::kPouvoirRemplacer, "2,1,E"); },
         D + "- Pouvoir remplacer : 1 lettre à partir de la position 2 par E\r\n"},
        {"remplacer -1,[AE]", [&](auto& f, auto&) { avance(f, rech::kPouvoirRemplacer, "-1,[AE]"); },
         D + "- Pouvoir remplacer : la dernière lettre par l'expression [AE]\r\n"},
        {"remplacer A,B", [&](auto& f, auto&) { avance(f, rech::kNePasRemplacer, "A,B"); }, D + "- Ne pas pouvoir remplacer : A par B\r\n"},
        {"remplacer A", [&](auto& f, auto&) { avance(f, rech::kPouvoirRemplacer, "A"); }, D},
        {"préfixe RE", [&](auto& f, auto&) { avance(f, rech::kAdmetPrefixe, "RE"); }, D + "- Admet le préfixe : RE\r\n"},
        {"préfixe [AE]B", [&](auto& f, auto&) { avance(f, rech::kAdmetPrefixe, "[AE]B"); }, D + "- Admet un préfixe de la forme [AE]B\r\n"},
        {"suffixe négatif", [&](auto& f, auto&) { avance(f, rech::kNAdmetPasSuffixe, "?S"); }, D + "- N'admet pas de suffixe de la forme ?S\r\n"},
        {"définition trois blocs", [](auto& f, auto& o) { f.contientTexte = "chat chien & noir & blanc"; o.recDefEntier = o.recDefAccents = false; },
         defaut + "- Définition contient : (chat OU chien) ET (noir) ET (blanc)\r\n(Options : ne pas tenir compte des accents)\r\n"},
        {"définition options", [](auto& f, auto&) { f.contientTexte = "chat"; },
         defaut + "- Définition contient : chat\r\n(Options : recherche sur mot ENTIER uniquement)\r\n(Options : prendre en compte les ACCENTS)\r\n"},
        {"phonétique refusée", [](auto& f, auto&) {
             // The value 1 turns the heading from "Définition contient" to "Phonétique contient".
             f.texteDans = 1;
             // Twenty-one "a & " and the final "b" make 22 blocks joined by "&". The expected
             // summary keeps the heading but leaves the text after it empty, and the option lines
             // of a definition search do not follow.
             for (int i = 0; i < 21; ++i) f.contientTexte += "a & ";
             f.contientTexte += "b";
         },
         defaut + "- Phonétique contient : \r\n"},
        {"sélecteurs", [](auto& f, auto&) {
             // ChangeCoche and ChangeParticulier number two separate sets: here 0 gives
             // Aéronautique in the first and 3 gives Lettrine in the second. In the summary the
             // ticked items come before the particular ones.
             f.selecteurs.rubriques.ChangeCoche(0, true);
             f.selecteurs.rubriques.ChangeParticulier(3, true);
             f.selecteurs.natures.ChangeCoche(9, true);
             // The table number gets its own Nature line, between the ticked natures and the
             // particular ones.
             f.selecteurs.natures.ChangeNumTableau("12");
             f.selecteurs.natures.ChangeParticulier(6, true);
             f.selecteurs.feminins.ChangeCoche(0, true);
             f.selecteurs.pluriels.ChangeParticulier(1, true);
             // Printed after all the selector lines, whatever the order of the calls above.
             f.entree = true;
         },
         defaut + "- Rubrique : Aéronautique\r\n- Rubrique : Lettrine\r\n- Nature : Article\r\n"
                  "- Nature : Tableau de conjugaison n°12\r\n- Nature : Mot à plusieurs natures\r\n- Féminin : -AIN, INE\r\n"
                  "- Pluriel : Mots inv. par nature (adv., loc., etc.)\r\n- Ne chercher que les entrées\r\n"},
        {"regrouper", [](auto& f, auto&) { f.regrouper = true; }, defaut + "- Regrouper selon la même entrée\r\n"},
        {"regrouper auto", [](auto&, auto& o) { o.regrouperAuto = true; }, defaut + "(Option: Regrouper automatiquement)\r\n"},
        // A field holding a character Windows-1252 lacks: its form text holds '?' in its place (as
        // the window reads it), the summary shows what was typed and that the search refuses it.
        {"hors Windows-1252 : lettres", [](auto& f, auto&) {
             f.lettresObligatoires = "?MEGA";
             // The typed text is kept as UTF-8 under the number of its field, beside the form text
             // with its "?".
             f.saisiesHorsWindows1252[rech::kChampLO] = "ΩMEGA";
             // The "+" brings in the mandatory letters as they were typed, so this line reads
             // ΩMEGARE and repeats the notice, although nothing was recorded for this field
             // itself.
             f.lettresParmi = "+RE";
         },
         defaut + "- Lettres obligatoires : ΩMEGA" + kRefusOmega + "\r\n- Lettres parmi : ΩMEGARE" + kRefusOmega + "\r\n"},
        {"hors Windows-1252 : structure et variante", [](auto& f, auto&) {
             f.structures[0].texte = "?E";
             // The literal is cut before E because E is a hexadecimal digit: written in one piece,
             // the escape would run on as \x81E. The two bytes are the combining acute accent,
             // which cannot be shown alone between quotes, so the notice gives its code, U+0301.
             f.saisiesHorsWindows1252[rech::kChampStructure1] = "e\xCC\x81" "E";
             f.variantes[0] = {rech::kPouvoirRemplacer, "A", "?"};
             // Only the second text of the replacement is recorded here. The first is still read
             // from the form, and the notice ends the line after both. The character takes four
             // bytes in UTF-8 and must be quoted whole.
             f.saisiesHorsWindows1252[rech::kChampVarianteB1] = "😀";
         },
         defaut + "- Commence par : e\xCC\x81" "E (refusé : le caractère invisible U+0301 n'existe pas dans le jeu Windows-1252 des "
                  "requêtes)\r\n- Pouvoir remplacer : A par 😀 (refusé : le caractère « 😀 » n'existe pas dans le jeu Windows-1252 "
                  "des requêtes)\r\n"},
        // In the advanced form the field is not read as a criterion ("?" would read as a pattern).
        {"hors Windows-1252 : variante avancée", [&](auto& f, auto&) {
             avance(f, rech::kAdmetPrefixe, "?A");
             f.saisiesHorsWindows1252[rech::kChampVariante1] = "ΩA";
         },
         D + "- Admet le préfixe : ΩA" + kRefusOmega + "\r\n"},
        {"hors Windows-1252 : définition", [](auto& f, auto&) {
             f.contientTexte = "?mega";
             // The notice belongs to the criterion line, so it must come before the two option
             // lines, which are still printed.
             f.saisiesHorsWindows1252[rech::kChampContientTexte] = "Ωmega";
         },
         defaut + "- Définition contient : Ωmega" + kRefusOmega +
             "\r\n(Options : recherche sur mot ENTIER uniquement)\r\n(Options : prendre en compte les ACCENTS)\r\n"},
    };
    for (const Cas& c : cas) {
        // New objects for each case, so that no criterion or setting passes from one row to the
        // next.
        rech::FormulaireRecherche f;
        rech::ReglagesOrmaquine o;
        c.prepare(f, o);
        // The case name is added to a failure, and the loop goes on with the other rows.
        EXPECT_EQ(rech::TexteResume(f, o), c.attendu) << c.nom;
        if (o.regrouperAuto) {
            // TexteResume also changes the form it is given: with automatic grouping on, it sets
            // regrouper. The case touches only the setting, so the value seen here comes from the
            // call.
            EXPECT_TRUE(f.regrouper);
        }
    }
}

}  // namespace
