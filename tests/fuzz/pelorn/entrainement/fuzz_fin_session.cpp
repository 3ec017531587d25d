// The journal of an end of session as a crash or a damaged disk may leave it: read at start, it is
// carried out when whole and removed in every case; a journal read whole writes back the same.
#include <filesystem>

#include "pelorn/entrainement/fin_session.h"
#include "tests/fuzz/pelorn/entrainement/fichier_essai.h"

using namespace pelorn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::optional<JournalFinSession> j = JournalFinSession::Decode(std::span<const uint8_t>(donnees, taille));
    if (j) {
        const std::optional<JournalFinSession> relu = JournalFinSession::Decode(j->Encode());
        fuzz_pelorn::Verifie(relu && relu->tailleScores == j->tailleScores && relu->bloc == j->bloc &&
                             relu->fiche.has_value() == j->fiche.has_value());
    }
    const std::string scores = fuzz_pelorn::Ecrit("High Trivo", nullptr, 0);
    ParametresPelorn p(fuzz_pelorn::Dossier() + "/Standard.Trivo");
    fuzz_pelorn::Ecrit(".Fin de session", donnees, taille);
    ReprendFinSession(scores, p);
    fuzz_pelorn::Verifie(!std::filesystem::exists(p.CheminJournal()));
    return 0;
}
