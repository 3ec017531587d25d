#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <fstream>
#include <sstream>

#include "plateforme/ini.h"
#include "plateforme/qt/messages.h"
#include "plateforme/qt/places.h"
#include "plateforme/qt/textes.h"
#include "tests/plateforme/dossier_temporaire.h"
#include "tests/plateforme/echec_ecriture.h"
#include "tests/plateforme/qt/aides_qt.h"

namespace {

using plateforme::qt::IconeMessage;
using plateforme::qt::PlaceFenetre;

TEST(Messages, LeServiceInstalleRepondALaPlaceDeLUtilisateur) {
    essais_qt::Application();
    essais_qt::MessagesEnregistres messages;
    messages.reponses = {QMessageBox::No};
    EXPECT_EQ(plateforme::qt::BoiteMessage(nullptr, "Quitter ?", "Erreur", IconeMessage::Question,
                                           QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes),
              QMessageBox::No);
    plateforme::qt::AfficheMessage(nullptr, QStringLiteral("« été » inconnu !"));
    ASSERT_EQ(messages.demandes.size(), 2u);
    EXPECT_EQ(messages.demandes[0].titre, "Erreur");
    EXPECT_EQ(messages.demandes[0].icone, IconeMessage::Question);
    EXPECT_EQ(messages.demandes[0].defaut, QMessageBox::Yes);
    EXPECT_EQ(messages.demandes[1].texte, QStringLiteral("« été » inconnu !"));
    EXPECT_EQ(messages.demandes[1].boutons, QMessageBox::Ok);
    EXPECT_EQ(messages.demandes[1].icone, IconeMessage::Aucune);
}

// A short message under a long title: the box is wide enough for the whole title in its bar.
TEST(Messages, LaBoiteLaisseLaPlaceDuTitre) {
    essais_qt::Application();
    const QString titre = QStringLiteral("Recherche directe sur un tirage");
    int largeur = 0, titreLargeur = 0;
    essais_qt::PendantModal([&] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        QFont gras = w->font();
        gras.setBold(true);
        titreLargeur = QFontMetrics(gras).horizontalAdvance(titre);
        largeur = w->width();
        QTest::keyClick(w, Qt::Key_Return);
    });
    plateforme::qt::BoiteMessage(nullptr, QStringLiteral("Pas plus de 2 jokers !"), titre, IconeMessage::Avertissement);
    EXPECT_GT(titreLargeur, 0);
    EXPECT_GE(largeur, titreLargeur + 100);
}

TEST(Textes, Cp1252EtCouleurs) {
    const std::string cp = "D\xC9" "J\xC0 \x9C";  // DÉJÀ œ
    EXPECT_EQ(plateforme::qt::DepuisCp1252(cp), QStringLiteral("DÉJÀ œ"));
    EXPECT_EQ(plateforme::qt::VersCp1252(QStringLiteral("DÉJÀ œ")), cp);
    EXPECT_EQ(plateforme::qt::VersCp1252(QStringLiteral("€→")), "\x80?");
    EXPECT_EQ(plateforme::qt::CouleurBGR(13687013), QColor(0xE5, 0xD8, 0xD0));
    EXPECT_EQ(plateforme::qt::CouleurBGR(0x000000FF), QColor(Qt::red));
}

// A QString to UTF-8 for a check: a lone surrogate half (a broken paste) is U+FFFD, which no
// check takes for a '?' typed; pairs are the character they make.
TEST(Textes, Utf8FideleGardeCeQuiNEstPasDuTexte) {
    QString s = QStringLiteral("A");
    s += QChar(0xD83D);  // a high half alone
    s += QStringLiteral("B😀");
    s += QChar(0xDE00);  // a low half alone, at the end
    EXPECT_EQ(s.toStdString(), "A?B\xF0\x9F\x98\x80?");
    EXPECT_EQ(plateforme::qt::Utf8Fidele(s), "A\xEF\xBF\xBD" "B\xF0\x9F\x98\x80\xEF\xBF\xBD");
    EXPECT_EQ(plateforme::qt::Utf8Fidele(QStringLiteral("Œuvre à 5 €")), "Œuvre à 5 €");
    EXPECT_EQ(plateforme::qt::Utf8Fidele(QString()), "");
}

class Places : public DossierTemporaire {};

TEST_F(Places, CleesDeLaSectionFenetre) {
    const std::string ini = Chemin("Programme.INI");
    {
        plateforme::FichierIni f(ini);
        EXPECT_EQ(plateforme::qt::LitPlace(f, "ValeurSolo"), (PlaceFenetre{-1, -1})) << "no file: default place";
        plateforme::qt::EcritPlace(f, "ValeurSolo", {120, 45});
        ASSERT_TRUE(f.Enregistre());
    }
    std::ifstream lu(ini, std::ios::binary);
    std::stringstream contenu;
    contenu << lu.rdbuf();
    EXPECT_EQ(contenu.str(), "[Fen\xEAtre]\r\nValeurSolo.Haut=120\r\nValeurSolo.Gauche=45\r\n");
    EXPECT_EQ(plateforme::qt::LitPlace(plateforme::FichierIni(ini), "VALEURSOLO"), (PlaceFenetre{120, 45}));
    EXPECT_EQ(plateforme::qt::LitPlace(plateforme::FichierIni(ini), "PermuteJoueur"), (PlaceFenetre{-1, -1}));
}

TEST_F(Places, RestaurationSauvegardeEtCentrage) {
    essais_qt::Application();
    const std::string ini = Chemin("Zozodurad.ini");
    QDialog d;
    d.resize(200, 100);
    plateforme::qt::RestaurePlace(&d, ini, "NoCpEnreg");
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(d.pos(), QPoint(ecran.x() + (ecran.width() - 200) / 2, ecran.y() + (ecran.height() - 100) / 2))
        << "no saved place: centred";

    d.move(33, 77);
    ASSERT_TRUE(plateforme::qt::SauvePlace(&d, ini, "NoCpEnreg"));
    QDialog e;
    plateforme::qt::RestaurePlace(&e, Chemin("ZOZODURAD.INI"), "NoCpEnreg");
    EXPECT_EQ(e.pos(), QPoint(33, 77)) << "the file is found whatever its case";

    EXPECT_FALSE(plateforme::qt::SauvePlace(&d, Chemin("absent/x.ini"), "NoCpEnreg"));
}

// A saved place that no monitor holds (a damaged settings file, a monitor gone) counts as none: the
// dialog opens centred, never out of sight; a place on the monitor is kept.
TEST_F(Places, UnePlaceHorsDesEcransEstCentree) {
    essais_qt::Application();
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint centre(ecran.x() + (ecran.width() - 200) / 2, ecran.y() + (ecran.height() - 100) / 2);
    const struct {
        int32_t haut, gauche;
        QPoint attendu;
    } cas[] = {
        {ecran.y() + 77, ecran.x() + 33, ecran.topLeft() + QPoint(33, 77)},
        {120, 99999, centre},
        {-5000, -5000, centre},
        {ecran.bottom() - 50, ecran.x() + 10, centre},
        {ecran.y() + 10, ecran.right() - 150, centre},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.haut) + ", " + std::to_string(c.gauche));
        {
            plateforme::FichierIni f(Chemin("Zozodurad.ini"));
            plateforme::qt::EcritPlace(f, "NoCpEnreg", {c.haut, c.gauche});
            ASSERT_TRUE(f.Enregistre());
        }
        QDialog d;
        d.resize(200, 100);
        plateforme::qt::RestaurePlace(&d, Chemin("Zozodurad.ini"), "NoCpEnreg");
        EXPECT_EQ(d.pos(), c.attendu);
    }
}

// Without a saved place a dialog shows centred on the screen with the size it shows with, whether
// its layout alone gives that size (never resized, its contents larger than Qt's default) or the
// program gave it.
TEST_F(Places, LaPremierePlaceCentreLaFenetreCommeElleSeMontre) {
    essais_qt::Application();
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    // The program's main window, framed, over which the dialog opens.
    QWidget principale;
    principale.setGeometry(ecran.x() + 10, ecran.y() + 30, 300, 200);
    principale.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principale, 30000));
    struct Cas {
        const char* nom;
        QSize taille;  // given by the program; empty: its layout's
    };
    for (const Cas& c : {Cas{"mise en page", QSize()}, Cas{"taille donnée", QSize(420, 150)}}) {
        SCOPED_TRACE(c.nom);
        QDialog d(&principale);
        auto* l = new QVBoxLayout(&d);
        auto* texte = new QLabel(QStringLiteral("Saisie du n° de table :"), &d);
        texte->setMinimumSize(260, 60);
        l->addWidget(texte);
        l->addWidget(new QLineEdit(&d));
        l->addWidget(new QPushButton(QStringLiteral("&Valider"), &d));
        if (c.taille.isValid()) d.resize(c.taille);
        plateforme::qt::RestaurePlace(&d, Chemin("Zozodurad.INI"), "AbondonJoueur");
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d, 30000));
        if (c.taille.isValid()) {
            EXPECT_EQ(d.size(), c.taille);
        }
        const QPoint ecart = d.frameGeometry().center() - ecran.center();
        EXPECT_LE(ecart.manhattanLength(), 1) << ecart.x() << ", " << ecart.y() << " ; " << d.width() << " x " << d.height();
    }
}

// A place that cannot be written is told once through the program's reporter, over the window
// in use, with the file and the cause; the file keeps its other settings byte for byte; once the
// file is written again, the next failure is told anew.
TEST_F(Places, LaPlaceNonEcriteEstDiteUneFoisSansPerdreLesReglages) {
    essais_qt::Application();
    const std::string ini = Chemin("Zozodurad.INI");
    Ecrit("Zozodurad.INI", "[Options]\r\nSon=0\r\n[Fen\xEAtre]\r\nNoCpEnreg.Haut=10\r\nNoCpEnreg.Gauche=20\r\n");
    QWidget principale;
    plateforme::qt::InstalleSignaleurEchecs(&principale, QString::fromUtf8(plateforme::qt::kSuiteEchecPlace));
    essais_qt::MessagesEnregistres messages;
    QDialog d;
    d.move(33, 77);
    const struct {
        int erreur;  // 0: the disk works
        const char* raison;  // in the message told, none when nothing is told
    } pas[] = {
        {ENOSPC, "Le disque est plein"},
        {ENOSPC, nullptr},  // the same file again: already told
        {0, nullptr},
        {EROFS, "Le dossier est en lecture seule"},
    };
    essais::EchecEcriture disque;
    for (const auto& p : pas) {
        SCOPED_TRACE(p.erreur);
        disque.Change(p.erreur);
        messages.demandes.clear();
        const auto avant = plateforme::LitFichier(ini);
        EXPECT_EQ(plateforme::qt::SauvePlace(&d, ini, "NoCpEnreg"), p.erreur == 0);
        if (p.raison == nullptr) {
            EXPECT_TRUE(messages.demandes.empty());
        } else {
            ASSERT_EQ(messages.demandes.size(), 1u);
            const auto& m = messages.demandes[0];
            EXPECT_EQ(m.titre, QString::fromUtf8(plateforme::kTitreEchecEcriture));
            EXPECT_EQ(m.parent, &principale) << "no window active: over the program's main window";
            EXPECT_TRUE(m.texte.contains("Zozodurad.INI")) << m.texte.toStdString();
            EXPECT_TRUE(m.texte.contains(QString::fromUtf8(p.raison))) << m.texte.toStdString();
            EXPECT_TRUE(m.texte.contains(QString::fromUtf8(plateforme::qt::kSuiteEchecPlace)));
        }
        if (p.erreur != 0) {
            EXPECT_EQ(plateforme::LitFichier(ini), avant) << "the file is as it was";
        }
    }
    const plateforme::FichierIni relu(ini);
    EXPECT_EQ(relu.LitEntier("Options", "Son", -1), 0);
    EXPECT_EQ(plateforme::qt::LitPlace(relu, "NoCpEnreg"), (PlaceFenetre{77, 33}));
    plateforme::FixeSignaleurEchecs({});
}

TEST(ReglagesProgramme, FichierDuProgrammeOuCeluiNomme) {
    essais_qt::Application();
    EXPECT_EQ(plateforme::qt::FichierReglages(), QCoreApplication::applicationFilePath().toStdString() + ".INI");
    plateforme::qt::FixeFichierReglages("/tmp/autre.ini");
    EXPECT_EQ(plateforme::qt::FichierReglages(), "/tmp/autre.ini");
    plateforme::qt::FixeFichierReglages("");
    EXPECT_EQ(plateforme::qt::FichierReglages(), QCoreApplication::applicationFilePath().toStdString() + ".INI");
}

}  // namespace
