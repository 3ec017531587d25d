#include "arbitrage/session/fenetres/definitions.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "arbitrage/session/fenetres/controles.h"
#include "arbitrage/session/fenetres/saisie_mot.h"
#include "arbitrage/session/fenetres/vue_arbitre.h"
#include "outils/fenetres/ligne_definition.h"
#include "outils/fenetres/ruriva_fenetres.h"
#include "plateforme/qt/places.h"
#include "plateforme/qt/textes.h"

namespace zozodurad::fenetres {

using controles::Bouton;
using controles::Liste;

TDef::TDef(VueArbitre& arbitre)
    : QDialog(&arbitre.Fenetre()), arbitre_(arbitre), avis_([this](const QString& texte) {
          arbitre_.Dialogue().Message("Attention", texte.toStdString(), ServicesDialogue::Icone::Avertissement);
      }) {
    setObjectName("Def");
    setWindowTitle("Kalimbor 7 - Consultation de la liste officielle des mots du Quadrimo");
    definitions_ = std::make_unique<DefinitionsArbitrage>(
        definitions::SourceDefinitions::DuDossierInstall(arbitre.Session().Dossier()));
    definitions_->ChoisitServices(this, &sons_);
    auto* l = new QVBoxLayout(this);
    auto* fr = new QWidget(this);
    fr->setObjectName("FrDef");
    auto* lf = new QVBoxLayout(fr);
    auto* haut = new QHBoxLayout;
    auto* pd = new QWidget(fr);
    pd->setObjectName("PanneauDico");
    auto* lpd = new QHBoxLayout(pd);
    lpd->setContentsMargins(0, 0, 0, 0);
    lpd->addWidget(new QLabel("Saisissez votre mot", pd));
    boxSaisie = new QComboBox(pd);
    boxSaisie->setObjectName("BoxSaisie");
    boxSaisie->setEditable(true);
    boxSaisie->setToolTip("Saisie sans accent");
    boxSaisie->setMinimumWidth(130);
    lpd->addWidget(boxSaisie);
    bValideDico = Bouton(pd, "BValideDico", "Valide");
    lpd->addWidget(bValideDico);
    haut->addWidget(pd);
    haut->addStretch(1);
    lf->addLayout(haut);
    // The definitions and, on their right, the buttons one under the other: the window stays
    // within 800 pixels whatever the verb buttons say.
    auto* bas = new QHBoxLayout;
    boiteDef = Liste(fr, "BoiteDef");
    boiteDef->setItemDelegate(new ::fenetres::DelegueDefinitions(25, boiteDef));
    boiteDef->setStyleSheet("QListWidget { background: #FFFFE1; }");
    bas->addWidget(boiteDef, 1);
    auto* boutons = new QVBoxLayout;
    boutons->setSpacing(2);
    bApprofondir = Bouton(fr, "BApprofondir", "Approfondir");
    bConjugue = Bouton(fr, "BConjugue", "Conjuguer le verbe");
    bConjugue2 = Bouton(fr, "BConjugue2", "Conjuguer le verbe");
    bFermeDef = Bouton(fr, "BFermeDef", "Fermer");
    for (QPushButton* b : {bApprofondir, bConjugue, bConjugue2, bFermeDef}) boutons->addWidget(b);
    boutons->addStretch(1);
    bConjugue->setEnabled(false);
    bConjugue2->setEnabled(false);
    bas->addLayout(boutons);
    lf->addLayout(bas, 1);
    l->addWidget(fr);
    for (QBoxLayout* x : {static_cast<QBoxLayout*>(l), static_cast<QBoxLayout*>(lf)}) x->setContentsMargins(4, 4, 4, 4);
    connect(bValideDico, &QPushButton::clicked, this, [this] { BValideDicoClick(); });
    connect(bApprofondir, &QPushButton::clicked, this, [this] { BApprofondirClick(); });
    connect(bFermeDef, &QPushButton::clicked, this, [this] {
        definitions_->OublieMotSaisi();
        FermeDef();
    });
    // Typing, completion and the button's state; Escape forgets the typed word and closes.
    new BoiteMot(boxSaisie, bValideDico, arbitre, {[this] { BValideDicoClick(); }, [this] {
                     definitions_->OublieMotSaisi();
                     FermeDef();
                 }});
    // The user's choice of a line; a refill of the list (Remplit) says nothing here.
    connect(boiteDef, &QListWidget::currentRowChanged, this, [this](int i) {
        definitions_->Selectionne(i);
        MontreBoutonsConjugaison();
    });
    connect(bConjugue, &QPushButton::clicked, this, [this] { Conjugue(verbe_.c_str(), tableau1_); });
    connect(bConjugue2, &QPushButton::clicked, this, [this] { Conjugue2(verbe_.c_str(), tableau2_); });
    connect(boxSaisie, &QComboBox::activated, this, [this] { BValideDicoClick(); });
    setMaximumWidth(kLargeurMaxDef);
    resize(kLargeurMaxDef, 210);
}

DefinitionsArbitrage& TDef::DefinitionsPretes() {
    SessionArbitrage& s = arbitre_.Session();
    definitions_->ChoisitListe(s.ListeDeMots().Graphe(), s.ListeDeMots().NbNoeuds(), &s.ListeDeMots().Index(), s.PartieEnCours().typeListe);
    definitions_->ChoisitSilence(s.Silencieux());
    return *definitions_;
}

void TDef::OuvreDef() {
    SessionArbitrage& s = arbitre_.Session();
    if (s.PartieEnCours().typeListe > 1) return;
    definitions_->ChoisitListe(s.ListeDeMots().Graphe(), s.ListeDeMots().NbNoeuds(), &s.ListeDeMots().Index(), s.PartieEnCours().typeListe);
    definitions_->ChoisitSilence(s.Silencieux());
    // Opened from a window that holds the input (the move choice, the overview, the extensions),
    // the definitions belong to that window while they are open: they stand above it and take
    // the keys, where a window of the main window would stay under it, blocked.
    QWidget* hote = QApplication::activeModalWidget();
    if (hote == nullptr || hote == this) hote = &arbitre_.Fenetre();
    if (parentWidget() != hote) setParent(hote, windowFlags());  // hides the window
    if (isVisible()) return;
    boxSaisie->clearEditText();
    // At the foot of the main window, its left edge on the main window's. Not shown yet, it has
    // the main window's title bar and frame.
    const QRect principale = plateforme::qt::CadreDe(&arbitre_.Fenetre());
    const int cadre = isVisible() ? frameGeometry().height() : height() + arbitre_.Fenetre().frameGeometry().height() - arbitre_.Fenetre().height();
    const int haut = principale.top() + arbitre_.Fenetre().frameGeometry().height() - cadre;
    plateforme::qt::MetAuCadre(this, QRect(principale.left(), haut, 0, 0));
    // The side windows make room for the definitions below them (a shown one ends above them,
    // title bar and frame counted); one that cannot be that short goes up, its buttons in sight.
    const int ecranHaut = arbitre_.Fenetre().screen() != nullptr ? arbitre_.Fenetre().screen()->availableGeometry().top() : 0;
    for (QWidget* w : arbitre_.Annexes().FenetresLaterales()) {
        if (w == nullptr) continue;
        const int bord = w->frameGeometry().height() - w->height();
        int h = arbitre_.Fenetre().height() - height() - 8;
        if (w->isVisible()) h = std::min(h, haut - 8 - w->frameGeometry().top() - bord);
        w->resize(w->width(), std::max(w->minimumHeight(), h));
        plateforme::qt::NoteTailleCachee(w);  // a hidden one opens at that height
        if (w->isVisible() && w->frameGeometry().top() + bord + w->height() > haut - 8)
            w->move(w->x(), std::max(ecranHaut, haut - 8 - bord - w->height()));
    }
    show();
    raise();
    activateWindow();
    boxSaisie->setFocus();
    // Once the window manager has mapped it: above the window it is opened from, with the keys
    // (a request made before the mapping may be dropped).
    QTimer::singleShot(kDelaiActivation, this, [this] {
        if (!isVisible()) return;
        raise();
        activateWindow();
        boxSaisie->setFocus();
    });
}

void TDef::FermeDef() {
    if (isVisible()) hide();
    // Back to the main window once the window it was opened over is gone.
    if (parentWidget() != &arbitre_.Fenetre()) setParent(&arbitre_.Fenetre(), windowFlags());
}

void TDef::Remplit() {
    {
        // Drawn from the panel's lines and selection: the list's own signals while it is
        // emptied and filled are no choice of the user's, and must not change that selection.
        const QSignalBlocker bloque(boiteDef);
        boiteDef->clear();
        for (const LignePanneau& x : definitions_->Lignes()) {
            auto* it = new QListWidgetItem(::fenetres::TexteLigneDefinition(x.texte), boiteDef);
            it->setData(::fenetres::kRoleLigne, QByteArray::fromStdString(x.texte));
        }
        if (definitions_->Selection() >= 0) boiteDef->setCurrentRow(definitions_->Selection());
    }
    MontreBoutonsConjugaison();
}

void TDef::MontreBoutonsConjugaison() {
    const consultation::BoutonsConjugaison b = definitions_->BoutonConjugaison();
    if (b.legende1) bConjugue->setText(QString::fromStdString(*b.legende1));
    bConjugue->setEnabled(b.actif1);
    bConjugue2->setText(QString::fromStdString(b.legende2.empty() ? std::string("Conjuguer le verbe") : b.legende2));
    bConjugue2->setEnabled(b.actif2);
    verbe_ = b.verbe;
    tableau1_ = b.tableau1;
    tableau2_ = b.tableau2;
}

void TDef::BValideDicoClick() {
    SessionArbitrage& s = arbitre_.Session();
    definitions_->ChoisitListe(s.ListeDeMots().Graphe(), s.ListeDeMots().NbNoeuds(), &s.ListeDeMots().Index(), s.PartieEnCours().typeListe);
    const std::string mot = plateforme::qt::VersCp1252(boxSaisie->currentText().toUpper());
    boxSaisie->hidePopup();
    if (!definitions_->ValideMotSaisi(mot)) {
        FermeDef();
        return;
    }
    Remplit();
    boxSaisie->clearEditText();
}

void TDef::BApprofondirClick() {
    definitions_->Selectionne(boiteDef->currentRow());
    definitions_->DefinitionsVoisines();
    Remplit();
}

void TDef::SignaleProbleme(const std::string& message) {
    // Not in the middle of the command (a move being played, a list being drawn).
    avis_.Signale(message);
}

void TDef::hideEvent(QHideEvent* e) {
    // The side windows take the main window's height again.
    // (A hidden one, closed before the definitions, opens at that height next time.)
    for (QWidget* w : arbitre_.Annexes().FenetresLaterales())
        if (w != nullptr) {
            w->resize(w->width(), std::max(w->minimumHeight(), arbitre_.Fenetre().height()));
            plateforme::qt::NoteTailleCachee(w);
        }
    QDialog::hideEvent(e);
}

}  // namespace zozodurad::fenetres
