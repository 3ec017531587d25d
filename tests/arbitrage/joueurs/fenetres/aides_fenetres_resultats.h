#pragma once
// What the window tests of rankings and results share: the application, recorded sounds and
// messages, a settings file of their own, screenshots and the modal window in front.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

#include "aides_qt.h"
#include "arbitrage/joueurs/classement.h"
#include "arbitrage/joueurs/fenetres/fenetres_resultats.h"
#include "arbitrage/joueurs/resultats_officiels.h"
#include "partie_resultats.h"
#include "plateforme/qt/places.h"

namespace essais_resultats {

class FenetresResultats : public ::testing::Test {
protected:
    FenetresResultats() {
        essais_qt::Application();
        plateforme::qt::FixeFichierReglages(dossier.filePath(QStringLiteral("Zozodurad.INI")).toStdString());
        contexte.choisitFichier = [this](QWidget*, const QString& titre, const QString& d, const QString& nom) {
            titresDialogue.push_back(titre);
            nomsProposes.push_back(nom);
            (void)d;
            return cheminChoisi;
        };
    }
    ~FenetresResultats() override { plateforme::qt::FixeFichierReglages(""); }

    template <class T>
    static T* Devant() {
        return qobject_cast<T*>(QApplication::activeModalWidget());
    }
    template <class T>
    static T* Controle(QWidget* w, const char* nom) {
        T* c = w->findChild<T*>(QString::fromLatin1(nom));
        EXPECT_NE(c, nullptr) << nom;
        return c;
    }
    // The commands on `partie` the main window gives through the session: the ranking computed
    // into the record, the official-players list's ticks applied to it.
    void Relie(zozodurad::Partie& partie) {
        contexte.classeTables = [&partie](zozodurad::Rangement r) { zozodurad::ClasseTables(partie, r); };
        contexte.fixeOfficiels = [&partie](const std::vector<bool>& coches) { zozodurad::AppliqueCoches(partie, coches); };
    }
    static void Capture(QWidget* fenetre, const QString& nom) {
        const QString d = QStringLiteral(KB_CAPTURES);
        ASSERT_TRUE(QDir().mkpath(d));
        EXPECT_TRUE(fenetre->grab().save(d + QLatin1Char('/') + nom + QStringLiteral(".png")));
    }

    QTemporaryDir dossier;
    essais_qt::SonsEnregistres sons;
    essais_qt::MessagesEnregistres messages;
    essais_qt::GardeModale garde;
    zozodurad::fenetres::ContexteResultats contexte;
    QString cheminChoisi;  // what the save dialog answers ("" = cancelled)
    std::vector<QString> titresDialogue, nomsProposes;
};

}  // namespace essais_resultats
