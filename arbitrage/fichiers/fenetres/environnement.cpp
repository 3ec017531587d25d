/*
 * Builds the "Environnement" dialog from the stored parameters and sends changes back in two ways.
 * A change of size, material, value or relief is stored at once, then AppliqueEnvironnement marks
 * the session and redraws. The five display switches are read from their boxes only at the close,
 * by FormClose, which closeEvent and done both call. The services are optional: an empty function
 * or a null board is skipped.
 */
#include "arbitrage/fichiers/fenetres/environnement.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "arbitrage/fichiers/fenetres/controles_options.h"
#include "arbitrage/fichiers/fenetres/tableau.h"

using namespace zozodurad;

using namespace zozodurad::fenetres_options;

TOpt::TOpt(parametres::ParametresPartie& parametres, options::SessionEnvironnement& session,
           ServicesEnvironnement services, QWidget* parent)
    : QDialog(parent), parametres_(parametres), session_(session), services_(std::move(services)) {
    PrepareDialogue(this, "Opt", QStringLiteral("Environnement"), 520, 380, QColor(0xA6, 0xCA, 0xF0));

    auto* affichage = new QGroupBox(QStringLiteral("Affichage"), this);
    affichage->setGeometry(10, 8, 320, 124);
    CBGras = CaseACocher(affichage, "CBGras", QStringLiteral("Quadrimos en rouge (affichage partie)"), 10, 22);
    CBProl = CaseACocher(affichage, "CBProl", QString::fromUtf8("Rallonges et phonétique par survol du top."), 10, 46);
    CBAcc = CaseACocher(affichage, "CBAcc", QString::fromUtf8("Tops et «isotops» accentués"), 10, 70);
    CBLXD4 = CaseACocher(affichage, "CBLXD4", QString::fromUtf8("Mots LXD 8 suivis d'une étoile *"), 10, 94);
    auto* tirage = new QGroupBox(QStringLiteral("Tirage des lettres"), this);
    tirage->setGeometry(10, 138, 320, 50);
    CBTirAuto = CaseACocher(tirage, "CBTirAuto", QString::fromUtf8("«Tirage automatique» activé"), 10, 22);

    auto* aspect = new QGroupBox(QStringLiteral("Aspect"), this);
    aspect->setGeometry(10, 194, 500, 130);
    const ControlesAspect c = CreeControlesAspect(aspect);
    RB0 = c.RB0, RB1 = c.RB1, RB2 = c.RB2, RBBois = c.RBBois, RBPlastique = c.RBPlastique, CBValeur = c.CBValeur;
    Box3D = CaseACocher(aspect, "Box3D", QStringLiteral("3D"), 380, 78, 80);
    // What "3D" gives: a square of the board in relief, drawn here.
    auto* image3D = new QLabel(aspect);
    image3D->setObjectName(QStringLiteral("Image3D"));
    image3D->setGeometry(396, 28, 44, 44);
    QPixmap relief(44, 44);
    relief.fill(QColor(0xE1, 0xF0, 0xE1));
    {
        // The inner scope ends the painter before setPixmap takes the pixmap, which should not be
        // copied while it is being painted.
        QPainter p(&relief);
        // Four nested squares, from corners 0 and 43 to corners 3 and 40, make a border four
        // pixels wide. White above and on the left, grey below and on the right, it looks raised.
        for (int i = 0; i < 4; ++i) {
            p.setPen(QColor(0xFF, 0xFF, 0xFF));
            p.drawLine(i, i, 43 - i, i);
            p.drawLine(i, i, i, 43 - i);
            p.setPen(QColor(0x70, 0x80, 0x70));
            p.drawLine(43 - i, i, 43 - i, 43 - i);
            p.drawLine(i, 43 - i, 43 - i, 43 - i);
        }
    }
    image3D->setPixmap(relief);

    auto* note = new QLabel(QString::fromUtf8("Utilisez le programme de\nparamétrages\nde Kalimbor pour plus\nde possibilités !"), this);
    note->setGeometry(345, 20, 165, 90);
    note->setStyleSheet(QStringLiteral("color: blue;"));

    BFerme = new QPushButton(QStringLiteral("Ferme"), this);
    BFerme->setObjectName(QStringLiteral("BFerme"));
    BFerme->setGeometry(210, 336, 100, 30);
    BFerme->setDefault(true);
    connect(BFerme, &QPushButton::clicked, this, &TOpt::BFermeClick);

    // Loading: the aspect controls' change events store the same values and, the dialog not
    // being visible yet, redraw nothing.
    const options::OptionsEnvironnement o = options::ChargeEnvironnement(parametres_);
    // The handlers connected further down are not in place yet, so loading neither stores a value
    // through them nor marks the session changed. With the connections made first, a loaded value
    // that changes a control would be stored again.
    CBGras->setChecked(o.gras);
    CBProl->setChecked(o.prol);
    CBAcc->setChecked(o.acc);
    CBLXD4->setChecked(o.lxd4);
    CBTirAuto->setChecked(o.tirAuto);
    RB0->setChecked(o.taille == 0);
    RB1->setChecked(o.taille == 1);
    RB2->setChecked(o.taille == 2);
    RBBois->setChecked(o.matiere == 1);
    RBPlastique->setChecked(o.matiere == 2);
    CBValeur->setChecked(o.valeur);
    Box3D->setChecked(o.relief);

    // When one button replaces another, both emit toggled; the test on `on` keeps the one just
    // chosen, so a move from RB0 to RB2 stores 2 and nothing else.
    for (auto [r, v] : {std::pair{RB0, 0}, std::pair{RB1, 1}, std::pair{RB2, 2}})
        connect(r, &QRadioButton::toggled, this, [this, v](bool on) {
            if (!on) return;
            options::StockeTaille(parametres_, v);
            AppliqueEnvironnement();
        });
    for (auto [r, v] : {std::pair{RBBois, 1}, std::pair{RBPlastique, 2}})
        connect(r, &QRadioButton::toggled, this, [this, v](bool on) {
            if (!on) return;
            options::StockeMatiere(parametres_, v);
            AppliqueEnvironnement();
        });
    connect(CBValeur, &QCheckBox::toggled, this, [this](bool on) {
        options::StockeValeur(parametres_, on);
        AppliqueEnvironnement();
    });
    connect(Box3D, &QCheckBox::toggled, this, [this](bool on) {
        options::StockeRelief(parametres_, on);
        AppliqueEnvironnement();
    });
}

void TOpt::AppliqueEnvironnement() {
    if (!isVisible()) return;
    // The flag lives in the session, held by reference, and nothing here clears it: while it stays
    // set, a later dialog closed with "Ferme" writes the file too.
    session_.aspectModifie = true;
    if (services_.redessine) services_.redessine();
    if (services_.tableau && services_.tableau->Affiche()) services_.tableau->Rafraichit();
}

void TOpt::BFermeClick() {
    // The file is written before the close stores the display switches: they reach the file
    // with its next writing.
    if (session_.aspectModifie && services_.ecritParametres) services_.ecritParametres();
    close();
}

void TOpt::FormClose() {
    // Closing the window runs closeEvent(), whose base version calls reject() and so done():
    // FormClose is reached twice and must store once. Escape comes through done() directly, which
    // is why both call it.
    if (ferme_) return;
    ferme_ = true;
    options::OptionsEnvironnement o;
    o.gras = CBGras->isChecked();
    o.prol = CBProl->isChecked();
    o.acc = CBAcc->isChecked();
    o.lxd4 = CBLXD4->isChecked();
    o.tirAuto = CBTirAuto->isChecked();
    // Only the five display fields of `o` are filled here, the aspect values having been stored as
    // each control changed. The game is marked changed even when no box was touched.
    options::StockeAffichage(o, parametres_);
    if (services_.partieModifiee) services_.partieModifiee();
}

void TOpt::closeEvent(QCloseEvent* e) {
    FormClose();
    QDialog::closeEvent(e);
}

void TOpt::done(int r) {
    // Stored before the base done(), so the parameters are up to date when exec() returns.
    FormClose();
    QDialog::done(r);
}

void MEnvironItemClick(QWidget* parent, parametres::ParametresPartie& parametres, options::SessionEnvironnement& session,
                       ServicesEnvironnement services) {
    TOpt fenetre(parametres, session, std::move(services), parent);
    fenetre.exec();
}
