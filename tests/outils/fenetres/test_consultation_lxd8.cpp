// The dictionary command of the search program: its own graph, the hand-over, the window.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <cstdio>

#include "jeu_essai.h"
#include "outils/fenetres/consultation_lxd8.h"
#include "outils/fenetres/dictionnaire.h"
#include "outils/fenetres/ruriva_fenetres.h"
#include "tests/plateforme/qt/fenetre_ouverte.h"

namespace {

using essais_fenetres::Controle;
using essais_fenetres::Tape;
using plateforme::qt::IconeMessage;

class CommandeDictionnaire : public essais_fenetres::JeuEssai {};

TEST_F(CommandeDictionnaire, OuvreLaConsultationSurSaPropreListe) {
    essais_qt::MessagesEnregistres messages;
    // The callback runs while ConsulteLeDictionnaire is still waiting on the window, so the state
    // checked inside it is the one in force during the consultation; the checks after the call
    // look at what was put back.
    bool vue = false;
    essais_qt::PendantModal([&] {
        auto* dictionnaire = essais_qt::FenetreOuverte<TDicLXD>();
        ASSERT_NE(dictionnaire, nullptr);
        vue = true;
        EXPECT_NE(graphe::GrapheRuriva(), graphe_.data()) << "a copy of its own";
        EXPECT_TRUE(graphe::SansSonRuriva()) << "no warning sounds";
        EXPECT_EQ(graphe::TypeListeRuriva(), graphe::kListeComplete);
        // No Return is pressed: typing two letters is enough to fill the list, and lower case is
        // accepted. ZYTHUM is the one word of the test list that starts with ZY.
        Tape(Controle<QComboBox>(dictionnaire, "BoxSaisie")->lineEdit(), "zy");
        auto* liste = Controle<QListWidget>(dictionnaire, "BoiteDef");
        ASSERT_EQ(liste->count(), 1);
        EXPECT_TRUE(liste->item(0)->text().startsWith("ZYTHUM"));
        dictionnaire->close();
    });
    EXPECT_TRUE(fenetres::ConsulteLeDictionnaire(""));
    EXPECT_TRUE(vue);
    EXPECT_TRUE(messages.demandes.empty());
    // The library has the caller's graph back, not the freed copy.
    EXPECT_EQ(graphe::GrapheRuriva(), graphe_.data());
    // The silence set for the consultation has to end with it, or the caller would lose its own
    // warning sounds.
    EXPECT_FALSE(graphe::SansSonRuriva());
}

TEST_F(CommandeDictionnaire, EchecsSansFenetre) {
    // Each case sets exactly one of `retire` and `abime`. The two files fail differently: the main
    // list reports a loading error, with the reason added when it is damaged, while the second
    // graph gives a memory message when absent and a reading message when damaged.
    struct Cas {
        const char* retire;        // file removed
        const char* abime;         // file replaced by bytes that are no graph
        QString message;
        QString titre;
        IconeMessage icone;
    } cas[] = {
        {"Razuvir/LXD8 Complet.dwl", nullptr,
         QStringLiteral("Une erreur est survenue lors du chargement du fichier Razuvir/LXD8 Complet.dwl"), {},
         IconeMessage::Aucune},
        {nullptr, "Razuvir/LXD8 Complet.dwl",
         QStringLiteral("Une erreur est survenue lors du chargement du fichier Razuvir/LXD8 Complet.dwl\n") +
             QString::fromUtf8(graphe::MessageErreurGraphe(graphe::CodeGraphe::TailleInvalide)),
         {}, IconeMessage::Aucune},
        {"Razuvir/Razuvir.021", nullptr, QStringLiteral("Mémoire insuffisante lors de l'allocation pour buffer_voc21."),
         QStringLiteral("Erreur"), IconeMessage::Avertissement},
        // The window walks the second graph too: a damaged one is refused.
        {nullptr, "Razuvir/Razuvir.021", QStringLiteral("La lecture du fichier Razuvir/Razuvir.021 a échoué."),
         QStringLiteral("Erreur"), IconeMessage::Avertissement},
    };
    for (const Cas& c : cas) {
        // Restores the files that the previous round removed or overwrote, so that each case has a
        // single fault.
        EcritListes();
        // A new recorder for each case, so that the count of one message below concerns this round
        // alone.
        essais_qt::MessagesEnregistres messages;
        if (c.retire != nullptr) {
            ASSERT_EQ(std::remove(c.retire), 0);
        }
        if (c.abime != nullptr) essais::EcritFichier(c.abime, std::vector<uint8_t>(301, 0xFF));
        bool ouverte = false;
        essais_qt::PendantModal([&] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                ouverte = true;
                w->close();
            }
        });
        EXPECT_FALSE(fenetres::ConsulteLeDictionnaire(""));
        // With no window opened, the callback may still be pending; it is run now, before
        // `ouverte`, which it refers to, goes out of scope.
        QCoreApplication::processEvents();
        EXPECT_FALSE(ouverte);
        ASSERT_EQ(messages.demandes.size(), 1u);
        EXPECT_EQ(messages.demandes[0].texte, c.message);
        EXPECT_EQ(messages.demandes[0].titre, c.titre);
        EXPECT_EQ(messages.demandes[0].icone, c.icone);
        // Checked for the second graph's failures as well, where the main list had nothing wrong:
        // the library must keep the caller's graph until both files are accepted.
        EXPECT_EQ(graphe::GrapheRuriva(), graphe_.data()) << "nothing handed over";
    }
}

}  // namespace
