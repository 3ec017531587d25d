/*
 * Checks how lists of French vocabulary names become numeric codes, and how accents are taken off
 * text. The conversion tests go through one helper, which fills a fresh query state, runs the
 * converter for the chosen vocabulary and hands back count, codes and message. Other tests call
 * the single-name look-ups and the accent removal directly. Text is UTF-8 in the tables here and
 * Windows-1252 in the code under test, so it is converted on the way in and again on the way out.
 */
#include "ormaquine/listes/vocabulaires.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ormaquine/listes/accents.h"
#include "plateforme/cp1252.h"

using namespace ormaquine;

namespace {

// Selects the name list, converter and code array together in the helper below. Feminins is the
// final else of each choice there, so a value added here without a new branch would be handled as
// Feminins.
enum Vocabulaire { Rubriques, Natures, Pluriels, Feminins };

// Converts a name list given in UTF-8; returns the count and the codes as "c1,c2,...".
std::string Convertit(Vocabulaire v, const std::vector<const char*>& noms, int32_t* nb = nullptr,
                      std::string* message = nullptr) {
    auto e = std::make_unique<EtatRequete>();
    std::vector<std::string>& liste = v == Rubriques ? e->RubriquesDemandees
                                      : v == Natures ? e->NaturesDemandees
                                      : v == Pluriels ? e->PlurielsDemandes
                                                      : e->FemininsDemandes;
    for (const char* n : noms) liste.push_back(plateforme::DepuisUtf8(n));
    std::string m;
    const int32_t r = v == Rubriques  ? ConvertitRubriques(*e, m)
                      : v == Natures  ? ConvertitNatures(*e, m)
                      : v == Pluriels ? ConvertitPluriels(*e, m)
                                      : ConvertitFeminins(*e, m);
    if (nb) *nb = r;
    if (message) *message = plateforme::VersUtf8(m);
    // Copying into a vector gives the four branches one common type.
    const auto& codes = v == Rubriques ? std::vector<int32_t>(e->CodesRubriques.begin(), e->CodesRubriques.end())
                        : v == Natures ? std::vector<int32_t>(e->CodesNatures.begin(), e->CodesNatures.end())
                        : v == Pluriels ? std::vector<int32_t>(e->CodesPluriels.begin(), e->CodesPluriels.end())
                                        : std::vector<int32_t>(e->CodesFeminins.begin(), e->CodesFeminins.end());
    std::string s;
    // Only the first r codes are read. A refused name gives r = -1, so the loop does not run and
    // the result is empty.
    for (int32_t i = 0; i < r; ++i) s += (i ? "," : "") + std::to_string(codes[i]);
    return s;
}

}  // namespace

TEST(Vocabulaires, Conversions) {
    // Codes come out in order of first appearance, without repeats: NM, NF, NM gives 17,15. Case
    // and accents do not matter, and a short and a full form can share a code: BOT and BOTANIQUE
    // give a single 18.
    const struct {
        Vocabulaire vocabulaire;
        std::vector<const char*> noms;
        const char* codes;
    } cas[] = {
        {Natures, {"NM", "NF", "NM"}, "17,15"},
        {Natures, {"vdef", "Adj", "v"}, "29,1,28"},
        {Rubriques, {"BOT", "BOTANIQUE"}, "18"},
        {Rubriques, {"Ironique"}, "86"},
        {Rubriques, {"Aéronautique", "AERONAUTIQUE", "zoologie"}, "1,85"},
        {Rubriques, {"CHEMINSDEFER", "Médiéval", "suisse"}, "21,53,39"},
        {Pluriels, {"-AL-AUX", "UNIQUE"}, "7,25"},
        {Pluriels, {"-s-x"}, "23"},
        {Feminins, {"-eur-euse-erESSE", "Unique"}, "8,33"},
        {Feminins, {}, ""},
        // At most ten codes (twenty rubrics); the later ones are ignored.
        {Feminins, {"-AIN-INE", "-C-CHE", "-C-CQUE", "-CQUE", "-EAU-ELLE", "-EAU-EL-ELLE", "-EUR-EUSE",
                    "-EUR-EUSE-ERESSE", "-EUR-EUSE-RICE", "-EUR-RESSE", "-EUR-RICE"},
         "1,2,3,4,5,6,7,8,9,10"},
        {Rubriques, {"AERON", "AFR", "AGR", "ANAT", "ANC", "ANTHR", "ANTIQ", "ANTIQGR", "ANTIQROM", "ARB",
                     "ARCH", "ARCHEOL", "ARG", "ASTR", "BELG", "BIOCHIM", "BIOL", "BOT", "BXARTS", "CAM",
                     "CHDEF", "CHIM", "CHIR", "CHOR", "CIN"},
         "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20"},
    };
    for (const auto& c : cas) {
        // Neither this start value nor the -1 of a refused name passes the check for a count of at
        // least 0.
        int32_t nb = -9;
        std::string message;
        // An empty name list is one of the cases, so noms[0] is read only when there is one.
        EXPECT_EQ(Convertit(c.vocabulaire, c.noms, &nb, &message), c.codes) << (c.noms.empty() ? "" : c.noms[0]);
        EXPECT_GE(nb, 0);
        EXPECT_TRUE(message.empty());
    }
}

TEST(Vocabulaires, UnNomInconnuArreteLaConversion) {
    // The message quotes the name as it was typed, with its case and accents.
    const struct {
        Vocabulaire vocabulaire;
        const char* nom;
        const char* message;
    } cas[] = {
        {Natures, "NOM", "La nature \"NOM\" n'existe pas."},
        {Rubriques, "Cuisine", "La rubrique \"Cuisine\" n'existe pas."},
        {Pluriels, "-AUX", "Le pluriel \"-AUX\" n'existe pas."},
        {Feminins, "-é", "Le féminin \"-é\" n'existe pas."},
    };
    for (const auto& c : cas) {
        int32_t nb = 0;
        std::string message;
        Convertit(c.vocabulaire, {c.nom}, &nb, &message);
        EXPECT_EQ(nb, -1) << c.nom;
        EXPECT_EQ(message, c.message);
    }
}

TEST(Vocabulaires, RechercheDirecte) {
    EXPECT_EQ(CodeNature("ADJ"), 1);
    EXPECT_EQ(CodeNature("VDEF"), 29);
    EXPECT_EQ(CodeNature("adj"), 0);  // the bare look-up takes the name as given
    EXPECT_EQ(CodePluriel("-X"), 24);
    EXPECT_EQ(CodeFeminin("-TE"), 32);
    EXPECT_EQ(CodeRubrique("ZOOLOGIE"), 85);
    // The short form gives the same 86 that the conversion expects for "Ironique".
    EXPECT_EQ(CodeRubrique("IRON"), 86);
    EXPECT_EQ(CodeRubrique(""), 0);
}

TEST(Accents, EnleveAccents) {
    std::string t = plateforme::DepuisUtf8("ÀÁÂÃÄÅàáâãäå Çç ÈÉÊËèéêë ÌÍÎÏìíîï Ññ ÒÓÔÖòóôö ÙÚÛÜùúûü ÆŒæœ Õõ Ýýÿ e");
    EnleveAccents(t);
    // Accented small letters become plain capitals, while an unaccented "e" stays small. Æ and Œ
    // turn into æ and œ, and Õ, õ, Ý, ý and ÿ are left alone.
    EXPECT_EQ(plateforme::VersUtf8(t), "AAAAAAAAAAAA CC EEEEEEEE IIIIIIII NN OOOOOOOO UUUUUUUU æœæœ Õõ Ýýÿ e");
    std::string vide;
    EnleveAccents(vide);
    EXPECT_TRUE(vide.empty());
    // Windows-1252 bytes for "Été", changed in place through the char pointer overload.
    char c[] = "\xC9t\xE9";
    EnleveAccents(c);
    EXPECT_STREQ(c, "EtE");
    // The cast selects the char pointer overload, which must accept null.
    EnleveAccents(static_cast<char*>(nullptr));
}
