// The referee's program killed (SIGKILL) at steps of its saves spread over a whole session, then started
// again: each file it writes holds its last completed save (or, never saved, what it held before),
// whole; the game is read back; no temporary file is left once the program has started again.
//
// Each session runs in a child process that kills itself at the save step the test picks
// (tests/plateforme/tue_aux_ecritures.h): where the kill lands never depends on the machine's speed.
#include <QListWidget>
#include <QMessageBox>

#include "arbitrage/feuille/fenetres/feuille.h"
#include "arbitrage/session/fenetres/choix.h"
#include "arbitrage/session/fenetres/tirage.h"
#include "plateforme/fichiers.h"
#include "tests/arbitrage/session/fenetres/aides_zozodurad.h"
#include "tests/plateforme/tue_aux_ecritures.h"

namespace {

using namespace essais_zozodurad;
using essais_zozodurad::Touche;

// The session: two moves played by keys, the points of every table typed, the window closed by
// its close box ("Quitter ?" answered OK).
void Session(const DossierProgramme& d) {
    essais_qt::Application();
    essais_qt::MessagesEnregistres messages;
    essais_qt::GardeModale garde;
    Lancement l(d);
    ASSERT_EQ(l.code, 0);
    TArbitre& f = l.Fenetre();
    f.AutoSave().stop();  // the saves of the session are those of its moves
    l.Session().ChoisitHorlogeTirage([&] { return int64_t(4242 + 17 * l.Session().PartieEnCours().coupCourant); });
    f.show();
    ASSERT_TRUE(Active(&f));
    for (int m = 0; m < 2; ++m) {
        bool choix = false;
        TirageAutomatiqueEtTop(choix);
        Touche(m == 0 ? Qt::Key_F4 : Qt::Key_Return);
        ASSERT_TRUE(Active(&f));
        ASSERT_TRUE(choix);
        for (int t = 0; t < 3; ++t) {
            Tape("T");
            if (!l.Session().Regles()->saisieAcceptee) Touche(Qt::Key_Return);
        }
        ASSERT_EQ(l.Session().PartieEnCours().coups[m].pointsComplets, 1);
    }
    f.close();
    EXPECT_FALSE(f.isVisible());
}

// The program started again on the folder as the kill left it: the game is read.
void Redemarrage(const DossierProgramme& d) {
    essais_qt::Application();
    essais_qt::MessagesEnregistres messages;
    Lancement l(d);
    EXPECT_EQ(l.code, 0);
    auto relue = std::make_unique<Partie>();
    EXPECT_EQ(relue->LitFichier((d / kPartieEssai).c_str()), kPartieLue);
}

// A program folder of its own, with the registry and the configuration in it.
struct Dossier {
    Dossier() {
        ::setenv("KB_REGISTRE", (d / "registre.ini").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (d / "config").c_str(), 1);
    }
    DossierProgramme d;
    essais::TueAuxEcritures tueur{d.Chemin()};
};

TEST(TueEnSession, ChaqueFichierGardeSaDerniereSauvegardeEtAucunTemporaireNeReste) {
    {
        DossierProgramme d;
        SANS_DONNEES_PASSE(d);
    }
    essais::EprouveTueries<Dossier>(
        10, kPartieEssai, [](Dossier& x) { Session(x.d); }, [](Dossier& x) { Redemarrage(x.d); });
}

}  // namespace
