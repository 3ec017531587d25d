/*
 * Edits the display options of the board, each change taking effect at once. Charge copies the
 * stored options into the controls, and only then are the option signals connected; from there
 * their handlers end in AppliqueOptionsTableau, which rereads the controls, stores them, calls the
 * writer and refreshes a board on show. The colour boxes keep their colour as item data in BGR
 * order, and a colour that is not in the list gets an entry of its own. Their functions are free
 * ones, usable without the dialog.
 */
#include "arbitrage/fichiers/fenetres/options_tableau.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "arbitrage/fichiers/fenetres/controles_options.h"
#include "arbitrage/fichiers/fenetres/tableau.h"
#include "plateforme/qt/textes.h"

using namespace zozodurad;

namespace {
// The number is in 0x00BBGGRR order, red in the low byte: Rouge is 0x0000FF and Bleu 0xFF0000.
struct CouleurNommee {
    const char* nom;
    uint32_t bgr;
};
constexpr CouleurNommee kCouleurs[] = {
    {"Noir", 0x000000},   {"Marron", 0x000080},  {"Vert", 0x008000},     {"Olive", 0x008080},
    {"Bleu marine", 0x800000}, {"Violet", 0x800080}, {"Sarcelle", 0x808000}, {"Gris", 0x808080},
    {"Argent", 0xC0C0C0}, {"Rouge", 0x0000FF},   {"Citron vert", 0x00FF00}, {"Jaune", 0x00FFFF},
    {"Bleu", 0xFF0000},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0xFFFF00},     {"Blanc", 0xFFFFFF},
};
// Item data that marks "Autre..." as a command and not a colour; a 24-bit colour cannot equal it.
constexpr int kIndexAutre = -1;

}  // namespace

using namespace zozodurad::fenetres_options;

QComboBox* BoiteCouleur(QWidget* parent, const char* nom) {
    auto* b = new QComboBox(parent);
    b->setObjectName(QString::fromLatin1(nom));
    for (const CouleurNommee& c : kCouleurs) {
        QPixmap carre(14, 14);
        carre.fill(plateforme::qt::CouleurBGR(c.bgr));
        b->addItem(QIcon(carre), QString::fromUtf8(c.nom), QVariant::fromValue(c.bgr));
    }
    b->addItem(QString::fromUtf8("Autre..."), QVariant::fromValue(kIndexAutre));
    // activated is emitted for a choice made by the user, not for setCurrentIndex, so selecting a
    // colour by code does not open the colour dialog.
    QObject::connect(b, qOverload<int>(&QComboBox::activated), b, [b](int i) {
        if (b->itemData(i).toInt() != kIndexAutre) return;
        const QColor c = QColorDialog::getColor(Qt::white, b);
        // A cancelled dialog returns an invalid colour, and no entry is added. A valid one is
        // packed with red lowest: red 255, green 128, blue 0 gives 0x0080FF.
        if (c.isValid()) SelectionneCouleur(b, uint32_t(c.red()) | uint32_t(c.green()) << 8 | uint32_t(c.blue()) << 16);
    });
    return b;
}

// Reuses the entry that already carries the colour, or adds one just before the last, which
// BoiteCouleur makes "Autre...". Added entries stay, so the same colour asked for again is found
// by the loop and not doubled.
void SelectionneCouleur(QComboBox* b, uint32_t couleur) {
    for (int i = 0; i < b->count(); ++i)
        if (b->itemData(i).toInt() != kIndexAutre && b->itemData(i).toUInt() == couleur) {
            b->setCurrentIndex(i);
            return;
        }
    QPixmap carre(14, 14);
    carre.fill(plateforme::qt::CouleurBGR(couleur));
    b->insertItem(b->count() - 1, QIcon(carre), QStringLiteral("$%1").arg(couleur, 8, 16, QLatin1Char('0')).toUpper(),
                  QVariant::fromValue(couleur));
    // The new entry is next to last: 17 entries become 18, the colour sits at index 16 and
    // "Autre..." moves to 17.
    b->setCurrentIndex(b->count() - 2);
}

uint32_t CouleurSelectionnee(const QComboBox* b) { return b->currentData().toUInt(); }

TOptTab::TOptTab(parametres::ParametresPartie& parametres, std::function<bool()> ecritParametres,
                 fenetres_tableau::TableauElectronique* tableau, QWidget* parent)
    : QDialog(parent), parametres_(parametres), ecrit_(std::move(ecritParametres)), tableau_(tableau) {
    PrepareDialogue(this, "OptTab", QString::fromUtf8("Options du tableau électronique"), 640, 520,
                    plateforme::qt::CouleurBGR(0x00EAD58A));

    auto* note = new QLabel(QString::fromUtf8(
        "Les fontes et les couleurs de lettres des caramels sont celles de votre écran principal."), this);
    note->setGeometry(10, 6, 620, 20);

    auto* affichage = new QGroupBox(QStringLiteral("Affichage"), this);
    affichage->setGeometry(10, 30, 620, 200);
    CBRefRouge = CaseACocher(affichage, "CBRefRouge", QString::fromUtf8("Mise en évidence de la référence du dernier mot joué"), 10, 40, 380);
    CBCadre = CaseACocher(affichage, "CBCadre", QString::fromUtf8("Encadrement du dernier mot joué"), 10, 66, 380);
    CBCoulQ = CaseACocher(affichage, "CBCoulQ", QString::fromUtf8("Fond d'écran de la couleur du quadrillage de la grille"), 10, 92, 380);
    new QLabel(QStringLiteral("Couleur choisie"), affichage);
    // The label just made is the last QLabel of its group, which is how it is found without a
    // variable. Each such line has to follow its label directly: another QLabel created in between
    // in the same group would be moved instead.
    affichage->findChildren<QLabel*>().last()->setGeometry(440, 18, 160, 20);
    const char* noms[5] = {"ColorRef", "ColorCadre", "ColorFond", "ColorFondCheval", "ColorCadreCheval"};
    // A box's index here is its index in the options' couleurs array, which Charge and
    // AppliqueOptionsTableau copy position by position; the order cannot change on one side alone.
    for (int i = 0; i < 5; ++i) couleurs[size_t(i)] = BoiteCouleur(affichage, noms[i]);
    couleurs[0]->setGeometry(440, 38, 160, 22);
    couleurs[1]->setGeometry(440, 64, 160, 22);
    couleurs[2]->setGeometry(440, 90, 160, 22);
    auto* chevalet = new QGroupBox(QStringLiteral("Chevalet"), affichage);
    chevalet->setGeometry(10, 118, 600, 76);
    new QLabel(QStringLiteral("Couleur du fond :"), chevalet);
    chevalet->findChildren<QLabel*>().last()->setGeometry(10, 20, 110, 20);
    couleurs[3]->setParent(chevalet);
    couleurs[3]->setGeometry(120, 18, 140, 22);
    new QLabel(QStringLiteral("Couleur du cadre :"), chevalet);
    chevalet->findChildren<QLabel*>().last()->setGeometry(300, 20, 120, 20);
    couleurs[4]->setParent(chevalet);
    couleurs[4]->setGeometry(420, 18, 140, 22);
    new QLabel(QString::fromUtf8("Taille des lettres par rapport à celles de la grille :"), chevalet);
    chevalet->findChildren<QLabel*>().last()->setGeometry(10, 48, 320, 20);
    TrackTaille = new QSlider(Qt::Horizontal, chevalet);
    TrackTaille->setObjectName(QStringLiteral("TrackTaille"));
    TrackTaille->setRange(100, 200);
    TrackTaille->setSingleStep(10);
    TrackTaille->setPageStep(10);
    TrackTaille->setTickInterval(5);
    TrackTaille->setTickPosition(QSlider::TicksBelow);
    TrackTaille->setGeometry(330, 44, 200, 26);
    LabelPrC = new QLabel(QStringLiteral("150 %"), chevalet);
    LabelPrC->setObjectName(QStringLiteral("LabelPrC"));
    LabelPrC->setGeometry(540, 48, 56, 20);

    auto* aspect = new QGroupBox(QStringLiteral("Aspect des caramels"), this);
    aspect->setGeometry(10, 236, 400, 110);
    const ControlesAspect c = CreeControlesAspect(aspect);
    RB0 = c.RB0, RB1 = c.RB1, RB2 = c.RB2, RBBois = c.RBBois, RBPlastique = c.RBPlastique, CBValeur = c.CBValeur;

    auto* relief = new QGroupBox(QStringLiteral("Aspect 3D"), this);
    relief->setGeometry(420, 236, 210, 110);
    CB3DRef = CaseACocher(relief, "CB3DRef", QString::fromUtf8("Zone des références"), 10, 30, 190);
    CB3DScr = CaseACocher(relief, "CB3DScr", QStringLiteral("Cases de la grille"), 10, 60, 190);

    auto* fin = new QGroupBox(QStringLiteral("Fin de partie"), this);
    fin->setGeometry(10, 352, 200, 60);
    CBPartie = CaseACocher(fin, "CBPartie", QStringLiteral("Affichage de la partie"), 10, 28, 180);
    auto* chrono = new QGroupBox(QString::fromUtf8("Chronomètre"), this);
    chrono->setGeometry(220, 352, 410, 60);
    CBChrono = CaseACocher(chrono, "CBChrono", QString::fromUtf8("Affichage du chronomètre"), 10, 16, 380);
    CBAideTirage = CaseACocher(chrono, "CBAideTirage", QStringLiteral("Aide pour répéter le tirage avant de lancer le chrono"), 10, 36, 390);
    auto* top = new QGroupBox(QStringLiteral("Affichage du top retenu"), this);
    top->setGeometry(10, 418, 620, 60);
    CBAuto = CaseACocher(top, "CBAuto", QString::fromUtf8("Automatique en même temps que sur l'écran principal"), 10, 16, 400);
    new QLabel(QString::fromUtf8("(Sinon un message de confirmation vous demandera de le faire)"), top);
    top->findChildren<QLabel*>().last()->setGeometry(30, 36, 500, 20);

    BFerme = new QPushButton(QStringLiteral("&OUI"), this);
    BFerme->setObjectName(QStringLiteral("BFerme"));
    BFerme->setGeometry(200, 486, 100, 28);
    BFerme->setDefault(true);
    BAbandon = new QPushButton(QStringLiteral("&Abandon"), this);
    BAbandon->setObjectName(QStringLiteral("BAbandon"));
    BAbandon->setGeometry(340, 486, 100, 28);
    connect(BFerme, &QPushButton::clicked, this, &QDialog::accept);
    connect(BAbandon, &QPushButton::clicked, this, &QDialog::reject);

    // Runs before the connections: filling the controls must not store and write again the options
    // that were just read.
    Charge();
    for (QCheckBox* case_ : {CBAuto, CBChrono, CBAideTirage, CBPartie, CBValeur, CB3DRef, CB3DScr})
        connect(case_, &QCheckBox::toggled, this, &TOptTab::AppliqueOptionsTableau);
    for (QCheckBox* case_ : {CBRefRouge, CBCadre, CBCoulQ})
        connect(case_, &QCheckBox::toggled, this, [this] {
            ActiveCouleurs();
            AppliqueOptionsTableau();
        });
    // A change of radio button emits toggled twice, off for the old one and on for the new;
    // reacting to on alone gives one save per change, made when the new choice is in place.
    for (QRadioButton* r : {RBBois, RBPlastique, RB0, RB1, RB2})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on) AppliqueOptionsTableau();
        });
    for (QComboBox* b : couleurs)
        connect(b, qOverload<int>(&QComboBox::currentIndexChanged), this, &TOptTab::AppliqueOptionsTableau);
    connect(TrackTaille, &QSlider::valueChanged, this, [this](int v) {
        LabelPrC->setText(QString::fromStdString(options::TextePourcentage(v)));
        AppliqueOptionsTableau();
    });
    BFerme->setFocus();
}

// The third test is reversed: ColorFond is of use when the background does not take the colour of
// the grid. A disabled box keeps its colour, and that colour is still stored.
void TOptTab::ActiveCouleurs() {
    couleurs[0]->setEnabled(CBRefRouge->isChecked());
    couleurs[1]->setEnabled(CBCadre->isChecked());
    couleurs[2]->setEnabled(!CBCoulQ->isChecked());
}

// chargement_ makes AppliqueOptionsTableau return at once, so a half-filled set of controls would
// not be stored even if Charge ran with the signals connected.
void TOptTab::Charge() {
    chargement_ = true;
    const options::OptionsTableau o = options::ChargeOptionsTableau(parametres_);
    CBAuto->setChecked(o.autoTop);
    CBChrono->setChecked(o.chrono);
    CBAideTirage->setChecked(o.aideTirage);
    CBPartie->setChecked(o.partie);
    CBRefRouge->setChecked(o.refRouge);
    CBCadre->setChecked(o.cadre);
    CBCoulQ->setChecked(o.couleurQuadrillage);
    CBValeur->setChecked(o.valeur);
    CB3DRef->setChecked(o.relief3DRef);
    CB3DScr->setChecked(o.relief3DCases);
    ActiveCouleurs();
    for (int i = 0; i < 5; ++i) SelectionneCouleur(couleurs[size_t(i)], o.couleurs[size_t(i)]);
    TrackTaille->setValue(o.pourcentage);
    // Set by hand because the slider's valueChanged is not connected yet when the constructor
    // calls Charge.
    LabelPrC->setText(QString::fromStdString(options::TextePourcentage(o.pourcentage)));
    RB0->setChecked(o.tailleLettres == 0);
    RB1->setChecked(o.tailleLettres == 1);
    RB2->setChecked(o.tailleLettres == 2);
    RBBois->setChecked(o.bois);
    RBPlastique->setChecked(o.plastique);
    chargement_ = false;
}

// The number indexes the array directly and must be 0 to 4. Storing happens through
// currentIndexChanged, so choosing the colour already shown writes nothing.
void TOptTab::ChoisitCouleur(int boite, uint32_t couleur) { SelectionneCouleur(couleurs[size_t(boite)], couleur); }

// Rebuilds the whole set from the controls instead of changing one field, so a new option must be
// read here as well as in Charge, or each change would store its default.
void TOptTab::AppliqueOptionsTableau() {
    if (chargement_) return;
    options::OptionsTableau o;
    o.autoTop = CBAuto->isChecked();
    o.chrono = CBChrono->isChecked();
    o.aideTirage = CBAideTirage->isChecked();
    o.partie = CBPartie->isChecked();
    o.refRouge = CBRefRouge->isChecked();
    o.cadre = CBCadre->isChecked();
    o.couleurQuadrillage = CBCoulQ->isChecked();
    o.valeur = CBValeur->isChecked();
    o.relief3DRef = CB3DRef->isChecked();
    o.relief3DCases = CB3DScr->isChecked();
    o.bois = RBBois->isChecked();
    o.plastique = RBPlastique->isChecked();
    o.tailleLettres = RB0->isChecked() ? 0 : RB1->isChecked() ? 1 : 2;
    o.pourcentage = TrackTaille->value();
    for (int i = 0; i < 5; ++i) o.couleurs[size_t(i)] = CouleurSelectionnee(couleurs[size_t(i)]);
    // The options:: prefix is required: the bare name would find this method. The parameters are
    // updated before the writer and the board are called, so that both come after the new values
    // are in place.
    options::AppliqueOptionsTableau(o, parametres_);
    if (ecrit_) ecrit_();
    if (tableau_ && tableau_->Affiche()) tableau_->Rafraichit();
}

// exec() blocks until the window closes, so the parameters and the board need only outlive this
// call.
void MOptionsClick(QWidget* parent, parametres::ParametresPartie& parametres, std::function<bool()> ecritParametres,
                   fenetres_tableau::TableauElectronique* tableau) {
    TOptTab fenetre(parametres, std::move(ecritParametres), tableau, parent);
    fenetre.exec();
}
