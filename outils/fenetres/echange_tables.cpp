/*
 * Asks for the two tables of a swap in a modal dialog and hands the answer to a C caller as one
 * string. AppelOptArb2C runs the whole exchange: it puts the window back in its saved place, waits
 * in exec, keeps the answer and saves the place again. Keys typed in either field pass through the
 * event filter to the entry rules in ToucheValeur, which receives the validate and cancel handlers
 * as callbacks.
 */
#include "outils/fenetres/echange_tables.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "outils/fenetres/saisie_valeur.h"
#include "outils/fenetres/ruriva_fenetres.h"
#include "outils/graphe.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/places.h"
#include "plateforme/qt/sons.h"
#include "plateforme/qt/textes.h"

namespace {

constexpr const char* kClePlace = "PermuteJoueur";

// The caller chooses only the height inside the group, so both fields share one column and one
// length limit. The parent widget owns the field.
QLineEdit* Entree(QWidget* parent, const char* nom, int y) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(nom));
    e->setMaxLength(fenetres::kLongueurValeur);
    e->setGeometry(170, y, 70, 28);
    return e;
}

}  // namespace

TOptArb2C::TOptArb2C(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("OptArb2C"));
    setWindowTitle(QStringLiteral("Kalimbor 7"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(280, 196);

    auto* groupe = new QGroupBox(QStringLiteral("Permutation de deux tables"), this);
    groupe->setGeometry(8, 6, 264, 142);
    auto* premiere = new QLabel(QStringLiteral("Première table :"), groupe);
    premiere->setGeometry(16, 30, 150, 24);
    Valeur1 = Entree(groupe, "Valeur1", 28);
    auto* deuxieme = new QLabel(QStringLiteral("Deuxième table :"), groupe);
    deuxieme->setGeometry(16, 68, 150, 24);
    Valeur2 = Entree(groupe, "Valeur2", 66);
    premiere->setBuddy(Valeur1);
    deuxieme->setBuddy(Valeur2);
    auto* note = new QLabel(QStringLiteral("( Lettres autorisées pour les tables fixes )"), groupe);
    QPalette rouge = note->palette();
    rouge.setColor(QPalette::WindowText, Qt::red);
    note->setPalette(rouge);
    note->setAlignment(Qt::AlignCenter);
    note->setGeometry(4, 106, 256, 24);

    BAbandon = fenetres::BoutonValeur(this, "BAbandon", QStringLiteral("&Annuler"), QStringLiteral("Quitte sans valider"));
    BAbandon->setGeometry(8, 158, 128, 30);
    BValide = fenetres::BoutonValeur(this, "BValide", QStringLiteral("&Valider"), QStringLiteral("Valide et quitte"));
    BValide->setGeometry(144, 158, 128, 30);
    connect(BAbandon, &QPushButton::clicked, this, &TOptArb2C::BAbandonClick);
    connect(BValide, &QPushButton::clicked, this, &TOptArb2C::BValideClick);
    // The focused field gets a key before the dialog does, so the filter has to sit on both fields
    // for the entry rules to apply.
    Valeur1->installEventFilter(this);
    Valeur2->installEventFilter(this);
    Valeur1->setFocus();
}

bool TOptArb2C::eventFilter(QObject* objet, QEvent* e) {
    if ((objet == Valeur1 || objet == Valeur2) && e->type() == QEvent::KeyPress)
        return fenetres::ToucheValeur(static_cast<QLineEdit*>(objet), static_cast<QKeyEvent*>(e), true,
                                      [this] { BValideClick(); }, [this] { BAbandonClick(); });
    return QDialog::eventFilter(objet, e);
}

void TOptArb2C::BValideClick() {
    // A missing table refuses the entry but keeps the dialog open, with the answer put back to the
    // cancelled value.
    if (Valeur1->text().isEmpty() || Valeur2->text().isEmpty()) {
        plateforme::qt::Sons().Joue(plateforme::qt::kSonAttention1, graphe::SansSonRuriva());
        plateforme::qt::AfficheMessage(this, QStringLiteral("Les 2 NUMÉROS de tables doivent être DONNÉS !"));
        resultat_ = "0";
        return;
    }
    // Joined with a semicolon as Windows-1252 bytes: "3" and "B" give "3;B".
    resultat_ = plateforme::qt::VersCp1252(Valeur1->text()) + ";" + plateforme::qt::VersCp1252(Valeur2->text());
    accept();
}

void TOptArb2C::BAbandonClick() {
    resultat_ = "0";
    reject();
}

extern "C" const char* AppelOptArb2C() {
    // Static because the caller receives a bare pointer into it. The next call overwrites the
    // text, so the caller must use or copy it before then.
    static std::string resultat;
    const std::string reglages = plateforme::qt::FichierReglages();
    TOptArb2C fenetre;
    plateforme::qt::RestaurePlace(&fenetre, reglages, kClePlace);
    // The window's close box cancels too.
    if (fenetre.exec() == QDialog::Accepted)
        resultat = fenetre.Resultat();
    else
        resultat = "0";
    plateforme::qt::SauvePlace(&fenetre, reglages, kClePlace);
    return resultat.c_str();
}
