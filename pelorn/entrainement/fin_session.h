#pragma once
// The end of a session on disk as one step: the session's record appended to the score file and
// the parameter block with the session's counters back at 0. Two files cannot be replaced at
// once, so a journal holding both is written first, beside the block (ParametresPelorn::
// CheminJournal), then the record, then the block, then the journal goes. A program killed before
// the journal is whole leaves neither change; killed after, its next start carries the journal
// out (ReprendFinSession): never a record without the session's end, nor the end without it.
//
// A record the score file refuses is not lost: it waits in the block's keeping
// (ParametresPelorn::fichesEnAttente) with its journal, which every later write of the block writes
// again with the new block, and each write of the block tries the score file again (the close's
// "Réessayer" among them); a start that finds the journal and still cannot append keeps the
// records waiting the same way.
//
// Journal, 209 bytes and 64 more for each further waiting record, little-endian:
//   offset width  content
//      0    4     "PFS1"
//      4    8     size of the score file's whole records before the append
//     12    1     1 when a record is to be appended, else 0 (the session ends unrecorded)
//     13   64     the record (FicheScore), zeros without one
//     77  132     the parameter block to write
//    209   64     each further record to append after the first, in order (only with a first)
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
    std::vector<FicheScore> suivantes;  // records waiting after `fiche`

    std::vector<uint8_t> Encode() const;
    // None when the bytes are not a whole journal.
    static std::optional<JournalFinSession> Decode(std::span<const uint8_t> octets);
};

// Writes the end of the session: `fiche` (none: nothing recorded) appended to the score file and
// `p.bloc`, whose session counters the caller has set to 0, written. The record joins those that
// wait (p.fichesEnAttente) and is written with them (EcritFichesEnAttente). False on any failure,
// told through plateforme::SuitEcriture; a record not written keeps waiting.
bool EcritFinSession(const std::string& cheminScores, ParametresPelorn& p, const std::optional<FicheScore>& fiche);

// The waiting records as one step with the block: their journal (with the block), the records
// appended in order, the block written; the journal goes once none waits. A journal that cannot
// be written changes nothing on disk (the score file is told as not written); a record that
// cannot be appended stays waiting with the later ones, its journal kept beside the block written.
bool EcritFichesEnAttente(ParametresPelorn& p);

// At start, before the block is read: the journal a killed end of session left is carried out
// (each record appended unless the score file holds it already where it was to go, the block
// written), then removed. A damaged journal is removed, nothing done. Records the score file still
// refuses wait in `p` (fichesEnAttente), their journal kept.
void ReprendFinSession(const std::string& cheminScores, ParametresPelorn& p);

}  // namespace pelorn
