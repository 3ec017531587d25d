/*
 * Builds and drives the dialog that registers the players of two teams for an interclub game.
 * Input goes to session_, which works on the game held in ctx_, and the Affiche methods then
 * repaint the widgets from that game. Two floating editors are moved over the row being edited,
 * whose number is ligne_; the name editor also serves for the arbitre, and modeArbitre_ tells
 * which of the two uses is current. modifie_ records that a name was typed or picked and not yet
 * validated, which changes what the arrow keys and OK do. The constructor builds the widgets,
 * Prepare loads the game into them, and done passes through Ferme to save and close.
 */
#include "arbitrage/joueurs/fenetres/inscriptions_interclubs.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "outils/parametres.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/noms_sons.h"
#include "plateforme/qt/sons.h"
#include "plateforme/qt/textes.h"

namespace zozodurad::fenetres {

using plateforme::qt::DepuisCp1252;
using plateforme::qt::VersCp1252;

namespace {

// The cell gets no click handler here: the caller adds one with SurClic, and replaces or clears
// the tooltip where this text does not fit.
QLabel* CelluleI(QWidget* parent, const QString& nom, int x, int y, int l) {
    QLabel* c = Cellule(parent, nom, x, y, l, true, 20);
    c->setToolTip(QStringLiteral("Cliquez pour modifier"));
    return c;
}

// The limit `max` also holds for text set by the program: QLineEdit cuts a longer string given to
// setText.
QLineEdit* Edition(QWidget* parent, const char* nom, int x, int y, int l, int max) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(nom);
    e->setGeometry(x, y, l, 22);
    e->setMaxLength(max);
    return e;
}

}  // namespace

// Start values are set before the signals are connected, so building the window sends nothing to
// the session. Prepare must follow to load the game.
TSaisiI::TSaisiI(QWidget* parent, ContexteJoueurs& ctx)
    : QDialog(parent), ctx_(ctx), session_(ctx.partie, ctx.cleArbitre), dialogue_(this, ctx) {
    setObjectName("SaisiI");
    setWindowTitle(QStringLiteral("Inscriptions des joueurs à une partie INTERCLUBS"));
    setFixedSize(920, 600);
    (new QLabel(QStringLiteral("Première table :"), this))->setGeometry(8, 10, 100, 20);
    edit1_ = Edition(this, "Edit1", 110, 8, 50, 4);
    edit1_->setText("1");
    btOk_ = new QPushButton(QStringLiteral("OK"), this);
    btOk_->setObjectName("BtOk");
    btOk_->setGeometry(170, 8, 40, 23);
    (new QLabel(QStringLiteral("Arbitre :"), this))->setGeometry(230, 10, 60, 20);
    tArbitre_ = CelluleI(this, "TArbitre", 290, 8, 260);
    tArbitre_->setToolTip(QStringLiteral("Cliquez ICI pour modifier le nom de l'arbitre."));
    SurClic(tArbitre_, [this] { TArbitreClick(); });

    groupCoordonnee_ = new QGroupBox(QStringLiteral("Coordonnées des DEUX équipes"), this);
    groupCoordonnee_->setObjectName("GroupCoordonnee");
    groupCoordonnee_->setGeometry(8, 38, 460, 100);
    // Stays closed until a first table is confirmed, by BtOkClick or, for a game already
    // registered, by Prepare.
    groupCoordonnee_->setEnabled(false);
    auto* g = groupCoordonnee_;
    (new QLabel(QStringLiteral("Code club"), g))->setGeometry(80, 18, 70, 18);
    (new QLabel(QStringLiteral("Nom de l'équipe"), g))->setGeometry(160, 18, 120, 18);
    (new QLabel(QStringLiteral("Controle"), g))->setGeometry(390, 18, 60, 18);
    (new QLabel(QStringLiteral("Équipe 1"), g))->setGeometry(8, 40, 70, 20);
    (new QLabel(QStringLiteral("Équipe 2"), g))->setGeometry(8, 68, 70, 20);
    editClub1_ = Edition(g, "EditClub1", 80, 38, 70, 5);
    editClub2_ = Edition(g, "EditClub2", 80, 66, 70, 5);
    editNom1_ = Edition(g, "EditNom1", 160, 38, 150, 24);
    editNom2_ = Edition(g, "EditNom2", 160, 66, 150, 24);
    auto* nombre = new QLabel(QStringLiteral("Nombre de joueurs"), g);
    nombre->setWordWrap(true);
    nombre->setGeometry(318, 12, 70, 34);
    spinNbJ_ = new QSpinBox(g);
    spinNbJ_->setObjectName("SpinNbJ");
    // Two teams of at most 8 make 16 lines, the number of rows built below.
    spinNbJ_->setRange(5, 8);
    spinNbJ_->setToolTip(QStringLiteral("Nombre de joueurs de chaque équipe"));
    spinNbJ_->setGeometry(320, 52, 50, 24);
    spinNbJ_->findChild<QLineEdit*>()->setReadOnly(true);   // keys typed on the spin are ignored
    // Tab goes along each team's row: its club code, its name, then the other team's.
    QWidget::setTabOrder(editClub1_, editNom1_);
    QWidget::setTabOrder(editNom1_, editClub2_);
    QWidget::setTabOrder(editClub2_, editNom2_);
    QWidget::setTabOrder(editNom2_, spinNbJ_);
    controle1_ = CelluleI(g, "Controle1", 395, 40, 40);
    controle2_ = CelluleI(g, "Controle2", 395, 68, 40);
    // These two cells show counts and take no click, so the tooltip set by CelluleI is removed.
    for (QLabel* c : {controle1_, controle2_}) {
        c->setAlignment(Qt::AlignCenter);
        c->setToolTip({});
    }

    groupJoueurs_ = new QGroupBox(QStringLiteral("Joueurs participant"), this);
    groupJoueurs_->setObjectName("GroupJoueurs");
    groupJoueurs_->setGeometry(8, 144, 460, 400);
    groupJoueurs_->setEnabled(false);
    (new QLabel(QStringLiteral("Table"), groupJoueurs_))->setGeometry(10, 18, 50, 18);
    (new QLabel(QStringLiteral("Nom et prénom"), groupJoueurs_))->setGeometry(70, 18, 200, 18);
    (new QLabel(QStringLiteral("Éq. 1"), groupJoueurs_))->setGeometry(370, 18, 40, 18);
    (new QLabel(QStringLiteral("Éq. 2"), groupJoueurs_))->setGeometry(410, 18, 40, 18);
    // Rows are numbered from 1, as ligne_ is, while the game's arrays start at 0: row k shows
    // tables[k - 1]. Row 1 lies at y = 40 and row 16 at y = 370, which with a height of 20 ends at
    // 390, inside the 400 of the box.
    for (int k = 1; k <= 16; ++k) {
        Rangee& r = rangees_[size_t(k)];
        const int y = 22 * k + 18;
        const QString n = QString::number(k);
        r.num = CelluleI(groupJoueurs_, "TextNum" + n, 10, y, 50);
        r.nom = CelluleI(groupJoueurs_, "TextNom" + n, 66, y, 290);
        r.cote1 = new QRadioButton(groupJoueurs_);
        r.cote1->setObjectName(QString("RB%1_1").arg(k));
        r.cote1->setGeometry(378, y, 20, 20);
        r.cote2 = new QRadioButton(groupJoueurs_);
        r.cote2->setObjectName(QString("RB%1_2").arg(k));
        r.cote2->setGeometry(418, y, 20, 20);
        // One group per row: radio buttons that share a parent exclude one another by default, so
        // without it a single button could be checked in the whole box.
        auto* groupe = new QButtonGroup(this);
        groupe->addButton(r.cote1);
        groupe->addButton(r.cote2);
        // The order counts: OuvreLigne sets ligne_ and leaves the arbitre mode, and Cherche reads
        // both to fill the grid for this row.
        SurClic(r.num, [this, k] { OuvreLigne(k), Cherche(""); });
        SurClic(r.nom, [this, k] { OuvreLigne(k), Cherche(""); });
        connect(r.cote1, &QRadioButton::clicked, this, [this, k] { RBClick(k, 1); });
        connect(r.cote2, &QRadioButton::clicked, this, [this, k] { RBClick(k, 2); });
    }
    editT_ = Edition(groupJoueurs_, "EditT", 10, 40, 50, 4);
    editT_->hide();
    // Child of the dialog and not of the players' box, unlike editT_, because it is also laid over
    // the arbitre's cell, and must stay usable there while the players' box is disabled.
    editN_ = Edition(this, "EditN", 74, 184, 290, 30);
    editN_->hide();

    extrait_ = new QGroupBox(QStringLiteral("Extrait du fichier des joueurs"), this);
    extrait_->setObjectName("GroupExtrait");
    extrait_->setGeometry(480, 38, 430, 185);
    extrait_->setEnabled(false);
    grille_ = new QTableWidget(extrait_);
    grille_->setObjectName("GrilleJoueur");
    PrepareGrille(grille_, {225, 66, 35, 45}, false);
    grille_->setGeometry(6, 20, 418, 158);
    auto* conseil = new QGroupBox(QStringLiteral("Conseils"), this);
    conseil->setObjectName("GroupConseil");
    conseil->setGeometry(480, 230, 430, 170);
    auto* vc = new QVBoxLayout(conseil);
    for (const char* t : {"1 : Indiquez le premier n° de table occupée et le nom de l'arbitre.",
                          "2 : Indiquez le CODE du club et le NOM de l'équipe.",
                          "3 : Indiquez le NOMBRE de joueurs de chaque équipe.",
                          "4 : Pour chaque table, indiquez le club du joueur (Éq. 1 ou Éq. 2) ",
                          "en cliquant sur le bouton adéquat dans la colonne de droite.",
                          "5 : Saisissez les noms des joueurs et validez."})
        vc->addWidget(new QLabel(QString::fromUtf8(t), conseil));
    bCache_ = new QPushButton(QStringLiteral("Cacher les conseils"), this);
    bCache_->setObjectName("BCache");
    bCache_->setGeometry(480, 406, 200, 26);
    label9_ = new QLabel(QStringLiteral("Pour ajouter de nouvelles tables,"), this);
    label9_->setObjectName("Label9");
    label9_->setGeometry(480, 440, 420, 18);
    label10_ = new QLabel(QStringLiteral("modifiez le nombre de joueurs par équipe. "), this);
    label10_->setObjectName("Label10");
    label10_->setGeometry(480, 458, 420, 18);
    auto* bOk = new QPushButton(QStringLiteral("Oui"), this);
    bOk->setObjectName("BOk");
    bOk->setGeometry(600, 540, 140, 30);
    auto* bAbandon = new QPushButton(QStringLiteral("Abandon"), this);
    bAbandon->setObjectName("BAbandon");
    bAbandon->setGeometry(760, 540, 140, 30);

    connect(btOk_, &QPushButton::clicked, this, &TSaisiI::BtOkClick);
    connect(bOk, &QPushButton::clicked, this, &TSaisiI::BOkClick);
    connect(bAbandon, &QPushButton::clicked, this, &TSaisiI::BAbandonClick);
    connect(bCache_, &QPushButton::clicked, this, &TSaisiI::BCacheClick);
    // Typing previews the table labels at once and reopens OK for confirmation. An empty field, a
    // zero or a text that is not a number gives v = 0 and leaves everything as it was.
    connect(edit1_, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int v = t.toInt();
        if (v == 0) return;
        btOk_->setEnabled(true);
        session_.Libelles(v);
        AfficheTables();
    });
    // Makes the handler for one team's code. Typing "ab" calls setText("AB"), which emits
    // textChanged again and runs the handler a second time, nested, with nothing left to convert.
    // The outer call then goes on with e->text(), since its own `t` still differs from the field.
    auto club = [this](int cote, QLineEdit* e) {
        return [this, cote, e](const QString& t) {
            if (t != t.toUpper()) e->setText(t.toUpper());
            session_.FixeCodeClub(cote, VersCp1252(e->text()));
            Cherche("");
            ActiveGroupes();
        };
    };
    // textChanged, unlike textEdited, is also emitted by setText, so the values loaded by Prepare
    // pass through these handlers and bring the boxes to the right state.
    connect(editClub1_, &QLineEdit::textChanged, this, club(1, editClub1_));
    connect(editClub2_, &QLineEdit::textChanged, this, club(2, editClub2_));
    connect(editNom1_, &QLineEdit::textChanged, this, [this](const QString& t) {
        session_.FixeNomEquipe(1, VersCp1252(t));
        ActiveGroupes();
    });
    connect(editNom2_, &QLineEdit::textChanged, this, [this](const QString& t) {
        session_.FixeNomEquipe(2, VersCp1252(t));
        ActiveGroupes();
    });
    connect(spinNbJ_, &QSpinBox::valueChanged, this, [this](int n) {
        session_.FixeN(n);
        AfficheLignes();
        AfficheJoueurs();
    });
    connect(editN_, &QLineEdit::textEdited, this, &TSaisiI::EditNChange);
    // Each keystroke is stored in the session, so a table label is kept even if the row is left
    // without Enter.
    connect(editT_, &QLineEdit::textEdited, this, [this](const QString& t) {
        session_.ValideTable(ligne_, VersCp1252(t.toUpper()));
        rangees_[size_t(ligne_)].num->setText(t.toUpper());
    });
    // A double click stands for Enter. setText does not emit textEdited, so EditNChange does not
    // run for the copied name and modifie_ has to be set by hand before ValideNom reads it.
    connect(grille_, &QTableWidget::cellDoubleClicked, this, [this] {
        if (btOk_->isEnabled() && modeArbitre_) {
            BtOkClick();
        } else if (editN_->isVisible()) {
            if (auto j = JoueurSelectionne(grille_)) editN_->setText(DepuisCp1252(Champ(j->nom)));
            modifie_ = true;
            ValideNom();
        }
    });
    for (QWidget* w : std::initializer_list<QWidget*>{editN_, editT_, edit1_, grille_}) w->installEventFilter(this);
}

// Runs at each change of a club code or team name, so the two boxes can close again as well as
// open.
void TSaisiI::ActiveGroupes() {
    const bool actifs = session_.EquipesDecrites();
    groupJoueurs_->setEnabled(actifs);
    extrait_->setEnabled(actifs);
}

// The session is opened before the game is read. Setting the fields fires the handlers connected
// to textChanged and valueChanged, which write to the session while the loading is still going on.
void TSaisiI::Prepare() {
    Partie& p = ctx_.partie;
    session_.Ouvre();
    tArbitre_->setText(DepuisCp1252(Champ(p.nomArbitre)));
    edit1_->setText(QString::number(PremiereTable(p)));
    editClub1_->setText(DepuisCp1252(Champ(p.codeClub1)));
    editClub2_->setText(DepuisCp1252(Champ(p.codeClub2)));
    editNom1_->setText(DepuisCp1252(Champ(p.nomEquipe1)));
    editNom2_->setText(DepuisCp1252(Champ(p.nomEquipe2)));
    // An enabled OK means that the first table is still to be confirmed; Ferme relies on this and
    // confirms it on closing.
    btOk_->setEnabled(true);
    // The teams' box is open once the game's first table has been confirmed, in an earlier
    // registration of the game too.
    groupCoordonnee_->setEnabled(InscriptionFaite(p));
    // The spin box emits nothing when the value is the one it already has, for instance 5 just
    // after construction, hence the explicit display calls below.
    spinNbJ_->setValue(session_.N());
    editN_->hide();
    editT_->hide();
    AfficheJoueurs();
    AfficheTables();
    AfficheLignes();
}

// Stops at the smaller of the two limits: with 10 tables in the game, rows 1 to 10 are repainted;
// with none, no row is touched.
void TSaisiI::AfficheJoueurs() {
    for (int k = 1; k <= std::min(ctx_.partie.nbTables, kNbLignesEquipes); ++k) AfficheLigne(k);
}

// More than a display: it also resets nbTablesFixes in the game, at each call from Prepare,
// BtOkClick or the typing of a first table.
void TSaisiI::AfficheTables() {
    ctx_.partie.nbTablesFixes = 0;
    for (int k = 1; k <= kNbLignesEquipes; ++k)
        rangees_[size_t(k)].num->setText(DepuisCp1252(Champ(ctx_.partie.tables[k - 1].libelleTable)));
}

void TSaisiI::AfficheLignes() {
    const int n = session_.DerniereLigne();
    for (int k = 1; k <= kNbLignesEquipes; ++k) {
        const Rangee& r = rangees_[size_t(k)];
        for (QWidget* w : std::initializer_list<QWidget*>{r.num, r.nom, r.cote1, r.cote2}) w->setVisible(k <= n);
    }
    // The hint about adding tables makes no sense at 8 players, the upper limit of the spin box.
    label9_->setVisible(session_.N() != 8);
    label10_->setVisible(session_.N() != 8);
}

// Repaints one row from the game, then both counters, because moving a player from one team to the
// other changes the two totals together.
void TSaisiI::AfficheLigne(int k) {
    const Partie& p = ctx_.partie;
    const Rangee& r = rangees_[size_t(k)];
    r.num->setText(DepuisCp1252(Champ(p.tables[k - 1].libelleTable)));
    r.nom->setText(DepuisCp1252(Champ(p.tables[k - 1].nom)));
    r.cote1->setChecked(p.equipeLignes[k - 1] == 1);
    r.cote2->setChecked(p.equipeLignes[k - 1] == 2);
    const auto n = session_.Compteurs();
    for (int c = 0; c < 2; ++c) {
        QLabel* ctl = c == 0 ? controle1_ : controle2_;
        ctl->setText(QString::number(n[size_t(c)]));
        // Green needs the exact number: for teams of 6, a count of 6 is green while 5 and 7 are
        // both red.
        const QColor fond = n[size_t(c)] == session_.N() ? QColor(112, 255, 112) : QColor(255, 112, 112);
        QPalette pal = ctl->palette();
        pal.setColor(QPalette::Window, fond);
        ctl->setPalette(pal);
    }
}

// Lays the editors over row k, brought back into the visible rows if needed. Their text is
// reloaded from the cells, so a name typed but not validated is dropped.
void TSaisiI::OuvreLigne(int k) {
    ligne_ = std::clamp(k, 1, session_.DerniereLigne());
    const Rangee& r = rangees_[size_t(ligne_)];
    editT_->setGeometry(r.num->geometry().adjusted(0, -1, 0, 1));
    editT_->setText(r.num->text());
    editT_->show();
    // The name cell and editN_ have different parents, so the position is converted to the
    // dialog's coordinates; editT_ shares its cell's parent and needs no conversion.
    const QPoint haut = r.nom->mapTo(this, QPoint(0, 0));
    editN_->setGeometry(haut.x(), haut.y() - 1, r.nom->width(), r.nom->height() + 2);
    editN_->setText(r.nom->text());
    editN_->show();
    editN_->raise();
    // Both flags are set before setFocus, because the focus check in eventFilter reads
    // modeArbitre_.
    modeArbitre_ = false;
    modifie_ = false;
    editN_->setFocus();
}

// At either end the same row is opened again: with 12 rows, row 12 gives min(12, 13) = 12.
void TSaisiI::LigneSuivante() { OuvreLigne(std::min(session_.DerniereLigne(), ligne_ + 1)); }
void TSaisiI::LignePrecedente() { OuvreLigne(std::max(1, ligne_ - 1)); }

// Row numbers start at 1, so the 0 passed in arbitre mode cannot be taken for a row.
void TSaisiI::Cherche(const std::string& texte) {
    RemplitGrille(grille_, ctx_.fichiers, session_.Cherche(ctx_.fichiers, texte, modeArbitre_ ? 0 : ligne_), false);
}

// Runs on typing, not on setText. For the arbitre any edit counts as a change, even emptying the
// field; for a player an emptied field puts modifie_ back to false, so the arrows go back to
// changing rows.
void TSaisiI::EditNChange(const QString& texte) {
    if (modeArbitre_) {
        btOk_->setEnabled(true);
        RemplitGrille(grille_, ctx_.fichiers,
                      ctx_.fichiers.ListeJoueurs(Appelant::Interclubs, VersCp1252(texte.toUpper()), {}).entrees, false);
        modifie_ = true;
        return;
    }
    modifie_ = !texte.isEmpty();
    Cherche(VersCp1252(texte.toUpper()));
}

// Hands the session the typed text, whether it was changed, and the grid's selection. On refusal
// the row stays open, and modifie_ is restored if there is text so that the arrows still move in
// the grid. On success the row is repainted and the next one opened.
void TSaisiI::ValideNom() {
    const std::string texte = VersCp1252(editN_->text());
    const bool modifie = modifie_;
    modifie_ = false;
    std::optional<Licencie> grille = JoueurSelectionne(grille_);
    // A selected entry whose name has at most one character counts as no selection.
    if (grille && Champ(grille->nom).size() <= 1) grille.reset();
    if (!session_.ValideNom(ligne_, texte, modifie, grille, dialogue_)) {
        if (!texte.empty()) modifie_ = true;
        editN_->setFocus();
        return;
    }
    AfficheLigne(ligne_);
    if (modifie && !texte.empty()) editN_->hide();
    LigneSuivante();
}

// The row is repainted from the game, so the cell shows what was really stored. The focus then
// lands on the next row's name, not its table, because OuvreLigne gives it to editN_.
void TSaisiI::ValideTable() {
    session_.ValideTable(ligne_, VersCp1252(editT_->text().toUpper()));
    AfficheLigne(ligne_);
    LigneSuivante();
}

void TSaisiI::TArbitreClick() {
    grille_->show();
    const QPoint haut = tArbitre_->mapTo(this, QPoint(0, 0));
    editN_->setGeometry(haut.x(), haut.y() - 1, tArbitre_->width(), tArbitre_->height() + 2);
    editN_->setText(DepuisCp1252(Champ(ctx_.partie.nomArbitre)));
    editN_->setCursorPosition(editN_->text().size());
    editN_->show();
    editN_->raise();
    editT_->hide();
    // Set before setFocus: the filter would otherwise demand the club codes, which need not be
    // filled in yet when the arbitre is chosen.
    modeArbitre_ = true;
    // As long as nothing is typed, OK leaves the arbitre's name as it is and deals with the first
    // table alone.
    modifie_ = false;
    btOk_->setEnabled(true);
    RemplitGrille(grille_, ctx_.fichiers,
                  ctx_.fichiers.ListeJoueurs(Appelant::Interclubs, VersCp1252(editN_->text().toUpper()), {}).entrees, false);
    editN_->setFocus();
}

// Confirms the arbitre, if one was being changed, then the first table. When the session refuses
// the arbitre it returns at once, with the editor still open and the table not applied.
void TSaisiI::BtOkClick() {
    if (modeArbitre_ && modifie_) {
        if (!session_.ValideArbitre(JoueurSelectionne(grille_), dialogue_)) return;
        tArbitre_->setText(DepuisCp1252(Champ(ctx_.partie.nomArbitre)));
    }
    modeArbitre_ = false;
    editN_->clear();
    editN_->hide();
    btOk_->setEnabled(false);
    if (edit1_->text().isEmpty()) edit1_->setText("1");
    session_.AppliquePremiereTable(VersCp1252(edit1_->text()));
    // Read back from the game, so the field shows the number the game holds and not the raw text.
    edit1_->setText(QString::number(PremiereTable(ctx_.partie)));
    AfficheTables();
    groupCoordonnee_->setEnabled(true);
    editClub1_->setFocus();
}

// The session decides what the click does. When it returns true for the row being edited, the
// editor is emptied too, or it would still show the old name. The focus goes back to the editor
// because the click on the button took it.
void TSaisiI::RBClick(int k, int cote) {
    if (session_.CliqueCote(k, cote) && k == ligne_) editN_->clear();
    AfficheLigne(k);
    if (editN_->isVisible()) editN_->setFocus();
}

void TSaisiI::BOkClick() {
    if (session_.Complet()) {
        done(QDialog::Accepted);
        return;
    }
    plateforme::qt::Sons().Joue(plateforme::qt::kSonAttention1, ctx_.parametres.OrdinateurSilencieux() != 0);
    plateforme::qt::BoiteMessage(this, QStringLiteral("Saisie des noms incomplète !"), QString(),
                                 plateforme::qt::IconeMessage::Avertissement);
}

// Unlike BOkClick, it warns about an incomplete entry and closes all the same. Nothing is undone
// here: done runs the same Ferme for both results.
void TSaisiI::BAbandonClick() {
    if (!session_.Complet()) {
        plateforme::qt::Sons().Joue(plateforme::qt::kSonAttention1, ctx_.parametres.OrdinateurSilencieux() != 0);
        plateforme::qt::BoiteMessage(this, QStringLiteral("Saisie des noms incomplète !\n\r\rIl faudra revenir terminer."),
                                     QString(), plateforme::qt::IconeMessage::Avertissement);
    }
    done(QDialog::Rejected);
}

void TSaisiI::BCacheClick() {
    // The button's caption is the only record of the state, so these strings must stay identical
    // to the one given in the constructor.
    const bool cache = bCache_->text() == QStringLiteral("Cacher les conseils");
    // Enlarged, the extract goes from y = 38 to 399 and covers the tips, while the button at 406
    // stays within reach. The raise below is needed because the tips box was created later and so
    // lies on top.
    extrait_->setFixedHeight(cache ? 361 : 185);
    grille_->setFixedHeight(cache ? 334 : 158);
    extrait_->raise();
    bCache_->setText(cache ? QStringLiteral("Montrer les conseils") : QStringLiteral("Cacher les conseils"));
}

// Runs once, whatever the number of calls. A first table still unconfirmed is applied now, and the
// players' file is loaded again if additions are waiting, after the session has closed.
void TSaisiI::Ferme() {
    if (ferme_) return;
    ferme_ = true;
    // At most 39 characters of the name go into the settings.
    ctx_.parametres.FixeNomArbitre(std::string(Champ(ctx_.partie.nomArbitre)).substr(0, 39));
    if (btOk_->isEnabled()) BtOkClick();
    session_.Ferme();
    if (ctx_.fichiers.AjoutsEnAttente()) ctx_.fichiers.ChargeFichierJoueurs();
}

// Both buttons, Escape and the window's own close button end here, so Ferme is not missed on any
// of these ways out.
void TSaisiI::done(int r) {
    Ferme();
    QDialog::done(r);
}

// Returning true swallows the event. The focus check comes first, then the keys are handled
// according to the widget that has them: the first table, the grid, and last the two floating
// editors.
bool TSaisiI::eventFilter(QObject* objet, QEvent* evenement) {
    // A row cannot be edited until both club codes have at least two characters: "A" sends the
    // user back to the first code, "AB" passes. The check is skipped while the teams' box is
    // disabled, since the codes could not be typed there.
    if (evenement->type() == QEvent::FocusIn && (objet == editN_ || objet == editT_) && !modeArbitre_ &&
        (editClub1_->text().size() < 2 || editClub2_->text().size() < 2) && groupCoordonnee_->isEnabled()) {
        plateforme::qt::Sons().Joue(plateforme::qt::kSonAttention1, ctx_.parametres.OrdinateurSilencieux() != 0);
        plateforme::qt::BoiteMessage(this, QStringLiteral("Codes clubs incomplets !"), QString(),
                                     plateforme::qt::IconeMessage::Avertissement);
        editClub1_->setFocus();
        return true;
    }
    if (evenement->type() != QEvent::KeyPress) return QDialog::eventFilter(objet, evenement);
    auto* k = static_cast<QKeyEvent*>(evenement);
    const int touche = k->key();
    const bool entree = touche == Qt::Key_Return || touche == Qt::Key_Enter;
    if (objet == edit1_) {
        if (entree) {
            // Enter here concerns the first table, so the arbitre mode is left first; otherwise
            // BtOkClick would try to validate a half-typed name.
            modeArbitre_ = false;
            BtOkClick();
            return true;
        }
        // Blocks keys that produce something other than a digit. Arrows produce no text and pass;
        // Backspace produces a control character, hence its exception.
        return !k->text().isEmpty() && !k->text()[0].isDigit() && touche != Qt::Key_Backspace;
    }
    if (objet == grille_) {
        if (entree && editN_->isVisible() && !modeArbitre_) {
            if (auto j = JoueurSelectionne(grille_)) editN_->setText(DepuisCp1252(Champ(j->nom)));
            modifie_ = true;
            ValideNom();
            return true;
        }
        return false;
    }
    if (objet != editN_ && objet != editT_) return false;
    if (touche == Qt::Key_Escape) {
        close();
        return true;
    }
    if (modeArbitre_) {
        if (entree) {
            BtOkClick();
            return true;
        }
        // The focus stays in the editor while the selection moves in the grid, one entry at a time
        // for the page keys too.
        if (touche == Qt::Key_Down || touche == Qt::Key_PageDown || touche == Qt::Key_Up || touche == Qt::Key_PageUp) {
            DeplaceSelection(grille_, touche == Qt::Key_Down || touche == Qt::Key_PageDown ? 1 : -1);
            return true;
        }
    } else {
        if (entree) {
            if (objet == editT_) ValideTable();
            else ValideNom();
            return true;
        }
        const bool bas = touche == Qt::Key_Down || touche == Qt::Key_PageDown;
        if (bas || touche == Qt::Key_Up || touche == Qt::Key_PageUp) {
            // The arrows have two uses: after typing they choose among the names found, otherwise
            // they go to the neighbouring row.
            if (modifie_) DeplaceSelection(grille_, bas ? 1 : -1);
            else if (bas) LigneSuivante();
            else LignePrecedente();
            return true;
        }
        // Taken over from the editor, where these keys would move the cursor within the text.
        if (touche == Qt::Key_End || touche == Qt::Key_Home) {
            OuvreLigne(touche == Qt::Key_End ? session_.DerniereLigne() : 1);
            return true;
        }
    }
    const QString t = k->text();
    // Letters are put in capitals until the text contains a space: typing "dupont Jean" gives
    // "DUPONT Jean". The key is consumed, so the search is started from here on the new text.
    if (objet == editN_ && t.size() == 1 && t[0].isLetter() && !editN_->text().contains(' ')) {
        editN_->insert(t.toUpper());
        EditNChange(editN_->text());
        return true;
    }
    return false;
}

}  // namespace zozodurad::fenetres
