/*
 * Converts texts through UTF-8 between Qt and byte strings, and unpacks packed colours.
 */
#include "plateforme/qt/textes.h"

#include "plateforme/cp1252.h"

namespace plateforme::qt {

QString DepuisCp1252(std::string_view cp1252) { return QString::fromStdString(VersUtf8(cp1252)); }

std::string VersCp1252(const QString& texte) { return DepuisUtf8(texte.toStdString()); }

std::string Utf8Fidele(const QString& texte) {
    std::string sortie;
    sortie.reserve(static_cast<size_t>(texte.size()));
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const char16_t u = texte.at(i).unicode();
        char32_t c = u;
        // A valid pair makes one character and uses two units: D83D DE00 gives U+1F600. A high
        // half at the very end falls to the next branch.
        if (QChar::isHighSurrogate(u) && i + 1 < texte.size() && QChar::isLowSurrogate(texte.at(i + 1).unicode())) {
            c = QChar::surrogateToUcs4(u, texte.at(i + 1).unicode());
            ++i;
        } else if (QChar::isSurrogate(u)) {
            c = 0xFFFD;
        }
        AjouteUtf8(sortie, c);
    }
    return sortie;
}

// The top byte is ignored: 0x000080FF gives red 255, green 128, blue 0.
QColor CouleurBGR(uint32_t bbggrr) {
    return QColor(static_cast<int>(bbggrr & 0xFF), static_cast<int>((bbggrr >> 8) & 0xFF),
                  static_cast<int>((bbggrr >> 16) & 0xFF));
}

}  // namespace plateforme::qt
