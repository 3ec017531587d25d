// The "Mode Recherche" tab of the main window: the search form's controls, read into and
// written from the form's data, its exit checks, the mode switch, the reset and the pickers.
#include <QApplication>
#include <QSignalBlocker>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "ormaquine/recherche/fenetres/formulaire_recherche.h"

#include "ormaquine/recherche/fenetres/nommes.h"
#include "ormaquine/recherche/fenetres/selecteurs.h"
#include "ormaquine/recherche/aide.h"
#include "ormaquine/recherche/requetes.h"
#include "ormaquine/recherche/resume.h"
#include "ormaquine/recherche/fichiers_requete.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/places.h"
#include "plateforme/qt/textes.h"

#include <algorithm>

namespace rech = ormaquine::recherche;
using ormaquine::fenetres::Nomme;
using plateforme::qt::DepuisCp1252;
using plateforme::qt::VersCp1252;

namespace {

// Room between a button's caption and its edges.
constexpr int kMargeBoutons = 10;

using ormaquine::fenetres::U;
// Takes the length from the view, so a label that is part of a longer buffer and has no closing
// zero is still read right. The bytes are decoded as UTF-8.
QString U(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

// `majuscules`: the field turns the letters typed into capitals (the definition text is taken as
// typed, accents and lower case included).
QLineEdit* Champ(const QString& nom, int longueurMax = 0, bool majuscules = true) {
    // Made without a parent: the layout that receives the field in Construit gives it one, which
    // is also what lets findChild reach the controls by name.
    auto* e = Nomme(new QLineEdit, nom);
    QFont f = e->font();
    f.setBold(true);
    e->setFont(f);
    QPalette p = e->palette();
    p.setColor(QPalette::Text, QColor(0, 0, 255));
    e->setPalette(p);
    // A length of 0 stands for no limit of the form's own, and the field then keeps Qt's default
    // maximum.
    if (longueurMax > 0) e->setMaxLength(longueurMax);
    // Room to type a few letters however narrow the window.
    e->setMinimumWidth(80);
    // Leaving here skips the connection below, so the definition text is never turned into
    // capitals.
    if (!majuscules) return e;
    // The fields hold capitals, as they are typed.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        // textEdited comes from typing and not from setText, so the setText below does not call
        // this handler again. It does emit textChanged, which refreshes the form's data and the
        // summary with the capitals.
        const QString m = t.toUpper();
        // Nothing is rewritten when the text is already in capitals: setText clears the field's
        // undo history, which would otherwise be lost at each key.
        if (m == t) return;
        // setText sends the caret to the end of the field. With "AbC" typed and the caret after
        // the b, position 2 is kept here and put back, so typing goes on in the middle of the
        // word.
        const int c = e->cursorPosition();
        e->setText(m);
        e->setCursorPosition(c);
    });
    return e;
}

// A field's text from the form's data (Windows-1252), or its text as typed when it holds a
// character that Windows-1252 lacks. A text that already gives those bytes stays as typed: a
// character the search cannot read, read as '?', is still there to be named and replaced.
void EcritChamp(QLineEdit* champ, const std::string& texte, const std::string& saisie = {}) {
    // `saisie` is filled by LitFormulaire when the field holds a character outside Windows-1252,
    // and it then wins over `texte`, where that character is already lost. The comparison avoids a
    // needless setText, which would move the caret.
    if (!saisie.empty()) {
        if (plateforme::qt::Utf8Fidele(champ->text()) != saisie) champ->setText(QString::fromStdString(saisie));
        return;
    }
    // The comparison is made on the Windows-1252 bytes. EcritFormulaire runs after each accepted
    // exit check, and a field whose bytes have not changed is left alone with its caret and undo
    // history.
    if (VersCp1252(champ->text()) != texte) champ->setText(DepuisCp1252(texte));
}

// A criterion in effect: its label (or combo) blue and bold; plain: black and regular. A refused
// one: red and bold.
void Marque(QWidget* w, bool gras, const QColor& couleur) {
    QFont f = w->font();
    f.setBold(gras);
    w->setFont(f);
    QPalette p = w->palette();
    // Labels draw with WindowText, buttons with ButtonText; both roles are set so that one
    // function serves the labels and the combos alike.
    p.setColor(QPalette::WindowText, couleur);
    p.setColor(QPalette::ButtonText, couleur);
    w->setPalette(p);
}
// Turning the highlight off also removes the red that ControleChamp puts on the variants' label,
// since Surlignages calls this for that label at each refresh.
void Surligne(QWidget* w, bool oui) { Marque(w, oui, oui ? QColor(0, 0, 255) : QColor(0, 0, 0)); }

// A control that turns bold (or changes its text) while the player types keeps the width of
// its widest look from the start: nothing beside or after it moves.
void GardeLargeurEnGras(QWidget* w, const QStringList& textes = {}) {
    // The texts can be tried on a label or a push button. For another control, such as a combo,
    // both pointers are null and just the regular and bold fonts are measured.
    auto* label = qobject_cast<QLabel*>(w);
    auto* bouton = qobject_cast<QPushButton*>(w);
    const QString texte = label != nullptr ? label->text() : bouton != nullptr ? bouton->text() : QString();
    const QFont avant = w->font();
    // Starting from the present minimum means that the width can grow here but never shrink.
    int largeur = w->minimumWidth();
    for (const bool gras : {false, true}) {
        QFont f = avant;
        f.setBold(gras);
        w->setFont(f);
        // Each caption is measured in both weights: "Longueur de :" and "Longueur :" give four
        // size hints, and the largest becomes the minimum width. Without a list, the control's own
        // caption is measured twice.
        for (const QString& t : textes.isEmpty() ? QStringList{texte} : textes) {
            if (label != nullptr) label->setText(t);
            if (bouton != nullptr) bouton->setText(t);
            largeur = std::max(largeur, w->sizeHint().width());
        }
    }
    // The font and caption found on entry are put back, so the measuring leaves nothing behind but
    // the minimum width.
    w->setFont(avant);
    if (label != nullptr) label->setText(texte);
    if (bouton != nullptr) bouton->setText(texte);
    w->setMinimumWidth(largeur);
}

// This order is the index used everywhere for the four pickers: the rows and examples in
// Construit, BoutonsAjouter, the `sel` table in Surlignages and the number given to
// commandes_.Selecteur. The names also form the object names ("LabelRubriques",
// "BoutonAjouterNatures"). Feminines come before plurals here, unlike in the window's own
// Selecteurs structure.
const char* kSelecteurs[4] = {"Rubriques", "Natures", "Feminins", "Pluriels"};

}  // namespace

// Makes no control: Construit does that later. Until then SourceSuivie and RafraichitResume may be
// called, as they test a control for null first; LitFormulaire and EcritFormulaire may not, as
// they use the controls at once.
TOngletFormulaire::TOngletFormulaire(rech::FormulaireRecherche& formulaire, CommandesFormulaire& commandes)
    : formulaire_(formulaire), commandes_(commandes) {
    setObjectName("OngletRecherche");
}

// Builds the word group, the definition group and the summary with its buttons, then the help
// icons, then fixes the widths. The signals that read the form are connected last, because their
// handlers go through LitFormulaire, which uses the controls of the whole tab.
void TOngletFormulaire::Construit() {
    if (EstConstruit()) return;
    QWidget* onglet = this;
    auto* v = new QVBoxLayout(onglet);
    auto* mot = Nomme(new QGroupBox(U("Recherche Simple :"), onglet), "GroupBoxSimpleMot");
    auto* g = new QGridLayout(mot);
    grilleMot_ = g;
    // The running row of the word grid: 0 the dictionary, 1 the length, 2 to 4 the letters, 5 to 7
    // the structures, 8 to 10 the variants. The help icons further down use these rows as fixed
    // numbers, so a row added here must be counted there too.
    int l = 0;
    g->addWidget(new QLabel(U("Dictionnaire :")), l, 0);
    ComboSimpleSrc = Nomme(new QComboBox, "ComboSimpleSrc");
    ComboSimpleSrc->setToolTip(U("Sélectionnez un dictionnaire"));
    // The entries follow the numbering of LibelleSourceCombo, so the combo's index is itself the
    // dictionary number kept in the form's indexSource.
    for (int i = 0; i < rech::kNbSourcesFormulaire; ++i) ComboSimpleSrc->addItem(U(rech::LibelleSourceCombo(i)));
    g->addWidget(ComboSimpleSrc, l, 1, 1, 2);
    BoutonMode = Nomme(new QPushButton(U("Passer au mode Avancé >>")), "BoutonMode");
    QFont gras = BoutonMode->font();
    gras.setBold(true);
    BoutonMode->setFont(gras);
    g->addWidget(BoutonMode, l, 3);
    ++l;
    auto* labelLg = Nomme(new QLabel(U("Longueur de :")), "LabelLongueurDe");
    g->addWidget(labelLg, l, 0);
    auto* lg = new QHBoxLayout;
    ComboLgMin = Nomme(new QComboBox, "ComboLgMin");
    ComboLgMax = Nomme(new QComboBox, "ComboLgMax");
    ComboLgMin->setToolTip(U("Nombre de lettres minimal"));
    ComboLgMax->setToolTip(U("Nombre de lettres maximal"));
    // The form keeps the combo's index and not the length: length = index + 2, so index 0 is 2
    // letters, 5 is 7 letters and 13 is 15 letters.
    for (int i = 2; i <= 15; ++i) {
        ComboLgMin->addItem(QString::number(i));
        ComboLgMax->addItem(QString::number(i));
    }
    // Needed because a combo that is being filled selects its first entry, which would make 2
    // letters the maximum.
    ComboLgMax->setCurrentIndex(rech::kIndexLongueurMax);
    // Shares the length line with the two combos: Surlignages shows either the combos or this
    // field, by the mode.
    EditLgAvance = Champ("EditLgAvance");
    EditLgAvance->hide();
    lg->addWidget(ComboLgMin);
    lg->addWidget(Nomme(new QLabel(U("à :")), "LabelLongueurA"));
    lg->addWidget(ComboLgMax);
    lg->addWidget(EditLgAvance);
    lg->addStretch();
    g->addLayout(lg, l, 1, 1, 3);
    ++l;
    EditLO = Champ("EditLO", rech::kLongueurMaxLettresObligatoires);
    EditLI = Champ("EditLI");
    EditLP = Champ("EditLP");
    const std::pair<const char*, QLineEdit*> lettres[] = {
        {"Lettres obligatoires :", EditLO}, {"Lettres interdites :", EditLI}, {"Lettres parmi :", EditLP}};
    const char* nomsLabels[] = {"LabelLO", "LabelLI", "LabelLP"};
    for (int i = 0; i < 3; ++i) {
        g->addWidget(Nomme(new QLabel(U(lettres[i].first)), nomsLabels[i]), l, 0);
        g->addWidget(lettres[i].second, l, 1, 1, 3);
        ++l;
    }
    LabelGroupes = Nomme(new QLabel(U("Liste des groupes")), "LabelGroupes");
    QFont souligne = LabelGroupes->font();
    souligne.setUnderline(true);
    LabelGroupes->setFont(souligne);
    QPalette fuchsia = LabelGroupes->palette();
    fuchsia.setColor(QPalette::WindowText, QColor(255, 0, 255));
    LabelGroupes->setPalette(fuchsia);
    LabelGroupes->setToolTip(U("Rappel des groupes prédéfinis :\n\n0 = Voyelles : [AEIOUY]\n"
                               "1 = Consonnes : [BCDFGHJKLMNPQRSTVWXYZ]\n2 = Lettres semi-chères : [BCDFGHMPV]\n"
                               "3 = Autres lettres : [-BCDFGHMPV]\n4 = Lettres chères : [JKQWXYZ]\n"
                               "5 = Autres lettres : [-JQKWXYZ]\n6 = Lettres à 1 point : [AEILNORSTU]\n"
                               "7 = Autres lettres : [BCDFGHJKMPQVWXYZ]"));
    // Shown in advanced mode, where the first structure field covers columns 1 and 2 and leaves
    // this label's column 3 free.
    LabelGroupes->hide();
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        ComboStruct[static_cast<size_t>(i)] = Nomme(new QComboBox, "ComboStruct" + n);
        for (int k = 0; k < rech::kNbGenresStructure; ++k) ComboStruct[static_cast<size_t>(i)]->addItem(U(rech::LibelleStructure(k)));
        EditStruct[static_cast<size_t>(i)] = Champ("EditStruct" + n);
        if (i == 0) g->addWidget(Nomme(new QLabel(U("Structure :")), "LabelStructure"), l, 0);
        if (i == 0) g->addWidget(LabelGroupes, l, 3);
        g->addWidget(ComboStruct[static_cast<size_t>(i)], l, 1);
        g->addWidget(EditStruct[static_cast<size_t>(i)], l, 2);
        // Kept because Surlignages takes the field out of the grid and puts it back when the mode
        // changes, and needs its row for that.
        lignesStructure_[static_cast<size_t>(i)] = l;
        ++l;
    }
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        const size_t k = static_cast<size_t>(i);
        ComboVariante[k] = Nomme(new QComboBox, "ComboVariante" + n);
        for (int j = 0; j < rech::kNbGenresVariante; ++j) ComboVariante[k]->addItem(U(rech::LibelleVariante(j)));
        EditVariante[k] = Champ("EditVariante" + n, rech::kLongueurMaxVariante);
        LabelPar[k] = Nomme(new QLabel(U("par")), "LabelPar" + n);
        EditVarianteB[k] = Champ("EditVariante" + n + "b", rech::kLongueurMaxVariante);
        // The "par" label and the second field stay hidden until Surlignages finds, through
        // ChampParVisible, that the line's kind uses them.
        LabelPar[k]->hide();
        EditVarianteB[k]->hide();
        if (i == 0) g->addWidget(Nomme(new QLabel(U("Variantes :")), "LabelVariantes"), l, 0);
        g->addWidget(ComboVariante[k], l, 1);
        // An inner layout lets the two fields and their label share columns 2 and 3: while the
        // last two are hidden, the first field takes the whole width.
        auto* h = new QHBoxLayout;
        h->addWidget(EditVariante[k]);
        h->addWidget(LabelPar[k]);
        h->addWidget(EditVarianteB[k]);
        g->addLayout(h, l, 2, 1, 2);
        ++l;
    }
    // The extra width goes to the column of the text fields. In advanced mode the structure fields
    // span columns 1 and 2, so they still receive it.
    g->setColumnStretch(2, 1);
    v->addWidget(mot);

    auto* def = Nomme(new QGroupBox(U("Propriétés de la Définition :"), onglet), "GroupBoxSimpleDef");
    auto* gd = new QGridLayout(def);
    gd->addWidget(Nomme(new QLabel(U("Contient le texte :")), "LabelContientTexte"), 0, 0);
    EditContientTexte = Champ("EditContientTexte", 0, false);
    gd->addWidget(EditContientTexte, 0, 1, 1, 2);
    ComboBoxTexteDans = Nomme(new QComboBox, "ComboBoxTexteDans");
    ComboBoxTexteDans->addItems({U("dans Définition"), U("dans Phonétique")});
    gd->addWidget(ComboBoxTexteDans, 0, 3);
    // The captions and the examples are matched to kSelecteurs by position, so the three tables
    // must keep the same order.
    const char* lignes[4] = {"Rubrique(s) :", "Nature(s) :", "Féminin(s) :", "Pluriel(s) :"};
    const char* exemples[4] = {"Aéron. , Luxemb. , Bx-arts ...", "n.m. , v. , p.p.inv. , adv. ...",
                               "-EUR en -EUSE, Ajout de -INE, Féminin unique ...",
                               "-AIL en -AUX, Mot invariable, Pluriel unique ..."};
    for (int i = 0; i < 4; ++i) {
        const QString nom = kSelecteurs[i];
        gd->addWidget(Nomme(new QLabel(U(lignes[i])), "Label" + nom), i + 1, 0);
        auto* b = Nomme(new QPushButton(U("Ajouter ...")), "BoutonAjouter" + nom);
        BoutonsAjouter[static_cast<size_t>(i)] = b;
        gd->addWidget(b, i + 1, 1);
        gd->addWidget(Nomme(new QLabel(U("Ex :")), "Label" + nom + "1"), i + 1, 2, Qt::AlignRight);
        auto* ex = Nomme(new QLabel(U(exemples[i])), "Label" + nom + "2");
        QFont it = ex->font();
        it.setItalic(true);
        ex->setFont(it);
        gd->addWidget(ex, i + 1, 3);
        // `i` is captured by value, so each button keeps its own picker number after the loop has
        // moved on.
        connect(b, &QPushButton::clicked, this, [this, i] { BoutonAjouterClick(i); });
    }
    CheckBoxEntree = Nomme(new QCheckBox(U("Ne chercher que les ENTREES")), "CheckBoxEntree");
    CheckBoxRegrouper = Nomme(new QCheckBox(U("REGROUPER selon la même entrée")), "CheckBoxRegrouper");
    gd->addWidget(CheckBoxEntree, 5, 0, 1, 2);
    gd->addWidget(CheckBoxRegrouper, 5, 2, 1, 2);
    gd->setColumnStretch(3, 1);
    v->addWidget(def);

    auto* bas = new QHBoxLayout;
    auto* resume = new QVBoxLayout;
    resume->addWidget(new QLabel(U("Récapitulatif de votre recherche :")));
    Recapitulatif = Nomme(new QPlainTextEdit, "Recapitulatif");
    Recapitulatif->setReadOnly(true);
    resume->addWidget(Recapitulatif);
    bas->addLayout(resume, 1);
    auto* boutons = new QVBoxLayout;
    auto* reinit = Nomme(new QPushButton(U("Réinitialiser")), "BoutonReinitialiser");
    auto* afficher = Nomme(new QPushButton(U("Afficher la liste (F4)")), "BitBtnAfficher");
    auto* compter = Nomme(new QPushButton(U("Compter les mots (F5)")), "BitBtnCompter");
    for (QPushButton* b : {reinit, afficher, compter}) boutons->addWidget(b);
    boutons->addStretch();
    bas->addLayout(boutons);
    // The stretch gives this row the height left over, so a taller window enlarges the summary
    // rather than the criteria.
    v->addLayout(bas, 1);
    // The three buttons as wide as the widest caption with 10 pixels of room each side (in the
    // tab's font, which they have from here on).
    int texte = 0;
    for (QPushButton* b : {reinit, afficher, compter}) texte = std::max(texte, b->fontMetrics().horizontalAdvance(b->text()));
    // A widest caption of 150 pixels gives each button at least 150 + 2 × 10 + 4 = 174 pixels.
    for (QPushButton* b : {reinit, afficher, compter}) b->setMinimumWidth(texte + 2 * kMargeBoutons + 4);

    // The help icons: a "?" at the end of each criteria line.
    const int lignesIcones[12][2] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0},
                                     {8, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}};
    // Icon i of IconesAide goes to entry i of the table: first the row, then 0 for the word grid
    // or 1 for the definition grid. The table has twelve entries, so the list of icons may not be
    // longer. The seventh is on row 8, the first variant line, as rows 6 and 7 are the second and
    // third structures.
    for (size_t i = 0; i < rech::IconesAide().size(); ++i) {
        const std::string_view nom = rech::IconesAide()[i];
        auto* b = Nomme(new QToolButton, U(nom));
        b->setText("?");
        b->setToolTip(U("Cliquez pour l'aide en ligne"));
        b->setAutoRaise(true);
        QGridLayout* grille = lignesIcones[i][1] == 0 ? g : gd;
        // Column 4 is free in both grids, whose other controls stay within columns 0 to 3.
        grille->addWidget(b, lignesIcones[i][0], grille == g ? 4 : 4);
        // The icon's object name is the key that ImageAideClick turns into a help topic, so
        // renaming an icon changes the page it opens.
        connect(b, &QToolButton::clicked, this, [this, b] { ImageAideClick(b->objectName()); });
    }
    const QString rappel = U("Cliquez pour accéder à l'aide en ligne détaillée.\n\nRappel :\n[ABCDE] : une lettre entre A à E\n"
                             "A=2 : exactement deux A\nAAA : au moins trois A\n0 : les voyelles, 1 : les consonnes\n"
                             "2 : les lettres semi-chères\n4 : les lettres chères\n6 : les lettres à 1 point");
    // Replaces the general tooltip given in the loop. Both names must stay in the list of
    // IconesAide, as the buttons found are used at once.
    findChild<QToolButton*>("ImageAideLO")->setToolTip(rappel);
    findChild<QToolButton*>("ImageAideLI")->setToolTip(rappel);
    // What turns bold or changes its words as the criteria change keeps its widest size.
    GardeLargeurEnGras(labelLg, {U("Longueur de :"), U("Longueur :")});
    GardeLargeurEnGras(findChild<QLabel*>("LabelStructure"), {U("Structure :"), U("Squelettes :")});
    for (const char* nom : {"LabelLongueurA", "LabelLO", "LabelLI", "LabelLP", "LabelVariantes", "LabelContientTexte"})
        GardeLargeurEnGras(findChild<QLabel*>(nom));
    // The combos turn bold too when their criterion is in effect. They are measured after being
    // filled, since a combo's size hint depends on its entries.
    for (QWidget* w : std::initializer_list<QWidget*>{ComboLgMin, ComboLgMax, ComboBoxTexteDans}) GardeLargeurEnGras(w);
    for (size_t i = 0; i < 3; ++i) {
        GardeLargeurEnGras(ComboStruct[i]);
        GardeLargeurEnGras(ComboVariante[i]);
    }
    // The mode button holds either caption with air on both sides.
    GardeLargeurEnGras(BoutonMode, {U("Passer au mode Avancé >>"), U("Passer au Mode Avancé >>"), U("<< Retour au Mode Simple")});
    BoutonMode->setMinimumWidth(BoutonMode->minimumWidth() + 16);
    for (size_t i = 0; i < 4; ++i) {
        GardeLargeurEnGras(findChild<QLabel*>(QString("Label") + kSelecteurs[i]));
        GardeLargeurEnGras(BoutonsAjouter[i], {U("Ajouter ..."), U("Modifier")});
    }
    connect(BoutonMode, &QPushButton::clicked, this, &TOngletFormulaire::BoutonModeClick);
    connect(reinit, &QPushButton::clicked, this, &TOngletFormulaire::BoutonReinitialiserClick);
    connect(afficher, &QPushButton::clicked, this, &TOngletFormulaire::BitBtnAfficherClick);
    connect(compter, &QPushButton::clicked, this, &TOngletFormulaire::BitBtnCompterClick);
    connect(ComboLgMin, &QComboBox::activated, this, [this](int i) {
        // The controls are read first so that the other fields reach the data before
        // EcritFormulaire writes everything back. activated comes from the player's choice and not
        // from setCurrentIndex, so that writing does not call this handler again.
        LitFormulaire();
        rech::ChangeLongueurMin(formulaire_, i);
        EcritFormulaire();
    });
    connect(ComboLgMax, &QComboBox::activated, this, [this](int i) {
        LitFormulaire();
        rech::ChangeLongueurMax(formulaire_, i);
        EcritFormulaire();
    });
    for (size_t i = 0; i < 3; ++i)
        connect(ComboStruct[i], &QComboBox::activated, this, [this, i](int genre) {
            LitFormulaire();
            // A palindrome takes no field.
            if (genre == rech::kPalindrome) formulaire_.structures[i].texte.clear();
            // Writes the emptied text into the field, which Surlignages then hides.
            EcritFormulaire();
        });
    // A change of kind can show or hide the line's fields, hence the full rewrite and not just the
    // summary. Unlike a palindrome, an anacyclic kind hides its field without emptying it.
    for (QComboBox* c : ComboVariante) connect(c, &QComboBox::activated, this, [this] { LitFormulaire(); EcritFormulaire(); });
    for (QComboBox* c : {ComboSimpleSrc, ComboBoxTexteDans})
        connect(c, &QComboBox::activated, this, [this] { RafraichitResume(); });
    connect(CheckBoxEntree, &QCheckBox::clicked, this, [this] { RafraichitResume(); });
    // The highlights and the summary follow the fields as they are typed in.
    std::vector<QLineEdit*> champs = {EditLgAvance, EditLO, EditLI, EditLP, EditContientTexte};
    for (size_t i = 0; i < 3; ++i) champs.insert(champs.end(), {EditStruct[i], EditVariante[i], EditVarianteB[i]});
    for (QLineEdit* c : champs)
        connect(c, &QLineEdit::textChanged, this, [this] {
            // EcritFormulaire sets the controls one by one, and each setText emits textChanged.
            // Without this test, LitFormulaire would read a half-written form back into the data
            // and replace the values still waiting to be written by the old ones.
            if (ecritureFormulaire_) return;
            LitFormulaire();
            // The display is refreshed without EcritFormulaire, so the field being typed in is not
            // rewritten.
            Surlignages();
        });
    connect(CheckBoxRegrouper, &QCheckBox::clicked, this, [this](bool coche) {
        // Grouping cannot be turned off while the option "Regrouper automatiquement" is on: the
        // box is ticked again and the player is told why. setChecked does not emit clicked, so the
        // handler is not called a second time.
        if (!coche && commandes_.ReglagesCourants().regrouperAuto) {
            CheckBoxRegrouper->setChecked(true);
            plateforme::qt::BoiteMessage(window(), QString::fromStdString(rech::MessageRegrouperImpose()), U("Attention"),
                                         plateforme::qt::IconeMessage::Avertissement);
        }
        RafraichitResume();
    });
}

// The controls into the form's data.
void TOngletFormulaire::LitFormulaire() {
    rech::FormulaireRecherche& f = formulaire_;
    // May be -1, when SourceSuivie has left the combo without a choice.
    f.indexSource = ComboSimpleSrc->currentIndex();
    f.modeSimple = ModeSimple;
    f.lgMin = ComboLgMin->currentIndex();
    f.lgMax = ComboLgMax->currentIndex();
    // The conversion to Windows-1252 loses what that set lacks: such a character becomes '?'. The
    // typed text is therefore kept apart at the end of this method.
    f.lgAvance = VersCp1252(EditLgAvance->text());
    f.lettresObligatoires = VersCp1252(EditLO->text());
    f.lettresInterdites = VersCp1252(EditLI->text());
    f.lettresParmi = VersCp1252(EditLP->text());
    for (size_t i = 0; i < 3; ++i) {
        f.structures[i] = {ComboStruct[i]->currentIndex(), VersCp1252(EditStruct[i]->text())};
        f.variantes[i] = {ComboVariante[i]->currentIndex(), VersCp1252(EditVariante[i]->text()),
                          VersCp1252(EditVarianteB[i]->text())};
    }
    f.contientTexte = VersCp1252(EditContientTexte->text());
    f.texteDans = ComboBoxTexteDans->currentIndex();
    f.entree = CheckBoxEntree->isChecked();
    f.regrouper = CheckBoxRegrouper->isChecked();
    // What the form's bytes cannot hold is kept as typed, for the summary to show it.
    auto saisie = [&f](int champ, const QLineEdit* e) {
        std::string t = plateforme::qt::Utf8Fidele(e->text());
        // Empty means that the field fits Windows-1252: "É" does and keeps nothing, while "Ω" does
        // not and the whole text is kept. The entry is written at each reading, so correcting the
        // field clears it.
        f.saisiesHorsWindows1252[static_cast<size_t>(champ)] = rech::CaractereHorsWindows1252(t).empty() ? std::string() : std::move(t);
    };
    saisie(rech::kChampLgAvance, EditLgAvance);
    saisie(rech::kChampLO, EditLO);
    saisie(rech::kChampLI, EditLI);
    saisie(rech::kChampLP, EditLP);
    for (size_t i = 0; i < 3; ++i) {
        // The three structure numbers must follow one another, and so must those of each set of
        // variant fields: line i is reached by adding i to the first.
        saisie(rech::kChampStructure1 + static_cast<int>(i), EditStruct[i]);
        saisie(rech::kChampVariante1 + static_cast<int>(i), EditVariante[i]);
        saisie(rech::kChampVarianteB1 + static_cast<int>(i), EditVarianteB[i]);
    }
    saisie(rech::kChampContientTexte, EditContientTexte);
}

// The form's data into the controls, with the highlights and the summary.
void TOngletFormulaire::EcritFormulaire() {
    const rech::FormulaireRecherche& f = formulaire_;
    // Raised before the first control is touched and lowered after the last, so that the
    // textChanged handlers ignore the writing.
    ecritureFormulaire_ = true;
    // Surlignages lays the form out from this member and not from the data, so it has to be
    // brought up to date before that call.
    ModeSimple = f.modeSimple;
    ComboSimpleSrc->setCurrentIndex(f.indexSource);
    ComboLgMin->setCurrentIndex(f.lgMin);
    ComboLgMax->setCurrentIndex(f.lgMax);
    const auto& saisies = f.saisiesHorsWindows1252;
    EcritChamp(EditLgAvance, f.lgAvance, saisies[rech::kChampLgAvance]);
    EcritChamp(EditLO, f.lettresObligatoires, saisies[rech::kChampLO]);
    EcritChamp(EditLI, f.lettresInterdites, saisies[rech::kChampLI]);
    EcritChamp(EditLP, f.lettresParmi, saisies[rech::kChampLP]);
    for (size_t i = 0; i < 3; ++i) {
        ComboStruct[i]->setCurrentIndex(f.structures[i].genre);
        EcritChamp(EditStruct[i], f.structures[i].texte, saisies[rech::kChampStructure1 + i]);
        ComboVariante[i]->setCurrentIndex(f.variantes[i].genre);
        EcritChamp(EditVariante[i], f.variantes[i].texte, saisies[rech::kChampVariante1 + i]);
        EcritChamp(EditVarianteB[i], f.variantes[i].texteB, saisies[rech::kChampVarianteB1 + i]);
    }
    EcritChamp(EditContientTexte, f.contientTexte, saisies[rech::kChampContientTexte]);
    ComboBoxTexteDans->setCurrentIndex(f.texteDans);
    CheckBoxEntree->setChecked(f.entree);
    CheckBoxRegrouper->setChecked(f.regrouper);
    ecritureFormulaire_ = false;
    // Surlignages ends by reading the controls again through RafraichitResume. This must come
    // after the writing is complete, when the controls and the data agree.
    Surlignages();
}

// The form's layout for its mode, the highlights of the criteria in effect and the summary,
// from the form's data (the fields keep their texts and carets).
void TOngletFormulaire::Surlignages() {
    const rech::FormulaireRecherche& f = formulaire_;
    // The advanced form: skeletons typed whole over the room of the kind combos, one length field.
    auto* groupe = findChild<QGroupBox*>("GroupBoxSimpleMot");
    groupe->setTitle(ModeSimple ? U("Recherche Simple :") : U("Recherche Avancée :"));
    findChild<QLabel*>("LabelLongueurDe")->setText(ModeSimple ? U("Longueur de :") : U("Longueur :"));
    findChild<QLabel*>("LabelStructure")->setText(ModeSimple ? U("Structure :") : U("Squelettes :"));
    bool structure = false, variante = false;
    for (size_t i = 0; i < 3; ++i) {
        // The kind matters in simple mode alone. In advanced mode the kind combos are hidden, and
        // the three fields stay visible whatever kind was chosen before.
        const bool palindrome = ModeSimple && f.structures[i].genre == rech::kPalindrome;
        ComboStruct[i]->setVisible(ModeSimple);
        if (grilleMot_ != nullptr && (grilleMot_->indexOf(EditStruct[i]) >= 0)) {
            int ligne = 0, colonne = 0, lignes = 0, colonnes = 0;
            grilleMot_->getItemPosition(grilleMot_->indexOf(EditStruct[i]), &ligne, &colonne, &lignes, &colonnes);
            // The field is moved when it is not where the mode wants it: column 2, one column
            // wide, in simple mode; column 1, two columns wide, in advanced mode. As this method
            // runs at each key, the test keeps the grid untouched while the mode is the same.
            // removeWidget takes the field out of the layout without deleting it.
            if (colonne != (ModeSimple ? 2 : 1)) {
                grilleMot_->removeWidget(EditStruct[i]);
                grilleMot_->addWidget(EditStruct[i], lignesStructure_[i], ModeSimple ? 2 : 1, 1, ModeSimple ? 1 : 2);
            }
        }
        EditStruct[i]->setVisible(!palindrome);
        // An anacyclic variant takes no text: its field is hidden, and the kind alone is enough to
        // highlight the combo below.
        const bool anacyclique = f.variantes[i].genre == rech::kAnacyclique;
        EditVariante[i]->setVisible(!anacyclique);
        const bool par = rech::ChampParVisible(f, static_cast<int>(i));
        LabelPar[i]->setVisible(par);
        EditVarianteB[i]->setVisible(par);
        Surligne(ComboStruct[i], !f.structures[i].texte.empty() || palindrome);
        Surligne(ComboVariante[i], !f.variantes[i].texte.empty() || anacyclique);
        structure = structure || !f.structures[i].texte.empty();
        variante = variante || !f.variantes[i].texte.empty();
    }
    Surligne(findChild<QLabel*>("LabelStructure"), structure);
    Surligne(findChild<QLabel*>("LabelVariantes"), variante);
    ComboLgMin->setVisible(ModeSimple);
    ComboLgMax->setVisible(ModeSimple);
    findChild<QLabel*>("LabelLongueurA")->setVisible(ModeSimple);
    EditLgAvance->setVisible(!ModeSimple);
    LabelGroupes->setVisible(!ModeSimple);
    // The length line: its label, "à :" and both combos in simple mode.
    const bool longueur = ModeSimple ? rech::LongueurHorsDefaut(f) : !f.lgAvance.empty() && f.lgAvance != "2-15";
    // In advanced mode an empty field or "2-15", the whole range of lengths, does not count as a
    // criterion; "5-7" turns the label blue.
    Surligne(findChild<QLabel*>("LabelLongueurDe"), longueur);
    for (QWidget* w : std::initializer_list<QWidget*>{findChild<QLabel*>("LabelLongueurA"), ComboLgMin, ComboLgMax})
        Surligne(w, ModeSimple && longueur);
    Surligne(findChild<QLabel*>("LabelLO"), !f.lettresObligatoires.empty());
    Surligne(findChild<QLabel*>("LabelLI"), !f.lettresInterdites.empty());
    Surligne(findChild<QLabel*>("LabelLP"), !f.lettresParmi.empty());
    Surligne(findChild<QLabel*>("LabelContientTexte"), !f.contientTexte.empty());
    // The choice between definition and phonetics is highlighted with the text, since it says
    // where that text is looked for.
    Surligne(ComboBoxTexteDans, !f.contientTexte.empty());
    // Listed in the order of kSelecteurs, which gives the label's name for the same index.
    const rech::Selecteur* sel[4] = {&f.selecteurs.rubriques, &f.selecteurs.natures, &f.selecteurs.feminins,
                                   &f.selecteurs.pluriels};
    for (size_t i = 0; i < 4; ++i) {
        const bool modifie = sel[i]->Modifie();
        BoutonsAjouter[i]->setText(modifie ? U("Modifier") : U("Ajouter ..."));
        Surligne(findChild<QLabel*>(QString("Label") + kSelecteurs[i]), modifie);
    }
    RafraichitResume();
}

void TOngletFormulaire::RafraichitResume() {
    // The summary does not exist before Construit, and LitFormulaire could not read the controls
    // then either.
    if (Recapitulatif == nullptr) return;
    LitFormulaire();
    // The summary's text uses Windows line ends, reduced here to the single line feed that Qt's
    // text controls work with.
    Recapitulatif->setPlainText(QString::fromStdString(rech::TexteResume(formulaire_, commandes_.ReglagesCourants())).replace("\r\n", "\n"));
    // Under the option "Regrouper automatiquement" the summary groups the answers itself.
    CheckBoxRegrouper->setChecked(formulaire_.regrouper);
}

// The exit check of a field; true when it passes.
bool TOngletFormulaire::ControleChamp(QWidget* champ) {
    // The refusal's message box takes the focus from the field: that exit is not checked again.
    if (controleEnCours_ || champ == nullptr || champ->window() != window()) return true;
    // When the focus has gone to the reset button, the field's content is about to be replaced. It
    // is let through without a message, which would otherwise get in the way of the very click
    // that clears the mistake.
    if (QApplication::focusWidget() == findChild<QPushButton*>("BoutonReinitialiser")) {
        SaisieIncorrecte = false;
        return true;
    }
    LitFormulaire();
    std::optional<std::string> refus;
    // The field that gets the focus back after a refusal; null when the control left is not a text
    // field.
    QLineEdit* retour = qobject_cast<QLineEdit*>(champ);
    for (size_t i = 0; i < 3 && !refus; ++i) {
        if (champ == EditStruct[i]) refus = rech::ControleStructure(formulaire_, formulaire_.structures[i].texte);
        // The checks number the variant lines from 1, while the arrays start at 0: the second line
        // is index 1 here and 2 for ControleVariante.
        if (champ == EditVariante[i]) refus = rech::ControleVariante(formulaire_, static_cast<int>(i) + 1, formulaire_.variantes[i].texte);
        if (champ == EditVarianteB[i]) refus = rech::ControleVariante(formulaire_, static_cast<int>(i) + 1, formulaire_.variantes[i].texteB);
    }
    if (!refus && (champ == EditLO || champ == EditLP)) {
        refus = rech::ControleLettresParmi(formulaire_);
        // The check concerns "Lettres parmi", so a refusal sends the player to that field even
        // when the one being left is "Lettres obligatoires".
        retour = EditLP;
    }
    // Leaving a combo or a button checks nothing new: the verdict of the last text field stands
    // and is returned as it is.
    if (qobject_cast<QLineEdit*>(champ) == nullptr) return !SaisieIncorrecte;
    SaisieIncorrecte = false;
    if (refus) {
        SaisieIncorrecte = true;
        // A refused variant turns its line's label red until the player types again.
        for (size_t i = 0; i < 3; ++i)
            if (champ == EditVariante[i] || champ == EditVarianteB[i])
                Marque(findChild<QLabel*>("LabelVariantes"), true, QColor(255, 0, 0));
        // Covers the message box and the setFocus that follows: both move the focus, and each such
        // exit would otherwise start another check and perhaps a second message.
        controleEnCours_ = true;
        plateforme::qt::BoiteMessage(window(), QString::fromStdString(*refus), QString(),
                                     plateforme::qt::IconeMessage::Avertissement);
        if (retour != nullptr) retour->setFocus();
        controleEnCours_ = false;
        return false;
    }
    // Brings the display back in line with the data. Fields whose text has not changed keep their
    // carets, and a red label left by an earlier refusal returns to its normal look.
    EcritFormulaire();
    return true;
}

// The form's query into the expert memo, then the run: the list shown, or a count only.
void TOngletFormulaire::LanceFormulaire(bool afficherListe) {
    // Set for the whole of a run, so a second F4, F5 or click that arrives while the first is
    // being served is dropped.
    if (TraductionEnCours) return;
    // A field holding a character the search cannot read (it reads Windows-1252) would be searched
    // with '?' in its place, and a pasted control character would end or change the query: it is
    // said, with the field, and nothing runs.
    std::vector<std::pair<QString, QLineEdit*>> champs = {{ModeSimple ? U("Longueur de") : U("Longueur"), EditLgAvance},
                                                          {U("Lettres obligatoires"), EditLO},
                                                          {U("Lettres interdites"), EditLI},
                                                          {U("Lettres parmi"), EditLP}};
    // The name shown in the refusal follows the mode, as the label beside the field does.
    for (QLineEdit* e : EditStruct) champs.emplace_back(ModeSimple ? U("Structure") : U("Squelettes"), e);
    for (size_t i = 0; i < 3; ++i) {
        champs.emplace_back(U("Variantes"), EditVariante[i]);
        champs.emplace_back(U("Variantes"), EditVarianteB[i]);
    }
    champs.emplace_back(U("Contient le texte"), EditContientTexte);
    for (const auto& [libelle, champ] : champs) {
        // The check reads the field's own text and not the form's bytes, where a lost character
        // has already become an ordinary '?'.
        const std::string refus = rech::RefusChampRequete(libelle.toStdString(), plateforme::qt::Utf8Fidele(champ->text()));
        if (refus.empty()) continue;
        plateforme::qt::BoiteMessage(window(), QString::fromStdString(refus), U("Lancement impossible"),
                                     plateforme::qt::IconeMessage::Avertissement);
        champ->setFocus();
        // The first refused field ends the attempt: one message is shown and the focus goes to
        // that field. TraductionEnCours is still false here, so the next click works.
        return;
    }
    TraductionEnCours = true;
    // The last reading before the translation, so the query is made from what the controls show
    // now.
    LitFormulaire();
    // Busy until the run has returned: a click that the run's events let through does nothing.
    // The quick tab's dictionary follows the form's.
    const std::string requete = rech::TraduitFormulaire(formulaire_, commandes_.ReglagesCourants());
    // The translation groups the answers under the option "Regrouper automatiquement".
    CheckBoxRegrouper->setChecked(formulaire_.regrouper);
    // A combo left without a choice gives -1, which becomes 0, the first dictionary. The call
    // returns when the run is over, and the next line then lets another begin.
    commandes_.LanceRequeteFormulaire(requete, std::max(0, ComboSimpleSrc->currentIndex()), afficherListe);
    TraductionEnCours = false;
}

void TOngletFormulaire::BitBtnAfficherClick() { LanceFormulaire(true); }

void TOngletFormulaire::BitBtnCompterClick() { LanceFormulaire(false); }

// Converts the criteria in the data and then redraws the tab from them. ModeSimple still holds the
// old mode during the conversion, and EcritFormulaire gives it the new one.
void TOngletFormulaire::BoutonModeClick() {
    LitFormulaire();
    // The definition criteria, the dictionary and the two boxes are untouched by the switch.
    if (ModeSimple) rech::PasseEnModeAvance(formulaire_);
    else rech::RetourModeSimple(formulaire_);
    // The new mode is read from the data because ModeSimple has not been updated yet at this
    // point.
    BoutonMode->setText(formulaire_.modeSimple ? U("Passer au Mode Avancé >>") : U("<< Retour au Mode Simple"));
    EcritFormulaire();
}

void TOngletFormulaire::BoutonReinitialiserClick() {
    // Reading first means that whatever Reinitialise leaves alone keeps the value shown in the
    // controls.
    LitFormulaire();
    rech::Reinitialise(formulaire_, commandes_.ReglagesCourants().regrouperAuto);
    // The refused text is no longer relevant after the reset; were the mark left,
    // EntreeDansLeFormulaire could go on blocking the search.
    SaisieIncorrecte = false;
    EcritFormulaire();
}

void TOngletFormulaire::BoutonAjouterClick(int genre) {
    // The window makes its pickers after its first frame, so there may be none yet; the click then
    // does nothing.
    TFenetreSelecteur* selecteur = commandes_.Selecteur(genre);
    if (selecteur == nullptr) return;
    // Without this reading, the EcritFormulaire that follows the picker could put older data over
    // what was typed.
    LitFormulaire();
    // The picker opens 30 pixels right of the main window's frame, 50 below its top (the frame as
    // the window system has it: the widget's own record may still be frameless just after a show).
    plateforme::qt::MetCadreA(selecteur, plateforme::qt::CadreDe(window()).topLeft() + QPoint(30, 50));
    selecteur->Ouvre();
    // Through Surlignages, the picker's button then reads "Modifier" and its label turns blue if
    // its selection differs from the default.
    EcritFormulaire();
}

void TOngletFormulaire::ImageAideClick(const QString& icone) {
    commandes_.Aide(QString::fromStdString(rech::SujetIcone(icone.toStdString())));
}

void TOngletFormulaire::EntreeDansLeFormulaire(QWidget* champ) {
    ControleChamp(champ);
    // The flag is tested and not the result of ControleChamp, which also returns true when it
    // skips the check. In that case an earlier refusal still stands and nothing is searched.
    if (!SaisieIncorrecte) BitBtnAfficherClick();
}

void TOngletFormulaire::SourceSuivie(int source) {
    if (ComboSimpleSrc == nullptr) return;
    // This change comes from the program and not from the player, so the combo's signals are held
    // back and the summary is refreshed by hand below.
    const QSignalBlocker bloque(ComboSimpleSrc);
    // The dictionary given may have no entry in this combo: with 5 entries, numbers 0 to 4 are
    // selected, and 5 or more leaves the combo blank at -1.
    ComboSimpleSrc->setCurrentIndex(source < ComboSimpleSrc->count() ? source : -1);
    RafraichitResume();
}
