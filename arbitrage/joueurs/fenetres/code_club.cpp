/*
 * Lets the arbiter pick a federation and a club code, counts the matching players, and records the
 * result in the game parameters. The two text fields drive the window: their change signals, which
 * also fire on setText, put the text in upper case, match the federation with the country buttons,
 * show or hide the club field and enable the buttons. Prepare must run before the window is shown,
 * as it loads an empty players table and sets both fields. BValiderClick writes the checked block,
 * while BCompteClick just counts.
 */
#include "arbitrage/joueurs/fenetres/code_club.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "arbitrage/joueurs/club.h"
#include "outils/parametres.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/textes.h"

namespace zozodurad::fenetres {

namespace {

struct Pays {
    const char* objet;
    const char* nom;
    const char* code;
};
// The buttons in the order of the synchronisation.
constexpr Pays kPays[] = {{"RB_Belgique", "Belgique", "BE"},     {"RB_France", "France", "FR"},
                          {"RB_Luxembourg", "Luxembourg", "LU"}, {"RB_Maroc", "Maroc", "MA"},
                          {"RB_Quebec", "Québec", "QC"},         {"RB_Roumanie", "Roumanie", "RO"},
                          {"RB_RoyaumeUni", "Royaume-Uni", "UK"}, {"RB_Senegal", "Sénégal", "SN"},
                          {"RB_Suisse", "Suisse", "CH"},         {"RB_Tunisie", "Tunisie", "TN"}};
// Index of France in kPays and in pays_; it must follow any change of order.
constexpr int kFrance = 1;

}  // namespace

TFicheClub::TFicheClub(QWidget* parent, ContexteJoueurs& ctx) : QDialog(parent), ctx_(ctx) {
    setObjectName("FicheClub");
    setWindowTitle(QStringLiteral("Changement du code club (ou fédération)"));
    auto* v = new QVBoxLayout(this);
    auto* choix = new QGroupBox(QStringLiteral("Choix de la fédération et du club"), this);
    choix->setObjectName("GroupBoxChoix");
    auto* g = new QGridLayout(choix);
    auto* groupe = new QButtonGroup(this);
    // The count of ten is shared by kPays, pays_ and the loops over them.
    for (int i = 0; i < 10; ++i) {
        pays_[size_t(i)] = new QRadioButton(QString::fromUtf8(kPays[i].nom), choix);
        pays_[size_t(i)]->setObjectName(kPays[i].objet);
        groupe->addButton(pays_[size_t(i)]);
        g->addWidget(pays_[size_t(i)], i / 2, i % 2);
        // clicked fires on a user's click and not on setChecked, so SynchroniseFede can tick a
        // button without running PaysClick.
        connect(pays_[size_t(i)], &QRadioButton::clicked, this, [this, i] { PaysClick(i); });
    }
    // An exclusive group refuses to leave all its buttons unchecked, which ActiveBoutonsPays and
    // an unlisted code require. PaysClick and SynchroniseFede keep at most one checked instead.
    groupe->setExclusive(false);
    v->addWidget(choix);
    auto* h = new QHBoxLayout;
    groupFede_ = new QGroupBox(QStringLiteral("Autre fédé"), this);
    groupFede_->setObjectName("GroupBoxFede");
    editFede_ = new QLineEdit(groupFede_);
    editFede_->setObjectName("EditFede");
    editFede_->setMaxLength(2);
    (new QVBoxLayout(groupFede_))->addWidget(editFede_);
    groupClub_ = new QGroupBox(QStringLiteral("Code club"), this);
    groupClub_->setObjectName("GroupBoxClub");
    editClub_ = new QLineEdit(groupClub_);
    editClub_->setObjectName("EditClub");
    editClub_->setMaxLength(4);
    (new QVBoxLayout(groupClub_))->addWidget(editClub_);
    h->addWidget(groupFede_);
    h->addWidget(groupClub_);
    v->addLayout(h);
    textInfo_ = new QLabel(this);
    textInfo_->setObjectName("TextInfo");
    v->addWidget(textInfo_);
    auto* b = new QHBoxLayout;
    bValider_ = new QPushButton(QStringLiteral("&Valider"), this);
    bValider_->setObjectName("BValider");
    bCompte_ = new QPushButton(QStringLiteral("&Comptage"), this);
    bCompte_->setObjectName("BCompte");
    bFermer_ = new QPushButton(QStringLiteral("&Abandonner"), this);
    bFermer_->setObjectName("BFermer");
    bValider_->setEnabled(false);
    bCompte_->setEnabled(false);
    b->addWidget(bValider_);
    b->addWidget(bCompte_);
    b->addWidget(bFermer_);
    v->addLayout(b);
    connect(editFede_, &QLineEdit::textChanged, this, &TFicheClub::EditFedeChange);
    connect(editClub_, &QLineEdit::textChanged, this, &TFicheClub::EditClubChange);
    connect(editClub_, &QLineEdit::returnPressed, this, &TFicheClub::BValiderClick);
    connect(bValider_, &QPushButton::clicked, this, &TFicheClub::BValiderClick);
    connect(bCompte_, &QPushButton::clicked, this, &TFicheClub::BCompteClick);
    connect(bFermer_, &QPushButton::clicked, this, &QDialog::reject);
}

bool TFicheClub::AvecCodeClub(const std::string& fede) const {
    // A players file without any official player (a fresh installation) tells nothing of the
    // federations: France, whose club codes the program checks, keeps its club field.
    if (ctx_.fichiers.NbOfficiels() == 0) return fede == kPays[kFrance].code;
    return ctx_.fichiers.FedeAvecCodeClub(fede);
}

// Disabling also unchecks; enabling leaves the checks as they are.
void TFicheClub::ActiveBoutonsPays(bool actifs) {
    for (QRadioButton* r : pays_) {
        r->setEnabled(actifs);
        if (!actifs) r->setChecked(false);
    }
}

void TFicheClub::Prepare() {
    // Loaded only when empty, so a table already filled is not read again.
    if (ctx_.fichiers.NbLicencies() == 0) ctx_.fichiers.ChargeFichierJoueurs();
    editClub_->clear();
    const bool present = ctx_.fichiers.FichierJoueursPresent();
    ActiveBoutonsPays(present);
    groupFede_->setVisible(present);
    groupFede_->setEnabled(present);
    if (present) {
        textInfo_->setText(QStringLiteral("Sélectionnez votre fédération, puis saisissez votre Code Club"));
        editFede_->setFocus();
    } else {
        // Two characters, like a real code, so that EditClubChange can enable the buttons.
        ctx_.codeFede = "--";
        textInfo_->setText(QStringLiteral("Faites une mise à jour pour avoir accès aux Codes fédérations !"));
        editClub_->setFocus();
    }
    if (ctx_.codeFede.empty()) {
        ctx_.codeFede = "FR";
        ctx_.parametres.FixeCodeClubAffiche("");
    }
    // The federation goes first: its change signal may clear the club field, and would wipe the
    // club code if that were set before.
    editFede_->setText(plateforme::qt::DepuisCp1252(ctx_.codeFede));
    editClub_->setText(plateforme::qt::DepuisCp1252(ctx_.parametres.CodeClubAffiche()));
}

void TFicheClub::OuvreFicheClub() {
    Prepare();
    exec();
}

void TFicheClub::PaysClick(int i) {
    for (int k = 0; k < 10; ++k) pays_[size_t(k)]->setChecked(k == i);
    const std::string code = kPays[i].code;
    // Order matters: this runs EditFedeChange, which may clear and hide the club field, and the
    // lines below then fill or show it. They also cover a click on the current country, where the
    // text is unchanged and no signal comes. For Suisse without club codes, both fields end as CH
    // and the club field is hidden, the state in which Verifie accepts two letters.
    editFede_->setText(QString::fromLatin1(code.c_str()));
    if (AvecCodeClub(code)) {
        editClub_->clear();
        groupClub_->show();
        editClub_->setFocus();
    } else {
        // A federation without club codes: its club code is the federation itself.
        editClub_->setText(QString::fromLatin1(code.c_str()));
        groupClub_->hide();
    }
}

void TFicheClub::SynchroniseFede() {
    const std::string code = plateforme::qt::VersCp1252(editFede_->text().toUpper());
    // Stays at -1 for an unlisted code, which leaves the country buttons unchecked.
    int trouve = -1;
    for (int i = 0; i < 10 && trouve < 0; ++i)
        if (code == kPays[i].code) trouve = i;
    for (int i = 0; i < 10; ++i) pays_[size_t(i)]->setChecked(i == trouve);
    if ((trouve >= 0 && AvecCodeClub(code)) || !ctx_.fichiers.FichierJoueursPresent()) {
        // Without a players file the club is typed without a federation ("--").
        groupClub_->show();
        editClub_->setFocus();
    } else {
        editClub_->clear();
        groupClub_->hide();
    }
    // A single typed letter had disabled the buttons; the second brings them back.
    if (ctx_.fichiers.FichierJoueursPresent())
        for (QRadioButton* r : pays_) r->setEnabled(true);
}

void TFicheClub::EditFedeChange(const QString& texte) {
    if (texte != texte.toUpper()) {
        // setText calls this method again with the upper-case text, so the outer call has nothing
        // left to do.
        editFede_->setText(texte.toUpper());
        return;
    }
    // B disables the buttons, BE goes on to look for its country, and an empty field offers them
    // all again.
    if (texte.isEmpty()) ActiveBoutonsPays(true);
    else if (texte.size() == 1) ActiveBoutonsPays(false);
    else SynchroniseFede();
    // Validation and counting depend on both fields, so a new federation reruns the club check.
    EditClubChange(editClub_->text());
}

void TFicheClub::EditClubChange(const QString& texte) {
    if (texte != texte.toUpper()) {
        editClub_->setText(texte.toUpper());
        return;
    }
    // Two characters suffice for the club, as a federation code may stand in its place; the full
    // syntax waits for Verifie.
    const bool actif = texte.size() >= 2 && editFede_->text().size() == 2;
    bValider_->setEnabled(actif);
    bCompte_->setEnabled(actif);
    bFermer_->setText(QStringLiteral("&Abandonner"));
}

// Returns the code in upper-case Windows-1252 through the parameter. An empty field fails
// silently; a wrong code shows the message and clears the field.
bool TFicheClub::Verifie(std::string& code) {
    code = plateforme::qt::VersCp1252(editClub_->text().toUpper());
    if (code.empty()) return false;
    const bool france = pays_[kFrance]->isChecked();
    if (CodeClubValide(code, france, ctx_.fichiers.FichierJoueursPresent(), groupClub_->isHidden())) return true;
    plateforme::qt::BoiteMessage(this, QString::fromUtf8(MessageCodeIncorrect()), QStringLiteral("Code incorrect"),
                                 plateforme::qt::IconeMessage::Information);
    editClub_->clear();
    return false;
}

void TFicheClub::BValiderClick() {
    std::string code;
    if (!Verifie(code)) return;
    const std::string fede = plateforme::qt::VersCp1252(editFede_->text());
    const bool francais = pays_[kFrance]->isChecked() || !ctx_.fichiers.FichierJoueursPresent();
    // Without a players file the syntax alone decides: A01 is French and gets the committee A,
    // while BLE takes the text of the federation field, --.
    const bool codeFrancais = francais && SyntaxeCodeFrancais(code);
    ctx_.codeFede = fede;
    const BlocClub b = BlocClubSaisi(code, fede, codeFrancais, ctx_.fichiers);
    EcritBlocClub(ctx_.parametres, b);
    bFermer_->setText(QStringLiteral("&Fermer"));
    plateforme::qt::BoiteMessage(this, QStringLiteral("Joueur(s) trouvé(s) : %1").arg(b.nbJoueursClub),
                                 code.size() == 2 ? QStringLiteral("Code fédé") : QStringLiteral("Code club"),
                                 plateforme::qt::IconeMessage::Aucune);
    accept();
}

// Counts under the typed federation and leaves the parameters and ctx_.codeFede as they were; the
// window stays open.
void TFicheClub::BCompteClick() {
    std::string code;
    if (!Verifie(code)) return;
    const int n = ctx_.fichiers.CompteJoueursClub(code, plateforme::qt::VersCp1252(editFede_->text()));
    plateforme::qt::BoiteMessage(this, QStringLiteral("Joueur(s) trouvé(s) : %1").arg(n),
                                 code.size() == 2 ? QStringLiteral("Code fédé") : QStringLiteral("Code club"),
                                 plateforme::qt::IconeMessage::Aucune);
    bFermer_->setText(QStringLiteral("&Abandonner"));
}

}  // namespace zozodurad::fenetres
