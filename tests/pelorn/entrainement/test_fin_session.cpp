// The end of a session on disk: the record and the session's end (the block's counters at 0)
// are one step. Killed at every step of its writes, then started again (the journal carried out),
// the program has either both or neither on disk, never one of them, and never a record twice.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "pelorn/entrainement/fin_session.h"
#include "plateforme/fichiers.h"
#include "tests/outils/aides_essais.h"

using namespace pelorn;

namespace {

struct Dossier {
    essais::DossierTemporaire d;
    std::string scores = d / "High Trivo";
    ParametresPelorn p{d / "Standard.Trivo"};

    // A session of 5 words and 11 seconds in the block on disk, two records before it.
    Dossier() {
        p.bloc.FixeEntier(champ::MotsSession, 5);
        p.bloc.FixeEntier(champ::SecondesSession, 11);
        EXPECT_TRUE(p.Ecrit());
        for (int i = 0; i < 2; ++i) EXPECT_TRUE(AjouteScoreFichier(scores, Fiche(i + 1)));
    }
    static FicheScore Fiche(int mots) {
        FicheScore f;
        f.mots = mots;
        f.secondes = 11;
        f.pseudo = "Alice";
        f.tirage = "AEIMR";
        f.niveau = 1;
        f.longueur = 5;
        return f;
    }
    // The end as the program writes it: counters at 0, the record of 5 words.
    bool Fin() {
        p.bloc.FixeEntier(champ::MotsSession, 0);
        p.bloc.FixeEntier(champ::SecondesSession, 0);
        return EcritFinSession(scores, p, Fiche(5));
    }
    int32_t MotsSurDisque() const {
        ParametresPelorn lu(p.Chemin());
        lu.Lit();
        return lu.bloc.Entier(champ::MotsSession);
    }
};

}  // namespace

TEST(FinSession, TueeAChaqueEtapePuisRedemarree) {
    // The steps of a whole end: three a file (journal, record, block).
    int etapes = 0;
    {
        Dossier x;
        plateforme::FixeTemoinEcriture([&](const std::string&, plateforme::EtapeEcriture) { ++etapes; });
        EXPECT_TRUE(x.Fin());
        plateforme::FixeTemoinEcriture({});
        EXPECT_EQ(LitScores(x.scores).size(), 3u);
        EXPECT_EQ(x.MotsSurDisque(), 0);
        EXPECT_FALSE(std::filesystem::exists(x.p.CheminJournal()));
    }
    ASSERT_EQ(etapes, 9);
    bool avantJournal = false, apresJournal = false;
    for (int k = 1; k <= etapes; ++k) {
        SCOPED_TRACE("tuée à l'étape " + std::to_string(k));
        Dossier x;
        std::fflush(nullptr);
        const pid_t fils = ::fork();
        ASSERT_GE(fils, 0);
        if (fils == 0) {
            int etape = 0;
            plateforme::FixeTemoinEcriture([&](const std::string&, plateforme::EtapeEcriture) {
                if (++etape == k) ::raise(SIGKILL);
            });
            x.Fin();
            std::_Exit(0);
        }
        int statut = 0;
        ASSERT_EQ(::waitpid(fils, &statut, 0), fils);
        ASSERT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL);
        // The next start carries out what the journal holds, before it reads the block.
        ReprendFinSession(x.scores, x.p);
        const size_t fiches = LitScores(x.scores).size();
        const int32_t mots = x.MotsSurDisque();
        EXPECT_TRUE((fiches == 3 && mots == 0) || (fiches == 2 && mots == 5)) << fiches << " fiches, " << mots << " mots";
        (fiches == 2 ? avantJournal : apresJournal) = true;
        EXPECT_FALSE(std::filesystem::exists(x.p.CheminJournal())) << "the journal is gone";
        // A second start changes nothing more.
        ReprendFinSession(x.scores, x.p);
        EXPECT_EQ(LitScores(x.scores).size(), fiches);
    }
    EXPECT_TRUE(avantJournal && apresJournal) << "kills fell before and after the journal";
}

// What the writes that fail leave, and that the record is never lost: no journal written,
// nothing changes on disk and the record waits in memory; the record refused, the journal keeps
// it beside the block, whose session is ended; the block refused, the journal waits for the next
// start. A later write of the block while the refusal lasts loses nothing; once it is lifted, that
// write (the periodic save, the close's) or the next start (while the refusal still lasts, then
// a write) writes the record once, with the session's end.
TEST(FinSession, EcrituresRefuseesPuisReprises) {
    enum class Reprise { Ecriture, Redemarrage, RedemarrageRefuse };
    struct Cas {
        const char* refuse;
        size_t fiches;
        int32_t mots;
        bool journal;
        Reprise reprise;
    } cas[] = {
        {".Fin de session", 2, 5, false, Reprise::Ecriture},
        {"High Trivo", 2, 0, true, Reprise::Ecriture},
        {"High Trivo", 2, 0, true, Reprise::RedemarrageRefuse},
        {"Standard.Trivo", 3, 5, true, Reprise::Ecriture},
        {"Standard.Trivo", 3, 5, true, Reprise::Redemarrage},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.refuse) + " " + std::to_string(int(c.reprise)));
        Dossier x;
        bool refus = true;
        plateforme::InjecteEchecEcriture([&](const std::string& chemin) {
            return refus && chemin.ends_with(std::string("/") + c.refuse) ? ENOSPC : 0;
        });
        EXPECT_FALSE(x.Fin());
        for (int ecriture = 0; ecriture < 2; ++ecriture) {
            EXPECT_EQ(LitScores(x.scores).size(), c.fiches);
            EXPECT_EQ(x.MotsSurDisque(), c.mots);
            EXPECT_EQ(std::filesystem::exists(x.p.CheminJournal()), c.journal);
            if (ecriture == 0) {
                EXPECT_FALSE(x.p.Ecrit());
            }
        }
        ParametresPelorn apres(x.p.Chemin());
        ParametresPelorn& p = c.reprise == Reprise::Ecriture ? x.p : apres;
        if (c.reprise == Reprise::RedemarrageRefuse) {
            ReprendFinSession(x.scores, p);
            p.Lit();
            EXPECT_EQ(p.fichesEnAttente.size(), 1u);
            EXPECT_EQ(LitScores(x.scores).size(), c.fiches);
        }
        refus = false;
        if (c.reprise == Reprise::Redemarrage) {
            ReprendFinSession(x.scores, p);
            p.Lit();
        }
        EXPECT_TRUE(p.Ecrit());
        plateforme::InjecteEchecEcriture({});
        const std::vector<FicheScore> fiches = LitScores(x.scores);
        ASSERT_EQ(fiches.size(), 3u);
        EXPECT_EQ(fiches.back().mots, 5);
        EXPECT_EQ(x.MotsSurDisque(), 0);
        EXPECT_FALSE(std::filesystem::exists(x.p.CheminJournal()));
        EXPECT_TRUE(p.fichesEnAttente.empty());
        ParametresPelorn encore(x.p.Chemin());
        ReprendFinSession(x.scores, encore);
        EXPECT_EQ(LitScores(x.scores).size(), 3u);
    }
}

// Two sessions ended while the score file refuses: both records wait, in order, and a start
// killed at every step of their later write leaves each of them once.
TEST(FinSession, DeuxRecordsEnAttente) {
    Dossier x;
    plateforme::InjecteEchecEcriture([](const std::string& chemin) { return chemin.ends_with("/High Trivo") ? EACCES : 0; });
    EXPECT_FALSE(x.Fin());
    x.p.bloc.FixeEntier(champ::MotsSession, 0);
    EXPECT_FALSE(EcritFinSession(x.scores, x.p, Dossier::Fiche(7)));
    plateforme::InjecteEchecEcriture({});
    ASSERT_EQ(x.p.fichesEnAttente.size(), 2u);
    const auto journal = essais::LitFichier(x.p.CheminJournal());
    const auto j = JournalFinSession::Decode(journal);
    ASSERT_TRUE(j && j->fiche);
    EXPECT_EQ(j->fiche->mots, 5);
    ASSERT_EQ(j->suivantes.size(), 1u);
    EXPECT_EQ(j->suivantes[0].mots, 7);
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE("tuée à l'étape " + std::to_string(k));
        essais::EcritFichier(x.p.CheminJournal(), journal);
        std::fflush(nullptr);
        const pid_t fils = ::fork();
        ASSERT_GE(fils, 0);
        if (fils == 0) {
            int etape = 0;
            plateforme::FixeTemoinEcriture([&](const std::string& chemin, plateforme::EtapeEcriture) {
                if (chemin.ends_with("/High Trivo") && ++etape == k) ::raise(SIGKILL);
            });
            ParametresPelorn p(x.p.Chemin());
            ReprendFinSession(x.scores, p);
            std::_Exit(0);
        }
        int statut = 0;
        ASSERT_EQ(::waitpid(fils, &statut, 0), fils);
        ParametresPelorn p(x.p.Chemin());
        ReprendFinSession(x.scores, p);
        std::vector<int32_t> mots;
        for (const FicheScore& f : LitScores(x.scores)) mots.push_back(f.mots);
        EXPECT_EQ(mots, (std::vector<int32_t>{1, 2, 5, 7}));
        EXPECT_FALSE(std::filesystem::exists(x.p.CheminJournal()));
        // Back to the two records before the journal, for the next kill.
        std::vector<uint8_t> deux = essais::LitFichier(x.scores);
        deux.resize(2 * kTailleFicheScore);
        essais::EcritFichier(x.scores, deux);
    }
}

TEST(FinSession, JournalAbimeRetireSansRienFaire) {
    Dossier x;
    JournalFinSession j;
    j.tailleScores = 64;
    j.fiche = Dossier::Fiche(9);
    j.bloc = x.p.bloc;
    std::vector<uint8_t> o = j.Encode();
    const auto relu = JournalFinSession::Decode(o);
    ASSERT_TRUE(relu);
    EXPECT_EQ(relu->tailleScores, 64u);
    EXPECT_EQ(relu->fiche, j.fiche);
    EXPECT_EQ(relu->bloc, j.bloc);
    for (auto abime : {std::vector<uint8_t>(o.begin(), o.end() - 1), std::vector<uint8_t>{}}) {
        essais::EcritFichier(x.p.CheminJournal(), abime);
        ReprendFinSession(x.scores, x.p);
        EXPECT_FALSE(std::filesystem::exists(x.p.CheminJournal()));
        EXPECT_EQ(LitScores(x.scores).size(), 2u);
        EXPECT_EQ(x.MotsSurDisque(), 5);
    }
}

// A journal whole but for the size of the score file it records, past the file (a damaged disk):
// the record is not at that place, so it is added, and nothing is read outside the file.
TEST(FinSession, JournalDontLaTailleDepasseLeFichier) {
    for (const uint64_t taille : {~uint64_t(0) - 63, ~uint64_t(0), uint64_t(1000) * kTailleFicheScore}) {
        SCOPED_TRACE(taille);
        Dossier x;
        JournalFinSession j;
        j.tailleScores = taille;
        j.fiche = Dossier::Fiche(9);
        j.bloc = x.p.bloc;
        j.bloc.FixeEntier(champ::MotsSession, 0);
        essais::EcritFichier(x.p.CheminJournal(), j.Encode());
        ReprendFinSession(x.scores, x.p);
        const auto fiches = LitScores(x.scores);
        ASSERT_EQ(fiches.size(), 3u);
        EXPECT_EQ(fiches.back(), Dossier::Fiche(9));
        EXPECT_EQ(x.MotsSurDisque(), 0);
        EXPECT_FALSE(std::filesystem::exists(x.p.CheminJournal()));
    }
}
