#pragma once
// Session score, best-50 ranking and the score file "Paramètres/High Trivo".
//
// FicheScore, 64 bytes, little-endian:
//   offset width  content
//      0    4     allowed seconds per word of the level (signed)
//      4    4     unused (written 0)
//      8    8     date and time, IEEE double, days since 30 December 1899 (local time)
//     16    1     length code: 2..15, or shortest x 16 + longest for mixed lengths
//     17    3     unused (written 0)
//     20    4     seconds of the session       24  4   words of the session
//     28    1     solutions found in the last draw   29  1  solutions of the last draw
//     30   16     pseudo, Windows-1252, zero-ended (15 characters at most)
//     46   16     letters of the last draw, zero-ended (15 at most)
//     62    1     level 0..4                   63  1   deletion mark (0 or 1)
// The file is the records end to end; a short tail is ignored by every reader.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pelorn/entrainement/bloc_parametres.h"

namespace pelorn {

inline constexpr size_t kTailleFicheScore = 64;
inline constexpr int kNbMeilleurs = 50;
inline constexpr const char* kFichierScores = "Param\xC3\xA8tres/High Trivo";

struct FicheScore {
    int32_t chrono = 0;
    double date = 0;
    uint8_t longueur = 0;
    int32_t secondes = 0;
    int32_t mots = 0;
    int8_t trouvees = 0;
    int8_t solutions = 0;
    std::string pseudo;  // at most 15 characters
    std::string tirage{};  // at most 15 characters
    uint8_t niveau = 0;
    uint8_t marque = 0;

    std::array<uint8_t, kTailleFicheScore> Encode() const;
    static FicheScore Decode(const uint8_t* octets);
    bool operator==(const FicheScore&) const = default;
};

// Length code of a session.
uint8_t CodeLongueur(int longueurMin, int longueurMax);
// Local time as days since 30 December 1899.
double DateMaintenant();

// Records of the file (the short tail ignored); empty when the file is missing.
std::vector<FicheScore> LitScores(const std::string& chemin);
// Appends one record (the file is created when missing).
bool AjouteScoreFichier(const std::string& chemin, const FicheScore& fiche);
// Rewrites the file through a temporary file renamed over it: the file always holds either its
// old records or the new ones. `regle` returns the record to keep (changed or not) or nothing to
// drop it. False, the file unchanged, when it cannot be read or written. The rewrites are the
// deletions and marks the user asks for: every failure goes to the reporter of failed writes
// (plateforme::SuitEcritureDemandee), not only the first one of the file.
bool ReecritScores(const std::string& chemin, const std::function<std::optional<FicheScore>(const FicheScore&)>& regle);
bool SupprimeScoresMarques(const std::string& chemin);
bool EffaceMarquesScores(const std::string& chemin);

// Length-filter buttons of one level's high-score list, from its row of the presence table.
struct BoutonsLongueur {
    bool deuxTrois = false;               // SB3: a record of 2 or 3 letters
    std::array<bool, 6> quatreANeuf{};    // SB4 to SB9: exactly 4 to 9 letters
    bool dixEtPlus = false;               // SB10: 10 to 15 letters
    bool tous = false;                    // SBT: any record of the level
    bool mixtes = false;                  // SBM: a mixed-length record
};
BoutonsLongueur BoutonsLongueurActifs(const std::array<uint8_t, 16>& presents);
// Flags one record in the presence table: the slot of its length (15 for mixed lengths) and
// slot 14 of its level. Marked and damaged records flag nothing.
void NotePresence(std::array<std::array<uint8_t, 16>, kNbNiveaux>& presents, const FicheScore& f);

// The live score of a session and the best 50 of its level and length setting.
struct AffichageScore {
    std::string nbMots = "0", rang = "-", moyenne = "00.00", record;  // texts of the training tab
    bool rangRouge = false;     // rank 1
    bool recordRouge = false;   // the record caption has been shown in this session (else navy)
    bool scoreRouge = false;    // the session has ended (words and mean in red)
};

class ScoreSession {
public:
    std::array<int32_t, kNbMeilleurs> meilleurs{};
    std::array<std::array<uint8_t, 16>, kNbNiveaux> presents{};
    AffichageScore affichage;
    std::string niveauTexte;  // "Débutant 40s" (UTF-8)

    // Rebuilds the best 50 and the presence table from the file.
    void ChargeRecords(const std::string& cheminScores, const BlocParametres& b,
                       const std::array<int32_t, 5>& tempsNiveau);
    // A word found after `secondes`: true when the high-score sound is to play.
    bool MotTrouve(BlocParametres& b, int32_t secondes);
    // Refreshes the fields; true when the high-score sound is to play.
    bool AfficheScore(const BlocParametres& b);
    // A new draw while the session has no word: the fields show "-" and the caption is navy.
    void DebutTirage(const BlocParametres& b);
    // The session ended by a change of the options, a new list to come: no word ("0"), no mean
    // ("-"), no rank, no record reached, lit as a session to come rather than the one ended.
    void SessionEnAttente();
    // The options changed (a level, the countdown mode, the draws' options): a session without
    // words has no rank ("-") and has reached no record (the caption navy), whatever the one ended
    // had among the old setting's records.
    void OptionsChangees(const BlocParametres& b);
    // The end of a session. With a pseudo the record is appended and inserted in the best 50;
    // without, nothing is recorded. The counters return to 0 either way, and the block is written
    // with them, the record and the block as one step (fin_session.h). Returns whether a record
    // was written; a session without words writes nothing.
    struct FinDeSession {
        std::optional<std::string> pseudo;  // from the pseudo dialog; empty or none: not recorded
        int32_t chrono = 0;                 // allowed seconds of the level
        int trouvees = 0, solutions = 0;    // of the last draw
        std::string tirage;                 // letters of the last draw
    };
    bool FinSession(ParametresPelorn& p, const std::string& cheminScores, const FinDeSession& fin);
    void InsereRecord(const BlocParametres& b, int lettresDernierTirage);
};

}  // namespace pelorn
