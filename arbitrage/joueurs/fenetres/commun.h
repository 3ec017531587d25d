#pragma once
// What the players windows share: the context they work on, the player grid, and the answers
// of the registration questions through the suite's message boxes and sounds.
#include <QTableWidget>

#include <functional>

#include <optional>
#include <string>
#include <vector>

#include "arbitrage/modele/partie.h"
#include "arbitrage/joueurs/fichier_joueurs.h"
#include "arbitrage/joueurs/saisie_tables.h"

class QLabel;

namespace parametres {
class ParametresPartie;
}

namespace zozodurad::fenetres {

// The program's values the windows read and write (owned by the main window).
struct ContexteJoueurs {
    FichiersJoueurs& fichiers;
    Partie& partie;
    parametres::ParametresPartie& parametres;
    int32_t& cleArbitre;
    std::string codeFede = "FR";
    std::string identifiantPartie;   // 10 characters for a TSAP
    // Where a names import records its file (path without extension) for the results export.
    std::string* cheminImport = nullptr;
    // The printouts behind the print buttons of the registration forms and of the players list
    // (the window is given; its button stays disabled without them). Set by the main window.
    std::function<void(QWidget* fenetre)> imprimeInscriptions = {};
    std::function<void(QWidget* fenetre, int lignes, int mode)> imprimeListe = {};
};

// Prepares a player grid: header row, columns and their widths.
void PrepareGrille(QTableWidget* grille, const std::vector<int>& largeurs, bool avecFede);
// Fills rows 1.. with the entries (at least one blank row); keeps the selected row within them.
void RemplitGrille(QTableWidget* grille, const FichiersJoueurs& f, const std::vector<int>& entrees, bool avecFede);
// The player of the grid's selected row; none when it has no name of 2 characters.
std::optional<Licencie> JoueurSelectionne(const QTableWidget* grille);
// Moves the selected row by `pas`, between row 1 and the last row.
void DeplaceSelection(QTableWidget* grille, int pas);

// A text cell of a form at an absolute place, sunken like the form's static texts unless told.
QLabel* Cellule(QWidget* parent, const QString& nom, int x, int y, int largeur, bool enfoncee = true, int hauteur = 21);
// Runs `action` when the widget is clicked (the name cells and the arbiter's name).
void SurClic(QWidget* w, std::function<void()> action);

// Questions and messages of the registration, through the suite's boxes.
class DialogueQt : public DialogueInscription {
public:
    DialogueQt(QWidget* parent, ContexteJoueurs& ctx) : parent_(parent), ctx_(ctx) {}
    bool Demande(const std::string& texte, const std::string& titre) override;
    void Avertit(const std::string& texte, const std::string& titre) override;
    void Son() override;
    std::optional<Licencie> NouveauJoueur(const std::string& nomCp1252) override;

private:
    QWidget* parent_;
    ContexteJoueurs& ctx_;
};

}  // namespace zozodurad::fenetres
