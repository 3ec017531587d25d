/*
 * Shows the modal print set-up and reports whether the user confirmed it. PrintSetupClick is the
 * entry: it resets the state, builds the dialog, fits the layout once and runs it. Clicks on
 * orientation or size are written to the parameters at once and the layout is fitted again, which
 * renews the page count and the page range; title and sort-key choices are written only on
 * printing. The confirmation and the chosen range travel back through the shared EtatImpression.
 */
#include "arbitrage/impression/fenetres/parametres_impression.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "plateforme/qt/messages.h"
#include "plateforme/qt/noms_sons.h"
#include "plateforme/qt/police_suite.h"
#include "plateforme/qt/sons.h"

namespace impression {

using namespace parametres::champ;

namespace {

// Points to the dialog on the stack of PrintSetupClick while it runs; null the rest of the time.
TConf* g_courant = nullptr;

// Our own page icons: a sheet standing or lying, with a few text lines.
QPixmap IconePage(bool paysage) {
    const int l = paysage ? 56 : 40, h = paysage ? 40 : 56;
    QPixmap pix(60, 60);
    pix.fill(Qt::transparent);
    QPainter pt(&pix);
    const QRect r((60 - l) / 2, (60 - h) / 2, l, h);
    pt.fillRect(r, Qt::white);
    pt.setPen(QPen(Qt::black, 1));
    pt.drawRect(r);
    // Upright, the sheet runs from y = 2 to 57, so lines fall at 8, 13 and so on up to 48, nine in
    // all; lying down, from y = 10 to 49, there are six.
    for (int y = r.top() + 6; y < r.bottom() - 4; y += 5) pt.drawLine(r.left() + 5, y, r.right() - 5, y);
    return pix;
}

// Gives the widget its parent, which then owns it, and returns it with its own type so that
// creation and assignment fit in one expression. The position is relative to that parent.
template <class T>
T* Place(QWidget* parent, const char* nom, int x, int y, int l, int h, T* w) {
    w->setParent(parent);
    w->setObjectName(nom);
    w->setGeometry(x, y, l, h);
    return w;
}

}  // namespace

TConf* TConf::Courant() { return g_courant; }

// Page, parameters, contents and state are held by reference and must outlive the dialog.
TConf::TConf(QWidget* parent, Page& page, parametres::ParametresPartie& p, const Contenu& contenu,
             EtatImpression& etat, std::function<std::optional<bool>()> configure)
    : QDialog(parent), page_(page), p_(p), contenu_(contenu), etat_(etat), configure_(std::move(configure)) {
    setObjectName("Conf");
    setWindowTitle(QStringLiteral("Paramètres d'impression"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    // Children are placed at absolute coordinates with no layout, so the window must not be
    // resized.
    setFixedSize(537, 421);
    setFont(plateforme::qt::PoliceSuite("Arial", 9));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xA6, 0xCA, 0xF0));  // sky blue
    setPalette(pal);

    groupEtendue_ = Place(this, "GroupEtendue", 8, 8, 250, 110, new QGroupBox(QStringLiteral("Etendue d'impression")));
    rbTout_ = Place(groupEtendue_, "RBTout", 12, 22, 200, 22, new QRadioButton(QStringLiteral("Tout")));
    auto* panel = Place(groupEtendue_, "PanelPage", 8, 50, 236, 50, new QWidget);
    rbPage_ = Place(panel, "RBPage", 4, 12, 90, 22, new QRadioButton(QStringLiteral("Page(s) de")));
    editDe_ = Place(panel, "EditDe", 100, 12, 44, 24, new QLineEdit(QStringLiteral("1")));
    label1_ = Place(panel, "Label1", 152, 14, 16, 20, new QLabel(QStringLiteral("à")));
    editA_ = Place(panel, "EditA", 172, 12, 44, 24, new QLineEdit(QStringLiteral("1")));
    // An explicit group is needed because the two buttons have different parents, and Qt makes
    // radio buttons exclusive by themselves only among siblings.
    auto* etendue = new QButtonGroup(this);
    etendue->addButton(rbTout_);
    etendue->addButton(rbPage_);
    for (QLineEdit* e : {editDe_, editA_}) {
        // EditKeyPress reads this limit back, so page numbers go up to 999.
        e->setMaxLength(3);
        QFont f = e->font();
        f.setBold(true);
        e->setFont(f);
        // Key presses go through eventFilter first, which decides what the field receives.
        e->installEventFilter(this);
    }

    auto* groupCopie = Place(this, "GroupCopie", 8, 126, 250, 60, new QGroupBox(QStringLiteral("Copies")));
    Place(groupCopie, "Label2", 12, 26, 130, 20, new QLabel(QStringLiteral("Nombre de copies :")));
    editNb_ = Place(groupCopie, "EditNb", 150, 22, 60, 26, new QSpinBox);
    editNb_->setRange(1, 100);
    editNb_->setValue(1);
    editNb_->installEventFilter(this);

    auto* groupOriente = Place(this, "GroupOriente", 270, 8, 259, 110, new QGroupBox(QStringLiteral("Orientation")));
    // Both icons occupy the same spot; Icone shows one and hides the other.
    imPort_ = Place(groupOriente, "ImPort", 180, 30, 60, 60, new QLabel);
    imPort_->setPixmap(IconePage(false));
    imPays_ = Place(groupOriente, "ImPays", 180, 30, 60, 60, new QLabel);
    imPays_->setPixmap(IconePage(true));
    rbPortrait_ = Place(groupOriente, "RBPortrait", 12, 30, 150, 22, new QRadioButton(QStringLiteral("Portrait")));
    rbPaysage_ = Place(groupOriente, "RBPaysage", 12, 64, 150, 22, new QRadioButton(QStringLiteral("Paysage")));
    auto* orient = new QButtonGroup(this);
    orient->addButton(rbPortrait_);
    orient->addButton(rbPaysage_);

    groupTaille_ = Place(this, "GroupTaille", 266, 126, 263, 130, new QGroupBox(QStringLiteral("Taille de l'impression")));
    rbBig_ = Place(groupTaille_, "RBBig", 6, 20, 255, 50,
                   new QRadioButton(QStringLiteral("Impression agrandie pour occuper au\nmaximum la largeur de la feuille")));
    rbStd_ = Place(groupTaille_, "RBStd", 6, 72, 255, 50,
                   new QRadioButton(QStringLiteral("Taille standard (déconseillée pour les\nimpressions devant être affichées)")));
    // The two long captions run over two lines, as the group is narrow.
    auto* taille = new QButtonGroup(this);
    taille->addButton(rbBig_);
    taille->addButton(rbStd_);

    groupLegende_ = Place(this, "GroupLegende", 8, 264, 521, 100, new QGroupBox(QStringLiteral("Légendes")));
    rbTPerso_ = Place(groupLegende_, "RBTPerso", 12, 20, 480, 22,
                      new QRadioButton(QStringLiteral("Titre personnalisé (à saisir au moment de l'impression)")));
    rbTAuto_ = Place(groupLegende_, "RBTAuto", 12, 44, 480, 22, new QRadioButton(QStringLiteral("Titre automatique de Kalimbor")));
    cbTri_ = Place(groupLegende_, "CBTri", 12, 70, 480, 22,
                   new QCheckBox(QStringLiteral("Indication des clefs de tri utilisées")));
    auto* titre = new QButtonGroup(this);
    titre->addButton(rbTPerso_);
    titre->addButton(rbTAuto_);

    auto* bConfig = Place(this, "BConfig", 8, 378, 190, 32, new QPushButton(QStringLiteral("&Configurer l'imprimante")));
    auto* bImprime = Place(this, "BImprime", 300, 378, 110, 32, new QPushButton(QStringLiteral("&Imprimer")));
    auto* bAbandon = Place(this, "BAbandon", 419, 378, 110, 32, new QPushButton(QStringLiteral("&Abandon")));
    bImprime->setDefault(true);

    // Filling from the settings: the handlers stay silent meanwhile.
    remplissage_ = true;
    const bool paysage = p_.Octet(kPaysage) == 1;
    rbPaysage_->setChecked(paysage);
    rbPortrait_->setChecked(!paysage);
    // For the game printout, enlargement and grid exclude each other. With both set on opening,
    // the grid wins and the standard size is shown. If the user then picks the enlarged size,
    // RBBigClick warns, and BImprimeClick drops the grid.
    if (etat_.genre == Genre::Partie && p_.Octet(kImpressionGrille) == 1) p_.FixeOctet(kImpressionAgrandie, 0);
    rbBig_->setChecked(p_.Octet(kImpressionAgrandie) == 1);
    // A byte other than 1 counts as off, so one button of each pair ends up checked.
    rbStd_->setChecked(p_.Octet(kImpressionAgrandie) != 1);
    rbTPerso_->setChecked(p_.Octet(kTitreSaisi) == 1);
    rbTAuto_->setChecked(p_.Octet(kTitreSaisi) != 1);
    cbTri_->setChecked(p_.Octet(kIndicationClesTri) == 1);
    rbTout_->setChecked(true);
    Icone();
    remplissage_ = false;

    connect(rbPortrait_, &QRadioButton::clicked, this, &TConf::RBPortraitClick);
    connect(rbPaysage_, &QRadioButton::clicked, this, &TConf::RBPaysageClick);
    connect(rbBig_, &QRadioButton::clicked, this, &TConf::RBBigClick);
    connect(rbStd_, &QRadioButton::clicked, this, &TConf::RBStdClick);
    connect(bConfig, &QPushButton::clicked, this, &TConf::BConfigClick);
    connect(bImprime, &QPushButton::clicked, this, &TConf::BImprimeClick);
    connect(bAbandon, &QPushButton::clicked, this, &TConf::BAbandonClick);
}

void TConf::Icone() {
    imPays_->setVisible(rbPaysage_->isChecked());
    imPort_->setVisible(!rbPaysage_->isChecked());
}

// Fits the layout to the current settings, then derives from the result what the user may change.
// It must run after each change of orientation or size, since the page count can change; the range
// goes back to "Tout" because the old numbers may no longer exist.
void TConf::AjusteMiseEnPage() {
    // The qualifier is required: the member function of the same name hides the free one.
    impression::AjusteMiseEnPage(page_, p_, contenu_, etat_);
    const Activation a = ActivationPourGenre(etat_.genre);
    groupEtendue_->setEnabled(a.etendue);
    groupTaille_->setEnabled(a.taille);
    groupLegende_->setEnabled(a.legende);
    cbTri_->setEnabled(a.legende && a.cleTri);
    const bool plusieurs = etat_.nbPages > 1;
    // A range makes sense only with several pages. Disabling the panel also disables the two
    // fields inside it.
    findChild<QWidget*>("PanelPage")->setEnabled(plusieurs);
    rbPage_->setEnabled(plusieurs);
    label1_->setEnabled(plusieurs);
    rbPage_->setChecked(false);
    // This call does the switch: the group ignores unchecking its checked button, and releases
    // rbPage_ when rbTout_ is checked.
    rbTout_->setChecked(true);
    const auto [de, a2] = ChampsPages(etat_);
    editDe_->setText(QString::fromStdString(de));
    editA_->setText(QString::fromStdString(a2));
}

void TConf::RBPortraitClick() {
    if (remplissage_) return;
    p_.FixeOctet(kPaysage, rbPortrait_->isChecked() ? 0 : 1);
    Icone();
    AjusteMiseEnPage();
}

void TConf::RBPaysageClick() {
    if (remplissage_) return;
    p_.FixeOctet(kPaysage, rbPaysage_->isChecked() ? 1 : 0);
    Icone();
    AjusteMiseEnPage();
}

void TConf::RBBigClick() {
    if (remplissage_) return;
    const bool big = rbBig_->isChecked();
    // Compared before the setting is overwritten, so the warning comes only when the size really
    // turns to enlarged, not on a second click on the same button. The grid setting is left alone
    // here, and going back to the standard size keeps the grid.
    const bool devient = big && p_.Octet(kImpressionAgrandie) != 1;
    p_.FixeOctet(kImpressionAgrandie, big ? 1 : 0);
    if (devient && p_.Octet(kImpressionGrille) == 1 && etat_.genre == Genre::Partie)
        plateforme::qt::AfficheMessage(this, QStringLiteral("La grille ne sera pas imprimée si vous choisissez cette option !"));
    AjusteMiseEnPage();
}

void TConf::RBStdClick() {
    if (remplissage_) return;
    p_.FixeOctet(kImpressionAgrandie, rbStd_->isChecked() ? 0 : 1);
    AjusteMiseEnPage();
}

// Does the editing of the two page fields in place of QLineEdit. Backspace removes the last
// character wherever the cursor is, a digit is inserted at the cursor while there is room, and any
// other key only plays a sound. With "12", typing 3 gives "123"; a fourth digit is ignored
// silently.
void TConf::EditKeyPress(QLineEdit* champ, int touche, const QString& texte) {
    if (touche == Qt::Key_Backspace) {
        QString t = champ->text();
        t.chop(1);
        champ->setText(t);
        champ->setCursorPosition(t.size());
    } else if (texte.size() == 1 && texte[0].isDigit() && texte[0].unicode() < 128) {
        if (champ->text().size() < champ->maxLength()) {
            champ->insert(texte);
        }
    } else {
        plateforme::qt::Sons().Joue(plateforme::qt::kSonAttention1, p_.OrdinateurSilencieux() == 1);
    }
    // Typing in a field means a range is wanted, so the choice moves from "Tout" to the pages; a
    // refused key does this too.
    if (rbTout_->isChecked()) {
        rbTout_->setChecked(false);
        rbPage_->setChecked(true);
    }
}

// Returning true keeps the key from the widget. For the page fields, Left and Up act as Backspace,
// so Left on "12" leaves "1". Tab, Enter and Escape pass through, because focus changes, the
// default button and cancelling depend on them.
bool TConf::eventFilter(QObject* objet, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(objet, e);
    auto* k = static_cast<QKeyEvent*>(e);
    if (objet == editNb_) return true;  // the copies change only by the spin buttons
    if (objet == editDe_ || objet == editA_) {
        const int touche = (k->key() == Qt::Key_Left || k->key() == Qt::Key_Up) ? int(Qt::Key_Backspace) : k->key();
        if (touche == Qt::Key_Tab || touche == Qt::Key_Backtab || touche == Qt::Key_Return || touche == Qt::Key_Enter ||
            touche == Qt::Key_Escape)
            return QDialog::eventFilter(objet, e);
        EditKeyPress(static_cast<QLineEdit*>(objet), touche, k->text());
        return true;
    }
    return QDialog::eventFilter(objet, e);
}

void TConf::BConfigClick() {
    if (!configure_) return;
    const auto paysage = configure_();
    // The printer dialog was cancelled: orientation and layout stay as they are.
    if (!paysage) return;
    p_.FixeOctet(kPaysage, *paysage ? 1 : 0);
    // The buttons are set from the printer's answer under the flag, so the click handlers would
    // return at once; the layout is then fitted a single time below.
    remplissage_ = true;
    rbPaysage_->setChecked(*paysage);
    rbPortrait_->setChecked(!*paysage);
    Icone();
    remplissage_ = false;
    AjusteMiseEnPage();
}

// Title, size and sort-key choices are stored before validation, so they are kept even when the
// range or the copies are refused. A refusal shows its message and leaves the dialog open for
// correction.
void TConf::BImprimeClick() {
    p_.FixeOctet(kImpressionAgrandie, rbBig_->isChecked() ? 1 : 0);
    p_.FixeOctet(kTitreSaisi, rbTPerso_->isChecked() ? 1 : 0);
    p_.FixeOctet(kIndicationClesTri, cbTri_->isChecked() ? 1 : 0);
    const auto refus = ValideReglagesImpression(etat_, editDe_->text().toStdString(), editA_->text().toStdString(),
                                                editNb_->value());
    if (refus) {
        plateforme::qt::AfficheMessage(this, QString::fromStdString(*refus));
        return;
    }
    // The grid is given up only once validation has passed; doing it earlier would lose the
    // setting on a refused attempt.
    if (rbBig_->isChecked() && etat_.genre == Genre::Partie) p_.FixeOctet(kImpressionGrille, 0);
    p_.FixeOctet(kPaysage, rbPaysage_->isChecked() ? 1 : 0);
    accept();
}

// Only the confirmation is withdrawn: orientation and size already changed by clicks remain in the
// parameters.
void TConf::BAbandonClick() {
    etat_.confirmee = false;
    reject();
}

// Testing the result keeps a close event that follows accept() from wiping a valid confirmation.
void TConf::closeEvent(QCloseEvent* e) {
    // The close box: no print, whatever the previous set-up answered.
    if (result() != QDialog::Accepted) etat_.confirmee = false;
    QDialog::closeEvent(e);
}

// The caller must set etat.genre first, as the constructor and the fitting depend on it. It is
// Genre::Aucun on return, confirmed or not, so a caller that still needs the kind must keep its
// own copy.
bool TConf::PrintSetupClick(QWidget* parent, Page& page, parametres::ParametresPartie& p, const Contenu& contenu,
                            EtatImpression& etat, std::function<std::optional<bool>()> configure) {
    etat.confirmee = false;
    etat.nbCopies = 1;
    bool confirme = false;
    {
        TConf dialogue(parent, page, p, contenu, etat, std::move(configure));
        // Fitted before the dialog is shown, so that the page count, the range fields and the
        // enabled groups are right from the start.
        dialogue.AjusteMiseEnPage();
        g_courant = &dialogue;
        // Both conditions are needed. No method of the dialog sets confirmee to true, so it has to
        // come from the functions that are handed etat, while accept() alone only closes the
        // window.
        confirme = dialogue.exec() == QDialog::Accepted && etat.confirmee;
        g_courant = nullptr;
    }
    etat.confirmee = confirme;
    etat.genre = Genre::Aucun;
    return confirme;
}

}  // namespace impression
