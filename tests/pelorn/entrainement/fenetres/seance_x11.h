#pragma once
// What every real-display test of the trainer sets up before its road: a program folder of its
// own (the test install of fixture_pelorn.h), made current for the test's length, its settings
// file named, the application on the X display (in French unless told), the sounds recorded;
// then the main window started at the tests' place, as the program starts it.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include <memory>
#include <string>
#include <utility>

#include "pelorn/entrainement/fenetres/ecran.h"
#include "plateforme/qt/langue.h"
#include "plateforme/qt/places.h"
#include "tests/pelorn/entrainement/fenetres/ecran_x11.h"
#include "tests/pelorn/entrainement/fixture_pelorn.h"
#include "tests/plateforme/qt/aides_qt.h"

namespace essais_pelorn_x11 {

// Qt's own texts: French as the program installs them, or left as Qt has them.
enum class LangueQt { Francais, SansTraduction };

class SeanceX11 {
public:
    // `reglages`: the settings file's name in the folder (the program's own, "Pelorn.INI", for a
    // test that also starts the program).
    explicit SeanceX11(LangueQt langue = LangueQt::Francais, std::string reglages = "Pelorn.ini")
        : reglages_(std::move(reglages)) {
        if (langue == LangueQt::Francais) plateforme::qt::InstalleFrancais();
        plateforme::qt::FixeFichierReglages(Ini());
    }
    SeanceX11(const SeanceX11&) = delete;
    SeanceX11& operator=(const SeanceX11&) = delete;

    // The application runs on the X display (the roads need its window manager): each test
    // asserts it before anything else.
    static bool SurX11() { return QGuiApplication::platformName() == QStringLiteral("xcb"); }
    std::string Ini() const { return f / reglages_; }
    // The window placed where the tests want it (with the personal file `perso` in use, when
    // given), then started: null, told, when the place could not be written.
    std::unique_ptr<TEcran> Lance(const std::string& perso = {}) {
        if (!essais_pelorn::PlaceFenetreEssai(Ini(), dossier, perso)) {
            ADD_FAILURE() << "réglages de la fenêtre non écrits";
            return nullptr;
        }
        return Demarre();
    }

    essais_pelorn::InstallFixture f;
    const std::string dossier = f.Dossier();

private:
    std::string reglages_;
    essais_qt::DossierCourant courant_{dossier};
    [[maybe_unused]] bool application_ = (essais_qt::Application(), true);

public:
    essais_qt::SonsEnregistres sons;
};

}  // namespace essais_pelorn_x11
