/*
 * Edits the special rules on a working copy, regles_, and gives it to parametres_ when "Valide" is
 * pressed; closing the window otherwise drops the copy. The spins and the check boxes pass each
 * change to regles_, then Montre shows everything again from it, so values and lines that depend
 * on one another stay consistent. remplissage_ tells these refreshes from the user's own changes.
 * The constructor lays the rows out first, then widens the form if they need it, and fills it
 * last.
 */
#include "arbitrage/fichiers/fenetres/regles_speciales.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>
#include <initializer_list>
#include <utility>

using namespace zozodurad::regles;

namespace {
// Indexed by the Spin values: the same s is cast to Spin in the handlers and in Montre, so the
// order must be that of the enumeration.
const char* kNomsSpins[kNbSpins] = {"SpinNbTir", "SpinMaxPose", "SpinPrime1", "SpinPrime2",
                                    "SpinPrime3", "SpinLg1",     "SpinLg2",    "SpinLg3"};

// A spin that takes no typed character: its value changes by its arrows.
class SpinSansSaisie : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        // Digits and keys such as Backspace carry a text and stop here; the arrow and page keys
        // carry none and go on to QSpinBox.
        if (!e->text().isEmpty()) return;
        QSpinBox::keyPressEvent(e);
    }
};

QLabel* Etiquette(QWidget* parent, const QString& texte, int x, int y, int l = 150) {
    auto* e = new QLabel(texte, parent);
    e->setGeometry(x, y, l, 22);
    return e;
}

// A row of texts and boxes at their places of the form, each moved right when the one before it
// is wider than its place (large fonts): a text never runs under the box after it. Returns the
// right edge of the row.
int Rangee(std::initializer_list<std::pair<QWidget*, int>> rangee) {
    // 0 means that nothing has been placed yet, so the first widget keeps its x. After it at least
    // 4 pixels are left: a label at 10, 170 wide, ends at 180, and a box meant for 180 goes to
    // 184.
    int droite = 0;
    for (auto [w, x] : rangee) {
        if (qobject_cast<QLabel*>(w) != nullptr || qobject_cast<QAbstractButton*>(w) != nullptr)
            w->resize(std::max(w->width(), w->sizeHint().width()), std::max(w->height(), w->sizeHint().height()));
        w->move(std::max(x, droite == 0 ? x : droite + 4), w->y());
        droite = w->geometry().right() + 1;
    }
    return droite;
}
}  // namespace

TOriginale::TOriginale(parametres::ParametresPartie& parametres, QWidget* parent)
    : QDialog(parent), parametres_(parametres) {
    setObjectName(QStringLiteral("Originale"));
    setWindowTitle(QString::fromUtf8("Règles spéciales"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(470, 330);

    for (int s = 0; s < kNbSpins; ++s) {
        auto* b = new SpinSansSaisie(this);
        b->setObjectName(QString::fromLatin1(kNomsSpins[s]));
        b->resize(52, 22);
        spins[size_t(s)] = b;
        connect(b, qOverload<int>(&QSpinBox::valueChanged), this, [this, s](int v) {
            // Montre sets values by code, which emits this signal as well; without the test each
            // refresh would come back into regles_.
            if (remplissage_) return;
            regles_.FixeValeur(Spin(s), v);
            Montre();
        });
    }

    auto* tirage = new QGroupBox(QStringLiteral("Tirage"), this);
    tirage->setGeometry(10, 8, 450, 70);
    QLabel* maximum = Etiquette(tirage, QString::fromUtf8("Maximum de lettres jouées :"), 10, 20, 170);
    spins[MaxPose]->setParent(tirage);
    spins[MaxPose]->move(180, 20);
    QLabel* sur = Etiquette(tirage, QStringLiteral("sur :"), 240, 20, 40);
    spins[NbTir]->setParent(tirage);
    spins[NbTir]->move(280, 20);
    QLabel* tirees = Etiquette(tirage, QString::fromUtf8("lettres tirées."), 340, 20, 100);
    int droite = Rangee({{maximum, 10}, {spins[MaxPose], 180}, {sur, 240}, {spins[NbTir], 280}, {tirees, 340}});
    QLabel* completive = Etiquette(tirage, QString::fromUtf8("(y compris la lettre complétive.)"), 180, 44, 250);
    // Placed after the row above, to line up with the spin's final position and not with its
    // planned 180.
    droite = std::max(droite, Rangee({{completive, spins[MaxPose]->x()}}));

    auto* primes = new QGroupBox(QStringLiteral("Primes"), this);
    primes->setGeometry(10, 84, 450, 120);
    const char* libelles[3] = {"Prime 1 de ", "Prime 2 de", "Prime 3 de"};
    for (int i = 0; i < 3; ++i) {
        const int y = 22 + 30 * i;
        QLabel* l = Etiquette(primes, QString::fromLatin1(libelles[i]), 10, y, 70);
        // Prime1 + i here and Lg1 + i below rely on the three enumerators of each kind being
        // consecutive.
        QSpinBox* valeur = spins[size_t(Prime1 + i)];
        valeur->setParent(primes);
        valeur->move(80, y);
        QLabel* pour = Etiquette(primes, QStringLiteral("points pour"), 138, y, 75);
        QSpinBox* longueur = spins[size_t(Lg1 + i)];
        longueur->setParent(primes);
        longueur->move(215, y);
        QLabel* jouees = Etiquette(primes, QString::fromUtf8("lettres jouées."), 272, y, 100);
        // These are the widgets Montre greys together. The check box is left out so that a
        // switched-off line can be switched on again.
        lignes_[size_t(i)] = {l, valeur, pour, longueur, jouees};
        auto* c = new QCheckBox(QStringLiteral("Active"), primes);
        c->setObjectName(QStringLiteral("CheckActive%1").arg(i + 1));
        c->move(375, y);
        c->resize(c->sizeHint());
        droite = std::max(droite, Rangee({{l, 10}, {valeur, 80}, {pour, 138}, {longueur, 215}, {jouees, 272}, {c, 375}}));
        actives[size_t(i)] = c;
        connect(c, &QCheckBox::clicked, this, [this, i](bool coche) {
            if (remplissage_) return;
            regles_.CliqueActive(i, coche);
            Montre();
        });
    }

    auto* joker = new QGroupBox(QStringLiteral("Joker"), this);
    joker->setGeometry(10, 210, 450, 60);
    RBNormal = new QRadioButton(QStringLiteral("Partie normale"), joker);
    RBNormal->setObjectName(QStringLiteral("RBNormal"));
    RBNormal->move(10, 24);
    RBJoker = new QRadioButton(QStringLiteral("Partie joker"), joker);
    RBJoker->setObjectName(QStringLiteral("RBJoker"));
    RBJoker->move(150, 24);
    RBCompletif = new QRadioButton(QString::fromUtf8("(Joker) complétif"), joker);
    RBCompletif->setObjectName(QStringLiteral("RBCompletif"));
    RBCompletif->move(290, 24);
    droite = std::max(droite, Rangee({{RBNormal, 10}, {RBJoker, 150}, {RBCompletif, 290}}));
    for (auto [b, j] : {std::pair{RBNormal, ChoixJoker::Normal}, std::pair{RBJoker, ChoixJoker::Joker},
                        std::pair{RBCompletif, ChoixJoker::Completif}})
        connect(b, &QRadioButton::toggled, this, [this, j](bool on) {
            if (on && !remplissage_) regles_.ChoisitJoker(j);
        });

    // A row grown by large fonts widens its group and the form.
    if (droite + 10 > 450) {
        // Leaves 10 pixels inside the group and 10 on each side of it: a row ending at 460 gives
        // groups of 470 and a form of 490.
        const int largeur = droite + 10;
        for (QGroupBox* g : {tirage, primes, joker}) g->resize(largeur, g->height());
        setFixedSize(largeur + 20, height());
    }

    BValide = new QPushButton(QStringLiteral("Valide"), this);
    BValide->setObjectName(QStringLiteral("BValide"));
    // Comes after the widening, since width() has to be the final one; at 470 the button starts at
    // 185.
    BValide->setGeometry((width() - 100) / 2, 285, 100, 30);
    BValide->setDefault(true);
    connect(BValide, &QPushButton::clicked, this, &TOriginale::BValideClick);

    regles_.Remplit(parametres_);
    Montre();
    BValide->setFocus();
}

void TOriginale::Montre() {
    // Held for the whole refresh, because setRange, setValue and setChecked can all emit signals
    // to the handlers connected in the constructor.
    remplissage_ = true;
    for (int s = 0; s < kNbSpins; ++s) {
        const ValeurSpin& v = regles_.Valeur(Spin(s));
        // The range goes before the value, which QSpinBox would otherwise clip to the old range. A
        // maximum below the minimum, say 0 under 2, collapses the range to the single value 2.
        spins[size_t(s)]->setRange(v.min, std::max(v.min, v.max));
        spins[size_t(s)]->setSingleStep(v.pas);
        spins[size_t(s)]->setValue(v.valeur);
    }
    for (int i = 0; i < 3; ++i) {
        actives[size_t(i)]->setChecked(regles_.Active(i));
        for (QWidget* w : lignes_[size_t(i)]) w->setEnabled(regles_.LigneActive(i));
    }
    RBNormal->setChecked(regles_.Joker() == ChoixJoker::Normal);
    RBJoker->setChecked(regles_.Joker() == ChoixJoker::Joker);
    RBCompletif->setChecked(regles_.Joker() == ChoixJoker::Completif);
    remplissage_ = false;
}

void TOriginale::BValideClick() {
    regles_.Valide(parametres_);
    accept();
}

// True when "Valide" closed the window, that is, when the rules were handed to parametres.
bool OuvreReglesSpeciales(QWidget* parent, parametres::ParametresPartie& parametres) {
    TOriginale fenetre(parametres, parent);
    const bool valide = fenetre.exec() == QDialog::Accepted;
    return valide;
}
