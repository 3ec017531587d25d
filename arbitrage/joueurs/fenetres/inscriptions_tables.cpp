/*
 * Runs the registration form for individual or paired tables: six visible rows of labels, one text
 * box that floats over the cell being typed, and a grid of players found for that text. Prepare
 * resets and fills the form, decides whether the arbiter's name must be confirmed before the rows
 * open, and Execute then shows it. Key presses reach the validating methods through eventFilter;
 * these hand the text and the selected grid player to session_, repaint the page from it and
 * reopen the text box on its current row. The enabled state of btOk_ doubles as the mark of a
 * pending validation, while surArbitre_, ligneOk_ and modifie_ tell what is being entered.
 */
#include "arbitrage/joueurs/fenetres/inscriptions_tables.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "arbitrage/joueurs/classement.h"
#include "arbitrage/joueurs/club.h"
#include "arbitrage/joueurs/fenetres/nouveau_joueur.h"
#include "outils/parametres.h"
#include "plateforme/qt/places.h"
#include "plateforme/qt/textes.h"

namespace zozodurad::fenetres {

using plateforme::qt::DepuisCp1252;
using plateforme::qt::VersCp1252;

namespace {

// Vertical position of the first row in form coordinates, and the step between rows. The panel
// holding the rows starts at y = 36, so the constructor subtracts 36 from the first value.
constexpr int kHautLignes = 62;
constexpr int kPasLigne = 26;

}  // namespace

// Asks for the entry style in a modal box and returns true for free entry. The result of exec() is
// ignored: the radio button's state is read however the box is closed, so leaving it untouched
// gives assisted entry, which is checked beforehand.
bool ChoisitSaisieLibre(QWidget* parent) {
    QDialog d(parent);
    d.setObjectName("TSaisie");
    d.setWindowTitle(QStringLiteral("Style de saisie des noms"));
    auto* v = new QVBoxLayout(&d);
    auto* assistee = new QRadioButton(QStringLiteral("Saisie assistée"), &d);
    assistee->setObjectName("RBAssistee");
    assistee->setChecked(true);
    auto* libre = new QRadioButton(QStringLiteral("Saisie libre"), &d);
    libre->setObjectName("RBLibre");
    auto* ferme = new QPushButton(QStringLiteral("Valide et ferme"), &d);
    ferme->setObjectName("BValide");
    v->addWidget(assistee);
    v->addWidget(libre);
    v->addWidget(ferme);
    QObject::connect(ferme, &QPushButton::clicked, &d, &QDialog::accept);
    d.setMinimumWidth(plateforme::qt::LargeurPourTitre(&d));
    d.exec();
    return libre->isChecked();
}

// Builds the controls for both forms: paires adds the partner's name and licence cells, while the
// individual form has club and federation cells instead. Widgets are given a Qt parent, which
// deletes them, so the raw pointers kept here are not owned.
TSaisiBase::TSaisiBase(QWidget* parent, ContexteJoueurs& ctx, bool paires)
    : QDialog(parent), ctx_(ctx), paires_(paires), session_(std::make_unique<SaisieTables>(ctx.partie, ctx.cleArbitre)),
      dialogue_(this, ctx) {
    setObjectName(paires ? "SaisiP" : "SaisiT");
    // The print action is set only when the context supplies one; otherwise imprime stays as
    // declared, and the print button follows bool(imprime).
    if (ctx.imprimeInscriptions) imprime = [this] { ctx_.imprimeInscriptions(this); };
    setFixedSize(1130, 440);
    auto* labPrem = new QLabel(QStringLiteral("Première table :"), this);
    labPrem->setObjectName("LabPrem");
    labPrem->setGeometry(8, 10, 100, 21);
    edit1_ = new QLineEdit("1", this);
    edit1_->setObjectName("Edit1");
    edit1_->setMaxLength(4);
    edit1_->setGeometry(110, 8, 60, 23);
    btOk_ = new QPushButton(QStringLiteral("OK"), this);
    btOk_->setObjectName("BtOk");
    btOk_->setDefault(true);
    // An enabled OK means that a validation is waiting, and TNomClick, BImprimeClick and
    // FormCloseQuery read it that way. It must be disabled whenever nothing is pending, or the
    // rows would refuse clicks.
    btOk_->setEnabled(false);
    btOk_->setGeometry(200, 8, 40, 23);
    // While OK waits (the arbiter's name, the first table, a fixed label), the rows take no name:
    // the form says so.
    labelValidation_ = new QLabel(QStringLiteral("Validez par OK (ou Entrée) avant de saisir les noms des joueurs."), this);
    labelValidation_->setObjectName("LabelValidation");
    labelValidation_->setGeometry(615, 10, 510, 21);
    labelValidation_->setStyleSheet("color: red");
    // OK was disabled before the event filter was installed, so the filter saw no change and the
    // label's first state has to be set by hand.
    labelValidation_->hide();
    auto* labArbitre = new QLabel(QStringLiteral("Arbitre :"), this);
    labArbitre->setObjectName("LabArbitre");
    labArbitre->setGeometry(260, 10, 60, 21);
    tArbitre_ = Cellule(this, "TArbitre", 320, 8, 289);
    tArbitre_->setToolTip(QStringLiteral("Cliquez ICI pour modifier le nom de l'arbitre."));
    tArbitre_->setStatusTip(QStringLiteral("Cliquez pour modifier"));
    SurClic(tArbitre_, [this] { TArbitreClick(); });

    auto* panneau = new QFrame(this);
    panneau->setObjectName("PanneauInsc");
    panneau->setGeometry(0, 36, 650, 200);
    auto titre = [&](const char* nom, const QString& t, int x, int l) {
        auto* c = Cellule(panneau, nom, x, 6, l, false);
        c->setText(t);
        return c;
    };
    labelFixe_ = titre(paires ? "Label24" : "LabelFixe", QStringLiteral("Fixe"), 4, 30);
    titre("LabelTable", QStringLiteral("Table"), 36, 45);
    if (paires) {
        titre("LabelNom", QStringLiteral("Nom et prénom"), 88, 163);
        titre("LabelLicence", QStringLiteral("Licence"), 255, 62);
        titre("Label1", QStringLiteral("Nom et prénom"), 322, 163);
        titre("Label2", QStringLiteral("Licence"), 489, 62);
        titre("LabelSerie", QStringLiteral("Série"), 555, 35);
    } else {
        titre("LabelNom", QStringLiteral("Nom et prénom"), 88, 200);
        titre("LabelLicence", QStringLiteral("Licence"), 292, 60);
        titre("LabelSerie", QStringLiteral("Série"), 356, 35);
        titre("LabelClub", QStringLiteral("Club"), 395, 45);
        titre("LabelFede", QStringLiteral("Fédé"), 444, 40);
    }
    // Rows are numbered from 1 to 6, and the same k indexes rangees_, names the widgets and is
    // passed to the session.
    for (int k = 1; k <= 6; ++k) {
        Rangee& r = rangees_[size_t(k)];
        // Panel coordinates: row 1 is at 62 - 36 = 26 and row 6 at 26 + 5 * 26 = 156, which leaves
        // it inside the 200-pixel panel.
        const int y = kHautLignes - 36 + (k - 1) * kPasLigne;
        const QString n = QString::number(k);
        r.rb = new QCheckBox(panneau);
        r.rb->setObjectName("RB" + n);
        r.rb->setGeometry(10, y, 20, 21);
        r.rb->setEnabled(false);
        r.num = Cellule(panneau, "TNum" + n, 36, y, 45);
        r.num->setAlignment(Qt::AlignCenter);
        // The cells of the other form are not created here, which is why AffichePage tests club,
        // fede, nomP and licenceP before writing to them.
        if (paires) {
            r.nom = Cellule(panneau, "TNom" + n, 88, y, 163);
            r.licence = Cellule(panneau, "TLicence" + n, 255, y, 62);
            r.nomP = Cellule(panneau, "TNomP" + n, 322, y, 163);
            r.licenceP = Cellule(panneau, "TLicenceP" + n, 489, y, 62);
            r.serie = Cellule(panneau, "TSerie" + n, 555, y, 35);
            r.nomP->setToolTip(QStringLiteral("Cliquez pour modifier"));
            SurClic(r.nomP, [this, k] { TNomClick(k, 1); });
        } else {
            r.nom = Cellule(panneau, "TNom" + n, 88, y, 200);
            r.licence = Cellule(panneau, "TLicence" + n, 292, y, 60);
            r.serie = Cellule(panneau, "TSerie" + n, 356, y, 35);
            r.club = Cellule(panneau, "TClub" + n, 395, y, 45);
            r.fede = Cellule(panneau, "TFede" + n, 444, y, 40);
        }
        r.nom->setToolTip(QStringLiteral("Cliquez pour modifier"));
        SurClic(r.nom, [this, k] { TNomClick(k, 0); });
        r.libere = new QPushButton(QStringLiteral("Libérer"), panneau);
        r.libere->setObjectName("BLibere" + n);
        r.libere->setGeometry(paires ? 594 : 490, y, 56, 21);
        r.libere->setEnabled(false);
        // clicked is emitted for user actions and not by setChecked, so repainting a page does not
        // come back here as a tick.
        connect(r.rb, &QCheckBox::clicked, this, [this, k](bool c) { RBClick(k, c); });
        connect(r.libere, &QPushButton::clicked, this, [this, k] { BLibereClick(k); });
    }
    panneau->setFixedWidth(paires ? 656 : 560);
    // Both text boxes are children of the form and not of the row panel, so they can be laid over
    // any cell. Their positions must therefore be mapped to form coordinates before each use.
    editN_ = new QLineEdit(this);
    editN_->setObjectName("EditN");
    editN_->setMaxLength(30);
    editN_->hide();
    editT_ = new QLineEdit(this);
    editT_->setObjectName("EditT");
    editT_->setMaxLength(4);
    editT_->hide();
    staticTextFixe_ = Cellule(this, paires ? "StaticText1" : "StaticTextFixe", 8, 240, 640, false);
    staticTextFixe_->setWordWrap(true);
    staticTextFixe_->setFixedHeight(36);
    staticTextFixe_->setText(QStringLiteral("Pour les tables FIXES, cliquez sur la «case à cocher» (à gauche du numéro), puis "
                                            "saisissez le numéro attribué."));

    grille_ = new QTableWidget(this);
    grille_->setObjectName("GrilleJoueur");
    PrepareGrille(grille_, {250, 65, 35, 45, 45}, true);
    grille_->setGeometry(660, 36, 462, 300);
    panel_ = new QFrame(this);
    panel_->setObjectName("Panel");
    panel_->setGeometry(8, 282, 250, 150);
    (new QVBoxLayout(panel_))->addWidget(new QLabel(QStringLiteral(
        "  Commencez la saisie.\n  Dés que vous apercevez le\n  joueur dans la liste ci-contre,\n  vous pouvez le sélectionner\n"
        "   en le double-cliquant ou en \nutilisant les flêches haut et bas.\n  Un RETOUR CHARIOT valide\n  le joueur sélectionné"),
        panel_));
    bNouveau_ = new QPushButton(QStringLiteral("Nouveau joueur"), this);
    bNouveau_->setObjectName("BNouveauJoueur");
    bNouveau_->setGeometry(660, 346, 160, 70);
    bNouveau_->setEnabled(false);
    if (paires) bNouveau_->hide();
    bImprime_ = new QPushButton(QStringLiteral("Imprimer la liste"), this);
    bImprime_->setObjectName("BImprime");
    bImprime_->setGeometry(290, 300, 160, 28);
    bListe_ = new QPushButton(QStringLiteral("Voir la liste"), this);
    bListe_->setObjectName("BListe");
    bListe_->setGeometry(290, 336, 160, 28);
    bFerme_ = new QPushButton(QStringLiteral("Fermer cette fenêtre"), this);
    bFerme_->setObjectName("BFerme");
    bFerme_->setGeometry(290, 372, 160, 28);
    // Same rectangle as the row panel: when shown and raised, the list covers the rows instead of
    // opening another window.
    panneauListe_ = new QFrame(this);
    panneauListe_->setObjectName("PanneauListe");
    panneauListe_->setGeometry(0, 36, 650, 200);
    listInscription_ = new QListWidget(panneauListe_);
    listInscription_->setObjectName("ListInscription");
    listInscription_->setToolTip(QStringLiteral("Joueurs déjà inscrits"));
    listInscription_->setGeometry(4, 4, 640, 192);
    panneauListe_->hide();
    panTrap_ = new QFrame(this);
    panTrap_->setObjectName("PanTRAP");
    panTrap_->setGeometry(100, 80, 400, 120);
    panTrap_->setFrameShape(QFrame::Box);
    panTrap_->setAutoFillBackground(true);
    auto* label25 = new QLabel(panTrap_);
    label25->setObjectName("Label25");
    auto* vt = new QVBoxLayout(panTrap_);
    vt->addWidget(label25);
    vt->addWidget(new QLabel(QStringLiteral("Modifier les inscriptions est risqué !"), panTrap_));
    auto* bOk = new QPushButton(QStringLiteral("Oui !"), panTrap_);
    bOk->setObjectName("BOk");
    vt->addWidget(bOk);
    panTrap_->hide();
    // Answering the warning gives back what Prepare disabled.
    connect(bOk, &QPushButton::clicked, this, [this, panneau] {
        panTrap_->hide();
        for (QWidget* w : std::initializer_list<QWidget*>{panneau, editN_, edit1_, tArbitre_}) w->setEnabled(true);
        // OK waits only for the arbiter's name: on a player's row Enter validates the name.
        btOk_->setEnabled(surArbitre_);
        if (editN_->isVisible()) editN_->setFocus();
    });

    connect(btOk_, &QPushButton::clicked, this, &TSaisiBase::BtOkClick);
    // textEdited ignores setText, so filling the first table from code does not leave a validation
    // pending. The same holds for editN_ below: loading a row's name does not count as typing.
    connect(edit1_, &QLineEdit::textEdited, this, [this] { btOk_->setEnabled(true); });
    connect(editN_, &QLineEdit::textEdited, this, &TSaisiBase::EditNChange);
    connect(bNouveau_, &QPushButton::clicked, this, &TSaisiBase::BNouveauJoueurClick);
    connect(bListe_, &QPushButton::clicked, this, &TSaisiBase::BListeClick);
    connect(bImprime_, &QPushButton::clicked, this, &TSaisiBase::BImprimeClick);
    connect(bFerme_, &QPushButton::clicked, this, [this] { close(); });
    connect(grille_, &QTableWidget::cellDoubleClicked, this, [this] {
        // While the arbiter's name or the first table is pending, a double click stands for OK. In
        // the other cases it picks a player for the row, and modifie_ is forced because ValideNom
        // does nothing when no edit has been noted.
        if (btOk_->isEnabled() && ligneOk_ == 0) {
            BtOkClick();
        } else {
            modifie_ = true;
            ValideNom();
        }
    });
    // btOk_ is watched for its enabled state, which drives the validation label; the others are
    // watched for their keys.
    for (QWidget* w : std::initializer_list<QWidget*>{editN_, editT_, edit1_, grille_, btOk_}) w->installEventFilter(this);
}

TSaisiBase::~TSaisiBase() = default;

bool TSaisiBase::Payante() const { return session_->Payante(ctx_.identifiantPartie.size()); }

void TSaisiBase::MajLegende(bool apresValidation) {
    setWindowTitle(QString::fromStdString(session_->Legende(ctx_.identifiantPartie.size(), apresValidation)));
}

// Searches the players for texte and refills the grid, with filters that depend on the game type
// and on the form. surArbitre_ and modifie_ are part of the query, so callers must set them before
// calling.
void TSaisiBase::Recherche(const std::string& texte) {
    const BlocClub b = LitBlocClub(ctx_.parametres);
    const TypePartie type = ctx_.partie.regles.type;
    ContexteRechercheJoueurs r;
    r.codeFede = ctx_.codeFede;
    r.codeComite = b.codeComite;
    r.typePartie = int(type);
    r.clubEstFede = b.clubEstFede;
    // Free entry freezes the search for players' rows but not for the arbiter, whose name is
    // looked up in the grid in either style.
    r.inscriptionsFigees = session_->SaisieLibre() && !surArbitre_;
    r.editModifie = modifie_;
    // The simultaneous type is filtered by club in the individual form only. For a Trap game the
    // committee code takes the place of the club code, and the remaining types leave the filter at
    // its default.
    const bool filtreClub = paires_ ? (type == TypePartie::Club || type == TypePartie::Pap)
                                    : (type == TypePartie::Simultane || type == TypePartie::Club || type == TypePartie::Pap);
    if (filtreClub) r.filtreClub = b.codeClubRecherche;
    else if (type == TypePartie::Trap) r.filtreClub = b.codeComite;
    const ResultatRecherche res = ctx_.fichiers.ListeJoueurs(paires_ ? Appelant::Paires : Appelant::Individuel, texte, r);
    // An ignored search leaves the grid and the new-player button as they were.
    if (res.ignoree) return;
    RemplitGrille(grille_, ctx_.fichiers, res.entrees, true);
    bNouveau_->setText(DepuisCp1252(res.texteBouton));
    // The button is kept disabled during the arbiter's entry, since a new player is created for a
    // row.
    bNouveau_->setEnabled(res.boutonNouveau && !surArbitre_);
}

// Resets the form for the current game. With memesTables set, the individual form goes straight to
// the rows, except in a Trap game; otherwise the path depends on the entry style and on whether
// the arbiter is already recognised.
void TSaisiBase::Prepare(bool memesTables) {
    // Cleared at the start so that, on closing, FormCloseQuery reloads the players' file only if
    // additions were flagged in the meantime.
    ctx_.fichiers.FixeAjoutsEnAttente(false);
    listInscription_->clear();
    session_->Ouvre();
    edit1_->setText(QString::number(PremiereTable(ctx_.partie)));
    tArbitre_->setText(DepuisCp1252(Champ(ctx_.partie.nomArbitre)));
    MajLegende(false);
    // Check-box column.
    const bool club = ctx_.partie.regles.type == TypePartie::Club;
    // In a paying game the individual form uses the check box for payment instead of fixed tables,
    // so the heading and the help text change with it.
    if (!paires_ && Payante()) {
        labelFixe_->setText(QStringLiteral("Payé"));
        staticTextFixe_->setText(QStringLiteral("  -- Pour les joueurs «OPEN», retirez la «coche» (en cliquant dessus) --"));
        staticTextFixe_->setStyleSheet("color: red; font-weight: bold");
    } else {
        labelFixe_->setText(QStringLiteral("Fixe"));
        staticTextFixe_->setStyleSheet({});
    }
    // The check boxes are hidden for one combination only: the individual form in a club game.
    const bool cases = paires_ || !club;
    labelFixe_->setVisible(cases);
    staticTextFixe_->setVisible(cases);
    for (int k = 1; k <= 6; ++k) {
        rangees_[size_t(k)].rb->setVisible(cases);
        // The boxes stay disabled until the rows are opened, which happens after the arbiter is
        // known or at once in free entry.
        rangees_[size_t(k)].rb->setEnabled(false);
        rangees_[size_t(k)].libere->setEnabled(false);
    }
    bImprime_->setEnabled(ctx_.partie.nbTables != 0 && bool(imprime));
    bListe_->setEnabled(ctx_.partie.nbTables != 0);
    // From the second game of a series, the warning panel is raised and the rows are locked until
    // it is answered. The individual form also locks the first table, OK and the arbiter's name.
    if (ctx_.partie.regles.numeroPartieSerie >= 2) {
        findChild<QLabel*>("Label25")->setText(ctx_.identifiantPartie.size() == 10 && !paires_
                                                   ? QStringLiteral("Vous arbitrez un TSAP déjà commencé")
                                                   : QStringLiteral("Vous arbitrez un TRAP déjà commencé"));
        panTrap_->show();
        panTrap_->raise();
        findChild<QFrame*>("PanneauInsc")->setEnabled(false);
        editN_->setEnabled(false);
        if (!paires_)
            for (QWidget* w : std::initializer_list<QWidget*>{edit1_, btOk_, tArbitre_}) w->setEnabled(false);
    }
    if (memesTables && !paires_ && ctx_.partie.regles.type != TypePartie::Trap) {
        // The previous game's tables are kept: no arbiter's name to ask again.
        grille_->setVisible(!session_->SaisieLibre());
        panel_->setVisible(!session_->SaisieLibre());
        AffichePage();
        TNomClick(session_->LigneCourante());
        return;
    }
    // The style is asked only for a club game with nobody registered yet; once there are entries,
    // the style held by the session is kept. This must come before the grid and its help are shown
    // or hidden.
    if (club && ctx_.partie.nbInscrits == 0) session_->FixeSaisieLibre(ChoisitSaisieLibre(this));
    grille_->setVisible(!session_->SaisieLibre());
    panel_->setVisible(!session_->SaisieLibre());
    if (!session_->SaisieLibre()) {
        // An arbiter named before the form (the identification, the previous game) is not asked
        // again: the keys go to the row of the next free table, and a click on the arbiter's
        // name changes it. The pairs of a series already started keep their tables.
        Recherche(VersCp1252(DepuisCp1252(Champ(ctx_.partie.nomArbitre)).toUpper()));
        const bool arbitreConnu = session_->ReconnaitArbitre(JoueurSelectionne(grille_));
        if (arbitreConnu && !(paires_ && ctx_.partie.regles.numeroPartieSerie >= 2)) OuvreSurLigne();
        else TArbitreClick();
    } else {
        // Free entry asks for no arbiter here: the check boxes and the list button are enabled at
        // once and the current row opens.
        AffichePage();
        for (int k = 1; k <= 6; ++k) rangees_[size_t(k)].rb->setEnabled(true);
        bListe_->setEnabled(true);
        TNomClick(session_->LigneCourante());
    }
}

int TSaisiBase::Execute() { return exec(); }

// Opens the rows without passing through the arbiter's entry, with the same end state as an
// accepted OK: boxes and list enabled, page painted, grid searched with an empty text, text box on
// the current row.
void TSaisiBase::OuvreSurLigne() {
    // In a paying individual game the payment boxes can be changed up to and including coupCourant
    // 5; from 6 on they are locked.
    const bool bloquees = !paires_ && Payante() && ctx_.partie.coupCourant > 5;
    for (int k = 1; k <= 6; ++k) rangees_[size_t(k)].rb->setEnabled(!bloquees);
    bListe_->setEnabled(true);
    AffichePage();
    Recherche("");
    TNomClick(session_->LigneCourante(), 0);
    // A series already started: nothing is typed before "Oui !".
    if (panTrap_->isVisibleTo(this)) editN_->setEnabled(false);
}

// Repaints the six rows from the session; the widgets hold no data of their own. Call it after
// anything that can change the page or its contents.
void TSaisiBase::AffichePage() {
    // RBClick returns at once while this flag is up, so setting the check marks cannot alter the
    // session.
    peinture_ = true;
    const bool payante = !paires_ && Payante();
    for (int k = 1; k <= 6; ++k) {
        const LigneAffichee l = session_->Ligne(k, payante);
        Rangee& r = rangees_[size_t(k)];
        r.nom->setText(DepuisCp1252(l.nom));
        r.licence->setText(DepuisCp1252(l.licence));
        r.serie->setText(DepuisCp1252(l.serie));
        if (r.club) r.club->setText(DepuisCp1252(l.club));
        if (r.fede) r.fede->setText(DepuisCp1252(l.fede));
        if (r.nomP) r.nomP->setText(DepuisCp1252(l.nomPartenaire));
        if (r.licenceP) r.licenceP->setText(DepuisCp1252(l.licencePartenaire));
        r.num->setText(DepuisCp1252(l.numero));
        r.rb->setChecked(l.coche);
        r.num->setEnabled(l.active);
        r.libere->setEnabled(l.active);
    }
    peinture_ = false;
}

// Lays the text box over a row's name, or over the partner's name for column 1 when the form has
// that cell. The first name cell, at y = 26 in a panel at y = 36, maps to 62, so the box starts at
// 61 and is two pixels taller to cover the cell.
void TSaisiBase::PlaceEntree(int k, int colonne) {
    const Rangee& r = rangees_[size_t(k)];
    QLabel* cellule = colonne == 1 && r.nomP ? r.nomP : r.nom;
    const QPoint haut = cellule->mapTo(this, QPoint(0, 0));
    editN_->setGeometry(haut.x(), haut.y() - 1, cellule->width(), cellule->height() + 2);
}

// Opens row k for typing, column 0 being the first player and 1 the partner. It does nothing while
// a validation is pending or the arbiter is being entered, so callers must disable OK and clear
// surArbitre_ first.
void TSaisiBase::TNomClick(int k, int colonne) {
    if (btOk_->isEnabled() && !surArbitre_) return;   // a validation is pending
    if (surArbitre_) return;
    const std::string texte = session_->EntreLigne(k, colonne);
    // The box is placed from the session's row and column and not from the arguments, so it
    // follows the row the session has actually retained.
    PlaceEntree(session_->LigneCourante(), session_->Colonne());
    editN_->setText(DepuisCp1252(texte));
    editN_->show();
    editN_->raise();
    // The warning of a series already started stays over the editor until it is answered.
    if (panTrap_->isVisibleTo(this)) panTrap_->raise();
    editN_->setEnabled(true);
    // The loaded text is not an edit: Enter right after opening a row validates nothing, and the
    // up and down arrows change row instead of moving in the grid.
    modifie_ = false;
    bNouveau_->setEnabled(false);
    editN_->setFocus();
}

// Moves the text box onto the arbiter's name and leaves OK pending; BtOkClick ends this mode.
void TSaisiBase::TArbitreClick() {
    // The arbiter is picked from the grid, so free entry is suspended for the time being.
    // BtOkClick puts the saved style back.
    figeesSauvees_ = session_->SaisieLibre();
    session_->FixeSaisieLibre(false);
    grille_->show();
    panel_->show();
    // Set before the search below, which reads it to lift the freeze and to keep the new-player
    // button off.
    surArbitre_ = true;
    const QPoint haut = tArbitre_->mapTo(this, QPoint(0, 0));
    editN_->setGeometry(haut.x(), haut.y() - 1, 289, tArbitre_->height() + 2);
    editN_->setText(DepuisCp1252(Champ(ctx_.partie.nomArbitre)));
    editN_->setCursorPosition(editN_->text().size());
    editN_->show();
    editN_->raise();
    if (panTrap_->isVisibleTo(this)) panTrap_->raise();
    modifie_ = false;
    btOk_->setEnabled(true);
    Recherche(VersCp1252(editN_->text().toUpper()));
    editN_->setFocus();
}

// Handles three validations in this order: a fixed label typed over a row, then the arbiter's
// name, then the first table. The first returns early; an accepted arbiter normally goes on to
// apply the first table too.
void TSaisiBase::BtOkClick() {
    // OK pressed while the warning is showing counts as its answer.
    if (panTrap_->isVisible()) {
        panTrap_->hide();
        findChild<QFrame*>("PanneauInsc")->setEnabled(true);
        for (QWidget* w : std::initializer_list<QWidget*>{editN_, edit1_, btOk_, tArbitre_}) w->setEnabled(true);
    }
    if (ligneOk_ != 0) {   // a fixed label typed over a row's number
        const int k = ligneOk_;
        // ligneOk_ is cleared and OK disabled before TNomClick, which would otherwise see a
        // pending validation and leave the row closed.
        ligneOk_ = 0;
        const std::string libelle = VersCp1252(editT_->text().toUpper());
        editT_->clear();
        editT_->hide();
        btOk_->move(200, 8);
        btOk_->setEnabled(false);
        editN_->setEnabled(true);
        session_->ValideLibelleFixe(k, libelle, dialogue_);
        AffichePage();
        TNomClick(session_->LigneCourante());
        return;
    }
    const bool arbitre = surArbitre_;
    // A known arbiter whose name was not touched is kept without asking the session again. On
    // refusal the method returns with surArbitre_ set and OK enabled, so the entry simply
    // continues.
    if (arbitre && (ctx_.cleArbitre == 0 || modifie_)) {
        if (!session_->ValideArbitre(JoueurSelectionne(grille_), dialogue_)) return;
        tArbitre_->setText(DepuisCp1252(Champ(ctx_.partie.nomArbitre)));
    }
    if (arbitre) {
        const bool bloquees = !paires_ && Payante() && ctx_.partie.coupCourant > 5;
        // Pairs of a series already started keep their tables: the arbiter is taken, but the first
        // table is not applied and no row is opened.
        if (ctx_.partie.regles.numeroPartieSerie >= 2 && paires_) {
            surArbitre_ = false;
            session_->FixeSaisieLibre(figeesSauvees_);
            editN_->hide();
            btOk_->setEnabled(false);
            return;
        }
        for (int k = 1; k <= 6; ++k) rangees_[size_t(k)].rb->setEnabled(!bloquees);
        bListe_->setEnabled(true);
        bImprime_->setEnabled(bool(imprime));
        session_->FixeSaisieLibre(figeesSauvees_);
    }
    // Recherche and TNomClick below both read this flag, so the arbiter's mode must end before
    // them.
    surArbitre_ = false;
    editN_->clear();
    editN_->hide();
    grille_->setVisible(!session_->SaisieLibre());
    panel_->setVisible(!session_->SaisieLibre());
    btOk_->setEnabled(false);
    // An empty box falls back to the game's present first table. The box is read again after the
    // call, so it shows the value the game really holds.
    if (edit1_->text().isEmpty()) edit1_->setText(QString::number(PremiereTable(ctx_.partie)));
    session_->AppliquePremiereTable(VersCp1252(edit1_->text()));
    edit1_->setText(QString::number(PremiereTable(ctx_.partie)));
    AffichePage();
    Recherche("");
    TNomClick(session_->LigneCourante(), 0);
}

// Runs on each edit of the floating box. On a player's row, the number and the release button
// follow the text: both are enabled as soon as it is not empty.
void TSaisiBase::EditNChange(const QString& texte) {
    if (!surArbitre_) modifie_ = true;
    if (surArbitre_) {
        modifie_ = true;
        btOk_->setEnabled(true);
    } else {
        Rangee& r = rangees_[size_t(session_->LigneCourante())];
        r.num->setEnabled(!texte.isEmpty());
        r.libere->setEnabled(!texte.isEmpty());
    }
    Recherche(VersCp1252(texte.toUpper()));
}

// Enters the typed name, with the selected grid player in assisted entry, into the current row. An
// untouched text or the arbiter's entry is left alone.
void TSaisiBase::ValideNom() {
    if (!modifie_ || surArbitre_) return;
    modifie_ = false;
    // In free entry no grid player is passed, so the session works from the text alone.
    const std::optional<Licencie> grille = session_->SaisieLibre() ? std::nullopt : JoueurSelectionne(grille_);
    const bool ecrit = session_->ValideNom(VersCp1252(editN_->text()), grille, dialogue_);
    if (!ecrit && !session_->SaisieLibre() && grille) {
        // A refused duplicate: the caption is rebuilt and the entry stays.
        MajLegende(true);
        return;
    }
    if (!ecrit) {
        // For the other refusals the text still counts as edited, so Enter can try again.
        modifie_ = true;
        return;
    }
    MajLegende(true);
    bImprime_->setEnabled(bool(imprime));
    bListe_->setEnabled(true);
    AffichePage();
    Recherche("");
    grille_->setCurrentCell(1, 0);
    // The session says which row and column come next. The page is painted before this, so the box
    // opens over current contents.
    TNomClick(session_->LigneCourante(), session_->Colonne());
}

// A tick means either "paid", recorded at once, or "fixed table", which needs a label. Ticking
// opens the label box over the row's number and leaves OK pending for that row.
void TSaisiBase::RBClick(int k, bool coche) {
    if (peinture_) return;
    if (!paires_ && Payante()) {
        session_->CochePaye(k, coche);
        return;
    }
    if (k != session_->LigneCourante()) bNouveau_->setEnabled(false);
    session_->EntreLigne(k, 0);
    editT_->clear();
    editN_->hide();
    if (coche) {
        ligneOk_ = k;
        const Rangee& r = rangees_[size_t(k)];
        const QPoint haut = r.num->mapTo(this, QPoint(0, 0));
        editT_->setGeometry(haut.x(), haut.y() - 1, r.num->width(), r.num->height() + 2);
        // OK is 40 pixels wide, so starting it at the cell's width minus 40 puts it flush with the
        // right end of the name: for a 200-pixel cell it covers 160 to 200. BtOkClick moves it
        // back to its usual place.
        btOk_->move(r.nom->mapTo(this, QPoint(r.nom->width() - 40, -1)));
        btOk_->setEnabled(true);
        btOk_->raise();
        editN_->setEnabled(false);
        editT_->show();
        editT_->raise();
        editT_->setFocus();
    } else {
        // Unticking takes the same path as a validated label: editT_ was cleared above, so the
        // session receives an empty label for row k.
        ligneOk_ = k;
        BtOkClick();
    }
}

void TSaisiBase::BLibereClick(int k) {
    if (session_->Libere(k, dialogue_)) {
        AffichePage();
        TNomClick(k, 0);
    }
}

void TSaisiBase::BNouveauJoueurClick() {
    const std::string texte = VersCp1252(editN_->text());
    const std::optional<Licencie> nouveau = TNewJou::NouveauJoueur(this, ctx_.fichiers, texte, OrigineAjout::Inscriptions);
    // Set even when no player comes back, so that the name already typed can still be validated
    // with Enter. It is cleared only once the session accepts the new player, who is passed where
    // the grid's selection normally goes.
    modifie_ = true;
    if (!nouveau) return;
    if (session_->ValideNom(texte, nouveau, dialogue_)) {
        modifie_ = false;
        AffichePage();
        TNomClick(session_->LigneCourante(), 0);
    }
}

// Fills the list from the game's tables and lays it over the rows. The arbiter, the first table
// and the list button are disabled until FormCloseQuery hides it again.
void TSaisiBase::BListeClick() {
    listInscription_->clear();
    const Partie& p = ctx_.partie;
    const std::string vide = kNomTableVide;
    // The bound is inclusive: with LimiteTables() at 10, s runs from 0 to 8, giving nine lines.
    // kNbTables keeps the index inside the tables whatever the limit is.
    for (int s = 0; s <= session_->LimiteTables() - 2 && s < kNbTables; ++s) {
        const Joueur& j = p.tables[s];
        const std::string nom = Inscrite(p.clesJoueur1[s]) ? std::string(Champ(j.nom)) : vide;
        // The table label is right-aligned on 4 characters, so "12" gives "  12 : " and the names
        // line up better. In pairs, each place is tested on its own key, so a half-filled table
        // shows one name and one empty mark.
        QString ligne = QString("%1 : %2").arg(DepuisCp1252(Champ(j.libelleTable)), 4).arg(DepuisCp1252(nom));
        if (paires_)
            ligne += " ~ " + DepuisCp1252(Inscrite(p.clesJoueur2[s]) ? std::string(Champ(j.nomPartenaire)) : vide);
        listInscription_->addItem(ligne);
    }
    tArbitre_->setEnabled(false);
    edit1_->setEnabled(false);
    bListe_->setEnabled(false);
    panneauListe_->show();
    panneauListe_->raise();
    bFerme_->setText(QStringLiteral("Fermer la liste"));
}

void TSaisiBase::BImprimeClick() {
    // A pending entry is validated first so that the printed list can include it.
    if (btOk_->isEnabled()) BtOkClick();
    // Called ahead of reading nbInscrits below; the returned occupation itself is not used.
    const Occupation o = paires_ ? RecomptePaires(ctx_.partie, true) : RecompteIndividuel(ctx_.partie, true);
    (void)o;
    ctx_.partie.numeroInscription = ctx_.partie.nbInscrits;
    ctx_.partie.compteInscription = 0;
    if (imprime) imprime();
}

// Decides whether the form may close; false keeps it open. The name and the players' file are
// dealt with last, once the session has agreed to close, so a refusal leaves them alone.
bool TSaisiBase::FormCloseQuery() {
    // With the list open, a request to close only hides the list and gives the controls back; a
    // second one is needed for the form.
    if (panneauListe_->isVisible()) {
        panneauListe_->hide();
        bFerme_->setText(QStringLiteral("Fermer cette fenêtre"));
        tArbitre_->setEnabled(true);
        edit1_->setEnabled(true);
        bListe_->setEnabled(true);
        return false;
    }
    if (ctx_.partie.nomArbitre[0] == '?') {
        dialogue_.Avertit("Le nom de l'arbitre est OBLIGATOIRE !", "ERREUR");
        return false;
    }
    // Closing counts as OK for whatever is still pending, so a typed label or first table is
    // passed to the session before it closes.
    if (btOk_->isEnabled()) BtOkClick();
    if (!session_->Ferme(dialogue_)) return false;
    // At most 39 characters of the name are kept in the parameters.
    ctx_.parametres.FixeNomArbitre(std::string(Champ(ctx_.partie.nomArbitre)).substr(0, 39));
    if (ctx_.fichiers.AjoutsEnAttente()) ctx_.fichiers.ChargeFichierJoueurs();
    return true;
}

// accept, reject and Escape handled by QDialog end here, while the window's close button goes
// through closeEvent; both ask FormCloseQuery.
void TSaisiBase::done(int r) {
    if (!fermetureAcceptee_ && !FormCloseQuery()) return;
    fermetureAcceptee_ = true;
    QDialog::done(r);
}

void TSaisiBase::closeEvent(QCloseEvent* e) {
    if (!fermetureAcceptee_ && !FormCloseQuery()) {
        e->ignore();
        return;
    }
    // QDialog::closeEvent calls reject, which leads to done; the flag, set beforehand, stops the
    // closing checks from running twice.
    fermetureAcceptee_ = true;
    QDialog::closeEvent(e);
}

// Routes the keys by control. Returning true consumes the key, which for Enter also keeps QDialog
// from clicking the default OK button on top of the action done here.
bool TSaisiBase::eventFilter(QObject* objet, QEvent* evenement) {
    if (objet == btOk_ && evenement->type() == QEvent::EnabledChange)
        labelValidation_->setVisible(btOk_->isEnabled());
    if (evenement->type() != QEvent::KeyPress) return QDialog::eventFilter(objet, evenement);
    auto* k = static_cast<QKeyEvent*>(evenement);
    const int touche = k->key();
    const bool entree = touche == Qt::Key_Return || touche == Qt::Key_Enter;
    if (objet == edit1_) {
        if (entree) {
            BtOkClick();
            return true;
        }
        // Only digits and Backspace get through among the keys that produce text: "7" passes, "a"
        // is dropped. Keys without text, such as the arrows, are left to the box.
        if (!k->text().isEmpty() && !k->text()[0].isDigit() && touche != Qt::Key_Backspace) return true;
        return false;
    }
    if (objet == editT_) {
        if (entree) {
            BtOkClick();
            return true;
        }
        // In the label box, Left and Up erase the last character instead of moving, and letters
        // are inserted in capitals just below.
        if (touche == Qt::Key_Left || touche == Qt::Key_Up) {
            editT_->backspace();
            return true;
        }
        if (!k->text().isEmpty() && k->text()[0].isLetter()) {
            editT_->insert(k->text().toUpper());
            return true;
        }
        return false;
    }
    if (objet == grille_) {
        // Enter in the grid chooses the selected player for whatever the text box is on, the
        // arbiter or a row. Choosing counts as an edit, hence modifie_.
        if (entree && editN_->isVisible()) {
            if (surArbitre_) {
                BtOkClick();
            } else {
                modifie_ = true;
                ValideNom();
            }
            return true;
        }
        return false;
    }
    if (objet != editN_) return false;
    if (entree) {
        if (surArbitre_) BtOkClick();
        else ValideNom();
        return true;
    }
    if (touche == Qt::Key_Escape) {
        close();
        return true;
    }
    // Up and Down have two uses: once text has been typed, or for the arbiter, they move the
    // selection among the players found; on an untouched row they change row, and the page is
    // repainted since the new row may lie on another page.
    auto deplace = [&](int pas, auto autre) {
        if (modifie_ || surArbitre_) {
            DeplaceSelection(grille_, pas);
        } else {
            autre();
            AffichePage();
            TNomClick(session_->LigneCourante(), session_->Colonne());
        }
        return true;
    };
    if (touche == Qt::Key_Down) return deplace(1, [&] { session_->LigneSuivante(); });
    if (touche == Qt::Key_Up) return deplace(-1, [&] { session_->LignePrecedente(); });
    if (!surArbitre_ && (touche == Qt::Key_PageDown || touche == Qt::Key_PageUp || touche == Qt::Key_End ||
                         touche == Qt::Key_Home)) {
        if (touche == Qt::Key_PageDown) session_->PageSuivante();
        if (touche == Qt::Key_PageUp) session_->PagePrecedente();
        if (touche == Qt::Key_End) session_->Fin();
        if (touche == Qt::Key_Home) session_->Debut();
        AffichePage();
        TNomClick(session_->LigneCourante(), session_->Colonne());
        return true;
    }
    // In pairs, Left and Right switch between the two players of the table, so they do not move
    // the cursor within the name.
    if (paires_ && !surArbitre_ && (touche == Qt::Key_Left || touche == Qt::Key_Right)) {
        TNomClick(session_->LigneCourante(), touche == Qt::Key_Right ? 1 : 0);
        return true;
    }
    const QString t = k->text();
    if (t.size() == 1 && t[0].isPrint()) {
        // The surname comes out in capitals: keys are upper-cased until the first space; a
        // leading space is dropped.
        if (t == " " && editN_->text().isEmpty()) return true;
        // Typing "dupont jean" gives "DUPONT jean": the first space is still inserted here, and
        // from then on the keys go to the box unchanged. Control characters are not printable and
        // never reach this point.
        if (!editN_->text().contains(' ')) {
            editN_->insert(t.toUpper());
            EditNChange(editN_->text());
            return true;
        }
    }
    return false;
}

}  // namespace zozodurad::fenetres
