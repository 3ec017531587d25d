// The score file rewrite killed at random moments: the file must always hold either the old
// records or the new ones, never a mix, a part or nothing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "pelorn/training/scores.h"
#include "tests/outils/aides_essais.h"

using namespace pelorn;

TEST(FichierScores, ReecritureInterrompue) {
    essais::DossierTemporaire d;
    const std::string chemin = d / "High Trivo";
    // 400 records; half of them marked. State A: marks as written; state B: every mark cleared.
    std::vector<uint8_t> a;
    for (int i = 0; i < 400; ++i) {
        FicheScore f;
        f.mots = i;
        f.pseudo = "Joueur";
        f.marque = i % 2;
        const auto o = f.Encode();
        a.insert(a.end(), o.begin(), o.end());
    }
    std::vector<uint8_t> b = a;
    for (size_t p = 63; p < b.size(); p += 64) b[p] = 0;
    std::mt19937 alea(12345);
    int interrompues = 0;
    for (int essai = 0; essai < 300; ++essai) {
        essais::EcritFichier(chemin, a);
        const pid_t fils = fork();
        ASSERT_GE(fils, 0);
        if (fils == 0) {
            // Rewrite again and again until killed.
            for (;;) {
                EffaceMarquesScores(chemin);
                essais::EcritFichier(chemin + ".x", {});
                // Back to state A through the same rewrite path.
                ReecritScores(chemin, [](const FicheScore& f) -> std::optional<FicheScore> {
                    FicheScore g = f;
                    g.marque = static_cast<uint8_t>(f.mots % 2);
                    return g;
                });
            }
        }
        usleep(static_cast<useconds_t>(alea() % 3000));
        kill(fils, SIGKILL);
        int etat = 0;
        waitpid(fils, &etat, 0);
        const auto lu = essais::LitFichier(chemin);
        ASSERT_TRUE(lu == a || lu == b) << "essai " << essai << " : " << lu.size() << " octets";
        interrompues += lu == b;
    }
    EXPECT_GT(interrompues, 0) << "some kills came after a rewrite";
}
