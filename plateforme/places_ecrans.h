#pragma once
// Where a window opens on the monitors: the one rule of every program for a window put back at a
// kept place. A kept place or size that no monitor can hold (a damaged settings file, a monitor
// unplugged since) never opens a window out of sight. Plain rectangles in desktop pixels.
#include <cstdint>
#include <vector>

namespace plateforme {

// A rectangle on the desktop, in pixels (any 32-bit values: the sums are made in 64 bits).
struct RectangleEcran {
    int32_t x = 0, y = 0, largeur = 0, hauteur = 0;
    bool operator==(const RectangleEcran&) const = default;
};

// The frame that the window manager draws around a window's inside (0 each when not known yet).
struct MargesCadre {
    int32_t gauche = 0, haut = 0, droite = 0, bas = 0;
};

// Whether the monitors together cover the whole rectangle (one across two monitors is covered).
bool CouvertParLesEcrans(const RectangleEcran& r, const std::vector<RectangleEcran>& ecrans);

// The inside of a window that is to open at `voulue` (a kept place and size), `defaut` being where
// and how large it opens when nothing is kept, `cadre` its frame, `ecrans` the free areas of the
// monitors, the main one first:
// - a width or a height that the monitors together cannot hold with the frame is the default one;
// - the kept place when the window, frame included, lies wholly on the monitors (across two of
//   them too), else the default place;
// - a window that the default place still leaves partly off the monitors is moved onto the main
//   one when it fits there.
// Without monitors, `voulue` as it is.
RectangleEcran PlaceSurLesEcrans(RectangleEcran voulue, const RectangleEcran& defaut, const MargesCadre& cadre,
                                 const std::vector<RectangleEcran>& ecrans);

// Where a window kept off a part of the desktop, `interdite` (the monitor of a display board;
// empty: none), goes: at `voulue` when its frame does not reach that part and its whole title bar
// lies on the monitors that do not reach it (all of them when each does), else at `refuge` on the
// same terms, else on the first of those monitors, as far inside it as its size allows. Sizes are
// kept.
RectangleEcran PlaceHorsZone(RectangleEcran voulue, const RectangleEcran& refuge, const MargesCadre& cadre,
                             const std::vector<RectangleEcran>& ecrans, const RectangleEcran& interdite);
// Whether a window's frame reaches the part of the desktop kept free (never when that part is empty).
bool AtteintZone(const RectangleEcran& cadre, const RectangleEcran& interdite);

}  // namespace plateforme
