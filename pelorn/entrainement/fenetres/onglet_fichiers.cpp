/*
 * Shows six lists of draws in two groups of three, each list in a column with a button above and a
 * count below. The constructor creates the widgets but leaves the lists empty; the first showEvent
 * fills them through Rafraichit, which a caller runs again when the lists have changed. One index
 * from 0 to 5 links a column's list, count and button, and that index plus 1 is the type number
 * given to ListeGeree and to the gestion callback. Dispose places the label, the panel and the
 * groups by hand after a resize or a refill.
 */
#include "pelorn/entrainement/fenetres/onglet_fichiers.h"
#include "pelorn/entrainement/fenetres/controles.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "pelorn/entrainement/disposition_fichiers.h"
#include "pelorn/entrainement/preparation_tirages.h"
#include "pelorn/entrainement/fenetres/images_pelorn.h"
#include "pelorn/entrainement/listes_tirages.h"
#include "plateforme/qt/police_suite.h"
#include "plateforme/qt/textes.h"

using pelorn::fenetres::Bouton;
using pelorn::fenetres::FondClair;

namespace {

// QRect takes x, y, width and height, so the four fields pass straight through; nothing is
// converted to a right or bottom edge.
QRect EnQt(const pelorn::Rect& r) { return {r.gauche, r.haut, r.largeur, r.hauteur}; }

}  // namespace

// The lists are held by reference and read again at each refill, so they must outlive the tab.
TOngletFichiers::TOngletFichiers(const TBMP& bmp, const pelorn::ListesPelorn& listes, std::function<void(int)> gestion)
    : listes_(listes), gestion_(std::move(gestion)) {
    setObjectName(QStringLiteral("TabFichier"));
    // Created before the label and the panel, because Qt stacks later siblings above earlier ones.
    new FondMotif(this, bmp.imFondFichier(), "FondFichier");
    LabFichier = new QLabel(QString::fromUtf8("Cliquez sur le bouton associ\xC3\xA9 au fichier choisi pour Enregistrer, D\xC3\xA9placer, "
                                              "Supprimer ou Imprimer."), this);
    LabFichier->setObjectName(QStringLiteral("LabFichier"));
    LabFichier->setAlignment(Qt::AlignCenter);
    PanFichier = new QWidget(this);
    PanFichier->setObjectName(QStringLiteral("PanFichier"));
    GroupSauves = new QGroupBox(QString::fromUtf8("Tirages des fichiers sauvegard\xC3\xA9s"), PanFichier);
    GroupSauves->setObjectName(QStringLiteral("GroupSauves"));
    GroupSession = new QGroupBox(QStringLiteral("Tirages de la session en cours"), PanFichier);
    GroupSession->setObjectName(QStringLiteral("GroupSession"));
    FondClair(GroupSauves);
    FondClair(GroupSession);
    // Personal files have their own window; the tab says where.
    LabFichiersPerso = new QLabel(QString::fromUtf8("Les fichiers \xC2\xAB" "personnels\xC2\xBB se g\xC3\xA8rent depuis le panneau "
                                                    "\xC2\xAB" "Base de mots utilis\xC3\xA9" "e\xC2\xBB de l'onglet \xC2\xAB"
                                                    "Entra\xC3\xAEnement\xC2\xBB"),
                                  PanFichier);
    LabFichiersPerso->setObjectName(QStringLiteral("LabFichiersPerso"));
    LabFichiersPerso->setAlignment(Qt::AlignCenter);
    auto* hs = new QHBoxLayout(GroupSauves);
    auto* ht = new QHBoxLayout(GroupSession);
    // The order of the rows is a rule: row i serves list type i + 1, and TailleFonteListes counts
    // on the run's lists being the last three rows.
    struct Colonne {
        QHBoxLayout* groupe;
        const char *liste, *bouton, *texte, *compte;
    } colonnes[] = {{hs, "ListFavori", "SBFFavoris", "Favoris", "PanNbF_S"},
                    {hs, "ListRate", "SBFRates", "Rat\xC3\xA9s", "PanNbR_S"},
                    {hs, "ListTrouve", "SBFTrouves", "Trouv\xC3\xA9s", "PanNbT_S"},
                    {ht, "ListTravail", "SBFTravail_T", "En cours...", "PanNbC_T"},
                    {ht, "ListRate_T", "SBFRates_T", "Rat\xC3\xA9s", "PanNbR_T"},
                    {ht, "ListTrouve_T", "SBFTrouves_T", "Trouv\xC3\xA9s", "PanNbT_T"}};
    for (int i = 0; i < 6; ++i) {
        const Colonne& c = colonnes[i];
        auto* col = new QVBoxLayout;
        auto* b = new QPushButton(QString::fromUtf8(c.texte));
        b->setObjectName(QString::fromUtf8(c.bouton));
        b->setToolTip(QStringLiteral("Gestion du fichier"));
        // i is captured by value, so each button keeps its own row: "Favoris" at row 0 asks for
        // type 1, "En cours..." at row 3 for type 4.
        connect(b, &QPushButton::clicked, this, [this, i] {
            if (gestion_) gestion_(i + 1);
        });
        auto* l = new QListWidget;
        l->setObjectName(QString::fromUtf8(c.liste));
        l->setFont(plateforme::qt::PoliceSuite(QStringLiteral("Courier New"), 12));
        auto* n = new QLabel;
        n->setObjectName(QString::fromUtf8(c.compte));
        col->addWidget(b);
        col->addWidget(l);
        col->addWidget(n);
        // The three widgets were made without a parent; joining the group's layout makes them
        // children of the group box, which then deletes them.
        c.groupe->addLayout(col);
        listesVues_[i] = l;
        comptes_[i] = n;
        boutons_[i] = b;
    }
    // Filled when the tab first shows (the program starts on another tab): the saved lists'
    // thousands of lines stay off the start.
}

// Later shows do not refill, so a change in the lists after the first one reaches the screen
// through a call to Rafraichit.
void TOngletFichiers::showEvent(QShowEvent* e) {
    if (!rempli_) Rafraichit();
    QWidget::showEvent(e);
}

void TOngletFichiers::Rafraichit() {
    for (int i = 0; i < 6; ++i) {
        const pelorn::ListeTirages& lignes = listes_.ListeGeree(i + 1);
        QListWidget* l = listesVues_[i];
        // The list is rebuilt whole, so the selection in it is lost.
        l->clear();
        // The lines are converted from Windows-1252 first and handed over in one addItems call,
        // rather than inserted one by one into a list that may hold thousands.
        QStringList textes;
        textes.reserve(static_cast<qsizetype>(lignes.size()));
        for (const std::string& s : lignes) textes.append(plateforme::qt::DepuisCp1252(s));
        l->addItems(textes);
        // Drawn again at once, not when the pointer next crosses the list.
        l->viewport()->update();
        comptes_[i]->setText(QString::fromStdString(pelorn::TexteNombreTirages(lignes.size())));
        // An empty list greys its button, so its manager cannot be opened by a click until a
        // refill finds lines.
        boutons_[i]->setEnabled(!lignes.empty());
    }
    // Also set when Rafraichit is called before the first show, which spares showEvent a second
    // fill.
    rempli_ = true;
    Dispose();
}

// Resizes the font of rows 3 to 5, types 4 to 6; the saved lists keep their 12 points. The
// namespace prefix on the size function is needed, as the bare name would find this method
// instead.
void TOngletFichiers::TailleFonteListes(int longueurMax) {
    for (int i = 3; i < 6; ++i) {
        QFont f = listesVues_[i]->font();
        f.setPointSize(pelorn::TailleFonteListes(longueurMax));
        listesVues_[i]->setFont(f);
    }
}

void TOngletFichiers::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Dispose();  // the lists are refilled when the tab comes in front
}

void TOngletFichiers::Dispose() {
    const int w = width();
    const int hLab = LabFichier->sizeHint().height() + 8;
    LabFichier->setGeometry(0, 0, w, hLab);
    // A tab lower than the label would give a negative height, hence the floor of 0. The panel is
    // placed before the groups, because their layout is computed from its new size.
    PanFichier->setGeometry(0, hLab, w, std::max(0, height() - hLab));
    const pelorn::DispositionFichiers d = pelorn::DisposeGroupesFichiers(PanFichier->width(), PanFichier->height());
    GroupSauves->setGeometry(EnQt(d.sauves));
    GroupSession->setGeometry(EnQt(d.session));
    // Under the groups, in the bottom margin of the panel.
    const int bas = d.sauves.haut + d.sauves.hauteur;
    // bas is in the panel's coordinates: a group at 10 with a height of 500 gives 510, which
    // leaves the label 30 pixels in a panel 540 high.
    LabFichiersPerso->setGeometry(0, bas, PanFichier->width(), PanFichier->height() - bas);
}
