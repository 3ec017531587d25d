#pragma once
// The answers grid of the "Réponses" tab: a view over the answers table in display order, at
// most 32000 rows, painted by a delegate from the runs the logic computes (accents, red
// letters, the " *" mark, typeset definitions). A header click sorts; a drag moves the column.
#include <QAbstractTableModel>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>

#include <cstdint>
#include <functional>
#include <vector>

#include "ormaquine/recherche/dessin.h"

namespace ormaquine {
class Dico;
struct EtatRequete;
}  // namespace ormaquine
namespace ormaquine::recherche {
class Reponses;
}
namespace routines {
class Routines;
}

// What the grid reads, all owned by the main window.
struct SourceGrille {
    ormaquine::recherche::Reponses* reponses = nullptr;
    const std::vector<int32_t>* ordre = nullptr;     // display position -> answer row
    const std::vector<int32_t>* numeros = nullptr;   // answer row -> word index
    std::function<ormaquine::Dico*()> dico;
    // The search's parsed query (grouping and sort keys), read where it is drawn: null before the
    // search exists.
    std::function<const ormaquine::EtatRequete*()> etat;
    const std::vector<uint8_t>* graphe021 = nullptr;
    const routines::Routines* routines = nullptr;
    bool etoile = false;
    bool phonetique = true;
};

class ModeleReponses : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeleReponses(SourceGrille& source, QObject* parent = nullptr) : QAbstractTableModel(parent), s_(source) {}
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The table changed (a run, a sort, a column move).
    void Recharge();
    // The answer row of a display row, -1 outside.
    int32_t Ligne(int rangee) const;
    SourceGrille& Source() { return s_; }

private:
    SourceGrille& s_;
};

class DelegueReponses : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit DelegueReponses(ModeleReponses& modele, QObject* parent = nullptr)
        : QStyledItemDelegate(parent), m_(modele) {}
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    // The runs of one cell (tests and benchmarks look at them).
    ormaquine::recherche::DessinCellule Dessin(const QModelIndex& i) const;

private:
    ModeleReponses& m_;
};

// The header: the first sort key's column gets a purple triangle (up ascending, down descending).
class EnteteReponses : public QHeaderView {
    Q_OBJECT
public:
    EnteteReponses(SourceGrille& source, QWidget* parent) : QHeaderView(Qt::Horizontal, parent), s_(source) {}

protected:
    void paintSection(QPainter* p, const QRect& r, int section) const override;

private:
    SourceGrille& s_;
};

class GrilleReponses : public QTableView {
    Q_OBJECT
public:
    GrilleReponses(SourceGrille& source, QWidget* parent);
    ModeleReponses& Modele() { return *modele_; }
    DelegueReponses& Delegue() { return *delegue_; }
    // A click on a column's title (not a drag): the main window sorts.
    std::function<void(int colonne)> SurClicEntete;
    // Titles and widths from the answers table, then the rows.
    void AppliqueColonnes();
    void AjusteLargeurDefinitions();
    // Shows the hint of the cell under pos when it is due; true when shown. pause: the usual
    // hint delay has passed (a one-line hint may show).
    bool Bulle(const QPoint& pos, const QPoint& global, bool pause);
    QString DerniereBulle;  // the text of the hint last shown, empty when none

protected:
    // Down, Up, Page Down, Page Up, End and Home move the current row and the top row as the
    // logic says (ToucheNavigation), in the current column.
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool viewportEvent(QEvent* e) override;

private:
    void ColonneDeplacee(int logique, int ancienne, int nouvelle);
    int LargeurTitre(int colonne) const;

    ModeleReponses* modele_;
    DelegueReponses* delegue_;
    bool deplacement_ = false;
    QPoint celluleBulle_{-1, -1};
};

// The place of the grid in its tab: the grid as high as shows a whole number of rows under its
// header (the top row is then whole at the end of the list too); what is left stays blank below.
class CadreGrille : public QWidget {
public:
    CadreGrille(GrilleReponses* grille, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Place();
    GrilleReponses* grille_;
};

// The Qt font of a run.
QFont PoliceSegment(const ormaquine::recherche::Segment& s);
