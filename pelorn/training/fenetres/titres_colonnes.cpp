// The column-title dialog and the sort buttons above the high-score lists.
#include "pelorn/training/fenetres/titres_colonnes.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "pelorn/research/boutons_tri.h"
#include "pelorn/training/fenetres/ecran.h"
#include "pelorn/training/fenetres/images_pelorn.h"
#include "plateforme/qt/textes.h"

using namespace pelorn;

// The widgets are created without a parent; the dialog's layouts hand them over to it, so they are
// destroyed with it.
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
    // Enter pressed in the field then validates the dialog.
    BValide->setDefault(true);
    BAnnule = new QPushButton(QStringLiteral("Annuler"));
    BAnnule->setObjectName(QStringLiteral("BAnnule"));
    h->addWidget(BValide);
    h->addWidget(BAnnule);
    v->addLayout(h);
    connect(BValide, &QPushButton::clicked, this, &QDialog::accept);
    connect(BAnnule, &QPushButton::clicked, this, &QDialog::reject);
}

// Runs the dialog modally. A cancel hands back titre itself, so the caller cannot tell it from a
// title validated unchanged.
QString pelorn::DemandeTitreColonne(QWidget* parent, const QString& titre) {
    TTitreCol d(parent);
    d.Edit->setText(titre);
    d.Edit->end(false);
    d.adjustSize();
    // Needs the final size, hence adjustSize first. Both positions are screen coordinates: a
    // window at (100, 100) of 800 x 600 and a dialog of 200 x 100 give (499, 399) - (99, 49) =
    // (400, 350).
    if (parent != nullptr) d.move(parent->window()->geometry().center() - d.rect().center());
    return d.exec() == QDialog::Accepted ? d.Edit->text() : titre;
}

// Needs ListSc filled, each list already standing in a QVBoxLayout of its parent widget.
void TEcran::ConstruitBoutonsTri() {
    static const char* const suffixes[] = {"D", "A", "C", "E", "P"};
    for (int n = 0; n < 5; ++n) {
        QTreeWidget* liste = ListSc[n];
        auto* vp = qobject_cast<QVBoxLayout*>(liste->parentWidget()->layout());
        PanHaut[n] = new QWidget;
        PanHaut[n]->setObjectName(QStringLiteral("PanHaut_%1").arg(QLatin1String(suffixes[n])));
        PanHaut[n]->setFixedHeight(18);
        // Inserted at the list's own index, the strip pushes the list down and lands just above
        // it.
        vp->insertWidget(vp->indexOf(liste), PanHaut[n]);
        for (int c = 0; c < kNbChampsScore; ++c) {
            auto* b = new QToolButton(PanHaut[n]);
            b->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(kNomsBoutonsTri[c]), QLatin1String(suffixes[n])));
            b->setFocusPolicy(Qt::NoFocus);
            b->setFixedHeight(18);
            b->setIconSize(TBMP::kFleche);
            SBTri[n][c] = b;
            // n and c are captured by value: the loop variables are gone when the click comes.
            connect(b, &QToolButton::clicked, this, [this, n, c] { SBTriClick(n, c); });
        }
        QHeaderView* entete = liste->header();
        entete->setContextMenuPolicy(Qt::CustomContextMenu);
        // logicalIndexAt gives the column's own number even after columns were moved, and -1
        // beyond the last one, which ListScColumnRightClick turns away.
        connect(entete, &QHeaderView::customContextMenuRequested, this,
                [this, n, entete](const QPoint& p) { ListScColumnRightClick(n, entete->logicalIndexAt(p)); });
        // Whatever shifts a column must move the buttons too, as they are not part of the header:
        // resizing, reordering, a change of geometry and, below, horizontal scrolling.
        connect(entete, &QHeaderView::sectionResized, this, [this, n] { PlaceBoutonsTri(n); });
        connect(entete, &QHeaderView::sectionMoved, this, [this, n] { PlaceBoutonsTri(n); });
        connect(entete, &QHeaderView::geometriesChanged, this, [this, n] { PlaceBoutonsTri(n); });
        connect(liste->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this, n] { PlaceBoutonsTri(n); });
        PlaceBoutonsTri(n);
    }
}

void TEcran::PlaceBoutonsTri(int niveau) {
    if (PanHaut[niveau] == nullptr) return;
    QHeaderView* entete = ListSc[niveau]->header();
    std::vector<int> largeurs;
    for (int i = 0; i < entete->count(); ++i) {
        const int logique = entete->logicalIndex(i);
        // Widths go in display order. A hidden column keeps its entry, with width 0, so that later
        // entries don't shift.
        largeurs.push_back(entete->isSectionHidden(logique) ? 0 : entete->sectionSize(logique));
    }
    // The strip lies over the list: its buttons follow the header as it scrolls.
    const int decalage = entete->geometry().x() - entete->offset();
    // The qualifier is needed: the member function of the same name hides the free one.
    const auto boutons = pelorn::PlaceBoutonsTri(reglagesScores_, largeurs);
    const QPixmap& haut = bmp_->FlC;
    const QPixmap& bas = bmp_->FlD;
    for (int c = 0; c < kNbChampsScore; ++c) {
        QToolButton* b = SBTri[niveau][c];
        // With the header at x = 0 and scrolled by 40, decalage is -40, and a button whose gauche
        // is 100 lands at 60.
        b->setGeometry(decalage + boutons[c].gauche, 0, boutons[c].largeur, 18);
        b->setIcon(boutons[c].fleche == pelorn::Fleche::Aucune ? QIcon() : QIcon(boutons[c].fleche == pelorn::Fleche::Croissant ? haut : bas));
        b->setProperty("fleche", static_cast<int>(boutons[c].fleche));
    }
}

void TEcran::SBTriClick(int niveau, int champ) {
    (void)niveau;  // the sort is shared by the five lists
    CliqueBoutonTri(reglagesScores_, champ);
    for (int l = 0; l < 5; ++l) RemplitListeScores(l);
}

void TEcran::ListScColumnRightClick(int niveau, int colonne) {
    // Titles are indexed from 0 but columns from 1, column 0 having no title here; this check
    // keeps colonne - 1 inside the array.
    if (colonne < 1 || colonne > kNbChampsScore) return;
    QTreeWidget* liste = ListSc[niveau];
    const QString titre = DemandeTitreColonne(this, liste->headerItem()->text(colonne));
    reglagesScores_.titre[colonne - 1] = plateforme::qt::VersCp1252(titre);
    // The titles are shared like the sort, so all five lists are refilled, even after a cancel.
    for (int l = 0; l < 5; ++l) RemplitListeScores(l);
}
