#pragma once
// How the suite draws its texts: glyph by glyph, each character by its glyph in the font's map,
// with neither kerning nor ligatures, as its windows, pictures and printed pages were designed.
// A script that cannot be written without shaping (Arabic, the Indic scripts…) is still shaped;
// Latin text never needs it. Drawing so also spares the shaping engine, whose first use of each
// font costs a few million instructions before a window's first frame.
//
// Every font of the suite draws this way: the application's font and the fonts a desktop theme
// gives some widget classes (InstallePoliceSuite, once, right after the application object),
// hence every widget's and every picture's font; and a font made from a family name, which holds
// nothing of the application's font until a widget or a painter takes it, goes through Police
// before it is measured, so that what is measured is what is drawn.
#include <QFont>
#include <QString>

#include <span>

namespace plateforme::qt {

void InstallePoliceSuite();

// `police` drawing as the suite's texts do.
QFont Police(QFont police);
// A font of the family (and size in points) given, drawing as the suite's texts do.
QFont Police(const QString& famille, int points = -1);

// The widget classes to which a desktop theme may give a font of its own.
std::span<const char* const> ClassesDuTheme();

}  // namespace plateforme::qt
