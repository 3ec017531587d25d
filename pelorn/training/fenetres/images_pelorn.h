#pragma once
// The picture holder of the trainer: the eight pictures that several tabs copy or tile, drawn
// once at run time (no picture file is shipped), and the widget that tiles a background picture
// under a tab's controls.
#include <QCursor>
#include <QPixmap>
#include <QWidget>

class TBMP {
public:
    // Sizes of the pictures, in pixels.
    static constexpr QSize kFleche{15, 14};
    static constexpr QSize kFondHaut{16, 120};
    static constexpr QSize kMarque{32, 32};
    static constexpr QSize kFondParam{120, 120};
    static constexpr QSize kFondRecherche{120, 120};
    static constexpr QSize kFondFichier{200, 200};

    // Needs the application object; built once while the main window is built.
    TBMP();

    QPixmap FlD;              // descending sort arrow (pointing down), transparent around it
    QPixmap FlC;              // ascending sort arrow (pointing up)
    QPixmap imFondHaut;       // the training tab's top band
    QPixmap imLXD;            // the new-word mark of the solution places
    QPixmap imInv;            // the invariable-word mark
    QPixmap imFondParam;      // settings tab
    QPixmap imFondRecherche;  // research tab
    QPixmap imFondFichier;    // files tab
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
