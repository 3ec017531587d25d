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
    if (fiche)
        for (const FicheScore& f : suivantes) {
            const auto e = f.Encode();
            o.insert(o.end(), e.begin(), e.end());
        }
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
    if (o.size() < kTailleJournalFinSession || (o.size() - kTailleJournalFinSession) % kTailleFicheScore != 0 ||
        std::memcmp(o.data(), kMarque, sizeof kMarque) != 0 || o[kPosAvecFiche] > 1 ||
        (o[kPosAvecFiche] == 0 && o.size() != kTailleJournalFinSession))
        return std::nullopt;
    JournalFinSession j;
    for (int i = 0; i < 8; ++i) j.tailleScores |= uint64_t(o[kPosTaille + i]) << (8 * i);
    if (o[kPosAvecFiche] == 1) j.fiche = FicheScore::Decode(o.data() + kPosFiche);
    std::copy(o.begin() + kPosBloc, o.begin() + kTailleJournalFinSession, j.bloc.octets.begin());
    for (size_t p = kTailleJournalFinSession; p < o.size(); p += kTailleFicheScore)
        j.suivantes.push_back(FicheScore::Decode(o.data() + p));
    return j;
}

bool EcritFinSession(const std::string& cheminScores, ParametresPelorn& p, const std::optional<FicheScore>& fiche) {
    if (fiche) {
        const auto o = fiche->Encode();
        p.fichesEnAttente.emplace_back(o.begin(), o.end());
        p.cheminScores = cheminScores;
        p.ecritFichesEnAttente = &EcritFichesEnAttente;
    }
    // Without a record waiting, one file only: its own write is the step.
    return p.Ecrit();
}

bool EcritFichesEnAttente(ParametresPelorn& p) {
    if (p.fichesEnAttente.empty()) return p.EcritBloc();
    const std::string scores = plateforme::ResoutChemin(p.cheminScores);
    JournalFinSession j;
    j.tailleScores = plateforme::TailleFichier(scores).value_or(0) / kTailleFicheScore * kTailleFicheScore;
    for (const std::vector<uint8_t>& f : p.fichesEnAttente)
        (j.fiche ? j.suivantes.emplace_back() : j.fiche.emplace()) = FicheScore::Decode(f.data());
    j.bloc = p.bloc;
    const std::vector<uint8_t> o = j.Encode();
    // Without its journal no record is written, nor the block that ends their sessions: what the
    // player is told is the score file.
    if (!plateforme::EcritFichierAtomique(p.CheminJournal(), std::span<const uint8_t>(o.data(), o.size())))
        return plateforme::SuitEcriture(scores, false);
    size_t ecrites = 0;
    while (ecrites < p.fichesEnAttente.size() &&
           AjouteScoreFichier(p.cheminScores, FicheScore::Decode(p.fichesEnAttente[ecrites].data())))
        ++ecrites;
    p.fichesEnAttente.erase(p.fichesEnAttente.begin(), p.fichesEnAttente.begin() + static_cast<std::ptrdiff_t>(ecrites));
    // The block written whole takes the journal away once no record waits (the journal holds this
    // very block otherwise); not written, the journal stays for the next write of the block or the
    // next start.
    return p.EcritBloc() && p.fichesEnAttente.empty();
}

void ReprendFinSession(const std::string& cheminScores, ParametresPelorn& p) {
    const std::string journal = p.CheminJournal();
    const auto octets = plateforme::LitFichier(journal);
    if (!octets) return;
    const std::optional<JournalFinSession> j = JournalFinSession::Decode(*octets);
    std::error_code e;
    if (!j) {
        std::filesystem::remove(journal, e);
        return;
    }
    std::vector<FicheScore> fiches;
    if (j->fiche) fiches.push_back(*j->fiche);
    fiches.insert(fiches.end(), j->suivantes.begin(), j->suivantes.end());
    const std::string scores = plateforme::ResoutChemin(cheminScores);
    ParametresPelorn fin(p.Chemin());
    for (size_t i = 0; i < fiches.size(); ++i) {
        const auto present = plateforme::LitFichier(scores);
        const auto attendu = fiches[i].Encode();
        // (The size comes from the journal, which may be damaged: compared without overflow.)
        const uint64_t place = j->tailleScores + i * kTailleFicheScore;
        const bool deja = present && place >= j->tailleScores && place <= present->size() &&
                          present->size() - place >= kTailleFicheScore &&
                          std::equal(attendu.begin(), attendu.end(), present->begin() + static_cast<std::ptrdiff_t>(place));
        if (deja || AjouteScoreFichier(cheminScores, fiches[i])) continue;
        // The score file still refuses it: this record and the later ones wait, the journal kept.
        for (size_t k = i; k < fiches.size(); ++k) {
            const auto o = fiches[k].Encode();
            fin.fichesEnAttente.emplace_back(o.begin(), o.end());
        }
        break;
    }
    fin.bloc = j->bloc;
    fin.EcritBloc();
    p.fichesEnAttente = fin.fichesEnAttente;
    if (!p.fichesEnAttente.empty()) {
        p.cheminScores = cheminScores;
        p.ecritFichesEnAttente = &EcritFichesEnAttente;
    }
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
