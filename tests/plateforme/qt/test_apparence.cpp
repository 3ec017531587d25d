// A look set through the widget's font and palette must give the pixels and the sizes of the
// style sheet it stands for: each line the programs used, on the widgets they used it on, enabled
// and disabled, with a selected row and a scroll bar for a list. A sheet set only when its widget
// is first shown gives the look it has when set at the widget's construction.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QVBoxLayout>

#include <functional>
#include <memory>

#include "plateforme/qt/apparence.h"
#include "plateforme/qt/police_suite.h"
#include "plateforme/qt/style_suite.h"
#include "tests/plateforme/qt/aides_qt.h"

namespace {

using plateforme::qt::Apparence;

int Differences(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

Apparence AvecCouleurs(Apparence a, QColor texte, QColor fond = {}) {
    a.texte = texte;
    a.fond = fond;
    return a;
}

struct Cas {
    const char* feuille;
    Apparence apparence;
    // The widget, built as the program builds it (a label before it has a parent).
    std::function<QWidget*()> fabrique;
};

QWidget* Etiquette() {
    auto* l = new QLabel(QString::fromUtf8("Tirage n° 12 : à choisir ÉQUIPE"));
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

QWidget* Liste() {
    auto* l = new QListWidget;
    for (int i = 0; i < 30; ++i) l->addItem(QString::fromUtf8("%1  MOT%1 é  %2").arg(i).arg(i * 7));
    l->setCurrentRow(3);
    return l;
}

QWidget* Cadre() {
    auto* f = new QFrame;
    f->setObjectName(QStringLiteral("Feuille"));
    f->setFrameShape(QFrame::StyledPanel);
    return f;
}

QWidget* Calque() { return new QWidget; }

// The widget in a window whose font is not the application's, as in the programs' panels.
QImage Rendu(QWidget* w, bool actif, QSize* indication) {
    QWidget fenetre;
    QFont petite = fenetre.font();
    petite.setPointSizeF(petite.pointSizeF() * 0.9);
    fenetre.setFont(petite);
    auto* l = new QVBoxLayout(&fenetre);
    l->setContentsMargins(3, 3, 3, 3);
    l->addWidget(w);
    l->addStretch();
    w->setEnabled(actif);
    fenetre.resize(260, 150);
    fenetre.ensurePolished();
    *indication = w->sizeHint();
    return fenetre.grab().toImage();
}

TEST(Apparence, LesPixelsEtLesTaillesSontCeuxDeLaFeuilleDeStyle) {
    essais_qt::Application();
    QApplication::setStyle(new plateforme::qt::StyleSuite);
    const QColor marine(0x000080), rouge(Qt::red), citron(0x00FF00);
    const Cas cas[] = {
        {"color: navy; font-weight: bold;", {.gras = true, .texte = marine}, Etiquette},
        {"color: red; font-size: 10px;", {.pixels = 10, .texte = rouge}, Etiquette},
        {"font: bold 16px 'Courier New'; color: black;", AvecCouleurs(plateforme::qt::Police("Courier New", 16, true), Qt::black), Etiquette},
        {"color: white; font: bold 13px Arial;", AvecCouleurs(plateforme::qt::Police("Arial", 13, true), Qt::white), Etiquette},
        {"background:black;color:red;font-weight:bold;font-size:20px", {.pixels = 20, .gras = true, .texte = rouge, .fond = Qt::black}, Etiquette},
        {"background:rgb(166,202,240);color:navy;font-weight:bold", {.gras = true, .texte = marine, .fond = QColor(166, 202, 240)}, Etiquette},
        {"font-weight:bold", {.gras = true}, Etiquette},
        {"background:black;font:bold 30px 'Courier New';color:lime", AvecCouleurs(plateforme::qt::Police("Courier New", 30, true), citron, Qt::black), Etiquette},
        {"color:navy", {.texte = marine}, Etiquette},
        {"font-family:'Courier New';font-size:11px;color:navy", {.famille = QStringLiteral("Courier New"), .pixels = 11, .texte = marine}, Etiquette},
        {"color:red;font-weight:bold", {.gras = true, .texte = rouge}, Etiquette},
        {"QListWidget { background: #FFFFE1; color: navy; font: bold 12px 'Courier New'; }", AvecCouleurs(plateforme::qt::Police("Courier New", 12, true), marine, QColor(0xFFFFE1)), Liste},
        {"QFrame#Feuille { background: white; }", {.fond = Qt::white}, Cadre},
        {"border: 4px solid lime; background: transparent;", {.bordure = 4, .couleurBordure = citron}, Calque},
    };
    for (const Cas& c : cas) {
        for (bool actif : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.feuille << (actif ? "" : " (disabled)"));
            QWidget* avecFeuille = c.fabrique();
            avecFeuille->setStyleSheet(QString::fromUtf8(c.feuille));
            QWidget* sansFeuille = c.fabrique();
            plateforme::qt::Applique(sansFeuille, c.apparence);
            // Set again, as the programs do at each refresh: nothing changes.
            plateforme::qt::Applique(sansFeuille, c.apparence);
            QSize tailleFeuille, taille;
            const QImage attendu = Rendu(avecFeuille, actif, &tailleFeuille);
            const QImage obtenu = Rendu(sansFeuille, actif, &taille);
            EXPECT_EQ(taille, tailleFeuille);
            EXPECT_EQ(Differences(obtenu, attendu), 0);
        }
    }
    QApplication::setStyle(QStringLiteral("fusion"));
}

// The hidden pieces of a window with sheets of their own, built as the programs build them: a
// sheet is set by `feuille`, at once or kept for the first show.
using Feuille = std::function<void(QWidget*, const char*)>;
struct Piece {
    const char* nom;
    std::function<QWidget*(QWidget* parent, const Feuille&)> fabrique;
};

TEST(Apparence, UneFeuilleDiffereeDonneLeRenduDeLaFeuillePoseeALaConstruction) {
    essais_qt::Application();
    QApplication::setStyle(new plateforme::qt::StyleSuite);
    const Piece pieces[] = {
        {"bandeau",
         [](QWidget* parent, const Feuille& feuille) {
             auto* l = new QLabel(QString::fromUtf8("Sélectionnez une portion de grille avec la souris."), parent);
             feuille(l, "background: #FFFFE1; color: navy; font: bold 13px Arial; border: 1px solid navy; padding: 3px;");
             return l;
         }},
        {"attente",
         [](QWidget* parent, const Feuille& feuille) {
             auto* boite = new QWidget(parent);
             boite->setObjectName(QStringLiteral("BoxAttente"));
             boite->setAutoFillBackground(true);
             feuille(boite, "QWidget#BoxAttente { background: #FFFFE1; border: 2px solid navy; }");
             auto* l = new QVBoxLayout(boite);
             auto* lignes = new QLabel(QString::fromUtf8("Calcul des tops\nPatientez..."), boite);
             lignes->setAlignment(Qt::AlignCenter);
             feuille(lignes, "font: bold 13px Arial; color: navy;");
             auto* jauge = new QProgressBar(boite);
             jauge->setValue(40);
             l->addWidget(lignes);
             l->addWidget(jauge);
             return boite;
         }},
        {"reliquat",
         [](QWidget* parent, const Feuille& feuille) {
             auto* cadre = new QWidget(parent);
             auto* l = new QVBoxLayout(cadre);
             auto* texte = new QLabel(QStringLiteral("EIRST"), cadre);
             feuille(texte, "color: navy; font: bold 13px Arial; background: #FFFFC0; padding: 4px;");
             l->addWidget(texte);
             return cadre;
         }},
        {"tirage",
         [](QWidget* parent, const Feuille& feuille) {
             auto* boite = new QGroupBox(QString::fromUtf8("Tirage du coup n° 3"), parent);
             boite->setObjectName(QStringLiteral("BoxTirage"));
             feuille(boite, "QGroupBox#BoxTirage { background: #FFFFE1; border: 1px solid navy; margin-top: 8px; "
                            "font: bold 11px Arial; color: navy; }"
                            "QGroupBox#BoxTirage::title { subcontrol-origin: margin; left: 6px; }");
             auto* l = new QVBoxLayout(boite);
             l->setContentsMargins(6, 10, 6, 4);
             auto* texte = new QLabel(QStringLiteral("AEINRST"), boite);
             plateforme::qt::Applique(texte, AvecCouleurs(plateforme::qt::Police("Courier New", 16, true), Qt::black));
             l->addWidget(texte);
             return boite;
         }},
        {"partie non enregistrée",
         [](QWidget* parent, const Feuille& feuille) {
             auto* l = new QLabel(QString::fromUtf8("Partie NON enregistrée"), parent);
             feuille(l, "QLabel { color: white; background: #C00000; font-weight: bold; padding: 0 6px; }");
             return l;
         }},
    };
    const Feuille deSuite = [](QWidget* w, const char* f) { w->setStyleSheet(QString::fromUtf8(f)); };
    const Feuille differee = [](QWidget* w, const char* f) { plateforme::qt::FeuilleDifferee(w, QString::fromUtf8(f)); };
    for (const Piece& p : pieces) {
        SCOPED_TRACE(p.nom);
        // Hidden in a window with a font of its own, polished with it, then shown on demand.
        const auto rendu = [&](const Feuille& feuille, QSize* indication) {
            QWidget fenetre;
            QFont petite = fenetre.font();
            petite.setPointSizeF(petite.pointSizeF() * 0.9);
            fenetre.setFont(petite);
            fenetre.resize(420, 200);
            QWidget* piece = p.fabrique(&fenetre, feuille);
            piece->hide();
            fenetre.ensurePolished();
            plateforme::qt::PoseFeuillesDifferees(piece);
            piece->adjustSize();
            piece->show();
            *indication = piece->sizeHint();
            return piece->grab().toImage();
        };
        QSize tailleALaConstruction, taille;
        const QImage attendu = rendu(deSuite, &tailleALaConstruction);
        const QImage obtenu = rendu(differee, &taille);
        EXPECT_EQ(taille, tailleALaConstruction);
        EXPECT_EQ(Differences(obtenu, attendu), 0);
        // Without its sheet, the piece does not look the same: the sheet is there.
        QSize sansFeuille;
        EXPECT_NE(Differences(rendu([](QWidget*, const char*) {}, &sansFeuille), attendu), 0);
    }
    QApplication::setStyle(QStringLiteral("fusion"));
}

// A family the look names is asked for by the installed family that draws it, as PoliceSuite asks:
// a family missing here (Courier New, Arial) is not looked for among all its replacements when the
// widget is first measured. The pixels stay the sheet's (LesPixelsEtLesTaillesSontCeuxDeLaFeuilleDeStyle).
TEST(Apparence, LaFamilleEstDemandeeParLaFamilleInstallee) {
    essais_qt::Application();
    for (const char* nom : {"Courier New", "Arial", "DejaVu Sans"}) {
        SCOPED_TRACE(nom);
        const QString famille = QString::fromUtf8(nom);
        QLabel l(QStringLiteral("AEINRST"));
        plateforme::qt::Applique(&l, plateforme::qt::Police(famille, 16, true));
        EXPECT_EQ(l.font().families(), QStringList{plateforme::qt::FamilleInstallee(famille)});
        QLabel enfant(QStringLiteral("8H"));
        plateforme::qt::Applique(&enfant, {.famille = famille, .pixels = 11});
        EXPECT_EQ(enfant.font().family(), plateforme::qt::FamilleInstallee(famille));
    }
}

}  // namespace
