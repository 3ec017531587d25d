#pragma once
// The word box of the definitions window and of the move-choice frame's word panel. The keys typed
// never reach the box itself: a letter is upper-cased and completed from the word list (a single
// completion left validates at once), Backspace takes the last letter off, Enter validates, Escape
// closes, an accented letter is ignored and any other key warns; Up, Page Up and Home, Down,
// Page Down and End walk the completions. The validation button follows the box: "Ferme" for an
// empty box, "Valide" enabled for a word of the list only.
#include <QObject>

#include <functional>
#include <string>

class QComboBox;
class QKeyEvent;
class QPushButton;

namespace zozodurad::fenetres {

class VueArbitre;

class BoiteMot : public QObject {
public:
    struct Actions {
        std::function<void()> valide;  // Enter, a single completion, the button
        std::function<void()> ferme;   // Escape
    };
    // Owned by the box; the button's caption keeps its accelerator when it has one.
    BoiteMot(QComboBox* boite, QPushButton* bouton, VueArbitre& arbitre, Actions actions);
    // The button as the box's text makes it.
    void EtatBouton();
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Touche(const QKeyEvent& e);
    void Complete(std::string prefixe);
    QComboBox* boite_;
    QPushButton* bouton_;
    VueArbitre& arbitre_;
    Actions actions_;
    bool raccourci_;
};

}  // namespace zozodurad::fenetres
