#pragma once
// The picture holder of the trainer: the eight pictures that several tabs copy or tile, drawn
// once at run time (no picture file is shipped), and the widget that tiles a background picture
// under a tab's controls.
#include <QCursor>
#include <QPixmap>
#include <QWidget>

#include <array>

class TBMP {
public:
    // Sizes of the pictures, in pixels.
    static constexpr QSize kFleche{15, 14};
    static constexpr QSize kFondHaut{16, 120};
    static constexpr QSize kMarque{32, 32};
    static constexpr QSize kFondParam{120, 120};
    static constexpr QSize kFondRecherche{120, 120};
    static constexpr QSize kFondFichier{200, 200};

    // Needs the application object; lives as long as the main window. Each picture is drawn
    // the first time it is asked for (the first screen shows only the top band), then kept.
    TBMP() = default;

    // The sort arrows, pointing down (descending) and up, transparent around them.
    const QPixmap& FlD() const { return Image(Fl_D); }
    const QPixmap& FlC() const { return Image(Fl_C); }
    // The training tab's top band.
    const QPixmap& imFondHaut() const { return Image(FondHaut); }
    // The new-word and invariable-word marks of the solution places.
    const QPixmap& imLXD() const { return Image(MarqueLXD); }
    const QPixmap& imInv() const { return Image(MarqueInv); }
    // The backgrounds of the settings, research and files tabs.
    const QPixmap& imFondParam() const { return Image(FondParam); }
    const QPixmap& imFondRecherche() const { return Image(FondRecherche); }
    const QPixmap& imFondFichier() const { return Image(FondFichier); }

private:
    enum Numero { Fl_D, Fl_C, FondHaut, MarqueLXD, MarqueInv, FondParam, FondRecherche, FondFichier, kNbImages };
    const QPixmap& Image(Numero n) const;
    mutable std::array<QPixmap, kNbImages> images_;
};

// Fills its parent, under the parent's other children, with a picture tiled from the parent's
// top left corner; it follows the parent's size and takes no mouse input.
class FondMotif : public QWidget {
public:
    FondMotif(QWidget* parent, const QPixmap& motif, const char* nom);
    const QPixmap& Motif() const { return motif_; }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap motif_;
};

// The program's own pointer over the solution places, the research solutions and lists, and the
// rack that shows a word: a magnifying glass, its hot spot at the centre of the lens.
QCursor CurseurPelorn();

// The glyph of the speed button that silences the program: a loudspeaker struck out.
QPixmap ImageSilence();

// The busy picture of the wait windows and of the research tab: a folder under a magnifying glass.
QPixmap ImageRecherche();
