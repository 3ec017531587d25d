// Pictures of each window, written to the build folder for a person to look at (never to the
// sources): on the small test data, and on the default data when the install folder is known.
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "jeu_essai.h"
#include "outils/fenetres/dictionnaire.h"
#include "outils/fenetres/saisie_valeur.h"
#include "outils/fenetres/echange_tables.h"
#include "outils/fenetres/fenetre_conjugaison.h"
#include "outils/fenetres/ruriva_fenetres.h"
#include "tests/plateforme/donnees_installees.h"
#include "tests/plateforme/qt/fenetre_ouverte.h"

namespace {

using essais_fenetres::Controle;
using essais_fenetres::Tape;

// Returns void because ASSERT_TRUE can only be used in a function without a result. A failed save
// is reported with the picture's name, and the run goes on to the next window.
void Capture(QWidget* fenetre, const QString& nom) {
    const QString dossier = QStringLiteral(KB_CAPTURES);
    ASSERT_TRUE(QDir().mkpath(dossier));
    const QPixmap image = fenetre->grab();
    EXPECT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(dossier + QLatin1Char('/') + nom + QStringLiteral(".png"))) << nom.toStdString();
}

// The dictionary with `mot` looked up, then the conjugation window of its first verb line.
void CaptureDictionnaireEtConjugaison(const QString& mot, const QString& suffixe) {
    // Set by the inner callback and checked after ConsultLXD returns: a failed ASSERT inside a
    // lambda leaves only that lambda, so the outer function needs its own proof that the second
    // window was seen.
    bool conjugue = false;
    // Registered before ConsultLXD is called, since that call holds control until the dictionary
    // closes; everything done to the window happens in this callback.
    essais_qt::PendantModal([&] {
        auto* dictionnaire = essais_qt::FenetreOuverte<TDicLXD>();
        ASSERT_NE(dictionnaire, nullptr);
        Tape(Controle<QComboBox>(dictionnaire, "BoxSaisie")->lineEdit(), mot);
        QTest::keyClick(Controle<QComboBox>(dictionnaire, "BoxSaisie")->lineEdit(), Qt::Key_Return);
        auto* liste = Controle<QListWidget>(dictionnaire, "BoiteDef");
        EXPECT_GT(liste->count(), 0) << mot.toStdString();
        // Tries the rows from the top until one enables the conjugation button. If none does, the
        // last row stays selected, the dictionary is still pictured, and the final check names the
        // word.
        for (int i = 0; i < liste->count(); ++i) {
            liste->setCurrentRow(i);
            if (Controle<QPushButton>(dictionnaire, "BConjugue")->isEnabled()) break;
        }
        Capture(dictionnaire, QStringLiteral("dictionnaire") + suffixe);
        auto* bouton = Controle<QPushButton>(dictionnaire, "BConjugue");
        if (bouton->isEnabled()) {
            // The same pattern one level down: the callback has to be in place before the click
            // that opens the conjugation window over the dictionary.
            essais_qt::PendantModal([&] {
                auto* conjugaison = essais_qt::FenetreOuverte<TConjugaison>();
                ASSERT_NE(conjugaison, nullptr);
                conjugue = true;
                Capture(conjugaison, QStringLiteral("conjugaison") + suffixe);
                conjugaison->close();
            });
            bouton->click();
        }
        dictionnaire->close();
    });
    ConsultLXD();
    EXPECT_TRUE(conjugue) << mot.toStdString() << " has no verb line";
}

class Captures : public essais_fenetres::JeuEssai {};

TEST_F(Captures, FenetresSurLesDonneesDEssai) {
    CaptureDictionnaireEtConjugaison(QStringLiteral("leve"), QStringLiteral("_essai"));
    essais_qt::PendantModal([] {
        auto* conjugaison = essais_qt::FenetreOuverte<TConjugaison>();
        ASSERT_NE(conjugaison, nullptr);
        // Applied before the picture is taken, so that this image shows SEMER's forms, where the
        // first helper pictures the window as it opens.
        Controle<QPushButton>(conjugaison, "BAppliquer")->click();
        Capture(conjugaison, QStringLiteral("conjugaison_appliquee_essai"));
        conjugaison->close();
    });
    Conjugue("SEMER", 11);
    essais_qt::PendantModal([] {
        auto* valeur = essais_qt::FenetreOuverte<TOptArb>();
        ASSERT_NE(valeur, nullptr);
        // Typed but not validated: the picture shows a filled field, and the value returned by
        // AppelOptArb is ignored.
        Tape(Controle<QLineEdit>(valeur, "Valeur"), "12");
        Capture(valeur, QStringLiteral("optarb"));
        valeur->close();
    });
    AppelOptArb(0, 7);
    essais_qt::PendantModal([] {
        auto* permutation = essais_qt::FenetreOuverte<TOptArb2C>();
        ASSERT_NE(permutation, nullptr);
        Tape(Controle<QLineEdit>(permutation, "Valeur1"), "3");
        Capture(permutation, QStringLiteral("optarb2c"));
        permutation->close();
    });
    AppelOptArb2C();
}

TEST_F(Captures, FenetresSurLesDonneesParDefaut) {
    const std::string dossier = essais::DossierInstall();
    if (dossier.empty()) KB_SANS_DONNEES_INSTALLEES("KB_REP_INSTALL n'est pas défini");
    std::vector<uint8_t> liste;
    // Read before `courant` is created, so the path of the default list is resolved from the
    // folder the test started in.
    if (graphe::LitFichierGraphe(essais::CheminListeParDefaut(), brouillage::SchemaListe::Editions7et8, liste) !=
        graphe::CodeGraphe::Ok)
        KB_SANS_DONNEES_INSTALLEES("pas de liste par défaut dans " << dossier);
    essais_qt::DossierCourant courant(dossier);
    // The index builder takes a number of nodes, hence the division of the byte size by the size
    // of one node.
    const auto index = graphe::ConstruitIndexDeuxLettres(liste.data(), liste.size() / graphe::kTailleNoeud);
    // The library receives bare pointers into `liste` and `index`; both are locals of the test and
    // so outlive the windows opened below.
    PasseVariable(liste.data(), 0, index.Noeud.data(), index.MotsAvant.data(), index.NumeroNoeud.data(), 1);
    CaptureDictionnaireEtConjugaison(QStringLiteral("chanter"), QStringLiteral("_defaut"));
    // Leaves the library in the setting where refused keys make a sound.
    Passe(0);
}

}  // namespace
