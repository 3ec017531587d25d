#pragma once
// A game that could not be written, about to leave the memory: the question of the close of the
// program, and of every command that puts another game in its place (a new game, a game opened).
// The arbiter tries again, saves it elsewhere, goes on without it after a second question, or
// keeps it as it is.
#include <QString>

class QWidget;

namespace zozodurad::session {
class SessionArbitrage;
}

namespace zozodurad::fenetres {

// What leaves the game in memory.
enum class DepartPartie {
    Fermeture,     // the program closes
    Remplacement,  // another game takes its place
};

// Saves the game (as the close or the replacement does, SessionArbitrage) and, while it is
// only in memory, asks what to do, over `fenetre`'s window, under `titre`. True when the game
// is in a file, or when the arbiter chose to go on without it; false when it stays as it is
// ("Annuler", Escape): the command is given up.
bool GardePartieEnMemoire(QWidget* fenetre, session::SessionArbitrage& session, DepartPartie depart, const QString& titre);

}  // namespace zozodurad::fenetres
