/*
 * Lets the referee choose the type and style of the next game, and gives the dialogue logic its
 * message boxes, date and file access. The choices live in DialogueTypePartie, not in the widgets:
 * a click is passed to d_, and Montre copies d_.Etat() back onto the controls. The window closes
 * through Ferme, which asks d_ first. ChoisitTypePartie builds the logic, runs the window over it
 * and reads the answer from the state rather than from the widgets.
 */
#include "arbitrage/fichiers/fenetres/type_partie.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include "arbitrage/fichiers/fenetres/controles_options.h"
#include "arbitrage/fichiers/fenetres/regles_speciales.h"
#include "arbitrage/fichiers/fichiers_partie.h"
#include "plateforme/qt/messages.h"

using namespace zozodurad;
using namespace zozodurad::typepartie;

namespace {

QString U(const std::string& t) { return QString::fromStdString(t); }

// The identifier field: digits and backspace only, Enter runs "Valide", Ctrl+V takes exactly
// ten digits.
class SaisieIdentifiant : public QLineEdit {
public:
    SaisieIdentifiant(QWidget* parent, std::function<void()> valide) : QLineEdit(parent), valide_(std::move(valide)) {}

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            // The event stays accepted, so Enter does not travel up to the dialog, where it would
            // press the default button "Oui" instead of validating the identifier.
            valide_();
            return;
        }
        if (e->matches(QKeySequence::Paste)) {
            const QString t = QApplication::clipboard()->text();
            // The whole field is replaced or nothing happens: a clip of nine digits, or of ten
            // with a space among them, leaves the text as it was. setText also emits textChanged,
            // which is how the pasted number reaches d_.
            if (QRegularExpression(QStringLiteral("^\\d{10}$")).match(t).hasMatch()) {
                setText(t);
                setCursorPosition(int(t.size()));
            }
            return;
        }
        // A key with no text, such as an arrow, goes through so the caret can still move; a letter
        // is dropped without a sign. Dropped keys stay accepted too, so the dialog does not see
        // them.
        if (e->matches(QKeySequence::SelectAll) || e->matches(QKeySequence::Copy) || e->key() == Qt::Key_Backspace ||
            e->text().isEmpty() || (e->text().size() == 1 && e->text()[0].isDigit())) {
            QLineEdit::keyPressEvent(e);
        }
    }

private:
    std::function<void()> valide_;
};

QRadioButton* RadioLarge(QWidget* parent, const char* nom, const QString& texte, int x, int y, int l = 330) {
    return zozodurad::fenetres_options::Radio(parent, nom, texte, x, y, l);
}

QGroupBox* Groupe(QWidget* parent, const char* nom, const QString& titre, const QRect& place) {
    auto* g = new QGroupBox(titre, parent);
    g->setObjectName(QString::fromLatin1(nom));
    g->setGeometry(place);
    return g;
}

}  // namespace

// BoiteMessage takes the text before the title, the reverse of this method; both are strings, so a
// swap would still compile. Anything but Ok counts as a refusal.
bool ServicesTypePartieQt::Confirme(const std::string& titre, const std::string& texte) {
    return plateforme::qt::BoiteMessage(fenetre_, U(texte), U(titre), plateforme::qt::IconeMessage::Avertissement,
                                        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) == QMessageBox::Ok;
}

bool ServicesTypePartieQt::ConfirmeChoix(const std::string& titre, const std::string& texte) {
    return plateforme::qt::BoiteMessage(fenetre_, U(texte), U(titre), plateforme::qt::IconeMessage::Question,
                                        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) == QMessageBox::Ok;
}

void ServicesTypePartieQt::Avertit(const std::string& titre, const std::string& texte) {
    plateforme::qt::BoiteMessage(fenetre_, U(texte), U(titre), plateforme::qt::IconeMessage::Avertissement);
}

Date ServicesTypePartieQt::Aujourdhui() const {
    const QDate d = QDate::currentDate();
    return {d.day(), d.month(), d.year()};
}

bool ServicesTypePartieQt::PartieExiste(const std::string& nom) const {
    return QFileInfo::exists(U(fichiers_.Absolu(std::string(fichiers::kDossierParties) + "/" + nom)));
}

int ServicesTypePartieQt::CompteFichiersTrap() const { return fichiers_.CompteFichiersTrap(); }

// A missing parameters folder gives an empty list, hence false, like a folder with no such file.
bool ServicesTypePartieQt::FichierNonStandardPresent() const {
    const QDir d(U(fichiers_.Absolu(std::string(parametres::kDossierParametres))));
    return !d.entryList({QStringLiteral("*.NS7"), QStringLiteral("*.ns7")}, QDir::Files).isEmpty();
}

std::optional<std::string> ServicesTypePartieQt::ChoisitFichierParametres(bool nonStandardSeul) {
    const QString filtre = nonStandardSeul
                               ? QStringLiteral("Paramétrage NON Standard (*.NS7)")
                               : QString::fromUtf8("Paramétrage Standard (*.KB7);;Paramétrage NON Standard (*.NS7);;"
                                                   "Tous les paramétrages de Kalimbor 7 (*.KB7 *.NS7)");
    // Names the filter selected at opening, so it must be, letter for letter, one of the entries
    // of `filtre`; with nonStandardSeul there is a single entry and the two are equal.
    QString choisi = nonStandardSeul ? QStringLiteral("Paramétrage NON Standard (*.NS7)")
                                     : QStringLiteral("Tous les paramétrages de Kalimbor 7 (*.KB7 *.NS7)");
    const QString chemin = QFileDialog::getOpenFileName(fenetre_, QString(), U(fichiers_.Absolu(std::string(parametres::kDossierParametres))),
                                                        filtre, &choisi);
    if (chemin.isEmpty()) return std::nullopt;
    return chemin.toStdString();
}

void ServicesTypePartieQt::LitParametres(const std::string& chemin) {
    fichiers_.cheminParametres = chemin;
    fichiers_.LitParametresPartie();
}

std::string ServicesTypePartieQt::CheminParametres() const { return fichiers_.Absolu(fichiers_.cheminParametres); }
std::string ServicesTypePartieQt::NomFichierParametres() const { return fichiers_.nomFichierParametres; }
void ServicesTypePartieQt::ReglesSpeciales() { OuvreReglesSpeciales(fenetre_, parametres_); }

// Builds the controls, hands their clicks to d_, then opens the dialogue in `mode` and shows its
// state. `dialogue` is kept by reference and must outlive the window. The radios are wired to
// clicked, which setChecked does not emit, so Montre can set them without calling back into d_.
TTPartie::TTPartie(DialogueTypePartie& dialogue, int mode, QWidget* parent) : QDialog(parent), d_(dialogue) {
    setObjectName(QStringLiteral("TPartie"));
    setWindowTitle(QString::fromUtf8("Sélection du TYPE et du STYLE de la prochaine partie"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(860, 560);

    GroupType = Groupe(this, "GroupType", QStringLiteral("TYPE de partie"), {10, 8, 410, 200});
    RBClub = RadioLarge(GroupType, "RBClub", QStringLiteral("Séance de CLUB"), 10, 22);
    RBPap = RadioLarge(GroupType, "RBPap", QStringLiteral("Partie Attributive de Points ( PAP )"), 10, 46);
    RBTrap = RadioLarge(GroupType, "RBTrap", QStringLiteral("Tournoi Régional Attributif de Points ( TRAP )"), 10, 70, 390);
    RBHomo = RadioLarge(GroupType, "RBHomo", QString::fromUtf8("Partie de tournoi Homologué"), 10, 94);
    RBInter = RadioLarge(GroupType, "RBInter", QStringLiteral("Partie d'Interclubs ( 2 équipes uniquement )"), 10, 118, 390);
    RBSimul = RadioLarge(GroupType, "RBSimul", QString::fromUtf8("Simultané Permanent ou Fédéral"), 10, 142);
    RBTSAP = RadioLarge(GroupType, "RBTSAP", QStringLiteral("TSAP (2 parties)"), 10, 166);
    // Montre does not show this button again, and TextCode uses the same row. It still belongs to
    // the group, so d_ can have it checked, which leaves the visible types unchecked.
    RBTSAP->hide();
    TextCode = new QLabel(GroupType);
    TextCode->setObjectName(QStringLiteral("TextCode"));
    TextCode->setGeometry(200, 166, 200, 20);
    // Edidentifiant is created further down; the handler reads the member at click time, when it
    // exists. Focus comes after Montre, which has by then shown the identifier group.
    for (auto [r, c] : {std::pair{RBClub, Choix::Club}, std::pair{RBPap, Choix::Pap}, std::pair{RBTrap, Choix::Trap},
                        std::pair{RBHomo, Choix::Homologue}, std::pair{RBInter, Choix::Interclubs},
                        std::pair{RBSimul, Choix::Simultane}, std::pair{RBTSAP, Choix::Tsap}})
        connect(r, &QRadioButton::clicked, this, [this, c] {
            d_.ChoisitType(c);
            Montre();
            if (d_.Etat().groupIdentifiant) Edidentifiant->setFocus();
        });

    GroupStyle = Groupe(this, "GroupStyle", QStringLiteral("STYLE de partie"), {430, 8, 420, 150});
    RBNormal = RadioLarge(GroupStyle, "RBNormal", QStringLiteral("Normal (7 lettres tirées et jouées)"), 10, 22);
    RBJoker = RadioLarge(GroupStyle, "RBJoker", QStringLiteral("Joker (7 lettres)"), 10, 46);
    RBOrig = RadioLarge(GroupStyle, "RBOrig", QStringLiteral("Original"), 10, 70);
    RBSpe = RadioLarge(GroupStyle, "RBSpe", QString::fromUtf8("Spécial (dico, grille, lettres spéciaux)"), 10, 94);
    auto* note = new QLabel(QString::fromUtf8("Nécessite un fichier de paramètres spécifique."), GroupStyle);
    note->setGeometry(30, 118, 380, 20);
    // Each init-capture takes the counter's value, then moves it on, so the buttons carry 0, 1, 2,
    // 3 in list order: RBOrig sends ClicStyle(2). The styles[] array in Montre uses the same
    // order, and both must change together.
    int s = 0;
    for (QRadioButton* r : {RBNormal, RBJoker, RBOrig, RBSpe})
        connect(r, &QRadioButton::clicked, this, [this, s = s++] {
            d_.ClicStyle(s);
            Montre();
        });

    GroupPaires = Groupe(this, "GroupPaires", QStringLiteral("INDIVIDUELLE ou PAIRES"), {430, 164, 420, 70});
    RBIndiv = RadioLarge(GroupPaires, "RBIndiv", QStringLiteral("Partie individuelle"), 10, 22);
    RBPaire = RadioLarge(GroupPaires, "RBPaire", QStringLiteral("Partie en paires"), 10, 44);
    connect(RBIndiv, &QRadioButton::clicked, this, [this] { d_.ClicPaires(false), Montre(); });
    connect(RBPaire, &QRadioButton::clicked, this, [this] { d_.ClicPaires(true), Montre(); });

    GroupTable = Groupe(this, "GroupTable", QStringLiteral("JOUEURS"), {430, 240, 420, 70});
    RBNew = RadioLarge(GroupTable, "RBNew", QStringLiteral("   Vous arbitrez de NOUVEAUX joueurs"), 10, 22);
    RBMeme = RadioLarge(GroupTable, "RBMeme", QString::fromUtf8("   Vous conservez les MÊMES tables"), 10, 44);
    connect(RBNew, &QRadioButton::clicked, this, [this] { d_.ClicNouveauxJoueurs(), Montre(); });
    connect(RBMeme, &QRadioButton::clicked, this, [this] { d_.ClicMemesTables(), Montre(); });

    GroupTrap = Groupe(this, "GroupTrap", QStringLiteral("TRAP"), {10, 214, 410, 120});
    RBSuivante = RadioLarge(GroupTrap, "RBSuivante", QStringLiteral("Partie suivante du TRAP"), 10, 22);
    RBNouveau = RadioLarge(GroupTrap, "RBNouveau", QStringLiteral("Démarrer un nouveau TRAP"), 10, 92);
    // The two table choices need a parent of their own: Qt makes radios with the same parent
    // exclude one another, so placed directly in GroupTrap they would clear RBSuivante or
    // RBNouveau when clicked.
    auto* panTabSuiv = new QWidget(GroupTrap);
    panTabSuiv->setObjectName(QStringLiteral("PanTabSuiv"));
    panTabSuiv->setGeometry(30, 44, 370, 46);
    RBTabIdem = RadioLarge(panTabSuiv, "RBTabIdem", QStringLiteral("Les joueurs ne changent pas de table"), 0, 2);
    RBTabClass = RadioLarge(panTabSuiv, "RBTabClass", QString::fromUtf8("N° de tables d'après le classement"), 0, 24);
    connect(RBSuivante, &QRadioButton::clicked, this, [this] { d_.ClicSuivante(), Montre(); });
    connect(RBNouveau, &QRadioButton::clicked, this, [this] {
        d_.ClicNouveau();
        Montre();
        if (d_.Etat().groupIdentifiant) Edidentifiant->setFocus();
    });
    // No Montre here: the click has already moved the mark, and d_ is only told of it.
    connect(RBTabIdem, &QRadioButton::clicked, this, [this] { d_.ClicTabClass(false); });
    connect(RBTabClass, &QRadioButton::clicked, this, [this] { d_.ClicTabClass(true); });

    GroupIdentifiant = Groupe(this, "GroupIdentifiant", QString(), {10, 340, 840, 120});
    LabelIdentifiant = new QLabel(GroupIdentifiant);
    LabelIdentifiant->setGeometry(10, 24, 240, 22);
    Edidentifiant = new SaisieIdentifiant(GroupIdentifiant, [this] { BValidentifiantClick(); });
    Edidentifiant->setObjectName(QStringLiteral("Edidentifiant"));
    Edidentifiant->setMaxLength(kLongueurIdentifiant);
    Edidentifiant->setGeometry(250, 22, 120, 24);
    auto* dix = new QLabel(QStringLiteral("(10 chiffres)"), GroupIdentifiant);
    dix->setGeometry(376, 24, 90, 22);
    BValidentifiant = new QPushButton(QStringLiteral("Valide"), GroupIdentifiant);
    BValidentifiant->setObjectName(QStringLiteral("BValidentifiant"));
    BValidentifiant->setGeometry(250, 56, 90, 26);
    BAbandon = new QPushButton(QStringLiteral("Abandon"), GroupIdentifiant);
    BAbandon->setObjectName(QStringLiteral("BAbandon"));
    BAbandon->setGeometry(350, 56, 90, 26);
    auto* styles = Groupe(GroupIdentifiant, "GroupTypeSimultane", QStringLiteral("Sélectionnez le type de partie :"),
                          {470, 10, 360, 100});
    RBPartieNormale = RadioLarge(styles, "RBPartieNormale", QStringLiteral("Partie normale"), 10, 22, 160);
    RBPartieJoker = RadioLarge(styles, "RBPartieJoker", QStringLiteral("Partie Joker"), 180, 22, 160);
    RBPartie7sur8 = RadioLarge(styles, "RBPartie7sur8", QStringLiteral("Partie 7 sur 8"), 10, 56, 160);
    RBPartie7et8 = RadioLarge(styles, "RBPartie7et8", QStringLiteral("Partie 7 et 8"), 180, 56, 160);
    // An auto-exclusive group refuses to have its checked radio cleared, so the four could not all
    // go back to unchecked. With this off, Qt no longer clears the previous choice either: Montre
    // sets all four after each click.
    for (QRadioButton* r : {RBPartieNormale, RBPartieJoker, RBPartie7sur8, RBPartie7et8}) r->setAutoExclusive(false);
    int k = 0;
    for (QRadioButton* r : {RBPartieNormale, RBPartieJoker, RBPartie7sur8, RBPartie7et8})
        connect(r, &QRadioButton::clicked, this, [this, k = k++] {
            d_.ClicStyleSimultane(k);
            Montre();
        });
    // textChanged fires for setText as well as for typing; the flag keeps the text Montre writes
    // from being reported back as input. Only the button follows each keystroke; the rest waits
    // for the next Montre.
    connect(Edidentifiant, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (miseAJour_) return;
        d_.SaisitIdentifiant(t.toStdString());
        BValidentifiant->setEnabled(d_.ValideActif());
    });
    connect(BValidentifiant, &QPushButton::clicked, this, &TTPartie::BValidentifiantClick);
    connect(BAbandon, &QPushButton::clicked, this, [this] { d_.BAbandonIdentifiantClick(), Montre(); });

    GroupNiveau = Groupe(this, "GroupNiveau", QStringLiteral("NIVEAU de vocabulaire"), {430, 316, 420, 50});
    CheckJeune = new QCheckBox(QString::fromUtf8("Partie «jeune» Niveau scolaire"), GroupNiveau);
    CheckJeune->setObjectName(QStringLiteral("CheckJeune"));
    CheckJeune->setGeometry(10, 22, 380, 20);
    connect(CheckJeune, &QCheckBox::clicked, this, [this](bool on) { d_.ClicJeune(on); });

    BFType = new QPushButton(QStringLiteral("Oui"), this);
    BFType->setObjectName(QStringLiteral("BFType"));
    BFType->setGeometry(250, 480, 110, 30);
    BFType->setDefault(true);
    BFAbandon = new QPushButton(QStringLiteral("Abandon"), this);
    BFAbandon->setObjectName(QStringLiteral("BFAbandon"));
    BFAbandon->setGeometry(380, 480, 110, 30);
    BParam = new QPushButton(QStringLiteral("Ouvrir un fichier paramètres"), this);
    BParam->setObjectName(QStringLiteral("BParam"));
    BParam->setGeometry(510, 480, 220, 30);
    TextFichier = new QLabel(this);
    TextFichier->setObjectName(QStringLiteral("TextFichier"));
    TextFichier->setGeometry(10, 524, 840, 24);
    connect(BFType, &QPushButton::clicked, this, &TTPartie::BFTypeClick);
    connect(BFAbandon, &QPushButton::clicked, this, &TTPartie::BFAbandonClick);
    connect(BParam, &QPushButton::clicked, this, [this] { d_.BParamClick(), Montre(); });

    // These come last because Montre touches the controls built above, and Ouverture goes first so
    // that the state shown is the one for `mode`.
    d_.Ouverture(mode);
    Montre();
}

// miseAJour_ stays raised for the whole copy. An early return added here would have to lower it,
// otherwise typing in the identifier field would no longer reach d_.
void TTPartie::Montre() {
    miseAJour_ = true;
    const EtatTypePartie& e = d_.Etat();
    GroupType->setVisible(e.groupType);
    GroupStyle->setVisible(e.groupStyle);
    GroupPaires->setVisible(e.groupPaires);
    GroupTable->setVisible(e.groupTable);
    GroupTrap->setVisible(e.groupTrap);
    GroupIdentifiant->setVisible(e.groupIdentifiant);
    GroupNiveau->setVisible(e.groupNiveau);
    // e.type is the index itself, so the buttons must stand in the order of its values. Checking
    // one radio clears its siblings, so here and in the pairs below only the chosen one is set.
    QRadioButton* types[] = {RBClub, RBPap, RBTrap, RBHomo, RBInter, RBSimul, RBTSAP};
    types[int(e.type)]->setChecked(true);
    if (e.origineLibelle) RBOrig->setText(QStringLiteral("Original (7/8, 8/8, etc.)"));
    QRadioButton* styles[] = {RBNormal, RBJoker, RBOrig, RBSpe};
    // A style outside the four buttons goes to the nearest end: -1 checks RBNormal, 5 checks
    // RBSpe.
    styles[std::clamp(e.style, 0, 3)]->setChecked(true);
    RBSpe->setEnabled(e.styleSpeActif);
    for (QRadioButton* r : {RBNormal, RBJoker, RBOrig}) r->setEnabled(e.stylesActifs);
    (e.paires ? RBPaire : RBIndiv)->setChecked(true);
    (e.memes ? RBMeme : RBNew)->setChecked(true);
    GroupTrap->setTitle(U(e.titreTrap));
    RBNouveau->setText(U(e.libelleNouveau));
    RBSuivante->setText(U(e.libelleSuivante));
    (e.suivante ? RBSuivante : RBNouveau)->setChecked(true);
    for (QRadioButton* r : {RBSuivante, RBTabIdem, RBTabClass}) r->setEnabled(e.suivanteActive);
    (e.tabClass ? RBTabClass : RBTabIdem)->setChecked(true);
    GroupIdentifiant->setTitle(U(e.titreIdentifiant));
    LabelIdentifiant->setText(U(e.libelleIdentifiant));
    // Rewriting an equal text would send the caret to the end and drop the undo history, so the
    // field is written only when d_ holds something else.
    if (Edidentifiant->text().toStdString() != e.saisie) Edidentifiant->setText(U(e.saisie));
    BValidentifiant->setEnabled(d_.ValideActif());
    QRadioButton* simultanes[] = {RBPartieNormale, RBPartieJoker, RBPartie7sur8, RBPartie7et8};
    // With styleSimultane at 2, only RBPartie7sur8 ends up checked, bold and purple; a value
    // outside 0 to 3 leaves all four unchecked and black.
    for (int i = 0; i < 4; ++i) {
        QRadioButton* r = simultanes[i];
        const bool coche = e.styleSimultane == i;
        r->setChecked(coche);
        r->setVisible(e.stylesSimultanesVisibles);
        QFont f = r->font();
        f.setBold(coche);
        r->setFont(f);
        r->setStyleSheet(coche ? QStringLiteral("color: purple;") : QStringLiteral("color: black;"));
    }
    TextCode->setVisible(e.textCodeVisible);
    TextCode->setText(U(e.textCode));
    BFType->setEnabled(e.ouiActif);
    BFAbandon->setEnabled(e.abandonActif);
    BParam->setEnabled(e.paramActif);
    CheckJeune->setChecked(e.jeune);
    TextFichier->setText(U(e.pied));
    TextFichier->setStyleSheet(e.piedRouge ? QStringLiteral("color: red;") : QStringLiteral("color: black;"));
    miseAJour_ = false;
}

// Shared by the button and by Enter in the field. The text is handed over again first, so that d_
// validates what the field shows; Montre then displays the outcome.
void TTPartie::BValidentifiantClick() {
    d_.SaisitIdentifiant(Edidentifiant->text().toStdString());
    d_.BValidentifiantClick();
    Montre();
}

// Closing may be refused after "Oui": Montre runs before Ferme so that the window, if it stays,
// already shows the state left by d_.
void TTPartie::BFTypeClick() {
    d_.BFTypeClick();
    Montre();
    Ferme();
}

void TTPartie::BFAbandonClick() {
    d_.BFAbandonClick();
    Ferme();
}

// "Oui", "Abandon", the close box and Escape all come here. A refusal by d_ leaves the window open
// and returns false; otherwise Fermeture runs before done(), which ends exec() with the mode as
// its result instead of Accepted or Rejected.
bool TTPartie::Ferme() {
    if (!d_.FermetureAutorisee()) return false;
    d_.Fermeture();
    QDialog::done(d_.Mode());
    return true;
}

// The event is ignored in both cases, so Qt does not close the window by itself; Ferme hides it
// through done() when d_ agrees. Unlike Escape, the close box does not run BFAbandonClick first.
void TTPartie::closeEvent(QCloseEvent* e) {
    e->ignore();
    Ferme();
}

// QDialog sends Escape here. QDialog::reject is not called, as it would end the dialog with
// Rejected without asking d_.
void TTPartie::reject() {
    d_.BFAbandonClick();
    Ferme();
}

// `dialogue` is declared before the window that refers to it, so it is destroyed after it and its
// state can still be read once exec() has returned. The value of exec() is dropped in favour of
// dialogue.Mode().
ResultatTypePartie ChoisitTypePartie(QWidget* parent, int mode, Partie& partie, parametres::ParametresPartie& parametres,
                                     std::string& identifiantPartie, ServicesTypePartie& services) {
    DialogueTypePartie dialogue(partie, parametres, identifiantPartie, services);
    TTPartie fenetre(dialogue, mode, parent);
    fenetre.exec();
    const EtatTypePartie& e = dialogue.Etat();
    // The third value is the reverse of `suivante`: with "Partie suivante du TRAP" checked it is
    // false. The second comes from memesTables, not from memes, the field Montre uses for the
    // JOUEURS radios.
    return {dialogue.Mode(), e.memesTables, !e.suivante, e.tabClass};
}
