#pragma once
// The pseudo dialog at the end of a session with words: "Enregistrement du score", the pseudo
// (at most 15 characters, typed no further) and "Enregistrer" / "Annuler". Its object name is
// "SaisieHigh".
#include <QDialog>

#include <optional>
#include <string>

class QLineEdit;
class QPushButton;

class TSaisieHigh : public QDialog {
    Q_OBJECT
public:
    TSaisieHigh(QWidget* parent, const QString& pseudo);
    QLineEdit* EditNom;
    QPushButton* BOkNom;
    QPushButton* BNonNom;
};


namespace pelorn {
// Shows the dialog centred on `parent`: the pseudo to record (Windows-1252), or none when it is
// cancelled or left empty.
std::optional<std::string> DemandePseudo(QWidget* parent, const std::string& pseudo);
}  // namespace pelorn
