/*
 * Runs a modal list of playable lines and ties it to the board and to the definitions. Montre
 * fills the labels and the list from a ListeJouables, then blocks in exec() until the dialog
 * closes. Meanwhile a change of row frames the matching placement through EncadreProlongement, and
 * a right click goes through the event filter to DefinitionsDeLaLigne. The framing looks rows up
 * in resultats, which Montre does not fill, so it has to be set before Montre is called.
 */
#include "arbitrage/session/fenetres/prolongements.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

#include "arbitrage/session/fenetres/controles.h"
#include "arbitrage/session/fenetres/definitions.h"
#include "arbitrage/session/fenetres/vue_arbitre.h"
#include "plateforme/qt/textes.h"

namespace zozodurad::fenetres {

using controles::Bouton;
using controles::Label;
using controles::Liste;

TProl::TProl(VueArbitre& arbitre) : QDialog(&arbitre.Fenetre()), arbitre_(arbitre) {
    setObjectName("Prol");
    setWindowTitle("Prol");
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    auto* fr = new QWidget(this);
    fr->setObjectName("FrBenjamin");
    auto* lf = new QVBoxLayout(fr);
    auto* pan = new QWidget(fr);
    pan->setObjectName("Pan");
    pan->setToolTip("Clic gauche pour sélectionner, puis clic droit pour la définition.");
    pan->setAutoFillBackground(true);
    QPalette pal = pan->palette();
    pal.setColor(QPalette::Window, plateforme::qt::CouleurBGR(0xAA9AF5));
    pan->setPalette(pal);
    auto* lp = new QVBoxLayout(pan);
    titre = Label(pan, "TitreBenjamin", "");
    titre->setStyleSheet("font: bold 16px Arial;");
    titre->setWordWrap(true);
    compte = Label(pan, "AvertiBenjamin", "");
    listBenjaminTop = Liste(pan, "ListBenjaminTop");
    listBenjaminTop->setStyleSheet("QListWidget { background: #FFFFE1; color: navy; font: 13px 'Courier New'; }");
    listBenjaminTop->setCursor(Qt::PointingHandCursor);
    // A list view receives its mouse events on its viewport, so a filter on the list itself would
    // not see the clicks.
    listBenjaminTop->viewport()->installEventFilter(this);
    bFermer = Bouton(pan, "BBenjaminFerme", "&Fermer");
    bFermer->setToolTip("Ferme la fenêtre actuelle");
    bAutre = Bouton(pan, "BAutre", "&Autres Benjamins ou Prolongements");
    bAutre->setToolTip("Ouvre la fenêtre générale de recherche des benjamins et prolongements ( F3 )");
    lp->addWidget(titre);
    lp->addWidget(compte);
    lp->addWidget(listBenjaminTop, 1);
    lp->addWidget(bAutre);
    lp->addWidget(bFermer);
    lf->addWidget(pan);
    l->addWidget(fr);
    connect(bFermer, &QPushButton::clicked, this, [this] { reject(); });
    connect(bAutre, &QPushButton::clicked, this, [this] { arbitre_.Commandes().benjamins(); });
    // currentRowChanged also follows the arrow keys, so the frame moves with the keyboard as well
    // as with the mouse.
    connect(listBenjaminTop, &QListWidget::currentRowChanged, this, [this] { EncadreProlongement(); });
    setMinimumSize(362, 450);
    resize(362, 450);
}

// Takes the release of a button other than the left one and consumes it; left clicks go on to the
// list for its normal selection. A point below the last row gives an invalid index, passed on as
// -1.
bool TProl::eventFilter(QObject* o, QEvent* e) {
    if (o == listBenjaminTop->viewport() && e->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::LeftButton) {
            // position() is relative to the viewport, which is what indexAt() expects.
            const QModelIndex i = listBenjaminTop->indexAt(m->position().toPoint());
            DefinitionsDeLaLigne(i.isValid() ? i.row() : -1);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// A row outside the list, such as -1, only clears the definitions and refreshes their window,
// without opening it.
void TProl::DefinitionsDeLaLigne(int ligne) {
    DefinitionsArbitrage& d = arbitre_.Annexes().Def()->DefinitionsPretes();
    d.EffaceDefinitions();
    if (ligne < 0 || ligne >= listBenjaminTop->count()) {
        arbitre_.Annexes().Def()->Remplit();
        return;
    }
    std::vector<std::string> items;
    // NumeroMotBenjamin takes the whole list and the row's index, so all rows are converted to
    // Cp1252, not just the clicked one.
    for (int i = 0; i < listBenjaminTop->count(); ++i) items.push_back(plateforme::qt::VersCp1252(listBenjaminTop->item(i)->text()));
    arbitre_.Annexes().Def()->OuvreDef();
    d.AfficheDefinitions(d.NumeroMotBenjamin(items, ligne), false, false);
    arbitre_.Annexes().Def()->Remplit();
}

void TProl::Montre(const ListeJouables& j) {
    setWindowTitle(QString::fromStdString(j.legende));
    titre->setText(QString::fromStdString(j.titre));
    compte->setText(QString::fromStdString(j.compte));
    listBenjaminTop->clear();
    for (const std::string& x : j.lignes) listBenjaminTop->addItem(QString::fromStdString(x));
    // Blocks here until the dialog is closed; what follows is the clean-up after closing.
    exec();
    // Definitions opened over the extensions close with them.
    if (arbitre_.Annexes().Def()->parentWidget() == this) arbitre_.Annexes().Def()->FermeDef();
    arbitre_.Klignote().start();
}

bool TProl::EncadreProlongement() {
    QListWidgetItem* it = listBenjaminTop->currentItem();
    if (it == nullptr) return false;
    // The row is found again by its text and not by its index, so the text must still match an
    // entry of resultats once converted to Cp1252.
    const int i = EntreeDuProlongement(resultats, plateforme::qt::VersCp1252(it->text()));
    if (i < 0) return false;
    const ResultatProlongement& r = resultats.resultats[size_t(i)];
    Solution s;
    s.direction = r.direction;
    s.ligne = r.ligne;
    s.colonne = r.colonne;
    // A word on the board has at most 15 letters.
    std::memcpy(s.mot, r.mot, std::min(strnlen(r.mot, sizeof r.mot), sizeof s.mot - 1));
    // Started only when idle, so that moving quickly through the rows does not start it over each
    // time.
    if (!arbitre_.Klignote().isActive()) arbitre_.Klignote().start();
    return arbitre_.Affichage().Encadre(s, int(OrigineCadre::Prolongement), true);
}

}  // namespace zozodurad::fenetres
