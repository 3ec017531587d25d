#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>

#include "arbitrage/printing/feuille.h"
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
    QFile::remove(pdf);
    plateforme::qt::FixeImpressionPdf(pdf);
    DocumentImprime doc(nom);
    EtatImpression etat;
    etat.texteDate = "Mardi  3 mars 2026 \xE0 20:15";
    etat.texteVersion = "7.0.0.1";
    doc.PageDocument().FixePaysage(paysage);
    etat.m = MesureMetriques(doc.PageDocument(), 8);
    etat.premierePage = 0;
    etat.dernierePage = 99;
    const auto erreur = doc.Imprime([&](Page& page) { dessine(page, etat); });
    plateforme::qt::FixeImpressionPdf({});
    EXPECT_FALSE(erreur.has_value()) << *erreur;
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
