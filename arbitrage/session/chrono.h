#pragma once
// The chronometer of the arbiter: counts seconds from 0, rings a first and a second bell, stops
// itself at the second bell, counts up or down; its settings live in the game parameters.
#include <cstdint>
#include <string>

namespace parametres {
class ParametresPartie;
}

namespace zozodurad::session {

struct ReglagesChrono {
    int sonnerie1 = 150;  // seconds
    int sonnerie2 = 180;
    bool muette1 = false;
    bool muette2 = false;
    bool visible = true;
    bool rebours = false;  // shows the time left down to the second bell

    static ReglagesChrono De(const parametres::ParametresPartie& p);
    void Ecrit(parametres::ParametresPartie& p) const;
};

// What a tick asks the window to do.
struct EffetsTic {
    bool affiche = false;    // the display changes
    bool sonnerie1 = false;  // play the first bell (without waiting)
    bool sonnerie2 = false;  // play the second bell; the chronometer then stops
};

enum class CouleurChrono { Repos, Marche, Alerte };  // sky blue, lime, red

class Chronometre {
public:
    ReglagesChrono reglages;

    bool EnMarche() const { return enMarche_; }
    int Compteur() const { return compteur_; }

    // One second.
    EffetsTic Tic();
    // Starts or stops; both reset the count.
    void Bascule();
    // Pause and resume without reset; false (nothing done) while the count is 0.
    bool Pause();

    std::string Texte() const;             // "2:30 +" or "0:30 -"
    CouleurChrono Couleur() const;
    std::string TexteResteTableau() const; // "Il reste : %1d:%02d"

private:
    int compteur_ = 0;
    bool enMarche_ = false;
};

// "Sonneries à 2:30 et 3:00".
std::string TitreChrono(const ReglagesChrono& r);

// The settings dialog closing: bells from minutes and seconds, swapped when the second is the
// earlier.
void FixeSonneries(ReglagesChrono& r, int min1, int sec1, int min2, int sec2);

}  // namespace zozodurad::session
