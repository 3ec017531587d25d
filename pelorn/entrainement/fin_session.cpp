#include "pelorn/entrainement/fin_session.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "plateforme/fichiers.h"

namespace pelorn {

namespace {

constexpr char kMarque[4] = {'P', 'F', 'S', '1'};
constexpr size_t kPosTaille = 4, kPosAvecFiche = 12, kPosFiche = 13, kPosBloc = kPosFiche + kTailleFicheScore;
static_assert(kPosBloc + kTailleBloc == kTailleJournalFinSession);

}  // namespace

std::vector<uint8_t> JournalFinSession::Encode() const {
    std::vector<uint8_t> o(kTailleJournalFinSession, 0);
    std::memcpy(o.data(), kMarque, sizeof kMarque);
    for (int i = 0; i < 8; ++i) o[kPosTaille + i] = static_cast<uint8_t>(tailleScores >> (8 * i));
    if (fiche) {
        o[kPosAvecFiche] = 1;
        const auto f = fiche->Encode();
        std::copy(f.begin(), f.end(), o.begin() + kPosFiche);
    }
    std::copy(bloc.octets.begin(), bloc.octets.end(), o.begin() + kPosBloc);
    return o;
}

std::optional<JournalFinSession> JournalFinSession::Decode(std::span<const uint8_t> o) {
    if (o.size() != kTailleJournalFinSession || std::memcmp(o.data(), kMarque, sizeof kMarque) != 0 || o[kPosAvecFiche] > 1)
        return std::nullopt;
    JournalFinSession j;
    for (int i = 0; i < 8; ++i) j.tailleScores |= uint64_t(o[kPosTaille + i]) << (8 * i);
    if (o[kPosAvecFiche] == 1) j.fiche = FicheScore::Decode(o.data() + kPosFiche);
    std::copy(o.begin() + kPosBloc, o.end(), j.bloc.octets.begin());
    return j;
}

bool EcritFinSession(const std::string& cheminScores, ParametresPelorn& p, const std::optional<FicheScore>& fiche) {
    // One file only: its own write is the step.
    if (!fiche) return p.Ecrit();
    const std::string scores = plateforme::ResoutChemin(cheminScores);
    JournalFinSession j;
    j.tailleScores = plateforme::TailleFichier(scores).value_or(0) / kTailleFicheScore * kTailleFicheScore;
    j.fiche = fiche;
    j.bloc = p.bloc;
    const std::string journal = p.CheminJournal();
    const std::vector<uint8_t> o = j.Encode();
    // Without its journal the record is not written: what the player is told is the score file.
    if (!plateforme::EcritFichierAtomique(journal, std::span<const uint8_t>(o.data(), o.size())))
        return plateforme::SuitEcriture(scores, false);
    if (!AjouteScoreFichier(cheminScores, *fiche)) {
        std::error_code e;
        std::filesystem::remove(journal, e);
        return false;
    }
    // The block written whole takes the journal away (ParametresPelorn::Ecrit); not written, the
    // journal stays for the next write of the block or the next start.
    return p.Ecrit();
}

void ReprendFinSession(const std::string& cheminScores, const ParametresPelorn& p) {
    const std::string journal = p.CheminJournal();
    const auto octets = plateforme::LitFichier(journal);
    if (!octets) return;
    const std::optional<JournalFinSession> j = JournalFinSession::Decode(*octets);
    std::error_code e;
    if (!j) {
        std::filesystem::remove(journal, e);
        return;
    }
    if (j->fiche) {
        const std::string scores = plateforme::ResoutChemin(cheminScores);
        const auto present = plateforme::LitFichier(scores);
        const auto attendu = j->fiche->Encode();
        // (The size comes from the journal, which may be damaged: compared without overflow.)
        const bool deja = present && j->tailleScores <= present->size() &&
                          present->size() - j->tailleScores >= kTailleFicheScore &&
                          std::equal(attendu.begin(), attendu.end(), present->begin() + static_cast<std::ptrdiff_t>(j->tailleScores));
        // The record not written: the journal stays for the next start.
        if (!deja && !AjouteScoreFichier(cheminScores, *j->fiche)) return;
    }
    ParametresPelorn fin(p.Chemin());
    fin.bloc = j->bloc;
    fin.Ecrit();
}

// The end of a session with words: the record inserted when the player gave a pseudo, the
// session's counters reset, and the journal of the end written.
bool ScoreSession::FinSession(ParametresPelorn& p, const std::string& cheminScores, const FinDeSession& fin) {
    BlocParametres& b = p.bloc;
    if (b.Entier(champ::MotsSession) == 0) return false;
    std::optional<FicheScore> fiche;
    if (fin.pseudo && !fin.pseudo->empty()) {
        FicheScore& f = fiche.emplace();
        f.chrono = fin.chrono;
        f.date = DateMaintenant();
        f.longueur = CodeLongueur(b.Octet(champ::LongueurMin), b.Octet(champ::LongueurMax));
        f.secondes = b.Entier(champ::SecondesSession);
        f.mots = b.Entier(champ::MotsSession);
        f.trouvees = static_cast<int8_t>(fin.trouvees);
        f.solutions = static_cast<int8_t>(fin.solutions);
        f.pseudo = fin.pseudo->substr(0, 15);
        f.tirage = fin.tirage.substr(0, 15);
        f.niveau = b.Octet(champ::Niveau);
        InsereRecord(b, static_cast<int>(fin.tirage.size()));
    }
    b.FixeEntier(champ::SecondesSession, 0);
    b.FixeEntier(champ::MotsSession, 0);
    affichage.scoreRouge = true;
    return EcritFinSession(cheminScores, p, fiche) && fiche.has_value();
}

}  // namespace pelorn
