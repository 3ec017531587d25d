/*
 * Shows the moves already played in two parallel lists and turns the row picked into a 1-based
 * move number for AppliqueModif. PrepareModif supplies the texts, the rows and the move m_
 * selected at opening; the mode enables one list, and the other follows it row for row. Both
 * lists' signals lead to Selectionne, which keeps k_, the warning panel and the button caption in
 * step. Cancelling goes through reject(), so the caller reads the outcome from K() and not from
 * exec().
 */
#include "arbitrage/fichiers/fenetres/modification.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "arbitrage/fichiers/fichiers_partie.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/police_suite.h"
#include "plateforme/qt/textes.h"

using namespace zozodurad;
using namespace zozodurad::fichiers;

namespace {
// Sizes the font in pixels, not points, because the places in this window are fixed pixel
// rectangles that text scaled by the screen's resolution could outgrow.
QLabel* Etiquette(QWidget* parent, const char* nom, int pixels, bool gras, const QRect& place) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(nom));
    QFont f = plateforme::qt::PoliceSuite(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    f.setBold(gras);
    l->setFont(f);
    l->setGeometry(place);
    return l;
}

// The list starts disabled: it takes neither mouse nor keys, yet setCurrentRow still works on it.
// The constructor enables the one the mode calls for, and the other merely mirrors it.
QListWidget* Liste(QWidget* parent, const char* nom, const QRect& place) {
    auto* l = new QListWidget(parent);
    l->setObjectName(QString::fromLatin1(nom));
    QFont f = plateforme::qt::PoliceSuite(QStringLiteral("Courier New"));
    f.setPixelSize(21);
    f.setBold(true);
    f.setStyleHint(QFont::Monospace);
    l->setFont(f);
    l->setGeometry(place);
    l->setEnabled(false);
    return l;
}

// For the list rows alone: the titles and captions go through fromStdString, which reads UTF-8, so
// accented letters would be garbled if the two conversions were swapped.
QString Cp(const std::string& cp1252) { return plateforme::qt::DepuisCp1252(cp1252); }
}  // namespace

TModif::TModif(const Partie& partie, ModeModif mode, bool etoile, const std::function<std::string(const Solution&)>& forme,
               QWidget* parent)
    : QDialog(parent), mode_(mode) {
    setObjectName(QStringLiteral("Modif"));
    setWindowTitle(QString::fromUtf8("Modification d'un coup précédent"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(760, 600);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, plateforme::qt::CouleurBGR(0x00FFD0D0));
    setPalette(fond);
    setAutoFillBackground(true);
    QFont police = plateforme::qt::PoliceSuite(QStringLiteral("Arial"));
    police.setPixelSize(11);
    setFont(police);

    const VueModif v = PrepareModif(partie, mode, etoile, forme);
    m_ = v.m;
    Text1 = Etiquette(this, "Text1", 16, true, QRect(10, 8, 740, 24));
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setText(QString::fromStdString(v.text1));
    Text2 = Etiquette(this, "Text2", 16, true, QRect(10, 36, 740, 24));
    Text2->setText(QString::fromStdString(v.text2));

    PanFaitGaffe = new QWidget(this);
    PanFaitGaffe->setObjectName(QStringLiteral("PanFaitGaffe"));
    PanFaitGaffe->setGeometry(10, 64, 740, 70);
    PanFaitGaffe->setStyleSheet(QStringLiteral("background: yellow;"));
    auto* attention = Etiquette(PanFaitGaffe, "TextAttention", 14, true, QRect(10, 4, 720, 20));
    attention->setText(QStringLiteral("Attention"));
    attention->setStyleSheet(QStringLiteral("color: red; text-decoration: underline;"));
    auto* ligne1 = Etiquette(PanFaitGaffe, "TextGaffe1", 13, true, QRect(10, 24, 720, 20));
    ligne1->setText(QString::fromUtf8("Toutes modifications ayant des répercussions sur la suite de la partie,"));
    ligne1->setStyleSheet(QStringLiteral("color: red;"));
    auto* ligne2 = Etiquette(PanFaitGaffe, "TextGaffe2", 13, true, QRect(10, 44, 720, 20));
    ligne2->setText(QString::fromUtf8("vous devrez obligatoirement ressaisir aussi les coups suivants."));
    ligne2->setStyleSheet(QStringLiteral("color: red;"));
    PanFaitGaffe->hide();

    TextTirage = Etiquette(this, "TextTirage", 13, true, QRect(10, 140, 300, 20));
    TextTirage->setText(QString::fromStdString(v.titreTirage));
    TextTirage->hide();
    TextSoluce = Etiquette(this, "TextSoluce", 13, true, QRect(320, 140, 430, 20));
    TextSoluce->setText(QString::fromStdString(v.titreSoluce));
    TextSoluce->hide();
    ListBoxTirage = Liste(this, "ListBoxTirage", QRect(10, 162, 300, 380));
    ListBoxSoluce = Liste(this, "ListBoxSoluce", QRect(320, 162, 430, 380));
    for (const auto& t : v.tirages) ListBoxTirage->addItem(Cp(t));
    for (const auto& s : v.solutions) ListBoxSoluce->addItem(Cp(s));

    BValide = new QPushButton(this);
    BValide->setObjectName(QStringLiteral("BValide"));
    BValide->setGeometry(10, 552, 360, 36);
    BFerme = new QPushButton(QStringLiteral("Ferme"), this);
    BFerme->setObjectName(QStringLiteral("BFerme"));
    BFerme->setGeometry(390, 552, 360, 36);
    // Qt makes a dialog's push buttons auto-default; without these two lines Enter pressed in a
    // list could click one of them.
    BValide->setAutoDefault(false);
    BFerme->setAutoDefault(false);
    connect(BValide, &QPushButton::clicked, this, &TModif::BValideClick);
    connect(BFerme, &QPushButton::clicked, this, &TModif::BFermeClick);
    // A line selected by the mouse or by the arrows alike: the move validated is the one shown.
    connect(ListBoxTirage, &QListWidget::currentRowChanged, this, [this] { ListBoxTirageClick(); });
    connect(ListBoxSoluce, &QListWidget::currentRowChanged, this, [this] { ListBoxSoluceClick(); });

    QListWidget* active = mode == ModeModif::Tirage ? ListBoxTirage : ListBoxSoluce;
    (mode == ModeModif::Tirage ? TextTirage : TextSoluce)->show();
    active->setEnabled(true);
    // Set by hand as well, since with m_ at 0 the block below selects no row and does not reach
    // Selectionne.
    k_ = m_;
    BValide->setText(QString::fromStdString(LegendeBoutonModif(mode, m_)));
    if (m_ > 0) {
        ListBoxTirage->setCurrentRow(m_ - 1);
        ListBoxSoluce->setCurrentRow(m_ - 1);
    }
    active->setFocus();
}

// setCurrentRow signals only when the row really changes, so the nested call coming from the other
// list finds both rows in place and the mutual updates stop there. With m_ at 5, clicking row 2
// gives k_ = 3 and shows the warning; row 4 gives k_ = 5 and hides it.
void TModif::Selectionne(int ligne) {
    if (ligne < 0) return;
    ListBoxTirage->setCurrentRow(ligne);
    ListBoxSoluce->setCurrentRow(ligne);
    PanFaitGaffe->setVisible(ligne != m_ - 1);
    k_ = ligne + 1;
    BValide->setText(QString::fromStdString(LegendeBoutonModif(mode_, k_)));
}

void TModif::ListBoxTirageClick() { Selectionne(ListBoxTirage->currentRow()); }
void TModif::ListBoxSoluceClick() { Selectionne(ListBoxSoluce->currentRow()); }

void TModif::BValideClick() {
    // Only a move before m_ raises the question: with m_ = 5, k_ = 3 asks and k_ = 5 goes straight
    // to accept(). Any answer but Yes leaves the window open with the selection as it was.
    if (k_ < m_ &&
        plateforme::qt::BoiteMessage(this, QString::fromUtf8(kQuestionModif), QString::fromUtf8(kTitreQuestionModif),
                                     plateforme::qt::IconeMessage::Avertissement, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) != QMessageBox::Yes)
        return;
    accept();
}

void TModif::BFermeClick() { reject(); }

// Qt sends Escape and the close box to this virtual too, and k_ already holds the highlighted move
// by then: without the reset a cancelled window would hand that move to the caller.
void TModif::reject() {
    // "Ferme", Escape and the close box: nothing is modified.
    k_ = -1;
    QDialog::reject();
}

int ChoisitCoupPrecedent(QWidget* parent, ModeModif mode, const Partie& partie, bool etoile,
                         const std::function<std::string(const Solution&)>& forme) {
    TModif fenetre(partie, mode, etoile, forme, parent);
    fenetre.exec();
    return fenetre.K();
}

// The window gets the game as const and is destroyed before AppliqueModif runs. The number is
// passed on untested, -1 included, so AppliqueModif has to accept the cancelled case.
void ModifieCoupPrecedent(QWidget* parent, ModeModif mode, Partie& partie, ResultatsParCoup& resultats,
                          FichiersPartie& fichiers, ServicesDialogue& dialogue, ServicesModif& services, bool etoile,
                          const std::function<std::string(const Solution&)>& forme) {
    const int k = ChoisitCoupPrecedent(parent, mode, partie, etoile, forme);
    AppliqueModif(k, mode, partie, resultats, fichiers, dialogue, services);
}
