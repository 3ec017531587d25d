/*
 * Starts real child processes through ProcessusQt and checks, from a file the child writes, that
 * the program ran in the folder asked for with its argument intact, and that impossible starts
 * return false.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "plateforme/qt/processus.h"
#include "tests/plateforme/dossier_temporaire.h"

namespace {

class Processus : public DossierTemporaire {};

TEST_F(Processus, DemarreDetacheDansSonDossier) {
    const QString dossier = QString::fromStdString(dossier_);
    plateforme::qt::ProcessusQt reel;
    ASSERT_TRUE(reel.Demarre({"/bin/sh", {"-c", "pwd > dossier.txt; echo \"$1\" >> dossier.txt", "sh", "un argument"}, dossier}));
    // The child runs detached, so its file is polled for up to 10 s; 13 is newline, "un argument"
    // (11) and newline.
    for (int i = 0; i < 200 && Lit("dossier.txt").size() < dossier_.size() + 13; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(Lit("dossier.txt"), dossier_ + "\nun argument\n");

    Ecrit("texte", "pas un programme");
    std::filesystem::create_directory(Chemin("sous-dossier"));
    struct Cas {
        QString programme, dossierTravail;
    };
    // A missing program, a plain text file, a folder and a missing working folder.
    for (const Cas& c : {Cas{dossier + "/absent", dossier}, Cas{dossier + "/texte", dossier},
                         Cas{dossier + "/sous-dossier", dossier}, Cas{"/bin/sh", dossier + "/absent"}})
        EXPECT_FALSE(reel.Demarre({c.programme, {}, c.dossierTravail})) << c.programme.toStdString();
}

}  // namespace
