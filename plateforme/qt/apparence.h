#pragma once
// A widget's look given as a few plain settings (font, text and background colours, a plain
// border), set through the widget's own font and palette rather than a style sheet. A style
// sheet on a widget switches it and every widget under it to Qt's style-sheet style, which parses
// the sheet, matches it against each of them and re-polishes them: that costs memory and time at
// a window's first show. For the settings kept here the pixels and sizes are the sheet's:
//
//     label->setStyleSheet("font: bold 13px Arial; color: navy; background: #FFFFE1");
//     plateforme::qt::Apparence a = plateforme::qt::Police("Arial", 13, true);
//     a.texte = QColor(0x000080);
//     a.fond = QColor(0xFFFFE1);
//     plateforme::qt::Applique(label, a);
//
// As with the sheet: the font settings not given are those of the widget's font when the look is
// set (for a widget not yet in a window, the application's), and stay so when the widget is put
// in a window; the colours hold in every state (a disabled label keeps its colour); the text
// colour goes to the text roles and the background to the background roles; the widgets already
// under it (a list's scroll bars) keep their own font and colours, a scroll area's viewport
// excepted. Widgets put under it later take its font and colours. Setting the same look again
// changes nothing. Not covered: padding, and a border around text (a sheet's padding
// or border also moves a label's text by half a letter); keep a sheet for those.
#include <QColor>
#include <QString>

#include <optional>

class QWidget;

namespace plateforme::qt {

struct Apparence {
    QString famille{};               // "": the widget's
    int pixels = 0;                  // size in pixels ("13px"); 0: the widget's
    double points = 0;               // size in points ("32pt"); 0: the widget's
    std::optional<bool> gras{};      // bold or normal weight; unset: the widget's
    std::optional<bool> italique{};  // italic or normal style; unset: the widget's
    QColor texte{};                  // invalid: the widget's
    QColor fond{};                   // invalid: none of its own
    int bordure = 0;                 // plain border drawn over the widget's edge, in pixels
    QColor couleurBordure{};
};

void Applique(QWidget* widget, const Apparence& apparence);

// A style sheet for a widget the first screen does not show (a banner, a box shown on demand) can
// wait until the widget is first needed: Qt parses and matches a sheet when it is set, and polishes
// a hidden widget with its window. `FeuilleDifferee` keeps the sheet in the widget;
// `PoseFeuillesDifferees` sets, once, the sheets kept in a widget and in the widgets under it,
// each above the ones under it. Called where the widget is first sized or shown, before that,
// it gives the widget the look and the sizes it would have had with its sheets set when it was
// built.
void FeuilleDifferee(QWidget* widget, const QString& feuille);
void PoseFeuillesDifferees(QWidget* widget);

// A dialog of fixed size, its size hint but at least as wide as its title (LargeurPourTitre,
// places.h): the window manager gives it neither a maximise button nor a resizing border, and its
// title is whole.
void DialogueFixe(QWidget* dialogue);

// The shorthand "font: [bold] <size> <family>" sets the weight and the style too.
inline Apparence Police(const QString& famille, int pixels, bool gras) {
    return {.famille = famille, .pixels = pixels, .gras = gras, .italique = false};
}

}  // namespace plateforme::qt
