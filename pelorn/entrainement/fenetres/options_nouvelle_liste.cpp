/*
 * Builds the dialog that asks up to three yes-or-no style questions before a list of draws is
 * prepared, and holds the answers in its radio buttons. The constructor creates every group,
 * preselects the current options and hides the groups whose question is not asked. The caller
 * reads the answers through the getters, which look at the buttons directly, so the dialog must
 * still exist then. Counting is done on demand by the function received at construction, with the
 * word base chosen at that moment.
 */
#include "pelorn/entrainement/fenetres/options_nouvelle_liste.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "pelorn/entrainement/fenetres/attente.h"
#include "pelorn/entrainement/changement_options.h"
#include "pelorn/entrainement/reglages.h"
#include "plateforme/qt/textes.h"

using namespace pelorn;

namespace {

// The button gets its parent from the layout, so two buttons added to the same group exclude each
// other. Callers pass opposite conditions for a pair, which leaves exactly one checked at the
// start.
QRadioButton* Radio(QVBoxLayout* v, const char* nom, const char* texte, bool coche) {
    auto* b = new QRadioButton(QString::fromUtf8(texte));
    b->setObjectName(QString::fromUtf8(nom));
    b->setChecked(coche);
    v->addWidget(b);
    return b;
}

// Besides the box, hands back in `dedans` the box's inner layout, already holding the text lines,
// for the caller to add its controls beneath them.
QGroupBox* Groupe(QVBoxLayout* v, const char* nom, const char* titre, std::initializer_list<const char*> lignes, QVBoxLayout*& dedans) {
    auto* g = new QGroupBox(QString::fromUtf8(titre));
    g->setObjectName(QString::fromUtf8(nom));
    dedans = new QVBoxLayout(g);
    for (const char* l : lignes) dedans->addWidget(new QLabel(QString::fromUtf8(l)));
    v->addWidget(g);
    return g;
}

}  // namespace

TOKDeb::TOKDeb(QWidget* parent, const QuestionsOKDeb& q, const BlocParametres& b, bool gestionAutoRates,
               std::function<int32_t(uint8_t)> compte)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), compte_(std::move(compte)) {
    setObjectName(QStringLiteral("OKDeb"));
    setWindowTitle(QString::fromUtf8("Options suppl\xC3\xA9mentaires relatives \xC3\xA0 certains de vos choix"));
    auto* v = new QVBoxLayout(this);
    // Each call of Groupe points `g` at a new inner layout: a group's controls must be added
    // before the next group is made.
    QVBoxLayout* g = nullptr;
    int hauteur = 100;
    const bool perso = b.Octet(champ::Source) == static_cast<uint8_t>(SourceTirages::Perso);
    auto* base = Groupe(v, "GroupBase", "Choix de la base de recherche", {}, g);
    if (perso) {
        g->addWidget(new QLabel(QString::fromUtf8("Un fichier PERSONNEL peut contenir des MOTS et/ou des TIRAGES.")));
        // The literal is cut after \xA9 because the following "e" is a hexadecimal digit and would
        // be taken into the escape.
        g->addWidget(new QLabel(QString::fromUtf8("Cependant, Pelorn consid\xC3\xA8re toutes les entr\xC3\xA9" "es comme des TIRAGES")));
    } else {
        g->addWidget(new QLabel(QString::fromUtf8(" Le fichier que vous avez choisi contient des TIRAGES.")));
    }
    g->addWidget(new QLabel(QString::fromUtf8("Souhaitez-vous que Pelorn recherche les solutions avec ou sans les conjugaisons ?")));
    RBComplet = Radio(g, "RBComplet", "Recherches dans le fichier complet.", b.Octet(champ::Base) == 0);
    RBReduit = Radio(g, "RBReduit", "Recherches dans le fichier r\xC3\xA9" "duit (sans les conjugaisons).", b.Octet(champ::Base) != 0);
    // A hidden group keeps its preselected button, so its getter gives back the choice received
    // when the question is not asked.
    base->setVisible(q.base);
    if (q.base) hauteur += base->sizeHint().height();
    auto* binome = Groupe(v, "GroupBinome", "Bin\xC3\xB4me ?",
                          {"Vous avez choisi des tirages avec 2 solutions.", "Sous quelle forme voulez-vous les chercher ?"}, g);
    RBAlpha = Radio(g, "RBAlpha", "Ordre alphab\xC3\xA9tique classique (ACEELNOR)", b.Octet(champ::OrdreAlpha) != 0);
    RBAna = Radio(g, "RBAna", "Anagramme de ( OLECRANE pour trouver LECANORE )", b.Octet(champ::OrdreAlpha) == 0);
    binome->setVisible(q.binome);
    if (q.binome) hauteur += binome->sizeHint().height();
    auto* rates = Groupe(v, "GroupRates", "Fichier des tirages rat\xC3\xA9s",
                         {"Souhaitez-vous que Pelorn supprime les tirages trouv\xC3\xA9s et les bascule",
                          "automatiquement dans le fichier des tirages trouv\xC3\xA9s ?"},
                         g);
    RBOui = Radio(g, "RBOui", "OUI : gestion automatique.", gestionAutoRates);
    RBNon = Radio(g, "RBNon", "NON ", !gestionAutoRates);
    rates->setVisible(q.rates);
    if (q.rates) hauteur += rates->sizeHint().height();
    auto* bas = new QHBoxLayout;
    SBCompte = new QPushButton(QStringLiteral("Compter les tirages possibles"));
    SBCompte->setObjectName(QStringLiteral("SBCompte"));
    SBCompte->setVisible(q.base);
    LabTrouves = new QLabel(QString::fromUtf8("Tirages trouv\xC3\xA9s :"));
    LabTrouves->setObjectName(QStringLiteral("LabTrouves"));
    LabTrouves->hide();
    TextNb = new QLabel(QStringLiteral(" "));
    TextNb->setObjectName(QStringLiteral("TextNb"));
    TextNb->hide();
    SBFerme = new QPushButton(QStringLiteral("OUI (valide et ferme)"));
    SBFerme->setObjectName(QStringLiteral("SBFerme"));
    for (QWidget* w : std::initializer_list<QWidget*>{SBCompte, LabTrouves, TextNb}) bas->addWidget(w);
    bas->addStretch();
    bas->addWidget(SBFerme);
    v->addLayout(bas);
    connect(SBFerme, &QPushButton::clicked, this, &TOKDeb::SBFermeClick);
    connect(SBCompte, &QPushButton::clicked, this, &TOKDeb::SBCompteClick);
    // `clicked` comes from the user only, unlike `toggled`, which a setChecked in code would also
    // raise.
    connect(RBComplet, &QRadioButton::clicked, this, &TOKDeb::RBCompletClick);
    connect(RBReduit, &QRadioButton::clicked, this, &TOKDeb::RBReduitClick);
    // The larger height wins: one visible group of 120 gives 100 + 120 = 220, but a layout asking
    // for 260 gets 260.
    resize(std::max(sizeHint().width(), 560), std::max(hauteur, sizeHint().height()));
}

uint8_t TOKDeb::Base() const { return RBReduit->isChecked() ? 1 : 0; }
bool TOKDeb::OrdreAlpha() const { return RBAlpha->isChecked(); }
bool TOKDeb::GestionAutoRates() const { return RBOui->isChecked(); }

void TOKDeb::SBFermeClick() { accept(); }

void TOKDeb::SBCompteClick() {
    // Calling an empty std::function would throw, so without a counting function the result shown
    // is 0.
    const int32_t n = compte_ ? compte_(Base()) : 0;
    LabTrouves->show();
    TextNb->setText(QString::number(n));
    TextNb->show();
}

// A count holds for one base only: the number is blanked until the next count, while its caption
// stays.
void TOKDeb::RBCompletClick() { TextNb->setText(QStringLiteral(" ")); }
void TOKDeb::RBReduitClick() { TextNb->setText(QStringLiteral(" ")); }

void TOKDeb::closeEvent(QCloseEvent* e) {
    // The close box and the window manager's close key validate the choices shown.
    setResult(QDialog::Accepted);
    // The base handler calls reject() on a visible dialog, and the override turns that into
    // accept().
    QDialog::closeEvent(e);
}
