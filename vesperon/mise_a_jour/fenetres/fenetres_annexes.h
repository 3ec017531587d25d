#pragma once
// The update tool's secondary windows: diagnostics, history of the updates, about box.
#include <QDialog>

#include <string>

#include "vesperon/mise_a_jour/diagnostic.h"

class QTableWidget;
class QTextEdit;

namespace vesperon {

class TCheck;

// The facts of this computer, taken when asked.
FaitsSysteme FaitsDuSysteme(const std::string& repInstall);

class TFenetreDiagnostic : public QDialog {
public:
    TFenetreDiagnostic(TCheck& check, QWidget* parent);
    QTableWidget* TabDiagnostic() const { return tab_; }

private:
    QTableWidget* tab_;
};

class TFenetreHistorique : public QDialog {
public:
    // Reads "Vesperon7.rtf" of the install folder.
    TFenetreHistorique(const std::string& repInstall, QWidget* parent);
    QTextEdit* RichEditHistorique() const { return texte_; }

private:
    QTextEdit* texte_;
};

// `adresseSite`: the publisher's page of the configured server (AdresseSite, reglages.h).
class TAProposMaj : public QDialog {
public:
    TAProposMaj(QWidget* parent, const std::string& adresseSite);
};

}  // namespace vesperon
