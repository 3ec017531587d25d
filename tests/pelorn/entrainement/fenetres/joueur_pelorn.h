#pragma once
// The trainer as a player uses it: keys go to the widget that has the focus, clicks to widgets
// that are visible and enabled, the window is closed by a close event.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pelorn/entrainement/fenetres/ecran.h"
#include "plateforme/qt/places.h"
#include "tests/pelorn/entrainement/fenetres/gestes_pelorn.h"
#include "tests/pelorn/entrainement/fixture_pelorn.h"
#include "tests/plateforme/qt/aides_qt.h"

namespace essais_pelorn {

struct Joueur {
    bool application = (essais_qt::Application(), true);
    InstallFixture f;
    essais_qt::DossierCourant courant{f.Dossier()};
    essais_qt::SonsEnregistres sons;
    essais_qt::MessagesEnregistres messages;
    // A modal window left open fails the test instead of hanging it; the whole session is
    // covered, so the bound is far above any run's length.
    essais_qt::GardeModale garde;
    std::unique_ptr<TEcran> ecran;

    // A session in order over `tirages` (draws of 4 to 6 letters) at level `niveau`.
    explicit Joueur(std::vector<std::string> tirages, uint8_t niveau = 4,
                    const std::function<void(pelorn::BlocParametres&)>& regle = {},
                    const std::vector<std::string>& favoris = {}) {
        essais_qt::Application();
        plateforme::qt::FixeFichierReglages(f / "Pelorn.ini");
        const size_t nb = tirages.size();
        PrepareSeance(f, tirages, niveau, 4, 6, [&](pelorn::BlocParametres& b) {
            b.FixeEntier(pelorn::champ::NbPossibles, static_cast<int32_t>(nb));
            if (regle) regle(b);
        });
        if (!favoris.empty()) {
            EXPECT_TRUE(pelorn::EcritListe(f / pelorn::kFichierFavoris, favoris));
        }
        Demarre();
    }
    void Demarre() {
        ecran = std::make_unique<TEcran>();
        ecran->resize(1024, 740);
        ecran->show();
        ecran->activateWindow();
        QApplication::setActiveWindow(ecran.get());
        QApplication::processEvents();
        // What the program builds once its first frame is up, long before a player acts.
        ecran->FinitDemarrage();
    }
    // Closed as a person closes it (the close box), then started again on the same folder.
    void Redemarre() {
        Ferme();
        Demarre();
    }
    void Ferme() {
        ASSERT_TRUE(ecran->close());
        ecran.reset();
    }
    template <class T = QWidget>
    T* C(const char* nom) {
        T* c = ecran->findChild<T*>(QString::fromUtf8(nom));
        EXPECT_NE(c, nullptr) << nom;
        return c;
    }
    // A click on a widget the player can see and reach.
    void Clique(QWidget* w, QPoint ou = {}) {
        ASSERT_NE(w, nullptr);
        // A control on a page of the options panel not shown: its tab first.
        if (auto* pages = ecran->findChild<QTabWidget*>(QStringLiteral("OngletsOptions")); pages != nullptr && !w->isVisible())
            for (int i = 0; i < pages->count(); ++i)
                if (i != pages->currentIndex() && pages->widget(i)->isAncestorOf(w)) {
                    Clique(pages->tabBar(), pages->tabBar()->tabRect(i).center());
                    EXPECT_EQ(pages->currentIndex(), i);
                }
        ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
        ASSERT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        // A box or a radio button is aimed at its mark, a button at its middle.
        if (ou.isNull()) ou = w->inherits("QCheckBox") || w->inherits("QRadioButton") ? QPoint(7, w->height() / 2) : w->rect().center();
        QTest::mouseClick(w, Qt::LeftButton, {}, ou);
    }
    void Clique(const char* nom) { Clique(C(nom)); }
    // A click on the tab's title.
    void Onglet(int i) {
        auto* barre = C<QTabWidget>("Onglet")->tabBar();
        Clique(barre, barre->tabRect(i).center());
        ASSERT_EQ(C<QTabWidget>("Onglet")->currentIndex(), i);
    }
    QWidget* Focus() { return CibleClavier(*ecran); }
    // Keys typed on the keyboard reach the focused widget.
    void Tape(const char* texte) {
        for (const char* c = texte; *c != 0; ++c) QTest::keyClick(Focus(), *c);
    }
    void Touche(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(Focus(), k, m); }
    const pelorn::CycleTirage& Cycle() { return ecran->Cycle(); }
    int Bips() {
        int n = 0;
        for (const std::string& s : sons.joues) n += s.find("Attention 1") != std::string::npos;
        return n;
    }
};

}  // namespace essais_pelorn
