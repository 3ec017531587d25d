/*
 * Checks the starting of programs and the opening of web addresses, first with the real service
 * and then with a recording one put in its place. The real programs run detached, so the tests
 * learn what they did from files they write in the temporary folder, polled until enough bytes are
 * there.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

#include "plateforme/processus.h"
#include "tests/plateforme/dossier_temporaire.h"
#include "tests/plateforme/processus_enregistres.h"

namespace {

class Processus : public DossierTemporaire {
protected:
    // Waits (at most a minute) for a started program to write `nom` and what it holds.
    std::string Attend(const std::string& nom, size_t taille) const {
        const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        // Waits on the size, not on the file's existence: the shell creates the file before it has
        // written everything to it. On timeout the partial text is returned, and the caller's
        // comparison shows it.
        while (Lit(nom).size() < taille && std::chrono::steady_clock::now() < limite)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return Lit(nom);
    }
};

TEST_F(Processus, DemarreDetacheDansSonDossier) {
    plateforme::ProcessusSysteme reel;
    // After the -c script, "sh" becomes $0 and "un argument" $1, which shows that an argument with
    // a space arrives whole.
    ASSERT_TRUE(reel.Demarre({"/bin/sh", {"-c", "pwd > dossier.txt; echo \"$1\" >> dossier.txt", "sh", "un argument"}, dossier_}));
    // Never the starter's child: nothing is left for it to wait for.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
    // ECHILD means no child at all, whereas a child still running would have given 0.
    EXPECT_EQ(errno, ECHILD);
    // 13 is the 11 characters of the argument plus two line ends.
    EXPECT_EQ(Attend("dossier.txt", dossier_.size() + 13), dossier_ + "\nun argument\n");

    Ecrit("texte", "pas un programme");
    std::filesystem::create_directory(Chemin("sous-dossier"));
    struct Cas {
        std::string programme, dossierTravail;
    };
    // The start must be reported as failed for a missing program, a plain text file, a folder, and
    // a good program with a missing working folder.
    for (const Cas& c : {Cas{Chemin("absent"), dossier_}, Cas{Chemin("texte"), dossier_},
                         Cas{Chemin("sous-dossier"), dossier_}, Cas{"/bin/sh", Chemin("absent")}})
        EXPECT_FALSE(reel.Demarre({c.programme, {}, c.dossierTravail})) << c.programme;
}

TEST_F(Processus, OuvreUnePageParLeBureau) {
    const char* ancien = ::getenv("PATH");
    // Copied, because the setenv calls below may invalidate the pointer from getenv.
    const std::string pathAvant = ancien != nullptr ? ancien : "";
    Ecrit("xdg-open", "#!/bin/sh\necho \"$1\" > \"" + Chemin("adresse.txt") + "\"\n");
    std::filesystem::permissions(Chemin("xdg-open"), std::filesystem::perms::owner_all);
    std::filesystem::create_directory(Chemin("vide"));
    plateforme::ProcessusSysteme reel;
    ::setenv("PATH", ("/nulle/part:" + dossier_).c_str(), 1);
    // The first folder of PATH does not exist, so the search has to go on to the second.
    EXPECT_TRUE(reel.OuvreAdresse("https://www.vrel.example/"));
    ::setenv("PATH", Chemin("vide").c_str(), 1);
    EXPECT_FALSE(reel.OuvreAdresse("https://www.vrel.example/"));  // no desktop opener
    ::setenv("PATH", pathAvant.c_str(), 1);
    EXPECT_EQ(Attend("adresse.txt", 26), "https://www.vrel.example/\n");
}

TEST(ServiceProcessus, RemplacableParUnTest) {
    {
        essais::ProcessusEnregistres processus;
        // Makes the recorded starts report failure; opening an address still succeeds.
        processus.reussite = false;
        EXPECT_FALSE(plateforme::DemarreProgramme("/nulle/part/Zozodurad", {"-a"}, "/nulle"));
        EXPECT_TRUE(plateforme::OuvreAdresse("https://www.vrel.example/"));
        // Stops the test here if nothing was recorded, since element 0 is read next.
        ASSERT_EQ(processus.demarrages.size(), 1u);
        EXPECT_EQ(processus.demarrages[0].programme, "/nulle/part/Zozodurad");
        EXPECT_EQ(processus.demarrages[0].arguments, std::vector<std::string>{"-a"});
        EXPECT_EQ(processus.demarrages[0].dossierTravail, "/nulle");
        EXPECT_EQ(processus.adresses, std::vector<std::string>{"https://www.vrel.example/"});
    }
    // Once the test's service is gone, the real one is back.
    EXPECT_NE(dynamic_cast<plateforme::ProcessusSysteme*>(&plateforme::Processus()), nullptr);
}

}  // namespace
