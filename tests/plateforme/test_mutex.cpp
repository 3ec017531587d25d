/*
 * Checks that a named mutex has at most one holder at a time, inside one process and between two.
 * The fixture points XDG_RUNTIME_DIR at a temporary folder for the length of a test. A name stays
 * taken while the object returned by Cree lives, and goes free when that object or its process
 * ends. Two tests fork a child that takes the name while the parent looks on from outside.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "dossier_temporaire.h"
#include "plateforme/mutex.h"

namespace {

using namespace plateforme;

class Mutex : public DossierTemporaire {
protected:
    void SetUp() override {
        // Comes first: the setenv below needs the folder held in dossier_.
        DossierTemporaire::SetUp();
        if (const char* v = std::getenv("XDG_RUNTIME_DIR")) ancien_ = v;
        ::setenv("XDG_RUNTIME_DIR", dossier_.c_str(), 1);
    }
    void TearDown() override {
        if (ancien_) ::setenv("XDG_RUNTIME_DIR", ancien_->c_str(), 1);
        else ::unsetenv("XDG_RUNTIME_DIR");
        DossierTemporaire::TearDown();
    }
    // Empty when the variable was not set at the start, so TearDown can tell unset from set to an
    // empty text.
    std::optional<std::string> ancien_;
};

TEST_F(Mutex, UnSeulDetenteurDansLeProcessus) {
    EXPECT_FALSE(MutexExiste("ARBITRAGEKB7"));
    // Starts at the opposite of the expected answer, so the check after Cree proves that it was
    // written.
    bool dejaPris = true;
    auto m = MutexNomme::Cree("ARBITRAGEKB7", dejaPris);
    ASSERT_TRUE(m);
    EXPECT_FALSE(dejaPris);
    EXPECT_EQ(m->Nom(), "ARBITRAGEKB7");
    EXPECT_TRUE(MutexExiste("ARBITRAGEKB7"));
    EXPECT_FALSE(MutexExiste("arbitragekb7"));  // names are exact: case counts
    EXPECT_FALSE(MutexExiste("MAJKB7"));

    EXPECT_FALSE(MutexNomme::Cree("ARBITRAGEKB7", dejaPris));  // a second instance is refused
    EXPECT_TRUE(dejaPris);
    m.reset();
    EXPECT_FALSE(MutexExiste("ARBITRAGEKB7"));
    EXPECT_TRUE(MutexNomme::Cree("ARBITRAGEKB7", dejaPris));
}

TEST_F(Mutex, NomsInutilisables) {
    for (const char* nom : {"", ".", "..", "a/b"}) {
        bool dejaPris = true;
        EXPECT_FALSE(MutexNomme::Cree(nom, dejaPris)) << nom;
        EXPECT_FALSE(dejaPris) << nom;
        EXPECT_FALSE(MutexExiste(nom)) << nom;
    }
}

// Waits for the child and tells its exit code (-1 when killed).
int AttendFils(pid_t fils) {
    int statut = 0;
    while (::waitpid(fils, &statut, 0) < 0) {
    }
    return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
}

TEST_F(Mutex, LeMutexMeurtAvecSonProcessus) {
    // The child sends one byte once Cree has answered, so the parent cannot probe before the name
    // is taken.
    int tube[2];
    ASSERT_EQ(::pipe(tube), 0);
    const pid_t fils = ::fork();
    ASSERT_GE(fils, 0);
    if (fils == 0) {
        bool dejaPris;
        auto m = MutexNomme::Cree("PELORNKB7", dejaPris);
        const char c = m ? 'o' : 'n';
        (void)!::write(tube[1], &c, 1);
        for (;;) ::pause();  // holds the mutex until killed
    }
    ::close(tube[1]);
    char c = 0;
    // With the parent's own write end closed, a child that dies early gives a read of 0 here
    // instead of blocking for good.
    ASSERT_EQ(::read(tube[0], &c, 1), 1);
    ::close(tube[0]);
    ASSERT_EQ(c, 'o');

    EXPECT_TRUE(MutexExiste("PELORNKB7"));
    bool dejaPris = false;
    EXPECT_FALSE(MutexNomme::Cree("PELORNKB7", dejaPris));
    EXPECT_TRUE(dejaPris);

    ::kill(fils, SIGKILL);  // a crash: no destructor runs
    // -1 confirms death by signal; waiting also ensures that the child is gone before the name is
    // probed again.
    EXPECT_EQ(AttendFils(fils), -1);
    EXPECT_FALSE(MutexExiste("PELORNKB7"));
    EXPECT_TRUE(MutexNomme::Cree("PELORNKB7", dejaPris));
}

TEST_F(Mutex, LaSondeNeFaitJamaisEchouerLeDetenteur) {
    constexpr int kTours = 3000;
    const pid_t fils = ::fork();
    ASSERT_GE(fils, 0);
    if (fils == 0) {
        int echecs = 0;
        for (int i = 0; i < kTours; ++i) {
            bool dejaPris;
            // Released at the end of each turn, so the name is taken and freed 3000 times under
            // the probes.
            auto m = MutexNomme::Cree("MAJKB7", dejaPris);
            if (!m) ++echecs;
        }
        ::_exit(echecs > 0 ? 1 : 0);
    }
    // Probes as fast as it can while the child takes and releases the mutex.
    int sondes = 0;
    int statut = 0;
    // WNOHANG gives 0 while the child still runs, then its pid with statut filled in.
    while (::waitpid(fils, &statut, WNOHANG) == 0) {
        MutexExiste("MAJKB7");
        ++sondes;
    }
    ASSERT_TRUE(WIFEXITED(statut));
    EXPECT_EQ(WEXITSTATUS(statut), 0) << "the holder failed while probed (" << sondes << " probes)";
    EXPECT_FALSE(MutexExiste("MAJKB7"));
}

}  // namespace
