/*
 * Makes the arbiter identify himself: the typed text filters the players grid, and the line
 * selected there, or a newly added player, becomes the arbiter. The button, a double click and
 * Enter reach done through BValideClick, while the window's close box goes through closeEvent;
 * both ask FormCloseQuery, which does the identification itself and can keep the window open.
 * fermetureAcceptee_ records that this check has succeeded, so that it is not run again. The
 * results go into the context shared with the caller: parameters, game record and arbiter key.
 */
#include "arbitrage/joueurs/fenetres/utilisateur_inconnu.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "arbitrage/joueurs/club.h"
#include "arbitrage/joueurs/fenetres/nouveau_joueur.h"
#include "outils/parametres.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/noms_sons.h"
#include "plateforme/qt/sons.h"
#include "plateforme/qt/textes.h"

namespace zozodurad::fenetres {

TPrem::TPrem(QWidget* parent, ContexteJoueurs& ctx) : QDialog(parent), ctx_(ctx) {
    setObjectName("Prem");
    setWindowTitle(QStringLiteral("Utilisateur inconnu"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel(QStringLiteral("Tapez votre nom, puis choisissez-vous dans la liste :"), this));
    editN_ = new QLineEdit(this);
    editN_->setObjectName("EditN");
    editN_->setMaxLength(30);
    v->addWidget(editN_);
    grille_ = new QTableWidget(this);
    grille_->setObjectName("GrilleJoueur");
    PrepareGrille(grille_, {205, 65, 35, 45, 45}, true);
    grille_->setMinimumSize(420, 380);
    v->addWidget(grille_);
    bValide_ = new QPushButton(QStringLiteral("Valide"), this);
    bValide_->setObjectName("BValide");
    bValide_->setEnabled(false);
    v->addWidget(bValide_);
    connect(editN_, &QLineEdit::textEdited, this, &TPrem::EditNChange);
    connect(bValide_, &QPushButton::clicked, this, &TPrem::BValideClick);
    connect(grille_, &QTableWidget::cellDoubleClicked, this, [this] { BValideClick(); });
    editN_->installEventFilter(this);
    grille_->installEventFilter(this);
}

// An empty name counts as unidentified too. The grid is filled with an empty search before exec,
// so that players show before anything is typed.
void TPrem::IdentifieUtilisateur(QWidget* parent, ContexteJoueurs& ctx) {
    const std::string nom = ctx.parametres.NomArbitre();
    if (!nom.empty() && nom[0] != '?') return;
    TPrem fenetre(parent, ctx);
    RemplitGrille(fenetre.grille_, ctx.fichiers, ctx.fichiers.ListeJoueurs(Appelant::Identification, "", {}).entrees, true);
    fenetre.exec();
}

void TPrem::EditNChange(const QString& texte) {
    bValide_->setEnabled(!texte.isEmpty());
    // The search compares Windows-1252 bytes, while the field holds Unicode.
    const std::string t = plateforme::qt::VersCp1252(texte.toUpper());
    RemplitGrille(grille_, ctx_.fichiers, ctx_.fichiers.ListeJoueurs(Appelant::Identification, t, {}).entrees, true);
}

void TPrem::BValideClick() { done(QDialog::Accepted); }

// Three cases return false and leave the window open: no text, an answer other than Yes, and an
// addition that gives no player. The club and federation codes are cleared before these tests, so
// even a refused close has emptied them.
bool TPrem::FormCloseQuery() {
    ctx_.parametres.FixeCodeClubCompte("");
    ctx_.parametres.FixeCodeFederation("");
    if (editN_->text().isEmpty()) {
        plateforme::qt::Sons().Joue(plateforme::qt::kSonAttention1, ctx_.parametres.OrdinateurSilencieux() != 0);
        return false;
    }
    std::optional<Licencie> choisi = JoueurSelectionne(grille_);
    if (!choisi) {
        if (plateforme::qt::BoiteMessage(this, QStringLiteral("Voulez-vous ajouter votre nom au fichier ?"),
                                         QStringLiteral("Joueur inconnu"), plateforme::qt::IconeMessage::Question,
                                         QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return false;
        choisi = TNewJou::NouveauJoueur(this, ctx_.fichiers, plateforme::qt::VersCp1252(editN_->text()),
                                        OrigineAjout::Identification);
        if (!choisi) return false;
    }
    const Identification id = IdentifieArbitre(*choisi, ctx_.codeFede, ctx_.fichiers, ctx_.parametres.NbJoueursClub());
    ctx_.cleArbitre = id.licence;
    ctx_.parametres.FixeNomArbitre(id.nom);
    CopieChamp(ctx_.partie.nomArbitre, id.nom);
    EcritBlocClub(ctx_.parametres, id.bloc);
    // choisi holds its own copy of the player, so this reload, which rebuilds the table, comes
    // after all uses of the old one.
    if (ctx_.fichiers.AjoutsEnAttente()) ctx_.fichiers.ChargeFichierJoueurs();
    return true;
}

void TPrem::done(int r) {
    if (!fermetureAcceptee_ && !FormCloseQuery()) return;
    fermetureAcceptee_ = true;
    QDialog::done(r);
}

void TPrem::closeEvent(QCloseEvent* e) {
    if (!fermetureAcceptee_ && !FormCloseQuery()) {
        e->ignore();
        return;
    }
    // QDialog::closeEvent ends in done through reject; the flag, set first, keeps FormCloseQuery
    // from asking its questions a second time.
    fermetureAcceptee_ = true;
    QDialog::closeEvent(e);
}

bool TPrem::eventFilter(QObject* objet, QEvent* evenement) {
    if (evenement->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        // The arrows move the grid's selection while the focus stays in the name field.
        if (objet == editN_ && (touche == Qt::Key_Down || touche == Qt::Key_Up)) {
            DeplaceSelection(grille_, touche == Qt::Key_Down ? 1 : -1);
            return true;
        }
        // Enter works from the field and from the grid, even while the button is disabled: with no
        // text, FormCloseQuery refuses the close.
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            BValideClick();
            return true;
        }
        // As in the registration forms, the surname comes out in capitals: keys are upper-cased
        // until the first space (the added-players file takes only names starting with one).
        const QString t = static_cast<QKeyEvent*>(evenement)->text();
        if (objet == editN_ && t.size() == 1 && t[0].isLetter() && !editN_->text().contains(' ')) {
            editN_->insert(t.toUpper());
            EditNChange(editN_->text());
            return true;
        }
    }
    return QDialog::eventFilter(objet, evenement);
}

}  // namespace zozodurad::fenetres
