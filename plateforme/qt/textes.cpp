#include "plateforme/qt/textes.h"

#include "plateforme/cp1252.h"

namespace plateforme::qt {

QString DepuisCp1252(std::string_view cp1252) { return QString::fromStdString(VersUtf8(cp1252)); }

std::string VersCp1252(const QString& texte) { return DepuisUtf8(texte.toStdString()); }

QColor CouleurBGR(uint32_t bbggrr) {
    return QColor(static_cast<int>(bbggrr & 0xFF), static_cast<int>((bbggrr >> 8) & 0xFF),
                  static_cast<int>((bbggrr >> 16) & 0xFF));
}

}  // namespace plateforme::qt
