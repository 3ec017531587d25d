#pragma once
// The main window's help menu: the help pages (Ctrl+F1), at the place the arbiter last gave
// them, and the about box.
#include <QObject>

class QMenu;

namespace zozodurad::fenetres {

class VueArbitre;

class AideArbitre : public QObject {
public:
    // `arbitre`: the session (the program folder, the settings) and the window.
    explicit AideArbitre(VueArbitre& arbitre);

    // The menu "Aide ?" at the end of the menu bar.
    QMenu* MenuAide();
    void AideExecute();
    void AboutClick();

private:
    VueArbitre& arbitre_;
};

}  // namespace zozodurad::fenetres
