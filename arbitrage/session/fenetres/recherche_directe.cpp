/*
 * Searches a draw of letters and shows the words found in three columns, with extra panels for
 * short words or no result. The model recherche_ does the searching and keeps the lists; the
 * dialog feeds it the draw in capitals as Cp1252, and Affiche copies its lists and labels to the
 * widgets. Keys typed in the draw field pass through eventFilter, where the model accepts or
 * refuses them. Buttons and choices in the combo box go through Cherche. Selecting a word looks up
 * its first definition line.
 */
#include "arbitrage/session/fenetres/recherche_directe.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "arbitrage/session/fenetres/controles.h"
#include "arbitrage/session/fenetres/definitions.h"
#include "arbitrage/session/fenetres/listes.h"
#include "arbitrage/session/fenetres/vue_arbitre.h"
#include "outils/fenetres/ligne_definition.h"
#include "plateforme/fichiers.h"
#include "plateforme/qt/enregistrement.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/textes.h"

namespace zozodurad::fenetres {

using controles::Bouton;
using controles::Label;
using controles::Liste;
using controles::kBleuCiel;

// recherche_ receives the word graph and the game's list type at construction. The end of the
// constructor already runs a search, so all widgets, the model's services and the proposed draws
// have to be in place before it.
TSept::TSept(VueArbitre& arbitre)
    : QDialog(&arbitre.Fenetre()), arbitre_(arbitre), recherche_(arbitre.Session().ListeDeMots().Graphe(), arbitre.Session().PartieEnCours().typeListe) {
    setObjectName("Sept");
    setWindowTitle("Recherche directe sur un tirage");
    setStyleSheet(QString("QDialog { background: %1; }").arg(kBleuCiel));
    auto* l = new QVBoxLayout(this);
    auto* h = new QHBoxLayout;
    h->addWidget(Label(this, "Label2", "Choisissez un tirage connu ou saisissez-en un :"));
    septEdit = new QComboBox(this);
    septEdit->setObjectName("SeptEdit");
    septEdit->setEditable(true);
    septEdit->setMaxVisibleItems(36);
    h->addWidget(septEdit);
    labelTirage = Label(this, "LabelTirage", "Tirage : ");
    labelTirage->setStyleSheet("font: bold 16px Arial;");
    h->addWidget(labelTirage);
    bEnreg = Bouton(this, "BEnreg", "&Enregistre");
    bFerme = Bouton(this, "BFerme", "&Ferme");
    h->addWidget(bEnreg);
    h->addWidget(bFerme);
    l->addLayout(h);
    l->addWidget(Label(this, "Label3", "( La touche «Entrée» valide les 3 fenêtres )"));
    auto* p1 = new QWidget(this);
    p1->setObjectName("Panel1");
    auto* g = new QGridLayout(p1);
    // Builds one column of the grid: button in row 0, label in row 1, list in row 2. The widget
    // pointers are taken by reference so that the call sets the dialog's own members; colonne(1,
    // ...) fills bPlus1, labelPlus1 and listPlus1.
    auto colonne = [&](int c, QPushButton*& b, const char* nomB, const char* texte, QLabel*& lab, const char* nomL,
                       QListWidget*& liste, const char* nomListe, const char* fond) {
        b = Bouton(p1, nomB, texte);
        lab = Label(p1, nomL, "");
        liste = Liste(p1, nomListe);
        liste->setStyleSheet(StyleListeTirageDirect(fond));
        g->addWidget(b, 0, c);
        g->addWidget(lab, 1, c);
        g->addWidget(liste, 2, c);
    };
    colonne(0, bSec, "BSec", "Le tirage sec", labelSec, "LabelSec", listSec, "ListSec", "#B0FFFF");
    colonne(1, bPlus1, "BPlus1", "Le tirage sur un appui", labelPlus1, "LabelPlus1", listPlus1, "ListPlus1", "#D0FFFF");
    colonne(2, bPlus2, "BPlus2", "En double appui", labelPlus2, "LabelPlus2", listPlus2, "ListPlus2", "#E8FFFF");
    // The delegate's number matches its list's column, 0 to 2. setItemDelegate does not take
    // ownership, so each delegate has its list as parent and is freed with it.
    listSec->setItemDelegate(new DelegueTirageDirect(listSec, 0));
    listPlus1->setItemDelegate(new DelegueTirageDirect(listPlus1, 1));
    listPlus2->setItemDelegate(new DelegueTirageDirect(listPlus2, 2));
    l->addWidget(p1, 1);
    panelCourt = new QWidget(this);
    panelCourt->setObjectName("PanelCourt");
    auto* lc = new QHBoxLayout(panelCourt);
    lc->addWidget(Label(panelCourt, "LabelPlus", "Mot le plus court :"));
    listPlus = Liste(panelCourt, "ListPlus");
    lc->addWidget(listPlus);
    // Hidden until Affiche decides from panneauCourt; panelRien likewise follows panneauRien.
    panelCourt->hide();
    l->addWidget(panelCourt);
    panelRien = new QWidget(this);
    panelRien->setObjectName("PanelRien");
    auto* lr = new QHBoxLayout(panelRien);
    staticText1 = Label(panelRien, "StaticText1", "");
    staticText1->setStyleSheet("font: bold 21px Arial;");
    lr->addWidget(staticText1);
    panelRien->hide();
    l->addWidget(panelRien);
    listDef = Liste(this, "ListDef");
    listDef->setFixedHeight(30);
    listDef->setItemDelegate(new ::fenetres::DelegueDefinitions(25, listDef));
    l->addWidget(listDef);
    connect(bFerme, &QPushButton::clicked, this, [this] { reject(); });
    // The three buttons run the same full search, so pressing one refreshes all the columns.
    for (QPushButton* b : {bSec, bPlus1, bPlus2}) connect(b, &QPushButton::clicked, this, [this] { Cherche(); });
    connect(septEdit->lineEdit(), &QLineEdit::returnPressed, this, [this] { Cherche(); });
    connect(septEdit, &QComboBox::activated, this, [this] { Cherche(); });
    for (QListWidget* x : {listSec, listPlus1, listPlus2, listPlus})
        connect(x, &QListWidget::currentTextChanged, this, [this](const QString& t) { DefinitionDe(t); });
    connect(bEnreg, &QPushButton::clicked, this, [this] {
        const QString nom = plateforme::qt::DemandeFichierTexte(
            this, QStringLiteral("Sauvegarde en fichier texte"), arbitre_.Session().Fichiers().Absolu("Fichiers TXT"),
            plateforme::qt::DepuisCp1252(recherche_.NomPropose()));
        // An empty name means that no file was chosen, and nothing is written.
        if (!nom.isEmpty()) EnregistreSous(nom.toStdString());
    });
    // The model gets a pointer to sons_, which the class declares before recherche_: it is built
    // first and destroyed last, so it exists as long as the model does.
    recherche_.ChoisitServices(&arbitre.Dialogue(), &sons_, arbitre.Session().Silencieux());
    // The default completer of an editable combo box would add letters of a listed draw to the one
    // being typed.
    septEdit->setCompleter(nullptr);
    septEdit->lineEdit()->setMaxLength(kMaxTirageDirect);
    // The combo box holds the focus and hands the keys straight to its line edit: the filter
    // sits on the combo box.
    septEdit->installEventFilter(this);
    const TiragesProposes t = TiragesDeLaPartie(arbitre.Session().PartieEnCours());
    for (const std::string& x : t.tirages) septEdit->addItem(plateforme::qt::DepuisCp1252(x));
    // Setting the index from code does not emit activated(), so neither the label nor the search
    // follows by itself; both are done by hand below.
    if (t.selection >= 0) septEdit->setCurrentIndex(t.selection);
    labelTirage->setText(QString::fromStdString(LabelTirage(t.selection)));
    connect(septEdit->lineEdit(), &QLineEdit::textEdited, this,
            [this] { labelTirage->setText(QString::fromUtf8(kLabelAutreTirage)); });
    // Second slot on activated(): slots run in the order of connection, so the search connected
    // above is done before the label changes.
    connect(septEdit, &QComboBox::activated, this,
            [this](int i) { labelTirage->setText(QString::fromStdString(LabelTirage(i))); });
    resize(792, 566);
    // The draw shown is searched at once.
    Cherche();
    septEdit->setFocus();
}

// Turns the key into one character for the model: '\b' for Backspace, '\r' for both Enter keys,
// otherwise the capital in Cp1252, so 'a' is sent as 'A'. Returning true swallows the key,
// returning false leaves it to the combo box.
bool TSept::eventFilter(QObject* o, QEvent* e) {
    if (o != septEdit || e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    char c = 0;
    if (k->key() == Qt::Key_Backspace) c = '\b';
    else if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) c = '\r';
    else if (k->text().size() == 1 && k->text()[0].isPrint() && !(k->modifiers() & Qt::ControlModifier))
        c = plateforme::qt::VersCp1252(k->text().toUpper()).c_str()[0];
    else return false;  // arrows, Delete, shortcuts: as usual
    // The field's text as it stands before this key takes effect.
    const std::string texte = plateforme::qt::VersCp1252(septEdit->currentText().toUpper());
    switch (recherche_.ToucheSaisie(c, texte)) {
    case ToucheTirage::Refusee:
    // The key is swallowed, so the field stays unchanged.
    case ToucheTirage::TropDeJokers: return true;
    case ToucheTirage::Entree:
        // Closes the drop-down list so that it does not cover the results. Only Affiche follows,
        // so the lists are shown as ToucheSaisie left them.
        septEdit->hidePopup();
        Affiche();
        return true;
    case ToucheTirage::Acceptee: break;
    }
    // An accepted Backspace is left to the combo box, which does the deletion itself.
    if (c == '\b') return false;
    // Typed in upper case.
    septEdit->lineEdit()->insert(QString(QChar(c)));
    labelTirage->setText(QString::fromUtf8(kLabelAutreTirage));
    return true;
}

// Hands the draw to the model, searches and shows the result. The draw must be chosen before
// ChercheTout. Pasted text does not go through the key handling that types capitals, hence
// toUpper() here.
void TSept::Cherche() {
    recherche_.ChoisitTirage(plateforme::qt::VersCp1252(septEdit->currentText().toUpper()));
    recherche_.ChercheTout();
    Affiche();
}

// Only copies the model's current lists, labels and panel states to the widgets; it starts no
// search, so it can follow any change of the model.
void TSept::Affiche() {
    const ListesDirectes& r = recherche_.Listes();
    auto remplit = [](QListWidget* l, const std::vector<std::string>& x) {
        l->clear();
        for (const std::string& s : x) l->addItem(plateforme::qt::DepuisCp1252(s));
    };
    remplit(listSec, r.sec);
    remplit(listPlus1, r.plusUn);
    remplit(listPlus2, r.plusDeux);
    remplit(listPlus, r.plusCourts);
    labelSec->setText(QString::fromStdString(r.labelSec));
    labelPlus1->setText(QString::fromStdString(r.labelPlusUn));
    labelPlus2->setText(QString::fromStdString(r.labelPlusDeux));
    panelCourt->setVisible(r.panneauCourt);
    panelRien->setVisible(r.panneauRien);
    staticText1->setText(QString::fromStdString(r.texteRien));
}

// The old definition is cleared first, so an empty line or a word without a definition leaves
// listDef empty.
void TSept::DefinitionDe(const QString& ligne) {
    listDef->clear();
    if (ligne.isEmpty()) return;
    const std::string d = RechercheDirecte::PremiereDefinition(arbitre_.Annexes().Def()->DefinitionsPretes(), plateforme::qt::VersCp1252(ligne));
    if (d.empty()) return;
    // Giving listDef as parent adds the item to the list, which then owns it. The item shows the
    // formatted text and also carries the original bytes of the line under kRoleLigne.
    auto* it = new QListWidgetItem(::fenetres::TexteLigneDefinition(d), listDef);
    it->setData(::fenetres::kRoleLigne, QByteArray::fromStdString(d));
}

// Returns true once the lists are written; on failure it shows the last write error for this path
// and returns false, leaving the dialog open.
bool TSept::EnregistreSous(const std::string& chemin) {
    if (recherche_.Enregistre(chemin)) return true;
    plateforme::qt::SignaleEchecEcriture(this, chemin, plateforme::DerniereErreurEcriture());
    return false;
}

}  // namespace zozodurad::fenetres
