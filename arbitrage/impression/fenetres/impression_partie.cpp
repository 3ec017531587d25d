/*
 * Builds the options dialog of the game printout and starts the print from it. The settings in
 * ctx_.p hold the truth and the widgets mirror them: a click on a check box changes its setting,
 * then Affiche rereads them all and applies the enabling rules. A click on a placement button only
 * stores its code. BImprimePClick passes the title and the drawing to LancePrint, then closes the
 * dialog whatever the result.
 */
#include "arbitrage/impression/fenetres/impression_partie.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "arbitrage/impression/partie_imprimee.h"

namespace impression {

using namespace parametres::champ;

namespace {
TImprP* g_courant = nullptr;
}

TImprP* TImprP::Courant() { return g_courant; }

TImprP::TImprP(QWidget* parent, ContexteImpression& ctx) : QDialog(parent), ctx_(ctx) {
    setObjectName("ImprP");
    setWindowTitle(QStringLiteral("Impression de la partie et/ou de la grille"));
    g_courant = this;
    // The lambda captures nothing because destroyed is emitted from the QObject destructor, when
    // the TImprP members are already gone.
    connect(this, &QObject::destroyed, [] { g_courant = nullptr; });
    auto* l = new QVBoxLayout(this);
    auto* jeu = new QGroupBox(QStringLiteral("Partie"));
    jeu->setObjectName("PartiePartie");
    auto* lj = new QVBoxLayout(jeu);
    struct Case {
        const char* nom;
        size_t octet;
        const char* texte;
    };
    const Case cases[] = {{"ParImpr", kImpressionPartie, "Impression de la partie."},
                          {"ParDecal", kSolutionsDecalees, "Solutions décalées d'une ligne."},
                          {"ParSsTop", kIndicationSousTop, "Indication du Ss-top ou Iso-top."},
                          {"ParDef", kDefinitionsMotsRares, "Définition des mots peu courants."},
                          {"ParNom", kTroisPremiers, "Noms et scores des 3 premiers."}};
    for (const Case& c : cases) {
        auto* b = new QCheckBox(QString::fromUtf8(c.texte));
        b->setObjectName(c.nom);
        lj->addWidget(b);
        cases_[c.octet] = b;
    }
    auto* grille = new QGroupBox(QStringLiteral("Grille ( Imprimantes à jet d'encre )"));
    grille->setObjectName("ParGrille");
    auto* lg = new QVBoxLayout(grille);
    auto* gi = new QCheckBox(QStringLiteral("Impression de la grille."));
    gi->setObjectName("GrilleImpr");
    lg->addWidget(gi);
    cases_[kImpressionGrille] = gi;
    // The codes are the values PlaceGrille returns and FixePlaceGrille takes. The order must match
    // textes, which is read by position: code 34 is the fourth entry and gets the fourth text, "¾
    // de page".
    const std::pair<int, const char*> places[] = {{1, "GrilleDroite"}, {2, "GrilleDessous"}, {100, "GrillePleine"},
                                                  {34, "Grille34"},    {12, "Grille12"},      {14, "Grille14"}};
    const char* textes[] = {"À droite de la partie.", "En dessous de la partie.", "Pleine page", "¾ de page", "½ page",
                            "¼ de page"};
    int i = 0;
    for (const auto& [code, nom] : places) {
        auto* r = new QRadioButton(QString::fromUtf8(textes[i++]));
        r->setObjectName(nom);
        lg->addWidget(r);
        places_[code] = r;
        // A plain copy, since a structured binding can't be captured portably and the loop
        // variable is gone when the click comes.
        const int c = code;
        connect(r, &QRadioButton::clicked, this, [this, c] {
            if (remplissage_) return;
            ctx_.p.FixePlaceGrille(c);
        });
    }
    l->addWidget(jeu);
    l->addWidget(grille);
    auto* boutons = new QHBoxLayout;
    auto* imprime = new QPushButton(QStringLiteral("&Imprimer"));
    imprime->setObjectName("BImprimeP");
    auto* ferme = new QPushButton(QStringLiteral("&Fermer"));
    ferme->setObjectName("BAbandonP");
    boutons->addWidget(imprime);
    boutons->addWidget(ferme);
    l->addLayout(boutons);
    connect(imprime, &QPushButton::clicked, this, &TImprP::BImprimePClick);
    connect(ferme, &QPushButton::clicked, this, &QDialog::reject);
    // The handler ignores the state the click gave the box and works from the setting; Affiche
    // then sets the box again. The four plain options are flipped here: 1 becomes 0, anything else
    // becomes 1.
    for (auto& [octet, b] : cases_) {
        const size_t o = octet;
        connect(b, &QCheckBox::clicked, this, [this, o] {
            if (remplissage_) return;
            if (o == kImpressionPartie) BasculeImpressionPartie(ctx_.p);
            else if (o == kImpressionGrille) BasculeImpressionGrille(ctx_.p);
            else ctx_.p.FixeOctet(o, ctx_.p.Octet(o) == 1 ? 0 : 1);
            Affiche();
        });
    }
    PrepareOptionsPartie(ctx_.p, ctx_.partie);
    Affiche();
}

// Options are prepared before they are read, so the widgets show the adjusted values. Without a
// played move the game group and the grid box are disabled; the four detail options also need the
// game printout switched on.
void TImprP::Affiche() {
    remplissage_ = true;
    PrepareOptionsPartie(ctx_.p, ctx_.partie);
    const bool joue = ctx_.partie.coupCourant > 0;
    const bool jeu = ctx_.p.Octet(kImpressionPartie) == 1, grille = ctx_.p.Octet(kImpressionGrille) == 1;
    for (auto& [octet, b] : cases_) b->setChecked(ctx_.p.Octet(octet) == 1);
    findChild<QWidget*>("PartiePartie")->setEnabled(joue);
    cases_[kImpressionGrille]->setEnabled(joue);
    for (size_t o : {kSolutionsDecalees, kIndicationSousTop, kDefinitionsMotsRares, kTroisPremiers}) cases_[o]->setEnabled(jeu);
    const int code = ctx_.p.PlaceGrille();
    for (auto& [c, r] : places_) {
        // Qt ignores setChecked(false) on the checked button of an exclusive set; the old choice
        // is released when the matching button is checked, so the order of the map doesn't matter.
        r->setChecked(c == code);
        const bool place = c <= 2;
        // Codes 1 and 2 place the grid beside or below the game and need the game printed; the
        // larger codes are for a grid printed alone. With both printed, 1 and 2 are enabled and
        // 12, 14, 34 and 100 disabled; landscape also disables 2.
        bool actif = grille && (jeu ? place : !place);
        if (c == 2 && ctx_.p.Octet(kPaysage) == 1) actif = false;
        r->setEnabled(actif);
    }
    remplissage_ = false;
}

void TImprP::BImprimePClick() {
    // Passed as a function because the set-up can change the settings the title is made from.
    const TitreDocument titre = [this] { return TitreDocumentPartie(ctx_.p); };
    const bool imprime = LancePrint(this, ctx_, Genre::Partie, titre, {}, [&](Page& page) {
        // Ranks are computed inside the drawing callback, so a cancelled set-up leaves those of
        // the game as they stand.
        ClasseTables(ctx_, zozodurad::Rangement::Partie);
        ImprimePartie(page, ctx_.partie, ctx_.p, ctx_.etat, ctx_.jeu, ctx_.solutions, ctx_.definitions);
    });
    (void)imprime;
    accept();  // one print attempt, printed or not
}

}  // namespace impression
