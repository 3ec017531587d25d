// The score file rewrite killed at every stage of its write: the file must always hold either the old
// records or the new ones, never a mix, a part or nothing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>


#include "pelorn/entrainement/scores.h"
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
    // The rewrite is stopped by the system as its output reaches each size in turn (a file size
    // limit kills the writer), from nothing written to the whole file and one byte more: the
    // kill falls at every stage of the write, whatever the machine's speed.
    const size_t taille = a.size();
    for (const size_t limite : {size_t{0}, size_t{1}, size_t{63}, size_t{64}, taille / 2, taille - 1, taille, taille + 1}) {
        SCOPED_TRACE(limite);
        essais::EcritFichier(chemin, a);
        const pid_t fils = fork();
        ASSERT_GE(fils, 0);
        if (fils == 0) {
            const rlimit sansCoeur{0, 0};
            setrlimit(RLIMIT_CORE, &sansCoeur);
            const rlimit taillePermise{static_cast<rlim_t>(limite), static_cast<rlim_t>(limite)};
            setrlimit(RLIMIT_FSIZE, &taillePermise);
            _exit(EffaceMarquesScores(chemin) ? 0 : 1);
        }
        int etat = 0;
        ASSERT_EQ(waitpid(fils, &etat, 0), fils);
        const auto lu = essais::LitFichier(chemin);
        ASSERT_TRUE(lu == a || lu == b) << lu.size() << " octets";
        if (limite < taille) {
            EXPECT_TRUE(WIFSIGNALED(etat) && WTERMSIG(etat) == SIGXFSZ) << "the writer is stopped";
            EXPECT_TRUE(lu == a) << "the old records stay";
        } else {
            EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
            EXPECT_TRUE(lu == b) << "the new records are there";
        }
    }
}
