/*
 * Runs the two modal windows from which the arbiter looks up a move's solutions and gives the
 * selected one to the current table. Typing in a field changes a request, Lance has the search
 * object run it, Montre turns the answer into list lines, and ListClick adapts the buttons to the
 * line chosen. A decision button erases the table's entry, then replays keys into the sheet, so
 * the rules see the same path as the keyboard. One window at most is open, held in gOuverte; the
 * free functions at the end open it, close it and read its score. The placement counts taken at
 * opening are given back at the close.
 */
#include "arbitrage/feuille/fenetres/recherches.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "arbitrage/feuille/fenetres/feuille.h"
#include "arbitrage/feuille/fenetres/place_gardee.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/noms_sons.h"
#include "plateforme/qt/places.h"
#include "plateforme/qt/police_suite.h"
#include "plateforme/qt/sons.h"
#include "plateforme/qt/textes.h"
#include "outils/caracteres.h"
#include "outils/graphe.h"

namespace zozodurad {

namespace {

// The window now open, or null. The constructor sets it and closeEvent clears it; the destructor
// does so only when no close came before. OuvreRecherche refuses to open while it is set.
TEfRecherche* gOuverte = nullptr;

using plateforme::qt::CouleurBGR;
using plateforme::qt::DepuisCp1252;

// The list's lines, character by character: a joker letter underlined, invalid lines red.
class DessinListe : public QStyledItemDelegate {
public:
    explicit DessinListe(QObject* parent) : QStyledItemDelegate(parent) {}
    // Reads what Montre stored on the item: Qt::UserRole + 1 says whether the line is valid,
    // Qt::UserRole + 2 holds the joker mask. The two sides must keep the same roles.
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        const bool choisie = o.state & QStyle::State_Selected;
        const bool valide = i.data(Qt::UserRole + 1).toBool();
        const uint32_t masque = i.data(Qt::UserRole + 2).toUInt();
        p->save();
        // Selected lines on the highlight: valid ones light, invalid ones orange-red.
        p->fillRect(o.rect, choisie ? CouleurBGR(0x800000) : QColor(Qt::white));
        // The values are written blue, green, red: 0x0000FF is pure red and 0x800000 a dark blue.
        // An invalid line is thus red, or 0x0045FF (red FF, green 45) when selected.
        const QColor texte = choisie ? CouleurBGR(valide ? 0xFFF0D0 : 0x0045FF) : CouleurBGR(valide ? 0x800000 : 0x0000FF);
        QFont f = plateforme::qt::PoliceSuite("Courier New", 10);
        f.setBold(true);
        // One fixed step for each character, measured on 'R' with a pixel added, so the columns of
        // the lines stay aligned while each character is drawn on its own.
        const int pas = QFontMetrics(f).horizontalAdvance('R') + 1;
        const QString s = i.data(Qt::DisplayRole).toString();
        p->setPen(texte);
        int x = o.rect.left() + 10;
        for (int k = 0; k < s.size(); ++k) {
            const QChar ch = s[k];
            // Two ways to mark a joker: a lower-case letter, or the bit of its position in the
            // mask, bit 0 for the first character of the line. A mask of 5 (binary 101) underlines
            // characters 0 and 2. Positions from 16 on ignore the mask, so the figures later in
            // the line aren't touched by it.
            f.setUnderline((ch >= 'a' && ch <= 'z') || (k < 16 && (masque >> k & 1)));
            p->setFont(f);
            p->drawText(QRect(x, o.rect.top(), pas, o.rect.height()), Qt::AlignVCenter | Qt::AlignLeft, QString(ch));
            x += pas;
        }
        p->restore();
    }
    // The width is Qt's own; the height is fixed at 19 pixels whatever the font found, so the
    // lines stay evenly spaced.
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        return QSize(QStyledItemDelegate::sizeHint(o, i).width(), 19);
    }
};

// Made without a parent: the layout that takes the label gives it one, and with it an owner. The
// object name lets the control be found by findChild.
QLabel* Etiquette(const char* nom, const QString& texte) {
    auto* l = new QLabel(texte);
    l->setObjectName(nom);
    return l;
}

QPushButton* Bouton(const char* nom, const QString& texte) {
    auto* b = new QPushButton(texte);
    b->setObjectName(nom);
    return b;
}

// Dark blue for a value that can be found, red for one that can't: a word missing from the graph
// or a score out of reach. It only colours; the callers keep their own red flags for the list.
void Couleur(QLineEdit* e, bool rouge) {
    QPalette p = e->palette();
    p.setColor(QPalette::Text, rouge ? CouleurBGR(0x0000FF) : CouleurBGR(0x800000));
    e->setPalette(p);
}

}  // namespace

TEfRecherche* TEfRecherche::Ouverte() { return gOuverte; }

// Builds what both windows share. The derived constructors lay out panneau_, connect the text
// fields and fill the list, so no search runs from here.
TEfRecherche::TEfRecherche(const ContexteFenetreRecherche& c, TypeRecherche type, const char* nom, QWidget* parent)
    : QDialog(parent), c_(c), type_(type), nom_(nom) {
    setObjectName(nom_ == "F2" ? "Ef2" : "Ef12");
    setModal(true);
    setFixedWidth(448);
    setMinimumHeight(280);
    resize(448, 267);
    gOuverte = this;
    // Keeps the game engine's placement counts before any search of this window; RendComptes hands
    // them back in closeEvent, or in the destructor if no close took place.
    comptes_.Garde(c_.recherches->MoteurDuJeu());
    // Copied once at opening: OuvreRecherche must have settled the flag before it constructs the
    // window. EffaceSaisieTable uses this copy, whatever the rules' own flag becomes after an
    // entry.
    modifConfirmee_ = c_.feuille->arbitrage().modificationConfirmee;

    auto* principal = new QVBoxLayout(this);
    panneau_ = new QWidget;
    panneau_->setObjectName("PanneauDicoArb");
    principal->addWidget(panneau_);
    // The fields, their captions and BEffacer have no parent yet. Each derived class must put all
    // of them in the grid of panneau_, which is what makes the window own them.
    SaisieMot = new QLineEdit;
    SaisieMot->setObjectName("SaisieMot");
    SaisieMot->setMaxLength(21);
    SaisieMot->setToolTip("Mot recherché");
    SaisieSTop = new QLineEdit;
    SaisieSTop->setObjectName("SaisieSTop");
    SaisieSTop->setMaxLength(4);
    SaisieSTop->setFixedWidth(50);
    TextMot = Etiquette("TextMot", "&Mot");
    TextMot->setBuddy(SaisieMot);
    TextSTop = Etiquette("TextSTop", "Points");
    BEffacer = Bouton("BEffacer", "&Effacer");
    BEffacer->setToolTip("Efface le critère de recherche saisi.");
    Label1 = Etiquette("Label1", "");
    liste_ = new QListWidget;
    liste_->setObjectName(type_ == TypeRecherche::Selective ? "ListF2" : "ListF12");
    liste_->setItemDelegate(new DessinListe(liste_));
    // The filter gives the list its letter keys (A, P, Z), Enter and Escape. The text fields get
    // the same filter further down.
    liste_->installEventFilter(this);
    PanelInfo = new QFrame;
    PanelInfo->setObjectName("PanelInfo");
    PanelInfo->setFrameShape(QFrame::Panel);
    auto* info = new QVBoxLayout(PanelInfo);
    for (const char* t : {"POSITIONNEZ et DIMENSIONNEZ cette fenêtre.", "(Valeurs sauvegardées)",
                          "Les solutions trouvées seront affichées de façon progressive.",
                          "Le bouton en haut à droite n'affiche que le mot exact saisi.",
                          "(Ce panneau d'information ne s'affichera qu'une fois)"})
        info->addWidget(new QLabel(QString::fromUtf8(t)));
    principal->addWidget(Label1);
    principal->addWidget(liste_, 1);
    principal->addWidget(PanelInfo, 1);
    auto* boutons = new QHBoxLayout;
    BValide = Bouton("BValide", "Points");
    BAvert = Bouton("BAvert", "Points + &Av.");
    BPenalite = Bouton("BPenalite", "Points - &Pén.");
    BZero = Bouton("BZero", "&Zéro");
    BFerme = Bouton("BFerme", "&Fermer");
    // Qt makes the push buttons of a dialog answer Enter by default. It is turned off for these
    // five because Enter in the fields and the list goes through eventFilter.
    for (QPushButton* b : {BValide, BAvert, BPenalite, BZero, BFerme}) {
        b->setAutoDefault(false);
        boutons->addWidget(b);
    }
    principal->addLayout(boutons);
    connect(BValide, &QPushButton::clicked, this, &TEfRecherche::BValideClick);
    connect(BAvert, &QPushButton::clicked, this, &TEfRecherche::BAvertClick);
    connect(BPenalite, &QPushButton::clicked, this, &TEfRecherche::BPenaliteClick);
    connect(BZero, &QPushButton::clicked, this, &TEfRecherche::BZeroClick);
    connect(BFerme, &QPushButton::clicked, this, &TEfRecherche::Ferme);
    connect(BEffacer, &QPushButton::clicked, this, [this] { BEffacerClick(); });
    // Emitted when the current row changes by mouse, by arrow or by setCurrentRow in Montre. An
    // empty list gets no current row and emits nothing there, which is why the searches also call
    // ListClick themselves.
    connect(liste_, &QListWidget::currentRowChanged, this, [this] { ListClick(); });
    connect(liste_, &QListWidget::itemDoubleClicked, this, [this] { ListDblClick(); });
    SaisieMot->installEventFilter(this);
    SaisieSTop->installEventFilter(this);

    // The information panel shows until the window has been placed once. The window comes back
    // where it was left, with its height; the first time, centred on its screen.
    const bool premiere = !c_.place || c_.place().haut == plateforme::qt::kPlaceParDefaut;
    // The list takes the panel's place once there is a saved frame. With no c_.place to ask, each
    // opening counts as the first.
    PanelInfo->setVisible(premiere);
    liste_->setVisible(!premiere);
    plateforme::qt::MetALaPlace(this, plateforme::qt::PlaceFenetre{});
    if (c_.place && c_.gardePlace) GardePlace(this, c_.place, c_.gardePlace, plateforme::qt::TailleGardee::Hauteur);
}

TEfRecherche::~TEfRecherche() {
    // Destroyed without being closed: the placement counts still go back.
    if (gOuverte == this) {
        c_.recherches->RendComptes(comptes_);
        gOuverte = nullptr;
    }
}

// Table and Coup are read from the rules at each call, not stored: after an entry has moved the
// selection, the title and the next search follow the new cell.
int TEfRecherche::Table() const { return c_.feuille->arbitrage().tableCourante; }
int TEfRecherche::Coup() const { return c_.feuille->arbitrage().Coup(); }

// Number 1 plays the first attention sound, any other number the second. The searches use 1 for
// "nothing found" or a refused key, and 2 for a search without a result to count.
void TEfRecherche::Son(int numero) const {
    plateforme::qt::Sons().Joue(numero == 1 ? plateforme::qt::kSonAttention1 : plateforme::qt::kSonAttention2,
                                c_.silencieux);
}

// The format takes the move as %1 and the table's label as %2. Moves count from 0 in the rules, so
// move 4 is shown as 5. The table is held within the array, and strnlen stops at the label's size
// when no null ends it.
QString TEfRecherche::TitreDe(const char* format) const {
    const Joueur& j = c_.partie->tables[std::clamp(Table(), 0, kNbTables - 1)];
    return QString::fromUtf8(format).arg(Coup() + 1).arg(DepuisCp1252(std::string(j.libelleTable, strnlen(j.libelleTable, sizeof j.libelleTable))));
}

// The first change typed in a field swaps the information panel for the list. Once the panel is
// hidden this does nothing, so the change handlers may call it each time.
void TEfRecherche::CacheInfo() {
    if (PanelInfo->isVisible()) {
        PanelInfo->hide();
        liste_->show();
    }
}

// The score of the selected line, or -1 when no line is selected or the line stands for no
// solution (negative slot). A slot is an index into the engine's listeAnnexe, not a row: the two
// may differ.
int TEfRecherche::ScoreSelection() const {
    const int i = liste_->currentRow();
    if (i < 0 || size_t(i) >= contenu_.slots.size() || contenu_.slots[size_t(i)] < 0) return -1;
    return c_.recherches->MoteurDuJeu().listeAnnexe[contenu_.slots[size_t(i)]].score;
}

// Shows the result of a search or the move's own list. lignes and slots run in parallel, a line's
// slot leading back to its solution in listeAnnexe. contenu_ is replaced before the list is
// touched, since selecting the first line calls ListClick, which reads the new slots.
void TEfRecherche::Montre(const EntreeListe& e) {
    contenu_ = c_.recherches->ListeDeReclamation(Coup(), e);
    liste_->clear();
    for (size_t i = 0; i < contenu_.lignes.size(); ++i) {
        auto* it = new QListWidgetItem(DepuisCp1252(contenu_.lignes[i]));
        const int s = contenu_.slots[i];
        // Only a slot marked false in valides_ makes a line invalid. A line without a solution,
        // the move's own list, or a slot beyond valides_ counts as valid; with valides_ empty, as
        // F2 leaves it, every line is valid.
        const bool valide = s < 0 || e.listeDuCoup || size_t(s) >= valides_.size() || valides_[size_t(s)];
        it->setData(Qt::UserRole + 1, valide);
        it->setData(Qt::UserRole + 2, s >= 0 ? c_.recherches->MoteurDuJeu().listeAnnexe[s].masqueJoker : 0u);
        liste_->addItem(it);
    }
    Label1->setText(QString::fromStdString(contenu_.compte));
    Label1->setVisible(contenu_.compteVisible);
    if (liste_->count() > 0) liste_->setCurrentRow(0);
    if (contenu_.slots.size() > 0 && contenu_.slots[0] >= 0 && c_.encadre) c_.encadre(c_.recherches->MoteurDuJeu().listeAnnexe[0]);
}

// Puts the selected score in the captions: 74 gives "74 pts", "74 pts + Av." and "74 pts - Pén.".
// Without a score above 0 the captions go back to plain text and the three buttons are disabled.
// BZero isn't touched, since zero needs no solution.
void TEfRecherche::ListClick() {
    const int score = ScoreSelection();
    const int i = liste_->currentRow();
    const bool valide = i >= 0 && liste_->item(i)->data(Qt::UserRole + 1).toBool();
    if (score > 0) {
        if (c_.encadre) c_.encadre(c_.recherches->MoteurDuJeu().listeAnnexe[contenu_.slots[size_t(i)]]);
        BValide->setText(QString("%1 pts").arg(score));
        BAvert->setText(QString("%1 pts + &Av.").arg(score));
        BPenalite->setText(QString("%1 pts - &Pén.").arg(score));
        // F2 doesn't judge validity, so any scored line may be given; F12 enables the three
        // buttons only on a line found valid.
        for (QPushButton* b : {BValide, BAvert, BPenalite}) b->setEnabled(type_ == TypeRecherche::Selective || valide);
    } else {
        BValide->setText("Points");
        BAvert->setText("Points + &Av.");
        BPenalite->setText("Points - &Pén.");
        for (QPushButton* b : {BValide, BAvert, BPenalite}) b->setEnabled(false);
    }
}

// In F12 a double click on an invalid line offers zero in place of its points, with Cancel as the
// default answer. In the other cases it acts as BValide.
void TEfRecherche::ListDblClick() {
    const int i = liste_->currentRow();
    if (type_ == TypeRecherche::Complete && i >= 0 && !liste_->item(i)->data(Qt::UserRole + 1).toBool()) {
        if (plateforme::qt::BoiteMessage(this, "Voulez-vous mettre ZÉRO au joueur ?", "Solution invalide",
                                         plateforme::qt::IconeMessage::Question, QMessageBox::Ok | QMessageBox::Cancel,
                                         QMessageBox::Cancel) == QMessageBox::Ok)
            BZeroClick();
        return;
    }
    BValideClick();
}

// Moves the selection by pas lines and stops at the ends: -1 on row 0 stays on row 0. With clic
// false the list's signals are held back, so ListClick doesn't run and the captions stay as they
// are; the move is framed on the board either way.
void TEfRecherche::DeplaceListe(int pas, bool clic) {
    const int n = liste_->count();
    if (n == 0) return;
    const int i = std::clamp(liste_->currentRow() + pas, 0, n - 1);
    const bool bloque = !clic;
    if (bloque) liste_->blockSignals(true);
    liste_->setCurrentRow(i);
    if (bloque) liste_->blockSignals(false);
    const int s = contenu_.slots[size_t(i)];
    if (s >= 0 && c_.encadre) c_.encadre(c_.recherches->MoteurDuJeu().listeAnnexe[s]);
}

// Clears the table's entry for this move before a new decision. The warnings are counted again
// after the erasure, as the entry erased may have carried one; the cell is selected last.
void TEfRecherche::EffaceSaisieTable(bool effaceDecision) {
    const int t = Table(), m = Coup();
    c_.recherches->EffaceSaisie(t, m, effaceDecision, modifConfirmee_);
    Arbitrage& a = c_.feuille->arbitrage();
    a.RecompteAvertissements(t);
    a.SelectionneCellule(t, m);  // the current cell's editor starts empty
}

// The one path of every decision: erase, replay the keys in the sheet, then ApresDon. The window
// is still open and its line still selected while the keys are handled, so
// ScoreSelectionRechercheFenetre can answer. ApresDon comes last because it closes the window or
// refills the list.
void TEfRecherche::Donne(const std::vector<int>& touches) {
    EffaceSaisieTable(true);
    for (int k : touches) c_.feuille->ToucheSimulee(k);
    ApresDon();
}

// A lone line that starts with a space is given as zero instead of points. An empty list gives
// nothing and leaves the entry in place, since Donne isn't reached.
void TEfRecherche::BValideClick() {
    if (liste_->count() == 1 && liste_->item(0)->text().startsWith(' ')) return BZeroClick();
    if (liste_->count() == 0) return;
    Donne({kToucheEntree});
}
void TEfRecherche::BAvertClick() { Donne({'A', kToucheEntree}); }
void TEfRecherche::BPenaliteClick() { Donne({'P', kToucheEntree}); }
// The digit alone is sent, without the Enter that ends the other decisions.
void TEfRecherche::BZeroClick() { Donne({'0'}); }

// close() runs closeEvent first, so the counts are back and gOuverte is null by the time the
// owner's fermeture is called.
void TEfRecherche::Ferme() {
    close();
    if (c_.fermeture) c_.fermeture();
}

// QDialog::closeEvent itself calls reject() on a visible dialog. The flag set by closeEvent sends
// that call to the base class; without it Ferme would call close again from inside the close.
void TEfRecherche::reject() {
    // Escape on a button or the list: the close path of Escape in the boxes (place, frame).
    if (fermetureEnCours_) return QDialog::reject();
    Ferme();
}

void TEfRecherche::showEvent(QShowEvent* e) {
    // The designed size, widened or heightened to what the texts need with the fonts found here
    // (once every control is in: the F2 window adds its reference field after this class).
    setFixedWidth(std::max(448, minimumSizeHint().width()));
    setMinimumHeight(std::max(280, minimumSizeHint().height()));
    QDialog::showEvent(e);
}

// Saves the check box, gives the counts back and clears gOuverte, so the destructor that follows
// doesn't give them back a second time. The flag must cover the base call, which comes back
// through reject.
void TEfRecherche::closeEvent(QCloseEvent* e) {
    fermetureEnCours_ = true;
    // Looked up by name because only F2 creates this box; in F12 the search returns null and no
    // setting is written.
    if (auto* f = findChild<QCheckBox*>("CheckFermeAuto"); f != nullptr && c_.gardeFermeture) c_.gardeFermeture(f->isChecked());
    c_.recherches->RendComptes(comptes_);
    if (gOuverte == this) gOuverte = nullptr;
    QDialog::closeEvent(e);
    fermetureEnCours_ = false;
}

// Keys common to the word and score fields; true means the key is used up and the field must not
// see it. The arrows walk the list rather than move the caret, and Enter gives the selected line.
bool TEfRecherche::ToucheCommune(QKeyEvent* e, QLineEdit* champ, bool clic) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: BValideClick(); return true;
    case Qt::Key_Escape: Ferme(); return true;
    case Qt::Key_Backspace: {
        // The last character goes, wherever the caret stands.
        QString s = champ->text();
        if (!s.isEmpty()) s.chop(1);
        // setText emits textChanged, so the shortened text is searched at once; emptying the field
        // goes to the handler's empty case.
        champ->setText(s);
        return true;
    }
    case Qt::Key_Left:
    case Qt::Key_Up: DeplaceListe(-1, clic); return true;
    case Qt::Key_Right:
    case Qt::Key_Down: DeplaceListe(1, clic); return true;
    default: return false;
    }
}

// Plain letters are put in capitals at the end of the word, wherever the caret is. The accented
// letters listed are left to the field, which inserts them as typed. Other characters sound and
// are dropped, while keys without text go on to Qt.
bool TEfRecherche::ToucheMot(QKeyEvent* e) {
    const QString t = e->text().toUpper();
    if (ToucheCommune(e, SaisieMot, true)) return true;
    if (t.size() == 1 && t[0] >= 'A' && t[0] <= 'Z') {
        SaisieMot->setText(SaisieMot->text() + t);
        return true;
    }
    if (t.size() == 1 && QString::fromUtf8("çÇäÄåÅéÉöÖüÜñÑáÁâÂàÀãÃêÊëËèÈíÍîÎïÏìÌóÓôÔòÒúÚûÛùÙæÆœŒ").contains(e->text())) return false;
    if (!t.isEmpty()) Son(1);
    return !t.isEmpty();
}

// Digits are left to the field, except a leading 0, which is dropped: 105 can be typed, 05 becomes
// 5. The field holds four characters, so toInt in the change handlers stays far from overflow.
bool TEfRecherche::ToucheSTop(QKeyEvent* e) {
    const QString t = e->text();
    if (ToucheCommune(e, SaisieSTop, false)) return true;
    if (t == "0" && SaisieSTop->text().isEmpty()) return true;
    if (t.size() == 1 && t[0].isDigit()) return false;
    if (!t.isEmpty()) Son(1);
    return !t.isEmpty();
}

// Returning true keeps the key from the control. On the list, A, P and Z decide at once; arrows
// aren't taken, so the list moves by itself and currentRowChanged calls ListClick.
bool TEfRecherche::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (o == SaisieMot) return ToucheMot(k);
        if (o == SaisieSTop) return ToucheSTop(k);
        if (o == liste_) {
            const QString t = k->text().toUpper();
            if (t == "A") BAvertClick();
            else if (t == "P") BPenaliteClick();
            else if (t == "Z") BZeroClick();
            else if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                if (liste_->count() > 0) BValideClick();
            } else if (k->key() == Qt::Key_Escape) Ferme();
            else return false;
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// ------------------------------------------------------------------------------------------

TEf2::TEf2(const ContexteFenetreRecherche& c, QWidget* parent) : TEfRecherche(c, TypeRecherche::Selective, "F2", parent) {
    setWindowTitle("Recherche sélective");
    SaisieRef = new QLineEdit;
    SaisieRef->setObjectName("SaisieRef");
    SaisieRef->setMaxLength(3);
    SaisieRef->setFixedWidth(50);
    // The base class installs the filter on its own two fields only; without this one ToucheRef
    // would get no key.
    SaisieRef->installEventFilter(this);
    TextRef = Etiquette("TextRef", "Références ");
    SaisieSTop->setToolTip("0 pour avoir la liste des mots de la grille");
    SaisieRef->setToolTip("0 pour avoir la liste des mots de la grille");
    BJuste = Bouton("BJuste", "inconnu");
    // Alt+J is the word field's own key: the label only shows its letter underlined.
    LabelJuste = Etiquette("LabelJuste", "<u>J</u>uste le mot -&gt;");
    LabelJuste->setTextFormat(Qt::RichText);
    BInverse = Bouton("BInverse", "&Inverse les\nréférences");
    CheckFermeAuto = new QCheckBox("Fermer F2 automatiquement après chaque &saisie");
    CheckFermeAuto->setObjectName("CheckFermeAuto");
    CheckFermeAuto->setChecked(c_.fermetureAuto);
    auto* g = new QGridLayout(panneau_);
    g->addWidget(TextMot, 0, 0);
    g->addWidget(SaisieMot, 0, 1);
    g->addWidget(LabelJuste, 0, 2);
    g->addWidget(BJuste, 0, 3);
    g->addWidget(TextSTop, 1, 0);
    g->addWidget(SaisieSTop, 1, 1);
    g->addWidget(TextRef, 1, 2);
    g->addWidget(SaisieRef, 1, 3);
    g->addWidget(BInverse, 2, 2);
    g->addWidget(BEffacer, 2, 3);
    static_cast<QVBoxLayout*>(layout())->addWidget(CheckFermeAuto);
    // The reference field is usable only once coupCourant is above 1. BEffacerClick applies the
    // same test when it enables the fields again, so the two must agree.
    const bool refPossible = c_.partie->coupCourant > 1;
    TextRef->setEnabled(refPossible);
    SaisieRef->setEnabled(refPossible);
    // Only the word and score fields are followed by signal. The reference changes through
    // ToucheRef and BInverseClick, which call SaisieRefChange themselves.
    connect(SaisieMot, &QLineEdit::textChanged, this, [this] { SaisieMotChange(); });
    connect(SaisieSTop, &QLineEdit::textChanged, this, [this] { SaisieSTopChange(); });
    connect(BJuste, &QPushButton::clicked, this, &TEf2::BJusteClick);
    connect(BInverse, &QPushButton::clicked, this, &TEf2::BInverseClick);
    Titre();
    BEffacerClick();
}

void TEf2::Titre() { setWindowTitle(TitreDe("Recherche sélective pour le coup n° %1, table %2")); }

// +, = and } ask for the exact word from the keyboard. Alt+J does so only while its label is
// visible, that is for a known word, but is used up in both cases. The rest goes to the common
// handling.
bool TEf2::ToucheMot(QKeyEvent* e) {
    const QString t = e->text();
    if (t == "+" || t == "=" || t == "}") {
        BJusteClick();
        return true;
    }
    if ((e->modifiers() & Qt::AltModifier) && e->key() == Qt::Key_J) {
        if (LabelJuste->isVisible()) BJusteClick();
        return true;
    }
    return TEfRecherche::ToucheMot(e);
}

bool TEf2::eventFilter(QObject* o, QEvent* e) {
    if (o == SaisieRef && e->type() == QEvent::KeyPress) return ToucheRef(static_cast<QKeyEvent*>(e));
    return TEfRecherche::eventFilter(o, e);
}

// The reference kept in requete_ is the real value and the field only mirrors it: each character
// is submitted to it, then its text is written back. A single character is therefore used up
// whether accepted or not.
bool TEf2::ToucheRef(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Here Enter runs the search on the reference as it stands; in the other two fields it
        // gives the selected line.
        requete_.referenceDonnee = true;
        critere_ = 2;
        Lance();
        return true;
    case Qt::Key_Escape: Ferme(); return true;
    case Qt::Key_Backspace:
        requete_.reference.RetourArriere();
        Son(1);
        occupe_ = true;
        SaisieRef->setText(QString::fromStdString(requete_.reference.texte));
        occupe_ = false;
        SaisieRefChange();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up: DeplaceListe(-1, true); return true;
    case Qt::Key_Right:
    case Qt::Key_Down: DeplaceListe(1, true); return true;
    default: break;
    }
    const QString t = e->text().toUpper();
    if (t.size() != 1) return false;
    // The enum is written with its namespace because this method, of the same name, hides it
    // inside the class. A character outside Latin-1 arrives as 0.
    const zozodurad::ToucheRef r = requete_.reference.Touche(char(t[0].toLatin1()));
    if (r == zozodurad::ToucheRef::Refusee) Son(1);
    if (r == zozodurad::ToucheRef::Acceptee) {
        occupe_ = true;
        SaisieRef->setText(QString::fromStdString(requete_.reference.texte));
        occupe_ = false;
        SaisieRefChange();
    }
    return true;
}

// Runs requete_ for the current move and shows the answer. A negative count and a count of 0 have
// different sounds, and the count goes on to the list as it is. Callers set the request's fields
// before calling.
void TEf2::Lance() {
    requete_.mot = plateforme::qt::VersCp1252(SaisieMot->text());
    const int32_t nb = c_.recherches->RechercheSelective(Coup(), requete_);
    if (nb < 0) Son(2);
    else if (nb == 0) Son(1);
    EntreeListe e;
    e.nbTrouves = nb;
    e.scoreCible = requete_.scoreCible;
    // The red flag follows the criterion in use: the score's flag when a target is set, else the
    // word's.
    e.champRouge = requete_.scoreCible >= 0 ? rougeSTop_ : rougeMot_;
    listeDuCoup_ = false;
    valides_.clear();
    Montre(e);
    ListClick();
}

// Searches at each letter. The word excludes the other criteria, so their fields are hidden and
// their part of the request reset; emptying the word brings everything back through BEffacerClick.
void TEf2::SaisieMotChange() {
    if (occupe_) return;
    CacheInfo();
    const QString s = SaisieMot->text();
    if (s.isEmpty()) {
        BEffacerClick();
        return;
    }
    for (QWidget* w : {static_cast<QWidget*>(SaisieSTop), static_cast<QWidget*>(SaisieRef), static_cast<QWidget*>(BInverse)}) w->hide();
    TextSTop->setEnabled(false);
    TextRef->setEnabled(false);
    requete_.scoreCible = -1;
    requete_.referenceDonnee = false;
    std::string mot = plateforme::qt::VersCp1252(s);
    // The graph is asked about the word without accents. The field holds at most 21 characters:
    // even with two letters for each, that makes 43 bytes with the final null.
    char plie[64] = {};
    caracteres::RetireAccent(mot.c_str(), plie);
    const bool connu = c_.graphe && graphe::MotExistant(plie, c_.graphe, c_.graphe);
    rougeMot_ = !connu;
    Couleur(SaisieMot, !connu);
    // The word is padded on the left to 10 characters: CHAT is shown after six spaces.
    BJuste->setText(connu ? QString("%1").arg(s, 10) : "    inconnu");
    BJuste->setEnabled(connu);
    LabelJuste->setVisible(connu);
    BJuste->show();
    // Each change of the word goes back to the wide search, so an exact-word request made by
    // BJusteClick lasts until the next letter.
    requete_.justeLeMot = false;
    // critere_ remembers the field in use: 0 word, 1 score, 2 reference. The search doesn't read
    // it; BEffacerClick uses it to put the keyboard back in that field.
    critere_ = 0;
    Lance();
    SaisieMot->setFocus();
}

void TEf2::BJusteClick() {
    requete_.justeLeMot = true;
    critere_ = 0;
    Lance();
}

void TEf2::SaisieSTopChange() {
    if (occupe_) return;
    CacheInfo();
    const QString s = SaisieSTop->text();
    if (s.isEmpty()) {
        BEffacerClick();
        return;
    }
    const int v = s.toInt();
    for (QWidget* w : {static_cast<QWidget*>(SaisieMot), static_cast<QWidget*>(SaisieRef), static_cast<QWidget*>(BInverse),
                       static_cast<QWidget*>(BJuste), static_cast<QWidget*>(LabelJuste)})
        w->hide();
    TextMot->setEnabled(false);
    TextRef->setEnabled(false);
    // Without occupe_, clearing the word would run SaisieMotChange on an empty text, and its
    // BEffacerClick would wipe the score being typed.
    occupe_ = true;
    SaisieMot->clear();
    occupe_ = false;
    // A score no solution of the move can give is turned red without a search. The list and
    // contenu_ are emptied together, since rows are used as indexes into the slots.
    const bool atteint = ScoreAtteignable(c_.recherches->MoteurDuJeu(), Coup(), v);
    rougeSTop_ = !atteint;
    Couleur(SaisieSTop, !atteint);
    if (!atteint) {
        liste_->clear();
        contenu_ = {};
        Label1->hide();
    } else {
        requete_.scoreCible = v;
        requete_.justeLeMot = false;
        requete_.referenceDonnee = false;
        critere_ = 1;
        Lance();
    }
    ListClick();
}

// The reference excludes the word and the score in the same way. It is searched even while partly
// typed; the inversion button shows only once the reference is complete.
void TEf2::SaisieRefChange() {
    CacheInfo();
    if (requete_.reference.texte.empty()) {
        BEffacerClick();
        return;
    }
    for (QWidget* w : {static_cast<QWidget*>(SaisieMot), static_cast<QWidget*>(SaisieSTop), static_cast<QWidget*>(BJuste),
                       static_cast<QWidget*>(LabelJuste)})
        w->hide();
    TextMot->setEnabled(false);
    TextSTop->setEnabled(false);
    occupe_ = true;
    SaisieMot->clear();
    occupe_ = false;
    requete_.scoreCible = -1;
    requete_.justeLeMot = false;
    BInverse->setVisible(requete_.reference.Complete());
    requete_.referenceDonnee = true;
    critere_ = 2;
    Lance();
    SaisieRef->setFocus();
}

void TEf2::BInverseClick() {
    requete_.reference.Inverse();
    occupe_ = true;
    SaisieRef->setText(QString::fromStdString(requete_.reference.texte));
    occupe_ = false;
    SaisieRefChange();
}

// Back to the move's own list with a fresh request. occupe_ covers the three clears because the
// change handlers call this method when they find their field empty. The controls hidden by a
// criterion are shown again, and the keyboard returns to the field last used.
void TEf2::BEffacerClick() {
    occupe_ = true;
    Label1->hide();
    requete_ = RequeteSelective{};
    SaisieMot->clear();
    SaisieSTop->clear();
    SaisieRef->clear();
    occupe_ = false;
    BJuste->setText("inconnu");
    BJuste->setEnabled(false);
    BJuste->show();
    LabelJuste->hide();
    listeDuCoup_ = true;
    valides_.clear();
    EntreeListe e;
    e.listeDuCoup = true;
    Montre(e);
    ListClick();
    for (QWidget* w : {static_cast<QWidget*>(SaisieMot), static_cast<QWidget*>(SaisieSTop), static_cast<QWidget*>(SaisieRef),
                       static_cast<QWidget*>(TextMot), static_cast<QWidget*>(TextSTop), static_cast<QWidget*>(TextRef)})
        w->show();
    TextMot->setEnabled(true);
    TextSTop->setEnabled(true);
    TextRef->setEnabled(c_.partie->coupCourant > 1);
    SaisieRef->setEnabled(c_.partie->coupCourant > 1);
    BInverse->hide();
    (critere_ == 1 ? SaisieSTop : critere_ == 2 ? SaisieRef : SaisieMot)->setFocus();
}

// The entry may have moved the sheet to another table, so the title is read again first. The
// window then closes if the box is ticked, else is cleared for the next entry.
void TEf2::ApresDon() {
    Titre();
    if (CheckFermeAuto->isChecked()) Ferme();
    else BEffacerClick();
}

// ------------------------------------------------------------------------------------------

TEf12::TEf12(const ContexteFenetreRecherche& c, QWidget* parent)
    : TEfRecherche(c, TypeRecherche::Complete, "F12", parent) {
    SaisieSTop->setToolTip("0 pour avoir la liste des mots de la grille");
    auto* g = new QGridLayout(panneau_);
    g->addWidget(TextMot, 0, 0);
    g->addWidget(SaisieMot, 0, 1, 1, 3);
    g->addWidget(TextSTop, 1, 0);
    g->addWidget(SaisieSTop, 1, 1);
    g->addWidget(Etiquette("TextSens", "Sens"), 2, 0);
    const char* noms[3] = {"SpeedButtonHorizontal", "SpeedButtonVertical", "SpeedButtonLesDeux"};
    const char* textes[3] = {"&Horizontal", "&Vertical", "Les &deux"};
    // The index serves as the FiltreSens value, here and where the bold button is chosen: the
    // order of names and captions must follow that enum.
    for (int i = 0; i < 3; ++i) {
        boutonsSens_[i] = Bouton(noms[i], textes[i]);
        boutonsSens_[i]->setAutoDefault(false);
        g->addWidget(boutonsSens_[i], 2, 1 + i);
        connect(boutonsSens_[i], &QPushButton::clicked, this, [this, i] { ChoisitSens(FiltreSens(i)); });
    }
    g->addWidget(BEffacer, 1, 3);
    connect(SaisieMot, &QLineEdit::textChanged, this, [this] { SaisieMotChange(); });
    connect(SaisieSTop, &QLineEdit::textChanged, this, [this] { SaisieSTopChange(); });
    Titre();
    BEffacerClick();
}

void TEf12::Titre() { setWindowTitle(TitreDe("Recherche complète pour le coup n° %1, table %2")); }

// A single direction needs a known word; "Les deux" is accepted without one. A refusal comes
// before any change, so the filter and the bold button stay as they were. The chosen direction
// holds for the next searches until BEffacerClick.
void TEf12::ChoisitSens(FiltreSens s) {
    if (s == sens_) return;
    if (s != FiltreSens::LesDeux && (SaisieMot->text().isEmpty() || rougeMot_)) {
        plateforme::qt::BoiteMessage(this,
                                     QString("Vous devez d'abord saisir un Mot valide\navant de pouvoir filtrer dans le sens %1.")
                                         .arg(s == FiltreSens::Horizontal ? "horizontal" : "vertical"),
                                     windowTitle(), plateforme::qt::IconeMessage::Avertissement);
        return;
    }
    sens_ = s;
    for (int i = 0; i < 3; ++i) {
        QFont f = boutonsSens_[i]->font();
        f.setBold(i == int(s));
        boutonsSens_[i]->setFont(f);
    }
    Lance();
}

// Builds the request afresh from both fields and the direction, so word and score combine, where
// F2 keeps one criterion at a time. An empty score field becomes -1, no target.
void TEf12::Lance() {
    RequeteComplete q;
    const std::string mot = plateforme::qt::VersCp1252(SaisieMot->text());
    std::snprintf(q.mot, sizeof q.mot, "%s", mot.c_str());
    q.scoreCible = SaisieSTop->text().isEmpty() ? -1 : SaisieSTop->text().toInt();
    q.sens = sens_;
    resultat_ = ResultatComplet{};
    c_.recherches->RechercheComplete(Coup(), q, resultat_);
    if (mot.empty()) Son(2);
    else if (c_.recherches->MoteurDuJeu().nbListeAnnexe == 0) Son(1);
    valides_.assign(kNbSolutionsCoup, true);
    // The verdicts are copied by slot, the index Montre uses to colour each line.
    for (int i = 0; i < kNbSolutionsCoup; ++i) valides_[size_t(i)] = resultat_.validites[size_t(i)].valide;
    EntreeListe e;
    e.type = TypeRecherche::Complete;
    e.nbTrouves = mot.empty() ? -1 : resultat_.nbTrouves;
    e.scoreCible = q.scoreCible;
    e.champRouge = rougeMot_;
    e.motSaisi = !mot.empty();
    listeDuCoup_ = false;
    // Without a word there is no verdict to show: emptying valides_ makes Montre treat all lines
    // as valid.
    if (!e.motSaisi) valides_.clear();
    Montre(e);
    ListClick();
}

void TEf12::SaisieMotChange() {
    if (occupe_) return;
    CacheInfo();
    const QString s = SaisieMot->text();
    if (s.isEmpty()) {
        if (SaisieSTop->text().isEmpty()) BEffacerClick();
        return;
    }
    const std::string mot = plateforme::qt::VersCp1252(s);
    char plie[64] = {};
    caracteres::RetireAccent(mot.c_str(), plie);
    rougeMot_ = !(c_.graphe && graphe::MotExistant(plie, c_.graphe, c_.graphe));
    Couleur(SaisieMot, rougeMot_);
    critere_ = 0;
    Lance();
    SaisieMot->setFocus();
}

// With the score emptied, a word still present is searched again without a target; with both
// fields empty the move's list returns. A score out of reach empties the list and, through
// ListClick, disables the buttons.
void TEf12::SaisieSTopChange() {
    if (occupe_) return;
    CacheInfo();
    const QString s = SaisieSTop->text();
    if (s.isEmpty()) {
        if (!SaisieMot->text().isEmpty()) Lance();
        else BEffacerClick();
        return;
    }
    const bool atteint = ScoreAtteignable(c_.recherches->MoteurDuJeu(), Coup(), s.toInt());
    Couleur(SaisieSTop, !atteint);
    critere_ = 1;
    if (!atteint) {
        liste_->clear();
        contenu_ = {};
        Label1->hide();
        ListClick();
        return;
    }
    Lance();
}

// Clears both fields under occupe_, as their handlers would otherwise come back here, and shows
// the move's own list with every line valid.
void TEf12::BEffacerClick() {
    occupe_ = true;
    Label1->hide();
    SaisieMot->clear();
    SaisieSTop->clear();
    occupe_ = false;
    rougeMot_ = false;
    listeDuCoup_ = true;
    valides_.clear();
    EntreeListe e;
    e.type = TypeRecherche::Complete;
    e.listeDuCoup = true;
    Montre(e);
    ListClick();
    sens_ = FiltreSens::Horizontal;  // so that the next line selects "Les deux"
    sens_ = FiltreSens::LesDeux;
    // The bold button is set here rather than through ChoisitSens, which would start a search at
    // its end.
    for (int i = 0; i < 3; ++i) {
        QFont f = boutonsSens_[i]->font();
        f.setBold(i == int(FiltreSens::LesDeux));
        boutonsSens_[i]->setFont(f);
    }
    (critere_ == 1 ? SaisieSTop : SaisieMot)->setFocus();
}

// Unlike F2, this window closes after each decision given.
void TEf12::ApresDon() {
    Titre();
    Ferme();
}

// ------------------------------------------------------------------------------------------

bool RechercheOuverteFenetre() { return TEfRecherche::Ouverte() != nullptr; }

// -1 means no window open or no solution selected; a score of 0 is a real score.
int ScoreSelectionRechercheFenetre() {
    const TEfRecherche* f = TEfRecherche::Ouverte();
    return f ? f->ScoreSelection() : -1;
}

// True when a window was open and has been told to close, false when there was none.
bool FermeRechercheFenetre() {
    TEfRecherche* f = TEfRecherche::Ouverte();
    if (!f) return false;
    f->FermeSysteme();
    return true;
}

// Opens F2 or F12 and returns only when it is closed again. False means nothing was opened: no
// sheet or a disabled one, a search already open, or a refused confirmation. True says nothing
// about whether points were given.
bool OuvreRecherche(const ContexteFenetreRecherche& c, bool complete, QWidget* parent) {
    if (!c.feuille || !c.feuille->isEnabled() || TEfRecherche::Ouverte()) return false;
    // A closed move is changed only once the arbiter has said so.
    Arbitrage& a = c.feuille->arbitrage();
    const Partie& p = *c.partie;
    const int m = a.Coup(), L = a.DernierJoue();
    // Asks only for a fresh entry on a move whose points are complete, and not for the last move
    // played while the game goes on. With move 12 the last one, a complete move 7 asks; move 12
    // asks only once the game is over.
    if (a.saisieFraiche && !a.modificationConfirmee && p.coups[m].pointsComplets && ((m == L && p.finPartie) || m != L)) {
        if (c.confirmation) {
            plateforme::qt::Sons().Joue(plateforme::qt::kSonAttention1, c.silencieux);
            const bool oui = plateforme::qt::BoiteMessage(parent, "L'arbitrage de ce coup est terminé. Voulez-vous vraiment modifier ce score ?",
                                                          "Modification !", plateforme::qt::IconeMessage::Question,
                                                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
            // The answer is stored in the rules before the window is built, since its constructor
            // copies the flag. With the confirmation setting off, the flag is set without a
            // question.
            a.modificationConfirmee = oui;
            if (!oui) return false;
        } else {
            a.modificationConfirmee = true;
        }
    }
    if (complete) {
        // The window lives on the stack: exec blocks until the close, and the destructor runs
        // before the sheet is refreshed.
        TEf12 f(c, parent);
        f.exec();
    } else {
        TEf2 f(c, parent);
        f.exec();
    }
    c.feuille->Rafraichit();
    return true;
}

}  // namespace zozodurad
