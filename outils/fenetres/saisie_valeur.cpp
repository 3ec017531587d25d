/*
 * Asks for one number in a small modal dialog whose texts, group colour and settings key come from
 * a table of kinds. Keys typed in the entry pass through the dialog's event filter to
 * ToucheValeur, while clicks on the digit pad go to ChiffreClick. The result starts as the value
 * in force and changes only when a readable number is validated, so every other way of closing
 * gives that value back. AppelOptArb wraps the whole exchange: it restores the window's place,
 * runs the dialog, saves the place and returns the result.
 */
#include "outils/fenetres/saisie_valeur.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "outils/fenetres/ruriva_fenetres.h"
#include "outils/graphe.h"
#include "plateforme/qt/places.h"
#include "plateforme/qt/sons.h"

namespace fenetres {

namespace {
// The position in this table is the `type` that callers pass, so rows must keep their order. The
// last string names the saved window place: changing it makes the dialog forget where it was.
constexpr GenreOptArb kGenres[kNbGenresOptArb] = {
    {"Kalimbor 7 ( arbitrage )", " Valeur du solo ", "Saisie de la valeur :", 170, 216, 160, "ValeurSolo"},
    {"Kalimbor 7 ( arbitrage )", " Valeur de la pénalité ", "Saisie de la valeur :", 234, 160, 160, "ValeurPenal"},
    {"Kalimbor 7 ( arbitrage )", " Nombre d'avertissements gratuits ", "Saisie du nombre :", 192, 220, 192,
     "NombreGratuit"},
    {"Kalimbor 7 ( arbitrage )", " Valeur du sous top du coup ", "Saisie de la valeur :", 166, 202, 240,
     "ValeurSousTop"},
    {"Kalimbor 7 ( arbitrage )", " Minimum de joueurs (solo) ", "Saisie de la valeur :", 187, 216, 160,
     "MiniJoueurSolo"},
    {"Kalimbor 7 ( entraînement )", " N° du coup à enregistrer ", "Saisie de la valeur :", 166, 202, 240, "NoCpEnreg"},
};
}  // namespace

// The pointer leads into the constant table and stays valid for the whole run. Callers must handle
// null: the constructor falls back on kind 0, AppelOptArb leaves the settings file alone.
const GenreOptArb* GenreDeOptArb(int type) {
    return type >= 0 && type < kNbGenresOptArb ? &kGenres[type] : nullptr;
}

bool ToucheValeur(QLineEdit* entree, QKeyEvent* touche, bool lettres, const std::function<void()>& valide,
                  const std::function<void()>& abandonne) {
    // Shortcuts such as Ctrl+C stay with Qt. Shift is not in the mask, because some keyboards, the
    // French one among them, need it to type digits.
    if (touche->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    switch (touche->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            valide();
            return true;
        case Qt::Key_Escape:
            abandonne();
            return true;
        case Qt::Key_Left:
        case Qt::Key_Up:
            entree->backspace();
            return true;
        case Qt::Key_Backspace:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return false;
        default: break;
    }
    const QString texte = touche->text();
    if (texte.isEmpty()) return false;  // Right, Down, Home, End keep their usual effect
    QChar c = texte.at(0);
    // Delete arrives as 0x7F and other editing keys as control characters; they go on to the entry
    // instead of being refused with a sound.
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = c.toUpper();
    const bool admis = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                       (lettres && c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    if (admis) {
        // A selection makes room, since insert replaces it: with "1234" fully selected, 5 gives
        // "5". Without one, a fifth digit is swallowed silently.
        if (entree->text().size() < entree->maxLength() || entree->hasSelectedText()) entree->insert(QString(c));
        return true;
    }
    plateforme::qt::Sons().Joue(plateforme::qt::kSonAttention1, graphe::SansSonRuriva());
    return true;
}

QPushButton* BoutonValeur(QWidget* parent, const char* nom, const QString& legende, const QString& bulle) {
    auto* b = new QPushButton(legende, parent);
    b->setObjectName(QString::fromLatin1(nom));
    b->setToolTip(bulle);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then click
    // one.
    b->setAutoDefault(false);
    return b;
}

}  // namespace fenetres


TOptArb::TOptArb(int type, int valeur, QWidget* parent)
    : QDialog(parent), valeur_(static_cast<int16_t>(valeur)), resultat_(static_cast<int16_t>(valeur)) {
    setObjectName(QStringLiteral("OptArb"));
    const fenetres::GenreOptArb* genre = fenetres::GenreDeOptArb(type);
    if (genre == nullptr) genre = fenetres::GenreDeOptArb(0);
    setWindowTitle(QString::fromUtf8(genre->legende));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(270, 262);

    Groupe = new QGroupBox(QString::fromUtf8(genre->groupe), this);
    Groupe->setObjectName(QStringLiteral("Groupe"));
    Groupe->setGeometry(8, 6, 254, 210);
    // Without this the group would not paint the Window colour set in its palette just below.
    Groupe->setAutoFillBackground(true);
    QPalette couleur = Groupe->palette();
    couleur.setColor(QPalette::Window, QColor(genre->rouge, genre->vert, genre->bleu));
    Groupe->setPalette(couleur);

    auto* etiquette = new QLabel(QString::fromUtf8(genre->etiquette), Groupe);
    etiquette->setGeometry(12, 28, 140, 24);
    Valeur = new QLineEdit(Groupe);
    Valeur->setObjectName(QStringLiteral("Valeur"));
    Valeur->setMaxLength(fenetres::kLongueurValeur);
    Valeur->setGeometry(156, 26, 80, 28);
    // The filter sees each key before the line edit does, which is what lets ToucheValeur refuse a
    // character.
    Valeur->installEventFilter(this);
    etiquette->setBuddy(Valeur);

    // The digit pad: 1 to 9 in three rows, 0 below.
    for (int i = 0; i < 10; ++i) {
        const char chiffre = static_cast<char>(i < 9 ? '1' + i : '0');
        const QString nom = QStringLiteral("Chiffre%1").arg(QChar(chiffre));
        auto* b = fenetres::BoutonValeur(Groupe, nom.toLatin1().constData(), QString(QChar(chiffre)), QString());
        // A click on the pad must not take the focus, and with it the caret, out of the entry.
        b->setFocusPolicy(Qt::NoFocus);
        const int ligne = i < 9 ? i / 3 : 3;
        const int colonne = i < 9 ? i % 3 : 1;
        // For example '6' has i = 5, so row 1, column 2, at (153, 101); '0' sits under the middle
        // column at (105, 171).
        b->setGeometry(57 + colonne * 48, 66 + ligne * 35, 42, 31);
        connect(b, &QPushButton::clicked, this, [this, chiffre] { ChiffreClick(chiffre); });
    }

    BAbandon = fenetres::BoutonValeur(this, "BAbandon", QStringLiteral("&Annuler"), QStringLiteral("Quitte sans valider"));
    BAbandon->setGeometry(8, 224, 122, 30);
    BValide = fenetres::BoutonValeur(this, "BValide", QStringLiteral("&Valider"), QStringLiteral("Valide et quitte"));
    BValide->setGeometry(140, 224, 122, 30);
    connect(BAbandon, &QPushButton::clicked, this, &TOptArb::BAbandonClick);
    connect(BValide, &QPushButton::clicked, this, &TOptArb::BValideClick);
    Valeur->setFocus();
}

bool TOptArb::eventFilter(QObject* objet, QEvent* e) {
    if (objet == Valeur && e->type() == QEvent::KeyPress)
        return fenetres::ToucheValeur(Valeur, static_cast<QKeyEvent*>(e), false, [this] { BValideClick(); },
                                      [this] { BAbandonClick(); });
    return QDialog::eventFilter(objet, e);
}

// Unlike a typed digit, which goes in at the caret, a pad digit is added at the end whatever the
// caret or selection.
void TOptArb::ChiffreClick(char chiffre) {
    if (Valeur->text().size() < fenetres::kLongueurValeur) Valeur->setText(Valeur->text() + QLatin1Char(chiffre));
    Valeur->setFocus();
    Valeur->setCursorPosition(Valeur->text().size());
}

void TOptArb::BValideClick() {
    bool nombre = false;
    const int v = Valeur->text().toInt(&nombre);
    // Text that is empty or not a number makes toInt fail and keeps the value in force. Four
    // characters give at most 9999, which fits in 16 bits.
    resultat_ = nombre ? static_cast<int16_t>(v) : valeur_;
    accept();
}

void TOptArb::BAbandonClick() {
    resultat_ = valeur_;
    reject();
}

extern "C" int AppelOptArb(int type, int valeur) {
    const std::string reglages = plateforme::qt::FichierReglages();
    TOptArb fenetre(type, valeur);
    const fenetres::GenreOptArb* genre = fenetres::GenreDeOptArb(type);
    if (genre != nullptr)
        plateforme::qt::RestaurePlace(&fenetre, reglages, genre->cle);
    else
        plateforme::qt::MetALaPlace(&fenetre, {});
    fenetre.exec();
    // The place is saved after a cancel too, and while the window still exists to be measured.
    if (genre != nullptr) plateforme::qt::SauvePlace(&fenetre, reglages, genre->cle);
    return fenetre.Resultat();
}
