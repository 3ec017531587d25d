#include <gtest/gtest.h>

#include <QTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QProcess>
#include <QTemporaryDir>
#include <QFileDialog>
#include <QFileInfo>

#include <memory>
#include <string_view>

#include "arbitrage/impression/fenetres/parametres_impression.h"
#include "arbitrage/impression/fenetres/impression_classement.h"
#include "arbitrage/impression/fenetres/impression_feuille.h"
#include "arbitrage/impression/fenetres/impression_partie.h"
#include "partie_essai.h"
#include "plateforme/qt/impression.h"
#include "tests/plateforme/qt/aides_qt.h"
#include "tests/plateforme/qt/dialogues_essai.h"

using namespace impression;
using namespace essais_impression;
using namespace parametres::champ;

namespace {

struct Essai {
    std::unique_ptr<zozodurad::Partie> partie = PartieEssai(70, 6);
    parametres::ParametresPartie p = parametres::ParametresParDefaut();
    EtatImpression etat;
    ContexteImpression ctx{*partie, p, etat, {"Mardi", ""}};
    essais_qt::MessagesEnregistres messages;
    Essai() {
        essais_qt::Application();
        ctx.classeTables = [this](zozodurad::Rangement r) { ClasseTables(*partie, r); };  // the session's command
        partie->regles.type = zozodurad::TypePartie::Pap;
        for (int t = 0; t < 70; ++t) partie->tables[t].cumuls[5] = 200 - t;  // every table has points
        QDir().mkpath(KB_CAPTURES);
    }
    template <class T>
    T* C(QWidget* w, const char* nom) {
        T* x = w->findChild<T*>(nom);
        EXPECT_TRUE(x) << nom;
        return x;
    }
};

}  // namespace

TEST(DialoguesClassement, OrdresCleEnregistrementEtApercu) {
    Essai e;
    for (int c = 0; c < 9; ++c) e.p.FixeOctet(OctetOrdre(false, c), 0);
    TImprC d(nullptr, e.ctx, false);
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Impression du classement de la partie"));
    // Ticking: each field takes the next number; the club ticks the federation too.
    for (const char* nom : {"JouRang", "JouNom", "JouPts", "JouClub"}) e.C<QCheckBox>(&d, nom)->click();
    EXPECT_TRUE(e.C<QCheckBox>(&d, "JouFede")->isChecked());
    EXPECT_EQ(e.C<QLineEdit>(&d, "EdFede")->text(), "4");
    EXPECT_EQ(e.C<QLineEdit>(&d, "EdClub")->text(), "5");
    e.C<QCheckBox>(&d, "JouNom")->click();
    EXPECT_EQ(e.C<QLineEdit>(&d, "EdPts")->text(), "2");
    EXPECT_EQ(e.C<QLineEdit>(&d, "EdNom")->text(), "");
    e.C<QCheckBox>(&d, "JouFede")->click();  // unticks the pair
    EXPECT_FALSE(e.C<QCheckBox>(&d, "JouClub")->isChecked());
    EXPECT_EQ(NombreOrdres(e.p, false), 2);
    e.C<QCheckBox>(&d, "JouNom")->click();
    // Key "Nom des joueurs" hides the secondary key.
    e.C<QComboBox>(&d, "ComboCle1")->setCurrentIndex(1);
    EXPECT_TRUE(e.C<QWidget>(&d, "PanelCle2")->isHidden());
    e.C<QComboBox>(&d, "ComboCle1")->setCurrentIndex(0);
    EXPECT_FALSE(e.C<QWidget>(&d, "PanelCle2")->isHidden());

    // The save panel: the example line follows the quote and separator.
    e.C<QPushButton>(&d, "BEnreg")->click();
    EXPECT_FALSE(e.C<QPushButton>(&d, "BEnreg")->isEnabled());
    e.C<QCheckBox>(&d, "CBDelimiteur")->setChecked(false);
    e.C<QRadioButton>(&d, "RBPVirgule")->click();
    EXPECT_EQ(e.C<QLabel>(&d, "LabelExemple")->text().remove(QChar(0x200B)), QStringLiteral("1;200;%1").arg("JOUEUR 1", -30));
    d.grab().save(QString(KB_CAPTURES) + "/timprc.png");
    QTemporaryDir dossier;
    const QString fichier = dossier.path() + "/classement.txt";
    EXPECT_TRUE(d.BGenereClick(fichier));
    const std::string texte = LitFichier(fichier.toStdString());
    EXPECT_EQ(texte.substr(0, texte.find("\r\n")), "1;200;JOUEUR 1                      ");
    EXPECT_EQ(e.p.Octet(kSeparateur), ';');

    // The preview: 70 tables take two pages at 8 points.
    e.p.FixeOctet(kImpressionAgrandie, 0);
    e.C<QPushButton>(&d, "BPrevue")->click();
    ASSERT_EQ(d.NbPagesApercu(), 2);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Aperçu avant impression de la page : 1 / 2"));
    EXPECT_FALSE(e.C<QPushButton>(&d, "SBPPageG")->isEnabled());
    EXPECT_TRUE(e.C<QPushButton>(&d, "SBDPageD")->isEnabled());
    d.grab().save(QString(KB_CAPTURES) + "/apercu.png");
    e.C<QPushButton>(&d, "SBSuivantD")->click();
    EXPECT_EQ(d.PageAffichee(), 1);
    EXPECT_TRUE(e.C<QPushButton>(&d, "SBPreG")->isEnabled());
    EXPECT_FALSE(e.C<QPushButton>(&d, "SBSuivantD")->isEnabled());
    // Escape while the preview is shown closes only the preview.
    QWidget* focus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &d;
    QTest::keyClick(focus, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Impression du classement de la partie"));
    e.C<QPushButton>(&d, "BPrevue")->click();
    ASSERT_EQ(d.NbPagesApercu(), 2);
    // Closing while the preview is shown closes only the preview.
    d.close();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Impression du classement de la partie"));
    d.close();
    EXPECT_FALSE(d.isVisible());
}

// The save panel opened by Alt+E and hidden again, by its own button or by the preview: the form
// comes back to its height, in both ranking dialogs.
// The preview opened by its key from the sort key's box: the keys then go to the preview, never
// to the hidden box (the page keys changed the sort key unseen, and the change was kept); its
// close gives the keyboard back to the box, the key unchanged. With one page (nothing in the
// preview takes the page keys) and with two.
TEST(DialoguesClassement, LesTouchesDeLApercuNeChangentPasLaCle) {
    for (int tables : {2, 70}) {
        SCOPED_TRACE(tables);
        Essai e;
        e.partie->nbTables = tables;
        TImprC d(nullptr, e.ctx, false);
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d, 60000));
        auto* cle = e.C<QComboBox>(&d, "ComboCle1");
        cle->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), cle);
        const int avant = cle->currentIndex();
        const int32_t cleAvant = e.p.CleTriPrincipale();
        QTest::keyClick(cle, Qt::Key_P, Qt::AltModifier);
        // A button's key presses it once its pressed look has shown.
        ASSERT_TRUE(QTest::qWaitFor([&] { return d.windowTitle().startsWith(QString::fromUtf8("Aperçu")); }, 60000))
            << d.windowTitle().toStdString();
        for (Qt::Key k : {Qt::Key_PageDown, Qt::Key_Down, Qt::Key_Down, Qt::Key_End})
            QTest::keyClick(QApplication::focusWidget(), k);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Impression du classement de la partie"));
        EXPECT_EQ(cle->currentIndex(), avant);
        EXPECT_EQ(QApplication::focusWidget(), cle);
        // The next preview saves the key it sorts by: still the one chosen.
        e.C<QPushButton>(&d, "BPrevue")->click();
        EXPECT_EQ(e.p.CleTriPrincipale(), cleAvant);
        d.close();
        d.close();
    }
}

TEST(DialoguesClassement, LePanneauMasqueRendSaHauteur) {
    // Alt+ a key, then what it brings: a panel shown or hidden.
    struct Touche {
        Qt::Key k;
        const char* panneau;
        bool visible;
    };
    const Touche masque{Qt::Key_M, "PanelEnreg", false}, apercu{Qt::Key_P, "PanelPrev", true},
        finApercu{Qt::Key_F, "PanelPrev", false};
    struct Cas {
        bool cumul;
        std::vector<Touche> touches;
    };
    for (const Cas& c : {Cas{false, {masque}}, Cas{false, {apercu, finApercu}}, Cas{true, {masque}},
                         Cas{true, {apercu, finApercu}}}) {
        SCOPED_TRACE(::testing::Message() << (c.cumul ? "cumulé" : "partie") << " par Alt+" << char(c.touches[0].k));
        Essai e;
        if (c.cumul) {
            e.partie->regles.type = zozodurad::TypePartie::Trap;
            e.partie->regles.numeroPartieSerie = 2;
            e.partie->regles.nbPartiesSerie = 3;
        }
        TImprC d(nullptr, e.ctx, c.cumul);
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d, 30000));
        const int avant = d.height();
        const auto alt = [&](const Touche& t) {
            QWidget* focus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &d;
            QTest::keyClick(focus, t.k, Qt::AltModifier);
            // The button's click comes from its own timer.
            return QTest::qWaitFor([&] { return e.C<QWidget>(&d, t.panneau)->isVisible() == t.visible; }, 30000);
        };
        ASSERT_TRUE(alt({Qt::Key_E, "PanelEnreg", true}));
        EXPECT_GT(d.height(), avant);
        for (const Touche& t : c.touches) ASSERT_TRUE(alt(t)) << char(t.k);
        QApplication::processEvents();
        EXPECT_FALSE(e.C<QWidget>(&d, "PanelEnreg")->isVisible());
        EXPECT_TRUE(e.C<QPushButton>(&d, "BEnreg")->isEnabled());
        EXPECT_EQ(d.height(), avant);
    }
}

// The preview's page line names the program's version before anything was printed. A landscape
// page gets its page buttons in two rows right of the ranking, over the page's blank part; a
// portrait page one column on each side of the page.
TEST(DialoguesClassement, ApercuPaysageEtPortrait) {
    Essai e;
    e.ctx.versionProgramme = "7.2.0";
    e.p.FixeOctet(kImpressionAgrandie, 0);
    e.p.FixeOctet(kPaysage, 1);
    TImprC d(nullptr, e.ctx, false);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d, 30000));
    QTest::mouseClick(e.C<QPushButton>(&d, "BPrevue"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(EnTeteDePage(e.etat).rfind("Kalimbor 7.2.0. * ", 0), 0u) << EnTeteDePage(e.etat);
    ASSERT_GE(d.NbPagesApercu(), 2);
    auto* prevue = e.C<QLabel>(&d, "Prevue");
    auto* zone = e.C<QWidget>(&d, "PanelPrev");
    // Every control of the preview lies whole inside its area, over white page or beside it.
    const auto verifie = [&](const std::vector<const char*>& visibles, const std::vector<const char*>& caches) {
        const QImage page = prevue->pixmap().toImage();
        for (const char* nom : visibles) {
            SCOPED_TRACE(nom);
            QWidget* w = e.C<QWidget>(&d, nom);
            ASSERT_TRUE(w->isVisible());
            const QRect r(w->mapTo(zone, QPoint(0, 0)), w->size());
            EXPECT_TRUE(zone->rect().contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
            const QRect dessous = r.translated(-prevue->pos()).intersected(page.rect());
            int encre = 0;
            for (int y = dessous.top(); y <= dessous.bottom(); ++y)
                for (int x = dessous.left(); x <= dessous.right(); ++x) encre += page.pixel(x, y) != qRgb(255, 255, 255);
            EXPECT_EQ(encre, 0);  // nothing of the ranking under a button
        }
        for (const char* nom : caches) EXPECT_FALSE(e.C<QWidget>(&d, nom)->isVisible()) << nom;
    };
    verifie({"PanelPrevH", "PanelPrevB", "BImpPrev", "BFermePrev"}, {"PanelPrevG", "PanelPrevD"});
    auto* haut = e.C<QWidget>(&d, "PanelPrevH");
    auto* bas = e.C<QWidget>(&d, "PanelPrevB");
    EXPECT_EQ(bas->x(), haut->x());
    EXPECT_EQ(bas->y(), haut->y() + haut->height() - 3);
    EXPECT_GT(e.C<QWidget>(&d, "BImpPrev")->x(), haut->x() + haut->width() - 3);
    EXPECT_FALSE(e.C<QPushButton>(&d, "SBPPageH")->isEnabled());
    d.grab().save(QString(KB_CAPTURES) + "/apercu_paysage.png");
    QTest::mouseClick(e.C<QPushButton>(&d, "SBDPageB"), Qt::LeftButton);
    EXPECT_EQ(d.PageAffichee(), d.NbPagesApercu() - 1);
    EXPECT_TRUE(e.C<QPushButton>(&d, "SBPreH")->isEnabled());
    EXPECT_FALSE(e.C<QPushButton>(&d, "SBSuivantB")->isEnabled());
    QTest::mouseClick(e.C<QPushButton>(&d, "SBPreH"), Qt::LeftButton);
    EXPECT_EQ(d.PageAffichee(), d.NbPagesApercu() - 2);
    QTest::mouseClick(e.C<QPushButton>(&d, "BFermePrev"), Qt::LeftButton);
    EXPECT_FALSE(haut->isVisible());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Impression du classement de la partie"));

    e.p.FixeOctet(kPaysage, 0);
    QTest::mouseClick(e.C<QPushButton>(&d, "BPrevue"), Qt::LeftButton);
    QApplication::processEvents();
    verifie({"PanelPrevG", "PanelPrevD", "BImpPrev", "BFermePrev"}, {"PanelPrevH", "PanelPrevB"});
    EXPECT_LE(e.C<QWidget>(&d, "PanelPrevG")->geometry().right(), prevue->x());
    EXPECT_GE(e.C<QWidget>(&d, "PanelPrevD")->x(), prevue->geometry().right());
    d.grab().save(QString(KB_CAPTURES) + "/apercu_portrait.png");
    QTest::mouseClick(e.C<QPushButton>(&d, "SBSuivantD"), Qt::LeftButton);
    EXPECT_EQ(d.PageAffichee(), 1);
    d.close();
    EXPECT_TRUE(d.isVisible());  // the preview only
    d.close();
}

TEST(DialoguesFeuille, LegendeCasesEtTexte) {
    Essai e;
    e.partie->nbInscrits = 69;
    TImprF d(nullptr, e.ctx, false);
    d.grab().save(QString(KB_CAPTURES) + "/timprf.png");
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Impression des tables 1 à 70 ( 69 joueurs + 1 table vide )"));
    auto* mot = e.C<QCheckBox>(&d, "ColMot");
    auto* tirage = e.C<QCheckBox>(&d, "ColTirage");
    EXPECT_EQ(mot->isChecked(), e.p.Octet(kFeuilleMotRetenu) == 1);
    if (mot->isChecked()) mot->click();
    EXPECT_EQ(e.p.Octet(kFeuilleMotRetenu), 0);
    EXPECT_FALSE(tirage->isEnabled());
    e.C<QCheckBox>(&d, "JouNom")->setChecked(true);
    e.C<QCheckBox>(&d, "JouNom")->click();
    EXPECT_FALSE(e.C<QCheckBox>(&d, "JouAv")->isEnabled());
    QTemporaryDir dossier;
    EXPECT_TRUE(d.BSauveClick(dossier.path() + "/feuille.txt"));
    const std::string t = LitFichier((dossier.path() + "/feuille.txt").toStdString());
    EXPECT_NE(t.find("Partie : Mardi \r\n"), std::string::npos);
    // The disputes dialog sets the five player switches.
    e.partie->tables[3].litige = 1;
    TImprF l(nullptr, e.ctx, true);
    EXPECT_EQ(l.windowTitle(), QStringLiteral("Impression du litige ( 1 joueur )"));
    EXPECT_EQ(e.p.Octet(kFeuilleNomsComplets), 1);
    EXPECT_FALSE(e.C<QWidget>(&l, "FeuilleJoueur")->isEnabled());
}

// The ranking's and the sheet's text files: their dialog opens in the text files' folder, made
// when missing (a folder that is not there would be taken for the file's name), with no name
// proposed; the name typed is written there.
TEST(DialoguesTexte, LeDialogueSOuvreDansLeDossierDesFichiersTexte) {
    const struct {
        const char* bouton;
        const char* avant;  // the button that shows the first one, if any
        const char* nom;
    } cas[] = {{"BGenere", "BEnreg", "classement"}, {"BSauve", nullptr, "feuille"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.bouton);
        Essai e;
        QTemporaryDir programme;
        const QString dossier = programme.path() + "/Fichiers TXT";
        e.ctx.dossierTexte = dossier.toStdString();
        std::unique_ptr<QDialog> d;
        if (std::string_view(c.bouton) == "BGenere") d = std::make_unique<TImprC>(nullptr, e.ctx, false);
        else d = std::make_unique<TImprF>(nullptr, e.ctx, false);
        d->show();
        if (c.avant != nullptr) QTest::mouseClick(e.C<QPushButton>(d.get(), c.avant), Qt::LeftButton);
        QString ouvertDans, nomPropose;
        essais_qt::GardeModale garde;
        essais_qt::QuandModal<QFileDialog>([&](QFileDialog* f) {
            ouvertDans = f->directory().absolutePath();
            nomPropose = f->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            essais_qt::TapeNomDeFichier(f, QString::fromLatin1(c.nom));
        });
        QTest::mouseClick(e.C<QPushButton>(d.get(), c.bouton), Qt::LeftButton);
        EXPECT_EQ(ouvertDans, dossier);
        EXPECT_EQ(nomPropose, QString());
        EXPECT_TRUE(QFileInfo::exists(dossier + "/" + c.nom + ".TXT"));
        EXPECT_FALSE(QFileInfo::exists(programme.path() + "/Fichiers TXT.TXT"));
    }
}

TEST(DialoguesPartie, GrilleSeuleAvantLePremierCoup) {
    Essai e;
    e.partie->coupCourant = 0;
    TImprP d(nullptr, e.ctx);
    d.grab().save(QString(KB_CAPTURES) + "/timprp.png");
    EXPECT_FALSE(e.C<QWidget>(&d, "PartiePartie")->isEnabled());
    EXPECT_TRUE(e.C<QCheckBox>(&d, "GrilleImpr")->isChecked());
    EXPECT_TRUE(e.C<QRadioButton>(&d, "GrillePleine")->isChecked());
    EXPECT_FALSE(e.C<QRadioButton>(&d, "GrilleDroite")->isEnabled());
    e.C<QRadioButton>(&d, "Grille14")->click();
    EXPECT_EQ(e.p.Octet(kPlaceGrille), 14);
}

// "&Imprimer" of the game dialog: the print job is named after what it holds, once the set-up
// is confirmed (the enlarged print turns the grid off there).
TEST(DialoguesPartie, NomDuTravailDImpression) {
    struct Cas {
        bool grille, definitions, agrandie;
        const char* nom;
    };
    for (const Cas& c : {Cas{true, true, false, "PARTIE-DÉFINITION + GRILLE"}, Cas{true, false, false, "PARTIE + GRILLE"},
                         Cas{false, true, false, "PARTIE SEULE"}, Cas{true, true, true, "PARTIE SEULE"}}) {
        SCOPED_TRACE(c.nom);
        Essai e;
        e.p.FixeOctet(kImpressionPartie, 1);
        e.p.FixeOctet(kImpressionGrille, c.grille ? 1 : 0);
        e.p.FixeOctet(kDefinitionsMotsRares, c.definitions ? 1 : 0);
        e.p.FixeOctet(kTitreSaisi, 0);
        QTemporaryDir dossier;
        const QString pdf = dossier.path() + "/partie.pdf";
        plateforme::qt::FixeImpressionPdf(pdf);
        essais_qt::GardeModale garde;
        TImprP d(nullptr, e.ctx);
        essais_qt::PendantModal([&] {
            TConf* t = TConf::Courant();
            ASSERT_TRUE(t);
            if (c.agrandie) t->findChild<QRadioButton*>("RBBig")->click();
            t->findChild<QPushButton*>("BImprime")->click();
        });
        e.C<QPushButton>(&d, "BImprimeP")->click();
        plateforme::qt::FixeImpressionPdf({});
        QProcess info;
        info.start("pdfinfo", {pdf});
        info.waitForFinished(30000);
        QString titre;
        for (const QString& l : QString::fromUtf8(info.readAllStandardOutput()).split('\n'))
            if (l.startsWith(QStringLiteral("Title:"))) titre = l.mid(6).trimmed();
        EXPECT_EQ(titre, QString::fromUtf8(c.nom));
    }
}
