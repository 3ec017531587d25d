#pragma once
// A window of the arbiter's program that keeps its frame in the settings in memory (a rectangle
// of the "Fenêtre" section, top -1 when never placed), written to the settings file at the close.
#include <QRect>

#include <functional>

#include "arbitrage/fichiers/reglages.h"
#include "plateforme/qt/places.h"

namespace zozodurad {

// The window comes back at the frame `lit` gives each time it is shown, and where it goes is given
// to `garde` (plateforme::qt::GardeCadre): its place, and its size as `taille` says.
inline void GardePlace(QWidget* fenetre, std::function<fichiers::Rectangle()> lit,
                       std::function<void(const fichiers::Rectangle&)> garde, plateforme::qt::TailleGardee taille) {
    plateforme::qt::GardeCadre(
        fenetre,
        [lit] {
            const fichiers::Rectangle r = lit();
            return QRect(r.gauche, r.haut, r.largeur, r.hauteur);
        },
        [lit, garde, taille](const QRect& g) {
            fichiers::Rectangle r = lit();
            r.gauche = g.left();
            r.haut = g.top();
            if (taille != plateforme::qt::TailleGardee::Aucune) {
                r.hauteur = g.height();
                if (taille == plateforme::qt::TailleGardee::Entiere) r.largeur = g.width();
            }
            garde(r);
        },
        taille);
}

}  // namespace zozodurad
