#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/plateforme/dossier_temporaire.h"
#include "vesperon/mise_a_jour/journal.h"

namespace {

class Journal : public DossierTemporaire {};

TEST_F(Journal, LignesHorodateesEnWindows1252) {
    {
        vesperon::TLog log(Chemin("Vesperon7.log"));
        log.Ecrit("avant");
    }
    vesperon::TLog log(Chemin("Vesperon7.log"));  // a new start empties the log
    std::tm h{};
    h.tm_year = 126;
    h.tm_mon = 0;
    h.tm_mday = 2;
    h.tm_hour = 9;
    h.tm_min = 5;
    h.tm_sec = 7;
    const std::time_t t = std::mktime(&h);
    log.FixeHorloge([t] { return t; });
    EXPECT_EQ(log.Ecrit("Répertoire d'installation : /opt/k"), 0);
    EXPECT_EQ(log.Ecrit("deux\r\nlignes"), 0);
    EXPECT_EQ(Lit("Vesperon7.log"), "09h05:07 R\xE9pertoire d'installation : /opt/k\r\n09h05:07 deux\r\nlignes\r\n");

    vesperon::TLog ferme(Chemin("absent/x.log"));
    EXPECT_EQ(ferme.Ecrit("rien"), -1);
}

// A named pipe or a folder in the log's place: the tool starts at once without its log (opening
// the pipe would wait for a reader for ever).
TEST_F(Journal, TubeOuDossierALaPlaceDuJournal) {
    ASSERT_EQ(::mkfifo(Chemin("tube.log").c_str(), 0644), 0);
    std::filesystem::create_directory(Chemin("dossier.log"));
    for (const char* nom : {"tube.log", "dossier.log"}) {
        vesperon::TLog log(Chemin(nom));
        EXPECT_EQ(log.Ecrit("rien"), -1) << nom;
        EXPECT_NE(log.Erreur(), 0) << nom;
    }
}

}  // namespace
