/*
 * Links the menu commands to the arbitration rules and holds the small dialog that asks for a
 * table label. Most handlers call one method of Arbitrage, which asks its own questions, and then
 * redraw the sheet. Commands that touch tables or moves resize and repaint it, those that change a
 * value just repaint it, and the switches return their new state without drawing. The dialog
 * decides nothing but whether a returning table has a player; the label goes back to the caller.
 */
#include "arbitrage/feuille/fenetres/commandes_feuille.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "arbitrage/feuille/export_feuille.h"
#include "arbitrage/feuille/fenetres/feuille.h"
#include "plateforme/ini.h"
#include "plateforme/qt/enregistrement.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/noms_sons.h"
#include "plateforme/qt/places.h"
#include "plateforme/qt/sons.h"
#include "plateforme/qt/textes.h"

namespace zozodurad {

// Points to the dialog while it runs and is null the rest of the time.
TOptArbC* TOptArbC::OptArbC = nullptr;

TOptArbC::TOptArbC(int mode, Arbitrage* arbitrage, bool silencieux, QWidget* parent)
    : QDialog(parent), mode_(mode), a_(arbitrage), silencieux_(silencieux) {
    setObjectName("OptArbC");
    setWindowTitle(mode_ == 0 ? "Abandon d'un joueur" : "Retour d'un joueur");
    auto* l = new QVBoxLayout(this);
    auto* groupe = new QGroupBox(mode_ == 0 ? " Joueur qui abandonne " : " Joueur qui revient ");
    groupe->setObjectName("GroupOption");
    groupe->setAutoFillBackground(true);
    QPalette p = groupe->palette();
    p.setColor(QPalette::Window, plateforme::qt::CouleurBGR(mode_ == 0 ? 0xA0AAF8 : 0xA0D8AA));
    groupe->setPalette(p);
    auto* g = new QVBoxLayout(groupe);
    auto* intitule = new QLabel("Saisie du n° de table :");
    intitule->setObjectName("Intitule");
    g->addWidget(intitule);
    g->addWidget(new QLabel("( Lettres autorisées pour les tables fixes )"));
    Valeur = new QLineEdit;
    Valeur->setObjectName("Valeur");
    Valeur->setMaxLength(4);
    // The field's keys pass through eventFilter first, which restricts what can be typed.
    Valeur->installEventFilter(this);
    g->addWidget(Valeur);
    l->addWidget(groupe);
    auto* boutons = new QHBoxLayout;
    auto* annuler = new QPushButton("&Annuler");
    annuler->setObjectName("BAbandon");
    annuler->setToolTip("Quitte sans valider");
    auto* valider = new QPushButton("&Valider");
    valider->setObjectName("BValide");
    valider->setToolTip("Valide et quitte");
    for (QPushButton* b : {annuler, valider}) {
        // Qt lets an auto-default button answer Enter; turning this off leaves the key to
        // eventFilter.
        b->setAutoDefault(false);
        boutons->addWidget(b);
    }
    l->addLayout(boutons);
    connect(annuler, &QPushButton::clicked, this, &TOptArbC::BAbandonClick);
    connect(valider, &QPushButton::clicked, this, &TOptArbC::BValideClick);
}

// The answer is cleared because a validation refused by ExamineRetour leaves its label there, and
// AbandonOuRetour takes an empty text for a cancel.
void TOptArbC::BAbandonClick() {
    ReponseTable.clear();
    reject();
}

// The answer is stored before the check, in the encoding used for the label lookup. An abandon is
// not checked here: AbandonOuRetour does it once the dialog has closed.
void TOptArbC::BValideClick() {
    ReponseTable = plateforme::qt::VersCp1252(Valeur->text());
    // A returning table nobody holds must first get its player: the dialog stays open otherwise.
    if (mode_ == 1 && !ReponseTable.empty() && a_ && !a_->ExamineRetour(ReponseTable)) return;
    accept();
}

// Returning true swallows the key, returning false lets the field handle it. Letters and digits
// are put in by hand so that "b" is entered as "B"; insert still respects the limit of 4
// characters.
bool TOptArbC::eventFilter(QObject* o, QEvent* e) {
    if (o != Valeur || e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    switch (k->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: BValideClick(); return true;
    case Qt::Key_Escape: BAbandonClick(); return true;
    // Let through before the character test, which would reject its control character with the
    // sound.
    case Qt::Key_Backspace: return false;
    default: break;
    }
    const QString t = k->text().toUpper();
    // Keys that produce no text, such as Shift or the function keys, are left to the field.
    if (t.isEmpty()) return false;
    if (t.size() == 1 && ((t[0] >= 'A' && t[0] <= 'Z') || (t[0] >= '0' && t[0] <= '9'))) {
        Valeur->insert(t);
        return true;
    }
    plateforme::qt::Sons().Joue(plateforme::qt::kSonAttention1, silencieux_);
    return true;
}

// Runs the dialog modally and returns the label, empty after a cancel. The two modes save their
// window places under separate names; changing a name would lose the place already saved under it.
std::string DemandeTableOptArbC(QWidget* parent, int mode, Arbitrage* arbitrage, bool silencieux,
                                const std::string& fichierReglages) {
    TOptArbC d(mode, arbitrage, silencieux, parent);
    const char* nom = mode == 0 ? "AbondonJoueur" : "RetourJoueur";
    plateforme::qt::RestaurePlace(&d, fichierReglages, nom);
    TOptArbC::OptArbC = &d;
    d.exec();
    // Must be reset before the return, since d is a local object and the pointer would outlive it.
    TOptArbC::OptArbC = nullptr;
    plateforme::qt::SauvePlace(&d, fichierReglages, nom);
    return d.ReponseTable;
}

namespace {

// The size is set before the repaint, so that the drawing uses the new dimensions.
void Redessine(Feuille& f) {
    f.DimensionneFeuille();
    f.Rafraichit();
}

}  // namespace

// The table is asked for inside AbandonOuRetour, so the sheet is redrawn even after a cancel or a
// refusal.
void AbandonneClick(Arbitrage& a, Feuille& f) {
    a.AbandonOuRetour(true);
    Redessine(f);
}

void RetourClick(Arbitrage& a, Feuille& f) {
    a.AbandonOuRetour(false);
    Redessine(f);
}

void PremTabClick(QWidget* parent) {
    plateforme::qt::AfficheMessage(parent, "Pour modifier la numérotation des tables,\n\r\rpassez par la page d'inscription des joueurs");
}

void PurgeCoupClick(Arbitrage& a, Feuille& f) {
    a.PurgeCoup();
    Redessine(f);
}

void PurgeJoueurClick(Arbitrage& a, Feuille& f) {
    a.PurgeJoueur();
    Redessine(f);
}

// Unlike the other commands, this one receives the answer already collected, in the "a;b" form
// that PermuteTables splits.
void PermuteClick(Arbitrage& a, Feuille& f, const std::string& deuxTables) {
    a.PermuteTables(deuxTables);
    Redessine(f);
}

// The result is the state after the change, so the caller can set its menu mark without reading
// the settings again.
bool SaisieObligClick(Arbitrage& a) { return a.Bascule(Arbitrage::Interrupteur::SaisieObligatoire); }
bool ConfirmeItemClick(Arbitrage& a) { return a.Bascule(Arbitrage::Interrupteur::Confirmation); }
bool PrevenirClick(Arbitrage& a) { return a.Bascule(Arbitrage::Interrupteur::AvertirPenalites); }
bool ChercheSoloClick(Arbitrage& a) { return a.Bascule(Arbitrage::Interrupteur::RechercheSolos); }

void PenalClick(Arbitrage& a, Feuille& f) {
    a.ChangePenalite();
    f.Rafraichit();
}
void GratuitClick(Arbitrage& a, Feuille& f) {
    a.ChangeAvertissementsGratuits();
    f.Rafraichit();
}
void ValSoloClick(Arbitrage& a, Feuille& f) {
    a.ChangeValeurSoloMenu();
    f.Rafraichit();
}
void NbSoloItemClick(Arbitrage& a, Feuille& f) {
    a.ChangeJoueursSolo();
    f.Rafraichit();
}

// False covers both a cancelled file choice and a failed write; just the failure shows a message.
bool MEnregFeuilleClick(QWidget* parent, const std::string& dossierTexte, const std::function<bool(std::string&)>& ecrit) {
    const QString chemin = plateforme::qt::DemandeFichierTexte(parent, QStringLiteral("Sauvegarde en fichier texte"), dossierTexte);
    if (chemin.isEmpty()) return false;
    const ResultatExport r = EnregistreFeuilleTexte(chemin.toStdString(), ecrit);
    if (!r.ok) plateforme::qt::AfficheMessage(parent, QString::fromStdString(r.message));
    return r.ok;
}

}  // namespace zozodurad
