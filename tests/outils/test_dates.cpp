/*
 * Checks the French date text and the version strings looked up by file path. The date tests go
 * from fixed moments with known texts, through fields no calendar allows, to the current local
 * time, all formatted by EcritLaDate into a buffer of kTailleTexteDate bytes. ChercheLaDate is
 * compared with EcritLaDate, so the fixed moments have to hold for the clock test to mean
 * anything. The version test needs real files on disk, since both the name and the presence of the
 * file decide the answer.
 */
#include "outils/dates.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "aides_essais.h"
#include "outils/ruriva.h"

namespace {

using essais::W;

// Takes a calendar year and a month from 1 to 12 and shifts them to the tm convention: 2015 and 1
// become 115 and 0. The weekday comes from a copy, because timegm may rewrite the other fields,
// and it works in UTC, so the time zone of the machine cannot move the day.
std::tm Moment(int annee, int mois, int jour, int heure, int minute) {
    std::tm t{};
    t.tm_year = annee - 1900;
    t.tm_mon = mois - 1;
    t.tm_mday = jour;
    t.tm_hour = heure;
    t.tm_min = minute;
    t.tm_isdst = -1;
    std::tm copie = t;
    ::timegm(&copie);  // fills the weekday
    t.tm_wday = copie.tm_wday;
    return t;
}

TEST(Dates, TexteFrancais) {
    struct Cas {
        std::tm moment;
        const char* texte;
    };
    for (const Cas& c : std::initializer_list<Cas>{
             {Moment(2015, 1, 5, 9, 5), "Lundi  5 janvier 2015 à 09:05"},
             {Moment(2014, 9, 24, 23, 59), "Mercredi 24 septembre 2014 à 23:59"},  // the longest text
             {Moment(2024, 2, 6, 0, 0), "Mardi  6 février 2024 à 00:00"},
             {Moment(2024, 3, 14, 12, 30), "Jeudi 14 mars 2024 à 12:30"},
             {Moment(2024, 4, 19, 8, 1), "Vendredi 19 avril 2024 à 08:01"},
             {Moment(2024, 5, 18, 8, 1), "Samedi 18 mai 2024 à 08:01"},
             {Moment(2024, 6, 30, 8, 1), "Dimanche 30 juin 2024 à 08:01"},
             {Moment(2024, 7, 1, 8, 1), "Lundi  1 juillet 2024 à 08:01"},
             {Moment(2024, 8, 15, 8, 1), "Jeudi 15 août 2024 à 08:01"},
             {Moment(2024, 10, 31, 8, 1), "Jeudi 31 octobre 2024 à 08:01"},
             {Moment(2024, 11, 11, 8, 1), "Lundi 11 novembre 2024 à 08:01"},
             {Moment(2024, 12, 25, 8, 1), "Mercredi 25 décembre 2024 à 08:01"}}) {
        // Filled with x so that a missing terminator shows up as extra characters in the
        // comparison.
        char out[dates::kTailleTexteDate + 8];
        std::memset(out, 'x', sizeof out);
        const std::string attendu = W(c.texte);
        EXPECT_EQ(dates::EcritLaDate(c.moment, out), static_cast<int>(attendu.size()));
        EXPECT_EQ(std::string(out), attendu);
    }
    char out[dates::kTailleTexteDate];
    // One-digit days are padded with a blank, and à counts as one byte: 5 for Lundi, 2 blanks,
    // then the rest up to 29. The returned length leaves out the terminator.
    EXPECT_EQ(dates::EcritLaDate(Moment(2015, 1, 5, 9, 5), out), 29);
    EXPECT_EQ(dates::EcritLaDate(Moment(2014, 9, 24, 23, 59), out), 34);
}

// A weekday of 9 and a month of -3 would read outside a table of names if used as indexes. The
// year is near the int limit: 2147483000 + 1900 is more than 2147483647, so adding 1900 as an int
// would overflow.
TEST(Dates, ChampsHorsLimitesRestentDansLeTampon) {
    std::tm t{};
    t.tm_wday = 9;
    t.tm_mon = -3;
    t.tm_mday = 12345;
    t.tm_hour = -7;
    t.tm_year = 2147483000;
    char out[dates::kTailleTexteDate + 4];
    std::memset(out, 0x55, sizeof out);
    const int n = dates::EcritLaDate(t, out);
    EXPECT_LT(n, static_cast<int>(dates::kTailleTexteDate));
    // The first byte after the announced size must keep its filling; an unknown weekday is written
    // as a question mark.
    EXPECT_EQ(out[dates::kTailleTexteDate], 0x55);
    EXPECT_EQ(std::string(out).substr(0, 2), "? ");
}

// The clock may pass to the next minute during the call, so it is read before and after, and
// either text is accepted.
TEST(Dates, HeureLocaleDuMoment) {
    char out[dates::kTailleTexteDate];
    const std::time_t avant = std::time(nullptr);
    const int n = ChercheLaDate(out);
    const std::time_t apres = std::time(nullptr);
    std::tm a{}, b{};
    ::localtime_r(&avant, &a);
    ::localtime_r(&apres, &b);
    char attenduAvant[dates::kTailleTexteDate], attenduApres[dates::kTailleTexteDate];
    dates::EcritLaDate(a, attenduAvant);
    dates::EcritLaDate(b, attenduApres);
    EXPECT_TRUE(std::string(out) == attenduAvant || std::string(out) == attenduApres) << out;
    EXPECT_EQ(n, static_cast<int>(std::strlen(out)));
}

TEST(Dates, VersionsDesFichiersDeLaSuite) {
    essais::DossierTemporaire d;
    // All the files have the same three bytes, so their content cannot be the source of the
    // version. A dotted number may follow libRuriva.so, but other trailing letters, as in
    // libRuriva.sox, make the name unknown.
    for (const char* nom : {"Zozodurad", "Pelorn", "libRuriva.so", "libRuriva.so.7", "Autre", "libRuriva.sox"})
        essais::EcritFichier(d / nom, {1, 2, 3});
    const std::string erreur = W("Erreur de n° de version");
    struct Cas {
        std::string fichier;
        bool connu;
    };
    for (const Cas& c : std::initializer_list<Cas>{{d / "Zozodurad", true},
                                                   {d / "Pelorn", true},
                                                   {d / "libRuriva.so", true},
                                                   {d / "libRuriva.so.7", true},
                                                   {d / "Autre", false},
                                                   {d / "libRuriva.sox", false},
                                                   {d / "Ormaquine", false},  // not there
                                                   {d.Chemin(), false},
                                                   {"", false}}) {
        EXPECT_EQ(NumVersion(c.fichier), c.connu ? std::string(KB_VERSION_ESSAI) : erreur) << c.fichier;
        // The .0 suffix is added to a version only; the error text is the same from both
        // functions.
        EXPECT_EQ(NumFiles(c.fichier), c.connu ? std::string(KB_VERSION_ESSAI) + ".0" : erreur) << c.fichier;
    }
}

}  // namespace
