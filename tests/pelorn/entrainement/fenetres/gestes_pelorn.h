#pragma once
// What a player does on the trainer's main window, for the tests that hold the window
// themselves: a key to the control that has the focus, the pointer moved over a visible widget.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

#include <string>

namespace essais_pelorn {

// The control the keyboard reaches. A window manager gives the activation back to the main
// window when a dialog closes; the offscreen platform does not.
inline QWidget* CibleClavier(QWidget& fenetre) {
    if (QApplication::activeWindow() == nullptr || !QApplication::activeWindow()->isVisible()) {
        QApplication::setActiveWindow(&fenetre);
        QApplication::processEvents();
    }
    QWidget* w = QApplication::focusWidget();
    EXPECT_NE(w, nullptr) << "aucun contrôle n'a le focus";
    return w != nullptr ? w : &fenetre;
}

// F5: the next draw on the training tab, the research on the research tab.
inline void ToucheF5(QWidget& fenetre) { QTest::keyClick(CibleClavier(fenetre), Qt::Key_F5); }

// A click on the button `nom` of `partie` (a part of the window: two tabs have a "SBValide").
inline void CliqueBouton(QWidget& partie, const char* nom) {
    QWidget* b = partie.findChild<QWidget*>(QString::fromUtf8(nom));
    ASSERT_NE(b, nullptr) << nom;
    ASSERT_TRUE(b->isVisible() && b->isEnabled()) << nom;
    QTest::mouseClick(b, Qt::LeftButton);
}

// Item `ligne` of a drop-down list chosen by the keyboard: Alt+Down opens the list, the arrows
// walk to the item (nothing is chosen on the way), Return chooses it, even the one already shown.
inline void ChoisitDansLaListe(QComboBox* liste, int ligne) {
    ASSERT_NE(liste, nullptr);
    ASSERT_TRUE(liste->isVisible() && liste->isEnabled()) << liste->objectName().toStdString();
    QTest::keyClick(liste, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* vue = liste->view();
    ASSERT_TRUE(QTest::qWaitFor([vue] { return vue->isVisible(); }, 30000)) << "la liste ne s'ouvre pas";
    for (int l = vue->currentIndex().row(); l != ligne; l += l < ligne ? 1 : -1)
        QTest::keyClick(vue, l < ligne ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(vue->currentIndex().row(), ligne);
    QTest::keyClick(vue, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([vue] { return !vue->isVisible(); }, 30000)) << "la liste reste ouverte";
}

// The pointer over `cible`, coming from the first tab's title, where it shows nothing: the
// widget is entered even when the pointer was already over it.
inline void Survole(QWidget& fenetre, QWidget* cible, QPoint point = {}) {
    ASSERT_NE(cible, nullptr);
    ASSERT_TRUE(cible->isVisible()) << cible->objectName().toStdString();
    QTabBar* titres = fenetre.findChild<QTabWidget*>(QStringLiteral("Onglet"))->tabBar();
    QTest::mouseMove(titres, titres->tabRect(0).center());
    QTest::mouseMove(cible, point.isNull() ? cible->rect().center() : point);
    QApplication::processEvents();
}

// The pointer over the place of solution `place` (0 for the first).
inline void SurvoleSolution(QWidget& fenetre, int place) {
    Survole(fenetre, fenetre.findChild<QWidget*>(QString::fromStdString("PanS" + std::to_string(place + 1))));
}

// The pointer over the solutions' panel where no place is: the first point, row by row from the
// bottom, that no control covers.
inline void SurvoleHorsDesPlaces(QWidget& fenetre) {
    QWidget* panneau = fenetre.findChild<QWidget*>(QStringLiteral("PanelSolutions"));
    ASSERT_NE(panneau, nullptr);
    for (int y = panneau->height() - 3; y > 0; y -= 2)
        for (int x = 3; x < panneau->width(); x += 4)
            if (panneau->childAt(x, y) == nullptr) {
                Survole(fenetre, panneau, QPoint(x, y));
                return;
            }
    FAIL() << "aucun point libre dans le panneau des solutions";
}

}  // namespace essais_pelorn
