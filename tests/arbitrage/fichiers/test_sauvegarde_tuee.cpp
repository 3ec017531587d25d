// Crash safety: a process saving games over and over is killed at random points; the file then
// always reads as the old game or the new one, never as a damaged one.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "tests/arbitrage/fichiers/aides_fichiers.h"

using namespace essais_fichiers;

class SauvegardeTuee : public DossierProgramme {};

TEST_F(SauvegardeTuee, LeFichierEstToujoursLAncienneOuLaNouvellePartie) {
    const auto courte = Jeu(TypePartie::Club, 3), longue = Jeu(TypePartie::Club, 30);
    fichiers->cheminPartie = "Parties/Tuee.CLP";
    *partie = *courte;
    ASSERT_TRUE(fichiers->SauvePartie());
    std::mt19937 alea(20261212);
    std::uniform_int_distribution<int> attente(0, 4000);
    int tuees = 0;
    for (int essai = 0; essai < 300; ++essai) {
        const pid_t fils = ::fork();
        ASSERT_GE(fils, 0);
        if (fils == 0) {
            for (int i = 0;; ++i) {
                *partie = (i % 2) ? *courte : *longue;
                fichiers->SauvePartie();
            }
        }
        ::usleep(useconds_t(attente(alea)));
        ::kill(fils, SIGKILL);
        int etat = 0;
        ::waitpid(fils, &etat, 0);
        tuees += WIFSIGNALED(etat) ? 1 : 0;
        Partie lue;
        ASSERT_EQ(lue.LitFichier(Chemin("Parties/Tuee.CLP").c_str()), kPartieLue) << "essai " << essai;
        ASSERT_TRUE(lue.coupCourant == 3 || lue.coupCourant == 30) << int(lue.coupCourant);
    }
    EXPECT_EQ(tuees, 300);
    // What the killed saves left behind are hidden temporary files of that name only (the
    // platform's atomic write clears them once abandoned): never a game the lists would show.
    for (const auto& e : std::filesystem::directory_iterator(Chemin("Parties"))) {
        const std::string nom = e.path().filename().string();
        EXPECT_TRUE(nom == "Tuee.CLP" || nom.starts_with(".Tuee.CLP.")) << nom;
    }
}
