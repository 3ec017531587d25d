#pragma once
// The column-title dialog of the high-score lists: the title in an edit box, "Valider" takes
// the text as typed (even empty), "Annuler" keeps the title.
#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

class TTitreCol : public QDialog {
    Q_OBJECT
public:
    explicit TTitreCol(QWidget* parent);
    QLineEdit* Edit;
    QPushButton* BValide;
    QPushButton* BAnnule;
};

namespace pelorn {
// Shown modally, centred on the parent's window; the new title, or `titre` when cancelled.
QString DemandeTitreColonne(QWidget* parent, const QString& titre);
}
