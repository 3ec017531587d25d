/*
 * Shows the players of the club or federation, of the whole file, or of the added list, in one
 * modal window whose grid is refilled at each keystroke. A command calls Prepare, which stores the
 * mode and its filter, fills the grid once and sets the help text, and then exec runs the window.
 * Typing goes through EditChange to Liste, which queries the player files with the stored filter.
 * Deleting and printing work on that same grid, so they depend on the last fill.
 */
#include "arbitrage/joueurs/fenetres/liste_joueurs.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "arbitrage/joueurs/club.h"
#include "outils/parametres.h"
#include "plateforme/fichiers.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/textes.h"

namespace zozodurad::fenetres {

// Only builds the controls. The grid stays empty until Prepare gives a mode, so Prepare must run
// before the window is shown. The context is kept by reference and must outlive the window.
TListeClub::TListeClub(QWidget* parent, ContexteJoueurs& ctx) : QDialog(parent), ctx_(ctx) {
    setObjectName("ListeClub");
    // With no printing function in the context, imprime stays empty and Liste greys the button.
    // The lambda reads ctx_ at the time of the click.
    if (ctx.imprimeListe) imprime = [this](int lignes, int mode) { ctx_.imprimeListe(this, lignes, mode); };
    setWindowTitle(QStringLiteral("Liste des joueurs"));
    auto* h = new QHBoxLayout(this);
    grille_ = new QTableWidget(this);
    grille_->setObjectName("GrilleJoueur");
    PrepareGrille(grille_, {225, 66, 35, 40, 40}, true);
    grille_->setMinimumSize(420, 420);
    h->addWidget(grille_);
    auto* droite = new QVBoxLayout;
    auto* recherche = new QGroupBox(QStringLiteral("Recherche d'un nom"), this);
    edit_ = new QLineEdit(recherche);
    edit_->setObjectName("Edit");
    edit_->setMaxLength(30);
    (new QVBoxLayout(recherche))->addWidget(edit_);
    droite->addWidget(recherche);
    aideFede_ = new QGroupBox(this);
    aideFede_->setObjectName("GroupAideFede");
    (new QVBoxLayout(aideFede_))->addWidget(new QLabel(QStringLiteral(
        "Tapez le début d'un nom\npour trouver un joueur.\n\nLe fichier officiel ne peut pas\nêtre modifié.\n\n"
        "Les joueurs ajoutés sont dans\nun autre fichier, que les mises\nà jour laissent intact."), aideFede_));
    aideAjout_ = new QGroupBox(this);
    aideAjout_->setObjectName("GroupAideAjout");
    (new QVBoxLayout(aideAjout_))->addWidget(new QLabel(QStringLiteral(
        "Tapez le début d'un nom\npour trouver un joueur.\n\nPour supprimer un joueur,\nsélectionnez-le, puis cliquez\n"
        "sur le bouton de suppression."), aideAjout_));
    droite->addWidget(aideFede_);
    droite->addWidget(aideAjout_);
    droite->addStretch();
    bSupprime_ = new QPushButton(QStringLiteral("Supprime le joueur"), this);
    bSupprime_->setObjectName("BSupprime");
    bSupprime_->hide();
    bImprime_ = new QPushButton(QStringLiteral("&Imprimer la liste"), this);
    bImprime_->setObjectName("BImprime");
    auto* ferme = new QPushButton(QStringLiteral("&Fermer"), this);
    ferme->setObjectName("BitBtnFerme");
    droite->addWidget(bSupprime_);
    droite->addWidget(bImprime_);
    droite->addWidget(ferme);
    h->addLayout(droite);
    // textEdited is emitted for the user's typing, not for setText or clear, so EditChange can
    // rewrite the field without calling itself.
    connect(edit_, &QLineEdit::textEdited, this, &TListeClub::EditChange);
    connect(bSupprime_, &QPushButton::clicked, this, &TListeClub::BSupprimeClick);
    connect(bImprime_, &QPushButton::clicked, this, &TListeClub::BImprimeClick);
    connect(ferme, &QPushButton::clicked, this, &QDialog::accept);
}

// The club settings are read again at each call, so a change is taken up at the next keystroke. An
// empty text is what Prepare and the deletion pass.
void TListeClub::Liste(const std::string& texte) {
    const BlocClub b = LitBlocClub(ctx_.parametres);
    ContexteRechercheJoueurs r{.filtreClub = filtre_, .codeFede = ctx_.codeFede, .codeComite = b.codeComite,
                        .typePartie = int(ctx_.partie.regles.type), .clubEstFede = b.clubEstFede,
                        .nbJoueursClub = b.nbJoueursClub, .fenetreVisible = isVisible()};
    // The club list and the added players share one caller value; filtre_ is what tells them
    // apart.
    const ResultatRecherche res =
        ctx_.fichiers.ListeJoueurs(mode_ == Fichier ? Appelant::ListeFichier : Appelant::ListeClub, texte, r);
    RemplitGrille(grille_, ctx_.fichiers, res.entrees, true);
    // An empty legend leaves the present title, such as the one Prepare has just set for the club.
    if (!res.legende.empty()) setWindowTitle(QString::fromStdString(res.legende));
    bImprime_->setEnabled(bool(imprime));
}

// The mode, filter and title must be set before Liste: it reads the first two and may replace the
// title.
void TListeClub::Prepare(Mode mode) {
    mode_ = mode;
    const BlocClub b = LitBlocClub(ctx_.parametres);
    if (mode == Club) {
        const QString modele = b.clubEstFede && ctx_.fichiers.FichierJoueursPresent()
                                   ? QStringLiteral("Liste des %1 joueurs de la fédération : %2")
                                   : QStringLiteral("Liste des %1 joueurs du club : %2");
        setWindowTitle(modele.arg(b.nbJoueursClub).arg(plateforme::qt::DepuisCp1252(b.codeClub)));
        filtre_ = b.codeClub;
    } else {
        // TNewJou writes "-" as the club of each added player, and the same mark is the filter for
        // that list.
        filtre_ = mode == Fichier ? "*" : "-";
    }
    Liste("");
    edit_->clear();
    aideFede_->setVisible(mode != Ajoutes);
    aideAjout_->setVisible(mode == Ajoutes);
    bSupprime_->setVisible(mode == Ajoutes);
}

void TListeClub::JoueurClubClick() { Prepare(Club), exec(); }
void TListeClub::FileFedeClick() { Prepare(Fichier), exec(); }
void TListeClub::FileAjoutClick() { Prepare(Ajoutes), exec(); }

void TListeClub::EditChange(const QString& texte) {
    if (texte != texte.toUpper()) {   // an upper-case field
        // setText sends the cursor to the end, so its place is kept and put back; a letter typed
        // in the middle of a name then leaves it there.
        const int curseur = edit_->cursorPosition();
        edit_->setText(texte.toUpper());
        edit_->setCursorPosition(curseur);
    }
    Liste(plateforme::qt::VersCp1252(texte.toUpper()));
}

void TListeClub::BSupprimeClick() {
    const std::optional<Licencie> choisi = JoueurSelectionne(grille_);
    // Without a selected player nothing is deleted.
    if (!choisi) return;
    if (const ResultatChargement r = ctx_.fichiers.SupprimeJoueurAjoute(Champ(choisi->licence)); !r.message.empty())
        plateforme::qt::BoiteMessage(plateforme::qt::FenetreDeTravail(this), QString::fromStdString(r.message),
                                     QString::fromUtf8(plateforme::kTitreEchecEcriture), plateforme::qt::IconeMessage::Erreur);
    // The players are reloaded after a failed deletion too, so the grid is refilled from what the
    // files hold now.
    ctx_.fichiers.ChargeFichierJoueurs();
    Liste("");
}

void TListeClub::BImprimeClick() {
    // The header takes one grid row: 13 rows give 12 players, and a grid with no rows gives 0
    // rather than -1.
    if (imprime) imprime(std::max(0, grille_->rowCount() - 1), mode_);
}

}  // namespace zozodurad::fenetres
