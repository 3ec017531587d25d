/*
 * Runs one printout from set-up to finished job. LancePrint builds the document, lets TConf fit
 * and confirm the layout on that document's page, asks for a typed title if needed, then draws
 * through the caller's function. When the printer job fails and no PDF was named, it offers a PDF
 * file and draws again on a second document. Choices and results travel through ctx.etat and
 * ctx.p.
 */
#include "arbitrage/impression/fenetres/lancement.h"

#include "arbitrage/impression/fenetres/page_qt.h"
#include "arbitrage/impression/fenetres/parametres_impression.h"
#include "outils/dates.h"
#include "plateforme/fichiers.h"
#include "plateforme/qt/impression.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/textes.h"

namespace impression {

namespace {

void Date(ContexteImpression& ctx) {
    char date[dates::kTailleTexteDate] = {};
    dates::ChercheLaDate(date);
    ctx.etat.texteDate = date;
    ctx.etat.texteVersion = ctx.versionProgramme;
}

}  // namespace

void FixeDateEtVersion(ContexteImpression& ctx) { Date(ctx); }

void ClasseTables(ContexteImpression& ctx, zozodurad::Rangement r) {
    if (ctx.classeTables) ctx.classeTables(r);
}

std::function<QString(QWidget*, const QString&)> ChoisitPdf = [](QWidget* parent, const QString& erreur) {
    return plateforme::qt::ChoisitFichierPdf(parent, erreur);
};

bool LancePrint(QWidget* parent, ContexteImpression& ctx, Genre genre, const std::string& titreDocument,
                const Contenu& contenu, const Impression& dessine) {
    // Capturing by reference is enough: the other overload calls the function only before it
    // returns.
    return LancePrint(parent, ctx, genre, TitreDocument([&titreDocument] { return titreDocument; }), contenu, dessine);
}

bool LancePrint(QWidget* parent, ContexteImpression& ctx, Genre genre, const TitreDocument& titreDocument,
                const Contenu& contenu, const Impression& dessine) {
    Date(ctx);
    // PrintSetupClick reads the kind from here and resets it to Genre::Aucun before returning, so
    // the code after the set-up tests the parameter `genre` instead.
    ctx.etat.genre = genre;
    DocumentImprime doc(titreDocument());
    PageImprimante& page = doc.PageDocument();
    // The printer's own set-up works on the document's printer, so its choice is the one printed on.
    auto configure = [&]() -> std::optional<bool> {
        // No value means the printer dialog was cancelled, and TConf then keeps its orientation.
        if (!page.Travail().DialogueImpression(parent)) return std::nullopt;
        return page.Paysage();
    };
    if (!TConf::PrintSetupClick(parent, page, ctx.p, contenu, ctx.etat, configure)) return false;
    if (const auto rien = PlageSansPage(ctx.etat)) {
        // Nothing to print: no job at all (a job begun and ended sends one blank sheet).
        plateforme::qt::AfficheMessage(parent, QString::fromStdString(*rien));
        return false;
    }
    // ctx.jeu outlives the printout, so a title typed for an earlier one must not carry over. It
    // stays empty if the prompt returns nothing.
    ctx.jeu.titreSaisi.clear();
    if (ctx.p.Octet(parametres::champ::kTitreSaisi) == 1 && ctx.demandeTitre &&
        (genre == Genre::ClassementPartie || genre == Genre::ClassementCumul || genre == Genre::Inscriptions ||
         genre == Genre::ListeJoueurs || genre == Genre::Partie)) {
        if (const auto t = ctx.demandeTitre()) ctx.jeu.titreSaisi = *t;
    }
    page.FixePaysage(ctx.p.Octet(parametres::champ::kPaysage) == 1);
    // The title is evaluated again because the set-up may have changed the settings it depends on.
    page.Travail().FixeNomDocument(plateforme::qt::DepuisCp1252(titreDocument()));
    // Read before the job starts: a failure while a PDF is already named must not lead to the
    // offer of another PDF.
    bool versPdf = !plateforme::qt::ImpressionPdf().isEmpty();
    auto erreur = doc.Imprime(dessine);
    if (erreur && !versPdf && ChoisitPdf) {
        // No printer: the printout can still go to a PDF file.
        const QString pdf = ChoisitPdf(parent, QString::fromStdString(*erreur));
        if (pdf.isEmpty()) return false;
        plateforme::qt::FixeImpressionPdf(pdf);
        versPdf = true;
        {
            DocumentImprime fichier(titreDocument());
            // The PDF page may have other metrics than the printer, so the layout is fitted again,
            // which needs the kind put back. The confirmed range and copies are saved first and
            // restored after: pages 2 to 3 in 2 copies stay so.
            const EtatImpression choisi = ctx.etat;
            ctx.etat.genre = genre;
            AjusteMiseEnPage(fichier.PageDocument(), ctx.p, contenu, ctx.etat);
            ctx.etat.premierePage = choisi.premierePage;
            ctx.etat.dernierePage = choisi.dernierePage;
            ctx.etat.nbCopies = choisi.nbCopies;
            ctx.etat.genre = Genre::Aucun;
            erreur = fichier.Imprime(dessine);
        }
        // The PDF name is shared by the platform layer, so it is cleared to send later printouts
        // to the printer again. `fichier` has already been destroyed at this point.
        plateforme::qt::FixeImpressionPdf({});
    }
    if (erreur && versPdf) {
        // A PDF file not written is a failed write, told as every other one.
        plateforme::qt::BoiteMessage(plateforme::qt::FenetreDeTravail(parent), QString::fromStdString(*erreur),
                                     QString::fromUtf8(plateforme::kTitreEchecEcriture), plateforme::qt::IconeMessage::Erreur);
        return false;
    }
    if (erreur) {
        plateforme::qt::AfficheMessage(parent, QString::fromStdString(*erreur));
        return false;
    }
    return true;
}

}  // namespace impression
