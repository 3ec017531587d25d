/*
 * Prints the program's sheets, rankings and lists to PDF, reads the result back with the Poppler
 * command-line tools, and checks its text, its fonts or where its ink falls. Builders make a game
 * with names and scores set by formula; rankings are computed from it, and a drawing callback runs
 * inside DocumentImprime with the page and the print state. Text handed to the printouts is
 * Windows-1252, one byte a letter, while the text read back is UTF-8, so the two spell accents
 * differently. The PDF target is global: it is set before a document is built and cleared
 * afterwards.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFontDatabase>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QProcess>

#include <cctype>
#include <cmath>
#include <map>
#include <optional>

#include "arbitrage/impression/classement.h"
#include "arbitrage/impression/feuille.h"
#include "arbitrage/impression/listes.h"
#include "arbitrage/impression/partie_imprimee.h"
#include "arbitrage/impression/tops.h"
#include "arbitrage/impression/fenetres/page_qt.h"
#include "partie_essai.h"
#include "plateforme/qt/impression.h"
#include "plateforme/qt/textes.h"
#include "tests/plateforme/qt/aides_qt.h"

using namespace impression;
using namespace essais_impression;
using namespace parametres::champ;

namespace {

// Prints through the PDF printer, then reads the text back and renders the first page to PNG
// in the build folder (to look at).
std::string Pdf(const std::string& nom, bool paysage, const std::function<void(Page&, EtatImpression&)>& dessine) {
    // Only the text comes back to the caller; the PDF and the PNG stay under KB_CAPTURES with the
    // name `nom`, so two calls with the same name overwrite each other's files.
    essais_qt::Application();
    QDir().mkpath(KB_CAPTURES);
    const QString pdf = QString(KB_CAPTURES) + "/" + QString::fromStdString(nom) + ".pdf";
    // A leftover file would let a failed print pass with the text of an earlier run.
    QFile::remove(pdf);
    // The target has to be set before the document is built, and cleared after the print so that
    // later documents do not go to this file.
    plateforme::qt::FixeImpressionPdf(pdf);
    DocumentImprime doc(nom);
    EtatImpression etat;
    etat.texteDate = "Mardi  3 mars 2026 \xE0 20:15";
    etat.texteVersion = "7.0.0.1";
    doc.PageDocument().FixePaysage(paysage);
    // Measured after the orientation is set, since the metrics are taken from the page itself.
    etat.m = MesureMetriques(doc.PageDocument(), 8);
    // Pages count from 0, so 0 to 99 lets a printout of up to a hundred pages through whole.
    etat.premierePage = 0;
    etat.dernierePage = 99;
    const auto erreur = doc.Imprime([&](Page& page) { dessine(page, etat); });
    plateforme::qt::FixeImpressionPdf({});
    // The error text is streamed only when the check fails, which is when `erreur` holds one, so
    // the dereference does not meet an empty optional.
    EXPECT_FALSE(erreur.has_value()) << *erreur;
    // With -singlefile the image is named `nom`.png, without a page number. No check depends on
    // it, so the exit code is ignored.
    QProcess::execute("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", pdf,
                                   QString(KB_CAPTURES) + "/" + QString::fromStdString(nom)});
    QProcess texte;
    // The -layout option keeps the words of a printed row on one line, which LigneDe relies on;
    // the final dash sends the text to standard output.
    texte.start("pdftotext", {"-layout", pdf, "-"});
    texte.waitForFinished(30000);
    return QString::fromUtf8(texte.readAllStandardOutput()).toStdString();
}

// The tops of move `numero`: `n` placements of the rack EEL?NRS, four to a score, the word with
// its joker in lower case one time in three.
TopsCoup TopsEssai(int numero, int n) {
    TopsCoup tops;
    tops.numeroCoup = numero;
    tops.tirage = "EEL?NRS";
    tops.nbPlacements = n;
    for (int i = 0; i < n; ++i) {
        zozodurad::Solution s;
        // Columns step by 7 modulo 15: i = 0, 1, 2, 3 give 0, 7, 14, 6. As 7 and 15 share no
        // factor, fifteen placements in a row touch every column, and thanks to the alternating
        // direction no placement comes back before i = 30.
        s.ligne = static_cast<uint8_t>(i % 15);
        s.colonne = static_cast<uint8_t>((i * 7) % 15);
        s.direction = static_cast<uint8_t>(i % 2);
        // Integer division makes the steps: i = 0 to 3 score 98, 4 to 7 score 97, and with n = 312
        // the last four score 21.
        s.score = 98 - i / 4;
        tops.solutions.push_back(s);
        tops.mots.push_back(i % 3 ? "RELANCES" : "RELaNCES");
    }
    return tops;
}

}  // namespace

TEST(Pdf, FeuilleDArbitrage) {
    auto partie = PartieEssai(6, 20);
    // Non-zero entries in `decisions` and `modifies` put exceptional moves on two different
    // tables, so the sheet is not drawn from plain scores alone.
    partie->tables[1].decisions[3] = 12;
    partie->tables[2].modifies[4] = 1;
    for (bool paysage : {false, true}) {
        parametres::ParametresPartie p = parametres::ParametresParDefaut();
        // The orientation is held in two places, this byte and the page that Pdf turns, and both
        // get the same value.
        p.FixeOctet(kPaysage, paysage ? 1 : 0);
        p.FixeOctet(kFeuilleTirage, 1);
        p.FixeOctet(kFeuillePointsRevendiques, 1);
        const std::string t = Pdf(paysage ? "feuille_paysage" : "feuille", paysage, [&](Page& page, EtatImpression& e) {
            // The last argument restricts the sheet to the tables in dispute; false prints all the
            // tables.
            ImprimeFeuille(page, *partie, p, e, {"Partie du mardi", ""}, false);
        });
        EXPECT_NE(t.find("Cumul interm"), std::string::npos) << t;
        EXPECT_NE(t.find("CUMUL R"), std::string::npos);
        EXPECT_NE(t.find("apS"), std::string::npos);
        EXPECT_NE(t.find("Arbitre : DUPONT Jean"), std::string::npos);
        if (!paysage) {
            EXPECT_NE(t.find("JOUEUR 6"), std::string::npos);
        }
    }
}

namespace {

// The second game of a TRAP series of two games: 6 tables, 20 moves.
std::unique_ptr<zozodurad::Partie> Serie() {
    auto partie = PartieEssai(6, 20);
    partie->regles.type = zozodurad::TypePartie::Trap;
    // As this is the second game, one game is past, so only index 0 of the series arrays is
    // filled.
    partie->regles.numeroPartieSerie = 2;
    partie->regles.nbPartiesSerie = 2;
    partie->topsSerie[0] = 412;
    const char* noms[] = {"DUPONT Jean", "MARTIN-LEFEBVRE Marie-Christine", "DURAND Paul", "PETIT \xC9lodie",
                          "BERNARD Luc", "ROBERT Anne"};
    for (int t = 0; t < 6; ++t) {
        // The size given to snprintf counts the closing zero: 61 leaves 60 characters, 6 just fits
        // "C0100" and 8 just fits seven licence digits.
        std::snprintf(partie->tables[t].nom, 61, "%s", noms[t]);
        // Scores fall by 7 a table, from 400 to 365, in step with ranks 1 to 6, and stay under the
        // first game's top of 412.
        partie->tables[t].scoresSerie[0] = 400 - 7 * t;
        partie->tables[t].rangsSerie[0] = t + 1;
        std::snprintf(partie->tables[t].club, 6, "C%04d", 100 + t);
        std::snprintf(partie->tables[t].federation, 3, "FR");
        std::snprintf(partie->tables[t].licence, 8, "%07d", 1234500 + t);
        std::snprintf(partie->tables[t].serie, 3, "%d", 1 + t % 4);
    }
    return partie;
}

// A plain byte search, so `s` must be UTF-8 like the text that Pdf returns.
bool Contient(const std::string& t, const char* s) { return t.find(s) != std::string::npos; }

}  // namespace

TEST(Pdf, ChaqueImpression) {
    auto partie = Serie();
    parametres::ParametresPartie p = parametres::ParametresParDefaut();
    p.FixeOctet(kImpressionGrille, 1);
    p.FixeOctet(kPlaceGrille, 1);
    p.FixeOctet(kIndicationSousTop, 0);
    p.FixeOctet(kImpressionAgrandie, 0);
    std::string t = Pdf("partie", false, [&](Page& page, EtatImpression& e) {
        // The literal is split after the degree sign because a hex escape takes in every hex digit
        // that follows it, and the 2 would become part of the escape.
        ImprimePartie(page, Classee(*partie), p, e, {"TRAP de Lyon (N\xB0" "2)", ""});
    });
    EXPECT_TRUE(Contient(t, "SOLUTION")) << t;
    // The letter played with a joker is printed in parentheses.
    EXPECT_TRUE(Contient(t, "S(A)LUER"));
    EXPECT_TRUE(Contient(t, "DUPONT Jean"));

    const TopsCoup tops = TopsEssai(20, 312);
    t = Pdf("tops", true, [&](Page& page, EtatImpression& e) { ImprimeTops(page, tops, e); });
    // Both literals give the same bytes when the compiler reads and writes UTF-8, and either one
    // is accepted.
    EXPECT_TRUE(Contient(t, "Coup N\u00b0 20. Tirage : EEL?NRS") || Contient(t, "Coup N° 20. Tirage : EEL?NRS")) << t;
    EXPECT_TRUE(Contient(t, "RELANCES"));

    for (bool cumul : {false, true}) {
        // The nine column bytes are cleared first, so that the order comes from the list below and
        // not from the defaults; eight columns are then switched on one after the other. The
        // ranking is prepared from `p`, so this has to come before ClassePuisPrepare.
        for (int c = 0; c < 9; ++c) p.FixeOctet(OctetOrdre(cumul, c), 0);
        for (int c : {kRang, kTable, kNom, kPoints, kPourcentage, kClub, kLicence, kSerie}) OrdreChamp(p, cumul, c, true);
        const Classement c = ClassePuisPrepare(*partie, p, cumul);
        const std::string titre = TitreClassement(*partie, c, {"TRAP de Lyon (N\xB0" "2)", ""});
        t = Pdf(cumul ? "classement_general" : "classement_partie", true, [&](Page& page, EtatImpression& e) {
            ImprimeClassement(page, *partie, p, e, c, titre);
        });
        EXPECT_TRUE(Contient(t, cumul ? "Classement g\xC3\xA9n\xC3\xA9ral apr\xC3\xA8s 2 parties du TRAP : TRAP de Lyon"
                                      : "Classement de la partie")) << t;
        EXPECT_TRUE(Contient(t, "MARTIN-LEFEBVRE Marie-Christine"));
        if (cumul) {
            EXPECT_TRUE(Contient(t, "Partie 2"));
        }
    }

    t = Pdf("inscriptions", false, [&](Page& page, EtatImpression& e) { ImprimeInscriptions(page, *partie, e, {}); });
    EXPECT_TRUE(Contient(t, "Liste des 6 joueurs inscrits"));
    // C0103 is the club of the table at index 3, from 100 + 3.
    EXPECT_TRUE(Contient(t, "C0103"));

    ClassementActuel ca;
    for (int i = 0; i < 6; ++i) ca.lignes.push_back(Format("%3d  %-30s %4d", i + 1, partie->tables[i].nom, 300 - i));
    t = Pdf("classement_actuel", false, [&](Page& page, EtatImpression& e) { ImprimeClassementActuel(page, *partie, ca, e); });
    EXPECT_TRUE(Contient(t, "Classement provisoire de vos 6 joueurs"));
}

// The printouts are drawn with Arial's metrics: Arial itself, else Liberation Sans (and Liberation
// Mono for Courier New) when installed, else whatever the system substitutes.
TEST(Pdf, PolicesAuxMetriquesDArial) {
    essais_qt::Application();
    // Works out the expected family from what is installed on the machine, so the test holds with
    // or without Arial; `memesMetriques` counts only when `famille` is missing.
    auto attendue = [](const char* famille, const char* memesMetriques) {
        if (QFontDatabase::hasFamily(famille)) return QString::fromLatin1(famille);
        return QString::fromLatin1(QFontDatabase::hasFamily(memesMetriques) ? memesMetriques : famille);
    };
    EXPECT_EQ(FamilleImprimee("Arial"), attendue("Arial", "Liberation Sans"));
    EXPECT_EQ(FamilleImprimee("Courier New"), attendue("Courier New", "Liberation Mono"));
    EXPECT_EQ(FamilleImprimee("Famille inconnue"), "Famille inconnue");
    // The rest searches the PDF for Liberation Sans, which is expected there only when it has
    // taken Arial's place.
    if (FamilleImprimee("Arial") != "Liberation Sans") GTEST_SKIP() << "Liberation Sans n'est pas install\xC3\xA9" "e";
    // The PDF carries that font.
    auto partie = PartieEssai(3, 2);
    Pdf("police", false, [&](Page& page, EtatImpression& e) { ImprimeInscriptions(page, *partie, e, {"Police", ""}); });
    QProcess polices;
    polices.start("pdffonts", {QString(KB_CAPTURES) + "/police.pdf"});
    polices.waitForFinished(30000);
    // Font names inside a PDF carry no spaces, hence LiberationSans in one word; a subset prefix
    // in front of it does not disturb the search.
    EXPECT_TRUE(polices.readAllStandardOutput().contains("LiberationSans")) << "pdffonts";
}

namespace {

// The third game of a TRAP series: 16 tables, 22 moves, with the hard cases of a real room: a
// vacant table, names of 42 characters, accents, a table in dispute, and clubs with their
// federation. `paires`: the same game played in pairs.
std::unique_ptr<zozodurad::Partie> GrandeSerie(bool paires) {
    // Index 4 is the vacant table, index 9 the one in dispute, and index 3 has a decision on its
    // sixth move. Two games are past, so indexes 0 and 1 of the series arrays are filled.
    auto partie = PartieEssai(16, 22);
    partie->regles.type = zozodurad::TypePartie::Trap;
    partie->regles.numeroPartieSerie = 3;
    partie->regles.nbPartiesSerie = 3;
    partie->regles.partiePaires = paires ? 1 : 0;
    partie->topsSerie[0] = 912;
    partie->topsSerie[1] = 887;
    const char* noms[] = {"DUPONT Jean", "MARTIN-LEFEBVRE DE LA TOUR Marie-Christine", "DURAND Paul",
                          "\xC9TIENNE L\xE9" "a", "--table vide--", "ZOLA \xC9mile", "O'NEILL \xC6lis",
                          "BERNARD Luc", "ROBERT Anne", "PETIT \xC9lodie", "LEMA\xCETRE Fran\xE7ois",
                          "DE SAINT-EXUP\xC9RY-VILLENEUVE Jean-Baptiste", "NDIAYE Awa", "M\xDCLLER Hans",
                          "FABRE C\xE9line", "GARNIER No\xEBl"};
    for (int t = 0; t < 16; ++t) {
        zozodurad::Joueur& j = partie->tables[t];
        std::snprintf(j.nom, sizeof j.nom, "%s", noms[t]);
        // Partners are taken from the other end of the list: table 0 plays with noms[15], GARNIER
        // Noël.
        if (paires && t != 4) std::snprintf(j.nomPartenaire, sizeof j.nomPartenaire, "%s", noms[15 - t]);
        if (t == 4) {
            // A value of -1 marks a move or a past game without a score, as distinct from a score
            // of 0. The `continue` also skips the club, licence and series that the other tables
            // receive.
            for (int m = 0; m < 22; ++m) j.points[m] = j.cumuls[m] = -1;
            for (int g = 0; g < 2; ++g) j.scoresSerie[g] = -1;
            continue;
        }
        for (int g = 0; g < 2; ++g) {
            // Table 0 gets 880 and 875, table 15 gets 745 and 740: all below the tops of 912 and
            // 887, and falling in the same order as the ranks.
            j.scoresSerie[g] = 880 - 9 * t - 5 * g;
            j.rangsSerie[g] = t + 1;
        }
        std::snprintf(j.club, 6, "C%04d", 100 + t);
        std::snprintf(j.federation, 3, "FR");
        std::snprintf(j.licence, 8, "%07d", 1234500 + t);
        // Two characters and the closing zero fill the three bytes exactly: t = 5 gives "2C".
        std::snprintf(j.serie, 3, "%d%c", 1 + t % 4, 'A' + t % 3);
        if (paires) {
            std::snprintf(j.clubPartenaire, 6, "B%04d", 200 + t);
            std::snprintf(j.federationPartenaire, 3, "BE");
            std::snprintf(j.licencePartenaire, 8, "%07d", 5100000 + t);
            std::snprintf(j.seriePartenaire, 3, "%d", 2 + t % 3);
        }
    }
    partie->tables[9].litige = 1;
    partie->tables[3].decisions[5] = 12;
    return partie;
}

// Every page of a printout through the PDF printer, each rendered to PNG (to look at); the
// text read back.
std::string PdfComplet(const std::string& nom, bool paysage, const std::function<void(Page&, EtatImpression&)>& dessine) {
    const std::string t = Pdf(nom, paysage, dessine);
    const QString pdf = QString(KB_CAPTURES) + "/" + QString::fromStdString(nom) + ".pdf";
    // Pdf has already written `nom`.png for page one; the _page ending keeps the numbered images
    // apart from it.
    QProcess::execute("pdftoppm", {"-png", "-r", "70", pdf, QString(KB_CAPTURES) + "/" + QString::fromStdString(nom) + "_page"});
    return t;
}

// The line of the printed text that holds `morceau`.
std::string LigneDe(const std::string& t, const std::string& morceau) {
    const size_t p = t.find(morceau);
    // A missing piece gives an empty line, so a caller that then looks for something in it fails
    // there.
    if (p == std::string::npos) return {};
    const size_t debut = t.rfind('\n', p);
    // In "ab\ncd\n" with "d" found at 4, the newline before is at 2, so 5 - 3 = 2 characters from
    // position 3 give "cd". On the first line no newline comes before and the cut starts at 0; on
    // a last line without a newline the length is huge and substr clips it to the end.
    return t.substr(debut == std::string::npos ? 0 : debut + 1, t.find('\n', p) - (debut == std::string::npos ? 0 : debut + 1));
}

}  // namespace

// The printouts of a realistic series game, read back from the PDF: the general ranking's table
// column names the leader's next table 1, its club and licence columns stay apart, and every
// game block is headed inside its own rules.
TEST(Pdf, GrandeSerieCasDifficiles) {
    for (bool paires : {false, true}) {
        SCOPED_TRACE(paires ? "paires" : "individuel");
        auto partie = GrandeSerie(paires);
        const std::string suffixe = paires ? "_paires" : "";
        parametres::ParametresPartie p = parametres::ParametresParDefaut();
        p.FixeOctet(kImpressionAgrandie, 0);
        for (bool cumul : {false, true}) {
            for (int c = 0; c < 9; ++c) p.FixeOctet(OctetOrdre(cumul, c), 0);
            for (int c : {kRang, kTable, kNom, kPoints, kPourcentage, kClub, kLicence, kSerie}) OrdreChamp(p, cumul, c, true);
            const Classement c = ClassePuisPrepare(*partie, p, cumul);
            const std::string titre = TitreClassement(*partie, c, {"Open de mai (N\xB0" "3)", ""});
            for (bool paysage : {false, true}) {
                // The name tells ranking, orientation and pairs apart, since each print writes its
                // files under it and would otherwise overwrite the one before.
                const std::string nom = std::string(cumul ? "serie_general" : "serie_partie") + (paysage ? "_paysage" : "") + suffixe;
                const std::string t = PdfComplet(nom, paysage, [&](Page& page, EtatImpression& e) {
                    ImprimeClassement(page, *partie, p, e, c, titre);
                });
                EXPECT_TRUE(Contient(t, "\xC3\x89TIENNE")) << nom;  // É read back as such
                // The checks below hold for the general ranking; the ranking of the single game is
                // tested for its accents alone.
                if (!cumul) continue;
                EXPECT_TRUE(Contient(t, "Classement g\xC3\xA9n\xC3\xA9ral apr\xC3\xA8s 3 parties du TRAP : Open de mai")) << t;
                // The leader (table index 0) sits at table 1 next game.
                const std::string leader = LigneDe(t, "DUPONT Jean");
                // The table number is printed with a dot, and the space before it in both patterns
                // keeps "11." from passing for "1.".
                EXPECT_TRUE(leader.find("    1.") != std::string::npos || leader.find(" 1. ") != std::string::npos) << leader;
                // C0100 and 1234500 are the club and licence of table 0; run together they would
                // mean that the two columns touch.
                EXPECT_FALSE(Contient(t, "C01001234500")) << nom;
                // A heading broken inside its word would be read back as "Par tie".
                EXPECT_FALSE(Contient(t, "Par tie")) << nom;
            }
        }
        // The byte follows the orientation passed to PdfComplet: 1 for this sheet, back to 0 for
        // the portrait one.
        p.FixeOctet(kPaysage, 1);
        const std::string f = PdfComplet("serie_feuille" + suffixe, true, [&](Page& page, EtatImpression& e) {
            ImprimeFeuille(page, *partie, p, e, {"Open de mai (N\xB0" "3)", ""}, false);
        });
        EXPECT_TRUE(Contient(f, "DUPONT")) << f;
        p.FixeOctet(kPaysage, 0);
        // The text is dropped for this printout and the next two; Pdf still checks that they print
        // without an error.
        PdfComplet("serie_feuille_portrait" + suffixe, false, [&](Page& page, EtatImpression& e) {
            ImprimeFeuille(page, *partie, p, e, {"Open de mai (N\xB0" "3)", ""}, false);
        });
        p.FixeOctet(kImpressionGrille, 1);
        PdfComplet("serie_partie_grille" + suffixe, false, [&](Page& page, EtatImpression& e) {
            ImprimePartie(page, Classee(*partie), p, e, {"Open de mai (N\xB0" "3)", ""});
        });
        PdfComplet("serie_inscriptions" + suffixe, false, [&](Page& page, EtatImpression& e) {
            ImprimeInscriptions(page, *partie, e, {});
        });
    }
}

namespace {

// Display spellings of the words of the printed game (a dictionary's accent records).
std::string GraphieSerie(const std::string& mot) {
    // The keys are plain capitals and the values Windows-1252, where 0x8C is the single letter Œ.
    // COEUR therefore shrinks from five characters to four, while the three other words keep their
    // length.
    static const std::map<std::string, std::string> kAccents = {
        {"ECHOUE", "\xC9" "CHOU\xC9"}, {"POLJE", "POLJ\xC9"}, {"COEUR", "C\x8CUR"}, {"ABIMEE", "AB\xCEM\xC9" "E"}};
    // Small letters in `mot` stand for jokers, so the look-up uses a copy in capitals and the case
    // is put back afterwards. The cast to unsigned char is needed because toupper is undefined for
    // a negative char other than EOF.
    std::string majuscules = mot;
    for (char& c : majuscules) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto it = kAccents.find(majuscules);
    if (it == kAccents.end()) return mot;
    std::string r = it->second;
    // Letters match by position only when the lengths are equal. eCHOUE then gives éCHOUÉ: setting
    // bit 0x20 turns É (0xC9) into é (0xE9), as it does for plain letters. It would not turn Œ
    // into œ, but the length test keeps that word out. COEUr thus comes back as CŒUR with no joker
    // marked, and the printout cannot rely on this function to find it.
    if (r.size() == mot.size())
        for (size_t i = 0; i < r.size(); ++i)
            if (mot[i] >= 'a' && mot[i] <= 'z') r[i] = static_cast<char>(static_cast<unsigned char>(r[i]) | 0x20);
    return r;
}

}  // namespace

// The game and grid of the 22-move series game as a referee pins it up: accented words, jokers,
// J and Q, a youth top above the level with its legend, definitions typeset (no mark-up), the
// first three (long pairs names) clear of the board's row letters.
TEST(Pdf, PartieEtGrilleDeLaGrandeSerie) {
    for (bool paires : {false, true}) {
        SCOPED_TRACE(paires ? "paires" : "individuel");
        auto partie = GrandeSerie(paires);
        const char* mots[] = {"eCHOUE", "POLJE", "COEUr", "JOUQUE", "ABIMEE", "QUeNOUILLE"};
        // The words go to indexes 2, 5, 8, 11, 14 and 17. The marks set below therefore fall on
        // COEUr (8), above the youth level, and on POLJE (5) and ABIMEE (14), which ask for a
        // definition.
        for (int i = 0; i < 6; ++i) std::snprintf(partie->coups[2 + 3 * i].solution.mot, 16, "%s", mots[i]);
        partie->partieJeune = 1;
        partie->coups[8].horsNiveauJeune = 1;
        partie->coups[5].marqueDefinition = 1;
        partie->coups[14].marqueDefinition = 1;
        ContextePartie ctx{"Open de mai (N\xB0" "3)", ""};
        // The moves hold plain letters; the accents of the words played come from this function.
        ctx.graphie = GraphieSerie;
        // Definitions as ImprimePartie receives them, with their mark-up of asterisks, plus signs
        // and >. The number takes three places, a colon and a space, so the continuation line
        // opens with five spaces to line up with it. The return type is written out because it
        // cannot be deduced from a braced list.
        auto definitions = [](const zozodurad::Coup& c, int numero) -> std::vector<std::string> {
            if (std::string(c.solution.mot) == "POLJE")
                return {Format("%3d: *POLJ\xC9* n.m. +Plur.+ polj\xE9s. D\xE9pression ferm\xE9" "e d'un relief karstique.", numero)};
            return {Format("%3d: *CASSER* v. tr. et intr. (conj. *1*). +Syn. >ab\xEEmer ; >amocher ; >d\xE9t\xE9riorer ; "
                           ">d\xE9grader ; >d\xE9traquer ; >endommager ; >g\xE2ter ; >ruiner.+", numero),
                    "     *AB\xCEMER* v. tr. (conj. *1*). +Syn. >amocher ; >casser ; >d\xE9t\xE9riorer.+"};
        };
        for (int place : {1, 2, 3}) {  // right of the game, below it, right in landscape
            parametres::ParametresPartie p = parametres::ParametresParDefaut();
            p.FixeOctet(kImpressionAgrandie, 0);
            p.FixeOctet(kImpressionGrille, 1);
            p.FixeOctet(kDefinitionsMotsRares, 1);
            // Places 1 and 3 both put the grid beside the game; the orientation and the sub-tops
            // set them apart.
            p.FixePlaceGrille(place == 2 ? 2 : 1);
            // In landscape, with the sub-tops and their other words (accented).
            p.FixeOctet(kIndicationSousTop, place == 3 ? 1 : 0);
            std::vector<std::vector<zozodurad::Solution>> solutions(22);
            for (int m = 0; m < 22; ++m) {
                // The solution played is stored first in each list, hence index 0.
                partie->coups[m].indexChoisi = 0;
                zozodurad::Solution autre = partie->coups[m].solution;
                // Every move gets one other solution, POLJE when m divides by 3 and eCHOUE
                // otherwise, at 0 to 3 points less. At m = 4 it equals the score played and at m =
                // 5 it is one point under, so both equal tops and sub-tops are printed.
                std::snprintf(autre.mot, sizeof autre.mot, "%s", m % 3 ? "eCHOUE" : "POLJE");
                autre.score -= m % 4;
                solutions[m] = {partie->coups[m].solution, autre};
            }
            const std::string nom = std::string("serie_partie_grille_") +
                                    (place == 1 ? "droite" : place == 2 ? "dessous" : "paysage") + (paires ? "_paires" : "");
            const std::string t = PdfComplet(nom, place == 3, [&](Page& page, EtatImpression& e) {
                ImprimePartie(page, Classee(*partie), p, e, ctx, solutions, definitions);
            });
            EXPECT_TRUE(Contient(t, "(\xC3\x89)CHOU\xC3\x89")) << t;            // (É)CHOUÉ
            EXPECT_TRUE(Contient(t, "POLJ\xC3\x89")) << t;
            EXPECT_TRUE(Contient(t, "C\xC5\x92U(R)") || Contient(t, "C\xC5\x92" "U(R)")) << t;  // CŒU(R)
            EXPECT_TRUE(Contient(t, "Les mots suivis de + sont d'un niveau sup\xC3\xA9rieur \xC3\xA0 la demande.")) << t;
            // The mark-up has to vanish without taking the text along: the three marked forms must
            // be absent, while "Syn." must still be there.
            EXPECT_FALSE(Contient(t, "*POLJ")) << t;
            EXPECT_FALSE(Contient(t, "+Plur.+")) << t;
            EXPECT_FALSE(Contient(t, ">ab")) << t;
            EXPECT_TRUE(Contient(t, "Syn.")) << t;
        }
    }
}

// A room of 60 tables (a vacant one, long names, the third game of a series): the pages of the
// sheet, the rankings and the registrations follow one another with nothing lost between them.
TEST(Pdf, SoixanteTables) {
    auto partie = PartieEssai(60, 22);
    partie->regles.type = zozodurad::TypePartie::Trap;
    partie->regles.numeroPartieSerie = 3;
    partie->regles.nbPartiesSerie = 3;
    partie->topsSerie[0] = 912;
    partie->topsSerie[1] = 887;
    const char* noms[] = {"DUPONT Jean", "MARTIN-LEFEBVRE DE LA TOUR Marie-Christine", "\xC9TIENNE L\xE9" "a",
                          "DE SAINT-EXUP\xC9RY-VILLENEUVE Jean-Baptiste", "LEMA\xCETRE Fran\xE7ois", "M\xDCLLER Hans"};
    for (int t = 0; t < 60; ++t) {
        zozodurad::Joueur& j = partie->tables[t];
        // The table number ends the name, which makes each player findable: the last one, t = 59,
        // has 59 % 6 = 5 and becomes MÜLLER Hans 60.
        std::snprintf(j.nom, sizeof j.nom, "%s %d", noms[t % 6], t + 1);
        // The vacant table lies inside the list and not at its end, so the ranking has to leave it
        // out and still go on to table 60.
        if (t == 17) {
            std::snprintf(j.nom, sizeof j.nom, "--table vide--");
            for (int m = 0; m < 22; ++m) j.points[m] = j.cumuls[m] = -1;
            j.scoresSerie[0] = j.scoresSerie[1] = -1;
            continue;
        }
        for (int g = 0; g < 2; ++g) j.scoresSerie[g] = 880 - 9 * t - 5 * g, j.rangsSerie[g] = t + 1;
        for (int m = 0, cumul = 0; m < 22; ++m) {  // every table scores
            // Table 0 scores 10 to 31 a move. For t = 59 the sum 10 + m - 19 is below 1 up to m =
            // 9 and is raised to 1, then it climbs to 12 at m = 21.
            j.points[m] = std::max(1, 10 + m - t / 3);
            // The running total is updated and stored in one expression, so each entry includes
            // its own move.
            j.cumuls[m] = cumul += j.points[m];
        }
        std::snprintf(j.club, 6, "C%04d", 100 + t % 7);
        std::snprintf(j.federation, 3, "FR");
        std::snprintf(j.licence, 8, "%07d", 1234500 + t);
        std::snprintf(j.serie, 3, "%d", 1 + t % 4);
    }
    parametres::ParametresPartie p = parametres::ParametresParDefaut();
    p.FixeOctet(kImpressionAgrandie, 0);
    // Only the columns of the general ranking are set, as it is the one ranking printed here.
    for (int c = 0; c < 9; ++c) p.FixeOctet(OctetOrdre(true, c), 0);
    for (int c : {kRang, kTable, kNom, kPoints, kPourcentage, kClub, kLicence, kSerie}) OrdreChamp(p, true, c, true);
    const Classement c = ClassePuisPrepare(*partie, p, true);
    const std::string titre = TitreClassement(*partie, c, {"Open de mai (N\xB0" "3)", ""});
    int pages = 0;
    p.FixeOctet(kPaysage, 1);
    std::string t = PdfComplet("soixante_general", true, [&](Page& page, EtatImpression& e) {
        e.m = MesureMetriques(page, 8);  // standard size: the heads take five lines
        e.m.lignesParPage -= 5;
        e.premierePage = 0;
        e.dernierePage = 99;
        pages = ImprimeClassement(page, *partie, p, e, c, titre);
    });
    EXPECT_GE(pages, 2);
    // The space after the 1 keeps "DUPONT Jean 13" from matching. Finding this name and that of
    // table 60 shows that the ranking runs from its first page to its end.
    EXPECT_TRUE(Contient(t, "DUPONT Jean 1 ")) << t;
    EXPECT_TRUE(Contient(t, "M\xC3\x9CLLER Hans 60")) << t;
    EXPECT_FALSE(Contient(t, "table vide")) << t;
    t = PdfComplet("soixante_feuille", true, [&](Page& page, EtatImpression& e) {
        ImprimeFeuille(page, *partie, p, e, {"Open de mai (N\xB0" "3)", ""}, false);
    });
    // The number is printed on the page itself, so the third page must have been drawn for it to
    // be found.
    EXPECT_TRUE(Contient(t, "page 3/3")) << t;
    p.FixeOctet(kPaysage, 0);
    t = PdfComplet("soixante_inscriptions", false, [&](Page& page, EtatImpression& e) {
        e.m = MesureMetriques(page, 8);
        e.m.lignesParPage -= 5;
        ImprimeInscriptions(page, *partie, e, {});
    });
    EXPECT_TRUE(Contient(t, "M\xC3\x9CLLER Hans 60")) << t;
}

namespace {

// The ink of a page outside a rectangle: the first pixel that is not white, or nothing.
std::optional<QPoint> EncreHors(const QImage& image, const QRect& dedans) {
    // A gray level of 200 or more counts as blank, so pale tints pass. The scan goes row by row,
    // which makes the point returned the topmost one.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!dedans.contains(x, y) && qGray(image.pixel(x, y)) < 200) return QPoint(x, y);
    return std::nullopt;
}

// 40 players of the whole federation file: long names, seven-digit licences, every club.
std::vector<LigneJoueur> JoueursDuFichier() {
    std::vector<LigneJoueur> l;
    // The names come round every four players; the one made of W, among the widest letters of
    // Arial, strains the name column.
    const char* noms[] = {"MARTIN-LEFEBVRE DE LA TOUR Marie-Christine", "DE SAINT-EXUP\xC9RY-VILLENEUVE Jean-Baptiste",
                          "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", "DUPONT Jean"};
    for (int i = 0; i < 40; ++i)
        l.push_back({noms[i % 4], std::to_string(9876500 + i), i % 2 ? "1A" : "4C", Format("C%04d", 100 + i)});
    return l;
}

}  // namespace

// Every printout, in both orientations, at the standard and the enlarged size, fitted to the
// page as the print set-up fits it, then printed to PDF and rendered: no text or rule crosses the
// printable area of any page. The rankings' previews too, on their picture.
TEST(Pdf, RienNeDepasseLaPage) {
    essais_qt::Application();
    auto seule = GrandeSerie(false), paires = GrandeSerie(true);
    // The club game serves for one printout, its list of registrations.
    auto club = GrandeSerie(false);
    club->regles.type = zozodurad::TypePartie::Club;
    for (auto* partie : {seule.get(), paires.get()}) {
        partie->tables[9].litige = 1;
        // The sheet of disputes prints only the tables with this mark, so two of them give it rows
        // in both games.
        partie->tables[2].litige = 1;
    }
    parametres::ParametresPartie p = parametres::ParametresParDefaut();
    // The columns of both rankings are set before the rankings are prepared, since these are
    // computed once and then shared by all the orientations and sizes.
    for (bool cumul : {false, true}) {
        for (int c = 0; c < 9; ++c) p.FixeOctet(OctetOrdre(cumul, c), 0);
        for (int c : {kRang, kTable, kNom, kPoints, kPourcentage, kClub, kLicence, kSerie}) OrdreChamp(p, cumul, c, true);
    }
    p.FixeOctet(kIndicationClesTri, 1);
    p.FixeOctet(kFeuilleTirage, 1);
    // Indexed by pairs, then by general ranking, with 0 and 1 or a bool as index. The cases keep
    // references and pointers into this array, so it has to live as long as `cas`.
    const Classement classements[2][2] = {{ClassePuisPrepare(*seule, p, false), ClassePuisPrepare(*seule, p, true)},
                                          {ClassePuisPrepare(*paires, p, false), ClassePuisPrepare(*paires, p, true)}};
    const std::vector<LigneJoueur> joueurs = JoueursDuFichier();
    const TopsCoup tops = TopsEssai(12, 60);
    ClassementActuel actuel;
    for (int i = 0; i < 16; ++i) actuel.lignes.push_back(Format("%3d  %-30s %4d", i + 1, seule->tables[i].nom, 300 - i));
    const ContextePartie ctx{"Open de mai (N\xB0" "3)", ""};

    // One printout to check. AjusteMiseEnPage uses `genre` and `contenu` to fit it to the page,
    // and `dessine` then draws it from a const state, so a callback that needs other metrics works
    // on a copy. `classement` and `partie` are set together for a ranking, whose preview needs
    // both, and stay null for the rest.
    struct Cas {
        std::string nom;
        Genre genre;
        Contenu contenu;
        std::function<void(Page&, const EtatImpression&)> dessine;
        const Classement* classement = nullptr;  // a ranking: its preview too
        zozodurad::Partie* partie = nullptr;
    };
    std::vector<Cas> cas;
    for (int pr : {0, 1}) {
        zozodurad::Partie& partie = pr ? *paires : *seule;
        const std::string suffixe = pr ? "_paires" : "";
        for (bool cumul : {false, true}) {
            const Classement& c = classements[pr][cumul];
            const std::string titre = TitreClassement(partie, c, ctx);
            // `titre` is captured by value because it dies with this turn of the loop, while the
            // references reach objects that live to the end of the test. Holding `p` by reference
            // lets the callback see the bytes that are changed before each print.
            cas.push_back({(cumul ? "general" : "classement") + suffixe, cumul ? Genre::ClassementCumul : Genre::ClassementPartie,
                           ContenuClassement(partie, p, c),
                           [&partie, &p, &c, titre](Page& page, const EtatImpression& e) {
                               ImprimeClassement(page, partie, p, e, c, titre);
                           },
                           &c, &partie});
        }
        cas.push_back({"inscriptions" + suffixe, Genre::Inscriptions, ContenuInscriptions(partie),
                       [&partie](Page& page, const EtatImpression& e) { ImprimeInscriptions(page, partie, e, {}); }});
        for (bool litiges : {false, true}) {
            Contenu feuille;
            // The page count of a sheet depends on the page and its metrics, so it is given as a
            // function; for the disputes it counts the disputed tables alone.
            feuille.pagesFeuille = [&partie, &p, litiges](const Metriques& m, const Page& page) {
                return ColonnesFeuille(m, page, p, litiges ? CompteLitiges(partie) : partie.nbTables, litiges).nbPages;
            };
            cas.push_back({(litiges ? "litiges" : "feuille") + suffixe, Genre::Feuille, feuille,
                           [&partie, &p, ctx, litiges](Page& page, const EtatImpression& etat) {
                               // The sheet is measured again at size 8 instead of using the fitted
                               // metrics, hence the copy of the state; the tops and the current
                               // ranking do the same.
                               EtatImpression e = etat;
                               e.m = MesureMetriques(page, 8);
                               ImprimeFeuille(page, partie, p, e, ctx, litiges);
                           }});
        }
        cas.push_back({"partie" + suffixe, Genre::Partie, {}, [&partie, &p, ctx](Page& page, const EtatImpression& e) {
                           ImprimePartie(page, Classee(partie), p, e, ctx);
                       }});
    }
    cas.push_back({"inscriptions_club", Genre::Inscriptions, ContenuInscriptions(*club),
                   [&club](Page& page, const EtatImpression& e) { ImprimeInscriptions(page, *club, e, {}); }});
    for (int genre : {0, 1, 2})
        cas.push_back({Format("joueurs_%d", genre), Genre::ListeJoueurs, ContenuListeJoueurs(joueurs, genre),
                       [&joueurs, genre](Page& page, const EtatImpression& e) {
                           ImprimeListeJoueurs(page, joueurs, genre, "C0101", e, {});
                       }});
    cas.push_back({"tops", Genre::Tops, {}, [&tops](Page& page, const EtatImpression& etat) {
                       EtatImpression e = etat;
                       e.m = MesureMetriques(page, 8);
                       ImprimeTops(page, tops, e);
                   }});
    cas.push_back({"classement_actuel", Genre::ClassementActuel, {}, [&](Page& page, const EtatImpression& etat) {
                       EtatImpression e = etat;
                       e.m = MesureMetriques(page, 8);
                       ImprimeClassementActuel(page, *seule, actuel, e);
                   }});

    const QString dossier = QString(KB_CAPTURES) + "/bords";
    // Old images have to go: a page left by a longer print would match the pattern used below and
    // be checked as part of this run.
    QDir(dossier).removeRecursively();
    QDir().mkpath(dossier);
    // Eighteen cases in two orientations and two sizes make 72 PDFs, each under its own name.
    for (const Cas& c : cas)
        for (bool paysage : {false, true})
            for (bool agrandie : {false, true}) {
                const std::string nom = c.nom + (paysage ? "_paysage" : "_portrait") + (agrandie ? "_agrandie" : "_standard");
                SCOPED_TRACE(nom);
                // These bytes are set before AjusteMiseEnPage, which receives `p` to fit the
                // printout.
                p.FixeOctet(kPaysage, paysage ? 1 : 0);
                p.FixeOctet(kImpressionAgrandie, agrandie ? 1 : 0);
                // The game: the grid beside it at the standard size; the enlarged print has none
                // (the set-up turns it off), but the sub-tops and their other words.
                p.FixeOctet(kImpressionGrille, agrandie ? 0 : 1);
                p.FixePlaceGrille(1);
                p.FixeOctet(kIndicationSousTop, agrandie ? 1 : 0);
                const QString pdf = dossier + "/" + QString::fromStdString(nom) + ".pdf";
                // The document keeps the target it was built with, so the global one can be
                // cleared before printing. A failed ASSERT further down then leaves no PDF target
                // behind for the tests that follow.
                plateforme::qt::FixeImpressionPdf(pdf);
                DocumentImprime doc(nom);
                plateforme::qt::FixeImpressionPdf({});
                EtatImpression e;
                e.texteDate = "Mardi  3 mars 2026 \xE0 20:15";
                e.texteVersion = "7.0.0.1";
                e.genre = c.genre;
                AjusteMiseEnPage(doc.PageDocument(), p, c.contenu, e);
                e.premierePage = 0;
                // `nbPages` is a count and `dernierePage` an index from 0: three pages give 2, and
                // the max keeps a count of 0 from giving -1.
                e.dernierePage = std::max(1, e.nbPages) - 1;
                // This has to come before the layout is read, because Qt's paint rectangle turns
                // with the orientation.
                doc.PageDocument().FixePaysage(paysage);
                // Where the painter may ink: the printable area of the paper, in points.
                const QPageLayout mise = doc.PageDocument().Travail().Imprimante().pageLayout();
                const QRectF imprimable = mise.paintRect(QPageLayout::Point);
                ASSERT_FALSE(doc.Imprime([&](Page& page) { c.dessine(page, e); }).has_value());
                const double r = 50.0 / 72;  // rendered at 50 dots per inch
                // Points become pixels, with a little slack for rounding. An area 523 points wide
                // starting at 36 begins at pixel 25 and ends at 388.2; the rectangle starts at 24
                // and is 364 + 3 = 367 wide, so its last column is 390.
                const QRect dedans(std::floor(imprimable.left() * r) - 1, std::floor(imprimable.top() * r) - 1,
                                   std::ceil(imprimable.width() * r) + 3, std::ceil(imprimable.height() * r) + 3);
                // Smoothing is off so that the edge of a rule or letter does not spread gray into
                // the next pixel. Here the exit code is asserted, as the check rests on these
                // images.
                ASSERT_EQ(QProcess::execute("pdftoppm", {"-png", "-r", "50", "-aa", "no", "-aaVector", "no", pdf,
                                                         dossier + "/" + QString::fromStdString(nom)}),
                          0);
                // pdftoppm adds a dash and the page number; the dash in the pattern also leaves
                // out the preview picture, whose name ends in _apercu.
                const QStringList pages = QDir(dossier).entryList({QString::fromStdString(nom) + "-*.png"});
                ASSERT_FALSE(pages.isEmpty());
                for (const QString& page : pages) {
                    const QImage image(dossier + "/" + page);
                    ASSERT_FALSE(image.isNull()) << page.toStdString();
                    const auto hors = EncreHors(image, dedans);
                    EXPECT_FALSE(hors.has_value()) << page.toStdString() << " : encre en " << hors->x() << ", " << hors->y()
                                                   << " hors de " << dedans.x() << ", " << dedans.y() << " "
                                                   << dedans.width() << " x " << dedans.height();
                }
                if (!c.classement) continue;
                // The preview of the same ranking: an A4 page of the screen, every page drawn.
                PageApercu apercu(793, 1122, 96);
                apercu.FixePaysage(paysage);
                EtatImpression ea = e;
                // The state is that of the print, but its metrics are measured for the screen. The
                // page count below must come from these and not from the PDF's, or pages could be
                // missed.
                ea.m = MetriquesApercu(apercu, *c.partie, p, *c.classement);
                const int nb = PagesClassement(*c.classement, ea);
                const std::string titre = TitreClassement(*c.partie, *c.classement, ctx);
                for (int n = 0; n < nb; ++n) {
                    apercu.Commence();
                    ImprimePageClassement(apercu, *c.partie, p, ea, *c.classement, titre, n, true);
                    apercu.Termine();
                    // The picture is 200 pixels larger on each side, so ink that leaves the page
                    // still lands on it and is seen instead of being clipped.
                    const int marge = 200;
                    QImage image(apercu.Largeur() + 2 * marge, apercu.Hauteur() + 2 * marge, QImage::Format_RGB32);
                    image.fill(Qt::white);
                    {
                        // The inner block ends the painter before the image is saved and its
                        // pixels are read.
                        QPainter pt(&image);
                        pt.translate(marge, marge);
                        // This relies on front() being the page just closed by Termine, as each
                        // page is drawn and checked in its own turn.
                        apercu.Pages().front()->play(&pt);
                    }
                    if (n == 0) image.save(dossier + "/" + QString::fromStdString(nom) + "_apercu.png");
                    const auto hors = EncreHors(image, QRect(marge, marge, apercu.Largeur(), apercu.Hauteur()));
                    // Taking the margin off gives the place in the page's own coordinates; a
                    // negative one lies left of the page or above it.
                    EXPECT_FALSE(hors.has_value()) << "aperçu page " << n + 1 << " : encre en " << hors->x() - marge
                                                   << ", " << hors->y() - marge;
                }
            }
}
