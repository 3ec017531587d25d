// The recording session of the searches: opened before a walk, it keeps the placements the walk
// hands it (the buffer, the check for duplicates, the scores' chains), then sorts them into the
// list when it closes. (What the walk does with one placement is in enregistrement_placements.cpp.)
#include "arbitrage/modele/enregistrement.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <new>

#include "arbitrage/modele/generateur.h"

namespace zozodurad {

namespace marche {

Vivante* PileVide() {
    auto* p = static_cast<Vivante*>(std::calloc(kTaillePile, sizeof(Vivante)));
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

}  // namespace marche

using marche::CleDe;
using marche::CleSolution;
using marche::Hache;

bool Moteur::Session::DejaVu(const Solution& s) {
    if ((nbCles + 1) * 2 > cles.size()) {
        std::vector<CleSolution> anciennes(std::max<size_t>(cles.size() * 2, 1024));
        anciennes.swap(cles);
        nbCles = 0;
        for (const CleSolution& k : anciennes)
            if (k.occupee) Range(k);
    }
    const CleSolution k = CleDe(s);
    const size_t masque = cles.size() - 1;
    for (size_t i = Hache(k) & masque;; i = (i + 1) & masque) {
        if (!cles[i].occupee) {
            cles[i] = k;
            ++nbCles;
            return false;
        }
        if (cles[i] == k) return true;
    }
}

void Moteur::Session::Range(const CleSolution& k) {
    const size_t masque = cles.size() - 1;
    size_t i = Hache(k) & masque;
    while (cles[i].occupee) i = (i + 1) & masque;
    cles[i] = k;
    ++nbCles;
}

void Moteur::Session::Compacte() {
    if (scoresDeLaMarche != nullptr) RehausseChaines(scoresDeLaMarche);
    const size_t n = TrieVers(trie.data());
    tampon.swap(trie);
    nbTampon = n;
    VideChaines();
    for (size_t e = 0; e < n; ++e) {
        const int32_t score = tampon[e].score;
        if (uint32_t(score) < uint32_t(kScoresChaines)) Chaine(e, score);
        else horsChaines = true;
    }
    if (nbTampon >= size_t(kNbSolutionsCoup)) {
        seuilActif = true;
        seuil = tampon[nbTampon - 1].score;
    }
}

size_t Moteur::Session::TrieVers(Solution* dest) {
    const size_t n = nbTampon;
    const size_t garde = std::min(n, size_t(kNbSolutionsCoup));
    if (n == 0) return 0;
    if (!horsChaines) {
        // The chains, highest score first.
        size_t k = 0;
        // (Whether the copy is done; the chain of `score` is not empty.)
        // (A profile puts half of the copy into the move's list on its stores. Measured against
        // it, not kept: the slots written with streaming stores, which do not read the list's
        // lines first, 0.99-1.04 times as long on the positions whose list fills; the lines
        // asked for 16 slots ahead, 1.00-1.01 times; four chains copied at once, each to its place
        // in the list from the count of each score's entries kept beside its chain's last (so that
        // the loads of their links overlap rather than each step waiting for the one before),
        // 1.00-1.01 times as long on the mid-board positions and with one joker (15 rounds), 1.05
        // on the first move whose placements are fewer than 500.)
        auto copie = [&](size_t score) __attribute__((always_inline)) {
            const uint16_t derniere = queue[score];
            for (uint16_t e = suivant[kCapaciteTampon + score];; e = suivant[e]) {
                dest[k] = tampon[e];
                if (++k == garde) return true;
                if (e == derniere) return false;
            }
        };
        if constexpr (std::endian::native == std::endian::little) {
            // The scores with a chain found four at a time: a score's chain is empty while its
            // queue is its mark of an empty chain, which one comparison of eight bytes tells for
            // four scores (most have none). (The scores above hautChaines have none.)
            static_assert(kScoresChaines % 4 == 0);
            for (size_t bloc = size_t(hautChaines) / 4 + 1; bloc-- > 0;) {
                uint64_t q, vides;
                std::memcpy(&q, queue.data() + 4 * bloc, 8);
                std::memcpy(&vides, kQueuesVides.data() + 4 * bloc, 8);
                for (uint64_t x = q ^ vides; x != 0;) {
                    const int j = (63 - std::countl_zero(x)) / 16;  // the highest score of the four with a chain
                    x &= ~(uint64_t(0xffff) << (16 * j));
                    if (copie(4 * bloc + size_t(j))) return garde;
                }
            }
        } else {
            for (size_t score = size_t(hautChaines) + 1; score-- > 0;)
                if (queue[score] != kCapaciteTampon + score && copie(score)) return garde;
        }
        return garde;
    }
    const Solution* const debut = tampon.data();
    const Solution* const fin = debut + n;
    int32_t bas = debut->score, haut = bas;
    for (const Solution* e = debut; e != fin; ++e) {
        bas = std::min(bas, e->score);
        haut = std::max(haut, e->score);
    }
    const int64_t etendue = int64_t(haut) - bas + 1;
    if (etendue > kEtendueMaxComptage) {
        std::stable_sort(tampon.begin(), tampon.begin() + std::ptrdiff_t(n), Avant);
        std::copy_n(tampon.begin(), garde, dest);
    } else {
        nombres.assign(size_t(etendue) + 1, 0);
        for (const Solution* e = debut; e != fin; ++e) ++nombres[size_t(haut - e->score)];
        // Place of the first entry of each score, best score first.
        uint32_t place = 0;
        for (uint32_t& c : nombres) {
            const uint32_t k = c;
            c = place;
            place += k;
        }
        for (const Solution* e = debut; e != fin; ++e) {
            const uint32_t rang = nombres[size_t(haut - e->score)]++;
            if (rang < garde) dest[rang] = *e;
        }
    }
    return garde;
}

void Moteur::OuvreEnregistrement(Cible cible, int coup, const ReglesScore& regles, const char* tirage,
                                 const ModeRecherche& mode) {
    Session& s = *session_;
    s.ouverte = true;
    s.premierCoup = false;
    s.recherche = mode;
    s.cible = cible;
    s.coup = coup;
    s.regles = regles;
    if (cible == Cible::Annexe) {
        if (filtreMot[0]) s.mode = Session::Mode::Mot;
        else if (rechercheSelective) s.mode = Session::Mode::Selective;
        else s.mode = Session::Mode::Score;
        s.liste = &listeAnnexe;
        if (nbListeAnnexe < 0) nbListeAnnexe = 0;
        s.compteur = &nbListeAnnexe;
        s.scores = nullptr;
    } else {
        s.mode = Session::Mode::Coup;
        ResultatsCoup& r = resultats[size_t(coup)];
        s.liste = &r.solutions;
        s.compteur = &r.nbPlacements;
        s.scores = &r.scores;
    }
    if (cible != Cible::Coup) s.recherche.brut = false;
    if (s.recherche.brut) {
        // Generation alone: nothing is recorded, so nothing to set up.
        s.direct = s.testReliquat = s.dedoublonne = false;
        s.nbTampon = 0;
        generationBrute = {};
        return;
    }
    s.direct = cible == Cible::Coup && mode.caseLimite >= 0;
    s.testReliquat = tirage != nullptr;
    std::memset(s.tirageCompte, 0, sizeof s.tirageCompte);
    if (tirage) {
        for (int i = 0; i < std::min(regles.LettresDuTirage(), kMaxLettresTirage) && tirage[i]; ++i) {
            const char c = tirage[i];
            if (c == kCarJoker) ++s.tirageCompte[0];
            else if (c >= 'A' && c <= 'Z') ++s.tirageCompte[c - 'A' + 1];
        }
    }
    s.dedoublonne = regles.septSurHuit;
    // The keys serve only the searches that drop duplicates; the table keeps its size between
    // sessions, so the others leave it alone.
    if (s.dedoublonne) std::fill(s.cles.begin(), s.cles.end(), CleSolution{});
    s.nbCles = 0;
    // The list's current content comes first among equal scores.
    if (s.tampon.size() < Session::kCapaciteTampon) {
        s.tampon.resize(Session::kCapaciteTampon);
        s.trie.resize(Session::kCapaciteTampon);
    }
    s.nbTampon = 0;
    s.VideChaines();
    s.seuilActif = false;
    // (A search of the move after PrepareCoup: the list's content is the last search's.)
    const bool remplace = remplaceListe_;
    remplaceListe_ = false;
    if (!s.direct && !remplace) {
        // At most 500 of them: the buffer does not fill up.
        for (int i = 0; i < s.liste->nb; ++i) s.Garde(s.liste->slots[size_t(i)]);
        if (s.dedoublonne)
            for (size_t i = 0; i < s.nbTampon; ++i) s.DejaVu(s.tampon[i]);
        if (s.liste->Pleine()) {
            s.seuilActif = true;
            s.seuil = s.liste->slots[kNbSolutionsCoup - 1].score;
        }
    }
}

void Moteur::FermeEnregistrement() {
    Session& s = *session_;
    if (!s.ouverte) return;
    s.ouverte = false;
    s.premierCoup = false;
    if (s.direct || s.recherche.brut) return;
    // A move's list is written only here: past its filled slots it is empty already. The other
    // list may have been filled by other means. (Its content is in the buffer since the opening.)
    if (s.cible != Cible::Coup) s.liste->Efface();
    const size_t n = s.TrieVers(s.liste->slots.data());
    if (s.cible == Cible::Coup) s.liste->VideRemplies(int32_t(n));
    s.liste->nb = int32_t(n);
    s.nbTampon = 0;
}

}  // namespace zozodurad
