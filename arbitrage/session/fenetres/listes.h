#pragma once
// The owner draw of the move-choice list and of the game overview: each character in a cell of
// its own (the width of "R" plus one pixel), so the columns line up; the jokers of a word
// underlined, a bold stretch, the red lines, as logique/textes.h decides (AspectLigne).
#include <QLabel>
#include <QListWidget>
#include <functional>
#include <QStyledItemDelegate>

#include "arbitrage/session/aspect.h"
#include "arbitrage/session/textes.h"

#include "arbitrage/session/fenetres/noms_session.h"
namespace zozodurad::fenetres {

inline constexpr int kRoleAspect = Qt::UserRole + 10;

// Stores the look of a line in its item.
void FixeAspect(QListWidgetItem* item, const AspectLigne& a);

// The style sheet of a character-cell list (the move-choice list, the game overview): its pale
// yellow background and its font, Courier New of `pixels` pixels (large fonts scale the pixels).
inline constexpr int kPixelsListeChoix = 13, kPixelsListePartie = 12;
QString StyleListeCaracteres(int pixels);

class DelegueCaracteres : public QStyledItemDelegate {
public:
    // `gauche`: the left of character 0 from the item's left.
    explicit DelegueCaracteres(QObject* parent, int gauche = 3) : QStyledItemDelegate(parent), gauche_(gauche) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    int Gauche() const { return gauche_; }

private:
    int gauche_;
};

// The three lists of the direct search on a draw (F7), a character at a time: `lettresAjoutees`
// 0 for the words of the draw alone (and the shortest words), 1 or 2 for the words on one or two
// more letters ("+E : MOT", "+EF : MOT"). Letters of the draw in navy, joker letters (lower case)
// in fuchsia, white on the selected row; the "rien" row in red. On one or two more letters the
// prefix is written only when it changes from the row above, the word is bold, and the first
// occurrence of each added letter is underlined and not bold.
// Their style sheet: the background `fond`, navy bold Courier New of 18 pixels.
inline constexpr int kPixelsListeTirageDirect = 18;
QString StyleListeTirageDirect(const char* fond);
class DelegueTirageDirect : public QStyledItemDelegate {
public:
    DelegueTirageDirect(QObject* parent, int lettresAjoutees)
        : QStyledItemDelegate(parent), lettresAjoutees_(lettresAjoutees) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int lettresAjoutees_;
};

// The main window's solution list ArbList: its own drawing (ArbListDrawItem) and its keys. Only
// Enter and Tab act among the keys typed; the arrows move in the list.
inline constexpr int kRoleAspectArbitre = Qt::UserRole + 11;
inline constexpr int kHauteurLigneArbitre = 19;
void FixeAspect(QListWidgetItem* item, const AspectLigneArbitre& a);
// Left of character i of a line from the item's left: 19 + i x pitch, 5 pixels less after
// characters 14 and 18 (the word, the reference and the score closer together).
int XCaractereArbitre(int i, int pas);

class DelegueListeArbitre : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class ListeArbitre : public QListWidget {
public:
    explicit ListeArbitre(QWidget* parent);
    std::function<void()> entree;      // ArbListKeyPress: Enter
    std::function<void()> tabulation;  // ArbListKeyDown: Tab

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

// A heading over a character-cell list: each of its words stands over the character of the
// lines where its column begins.
class LegendeListe : public QLabel {
public:
    // `gauche`: the left of character 0 in a line of `liste`, from the item's left.
    LegendeListe(QWidget* parent, QListWidget* liste, int gauche);
    void FixeMots(const std::vector<MotLegende>& mots);
    // Left of character i of the lines, in this label's coordinates.
    int XCaractere(int i) const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QListWidget* liste_;
    int gauche_;
    std::vector<MotLegende> mots_;
};

}  // namespace zozodurad::fenetres
