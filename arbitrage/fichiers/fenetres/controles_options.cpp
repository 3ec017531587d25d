/*
 * Gives the option dialogs a common frame and builds their check boxes and radios at fixed pixel
 * positions. Each control is created with a parent, which owns and deletes it, so the returned
 * pointers are valid only while that parent lives. No initial choice is set here; the caller
 * checks the boxes and radios.
 */
#include "arbitrage/fichiers/fenetres/controles_options.h"
#include "plateforme/qt/police_suite.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QRadioButton>

namespace zozodurad::fenetres_options {

void PrepareDialogue(QDialog* d, const char* nom, const QString& titre, int largeur, int hauteur, const QColor& fond) {
    d->setObjectName(QString::fromLatin1(nom));
    d->setWindowTitle(titre);
    // Replaces the whole set of flags, so the minimize and maximize buttons are not requested.
    d->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    d->setFixedSize(largeur, hauteur);
    QPalette p = d->palette();
    p.setColor(QPalette::Window, fond);
    d->setPalette(p);
    // The background is filled from the palette colour set just above. The font set next is
    // inherited by the child controls.
    d->setAutoFillBackground(true);
    QFont police = plateforme::qt::PoliceSuite(QStringLiteral("Arial"));
    police.setPixelSize(13);
    d->setFont(police);
}

QCheckBox* CaseACocher(QWidget* parent, const char* nom, const QString& texte, int x, int y, int largeur) {
    auto* c = new QCheckBox(texte, parent);
    c->setObjectName(QString::fromLatin1(nom));
    c->setGeometry(x, y, largeur, 20);
    return c;
}

QRadioButton* Radio(QWidget* parent, const char* nom, const QString& texte, int x, int y, int largeur) {
    auto* r = new QRadioButton(texte, parent);
    r->setObjectName(QString::fromLatin1(nom));
    r->setGeometry(x, y, largeur, 20);
    return r;
}

ControlesAspect CreeControlesAspect(QWidget* groupe) {
    ControlesAspect c;
    auto* ecriture = new QLabel(QString::fromUtf8("ÉCRITURE :"), groupe);
    ecriture->setGeometry(10, 22, 80, 20);
    // Radios exclude one another within the same parent, so sizes and materials each get their own
    // container; placed directly in the group, choosing a material would clear the size. Radio
    // positions are relative to that container.
    auto* tailles = new QWidget(groupe);
    tailles->setGeometry(90, 20, 300, 24);
    c.RB0 = Radio(tailles, "RB0", QStringLiteral("Petite"), 0, 2);
    c.RB1 = Radio(tailles, "RB1", QStringLiteral("Moyenne"), 90, 2);
    c.RB2 = Radio(tailles, "RB2", QStringLiteral("Grande"), 190, 2);
    auto* matiere = new QLabel(QString::fromUtf8("MATIÈRE :"), groupe);
    matiere->setGeometry(10, 50, 80, 20);
    auto* matieres = new QWidget(groupe);
    matieres->setGeometry(90, 48, 300, 24);
    c.RBBois = Radio(matieres, "RBBois", QStringLiteral("Bois"), 0, 2);
    c.RBPlastique = Radio(matieres, "RBPlastique", QStringLiteral("Plastique"), 90, 2, 100);
    c.CBValeur = CaseACocher(groupe, "CBValeur", QStringLiteral("INDICATION de la VALEUR des LETTRES :"), 10, 78, 330);
    // Right-to-left layout puts the box after its caption.
    c.CBValeur->setLayoutDirection(Qt::RightToLeft);
    return c;
}

}  // namespace zozodurad::fenetres_options
