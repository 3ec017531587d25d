#pragma once
// Texts and colours between the suite's conventions and Qt: Windows-1252 byte strings against
// QString, and 0x00BBGGRR colour values against QColor.
#include <QColor>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

namespace plateforme::qt {

// Windows-1252 bytes to a QString; every byte has its character.
QString DepuisCp1252(std::string_view cp1252);
// A QString to Windows-1252: a character the encoding lacks becomes '?'.
std::string VersCp1252(const QString& texte);

// A QString as UTF-8 with nothing lost to a check: a lone surrogate half (a broken paste) becomes
// U+FFFD, where QString::toStdString writes '?', which a check would take for the character typed.
std::string Utf8Fidele(const QString& texte);

// A colour stored as 0x00BBGGRR (red in the low byte).
QColor CouleurBGR(uint32_t bbggrr);

}  // namespace plateforme::qt
