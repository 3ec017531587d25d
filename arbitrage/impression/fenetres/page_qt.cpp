/*
 * Implements the drawing surface of the printouts with QPainter, for a printer job and for a
 * preview recorded page by page into QPicture. Font and pen are kept as state, so a layout can
 * choose fonts and measure text before a painter exists; drawing calls do nothing until then.
 * DocumentImprime ties a print job to its page and runs start, drawing and end in that order.
 */
#include "arbitrage/impression/fenetres/page_qt.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPageLayout>

#include <map>

#include "plateforme/qt/impression.h"
#include "plateforme/qt/police_suite.h"
#include "plateforme/qt/textes.h"

namespace impression {

using plateforme::qt::DepuisCp1252;

namespace {
// Red is in the low byte and blue in the third: 0xFF8000 gives red 0, green 128, blue 255.
QColor Couleur(uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
}  // namespace

// Returns the asked name when it is installed or when no replacement is, leaving the choice to Qt.
// The answer is kept for the whole run, so a family installed later isn't noticed.
QString FamilleImprimee(const std::string& famille) {
    static std::map<std::string, QString> choisies;  // the font database is asked once a family
    if (const auto it = choisies.find(famille); it != choisies.end()) return it->second;
    QString nom = QString::fromStdString(famille);
    if (!QFontDatabase::hasFamily(nom)) {
        static const std::map<std::string, QString> kMemesMetriques = {
            {"Arial", QStringLiteral("Liberation Sans")}, {"Courier New", QStringLiteral("Liberation Mono")}};
        if (const auto s = kMemesMetriques.find(famille); s != kMemesMetriques.end() && QFontDatabase::hasFamily(s->second))
            nom = s->second;
    }
    return choisies[famille] = nom;
}

QFont PagePeintre::Qt() const {
    QFont f = plateforme::qt::PoliceSuite(FamilleImprimee(police_.famille));
    // Points become pixels of the device by integer division: 10 points give 10 * 600 / 72 = 83
    // pixels at 600 dpi and 13 at 96 dpi. The floor of 1 is needed because Qt refuses a pixel size
    // of zero.
    f.setPixelSize(std::max(1, police_.taille * PointsParPouceY() / 72));
    f.setBold(police_.gras);
    f.setItalic(police_.italique);
    f.setUnderline(police_.souligne);
    return f;
}

void PagePeintre::ChoisitPolice(const Police& police) {
    police_ = police;
    if (peintre_) peintre_->setFont(Qt());
}

// Measures with the metrics of the target device and needs no painter, so columns can be fitted
// before the job starts.
int PagePeintre::LargeurTexte(std::string_view texte) {
    const QFontMetrics fm(Qt(), Support());
    return fm.horizontalAdvance(DepuisCp1252(texte));
}

void PagePeintre::Texte(int x, int y, std::string_view texte) {
    if (!peintre_) return;
    const QFontMetrics fm(peintre_->font(), Support());
    // Callers give the top of the text but drawText expects the baseline: with y = 100 and an
    // ascent of 20, the baseline is at 120.
    peintre_->drawText(QPoint(x, y + fm.ascent()), DepuisCp1252(texte));
}

void PagePeintre::Stylo(int epaisseur, Trait trait) {
    stylo_ = QPen(QColor(0, 0, 0), epaisseur, trait == Trait::Pointille ? ::Qt::DotLine : ::Qt::SolidLine);
    if (peintre_) peintre_->setPen(stylo_);
}

void PagePeintre::Ligne(int x1, int y1, int x2, int y2) {
    if (peintre_) peintre_->drawLine(x1, y1, x2, y2);
}

void PagePeintre::Remplit(int x1, int y1, int x2, int y2, uint32_t couleur) {
    // A QRect made from two points includes both corners: x from 10 to 19 fills 10 pixels.
    if (peintre_) peintre_->fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), Couleur(couleur));
}

void PagePeintre::Dessine(int x, int y, int largeur, int hauteur, const Image& image) {
    // Pixels are stored row by row, and a 3 by 2 image needs at least 6. An empty or short image
    // is skipped, which keeps the loops below within the vector.
    if (!peintre_ || image.largeur <= 0 || image.hauteur <= 0 ||
        image.pixels.size() < static_cast<size_t>(image.largeur) * image.hauteur)
        return;
    QImage im(image.largeur, image.hauteur, QImage::Format_RGB32);
    for (int r = 0; r < image.hauteur; ++r)
        for (int c = 0; c < image.largeur; ++c)
            im.setPixelColor(c, r, Couleur(image.pixels[static_cast<size_t>(r) * image.largeur + c]));
    peintre_->drawImage(QRect(x, y, largeur, hauteur), im);
}

void PageImprimante::FixePaysage(bool paysage) {
    travail_.Imprimante().setPageOrientation(paysage ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool PageImprimante::Paysage() const { return travail_.Imprimante().pageLayout().orientation() == QPageLayout::Landscape; }
int PageImprimante::Largeur() const { return travail_.RectanglePage().width(); }
int PageImprimante::Hauteur() const { return travail_.RectanglePage().height(); }

// A new painter starts with default font and pen, so those chosen during the fitting are applied
// here.
void PageImprimante::Commence(QPainter& peintre) {
    peintre_ = &peintre;
    peintre_->setFont(Qt());
    peintre_->setPen(stylo_);
}

PageApercu::PageApercu(int largeurPortrait, int hauteurPortrait, int ppp)
    : largeur_(largeurPortrait), hauteur_(hauteurPortrait), ppp_(ppp) {}

PageApercu::~PageApercu() { Termine(); }

void PageApercu::Commence() {
    pages_.clear();
    NouvellePage();
}

// A painter records into one device at a time, so the previous page is ended first. The bounding
// rectangle is fixed to the whole page, otherwise it would follow what is drawn. Orientation must
// be set before this call, since the page size is read here. Font and pen carry over from page to
// page.
void PageApercu::NouvellePage() {
    if (peintre_local_.isActive()) peintre_local_.end();
    auto image = std::make_shared<QPicture>();
    image->setBoundingRect(QRect(0, 0, Largeur(), Hauteur()));
    pages_.push_back(image);
    peintre_local_.begin(image.get());
    peintre_local_.fillRect(QRect(0, 0, Largeur(), Hauteur()), ::Qt::white);
    peintre_ = &peintre_local_;
    peintre_->setFont(Qt());
    peintre_->setPen(stylo_);
}

void PageApercu::Termine() {
    if (peintre_local_.isActive()) peintre_local_.end();
    peintre_ = nullptr;
}

// page_ keeps a reference to *travail_, so travail_ must stay declared before it: built first,
// destroyed last.
DocumentImprime::DocumentImprime(const std::string& titre)
    : travail_(std::make_unique<plateforme::qt::TravailImpression>(DepuisCp1252(titre))),
      page_(std::make_unique<PageImprimante>(*travail_)) {}

DocumentImprime::~DocumentImprime() = default;

// An empty result means success. If the job can't start, `dessine` isn't called; if it fails at
// the end, the drawing has already run.
std::optional<std::string> DocumentImprime::Imprime(const std::function<void(Page&)>& dessine) {
    if (!travail_->Commence()) return travail_->Erreur().toStdString();
    page_->Commence(travail_->Peintre());
    dessine(*page_);
    if (!travail_->Termine()) return travail_->Erreur().toStdString();
    return std::nullopt;
}

}  // namespace impression
