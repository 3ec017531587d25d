#pragma once
// Controls shared by the set-up dialogs: the window's frame (fixed size, title, colour, Arial
// 13 px), check boxes and radios at absolute places, and the tile-aspect rows ("ÉCRITURE :",
// "MATIÈRE :", "INDICATION de la VALEUR des LETTRES :") of the environment and display-board
// options.
#include <QColor>
#include <QRect>
#include <QString>

class QCheckBox;
class QDialog;
class QRadioButton;
class QWidget;

namespace zozodurad::fenetres_options {

void PrepareDialogue(QDialog* d, const char* nom, const QString& titre, int largeur, int hauteur, const QColor& fond);
QCheckBox* CaseACocher(QWidget* parent, const char* nom, const QString& texte, int x, int y, int largeur = 330);
QRadioButton* Radio(QWidget* parent, const char* nom, const QString& texte, int x, int y, int largeur = 80);

struct ControlesAspect {
    QRadioButton *RB0, *RB1, *RB2, *RBBois, *RBPlastique;
    QCheckBox* CBValeur;
};
// The three aspect rows in a group, from its top-left corner.
ControlesAspect CreeControlesAspect(QWidget* groupe);

}  // namespace zozodurad::fenetres_options
