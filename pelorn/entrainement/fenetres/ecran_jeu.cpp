// The main window's side of the training tab: the next-draw command, the options changed and
// their confirmation window, the saved lists emptied, the personal files, the level and countdown.
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <filesystem>
#include <tuple>

#include "pelorn/recherche/recherche.h"
#include "pelorn/entrainement/changement_options.h"
#include "pelorn/entrainement/disposition.h"
#include "pelorn/entrainement/fenetres/images_pelorn.h"
#include "pelorn/entrainement/fenetres/indications_onglets.h"
#include "pelorn/entrainement/fenetres/ouvre.h"
#include "pelorn/entrainement/fichiers_perso.h"
#include "pelorn/entrainement/fenetres/attente.h"
#include "pelorn/entrainement/fenetres/ecran.h"
#include "pelorn/entrainement/fenetres/onglet_recherche.h"
#include "pelorn/entrainement/fenetres/onglet_entrainement.h"
#include "pelorn/entrainement/fenetres/prolongements_fenetre.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/noms_sons.h"
#include "plateforme/qt/sons.h"
#include "plateforme/qt/textes.h"

using namespace pelorn;
using plateforme::qt::DepuisCp1252;

void pelorn::RemplitArbre(QTreeWidget* t, const Arbre& a, bool deroule) {
    t->clear();
    QTreeWidgetItem* tete = nullptr;
    for (const NoeudArbre& n : a) {
        if (n.tete || tete == nullptr) tete = new QTreeWidgetItem(t, {DepuisCp1252(n.texte)});
        else new QTreeWidgetItem(tete, {DepuisCp1252(n.texte)});
    }
    if (deroule) t->expandAll();
}

void TEcran::ActionNewExecute() {
    // Asked before the rest of the start: the words and the draws come first.
    if (!ChargeListe()) return;
    const int onglet = Onglet->currentIndex();
    if (onglet == 1) {
        OngletRecherche().SBValideClick();
        return;
    }
    if (onglet != 0 || !jeu_->SuivantPossible()) return;
    if (OKDlg() != nullptr && OKDlg()->isVisible()) {
        confirmation_->OKDlgValide();
        return;
    }
    jeu_->NouveauTirage();
}

// F3 and F4 are the training tab's keys: from another tab they would change, out of sight, the
// panel it shows or the favourites of its draw.
void TEcran::ActionVoirExecute() {
    if (Onglet->currentIndex() == 0) jeu_->ActionVoirExecute();
}

void TEcran::ActionFavoriExecute() {
    if (Onglet->currentIndex() == 0) jeu_->ActionFavoriExecute();
}

// A new draw is in play: the definition strip and the prolongements of the last one go.
void TEcran::DebutTirage() {
    dernierSurvol_ = 255;
    bande_->CacheDefinitions();
    bande_->IndicationParDefaut();
    prolongements_->Vide();
}

// Enter runs the next draw wherever the focus stands on the training tab, once the button
// "Chercher un nouveau tirage" is there; keys the focused control leaves come here.
void TEcran::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && Onglet->currentIndex() == 0 && jeu_->SuivantPossible()) {
        ActionNewExecute();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

// Both tabs share the roll state: the trees filled later follow it.
void TEcran::RouleListes(bool deroule) {
    jeu_->RouleArbres(deroule);
    // A research tab not built yet reads the roll state when it is.
    if (ongletRecherche_ != nullptr) ongletRecherche_->Roule(deroule);
}

void TEcran::ChangeNiveau(int niveau) {
    pelorn::ChangeNiveau(*cycle_, Contexte(), niveau, !confirmation_->Ouvert());
    jeu_->Synchronise();
}

void TEcran::ChangeModeChrono() {
    pelorn::ChangeModeChrono(*cycle_, Contexte(), !confirmation_->Ouvert());
    jeu_->Synchronise();
}
