#pragma once
// The group "Prolongements et cousins" of the training tab's information panel: the prolongements
// and cousins of the hovered solution, searched by the logic it holds (ProlongementsSolutions),
// and the definitions asked by a click on a word of the group or of the draw's information trees.
// It owns its controls, built with the information panel (Construit), which the training tab lays
// out; it sees the window through `Vue` and never reaches another part.
#include <QObject>

#include <array>
#include <functional>
#include <string>

#include "pelorn/recherche/prolongements.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QTreeWidget;
class QWidget;
namespace pelorn {
class CycleTirage;
class MoteurMots;
class ParametresPelorn;
struct ReglagesPelorn;
}  // namespace pelorn

class TProlongements : public QObject {
public:
    struct Vue {
        const pelorn::CycleTirage& cycle;
        const pelorn::ParametresPelorn& parametres;
        const pelorn::MoteurMots& moteur;
        const pelorn::ReglagesPelorn& reglages;
        // The window the wait window of a long search stands on.
        QWidget* fenetre;
        // The information panel built, with this group in it (Construit).
        std::function<void()> panneau;
        // The definitions of a word clicked or chosen in a list.
        std::function<void(const std::string&)> definition;
    };
    TProlongements(QObject* parent, Vue v);

    // The group, made for the panel beside the draw's trees `arbres` (origins, direct and indirect
    // descendants): its lists drawn, and the words of all five giving their definitions.
    QGroupBox* Construit(const std::array<QTreeWidget*, 3>& arbres);
    // A new draw: the lists of the last one go.
    void Vide();
    // The prolongements and cousins of `mot`, the solution of place `place` (0 to 19), when the
    // options show them; true when the group shows them (the draw's trees then go back to their top).
    bool Cherche(int place, const std::string& mot);
    // The pointer has done with a solution: no cousin stays chosen.
    void FinSurvol();
    // Read-only view for the window tests.
    const pelorn::ProlongementsSolutions& Recherche() const { return prolongements_; }

private:
    void TreeProlClick();
    void ListCousinsClick();

    Vue vue_;
    pelorn::ProlongementsSolutions prolongements_;
    std::string motSurvole_, motProlongeAffiche_;
    QGroupBox* GroupProlonge = nullptr;
    QLabel* LegendeProlonge = nullptr;  // the caption of GroupProlonge, wrapped where it is narrow
    QTreeWidget* TreeProl = nullptr;
    QListWidget* ListCousins = nullptr;
};
