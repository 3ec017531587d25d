/*
 * Prints real documents to PDF and checks the words found in them. A shared helper redirects
 * printing to a file, lets the test's lambda draw on the page, then returns the text that
 * pdftotext extracts. The tests feed it sheets, games, tops, rankings and lists built from sample
 * games, and search that text for expected fragments. The last test compares the font families
 * chosen for printing with those installed, then looks for the font inside a PDF.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFontDatabase>
#include <QProcess>

#include "arbitrage/printing/classement.h"
#include "arbitrage/printing/feuille.h"
#include "arbitrage/printing/listes.h"
#include "arbitrage/printing/partie_imprimee.h"
#include "arbitrage/printing/tops.h"
#include "arbitrage/printing/fenetres/page_qt.h"
#include "partie_essai.h"
#include "plateforme/qt/textes.h"
#include "tests/plateforme/qt/aides_qt.h"

using namespace impression;
using namespace essais_impression;
using namespace parametres::champ;

namespace {

// Prints through the PDF printer, then reads the text back and renders the first page to PNG
// in the build folder (to look at).
std::string Pdf(const std::string& nom, bool paysage, const std::function<void(Page&, EtatImpression&)>& dessine) {
    essais_qt::Application();
    QDir().mkpath(KB_CAPTURES);
    const QString pdf = QString(KB_CAPTURES) + "/" + QString::fromStdString(nom) + ".pdf";
    // A PDF left by an earlier run would otherwise be read back and could hide a print that wrote
    // nothing.
    QFile::remove(pdf);
    // The target is global: it is set before the document is created and emptied right after
    // printing, so that it does not leak into the next test.
    plateforme::qt::FixeImpressionPdf(pdf);
    DocumentImprime doc(nom);
    EtatImpression etat;
    etat.texteDate = "Mardi  3 mars 2026 \xE0 20:15";
    etat.texteVersion = "7.0.0.1";
    doc.PageDocument().FixePaysage(paysage);
    // The metrics are taken from the document's own page, once its orientation is set, because the
    // drawing code relies on them through etat.
    etat.m = MesureMetriques(doc.PageDocument(), 8);
    etat.premierePage = 0;
    etat.dernierePage = 99;
    const auto erreur = doc.Imprime([&](Page& page) { dessine(page, etat); });
    plateforme::qt::FixeImpressionPdf({});
    // The message is streamed only when the expectation fails, that is when erreur holds a value,
    // so the dereference does not touch an empty optional.
    EXPECT_FALSE(erreur.has_value()) << *erreur;
    // The exit code is ignored: the PNG is for the eye, and a machine without pdftoppm still runs
    // the checks. Without pdftotext, however, the returned text is empty and the searches fail.
    QProcess::execute("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", pdf,
                                   QString(KB_CAPTURES) + "/" + QString::fromStdString(nom)});
    QProcess texte;
    texte.start("pdftotext", {"-layout", pdf, "-"});
    texte.waitForFinished(20000);
    return QString::fromUtf8(texte.readAllStandardOutput()).toStdString();
}

}  // namespace

TEST(Pdf, FeuilleDArbitrage) {
    auto partie = PartieEssai(6, 20);
    partie->tables[1].decisions[3] = 12;
    partie->tables[2].modifies[4] = 1;
    for (bool paysage : {false, true}) {
        parametres::ParametresPartie p = parametres::ParametresParDefaut();
        p.FixeOctet(kPaysage, paysage ? 1 : 0);
        p.FixeOctet(kFeuilleTirage, 1);
        p.FixeOctet(kFeuillePointsRevendiques, 1);
        // The orientation is given twice, to the page through Pdf and to the sheet through
        // kPaysage, and the two must agree. Each orientation has its own file name, so both
        // captures remain.
        const std::string t = Pdf(paysage ? "feuille_paysage" : "feuille", paysage, [&](Page& page, EtatImpression& e) {
            ImprimeFeuille(page, *partie, p, e, {"Partie du mardi", ""}, false);
        });
        EXPECT_NE(t.find("Cumul interm"), std::string::npos) << t;
        EXPECT_NE(t.find("CUMUL R"), std::string::npos);
        EXPECT_NE(t.find("apS"), std::string::npos);
        EXPECT_NE(t.find("Arbitre : DUPONT Jean"), std::string::npos);
        if (!paysage) EXPECT_NE(t.find("JOUEUR 6"), std::string::npos);
    }
}

namespace {

// The second game of a TRAP series of two games: 6 tables, 20 moves.
std::unique_ptr<zozodurad::Partie> Serie() {
    auto partie = PartieEssai(6, 20);
    partie->regles.type = zozodurad::TypePartie::Trap;
    partie->regles.numeroPartieSerie = 2;
    partie->regles.nbPartiesSerie = 2;
    partie->topsSerie[0] = 412;
    const char* noms[] = {"DUPONT Jean", "MARTIN-LEFEBVRE Marie-Christine", "DURAND Paul", "PETIT \xC9lodie",
                          "BERNARD Luc", "ROBERT Anne"};
    for (int t = 0; t < 6; ++t) {
        std::snprintf(partie->tables[t].nom, 61, "%s", noms[t]);
        // Scores fall by 7 per table, from 400 down to 365 for the sixth, so the ranks 1 to 6 set
        // below agree with them.
        partie->tables[t].scoresSerie[0] = 400 - 7 * t;
        partie->tables[t].rangsSerie[0] = t + 1;
        // The sizes count the final zero: "C0103", the club of index 3 that the registration list
        // is searched for, fills its 6 bytes exactly, as the seven digits of the licence fill 8.
        std::snprintf(partie->tables[t].club, 6, "C%04d", 100 + t);
        std::snprintf(partie->tables[t].federation, 3, "FR");
        std::snprintf(partie->tables[t].licence, 8, "%07d", 1234500 + t);
        std::snprintf(partie->tables[t].serie, 3, "%d", 1 + t % 4);
    }
    return partie;
}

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
        // The literal is cut after \xB0 because the digit 2 would otherwise be read as part of the
        // hexadecimal escape.
        ImprimePartie(page, *partie, p, e, {"TRAP de Lyon (N\xB0" "2)", ""});
    });
    EXPECT_TRUE(Contient(t, "SOLUTION")) << t;
    EXPECT_TRUE(Contient(t, "S(A)LUER"));
    EXPECT_TRUE(Contient(t, "DUPONT Jean"));

    TopsCoup tops;
    tops.numeroCoup = 20;
    tops.tirage = "EEL?NRS";
    tops.nbPlacements = 312;
    // The indexes stay on a 15 by 15 grid, and scores go down one point every four solutions, from
    // 98 to 21 (98 - 311 / 4). One word in three has a lowercase a, so the search for "RELANCES"
    // matches the others.
    for (int i = 0; i < 312; ++i) {
        zozodurad::Solution s;
        s.ligne = static_cast<uint8_t>(i % 15);
        s.colonne = static_cast<uint8_t>((i * 7) % 15);
        s.direction = static_cast<uint8_t>(i % 2);
        s.score = 98 - i / 4;
        tops.solutions.push_back(s);
        tops.mots.push_back(i % 3 ? "RELANCES" : "RELaNCES");
    }
    t = Pdf("tops", true, [&](Page& page, EtatImpression& e) { ImprimeTops(page, tops, e); });
    EXPECT_TRUE(Contient(t, "Coup N\u00b0 20. Tirage : EEL?NRS") || Contient(t, "Coup N° 20. Tirage : EEL?NRS")) << t;
    EXPECT_TRUE(Contient(t, "RELANCES"));

    for (bool cumul : {false, true}) {
        // The nine order bytes are cleared first, so that the default columns do not mix with the
        // eight chosen next. The partial and general rankings have separate bytes, selected by
        // cumul.
        for (int c = 0; c < 9; ++c) p.FixeOctet(OctetOrdre(cumul, c), 0);
        for (int c : {kRang, kTable, kNom, kPoints, kPourcentage, kClub, kLicence, kSerie}) OrdreChamp(p, cumul, c, true);
        const Classement c = PrepareClassement(*partie, p, cumul);
        const std::string titre = TitreClassement(*partie, c, {"TRAP de Lyon (N\xB0" "2)", ""});
        t = Pdf(cumul ? "classement_general" : "classement_partie", true, [&](Page& page, EtatImpression& e) {
            ImprimeClassement(page, *partie, p, e, c, titre);
        });
        // The expected title is in UTF-8, as Pdf returns its text, whereas the strings given to
        // the printing code hold single-byte accents such as \xB0.
        EXPECT_TRUE(Contient(t, cumul ? "Classement g\xC3\xA9n\xC3\xA9ral apr\xC3\xA8s 2 parties du TRAP : TRAP de Lyon"
                                      : "Classement de la partie")) << t;
        EXPECT_TRUE(Contient(t, "MARTIN-LEFEBVRE Marie-Christine"));
        if (cumul) EXPECT_TRUE(Contient(t, "Partie 2"));
    }

    t = Pdf("inscriptions", false, [&](Page& page, EtatImpression& e) { ImprimeInscriptions(page, *partie, e, {}); });
    EXPECT_TRUE(Contient(t, "Liste des 6 joueurs inscrits"));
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
    // Works out the expected family from what the machine has: the requested one if installed,
    // else its twin of equal metrics, else the requested name unchanged. With neither Arial nor
    // Liberation Sans, "Arial" is expected.
    auto attendue = [](const char* famille, const char* memesMetriques) {
        if (QFontDatabase::hasFamily(famille)) return QString::fromLatin1(famille);
        return QString::fromLatin1(QFontDatabase::hasFamily(memesMetriques) ? memesMetriques : famille);
    };
    EXPECT_EQ(FamilleImprimee("Arial"), attendue("Arial", "Liberation Sans"));
    EXPECT_EQ(FamilleImprimee("Courier New"), attendue("Courier New", "Liberation Mono"));
    EXPECT_EQ(FamilleImprimee("Famille inconnue"), "Famille inconnue");
    // The family checks above have already run on any machine; what follows makes sense only where
    // Liberation Sans really replaces Arial.
    if (FamilleImprimee("Arial") != "Liberation Sans") GTEST_SKIP() << "Liberation Sans n'est pas install\xC3\xA9" "e";
    // The PDF carries that font.
    auto partie = PartieEssai(3, 2);
    // The returned text is dropped: the call is made for the file police.pdf, whose name must
    // match the one given to pdffonts below.
    Pdf("police", false, [&](Page& page, EtatImpression& e) { ImprimeInscriptions(page, *partie, e, {"Police", ""}); });
    QProcess polices;
    polices.start("pdffonts", {QString(KB_CAPTURES) + "/police.pdf"});
    polices.waitForFinished(20000);
    // Font names inside a PDF have no spaces, and searching for a substring also accepts a subset
    // prefix or a style suffix.
    EXPECT_TRUE(polices.readAllStandardOutput().contains("LiberationSans")) << "pdffonts";
}
