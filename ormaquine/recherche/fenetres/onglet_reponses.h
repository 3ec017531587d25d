#pragma once
// The "Réponses" tab of the word search's main window: the answers' count and grid, the sort by
// a header click, the saves (text, CSV, .xlsx with its progress), the list for Pelorn and the
// printout. The rows and the query (title, grouping, sort keys) are the search's; the order shown
// is the main window's copy of the search's. The tab changes them only through the logic's sort
// (TrieParEntete), then shows the order the search then has, and redraws itself when the window
// tells it a run or the settings changed.
#include <QString>
#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

#include "plateforme/qt/enregistrement.h"

#include "ormaquine/recherche/exports.h"
#include "ormaquine/recherche/fenetres/grille.h"

class QLabel;
class TFenetreConfImp;
class TFenetreEnCours;

namespace ormaquine {
class Recherche;
}

// What the answers tab asks of the main window.
class CommandesReponses {
public:
    virtual ormaquine::Recherche* Recherche() = 0;
    virtual const std::string& Installation() const = 0;
    // A file dialog (see TFenetre::Dialogue); empty: cancelled. `final`: how a saved name is
    // completed afterwards (the replace question is about that file).
    virtual QString DemandeUnFichier(bool enregistrer, const QString& titre, const QString& chemin,
                                     const QString& filtres, QString* filtre, const plateforme::qt::NomFinal& final) = 0;
    // The progress window (a .xlsx save) and the print set-up: null before the first frame.
    virtual TFenetreEnCours* FenetreProgression() = 0;
    virtual TFenetreConfImp* FenetreImpression() = 0;
    // A spreadsheet save is a long operation of the window's: it starts (false: another one works,
    // or the progress window is not made yet), learns whether its progress window was closed,
    // ends (`ecrit`: the file was written, whole or up to the stop).
    virtual bool CommenceExport() = 0;
    virtual bool ExportArrete() const = 0;
    virtual void TermineExport(bool ecrit) = 0;
    // A run or a save under way: the answers are not saved meanwhile.
    virtual bool OperationEnCours() const = 0;

protected:
    ~CommandesReponses() = default;
};

class TOngletReponses : public QWidget {
    Q_OBJECT
public:
    // `source` is the grid's view of the answers (rows, order, numbers, sort record); `ordre` the
    // order it shows, which a header click sorts.
    TOngletReponses(SourceGrille& source, std::vector<int32_t>& ordre, CommandesReponses& commandes);

    // The controls, built once the window's first frame is drawn.
    void Construit();

    void ClicEntete(int colonne);
    void EnregistrerReponses();
    void ImprimerReponses();
    void ExportPelorn();

    // Notices of the main window: a run starts (the selection goes), a run's count and rows
    // (`lignes`: the grid shows them from the top), the settings changed (the widths are measured
    // in the grid's font; `redessine`: the grid is drawn again).
    void AvantRequete();
    void AfficheCompte(const QString& compte);
    void AfficheGrille(bool lignes);
    void ReglagesAppliques(bool redessine);

    GrilleReponses* Grille() { return grille_; }

    // Controls found by name in tests.
    QLabel* LabelNbReponses = nullptr;

private:
    ormaquine::recherche::SourceExport Source() const;
    // The search's parsed query of the answers (an empty one before the search exists).
    const ormaquine::EtatRequete& Etat() const;

    SourceGrille& source_;
    std::vector<int32_t>& ordre_;
    CommandesReponses& commandes_;
    GrilleReponses* grille_ = nullptr;
    // The file chosen at the last export for Pelorn (empty: none yet).
    QString dernierePelorn_;
};
