#pragma once
// The trainer's main form over a program folder made by the test.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QDir>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pelorn/entrainement/fenetres/ecran.h"
#include "tests/pelorn/entrainement/fenetres/install_reelle.h"
#include "plateforme/qt/places.h"
#include "tests/pelorn/entrainement/fixture_pelorn.h"
#include "tests/plateforme/qt/aides_qt.h"

namespace essais_pelorn {

// The fixture install folder as the program folder, with a list of draws to search and its own
// settings file; sounds and messages recorded.
struct Programme {
    InstallFixture f;
    essais_qt::DossierCourant courant{f.Dossier()};
    essais_qt::SonsEnregistres sons;
    essais_qt::MessagesEnregistres messages;
    std::unique_ptr<TEcran> ecran;

    // `mots`: the word list of the folder (the fixture's own when empty).
    explicit Programme(std::vector<std::string> tirages, uint8_t niveau = 4,
                       const std::function<void(pelorn::BlocParametres&)>& regle = {}, std::vector<std::string> mots = {})
        : f(std::move(mots)) {
        essais_qt::Application();
        plateforme::qt::FixeFichierReglages(f / "Pelorn.ini");
        PrepareSeance(f, tirages, niveau, 5, 5, regle);
        ecran = std::make_unique<TEcran>();
        ecran->resize(1024, 740);
        ecran->show();
        // What the program builds once its first frame is up, long before a person acts.
        ecran->FinitDemarrage();
    }
    template <class T>
    T* Controle(const char* nom) {
        T* c = ecran->findChild<T*>(QString::fromUtf8(nom));
        EXPECT_NE(c, nullptr) << nom;
        return c;
    }
    void Tape(const char* texte) { QTest::keyClicks(Controle<QLineEdit>("Edit"), QString::fromLatin1(texte)); }
    bool ImagePlace(int k) { return !Controle<QLabel>(("PanS" + std::to_string(k)).c_str())->pixmap().isNull(); }
    int Bips() {
        int n = 0;
        for (const std::string& s : sons.joues) n += s.find("Attention 1") != std::string::npos;
        return n;
    }
};

// The installed data as the program folder (skip the test when `install.presente` is false),
// with its own settings file; sounds and messages recorded.
struct ProgrammeReel {
    InstallReelle install;
    bool application = (essais_qt::Application(), true);
    essais_qt::DossierCourant courant{install.dossier.Chemin()};
    essais_qt::SonsEnregistres sons;
    essais_qt::MessagesEnregistres messages;
    ProgrammeReel() { plateforme::qt::FixeFichierReglages(install.dossier / "Pelorn.ini"); }
};

#ifdef CAPTURES
// A picture of a window for a person to look at, in the build folder.
inline void Capture(QWidget* w, const char* nom) {
    QDir().mkpath(QStringLiteral(CAPTURES));
    EXPECT_TRUE(w->grab().save(QStringLiteral(CAPTURES "/%1.png").arg(QString::fromUtf8(nom))));
}
#endif

}  // namespace essais_pelorn
