#pragma once
// The value dialog lent to the arbitration program: one number (solo bonus, warning penalty,
// free warnings, sub-top, fewest tables for a solo, move to record), its place kept in the
// program's settings file.
#include <QDialog>

#include <cstdint>
#include <functional>

class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace fenetres {

// What each kind of TOptArb shows and where it keeps its place.
struct GenreOptArb {
    const char* legende;        // window caption (UTF-8)
    const char* groupe;         // group caption
    const char* etiquette;      // entry label
    uint8_t rouge, vert, bleu;  // group colour
    const char* cle;            // key name in section "Fenêtre"
};
inline constexpr int kNbGenresOptArb = 6;
inline constexpr int kLongueurValeur = 4;

// A button of the value dialogs: its name, caption and tooltip; Enter never presses it by default.
QPushButton* BoutonValeur(QWidget* parent, const char* nom, const QString& legende, const QString& bulle);
// The kind's texts, null outside 0 to 5.
const GenreOptArb* GenreDeOptArb(int type);

// The keys of the value entries: Enter validates, Escape cancels; upper-cased digits (and the
// letters A to Z when `lettres`) go in up to the entry's length; Backspace, and Left or Up
// turned into Backspace, take out the character before the caret; any other character is
// refused with the warning sound (unless the library's sounds are off). Returns whether the
// event was consumed.
bool ToucheValeur(QLineEdit* entree, QKeyEvent* touche, bool lettres, const std::function<void()>& valide,
                  const std::function<void()>& abandonne);

}  // namespace fenetres

class TOptArb : public QDialog {
    Q_OBJECT

public:
    TOptArb(int type, int valeur, QWidget* parent = nullptr);

    // The number given: the typed entry, or the value in force on cancel or empty entry.
    int16_t Resultat() const { return resultat_; }

    void BValideClick();
    void BAbandonClick();
    void ChiffreClick(char chiffre);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QGroupBox* Groupe;
    QLineEdit* Valeur;
    QPushButton* BAbandon;
    QPushButton* BValide;
    int16_t valeur_;
    int16_t resultat_;
};
