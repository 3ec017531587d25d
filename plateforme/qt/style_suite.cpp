#include "plateforme/qt/style_suite.h"

#include "plateforme/qt/image_gardee.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIconEngine>
#include <QMainWindow>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

namespace plateforme::qt {

namespace {

// Side of the small picture of an element (20 for a tab pane, whose outline is drawn as lines), and
// length of the repeated pieces of its edges. A piece of at most 64 rows, or an outline of at most
// about 90 pixels, stays below the raster engine's threshold for handing spans to its threads.
constexpr int kCote = 64;
constexpr int kCotePetit = 20;
// The second size the cut is checked at (a tab pane's outline stays under about 90 pixels).
constexpr int kEcartVerification = 16;
constexpr int kEcartVerificationVolet = 4;
constexpr int kMorceau = 64;
// Elements shorter than this on both sides draw so few pixels per line that the default style is
// as quick.
constexpr int kLongueurMinimale = 96;
// The tool bar's background, beside the style's own primitive elements in the kept pictures.
constexpr int kElementBarreOutils = -1;
constexpr std::size_t kCadresGardes = 32;
constexpr int kRepetitionMinimale = 16;

// What the default style may read to draw the frame, besides its size and place.
struct Cle {
    int element = 0;
    int largeur = 0, hauteur = 0;  // of a side drawn whole, 0 for a repeated one
    int typeOption = 0;
    int version = 0;
    int etat = 0;
    int direction = 0;
    qint64 palette = 0;
    int indications = 0;
    int hauteurTexte = 0;
    int pointsParPouce = 0;  // the style scales its sizes by the screen's
    // Tab widget pane.
    int forme = 0;
    int epaisseur = 0;
    int epaisseurMilieu = 0;
    QSize barre, coinGauche, coinDroit;
    QRect rectBarre, ongletChoisi;  // relative to the frame
    // Group box.
    int traits = 0;
    int formeCadre = 0;
    bool cochable = false;
    bool titre = false;
    bool plat = false;
    bool dansFenetre = false;

    bool operator==(const Cle&) const = default;
};

QRgb Pixel(const QImage& image, int x, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
}

bool LignesEgales(const QImage& image, int a, int b) {
    return std::memcmp(image.constScanLine(a), image.constScanLine(b),
                       static_cast<std::size_t>(image.width()) * 4) == 0;
}

bool ColonnesEgales(const QImage& image, int a, int b) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (ligne[a] != ligne[b]) return false;
    }
    return true;
}

// Draws `morceau` again and again over `zone`, cut at its right and bottom ends.
void Repete(QPainter* painter, const QImage& morceau, const QRect& zone) {
    for (int y = zone.top(); y <= zone.bottom(); y += morceau.height()) {
        const int h = std::min(morceau.height(), zone.bottom() + 1 - y);
        for (int x = zone.left(); x <= zone.right(); x += morceau.width()) {
            const int w = std::min(morceau.width(), zone.right() + 1 - x);
            painter->drawImage(QPoint(x, y), morceau, QRect(0, 0, w, h));
        }
    }
}

// The see-through colour `couleur` (premultiplied) laid over `zone` in bands of at most kMorceau
// rows, as Repete lays a tile of it: blended as one colour, without reading a picture.
void RemplitParBandes(QPainter* painter, const QRect& zone, QRgb couleur) {
    const QColor c = QColor::fromRgba(qUnpremultiply(couleur));
    for (int y = zone.top(); y <= zone.bottom(); y += kMorceau)
        painter->fillRect(QRect(zone.left(), y, zone.width(), std::min(kMorceau, zone.bottom() + 1 - y)), c);
}

// Whether laying the tile's colour as a plain colour gives the very pixels of the tile drawn as
// a picture, over every shade of every channel of a background of `format` (see-through shades
// too where the format has them).
bool CouleurDonneLesTuiles(const QImage& tuile, QImage::Format format) {
    QImage parTuile(256, 4, format);
    for (int y = 0; y < 4; ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(parTuile.scanLine(y));
        for (int x = 0; x < 256; ++x) {
            const int a = y == 3 && format != QImage::Format_RGB32 ? 255 - x : 255;
            const QRgb c = qRgba(y == 0 ? x : 255 - x, y == 1 ? x : 128, y == 2 ? x : (x * 7) & 255, a);
            ligne[x] = format == QImage::Format_RGB32 ? c : qPremultiply(c);
        }
    }
    QImage parCouleur = parTuile.copy();
    {
        QPainter p(&parTuile);
        Repete(&p, tuile, parTuile.rect());
    }
    {
        QPainter p(&parCouleur);
        RemplitParBandes(&p, parCouleur.rect(), Pixel(tuile, 0, 0));
    }
    return parTuile == parCouleur;
}

// The format of the picture a raster painter draws into, when it is a picture.
QImage::Format FormatDuSupport(QPainter* painter) {
    const QPaintDevice* support = painter->paintEngine() != nullptr ? painter->paintEngine()->paintDevice() : nullptr;
    if (support == nullptr || support->devType() != QInternal::Image) return QImage::Format_Invalid;
    return static_cast<const QImage*>(support)->format();
}

// Whether the painter draws into 32-bit pixels, opaque or premultiplied: a window's picture, or a
// pixmap of the screen's depth. Into other formats (16 bits, straight alpha) the pieces blend with
// other roundings than the default style's drawing: that style draws there.
bool SupportA32Bits(QPainter* painter) {
    const QPaintDevice* support = painter->paintEngine() != nullptr ? painter->paintEngine()->paintDevice() : nullptr;
    if (support == nullptr) return false;
    if (support->devType() == QInternal::Pixmap) return support->depth() == 24 || support->depth() == 32;
    const QImage::Format format = FormatDuSupport(painter);
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

bool PeintreSimple(const QPainter* painter) {
    if (painter->paintEngine() == nullptr || painter->paintEngine()->type() != QPaintEngine::Raster) return false;
    if (painter->device() == nullptr || painter->device()->devicePixelRatio() != 1.0) return false;
    if (painter->opacity() != 1.0 || painter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    if (painter->renderHints() & QPainter::Antialiasing) return false;
    const QTransform t = painter->deviceTransform();
    return t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy());
}

// The name and the fingerprint of the kept drawings of the element keyed `cle` drawn with
// `palette`: a digest of the key, the palette named by its colours. None for a palette with a
// picture or a gradient, which cannot be named so.
struct NomGarde {
    std::string nom;
    std::string empreinte;
};

std::optional<NomGarde> NomDessinGarde(const Cle& cle, const QPalette& palette, const std::string& empreinte) {
    // The key's values as they lie in memory (the same in every program of the suite on one
    // machine; the first value names this layout, the fingerprint Qt's version).
    std::string texte;
    texte.reserve(1024);
    const auto ajoute = [&texte](const auto& v) { texte.append(reinterpret_cast<const char*>(&v), sizeof v); };
    ajoute(1);
    for (int v : {cle.element, cle.largeur, cle.hauteur, cle.typeOption, cle.version, cle.etat, cle.direction,
                  cle.indications, cle.hauteurTexte, cle.pointsParPouce, cle.forme, cle.epaisseur, cle.epaisseurMilieu,
                  cle.barre.width(), cle.barre.height(), cle.coinGauche.width(), cle.coinGauche.height(),
                  cle.coinDroit.width(), cle.coinDroit.height(), cle.rectBarre.x(), cle.rectBarre.y(),
                  cle.rectBarre.width(), cle.rectBarre.height(), cle.ongletChoisi.x(), cle.ongletChoisi.y(),
                  cle.ongletChoisi.width(), cle.ongletChoisi.height(), cle.traits, cle.formeCadre, int(cle.cochable),
                  int(cle.titre), int(cle.plat), int(cle.dansFenetre)})
        ajoute(v);
    for (const QPalette::ColorGroup groupe : {QPalette::Active, QPalette::Disabled, QPalette::Inactive}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const QBrush& b = palette.brush(groupe, QPalette::ColorRole(role));
            if (b.style() != Qt::SolidPattern && b.style() != Qt::NoBrush) return std::nullopt;
            ajoute(int(b.style()));
            ajoute(quint64(b.color().rgba64()));
        }
    }
    const QByteArray somme =
        QCryptographicHash::hash(QByteArrayView(texte.data(), qsizetype(texte.size())), QCryptographicHash::Blake2b_256);
    NomGarde g;
    g.nom = "style-" + somme.left(12).toHex().toStdString();
    g.empreinte = empreinte;
    g.empreinte.append(somme.constData(), std::size_t(somme.size()));
    return g;
}

// An icon read from its style when first asked for: copies share the one reading.
class IconeALaDemande : public QIconEngine {
public:
    struct Source {
        QPointer<QStyle> style;
        QStyle::StandardPixmap icone;
        QStyleOption option;  // its direction only: the arrow points the other way right to left
        std::optional<QIcon> lue;

        const QIcon& Icone() {
            if (!lue) lue = style != nullptr ? style->standardIcon(icone, &option) : QIcon();
            return *lue;
        }
    };

    explicit IconeALaDemande(std::shared_ptr<Source> source) : source_(std::move(source)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        source_->Icone().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return source_->Icone().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return source_->Icone().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        if (scale <= 1.0) return pixmap(size, mode, state);
        return source_->Icone().pixmap(size / scale, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return source_->Icone().availableSizes(mode, state);
    }
    QString iconName() override { return source_->Icone().name(); }
    bool isNull() override { return source_->Icone().isNull(); }
    QString key() const override { return QStringLiteral("IconeALaDemande"); }
    QIconEngine* clone() const override { return new IconeALaDemande(source_); }

private:
    std::shared_ptr<Source> source_;
};

}  // namespace

struct StyleSuite::Cadre {
    Cle cle;
    bool utilisable = false;
    QImage petit;  // the element drawn by the default style, small along each repeated side
    QImage gardee;  // the kept picture `petit` lies in, when it was read from one
    int gauche = 0, droite = 0, haut = 0, bas = 0;  // the parts that do not repeat
    QImage bandeHaut, bandeBas, bandeGauche, bandeDroite;
    QRgb milieu = 0;
    QImage tuileMilieu;  // only for a see-through middle
    // A see-through middle is laid as a plain colour, without reading the tiles, into a picture
    // of one of these formats, where that gives the very pixels of the tiles.
    bool milieuUniRgb32 = false, milieuUniPremultiplie = false;
};

namespace {

bool MilieuUni(const StyleSuite::Cadre& c, QImage::Format format) {
    return (format == QImage::Format_RGB32 && c.milieuUniRgb32) ||
           (format == QImage::Format_ARGB32_Premultiplied && c.milieuUniPremultiplie);
}

}  // namespace

StyleSuite::StyleSuite() {
    baseConnue_ = baseStyle() != nullptr &&
                  baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

StyleSuite::~StyleSuite() = default;

void StyleSuite::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    if (baseConnue_ && option != nullptr && painter != nullptr &&
        ((element == PE_FrameTabWidget && qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(option)) ||
         (element == PE_FrameGroupBox && qstyleoption_cast<const QStyleOptionFrame*>(option))) &&
        DessineParPieces(element, option, painter, widget))
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void StyleSuite::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    if (baseConnue_ && option != nullptr && painter != nullptr && element == CE_ToolBar &&
        qstyleoption_cast<const QStyleOptionToolBar*>(option) &&
        DessineParPieces(kElementBarreOutils, option, painter, widget))
        return;
    QProxyStyle::drawControl(element, option, painter, widget);
}

QIcon StyleSuite::standardIcon(StandardPixmap icone, const QStyleOption* option, const QWidget* widget) const {
    if ((icone != SP_ToolBarHorizontalExtensionButton && icone != SP_ToolBarVerticalExtensionButton) || baseStyle() == nullptr)
        return QProxyStyle::standardIcon(icone, option, widget);
    auto source = std::make_shared<IconeALaDemande::Source>();
    source->style = baseStyle();
    source->icone = icone;
    source->option.direction = option != nullptr ? option->direction : QGuiApplication::layoutDirection();
    return QIcon(new IconeALaDemande(std::move(source)));
}

bool StyleSuite::DessineParPieces(int element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
    const QRect r = option->rect;
    if (std::max(r.width(), r.height()) < kLongueurMinimale || r.width() <= 0 || r.height() <= 0) return false;
    if (!PeintreSimple(painter) || !SupportA32Bits(painter)) return false;

    const Cadre& c = CadrePour(element, option, painter, widget);
    if (!c.utilisable) return false;

    const int xMilieu = r.x() + c.gauche, yMilieu = r.y() + c.haut;
    const int largeurMilieu = r.width() - c.gauche - c.droite;
    const int hauteurMilieu = r.height() - c.haut - c.bas;
    const int xDroite = r.right() + 1 - c.droite, yBas = r.bottom() + 1 - c.bas;
    const int wPetit = c.petit.width(), hPetit = c.petit.height();

    // Corners.
    if (c.haut > 0) {
        if (c.gauche > 0) painter->drawImage(QPoint(r.x(), r.y()), c.petit, QRect(0, 0, c.gauche, c.haut));
        if (c.droite > 0)
            painter->drawImage(QPoint(xDroite, r.y()), c.petit, QRect(wPetit - c.droite, 0, c.droite, c.haut));
    }
    if (c.bas > 0) {
        if (c.gauche > 0)
            painter->drawImage(QPoint(r.x(), yBas), c.petit, QRect(0, hPetit - c.bas, c.gauche, c.bas));
        if (c.droite > 0)
            painter->drawImage(QPoint(xDroite, yBas), c.petit,
                               QRect(wPetit - c.droite, hPetit - c.bas, c.droite, c.bas));
    }
    // Edges.
    if (largeurMilieu > 0) {
        if (c.haut > 0) Repete(painter, c.bandeHaut, QRect(xMilieu, r.y(), largeurMilieu, c.haut));
        if (c.bas > 0) Repete(painter, c.bandeBas, QRect(xMilieu, yBas, largeurMilieu, c.bas));
    }
    if (hauteurMilieu > 0) {
        if (c.gauche > 0) Repete(painter, c.bandeGauche, QRect(r.x(), yMilieu, c.gauche, hauteurMilieu));
        if (c.droite > 0) Repete(painter, c.bandeDroite, QRect(xDroite, yMilieu, c.droite, hauteurMilieu));
    }
    // Middle.
    if (largeurMilieu > 0 && hauteurMilieu > 0) {
        const QRect milieu(xMilieu, yMilieu, largeurMilieu, hauteurMilieu);
        if (qAlpha(c.milieu) == 255)
            painter->fillRect(milieu, QColor::fromRgb(c.milieu));
        else if (qAlpha(c.milieu) != 0 && MilieuUni(c, FormatDuSupport(painter)))
            RemplitParBandes(painter, milieu, c.milieu);
        else if (qAlpha(c.milieu) != 0)
            Repete(painter, c.tuileMilieu, milieu);
    }
    return true;
}

const StyleSuite::Cadre& StyleSuite::CadrePour(int element, const QStyleOption* option, QPainter* painter,
                                               const QWidget* widget) const {
    const QRect r = option->rect;
    Cle cle;
    cle.element = element;
    // A side up to kCote long is drawn whole; a longer one is drawn kCote long and repeated.
    cle.largeur = r.width() <= kCote ? r.width() : 0;
    cle.hauteur = r.height() <= kCote ? r.height() : 0;
    cle.typeOption = option->type;
    cle.version = option->version;
    cle.etat = static_cast<int>(option->state);
    cle.direction = option->direction;
    cle.palette = option->palette.cacheKey();
    cle.indications = static_cast<int>(painter->renderHints());
    cle.hauteurTexte = option->fontMetrics.height();
    cle.pointsParPouce = qRound(option->fontMetrics.fontDpi() * 100);
    const QPoint origine = r.topLeft();
    if (const auto* o = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(option)) {
        cle.forme = o->shape;
        cle.epaisseur = o->lineWidth;
        cle.epaisseurMilieu = o->midLineWidth;
        cle.barre = o->tabBarSize;
        cle.coinGauche = o->leftCornerWidgetSize;
        cle.coinDroit = o->rightCornerWidgetSize;
        cle.rectBarre = o->tabBarRect.translated(-origine);
        cle.ongletChoisi = o->selectedTabRect.translated(-origine);
    } else if (const auto* cadre = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
        cle.epaisseur = cadre->lineWidth;
        cle.epaisseurMilieu = cadre->midLineWidth;
        cle.traits = static_cast<int>(cadre->features);
        cle.formeCadre = cadre->frameShape;
    } else if (const auto* barre = qstyleoption_cast<const QStyleOptionToolBar*>(option)) {
        cle.epaisseur = barre->lineWidth;
        cle.epaisseurMilieu = barre->midLineWidth;
        cle.traits = static_cast<int>(barre->features);
        cle.forme = barre->toolBarArea;
        cle.formeCadre = barre->positionOfLine * 8 + barre->positionWithinLine;
    }
    if (const auto* boite = qobject_cast<const QGroupBox*>(widget)) {
        cle.cochable = boite->isCheckable();
        cle.titre = !boite->title().isEmpty();
        cle.plat = boite->isFlat();
    }
    // The tool bar's look depends on whether it sits in a main window.
    if (element == kElementBarreOutils) cle.dansFenetre = widget != nullptr && qobject_cast<const QMainWindow*>(widget->parentWidget());

    for (auto it = cadres_.begin(); it != cadres_.end(); ++it) {
        if ((*it)->cle == cle) {
            std::rotate(it, it + 1, cadres_.end());
            return *cadres_.back();
        }
    }

    auto c = std::make_unique<Cadre>();
    c->cle = cle;
    // The element as the default style draws it at a small size, on a see-through picture.
    auto dessine = [&](int largeur, int hauteur) {
        QImage image(largeur, hauteur, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHints(painter->renderHints());
        const QRect rect(0, 0, largeur, hauteur);
        if (const auto* o = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(option)) {
            QStyleOptionTabWidgetFrame copie(*o);
            copie.rect = rect;
            copie.tabBarRect = cle.rectBarre;
            copie.selectedTabRect = cle.ongletChoisi;
            baseStyle()->drawPrimitive(PE_FrameTabWidget, &copie, &p, widget);
        } else if (const auto* cadre = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
            QStyleOptionFrame copie(*cadre);
            copie.rect = rect;
            baseStyle()->drawPrimitive(PE_FrameGroupBox, &copie, &p, widget);
        } else {
            QStyleOptionToolBar copie(*qstyleoption_cast<const QStyleOptionToolBar*>(option));
            copie.rect = rect;
            baseStyle()->drawControl(CE_ToolBar, &copie, &p, widget);
        }
        p.end();
        return image;
    };

    // A tab pane's outline is drawn as lines: its picture is small enough that they stay on this
    // thread too.
    const bool volet = element == PE_FrameTabWidget;
    const int cote = volet ? kCotePetit : kCote;
    const int wPetit = cle.largeur != 0 ? cle.largeur : cote;
    const int hPetit = cle.hauteur != 0 ? cle.hauteur : cote;
    // The second size the cut is checked at.
    const int ecart = volet ? kEcartVerificationVolet : kEcartVerification;
    const int w2 = cle.largeur != 0 ? wPetit : wPetit + ecart;
    const int h2 = cle.hauteur != 0 ? hPetit : hPetit + ecart;

    // The two drawings, side by side in one kept picture: read when kept, else drawn (and kept).
    QImage second;
    std::optional<NomGarde> garde;
    std::string chemin;
    if (!empreinteGardee_.empty() && element == PE_FrameGroupBox)
        garde = NomDessinGarde(cle, option->palette, empreinteGardee_);
    if (garde) chemin = CheminImageGardee(garde->nom);
    const QSize tailleGardee(wPetit + w2, std::max(hPetit, h2));
    if (!chemin.empty()) {
        QImage gardee = LitImageGardee(chemin, garde->empreinte, LectureImage::Copiee);
        if (gardee.size() == tailleGardee && gardee.format() == QImage::Format_ARGB32_Premultiplied) {
            // Both drawings are read where they lie in the kept picture, which the frame keeps.
            c->gardee = std::move(gardee);
            const uchar* debut = c->gardee.constBits();
            const qsizetype ligne = c->gardee.bytesPerLine();
            c->petit = QImage(debut, wPetit, hPetit, ligne, QImage::Format_ARGB32_Premultiplied);
            second = QImage(debut + std::size_t(wPetit) * 4, w2, h2, ligne, QImage::Format_ARGB32_Premultiplied);
        }
    }
    if (c->petit.isNull()) {
        c->petit = dessine(wPetit, hPetit);
        if (!chemin.empty()) {
            second = dessine(w2, h2);
            QImage deux(tailleGardee, QImage::Format_ARGB32_Premultiplied);
            deux.fill(Qt::transparent);
            for (int y = 0; y < hPetit; ++y)
                std::memcpy(deux.scanLine(y), c->petit.constScanLine(y), std::size_t(wPetit) * 4);
            for (int y = 0; y < h2; ++y)
                std::memcpy(deux.scanLine(y) + std::size_t(wPetit) * 4, second.constScanLine(y), std::size_t(w2) * 4);
            GardeImage(chemin, garde->empreinte, deux);
        }
    }

    // The rows and columns around the middle that repeat it; a side drawn whole has none.
    // Along one side `taille` long: what comes before and after the run of lines equal to the
    // middle one; false when that run is too short to be a repeated middle.
    const int cx = wPetit / 2, cy = hPetit / 2;
    auto repetition = [](int taille, auto egaleAuMilieu, int& avant, int& apres) {
        int a = taille / 2, b = taille / 2;
        while (a > 0 && egaleAuMilieu(a - 1)) --a;
        while (b < taille - 1 && egaleAuMilieu(b + 1)) ++b;
        avant = a;
        apres = taille - 1 - b;
        return b - a + 1 >= kRepetitionMinimale;
    };
    bool utilisable = true;
    if (cle.hauteur == 0)
        utilisable = repetition(hPetit, [&](int y) { return LignesEgales(c->petit, y, cy); }, c->haut, c->bas);
    else
        c->haut = hPetit;
    if (cle.largeur == 0)
        utilisable = repetition(wPetit, [&](int x) { return ColonnesEgales(c->petit, x, cx); }, c->gauche, c->droite) &&
                     utilisable;
    else
        c->gauche = wPetit;
    // Checked at a second size: the element drawn a little longer must be the small picture with
    // its middle repeated (a frame set lower as its title grows is not, for instance).
    if (utilisable) {
        if (second.isNull()) second = dessine(w2, h2);
        auto source = [](int i, int taille2, int taille, int debut, int fin, int centre) {
            if (i < debut) return i;
            if (i >= taille2 - fin) return taille - (taille2 - i);
            return centre;
        };
        for (int y = 0; utilisable && y < h2; ++y) {
            const int ys = source(y, h2, hPetit, c->haut, c->bas, cy);
            const auto* ligne = reinterpret_cast<const QRgb*>(second.constScanLine(y));
            const auto* ligneSource = reinterpret_cast<const QRgb*>(c->petit.constScanLine(ys));
            for (int x = 0; x < w2; ++x) {
                if (ligne[x] != ligneSource[source(x, w2, wPetit, c->gauche, c->droite, cx)]) {
                    utilisable = false;
                    break;
                }
            }
        }
    }
    // An element whose middle does not repeat over many rows and columns is not made of edges.
    c->utilisable = utilisable;
    c->milieu = Pixel(c->petit, cx, cy);

    // Pieces of the repeated column (top and bottom edges) and row (left and right edges).
    auto colonne = [&](int y0, int hauteur) {
        QImage image(kMorceau, hauteur, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < hauteur; ++y) {
            auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
            std::fill(ligne, ligne + kMorceau, Pixel(c->petit, cx, y0 + y));
        }
        return image;
    };
    auto rangee = [&](int x0, int largeur) {
        QImage image(largeur, kMorceau, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < kMorceau; ++y)
            std::memcpy(image.scanLine(y), c->petit.constScanLine(cy) + x0 * 4, static_cast<std::size_t>(largeur) * 4);
        return image;
    };
    if (c->utilisable) {
        if (cle.largeur == 0) {
            if (c->haut > 0) c->bandeHaut = colonne(0, c->haut);
            if (c->bas > 0) c->bandeBas = colonne(hPetit - c->bas, c->bas);
        }
        if (cle.hauteur == 0) {
            if (c->gauche > 0) c->bandeGauche = rangee(0, c->gauche);
            if (c->droite > 0) c->bandeDroite = rangee(wPetit - c->droite, c->droite);
        }
        if (cle.largeur == 0 && cle.hauteur == 0 && qAlpha(c->milieu) != 0 && qAlpha(c->milieu) != 255) {
            c->tuileMilieu = QImage(kMorceau, kMorceau, QImage::Format_ARGB32_Premultiplied);
            c->tuileMilieu.fill(c->milieu);
            c->milieuUniRgb32 = CouleurDonneLesTuiles(c->tuileMilieu, QImage::Format_RGB32);
            c->milieuUniPremultiplie = CouleurDonneLesTuiles(c->tuileMilieu, QImage::Format_ARGB32_Premultiplied);
        }
    }

    if (cadres_.size() >= kCadresGardes) cadres_.erase(cadres_.begin());
    cadres_.push_back(std::move(c));
    return *cadres_.back();
}

void InstalleStyleSuite() { QApplication::setStyle(new StyleSuite); }

void GardeDessinsDuStyle() {
    auto* style = dynamic_cast<StyleSuite*>(QApplication::style());
    if (style == nullptr || style->baseStyle() == nullptr) return;
    // The frame's picture comes with Qt; its size and place follow the key (text height, screen
    // resolution): no font or desktop setting enters it.
    style->GardeDessins(std::string(qVersion()) + '\n' + QGuiApplication::platformName().toStdString() + '\n' +
                        style->baseStyle()->name().toStdString());
}

}  // namespace plateforme::qt
