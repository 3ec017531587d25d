/*
 * Renders a definition line stored as bytes in which some values are marks rather than characters.
 * Drawing and plain-text conversion both walk the line byte by byte and ask BaliseDe what each one
 * is, so a new mark has to be handled in both. The delegate fetches the raw bytes from the model
 * and hands them to the drawing function with the colours of the item's state.
 */
#include "outils/fenetres/ligne_definition.h"

#include <QPainter>

#include <optional>

#include "outils/balises_definition.h"
#include "plateforme/cp1252.h"
#include "plateforme/qt/police_suite.h"

namespace fenetres {

namespace {

// The fonts of a definition line (the system substitutes a family it lacks).
constexpr const char* kPoliceTexte = "ITC Leawood Std Book";
constexpr const char* kPoliceGras = "ITC Stone Sans Std Medium";
constexpr int kCorps = 12;
constexpr int kCorpsLettrine = 14;
constexpr int kCorpsBarre = 18;
constexpr int kCorpsFleche = 16;
// Vertical offsets of the top of a character below the item's top, in pixels.
constexpr int kHautTexte = 4;
constexpr int kHautGras = 5;
constexpr int kHautLettrine = 2;
constexpr int kHautExposant = 2;
constexpr int kHautBarre = 0;
constexpr int kHautFleche = 3;
constexpr int kMarge = 4;
// The arrow: a font of arrows is not to be counted on, so the arrow character itself.
const QChar kFleche(0x2192);

QFont Police(const char* famille, int corps, bool gras, bool italique) {
    QFont f = plateforme::qt::PoliceSuite(QString::fromLatin1(famille), corps);
    f.setBold(gras);
    f.setItalic(italique);
    return f;
}

}  // namespace

// Bold and italic are toggles that start off on each line and last until the same mark returns or
// the line ends. The painter is saved and restored because the caller goes on using it; an empty
// line returns before the save, so the two stay paired.
void DessineLigneDefinition(QPainter& peintre, const QRect& r, std::string_view ligne, const QColor& couleur) {
    if (ligne.empty()) return;
    peintre.save();
    peintre.setPen(couleur);
    bool gras = false;
    bool italique = false;
    int x = r.left() + kMarge;
    // A pending effect for the next character only: its font and its offset from the top.
    std::optional<QFont> policeSuivante;
    // -1 means no pending offset; zero could not serve, being a valid distance from the top.
    int hautSuivant = -1;

    auto dessine = [&](const QString& texte, const QFont& police, int haut) {
        peintre.setFont(police);
        const QFontMetrics m(police);
        // drawText places the baseline, so the ascent is added to turn an offset from the top into
        // one. Fonts of different sizes can then share a line, each with its own offset.
        peintre.drawText(x, r.top() + haut + m.ascent(), texte);
        x += m.horizontalAdvance(texte);
    };
    auto policeCourante = [&] {
        // Bold wins over italic: with both on, the text is bold and upright, and the italic shows
        // again once bold is switched off.
        return gras ? Police(kPoliceGras, kCorps, true, false) : Police(kPoliceTexte, kCorps, false, italique);
    };

    for (char octet : ligne) {
        switch (definitions::BaliseDe(octet)) {
            case definitions::Balise::Lettrine:
                // The font is fixed here with the bold state of this moment; a bold mark between
                // this one and the character changes later text but not the initial.
                policeSuivante = Police(kPoliceGras, kCorpsLettrine, gras, false);
                hautSuivant = kHautLettrine;
                continue;
            case definitions::Balise::Gras:
                gras = !gras;
                continue;
            case definitions::Balise::Italique:
                italique = !italique;
                continue;
            case definitions::Balise::Exposant:
                // Only the height changes: the next character keeps its font and size and starts 2
                // pixels below the top instead of 4 or 5. After an initial's mark, the larger font
                // stays pending too.
                hautSuivant = kHautExposant;
                continue;
            case definitions::Balise::Barre:
                // The bar and the arrow are drawn at once with their own font and offset, and
                // leave any pending effect waiting for the next ordinary character.
                dessine(QStringLiteral("I"), Police(kPoliceGras, kCorpsBarre, true, false), kHautBarre);
                continue;
            case definitions::Balise::Fleche:
                dessine(QString(kFleche), Police(kPoliceGras, kCorpsFleche, false, false), kHautFleche);
                continue;
            case definitions::Balise::Caractere: break;
        }
        // The cast to unsigned char matters for accented letters: where char is signed, byte 0xE9
        // would otherwise arrive as -23.
        const QString c(QChar(static_cast<char16_t>(plateforme::CaractereWindows1252(static_cast<unsigned char>(octet)))));
        const QFont police = policeSuivante ? *policeSuivante : policeCourante();
        const int haut = hautSuivant >= 0 ? hautSuivant : (gras ? kHautGras : kHautTexte);
        dessine(c, police, haut);
        // Both effects are cleared together, so they cover one character and the toggled style
        // resumes after it.
        policeSuivante.reset();
        hautSuivant = -1;
    }
    peintre.restore();
}

QString TexteLigneDefinition(std::string_view ligne) {
    QString t;
    for (char octet : ligne) {
        switch (definitions::BaliseDe(octet)) {
            case definitions::Balise::Barre: t += QLatin1Char('I'); continue;
            // The space is added in the text only; the drawn arrow is followed directly by the
            // next character.
            case definitions::Balise::Fleche: t += kFleche; t += QLatin1Char(' '); continue;
            case definitions::Balise::Caractere:
                t += QChar(static_cast<char16_t>(plateforme::CaractereWindows1252(static_cast<unsigned char>(octet))));
                continue;
            default: continue;  // the other marks only change how the next characters look
        }
    }
    return t;
}

void DelegueDefinitions::paint(QPainter* peintre, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const bool choisie = option.state & QStyle::State_Selected;
    // The base class's painting is not called, so the background, selected or not, has to be
    // filled here before the text.
    peintre->fillRect(option.rect, choisie ? option.palette.highlight() : option.palette.base());
    // This array must outlive the drawing call, since the view passed to it points into these
    // bytes without copying them.
    const QByteArray octets = index.data(kRoleLigne).toByteArray();
    DessineLigneDefinition(*peintre, option.rect, std::string_view(octets.constData(), static_cast<size_t>(octets.size())),
                           choisie ? option.palette.highlightedText().color() : option.palette.text().color());
}

QSize DelegueDefinitions::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The width is the base class's estimate, not a measure of the marked-up line; only the height
    // is imposed.
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), hauteur_);
}

}  // namespace fenetres
