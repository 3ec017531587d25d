#include "arbitrage/modele/enregistrement.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "arbitrage/modele/marcheur.h"

namespace zozodurad {

namespace marche {

Vivante* PileVide() {
    auto* p = static_cast<Vivante*>(std::calloc(kTaillePile, sizeof(Vivante)));
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

namespace {

// The placement that goes to a list, its word written with the jokers' case (every field written).
void Ecrit(Solution& s, const Pose& p, int32_t score, bool bonus, const ReglesScore& regles, bool toujoursMinuscule) {
    s.direction = static_cast<uint8_t>(p.sens);
    s.ligne = static_cast<uint8_t>(p.ligne);
    s.colonne = static_cast<uint8_t>(p.colonne);
    CopieMot(s.mot, p.mot, p.longueur);
    EcritMotJokers(s.mot, p.longueur, p.jokers, regles, toujoursMinuscule);
    s.score = score;
    s.masqueJoker = p.jokers;
    s.graphe2 = 0;
    s.bonus = bonus ? 1 : 0;
}

Solution Construit(const Pose& p, int32_t score, bool bonus, const ReglesScore& regles, bool toujoursMinuscule) {
    Solution s;
    Ecrit(s, p, score, bonus, regles, toujoursMinuscule);
    return s;
}

}  // namespace

void Marcheur::EcritOrdinaire(uint32_t jokers, int32_t score) {
    PlacePose(jokers);
    Ecrit(s_.Ajoute(), pose_, score, avecBonus_[pose_.nbPosees], s_.regles, false);
    s_.Range(score);
}

// What the scoring does with one placement once its total is known: the bonuses, the count, the
// reachable score and the lists, by the kind of search.
void Marcheur::Enregistre(const Pose& p) {
    using Mode = Moteur::Session::Mode;
    const ReglesScore& r = s_.regles;
    if (p.nbPosees == 0) {
        // A word lying whole on the board: only the board-words search keeps it, at 0 points.
        if (s_.mode == Mode::Score && m_.scoreCible == 0) {
            const Solution sol = Construit(p, 0, false, r, false);
            if (s_.dedoublonne && s_.DejaVu(sol)) return;
            ++*s_.compteur;
            if (s_.Admet(0)) s_.Garde(sol);
        }
        return;
    }
    // (nbPosees is at most the length of the word.)
    const int32_t score = Borne32(p.total + bonus_[p.nbPosees]);
    const bool bonus = avecBonus_[p.nbPosees];
    switch (s_.mode) {
    case Mode::Mot:
    case Mode::Selective: {
        if (s_.mode == Mode::Selective && !m_.critere.referenceDonnee && m_.scoreCible >= 0 && score != m_.scoreCible)
            return;
        const Solution sol = Construit(p, score, bonus, r, true);
        if (s_.dedoublonne && s_.DejaVu(sol)) return;
        ++*s_.compteur;
        if (s_.Admet(score)) s_.Garde(sol);
        return;
    }
    case Mode::Score: {
        if (score != m_.scoreCible) return;
        const Solution sol = Construit(p, score, bonus, r, false);
        if (s_.dedoublonne && s_.DejaVu(sol)) return;
        ++*s_.compteur;
        if (s_.Admet(score)) s_.Garde(sol);
        return;
    }
    case Mode::Coup:
        break;
    }
    if (brut_) {
        ++nbBrut_;
        sommeBrute_ += score;
        return;
    }
    if (simple_) {
        // An ordinary search of the move: the placement is written in place when it may enter
        // (in "7 sur 8", first, to be compared with those already recorded).
        if (s_.dedoublonne) {
            Solution& sol = s_.Ajoute();
            Ecrit(sol, p, score, bonus, r, false);
            if (s_.DejaVu(sol)) return;
            ++*s_.compteur;
            s_.scores->Marque(score);
            if (s_.Admet(score)) s_.Range(score);
            return;
        }
        // (Counted and marked by the walker, as without joker.)
        if (!CompteOrdinaire(score)) return;
        Ecrit(s_.Ajoute(), p, score, bonus, r, false);
        s_.Range(score);
        return;
    }
    // A search of the move.
    const ModeRecherche& recherche = s_.recherche;
    const bool aConstruire = s_.dedoublonne || s_.direct || recherche.receveur || s_.Admet(score);
    Solution sol;
    if (aConstruire) {
        sol = Construit(p, score, bonus, r, false);
        if (s_.dedoublonne && s_.DejaVu(sol)) return;
    }
    ++*s_.compteur;
    if (s_.testReliquat && recherche.topDesTops && recherche.avecReliquat) {
        // Takes no more letters from the bag than the rack has free places.
        int reste[kNbLettres];
        std::memcpy(reste, s_.tirageCompte, sizeof reste);
        const int pas = PasDuSens(p.sens);
        const int depart = IndiceCase(p.ligne, p.colonne);
        int posees = 0;
        for (int j = 0; j < p.longueur; ++j) {
            if (g_[depart + j * pas].Occupee()) continue;
            ++posees;
            const int x = ((p.jokers >> j) & 1) ? 0 : p.mot[j] - 'A' + 1;
            if (reste[x] > 0) --reste[x];
        }
        int lettresRestantes = 0;
        for (int x = 0; x < kNbLettres; ++x) lettresRestantes += reste[x];
        if (r.tailleTirage - posees < lettresRestantes) return;
    }
    if ((recherche.benjamins || recherche.prolongements) && recherche.receveur) {
        if (!recherche.receveur->Recoit(sol, p.nbPosees)) return;
    }
    s_.scores->Marque(score);
    if (s_.direct) {
        // Ranking of equal tops: only while the list has a free slot, at a marker score.
        if (s_.liste->Pleine()) return;
        sol.score = 0xffff;
        s_.liste->Insere(sol);
        return;
    }
    if (s_.Admet(score)) s_.Garde(sol);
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
        for (size_t score = size_t(hautChaines) + 1; score-- > 0;) {
            const uint16_t derniere = queue[score];
            if (derniere == kCapaciteTampon + score) continue;
            for (uint16_t e = suivant[kCapaciteTampon + score];; e = suivant[e]) {
                dest[k] = tampon[e];
                if (++k == garde) return garde;
                if (e == derniere) break;
            }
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
