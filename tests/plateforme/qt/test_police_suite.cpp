// How the suite draws its texts: glyph by glyph, without kerning, in every font of its own (the
// application's, a font made from a family name, a widget's, a picture's), so that a text measured
// is drawn at the width measured; Qt's file dialog and a desktop theme's fonts by class keep the
// shaping.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>

#include <string>

#include "plateforme/qt/police_provisoire.h"
#include "plateforme/qt/police_suite.h"
#include "tests/plateforme/qt/aides_qt.h"

namespace {

using plateforme::qt::FamilleInstallee;
using plateforme::qt::InstallePoliceSuite;
using plateforme::qt::PoliceSuite;

// A text whose pairs the font kerns ("AV", "VA", "Ta", "Yo"), in a font the set-up installs.
const QString kTexte = QStringLiteral("AVATAR Tayo VAVA");
const QString kFamille = QStringLiteral("DejaVu Sans");

qreal LettreParLettre(const QFontMetricsF& fm, const QString& texte) {
    qreal largeur = 0;
    for (QChar c : texte) largeur += fm.horizontalAdvance(c);
    return largeur;
}

TEST(PoliceSuite, ChaquePoliceDessineLettreParLettreCeQuiEstMesure) {
    essais_qt::Application();
    InstallePoliceSuite();
    QFont faconnee(kFamille, 12);
    ASSERT_LT(QFontMetricsF(faconnee).horizontalAdvance(kTexte) + 4, LettreParLettre(QFontMetricsF(faconnee), kTexte))
        << "the font no longer kerns the sample: the test shows nothing";

    QWidget fenetre;
    auto* etiquette = new QLabel(kTexte, &fenetre);
    etiquette->setFont(QFont(kFamille, 12));  // a family only: the rest comes from the window
    QImage image(400, 40, QImage::Format_RGB32);
    QPainter peintre(&image);
    peintre.setFont(QFont(kFamille, 12));
    const struct {
        const char* nom;
        QFontMetricsF mesure;
    } cas[] = {
        {"police de l'application", QFontMetricsF(QApplication::font())},
        {"police faite d'une famille", QFontMetricsF(PoliceSuite(kFamille, 12))},
        {"police d'une fenêtre", QFontMetricsF(etiquette->font())},
        {"police d'une image", QFontMetricsF(peintre.font())},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // Each advance apart rounds on its own: within a pixel of the whole.
        EXPECT_NEAR(c.mesure.horizontalAdvance(kTexte), LettreParLettre(c.mesure, kTexte), 1.0);
    }
    // What is measured of a font made from a family is what a widget and a picture draw with it.
    const int mesuree = QFontMetrics(PoliceSuite(kFamille, 12)).horizontalAdvance(kTexte);
    EXPECT_EQ(etiquette->fontMetrics().horizontalAdvance(kTexte), mesuree);
    EXPECT_EQ(peintre.fontMetrics().horizontalAdvance(kTexte), mesuree);
}

// A text of the suite drawn in black on white, on one line.
QImage Dessin(const QFont& police) {
    QImage image(560, 2 * QFontMetrics(police).height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter peintre(&image);
    peintre.setFont(police);
    peintre.setPen(Qt::black);
    peintre.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromUtf8("Quadrimo : \xC3\xA9l\xC3\xA8ve \xC3\xA0 l'\xC5\x92UVRE, 0123 \xE2\x82\xAC ?! AVATAR"));
    return image;
}

// A font asked for by a name that is not installed (the desktop's generic "Sans Serif", a family
// missing here as Arial or Courier New) draws the same faces, to the pixel, as the same font asked
// for by the installed family that FamilleInstallee names, regular, bold and italic, at the sizes of
// the suite's windows; an installed family stands for itself. PoliceSuite asks for that family.
TEST(PoliceSuite, LaFamilleInstalleeDessineLesMemesFaces) {
    essais_qt::Application();
    EXPECT_EQ(FamilleInstallee(kFamille), kFamille);
    // A name of Qt's list with its maker, as a list of the families shows it.
    const QString avecFabricant = QStringLiteral("DejaVu Sans [UKWN]");
    EXPECT_EQ(FamilleInstallee(avecFabricant), avecFabricant);
    for (const char* nom : {"Sans Serif", "Arial", "Courier New", "Tahoma", "Comic Sans MS", "Une famille qui n'existe pas"}) {
        const QString famille = QString::fromUtf8(nom);
        const QString installee = FamilleInstallee(famille);
        SCOPED_TRACE(nom + std::string(" -> ") + installee.toStdString());
        EXPECT_FALSE(installee.isEmpty());
        EXPECT_EQ(FamilleInstallee(famille), installee);
        EXPECT_EQ(PoliceSuite(famille, 10).family(), installee);
        for (const int pixels : {10, 13, 30})
            for (const bool gras : {false, true})
                for (const bool italique : {false, true}) {
                    SCOPED_TRACE(std::to_string(pixels) + (gras ? " gras" : "") + (italique ? " italique" : ""));
                    QFont demandee(famille);
                    demandee.setPixelSize(pixels);
                    demandee.setBold(gras);
                    demandee.setItalic(italique);
                    demandee.setStyleStrategy(QFont::PreferNoShaping);
                    QFont directe = demandee;
                    directe.setFamilies({installee});
                    EXPECT_EQ(QFontInfo(directe).family(), QFontInfo(demandee).family());
                    EXPECT_EQ(QFontInfo(directe).styleName(), QFontInfo(demandee).styleName());
                    EXPECT_TRUE(Dessin(directe) == Dessin(demandee));
                }
    }
}

TEST(PoliceSuite, LesDialoguesDeQtGardentLaMiseEnForme) {
    essais_qt::Application();
    InstallePoliceSuite();
    // A file's name may be Arabic: Qt's file dialog and what it holds still join its letters.
    const QString arabe = QStringLiteral("\u0645\u0631\u062D\u0628\u0627");
    QFont faconnee(kFamille, 14);
    const int jointe = QFontMetrics(faconnee).horizontalAdvance(arabe);
    faconnee.setStyleStrategy(QFont::PreferNoShaping);
    ASSERT_NE(QFontMetrics(faconnee).horizontalAdvance(arabe), jointe) << "the sample shows nothing";
    const auto verifieDialogue = [&] {
        QFileDialog dialogue;
        dialogue.setOption(QFileDialog::DontUseNativeDialog);
        auto* vue = dialogue.findChild<QAbstractItemView*>();
        ASSERT_NE(vue, nullptr);
        QFont f = vue->font();
        f.setFamilies({kFamille});
        f.setPointSize(14);
        EXPECT_EQ(QFontMetrics(f).horizontalAdvance(arabe), jointe);
    };
    verifieDialogue();
    {
        // A window built under a provisional application font.
        QFont provisoire = QApplication::font();
        provisoire.setPixelSize(17);
        const plateforme::qt::PoliceProvisoire p(provisoire);
        ASSERT_EQ(QApplication::font().pixelSize(), 17);
        verifieDialogue();
    }
    verifieDialogue();
}

TEST(PoliceSuite, LesPolicesParClasseDuThemeRestentCommeLeThemeLesDonne) {
    essais_qt::Application();
    QFont menus(QApplication::font());
    menus.setPixelSize(21);
    menus.setStyleStrategy(QFont::PreferDefault);
    QFont application = QApplication::font();
    application.setStyleStrategy(QFont::PreferDefault);
    QApplication::setFont(application);  // forgets the classes' fonts, as a theme's are not
    QApplication::setFont(menus, "QMenu");

    InstallePoliceSuite();
    EXPECT_EQ(QApplication::font().styleStrategy(), QFont::PreferNoShaping);
    EXPECT_EQ(QApplication::font("QLabel"), QApplication::font());
    QMenu menu;
    EXPECT_EQ(QApplication::font(&menu), menus);
}

}  // namespace
