#pragma once
// How the suite draws its texts: glyph by glyph, each character by its glyph in the font's map,
// with neither kerning nor ligatures, as its windows, pictures and printed pages were designed.
// The suite's own texts are Windows-1252 text, which never needs more. Drawing so also spares the
// shaping engine, whose first use of each font costs a few million instructions before a
// window's first frame. (Qt still shapes the Indic scripts; Arabic it would not join.)
//
// Every font of the suite draws this way: the application's font (InstallePoliceSuite, once,
// right after the application object), hence every widget's and every picture's font; and a font
// made from a family name, which holds nothing of the application's font until a widget or a
// painter takes it, goes through PoliceSuite before it is measured, so that what is measured is what
// is drawn. Two kinds of fonts keep the shaping: the fonts a desktop theme gives some widget
// classes, left as the theme gives them, and the font of Qt's dialogs that show names from
// outside the suite (file and printer names, which may be Arabic or hold combining accents).
#include <QFont>
#include <QPaintDevice>
#include <QString>

#include <utility>
#include <vector>

namespace plateforme::qt {

void InstallePoliceSuite();
// Gives Qt's file and print dialogs the application's font with shaping: again after each change
// of the application's font (which forgets the fonts given by class).
void DonnePoliceAuxDialoguesQt();

// The installed family the font system draws for `famille` (its regular face): the family
// itself when it is installed, else the one it stands for, a generic name ("Sans Serif") or a
// family missing here ("Arial", with the family that replaces it); a name of Qt's list with its
// maker ("C059 [UKWN]") stands for itself. Qt finds such a font only after
// asking the font system for every family that could replace it, for each script and style,
// before the first text: a font asked for by the installed family draws the same faces without
// that. Asked of the font system once per name (the start preparation asks for the program's
// ahead, plateforme/qt/demarrage.h). Thread-safe.
QString FamilleInstallee(const QString& famille);

// A font of the family (and size in points) given, drawing as the suite's texts do, asked for by
// its installed family. (The `Police` of apparence.h, in pixels, gives the look of a window's
// control.)
QFont PoliceSuite(const QString& famille, int points = -1);

// Large fonts: the screen under `support` has more than 96 pixels per inch. Qt turns such a
// screen's resolution into a scale of the device pixels and tells the widgets 96: both count.
bool GrandesPolices(const QPaintDevice* support);

// The fonts a desktop theme gives some widget classes, by class (none when it gives none).
std::vector<std::pair<const char*, QFont>> PolicesDuTheme();

}  // namespace plateforme::qt
