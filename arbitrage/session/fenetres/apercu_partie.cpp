/*
 * Shows the moves of the current game as a list in a modal window, where choosing a line frames
 * that move on the board. Each opening refills the lines from the session's summary, so nothing in
 * the list outlives a change of game. A row's index is also the index of its move in the game, and
 * the selection, definitions and colouring code all rely on that. Printing and saving are handed
 * to the main window's commands, and a click with another button than the left one goes to the
 * shared definitions window.
 */
#include "arbitrage/session/fenetres/apercu_partie.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "arbitrage/session/fenetres/controles.h"
#include "arbitrage/session/fenetres/definitions.h"
#include "arbitrage/session/fenetres/listes.h"
#include "arbitrage/session/fenetres/vue_arbitre.h"
#include "plateforme/qt/textes.h"

namespace zozodurad::fenetres {

using controles::Bouton;
using controles::Label;
using controles::Liste;

TParty::TParty(VueArbitre& arbitre) : QDialog(&arbitre.Fenetre()), arbitre_(arbitre) {
    setObjectName("Party");
    setWindowTitle("Aperçu de la partie");
    auto* l = new QVBoxLayout(this);
    auto* fr = new QWidget(this);
    fr->setObjectName("FrPartie");
    auto* lf = new QVBoxLayout(fr);
    titrePartie = Label(fr, "TitrePartie", "Titre de la partie");
    titrePartie->setStyleSheet("font: bold 13px Arial;");
    listPartie = Liste(fr, "ListPartie");
    listPartie->setStyleSheet(StyleListeCaracteres(kPixelsListePartie));
    listPartie->setCursor(Qt::PointingHandCursor);
    // Given to both the delegate and the legend: with two different values the headings would no
    // longer stand over their columns.
    constexpr int kGaucheLignes = 5;
    listPartie->setItemDelegate(new DelegueCaracteres(listPartie, kGaucheLignes));
    // The legend's words stand over the lines' columns, character for character.
    legendePartie = new LegendeListe(fr, listPartie, kGaucheLignes);
    legendePartie->setObjectName("LegendePartie");
    legendePartie->setText("Cp  Tirage             Mot                                Place Pts");
    legendePartie->setMinimumHeight(QFontMetrics(listPartie->font()).height() + 4);
    lf->addWidget(titrePartie);
    lf->addWidget(legendePartie);
    lf->addWidget(listPartie, 1);
    auto* b = new QHBoxLayout;
    bImprimer = Bouton(fr, "BImprimer", "&Imprimer");
    bImprimer->setToolTip("Imprime la partie");
    bEnregistrer = Bouton(fr, "BEnregistrer", "&Sauver");
    bEnregistrer->setToolTip("Enregistre la partie en fichier texte");
    bFermer = Bouton(fr, "BFermer", "&Fermer");
    bFermer->setToolTip("Ferme la fenêtre actuelle");
    for (QPushButton* x : {bImprimer, bEnregistrer, bFermer}) b->addWidget(x);
    lf->addLayout(b);
    l->addWidget(fr);
    connect(bFermer, &QPushButton::clicked, this, [this] { reject(); });
    connect(bImprimer, &QPushButton::clicked, this, [this] { arbitre_.Commandes().imprimePartie(); });
    connect(bEnregistrer, &QPushButton::clicked, this, [this] { arbitre_.Commandes().enregistreTexte(); });
    connect(listPartie, &QListWidget::currentRowChanged, this, [this] { ListPartieClick(); });
    // Mouse events reach a list through its viewport and keys reach the list itself, so the filter
    // has to sit on both.
    listPartie->viewport()->installEventFilter(this);
    listPartie->installEventFilter(this);
    setMinimumSize(362, 450);
    resize(362, 450);
}

// Does nothing while the game has no move. Otherwise it blocks in exec() until the window closes,
// and the lines after that call put the main window back in order.
void TParty::OuvrePartie() {
    SessionArbitrage& s = arbitre_.Session();
    const int m = s.PartieEnCours().coupCourant;
    if (m <= 0) return;
    const ResumePartie r = s.ResumeDeLaPartie();
    titrePartie->setText(QString::fromStdString(r.titre));
    listPartie->clear();
    const bool rouge = s.Parametres().Octet(parametres::champ::kQuadrimosEnRouge) != 0;
    // The headings depend on the rack size, which can differ from one game to the next, so they
    // are set again at each opening.
    static_cast<LegendeListe*>(legendePartie)->FixeMots(LegendePartie(s.PartieEnCours().regles.tailleTirage));
    for (size_t i = 0; i < r.lignes.size(); ++i) {
        auto* it = new QListWidgetItem(QString::fromStdString(r.lignes[i]), listPartie);
        // The summary may hold more lines than the move table has entries; the bound is tested
        // first so that coups[i] is not read past its end.
        const bool bonus = i < size_t(kNbCoups) && s.PartieEnCours().coups[i].solution.bonus != 0;
        FixeAspect(it, AspectLignePartie(plateforme::qt::VersCp1252(it->text()), s.PartieEnCours().regles.tailleTirage, bonus, rouge));
    }
    // 18 pixels a line plus 135 for the rest: 20 moves give 495. Up to 17 moves (441) the minimum
    // height of 450 set in the constructor decides.
    resize(width(), std::max(400, m * 18 + 135));
    s.MontreCoup(m);
    arbitre_.Klignote().start();
    // Selecting the first row fires currentRowChanged, so ListPartieClick frames the first move
    // before the window appears.
    if (listPartie->count() > 0) listPartie->setCurrentRow(0);
    listPartie->setFocus();
    exec();
    arbitre_.Annexes().Def()->FermeDef();
    // The displayed move again; the keys' rule follows the window's close.
    s.Signale(kChangeCoup);
}

bool TParty::eventFilter(QObject* o, QEvent* e) {
    // ListPartieKeyPress: "I" prints, "S" saves, "F" closes, as the three buttons.
    if (o == listPartie && e->type() == QEvent::KeyPress) {
        const QString t = static_cast<QKeyEvent*>(e)->text().toUpper();
        QPushButton* b = t == "I" ? bImprimer : t == "S" ? bEnregistrer : t == "F" ? bFermer : nullptr;
        if (b != nullptr) {
            b->click();
            // The key is consumed, so the list's own search by typed letter does not see it.
            return true;
        }
    }
    if (o == listPartie->viewport() && e->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::LeftButton) {
            const QModelIndex i = listPartie->indexAt(m->position().toPoint());
            // A click below the last line passes the line count, one past the last valid row.
            DefinitionsDuCoup(i.isValid() ? i.row() : listPartie->count());
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// The old definitions are cleared first and the window is refilled in both cases, so a line beyond
// the played moves leaves an empty list instead of the previous word's.
void TParty::DefinitionsDuCoup(int ligne) {
    SessionArbitrage& s = arbitre_.Session();
    DefinitionsArbitrage& d = arbitre_.Annexes().Def()->DefinitionsPretes();
    d.EffaceDefinitions();
    if (ligne < s.PartieEnCours().coupCourant) {
        d.AfficheDefinitions(d.NumeroMotCoup(s.PartieEnCours(), listPartie->count(), ligne), false, false);
        arbitre_.Annexes().Def()->OuvreDef();
    }
    arbitre_.Annexes().Def()->Remplit();
}

void TParty::ListPartieClick() {
    SessionArbitrage& s = arbitre_.Session();
    const int i = listPartie->currentRow();
    if (i < 0 || i >= s.PartieEnCours().coupCourant) return;
    // Starting a running timer would restart its interval, so moving quickly through the lines
    // would keep delaying the blink.
    if (!arbitre_.Klignote().isActive()) arbitre_.Klignote().start();
    arbitre_.Affichage().Encadre(s.PartieEnCours().coups[i].solution, int(OrigineCadre::Partie), true);
}

}  // namespace zozodurad::fenetres
