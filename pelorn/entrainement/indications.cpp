/*
 * Gives tabs 2, 3 and 4 their own hint as a static literal, not to be freed; any other number,
 * even out of range, gives null, which the caller must test.
 */
#include "pelorn/entrainement/indications.h"

namespace pelorn {

const char* IndicationOnglet(int onglet) {
    switch (onglet) {
        case 2:
            return "Le changement de niveau remettra votre score \xC3\xA0 z\xC3\xA9ro. Les temps de recherche par niveau se "
                   "trouvent dans le fichier \xC2\xABPelorn.ini\xC2\xBB";
        case 3:
            return "Cliquez sur la longueur voulue pour voir d'autres scores, ou sur \xC2\xABTout\xC2\xBB pour voir tous les "
                   "autres scores. TRI en cliquant sur le titre des colonnes";
        case 4:
            // The literal is split before "es" because a hex escape would swallow the "e".
            return " Les tirages \xC2\xABRat\xC3\xA9s\xC2\xBB et \xC2\xABTrouv\xC3\xA9s\xC2\xBB de la session seront ajout\xC3\xA9s aux "
                   "listes sauvegard\xC3\xA9" "es \xC3\xA0 la fin de la session (s'il n'y sont pas d\xC3\xA9j\xC3\xA0)";
        default:
            return nullptr;
    }
}

}  // namespace pelorn
