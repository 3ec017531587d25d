// Font sizes fitted to a space: the answer is the smallest size whose measure, as the font system
// gives it for the font at that size, reaches the target, whatever the font, its style and the
// target (the search measures most sizes on scaled copies of one face).
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "plateforme/qt/polices.h"
#include "tests/plateforme/qt/aides_qt.h"

namespace {

using plateforme::qt::MesurePolice;

int Mesure(QFont f, MesurePolice m, int taille) {
    f.setPixelSize(taille);
    const QFontMetrics fm(f);
    switch (m) {
    case MesurePolice::LargeurW: return fm.horizontalAdvance(QLatin1Char('W'));
    case MesurePolice::Hauteur: return fm.height();
    case MesurePolice::LargeurDix: return fm.horizontalAdvance(QStringLiteral("10"));
    }
    return 0;
}

QFont Police(const QString& famille, bool gras, bool italique) {
    QFont f(famille);
    if (famille.isEmpty()) f = QFont();
    f.setBold(gras);
    f.setItalic(italique);
    return f;
}

TEST(Polices, LaPlusPetiteTailleQuiAtteintLaCible) {
    essais_qt::Application();
    QFont repli;
    repli.setFamilies({QStringLiteral("Police Absente"), QStringLiteral("DejaVu Sans")});
    const QFont polices[] = {Police(QString(), false, false), Police(QStringLiteral("Arial"), true, false),
                             Police(QStringLiteral("DejaVu Sans"), false, true), Police(QStringLiteral("Liberation Serif"), true, true),
                             Police(QStringLiteral("Courier New"), false, false), repli};
    for (const QFont& police : polices)
        for (MesurePolice m : {MesurePolice::LargeurW, MesurePolice::Hauteur, MesurePolice::LargeurDix})
            for (int cible : {3, 9, 14, 23, 37, 61, 150})
                for (int depart : {4, 8, 30}) {
                    const int plafond = 400;
                    const int t = plateforme::qt::TaillePolice(police, m, cible, depart, plafond);
                    const std::string cas = police.key().toStdString() + " mesure " + std::to_string(int(m)) + " cible " +
                                            std::to_string(cible) + " depuis " + std::to_string(depart);
                    ASSERT_GE(t, depart) << cas;
                    ASSERT_LE(t, plafond) << cas;
                    EXPECT_GE(Mesure(police, m, t), cible) << cas << " : " << t << " ne l'atteint pas";
                    if (t > depart) {
                        EXPECT_LT(Mesure(police, m, t - 1), cible) << cas << " : " << t - 1 << " suffisait";
                    }
                }
}

// The tile-filling size: W at least as wide as the side, then letters at least as high.
TEST(Polices, TailleRemplissanteLargeurPuisHauteur) {
    essais_qt::Application();
    const QFont f = Police(QStringLiteral("Arial"), true, false);
    for (int cote : {12, 25, 33, 48, 80}) {
        const int t = plateforme::qt::TailleRemplissante(f, cote, 4, 4 * cote);
        EXPECT_GE(Mesure(f, MesurePolice::LargeurW, t), cote) << cote;
        EXPECT_GE(Mesure(f, MesurePolice::Hauteur, t), cote) << cote;
        if (t > 4) {
            EXPECT_TRUE(Mesure(f, MesurePolice::LargeurW, t - 1) < cote || Mesure(f, MesurePolice::Hauteur, t - 1) < cote)
                << cote << " : " << t - 1 << " suffisait";
        }
    }
}

}  // namespace
