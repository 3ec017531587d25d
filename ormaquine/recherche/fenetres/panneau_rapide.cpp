/*
 * Shows a run's answers as a read-only list whose texts are produced on demand from the lines the
 * inner model holds. A new run goes through FixeLignes, which swaps those lines inside a model
 * reset and brings the view back to the top. Drawing goes through the model's data(), which counts
 * the texts it makes, while Texte and the copy key read the lines directly and leave that count
 * alone.
 */
#include "ormaquine/recherche/fenetres/panneau_rapide.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QKeyEvent>

#include <algorithm>
#include <utility>

#include "plateforme/qt/textes.h"

// The lines of the run, each made and turned into a QString only when the view asks for it.
class TPanneauRapide::Modele : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : static_cast<int>(lignes_.Nb());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        // The validity test comes before the cast: an invalid index has row -1, which would become
        // a huge size_t.
        if (role != Qt::DisplayRole || !index.isValid() || static_cast<size_t>(index.row()) >= lignes_.Nb())
            return {};
        ++faites_;
        return Ligne(index.row());
    }
    QString Ligne(int ligne) const {
        return plateforme::qt::DepuisCp1252(lignes_.Ligne(static_cast<size_t>(ligne)));
    }
    void Fixe(ormaquine::recherche::LignesRapides lignes) {
        // The swap must sit between the begin and end calls, so that the view drops its old
        // indexes and selection and asks for the row count again.
        beginResetModel();
        lignes_ = std::move(lignes);
        faites_ = 0;
        endResetModel();
    }
    void Fige() { lignes_.Fige(); }
    int Faites() const { return faites_; }

private:
    ormaquine::recherche::LignesRapides lignes_;
    // Mutable because data() is const and still has to count.
    mutable int faites_ = 0;
};

TPanneauRapide::TPanneauRapide(QWidget* parent) : QListView(parent), modele_(new Modele(this)) {
    setModel(modele_);
    // Every line has the height of the font: the view places them without measuring each.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

TPanneauRapide::~TPanneauRapide() = default;

void TPanneauRapide::FixeLignes(ormaquine::recherche::LignesRapides lignes) {
    modele_->Fixe(std::move(lignes));
    scrollToTop();
    // NoUpdate gives the keyboard a starting line without selecting it, so nothing is selected
    // until the player chooses.
    if (modele_->rowCount() > 0) selectionModel()->setCurrentIndex(modele_->index(0), QItemSelectionModel::NoUpdate);
}

void TPanneauRapide::Fige() { modele_->Fige(); }

int TPanneauRapide::LignesFaites() const { return modele_->Faites(); }

int TPanneauRapide::NbLignes() const { return modele_->rowCount(); }

QString TPanneauRapide::Texte() const {
    QString t;
    for (int i = 0; i < modele_->rowCount(); ++i) {
        if (i > 0) t += '\n';
        t += modele_->Ligne(i);
    }
    return t;
}

void TPanneauRapide::keyPressEvent(QKeyEvent* e) {
    if (e->matches(QKeySequence::Copy)) {
        QModelIndexList choisies = selectionModel()->selectedRows();
        // selectedRows() promises no row order, so lines picked as 5, 2, 9 are sorted to be copied
        // as 2, 5, 9.
        std::sort(choisies.begin(), choisies.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
        QStringList lignes;
        for (const QModelIndex& i : choisies) lignes << modele_->Ligne(i.row());
        // With nothing selected the clipboard keeps its content, yet the key is still consumed
        // here.
        if (!lignes.isEmpty()) QApplication::clipboard()->setText(lignes.join('\n'));
        return;
    }
    QListView::keyPressEvent(e);
}
