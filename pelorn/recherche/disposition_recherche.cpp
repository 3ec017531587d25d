#include "pelorn/recherche/disposition_recherche.h"

#include <algorithm>

namespace pelorn {

namespace {

// Design places of a side box's controls: list 1 at the top, list 2 and panel 2 held at the
// bottom (80 pixels from it for the panel, 8 for the list).
struct ModeleColonne {
    int gaucheListe, largeurListe, gauchePanneau, largeurPanneau;
    const char *titreDeux, *titreUn, *titreAutre;  // both lists on, only list 1, only list 2
};

constexpr int kHautListe1 = 16, kHauteurPanneau = 72, kBasPanneau2 = 80, kMargeBas = 8;

ColonneRecherche Colonne(const ModeleColonne& m, int h, bool un, bool deux) {
    ColonneRecherche c;
    c.liste1Visible = un;
    c.liste2Visible = deux;
    c.panneau1 = {m.gauchePanneau, kHautListe1, m.largeurPanneau, kHauteurPanneau};
    c.panneau2 = {m.gauchePanneau, h - kBasPanneau2, m.largeurPanneau, kHauteurPanneau};
    // The share of both lists; kept by a list that is hidden.
    const int haut1 = (38 * h - 912) / 100;
    c.liste1 = {m.gaucheListe, kHautListe1, m.largeurListe, haut1};
    const int haut2 = kHautListe1 + haut1 + 6;
    c.liste2 = {m.gaucheListe, haut2, m.largeurListe, h - haut2 - kMargeBas};
    if (un && deux) {
        c.titre = m.titreDeux;
    } else if (un) {
        c.titre = m.titreUn;
        c.liste1.hauteur = c.panneau2.haut - 24;
    } else if (deux) {
        c.titre = m.titreAutre;
        c.liste2.haut = c.panneau1.haut + c.panneau1.hauteur + 8;
        c.liste2.hauteur = h - c.liste2.haut - kMargeBas;
    }
    return c;
}

}  // namespace

DispositionRecherche DisposeOngletRecherche(int largeur, int hauteur, const ListesAffichees& listes) {
    DispositionRecherche d;
    // Integer division rounds toward zero, also when the page is narrower than the boxes.
    const int ecart = (largeur - kLargeurGroupOrigines - kLargeurGroupMots - kLargeurGroupDesc) / 4;
    const int hOrigines = std::min(hauteur - 55, kHauteurMaxGroupOrigines);
    const int hMots = std::min(hOrigines, kHauteurMaxGroupMots);
    const int hDesc = std::min(hOrigines, kHauteurMaxGroupDesc);
    const int hautMots = std::max((hauteur - hMots) / 2, kHautMinGroupes);
    const int hautOrigines = std::max((hauteur - hOrigines) / 2, kHautMinGroupes);
    d.panHaut = {(largeur - kLargeurPanHautRec) / 2, kHautPanHautRec, kLargeurPanHautRec, kHauteurPanHautRec};
    d.groupOrigines = {ecart, hautOrigines, kLargeurGroupOrigines, hOrigines};
    d.groupMots = {2 * ecart + kLargeurGroupOrigines, hautMots, kLargeurGroupMots, hMots};
    d.groupDesc = {kLargeurGroupOrigines + kLargeurGroupMots + 3 * ecart, hautOrigines, kLargeurGroupDesc, hDesc};
    static constexpr ModeleColonne gauche{8, 214, 16, 201, "Origines et mots contenus", "Origines", "Mots contenus"};
    static constexpr ModeleColonne droite{8, 257, 17, 242, "Descendances", "Descendances directes",
                                          "Descendances indirectes"};
    d.gauche = Colonne(gauche, hOrigines, listes.origines, listes.contenus);
    d.droite = Colonne(droite, hDesc, listes.descDirectes, listes.descIndirectes);
    d.panActCous = !listes.cousins;
    d.panActEpenth = !listes.epentheses;
    return d;
}

int TailleSolutionsRecherche(int longueur, bool grandesPolices) {
    const int s = longueur <= 10 ? 12 : longueur <= 13 ? 10 : 8;
    return grandesPolices ? s - 2 : s;
}

int HautLigneSolution(int i) { return i <= 15 ? 36 + 28 * (i - 1) : 455 + 27 * (i - 16); }

}  // namespace pelorn
