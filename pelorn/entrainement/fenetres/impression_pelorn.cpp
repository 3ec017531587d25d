/*
 * Prints a document by running its layout function twice: once with page count 0 to learn how many
 * pages the question must announce, then with that count to get the pages that are drawn. A caller
 * first obtains the destination from SortieImpression and passes it to Imprime, which uses one
 * print job and one resolution for the metrics, the fonts and the drawing. DessinePage works in
 * device pixels and converts the Windows-1252 texts as it draws them.
 */
#include "pelorn/entrainement/fenetres/impression_pelorn.h"

#include <QDateTime>
#include <QFont>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPageLayout>
#include <QPen>

#include "outils/dates.h"
#include "pelorn/recherche/sauvegarde_recherche.h"
#include "plateforme/qt/impression.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/noms_sons.h"
#include "plateforme/qt/police_suite.h"
#include "plateforme/qt/sons.h"
#include "plateforme/qt/textes.h"

namespace pelorn {

// A PDF path set for the jobs is enough by itself: the system is asked for a printer only when
// that path is empty.
bool ImprimanteDisponible() { return !plateforme::qt::ImpressionPdf().isEmpty() || plateforme::qt::ImprimanteSysteme(); }

std::string LigneIdentificationMaintenant() {
    char date[dates::kTailleTexteDate];
    dates::ChercheLaDate(date);
    return LigneIdentification(kVersionPelorn, date);
}

void DessinePage(QPainter& g, const MetriquesImpression& m, int dpi, const PageImprimee& page,
                 const std::string& identification, const std::string& numero) {
    auto fonte = [dpi](const char* face, int points, bool gras) {
        QFont f = plateforme::qt::PoliceSuite(QString::fromLatin1(face));
        // A point is 1/72 inch: 10 points at 600 dpi give 10 * 600 / 72 = 83 pixels. Pixel sizes
        // tie the type to the dpi passed in, the one behind the layout's metrics.
        f.setPixelSize(points * dpi / 72);
        f.setBold(gras);
        return f;
    };
    // Heading: the identification line, the page number on the right.
    g.setPen(Qt::black);
    g.setFont(fonte("Arial", 12, false));
    // The identification and the page number share this full-width rectangle; only their alignment
    // sets them apart.
    g.drawText(QRect(0, 0, m.largeurPage, 2 * m.hauteurCar), Qt::AlignLeft | Qt::AlignTop,
               plateforme::qt::DepuisCp1252(identification));
    g.setFont(fonte("Arial", 10, false));
    g.drawText(QRect(0, 0, m.largeurPage, 2 * m.hauteurCar), Qt::AlignRight | Qt::AlignTop,
               plateforme::qt::DepuisCp1252(numero));
    for (const TextePlace& t : page) {
        // An entry with a frame width is a frame only: its text is not drawn. The thick pen is
        // confined by save and restore, so the entries after it keep the page's own pen.
        if (t.largeurCadre > 0) {
            g.save();
            g.setPen(QPen(Qt::black, 3));
            g.setBrush(Qt::NoBrush);
            g.drawRect(t.x, t.y, t.largeurCadre, t.hauteurCadre);
            g.restore();
            continue;
        }
        // The two title faces take precedence over `titre` and `gras`. The font is set for each
        // text, as the one before may have left another.
        if (t.police == kPoliceGrandTitre) g.setFont(fonte("Quadrimo", 24, false));
        else if (t.police == kPoliceTitreSection) g.setFont(fonte("Quadrimo", 12, true));
        else g.setFont(t.titre ? fonte("Arial", 12, false) : fonte("Courier New", 10, t.gras));
        // `t.y` is the top of the line, while drawText at a point expects the baseline, hence the
        // ascent.
        g.drawText(QPoint(t.x, t.y + QFontMetrics(g.font()).ascent()), plateforme::qt::DepuisCp1252(t.texte));
    }
}

std::vector<PageImprimee> MiseEnPageRechercheMesuree(const MetriquesImpression& m, ImpressionRecherche r, int nbPages) {
    // 24 points are 2.4 times the 10-point character height.
    QFont f = plateforme::qt::PoliceSuite(QStringLiteral("Quadrimo"));
    // Multiplied before dividing to keep precision: a height of 83 gives 1992 / 10 = 199. At least
    // 1, because Qt refuses a pixel size of zero.
    f.setPixelSize(std::max(1, m.hauteurCar * 24 / 10));
    const QFontMetrics fm(f);
    // Without data the title is empty: its width is 0, but its height is still that of the face.
    // `r` is a copy, so the caller's structure keeps its own measures.
    const QString titre = r.donnees != nullptr ? plateforme::qt::DepuisCp1252(r.donnees->tirage) : QString();
    r.largeurTitre = fm.horizontalAdvance(titre);
    r.hauteurTitre = fm.height();
    return MiseEnPageRecherche(m, r, nbPages);
}

std::optional<QString> SortieImpression(QWidget* parent, bool silence, const QString& nomDocument) {
    if (ImprimanteDisponible()) return QString();
    plateforme::qt::Sons().Joue(plateforme::qt::kSonAttention1, silence);
    // No dead end: the printout may go to a PDF file instead.
    const QString pdf = plateforme::qt::ChoisitFichierPdf(parent, QString::fromUtf8("Aucune imprimante d\xC3\xA9tect\xC3\xA9" "e !"),
                                                          nomDocument);
    // A dialog left without a file must become nullopt: Imprime takes an empty path to mean the
    // printer.
    if (pdf.isEmpty()) return std::nullopt;
    return pdf;
}

bool Imprime(QWidget* parent, const QString& nomDocument, const QString& legende, const std::string& titre, bool avecTitre,
             const QString& sortie, const std::function<std::vector<PageImprimee>(const MetriquesImpression&, int)>& miseEnPage) {
    plateforme::qt::TravailImpression travail(nomDocument);
    QPagedPaintDevice& imprimante = travail.Imprimante();
    // Set before the orientation, the resolution and the page rectangle, so that what is measured
    // below belongs to the output really used.
    if (!sortie.isEmpty()) travail.FixeFichierPdf(sortie);
    imprimante.setPageOrientation(QPageLayout::Portrait);
    const int resolution = travail.Resolution();
    const QRect page = imprimante.pageLayout().paintRectPixels(resolution);
    const MetriquesImpression m = Metriques(resolution, resolution, page.width(), page.height());
    // The page numbers use this count while the drawing loop follows the second pass, so
    // `miseEnPage` must yield as many pages both times.
    const int nbPages = static_cast<int>(miseEnPage(m, 0).size());
    if (plateforme::qt::BoiteMessage(parent, QString::fromUtf8(TexteConfirmationImpression(nbPages)), legende,
                                     plateforme::qt::IconeMessage::Question,
                                     QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return false;
    if (!travail.Commence(parent)) {
        // A job given up ends without a message; other failures to start are reported.
        if (!travail.Abandonne()) plateforme::qt::AfficheMessage(parent, travail.Erreur());
        return false;
    }
    const std::vector<PageImprimee> pages = miseEnPage(m, nbPages);
    // Taken once, so that every page carries the same date even if the clock moves on during the
    // printing.
    const std::string identification = LigneIdentificationMaintenant();
    for (size_t n = 0; n < pages.size(); ++n) {
        // The started job already offers its first page; a call for n = 0 would leave a blank
        // sheet in front.
        if (n > 0) imprimante.newPage();
        DessinePage(travail.Peintre(), m, resolution, pages[n], identification,
                    TexteNumeroPage(titre, static_cast<int>(n) + 1, nbPages, avecTitre));
    }
    // Closing the job can still fail after all the pages are drawn, and the caller then gets
    // false.
    if (!travail.Termine()) {
        plateforme::qt::AfficheMessage(parent, travail.Erreur());
        return false;
    }
    return true;
}

}  // namespace pelorn
