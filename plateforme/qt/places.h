#pragma once
// Window places kept in a settings file: section "Fenêtre", keys "<Name>.Haut" and
// "<Name>.Gauche" (top and left of the window's frame on the desktop), -1 meaning the default
// place. The file is read and written through plateforme::FichierIni (Windows-1252).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <QMargins>
#include <QPoint>

#include "plateforme/places_ecrans.h"

class QRect;
class QWidget;
class QWindow;

namespace plateforme {
class FichierIni;
}

namespace plateforme::qt {

inline constexpr const char* kSectionFenetre = "Fen\xEAtre";  // Windows-1252
inline constexpr int32_t kPlaceParDefaut = -1;
// What a program whose only writes told through plateforme::SuitEcriture are window places says
// after the failure's message (UTF-8).
inline constexpr const char* kSuiteEchecPlace = "La place de la fenêtre ne sera pas gardée.";

struct PlaceFenetre {
    int32_t haut = kPlaceParDefaut;
    int32_t gauche = kPlaceParDefaut;
    bool operator==(const PlaceFenetre&) const = default;
};

// The keys of a window's key name (Windows-1252), as "ValeurSolo" gives "ValeurSolo.Haut".
std::string CleHaut(std::string_view nom);
std::string CleGauche(std::string_view nom);

PlaceFenetre LitPlace(const FichierIni& ini, std::string_view nom);
void EcritPlace(FichierIni& ini, std::string_view nom, PlaceFenetre place);

// The width a top-level window needs for its whole title in a window manager's title bar: the
// caption in bold plus room for the bar's buttons and edges.
int LargeurPourTitre(const QWidget* fenetre);

// The place of a top-level window (its frame's top-left corner).
PlaceFenetre PlaceDe(const QWidget* fenetre);
// Puts a top-level window at the place, or centres it on its screen when the top is -1: its
// frame (the window manager's edges as it frames the program's other windows), at the size it
// shows with (a window never resized takes the size of its contents now).
void MetALaPlace(QWidget* fenetre, PlaceFenetre place);

// The edges the window manager puts around a window: its own once framed, else those of its
// parent's window or of another framed window of the program (one window manager frames them
// alike), else none.
QMargins BordsPrevus(const QWidget* fenetre);

// A window's frame place (top-left corner of its frame on the desktop) with its size (without
// the frame): what the windows that remember their size keep. Qt moves a window by its frame
// (move, pos) but sizes it without (resize, size, geometry): a saved geometry put back with
// move would creep down by the title bar's height at every start. MetAuCadre puts a window
// exactly where CadreDe read it, before or after it is shown; an empty size keeps the window's.
QRect CadreDe(const QWidget* fenetre);
void MetAuCadre(QWidget* fenetre, const QRect& cadre);

// Whether the window manager has framed a native window: its frame margins known and none
// negative. (While the window manager makes the frame, Qt may read it as it stands at that
// moment, a pixel square, and give margins that make the frame smaller than the window: its
// place is right then, its size is not.)
bool Encadree(const QWindow* natif);

// Puts a top-level window's frame at `cadre` (desktop coordinates): at once when it is on
// screen, else at its next show, its first one included, when the window manager has not told
// its frame yet (a plain move would put the window's inside there, its title bar above). The
// window is kept by GardeCadre, `cadre` its record: each later show without a new place given
// puts it there again. A place given so, for this opening, is not checked against the monitors
// (a dialog is kept whole on its parent's monitor by GardeDialoguesEntiers), unless the window is
// held (TiensHorsZone).
void MetCadreA(QWidget* fenetre, QPoint cadre);

// What a window that keeps its frame puts back of its size besides its place.
enum class TailleGardee { Aucune, Hauteur, Entiere };

// Keeps a top-level window's frame (as CadreDe gives it) in its caller's record, the program's
// settings in memory, for as long as the window lives. Each time the window is shown it is put
// at `lit()` (a negative top: no place saved, the window keeps the place it was given), with the
// saved height or size as `taille` says, unless the place is refused (CadreTenu: off the monitors,
// or against the hold of TiensHorsZone); whenever it is moved or resized while shown, and when it
// hides, its frame goes to `ecrit`. A window whose native window already exists (shown before,
// or made by a control) is put back by its frame too: its frame is where it was left, never
// a title bar higher.
void GardeCadre(QWidget* fenetre, std::function<QRect()> lit, std::function<void(const QRect&)> ecrit,
                TailleGardee taille = TailleGardee::Entiere);
// A window kept by GardeCadre resized by the program while it is hidden: its record takes the new
// size (at its recorded place), so that its next show keeps it instead of the size it was hidden at.
void NoteTailleCachee(QWidget* fenetre);

// The free areas of the monitors, the main one first: what plateforme::PlaceSurLesEcrans takes.
std::vector<RectangleEcran> ZonesEcrans();
// Where a top-level window kept at `cadre` (its frame's top-left corner with its size without the
// frame, as CadreDe gives it; an empty size: the window's own) opens, by the rule of every program
// (plateforme::PlaceSurLesEcrans): as kept when the window lies wholly on the monitors, across two
// of them too; else centred on the main monitor at the kept size (its own when the monitors
// together cannot hold the kept one), as with nothing kept.
QRect CadreSurLesEcrans(const QWidget* fenetre, const QRect& cadre);

// A part of the desktop that the program's held windows keep off (the monitor of a display board
// that the players watch); an empty rectangle: none. Setting it moves each held window on screen
// that reaches it (a window that may be dragged there too) where the rule below puts it.
void FixeZoneInterdite(const QRect& zone);
QRect ZoneInterdite();

// Whether the user may drag a held window onto the forbidden zone (the program never puts it there).
// A window dragged there stays above the windows of the normal layer (what the zone shows stays
// above that layer: the window is there to be seen over it), until it is dragged off the zone,
// hidden, or the zone changes.
enum class GlisseSurZone { Refusee, Permise };

// Holds a top-level window wholly on the monitors and off the forbidden zone, on every road: each
// show (at the place kept by GardeCadre, or given before the show), the zone set over it, a drag.
// A place refused is taken for `refuge()` (its frame's top-left; without one, centred on the main
// monitor), by the rule of every program (plateforme::PlaceHorsZone); a drag onto the zone leaves it
// at the last place it held off it. Holding it again changes nothing.
void TiensHorsZone(QWidget* fenetre, std::function<QPoint()> refuge = {},
                   GlisseSurZone glisse = GlisseSurZone::Refusee);
// Where a window kept at `cadre` (frame top-left, size without the frame; an empty size: its own)
// opens: a held window by the hold's rule (`cadre` itself when the rule allows it), any other by
// the monitors' rule (CadreSurLesEcrans). GardeCadre puts every kept place back through it.
QRect CadreTenu(const QWidget* fenetre, const QRect& cadre);

// The settings file of the running program: its executable's path with ".INI" (the file is
// found whatever the case of its name). A test, or a program keeping its settings elsewhere,
// names another file with FixeFichierReglages; "" restores the default.
std::string FichierReglages();
void FixeFichierReglages(std::string chemin);

// Reads the place of `nom` from the settings file and puts the window there (centred without
// a saved place).
void RestaurePlace(QWidget* fenetre, const std::string& cheminIni, std::string_view nom);
// Writes the window's place under `nom` into the settings file. False when it cannot be saved
// (a read-only folder, a full disk, a file that could not be read): the place is not kept, the
// file keeps its other settings, and the failure goes to the program's reporter of failed writes
// (plateforme::SuitEcriture), once until that file is written again.
bool SauvePlace(const QWidget* fenetre, const std::string& cheminIni, std::string_view nom);

}  // namespace plateforme::qt
