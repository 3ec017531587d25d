// The column-title dialog and the sort buttons above the high-score lists.
#include "pelorn/entrainement/fenetres/titres_colonnes.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "pelorn/recherche/boutons_tri.h"
#include "pelorn/entrainement/fenetres/images_pelorn.h"
#include "plateforme/qt/textes.h"

using namespace pelorn;

// The buttons only end the dialog as accepted or rejected; the text stays in Edit, to be read
// after exec().
TTitreCol::TTitreCol(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("TitreCol"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel(QStringLiteral("Modifiez le titre de la colonne")));
    Edit = new QLineEdit;
    Edit->setObjectName(QStringLiteral("Edit"));
    v->addWidget(Edit);
    auto* h = new QHBoxLayout;
    BValide = new QPushButton(QStringLiteral("Valider"));
    BValide->setObjectName(QStringLiteral("BValide"));
    // Return typed in the edit box then presses this button.
    BValide->setDefault(true);
    BAnnule = new QPushButton(QStringLiteral("Annuler"));
    BAnnule->setObjectName(QStringLiteral("BAnnule"));
    h->addWidget(BValide);
    h->addWidget(BAnnule);
    v->addLayout(h);
    connect(BValide, &QPushButton::clicked, this, &QDialog::accept);
    connect(BAnnule, &QPushButton::clicked, this, &QDialog::reject);
}

QString pelorn::DemandeTitreColonne(QWidget* parent, const QString& titre) {
    TTitreCol d(parent);
    d.Edit->setText(titre);
    // Puts the cursor after the last character with nothing selected, so typing extends the title
    // instead of replacing it.
    d.Edit->end(false);
    // Sized before the move, since the centring uses the dialog's own rectangle: a 200 x 100
    // dialog on a centre of (500, 400) goes to (401, 351).
    d.adjustSize();
    // window() is needed because a nested widget's geometry is relative to its own parent, not to
    // the screen.
    if (parent != nullptr) d.move(parent->window()->geometry().center() - d.rect().center());
    return d.exec() == QDialog::Accepted ? d.Edit->text() : titre;
}
