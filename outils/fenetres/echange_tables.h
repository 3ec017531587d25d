#pragma once
// The swap dialog lent to the arbitration program: the two tables of a swap of tables (numbers,
// or letters for fixed tables), its place kept in the program's settings file.
#include <QDialog>

#include <string>

class QLineEdit;
class QPushButton;

class TOptArb2C : public QDialog {
    Q_OBJECT

public:
    explicit TOptArb2C(QWidget* parent = nullptr);

    // "first;second", or "0" (cancelled, or refused for want of a table).
    const std::string& Resultat() const { return resultat_; }

    void BValideClick();
    void BAbandonClick();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QLineEdit* Valeur1;
    QLineEdit* Valeur2;
    QPushButton* BAbandon;
    QPushButton* BValide;
    std::string resultat_ = "0";
};
