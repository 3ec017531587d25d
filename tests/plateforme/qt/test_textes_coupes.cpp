/*
 * Fills one window with widgets whose texts are too long for their fixed places, next to others
 * that fit or must be ignored, and runs TextesCoupes over it once. The entries that come back are
 * then checked in three groups: plain widgets by object name, column headers by column number, and
 * heading cells by row and column.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "tests/plateforme/qt/aides_qt.h"
#include "tests/plateforme/qt/textes_coupes.h"

namespace {

// The check finds each kind of cut text, and only those: whole texts, hidden widgets and
// fitting texts are left alone.
TEST(TextesCoupes, ChaqueGenreDeTexteCoupeEstTrouve) {
    // Must come first: Qt cannot build a QWidget before the application object exists.
    essais_qt::Application();
    QWidget f;
    f.resize(600, 400);
    // Setting the parent hands each widget to f, which deletes it at the end of the test. There is
    // no layout, so the places given here stay as they are when TextesCoupes shows the window.
    auto place = [&f](QWidget* w, const char* nom, QRect r) {
        w->setParent(&f);
        w->setObjectName(QString::fromLatin1(nom));
        w->setGeometry(r);
        return w;
    };
    const QFontMetrics fm = f.fontMetrics();
    // Taken from the font in use, not fixed: were the text 130 pixels wide, large would be 140, so
    // the whole label has 10 to spare and the half one offers 70 for 130.
    const int large = fm.horizontalAdvance(QStringLiteral("Longueur des tirages")) + 10;
    place(new QLabel(QStringLiteral("Longueur des tirages")), "LabelCoupe", {0, 0, large / 2, 20});
    place(new QLabel(QStringLiteral("Longueur des tirages")), "LabelEntier", {0, 30, large, 20});
    // Has ample room at 500 pixels; only the final "…" gets it reported.
    place(new QLabel(QStringLiteral("Le joueur suivant était inconn…")), "LabelAbrege", {0, 60, 500, 20});
    auto* cache = place(new QLabel(QStringLiteral("Longueur des tirages")), "LabelCache", {0, 90, 20, 20});
    // Without this call its 20 pixels would be reported as too narrow.
    cache->hide();
    auto* long_ = static_cast<QLabel*>(place(new QLabel(QStringLiteral("Un texte sur plusieurs lignes qui ne tient pas dans la hauteur donnée")),
                                             "LabelHauteur", {0, 120, 120, 20}));
    // With word wrap the needed width is capped at the label's own, so only the height can fail:
    // several lines against 20 pixels.
    long_->setWordWrap(true);
    place(new QPushButton(QStringLiteral("&Annuler")), "BoutonCoupe", {300, 0, 30, 24});
    place(new QPushButton(QStringLiteral("&OK")), "BoutonEntier", {300, 30, 60, 24});
    place(new QCheckBox(QStringLiteral("Nombre d'anagrammes")), "CaseCoupee", {300, 60, 80, 20});
    place(new QGroupBox(QStringLiteral("Un titre de groupe bien trop long")), "GroupeCoupe", {300, 90, 60, 40});
    auto* table = static_cast<QTableWidget*>(place(new QTableWidget(2, 2), "Table", {300, 150, 280, 200}));
    table->setHorizontalHeaderLabels({QStringLiteral("Nom et prénom du joueur"), QStringLiteral("Pt")});
    table->horizontalHeader()->resizeSection(0, 40);
    table->horizontalHeader()->resizeSection(1, 40);
    // Headings drawn as cells that cannot be chosen, as in the players grids; chosen cells are data.
    auto* titres = static_cast<QTableWidget*>(place(new QTableWidget(2, 2), "TitresEnCases", {0, 200, 280, 150}));
    for (int c = 0; c < 2; ++c) {
        auto* titre = new QTableWidgetItem(QStringLiteral("Série"));
        // Leaves out Qt::ItemIsSelectable, which is what makes the check treat the cell as a
        // heading. The second row keeps the default flags, so its long names must not be reported.
        titre->setFlags(Qt::ItemIsEnabled);
        titres->setItem(0, c, titre);
        titres->setItem(1, c, new QTableWidgetItem(QStringLiteral("Un nom bien trop long pour sa case")));
    }
    titres->setColumnWidth(0, fm.horizontalAdvance(QStringLiteral("Série")) / 2);
    // The 20 extra pixels cover the cell margins and the grid line, so the same heading fits here.
    titres->setColumnWidth(1, fm.horizontalAdvance(QStringLiteral("Série")) + 20);

    const QStringList coupes = essais_qt::TextesCoupes(&f);
    QStringList noms;
    // An entry starts with class, space, object name, so the second word is the name: "QLabel
    // LabelCoupe « …" gives "LabelCoupe".
    for (const QString& c : coupes)
        if (!c.contains(QStringLiteral("colonne")) && !c.contains(QStringLiteral("TitresEnCases"))) noms << c.section(QLatin1Char(' '), 1, 1);
    // One widget can give two entries, one for "…" and one for lack of room; sorting frees the
    // comparison from the order in which kinds are searched.
    noms.removeDuplicates();
    noms.sort();
    EXPECT_EQ(noms, (QStringList{"BoutonCoupe", "CaseCoupee", "GroupeCoupe", "LabelAbrege", "LabelCoupe", "LabelHauteur"}))
        << coupes.join('\n').toStdString();
    EXPECT_EQ(coupes.filter(QStringLiteral("colonne 0")).size(), 1) << coupes.join('\n').toStdString();
    EXPECT_TRUE(coupes.filter(QStringLiteral("colonne 1")).isEmpty());
    const QStringList enCases = coupes.filter(QStringLiteral("TitresEnCases"));
    ASSERT_EQ(enCases.size(), 1) << coupes.join('\n').toStdString();
    EXPECT_TRUE(enCases[0].contains(QStringLiteral("case 0,0"))) << enCases[0].toStdString();
}

}  // namespace
