#pragma once
// The four definition-criteria pickers (rubrics, natures, plurals, feminines): one modal form
// family over a Selecteur of the search form, which holds the choice.
#include <QDialog>

#include <vector>

#include "ormaquine/recherche/criteres.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;

class TFenetreSelecteur : public QDialog {
    Q_OBJECT
public:
    TFenetreSelecteur(ormaquine::recherche::Selecteur& selecteur, QWidget* parent = nullptr);

    // Shows the picker modally; "Annuler" (or closing it) gives back the choice it was opened with.
    void Ouvre();
    void Rafraichit();

    QListWidget* Liste;
    QLabel* LabelNb;
    std::vector<QCheckBox*> Particuliers;
    QLineEdit* NumTableau = nullptr;

protected:
    void reject() override;

private:
    ormaquine::recherche::Selecteur& s_;
    bool miseAJour_ = false;
};
