#pragma once
// The main window's searches: the claim searches of the sheet's current table (F2 selective,
// F12 complete), the direct search on a rack (F7), the top of tops on the whole board or on a
// portion of it, the dictionary (F8), the definitions of a word of the board (its pop-up menu)
// and the search menu that holds them. The search windows are the sheet's and the word tools';
// this part opens them over the session and puts the screen back after them.
#include <QObject>

#include <functional>
#include <string>

#include "arbitrage/session/fenetres/noms_session.h"

class QAction;
class QMainWindow;
class QMenu;

namespace zozodurad::fenetres {

class VueArbitre;
struct ActionsSuivies;

// What the searches see of the main window.
struct VueRecherches {
    VueArbitre& arbitre;  // the session, the window, the board, the sheet, the choice and definitions windows
};

class RecherchesArbitre : public QObject {
public:
    explicit RecherchesArbitre(VueRecherches vue);

    // The menu "Recherche" in the menu bar; the dictionary's item is returned (for the toolbar).
    QAction* MenuRecherche(ActionsSuivies& suivies);
    // The claim searches of the sheet's current table: selective (F2) or complete (F12).
    bool RechercheClick(bool complete);
    void RechercheDirecteClick();
    void TopTopZoneClick(bool avecReliquat);  // top of tops on a portion of the board
    void TopTopEntiereClick(bool avecReliquat);  // TopTopEAClick, TopTopESClick: the whole board
    void ConsultClick();  // F8, "LXD F8": the dictionary window of the word tools
    // The board's pop-up menu PopupGrille for a square; null when it has no item.
    QMenu* PopupGrille(int ligne, int colonne);
    void DefinitionsDuMot(const std::string& mot);  // MHorizClick, MVertClick
    void BenjaminsClick();  // F3
    // After a claim search closed by Escape or its button: the list's line framed again.
    void FermeRechercheFeuille();

private:
    VueRecherches vue_;
    SessionArbitrage& session_;
    QMainWindow& fenetre_;
};

}  // namespace zozodurad::fenetres
