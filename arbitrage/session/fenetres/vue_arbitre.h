#pragma once
// What the secondary windows and the parts of the main window see of it: the session, the
// window itself (their parent, their places), the board, the ruler, the sheet, the solution
// list's frame, the other secondary windows and the few commands they run. They hold this view,
// never the main window's class, so that the main window includes them and none of them
// includes it.
#include <QMainWindow>
#include <QTimer>

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "arbitrage/session/session.h"
#include "arbitrage/session/fenetres/noms_session.h"
#include "arbitrage/modele/services.h"
#include "plateforme/qt/places.h"


namespace zozodurad {
class DefinitionsArbitrage;
class Feuille;
struct Solution;
}  // namespace zozodurad

namespace zozodurad::fenetres {

// A secondary window whose frame the settings keep: read from the session, kept by its command.
void GardePlace(QWidget* fenetre, SessionArbitrage& session, SessionArbitrage::Cadre cadre, plateforme::qt::TailleGardee taille);

struct ImagesTuiles;
class Quadrimier;
class RegletteTirage;
class TSac;
class TChoix;
class TKrono;
class TParty;
class TReliqA;
class TProl;
class TDef;
class HoteTableau;

// The message boxes of the logic, shown over a window.
class DialogueArbitre : public ServicesDialogue {
public:
    explicit DialogueArbitre(QWidget* parent) : parent_(parent) {}
    bool Question(std::string_view titre, std::string_view texte) override;
    bool QuestionAvertissement(std::string_view titre, std::string_view texte) override;
    void Message(std::string_view titre, std::string_view texte, Icone icone) override;

private:
    QWidget* parent_;
};

// The commands of the move road and of the chronometer that the secondary windows run; the
// main window's parts for them implement these.
class CommandesCoups {
public:
    virtual void ReliquatF61Click() = 0;  // F6

protected:
    virtual ~CommandesCoups() = default;
};

class CommandesChrono {
public:
    virtual void MChronoItemClick() = 0;    // F11
    virtual void ChronoItemClick() = 0;     // its set-up
    virtual void AfficheAideTableau() = 0;  // the announcement help; its close starts it

protected:
    virtual ~CommandesChrono() = default;
};

// The display of a move on the board, the rack ruler and the solution list, which the secondary
// windows and the parts ask for; the main window's part for it implements these.
class CommandesAffichage {
public:
    // The solution framed on the board (blinking while the blink timer runs); false when it
    // cannot be.
    virtual bool Encadre(const Solution& s, int origine, bool drapeau) = 0;
    virtual void EncadreSelection() = 0;  // frames the solution list's selected line

protected:
    virtual ~CommandesAffichage() = default;
};

// The secondary windows, each built at its first call; the main window's holder of them
// implements these.
class FenetresAnnexes {
public:
    virtual TSac* Sac() = 0;
    virtual TChoix* Choix() = 0;
    virtual TKrono* Krono() = 0;
    virtual TParty* Party() = 0;
    virtual TReliqA* ReliqA() const = 0;
    virtual TProl* Prol() = 0;
    virtual TDef* Def() = 0;
    // The definitions window's word lists: as they stand, or set to the game's list first.
    virtual DefinitionsArbitrage& Definitions(bool pretes) = 0;
    // The windows beside the solution list: the move choice, the extensions and the overview.
    virtual std::array<QWidget*, 3> FenetresLaterales() = 0;
    virtual void MiroirChrono() = 0;  // the chronometer on a shown display board

protected:
    virtual ~FenetresAnnexes() = default;
};

// The commands of the main window's other parts that the secondary windows run.
struct CommandesAnnexes {
    std::function<void(const std::string&)> definitionsDuMot;  // a word of the board or a move
    std::function<void()> benjamins;                           // F3
    std::function<void()> options;                             // the display board's menu
    std::function<bool()> enregistreTexte;                     // the game overview's save
    std::function<void()> imprimePartie;                       // the game overview's print
};

class VueArbitre {
public:
    virtual QMainWindow& Fenetre() = 0;
    virtual SessionArbitrage& Session() = 0;
    virtual DialogueArbitre& Dialogue() = 0;
    virtual const ImagesTuiles& Images() const = 0;

    // The controls of the main window.
    virtual Quadrimier* Plateau() const = 0;
    virtual RegletteTirage* Reglette() const = 0;
    virtual zozodurad::Feuille* FeuilleScores() const = 0;
    virtual QTimer& Klignote() = 0;
    virtual QRect ListeSolutionsEcran() const = 0;
    virtual void DonneClavier() = 0;
    // The display of a move.
    virtual CommandesAffichage& Affichage() = 0;

    // The secondary windows.
    virtual FenetresAnnexes& Annexes() = 0;
    virtual HoteTableau& HoteDuTableau() const = 0;

    // The commands the secondary windows run.
    virtual CommandesCoups& Coups() = 0;
    virtual CommandesChrono& Chrono() = 0;
    virtual const CommandesAnnexes& Commandes() const = 0;

protected:
    virtual ~VueArbitre() = default;
};

}  // namespace zozodurad::fenetres
