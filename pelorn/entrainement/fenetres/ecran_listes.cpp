// The main form's drawn lists: the definition strip of the bottom band and the information
// trees of the training tab, dressed by the list painting.
#include "pelorn/entrainement/fenetres/ecran.h"

#include <QLayout>
#include <QListWidget>
#include <QTreeWidget>

#include <functional>

#include "pelorn/recherche/listes_dessinees.h"
#include "pelorn/entrainement/fenetres/dessin_listes.h"
#include "pelorn/entrainement/fenetres/onglet_entrainement.h"
#include "plateforme/qt/textes.h"

using namespace pelorn;

QListWidget* TEcran::ListeDefinitions() {
    if (ListDef != nullptr) return ListDef;
    ListDef = new QListWidget;
    ListDef->setObjectName(QStringLiteral("ListDef"));
    ListDef->setFocusPolicy(Qt::NoFocus);
    ListDef->hide();
    DessineDefinitions(ListDef);
    // Under the hint, in the band at the bottom of the window (ConstruitIndications).
    centralWidget()->findChild<QWidget*>(QStringLiteral("PanBas"))->layout()->addWidget(ListDef);
    return ListDef;
}

void TEcran::InstalleListesInfos() {
    const TestGras gras = [this](std::string_view mot) {
        return EnGras(parametres_->bloc.Octet(champ::GrasListes) != 0, mot,
                      [this](std::string_view m) { return moteur_->MotNouveau(m); });
    };
    auto debut = [](QTreeWidget* t) {
        return [t](const QString& s) { return MotDuNoeud(plateforme::qt::VersCp1252(s), ExtractionMot::Debut, LongueurPremierMot(t)); };
    };
    auto fin = [](std::function<int()> n) {
        return [n](const QString& s) { return MotDuNoeud(plateforme::qt::VersCp1252(s), ExtractionMot::Fin, n()); };
    };
    const auto [TreeViewO, TreeViewD, TreeViewDD] = jeu_->ArbresInfos();
    DessineArbre(TreeViewO, ListeDessinee::TreeViewO, debut(TreeViewO), gras);
    DessineArbre(TreeViewD, ListeDessinee::TreeViewD, fin([this] { return static_cast<int>(cycle_->Tirage().size()) + 1; }), gras);
    DessineArbre(TreeViewDD, ListeDessinee::TreeViewDD, fin([t = TreeViewDD] { return LongueurDernierMot(t); }), gras);
    DessineArbre(TreeProl, ListeDessinee::TreeProl,
                 [](const QString& s) { return MotDuNoeud(plateforme::qt::VersCp1252(s), ExtractionMot::SansBlancs, 0); }, gras);
    DessineCousins(ListCousins, gras, [this] { return motSurvole_; },
                   [this] { return static_cast<int>(cycle_->Tirage().size()); });
}
