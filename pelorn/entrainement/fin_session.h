#pragma once
// The end of a session on disk as one step: the session's record appended to the score file and
// the parameter block with the session's counters back at 0. Two files cannot be replaced at
// once, so a journal holding both is written first, beside the block (ParametresPelorn::
// CheminJournal), then the record, then the block, then the journal goes. A program killed before
// the journal is whole leaves neither change; killed after, its next start carries the journal
// out (ReprendFinSession): never a record without the session's end, nor the end without it.
//
// Journal, 209 bytes, little-endian:
//   offset width  content
//      0    4     "PFS1"
//      4    8     size of the score file's whole records before the append
//     12    1     1 when a record is to be appended, else 0 (the session ends unrecorded)
//     13   64     the record (FicheScore), zeros without one
//     77  132     the parameter block to write
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "pelorn/entrainement/bloc_parametres.h"
#include "pelorn/entrainement/scores.h"

namespace pelorn {

inline constexpr size_t kTailleJournalFinSession = 4 + 8 + 1 + kTailleFicheScore + kTailleBloc;

struct JournalFinSession {
    uint64_t tailleScores = 0;
    std::optional<FicheScore> fiche;
    BlocParametres bloc;

    std::vector<uint8_t> Encode() const;
    // None when the bytes are not a whole journal.
    static std::optional<JournalFinSession> Decode(std::span<const uint8_t> octets);
};

// Writes the end of the session: `fiche` (none: nothing recorded) appended to the score file and
// `p.bloc`, whose session counters the caller has set to 0, written. A journal that cannot be
// written changes nothing (the score file is told as not written); a record that cannot be
// appended leaves the block as it was on disk (the journal removed). False on any failure, told
// through plateforme::SuitEcriture.
bool EcritFinSession(const std::string& cheminScores, ParametresPelorn& p, const std::optional<FicheScore>& fiche);

// At start, before the block is read: the journal a killed end of session left is carried out
// (the record appended unless the score file holds it already where it was to go, the block
// written), then removed. A damaged journal is removed, nothing done.
void ReprendFinSession(const std::string& cheminScores, const ParametresPelorn& p);

}  // namespace pelorn
