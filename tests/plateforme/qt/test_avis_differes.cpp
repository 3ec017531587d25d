// The warnings told once a command has ended: once each, in order, never in the middle of the
// handler that met them, never while the holder says no, never two boxes at once.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include <memory>

#include "plateforme/qt/avis_differes.h"
#include "tests/plateforme/qt/aides_qt.h"

namespace {

using plateforme::qt::AvisDifferes;

// The boxes a holder shows: each one a modal loop that turns the events until it is answered, as
// a real box does; `pendant` runs inside the first one (a lookup made while it is up).
struct Boites {
    QStringList dites;
    int ouvertes = 0, auPlus = 0;
    std::function<void()> pendant;

    void Montre(const QString& texte) {
        dites << texte;
        auPlus = std::max(auPlus, ++ouvertes);
        if (pendant) std::exchange(pendant, {})();
        QEventLoop boucle;
        QTimer::singleShot(0, &boucle, [&boucle] { QTimer::singleShot(0, &boucle, &QEventLoop::quit); });
        boucle.exec();
        --ouvertes;
    }
};

TEST(AvisDifferes, UneFoisChacunApresLaCommandeDansLOrdre) {
    essais_qt::Application();
    const struct {
        const char* nom;
        std::vector<std::pair<std::string, std::string>> signales;  // text and key, in one handler
        QStringList dites;
    } cas[] = {
        {"one warning met twice", {{"A", ""}, {"A", ""}}, {"A"}},
        {"two warnings, then the first again", {{"A", ""}, {"B", ""}, {"A", ""}}, {"A", "B"}},
        {"an empty text is no warning", {{"", ""}, {"B", ""}}, {"B"}},
        {"two texts of one key: the first", {{"A1", "a"}, {"A2", "a"}, {"B", "b"}, {"A3", "a"}}, {"A1", "B"}},
        {"a key without text is no warning", {{"", "a"}, {"A", "a"}}, {"A"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Boites boites;
        AvisDifferes avis([&boites](const QString& t) { boites.Montre(t); });
        for (const auto& [m, cle] : c.signales) avis.Signale(m, cle);
        // Nothing in the middle of the handler that met them.
        EXPECT_TRUE(boites.dites.isEmpty());
        ASSERT_TRUE(essais_qt::EvenementsTraites());
        EXPECT_EQ(boites.dites, c.dites);
        EXPECT_EQ(avis.EnAttente(), 0u);
        // Met again by a later command: told no more.
        for (const auto& [m, cle] : c.signales) avis.Signale(m, cle);
        ASSERT_TRUE(essais_qt::EvenementsTraites());
        EXPECT_EQ(boites.dites, c.dites);
    }
}

TEST(AvisDifferes, RetenusTantQueLeDetenteurDitNon) {
    essais_qt::Application();
    Boites boites;
    bool peut = false;
    AvisDifferes avis([&boites](const QString& t) { boites.Montre(t); }, [&peut] { return peut; });
    avis.Signale("A");
    avis.Signale("B");
    ASSERT_TRUE(essais_qt::EvenementsTraites());
    EXPECT_TRUE(boites.dites.isEmpty()) << "told while the holder said no";
    EXPECT_EQ(avis.EnAttente(), 2u);
    // Still no: a relaunch tells nothing.
    avis.Relance();
    ASSERT_TRUE(essais_qt::EvenementsTraites());
    EXPECT_TRUE(boites.dites.isEmpty());
    peut = true;
    avis.Relance();
    EXPECT_TRUE(boites.dites.isEmpty()) << "told in the middle of the handler";
    ASSERT_TRUE(essais_qt::EvenementsTraites());
    EXPECT_EQ(boites.dites, (QStringList{"A", "B"}));
    avis.Relance();
    ASSERT_TRUE(essais_qt::EvenementsTraites());
    EXPECT_EQ(boites.dites.size(), 2);
}

TEST(AvisDifferes, UnAvisVenuPendantUneBoiteEstDitApres) {
    essais_qt::Application();
    Boites boites;
    AvisDifferes avis([&boites](const QString& t) { boites.Montre(t); });
    boites.pendant = [&avis] {
        avis.Signale("B");
        avis.Signale("A");  // the one shown now
    };
    avis.Signale("A");
    ASSERT_TRUE(essais_qt::EvenementsTraites());
    EXPECT_EQ(boites.dites, (QStringList{"A", "B"}));
    EXPECT_EQ(boites.auPlus, 1) << "two boxes at once";
}

TEST(AvisDifferes, RienApresLeDetenteur) {
    essais_qt::Application();
    Boites boites;
    auto avis = std::make_unique<AvisDifferes>([&boites](const QString& t) { boites.Montre(t); });
    avis->Signale("A");
    avis.reset();
    ASSERT_TRUE(essais_qt::EvenementsTraites());
    EXPECT_TRUE(boites.dites.isEmpty());
}

}  // namespace
