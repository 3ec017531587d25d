#pragma once
// A window of the arbiter's program that keeps its frame in the settings in memory (a rectangle
// of the "Fenêtre" section, top -1 when never placed), written to the settings file at the close.
#include <QRect>

#include "arbitrage/fichiers/reglages.h"
#include "plateforme/qt/places.h"

namespace zozodurad {

// The window comes back at `r` each time it is shown, and `r` follows it (plateforme::qt::GardeCadre).
// `r` outlives the window.
inline void GardePlace(QWidget* fenetre, fichiers::Rectangle& r, plateforme::qt::TailleGardee taille) {
    plateforme::qt::GardeCadre(
        fenetre, [&r] { return QRect(r.gauche, r.haut, r.largeur, r.hauteur); },
        [&r, taille](const QRect& g) {
            r.gauche = g.left();
            r.haut = g.top();
            if (taille == plateforme::qt::TailleGardee::Aucune) return;
            r.hauteur = g.height();
            if (taille == plateforme::qt::TailleGardee::Entiere) r.largeur = g.width();
        },
        taille);
}

}  // namespace zozodurad
