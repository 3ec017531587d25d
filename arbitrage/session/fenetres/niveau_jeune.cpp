/*
 * Shows a dialog that edits a game's youth vocabulary level. The constructor lays out the controls
 * and fills them from OuvreChoixNiveau. From then on the controls themselves hold the pending
 * choice. A click on a category passes that choice through ChoisitCategorie and puts the result
 * back in the controls, and Valide gathers them for ValideChoixNiveau.
 */
#include "arbitrage/session/fenetres/niveau_jeune.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "arbitrage/modele/niveau_jeune.h"
#include "arbitrage/session/fenetres/controles.h"

namespace zozodurad::fenetres {

using controles::Bouton;

TParJeune::TParJeune(QWidget* parent, Partie& partie) : QDialog(parent), partie_(partie) {
    setObjectName("ParJeune");
    setWindowTitle("Paramétrage du niveau de vocabulaire");
    auto* l = new QVBoxLayout(this);
    auto* cat = new QGroupBox("Catégorie", this);
    auto* lc = new QHBoxLayout(cat);
    categorie1 = new QRadioButton("de 8 à 11 ans", cat);
    categorie1->setObjectName("RBCategorie1");
    categorie2 = new QRadioButton("de 12 à 17 ans", cat);
    categorie2->setObjectName("RBCategorie2");
    lc->addWidget(categorie1);
    lc->addWidget(categorie2);
    l->addWidget(cat);
    auto* formes = new QGroupBox("Formes acceptées", this);
    auto* lf = new QVBoxLayout(formes);
    // The pointer comes in by reference, so each call fills the member that is read back later.
    // The order of the calls is the order on screen.
    auto coche = [&](QCheckBox*& c, const char* nom, const char* texte) {
        c = new QCheckBox(QString::fromUtf8(texte), formes);
        c->setObjectName(nom);
        lf->addWidget(c);
    };
    coche(passeSimple1, "CheckPasseSimple1", "Passé simple 1e groupe");
    coche(passeSimple23, "CheckPasseSimple23", "Passé simple 2e et 3e groupe");
    coche(subjonctif, "CheckSubjonctif", "Subjonctif présent/imparfait");
    coche(conditionnel, "CheckConditionnel", "Conditionnel présent");
    l->addWidget(formes);
    // Radio buttons exclude each other within one parent: a group box of their own keeps this pair
    // independent of the category pair.
    auto* deux = new QGroupBox("Mots de 2 lettres", this);
    auto* ld = new QVBoxLayout(deux);
    tous = new QRadioButton("Tous les mots de 2 lettres", deux);
    tous->setObjectName("RBTousDeuxLettres");
    seulement = new QRadioButton("Seulement ceux de la catégorie", deux);
    seulement->setObjectName("RBSeulement");
    ld->addWidget(tous);
    ld->addWidget(seulement);
    l->addWidget(deux);
    l->addWidget(new QLabel("Les coups supérieurs au niveau demandé seront <encadrés>", this));
    auto* b = new QHBoxLayout;
    bValide = Bouton(this, "BValide", "Valide");
    bAbandon = Bouton(this, "BAbandon", "Abandon");
    b->addWidget(bValide);
    b->addWidget(bAbandon);
    l->addLayout(b);
    const ChoixNiveauJeune c = OuvreChoixNiveau(partie);
    passeSimple1->setChecked(c.passeSimple1);
    passeSimple23->setChecked(c.passeSimple23);
    subjonctif->setChecked(c.subjonctif);
    conditionnel->setChecked(c.conditionnel);
    (c.categorie == 2 ? categorie2 : categorie1)->setChecked(true);
    (c.tousDeuxLettres ? tous : seulement)->setChecked(true);
    // Works on a copy of what is ticked now, not on the game, so trying the categories and then
    // leaving with Abandon passes nothing to ValideChoixNiveau.
    auto categorie = [this](int n) {
        ChoixNiveauJeune x;
        x.passeSimple1 = passeSimple1->isChecked();
        x.passeSimple23 = passeSimple23->isChecked();
        x.subjonctif = subjonctif->isChecked();
        x.conditionnel = conditionnel->isChecked();
        x.tousDeuxLettres = tous->isChecked();
        ChoisitCategorie(x, n);
        passeSimple1->setChecked(x.passeSimple1);
        passeSimple23->setChecked(x.passeSimple23);
        conditionnel->setChecked(x.conditionnel);
        (x.tousDeuxLettres ? tous : seulement)->setChecked(true);
    };
    // The clicked signal answers the user only: the setChecked calls above do not raise it, so the
    // state just loaded is not replaced by the category's own.
    connect(categorie1, &QRadioButton::clicked, this, [categorie] { categorie(1); });
    connect(categorie2, &QRadioButton::clicked, this, [categorie] { categorie(2); });
    connect(bValide, &QPushButton::clicked, this, [this] { Valide(); });
    // Code 2 differs from QDialog's Accepted (1) and Rejected (0), so this button can be told from
    // Escape, which gives 0.
    connect(bAbandon, &QPushButton::clicked, this, [this] { done(2); });
}

void TParJeune::Valide() {
    ChoixNiveauJeune c;
    c.passeSimple1 = passeSimple1->isChecked();
    c.passeSimple23 = passeSimple23->isChecked();
    c.subjonctif = subjonctif->isChecked();
    c.conditionnel = conditionnel->isChecked();
    // Category 1 is the fallback, as in the constructor: a game opened with a category other than
    // 2 is validated as 1.
    c.categorie = categorie2->isChecked() ? 2 : 1;
    c.tousDeuxLettres = tous->isChecked();
    // Done before accept, so the choice is already handed over when the dialog reports its result.
    ValideChoixNiveau(c, partie_);
    accept();
}

}  // namespace zozodurad::fenetres
