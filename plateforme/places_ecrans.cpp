#include "plateforme/places_ecrans.h"

#include <algorithm>

namespace plateforme {

namespace {

// Rectangles worked on in 64 bits: a kept value may be any 32-bit number.
struct Zone {
    int64_t gauche, haut, droite, bas;  // right and bottom excluded
    bool Vide() const { return gauche >= droite || haut >= bas; }
};

Zone ZoneDe(const RectangleEcran& r) { return {r.x, r.y, int64_t{r.x} + r.largeur, int64_t{r.y} + r.hauteur}; }

// Whether the monitors together cover the whole zone: what is left of it once each monitor's
// area is taken out is empty.
bool Couverte(const Zone& z, const std::vector<RectangleEcran>& ecrans) {
    std::vector<Zone> reste{z};
    for (const RectangleEcran& r : ecrans) {
        const Zone e = ZoneDe(r);
        std::vector<Zone> suite;
        for (const Zone& p : reste) {
            const Zone commun{std::max(p.gauche, e.gauche), std::max(p.haut, e.haut), std::min(p.droite, e.droite),
                              std::min(p.bas, e.bas)};
            if (commun.Vide()) {
                suite.push_back(p);
                continue;
            }
            // Above, below, then left and right of the part in common.
            if (p.haut < commun.haut) suite.push_back({p.gauche, p.haut, p.droite, commun.haut});
            if (commun.bas < p.bas) suite.push_back({p.gauche, commun.bas, p.droite, p.bas});
            if (p.gauche < commun.gauche) suite.push_back({p.gauche, commun.haut, commun.gauche, commun.bas});
            if (commun.droite < p.droite) suite.push_back({commun.droite, commun.haut, p.droite, commun.bas});
        }
        reste = std::move(suite);
    }
    return reste.empty();
}

}  // namespace

bool CouvertParLesEcrans(const RectangleEcran& r, const std::vector<RectangleEcran>& ecrans) {
    return Couverte(ZoneDe(r), ecrans);
}

RectangleEcran PlaceSurLesEcrans(RectangleEcran p, const RectangleEcran& defaut, const MargesCadre& cadre,
                                 const std::vector<RectangleEcran>& ecrans) {
    if (ecrans.empty()) return p;
    // The monitors together, for the sizes that no window on them can have.
    Zone bureau = ZoneDe(ecrans.front());
    for (const RectangleEcran& e : ecrans) {
        const Zone z = ZoneDe(e);
        bureau = {std::min(bureau.gauche, z.gauche), std::min(bureau.haut, z.haut), std::max(bureau.droite, z.droite),
                  std::max(bureau.bas, z.bas)};
    }
    if (int64_t{p.largeur} + cadre.gauche + cadre.droite > bureau.droite - bureau.gauche) p.largeur = defaut.largeur;
    if (int64_t{p.hauteur} + cadre.haut + cadre.bas > bureau.bas - bureau.haut) p.hauteur = defaut.hauteur;
    const auto cadreA = [&](const RectangleEcran& q) {
        return Zone{int64_t{q.x} - cadre.gauche, int64_t{q.y} - cadre.haut, int64_t{q.x} + q.largeur + cadre.droite,
                    int64_t{q.y} + q.hauteur + cadre.bas};
    };
    if (Couverte(cadreA(p), ecrans)) return p;
    // The kept place puts the window off the monitors: the default place, as without one.
    p.x = defaut.x;
    p.y = defaut.y;
    if (Couverte(cadreA(p), ecrans)) return p;
    // Still partly off (a small monitor): onto the main monitor, when the window fits on it.
    const Zone e = ZoneDe(ecrans.front());
    const Zone c = cadreA(p);
    if (c.droite - c.gauche > e.droite - e.gauche || c.bas - c.haut > e.bas - e.haut) return p;
    p.x = static_cast<int32_t>(std::clamp<int64_t>(p.x, e.gauche + cadre.gauche, e.droite - cadre.droite - p.largeur));
    p.y = static_cast<int32_t>(std::clamp<int64_t>(p.y, e.haut + cadre.haut, e.bas - cadre.bas - p.hauteur));
    return p;
}

bool AtteintZone(const RectangleEcran& cadre, const RectangleEcran& interdite) {
    const Zone a = ZoneDe(cadre), b = ZoneDe(interdite);
    if (a.Vide() || b.Vide()) return false;
    return std::max(a.gauche, b.gauche) < std::min(a.droite, b.droite) && std::max(a.haut, b.haut) < std::min(a.bas, b.bas);
}

RectangleEcran PlaceHorsZone(RectangleEcran voulue, const RectangleEcran& refuge, const MargesCadre& cadre,
                             const std::vector<RectangleEcran>& ecrans, const RectangleEcran& interdite) {
    if (ecrans.empty()) return voulue;
    std::vector<RectangleEcran> permis;
    for (const RectangleEcran& e : ecrans)
        if (!AtteintZone(e, interdite)) permis.push_back(e);
    if (permis.empty()) permis = ecrans;
    const auto cadreA = [&](const RectangleEcran& q) {
        return RectangleEcran{q.x - cadre.gauche, q.y - cadre.haut, q.largeur + cadre.gauche + cadre.droite,
                              q.hauteur + cadre.haut + cadre.bas};
    };
    // Off the zone, frame included, with its whole title bar on the monitors left (a window taller
    // than the room below it may go on past their bottom: it is still taken by its title bar).
    const auto acceptee = [&](const RectangleEcran& q) {
        const RectangleEcran c = cadreA(q);
        if (AtteintZone(c, interdite)) return false;
        const RectangleEcran barre{c.x, c.y, c.largeur, std::max<int32_t>(cadre.haut, 1)};
        return Couverte(ZoneDe(barre), permis);
    };
    if (acceptee(voulue)) return voulue;
    RectangleEcran p = voulue;
    p.x = refuge.x;
    p.y = refuge.y;
    if (acceptee(p)) return p;
    // Onto the first monitor left, as far inside it as its size allows.
    const Zone e = ZoneDe(permis.front());
    p.x = static_cast<int32_t>(std::max<int64_t>(
        e.gauche + cadre.gauche, std::min<int64_t>(p.x, e.droite - cadre.droite - int64_t{p.largeur})));
    p.y = static_cast<int32_t>(
        std::max<int64_t>(e.haut + cadre.haut, std::min<int64_t>(p.y, e.bas - cadre.bas - int64_t{p.hauteur})));
    return p;
}

}  // namespace plateforme
