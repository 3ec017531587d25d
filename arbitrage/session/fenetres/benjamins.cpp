/*
 * Looks up the benjamins or the extensions of a word typed by hand or picked among the words of
 * the board. Either button leads to one search, which checks the word, queries the graph of the
 * session's word list and fills the result list. Choosing a result then fetches its definition
 * into the small list below. The result widgets stay hidden until a first word is accepted, so the
 * window opens short and grows with that search.
 */
#include "arbitrage/session/fenetres/benjamins.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "arbitrage/modele/benjamins.h"
#include "arbitrage/session/fenetres/controles.h"
#include "arbitrage/session/fenetres/definitions.h"
#include "arbitrage/session/fenetres/vue_arbitre.h"
#include "outils/fenetres/ligne_definition.h"
#include "plateforme/qt/textes.h"

namespace zozodurad::fenetres {

using controles::Bouton;
using controles::Label;
using controles::Liste;

TBenj::TBenj(VueArbitre& arbitre) : QDialog(&arbitre.Fenetre()), arbitre_(arbitre) {
    setObjectName("Benj");
    setWindowTitle("Benjamins / Prolongements");
    auto* l = new QVBoxLayout(this);
    l->addWidget(Label(this, "Label2", "Choisissez un des mots de la grille ou saisissez-en un :"));
    auto* h = new QHBoxLayout;
    h->addWidget(Label(this, "Label3", "Mot cherché :"));
    editMot = new QComboBox(this);
    editMot->setObjectName("EditMot");
    editMot->setEditable(true);
    h->addWidget(editMot, 1);
    h->addWidget(Label(this, "Label1", "Longueur maximum des benjamins :"));
    editLongB = new QLineEdit(this);
    editLongB->setObjectName("EditLongB");
    editLongB->setMaxLength(1);
    editLongB->setFixedWidth(24);
    editLongB->setToolTip("Maximum 9 lettres");
    // The stored length is forced into range before it is shown: 0 becomes 1, and anything above
    // kLongueurBenjaminsMax becomes that maximum.
    editLongB->setText(QString::number(std::clamp<int>(
        arbitre.Session().Parametres().Octet(parametres::champ::kLongueurMaxBenjamins), 1, kLongueurBenjaminsMax)));
    h->addWidget(editLongB);
    l->addLayout(h);
    auto* b = new QHBoxLayout;
    bChercheB = Bouton(this, "BChercheB", "&Benjamins");
    bChercheP = Bouton(this, "BChercheP", "&Prolongements");
    bFermer = Bouton(this, "BFermer", "&Fermer");
    for (QPushButton* x : {bChercheB, bChercheP, bFermer}) b->addWidget(x);
    l->addLayout(b);
    titre = Label(this, "Titre", "");
    listBenj = Liste(this, "ListBenj");
    listBenj->setStyleSheet("QListWidget { font: 13px 'Courier New'; }");
    listDef = Liste(this, "ListDef");
    listDef->setFixedHeight(30);
    for (QWidget* w : {static_cast<QWidget*>(titre), static_cast<QWidget*>(listBenj), static_cast<QWidget*>(listDef)}) {
        l->addWidget(w);
        w->hide();
    }
    listDef->setItemDelegate(new ::fenetres::DelegueDefinitions(25, listDef));
    // The signal also follows the arrow keys, and it comes with row -1 when the list is emptied,
    // so the slot must cope with no current item.
    connect(listBenj, &QListWidget::currentRowChanged, this, [this] { ListBenjClick(); });
    connect(bChercheB, &QPushButton::clicked, this, [this] { BChercheBClick(); });
    connect(bChercheP, &QPushButton::clicked, this, [this] { BChercheBPClick(); });
    connect(bFermer, &QPushButton::clicked, this, [this] { reject(); });
    SessionArbitrage& s = arbitre.Session();
    for (const std::string& m : s.MotsDuPlateau())
        editMot->addItem(plateforme::qt::DepuisCp1252(m));
    // An editable combo box takes its first item as text when filled; this puts the box back to
    // empty.
    editMot->setCurrentText("");
    resize(469, 206);
}

void TBenj::BChercheBClick() { Cherche(true); }
void TBenj::BChercheBPClick() { Cherche(false); }

void TBenj::Cherche(bool benjamins) {
    const std::string mot = plateforme::qt::VersCp1252(editMot->currentText().toUpper());
    // A refused word changes nothing: the title and the lines of the previous search stay on
    // screen.
    if (!RechercheBenjaminsPossible(mot)) return;
    const int n = LongueurSaisie(plateforme::qt::VersCp1252(editLongB->text()), kLongueurBenjaminsDefaut);
    const uint8_t* graphe = arbitre_.Session().ListeDeMots().Graphe();
    const auto lignes = benjamins ? ListeBenjamins(graphe, mot, n) : ListeProlongements(graphe, mot, n);
    titre->setText(QString::fromStdString(benjamins ? TitreBenjamins(mot, n, int32_t(lignes.size()))
                                                    : TitreProlongements(mot, int32_t(lignes.size()))));
    listBenj->clear();
    for (const std::string& x : lignes) listBenj->addItem(plateforme::qt::DepuisCp1252(x));
    for (QWidget* w : {static_cast<QWidget*>(titre), static_cast<QWidget*>(listBenj), static_cast<QWidget*>(listDef)}) w->show();
    // The width is kept and the height set to 560 at each accepted search, making room for the
    // widgets just shown.
    resize(width(), 560);
}

// The old definition goes first, so a line without one leaves the small list empty rather than
// showing its neighbour's.
void TBenj::ListBenjClick() {
    listDef->clear();
    QListWidgetItem* it = listBenj->currentItem();
    if (it == nullptr) return;
    SessionArbitrage& s = arbitre_.Session();
    const std::string d =
        DefinitionBenjamin(arbitre_.Annexes().Def()->DefinitionsPretes(), s.PartieEnCours().typeListe, plateforme::qt::VersCp1252(it->text()));
    if (d.empty()) return;
    auto* x = new QListWidgetItem(::fenetres::TexteLigneDefinition(d), listDef);
    // The line's own bytes travel with the item under kRoleLigne, beside the display text made
    // from them.
    x->setData(::fenetres::kRoleLigne, QByteArray::fromStdString(d));
}

}  // namespace zozodurad::fenetres
